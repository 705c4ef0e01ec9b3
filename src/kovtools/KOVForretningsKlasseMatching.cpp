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
bool SameTextIgnoringAsciiCase(const QString &A, const QString &B)
{
    // The length test also keeps B.at(i) in range in the loop below. It can come first because
    // lower maps one character unit to one unit and so never changes a length.
    if (A.size() != B.size())
        return false;
    // 'A' is 65 and becomes 97, 'a'. Letters outside A to Z stay as they are, so "ÆBLE" equals
    // "Æble" but not "æble".
    auto lower = [](QChar C) { return (C >= u'A' && C <= u'Z') ? QChar(C.unicode() + 32) : C; };
    for (qsizetype i = 0; i < A.size(); ++i) {
        if (lower(A.at(i)) != lower(B.at(i)))
            return false;
    }
    return true;
}

// The outcome of an ordering compare type for the comparison result cmp (negative, 0, positive).
bool CompareResult(TCompareTypes CompareType, int Cmp)
{
    switch (CompareType) {
    case ctEqual:
        return Cmp == 0;
    case ctLess:
        return Cmp < 0;
    case ctLessOrEqual:
        return Cmp <= 0;
    case ctGreater:
        return Cmp > 0;
    case ctGreaterOrEqual:
        return Cmp >= 0;
    case ctNotEqual:
        return Cmp != 0;
    // ctNone and ctLike end here, so a simple condition whose compare type was left at ctNone is
    // false for whatever values it compares.
    default:
        return false;
    }
}

TKOVForretningsKlasse *BusinessObjectOf(const QVariant &Value)
{
    return dynamic_cast<TKOVForretningsKlasse *>(VarToObject(Value));
}

// A hint may be evaluated on objects of different classes: a node analysed for another class is
// analysed again for this one.
void EnsureAnalyzed(TKOVPropertySearchNode *Node, TKOVForretningsKlasse *Obj)
{
    // The analysis is kept in the node, so testing many objects of one class in a row analyses it
    // once. It also means that evaluating a hint writes to its nodes.
    if (Node->Analyzed() && Node->AnalyzedClass() != Obj->ClassType())
        Node->ClearAnalysis();
    if (!Node->Analyzed())
        Node->Analyze(Obj, Node->PropertyName());
}

// One matching element is enough and ends the search. A null list counts as having no match, which
// ConditionValue turns into true for a NotExists sub-query.
bool ListHasMatch(TKOVObjectList *List, TKOVHint *Hint)
{
    if (!List)
        return false;
    for (int i = 0; i < List->Count(); ++i) {
        if (List->Objects(i)->MatchesHint(Hint))
            return true;
    }
    return false;
}

// The value of one condition node against an object.
bool ConditionValue(TKOVForretningsKlasse *Obj, TKOVPropertySearchNode *Node)
{
    EnsureAnalyzed(Node, Obj);
    // A node without a property name counts as true: it changes nothing after AND, but makes the
    // result true after OR.
    if (Node->PropertyName().isEmpty())
        return true;
    TKOVHint *sub = Node->Hint();
    switch (Node->Kind()) {
    case TKOVPropertyNode::vkObject: {
        if (!sub)
            return Obj->MatchesCondition(Node);
        // This returns before the related object is fetched, so a sub-query without criteria
        // accepts an empty relation too, and NotExists is not consulted.
        if (sub->HasNoSearchCriteria())
            return true;
        TKOVForretningsKlasse *related = BusinessObjectOf(Obj->GetPropertyByName(Node->PropertyName()));
        // A missing related object gives false, and thus true under NotExists: an object with
        // nothing at the other end satisfies "no such related object".
        const bool value = related && related->MatchesHint(sub);
        return sub->NotExists() ? !value : value;
    }
    case TKOVPropertyNode::vkObjectList: {
        // Without a sub-query there is nothing to test on the elements.
        if (!sub)
            return Obj->MatchesCondition(Node);
        if (sub->HasNoSearchCriteria())
            return true;
        auto *list = dynamic_cast<TKOVObjectList *>(VarToObject(Obj->GetPropertyByName(Node->PropertyName())));
        const bool found = ListHasMatch(list, sub);
        return sub->NotExists() ? !found : found;
    }
    default:
        return Obj->MatchesCondition(Node);
    }
}

// False AND x is false whatever x is, so x need not be evaluated, which spares fetching relations
// for sub-queries. There is no such shortcut for OR: after a true result the next condition is
// still evaluated.
bool SkipsUnevaluated(bool First, bool Result, int Op)
{
    return !First && !Result && Op == TKOVOperatorNode::okAnd;
}

// Evaluates the node list from Pos strictly left to right up to the end or a closing bracket.
bool EvaluateNodes(TKOVForretningsKlasse *Obj, TKOVList *Nodes, int &Pos)
{
    // The first value is taken as it is; each later one is joined to the result so far. A OR B AND
    // C is therefore (A OR B) AND C: with A true and C false the outcome is false, where the usual
    // precedence would give true.
    bool first = true;
    bool result = false;
    int op = TKOVOperatorNode::okAnd;
    auto combine = [&](bool Value) {
        if (first) {
            result = Value;
            first = false;
        } else if (op == TKOVOperatorNode::okOr) {
            result = result || Value;
        } else {
            result = result && Value;
        }
        // Back to AND after each value, so two conditions with no operator between them are joined
        // by AND.
        op = TKOVOperatorNode::okAnd;
    };
    while (Pos < Nodes->Count()) {
        TObject *item = Nodes->Items(Pos);
        if (auto *condition = dynamic_cast<TKOVPropertySearchNode *>(item)) {
            if (SkipsUnevaluated(first, result, op)) {
                ++Pos;
                // The result stays false and the evaluation goes on, since an OR may follow: in A
                // AND B OR C with A false, B is skipped and C decides.
                op = TKOVOperatorNode::okAnd;
                continue;
            }
            const bool value = ConditionValue(Obj, condition);
            ++Pos;
            combine(value);
        } else if (auto *operatorNode = dynamic_cast<TKOVOperatorNode *>(item)) {
            switch (operatorNode->Kind()) {
            case TKOVOperatorNode::okOpen:
                ++Pos;
                if (SkipsUnevaluated(first, result, op)) {
                    // Walks to the bracket that closes this one. For ( A OR ( B AND C ) ) D the
                    // depth goes 1, 2, 1, 0, and Pos ends on D. Without a closing bracket the walk
                    // stops at the end of the list.
                    int depth = 1;
                    while (Pos < Nodes->Count() && depth > 0) {
                        if (auto *inner = dynamic_cast<TKOVOperatorNode *>(Nodes->Items(Pos))) {
                            if (inner->Kind() == TKOVOperatorNode::okOpen)
                                ++depth;
                            else if (inner->Kind() == TKOVOperatorNode::okClose)
                                --depth;
                        }
                        ++Pos;
                    }
                    op = TKOVOperatorNode::okAnd;
                } else {
                    // Pos is shared by reference: the inner call moves it past its closing
                    // bracket, so this loop carries on behind the group, and the group counts as
                    // one value.
                    combine(EvaluateNodes(Obj, Nodes, Pos));
                }
                break;
            case TKOVOperatorNode::okClose:
                ++Pos;
                return result;
            default:
                // Of several operators in a row the last one counts. One ahead of the first value
                // has no effect, as combine takes that value unjoined.
                op = operatorNode->Kind();
                ++Pos;
                break;
            }
        } else {
            ++Pos;
        }
    }
    return result;
}

} // namespace

bool TKOVForretningsKlasse::MatchesHint(TKOVHint *Hint)
{
    // Tested here because EvaluateNodes returns false for a list that yields no value, whereas a
    // hint without criteria has to accept every object.
    if (!Hint || Hint->HasNoSearchCriteria())
        return true;
    int pos = 0;
    return EvaluateNodes(this, Hint->Nodes(), pos);
}

// Wraps the arguments in a temporary node without an owner hint, so that a single comparison
// follows the same rules as a condition in a hint.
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
    // Needed for callers that do not come through ConditionValue, such as CompareProperty. After
    // ConditionValue the node is already analysed for this class and nothing more is done.
    EnsureAnalyzed(Node, this);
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
                return SameTextIgnoringAsciiCase(VarToText(value), VarToText(nodeValue));
            return VarEquals(value, nodeValue);
        // Wildcards apply to text properties; on other simple properties LIKE means equality.
        case ctLike:
            if (text)
                return MatchWildcard(VarToText(value), VarToText(nodeValue), Node->CaseSensitive());
            return VarEquals(value, nodeValue);
        default:
            return CompareResult(compareType, VarCompare(value, nodeValue));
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
        // A null value is not converted and so fails the test below. Text that cannot be read as
        // the property's type raises an exception, which is turned into "no match" so that one bad
        // value does not break off a whole search. The converted object is declared outside this
        // block because compared points into it until the end of the case.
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
        // A missing value on either side matches nothing, not even with ctNotEqual.
        if (!value || !compared)
            return false;
        if (Node->Kind() == TKOVPropertyNode::vkEmbedded)
            return CompareResult(compareType, VarCompare(value->AsVariant(), compared->AsVariant()));
        // Compared by size instead of by subtraction, which could overflow. With a = 5 and b = 7
        // the result is -1, so ctLess holds and ctGreaterOrEqual does not.
        const int a = value->AsInteger(), b = compared->AsInteger();
        return CompareResult(compareType, a < b ? -1 : (a > b ? 1 : 0));
    }
    case TKOVPropertyNode::vkObject: {
        TKOVAssociation *association = FindAssociation(name);
        // With an association the ID it holds is enough, and the related object need not be
        // fetched. Text as value is taken as an ID too, even when the property has no association.
        const bool byID = association || VarIsText(nodeValue);
        if (byID) {
            // The ID stays empty when the value holds neither text nor a business object. A null
            // value compared by ctEqual thus finds the objects whose association has an empty ID.
            QString id;
            if (VarIsText(nodeValue))
                id = nodeValue.toString();
            else if (TKOVForretningsKlasse *held = BusinessObjectOf(nodeValue))
                id = held->RelationObjectID();
            QString ownID;
            if (association) {
                ownID = association->AsID();
            } else if (TKOVForretningsKlasse *related = BusinessObjectOf(GetPropertyByName(name))) {
                ownID = related->RelationObjectID();
            }
            return compareType == ctNotEqual ? ownID != id : ownID == id;
        }
        // With neither an association nor a text value there is no ID to go by, so the two must be
        // the very same object in memory; an ordering compare type gives false.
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
