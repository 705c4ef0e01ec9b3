#pragma once

// Declares TfrmListeSkaerm, the base of the invoicing's paged list dialogs (the invoice list, the customer list and
// the customer follow-up): what their keys, menus, pages, marks, closing and errors do alike, once.

#include <functional>
#include <memory>

#include <QString>

#include "controls/Q27Dialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Menupunkt.h"
#include "controls/ThreadFetchGridController.h"

class QAction;
class QKeyEvent;
class QMenu;
class TFagImplGridController;
class TKOVEditSession;
class TKOVError;
class TKOVObjectController;
class TKOVObjectList;
class TfmErrorPanel;

class TfrmListeSkaerm : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    explicit TfrmListeSkaerm(QWidget *Owner);

    // Errors are shown in the list's panel.
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    // "&Udskriv..." and "Udlæs data til E&xcel" need the right to update the property's data.
    void UpdateControlStates() override;

protected:
    // The list's parts, given once its controls are built: the grid with its "V&ælg" column, the panel and the
    // rows' session.
    void ListensDele(TQ27Grid *Grid, int VaelgKolonne, TfmErrorPanel *Panel, TKOVEditSession *Raekker);
    // The list's print and export items.
    void ListensUdskrivning(QAction *Udskriv, QAction *TilExcel);
    // The cursor into the current row's "V&ælg", the list focused.
    void GaaTilVaelg();

    // The items the lists have alike, each an action of the screen (named as given), run wherever the focus is in
    // it: "Udlæs data til E&xcel" (Ctrl+Ø), "Vis udskrift" (Ctrl+U, the screen's caption) and "&Udskriv..."
    // (Ctrl+P) in Menu; "Find" (F5, the screen's caption) and "Ryd søge felter" (Ctrl+F5) in Funktioner.
    THandling TilExcelPunkt(QMenu *Menu, const char *Navn, std::function<void()> Kald);
    THandling VisUdskriftPunkt(QMenu *Menu, const char *Navn, const QString &Caption, std::function<void()> Kald);
    THandling UdskrivPunkt(QMenu *Menu, std::function<void()> Kald);
    THandling FindPunkt(QMenu *Funktioner, const QString &Caption, std::function<void()> Kald);
    THandling RydSoegefelterPunkt(QMenu *Funktioner, std::function<void()> Kald);

    // "Marker alle": every row the list shows is marked, and the list is drawn again.
    void MarkerAlle();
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
    // A closing list lets go of its rows: the fetch thread reads through the grid controller, so it is stopped
    // first; then the grid and both object controllers drop their objects.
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

    // The refresh of a list read in the background, after a lost answer (TfrmQ27::SaetGenindlaesning): Find
    // reads the first page again. The page's arrival changes the current row, and a row change clears the panel
    // of the row's errors; until the page is in, the panel keeps what it shows, the message that the change may
    // have been kept, which tells why the list now shows what the server holds.
    void ListensGenindlaesning(std::function<void()> Find);
    // Given every fetch of the list's pages: its next delivery after Find ends the wait.
    void FoelgGenindlaesning(TThreadFetchGridController *Hentning);
    // Whether a row change may clear the panel now.
    bool MaaRyddes() const { return !FGenindlaeser; }

    // Alt+Æ goes into the list, to "V&ælg".
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    // Other than by Esc, the row being edited is stored first, and the dialog stays open while the panel shows an
    // error or the rows' session holds what was not stored.
    void done(int Result) override;

private:
    TQ27Grid *FGrid = nullptr;
    int FVaelgKolonne = 0;
    TfmErrorPanel *FPanel = nullptr;
    TKOVEditSession *FRaekker = nullptr;
    QAction *FUdskriv = nullptr;
    QAction *FTilExcel = nullptr;
    bool FGenindlaeser = false;
};
