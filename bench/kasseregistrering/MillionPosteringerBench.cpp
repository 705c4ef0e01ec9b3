// The cash book of a property with a million postings on the stand-in: the screen's opening until the
// first page of postings is painted and the balances per payment type are shown, the balances alone, and
// the account card of the current year for a quiet account and for the busiest one: its extract alone, and
// the card's dialog from its creation until the first page of lines is painted; and the memory that ten
// minutes of the busiest card leave held.

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include "../common/BareParse.h"
#include "../common/CannedAnswer.h"
#include "../common/Gentagelser.h"
#include "../common/ServerLog.h"
#include "KassebogSession.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_co.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "interfaces/runtime/JsonReader.h"
#include "interfaces/runtime/WireCodec.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/kasseregistrering/forms/frameSummer.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"
#include "platform/Kalender.h"

namespace MillionPosteringerBench {

constexpr int kMillionPosteringer = 1000000;

// The server with a million generated postings of Østergård and the consultant logged on there.
class TMillionMiljoe : public StandinBench::TSession
{
public:
    TMillionMiljoe()
        : TSession({QStringLiteral("--generate-postings"), QStringLiteral("10001:%1").arg(kMillionPosteringer)})
    {
        RegisterPosteringerClasses();
        StandinBench::LogKassebogenPaa(*this);
    }

    int SystemNummer() { return System().aktueltMedlem()->systemNummer(); }

    static TMillionMiljoe *Faelles(benchmark::State &State)
    {
        return StandinBench::FaellesMiljoe<TMillionMiljoe>(State);
    }
};

// The cash-book screen's posting grid and sums frame, as the screen puts them together.
class TMillionVaert : public TfrmQ27
{
public:
    TMillionVaert()
    {
        using namespace Q27Layout;
        Build(
            this, Column({Q27_CONTROL(fmPosteringsGrid).Stretch(1), Q27_CONTROL(fmSummer), Q27_CONTROL(fmErrorPanel)}));
        fmPosteringsGrid->SetFejlpanel(fmErrorPanel);
        fmSummer->SetPosteringsGrid(fmPosteringsGrid->grPosteringer);
        resize(1280, 800);
    }

    TfmPosteringsGrid *fmPosteringsGrid = nullptr;
    TfmSummer *fmSummer = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
};

void BM_MillionKassebogAabnes(benchmark::State &State)
{
    if (!TMillionMiljoe::Faelles(State))
        return;
    for (auto _ : State) {
        auto vaert = std::make_unique<TMillionVaert>();
        vaert->show();
        QApplication::setActiveWindow(vaert.get());
        vaert->fmSummer->HentSaldi();
        QElapsedTimer tid;
        tid.start();
        while (vaert->fmPosteringsGrid->ListeStatus() != 1) {
            if (tid.elapsed() > 20000) {
                State.SkipWithError("the first page did not come");
                return;
            }
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        vaert->fmPosteringsGrid->grPosteringer->repaint();
        vaert->fmSummer->repaint();
        State.PauseTiming();
        const bool saldi = vaert->fmSummer->Saldi() && vaert->fmSummer->Saldi()->Count() > 0;
        vaert.reset();
        QApplication::processEvents();
        // A skipped run must leave the loop with its timing paused.
        if (!saldi) {
            State.SkipWithError("no balances");
            break;
        }
        State.ResumeTiming();
    }
}
BENCHMARK(BM_MillionKassebogAabnes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(10));

void BM_MillionSaldoPrBetalingsart(benchmark::State &State)
{
    TMillionMiljoe *miljoe = TMillionMiljoe::Faelles(State);
    if (!miljoe)
        return;
    auto facade = miljoe->System().kasseregistreringFacade();
    for (auto _ : State) {
        TKOVObjectList *linier = facade->listSaldoPrBetArt(miljoe->SystemNummer());
        if (linier->Count() == 0)
            State.SkipWithError("no balances");
        FreeAndNilObjectList(linier);
    }
}
BENCHMARK(BM_MillionSaldoPrBetalingsart)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reconciliation's balances of the property over the period the server proposes and over the current
// year, as the reconciliation screen lists them, with the server's own share from its request log.
void BM_MillionAfstemningsSaldi(benchmark::State &State)
{
    TMillionMiljoe *miljoe = TMillionMiljoe::Faelles(State);
    if (!miljoe)
        return;
    auto facade = miljoe->System().kasseregistreringFacade();
    TKOVDate fra;
    TKOVDate til;
    auto *fraPeger = &fra;
    auto *tilPeger = &til;
    if (State.range(0) == 0) {
        facade->foreslaaAfstemningPeriode(fraPeger, miljoe->SystemNummer(), tilPeger);
    } else {
        const int aar = Kalender::IDag().year();
        fra.SetAsInteger(aar * 10000 + 101);
        til.SetAsInteger(aar * 10000 + 1231);
    }
    const qint64 offset = QFileInfo(miljoe->LogPath()).size();
    qint64 antal = 0;
    for (auto _ : State) {
        TPosteringError *fejl = nullptr;
        TPosteringError *advarsler = nullptr;
        TMultiError *spoergsmaal = nullptr;
        TKOVObjectList *linier
            = facade->listAfstemningsSaldi(fejl, &fra, advarsler, spoergsmaal, 0, miljoe->SystemNummer(), &til);
        antal = linier->Count();
        FreeAndNilObjectList(linier);
        delete fejl;
        delete advarsler;
        delete spoergsmaal;
    }
    State.counters["lines"] = double(antal);
    State.counters["period_days"] = til.AsDate() - fra.AsDate() + 1;
    State.counters["server_ms_median"] = StandinBench::Percentile(
        StandinBench::ServerMs(miljoe->LogPath(), offset, QStringLiteral("listAfstemningsSaldi")), 0.5);
}
// 0: the proposed period; 1: the current year.
BENCHMARK(BM_MillionAfstemningsSaldi)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The current year of the generated postings, as the card's period: until April the server's books are
// still in the year just ended.
TPeriodeStateCO *DetteAar()
{
    const QDate idag = Kalender::IDag();
    const int aar = idag.month() <= 3 ? idag.year() - 1 : idag.year();
    auto *periode = CreateNew<TPeriodeStateCO>();
    periode->fraDato()->SetAsInteger(aar * 10000 + 101);
    periode->tilDato()->SetAsInteger(aar * 10000 + 1231);
    return periode;
}

// The lines of the card of Konto (account * 100 + sub-account) over Periode, through the facade; the sums
// go at once.
TKOVObjectList *Kontokortet(TMillionMiljoe &Miljoe, int Konto, TPeriodeStateCO *Periode)
{
    TKontokortSummerStateCO *summer = nullptr;
    TKOVObjectList *linier = Miljoe.System().posteringerFacade()->udtraekKontokort(
        Konto / 100, summer, Konto % 100, Periode, QChar(u' '), -1, -1, Miljoe.SystemNummer(), QChar(u' '));
    if (summer)
        summer->Free();
    return linier;
}

// The card of the basic account (argument: account * 100 + sub-account) over the current year.
void BM_MillionKontokort(benchmark::State &State)
{
    TMillionMiljoe *miljoe = TMillionMiljoe::Faelles(State);
    if (!miljoe)
        return;
    const int konto = int(State.range(0));
    auto *periode = DetteAar();
    qint64 antal = 0;
    const qint64 offset = QFileInfo(miljoe->LogPath()).size();
    std::vector<double> totalMs;
    for (auto _ : State) {
        QElapsedTimer tid;
        tid.start();
        TKOVObjectList *linier = Kontokortet(*miljoe, konto, periode);
        antal = linier->Count();
        FreeAndNilObjectList(linier);
        totalMs.push_back(double(tid.nsecsElapsed()) / 1e6);
    }
    State.counters["lines"] = double(antal);
    // The server's own share (its query and answer text) and the rest: the transfer, the decoding, the
    // client objects and their release.
    const std::vector<double> serverMs
        = StandinBench::ServerMs(miljoe->LogPath(), offset, QStringLiteral("udtraekKontokort"));
    if (serverMs.size() == totalMs.size()) {
        std::vector<double> clientMs(totalMs.size());
        for (std::size_t i = 0; i < totalMs.size(); ++i)
            clientMs[i] = totalMs[i] - serverMs[i];
        State.counters["server_ms_median"] = StandinBench::Percentile(serverMs, 0.5);
        State.counters["client_ms_median"] = StandinBench::Percentile(clientMs, 0.5);
    }
    periode->Free();
}
// 5110-00 holds the fewest of the generated postings, 2010-00 ("Indkøbt foder") the most.
BENCHMARK(BM_MillionKontokort)->Arg(511000)->Arg(201000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The transport that lets each answer through and keeps the text of the last.
class TGemtSvar : public TJson_Controller
{
public:
    std::string Tekst;

protected:
    Wire::TJsonDocument DoSend(const QString &RequestText) override
    {
        Wire::TJsonDocument svar = TJson_Controller::DoSend(RequestText);
        Tekst = std::string(svar.Text());
        return svar;
    }
};

// The client's steps with the card's answer (argument as above), the answer fetched once from the server and
// then given by a canned transport, each step timed by the thread's CPU clock: the bare parse of the text
// for comparison, the transport's check that reads the lines into value classes, the client objects made
// from them in the identity map, and the objects' release. What the extract adds to these is the server's
// time and the transfer. Beside them, by the wall clock, the same check as the transport makes it of an
// answer that comes in pieces with its length announced: a long list is read on several threads there.
void BM_MillionKontokortTrin(benchmark::State &State)
{
    TMillionMiljoe *miljoe = TMillionMiljoe::Faelles(State);
    if (!miljoe)
        return;
    const int konto = int(State.range(0));
    auto *periode = DetteAar();
    const auto udtraek = [&] { return Kontokortet(*miljoe, konto, periode); };
    std::string tekst;
    {
        TGemtSvar gemt;
        TJson_Controller::SetCurrent(&gemt);
        TKOVObjectList *linier = udtraek();
        FreeAndNilObjectList(linier);
        TJson_Controller::SetCurrent(nullptr);
        tekst = std::move(gemt.Tekst);
    }
    const TWireOperation *op = Wire::FindOperation(posteringer::PosteringerFacade::WireInterface, "udtraekKontokort");
    BenchMeasure::TCannedAnswer kanal(tekst);
    TJson_Controller::SetCurrent(&kanal);
    const QByteArray svar = QByteArray::fromStdString(tekst);
    double parse = 0, scan = 0, objekter = 0, frigivelse = 0, stykker = 0;
    qint64 antal = 0;
    for (auto _ : State) {
        const auto s0 = std::chrono::steady_clock::now();
        {
            Wire::TAnswerReader laeser(op);
            laeser.Reserve(tekst.size());
            constexpr std::size_t kStykke = 512 * 1024;
            for (std::size_t ved = 0; ved < tekst.size(); ved += kStykke)
                laeser.Append(tekst.data() + ved, std::min(kStykke, tekst.size() - ved));
            boost::system::error_code fejl;
            benchmark::DoNotOptimize(laeser.Finish(fejl));
        }
        stykker += std::chrono::duration<double>(std::chrono::steady_clock::now() - s0).count();
        const double t0 = BenchMeasure::ThreadSeconds();
        BenchMeasure::BareParse(tekst);
        const double t1 = BenchMeasure::ThreadSeconds();
        boost::system::error_code fejl;
        benchmark::DoNotOptimize(Wire::ScanAnswer(svar, op, fejl));
        const double t2 = BenchMeasure::ThreadSeconds();
        TKOVObjectList *linier = udtraek();
        const double t3 = BenchMeasure::ThreadSeconds();
        antal = linier->Count();
        FreeAndNilObjectList(linier);
        const double t4 = BenchMeasure::ThreadSeconds();
        parse += t1 - t0;
        scan += t2 - t1;
        objekter += (t3 - t2) - (t2 - t1);
        frigivelse += t4 - t3;
        State.SetIterationTime(t4 - t1);
    }
    TJson_Controller::SetCurrent(nullptr);
    const double runder = double(State.iterations());
    State.counters["lines"] = double(antal);
    State.counters["answer_mb"] = double(tekst.size()) / 1e6;
    State.counters["bare_parse_ms"] = parse * 1000 / runder;
    State.counters["scan_ms"] = scan * 1000 / runder;
    State.counters["pieces_ms"] = stykker * 1000 / runder;
    State.counters["objects_ms"] = objekter * 1000 / runder;
    State.counters["release_ms"] = frigivelse * 1000 / runder;
    periode->Free();
}
BENCHMARK(BM_MillionKontokortTrin)->Arg(511000)->Arg(201000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The card's dialog of an account (argument as above) as the cash book opens it: created, its fetch run
// and the first page of lines painted with the sums.
void BM_MillionKontokortVises(benchmark::State &State)
{
    TMillionMiljoe *miljoe = TMillionMiljoe::Faelles(State);
    if (!miljoe)
        return;
    auto *periode = DetteAar();
    auto *konto = CreateNew<TKontoStateCO>();
    konto->kontonummer()->SetAsInteger(int(State.range(0)));
    qint64 antal = 0;
    for (auto _ : State) {
        std::unique_ptr<TfrmKontokort> kort(TfrmQ27Dialog::Create<TfrmKontokort>(nullptr));
        kort->Initialiser(nullptr, nullptr, false, konto, periode, true);
        kort->show();
        QApplication::setActiveWindow(kort.get());
        while (kort->reqFremsoeg->HasWaitingRequest())
            QApplication::processEvents();
        QApplication::processEvents();
        kort->gridPosteringer->repaint();
        kort->panSum->repaint();
        State.PauseTiming();
        antal = kort->gridPosteringer->GetObjectList()->Count();
        kort.reset();
        QApplication::processEvents();
        if (antal == 0) {
            State.SkipWithError("no lines");
            break;
        }
        State.ResumeTiming();
    }
    State.counters["lines"] = double(antal);
    konto->Free();
    periode->Free();
}
BENCHMARK(BM_MillionKontokortVises)
    ->Arg(511000)
    ->Arg(201000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(5));

// The process's resident memory in MB.
double ResidentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

// Use at a million postings: the busiest account's card opened, shown and closed again and again for ten
// minutes (Q27_BENCH_SEKUNDER seconds where given; one card in the sanitizer's single run). The resident
// memory after the first card, at the end and at its highest, beside what the allocator holds in use and
// free at the end: memory that stays held grows the first, memory freed but not given back the second.
void BM_MillionKontokortTiMinutter(benchmark::State &State)
{
    TMillionMiljoe *miljoe = TMillionMiljoe::Faelles(State);
    if (!miljoe)
        return;
    const QByteArray sekunder = qgetenv("Q27_BENCH_SEKUNDER");
    const qint64 varighedMs = std::getenv("Q27_BENCH_ONCE") ? 0 : (sekunder.isEmpty() ? 600 : sekunder.toInt()) * 1000;
    auto *periode = DetteAar();
    auto *konto = CreateNew<TKontoStateCO>();
    konto->kontonummer()->SetAsInteger(511000);
    for (auto _ : State) {
        QElapsedTimer ur;
        ur.start();
        int kort = 0;
        double foerste = 0, hoejeste = 0, rss = 0;
        do {
            {
                std::unique_ptr<TfrmKontokort> dialog(TfrmQ27Dialog::Create<TfrmKontokort>(nullptr));
                dialog->Initialiser(nullptr, nullptr, false, konto, periode, true);
                dialog->show();
                while (dialog->reqFremsoeg->HasWaitingRequest())
                    QApplication::processEvents();
                QApplication::processEvents();
                dialog->gridPosteringer->repaint();
                if (dialog->gridPosteringer->GetObjectList()->Count() == 0) {
                    State.SkipWithError("no lines");
                    break;
                }
            }
            QApplication::processEvents();
            ++kort;
            rss = ResidentMb();
            if (kort == 1)
                foerste = rss;
            hoejeste = std::max(hoejeste, rss);
        } while (ur.elapsed() < varighedMs);
        const struct mallinfo2 heap = mallinfo2();
        State.counters["cards"] = kort;
        State.counters["rss_first_mb"] = foerste;
        State.counters["rss_end_mb"] = rss;
        State.counters["rss_peak_mb"] = hoejeste;
        State.counters["heap_used_mb"] = double(heap.uordblks + heap.hblkhd) / (1024 * 1024);
        State.counters["heap_free_mb"] = double(heap.fordblks) / (1024 * 1024);
    }
    konto->Free();
    periode->Free();
}
BENCHMARK(BM_MillionKontokortTiMinutter)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace MillionPosteringerBench
