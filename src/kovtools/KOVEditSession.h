#pragma once

// Declares TActionLog, TEditLogNode, TKOVRealEditSession, TKOVSessionScope and TKOVEditSession.
//
// Edit sessions: changes of business objects grouped so that they are validated and saved together,
// or undone together. While a session is started it is the identity map's current session: property
// writes log their old values, new objects and deletes are logged, and deletes of stored objects wait
// for the outermost commit. The edit log and the stack of started sessions are shared by every session
// of the process.

#include <functional>
#include <memory>

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include "platform/TObject.h"

class TKOVEditSession;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVList;
class TKOVObjectList;
class TKOVRealEditSession;

// A deferred store action kept in the edit log: Execute runs at the outermost commit, Undo at rollback.
class TActionLog : public TObject
{
public:
    virtual void Execute() = 0;
    virtual void Undo() = 0;
};

// One entry of the edit log. It holds one reference to its (registered) object, released when the entry
// is freed.
class TEditLogNode : public TObject
{
public:
    // An entry for Obj (null for an action entry), taking a reference to it.
    TEditLogNode(TKOVRealEditSession *Session, TKOVForretningsKlasse *Obj, const QString &PropertyName, bool IsDelete,
        std::unique_ptr<TActionLog> Action = nullptr);
    ~TEditLogNode() override;

    TKOVRealEditSession *Session;
    TKOVForretningsKlasse *Object;
    // Empty for an entry that only marks the object (a new object) and for a delete entry.
    QString PropertyName;
    QVariant OldValue;
    bool Delete;
    std::unique_ptr<TActionLog> Action;

    // The entry's name equals Name, or the entry covers Name as Name's stem followed by "ID".
    bool Covers(const QString &Name) const;

private:
    friend struct TEditLogState;
    // The entry holds a reference to give back; cleared when the log goes away at process end.
    bool FReleaseObject;
};

// True while a Rollback runs (associations read it).
bool IsRollingBack();

class TKOVRealEditSession : public QObject
{
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void(QObject *Sender)>;
    using TOnKOVValidateSessionEvent
        = std::function<void(QObject *Sender, TKOVForretningsKlasse *&ObjectInError, TKOVError *&Error)>;
    using TOnKOVHandleErrorEvent
        = std::function<void(TKOVForretningsKlasse *ObjectInError, TKOVError *Error, bool &Handled)>;
    using TOnKOVEditCommitObjectList = std::function<void(TKOVList *CommitObjectList)>;

    explicit TKOVRealEditSession(QObject *Owner = nullptr);
    // Frees the session's log entries and takes it off the stack. A session destroyed while started
    // (Stop called fewer times than Start) is reported to the debug log: a destructor cannot raise.
    ~TKOVRealEditSession() override;

    // Events
    void SetOnKOVHandleError(TOnKOVHandleErrorEvent Handler) { FOnKOVHandleError = std::move(Handler); }
    void SetOnKOVValidateSession(TOnKOVValidateSessionEvent Handler) { FOnKOVValidateSession = std::move(Handler); }
    void SetOnKOVPostCommit(TNotifyEvent Handler) { FOnKOVPostCommit = std::move(Handler); }
    void SetOnKOVPreCommit(TNotifyEvent Handler) { FOnKOVPreCommit = std::move(Handler); }
    void SetOnKOVEditCommitObjectList(TOnKOVEditCommitObjectList Handler)
    {
        FOnKOVEditCommitObjectList = std::move(Handler);
    }
    const TOnKOVHandleErrorEvent &OnKOVHandleError() const { return FOnKOVHandleError; }
    const TOnKOVValidateSessionEvent &OnKOVValidateSession() const { return FOnKOVValidateSession; }
    const TNotifyEvent &OnKOVPostCommit() const { return FOnKOVPostCommit; }
    const TNotifyEvent &OnKOVPreCommit() const { return FOnKOVPreCommit; }
    const TOnKOVEditCommitObjectList &OnKOVEditCommitObjectList() const { return FOnKOVEditCommitObjectList; }

    int StartCount() const { return FStartCount; }
    // The sessions that commit into this one.
    const QList<TKOVEditSession *> &LinkedSessions() const { return FLinkedSessions; }

    virtual bool PerformsValidation() { return true; }
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    virtual void RemoveObject(TKOVForretningsKlasse *Obj) = 0;

    // Logging, called through the identity map while this is the current session.
    void LogPropertyChange(TKOVForretningsKlasse *Obj, const QString &PropertyName);
    void LogDelete(TKOVForretningsKlasse *Obj);
    // Appends an entry that owns Action.
    void LogAction(std::unique_ptr<TActionLog> Action);
    // The old value logged for a property: an embedded value's variant form, the related id of an
    // object property (Null without association), else the value by name. Value is left alone for a
    // name that is no published property.
    void GetLogValue(TKOVForretningsKlasse *Obj, const QString &PropertyName, QVariant &Value);

    bool IsPropertyChanged(TKOVForretningsKlasse *Obj, const QString &PropertyName) const;
    bool HasChanges() const;
    // True when any session logged a change of Obj (a new object counts; a delete does not).
    static bool ObjectHasChanges(const TKOVForretningsKlasse *Obj);
    // Appends each changed object of this session once, in log order (persistent ones only when
    // PersistentOnly). No references are taken.
    void GatherChangedObjects(bool PersistentOnly, TKOVList *List) const;

    // Validates and commits; True when the changes were committed. Obj names the failing object.
    bool SaveChanges(TKOVForretningsKlasse *&Obj);
    bool ValidateSession(TKOVForretningsKlasse *&Obj, TKOVError *&Error);
    bool DoHandleError(TKOVForretningsKlasse *Obj, TKOVError *Error);
    // After a multi-user conflict: reloads the changed objects and forgets the log.
    void RefreshAndClear();
    // Frees the session's entries and, with them, other sessions' plain entries of the same object and
    // property.
    void ClearLog();

    // The number of entries of the edit log, and the removal and release of its last entry: a write
    // that changed nothing takes back the entry it made.
    static int EditLogCount();
    static void FreeLastEditLogEntry();

protected:
    // The session's entries in log order.
    QList<TEditLogNode *> OwnEntries() const;
    // Takes an entry out of the log and frees it.
    static void FreeEntry(TEditLogNode *Entry);
    void FreeOwnEntries();

    int FStartCount = 0;
    QList<TKOVEditSession *> FLinkedSessions;

private:
    friend class TKOVEditSession;

    TOnKOVHandleErrorEvent FOnKOVHandleError;
    TOnKOVValidateSessionEvent FOnKOVValidateSession;
    TNotifyEvent FOnKOVPostCommit;
    TNotifyEvent FOnKOVPreCommit;
    TOnKOVEditCommitObjectList FOnKOVEditCommitObjectList;
};

// Starts Session (when there is one) for a block and stops it when the block is left, also by an
// exception.
class TKOVSessionScope
{
public:
    explicit TKOVSessionScope(TKOVRealEditSession *Session)
        : FSession(Session)
    {
        if (FSession)
            FSession->Start();
    }
    ~TKOVSessionScope()
    {
        if (FSession)
            FSession->Stop();
    }
    TKOVSessionScope(const TKOVSessionScope &) = delete;
    TKOVSessionScope &operator=(const TKOVSessionScope &) = delete;

private:
    TKOVRealEditSession *FSession;
};

class TKOVEditSession : public TKOVRealEditSession
{
    Q_OBJECT

public:
    explicit TKOVEditSession(QObject *Owner = nullptr);
    ~TKOVEditSession() override;

    // The parent session this one commits into; null when none.
    TKOVRealEditSession *KOVEditSession() const { return FKOVEditSession; }
    // A parent whose chain of parents leads back to this session is refused with a message.
    void SetKOVEditSession(TKOVRealEditSession *Value);
    bool KOVPerformValidate() const { return FKOVPerformValidate; }
    void SetKOVPerformValidate(bool Value) { FKOVPerformValidate = Value; }

    bool PerformsValidation() override;
    void Start() override;
    void Stop() override;
    void Commit() override;
    void Rollback() override;
    void RemoveObject(TKOVForretningsKlasse *Obj) override;

    // The session's changed persistent objects, without references: free the list without ClearItems.
    TKOVObjectList *ChangedObjects() const;
    // Writes an old value back without logging it.
    void RestoreValue(TKOVForretningsKlasse *Obj, const QString &PropertyName, const QVariant &Value);

private:
    friend class TKOVRealEditSession;

    void HandOverLog();
    void CommitOutermost();

    TKOVRealEditSession *FKOVEditSession = nullptr;
    bool FKOVPerformValidate = true;
};
