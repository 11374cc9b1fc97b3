// SPDX-License-Identifier: GPL-3.0-or-later
#include "UAnmeldung.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFAnmeldung::TFAnmeldung(const QString& server, const QString& benutzer, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FAnmeldung"));
    setWindowTitle(tr("Log in to the print server"));
    LText = new QLabel(
        tr("The print server at %1 asks for your user name and password to print.").arg(server),
        this);
    LText->setWordWrap(true);
    setMinimumWidth(360);
    EBenutzer = new QLineEdit(benutzer, this);
    EBenutzer->setObjectName(QStringLiteral("EBenutzer"));
    EPasswort = new QLineEdit(this);
    EPasswort->setObjectName(QStringLiteral("EPasswort"));
    EPasswort->setEchoMode(QLineEdit::Password);
    Knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Knoepfe->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    Knoepfe->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(Knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* felder = new QFormLayout;
    felder->addRow(tr("User name:"), EBenutzer);
    felder->addRow(tr("Password:"), EPasswort);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(LText);
    spalte->addLayout(felder);
    spalte->addWidget(Knoepfe);
    // The name is usually right: the password is what is typed.
    (benutzer.isEmpty() ? EBenutzer : EPasswort)->setFocus();
}

QString TFAnmeldung::Benutzer() const {
    return EBenutzer->text().trimmed();
}

QString TFAnmeldung::Passwort() const {
    return EPasswort->text();
}
