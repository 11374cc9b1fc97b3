#include "Befehlszeile.h"
#include "Stapel.h"
#include "Start.h"

#include <QApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char* argv[]) {
#ifdef __GLIBC__
    // Every printed page allocates and frees the same large buffers: keep the freed memory for
    // the next page rather than handing it back and faulting it in again. The peak is the same.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    if (IstStapelaufruf({argv + 1, argv + argc}))
        return StapelStarten(argc, argv);
    QApplication app(argc, argv);
    return ProgrammAusfuehren(QApplication::arguments().mid(1));
}
