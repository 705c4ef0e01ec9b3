// Query-hint evaluation on a business object: the conditions of a hint strictly left to right, one
// condition against a property, and sub-queries on related objects.

#include <memory>

#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseAssociation.h"
#include "kovtools/KOVForretningsKlasseHint.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVUtils.h"
#include "platform/Exception.h"
#include "platform/Variants.h"

namespace {

// Texts equal when ASCII letters are compared without case; other characters must be the same.
bool sameTextIgnoringAsciiCase(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    auto lower = [](QChar c) { return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c; };
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (lower(a.at(i)) != lower(b.at(i)))
            return false;
    }
    return true;
}

// The outcome of an ordering compare type for the comparison result cmp (negative, 0, positive).
bool compareResult(TCompareTypes compareType, int cmp)
{
    switch (compareType) {
    case ctEqual:
        return cmp == 0;
    case ctLess:
        return cmp < 0;
    case ctLessOrEqual:
        return cmp <= 0;
    case ctGreater:
        return cmp > 0;
    case ctGreaterOrEqual:
        return cmp >= 0;
    case ctNotEqual:
        return cmp != 0;
    default:
        return false;
    }
}

TKOVForretningsKlasse *businessObjectOf(const QVariant &value)
{
    return dynamic_cast<TKOVForretningsKlasse *>(VarToObject(value));
}

// A hint may be evaluated on objects of different classes: a node analysed for another class is
// analysed again for this one.
void ensureAnalyzed(TKOVPropertySearchNode *node, TKOVForretningsKlasse *obj)
{
    if (node->Analyzed() && node->AnalyzedClass() != obj->ClassType())
        node->ClearAnalysis();
    if (!node->Analyzed())
        node->Analyze(obj, node->PropertyName());
}

bool listHasMatch(TKOVObjectList *list, TKOVHint *hint)
{
    if (!list)
        return false;
    for (int i = 0; i < list->Count(); ++i) {
        if (list->Objects(i)->MatchesHint(hint))
            return true;
    }
    return false;
}

// The value of one condition node against an object.
bool conditionValue(TKOVForretningsKlasse *obj, TKOVPropertySearchNode *node)
{
    ensureAnalyzed(node, obj);
    if (node->PropertyName().isEmpty())
        return true;
    TKOVHint *sub = node->Hint();
    switch (node->Kind()) {
    case TKOVPropertyNode::vkObject: {
        if (!sub)
            return obj->MatchesCondition(node);
        if (sub->HasNoSearchCriteria())
            return true;
        TKOVForretningsKlasse *related = businessObjectOf(obj->GetPropertyByName(node->PropertyName()));
        const bool value = related && related->MatchesHint(sub);
        return sub->NotExists() ? !value : value;
    }
    case TKOVPropertyNode::vkObjectList: {
        // Without a sub-query there is nothing to test on the elements.
        if (!sub)
            return obj->MatchesCondition(node);
        if (sub->HasNoSearchCriteria())
            return true;
        auto *list = dynamic_cast<TKOVObjectList *>(VarToObject(obj->GetPropertyByName(node->PropertyName())));
        const bool found = listHasMatch(list, sub);
        return sub->NotExists() ? !found : found;
    }
    default:
        return obj->MatchesCondition(node);
    }
}

bool skipsUnevaluated(bool first, bool result, int op)
{
    return !first && !result && op == TKOVOperatorNode::okAnd;
}

// Evaluates the node list from Pos strictly left to right up to the end or a closing bracket.
bool evaluateNodes(TKOVForretningsKlasse *obj, TKOVList *nodes, int &pos)
{
    bool first = true;
    bool result = false;
    int op = TKOVOperatorNode::okAnd;
    auto combine = [&](bool value) {
        if (first) {
            result = value;
            first = false;
        } else if (op == TKOVOperatorNode::okOr) {
            result = result || value;
        } else {
            result = result && value;
        }
        op = TKOVOperatorNode::okAnd;
    };
    while (pos < nodes->Count()) {
        TObject *item = nodes->Items(pos);
        if (auto *condition = dynamic_cast<TKOVPropertySearchNode *>(item)) {
            if (skipsUnevaluated(first, result, op)) {
                ++pos;
                op = TKOVOperatorNode::okAnd;
                continue;
            }
            const bool value = conditionValue(obj, condition);
            ++pos;
            combine(value);
        } else if (auto *operatorNode = dynamic_cast<TKOVOperatorNode *>(item)) {
            switch (operatorNode->Kind()) {
            case TKOVOperatorNode::okOpen:
                ++pos;
                if (skipsUnevaluated(first, result, op)) {
                    int depth = 1;
                    while (pos < nodes->Count() && depth > 0) {
                        if (auto *inner = dynamic_cast<TKOVOperatorNode *>(nodes->Items(pos))) {
                            if (inner->Kind() == TKOVOperatorNode::okOpen)
                                ++depth;
                            else if (inner->Kind() == TKOVOperatorNode::okClose)
                                --depth;
                        }
                        ++pos;
                    }
                    op = TKOVOperatorNode::okAnd;
                } else {
                    combine(evaluateNodes(obj, nodes, pos));
                }
                break;
            case TKOVOperatorNode::okClose:
                ++pos;
                return result;
            default:
                op = operatorNode->Kind();
                ++pos;
                break;
            }
        } else {
            ++pos;
        }
    }
    return result;
}

} // namespace

bool TKOVForretningsKlasse::MatchesHint(TKOVHint *Hint)
{
    if (!Hint || Hint->HasNoSearchCriteria())
        return true;
    int pos = 0;
    return evaluateNodes(this, Hint->Nodes(), pos);
}

bool TKOVForretningsKlasse::CompareProperty(
    const QString &PropertyName, const QVariant &Value, TCompareTypes CompareType)
{
    TKOVPropertySearchNode node(nullptr);
    node.SetPropertyName(PropertyName);
    node.SetValue(Value);
    node.SetCompareType(CompareType);
    return MatchesCondition(&node);
}

bool TKOVForretningsKlasse::MatchesCondition(TKOVPropertySearchNode *Node)
{
    if (!Node)
        return false;
    ensureAnalyzed(Node, this);
    if (!Node->IsProperty())
        return false;
    const QString &name = Node->PropertyName();
    const TKOVPropInfo *prop = ClassType()->FindProperty(name);
    if (!prop)
        return false;
    const TCompareTypes compareType = Node->CompareType();
    const QVariant &nodeValue = Node->Value();

    switch (Node->Kind()) {
    case TKOVPropertyNode::vkSimple: {
        const QVariant value = GetPropertyByName(name);
        const bool text = IsTextKind(prop->Kind);
        switch (compareType) {
        case ctEqual:
            if (text && !Node->CaseSensitive())
                return sameTextIgnoringAsciiCase(VarToText(value), VarToText(nodeValue));
            return VarEquals(value, nodeValue);
        case ctLike:
            if (text)
                return MatchWildcard(VarToText(value), VarToText(nodeValue), Node->CaseSensitive());
            return VarEquals(value, nodeValue);
        default:
            return compareResult(compareType, VarCompare(value, nodeValue));
        }
    }
    case TKOVPropertyNode::vkDate:
    case TKOVPropertyNode::vkTime:
    case TKOVPropertyNode::vkEmbedded: {
        if (compareType == ctLike)
            return false;
        auto *value = dynamic_cast<TKOVEmbeddedClass *>(VarToObject(GetPropertyByName(name)));
        auto *compared = dynamic_cast<TKOVEmbeddedClass *>(VarToObject(nodeValue));
        // A value given as text or number is read into a value of the property's type first.
        std::unique_ptr<TKOVEmbeddedClass> converted;
        if (!compared && !VarIsNull(nodeValue) && prop->PropClass()) {
            try {
                converted.reset(CreateConditionValue(prop->PropClass()));
                if (VarIsText(nodeValue))
                    converted->SetAsString(nodeValue.toString());
                else
                    converted->SetAsVariant(nodeValue);
            } catch (const Exception &) {
                return false;
            }
            compared = converted.get();
        }
        if (!value || !compared)
            return false;
        if (Node->Kind() == TKOVPropertyNode::vkEmbedded)
            return compareResult(compareType, VarCompare(value->AsVariant(), compared->AsVariant()));
        const int a = value->AsInteger(), b = compared->AsInteger();
        return compareResult(compareType, a < b ? -1 : (a > b ? 1 : 0));
    }
    case TKOVPropertyNode::vkObject: {
        TKOVAssociation *association = FindAssociation(name);
        const bool byID = association || VarIsText(nodeValue);
        if (byID) {
            QString id;
            if (VarIsText(nodeValue))
                id = nodeValue.toString();
            else if (TKOVForretningsKlasse *held = businessObjectOf(nodeValue))
                id = held->RelationObjectID();
            QString ownID;
            if (association) {
                ownID = association->AsID();
            } else if (TKOVForretningsKlasse *related = businessObjectOf(GetPropertyByName(name))) {
                ownID = related->RelationObjectID();
            }
            return compareType == ctNotEqual ? ownID != id : ownID == id;
        }
        TObject *related = VarToObject(GetPropertyByName(name));
        TObject *held = VarToObject(nodeValue);
        if (compareType == ctEqual)
            return related == held;
        if (compareType == ctNotEqual)
            return related != held;
        return false;
    }
    default:
        return false;
    }
}
