// The budget screen's result tab as the client takes it in: the answer of listResultatBudget with 5,000
// result lines of five columns each (about 11 MB) read by the stub into line values, and on into line objects
// through the identity map as the budget facade lists them (with the heap each object holds), against the
// bare parse of the same text. The transport is a canned one, so the figures hold no network or server time.

#include <malloc.h>

#include <memory>
#include <stdexcept>
#include <string>

#include <boost/json/object.hpp>

#include <benchmark/benchmark.h>

#include "../common/BareParse.h"
#include "../common/CannedAnswer.h"
#include "interfaces/budget/dk_kov_q27_budget_c.h"
#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetRegistration.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/SystemKlasse.h"

namespace ResultatBudgetDecodeBench {

using namespace budget;

// Used on both sides: as the set-up named in the canned answer and as the one the stub asks for.
const QString kConfig = QStringLiteral("BRUG_CONFIG");

// A line of the tree: headings, accounts and totals, every column with its quantity, price and amount.
ResultatBudgetLinieState Linie(int Nr)
{
    // Everything follows from Nr, so each run builds the same text. Nr = 7 gives id RL100007,
    // level 4, account 1017 with spec 1, not bold, kind '1' and no unfolding; Nr = 0 is bold, of
    // kind '2' and unfolds with a sum. The ids never repeat, while the account numbers run from
    // 1010 to 5999 and start over at Nr = 4990.
    auto l = std::make_shared<TResultatBudgetLinieState>();
    l->setId(QStringLiteral("RL%1").arg(100000 + Nr));
    l->setNiveau(1 + Nr % 4);
    l->setLinienr(Nr);
    l->setLinietekst(QStringLiteral("Salg af afgrøder, konto %1").arg(1010 + Nr % 4990));
    l->setKontoGrund(1010 + Nr % 4990);
    l->setKontoSpec(Nr % 3);
    l->setFed(Nr % 10 == 0);
    l->setVisKontonummer(true);
    l->setMomsForvalg(QStringLiteral("K"));
    l->setKodeVirkprivat(Nr % 9 ? u'1' : u'2');
    l->setUdfold(Nr % 5 ? UdfoldType::INGENUDFOLD : UdfoldType::UDFOLDMEDSUM);
    using TDouble = void (TResultatBudgetLinieState::*)(double);
    using TLong = void (TResultatBudgetLinieState::*)(int);
    using TString = void (TResultatBudgetLinieState::*)(const QString &);
    // A row of setters per column lets one loop fill all five. The aliases above spell out the
    // signatures, so a setter whose parameter type differs fails to compile.
    const struct
    {
        TDouble Kvantum, Pris, Resultat;
        TLong Farve;
        TString Enhed;
    } kolonner[] = {
        {&TResultatBudgetLinieState::setKvantumKol1, &TResultatBudgetLinieState::setPrisKol1,
            &TResultatBudgetLinieState::setResultatKol1, &TResultatBudgetLinieState::setFarveResultatKol1,
            &TResultatBudgetLinieState::setEnhedKvantumKol1},
        {&TResultatBudgetLinieState::setKvantumKol2, &TResultatBudgetLinieState::setPrisKol2,
            &TResultatBudgetLinieState::setResultatKol2, &TResultatBudgetLinieState::setFarveResultatKol2,
            &TResultatBudgetLinieState::setEnhedKvantumKol2},
        {&TResultatBudgetLinieState::setKvantumKol3, &TResultatBudgetLinieState::setPrisKol3,
            &TResultatBudgetLinieState::setResultatKol3, &TResultatBudgetLinieState::setFarveResultatKol3,
            &TResultatBudgetLinieState::setEnhedKvantumKol3},
        {&TResultatBudgetLinieState::setKvantumKol4, &TResultatBudgetLinieState::setPrisKol4,
            &TResultatBudgetLinieState::setResultatKol4, &TResultatBudgetLinieState::setFarveResultatKol4,
            &TResultatBudgetLinieState::setEnhedKvantumKol4},
        {&TResultatBudgetLinieState::setKvantumKol5, &TResultatBudgetLinieState::setPrisKol5,
            &TResultatBudgetLinieState::setResultatKol5, &TResultatBudgetLinieState::setFarveResultatKol5,
            &TResultatBudgetLinieState::setEnhedKvantumKol5},
    };
    int kol = 0;
    for (const auto &k : kolonner) {
        ++kol;
        // Nr = 7 in column 2 gives (49 + 26) % 4000 + 0.5 = 75.5, at most 3999.5 for other lines.
        // The price becomes 100.25 + 9 = 109.25 and the amount their product, 8248.375, so
        // neighbouring lines and columns carry different figures.
        const double kvantum = (Nr * 7 + kol * 13) % 4000 + 0.5;
        const double pris = 100.25 + (Nr + kol) % 97;
        ((*l).*k.Kvantum)(kvantum);
        ((*l).*k.Pris)(pris);
        ((*l).*k.Resultat)(kvantum * pris);
        ((*l).*k.Farve)(kol == 2 ? 0x0000FF : 0xFFFFFF);
        ((*l).*k.Enhed)(QStringLiteral("hkg"));
    }
    return l;
}

std::string Answer(int Linier)
{
    // Five columns, numbered from 1 as the Kol1 to Kol5 setters are; the first is headed as
    // accounts, the others as budget.
    KolonneOpstillingStateArray kolonner;
    for (int n = 1; n <= 5; ++n) {
        auto k = std::make_shared<TKolonneOpstillingState>();
        k->setId(QStringLiteral("K%1").arg(n));
        k->setKolonneNr(n);
        k->setOverskrift(n == 1 ? QStringLiteral("Regnskab") : QStringLiteral("Budget"));
        kolonner.push_back(std::move(k));
    }
    ResultatBudgetLinieStateArray linier;
    for (int i = 0; i < Linier; ++i)
        linier.push_back(Linie(i));
    generel::InvalidStateStates fejl;
    int systemNummer = 10001;
    int versionNr = 1;
    bool anvendte = false, oversigt = false, kasse = false, intern = false, foerste = true, aendret = false;
    QString opsaetning = kConfig;
    // The array is untyped: the compiler checks neither the order nor the types. It has to follow
    // the operation's parameters, the same order as in the stub calls below, and each variable
    // must outlive WriteAnswer.
    void *const args[] = {&systemNummer, &versionNr, &kolonner, &linier, &fejl, &anvendte, &oversigt, &kasse, &intern,
        &opsaetning, &foerste, &aendret};
    // The operation is looked up by name at run time, so a renamed one shows up here as an
    // exception and not as a build error.
    const TWireOperation *op = Wire::FindOperation(BudgetFacade::WireInterface, "listResultatBudget");
    if (!op)
        throw std::logic_error("the budget interface has no listResultatBudget");
    boost::json::object answer;
    Wire::WriteAnswer(answer, *op, args, nullptr);
    return Wire::CompactText(answer);
}

void BM_ListResultatBudgetToValues(benchmark::State &State)
{
    // The text is built before any timing; the stub's reading and the bare parse then work on the
    // same bytes.
    const std::string text = Answer(int(State.range(0)));
    BenchMeasure::TCannedAnswer transport(text);
    TJson_Controller::SetCurrent(&transport);
    TBudgetFacadeStub stub;
    BenchMeasure::CompareWithBareParse(State, text, [&] {
        // The arrays live inside the timed path, so each round starts with empty ones and also
        // pays for freeing its 5,000 values.
        KolonneOpstillingStateArray kolonner;
        ResultatBudgetLinieStateArray linier;
        generel::InvalidStateStates fejl;
        stub.listResultatBudget(10001, 1, kolonner, linier, fejl, false, false, false, false, kConfig, true, false);
        if (linier.size() != State.range(0))
            State.SkipWithError("the answer gave another number of lines");
        benchmark::DoNotOptimize(linier.data());
    });
    State.counters["answer_MiB"] = double(text.size()) / (1024.0 * 1024.0);
    State.SetItemsProcessed(State.iterations() * State.range(0));
    // The transport is a local, so the current controller is cleared before it goes out of scope.
    TJson_Controller::SetCurrent(nullptr);
}
// Manual time is required, since CompareWithBareParse reports the path's seconds itself. The
// argument is the line count that State.range(0) reads.
BENCHMARK(BM_ListResultatBudgetToValues)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Heap bytes in use, as the allocator counts them (its chunk headers included).
std::size_t ResultatHeapInUse()
{
    // Large blocks that malloc maps on their own are not part of uordblks; hblkhd adds them.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BM_ListResultatBudgetToObjects(benchmark::State &State)
{
    // The classes are registered and the system object is in place before the first list is built.
    RegisterBudgetClasses();
    TSystemKlasse *system = new TSystemKlasse;
    SetSystemKlasse(system);
    const std::string text = Answer(int(State.range(0)));
    BenchMeasure::TCannedAnswer transport(text);
    TJson_Controller::SetCurrent(&transport);
    TBudgetFacadeStub stub;
    double heapPerLine = 0;
    BenchMeasure::CompareWithBareParse(State, text, [&] {
        KolonneOpstillingStateArray kolonner;
        ResultatBudgetLinieStateArray linier;
        generel::InvalidStateStates fejl;
        stub.listResultatBudget(10001, 1, kolonner, linier, fejl, false, false, false, false, kConfig, true, false);
        // Taken after the stub has read the answer, so the memory used for reading it stays out of
        // the difference.
        const std::size_t before = ResultatHeapInUse();
        TKOVObjectList *liste
            = FacadeCalls::ListFromStates(TResultatBudgetLinieStateCO::StaticClass(), FacadeCalls::ToStates(linier));
        if (liste->Count() != State.range(0))
            State.SkipWithError("the list does not hold every line");
        // Drops the array's hold on the values before the second reading. What is counted is
        // therefore the net change: what the list added, less what this released.
        linier.clear();
        // Both readings become double before the subtraction, as a fall in use would wrap around
        // in size_t. Each round overwrites the figure, so the counter shows the last one.
        heapPerLine = (double(ResultatHeapInUse()) - double(before)) / double(State.range(0));
        // The objects go with the list, so every round builds them anew.
        FreeAndNilObjectList(liste);
    });
    State.counters["answer_MiB"] = double(text.size()) / (1024.0 * 1024.0);
    State.counters["heap_bytes_per_line_object"] = heapPerLine;
    State.SetItemsProcessed(State.iterations() * State.range(0));
    TJson_Controller::SetCurrent(nullptr);
    // The global pointer is cleared before the object is freed, so nothing can reach it through
    // the global afterwards.
    SetSystemKlasse(nullptr);
    system->Free();
}
BENCHMARK(BM_ListResultatBudgetToObjects)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace ResultatBudgetDecodeBench
