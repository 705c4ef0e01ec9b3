// A status slip of 300 lines (Østergård's slip of this year with generated headings, entry fields and
// two-value lines) against the stand-in server: from the slip chosen in "Vælg periode" to its page built,
// through the read of its lines and the controls made from them.

#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "kovtools/KOVList.h"
#include "modules/opgoerelse/forms/status/FStatusSeddel.h"

namespace StatusSeddelBench {

constexpr int kLinier = 300;

// Lines after the demo slip's own, in groups of ten: a heading, seven entry fields, a two-value line and
// a separator.
QString LinierSql()
{
    return QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1), "
        "s(id, antal) AS (SELECT id, (SELECT COUNT(*) FROM statusseddel_linie l WHERE l.seddel = statusseddel.id) "
        "FROM statusseddel WHERE system_nummer = 5001 ORDER BY dato_fra DESC LIMIT 1) "
        "INSERT INTO statusseddel_linie (seddel, nr, data_type, tekst, benaevnelse, oplysning_sidste_aar, "
        "oplysning_sidste_aar2) SELECT s.id, s.antal + n.i, CASE n.i % 10 WHEN 1 THEN 8 WHEN 9 THEN 15 "
        "WHEN 0 THEN 13 ELSE 1 END, 'Oplysning ' || n.i, 'stk.', n.i, CASE n.i % 10 WHEN 9 THEN n.i ELSE '' "
        "END FROM n, s WHERE s.antal + n.i <= %2")
        .arg(kLinier)
        .arg(kLinier);
}

class TMiljoe : public StandinBench::TSkaermSession
{
public:
    TMiljoe()
        : TSkaermSession({}, LinierSql())
    { }
};

// Chooses the current slip in "Vælg periode" once the list shows it and starts the clock at that choice.
void VaelgVedListe(QObject *Kontekst, QElapsedTimer &Ur)
{
    auto *timer = new QTimer(Kontekst);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &Ur] {
        auto *liste = qobject_cast<TfrmStatusseddelListe *>(QApplication::activeModalWidget());
        if (liste && liste->Valgt() && liste->pbVis->isEnabled()) {
            timer->stop();
            timer->deleteLater();
            Ur.start();
            liste->pbVis->click();
        }
    });
    timer->start();
}

// Chooses the slip and waits for the page that replaces the one shown; the page built, the clock stops.
bool VisSide(TfrmStatusSeddel *Dialog, QElapsedTimer &Ur, bool Selv)
{
    QWidget *foer = Dialog->fmStatusSeddel->widget();
    VaelgVedListe(Dialog, Ur);
    if (Selv)
        Dialog->VisAllePerioder();
    QElapsedTimer frist;
    frist.start();
    while (Dialog->fmStatusSeddel->widget() == foer || !Ur.isValid()) {
        if (frist.elapsed() > 30000)
            return false;
        QApplication::processEvents();
    }
    return Dialog->Linier() && Dialog->Linier()->Count() == kLinier;
}

void BM_StatusSeddelSide(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TMiljoe>(State))
        return;
    // The dialog asks for its period on its own as it opens.
    auto dialog = std::make_unique<TfrmStatusSeddel>();
    dialog->resize(1280, 800);
    dialog->show();
    QElapsedTimer foerste;
    if (!VisSide(dialog.get(), foerste, false)) {
        State.SkipWithError("the slip's 300 lines were not shown");
        return;
    }
    for (auto _ : State) {
        QElapsedTimer ur;
        if (!VisSide(dialog.get(), ur, true)) {
            State.SkipWithError("the slip's 300 lines were not shown");
            break;
        }
        State.SetIterationTime(double(ur.nsecsElapsed()) / 1e9);
    }
    State.counters["lines"] = dialog->Linier()->Count();
}
BENCHMARK(BM_StatusSeddelSide)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(q27bench::Gentagelser(20));

} // namespace StatusSeddelBench
