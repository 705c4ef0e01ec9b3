#pragma once

// Declares TfrmLandskoersel, "Landskørsel": one national run definition, its head in fields and its if-
// and then-lines in a grid, which a national administrator creates, changes, copies and deletes. The
// server runs the definitions; the screen only keeps them.

#include "controls/Q27Form.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class TKOVEditSession;
class TKOVObjectController;
class TKOVObjectList;
class TKOVRequestHandler;
class TLandslogStateCO;
class TLandsloglinieStateCO;
class TQ27ControlBar;
class TQ27Grid;
class TQ27ObjectCheckBox;
class TQ27ObjectComboBox;
class TQ27ObjectDateEdit;
class TQ27ObjectNumEdit;
class TQ27SpeedButton;
class TfmErrorPanel;

class TfrmLandskoersel : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 1020000;
    static constexpr int GridHelpContext = 1020120;
    // Confirms the deletion of a run; the reference number is its parameter.
    static constexpr int SpoergSlet = 1211072;
    // Changes that are not saved keep the window open.
    static constexpr int FejlIkkeGemt = 1501050;

    Q_INVOKABLE explicit TfrmLandskoersel(QWidget *Owner = nullptr);
    ~TfrmLandskoersel() override;

    TLandslogStateCO *AktuelKoersel() const;
    TLandsloglinieStateCO *AktuelLinie() const;
    // A national administrator may change a current run that is not used and read without errors.
    bool MaaRedigere() const;
    bool HarAendringer() const;

    void Aabn();
    void NyKoersel();
    void KopierKoersel();
    void GemKoersel();
    void SletKoersel();
    void SletLinie();
    void Fortryd();
    // The close check: refuses with 1501050 in the panel while the run holds changes.
    bool FormCloseQuery();

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmMain = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniSletLinie = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniAabn = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniGem = nullptr;
    QAction *mniKopi = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniProdgren = nullptr;
    QAction *mniSted = nullptr;
    QAction *mniLommeregner = nullptr;
    QMenu *pmGrid = nullptr;
    TQ27ControlBar *cbarLandskoersel = nullptr;
    TQ27SpeedButton *tbSletLinie = nullptr;
    TQ27SpeedButton *tbFortryd = nullptr;
    TQ27SpeedButton *tbSlet = nullptr;
    TQ27SpeedButton *tbNy = nullptr;
    TQ27SpeedButton *tbGem = nullptr;
    TQ27SpeedButton *tbKopi = nullptr;
    TQ27SpeedButton *tbAabn = nullptr;
    TQ27SpeedButton *tbKontoplan = nullptr;
    TQ27SpeedButton *tbProdgren = nullptr;
    TQ27SpeedButton *tbSted = nullptr;
    TQ27ObjectNumEdit *oedRefNr = nullptr;
    TQ27ObjectDateEdit *odeKoerselsdato = nullptr;
    TQ27ObjectNumEdit *oedAarFra = nullptr;
    TQ27ObjectNumEdit *oedAarTil = nullptr;
    TQ27ObjectComboBox *ocbSkatDrift = nullptr;
    TQ27ObjectComboBox *ocbHvisProcedure = nullptr;
    TQ27ObjectCheckBox *ochSumPrSted = nullptr;
    TQ27ObjectCheckBox *ochSumPrProdgren = nullptr;
    TQ27ObjectCheckBox *ochAnvendt = nullptr;
    QLabel *lbRefTekst = nullptr;
    TQ27Grid *grIndhold = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocKoersel = nullptr;
    TKOVObjectController *pocLinier = nullptr;
    TKOVEditSession *esKoersel = nullptr;
    TKOVEditSession *esLinier = nullptr;
    TKOVRequestHandler *reqAabn = nullptr;

protected:
    void closeEvent(QCloseEvent *Event) override;
    void showEvent(QShowEvent *Event) override;

private:
    void OpretMenuer();
    QWidget *OpretToolbar();
    void OpretGrid();
    // Makes Koersel the current run (null: none) with Linier (null: none) in the grid.
    void SaetKoersel(TLandslogStateCO *Koersel, const TKOVObjectList *Linier);
    // Reads the run again by its date and reference number.
    void LaesKoersel(TLandslogStateCO *Koersel);
    void KasserAendringer();
    // The run shown read again as the server holds it, what was typed undone.
    void LaesIgen();
    void Pickere(int Hvilken);

    bool FLaesefejl = false;
    bool FLinierAendret = false;
    bool FVist = false;
};
