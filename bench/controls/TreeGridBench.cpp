// The tree grid's reload of a list read again (a follow-up tab's answer to a saved line): the new list's
// nodes take the fold state of the equal nodes of the old one (Args: lines). "per_line" shows whether the
// cost grows faster than the list.

#include <memory>

#include <QWidget>

#include <benchmark/benchmark.h>

#include "controls/Q27TreeGrid.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"

namespace TreeGridBench {

// A line of a tree: its number is its key across a reload.
class TBenchLinie : public TKOVForretningsKlasse
{
    KOV_CLASS(TBenchLinie, TKOVForretningsKlasse)

public:
    int Nr() const { return FNr; }
    void SetNr(int V) { SetField(QStringLiteral("Nr"), FNr, V); }
    int niveau() const { return FNiveau; }
    void Setniveau(int V) { SetField(QStringLiteral("niveau"), FNiveau, V); }

protected:
    ~TBenchLinie() override = default;

private:
    int FNr = 0;
    int FNiveau = 1;
};

KOV_BEGIN_CLASS(TBenchLinie, TKOVForretningsKlasse)
    .Property("Nr", &TBenchLinie::Nr, &TBenchLinie::SetNr)
    .Property("niveau", &TBenchLinie::niveau, &TBenchLinie::Setniveau);
KOV_END_CLASS

const TBenchLinie *LinieAf(const TKOVForretningsKlasse *Obj)
{
    return static_cast<const TBenchLinie *>(Obj);
}

// A screen's node: the same line by number.
class TBenchNode : public TNode
{
public:
    explicit TBenchNode(TKOVForretningsKlasse *Linie)
        : TNode(true, LinieAf(Linie)->niveau(), QColor(0, 0, 128), Linie)
    { }
    bool Equals(const TKOVForretningsKlasse *Obj) const override
    {
        return Obj && LinieAf(Obj)->Nr() == LinieAf(objekt)->Nr();
    }
    QString Noegle() const override { return QString::number(LinieAf(objekt)->Nr()); }
};

class TBenchContainer : public TNodeContainer
{
public:
    std::unique_ptr<TNode> NyNode(TKOVForretningsKlasse *Objekt) override
    {
        return std::make_unique<TBenchNode>(Objekt);
    }
    std::unique_ptr<TNodeContainer> NyContainer() const override { return std::make_unique<TBenchContainer>(); }
};

// Headings of ten accounts each, as a pane's lines.
std::unique_ptr<TKOVObjectList> Linier(int Antal)
{
    auto liste = std::make_unique<TKOVObjectList>();
    for (int nr = 1; nr <= Antal; ++nr) {
        auto *linie = CreateNew<TBenchLinie>();
        linie->SetNr(nr);
        linie->Setniveau(nr % 11 == 1 ? 1 : 2);
        liste->Add(linie);
    }
    return liste;
}

void BM_TreeGridReloadList(benchmark::State &State)
{
    RegisterClass(TBenchLinie::StaticClass());
    const int antal = int(State.range(0));
    QWidget vindue;
    vindue.resize(800, 600);
    auto *grid = new TQ27TreeGrid(&vindue);
    grid->resize(800, 600);
    TObjectColumn *kolonne = grid->KOVColumns()->Add();
    kolonne->ColName = QStringLiteral("Nr");
    kolonne->PropertyName = QStringLiteral("Nr");
    kolonne->ColType = tyInteger;
    kolonne->ColWidth = 90;
    grid->Loaded();
    auto controller = std::make_unique<TKOVObjectController>();
    controller->SetKOVClassType(QStringLiteral("TBenchLinie"));
    grid->SetKOVLookupObjectController(controller.get());
    grid->SetlisteAlle(Linier(antal));
    grid->BuildNodes(std::make_unique<TBenchContainer>(), 0);
    grid->ExpandAll();
    for (auto _ : State) {
        State.PauseTiming();
        auto ny = Linier(antal);
        State.ResumeTiming();
        grid->ReloadList(std::move(ny));
    }
    State.counters["per_line"] = benchmark::Counter(
        double(State.iterations()) * antal, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    grid->SetKOVLookupObjectController(nullptr);
    delete grid;
    UnRegisterClass(TBenchLinie::StaticClass());
}
BENCHMARK(BM_TreeGridReloadList)->Arg(2033)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace TreeGridBench
