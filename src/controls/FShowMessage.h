#pragma once

// The small question and message dialog ("Bekræft"): a question with two freely captioned buttons
// that answers the caption pressed, or a message with one button.

#include <QString>

#include "controls/Q27Dialog.h"

class TQ27Button;
class TQ27Label;

class TfrmShowMessage : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    explicit TfrmShowMessage(QWidget *Owner = nullptr);

    // Asks Tekst with the buttons Knap1 and Knap2; Svar is the caption of the button pressed, empty
    // when the dialog was closed without one.
    static void VisBekraeftDialog(const QString &Knap1, const QString &Knap2, const QString &Tekst, QString &Svar);
    // Shows Tekst under the window caption Overskrift with one button captioned Knap.
    static void VisMeddelelse(const QString &Knap, const QString &Overskrift, const QString &Tekst);

    // The caption of the button pressed.
    QString svar() const { return FSvar; }

    TQ27Label *lblErrorTekst;
    TQ27Button *btnKnap1;
    TQ27Button *btnKnap2;

protected:
    virtual void btnKnap1Click();
    virtual void btnKnap2Click();

private:
    QString FSvar;
};
