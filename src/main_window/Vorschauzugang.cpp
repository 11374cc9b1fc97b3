// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vorschauzugang.h"

#include "Vorschau.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>

#include <map>

namespace {

QString Zahl(std::int32_t n) {
    return QString::number(n); // plain digits: a speech engine reads them as one number
}

// Deletes the interface id unless it is gone already (as when Qt's cache of them goes at the
// program's end, in an order of its own).
void Weg(QAccessible::Id id) {
    if (id && QAccessible::accessibleInterface(id))
        QAccessible::deleteAccessibleInterface(id);
}

// One part of the page: a heading, the text below it, or a problem.
class TTeilZugang : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TTeilZugang(TVorschau* v, QAccessibleInterface* seite, int teil)
        : v_(v), seite_(seite), teil_(teil) {}

    bool isValid() const override {
        return v_ && teil_ < static_cast<int>(v_->Gezeigt().Teile.size());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return v_ ? v_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return seite_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        const TVorschauTeil& teil = Teil();
        if (teil.Art != TVorschauTeil::TArt::Aufgabe)
            return t == QAccessible::Name ? teil.Name : QString();
        const TVorschauAufgabe& a = v_->Gezeigt().Aufgaben[teil.Aufgabe];
        if (t == QAccessible::Name)
            return a.Name;
        if (t == QAccessible::Description)
            return a.Beschreibung;
        return {};
    }

    QRect rect() const override {
        if (!isValid() || Aufgabe() < 0)
            return seite_->rect();
        const QRect r = v_->Bildrechteck(Aufgabe());
        return r.isEmpty() ? QRect() : QRect(v_->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override {
        if (!isValid())
            return QAccessible::NoRole;
        switch (Teil().Art) {
        case TVorschauTeil::TArt::Ueberschrift:
            return QAccessible::Heading;
        case TVorschauTeil::TArt::Text:
            return QAccessible::Paragraph;
        case TVorschauTeil::TArt::Aufgabe:
            return QAccessible::ListItem;
        }
        return QAccessible::NoRole;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.readOnly = true;
        if (Waehlbar()) {
            s.focusable = true;
            s.focused = v_->hasFocus() && v_->Fokus() == Aufgabe();
        }
        s.invisible = !v_->isVisible();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface && isValid() && Aufgabe() >= 0)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // Replacing and editing, as the left and the right click do; moving the focus frame.
    QStringList actionNames() const override {
        if (!Waehlbar())
            return {};
        return {pressAction(), showMenuAction(), setFocusAction()};
    }
    QString localizedActionName(const QString& name) const override {
        if (name == pressAction())
            return QCoreApplication::translate("TVorschau", "Replace by a new problem");
        if (name == showMenuAction())
            return QCoreApplication::translate("TVorschau", "Edit");
        return QAccessibleActionInterface::localizedActionName(name);
    }
    void doAction(const QString& name) override {
        if (!Waehlbar())
            return;
        if (name == pressAction() || name == showMenuAction()) {
            v_->Spaeter(name == showMenuAction(), Aufgabe());
        } else if (name == setFocusAction()) {
            v_->window()->activateWindow();
            v_->setFocus(Qt::OtherFocusReason);
            v_->FokusSetzen(Aufgabe());
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == pressAction())
            return {QStringLiteral("Space")};
        if (name == showMenuAction())
            return {QStringLiteral("Return")};
        return {};
    }

private:
    const TVorschauTeil& Teil() const { return v_->Gezeigt().Teile[teil_]; }
    // The problem this part is, -1 for none.
    int Aufgabe() const { return Teil().Aufgabe; }
    bool Waehlbar() const {
        return isValid() && Aufgabe() >= 0 && v_->Gezeigt().Aufgaben[Aufgabe()].Waehlbar;
    }

    QPointer<TVorschau> v_;
    QAccessibleInterface* seite_;
    int teil_;
};

// The page in the preview: heading, text below it, then the problems in reading order.
class TSeitenZugang : public QAccessibleInterface {
public:
    TSeitenZugang(TVorschau* v, QAccessibleInterface* vorschau) : v_(v), vorschau_(vorschau) {}
    ~TSeitenZugang() override {
        for (const auto& [i, id] : kinder_)
            Weg(id);
    }

    bool isValid() const override { return v_ && v_->Gezeigt().MitSeite; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return v_ ? v_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return vorschau_; }
    void setText(QAccessible::Text, const QString&) override {}

    int childCount() const override {
        return isValid() ? static_cast<int>(v_->Gezeigt().Teile.size()) : 0;
    }

    QAccessibleInterface* child(int i) const override {
        if (i < 0 || i >= childCount())
            return nullptr;
        if (auto it = kinder_.find(i); it != kinder_.end())
            return QAccessible::accessibleInterface(it->second);
        auto* neu = new TTeilZugang(v_, const_cast<TSeitenZugang*>(this), i);
        kinder_[i] = QAccessible::registerAccessibleInterface(neu);
        return neu;
    }

    int indexOfChild(const QAccessibleInterface* kind) const override {
        for (const auto& [i, id] : kinder_)
            if (QAccessible::accessibleInterface(id) == kind)
                return i;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = childCount() - 1; i >= 0; --i)
            if (QAccessibleInterface* k = child(i); k && k->rect().contains(x, y))
                return k;
        return nullptr;
    }

    // The problem i as a child.
    QAccessibleInterface* Aufgabe(int i) const {
        if (!isValid())
            return nullptr;
        const auto& teile = v_->Gezeigt().Teile;
        for (std::size_t t = 0; t < teile.size(); ++t)
            if (teile[t].Aufgabe == i)
                return child(static_cast<int>(t));
        return nullptr;
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid())
            return {};
        return QCoreApplication::translate("TVorschau", "Page");
    }

    QRect rect() const override {
        if (!isValid() || !v_->ImBild)
            return {};
        const QRect r = v_->ImBild(v_->Gezeigt().Papier) & v_->rect();
        return QRect(v_->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override { return QAccessible::Document; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invalid = !isValid();
        return s;
    }

private:
    QPointer<TVorschau> v_;
    QAccessibleInterface* vorschau_;
    mutable std::map<int, QAccessible::Id> kinder_;
};

// The preview itself: a focusable surface whose one child is the page.
class TVorschauZugang : public QAccessibleWidget {
public:
    explicit TVorschauZugang(TVorschau* v) : QAccessibleWidget(v, QAccessible::Canvas) {}
    ~TVorschauZugang() override { Neu(); }

    TVorschau* Vorschau() const { return static_cast<TVorschau*>(widget()); }

    int childCount() const override { return Vorschau()->Gezeigt().MitSeite ? 1 : 0; }
    QAccessibleInterface* child(int i) const override {
        return i == 0 && childCount() == 1 ? Seite() : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        return seite_ && kind == QAccessible::accessibleInterface(seite_) ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* s = child(0);
        if (!s || !s->rect().contains(x, y))
            return nullptr;
        QAccessibleInterface* k = s->childAt(x, y);
        return k ? k : s;
    }
    QAccessibleInterface* focusChild() const override {
        TVorschau* v = Vorschau();
        if (!v->hasFocus() || v->Fokus() < 0 || childCount() == 0)
            return nullptr;
        return Seite()->Aufgabe(v->Fokus());
    }

    TSeitenZugang* Seite() const {
        if (!seite_)
            seite_ = QAccessible::registerAccessibleInterface(
                new TSeitenZugang(Vorschau(), const_cast<TVorschauZugang*>(this)));
        return static_cast<TSeitenZugang*>(QAccessible::accessibleInterface(seite_));
    }

    // Forgets the page and all its parts; they are made again when asked for.
    void Neu() {
        Weg(seite_);
        seite_ = 0;
    }

private:
    mutable QAccessible::Id seite_ = 0;
};

QAccessibleInterface* Fabrik(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String("TVorschau"))
        if (auto* v = qobject_cast<TVorschau*>(objekt))
            return new TVorschauZugang(v);
    return nullptr;
}

TVorschauZugang* Zugang(TVorschau* v) {
    // Nothing is made while no screen reader listens.
    if (!QAccessible::isActive())
        return nullptr;
    return dynamic_cast<TVorschauZugang*>(QAccessible::queryAccessibleInterface(v));
}

} // namespace

void VorschauzugangEinrichten() {
    QAccessible::installFactory(Fabrik); // a factory installed again is ignored
}

void VorschauzugangNeu(TVorschau* v) {
    if (TVorschauZugang* z = Zugang(v)) {
        z->Neu();
        QAccessibleEvent e(v, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&e);
    }
}

void VorschauzugangFokus(TVorschau* v, int i) {
    if (TVorschauZugang* z = Zugang(v); z && z->childCount() == 1)
        if (QAccessibleInterface* kind = z->Seite()->Aufgabe(i)) {
            QAccessibleEvent e(kind, QAccessible::Focus);
            QAccessible::updateAccessibility(&e);
        }
}

QString Vorlesetext(const TGSAufgabe& a, bool nurRechnung) {
    if (!a.Meldung.empty())
        return QCoreApplication::translate("TSeite", "Error!");
    const QString luecke = QCoreApplication::translate("Vorlesen", "blank");
    const auto teil = [&](TPlatzhalterPos pos, std::int32_t n) {
        return a.PlatzhalterPos == pos ? luecke : Zahl(n);
    };
    const QString op1 = teil(TPlatzhalterPos::Operand1, a.Operand1);
    const QString op2 = teil(TPlatzhalterPos::Operand2, a.Operand2);
    QString term;
    switch (a.Rechenart) {
    case TRechenart::Plus:
        term = QCoreApplication::translate("Vorlesen", "%1 plus %2").arg(op1, op2);
        break;
    case TRechenart::Minus:
        term = QCoreApplication::translate("Vorlesen", "%1 minus %2").arg(op1, op2);
        break;
    case TRechenart::Mal:
        term = QCoreApplication::translate("Vorlesen", "%1 times %2").arg(op1, op2);
        break;
    case TRechenart::Geteilt:
        term = QCoreApplication::translate("Vorlesen", "%1 divided by %2").arg(op1, op2);
        break;
    }
    if (nurRechnung)
        return term;
    QString ergebnis = teil(TPlatzhalterPos::Ergebnis, a.Ergebnis);
    if (a.PlatzhalterPos != TPlatzhalterPos::Ergebnis && a.Rest != 0)
        ergebnis =
            QCoreApplication::translate("Vorlesen", "%1 remainder %2").arg(ergebnis, Zahl(a.Rest));
    return QCoreApplication::translate("Vorlesen", "%1 equals %2").arg(term, ergebnis);
}

QString Antworttext(const TGSAufgabe& a) {
    if (!a.Meldung.empty())
        return {};
    QString antwort;
    switch (a.PlatzhalterPos) {
    case TPlatzhalterPos::Operand1:
        antwort = Zahl(a.Operand1);
        break;
    case TPlatzhalterPos::Operand2:
        antwort = Zahl(a.Operand2);
        break;
    case TPlatzhalterPos::Ergebnis:
        antwort = a.Rest != 0 ? QCoreApplication::translate("Vorlesen", "%1 remainder %2")
                                    .arg(Zahl(a.Ergebnis), Zahl(a.Rest))
                              : Zahl(a.Ergebnis);
        break;
    default:
        return {};
    }
    return QCoreApplication::translate("Vorlesen", "answer: %1").arg(antwort);
}
