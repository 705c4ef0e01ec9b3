#pragma once

// The cash-book entry screen: the module window in which the postings of the current property are
// typed. It hosts the defaults, posting-grid and sums frames and wires them together, merges its menu
// into the main window's, keeps every command's enabled state current and routes errors to its error
// panel. Commands carried out by screens of their own are registered by those screens' modules
// (the services at the end); until then their items stay disabled.

#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "controls/Q27Form.h"
#include "controls/Q27ModulDialoger.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class TEksternposteringStateCO;
class TKOVForretningsKlasse;
class TKOVDate;
class TKOVError;
class TKOVRequestHandler;
class TQ27ControlBar;
class TQ27Panel;
class TQ27SpeedButton;
class TfmErrorPanel;
class TfmForvalg;
class TfmPosteringsGrid;
class TfmSummer;
class TfrmMainForm;

class TfrmKasseregistrering : public TfrmQ27
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmKasseregistrering(QWidget *Owner = nullptr);
    ~TfrmKasseregistrering() override;

    // The handler of a menu item that another screen carries out (the services below).
    using TKommando = std::function<void(TfrmKasseregistrering &Form)>;

    // The voucher of a posting at the outside source, found by the posting's reference (Idfelt1,
    // Idfelt2), voucher number and date: its address is opened in the external browser. A refusal, or
    // a text that is no web address, is shown in Panel as a warning.
    static void FindBilagEksternt(
        const QString &Idfelt1, int Idfelt2, TfmErrorPanel *Panel, int Bilag, const TKOVDate *Dato);
    // "Vis f&aktura...": the transferred invoice of the current posting.
    void VisDataoverforselFaktura();

    // The posting of the grid's current row; null when none.
    TEksternposteringStateCO *AktuelPostering() const;
    // Moves the grid's current row to the row that shows Postering.
    void GaaTilPostering(TEksternposteringStateCO *Postering);
    // One key-down of Key to the posting grid, once the grid takes keys (at most 10 s after a fetch began).
    void SendTastTilGrid(int Key);
    // Reads the postings from the server again.
    virtual void Opfrisk();
    // Commits the grid's edit and reads the posting again from the server.
    void GenlaesPostering(TEksternposteringStateCO *Postering);

    // Clears the shown errors, shows Error as an error, shows the kept errors again and, unless it is
    // 1610127, selects the first line of the panel afterwards.
    void VisPosteringsFejl(const TKOVError *Error);

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    // What the enabling rules of the items look at.
    struct TKommandoTilstand
    {
        const TEksternposteringStateCO *Postering = nullptr;
        bool Opdateringsret = false;
        bool NormalVisning = true;
        bool Skrivebeskyttet = false;
        bool Redigerbar = false;
        bool Samtykke = false;
        bool ErIS = false;
        int Brugertype = 0;
        int IDag = 0; // yyyymmdd
    };
    // The enabling rule of an item; true for the items without one.
    static bool Regel(const QString &Punkt, const TKommandoTilstand &T);
    TKommandoTilstand Tilstand() const;

    TfmErrorPanel *ErrorPanel() const { return frameErrorPanel; }
    // Whether the property holds the archive consent; read once when the screen opens.
    bool HarSamtykke() const { return FSamtykke; }
    const TKOVDate *IDag() const { return FIDag.get(); }

    TQ27Panel *panMain;
    TQ27ControlBar *contolbarMain;
    TQ27Panel *panToolbar1;
    TQ27Panel *panToolbar2;
    TQ27Panel *panToolbar3;
    TQ27Panel *panToolbar4;
    TQ27Panel *panToolbar5;
    TQ27SpeedButton *tbNyPostering;
    TQ27SpeedButton *tbSletPostering;
    TQ27SpeedButton *tbFortryd;
    TQ27SpeedButton *tbKontoplan;
    TQ27SpeedButton *tbProduktionsgren;
    TQ27SpeedButton *tbType;
    TQ27SpeedButton *tbFind;
    TQ27SpeedButton *tbFindAdvarsler;
    TQ27SpeedButton *Q27SpeedButton1;
    TQ27SpeedButton *tbAfslutSoegning;
    TQ27SpeedButton *tbKontokoblinger;
    TQ27SpeedButton *tbOpsplitpostering;
    TQ27SpeedButton *tbNotater;
    TQ27SpeedButton *tbVisSum;
    TQ27SpeedButton *tbAccepterAdvarsler;
    TQ27SpeedButton *tbAfstem;
    TQ27SpeedButton *tbTjek;
    TQ27SpeedButton *tbLaas;
    TfmForvalg *frameForvalg;
    TfmPosteringsGrid *framePosteringsGrid;
    TfmSummer *frameSummer;
    TfmErrorPanel *frameErrorPanel;

    QMenuBar *mmKasseregistrering;
    QMenu *mniRediger;
    QMenu *mniVis;
    QMenu *mniFunktioner;
    QMenu *mniGrundlag;
    QAction *mniNyPostering;
    QAction *mniSletPostering;
    QAction *mniFortryd;
    QAction *mniIndsaetLinkTilBilag;
    QAction *mniKopierLinkFraOvenstaaendeLinie;
    QAction *mniLinktilarkivdokument;
    QAction *mniFjernLinkTilBilag;
    QAction *mniVisKontokort;
    QAction *mniVisToolbar;
    QAction *mniVisKontotekst;
    QAction *mniDataoverforselVisFaktura;
    QAction *mniVisBilag;
    QAction *mniViskommentar;
    QAction *mniFindbilageksternt;
    QAction *mniFind;
    QAction *mniFindAdvarsler;
    QAction *mniFindFejl;
    QAction *mniFindFejlIS;
    QAction *mniFindfaktura;
    QAction *mniFindBilagIArkiv;
    QAction *mniAfslutSoegning;
    QAction *mniPrimosaldi;
    QAction *mniFakturaliste;
    QAction *mniSumSalgFakturaliste;
    QAction *mniKontokoblinger;
    QAction *mniKonterBankdata;
    QAction *mniOpsplitpostering;
    QAction *mniBeregnIS;
    QAction *mniVisSum;
    QAction *mniAccepterAflusningsfejl;
    QAction *BestillingLanmand1;
    QAction *mniMoms;
    QAction *mniEnergiafgifter;
    QAction *mniKonteringsdetaljer;
    QAction *pmKonteringsdetaljer = nullptr;
    QAction *mniRegnemaskine;
    QAction *mniAfstem;
    QAction *mniTjekAfstemningsPerioder;
    QAction *mniLaasAfstemningsPerioder;
    QAction *mniOphvafstemning;
    QAction *mniNotater;
    QAction *mniKontoplan;
    QAction *mniProduktionsgrene;
    QAction *mniSteder;
    QAction *mniType;
    QAction *mniMomssatser;
    QAction *mniKursoversigt;
    QAction *mniDataoverforselIndividuel;
    QAction *mniDataoverforselSogKontering;
    QAction *mniDataoverforselGruppeTilKonto;
    QAction *mniMatch;
    QAction *mniPelvar;

    TKOVRequestHandler *reqFokusFejl;
    TKOVRequestHandler *reqListSummer;
    TKOVRequestHandler *reqFokuserPosteringsdato;

protected:
    bool event(QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;

private:
    struct TPunkt;
    static const std::vector<TPunkt> &Punkter();

    void OpretMenu();
    QWidget *OpretToolbar();
    void FormCreate();
    void OpsaetMenuer();
    void OpsaetFrames();
    // The grid frame's events that the screen adds to, and its items that run the screen's handlers.
    void ForbindGrid();
    void FjernGridGenveje();
    // The grid item that carries out a screen item of the grid's; null when the grid has none.
    QAction *GridPunkt(const QString &Punkt) const;
    // The balances are loaded again; the defaults frame completes its payment types from them.
    void SummerIndlaest();
    TfrmMainForm *Hovedvindue() const;
    // Whether the item can run at all: a handler of the screen's own, or one registered for it.
    bool Klar(const TPunkt &Punkt) const;
    void Udfoer(const TPunkt &Punkt);
    bool FormCloseQuery();

    // Runs a server call, once more when it raised EReconnected.
    static void EnGangTil(const std::function<void()> &Kald);
    // The posting on the row above Postering; null on the first row.
    TEksternposteringStateCO *PosteringOver(const TEksternposteringStateCO *Postering) const;
    // Waits until the save queue is empty; false when it cannot.
    bool VentPaaGemning();
    // "&Vis sum": the sums of the current posting and its notes count.
    void VisSum();
    // "Vis &kontokort": the account card of the current posting's account, for the task period that
    // holds its date.
    void VisKontokort();
    // Stores the posting defaults unless the program is ending.
    void GemForvalg();

    // The grid's events as the screen handles them.
    void grPosteringerKOVNewObjectCreated(TKOVForretningsKlasse *Obj);
    void framePosteringsGridpocMainKOVChange();
    void framePosteringsGridesMainKOVPostCommit();
    void framePosteringsGridesMainKOVHandleError(TKOVForretningsKlasse *ObjectInError, TKOVError *Error, bool &Handled);
    void framePosteringsGridreqOphaevDialogKOVExecute();
    // The editing commands.
    void NyPostering();
    void SletPostering();
    void Fortryd();
    void Betalingsarter();

    // Voucher links
    void IndsaetLinkTilBilag();
    void KopierLinkFraOvenstaaende();
    void LinkTilArkivdokument();
    void FjernLinkTilArkivdokument();
    // Without the archive consent shows 1610210 and answers false.
    bool TjekSamtykke();
    // Stores the posting's link (a refusal shown as a warning) and reads the posting again.
    void GemLinkOgGenlaes(TEksternposteringStateCO *Postering);
    void VisBilag();
    void FindAktueltBilagEksternt();
    void MatchMedArkiv();
    // The calculator of the grid's current cell when that cell has one and the grid the focus; else
    // the free-standing one.
    void Regnemaskine();

    void reqFokusFejlKOVExecute();
    void reqListSummerKOVExecute();
    void reqFokuserPosteringsdatoKOVExecute();

    bool FSamtykke = false;
    bool FVist = false;
    int FSummerHoejde = 106;
    int FSpoergsmaalDybde = 0;
    bool FOpfrisketISpoergsmaal = false;
    std::unique_ptr<TKOVDate> FIDag;
    // False once the screen is being destroyed.
    std::shared_ptr<bool> FAktiv = std::make_shared<bool>(true);
};

// The cash book's commands that screens of their own carry out, one service per menu item: its screen's
// module registers it at start-up (RegistrerTjeneste), and the item stays disabled whatever its enabling rule
// says until then.
using TKasseKommando = TModulTjeneste<void(TfrmKasseregistrering &Form)>;
struct TKasseFindAdvarsler : TKasseKommando
{ }; // "&Find advarsler..."
struct TKasseFindFejlIS : TKasseKommando
{ }; // "Find f&ejl I/S-posteringer..."
struct TKasseFindFaktura : TKasseKommando
{ }; // "Find faktura..."
struct TKasseFindBilagIArkiv : TKasseKommando
{ }; // "Find bilag i arki&v..."
struct TKassePrimosaldi : TKasseKommando
{ }; // "Opret primosaldo..."
struct TKasseKontokoblinger : TKasseKommando
{ }; // "K&ontokoblinger oversigt..."
struct TKasseOpsplitPostering : TKasseKommando
{ }; // "Opsplit postering"
struct TKasseBeregnIS : TKasseKommando
{ }; // "Be&regn I/S-mellemregning"
struct TKasseBestillingOnline : TKasseKommando
{ }; // "Bestilling Online..."
struct TKasseMoms : TKasseKommando
{ }; // "Moms (&Z)"
struct TKasseEnergiafgifter : TKasseKommando
{ }; // "Energiafgifter (&Å)"
struct TKasseAfstem : TKasseKommando
{ }; // "&Afstem..."
struct TKasseTjek : TKasseKommando
{ }; // "&Tjek..."
struct TKasseLaas : TKasseKommando
{ }; // "&Lås..."
struct TKasseOphaevAfstemning : TKasseKommando
{ }; // "Oph&æv afstemning..."
struct TKasseKursoversigt : TKasseKommando
{ }; // "K&ursoversigt"
struct TKassePelvar : TKasseKommando
{ }; // "P&elvar..."
struct TKasseDataoverforselIndividuel : TKasseKommando
{ }; // "Dataoverførsel individuel (&Y)"
struct TKasseDataoverforselSogKontering : TKasseKommando
{ }; // "Dataoverførsel s&øg kontering"
struct TKasseDataoverforselGruppeTilKonto : TKasseKommando
{ }; // "Ret Dataoverførsel (&X)"
struct TKasseKonteringsdetaljer : TKasseKommando
{ }; // "Konterings&detaljer..."

// The invoice that data transfer delivered for a posting, found by the posting's reference (Idfelt1, Idfelt2),
// voucher number and date (yyyymmdd), shown for Ejer with a refusal in Panel: a service of the data-transfer
// screens, for the cash book's and the account card's "Vis f&aktura...".
struct TVisDataoverforselFaktura : TModulTjeneste<void(QWidget *Ejer, TfmErrorPanel *Panel, const QString &Idfelt1,
                                       int Idfelt2, int Dato, int Bilag)>
{ };
