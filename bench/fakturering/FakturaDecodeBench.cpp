// The invoicing client's reading of large answers, through the facade over a canned transport (so the
// figures hold no network or server time): a page of 10,000 invoice-list rows read into row objects, and a
// form of 500 lines from listBlanketter with its lines sorted and hung on it.

#include <memory>
#include <stdexcept>
#include <string>

#include <boost/json/object.hpp>

#include <benchmark/benchmark.h>

#include "../common/BareParse.h"
#include "../common/CannedAnswer.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_c.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_co.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/FakturaListeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/FaktureringRegistration.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/SystemKlasse.h"

namespace FakturaDecodeBench {

using namespace fakturering;

// Finds the wire description by which both answer builders below encode their text. A name the
// interface does not know throws at once, during preparation, so WriteAnswer is never given a null
// operation.
const TWireOperation &FaktureringOperation(const char *Navn)
{
    const TWireOperation *op = Wire::FindOperation(FaktureringFacade::WireInterface, Navn);
    if (!op)
        throw std::logic_error(std::string("the invoicing interface has no ") + Navn);
    return *op;
}

std::string FakturaListeSvar(int Raekker)
{
    FakturaListeStateArray raekker;
    for (int i = 0; i < Raekker; ++i) {
        auto r = std::make_shared<TFakturaListeState>();
        r->setId(QStringLiteral("F%1").arg(100000 + i));
        r->setTimestamp_Key(1000000 + i);
        r->setBlanketType(QStringLiteral("Faktura"));
        // Customer number and account agree in each row: the number is 2201 followed by the two
        // digits of i % 40. Row i = 45 has customer 220105, account 2201 and specification 5, and
        // the 40 customers repeat through the list.
        r->setKundeNr(220100 + i % 40);
        r->setKundeNavn(QStringLiteral("Hansens Kornhandel A/S"));
        r->setKundeEmailAdresse1(QStringLiteral("bogholderi@kornhandel.dk"));
        r->setFakturaNr(1000 + i);
        r->setKontoGrund(2201);
        r->setKontoSpec(i % 40);
        r->setFakturaDato(20260101 + i % 28);
        r->setBetalesSenestDato(20260201 + i % 28);
        r->setPrisIaltIncloms(12500.5 + i);
        // Every third row is left unpaid, and the balance and the paid mark must tell the same
        // story: i = 3 owes its full 12503.5 and is not paid, while i = 4 owes 0 and is paid.
        r->setRestSaldo(i % 3 ? 0.0 : 12500.5 + i);
        r->setBetalt(i % 3 != 0);
        r->setBogfoert(true);
        r->setAjourDato(20260101 + i % 28);
        r->setAjourIni(QStringLiteral("DEMO"));
        r->setBilagsnr(5000 + i);
        raekker.push_back(std::move(r));
    }
    int sysNr = 10001;
    FakturaListeSoegeParamState soeg = std::make_shared<TFakturaListeSoegeParamState>();
    // One address per argument, sysNr before the search object as in the facade call below. The
    // void pointers carry no types, so a wrong order would compile.
    void *const args[] = {&sysNr, &soeg};
    boost::json::object answer;
    Wire::WriteAnswer(answer, FaktureringOperation("listFakturaListe"), args, &raekker);
    return Wire::CompactText(answer);
}

std::string BlanketterSvar(int Linier)
{
    BlanketStateArray blanketter;
    auto b = std::make_shared<TBlanketState>();
    // Each line below names this id as its form. If the two differed, the lines would belong to no
    // form in the answer.
    b->setId(QStringLiteral("B1"));
    b->setBlanketType(2);
    b->setKodeSted(-1);
    b->setValutakursIndtast(100);
    blanketter.push_back(std::move(b));
    BlanketLinieStateArray linier;
    // The running numbers are a shuffle without repeats as long as Linier is not a multiple of the
    // prime 7919. With 500 lines, i = 0 gets place 1 and i = 1 gets 7919 % 500 + 1 = 420, that is
    // 2,100,000,000. Place 500 gives 2,500,000,000, which is why the product is formed in 64 bits.
    for (int i = 0; i < Linier; ++i) {
        auto l = std::make_shared<TBlanketLinieState>();
        l->setId(QStringLiteral("L%1").arg(100000 + i));
        l->setBlanketId(QStringLiteral("B1"));
        // The server's order is not the running order.
        l->setLoebeNr(qint64((i * 7919) % Linier + 1) * 5000000);
        l->setVareNr(QStringLiteral("HVEDE"));
        l->setVareBetegnelse(QStringLiteral("Hvede, høst 2026"));
        l->setAntal(1000 + i);
        l->setEnhed(QStringLiteral("kg"));
        l->setSalgsPris(1.85);
        l->setKodeAflusning(u' ');
        l->setMomsForvalg(QStringLiteral("U"));
        l->setMomsSats(25);
        linier.push_back(std::move(l));
    }
    BlanketSoegeParamState soeg = std::make_shared<TBlanketSoegeParamState>();
    // Forms and lines travel as two flat lists among the arguments and not as the operation's
    // result, hence the null result passed to WriteAnswer. Joining the lines to their form is left
    // to the client, and that is part of what is measured.
    void *const args[] = {&soeg, &blanketter, &linier};
    boost::json::object answer;
    Wire::WriteAnswer(answer, FaktureringOperation("listBlanketter"), args, nullptr);
    return Wire::CompactText(answer);
}

// The invoicing classes, a system object and the facade over the canned answer.
class TFaktureringMiljoe
{
public:
    // The transport and the system object are set for the whole process, so one environment has to
    // be gone before the next is made. Each benchmark keeps its own as a local variable for that
    // reason.
    explicit TFaktureringMiljoe(const std::string &Svar)
        : FTransport(Svar)
    {
        RegisterFaktureringClasses();
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        TJson_Controller::SetCurrent(&FTransport);
        FFacade = CreateNew<TFaktureringFacadeCO>();
    }
    ~TFaktureringMiljoe()
    {
        // Taken down in the reverse order of the set-up: the facade while its surroundings still
        // exist, then the two global pointers, and the system object once nothing global points to
        // it.
        FFacade->Free();
        TJson_Controller::SetCurrent(nullptr);
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }
    TFaktureringFacadeCO *Facade() const { return FFacade; }

private:
    BenchMeasure::TCannedAnswer FTransport;
    TSystemKlasse *FSystem = nullptr;
    TFaktureringFacadeCO *FFacade = nullptr;
};

void BM_FakturaListeToObjects(benchmark::State &State)
{
    // The answer is encoded once, before the measurement, and must outlive the environment built
    // on it; the order of these two declarations sees to that.
    const std::string svar = FakturaListeSvar(int(State.range(0)));
    TFaktureringMiljoe miljoe(svar);
    TFakturaListeSoegeParamStateCO *soeg = CreateNew<TFakturaListeSoegeParamStateCO>();
    BenchMeasure::CompareWithBareParse(State, svar, [&] {
        TKOVObjectList *raekker = miljoe.Facade()->listFakturaListe(10001, soeg);
        if (raekker->Count() != State.range(0))
            State.SkipWithError("the list does not hold every row");
        // The rows go with the list, so every round builds them anew.
        FreeAndNilObjectList(raekker);
    });
    soeg->Free();
    // Size of the answer in units of 1,048,576 bytes, to relate the time to the amount of text
    // read.
    State.counters["answer_MiB"] = double(svar.size()) / (1024.0 * 1024.0);
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
// The times come from within CompareWithBareParse, as UseManualTime ignores the library's own
// clock. Arg gives the number of rows, which the answer, the check and the item count all take
// from State.range(0).
BENCHMARK(BM_FakturaListeToObjects)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BlanketMedLinierHaengtPaa(benchmark::State &State)
{
    const std::string svar = BlanketterSvar(int(State.range(0)));
    TFaktureringMiljoe miljoe(svar);
    TBlanketSoegeParamStateCO *soeg = CreateNew<TBlanketSoegeParamStateCO>();
    BenchMeasure::CompareWithBareParse(State, svar, [&] {
        TKOVObjectList *blanketter = nullptr;
        miljoe.Facade()->listBlanketter(soeg, blanketter);
        auto *blanket = static_cast<TBlanketStateCO *>(blanketter->Objects(0));
        // Counts the lines on the form itself and not in the answer, so lines that were decoded
        // but not hung on the form fail the check.
        if (blanket->BlanketLinier()->Count() != State.range(0))
            State.SkipWithError("the form does not hold every line");
        // The form and its lines go, so every round builds them anew.
        blanket->SetBlanketLinier(nullptr);
        FreeAndNilObjectList(blanketter);
    });
    soeg->Free();
    // Items are lines here, not forms: with one form per round, the rate tells how many lines are
    // read, sorted and attached per second.
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_BlanketMedLinierHaengtPaa)->Arg(500)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace FakturaDecodeBench
