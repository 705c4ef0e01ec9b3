// The economic follow-up on the raw trial balance: its start, which records what the screen was opened
// with, the reset of the property's company form, and its result, investment and balance lists. The
// columns are those of the property's current set-up of the screen, their figures the figure engine's by
// the column's kind (a raw-balance column: the cash book's postings to date plus the typed corrections).

#include <array>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/budget/Budget.h"
#include "modules/budget/BudgetOpfoelgning.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Budget {

namespace {

// The per-property setting of the follow-up screens' company view, which the reset clears.
constexpr const char *kVirksomhedsformNoegle = "BUDGET_BRUGER_VIRKFORM";

constexpr const char *kRaabalanceSchema[] = {
    // The last start of the raw trial balance of a property: the version and view it was started with.
    R"(CREATE TABLE IF NOT EXISTS budget_raabalance (
        system_nummer INTEGER PRIMARY KEY REFERENCES ejendom,
        version_nr INTEGER NOT NULL,
        intern_opstilling INTEGER NOT NULL,
        kasse_omsaetning INTEGER NOT NULL,
        startet_dato INTEGER NOT NULL,
        startet_ini TEXT NOT NULL))",
};

template<class TArgs>
TOpfFilter RaabalanceFilter(const TArgs &A)
{
    return {.Anvendte = A.anvendte, .Oversigt = A.oversigt};
}

template<class TArgs>
void ListResultatRaabalance(TCall &C, TArgs &A, const char *RudeId)
{
    C.Server.Db.With([&](sqlite3 *Db) {
        Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
        const TRaabalanceKolonner k = RaabalanceKolonner(Db, A.systemNummer, A.internOpstilling);
        std::vector<const TOpfFigur *> figurer;
        for (std::size_t i = 0; i < k.Bevaegelse.size(); ++i)
            figurer.push_back(k.Blank[i] ? nullptr : &k.Bevaegelse[i]);
        A.kolonner = k.Kolonner;
        const TKontoKilder kilder = KontoKilder(Db, k.Opgaver);
        for (const TOpfLinie &l :
            OpfLinier(Db, A.systemNummer, A.versionNr, QString::fromLatin1(RudeId), figurer, RaabalanceFilter(A))) {
            auto linie = std::make_shared<budget::TResultatRaabalanceLinieState>();
            FyldResultatLinie(*linie, l, k.Laast, &kilder);
            A.linier.append(linie);
        }
    });
}

void ListBalanceRaabalance(TCall &C, TFacade::TListBalanceRaabalance &A)
{
    C.Server.Db.With([&](sqlite3 *Db) {
        Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
        const TRaabalanceKolonner k = RaabalanceKolonner(Db, A.systemNummer, A.internOpstilling);
        std::vector<TOpfFigur> ultimo;
        for (std::size_t i = 0; i < k.Bevaegelse.size(); ++i)
            ultimo.push_back(Kombiner(k.Primo[i], k.Bevaegelse[i], 1));
        // Cells 0 to 4 the openings, 5 to 9 the closings, of the five places.
        std::vector<const TOpfFigur *> figurer(10, nullptr);
        for (std::size_t i = 0; i < k.Primo.size() && i < 5; ++i) {
            if (k.Blank[i])
                continue;
            figurer[i] = &k.Primo[i];
            figurer[i + 5] = &ultimo[i];
        }
        A.kolonner = k.Kolonner;
        for (const TOpfLinie &l :
            OpfLinier(Db, A.systemNummer, A.versionNr, QStringLiteral("BA"), figurer, RaabalanceFilter(A))) {
            auto linie = std::make_shared<budget::TBalanceRaabalanceLinieState>();
            FyldBalanceLinie(*linie, l, k.Laast);
            A.linier.append(linie);
        }
    });
}

// The screen opens on a read legalisation too: its start and reset are the property's own settings.
constexpr TAccess kRaabalanceRet = TAccess::Change(Right::Property("systemNummer", TLegalisation::Read));

} // namespace

TRaabalanceKolonner RaabalanceKolonner(sqlite3 *Db, int SystemNummer, bool MedIntern)
{
    TRaabalanceKolonner k;
    for (const TKolonne &kolonne : Kolonner(Db, SystemNummer, kRaabalanceOpsaetning)) {
        if (std::size_t(k.Kolonner.size()) < k.Opgaver.size())
            k.Opgaver[std::size_t(k.Kolonner.size())] = kolonne.Opgave.Id;
        k.Kolonner.append(kolonne.State);
        k.Bevaegelse.push_back(OpfFigur(KolonneTal(Db, SystemNummer, kolonne, MedIntern)));
        k.Primo.push_back(OpfFigur(PrimoTal(Db, SystemNummer, kolonne)));
        k.Laast.push_back(RaabalanceKolonneLaast(kolonne));
        k.Blank.push_back(kolonne.OpgType == int(budget::OpgaveType::DEFAULTOPGAVE));
    }
    while (k.Kolonner.size() < 5) {
        k.Kolonner.append(OpfBlankKolonne(int(k.Kolonner.size()) + 1));
        k.Bevaegelse.emplace_back();
        k.Primo.emplace_back();
        k.Laast.push_back(true);
        k.Blank.push_back(true);
    }
    return k;
}

bool RaabalanceKolonneLaast(const TKolonne &K)
{
    const bool beregnet = K.OpgType == int(budget::OpgaveType::REGNSKABOPGAVE)
        || K.OpgType == int(budget::OpgaveType::AARSRAPPORTOPGAVE)
        || K.OpgType == int(budget::OpgaveType::FORVENTETRESULTATOPGAVE);
    return beregnet || K.Opgave.Id == 0 || K.Opgave.Laast;
}

void CreateRaabalanceSchema(sqlite3 *Db)
{
    for (const char *sql : kRaabalanceSchema)
        TStandinDatabase::Exec(Db, sql);
}

void RegisterRaabalance(TFacade &Facade)
{
    Facade.initRaabalance(kRaabalanceRet, [](TCall &C, TFacade::TInitRaabalance &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            TSqlStatement(Db,
                "INSERT OR REPLACE INTO budget_raabalance (system_nummer, version_nr, intern_opstilling, "
                "kasse_omsaetning, startet_dato, startet_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
                .Bind(1, A.systemNummer)
                .Bind(2, A.versionNr)
                .Bind(3, A.internOpstilling ? 1 : 0)
                .Bind(4, A.kasseOmsaetning ? 1 : 0)
                .Bind(5, Hovedmodul::Today())
                .Bind(6, C.User ? C.User->UserId : QString())
                .Run();
        });
    });
    Facade.resetVirksomhedsform(kRaabalanceRet, [](TCall &C, TFacade::TResetVirksomhedsform &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            TSqlStatement(Db, "DELETE FROM ejendom_konfiguration WHERE system_nummer = ?1 AND noegle = ?2")
                .Bind(1, A.systemNummer)
                .Bind(2, QString::fromLatin1(kVirksomhedsformNoegle))
                .Run();
        });
    });
    Facade.listResultatRaabalance(
        TAccess::Read, [](TCall &C, TFacade::TListResultatRaabalance &A) { ListResultatRaabalance(C, A, "RB"); });
    Facade.listInvesteringFinansRaabalance(TAccess::Read,
        [](TCall &C, TFacade::TListInvesteringFinansRaabalance &A) { ListResultatRaabalance(C, A, "IF"); });
    Facade.listBalanceRaabalance(TAccess::Read, &ListBalanceRaabalance);
}

} // namespace Budget
