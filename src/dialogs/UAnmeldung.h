// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Modal dialog for a print server that asks who prints: user name and password. The password
// is only handed on; it is shown as dots and kept nowhere by the dialog.
class TFAnmeldung : public QDialog {
    Q_OBJECT
public:
    // server names the print server ("host:port"); benutzer is the user name to propose.
    TFAnmeldung(const QString& server, const QString& benutzer, QWidget* parent = nullptr);

    QString Benutzer() const;
    QString Passwort() const;

    QLabel* LText;
    QLineEdit* EBenutzer;
    QLineEdit* EPasswort;
    QDialogButtonBox* Knoepfe;
};
