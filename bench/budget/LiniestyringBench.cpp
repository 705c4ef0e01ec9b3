// The line control's choice of a pane of 1,000 lines with 5,000 intervals: the answer of listBudgetDefLinier
// read by the stub, the lines and intervals made client objects, the columns laid out for the pane, the
// first line's intervals picked out, and both grids painted. The transport answers from memory, so the
// figure holds no network or server time; the target is 200 ms.

#include <memory>
#include <stdexcept>
#include <string>

#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "../common/Gentagelser.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27ObjectControls.h"
#include "interfaces/budget/dk_kov_q27_budget_c.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "interfaces/runtime/JsonReader.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "modules/budget/forms/opsaetning/FBudgetdefinition.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/Modules.h"

namespace LiniestyringBench {

// These two sizes decide both the generated answer and the counts the benchmark checks: 1,000
// lines with 5 intervals each make 5,000 intervals in one answer.
constexpr int kLinier = 1000;
constexpr int kIntervallerPrLinie = 5;

// Looks up the wire description that both answers are encoded with. An unknown name throws here,
// so the callers never get a null to dereference.
const TWireOperation &Operation(const char *Navn)
{
    const TWireOperation *op = Wire::FindOperation(budget::BudgetFacade::WireInterface, Navn);
    if (!op)
        throw std::logic_error(std::string("the budget interface has no ") + Navn);
    return *op;
}

std::string RuderSvar()
{
    auto rude = std::make_shared<budget::TBudgetDefRudeState>();
    rude->setId(QStringLiteral("1"));
    rude->setRudeId(QStringLiteral("RB"));
    rude->setRudeNavn(QStringLiteral("Resultatbudget"));
    rude->setIType(budget::IntervalType::KONTO);
    rude->setBOmraade(budget::BilledOmraade::BUDGETBILLEDE);
    budget::BudgetDefRudeStateArray ruder{rude};
    auto omraade = budget::BilledOmraade::BUDGETBILLEDE;
    // The arguments go in as untyped addresses, so the compiler checks neither their order nor
    // their types; both must match the operation's parameters. The list of panes is the
    // operation's return value and is passed separately.
    void *const args[] = {&omraade};
    boost::json::object svar;
    Wire::WriteAnswer(svar, Operation("listDefRuderOnBilledOmraade"), args, &ruder);
    return Wire::CompactText(svar);
}

// An account pane: every line a heading over five account ranges.
std::string LinierSvar()
{
    budget::BudgetDefLinieStateArray linier;
    budget::BudgetDefLinieIntervalStateArray intervaller;
    for (int i = 0; i < kLinier; ++i) {
        auto l = std::make_shared<budget::TBudgetDefLinieState>();
        l->setId(QString::number(10000 + i));
        l->setVersionNr(0);
        l->setLinienr(10 * (i + 1));
        l->setLinietekst(QStringLiteral("Konti %1").arg(i));
        l->setNiveau(1 + i % 3);
        l->setKontoplan(QStringLiteral("1"));
        l->setVirkform(QStringLiteral("P"));
        l->setAjourDato(20261230);
        l->setAjourIni(QStringLiteral("LAND"));
        linier.push_back(l);
        for (int j = 0; j < kIntervallerPrLinie; ++j) {
            auto iv = std::make_shared<budget::TBudgetDefLinieIntervalState>();
            iv->setId(QString::number(100000 + i * kIntervallerPrLinie + j));
            iv->setIType(budget::IntervalType::KONTO);
            iv->setFraInterval(100000 + i * 100 + j * 10);
            iv->setTilInterval(100000 + i * 100 + j * 10 + 9);
            iv->setRaekkeFoelge(j + 1);
            // The intervals of all lines travel in one flat list, and this id is what ties each to
            // its line.
            iv->setBudgetDefLinieID(l->id());
            intervaller.push_back(iv);
        }
    }
    QString rude = QStringLiteral("RB");
    int version = 0;
    void *const args[] = {&rude, &version, &linier, &intervaller};
    boost::json::object svar;
    // Lines and intervals are both among the arguments, so there is no return value to write and
    // the last argument is null.
    Wire::WriteAnswer(svar, Operation("listBudgetDefLinier"), args, nullptr);
    return Wire::CompactText(svar);
}

// Answers the panes and the lines from memory, each read anew as the real transport reads what it gets.
class TLiniestyringSvar : public TJson_Controller
{
public:
    // Both answers are encoded once, here, which keeps the building of the 1,000 lines out of the
    // measured time.
    TLiniestyringSvar()
        : FRuder(QByteArray::fromStdString(RuderSvar()))
        , FLinier(QByteArray::fromStdString(LinierSvar()))
    { }

protected:
    Wire::TJsonDocument DoSend(const QString &RequestText) override
    {
        const boost::json::value request = boost::json::parse(RequestText.toStdString());
        // Any method other than listBudgetDefLinier gets the list of panes, whatever it asked for.
        // A form that calls a further operation needs a branch of its own here.
        return ParseAnswer(request.at("methodName").as_string() == "listBudgetDefLinier" ? FLinier : FRuder);
    }

private:
    QByteArray FRuder;
    QByteArray FLinier;
};

void BM_RudeTilMaledeGrids(benchmark::State &State)
{
    RegisterModules();
    TSystemKlasse *system = new TSystemKlasse;
    SetSystemKlasse(system);
    system->SetaktuelBrugertype(12);
    system->SetAktuelKredsnr(775);
    TLiniestyringSvar transport;
    // The controller is given the address of a local object, so it must be reset before this
    // function returns. It is set before the form is created, so that the form's requests are
    // answered from memory.
    TJson_Controller::SetCurrent(&transport);
    {
        // The inner block destroys the form while the transport and the system class are still in
        // place.
        const auto skaerm = std::make_unique<TfrmBudgetdefinition>();
        skaerm->resize(1280, 800);
        skaerm->show();
        // Handles the events of the opening before the loop, so they do not count in the first
        // run.
        QCoreApplication::processEvents();
        for (auto _ : State) {
            skaerm->cmbBudgettype->SetItemIndex(1);
            // Called explicitly in each run, because the index is the same every time and the
            // choice must be made again regardless.
            skaerm->VaelgRude();
            // repaint draws at once, whereas update would only queue the painting and leave it
            // outside the measured time.
            skaerm->grMain->repaint();
            skaerm->grDetail->repaint();
            // The main grid lists all 1,000 lines, but the detail grid only the 5 intervals of one
            // line, not all 5,000.
            if (skaerm->grMain->GetObjectList()->Count() != kLinier
                || skaerm->grDetail->GetObjectList()->Count() != kIntervallerPrLinie)
                State.SkipWithError("the grids do not show the pane");
        }
        // Counted in lines: ten runs give 10,000 items, from which the library reports lines per
        // second.
        State.SetItemsProcessed(State.iterations() * kLinier);
    }
    // Both globals are cleared before the objects behind them go, so that neither is left pointing
    // at a destroyed one.
    TJson_Controller::SetCurrent(nullptr);
    SetSystemKlasse(nullptr);
    system->Free();
}
BENCHMARK(BM_RudeTilMaledeGrids)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(10));

} // namespace LiniestyringBench
