// The VAT-statement facade: the VAT texts that caption the lines of a return, the VAT terms (return
// periods and payment deadlines per VAT principle), and the VAT returns of a property with their lines,
// their lock, their transfer to the tax authority (SKAT) and its receipts. A return is kept as its value
// (JSON under the members' wire keys, its lines included) beside the columns it is found by. Texts and
// terms are national: changing them wants the rights of a national change of the chart
// (Kontoplan::RequireRet). A return must have an SE number of 8 digits and the period of a term; a locked
// one cannot be changed or deleted. A second return for the same SE number, place and period, and every
// deletion, ask first; confirmed, the second return is stored as the next correction (version).

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <boost/json.hpp>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_s.h"
#include "interfaces/runtime/WireCodec.h"
#include "modules/StandinModules.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"
#include "modules/opgoerelsebilleder/OpgoerelseBillederMoms.h"
#include "platform/Kalender.h"

namespace Momsopgoerelse {

namespace {

using Kontoplan::Refusal;
using Kontoplan::TFejl;
using TFacade = momsopgoerelse::TMomsOpgoerelseFacadeSkeleton;
using momsopgoerelse::MomsKvitteringState;
using momsopgoerelse::MomsTekstState;
using momsopgoerelse::MomsTekstStateArray;
using momsopgoerelse::MomsTerminerState;
using momsopgoerelse::MomsTilsvarLinieStateArray;
using momsopgoerelse::MomsTilsvarState;
using momsopgoerelse::MomsTilsvarStateArray;

// Area 31 of the error texts.
constexpr TFejl kTekstUgyldig{1031001, "Momsteksten skal have et linienummer over 0 og en tekst på højst 35 tegn."};
// The %1 placeholders are filled from the extra arguments to Refusal, or by Spoergsmaal for the
// questions further down.
constexpr TFejl kTekstFindes{1031002, "Der findes allerede en momstekst til linie %1."};
constexpr TFejl kTekstUkendt{1031003, "Momsteksten findes ikke."};
constexpr TFejl kTerminUgyldig{1031004,
    "Momsterminen skal have momsprincip 1, 2 eller 3, et periodenummer og en periode, der ikke slutter før den "
    "begynder."};
constexpr TFejl kTerminUkendt{1031005, "Momsterminen findes ikke."};
constexpr TFejl kTerminFindes{1031006, "Der findes allerede en momstermin med samme momsprincip og periode."};
constexpr TFejl kSeNrUgyldigt{1031010, "SE-nummeret skal have 8 cifre: %1."};
constexpr TFejl kIkkeTermin{1031011, "Perioden %1 er ikke en momstermin."};
constexpr TFejl kAngivelseLaast{1031012, "Angivelsen er låst og kan ikke rettes."};
constexpr TFejl kAngivelseLaastSlet{1031013, "Angivelsen er låst og kan ikke slettes."};
constexpr TFejl kAngivelseUkendt{1031014, "Angivelsen findes ikke på ejendommen."};
constexpr TFejl kAlleredeOverfoert{1031015, "Angivelsen er allerede overført til SKAT."};
constexpr TFejl kTrinUkendt{1031016, "Ukendt trin i overførslen til SKAT: %1."};
// The questions of a first call.
constexpr TFejl kRettelse{
    1031020, "Der findes allerede en angivelse for SE-nr. %1 i perioden. Vil du gemme den som rettelse nr. %2?"};
constexpr TFejl kSlet{1031021, "Vil du slette angivelsen for SE-nr. %1 i perioden %2?"};
constexpr TFejl kOverfoer{
    1031022, "Angivelsen for SE-nr. %1 i perioden %2 låses og overføres til SKAT. Vil du fortsætte?"};

// SeedDemo stores the texts by walking this list, so a new TFejl has to be added here as well or
// its text never reaches the error-text table.
constexpr const TFejl *kFejltekster[] = {&kTekstUgyldig, &kTekstFindes, &kTekstUkendt, &kTerminUgyldig, &kTerminUkendt,
    &kTerminFindes, &kSeNrUgyldigt, &kIkkeTermin, &kAngivelseLaast, &kAngivelseLaastSlet, &kAngivelseUkendt,
    &kAlleredeOverfoert, &kTrinUkendt, &kRettelse, &kSlet, &kOverfoer};

constexpr int kOestergaard = 5001;
// The quarterly principle, which must stay in step with index 2 of maaneder in SeedDemo, where a
// period has 3 months.
constexpr int kKvartal = 2;
constexpr int kOmfangMoms = 2;
// The lines of the demo returns: the sales VAT, the purchase VAT and the VAT payable.
constexpr int kLinieSalg = 100;
constexpr int kLinieKoeb = 200;
// ListTilsvar keeps this line even at zero, and the receipt quotes its amount.
constexpr int kLinieTilsvar = 699;
// The transfer to the tax authority: OK, and its status "Overført".
constexpr int kOverfoertOk = 1;
// The mark of a completed transfer: it refuses a second one, and in SumPrSeNr it picks the return
// whose receipt stands for the sum.
constexpr int kStatusOverfoert = 9;
// The steps a client walks through in laasOgOverfoerMomsTilSkat: 1 asks the question and answers
// 2, 2 transfers and answers 64. The server keeps no step of its own; it goes by the one sent in.
constexpr int kFoersteTrin = 1;
constexpr int kLaasTrin = 2;
constexpr int kSidsteTrin = 64;

// The line number serves as sekvensnr too when seeded, so the texts start out sorted by line.
constexpr struct
{
    int Linienr;
    const char *Tekst;
} kTekster[] = {
    {100, "Salgsmoms"},
    {110, "Moms af varekøb i udlandet"},
    {120, "Moms af ydelseskøb i udlandet"},
    {200, "Købsmoms"},
    {210, "Olie- og flaskegasafgift"},
    {220, "Elafgift"},
    {230, "Naturgas- og bygasafgift"},
    {699, "Momstilsvar"},
};

// In moms_tilsvar the columns beside vaerdi repeat values from the JSON for searching and sorting;
// Skriv writes both together. The key of moms_kvittering allows one receipt per return. The last
// statement creates the single row of moms_skat_modtagelse, and its OR IGNORE keeps a value of
// svarer set earlier when the schema is run again.
constexpr const char *kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS moms_tekst (
        id INTEGER PRIMARY KEY,
        linienr INTEGER NOT NULL UNIQUE,
        tekst TEXT NOT NULL,
        sekvensnr INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS moms_termin (
        id INTEGER PRIMARY KEY,
        moms_princip INTEGER NOT NULL,
        periode_nummer INTEGER NOT NULL,
        primo INTEGER NOT NULL,
        ultimo INTEGER NOT NULL,
        frist INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        UNIQUE (moms_princip, primo, ultimo)))",
    R"(CREATE TABLE IF NOT EXISTS moms_tilsvar (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL,
        senr INTEGER NOT NULL,
        sted INTEGER NOT NULL,
        fradato INTEGER NOT NULL,
        tildato INTEGER NOT NULL,
        version INTEGER NOT NULL,
        vaerdi TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS moms_kvittering (
        tilsvar_id INTEGER PRIMARY KEY,
        kortid TEXT NOT NULL,
        betalingsid TEXT NOT NULL,
        kontoid TEXT NOT NULL,
        kvittering TEXT NOT NULL))",
    // The tax authority's receiving service as the server sees it: while it does not answer, the transfer
    // step that sends the return is answered with the same step.
    R"(CREATE TABLE IF NOT EXISTS moms_skat_modtagelse (
        id INTEGER PRIMARY KEY CHECK (id = 1),
        svarer INTEGER NOT NULL))",
    "INSERT OR IGNORE INTO moms_skat_modtagelse (id, svarer) VALUES (1, 1)",
};

void CreateSchema(sqlite3 *Db)
{
    for (const char *sql : kSchema)
        TStandinDatabase::Exec(Db, sql);
}

// Turns 20250331 into "31-03-2025".
QString DatoTekst(int Dato)
{
    return Hovedmodul::AfDato(Dato).toString(QStringLiteral("dd-MM-yyyy"));
}

QString Periode(int Fra, int Til)
{
    return DatoTekst(Fra) + QStringLiteral(" - ") + DatoTekst(Til);
}

// Danish form with two decimals: 1234.5 becomes "1.234,50".
QString Beloeb(double Kroner)
{
    return QLocale(QLocale::Danish).toString(Kroner, 'f', 2);
}

// Builds a question that is returned as data, not thrown: the handler's transaction ends without
// having written anything, and the client calls again with its confirmation. The details also
// travel separately in additionalText.
generel::InvalidStateState Spoergsmaal(const TFejl &Fejl, const QString &ObjectId, const QStringList &Detaljer)
{
    QString text = QString::fromUtf8(Fejl.Text);
    // Each arg() fills the lowest placeholder still left, so the details must come in the order
    // %1, %2. They are numbers and dates here; one containing a % placeholder itself would be
    // caught by the next round.
    for (const QString &d : Detaljer)
        text = text.arg(d);
    auto s = std::make_shared<generel::TInvalidStateState>();
    s->setCName(QStringLiteral("MomsTilsvarState"));
    s->setObjectID(ObjectId);
    s->setErrorCode(Fejl.Code);
    s->setErrorText(text);
    s->setAdditionalText(Detaljer);
    return s;
}

// The VAT texts and terms are national: changing them wants the rights of a national change.
void RequireLand(const TCall &Call, sqlite3 *Db)
{
    Kontoplan::RequireRet(Call, Db, Kontoplan::TNiveau{});
}

// VAT texts.

MomsTekstStateArray ListTekster(sqlite3 *Db, const std::optional<QList<int>> &Linier = std::nullopt)
{
    // Without a list all texts are returned; with an empty list none are. ListTilsvar relies on
    // that difference when no line was kept.
    TSqlStatement q(Db, "SELECT id, linienr, tekst, sekvensnr FROM moms_tekst ORDER BY sekvensnr, linienr");
    MomsTekstStateArray tekster;
    while (q.Step()) {
        if (Linier && !Linier->contains(int(q.Int(1))))
            continue;
        auto t = std::make_shared<momsopgoerelse::TMomsTekstState>();
        t->setId(Hovedmodul::IdOfRow(q.Int(0)));
        t->setLinienr(int(q.Int(1)));
        t->setTekst(q.Text(2));
        t->setSekvensnr(int(q.Int(3)));
        tekster.append(t);
    }
    return tekster;
}

// Saves one text, inserting or updating according to its id. The caller has to check the national
// right first and supply the transaction.
void GemTekst(sqlite3 *Db, const momsopgoerelse::TMomsTekstState &T)
{
    // Only the test for blank text trims. The length counts surrounding spaces, and the text is
    // stored just as sent, so 34 letters followed by two spaces are refused.
    if (T.linienr() <= 0 || T.tekst().trimmed().isEmpty() || T.tekst().size() > 35)
        throw Refusal(kTekstUgyldig);
    const qint64 row = Hovedmodul::RowOfId(T.id());
    TSqlStatement findes(Db, "SELECT id FROM moms_tekst WHERE linienr = ?1");
    findes.Bind(1, T.linienr());
    // A hit on the row being saved is no clash, so a text can be saved again under its own line
    // number. Asking first gives a readable refusal where the UNIQUE constraint would give a
    // database error.
    if (findes.Step() && findes.Int(0) != row)
        throw Refusal(kTekstFindes, QString::number(T.linienr()));
    if (Hovedmodul::ErNytId(T.id())) {
        TSqlStatement(Db, "INSERT INTO moms_tekst (linienr, tekst, sekvensnr) VALUES (?1, ?2, ?3)")
            .Bind(1, T.linienr())
            .Bind(2, T.tekst())
            .Bind(3, T.sekvensnr())
            .Run();
        return;
    }
    TSqlStatement(Db, "UPDATE moms_tekst SET linienr = ?2, tekst = ?3, sekvensnr = ?4 WHERE id = ?1")
        .Bind(1, row)
        .Bind(2, T.linienr())
        .Bind(3, T.tekst())
        .Bind(4, T.sekvensnr())
        .Run();
    // SQLite counts the rows the WHERE matched, even if their values stay the same, so 0 means
    // that the id is unknown. The count belongs to the latest write, so no other statement may
    // come in between.
    if (sqlite3_changes(Db) == 0)
        throw Refusal(kTekstUkendt);
}

// VAT terms.

momsopgoerelse::MomsTerminerStateArray ListTerminer(sqlite3 *Db)
{
    TSqlStatement q(Db,
        "SELECT id, moms_princip, periode_nummer, primo, ultimo, frist, ajour_dato, ajour_ini FROM moms_termin "
        "ORDER BY moms_princip, primo");
    momsopgoerelse::MomsTerminerStateArray terminer;
    while (q.Step()) {
        auto t = std::make_shared<momsopgoerelse::TMomsTerminerState>();
        t->setId(Hovedmodul::IdOfRow(q.Int(0)));
        t->setMomsPrincip(int(q.Int(1)));
        t->setPeriodeNummer(int(q.Int(2)));
        t->setAngivelsesPrimo(int(q.Int(3)));
        t->setAngivelsesUltimo(int(q.Int(4)));
        t->setBetalingsFrist(int(q.Int(5)));
        t->setAjourdato(int(q.Int(6)));
        t->setAjourini(q.Text(7));
        terminer.append(t);
    }
    return terminer;
}

// Saves a term, inserting or updating according to its id, and stamps it with today's date and the
// caller's initials in place of those sent.
void GemTermin(sqlite3 *Db, const TCall &Call, const momsopgoerelse::TMomsTerminerState &T)
{
    // The dates are plain yyyymmdd integers, which compare in calendar order. A period of a single
    // day passes, since only an end before the start is refused.
    if (T.momsPrincip() < 1 || T.momsPrincip() > 3 || T.periodeNummer() <= 0
        || !Kontoplan::IsDato(T.angivelsesPrimo(), false) || !Kontoplan::IsDato(T.angivelsesUltimo(), false)
        || !Kontoplan::IsDato(T.betalingsFrist(), true) || T.angivelsesUltimo() < T.angivelsesPrimo())
        throw Refusal(kTerminUgyldig);
    const qint64 row = Hovedmodul::RowOfId(T.id());
    // A term is identified by its principle and period; periode_nummer is not compared. Finding
    // the very row that is being saved is allowed, as for the texts.
    TSqlStatement findes(Db, "SELECT id FROM moms_termin WHERE moms_princip = ?1 AND primo = ?2 AND ultimo = ?3");
    findes.Bind(1, T.momsPrincip()).Bind(2, T.angivelsesPrimo()).Bind(3, T.angivelsesUltimo());
    if (findes.Step() && findes.Int(0) != row)
        throw Refusal(kTerminFindes);
    const bool ny = Hovedmodul::ErNytId(T.id());
    // Both statements number their parameters alike, so one chain of binds serves either. The
    // INSERT does not mention ?1, but its highest parameter is ?8, which makes index 1 valid to
    // bind; its row number is chosen by SQLite.
    TSqlStatement(Db,
        ny ? "INSERT INTO moms_termin (moms_princip, periode_nummer, primo, ultimo, frist, ajour_dato, ajour_ini) "
             "VALUES (?2, ?3, ?4, ?5, ?6, ?7, ?8)"
           : "UPDATE moms_termin SET moms_princip = ?2, periode_nummer = ?3, primo = ?4, ultimo = ?5, frist = ?6, "
             "ajour_dato = ?7, ajour_ini = ?8 WHERE id = ?1")
        .Bind(1, row)
        .Bind(2, T.momsPrincip())
        .Bind(3, T.periodeNummer())
        .Bind(4, T.angivelsesPrimo())
        .Bind(5, T.angivelsesUltimo())
        .Bind(6, T.betalingsFrist())
        .Bind(7, Hovedmodul::Today())
        .Bind(8, Hovedmodul::Initialer(Call))
        .Run();
    // Only the UPDATE can miss its row; it then changes nothing and raises no error by itself.
    if (!ny && sqlite3_changes(Db) == 0)
        throw Refusal(kTerminUkendt);
}

// Whether the period is a term, of the principle when one is given.
bool ErTermin(sqlite3 *Db, int Momsprincip, int Fra, int Til)
{
    // Both ends must match exactly, and principle 0 accepts a term of any principle. With the
    // seeded terms, 20250101 to 20250630 is a term for principle 1 or 0 but not for 2, whose
    // periods are quarters.
    TSqlStatement q(Db, "SELECT 1 FROM moms_termin WHERE primo = ?2 AND ultimo = ?3 AND (?1 = 0 OR moms_princip = ?1)");
    q.Bind(1, Momsprincip).Bind(2, Fra).Bind(3, Til);
    return q.Step();
}

// VAT returns.

MomsTilsvarState Afkodet(const QString &Json)
{
    // Kept in a variable because the string_view only points into it; a temporary would be gone
    // before its bytes are used. Text that is not valid JSON makes parse throw.
    const QByteArray utf8 = Json.toUtf8();
    const boost::json::value v = boost::json::parse(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    MomsTilsvarState t;
    Wire::Decode(momsopgoerelse::TMomsTilsvarState::WireType, &v, &t, rpDefault);
    return t;
}

// The inverse of Afkodet. Both go by the same WireType, so a change to its keys also concerns the
// rows already stored.
QString Kodet(const MomsTilsvarState &T)
{
    boost::json::value v;
    Wire::Encode(momsopgoerelse::TMomsTilsvarState::WireType, &T, v);
    return QString::fromStdString(boost::json::serialize(v));
}

// A stored return together with its row and property. Tilsvar is a shared pointer: copies of a
// TGemt share one return, and Laas and Overfoer change that return even through a const reference.
struct TGemt
{
    qint64 Row = 0;
    int SystemNummer = 0;
    MomsTilsvarState Tilsvar;
};

// Finds a return by id alone, whatever its property. An id without a row number and a row that is
// not there both give an empty result.
std::optional<TGemt> FindTilsvar(sqlite3 *Db, const QString &Id)
{
    const qint64 row = Hovedmodul::RowOfId(Id);
    if (row == 0)
        return std::nullopt;
    TSqlStatement q(Db, "SELECT system_nummer, vaerdi FROM moms_tilsvar WHERE id = ?1");
    q.Bind(1, row);
    if (!q.Step())
        return std::nullopt;
    return TGemt{row, int(q.Int(0)), Afkodet(q.Text(1))};
}

// The return of the property that the id names; refused when there is none.
TGemt EjendommensTilsvar(sqlite3 *Db, int SystemNummer, const QString &Id)
{
    // The rights of the handlers calling this are checked against the property number in the
    // request, not against the id. Comparing the two here ties the return to that property, and a
    // return of another property gets the same answer as an unknown one.
    std::optional<TGemt> gemt = FindTilsvar(Db, Id);
    if (!gemt || gemt->SystemNummer != SystemNummer)
        throw Refusal(kAngivelseUkendt);
    return *gemt;
}

// Writes the return under its row, its id and its lines' ids made from the row.
void Skriv(sqlite3 *Db, qint64 Row, int SystemNummer, const MomsTilsvarState &T)
{
    // The ids are set before the UPDATE because Kodet puts them into the JSON. T is changed in
    // place, so the caller's return carries the new ids afterwards. The lines must not be null;
    // Linier drops such entries.
    const QString id = Hovedmodul::IdOfRow(Row);
    T->setId(id);
    // A single return points to itself; SumPrSeNr may put another return's id here in a sum.
    T->setOrgId(id);
    for (const momsopgoerelse::MomsTilsvarLinieState &l : T->momslinier())
        l->setId(QStringLiteral("%1:%2").arg(id).arg(l->linienr()));
    // Columns and JSON are taken from the same object in one statement, which keeps the searchable
    // values equal to those in the value.
    TSqlStatement(Db,
        "UPDATE moms_tilsvar SET system_nummer = ?2, senr = ?3, sted = ?4, fradato = ?5, tildato = ?6, "
        "version = ?7, vaerdi = ?8 WHERE id = ?1")
        .Bind(1, Row)
        .Bind(2, SystemNummer)
        .Bind(3, T->senr())
        .Bind(4, T->sted())
        .Bind(5, T->fradato())
        .Bind(6, T->tildato())
        .Bind(7, T->version())
        .Bind(8, Kodet(T))
        .Run();
}

// Reserves a row with placeholder values, since the row number is needed for the ids inside the
// JSON. Skriv must follow in the same transaction; until then the row belongs to property 0 and
// holds an empty object.
qint64 NyRaekke(sqlite3 *Db)
{
    TSqlStatement(Db,
        "INSERT INTO moms_tilsvar (system_nummer, senr, sted, fradato, tildato, version, vaerdi) "
        "VALUES (0, 0, 0, 0, 0, 0, '{}')")
        .Run();
    return sqlite3_last_insert_rowid(Db);
}

// The highest correction of the SE number, place and period; none without a return.
std::optional<int> SenesteVersion(sqlite3 *Db, int SystemNummer, const MomsTilsvarState &T)
{
    TSqlStatement q(Db,
        "SELECT MAX(version) FROM moms_tilsvar WHERE system_nummer = ?1 AND senr = ?2 AND sted = ?3 "
        "AND fradato = ?4 AND tildato = ?5");
    q.Bind(1, SystemNummer).Bind(2, T->senr()).Bind(3, T->sted()).Bind(4, T->fradato()).Bind(5, T->tildato());
    // MAX over no rows still yields one row, holding NULL. The test separates "no return yet" from
    // version 0, which is the first return.
    if (!q.Step() || q.IsNull(0))
        return std::nullopt;
    return int(q.Int(0));
}

// The lines as sent, one per line number (the last one of a number), in the order of the numbers.
MomsTilsvarLinieStateArray Linier(const MomsTilsvarLinieStateArray &Sendt)
{
    std::map<int, momsopgoerelse::MomsTilsvarLinieState> linier;
    for (const momsopgoerelse::MomsTilsvarLinieState &l : Sendt) {
        if (!l)
            continue;
        // Copied because Skriv writes ids into the lines, which would otherwise change the objects
        // of the request.
        auto kopi = std::make_shared<momsopgoerelse::TMomsTilsvarLinieState>(*l);
        if (kopi->momsbelobRet().isNull())
            kopi->setMomsbelobRet(u' ');
        linier[kopi->linienr()] = kopi;
    }
    MomsTilsvarLinieStateArray ordnet;
    for (const auto &[nr, l] : linier)
        ordnet.append(l);
    return ordnet;
}

bool ErLaast(const MomsTilsvarState &T)
{
    return T->tilstand() == QLatin1Char('L');
}

// Checks the return, then stores a copy of it as a new row or over the existing one. If a question
// is needed, it lands in Fejl, the return comes back as sent and no row is written; otherwise the
// stored copy is returned with its ids.
MomsTilsvarState GemAngivelse(sqlite3 *Db, const TCall &Call, int SystemNummer, const MomsTilsvarState &Sendt,
    bool Bekraeftet, generel::InvalidStateStates &Fejl)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    // Eight digits with the first not zero: a number written 01234567 arrives as 1234567 and is
    // refused.
    if (Sendt->senr() < 10000000 || Sendt->senr() > 99999999)
        throw Refusal(kSeNrUgyldigt, QString::number(Sendt->senr()));
    if (!ErTermin(Db, Sendt->momsprincip(), Sendt->fradato(), Sendt->tildato()))
        throw Refusal(kIkkeTermin, Periode(Sendt->fradato(), Sendt->tildato()));
    // This copies the return but still shares its lines with Sendt, which is why Linier replaces
    // them with copies of their own.
    auto t = std::make_shared<momsopgoerelse::TMomsTilsvarState>(*Sendt);
    t->setMomslinier(Linier(Sendt->momslinier()));
    t->setAjourdato(Hovedmodul::Today());
    t->setAjourinit(Hovedmodul::Initialer(Call));
    if (t->senrRet().isNull())
        t->setSenrRet(u' ');
    qint64 row = 0;
    if (Hovedmodul::ErNytId(Sendt->id())) {
        // Versions count from 0. With versions 0 and 1 stored, the question offers correction 2.
        // The number is worked out anew on the confirming call, so it follows what is stored by
        // then, not what the question said.
        const std::optional<int> seneste = SenesteVersion(Db, SystemNummer, t);
        if (seneste && !Bekraeftet) {
            Fejl = {Spoergsmaal(kRettelse, Sendt->id(), {QString::number(t->senr()), QString::number(*seneste + 1)})};
            return Sendt;
        }
        t->setVersion(seneste ? *seneste + 1 : 0);
        t->setTilstand(u' ');
        row = NyRaekke(Db);
    } else {
        const TGemt gemt = EjendommensTilsvar(Db, SystemNummer, Sendt->id());
        // It is the stored state that decides, not the one sent, so a client cannot reopen a
        // locked return by sending another tilstand.
        if (ErLaast(gemt.Tilsvar))
            throw Refusal(kAngivelseLaast);
        // What the server keeps of a stored return: its correction and state.
        t->setVersion(gemt.Tilsvar->version());
        t->setTilstand(gemt.Tilsvar->tilstand());
        row = gemt.Row;
    }
    Skriv(Db, row, SystemNummer, t);
    return t;
}

// The sums of a property's returns per SE number and period: the latest correction of each place, added
// up, with the id of the one whose receipt stands for them in orgId.
MomsTilsvarStateArray SumPrSeNr(const MomsTilsvarStateArray &Tilsvar)
{
    // First pass: one entry per period, SE number and place, holding the highest version, so that
    // corrected figures replace the earlier ones and are not added to them.
    std::map<std::tuple<int, int, int, int>, MomsTilsvarState> seneste;
    for (const MomsTilsvarState &t : Tilsvar) {
        MomsTilsvarState &s = seneste[{t->fradato(), t->senr(), t->sted(), t->tildato()}];
        if (!s || t->version() > s->version())
            s = t;
    }
    // Second pass: adds the places together. If place 1 has sales VAT of 1000 in version 0 and
    // 1200 in version 1, and place 2 has 300, the sum shows 1500.
    std::map<std::tuple<int, int, int>, MomsTilsvarState> summer;
    for (const auto &[noegle, t] : seneste) {
        const auto [fra, senr, sted, til] = noegle;
        MomsTilsvarState &sum = summer[{fra, senr, til}];
        if (!sum) {
            // The remaining head fields are copied from the first place met, the one with the
            // lowest number, given the order of the keys. Its orgId comes along too and stays
            // unless a transferred place replaces it below; with several transferred places, the
            // last one wins.
            sum = std::make_shared<momsopgoerelse::TMomsTilsvarState>(*t);
            sum->setId(QStringLiteral("SUM:%1:%2:%3").arg(senr).arg(fra).arg(til));
            sum->setSted(0);
            // Emptied because the lines of t are added just below, also for this first place; left
            // in, they would count twice.
            sum->setMomslinier({});
        }
        // The sum is rebuilt for each place: what it holds so far, plus the lines of t, written
        // back as new line objects. The stored returns' own lines are not touched, and a line
        // found at one place only is kept as it is.
        std::map<int, double> beloeb;
        for (const momsopgoerelse::MomsTilsvarLinieState &l : sum->momslinier())
            beloeb[l->linienr()] = l->momsbelob();
        for (const momsopgoerelse::MomsTilsvarLinieState &l : t->momslinier())
            beloeb[l->linienr()] += l->momsbelob();
        MomsTilsvarLinieStateArray linier;
        for (const auto &[nr, b] : beloeb) {
            auto l = std::make_shared<momsopgoerelse::TMomsTilsvarLinieState>();
            l->setId(QStringLiteral("%1:%2").arg(sum->id()).arg(nr));
            l->setLinienr(nr);
            l->setMomsbelob(b);
            l->setMomsbelobRet(u' ');
            linier.append(l);
        }
        sum->setMomslinier(linier);
        // The receipt of a transferred place stands for the sum.
        if (t->statusTS() == kStatusOverfoert)
            sum->setOrgId(t->id());
    }
    MomsTilsvarStateArray liste;
    for (const auto &[noegle, sum] : summer)
        liste.append(sum);
    return liste;
}

// The property's returns and the texts of their lines: all lines, or those with an amount and the VAT
// payable.
MomsTilsvarStateArray ListTilsvar(
    sqlite3 *Db, int SystemNummer, bool VisSumPrSeNr, bool VisAlle, MomsTekstStateArray &Tekster)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    TSqlStatement q(
        Db, "SELECT vaerdi FROM moms_tilsvar WHERE system_nummer = ?1 ORDER BY fradato, senr, sted, version, id");
    q.Bind(1, SystemNummer);
    MomsTilsvarStateArray tilsvar;
    while (q.Step())
        tilsvar.append(Afkodet(q.Text(0)));
    // Summed before the zero lines are dropped, so that the filter sees the totals: 500 at one
    // place and -500 at another disappear as one zero line.
    if (VisSumPrSeNr)
        tilsvar = SumPrSeNr(tilsvar);
    if (VisAlle) {
        Tekster = ListTekster(Db);
        return tilsvar;
    }
    // Collects the numbers of the lines kept, so that the texts returned cover only those that are
    // shown by some return.
    QList<int> brugte;
    for (const MomsTilsvarState &t : tilsvar) {
        MomsTilsvarLinieStateArray valgte;
        for (const momsopgoerelse::MomsTilsvarLinieState &l : t->momslinier()) {
            if (l->momsbelob() == 0 && l->linienr() != kLinieTilsvar)
                continue;
            valgte.append(l);
            if (!brugte.contains(l->linienr()))
                brugte.append(l->linienr());
        }
        // Affects the answer only: these objects were decoded for this call and are not written
        // back.
        t->setMomslinier(valgte);
    }
    Tekster = ListTekster(Db, brugte);
    return tilsvar;
}

// Answers an empty receipt, not a refusal, both for an unknown return and for one without a
// receipt. For a sum, the id to ask with is its orgId.
MomsKvitteringState Kvittering(sqlite3 *Db, const QString &Id)
{
    auto k = std::make_shared<momsopgoerelse::TMomsKvitteringState>();
    const std::optional<TGemt> gemt = FindTilsvar(Db, Id);
    if (!gemt)
        return k;
    TSqlStatement q(Db, "SELECT kortid, betalingsid, kontoid, kvittering FROM moms_kvittering WHERE tilsvar_id = ?1");
    q.Bind(1, gemt->Row);
    if (!q.Step())
        return k;
    const MomsTilsvarState &t = gemt->Tilsvar;
    k->setId(t->id());
    k->setSenr(t->senr());
    k->setSted(t->sted());
    k->setFradato(t->fradato());
    k->setTildato(t->tildato());
    k->setKortid(q.Text(0));
    k->setBetalingsid(q.Text(1));
    k->setKontoid(q.Text(2));
    k->setKvittering(q.Text(3));
    return k;
}

// A missing line answers 0, just like a line with no amount.
double Linie(const MomsTilsvarState &T, int Linienr)
{
    for (const momsopgoerelse::MomsTilsvarLinieState &l : T->momslinier())
        if (l->linienr() == Linienr)
            return l->momsbelob();
    return 0;
}

// Sets only the state, date and initials; the transfer fields stay as they are, so a return locked
// this way can still be transferred later. The caller's Gemt shows the change, which lets the
// handlers return it directly.
void Laas(sqlite3 *Db, const TCall &Call, const TGemt &Gemt)
{
    const MomsTilsvarState &t = Gemt.Tilsvar;
    t->setTilstand(u'L');
    t->setAjourdato(Hovedmodul::Today());
    t->setAjourinit(Hovedmodul::Initialer(Call));
    Skriv(Db, Gemt.Row, Gemt.SystemNummer, t);
}

// Locks the return and transfers it: "Overført", with its receipt.
void Overfoer(sqlite3 *Db, const QString &Af, int Dato, const QString &Klok, const TGemt &Gemt)
{
    // Date, time and initials come from the caller because SeedTilsvar stamps past transfers with
    // them, while the handler passes the current ones.
    const MomsTilsvarState &t = Gemt.Tilsvar;
    t->setTilstand(u'L');
    t->setOverfoertTS(kOverfoertOk);
    t->setStatusTS(kStatusOverfoert);
    t->setOverfoertDato(Dato);
    t->setOverfoertAf(Af);
    t->setOverfoertKlok(Klok);
    t->setAjourdato(Dato);
    t->setAjourinit(Af);
    Skriv(Db, Gemt.Row, Gemt.SystemNummer, t);
    const QString periode = Periode(t->fradato(), t->tildato());
    // The receipt's numbers are derived from the return. SE number 12345678 with a period ending
    // 20250331 gives the betalingsid "1234567820250331", both parts padded to 8 digits. The
    // kontoid is 80000000 plus the row modulo ten million, so row 7 gives 80000007 and the result
    // always has 8 digits. In the text, the last arg fills %2 to %5 in one go, so inserted values
    // are not searched for placeholders.
    TSqlStatement(Db,
        "INSERT OR REPLACE INTO moms_kvittering (tilsvar_id, kortid, betalingsid, kontoid, kvittering) "
        "VALUES (?1, '71', ?2, ?3, ?4)")
        .Bind(1, Gemt.Row)
        .Bind(2,
            QStringLiteral("%1%2").arg(t->senr(), 8, 10, QLatin1Char('0')).arg(t->tildato(), 8, 10, QLatin1Char('0')))
        .Bind(3, QStringLiteral("%1").arg(80000000 + Gemt.Row % 10000000))
        .Bind(4,
            QStringLiteral("Angivelsen for SE-nr. %1 for perioden %2 er modtaget af SKAT den %3 kl. %4.\n"
                           "Momstilsvar: %5 kr.")
                .arg(t->senr())
                .arg(periode, DatoTekst(Dato), Klok, Beloeb(Linie(t, kLinieTilsvar))))
        .Run();
}

bool SkatSvarer(sqlite3 *Db)
{
    TSqlStatement q(Db, "SELECT svarer FROM moms_skat_modtagelse WHERE id = 1");
    // A missing row counts as answering; only a stored 0 holds the transfer back.
    return !q.Step() || q.Int(0) != 0;
}

// Builds the report as plain text and writes nothing. A line number without a VAT text is listed
// with an empty name.
QString TestRapport(sqlite3 *Db, const MomsTilsvarState &T)
{
    std::map<int, QString> tekster;
    for (const MomsTekstState &tekst : ListTekster(Db))
        tekster[tekst->linienr()] = tekst->tekst();
    QStringList linier = {QStringLiteral("Test af overførsel til SKAT: SE-nr. %1, periode %2, rettelse %3.")
                              .arg(T->senr())
                              .arg(Periode(T->fradato(), T->tildato()))
                              .arg(T->version(), 2, 10, QLatin1Char('0'))};
    double salg = 0;
    double koeb = 0;
    for (const momsopgoerelse::MomsTilsvarLinieState &l : T->momslinier()) {
        linier.append(
            QStringLiteral("Linie %1 %2: %3").arg(l->linienr()).arg(tekster[l->linienr()], Beloeb(l->momsbelob())));
        if (l->linienr() >= 100 && l->linienr() <= 199)
            salg += l->momsbelob();
        else if (l->linienr() >= 200 && l->linienr() <= 698)
            koeb += l->momsbelob();
    }
    linier.append(QStringLiteral("Sum af linie 100-199: %1").arg(Beloeb(salg)));
    linier.append(QStringLiteral("Sum af linie 200-698: %1").arg(Beloeb(koeb)));
    linier.append(QStringLiteral("Momstilsvar: %1").arg(Beloeb(salg - koeb)));
    return linier.join(QLatin1Char('\n'));
}

// Reading handlers use With and changing ones Transaction, so the checks and writes of one change
// belong together. Refusals are thrown from inside the transaction.
void RegisterHandlers(TDispatcher &D)
{
    auto &f = D.Serve<TFacade>();
    f.listMomsTekst(TAccess::Read, [](TCall &C, TFacade::TListMomsTekst &A) {
        A.Result = C.Server.Db.With([](sqlite3 *Db) { return ListTekster(Db); });
    });
    f.saveMomsTekst(
        TAccess::Change(Right::National().Refusing(kNoChartAccess)), [](TCall &C, TFacade::TSaveMomsTekst &A) {
            const momsopgoerelse::TMomsTekstState &tekst = Hovedmodul::Given(A.tekst, "Momsteksten");
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                // Comes on top of the access rule given at registration: this check needs the
                // database, so it runs inside the transaction and ahead of the write.
                RequireLand(C, Db);
                GemTekst(Db, tekst);
            });
        });
    f.listMomsTerminer(TAccess::Read, [](TCall &C, TFacade::TListMomsTerminer &A) {
        A.Result = C.Server.Db.With([](sqlite3 *Db) { return ListTerminer(Db); });
    });
    f.saveMomsTerminer(
        TAccess::Change(Right::National().Refusing(kNoChartAccess)), [](TCall &C, TFacade::TSaveMomsTerminer &A) {
            const momsopgoerelse::TMomsTerminerState &termin = Hovedmodul::Given(A.termin, "Momsterminen");
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                RequireLand(C, Db);
                GemTermin(Db, C, termin);
            });
        });
    f.deleteMomsTerminer(
        TAccess::Change(Right::National().Refusing(kNoChartAccess)), [](TCall &C, TFacade::TDeleteMomsTerminer &A) {
            const momsopgoerelse::TMomsTerminerState &termin = Hovedmodul::Given(A.termin, "Momsterminen");
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                RequireLand(C, Db);
                // Only the id of the term sent is used. Returns already stored for the period
                // stay, but saving one again needs a matching term.
                TSqlStatement(Db, "DELETE FROM moms_termin WHERE id = ?1")
                    .Bind(1, Hovedmodul::RowOfId(termin.id()))
                    .Run();
                if (sqlite3_changes(Db) == 0)
                    throw Refusal(kTerminUkendt);
            });
        });
    f.listMomsOpgoerelse(TAccess::Read, [](TCall &C, TFacade::TListMomsOpgoerelse &A) {
        A.Result = C.Server.Db.With(
            [&](sqlite3 *Db) { return ListTilsvar(Db, A.sysNr, A.visSumPrSeNr, A.visAlle, A.tekster); });
    });
    f.listMomsOpgoerelseEmoms(TAccess::Read, [](TCall &C, TFacade::TListMomsOpgoerelseEmoms &A) {
        C.Server.Db.With([&](sqlite3 *Db) {
            MomsTekstStateArray tekster;
            // ListTilsvar fills tekster before the loop body first runs, and every entry then gets
            // the same list of texts.
            for (const MomsTilsvarState &t : ListTilsvar(Db, A.sysNr, A.visSumPrSeNr, A.visAlle, tekster)) {
                auto e = std::make_shared<momsopgoerelse::TMomsTilsvarStateEmoms>();
                e->setMomstilsvar(t);
                e->setMomstekster(tekster);
                // The place text is optional: without a match, stedtekst is left unset. Sums are
                // looked up under place 0, which SumPrSeNr gives them.
                TSqlStatement sted(Db, "SELECT tekst FROM sted WHERE system_nummer = ?1 AND kode = ?2 LIMIT 1");
                sted.Bind(1, A.sysNr).Bind(2, t->sted());
                if (sted.Step())
                    e->setStedtekst(sted.Text(0));
                A.Result.append(e);
            }
        });
    });
    f.hentMomsKvittering(TAccess::Read, [](TCall &C, TFacade::THentMomsKvittering &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return Kvittering(Db, A.id); });
    });
    f.saveMomsAngivelse(TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TSaveMomsAngivelse &A) {
        const MomsTilsvarState &tilsvar = A.tilsvar;
        // Called for its check alone; GemAngivelse takes the shared pointer itself, since it hands
        // the same object back when it has a question.
        Hovedmodul::Given(tilsvar, "Angivelsen");
        A.Result = C.Server.Db.Transaction(
            [&](sqlite3 *Db) { return GemAngivelse(Db, C, A.sysNr, tilsvar, A.bekraeftet, A.fejl); });
    });
    f.deleteMomsAngivelse(TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TDeleteMomsAngivelse &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            const TGemt gemt = EjendommensTilsvar(Db, A.sysNr, A.id);
            const MomsTilsvarState &t = gemt.Tilsvar;
            // Tested before the question, so nobody is asked to confirm a deletion that would then
            // be refused.
            if (ErLaast(t))
                throw Refusal(kAngivelseLaastSlet);
            if (!A.bekraeftet) {
                A.fejl = {Spoergsmaal(kSlet, A.id, {QString::number(t->senr()), Periode(t->fradato(), t->tildato())})};
                return;
            }
            // The schema has no foreign key to do this. SQLite may also give a deleted highest row
            // number to the next return, which would then inherit a receipt left behind.
            TSqlStatement(Db, "DELETE FROM moms_kvittering WHERE tilsvar_id = ?1").Bind(1, gemt.Row).Run();
            TSqlStatement(Db, "DELETE FROM moms_tilsvar WHERE id = ?1").Bind(1, gemt.Row).Run();
        });
    });
    // The request names no property, so the right is looked up through the stored return's
    // system_nummer. That is also why the handler can use FindTilsvar without comparing
    // properties.
    f.laasMomsAngivelse(TAccess::Change(Right::Stored(
                            "id", "SELECT NULL, system_nummer FROM moms_tilsvar WHERE id = CAST(?1 AS INTEGER)")),
        [](TCall &C, TFacade::TLaasMomsAngivelse &A) {
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const std::optional<TGemt> gemt = FindTilsvar(Db, A.id);
                if (!gemt)
                    throw Refusal(kAngivelseUkendt);
                Laas(Db, C, *gemt);
                return gemt->Tilsvar;
            });
        });
    // The return sent is the one locked; the id only where the return carries none.
    f.laasMomsAngivelseWeb(TAccess::Change(Right::Stored("tilsvar.id",
                               "SELECT NULL, system_nummer FROM moms_tilsvar WHERE id = CAST(?1 AS INTEGER)")
                                               .OrElse("id")),
        [](TCall &C, TFacade::TLaasMomsAngivelseWeb &A) {
            // The choice must follow the same order as the access rule above, tilsvar.id and then
            // id, so that the return whose right was checked is the one locked. Only the id is
            // read from the return sent; its other values are not stored.
            const QString id = A.tilsvar && !A.tilsvar->id().isEmpty() ? A.tilsvar->id() : A.id;
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const std::optional<TGemt> gemt = FindTilsvar(Db, id);
                if (!gemt)
                    throw Refusal(kAngivelseUkendt);
                Laas(Db, C, *gemt);
                return gemt->Tilsvar;
            });
        });
    f.testLaasOgOverfoerMomsTilSkat(TAccess::Read, [](TCall &C, TFacade::TTestLaasOgOverfoerMomsTilSkat &A) {
        A.Result = C.Server.Db.With(
            [&](sqlite3 *Db) { return TestRapport(Db, EjendommensTilsvar(Db, A.sysNr, A.id).Tilsvar); });
    });
    f.laasOgOverfoerMomsTilSkat(
        TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TLaasOgOverfoerMomsTilSkat &A) {
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TGemt gemt = EjendommensTilsvar(Db, A.sysNr, A.id);
                const MomsTilsvarState &t = gemt.Tilsvar;
                // Stands before the switch and so covers every step: a client that calls again
                // with 64 after a completed transfer gets this refusal, not the one for an unknown
                // step. A return that is merely locked passes.
                if (t->statusTS() == kStatusOverfoert)
                    throw Refusal(kAlleredeOverfoert);
                switch (A.trin) {
                case kFoersteTrin:
                    A.spoergsmaal = {Spoergsmaal(
                        kOverfoer, A.id, {QString::number(t->senr()), Periode(t->fradato(), t->tildato())})};
                    // The next step travels back in the request's own field; the client confirms
                    // by calling again with it. Nothing is locked yet.
                    A.trin = kLaasTrin;
                    break;
                case kLaasTrin:
                    // Leaves trin at 2 and the return unlocked and unchanged, so the client can
                    // simply repeat the same call later.
                    if (!SkatSvarer(Db))
                        break;
                    // Changes the object behind t, so the return answered below already shows the
                    // lock and the transfer.
                    Overfoer(Db, Hovedmodul::Initialer(C), Hovedmodul::Today(),
                        Kalender::Klokken().toString(QStringLiteral("HH:mm:ss")), gemt);
                    A.trin = kSidsteTrin;
                    break;
                default:
                    throw Refusal(kTrinUkendt, QString::number(A.trin));
                }
                return t;
            });
        });
}

// Østergård's (10001) returns, quarterly, of the years of its postings: the VAT of its sales and purchases
// from the cash book, last year's locked and transferred with their receipts, this year's checked as far
// as its quarters have begun.
void SeedTilsvar(sqlite3 *Db)
{
    TSqlStatement se(Db, "SELECT se_nr FROM ejendom_stamdata WHERE system_nummer = ?1");
    se.Bind(1, kOestergaard);
    // Needs the property's master data to be in place already; without that row no demo returns
    // are made.
    if (!se.Step())
        return;
    const int seNr = int(se.Int(0));
    const int aar = Hovedmodul::DemoAar();
    const QDate idag = Hovedmodul::Idag();
    for (int regnskabsaar = aar - 1; regnskabsaar <= aar; ++regnskabsaar) {
        for (int kvartal = 0; kvartal < 4; ++kvartal) {
            const QDate primo(regnskabsaar, 1 + 3 * kvartal, 1);
            // Quarters that have not begun are left out: on a day in May the current year gets two
            // returns, from 1 January and 1 April.
            if (primo > idag)
                break;
            const int fra = Hovedmodul::Dato(primo);
            // The last day is reached through the first day of the next quarter, which spares a
            // table of month lengths: 1 January plus 3 months less a day is 31 March.
            const int til = Hovedmodul::Dato(primo.addMonths(3).addDays(-1));
            const OpgoerelseBillederMoms::TMomssummer sum = OpgoerelseBillederMoms::Momssummer(
                Db, kOestergaard, fra, til, OpgoerelseBillederMoms::MomsKoder(Db, fra, til));
            auto t = std::make_shared<momsopgoerelse::TMomsTilsvarState>();
            t->setSenr(seNr);
            t->setSenrRet(u' ');
            t->setFradato(fra);
            t->setTildato(til);
            t->setMomsprincip(kKvartal);
            t->setOmfang(kOmfangMoms);
            // Last year's state is only provisional, since Overfoer sets it to 'L' further down;
            // this year's returns keep 'T'.
            t->setTilstand(regnskabsaar < aar ? u' ' : u'T');
            // For the running quarter the end date lies ahead, so today's date is used instead.
            t->setAjourdato(std::min(til, Hovedmodul::Dato(idag)));
            t->setAjourinit(QStringLiteral("DEMO"));
            // Purchases are posted as negative amounts: line 200 shows their VAT as a deduction.
            const struct
            {
                int Nr;
                qint64 Oere;
            } linier[] = {{kLinieSalg, sum.Salg}, {kLinieKoeb, -sum.Koeb}, {kLinieTilsvar, sum.Salg + sum.Koeb}};
            MomsTilsvarLinieStateArray l;
            for (const auto &linie : linier) {
                auto v = std::make_shared<momsopgoerelse::TMomsTilsvarLinieState>();
                v->setLinienr(linie.Nr);
                v->setMomsbelob(double(linie.Oere) / 100);
                v->setMomsbelobRet(u' ');
                l.append(v);
            }
            t->setMomslinier(l);
            const qint64 row = NyRaekke(Db);
            Skriv(Db, row, kOestergaard, t);
            if (regnskabsaar < aar) {
                // Four months and 14 days after the start of the quarter: the first quarter is
                // transferred on 15 May, the last one on 15 February of the following year. The
                // TGemt shares t, so Overfoer writes the same row a second time, now locked.
                const QDate overfoert = primo.addMonths(4).addDays(14);
                Overfoer(Db, QStringLiteral("DEMO"), Hovedmodul::Dato(overfoert), QStringLiteral("10:15:00"),
                    TGemt{row, kOestergaard, t});
            }
        }
    }
}

// The error texts of area 31, the VAT texts, and the terms of every principle from the year before last on,
// each year's entered on its first day.
void SeedDemo(sqlite3 *Db)
{
    Hovedmodul::GemFejltekstOmraade(Db, 31, QStringLiteral("Momsopgørelse og kurser"));
    for (const TFejl *fejl : kFejltekster)
        Hovedmodul::GemFejltekst(Db, fejl->Code, 1, QString::fromUtf8(fejl->Text));
    // Plain inserts: seeding the same database twice would fail on the unique line number, so the
    // tables must be empty at this point.
    for (const auto &t : kTekster) {
        TSqlStatement(Db, "INSERT INTO moms_tekst (linienr, tekst, sekvensnr) VALUES (?1, ?2, ?1)")
            .Bind(1, t.Linienr)
            .Bind(2, QString::fromUtf8(t.Tekst))
            .Run();
    }
    const int aar = Hovedmodul::DemoAar();
    // Months per period of the principles 1 half-yearly, 2 quarterly, 3 monthly, and the payment deadline:
    // the 1st of the third month after the period, the 25th of the next month for monthly returns.
    const int maaneder[] = {0, 6, 3, 1};
    for (int regnskabsaar = aar - 2; regnskabsaar <= Hovedmodul::Idag().year(); ++regnskabsaar) {
        for (int princip = 1; princip <= 3; ++princip) {
            // Runs as long as the period ends within the year, which gives 2, 4 or 12 periods.
            for (int nr = 1; nr * maaneder[princip] <= 12; ++nr) {
                const QDate primo(regnskabsaar, 1 + (nr - 1) * maaneder[princip], 1);
                const QDate ultimo = primo.addMonths(maaneder[princip]).addDays(-1);
                // January's monthly return is due on 31 January plus 25 days, 25 February. The
                // first quarter is due 3 + 2 months after 1 January, on 1 June, and the first
                // half-year 6 + 2 months after, on 1 September.
                const QDate frist = princip == 3 ? ultimo.addDays(25) : primo.addMonths(maaneder[princip] + 2);
                TSqlStatement(Db,
                    "INSERT INTO moms_termin (moms_princip, periode_nummer, primo, ultimo, frist, ajour_dato, "
                    "ajour_ini) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 'DEMO')")
                    .Bind(1, princip)
                    .Bind(2, nr)
                    .Bind(3, Hovedmodul::Dato(primo))
                    .Bind(4, Hovedmodul::Dato(ultimo))
                    .Bind(5, Hovedmodul::Dato(frist))
                    .Bind(6, regnskabsaar * 10000 + 101)
                    .Run();
            }
        }
    }
    // The seeded returns go straight through Skriv without the check for a term. Their quarters
    // match the terms of principle 2 entered above, so GemAngivelse finds a term when one of them
    // is saved again.
    SeedTilsvar(Db);
}

} // namespace

} // namespace Momsopgoerelse

// Gives the constant external linkage, as a const at namespace scope would otherwise be visible in
// this source file only. The functions it points to stay in the unnamed namespace and are reached
// from outside through these pointers.
extern const TStandinModule MomsopgoerelseModule;
const TStandinModule MomsopgoerelseModule
    = {"momsopgoerelse", &Momsopgoerelse::RegisterHandlers, &Momsopgoerelse::CreateSchema, &Momsopgoerelse::SeedDemo};
