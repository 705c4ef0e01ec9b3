/*
 * Turns the value states of server answers into client objects that are shared through the task
 * broker, so that one id maps to one live object. ListObjects takes the states from a hint and
 * hands each to AddFromState, which builds an object, looks for a live one with the same id, and
 * then registers, reloads or merely lists it. Alongside this, a registry ties server class names
 * to client classes, and ErrorFromException uses it to name the class of a server error. The
 * registry belongs to the administration object of TKOVCorbaObject, so classes must be registered
 * before their server names can be resolved.
 */
#include "modules/main/KOVCorbaObject.h"

#include <algorithm>

#include <QHash>
#include <QScopeGuard>

#include "interfaces/runtime/ValueState.h"
#include "interfaces/runtime/WireTypes.h"
#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/main/ServerExceptions.h"

KOV_BEGIN_CLASS(TKOVCorbaHint, TKOVPersistentHint);
KOV_END_CLASS

KOV_BEGIN_CLASS(TKOVCorbaObject, TKOVDistributedBusinessObject);
KOV_END_CLASS

KOV_BEGIN_CLASS(TKOVCorbaFacade, TKOVCorbaObject);
KOV_END_CLASS

namespace {

const QString kNewPrefix = QStringLiteral("[NEW]");

// Null until SetCorbaSession is called; the pointer is not owned here.
TKOVCorbaSession *gCorbaSession = nullptr;

// The look-ups of the ids of a long list's values, readied a batch ahead of the lines that make them.
class TIdLookAhead
{
public:
    TIdLookAhead(const TKOVClass *Class, const QList<std::shared_ptr<TValueState>> &Values)
        : FClass(Class)
        , FValues(Values)
    { }

    // Before the value at Index: at the start of each batch, the batch after it is readied.
    void Before(qsizetype Index)
    {
        // At Index 0 the ids of values 16 to 31 are readied, at Index 16 those of 32 to 47, so the
        // first batch is never readied. With 1000 values, Index 992 gives an empty range and no
        // call.
        if (FValues.size() < kLongList || Index % kBatch != 0)
            return;
        const qsizetype end = std::min(Index + 2 * kBatch, FValues.size());
        // The pointers lead into the values themselves, so values ahead of Index must still be
        // alive. The range is at most kBatch long, which keeps count within the array.
        const QString *ids[kBatch];
        std::size_t count = 0;
        for (qsizetype i = Index + kBatch; i < end; ++i)
            if (const QString *id = IdOf(FValues[i].get()))
                ids[count++] = id;
        if (count > 0)
            TaskBroker()->PrefetchIds(FClass, ids, count);
    }

private:
    static constexpr qsizetype kLongList = 1000;
    static constexpr qsizetype kBatch = 16;

    // The value's "id" member, which becomes its object's id; the member's place is kept per structure.
    const QString *IdOf(TValueState *Value)
    {
        if (!Value)
            return nullptr;
        const TWireStruct &desc = Value->WireStruct();
        // Structures are compared by address. A structure without a string "id" is remembered too,
        // with FId null, so a run of such values is searched only once.
        if (&desc != FStruct) {
            FStruct = &desc;
            FId = nullptr;
            for (std::size_t i = 0; i < desc.MemberCount; ++i)
                if (desc.Members[i].Key == "id" && desc.Members[i].Type->Kind == TWireKind::String)
                    FId = &desc.Members[i];
        }
        return FId ? static_cast<const QString *>(FId->Field(Value)) : nullptr;
    }

    const TKOVClass *FClass;
    const QList<std::shared_ptr<TValueState>> &FValues;
    const TWireStruct *FStruct = nullptr;
    const TWireMember *FId = nullptr;
};

// The name lists are read and written through this one administration object, whichever class is
// being registered.
TKOVCorbaObjectAdm *RegistryAdm()
{
    return static_cast<TKOVCorbaObjectAdm *>(TKOVCorbaObject::StaticClass()->Adm());
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// TKOVCorbaHint

TKOVCorbaHint::TKOVCorbaHint(const TKOVClass *HintClass)
    : TKOVPersistentHint(HintClass)
{ }

// The path is recorded whatever Flag says, and a repeated path is appended again.
void TKOVCorbaHint::AddLoadAttribute(const QString &Path, bool Flag)
{
    TKOVPersistentHint::AddLoadAttribute(Path, Flag);
    FPropertyNames.append(Path);
}

// A Source of another hint type gets only the inherited assignment.
void TKOVCorbaHint::Assign(TObject *Source)
{
    TKOVPersistentHint::Assign(Source);
    if (auto *source = dynamic_cast<TKOVCorbaHint *>(Source)) {
        FStates = source->FStates;
        FState = source->FState;
        FPropertyNames = source->FPropertyNames;
    }
}

// ---------------------------------------------------------------------------------------------------
// Administration objects

TKOVCorbaObjectAdm::TKOVCorbaObjectAdm(const TKOVClass *Cls)
    : TKOVForretningsKlasseAdm(Cls)
{ }

// ---------------------------------------------------------------------------------------------------
// TKOVCorbaObject

TKOVCorbaObject::TKOVCorbaObject() = default;

TKOVCorbaObject::~TKOVCorbaObject() = default;

// A base id of "17" becomes "[NEW]17"; IsNewID relies on this prefix to recognise ids made on the
// client.
QString TKOVCorbaObject::NewObjectID(const TKOVClass *Self)
{
    return kNewPrefix + inherited::NewObjectID(Self);
}

TKOVForretningsKlasseAdm *TKOVCorbaObject::CreateAdm(const TKOVClass *Self)
{
    return new TKOVCorbaObjectAdm(Self);
}

TKOVHint *TKOVCorbaObject::CreateHint(const TKOVClass *Self)
{
    return new TKOVCorbaHint(Self);
}

void TKOVCorbaObject::ListObjects(const TKOVClass *Self, TKOVHint *Hint, TKOVObjectList *List)
{
    inherited::ListObjects(Self, Hint, List);
    auto *corbaHint = dynamic_cast<TKOVCorbaHint *>(Hint);
    if (!corbaHint)
        return;
    const bool locked = TaskBroker()->IsLocked(Self);
    // While the class is locked, only the inherited listing takes effect unless the hint asks to
    // ignore the lock.
    if (locked && !corbaHint->IgnoreLockInMemory())
        return;
    if (corbaHint->StatesReadOnce() && !corbaHint->States().isEmpty()) {
        // The taken list is local, and each state is let go as soon as its object is made, so a
        // long answer need not stay in memory whole beside its objects. The look-ahead refers to
        // this list and reads only entries not yet released.
        QList<std::shared_ptr<TValueState>> states = corbaHint->TakeStates();
        TIdLookAhead ahead(corbaHint->HintClass(), states);
        for (qsizetype i = 0; i < states.size(); ++i) {
            ahead.Before(i);
            AddFromState(corbaHint, states[i], List);
            states[i].reset();
        }
    } else if (!corbaHint->States().isEmpty()) {
        for (const std::shared_ptr<TValueState> &value : corbaHint->States())
            AddFromState(corbaHint, value, List);
    } else if (corbaHint->State()) {
        AddFromState(corbaHint, corbaHint->State(), List);
    }
    if (locked)
        AssociationBroker()->RecountLocked();
}

// A non-null result carries a reference that the caller must give back with Free, as IsHeld does.
// An object being deleted counts as absent.
TKOVForretningsKlasse *TKOVCorbaObject::Find(const TKOVClass *Self, const QString &ObjectID)
{
    if (ObjectID.isEmpty())
        return nullptr;
    TKOVForretningsKlasse *live = TaskBroker()->FindObject(ObjectID, Self, true);
    if (live && live->IsDeleting()) {
        live->Free();
        return nullptr;
    }
    return live;
}

bool TKOVCorbaObject::IsHeld(const TKOVClass *Self, const QString &ObjectID)
{
    TKOVForretningsKlasse *live = Find(Self, ObjectID);
    if (live)
        live->Free();
    // After Free the pointer serves only as a yes or no and must not be dereferenced.
    return live;
}

void TKOVCorbaObject::CopyState(bool Save)
{
    // Set before the inherited copy, so code run by that copy already sees the new value.
    FIsNew = !Stored();
    inherited::CopyState(Save);
}

// The object is built before the look-up because its id is known only once the state has been
// copied. If a live object with that id exists, the fresh one is discarded on return.
void TKOVCorbaObject::AddFromState(TKOVCorbaHint *Hint, const std::shared_ptr<TValueState> &Value, TKOVObjectList *List)
{
    const TKOVClass *cls = Hint->HintClass();
    TObject *made = cls->Create();
    auto *fresh = dynamic_cast<TKOVCorbaObject *>(made);
    if (!fresh) {
        delete made;
        throw EKOVFrameworkError(
            QStringLiteral("TKOVCorbaObject.AddFromState: %1 is not a server-bound class").arg(cls->ClassName()));
    }
    // The new object is ours until it is registered; every way out but registration destroys it.
    auto discard = qScopeGuard([fresh] { fresh->DestroyUnregistered(); });
    fresh->FState = Value;
    // An unregistered object has neither views nor a place in an edit session's log.
    fresh->SetTracking(false);
    fresh->RunCopyState(false);
    fresh->SetTracking(true);
    if (fresh->ObjectID().isEmpty())
        return;

    TKOVForretningsKlasse *result = TaskBroker()->FindObject(fresh->ObjectID(), cls, true);
    if (result) {
        auto *live = dynamic_cast<TKOVCorbaObject *>(result);
        // When the hint declines the reload, the live object keeps its present values and is only
        // listed.
        if (live && Hint->Reloads(live)) {
            live->FState = Value;
            live->FReloading = true;
            {
                auto reset = qScopeGuard([live] {
                    live->FReloading = false;
                    live->FState.reset();
                });
                try {
                    live->RunCopyState(false);
                } catch (...) {
                    live->Free();
                    throw;
                }
            }
            // A reloaded object loses its deleting mark, so Find returns it again.
            live->SetDeleting(false);
        }
    } else {
        discard.dismiss();
        TaskBroker()->AddObject(fresh);
        // The values have been copied by now; holding on to the state would defeat the early
        // release in ListObjects.
        fresh->FState.reset();
        // A new object is in no list yet; looking for it would make a long answer quadratic.
        List->Add(fresh);
        return;
    }

    // The reference from FindObject goes to the list with the object, or is given back if the
    // object is already there. An id that occurs twice in an answer thus gives one entry.
    if (List->IndexOf(result) < 0)
        List->Add(result);
    else
        result->Free();
}

// The two lists run in parallel and must grow together, since ClassForServerName uses an index
// from one in the other. Registering a class as "A" and then "B" makes both names lead to it,
// while ServerClassNameOf answers "B". If two classes share a server name, the first registered is
// found.
void TKOVCorbaObject::RegisterServerClass(const TKOVClass *Class, const QString &ServerClassName)
{
    if (auto *adm = dynamic_cast<TKOVCorbaObjectAdm *>(Class->Adm()))
        adm->ServerClassName = ServerClassName;
    TKOVCorbaObjectAdm *registry = RegistryAdm();
    registry->ServerNames.append(ServerClassName);
    registry->ClientClassNames.append(Class->ClassName());
}

// An unregistered name gives null.
const TKOVClass *TKOVCorbaObject::ClassForServerName(const QString &ServerClassName)
{
    const TKOVCorbaObjectAdm *registry = RegistryAdm();
    const qsizetype index = registry->ServerNames.indexOf(ServerClassName);
    if (index < 0)
        return nullptr;
    return GetClass(registry->ClientClassNames.at(index));
}

// Gives an empty string for a null class or one whose administration object is of another kind.
QString TKOVCorbaObject::ServerClassNameOf(const TKOVClass *Class)
{
    auto *adm = Class ? dynamic_cast<TKOVCorbaObjectAdm *>(Class->Adm()) : nullptr;
    return adm ? adm->ServerClassName : QString();
}

const QStringList &TKOVCorbaObject::RegisteredServerNames()
{
    return RegistryAdm()->ServerNames;
}

bool TKOVCorbaObject::IsNewID(const QString &ObjectID)
{
    return ObjectID.startsWith(kNewPrefix);
}

// A null object is not new.
bool TKOVCorbaObject::IsNewID(const TKOVForretningsKlasse *Obj)
{
    return Obj && IsNewID(Obj->ObjectID());
}

// ---------------------------------------------------------------------------------------------------
// TKOVCorbaFacade

TKOVCorbaFacade::TKOVCorbaFacade() = default;

TKOVCorbaFacade::~TKOVCorbaFacade() = default;

TKOVForretningsKlasseAdm *TKOVCorbaFacade::CreateAdm(const TKOVClass *Self)
{
    return new TKOVCorbaFacadeAdm(Self);
}

// Saving a facade does nothing; the inherited save is not run.
void TKOVCorbaFacade::SaveObject() { }

// The error's class is null when the server's class name was never registered. The error is handed
// to the caller, and nothing here keeps it.
TKOVError *TKOVCorbaFacade::ErrorFromException(const EInvalidStateException &E)
{
    auto *error = TKOVError::CreateFmt(E.propertyName(), E.errorCode(), E.errorText(), E.additionalText());
    error->SetErrClass(ClassForServerName(E.cName()));
    error->SetErrObjectID(E.objectID());
    return error;
}

// ---------------------------------------------------------------------------------------------------

TKOVCorbaSession *CorbaSession()
{
    return gCorbaSession;
}

// Replaces the pointer without freeing the previous session, so whoever made a session must clear
// or replace it here before destroying it.
void SetCorbaSession(TKOVCorbaSession *Session)
{
    gCorbaSession = Session;
}
