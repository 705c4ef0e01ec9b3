// A statement picture's content as the client takes it in: the answer of beregnOpgoerelse with 2,000
// statement lines (the picture's own accounts and the linked ones, half each) and empty notes,
// supplementary information and messages, read by the stub and turned into statement-line objects
// through the identity map as a facade lists them (and read by the stub alone), against the bare parse of
// the same text. The transport
// is a canned one, so the figure holds no network or server time.

#include <memory>
#include <stdexcept>
#include <string>

#include <boost/json/object.hpp>

#include <benchmark/benchmark.h>

#include "../common/BareParse.h"
#include "../common/CannedAnswer.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "interfaces/runtime/JsonReader.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "kovtools/KOVList.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"

namespace OpgoerelseStateDecodeBench {

using opgoerelsebilleder::OpgoerelseStateArray;

const TWireOperation &BeregnOpgoerelse()
{
    const TWireOperation *op
        = Wire::FindOperation(opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "beregnOpgoerelse");
    if (!op)
        throw std::logic_error("the statement-pictures interface has no beregnOpgoerelse");
    return *op;
}

// Lines of a farm's operating statement: accounts of the chart in steps, every figure filled.
OpgoerelseStateArray Linier(int Count, int Forskyd)
{
    OpgoerelseStateArray linier;
    linier.reserve(Count);
    for (int i = 0; i < Count; ++i) {
        auto l = std::make_shared<opgoerelsebilleder::TOpgoerelseState>();
        const int n = Forskyd + i;
        l->setId(QStringLiteral("OP%1").arg(100000 + n));
        l->setOpgOmraadeID(QStringLiteral("DRIFT"));
        l->setRegnskabstype(QChar(u'D'));
        l->setKontoGrund(1010 + (n % 89) * 100);
        l->setKontoSpecifikation(n % 100);
        l->setKontotekst(QStringLiteral("Salg af slagtesvin, Ærø %1").arg(n));
        l->setPrimoBelob(125000.5 + n);
        l->setPrimoKvantum1(n % 400);
        l->setOmsaetningBelob(-98765.25 - n);
        l->setOmsaetningKvantum1(n % 250);
        l->setInternomsaetningBelob(1200.0);
        l->setEfterposteringBelob(n % 3 ? 0.0 : 2500.0);
        l->setOmsaetningIAltBelob(-97565.25 - n);
        l->setEksternOmsaetningBelob(-98765.25 - n);
        l->setUltimoBelob(26235.25 + n);
        l->setUltimoKvantum1(n % 350);
        l->setSaldoBelob(-72530.0 + n);
        l->setSaldoBet(QStringLiteral("kr."));
        l->setKodeVirksomhed(QChar(u'V'));
        l->setKodePerson(QChar(u'1'));
        l->setKodeSted(-1);
        l->setProduktionsgren(n % 7 ? -1 : 12);
        l->setLavesteGodkendKode(QChar(u'K'));
        l->setLavesteGodkendKodeDF(QChar(u'K'));
        l->setLavesteGodkendKodeSF(QChar(u'K'));
        l->setErhvervsAndel(100.0);
        l->setJaNejKode(QChar(u'N'));
        l->setAfskrivningsPct(25.0);
        l->setLevetid(10.0);
        linier.push_back(std::move(l));
    }
    return linier;
}

std::string AnswerText(int Count)
{
    OpgoerelseStateArray primaer = Linier(Count / 2, 0);
    OpgoerelseStateArray sekundaer = Linier(Count - Count / 2, Count / 2);
    notater::NotatStateArray notater;
    supplerendeoplysninger::SupplerendeOplysningStateArray primaerSuppl;
    supplerendeoplysninger::SupplerendeOplysningStateArray sekundaerSuppl;
    generel::InvalidStateStates meddelelser;
    int billedDele = 3;
    QString billedKode = QStringLiteral("DR");
    int systemNummer = 5001;
    bool visAlle = true;
    bool primaerKunNul = false;
    bool sekundaerKunNul = false;
    void *const args[] = {&billedDele, &billedKode, &systemNummer, &visAlle, &primaerKunNul, &sekundaerKunNul, &primaer,
        &sekundaer, &notater, &primaerSuppl, &sekundaerSuppl, &meddelelser};
    boost::json::object answer;
    Wire::WriteAnswer(answer, BeregnOpgoerelse(), args, nullptr);
    return Wire::CompactText(answer);
}

// Objects false stops at the stub's values, so that the two figures part the wire's share from the objects'.
void BeregnOpgoerelseAnswer(benchmark::State &State, bool Objects)
{
    RegisterOpgoerelsebillederClasses();
    TSystemKlasse *system = new TSystemKlasse;
    SetSystemKlasse(system);
    const std::string text = AnswerText(int(State.range(0)));
    BenchMeasure::TCannedAnswer transport(text);
    TJson_Controller::SetCurrent(&transport);
    opgoerelsebilleder::TOpgoerelseBillederFacadeStub stub;

    BenchMeasure::CompareWithBareParse(State, text, [&] {
        OpgoerelseStateArray primaer;
        OpgoerelseStateArray sekundaer;
        notater::NotatStateArray notater;
        supplerendeoplysninger::SupplerendeOplysningStateArray primaerSuppl;
        supplerendeoplysninger::SupplerendeOplysningStateArray sekundaerSuppl;
        generel::InvalidStateStates meddelelser;
        stub.beregnOpgoerelse(3, QStringLiteral("DR"), 5001, true, false, false, primaer, sekundaer, notater,
            primaerSuppl, sekundaerSuppl, meddelelser);
        if (!Objects) {
            if (primaer.size() + sekundaer.size() != State.range(0))
                State.SkipWithError("the answer does not hold every statement line");
            return;
        }
        TKOVObjectList *konti = FacadeCalls::ListFromStates(
            TOpgoerelseStateCO::StaticClass(), FacadeCalls::ToStates(primaer), FacadeCalls::TRefresh::KeepLive);
        TKOVObjectList *linkede = FacadeCalls::ListFromStates(
            TOpgoerelseStateCO::StaticClass(), FacadeCalls::ToStates(sekundaer), FacadeCalls::TRefresh::KeepLive);
        if (konti->Count() + linkede->Count() != State.range(0))
            State.SkipWithError("the lists do not hold every statement line");
        // The objects go with the lists, so every round builds them anew.
        FreeAndNilObjectList(konti);
        FreeAndNilObjectList(linkede);
    });
    State.SetItemsProcessed(State.iterations() * State.range(0));

    TJson_Controller::SetCurrent(nullptr);
    SetSystemKlasse(nullptr);
    system->Free();
}
void BM_BeregnOpgoerelseAnswerToLines(benchmark::State &State)
{
    BeregnOpgoerelseAnswer(State, true);
}
BENCHMARK(BM_BeregnOpgoerelseAnswerToLines)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BeregnOpgoerelseAnswerToValues(benchmark::State &State)
{
    BeregnOpgoerelseAnswer(State, false);
}
BENCHMARK(BM_BeregnOpgoerelseAnswerToValues)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace OpgoerelseStateDecodeBench
