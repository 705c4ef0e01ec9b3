#include "kovtools/KOVEditSession.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QtDebug>

#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseAssociation.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVPersistentForretningsKlasse.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTaskBroker.h"

// ---------------------------------------------------------------------------------------------------
// Process-wide state: the edit log (oldest first), the stack of started sessions (innermost last)
// and the rolling-back flag.

struct TEditLogState
{
    TEditLogState();
    ~TEditLogState();

    QList<TEditLogNode *> Log;
    QList<TKOVRealEditSession *> Stack;
};

namespace {

TEditLogState *gState = nullptr;
bool gRollingBack = false;

// Made by the first session. The identity map is made first, so that it outlives the log, whose
// entries hold references into it.
TEditLogState &State()
{
    static TEditLogState state;
    return state;
}

bool IsPersistent(const TKOVForretningsKlasse *Obj)
{
    return Obj && Obj->ClassType()->InheritsFrom(TKOVPersistentForretningsKlasse::StaticClass());
}

// Takes the entries Remove picks out of the log, then frees them: freed only after the log is
// consistent again, as a release may destroy an object.
template<class Predicate>
void FreeEntriesWhere(Predicate Remove)
{
    QList<TEditLogNode *> removed;
    gState->Log.removeIf([&](TEditLogNode *Node) {
        if (!Remove(Node))
            return false;
        removed.append(Node);
        return true;
    });
    qDeleteAll(removed);
}

// The innermost started session (null when none) becomes the identity map's current session.
void UpdateCurrentSession()
{
    TaskBroker()->SetCurrentEditSession(gState && !gState->Stack.isEmpty() ? gState->Stack.last() : nullptr);
}

} // namespace

TEditLogState::TEditLogState()
{
    TaskBroker();
    gState = this;
}

TEditLogState::~TEditLogState()
{
    // Only sessions that were never destroyed leave entries behind; at process end the identity map
    // may be going too, so their references are not given back.
    for (TEditLogNode *node : std::as_const(Log)) {
        node->FReleaseObject = false;
        delete node;
    }
    Log.clear();
    gState = nullptr;
}

bool IsRollingBack()
{
    return gRollingBack;
}

// ---------------------------------------------------------------------------------------------------
// TEditLogNode

TEditLogNode::TEditLogNode(TKOVRealEditSession *Session, TKOVForretningsKlasse *Obj, const QString &PropertyName,
    bool IsDelete, std::unique_ptr<TActionLog> Action)
    : Session(Session)
    , Object(Obj)
    , PropertyName(PropertyName)
    , Delete(IsDelete)
    , Action(std::move(Action))
    // Only registered objects are counted: releasing one that was never counted would destroy it.
    , FReleaseObject(Obj && Obj->IsRegistered())
{
    if (FReleaseObject)
        Object->IncRefCount();
}

TEditLogNode::~TEditLogNode()
{
    if (FReleaseObject)
        TKOVForretningsKlasse::Free(Object);
}

bool TEditLogNode::Covers(const QString &Name) const
{
    return PropertyName == Name || PropertyName + QStringLiteral("ID") == Name;
}

// ---------------------------------------------------------------------------------------------------
// TKOVRealEditSession

TKOVRealEditSession::TKOVRealEditSession(QObject *Owner)
    : QObject(Owner)
{
    State();
}

TKOVRealEditSession::~TKOVRealEditSession()
{
    FreeOwnEntries();
    // Sessions that commit into this one are left without a parent rather than with a dangling one.
    for (TKOVEditSession *linked : std::as_const(FLinkedSessions))
        linked->FKOVEditSession = nullptr;
    FLinkedSessions.clear();
    if (gState && gState->Stack.removeAll(this) > 0)
        UpdateCurrentSession();
    else if (TaskBroker()->CurrentEditSession() == this)
        TaskBroker()->SetCurrentEditSession(nullptr);
    if (FStartCount != 0)
        qCritical().noquote() << QStringLiteral("TKOVRealEditSession.Destroy: Stop called fewer times than Start");
}

QList<TEditLogNode *> TKOVRealEditSession::OwnEntries() const
{
    QList<TEditLogNode *> entries;
    if (!gState)
        return entries;
    for (TEditLogNode *node : std::as_const(gState->Log)) {
        if (node->Session == this)
            entries.append(node);
    }
    return entries;
}

void TKOVRealEditSession::FreeEntry(TEditLogNode *Entry)
{
    if (gState)
        gState->Log.removeOne(Entry);
    delete Entry;
}

int TKOVRealEditSession::EditLogCount()
{
    return gState ? int(gState->Log.size()) : 0;
}

void TKOVRealEditSession::FreeLastEditLogEntry()
{
    if (gState && !gState->Log.isEmpty())
        delete gState->Log.takeLast();
}

void TKOVRealEditSession::FreeOwnEntries()
{
    if (gState)
        FreeEntriesWhere([this](const TEditLogNode *Node) { return Node->Session == this; });
}

void TKOVRealEditSession::LogPropertyChange(TKOVForretningsKlasse *Obj, const QString &PropertyName)
{
    if (IsPropertyChanged(Obj, PropertyName))
        return;
    auto *node = new TEditLogNode(this, Obj, PropertyName, false);
    gState->Log.append(node);
    if (!PropertyName.isEmpty())
        GetLogValue(Obj, PropertyName, node->OldValue);
}

void TKOVRealEditSession::LogDelete(TKOVForretningsKlasse *Obj)
{
    for (TEditLogNode *node : OwnEntries()) {
        if (node->Object == Obj && node->Delete)
            return;
    }
    gState->Log.append(new TEditLogNode(this, Obj, QString(), true));
}

void TKOVRealEditSession::LogAction(std::unique_ptr<TActionLog> Action)
{
    gState->Log.append(new TEditLogNode(this, nullptr, QString(), false, std::move(Action)));
}

void TKOVRealEditSession::GetLogValue(TKOVForretningsKlasse *Obj, const QString &PropertyName, QVariant &Value)
{
    const TKOVPropInfo *prop = Obj->ClassType()->FindProperty(PropertyName);
    if (!prop)
        return;
    const TKOVClass *propClass = prop->PropClass();
    if (propClass && propClass->InheritsFrom(TKOVEmbeddedClass::StaticClass())) {
        auto *embedded = dynamic_cast<TKOVEmbeddedClass *>(VarToObject(prop->Get(Obj)));
        Value = embedded ? embedded->AsVariant() : VarNull();
    } else if (propClass && propClass->InheritsFrom(TKOVForretningsKlasse::StaticClass())) {
        TKOVAssociation *association = Obj->FindAssociation(PropertyName);
        Value = association ? QVariant(association->AsID()) : VarNull();
    } else {
        Value = Obj->GetPropertyByName(PropertyName);
    }
}

bool TKOVRealEditSession::IsPropertyChanged(TKOVForretningsKlasse *Obj, const QString &PropertyName) const
{
    for (TEditLogNode *node : OwnEntries()) {
        if (node->Object == Obj && !node->Delete && node->Covers(PropertyName))
            return true;
    }
    return false;
}

bool TKOVRealEditSession::HasChanges() const
{
    if (!gState)
        return false;
    for (TEditLogNode *node : std::as_const(gState->Log)) {
        if (node->Session == this)
            return true;
    }
    return false;
}

bool TKOVRealEditSession::ObjectHasChanges(const TKOVForretningsKlasse *Obj)
{
    if (!gState)
        return false;
    for (TEditLogNode *node : std::as_const(gState->Log)) {
        if (node->Object == Obj && !node->Delete)
            return true;
    }
    return false;
}

void TKOVRealEditSession::GatherChangedObjects(bool PersistentOnly, TKOVList *List) const
{
    for (TEditLogNode *node : OwnEntries()) {
        if (node->Delete || node->Action || !node->Object)
            continue;
        if (PersistentOnly && !IsPersistent(node->Object))
            continue;
        if (List->IndexOf(node->Object) < 0)
            List->Add(node->Object);
    }
}

bool TKOVRealEditSession::SaveChanges(TKOVForretningsKlasse *&Obj)
{
    Obj = nullptr;
    TKOVError *error = nullptr;
    bool result = false;
    if (ValidateSession(Obj, error)) {
        try {
            Commit();
            result = true;
        } catch (const EKOVMultiuserException &) {
            std::unique_ptr<TKOVError> question(TKOVError::CreateCode(QString(), 7, QString()));
            question->SetStyle(TKOVError::QuestionStyle);
            if (SystemObject() && SystemObject()->ShowError(question.get(), nullptr) == KOVMessageBox::IDYES) {
                RefreshAndClear();
                result = true;
            }
        } catch (const EKOVSaveException &e) {
            Obj = e.Object();
        }
    }
    if (!result && !DoHandleError(Obj, error)) {
        if (Obj && !error)
            error = Obj->Error();
        if (error && SystemObject())
            SystemObject()->ShowError(error, nullptr);
    }
    return result;
}

bool TKOVRealEditSession::ValidateSession(TKOVForretningsKlasse *&Obj, TKOVError *&Error)
{
    Obj = nullptr;
    Error = nullptr;
    if (FOnKOVValidateSession) {
        FOnKOVValidateSession(this, Obj, Error);
        if (Obj || Error)
            return false;
    }
    if (!PerformsValidation())
        return true;
    TKOVList changed;
    auto forget = qScopeGuard([&] { changed.Clear(); });
    GatherChangedObjects(false, &changed);
    for (TObject *item : changed) {
        auto *candidate = static_cast<TKOVForretningsKlasse *>(item);
        if (!candidate->IsDeleting() && !candidate->Validate()) {
            Obj = candidate;
            return false;
        }
    }
    return true;
}

bool TKOVRealEditSession::DoHandleError(TKOVForretningsKlasse *Obj, TKOVError *Error)
{
    bool handled = false;
    if (FOnKOVHandleError)
        FOnKOVHandleError(Obj, Error, handled);
    return handled;
}

void TKOVRealEditSession::RefreshAndClear()
{
    AssociationBroker()->PurgeNodes();
    TKOVList changed;
    auto forget = qScopeGuard([&] { changed.Clear(); });
    GatherChangedObjects(true, &changed);
    for (TObject *item : changed)
        static_cast<TKOVPersistentForretningsKlasse *>(item)->RefreshObject();
    ClearLog();
}

void TKOVRealEditSession::ClearLog()
{
    if (!gState)
        return;
    const QList<TEditLogNode *> own = OwnEntries();
    auto matchesOwn = [&own](const TEditLogNode *Node) {
        for (const TEditLogNode *entry : own) {
            if (entry->Object == Node->Object && entry->PropertyName == Node->PropertyName)
                return true;
        }
        return false;
    };
    FreeEntriesWhere(
        [&](const TEditLogNode *Node) { return Node->Session == this || (!Node->Action && matchesOwn(Node)); });
}

// ---------------------------------------------------------------------------------------------------
// TKOVEditSession

TKOVEditSession::TKOVEditSession(QObject *Owner)
    : TKOVRealEditSession(Owner)
{ }

TKOVEditSession::~TKOVEditSession()
{
    SetKOVEditSession(nullptr);
}

void TKOVEditSession::SetKOVEditSession(TKOVRealEditSession *Value)
{
    if (Value == FKOVEditSession)
        return;
    for (TKOVRealEditSession *link = Value; link;) {
        if (link == this) {
            ShowKOVMessageBox(QStringLiteral("Error: Circular EditSession linking"),
                QGuiApplication::applicationDisplayName(), KOVMessageBox::MB_OK);
            return;
        }
        auto *session = qobject_cast<TKOVEditSession *>(link);
        link = session ? session->FKOVEditSession : nullptr;
    }
    if (FKOVEditSession)
        FKOVEditSession->FLinkedSessions.removeAll(this);
    if (Value)
        Value->FLinkedSessions.append(this);
    FKOVEditSession = Value;
}

bool TKOVEditSession::PerformsValidation()
{
    return !FKOVEditSession || FKOVPerformValidate;
}

void TKOVEditSession::Start()
{
    ++FStartCount;
    gState->Stack.append(this);
    TaskBroker()->SetCurrentEditSession(this);
}

void TKOVEditSession::Stop()
{
    if (FStartCount == 0)
        throw EKOVFrameworkError(QStringLiteral("TKOVEditSession.Stop: Stop called more times than Start"));
    if (gState->Stack.isEmpty() || gState->Stack.last() != this)
        throw EKOVFrameworkError(QStringLiteral("TKOVEditSession.Stop: Stop called with no matching Start"));
    --FStartCount;
    gState->Stack.removeLast();
    UpdateCurrentSession();
}

void TKOVEditSession::RemoveObject(TKOVForretningsKlasse *Obj)
{
    FreeEntriesWhere([&](const TEditLogNode *Node) { return Node->Session == this && Node->Object == Obj; });
}

TKOVObjectList *TKOVEditSession::ChangedObjects() const
{
    auto *list = new TKOVObjectList;
    GatherChangedObjects(true, list);
    return list;
}

void TKOVEditSession::RestoreValue(TKOVForretningsKlasse *Obj, const QString &PropertyName, const QVariant &Value)
{
    TKOVRealEditSession *current = TaskBroker()->CurrentEditSession();
    TaskBroker()->SetCurrentEditSession(nullptr);
    auto restore = qScopeGuard([current] { TaskBroker()->SetCurrentEditSession(current); });

    const TKOVPropInfo *prop = Obj->ClassType()->FindProperty(PropertyName);
    // A name without a published property had no old value logged: there is nothing to write back.
    if (!prop)
        return;
    const TKOVClass *propClass = prop->PropClass();
    if (propClass && propClass->InheritsFrom(TKOVEmbeddedClass::StaticClass())) {
        if (auto *embedded = dynamic_cast<TKOVEmbeddedClass *>(VarToObject(prop->Get(Obj))))
            embedded->SetAsVariant(Value);
    } else if (propClass && propClass->InheritsFrom(TKOVForretningsKlasse::StaticClass())) {
        if (TKOVAssociation *association = Obj->FindAssociation(PropertyName))
            association->SetAsID(Value.toString());
    } else {
        Obj->SetPropertyByName(PropertyName, Value);
    }
}

// Gives this session's entries to the innermost started session, dropping those it already covers.
void TKOVEditSession::HandOverLog()
{
    TKOVRealEditSession *innermost = gState->Stack.last();
    const QList<TEditLogNode *> innerEntries = innermost->OwnEntries();
    auto alreadyLogged = [&innerEntries](const TEditLogNode *Entry) {
        for (const TEditLogNode *inner : innerEntries) {
            if (inner->Object != Entry->Object || inner->Delete != Entry->Delete)
                continue;
            if (Entry->Delete || inner->Covers(Entry->PropertyName))
                return true;
        }
        return false;
    };
    QList<TEditLogNode *> dropped;
    gState->Log.removeIf([&](TEditLogNode *Entry) {
        if (Entry->Session != this)
            return false;
        if (!Entry->Action && alreadyLogged(Entry)) {
            dropped.append(Entry);
            return true;
        }
        Entry->Session = innermost;
        return false;
    });
    qDeleteAll(dropped);
}

void TKOVEditSession::CommitOutermost()
{
    // The commit list: actions and changed persistent objects in log order, each object once, with
    // the deleted objects that were not changed put in front, in delete order.
    TKOVList commitList;
    auto forgetList = qScopeGuard([&] { commitList.Clear(); });
    QList<TKOVForretningsKlasse *> deletes;
    for (TEditLogNode *entry : OwnEntries()) {
        if (entry->Action) {
            commitList.Add(entry->Action.get());
        } else if (entry->Delete) {
            if (!deletes.contains(entry->Object))
                deletes.append(entry->Object);
        } else if (IsPersistent(entry->Object) && commitList.IndexOf(entry->Object) < 0) {
            commitList.Add(entry->Object);
        }
    }
    int front = 0;
    for (TKOVForretningsKlasse *deleted : std::as_const(deletes)) {
        if (commitList.IndexOf(deleted) < 0)
            commitList.Insert(front++, deleted);
    }

    if (FOnKOVEditCommitObjectList)
        FOnKOVEditCommitObjectList(&commitList);

    // Classes met, by name, in order of first meeting; the end and abort hooks find them again in the
    // class registry.
    QStringList classesMet;
    QList<TKOVPersistentForretningsKlasse *> newObjects;
    auto meet = [&classesMet](TKOVForretningsKlasse *Obj) {
        const TKOVClass *cls = Obj->ClassType();
        if (!classesMet.contains(cls->ClassName())) {
            classesMet.append(cls->ClassName());
            TKOVPersistentForretningsKlasse::BeginSaveOf(cls);
        }
    };
    try {
        for (TObject *item : commitList) {
            if (auto *action = dynamic_cast<TActionLog *>(item)) {
                action->Execute();
                continue;
            }
            auto *obj = static_cast<TKOVForretningsKlasse *>(item);
            if (deletes.contains(obj)) {
                if (IsPersistent(obj))
                    meet(obj);
                obj->DeleteObject(nullptr);
                continue;
            }
            if (obj->IsDeleting() && !obj->LogicallyUndeleted())
                continue;
            if (auto *persistent = dynamic_cast<TKOVPersistentForretningsKlasse *>(obj)) {
                meet(persistent);
                if (!persistent->Stored())
                    newObjects.append(persistent);
                persistent->SaveObjectWithEditSession(this);
            }
        }
        while (!classesMet.isEmpty()) {
            const QString name = classesMet.takeFirst();
            if (const TKOVClass *cls = GetClass(name))
                TKOVPersistentForretningsKlasse::EndSaveOf(cls);
        }
    } catch (...) {
        for (const QString &name : std::as_const(classesMet)) {
            if (const TKOVClass *cls = GetClass(name))
                TKOVPersistentForretningsKlasse::AbortSaveOf(cls);
        }
        for (TKOVPersistentForretningsKlasse *obj : std::as_const(newObjects))
            obj->SetStored(false);
        throw;
    }

    if (FOnKOVPostCommit && !commitList.IsEmpty())
        FOnKOVPostCommit(this);
    ClearLog();
}

void TKOVEditSession::Commit()
{
    if (FStartCount != 0)
        return;
    if (FOnKOVPreCommit)
        FOnKOVPreCommit(this);
    TKOVRealEditSession *parent = FKOVEditSession;
    if (parent)
        parent->Start();
    try {
        if (!gState->Stack.isEmpty()) {
            HandOverLog();
            if (FOnKOVPostCommit)
                FOnKOVPostCommit(this);
        } else {
            CommitOutermost();
        }
    } catch (...) {
        if (parent)
            parent->Stop();
        throw;
    }
    if (parent)
        parent->Stop();
}

void TKOVEditSession::Rollback()
{
    if (FStartCount != 0)
        return;
    // A linked session's rollback runs inside this one: the flag keeps its value until the outermost
    // rollback ends.
    const bool wasRollingBack = gRollingBack;
    gRollingBack = true;
    auto clearFlag = qScopeGuard([wasRollingBack] { gRollingBack = wasRollingBack; });

    const QList<TKOVEditSession *> linked = FLinkedSessions;
    for (TKOVEditSession *session : linked)
        session->Rollback();

    for (TEditLogNode *entry : OwnEntries()) {
        if (entry->Action)
            entry->Action->Undo();
    }

    for (;;) {
        const QList<TEditLogNode *> own = OwnEntries();
        if (own.isEmpty())
            break;
        TEditLogNode *entry = own.first();
        // The oldest value survives: a later entry of the same object and property takes it over and
        // restores it when its own session rolls back.
        TEditLogNode *later = nullptr;
        const qsizetype index = gState->Log.indexOf(entry);
        for (qsizetype i = index + 1; i < gState->Log.size(); ++i) {
            TEditLogNode *candidate = gState->Log.at(i);
            if (candidate->Object == entry->Object && candidate->PropertyName == entry->PropertyName) {
                later = candidate;
                break;
            }
        }
        if (later)
            later->OldValue = entry->OldValue;
        if (!entry->PropertyName.isEmpty()) {
            if (!later)
                RestoreValue(entry->Object, entry->PropertyName, entry->OldValue);
        } else if (entry->Delete && entry->Object) {
            entry->Object->UndoDelete();
        }
        FreeEntry(entry);
    }
}
