// The printouts the client takes in: the answer of listUdskrift for a printout of 200 pages (its print
// lines in parts of at most 999 lines, each part's lines compressed as the server packs them, as Base64)
// read by the stub into part objects, and the answer of listOversigt with 1,000 overview rows read into
// row objects through the identity map, each against the bare parse of the same text. The transport is a
// canned one, so the figures hold no network or server time.

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include <QByteArray>

#include <boost/json/object.hpp>

#include <benchmark/benchmark.h>

#include "../common/BareParse.h"
#include "../common/CannedAnswer.h"
#include "UdskrifterSvar.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_c.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_co.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_i.h"
#include "kovtools/KOVList.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/OversigtStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"

namespace UdskrifterDecodeBench {

constexpr int kLinierPrSide = 60;
constexpr int kLinierPrDel = 999;
// Every print line is one record of this width.
constexpr int kLinieBredde = 193;

const TWireOperation &Operation(const char *Navn)
{
    const TWireOperation *op = Wire::FindOperation(udskrifter::UdskrifterFacade::WireInterface, Navn);
    if (!op)
        throw std::logic_error(std::string("the printouts interface has no ") + Navn);
    return *op;
}

const char *const kTekster[]
    = {"Salg af afgrøder", "Salg af slagtesvin", "Tilskud", "Foderstoffer", "Gødning", "Planteværn",
        "Vedligeholdelse, maskiner", "Brændstof", "Forsikringer", "Renteudgifter", "Afskrivninger", "Løn og gager"};

// One print line of a statement: a field code, an account with its text and two years' amounts, padded to
// the record's width; the amounts vary as a statement's do, so the lines pack as real ones.
QByteArray Linie(int Nr)
{
    static unsigned tal = 12345;
    const auto naeste = [] { return (tal = tal * 1103515245u + 12345u) >> 8; };
    QByteArray linie = QByteArray::number(Nr % 7 ? 10 : 1).rightJustified(3, '0');
    linie
        += QByteArrayLiteral("Konto ") + QByteArray::number(1010 + Nr % 890) + ' ' + kTekster[Nr % std::size(kTekster)];
    linie += QByteArray::number(qint64(naeste() % 9000000) - 1000000).rightJustified(14, ' ');
    linie += QByteArray::number(qint64(naeste() % 9000000) - 1000000).rightJustified(14, ' ');
    return linie.leftJustified(kLinieBredde, ' ', true) + "\r\n";
}

std::string UdskriftAnswer(int Sider)
{
    const int linier = Sider * kLinierPrSide;
    udskrifter::UdskriftStateArray dele;
    for (int fra = 0; fra < linier; fra += kLinierPrDel) {
        const int til = std::min(linier, fra + kLinierPrDel);
        QByteArray tekst;
        tekst.reserve((til - fra) * (kLinieBredde + 2));
        for (int n = fra; n < til; ++n)
            tekst += Linie(n);
        auto del = std::make_shared<udskrifter::TUdskriftState>();
        del->setId(QStringLiteral("U%1").arg(fra));
        del->setUdskriftID(9001);
        del->setFraSide(fra / kLinierPrSide + 1);
        del->setFraLinie(fra % kLinierPrSide + 1);
        del->setTilSide((til - 1) / kLinierPrSide + 1);
        del->setTilLinie((til - 1) % kLinierPrSide + 1);
        del->setLinier(qCompress(tekst, 6));
        dele.push_back(std::move(del));
    }
    int udskriftID = 9001;
    void *const args[] = {&udskriftID};
    boost::json::object answer;
    Wire::WriteAnswer(answer, Operation("listUdskrift"), args, &dele);
    return Wire::CompactText(answer);
}

std::string OversigtAnswer(int Raekker)
{
    udskrifter::OversigtStateArray raekker;
    for (int i = 0; i < Raekker; ++i) {
        auto r = std::make_shared<udskrifter::TOversigtState>();
        r->setId(QStringLiteral("OV%1").arg(100000 + i));
        r->setSystemNummer(10001);
        r->setUdskriftID(9000 + i);
        r->setUdskriftNr(100 + i % 700);
        r->setUdskriftNavn(QStringLiteral("Årsrapport %1").arg(i));
        r->setUdgave(QStringLiteral("A"));
        r->setMaerke(QString());
        r->setFejl(u' ');
        r->setPrintKOV(QStringLiteral("J"));
        r->setPrintKOVNiv(u'L');
        r->setPrintLok(QStringLiteral("Nej"));
        r->setPrintLokNiv(u' ');
        r->setFraSide(i % 3 ? 0 : 1);
        r->setFraSideNiv(u' ');
        r->setTilSide(i % 3 ? 0 : 12);
        r->setTilSideNiv(u' ');
        r->setAntal(i % 2);
        r->setDannetDato(20261230);
        r->setDannetKlok(101530);
        r->setSletteDato(20270331);
        r->setSletteDatoNiv(u'K');
        r->setOverfoert(u'J');
        r->setPeriodeFraDato(20250101);
        r->setPeriodeTilDato(20251231);
        r->setAjourfoertInitialer(QStringLiteral("DEMO"));
        r->setUdskriftstype(i % 4 ? QStringLiteral("AFP") : QStringLiteral("PDF"));
        raekker.push_back(std::move(r));
    }
    int kreds = 4;
    int systemNummer = 10001;
    bool kunBudget = false;
    void *const args[] = {&kreds, &systemNummer, &kunBudget};
    boost::json::object answer;
    Wire::WriteAnswer(answer, Operation("listOversigt"), args, &raekker);
    return Wire::CompactText(answer);
}

// The answer's objects, made anew in every round: their list goes with the round.
template<class TCall>
void ObjectsOfAnswer(benchmark::State &State, const std::string &Text, const TKOVClass *Class, TCall Call)
{
    RegisterUdskrifterClasses();
    TSystemKlasse *system = new TSystemKlasse;
    SetSystemKlasse(system);
    BenchMeasure::TCannedAnswer transport(Text);
    TJson_Controller::SetCurrent(&transport);
    udskrifter::TUdskrifterFacadeStub stub;

    BenchMeasure::CompareWithBareParse(State, Text, [&] {
        TKOVObjectList *liste = FacadeCalls::ListFromStates(Class, FacadeCalls::ToStates(Call(stub)));
        if (liste->Count() == 0)
            State.SkipWithError("the answer gave no objects");
        FreeAndNilObjectList(liste);
    });
    State.counters["answer_MiB"] = double(Text.size()) / (1024.0 * 1024.0);

    TJson_Controller::SetCurrent(nullptr);
    SetSystemKlasse(nullptr);
    system->Free();
}

void BM_ListUdskriftToObjects(benchmark::State &State)
{
    ObjectsOfAnswer(State, UdskriftAnswer(int(State.range(0))), TUdskriftStateCO::StaticClass(),
        [](udskrifter::TUdskrifterFacadeStub &Stub) { return Stub.listUdskrift(9001); });
}
BENCHMARK(BM_ListUdskriftToObjects)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ListOversigtToObjects(benchmark::State &State)
{
    ObjectsOfAnswer(State, OversigtAnswer(int(State.range(0))), TOversigtStateCO::StaticClass(),
        [](udskrifter::TUdskrifterFacadeStub &Stub) { return Stub.listOversigt(4, 10001, false); });
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_ListOversigtToObjects)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace UdskrifterDecodeBench
