// The economic follow-up on the raw trial balance: its start, which records what the screen was opened
// with, the reset of the property's company form, and its result, investment and balance lists. The
// columns are those of the property's current set-up of the screen: a realised column shows the cash
// book's postings of its period up to today plus the raw trial balance's corrections (typed, so blue), a
// budget column its task's months, and "Forventet resultat" the realised plus the budget's months after
// this one.

#include <algorithm>
#include <optional>

#include <QDate>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/Budget.h"
#include "modules/BudgetOpfoelgning.h"
#include "modules/Hovedmodul.h"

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
    // A correction of an account's postings in the raw trial balance, added to them.
    R"(CREATE TABLE IF NOT EXISTS budget_raabalance_korrektion (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        konto INTEGER NOT NULL,
        beloeb_oere INTEGER NOT NULL,
        kvantum INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (system_nummer, konto)))",
};

// The postings of a period with the raw trial balance's corrections.
TOpfFigur RaabalanceMellem(sqlite3 *Db, int SystemNummer, int Fra, int Til)
{
    TOpfFigur figur = RealiseretMellem(Db, SystemNummer, Fra, Til);
    TSqlStatement q(
        Db, "SELECT konto, beloeb_oere, kvantum FROM budget_raabalance_korrektion WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    while (q.Step()) {
        const int konto = int(q.Int(0));
        TOpfTal &tal = figur.Tal[konto];
        tal.Beloeb += double(q.Int(1)) / 100.0;
        tal.Kvantum += double(q.Int(2)) / 100.0;
        figur.Tastet.insert(konto);
    }
    return figur;
}

// The columns of the property's current set-up of the screen, each with its figures of result lines
// (Bevaegelse) and the opening balances of balance lines (Primo); an empty column has neither.
struct TRaabalanceKolonner
{
    budget::KolonneOpstillingStateArray Kolonner;
    std::vector<std::optional<TOpfFigur>> Bevaegelse;
    std::vector<std::optional<TOpfFigur>> Primo;
    std::vector<bool> Laast;
};

TRaabalanceKolonner RaabalanceKolonner(sqlite3 *Db, int SystemNummer)
{
    const int idag = Hovedmodul::Today();
    TOpgave opfoelgning;
    const bool harOpfoelgning = FindOpfoelgningsOpgave(Db, SystemNummer, opfoelgning);
    const auto primoFoer = [&](int Dato) {
        return RealiseretMellem(Db, SystemNummer, 0, Hovedmodul::Dato(Hovedmodul::AfDato(Dato).addDays(-1)));
    };

    TSqlStatement q(Db,
        "SELECT k.kolonne_nr, k.overskrift, k.underoverskrift, k.opg_type, k.fra_dato, k.til_dato, "
        "k.budget_opgave_id, k.data_type_tekst FROM budget_kolonne k WHERE k.opsaetning_id = (SELECT id FROM "
        "budget_kolonne_opsaetning "
        "WHERE system_nummer = ?1 AND kolonne_ops_type = 1 ORDER BY aktuel DESC, id LIMIT 1) ORDER BY k.kolonne_nr");
    q.Bind(1, SystemNummer);
    // Five places, each blank until a column of the set-up takes it.
    TRaabalanceKolonner k;
    for (int nr = 1; nr <= 5; ++nr)
        k.Kolonner.append(OpfBlankKolonne(nr));
    k.Bevaegelse.resize(5);
    k.Primo.resize(5);
    k.Laast.assign(5, true);
    while (q.Step()) {
        const int nr = int(q.Int(0));
        if (nr < 1 || nr > 5)
            continue;
        const std::size_t i = std::size_t(nr - 1);
        const auto type = budget::OpgaveType(std::clamp(int(q.Int(3)), 0, 9));
        if (type == budget::OpgaveType::DEFAULTOPGAVE)
            continue;
        TOpgave opgave;
        const bool harOpgave = !q.IsNull(6) ? FindOpgave(Db, q.Int(6), opgave) : harOpfoelgning;
        if (harOpgave && q.IsNull(6))
            opgave = opfoelgning;
        int fra = int(q.Int(4));
        int til = int(q.Int(5));
        if (fra == 0 && harOpgave) {
            fra = opgave.FraDato;
            til = opgave.TilDato;
        }
        auto kolonne = OpfKolonne(nr, q.Text(1), q.Text(2), type, harOpgave ? &opgave : nullptr);
        kolonne->setFraDato(fra);
        kolonne->setTilDato(til);
        kolonne->setBudgetOpfolgPeriodeTil(std::min(til, idag));
        if (!q.Text(7).isEmpty())
            kolonne->setDataTypeTekst(q.Text(7));
        k.Kolonner[qsizetype(i)] = kolonne;
        k.Primo[i] = primoFoer(fra);
        switch (type) {
        case budget::OpgaveType::BUDGETOPGAVE:
            k.Bevaegelse[i] = harOpgave ? BudgetMaaneder(Db, opgave.Id, OpfMaaned(fra), OpfMaaned(til)) : TOpfFigur();
            k.Laast[i] = !harOpgave || opgave.Laast;
            break;
        case budget::OpgaveType::FORVENTETRESULTATOPGAVE: {
            TOpfFigur forventet = RaabalanceMellem(Db, SystemNummer, fra, std::min(til, idag));
            if (harOpgave)
                forventet = Kombiner(forventet,
                    BudgetMaaneder(Db, opgave.Id, OpfNaesteMaaned(OpfMaaned(idag)), OpfMaaned(opgave.TilDato)), 1);
            k.Bevaegelse[i] = std::move(forventet);
            break;
        }
        case budget::OpgaveType::REGNSKABOPGAVE:
        case budget::OpgaveType::AARSRAPPORTOPGAVE:
        case budget::OpgaveType::RAABALANCEOPGAVE:
            // The bookkeeping's figures, into which the corrections are typed.
            k.Bevaegelse[i] = RaabalanceMellem(Db, SystemNummer, fra, std::min(til, idag));
            k.Laast[i] = false;
            break;
        default:
            // A computed or forecast column: the stand-in has no figures for it.
            k.Primo[i].reset();
            break;
        }
    }
    return k;
}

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
        const TRaabalanceKolonner k = RaabalanceKolonner(Db, A.systemNummer);
        std::vector<const TOpfFigur *> figurer;
        for (const auto &f : k.Bevaegelse)
            figurer.push_back(f ? &*f : nullptr);
        A.kolonner = k.Kolonner;
        for (const TOpfLinie &l :
            OpfLinier(Db, A.systemNummer, A.versionNr, QString::fromLatin1(RudeId), figurer, RaabalanceFilter(A))) {
            auto linie = std::make_shared<budget::TResultatRaabalanceLinieState>();
            FyldResultatLinie(*linie, l, k.Laast);
            A.linier.append(linie);
        }
    });
}

void ListBalanceRaabalance(TCall &C, TFacade::TListBalanceRaabalance &A)
{
    C.Server.Db.With([&](sqlite3 *Db) {
        Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
        const TRaabalanceKolonner k = RaabalanceKolonner(Db, A.systemNummer);
        std::vector<std::optional<TOpfFigur>> ultimo;
        for (std::size_t i = 0; i < k.Bevaegelse.size(); ++i) {
            if (k.Bevaegelse[i])
                ultimo.emplace_back(k.Primo[i] ? Kombiner(*k.Primo[i], *k.Bevaegelse[i], 1) : *k.Bevaegelse[i]);
            else
                ultimo.emplace_back();
        }
        // Cells 0 to 4 the openings, 5 to 9 the closings, of the five columns a set-up may have.
        std::vector<const TOpfFigur *> figurer(10, nullptr);
        for (std::size_t i = 0; i < k.Primo.size() && i < 5; ++i) {
            figurer[i] = k.Primo[i] ? &*k.Primo[i] : nullptr;
            figurer[i + 5] = ultimo[i] ? &*ultimo[i] : nullptr;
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
