#pragma once

// The call shapes the facade objects' methods share: read one object, read a list, save, delete, the
// server's invalid states as errors or questions, and dates as the wire carries them.

#include <exception>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include <QList>
#include <QScopeGuard>
#include <QSet>

#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"

namespace FacadeCalls {

// The system object; the facades read the district, the chosen task and the member from it.
inline TSystemKlasse &System()
{
    TSystemKlasse *system = SystemKlasse();
    if (!system)
        throw EKOVFrameworkError(QStringLiteral("There is no system object"));
    return *system;
}

// The system number of the current member; a clear error instead of a call without one.
inline int MedlemSystemNummer()
{
    const TMedlemsoplysningerStateCO *medlem = System().aktueltMedlem();
    if (!medlem)
        throw EKOVFrameworkError(QStringLiteral("No property is chosen"));
    return medlem->systemNummer();
}

// A date as yyyymmdd; no date goes as 0.
inline int DatoTal(const TKOVDate *Dato)
{
    return Dato ? Dato->AsInteger() : 0;
}

template<class T>
QList<std::shared_ptr<TValueState>> ToStates(const QList<std::shared_ptr<T>> &Values)
{
    QList<std::shared_ptr<TValueState>> states;
    states.reserve(Values.size());
    for (const auto &value : Values)
        states.append(value);
    return states;
}

// The values of the client objects of List (TCO each, null for none), in list order, for a call that
// sends them as one sequence.
template<class TCO>
auto StatesOf(const TKOVObjectList *List)
{
    QList<decltype(std::declval<TCO &>().GetState())> states;
    for (int i = 0; List && i < List->Count(); ++i)
        states.append(static_cast<TCO *>(List->Items(i))->GetState());
    return states;
}

// The id under which an answer stored an object the caller keeps using. An answer without one would
// free that object under its holder (a grid, the save queue), so it is a faulty answer, not a deletion.
template<class TValue>
QString StoredId(const std::shared_ptr<TValue> &Value, const char *Operation)
{
    if (!Value || Value->id().isEmpty())
        throw EFaultyAnswer(
            QStringLiteral("%1: the answer holds no id of the stored object").arg(QLatin1String(Operation)));
    return Value->id();
}

// One value of the server as a client object of TCO; null for no value or after a failure the mapping
// swallows. Reraise false reconnects after a lost connection instead of raising the failure again.
template<class TCO, class TCall>
TCO *ReadOne(TCall Call, bool Reraise = true)
{
    return TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleCallError, Reraise, [&]() -> TCO * {
        const auto value = Call();
        if (!value)
            return nullptr;
        return TQ27CorbaFacade::GetObjectFromState<TCO>(value->id(), value);
    });
}

// Whether a list read reloads the client objects already alive from the answer, leaves their values as they
// are (a screen that shows them as it first read them), or reloads all but those that hold what the user typed
// and has not stored.
enum class TRefresh { Reload, KeepLive, KeepChanged };

// The client objects of a list of values, in the list built from the values of the hint.
inline TKOVObjectList *ListFromStates(
    const TKOVClass *Class, QList<std::shared_ptr<TValueState>> States, TRefresh Refresh = TRefresh::Reload)
{
    std::unique_ptr<TKOVHint> hint(Class->CreateHint());
    auto *corbaHint = dynamic_cast<TKOVCorbaHint *>(hint.get());
    if (!corbaHint)
        throw EKOVFrameworkError(QStringLiteral("%1 is not a server-bound class").arg(Class->ClassName()));
    corbaHint->SetRefresh(Refresh != TRefresh::KeepLive);
    corbaHint->SetKeepChanged(Refresh == TRefresh::KeepChanged);
    corbaHint->SetStates(std::move(States));
    corbaHint->SetStatesReadOnce(true);
    return Class->List(hint.get());
}

// A list read; after a failure the mapping swallows the list holds no values. OnError maps failures.
template<class TCO, class TCall, class TOnError>
TKOVObjectList *ReadList(TCall Call, TOnError OnError, TRefresh Refresh = TRefresh::Reload)
{
    QList<std::shared_ptr<TValueState>> states;
    TQ27CorbaFacade::Guarded(OnError, [&] { states = ToStates(Call()); });
    return ListFromStates(TCO::StaticClass(), std::move(states), Refresh);
}

template<class TCO, class TCall>
TKOVObjectList *ReadList(TCall Call, TRefresh Refresh = TRefresh::Reload)
{
    return ReadList<TCO>(
        Call, [](const std::exception &E) { TQ27CorbaFacade::HandleCallError(E, true); }, Refresh);
}

// Takes the server's answer to a save into the object: reloaded, re-keyed under a new id; an answer
// without the value or its id raises EFaultyAnswer and leaves the object as it was.
template<class TValue>
void TakeAnswer(TKOVCorbaObject *Obj, const std::shared_ptr<TValue> &Value)
{
    TQ27CorbaFacade::UpdateFromSavedState(Obj, Value ? Value->id() : QString(), Value);
}

// A save answered with objections: the object takes what the server stored, or, when it stored nothing,
// stays as it was sent, for the repeat once the objections are answered. Without objections TakeAnswer.
template<class TValue>
void TakeAnswerOrObjections(
    TKOVCorbaObject *Obj, const std::shared_ptr<TValue> &Value, const generel::InvalidStateStates &Objections)
{
    if (Objections.isEmpty() || (Value && !Value->id().isEmpty()))
        TakeAnswer(Obj, Value);
}

// Whether the new object Obj, whose save lost its answer, is among Gemte, the rows the server holds now: the one row
// for which Samme holds, which compares every field the user gave, and that Kendt, the caller's before-state, does
// not name. Obj takes the row found; with more than one alike none is taken (EFlereGemte, EnesteGemte). An object
// already stored is saved again as it stands by its id, which stores nothing twice.
template<class TObj, class TStates, class TKendt, class TSamme>
bool TagEnesteGemt(TObj *Obj, const TStates &Gemte, TKendt Kendt, TSamme Samme)
{
    if (!TKOVCorbaObject::IsNewID(Obj))
        return false;
    const auto gemt = TabtSvar::EnesteGemte(
        Gemte, [](const auto &Gemt) { return Gemt ? Gemt->id() : QString(); },
        [&](const auto &Gemt) { return !Kendt(Gemt->id()) && Samme(*Gemt); });
    if (!gemt)
        return false;
    TakeAnswer(Obj, gemt);
    TQ27CorbaObject::ClearError(Obj);
    return true;
}

// TagEnesteGemt where the screen holds the rows it showed: a row this program held an object of as the save began
// (TabtSvar::KendtFoerGemningen) is never taken for Obj however like it it looks; one the program came to hold
// since (a list read again on the reconnect) may be.
template<class TObj, class TStates, class TSamme>
bool TagGemt(TObj *Obj, const TStates &Gemte, TSamme Samme)
{
    const TKOVClass *klasse = Obj->ClassType();
    return TagEnesteGemt(
        Obj, Gemte, [klasse](const QString &Id) { return TabtSvar::KendtFoerGemningen(klasse, Id); }, Samme);
}

// TagEnesteGemt for a caller that read the server's rows as the save began, the screen holding none of them: Foer,
// their ids, is the before-state, and a row of none of them may be the one stored, even one the program has come to
// hold since.
template<class TObj, class TStates, class TSamme>
bool TagGemt(TObj *Obj, const TStates &Gemte, const QSet<QString> &Foer, TSamme Samme)
{
    return TagEnesteGemt(
        Obj, Gemte, [&Foer](const QString &Id) { return Foer.contains(Id); }, Samme);
}

// Whether Gemt, a row the server stored, holds every member of Sendt, the value a save of a new row sent, but its
// id, the members its structure marks as the server's (@serverSets: dates and initials of change, numbers and
// states it gives) and the members of Undtagen, which the caller names for a reason of its own: one it compares
// its own way (a text stored trimmed, a number given only when none was sent) or that the program never holds. A
// read-back that matches on this holds every field the user typed, however many the row has.
bool HolderSendte(
    const TValueState &Gemt, const TValueState &Sendt, std::initializer_list<std::string_view> Undtagen = {});

// Whether Id is that of an object of Kendte, the list a screen had read before its save: a copy the server held
// then is not the one a lost answer left behind.
inline bool ErKendt(const TKOVObjectList *Kendte, const QString &Id)
{
    for (int i = 0; Kendte && i < Kendte->Count(); ++i)
        if (const auto *obj = dynamic_cast<const TKOVCorbaObject *>(Kendte->Objects(i)); obj && obj->ObjectID() == Id)
            return true;
    return false;
}

// The ids of Gemte, the rows of the server's list a new row joins as a save read them before it was sent, for a
// screen that holds none of them: a row among them was there before the save and is never the one it stored.
template<class TStates>
QSet<QString> IdsOf(const TStates &Gemte)
{
    QSet<QString> ids;
    for (const auto &gemt : Gemte)
        if (gemt && !gemt->id().isEmpty())
            ids.insert(gemt->id());
    return ids;
}

// Takes the value that stands after a delete on the server into the object, which is deleted on the
// client when nothing stands (no value or an empty id).
template<class TValue>
void TakeRemainingAnswer(TKOVCorbaObject *Obj, const std::shared_ptr<TValue> &Value)
{
    TQ27CorbaFacade::UpdateFromRemainingState(Obj, Value ? Value->id() : QString(), Value);
}

// Sends the object's value and takes the answer into the object.
template<class TCO, class TCall>
TCO *SaveOne(TCO *Obj, TCall Call)
{
    TQ27CorbaFacade::Guarded(
        &TQ27CorbaFacade::HandleObjectSaveError, Obj, [&] { TakeAnswer(Obj, Call(Obj->GetState())); });
    return Obj;
}

// Deletes a stored object on the server (Always: whether stored or not), then on the client.
template<class TCall>
void DeleteOne(TKOVCorbaObject *Obj, bool Always, TCall Call)
{
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleSaveError, Obj, [&] {
        if (Always || Obj->Stored())
            Call();
        Obj->DeleteObject(nullptr);
    });
}

// Errors receives the invalid states when there are any.
inline void SetErrors(TMultiError *&Errors, const generel::InvalidStateStates &States, bool AsQuestions)
{
    if (!States.isEmpty())
        Errors = TMultiError::CreateFromStates(States, AsQuestions);
}

} // namespace FacadeCalls
