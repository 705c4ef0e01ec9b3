/*
 * Stores business objects as keys of a registry-like tree kept in QSettings. TKOVRegistry turns
 * backslash paths into a settings store and a group within it, and reads and writes the values of
 * the one key it has open. Each object has a sub-key named by its id under the base key of its
 * class. An operation opens the base key first and then the object's key, and CopyState moves the
 * properties while that key is open. LoadObject and SaveObject go back to the base key at the end.
 */
#include "kovtools/KOVRegistryClass.h"

#include <cstring>

#include <QCursor>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSettings>

#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVFieldNames.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "kovtools/KOVUtils.h"

KOV_BEGIN_CLASS(TKOVRegistryClass, TKOVPersistentForretningsKlasse);
KOV_END_CLASS

namespace {

QStringList SplitKey(const QString &Key)
{
    return Key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// Settings hold no empty groups: a key that has no values of its own keeps this marker, so that it
// exists (and lists as a sub-key) as a registry key does.
const QString kKeyMarker = QStringLiteral(".key");

} // namespace

// ---------------------------------------------------------------------------------------------------
// TKOVRegistry

TKOVRegistry::TKOVRegistry() = default;
TKOVRegistry::~TKOVRegistry() = default;

// A leading backslash, or no open key, makes Key count from the root; otherwise it continues the
// open path. With A\B open, C gives A\B\C and \C gives C. The result has no leading backslash.
QString TKOVRegistry::Absolute(const QString &Key) const
{
    if (Key.startsWith(QLatin1Char('\\')) || !FOpen)
        return SplitKey(Key).join(QLatin1Char('\\'));
    QStringList parts = SplitKey(FCurrentPath);
    parts += SplitKey(Key);
    return parts.join(QLatin1Char('\\'));
}

// Picks the settings store for a path and returns the rest of the path in Group, with the slashes
// QSettings uses. Software\M\P\A\B opens the store of maker M and product P with group A/B; a path
// of any other shape, such as A\B, goes whole into the default store. Group is empty when the path
// names the root of a store, which callers must handle before beginGroup or remove.
std::unique_ptr<QSettings> TKOVRegistry::Open(const QString &Path, QString &Group) const
{
    QStringList parts = SplitKey(Path);
    if (parts.size() >= 3 && parts.at(0).compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0) {
        const QString maker = parts.at(1);
        const QString product = parts.at(2);
        Group = parts.mid(3).join(QLatin1Char('/'));
        return std::make_unique<QSettings>(maker, product);
    }
    Group = parts.join(QLatin1Char('/'));
    return std::make_unique<QSettings>(QStringLiteral("KOV"), QStringLiteral("Q27"));
}

// When the key is missing and may not be created, the result is False and the key that was open
// before stays open.
bool TKOVRegistry::OpenKey(const QString &Key, bool CanCreate)
{
    const QString path = Absolute(Key);
    // path has lost its leading backslash, so it is put back; otherwise KeyExists would append the
    // path to the key that is open now.
    if (!KeyExists(QLatin1Char('\\') + path)) {
        if (!CanCreate)
            return false;
        QString group;
        auto settings = Open(path, group);
        settings->beginGroup(group);
        settings->setValue(kKeyMarker, 1);
    }
    FCurrentPath = path;
    FOpen = true;
    return true;
}

void TKOVRegistry::CloseKey()
{
    FCurrentPath.clear();
    FOpen = false;
}

bool TKOVRegistry::KeyExists(const QString &Key) const
{
    const QString path = Absolute(Key);
    QString group;
    auto settings = Open(path, group);
    // The root of a store has no group to look up and counts as existing.
    if (group.isEmpty())
        return true;
    settings->beginGroup(group);
    // allKeys also covers nested groups, so a key that holds only sub-keys exists too.
    return !settings->allKeys().isEmpty();
}

// Removes the key with all its values and sub-keys; True when there was something to remove.
bool TKOVRegistry::DeleteKey(const QString &Key)
{
    const QString path = Absolute(Key);
    QString group;
    auto settings = Open(path, group);
    // An empty group is refused because QSettings::remove with an empty name would clear the whole
    // store.
    if (group.isEmpty())
        return false;
    settings->beginGroup(group);
    const bool existed = !settings->allKeys().isEmpty();
    // remove takes names relative to the current group, so the group must be closed before it is
    // removed by its full name.
    settings->endGroup();
    settings->remove(group);
    return existed;
}

QStringList TKOVRegistry::GetKeyNames() const
{
    if (!FOpen)
        return {};
    QString group;
    auto settings = Open(FCurrentPath, group);
    if (!group.isEmpty())
        settings->beginGroup(group);
    // Only direct sub-keys are listed. The marker is a value, not a group, so it never shows up as
    // a name itself.
    return settings->childGroups();
}

bool TKOVRegistry::ValueExists(const QString &Name) const
{
    if (!FOpen)
        return false;
    QString group;
    auto settings = Open(FCurrentPath, group);
    if (!group.isEmpty())
        settings->beginGroup(group);
    return settings->contains(Name);
}

QString TKOVRegistry::ReadString(const QString &Name) const
{
    if (!FOpen)
        return QString();
    QString group;
    auto settings = Open(FCurrentPath, group);
    if (!group.isEmpty())
        settings->beginGroup(group);
    return settings->value(Name).toString();
}

// Integers are kept as text, as WriteInteger stores them. A missing value, or text that is no
// number, gives 0.
int TKOVRegistry::ReadInteger(const QString &Name) const
{
    const QString text = ReadString(Name);
    return text.isEmpty() ? 0 : text.toInt();
}

double TKOVRegistry::ReadFloat(const QString &Name) const
{
    if (!FOpen)
        return 0;
    QString group;
    auto settings = Open(FCurrentPath, group);
    if (!group.isEmpty())
        settings->beginGroup(group);
    const QVariant value = settings->value(Name);
    const QByteArray bytes = value.toByteArray();
    // WriteFloat stores the eight raw bytes of the double, which are copied back unchanged. A
    // value in any other form, such as the text 2.5, is converted by QVariant below.
    if (value.typeId() == QMetaType::QByteArray && bytes.size() == int(sizeof(double))) {
        double result = 0;
        std::memcpy(&result, bytes.constData(), sizeof(double));
        return result;
    }
    return value.toDouble();
}

bool TKOVRegistry::ReadBool(const QString &Name) const
{
    return ReadInteger(Name) != 0;
}

void TKOVRegistry::WriteString(const QString &Name, const QString &Value)
{
    // Reads without an open key return a default, but a write raises, so that no data is lost
    // unnoticed.
    if (!FOpen)
        throw EKOVFrameworkError(QStringLiteral("TKOVRegistry.WriteString: no key open"));
    QString group;
    auto settings = Open(FCurrentPath, group);
    if (!group.isEmpty())
        settings->beginGroup(group);
    settings->setValue(Name, Value);
}

void TKOVRegistry::WriteInteger(const QString &Name, int Value)
{
    WriteString(Name, QString::number(Value));
}

void TKOVRegistry::WriteFloat(const QString &Name, double Value)
{
    if (!FOpen)
        throw EKOVFrameworkError(QStringLiteral("TKOVRegistry.WriteFloat: no key open"));
    QString group;
    auto settings = Open(FCurrentPath, group);
    if (!group.isEmpty())
        settings->beginGroup(group);
    settings->setValue(Name, QByteArray(reinterpret_cast<const char *>(&Value), sizeof(double)));
}

void TKOVRegistry::WriteBool(const QString &Name, bool Value)
{
    WriteInteger(Name, Value ? 1 : 0);
}

// ---------------------------------------------------------------------------------------------------
// TKOVRegistryClass

TKOVRegistryClassAdm::TKOVRegistryClassAdm(const TKOVClass *Cls)
    : TKOVForretningsKlasseAdm(Cls)
{ }

namespace {

// The registry settings of a class live in its Adm object, made by CreateAdm. Raises for a null
// class or one whose Adm is of another type, so callers need no null check.
TKOVRegistryClassAdm *RegistryAdm(const TKOVClass *Cls)
{
    auto *adm = Cls ? dynamic_cast<TKOVRegistryClassAdm *>(Cls->Adm()) : nullptr;
    if (!adm)
        throw EKOVFrameworkError(QStringLiteral("TKOVRegistryClass: %1 is no registry class")
                                     .arg(Cls ? Cls->ClassName() : QStringLiteral("nil")));
    return adm;
}

} // namespace

TKOVRegistryClass::TKOVRegistryClass()
    : FRegistry(std::make_unique<TKOVRegistry>())
{ }

TKOVRegistryClass::~TKOVRegistryClass() = default;

TKOVForretningsKlasseAdm *TKOVRegistryClass::CreateAdm(const TKOVClass *Self)
{
    return new TKOVRegistryClassAdm(Self);
}

void TKOVRegistryClass::SetBaseKey(const TKOVClass *Self, const QString &Key)
{
    RegistryAdm(Self)->BaseKey = Key;
}

QString TKOVRegistryClass::BaseKey(const TKOVClass *Self)
{
    return RegistryAdm(Self)->BaseKey;
}

// Leaves Registry open on the base key of the class, creating that key on first use. Raises when
// no base key is set, which also keeps ObjectKey from being used with an empty base.
void TKOVRegistryClass::OpenBaseKey(const TKOVClass *Self, TKOVRegistry *Registry)
{
    TKOVRegistryClassAdm *adm = RegistryAdm(Self);
    Registry->SetRootKey(adm->RootKey);
    if (adm->BaseKey.isEmpty())
        throw Exception(QStringLiteral("BaseKey not set for ClassType [") + Self->ClassName() + QStringLiteral("]"));
    Registry->CloseKey();
    Registry->OpenKey(QLatin1Char('\\') + adm->BaseKey, true);
}

// Takes one more than the highest id among the sub-keys, starting at 1: with 3, 7 and 5 the
// candidate goes to 4, then 8, and stays 8. Gaps are not filled. The task broker has the last word
// on the id returned.
QString TKOVRegistryClass::NewObjectID(const TKOVClass *Self)
{
    TKOVRegistry registry;
    OpenBaseKey(Self, &registry);
    int candidate = 1;
    for (const QString &name : registry.GetKeyNames()) {
        const int value = StrToInt(name);
        if (value >= candidate)
            candidate = value + 1;
    }
    return TaskBroker()->AdjustObjectID(QString::number(candidate), Self);
}

void TKOVRegistryClass::CreateNew()
{
    OpenBaseKey(ClassType(), FRegistry.get());
    inherited::CreateNew();
}

// The leading backslash makes the key absolute, so it can be used whichever key is open.
QString TKOVRegistryClass::ObjectKey() const
{
    return QLatin1Char('\\') + RegistryAdm(ClassType())->BaseKey + QLatin1Char('\\') + ObjectID();
}

// Loads the object stored under Name as class Cls, and once more as the stored class when that
// differs. If a listing of A meets a key written by its subclass B, the first object is dropped
// and a B is loaded. The second call passes CheckClass False, so there is at most one retry. Null
// means the key does not belong in the listing. The result is not yet registered with the task
// broker; the caller does that.
TKOVRegistryClass *TKOVRegistryClass::LoadStored(
    const TKOVClass *Cls, const TKOVClass *Listing, const QString &Name, bool CheckClass)
{
    auto *obj = dynamic_cast<TKOVRegistryClass *>(Cls->Create());
    if (!obj)
        return nullptr;
    try {
        OpenBaseKey(Cls, obj->FRegistry.get());
        // The id must be set before ObjectKey is called, which builds the key from it.
        obj->SetObjectID(Name);
        obj->FRegistry->OpenKey(obj->ObjectKey(), false);
        // Tracking is off while the stored values are copied in and comes back on only when the
        // object is complete.
        obj->SetTracking(false);
        obj->RunCopyState(false);
        obj->SetTracking(true);
        OpenBaseKey(Cls, obj->FRegistry.get());
    } catch (...) {
        obj->DestroyUnregistered();
        throw;
    }
    if (obj->KOVClass() == Cls->ClassName())
        return obj;
    // Stored by another class: load it as that class when it belongs to the listing's family.
    const QString storedName = obj->KOVClass();
    obj->DestroyUnregistered();
    if (!CheckClass)
        return nullptr;
    const TKOVClass *stored = GetClass(storedName);
    if (!stored || !stored->InheritsFrom(Listing))
        return nullptr;
    return LoadStored(stored, Listing, Name, false);
}

// Adds the stored objects of the class to List, using the live object where there is one. A class
// locked in memory gets only the inherited listing unless the hint ignores the lock.
void TKOVRegistryClass::ListObjects(const TKOVClass *Self, TKOVHint *Hint, TKOVObjectList *List)
{
    inherited::ListObjects(Self, Hint, List);
    const bool locked = TaskBroker()->IsLocked(Self);
    if (locked && !(Hint && Hint->IgnoreLockInMemory()))
        return;

    TKOVRegistry registry;
    OpenBaseKey(Self, &registry);
    for (const QString &name : registry.GetKeyNames()) {
        TKOVForretningsKlasse *obj = TaskBroker()->FindObject(name, Self, true);
        if (!obj) {
            TKOVRegistryClass *loaded = LoadStored(Self, Self, name, true);
            if (!loaded)
                continue;
            TaskBroker()->AddObject(loaded);
            // Here the hint is tested only on live objects with changes, whose values may differ
            // from what is stored.
            obj = loaded;
        } else if (Hint && obj->IsChanged() && !obj->MatchesHint(Hint)) {
            Free(obj);
            continue;
        }
        // An object that is already listed or being deleted is given up with Free instead of being
        // added.
        if (List->IndexOf(obj) >= 0 || obj->IsDeleting())
            Free(obj);
        else
            List->Add(obj);
    }
    if (locked)
        AssociationBroker()->RecountLocked();
}

TKOVObjectList *TKOVRegistryClass::List(const TKOVClass *Self, TKOVHint *Hint)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // The guard restores the cursor even when listing raises.
    const auto cursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    // Declared outside the if so that a hint made here lives until the inherited call has
    // returned.
    std::unique_ptr<TKOVHint> own;
    if (!Hint) {
        own.reset(Self->CreateHint());
        Hint = own.get();
    }
    return inherited::List(Self, Hint);
}

bool TKOVRegistryClass::LoadObject()
{
    OpenBaseKey(ClassType(), FRegistry.get());
    if (!FRegistry->OpenKey(ObjectKey(), false))
        return false;
    // Set up only once the object's key is open; on the False return above, the base key is still
    // the open one.
    const auto reopen = qScopeGuard([this] { ReopenBaseKey(); });
    return inherited::LoadObject();
}

// Runs from scope guards, possibly while another exception is on its way, so a failure to open the
// base key must not leave this method.
void TKOVRegistryClass::ReopenBaseKey() noexcept
{
    FRegistry->CloseKey();
    try {
        OpenBaseKey(ClassType(), FRegistry.get());
    } catch (const Exception &) {
        // The base key was cleared meanwhile; the next operation reports it.
    }
}

// The version check lets a save pass only if the store still holds the version this object has.
// With 4 on both sides the save goes through and 5 is written; if another user has stored 5
// meanwhile, an object at 4 raises instead of overwriting it.
void TKOVRegistryClass::SaveObject()
{
    const TKOVClass *cls = ClassType();
    OpenBaseKey(cls, FRegistry.get());
    const QString key = ObjectKey();
    const auto reopen = qScopeGuard([this] { ReopenBaseKey(); });
    if (FRegistry->KeyExists(key)) {
        // IsVersionCurrent reads from the open key, so the object's key has to be opened before
        // the check.
        FRegistry->OpenKey(key, false);
        if (!IsVersionCurrent())
            throw EKOVMultiuserException(QStringLiteral("Wrong version-number"));
    } else {
        FRegistry->OpenKey(key, true);
    }
    // Raised before the inherited save, because CopyState writes Version as it stands. A failure
    // takes the step back, so that a new attempt compares with the right number.
    SetVersion(Version() + 1);
    try {
        inherited::SaveObject();
        // Writes the version again, which also covers objects saved through UserSerialize instead
        // of CopyState.
        BeforeStore();
    } catch (...) {
        SetVersion(Version() - 1);
        throw;
    }
    Notify(nullptr, KOVNotice::Saved, nullptr);
}

void TKOVRegistryClass::DeleteObject(QObject *Sender)
{
    if (PhysicalDelete()) {
        const TKOVClass *cls = ClassType();
        // Raises when the base key is not set, before ObjectKey could build a path without it.
        OpenBaseKey(cls, FRegistry.get());
        FRegistry->DeleteKey(ObjectKey());
    }
    inherited::DeleteObject(Sender);
}

// A key without a stored version, such as one just created, counts as current.
bool TKOVRegistryClass::IsVersionCurrent()
{
    if (!FRegistry->ValueExists(kKOVVersion))
        return true;
    return FRegistry->ReadInteger(kKOVVersion) == Version();
}

void TKOVRegistryClass::BeforeStore()
{
    inherited::BeforeStore();
    WriteAsInteger(kKOVVersion, Version());
}

// Works on the key that is open, which must be the object's own. The class name written here is
// what LoadStored later compares to choose the class to create.
void TKOVRegistryClass::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        WriteAsString(kObjectID, ObjectID());
        WriteAsString(kKOVClass, ClassType()->ClassName());
        WriteAsInteger(kKOVVersion, Version());
    } else {
        SetKOVClass(ReadAsString(kKOVClass));
        // Without a stored version the object keeps the one it has, rather than falling to 0.
        if (FRegistry->ValueExists(kKOVVersion))
            SetVersion(ReadAsInteger(kKOVVersion));
    }
}

// The ReadAs methods give False, 0 or an empty string for a missing value, so a property added
// after an object was stored still loads.
bool TKOVRegistryClass::ReadAsBoolean(const QString &Name) const
{
    return FRegistry->ValueExists(Name) && FRegistry->ReadBool(Name);
}

double TKOVRegistryClass::ReadAsFloat(const QString &Name) const
{
    return FRegistry->ValueExists(Name) ? FRegistry->ReadFloat(Name) : 0.0;
}

int TKOVRegistryClass::ReadAsInteger(const QString &Name) const
{
    return FRegistry->ValueExists(Name) ? FRegistry->ReadInteger(Name) : 0;
}

QString TKOVRegistryClass::ReadAsString(const QString &Name) const
{
    return FRegistry->ValueExists(Name) ? FRegistry->ReadString(Name) : QString();
}

// The WriteAs methods write to the open key and raise when none is open.
void TKOVRegistryClass::WriteAsBoolean(const QString &Name, bool Value)
{
    FRegistry->WriteBool(Name, Value);
}

void TKOVRegistryClass::WriteAsFloat(const QString &Name, double Value)
{
    FRegistry->WriteFloat(Name, Value);
}

void TKOVRegistryClass::WriteAsInteger(const QString &Name, int Value)
{
    FRegistry->WriteInteger(Name, Value);
}

void TKOVRegistryClass::WriteAsString(const QString &Name, const QString &Value)
{
    FRegistry->WriteString(Name, Value);
}
