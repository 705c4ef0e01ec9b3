/*
 * Keeps the chosen rows in one list that holds a reference to each, and passes changes and
 * executions on through Meld. SetSelected only picks between Add and Remove, so a tick in a list
 * follows the same path as a direct call. The list is updated before the owner is told, so a
 * handler reads the new state.
 */
#include "modules/fakturering/controlclasses/SelectionListController.h"

#include <QList>

#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVList.h"

TSelectionListController::TSelectionListController()
    : FList(std::make_unique<TKOVObjectList>())
{ }

TSelectionListController::~TSelectionListController()
{
    FList->ClearItems();
}

int TSelectionListController::Count() const
{
    return FList->Count();
}

void TSelectionListController::Meld(TKOVForretningsKlasse *Obj, const QString &Msg, const QString &Action)
{
    // Calling an empty std::function throws, so without a handler the notice is dropped.
    if (OnListAction)
        OnListAction(Obj, Msg, Action);
}

void TSelectionListController::Add(TKOVForretningsKlasse *Obj)
{
    // One reference per row: adding a row twice leaves one entry, and a single Remove gives it
    // back.
    if (Obj && FList->IndexOf(Obj) < 0) {
        Obj->IncRefCount();
        FList->Add(Obj);
    }
    Meld(Obj, QStringLiteral("add"));
}

void TSelectionListController::Remove(TKOVForretningsKlasse *Obj)
{
    if (Obj && FList->Remove(Obj) >= 0)
        TKOVForretningsKlasse::Free(Obj);
    Meld(Obj, QStringLiteral("remove"));
}

void TSelectionListController::SetSelected(TKOVForretningsKlasse *Obj, bool Selected)
{
    if (Selected)
        Add(Obj);
    else
        Remove(Obj);
}

void TSelectionListController::Clear()
{
    FList->ClearItems();
    Meld(nullptr, QStringLiteral("clear"));
}

void TSelectionListController::Execute(const QString &Action)
{
    // A handler may change the set while it is told: it is told of the rows chosen when it started, each
    // kept alive until all have been told.
    QList<TKOVForretningsKlasse *> valgte;
    for (int i = 0; i < FList->Count(); ++i) {
        valgte.append(FList->Objects(i));
        valgte.last()->IncRefCount();
    }
    for (TKOVForretningsKlasse *obj : valgte)
        Meld(obj, QStringLiteral("execute"), Action);
    for (TKOVForretningsKlasse *obj : valgte)
        TKOVForretningsKlasse::Free(obj);
}
