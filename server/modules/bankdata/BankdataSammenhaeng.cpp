// Bank-data links of a property and their text-to-account rules. One link of a property is active: saving
// one as active deactivates the one that was, which the save answers beside it. A rule belongs to a link
// or to none (link 0); its account text is read from the chart each time. Rules copied to another
// property, which the caller must be legalised on, go to its active link (or to none), taking the place
// of its rules of the same text there.

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRows.h"
#include "modules/bankdata/Bankdata.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Bankdata {
namespace {

using bankdata::BankdataSammenhaengState;
using bankdata::BankdataSammenhaengStateArray;
using bankdata::BankdataTekstTilKontoState;
using bankdata::BankdataTekstTilKontoStateArray;
using bankdata::TBankdataSammenhaengState;
using bankdata::TBankdataTekstTilKontoState;

// Stores, reads and copies the rules that turn a bank text into an account, grouped under links
// that tie a property to a bank filter. The facade handlers at the end open the database, plainly
// for reads and in a transaction for changes, and hand over to the functions above them. A save
// resolves ids against the property first, then writes, then reads the row back, so the caller
// gets what was stored rather than what was sent. Link and rule share the account form ground *
// 100 + specification and the row id 0 for no link. That only one link is active is kept by the
// save code, not by the tables.
const QString kSammenhaengCName = QStringLiteral("BankdataSammenhaengState");
const QString kTekstCName = QStringLiteral("BankdataTekstTilKontoState");

// An account is one integer, so 6010-00 is stored as 601000. The column sammenhaeng_id carries no
// REFERENCES, since 0 is a legal value that names no row; the rules of a deleted link must
// therefore be deleted by hand. Nothing here stops two rows of a property from having aktiv set.
// The index must come after the table it is built on, as the statements run in this order.
constexpr const char *kSammenhaengSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS bankdata_sammenhaeng (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        aktiv INTEGER NOT NULL,
        navn TEXT NOT NULL,
        sti TEXT NOT NULL,
        filter_navn TEXT NOT NULL,
        ejer_niveau TEXT NOT NULL,
        betalingsart TEXT NOT NULL,
        konto INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS bankdata_tekst_konto (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        sammenhaeng_id INTEGER NOT NULL,
        konto INTEGER NOT NULL,
        tekst TEXT NOT NULL,
        aktiv INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
    "CREATE INDEX IF NOT EXISTS bankdata_tekst_konto_sammenhaeng ON bankdata_tekst_konto (system_nummer, "
    "sammenhaeng_id)",
};

// The columns id and konto are read by position (0 and 1) in Sammenhaeng and have to stay first;
// the others carry the member names as aliases. The trailing space lets a caller append its WHERE
// directly.
constexpr const char *kSammenhaengSelect
    = "SELECT id, konto, aktiv AS aktiv, navn AS navn, sti AS sti, filter_navn AS filterNavn, "
      "ejer_niveau AS ejerNiveau, betalingsart AS betalingsart, ajour_dato AS ajourDato, ajour_ini AS ajourIni "
      "FROM bankdata_sammenhaeng ";
// Tekst reads id, konto and system_nummer by position (0, 1 and 2), so new columns belong after
// them.
constexpr const char *kTekstSelect = "SELECT id, konto, system_nummer, tekst AS tekst, aktiv AS aktiv, "
                                     "ajour_dato AS ajourDato, ajour_ini AS ajourIni FROM bankdata_tekst_konto ";

// Builds a link from the row Q stands on; the caller must have stepped Q to a row. The id and the
// two account parts are set by hand because no column matches them one to one: 601000 gives ground
// account 6010 and specification 0.
BankdataSammenhaengState Sammenhaeng(const TSqlStatement &Q)
{
    auto s = RowValue<TBankdataSammenhaengState>(Q);
    s->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    s->setKontoGrund(int(Q.Int(1) / 100));
    s->setKontoSpec(int(Q.Int(1) % 100));
    return s;
}

// Where must use ?1 for the property and ?2 for a row id, whatever it compares them with. Just the
// first match is read, and no match gives an empty link instead of null, so callers test for an
// empty id.
BankdataSammenhaengState LaesSammenhaeng(sqlite3 *Db, const char *Where, int SystemNummer, qint64 Row)
{
    TSqlStatement q(Db, std::string(kSammenhaengSelect) + Where);
    q.Bind(1, SystemNummer).Bind(2, Row);
    return q.Step() ? Sammenhaeng(q) : std::make_shared<TBankdataSammenhaengState>();
}

// The property's active link other than the link of row Undtagen; an empty id when it has none.
BankdataSammenhaengState AktivSammenhaeng(sqlite3 *Db, int SystemNummer, qint64 Undtagen = 0)
{
    // The default 0 leaves out no link, because SQLite numbers rows inserted without an id from 1.
    return LaesSammenhaeng(Db, "WHERE system_nummer = ?1 AND aktiv <> 0 AND id <> ?2", SystemNummer, Undtagen);
}

// The link of the property that the id names (0 for none); refused when it names none of its links.
qint64 SammenhaengRaekke(sqlite3 *Db, int SystemNummer, const QString &Id)
{
    // An empty id is a valid choice, the rules that belong to no link, and is answered without a
    // look in the store.
    if (Id.isEmpty())
        return 0;
    // The property is part of the condition, so the id of another property's link is refused just
    // as an unknown one is.
    const BankdataSammenhaengState s
        = LaesSammenhaeng(Db, "WHERE system_nummer = ?1 AND id = ?2", SystemNummer, Hovedmodul::RowOfId(Id));
    if (s->id().isEmpty())
        throw Afvist(kSammenhaengUkendt, {}, kSammenhaengCName, Id, "id");
    return Hovedmodul::RowOfId(Id);
}

// Saves a new or existing link and hands back through Anden the link that lost its active mark, or
// an empty one when there was none. Saving a link as inactive touches no other link, so a property
// can end up with no active link at all. It needs the caller's transaction, since the deactivation
// and the write are separate statements.
BankdataSammenhaengState GemSammenhaeng(sqlite3 *Db, const TCall &Call, int SystemNummer,
    const TBankdataSammenhaengState &S, BankdataSammenhaengState &Anden)
{
    KraevRet(Call, Db, EjendomsNiveau(Db, SystemNummer));
    const bool ny = Hovedmodul::ErNytId(S.id());
    // Row 0 stands for a link not yet stored. For an existing id this call also proves that the
    // link is the property's own, which the UPDATE below relies on, as its WHERE names the id
    // alone.
    qint64 row = ny ? 0 : SammenhaengRaekke(Db, SystemNummer, S.id());
    Anden = std::make_shared<TBankdataSammenhaengState>();
    if (S.aktiv()) {
        // Has to be read before the UPDATE: afterwards no other link is active and the one that
        // was could not be found.
        Anden = AktivSammenhaeng(Db, SystemNummer, row);
        // With row 0 for a new link, id <> 0 matches every link of the property, so all of them
        // are deactivated before the new one is inserted.
        TSqlStatement(Db, "UPDATE bankdata_sammenhaeng SET aktiv = 0 WHERE system_nummer = ?1 AND id <> ?2")
            .Bind(1, SystemNummer)
            .Bind(2, row)
            .Run();
        // The object was read while the link was still active, so its mark is corrected to match
        // the row.
        if (!Anden->id().isEmpty())
            Anden->setAktiv(false);
    }
    // Both statements share one numbering, so the binds below serve either. ?1 is used by the
    // UPDATE alone and ?2 by the INSERT alone; an existing link thus never changes property.
    TSqlStatement q(Db,
        ny ? "INSERT INTO bankdata_sammenhaeng (system_nummer, aktiv, navn, sti, filter_navn, ejer_niveau, "
             "betalingsart, "
             "konto, ajour_dato, ajour_ini) VALUES (?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)"
           : "UPDATE bankdata_sammenhaeng SET aktiv = ?3, navn = ?4, sti = ?5, filter_navn = ?6, ejer_niveau = ?7, "
             "betalingsart = ?8, konto = ?9, ajour_dato = ?10, ajour_ini = ?11 WHERE id = ?1");
    if (!ny)
        q.Bind(1, row);
    q.Bind(2, SystemNummer).Bind(3, S.aktiv() ? 1 : 0).Bind(4, S.navn().left(30)).Bind(5, S.sti());
    q.Bind(6, S.filterNavn().trimmed()).Bind(7, Hovedmodul::TegnTekst(S.ejerNiveau()));
    q.Bind(8, S.betalingsart().trimmed().toUpper()).Bind(9, S.kontoGrund() * 100 + S.kontoSpec());
    q.Bind(10, Hovedmodul::Today()).Bind(11, Hovedmodul::Initialer(Call));
    q.Run();
    // The row number must be fetched before any other insert on this connection replaces it.
    if (ny)
        row = sqlite3_last_insert_rowid(Db);
    return LaesSammenhaeng(Db, "WHERE system_nummer = ?1 AND id = ?2", SystemNummer, row);
}

// Only an id is given, so the property whose rights are checked comes from the stored row. An
// unknown id is refused before that check.
void SletSammenhaeng(sqlite3 *Db, const TCall &Call, const QString &Id)
{
    TSqlStatement q(Db, "SELECT system_nummer FROM bankdata_sammenhaeng WHERE id = ?1");
    q.Bind(1, Hovedmodul::RowOfId(Id));
    if (!q.Step())
        throw Afvist(kSammenhaengUkendt, {}, kSammenhaengCName, Id, "id");
    const int systemNummer = int(q.Int(0));
    KraevRet(Call, Db, EjendomsNiveau(Db, systemNummer));
    const qint64 row = Hovedmodul::RowOfId(Id);
    // Rules go before their link; left behind, they would name a link that no longer exists. Rules
    // that belong to no link (0) are not touched.
    TSqlStatement(Db, "DELETE FROM bankdata_tekst_konto WHERE system_nummer = ?1 AND sammenhaeng_id = ?2")
        .Bind(1, systemNummer)
        .Bind(2, row)
        .Run();
    TSqlStatement(Db, "DELETE FROM bankdata_sammenhaeng WHERE id = ?1").Bind(1, row).Run();
}

// Builds a rule from the row Q stands on. The property's chart and level are looked up for each
// row, because the account text is not stored with the rule and follows changes in the chart.
BankdataTekstTilKontoState Tekst(sqlite3 *Db, const TSqlStatement &Q)
{
    auto t = RowValue<TBankdataTekstTilKontoState>(Q);
    const int konto = int(Q.Int(1));
    const int systemNummer = int(Q.Int(2));
    t->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    t->setKontoGrund(konto / 100);
    t->setKontoSpec(konto % 100);
    t->setTekstKontoplan(Kontoplan::KontoTekst(
        Db, Kontoplan::EjendommensKontoplan(Db, systemNummer), EjendomsNiveau(Db, systemNummer), konto));
    return t;
}

// Meant for a row known to exist, as the one GemTekst has just written: Tekst reads the columns
// straight after the step.
BankdataTekstTilKontoState LaesTekst(sqlite3 *Db, qint64 Row)
{
    TSqlStatement q(Db, std::string(kTekstSelect) + "WHERE id = ?1");
    q.Bind(1, Row);
    q.Step();
    return Tekst(Db, q);
}

// The rule must have a text and an account of the property's chart.
void KontrollerTekst(sqlite3 *Db, int SystemNummer, const TBankdataTekstTilKontoState &T)
{
    if (T.tekst().trimmed().isEmpty())
        throw Afvist(kTekstMangler, {}, kTekstCName, T.id(), "tekst");
    const int konto = T.kontoGrund() * 100 + T.kontoSpec();
    // A negative specification must be stopped before the lookup, as it would slide into the
    // account before: 6010 and -1 add up to 600999, which reads as 6009-99.
    if (T.kontoGrund() <= 0 || T.kontoSpec() < 0
        || !Kontoplan::KontoFindes(
            Db, Kontoplan::EjendommensKontoplan(Db, SystemNummer), EjendomsNiveau(Db, SystemNummer), konto))
        throw Afvist(kKontoUkendt, {}, kTekstCName, T.id(), "kontoGrund");
}

// Inserts or updates one rule and returns its row. Sammenhaeng must already be resolved for this
// property, by SammenhaengRaekke or AktivSammenhaeng, since it is written as given. The rights are
// the caller's to check.
qint64 GemTekst(
    sqlite3 *Db, const TCall &Call, int SystemNummer, qint64 Sammenhaeng, const TBankdataTekstTilKontoState &T)
{
    KontrollerTekst(Db, SystemNummer, T);
    const bool ny = Hovedmodul::ErNytId(T.id());
    const qint64 row = ny ? 0 : Hovedmodul::RowOfId(T.id());
    // The UPDATE finds its row by id, property and link together, and sets neither of the last
    // two. A rule can therefore not be moved to another link by saving it there.
    TSqlStatement q(Db,
        ny ? "INSERT INTO bankdata_tekst_konto (system_nummer, sammenhaeng_id, konto, tekst, aktiv, ajour_dato, "
             "ajour_ini) VALUES (?2, ?3, ?4, ?5, ?6, ?7, ?8)"
           : "UPDATE bankdata_tekst_konto SET konto = ?4, tekst = ?5, aktiv = ?6, ajour_dato = ?7, ajour_ini = ?8 "
             "WHERE id = ?1 AND system_nummer = ?2 AND sammenhaeng_id = ?3");
    if (!ny)
        q.Bind(1, row);
    q.Bind(2, SystemNummer).Bind(3, Sammenhaeng).Bind(4, T.kontoGrund() * 100 + T.kontoSpec());
    q.Bind(5, T.tekst().trimmed().left(35)).Bind(6, T.aktiv() ? 1 : 0);
    q.Bind(7, Hovedmodul::Today()).Bind(8, Hovedmodul::Initialer(Call));
    q.Run();
    // SQLite counts the rows the WHERE matched, even when the new values equal the old, so 0 means
    // that this property and link have no such rule.
    if (!ny && sqlite3_changes(Db) == 0)
        throw Afvist(kKontoTekstUkendt, {}, kTekstCName, T.id(), "id");
    return ny ? sqlite3_last_insert_rowid(Db) : row;
}

// Saves the rules in the order given and answers them in the same order, read back with their
// account texts. The link is resolved once, so all of them land under the same one. The first
// refusal ends the loop with an exception, and undoing the rules saved before it is left to the
// surrounding transaction.
BankdataTekstTilKontoStateArray GemTekster(sqlite3 *Db, const TCall &Call, int SystemNummer,
    const QString &SammenhaengId, const BankdataTekstTilKontoStateArray &Tekster)
{
    KraevRet(Call, Db, EjendomsNiveau(Db, SystemNummer));
    const qint64 sammenhaeng = SammenhaengRaekke(Db, SystemNummer, SammenhaengId);
    BankdataTekstTilKontoStateArray gemte;
    for (const BankdataTekstTilKontoState &t : Tekster)
        gemte.append(LaesTekst(Db, GemTekst(Db, Call, SystemNummer, sammenhaeng, Hovedmodul::Given(t, "Koblingen"))));
    return gemte;
}

void KopierTekster(sqlite3 *Db, const TCall &Call, int SystemNummer, const BankdataTekstTilKontoStateArray &Tekster,
    int EjendomsNummer, bool Aktiver)
{
    const TNiveau fra = EjendomsNiveau(Db, SystemNummer);
    // The receiver is given by its property number, which is looked up within the district number
    // (KredsNr) of the sending property.
    const int modtager = SystemNummerAf(Db, fra.KredsNr, EjendomsNummer);
    // Copying onto itself would make the delete below remove the property's own rules.
    if (modtager == SystemNummer)
        throw Afvist(kSammeEjendom);
    // The right declared at registration covers the sending property only, so the receiver is
    // checked here.
    KraevLegalisering(Call, Db, modtager);
    const qint64 sammenhaeng = Hovedmodul::RowOfId(AktivSammenhaeng(Db, modtager)->id());
    for (const BankdataTekstTilKontoState &t : Tekster) {
        const TBankdataTekstTilKontoState &tekst = Hovedmodul::Given(t, "Koblingen");
        // The account must exist in the receiver's chart, not the sender's. GemTekst checks again,
        // but here the refusal comes before the receiver's old rule is deleted.
        KontrollerTekst(Db, modtager, tekst);
        // Active and inactive rules are both replaced. The comparison is exact, so "Netto" does
        // not replace "NETTO". When the list holds "NETTO" twice, first with 711000 and then with
        // 331000, the second round deletes the first copy and 331000 remains.
        TSqlStatement(
            Db, "DELETE FROM bankdata_tekst_konto WHERE system_nummer = ?1 AND sammenhaeng_id = ?2 AND tekst = ?3")
            .Bind(1, modtager)
            .Bind(2, sammenhaeng)
            .Bind(3, tekst.tekst().trimmed())
            .Run();
        auto kopi = std::make_shared<TBankdataTekstTilKontoState>(tekst);
        // The copy needs a row of its own. With the sender's id GemTekst would try an UPDATE, find
        // no such row under the receiver and refuse.
        kopi->setId(QString());
        kopi->setAktiv(Aktiver);
        GemTekst(Db, Call, modtager, sammenhaeng, *kopi);
    }
}

// Writes an active rule directly, without the checks of KontrollerTekst; Konto is the combined
// number, so 711000 means 7110-00.
void SeedTekst(sqlite3 *Db, int SystemNummer, qint64 Sammenhaeng, int Konto, const char *Tekst)
{
    TSqlStatement(Db,
        "INSERT INTO bankdata_tekst_konto (system_nummer, sammenhaeng_id, konto, tekst, aktiv, ajour_dato, ajour_ini) "
        "VALUES (?1, ?2, ?3, ?4, 1, ?5, 'DEMO')")
        .Bind(1, SystemNummer)
        .Bind(2, Sammenhaeng)
        .Bind(3, Konto)
        .Bind(4, QString::fromUtf8(Tekst))
        .Bind(5, Hovedmodul::Today())
        .Run();
}

} // namespace

void CreateSammenhaengSchema(sqlite3 *Db)
{
    for (const char *sql : kSammenhaengSchema)
        TStandinDatabase::Exec(Db, sql);
}

// Østergård's (10001) bank account read with its bank filter, the counter-postings on the bank account,
// and its rules for the supermarket (private use) and the electricity company.
void SeedSammenhaengDemo(sqlite3 *Db)
{
    constexpr int kOestergaard = 5001;
    TSqlStatement(Db,
        "INSERT INTO bankdata_sammenhaeng (system_nummer, aktiv, navn, sti, filter_navn, ejer_niveau, betalingsart, "
        "konto, ajour_dato, ajour_ini) VALUES (?1, 1, 'Driftskonto i Demobanken', '', 'Demobanken', 'E', 'O', "
        "601000, ?2, 'DEMO')")
        .Bind(1, kOestergaard)
        .Bind(2, Hovedmodul::Today())
        .Run();
    // Taken before the rules are seeded, because each of their inserts changes the last row id.
    const qint64 sammenhaeng = sqlite3_last_insert_rowid(Db);
    SeedTekst(Db, kOestergaard, sammenhaeng, 711000, "NETTO");
    SeedTekst(Db, kOestergaard, sammenhaeng, 331000, "SEAS");
}

// Each change names the right it needs at registration, and the functions behind it check the
// property again inside the transaction. A handler that gets a property number beside an id must
// use both in its SQL, since the right was given for that property and not for the id.
void RegisterSammenhaeng(TFacade &Facade)
{
    Facade.listBankdataSammenhaeng(TAccess::Read, [](TCall &C, TFacade::TListBankdataSammenhaeng &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            EjendomsNiveau(Db, A.systemNummer);
            // The id settles the order between links of the same name.
            TSqlStatement q(Db, std::string(kSammenhaengSelect) + "WHERE system_nummer = ?1 ORDER BY navn, id");
            q.Bind(1, A.systemNummer);
            BankdataSammenhaengStateArray result;
            while (q.Step())
                result.append(Sammenhaeng(q));
            return result;
        });
    });
    Facade.hentAktivBankdataSammenhaeng(TAccess::Read, [](TCall &C, TFacade::THentAktivBankdataSammenhaeng &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            const TNiveau niveau = EjendomsNiveau(Db, A.systemNummer);
            A.sammenhaeng = AktivSammenhaeng(Db, A.systemNummer);
            // Both having no active link and finding no filter end in an empty filter object, so
            // the client gets an object in either case.
            A.filter = A.sammenhaeng->id().isEmpty()
                ? nullptr
                : FindFilter(Db, bankdata::FilterType::BANKDATA, A.sammenhaeng->filterNavn(),
                    A.sammenhaeng->ejerNiveau(), niveau);
            if (!A.filter)
                A.filter = std::make_shared<bankdata::TImportFilterState>();
        });
    });
    Facade.gemBankdataSammenhaeng(TAccess::Change(Right::Property("systemNummer").Refusing(kNoBankdataAccess)),
        [](TCall &C, TFacade::TGemBankdataSammenhaeng &A) {
            const TBankdataSammenhaengState &s = Hovedmodul::Given(A.sammenhaeng, "Opsætningen");
            // One transaction covers deactivating the old link and writing the new, so a failed
            // write does not leave the property without its active link.
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return GemSammenhaeng(Db, C, A.systemNummer, s, A.andenSammenhaeng); });
        });
    Facade.sletBankdataSammenhaeng(
        TAccess::Change(
            Right::Stored("id", "SELECT NULL, system_nummer FROM bankdata_sammenhaeng WHERE id = CAST(?1 AS INTEGER)")
                .Refusing(kNoBankdataAccess)),
        [](TCall &C, TFacade::TSletBankdataSammenhaeng &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) { SletSammenhaeng(Db, C, A.id); });
        });

    Facade.listBankdataKontoTekst(TAccess::Read, [](TCall &C, TFacade::TListBankdataKontoTekst &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            EjendomsNiveau(Db, A.systemNummer);
            // With ?3 = 0 the last condition holds for every rule; with 1 only active ones pass.
            // An empty link id lists the rules under no link, not those of all links.
            TSqlStatement q(Db,
                std::string(kTekstSelect)
                    + "WHERE system_nummer = ?1 AND sammenhaeng_id = ?2 AND (?3 = 0 OR aktiv <> 0) ORDER BY tekst, id");
            q.Bind(1, A.systemNummer).Bind(2, SammenhaengRaekke(Db, A.systemNummer, A.sammenhaengId));
            q.Bind(3, A.kunAktive ? 1 : 0);
            BankdataTekstTilKontoStateArray result;
            while (q.Step())
                result.append(Tekst(Db, q));
            return result;
        });
    });
    Facade.gemBankdataKontoTekst(TAccess::Change(Right::Property("systemNummer").Refusing(kNoBankdataAccess)),
        [](TCall &C, TFacade::TGemBankdataKontoTekst &A) {
            Hovedmodul::Given(A.kontoTekst, "Koblingen");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                return GemTekster(Db, C, A.systemNummer, A.sammenhaengId, {A.kontoTekst}).front();
            });
        });
    Facade.gemBankdataKontoTekster(TAccess::Change(Right::Property("systemNummer").Refusing(kNoBankdataAccess)),
        [](TCall &C, TFacade::TGemBankdataKontoTekster &A) {
            // The whole list is one transaction: a single refused rule means that none is saved.
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return GemTekster(Db, C, A.systemNummer, A.sammenhaengId, A.kontoTekster); });
        });
    Facade.sletBankdataKontoTekst(TAccess::Change(Right::Property("systemNummer").Refusing(kNoBankdataAccess)),
        [](TCall &C, TFacade::TSletBankdataKontoTekst &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                KraevRet(C, Db, EjendomsNiveau(Db, A.systemNummer));
                // The property in the condition keeps a right on one property from deleting
                // another's rule; such an id matches nothing and is refused as unknown below.
                TSqlStatement(Db, "DELETE FROM bankdata_tekst_konto WHERE id = ?1 AND system_nummer = ?2")
                    .Bind(1, Hovedmodul::RowOfId(A.id))
                    .Bind(2, A.systemNummer)
                    .Run();
                if (sqlite3_changes(Db) == 0)
                    throw Afvist(kKontoTekstUkendt, {}, kTekstCName, A.id, "id");
            });
        });
    Facade.kopierBankdataKontoTeksterTilAndenEjendom(
        TAccess::Change(Right::Property("systemNummer").Refusing(kNoBankdataAccess)),
        [](TCall &C, TFacade::TKopierBankdataKontoTeksterTilAndenEjendom &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                KopierTekster(Db, C, A.systemNummer, A.kontoTekster, A.ejendomsNummer, A.aktiverHosModtager);
            });
        });
    Facade.saetAlleBankdataKontoTeksterTilAktive(
        TAccess::Change(Right::Property("systemNummer").Refusing(kNoBankdataAccess)),
        [](TCall &C, TFacade::TSaetAlleBankdataKontoTeksterTilAktive &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                KraevRet(C, Db, EjendomsNiveau(Db, A.systemNummer));
                // Applies to the rules of one link, or with an empty id to those under none.
                // Having no rules there is not an error, as the number of changed rows is not
                // looked at.
                TSqlStatement(
                    Db, "UPDATE bankdata_tekst_konto SET aktiv = 1 WHERE system_nummer = ?1 AND sammenhaeng_id = ?2")
                    .Bind(1, A.systemNummer)
                    .Bind(2, SammenhaengRaekke(Db, A.systemNummer, A.sammenhaengId))
                    .Run();
            });
        });
}

} // namespace Bankdata
