// "Varetekst - individuel" against the stand-in, as the demo consultant at Østergård: 10,000 of the
// property's own goods-text rules from the screen's search to the painted grid (target 300 ms); one row's
// commit, its duplicate check, save and redraw (target 150 ms); and the transfer run placing 1,000 waiting
// lines after the one save of their rule (target 500 ms).

#include <memory>

#include <QScopeGuard>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "controls/Q27EditSession.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/VaretekstIndividuelStateCO.h"
#include "modules/dataoverforsel/controlclasses/FacadeControllerAK.h"
#include "modules/dataoverforsel/forms/regler/FVareteksterIndidividuelAK.h"
#include "modules/main/MultiError.h"

namespace VaretekstIndividuelBench {

// The number seeds the server through TReglerMiljoe and is also the least number of rows the
// search benchmark accepts, so the two change together.
constexpr int kRegler = 10000;
constexpr int kVentende = 1000;

// FaellesMiljoe is instantiated by type, so this class and TVentendeMiljoe keep two server set-ups
// apart: one starts with rules, the other with waiting lines.
class TReglerMiljoe : public StandinBench::TSkaermSession
{
public:
    TReglerMiljoe()
        : TSkaermSession({QStringLiteral("--goods-text-rules"), QString::number(kRegler)}, {}, TAdgang::Demo)
    { }
};

class TVentendeMiljoe : public StandinBench::TSkaermSession
{
public:
    TVentendeMiljoe()
        : TSkaermSession({QStringLiteral("--waiting-lines"), QString::number(kVentende)}, {}, TAdgang::Demo)
    { }
};

// The size is fixed before the screen is shown, so that both benchmarks using it paint the same
// grid area. A larger window would put more rows into each repaint and shift the figures.
std::unique_ptr<TfrmVareteksterIndidividuelAK> AabnSkaerm()
{
    std::unique_ptr<TfrmVareteksterIndidividuelAK> skaerm(
        TfrmQ27Dialog::Create<TfrmVareteksterIndidividuelAK>(nullptr));
    skaerm->resize(1280, 800);
    skaerm->show();
    return skaerm;
}

void BM_VareteksterTiTusindTilGrid(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TReglerMiljoe>(State))
        return;
    const std::unique_ptr<TfrmVareteksterIndidividuelAK> skaerm = AabnSkaerm();
    for (auto _ : State) {
        skaerm->Soeg();
        // repaint() paints before it returns. update() would queue the painting, which could then
        // fall outside the measured round.
        skaerm->grMaster->repaint();
    }
    // Checked after the loop, so it costs no measured time and judges the last search. More rows
    // than kRegler are accepted.
    if (skaerm->grMaster->GetObjectList()->Count() < kRegler)
        State.SkipWithError("the rules were not listed");
}
// Wall time is reported because waiting for the server uses none of this process's CPU time. The
// fixed count replaces the library's own choice of iterations.
BENCHMARK(BM_VareteksterTiTusindTilGrid)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(10));

void BM_VaretekstRaekkensCommit(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TReglerMiljoe>(State))
        return;
    const std::unique_ptr<TfrmVareteksterIndidividuelAK> skaerm = AabnSkaerm();
    TQ27Grid *grid = skaerm->grMaster;
    grid->setFocus();
    // FixedRows() is the index of the first row below the fixed ones. The cursor has to stand
    // there before AktuelRegel() is asked, because the loop edits and commits the rule it returns.
    grid->GotoCell(grid->KolonneIndeks(QStringLiteral("bKontonummer")), grid->FixedRows());
    auto *regel = skaerm->AktuelRegel();
    if (!regel) {
        State.SkipWithError("no rule listed");
        return;
    }
    // Lives outside the loop because the search after it needs the account that was set last. With
    // i counted up before the test, the first round sets 2110 and the second 2010.
    TQ27KontoNr konto;
    int i = 0;
    for (auto _ : State) {
        // Two accounts of the chart in turn, so that every commit changes the rule.
        konto.SetKonto(++i % 2 ? 2110 : 2010, 0);
        grid->SaetValgtVaerdi(
            skaerm->esMaster, QStringLiteral("bKontonummer"), [&] { regel->SetbKontonummer(&konto); });
        // The row is committed first; only if that succeeds is the screen asked whether the rule
        // is still unsaved. Either failure ends the benchmark before the search below.
        if (!grid->UpdateCurrentRow() || skaerm->IkkeGemt(regel)) {
            State.SkipWithError("the row was not stored");
            return;
        }
    }
    // The server holds the last account typed.
    TMultiError *fejl = nullptr;
    // Searches with the rule's own text, codes and numbers plus the last account, so a commit that
    // changed the screen but not the server is found out. Exactly one hit is expected: none means
    // the account was not stored, and several mean the search did not single out the rule.
    TKOVObjectList *gemt = TFacadeControllerAK().listVaretekstIndividuel(regel->vareTekst(), regel->koebsalgKode(),
        konto.AsInteger() / 100, 0, true, regel->tekstType(), regel->virkId(), regel->systemNummer(), fejl);
    delete fejl;
    if (!gemt || gemt->Count() != 1)
        State.SkipWithError("the rule's last account is not stored");
    FreeAndNilObjectList(gemt);
}
BENCHMARK(BM_VaretekstRaekkensCommit)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(20));

// The waiting delivery's lines unplaced again and their rule's account taken away, as before the save.
const QString kVentendeIgen = QStringLiteral(
    "DELETE FROM eksternpostering WHERE id IN (SELECT p.postering_id FROM leverance_placering p JOIN leverance l ON "
    "l.id = p.leverance_id WHERE l.faktura_nr = '80001'); DELETE FROM leverance_placering WHERE leverance_id IN "
    "(SELECT id FROM leverance WHERE faktura_nr = '80001'); UPDATE varetekst_individuel SET konto_grund = 0, "
    "konto_spec = 0 WHERE vare_tekst = 'Ventevare';");

void BM_KoerselEfterEtGem(benchmark::State &State)
{
    auto *miljoe = StandinBench::FaellesMiljoe<TVentendeMiljoe>(State);
    if (!miljoe)
        return;
    TFacadeControllerAK controller;
    for (auto _ : State) {
        State.PauseTiming();
        // Puts the data back before each save, or later rounds would find no waiting lines to
        // place. The postings are deleted first because they are found through
        // leverance_placering, which the next statement empties for that delivery.
        StandinBench::KoerSql(miljoe->DatabasePath(), kVentendeIgen);
        TVaretekstIndividuelStateCO *regel = CreateNew<TVaretekstIndividuelStateCO>();
        // Frees the rule at the end of the round and also on the early return below.
        const auto frigiv = qScopeGuard([regel] { TKOVForretningsKlasse::Free(regel); });
        regel->SetvareTekst(QStringLiteral("Ventevare"));
        regel->SetvirkId(QStringLiteral("1502-1"));
        TQ27KontoNr konto;
        konto.SetKonto(2110, 0);
        regel->SetbKontonummer(&konto);
        State.ResumeTiming();

        TMultiError *advarsler = nullptr;
        TMultiError *fejl = nullptr;
        controller.saveVaretekstIndividuelMedMoms(regel, 0, advarsler, fejl);
        // A missing list and an empty one both mean success. A warning fails the round just as an
        // error does.
        const bool gemt = (!advarsler || advarsler->Count() == 0) && (!fejl || fejl->Count() == 0);
        delete advarsler;
        delete fejl;
        if (!gemt) {
            State.SkipWithError("the rule was not stored");
            return;
        }
    }
}
BENCHMARK(BM_KoerselEfterEtGem)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(10));

} // namespace VaretekstIndividuelBench
