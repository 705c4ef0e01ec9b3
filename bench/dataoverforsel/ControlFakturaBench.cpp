// "E-faktura og NemFaktura Plus" against the stand-in, as the demo consultant at Østergård with 2,000
// e-invoices of five lines changed yesterday: the list from the server's answer to the painted grids (target
// 300 ms), and one line's commit, save and redraw (target 150 ms).

#include <memory>

#include <QScopeGuard>
#include <QUrl>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/OpfriskParamCO.h"
#include "modules/dataoverforsel/forms/control/FControlFaktura.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaDetailStateCO.h"
#include "modules/main/forms/FChromiumViewer.h"
#include "platform/Kalender.h"

namespace ControlFakturaBench {

constexpr int kFakturaer = 2000;

// The checked May is open again, so that no line's save asks about it.
const QString kUdenTilstande = QStringLiteral("DELETE FROM kasse_periodetilstand WHERE system_nummer = 5001;");

class TFakturaMiljoe : public StandinBench::TSkaermSession
{
public:
    TFakturaMiljoe()
        : TSkaermSession(
            {QStringLiteral("--control-invoices"), QString::number(kFakturaer)}, kUdenTilstande, TAdgang::Demo)
    { }
};

// A document viewer that loads nothing, in place of the browser engine.
class TStilleBrowser : public TChromiumViewerBrowser
{
public:
    using TChromiumViewerBrowser::TChromiumViewerBrowser;
    void Load(const QUrl &) override { }
    void Stop() override { }
};

// The screen on the run's parameters with the e-invoice date a week back.
struct TSkaerm
{
    TSkaerm()
        : Parametre(CreateNew<TOpfriskParamCO>())
        , Form(TfrmQ27Dialog::Create<TfrmControlFaktura>(nullptr))
    {
        TfrmChromiumViewer::SetBrowserFactory([](QWidget *Parent) { return new TStilleBrowser(Parent); });
        const QDate uge = Kalender::IDag().addDays(-7);
        TKOVDate dato;
        dato.SetAsInteger(uge.year() * 10000 + uge.month() * 100 + uge.day());
        Parametre->SetopfriskEFakturaDato(&dato);
        Parametre->SetopfriskEFakturaBoolean(true);
        Form->SetParametre(Parametre);
        Form->resize(1280, 800);
        Form->show();
    }
    ~TSkaerm()
    {
        Form.reset();
        Parametre->Free();
        TfrmChromiumViewer::SetBrowserFactory(nullptr);
    }

    TOpfriskParamCO *Parametre;
    std::unique_ptr<TfrmControlFaktura> Form;
};

void BM_ControlFakturaerTilGrids(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TFakturaMiljoe>(State))
        return;
    TSkaerm skaerm;
    for (auto _ : State) {
        skaerm.Form->ListFakturaer();
        skaerm.Form->grMaster->repaint();
        skaerm.Form->grDetail->repaint();
    }
    if (skaerm.Form->grMaster->GetObjectList()->Count() < kFakturaer)
        State.SkipWithError("the e-invoices were not listed");
}
BENCHMARK(BM_ControlFakturaerTilGrids)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(10));

void BM_ControlLiniensGem(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TFakturaMiljoe>(State))
        return;
    TSkaerm skaerm;
    skaerm.Form->ListFakturaer();
    TQ27Grid *grid = skaerm.Form->grDetail;
    grid->setFocus();
    grid->GotoCell(grid->KolonneIndeks(QStringLiteral("kontonummer")), grid->FixedRows());
    TControlFakturaDetailStateCO *linie = skaerm.Form->AktuelLinie();
    if (!linie) {
        State.SkipWithError("no line listed");
        return;
    }
    TQ27KontoNr konto;
    int i = 0;
    for (auto _ : State) {
        // Two accounts of the chart in turn, so that every commit changes the line.
        konto.SetKonto(++i % 2 ? 2110 : 2010, 0);
        grid->SaetValgtVaerdi(
            skaerm.Form->esDetail, QStringLiteral("kontonummer"), [&] { linie->Setkontonummer(&konto); });
        if (!grid->UpdateCurrentRow() || linie->Error()) {
            State.SkipWithError("the line was not stored");
            return;
        }
    }
}
BENCHMARK(BM_ControlLiniensGem)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(20));

} // namespace ControlFakturaBench
