#include "Start.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return ProgrammAusfuehren(QApplication::arguments().mid(1));
}
