// The data-transfer client's reading of large answers, through the facade over a canned transport (so the
// figures hold no network or server time): a delivered invoice of 10,000 lines, 20,000 individual
// goods-text rules, and a status overview of 500 companies over 31 days.

#include <memory>
#include <stdexcept>
#include <string>

#include <boost/json/object.hpp>

#include <benchmark/benchmark.h>

#include "../common/BareParse.h"
#include "../common/CannedAnswer.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_c.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_co.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselRegistration.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"

namespace DataoverforselDecodeBench {

using namespace dataoverforsel;

// Looks the operation up by name and throws when it is unknown, so a misspelt name stops the run
// with a message instead of producing an empty answer.
const TWireOperation &DataoverforselOperation(const char *Navn)
{
    const TWireOperation *op = Wire::FindOperation(DataoverforselFacade::WireInterface, Navn);
    if (!op)
        throw std::logic_error(std::string("the data-transfer interface has no ") + Navn);
    return *op;
}

// Fills the wire structures as a server would, then lets the wire codec write them as the answer
// to hentUdskDataFaktura. The text thus follows the same interface description that the client
// reads by.
std::string FakturaSvar(int Linier)
{
    QString leveranceId = QStringLiteral("L1");
    auto hoved = std::make_shared<TUdskDataoverfoerselFakturaState>();
    hoved->setId(QStringLiteral("F1"));
    hoved->setKredsnr(4);
    hoved->setSystemnr(10001);
    hoved->setFakturanr(QStringLiteral("FO-2026-1187"));
    hoved->setDato(20261203);
    hoved->setVirksomhedsnavn(QStringLiteral("Foderstoffen Øst A/S"));
    hoved->setCvrNummer(QStringLiteral("29384762"));
    UdskDataoverfoerselFakturalinieStateArray linier;
    for (int i = 0; i < Linier; ++i) {
        auto l = std::make_shared<TUdskDataoverfoerselFakturalinieState>();
        // Numbering from 100000 gives each line its own id of equal length: 10,000 lines run from
        // FL100000 to FL109999.
        l->setId(QStringLiteral("FL%1").arg(100000 + i));
        l->setTekst(QStringLiteral("Kalkammonsalpeter 27 N, bigbag"));
        l->setKskode(QStringLiteral("1"));
        l->setAntal(50000 + i);
        l->setAntal2(100);
        l->setBeloeb(125050 + i);
        l->setVaregruppe(QStringLiteral("Gødning"));
        l->setDatolevering(QStringLiteral("03-12-2026"));
        linier.push_back(std::move(l));
    }
    // The array is untyped, so the compiler cannot check it: each pointer must match the
    // operation's parameter at that position in both order and type. Head and lines travel as
    // parameters here, which is why the result pointer after args is null.
    void *const args[] = {&leveranceId, &hoved, &linier};
    boost::json::object answer;
    Wire::WriteAnswer(answer, DataoverforselOperation("hentUdskDataFaktura"), args, nullptr);
    return Wire::CompactText(answer);
}

// Here the list is the operation's return value, so it goes in as WriteAnswer's last argument,
// while args holds only the parameters.
std::string ReglerSvar(int Regler)
{
    VaretekstIndividuelStateArray regler;
    for (int i = 0; i < Regler; ++i) {
        auto r = std::make_shared<TVaretekstIndividuelState>();
        r->setId(QStringLiteral("VI%1").arg(100000 + i));
        r->setVirkId(QStringLiteral("V1502-1"));
        r->setVareTekst(QStringLiteral("Sojaskrå %1").arg(i));
        r->setTekstType(QStringLiteral("V"));
        r->setKontoGrund(2010);
        // The specification cycles through 0 to 9, so rule 27 gets 7.
        r->setKontoSpec(i % 10);
        r->setKoebSalgKode(KSKode::KOEB);
        r->setSystemNummer(10001);
        r->setSidstAnvendt(20261201);
        r->setAjourdato(20261201);
        r->setAjourIni(QStringLiteral("DEMO"));
        r->setMlKontoGrundSpec(QStringLiteral("2010 00"));
        r->setPredktoValue(0.93);
        regler.push_back(std::move(r));
    }
    QString tekst;
    KSKode kode = KSKode::KOEB;
    int tal = 0;
    bool blanke = false;
    QString type;
    QString virk;
    int sysNr = 10001;
    generel::InvalidStateStates fejl;
    // The two whole-number parameters both point at the one zero in tal, which works because they
    // carry the same value. The order is that of the facade call in
    // BM_VaretekstIndividuelToObjects, with the errors last.
    void *const args[] = {&tekst, &kode, &tal, &tal, &blanke, &type, &virk, &sysNr, &fejl};
    boost::json::object answer;
    Wire::WriteAnswer(answer, DataoverforselOperation("listVaretekstIndividuel"), args, &regler);
    return Wire::CompactText(answer);
}

// Each company's row carries two parallel lists with one entry per day, so 500 companies over 31
// days give 15,500 numbers and as many strings.
std::string StatusSvar(int Virksomheder, int Dage)
{
    StatusOverblikStateArray raekker;
    for (int i = 0; i < Virksomheder; ++i) {
        auto r = std::make_shared<TStatusOverblikState>();
        r->setId(QStringLiteral("S%1").arg(i));
        r->setVirkid(QStringLiteral("V%1").arg(i));
        r->setVirkNavn(QStringLiteral("Leverandør %1 A/S").arg(i));
        QList<int> tals;
        QStringList strings;
        for (int d = 0; d < Dage; ++d) {
            // The values vary by company and day but are the same in every run: company 3 on day 5
            // gets the number (3 + 5) % 8 = 0 and the string "15", from 15 % 17.
            tals.append((i + d) % 8);
            strings.append(QStringLiteral("%1").arg((i * d) % 17));
        }
        r->setTals(tals);
        r->setStrings(strings);
        raekker.push_back(std::move(r));
    }
    // The two header rows hold nothing but an id; the benchmark checks only that both arrive.
    auto titler = std::make_shared<TStatusOverblikState>();
    titler->setId(QStringLiteral("T1"));
    auto datoer = std::make_shared<TStatusOverblikState>();
    datoer->setId(QStringLiteral("T2"));
    int visning = 0;
    // The period is fixed at the 31 days of December and does not follow Dage, so another day
    // count changes the rows but not these dates.
    int fra = 20261201;
    int til = 20261231;
    QString tom;
    int sortering = 1;
    void *const args[] = {&visning, &fra, &til, &tom, &tom, &sortering, &titler, &datoer};
    boost::json::object answer;
    Wire::WriteAnswer(answer, DataoverforselOperation("listStatusOverblik"), args, &raekker);
    return Wire::CompactText(answer);
}

// The data-transfer classes, a system object and the facade over the canned answer.
class TDataoverforselMiljoe
{
public:
    // Installs process-wide state: the current system object and the current transport. Both are
    // in place before the facade is created, and only one such environment should be alive at a
    // time, since each replaces the other's pointers.
    explicit TDataoverforselMiljoe(const std::string &Svar)
        : FTransport(Svar)
    {
        RegisterDataoverforselClasses();
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        TJson_Controller::SetCurrent(&FTransport);
        FFacade = CreateNew<TDataoverforselFacadeCO>();
    }
    ~TDataoverforselMiljoe()
    {
        // Taken down in reverse: the facade goes first, then the transport is unhooked before the
        // member it points to is destroyed, and the system object is unhooked before it is freed.
        FFacade->Free();
        TJson_Controller::SetCurrent(nullptr);
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }
    TDataoverforselFacadeCO *Facade() const { return FFacade; }

private:
    // Held by value, and its address is registered as the current controller, so it must stay in
    // place for the environment's whole life.
    BenchMeasure::TCannedAnswer FTransport;
    TSystemKlasse *FSystem = nullptr;
    TDataoverforselFacadeCO *FFacade = nullptr;
};

// The answer is built once, outside the measured callback. The callback decodes it through the
// facade, and CompareWithBareParse gets the same text to set a plain parse beside it.
void BM_FakturaLinierToObjects(benchmark::State &State)
{
    const std::string svar = FakturaSvar(int(State.range(0)));
    TDataoverforselMiljoe miljoe(svar);
    BenchMeasure::CompareWithBareParse(State, svar, [&] {
        TKOVObjectList *linier = nullptr;
        TUdskDataoverfoerselFakturaStateCO *faktura = nullptr;
        miljoe.Facade()->hentUdskDataFaktura(QStringLiteral("L1"), linier, faktura);
        // The head is tested first, so the lines are counted only when an invoice came back.
        if (!faktura || linier->Count() != State.range(0))
            State.SkipWithError("the invoice does not hold every line");
        // The head and the lines go, so every round builds them anew.
        faktura->Free();
        FreeAndNilObjectList(linier);
    });
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
// With manual time the library reports the durations handed to it through the state, not its own
// clock around each round.
BENCHMARK(BM_FakturaLinierToObjects)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Same course as the invoice benchmark, but the rules come back as the return value and the errors
// through an out parameter.
void BM_VaretekstIndividuelToObjects(benchmark::State &State)
{
    const std::string svar = ReglerSvar(int(State.range(0)));
    TDataoverforselMiljoe miljoe(svar);
    BenchMeasure::CompareWithBareParse(State, svar, [&] {
        TMultiError *fejl = nullptr;
        TKOVObjectList *regler = miljoe.Facade()->listVaretekstIndividuel(
            QString(), KSKode::KOEB, 0, 0, false, QString(), QString(), 10001, fejl);
        // A wrong count marks the run as failed but does not leave the callback, so the error
        // object and the list are still freed.
        if (regler->Count() != State.range(0))
            State.SkipWithError("the list does not hold every rule");
        delete fejl;
        FreeAndNilObjectList(regler);
    });
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_VaretekstIndividuelToObjects)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StatusOverblikToObjects(benchmark::State &State)
{
    // The first argument is the number of companies and the second the number of days; only the
    // first counts as items below.
    const std::string svar = StatusSvar(int(State.range(0)), int(State.range(1)));
    TDataoverforselMiljoe miljoe(svar);
    BenchMeasure::CompareWithBareParse(State, svar, [&] {
        TStatusOverblikStateCO *titler = nullptr;
        TStatusOverblikStateCO *datoer = nullptr;
        // The null dates and empty texts do not narrow the result, since the transport replies
        // with the canned answer.
        TKOVObjectList *raekker
            = miljoe.Facade()->listStatusOverblik(0, nullptr, nullptr, QString(), QString(), 1, titler, datoer);
        if (raekker->Count() != State.range(0) || !titler || !datoer)
            State.SkipWithError("the overview does not hold every company and both headers");
        // Both headers are objects of their own beside the list, so they are released separately
        // from it in every round.
        titler->Free();
        datoer->Free();
        FreeAndNilObjectList(raekker);
    });
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_StatusOverblikToObjects)->Args({500, 31})->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace DataoverforselDecodeBench
