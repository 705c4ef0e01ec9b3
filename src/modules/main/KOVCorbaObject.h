#pragma once

// Business objects bound to server values: the base of every client object and facade object that
// talks to the server, the hint that carries server values into List, the per-class administration
// object with the registry of server class names, and the facade base.

#include <memory>
#include <utility>

#include <QList>
#include <QString>
#include <QStringList>

#include "kovtools/KOVDistributedBusinessObject.h"
#include "kovtools/KOVPersistentForretningsKlasse.h"

class EInvalidStateException;
class TKOVCorbaSession;
class TKOVError;
class TValueState;

// A hint that lists objects of its class from server values: one object per value through the
// identity map, live objects reloaded from their values when Refresh is set.
class TKOVCorbaHint : public TKOVPersistentHint
{
    KOV_CLASS(TKOVCorbaHint, TKOVPersistentHint)

public:
    explicit TKOVCorbaHint(const TKOVClass *HintClass = nullptr);

    // The values to list, in order; when empty, State alone.
    const QList<std::shared_ptr<TValueState>> &States() const { return FStates; }
    void SetStates(QList<std::shared_ptr<TValueState>> Values) { FStates = std::move(Values); }
    // The hint is listed once, by its maker: each value is let go as soon as its object is made, so that
    // the objects of a long list take the memory of the values before them instead of memory fresh from
    // the system. States is empty afterwards.
    void SetStatesReadOnce(bool Value) { FStatesReadOnce = Value; }
    bool StatesReadOnce() const { return FStatesReadOnce; }
    QList<std::shared_ptr<TValueState>> TakeStates() { return std::exchange(FStates, {}); }
    const std::shared_ptr<TValueState> &State() const { return FState; }
    void SetState(std::shared_ptr<TValueState> Value) { FState = std::move(Value); }
    // The names of the properties added to the hint, in order.
    const QStringList &PropertyNames() const { return FPropertyNames; }

    void AddLoadAttribute(const QString &Path, bool Flag) override;
    void Assign(TObject *Source) override;

private:
    QList<std::shared_ptr<TValueState>> FStates;
    std::shared_ptr<TValueState> FState;
    QStringList FPropertyNames;
    bool FStatesReadOnce = false;
};

// Administration object of a server-bound class. The one of TKOVCorbaObject itself also holds the
// registry: ServerNames[i] is served by the client class named ClientClassNames[i].
class TKOVCorbaObjectAdm : public TKOVForretningsKlasseAdm
{
public:
    explicit TKOVCorbaObjectAdm(const TKOVClass *Cls);

    QString ServerClassName;
    QStringList ServerNames;
    QStringList ClientClassNames;
};

class TKOVCorbaFacadeAdm : public TKOVCorbaObjectAdm
{
public:
    using TKOVCorbaObjectAdm::TKOVCorbaObjectAdm;
};

class TKOVCorbaObject : public TKOVDistributedBusinessObject
{
    KOV_CLASS(TKOVCorbaObject, TKOVDistributedBusinessObject)

public:
    TKOVCorbaObject();

    // The server value the object is being loaded from or was last refreshed from.
    const std::shared_ptr<TValueState> &State() const { return FState; }
    void SetState(std::shared_ptr<TValueState> Value) { FState = std::move(Value); }
    // The held value as its value class; null when none is held or it is of another class.
    template<class T>
    std::shared_ptr<T> StateAs() const
    {
        return std::dynamic_pointer_cast<T>(FState);
    }
    // Set at each copy between object and value: the object was not stored on the server yet.
    bool IsNew() const { return FIsNew; }
    // True while a live object is reloaded from a newer server value.
    bool Reloading() const { return FReloading; }

    // An object made on the client carries "[NEW]" in front of the framework's id until the server
    // gives it its own.
    static QString NewObjectID(const TKOVClass *Self);
    static TKOVForretningsKlasseAdm *CreateAdm(const TKOVClass *Self);
    static TKOVHint *CreateHint(const TKOVClass *Self);
    // The live objects the framework lists, then one object per server value of a TKOVCorbaHint.
    static void ListObjects(const TKOVClass *Self, TKOVHint *Hint, TKOVObjectList *List);
    // The live object of that id with a reference taken; null for an empty id, an unknown id or an
    // object being deleted. The server is not asked.
    static TKOVForretningsKlasse *Find(const TKOVClass *Self, const QString &ObjectID);
    // Whether the program holds a live object of that id; no reference stays taken.
    static bool IsHeld(const TKOVClass *Self, const QString &ObjectID);

    void CopyState(bool Save) override;

    // One server value into List: the live object of its id (reloaded from it when the hint asks
    // for it) or a new object registered in the identity map. A value with an empty id adds
    // nothing; an object already in List is not added twice.
    static void AddFromState(TKOVCorbaHint *Hint, const std::shared_ptr<TValueState> &Value, TKOVObjectList *List);

    // Server-class registry, filled at start-up and read-only afterwards.
    static void RegisterServerClass(const TKOVClass *Class, const QString &ServerClassName);
    // The client class registered first for that server name (exact case); null when the name or the
    // client class is not registered.
    static const TKOVClass *ClassForServerName(const QString &ServerClassName);
    // The server class name given to Class; empty when none was registered.
    static QString ServerClassNameOf(const TKOVClass *Class);
    // Every server class name registered, in registration order.
    static const QStringList &RegisteredServerNames();

    static bool IsNewID(const QString &ObjectID);
    static bool IsNewID(const TKOVForretningsKlasse *Obj);

protected:
    ~TKOVCorbaObject() override;

private:
    std::shared_ptr<TValueState> FState;
    bool FIsNew = false;
    bool FReloading = false;
};

// Registers a client class with the framework and under the server class name of the structure it
// mirrors (T::ServerName); a module's registration runs it once per client class.
template<class T>
void RegisterStateClass()
{
    RegisterClass(T::StaticClass());
    TKOVCorbaObject::RegisterServerClass(T::StaticClass(), T::ServerName);
}

// Base of the facade objects: never stored itself.
class TKOVCorbaFacade : public TKOVCorbaObject
{
    KOV_CLASS(TKOVCorbaFacade, TKOVCorbaObject)

public:
    TKOVCorbaFacade();

    static TKOVForretningsKlasseAdm *CreateAdm(const TKOVClass *Self);
    void SaveObject() override;

    // A new error from a server validation failure; the error's class is the client class of the
    // exception's server class name (null when not registered). The caller owns it.
    static TKOVError *ErrorFromException(const EInvalidStateException &E);

protected:
    ~TKOVCorbaFacade() override;
};

// The current server session; null until a session is opened. The session unit owns it.
TKOVCorbaSession *CorbaSession();
void SetCorbaSession(TKOVCorbaSession *Session);
