// SPDX-License-Identifier: GPL-3.0-or-later
#include "UUeberschrift.h"

#include "Zeichensatz.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

QStringList Zeilen(const QPlainTextEdit* memo) {
    const QString text = memo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Keeps a memo's text fit for a worksheet file whatever is typed, pasted or dropped into it:
// control characters go (a tab becomes a blank, line breaks stay), and what takes the text
// beyond HoechsteTextlaenge is cut from what was just inserted. A text set by the program
// (from a file) is cleaned but never cut, so that nothing read is lost.
class TTextwaechter : public QObject {
    Q_OBJECT
public:
    TTextwaechter(QPlainTextEdit* memo, std::function<void(bool gekuerzt)> gemeldet)
        : QObject(memo), memo_(memo), gemeldet_(std::move(gemeldet)) {
        connect(memo, &QPlainTextEdit::textChanged, this, [this] { Pruefen(); });
    }

    void Setzen(const QString& text) {
        vomProgramm_ = true;
        memo_->setPlainText(text);
        vomProgramm_ = false;
    }

private:
    void Pruefen() {
        if (arbeitet_)
            return;
        arbeitet_ = true;
        // The mending edits are part of the change being reported, not changes of their own.
        const QSignalBlocker still(memo_);
        Saeubern();
        bool gekuerzt = false;
        const qsizetype laenge = memo_->toPlainText().size();
        if (!vomProgramm_ && laenge > TFUeberschrift::HoechsteTextlaenge && laenge > laenge_) {
            Kuerzen(laenge - std::max<qsizetype>(laenge_, TFUeberschrift::HoechsteTextlaenge));
            gekuerzt = true;
        }
        laenge_ = memo_->toPlainText().size();
        arbeitet_ = false;
        gemeldet_(gekuerzt);
    }

    // Plain-text positions are document positions: every line break is one character.
    void Saeubern() {
        const QString text = memo_->toPlainText();
        QTextCursor c(memo_->document());
        for (qsizetype i = text.size(); i-- > 0;) {
            const char16_t z = text[i].unicode();
            if (z == u'\n' || !IstSteuerzeichen(z))
                continue;
            c.setPosition(static_cast<int>(i));
            c.setPosition(static_cast<int>(i) + 1, QTextCursor::KeepAnchor);
            c.insertText(z == u'\t' ? QStringLiteral(" ") : QString());
        }
    }

    // Removes n characters before the cursor, where an insertion ends.
    void Kuerzen(qsizetype n) {
        const QString text = memo_->toPlainText();
        QTextCursor c = memo_->textCursor();
        qsizetype ende = c.position();
        if (ende < n)
            ende = text.size();
        qsizetype anfang = ende - n;
        if (anfang > 0 && text[anfang].isLowSurrogate())
            --anfang; // never half a character
        c.setPosition(static_cast<int>(anfang));
        c.setPosition(static_cast<int>(ende), QTextCursor::KeepAnchor);
        c.removeSelectedText();
        memo_->setTextCursor(c);
    }

    QPlainTextEdit* memo_;
    std::function<void(bool)> gemeldet_;
    qsizetype laenge_ = 0;
    bool vomProgramm_ = false;
    bool arbeitet_ = false;
};

void Setzen(QPlainTextEdit* memo, const QStringList& zeilen) {
    memo->findChild<TTextwaechter*>()->Setzen(zeilen.join(QLatin1Char('\n')));
}

} // namespace

TFUeberschrift::TFUeberschrift(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Heading and text below heading"));
    setModal(false);

    Label1 = new QLabel(tr("Heading"), this);
    BSchrift = new QPushButton(tr("Font ..."), this);
    MUeberschrift = new QPlainTextEdit(this);
    Label2 = new QLabel(tr("Below heading:"), this);
    BAaSchrift = new QPushButton(tr("Font ..."), this);
    MArbeitsanweisung = new QPlainTextEdit(this);
    BOK = new QPushButton(tr("OK"), this);
    LZuLang = new QLabel(tr("The heading and the text below it hold at most %1 characters each; "
                            "the rest was left out.")
                             .arg(HoechsteTextlaenge),
                         this);
    LZuLang->setWordWrap(true);
    LZuLang->hide();
    // Read out as what they hold; both font buttons say "Font ...".
    MUeberschrift->setAccessibleName(Label1->text());
    MArbeitsanweisung->setAccessibleName(Label2->text());
    BSchrift->setAccessibleName(tr("Font of the heading"));
    BAaSchrift->setAccessibleName(tr("Font of the text below heading"));
    for (auto [w, name] : {std::pair<QWidget*, const char*>{MUeberschrift, "MUeberschrift"},
                           {MArbeitsanweisung, "MArbeitsanweisung"},
                           {BSchrift, "BSchrift"},
                           {BAaSchrift, "BAaSchrift"},
                           {BOK, "BOK"}})
        w->setObjectName(QString::fromLatin1(name));

    for (QPlainTextEdit* memo : {MUeberschrift, MArbeitsanweisung}) {
        memo->setLineWrapMode(QPlainTextEdit::NoWrap); // a memo line is a page line
        memo->setMinimumSize(300, 57);
        memo->setTabChangesFocus(true);
        // Before the owner hears of a change, so that it only ever reads clean text.
        new TTextwaechter(memo, [this](bool gekuerzt) { LZuLang->setVisible(gekuerzt); });
    }
    // Enter in a memo makes a new line; on a button, or after leaving the memos, it is OK.
    for (QPushButton* b : {BSchrift, BAaSchrift})
        b->setAutoDefault(false);
    BOK->setDefault(true);
    BSchrift->setToolTip(tr("Font of the heading"));
    BAaSchrift->setToolTip(tr("Font of the text below heading"));

    // The texts first, as they are read and typed; their fonts after them, beside OK.
    auto* raster = new QVBoxLayout;
    raster->addWidget(Label1);
    raster->addWidget(MUeberschrift, 1);
    raster->addWidget(Label2);
    raster->addWidget(MArbeitsanweisung, 1);

    // Each font button named by the memo's own caption, so that the row says which is which.
    auto* knopf = new QHBoxLayout;
    knopf->addWidget(new QLabel(tr("Heading"), this));
    knopf->addWidget(BSchrift);
    knopf->addSpacing(12);
    knopf->addWidget(new QLabel(tr("Below heading:"), this));
    knopf->addWidget(BAaSchrift);
    knopf->addWidget(LZuLang, 1);
    knopf->addStretch();
    knopf->addWidget(BOK);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(raster);
    spalte->addLayout(knopf);
    // Made in the order of the table the dialog follows; Tab goes as the dialog is read.
    QWidget::setTabOrder(MUeberschrift, MArbeitsanweisung);
    QWidget::setTabOrder(MArbeitsanweisung, BSchrift);
    QWidget::setTabOrder(BSchrift, BAaSchrift);
    QWidget::setTabOrder(BAaSchrift, BOK);
    resize(511, 262);

    connect(MUeberschrift, &QPlainTextEdit::textChanged, this, &TFUeberschrift::Geaendert);
    connect(MArbeitsanweisung, &QPlainTextEdit::textChanged, this, &TFUeberschrift::Geaendert);
    connect(BSchrift, &QPushButton::clicked, this, [this] { emit SchriftAngefordert(3); });
    connect(BAaSchrift, &QPushButton::clicked, this, [this] { emit SchriftAngefordert(5); });
    connect(BOK, &QPushButton::clicked, this, &TFUeberschrift::BOKClick);
}

void TFUeberschrift::Zeigen() {
    const bool warSichtbar = isVisible();
    show();
    raise();
    activateWindow();
    // Each opening starts in the heading, where typing is what the teacher came for.
    if (!warSichtbar)
        MUeberschrift->setFocus(Qt::OtherFocusReason);
}

void TFUeberschrift::BOKClick() {
    emit Geaendert();
    hide();
}

QStringList TFUeberschrift::UeberschriftZeilen() const {
    return Zeilen(MUeberschrift);
}

QStringList TFUeberschrift::ArbeitsanweisungZeilen() const {
    return Zeilen(MArbeitsanweisung);
}

void TFUeberschrift::setUeberschriftZeilen(const QStringList& zeilen) {
    Setzen(MUeberschrift, zeilen);
}

void TFUeberschrift::setArbeitsanweisungZeilen(const QStringList& zeilen) {
    Setzen(MArbeitsanweisung, zeilen);
}

#include "UUeberschrift.moc"
