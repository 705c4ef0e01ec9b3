// The delivery status against the stand-in with 500 more giving companies delivering every day of the month and
// an invoice of 10,000 lines from Foderstoffen today: "Dataoverførsel - Status" over 31 days from the server's
// answer to the painted grid (target 300 ms); the invoice's lines fetched, listed and painted (300 ms); and its
// printout built with the first page painted in the preview (500 ms).

#include <memory>

#include <QCoreApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27RadioGroup.h"
#include "interfaces/dataoverforsel/co/UdskDataoverfoerselFakturaStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTime.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselStatus.h"
#include "modules/dataoverforsel/forms/leverance/UdskrivDataovfFaktura.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"
#include "platform/Q27frxPreview.h"
#include "platform/Report.h"

namespace LeveranceStatusBench {

constexpr int kAfgivere = 500;
constexpr int kLinier = 10000;

class TLeveranceMiljoe : public StandinBench::TSkaermSession
{
public:
    TLeveranceMiljoe()
        : TSkaermSession({QStringLiteral("--status-companies"), QString::number(kAfgivere),
            QStringLiteral("--delivery-lines"), QString::number(kLinier)})
    { }
};

void BM_StatusOverblikTilGrid(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TLeveranceMiljoe>(State))
        return;
    auto skaerm = std::make_unique<TfrmDataoverforselStatus>(nullptr);
    skaerm->resize(1280, 800);
    skaerm->show();
    const QDate fra = Kalender::IDag().addDays(-30);
    skaerm->dSogeDato->GetEmbeddedObject()->SetAsInteger(fra.year() * 10000 + fra.month() * 100 + fra.day());
    skaerm->dSogeDato->ShowValue();
    skaerm->rgIndex->SetItemIndex(1);
    for (auto _ : State) {
        skaerm->IndlaesOverblik();
        // The rows go into the grid by the screen's own request once the columns are laid.
        while (skaerm->ogMain->GetObjectList()->Count() == 0)
            QCoreApplication::processEvents();
        skaerm->ogMain->repaint();
    }
    if (skaerm->ogMain->GetObjectList()->Count() < kAfgivere || skaerm->ogMain->ColCount() < 33)
        State.SkipWithError("the companies' month was not listed");
}
BENCHMARK(BM_StatusOverblikTilGrid)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(10));

const TQ27Kolonne kLinieKolonner[] = {
    {"Leveret", "", "datolevering", tyString, 80, 10},
    {"K/S", "", "kskode", tyString, 25, 1},
    {"Varetekst", "", "tekst", tyString, 180, 60},
    {"Varegruppe", "", "varegruppe", tyString, 120, 30},
    {"Kvantum 1", "", "antal", tyInteger, 90, 10, 10, 0, taRightJustify},
    {"Kvantum 2", "", "antal2", tyInteger, 90, 10, 10, 0, taRightJustify},
    {"Beløb", "", "beloeb", tyInteger, 120, 12, 12, 0, taRightJustify},
};

// The invoice's lines and head as the printout's callers fetch them; the caller frees them.
struct TFaktura
{
    TFaktura()
    {
        TKOVObjectList *liste = nullptr;
        // The generated invoice is the delivery of the day with the highest number.
        TKOVDate idag;
        const QDate dag = Kalender::IDag();
        idag.SetAsInteger(dag.year() * 10000 + dag.month() * 100 + dag.day());
        int antal[4];
        TKOVDate hentet;
        TKOVTime klok;
        liste = SystemKlasse()->DataoverforselFacade()->listLeveranceStatusVirksomhedDag(
            1, 0, QStringLiteral("1502-1"), &idag, antal[0], antal[1], antal[2], antal[3], &hentet, &klok);
        QString id;
        for (int i = 0; i < liste->Count(); ++i)
            id = liste->Objects(i)->ObjectID();
        FreeAndNilObjectList(liste);
        SystemKlasse()->DataoverforselFacade()->hentUdskDataFaktura(id, Linier, Hoved);
    }
    ~TFaktura()
    {
        FreeAndNilObjectList(Linier);
        TKOVForretningsKlasse::Free(Hoved);
    }
    TKOVObjectList *Linier = nullptr;
    TUdskDataoverfoerselFakturaStateCO *Hoved = nullptr;
};

void BM_FakturaLinierTilGrid(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TLeveranceMiljoe>(State))
        return;
    TQ27Grid grid;
    TilfoejKolonner(&grid, kLinieKolonner);
    grid.Loaded();
    grid.resize(1000, 700);
    grid.show();
    int antal = 0;
    for (auto _ : State) {
        const TFaktura faktura;
        grid.GenindlaesListe(faktura.Linier);
        grid.repaint();
        antal = faktura.Linier ? faktura.Linier->Count() : 0;
    }
    grid.ClearList();
    if (antal < kLinier)
        State.SkipWithError("the invoice's lines were not listed");
}
BENCHMARK(BM_FakturaLinierTilGrid)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(10));

void BM_FakturaUdskriftFoersteSide(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TLeveranceMiljoe>(State))
        return;
    const TFaktura faktura;
    TQ27frxPreview preview;
    preview.resize(1000, 780);
    preview.show();
    int sider = 0;
    for (auto _ : State) {
        const TUdskrivDataovfFaktura udskrift(faktura.Linier, nullptr, faktura.Hoved);
        preview.SetReport(&udskrift.Rapport());
        preview.Refresh();
        preview.viewport()->repaint();
        sider = udskrift.Rapport().PageCount();
        preview.SetReport(nullptr);
    }
    if (sider < 2)
        State.SkipWithError("the printout was not built");
}
BENCHMARK(BM_FakturaUdskriftFoersteSide)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(10));

} // namespace LeveranceStatusBench
