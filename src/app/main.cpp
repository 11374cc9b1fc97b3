#include <QApplication>
#include <QLabel>

// A placeholder window until the main window exists.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Ziffernkorb"));
    window.setWindowTitle(QStringLiteral("Ziffernkorb"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
