#include "seite_fixture.h"
