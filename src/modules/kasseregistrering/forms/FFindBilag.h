#pragma once

// The dialog "Find bilag i arkiv": the archived voucher of a cash-book posting. It shows the cash-book
// screen's current posting, proposes a search from it (a date range and the posting's amount), lists
// what the archive finds and links the chosen voucher to the posting. "F&orrige" and "N&æste" move the
// cash-book screen's grid on to the previous or next posting that still lacks a voucher, so that one
// voucher after the other can be linked without leaving the dialog.

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSplitter;
class QTimer;
class QToolBar;
class TArkivBilagSoegeParamStateCO;
class TArkivBilagSoegeStateCO;
class TEksternposteringStateCO;
class TKOVObjectController;
class TKOVEditSession;
class TQ27BudgetGrid;
class TQ27GroupBox;
class TQ27ObjectDateEdit;
class TQ27ObjectEdit;
class TQ27ObjectNumEdit;
class TQ27Panel;
class TQ27RadioButton;
class TfmErrorPanel;
class TfrmKasseregistrering;

class TfrmFindBilag : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51129000;
    // No further posting without a voucher in the direction walked.
    static constexpr int IngenFlerePosteringer = 1610900;

    Q_INVOKABLE explicit TfrmFindBilag(QWidget *Owner = nullptr);
    ~TfrmFindBilag() override;

    // Opens the dialog for Skaerm's current posting (Postering only starts it) and shows it modally;
    // true when it was closed with "L&uk".
    static bool VisFindBilag(TfrmKasseregistrering *Skaerm, TEksternposteringStateCO *Postering);
    // "Find bilag i arki&v..." of the cash-book screen Skaerm: for its current posting, once every posting
    // is saved and for a user who may update the property.
    static void VisFraKasseregistrering(TfrmKasseregistrering &Skaerm);

    // Takes Skaerm's current posting and proposes the first search, which runs 500 ms later.
    void Initialiser(TfrmKasseregistrering *Skaerm);

    // The posting shown (null when none), the criteria and the voucher of the result's current row.
    TEksternposteringStateCO *Postering() const { return FPostering; }
    TArkivBilagSoegeParamStateCO *Kriterier() const;
    TArkivBilagSoegeStateCO *AktueltBilag() const;

    void mniFindClick();
    void mniRydSoegeFelterClick();
    void btnOverfoerClick();
    void btnForrigeClick();
    void btnNaesteClick();

    void UpdateControlStates() override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmFindBilag = nullptr;
    QAction *mniMenu = nullptr;
    QAction *mniRediger = nullptr;
    QAction *mniVis = nullptr;
    QAction *mniFunktioner = nullptr;
    QAction *mniFind = nullptr;
    QAction *mniRydSoegeFelter = nullptr;
    QAction *mniHjaelp = nullptr;
    QAction *mniContextHelp = nullptr;
    QAction *mniFormHjaelp = nullptr;
    QAction *mniOm = nullptr;
    QToolBar *tbFindBilag = nullptr;
    QPushButton *btnFind = nullptr;
    QPushButton *btnRydSoegeFelter = nullptr;

    TQ27Panel *panRegnskabsbilag = nullptr;
    TQ27RadioButton *rbVisAlle = nullptr;
    TQ27RadioButton *rbVisIkkeLinkede = nullptr;
    TQ27GroupBox *gbPostering = nullptr;
    TQ27BudgetGrid *grPostering = nullptr;
    TQ27GroupBox *gbFind = nullptr;
    TQ27ObjectDateEdit *edFraDato = nullptr;
    TQ27ObjectDateEdit *edTilDato = nullptr;
    TQ27ObjectNumEdit *edFraBeloeb = nullptr;
    TQ27ObjectNumEdit *edTilBeloeb = nullptr;
    TQ27ObjectNumEdit *edNegativFraBeloeb = nullptr;
    TQ27ObjectNumEdit *edNegativTilBeloeb = nullptr;
    TQ27ObjectEdit *edFriTekst = nullptr;
    TQ27ObjectEdit *edTags = nullptr;
    TQ27GroupBox *gbSoegeresultater = nullptr;
    TQ27BudgetGrid *grSoegresultat = nullptr;
    QSplitter *splFejlpanel = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TQ27Panel *panBund = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnForrige = nullptr;
    QPushButton *btnNaeste = nullptr;
    QTimer *timerFindBilag = nullptr;

    TKOVObjectController *ocPostering = nullptr;
    TKOVEditSession *esPostering = nullptr;
    TKOVObjectController *pocFindBilagSoegeParam = nullptr;
    TKOVEditSession *esFindBilagSoegeParam = nullptr;
    TKOVObjectController *pocSoegresultat = nullptr;
    TKOVEditSession *esSoegResultat = nullptr;

private:
    void OpretMenu();
    void OpretSoegeresultat();
    void OpretKolonner();
    // Shows Postering (null for none), taking a reference, and builds new criteria for it.
    void VisPostering(TEksternposteringStateCO *Postering);
    void NyeKriterier();
    void HoldNegativeSlukket();
    void Soeg();
    // Moves the cash-book screen's grid by Key until a posting without a voucher; Op walks upwards.
    void Gaa(bool Op);
    void grSoegresultatMouseUp(int X, int Y);
    void SlaaTimerTil();

    TfrmKasseregistrering *FSkaerm = nullptr;
    TEksternposteringStateCO *FPostering = nullptr;
    // yyyymmdd: the start of the operations year, and the search dates carried from posting to posting.
    int FPrimoDrift = 0;
    int FHuskFraDato = 0;
    int FHuskTilDato = 0;
    bool FInitialiserer = false;
};
