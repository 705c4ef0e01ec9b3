#pragma once

// Declares TfrmBudget, the budget entry screen "Budget": the budget tasks of the chosen property side by
// side in up to five screen columns, on five upper tabs of tree grids (Produktion, Resultat, Inv. Finansiering,
// Balance, Egenkapital), with the error panel and four lower tabs below.
//
// The screen keeps no figures of its own: every tab is listed through the budget facade, which also answers
// the screen columns (kolonner) that the grids build their columns from. The units of the screen:
// FBudget.cpp (components, opening, owner operations), FBudgetIndlaes.cpp (listing a tab),
// FBudgetKolonner.cpp (grid columns, headings and the mapping from grid column to screen column),
// FBudgetCeller.cpp (what a cell shows: value, decimals, colours, font), FBudgetRedigering.cpp (editing and
// saving a cell), FBudgetKopi.cpp (copy and paste), FBudgetRammer.cpp (the embedded frames, their owner
// operations and the closing), FBudgetNavigation.cpp (detail levels, side panels, stepping through columns
// and accounts), FBudgetMenuer.cpp (the menus and their enabling rules), FBudgetKommandoer.cpp (the commands),
// FBudgetSletning.cpp (deleting corrections) and FBudgetVisning.cpp (the views).

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include "modules/budget/forms/FBudgetSuper.h"
#include "modules/main/EjetObjektListe.h"

class QAbstractButton;
class QAction;
class QMenu;
class QMenuBar;
class QScrollBar;
class QWidget;
class TKOVEditSession;
class TKOVImageList;
class TKOVObjectController;
class TKOVObjectList;
class TKOVForretningsKlasse;
class TKOVHintWindow;
class TKolonneOpstillingStateCO;
class TMultiError;
class TObjectColumn;
class TQ27Button;
class TQ27ComboBox;
class TQ27KontoNr;
class TQ27Label;
class TQ27PageControl;
class TQ27Panel;
class TQ27RadioButton;
class TQ27TreeGrid;
class TfmBudgetKassekreditGraf;
class TfmBudget5SupLinier;
class TfmBudgetKtoKoblDetail;
class TframeMaanedsfordeling;

class TfrmBudget : public TfrmBudgetSuper
{
    Q_OBJECT

public:
    // The upper tabs, in their order on the page control.
    enum TFane { fProduktion = 0, fResultat, fFinansiering, fBalance, fEgenkapital };
    // Lock states of a screen column's headings (kolonneLaasetilstand).
    enum { LaasIngen = 0, LaasGroen = 1, LaasRoed = 2 };
    // Nothing copied (kopiKolonne).
    static constexpr int IngenKopi = -32768;
    // The background of cells marked for a later paste.
    static inline const QColor kKopiFarve{0xC0, 0xDC, 0xC0};

    Q_INVOKABLE explicit TfrmBudget(QWidget *Owner = nullptr);
    ~TfrmBudget() override;

    // The owner operations of the budget screens (slot order of TfrmBudgetSuper).
    TKolonneOpstillingStateCO *GetAktuelKolonne() const override;
    bool IsKolonneLaast(int KolonneNr) const override;
    bool IsBalanceKolonneRedigerbar() const override;
    TKolonneOpstillingStateCO *GetValgtKolonne() const override;
    void maanedsfordelingSavedEvent(int KontoGrund, int KontoSpec) override;
    bool IsOpstillingIntern() const override;
    void OpdaterAktivSide(QObject *Sender) override;
    int GetKontoKilde(TQ27TreeGrid *Grid) const override;
    void anlaegskartotekSavedEvent() override;
    TQ27TreeGrid *GetBalanceGrid() const override;
    int aktueltModul() const override;

    // Headings of a screen column. KolonneOverskrift: the five heading lines ("dataTypeTekst", text,
    // alternative, site, period); StatusTekst replaces the column's own text when not empty.
    static QString kolonneOverskrift(const TKolonneOpstillingStateCO *Kolonne, const QString &StatusTekst = {});
    static QString kolonneUndertekst(const TKolonneOpstillingStateCO *Kolonne);
    static int kolonneLaasetilstand(const TKolonneOpstillingStateCO *Kolonne);
    // The period text of a heading: "jan 27-dec 27", the start year alone without a start month, else empty.
    static QString PeriodeTekst(const TKolonneOpstillingStateCO *Kolonne);

    // From grid column to screen column (1-5; 0 none), as the layouts of the builders place them. Niveau is
    // the detail level (1-3), Detalje the tab's detail column (Balance: the chosen value 1-10).
    static int produktionKolonneNr(int GridKolonne);
    static int resultatKolonneNr(int GridKolonne, int Niveau, int Detalje);
    static int egenkapitalKolonneNr(int GridKolonne, int Niveau, int Detalje);
    static int balanceKolonneNr(int GridKolonne, int Niveau, int Detalje);
    static bool erPrimoKolonne(int GridKolonne, int Niveau, int Detalje);

    // Adds one grid column as the builders do (tilfoejKolonne): heading, sub-heading, sub-heading text,
    // watermark, width and lock state; the number format follows the sub-heading.
    static TObjectColumn *tilfoejKolonne(TQ27TreeGrid *Grid, const QString &Overskrift, const QString &Underoverskrift,
        const QString &UnderoverskriftTekst, const QString &Vandmaerke, const QColor &VandmaerkeFarve, int Bredde,
        int Laasetilstand, const TKOVImageList *Haengelaase);

    // The screen's state as the other parts read it.
    TFane aktivFane() const;
    QWidget *faneSide(TFane Fane) const;
    TQ27TreeGrid *faneGrid(TFane Fane) const;
    TQ27TreeGrid *aktivGrid() const;
    int aktuelKolonneNr() const;
    int AntalKolonner() const;
    TKOVObjectList *kolonnerListe() const { return FKolonner.get(); }
    // All five tabs stale, so each is listed again when next shown.
    void markerAlleForaeldede(bool Foraeldet);
    bool erForaeldet(TFane Fane) const;
    // True exactly when the view is not only changing and all four account tabs are stale; clears kunVisning.
    bool skalBeregneFuldt();

    // Shows the tab's data: lists it when its grid is empty, reloads it when stale (expanded lines and the
    // current line survive), then clears its stale mark.
    void opdaterSide(TFane Fane, bool FuldBeregning, bool VisFordeling);

    // The five listings and the five column builders.
    void indlaesProduktion();
    void indlaesResultat();
    void indlaesFinansiering();
    void indlaesBalance();
    void indlaesEgenkapital();
    void opbygKolonnerProduktion();
    void opbygKolonnerResultat();
    void opbygKolonnerFinansiering();
    void opbygKolonnerBalance();
    void opbygKolonnerEgenkapital();

    // Editing (the grids' may-edit, store and new-value events): whether the cell may be edited, the typed
    // value into the line's property with its typed flag, and the save that follows.
    bool FeltRedigerbar(TFane Fane, TKOVForretningsKlasse *Obj, int Kol);
    void GemVaerdi(TFane Fane, TKOVForretningsKlasse *Obj, int Kol, const QVariant &Vaerdi);
    void NyVaerdi(TFane Fane, TKOVForretningsKlasse *Obj, int Kol);
    void gemOmfang();
    void gemDBKorrektion();
    void gemResultatLinie();
    void gemFinansieringLinie();
    void gemBalanceLinie();
    // Refreshes the active tab without marking the tabs stale again.
    void opdaterVisningUdenFuldBeregn();
    void esProdbudgetKOVHandleError(TKOVForretningsKlasse *ObjectInError, TKOVError *Error, bool &Handled);

    // Copy and paste of postings between screen columns (Ctrl+Alt+C, Ctrl+Alt+V).
    void gridKopiFra();
    void gridKopiTil();
    // Copy and paste of an account coupling (a main coupling line with its lines) onto another account.
    void pmiKopierudvalgtekontokoblingerClick();
    void pmiIndstudvalgtekontokoblingerClick();
    // Last year's budgeted closing values as opening values of the current Balance line's block.
    void KopierultimotiludvalgteprimoClick();

    // The configuration key that the list and save calls send ("BRUG_CONFIG").
    static const QString &BrugConfig();

    // Places a frame that another unit builds into its panel or lower tab (the panels below), filling it.
    static void PlacerRamme(QWidget *Plads, QWidget *Ramme);

    // The lower tabs' frames, refreshed when their tab is the active one.
    void opdaterProduktionsforhold(bool BeholdNoder);
    void opdaterBudgetoplysninger(bool BeholdNoder);
    void opdaterKassekredit();
    // Deleting corrections: of the current line's block or of the whole current column, after the warning of
    // the tab (with the accounts of the block that also stand on other lines); a refused line's error is
    // shown and the other lines are still deleted.
    void mniSletUdvalgteKorrektionerClick();
    void mniSletKolonneKorrektionerClick();
    // The accounts of the shown rows FoersteRaekke..SidsteRaekke that other lines of the tab also hold; the
    // caller owns the list.
    TKOVObjectList *dubletKonti(int FoersteRaekke, int SidsteRaekke) const;

    // The couplings of the line's account under screen column KolonneNr in the coupling frame; an empty,
    // locked frame for a line or column that has none.
    void visKontokoblingDetalje(TKOVForretningsKlasse *Linie, int KolonneNr);
    void fmErrorPanellistFejlClick();
    // The side frames in view save their pending edits; False when one refused, and the screen then stays.
    bool GemRammernesAendringer();

    // Detail levels and side panels (the three "Detalje niveau:" buttons share rbDetaljeNiveau1Click).
    void rbDetaljeNiveau1Click();
    void visSkjulFordeling();
    // Stepping through the screen columns in detail.
    void btnNavForrigeClick();
    void btnNavNaesteClick();
    void btnNavForrigeFinansieringClick();
    void btnNavNaesteFinansieringClick();
    void btnNavForrigeBalanceClick();
    void btnNavNaesteBalanceClick();
    void btnNavForrigeEgenkapitalClick();
    void btnNavNaesteEgenkapitalClick();
    // Stepping through the account lines of Balance for its side frame (Retning -1, 0 or 1).
    void flytKontoBalance(int Retning);
    void frmAKBalancebtnForrigeKontoClick();
    void frmAKBalancebtnNaesteKontoClick();
    void visLinieIAnlaegskartotek();
    void indlaesAnlaegskartotekForAktuelLinie();
    // GetBalanceKontoType of the current Balance line's account; 0 without a line.
    int aktuelBalanceKontoType() const;
    // The account as the register's six-digit account field takes it: "123405", "123412"; empty for 0 0.
    static QString KontoFeltTekst(int KontoGrund, int KontoSpec);
    // A double click on a tab's grid at the current cell (Raekke the clicked grid row).
    void gridDblClick(TFane Fane, int Raekke);
    // The Balance controller's new current line: the side frame follows it.
    void pocBalanceChange();

    // Menus and commands (FBudgetMenuer.cpp: the items and their enabling rules; FBudgetKommandoer.cpp: the
    // commands). The enabling rules by upper tab, on opening "&Rediger", "Kopier" and "&Funktioner", and on
    // opening the popup; the three account-source rules of an Inv. Finansiering line.
    void menuEnablinger(TFane Fane);
    void mniRedigerClick();
    void mniKopierClick();
    void mniFunktionerClick();
    void pmBudgetPopup();
    void opdaterVaelgAnlaegsaktivKontoMenu(int N, TKOVForretningsKlasse *Linie, TKolonneOpstillingStateCO *Kolonne);
    void opdaterVisAnlaegsaktivKontoMenu(int N, TKOVForretningsKlasse *Linie, TKolonneOpstillingStateCO *Kolonne);
    void opdaterGaaTilBalanceMenu(int N, TKOVForretningsKlasse *Linie, TKolonneOpstillingStateCO *Kolonne);
    // The deletes of property calculations; the Produktion delete of corrections.
    void mniSletUdvalgtKalkuleClick();
    void mniSletKolonnensKalkulerClick();
    void sletKorrektionerProduktion(bool Alle, TKOVForretningsKlasse *Linie);
    // Recalculation (Fuld: the full one) and the switch of automatic calculation.
    void beregn(bool Fuld);
    void mniBeregnAutomatiskClick();
    // The two switches answer whether the server took them.
    bool aktiverAutomatiskBeregning();
    bool inaktiverAutomatiskBeregning();
    bool automatiskBeregningAktiv();
    // The copies of "Kopier" and the dialogs of "&Funktioner".
    void mniKopierBudgetopgaveClick();
    void mniKopierBudgetopgavetilandenejendomClick();
    void mniHentUltimoTilPrimoClick();
    void mniKopikasseregistreringClick();
    void visKolonneopsaetning();
    void mniBudgetopgaverClick();
    void mniRegnskabsopgaverClick();
    void visProduktionsgrene();
    void Alternativer1Click();
    void Steder1Click();
    void mniKontoplanClick();
    void mniKontokoblingerClick();
    void mniEnhedskalkuleClick();
    void mniEjendomskalkuleClick();
    void pmiEnhedskalkuleLandClick();
    void pmiEnhedskalkuleEjendomClick();
    void indlaesEjendomskalkuler();
    void mnIndlsbudgetfraandenejdClick();
    void mniAfstemClick();
    // The account source of an investment line: choose it, show it, go to its Balance line.
    void mniVaelgNavnekontoClick();
    void mniGaaTilBalanceClick();
    void mniVisNavnekontoClick();
    void fjernAnlaegsaktivKontoVisning();
    // kontoKildeKol<N> of a result line; 0 for another line or N outside 1..5.
    static int kontoKildeForKolonne(int N, TKOVForretningsKlasse *Linie);
    // The side frame's previous and next account (F7, F8).
    void mniForrigeKontoClick();
    void mniNaesteKontoClick();
    // The main window's production printout while the screen is open: the visible monthly frame saves
    // first.
    bool gemFordelingFoerUdskrift();
    void mniVisUdskrift2Click();
    void visProduktionsUdskrift();
    // The main window's "&Udskriv...": the budget printout order (700) with the screen's layout and cash
    // turnover; an edited heading refreshes the tab.
    void bestilBudgetUdskrift();
    // A Yes/No question of the server's error text Kode titled "Advarsel"; True on Yes.
    static bool advarselJaNej(int Kode);

    // Views (FBudgetVisning.cpp): the "Vis linjer:" buttons, the layout and business-form items, branch or
    // account numbers, all accounts, the start message, the set-up combo, unfolding, F4 and the splitters.
    void rbVisAlleClick();
    void rbKasseOmsaetningClick();
    void mniVisallevisanvendteClick();
    void mniVisOpstillingAClick();
    void mniVisOpstillingBClick();
    void mniPersonligClick();
    void mniSelskabClick();
    void mniVisproduktionsgrennrClick();
    void mniVisalleKontiClick();
    void mniVisBeskedVedBudgetStartClick();
    void cmbKolonneopsaetningChange();
    void indlaesKolonneOpsaetninger();
    void udfoldSammenfoldLinie();
    void mniUdfoldSammenfoldallelinierClick();
    void f4Event();
    void f4EventKonto();

    // The cell display of the grids (what each grid's value, colour, font and number hooks answer).
    QVariant gridProduktionKOVGetValue(TKOVForretningsKlasse *Obj, int Kol);
    QVariant gridResultatKOVGetValue(TQ27TreeGrid *Grid, TKOVForretningsKlasse *Obj, int Kol);
    QVariant gridBalanceKOVGetValue(TKOVForretningsKlasse *Obj, int Kol);
    QVariant gridEgenkapitalKOVGetValue(TKOVForretningsKlasse *Obj, int Kol);
    void gridProduktionKOVCellColors(TKOVForretningsKlasse *Obj, int Kol, QColor &Baggrund, QColor &Forgrund);
    void gridResultatKOVCellColors(
        TQ27TreeGrid *Grid, TKOVForretningsKlasse *Obj, int Kol, QColor &Baggrund, QColor &Forgrund);
    void gridBalanceKOVCellColors(TKOVForretningsKlasse *Obj, int Kol, QColor &Baggrund, QColor &Forgrund);
    void gridEgenkapitalKOVCellColors(TKOVForretningsKlasse *Obj, int Kol, QColor &Baggrund, QColor &Forgrund);
    void gridProduktionKOVNumberPresentation(TKOVForretningsKlasse *Obj, int Kol, QString &Tekst);
    void gridResultatKOVNumberPresentation(TQ27TreeGrid *Grid, TKOVForretningsKlasse *Obj, int Kol, QString &Tekst);
    void gridBalanceKOVNumberPresentation(TKOVForretningsKlasse *Obj, int Kol, QString &Tekst);
    void gridProduktionKOVNumberDecimals(TKOVForretningsKlasse *Obj, int Kol, int &Decimaler, int &Afrunding);
    static void gridKOVCellFont(TKOVForretningsKlasse *Obj, QFont &Skrift);
    // The display colour of a server colour RRGGBB; of a production colour code.
    static QColor ServerFarve(int RGB);
    static QColor farveKodeTilFarve(int FarveKode);
    // The colour darkened by the toolkit's shadow function (Luminans on the 0-240 lightness scale).
    static QColor SkyggeFarve(const QColor &Farve, int Luminans);

    // Components (object names as the form holds them).
    QMenuBar *mnMain = nullptr;
    QMenu *mniRediger = nullptr;
    QMenu *mniVis = nullptr;
    QMenu *mniFunktioner = nullptr;
    QMenu *pmBudget = nullptr;
    QAction *mniVisproduktionsgrennr = nullptr;
    QAction *mniVisalleKonti = nullptr;
    QAction *mniVisOpstillingB = nullptr;
    QAction *mniVisOpstillingA = nullptr;
    QAction *mniPersonlig = nullptr;
    QAction *mniSelskab = nullptr;
    QAction *mniVisBeskedVedBudgetStart = nullptr;
    QAction *mniBeregnAutomatisk = nullptr;
    QAction *mniBeregn = nullptr;
    QAction *mniForrigeKonto = nullptr;
    QAction *mniNaesteKonto = nullptr;
    QAction *mniKontokoblinger = nullptr;
    QAction *mniIndlaesFagkalkule = nullptr;
    QAction *mnIndlsbudgetfraandenejd = nullptr;
    QMenu *mniKopier = nullptr;
    QAction *Udvalgteposteringer = nullptr;
    QAction *IndsaetUdvalgteposteringer = nullptr;
    QAction *pmiKopierudvalgteposteringer = nullptr;
    QAction *pmiIndsaetUdvalgteposteringer = nullptr;
    QAction *pmiKopierudvalgtekontokoblinger = nullptr;
    QAction *pmiIndstudvalgtekontokoblinger = nullptr;
    QAction *pmiKopierultimotiludvalgteprimo = nullptr;
    QAction *pmiVisnavnekonto = nullptr;
    QAction *pmiGaaTilBalance = nullptr;
    QMenu *mniSlet = nullptr;
    QAction *mniSletUdvalgteKorrektioner = nullptr;
    QAction *mniSletKolonneKorrektioner = nullptr;
    QMenu *pmiSlet = nullptr;
    QAction *pmiSletkorrektioner = nullptr;
    QAction *mniSletUdvalgtKalkule = nullptr;
    QAction *mniSletKolonnensKalkuler = nullptr;
    QAction *mniKopierBudgetopgave = nullptr;
    QAction *mniKopierBudgetopgavetilandenejendom = nullptr;
    QAction *mniHentUltimoTilPrimo = nullptr;
    QAction *mniKopikasseregistrering = nullptr;
    QAction *mniUdvalgtekontokoblinger = nullptr;
    QAction *mniOpfriskSammenhaeng = nullptr;
    QAction *mniIndstudvalgtekontokoblinger = nullptr;
    QAction *mniVisallevisanvendte = nullptr;
    QAction *mniUdfoldlinieSammenfoldlinie = nullptr;
    QAction *mniUdfoldSammenfoldallelinier = nullptr;
    QAction *mniVisNavnekonto = nullptr;
    QAction *mniOpsaetning = nullptr;
    QAction *mniBudgetopgaver = nullptr;
    QAction *mniRegnskabsopgaver = nullptr;
    QAction *Produktionsgrene1 = nullptr;
    QAction *Alternativer1 = nullptr;
    QAction *Steder1 = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniEnhedskalkule = nullptr;
    QAction *mniEjendomskalkule = nullptr;
    QAction *mniAfstem = nullptr;
    QAction *mniVaelgNavnekonto = nullptr;
    QAction *mniGaaTilBalance = nullptr;
    QAction *pmiProduktionsgren = nullptr;
    QAction *pmiEnhedskalkuleLand = nullptr;
    QAction *pmiEnhedskalkuleEjendom = nullptr;
    QAction *pmiSletUdvalgtejendomskalkule = nullptr;
    QAction *pmiVlgAnlgsaktivkonto1 = nullptr;
    // The name-account hint over gridFinansiering ("Vis &Anlægsaktiv konto"), made when first shown.
    std::unique_ptr<TQ27KontoNr> navnekontoNr;
    std::unique_ptr<TKOVHintWindow> navnekontoVindue;

    TQ27ComboBox *cmbKolonneopsaetning = nullptr;
    TQ27Label *labVis = nullptr;
    TQ27RadioButton *rbVisOversigt = nullptr;
    TQ27Label *lbDetaljeNiveau = nullptr;
    TQ27Panel *panLikviditet = nullptr;

    QWidget *tabProduktion = nullptr;
    QWidget *tabEgenkapital = nullptr;
    TQ27TreeGrid *gridProduktion = nullptr;
    TQ27TreeGrid *gridEgenkapital = nullptr;
    TKOVObjectController *pocProdbudget = nullptr;
    TKOVEditSession *esProdbudget = nullptr;
    TKOVObjectController *pocResultatbudget = nullptr;
    TKOVEditSession *esResultatbudget = nullptr;
    TKOVObjectController *pocFinansiering = nullptr;
    TKOVEditSession *esFinansiering = nullptr;
    TKOVObjectController *pocBalance = nullptr;
    TKOVEditSession *esBalance = nullptr;
    TKOVObjectController *pocEgenkapital = nullptr;
    // Egenkapital's side panel and column steps, beside those the budget screens share; hidden until a detail
    // level shows them.
    TQ27Panel *panFordelingEgenkapital = nullptr;
    TQ27Button *btnNavForrigeEgenkapital = nullptr;
    TQ27Button *btnNavNaesteEgenkapital = nullptr;
    // Lower tabs; their frames (fmUdvKrit "FA", fmDriftskredit "FB", fmBudgetKtoKoblDetail in
    // panKontoKoblinger, fmBudgetKassekreditGraf in panKassekredit) are placed by their own units.
    TQ27PageControl *pagecntrUdvkriterier = nullptr;
    QWidget *tabUdvkriterier = nullptr;
    QWidget *tabDriftskredit = nullptr;
    QWidget *tabKontoKoblinger = nullptr;
    QWidget *tabKassekredit = nullptr;
    TQ27Panel *panKontoKoblinger = nullptr;
    TQ27Panel *panKassekredit = nullptr;
    QScrollBar *sbKassekredit = nullptr;
    QScrollBar *sbKassekreditWidth = nullptr;
    // The frames: the supplementary lines "FA" and "FB" and the couplings on the lower tabs.
    TfmBudget5SupLinier *fmUdvKrit = nullptr;
    TfmBudget5SupLinier *fmDriftskredit = nullptr;
    TfmBudgetKtoKoblDetail *fmBudgetKtoKoblDetail = nullptr;
    // The monthly distribution beside Egenkapital, and the overdraft graph, which is larger than its tab and moved by
    // the two scroll bars.
    TframeMaanedsfordeling *frmMFEgenkapital = nullptr;
    TfmBudgetKassekreditGraf *fmBudgetKassekreditGraf = nullptr;
    // The tab's monthly-distribution frame; null on Produktion.
    TframeMaanedsfordeling *FordelingsRamme(TFane Fane) const;
    // Stepping through the account lines of Resultat or Inv. Finansiering (Grid, Ramme) and of Egenkapital
    // for the monthly frame (Retning -1, 0 or 1).
    void flytKonto(int Retning, TQ27TreeGrid *Grid, TframeMaanedsfordeling *Ramme);
    void flytKontoEgenkapital(int Retning);
    // The frame shows the line at the grid's current row (the account chosen again); after a listing it
    // keeps its counter account (indlaesFordelingForAktuelLinie).
    void visLinieIFordeling(TQ27TreeGrid *Grid, TframeMaanedsfordeling *Ramme);
    void indlaesFordelingForAktuelLinie(TQ27TreeGrid *Grid, TframeMaanedsfordeling *Ramme);
    void fokuserFordelingskode(TframeMaanedsfordeling *Ramme);
    void setFordelingsLinieIMaanedsFordelingVisible(bool Venstre, bool Hoejre);
    // The refresh of a tab shows its current line in its monthly frame when that is in view.
    void visFordelingEfterOpdatering(TFane Fane);
    // The lower tab "Ka&ssekredit" shown: the scroll ranges, then the graph drawn again.
    void tabKassekreditShow();
    void sbKassekreditChange();
    void sbKassekreditWidthChange();

    // Fields of the screen (names as the other parts use them).
    bool produktionForaeldet = true;
    bool resultatForaeldet = true;
    bool finansieringForaeldet = true;
    bool balanceForaeldet = true;
    bool egenkapitalForaeldet = true;
    bool produktionsforholdForaeldet = true;
    bool budgetoplysningerForaeldet = true;
    bool kolonneOpsaetningerSkalIndlaeses = true;
    bool kolonneOpsaetningAendret = true;
    bool kunVisning = false;
    int valgtKolonneEgenkapital = 0;
    int valgtKolonneEgenkapitalRedigering = 0;
    bool beskedVedStart = true;
    int kopiKolonne = IngenKopi;
    int kopiSidsteKolonne = IngenKopi;
    int kopiFraRaekke = -1;
    int kopiTilRaekke = -1;
    // The line and screen column copied, each held by one reference of the screen's.
    struct TFrigivObjekt
    {
        void operator()(TKOVForretningsKlasse *Obj) const;
    };
    std::unique_ptr<TKOVForretningsKlasse, TFrigivObjekt> kopiLinie;
    std::unique_ptr<TKolonneOpstillingStateCO, TFrigivObjekt> kopiKolonneOpstilling;
    bool kopiErKontokobling = false;
    QColor kopiFarve = kKopiFarve;

protected:
    void showEvent(QShowEvent *Event) override;
    void UpdateControlStates() override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpretKomponenter();
    void OpretMenuer();
    void OpretGrid(TQ27TreeGrid *Grid, TKOVObjectController *Controller, TFane Fane);
    void OpretRammer();
    int SletKode(TFane Fane, bool Alle) const;
    void SletKorrektioner(TFane Fane, bool Alle, TKOVForretningsKlasse *Linie);
    // Highlights the data rows Fra..Til over the current column's group.
    void MarkerKolonneGruppe(TQ27TreeGrid *Grid, int Fra, int Til);
    void pagecntrUdvkriterierChange();
    // The tab's detail field and side panel; the column builder's detail field of Resultat-like tabs.
    int &DetaljeFelt(TFane Fane);
    TQ27Panel *FordelingsPanel(TFane Fane) const;
    std::pair<TQ27Button *, TQ27Button *> NavKnapper(TFane Fane) const;
    // One step of the tab's detail column (Retning -1 or 1).
    void NavKolonne(TFane Fane, int Retning);
    // Shows or hides the side panel of that tab (the detail level acts on the tab it was set for).
    void VisSkjulFordeling(TFane Fane);
    void SaetBalancePanelBredde();
    void FormCreate();
    // In the main window: "&Udskriv..." enabled by the printout order's service, "Vis udskrift" always.
    void SaetUdskrifter();
    void FormDestroy();
    // The tab's list call, the lines into the grid with a new node container, the columns rebuilt and the
    // position put back (the listing of each tab).
    void IndlaesFane(TFane Fane);
    void ListFane(TFane Fane, TKOVObjectList *&Kolonner, TKOVObjectList *&Linier, TMultiError *&Fejl);
    void OpbygKolonner(TFane Fane);
    void OpbygResultatKolonner(TQ27TreeGrid *Grid, int Detalje, bool PanelVist);
    void SaetForaeldet(TFane Fane, bool Foraeldet);
    void GemProduktionsVaerdi(bool Omfang);
    // The screen column of the tab's current grid column (0 none).
    int KolonneNrPaaFane(TFane Fane) const;
    // The control-state update's part of the detail column: after a tab switch the remembered screen
    // column and detail level come back; on Resultat and Inv. Finansiering at detail level 2 or 3 the detail
    // column follows the current grid column.
    void FoelgDetaljeKolonne();
    // Egenkapital's chosen columns follow a tab switch too.
    void VaelgKolonneVedFaneskift(int K) override;
    // The line of the grid's current row, or the line that a generated total line totals.
    TKOVForretningsKlasse *KopiLinje(TQ27TreeGrid *Grid) const;
    // Unfolds the line (and, Gennemloeb times, the folded lines of its block) and answers its block's first
    // and last grid row.
    std::pair<int, int> MarkerBlok(TQ27TreeGrid *Grid, TKOVForretningsKlasse *Linie, int Gennemloeb);
    // Nothing copied any more; the paste items disabled.
    void GlemKopi();
    // Remembers the copy: the screen column Gruppe, rows Fra to Til, and the line and screen column copied, each
    // with a reference of the screen's.
    void HuskKopi(int Gruppe, int Fra, int Til, TKOVForretningsKlasse *Linie, TKolonneOpstillingStateCO *Kolonne);
    void GemLinie(TFane Fane);
    void tabShow(TFane Fane);
    // The value and lock properties of a value cell of the account grids: the sub-heading and screen column.
    struct TCelle
    {
        // The grid column's sub-heading ("Beløb", "Pris", ...) and heading, as the builders set them.
        QString Underoverskrift;
        QString Overskrift;
        // The screen column (1-5; 0 none) and, on Balance, whether the cell shows a primo value.
        int N = 0;
        bool Primo = false;
    };
    TCelle Celle(const TQ27TreeGrid *Grid, int Kol) const;
    // One step of the grid's current line over headings and totals (Retning -1 or 1; 0 stays), the folded
    // groups unfolded on the way; each step first lets the side frames save (GemRammer), False when one
    // could not.
    bool FlytLinie(TQ27TreeGrid *Grid, int Retning, const std::function<bool()> &GemRammer);
    // The monthly frame stores what it holds; False when the server refused it.
    static bool GemFordelingsRamme(TframeMaanedsfordeling *Ramme);
    // A controller's new current line on Resultat, Inv. Finansiering or Egenkapital: its frame follows.
    void FordelingFoelgerLinie(TFane Fane);
    // The grid's current line is the one the frame shows (the source account of result lines too).
    bool RammeViserLinie(TQ27TreeGrid *Grid, TframeMaanedsfordeling *Ramme) const;
    int KontoKildeForLinie(TQ27TreeGrid *Grid, TKOVForretningsKlasse *Linie) const;
    void SaetKassekreditRaekkevidde();
    // The side panels of the tab as wide as the tab leaves beside the grid's columns.
    void SaetSidePanelBredde(TFane Fane);
    // Alt+K at detail level 3: between the grid and the account field of the side frame in view; without a
    // side frame, into the tab's grid and out again to where the focus came from.
    bool SkiftFokusTilRamme();
    // Tab in the last cell of a row at detail level 3: on to the side frame in view.
    bool TabTilRamme();
    // A character typed into a column whose task is locked: the user is told, the key goes nowhere.
    bool LaastKolonneTastet(const QKeyEvent *Event);
    // Who locked screen column N's task, as its state tells ("Låst af" and the locker's initials and date);
    // empty for a column whose task is not locked or cannot be read.
    QString LaasTip(int N) const;
    // The tip over the headings of a locked task's column, for a tip event on a tab grid's viewport; True
    // when it was shown.
    bool VisLaasTip(QObject *Watched, QEvent *Event);
    // The control Alt+K took the focus from into the grid.
    QPointer<QWidget> FFokusFoerGrid;
    // Terms of the menu rules: a budget column (a budget task of one site), the current Produktion column
    // shows "DB" or "Enheder", the line has a property calculation in screen column N.
    bool ErBudgetKolonne(int N) const;
    bool ErVaerdiKolonne() const;
    static bool HarEjendomsKalkule(TKOVForretningsKlasse *Linie, int N);
    static bool KontoKildeMulig(int N, TKOVForretningsKlasse *Linie, const TKolonneOpstillingStateCO *Kolonne);
    // The tab's monthly frame is in view, holds the focus and may delete its chosen corrections.
    bool MaanedsrammeKanSlette(TFane Fane);
    void ForbindKommandoer();
    // Stores and validates the grid's current row; the row shows its own error when that fails.
    bool GemAktuelRaekke(TQ27TreeGrid *Grid);
    void MarkerVaerdiPar(int Fra, int Til);
    void VisEnhedsKalkule(bool Ejendom, bool GemRaekke, bool KunBudgetopgave);
    void HuskFejl(const TKOVError *Fejl);
    void VisHuskedeFejl();
    std::pair<QAbstractButton *, QAbstractButton *> KontoKnapper() const;
    void opdaterKontoNavigation();
    void SkrivEjendomsIndstilling(const QString &Noegle, bool Vaerdi);
    QList<TQ27TreeGrid *> FoldeGrids() const;

    // The errors of a walk over lines, shown after the refresh that follows the walk.
    std::vector<std::unique_ptr<TKOVError>> FHuskedeFejl;
    // The line the name-account hint was shown for (compared only).
    const TKOVForretningsKlasse *FNavnekontoLinie = nullptr;
    // The screen moves the Balance line itself; the side panel does not follow each step.
    bool FFlytter = false;
    TFane FForrigeFane = fResultat;
    // The screen column (1-5) of the active tab's current cell at the last control-state update.
    int FSidsteKolonneNr = 1;
};
