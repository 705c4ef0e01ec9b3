// Hot paths of the business-object framework: creating and releasing objects, finding them by class
// and id, property access by name, notice delivery and sorting large lists by property paths.

#include <vector>

#include <QObject>

#include <benchmark/benchmark.h>

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "platform/KOVMessages.h"

namespace FrameworkBench {

// A business object with three properties behind setters and a row of plain fields, so that
// creating one costs about what a real record does. Each setter goes through SetField under the
// same name that the class registers.
class TBenchKunde : public TKOVForretningsKlasse
{
    KOV_CLASS(TBenchKunde, TKOVForretningsKlasse)

public:
    QString Navn() const { return FNavn; }
    void SetNavn(const QString &V) { SetField(QStringLiteral("Navn"), FNavn, V); }
    int Nummer() const { return FNummer; }
    void SetNummer(int V) { SetField(QStringLiteral("Nummer"), FNummer, V); }
    TBenchKunde *Gruppe() const { return FGruppe; }
    void SetGruppe(TBenchKunde *V) { SetField(QStringLiteral("Gruppe"), FGruppe, V); }

protected:
    // Protected, so code outside the class can neither delete an object directly nor place one on
    // the stack; the benchmarks release theirs through Free.
    ~TBenchKunde() override = default;

private:
    QString FNavn;
    int FNummer = 0;
    double FSaldo = 0;
    qint64 FKontoer = 0;
    bool FAktiv = true;
    QString FAdresse, FPostnr, FBy, FTelefon, FMail;
    TBenchKunde *FGruppe = nullptr;
};

// The plain fields are bound straight to their members, while the last three go through getter and
// setter: a write of "Nummer" by name therefore runs SetNummer.
KOV_BEGIN_CLASS(TBenchKunde, TKOVForretningsKlasse)
    .Field("Adresse", &TBenchKunde::FAdresse)
    .Field("Postnr", &TBenchKunde::FPostnr)
    .Field("By", &TBenchKunde::FBy)
    .Field("Telefon", &TBenchKunde::FTelefon)
    .Field("Mail", &TBenchKunde::FMail)
    .Field("Saldo", &TBenchKunde::FSaldo)
    .Field("Kontoer", &TBenchKunde::FKontoer)
    .Field("Aktiv", &TBenchKunde::FAktiv)
    .Property("Navn", &TBenchKunde::Navn, &TBenchKunde::SetNavn)
    .Property("Nummer", &TBenchKunde::Nummer, &TBenchKunde::SetNummer)
    .Property("Gruppe", &TBenchKunde::Gruppe, &TBenchKunde::SetGruppe);
KOV_END_CLASS

// Keeps a population of live objects so that lookups run against a realistic identity map.
struct TPopulation
{
    explicit TPopulation(int Count)
    {
        objects.reserve(Count);
        for (int i = 0; i < Count; ++i) {
            auto *k = CreateNew<TBenchKunde>();
            // 7919 shares no factor with the sizes used here, so each number from 0 to Count - 1
            // occurs once, in scattered order: with 100 objects, i = 1 gives 19. The product is an
            // int and overflows once i passes 271,181.
            k->SetNummer((i * 7919) % Count);
            // Widened first, since 99,999 * 104,729 exceeds an int. Names repeat every 1,000
            // objects, so 100,000 objects share each name a hundred times.
            k->SetNavn(QStringLiteral("Kunde %1").arg(qint64(i) * 104729 % 1000));
            objects.push_back(k);
        }
        // A second pass, because a group can lie further on than its member: of 100 objects,
        // number 1 points to number 31. Object 0 is its own group.
        for (int i = 0; i < Count; ++i)
            objects[i]->SetGruppe(objects[(i * 31) % Count]);
    }
    ~TPopulation()
    {
        for (TBenchKunde *k : objects)
            k->Free();
    }
    std::vector<TBenchKunde *> objects;
};

void BM_CreateRegisterRelease(benchmark::State &State)
{
    for (auto _ : State) {
        TBenchKunde *k = CreateNew<TBenchKunde>();
        k->Free();
    }
}
BENCHMARK(BM_CreateRegisterRelease);

void BM_FindByClassAndId(benchmark::State &State)
{
    TPopulation population(int(State.range(0)));
    // Taken from the middle of the population and looked up through the base class, not through
    // TBenchKunde.
    const QString id = population.objects[population.objects.size() / 2]->ObjectID();
    const TKOVClass *cls = TKOVForretningsKlasse::StaticClass();
    for (auto _ : State) {
        // Free needs the object found, so the lookup stays. A DoNotOptimize of the pointer is left out:
        // with the sanitizers GCC keeps its memory operand apart from the variable Free is then given.
        TKOVForretningsKlasse *found = cls->Find(id);
        TKOVForretningsKlasse::Free(found);
    }
}
BENCHMARK(BM_FindByClassAndId)->Arg(100)->Arg(10000)->Arg(100000);

void BM_PropertyReadByName(benchmark::State &State)
{
    TPopulation population(1);
    TBenchKunde *k = population.objects.front();
    const QString name = QStringLiteral("Navn");
    for (auto _ : State)
        benchmark::DoNotOptimize(k->GetPropertyByName(name));
}
BENCHMARK(BM_PropertyReadByName);

void BM_PropertyWriteByName(benchmark::State &State)
{
    TPopulation population(1);
    TBenchKunde *k = population.objects.front();
    const QString name = QStringLiteral("Nummer");
    // The value never changes, so from the second iteration on the property already holds 42.
    const QVariant value(42);
    for (auto _ : State)
        k->SetPropertyByName(name, value);
}
BENCHMARK(BM_PropertyWriteByName);

class TCountingView : public QObject
{
public:
    int Count = 0;
    bool event(QEvent *E) override
    {
        if (IsKOVMessage(E, KOVMsg::Notify)) {
            ++Count;
            return true;
        }
        return QObject::event(E);
    }
};

void BM_NoticeTo100Views(benchmark::State &State)
{
    TPopulation population(1);
    TBenchKunde *k = population.objects.front();
    // Held by pointer because a QObject cannot be moved, and the attached addresses must stay
    // valid while the vector grows.
    std::vector<std::unique_ptr<TCountingView>> views;
    for (int i = 0; i < 100; ++i) {
        views.push_back(std::make_unique<TCountingView>());
        k->AttachView(views.back().get());
    }
    const QString name = QStringLiteral("Navn");
    for (auto _ : State)
        k->Notify(nullptr, KOVNotice::Changed, &name);
    // The views are destroyed before the population, so they are detached while both still exist.
    for (auto &view : views)
        k->DetachView(view.get());
}
BENCHMARK(BM_NoticeTo100Views);

void BM_Sort100000ByTwoPaths(benchmark::State &State)
{
    TPopulation population(100000);
    for (auto _ : State) {
        State.PauseTiming();
        TKOVObjectList list;
        for (TBenchKunde *k : population.objects)
            list.Add(k);
        // About a hundred objects share each group name, which leaves the second key to order
        // them.
        list.AddSortProperty(QStringLiteral("Gruppe.Navn"), false);
        list.AddSortProperty(QStringLiteral("Nummer"), true);
        State.ResumeTiming();
        list.Sort();
        State.PauseTiming();
        // Emptied while the clock stands, so that only an empty list is destroyed in timed code.
        // The objects stay alive for the next iteration, which adds them again in their unsorted
        // order.
        list.Clear();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_Sort100000ByTwoPaths)->Unit(benchmark::kMillisecond);

} // namespace FrameworkBench
