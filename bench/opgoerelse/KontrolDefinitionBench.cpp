// A control definition of 300 formula-member lines, stored once through the controls facade by the
// national administrator: fetched from the stand-in by the control-definition window and shown in its grid.

#include <memory>

#include <QScopeGuard>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "controls/Q27Grid.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_i.h"
#include "kovtools/KOVList.h"
#include "modules/kontrol/businessclasses/KontrolDefinitionLinieStateCO.h"
#include "modules/kontrol/businessclasses/KontrolDefinitionStateCO.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/opgoerelseadmin/forms/FKontrolDefinition.h"

namespace KontrolDefinitionBench {

// Gem stores the definition under this number and the benchmark fetches it by the same one.
constexpr int kNummer = 900;
// Gem's arithmetic rests on 300 being two sides of five members with 30 ranges each, and the error
// text below spells the number out.
constexpr int kLinier = 300;

class TMiljoe : public StandinBench::TSkaermSession
{
public:
    TMiljoe()
        : TSkaermSession({}, {}, TAdgang::Demo)
    {
        // The session has to exist before Gem calls the facade, and the user name and user type
        // are set on the system object before that call too.
        corbafw::TSessionBrokerStub().createSession(TSikkerhedFacadeCO::EnCryptString(QStringLiteral("LANDSADM")),
            TSikkerhedFacadeCO::EnCryptString(QStringLiteral("landsadm")));
        System().SetUserName(QStringLiteral("LANDSADM"));
        System().SetaktuelBrugertype(12);
        Gem();
    }

    bool Gemt() const { return FGemt; }

private:
    // Ten formula members of 30 account ranges each, on both sides.
    void Gem()
    {
        auto *hoved = CreateNew<TKontrolDefinitionStateCO>();
        auto *linier = new TKOVObjectList;
        // Runs on a normal return and also when the save throws, so the list and the head are
        // released only after the facade call is done with them.
        const auto frigiv = qScopeGuard([&] {
            FreeAndNilObjectList(linier);
            TKOVForretningsKlasse::Free(hoved);
        });
        hoved->SetkontrolNr(kNummer);
        hoved->SethvisProcedure(100);
        hoved->SetsaaProcedure(150);
        for (int i = 0; i < kLinier; ++i) {
            auto *l = CreateNew<TKontrolDefinitionLinieStateCO>();
            l->SethvisSaa(i < kLinier / 2 ? kontrol::HvisSaaKode::HVIS : kontrol::HvisSaaKode::SAA);
            l->SetformelLed(QChar(char16_t(u'a' + (i / 30))));
            l->Setlbnr(i % 30 + 1);
            // The ranges adjoin without overlapping and start over for each member. For i = 185
            // the letter is g (185 / 30 = 6), the running number 6 and the range 1050 to 1059.
            l->Setfra(1000 + 10 * (i % 30));
            l->Settil(1009 + 10 * (i % 30));
            l->SetfraSpec(0);
            l->SettilSpec(99);
            l->Setfeltnavn(kontrol::Feltnavnkode::BEL);
            l->Setfelttype(kontrol::Felttypekode::SP);
            linier->Add(l);
        }
        System().kontrolFacade()->gemKontrolDefinition(0, linier, hoved);
        // Reached only when the save call has returned without throwing.
        FGemt = true;
    }

    bool FGemt = false;
};

void BM_VisKontrolDefinition(benchmark::State &State)
{
    TMiljoe *miljoe = StandinBench::FaellesMiljoe<TMiljoe>(State);
    if (!miljoe)
        return;
    if (!miljoe->Gemt()) {
        State.SkipWithError("the definition was not stored");
        return;
    }
    // The window is created and shown outside the loop, so the timing covers just the fetch and
    // the painting, repeated in the same window.
    auto form = std::make_unique<TfrmKontrolDefinition>();
    form->resize(1280, 800);
    form->show();
    for (auto _ : State) {
        form->HentDefinition(kNummer, -1);
        // Paints at once instead of queueing an update, which puts the painting inside the
        // measured iteration.
        form->grid->repaint();
    }
    // Looks at the grid as the last iteration left it; the count is not checked inside the loop.
    if (form->grid->GetObjectList()->Count() != kLinier)
        State.SkipWithError("the grid did not show the 300 lines");
    State.counters["lines"] = form->grid->GetObjectList()->Count();
}
BENCHMARK(BM_VisKontrolDefinition)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(20));

} // namespace KontrolDefinitionBench
