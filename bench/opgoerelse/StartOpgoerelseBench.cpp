// The statement started from the task selection as the user starts it: the main window with "Opgavevalg"
// for Østergård and its task "Opgørelse", "&Start opgørelse" chosen, the question about the tax
// authority's data declined, until the first picture ("Indlån og andre tilgodehavender", 500 lines with
// the stand-in's generated accounts) has painted its lines. The server calls wait on the event loop behind
// the program's wait display, as in the program. Between the runs the user goes back to "Opgavevalg" and
// declines its question about refreshing the external data.

#include <functional>
#include <memory>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "SlutPostering.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/ServerWaitDisplay.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBilledeSuper.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsController.h"

namespace StartOpgoerelseBench {

// With the three demo accounts the first picture has 500 lines.
constexpr int kGenererede = 497;
constexpr int kLinier = 500;

class TMiljoe : public StandinBench::TSkaermSession
{
public:
    // The task selection opens with the statement's task chosen for Østergård.
    TMiljoe()
        : TSkaermSession({QStringLiteral("--picture-lines"), QString::number(kGenererede)},
            QStringLiteral("UPDATE opgavevalg SET medlemmer = json_set(medlemmer, '$.opgave', 2) "
                           "WHERE system_nummer = 5001"))
    { }
};

// Runs the event loop as the program's does (sleeping between its events, so that the forms' idle steps
// run) until Betingelse holds; false after 30 seconds.
bool VentTil(const std::function<bool()> &Betingelse)
{
    if (Betingelse())
        return true;
    QEventLoop loop;
    QTimer kig;
    kig.setInterval(1);
    QObject::connect(&kig, &QTimer::timeout, &loop, [&] {
        if (Betingelse())
            loop.quit();
    });
    QTimer frist;
    frist.setSingleShot(true);
    QObject::connect(&frist, &QTimer::timeout, &loop, &QEventLoop::quit);
    kig.start();
    frist.start(30000);
    loop.exec();
    return Betingelse();
}

// The main window as the program shows it after the log-on, its server calls behind the wait display.
class THovedvindue
{
public:
    explicit THovedvindue(TSystemKlasse &System)
        : FSystem(System)
    {
        FVentevisning.emplace();
        SetMessageBoxHook([](const TKOVMessageBoxRequest &) { return KOVMessageBox::IDNO; });
        FVindue = std::make_unique<TfrmMainForm>();
        SetApplicationMainForm(FVindue.get());
        FVindue->SetStartOp(false);
        FVindue->resize(1280, 800);
        FVindue->show();
        // What the window asks on its own (refreshing the external data) the user declines.
        QObject::connect(&FLukker, &QTimer::timeout, [] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (dialog && dialog->objectName() != QLatin1String("frmServerWait"))
                dialog->reject();
        });
        FLukker.start(20);
    }

    ~THovedvindue()
    {
        if (Opgavevalg() == nullptr)
            TilOpgavevalg();
        SetMessageBoxHook(nullptr);
        SetApplicationMainForm(nullptr);
        // The main window frees the system object it finds; the session's stays.
        SetSystemKlasse(nullptr);
        FVindue.reset();
        SetSystemKlasse(&FSystem);
        FVentevisning.reset();
    }

    THovedvindue(const THovedvindue &) = delete;
    THovedvindue &operator=(const THovedvindue &) = delete;

    TfrmOpgavevalg *Opgavevalg() const { return qobject_cast<TfrmOpgavevalg *>(FVindue->AktueltModul()); }

    // "Opgavevalg" open, its statement ready to start; the first time the user types the property's number.
    bool TilOpgavevalg(bool Ejendom = false)
    {
        FVindue->StartOpgavevalg();
        if (Ejendom) {
            if (!VentTil([this] { return Opgavevalg() && !Opgavevalg()->IsLoading(); }))
                return false;
            TQ27Edit *felt = Opgavevalg()->edEjendom;
            felt->setFocus();
            felt->setText(QStringLiteral("10001"));
            QKeyEvent tryk(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(felt, &tryk);
        }
        return VentTil([this] {
            TfrmOpgavevalg *valg = Opgavevalg();
            if (TfrmOpgorelseBilledeSuper::AabneBilleder() != 0 || !valg || valg->IsLoading()
                || !valg->mniStartOpgoerelse->isEnabled())
                return false;
            for (const TKOVRequestHandler *r : {valg->reqPeriodeDialog, valg->reqCheckPersonOpl,
                     valg->reqTjekOpfriskBeroert, valg->reqOpbygBillede, valg->reqFocusIBillede})
                if (r->HasWaitingRequest())
                    return false;
            return QApplication::activeModalWidget() == nullptr;
        });
    }

    // The first picture once its lines are loaded; null when it does not come.
    TfrmOpgorelseBillede *StartOpgoerelse()
    {
        Opgavevalg()->mniStartOpgoerelse->trigger();
        TfrmOpgorelseBillede *billede = nullptr;
        const bool vist = VentTil([&] {
            billede = qobject_cast<TfrmOpgorelseBillede *>(FVindue->AktueltModul());
            return billede && billede->BilledKode() == QLatin1String("FI") && !billede->IsLoading()
                && !billede->reqIndlaesData->HasWaitingRequest()
                && billede->grPrimaerKonti->GetObjectList()->Count() == kLinier;
        });
        return vist ? billede : nullptr;
    }

private:
    TSystemKlasse &FSystem;
    std::optional<TServerWaitDisplay> FVentevisning;
    QTimer FLukker;
    std::unique_ptr<TfrmMainForm> FVindue;
};

void BM_StartOpgoerelse(benchmark::State &State)
{
    TMiljoe *miljoe = StandinBench::FaellesMiljoe<TMiljoe>(State);
    if (!miljoe)
        return;
    THovedvindue hoved(miljoe->System());
    if (!hoved.TilOpgavevalg(true)) {
        State.SkipWithError("the task selection did not offer the statement");
        return;
    }
    int linier = 0;
    for (auto _ : State) {
        TfrmOpgorelseBillede *billede = hoved.StartOpgoerelse();
        if (!billede) {
            State.SkipWithError("the first picture did not show its 500 lines");
            break;
        }
        billede->grPrimaerKonti->repaint();
        linier = billede->grPrimaerKonti->GetObjectList()->Count();
        State.PauseTiming();
        const bool tilbage = hoved.TilOpgavevalg();
        State.ResumeTiming();
        if (!tilbage) {
            State.SkipWithError("the task selection did not come back");
            break;
        }
    }
    State.counters["lines"] = linier;
}
BENCHMARK(BM_StartOpgoerelse)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(10));

// On the picture "Start opgørelse" opened: the bank's closing amount changed as "Slut postering" saves it
// (the combined call with the posting, its counter-posting and the recalculation), then the picture's
// reload until its lines are painted again. The amount moves back and forth, so the data stays as it was.
void BM_StartOpgoerelseLinieAendring(benchmark::State &State)
{
    TMiljoe *miljoe = StandinBench::FaellesMiljoe<TMiljoe>(State);
    if (!miljoe)
        return;
    THovedvindue hoved(miljoe->System());
    TfrmOpgorelseBillede *billede = hoved.TilOpgavevalg(true) ? hoved.StartOpgoerelse() : nullptr;
    if (!billede) {
        State.SkipWithError("the first picture did not show its 500 lines");
        return;
    }
    double beloeb = 150;
    for (auto _ : State) {
        if (!SlutPostering::GemAendring(
                billede, beloeb, QStringLiteral("TfrmStatusEfterPosteringLilleDialog.gemPosteringer"))) {
            State.SkipWithError("the change was refused");
            break;
        }
        beloeb = -beloeb;
        billede->IndlaesDataSenere(0);
        if (!VentTil([billede] { return !billede->reqIndlaesData->HasWaitingRequest(); })) {
            State.SkipWithError("the reload did not run");
            break;
        }
        billede->grPrimaerKonti->repaint();
    }
    TBundledCallsController::DiscardBundledCalls();
    State.counters["lines"] = billede->grPrimaerKonti->GetObjectList()->Count();
}
BENCHMARK(BM_StartOpgoerelseLinieAendring)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(20));

} // namespace StartOpgoerelseBench
