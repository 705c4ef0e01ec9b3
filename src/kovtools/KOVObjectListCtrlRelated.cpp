// The business-object grid's related objects, association preloading and unbound values.

#include <algorithm>
#include <iterator>
#include <mutex>

#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseHint.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrl.h"
#include "kovtools/KOVTaskBroker.h"
#include "kovtools/KOVUtils.h"

namespace {

bool IsNumberType(TColumnType Type)
{
    return Type == tyNumeric || Type == tyDouble || Type == tyInteger;
}

// Cells of these types are kept as text in the unbound store and turned back into a value through
// the column's ValueObject.
bool IsValueObjectType(TColumnType Type)
{
    return Type == tyDate || Type == tyTime || Type == tyCprNr || Type == tyEmbedded;
}

// An empty string counts as empty just like null, but a zero or false does not, so those are
// stored as real values.
bool IsEmptyValue(const QVariant &Value)
{
    return VarIsNull(Value) || (VarIsText(Value) && Value.toString().isEmpty());
}

} // namespace

// Tells a load hint which attributes the columns need, each path put after Prefix. Column path
// "A.B.C" gives "A.B" when associations are loaded whole; with FKOVPartialLoad it gives "A.B!" and
// "A.B.C", so the holder is named along with the single attribute wanted from it. A plain path
// such as "A" is added only under partial load. With neither load option set the hint stays
// untouched.
void TKOVObjectListCtrl::AddColumnPathsToHint(TKOVHint *Hint, const QString &Prefix)
{
    if (!Hint || (!FKOVAutoLoadAssociations && !FKOVPartialLoad))
        return;
    for (int col = 0; col < FKOVColumns->Count(); ++col) {
        const TObjectColumn *column = GetColumnByGridCol(col);
        if (!column || column->PropertyName.isEmpty())
            continue;
        const QString &path = column->PropertyName;
        auto add = [&](const QString &Path) { Hint->AddLoadAttribute(Prefix + Path, column->OuterJoin); };
        if (column->ColType == tyRelation) {
            add(FKOVPartialLoad ? path + QLatin1Char('!') : path);
            // The relation alone does not name the attribute the cell displays, so under partial
            // load that one is requested as well: relation "A" with display property "N" gives
            // "A!" and "A.N".
            if (FKOVPartialLoad && !column->DisplayProperty.isEmpty())
                add(path + QLatin1Char('.') + column->DisplayProperty);
        } else if (path.contains(QLatin1Char('.'))) {
            const QString holder = path.left(path.lastIndexOf(QLatin1Char('.')));
            if (FKOVPartialLoad) {
                add(holder + QLatin1Char('!'));
                add(path);
            } else {
                add(holder);
            }
        } else if (FKOVPartialLoad) {
            add(path);
        }
    }
}

// Walks a dotted path link by link and returns the object that holds the last property, cutting
// Path down to that property's name. "A.B.C" on Obj returns the object at A.B and leaves Path as
// "C". A path without a dot returns null with Path unchanged, so callers test for the dot first
// and use Obj itself in that case.
TKOVForretningsKlasse *TKOVObjectListCtrl::ResolvePath(TObj *Obj, QString &Path) const
{
    if (!Path.contains(QLatin1Char('.')))
        return nullptr;
    TObj *target = Obj;
    while (Path.contains(QLatin1Char('.'))) {
        const int dot = int(Path.indexOf(QLatin1Char('.')));
        const QString link = Path.left(dot);
        Path.remove(0, dot + 1);
        // An empty link, or one holding something other than a TKOVForretningsKlasse, ends the
        // walk with null. Path has then lost the links already passed, so a caller needing the
        // full path must keep its own copy.
        target = target ? dynamic_cast<TKOVForretningsKlasse *>(VarToObject(target->GetPropertyByName(link))) : nullptr;
        if (!target)
            return nullptr;
    }
    return target;
}

// Returns null for an object that was never registered as related. The list stays owned by
// FReferrerLists and is gone after ClearRelatedObjects.
TKOVObjectList *TKOVObjectListCtrl::ReferrersOf(const TObj *Related) const
{
    const int index = FRelatedIndex.value(Related, -1);
    return index < 0 ? nullptr : FReferrerLists[size_t(index)].get();
}

// Finds the slot of a related object, creating it on first sight. FRelatedObjects, FReferrerLists
// and FReferrerSets run in parallel: slot i in each belongs to the same related object, and
// FRelatedIndex maps the object to i. Whatever adds or removes a slot must do it in all four.
size_t TKOVObjectListCtrl::RelatedIndexOf(TObj *Related, TObj *Obj)
{
    const int index = FRelatedIndex.value(Related, -1);
    if (index >= 0)
        return size_t(index);
    TakeObject(Related);
    // Count is read before the object is added, so it equals the position the object is about to
    // get.
    FRelatedIndex.insert(Related, FRelatedObjects->Count());
    FRelatedObjects->Add(Related);
    auto referrers = std::make_unique<TKOVObjectList>();
    // The list takes its class from the first referrer that creates the slot, and
    // ClearRelatedObjects unregisters it from the broker under the list's own class.
    referrers->SetListClass(Obj->ClassType());
    TaskBroker()->AddObjectList(referrers.get(), Obj->ClassType());
    FReferrerLists.push_back(std::move(referrers));
    FReferrerSets.emplace_back();
    return size_t(FRelatedObjects->Count() - 1);
}

// Records that Obj refers to Related, at most once. The set is a vector sorted by address, so
// membership is found by binary search, while the list beside it keeps the order in which
// referrers arrived.
void TKOVObjectListCtrl::AddReferrer(TObj *Related, TObj *Obj)
{
    const size_t index = RelatedIndexOf(Related, Obj);
    std::vector<const TObj *> &members = FReferrerSets[index];
    const auto at = std::lower_bound(members.begin(), members.end(), Obj);
    if (at != members.end() && *at == Obj)
        return;
    members.insert(at, Obj);
    // The list's entry counts as a reference to the object, so the count is raised only after the
    // duplicate test has passed.
    Obj->IncRefCount();
    FReferrerLists[index]->Add(Obj);
}

// Bulk form of AddReferrer for an existing slot. It sorts once and merges, instead of shifting the
// sorted vector for each object, and adds to the list in the order of Objects.
void TKOVObjectListCtrl::AddReferrers(size_t Index, const std::vector<TObj *> &Objects)
{
    std::vector<const TObj *> &members = FReferrerSets[Index];
    std::vector<const TObj *> distinct(Objects.begin(), Objects.end());
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    TKOVObjectList *list = FReferrerLists[Index].get();
    if (members.empty() && distinct.size() == Objects.size()) {
        // The common case of a fill: every object is new and there once. The objects and then their
        // identity entries are fetched ahead, as the rows' order is seldom memory's.
        constexpr size_t objectAhead = 16, nodeAhead = 8;
        const std::lock_guard guard(KOVObjectLock());
        for (size_t i = 0; i < Objects.size(); ++i) {
            // An object is fetched 16 places ahead, and eight rounds later its IdentityNode is
            // read from it to fetch the node. The object distance must therefore stay larger than
            // the node distance. Both tests keep the look-ahead inside the vector.
            if (i + objectAhead < Objects.size())
                PrefetchListObject(Objects[i + objectAhead]);
            if (i + nodeAhead < Objects.size())
                __builtin_prefetch(Objects[i + nodeAhead]->IdentityNode());
            Objects[i]->IncRefCount();
            list->Add(Objects[i]);
        }
        members = std::move(distinct);
        return;
    }
    std::vector<const TObj *> added;
    // What remains is the objects not yet in the set. With members {A} and Objects C, A, C,
    // distinct is {A, C} and added is {C}.
    std::set_difference(distinct.begin(), distinct.end(), members.begin(), members.end(), std::back_inserter(added));
    std::vector<bool> taken(added.size(), false);
    for (TObj *obj : Objects) {
        const auto at = std::lower_bound(added.begin(), added.end(), obj);
        // Skips objects that were members before and repeats within Objects. In the example the
        // first C is taken, A is not found in added, and the second C is already marked, so C
        // enters the list once.
        if (at == added.end() || *at != obj || taken[size_t(at - added.begin())])
            continue;
        taken[size_t(at - added.begin())] = true;
        obj->IncRefCount();
        list->Add(obj);
    }
    // Appends the new members and merges the two sorted halves, which restores the order that the
    // binary searches rely on.
    const auto middle = members.insert(members.end(), added.begin(), added.end());
    std::inplace_merge(members.begin(), middle, members.end());
}

// Empties the related-object state and gives back what RelatedIndexOf took: the hold on each
// related object and each list's registration with the task broker.
void TKOVObjectListCtrl::ClearRelatedObjects(bool FreeLists)
{
    // The lists themselves are owned by the grid and go with it.
    Q_UNUSED(FreeLists);
    FRelatedRows.clear();
    TKOVObjectList related;
    for (TObject *item : *FRelatedObjects)
        related.Add(item);
    // The members are emptied before anything is released, with the contents held in locals. Code
    // that runs during a release and looks up a related object then finds nothing rather than a
    // half-dismantled slot.
    FRelatedObjects->Clear();
    FRelatedIndex.clear();
    std::vector<std::unique_ptr<TKOVObjectList>> lists = std::move(FReferrerLists);
    FReferrerLists.clear();
    FReferrerSets.clear();
    for (TObject *item : related)
        ReleaseObject(static_cast<TKOVForretningsKlasse *>(item));
    related.Clear();
    for (auto &list : lists) {
        list->ClearItems();
        TaskBroker()->RemoveObjectList(list.get(), list->ListClass());
    }
}

// Activates the store only if some unbound column has no event to supply its values. Otherwise it
// returns false and leaves the store as it was.
bool TKOVObjectListCtrl::StartUnboundStore()
{
    for (int i = 0; i < FKOVColumns->Count(); ++i) {
        const TObjectColumn *column = FKOVColumns->GetItem(i);
        if (column->IsUnbound() && !column->EventBased) {
            FUnboundStore.clear();
            FUnboundStoreActive = true;
            return true;
        }
    }
    return false;
}

// Gives the object one blank text for each column the store serves. ShowCellValue fills only
// existing texts, so a value shown for an object without an entry is not kept.
void TKOVObjectListCtrl::AddUnboundEntry(TObj *Obj)
{
    TUnboundEntry entry;
    for (int i = 0; i < FKOVColumns->Count(); ++i) {
        TObjectColumn *column = FKOVColumns->GetItem(i);
        if (column->IsUnbound() && !column->EventBased)
            entry.Texts.emplace_back(column, QString());
    }
    FUnboundStore.insert(Obj->ObjectID(), std::move(entry));
}

void TKOVObjectListCtrl::RemoveUnboundEntry(TObj *Obj)
{
    FUnboundStore.remove(Obj->ObjectID());
}

void TKOVObjectListCtrl::FreeUnboundStore()
{
    FUnboundStore.clear();
    FUnboundStoreActive = false;
}

// Reads an unbound cell, either from the screen's handler or from the stored text. Null means no
// value; an empty string column yields an empty string instead.
QVariant TKOVObjectListCtrl::GetUnboundValue(TObj *Obj, int GridCol)
{
    TObjectColumn *column = GetColumnByGridCol(GridCol);
    if (!column || !column->IsUnbound())
        return VarNull();
    if (column->EventBased) {
        QVariant value;
        if (FOnKOVGetValue) {
            try {
                FOnKOVGetValue(this, Obj, column->DesignIndex, value);
            } catch (...) {
                // A failing handler shows an empty cell.
                value = VarNull();
            }
        }
        return value;
    }
    const auto entry = FUnboundStore.constFind(Obj->ObjectID());
    if (entry == FUnboundStore.constEnd())
        return VarNull();
    for (const auto &[owner, text] : entry->Texts) {
        if (owner != column)
            continue;
        if (text.isEmpty())
            return column->ColType == tyString ? QVariant(QString()) : VarNull();
        if (IsNumberType(column->ColType)) {
            bool ok = false;
            // The text is read in the locale's notation first and then in the C notation. The
            // number serves only to recognise the two markers for "empty", which become null;
            // otherwise the text itself is returned, even when it is no number.
            const double number = FormatLocale().toDouble(text, &ok);
            const double value = ok ? number : text.toDouble(&ok);
            if (ok && (value == KOVEmptyValue::Double || value == double(KOVEmptyValue::Integer)))
                return VarNull();
            return text;
        }
        if (IsValueObjectType(column->ColType)) {
            TKOVEmbeddedClass *valueObject = column->ValueObject();
            if (!valueObject)
                return text;
            valueObject->SetAsVariant(text);
            return VarFromObject(valueObject);
        }
        return text;
    }
    return VarNull();
}

// Stores a value for an unbound column and paints it. Nothing happens while FRefreshCellValues is
// off, and an object without a row has its text stored but not painted.
void TKOVObjectListCtrl::ShowCellValue(TObj *Obj, int GridCol, const QVariant &Value)
{
    TObjectColumn *column = GetColumnByGridCol(GridCol);
    if (!Obj || !column || !column->IsUnbound() || !FRefreshCellValues)
        return;
    QString display;
    const auto entry = FUnboundStore.find(Obj->ObjectID());
    if (entry != FUnboundStore.end()) {
        for (auto &[owner, text] : entry->Texts) {
            if (owner != column)
                continue;
            if (IsEmptyValue(Value)) {
                text.clear();
                break;
            }
            TKOVEmbeddedClass *valueObject = IsValueObjectType(column->ColType) ? column->ValueObject() : nullptr;
            if (valueObject) {
                valueObject->SetAsVariant(Value);
                auto *date = dynamic_cast<TKOVDate *>(valueObject);
                // Display and stored text differ on purpose: the cell may show a date with a
                // two-digit year, while the text comes from the value object's variant, which
                // GetUnboundValue feeds back through SetAsVariant.
                display = date ? date->FormatDate(column->FourDigitsYear) : valueObject->AsPresentation();
                text = VarToText(valueObject->AsVariant());
            } else {
                text = VarToText(Value);
                display = text;
            }
            break;
        }
    }
    const int row = RowOfObject(Obj);
    if (row < 0)
        return;
    SetCells(GridCol, row, display);
    // An editor open on this very cell covers the painted text, so it is loaded again with the new
    // value.
    if (FEditor && FEditorRow == row && FEditorCol == GridCol)
        ShowCellEditor(column, Obj, row, GridCol);
}
