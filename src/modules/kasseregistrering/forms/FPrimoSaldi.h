#pragma once

// The dialog "Opret primosaldi til kasseregistrering": one line per payment type of the current member
// with its account, as the server proposes them, where the user types the opening balances and saves
// them all at once with the opening date.

#include "controls/Q27Dialog.h"
#include "modules/main/EjetObjektListe.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class TKOVEditSession;
class TKOVPersistentObjectController;
class TPrimoSaldoStateCO;
class TQ27DateEdit;
class TQ27Grid;
class TfmErrorPanel;
class TfrmKasseregistrering;

class TfrmPrimosaldi : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 70105000;

    Q_INVOKABLE explicit TfrmPrimosaldi(QWidget *Owner = nullptr);
    ~TfrmPrimosaldi() override;

    // Opens the dialog for the current member with the main window as owner. Loading failures become
    // the kept error of Panel (earlier kept errors removed), with a beep, and the dialog is not shown.
    // The warnings of a successful save become Panel's kept warnings. True when the balances were saved.
    // A user whose type the dialog's access levels do not admit gets EIngenAdgang.
    static bool Vis(TfmErrorPanel *Panel);
    // "Opret primosaldo..." of the cash-book screen Skaerm: once every posting is saved, for a user who may
    // update the property; once the balances are created, the grid leaves its read-only state and the
    // postings are read again.
    static void VisFraKasseregistrering(TfrmKasseregistrering &Skaerm);

    // Loads the proposed lines and the opening date; the server's warnings go to errPanel. A failure
    // raises EKOVSaveException and leaves the grid as it was.
    void LaesSaldi();
    // The lines shown, in grid order.
    TKOVObjectList *Linier() const;
    TPrimoSaldoStateCO *AktuelLinie() const;

    void pbOpretClick();
    void pbAnnullerClick();
    void pbHjaelpClick();
    void mniRegnemaskineClick();
    // The account card of the current line's account, at its own place and the task choice's period.
    void VisKontokort();
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *laPrimoDato = nullptr;
    TQ27DateEdit *edPrimoDato = nullptr;
    QLabel *laUsynlig = nullptr;
    TQ27Grid *grPrimosaldi = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QPushButton *pbOpret = nullptr;
    QPushButton *pbAnnuller = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *errPanel = nullptr;
    TKOVPersistentObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;
    // The calling screen's panel, which keeps the warnings of a save.
    TfmErrorPanel *EjerPanel = nullptr;

private:
    void OpretKolonner();
    // Every error of a returned list (or the single error) as an error line, the panel cleared once.
    void VisListe(const TKOVError *Fejl);

    TEjetObjektListe FLinier;
};
