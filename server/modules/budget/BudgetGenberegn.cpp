// The budget screens' recalculation and their switch of automatic calculation, the follow-up's view
// choices, and the mark of an account entered in a frame: it must lie inside the definition of its pane.

#include <utility>
#include <vector>

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRights.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Budget {

namespace {

constexpr const char *kGenberegnSchema[] = {
    // A property whose screens calculate after each save, and the screen that switched it on.
    R"(CREATE TABLE IF NOT EXISTS budget_automatisk_beregning (
        system_nummer INTEGER PRIMARY KEY REFERENCES ejendom,
        modul INTEGER NOT NULL))",
    // The accounts entered in a pane of a version's definition.
    R"(CREATE TABLE IF NOT EXISTS budget_konto_anvendt (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        rude_id TEXT NOT NULL,
        version_nr INTEGER NOT NULL,
        konto INTEGER NOT NULL,
        PRIMARY KEY (system_nummer, rude_id, version_nr, konto)))",
};

// "Beregn" computes the figures of the set-up's open budget tasks afresh (typed figures stay); the other
// commands only refresh, and the lists compute their figures when they are read.
void GenberegnOpsaetning(sqlite3 *Db, int SystemNummer, const QString &UserId)
{
    for (const TKolonne &k : Kolonner(Db, SystemNummer, 0)) {
        if (k.Opgave.Id == 0 || k.ErRegnskab())
            continue;
        if (k.Opgave.Laast && k.Opgave.LaastAf.compare(UserId, Qt::CaseInsensitive) != 0)
            continue;
        BeregnOpgave(Db, k.Opgave.Id);
    }
}

// Whether the follow-up set-up has a column of the task type.
bool OpfoelgningHarKolonne(sqlite3 *Db, int SystemNummer, budget::OpgaveType Type)
{
    for (const TKolonne &k : Kolonner(Db, SystemNummer, 1)) {
        if (k.OpgType == int(Type))
            return true;
    }
    return false;
}

// Whether a line of the pane's definition in the version (version 0 when it has none) takes the account.
bool KontoIDefinition(sqlite3 *Db, const QString &RudeId, int VersionNr, int Konto)
{
    TSqlStatement q(Db,
        "SELECT 1 FROM budget_def_interval i JOIN budget_def_linie l ON l.id = i.linie_id WHERE l.rude_id = ?1 AND "
        "l.version_nr = (SELECT coalesce(max(version_nr), 0) FROM budget_def_linie WHERE rude_id = ?1 AND "
        "version_nr IN (0, ?2)) AND ?3 BETWEEN i.fra_interval AND i.til_interval LIMIT 1");
    q.Bind(1, RudeId).Bind(2, VersionNr).Bind(3, Konto);
    return q.Step();
}

// The statement periods of the property that no budget task of the first alternative covers.
std::vector<std::pair<int, int>> RegnskabsPerioderUdenBudget(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db,
        "SELECT DISTINCT r.dato_fra, r.dato_til FROM opgoerelsesopgave r WHERE r.system_nummer = ?1 AND "
        "coalesce(r.tilstand_opgoerelse, '') <> 'L' AND NOT EXISTS "
        "(SELECT 1 FROM budget_opgave o WHERE o.system_nummer = r.system_nummer AND o.opg_type = 1 AND "
        "o.alternativ_nr = 1 AND o.fra_dato <= r.dato_til AND o.til_dato >= r.dato_fra) ORDER BY 1");
    q.Bind(1, SystemNummer);
    std::vector<std::pair<int, int>> perioder;
    while (q.Step()) {
        // Two statement areas of one period, or periods that overlap, make one task.
        const int fra = int(q.Int(0));
        const int til = int(q.Int(1));
        if (perioder.empty() || fra > perioder.back().second)
            perioder.emplace_back(fra, til);
    }
    return perioder;
}

QString GenberegnDatoTekst(int Dato)
{
    return Hovedmodul::AfDato(Dato).toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

void CreateGenberegnSchema(sqlite3 *Db)
{
    for (const char *sql : kGenberegnSchema)
        TSqlStatement(Db, sql).Run();
}

void RegisterGenberegn(TFacade &Facade)
{
    Facade.genberegnRuderMedSupplerende(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TGenberegnRuderMedSupplerende &A) {
            const QString bruger = Hovedmodul::Initialer(C);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
                if (A.beregn)
                    GenberegnOpsaetning(Db, A.systemNummer, bruger);
            });
        });
    // The follow-up screens' refresh: their lists compute the links between the tabs when they are read, so
    // there is nothing to store beyond knowing the property.
    Facade.genberegnKontrolRuderMedSupplerende(
        TAccess::Read, [](TCall &C, TFacade::TGenberegnKontrolRuderMedSupplerende &A) {
            C.Server.Db.With([&A](sqlite3 *Db) { Hovedmodul::KontrollerEjendom(Db, A.systemNummer); });
        });
    Facade.genberegnRaabalanceRuderMedSupplerende(
        TAccess::Read, [](TCall &C, TFacade::TGenberegnRaabalanceRuderMedSupplerende &A) {
            C.Server.Db.With([&A](sqlite3 *Db) { Hovedmodul::KontrollerEjendom(Db, A.systemNummer); });
        });

    Facade.aktiverAutomatiskBeregning(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TAktiverAutomatiskBeregning &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
                TSqlStatement(Db,
                    "INSERT OR REPLACE INTO budget_automatisk_beregning (system_nummer, modul) VALUES "
                    "(?1, ?2)")
                    .Bind(1, A.systemNummer)
                    .Bind(2, int(A.modul))
                    .Run();
            });
        });
    Facade.inaktiverAutomatiskBeregning(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TInaktiverAutomatiskBeregning &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                TSqlStatement(Db, "DELETE FROM budget_automatisk_beregning WHERE system_nummer = ?1")
                    .Bind(1, A.systemNummer)
                    .Run();
            });
        });
    Facade.isAutomatiskBeregningAktiveret(TAccess::Read, [](TCall &C, TFacade::TIsAutomatiskBeregningAktiveret &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            TSqlStatement q(Db, "SELECT 1 FROM budget_automatisk_beregning WHERE system_nummer = ?1");
            q.Bind(1, A.systemNummer);
            return q.Step();
        });
    });

    // The follow-up shows the realised figures and the expected result when its set-up has such columns.
    Facade.visBudgetKontrolRealiseret(TAccess::Read, [](TCall &C, TFacade::TVisBudgetKontrolRealiseret &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return OpfoelgningHarKolonne(Db, A.systemNummer, budget::OpgaveType::REGNSKABOPGAVE);
        });
    });
    Facade.visBudgetKontrolForventet(TAccess::Read, [](TCall &C, TFacade::TVisBudgetKontrolForventet &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return OpfoelgningHarKolonne(Db, A.systemNummer, budget::OpgaveType::FORVENTETRESULTATOPGAVE);
        });
    });

    // The budget tasks (first alternative, no site) of the statement periods that have none; each is put
    // as a question first and made on the repeated call. A period whose statement is locked is over: it is not
    // budgeted after the fact, nor asked about at every opening of the follow-up.
    Facade.danBudgetOpgaverSomFindesIRegnskabet(TAccess::Change(Right::Property("systemNummer")),
        [](TCall &C, TFacade::TDanBudgetOpgaverSomFindesIRegnskabet &A) {
            const QString bruger = Hovedmodul::Initialer(C);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
                for (const auto &[fra, til] : RegnskabsPerioderUdenBudget(Db, A.systemNummer)) {
                    if (!A.bekraeftet) {
                        A.advarsler.append(BudgetIndvending(Db, kDanBudgetOpgave, QStringLiteral("BudgetOpgaveState"),
                            QString(), {GenberegnDatoTekst(fra), GenberegnDatoTekst(til)}));
                        continue;
                    }
                    budget::TBudgetOpgaveState ny;
                    ny.setId(QStringLiteral("[NEW]1"));
                    ny.setOpgType(budget::OpgaveType::BUDGETOPGAVE);
                    ny.setAlternativNr(1);
                    ny.setStedNr(kIngenSted);
                    ny.setFraDato(fra);
                    ny.setTilDato(til);
                    ny.setOverskrift(QStringLiteral("Budget"));
                    ny.setUnderOverskrift(QString::number(fra / 10000));
                    GemNyOpgave(Db, A.systemNummer, ny, bruger);
                }
            });
        });

    Facade.markerKontoAnvendtHvisIndenforBudgetdefinition(TAccess::Change(Right::Property("systemNummer")),
        [](TCall &C, TFacade::TMarkerKontoAnvendtHvisIndenforBudgetdefinition &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
                // A frame outside the panes names no area and has no definition to keep to.
                if (A.omraadeKode.isEmpty())
                    return;
                if (!KontoIDefinition(Db, A.omraadeKode, A.aktuelBudgetVersionNr, A.kontoNr))
                    throw Afvisning(Db, kKontoUdenforDefinition, QString(), QStringLiteral("kontoNr"),
                        {QStringLiteral("%1 %2").arg(A.kontoNr / 100).arg(A.kontoNr % 100, 2, 10, QLatin1Char('0')),
                            A.omraadeKode});
                TSqlStatement(Db,
                    "INSERT OR IGNORE INTO budget_konto_anvendt (system_nummer, rude_id, version_nr, konto) VALUES "
                    "(?1, ?2, ?3, ?4)")
                    .Bind(1, A.systemNummer)
                    .Bind(2, A.omraadeKode)
                    .Bind(3, A.aktuelBudgetVersionNr)
                    .Bind(4, A.kontoNr)
                    .Run();
            });
        });
}

} // namespace Budget
