#include "UZeichnen.h"

void TZeichnen::BDruckenClick() {}

void TZeichnen::Kopieren1Click() {}
