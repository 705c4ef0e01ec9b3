#pragma once

// Declares TKOVPropInfo and TKOVClass.
//
// Class records and published properties.
//
// Every framework class with published properties (business objects, typed values, errors) has one
// TKOVClass record: its name, its parent, its virtual constructor, its published properties in
// declaration order and, for business objects, its table of class functions. Properties are declared
// once per class in a table next to the class's code:
//
//     // header
//     class TKunde : public TKOVForretningsKlasse {
//         KOV_CLASS(TKunde, TKOVForretningsKlasse)
//     public:
//         QString Navn() const { return FNavn; }
//         void SetNavn(const QString &v) { SetField(QStringLiteral("Navn"), FNavn, v); }
//     private:
//         QString FNavn;
//         int FNummer = 0;
//     };
//     // source, which includes kovtools/KOVClassBuilder.h
//     KOV_BEGIN_CLASS(TKunde, TKOVForretningsKlasse)
//         .Property("Navn", &TKunde::Navn, &TKunde::SetNavn)
//         .Field("Nummer", &TKunde::FNummer);
//     KOV_END_CLASS
//
// Access by name always goes through TKOVClass::FindProperty, a hash lookup that ignores case.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/Exception.h"
#include "platform/StringHash.h"
#include "platform/TObject.h"
#include "platform/Variants.h"

class TKOVAssociation;
class TKOVClass;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVForretningsKlasseAdm;
class TKOVHint;
class TKOVObjectList;
struct TKOVClassFunctions;
enum TCompareTypes : unsigned char;

// Kinds of published properties, in the order the business code knows them.
enum class TTypeKind : unsigned char {
    tkUnknown,
    tkInteger,
    tkChar,
    tkEnumeration,
    tkFloat,
    tkString,
    tkSet,
    tkClass,
    tkMethod,
    tkWChar,
    tkLString,
    tkWString,
    tkVariant,
    tkArray,
    tkRecord,
    tkInterface,
    tkInt64,
    tkDynArray,
    tkUString,
};

// The kinds that hold a character or a text.
inline bool IsTextKind(TTypeKind Kind)
{
    switch (Kind) {
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
    case TTypeKind::tkUString:
        return true;
    default:
        return false;
    }
}

// One published property. Get answers the value as the framework reads it by name: integers,
// enumerations (Booleans included) and sets as int, characters as a one-character text, floats as
// double, strings as text, 64-bit integers as qint64, objects as TObject*. Set takes such a value;
// it is empty for a read-only property.
class TKOVPropInfo
{
public:
    QString Name;
    TTypeKind Kind = TTypeKind::tkUnknown;
    QString DeclaredTypeName;
    const TKOVClass *(*ClassTypeFn)() = nullptr;
    std::function<QVariant(const TObject *)> Get;
    std::function<void(TObject *, const QVariant &)> Set;
    // The value Get answers, read without a variant, for a property declared as a text, a double, an int
    // (an enumeration too) or an object; empty for other types. Readers of many objects (a sort) take them where
    // present.
    std::function<QString(const TObject *)> GetText;
    std::function<double(const TObject *)> GetDouble;
    std::function<int(const TObject *)> GetInt;
    std::function<TObject *(const TObject *)> GetObject;

    // The declared class of a class-kind property; null for other kinds.
    const TKOVClass *PropClass() const { return ClassTypeFn ? ClassTypeFn() : nullptr; }
    // The type's name ("Integer", "Boolean", "string", "TKOVDate", ...).
    QString TypeName() const;
    bool IsReadOnly() const { return !Set; }
};

class TKOVClass
{
public:
    using Factory = TObject *(*)();

    TKOVClass(QString Name, const TKOVClass *Parent, Factory Factory);
    ~TKOVClass();
    TKOVClass(const TKOVClass &) = delete;
    TKOVClass &operator=(const TKOVClass &) = delete;

    const QString &ClassName() const { return FName; }
    const TKOVClass *ClassParent() const { return FParent; }
    bool InheritsFrom(const TKOVClass *Other) const;
    // True when this class or an ancestor has exactly this name (case-sensitive).
    bool InheritsFromName(QStringView Name) const;

    // The class's virtual constructor: a new object made without arguments; null for abstract classes.
    TObject *Create() const { return FFactory ? FFactory() : nullptr; }

    // Published properties, ancestors' first, each in declaration order.
    const QList<const TKOVPropInfo *> &Properties() const
    {
        PlaceProperties();
        return FProperties;
    }
    // The published property of that name, compared without case; null when none.
    const TKOVPropInfo *FindProperty(QStringView Name) const;
    QStringList PropertyNames() const;

    // Class functions of business-object classes (null for other classes); see KOVForretningsKlasse.h.
    const TKOVClassFunctions *Functions() const { return FFunctions.get(); }
    // The per-class administration object, made on first use by the class's CreateAdm.
    TKOVForretningsKlasseAdm *Adm() const;

    // Class functions of business-object classes, dispatched through Functions() to the most derived
    // definition (see TKOVForretningsKlasse for what each does).
    TKOVForretningsKlasse *CreateNew() const;
    QString NewObjectID() const;
    TKOVHint *CreateHint() const;
    void BeforeList(TKOVHint *Hint) const;
    void ListObjects(TKOVHint *Hint, TKOVObjectList *List) const;
    TKOVObjectList *List(TKOVHint *Hint) const;
    TKOVForretningsKlasse *Find(const QString &ObjectID) const;
    TKOVForretningsKlasse *FindFirstElement(TKOVHint *Hint) const;
    int ObjectCount(TKOVHint *Hint) const;
    TKOVForretningsKlasse *FindExtremeObject(
        const QString &PropertyName, TKOVHint *Hint, TCompareTypes CompareType) const;
    TKOVForretningsKlasse *FindMinObject(const QString &PropertyName, TKOVHint *Hint) const;
    TKOVForretningsKlasse *FindMaxObject(const QString &PropertyName, TKOVHint *Hint) const;
    TKOVForretningsKlasse *FindTopicalObject(TKOVAssociation *Association) const;
    TKOVForretningsKlasse *FindByAssociation(TKOVAssociation *Association) const;
    bool AcceptsZeroID() const;
    bool NotifyAncestorClassViews() const;
    bool SupportsLogicalDelete() const;
    QStringList GetPropertyNames() const;
    QString GetClassCaption() const;
    void DeleteObjects(TKOVHint *Hint, TKOVObjectList *List) const;
    TKOVObjectList *LockInMemory(TKOVHint *Hint, int &LockID) const;
    void UnlockFromMemory(int LockID) const;
    TKOVError *GetClassError() const;

    // Used by TKOVClassBuilder while the record is made. The program makes the records of all its classes at
    // start but reads the properties of few before its first window, so the properties declared here are put
    // in place (after the parent's, in declaration order) the first time any of them is read.
    void AddProperty(std::unique_ptr<TKOVPropInfo> Prop);
    // The properties Add makes, in their place among those declared around them.
    void AddProperties(std::function<void(TKOVClass *)> Add);
    // Room for Count more properties, so that adding a table of them (while placing) allocates once.
    void ReserveProperties(qsizetype Count);
    void SetFunctions(std::unique_ptr<TKOVClassFunctions> Functions);

private:
    // A declared property, or a table of them, not yet in place.
    struct TDeclaredProperties
    {
        std::unique_ptr<TKOVPropInfo> Prop;
        std::function<void(TKOVClass *)> Add;
    };

    void PlaceProperties() const
    {
        if (!FPlaced.load(std::memory_order_acquire))
            PlaceDeclaredProperties();
    }
    void PlaceDeclaredProperties() const;
    // Being placed now, or placed: a property added goes straight in.
    bool InPlace() const { return FPlacing || FPlaced.load(std::memory_order_acquire); }
    void InsertProperty(std::unique_ptr<TKOVPropInfo> Prop);

    QString FName;
    const TKOVClass *FParent;
    Factory FFactory;
    QList<const TKOVPropInfo *> FProperties;
    std::vector<std::unique_ptr<TKOVPropInfo>> FOwnProperties;
    std::unordered_map<QString, const TKOVPropInfo *, TCaseInsensitiveHash, TCaseInsensitiveEqual> FByName;
    std::vector<TDeclaredProperties> FDeclared;
    mutable std::once_flag FPlaceOnce;
    mutable std::atomic<bool> FPlaced = false;
    bool FPlacing = false;
    std::unique_ptr<TKOVClassFunctions> FFunctions;
    mutable std::unique_ptr<TKOVForretningsKlasseAdm> FAdm;
};

// The class name of any object: its class record's name, or the C++ type name for objects without one.
QString ClassNameOf(const TObject *Obj);

// Run-time class registry: classes registered by name so that stored class names and texts can make
// them again.
void RegisterClass(const TKOVClass *Cls);
void UnRegisterClass(const TKOVClass *Cls);
// The registered class of that name (exact case), null when none.
const TKOVClass *GetClass(QStringView Name);

// Builds class records; declared in KOVClassBuilder.h, which the units that declare classes include.
template<class T>
class TKOVClassBuilder;

// Declares the class record of a root class, whose parent has no class record, inside its class body.
#define KOV_ROOT_CLASS(Cls)                                                                                            \
public:                                                                                                                \
    static const TKOVClass *StaticClass();                                                                             \
    const TKOVClass *ClassType() const override                                                                        \
    {                                                                                                                  \
        return StaticClass();                                                                                          \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    friend class TKOVClassBuilder<Cls>;

// The same for a framework class derived from Base.
#define KOV_CLASS(Cls, Base)                                                                                           \
public:                                                                                                                \
    using inherited = Base;                                                                                            \
    KOV_ROOT_CLASS(Cls)
