#include "Main.h"

#include "Aufbauhilfen.h"
#include "SecureStrtoInt.h"
#include "Uebertragen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

#include <algorithm>

using namespace aufbau;

TMainForm::TMainForm(THauptfenster* hauptfenster, QWidget* parent)
    : QWidget(parent, Qt::Window), hauptfenster_(hauptfenster) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(tr("choose problem type"));
    WarnungZeigen = [this](const QString& titel, const QString& text) {
        QMessageBox::warning(this, titel, text);
    };
    Generator = std::make_unique<TGSAufgabengenerator>();

    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    auto* links = new QWidget(this);
    LinkeSpalteBauen(links);
    links->setFixedWidth(150);
    l->addWidget(links);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    l->addWidget(PageControl1, 1);
    TabPlusMinusBauen();
    TabMalGeteiltBauen();
    TabPlatzhalterBauen();
    TabTrivialBauen();
    LaufzeitelementeBauen();
    HandlerVerbinden();
    LaufzeitHandlerVerbinden();
    resize(minimumSizeHint().expandedTo(QSize(802, 553)));
    LogikCheck();
}

TMainForm::~TMainForm() {
    // Children still go after this body; nothing they signal may reach the freed generator.
    anzeigend_ = true;
    hauptfenster_ = nullptr;
}

QRect TMainForm::MittigUeber(QRect rahmen, const QRect& ueber, const QRect& frei) {
    rahmen.moveCenter(ueber.center());
    rahmen.moveRight(std::min(rahmen.right(), frei.right()));
    rahmen.moveBottom(std::min(rahmen.bottom(), frei.bottom()));
    rahmen.moveLeft(std::max(rahmen.left(), frei.left()));
    rahmen.moveTop(std::max(rahmen.top(), frei.top()));
    return rahmen;
}

void TMainForm::ZeigenUeber(const QWidget* hauptfenster) {
    if (hauptfenster && !(isVisible() && !isMinimized())) {
        const QScreen* schirm = hauptfenster->screen();
        const QRect ueber = hauptfenster->frameGeometry();
        const QRect frei = schirm ? schirm->availableGeometry() : ueber;
        move(MittigUeber(frameGeometry(), ueber, frei).topLeft());
    }
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void TMainForm::KastenVerbinden(QCheckBox* cb, bool TAufgabenwahl::*feld) {
    connect(cb, &QCheckBox::toggled, this,
            [this, feld](bool an) { Aendern([feld, an](TAufgabenwahl& w) { w.*feld = an; }); });
}

namespace {

// A radio button and the choice it stands for in its group.
template <class E> struct TKnopfWahl {
    QRadioButton* rb;
    E wahl;
};

} // namespace

void TMainForm::HandlerVerbinden() {
    connect(BitBtn1, &QPushButton::clicked, this, [this] { VorschauClick(); });

    // Choosing a button sets its group's choice; some set a field of the window too.
    auto beiWahl = [this](QRadioButton* rb, std::function<void(TAufgabenwahl&)> aenderung) {
        connect(rb, &QRadioButton::toggled, this, [this, aenderung](bool an) {
            if (an)
                Aendern(aenderung);
        });
    };
    auto gruppe = [&beiWahl]<class E>(std::optional<E> TAufgabenwahl::*feld,
                                      std::initializer_list<TKnopfWahl<E>> knoepfe) {
        for (const TKnopfWahl<E>& k : knoepfe)
            beiWahl(k.rb, [feld, wahl = k.wahl](TAufgabenwahl& w) { w.*feld = wahl; });
    };

    using Z = TZahlenraumwahl;
    for (const auto& [rb, z] : {std::pair{RBZRbis10, Z::bis10},
                                {RBZRbis20, Z::bis20},
                                {RBZRbis100, Z::bis100},
                                {RBZRbis1000, Z::bis1000},
                                {RBZRbis10000, Z::bis10000},
                                {RBZRbis100000, Z::bis100000},
                                {RBZRbis1000000, Z::bis1000000}})
        beiWahl(rb, [z](TAufgabenwahl& w) {
            w.Zahlenraumwahl = z;
            w.Zahlenraum = ZahlenraumVon(z);
        });
    beiWahl(RBManuelleEingabe, [](TAufgabenwahl& w) {
        w.Zahlenraumwahl = Z::andere;
        w.Zahlenraum = SecureStrtoInt(w.EZahlenraumbis, w.Zahlenraum);
    });
    for (QLineEdit* e : {EZahlenraumbis, EQuadrataufgabenBis, EMinimalwert})
        e->installEventFilter(this);
    using U = TUebergang;
    for (const auto& [rb, u] :
         {std::pair{RBOhneZU, U::ohne}, {RBMitZU, U::mit}, {RBImmerZU, U::immer}})
        beiWahl(rb, [u](TAufgabenwahl& w) { w.Zehneruebergang = w.ZUModus = u; });
    for (const auto& [rb, u] :
         {std::pair{RBOhneHU, U::ohne}, {RBMitHU, U::mit}, {RBImmerHU, U::immer}})
        beiWahl(rb, [u](TAufgabenwahl& w) { w.Hunderteruebergang = w.HUModus = u; });

    using D = TDreiwahl;
    gruppe(&TAufgabenwahl::Operandenwahl, {{RBAlleRechenarten, TOperandenwahl::alle},
                                           {RBNichtAlle, TOperandenwahl::nurKombination}});
    gruppe(&TAufgabenwahl::Reihenfolge, {{RBZEplusE, TReihenfolge::gewaehlt},
                                         {RBEplusZE, TReihenfolge::vertauscht},
                                         {RBPlusArtenbeide, TReihenfolge::beide}});
    gruppe(&TAufgabenwahl::NegativPlusMinus, {{RBPlusMinusohneNegative, D::nein},
                                              {RBPlusMinusmitNegative, D::ja},
                                              {RBPlusMinusNegativeImmer, D::immer}});
    gruppe(&TAufgabenwahl::MalArt, {{RBEinmaleins, TMalArt::Einmaleins},
                                    {RBSchriftlich, TMalArt::Schriftlich},
                                    {RBFaktorenInnerhalbVonIntervallen, TMalArt::Intervalle},
                                    {RBBesondereProdukte, TMalArt::Besondere}});
    gruppe(&TAufgabenwahl::GeteiltArt, {{RBEinmaleinsdiv, TGeteiltArt::Einmaleins},
                                        {RBSchriftlichdiv, TGeteiltArt::Schriftlich}});
    gruppe(&TAufgabenwahl::Rest,
           {{RBRestnie, D::nein}, {RBRestJa, D::ja}, {RBRestimmer, D::immer}});
    gruppe(&TAufgabenwahl::NegativMalGeteilt, {{RBMalGeteiltNegativeNie, D::nein},
                                               {RBMalGeteiltNegativeja, D::ja},
                                               {RBMalGeteiltNegativeImmer, D::immer}});

    using W = TAufgabenwahl;
    // Each box of a mirrored pair stands for the same setting.
    for (const auto& [cb, feld] :
         {std::pair{CBPluskv, &W::CBPluskommtvor},
          {CBPluskommtvor, &W::CBPluskommtvor},
          {CBMinuskv, &W::CBMinuskommtvor},
          {CBMinuskommtvor, &W::CBMinuskommtvor},
          {CBMalkv, &W::CBMalkommtvor},
          {CBMalkommtvor, &W::CBMalkommtvor},
          {CBGeteiltkv, &W::CBGeteiltkommtvor},
          {CBGeteiltkommtvor, &W::CBGeteiltkommtvor},
          {CBPlatzhalteraufgaben, &W::CBPlatzhalteraufgaben},
          {CBPlatzhaleraddsub, &W::CBPlatzhalteraufgaben},
          {CBPlatzhalterkommenvormultdiv, &W::CBPlatzhalterkommenvormultdiv},
          {CBPlatzhalterMultDiv, &W::CBPlatzhalterkommenvormultdiv},
          {CBErgZehner, &W::CBErgZehner},
          {CBErgHunderter, &W::CBErgHunderter},
          {CBNullKommtVor, &W::CBNullKommtVor},
          {CBNurFolgendeOperanden, &W::CBNurFolgendeOperanden},
          {CBMalUA, &W::CBMalUA},
          {CBGeteiltUA, &W::CBGeteiltUA},
          {CBMultkzmalkz, &W::CBMultkzmalkz},
          {CBMultkzmalgz, &W::CBMultkzmalgz},
          {CBMultgzmalgz, &W::CBMultgzmalgz},
          {CBDivkzdurchkz, &W::CBDivkzdurchkz},
          {CBDivgzdurchkz, &W::CBDivgzdurchkz},
          {CBDivgzdurchgz, &W::CBDivgzdurchgz},
          {CBSchwereEinmaleinshaeufiger, &W::CBSchwereEinmaleinshaeufiger},
          {CBDivSchwerehaeufiger, &W::CBDivSchwerehaeufiger},
          {CBQuadrataufgaben, &W::CBQuadrataufgaben},
          {CBEmalZ, &W::CBEmalZ},
          {CBZEmalZ, &W::CBZEmalZ},
          {CBNullkommtvorMultDiv, &W::CBNullkommtvorMultDiv},
          {CBPlatzhalterOp1, &W::CBPlatzhalterOp1},
          {CBPlatzhalterOp2, &W::CBPlatzhalterOp2},
          {CBPlatzhalterErg, &W::CBPlatzhalterErg},
          {CBMinimalWert, &W::CBMinimalWert},
          {CBKeine10HochN, &W::CBKeine10HochN}})
        KastenVerbinden(cb, feld);

    // Typed text counts only on Enter or on leaving the edit; until then it is only kept.
    for (const auto& [e, feld] : {std::pair{EZahlenraumbis, &W::EZahlenraumbis},
                                  {EQuadrataufgabenBis, &W::EQuadrataufgabenBis},
                                  {EMinimalwert, &W::EMinimalwert}})
        connect(e, &QLineEdit::textChanged, this, [this, feld](const QString& text) {
            Aendern([&](TAufgabenwahl& w) { w.*feld = text.toStdString(); }, false);
        });
    connect(EMinErgDivision, &QLineEdit::textChanged, this, [this](const QString& text) {
        Aendern([&](TAufgabenwahl& w) {
            w.EMinErgDivision = text.toStdString();
            const std::int32_t v = SecureStrtoInt(w.EMinErgDivision, w.UDMinErgDivision);
            if (v >= 0 && v <= 10)
                w.UDMinErgDivision = v;
        });
    });
    connect(UDMinErgDivision, &TPfeilpaar::Click, this, [this] {
        Aendern([this](TAufgabenwahl& w) {
            w.UDMinErgDivision = UDMinErgDivision->Position();
            w.EMinErgDivision = std::to_string(w.UDMinErgDivision);
        });
    });
    for (const auto& [ud, feld] : {std::pair{UDIntFaktor1Von, &W::UDIntFaktor1Von},
                                   {UDIntFaktor1Bis, &W::UDIntFaktor1Bis},
                                   {UDIntFaktor2Von, &W::UDIntFaktor2Von},
                                   {UdIntFaktor2Bis, &W::UdIntFaktor2Bis}})
        connect(ud, &TUpDownEdit::Click, this, [this, ud, feld] {
            Aendern([ud, feld](TAufgabenwahl& w) { w.*feld = ud->value(); });
        });
    // The parentheses only change how the page shows its problems: no new set.
    for (QCheckBox* cb : {CBPositiveZahlenKlammernPM, CBPositiveZahlenKlammernMG})
        connect(cb, &QCheckBox::toggled, this, [this](bool an) {
            if (anzeigend_)
                return;
            Aendern([an](TAufgabenwahl& w) { w.CBPositiveZahlenKlammernMG = an; }, false);
            if (hauptfenster_)
                hauptfenster_->Seitenmetrik();
        });
    connect(RGPlatzhalterart, &TRadioGroup::Click, this, [this](int index) {
        if (anzeigend_)
            return;
        Aendern([index](TAufgabenwahl& w) { w.RGPlatzhalterart = index; }, false);
        HauptfensterMelden(true);
    });
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    bool lesen = event->type() == QEvent::FocusOut;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        lesen = key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    if (lesen) {
        if (watched == EZahlenraumbis)
            EZahlenraumbisExit();
        else if (watched == EQuadrataufgabenBis)
            EQuadrataufgabenBisExit();
        else if (watched == EMinimalwert)
            EMinimalwertExit();
    }
    return QWidget::eventFilter(watched, event);
}

void TMainForm::Aendern(const std::function<void(TAufgabenwahl&)>& aenderung, bool pruefen) {
    if (anzeigend_)
        return;
    const TAufgabenwahl vorher = Wahl();
    TAufgabenwahl neu = vorher;
    aenderung(neu);
    if (pruefen) {
        Pruefen(neu, {&vorher, hauptfenster_ && hauptfenster_->SchriftlichGewaehlt()});
    } else {
        ergebnis_ = ::LogikCheck(neu);
        Anzeigen();
        HauptfensterMelden(false);
    }
}

void TMainForm::Pruefen(const TAufgabenwahl& w, const TUmfeld& umfeld) {
    ergebnis_ = ::LogikCheck(w, umfeld);
    for (const THinweis& h : ergebnis_.Hinweise)
        WarnungZeigen(QCoreApplication::translate("TMainForm", h.Titel.c_str()),
                      QCoreApplication::translate("TMainForm", h.Text.c_str()));
    Anzeigen();
    if (hauptfenster_ && hauptfenster_->IstSichtbar()) {
        EinstellungenUebertragen();
        hauptfenster_->GeneratorSetzen(Generator.get());
        hauptfenster_->BNeueAufgabeClick();
    }
    HauptfensterMelden(false);
}

void TMainForm::LogikCheck() {
    Pruefen(Wahl(), {});
}

void TMainForm::WahlSetzen(const TAufgabenwahl& wahl) {
    const TAufgabenwahl vorher = Wahl();
    Pruefen(wahl, {&vorher, hauptfenster_ && hauptfenster_->SchriftlichGewaehlt()});
    HauptfensterMelden(true);
}

void TMainForm::HauptfensterMelden(bool platzhalterart) {
    if (!hauptfenster_)
        return;
    hauptfenster_->SetzePlusKlammern(ergebnis_.PlusKlammern);
    if (platzhalterart && Wahl().RGPlatzhalterart != hauptfenster_->Platzhalterart()) {
        hauptfenster_->SetzePlatzhalterart(Wahl().RGPlatzhalterart);
        hauptfenster_->ParameterUebergeben();
        hauptfenster_->Seitenmetrik();
    }
}

void TMainForm::EinstellungenUebertragen() {
    ::EinstellungenUebertragen(Wahl(), *Generator);
    if (hauptfenster_)
        hauptfenster_->SetzePlusKlammern(ergebnis_.PlusKlammern);
}

void TMainForm::VorschauClick() {
    EinstellungenUebertragen();
    if (!hauptfenster_)
        return;
    hauptfenster_->GeneratorSetzen(Generator.get());
    const bool warSichtbar = hauptfenster_->IstSichtbar();
    hauptfenster_->Zeigen();
    if (!warSichtbar)
        hauptfenster_->BNeueAufgabeClick();
}

void TMainForm::ZahlFeldLesen(std::string TAufgabenwahl::*text, std::int32_t TAufgabenwahl::*feld) {
    Aendern([text, feld](TAufgabenwahl& w) {
        w.*feld = std::max<std::int32_t>(0, SecureStrtoInt(w.*text, w.*feld));
        w.*text = std::to_string(w.*feld);
    });
}

void TMainForm::EZahlenraumbisExit() {
    ZahlFeldLesen(&TAufgabenwahl::EZahlenraumbis, &TAufgabenwahl::Zahlenraum);
}

void TMainForm::EQuadrataufgabenBisExit() {
    ZahlFeldLesen(&TAufgabenwahl::EQuadrataufgabenBis, &TAufgabenwahl::QuadrataufgabenBis);
}

void TMainForm::EMinimalwertExit() {
    ZahlFeldLesen(&TAufgabenwahl::EMinimalwert, &TAufgabenwahl::Minimalwert);
}

void TMainForm::SchriftlichWarnung() {
    const THinweis h = ::SchriftlichWarnung();
    WarnungZeigen(QCoreApplication::translate("TMainForm", h.Titel.c_str()),
                  QCoreApplication::translate("TMainForm", h.Text.c_str()));
}
