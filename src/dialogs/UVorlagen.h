// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPageLayout>

class QTreeWidget;
class QTreeWidgetItem;
struct TVorlage;

// "New from ready-made worksheet": the ready-made worksheets by class, each with a small
// picture of its page; OK or a double-click chooses one.
class TFVorlagen : public QDialog {
    Q_OBJECT
public:
    // The pictures are drawn on papier, the paper the worksheet will be laid out on.
    explicit TFVorlagen(const QPageLayout& papier, QWidget* parent = nullptr);

    // The worksheet chosen; null while none is.
    const TVorlage* Gewaehlt() const;
    // Chooses the worksheet of that name in the list (for scripted use); false when there is
    // none.
    bool Waehlen(const char* name);

    QTreeWidget* Liste;
};
