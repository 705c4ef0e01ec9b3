// 1,000 received e-invoices as "Efaktura oversigt" takes them in: the answer of listEfakturaerOversigt read
// by the stub, turned into invoice objects through the identity map and shown in the dialog's grid. The
// transport is a canned one, so the figure holds no network or server time; the target is 50 ms.

#include <memory>
#include <stdexcept>
#include <string>

#include <boost/json/object.hpp>

#include <benchmark/benchmark.h>

#include "../common/BareParse.h"
#include "../common/CannedAnswer.h"
#include "controls/Q27Grid.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_c.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_i.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "modules/efaktura/forms/FEfakturaOversigt.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/Modules.h"

namespace EfakturaOversigtBench {

// Finds the operation by its wire name in the facade's interface table. A missing name throws, so
// the caller gets a reference it need not test for null.
const TWireOperation &ListOversigt()
{
    const TWireOperation *op = Wire::FindOperation(efaktura::EFakturaFacade::WireInterface, "listEfakturaerOversigt");
    if (!op)
        throw std::logic_error("the e-invoice interface has no listEfakturaerOversigt");
    return *op;
}

// Fills Count invoices and has the codec write them as the operation's answer. Going through the
// operation's own description, and not through hand-written JSON, keeps the text in step with the
// interface.
std::string AnswerText(int Count)
{
    efaktura::EFakturaOversigtStateArray fakturaer;
    fakturaer.reserve(Count);
    const QByteArray dokument(600, 'x');
    for (int i = 0; i < Count; ++i) {
        auto f = std::make_shared<efaktura::TEFakturaOversigtState>();
        f->setId(QStringLiteral("M-%1").arg(i));
        f->setModtagetDato(20260302);
        // Number and name both use i % 50, so a supplier keeps one name: invoice 57 gets 12345685
        // and "Foderstoffen Øst 7", just as invoice 7 does.
        f->setCvrLeverandor(12345678 + i % 50);
        f->setNavnLeverandor(QString::fromUtf8("Foderstoffen Øst %1").arg(i % 50));
        f->setCvr(11223344 + i % 200);
        f->setFakturanr(QStringLiteral("A-%1").arg(5000 + i));
        f->setFakturaDato(20260301);
        f->setMailadvissendt(i % 2 == 0);
        f->setBetalingsDato(20260316);
        f->setFakturaBelob(1000.25 + i);
        f->setFakturaStatusTekst(QStringLiteral("Modtaget"));
        f->setUrlTilFaktura(QStringLiteral("https://efaktura.example/M-%1").arg(i));
        f->setFaktura(QStringLiteral("A-%1").arg(5000 + i));
        f->setFakturaBytes(dokument);
        f->setAjourKlok(81500);
        f->setAjourDato(20260302);
        f->setAjourIni(QStringLiteral("EFAK"));
        fakturaer.push_back(std::move(f));
    }
    auto soeg = std::make_shared<efaktura::TEFakturaOversigtSoegeParamState>();
    // The codec gets untyped addresses, here that of the shared pointer and not of the object it
    // holds. The compiler cannot check them, so their order and types must follow the operation's
    // parameters.
    void *const args[] = {&soeg};
    boost::json::object answer;
    Wire::WriteAnswer(answer, ListOversigt(), args, &fakturaer);
    return Wire::CompactText(answer);
}

void BM_EfakturaOversigtAnswerToGrid(benchmark::State &State)
{
    RegisterModules();
    TSystemKlasse *system = new TSystemKlasse;
    SetSystemKlasse(system);
    system->SetaktuelBrugertype(10);
    const std::string text = AnswerText(int(State.range(0)));
    BenchMeasure::TCannedAnswer transport(text);
    TJson_Controller::SetCurrent(&transport);
    {
        // The inner block destroys the dialog before the transport is taken away and the system
        // object freed below.
        const auto dialog = std::make_unique<TfrmEfakturaOversigt>();
        TQ27Grid *grid = dialog->grMain;
        BenchMeasure::CompareWithBareParse(State, text, [&] {
            dialog->Find();
            // Tests for a missing list before counting. The count must match exactly after each
            // run, so rows piling up from one Find to the next would fail too.
            if (!grid->GetObjectList() || grid->GetObjectList()->Count() != State.range(0))
                State.SkipWithError("the grid does not hold every invoice");
        });
        State.SetItemsProcessed(State.iterations() * State.range(0));
    }
    // The transport is a local, so the global pointer to it is cleared before it goes out of
    // scope.
    TJson_Controller::SetCurrent(nullptr);
    SetSystemKlasse(nullptr);
    system->Free();
}
BENCHMARK(BM_EfakturaOversigtAnswerToGrid)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace EfakturaOversigtBench
