/*
 * Keeps named values in nodes and works out on demand what kind of property a name refers to. A
 * list's nodes are made by AddProperty or AddSortKey, which both append through AddNode. Analyze
 * starts from an object and AnalyzeClassPath from a class; both end in AnalyzeProperty, and the
 * result is kept until ClearAnalysis, even if the node is renamed.
 */
#include "kovtools/KOVPropertyList.h"

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasse.h"

KOV_BEGIN_ROOT_CLASS(TKOVPropertyNode)
    .Property("PropertyName", &TKOVPropertyNode::PropertyName, &TKOVPropertyNode::SetPropertyName)
    .Property("Value", &TKOVPropertyNode::Value, &TKOVPropertyNode::SetValue);
KOV_END_CLASS

KOV_BEGIN_CLASS(TKOVPropertySortNode, TKOVPropertyNode);
KOV_END_CLASS

KOV_BEGIN_CLASS(TKOVPropertyList, TKOVList);
KOV_END_CLASS

void TKOVPropertyNode::SetValue(const QVariant &Value)
{
    FValue = Value;
}

// Copies name and value but no analysis. The value goes through the virtual SetValue, so a
// subclass that overrides it sees the new value too.
void TKOVPropertyNode::Assign(TKOVPropertyNode *Source)
{
    if (!Source)
        throw EKOVFrameworkError(QStringLiteral("TKOVPropertyNode.Assign: Source must be TKOVPropertyNode"));
    FPropertyName = Source->FPropertyName;
    SetValue(Source->FValue);
}

// Looks up the PropertyName passed in, not the node's own name. A name the class lacks leaves the
// node unanalysed, so a later call with another object can still succeed.
void TKOVPropertyNode::Analyze(TObject *Obj, const QString &PropertyName)
{
    if (FAnalyzed || !Obj)
        return;
    auto *bo = dynamic_cast<TKOVForretningsKlasse *>(Obj);
    if (!bo)
        throw EKOVFrameworkError(
            QStringLiteral("TKOVPropertyNode.Analyze: Must be called with TKOVForretningsKlasse object"));
    FAnalyzed = true;
    FAnalyzedClass = bo->ClassType();
    // The name is checked before the lookup because AnalyzeProperty dereferences the property it
    // is given.
    if (!FAnalyzedClass->GetPropertyNames().contains(PropertyName, Qt::CaseInsensitive)) {
        FAnalyzed = false;
        return;
    }
    AnalyzeProperty(FAnalyzedClass, FAnalyzedClass->FindProperty(PropertyName));
}

void TKOVPropertyNode::AnalyzeClassPath(const TKOVClass *Class, const QString &Path)
{
    if (FAnalyzed || !Class)
        return;
    const TKOVPropInfo *prop = nullptr;
    try {
        prop = TKOVForretningsKlasse::GetPropertyTypeInfo(Class, Path);
    } catch (const EKOVFrameworkError &) {
        // A path that does not resolve is no error here: the node just stays unanalysed.
        return;
    }
    FAnalyzed = true;
    // No class is recorded, since the last link of a path such as A.B belongs to the class of A,
    // not to Class.
    AnalyzeProperty(nullptr, prop);
}

void TKOVPropertyNode::AnalyzeProperty(const TKOVClass *Class, const TKOVPropInfo *Prop)
{
    FAnalyzedClass = Class;
    FIsProperty = true;
    switch (Prop->Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkFloat:
    case TTypeKind::tkString:
    case TTypeKind::tkWChar:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
    case TTypeKind::tkInt64:
    case TTypeKind::tkUString:
        FValueKind = vkSimple;
        break;
    case TTypeKind::tkClass: {
        const TKOVClass *declared = Prop->PropClass();
        // The first match wins, so the order of these tests decides the kind of a class that
        // descends from more than one of the names.
        if (!declared)
            FValueKind = vkUnknown;
        else if (declared->InheritsFromName(u"TKOVDate"))
            FValueKind = vkDate;
        else if (declared->InheritsFromName(u"TKOVTime"))
            FValueKind = vkTime;
        else if (declared->InheritsFromName(u"TKOVEmbeddedClass"))
            FValueKind = vkEmbedded;
        else if (declared->InheritsFromName(u"TKOVForretningsKlasse"))
            FValueKind = vkObject;
        else if (declared->InheritsFromName(u"TKOVObjectList"))
            FValueKind = vkObjectList;
        else
            FValueKind = vkUnknown;
        break;
    }
    default:
        FValueKind = vkUnknown;
        break;
    }
}

void TKOVPropertyNode::ClearAnalysis()
{
    FAnalyzed = false;
    FAnalyzedClass = nullptr;
    FValueKind = vkUnknown;
    FIsProperty = false;
}

TKOVPropertyNode *TKOVPropertyList::AddProperty(const QString &PropertyName, const QVariant &Value)
{
    auto *node = new TKOVPropertyNode;
    node->SetPropertyName(PropertyName);
    node->SetValue(Value);
    AddNode(node);
    return node;
}

TKOVPropertySortNode *TKOVPropertyList::AddSortKey(const QString &PropertyPath, bool Descending)
{
    auto *node = new TKOVPropertySortNode;
    node->SetPropertyName(PropertyPath);
    // Stored as 1 or 0, the form Direction reads back with toInt.
    node->SetValue(int(Descending));
    AddNode(node);
    return node;
}

void TKOVPropertyList::AddNode(TKOVPropertyNode *Node)
{
    Add(Node);
}

// Source must not be null. Each entry is copied into a new node, so the two lists share none.
void TKOVPropertyList::Assign(TKOVPropertyList *Source)
{
    ClearItems();
    SetCapacity(Source->Count());
    for (int i = 0; i < Source->Count(); ++i)
        AddProperty(Source->Nodes(i)->PropertyName(), Source->Nodes(i)->Value());
}

TKOVPropertyList::~TKOVPropertyList() = default;
