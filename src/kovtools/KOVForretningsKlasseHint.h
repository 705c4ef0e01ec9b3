#pragma once

// Declares TKOVOperatorNode, TKOVPropertySearchNode and TKOVHint.
//
// Query hints: a business-object class with conditions on its properties joined by AND, OR and
// brackets (evaluated strictly left to right, no precedence), sub-queries on related objects, sort
// keys, the properties to load and flags for the stores. A hint reads and writes a one-line text form
// (AsString) so that controls and forms can keep queries as text.

#include <memory>

#include <QString>
#include <QStringList>
#include <QVariant>

#include "kovtools/KOVClass.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVPropertyList.h"

class TKOVEmbeddedClass;
class TKOVForretningsKlasse;
class TKOVHint;

enum TCompareTypes : unsigned char {
    ctNone,
    ctEqual,
    ctLike,
    ctLess,
    ctLessOrEqual,
    ctGreater,
    ctGreaterOrEqual,
    ctNotEqual
};

// "=", "LIKE", "<", "<=", ">", ">=", "<>"; ctNone has the empty text.
QString CompareTypeToString(TCompareTypes CompareType);
// The compare type of a text; any other word is ctNone.
TCompareTypes StringToCompareType(const QString &Text);

// One operator between conditions.
class TKOVOperatorNode : public TObject
{
public:
    enum Kinds : unsigned char { okOpen = 1, okClose = 2, okAnd = 3, okOr = 4 };

    explicit TKOVOperatorNode(int Kind);

    int Kind() const { return FKind; }
    virtual void Assign(TKOVOperatorNode *Source);
    // "(", ")", "AND" or "OR".
    QString AsText() const;
    // The kind of an operator text; 0 for any other text.
    static int KindFromText(const QString &Text);

private:
    unsigned char FKind;
};

// One condition of a hint: a property, a compare type and a value, or a sub-query on the related
// objects of a relation property. A business object given as value is held with a reference of its
// own; a typed value is held as an embedded value object of the node's own.
class TKOVPropertySearchNode : public TKOVPropertyNode
{
    KOV_CLASS(TKOVPropertySearchNode, TKOVPropertyNode)

public:
    TKOVPropertySearchNode()
        : TKOVPropertySearchNode(nullptr)
    { }
    explicit TKOVPropertySearchNode(TKOVHint *OwnerHint);
    ~TKOVPropertySearchNode() override;

    TKOVHint *OwnerHint() const { return FOwnerHint; }
    // The sub-query, owned; null for a plain condition.
    TKOVHint *Hint() const { return FHint.get(); }
    // Takes ownership of SubHint, freeing a sub-query held before.
    void SetHint(TKOVHint *SubHint);
    bool Done() const { return FDone; }
    void SetDone(bool Value) { FDone = Value; }
    TCompareTypes CompareType() const { return FCompareType; }
    void SetCompareType(TCompareTypes Value) { FCompareType = Value; }
    bool LoadAssociation() const { return FLoadAssociation; }
    void SetLoadAssociation(bool Value) { FLoadAssociation = Value; }
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool Value) { FCaseSensitive = Value; }
    // The inverse relation property of the node's property, as the association broker declares it.
    QString RelationName() const;

    void SetValue(const QVariant &Value) override;
    // Copies name, value, compare type, LoadAssociation, CaseSensitive and a copy of the sub-query.
    void Assign(TKOVPropertyNode *Source) override;

private:
    void ReleaseHeldObject();

    TKOVHint *FOwnerHint = nullptr;
    std::unique_ptr<TKOVHint> FHint;
    bool FDone = false;
    TCompareTypes FCompareType = ctNone;
    bool FLoadAssociation = false;
    bool FCaseSensitive = true;
    // The business object the value refers to, while the node holds a reference to it.
    TKOVForretningsKlasse *FHeldObject = nullptr;
    std::unique_ptr<TKOVEmbeddedClass> FEmbeddedValue;
};

class TKOVHint : public TObject
{
    KOV_ROOT_CLASS(TKOVHint)

public:
    explicit TKOVHint(const TKOVClass *HintClass);
    ~TKOVHint() override;

    const TKOVClass *HintClass() const { return FClass; }

    // Condition nodes (TKOVPropertySearchNode) and operator nodes (TKOVOperatorNode), in order; owned.
    TKOVList *Nodes() const { return FNodes.get(); }
    // Sort keys (TKOVPropertySortNode), owned.
    TKOVPropertyList *SortProperties() const { return FSortProperties.get(); }
    const TKOVCompareRoutine &CompareRoutine() const { return FCompareRoutine; }
    void SetCompareRoutine(const TKOVCompareRoutine &Routine) { FCompareRoutine = Routine; }

    bool IncludeMemObjects() const { return FIncludeMemObjects; }
    void SetIncludeMemObjects(bool Value) { FIncludeMemObjects = Value; }
    bool LoadAssociation() const { return FLoadAssociation; }
    void SetLoadAssociation(bool Value) { FLoadAssociation = Value; }
    bool NotExists() const { return FNotExists; }
    void SetNotExists(bool Value) { FNotExists = Value; }
    bool IncludeDeleted() const { return FIncludeDeleted; }
    void SetIncludeDeleted(bool Value) { FIncludeDeleted = Value; }
    bool SubSelect() const { return FSubSelect; }
    void SetSubSelect(bool Value) { FSubSelect = Value; }
    bool IgnoreLockInMemory() const { return FIgnoreLockInMemory; }
    void SetIgnoreLockInMemory(bool Value) { FIgnoreLockInMemory = Value; }
    // Load flag: set by AddLoadAttribute on the sub-queries it makes or reaches; read by the stores.
    bool LoadFlag() const { return FLoadFlag; }
    void SetLoadFlag(bool Value) { FLoadFlag = Value; }
    // When False, a new load list starts with "ObjectID".
    bool NoObjectID() const { return FNoObjectID; }
    void SetNoObjectID(bool Value) { FNoObjectID = Value; }
    // Whether new conditions compare text with case.
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool Value) { FCaseSensitive = Value; }
    // Work flags of the stores while they translate the hint; Reset clears both.
    bool Complete() const { return FComplete; }
    void SetComplete(bool Value) { FComplete = Value; }
    bool Prepared() const { return FPrepared; }
    void SetPrepared(bool Value) { FPrepared = Value; }
    // The properties to load; null means all.
    QStringList *LoadList() const { return FLoadList.get(); }

    virtual void AddObjectIDToLoadList();
    // Copies flags, class, conditions (deep), sort keys, compare routine and, when Source has one, the
    // load list.
    virtual void Assign(TObject *Source);
    virtual TKOVPropertySearchNode *AddCondition(
        const QString &PropertyName, const QVariant &Value, TCompareTypes CompareType);
    // Adds the relations and properties of a dotted path to load; a trailing "!" loads the relation
    // itself as a plain value.
    virtual void AddLoadAttribute(const QString &Path, bool Flag);
    // Appends copies of Source's nodes.
    virtual void AppendConditions(TKOVHint *Source);
    // Clears the work flags and every condition's Done, in the sub-queries too.
    virtual void Reset();

    // A condition that owns SubHint.
    TKOVPropertySearchNode *AddSubHint(const QString &PropertyName, TKOVHint *SubHint);
    void AddOperator(int Kind);
    void InsertOperator(int Index, int Kind);
    // The first condition on exactly that property name (with case); null when none.
    TKOVPropertySearchNode *FindCondition(const QString &PropertyName) const;
    void AddSortProperty(const QString &PropertyName, bool Descending);
    void ClearSortProperties();
    void ClearConditions();
    // True when the hint holds nothing but sub-queries that themselves hold no search criteria.
    bool HasNoSearchCriteria() const;

    QString AsString() const;
    // Reads the text form. Nothing changes when its first word names no registered class; the hint's
    // class stays what it is.
    void SetAsString(const QString &Text);

private:
    void AddToLoadList(const QString &Name);
    QString ConditionValueText(const TKOVPropertySearchNode *Node) const;

    std::unique_ptr<TKOVList> FNodes;
    bool FIncludeMemObjects = false;
    const TKOVClass *FClass;
    bool FComplete = false;
    bool FPrepared = false;
    std::unique_ptr<TKOVPropertyList> FSortProperties;
    TKOVCompareRoutine FCompareRoutine;
    bool FLoadAssociation = false;
    bool FLoadFlag = true;
    bool FNotExists = false;
    std::unique_ptr<QStringList> FLoadList;
    bool FIncludeDeleted = false;
    bool FNoObjectID = false;
    bool FCaseSensitive = true;
    bool FSubSelect = false;
    bool FIgnoreLockInMemory = false;
};

// The hint that the class named by the first word of Text makes (CreateHint), read from Text; null
// when no business-object class of that name is registered.
TKOVHint *HintFromString(const QString &Text);

// A typed value of class Class without owner, for the value of a condition; a date in a condition may
// be the infinite date. The caller owns it.
TKOVEmbeddedClass *CreateConditionValue(const TKOVClass *Class);
