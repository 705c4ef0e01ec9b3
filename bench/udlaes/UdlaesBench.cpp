// The data export's client side on large answers over a canned transport (no network or server time): an
// extract of 100,000 lines from the answer to the written file (budget 300 ms), and 1,000 export templates
// read into client objects (budget 30 ms).

#include <memory>
#include <stdexcept>
#include <string>

#include <QTemporaryDir>

#include <boost/json/object.hpp>

#include <benchmark/benchmark.h>

#include "../common/CannedAnswer.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "interfaces/udlaes/dk_kov_q27_udlaes_c.h"
#include "interfaces/udlaes/dk_kov_q27_udlaes_co.h"
#include "kovtools/KOVList.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udlaes/businessclasses/UdlaesFacadeCO.h"
#include "modules/udlaes/businessclasses/UdlaesRegistration.h"
#include "modules/udlaes/businessclasses/UdtraekFiler.h"

namespace UdlaesBench {

using namespace udlaes;

// Throws rather than returning null, since both callers dereference the result straight into
// Wire::WriteAnswer. They ask before their benchmark's loop starts, so an unknown name stops the
// run before anything is timed.
const TWireOperation &UdlaesOperation(const char *Navn)
{
    const TWireOperation *op = Wire::FindOperation(UdlaesFacade::WireInterface, Navn);
    if (!op)
        throw std::logic_error(std::string("the export interface has no ") + Navn);
    return *op;
}

// Builds the udlaesTilPC answer once as compact text: a single extract of Linier lines, wrapped in
// the array that the operation returns. BM_UdtraekTilFil relies on that single extract when it
// expects one written file.
std::string UdtraekSvar(int Linier)
{
    auto udtraek = std::make_shared<TUdtraekState>();
    udtraek->setId(QStringLiteral("U1"));
    udtraek->setFilNavn(QStringLiteral("4_10001_Kasse_20260101_20261231.txt"));
    QStringList linier;
    linier.reserve(Linier);
    // For i = 13 the line reads "2026-02-14;1013 00;Salg af slagtesvin, Østergård;1263,50": month
    // 1 + 13 % 12, day 1 + 13 % 28, account 1000 + 13, amount 1250 + 13. Days stop at 28, so the
    // date exists in every month.
    for (int i = 0; i < Linier; ++i)
        linier.append(QStringLiteral("2026-%1-%2;%3 00;Salg af slagtesvin, Østergård;%4,50")
                          .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                          .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                          .arg(1000 + i % 7000)
                          .arg(1250 + i));
    udtraek->setRecords(linier);
    UdtraekStateArray udtraekene{udtraek};
    int systemNummer = 10001;
    QString dataId = QStringLiteral("D1");
    int fra = 20260101;
    int til = 20261231;
    generel::InvalidStateStates fejl;
    // The addresses are untyped, so the compiler checks neither their number, order nor types;
    // they must follow the operation's own parameters. The variables must live until WriteAnswer
    // returns.
    void *const args[] = {&systemNummer, &dataId, &fra, &til, &fejl};
    boost::json::object answer;
    Wire::WriteAnswer(answer, UdlaesOperation("udlaesTilPC"), args, &udtraekene);
    return Wire::CompactText(answer);
}

// Id, name, owner level and status flag vary with i, while the other fields are the same in every
// template. Template 3, for instance, is "S3" with owner level K and its status flag set.
std::string SkabelonSvar(int Antal)
{
    UdlaesSkabelonStateArray skabeloner;
    for (int i = 0; i < Antal; ++i) {
        auto s = std::make_shared<TUdlaesSkabelonState>();
        s->setId(QStringLiteral("S%1").arg(i));
        s->setEjerNiveau(i % 2 ? u'K' : u'E');
        s->setSkabelonNavn(QStringLiteral("Kasse og status %1").arg(i));
        s->setFilterNiveau(u'L');
        s->setRegnskabsType(u'F');
        s->setFraKonto(100000);
        s->setTilKonto(899999);
        s->setKassePost(true);
        s->setStatusPost(i % 3 == 0);
        s->setExportFilterId(QStringLiteral("F1"));
        s->setAjourfoertDato(20260105);
        s->setAjourfoertInitialer(QStringLiteral("DEMO"));
        skabeloner.push_back(std::move(s));
    }
    int kreds = 4;
    int systemNummer = 10001;
    void *const args[] = {&kreds, &systemNummer};
    boost::json::object answer;
    Wire::WriteAnswer(answer, UdlaesOperation("listUdlaesSkabeloner"), args, &skabeloner);
    return Wire::CompactText(answer);
}

// The export classes, a system object and the facade over the canned answer.
class TUdlaesMiljoe
{
public:
    // The order matters: the classes are registered and the system object and transport installed
    // before CreateNew makes the facade, so that it finds them in place.
    explicit TUdlaesMiljoe(const std::string &Svar)
        : FTransport(Svar)
    {
        RegisterUdlaesClasses();
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        TJson_Controller::SetCurrent(&FTransport);
        FFacade = CreateNew<TUdlaesFacadeCO>();
    }
    // The facade goes first, while the system object and transport are still installed. Each
    // installed pointer is then cleared before its object dies; FTransport, a member, is destroyed
    // only after this body has ended.
    ~TUdlaesMiljoe()
    {
        FFacade->Free();
        TJson_Controller::SetCurrent(nullptr);
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }
    TUdlaesFacadeCO *Facade() const { return FFacade; }

private:
    BenchMeasure::TCannedAnswer FTransport;
    TSystemKlasse *FSystem = nullptr;
    TUdlaesFacadeCO *FFacade = nullptr;
};

// Times the path from answer text through client objects to the file. The answer is built before
// the loop and so stays out of the figure.
void BM_UdtraekTilFil(benchmark::State &State)
{
    const std::string svar = UdtraekSvar(int(State.range(0)));
    TUdlaesMiljoe miljoe(svar);
    QTemporaryDir mappe;
    if (!mappe.isValid()) {
        State.SkipWithError("no folder to write into");
        return;
    }
    for (auto _ : State) {
        TMultiError *fejl = nullptr;
        TKOVObjectList *udtraek = miljoe.Facade()->udlaesTilPC(10001, QStringLiteral("D1"), nullptr, nullptr, fejl);
        const UdtraekFiler::TSkrivResultat resultat
            = UdtraekFiler::GemUdtraekIMappe(mappe.path(), UdtraekFiler::FilerAf(udtraek));
        // SkipWithError does not leave the function, so the list and the error object below are
        // released on a failed round too.
        if (resultat.Skrevet.size() != 1)
            State.SkipWithError("the extract was not written");
        // Releasing the objects happens without pausing the clock, so it is part of the measured
        // time.
        FreeAndNilObjectList(udtraek);
        delete fejl;
    }
    State.counters["answer_MiB"] = double(svar.size()) / (1024.0 * 1024.0);
    // Items are extract lines, so the reported rate is lines per second.
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_UdtraekTilFil)->Arg(100000)->Unit(benchmark::kMillisecond);

// Times reading the template answer into client objects and freeing them again; nothing is written
// to disk.
void BM_SkabelonerTilObjekter(benchmark::State &State)
{
    const std::string svar = SkabelonSvar(int(State.range(0)));
    TUdlaesMiljoe miljoe(svar);
    for (auto _ : State) {
        // The same district and system number as SkabelonSvar put into the arguments of its
        // answer.
        TKOVObjectList *skabeloner = miljoe.Facade()->listUdlaesSkabeloner(4, 10001);
        if (skabeloner->Count() != State.range(0))
            State.SkipWithError("the list does not hold every template");
        // The templates go with the list, so every round builds them anew.
        FreeAndNilObjectList(skabeloner);
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_SkabelonerTilObjekter)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace UdlaesBench
