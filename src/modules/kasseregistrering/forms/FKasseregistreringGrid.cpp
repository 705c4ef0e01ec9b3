// The cash-book screen and its posting grid: the grid's events that the screen adds to, the editing
// commands and the questions a save brought back.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScopeGuard>

#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/frameForvalg.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/kasseregistrering/forms/frameSummer.h"
#include "modules/main/MultiError.h"
#include "modules/main/forms/FMainForm.h"

namespace {

// A posting held by one reference of its own while a command works on it.
class THoldtPostering
{
public:
    // Takes one reference more on the posting, so that it outlives a reload or a delete that takes
    // it out of the grid's list while the command still reads it. A null posting is accepted and
    // takes none.
    explicit THoldtPostering(TEksternposteringStateCO *Postering)
        : FPostering(Postering)
    {
        if (FPostering)
            FPostering->IncRefCount();
    }
    // Gives back the one reference taken by the constructor. Copying is barred because two holders
    // would give back the same reference twice.
    ~THoldtPostering() { TKOVForretningsKlasse::Free(FPostering); }
    THoldtPostering(const THoldtPostering &) = delete;
    THoldtPostering &operator=(const THoldtPostering &) = delete;

private:
    TEksternposteringStateCO *FPostering;
};

// An error list holds an error when any of its entries is one; a single error is one.
bool HarFejl(const TKOVError *Error)
{
    // No error object at all counts as no error, so callers can pass a posting's Error() straight
    // in.
    if (!Error)
        return false;
    // A list that holds nothing but warnings answers false here, and the command that asks may
    // then go on to reload.
    if (const auto *liste = dynamic_cast<const TMultiError *>(Error))
        return liste->Contains(true, false);
    return true;
}

} // namespace

// Finds the grid's own action for a menu item of the screen. A name that is not in the table is
// looked up unchanged: mniType becomes mniBetalingsarter, while mniFortryd stays mniFortryd. Null
// comes back when the frame has no action of that name.
QAction *TfrmKasseregistrering::GridPunkt(const QString &Punkt) const
{
    // The screen's items and the grid's differ in a few names.
    static const QHash<QString, QString> andreNavne{{QStringLiteral("mniMomssatser"), QStringLiteral("mniMomsSatser")},
        {QStringLiteral("mniType"), QStringLiteral("mniBetalingsarter")},
        {QStringLiteral("mniNotater"), QStringLiteral("mniNotatOversigt")}};
    return framePosteringsGrid->findChild<QAction *>(andreNavne.value(Punkt, Punkt));
}

// Puts the screen's handlers on top of the grid frame's. Setting a handler replaces the one before
// it, so each one set here must either call the frame's own handling itself or stand in for it
// completely.
void TfrmKasseregistrering::ForbindGrid()
{
    TfmPosteringsGrid *frame = framePosteringsGrid;
    TQ27Grid *grid = frame->grPosteringer;

    // The frame outlives the screen by a moment: from the screen's destruction on, its events reach
    // only its own handlers.
    const std::shared_ptr<bool> aktiv = FAktiv;
    // The capture reads the grid's present handler before the new one is set, which keeps the
    // frame's handling in the chain. It runs first, so the screen's defaults are put on a line the
    // frame has finished with.
    grid->SetOnKOVNewObjectCreated([this, aktiv, eget = grid->OnKOVNewObjectCreated()](TKOVForretningsKlasse *Obj) {
        if (eget)
            eget(Obj);
        if (*aktiv)
            grPosteringerKOVNewObjectCreated(Obj);
    });
    // The balance is adjusted after the frame's own handler has seen the new value. The cast gives
    // null for an object that is not a posting.
    grid->SetOnKOVNewValue([this, aktiv, eget = grid->OnKOVNewValue()](
                               TKOVForretningsKlasse *Obj, const QString &Kolonne, TKOVError *&Fejl) {
        if (eget)
            eget(Obj, Kolonne, Fejl);
        if (*aktiv)
            frameSummer->JusterSaldo(dynamic_cast<TEksternposteringStateCO *>(Obj));
    });
    // While the screen lives, its handler calls the frame's as one of its steps; afterwards the
    // frame's is called directly. Calling both here would run the frame's handling twice.
    frame->esMain->SetOnKOVPostCommit([this, aktiv, frame](QObject *) {
        if (*aktiv)
            framePosteringsGridesMainKOVPostCommit();
        else
            frame->esMainKOVPostCommit();
    });
    // Once the screen is going down, Handled is left as it came, and the error is not claimed by
    // this handler.
    frame->esMain->SetOnKOVHandleError([this, aktiv](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        if (*aktiv)
            framePosteringsGridesMainKOVHandleError(Obj, Error, Handled);
    });
    frame->pocMain->SetOnKOVChange([this, aktiv, frame](QObject *) {
        if (*aktiv)
            framePosteringsGridpocMainKOVChange();
        else
            frame->pocMainKOVChange();
    });
    frame->reqOphaevDialog->SetOnKOVExecute([this, aktiv](QObject *) {
        if (*aktiv)
            framePosteringsGridreqOphaevDialogKOVExecute();
    });
    // Lets eventFilter see the double click on the heading, which reloads the postings.
    frame->lbRegistrering->installEventFilter(this);

    // New, delete and undo of the grid's popup menu run the screen's handlers; the payment types the
    // grid's dialog and then the screen's rebuild of the defaults.
    const auto skaermens = [this](QAction *GridPunkt, void (TfrmKasseregistrering::*Handling)()) {
        // Drops every receiver of the action's triggered signal before the screen's is connected.
        // Without it one click would run the frame's command as well as the screen's, for instance
        // adding two lines for one "new".
        disconnect(GridPunkt, &QAction::triggered, nullptr, nullptr);
        connect(GridPunkt, &QAction::triggered, this, [this, Handling] { (this->*Handling)(); });
    };
    skaermens(frame->mniNyPostering, &TfrmKasseregistrering::NyPostering);
    skaermens(frame->mniSletPostering, &TfrmKasseregistrering::SletPostering);
    skaermens(frame->mniFortryd, &TfrmKasseregistrering::Fortryd);
    connect(frame->mniBetalingsarter, &QAction::triggered, this, [this] { frameForvalg->GenindlaesBetalingsarter(); });

    // Must come after the actions have been rewired above only in the sense that both work on the
    // same menu; the shortcuts themselves are the business of FjernGridGenveje.
    FjernGridGenveje();

    // The main window's print items print the grid while this screen is the module.
    if (TfrmMainForm *hoved = Hovedvindue()) {
        // Finds the main window's item by its object name and passes its click on to the grid's
        // action. An item that is not found is skipped without a message. With this screen as the
        // context of the connection, Qt drops it when the screen is destroyed.
        const auto udskriv = [this, hoved](const char *Hovedpunkt, QAction *GridPunkt) {
            if (QAction *punkt = hoved->findChild<QAction *>(QString::fromLatin1(Hovedpunkt)))
                connect(punkt, &QAction::triggered, this, [GridPunkt] {
                    if (GridPunkt->isEnabled())
                        GridPunkt->trigger();
                });
        };
        udskriv("mniUdskriv", frame->mniUdskriv);
        udskriv("mniVisUdskrift2", frame->mniVisudskrift);
    }

    // The hint of the grid goes when the program loses the focus.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState Tilstand) {
        // Any state but active closes the hint, also the one where the program is merely inactive
        // behind another window.
        if (Tilstand != Qt::ApplicationActive)
            framePosteringsGrid->LukHint(false);
    });
}

bool TfrmKasseregistrering::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == framePosteringsGrid->lbRegistrering && Event->type() == QEvent::MouseButtonDblClick) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The guard restores the cursor also when Opfrisk throws. Override cursors are a stack in
        // Qt, so each one set needs exactly one restore.
        const auto normal = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        Opfrisk();
        // The double click is used up here and does not reach the label.
        return true;
    }
    return TfrmQ27::eventFilter(Watched, Event);
}

// ---------------------------------------------------------------------------------------------------
// The grid's events

void TfrmKasseregistrering::grPosteringerKOVNewObjectCreated(TKOVForretningsKlasse *Obj)
{
    // While the grid is moving its focus cell, a line created on the way gets no defaults and no
    // focus request.
    if (framePosteringsGrid->doingFocusColRow())
        return;
    auto *ny = dynamic_cast<TEksternposteringStateCO *>(Obj);
    if (!ny)
        return;
    TQ27Grid *grid = framePosteringsGrid->grPosteringer;
    TKOVObjectList *liste = grid->GetObjectList();
    TEksternposteringStateCO *forrige = nullptr;
    // Finds the line the defaults may be taken from. A new line already in the list has its
    // neighbour one row up: with one fixed row and the cursor in row 4, the line has index 3 and
    // the neighbour 4 - 1 - 1 = 2. In the first row the sum is -1 and there is no neighbour.
    if (liste->IndexOf(ny) >= 0) {
        const int over = grid->Row() - grid->FixedRows() - 1;
        if (over >= 0 && over < liste->Count())
            forrige = static_cast<TEksternposteringStateCO *>(liste->Objects(over));
    } else if (liste->Count() > 0) {
        // The new line is not in the list yet, so the last line there is the one it will follow.
        forrige = static_cast<TEksternposteringStateCO *>(liste->Objects(liste->Count() - 1));
    }
    frameForvalg->AnvendForvalg(grid, ny, forrige);
    // A date the defaults could not complete sends the user to the date column first. If the
    // cursor is there already, no request is posted. Both focus moves are posted and not made
    // here, inside the grid's event.
    if (frameForvalg->DatoUfuldstaendig()) {
        const TObjectColumn *kolonne = grid->GetCurrentColumn();
        if (!kolonne || kolonne->PropertyName.compare(QLatin1String("posteringsDato"), Qt::CaseInsensitive) != 0)
            reqFokuserPosteringsdato->PostRequest(nullptr);
    } else {
        framePosteringsGrid->reqFokuserFoersteKolonne->PostRequest(nullptr);
    }
}

void TfrmKasseregistrering::framePosteringsGridpocMainKOVChange()
{
    // This handler has replaced the frame's, so the frame's work on a change of line is called
    // from here, before the screen reads the current posting.
    framePosteringsGrid->pocMainKOVChange();
    TEksternposteringStateCO *postering = AktuelPostering();
    // The panel follows the line: a posting with a stored error shows it again each time it
    // becomes current, and one without clears what the previous line left there.
    if (postering && postering->Error())
        VisPosteringsFejl(postering->Error());
    else
        frameErrorPanel->RydFejl();
    // Called with null too when there is no current posting, so that the sums do not go on
    // remembering a line that has been left.
    frameSummer->HuskPostering(postering);
}

void TfrmKasseregistrering::framePosteringsGridesMainKOVPostCommit()
{
    // Taken before the frame's handling, so that the payment type check below concerns the posting
    // that was current when the commit was reported, even if that handling moves the cursor.
    TEksternposteringStateCO *postering = AktuelPostering();
    framePosteringsGrid->esMainKOVPostCommit();
    frameErrorPanel->RydFejl();
    frameSummer->KontrollerBetalingsart(postering);
}

void TfrmKasseregistrering::framePosteringsGridesMainKOVHandleError(
    TKOVForretningsKlasse *ObjectInError, TKOVError *Error, bool &Handled)
{
    // An error that comes with the event goes before one stored on the object. With neither, no
    // error is shown and no sound given, but the row and the menus are still renewed.
    if (Error) {
        TEksternposteringStateCO *postering = AktuelPostering();
        // The posting gets a clone, so its error has a life of its own apart from the event's. The
        // comparison avoids replacing an error by a copy of itself when the event carries the
        // posting's own.
        if (postering && postering->Error() != Error)
            postering->SetError(Error->Clone());
        VisPosteringsFejl(Error);
        QApplication::beep();
    } else if (ObjectInError && ObjectInError->Error()) {
        VisPosteringsFejl(ObjectInError->Error());
        QApplication::beep();
    }
    framePosteringsGrid->grPosteringer->RedrawCurrentRow();
    framePosteringsGrid->OpdaterMenuer();
    // Set in all cases, also when there was no error to show, so the session does not go on to its
    // own handling.
    Handled = true;
}

void TfrmKasseregistrering::framePosteringsGridreqOphaevDialogKOVExecute()
{
    // Waiting for the save below can bring up a further question, which enters this method again.
    // The depth counts the calls under way, and only the outermost one clears the reload flag. If
    // a call at depth 2 reloads, the one at depth 1 still finds the flag set and stops.
    ++FSpoergsmaalDybde;
    const auto ned = qScopeGuard([this] {
        if (--FSpoergsmaalDybde == 0)
            FOpfrisketISpoergsmaal = false;
    });
    TfmPosteringsGrid *frame = framePosteringsGrid;
    TEksternposteringStateCO *postering = AktuelPostering();
    if (!postering || !frame->BekraeftSpoergsmaal(postering))
        return;
    // The wait and the reload below can take the line out of the list; the reference keeps it
    // readable until the method ends.
    const THoldtPostering holdt(postering);
    // The lines that got the same questions (the other lines of a voucher the account links split) go with
    // the answer too, so that the voucher is stored whole; they are not read again, which would drop them.
    const QList<TEksternposteringStateCO *> sendt = frame->GemBesvarede(postering);
    // No line is to be added or deleted while the answered posting is on its way to the server.
    mniNyPostering->setEnabled(false);
    mniSletPostering->setEnabled(false);
    // The answer was given in a dialog and not typed in a cell, so the row is marked as changed
    // for UpdateCurrentRow to have something to store.
    frame->grPosteringer->SetRowModified();
    frame->grPosteringer->UpdateCurrentRow();
    // Stops when the save did not finish, or when a nested question has reloaded the list
    // meanwhile and the rest of the work is done.
    if (!VentPaaGemning() || FOpfrisketISpoergsmaal)
        return;
    TQ27Grid *grid = frame->grPosteringer;
    // The line may have left the list during the wait; a negative index means that there is no row
    // to redraw.
    const int index = grid->GetObjectList()->IndexOf(postering);
    if (index >= 0)
        grid->RedrawRow(index);
    // The lines sent along are read again only when the answered posting came back with no error
    // object at all. The reload further down is less strict and accepts one with warnings only.
    if (!postering->Error())
        frame->GenlaesFejlramte(sendt);
    if (!HarFejl(postering->Error()) && frame->Visning() == 0) {
        // A reload would drop the lines kept in error that the server does not hold.
        if (!frame->HarUafklaredeLinier()) {
            // Set before the reload, so that an outer call waiting in the same method sees it as
            // soon as control returns there.
            FOpfrisketISpoergsmaal = true;
            Opfrisk();
        }
        reqListSummer->PostRequest(nullptr);
    }
}

// ---------------------------------------------------------------------------------------------------
// Editing commands

void TfrmKasseregistrering::NyPostering()
{
    // The command in the frame can decline to add a line. Comparing the count before and after
    // tells the two cases apart, and the defaults are then put on the new line only, never on the
    // line that happened to be current.
    TfmPosteringsGrid *frame = framePosteringsGrid;
    frame->LukHint(false);
    const int foer = frame->grPosteringer->GetObjectList()->Count();
    frame->mniNyPosteringClick();
    if (frame->grPosteringer->GetObjectList()->Count() > foer)
        grPosteringerKOVNewObjectCreated(AktuelPostering());
}

void TfrmKasseregistrering::SletPostering()
{
    TfmPosteringsGrid *frame = framePosteringsGrid;
    frame->LukHint(false);
    TEksternposteringStateCO *postering = AktuelPostering();
    // A posting whose save is still under way is left alone, since its outcome is not known yet;
    // so is a grid that cannot be edited.
    if (!postering || frame->AktuelVenterPaaGemning() || !frame->grPosteringer->KOVEditable())
        return;
    // A deleted posting leaves the list, but its error is read below, so it is held until the
    // method returns.
    const THoldtPostering holdt(postering);
    frame->SletPostering(postering);
    reqListSummer->PostRequest(nullptr);
    // A refusal may name the posting that stands in the way.
    const TKOVError *fejl = postering->Error();
    // The first additional text is used as the object id of another posting. The list belongs to
    // the error, which lives as long as the held posting keeps it.
    const QStringList *tekster = fejl ? fejl->AdditionalText() : nullptr;
    if (tekster && !tekster->isEmpty()) {
        TKOVForretningsKlasse *fundet
            = TKOVCorbaObject::Find(TEksternposteringStateCO::StaticClass(), tekster->first());
        // Releases the reference from the search on each way out, also when the object found is
        // not a posting.
        const auto frigiv = qScopeGuard([fundet] { TKOVForretningsKlasse::Free(fundet); });
        if (auto *anden = dynamic_cast<TEksternposteringStateCO *>(fundet)) {
            // The selection is cleared before the move, so that the posting in the way does not
            // end up as one more line in an old selection.
            frame->grPosteringer->Selection()->Clear();
            GaaTilPostering(anden);
            frame->grPosteringer->update();
        }
    }
}

void TfrmKasseregistrering::Fortryd()
{
    TfmPosteringsGrid *frame = framePosteringsGrid;
    frame->LukHint(false);
    // A save under way must be finished before there is a settled state to go back to. The current
    // posting is read only afterwards, because the wait may change it.
    if (!VentPaaGemning())
        return;
    TEksternposteringStateCO *postering = AktuelPostering();
    if (postering) {
        const THoldtPostering holdt(postering);
        frame->FortrydPostering(postering);
        frameErrorPanel->RydFejl();
        // An undone line that is still new, by its "[NEW]" id, has lost its defaults with the rest
        // and gets them again. The test on the current posting leaves out a line that the undo has
        // moved away from.
        if (AktuelPostering() == postering && postering->ObjectID().startsWith(QLatin1String("[NEW]")))
            grPosteringerKOVNewObjectCreated(postering);
    }
    reqListSummer->PostRequest(nullptr);
}

// Runs the grid's action and not a dialog of its own, so the rebuild of the defaults connected in
// ForbindGrid follows here too.
void TfrmKasseregistrering::Betalingsarter()
{
    if (QAction *punkt = framePosteringsGrid->mniBetalingsarter; punkt->isEnabled())
        punkt->trigger();
}
