// A picture's control outcomes as the client takes them in: the answer of hentKontrolUdfaldRelevante with
// 2,000 outcomes, read by the stub and turned into outcome objects through the identity map as the
// controls facade lists them (and read by the stub alone), against the bare parse of the same text. The
// transport is a canned one, so the figure holds no network or server time.

#include <memory>
#include <stdexcept>
#include <string>

#include <boost/json/object.hpp>

#include <benchmark/benchmark.h>

#include "../common/BareParse.h"
#include "../common/CannedAnswer.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_c.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_i.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "kovtools/KOVList.h"
#include "modules/kontrol/businessclasses/KontrolRegistration.h"
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/SystemKlasse.h"

namespace KontrolUdfaldDecodeBench {

using kontrol::KontrolUdfaldStateArray;

const TWireOperation &HentRelevante()
{
    const TWireOperation *op = Wire::FindOperation(kontrol::KontrolFacade::WireInterface, "hentKontrolUdfaldRelevante");
    if (!op)
        throw std::logic_error("the controls interface has no hentKontrolUdfaldRelevante");
    return *op;
}

// Outcomes of a farm's controls on its accounts, every member filled, remarks on every third.
KontrolUdfaldStateArray Udfald(int Count)
{
    KontrolUdfaldStateArray udfald;
    udfald.reserve(Count);
    for (int i = 0; i < Count; ++i) {
        auto u = std::make_shared<kontrol::TKontrolUdfaldState>();
        u->setId(QStringLiteral("KU%1").arg(100000 + i));
        u->setKontrolnr(100 + i % 40);
        u->setKontonrGrund(1010 + (i % 89) * 100);
        u->setKontonrSpec(i % 100);
        u->setKontonrProd(i % 7 ? -1 : 12);
        u->setKontonrSted(-1);
        u->setKontrolstatus(QChar(i % 5 ? u'F' : u'A'));
        u->setBemerkning(i % 3 == 0);
        u->setKontroludfaldtekst1(QStringLiteral("Store bevægelser på driftskonti %1").arg(i));
        u->setKontroludfaldtekst2(QStringLiteral("Kontoens bevægelse er over grænsen"));
        u->setUdfaldstekst1(QStringLiteral("Grænse 1"));
        u->setGranse1(15000.0);
        u->setUdfaldstekst2(QStringLiteral("Grænse 2"));
        u->setGranse2(999.0);
        u->setUdfaldstekst3(QStringLiteral("Beløb"));
        u->setGranse3(-21250.75 - i);
        if (i % 3 == 0)
            u->setBemerkningtekst1(QStringLiteral("Gennemgået med ejeren, Ærø"));
        u->setMoms(i % 2 == 0);
        u->setDrift(true);
        u->setUdfaldsnr(i + 1);
        u->setUtyp(QStringLiteral("K"));
        u->setAjourini(QStringLiteral("DEMO"));
        u->setAjourdato(20250105);
        udfald.push_back(std::move(u));
    }
    return udfald;
}

std::string AnswerText(int Count)
{
    KontrolUdfaldStateArray udfald = Udfald(Count);
    int systemNummer = 5001;
    QString billedKode = QStringLiteral("FI");
    void *const args[] = {&systemNummer, &billedKode};
    boost::json::object answer;
    Wire::WriteAnswer(answer, HentRelevante(), args, &udfald);
    return Wire::CompactText(answer);
}

// Objects false stops at the stub's values, so that the two figures part the wire's share from the objects'.
void HentRelevanteAnswer(benchmark::State &State, bool Objects)
{
    RegisterKontrolClasses();
    TSystemKlasse *system = new TSystemKlasse;
    SetSystemKlasse(system);
    const std::string text = AnswerText(int(State.range(0)));
    BenchMeasure::TCannedAnswer transport(text);
    TJson_Controller::SetCurrent(&transport);
    kontrol::TKontrolFacadeStub stub;

    BenchMeasure::CompareWithBareParse(State, text, [&] {
        const KontrolUdfaldStateArray udfald = stub.hentKontrolUdfaldRelevante(5001, QStringLiteral("FI"));
        if (!Objects) {
            if (udfald.size() != State.range(0))
                State.SkipWithError("the answer does not hold every outcome");
            return;
        }
        TKOVObjectList *liste
            = FacadeCalls::ListFromStates(TKontrolUdfaldStateCO::StaticClass(), FacadeCalls::ToStates(udfald));
        if (liste->Count() != State.range(0))
            State.SkipWithError("the list does not hold every outcome");
        // The objects go with the list, so every round builds them anew.
        FreeAndNilObjectList(liste);
    });
    State.SetItemsProcessed(State.iterations() * State.range(0));

    TJson_Controller::SetCurrent(nullptr);
    SetSystemKlasse(nullptr);
    system->Free();
}

void BM_KontrolUdfaldAnswerToObjects(benchmark::State &State)
{
    HentRelevanteAnswer(State, true);
}
BENCHMARK(BM_KontrolUdfaldAnswerToObjects)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_KontrolUdfaldAnswerToValues(benchmark::State &State)
{
    HentRelevanteAnswer(State, false);
}
BENCHMARK(BM_KontrolUdfaldAnswerToValues)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace KontrolUdfaldDecodeBench
