// A district's 1,000 move orders as "Flyt posteringer" takes them in: the answer of hentFlytninger read by
// the stub, turned into order objects through the identity map and shown in the dialog's grid. The
// transport is a canned one, so the figure holds no network or server time; the target is 50 ms.

#include <memory>
#include <stdexcept>
#include <string>

#include <boost/json/object.hpp>

#include <benchmark/benchmark.h>

#include "../common/BareParse.h"
#include "../common/CannedAnswer.h"
#include "controls/Q27Grid.h"
#include "controls/Q27RadioGroup.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_c.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/Modules.h"
#include "modules/posteringer/forms/FFlytPosteringer.h"

namespace FlytningerGridBench {

// Returns the operation's entry by reference; an unknown name ends in a logic_error and not in a
// null passed on to the codec.
const TWireOperation &HentFlytninger()
{
    const TWireOperation *op = Wire::FindOperation(posteringer::PosteringerFacade::WireInterface, "hentFlytninger");
    if (!op)
        throw std::logic_error("the postings interface has no hentFlytninger");
    return *op;
}

// National orders of every kind, half of them carried out.
std::string AnswerText(int Count)
{
    posteringer::FlytningAfPosterStateArray ordrer;
    ordrer.reserve(Count);
    for (int i = 0; i < Count; ++i) {
        auto f = std::make_shared<posteringer::TFlytningAfPosterState>();
        f->setId(QString::number(1000 + i));
        f->setNiveau(QChar(u'L'));
        f->setKredsnr(4);
        f->setIndtastningsnr(i + 1);
        // KontoGrundFra wraps at 80 and KontoSpecFra at 100, so the pair repeats after 400 orders:
        // order 400 is back at 1010 and 0. The texts hold i itself and stay distinct.
        f->setKontoGrundFra(1010 + i % 80);
        f->setKontoSpecFra(i % 100);
        f->setKontoFraTekst(QStringLiteral("Salg af korn %1").arg(i));
        f->setKontoGrundTil(2110 + i % 80);
        f->setKontoSpecTil(5);
        f->setKontoTilTekst(QString::fromUtf8("Køb af foder %1").arg(i));
        f->setStartDato(20250101);
        f->setRegnskab(true);
        f->setKontoplan1(i % 2 == 0);
        f->setBestilFlyt(true);
        // The odd orders are the ones carried out, 500 of 1,000; the even ones keep the defaults
        // of these three fields.
        if (i % 2) {
            f->setFlyttetDato(20250301);
            f->setFlyttetKlokken(1030);
            f->setFlyttetOk(QStringLiteral("%1 posteringer flyttet").arg(i));
        }
        f->setAjourDato(20250215);
        f->setAjourKlok(915);
        f->setAjourIni(QStringLiteral("DEMO"));
        ordrer.push_back(std::move(f));
    }
    QChar niveau(u'L');
    int nummer = 4;
    bool flag = true;
    bool visAlle = true;
    generel::InvalidStateStates fejl;
    bool venter = true;
    // The addresses stand in parameter order and point at the locals above, which must live until
    // WriteAnswer returns. Two of different types swapped by mistake would still compile.
    void *const args[] = {&niveau, &nummer, &flag, &visAlle, &fejl, &venter};
    boost::json::object answer;
    Wire::WriteAnswer(answer, HentFlytninger(), args, &ordrer);
    return Wire::CompactText(answer);
}

// Google Benchmark may call this function several times while it settles the iteration count, so
// what is set up here is taken down again at the end.
void BM_FlytningerAnswerToGrid(benchmark::State &State)
{
    RegisterModules();
    TSystemKlasse *system = new TSystemKlasse;
    SetSystemKlasse(system);
    system->SetaktuelBrugertype(10);
    // The same district number as the generated orders carry.
    system->SetAktuelKredsnr(4);
    const std::string text = AnswerText(int(State.range(0)));
    BenchMeasure::TCannedAnswer transport(text);
    TJson_Controller::SetCurrent(&transport);
    {
        const auto dialog = std::make_unique<TFrmFlytPosteringer>();
        dialog->SaetStandardNiveau();
        // Level and choice are set once, outside the measured lambda. The check below expects all
        // the orders, so this choice has to show both those carried out and those waiting.
        dialog->rgFlyttet->SetItemIndex(0);
        TQ27Grid *grid = dialog->grFlytninger;
        BenchMeasure::CompareWithBareParse(State, text, [&] {
            dialog->IndlaesFlytninger();
            if (grid->GetObjectList()->Count() != State.range(0))
                State.SkipWithError("the grid does not hold every order");
        });
        // Ten iterations over 1,000 orders count as 10,000 items, from which the library derives
        // orders per second.
        State.SetItemsProcessed(State.iterations() * State.range(0));
    }
    // Both global pointers are cleared before Free, so neither is left pointing at a dead object.
    TJson_Controller::SetCurrent(nullptr);
    SetSystemKlasse(nullptr);
    system->Free();
}
BENCHMARK(BM_FlytningerAnswerToGrid)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace FlytningerGridBench
