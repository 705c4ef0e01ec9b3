// 1,000 produced documents as "Udskrifter-oversigt -Dialogue" takes them in: the answer of listOversigt read
// by the stub, turned into row objects through the identity map and shown in the overview's grid. The
// transport is a canned one, so the figure holds no network or server time; the target is 200 ms.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "../common/BareParse.h"
#include "../common/CannedAnswer.h"
#include "UdskrifterSvar.h"
#include "controls/Q27Grid.h"
#include "kovtools/KOVList.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/Modules.h"
#include "modules/udskrifter/forms/FOversigtDialogue.h"
#include "modules/udskrifter/forms/frameOversigtDialogue.h"

namespace OversigtDialogueBench {

void BM_OversigtAnswerToGrid(benchmark::State &State)
{
    RegisterModules();
    TSystemKlasse *system = new TSystemKlasse;
    SetSystemKlasse(system);
    system->SetaktuelBrugertype(10);
    const std::string text = UdskrifterDecodeBench::OversigtAnswer(int(State.range(0)));
    BenchMeasure::TCannedAnswer transport(text);
    TJson_Controller::SetCurrent(&transport);
    {
        const auto dialog = std::make_unique<TfrmOversigtDialogue>();
        dialog->Forbered(QStringLiteral("-1"), nullptr);
        TfmOversigtDialogue *frame = dialog->fmOversigtDialogue;
        BenchMeasure::CompareWithBareParse(State, text, [&] {
            frame->Indlaes(QStringLiteral("-1"));
            if (frame->grOversigt->GetObjectList()->Count() != State.range(0))
                State.SkipWithError("the grid does not hold every document");
        });
        State.SetItemsProcessed(State.iterations() * State.range(0));
    }
    TJson_Controller::SetCurrent(nullptr);
    SetSystemKlasse(nullptr);
    system->Free();
}
BENCHMARK(BM_OversigtAnswerToGrid)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace OversigtDialogueBench
