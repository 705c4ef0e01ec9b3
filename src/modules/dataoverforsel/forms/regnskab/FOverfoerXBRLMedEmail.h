#pragma once

// "Overfør til Erhvervsstyrelsen": the address to which a copy of a digital annual report is sent, in PDF
// and XBRL, when the report is transferred now or only a copy is asked for. The address is the user's own
// to begin with.

#include "controls/Q27Dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmOverfoerXBRLMedEmail : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 104800;
    // The public business portal through which an annual report may be given instead.
    static QString PortalNavn();

    Q_INVOKABLE explicit TfrmOverfoerXBRLMedEmail(QWidget *Owner = nullptr);

    // Afsend: the report is transferred now (the copy is a choice), else only a copy is asked for (the
    // copy ticked and fixed). Answers the modal result; Adresse is the typed address when the copy is
    // ticked, else empty.
    static int VisEmailDialog(QWidget *Owner, bool Afsend, QString &Adresse);

    void SaetAfsend(bool Afsend);
    QString Adresse() const;

    QLabel *lbSendesTil = nullptr;
    QLineEdit *teEmailAdresse = nullptr;
    QCheckBox *cbTilsend = nullptr;
    QLabel *lbInfo1 = nullptr;
    QLabel *lbInfo2 = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *btnHjaelp = nullptr;
};
