/*
 * Turns input in the hooked search fields into a deferred jump in the grid. Typing sets FAendret,
 * and Enter or loss of focus leads to FokusExit, which stores a hint in FHint and posts a request
 * whose execute event runs FindRaekke. FOptaget keeps the clearing of the other fields from
 * counting as typing. The controller must be set before Loaded, and the grid before the posted
 * search runs.
 */
#include "controls/Q27GridFokusController.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "kovtools/KOVDateEdit.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseHint.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVNumEdit.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectControls.h"
#include "kovtools/KOVRequestHandler.h"

namespace {

// The deferred search: the handler's execute event does the work.
class TFindRaekkeRequest : public TKOVRequest
{
public:
    void Execute() override { }
};

bool IsEnter(const QKeyEvent *Event)
{
    return Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
}

bool HasDigits(const QString &Text)
{
    for (QChar c : Text) {
        if (c.isDigit())
            return true;
    }
    return false;
}

} // namespace

TQ27GridFokusController::TQ27GridFokusController(QObject *Owner)
    : QObject(Owner)
    , FRequestHandler(new TKOVRequestHandler(this))
{
    FRequestHandler->SetOnKOVExecute([this](QObject *) { FindRaekke(); });
}

TQ27GridFokusController::~TQ27GridFokusController() = default;

// Call once: a second call would connect textChanged and append to FEdits again.
void TQ27GridFokusController::Loaded()
{
    if (!FKOVObjectController)
        return;
    for (QObject *field : FKOVObjectController->SearchFields()) {
        auto *edit = qobject_cast<QLineEdit *>(field);
        if (!edit)
            continue;
        const bool konto = qobject_cast<TQ27ObjectKontoNrEdit *>(edit) != nullptr;
        const bool hooked = konto || qobject_cast<TKOVNumEdit *>(edit) || qobject_cast<TKOVDateEdit *>(edit)
            || qobject_cast<TKOVObjectEdit *>(edit);
        if (!hooked)
            continue;
        edit->installEventFilter(this);
        // For account-number edits the key filter decides FAendret instead, so text set by code
        // does not count as a change.
        if (!konto)
            connect(edit, &QLineEdit::textChanged, this, [this, edit] { FokusChange(edit); });
        FEdits.append(edit);
    }
}

bool TQ27GridFokusController::eventFilter(QObject *Watched, QEvent *Event)
{
    auto *edit = qobject_cast<QLineEdit *>(Watched);
    if (!edit)
        return QObject::eventFilter(Watched, Event);
    if (Event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(Event);
        if (IsEnter(key)) {
            FokusExit(edit);
            return true;
        }
        if (qobject_cast<TQ27ObjectKontoNrEdit *>(edit) && !key->text().isEmpty()) {
            // The filter runs before the edit handles the key, so with 12 in the field, typing 3
            // reads 12 here.
            const QString before = edit->text();
            FAendret = !before.isEmpty() && before != QLatin1String("000000");
        }
    } else if (Event->type() == QEvent::FocusOut && FAfslutter != edit) {
        // The edit finishes its own exit (its value and exit event) before the search is set up.
        FAfslutter = edit;
        // The nested send comes through this filter again; FAfslutter then equals edit, so the
        // event reaches the edit. Returning true afterwards stops a second delivery.
        QCoreApplication::sendEvent(edit, Event);
        FAfslutter = nullptr;
        FokusExit(edit);
        return true;
    }
    return QObject::eventFilter(Watched, Event);
}

void TQ27GridFokusController::FokusChange(QLineEdit *Edit)
{
    // Clearing a field fires textChanged with empty text, which would otherwise reset FAendret in
    // the middle of FokusExit.
    if (FOptaget)
        return;
    if (qobject_cast<TKOVDateEdit *>(Edit))
        FAendret = HasDigits(Edit->text());
    else
        FAendret = !Edit->text().isEmpty();
}

void TQ27GridFokusController::Udfoer()
{
    FAendret = true;
    FokusExit(this);
}

void TQ27GridFokusController::RydAndreSoegefelter(QObject *Sender)
{
    for (const QPointer<QLineEdit> &edit : FEdits) {
        if (!edit || edit == Sender)
            continue;
        if (auto *konto = qobject_cast<TQ27ObjectKontoNrEdit *>(edit.data())) {
            if (TKOVEmbeddedClass *value = konto->GetEmbeddedObject())
                value->SetAsInteger(-1);
            konto->setText(QString());
        } else if (auto *date = qobject_cast<TKOVDateEdit *>(edit.data())) {
            if (TKOVEmbeddedClass *value = date->GetEmbeddedObject())
                value->SetAsInteger(0);
            date->ShowValue();
        } else {
            edit->setText(QString());
        }
    }
}

void TQ27GridFokusController::FokusExit(QObject *Sender)
{
    if (!FAendret || FOptaget)
        return;
    // Releases FOptaget on every return below. When the callback declines or no hint is built,
    // FAendret stays set, so the next exit tries again.
    struct TGuard
    {
        bool &Flag;
        ~TGuard() { Flag = false; }
    } guard{FOptaget};
    FOptaget = true;
    bool udfoer = true;
    if (FOnKOVudfoerFokusering)
        FOnKOVudfoerFokusering(udfoer);
    if (!udfoer || !FKOVObjectController)
        return;
    // Through Udfoer the fields stay as they stand.
    if (Sender != this)
        RydAndreSoegefelter(Sender);
    TKOVHint *hint = nullptr;
    if (!FKOVObjectController->GetSearchHint(hint, true))
        return;
    // FHint takes ownership and deletes a hint still waiting, so a later exit replaces the earlier
    // search.
    FHint.reset(hint);
    FRequestHandler->PostRequest(new TFindRaekkeRequest);
    // Cleared before FindRaekke runs: after Enter the field still has the focus, and setFocus on
    // the grid then brings a focus-out that would search again.
    FAendret = false;
}

void TQ27GridFokusController::FindRaekke()
{
    if (!FHint || !FKOVGrid || !FKOVGrid->isEnabled() || !FKOVGrid->isVisible()) {
        FHint.reset();
        FAendret = false;
        return;
    }
    // The search walks a copy holding an extra reference to each object, so changes to the grid's
    // list do not disturb the loop.
    TKOVObjectList kopi;
    for (TObject *obj : *FKOVGrid->GetObjectList()) {
        static_cast<TKOVForretningsKlasse *>(obj)->IncRefCount();
        kopi.Add(obj);
    }
    struct TCleanUp
    {
        TQ27GridFokusController *Self;
        TKOVObjectList &List;
        ~TCleanUp()
        {
            ReleaseListObjects(&List);
            List.Clear();
            Self->FHint.reset();
            Self->FAendret = false;
        }
    } cleanUp{this, kopi};
    for (int i = 0; i < kopi.Count(); ++i) {
        auto *obj = static_cast<TKOVForretningsKlasse *>(kopi.Items(i));
        if (!obj->MatchesHint(FHint.get()))
            continue;
        const int row = FKOVGrid->RowOfObject(obj);
        if (row < 0)
            continue;
        FKOVGrid->GotoCell(-1, row);
        const int visible = FKOVGrid->VisibleRowCount();
        // Puts the row on top unless that would leave room below the last row. With 101 rows, 1
        // fixed and 20 visible, row 50 becomes the top row, while row 95 gives 101 - 20 = 81. With
        // 5 rows, -15 is raised to 1.
        if (FKOVGrid->RowCount() - row >= visible)
            FKOVGrid->SetTopRow(row);
        else
            FKOVGrid->SetTopRow(std::max(FKOVGrid->FixedRows(), FKOVGrid->RowCount() - visible));
        FKOVGrid->setFocus();
        return;
    }
    // Reached only when no matching object has a row; a hidden or disabled grid drops the search
    // without this call.
    if (FOnKOVobjektIkkeFundet)
        FOnKOVobjektIkkeFundet();
}
