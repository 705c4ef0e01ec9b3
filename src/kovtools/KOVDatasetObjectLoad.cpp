// Loading from datasets: the rows of a statement become live objects (or reload them), with the
// related objects its joined tables bring along; list loads in progress keep track of the columns per
// object and of the many-relations loaded only partly.

#include "kovtools/KOVDatasetObject.h"

#include <memory>

#include <QScopeGuard>

#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVDatabase.h"
#include "kovtools/KOVForretningsKlasseAssociation.h"
#include "kovtools/KOVTaskBroker.h"

namespace {

bool IsSQLHint(TKOVHint *Hint)
{
    return dynamic_cast<TKOVSQLHint *>(Hint) != nullptr;
}

TKOVTableNode *OwnTableNode(TKOVHint *Hint)
{
    auto *sql = dynamic_cast<TKOVSQLHint *>(Hint);
    return sql && !sql->Tables.isEmpty() ? sql->Tables.first() : nullptr;
}

bool IsListProperty(const TKOVPropInfo *Prop)
{
    return Prop && Prop->Kind == TTypeKind::tkClass
        && (Prop->TypeName() == QLatin1String("TKOVObjectList")
            || (Prop->PropClass() && Prop->PropClass()->InheritsFromName(u"TKOVObjectList")));
}

// Column ranges of the tables whose columns a statement selects, in the order of its columns.
void PrepareColumns(TKOVHint *Hint, int FieldCount)
{
    auto *sql = dynamic_cast<TKOVSQLHint *>(Hint);
    if (!sql)
        return;
    int offset = 0;
    for (int i = 0; i < sql->Tables.size(); ++i) {
        TKOVTableNode *node = sql->Tables[i];
        if (i > 0 && (!node->LoadAssociation || node->NotExists))
            continue;
        int count = -1;
        if (node->LoadList) {
            count = int(node->LoadList->size());
        } else if (const QStringList *fields
            = node->Class ? SQLFunctions(node->Class).GetFieldList(node->Class) : nullptr) {
            count = int(fields->size());
        }
        node->ColumnOffset = offset;
        node->ColumnCount = count < 0 ? FieldCount - offset : count;
        offset += node->ColumnCount;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// List loads in progress

TListInfoStack::TListInfoStack() = default;

TListInfoStack::~TListInfoStack()
{
    while (!FFrames.isEmpty())
        Pop();
}

void TListInfoStack::Push(int ColumnCount, TKOVObjectList *Objects)
{
    auto *frame = new TListInfo;
    frame->ColumnCount = ColumnCount;
    frame->Objects.reset(Objects);
    FFrames.append(frame);
}

void TListInfoStack::Pop()
{
    if (FFrames.isEmpty())
        return;
    std::unique_ptr<TListInfo> frame(FFrames.takeLast());
    if (!frame->Objects)
        return;
    for (int i = 0; i < frame->Objects->Count(); ++i) {
        if (auto *obj = dynamic_cast<TKOVDatasetObject *>(frame->Objects->Objects(i)))
            obj->ClearPartlyLoadedRelations();
    }
    frame->Objects->ClearItems();
}

TListInfo *TListInfoStack::Top() const
{
    return FFrames.isEmpty() ? nullptr : FFrames.last();
}

TListInfoStack *ListInfoStack()
{
    static TListInfoStack stack;
    return &stack;
}

TPartlyLoadedManyRelation::TPartlyLoadedManyRelation(const QString &PropertyName, TKOVObjectList *List)
    : PropertyName(PropertyName)
    , List(List)
{ }

TPartlyLoadedManyRelation::~TPartlyLoadedManyRelation()
{
    FreeAndNilObjectList(List);
}

// ---------------------------------------------------------------------------------------------------
// Rows to objects

int TKOVDatasetObject::PrepareRowColumns(TKOVHint *Hint, int FieldCount)
{
    PrepareColumns(Hint, FieldCount);
    const TKOVTableNode *first = OwnTableNode(Hint);
    return first ? first->ColumnCount : -1;
}

TKOVForretningsKlasse *TKOVDatasetObject::LoadFromRow(const TKOVClass *Self, TDataSet *Dataset, int Offset,
    const QStringList *LoadList, const QString &Id, TDataSet *RowSource, bool CheckClass)
{
    TObject *made = Self->Create();
    auto *obj = dynamic_cast<TKOVDatasetObject *>(made);
    if (!obj) {
        if (auto *other = dynamic_cast<TKOVForretningsKlasse *>(made))
            other->DestroyUnregistered();
        else
            delete made;
        throw EKOVFrameworkError(
            QStringLiteral("TKOVDatasetObject.CreateFromRow: %1 is no dataset class").arg(Self->ClassName()));
    }
    if (LoadList)
        obj->SetLoadedProperties(std::make_unique<QStringList>(*LoadList));
    obj->SetObjectID(Id.isEmpty() ? DatasetFunctions(Self).RowObjectID(Self, Dataset, Offset) : Id);
    try {
        obj->ReloadFromRow(Dataset, Offset, RowSource);
    } catch (...) {
        obj->DestroyUnregistered();
        throw;
    }
    if (CheckClass && !obj->KOVClass().isEmpty() && obj->KOVClass() != Self->ClassName()) {
        // The row belongs to a subclass: load it as one, or not at all.
        const TKOVClass *stored = GetClass(obj->KOVClass());
        const QString id = obj->ObjectID();
        obj->DestroyUnregistered();
        if (!stored || !stored->InheritsFrom(Self))
            return nullptr;
        return LoadFromRow(stored, Dataset, Offset, LoadList, id, RowSource, false);
    }
    if (LoadList && obj->ColumnsRead() == LoadList->size())
        obj->SetLoadedProperties(nullptr);
    return obj;
}

void TKOVDatasetObject::ReloadFromRow(TDataSet *Dataset, int Offset, TDataSet *RowSource)
{
    const bool tracking = Tracking();
    SetTracking(false);
    FCurrentDataset = Dataset;
    FRowSource = RowSource;
    FRowOffset = Offset;
    FColumnsRead = 1;
    auto unbind = qScopeGuard([this, tracking] {
        FCurrentDataset = nullptr;
        FRowSource = nullptr;
        if (FField)
            FField->Bind(nullptr);
        SetTracking(tracking);
    });
    RunCopyState(false);
}

TKOVForretningsKlasse *TKOVDatasetObject::CreateFromRow(
    const TKOVClass *Self, TDataSet *Dataset, int Offset, int, const QStringList *LoadList, const QString &Id)
{
    return LoadFromRow(Self, Dataset, Offset, LoadList, Id, nullptr, true);
}

TKOVForretningsKlasse *TKOVDatasetObject::ObjectFromRow(
    const TKOVClass *Self, TDataSet *Dataset, int Offset, TKOVHint *Hint, int Count)
{
    ListInfoStack()->Push(Count, nullptr);
    auto pop = qScopeGuard([] { ListInfoStack()->Pop(); });
    const TKOVDatasetClassFunctions &f = DatasetFunctions(Self);
    const QString id = f.RowObjectID(Self, Dataset, Offset);
    if (id.isEmpty())
        return nullptr;
    TKOVForretningsKlasse *obj = TaskBroker()->FindObject(id, Self, true);
    if (!obj) {
        obj = f.CreateFromRow(Self, Dataset, Offset, Count, Hint ? Hint->LoadList() : nullptr, id);
        if (obj)
            TaskBroker()->AddObject(obj);
        return obj;
    }
    auto *persistentHint = dynamic_cast<TKOVPersistentHint *>(Hint);
    auto *live = dynamic_cast<TKOVDatasetObject *>(obj);
    if (persistentHint && live && persistentHint->Reloads(live)) {
        live->ReloadFromRow(Dataset, Offset, nullptr);
        live->Notify(nullptr, KOVNotice::Changed, nullptr);
    }
    return obj;
}

void TKOVDatasetObject::ListObjects(const TKOVClass *Self, TKOVHint *Hint, TKOVObjectList *List)
{
    inherited::ListObjects(Self, Hint, List);
    if (!IsSQLHint(Hint))
        return;
    const bool locked = TaskBroker()->IsLocked(Self);
    if (locked && !Hint->IgnoreLockInMemory())
        return;
    LoadList(Self, BuildSelect(Self, Hint), Hint, List);
    if (locked)
        AssociationBroker()->RecountLocked();
}

void TKOVDatasetObject::LoadList(const TKOVClass *Self, const QString &SQL, TKOVHint *Hint, TKOVObjectList *List)
{
    const TKOVDatasetClassFunctions &f = DatasetFunctions(Self);
    auto *sql = dynamic_cast<TKOVSQLHint *>(Hint);
    std::unique_ptr<TDataSet> dataset(
        sql && sql->CrossDatabase ? f.OpenSQL(Self, SQL, false, false, nullptr) : f.OpenClassSQL(Self, SQL, false));
    if (!dataset)
        return;
    const int count = PrepareRowColumns(Hint, dataset->FieldCount());

    ListInfoStack()->Push(-1, new TKOVObjectList);
    auto pop = qScopeGuard([] { ListInfoStack()->Pop(); });
    for (dataset->First(); !dataset->Eof(); dataset->Next()) {
        TKOVForretningsKlasse *obj = f.ObjectFromRow(Self, dataset.get(), 0, Hint, count);
        if (!obj)
            continue;
        if (List->IndexOf(obj) >= 0 || obj->IsDeleting()) {
            if (!obj->IsDeleting())
                LoadRelations(obj, Hint, dataset.get());
            Free(obj);
        } else if (TaskBroker()->CurrentEditSession() && obj->IsChanged() && !obj->MatchesHint(Hint)) {
            // Changed in memory so that it no longer belongs to this list.
            Free(obj);
        } else {
            List->Add(obj);
            LoadRelations(obj, Hint, dataset.get());
        }
    }
    dataset.reset();
    ResolveRelations();
}

void TKOVDatasetObject::LoadRelations(TKOVForretningsKlasse *Object, TKOVHint *Hint, TDataSet *Dataset)
{
    if (!Hint)
        return;
    auto *owner = dynamic_cast<TKOVDatasetObject *>(Object);
    for (TObject *item : *Hint->Nodes()) {
        auto *condition = dynamic_cast<TKOVPropertySearchNode *>(item);
        if (!condition || !condition->LoadAssociation() || !condition->Hint())
            continue;
        TKOVHint *subHint = condition->Hint();
        const TKOVTableNode *node = OwnTableNode(subHint);
        if (!node || !node->Class || node->NotExists)
            continue;
        const QString name = condition->PropertyName();
        const bool isList = IsListProperty(Object->ClassType()->FindProperty(name));
        if (isList && owner && !owner->PartlyLoadedRelation(name, false)) {
            TPartlyLoadedManyRelation *relation = owner->PartlyLoadedRelation(name, true);
            auto *datasetHint = dynamic_cast<TKOVDatasetHint *>(subHint);
            if (subHint->IncludeMemObjects() && datasetHint) {
                const QString inverse = condition->RelationName();
                TKOVObjectList *fresh = datasetHint->NewObjects();
                for (int i = 0; i < fresh->Count(); ++i) {
                    TKOVForretningsKlasse *candidate = fresh->Objects(i);
                    if (!inverse.isEmpty() && VarToObject(candidate->GetPropertyByName(inverse)) == Object) {
                        candidate->IncRefCount();
                        relation->List->Add(candidate);
                    }
                }
            }
            if (TListInfo *frame = ListInfoStack()->Top();
                frame && frame->Objects && frame->Objects->IndexOf(Object) < 0) {
                Object->IncRefCount();
                frame->Objects->Add(Object);
            }
        }
        TKOVForretningsKlasse *related
            = DatasetFunctions(node->Class)
                  .ObjectFromRow(node->Class, Dataset, node->ColumnOffset, subHint, node->ColumnCount);
        if (!related)
            continue;
        auto release = qScopeGuard([related] { Free(related); });
        LoadRelations(related, subHint, Dataset);
        if (!isList) {
            TKOVAssociation *association = Object->FindAssociation(name);
            if (association && association->AsID() == related->ObjectID()) {
                AssociationBroker()->SetOneRelation(Object, name, association, related);
            } else {
                const bool tracking = Object->Tracking();
                Object->SetTracking(false);
                auto restore = qScopeGuard([Object, tracking] { Object->SetTracking(tracking); });
                Object->SetPropertyByName(name, VarFromObject(related));
            }
        } else if (owner) {
            const QString inverse = condition->RelationName();
            TPartlyLoadedManyRelation *relation = owner->PartlyLoadedRelation(name, true);
            if (!inverse.isEmpty() && VarToObject(related->GetPropertyByName(inverse)) == Object
                && relation->List->IndexOf(related) < 0) {
                related->IncRefCount();
                relation->List->Add(related);
            }
        }
    }
}

void TKOVDatasetObject::ResolveRelations()
{
    TListInfo *frame = ListInfoStack()->Top();
    if (!frame || !frame->Objects)
        return;
    for (int i = 0; i < frame->Objects->Count(); ++i) {
        auto *obj = dynamic_cast<TKOVDatasetObject *>(frame->Objects->Objects(i));
        if (!obj || !obj->FPartlyLoadedRelations)
            continue;
        for (TObject *item : *obj->FPartlyLoadedRelations) {
            auto *relation = static_cast<TPartlyLoadedManyRelation *>(item);
            if (!relation->List || AssociationBroker()->FindManyList(obj, relation->PropertyName))
                continue;
            // The broker owns the list from here and takes over its references.
            AssociationBroker()->RegisterManyList(obj, relation->PropertyName, relation->List);
            relation->List = nullptr;
        }
    }
}

TPartlyLoadedManyRelation *TKOVDatasetObject::PartlyLoadedRelation(const QString &PropertyName, bool Create)
{
    if (FPartlyLoadedRelations) {
        for (TObject *item : *FPartlyLoadedRelations) {
            auto *relation = static_cast<TPartlyLoadedManyRelation *>(item);
            if (relation->PropertyName == PropertyName)
                return relation;
        }
    }
    if (!Create)
        return nullptr;
    if (!FPartlyLoadedRelations)
        FPartlyLoadedRelations = std::make_unique<TKOVList>();
    auto *relation = new TPartlyLoadedManyRelation(PropertyName, new TKOVObjectList);
    FPartlyLoadedRelations->Add(relation);
    return relation;
}

void TKOVDatasetObject::ClearPartlyLoadedRelations()
{
    if (FPartlyLoadedRelations) {
        FPartlyLoadedRelations->ClearItems();
        FPartlyLoadedRelations.reset();
    }
}
