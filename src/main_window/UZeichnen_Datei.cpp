#include "UZeichnen.h"

void TZeichnen::OeffnenClick() {}

void TZeichnen::SpeichernClick() {}

void TZeichnen::StandardeinstellungenSpeichern1Click() {}
