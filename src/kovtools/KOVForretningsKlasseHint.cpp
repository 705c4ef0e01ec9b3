/*
 * Builds, copies and resets search hints, and turns them into text and back. A hint keeps one
 * ordered list in which conditions, nested hints and operators stand in sequence, plus sort keys
 * and a list of attributes to load. A condition finds its property's type through the class of the
 * hint that owns it, so owner and name must be in place before its value. AsString writes flag
 * words at fixed places and then the nodes; SetAsString reads that layout through a cursor and
 * rebuilds the hint with the ordinary add methods. Nested hints are handled by recursion.
 */
#include "kovtools/KOVForretningsKlasseHint.h"

#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVUtils.h"
#include "platform/Exception.h"

// LoadFlag, NoObjectID and the load list have no entry in this table. AsString has one, so setting
// that property parses text and replaces the conditions and sort keys.
KOV_BEGIN_ROOT_CLASS(TKOVHint)
    .ReadOnly("PropSearchList", &TKOVHint::Nodes)
    .Property("IncludeMemObjects", &TKOVHint::IncludeMemObjects, &TKOVHint::SetIncludeMemObjects)
    .Property("LoadAssociation", &TKOVHint::LoadAssociation, &TKOVHint::SetLoadAssociation)
    .Property("NotExists", &TKOVHint::NotExists, &TKOVHint::SetNotExists)
    .Property("IncludeDeleted", &TKOVHint::IncludeDeleted, &TKOVHint::SetIncludeDeleted)
    .Property("SubSelect", &TKOVHint::SubSelect, &TKOVHint::SetSubSelect)
    .Property("IgnoreLockInMemory", &TKOVHint::IgnoreLockInMemory, &TKOVHint::SetIgnoreLockInMemory)
    .Property("AsString", &TKOVHint::AsString, &TKOVHint::SetAsString);
KOV_END_CLASS

KOV_BEGIN_CLASS(TKOVPropertySearchNode, TKOVPropertyNode)
    .ReadOnly("Hint", &TKOVPropertySearchNode::Hint)
    .Property("Done", &TKOVPropertySearchNode::Done, &TKOVPropertySearchNode::SetDone)
    .Property("CompareType", &TKOVPropertySearchNode::CompareType, &TKOVPropertySearchNode::SetCompareType)
    .Type("TCompareTypes")
    .Property("LoadAssociation", &TKOVPropertySearchNode::LoadAssociation, &TKOVPropertySearchNode::SetLoadAssociation)
    .Property("CaseSensitive", &TKOVPropertySearchNode::CaseSensitive, &TKOVPropertySearchNode::SetCaseSensitive)
    .ReadOnly("RelationName", &TKOVPropertySearchNode::RelationName);
KOV_END_CLASS

namespace {

const QString kBusinessObjectClass = QStringLiteral("TKOVForretningsKlasse");
const QString kObjectListClass = QStringLiteral("TKOVObjectList");
const QString kEmbeddedClass = QStringLiteral("TKOVEmbeddedClass");

// The declared class of a class-kind property; null for other kinds and for no property.
const TKOVClass *ClassOfProperty(const TKOVPropInfo *Prop)
{
    return Prop && Prop->Kind == TTypeKind::tkClass ? Prop->PropClass() : nullptr;
}

// Copy of a node of a hint's condition list, for the hint Owner.
TObject *CopyNode(TKOVHint *Owner, TObject *Node)
{
    // A node of any other type gives null, and AppendConditions leaves it out. The unique_ptr
    // frees the copy if Assign throws.
    if (auto *op = dynamic_cast<TKOVOperatorNode *>(Node)) {
        auto copy = std::make_unique<TKOVOperatorNode>(op->Kind());
        copy->Assign(op);
        return copy.release();
    }
    if (auto *condition = dynamic_cast<TKOVPropertySearchNode *>(Node)) {
        // The copy is tied to the hint that will hold it, not to the source's owner, because a
        // node looks up its property through its owner's class.
        auto copy = std::make_unique<TKOVPropertySearchNode>(Owner);
        copy->Assign(condition);
        return copy.release();
    }
    return nullptr;
}

// Reading the text form: a cursor over the text, 0-based.
class TTextReader
{
public:
    explicit TTextReader(const QString &Text)
        : FText(Text)
    { }

    bool AtEnd() const { return FPos >= FText.size(); }
    // The text up to the next blank; the position moves past that blank.
    QString Word()
    {
        if (AtEnd())
            return QString();
        // For "Name = x" with the position at 0 this returns "Name" and moves to 5, the "=". Two
        // blanks in a row give an empty word, which the text of a nested hint depends on.
        const qsizetype blank = FText.indexOf(u' ', FPos);
        const qsizetype end = blank < 0 ? FText.size() : blank;
        const QString word = FText.mid(FPos, end - FPos);
        FPos = blank < 0 ? FText.size() : blank + 1;
        return word;
    }
    QString PeekWord() const
    {
        // Reads on a second cursor, so the caller can test the next word and still leave it for
        // another branch.
        TTextReader copy(FText);
        copy.FPos = FPos;
        return copy.Word();
    }
    void SkipBlanks()
    {
        while (!AtEnd() && FText.at(FPos) == u' ')
            ++FPos;
    }
    // A length-prefixed text at the position; the empty text when there is none.
    QString Serialized()
    {
        if (AtEnd())
            return QString();
        // ReadSerializedString counts from 1 and moves the position it is given: FPos 4 goes in as
        // 5, and the result is reduced by 1 again.
        int position = int(FPos) + 1;
        const QString value = ReadSerializedString(FText, position);
        // The clamp keeps FPos at or below the text's size, where AtEnd is true.
        FPos = qMin<qsizetype>(position - 1, FText.size());
        // The reader leaves the position on the blank after the text.
        if (!AtEnd() && FText.at(FPos) == u' ')
            ++FPos;
        return value;
    }

private:
    // A reference, so the text must outlive the reader.
    const QString &FText;
    qsizetype FPos = 0;
};

// Reads the value of a condition in the text form and adds the condition to Hint.
void ReadConditionValue(TKOVHint *Hint, TTextReader &Reader, const QString &Name, TCompareTypes CompareType)
{
    // Only peeked at, because a plain value has no tag and its first word already belongs to the
    // serialized text.
    const QString tag = Reader.PeekWord();
    if (tag == QLatin1String("Hint:")) {
        Reader.Word();
        Reader.SkipBlanks();
        if (Reader.PeekWord() == QLatin1String("["))
            Reader.Word();
        Reader.SkipBlanks();
        // The nested hint is one length-prefixed text, so blanks and brackets inside it are not
        // mistaken for the closing "]" of this level.
        const QString text = Reader.Serialized();
        Reader.SkipBlanks();
        if (Reader.PeekWord() == QLatin1String("]"))
            Reader.Word();
        if (TKOVHint *sub = HintFromString(text))
            Hint->AddSubHint(Name, sub);
        // Also reached when the nested text names no usable class. The text has then been consumed
        // and no condition is added.
        return;
    }

    const TKOVPropInfo *prop = Hint->HintClass() ? Hint->HintClass()->FindProperty(Name) : nullptr;
    const TKOVClass *propClass = ClassOfProperty(prop);
    if (tag == QLatin1String("Object:")) {
        Reader.Word();
        Reader.SkipBlanks();
        const QString className = Reader.Word();
        Reader.SkipBlanks();
        if (Reader.PeekWord() == QLatin1String("nil")) {
            Reader.Word();
            Hint->AddCondition(Name, VarFromObject(nullptr), CompareType);
            return;
        }
        const QString id = Reader.Serialized();
        // The class named in the text is preferred, as it may differ from the declared one; the
        // property's class is used when that name is unknown.
        const TKOVClass *cls = GetClass(className);
        if (!cls)
            cls = propClass;
        TKOVForretningsKlasse *obj = cls && cls->Functions() ? cls->Find(id) : nullptr;
        if (obj) {
            // The condition takes its own count on a registered object in SetValue, and must do so
            // before Free lets go of it here.
            Hint->AddCondition(Name, VarFromObject(obj), CompareType);
            TKOVForretningsKlasse::Free(obj);
        } else {
            // An object that is not live is still named by its id, which compares with the relation's id.
            Hint->AddCondition(Name, id, CompareType);
        }
        return;
    }

    const QString text = Reader.Serialized();
    if (propClass && propClass->InheritsFromName(kEmbeddedClass)) {
        std::unique_ptr<TKOVEmbeddedClass> value(CreateConditionValue(propClass));
        try {
            value->SetAsString(text);
        } catch (const Exception &) {
            // Text that the embedded class cannot read is kept as it is, since SetValue does not
            // convert text.
            Hint->AddCondition(Name, text, CompareType);
            return;
        }
        // SetValue copies the content into an embedded object of the node's own, so this one may
        // be destroyed on return.
        Hint->AddCondition(Name, VarFromObject(value.get()), CompareType);
        return;
    }
    // Values of other properties come back as text, whatever their type, except that AddCondition
    // turns a Boolean into 0 or 1.
    Hint->AddCondition(Name, text, CompareType);
}

} // namespace

// ctNone gives the empty text, which none of the operators uses.
QString CompareTypeToString(TCompareTypes CompareType)
{
    switch (CompareType) {
    case ctEqual:
        return QStringLiteral("=");
    case ctLike:
        return QStringLiteral("LIKE");
    case ctLess:
        return QStringLiteral("<");
    case ctLessOrEqual:
        return QStringLiteral("<=");
    case ctGreater:
        return QStringLiteral(">");
    case ctGreaterOrEqual:
        return QStringLiteral(">=");
    case ctNotEqual:
        return QStringLiteral("<>");
    default:
        return QString();
    }
}

TCompareTypes StringToCompareType(const QString &Text)
{
    // Comparing with CompareTypeToString keeps one spelling for both directions; a new compare
    // type needs a case there and an entry in this list. The match is exact, so "like" and the
    // empty text both give ctNone.
    for (TCompareTypes ct : {ctEqual, ctLike, ctLess, ctLessOrEqual, ctGreater, ctGreaterOrEqual, ctNotEqual}) {
        if (Text == CompareTypeToString(ct))
            return ct;
    }
    return ctNone;
}

// ---------------------------------------------------------------------------------------------------
// TKOVOperatorNode

TKOVOperatorNode::TKOVOperatorNode(int Kind)
    : FKind(static_cast<unsigned char>(Kind))
{ }

void TKOVOperatorNode::Assign(TKOVOperatorNode *Source)
{
    if (Source)
        FKind = Source->FKind;
}

QString TKOVOperatorNode::AsText() const
{
    switch (FKind) {
    case okOpen:
        return QStringLiteral("(");
    case okClose:
        return QStringLiteral(")");
    case okAnd:
        return QStringLiteral("AND");
    case okOr:
        return QStringLiteral("OR");
    default:
        return QString();
    }
}

// 0 means that the word is no operator. SetAsString tests the result as a condition, so no
// operator kind may have the value 0.
int TKOVOperatorNode::KindFromText(const QString &Text)
{
    for (int kind : {okOpen, okClose, okAnd, okOr}) {
        if (Text == TKOVOperatorNode(kind).AsText())
            return kind;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// TKOVPropertySearchNode

TKOVPropertySearchNode::TKOVPropertySearchNode(TKOVHint *OwnerHint)
    : FOwnerHint(OwnerHint)
{ }

TKOVPropertySearchNode::~TKOVPropertySearchNode()
{
    // Gives back the count that SetValue took on a registered object.
    ReleaseHeldObject();
}

void TKOVPropertySearchNode::SetHint(TKOVHint *SubHint)
{
    // The node owns its nested hint, and a new one replaces and deletes the old. Without this
    // test, passing the hint already held would delete it while the node kept pointing at it.
    if (FHint.get() != SubHint)
        FHint.reset(SubHint);
}

QString TKOVPropertySearchNode::RelationName() const
{
    if (!FOwnerHint || !FOwnerHint->HintClass())
        return QString();
    // The name of the property on the other side of the association. It is empty when the class
    // has no association under this property name.
    TAssociationNode *definition = AssociationBroker()->FindDefinition(FOwnerHint->HintClass(), PropertyName());
    return definition ? definition->InversePropertyName : QString();
}

void TKOVPropertySearchNode::ReleaseHeldObject()
{
    TKOVForretningsKlasse *held = FHeldObject;
    // Cleared before Free runs, so the node no longer refers to the object while it is being
    // released.
    FHeldObject = nullptr;
    TKOVForretningsKlasse::Free(held);
}

// Stores the value in a form chosen by the property's declared type: an object reference for a
// business class, an embedded object owned by the node for an embedded class, otherwise the value
// as given. Text is not converted, so an object id or an unreadable embedded value stays text. If
// the property cannot be found, the value is also kept as given.
void TKOVPropertySearchNode::SetValue(const QVariant &Value)
{
    const TKOVClass *hintClass = FOwnerHint ? FOwnerHint->HintClass() : nullptr;
    const TKOVClass *propClass = hintClass ? ClassOfProperty(hintClass->FindProperty(PropertyName())) : nullptr;

    if (propClass && propClass->InheritsFromName(kBusinessObjectClass) && !VarIsText(Value) && !VarIsNull(Value)) {
        TKOVForretningsKlasse *obj = dynamic_cast<TKOVForretningsKlasse *>(VarToObject(Value));
        // Only objects in the identity map are counted; releasing an unregistered one would destroy
        // an object the caller still owns.
        TKOVForretningsKlasse *counted = obj && obj->IsRegistered() ? obj : nullptr;
        // Counted before the old object is released. If both are the same object and this node is
        // its last holder, the other order would bring the count to 0 and destroy it.
        if (counted)
            counted->IncRefCount();
        ReleaseHeldObject();
        FHeldObject = counted;
        // An unregistered object is stored without a count, so its owner must keep it alive while
        // the condition is in use. A value that is no business object is stored as a nil object.
        FValue = VarFromObject(obj);
        return;
    }

    // Null and text values of a relation arrive here too, and must let go of an object held from
    // an earlier value.
    ReleaseHeldObject();
    if (propClass && propClass->InheritsFromName(kEmbeddedClass) && !VarIsText(Value)) {
        // Created for the first such value and reused for later ones. Because the node fills its
        // own object, the caller may change or destroy the source afterwards.
        if (!FEmbeddedValue)
            FEmbeddedValue.reset(CreateConditionValue(propClass));
        auto *source = dynamic_cast<TKOVEmbeddedClass *>(VarToObject(Value));
        // A source of the same class or a subclass can be assigned directly. Another embedded
        // class is converted through its variant, and a value that is no embedded object is used
        // as the variant itself.
        if (source && source->ClassType()->InheritsFrom(FEmbeddedValue->ClassType()))
            FEmbeddedValue->Assign(source);
        else if (source)
            FEmbeddedValue->SetAsVariant(source->AsVariant());
        else
            FEmbeddedValue->SetAsVariant(Value);
        FValue = VarFromObject(FEmbeddedValue.get());
        return;
    }
    FValue = Value;
}

void TKOVPropertySearchNode::Assign(TKOVPropertyNode *Source)
{
    TKOVPropertyNode::Assign(Source);
    auto *source = dynamic_cast<TKOVPropertySearchNode *>(Source);
    // A source of another node type contributes only what the base class copies.
    if (!source)
        return;
    FCompareType = source->FCompareType;
    FLoadAssociation = source->FLoadAssociation;
    FCaseSensitive = source->FCaseSensitive;
    if (TKOVHint *sub = source->Hint()) {
        // Each node deletes its nested hint, so the copy needs one of its own, with everything
        // below it copied as well. The nested hint must have a class, since that class creates the
        // new one.
        std::unique_ptr<TKOVHint> copy(sub->HintClass()->CreateHint());
        copy->Assign(sub);
        SetHint(copy.release());
    } else {
        SetHint(nullptr);
    }
}

// ---------------------------------------------------------------------------------------------------
// TKOVHint

TKOVHint::TKOVHint(const TKOVClass *HintClass)
    : FNodes(std::make_unique<TKOVList>())
    , FClass(HintClass)
    , FSortProperties(std::make_unique<TKOVPropertyList>())
{ }

TKOVHint::~TKOVHint()
{
    FNodes->ClearItems();
    FSortProperties->ClearItems();
}

void TKOVHint::AddObjectIDToLoadList()
{
    if (!FLoadList)
        FLoadList = std::make_unique<QStringList>();
    FLoadList->append(QStringLiteral("ObjectID"));
}

void TKOVHint::AddToLoadList(const QString &Name)
{
    // The first name creates the list, with ObjectID in front unless FNoObjectID is set: adding
    // "Name" to a hint without a list gives ObjectID, Name. Adding "ObjectID" after that changes
    // nothing, because a name already present is skipped.
    if (!FLoadList) {
        FLoadList = std::make_unique<QStringList>();
        if (!FNoObjectID)
            AddObjectIDToLoadList();
    }
    if (!FLoadList->contains(Name))
        FLoadList->append(Name);
}

void TKOVHint::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TKOVHint *>(Source);
    if (!source)
        throw EKOVFrameworkError(QStringLiteral("TKOVHint.Assign: Cannot assign a %1 to a %2")
                                     .arg(Source ? ClassNameOf(Source) : QStringLiteral("nil"), ClassNameOf(this)));
    // Must come before the lists are cleared, as a hint assigned to itself would otherwise empty
    // its own source.
    if (source == this)
        return;
    FIncludeMemObjects = source->FIncludeMemObjects;
    // Set before the nodes are copied, so that the new nodes look up their properties in the
    // source's class. FPrepared and FComplete are not taken over.
    FClass = source->FClass;
    FLoadAssociation = source->FLoadAssociation;
    FLoadFlag = source->FLoadFlag;
    FNotExists = source->FNotExists;
    FIgnoreLockInMemory = source->FIgnoreLockInMemory;
    FIncludeDeleted = source->FIncludeDeleted;
    FSubSelect = source->FSubSelect;
    FNoObjectID = source->FNoObjectID;
    FCaseSensitive = source->FCaseSensitive;

    FNodes->ClearItems();
    AppendConditions(source);

    ClearSortProperties();
    for (int i = 0; i < source->FSortProperties->Count(); ++i) {
        // A sort key holds its direction as its value: 0 is ascending, anything else descending.
        TKOVPropertyNode *key = source->FSortProperties->Nodes(i);
        AddSortProperty(key->PropertyName(), key->Value().toInt() != 0);
    }
    FCompareRoutine = source->FCompareRoutine;
    if (source->FLoadList)
        FLoadList = std::make_unique<QStringList>(*source->FLoadList);
}

TKOVPropertySearchNode *TKOVHint::AddCondition(
    const QString &PropertyName, const QVariant &Value, TCompareTypes CompareType)
{
    auto node = std::make_unique<TKOVPropertySearchNode>(this);
    // The name goes in before the value, because SetValue needs it to find the property's type.
    node->SetPropertyName(PropertyName);
    // Takes the hint's setting as it is now, so SetAsString has to read the flag words before it
    // adds conditions.
    node->SetCaseSensitive(FCaseSensitive);
    node->SetCompareType(CompareType);
    // For a Boolean property True becomes 1 and False becomes 0, while null stays null and is not
    // turned into False.
    QVariant value = Value;
    const TKOVPropInfo *prop = FClass ? FClass->FindProperty(PropertyName) : nullptr;
    // Booleans are read by name as 0/1, so a Boolean condition holds the same integer form.
    if (prop && prop->TypeName().compare(QLatin1String("boolean"), Qt::CaseInsensitive) == 0 && !VarIsNull(Value))
        value = int(VarToBoolean(Value));
    node->SetValue(value);
    TKOVPropertySearchNode *result = node.get();
    FNodes->Add(node.release());
    return result;
}

TKOVPropertySearchNode *TKOVHint::AddSubHint(const QString &PropertyName, TKOVHint *SubHint)
{
    auto node = std::make_unique<TKOVPropertySearchNode>(this);
    node->SetPropertyName(PropertyName);
    // The node, and through it this hint, now owns SubHint.
    node->SetHint(SubHint);
    // Copied once, at this point. Set the flag on the nested hint before this call; if it changes
    // later, the node's own flag must be set too, as AddLoadAttribute does.
    node->SetLoadAssociation(SubHint && SubHint->LoadAssociation());
    TKOVPropertySearchNode *result = node.get();
    FNodes->Add(node.release());
    return result;
}

void TKOVHint::AddOperator(int Kind)
{
    FNodes->Add(new TKOVOperatorNode(Kind));
}

void TKOVHint::InsertOperator(int Index, int Kind)
{
    FNodes->Insert(Index, new TKOVOperatorNode(Kind));
}

// Returns the first match only, though a property may have several conditions, such as ">=" and
// "<=" for a range. A nested hint counts as a condition on its relation, but the conditions inside
// it are not searched.
TKOVPropertySearchNode *TKOVHint::FindCondition(const QString &PropertyName) const
{
    for (TObject *item : *FNodes) {
        auto *condition = dynamic_cast<TKOVPropertySearchNode *>(item);
        if (condition && condition->PropertyName() == PropertyName)
            return condition;
    }
    return nullptr;
}

void TKOVHint::AddSortProperty(const QString &PropertyName, bool Descending)
{
    FSortProperties->AddSortKey(PropertyName, Descending);
}

void TKOVHint::ClearSortProperties()
{
    FSortProperties->ClearItems();
}

void TKOVHint::ClearConditions()
{
    FNodes->ClearItems();
}

void TKOVHint::AppendConditions(TKOVHint *Source)
{
    if (!Source)
        return;
    // Counted first, so that a hint appended to itself copies its nodes once.
    const int count = Source->FNodes->Count();
    // The copies go behind the nodes already present, and no operator is put between the two
    // groups.
    for (int i = 0; i < count; ++i) {
        if (TObject *copy = CopyNode(this, Source->FNodes->Items(i)))
            FNodes->Add(copy);
    }
}

// Clears the progress marks here and in nested hints at every depth. Conditions, values, sort keys
// and load lists stay as they are.
void TKOVHint::Reset()
{
    FComplete = false;
    FPrepared = false;
    for (TObject *item : *FNodes) {
        if (auto *condition = dynamic_cast<TKOVPropertySearchNode *>(item)) {
            condition->SetDone(false);
            if (condition->Hint())
                condition->Hint()->Reset();
        }
    }
}

// True for an empty list and for nested hints that are themselves without criteria, such as those
// AddLoadAttribute makes only for loading. A single operator or a condition with a value makes it
// false.
bool TKOVHint::HasNoSearchCriteria() const
{
    for (TObject *item : *FNodes) {
        auto *condition = dynamic_cast<TKOVPropertySearchNode *>(item);
        if (!condition || !condition->Hint() || !condition->Hint()->HasNoSearchCriteria())
            return false;
    }
    return true;
}

// Handles one step of a dotted path per call. For "Customer.Name", with Customer a relation, head
// is "Customer" and rest is "Name". The nested hint for Customer is found or created, and the same
// method called on it with "Name" puts that name in its load list.
void TKOVHint::AddLoadAttribute(const QString &Path, bool Flag)
{
    // In "Customer!" the mark is at 8, the last of 9 characters, and is accepted. In
    // "Customer!.Name" it is also at 8, but the last character is at 13, so the path is refused.
    const qsizetype bang = Path.indexOf(u'!');
    if (bang >= 0 && bang != Path.size() - 1)
        throw EKOVFrameworkError(QStringLiteral("TKOVHint.AddLoadAttribute: \"!\" can only be last character"));

    const qsizetype dot = Path.indexOf(u'.');
    const bool lastStep = dot < 0;
    QString head = lastStep ? Path : Path.left(dot);
    const QString rest = lastStep ? QString() : Path.mid(dot + 1);
    // A trailing "!" loads the relation itself as a plain value.
    const bool plainValue = head.endsWith(u'!');
    if (plainValue)
        head.chop(1);

    const TKOVClass *target = ClassOfProperty(FClass ? FClass->FindProperty(head) : nullptr);
    const bool relation
        = target && (target->InheritsFromName(kBusinessObjectClass) || target->InheritsFromName(kObjectListClass));
    // A path cannot go on through a plain or unknown property. Such a path is ignored without an
    // error.
    if (!lastStep && !relation)
        return;

    TKOVHint *sub = nullptr;
    if (relation && !plainValue) {
        // Paths through the same relation share one nested hint: "Customer.Name" and
        // "Customer.City" fill the same load list. A condition that compares the relation with an
        // object has no nested hint and is passed over.
        for (TObject *item : *FNodes) {
            auto *condition = dynamic_cast<TKOVPropertySearchNode *>(item);
            if (condition && condition->Hint() && condition->PropertyName() == head) {
                sub = condition->Hint();
                sub->SetLoadFlag(Flag);
                sub->SetLoadAssociation(true);
                // The node has a copy of this flag from AddSubHint, so both have to be set.
                condition->SetLoadAssociation(true);
                break;
            }
        }
        // Asked only when no nested hint was found. Without a definition sub stays null and the
        // path adds nothing.
        TAssociationNode *definition = sub ? nullptr : AssociationBroker()->FindDefinition(FClass, head);
        if (definition && definition->TargetClass) {
            sub = definition->TargetClass->CreateHint();
            sub->SetLoadFlag(Flag);
            sub->SetNoObjectID(FNoObjectID);
            // Has to precede AddSubHint, which copies the flag into the node.
            sub->SetLoadAssociation(true);
            sub->SetIncludeMemObjects(true);
            AddSubHint(head, sub);
        }
    }

    if (lastStep) {
        // A plain property, or a relation marked with "!", is loaded by name. An unmarked relation
        // is loaded through its nested hint and does not enter this load list.
        if (!relation || plainValue) {
            AddToLoadList(head);
        } else if (sub) {
            sub->SetLoadAssociation(true);
            if (Flag)
                sub->SetLoadFlag(true);
        }
    } else if (sub) {
        sub->AddLoadAttribute(rest, Flag);
    }
}

// ---------------------------------------------------------------------------------------------------
// Text form

QString TKOVHint::ConditionValueText(const TKOVPropertySearchNode *Node) const
{
    if (TKOVHint *sub = Node->Hint())
        return QStringLiteral("Hint: [ ") + SerializeString(sub->AsString()) + QStringLiteral(" ]");
    const QVariant &value = Node->Value();
    const TKOVPropInfo *prop = FClass ? FClass->FindProperty(Node->PropertyName()) : nullptr;
    const TKOVClass *propClass = ClassOfProperty(prop);
    // A related object is written as its declared type and id, or as "nil". ReadConditionValue
    // looks the object up again, and keeps the id if it is not found.
    if (propClass && propClass->InheritsFromName(kBusinessObjectClass)) {
        QString text = QStringLiteral("Object: ") + prop->TypeName() + QLatin1Char(' ');
        // A text value is an object id already.
        if (VarIsText(value))
            return text + SerializeString(value.toString());
        TKOVForretningsKlasse *obj = dynamic_cast<TKOVForretningsKlasse *>(VarToObject(value));
        return text + (obj ? SerializeString(obj->ObjectID()) : QStringLiteral("nil"));
    }
    // Written without a tag, as the reader recognises an embedded value by the property's type.
    if (propClass && propClass->InheritsFromName(kEmbeddedClass)) {
        if (auto *embedded = dynamic_cast<TKOVEmbeddedClass *>(VarToObject(value)))
            return SerializeString(VarToText(embedded->AsVariant()));
    }
    return SerializeString(VarToText(value));
}

QString TKOVHint::AsString() const
{
    // The class name and the five flags after it are written in every case and in this order,
    // because SetAsString reads them by position. The later parts are optional and recognised by
    // their words.
    QString s = FClass ? FClass->ClassName() : QString();
    s += FIncludeMemObjects ? QStringLiteral(" Mem") : QStringLiteral(" NoMem");
    s += FLoadAssociation ? QStringLiteral(" LoadAssociation") : QStringLiteral(" NoLoadAssociation");
    s += FIncludeDeleted ? QStringLiteral(" IncludeDeleted") : QStringLiteral(" NoDeleted");
    s += FCaseSensitive ? QStringLiteral(" CaseSensitive") : QStringLiteral(" IgnoreCase");
    s += FSubSelect ? QStringLiteral(" SubSelect") : QStringLiteral(" NormalSelect");
    if (FNotExists)
        s += QStringLiteral(" NotExists");
    if (FLoadList)
        s += QStringLiteral(" Load:") + FLoadList->join(QLatin1Char(';'));
    for (TObject *item : *FNodes) {
        if (auto *op = dynamic_cast<TKOVOperatorNode *>(item)) {
            s += QLatin1Char(' ') + op->AsText();
        } else if (auto *condition = dynamic_cast<TKOVPropertySearchNode *>(item)) {
            // A nested hint has no compare sign. The empty text leaves two blanks between the name
            // and "Hint:", from which the reader gets an empty word and so ctNone.
            const QString compare = condition->Hint() ? QString() : CompareTypeToString(condition->CompareType());
            s += QLatin1Char(' ') + condition->PropertyName() + QLatin1Char(' ') + compare + QLatin1Char(' ')
                + ConditionValueText(condition);
        }
    }
    for (int i = 0; i < FSortProperties->Count(); ++i) {
        TKOVPropertyNode *key = FSortProperties->Nodes(i);
        s += (key->Value().toInt() != 0 ? QStringLiteral(" DESC ") : QStringLiteral(" ASC ")) + key->PropertyName();
    }
    return s;
}

void TKOVHint::SetAsString(const QString &Text)
{
    TTextReader reader(Text);
    // An unknown class name leaves the hint unchanged. The name is only checked here; FClass keeps
    // its value.
    if (!GetClass(reader.Word()))
        return;
    ClearConditions();
    ClearSortProperties();
    // Each read consumes one word whether it matches or not, which keeps the following flags in
    // step. Any other word, or the end of the text, means false, so a text with only a class name
    // turns all five off.
    FIncludeMemObjects = reader.Word() == QLatin1String("Mem");
    FLoadAssociation = reader.Word() == QLatin1String("LoadAssociation");
    FIncludeDeleted = reader.Word() == QLatin1String("IncludeDeleted");
    FCaseSensitive = reader.Word() == QLatin1String("CaseSensitive");
    FSubSelect = reader.Word() == QLatin1String("SubSelect");

    for (;;) {
        reader.SkipBlanks();
        if (reader.AtEnd())
            break;
        const QString word = reader.Word();
        if (word == QLatin1String("ASC") || word == QLatin1String("DESC")) {
            reader.SkipBlanks();
            AddSortProperty(reader.Word(), word == QLatin1String("DESC"));
        } else if (word == QLatin1String("NotExists")) {
            FNotExists = true;
        } else if (word.startsWith(QLatin1String("Load:"))) {
            // 5 is the length of "Load:". From "Load:ObjectID;Name" the names ObjectID and Name
            // are added in turn, and ObjectID still appears once.
            const QStringList names = word.mid(5).split(u';', Qt::SkipEmptyParts);
            for (const QString &name : names)
                AddLoadAttribute(name, false);
        } else if (const int kind = TKOVOperatorNode::KindFromText(word)) {
            AddOperator(kind);
        } else {
            // A word that is no keyword or operator is a property name, followed by its compare
            // sign: in "Price >= ..." word is "Price" and the next word gives ctGreaterOrEqual.
            const TCompareTypes compareType = StringToCompareType(reader.Word());
            reader.SkipBlanks();
            ReadConditionValue(this, reader, word, compareType);
        }
    }
}

TKOVEmbeddedClass *CreateConditionValue(const TKOVClass *Class)
{
    // The object has no owner, so the caller must delete it; both callers here keep it in a
    // unique_ptr.
    TKOVEmbeddedClass *value = TKOVEmbeddedClass::CreateEmbedded(Class, nullptr, nullptr, QString());
    // Set before the caller fills in a value, so that a date in a condition may be infinite.
    if (auto *date = dynamic_cast<TKOVDate *>(value))
        date->SetAllowInfinite(true);
    return value;
}

TKOVHint *HintFromString(const QString &Text)
{
    const qsizetype blank = Text.indexOf(u' ');
    const TKOVClass *cls = GetClass(blank < 0 ? Text : Text.left(blank));
    // Null tells the caller that no hint could be made, either because the class is unknown or
    // because it has no functions to create one.
    if (!cls || !cls->Functions())
        return nullptr;
    // The hint is built by the class named in the text, so its properties match the conditions
    // that follow. The unique_ptr frees it if reading throws, for instance on a misplaced "!" in a
    // load name; on success the caller owns it.
    std::unique_ptr<TKOVHint> hint(cls->CreateHint());
    hint->SetAsString(Text);
    return hint.release();
}
