#pragma once

// The jobs the invoicing list screens (invoice list, customer list, customer follow-up, item list) and the
// customer screen share: their top menus, the menu items and tool bar they have alike, marking every row, the check
// that the search fields were not changed without a new search, the fetch of their pages and Find's new first page, and
// the account of the account card.

#include <functional>
#include <memory>

#include <QString>

#include "controls/Q27Grid.h"
#include "controls/Q27Menupunkt.h"
#include "controls/ThreadFetchGridController.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class TQ27ControlBar;
class TfmErrorPanel;
class TKontoStateCO;
class TKOVEditSession;
class TFagImplGridController;
class TKOVObjectController;
class TKOVObjectList;
class TfrmQ27;

class TListeSkaerm
{
public:
    // A top menu of Linje with the caption, whose action carries Navn, so that the tests and the help find
    // the menu by name.
    static QMenu *Hovedmenu(QMenuBar *Linje, const char *Navn, const QString &Caption);
    // The screen's menu bar, "mainMenu".
    static QMenuBar *Menulinje(QWidget *Skaerm);
    // The items the screens have alike, each an action of the screen (named as given), run wherever the
    // focus is in it: "Udlæs data til E&xcel" (Ctrl+Ø), "Vis udskrift" (Ctrl+U, the screen's caption) and
    // "&Udskriv..." (Ctrl+P) in Menu; "Vis &kontokort" (F12) and "&Værktøjslinie" (mniVisToolbar, ticked)
    // in Vis; "Find" (F5, the screen's caption), "Ryd søge felter" (Ctrl+F5) and "Re&gnemaskine..."
    // (Ctrl+Return, the calculator unless Kald says otherwise) in Funktioner.
    static THandling TilExcel(QWidget *Skaerm, QMenu *Menu, const char *Navn, std::function<void()> Kald);
    static THandling VisUdskrift(
        QWidget *Skaerm, QMenu *Menu, const char *Navn, const QString &Caption, std::function<void()> Kald);
    static THandling Udskriv(QWidget *Skaerm, QMenu *Menu, std::function<void()> Kald);
    static THandling VisKontokort(QWidget *Skaerm, QMenu *Vis, const char *Navn, std::function<void()> Kald);
    static QAction *VisVaerktoejslinie(QWidget *Skaerm, QMenu *Vis);
    static THandling Find(QWidget *Skaerm, QMenu *Funktioner, const QString &Caption, std::function<void()> Kald);
    static THandling RydSoegefelter(QWidget *Skaerm, QMenu *Funktioner, std::function<void()> Kald);
    static THandling Regnemaskine(QWidget *Skaerm, QMenu *Funktioner, std::function<void()> Kald = {});
    // The screen's tool bar Navn, hidden while it holds nothing, shown and hidden by Valg.
    static TQ27ControlBar *Vaerktoejslinie(QWidget *Skaerm, const char *Navn, QAction *Valg);
    // "Marker alle": every row the grid shows is marked, and the grid is drawn again.
    static void MarkerAlle(TQ27Grid *Grid);
    // The fetch of Grid's pages through Controller on its own thread, by name, always able to read on and,
    // with KanHenteFoer, back.
    static std::unique_ptr<TThreadFetchGridController> NyHentning(
        const QString &Navn, TQ27Grid *Grid, TFagImplGridController *Controller, bool KanHenteFoer);
    // The start of a Find: the panel's error cleared and the rows shown before gone.
    static void TomListe(TfmErrorPanel *Panel, TQ27Grid *Grid);
    // Find's first page: the fetch resumed, the controller given the screen's search, the first page read.
    template<class TSideController>
    static void HentFoersteSide(TThreadFetchGridController *Hentning, TSideController *Controller)
    {
        Hentning->Genoptag();
        Controller->Opdater();
        Hentning->genlaesLinie(-1);
    }
    // A closing list screen lets go of its rows: the fetch thread reads through the grid controller, so it
    // is stopped first; then the grid and both object controllers drop their objects.
    template<class TSideController>
    static void LukListe(std::unique_ptr<TThreadFetchGridController> &Hentning,
        std::unique_ptr<TSideController> &Controller, TQ27Grid *Grid, TKOVObjectController *Raekker,
        TKOVObjectController *Soegning)
    {
        Hentning.reset();
        Controller.reset();
        SlipRaekker(Grid, Raekker, Soegning);
    }
    static void SlipRaekker(TQ27Grid *Grid, TKOVObjectController *Raekker, TKOVObjectController *Soegning);
    // The grid shows a TRaekke row's mark in the column Kolonne.
    template<class TRaekke>
    static void VisMarkering(TQ27Grid *Grid, int Kolonne)
    {
        Grid->SetOnKOVGetValue([Kolonne](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
            if (const auto *raekke = dynamic_cast<const TRaekke *>(Obj); raekke && Col == Kolonne)
                Value = raekke->checked();
        });
    }
    // The mark as the list's own: ticked on the client and never saved, in the only column that can be
    // edited, and only with Opdatering (the right to update).
    template<class TRaekke>
    static void MarkerPaaKlienten(TQ27Grid *Grid, int Kolonne, bool Opdatering)
    {
        Grid->SetOnKOVSetValue([Kolonne](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&) {
            if (auto *raekke = dynamic_cast<TRaekke *>(Obj); raekke && Col == Kolonne)
                raekke->Setchecked(Value.toBool());
        });
        Grid->SetOnKOVFieldEditAllowed(
            [Kolonne, Opdatering](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
                Tilladt = Opdatering && Egenskab == QString::number(Kolonne);
            });
    }
    // Rows arrive from the server unmarked, whatever a former fetch marked.
    static void FjernMarkeringer(TKOVObjectList *Liste);
    // True, with the warning Advarsel in the panel, when the search session holds changes that were not yet
    // searched for; the screen then leaves its export or printout undone.
    static bool SoegningIkkeUdfoert(TKOVEditSession *Soegning, TfmErrorPanel *Panel, int Advarsel);
    // Whether the screen may close with Result: other than by Esc, the row being edited is stored first, and
    // the screen stays open while the panel shows an error or the rows' session holds what was not stored.
    static bool KanLukke(int Result, TQ27Grid *Grid, TfmErrorPanel *Panel, TKOVEditSession *Raekker);
    // Gives Konto the account KontoGrund.KontoSpec; a KontoGrund of 0 or less leaves Konto blank, so the
    // account card opens without an account.
    static void SaetKontokortKonto(TKontoStateCO *Konto, int KontoGrund, int KontoSpec);
};

// The refresh of a list read in the background, after a lost answer (TfrmQ27::SaetGenindlaesning): Find reads
// the first page again. The page's arrival changes the current row, and a row change clears the panel of the
// row's errors; until the page is in, the panel keeps what it shows, the message that the change may have been
// kept, which tells why the list now shows what the server holds.
class TListeGenindlaesning
{
public:
    void Saet(TfrmQ27 *Skaerm, std::function<void()> Find);
    // Given every fetch of the list's pages: its next delivery after Find ends the wait.
    void Foelg(TThreadFetchGridController *Hentning);
    // Whether a row change may clear the panel now.
    bool MaaRyddes() const { return !FVenter; }

private:
    bool FVenter = false;
};
