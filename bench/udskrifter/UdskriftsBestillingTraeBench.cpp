// The tree of the budget printout order rebuilt: Østergård's own edition of 700 with 500 lines (a top line
// and nine below it, fifty times) filtered, indented, built into nodes, expanded and painted, as a change
// of edition or of the "Vis:" filter does. Target: under 50 ms.

#include <memory>

#include <QComboBox>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "controls/Q27TreeGrid.h"
#include "kovtools/KOVList.h"
#include "modules/udskrifter/forms/bestilling/FUdskriftsBestillingDialog.h"

namespace UdskriftsBestillingTraeBench {

// The edition's lines made from its first two: a top line and a line below it.
const QString kLinier = QStringLiteral(R"(
CREATE TEMP TABLE skabelon AS SELECT v.bestil_id, v.linienr, v.data FROM budget_udskrift_valg v
    JOIN budget_udskrift_bestil b ON b.id = v.bestil_id WHERE b.udgave = 'Egen udgave' AND v.linienr IN (10, 11);
DELETE FROM budget_udskrift_valg WHERE bestil_id = (SELECT bestil_id FROM skabelon LIMIT 1);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500)
INSERT INTO budget_udskrift_valg (bestil_id, linienr, data)
    SELECT s.bestil_id, n.i, json_set(s.data, '$.linienr', n.i, '$.linietekst', 'Linie ' || n.i, '$.valgNr', n.i,
        '$.afsnit', n.i, '$.id', s.bestil_id || '-' || n.i)
    FROM n JOIN skabelon s ON s.linienr = CASE WHEN n.i % 10 = 1 THEN 10 ELSE 11 END;
)");

class TMiljoe : public StandinBench::TSkaermSession
{
public:
    TMiljoe()
        : TSkaermSession({}, kLinier)
    { }
};

void BM_UdskriftsBestillingTrae(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TMiljoe>(State))
        return;
    const std::unique_ptr<TfrmUdskriftsBestillingDialog> dialog(
        TfrmQ27Dialog::Create<TfrmUdskriftsBestillingDialog>(nullptr));
    dialog->Indret(TfrmUdskriftsBestillingDialog::Budget, false, false, true);
    dialog->resize(1280, 800);
    dialog->show();
    const int udgave = dialog->olcmbUdgaver->findText(QStringLiteral("Egen udgave"));
    dialog->olcmbUdgaver->setCurrentIndex(udgave);
    emit dialog->olcmbUdgaver->activated(udgave);
    int linier = 0;
    for (auto _ : State) {
        dialog->VisLinier();
        dialog->otgAfsnit->repaint();
        linier = dialog->otgAfsnit->GetObjectList()->Count();
    }
    if (linier != 500)
        State.SkipWithError("the edition did not show its 500 lines");
    State.counters["lines"] = linier;
}
BENCHMARK(BM_UdskriftsBestillingTrae)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(20));

} // namespace UdskriftsBestillingTraeBench
