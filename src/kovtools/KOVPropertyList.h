#pragma once

// Declares TKOVPropertyNode, TKOVPropertySortNode, TKOVPropertyList and TValueNode.
//
// Name/value nodes: sort keys of object lists and the base of query conditions.

#include <QString>
#include <QVariant>

#include "kovtools/KOVClass.h"
#include "kovtools/KOVList.h"

class TKOVPropertyNode : public TObject
{
    KOV_ROOT_CLASS(TKOVPropertyNode)

public:
    // What a node's property holds, found by Analyze.
    enum ValueKind : unsigned char { vkUnknown = 0, vkSimple, vkDate, vkTime, vkEmbedded, vkObject, vkObjectList };

    TKOVPropertyNode() = default;

    const QString &PropertyName() const { return FPropertyName; }
    void SetPropertyName(const QString &Name) { FPropertyName = Name; }
    const QVariant &Value() const { return FValue; }
    virtual void SetValue(const QVariant &Value);
    virtual void Assign(TKOVPropertyNode *Source);
    virtual void Analyze(TObject *Obj, const QString &PropertyName);
    // Analyses the last component of a dotted path through the classes the path declares, for an
    // object whose path breaks off before the last link.
    void AnalyzeClassPath(const TKOVClass *Class, const QString &Path);

    bool Analyzed() const { return FAnalyzed; }
    const TKOVClass *AnalyzedClass() const { return FAnalyzedClass; }
    ValueKind Kind() const { return FValueKind; }
    bool IsProperty() const { return FIsProperty; }
    // Forgets the analysis, so that the next Analyze runs again.
    void ClearAnalysis();

protected:
    QVariant FValue;

private:
    void AnalyzeProperty(const TKOVClass *Class, const TKOVPropInfo *Prop);

    bool FAnalyzed = false;
    const TKOVClass *FAnalyzedClass = nullptr;
    ValueKind FValueKind = vkUnknown;
    bool FIsProperty = false;
    QString FPropertyName;
};

// One sort key: Value is the direction, 0 ascending, anything else descending.
class TKOVPropertySortNode : public TKOVPropertyNode
{
    KOV_CLASS(TKOVPropertySortNode, TKOVPropertyNode)
public:
    int Direction() const { return FValue.toInt(); }
};

class TKOVPropertyList : public TKOVList
{
    KOV_CLASS(TKOVPropertyList, TKOVList)

public:
    TKOVPropertyNode *AddProperty(const QString &PropertyName, const QVariant &Value);
    // Appends a sort key on a property path.
    TKOVPropertySortNode *AddSortKey(const QString &PropertyPath, bool Descending);
    void AddNode(TKOVPropertyNode *Node);
    TKOVPropertyNode *Nodes(int Index) const { return static_cast<TKOVPropertyNode *>(TKOVList::Items(Index)); }
    virtual void Assign(TKOVPropertyList *Source);
    ~TKOVPropertyList() override;
};

// The cached sort values of one object during one sort, indexed by sort key.
class TValueNode
{
public:
    QList<QVariant> Values;
};
