#pragma once

// What the two price-group dialogs share: a paged grid of one class at the national, district or property
// level the radio buttons choose, edited through an edit session whose commit saves the row, the level's
// commands on the current row (new, undo, delete a version) and "OK", which saves what is left.

#include <functional>
#include <memory>
#include <span>

#include <QString>
#include <QStringList>

#include "controls/Q27Dialog.h"
#include "controls/Q27Layout.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"

class QAction;
class QMenu;
class QPushButton;
class TAbstraktGridController;
class TFagImplGridController;
class QColor;
class TKOVDate;
class TKOVError;
class TKOVForretningsKlasse;
class TKontoKoblingMenuer;
class TPrisGrupperSelectionController;
class TQ27Grid;
class TQ27RadioButton;
class TThreadFetchGridController;
class TfmErrorPanel;
struct TQ27Kolonne;

class TfrmPrisGruppeDialog : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    ~TfrmPrisGruppeDialog() override;

    int GetSkriveAdgang() const override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TPrisGrupperSelectionController *Valg() const { return FValg.get(); }
    // Whether the cell may be edited at the level shown.
    virtual bool MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const = 0;

    QAction *mniNy = nullptr;
    QAction *mniKopi = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniSletVersion = nullptr;
    QAction *mniOverskrift = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniFormler = nullptr;
    TQ27RadioButton *rbEjendom = nullptr;
    TQ27RadioButton *rbKreds = nullptr;
    TQ27RadioButton *rbLand = nullptr;
    TfmErrorPanel *errPanel = nullptr;
    QPushButton *pbOk = nullptr;

protected:
    explicit TfrmPrisGruppeDialog(QWidget *Owner);

    // The edit session (validating), its object controller of class TKlasse and the request that moves
    // the grid to a saved row, named as the dialog names them.
    template<class TKlasse>
    void OpretSession(TKOVEditSession *&Session, const char *SessionNavn, TKOVObjectController *&Controller,
        const char *ControllerNavn, TKOVRequestHandler *&Request, const char *RequestNavn)
    {
        Q27Layout::ObjectController(Controller, ControllerNavn)
            .Class<TKlasse>()
            .Session(Q27Layout::EditSession(Session, SessionNavn))
            .Owner(this);
        Request = new TKOVRequestHandler(this);
        Request->setObjectName(QLatin1String(RequestNavn));
        FSession = Session;
        FController = Controller;
    }
    // Gives the built Grid its Kolonner, edited as MaaRedigere allows, the commands' states following each
    // new value and change of row.
    void OpsaetKolonner(TQ27Grid *Grid, std::span<const TQ27Kolonne> Kolonner);
    // Loads the grid's columns and binds them to the object controller, editable and saving each row.
    void IndlaesKolonner();
    // The commands both dialogs have in their menus. "N&y" and Tekst ("Kopi"), which saves the current row as
    // the commit does, in Rediger.
    void OpretNy(QMenu *Rediger);
    void OpretKopi(QMenu *Rediger, const QString &Tekst);
    // Rediger ends with "&Fortryd" and "&Slet version" (SletVersion); then the menu "&Vis", with "&Overskrift"
    // (Overskrift) and "&Værktøjslinie", which shows and hides the tool bar (VisVaerktoejslinie).
    void OpretFortrydOgVis(const TKontoKoblingMenuer &Menuer, QMenu *Rediger, const std::function<void()> &SletVersion,
        const std::function<void()> &Overskrift, const std::function<void(bool)> &VisVaerktoejslinie);
    // The set-up and help menus, the dialog's help item named HjaelpNavn and captioned HjaelpTekst.
    void OpretOpsaetningOgHjaelp(
        const TKontoKoblingMenuer &Menuer, int HelpContext, const char *HjaelpNavn, const QString &HjaelpTekst);
    // A cell's colours: red text for a line's own error, grey where the cell is closed, the level's colour
    // where the level shown set NiveauEgenskab.
    void FarvCelle(TKOVForretningsKlasse *Obj, const QString &Egenskab, const QString &NiveauEgenskab, QColor &Baggrund,
        QColor &Tekst) const;
    // Ties the grid to the session: a commit saves the row (EfterCommit), a refusal stands in the panel
    // with its row redrawn; "OK" saves and closes.
    void ForbindGrid();
    // The paging of Grid (a TFagImplGridController of the selection), each delivery passed to Leveret.
    void OpretHentning(const QString &Navn, std::unique_ptr<TFagImplGridController> Grid);
    // The level the user starts at: the property's where one is chosen, else the district's, else the
    // nation's; the levels above the user's place are closed.
    void VaelgStartNiveau();
    // Frees the grid's rows and the controllers before the dialog's own members go; each dialog's
    // destructor calls it.
    void FrigivListe();

    virtual void Leveret(int Art) = 0;
    virtual void EfterCommit() = 0;
    // Clears the panel and what the dialog remembers of its errors.
    virtual void RydFejl();

    // Redraws the row of a line whose error is shown, and the commands' states.
    void GentegnFejlRaekke(TKOVForretningsKlasse *Obj);
    void FoerRaekkeskift();
    void Ny();
    // The current row's changes thrown away: a new row goes, a saved one is shown as the server has it.
    void Fortryd();
    // Deletes Obj as SletMaade of the selection says, or drops it from the grid while it is new.
    void FjernRaekke(TKOVForretningsKlasse *Obj, int SletMaade);
    // FjernRaekke with its refusal shown on Obj's row.
    void SletRaekke(TKOVForretningsKlasse *Obj, int SletMaade);
    // Whether the level may be changed: no error shown and no row changed. Sets the level buttons by it.
    bool OpdaterNiveauKnapper();
    void pbOkClick();

    // Asks Kode's question with Argumenter; true for yes.
    static bool Spoerg(int Kode, const QStringList &Argumenter);
    // Dato as dd-MM-yy, empty for none.
    static QString DatoTekst(const TKOVDate *Dato);
    // The end of the task period as DatoTekst gives it.
    static QString OpgaveSlutTekst();

    void showEvent(QShowEvent *Event) override;

    std::unique_ptr<TPrisGrupperSelectionController> FValg;
    std::unique_ptr<TFagImplGridController> FGrid;
    std::unique_ptr<TAbstraktGridController> FHentning;
    // The paging of FHentning; null once it is replaced by a single read of the whole list.
    TThreadFetchGridController *FSider = nullptr;
    TQ27Grid *FListe = nullptr;
    TKOVEditSession *FSession = nullptr;
    TKOVObjectController *FController = nullptr;
    int FSkriveAdgang = -1;
    // The panel's errors stay through the next change of row.
    bool FBevarFejl = false;
    bool FPlaceret = false;
};
