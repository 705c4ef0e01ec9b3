// The bank picture "FI" of Østergård as the cash book grows: 10,000, 100,000 and 1,000,000 generated
// postings (the argument), each on a stand-in of its own: the screen from its creation until its lines are
// loaded and painted (target: under 50 ms at a million). The picture's movements on the bank and cash
// accounts are the period's postings of their payment types, so this shows whether it slows as the books
// grow. Beside it the bare anchor: the same accounts' lines by one query straight from the stand-in's
// database into a plain table view, painted.

#include <cstdlib>
#include <memory>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTableView>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"

namespace BilledeVedPosteringerBench {

const TQ27Kolonne kIndlaanKolonner[] = {
    {"T", "", "tjekKode", tyBoolean, 20, 1, 0, 0, taCenter, true},
    {"Konto", "", "kontonummer", tyEmbedded, 70, 7},
    {"Tekst", "", "kontotekst", tyString, 200, 40},
    {"Primo", "", "primoBelob", tyNumeric, 100, 15, 13, 2, taRightJustify, false, true, true},
    {"Bevægelse", "", "omsaetningIAltBelob", tyNumeric, 100, 15, 13, 2, taRightJustify, false, true, true},
    {"Ultimo", "", "ultimoBelob", tyNumeric, 100, 15, 13, 2, taRightJustify, true, true, true},
};

// The picture's accounts and their linked accounts, without the parts that need a started statement.
class TfrmIndlaanVedPosteringer : public TfrmOpgorelseBillede
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "FI")

public:
    Q_INVOKABLE explicit TfrmIndlaanVedPosteringer(QWidget *Owner = nullptr)
        : TfrmOpgorelseBillede(Owner)
    {
        TilfoejKolonner(grPrimaerKonti, kIndlaanKolonner);
    }
    QString HjaelpTitel() const override { return QStringLiteral("Indlån"); }
    int BilledDele() const override { return BILLEDDEL_PRIMAERE_KONTI | BILLEDDEL_TILKNYTTEDE_KONTI; }
};

template<int Antal>
class TMiljoe : public StandinBench::TSkaermSession
{
public:
    TMiljoe()
        : TSkaermSession({QStringLiteral("--generate-postings"), QStringLiteral("10001:%1").arg(Antal)})
    { }
};

bool VentPaaBilledet(TfrmOpgorelseBillede *Form)
{
    QElapsedTimer tid;
    tid.start();
    while (Form->reqIndlaesData->HasWaitingRequest()) {
        if (tid.elapsed() > 30000)
            return false;
        QApplication::processEvents();
    }
    return true;
}

template<int Antal>
void BM_IndlaanAabnes(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TMiljoe<Antal>>(State))
        return;
    int linier = 0;
    for (auto _ : State) {
        auto form = std::make_unique<TfrmIndlaanVedPosteringer>();
        form->resize(1280, 800);
        form->show();
        if (!VentPaaBilledet(form.get())) {
            State.SkipWithError("the picture did not load");
            break;
        }
        form->grPrimaerKonti->repaint();
        State.PauseTiming();
        linier = form->grPrimaerKonti->GetObjectList()->Count();
        form.reset();
        QApplication::processEvents();
        State.ResumeTiming();
    }
    if (linier == 0)
        State.SkipWithError("the picture showed no lines");
    State.counters["linier"] = linier;
}

// The picture's lines without the program: for each account the picture shows, its name, the opening (the
// status postings before the period), the movements (the cash book's day sums of the account and of the
// payment types booked on it) and the closing, in one query over the stand-in's database.
const char *const kBarForespoergsel = R"(
WITH p AS (SELECT json_extract(medlemmer, '$.opgoerelseFradato') AS fra,
                  json_extract(medlemmer, '$.opgoerelseTildato') AS til FROM opgavevalg WHERE system_nummer = ?1),
     j AS (SELECT kontoplan_nr, kreds_nr FROM ejendom WHERE system_nummer = ?1),
     k AS (SELECT value AS konto FROM json_each(?2)),
     l AS (SELECT k.konto,
                  (SELECT navn FROM konto, j WHERE konto.kontoplan_nr = j.kontoplan_nr
                      AND grundkonto = k.konto / 100 AND specifikation = k.konto % 100) AS navn,
                  (SELECT COALESCE(SUM(belob_oere), 0) FROM postering s, p WHERE s.system_nummer = ?1
                      AND s.konto = k.konto AND s.posterings_type = 'U' AND s.dato < p.fra) AS primo,
                  (SELECT COALESCE(SUM(belob_oere), 0) FROM kasse_kontodagsum e, p WHERE e.system_nummer = ?1
                      AND e.konto = k.konto AND e.dato BETWEEN p.fra AND p.til)
                  + (SELECT COALESCE(SUM(d.belob_oere), 0) FROM kasse_dagsum d, p, j, betalingsart b
                      WHERE d.system_nummer = ?1 AND d.dato BETWEEN p.fra AND p.til AND b.nummer = d.betalingsart
                      AND b.kontoplan_nr = j.kontoplan_nr AND b.kreds_nr = j.kreds_nr
                      AND b.system_nummer IN (-1, ?1) AND b.grundkonto * 100 + b.specifikation = k.konto)
                  AS bevaegelse FROM k)
SELECT konto, navn, primo, bevaegelse, primo + bevaegelse FROM l ORDER BY konto)";

template<int Antal>
void BM_IndlaanBarForespoergsel(benchmark::State &State)
{
    const auto *miljoe = StandinBench::FaellesMiljoe<TMiljoe<Antal>>(State);
    if (!miljoe)
        return;
    // The accounts as the picture shows them, read from it once.
    QString konti;
    {
        auto form = std::make_unique<TfrmIndlaanVedPosteringer>();
        form->show();
        if (!VentPaaBilledet(form.get())) {
            State.SkipWithError("the picture did not load");
            return;
        }
        TKOVObjectList *linier = form->grPrimaerKonti->GetObjectList();
        for (int i = 0; i < linier->Count(); ++i) {
            const auto *l = static_cast<const TOpgoerelseStateCO *>(linier->Objects(i));
            konti += (konti.isEmpty() ? QStringLiteral("[") : QStringLiteral(","))
                + QString::number(l->kontoGrund() * 100 + l->kontoSpecifikation());
        }
        konti += QLatin1Char(']');
    }
    sqlite3 *db = nullptr;
    const QByteArray sti = miljoe->DatabasePath().toUtf8();
    if (sqlite3_open_v2(sti.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        State.SkipWithError("the stand-in's database cannot be opened");
        return;
    }
    const auto luk = qScopeGuard([db] { sqlite3_close(db); });
    const QByteArray kontiTekst = konti.toUtf8();
    int linier = 0;
    for (auto _ : State) {
        QStandardItemModel model(0, 5);
        model.setHorizontalHeaderLabels({QStringLiteral("Konto"), QStringLiteral("Tekst"), QStringLiteral("Primo"),
            QStringLiteral("Bevægelse"), QStringLiteral("Ultimo")});
        QTableView view;
        view.setModel(&model);
        view.resize(1280, 800);
        view.show();
        sqlite3_stmt *q = nullptr;
        sqlite3_prepare_v2(db, kBarForespoergsel, -1, &q, nullptr);
        sqlite3_bind_int(q, 1, 5001);
        sqlite3_bind_text(q, 2, kontiTekst.constData(), int(kontiTekst.size()), SQLITE_STATIC);
        const QLocale dansk(QLocale::Danish, QLocale::Denmark);
        while (sqlite3_step(q) == SQLITE_ROW) {
            QList<QStandardItem *> raekke{new QStandardItem(QString::number(sqlite3_column_int(q, 0))),
                new QStandardItem(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(q, 1))))};
            for (int c = 2; c < 5; ++c)
                raekke.append(new QStandardItem(dansk.toString(double(sqlite3_column_int64(q, c)) / 100, 'f', 2)));
            model.appendRow(raekke);
        }
        sqlite3_finalize(q);
        view.repaint();
        linier = model.rowCount();
    }
    if (linier == 0)
        State.SkipWithError("the query gave no lines");
    State.counters["linier"] = linier;
}

template<int Antal>
void Registrer()
{
    benchmark::RegisterBenchmark(("BM_IndlaanAabnes/" + std::to_string(Antal)).c_str(), BM_IndlaanAabnes<Antal>)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(q27bench::Gentagelser(20));
    benchmark::RegisterBenchmark(
        ("BM_IndlaanBarForespoergsel/" + std::to_string(Antal)).c_str(), BM_IndlaanBarForespoergsel<Antal>)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(q27bench::Gentagelser(20));
}

// The sanitizer build runs each benchmark once for its undefined behaviour, which the smallest books show
// as well as the largest: there the larger books are not generated.
[[maybe_unused]] const bool kRegistreret = [] {
    Registrer<10000>();
    if (!std::getenv("Q27_BENCH_ONCE")) {
        Registrer<100000>();
        Registrer<1000000>();
    }
    return true;
}();

} // namespace BilledeVedPosteringerBench

#include "BilledeVedPosteringerBench.moc"
