#pragma once

// The call shapes of TBudgetFacadeCO's methods beyond those all facades share: a save that takes the
// object's pending edits first, a delete by id, a call without result under one of the failure mappings,
// a scalar answer, the current budget version and a var list that receives the answer's.

#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "kovtools/KOVList.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/SystemKlasse.h"

namespace budgetfacade {

// Takes Obj's pending edits (SaveObject), sends its value and takes the answer into it.
template<class TCO, class TCall>
TCO *BudgetSave(TCO *Obj, TCall Call)
{
    Obj->SaveObject();
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleObjectSaveError, Obj, [&] {
        const auto saved = Call(Obj->GetState());
        FacadeCalls::TakeAnswer(Obj, saved);
    });
    return Obj;
}

// Deletes a stored Obj on the server by its id, then on the client; a never-stored one only on the client.
template<class TCall>
void BudgetDeleteById(TKOVCorbaObject *Obj, TCall Call)
{
    FacadeCalls::DeleteOne(Obj, false, [&] { Call(Obj->ObjectID()); });
}

// A call with no result: read, object save or plain save without object.
template<class TCall>
void BudgetRead(TCall Call)
{
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleCallError, true, Call);
}

template<class TCall>
void BudgetObjectSave(TCall Call)
{
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleObjectSaveError, static_cast<TKOVCorbaObject *>(nullptr), Call);
}

template<class TCall>
void BudgetPlainSave(TCall Call)
{
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleSaveError, static_cast<TKOVForretningsKlasse *>(nullptr), Call);
}

// A scalar answer; its empty value after a failure swallowed while the program closes.
template<class T, class TCall>
T BudgetScalar(TCall Call)
{
    T result{};
    BudgetRead([&] { result = Call(); });
    return result;
}

// A scalar answer of a call under the object-save mapping without object.
template<class T, class TCall>
T BudgetScalarSave(TCall Call)
{
    T result{};
    BudgetObjectSave([&] { result = Call(); });
    return result;
}

// The version the budget screens work in, read at each call: the line-control screen may change it.
inline int AktuelVersion()
{
    return FacadeCalls::System().aktuelBudgetVersionNr();
}

// Frees the list a var parameter held before it receives the answer's.
inline void ReplaceList(TKOVObjectList *&Var, TKOVObjectList *List)
{
    if (Var)
        TFrigivObjektListe()(Var);
    Var = List;
}

// Each object of List takes the value of the same place, when List holds as many objects as there are
// values: a list in which the identity map dropped a duplicate cannot be matched place by place.
template<class TValues>
void WriteBack(const TKOVObjectList *List, const TValues &Values)
{
    if (!List || List->Count() != Values.size())
        return;
    for (int i = 0; i < Values.size(); ++i)
        FacadeCalls::TakeAnswer(static_cast<TKOVCorbaObject *>(List->Objects(i)), Values.at(i));
}

// Var receives the list of the answer's values (by default live objects keep their values), which then
// take them place by place (WriteBack). The list Var held stays its holder's.
template<class TCO, class TValues>
void ReplaceAndWriteBack(
    TKOVObjectList *&Var, const TValues &Values, FacadeCalls::TRefresh Refresh = FacadeCalls::TRefresh::KeepLive)
{
    Var = FacadeCalls::ListFromStates(TCO::StaticClass(), FacadeCalls::ToStates(Values), Refresh);
    WriteBack(Var, Values);
}

// The client object of an answer's value; null for no value or no id.
template<class TCO, class TValue>
TCO *ObjectFromAnswer(const std::shared_ptr<TValue> &Value)
{
    return Value && !Value->id().isEmpty() ? TQ27CorbaFacade::GetObjectFromState<TCO>(Value->id(), Value) : nullptr;
}

// Var gives back the object it held and receives the one of Value (null for no value or no id).
template<class TCO, class TValue>
void ReplaceObject(TCO *&Var, const std::shared_ptr<TValue> &Value)
{
    TKOVForretningsKlasse::Free(Var);
    Var = ObjectFromAnswer<TCO>(Value);
}

// A screen list: the columns (TKolonneCO from the sequence TKolonner), the lines (TLineCO from TLines)
// and, when the server reported any, the errors. Call(kolonner, linier, fejl) fills the stub's out
// parameters. While the program closes the lists come back empty.
template<class TKolonneCO, class TKolonner, class TLineCO, class TLines, class TCall>
void ScreenList(TKOVObjectList *&Kolonner, TKOVObjectList *&Linier, TMultiError *&Fejl, TCall Call)
{
    TKolonner kolonner;
    TLines linier;
    generel::InvalidStateStates fejl;
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleCallError, true, [&] { Call(kolonner, linier, fejl); });
    Kolonner = FacadeCalls::ListFromStates(TKolonneCO::StaticClass(), FacadeCalls::ToStates(kolonner));
    Linier = FacadeCalls::ListFromStates(TLineCO::StaticClass(), FacadeCalls::ToStates(linier));
    FacadeCalls::SetErrors(Fejl, fejl, false);
}

// A delete of a line's corrections: the line's pending edits are taken first, and the server's errors go to
// Fejl when there are any. Call(linie, fejl) fills the stub's out parameter.
template<class TLineCO, class TCall>
void CorrectionDelete(TLineCO *Linie, TMultiError *&Fejl, TCall Call)
{
    Linie->SaveObject();
    generel::InvalidStateStates fejl;
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleCallError, true, [&] { Call(Linie->GetState(), fejl); });
    FacadeCalls::SetErrors(Fejl, fejl, false);
}

// A budget line's save. With questions only Spoergsmaal is set: the screen asks and saves again with
// its confirmation; the lines and errors of that answer would show a save that did not happen. Otherwise
// Linier receives the changed lines and Fejl the errors, when there are any. Call(linie, linier, fejl,
// spoergsmaal) fills the stub's out parameters.
template<class TLineCO, class TCall>
void LineSave(TLineCO *Linie, TKOVObjectList *&Linier, TMultiError *&Fejl, TMultiError *&Spoergsmaal, TCall Call)
{
    Linie->SaveObject();
    QList<decltype(Linie->GetState())> linier;
    generel::InvalidStateStates fejl;
    generel::InvalidStateStates spoergsmaal;
    bool svaret = false;
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleCallError, true, [&] {
        Call(Linie->GetState(), linier, fejl, spoergsmaal);
        svaret = true;
    });
    if (!svaret)
        return;
    if (!spoergsmaal.isEmpty()) {
        FacadeCalls::SetErrors(Spoergsmaal, spoergsmaal, true);
        return;
    }
    Linier = FacadeCalls::ListFromStates(TLineCO::StaticClass(), FacadeCalls::ToStates(linier));
    FacadeCalls::SetErrors(Fejl, fejl, false);
}

} // namespace budgetfacade
