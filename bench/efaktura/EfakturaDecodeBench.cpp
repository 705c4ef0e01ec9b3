// The e-invoice client's reading of large answers over a canned transport (so the figures hold no network or
// server time): 5,000 e-invoices of every member decoded by the stub, and a district's 2,000 bank-data
// records with three accounts each read by the facade into records with their account lists.

#include <memory>
#include <stdexcept>
#include <string>

#include <boost/json/object.hpp>

#include <benchmark/benchmark.h>

#include "../common/BareParse.h"
#include "../common/CannedAnswer.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_c.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_co.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "kovtools/KOVList.h"
#include "modules/efaktura/businessclasses/EFakturaFacadeCO.h"
#include "modules/efaktura/businessclasses/EfakturaRegistration.h"
#include "modules/efaktura/businessclasses/KredsBankOplStateCO.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/SystemKlasse.h"

namespace EfakturaDecodeBench {

using namespace efaktura;

// Looks up the wire description that WriteAnswer needs to encode an answer for the named
// operation. An unknown name throws here, while the answer is being built and before anything is
// measured, so a misspelt or renamed operation stops the run with its name instead of passing on a
// null pointer.
const TWireOperation &EfakturaOperation(const char *Navn)
{
    const TWireOperation *op = Wire::FindOperation(EFakturaFacade::WireInterface, Navn);
    if (!op)
        throw std::logic_error(std::string("the e-invoice interface has no ") + Navn);
    return *op;
}

// Invoices with every text filled, as a supplier's invoices arrive.
std::string EFakturaerSvar(int Antal)
{
    EFakturaStateArray fakturaer;
    for (int i = 0; i < Antal; ++i) {
        auto f = std::make_shared<TEFakturaState>();
        f->setId(QStringLiteral("EF%1").arg(100000 + i));
        f->setCvr(12345678);
        f->setFakturanr(QStringLiteral("FS-%1").arg(2026000 + i));
        // Dates are plain yyyymmdd numbers, and i % 28 keeps the day within 1 to 28, so the
        // addition never leaves the month: i = 27 gives 20260128 and i = 28 starts again at
        // 20260101. The due date below works the same way in February, ending at 20260228.
        f->setFakturaDato(20260101 + i % 28);
        f->setAfsenderVirksomhed(QStringLiteral("Foderstoffen Øst A/S"));
        f->setAfsenderCvrNr(29384762);
        f->setBetalesSenest(20260201 + i % 28);
        f->setBeloeb(18750.25 + i);
        f->setStatus(i % 4);
        f->setLaest(i % 2);
        f->setModtagelseDato(20260102 + i % 28);
        f->setNote(QStringLiteral("Levering af foder, uge %1").arg(i % 52 + 1));
        f->setUrlTilFaktura(QStringLiteral("https://efaktura.example/faktura/EF%1").arg(100000 + i));
        f->setFaktura(QStringLiteral("Faktura på levering af 12 t slagtesvinefoder"));
        f->setAjourKlok(101500);
        f->setAjourDato(20260102 + i % 28);
        f->setAjourIni(QStringLiteral("DEMO"));
        f->setMessageIdentifier(QStringLiteral("MSG-%1").arg(i));
        f->setBankOplID(QStringLiteral("B1"));
        f->setModtagerRegnr(6010);
        f->setModtagerKontonr(4455667788LL);
        // The last group is padded with zeros to its twelve digits, so i = 7 ends in 000000000007
        // and each invoice has its own identifier of constant length.
        f->setUuid(QStringLiteral("6f1c2e0a-0000-4000-8000-%1").arg(i, 12, 10, QChar(u'0')));
        f->setModtagerNavn(QStringLiteral("Foderstoffen Øst A/S"));
        f->setBetalingString(QStringLiteral("+71<%1+87654321<").arg(i, 15, 10, QChar(u'0')));
        f->setKommentar(QStringLiteral("Godkendt"));
        f->setKonvertering(QStringLiteral("OIOUBL"));
        f->setApprovalNote(QStringLiteral("OK"));
        fakturaer.push_back(std::move(f));
    }
    EFakturaSoegeParamState soeg = std::make_shared<TEFakturaSoegeParamState>();
    // The array holds the address of the shared pointer, not of the object behind it. As the
    // elements are void pointers, the compiler cannot check them against the operation; a changed
    // signature has to be followed here by hand.
    void *const args[] = {&soeg};
    boost::json::object answer;
    Wire::WriteAnswer(answer, EfakturaOperation("listEFakturaer"), args, &fakturaer);
    return Wire::CompactText(answer);
}

// Builds the bank-data answer as text: each record gets its own three accounts before it is moved
// into the array, and the whole is then encoded as the result of listKredsBankOpl.
std::string KredsBankOplSvar(int Antal)
{
    KredsBankOplStateArray raekker;
    for (int i = 0; i < Antal; ++i) {
        auto r = std::make_shared<TKredsBankOplState>();
        r->setId(QStringLiteral("KB%1").arg(100000 + i));
        r->setKredsNr(4);
        r->setSysNr(5001 + i);
        r->setCvrNr(12345678 + i);
        r->setEjendomsNr(10001 + i);
        r->setEjendomsNavn(QStringLiteral("Østergård"));
        r->setRegNr(6010);
        // The LL suffix matters, as the number is above the 32-bit range.
        r->setKontoNr(4455667788LL + i);
        r->setMandatFra(20250101);
        r->setMandatTil(99991231);
        r->setBetalLosning(9);
        r->setKontoudtogKontogrund(6010);
        r->setBcaftalecertifikatID(QStringLiteral("A9"));
        r->setAjourDato(20260102);
        r->setAjourIni(QStringLiteral("DEMO"));
        EjendomsKontoStateArray konti;
        for (int k = 0; k < 3; ++k) {
            auto konto = std::make_shared<TEjendomsKontoState>();
            // Multiplying by ten leaves the last digit for k, which keeps the account ids unique
            // across records: record i = 1 has EK1000010, EK1000011 and EK1000012.
            konto->setId(QStringLiteral("EK%1").arg((100000 + i) * 10 + k));
            konto->setSysNr(5001 + i);
            konto->setKontoudtogKontogrund(6010);
            konto->setKontoudtogKontospec(k * 5);
            konti.push_back(std::move(konto));
        }
        r->setKontoArray(std::move(konti));
        raekker.push_back(std::move(r));
    }
    BankOplSoegeParamState soeg = std::make_shared<TBankOplSoegeParamState>();
    void *const args[] = {&soeg};
    boost::json::object answer;
    Wire::WriteAnswer(answer, EfakturaOperation("listKredsBankOpl"), args, &raekker);
    return Wire::CompactText(answer);
}

// The e-invoice classes, a system object and the facade over the canned answer.
class TEfakturaMiljoe
{
public:
    // Sets up process-wide state, the current transport and the system object, so two of these
    // must not be alive at once: the second would replace the first one's settings, and the
    // destructor of either clears them for both.
    explicit TEfakturaMiljoe(const std::string &Svar)
        : FTransport(Svar)
    {
        // The classes are registered before CreateNew makes the facade, and the transport is made
        // current before any call can go through it.
        RegisterEfakturaClasses();
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        TJson_Controller::SetCurrent(&FTransport);
        FFacade = CreateNew<TEFakturaFacadeCO>();
    }
    ~TEfakturaMiljoe()
    {
        // The facade goes first, while the transport and the system object are still in place.
        // Both global pointers are then cleared before what they point to is destroyed.
        FFacade->Free();
        TJson_Controller::SetCurrent(nullptr);
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }
    TEFakturaFacadeCO *Facade() const { return FFacade; }

private:
    // As a member it is constructed before the constructor body takes its address and destroyed
    // after the destructor body has cleared that address.
    BenchMeasure::TCannedAnswer FTransport;
    TSystemKlasse *FSystem = nullptr;
    TEFakturaFacadeCO *FFacade = nullptr;
};

void BM_EFakturaerDecoded(benchmark::State &State)
{
    // Declared before the environment and so destroyed after it; the answer text is there for as
    // long as the transport is.
    const std::string svar = EFakturaerSvar(int(State.range(0)));
    TEfakturaMiljoe miljoe(svar);
    // The stub returns the wire structures themselves, so this figure leaves out the building of
    // client objects that the bank-data benchmark includes.
    TEFakturaFacadeStub stub;
    const EFakturaSoegeParamState soeg = std::make_shared<TEFakturaSoegeParamState>();
    BenchMeasure::CompareWithBareParse(State, svar, [&] {
        const EFakturaStateArray fakturaer = stub.listEFakturaer(soeg);
        if (fakturaer.size() != State.range(0))
            State.SkipWithError("the answer does not hold every invoice");
    });
    State.counters["answer_MiB"] = double(svar.size()) / (1024.0 * 1024.0);
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
// UseManualTime reports the times handed over with SetIterationTime. Nothing here calls that, so
// it rests on CompareWithBareParse to do so.
BENCHMARK(BM_EFakturaerDecoded)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_KredsBankOplToObjects(benchmark::State &State)
{
    const std::string svar = KredsBankOplSvar(int(State.range(0)));
    TEfakturaMiljoe miljoe(svar);
    TBankOplSoegeParamStateCO *soeg = CreateNew<TBankOplSoegeParamStateCO>();
    BenchMeasure::CompareWithBareParse(State, svar, [&] {
        TKOVObjectList *raekker = miljoe.Facade()->listKredsBankOpl(soeg);
        const auto *sidste = static_cast<TKredsBankOplStateCO *>(raekker->Items(raekker->Count() - 1));
        // The size of the list is checked together with the account list of its last record, at a
        // fixed cost per round. Counting the accounts of all 2,000 records would add work to the
        // measured call.
        if (raekker->Count() != State.range(0) || !sidste->kontoListe || sidste->kontoListe->Count() != 3)
            State.SkipWithError("the list does not hold every record with its accounts");
        // The records and their accounts go with the list, so every round builds them anew.
        FreeAndNilObjectList(raekker);
    });
    // The search object is shared by all rounds, so it is freed after the last one, while the
    // registered classes and the system object still exist.
    soeg->Free();
    State.counters["answer_MiB"] = double(svar.size()) / (1024.0 * 1024.0);
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_KredsBankOplToObjects)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace EfakturaDecodeBench
