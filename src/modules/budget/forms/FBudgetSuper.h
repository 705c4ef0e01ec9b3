#pragma once

// Declares TfrmBudgetSuper, the base of the budget screens, and TBudgetKontoNrOgTekst, one account of the
// duplicate-account warning.
//
// The frames that the budget screens embed (the monthly distribution, the asset register) reach the screen
// that owns them only through the fourteen operations below, so one frame serves the budget screen and the
// two follow-up screens alike; aktueltModul tells them which screen it is. A frame finds its owner by
// casting the widget that created it to TfrmBudgetSuper.
//
// The base also holds what the budget screen and the follow-up screens share: the components of their top rows
// and of the tabs Resultat, Inv. Finansiering and Balance, the detail levels, the side panels and the column
// steps; each screen keeps its own tabs, its lists and saves and where its rules differ.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "controls/Q27Form.h"
#include "controls/Q27ModulDialoger.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "modules/main/EjetObjektListe.h"

class QKeyEvent;
class QMenu;
class QSplitter;
namespace Q27Layout {
class TItem;
class TLayout;
} // namespace Q27Layout
class TQ27Button;
class TQ27Label;
class TQ27PageControl;
class TQ27Panel;
class TfmAnlaegsKartotek;
class TfmErrorPanel;
class TframeMaanedsfordeling;
class TKOVEditSession;
class TKOVError;
class TKOVImageList;
class TKOVObjectController;
class TKOVObjectList;
class TMultiError;
class TNodeContainer;
class TKolonneOpstillingStateCO;
class TQ27RadioButton;
class TQ27TreeGrid;

// The budget screens' printout order ("&Udskriv..."), a service of the printouts' screens: shows the order
// dialog for BestillingsNummer with the screen's choices and answers whether a heading was edited (the
// screen refreshes then).
struct TBestilBudgetUdskrift : TModulTjeneste<bool(QWidget *Owner, int BestillingsNummer, bool KasseOmsaetning,
                                   bool ForventetResultat, bool InternOpstilling)>
{ };

class TfrmBudgetSuper : public TfrmQ27
{
    Q_OBJECT

public:
    // Which screen owns a frame (aktueltModul).
    enum { ModulBudget = 0, ModulBudgetKontrol = 1, ModulRaabalance = 2 };

    explicit TfrmBudgetSuper(QWidget *Owner = nullptr, Qt::WindowFlags Flags = DefaultFlags());
    ~TfrmBudgetSuper() override;

    // The owner operations, in slot order.
    // Clears the screen's error panel.
    virtual void ClearFejlPanel();
    // Shows the error (each error of a TMultiError) in the screen's error panel as an error line; Ryd
    // clears the panel first.
    virtual void VisFejlIPanel(const TKOVError *Fejl, bool Ryd);
    // Whether Linie passes its checks; its error otherwise replaces what the panel shows.
    bool LinieGyldig(TKOVForretningsKlasse *Linie);
    // The screen column of the active tab's current grid column; null when that column belongs to none.
    virtual TKolonneOpstillingStateCO *GetAktuelKolonne() const = 0;
    // Screen column KolonneNr (below 1: the current one) may not be edited: there is no such column, or
    // its budget task is locked, or it is of a kind the screen never edits.
    virtual bool IsKolonneLaast(int KolonneNr) const = 0;
    // The Balance tab is active and its current grid column belongs to a column the screen edits.
    virtual bool IsBalanceKolonneRedigerbar() const = 0;
    // The screen column that the active tab shows in detail; null when none.
    virtual TKolonneOpstillingStateCO *GetValgtKolonne() const = 0;
    // The monthly-distribution frame saved: the screen marks its lists stale, refreshes the active tab
    // and, for an account other than 0, shows it in the frame again.
    virtual void maanedsfordelingSavedEvent(int KontoGrund, int KontoSpec) = 0;
    // The internal layout is chosen.
    virtual bool IsOpstillingIntern() const = 0;
    // Refreshes the active tab from the server.
    virtual void OpdaterAktivSide(QObject *Sender) = 0;
    // The source account (kontoKildeKol<n>) of the grid's current line in the current screen column; 0
    // for a line that is no result line or without a current screen column.
    virtual int GetKontoKilde(TQ27TreeGrid *Grid) const = 0;
    // The asset-register frame saved: the screen marks its lists stale and refreshes the active tab.
    virtual void anlaegskartotekSavedEvent() = 0;
    // GetBalanceKontoType(KontoGrund) == 2.
    virtual bool IsAnlaegsKartotekKonto(int KontoGrund) const;
    // The Balance tab's grid.
    virtual TQ27TreeGrid *GetBalanceGrid() const = 0;
    // ModulBudget, ModulBudgetKontrol or ModulRaabalance.
    virtual int aktueltModul() const = 0;
    // The screen's columns as last listed (TKolonneOpstillingStateCO); null before the first listing and on
    // a screen without such a list.
    virtual TKOVObjectList *GetKolonneListe() const { return nullptr; }

    // Screen column N (1..) of the last list call; null when there is none.
    TKolonneOpstillingStateCO *Kolonne(int N) const;
    // The screen column of a tab's chosen column Valgt (Balance: of its primo-ultimo pair); null when none is chosen.
    TKolonneOpstillingStateCO *ValgtKolonneAf(int Valgt, bool Balance) const;

    // The error panel; each screen places it in its own layout.
    TfmErrorPanel *fmErrorPanel = nullptr;

    // The detail level that the three "Detalje niveau:" buttons show (1-3).
    int detaljeNiveau() const;
    // The Balance tab's side panel (its monthly distribution or the asset register) is in view.
    bool SidePanelVist() const;

    // The components every budget screen has (object names as the forms hold them): the title and layout
    // labels, the filter, detail-level and cash-turnover buttons, the upper tabs Resultat, Inv. Finansiering
    // and Balance with their grids, side panels, frames and column steps.
    TQ27Label *lbOverskrift1 = nullptr;
    TQ27Label *lbOverskriftOpstilling = nullptr;
    TQ27Button *btnBeregn = nullptr;
    TQ27Panel *panFilter = nullptr;
    TQ27RadioButton *rbVisAlle = nullptr;
    TQ27RadioButton *rbVisAnvendte = nullptr;
    TQ27Panel *panVis = nullptr;
    TQ27RadioButton *rbDetaljeNiveau1 = nullptr;
    TQ27RadioButton *rbDetaljeNiveau2 = nullptr;
    TQ27RadioButton *rbDetaljeNiveau3 = nullptr;
    TQ27RadioButton *rbKasseOmsaetning = nullptr;
    TQ27RadioButton *rbResultat = nullptr;
    QSplitter *Q27Splitter1 = nullptr;
    TQ27PageControl *pagecntrlBudget = nullptr;
    QWidget *tabResultat = nullptr;
    QWidget *tabFinansiering = nullptr;
    QWidget *TabBalance = nullptr;
    TQ27TreeGrid *gridResultat = nullptr;
    TQ27TreeGrid *gridFinansiering = nullptr;
    TQ27TreeGrid *gridBalance = nullptr;
    TQ27Panel *panFordeling = nullptr;
    TQ27Panel *panFordelingFinansiering = nullptr;
    TQ27Panel *panFordelingBalance = nullptr;
    TQ27Panel *panAnlaegsKartotek = nullptr;
    TframeMaanedsfordeling *frmMFResultat = nullptr;
    TframeMaanedsfordeling *frmMFFinansiering = nullptr;
    TframeMaanedsfordeling *frmMFBalance = nullptr;
    TfmAnlaegsKartotek *frmAKBalance = nullptr;
    TQ27Button *btnNavForrige = nullptr;
    TQ27Button *btnNavNaeste = nullptr;
    TQ27Button *btnNavForrigeFinansiering = nullptr;
    TQ27Button *btnNavNaesteFinansiering = nullptr;
    TQ27Button *btnNavForrigeBalance = nullptr;
    TQ27Button *btnNavNaesteBalance = nullptr;
    // Padlocks of locked column headings (0 red, 1 green); see TilfoejHaengelaase.
    std::unique_ptr<TKOVImageList> imgListPadlocks;

    // The chosen (detail) column of each tab; Balance's counts primo and ultimo values: 2k - 1 is primo k with
    // ultimo k, 2k ultimo k with primo k + 1.
    int valgtKolonneResultat = 0;
    int valgtKolonneFinansiering = 0;
    int valgtKolonneBalance = 0;
    // The Balance column under the cursor at the last edit check or double click.
    int valgtKolonneBalanceRedigering = 0;
    // A tab switch under way, and the screen column and detail level of the tab left, which carry over to
    // the tab shown.
    bool fanebladSkiftet = false;
    int kolonneVedFaneskift = 1;
    int detaljeNiveauVedFaneskift = 1;
    bool anlaegskartotekVist = false;

    // Shared rules of the screens; they use no state of the form.
    // 0 for no account (a heading or total line), 2 for the asset-register accounts 9600, 9650, ...,
    // 9950, 1 for any other account (one with a monthly distribution).
    static int GetBalanceKontoType(int KontoGrund);
    // The property stem that a value cell shows by its sub-caption, without the column number:
    // "resultatKol", "prisKol" or "kvantumKol"; on Balance prefixed "primo"/"ultimo" with a capital
    // ("primoPrisKol", "ultimoResultatKol").
    static QString VaerdiNavn(const QString &Underoverskrift, bool Balance, bool Primo);
    // The lock flag of such a value, without the column number: "isResultatLaastKol", "isPrimoPrisLaastKol".
    static QString LaasNavn(const QString &VaerdiNavn);
    // A month as its short text ("jan" ... "dec"): the server may send it as its number; another text stays.
    static QString MaanedTekst(const QString &Maaned);
    // 'P' for the business/private code '2', else the null character.
    static QChar GetKodeVirkPrivatTegn(QChar KodeVirkprivat);
    // Adds a TBudgetKontoNrOgTekst to Liste unless one of the same account is there (the first text stays).
    static void TilfoejKontoNrOgTekst(TKOVObjectList *Liste, int KontoGrund, int KontoSpec, const QString &Tekst);
    // A new list (the caller's) of the accounts of Grid's rows FoersteRaekke..SidsteRaekke that other lines of
    // the grid's whole list hold too, as TBudgetKontoNrOgTekst with those lines' texts.
    static TKOVObjectList *DubletKonti(TQ27TreeGrid *Grid, int FoersteRaekke, int SidsteRaekke);
    // The duplicate-account part of a delete warning: CR LF alone for an empty list, else a heading and one
    // line per account, sorted by account ("1234 05 Tekst"). Sorts Liste.
    static QString DubletKontiTekst(TKOVObjectList *Liste);
    // Asks the server error text Kode with its placeholders filled from Parametre as a Yes/No question
    // titled "Advarsel"; True for Yes.
    static bool AdvarselMedParametre(int Kode, const QStringList &Parametre);

    // The budget screen that owns Frame (the widget that created it); null when none does.
    static TfrmBudgetSuper *EjerAf(const QObject *Frame);

protected:
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void keyPressEvent(QKeyEvent *Event) override;
    // Alt with 1, 2 or 3 (of the number pad too) checks that detail level's button while it is enabled and
    // shown; True when the key was such a one.
    static bool VaelgDetaljeNiveauMedAlt(
        const QKeyEvent *Event, TQ27RadioButton *Niveau1, TQ27RadioButton *Niveau2, TQ27RadioButton *Niveau3);
    // Ctrl+U and Ctrl+P run the main window's "Vis udskrift" and "Udskriv" while they are enabled; True when
    // the key was one of them (taken either way).
    static bool KlikUdskriftMedCtrl(const QKeyEvent *Event);
    // Draws the two padlocks of imgListPadlocks, 13 pixels wide: red, then green. MedBen: the shackle reaches
    // down to the body (the budget screen's padlock).
    void TilfoejHaengelaase(bool MedBen);
    // The screen's title and layout labels: bold Arial of 37 and 20 pixels in navy.
    static void SaetOverskriftSkrift(TQ27Label *Titel, TQ27Label *Opstilling);
    // A tab's tree grid as the screens edit it: looked up in Controller, edited in place and committed as typed,
    // no empty line, no sorting by title, rows of 21 pixels, Popup as its context menu.
    static void IndstilFaneGrid(TQ27TreeGrid *Grid, TKOVObjectController *Controller, QMenu *Popup);
    // Builds Grid's columns anew with Opbyg for another detail column, the row and the top row kept, at
    // column Kolonne.
    static void NyDetaljeKolonne(TQ27TreeGrid *Grid, int Kolonne, const std::function<void()> &Opbyg);
    // The upper page control of the screen (its tabs owner-drawn, its popup the screen's), and a tab of it:
    // a page named Navn laid out as Indhold.
    static TQ27PageControl *OpretFaneblade(QWidget *Parent);
    static void TilfoejFane(TQ27PageControl *Faner, QWidget *&Side, const char *Navn, const QString &Titel,
        const Q27Layout::TLayout &Indhold);

    // The values typed into a line, put back unlogged for its save. The server's answer refreshes the shown
    // line in place, so the session's log is undone first (a later undo would put the old figures over the
    // answer). Unless SaetGemt is called, the line shows its old figures again when this ends.
    class TUloggetGem
    {
    public:
        // Takes Tastede (left empty).
        TUloggetGem(TKOVEditSession *Session, TKOVForretningsKlasse *Linie, TQ27TreeGrid *Grid,
            std::vector<std::pair<QString, QVariant>> &Tastede);
        ~TUloggetGem();
        TUloggetGem(const TUloggetGem &) = delete;
        TUloggetGem &operator=(const TUloggetGem &) = delete;

        void SaetGemt() { FGemt = true; }
        bool Gemt() const { return FGemt; }

    private:
        TKOVEditSession *FSession;
        TKOVForretningsKlasse *FLinie;
        TQ27TreeGrid *FGrid;
        std::vector<std::pair<QString, QVariant>> FGamle;
        bool FGemt = false;
    };

    // A tab's line save with the server's questions: Gem saves (the lines to show, errors and questions out)
    // with Bekraeftet, until the server asks nothing more or the questions were confirmed as "Bekræft" warnings,
    // which sets Bekraeftet. Linier and Fejl hold the last answer's; False when a question was answered No.
    using TLinieGem = std::function<void(
        TKOVObjectList *&Nye, TMultiError *&ModtagetFejl, bool Bekraeftet, TMultiError *&Spoergsmaal)>;
    static bool GemBekraeftet(
        const TLinieGem &Gem, bool &Bekraeftet, TEjetObjektListe &Linier, std::unique_ptr<TMultiError> &Fejl);

    // A tab's list answer shown, all taken: its columns, when it sent some, as the screen's; its lines (none: an
    // empty list) as Grid's whole list; its errors in the panel; then the tree built by Noder and folded.
    void VisFaneListe(TQ27TreeGrid *Grid, TKOVObjectList *Kolonner, TKOVObjectList *Linier, TMultiError *Fejl,
        std::unique_ptr<TNodeContainer> Noder);
    // A tab's list call, Liste, with the server's retry, its answer shown in Grid by VisFaneListe with the tree
    // that Noder makes; a refusal shows in the error panel and leaves the grid as it was. False when refused.
    using TFaneListning = std::function<void(TKOVObjectList *&Kolonner, TKOVObjectList *&Linier, TMultiError *&Fejl)>;
    bool IndlaesFaneListe(
        TQ27TreeGrid *Grid, const TFaneListning &Liste, const std::function<std::unique_ptr<TNodeContainer>()> &Noder);

    // A detail level chosen (the three buttons share this), for the tab whose grid is Grid: nothing while the
    // screen is built or a change is under way. GenvisEditor shows the grid's editor again first. Niveau gets
    // the level, the grid's column (which it may change) and Genopbyg, which builds the tab's columns
    // (Opbyg) again with the top row and the current row kept, at a grid column; after it the filter
    // buttons are enabled again and the grid takes the focus.
    using TGenopbyg = std::function<void(int Kolonne)>;
    void SkiftDetaljeNiveau(TQ27TreeGrid *Grid, bool GenvisEditor, const std::function<void()> &Opbyg,
        const std::function<void(int Niveau, int &Kolonne, const TGenopbyg &Genopbyg)> &Niveau);
    // A detail level on a tab of Resultat's kind: level 2 and 3 widen the chosen column Valgt (none chosen:
    // Aktuel, the screen column of the current cell, or else the first), level 3 with the monthly
    // distribution in Panel beside it (VisSkjul shows or hides it); level 1 goes back to the chosen column's
    // grid column.
    void NiveauPaaResultat(int Niveau, int &Kolonne, int &Valgt, int Aktuel, TQ27Panel *Panel,
        const std::function<void()> &VisSkjul, const TGenopbyg &Genopbyg);
    // The same on Balance, whose chosen column counts primo and ultimo values; its column steps stay within
    // the screen columns 1..NavGraense(). ForrestVedPanel: beside the side panel the grid shows from its first
    // column.
    void NiveauPaaBalance(int Niveau, int &Kolonne, const std::function<void()> &VisSkjul, const TGenopbyg &Genopbyg,
        bool ForrestVedPanel);
    // The last screen column the column steps may choose: the budget screen's five.
    virtual int NavGraense() const { return 5; }
    // Shows or hides a tab's side panel, Panel; on Balance (Panel null) both of its panels are hidden when one is in
    // view, else the one that BalanceKontoType asks for is shown: the asset register for type 2, the monthly
    // distribution for any other. Answers whether the tab's side panel is now in view.
    bool SkiftSidePanel(TQ27Panel *Panel, const std::function<int()> &BalanceKontoType);
    // One step (Retning -1 or 1) of a tab's chosen column Valgt within 1..Graense; on Balance with its side panel in
    // view whole primo-ultimo pairs stay chosen (odd values only). The tab's column steps Forrige and Naeste follow.
    void TrinValgtKolonne(int &Valgt, int Retning, int Graense, bool Balance, TQ27Button *Forrige, TQ27Button *Naeste);
    // A pane just opened: detail level 3 checked, which starts no level change of its own.
    void MarkerNiveau3();
    // Builds Grid's columns anew with Opbyg and puts back its current row Raekke, top row Top and current column
    // Kolonne (in that order).
    static void GenopbygKolonner(
        TQ27TreeGrid *Grid, int Raekke, int Top, int Kolonne, const std::function<void()> &Opbyg);
    // The control-state update after a tab switch: at detail level 2 or 3 on the tab left, every tab's chosen
    // column becomes that tab's screen column (VaelgKolonneVedFaneskift) and that level is checked again.
    // Answers the screen column carried over.
    int BaerKolonneOverFaneskift();
    virtual void VaelgKolonneVedFaneskift(int K);

    // The "Detalje niveau:" buttons in panVis after their caption (Overskrift, named lbDetaljeNiveau; null: a
    // label without a name), and the cash-turnover and result buttons in Panel (named Navn), as the top rows of
    // the screens place them.
    Q27Layout::TItem DetaljeNiveauPanel(TQ27Label **Overskrift);
    Q27Layout::TItem LikviditetPanel(TQ27Panel *&Panel, const char *Navn);
    // The tabs Resultat, Inv. Finansiering and Balance added to pagecntrlBudget: each its column steps above its
    // grid with the side panels at the right (Skjult: panels and steps hidden until a level shows them).
    void TilfoejDetaljeFaner(bool Skjult);
    // The "<<" and ">>" column steps above a tab's grid, at its right (Skjult: hidden until a level shows them).
    static Q27Layout::TLayout NavigationsRaekke(
        TQ27Button *&Forrige, const char *ForrigeNavn, TQ27Button *&Naeste, const char *NaesteNavn, bool Skjult);

    // The screen's columns of the last list call (TKolonneOpstillingStateCO).
    TEjetObjektListe FKolonner;
    // The properties (and typed flags) that the last typed value set, with their values, for its save.
    std::vector<std::pair<QString, QVariant>> FTastede;
    // The reason a save was refused, shown again after the listing that follows the save.
    std::unique_ptr<TKOVError> FGemFejl;
    bool FVist = false;
    bool FOpretter = true;
    // A detail-level change under way; the radio buttons it checks do not start another.
    bool FNiveauSkifter = false;
};

// One account of the duplicate-account warning: basic account, sub-account and the text of its line.
class TBudgetKontoNrOgTekst : public TKOVForretningsKlasse
{
    KOV_CLASS(TBudgetKontoNrOgTekst, TKOVForretningsKlasse)

public:
    TBudgetKontoNrOgTekst();

    int kontoGrund() const { return FKontoGrund; }
    void SetkontoGrund(int Value) { SetField(QStringLiteral("kontoGrund"), FKontoGrund, Value); }
    int kontoSpec() const { return FKontoSpec; }
    void SetkontoSpec(int Value) { SetField(QStringLiteral("kontoSpec"), FKontoSpec, Value); }
    QString kontoTekst() const { return FKontoTekst; }
    void SetkontoTekst(const QString &Value) { SetField(QStringLiteral("kontoTekst"), FKontoTekst, Value); }

    // From another TBudgetKontoNrOgTekst only.
    void Assign(TObject *Source) override;

protected:
    ~TBudgetKontoNrOgTekst() override;

private:
    int FKontoGrund = 0;
    int FKontoSpec = 0;
    QString FKontoTekst;
};

// Registers TBudgetKontoNrOgTekst with the class registry; later calls do nothing.
void RegistrerBudgetKontoNrOgTekst();
