#pragma once

// The client objects of a value's nested values (the months of an operating credit, the calculations of
// a delivery), in a list the parent object owns.

#include <memory>

#include <QList>

#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/main/KOVCorbaObject.h"

namespace budgetunderliste {

// An empty list of Class, known to the identity map, so an element deleted on the client leaves it.
inline std::unique_ptr<TKOVObjectList> NyListe(const TKOVClass *Class)
{
    auto liste = std::make_unique<TKOVObjectList>();
    liste->SetListClass(Class);
    TaskBroker()->AddObjectList(liste.get(), Class);
    return liste;
}

// Liste receives the objects of Values: a live object is refreshed from its newer value, not made twice.
// The old elements are released only after the listing, so one held by this list alone lives on. A
// nested value that cannot be read (none in its place) leaves the list empty, not the parent unread.
template<class TValue>
void Genopbyg(TKOVObjectList &Liste, const TKOVClass *Class, const QList<std::shared_ptr<TValue>> &Values)
{
    QList<std::shared_ptr<TValueState>> states;
    bool laesbar = true;
    for (const auto &value : Values) {
        laesbar = laesbar && value != nullptr;
        states.append(value);
    }
    if (!laesbar)
        states.clear();
    const std::unique_ptr<TKOVHint> hint(Class->CreateHint());
    auto *corbaHint = static_cast<TKOVCorbaHint *>(hint.get());
    corbaHint->SetRefresh(true);
    corbaHint->SetStates(std::move(states));
    const std::unique_ptr<TKOVObjectList> ny(Class->List(hint.get()));
    Liste.Assign(ny.get());
    ny->ClearItems();
}

} // namespace budgetunderliste
