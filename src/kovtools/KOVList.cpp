#include "kovtools/KOVList.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include <QCollator>
#include <QObject>

#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseHint.h"
#include "kovtools/KOVPropertyList.h"
#include "kovtools/KOVTaskBroker.h"
#include "platform/StringHash.h"

KOV_BEGIN_ROOT_CLASS(TKOVList);
KOV_END_CLASS

KOV_BEGIN_CLASS(TKOVObjectList, TKOVList);
KOV_END_CLASS

// ---------------------------------------------------------------------------------------------------
// TKOVList

TKOVList::~TKOVList()
{
    qDeleteAll(FItems);
}

int TKOVList::Add(TObject *item)
{
    FItems.append(item);
    return int(FItems.size()) - 1;
}

void TKOVList::Insert(int index, TObject *item)
{
    FItems.insert(index, item);
}

void TKOVList::Delete(int index)
{
    FItems.removeAt(index);
}

int TKOVList::Remove(TObject *item)
{
    const int index = IndexOf(item);
    if (index >= 0)
        FItems.removeAt(index);
    return index;
}

void TKOVList::ClearItems()
{
    const QList<TObject *> items = std::exchange(FItems, {});
    qDeleteAll(items);
}

// ---------------------------------------------------------------------------------------------------
// TKOVObjectList

TKOVObjectList::TKOVObjectList()
    : FSortKeys(std::make_unique<TKOVPropertyList>())
{ }

TKOVObjectList::~TKOVObjectList()
{
    TaskBroker()->RemoveObjectList(this, FClass);
    // The elements' references belong to the owner, who released them (or keeps them) already.
    RawItems().clear();
}

TKOVForretningsKlasse *TKOVObjectList::Objects(int index) const
{
    return static_cast<TKOVForretningsKlasse *>(Items(index));
}

void TKOVObjectList::ClearItems()
{
    while (!IsEmpty()) {
        TKOVForretningsKlasse *obj = Objects(0);
        Delete(0);
        TKOVForretningsKlasse::Free(obj);
    }
}

void TKOVObjectList::Assign(TKOVObjectList *Source)
{
    ClearItems();
    for (TObject *item : *Source)
        Add(item);
    IncRefAll();
}

void TKOVObjectList::AddSortProperty(const QString &PropertyPath, bool Descending)
{
    FSortKeys->AddSortKey(PropertyPath, Descending);
}

void TKOVObjectList::ClearSortProperties()
{
    FSortKeys->ClearItems();
}

void TKOVObjectList::SortByHint(TKOVHint *Hint)
{
    TKOVPropertyList *keys = Hint->SortProperties();
    if (keys->Count() == 0)
        return;
    for (int i = 0; i < keys->Count(); ++i)
        AddSortProperty(keys->Nodes(i)->PropertyName(), keys->Nodes(i)->Value().toInt() != 0);
    Sort(Hint->CompareRoutine());
    ClearSortProperties();
}

void TKOVObjectList::MatchesHint(TObject *Hint)
{
    auto *hint = dynamic_cast<TKOVHint *>(Hint);
    if (!hint)
        throw EKOVFrameworkError(QStringLiteral("MatchesHint can only be called with TKOVHint object"));
    for (int i = 0; i < Count();) {
        TKOVForretningsKlasse *obj = Objects(i);
        if (obj->MatchesHint(hint)) {
            ++i;
        } else {
            Delete(i);
            TKOVForretningsKlasse::Free(obj);
        }
    }
}

void TKOVObjectList::IncRefAll()
{
    for (TObject *item : *this)
        static_cast<TKOVForretningsKlasse *>(item)->IncRefCount();
}

void TKOVObjectList::AttachViews(QObject *Control)
{
    for (TObject *item : *this)
        static_cast<TKOVForretningsKlasse *>(item)->AttachView(Control);
}

void TKOVObjectList::DetachViews(QObject *Control)
{
    for (TObject *item : *this)
        static_cast<TKOVForretningsKlasse *>(item)->DetachView(Control);
}

void TKOVObjectList::DeleteAll(QObject *Sender)
{
    if (IsEmpty())
        return;
    if (IsRelationList()) {
        // The relation's target class deletes every object whose inverse property names the owner.
        TKOVForretningsKlasse *owner = FListNode->OwnerObject();
        const TKOVClass *target = FListNode->Definition()->TargetClass;
        std::unique_ptr<TKOVHint> hint(target->CreateHint());
        hint->AddCondition(FListNode->Definition()->InversePropertyName, VarFromObject(owner), ctEqual);
        target->DeleteObjects(hint.get(), this);
        return;
    }
    TKOVObjectList copy;
    copy.Assign(this);
    for (int i = 0; i < copy.Count(); ++i)
        copy.Objects(i)->DeleteObject(Sender);
    copy.ClearItems();
}

bool TKOVObjectList::IsRelationList() const
{
    return FListNode != nullptr;
}

void ReleaseListObjects(TKOVObjectList *List)
{
    for (TObject *item : *List)
        TKOVForretningsKlasse::Free(static_cast<TKOVForretningsKlasse *>(item));
}

void FreeAndNilObjectList(TKOVObjectList *&List)
{
    if (!List)
        return;
    List->ClearItems();
    delete List;
    List = nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Sorting

namespace {

// One sort key prepared for reading values: its path split once into links and the last name.
struct TKeyPath
{
    TKOVPropertyNode *Key;
    QStringList Links;
    QString Name;
    bool Descending;
};

TKeyPath prepareKey(TKOVPropertyNode *key)
{
    TKeyPath path{key, key->PropertyName().split(QLatin1Char('.')), QString(), key->Value().toInt() != 0};
    path.Name = path.Links.takeLast();
    return path;
}

// Reads the value of one key for one object. Answers false when the key is not a property (the
// compare routine decides such keys).
bool keyValue(TKOVForretningsKlasse *obj, const TKeyPath &path, QVariant &value)
{
    TKOVForretningsKlasse *target = obj;
    for (const QString &link : path.Links) {
        target = dynamic_cast<TKOVForretningsKlasse *>(VarToObject(target->GetPropertyByName(link)));
        if (!target)
            break;
    }
    if (!path.Key->Analyzed()) {
        if (target)
            path.Key->Analyze(target, path.Name);
        else if (!path.Links.isEmpty())
            // A broken path still tells the property's kind through the classes the path declares.
            path.Key->AnalyzeClassPath(obj->ClassType(), path.Key->PropertyName());
    }
    if (!path.Key->IsProperty())
        return false;
    if (!target) {
        value = path.Name == QLatin1String("ObjectID") ? QVariant(QString()) : VarNull();
    } else {
        value = target->GetPropertyByName(path.Name);
    }
    switch (path.Key->Kind()) {
    case TKOVPropertyNode::vkDate:
    case TKOVPropertyNode::vkTime: {
        auto *embedded = dynamic_cast<TKOVEmbeddedClass *>(VarToObject(value));
        value = embedded ? embedded->AsInteger() : 0;
        break;
    }
    case TKOVPropertyNode::vkEmbedded: {
        auto *embedded = dynamic_cast<TKOVEmbeddedClass *>(VarToObject(value));
        value = embedded ? embedded->AsVariant() : VarNull();
        break;
    }
    default:
        break;
    }
    return true;
}

int compareValues(const QVariant &a, const QVariant &b, bool descending)
{
    const bool nullA = VarIsNull(a), nullB = VarIsNull(b);
    if (nullA && nullB)
        return 0;
    if (nullA)
        return descending ? 1 : -1;
    if (nullB)
        return descending ? -1 : 1;
    int result;
    if (a.metaType().id() == QMetaType::QByteArray && b.metaType().id() == QMetaType::QByteArray) {
        // 8-bit texts compare by the user's locale, ignoring case.
        static const QCollator collator = [] {
            QCollator c;
            c.setCaseSensitivity(Qt::CaseInsensitive);
            return c;
        }();
        const int c = collator.compare(QString::fromLatin1(a.toByteArray()), QString::fromLatin1(b.toByteArray()));
        result = c < 0 ? -1 : (c > 0 ? 1 : 0);
    } else {
        result = VarCompare(a, b);
    }
    return descending ? -result : result;
}

// One key value of one element, read once per sort. Texts become their rank among all texts of the key
// and numbers stay unwrapped, so that the many comparisons of a sort read a small flat table; values
// of other kinds compare as variants.
struct TSortCell
{
    enum Tag : unsigned char { Other, Text, Integer, Float };
    Tag Kind = Other;
    bool IsProperty = false;
    qint64 Int = 0; // integer value, or the rank of a text
    double Dbl = 0;
};

int compareCells(const TSortCell &a, const TSortCell &b, const QVariant &va, const QVariant &vb, bool descending)
{
    if (a.Kind != b.Kind || a.Kind == TSortCell::Other)
        return compareValues(va, vb, descending);
    int result;
    if (a.Kind == TSortCell::Float)
        result = a.Dbl < b.Dbl ? -1 : (b.Dbl < a.Dbl ? 1 : 0);
    else
        result = a.Int < b.Int ? -1 : (b.Int < a.Int ? 1 : 0);
    return descending ? -result : result;
}

} // namespace

int CompareBySortProperties(TKOVForretningsKlasse *A, TKOVForretningsKlasse *B,
    const TKOVCompareRoutine &CompareRoutine, bool UseCache, TKOVPropertyList *SortKeys)
{
    if (!A || !B || A == B)
        return 0;
    int result = 0;
    for (int k = 0; k < SortKeys->Count() && result == 0; ++k) {
        const TKeyPath path = prepareKey(SortKeys->Nodes(k));
        auto read = [&](TKOVForretningsKlasse *obj, QVariant &value) {
            if (UseCache && obj->SortCache() && k < obj->SortCache()->Values.size()
                && !VarIsNull(obj->SortCache()->Values.at(k))) {
                value = obj->SortCache()->Values.at(k);
                return path.Key->IsProperty();
            }
            const bool isProperty = keyValue(obj, path, value);
            if (UseCache) {
                if (!obj->SortCache())
                    obj->SetSortCache(std::make_unique<TValueNode>());
                QList<QVariant> &cache = obj->SortCache()->Values;
                while (cache.size() <= k)
                    cache.append(VarNull());
                cache[k] = value;
            }
            return isProperty;
        };
        QVariant va, vb;
        const bool isProperty = read(A, va) & read(B, vb);
        if (isProperty)
            result = compareValues(va, vb, path.Descending);
        else if (CompareRoutine)
            result = CompareRoutine(A, B, path.Key->PropertyName(), path.Key->Value().toInt());
        else
            result = 0;
    }
    return result;
}

void TKOVObjectList::Sort(const TKOVCompareRoutine &CompareRoutine)
{
    if (FSortKeys->Count() == 0 || IsEmpty())
        return;
    bool pathKeys = false;
    for (int k = 0; k < FSortKeys->Count(); ++k)
        pathKeys = pathKeys || FSortKeys->Nodes(k)->PropertyName().contains(QLatin1Char('.'));

    // Every key is read once per element before sorting, so that a comparison costs no property access
    // (the same values the per-object cache of dotted keys would hold).
    std::vector<TKeyPath> keys;
    for (int k = 0; k < FSortKeys->Count(); ++k)
        keys.push_back(prepareKey(FSortKeys->Nodes(k)));
    const int n = Count();
    const size_t keyCount = keys.size();
    std::vector<TSortCell> cells(size_t(n) * keyCount);
    std::vector<QVariant> values(size_t(n) * keyCount);
    for (size_t k = 0; k < keyCount; ++k) {
        // Distinct texts of the key, and the text of each cell as an index into them.
        std::unordered_map<QString, size_t, TStringHash> distinctIndex;
        std::vector<QString> distinct;
        std::vector<std::pair<size_t, size_t>> texts; // (cell, distinct index)
        for (int i = 0; i < n; ++i) {
            const size_t at = size_t(i) * keyCount + k;
            TSortCell &cell = cells[at];
            cell.IsProperty = keyValue(Objects(i), keys[k], values[at]);
            switch (values[at].metaType().id()) {
            case QMetaType::QString: {
                cell.Kind = TSortCell::Text;
                const QString &text = *static_cast<const QString *>(values[at].constData());
                auto [it, added] = distinctIndex.try_emplace(text, distinct.size());
                if (added)
                    distinct.push_back(text);
                texts.emplace_back(at, it->second);
                break;
            }
            case QMetaType::Int:
            case QMetaType::LongLong:
                cell.Kind = TSortCell::Integer;
                cell.Int = values[at].toLongLong();
                break;
            case QMetaType::Double:
                cell.Kind = TSortCell::Float;
                cell.Dbl = values[at].toDouble();
                break;
            default:
                break;
            }
        }
        // Texts compare character by character by character code: their ranks keep that order.
        std::vector<size_t> byText(distinct.size());
        for (size_t t = 0; t < byText.size(); ++t)
            byText[t] = t;
        std::sort(byText.begin(), byText.end(),
            [&](size_t x, size_t y) { return QString::compare(distinct[x], distinct[y], Qt::CaseSensitive) < 0; });
        std::vector<qint64> rank(distinct.size());
        for (size_t r = 0; r < byText.size(); ++r)
            rank[byText[r]] = qint64(r);
        for (const auto &[cell, index] : texts)
            cells[cell].Int = rank[index];
    }
    auto compare = [&](int a, int b) {
        if (a == b)
            return 0;
        for (size_t k = 0; k < keyCount; ++k) {
            const size_t ia = size_t(a) * keyCount + k, ib = size_t(b) * keyCount + k;
            int result = 0;
            if (cells[ia].IsProperty && cells[ib].IsProperty)
                result = compareCells(cells[ia], cells[ib], values[ia], values[ib], keys[k].Descending);
            else if (CompareRoutine)
                result
                    = CompareRoutine(Objects(a), Objects(b), keys[k].Key->PropertyName(), keys[k].Key->Value().toInt());
            if (result != 0)
                return result;
        }
        return 0;
    };

    // The classic quicksort with the middle element as pivot; equal elements may change places.
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[size_t(i)] = i;
    std::function<void(int, int)> quickSort = [&](int l, int r) {
        int i;
        do {
            i = l;
            int j = r;
            const int pivot = order[size_t(l + r) >> 1];
            do {
                while (compare(order[size_t(i)], pivot) < 0)
                    ++i;
                while (compare(order[size_t(j)], pivot) > 0)
                    --j;
                if (i <= j) {
                    if (i != j)
                        std::swap(order[size_t(i)], order[size_t(j)]);
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (l < j)
                quickSort(l, j);
            l = i;
        } while (i < r);
    };
    quickSort(0, n - 1);

    QList<TObject *> sorted;
    sorted.reserve(n);
    for (int i = 0; i < n; ++i)
        sorted.append(Items(order[size_t(i)]));
    QList<TObject *> &items = RawItems();
    items = std::move(sorted);
    if (pathKeys) {
        for (TObject *item : items)
            static_cast<TKOVForretningsKlasse *>(item)->SetSortCache(nullptr);
    }
}
