#pragma once

// Declares TfrmVisIgangArbejde, "Vis igangværende arbejde": the drafts of one customer, whose number the user
// may change, and the draft chosen handed back to invoice entry.

#include "controls/Q27Dialog.h"

class QLineEdit;
class QPushButton;
class TKundeStateCO;
class TQ27NumEdit;
class TfmErrorPanel;
class TfmFakturaKladder;

class TfrmVisIgangArbejde : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 7060600;
    static constexpr int AdvarselKladder = 1630015;
    static constexpr int FejlKundeUkendt = 1630016;

    Q_INVOKABLE explicit TfrmVisIgangArbejde(QWidget *Owner = nullptr);
    ~TfrmVisIgangArbejde() override;

    // Shows the drafts of KundeNr modally. KundeNr gets the number in the field, KladdeId the current draft's
    // id (empty without drafts); true when closed with "Ov&erfør".
    static bool Vaelg(QWidget *Owner, qint64 &KundeNr, QString &KladdeId);

    // The drafts of the customer of that number.
    void VisKunde(qint64 KundeNr);
    qint64 KundeNr() const;
    // The current draft's id; empty when the customer has none.
    QString KladdeId() const;
    TKundeStateCO *Kunde() const { return FKunde; }

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void UpdateControlStates() override;

    TQ27NumEdit *neKundeNr = nullptr;
    QLineEdit *edKundeNavn = nullptr;
    TfmFakturaKladder *fmFakturaKladder1 = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

protected:
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

private:
    // Leaving the number field: a changed number shows that customer.
    void KundeNrForladt();
    void VaelgKunde();

    TKundeStateCO *FKunde = nullptr;
    qint64 FKundeNrVedEnter = 0;
};
