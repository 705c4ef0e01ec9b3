#pragma once

// The dialog "Vælg opsætning bankdata": the bank-data links of the chosen property, each tying an import
// filter of bank files to a payment type and, for the payment types "I", "O" and "R", an intermediate
// account. A committed row is saved at once; "Overfør" hands the current link to the bank-data posting,
// which opens the dialog through Vaelg.

#include "controls/Q27Dialog.h"

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;
class TBankdataSammenhaengStateCO;
class TImportFilterStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TQ27Grid;
class TfmErrorPanel;

class TfrmVaelgOpsaetningBankdata : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 70112200;

    // The server's texts of the checks.
    static constexpr int IngenSammenhaenge = 1613028;
    static constexpr int IngenSammenhaeng = 1612001;
    static constexpr int BetalingsartRForBrugertype = 1612002;
    static constexpr int IngenMellemregning = 1612003;
    static constexpr int BetalingsartI = 1612004;
    static constexpr int IngenFilternavn = 1612006;
    static constexpr int IngenAktiv = 1612008;
    static constexpr int ValgtInaktiv = 1613029;

    Q_INVOKABLE explicit TfrmVaelgOpsaetningBankdata(QWidget *Owner = nullptr);
    ~TfrmVaelgOpsaetningBankdata() override;

    // Shows the links of the chosen property. Answers the link chosen with "Overfør", with one reference
    // for the caller to release; null when the dialog was left otherwise.
    static TBankdataSammenhaengStateCO *Vaelg(QWidget *Owner);

    // Lists the links again, with the cursor on the first; an empty list is said in the panel.
    void LaesSammenhaenge();
    TBankdataSammenhaengStateCO *AktuelSammenhaeng() const;
    // The link Overfør chose, not counted; null before.
    TBankdataSammenhaengStateCO *Resultat() const { return FResultat; }

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    // "Ann&uller", the Cancel key and the window's close: the checks of Annuller.
    void reject() override;
    // The Cancel key closes as "Ann&uller" does, also while a cell is being typed in.
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QMenuBar *mmOpsaetBankdata = nullptr;
    QToolBar *cbOpsaetBankdata = nullptr;
    TQ27Grid *grSammenhaeng = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnAnnuller = nullptr;

    TKOVObjectController *pocTilknytSammenhaeng = nullptr;
    TKOVEditSession *esTilknytSammenhaeng = nullptr;

    QAction *mniNy = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVisKontokort = nullptr;
    QAction *mniImportfiltre = nullptr;
    QAction *mniBetalingsart = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniTekstTilKonto = nullptr;
    QMenu *pmSammenhaeng = nullptr;
    QAction *pmNy = nullptr;
    QAction *pmSlet = nullptr;
    QAction *pmFortryd = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void OpretMenuer();
    void OpretKolonner();

    void mniNyClick();
    void mniSletClick();
    void mniFortrydClick();
    void mniVisKontokortClick();
    void mniImportfiltreClick();
    void mniBetalingsartClick();
    void mniKontoplanClick();
    void mniTekstTilKontoClick();
    void btnOverfoerClick();
    void btnAnnullerClick();

    void GemSammenhaeng(TBankdataSammenhaengStateCO *Sammenhaeng);
    // The checks of Overfør, the first failing one shown in the panel.
    bool KontrollerValgt(TBankdataSammenhaengStateCO *Sammenhaeng);
    // The link's filter by its name and owner level, with one reference for the caller; null when the server
    // has none or refused (its error shown).
    TImportFilterStateCO *HentFilter(TBankdataSammenhaengStateCO *Sammenhaeng);
    bool HarAktivSammenhaeng() const;
    void AdvarInaktiv();
    void SaetResultat(TBankdataSammenhaengStateCO *Sammenhaeng);

    // Counted.
    TBankdataSammenhaengStateCO *FResultat = nullptr;
    bool FVist = false;
};
