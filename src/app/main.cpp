#include "Befehlszeile.h"
#include "Stapel.h"
#include "Start.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (IstStapelaufruf({argv + 1, argv + argc}))
        return StapelStarten(argc, argv);
    QApplication app(argc, argv);
    return ProgrammAusfuehren(QApplication::arguments().mid(1));
}
