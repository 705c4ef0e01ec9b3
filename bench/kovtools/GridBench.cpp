// The grid's hot paths on a large list: a full paint of the viewport, a click's hit test and a page
// down. Their cost must follow the visible rows, not the row count (Args: rows). The business-object
// grid on a cash book: filling it, a full paint, a sort by two columns and the notice of one changed
// entry (Args: entries); "per_entry" shows whether a cost grows faster than the list. Beside the fill and
// the sort stand their anchors over the same entries: a bare QTableView painting a model of them, and
// std::sort of the same two keys, read as they are and packed as the grid packs them.

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <random>
#include <unordered_map>
#include <vector>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QTableView>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "kovtools/GridBase.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrl.h"

namespace GridBench {

class TBenchGrid : public TxDrawGrid
{
public:
    using TxDrawGrid::TxDrawGrid;
    int Cells = 0;

    void DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState AState) override
    {
        Q_UNUSED(ACol);
        Q_UNUSED(ARow);
        Q_UNUSED(ARect);
        Q_UNUSED(AState);
        ++Cells;
    }
};

// A shown, focused grid of the given rows (every seventh row taller) scrolled to its middle.
struct TBenchWindow
{
    explicit TBenchWindow(int Rows)
    {
        Grid = new TBenchGrid(&Window);
        Grid->SetColCount(8);
        Grid->SetRowCount(Rows);
        for (int row = 1; row < Rows; row += 7)
            Grid->SetRowHeights(row, 40);
        Grid->setGeometry(0, 0, 600, 500);
        Window.resize(620, 520);
        Window.show();
        QApplication::setActiveWindow(&Window);
        Grid->setFocus();
        QApplication::processEvents();
        Grid->FocusCell(2, Rows / 2, true);
    }

    QWidget Window;
    TBenchGrid *Grid = nullptr;
};

void BM_GridFullPaint(benchmark::State &State)
{
    TBenchWindow window(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        window.Grid->Cells = 0;
        window.Grid->viewport()->repaint();
        benchmark::DoNotOptimize(window.Grid->Cells);
    }
    State.counters["cells"] = window.Grid->Cells;
}
BENCHMARK(BM_GridFullPaint)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_GridHitTest(benchmark::State &State)
{
    TBenchWindow window(static_cast<int>(State.range(0)));
    int y = 30;
    for (auto _ : State) {
        benchmark::DoNotOptimize(window.Grid->MouseCoord(300, y));
        y = y >= 480 ? 30 : y + 17;
    }
}
BENCHMARK(BM_GridHitTest)->Arg(1000)->Arg(100000);

void BM_GridClick(benchmark::State &State)
{
    TBenchWindow window(static_cast<int>(State.range(0)));
    QWidget *viewport = window.Grid->viewport();
    int y = 30;
    for (auto _ : State) {
        const QPointF point(300, y);
        QMouseEvent press(QEvent::MouseButtonPress, point, viewport->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, point, viewport->mapToGlobal(point), Qt::LeftButton,
            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &press);
        QCoreApplication::sendEvent(viewport, &release);
        y = y >= 480 ? 30 : y + 17;
    }
    benchmark::DoNotOptimize(window.Grid->Row());
}
BENCHMARK(BM_GridClick)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_GridPageDown(benchmark::State &State)
{
    const int rows = static_cast<int>(State.range(0));
    TBenchWindow window(rows);
    for (auto _ : State) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QCoreApplication::sendEvent(window.Grid, &key);
        // Near the end start again from the middle, where a page down still scrolls.
        if (window.Grid->Row() >= rows - 40)
            window.Grid->FocusCell(2, rows / 2, true);
    }
}
BENCHMARK(BM_GridPageDown)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A cash book: entries with a text, an amount, a voucher number and an account.
class TBenchKonto : public TKOVForretningsKlasse
{
    KOV_CLASS(TBenchKonto, TKOVForretningsKlasse)

public:
    QString Navn() const { return FNavn; }
    void SetNavn(const QString &V) { SetField(QStringLiteral("Navn"), FNavn, V); }

protected:
    ~TBenchKonto() override = default;

private:
    QString FNavn;
};

class TBenchPost : public TKOVForretningsKlasse
{
    KOV_CLASS(TBenchPost, TKOVForretningsKlasse)

public:
    QString Tekst() const { return FTekst; }
    void SetTekst(const QString &V) { SetField(QStringLiteral("Tekst"), FTekst, V); }
    double Beloeb() const { return FBeloeb; }
    void SetBeloeb(double V) { SetField(QStringLiteral("Beloeb"), FBeloeb, V); }
    int Bilag() const { return FBilag; }
    void SetBilag(int V) { SetField(QStringLiteral("Bilag"), FBilag, V); }
    TBenchKonto *Konto() const { return FKonto; }
    void SetKonto(TBenchKonto *V) { SetField(QStringLiteral("Konto"), FKonto, V); }

protected:
    ~TBenchPost() override = default;

private:
    QString FTekst;
    double FBeloeb = 0;
    int FBilag = 0;
    TBenchKonto *FKonto = nullptr;
};

KOV_BEGIN_CLASS(TBenchKonto, TKOVForretningsKlasse).Property("Navn", &TBenchKonto::Navn, &TBenchKonto::SetNavn);
KOV_END_CLASS

KOV_BEGIN_CLASS(TBenchPost, TKOVForretningsKlasse)
    .Property("Tekst", &TBenchPost::Tekst, &TBenchPost::SetTekst)
    .Property("Beloeb", &TBenchPost::Beloeb, &TBenchPost::SetBeloeb)
    .Property("Bilag", &TBenchPost::Bilag, &TBenchPost::SetBilag)
    .Property("Konto", &TBenchPost::Konto, &TBenchPost::SetKonto);
KOV_END_CLASS

// A shown business-object grid of a cash book with the given entries over 40 accounts, not yet filled.
struct TCashBook
{
    explicit TCashBook(int Entries)
    {
        RegisterClass(TBenchPost::StaticClass());
        for (int i = 0; i < 40; ++i) {
            Accounts.push_back(CreateNew<TBenchKonto>());
            Accounts.back()->SetNavn(QStringLiteral("Konto %1").arg((i * 7) % 40, 2, 10, QLatin1Char('0')));
        }
        for (int i = 0; i < Entries; ++i) {
            auto *post = CreateNew<TBenchPost>();
            post->SetTekst(QStringLiteral("Bilag %1").arg(i));
            post->SetBeloeb(double((qint64(i) * 7919) % 100000) / 100.0 - 200);
            post->SetBilag(Entries - i);
            post->SetKonto(Accounts[size_t(i % 40)]);
            Posts.Add(post);
        }
        Grid = new TKOVObjectListCtrl(&Window);
        auto column = [this](const char *Title, const char *Property) {
            TObjectColumn *c = Grid->KOVColumns()->Add();
            c->ColName = QString::fromUtf8(Title);
            c->PropertyName = QString::fromUtf8(Property);
            c->ColWidth = 110;
            return c;
        };
        column("Bilag", "Bilag");
        column("Tekst", "Tekst");
        column("Konto", "Konto.Navn");
        column("Beløb", "Beloeb")->Decimals = 2;
        Grid->Loaded();
        Controller.SetKOVClassType(QStringLiteral("TBenchPost"));
        Grid->SetKOVLookupObjectController(&Controller);
        Grid->setGeometry(0, 0, 600, 500);
        Window.resize(620, 520);
        Window.show();
        QApplication::processEvents();
    }
    ~TCashBook()
    {
        delete Grid;
        Posts.ClearItems();
        for (TBenchKonto *konto : Accounts)
            TKOVForretningsKlasse::Free(konto);
    }

    QWidget Window;
    TKOVObjectController Controller;
    TKOVObjectListCtrl *Grid = nullptr;
    TKOVObjectList Posts;
    std::vector<TBenchKonto *> Accounts;
};

// The time for one entry: the same at every size when the cost follows the list.
benchmark::Counter PerEntry(benchmark::State &State)
{
    return benchmark::Counter(
        double(State.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The sizes of the million-row benchmarks. The sanitizer build runs each benchmark once for its undefined
// behaviour, which 100,000 rows show as well: there the million is left to the measured runs.
void Stoerrelser(benchmark::internal::Benchmark *B)
{
    B->Arg(1000)->Arg(100000);
    if (!std::getenv("Q27_BENCH_ONCE"))
        B->Arg(1000000);
}

// Filling the grid up to its first paint, as the user waits for it.
void BM_ObjectGridFill(benchmark::State &State)
{
    TCashBook book(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        book.Grid->ShowList(&book.Posts);
        book.Grid->viewport()->repaint();
    }
    State.counters["rows"] = book.Grid->RowCount();
    State.counters["per_entry"] = PerEntry(State);
}
BENCHMARK(BM_ObjectGridFill)->Apply(Stoerrelser)->Unit(benchmark::kMillisecond);

// The anchor of the fill: the same entries' four columns as a model, shown by a bare QTableView.
class TBareCashBookModel : public QAbstractTableModel
{
public:
    void Show(const TKOVObjectList &Posts)
    {
        beginResetModel();
        FPosts.assign(Posts.begin(), Posts.end());
        endResetModel();
    }
    int rowCount(const QModelIndex &Parent) const override { return Parent.isValid() ? 0 : int(FPosts.size()); }
    int columnCount(const QModelIndex &Parent) const override { return Parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex &Index, int Role) const override
    {
        if (Role != Qt::DisplayRole)
            return {};
        const auto *post = static_cast<const TBenchPost *>(FPosts[size_t(Index.row())]);
        switch (Index.column()) {
        case 0:
            return QString::number(post->Bilag());
        case 1:
            return post->Tekst();
        case 2:
            return post->Konto() ? post->Konto()->Navn() : QString();
        default:
            return FLocale.toString(post->Beloeb(), 'f', 2);
        }
    }

private:
    std::vector<TObject *> FPosts;
    QLocale FLocale;
};

void BM_BareTableViewFill(benchmark::State &State)
{
    TCashBook book(static_cast<int>(State.range(0)));
    book.Grid->hide();
    TBareCashBookModel model;
    QTableView view(&book.Window);
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setDefaultSectionSize(book.Grid->DefaultRowHeight());
    view.setModel(&model);
    view.setGeometry(0, 0, 600, 500);
    view.show();
    QApplication::processEvents();
    for (auto _ : State) {
        model.Show(book.Posts);
        view.viewport()->repaint();
    }
    State.counters["rows"] = model.rowCount({});
    State.counters["per_entry"] = PerEntry(State);
}
BENCHMARK(BM_BareTableViewFill)->Apply(Stoerrelser)->Unit(benchmark::kMillisecond);

void BM_ObjectGridFullPaint(benchmark::State &State)
{
    TCashBook book(static_cast<int>(State.range(0)));
    book.Grid->ShowList(&book.Posts);
    book.Grid->FocusCell(1, book.Grid->RowCount() / 2, true);
    for (auto _ : State)
        book.Grid->viewport()->repaint();
}
BENCHMARK(BM_ObjectGridFullPaint)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The entries in a new random order, the same for the grid and its anchor at each iteration.
void ShuffleEntries(TKOVObjectList &Posts, std::mt19937 &Random)
{
    std::vector<TObject *> items(Posts.begin(), Posts.end());
    std::shuffle(items.begin(), items.end(), Random);
    Posts.Clear();
    for (TObject *item : items)
        Posts.Add(item);
}

// A title sort's work from a random order: sort by the account and the amount, then refill the rows and
// paint them.
void BM_ObjectGridSortTwoColumns(benchmark::State &State)
{
    TCashBook book(static_cast<int>(State.range(0)));
    std::mt19937 random(27);
    for (auto _ : State) {
        State.PauseTiming();
        TSortCollection *keys = book.Grid->KOVSortCollection();
        keys->Clear();
        ShuffleEntries(book.Posts, random);
        book.Grid->ShowList(&book.Posts);
        State.ResumeTiming();
        keys->AddSort(QStringLiteral("Konto.Navn"), soAscending);
        keys->AddSort(QStringLiteral("Beloeb"), soDescending);
        book.Grid->SortList();
        book.Grid->RedrawList();
        book.Grid->viewport()->repaint();
    }
    State.counters["per_entry"] = PerEntry(State);
}
BENCHMARK(BM_ObjectGridSortTwoColumns)->Apply(Stoerrelser)->Unit(benchmark::kMillisecond);

// The sort alone, the anchor's work: the grid's list in the order of the two columns.
void BM_ObjectGridSortListOnly(benchmark::State &State)
{
    TCashBook book(static_cast<int>(State.range(0)));
    std::mt19937 random(27);
    for (auto _ : State) {
        State.PauseTiming();
        TSortCollection *keys = book.Grid->KOVSortCollection();
        keys->Clear();
        ShuffleEntries(book.Posts, random);
        book.Grid->ShowList(&book.Posts);
        keys->AddSort(QStringLiteral("Konto.Navn"), soAscending);
        keys->AddSort(QStringLiteral("Beloeb"), soDescending);
        State.ResumeTiming();
        book.Grid->SortList();
    }
    State.counters["per_entry"] = PerEntry(State);
}
BENCHMARK(BM_ObjectGridSortListOnly)->Apply(Stoerrelser)->Unit(benchmark::kMillisecond);

// The anchor of the sort: the same two keys of the same random order read and sorted by std::sort.
void BM_StdSortTwoKeys(benchmark::State &State)
{
    TCashBook book(static_cast<int>(State.range(0)));
    std::mt19937 random(27);
    struct TKey
    {
        QString Konto;
        double Beloeb;
        TObject *Post;
    };
    std::vector<TKey> keys;
    for (auto _ : State) {
        State.PauseTiming();
        ShuffleEntries(book.Posts, random);
        keys.clear();
        State.ResumeTiming();
        keys.reserve(size_t(book.Posts.Count()));
        for (TObject *item : book.Posts) {
            const auto *post = static_cast<const TBenchPost *>(item);
            keys.push_back({post->Konto()->Navn(), post->Beloeb(), item});
        }
        std::sort(keys.begin(), keys.end(), [](const TKey &A, const TKey &B) {
            const int c = QString::compare(A.Konto, B.Konto, Qt::CaseSensitive);
            return c != 0 ? c < 0 : A.Beloeb > B.Beloeb;
        });
        benchmark::DoNotOptimize(keys.front().Post);
    }
    State.counters["per_entry"] = PerEntry(State);
}
BENCHMARK(BM_StdSortTwoKeys)->Apply(Stoerrelser)->Unit(benchmark::kMillisecond);

// The anchor of the sort alone, doing its work by hand: each entry's two keys read once and packed into two
// words that keep their order (the account's rank among the distinct accounts' names, the amount's bits
// turned for descending), and std::sort of the packed keys.
void BM_StdSortPackedKeys(benchmark::State &State)
{
    TCashBook book(static_cast<int>(State.range(0)));
    std::mt19937 random(27);
    struct TPacked
    {
        quint64 Konto;
        quint64 Beloeb;
        TObject *Post;
    };
    std::vector<TPacked> keys;
    // The distinct accounts in the order first met, and each one's place there.
    std::vector<const TBenchKonto *> accounts;
    std::unordered_map<const TBenchKonto *, quint64> index;
    std::vector<quint64> rank;
    std::vector<TObject *> sorted;
    for (auto _ : State) {
        State.PauseTiming();
        ShuffleEntries(book.Posts, random);
        keys.clear();
        accounts.clear();
        index.clear();
        State.ResumeTiming();
        keys.reserve(size_t(book.Posts.Count()));
        for (TObject *item : book.Posts) {
            const auto *post = static_cast<const TBenchPost *>(item);
            const auto [at, added] = index.try_emplace(post->Konto(), accounts.size());
            if (added)
                accounts.push_back(post->Konto());
            constexpr quint64 sign = quint64(1) << 63;
            const quint64 bits = std::bit_cast<quint64>(post->Beloeb() == 0 ? 0.0 : post->Beloeb());
            keys.push_back({at->second, ~((bits & sign) ? ~bits : bits | sign), item});
        }
        std::vector<quint64> byName(accounts.size());
        std::iota(byName.begin(), byName.end(), quint64(0));
        std::sort(byName.begin(), byName.end(), [&](quint64 A, quint64 B) {
            return QString::compare(accounts[A]->Navn(), accounts[B]->Navn(), Qt::CaseSensitive) < 0;
        });
        rank.resize(accounts.size());
        for (size_t r = 0; r < byName.size(); ++r)
            rank[byName[r]] = r;
        for (TPacked &key : keys)
            key.Konto = rank[key.Konto];
        std::sort(keys.begin(), keys.end(), [](const TPacked &A, const TPacked &B) {
            return A.Konto != B.Konto ? A.Konto < B.Konto : A.Beloeb < B.Beloeb;
        });
        sorted.resize(keys.size());
        for (size_t i = 0; i < keys.size(); ++i)
            sorted[i] = keys[i].Post;
        benchmark::DoNotOptimize(sorted.front());
    }
    State.counters["per_entry"] = PerEntry(State);
}
BENCHMARK(BM_StdSortPackedKeys)->Apply(Stoerrelser)->Unit(benchmark::kMillisecond);

void BM_ObjectGridNotice(benchmark::State &State)
{
    const int entries = static_cast<int>(State.range(0));
    TCashBook book(entries);
    book.Grid->ShowList(&book.Posts);
    auto *post = static_cast<TBenchPost *>(book.Posts.Objects(entries * 3 / 4));
    int n = 0;
    for (auto _ : State)
        post->SetTekst(QStringLiteral("Rettet %1").arg(++n));
}
BENCHMARK(BM_ObjectGridNotice)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace GridBench
