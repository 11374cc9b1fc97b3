#include "Testhauptfenster.h"
