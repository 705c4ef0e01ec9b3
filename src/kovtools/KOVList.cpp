#include "kovtools/KOVList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <mutex>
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

int TKOVList::Add(TObject *Item)
{
    FItems.append(Item);
    return int(FItems.size()) - 1;
}

void TKOVList::Insert(int Index, TObject *Item)
{
    FItems.insert(Index, Item);
}

void TKOVList::Delete(int Index)
{
    FItems.removeAt(Index);
}

int TKOVList::Remove(TObject *Item)
{
    const int index = IndexOf(Item);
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

TKOVForretningsKlasse *TKOVObjectList::Objects(int Index) const
{
    return static_cast<TKOVForretningsKlasse *>(Items(Index));
}

void TKOVObjectList::ClearItems()
{
    constexpr int prefetchAhead = 16;
    while (!IsEmpty()) {
        if (Count() > prefetchAhead)
            PrefetchListObject(Items(prefetchAhead));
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

// The identity map's lock is taken once for a whole list: each element's own taking of it is then only a
// count of the owning thread's.

void TKOVObjectList::IncRefAll()
{
    const std::lock_guard guard(KOVObjectLock());
    for (TObject *item : *this)
        static_cast<TKOVForretningsKlasse *>(item)->IncRefCount();
}

void TKOVObjectList::AttachViews(QObject *Control)
{
    const std::lock_guard guard(KOVObjectLock());
    for (TObject *item : *this)
        static_cast<TKOVForretningsKlasse *>(item)->AttachView(Control);
}

void TKOVObjectList::DetachViews(QObject *Control)
{
    const std::lock_guard guard(KOVObjectLock());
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

// The property of one name in the class last read, so that a sort looks a name up once per class.
struct TKeyProperty
{
    const TKOVClass *Class = nullptr;
    const TKOVPropInfo *Prop = nullptr;
};

// Obj's property of that name as GetPropertyByName answers it.
QVariant ReadKeyProperty(TKOVForretningsKlasse *Obj, const QString &Name, TKeyProperty &Cache)
{
    if (!Obj->ReadsPropertiesAsDeclared())
        return Obj->GetPropertyByName(Name);
    const TKOVClass *cls = Obj->ClassType();
    if (cls != Cache.Class) {
        Cache.Class = cls;
        Cache.Prop = cls->FindProperty(Name);
    }
    return Cache.Prop ? Cache.Prop->Get(Obj) : VarNull();
}

// The property of that name of an object that reads its properties as declared; null otherwise.
const TKOVPropInfo *DeclaredKeyProperty(TKOVForretningsKlasse *Obj, const QString &Name, TKeyProperty &Cache)
{
    if (!Obj->ReadsPropertiesAsDeclared())
        return nullptr;
    const TKOVClass *cls = Obj->ClassType();
    if (cls != Cache.Class) {
        Cache.Class = cls;
        Cache.Prop = cls->FindProperty(Name);
    }
    return Cache.Prop;
}

// The object Obj's property of that name refers to, as VarToObject of ReadKeyProperty answers it.
TObject *ReadKeyObject(TKOVForretningsKlasse *Obj, const QString &Name, TKeyProperty &Cache)
{
    if (const TKOVPropInfo *prop = DeclaredKeyProperty(Obj, Name, Cache); prop && prop->GetObject)
        return prop->GetObject(Obj);
    return VarToObject(ReadKeyProperty(Obj, Name, Cache));
}

// One sort key prepared for reading values: its path split once into links and the last name, and the
// property last found for each of them.
struct TKeyPath
{
    TKOVPropertyNode *Key;
    QStringList Links;
    QString Name;
    bool Descending;
    mutable std::vector<TKeyProperty> Properties;
};

TKeyPath PrepareKey(TKOVPropertyNode *Key)
{
    TKeyPath path{Key, Key->PropertyName().split(QLatin1Char('.')), QString(), Key->Value().toInt() != 0, {}};
    path.Name = path.Links.takeLast();
    path.Properties.resize(size_t(path.Links.size()) + 1);
    return path;
}

// What the last link of a key's path holds, as it holds it; null where a link of the path is null. The
// path has links.
TObject *KeyLinkEnd(TKOVForretningsKlasse *Obj, const TKeyPath &Path)
{
    TKOVForretningsKlasse *owner = Obj;
    const qsizetype last = Path.Links.size() - 1;
    for (qsizetype l = 0; l < last; ++l) {
        owner
            = dynamic_cast<TKOVForretningsKlasse *>(ReadKeyObject(owner, Path.Links.at(l), Path.Properties[size_t(l)]));
        if (!owner)
            return nullptr;
    }
    return ReadKeyObject(owner, Path.Links.at(last), Path.Properties[size_t(last)]);
}

// The object whose property ends the key's path: Obj itself, or null where a link of the path is null.
TKOVForretningsKlasse *KeyTarget(TKOVForretningsKlasse *Obj, const TKeyPath &Path)
{
    if (Path.Links.isEmpty())
        return Obj;
    return dynamic_cast<TKOVForretningsKlasse *>(KeyLinkEnd(Obj, Path));
}

// Reads the value of one key from the end of its path (KeyTarget). Answers false when the key is not a
// property (the compare routine decides such keys).
bool TargetValue(TKOVForretningsKlasse *Obj, TKOVForretningsKlasse *Target, const TKeyPath &Path, QVariant &Value)
{
    if (!Path.Key->Analyzed()) {
        if (Target)
            Path.Key->Analyze(Target, Path.Name);
        else if (!Path.Links.isEmpty())
            // A broken path still tells the property's kind through the classes the path declares.
            Path.Key->AnalyzeClassPath(Obj->ClassType(), Path.Key->PropertyName());
    }
    if (!Path.Key->IsProperty())
        return false;
    if (!Target) {
        Value = Path.Name == QLatin1String("ObjectID") ? QVariant(QString()) : VarNull();
    } else {
        Value = ReadKeyProperty(Target, Path.Name, Path.Properties.back());
    }
    switch (Path.Key->Kind()) {
    case TKOVPropertyNode::vkDate:
    case TKOVPropertyNode::vkTime: {
        auto *embedded = dynamic_cast<TKOVEmbeddedClass *>(VarToObject(Value));
        Value = embedded ? embedded->AsInteger() : 0;
        break;
    }
    case TKOVPropertyNode::vkEmbedded: {
        auto *embedded = dynamic_cast<TKOVEmbeddedClass *>(VarToObject(Value));
        Value = embedded ? embedded->AsVariant() : VarNull();
        break;
    }
    default:
        break;
    }
    return true;
}

// Reads the value of one key for one object. Answers false when the key is not a property (the
// compare routine decides such keys).
bool KeyValue(TKOVForretningsKlasse *Obj, const TKeyPath &Path, QVariant &Value)
{
    return TargetValue(Obj, KeyTarget(Obj, Path), Path, Value);
}

int CompareValues(const QVariant &A, const QVariant &B, bool Descending)
{
    const bool nullA = VarIsNull(A), nullB = VarIsNull(B);
    if (nullA && nullB)
        return 0;
    if (nullA)
        return Descending ? 1 : -1;
    if (nullB)
        return Descending ? -1 : 1;
    int result;
    if (A.metaType().id() == QMetaType::QByteArray && B.metaType().id() == QMetaType::QByteArray) {
        // 8-bit texts compare by the user's locale, ignoring case.
        static const QCollator collator = [] {
            QCollator c;
            c.setCaseSensitivity(Qt::CaseInsensitive);
            return c;
        }();
        const int c = collator.compare(QString::fromLatin1(A.toByteArray()), QString::fromLatin1(B.toByteArray()));
        result = c < 0 ? -1 : (c > 0 ? 1 : 0);
    } else {
        result = VarCompare(A, B);
    }
    return Descending ? -result : result;
}

// One key value of one element, read once per sort. Texts become their rank among all texts of the key
// and numbers stay unwrapped, so that the many comparisons of a sort read a small flat table; values
// of other kinds compare as variants.
struct TSortCell
{
    enum Tag : unsigned char { Other, Text, Integer, Float };
    Tag Kind = Other;
    bool IsProperty = false;
    int TypeId = 0; // the value's type: an integer's variant is rebuilt as the type it was read as
    union
    {
        qint64 Int = 0; // integer value, or the rank of a text
        double Dbl;
    };
};

// Two cells of one kind other than Other.
int CompareCells(const TSortCell &A, const TSortCell &B, bool Descending)
{
    int result;
    if (A.Kind == TSortCell::Float)
        result = A.Dbl < B.Dbl ? -1 : (B.Dbl < A.Dbl ? 1 : 0);
    else
        result = A.Int < B.Int ? -1 : (B.Int < A.Int ? 1 : 0);
    return Descending ? -result : result;
}

// Writes key K of every element into its cell's integer as a word whose unsigned order is the cells' order in
// the key's direction; answers false, writing nothing, when the cells are not all of one kind that allows that.
bool PackKey(std::vector<TSortCell> &Cells, size_t K, size_t KeyCount, bool Descending)
{
    const size_t n = Cells.size() / KeyCount;
    if (n == 0)
        return false;
    const TSortCell::Tag kind = Cells[K].Kind;
    if (kind == TSortCell::Other)
        return false;
    for (size_t i = 0; i < n; ++i) {
        const TSortCell &cell = Cells[i * KeyCount + K];
        if (!cell.IsProperty || cell.Kind != kind || (kind == TSortCell::Float && std::isnan(cell.Dbl)))
            return false;
    }
    constexpr quint64 sign = quint64(1) << 63;
    for (size_t i = 0; i < n; ++i) {
        TSortCell &cell = Cells[i * KeyCount + K];
        quint64 word;
        if (kind == TSortCell::Float) {
            // Zero and minus zero are equal cells.
            const quint64 bits = std::bit_cast<quint64>(cell.Dbl == 0 ? 0.0 : cell.Dbl);
            word = (bits & sign) ? ~bits : bits | sign;
        } else {
            word = quint64(cell.Int) ^ sign;
        }
        cell.Int = qint64(Descending ? ~word : word);
    }
    return true;
}

// The first element that reached each object at the end of a key's path, null included: an open table, as
// the elements of a long list ask it once each and reach few objects.
class TReachedObjects
{
public:
    // The element that first reached Obj, and whether that is At.
    std::pair<size_t, bool> TryEmplace(const TObject *Obj, size_t At)
    {
        if (!Obj) {
            if (!FNullReached) {
                FNullReached = true;
                FNullElement = At;
                return {At, true};
            }
            return {FNullElement, false};
        }
        if (2 * (FUsed + 1) > FSlots.size())
            Grow();
        for (size_t slot = SlotOf(Obj);; slot = (slot + 1) & (FSlots.size() - 1)) {
            auto &[object, element] = FSlots[slot];
            if (object == Obj)
                return {element, false};
            if (!object) {
                object = Obj;
                element = At;
                ++FUsed;
                return {At, true};
            }
        }
    }

private:
    size_t SlotOf(const TObject *Obj) const
    {
        return size_t((quint64(quintptr(Obj)) * 0x9E3779B97F4A7C15ull) >> FShift);
    }
    void Grow()
    {
        std::vector<std::pair<const TObject *, size_t>> old(FSlots.empty() ? 64 : FSlots.size() * 2);
        old.swap(FSlots);
        FShift = 64 - std::countr_zero(FSlots.size());
        FUsed = 0;
        for (const auto &[object, element] : old) {
            if (object)
                TryEmplace(object, element);
        }
    }

    std::vector<std::pair<const TObject *, size_t>> FSlots;
    size_t FUsed = 0;
    int FShift = 64;
    bool FNullReached = false;
    size_t FNullElement = 0;
};

struct TPackedElement
{
    quint64 First;
    quint64 Second;
    TObject *Item;
};

// The same where every first word has the same upper half, which then orders nothing: two thirds of the
// memory a long list's sort moves.
struct TNarrowElement
{
    quint64 Second;
    quint32 First;
    quint32 Index;
};

// The classic quicksort with the middle element as pivot; equal elements may change places, the same
// way for the same comparisons.
template<typename TItem, typename TCompare>
void ClassicQuickSort(std::vector<TItem> &Items, const TCompare &Compare)
{
    auto quickSort = [&](auto &Self, int L, int R) -> void {
        int i;
        do {
            i = L;
            int j = R;
            const TItem pivot = Items[size_t(L + R) >> 1];
            do {
                while (Compare(Items[size_t(i)], pivot) < 0)
                    ++i;
                while (Compare(Items[size_t(j)], pivot) > 0)
                    --j;
                if (i <= j) {
                    if (i != j)
                        std::swap(Items[size_t(i)], Items[size_t(j)]);
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (L < j)
                Self(Self, L, j);
            L = i;
        } while (i < R);
    };
    if (!Items.empty())
        quickSort(quickSort, 0, int(Items.size()) - 1);
}

// The tables of a long list's sort, kept by the thread between sorts: the pages of fresh tables of a
// million elements cost as much to fault in as the reading of the keys into them. A sort that starts
// while another is running on the thread (from a compare routine) uses tables of its own.
struct TSortTables
{
    std::vector<TSortCell> Cells;
    std::vector<TNarrowElement> Narrow;
    std::vector<TPackedElement> Packed;
    bool InUse = false;
};

class TSortTablesLease
{
public:
    TSortTablesLease()
    {
        thread_local TSortTables kept;
        FTables = kept.InUse ? &FOwn : &kept;
        FTables->InUse = true;
    }
    ~TSortTablesLease() { FTables->InUse = false; }
    TSortTablesLease(const TSortTablesLease &) = delete;
    TSortTablesLease &operator=(const TSortTablesLease &) = delete;
    TSortTables &operator*() const { return *FTables; }

private:
    TSortTables FOwn;
    TSortTables *FTables;
};

} // namespace

int CompareBySortProperties(TKOVForretningsKlasse *A, TKOVForretningsKlasse *B,
    const TKOVCompareRoutine &CompareRoutine, bool UseCache, TKOVPropertyList *SortKeys)
{
    if (!A || !B || A == B)
        return 0;
    int result = 0;
    for (int k = 0; k < SortKeys->Count() && result == 0; ++k) {
        const TKeyPath path = PrepareKey(SortKeys->Nodes(k));
        auto read = [&](TKOVForretningsKlasse *Obj, QVariant &Value) {
            if (UseCache && Obj->SortCache() && k < Obj->SortCache()->Values.size()
                && !VarIsNull(Obj->SortCache()->Values.at(k))) {
                Value = Obj->SortCache()->Values.at(k);
                return path.Key->IsProperty();
            }
            const bool isProperty = KeyValue(Obj, path, Value);
            if (UseCache) {
                if (!Obj->SortCache())
                    Obj->SetSortCache(std::make_unique<TValueNode>());
                QList<QVariant> &cache = Obj->SortCache()->Values;
                while (cache.size() <= k)
                    cache.append(VarNull());
                cache[k] = Value;
            }
            return isProperty;
        };
        QVariant va, vb;
        const bool isProperty = read(A, va) & read(B, vb);
        if (isProperty)
            result = CompareValues(va, vb, path.Descending);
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
        keys.push_back(PrepareKey(FSortKeys->Nodes(k)));
    const int n = Count();
    const size_t keyCount = keys.size();
    const TSortTablesLease lease;
    TSortTables &tables = *lease;
    std::vector<TSortCell> &cells = tables.Cells;
    // Tables far larger than this sort needs are not held on for it.
    auto fitTable = [](auto &Table, size_t Needed) {
        if (Table.capacity() > 2 * Needed + 4096)
            std::decay_t<decltype(Table)>().swap(Table);
    };
    fitTable(cells, size_t(n) * keyCount);
    fitTable(tables.Narrow, size_t(n));
    fitTable(tables.Packed, size_t(n));
    cells.assign(size_t(n) * keyCount, TSortCell{});
    // The values of the cells of other kinds, made when the first such value is read; where a text or a
    // number meets one, its variant is rebuilt from its cell.
    std::vector<QVariant> values;
    // Per key: its distinct texts, each found first by the address of its characters (a text shared by
    // many elements is hashed once), and their order; the objects at the end of a path, each with its
    // first cell.
    struct TTextKey
    {
        std::unordered_map<QString, size_t, TStringHash> DistinctIndex;
        std::unordered_map<const QChar *, std::pair<qsizetype, size_t>> SharedIndex;
        std::vector<QString> Distinct;
        std::vector<size_t> ByRank;
        TReachedObjects Targets;
    };
    std::vector<TTextKey> textKeys(keyCount);
    // Each element's keys are read together, so that an element is fetched from memory once.
    constexpr int prefetchAhead = 16;
    for (int i = 0; i < n; ++i) {
        if (i + prefetchAhead < n)
            PrefetchListObject(Items(i + prefetchAhead));
        TKOVForretningsKlasse *obj = Objects(i);
        // A sort leaves no cached values of dotted keys: they go while the element is at hand, and again
        // after the sort when the compare routine, which may cache them, took part.
        if (pathKeys && obj->SortCache())
            obj->SetSortCache(nullptr);
        for (size_t k = 0; k < keyCount; ++k) {
            const size_t at = size_t(i) * keyCount + k;
            TSortCell &cell = cells[at];
            TTextKey &textKey = textKeys[k];
            TKOVForretningsKlasse *target = obj;
            // Many elements reach the same object through a path (the entries of one account): its value
            // is read once.
            if (!keys[k].Links.isEmpty()) {
                TObject *reached = KeyLinkEnd(obj, keys[k]);
                const auto [first, added] = textKey.Targets.TryEmplace(reached, at);
                if (!added) {
                    cell = cells[first];
                    if (first < values.size())
                        values[at] = values[first];
                    continue;
                }
                target = dynamic_cast<TKOVForretningsKlasse *>(reached);
            }
            // The index of a text among the key's distinct texts; the text is alive until the cell is read.
            auto textIndex = [&textKey](const QString &Text) {
                const auto shared = textKey.SharedIndex.find(Text.constData());
                if (shared != textKey.SharedIndex.end() && shared->second.first == Text.size())
                    return shared->second.second;
                auto [it, added] = textKey.DistinctIndex.try_emplace(Text, textKey.Distinct.size());
                if (added)
                    textKey.Distinct.push_back(Text);
                const size_t index = it->second;
                // Only characters that the distinct texts hold stay at their address through the read.
                if (textKey.Distinct[index].constData() == Text.constData())
                    textKey.SharedIndex[Text.constData()] = {Text.size(), index};
                return index;
            };
            // A text, double or int property of an object that reads its properties as declared is read as
            // what it is, without the variant.
            const TKeyPath &key = keys[k];
            const TKOVPropInfo *typed = target && key.Key->Analyzed() && key.Key->IsProperty()
                    && key.Key->Kind() != TKOVPropertyNode::vkDate && key.Key->Kind() != TKOVPropertyNode::vkTime
                    && key.Key->Kind() != TKOVPropertyNode::vkEmbedded
                ? DeclaredKeyProperty(target, key.Name, key.Properties.back())
                : nullptr;
            if (typed && typed->GetText) {
                const QString text = typed->GetText(target);
                cell = {TSortCell::Text, true, QMetaType::QString, {qint64(textIndex(text))}};
                continue;
            }
            if (typed && typed->GetDouble) {
                cell = {TSortCell::Float, true, QMetaType::Double, {}};
                cell.Dbl = typed->GetDouble(target);
                continue;
            }
            if (typed && typed->GetInt) {
                cell = {TSortCell::Integer, true, QMetaType::Int, {qint64(typed->GetInt(target))}};
                continue;
            }
            QVariant value;
            cell.IsProperty = TargetValue(obj, target, key, value);
            cell.TypeId = value.metaType().id();
            switch (cell.TypeId) {
            case QMetaType::QString:
                cell.Kind = TSortCell::Text;
                cell.Int = qint64(textIndex(*static_cast<const QString *>(value.constData())));
                break;
            case QMetaType::Int:
            case QMetaType::LongLong:
                cell.Kind = TSortCell::Integer;
                cell.Int = value.toLongLong();
                break;
            case QMetaType::Double:
                cell.Kind = TSortCell::Float;
                cell.Dbl = value.toDouble();
                break;
            default:
                if (value.isValid()) {
                    if (values.empty())
                        values.resize(cells.size());
                    values[at] = std::move(value);
                }
                break;
            }
        }
    }
    for (size_t k = 0; k < keyCount; ++k) {
        // Texts compare character by character by character code: their ranks keep that order.
        TTextKey &textKey = textKeys[k];
        const std::vector<QString> &distinct = textKey.Distinct;
        if (distinct.empty())
            continue;
        std::vector<size_t> &byRank = textKey.ByRank;
        byRank.resize(distinct.size());
        for (size_t t = 0; t < byRank.size(); ++t)
            byRank[t] = t;
        std::sort(byRank.begin(), byRank.end(),
            [&](size_t X, size_t Y) { return QString::compare(distinct[X], distinct[Y], Qt::CaseSensitive) < 0; });
        std::vector<qint64> rank(distinct.size());
        for (size_t r = 0; r < byRank.size(); ++r)
            rank[byRank[r]] = qint64(r);
        for (size_t at = k; at < cells.size(); at += keyCount) {
            if (cells[at].Kind == TSortCell::Text)
                cells[at].Int = rank[size_t(cells[at].Int)];
        }
    }
    // The variant a cell was read as, for a comparison with a cell of another kind.
    auto cellValue = [&](size_t At, size_t K) -> QVariant {
        const TSortCell &cell = cells[At];
        switch (cell.Kind) {
        case TSortCell::Text:
            return textKeys[K].Distinct[textKeys[K].ByRank[size_t(cell.Int)]];
        case TSortCell::Integer:
            return cell.TypeId == QMetaType::Int ? QVariant(int(cell.Int)) : QVariant(qlonglong(cell.Int));
        case TSortCell::Float:
            return cell.Dbl;
        default:
            return At < values.size() ? values[At] : QVariant();
        }
    };
    // A key whose cells are all numbers of one kind, or all texts, compares as one unsigned word per cell
    // that keeps the cells' order in the key's direction.
    std::vector<bool> packedKey(keyCount, false);
    for (size_t k = 0; k < keyCount; ++k)
        packedKey[k] = PackKey(cells, k, keyCount, keys[k].Descending);
    auto packedWord = [&](size_t At) { return quint64(cells[At].Int); };
    bool routineCompared = false;
    auto compare = [&](int A, int B) {
        if (A == B)
            return 0;
        for (size_t k = 0; k < keyCount; ++k) {
            const size_t ia = size_t(A) * keyCount + k, ib = size_t(B) * keyCount + k;
            int result = 0;
            if (packedKey[k])
                result = packedWord(ia) < packedWord(ib) ? -1 : (packedWord(ib) < packedWord(ia) ? 1 : 0);
            else if (cells[ia].IsProperty && cells[ib].IsProperty) {
                if (cells[ia].Kind == cells[ib].Kind && cells[ia].Kind != TSortCell::Other)
                    result = CompareCells(cells[ia], cells[ib], keys[k].Descending);
                else
                    result = CompareValues(cellValue(ia, k), cellValue(ib, k), keys[k].Descending);
            } else if (CompareRoutine) {
                routineCompared = true;
                result
                    = CompareRoutine(Objects(A), Objects(B), keys[k].Key->PropertyName(), keys[k].Key->Value().toInt());
            }
            if (result != 0)
                return result;
        }
        return 0;
    };

    QList<TObject *> sorted(n);
    TObject **out = sorted.data();
    const bool allPacked = std::all_of(packedKey.begin(), packedKey.end(), [](bool Packed) { return Packed; });
    // The elements move with their keys, so that a comparison reads no table.
    bool narrow = allPacked && keyCount <= 2;
    for (size_t at = 0; narrow && at < cells.size(); at += keyCount)
        narrow = packedWord(at) >> 32 == packedWord(0) >> 32;
    if (narrow) {
        std::vector<TNarrowElement> &elements = tables.Narrow;
        elements.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const size_t at = size_t(i) * keyCount;
            elements[size_t(i)] = {keyCount > 1 ? packedWord(at + 1) : 0, quint32(packedWord(at)), quint32(i)};
        }
        ClassicQuickSort(elements, [](const TNarrowElement &A, const TNarrowElement &B) {
            if (A.First != B.First)
                return A.First < B.First ? -1 : 1;
            return A.Second < B.Second ? -1 : (B.Second < A.Second ? 1 : 0);
        });
        for (int i = 0; i < n; ++i)
            out[i] = Items(int(elements[size_t(i)].Index));
    } else if (allPacked && keyCount <= 2) {
        std::vector<TPackedElement> &elements = tables.Packed;
        elements.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const size_t at = size_t(i) * keyCount;
            elements[size_t(i)] = {packedWord(at), keyCount > 1 ? packedWord(at + 1) : 0, Items(i)};
        }
        ClassicQuickSort(elements, [](const TPackedElement &A, const TPackedElement &B) {
            if (A.First != B.First)
                return A.First < B.First ? -1 : 1;
            return A.Second < B.Second ? -1 : (B.Second < A.Second ? 1 : 0);
        });
        for (int i = 0; i < n; ++i)
            out[i] = elements[size_t(i)].Item;
    } else {
        std::vector<int> order(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            order[size_t(i)] = i;
        ClassicQuickSort(order, compare);
        for (int i = 0; i < n; ++i)
            out[i] = Items(order[size_t(i)]);
    }

    QList<TObject *> &items = RawItems();
    items = std::move(sorted);
    if (pathKeys && routineCompared) {
        for (TObject *item : items)
            static_cast<TKOVForretningsKlasse *>(item)->SetSortCache(nullptr);
    }
}
