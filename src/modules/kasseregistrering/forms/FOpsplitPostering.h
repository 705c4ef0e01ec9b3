#pragma once

// The screen "Opsplit postering": one stored cash-book posting, shown read-only as the first row of a
// grid, divided into parts typed below it while the screen shows what is left to divide. "Ov&erfør"
// sends the posting and all its parts in one call, which stores the split or refuses it as a whole;
// nothing is stored before that. Opened modally from the cash book for its current posting.

#include <functional>
#include <memory>

#include <QString>

#include "controls/Q27Form.h"
#include "controls/Q27ModulDialoger.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;
class TEksternposteringStateCO;
class TKOVEditSession;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVObjectList;
class TKOVPersistentObjectController;
class TKontoKoblingController;
class TQ27Grid;
class TQ27NumEdit;
class TQ27Panel;
class TfmErrorPanel;
class TfmPosteringsGrid;
class TfrmKasseregistrering;

class TfrmOpsplitPostering : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 70125000;
    static constexpr int GridHelpContext = 70125100;
    static constexpr int SummerHelpContext = 70125200;

    // The grid's columns by design index; Tekst and the two amounts have no property of their own.
    enum TKolonne {
        kolDato,
        kolTekst,
        kolIdfelt1,
        kolIdfelt2,
        kolBilag,
        kolKvantum2,
        kolKvantum1,
        kolMedMoms,
        kolUdenMoms,
        kolKontonr,
        kolMoms,
        kolSted,
        kolProd,
        kolV,
        kolP
    };

    Q_INVOKABLE explicit TfrmOpsplitPostering(QWidget *Ejer = nullptr);
    // Ejer is the cash-book screen, PosteringsGrid its posting grid (null when there is none).
    TfrmOpsplitPostering(QWidget *Ejer, TfmPosteringsGrid *PosteringsGrid, TEksternposteringStateCO *Hovedpostering);
    ~TfrmOpsplitPostering() override;

    // Shows the screen modally for the posting; true when the split was stored. A user whose type the
    // access levels do not admit gets EIngenAdgang.
    static bool Vis(QWidget *Ejer, TfmPosteringsGrid *PosteringsGrid, TEksternposteringStateCO *Hovedpostering);
    // The split of the current posting of the cash-book screen Skaerm. A checked or reconciled posting is
    // split only once the user confirms it; the posting's own change is saved first, so the split works
    // on the posting as stored, and the postings are read again after a stored split.
    static void VisFraKasseregistrering(TfrmKasseregistrering &Skaerm);

    TEksternposteringStateCO *Hovedpostering() const { return FHovedpostering; }
    double BeloebAtOpsplitte() const { return FBeloebAtOpsplitte; }
    // The amount left to divide, rounded to øre.
    double Rest() const;
    // The part rows, the main posting first.
    QList<TEksternposteringStateCO *> Raekker() const;
    TEksternposteringStateCO *AktuelPostering() const;
    // A part row without anything typed into it.
    static bool ErTom(const TEksternposteringStateCO *Postering);

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    void btnOverfoerClick();
    void mniNyposteringClick();
    void mniSletposteringClick();
    void mniFortrydClick();

    TQ27Grid *grPosteringer = nullptr;
    TKOVEditSession *esMain = nullptr;
    TKOVPersistentObjectController *pocMain = nullptr;
    QToolBar *tbOpsplit = nullptr;
    TQ27Panel *panSummer = nullptr;
    QLabel *lbBilagSum = nullptr;
    TQ27NumEdit *neBilagSum = nullptr;
    QLabel *lbRestTilOpsplit = nullptr;
    TQ27NumEdit *neRestTilOpsplit = nullptr;
    QLabel *lbPostering = nullptr;
    TQ27NumEdit *nePostering = nullptr;
    QLabel *lbHerafMoms = nullptr;
    TQ27NumEdit *neHerafMoms = nullptr;
    QLabel *lbBelobMedMoms = nullptr;
    TQ27NumEdit *neBelobMedMoms = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnLuk = nullptr;
    TfmErrorPanel *frameErrorPanel = nullptr;

    QMenuBar *mmOpsplit = nullptr;
    QMenu *mniRediger = nullptr;
    QMenu *mniVis = nullptr;
    QMenu *mniFunktioner = nullptr;
    QMenu *mniOpsaetning = nullptr;
    QMenu *mniHjaelp = nullptr;
    QAction *mniMenu = nullptr;
    QAction *mniNypostering = nullptr;
    QAction *mniSletpostering = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniViskontokort = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniMoms = nullptr;
    QAction *mniSteder = nullptr;
    QAction *mniProduktionsgrene = nullptr;
    QAction *mniDataoverforselIndividuel = nullptr;
    QAction *mniDataoverforselSogKontering = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniTestHjaelp = nullptr;

protected:
    bool event(QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    void done(int Result) override;

private:
    void OpretMenu();
    void OpretKolonner();
    void ForbindGrid();
    void Aabn();
    // The skip settings of the cash book on the grid's columns.
    void AnvendOverspring();
    // The posting defaults of the row's account.
    void HentForvalg(TEksternposteringStateCO *Postering);
    void esMainKOVHandleError(TKOVForretningsKlasse *ObjectInError, TKOVError *Error, bool &Handled);
    // The account links of the committed part: its coupled postings, as the user accepts them, take its
    // place.
    void esMainKOVPostCommit();
    void IndsaetKoblede(TEksternposteringStateCO *Raekke, TKOVObjectList *Koblede);
    // An error of the save or of the account defaults: a new error of its code, with its first
    // additional text as parameter, as a warning and then as the current row's error.
    void VisKaldFejl(const TKOVError *Fejl, const QString &Parameter);
    void mniViskontokortClick();
    void mniRegnemaskineClick();
    // The pickers; a choice goes into the current row inside the edit session, the cursor to its
    // column, and the row is marked modified.
    void mniKontoplanClick();
    void mniMomsClick();
    void mniStederClick();
    void mniProduktionsgreneClick();
    void SaetIRaekke(const QString &Kolonne, const std::function<void(TEksternposteringStateCO *)> &Saet);

    TEksternposteringStateCO *FHovedpostering = nullptr;
    TfmPosteringsGrid *FPosteringsGrid = nullptr;
    std::unique_ptr<TKontoKoblingController> FKoblingKontroller;
    // An account-link expansion is running.
    bool FOptaget = false;
    double FBeloebAtOpsplitte = 0;
    bool FReferenceTaget = false;
    bool FGemt = false;
    bool FVist = false;
};

// The split screen's data-transfer items, carried out by the data-transfer module's dialogs: registered at
// start-up (RegistrerTjeneste), the items disabled until then.
using TOpsplitKommando = TModulTjeneste<void(TfrmOpsplitPostering &Skaerm)>;
struct TOpsplitDataoverforselIndividuel : TOpsplitKommando
{ }; // "Dataoverførsel individuel (&Y)"
struct TOpsplitDataoverforselSogKontering : TOpsplitKommando
{ }; // "Dataoverførsel s&øg kontering"
