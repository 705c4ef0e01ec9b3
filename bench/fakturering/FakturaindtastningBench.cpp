// "Fakturaindtastning" of Østergård on the stand-in, on a saved draft of 50 lines: from opening the screen to
// its lines painted in the grid (target 300 ms), and one line's quantity typed and the row left, until the
// line is stored (target 50 ms).

#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "../common/SkaermTid.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/BlanketLinieStateCO.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/forms/FFakturering.h"
#include "platform/Kalender.h"

namespace FakturaindtastningBench {

// Sets how many lines the draft is saved with and how many the grid must hold before the screen
// counts as open.
constexpr int kLinier = 50;

class TMiljoe : public StandinBench::TSkaermSession
{
public:
    TMiljoe()
        : TSkaermSession({}, {}, TAdgang::Demo)
    {
        // The draft saved last, so that the screen opens on it: Søndergård's, with 50 lines of wheat.
        TFaktureringFacadeCO *facade = System().faktureringFacade();
        const int sysNr = System().aktueltMedlemSystemNummer();
        auto *ny = CreateNew<TBlanketStateCO>();
        ny->SetblanketType(TfrmFakturering::btKladde);
        ny->SetkundeNr(2);
        ny->fakturaDato()->SetAsInteger(Kalender::IDag().toString(QStringLiteral("yyyyMMdd")).toInt());
        TBlanketStateCO *blanket = facade->saveBlanket(sysNr, ny);
        // The id is copied out before the object is freed, because the benchmarks need nothing
        // else of the draft. It stays empty if the save returned nothing, and then no lines are
        // saved.
        FBlanketId = blanket ? blanket->ObjectID() : QString();
        // If the facade returned another object, both are freed; if it returned the same one, it
        // is freed once, by the call below.
        if (blanket != ny)
            TKOVForretningsKlasse::Free(blanket);
        TKOVForretningsKlasse::Free(ny);
        for (int i = 1; i <= kLinier && !FBlanketId.isEmpty(); ++i) {
            auto *linie = CreateNew<TBlanketLinieStateCO>();
            linie->SetblanketId(FBlanketId);
            linie->SetloebeNr(qint64(i) * TfrmFakturering::LoebeNrSkridt);
            linie->SetvareNr(QStringLiteral("10"));
            linie->SetvareBetegnelse(QStringLiteral("Hvede, linie %1").arg(i));
            linie->Setantal(i);
            linie->SetsalgsPris(1.65);
            TKOVForretningsKlasse *gemt = facade->saveBlanketLinie(sysNr, linie);
            if (gemt != linie)
                TKOVForretningsKlasse::Free(gemt);
            TKOVForretningsKlasse::Free(linie);
        }
    }

    const QString &BlanketId() const { return FBlanketId; }

    static TMiljoe *Faelles(benchmark::State &State) { return StandinBench::FaellesMiljoe<TMiljoe>(State); }

private:
    QString FBlanketId;
};

// Tells whether the screen has finished loading the right draft. The id is compared because
// another form could be current, and the lines are counted because the form can be there before
// they are.
bool LinierVist(const TfrmFakturering *Skaerm, const QString &BlanketId)
{
    const auto *blanket = static_cast<const TBlanketStateCO *>(Skaerm->pocBlanket->CurrentObject());
    const TKOVObjectList *linier = Skaerm->grBlanketLinier->GetObjectList();
    return blanket && blanket->ObjectID() == BlanketId && linier && linier->Count() >= kLinier;
}

// Opens the screen and returns it once the lines are in the grid and painted. If they do not come,
// the result is null and the screen is destroyed on the way out, so callers must test it.
std::unique_ptr<TfrmFakturering> AabnSkaerm(const TMiljoe &Miljoe)
{
    auto skaerm = std::make_unique<TfrmFakturering>();
    skaerm->resize(1280, 800);
    skaerm->show();
    if (!StandinBench::VentPaaSkaerm([&] { return LinierVist(skaerm.get(), Miljoe.BlanketId()); }))
        return nullptr;
    // Paints at once, so that an opening measured through this function ends with the lines drawn
    // and not merely loaded.
    skaerm->grBlanketLinier->repaint();
    return skaerm;
}

void BM_FakturaindtastningAabnTilLinierne(benchmark::State &State)
{
    TMiljoe *miljoe = TMiljoe::Faelles(State);
    if (!miljoe)
        return;
    // Without a saved draft there is nothing for LinierVist to recognise, so this stops before any
    // waiting begins.
    if (miljoe->BlanketId().isEmpty()) {
        State.SkipWithError("the draft was not saved");
        return;
    }
    StandinBench::MaalAabning<TfrmFakturering>(State, [miljoe] { return AabnSkaerm(*miljoe); });
}
BENCHMARK(BM_FakturaindtastningAabnTilLinierne)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(20));

// The quantity of the first line typed anew each time; the row left through the grid stores the line.
void BM_FakturaindtastningGemLinie(benchmark::State &State)
{
    TMiljoe *miljoe = TMiljoe::Faelles(State);
    if (!miljoe)
        return;
    // Opened once, before the loop, so the opening is not part of the time per line.
    std::unique_ptr<TfrmFakturering> skaerm = AabnSkaerm(*miljoe);
    if (!skaerm) {
        State.SkipWithError("the lines did not come");
        return;
    }
    TQ27Grid *grid = skaerm->grBlanketLinier;
    // focusWidget() looks in the active window, so without this the cell editor might not be found
    // below.
    QApplication::setActiveWindow(skaerm.get());
    // Counted up before it is typed, so the first round types 101. The draft's first line has
    // quantity 1, and each round's value differs from the last, so there is always a change to
    // store.
    int antal = 100;
    for (auto _ : State) {
        State.PauseTiming();
        grid->setFocus();
        grid->GotoCell(0, grid->FixedRows());
        grid->GaaTilKolonne(QStringLiteral("antal"));
        // The editor is fetched anew each round from the focus, which follows the move to the
        // quantity column. A cell that did not open for editing gives no QLineEdit, and the
        // benchmark stops.
        auto *felt = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        if (!felt) {
            State.SkipWithError("no cell editor for the quantity");
            return;
        }
        // Makes the typing replace the old quantity. Otherwise the digits would be added to it,
        // and 102 typed after 101 would read 101102.
        felt->selectAll();
        QTest::keyClicks(felt, QString::number(++antal));
        const auto *linie = static_cast<const TBlanketLinieStateCO *>(grid->GetObjectList()->Objects(0));
        State.ResumeTiming();
        // Leaving the row commits it, so this call has to come before the two checks. The quantity
        // shows that the typed text reached the line object, and the error panel shows whether the
        // save was refused.
        if (!grid->UpdateCurrentRow() || linie->antal() != antal || skaerm->fmErrorPanel->HarFejl()) {
            State.SkipWithError("the line was not stored");
            return;
        }
        // Part of the measured time: the round ends with the grid drawn again after the save.
        grid->repaint();
    }
}
BENCHMARK(BM_FakturaindtastningGemLinie)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(50));

} // namespace FakturaindtastningBench
