#pragma once

// The dialog "Ret konto": moves the items the user chose in the item list to another revenue account in one
// server call, after a question.

#include "controls/Q27Dialog.h"

class QPushButton;
class TKOVObjectList;
class TQ27KontoNrEdit;
class TQ27Edit;
class TfmErrorPanel;

class TfrmRetKonto : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 7100200;
    static constexpr int KontoNrHelpContext = 7100210;
    static constexpr int InfoIkkeGemt = 1638015;
    static constexpr int SpoergRetKonto = 1638016;
    static constexpr int FejlIngenKonto = 1638017;

    Q_INVOKABLE explicit TfrmRetKonto(QWidget *Owner = nullptr);
    ~TfrmRetKonto() override;

    // Shows the dialog for Varer (TVareStateCO, the caller's) modally; True when the server took the change, or
    // may have taken it when its answer was lost.
    static bool RetKonto(QWidget *Owner, TKOVObjectList *Varer);
    void Forbered(TKOVObjectList *Varer);

    bool Gemt() const { return FGemt; }
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    TQ27KontoNrEdit *edKontoNr = nullptr;
    TQ27Edit *oeKontoTekst = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

private:
    int KontoNr() const;
    void edKontoNrExit();
    void VaelgKonto();
    void btnOverfoerClick();
    bool Gem();

    // The caller's list.
    TKOVObjectList *FVarer = nullptr;
    bool FGemt = false;
    bool FMuligvisGemt = false;
    int FKontoVedEnter = -1;
};
