#pragma once

// Declares TfrmOpgorelseBillede, the base of every account-based statement picture: the statement lines of
// its picture code in the primary grid and, below a splitter, one of five tabs chosen by radio buttons
// (supplementary information, notes, control outcomes, linked accounts, linked supplementary information).
// A template form fills in the grid's columns, the parts mask and the amount fields whose change makes a
// posting; the base loads the picture through its load controller, decides which cells may be edited,
// colours them and commits a changed line through the line functions. The loads run deferred, after the
// event that asked for them. GUI thread only.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QPointer>
#include <QString>
#include <QStringList>

#include "modules/opgoerelse/controlclasses/AbstraktOpgoerelsesBilledeFunktioner.h"
#include "modules/opgoerelse/forms/OpgoerelseBeregnController.h"
#include "modules/opgoerelse/forms/billeder/BilledFaellesKommandoer.h"
#include "modules/opgoerelse/forms/billeder/BilledMenupunkter.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBilledeSuper.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QSplitter;
class QStackedLayout;
class QToolBar;
class TBilledStatusPanel;
class TGridSortCollection;
class TQ27ObjectEdit;
class TKOVEditSession;
class TKOVError;
class TKOVObjectController;
class TKOVRequestHandler;
class TKontoNummer14CifretStateCO;
class TOpgoerelseStateCO;
class TQ27Grid;
class TQ27Panel;
class TStatusoplysningerStateCO;
class TSupplOplArbejdsblok;
class TfmErrorPanel;
class TfmTilknyttedeKonti;

class TfrmOpgorelseBillede : public TfrmOpgorelseBilledeSuper,
                             public IOpgoerelseBeregnBillede,
                             public TBilledMenupunkter
{
    Q_OBJECT

public:
    // The parts mask: a sum of these bits.
    static constexpr int BILLEDDEL_PRIMAERE_KONTI = 1;
    static constexpr int BILLEDDEL_TILKNYTTEDE_KONTI = 2;
    static constexpr int BILLEDDEL_SUPPLERENDE = 4;
    static constexpr int BILLEDDEL_TILKNYTTEDE_SUPPLERENDE = 8;
    static constexpr int BILLEDDEL_NOTATER = 16;
    // The grids that may be sorted: primary, supplementary, control outcomes, linked accounts, linked
    // supplementary.
    enum TSorterbarGrid {
        GridPrimaer = 0,
        GridSupplerende = 1,
        GridKontroller = 2,
        GridTilknyttede = 3,
        GridTilknyttedeSupplerende = 4
    };

    // Error codes of the picture.
    static constexpr int FejlRegnskabstype = 1703002;
    static constexpr int FejlKontoUkendt = 1100081;
    static constexpr int SpoergKontoUdenforBillede = 1702010;
    static constexpr int FejlJaNejKode = 1125008;
    static constexpr int FejlIkkeGemt = 1702011;
    // The server's refusal of any change while another session has the statement open.
    static constexpr int FejlAabenAndetSted = 1702104;
    // The framework's "Ugyldig værdi i feltet [...]".
    static constexpr int FejlUgyldigVaerdi = 53;
    // Error codes of the commands.
    static constexpr int FejlOpgaveLaast = 1702106;
    static constexpr int SpoergSletAlt = 1705005;
    static constexpr int SpoergAabneNotater = 1501223;
    static constexpr int FejlBrugertype = 1001011;
    static constexpr int SpoergOphaevMedBemaerkning = 1121110;

    explicit TfrmOpgorelseBillede(QWidget *Owner = nullptr);
    ~TfrmOpgorelseBillede() override;

    // What a template form fills in.
    // The line functions' class; the general line functions by default. A picture given none commits a
    // line without a posting.
    virtual TOpgoerelsesBilledeFunktionerKlasse FunktionerKlasse() const;
    // The help title, the caption of the main window's help item for this picture.
    virtual QString HjaelpTitel() const = 0;
    // The parts mask of the picture.
    virtual int BilledDele() const = 0;
    // Before the user changes a line, the recalculation must be confirmed.
    virtual bool BekraeftBeregningFoerRet() const { return false; }
    // The column each tab's grid moves to when the tab is chosen.
    virtual int KontrolKolonne() const { return 0; }
    virtual int NotatKolonne() const { return 0; }
    virtual int SupplerendeKolonne() const { return 1; }
    virtual int TilknyttedeKontiKolonne() const { return 4; }
    virtual int TilknyttedeSupplerendeKolonne() const { return 1; }
    // Fills a new line before it is inserted; nothing by default.
    virtual void InitierNyLinie(TOpgoerelseStateCO *Linie) { (void)Linie; }
    // The last step of the set-up; nothing by default.
    virtual void EfterOpret() { }
    // A template's own rule on whether a cell of a primary line may be edited, after the base rule has set
    // Tilladt; nothing by default.
    virtual void PrimaerFeltRedigerbar(TOpgoerelseStateCO *Linie, const QString &Egenskab, bool &Tilladt)
    {
        (void)Linie;
        (void)Egenskab;
        (void)Tilladt;
    }

    // The frames of the tabs that other parts of the statement provide: each returns its new frame (owned
    // by the picture from then on), null until that frame exists; the tab then shows an empty page.
    virtual QWidget *OpretSupplerendeFrame(bool Tilknyttet);
    // The work block of the supplementary tab (Tilknyttet: the linked one): which columns it shows and how
    // items make a line. The statement pictures' own block unless a picture says otherwise.
    virtual std::unique_ptr<TSupplOplArbejdsblok> SupplerendeArbejdsblok(bool Tilknyttet) const;
    virtual QWidget *OpretNotatFrame();
    virtual QWidget *OpretKontrolFrame();
    // Hands the loaded items to those frames; nothing by default. The list stays the picture's.
    virtual void VisSupplerende(QWidget *Frame, const TKOVObjectList *Oplysninger, bool Tilknyttet);
    virtual void VisNotater(QWidget *Frame, const TKOVObjectList *Notater);
    virtual void GenindlaesKontroller(QWidget *Frame);

    // The load and its parts.
    // The first enabled tab button; null when none.
    virtual QRadioButton *FoersteAktiveFane();
    // Enables the tab buttons from the parts mask.
    virtual void OpdaterFaner();
    // Loads the parts of the mask (0: the picture's own parts) at once; a second load while one runs is
    // dropped.
    virtual void IndlaesData(int Maske);
    // The same, after the current event.
    virtual void IndlaesDataSenere(int Maske);
    virtual void RegistrerSorteringer();
    // Every column up to and including the one bound to "kontotekst" stays in place when the grid scrolls.
    virtual void SaetFasteKolonner();
    // Stores a changed check mark of the current line.
    virtual void TjekLinie();
    // Undoes the current line's edits, or those of the focused supplementary grid.
    virtual void Fortryd();
    // A new line after the current one, or a new supplementary item in the focused supplementary grid.
    virtual void NyLinie();
    // Checks the picture's accounts and moves on to the next picture.
    virtual void TjekBillede();

    // Empties the grids and loads the whole picture again, after the current event.
    void GenindlaesData();
    // Recalculates the picture (2), updates it after a change (1: recalculated only when an earlier
    // calculation affected it) or reloads it (0); a recalculation that names an account in error goes to
    // that line and keeps the line's changed state.
    void Genberegn(int Art);
    // Whether the user may leave the picture: not with edits that are not committed (error 1702011).
    bool KanForlade();
    // The status information shows "Låst" for a part of the statement (tax, operations) the task has chosen.
    bool ErOpgaveLaast() const;
    // The editing right of one line.
    bool LinieMaaRettes(TOpgoerelseStateCO *Linie) const;
    // Reads the status information again and shows it.
    void OpdaterStatus();

    // The commands of the menus, toolbar and popups (FOpgorelseBilledeKommandoer.cpp).
    // "&Beregn": posted, so that the grid's commit has finished first.
    void Beregn();
    // "Fortr&yd beregning" and "Sl&et alt": the server's questions, then an update.
    void FortrydBeregning();
    void SletAlt();
    // Flips the current line's check mark and commits the line; a refused commit flips it back.
    void SkiftTjekLinie();
    // The caption and enabling of "T&jek Linie" for the current line.
    void OpdaterTjekLinieTilstand();
    void Naeste();
    void RetPrimo();
    void VisKontokort();
    // The value choosers of the focused grid's current object: the chart of accounts, the production
    // branches and the locations.
    void VaelgKonto();
    void VaelgProduktionsgren();
    void VaelgSted();
    bool Beregner() const { return FBeregner; }
    // The sorting set and the sort orders registered for it; null while the set is empty.
    unsigned SorterbareGrids() const { return FSorterbare; }
    TGridSortCollection *Sortering() const { return FSortering.get(); }
    // The accounting-type and account checks of a new line's key, as a typed value gets them; a refusal
    // raises EKOVSaveException with the line's error.
    void KontrollerNyLinie(TOpgoerelseStateCO *Linie);
    // A line is being committed (its amount fields' callers run).
    bool GemmerLinie() const { return FGemmerLinie; }
    // A recalculation named an account in error that the next load goes to.
    bool HarFoersteFejlKonto() const { return FFoersteFejlKonto != nullptr; }

    bool LinieAendret() const { return FLinieAendret; }
    void SetLinieAendret(bool Value) { FLinieAendret = Value; }
    // The sortable grids (TSorterbarGrid bits); only before the set-up has finished.
    void setAnvendSortering(unsigned Grids);
    // One caller object per field, made by Kalder with the field's name; the picture owns them and calls the
    // one of the first changed field when a line is committed.
    void RegistrerPosteringsfelter(
        const QStringList &Felter, const std::function<std::unique_ptr<TAbstraktLinievisFunktionskalder>()> &Kalder);
    template<class TKalder>
    void RegistrerPosteringsfelter(const QStringList &Felter)
    {
        RegistrerPosteringsfelter(Felter, [] { return std::make_unique<TKalder>(); });
    }

    // The registered amount fields with their callers, in registration order.
    const std::vector<std::pair<QString, std::unique_ptr<TAbstraktLinievisFunktionskalder>>> &Posteringsfelter() const
    {
        return FPosteringsfelter;
    }

    TAbstraktOpgoerelsesBilledeFunktioner *Funktioner() const { return FFunktioner.get(); }
    TOpgoerelseBeregnController *BeregnController() const { return FBeregn.get(); }
    TStatusoplysningerStateCO *Statusoplysninger() const;
    TBilledStatusPanel *StatusPanel() const { return FStatusPanel.get(); }

    // IOpgoerelseBeregnBillede and the base.
    QString BilledKode() const override { return TfrmOpgorelseBilledeSuper::BilledKode(); }
    TfmErrorPanel *FejlPanel() override { return frameErrorPanel; }
    bool VisAlle() const override;
    bool PrimaerKunNul() const override { return FPrimaerKunNul; }
    bool TilknyttetKunNul() const override { return FTilknyttetKunNul; }
    TOpgoerelseBilledIndhold &Indhold() override { return FIndhold; }

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    // "Fortryd" and "Ny" follow the line's state, which the keys typed in one go change.
    void OpdaterGenveje() override { OpdaterKommandoer(); }

    QToolBar *controlbarMain = nullptr;
    QSplitter *splitter = nullptr;
    TQ27Panel *panPrimaer = nullptr;
    TQ27Grid *grPrimaerKonti = nullptr;
    TKOVObjectController *pocPrimaerKonto = nullptr;
    TKOVEditSession *esPrimaerkonti = nullptr;
    TQ27Panel *panlSekundaer = nullptr;
    QRadioButton *rbSupplerendeOplysninger = nullptr;
    QRadioButton *rbNotater = nullptr;
    QRadioButton *rbKontroller = nullptr;
    QRadioButton *rbTilknyttedeKonti = nullptr;
    QRadioButton *rbTilknyttedeSupplerende = nullptr;
    QRadioButton *rbVisAlle = nullptr;
    QRadioButton *rbVisUdfyldte = nullptr;
    TQ27Panel *panRadioblad = nullptr;
    QWidget *frameSupplerendeOplysninger = nullptr;
    QWidget *frameNotater = nullptr;
    QWidget *frameKontrolUdfald = nullptr;
    TfmTilknyttedeKonti *frameTilknyttedeKonti = nullptr;
    QWidget *frameTilknyttedeSupplerendeOplysninger = nullptr;
    TfmErrorPanel *frameErrorPanel = nullptr;
    QPushButton *pbNaeste = nullptr;
    TKOVRequestHandler *reqIndlaesData = nullptr;
    TKOVRequestHandler *reqGenindlaesData = nullptr;
    TKOVRequestHandler *reqBeregn = nullptr;
    TKOVRequestHandler *reqOpdaterBillede = nullptr;
    TKOVRequestHandler *reqRefreshRow = nullptr;

    QMenu *mniGrundlag = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniVisResultatProdgrene = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniSorterPaaSted = nullptr;
    QAction *mniPosteringsforslag = nullptr;
    QAction *mniInternOmsaetning = nullptr;
    QAction *mniFortrydBeregning = nullptr;
    QAction *mniTjekLinie = nullptr;
    QAction *mniPrisgrupper = nullptr;
    QAction *mniKonteringAfPrisgrupper = nullptr;
    QAction *mniFormler = nullptr;
    QAction *mniKursoversigt = nullptr;
    QAction *mniTestSkatteberegning = nullptr;
    QAction *mniPelvar = nullptr;
    QMenu *pmPrimaerGrid = nullptr;
    QAction *pmiNy = nullptr;
    QAction *pmiFortryd = nullptr;
    QAction *pmiTjekLinie = nullptr;
    QMenu *pmBem = nullptr;
    QAction *pmiSletBem = nullptr;
    QAction *pmiFortrydBem = nullptr;

protected:
    void Loaded() override;
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    // A command of one kind of picture at the end of Menu (mniVis or mniFunktioner); its shortcut works while
    // the picture is active and is taken from any common item of the picture that had it.
    QAction *TilfoejBilledkommando(QMenu *Menu, const char *Navn, const QString &Tekst, const QKeySequence &Genvej);

private:
    void OpretKontroller();
    // The menus, popups and toolbar buttons and what they run (FOpgorelseBilledeKommandoer.cpp).
    void OpretKommandoer();
    void FletKommandoer();
    void OpdaterKommandoer();
    void KoerFortrydEllerSlet(bool Slet);
    void VisKontrollerOversigt();
    void Regnemaskine();
    TQ27Grid *FokuseretGrid() const;
    // The focused grid's current object as the target of a chooser: Egenskab on the lines, SupplerendeEgenskab
    // in the supplementary information.
    TBilledFaellesKommandoer::TVaerdiMaal VaerdiMaal(const QString &Egenskab, const QString &SupplerendeEgenskab);
    // Whether the line's check mark may change: an editable stored line of loaded status whose chosen
    // specifications are not affected by an earlier change.
    bool TjekLinieTilladt(TOpgoerelseStateCO *Linie) const;
    QWidget *SupplerendeFrameMedFokus() const;
    void OpsaetPrimaerGrid();
    void VaelgFane(QRadioButton *Knap);
    void VisAlleKlik();
    void FeltRedigerbar(TOpgoerelseStateCO *Linie, const QString &Egenskab, bool &Tilladt);
    void NyVaerdi(TOpgoerelseStateCO *Linie, const QString &Egenskab, TKOVError *&Fejl);
    void TjekNyVaerdi(TOpgoerelseStateCO *Linie, const QString &Egenskab, TKOVError *&Fejl);
    void CelleFarver(TOpgoerelseStateCO *Linie, const QString &Egenskab, QColor &Baggrund, QColor &Forgrund) const;
    void GemLinie();
    // A stored line without an error whose check mark and registered figures equal what the server last gave it
    // holds no change, whatever was typed into it.
    bool LinieUaendret(TOpgoerelseStateCO *Linie) const;
    // Clears LinieAendret when the line holds no change, as its commit would.
    void SlipUaendretLinie(TOpgoerelseStateCO *Linie);
    bool ToemPrimaerGrid();
    void GaaTilFoersteFejlKonto();
    void AnvendSortering();
    void FrigivFoersteFejlKonto();

    std::unique_ptr<TAbstraktOpgoerelsesBilledeFunktioner> FFunktioner;
    std::unique_ptr<TOpgoerelseBeregnController> FBeregn;
    TOpgoerelseBilledIndhold FIndhold;
    TKontoNummer14CifretStateCO *FFoersteFejlKonto = nullptr;
    std::vector<std::pair<QString, std::unique_ptr<TAbstraktLinievisFunktionskalder>>> FPosteringsfelter;
    std::unique_ptr<TGridSortCollection> FSortering;
    // The work blocks of the two supplementary tabs, kept as long as their frames show them.
    std::unique_ptr<TSupplOplArbejdsblok> FSupplerendeArbejdsblok;
    std::unique_ptr<TSupplOplArbejdsblok> FTilknyttetArbejdsblok;
    std::unique_ptr<TBilledStatusPanel> FStatusPanel;
    QStackedLayout *FFaneblade = nullptr;
    QWidget *FTomFane = nullptr;
    unsigned FSorterbare = 0;
    bool FSorteringTilladt = true;
    bool FLinieAendret = false;
    bool FIndlaeser = false;
    bool FBeregner = false;
    bool FFortryder = false;
    bool FGemmerLinie = false;
    bool FFokusEfterIndlaes = true;
    bool FVisAlleSupplerende = false;
    bool FVisAlleTilknyttede = false;
    bool FVisAlleTvunget = false;
    bool FPrimaerKunNul = false;
    bool FTilknyttetKunNul = false;
    bool FVist = false;
    bool FLukker = false;
    // The focus change to "N&æste" was refused: its next click is ignored.
    bool FNaesteAfvist = false;
    // "N&y" stored the changed line first: the new line comes once the picture is back on that line.
    bool FNyLinieVenter = false;
    QPointer<QWidget> FForrigeFokus;
    QMetaObject::Connection FFokusForbindelse;
};
