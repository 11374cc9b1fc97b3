/*
 * Runs the settings window: it puts the tabs together, connects the controls to their handlers and
 * passes the result on to the main window. Nearly every change ends in LogikCheck, which the
 * constructor also calls once for the first state. Typed numbers pass through ZahlFeldLesen when a
 * field is left or Enter is pressed, and paired controls update one another. VorschauClick
 * transfers the settings into the generator and hands that to the main window. The main window
 * pointer may be null, so handlers test it before use.
 */
#include "Referenz_Main.h"

#include "Aufbauhilfen.h"
#include "SecureStrtoInt.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include <algorithm>

// The settings window as it was before it became a view of a settings value: the reference
// the differential test compares the view with.
namespace referenz {

using namespace aufbau;

// The order matters: the generator and all controls have to exist before the handlers are
// connected, since these hold pointers to the controls and may use the generator. LogikCheck comes
// last, when the whole window can be evaluated.
TMainForm::TMainForm(THauptfenster* hauptfenster, QWidget* parent)
    : QWidget(parent, Qt::Window), hauptfenster_(hauptfenster) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("choose problem type"));
    // SchriftlichWarnung reaches the message box through this member alone. The box blocks until
    // it is closed, so replacing the function lets the window run without anyone answering.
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
    // Takes the larger value in each direction: a hint of 700 x 600 leads to 802 x 600.
    resize(minimumSizeHint().expandedTo(QSize(802, 553)));
    LogikCheck();
}

TMainForm::~TMainForm() {
    // Children still go after this body; nothing they signal may reach the freed generator.
    PruefungAktiv = false;
    // The handlers that use the main window test this pointer, so clearing it ends those paths
    // while the base class deletes the child widgets.
    hauptfenster_ = nullptr;
}

// Centres the frame, then shifts it into the free area. Right and bottom come first so that left
// and top win if the frame is too large. With a free area from 0 to 1919, a frame 400 wide that
// sticks out on the right ends at 1919 and starts at 1520; one 2000 wide starts at 0 and overhangs
// on the right.
QRect TMainForm::MittigUeber(QRect rahmen, const QRect& ueber, const QRect& frei) {
    rahmen.moveCenter(ueber.center());
    rahmen.moveRight(std::min(rahmen.right(), frei.right()));
    rahmen.moveBottom(std::min(rahmen.bottom(), frei.bottom()));
    rahmen.moveLeft(std::max(rahmen.left(), frei.left()));
    rahmen.moveTop(std::max(rahmen.top(), frei.top()));
    return rahmen;
}

void TMainForm::ZeigenUeber(const QWidget* hauptfenster) {
    // A window already open and not minimized keeps its place, so a position chosen by the user is
    // not lost.
    if (hauptfenster && !(isVisible() && !isMinimized())) {
        const QScreen* schirm = hauptfenster->screen();
        const QRect ueber = hauptfenster->frameGeometry();
        // Without a screen, the frame of the main window serves as the limit.
        const QRect frei = schirm ? schirm->availableGeometry() : ueber;
        move(MittigUeber(frameGeometry(), ueber, frei).topLeft());
    }
    // Needed because show alone would leave a minimized window minimized.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void TMainForm::HandlerVerbinden() {
    // toggled fires for the button going off as well as for the one going on. Reacting to the
    // latter alone runs the handler once per change, and also when code checks the button.
    auto beiWahl = [this](QRadioButton* rb, auto handler) {
        connect(rb, &QRadioButton::toggled, this, [handler](bool an) {
            if (an)
                handler();
        });
    };
    auto pruefen = [this] { LogikCheck(); };

    connect(BitBtn1, &QPushButton::clicked, this, [this] { VorschauClick(); });

    for (QRadioButton* rb : {RBZRbis10, RBZRbis20, RBZRbis100, RBZRbis1000, RBZRbis10000,
                             RBZRbis100000, RBZRbis1000000})
        beiWahl(rb, [this, rb] { ZahlenraumRBClicked(rb); });
    beiWahl(RBManuelleEingabe, [this] { RBManuelleEingabeClick(); });
    // These fields are read through eventFilter, not on every keystroke, so a half-typed number is
    // not evaluated.
    for (QLineEdit* e : {EZahlenraumbis, EQuadrataufgabenBis, EMinimalwert})
        e->installEventFilter(this);
    for (QRadioButton* rb : {RBOhneZU, RBMitZU, RBImmerZU})
        beiWahl(rb, [this, rb] {
            // The mode has to be stored before LogikCheck, which would otherwise work with the
            // previous one.
            ZUModus = static_cast<std::uint8_t>(Tag(rb));
            LogikCheck();
        });
    for (QRadioButton* rb : {RBOhneHU, RBMitHU, RBImmerHU})
        beiWahl(rb, [this, rb] {
            HUModus = static_cast<std::uint8_t>(Tag(rb));
            LogikCheck();
        });

    for (QRadioButton* rb : {RBAlleRechenarten,
                             RBNichtAlle,
                             RBZEplusE,
                             RBEplusZE,
                             RBPlusArtenbeide,
                             RBPlusMinusohneNegative,
                             RBPlusMinusmitNegative,
                             RBPlusMinusNegativeImmer,
                             RBEinmaleins,
                             RBSchriftlich,
                             RBFaktorenInnerhalbVonIntervallen,
                             RBBesondereProdukte,
                             RBEinmaleinsdiv,
                             RBSchriftlichdiv,
                             RBRestnie,
                             RBRestJa,
                             RBRestimmer,
                             RBMalGeteiltNegativeNie,
                             RBMalGeteiltNegativeja,
                             RBMalGeteiltNegativeImmer})
        beiWahl(rb, pruefen);
    for (QCheckBox* cb : {CBErgZehner,
                          CBErgHunderter,
                          CBNullKommtVor,
                          CBNurFolgendeOperanden,
                          CBMalUA,
                          CBGeteiltUA,
                          CBMultkzmalkz,
                          CBMultkzmalgz,
                          CBMultgzmalgz,
                          CBDivkzdurchkz,
                          CBDivgzdurchkz,
                          CBDivgzdurchgz,
                          CBSchwereEinmaleinshaeufiger,
                          CBDivSchwerehaeufiger,
                          CBQuadrataufgaben,
                          CBEmalZ,
                          CBZEmalZ,
                          CBNullkommtvorMultDiv,
                          CBPlatzhalterOp1,
                          CBPlatzhalterOp2,
                          CBPlatzhalterErg,
                          CBMinimalWert,
                          CBKeine10HochN})
        connect(cb, &QCheckBox::toggled, this, pruefen);

    // Mirrored pairs: each side sets the other; the warning belongs to the tab boxes only.
    struct Spiegel {
        QCheckBox* a;
        QCheckBox* b;
        bool warnen;
    };
    // The handlers copy s, because the entries of this list are gone once the loop ends. The pairs
    // do not call each other forever: setChecked emits toggled only on a real change, so the echo
    // from the partner finds its target already set.
    for (const Spiegel& s :
         {Spiegel{CBPluskv, CBPluskommtvor, false}, Spiegel{CBMinuskv, CBMinuskommtvor, false},
          Spiegel{CBMalkv, CBMalkommtvor, true}, Spiegel{CBGeteiltkv, CBGeteiltkommtvor, true},
          Spiegel{CBPlatzhalteraufgaben, CBPlatzhaleraddsub, false},
          Spiegel{CBPlatzhalterkommenvormultdiv, CBPlatzhalterMultDiv, false}}) {
        connect(s.a, &QCheckBox::toggled, this, [this, s](bool an) {
            s.b->setChecked(an);
            LogikCheck();
        });
        connect(s.b, &QCheckBox::toggled, this, [this, s](bool an) {
            s.a->setChecked(an);
            if (s.warnen && an && hauptfenster_ && hauptfenster_->SchriftlichGewaehlt())
                SchriftlichWarnung();
            LogikCheck();
        });
    }

    // Text and arrows follow each other, the text on every change and the arrows on a click.
    connect(EMinErgDivision, &QLineEdit::textChanged, this, [this] { EMinErgDivisionChange(); });
    connect(UDMinErgDivision, &TPfeilpaar::Click, this, [this] { UDMinErgDivisionClick(); });
    for (TUpDownEdit* ud : {UDIntFaktor1Von, UDIntFaktor1Bis, UDIntFaktor2Von, UdIntFaktor2Bis})
        connect(ud, &TUpDownEdit::Click, this, pruefen);
    connect(CBPositiveZahlenKlammernPM, &QCheckBox::toggled, this,
            [this] { CBPositiveZahlenKlammernPMClick(); });
    // Setting the partner fires its own handler, which informs the main window; that work is
    // therefore not repeated here.
    connect(CBPositiveZahlenKlammernMG, &QCheckBox::toggled, this,
            [this](bool an) { CBPositiveZahlenKlammernPM->setChecked(an); });
    connect(RGPlatzhalterart, &TRadioGroup::Click, this, [this] { RGPlatzhalterartClick(); });
}

// Reads a number field on loss of focus or on Return or Enter. The event is passed on afterwards,
// so the field still handles it in the usual way.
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

void TMainForm::VorschauClick() {
    // Comes before the test of the pointer, so the generator is brought up to date even without a
    // main window.
    EinstellungenUebertragen();
    if (!hauptfenster_)
        return;
    // Passes a plain pointer; the generator still belongs to this window.
    hauptfenster_->GeneratorSetzen(Generator.get());
    // Has to be asked before Zeigen, which would change the answer. A new exercise is started just
    // when the main window had been hidden; otherwise the one on show stays.
    const bool warSichtbar = hauptfenster_->IstSichtbar();
    hauptfenster_->Zeigen();
    if (!warSichtbar)
        hauptfenster_->BNeueAufgabeClick();
}

void TMainForm::ZahlenraumRBClicked(QRadioButton* rb) {
    Zahlenraum = Tag(rb);
    LogikCheck();
}

void TMainForm::RBManuelleEingabeClick() {
    EZahlenraumbis->setEnabled(true);
    // Uses what the field already contains, so choosing the button takes effect before anything is
    // typed.
    Zahlenraum = SecureStrtoInt(EZahlenraumbis->text().toStdString(), Zahlenraum);
    LogikCheck();
}

// Turns the text into a number of at least 0 and stores it in feld, whose present value goes into
// the conversion as second argument. Writing the number back makes text and value agree, so a
// result of -5 shows as 0. Only then does LogikCheck run.
void TMainForm::ZahlFeldLesen(QLineEdit* edit, std::int32_t& feld) {
    feld = std::max<std::int32_t>(0, SecureStrtoInt(edit->text().toStdString(), feld));
    edit->setText(QString::number(feld));
    LogikCheck();
}

void TMainForm::EZahlenraumbisExit() {
    ZahlFeldLesen(EZahlenraumbis, Zahlenraum);
}

void TMainForm::EQuadrataufgabenBisExit() {
    ZahlFeldLesen(EQuadrataufgabenBis, QuadrataufgabenBis);
}

void TMainForm::EMinimalwertExit() {
    ZahlFeldLesen(EMinimalwert, Minimalwert);
}

void TMainForm::EMinErgDivisionChange() {
    const std::int32_t v =
        SecureStrtoInt(EMinErgDivision->text().toStdString(), UDMinErgDivision->Position());
    // A value outside 0 to 10 leaves the arrows alone: 7 moves them to 7, 12 does not. The text is
    // not corrected, so the user can go on typing.
    if (v >= 0 && v <= 10)
        UDMinErgDivision->SetzePosition(v);
    LogikCheck();
}

void TMainForm::UDMinErgDivisionClick() {
    // If the text changes, textChanged calls EMinErgDivisionChange at once, which sets the
    // position the arrows already have.
    EMinErgDivision->setText(QString::number(UDMinErgDivision->Position()));
    LogikCheck();
}

void TMainForm::CBPositiveZahlenKlammernPMClick() {
    // The two bracket boxes are kept equal even without a main window, which is why this stands
    // before the test.
    CBPositiveZahlenKlammernMG->setChecked(CBPositiveZahlenKlammernPM->isChecked());
    if (!hauptfenster_)
        return;
    hauptfenster_->SetzePlusKlammern(PlusKlammernGewuenscht());
    hauptfenster_->Seitenmetrik();
}

// The ticked box is not enough: negative numbers must also be possible in one of the two groups.
// The generator is asked for this, not the radio buttons.
bool TMainForm::PlusKlammernGewuenscht() const {
    return CBPositiveZahlenKlammernPM->isChecked() &&
           (Generator->NegativPlusMinus != 0 || Generator->NegativMalGeteilt != 0);
}

void TMainForm::RGPlatzhalterartClick() {
    // Stops when the main window already has this choice, which saves a new layout and ends the
    // exchange if the change came from there.
    if (!hauptfenster_ || RGPlatzhalterart->ItemIndex() == hauptfenster_->Platzhalterart())
        return;
    // The new kind has to be stored before the parameters are passed on and the page is measured
    // again.
    hauptfenster_->SetzePlatzhalterart(RGPlatzhalterart->ItemIndex());
    hauptfenster_->ParameterUebergeben();
    hauptfenster_->Seitenmetrik();
}

void TMainForm::SchriftlichWarnung() {
    WarnungZeigen(QStringLiteral("Warning:"),
                  QStringLiteral("Layout \"written form\" is only applicable for addition and "
                                 "subtraction."));
}

} // namespace referenz
