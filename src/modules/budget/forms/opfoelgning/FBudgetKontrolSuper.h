#pragma once

// Declares TfrmBudgetKontrolSuper, what the two follow-up screens share: the budget follow-up screen
// "Budgetopfølgning" (TfrmBudgetKontrol) and the economic follow-up screen "Økonomiopfølgning"
// (TfrmRaabalance). Three tabs of tree grids (Resultat, Inv. Finansiering, Balance) over line objects the
// server computes, up to five screen columns side by side, detail levels that widen one column or open
// the monthly distribution (on Balance also the asset register) beside the grid, edits sent one line at a
// time, and the shared menu commands. Each screen answers its own list, save and delete calls, headings
// and editing rules through the operations below; and TBalanceKontrolNode, the node of a Balance line.
//
// The units: FBudgetKontrolSuper.cpp (components, menus, tabs, owner operations, closing),
// FBudgetKontrolSuperGrid.cpp (listing, columns, cells, editing and saving), FBudgetKontrolSuperKommandoer.cpp
// (detail levels, panes, navigation and the menu commands).

#include <memory>
#include <utility>
#include <vector>

#include <QColor>
#include <QString>
#include <QVariant>

#include "controls/Q27TreeGrid.h"
#include "modules/budget/forms/BudgetNoder.h"
#include "modules/budget/forms/FBudgetSuper.h"
#include "modules/main/EjetObjektListe.h"

class QAction;
class QMenu;
class QMenuBar;
class QVBoxLayout;
class QWidget;
class TKOVEditSession;
class TKOVObjectController;
class TKOVForretningsKlasse;
class TKOVHintWindow;
class TMultiError;
class TQ27Button;
class TQ27KontoNr;
class TQ27Panel;
class TQ27RadioButton;
class TframeMaanedsfordeling;

// A Balance line of a follow-up screen (TBalanceKontrolLinieStateCO, TBalanceRaabalanceLinieStateCO): the
// same line by object id; a line that may not unfold has no children.
class TBalanceKontrolNode : public TNode
{
public:
    explicit TBalanceKontrolNode(TKOVForretningsKlasse *Linie);
    bool HarBoern() const override;
    bool Equals(const TKOVForretningsKlasse *Obj) const override;
    QString Noegle() const override;
};

class TBalanceKontrolNodeContainer : public TBudgetNodeContainerAf<TBalanceKontrolNode, TBalanceKontrolNodeContainer>
{ };

class TfrmBudgetKontrolSuper : public TfrmBudgetSuper
{
    Q_OBJECT

public:
    enum TFane { fResultat = 0, fFinansiering, fBalance };
    // Lock kinds of a column heading.
    enum { LaasIngen = 0, LaasGroen = 1, LaasRoed = 2 };
    // Questions of the shared commands.
    static constexpr int SpmSletKolonne = 1810053;
    static constexpr int SpmSletPrimo = 1810054;
    static constexpr int SpmSletUltimo = 1810055;
    static constexpr int SpmSletUdvalgte = 1810056;
    static constexpr int SpmPrimoUltimoRegnskab = 1820332;
    static constexpr int SpmPrimoRealiseret = 1820333;

    explicit TfrmBudgetKontrolSuper(QWidget *Owner = nullptr);
    ~TfrmBudgetKontrolSuper() override;

    // The owner operations (slot order of TfrmBudgetSuper); aktueltModul and the column rules that differ
    // are the screens' own.
    TKolonneOpstillingStateCO *GetAktuelKolonne() const override;
    bool IsKolonneLaast(int KolonneNr) const override;
    TKolonneOpstillingStateCO *GetValgtKolonne() const override;
    void maanedsfordelingSavedEvent(int KontoGrund, int KontoSpec) override;
    bool IsOpstillingIntern() const override;
    void OpdaterAktivSide(QObject *Sender) override;
    void anlaegskartotekSavedEvent() override;
    TQ27TreeGrid *GetBalanceGrid() const override;
    TKOVObjectList *GetKolonneListe() const override { return FKolonner.get(); }

    // The printout order of the screen (FBudgetKontrolSuperUdskrift.cpp): the main window's "&Udskriv..."
    // opens the budget printout ordering dialog for BestillingsNummer while that dialog is registered.
    void TilbydBudgetUdskrift(int BestillingsNummer);
    void BestilBudgetUdskrift(int BestillingsNummer);

    // State as the other parts and the tests read it.
    TFane aktivFane() const;
    TQ27TreeGrid *faneGrid(TFane Fane) const;
    TQ27TreeGrid *aktivGrid() const { return faneGrid(aktivFane()); }
    int AntalKolonner() const;
    // The position of the last column that is not a DEFAULTOPGAVE (0 when none).
    int AntalBrugteKolonner() const;
    // The column of the tab's current grid column (0 none), and whether it is a primo column (Balance).
    int KolonneNrPaaFane(TFane Fane) const;
    int aktuelKolonneNr() const { return KolonneNrPaaFane(aktivFane()); }
    bool ErPrimoCelle(int GridKolonne) const;
    // The tab's chosen column (Balance: 1..10, odd = primo k with ultimo k, even = ultimo k with primo k+1).
    int &Valgt(TFane Fane);
    void markerAlleForaeldede(bool Foraeldet);
    bool erForaeldet(TFane Fane) const { return FForaeldet[Fane]; }
    // True when no filter-only change runs and all three tabs are stale; clears the filter-only flag.
    bool skalBeregneFuldt();

    // Refreshes the active tab: lists it when empty, reloads it when stale (expanded and current lines kept).
    void opdaterSide(bool FuldBeregning);
    void opdaterVisningUdenFuldBeregn();
    void IndlaesFane(TFane Fane);
    void OpbygKolonner(TFane Fane);

    // Cells: value, colours, number text and editing of a grid's cell.
    QVariant CelleVaerdi(TFane Fane, TKOVForretningsKlasse *Obj, int Kol);
    void CelleFarver(TFane Fane, TKOVForretningsKlasse *Obj, int Kol, QColor &Baggrund, QColor &Forgrund);
    void TalTekst(TFane Fane, TKOVForretningsKlasse *Obj, int Kol, QString &Tekst);
    bool FeltRedigerbar(TFane Fane, TKOVForretningsKlasse *Obj, int Kol);
    void GemVaerdi(TFane Fane, TKOVForretningsKlasse *Obj, int Kol, const QVariant &Vaerdi);
    void NyVaerdi(TFane Fane, TKOVForretningsKlasse *Obj, int Kol);
    // Saves the tab's current line; False when it was not saved (refused, a question answered No).
    bool GemLinie(TFane Fane);

    // Detail levels, panes and navigation.
    void rbDetaljeNiveau1Click();
    void VisSkjulFordeling(TFane Fane);
    bool PanelVist(TFane Fane) const;
    void NavKolonne(TFane Fane, int Retning);
    void FlytKonto(int Retning);
    void VisKontoIRamme(TFane Fane);
    void gridDblClick(TFane Fane, int Raekke);
    void LinieSkiftet(TFane Fane);

    // The shared commands.
    void mniSletUdvalgteKorrektionerClick();
    void mniSletKolonneKorrektionerClick();
    void mniOpfriskSammenhaengClick();
    void mniBeregnAutomatiskClick();
    void PrimoFra(bool UltimoRegnskab, QAction *Punkt, QAction *Andet);
    void mniRedigerClick();
    // "&Kontoplan...": the chart of accounts on the focused grid's account, then the refresh.
    void mniKontoplanClick();
    void pmKontrolPopup();
    void VaelgFilter(TQ27RadioButton *Knap);
    void VaelgOpstilling(bool Ekstern);
    void VaelgVirkform(bool Selskab);
    // The side frames in view save their pending edits; False when one refused, and the screen then stays.
    bool GemRammernesAendringer();
    // Alt+K at level 3: the focus between the active grid and the account field of the pane in view; False
    // when there is none.
    bool SkiftFokusTilRamme();

    // The name accounts of the investment lines on Inv. Finansiering: the hint of the current cell's source
    // account, the choice of it, and the way to its line on Balance.
    void mniVisNavnekontoClick();
    void mniVaelgNavnekontoClick();
    void mniGaaTilBalanceClick();
    void mniFunktionerClick();
    // The hint of "Vis Anlægsaktiv konto" while shown; null otherwise.
    TKOVHintWindow *NavnekontoHint() const { return FNavnekontoHint.get(); }

    // Asks the server's question Kode (Yes/No); True for Yes.
    static bool Spoerg(int Kode, const QStringList &Parametre = {});

    // Components (object names as the forms hold them).
    QMenuBar *mnMain = nullptr;
    QMenu *mniRediger = nullptr;
    QMenu *mniVis = nullptr;
    QMenu *mniFunktioner = nullptr;
    QMenu *mniSlet = nullptr;
    QAction *mniSletUdvalgteKorrektioner = nullptr;
    QAction *mniSletKolonneKorrektioner = nullptr;
    QAction *mniHentUltimoTilPrimo = nullptr;
    QAction *mniOpfriskSammenhaeng = nullptr;
    QAction *mniBeregnAutomatisk = nullptr;
    QAction *mniPrimoUltimoRegnskab = nullptr;
    QAction *mniPrimoRealiseret = nullptr;
    QAction *mniForrigeKonto = nullptr;
    QAction *mniNaesteKonto = nullptr;
    QAction *mniVisAlleAnvendte = nullptr;
    QAction *mniUdfoldLinie = nullptr;
    QAction *mniUdfoldAlle = nullptr;
    QAction *mniVisOpstillingB = nullptr;
    QAction *mniVisOpstillingA = nullptr;
    QAction *mniPersonlig = nullptr;
    QAction *mniSelskab = nullptr;
    QAction *mniBudgetopgaver = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *N1 = nullptr;
    QAction *mniVisNavnekonto = nullptr;
    QAction *mniVaelgNavnekonto = nullptr;
    QAction *mniGaaTilBalance = nullptr;
    QMenu *pmKontrol = nullptr;
    QMenu *pmiSlet = nullptr;
    QAction *pmiSletkorrektioner = nullptr;
    QAction *pmiPrimoUltimoRegnskab = nullptr;
    QAction *pmiPrimoRealiseret = nullptr;
    QAction *pmiVisNavnekonto = nullptr;
    QAction *pmiGaaTilBalance = nullptr;
    QAction *pmiVaelgNavnekonto = nullptr;

    TQ27Panel *panTop = nullptr;
    TQ27RadioButton *rbOversigt = nullptr;
    TQ27Panel *panLikRegnskab = nullptr;
    TKOVObjectController *pocResultatKontrol = nullptr;
    TKOVObjectController *pocFinansieringKontrol = nullptr;
    TKOVObjectController *pocBalanceKontrol = nullptr;
    TKOVEditSession *esResultatKontrol = nullptr;
    TKOVEditSession *esFinansieringKontrol = nullptr;
    TKOVEditSession *esBalanceKontrol = nullptr;
    // Below the error panel: the place of the budget follow-up screen's lower area.
    QWidget *panNederst = nullptr;
    QVBoxLayout *nederstLayout = nullptr;

    // Only the filter changes (skalBeregneFuldt).
    bool kunFilter = false;

protected:
    // What each screen answers. The tab's list call; Fuldt the full-calculation flag.
    virtual void ListFane(
        TFane Fane, TKOVObjectList *&Kolonner, TKOVObjectList *&Linier, TMultiError *&Fejl, bool Fuldt)
        = 0;
    // The tab's line save (the lines to show, errors and questions are the caller's).
    virtual void GemFaneLinie(TFane Fane, TKOVForretningsKlasse *Linie, TKOVObjectList *&Linier, TMultiError *&Fejl,
        bool Bekraeftet, TMultiError *&Spoergsmaal)
        = 0;
    // The tab's correction delete of one line in Kolonne (Balance: of its primo or ultimo values).
    virtual void SletFaneLinieKorrektioner(
        TFane Fane, TKOVForretningsKlasse *Linie, TKolonneOpstillingStateCO *Kolonne, bool Primo, TMultiError *&Fejl)
        = 0;
    // "Opfrisk sammenhænge mellem faner": the screen's recalculation call.
    virtual void Genberegn() = 0;
    // After a budget task was chosen: the follow-up calculated again on the server (a failure in the panel),
    // the active tab refreshed, then Advarsel, the choice's warning, shown when there is one.
    void BeregnEfterOpgavevalg(const TKOVError *Advarsel);
    // The heading, the sub-caption text of its amounts and the lock kind of column N (1..).
    struct THoved
    {
        QString Overskrift;
        QString Undertekst;
        int Laas = LaasIngen;
    };
    virtual THoved KolonneHoved(int N) const = 0;
    // The heading of the text columns.
    virtual QString TekstKolonneOverskrift() const = 0;
    // Whether the screen edits column N at all (Balance: its primo or its ultimo values).
    virtual bool KolonneMaaRedigeres(TFane Fane, int N, bool Primo) const = 0;
    // The column kinds whose corrections and primo the shared commands work on.
    virtual bool KorrektionsKolonne(const TKolonneOpstillingStateCO *Kolonne) const = 0;
    // The unit after an amount of column N; empty for none.
    virtual QString BeloebEnhed(TKOVForretningsKlasse *Linie, int N) const;
    virtual void mniBudgetopgaverClick() = 0;
    // A double click on a title row: the budget tasks, then the refresh.
    virtual void TitelDobbeltKlik();
    // After every refresh of the active tab, and when a tab's current line changed.
    virtual void EfterOpdatering() { }
    // Before the active tab is refreshed.
    virtual void FoerOpdatering() { }
    // The last column the navigation may choose (the budget follow-up: the last used one).
    int NavGraense() const override { return AntalBrugteKolonner(); }
    virtual void LinieFulgt(TFane Fane, TKOVForretningsKlasse *Linie);
    // The name-account items on Inv. Finansiering.
    enum TNavnekontoPunkt { npVis, npGaaTil, npVaelg };
    // Whether Punkt works from screen column N at all (the line's own conditions are shared); Popup for the
    // popup's items.
    virtual bool NavnekontoKolonne(TNavnekontoPunkt Punkt, int N, bool Popup) const;
    // The help caption of the merged menu and the screen's title.
    void FletMenu(const QString &Titel, const QString &Hjaelp);
    // Reads the layout and business-form settings, resets the business form once per property and reads
    // the automatic calculation (creation, shared by both screens).
    void LaesIndstillinger();

    void showEvent(QShowEvent *Event) override;
    void UpdateControlStates() override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;

    TFane FForrigeFane = fResultat;
    bool FForaeldet[3] = {true, true, true};

private:
    void OpretMenuer();
    // Enables the name-account items (menu and popup) by the current line and column of Inv. Finansiering.
    void SaetNavnekontoPunkter(bool Popup);
    void FrigivNavnekontoHint();
    int KontoKilde(int N) const;
    void OpretKomponenter();
    void OpretGrid(TQ27TreeGrid *Grid, TFane Fane);
    void OpretRammer();
    void tabShow(TFane Fane);
    TQ27Panel *FordelingsPanel(TFane Fane) const;
    TframeMaanedsfordeling *Fordeling(TFane Fane) const;
    std::pair<TQ27Button *, TQ27Button *> NavKnapper(TFane Fane) const;
    TKOVEditSession *Session(TFane Fane) const;
    TKOVObjectController *Controller(TFane Fane) const;
    // The chosen column that a detail level or pane works on, carried over a tab switch.
    void FoelgDetaljeKolonne();
    void OpbygResultatKolonner(TQ27TreeGrid *Grid, int Detalje, bool PanelVist);
    void OpbygBalanceKolonner();
    void SletKorrektioner(TFane Fane, bool Alle, TKOVForretningsKlasse *Linie);
    // The cell's sub-caption, column number and primo side.
    struct TCelle
    {
        QString Underoverskrift;
        int N = 0;
        bool Primo = false;
    };
    TCelle Celle(TFane Fane, int Kol) const;

    std::unique_ptr<TKOVHintWindow> FNavnekontoHint;
    std::unique_ptr<TQ27KontoNr> FNavnekonto;
};
