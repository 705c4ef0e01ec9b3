// The outcomes of the controls: a run of a picture's controls over the property's cash-book postings in
// its task choice's statement period, one outcome per control and account of its if-lines (the master
// data's controls one outcome of their own), found when the account's amount passes the control's first
// limit; the user's remark, marks and acceptance stay with an outcome while it still arises. Accepting
// without a remark asks one question; withdrawing asks until the reply 64 comes; a moved acceptance goes to
// the control's next outcome that found something and is not accepted.

#include <cmath>
#include <map>
#include <optional>

#include <boost/json.hpp>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "interfaces/runtime/WireCodec.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontrol/Kontrol.h"
#include "modules/opgoerelsebilleder/OpgoerelseBilleder.h"

namespace Kontrol {

using namespace kontrol;
using Kontoplan::Refusal;

namespace {

// Compared with the caller's svar in ophaevAcceptAfKontroludfald only; accepting, moving and
// deleting look at no reply.
constexpr int kSvarJa = 64;
// The picture code of the master data's controls.
const QString kStamdata = QStringLiteral("");

// The columns serve lookup and ordering, while the record itself, status and remark included, lies
// as JSON in data. SQL here therefore can't filter on the status; the callers decode and test it.
// The UNIQUE triple allows one row per property, control and account.
constexpr const char *kUdfaldSchema[] = {
    // One outcome of a control on an account (basic account * 100 + sub-account; 0 for the master data).
    R"(CREATE TABLE IF NOT EXISTS kontrol_udfald (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL,
        kontrol_nr INTEGER NOT NULL,
        billed_kode TEXT NOT NULL,
        konto INTEGER NOT NULL,
        data TEXT NOT NULL,
        UNIQUE (system_nummer, kontrol_nr, konto)))",
};

// Each call builds a fresh record, so changing the result touches nothing stored until Gem writes
// it back. Text that is not valid JSON makes the parse throw.
KontrolUdfaldState DecodedUdfald(const QString &Json)
{
    const boost::json::value v = boost::json::parse(Json.toStdString());
    KontrolUdfaldState state;
    Wire::Decode(TKontrolUdfaldState::WireType, &v, &state, rpDefault);
    return state;
}

// Must use the same wire type as DecodedUdfald, as what is written here is read back there.
QString EncodedUdfald(const KontrolUdfaldState &Udfald)
{
    boost::json::value v;
    Wire::Encode(TKontrolUdfaldState::WireType, &Udfald, v);
    return QString::fromStdString(boost::json::serialize(v));
}

// The property's outcomes that pass Where (on the table's columns, Tekst as ?2 when given).
KontrolUdfaldStateArray Udfald(
    sqlite3 *Db, const char *Where, int SystemNummer, const std::optional<QString> &Tekst = std::nullopt)
{
    // Where is pasted into the statement, so it must be fixed SQL that is either empty or starts
    // with AND. Tekst belongs with a Where that uses ?2; without it the statement has no second
    // parameter to bind.
    TSqlStatement q(Db,
        std::string("SELECT data FROM kontrol_udfald WHERE system_nummer = ?1 ") + Where
            + " ORDER BY kontrol_nr, konto");
    q.Bind(1, SystemNummer);
    if (Tekst)
        q.Bind(2, *Tekst);
    KontrolUdfaldStateArray result;
    while (q.Step())
        result.append(DecodedUdfald(q.Text(0)));
    return result;
}

// The stored outcome of the property that the record names.
KontrolUdfaldState Gemt(sqlite3 *Db, int SystemNummer, const KontrolUdfaldState &Udfald)
{
    // Only the id is taken from the caller's record; everything else comes from the store. The
    // handlers declare their access right on systemNummer, so the property is part of the
    // condition: an id belonging to another property is refused as unknown.
    TSqlStatement q(Db, "SELECT data FROM kontrol_udfald WHERE id = ?1 AND system_nummer = ?2");
    q.Bind(1, Hovedmodul::RowOfId(Hovedmodul::Given(Udfald, "Kontroludfaldet").id())).Bind(2, SystemNummer);
    if (!q.Step())
        throw Refusal(kUdfaldUkendt);
    return DecodedUdfald(q.Text(0));
}

// Rewrites data alone; control, account and picture columns keep what the run inserted. The record
// must already carry the id of an existing row, since an UPDATE that matches no row is no error in
// SQLite and the change would be lost silently.
void Gem(sqlite3 *Db, const KontrolUdfaldState &Udfald)
{
    TSqlStatement(Db, "UPDATE kontrol_udfald SET data = ?2 WHERE id = ?1")
        .Bind(1, Hovedmodul::RowOfId(Udfald->id()))
        .Bind(2, EncodedUdfald(Udfald))
        .Run();
}

// Changes the record in memory only, so it has to come before Gem. The run of the controls does
// not call it: a kept outcome still shows who last changed it and when.
void Stemplet(const TCall &Call, TKontrolUdfaldState &Udfald)
{
    Udfald.setAjourini(Hovedmodul::Initialer(Call));
    Udfald.setAjourdato(Hovedmodul::Today());
}

// Builds a question that the handlers return in invalidStates instead of throwing, so the handler
// itself decides whether to go on. The text is sent as it stands with no %1 filled in, which suits
// only texts without a placeholder.
generel::InvalidStateState Spoergsmaal(const TFejl &Fejl, const QString &ObjectId)
{
    auto s = std::make_shared<generel::TInvalidStateState>();
    s->setCName(QStringLiteral("KontrolUdfaldState"));
    s->setObjectID(ObjectId);
    s->setErrorCode(Fejl.Code);
    s->setErrorText(QString::fromUtf8(Fejl.Text));
    return s;
}

// The amounts in øre of each account of the if-lines with cash-book postings from Fra to Til.
std::map<int, qint64> KontoBeloeb(sqlite3 *Db, int SystemNummer, const TDefinition &D, int Fra, int Til)
{
    // An account without postings in the period gets no entry here, and so no outcome. One whose
    // postings add up to 0 does get an entry, and its outcome is stored with the status kIntet.
    std::map<int, qint64> beloeb;
    for (const KontrolDefinitionLinieState &l : D.Linier) {
        if (l->hvisSaa() != HvisSaaKode::HVIS || l->fra() <= 0)
            continue;
        // A line without a to account covers its from account alone.
        const int til = l->til() > 0 ? l->til() : l->fra();
        TSqlStatement q(Db,
            "SELECT konto, SUM(belob_oere) FROM eksternpostering WHERE system_nummer = ?1 AND konto BETWEEN ?2 AND ?3 "
            "AND posterings_dato BETWEEN ?4 AND ?5 GROUP BY konto ORDER BY konto");
        // Basic accounts are widened to all their sub-accounts: from 1010 to 1012 gives 101000 to
        // 101299, and from 1010 alone gives 101000 to 101099. Both dates are included.
        q.Bind(1, SystemNummer).Bind(2, l->fra() * 100).Bind(3, til * 100 + 99).Bind(4, Fra).Bind(5, Til);
        // Lines that overlap add up on the same account. If one line counts 500 øre and another
        // with VEND covers the same account, the sum is 500 - 500 = 0.
        while (q.Step())
            beloeb[int(q.Int(0))] += l->vendfortegn() == VendfortegnKode::VEND ? -q.Int(1) : q.Int(1);
    }
    return beloeb;
}

// Uses the same test as the skip in KontoBeloeb, and the two must stay in step. It tells a control
// with account lines but no postings, which gets no outcomes, from a control without account
// lines, which gets one outcome on account 0.
bool HarKontolinier(const TDefinition &D)
{
    for (const KontrolDefinitionLinieState &l : D.Linier)
        if (l->hvisSaa() == HvisSaaKode::HVIS && l->fra() > 0)
            return true;
    return false;
}

// Runs one control: its outcomes replace those of the last run, keeping what the user gave them.
void UdforKontrol(
    sqlite3 *Db, int SystemNummer, int KontrolNr, int Kredsnr, const OpgoerelseBilleder::TOpgavePeriode &P)
{
    const KontrolOplysningState info = Oplysning(Db, KontrolNr, Kredsnr);
    std::map<int, qint64> beloeb;
    const TDefinition d = Definition(Db, 0, KontrolNr);
    const bool aktiv = info->aktivPassiv() == AktivPassivKode::AKTIV || info->aktivPassiv() == AktivPassivKode::FAST;
    // A control that is not active, or has no definition head, leaves beloeb empty but still goes
    // through the delete below. Its earlier outcomes then disappear together with their remarks
    // and acceptances. FAST runs just like AKTIV.
    if (aktiv && d.Hoved) {
        if (HarKontolinier(d))
            beloeb = KontoBeloeb(Db, SystemNummer, d, P.Fra, P.Til);
        else
            beloeb[0] = 0;
    }
    // Must be read before the delete, because after it this map holds the only copy of the user's
    // remarks, marks and acceptances.
    std::map<int, KontrolUdfaldState> tidligere;
    {
        TSqlStatement q(Db, "SELECT konto, data FROM kontrol_udfald WHERE system_nummer = ?1 AND kontrol_nr = ?2");
        q.Bind(1, SystemNummer).Bind(2, KontrolNr);
        while (q.Step())
            tidligere[int(q.Int(0))] = DecodedUdfald(q.Text(1));
    }
    // Clears all accounts of the control, so those that no longer have an amount vanish, and the
    // ids and the UNIQUE triples are free for the inserts below.
    TSqlStatement(Db, "DELETE FROM kontrol_udfald WHERE system_nummer = ?1 AND kontrol_nr = ?2")
        .Bind(1, SystemNummer)
        .Bind(2, KontrolNr)
        .Run();
    const QString billede = KontrolBillede(Db, KontrolNr);
    // Counts from 1 in account order on each run, outcomes without a finding included. An
    // account's number can thus shift between runs, while its id stays.
    int udfaldsnr = 0;
    for (const auto &[konto, oere] : beloeb) {
        const KontrolUdfaldState gammel = tidligere.count(konto) ? tidligere[konto] : nullptr;
        const double kroner = double(oere) / 100.0;
        // The limit itself is no finding: with granse1 at 100, 10000 øre gives 100.00 and none,
        // 10001 øre gives 100.01 and one, and -15000 øre gives one through the absolute value.
        // Account 0 is always a finding; account lines can't produce that key, as their from
        // account is above 0.
        const bool udslag = konto == 0 || std::abs(kroner) > info->granse1();
        // Starting from a copy of the old record is what keeps the remark, marks and stamp; the
        // setters below overwrite only what the run decides.
        auto u = gammel ? std::make_shared<TKontrolUdfaldState>(*gammel) : std::make_shared<TKontrolUdfaldState>();
        u->setKontrolnr(KontrolNr);
        u->setKontonrGrund(konto / 100);
        u->setKontonrSpec(konto % 100);
        // An acceptance survives as long as the finding does, even if the amount has changed. If
        // one run finds nothing, the status becomes kIntet, and a later finding on that account
        // starts as kUdslag again, needing a new acceptance.
        u->setKontrolstatus(QChar(!udslag                          ? kIntet
                : gammel && gammel->kontrolstatus() == kAccepteret ? kAccepteret
                                                                   : kUdslag));
        u->setKontroludfaldtekst1(info->tekstLinie1());
        u->setKontroludfaldtekst2(info->tekstLinie2());
        u->setUdfaldstekst1(QStringLiteral("Grænse 1"));
        u->setGranse1(info->granse1());
        u->setUdfaldstekst2(QStringLiteral("Grænse 2"));
        u->setGranse2(info->granse2());
        u->setUdfaldstekst3(konto == 0 ? QString() : QStringLiteral("Beløb"));
        u->setGranse3(konto == 0 ? 999.0 : kroner);
        u->setUdfaldsnr(++udfaldsnr);
        u->setUtyp(QStringLiteral("K"));
        // A kept outcome goes back in under its old id, so a record the client already holds can
        // still be found by Gemt. For a new one NULLIF turns 0 into NULL, and SQLite assigns the
        // id.
        TSqlStatement(Db,
            "INSERT INTO kontrol_udfald (id, system_nummer, kontrol_nr, billed_kode, konto, data) "
            "VALUES (NULLIF(?1, 0), ?2, ?3, ?4, ?5, '{}')")
            .Bind(1, gammel ? Hovedmodul::RowOfId(gammel->id()) : 0)
            .Bind(2, SystemNummer)
            .Bind(3, KontrolNr)
            .Bind(4, billede)
            .Bind(5, konto)
            .Run();
        // The record holds its own id, which for a new row is known only after the insert. That is
        // why the row starts with '{}' and Gem fills it in. The last rowid must be read before any
        // other insert on this connection.
        u->setId(Hovedmodul::IdOfRow(gammel ? Hovedmodul::RowOfId(gammel->id()) : sqlite3_last_insert_rowid(Db)));
        Gem(Db, u);
    }
}

// The next outcome of the same control after Udfald (in account order, from the start again) that found
// something and is not accepted.
KontrolUdfaldState NaesteUdfald(sqlite3 *Db, int SystemNummer, const TKontrolUdfaldState &Udfald)
{
    // Rebuilds the account key that UdforKontrol split with / 100 and % 100: 1010 and 5 give
    // 101005. The sort puts higher accounts first, then the lower ones: from 102000 among 101000,
    // 102000 and 103000 the order is 103000, 101000. A control with only its account 0 outcome has
    // no other row and ends in the refusal.
    const int konto = Udfald.kontonrGrund() * 100 + Udfald.kontonrSpec();
    TSqlStatement q(Db,
        "SELECT data FROM kontrol_udfald WHERE system_nummer = ?1 AND kontrol_nr = ?2 AND konto <> ?3 "
        "ORDER BY konto < ?3, konto");
    q.Bind(1, SystemNummer).Bind(2, Udfald.kontrolnr()).Bind(3, konto);
    while (q.Step()) {
        KontrolUdfaldState u = DecodedUdfald(q.Text(0));
        if (u->kontrolstatus() == kUdslag)
            return u;
    }
    throw Refusal(kIntetNaesteUdfald);
}

// A statement that another session has open keeps its outcomes as they are.
void KraevIkkeIBrug(TCall &Call, int SystemNummer)
{
    // The handlers call this before they open their transaction, so a refusal comes before
    // anything is read or written.
    if (OpgoerelseBilleder::IBrugIAndenSession(Call, SystemNummer))
        throw Refusal(kOpgoerelseIBrug);
}

// One line of a screen text. A text of several lines has an entry for each with the same Kode and
// Linie counting from 1, as 1121110 has.
struct TUdfaldTekst
{
    int Kode;
    int Linie;
    const char *Tekst;
};

constexpr TUdfaldTekst kUdfaldTekster[] = {
    {1121101, 1, "Kontrollen findes ikke blandt de viste kontroludfald."},
    {1121110, 1, "Kontroludfaldet har en bemærkning, som slettes, når accepten ophæves."},
    {1121110, 2, "Vil du ophæve accepten?"},
    {1121134, 1, "Kontrollen hører ikke til et opgørelsesbillede."},
};

} // namespace

void SeedUdfaldTekster(sqlite3 *Db)
{
    Hovedmodul::GemFejltekstOmraade(Db, 121, QStringLiteral("Kontroludfald"));
    for (const TUdfaldTekst &t : kUdfaldTekster)
        Hovedmodul::GemFejltekst(Db, t.Kode, t.Linie, QString::fromUtf8(t.Tekst));
}

void UdforKontroller(sqlite3 *Db, int SystemNummer, const QString &BilledKode, int Kredsnr)
{
    // The period is read once and shared by the whole run. No transaction is opened here, so the
    // caller must hold one: each control deletes its outcomes before inserting them again, and a
    // failure in between would otherwise lose the user's entries.
    const OpgoerelseBilleder::TOpgavePeriode periode = OpgoerelseBilleder::OpgavePeriode(Db, SystemNummer);
    QList<int> kontroller = Kontroller(Db, BilledKode);
    if (!BilledKode.isEmpty())
        kontroller += Kontroller(Db, kStamdata);
    // A district number of 0 or below means the national level, so 0 is passed on as -1.
    for (const int nr : kontroller)
        UdforKontrol(Db, SystemNummer, nr, Kredsnr > 0 ? Kredsnr : -1, periode);
}

KontrolUdfaldStateArray RelevanteUdfald(sqlite3 *Db, int SystemNummer, const QString &BilledKode)
{
    // Reads what the last run stored and runs nothing itself. The picture code is the one the
    // control had at that run.
    return Udfald(Db, "AND billed_kode = ?2", SystemNummer, BilledKode);
}

void RegisterUdfald(TFacade &F)
{
    F.hentKontrolUdfaldRelevante(TAccess::Read, [](TCall &C, TFacade::THentKontrolUdfaldRelevante &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return RelevanteUdfald(Db, A.systemNummer, A.billedKode); });
    });
    F.hentKontrolUdfaldStamdata(TAccess::Read, [](TCall &C, TFacade::THentKontrolUdfaldStamdata &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return RelevanteUdfald(Db, A.systemNummer, kStamdata); });
    });
    F.hentKontrolUdfaldAlleMedUdslag(TAccess::Read, [](TCall &C, TFacade::THentKontrolUdfaldAlleMedUdslag &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            // Accepted outcomes are included, since only the status kIntet is left out.
            KontrolUdfaldStateArray result;
            for (const KontrolUdfaldState &u : Udfald(Db, "", A.systemNummer))
                if (u->kontrolstatus() != kIntet)
                    result.append(u);
            return result;
        });
    });
    F.hentKontrolUdfaldAlle(TAccess::Read, [](TCall &C, TFacade::THentKontrolUdfaldAlle &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return Udfald(Db, "", A.systemNummer); });
    });
    // The user's remark and the four marks.
    F.gemKontrolUdfald(TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TGemKontrolUdfald &A) {
        KraevIkkeIBrug(C, A.systemNummer);
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            // The stored record is the base, and only the remark and the marks are copied from the
            // caller's. Status, limits and amount sent along are ignored.
            const KontrolUdfaldState u = Gemt(Db, A.systemNummer, A.kontrolUdfald);
            const TKontrolUdfaldState &ny = *A.kontrolUdfald;
            u->setBemerkningtekst1(ny.bemerkningtekst1());
            u->setBemerkningtekst2(ny.bemerkningtekst2());
            u->setBemerkning(!ny.bemerkningtekst1().isEmpty() || !ny.bemerkningtekst2().isEmpty());
            u->setMoms(ny.moms());
            u->setSkat(ny.skat());
            u->setDrift(ny.drift());
            u->setLikv(ny.likv());
            Stemplet(C, *u);
            Gem(Db, u);
        });
    });
    F.udforKontroller(
        TAccess::Change(Right::ByPlace("kredsNr", "systemNummer")), [](TCall &C, TFacade::TUdforKontroller &A) {
            C.Server.Db.Transaction(
                [&A](sqlite3 *Db) { UdforKontroller(Db, A.systemNummer, A.billedKode, A.kredsNr); });
        });
    F.accepterKontroludfald(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TAccepterKontroludfald &A) {
            KraevIkkeIBrug(C, A.systemNummer);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const KontrolUdfaldState u = Gemt(Db, A.systemNummer, A.kontrolUdfald);
                // Districts set only limits and activity of their own, so the national level
                // answers whether the user may accept.
                if (!Oplysning(Db, u->kontrolnr(), -1)->brugerAccepterbar())
                    throw Refusal(kIkkeBrugerAccepterbar);
                // Has to come before the test for kUdslag, which an accepted outcome also fails
                // and which would give the wrong refusal.
                if (u->kontrolstatus() == kAccepteret)
                    throw Refusal(kAlleredeAccepteret);
                if (u->kontrolstatus() != kUdslag)
                    throw Refusal(kIntetUdslag);
                const TKontrolUdfaldState &ny = *A.kontrolUdfald;
                u->setBemerkningtekst1(ny.bemerkningtekst1());
                u->setBemerkningtekst2(ny.bemerkningtekst2());
                u->setBemerkning(!ny.bemerkningtekst1().isEmpty() || !ny.bemerkningtekst2().isEmpty());
                // This message does not hold back the acceptance: the outcome is still stored as
                // accepted below, and the text goes out with the result.
                if (!u->bemerkning())
                    A.invalidStates = {Spoergsmaal(kAccepterUdenBemerkning, u->id())};
                u->setKontrolstatus(QChar(kAccepteret));
                Stemplet(C, *u);
                Gem(Db, u);
                return u;
            });
            // Reached only when no refusal was thrown above.
            A.accepteret = true;
        });
    F.ophaevAcceptAfKontroludfald(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TOphaevAcceptAfKontroludfald &A) {
            KraevIkkeIBrug(C, A.systemNummer);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const KontrolUdfaldState u = Gemt(Db, A.systemNummer, A.kontrolUdfald);
                if (u->kontrolstatus() != kAccepteret)
                    throw Refusal(kIkkeAccepteret);
                // Any other reply returns the question and the unchanged outcome, with nothing
                // written. The client calls again with kSvarJa to carry it out.
                if (A.svar != kSvarJa) {
                    A.invalidStates = {Spoergsmaal(kOphaevAccept, u->id())};
                    return u;
                }
                u->setKontrolstatus(QChar(kUdslag));
                Stemplet(C, *u);
                Gem(Db, u);
                return u;
            });
        });
    F.flytAcceptAfKontroludfald(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TFlytAcceptAfKontroludfald &A) {
            KraevIkkeIBrug(C, A.systemNummer);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const KontrolUdfaldState u = Gemt(Db, A.systemNummer, A.kontrolUdfald);
                if (u->kontrolstatus() != kAccepteret)
                    throw Refusal(kIkkeAccepteret);
                // Looked up before the acceptance is taken from u, so that when there is no next
                // outcome the refusal comes while u is still accepted in the store.
                const KontrolUdfaldState naeste = NaesteUdfald(Db, A.systemNummer, *u);
                u->setKontrolstatus(QChar(kUdslag));
                Stemplet(C, *u);
                Gem(Db, u);
                // Only the status moves; each outcome keeps its own remark and marks. The new
                // holder of the acceptance is returned.
                naeste->setKontrolstatus(QChar(kAccepteret));
                Stemplet(C, *naeste);
                Gem(Db, naeste);
                return naeste;
            });
        });
    F.sletAccepteretKontroludfald(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TSletAccepteretKontroludfald &A) {
            KraevIkkeIBrug(C, A.systemNummer);
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                const KontrolUdfaldState u = Gemt(Db, A.systemNummer, A.kontrolUdfald);
                if (u->kontrolstatus() != kAccepteret)
                    throw Refusal(kIkkeAccepteret);
                // Removes the row with its remark and marks. If the control still gives an outcome
                // on that account, the next run creates it afresh, with nothing left to carry
                // over.
                TSqlStatement(Db, "DELETE FROM kontrol_udfald WHERE id = ?1")
                    .Bind(1, Hovedmodul::RowOfId(u->id()))
                    .Run();
            });
        });
    // The stand-in keeps no cache of outcomes: they are read from the stores each time.
    F.clearCacheKontroludfald(TAccess::Read, [](TCall &, TFacade::TClearCacheKontroludfald &) {});
}

void CreateUdfaldSchema(sqlite3 *Db)
{
    // IF NOT EXISTS lets this run again on a database that has the table; an existing table is
    // left as it is, even if the columns above have changed.
    for (const char *statement : kUdfaldSchema)
        TStandinDatabase::Exec(Db, statement);
}

} // namespace Kontrol
