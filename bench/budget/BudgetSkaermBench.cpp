// The budget entry screen "Budget" over Østergård's budget task with 2,000 generated account lines on the
// stand-in, as DEMO in a window of 1280 x 800, on "R&esultat" with the five columns of the default set-up:
// - the tab from the answer text of its list call to the painted grid, listed again (its line objects
//   refreshed) and in a first opening (made anew, the opening's other calls included) (under 120 ms);
// - the screen from "&Budget" to its painted tab, the stand-in's listing included (under 300 ms);
// - a typed amount's round trip: the save, the answer's lines through ReloadList, the painted grid (under
//   250 ms); and the same when the save finds the connection lost and the session is made anew before the
//   save is repeated, as after "Etabler forbindelse" (under 400 ms);
// - a month typed in the monthly-distribution grid, recalculated by opdaterMaanedsfordeling and shown
//   (under 50 ms);
// - the grid's share of a keystroke: Down or Up through the unfolded lines, with the repaint (under 16 ms).

#include <memory>

#include <QApplication>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <benchmark/benchmark.h>

#include "../../tests/client/budget/forms/BudgetTestEjer.h"
#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27TreeGrid.h"
#include "interfaces/budget/co/ResultatBudgetLinieStateCO.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetMaanedsfordelingslinieStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/frameMaanedsfordeling.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaFacade.h"

namespace BudgetSkaermBench {

constexpr int kLinier = 2000;
// The budget column's amount on "R&esultat" at detail level 1 (Konto, Privat, Moms, then a column each).
constexpr int kBudgetBeloeb = 4;

// The transport to the stand-in. It keeps the answer text of the last listResultatBudget, and while
// Gentag is set it answers that call from the kept text, so that the client's side is measured alone.
class TResultatTransport : public TJson_Controller
{
public:
    bool Gentag = false;
    QByteArray Svar;
    // The next line save finds the connection lost, as when the server went away under it.
    bool AfbrydNaesteGem = false;

protected:
    Wire::TJsonDocument DoSend(const QString &RequestText) override
    {
        if (AfbrydNaesteGem && RequestText.contains(QLatin1String(R"("methodName":"saveResultatBudgetLinie")"))) {
            AfbrydNaesteGem = false;
            throw EExternalException(QStringLiteral("Forbindelsen blev afbrudt"));
        }
        const bool resultat = RequestText.contains(QLatin1String(R"("methodName":"listResultatBudget")"));
        if (resultat && Gentag && !Svar.isEmpty())
            return ParseAnswer(Svar);
        Wire::TJsonDocument svar = TJson_Controller::DoSend(RequestText);
        if (resultat)
            Svar = QByteArray(svar.Text().data(), qsizetype(svar.Text().size()));
        return svar;
    }
};

class TMiljoe : public StandinBench::TSkaermSession
{
public:
    TMiljoe()
        : TSkaermSession({QStringLiteral("--budget-lines"), QString::number(kLinier)})
    { }

    TResultatTransport Transport;
    int Beskeder = 0;
};

// The shared environment in use by one benchmark: while it lives the client talks through its transport
// and the server's questions are answered Yes, as a user going on would. Empty, with the benchmark
// skipped, when the environment could not be made.
class TBrug
{
public:
    explicit TBrug(benchmark::State &State)
        : FMiljoe(StandinBench::FaellesMiljoe<TMiljoe>(State))
    {
        if (!FMiljoe)
            return;
        TJson_Controller::SetCurrent(&FMiljoe->Transport);
        SetMessageBoxHook([miljoe = FMiljoe](const TKOVMessageBoxRequest &) {
            ++miljoe->Beskeder;
            return KOVMessageBox::IDYES;
        });
    }
    ~TBrug()
    {
        if (!FMiljoe)
            return;
        FMiljoe->Transport.Gentag = false;
        SetMessageBoxHook({});
        TJson_Controller::SetCurrent(nullptr);
    }
    TBrug(const TBrug &) = delete;
    TBrug &operator=(const TBrug &) = delete;

    explicit operator bool() const { return FMiljoe != nullptr; }
    TMiljoe &operator*() const { return *FMiljoe; }
    TMiljoe *operator->() const { return FMiljoe; }

private:
    TMiljoe *FMiljoe;
};

// The requests of the operation that the stand-in has logged so far.
qsizetype Kald(const TMiljoe &Miljoe, const QString &Operation)
{
    QFile log(Miljoe.LogPath());
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).count(Operation) : 0;
}

// "Budget" opened and shown as "&Budget" opens it; its first tab is listed as it shows.
std::unique_ptr<TfrmBudget> AabnSkaerm()
{
    auto skaerm = std::make_unique<TfrmBudget>();
    skaerm->resize(1280, 800);
    skaerm->show();
    QApplication::processEvents();
    skaerm->gridResultat->repaint();
    return skaerm;
}

// The screen opened for a benchmark, its tab unfolded when asked; null, with the benchmark skipped, when
// there is no environment or "R&esultat" did not list the generated lines in five columns.
std::unique_ptr<TfrmBudget> AabnResultat(const TBrug &Miljoe, benchmark::State &State, bool Udfoldet = false)
{
    if (!Miljoe)
        return nullptr;
    std::unique_ptr<TfrmBudget> skaerm = AabnSkaerm();
    if (skaerm->aktivFane() != TfrmBudget::fResultat || skaerm->gridResultat->listeAlle()->Count() < kLinier
        || skaerm->AntalKolonner() != 5) {
        State.SkipWithError("\"R&esultat\" did not list the 2,000 lines in five columns");
        return nullptr;
    }
    if (Udfoldet) {
        skaerm->gridResultat->ExpandAll();
        skaerm->gridResultat->OpdaterVisning();
    }
    return skaerm;
}

void BM_ResultatFraSvarTilGrid(benchmark::State &State)
{
    const TBrug miljoe(State);
    std::unique_ptr<TfrmBudget> skaerm = AabnResultat(miljoe, State);
    if (!skaerm)
        return;
    miljoe->Transport.Gentag = true;
    TQ27TreeGrid *grid = skaerm->gridResultat;
    for (auto _ : State) {
        skaerm->indlaesResultat();
        grid->repaint();
    }
    State.counters["linier"] = double(grid->listeAlle()->Count());
    State.counters["svar_MiB"] = double(miljoe->Transport.Svar.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ResultatFraSvarTilGrid)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(20));

// Openings of the screen, each timed to its painted tab. FraTekst: the tab is answered from the kept text,
// so the first listing is measured with its line objects made anew (the other calls of the opening go to
// the stand-in); otherwise the whole opening with the stand-in.
void Aabninger(benchmark::State &State, bool FraTekst)
{
    const TBrug miljoe(State);
    // The tab's answer text is kept by the opening before the runs.
    if (FraTekst ? !AabnResultat(miljoe, State) : !miljoe)
        return;
    miljoe->Transport.Gentag = FraTekst;
    int linier = 0;
    for (auto _ : State) {
        std::unique_ptr<TfrmBudget> skaerm = AabnSkaerm();
        State.PauseTiming();
        linier = skaerm->gridResultat->listeAlle()->Count();
        skaerm.reset();
        QApplication::processEvents();
        State.ResumeTiming();
    }
    if (linier < kLinier)
        State.SkipWithError("\"R&esultat\" did not list the 2,000 lines");
    State.counters["linier"] = linier;
}

void BM_ResultatFoersteSvarTilGrid(benchmark::State &State)
{
    Aabninger(State, true);
}
BENCHMARK(BM_ResultatFoersteSvarTilGrid)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(10));

void BM_BudgetAabn(benchmark::State &State)
{
    Aabninger(State, false);
}
BENCHMARK(BM_BudgetAabn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(10));

// Types the amount into the budget column of the line, as a user does; false when the cell takes no
// editor.
bool Skriv(TQ27TreeGrid *Grid, TKOVForretningsKlasse *Linie, double Beloeb)
{
    Grid->setFocus();
    Grid->FocusCell(kBudgetBeloeb, Grid->FixedRows() + Grid->GetObjectList()->IndexOf(Linie), true);
    QWidget *felt = Grid->Editor();
    if (!felt)
        return false;
    QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(felt, QString::number(Beloeb, 'f', 0));
    return true;
}

// The stored amount shown again: the save, the answer's lines into the grid, the refresh after it.
void Gem(TQ27TreeGrid *Grid)
{
    Grid->UpdateCurrentCell();
    QApplication::processEvents();
    Grid->repaint();
}

// An account line from the middle of the unfolded tab down that the server saves without a question
// (the round trip of one save); null when none is found.
TResultatBudgetLinieStateCO *LinieUdenSpoergsmaal(TMiljoe &Miljoe, TQ27TreeGrid *Grid)
{
    // Each save shows the lines anew, in a new list of the shown lines.
    for (int i = Grid->GetObjectList()->Count() / 2; i < Grid->GetObjectList()->Count(); ++i) {
        auto *linie = static_cast<TResultatBudgetLinieStateCO *>(Grid->GetObjectList()->Objects(i));
        if (linie->kontoGrund() <= 0 || linie->genereretIalt() || linie->resultatKol2() == 0)
            continue;
        const int beskeder = Miljoe.Beskeder;
        if (!Skriv(Grid, linie, linie->resultatKol2() + 100))
            continue;
        Gem(Grid);
        if (Miljoe.Beskeder == beskeder)
            return linie;
    }
    return nullptr;
}

void BM_TastetBeloebRundtur(benchmark::State &State)
{
    const TBrug miljoe(State);
    std::unique_ptr<TfrmBudget> skaerm = AabnResultat(miljoe, State, true);
    if (!skaerm)
        return;
    TQ27TreeGrid *grid = skaerm->gridResultat;
    TResultatBudgetLinieStateCO *linie = LinieUdenSpoergsmaal(*miljoe, grid);
    if (!linie) {
        State.SkipWithError("no account line is saved without a question");
        return;
    }
    const qsizetype gemninger = Kald(*miljoe, QStringLiteral("saveResultatBudgetLinie"));
    double beloeb = linie->resultatKol2();
    bool gemt = true;
    for (auto _ : State) {
        State.PauseTiming();
        // Another amount each time, so that every save is a change.
        beloeb += 100;
        if (!Skriv(grid, linie, beloeb)) {
            State.SkipWithError("the budget amount is not editable");
            return;
        }
        State.ResumeTiming();
        Gem(grid);
        gemt = gemt && linie->resultatKol2() == beloeb && linie->resultatKol2Tastet();
    }
    if (!gemt)
        State.SkipWithError("a typed amount did not come back saved");
    State.counters["linier"] = double(grid->listeAlle()->Count());
    State.counters["gemninger_pr_runde"]
        = double(Kald(*miljoe, QStringLiteral("saveResultatBudgetLinie")) - gemninger) / double(State.iterations());
}
BENCHMARK(BM_TastetBeloebRundtur)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(20));

// The round trip of a typed amount whose save finds the connection lost: the reconnect makes the session anew
// as "Etabler forbindelse" does (a new session, the client registered, the property opened again, the facades
// made anew), and the save is repeated through the new facade and stored once.
void BM_TastetBeloebMedGenforbindelse(benchmark::State &State)
{
    const TBrug miljoe(State);
    std::unique_ptr<TfrmBudget> skaerm = AabnResultat(miljoe, State, true);
    if (!skaerm)
        return;
    TQ27TreeGrid *grid = skaerm->gridResultat;
    TResultatBudgetLinieStateCO *linie = LinieUdenSpoergsmaal(*miljoe, grid);
    if (!linie) {
        State.SkipWithError("no account line is saved without a question");
        return;
    }
    TSystemKlasse &system = miljoe->System();
    int genforbindelser = 0;
    system.SetReconnectHandler([&genforbindelser](TSystemKlasse *System) {
        ++genforbindelser;
        System->ClearFacades();
        corbafw::TSessionBrokerStub().createSession(TSikkerhedFacadeCO::EnCryptString(QStringLiteral("DEMO")),
            TSikkerhedFacadeCO::EnCryptString(QStringLiteral("demo")));
        const std::unique_ptr<TKOVError> svar(System->sikkerhedFacade()->logPaa(10001, true));
        System->OpenMember(4, 10001, false);
        return System->aktueltMedlem() != nullptr;
    });
    const auto nulstil = qScopeGuard([&system] { system.SetReconnectHandler({}); });
    const qsizetype gemninger = Kald(*miljoe, QStringLiteral("saveResultatBudgetLinie"));
    double beloeb = linie->resultatKol2();
    bool gemt = true;
    for (auto _ : State) {
        State.PauseTiming();
        beloeb += 100;
        if (!Skriv(grid, linie, beloeb)) {
            State.SkipWithError("the budget amount is not editable");
            return;
        }
        miljoe->Transport.AfbrydNaesteGem = true;
        State.ResumeTiming();
        Gem(grid);
        gemt = gemt && linie->resultatKol2() == beloeb && linie->resultatKol2Tastet();
    }
    if (!gemt || genforbindelser != int(State.iterations()))
        State.SkipWithError("a typed amount did not come back saved after one reconnect");
    State.counters["gemninger_pr_runde"]
        = double(Kald(*miljoe, QStringLiteral("saveResultatBudgetLinie")) - gemninger) / double(State.iterations());
}
BENCHMARK(BM_TastetBeloebMedGenforbindelse)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(10));

// The monthly-distribution frame in an owner of its own, showing account 1010 00 in the budget column.
class TFordelingsVaert
{
public:
    explicit TFordelingsVaert(benchmark::State &State)
    {
        TSystemKlasse *system = SystemKlasse();
        TKOVObjectList *kolonner = nullptr;
        TKOVObjectList *linier = nullptr;
        TMultiError *fejl = nullptr;
        system->BudgetFacade()->listResultatBudget(system->aktueltMedlem()->systemNummer(),
            system->aktuelBudgetVersionNr(), kolonner, linier, fejl, false, false, false, true,
            TfrmBudget::BrugConfig(), true, true);
        Kolonner.reset(kolonner);
        const TEjetObjektListe linierEjer(linier);
        const std::unique_ptr<TMultiError> fejlEjer(fejl);
        for (int i = 0; Kolonner && i < Kolonner->Count(); ++i) {
            auto *k = static_cast<TKolonneOpstillingStateCO *>(Kolonner->Objects(i));
            if (k->opgType() == budget::OpgaveType::BUDGETOPGAVE && !Ejer.AktuelKolonne)
                Ejer.AktuelKolonne = k;
        }
        Ejer.ValgtKolonne = Ejer.AktuelKolonne;
        Frame = new TframeMaanedsfordeling(&Ejer);
        Ejer.layout()->addWidget(Frame);
        Ejer.resize(1000, 720);
        Ejer.show();
        QApplication::setActiveWindow(&Ejer);
        if (!Ejer.AktuelKolonne || Frame->VisKonto(0, 0, 1010, 0, false, 0) || !Frame->Linier())
            State.SkipWithError("the distribution of 1010 00 did not show");
    }

    TEjetObjektListe Kolonner;
    TBudgetTestEjer Ejer;
    TframeMaanedsfordeling *Frame = nullptr;
};

void BM_MaanedRettet(benchmark::State &State)
{
    const TBrug miljoe(State);
    if (!miljoe)
        return;
    TFordelingsVaert vaert(State);
    TframeMaanedsfordeling *frame = vaert.Frame;
    if (!frame->Linier())
        return;
    TQ27BudgetGrid *grid = frame->gridMFPosteringer;
    int kolonne = -1;
    for (int c = 0; c < grid->ColCount(); ++c) {
        const TObjectColumn *k = grid->GetColumnByGridCol(c);
        if (k && k->PropertyName == QLatin1String("visBelobEkstern"))
            kolonne = c;
    }
    int marts = -1;
    for (int i = 0; i < frame->Linier()->Count(); ++i) {
        if (static_cast<TBudgetMaanedsfordelingslinieStateCO *>(frame->Linier()->Objects(i))->maanedTekst()
            == QLatin1String("Marts"))
            marts = i;
    }
    if (kolonne < 0 || marts < 0) {
        State.SkipWithError("no external amount of March");
        return;
    }
    const qsizetype opdateringer = Kald(*miljoe, QStringLiteral("opdaterMaanedsfordeling"));
    double beloeb = 5000;
    bool vist = true;
    for (auto _ : State) {
        State.PauseTiming();
        beloeb += 100;
        grid->setFocus();
        grid->FocusCell(kolonne, grid->FixedRows() + marts, true);
        QWidget *felt = grid->Editor();
        if (!felt) {
            State.SkipWithError("March is not editable");
            return;
        }
        QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(felt, QString::number(beloeb, 'f', 0));
        State.ResumeTiming();
        grid->UpdateCurrentCell();
        // The recalculation runs once the grid has stored the cell.
        QApplication::processEvents();
        grid->repaint();
        State.PauseTiming();
        const auto *linie = static_cast<TBudgetMaanedsfordelingslinieStateCO *>(frame->Linier()->Objects(marts));
        vist = vist && linie->visBelobEkstern() == beloeb;
        State.ResumeTiming();
    }
    if (!vist)
        State.SkipWithError("the typed month was not shown recalculated");
    State.counters["opdateringer_pr_runde"]
        = double(Kald(*miljoe, QStringLiteral("opdaterMaanedsfordeling")) - opdateringer) / double(State.iterations());
}
BENCHMARK(BM_MaanedRettet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(20));

// One key through the unfolded tab: the move and the repaint it causes; at either end the direction turns.
void BM_GridTastetryk(benchmark::State &State)
{
    const TBrug miljoe(State);
    std::unique_ptr<TfrmBudget> skaerm = AabnResultat(miljoe, State, true);
    if (!skaerm)
        return;
    TQ27TreeGrid *grid = skaerm->gridResultat;
    QApplication::setActiveWindow(skaerm.get());
    grid->setFocus();
    grid->FocusCell(kBudgetBeloeb, grid->FixedRows(), true);
    QApplication::processEvents();
    Qt::Key tast = Qt::Key_Down;
    for (auto _ : State) {
        QTest::keyClick(grid, tast);
        QApplication::processEvents();
        if (grid->Row() >= grid->RowCount() - 1)
            tast = Qt::Key_Up;
        else if (grid->Row() <= grid->FixedRows())
            tast = Qt::Key_Down;
    }
    State.counters["raekker"] = grid->RowCount();
}
BENCHMARK(BM_GridTastetryk)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(500));

} // namespace BudgetSkaermBench
