#pragma once

// Declares TKOVRegistry, TKOVRegistryClassAdm and TKOVRegistryClass.
//
// Business objects stored in the user's registry: every object of a class is one sub-key, named by
// its ObjectID, below a path set per class. The registry is the user's settings store: a path
// "Software\<Maker>\<Product>\rest" lives in QSettings(<Maker>, <Product>) under the group "rest";
// any other path in QSettings("KOV", "Q27") under the whole path.

#include <memory>

#include <QString>
#include <QStringList>

#include "kovtools/KOVPersistentForretningsKlasse.h"

class QSettings;

// Registry root handles.
namespace KOVRegistryRoot {
constexpr quint32 HKEY_CURRENT_USER = 0x80000001u;
} // namespace KOVRegistryRoot

// The registry accessor: one open key at a time, as a path of sub-keys separated by "\".
class TKOVRegistry
{
public:
    TKOVRegistry();
    ~TKOVRegistry();
    TKOVRegistry(const TKOVRegistry &) = delete;
    TKOVRegistry &operator=(const TKOVRegistry &) = delete;

    quint32 RootKey() const { return FRootKey; }
    void SetRootKey(quint32 Root) { FRootKey = Root; }

    // Opens Key (absolute below the root, or relative to the open key); without CanCreate a key that
    // does not exist is not opened and the answer is False.
    bool OpenKey(const QString &Key, bool CanCreate);
    void CloseKey();
    bool KeyExists(const QString &Key) const;
    bool DeleteKey(const QString &Key);
    // The names of the open key's sub-keys.
    QStringList GetKeyNames() const;

    bool ValueExists(const QString &Name) const;
    QString ReadString(const QString &Name) const;
    int ReadInteger(const QString &Name) const;
    double ReadFloat(const QString &Name) const;
    bool ReadBool(const QString &Name) const;
    void WriteString(const QString &Name, const QString &Value);
    void WriteInteger(const QString &Name, int Value);
    // As the 8-byte binary form of the double.
    void WriteFloat(const QString &Name, double Value);
    void WriteBool(const QString &Name, bool Value);

private:
    // The settings store and group of an absolute key path.
    std::unique_ptr<QSettings> Open(const QString &Path, QString &Group) const;
    QString Absolute(const QString &Key) const;

    quint32 FRootKey = KOVRegistryRoot::HKEY_CURRENT_USER;
    QString FCurrentPath;
    bool FOpen = false;
};

class TKOVRegistryClassAdm : public TKOVForretningsKlasseAdm
{
public:
    explicit TKOVRegistryClassAdm(const TKOVClass *Cls);

    QString BaseKey;
    quint32 RootKey = KOVRegistryRoot::HKEY_CURRENT_USER;
};

class TKOVRegistryClass : public TKOVPersistentForretningsKlasse
{
    KOV_CLASS(TKOVRegistryClass, TKOVPersistentForretningsKlasse)

public:
    TKOVRegistryClass();

    static QString NewObjectID(const TKOVClass *Self);
    static TKOVForretningsKlasseAdm *CreateAdm(const TKOVClass *Self);
    static void ListObjects(const TKOVClass *Self, TKOVHint *Hint, TKOVObjectList *List);
    // Lists under the hourglass cursor; a null Hint lists the whole class.
    static TKOVObjectList *List(const TKOVClass *Self, TKOVHint *Hint);

    static void SetBaseKey(const TKOVClass *Self, const QString &Key);
    static QString BaseKey(const TKOVClass *Self);
    // Positions Registry on the class's base key (created when missing). Raises when the class has
    // no base key.
    static void OpenBaseKey(const TKOVClass *Self, TKOVRegistry *Registry);

    // Opens the base key; CreateNew and the listing do it for every new object (an object cannot
    // know its class while it is being constructed). Raises when the class has no base key.
    void CreateNew() override;
    void DeleteObject(QObject *Sender) override;
    bool IsVersionCurrent() override;
    void BeforeStore() override;
    void CopyState(bool Save) override;
    bool LoadObject() override;
    void SaveObject() override;

    // Values of the key that is open: a missing value gives False, 0, 0 or the empty text.
    bool ReadAsBoolean(const QString &Name) const;
    double ReadAsFloat(const QString &Name) const;
    int ReadAsInteger(const QString &Name) const;
    QString ReadAsString(const QString &Name) const;
    void WriteAsBoolean(const QString &Name, bool Value);
    void WriteAsFloat(const QString &Name, double Value);
    void WriteAsInteger(const QString &Name, int Value);
    void WriteAsString(const QString &Name, const QString &Value);

    TKOVRegistry *Registry() const { return FRegistry.get(); }

protected:
    ~TKOVRegistryClass() override;

private:
    QString ObjectKey() const;
    void ReopenBaseKey() noexcept;
    // Loads a new object of Cls with the id Name from its key; null when the key's stored class is not
    // Listing or one of its descendants.
    static TKOVRegistryClass *LoadStored(
        const TKOVClass *Cls, const TKOVClass *Listing, const QString &Name, bool CheckClass);

    std::unique_ptr<TKOVRegistry> FRegistry;
};
