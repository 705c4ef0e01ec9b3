#pragma once

// The dialog "Vis ordrer": a customer's outstanding or all orders, one of which the user opens, or the locked
// ones collected into a draft.

#include <functional>

#include <QString>

#include "controls/Q27Dialog.h"

class QGroupBox;
class QPushButton;
class TBlanketStateCO;
class TKundeStateCO;
class TQ27Edit;
class TQ27NumEdit;
class TQ27RadioButton;
class TfmErrorPanel;
class TfmFakturaOrdrer;

class TfrmVisOrdrer : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int KundeNrHelpContext = 7060610;
    static constexpr int FejlKundeFindesIkke = 1630016;
    // A new draft for the customer, made by the invoice entry screen, when the collecting form is no draft.
    using TNyKladde = std::function<TBlanketStateCO *()>;

    Q_INVOKABLE explicit TfrmVisOrdrer(QWidget *Owner = nullptr);
    ~TfrmVisOrdrer() override;

    // Shows the orders of KundeNr; True when it closed with OK, Id then the form to open (an order, or the
    // draft the orders went into) and KundeNr the number in the field. After a lost answer Id is the draft
    // the orders may have gone into on a cancel too, for the caller to read again.
    static bool Vis(QWidget *Owner, bool ValgTilladt, QString &Id, qint64 &KundeNr, TBlanketStateCO *Kladde,
        const TNyKladde &NyKladde);
    void Forbered(bool ValgTilladt, qint64 KundeNr, TBlanketStateCO *Kladde, const TNyKladde &NyKladde);
    void SaetKunde(qint64 KundeNr);

    QString ResultatId() const { return FResultatId; }
    TKundeStateCO *Kunde() const { return FKunde; }
    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QGroupBox *gbKunde = nullptr;
    TQ27NumEdit *neKundeNr = nullptr;
    TQ27Edit *edKundeNavn = nullptr;
    TQ27RadioButton *rbUdestaaende = nullptr;
    TQ27RadioButton *rbAlle = nullptr;
    QGroupBox *gbOrdrer = nullptr;
    TfmFakturaOrdrer *fmFakturaOrdrer = nullptr;
    QPushButton *pbHjaelp = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *btnVisOrdre = nullptr;
    QPushButton *btnOverfoer = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

private:
    qint64 KundeNrIFeltet() const;
    void neKundeNrExit();
    void btnVisOrdreClick();
    void btnOverfoerClick();

    TKundeStateCO *FKunde = nullptr;
    bool FValgTilladt = false;
    qint64 FKundeNrVedEnter = 0;
    TBlanketStateCO *FKladde = nullptr;
    TNyKladde FNyKladde;
    QString FResultatId;
    // An answer was lost while the orders went into the draft: the server may hold them there.
    bool FKladdeMuligvisAendret = false;
};
