#pragma once

#include "Aufgabencodes.h"

class TGSAufgabengenerator;

// The part of the main window that the problem-type settings window talks to. The main
// window implements it and hands itself to TMainForm::HauptfensterSetzen.
class THauptfenster {
public:
    virtual ~THauptfenster() = default;

    // True while the main window is shown on screen.
    virtual bool IstSichtbar() const = 0;
    // Shows the main window and brings it to the front.
    virtual void Zeigen() = 0;
    // The main window and its pages draw their problems from this generator from now on.
    virtual void GeneratorSetzen(TGSAufgabengenerator* generator) = 0;
    // "New set of problems": a new problem set and a new page.
    virtual void BNeueAufgabeClick() = 0;
    // Lays out the current problems again with the current layout settings and repaints.
    virtual void Seitenmetrik() = 0;
    // Copies the main window's layout settings into the page.
    virtual void ParameterUebergeben() = 0;

    // Every operand in parentheses with its sign.
    virtual bool PlusKlammern() const = 0;
    virtual void SetzePlusKlammern(bool an) = 0;
    // The line a blank number is written on.
    virtual TPlatzhalterlinie Platzhalterart() const = 0;
    virtual void SetzePlatzhalterart(TPlatzhalterlinie art) = 0;
    // True while the main window's "written form" layout box is checked.
    virtual bool SchriftlichGewaehlt() const = 0;
};
