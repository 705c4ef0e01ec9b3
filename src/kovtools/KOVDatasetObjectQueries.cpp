// Class-level queries of dataset objects: finding, counting, extremes, lists from SQL and deleting by
// query, each run as a statement where the hint allows it.

#include "kovtools/KOVDatasetObject.h"

#include <memory>

#include <QScopeGuard>

#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVDatabase.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVFieldNames.h"
#include "kovtools/KOVForretningsKlasseAssociation.h"
#include "kovtools/KOVTaskBroker.h"

namespace {

// A delete of the rows of a listed class, run at the outermost commit.
class TSQLDeleteAction : public TActionLog
{
public:
    TSQLDeleteAction(QString SQL, const TKOVClass *Class, TKOVObjectList *Objects)
        : FSQL(std::move(SQL))
        , FClass(Class)
        , FObjects(Objects)
    { }
    ~TSQLDeleteAction() override { FreeAndNilObjectList(FObjects); }

    void Execute() override
    {
        if (FSQL.isEmpty())
            return;
        const TKOVDatasetClassFunctions &f = DatasetFunctions(FClass);
        std::unique_ptr<TDataSet> result(f.OpenSQL(FClass, FSQL, false, true, f.GetClassDatabase(FClass)));
    }
    void Undo() override
    {
        for (int i = 0; i < FObjects->Count(); ++i) {
            if (auto *obj = dynamic_cast<TKOVDatasetObject *>(FObjects->Objects(i)))
                obj->SetDeletedBySQL(false);
        }
    }

private:
    QString FSQL;
    const TKOVClass *FClass;
    TKOVObjectList *FObjects;
};

} // namespace

TKOVForretningsKlasse *TKOVDatasetObject::Find(const TKOVClass *Self, const QString &ObjectID)
{
    if (DatasetAdm(Self)->KeyFields.isEmpty())
        return inherited::Find(Self, ObjectID);
    if (ObjectID.isEmpty())
        return nullptr;
    std::unique_ptr<TKOVHint> hint(Self->CreateHint());
    hint->SetIncludeMemObjects(true);
    hint->AddCondition(kObjectID, ObjectID, ctEqual);
    TKOVObjectList *list = Self->List(hint.get());
    TKOVForretningsKlasse *first = list->IsEmpty() ? nullptr : list->Objects(0);
    if (first)
        first->IncRefCount();
    FreeAndNilObjectList(list);
    return first;
}

TKOVObjectList *TKOVDatasetObject::List(const TKOVClass *Self, TKOVHint *Hint)
{
    return inherited::List(Self, Hint);
}

TKOVForretningsKlasse *TKOVDatasetObject::FindByProcedure(const TKOVClass *Self, TDataSet *Row)
{
    if (!Row)
        return nullptr;
    TField *idField = Row->FindField(QStringLiteral("ID"));
    const QString id = idField ? idField->AsString() : QString();
    if (id.isEmpty())
        return nullptr;
    if (TKOVForretningsKlasse *live = TaskBroker()->FindObject(id, Self, true)) {
        auto *obj = dynamic_cast<TKOVDatasetObject *>(live);
        // A deleting object keeps its id registered; a second object under it would be a duplicate.
        if (!obj || live->IsDeleting()) {
            Free(live);
            return nullptr;
        }
        obj->ReloadFromRow(nullptr, 0, Row);
        return obj;
    }
    TKOVForretningsKlasse *obj = LoadFromRow(Self, nullptr, 0, nullptr, id, Row, true);
    if (obj)
        TaskBroker()->AddObject(obj);
    return obj;
}

int TKOVDatasetObject::ObjectCount(const TKOVClass *Self, TKOVHint *Hint)
{
    auto *sql = dynamic_cast<TKOVSQLHint *>(Hint);
    if (!sql || Hint->IncludeMemObjects())
        return inherited::ObjectCount(Self, Hint);
    Self->BeforeList(Hint);
    // COUNT(*) is right only when every condition became SQL and no list relation multiplies rows.
    if (sql->ManyRelation || sql->MemoryCheck || !sql->Complete()) {
        Hint->Reset();
        return inherited::ObjectCount(Self, Hint);
    }
    const TKOVDatasetClassFunctions &f = DatasetFunctions(Self);
    const QString statement = f.GetCountSQL(Self, Hint);
    auto reset = qScopeGuard([Hint] { Hint->Reset(); });
    std::unique_ptr<TDataSet> dataset(f.OpenClassSQL(Self, statement, false));
    if (!dataset || dataset->IsEmpty() || dataset->FieldCount() == 0)
        return 0;
    return dataset->Fields(0)->AsInteger();
}

TKOVForretningsKlasse *TKOVDatasetObject::FindTopicalObject(const TKOVClass *Self, TKOVAssociation *Association)
{
    TKOVForretningsKlasse *found = inherited::FindTopicalObject(Self, Association);
    if (found || TaskBroker()->IsLocked(Self) || !Association || !Association->Owner())
        return found;
    const TKOVDatasetClassFunctions &f = DatasetFunctions(Self);
    const QString statement = f.GetRelationSQL(Self, Association);
    if (statement.isEmpty())
        return nullptr;
    std::unique_ptr<TDataSet> dataset(f.OpenSQL(Self, statement, false, false, f.GetClassDatabase(Self)));
    if (!dataset || dataset->IsEmpty())
        return nullptr;
    TKOVForretningsKlasse *obj = f.ObjectFromRow(Self, dataset.get(), 0, nullptr, -1);
    auto *definition = dynamic_cast<TTopicalObjectAssociationNode *>(
        AssociationBroker()->FindDefinition(Association->Owner()->ClassType(), Association->PropertyName()));
    if (obj && definition && !definition->Matches(obj, Association)) {
        Free(obj);
        return nullptr;
    }
    return obj;
}

TKOVForretningsKlasse *TKOVDatasetObject::FindExtreme(
    const TKOVClass *Self, const QString &PropertyName, TKOVHint *Hint, bool Minimum)
{
    const TKOVDatasetClassFunctions &f = DatasetFunctions(Self);
    auto *sql = dynamic_cast<TKOVSQLHint *>(Hint);
    const QStringList *fields = f.GetFieldList(Self);
    const QString column = f.GetColumnName(Self, PropertyName);
    bool byList = fields && !fields->contains(column, Qt::CaseInsensitive);
    if (!byList && sql && !TaskBroker()->IsLocked(Self)) {
        Self->BeforeList(Hint);
        // Conditions left to the test in memory would be missing from the statement.
        byList = sql->MemoryCheck || !sql->Complete();
        if (byList)
            Hint->Reset();
    }
    if (byList) {
        std::unique_ptr<TKOVHint> copy(Self->CreateHint());
        if (Hint)
            copy->Assign(Hint);
        copy->ClearSortProperties();
        copy->AddSortProperty(PropertyName, !Minimum);
        return Self->FindFirstElement(copy.get());
    }

    TKOVForretningsKlasse *best = Minimum ? inherited::FindMinObject(Self, PropertyName, Hint)
                                          : inherited::FindMaxObject(Self, PropertyName, Hint);
    if (!sql || TaskBroker()->IsLocked(Self))
        return best;
    auto reset = qScopeGuard([Hint] { Hint->Reset(); });
    const QString statement = f.GetExtremeSQL(Self, PropertyName, Hint, Minimum);
    std::unique_ptr<TDataSet> dataset(sql->CrossDatabase ? f.OpenSQL(Self, statement, false, false, nullptr)
                                                         : f.OpenClassSQL(Self, statement, false));
    if (!dataset || dataset->IsEmpty())
        return best;
    const int count = PrepareRowColumns(Hint, dataset->FieldCount());
    ListInfoStack()->Push(-1, new TKOVObjectList);
    auto pop = qScopeGuard([] { ListInfoStack()->Pop(); });
    TKOVForretningsKlasse *row = f.ObjectFromRow(Self, dataset.get(), 0, Hint, count);
    if (!row)
        return best;
    if (!best
        || row->CompareProperty(PropertyName, best->GetPropertyByName(PropertyName), Minimum ? ctLess : ctGreater)) {
        Free(best);
        best = row;
        LoadRelations(best, Hint, dataset.get());
        ResolveRelations();
    } else {
        Free(row);
    }
    return best;
}

TKOVForretningsKlasse *TKOVDatasetObject::FindMinObject(
    const TKOVClass *Self, const QString &PropertyName, TKOVHint *Hint)
{
    return FindExtreme(Self, PropertyName, Hint, true);
}

TKOVForretningsKlasse *TKOVDatasetObject::FindMaxObject(
    const TKOVClass *Self, const QString &PropertyName, TKOVHint *Hint)
{
    return FindExtreme(Self, PropertyName, Hint, false);
}

TKOVObjectList *TKOVDatasetObject::SQLList(const TKOVClass *Self, const QString &SQL, TKOVHint *Hint)
{
    if (Hint && !Hint->HasNoSearchCriteria())
        throw EKOVFrameworkError(QStringLiteral("TKOVDatasetObject.SQLList: Hint must not contain search-criteria"));
    auto *list = new TKOVObjectList;
    try {
        LoadList(Self, SQL, Hint, list);
    } catch (const Exception &) {
        FreeAndNilObjectList(list);
        throw EKOVFrameworkError(QStringLiteral("TKOVDatasetObject.SQLList: SQL cannot be interpreted"));
    }
    if (Hint) {
        Hint->Reset();
        list->SortByHint(Hint);
    }
    TaskBroker()->AddObjectList(list, Self);
    list->SetListClass(Self);
    return list;
}

void TKOVDatasetObject::DeleteObjects(const TKOVClass *Self, TKOVHint *Hint, TKOVObjectList *List)
{
    if (!Hint) {
        inherited::DeleteObjects(Self, Hint, List);
        return;
    }
    // Checked before anything is deleted, so that a refused call leaves no object half deleted.
    auto *sql = dynamic_cast<TKOVSQLHint *>(Hint);
    if (!sql)
        throw EKOVFrameworkError(QStringLiteral("TKOVDatasetObject.DeleteObjects: Hint must be TKOVSQLHint"));
    TKOVObjectList *objects = Self->List(Hint);
    TaskBroker()->RemoveObjectList(objects, Self);
    auto guard = qScopeGuard([&objects] {
        if (objects)
            FreeAndNilObjectList(objects);
    });
    for (int i = 0; i < objects->Count(); ++i) {
        if (!dynamic_cast<TKOVDatasetObject *>(objects->Objects(i)))
            throw EKOVFrameworkError(
                QStringLiteral("TKOVDatasetObject.DeleteObjects: Objectlist contains none-DB object"));
    }

    // The hint is translated again after the list reset it. A statement that lost conditions to the
    // test in memory, or that joins other tables, deletes by the ids of the listed objects instead.
    Self->BeforeList(Hint);
    const TKOVDatasetClassFunctions &f = DatasetFunctions(Self);
    QString statement;
    if (sql->Tables.size() == 1 && sql->Complete() && !sql->MemoryCheck) {
        statement = f.GetDeleteListSQL(Self, Hint);
    } else if (objects->Count() > 0) {
        const QString table = GetTableName(Self);
        const TKOVPropInfo *idProp = Self->FindProperty(kObjectID);
        QStringList conditions;
        for (int i = 0; i < objects->Count(); ++i) {
            conditions.append(QLatin1Char('(')
                + f.BuildCondition(Self, kObjectID, f.GetColumnName(Self, kObjectID), true,
                    idProp ? idProp->Kind : TTypeKind::tkUString, ctEqual, objects->Objects(i)->ObjectID(), table)
                + QLatin1Char(')'));
        }
        statement = QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ")
            + conditions.join(QStringLiteral(" OR "));
    }
    Hint->Reset();

    for (int i = 0; i < objects->Count(); ++i) {
        auto *obj = static_cast<TKOVDatasetObject *>(objects->Objects(i));
        obj->SetDeletedBySQL(true);
        obj->DeleteObject(nullptr);
    }
    if (TKOVRealEditSession *session = TaskBroker()->CurrentEditSession()) {
        TKOVObjectList *held = objects;
        objects = nullptr;
        session->LogAction(std::make_unique<TSQLDeleteAction>(statement, Self, held));
        return;
    }
    if (!statement.isEmpty())
        std::unique_ptr<TDataSet> result(f.OpenSQL(Self, statement, false, true, f.GetClassDatabase(Self)));
}
