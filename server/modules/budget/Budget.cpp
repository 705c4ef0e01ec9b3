// The budget facade: its parts register their handlers, tables and demo data here, the core store first.

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/StandinModules.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Budget {

namespace {

// The texts of the store's own refusals.
struct TBudgetFejltekst
{
    int Kode;
    // A UTF-8 literal, since the texts hold Danish letters; SeedDemo decodes it with
    // QString::fromUtf8.
    const char *Tekst;
};

// SeedDemo's loop stores these rows, so a code added here needs no further step. The last two are
// questions put to the user before something is deleted.
constexpr TBudgetFejltekst kStoreFejltekster[] = {
    {kOpgaveUkendt, "Budgetopgaven findes ikke."},
    {kOpgaveLaast, "Budgetopgaven er låst og kan ikke rettes."},
    {kRegnskabskolonne, "Der kan ikke gemmes i en regnskabskolonne."},
    {kKalkuleLaast, "Kalkulen er låst og kan ikke rettes."},
    {kSletKalkule, "Ejendomskalkulen slettes fra budgettet. Vil du fortsætte?"},
    {kSletKorrektioner, "Rettelserne i kalkulelinien slettes. Vil du fortsætte?"},
};

// Serve is called once, and every part adds its handlers to the one facade it returns, held by
// reference so that none of them works on a copy.
void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();
    RegisterLister(facade);
    RegisterDefinitioner(facade);
    RegisterKalkuler(facade);
    RegisterKonteringer(facade);
    RegisterBasisOplysninger(facade);
    RegisterOpgaver(facade);
    RegisterOpfoelgning(facade);
    RegisterKorrektioner(facade);
    RegisterVaerktoejer(facade);
    RegisterAnlaeg(facade);
    RegisterKopier(facade);
    RegisterGenberegn(facade);
    RegisterEjendomsKalkuleImport(facade);
    RegisterBemerkninger(facade);
}

void CreateSchema(sqlite3 *Db)
{
    CreateStoreSchema(Db);
    CreateDefinitionSchema(Db);
    CreateKalkuleSchema(Db);
    CreateKonteringSchema(Db);
    CreateBasisOplysningSchema(Db);
    CreateOpgaverSchema(Db);
    // The raw trial balance has its own tables here, but its handlers come in through
    // RegisterOpfoelgning.
    CreateRaabalanceSchema(Db);
    CreateKorrektionSchema(Db);
    CreateVaerktoejSchema(Db);
    CreateAnlaegSchema(Db);
    CreateKopierSchema(Db);
    CreateGenberegnSchema(Db);
    CreateBemerkningSchema(Db);
}

void SeedDemo(sqlite3 *Db)
{
    SeedStoreDemo(Db);
    SeedOpgaverDemo(Db);
    // Kode is the key a refusal finds its text by: kOpgaveLaast, for one, is stored as 1820302.
    for (const TBudgetFejltekst &f : kStoreFejltekster)
        Hovedmodul::GemFejltekst(Db, f.Kode, 1, QString::fromUtf8(f.Tekst));
    SeedDefinitionDemo(Db);
    SeedKalkuleDemo(Db);
    SeedKonteringDemo(Db);
    SeedBasisOplysningDemo(Db);
    SeedFejltekster(Db);
    SeedVaerktoejDemo(Db);
    // DEMO has chosen not to see the budget screen's start message; "Vis besked ved budget start" brings it
    // back.
    TSqlStatement(Db,
        "INSERT OR REPLACE INTO bruger_tekst_konfiguration (bruger_id, noegle, vaerdi) "
        "VALUES ('DEMO', 'BUDGET_ADVARSEL_VIS', '0')")
        .Run();
}

} // namespace

} // namespace Budget

// A const at namespace scope has internal linkage in C++; this declaration makes the definition
// below visible to other source files.
extern const TStandinModule BudgetModule;
// The functions have internal linkage and are reached from outside through these pointers.
// CreateSchema and SeedDemo share a signature, so their order here matters.
const TStandinModule BudgetModule = {"budget", &Budget::RegisterHandlers, &Budget::CreateSchema, &Budget::SeedDemo};
