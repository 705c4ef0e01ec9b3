// The checks and undo operations of a statement picture: the check marks of its lines and of the whole
// picture, the undoing of its calculation, the deletion of its adjusting postings, and whether the user is
// to confirm a recalculation. Each change is refused while another session has the statement open and takes
// the property's update right; a refusal changes nothing. Also the error texts the pictures show, and the
// generated lines of the bank picture that a benchmark or a test asks for.

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/opgoerelse/Opgoerelse.h"
#include "modules/opgoerelsebilleder/OpgoerelseBilleder.h"

namespace OpgoerelseBilleder {
namespace {

using TOpgFacade = opgoerelse::TOpgoerelseFacadeSkeleton;

// Guards and carries out the changes a user makes to a statement picture: check marks, undoing a
// calculation, clearing the content and silencing the recalculation question. RegisterTjek gives
// the facade one handler per operation. Those that change the statement first ask whether another
// session holds it, then open a transaction, find the task period, test that the picture belongs
// to the property's chart of accounts, and write last. Refusals are thrown, while questions and
// the not-calculated error go back in the answer's lists. Marks and silenced questions live in the
// two tables of CreateTjekSchema, which must exist before they are used.
struct TTjekTekst
{
    int Code;
    const char *Text;
};

// Declared before kBilledTekster, which takes its Text from here, so the thrown refusal and the
// text stored for code 1702104 cannot drift apart. The same holds for the constants of 1702133,
// 1702134 and 1702135.
constexpr TTjekTekst kAndenSession{1702104,
    "Opgørelsen er i brug af en anden bruger. Du kan se billedet, men ikke ændre i det, før opgørelsen er fri."};
constexpr TTjekTekst kTjekBilledeUkendt{1702120, "Billedet findes ikke i ejendommens kontoplan."};
constexpr TTjekTekst kFortrydBeregning{1702133, "Beregningen af billedet fortrydes. Vil du fortsætte?"};
constexpr TTjekTekst kSletIndhold{
    1702134, "Efterposteringerne og tjekmarkeringerne på billedet slettes. Vil du fortsætte?"};
constexpr TTjekTekst kIkkeBeregnet{1702135, "Billedet er ikke beregnet. Der er ingen beregning at fortryde."};

// The texts the pictures show of their own codes and of the server's.
constexpr TTjekTekst kBilledTekster[] = {
    {1702010, "Kontoen hører ikke til billedets intervaller. Vil du bruge den alligevel?"},
    {1702011, "Linien er ændret, men ikke gemt. Gem eller fortryd ændringen, før du forlader billedet."},
    {1702014, "Der er ændret i mere end én gruppe beløb på linien. Ret én gruppe ad gangen."},
    {1702104, kAndenSession.Text},
    {1702105, "Beløbet er for stort. En postering kan højst være på 999.999.999,99."},
    {1702106, "Opgørelsen er låst. Billedet kan ikke beregnes eller ændres."},
    {1702130, "Konto %s må ikke være negativ efter beregningen. Ret linien, og beregn igen."},
    {1702133, kFortrydBeregning.Text},
    {1702134, kSletIndhold.Text},
    {1702135, kIkkeBeregnet.Text},
    {1733016, "Billedet er beregnet og godkendt før. Vil du beregne det igen?"},
    {1705005, "Alle billedets efterposteringer og tjekmarkeringer slettes. Vil du slette alt?"},
    {1501223, "Der er åbne notater på billedet. Vil du tjekke billedet alligevel?"},
};

// The period is part of the key of a check mark, so a new task period starts without marks and the
// old ones stay with theirs. The silenced question has no period and therefore holds across
// periods. IF NOT EXISTS lets the statements run again on a database that has the tables.
constexpr const char *kTjekSchema[] = {
    // A checked statement line of a picture for a task period.
    R"(CREATE TABLE IF NOT EXISTS opgoerelseslinie_tjek (
        system_nummer INTEGER NOT NULL,
        billed_kode TEXT NOT NULL,
        dato_fra INTEGER NOT NULL,
        dato_til INTEGER NOT NULL,
        konto INTEGER NOT NULL,
        kode_sted INTEGER NOT NULL,
        kode_person TEXT NOT NULL,
        kode_virk TEXT NOT NULL,
        produktionsgren INTEGER NOT NULL,
        regnskabstype TEXT NOT NULL,
        PRIMARY KEY (system_nummer, billed_kode, dato_fra, dato_til, konto, kode_sted, kode_person, kode_virk,
            produktionsgren)))",
    // The pictures whose recalculation the user asked not to confirm again.
    R"(CREATE TABLE IF NOT EXISTS opgoerelsesbillede_bekraeft_passiv (
        system_nummer INTEGER NOT NULL,
        billed_kode TEXT NOT NULL,
        PRIMARY KEY (system_nummer, billed_kode)))",
};

// Builds the fault but does not throw it; the caller writes the throw. For refusals that end the
// operation, in contrast to TjekBesked.
EStandinFault TjekAfvist(const TTjekTekst &Tekst)
{
    return EStandinFault::InvalidState(QString::fromUtf8(Tekst.Text), Tekst.Code);
}

// The same code and text as an entry for the answer's warning or error list, so the call ends
// normally and the caller can show it. The object id is the picture's code.
generel::InvalidStateState TjekBesked(const TTjekTekst &Tekst, const QString &Kode)
{
    auto b = std::make_shared<generel::TInvalidStateState>();
    b->setCName(QStringLiteral("OpgoerelseState"));
    b->setObjectID(Kode);
    b->setErrorCode(Tekst.Code);
    b->setErrorText(QString::fromUtf8(Tekst.Text));
    return b;
}

// A change waits while another logged-on session has the statement open; asked outside the database lock.
void KraevFriOpgoerelse(TCall &C, int SystemNummer)
{
    // Must run before the handler's Transaction call, not inside it. Throwing here means nothing
    // has been written yet.
    if (IBrugIAndenSession(C, SystemNummer))
        throw TjekAfvist(kAndenSession);
}

void KraevBillede(sqlite3 *Db, int SystemNummer, const QString &Kode)
{
    // The picture is found through the property's chart of accounts, so a code that exists only in
    // another chart is refused. A system number without a property gives no joined row and is
    // refused with the same text.
    TSqlStatement q(Db,
        "SELECT 1 FROM opgoerelsesbillede b JOIN ejendom j ON j.kontoplan_nr = b.kontoplan_nr "
        "WHERE j.system_nummer = ?1 AND b.billed_kode = ?2");
    q.Bind(1, SystemNummer).Bind(2, Kode);
    if (!q.Step())
        throw TjekAfvist(kTjekBilledeUkendt);
}

// Folds all negative codes into -1, so -5 and -1 reach the same row while 0 stays a code of its
// own. The code is part of the primary key, so marking and unmarking must both go through here or
// an unmark would miss its row.
int TjekKode(int Vaerdi)
{
    return Vaerdi < 0 ? -1 : Vaerdi;
}

// A null character and a blank both become one blank, for the same reason: they are one key value,
// and the columns take no NULL.
QString TjekTegn(QChar Vaerdi)
{
    return Vaerdi.isNull() || Vaerdi == u' ' ? QStringLiteral(" ") : QString(Vaerdi);
}

// Sets or removes the mark of one account line in one period. Both branches build the key with the
// same conversions; a change to one must be made in the other.
void MarkerLinie(sqlite3 *Db, int SystemNummer, const QString &Kode, const TOpgavePeriode &P,
    const posteringer::TKontoNummer14CifretState &Konto, bool Tjekket, QChar Regnskabstype)
{
    // Main account and specification in one number: 6020 and 5 give 602005. The numbers stay
    // distinct only while the specification is below 100.
    const int konto = Konto.kontoGrundkonto() * 100 + Konto.kontoSpecifikation();
    if (!Tjekket) {
        // Matches the whole key but not the accounting type, so the caller need not know which
        // type the line was checked with. Unchecking a line that has no mark deletes nothing and
        // is no error.
        TSqlStatement(Db,
            "DELETE FROM opgoerelseslinie_tjek WHERE system_nummer = ?1 AND billed_kode = ?2 AND dato_fra = ?3 "
            "AND dato_til = ?4 AND konto = ?5 AND kode_sted = ?6 AND kode_person = ?7 AND kode_virk = ?8 "
            "AND produktionsgren = ?9")
            .Bind(1, SystemNummer)
            .Bind(2, Kode)
            .Bind(3, P.Fra)
            .Bind(4, P.Til)
            .Bind(5, konto)
            .Bind(6, TjekKode(Konto.kodeSted()))
            .Bind(7, TjekTegn(Konto.kodePerson()))
            .Bind(8, TjekTegn(Konto.kodeVirkprivat()))
            .Bind(9, TjekKode(Konto.kodeProduktionsgren()))
            .Run();
        return;
    }
    // Checking a line again replaces its row instead of failing on the key. As the accounting type
    // is outside the key, a second check with another type overwrites the first; a null type is
    // stored as F.
    TSqlStatement(Db,
        "INSERT OR REPLACE INTO opgoerelseslinie_tjek (system_nummer, billed_kode, dato_fra, dato_til, konto, "
        "kode_sted, kode_person, kode_virk, produktionsgren, regnskabstype) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, "
        "?9, ?10)")
        .Bind(1, SystemNummer)
        .Bind(2, Kode)
        .Bind(3, P.Fra)
        .Bind(4, P.Til)
        .Bind(5, konto)
        .Bind(6, TjekKode(Konto.kodeSted()))
        .Bind(7, TjekTegn(Konto.kodePerson()))
        .Bind(8, TjekTegn(Konto.kodeVirkprivat()))
        .Bind(9, TjekKode(Konto.kodeProduktionsgren()))
        .Bind(10, Regnskabstype.isNull() ? QStringLiteral("F") : QString(Regnskabstype))
        .Run();
}

// The undoing of a calculation and the deletion of the content ask first (warnings, accepted with 64).
bool Bekraeftet(int Niveau, const TTjekTekst &Tekst, const QString &Kode, generel::InvalidStateStates &Advarsler)
{
    // A level below 64 adds the question to the warnings and answers false; the caller must then
    // return without changing anything. The user's yes comes as a new call with 64 or more, which
    // passes without a warning.
    if (Niveau >= 64)
        return true;
    Advarsler.append(TjekBesked(Tekst, Kode));
    return false;
}

} // namespace

void CreateTjekSchema(sqlite3 *Db)
{
    for (const char *sql : kTjekSchema)
        TStandinDatabase::Exec(Db, sql);
}

void SeedTjekTekster(sqlite3 *Db)
{
    // The areas match the second to fourth digits of codes such as 1702104, 1733016 and 1705005.
    Hovedmodul::GemFejltekstOmraade(Db, 702, QString::fromUtf8("Opgørelsesbilleder"));
    Hovedmodul::GemFejltekstOmraade(Db, 733, QString::fromUtf8("Beregning af opgørelse"));
    Hovedmodul::GemFejltekstOmraade(Db, 705, QString::fromUtf8("Opgørelse"));
    for (const TTjekTekst &t : kBilledTekster)
        Hovedmodul::GemFejltekst(Db, t.Code, 1, QString::fromUtf8(t.Text));
}

// Adds Antal postings to the property's current period; zero or a negative count adds none. It
// opens no transaction of its own.
void GenererBilledLinier(sqlite3 *Db, int SystemNummer, int Antal)
{
    const TOpgavePeriode periode = OpgavePeriode(Db, SystemNummer);
    // Accounts 6020 00 onwards of the bank picture, each closing on a status posting of the period's last day.
    for (int i = 0; i < Antal; ++i) {
        // Counts on through the specification into the next main account: i = 5 gives 602005, i =
        // 100 gives 602100, which is 6021 00.
        const int konto = 602000 + i;
        // The amounts differ from line to line, 10000 for the first and 10300 for the fourth. The
        // cast to qint64 comes before the multiplication, so a large count does not overflow an
        // int.
        DemoPostering(Db, SystemNummer, 'U', periode.Til, konto, "Genereret saldo", 10000 + qint64(i) * 100);
    }
}

void RegisterTjek(TDispatcher &D)
{
    auto &facade = D.Serve<TOpgFacade>();

    facade.tjekLinie(TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TOpgFacade::TTjekLinie &A) {
        // A missing account is refused before the session question and before the database is
        // touched.
        const posteringer::TKontoNummer14CifretState &konto = Hovedmodul::Given(A.konto, "Kontoen");
        KraevFriOpgoerelse(C, A.systemNummer);
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            // The period is looked up inside the transaction that writes the mark, so the mark is
            // keyed by the period that held at that moment.
            const TOpgavePeriode periode = OpgavePeriode(Db, A.systemNummer);
            KraevBillede(Db, A.systemNummer, A.billedKode);
            MarkerLinie(Db, A.systemNummer, A.billedKode, periode, konto, A.tjekket, A.regnskabstype);
        });
    });

    // Every account of the list checked; the answer counts them.
    facade.tjekBillede(TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TOpgFacade::TTjekBillede &A) {
        KraevFriOpgoerelse(C, A.systemNummer);
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            const TOpgavePeriode periode = OpgavePeriode(Db, A.systemNummer);
            KraevBillede(Db, A.systemNummer, A.billedKode);
            int antal = 0;
            for (const posteringer::KontoNummer14CifretState &konto : A.konti) {
                // Empty entries of the list are skipped and not counted. An account listed twice
                // gives one row but counts twice.
                if (!konto)
                    continue;
                // The list carries no accounting type, so the marks get F. Lines outside the list
                // keep the mark they have; nothing is unchecked here.
                MarkerLinie(Db, A.systemNummer, A.billedKode, periode, *konto, true, u'F');
                ++antal;
            }
            return antal;
        });
    });

    facade.fortrydBeregning(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TOpgFacade::TFortrydBeregning &A) {
            KraevFriOpgoerelse(C, A.systemNummer);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TOpgavePeriode periode = OpgavePeriode(Db, A.systemNummer);
                KraevBillede(Db, A.systemNummer, A.billedKode);
                // A negative answer means that there is no calculation. This is tested before the
                // question, so the user is not asked to confirm an undo with nothing to undo.
                if (BilledeBeregning(Db, A.systemNummer, A.billedKode) < 0) {
                    A.fejl.append(TjekBesked(kIkkeBeregnet, A.billedKode));
                    return;
                }
                if (!Bekraeftet(A.bekraeftNiveau, kFortrydBeregning, A.billedKode, A.advarsler))
                    return;
                // Removes only the current period's record of the calculation; postings and check
                // marks stay.
                TSqlStatement(Db,
                    "DELETE FROM opgoerelsesbillede_beregning WHERE system_nummer = ?1 AND billed_kode = ?2 "
                    "AND dato_fra = ?3 AND dato_til = ?4")
                    .Bind(1, A.systemNummer)
                    .Bind(2, A.billedKode)
                    .Bind(3, periode.Fra)
                    .Bind(4, periode.Til)
                    .Run();
            });
        });

    // The picture's adjusting postings of the period on its own accounts and its check marks go.
    facade.sletBilledindhold(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TOpgFacade::TSletBilledindhold &A) {
            KraevFriOpgoerelse(C, A.systemNummer);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TOpgavePeriode periode = OpgavePeriode(Db, A.systemNummer);
                KraevBillede(Db, A.systemNummer, A.billedKode);
                // Both deletions below stand after this question, so an unconfirmed call leaves
                // postings and marks alike.
                if (!Bekraeftet(A.bekraeftNiveau, kSletIndhold, A.billedKode, A.advarsler))
                    return;
                // Takes postings of type E that are dated in the period, both end days included,
                // and lie in a primary interval of the picture. Accounts that the picture merely
                // shows through a non-primary interval keep theirs. EXISTS keeps the match to a
                // yes or no, however many intervals hold the account.
                TSqlStatement(Db,
                    "DELETE FROM postering WHERE system_nummer = ?1 AND posterings_type = 'E' AND dato BETWEEN ?3 "
                    "AND ?4 AND EXISTS (SELECT 1 FROM opgoerelsesbillede_interval i JOIN ejendom j ON "
                    "j.kontoplan_nr = i.kontoplan_nr WHERE j.system_nummer = ?1 AND i.billed_kode = ?2 "
                    "AND i.primaer = 1 AND postering.konto BETWEEN i.konto_fra AND i.konto_til)")
                    .Bind(1, A.systemNummer)
                    .Bind(2, A.billedKode)
                    .Bind(3, periode.Fra)
                    .Bind(4, periode.Til)
                    .Run();
                // In the same transaction as the postings, so marks do not remain for content that
                // is gone.
                TSqlStatement(Db,
                    "DELETE FROM opgoerelseslinie_tjek WHERE system_nummer = ?1 AND billed_kode = ?2 "
                    "AND dato_fra = ?3 AND dato_til = ?4")
                    .Bind(1, A.systemNummer)
                    .Bind(2, A.billedKode)
                    .Bind(3, periode.Fra)
                    .Bind(4, periode.Til)
                    .Run();
            });
        });

    // A picture calculated and unchanged since asks before it is calculated again, unless the user said no more.
    facade.skalBrugerBekraefteBeregning(TAccess::Read, [](TCall &C, TOpgFacade::TSkalBrugerBekraefteBeregning &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement q(
                Db, "SELECT 1 FROM opgoerelsesbillede_bekraeft_passiv WHERE system_nummer = ?1 AND billed_kode = ?2");
            q.Bind(1, A.systemNummer).Bind(2, A.billedKode);
            // Only 0, calculated and unchanged, leads to the question; a picture never calculated
            // answers below 0 and gives false. A stored silence decides alone, and the calculation
            // is then not looked up.
            return !q.Step() && BilledeBeregning(Db, A.systemNummer, A.billedKode) == 0;
        });
    });

    facade.setBrugerBekraeftBeregningPassiv(TAccess::Change(Right::Property("systemNummer")),
        [](TCall &C, TOpgFacade::TSetBrugerBekraeftBeregningPassiv &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                // Without this test a mistyped picture code would be stored and silence nothing.
                KraevBillede(Db, A.systemNummer, A.billedKode);
                // Choosing it a second time meets the existing row and is ignored, so the call can
                // be repeated.
                TSqlStatement(Db,
                    "INSERT OR IGNORE INTO opgoerelsesbillede_bekraeft_passiv (system_nummer, billed_kode) "
                    "VALUES (?1, ?2)")
                    .Bind(1, A.systemNummer)
                    .Bind(2, A.billedKode)
                    .Run();
            });
        });
}

} // namespace OpgoerelseBilleder
