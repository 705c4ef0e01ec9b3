// The controls facade: the control information (limits and codes) kept nationally with each district's own
// limits and activity where the control's correction codes let it set them, the control texts, the
// control definitions and general account accumulations with their formula lines, the copy orders, the
// printout orders, and the test run of a definition over the property's cash book. Records are kept as
// JSON under their wire keys, with the columns the reads look them up by. The outcomes are in
// KontrolUdfald.cpp.

#include <algorithm>
#include <map>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <boost/json.hpp>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "interfaces/runtime/WireCodec.h"
#include "modules/StandinModules.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontrol/Kontrol.h"

namespace Kontrol {

using namespace kontrol;
using Kontoplan::Refusal;

namespace {

// The level number that means the national record. The functions that take a Kredsnr test for 0 or
// less rather than for this exact value, so a call with kredsNr 0 works on the national record
// too.
constexpr int kLand = -1;
// Marks an integer field of a wire record as not given. It lies one above the smallest 32-bit
// integer and must be tested before any arithmetic, as LinieBeloeb does: multiplied by 100 it
// would overflow an int.
constexpr int kNull = -2147483647;
// Marks a floating-point field as not given. It is compared for exact equality, so it must pass
// through encoding and decoding unchanged; a line whose konstant differs from it counts as a
// constant line in TestUdfoer.
constexpr double kNullFloat = -1e125;

// CreateSchema runs these statements one by one. Each has IF NOT EXISTS, so they can run again on
// a database that already holds the tables, but a changed column here does not alter a table that
// exists.
constexpr const char *kSchema[] = {
    // The national control: its record, and the picture its outcomes belong to ("" the master data, null
    // none yet).
    R"(CREATE TABLE IF NOT EXISTS kontrol_oplysning (
        kontrol_nr INTEGER PRIMARY KEY,
        billed_kode TEXT,
        data TEXT NOT NULL))",
    // A district's own values of a control; null where it takes the national one.
    R"(CREATE TABLE IF NOT EXISTS kontrol_kreds (
        kontrol_nr INTEGER NOT NULL,
        kreds_nr INTEGER NOT NULL,
        aktiv_passiv INTEGER,
        granse1 REAL,
        granse2 REAL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        PRIMARY KEY (kontrol_nr, kreds_nr)))",
    // Definitions of table 0 (controls) and 1 (general account accumulations): the head and its lines.
    R"(CREATE TABLE IF NOT EXISTS kontrol_definition (
        id INTEGER PRIMARY KEY,
        tabel_type INTEGER NOT NULL,
        nummer INTEGER NOT NULL,
        hoved TEXT NOT NULL,
        linier TEXT NOT NULL,
        UNIQUE (tabel_type, nummer)))",
    R"(CREATE TABLE IF NOT EXISTS kontrol_kopi (
        id INTEGER PRIMARY KEY,
        tabel_type INTEGER NOT NULL,
        data TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS kontrol_udskrift (
        id INTEGER PRIMARY KEY,
        linier TEXT NOT NULL,
        ajour_ini TEXT NOT NULL))",
};

// Turns a state into the JSON text kept in the data, hoved and linier columns. T::WireType picks
// the layout, so the stored text follows the wire format: a change to a wire type also changes how
// rows already stored are read.
template<class T>
QString Encoded(const std::shared_ptr<T> &State)
{
    boost::json::value v;
    Wire::Encode(T::WireType, &State, v);
    return QString::fromStdString(boost::json::serialize(v));
}

// The inverse of Encoded. boost::json::parse throws on text that is not valid JSON, so the
// placeholder rows written before an UPDATE hold '{}' and '[]' rather than empty text. Each call
// builds a new object, which the caller may change without touching the stored row.
template<class T>
std::shared_ptr<T> Decoded(const QString &Json)
{
    const boost::json::value v = boost::json::parse(Json.toStdString());
    std::shared_ptr<T> state;
    Wire::Decode(T::WireType, &v, &state, rpDefault);
    return state;
}

// The lines of a definition are stored as one JSON array in one column, so their order is the
// order of the array and saving replaces them all together.
QString EncodedLinier(const KontrolDefinitionLinieStateArray &Linier)
{
    boost::json::value v;
    Wire::Encode(TKontrolDefinitionLinieState::WireArrayType, &Linier, v);
    return QString::fromStdString(boost::json::serialize(v));
}

KontrolDefinitionLinieStateArray DecodedLinier(const QString &Json)
{
    const boost::json::value v = boost::json::parse(Json.toStdString());
    KontrolDefinitionLinieStateArray linier;
    Wire::Decode(TKontrolDefinitionLinieState::WireArrayType, &v, &linier, rpDefault);
    return linier;
}

// Refuses a table type other than 0 or 1. The handlers that take a table type from the call run
// this before they query, because an unknown type would otherwise just look like an empty table.
void KontrollerTabel(int TabelType)
{
    if (TabelType != 0 && TabelType != 1)
        throw Refusal(kTabelUgyldig, QString::number(TabelType));
}

// The national record of a control; null when there is none.
KontrolOplysningState National(sqlite3 *Db, int KontrolNr)
{
    TSqlStatement q(Db, "SELECT data FROM kontrol_oplysning WHERE kontrol_nr = ?1");
    q.Bind(1, KontrolNr);
    // The object is decoded afresh from the row, so stopKontrolOplysning can change it and hand it
    // straight to GemNational. Changes are lost unless they are saved that way.
    return q.Step() ? Decoded<TKontrolOplysningState>(q.Text(0)) : nullptr;
}

// Inserts the record or, when the number exists, replaces its data column alone. The picture code
// in billed_kode therefore survives a save; a plain replace of the row would clear it and take the
// control out of Kontroller's list for its picture. A control saved for the first time here has no
// picture code.
void GemNational(sqlite3 *Db, const KontrolOplysningState &Oplysning)
{
    TSqlStatement(
        Db, "INSERT INTO kontrol_oplysning (kontrol_nr, data) VALUES (?1, ?2) ON CONFLICT DO UPDATE SET data = ?2")
        .Bind(1, Oplysning->kontrolNr())
        .Bind(2, Encoded(Oplysning))
        .Run();
}

// Removes a control at every level, the districts' rows as well as the national one. The tables
// declare no foreign key, so the district rows have to be deleted explicitly; left behind, they
// would take effect again if the number were reused.
void SletKontrol(sqlite3 *Db, int KontrolNr)
{
    for (const char *sql :
        {"DELETE FROM kontrol_kreds WHERE kontrol_nr = ?1", "DELETE FROM kontrol_oplysning WHERE kontrol_nr = ?1"})
        TSqlStatement(Db, sql).Bind(1, KontrolNr).Run();
}

// A district's own value may be set only as far as the correction code lets it, measured from the
// national value.
void KontrollerRettekode(RetteKode Kode, double National, double Ny)
{
    // A return to the national value is allowed under every code, even a locked one, since it
    // removes the deviation instead of making one.
    if (Ny == National)
        return;
    if (Kode == RetteKode::KREDS_LAAST)
        throw Refusal(kGraenseLaast);
    // Under KUN_OP the district may only raise the limit. With a national value of 1000, 1500
    // passes and 800 is refused; KUN_NED is the mirror image, where 800 passes and 1500 is
    // refused. The measure is the national value, not the district's present one, so under KUN_OP
    // a district may go from 1500 down to 1200.
    if (Kode == RetteKode::KUN_OP && Ny < National)
        throw Refusal(kGraenseKunOp);
    if (Kode == RetteKode::KUN_NED && Ny > National)
        throw Refusal(kGraenseKunNed);
}

// Saves a control at the level that Kredsnr selects. With 0 or less the whole national record is
// written; with a district number only that district's deviations from the national record are.
// Both ways end by reading the result back through Oplysning, so the caller gets the merged record
// with its levels and id set. The checks and the write depend on the same national record and must
// run in one transaction, which the handler opens.
KontrolOplysningState GemOplysning(
    sqlite3 *Db, const TCall &Call, const TKontrolOplysningState &Ny, int Kredsnr, const generel::TPeriodeState &P)
{
    if (Ny.kontrolNr() <= 0)
        throw Refusal(kKontrolNrUgyldigt);
    // A version starts on the period's first day; a period that ends before it starts has none.
    if (P.fraDato() > 0 && P.tilDato() > 0 && P.tilDato() < P.fraDato())
        throw Refusal(kPeriodeOmvendt);
    // Read once for both levels. It tells whether the control exists, supplies the start date to
    // keep, and is the measure for the district's deviations.
    const KontrolOplysningState national = National(Db, Ny.kontrolNr());
    if (Kredsnr <= 0) {
        // The id tells a creation from a change. A new id with a number already in use is refused,
        // so that a creation cannot overwrite an existing control, and a known id whose number has
        // no record is refused, so that a change cannot create one.
        if (Hovedmodul::ErNytId(Ny.id()) && national)
            throw Refusal(kKontrolFindes, QString::number(Ny.kontrolNr()));
        if (!Hovedmodul::ErNytId(Ny.id()) && !national)
            throw Refusal(kKontrolUkendt, QString::number(Ny.kontrolNr()));
        auto gemt = std::make_shared<TKontrolOplysningState>(Ny);
        // The record and each of its values are marked as national whatever the call sent, because
        // Oplysning copies these marks and overrides them only where a district has a value of its
        // own.
        gemt->setNiveau(NiveauKode::LANDSNIVEAU);
        gemt->setAktivPassivNiv(NiveauKode::LANDSNIVEAU);
        gemt->setGranse1Niv(NiveauKode::LANDSNIVEAU);
        gemt->setGranse2Niv(NiveauKode::LANDSNIVEAU);
        // An existing control keeps its first start date however often it is saved. Only a new one
        // takes the period's first day, or today's date when the period has none (0).
        gemt->setStartDato(national ? national->startDato() : (P.fraDato() ? P.fraDato() : Hovedmodul::Today()));
        gemt->setAjourfortDato(Hovedmodul::Today());
        gemt->setAjourfortInitialer(Hovedmodul::Initialer(Call));
        GemNational(Db, gemt);
        return Oplysning(Db, Ny.kontrolNr(), kLand);
    }
    if (!national)
        throw Refusal(kKontrolUkendt, QString::number(Ny.kontrolNr()));
    // Texts, correction codes and the user-acceptance flag have no column in kontrol_kreds. A
    // district save that changes one of them is refused instead of dropping the change unnoticed.
    if (Ny.tekstLinie1() != national->tekstLinie1() || Ny.tekstLinie2() != national->tekstLinie2()
        || Ny.retteKodeGr1() != national->retteKodeGr1() || Ny.retteKodeGr2() != national->retteKodeGr2()
        || Ny.brugerAccepterbar() != national->brugerAccepterbar())
        throw Refusal(kTeksterKunLand);
    // What the district sees now, with its own values laid over the national ones. The checks
    // below compare with this, so a value the call leaves unchanged is not judged again. A
    // district limit of 1500 set earlier can thus be kept while another field is saved, even if
    // the correction code has since become KREDS_LAAST.
    const KontrolOplysningState nu = Oplysning(Db, Ny.kontrolNr(), Kredsnr);
    // The national setting decides whether the control is fixed. When it is FAST, a district
    // cannot change what it has now.
    if (Ny.aktivPassiv() != nu->aktivPassiv() && national->aktivPassiv() == AktivPassivKode::FAST)
        throw Refusal(kKontrolFast);
    if (Ny.granse1() != nu->granse1())
        KontrollerRettekode(national->retteKodeGr1(), national->granse1(), Ny.granse1());
    if (Ny.granse2() != nu->granse2())
        KontrollerRettekode(national->retteKodeGr2(), national->granse2(), Ny.granse2());
    // Binds a limit, or NULL when it equals the national value, so that the district goes on
    // following later national changes. With a national limit of 1000, a district limit of 1500 is
    // stored as 1500, while 1000 is stored as NULL and becomes 1200 when the national limit does.
    // The number is bound as text with 17 significant digits, enough to restore the same double
    // through the CAST in the statement; CAST of NULL stays NULL.
    const auto egen = [](TSqlStatement &Q, int Index, double Vaerdi, double National) -> TSqlStatement & {
        return Vaerdi == National ? Q.BindNull(Index) : Q.Bind(Index, QString::number(Vaerdi, 'g', 17));
    };
    TSqlStatement q(Db,
        "INSERT INTO kontrol_kreds (kontrol_nr, kreds_nr, aktiv_passiv, granse1, granse2, ajour_dato, ajour_ini) "
        "VALUES (?1, ?2, ?3, CAST(?4 AS REAL), CAST(?5 AS REAL), ?6, ?7) ON CONFLICT DO UPDATE SET "
        "aktiv_passiv = ?3, granse1 = CAST(?4 AS REAL), granse2 = CAST(?5 AS REAL), ajour_dato = ?6, ajour_ini = ?7");
    q.Bind(1, Ny.kontrolNr()).Bind(2, Kredsnr);
    // The same rule as for the limits: a setting equal to the national one is stored as NULL,
    // meaning inherited. The row itself is still written when all three values are NULL, and then
    // carries only the date and initials of the update.
    if (Ny.aktivPassiv() == national->aktivPassiv())
        q.BindNull(3);
    else
        q.Bind(3, int(Ny.aktivPassiv()));
    egen(q, 4, Ny.granse1(), national->granse1());
    egen(q, 5, Ny.granse2(), national->granse2());
    q.Bind(6, Hovedmodul::Today()).Bind(7, Hovedmodul::Initialer(Call)).Run();
    return Oplysning(Db, Ny.kontrolNr(), Kredsnr);
}

// At national level this deletes the control with all district rows; at district level only that
// district's row goes, after which Oplysning shows the national values for it again. A district
// without a row of its own is no error, but an unknown control is.
void SletOplysning(sqlite3 *Db, const TKontrolOplysningState &Oplysning, int Kredsnr)
{
    if (!National(Db, Oplysning.kontrolNr()))
        throw Refusal(kKontrolUkendt, QString::number(Oplysning.kontrolNr()));
    if (Kredsnr <= 0) {
        SletKontrol(Db, Oplysning.kontrolNr());
        return;
    }
    TSqlStatement(Db, "DELETE FROM kontrol_kreds WHERE kontrol_nr = ?1 AND kreds_nr = ?2")
        .Bind(1, Oplysning.kontrolNr())
        .Bind(2, Kredsnr)
        .Run();
}

// The definition of the number, or with Retning 1 the next one and 0 the one before, each wrapping round
// to the other end of the table; -1 the number only.
TDefinition Naermeste(sqlite3 *Db, int TabelType, int Nummer, int Retning)
{
    // The comparison in ORDER BY gives 0 or 1 and sorts the wanted side first. With numbers 101,
    // 103 and 105, direction 1 from 104 gives 105, and from 106, where every row compares as
    // smaller, it wraps to 101. Direction 0 from 104 gives 103 and from 100 wraps to 105. A number
    // that exists sorts first in both directions, so 103 gives 103 itself.
    const char *sql = Retning == 1
        ? "SELECT nummer FROM kontrol_definition WHERE tabel_type = ?1 ORDER BY nummer < ?2, nummer LIMIT 1"
        : Retning == 0
        ? "SELECT nummer FROM kontrol_definition WHERE tabel_type = ?1 ORDER BY nummer > ?2, nummer DESC LIMIT 1"
        : "SELECT nummer FROM kontrol_definition WHERE tabel_type = ?1 AND nummer = ?2";
    TSqlStatement q(Db, sql);
    q.Bind(1, TabelType).Bind(2, Nummer);
    // No row means that the table type has no definitions or, for an exact lookup, not this
    // number. The caller then gets an empty head object and no lines, unlike Definition, which
    // returns a null head.
    if (!q.Step())
        return {std::make_shared<TKontrolDefinitionState>(), {}};
    return Definition(Db, TabelType, int(q.Int(0)));
}

// Creates or replaces the definition with the head's number in the given table. The row's id must
// be known before the head and lines can be encoded, since they carry ids built from it, so a
// placeholder row is made first, its id read, and the real content written last. The steps belong
// in one transaction, because a refused line is found only after the placeholder exists.
void GemDefinition(sqlite3 *Db, const TCall &Call, int TabelType, const TKontrolDefinitionState &Hoved,
    const KontrolDefinitionLinieStateArray &Linier)
{
    KontrollerTabel(TabelType);
    if (Hoved.kontrolNr() <= 0)
        throw Refusal(kKontrolNrUgyldigt);
    // An existing row is left as it is, so a definition that is saved again keeps its id, and the
    // SELECT below finds the row in either case.
    TSqlStatement(Db,
        "INSERT INTO kontrol_definition (tabel_type, nummer, hoved, linier) VALUES (?1, ?2, '{}', '[]') "
        "ON CONFLICT DO NOTHING")
        .Bind(1, TabelType)
        .Bind(2, Hoved.kontrolNr())
        .Run();
    TSqlStatement row(Db, "SELECT id FROM kontrol_definition WHERE tabel_type = ?1 AND nummer = ?2");
    row.Bind(1, TabelType).Bind(2, Hoved.kontrolNr());
    row.Step();
    const qint64 id = row.Int(0);
    auto hoved = std::make_shared<TKontrolDefinitionState>(Hoved);
    hoved->setId(Hovedmodul::IdOfRow(id));
    hoved->setAjourDato(Hovedmodul::Today());
    hoved->setAjourIni(Hovedmodul::Initialer(Call));
    KontrolDefinitionLinieStateArray linier;
    for (const KontrolDefinitionLinieState &l : Linier) {
        // A copy is stamped and stored, so the lines in the call's arguments stay as they were
        // sent.
        auto linie = std::make_shared<TKontrolDefinitionLinieState>(Hovedmodul::Given(l, "Definitionslinien"));
        if (!QChar(linie->formelLed()).isLetter())
            throw Refusal(kFormelledUgyldigt);
        // The id is the row's id and the line's position counted from 1: the second line of row 7
        // becomes 7.2. The size is read before the append, hence the + 1. Ids follow positions, so
        // they shift when a line is inserted or removed.
        linie->setId(QStringLiteral("%1.%2").arg(id).arg(linier.size() + 1));
        linie->setAjourDato(Hovedmodul::Today());
        linie->setAjourIni(Hovedmodul::Initialer(Call));
        linier.append(linie);
    }
    TSqlStatement(Db, "UPDATE kontrol_definition SET hoved = ?2, linier = ?3 WHERE id = ?1")
        .Bind(1, id)
        .Bind(2, Encoded(hoved))
        .Bind(3, EncodedLinier(linier))
        .Run();
}

// Shows an amount in øre as kroner with two decimals and a decimal comma, without thousands
// separators: 1234567 becomes 12345,67.
QString Kroner(qint64 Oere)
{
    return QString::number(double(Oere) / 100.0, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A test run: the value of each formula element, summed over its lines in their order.
QString TestUdfoer(sqlite3 *Db, int SystemNummer, const KontrolDefinitionLinieStateArray &Linier, int Fra, int Til)
{
    // Sums are kept in øre as integers, so adding many lines gathers no rounding error. The key
    // joins the if/then side with the letter, so a on the if side and a on the then side are two
    // elements.
    std::map<std::pair<int, char16_t>, qint64> summer;
    // The map sorts by key, while the result must show the elements in the order they first appear
    // in the lines, so that order is kept separately.
    QList<std::pair<int, char16_t>> orden;
    for (const KontrolDefinitionLinieState &l : Linier) {
        const TKontrolDefinitionLinieState &linie = Hovedmodul::Given(l, "Definitionslinien");
        const std::pair<int, char16_t> led{int(linie.hvisSaa()), linie.formelLed().unicode()};
        if (!summer.count(led))
            orden.append(led);
        const bool konstant = linie.konstant() != kNullFloat;
        // A constant is given in kroner and converted to øre, 0.5 becoming 50, so that it can be
        // added to the accounts' sums. A line with a constant contributes only that; its accounts
        // are not read. Two lines for if-element a with 80000 and -30000 øre print as "Hvis a:
        // 500,00".
        summer[led] += konstant ? qRound64(linie.konstant() * 100) : LinieBeloeb(Db, SystemNummer, linie, Fra, Til);
    }
    if (orden.isEmpty())
        return QStringLiteral("Definitionen har ingen formelled.");
    QStringList linier;
    for (const auto &led : orden)
        linier.append(QStringLiteral("%1 %2: %3")
                          .arg(led.first == int(HvisSaaKode::HVIS) ? QStringLiteral("Hvis") : QStringLiteral("Så"))
                          .arg(QChar(led.second))
                          .arg(Kroner(summer[led])));
    return linier.join(QStringLiteral("\r\n"));
}

// "BESTILLINGSNR=111," directly followed by the table's name in 22 characters, then at least one range
// "nnnnnn,nnnnnn".
void KontrollerUdskrift(const QStringList &Linier)
{
    static const QRegularExpression interval(QStringLiteral("^\\d{6},\\d{6}$"));
    const bool gyldig = Linier.size() >= 2
        && (Linier[0] == QLatin1String("BESTILLINGSNR=111,KONTROLDEFINITION     ")
            || Linier[0] == QLatin1String("BESTILLINGSNR=111,GENEREL KONTOOPSAMLING"))
        && std::all_of(Linier.begin() + 1, Linier.end(), [](const QString &L) { return interval.match(L).hasMatch(); });
    if (!gyldig)
        throw Refusal(kUdskriftUgyldig);
}

// Creates or updates a copy order and returns it as stored. As with definitions, a new row is
// inserted with placeholder data so that its id can be written into the JSON.
KontrolKopiState GemKopi(sqlite3 *Db, const TCall &Call, int TabelType, const TKontrolKopiState &Kopi)
{
    KontrollerTabel(TabelType);
    // The range is compared only when both ends are given. An end that is kNull, a large negative
    // number, would otherwise make a false comparison.
    if (Kopi.kontrolKopiFra() != kNull && Kopi.kontrolKopiTil() != kNull
        && Kopi.kontrolKopiFra() > Kopi.kontrolKopiTil())
        throw Refusal(kKopiFraTil);
    // A row number of 0 means that the order has not been saved before.
    qint64 row = Hovedmodul::RowOfId(Kopi.id());
    if (!row) {
        TSqlStatement(Db, "INSERT INTO kontrol_kopi (tabel_type, data) VALUES (?1, '{}')").Bind(1, TabelType).Run();
        row = sqlite3_last_insert_rowid(Db);
    }
    auto gemt = std::make_shared<TKontrolKopiState>(Kopi);
    gemt->setId(Hovedmodul::IdOfRow(row));
    gemt->setAjourDato(Hovedmodul::Today());
    gemt->setAjourIni(Hovedmodul::Initialer(Call));
    TSqlStatement(Db, "UPDATE kontrol_kopi SET data = ?2 WHERE id = ?1").Bind(1, row).Bind(2, Encoded(gemt)).Run();
    return gemt;
}

void RegisterOplysninger(TFacade &F)
{
    F.listKontrolOplysninger(TAccess::Read, [](TCall &C, TFacade::TListKontrolOplysninger &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            KontrolOplysningStateArray result;
            TSqlStatement q(Db, "SELECT kontrol_nr FROM kontrol_oplysning ORDER BY kontrol_nr");
            // The numbers come from the same table that Oplysning reads, so its refusal for an
            // unknown control does not arise here. With a district number each entry is the merged
            // view; with 0 or less it is the national record.
            while (q.Step())
                result.append(Oplysning(Db, int(q.Int(0)), A.kredsNr));
            return result;
        });
    });
    F.gemKontrolOplysning(
        TAccess::Change(Right::ByPlace("kredsNr", nullptr)), [](TCall &C, TFacade::TGemKontrolOplysning &A) {
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                return GemOplysning(Db, C, Hovedmodul::Given(A.kontrolOplysning, "Kontroloplysningen"), A.kredsNr,
                    Hovedmodul::Given(A.periode, "Perioden"));
            });
        });
    F.sletKontrolOplysning(
        TAccess::Change(Right::ByPlace("kredsNr", nullptr)), [](TCall &C, TFacade::TSletKontrolOplysning &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                SletOplysning(Db, Hovedmodul::Given(A.kontrolOplysning, "Kontroloplysningen"), A.kredsNr);
            });
        });
    // Deletes at all levels regardless of any district, by passing kLand to the same function as
    // the ordinary delete.
    F.sletAltKontrolOplysning(TAccess::Change(Right::National()), [](TCall &C, TFacade::TSletAltKontrolOplysning &A) {
        C.Server.Db.Transaction([&A](sqlite3 *Db) {
            SletOplysning(Db, Hovedmodul::Given(A.kontrolOplysning, "Kontroloplysningen"), kLand);
        });
    });
    // A stopped control is passive from then on, at every level.
    F.stopKontrolOplysning(TAccess::Change(Right::National()), [](TCall &C, TFacade::TStopKontrolOplysning &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            const int nr = Hovedmodul::Given(A.kontrolOplysning, "Kontroloplysningen").kontrolNr();
            const KontrolOplysningState national = National(Db, nr);
            if (!national)
                throw Refusal(kKontrolUkendt, QString::number(nr));
            national->setAktivPassiv(AktivPassivKode::PASSIV);
            national->setAjourfortDato(Hovedmodul::Today());
            national->setAjourfortInitialer(Hovedmodul::Initialer(C));
            GemNational(Db, national);
            // The districts' own settings are cleared to NULL so that they inherit the passive
            // state just saved. Without this, a district that had set the control active would
            // keep it running. Their own limits are left in place.
            TSqlStatement(Db, "UPDATE kontrol_kreds SET aktiv_passiv = NULL WHERE kontrol_nr = ?1").Bind(1, nr).Run();
        });
    });
    F.hentKontroltekst(TAccess::Read, [](TCall &C, TFacade::THentKontroltekst &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            auto tekst = std::make_shared<TKontrolTekstState>();
            // An unknown control gives an empty text record without an id rather than a refusal.
            if (const KontrolOplysningState national = National(Db, A.kontrolNr)) {
                tekst->setId(QStringLiteral("T%1").arg(A.kontrolNr));
                tekst->setTekstLinie1(national->tekstLinie1());
                tekst->setTekstLinie2(national->tekstLinie2());
            }
            return tekst;
        });
    });
}

void RegisterDefinitioner(TFacade &F)
{
    // The lines come from the call and not from the table, so a definition can be tried before it
    // is saved. Nothing is stored; the result is a text to show.
    F.testUdforKontrolDefinition(TAccess::Read, [](TCall &C, TFacade::TTestUdforKontrolDefinition &A) {
        KontrollerTabel(A.tabelType);
        const generel::TPeriodeState &periode = Hovedmodul::Given(A.periode, "Perioden");
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            return TestUdfoer(Db, A.systemNummer, A.linier, periode.fraDato(), periode.tilDato());
        });
    });
    F.gemKontrolDefinition(TAccess::Change(Right::National()), [](TCall &C, TFacade::TGemKontrolDefinition &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            GemDefinition(Db, C, A.tabelType, Hovedmodul::Given(A.definition, "Definitionen"), A.linier);
        });
    });
    F.hentKontrolDefinition(TAccess::Read, [](TCall &C, TFacade::THentKontrolDefinition &A) {
        KontrollerTabel(A.tabelType);
        const TDefinition d
            = C.Server.Db.With([&A](sqlite3 *Db) { return Naermeste(Db, A.tabelType, A.nummer, A.retning); });
        A.definition = d.Hoved;
        A.linier = d.Linier;
    });
    F.sletKontrolDefinition(TAccess::Change(Right::National()), [](TCall &C, TFacade::TSletKontrolDefinition &A) {
        const TKontrolDefinitionState &hoved = Hovedmodul::Given(A.definition, "Definitionen");
        C.Server.Db.Transaction([&hoved](sqlite3 *Db) {
            // Deletes by the row id held in the head's id, not by its number. The number serves
            // only for the refusal's text.
            TSqlStatement(Db, "DELETE FROM kontrol_definition WHERE id = ?1")
                .Bind(1, Hovedmodul::RowOfId(hoved.id()))
                .Run();
            // sqlite3_changes reports on the latest completed change of the connection, so it must
            // be read right after the DELETE, before any other statement writes. 0 means that no
            // row had the id.
            if (sqlite3_changes(Db) == 0)
                throw Refusal(kDefinitionUkendt, QString::number(hoved.kontrolNr()));
        });
    });
    F.startUdskriftKontrolDef(TAccess::Read, [](TCall &C, TFacade::TStartUdskriftKontrolDef &A) {
        KontrollerUdskrift(A.bestillingsLinier);
        C.Server.Db.With([&](sqlite3 *Db) {
            // The order is kept as one text with its lines joined by newlines: the heading first,
            // then the ranges.
            TSqlStatement(Db, "INSERT INTO kontrol_udskrift (linier, ajour_ini) VALUES (?1, ?2)")
                .Bind(1, A.bestillingsLinier.join(QLatin1Char('\n')))
                .Bind(2, Hovedmodul::Initialer(C))
                .Run();
        });
    });
    // A control definition shows its control's texts; an accumulation its own text.
    F.listKontrolDefinitionOversigt(TAccess::Read, [](TCall &C, TFacade::TListKontrolDefinitionOversigt &A) {
        KontrollerTabel(A.tabelType);
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            KontrolDefinitionOversigtStateArray result;
            TSqlStatement q(Db, "SELECT id, nummer FROM kontrol_definition WHERE tabel_type = ?1 ORDER BY nummer");
            q.Bind(1, A.tabelType);
            while (q.Step()) {
                auto raekke = std::make_shared<TKontrolDefinitionOversigtState>();
                raekke->setId(Hovedmodul::IdOfRow(q.Int(0)));
                raekke->setNummer(int(q.Int(1)));
                // A control definition can outlive its control, since SletKontrol leaves
                // kontrol_definition alone. The row is then listed with its own sum text, as an
                // accumulation is.
                const KontrolOplysningState national = A.tabelType == 0 ? National(Db, int(q.Int(1))) : nullptr;
                if (national) {
                    raekke->setTekst1(national->tekstLinie1());
                    raekke->setTekst2(national->tekstLinie2());
                } else {
                    // The number comes from the row being listed, so Definition finds it and the
                    // head can be read without a null test.
                    raekke->setTekst1(Definition(Db, A.tabelType, int(q.Int(1))).Hoved->sumTekst());
                }
                result.append(raekke);
            }
            return result;
        });
    });
}

void RegisterKopier(TFacade &F)
{
    F.hentKontrolKopiList(TAccess::Read, [](TCall &C, TFacade::THentKontrolKopiList &A) {
        KontrollerTabel(A.tabelType);
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            KontrolKopiStateArray result;
            TSqlStatement q(Db, "SELECT data FROM kontrol_kopi WHERE tabel_type = ?1 ORDER BY id");
            q.Bind(1, A.tabelType);
            while (q.Step())
                result.append(Decoded<TKontrolKopiState>(q.Text(0)));
            return result;
        });
    });
    F.gemKontrolKopi(TAccess::Change(Right::National()), [](TCall &C, TFacade::TGemKontrolKopi &A) {
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            return GemKopi(Db, C, A.tabelType, Hovedmodul::Given(A.kontrolKopi, "Kopibestillingen"));
        });
    });
    F.sletKontrolKopi(TAccess::Change(Right::National()), [](TCall &C, TFacade::TSletKontrolKopi &A) {
        const qint64 row = Hovedmodul::RowOfId(Hovedmodul::Given(A.kontrolKopi, "Kopibestillingen").id());
        // An id without a row deletes nothing and gives no refusal, unlike the deletion of a
        // definition.
        C.Server.Db.With(
            [row](sqlite3 *Db) { TSqlStatement(Db, "DELETE FROM kontrol_kopi WHERE id = ?1").Bind(1, row).Run(); });
    });
    F.validerKontrolKopierFormelled(TAccess::Read, [](TCall &C, TFacade::TValiderKontrolKopierFormelled &A) {
        const TKontrolKopierFormelledState &maal = Hovedmodul::Given(A.kopierFormelled, "Kopimålet");
        KontrollerTabel(maal.tabelType());
        const char16_t led = maal.formelLed().unicode();
        if (!((led >= u'a' && led <= u'z') || (led >= u'A' && led <= u'I')))
            throw Refusal(kFormelledUgyldigt);
        C.Server.Db.With([&maal](sqlite3 *Db) {
            // Relies on Definition returning a null head when the number does not exist. Naermeste
            // would not do here, as it returns an empty head object instead.
            if (!Definition(Db, maal.tabelType(), maal.nummer()).Hoved)
                throw Refusal(kDefinitionUkendt, QString::number(maal.nummer()));
        });
    });
}

void RegisterHandlers(TDispatcher &D)
{
    // The four Register functions fill in the same facade object, each with its own operations.
    auto &facade = D.Serve<TFacade>();
    RegisterOplysninger(facade);
    RegisterDefinitioner(facade);
    RegisterKopier(facade);
    RegisterUdfald(facade);
}

void CreateSchema(sqlite3 *Db)
{
    for (const char *statement : kSchema)
        TStandinDatabase::Exec(Db, statement);
    CreateUdfaldSchema(Db);
}

// The error texts of the refusals and of the lines' and heads' checks on the client.
constexpr TFejl kTekster[] = {
    kKontrolNrUgyldigt,
    kKontrolFindes,
    kGraenseLaast,
    kGraenseKunOp,
    kGraenseKunNed,
    kKontrolFast,
    kKontrolUkendt,
    kUdfaldUkendt,
    kIkkeBrugerAccepterbar,
    kAccepterUdenBemerkning,
    kOphaevAccept,
    kIkkeAccepteret,
    kIntetUdslag,
    kIntetNaesteUdfald,
    kDefinitionUkendt,
    kKopiFraTil,
    kUdskriftUgyldig,
    kAlleredeAccepteret,
    kTeksterKunLand,
    kFormelledUgyldigt,
    kTabelUgyldig,
    kOpgoerelseIBrug,
    {1203001, "Så-formel nr. skal være mellem 0 og 999."},
    {1203002, "Hvis-formel nr. skal være mellem 0 og 999."},
    {1203003, "Linien skal angive konti eller en konstant."},
    {1203004, "Til-konto skal være mellem 0 og 9999."},
    {1203005, "Til-sted skal være mellem 0 og 99."},
    {1203006, "Til-produktionsgren skal være mellem 0 og 9999."},
    {1203007, "Til-underkonto må ikke være mindre end fra-underkonto."},
    {1203008, "Til-konto må ikke være mindre end fra-konto."},
    {1203009, "Formelled skal være et bogstav a-z eller A-I."},
    {1203010, "Løbenummer skal være mellem 1 og 999."},
    {1203011, "Virksomhedskode skal være mellem 0 og 2."},
    {1203012, "Personkode skal være mellem 0 og 3."},
    {1203013, "Fra-konto og til-konto skal angives begge."},
    {1203014, "Til-sted må ikke være mindre end fra-sted."},
    {1203015, "Til-produktionsgren må ikke være mindre end fra-produktionsgren."},
    {1203016, "Variabel tekst skal være et helt tal."},
    {1203017, "Indsæt formelled skal være H eller S efterfulgt af et bogstav a-z."},
    {1203018, "Konstanten skal være mellem -999999,999 og 999999,999."},
    {1203019, "Fra-produktionsgren skal være mellem 0 og 9999."},
    {1203020, "Fra-sted skal være mellem 0 og 99."},
    {1203021, "Fra-konto skal være mellem 0 og 9999."},
    {1203022, "Til-underkonto skal være mellem 0 og 99."},
    {1203023, "Fra-underkonto skal være mellem 0 og 99."},
    {1203024, "En konstant kræver feltnavn KONSTANT eller R1-R4."},
    {1203025, "Udfaldstekst nr. skal være mellem 0 og 99."},
    // The go-to results of the choice of a definition.
    {1203026, "En kontroldefinition med linier skal have et så-formel nr. over 0."},
    {1203061, "Nummeret findes ikke. Det næste nummer vises."},
    {1203062, "Der er intet nummer så stort. Det første nummer vises."},
    {1203063, "Nummeret findes ikke. Et andet nummer vises."},
    {1203064, "Der er intet nummer så lille. Det sidste nummer vises."},
    {1203065, "Nummeret findes ikke. Det forrige nummer vises."},
    {1203072, "Skal definition %1 slettes?"},
    {1203073, "Definitionen er ændret. Skal ændringerne gemmes?"},
    {1203303, "Kontoopsamlingen er gemt. Den bruges først, når den er sat i produktion."},
    {1203201, "Nummeret findes ikke. Der er gået til det næste nummer."},
    {1203202, "Der er intet nummer så stort. Der er gået til det første nummer."},
    {1203203, "Der er ingen definitioner at gå til."},
    // The client's checks of the printout's ranges and of the control limits' entries.
    {1208001, "Fra-nummer skal angives, når til-nummer er angivet."},
    {1208002, "Fra-nummer må ikke være større end til-nummer."},
    {1208003, "Intervallet overlapper et andet interval."},
    {1208004, "Til-nummer skal angives, når fra-nummer er angivet."},
    {1401002, "A/P/F skal være A, P, F eller blank."},
    {1401003, "A/P/F skal være A, P eller blank på kredsniveau."},
    {1401004, "Rettekoden skal være L, I, O eller N."},
    {1401005, "Acc. skal være J eller N."},
    {1401018, "Kontrolnummeret skal være større end 0."},
    {1401020, "Vil du slette kontrol %1 på alle niveauer?"},
};

struct TDemoKontrol
{
    // Also the number of the definition that SeedDemo makes for the control, in table 0.
    int Nr;
    const char *Billede; // null: no picture
    const char *Tekst1;
    const char *Tekst2;
    AktivPassivKode AktivPassiv;
    double Granse1;
    double Granse2;
    RetteKode RetteKodeGr1;
    RetteKode RetteKodeGr2;
    bool BrugerAccepterbar;
    int Fra; // the accounts of its if-line; 0: a constant
    int Til;
};

// The bank picture's controls look at the cash flows of the operating and cash accounts, one more at
// private expenses, one at the master data; one bank control is passive.
const TDemoKontrol kDemoKontroller[] = {
    {101, "FI", "Store bevægelser på driftskonti", "Kontoens bevægelse er over grænsen", AktivPassivKode::AKTIV, 50000,
        999, RetteKode::INGEN_BEGRANSING, RetteKode::INGEN_BEGRANSING, true, 1000, 2999},
    {102, "FI", "Kontanthævninger", "Der er hævet kontanter over grænsen", AktivPassivKode::AKTIV, 1000, 999,
        RetteKode::KUN_OP, RetteKode::INGEN_BEGRANSING, false, 5800, 5899},
    {103, "EJ", "Kontingenter og private udgifter", "Udgifterne er over grænsen", AktivPassivKode::AKTIV, 500, 999,
        RetteKode::KREDS_LAAST, RetteKode::KUN_NED, true, 6900, 6999},
    {104, "", "Ejendommens stamdata", "Stamdata skal gennemgås for perioden", AktivPassivKode::FAST, 999, 999,
        RetteKode::KREDS_LAAST, RetteKode::KREDS_LAAST, true, 0, 0},
    {105, "FI", "Renteudgifter", "Renteudgifterne er over grænsen", AktivPassivKode::PASSIV, 5000, 999,
        RetteKode::INGEN_BEGRANSING, RetteKode::KUN_OP, true, 5000, 5099},
};

// Builds one formula line over a range of main accounts or, with Fra 0, a constant line. An
// account line covers sub-accounts 0 to 99 of its range, and the criteria it does not use are set
// to kNull. The running number 1 is provisional; SeedDefinition renumbers the lines.
KontrolDefinitionLinieState DemoLinie(HvisSaaKode HvisSaa, char16_t Led, int Fra, int Til, double Konstant)
{
    auto l = std::make_shared<TKontrolDefinitionLinieState>();
    l->setHvisSaa(HvisSaa);
    l->setFormelLed(QChar(Led));
    l->setLbnr(1);
    l->setFra(Fra);
    l->setTil(Til);
    l->setFraSpec(Fra ? 0 : kNull);
    l->setTilSpec(Til ? 99 : kNull);
    l->setFraProd(kNull);
    l->setTilProd(kNull);
    l->setFraSted(kNull);
    l->setTilSted(kNull);
    l->setPersonkode(kNull);
    l->setVirksomhedkode(kNull);
    l->setFeltnavn(Fra ? Feltnavnkode::BEL : Feltnavnkode::KONSTANT);
    l->setFelttype(Fra ? Felttypekode::SP : Felttypekode::KONSTANT2);
    l->setKonstant(Konstant);
    return l;
}

// Inserts a demo definition with the same two steps as GemDefinition, but with a plain INSERT: a
// number already present in the table breaks the UNIQUE constraint instead of being replaced.
void SeedDefinition(
    sqlite3 *Db, int TabelType, int Nummer, const char *SumTekst, KontrolDefinitionLinieStateArray Linier)
{
    auto hoved = std::make_shared<TKontrolDefinitionState>();
    hoved->setKontrolNr(Nummer);
    hoved->setSumTekst(QString::fromUtf8(SumTekst));
    hoved->setHvisProcedure(1);
    hoved->setSaaProcedure(1);
    hoved->setUdfaldstekstnr(1);
    hoved->setInsatGrund(kNull);
    hoved->setInsatSpec(-1);
    hoved->setInsatProd(-1);
    hoved->setInsatSted(-1);
    hoved->setInsatVKode(kNull);
    hoved->setInsatPKode(kNull);
    TSqlStatement(Db, "INSERT INTO kontrol_definition (tabel_type, nummer, hoved, linier) VALUES (?1, ?2, '{}', '[]')")
        .Bind(1, TabelType)
        .Bind(2, Nummer)
        .Run();
    const qint64 id = sqlite3_last_insert_rowid(Db);
    hoved->setId(Hovedmodul::IdOfRow(id));
    hoved->setAjourDato(Hovedmodul::Today());
    hoved->setAjourIni(QStringLiteral("DEMO"));
    // The list holds shared pointers, so the ids and numbers are set on the caller's own line
    // objects. A line object must therefore not be shared between two definitions.
    for (int i = 0; i < Linier.size(); ++i) {
        Linier[i]->setId(QStringLiteral("%1.%2").arg(id).arg(i + 1));
        Linier[i]->setLbnr(i + 1);
    }
    TSqlStatement(Db, "UPDATE kontrol_definition SET hoved = ?2, linier = ?3 WHERE id = ?1")
        .Bind(1, id)
        .Bind(2, Encoded(hoved))
        .Bind(3, EncodedLinier(Linier))
        .Run();
}

void SeedDemo(sqlite3 *Db)
{
    Hovedmodul::GemFejltekstOmraade(Db, 203, QStringLiteral("Kontroldefinitioner"));
    Hovedmodul::GemFejltekstOmraade(Db, 208, QStringLiteral("Udskrift af kontroldefinitioner"));
    Hovedmodul::GemFejltekstOmraade(Db, 401, QString::fromUtf8("Kontrolgrænser"));
    SeedUdfaldTekster(Db);
    // The texts mark their insertion point with %1 as QString does, while the stored error texts
    // use %s, so the mark is translated on the way in.
    for (const TFejl &t : kTekster)
        Hovedmodul::GemFejltekst(
            Db, t.Code, 1, QString::fromUtf8(t.Text).replace(QLatin1String("%1"), QLatin1String("%s")));
    const int aar = Hovedmodul::DemoAar();
    for (const TDemoKontrol &k : kDemoKontroller) {
        auto o = std::make_shared<TKontrolOplysningState>();
        o->setId(QStringLiteral("L%1").arg(k.Nr));
        o->setKontrolNr(k.Nr);
        o->setTekstLinie1(QString::fromUtf8(k.Tekst1));
        o->setTekstLinie2(QString::fromUtf8(k.Tekst2));
        o->setAktivPassiv(k.AktivPassiv);
        o->setGranse1(k.Granse1);
        o->setGranse2(k.Granse2);
        o->setRetteKodeGr1(k.RetteKodeGr1);
        o->setRetteKodeGr2(k.RetteKodeGr2);
        o->setBrugerAccepterbar(k.BrugerAccepterbar);
        // Dates are integers of the form yyyymmdd: with a demo year of 2024 this is 2023 * 10000 +
        // 101 = 20230101, the first of January of the year before.
        o->setStartDato((aar - 1) * 10000 + 101);
        o->setAjourfortDato((aar - 1) * 10000 + 101);
        o->setAjourfortInitialer(QStringLiteral("DEMO"));
        GemNational(Db, o);
        // GemNational does not write the picture code, so it is set afterwards, once the row
        // exists.
        TSqlStatement(Db, "UPDATE kontrol_oplysning SET billed_kode = ?2 WHERE kontrol_nr = ?1")
            .Bind(1, k.Nr)
            .Bind(2, QString::fromUtf8(k.Billede))
            .Run();
        // Each demo control gets an if-element a and a then-element A holding its first limit. For
        // control 102, a is the sum over accounts 5800 to 5899 and A is 1000. Control 104 has no
        // accounts, so its a is the constant 1.
        SeedDefinition(Db, 0, k.Nr, k.Tekst1,
            {DemoLinie(HvisSaaKode::HVIS, u'a', k.Fra, k.Til, k.Fra ? kNullFloat : 1.0),
                DemoLinie(HvisSaaKode::SAA, u'A', 0, 0, k.Granse1)});
    }
    // District 4 looks closer at the operating accounts than the national level.
    TSqlStatement(Db,
        "INSERT INTO kontrol_kreds (kontrol_nr, kreds_nr, granse1, ajour_dato, ajour_ini) VALUES (101, 4, 15000, ?1, "
        "'DEMO')")
        .Bind(1, (aar - 1) * 10000 + 101)
        .Run();
    // Accumulations live in table 1 with their own numbering, so number 1 here has nothing to do
    // with a control number 1.
    SeedDefinition(Db, 1, 1, "Foder i alt", {DemoLinie(HvisSaaKode::HVIS, u'a', 2000, 2099, kNullFloat)});
    KontrolDefinitionLinieState renteIndtaegter = DemoLinie(HvisSaaKode::HVIS, u'a', 5100, 5199, kNullFloat);
    // Both lines of the next definition belong to if-element a and are added together. Turning the
    // sign here makes the sum the 5000 range minus the 5100 range: 80000 and 30000 øre give 50000.
    renteIndtaegter->setVendfortegn(VendfortegnKode::VEND);
    SeedDefinition(
        Db, 1, 2, "Renter netto", {DemoLinie(HvisSaaKode::HVIS, u'a', 5000, 5099, kNullFloat), renteIndtaegter});
    auto kopi = std::make_shared<TKontrolKopiState>();
    kopi->setKontrolKopiFra(101);
    kopi->setKontrolKopiTil(105);
    kopi->setKontrolKopiKlar(aar * 10000 + 101);
    kopi->setAjourDato(aar * 10000 + 101);
    kopi->setAjourIni(QStringLiteral("DEMO"));
    TSqlStatement(Db, "INSERT INTO kontrol_kopi (tabel_type, data) VALUES (0, '{}')").Run();
    kopi->setId(Hovedmodul::IdOfRow(sqlite3_last_insert_rowid(Db)));
    TSqlStatement(Db, "UPDATE kontrol_kopi SET data = ?1").Bind(1, Encoded(kopi)).Run();
}

} // namespace

// Gives the control as one level sees it: the national record, with the district's own values laid
// over it where they are not NULL. The Niv field beside each value tells which level it came from.
// An unknown control is refused, so the result is never null.
KontrolOplysningState Oplysning(sqlite3 *Db, int KontrolNr, int Kredsnr)
{
    const KontrolOplysningState national = National(Db, KontrolNr);
    if (!national)
        throw Refusal(kKontrolUkendt, QString::number(KontrolNr));
    auto o = std::make_shared<TKontrolOplysningState>(*national);
    // Ids are built here and not taken from the stored record: L101 for the national view and
    // K4-101 for district 4's view of control 101.
    o->setId(QStringLiteral("L%1").arg(KontrolNr));
    if (Kredsnr <= 0)
        return o;
    o->setId(QStringLiteral("K%1-%2").arg(Kredsnr).arg(KontrolNr));
    o->setNiveau(NiveauKode::KREDSNIVEAU);
    TSqlStatement q(Db,
        "SELECT aktiv_passiv, granse1, granse2, ajour_dato, ajour_ini FROM kontrol_kreds WHERE kontrol_nr = ?1 "
        "AND kreds_nr = ?2");
    q.Bind(1, KontrolNr).Bind(2, Kredsnr);
    // A district without a row still gets a record of its own, with the district's id and level
    // but national values throughout.
    if (!q.Step())
        return o;
    // NULL means inherited, so each column is tested before it is read; read as a number, an
    // inherited limit would turn into 0.
    if (!q.IsNull(0)) {
        o->setAktivPassiv(AktivPassivKode(q.Int(0)));
        o->setAktivPassivNiv(NiveauKode::KREDSNIVEAU);
    }
    if (!q.IsNull(1)) {
        o->setGranse1(q.Real(1));
        o->setGranse1Niv(NiveauKode::KREDSNIVEAU);
    }
    if (!q.IsNull(2)) {
        o->setGranse2(q.Real(2));
        o->setGranse2Niv(NiveauKode::KREDSNIVEAU);
    }
    // The date and initials come from the district's row whenever there is one, even if all its
    // values are inherited.
    o->setAjourfortDato(int(q.Int(3)));
    o->setAjourfortInitialer(q.Text(4));
    return o;
}

QString KontrolBillede(sqlite3 *Db, int KontrolNr)
{
    // The COALESCE folds a NULL code into text, so the caller gets no sign of whether the code was
    // missing or empty.
    TSqlStatement q(Db, "SELECT COALESCE(billed_kode, '') FROM kontrol_oplysning WHERE kontrol_nr = ?1");
    q.Bind(1, KontrolNr);
    return q.Step() ? q.Text(0) : QString();
}

QList<int> Kontroller(sqlite3 *Db, const QString &BilledKode)
{
    // The equality never matches NULL, so controls without a picture code are left out whatever
    // code is asked for.
    TSqlStatement q(Db, "SELECT kontrol_nr FROM kontrol_oplysning WHERE billed_kode = ?1 ORDER BY kontrol_nr");
    q.Bind(1, BilledKode);
    QList<int> result;
    while (q.Step())
        result.append(int(q.Int(0)));
    return result;
}

// Looks up exactly one number, which UNIQUE (tabel_type, nummer) makes unambiguous. When there is
// none, the head is null and the list empty, so callers must test Hoved before using it unless
// they know that the row exists.
TDefinition Definition(sqlite3 *Db, int TabelType, int Nummer)
{
    TSqlStatement q(Db, "SELECT hoved, linier FROM kontrol_definition WHERE tabel_type = ?1 AND nummer = ?2");
    q.Bind(1, TabelType).Bind(2, Nummer);
    if (!q.Step())
        return {};
    return {Decoded<TKontrolDefinitionState>(q.Text(0)), DecodedLinier(q.Text(1))};
}

// Sums the property's postings that one formula line selects, in øre. A line without a
// from-account gives 0. Constants are not looked at here; TestUdfoer deals with them before it
// calls.
qint64 LinieBeloeb(sqlite3 *Db, int SystemNummer, const TKontrolDefinitionLinieState &Linie, int Fra, int Til)
{
    if (Linie.fra() == kNull || Linie.fra() <= 0)
        return 0;
    // A missing to-account makes the range a single account.
    const int til = Linie.til() == kNull || Linie.til() <= 0 ? Linie.fra() : Linie.til();
    // A posting's konto is the main account times 100 plus the two-digit sub-account. A line from
    // 2000 to 2099 without sub-accounts therefore covers 200000 to 209999, and one with only
    // from-account 5800 covers 580000 to 580099. The sub-account limits apply to the two ends
    // only: every sub-account of the main accounts in between is included.
    const int fraKonto = Linie.fra() * 100 + (Linie.fraSpec() == kNull || Linie.fraSpec() < 0 ? 0 : Linie.fraSpec());
    const int tilKonto = til * 100 + (Linie.tilSpec() == kNull || Linie.tilSpec() < 0 ? 99 : Linie.tilSpec());
    // The filter picks single postings by their sign before they are summed; it does not test the
    // sum. With postings of 500 and -200, KUN_POSITIVE gives 500, not 300.
    const char *filter = Linie.filtertal() == FilterTalKode::KUN_POSITIVE ? " AND belob_oere > 0"
        : Linie.filtertal() == FilterTalKode::KUN_NEGATIVE                ? " AND belob_oere < 0"
                                                                          : "";
    // BETWEEN includes both ends, so postings on the period's first and last day count. The
    // COALESCE turns the NULL that SUM gives for no postings into 0, and an aggregate without
    // GROUP BY yields exactly one row, so the result of Step needs no test.
    TSqlStatement q(Db,
        std::string("SELECT COALESCE(SUM(belob_oere), 0) FROM eksternpostering WHERE system_nummer = ?1 AND konto "
                    "BETWEEN ?2 AND ?3 AND posterings_dato BETWEEN ?4 AND ?5")
            + filter);
    q.Bind(1, SystemNummer).Bind(2, fraKonto).Bind(3, tilKonto).Bind(4, Fra).Bind(5, Til);
    q.Step();
    const qint64 sum = q.Int(0);
    // The sign is turned after the filter has worked, so KUN_POSITIVE together with VEND gives the
    // positive postings as a negative amount.
    return Linie.vendfortegn() == VendfortegnKode::VEND ? -sum : sum;
}

} // namespace Kontrol

// A const object at namespace scope has internal linkage by default. This declaration ahead of the
// definition makes the module visible to other translation units.
extern const TStandinModule KontrolModule;
const TStandinModule KontrolModule
    = {"kontrol", &Kontrol::RegisterHandlers, &Kontrol::CreateSchema, &Kontrol::SeedDemo};
