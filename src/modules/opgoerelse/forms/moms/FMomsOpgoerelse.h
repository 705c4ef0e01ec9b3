#pragma once

// The dialog "Moms opgørelse": the VAT returns of the current property in the VAT statement grid, to
// create, correct, delete, lock, lock and transfer to the tax authority (SKAT), lock for its
// self-service, and to see the transfer receipt of. A changed return is saved when its row or column
// is left (a new one when its column is left, once it is filled in), with the server's warnings
// confirmed one by one.

#include <memory>

#include "controls/Q27Dialog.h"
#include "controls/Q27ModulDialoger.h"

class QAction;
class QMenuBar;
class QPushButton;
class QRadioButton;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVObjectList;
class TMomsOpgoerelseController;
class TMomsTilsvarStateCO;
class TMultiError;
class TQ27ControlBar;
class TQ27SpeedButton;
class TfmErrorPanel;
class TfmMomsOpgoerelse;

class TfrmMomsOpgoerelse : public TfrmQ27Dialog, public IMomsOpgoerelseDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51134000;
    static constexpr int LaeseAdgang = 98;
    static constexpr int SkriveAdgang = 80;
    // A save whose warnings were not all confirmed: nothing to show.
    static constexpr int AdvarselAfvist = 2990;

    Q_INVOKABLE explicit TfrmMomsOpgoerelse(QWidget *Owner = nullptr);
    ~TfrmMomsOpgoerelse() override;

    // Creates the dialog (refused for a user without access), loads it, shows it modally and frees it.
    static void VisMomsOpgoerelse(QWidget *Owner);

    void Initialiser() override;
    void Indlaes(bool FraServer);
    bool HentAngivelser(TKOVObjectList *&Angivelser, TKOVObjectList *&Tekster);
    // Saves the return, its warnings confirmed; a refusal raises EKOVSaveException.
    bool GemAngivelse(TMomsTilsvarStateCO *Angivelse);
    bool GemAendret();
    // Each warning, its text filled in, as an OK/Cancel question; false at the first Cancel.
    static bool BekraeftAdvarsler(const TMultiError &Fejl);
    bool SletAngivelse();
    void NulstilEfterGem();

    void UpdateControlStates() override;
    bool NyVenter() const { return FNyVenter; }

    QMenuBar *mmMain = nullptr;
    QAction *mniVisUdskrift = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniViskontokort = nullptr;
    QAction *mniSted = nullptr;
    QAction *mniVisKvittering = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniLaasOverfoerSkat = nullptr;
    QAction *mniLaasTastSelv = nullptr;
    QAction *mniLaas = nullptr;
    QAction *mniTestSeparator = nullptr;
    QAction *mniTestOverfoer = nullptr;

    TQ27ControlBar *cbarMain;
    TQ27SpeedButton *sbNy;
    TQ27SpeedButton *sbSlet;
    TQ27SpeedButton *sbFortryd;
    TQ27SpeedButton *sbLaasOverfoer;
    TQ27SpeedButton *sbLaasTastSelv;
    TQ27SpeedButton *sbLaas;
    TQ27SpeedButton *sbVisUdskrift;
    TQ27SpeedButton *sbVisKvittering;
    QRadioButton *rbVisUdfyldte;
    QRadioButton *rbVisAlle;
    QRadioButton *rbVisSumSe;
    QRadioButton *rbVisAllKolunner;
    TfmMomsOpgoerelse *fmMomsOpgoerelse1;
    TfmErrorPanel *fmErrorPanel1;
    QPushButton *btnLuk;

private:
    void OpretMenu();
    TMomsOpgoerelseController &Controller();
    TMomsTilsvarStateCO *AktuelAngivelse();
    // The id of the current return's printout and receipt: its orgId in the sums per SE number.
    QString AktueltId();
    bool SumPrSe() const;
    // How a refused command's error is shown: the panel cleared, then the grid gets the focus back.
    TFejlVisning FejlMedGridFokus();
    void PostCommit();
    void KanBlivePlaceret(int Kolonne, bool &Tilladt);
    void Ny();
    void Slet();
    void Fortryd();
    void SkiftLinier();
    void Laas(bool TastSelv);
    void LaasOverfoer();
    void TestOverfoer();
    void Sted();
    void VisKvittering();
    // The VAT printout of the current return, shown as a PDF; a failed run's code goes to the panel.
    void VisUdskrift();
    void Ok();

    std::unique_ptr<TMomsOpgoerelseController> FController;
    bool FNyVenter = false;
};
