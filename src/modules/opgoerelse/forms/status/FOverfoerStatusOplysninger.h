#pragma once

// The dialog "Overfør statusoplysninger": a status slip waits to be transferred into the task period
// of the task selection (the system object's opgaveValgFradato and opgaveValgTildato). The user
// transfers it ("Ov&erfør"), leaves it for now ("Ann&uller") or rejects it ("&Afvis"). What goes wrong
// is shown in the error panel of the task selection, and the dialog closes.

#include <functional>

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TKOVError;
class TfmErrorPanel;

class TfrmOverfoerStatusOplysninger : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    // EjersFejlpanel: the task selection's error panel, which receives the errors.
    explicit TfrmOverfoerStatusOplysninger(TfmErrorPanel *EjersFejlpanel, QWidget *Owner = nullptr);

    static constexpr int HelpContext = 80105000;

    QLabel *lbTekst;
    QPushButton *pbOverfoer;
    QPushButton *pbAnnuller;
    QPushButton *pbAfvis;
    QPushButton *pbHjaelp;

    // The buttons' actions; each closes the dialog, "&Afvis" unless the user declines the question.
    void Overfoer();
    void Annuller();
    void Afvis();

private:
    TfmErrorPanel *FEjersFejlpanel;
};

// Shows the dialog modally, owned by Opgavevalg, with the server's text of Fejl's code as its message;
// errors go to FejlPanel.
void VisOverfoerStatusOplysninger(QWidget *Opgavevalg, TfmErrorPanel *FejlPanel, const TKOVError *Fejl);
