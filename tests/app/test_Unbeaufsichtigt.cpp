// A run without a user never waits: every box either window can open closes by itself.

#include "Main.h"
#include "Stapel.h"
#include "Start.h"
#include "UZeichnen.h"
#include "Unbeaufsichtigt.h"
#include "Zufall.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Fails whatever keeps a modal window or a popup menu open for a whole second, and closes it so
// that the test itself ends.
class Wache : public QObject {
public:
    QStringList Wartende;

    Wache() {
        timer_.setInterval(1000);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QList<QPointer<QWidget>> offen;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && (w->isModal() || w->windowType() == Qt::Popup))
                    offen << w;
            for (const QPointer<QWidget>& w : offen) {
                if (!w || !zuletzt_.contains(w))
                    continue;
                Wartende << w->metaObject()->className() + QStringLiteral(" \"") +
                                w->windowTitle() + QLatin1Char('"');
                if (auto* d = qobject_cast<QDialog*>(w.data()))
                    d->reject();
                else
                    w->close();
            }
            zuletzt_ = offen;
        });
        timer_.start();
    }

private:
    QTimer timer_;
    QList<QPointer<QWidget>> zuletzt_;
};

TEST(Unbeaufsichtigt, ClosesModalBoxesAndDialogsAndPassesOnTheirText) {
    QStringList gemeldet;
    TUnbeaufsichtigt wache(
        [&](const QString& text, bool fehler) { gemeldet << (fehler ? "error: " : "") + text; });
    Wache w;
    QMessageBox::warning(nullptr, QStringLiteral("Warning:"), QStringLiteral("Look out."));
    QMessageBox::critical(nullptr, QStringLiteral("Ziffernkorb"), QStringLiteral("Broken."));
    bool ok = true;
    QFontDialog::getFont(&ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(gemeldet, (QStringList{"Look out.", "error: Broken."}));
    EXPECT_EQ(wache.Geschlossen(), 3);
    EXPECT_TRUE(w.Wartende.isEmpty()) << w.Wartende.join(", ").toStdString();
}

// Plays every button, check box, radio and menu command of the main window and the settings
// window, in several shuffled rounds so that combinations (written form with multiplication)
// come about; whatever box any of them opens must not wait.
TEST(Unbeaufsichtigt, NoBoxOfEitherWindowWaitsInABatchRun) {
    QTemporaryDir ordner;
    const QByteArray altesXdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.filePath("konfiguration")));
    ZufallFesterStartwert(5);
    int warnungen = 0;
    int geschlossen = 0;
    Wache w;
    {
        TProgramm programm({}, TStartArt{false, false});
        OhneFenster(programm);
        TMainForm& f = *programm.Hauptformular;
        const auto warnung = f.WarnungZeigen;
        f.WarnungZeigen = [&](const QString& titel, const QString& text) {
            ++warnungen;
            warnung(titel, text);
        };

        std::vector<std::function<void()>> handlungen;
        for (QWidget* fenster :
             {static_cast<QWidget*>(programm.Zeichnen.get()), static_cast<QWidget*>(&f)}) {
            for (QAbstractButton* k : fenster->findChildren<QAbstractButton*>())
                handlungen.push_back([k = QPointer(k)] {
                    if (k)
                        k->click();
                });
            for (QAction* a : fenster->findChildren<QAction*>())
                handlungen.push_back([a = QPointer(a)] {
                    if (a)
                        a->trigger();
                });
        }
        ASSERT_GT(handlungen.size(), 100u);
        std::mt19937 zufall(7);
        for (int runde = 0; runde < 3; ++runde) {
            std::shuffle(handlungen.begin(), handlungen.end(), zufall);
            for (std::size_t i = 0; i < handlungen.size() && w.Wartende.isEmpty(); ++i)
                handlungen[i]();
        }
        // And, for certain, the box the batch runs waited on.
        f.CBMalkommtvor->setChecked(true);
        programm.Zeichnen->CBSchriftlich->setChecked(false);
        programm.Zeichnen->CBSchriftlich->setChecked(true);
        if (const auto* wache = programm.findChild<TUnbeaufsichtigt*>())
            geschlossen = wache->Geschlossen();
    }
    ZufallFreigeben();
    if (altesXdg.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", altesXdg);
    EXPECT_TRUE(w.Wartende.isEmpty()) << w.Wartende.join(", ").toStdString();
    EXPECT_GT(warnungen, 0);
    // The font buttons open their dialog directly: the walk met boxes the batch set-up does
    // not know by name, and they closed too.
    EXPECT_GT(geschlossen, 0);
}

} // namespace
