#pragma once

// "E-faktura og NemFaktura Plus": the Control step of the received e-invoices. The upper grid lists the
// invoices brought into the cash book after the e-invoice date, the lower grid the current invoice's posting
// lines, which are corrected and saved one by one through the cash book's save with its questions about
// the period's states. "N&æste" marks the e-invoices as brought up to date yesterday, "&Parkér" leaves the
// step without; either stores a typed line first, as leaving the window does.

#include <memory>

#include "modules/dataoverforsel/forms/control/ControlLinier.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class TControlFakturaDetailStateCO;
class TControlFakturaStateCO;
class TKOVEditSession;
class TKontoKoblingController;
class TKOVObjectController;
class TOpfriskParamCO;
class TPosteringError;
class TQ27Grid;
class TQ27NumEdit;
class TQ27RadioButton;
class TfmErrorPanel;

class TfrmControlFaktura : public TfrmControlLinieDialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmControlFaktura(QWidget *Owner = nullptr);
    ~TfrmControlFaktura() override;

    static constexpr int HelpContext = 7200060;

    // The step's window for the run's parameters (not owned), shown modally; true when it was shown.
    static bool Vis(QWidget *Owner, TOpfriskParamCO *Parametre);
    void SetParametre(TOpfriskParamCO *Parametre) { FParametre = Parametre; }

    // The invoices of the display mode (0 not posted alike, 3 all) with the e-invoice date.
    void ListFakturaer();
    // Saves the line as the cash book does; a question the user declines undoes the edit. False when the
    // line was not stored.
    bool GemLinie(TControlFakturaDetailStateCO *Linie);
    // The questions of a save in order, each asked unless an earlier answer already accepted it; true
    // when all were answered Yes (the line then carries their sum).
    bool BekraeftSpoergsmaal(TControlFakturaDetailStateCO *Linie, TPosteringError *Spoergsmaal);
    // The saved line split by the account link of its account and date: the coupled lines are stored
    // first and the line deleted after them; when one cannot be stored, those stored are deleted again
    // and the line stays.
    void UdvidKobling(TControlFakturaDetailStateCO *Linie);
    // Deletes a stored line on the server (then on the client); a repeat after a lost connection finds
    // it gone and counts as deleted. False with the refusal shown.
    bool SletPaaServer(TControlFakturaDetailStateCO *Linie);
    // Stores a typed line first; false when it cannot be stored (the window then stays).
    bool GemTastetLinie();
    // The current line's account to the invoice's other lines, each saved: not from or to the VAT accounts
    // 8401 00 and 8402 00, and not to a line a national goods-text rule places (but for account 7999 67).
    void KopierKontonummer();
    void btnNaesteClick();
    // "N&æste" only while no line holds an unsaved change.
    void UpdateControlStates() override;
    void btnParkerClick();

    TControlFakturaStateCO *AktuelFaktura() const;
    TControlFakturaDetailStateCO *AktuelLinie() const;
    double Sum() const;

    QLabel *lblTitel = nullptr;
    TQ27RadioButton *rbIkkeEnsKonteret = nullptr;
    TQ27RadioButton *rbVisAlle = nullptr;
    TQ27Grid *grMaster = nullptr;
    TQ27NumEdit *edSumBelob = nullptr;
    TQ27Grid *grDetail = nullptr;
    QPushButton *btnNaeste = nullptr;
    QPushButton *btnParker = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocMaster = nullptr;
    TKOVObjectController *pocDetail = nullptr;
    TKOVEditSession *esDetail = nullptr;
    QAction *mniKopierKontonummer = nullptr;

private:
    void OpretMenuer();
    void VisLinier();
    void OpdaterSum();
    int Visning() const;

    TOpfriskParamCO *FParametre = nullptr;
};
