// SPDX-License-Identifier: GPL-3.0-or-later
#include "Main.h"

#include "Arbeitsblatt.h"
#include "Aufbauhilfen.h"
#include "Gruppenwahl.h"
#include "Schirmplatz.h"
#include "SecureStrtoInt.h"
#include "Tabfolge.h"
#include "Uebertragen.h"
#include "Wahltabelle.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

using namespace aufbau;

namespace {

// A screen reader takes a plain widget for a part of a window; this one is a window of its
// own.
QAccessibleInterface* AlsFenster(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String("TMainForm") && objekt->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Window);
    return nullptr;
}

} // namespace

TMainForm::TMainForm(TArbeitsblatt* dokument, QWidget* parent)
    : QWidget(parent, Qt::Window), dokument_(ArbeitsblattOderEigenes(dokument, eigenes_)) {
    QAccessible::installFactory(AlsFenster); // once: a factory installed again is ignored
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(tr("choose problem type"));
    WarnungZeigen = [this](const QString& titel, const QString& text) {
        QMessageBox::warning(this, titel, text);
    };

    // The controls scroll where the window is smaller than they are (a small screen at a large
    // scale); the window itself can be made as small as the desktop likes.
    auto* flaeche = new QScrollArea(this);
    flaeche->setObjectName(QStringLiteral("Flaeche"));
    flaeche->setFrameShape(QFrame::NoFrame);
    flaeche->setWidgetResizable(true);
    // Tab goes through the controls, and the area scrolls to each; the area is no stop itself.
    flaeche->setFocusPolicy(Qt::NoFocus);
    auto* inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("Inhalt"));
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->addWidget(flaeche);
    auto* oben = new QVBoxLayout(inhalt);
    oben->setContentsMargins(4, 4, 4, 4);
    auto* l = new QHBoxLayout;
    l->setContentsMargins(0, 0, 0, 0);
    oben->addLayout(l, 1);
    auto* links = new QWidget(this);
    LinkeSpalteBauen(links);
    links->setFixedWidth(150);
    l->addWidget(links);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setAccessibleName(tr("problem types"));
    l->addWidget(PageControl1, 1);
    TabPlusMinusBauen();
    TabMalGeteiltBauen();
    TabPlatzhalterBauen();
    TabTrivialBauen();
    LaufzeitelementeBauen();
    HandlerVerbinden();
    LaufzeitHandlerVerbinden();
    // Made last, so the window's other controls keep their order among its children.
    Gruppenwahl = new TGruppenwahl(dokument_, this);
    oben->insertWidget(0, Gruppenwahl);
    flaeche->setWidget(inhalt);
    TabfolgeNachLayout(this);
    // As large as the controls want where the screen allows (the showing fits it to the screen).
    resize(inhalt->minimumSizeHint().expandedTo(QSize(802, 553)));

    // Escape and Ctrl+W close it, as they close a dialog or a document window.
    auto* schliessen = new QAction(this);
    schliessen->setObjectName(QStringLiteral("Schliessen"));
    schliessen->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    addAction(schliessen);
    connect(schliessen, &QAction::triggered, this, &QWidget::close);

    // The window shows what the worksheet holds and says, whoever changed it.
    connect(&dokument_, &TArbeitsblatt::AufgabenwahlGeaendert, this,
            [this] { Anzeigen(beruehrt_); });
    connect(&dokument_, &TArbeitsblatt::Hinweis, this,
            [this](const QString& t, const QString& x) { WarnungZeigen(t, x); });
    connect(&dokument_, &TArbeitsblatt::MeldungGeaendert, Memo1, &QPlainTextEdit::setPlainText);
    LogikCheck();
}

TMainForm::~TMainForm() {
    // Children still go after this body; nothing they signal may reach the worksheet.
    anzeigend_ = true;
}

const TAufgabenwahl& TMainForm::Wahl() const {
    return dokument_.Aufgabenwahl();
}

const TLogikErgebnis& TMainForm::Ergebnis() const {
    return dokument_.Pruefung();
}

QRect TMainForm::MittigUeber(QRect rahmen, const QRect& ueber, const QRect& frei) {
    rahmen.moveCenter(ueber.center());
    return InsFreie(rahmen, frei);
}

void TMainForm::ZeigenUeber(const QWidget* hauptfenster) {
    if (hauptfenster && !(isVisible() && !isMinimized())) {
        const QScreen* schirm = hauptfenster->screen();
        const QRect ueber = hauptfenster->frameGeometry();
        const QRect frei = schirm ? schirm->availableGeometry() : ueber;
        const QSize rand = frameGeometry().size() - size();
        resize(size().boundedTo(frei.size() - rand).expandedTo(minimumSize()));
        move(MittigUeber(frameGeometry(), ueber, frei).topLeft());
    }
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void TMainForm::HandlerVerbinden() {
    using namespace wahltabelle;
    connect(BitBtn1, &QPushButton::clicked, this, [this] { VorschauClick(); });

    for (const TKasten& k : Kaesten())
        connect(this->*k.kasten, &QCheckBox::toggled, this, [this, feld = k.feld](bool an) {
            Aendern([feld, an](TAufgabenwahl& w) { w.*feld = an; });
        });
    // Choosing a button sets its group's choice and whatever follows from it.
    std::apply(
        [this](const auto&... gruppe) {
            auto verbinden = [this](const auto& g) {
                for (const auto& k : g.knoepfe)
                    connect(this->*k.knopf, &QRadioButton::toggled, this,
                            [this, feld = g.feld, wahl = k.wahl, auch = g.auchSetzen](bool an) {
                                if (!an)
                                    return;
                                Aendern([&](TAufgabenwahl& w) {
                                    w.*feld = wahl;
                                    if (auch)
                                        auch(w, wahl);
                                });
                            });
            };
            (verbinden(gruppe), ...);
        },
        Gruppen());
    for (const TZaehler& z : Zaehler())
        connect(this->*z.zaehler, &TUpDownEdit::Click, this,
                [this, ud = this->*z.zaehler, feld = z.feld] {
                    Aendern([ud, feld](TAufgabenwahl& w) { w.*feld = ud->value(); });
                });

    // Typed text counts only on Enter or on leaving the edit; until then it is only kept.
    for (const TZahlfeld& z : Zahlfelder()) {
        (this->*z.feld)->installEventFilter(this);
        connect(this->*z.feld, &QLineEdit::textChanged, this,
                [this, text = z.text](const QString& neu) {
                    Aendern([&](TAufgabenwahl& w) { w.*text = neu.toStdString(); }, false);
                });
    }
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
    // The parentheses only change how the page shows its problems: no new set.
    for (QCheckBox* cb : {CBPositiveZahlenKlammernPM, CBPositiveZahlenKlammernMG})
        connect(cb, &QCheckBox::toggled, this, [this](bool an) {
            if (anzeigend_)
                return;
            Aendern([an](TAufgabenwahl& w) { w.CBPositiveZahlenKlammernMG = an; }, false);
            dokument_.Neuanordnen();
        });
    connect(RGPlatzhalterart, &TRadioGroup::Click, this, [this](int index) {
        if (anzeigend_)
            return;
        Aendern([index](TAufgabenwahl& w) { w.RGPlatzhalterart = Platzhalterlinie(index); }, false);
        dokument_.PlatzhalterartUebernehmen();
    });
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    bool lesen = event->type() == QEvent::FocusOut;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        lesen = key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    if (lesen)
        for (const wahltabelle::TZahlfeld& z : wahltabelle::Zahlfelder())
            if (watched == this->*z.feld)
                ZahlFeldLesen(z.text, z.zahl);
    return QWidget::eventFilter(watched, event);
}

void TMainForm::Aendern(const std::function<void(TAufgabenwahl&)>& aenderung, bool pruefen) {
    if (anzeigend_)
        return;
    const TAufgabenwahl vorher = Wahl();
    TAufgabenwahl neu = vorher;
    aenderung(neu);
    // The control the user changed shows neu already; the check may take the change back.
    if (pruefen) {
        Pruefen(neu, {&vorher, dokument_.Seitenwahl().CBSchriftlich}, &neu);
    } else {
        const QScopedValueRollback<const TAufgabenwahl*> merken(beruehrt_, &neu);
        dokument_.AufgabenwahlMerken(neu);
    }
}

void TMainForm::Pruefen(const TAufgabenwahl& w, const TUmfeld& umfeld,
                        const TAufgabenwahl* beruehrt) {
    const QScopedValueRollback merken(beruehrt_, beruehrt);
    dokument_.AufgabenwahlPruefen(w, umfeld);
}

void TMainForm::LogikCheck() {
    Pruefen(Wahl(), {});
}

void TMainForm::WahlSetzen(const TAufgabenwahl& wahl) {
    const TAufgabenwahl vorher = Wahl();
    Pruefen(wahl, {&vorher, dokument_.Seitenwahl().CBSchriftlich});
    dokument_.PlatzhalterartUebernehmen();
}

void TMainForm::EinstellungenUebertragen() {
    dokument_.Uebertragen();
}

void TMainForm::VorschauClick() {
    dokument_.Uebertragen();
    const bool warAngezeigt = dokument_.Angezeigt;
    emit VorschauGewuenscht();
    if (!warAngezeigt && dokument_.Angezeigt)
        dokument_.NeueAufgaben();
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
