#include "UGSAufgabe.h"

TGSAufgabengenerator::TGSAufgabengenerator() {}
void TGSAufgabengenerator::ErzeugeAufgabenmenge() {
    Anzahl = 1;
    Naechste = 1;
    Aufgaben[1] = TGSAufgabe{};
    Aufgaben[1].Meldung = "Choose problem type!";
}
void TGSAufgabengenerator::NaechsteAufgabe(TGSAufgabe& a) { a = Aufgaben[1]; }
void TGSAufgabengenerator::LetzteWiederholen() { LetzteNochmal = true; }
bool TGSAufgabengenerator::GleicheAufgabe(const TGSAufgabe&, const TGSAufgabe&) { return false; }
bool TGSAufgabengenerator::IstTrivial(const TGSAufgabe&) const { return false; }
std::int32_t TGSAufgabengenerator::Stellenbreite(const TGSAufgabe&) { return 1; }
void TGSAufgabengenerator::ZieheAufgabe(TGSAufgabe&) {}
void TGSAufgabengenerator::VorzeichenVerteilen(std::int32_t&, std::int32_t&, std::uint8_t,
                                               std::int32_t) {}
std::int32_t TGSAufgabengenerator::PlatzhalterWaehlen(bool) { return 3; }
void TGSAufgabengenerator::PlusAufgabe(TGSAufgabe&) {}
void TGSAufgabengenerator::MinusAufgabe(TGSAufgabe&) {}
void TGSAufgabengenerator::MalAufgabe(TGSAufgabe&) {}
void TGSAufgabengenerator::GeteiltAufgabe(TGSAufgabe&) {}
