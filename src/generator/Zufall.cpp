#include "Zufall.h"

int Zufall(int) { return 0; }
void ZufallUhrzeitStart() {}
void ZufallFesterStartwert(std::uint64_t) {}
void ZufallFreigeben() {}
