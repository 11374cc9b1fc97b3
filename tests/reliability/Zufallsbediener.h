#pragma once

#include <QString>

#include <cstdint>
#include <random>
#include <vector>

class QAbstractButton;
class QLineEdit;
class TMainForm;

// Plays a user of the settings window: clicks what is enabled and shown, types into the
// numeric edits and steps the up-downs, so every state it reaches is one a user can reach.
class TZufallsbediener {
public:
    TZufallsbediener(TMainForm& fenster, std::uint64_t startwert);

    // One thing a user might do next.
    void Handeln();

private:
    int Zahl(int n); // uniform 0 .. n - 1
    QString ZufallsText();
    void Klicken();
    void Tippen(QLineEdit* edit, const QString& text);
    void EtwasTippen();
    void AndererBereich();
    void FaktorSchritt();
    void StellenVerschieben();

    TMainForm& f_;
    std::mt19937_64 zufall_;
    std::vector<QAbstractButton*> knoepfe_;
    std::vector<QLineEdit*> zahlenfelder_;
};
