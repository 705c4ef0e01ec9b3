#pragma once

// The copy code that a hand-written client object with its own Assign and CopyState shares with the
// generated ones: the generated members copied as the generator copies them, so that the class adds only
// what it keeps beside them (its sub-lists, a typed account). The class hands in its generated member
// routines, which it alone may call.

#include <memory>

#include <QScopeGuard>

#include "kovtools/KOVForretningsKlasse.h"

class TObject;

namespace ClientMemberCopy {

// Assign's common part: the base's properties and the generated members from a source of the same class.
// Answers the source, or null (nothing copied) for a source of another class or the object itself.
template<class TObj>
TObj *Assign(TObj &Obj, TObject *Source, void (TObj::*AssignMembers)(const TObj &))
{
    auto *source = dynamic_cast<TObj *>(Source);
    if (!source || source == &Obj)
        return nullptr;
    Obj.TObj::inherited::Assign(Source);
    (Obj.*AssignMembers)(*source);
    return source;
}

// For the rest of the caller's scope the object's changes make no edit-log entries and no notices of their
// own: a load writes its typed values (account numbers, dates) like the generated fields.
template<class TObj>
[[nodiscard]] auto UntrackedLoad(TObj &Obj)
{
    const bool tracking = Obj.Tracking();
    Obj.SetTracking(false);
    return qScopeGuard([&Obj, tracking] { Obj.SetTracking(tracking); });
}

// CopyState's load after the base's: the id of the value received, and for a value with an id Before(value),
// the generated members, After(value) and the change notice of a reload; a value without an id changes
// nothing else. For a class whose save has steps of its own around the generated members.
template<class TObj, class TValue, class TBefore, class TAfter>
void LoadState(TObj &Obj, void (TObj::*FromValue)(const TValue &), TBefore Before, TAfter After)
{
    const auto value = Obj.template StateAs<TValue>();
    if (!value)
        return;
    Obj.SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    Before(*value);
    (Obj.*FromValue)(*value);
    After(*value);
    if (Obj.Reloading() && Obj.IsRegistered())
        Obj.Notify(nullptr, KOVNotice::Changed, nullptr);
}

// The same without a step before the generated members.
template<class TObj, class TValue, class TAfter>
void LoadState(TObj &Obj, void (TObj::*FromValue)(const TValue &), TAfter After)
{
    LoadState(
        Obj, FromValue, [](const TValue &) {}, After);
}

// CopyState's common part after the base's. Saving: the generated members into a new value, the object's
// state. Loading: as LoadState.
template<class TObj, class TValue, class TBefore, class TAfter>
void CopyState(TObj &Obj, bool Save, void (TObj::*ToValue)(TValue &) const, void (TObj::*FromValue)(const TValue &),
    TBefore Before, TAfter After)
{
    if (Save) {
        auto value = std::make_shared<TValue>();
        (Obj.*ToValue)(*value);
        Obj.SetState(value);
        return;
    }
    LoadState(Obj, FromValue, Before, After);
}

// The same without a step before the generated members.
template<class TObj, class TValue, class TAfter>
void CopyState(
    TObj &Obj, bool Save, void (TObj::*ToValue)(TValue &) const, void (TObj::*FromValue)(const TValue &), TAfter After)
{
    CopyState(
        Obj, Save, ToValue, FromValue, [](const TValue &) {}, After);
}

} // namespace ClientMemberCopy
