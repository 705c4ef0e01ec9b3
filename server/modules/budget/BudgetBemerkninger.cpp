// The remarks of a budget printout order's sections: one per property, order (700, 710, 730), budget task
// or column set-up and section. A remark's id names that key ("bem-<system>-<order>-<task>-<set-up>-
// <section>"), so the remark a section does not have yet is read as an empty one under the id it will be
// saved with.

#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRights.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Budget {

namespace {

constexpr const char *kBemerkningSchema = R"(CREATE TABLE IF NOT EXISTS budget_bemerkning (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        bst_nr INTEGER NOT NULL,
        budget_opgave_id TEXT NOT NULL,
        kolonne_opsaetning_id TEXT NOT NULL,
        afsnit INTEGER NOT NULL,
        is_rtf INTEGER NOT NULL,
        is_plain_text INTEGER NOT NULL,
        tekst TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_ini TEXT NOT NULL DEFAULT '',
        PRIMARY KEY (system_nummer, bst_nr, budget_opgave_id, kolonne_opsaetning_id, afsnit)))";

// The property of a remark's id, for the rights; no row for another id.
constexpr const char *kBemerkningSted = "SELECT NULL, CAST(substr(?1, 5, instr(substr(?1, 5), '-') - 1) AS INTEGER) "
                                        "WHERE ?1 LIKE 'bem-%'";

struct TBemerkningNoegle
{
    int SystemNummer = 0;
    int BstNr = 0;
    QString OpgaveId;
    QString OpsaetningId;
    int Afsnit = 0;

    QString Id() const
    {
        return QStringLiteral("bem-%1-%2-%3-%4-%5")
            .arg(SystemNummer)
            .arg(BstNr)
            .arg(OpgaveId, OpsaetningId)
            .arg(Afsnit);
    }
};

bool BemerkningNoegleAf(const QString &Id, TBemerkningNoegle &N)
{
    const QStringList dele = Id.split(u'-');
    if (dele.size() != 6 || dele[0] != QLatin1String("bem"))
        return false;
    bool system = false;
    bool bst = false;
    bool afsnit = false;
    N.SystemNummer = dele[1].toInt(&system);
    N.BstNr = dele[2].toInt(&bst);
    N.OpgaveId = dele[3];
    N.OpsaetningId = dele[4];
    N.Afsnit = dele[5].toInt(&afsnit);
    return system && bst && afsnit;
}

// Refuses a key whose order is no budget order or whose task or set-up is not the property's.
void KontrollerBemerkningNoegle(sqlite3 *Db, const TBemerkningNoegle &N)
{
    Hovedmodul::KontrollerEjendom(Db, N.SystemNummer);
    if (N.BstNr != 700 && N.BstNr != 710 && N.BstNr != 730)
        throw Afvisning(Db, kBemerkningBestillingUkendt, N.Id(), QStringLiteral("bstNr"));
    if (!N.OpgaveId.isEmpty() && Opgave(Db, N.OpgaveId).SystemNummer != N.SystemNummer)
        throw Hovedmodul::Refusal(Db, kOpgaveUkendt);
    if (!N.OpsaetningId.isEmpty()) {
        TSqlStatement q(Db, "SELECT 1 FROM budget_kolonne_opsaetning WHERE id = ?1 AND system_nummer = ?2");
        q.Bind(1, Hovedmodul::RowOfId(N.OpsaetningId)).Bind(2, N.SystemNummer);
        if (!q.Step())
            throw Afvisning(Db, kBemerkningOpsaetningUkendt, N.Id(), QStringLiteral("kolonneOpsaetningID"));
    }
}

TSqlStatement &BindBemerkningNoegle(TSqlStatement &Q, const TBemerkningNoegle &N)
{
    return Q.Bind(1, N.SystemNummer).Bind(2, N.BstNr).Bind(3, N.OpgaveId).Bind(4, N.OpsaetningId).Bind(5, N.Afsnit);
}

constexpr const char *kBemerkningHvor = "system_nummer = ?1 AND bst_nr = ?2 AND budget_opgave_id = ?3 AND "
                                        "kolonne_opsaetning_id = ?4 AND afsnit = ?5";

// The section of order 700 whose remark belongs to the column set-up rather than to the budget task.
constexpr int kOpsaetningsAfsnit = 61;

// The id the document editor stores a section's remark document under: "kolops:" and the column set-up
// for order 730 and for the set-up's section of order 700, else "opg:" and the budget task.
QString DokumentId(const TBemerkningNoegle &N)
{
    const bool opsaetning = N.BstNr == 730 || (N.BstNr == 700 && N.Afsnit == kOpsaetningsAfsnit);
    return opsaetning ? QStringLiteral("kolops:") + N.OpsaetningId : QStringLiteral("opg:") + N.OpgaveId;
}

} // namespace

void CreateBemerkningSchema(sqlite3 *Db)
{
    TSqlStatement(Db, kBemerkningSchema).Run();
}

void RegisterBemerkninger(TFacade &Facade)
{
    Facade.hentBudgetBemerkning(TAccess::Read, [](TCall &C, TFacade::THentBudgetBemerkning &A) {
        const TBemerkningNoegle n{A.systemNummer, A.bstNr, A.budgetOpgaveID, A.kolonneOpsaetningID, A.afsnit};
        A.Result = C.Server.Db.With([&n](sqlite3 *Db) {
            auto b = std::make_shared<budget::TBudgetBemerkningState>();
            b->setId(n.Id());
            b->setIsRTF(true);
            TSqlStatement q(
                Db, std::string("SELECT is_rtf, is_plain_text, tekst FROM budget_bemerkning WHERE ") + kBemerkningHvor);
            if (BindBemerkningNoegle(q, n).Step()) {
                b->setIsRTF(q.Int(0) != 0);
                b->setIsPlainText(q.Int(1) != 0);
                b->setTekst(q.Text(2));
            }
            return b;
        });
    });
    Facade.saveBudgetBemerkning(TAccess::Change(Right::Stored("bemerkning.id", kBemerkningSted)),
        [](TCall &C, TFacade::TSaveBudgetBemerkning &A) {
            const QString bruger = Hovedmodul::Initialer(C);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const auto &b = Hovedmodul::Given(A.bemerkning, "bemerkning");
                TBemerkningNoegle n;
                if (!BemerkningNoegleAf(b.id(), n))
                    throw Afvisning(Db, kBemerkningUkendt, b.id());
                KontrollerBemerkningNoegle(Db, n);
                TSqlStatement q(Db,
                    "INSERT OR REPLACE INTO budget_bemerkning (system_nummer, bst_nr, budget_opgave_id, "
                    "kolonne_opsaetning_id, afsnit, is_rtf, is_plain_text, tekst, ajour_dato, ajour_ini) VALUES (?1, "
                    "?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
                BindBemerkningNoegle(q, n).Bind(6, b.isRTF() ? 1 : 0).Bind(7, b.isPlainText() ? 1 : 0);
                q.Bind(8, b.tekst()).Bind(9, Hovedmodul::Today()).Bind(10, bruger).Run();
            });
        });
    // The section's remark as the editor's document: the bytes it stored last under the remark's id, none
    // when it has stored none.
    Facade.listBudgetBemBinaerDialogue(TAccess::Read, [](TCall &C, TFacade::TListBudgetBemBinaerDialogue &A) {
        const TBemerkningNoegle n{A.systemNummer, A.bstNr, A.budgetOpgaveID, A.kolonneOpsaetningID, A.afsnit};
        A.Result = C.Server.Db.With([&n](sqlite3 *Db) {
            KontrollerBemerkningNoegle(Db, n);
            auto d = std::make_shared<bemerkninger::TBemerkningDialogueState>();
            d->setId(n.Id());
            d->setBemerkningId(DokumentId(n));
            TSqlStatement q(
                Db, "SELECT indhold FROM dlf_export WHERE budget_bemerkning_id = ?1 ORDER BY id DESC LIMIT 1");
            q.Bind(1, d->bemerkningId());
            if (q.Step())
                d->setBemerkning_binaer(q.Blob(0));
            return d;
        });
    });
    // A section without a remark of its own is reported in fejl.
    Facade.sletBudgetBemerkning(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TSletBudgetBemerkning &A) {
            const TBemerkningNoegle n{A.systemNummer, A.bstNr, A.budgetOpgaveID, A.kolonneOpsaetningID, A.afsnit};
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                KontrollerBemerkningNoegle(Db, n);
                TSqlStatement q(Db, std::string("DELETE FROM budget_bemerkning WHERE ") + kBemerkningHvor);
                BindBemerkningNoegle(q, n).Run();
                if (sqlite3_changes(Db) == 0)
                    A.fejl.append(
                        BudgetIndvending(Db, kBemerkningUkendt, QStringLiteral("BudgetBemerkningState"), n.Id()));
            });
        });
}

} // namespace Budget
