// The budget facade's production budget: the branch lines of the pane "PB" with, per column of the
// budget screen's set-up that shows a task, the task's extent of the branch and its contribution margin
// (the typed one, else extent × the margin per unit of the branch's calculation). The figures of
// the accounts follow the extents in the store's figure engine, so a save stores only the extent.

#include <cmath>

#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Budget {

namespace {

// Builds the lines of the production budget and stores the extents typed into it. A listing finds
// the task behind each of five column places, asks GrenIKolonne for every branch and task, and
// spreads the answer over the line's numbered setters with SaetKolonne. Totals are summed on the
// way from lines already read, so the line order matters. A save goes the other way: it finds the
// task from the period, checks that it may be changed and that the branch exists, then removes or
// replaces one row. Extents are stored as whole hundredths and shown as decimals.
constexpr int kIngenOpgaveForPerioden = 1820415;
constexpr int kOmfangNegativt = 1820416;
constexpr int kGrenIkkeIBudget = 1820428;
// The empty value of a figure the client sends.
constexpr double kTomVaerdi = -1e125;

struct TProduktionFejltekst
{
    int Kode;
    const char *Tekst;
};

// Pairs each code refused in this part with its text; a new code needs a row here for
// SeedProduktionFejltekster to store one.
constexpr TProduktionFejltekst kProduktionFejltekster[] = {
    {kIngenOpgaveForPerioden, "Der er ingen budgetopgave for alternativet, stedet og perioden."},
    {kOmfangNegativt, "Omfanget kan ikke være negativt."},
    {kGrenIkkeIBudget, "Produktionsgrenen findes ikke i produktionsbudgettet."},
};

// What a column shows of a branch.
struct TGrenKolonne
{
    // Both figures are in whole units, already divided down from the stored hundredths.
    double Omfang = 0;
    double DB = 0;
    bool OmfangTastet = false;
    bool DBTastet = false;
    // True when the calculation used belongs to the task's own property.
    bool EjendomsKalkule = false;
};

// Gathers extent, margin and their marks for one branch in one task. An unknown task gives the
// zero defaults with no marks instead of a refusal, so the rest of the list still comes out.
TGrenKolonne GrenIKolonne(sqlite3 *Db, qint64 OpgaveId, int Gren)
{
    TGrenKolonne g;
    TOpgave opgave;
    if (!FindOpgave(Db, OpgaveId, opgave))
        return g;
    const qint64 omfang = Omfang(Db, OpgaveId, Gren);
    // A branch can have several rows, one per reference number, and one typed row marks the whole
    // figure. An aggregate returns a row even when nothing matches, so the value has to be tested
    // as well as the step.
    TSqlStatement tastet(Db, "SELECT max(tastet) FROM budget_omfang WHERE opgave_id = ?1 AND produktionsgren = ?2");
    tastet.Bind(1, OpgaveId).Bind(2, Gren);
    g.OmfangTastet = tastet.Step() && tastet.Int(0) != 0;
    const qint64 kalkule = KalkuleForOpgave(Db, opgave, Gren);
    TSqlStatement ejd(Db, "SELECT system_nummer FROM budget_kalkule WHERE id = ?1");
    ejd.Bind(1, kalkule);
    g.EjendomsKalkule = ejd.Step() && ejd.Int(0) == opgave.SystemNummer;
    TSqlStatement korrektion(Db, "SELECT 1 FROM budget_db_korrektion WHERE opgave_id = ?1 AND produktionsgren = ?2");
    korrektion.Bind(1, OpgaveId).Bind(2, Gren);
    // The mere presence of a correction row counts, so a margin typed as 0 is marked too.
    g.DBTastet = korrektion.Step();
    // A stored 12550 is shown as 125.5.
    g.Omfang = double(omfang) / 100.0;
    g.DB = double(GrenDB(Db, opgave, Gren)) / 100.0;
    return g;
}

budget::FarveKode Farve(bool Tastet)
{
    return Tastet ? budget::FarveKode::BLAA : budget::FarveKode::DEFAULTFARVE;
}

// N counts from 1. The line state has separate setters per column, so the macro pastes the number
// into their names; an N outside 1 to 5 changes nothing.
void SaetKolonne(budget::TProduktionsBudgetLinieState &L, int N, const TGrenKolonne &G)
{
    switch (N) {
#define Q27_PROD_KOL(K)                                                                                                \
    case K:                                                                                                            \
        L.setOmfangkol##K(G.Omfang);                                                                                   \
        L.setOmfangkol##K##Farve(Farve(G.OmfangTastet));                                                               \
        L.setDbkol##K(G.DB);                                                                                           \
        L.setDbkol##K##Farve(Farve(G.DBTastet));                                                                       \
        L.setIsEjdKalkulekol##K(G.EjendomsKalkule);                                                                    \
        break;
        Q27_PROD_KOL(1)
        Q27_PROD_KOL(2)
        Q27_PROD_KOL(3)
        Q27_PROD_KOL(4)
        Q27_PROD_KOL(5)
#undef Q27_PROD_KOL
    default:
        break;
    }
}

// The branch lines of the version with their columns; the totals add the lines their sum names. Without
// all lines, a branch that no column has an extent of is left out unless it is always shown.
void ProduktionsBudget(sqlite3 *Db, int SystemNummer, int Version, bool AlleLinier,
    budget::KolonneOpstillingStateArray &Kolonner, budget::ProduktionsBudgetLinieStateArray &Linier)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    Kolonner = OpsaetningensKolonner(Db, AktuelOpsaetning(Db, SystemNummer, 0));
    // Place n holds the task of column n + 1, and 0 means that the column shows no task.
    qint64 opgaver[5] = {};
    for (const budget::KolonneOpstillingState &k : std::as_const(Kolonner)) {
        if (k->kolonneNr() >= 1 && k->kolonneNr() <= 5)
            opgaver[k->kolonneNr() - 1] = Hovedmodul::RowOfId(k->budgetOpgaveID());
    }
    // The order by line number is needed by the totals, which can only add lines that were read
    // before them.
    TSqlStatement q(Db,
        "SELECT id, linienr, linietekst, produktionsgren, niveau, reference_nr, fed, kursiv, streg, tom_linie, "
        "vis_altid, skrive_beskyttet, undertryk_vis_sum, udfold, art, linie_sum FROM budget_def_linie "
        "WHERE rude_id = 'PB' AND version_nr = ?1 ORDER BY linienr");
    q.Bind(1, Version);
    struct TSum
    {
        int Linienr;
        double DB[5];
    };
    // Holds the margins of the branch lines read so far. Total lines are not added, so a total
    // that names another total gets nothing from it.
    QList<TSum> summer;
    while (q.Step()) {
        auto l = std::make_shared<budget::TProduktionsBudgetLinieState>();
        l->setId(Hovedmodul::IdOfRow(q.Int(0)));
        l->setLinienr(int(q.Int(1)));
        l->setLinietekst(q.Text(2));
        l->setProduktionsgrensNr(int(q.Int(3)));
        l->setNiveau(int(q.Int(4)));
        l->setReferenceNr(int(q.Int(5)));
        l->setFed(q.Int(6) != 0);
        l->setKursiv(q.Int(7) != 0);
        l->setStreg(q.Int(8) != 0);
        l->setTomLinie(q.Int(9) != 0);
        l->setVisAltid(q.Int(10) != 0);
        // A total is protected whatever its own flag says, since its figures are computed here.
        l->setSkriveBeskyttet(q.Int(11) != 0 || q.Text(14) == QLatin1String("T"));
        l->setUndertrykVisSum(q.Int(12) != 0);
        l->setUdfold(budget::UdfoldType(q.Int(13)));
        l->setKodeVirkprivat(u'V');
        TSum sum{l->linienr(), {}};
        if (q.Text(14) == QLatin1String("T")) {
            l->setGenereretIalt(true);
            // With a sum of "10+20" and margins of 100 and 250.5 in the first column, that
            // column's total becomes 350.5. A number that matches no earlier branch line adds
            // nothing.
            for (const QString &del : q.Text(15).split(u'+', Qt::SkipEmptyParts)) {
                for (const TSum &s : std::as_const(summer)) {
                    if (s.Linienr != del.trimmed().toInt())
                        continue;
                    for (int n = 0; n < 5; ++n)
                        sum.DB[n] += s.DB[n];
                }
            }
            // A total carries margins only: its extents stay 0 and its colours default. All five
            // places are set, including those without a task.
            for (int n = 0; n < 5; ++n) {
                TGrenKolonne g;
                g.DB = sum.DB[n];
                SaetKolonne(*l, n + 1, g);
            }
            Linier.append(l);
            continue;
        }
        bool harOmfang = false;
        for (int n = 0; n < 5; ++n) {
            // The setters are not called for a column without a task, and its margin in sum stays
            // 0.
            if (opgaver[n] == 0)
                continue;
            const TGrenKolonne g = GrenIKolonne(Db, opgaver[n], l->produktionsgrensNr());
            harOmfang = harOmfang || g.Omfang != 0;
            sum.DB[n] = g.DB;
            SaetKolonne(*l, n + 1, g);
        }
        // Kept before the filter below, so a branch left out of the list still counts in the
        // totals. This matters when a margin is typed for a branch without an extent.
        summer.append(sum);
        if (AlleLinier || harOmfang || l->visAltid())
            Linier.append(l);
    }
}

// The property's task of the alternative and site whose period is the one given, else the one that
// holds its first day.
TOpgave OpgaveForPeriode(sqlite3 *Db, int SystemNummer, int Alternativ, int Sted, int Fra, int Til)
{
    // The comparison in ORDER BY is 1 for an exact period and 0 otherwise, and DESC puts the exact
    // one first. If tasks run 20250101 to 20251231 and 20250101 to 20260630, asking for the first
    // period picks the first task although both hold its first day.
    TSqlStatement q(Db,
        "SELECT id FROM budget_opgave WHERE system_nummer = ?1 AND alternativ_nr = ?2 AND sted_nr = ?3 "
        "AND fra_dato <= ?4 AND til_dato >= ?4 ORDER BY fra_dato = ?4 AND til_dato = ?5 DESC LIMIT 1");
    q.Bind(1, SystemNummer).Bind(2, Alternativ).Bind(3, Sted).Bind(4, Fra).Bind(5, Til);
    TOpgave opgave;
    if (!q.Step() || !FindOpgave(Db, q.Int(0), opgave))
        throw Hovedmodul::Refusal(Db, kIngenOpgaveForPerioden);
    return opgave;
}

// Stores the typed extent of a branch (the empty value removes it); the store's engine reads the
// figures of its accounts from it.
void GemOmfang(sqlite3 *Db, const TFacade::TSaveProduktionsOmfang &A, const QString &UserId)
{
    Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
    const TOpgave opgave
        = OpgaveForPeriode(Db, A.systemNummer, A.alternativNr, A.stedNr, A.budgetPeriodeFra, A.budgetPeriodeTil);
    // Comes before both the delete and the insert, so clearing an extent is held to the same
    // condition as typing one.
    KraevAabenOpgave(Db, opgave, UserId);
    // The version is not part of the condition: a branch line in one version of the definition is
    // enough.
    TSqlStatement gren(
        Db, "SELECT 1 FROM budget_def_linie WHERE rude_id = 'PB' AND art = 'P' AND produktionsgren = ?1");
    gren.Bind(1, A.produktionsgrensNr);
    if (!gren.Step())
        throw Hovedmodul::Refusal(Db, kGrenIkkeIBudget);
    // Compares against a tenth of the empty value instead of testing equality, so a slightly
    // rounded one still counts. The test must come before the range check, which would refuse the
    // empty value as negative. Removing an extent that isn't there passes quietly.
    if (A.omfang <= kTomVaerdi / 10) {
        TSqlStatement(
            Db, "DELETE FROM budget_omfang WHERE opgave_id = ?1 AND produktionsgren = ?2 AND reference_nr = ?3")
            .Bind(1, opgave.Id)
            .Bind(2, A.produktionsgrensNr)
            .Bind(3, A.referenceNr)
            .Run();
        return;
    }
    // NaN compares false with everything and would slip through the range tests, hence isfinite.
    // The upper limit keeps the value times 100 well within a qint64.
    if (!std::isfinite(A.omfang) || A.omfang < 0 || A.omfang > 1e12)
        throw Hovedmodul::Refusal(Db, kOmfangNegativt);
    // Rounding matters because 0.29 * 100 falls just below 29 in a double and truncation would
    // store 28. The fixed 1 in tastet is what GrenIKolonne later reads to colour the figure.
    TSqlStatement(Db,
        "INSERT OR REPLACE INTO budget_omfang (opgave_id, produktionsgren, reference_nr, omfang, tastet) "
        "VALUES (?1, ?2, ?3, ?4, 1)")
        .Bind(1, opgave.Id)
        .Bind(2, A.produktionsgrensNr)
        .Bind(3, A.referenceNr)
        .Bind(4, qint64(std::llround(A.omfang * 100)))
        .Run();
}

} // namespace

void SeedProduktionFejltekster(sqlite3 *Db)
{
    for (const TProduktionFejltekst &f : kProduktionFejltekster)
        Hovedmodul::GemFejltekst(Db, f.Kode, 1, QString::fromUtf8(f.Tekst));
}

void RegisterProduktion(TFacade &Facade)
{
    Facade.listProduktionsBudget(TAccess::Read, [](TCall &C, TFacade::TListProduktionsBudget &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            ProduktionsBudget(Db, A.systemNummer, A.versionNr, A.alleLinier, A.kolonner, A.linier);
        });
    });
    Facade.saveProduktionsOmfang(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TSaveProduktionsOmfang &A) {
            // Fetched out here because GemOmfang receives only the arguments and the user, not the
            // call.
            const QString bruger = Hovedmodul::Initialer(C);
            C.Server.Db.Transaction([&](sqlite3 *Db) { GemOmfang(Db, A, bruger); });
        });
}

} // namespace Budget
