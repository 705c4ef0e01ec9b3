#pragma once

// "Rapportgenerator Test": the user types a request of the report generator's test run; the request goes
// unread, with the current property's system number, to the server, which computes the printout.

#include <QString>

#include "controls/Q27Dialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TQ27Memo;
class TfmErrorPanel;

class TfrmRapportgenTest : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmRapportgenTest(QWidget *Owner = nullptr);

    // The memo's lines, each without its leading and trailing blanks and control characters, joined
    // without a separator.
    QString Request() const;

    // The dialog while VisRapportgenTest shows it.
    static TfrmRapportgenTest *Aaben();

    QLabel *laExample = nullptr;
    QLineEdit *edExample = nullptr;
    QPlainTextEdit *edDescription = nullptr;
    QGroupBox *gbRapportgen = nullptr;
    TQ27Memo *edRequestParm = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnAnnuller = nullptr;
};

// Shows the dialog owned by Ejer; Request is the text typed when it closed with OK, else empty.
void VisRapportgenTest(QWidget *Ejer, QString &Request);
// Sends a non-empty request for the current property under the hourglass and tells the outcome in a box:
// the server's refusal with the call, the system number and the request added, or the success.
void KaldRapportgenerator(const QString &Request);
// "Rapportgenerator ...": the dialog, then the call; any other failure is shown in Panel as
// "Fejl i TfrmRapportgenTest.kald".
void VisRapportgenerator(QWidget *Ejer, TfmErrorPanel *Panel);
