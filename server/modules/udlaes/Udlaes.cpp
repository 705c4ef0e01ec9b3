// Data export: the export filters (each with its nine data-set formats) and templates of the country, a
// district or a property, and a property's export record naming the template its last export used. A
// level sees its own filters and templates and those of the levels above it. The saves and deletes are
// judged here by the owner level of the stored or new object: a property's wants a legalisation on it, a
// district's the district's own staff, the country's a system or national administrator.

#include <string>
#include <type_traits>
#include <vector>

#include <QLocale>
#include <QTime>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRights.h"
#include "StandinUsers.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_s.h"
#include "interfaces/udlaes/dk_kov_q27_udlaes_s.h"
#include "modules/StandinModules.h"
#include "modules/bankdata/Bankdata.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"
#include "modules/sikkerhed/Sikkerhed.h"
#include "modules/udlaes/Udlaes.h"
#include "platform/Kalender.h"

namespace Udlaes {

namespace {

using namespace udlaes;
using TFacade = TUdlaesFacadeSkeleton;
using Hovedmodul::Refusal;
using Kontoplan::TNiveau;

constexpr int kUgemteRettelser = 1507001;
constexpr int kMailSendt = 1507002;
constexpr int kFilSkrevet = 1507003;
constexpr int kFilterMangler = 1507107;
constexpr int kSkabelonUkendt = 1507101;
constexpr int kFilterUkendt = 1507102;
constexpr int kNavnMangler = 1507103;
constexpr int kDataUkendt = 1507104;
// Not in kTekster, so SeedDemo stores no text for this code; the codes that begin with 1507 and
// are raised in this unit get theirs from that table.
constexpr int kIngenAdgang = 1005001;

struct TTekst
{
    int Kode;
    const char *Tekst;
};

// SeedDemo stores these rows as error texts, and RunFejl looks a text up by its code when an error
// is built. A new code therefore needs its row here as well as its constant.
constexpr TTekst kTekster[] = {
    {kUgemteRettelser, "Udlæsskabelonen er rettet. Gem eller fortryd rettelserne først."},
    {kMailSendt, "%s: %s"},
    {kFilSkrevet, "Filen %s er gemt."},
    {kFilterMangler, "Udlæsskabelonen skal have et eksportfilter."},
    {kSkabelonUkendt, "Udlæsskabelonen findes ikke."},
    {kFilterUkendt, "Eksportfilteret findes ikke."},
    {kNavnMangler, "Navnet skal udfyldes."},
    {kDataUkendt, "Ejendommens udlæsdata findes ikke."},
    {kPeriodeUgyldig, "Udlæsperioden slutter, før den begynder."},
    {kIngenMailadresse, "Du har ingen e-mail-adresse. Udlæs til PC i stedet."},
};

// Filter types are numbered 0 to 8, and MedTyper gives each stored filter exactly these. The chart
// of accounts goes out as number 9, which has no type of its own and borrows the formats of type
// 0.
constexpr int kFilterTyper = 9;
// The property (of district 4) whose export runs name files outside the folder.
constexpr int kFjendtligEjendom = 3001;

// Each table is created only if it is missing, so a column changed here does not reach a database
// that already has the table. In kreds_nr and system_nummer of filters and templates, -1 means
// none: -1 and -1 is the country, 4 and -1 district 4. The UNIQUE on udlaes_data.system_nummer is
// what the ON CONFLICT in GemData relies on.
constexpr const char *kSchema[] = {
    // The members of a filter (with its types) or a template as the wire writes them.
    R"(CREATE TABLE IF NOT EXISTS udlaes_filter (
        id INTEGER PRIMARY KEY,
        kreds_nr INTEGER NOT NULL,
        system_nummer INTEGER NOT NULL,
        navn TEXT NOT NULL,
        medlemmer TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS udlaes_skabelon (
        id INTEGER PRIMARY KEY,
        kreds_nr INTEGER NOT NULL,
        system_nummer INTEGER NOT NULL,
        navn TEXT NOT NULL,
        medlemmer TEXT NOT NULL))",
    // The files a mail run sent, with the address they went to; the lines ended by CR LF.
    R"(CREATE TABLE IF NOT EXISTS udlaes_mail (
        id INTEGER PRIMARY KEY,
        bruger_id TEXT NOT NULL,
        email TEXT NOT NULL,
        system_nummer INTEGER NOT NULL,
        fil_navn TEXT NOT NULL,
        indhold TEXT NOT NULL,
        sendt TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS udlaes_data (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL UNIQUE REFERENCES ejendom,
        skabelon_id TEXT NOT NULL,
        skabelon_niveau TEXT NOT NULL))",
};

// The rows a level sees: ?1 its district, ?2 its property (-1 for none).
constexpr const char *kSete = "((kreds_nr = -1 AND system_nummer = -1) OR (?1 >= 0 AND kreds_nr = ?1 AND "
                              "system_nummer = -1) OR (?2 >= 0 AND system_nummer = ?2))";

// May the session's user change what the level owns.
bool HarAdgang(const TCall &Call, sqlite3 *Db, const TNiveau &Ejer)
{
    const TUserRecord user = Sikkerhed::SessionUser(Call, Db);
    if (user.UserType == Kontoplan::kSystemAdministrator)
        return true;
    // The property test must come before the district test: a property's level carries its
    // district's number too and is not the country, so it would otherwise be judged by the
    // district's rule and need no legalisation.
    if (Ejer.IsEjendom())
        return Legalised(Db, user, Ejer.SystemNr, TLegalisation::Update);
    // A district's own staff but its employees, who work on its properties only.
    if (!Ejer.IsLand())
        return user.KredsNr == Ejer.KredsNr && user.UserType < 30 && user.UserType != Sikkerhed::kKredsMedarbejder;
    // What is left is the country's own level, where neither a district number nor a legalisation
    // counts.
    return user.UserType == Kontoplan::kLandsAdministrator;
}

void KraevAdgang(const TCall &Call, sqlite3 *Db, const TNiveau &Ejer)
{
    // Refuses by throwing, so a caller has no result to test, but it must call this before it
    // writes. Ejer has to be the resolved or stored owner, not merely the level a request claims.
    if (!HarAdgang(Call, Db, Ejer))
        throw Refusal(Db, kIngenAdgang);
}

// A stored row's owner; Row 0 when there is none of that id.
struct TGemt
{
    // Zero has two uses: FindGemt answers it for an object that does not exist, and EjerVedGem
    // leaves it for a new object, which GemRaekke then inserts instead of updating.
    qint64 Row = 0;
    TNiveau Niveau;
};

// Tells whether an object exists and who owns it without reading its members. It does not judge
// access; EjerVedGem and SletRaekke do that with the level it returns.
TGemt FindGemt(sqlite3 *Db, const char *Tabel, const QString &Id)
{
    TGemt gemt;
    const qint64 raekke = Hovedmodul::RowOfId(Id);
    // Row 0 stands for an id that names no row, so the query is spared and the empty answer means
    // the same as a row not found.
    if (raekke == 0)
        return gemt;
    // SQLite cannot bind a table name, so it is joined into the statement. Tabel must therefore be
    // one of the unit's own literals, while the id from the call is bound.
    TSqlStatement q(Db, std::string("SELECT id, kreds_nr, system_nummer FROM ") + Tabel + " WHERE id = ?1");
    q.Bind(1, raekke);
    if (q.Step())
        gemt = TGemt{q.Int(0), TNiveau{int(q.Int(1)), int(q.Int(2))}};
    return gemt;
}

// The owner of a new object: the level the call names at the level letter it asks for.
TNiveau NytEjer(sqlite3 *Db, QChar Bogstav, int KredsNr, int SystemNummer)
{
    // The numbers are resolved first and the letter then picks a level from them. For a property
    // in district 4, E gives the property, K gives district 4, and another letter gives the
    // country. The caller still has to judge access to the result.
    const TNiveau niveau = Kontoplan::FindNiveau(Db, KredsNr, SystemNummer);
    if (Bogstav == QLatin1Char('E') && niveau.IsEjendom())
        return niveau;
    // Drops the property number, so a district object saved from a property's screen belongs to
    // the whole district.
    if (Bogstav == QLatin1Char('K') && !niveau.IsLand())
        return TNiveau{niveau.KredsNr, -1};
    // The asked level is narrower than what the numbers name: E with only a district gives the
    // district, and E or K with the country gives the country.
    if (Bogstav == QLatin1Char('E') || Bogstav == QLatin1Char('K'))
        return niveau;
    return TNiveau{};
}

// Rebuilds an object from its stored members and then adds what the columns know better. The row
// must exist, since the step is not tested; callers pass a row they have just found, listed or
// written.
template<class TPtr>
TPtr LaesRaekke(sqlite3 *Db, const char *Tabel, qint64 Row)
{
    TSqlStatement q(Db, std::string("SELECT medlemmer, id, kreds_nr, system_nummer FROM ") + Tabel + " WHERE id = ?1");
    q.Bind(1, Row);
    q.Step();
    TPtr v = Bankdata::FraJson<TPtr>(q.Text(0));
    // The id and owner letter come from the columns, not from the stored members: GemRaekke clears
    // the id before writing, and the letter a client sent may differ from the level the object was
    // stored under.
    v->setId(Hovedmodul::IdOfRow(q.Int(1)));
    v->setEjerNiveau(TNiveau{int(q.Int(2)), int(q.Int(3))}.Bogstav());
    if constexpr (std::is_same_v<TPtr, ExportFilterState>) {
        // The client knows objects by id: a type's is its filter's and its data set's.
        ExportFilterTypeStateArray typer = v->exportFilterTyper();
        // The list holds shared pointers, so each type is copied before it gets its id and the
        // changed list is set back on the filter. Type 3 of a filter gets the filter's id followed
        // by .3, which stays the same from one reading to the next.
        for (ExportFilterTypeState &t : typer) {
            t = std::make_shared<TExportFilterTypeState>(*t);
            t->setId(QStringLiteral("%1.%2").arg(v->id()).arg(t->filterType()));
        }
        v->setExportFilterTyper(typer);
    }
    return v;
}

template<class TPtr>
QList<TPtr> ListRaekker(sqlite3 *Db, const char *Tabel, const TNiveau &Niveau)
{
    // Each comparison in the ORDER BY counts as 0 or 1, so the country's rows sum to 0, a
    // district's to 1 and a property's to 2. The list thus runs from the widest level to the
    // narrowest, by name within each.
    TSqlStatement q(Db,
        std::string("SELECT id FROM ") + Tabel + " WHERE " + kSete
            + " ORDER BY (kreds_nr >= 0) + (system_nummer >= 0), navn, id");
    // For a district SystemNr is -1, and the ?2 >= 0 test in kSete matters then: without it, -1
    // would match the system_nummer of every district's rows and show them to all districts.
    q.Bind(1, Niveau.KredsNr).Bind(2, Niveau.SystemNr);
    QList<TPtr> result;
    while (q.Step())
        result.append(LaesRaekke<TPtr>(Db, Tabel, q.Int(0)));
    return result;
}

// Stores Value under its owner; answers the row.
template<class TPtr>
qint64 GemRaekke(sqlite3 *Db, const TCall &Call, const char *Tabel, const TGemt &Gemt, const QString &Navn, TPtr Value)
{
    // Value itself is changed here, so callers hand over a fresh copy and not the object from the
    // call. The id is cleared because a new row has none yet, and LaesRaekke fills it in from the
    // column.
    Value->setId(QString());
    Value->setAjourfoertDato(Hovedmodul::Today());
    Value->setAjourfoertInitialer(Hovedmodul::Initialer(Call));
    const std::string tabel = Tabel;
    // The UPDATE leaves kreds_nr and system_nummer alone, so a save can never move an object to
    // another owner. The name is stored beside the members so that ListRaekker can sort by it.
    TSqlStatement q(Db,
        Gemt.Row == 0 ? "INSERT INTO " + tabel + " (kreds_nr, system_nummer, navn, medlemmer) VALUES (?2, ?3, ?4, ?5)"
                      : "UPDATE " + tabel + " SET navn = ?4, medlemmer = ?5 WHERE id = ?1");
    if (Gemt.Row != 0)
        q.Bind(1, Gemt.Row);
    // The UPDATE does not mention ?2 and ?3, but SQLite numbers parameters up to the highest one
    // used, ?5, so binding them is valid and one chain serves both statements.
    q.Bind(2, Gemt.Niveau.KredsNr).Bind(3, Gemt.Niveau.SystemNr).Bind(4, Navn).Bind(5, Bankdata::SomJson(Value));
    q.Run();
    // The insert's row id must be read before anything else inserts on this connection.
    return Gemt.Row == 0 ? sqlite3_last_insert_rowid(Db) : Gemt.Row;
}

// The owner a save stores under: a stored object keeps its own, a new one takes the level it asks for.
TGemt EjerVedGem(sqlite3 *Db, const TCall &Call, const char *Tabel, const QString &Id, QChar Bogstav, int KredsNr,
    int SystemNummer, int Ukendt)
{
    // For a stored object the letter and numbers of the call are ignored, and access is judged
    // against the owner in the database. Asking for another level therefore neither moves the
    // object nor eases the check. Ukendt is the error code for an id that is not found, as filters
    // and templates have different ones.
    TGemt gemt;
    if (Hovedmodul::ErNytId(Id)) {
        gemt.Niveau = NytEjer(Db, Bogstav, KredsNr, SystemNummer);
    } else {
        gemt = FindGemt(Db, Tabel, Id);
        if (gemt.Row == 0)
            throw Refusal(Db, Ukendt);
    }
    // Placed after both branches so that a new object and a stored one pass the same check.
    KraevAdgang(Call, Db, gemt.Niveau);
    return gemt;
}

void SletRaekke(sqlite3 *Db, const TCall &Call, const char *Tabel, const QString &Id, int Ukendt)
{
    // The owner has to be read before the delete, since the right depends on it. Nothing else is
    // removed: an export record or template that still names the deleted row is met later by
    // Udtraek, which reports it as an unknown template or filter.
    const TGemt gemt = FindGemt(Db, Tabel, Id);
    if (gemt.Row == 0)
        throw Refusal(Db, Ukendt);
    KraevAdgang(Call, Db, gemt.Niveau);
    TSqlStatement(Db, std::string("DELETE FROM ") + Tabel + " WHERE id = ?1").Bind(1, gemt.Row).Run();
}

// A filter's nine types by data set, the missing ones with the default formats; each with an id of its own.
ExportFilterState MedTyper(const TExportFilterState &F)
{
    // The result holds types 0 to 8 in order, whatever was sent. Null entries and numbers outside
    // the range are left out, and of two entries for the same number the last wins. F is not
    // changed, as both the filter and its types are copied.
    auto f = std::make_shared<TExportFilterState>(F);
    ExportFilterTypeStateArray typer;
    for (int nr = 0; nr < kFilterTyper; ++nr) {
        ExportFilterTypeState t;
        for (const ExportFilterTypeState &given : F.exportFilterTyper()) {
            if (given && given->filterType() == nr)
                t = std::make_shared<TExportFilterTypeState>(*given);
        }
        if (!t) {
            t = std::make_shared<TExportFilterTypeState>();
            t->setFilterType(nr);
            // With these defaults an amount of 123456 øre is written as 1.234,56.
            t->setFeltSeparator(QLatin1Char(';'));
            t->setDecimalSeparator(QLatin1Char(','));
            t->setTusindtalSeparator(QLatin1Char('.'));
        }
        typer.append(t);
    }
    f->setExportFilterTyper(typer);
    return f;
}

ExportFilterState GemFilter(sqlite3 *Db, const TCall &Call, int KredsNr, int SystemNummer, const TExportFilterState &F)
{
    // A name of blanks only counts as missing. The trimmed name goes to the navn column, while the
    // members are stored as they were sent.
    const QString navn = F.filterNavn().trimmed();
    if (navn.isEmpty())
        throw Refusal(Db, kNavnMangler);
    const TGemt gemt
        = EjerVedGem(Db, Call, "udlaes_filter", F.id(), F.ejerNiveau(), KredsNr, SystemNummer, kFilterUkendt);
    // The saved row is read back for the answer, so the client gets the id, the owner letter and
    // the ids of the types, which are only made on reading.
    return LaesRaekke<ExportFilterState>(
        Db, "udlaes_filter", GemRaekke(Db, Call, "udlaes_filter", gemt, navn, MedTyper(F)));
}

UdlaesSkabelonState GemSkabelon(
    sqlite3 *Db, const TCall &Call, int KredsNr, int SystemNummer, const TUdlaesSkabelonState &S)
{
    const QString navn = S.skabelonNavn().trimmed();
    if (navn.isEmpty())
        throw Refusal(Db, kNavnMangler);
    const TGemt gemt
        = EjerVedGem(Db, Call, "udlaes_skabelon", S.id(), S.ejerNiveau(), KredsNr, SystemNummer, kSkabelonUkendt);
    // Access has been judged by now, so a user without it gets that refusal whatever filter is
    // named. An empty filter id and an id that no filter has get different errors.
    if (S.exportFilterId().isEmpty())
        throw Refusal(Db, kFilterMangler);
    if (FindGemt(Db, "udlaes_filter", S.exportFilterId()).Row == 0)
        throw Refusal(Db, kFilterUkendt);
    return LaesRaekke<UdlaesSkabelonState>(Db, "udlaes_skabelon",
        GemRaekke(Db, Call, "udlaes_skabelon", gemt, navn, std::make_shared<TUdlaesSkabelonState>(S)));
}

UdlaesDataState HentData(sqlite3 *Db, int SystemNummer)
{
    // A property that has not saved an export record yet gets a default object, not an error.
    auto d = std::make_shared<TUdlaesDataState>();
    TSqlStatement q(Db, "SELECT id, skabelon_id, skabelon_niveau FROM udlaes_data WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    if (q.Step()) {
        d->setId(Hovedmodul::IdOfRow(q.Int(0)));
        d->setUdlaesSkabelonId(q.Text(1));
        // front() needs a non-empty string, so an empty level is answered as a space.
        d->setSkabelonNiveau(q.Text(2).isEmpty() ? QChar(u' ') : q.Text(2).front());
    }
    return d;
}

UdlaesDataState GemData(sqlite3 *Db, int SystemNummer, const TUdlaesDataState &D)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    if (FindGemt(Db, "udlaes_skabelon", D.udlaesSkabelonId()).Row == 0)
        throw Refusal(Db, kSkabelonUkendt);
    // A property has one record, so a second save updates it. The update keeps the row's id, so a
    // client that already holds the record's id can go on using it for its runs.
    TSqlStatement(Db,
        "INSERT INTO udlaes_data (system_nummer, skabelon_id, skabelon_niveau) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (system_nummer) DO UPDATE SET skabelon_id = ?2, skabelon_niveau = ?3")
        .Bind(1, SystemNummer)
        .Bind(2, D.udlaesSkabelonId())
        .Bind(3, QString(D.skabelonNiveau()))
        .Run();
    return HentData(Db, SystemNummer);
}

// The 24 date layouts a filter type chooses among, by position.
constexpr const char *kDatoFormater[] = {"yyyy-MM-dd", "yyyy/MM/dd", "yyyy.MM.dd", "yyyyMMdd", "yy-MM-dd", "yy/MM/dd",
    "yy.MM.dd", "yyMMdd", "dd-MM-yyyy", "dd/MM/yyyy", "dd.MM.yyyy", "ddMMyyyy", "dd-MM-yy", "dd/MM/yy", "dd.MM.yy",
    "ddMMyy", "MM-dd-yyyy", "MM/dd/yyyy", "MM.dd.yyyy", "MMddyyyy", "MM-dd-yy", "MM/dd/yy", "MM.dd.yy", "MMddyy"};

QString DatoTekst(int Dato, const TExportFilterTypeState &T)
{
    // A number outside 0 to 23 falls back to layout 0, yyyy-MM-dd; 10 gives dd.MM.yyyy. The limit
    // 24 must follow the length of kDatoFormater, or the index could run past its end.
    const int nr = T.datoFormat() >= 0 && T.datoFormat() < 24 ? T.datoFormat() : 0;
    return Hovedmodul::AfDato(Dato).toString(QString::fromLatin1(kDatoFormater[nr]));
}

// Øre as kroner with the type's decimal and thousands separators.
QString BeloebTekst(qint64 Oere, const TExportFilterTypeState &T)
{
    // The sign is settled first and the digits are made from the positive amount. So -50 øre
    // becomes -0,50, although its whole kroner are 0 and could not carry the sign.
    const qint64 oere = T.vendFortegn() ? -Oere : Oere;
    const qint64 kroner = (oere < 0 ? -oere : oere) / 100;
    QString heltal = QString::number(kroner);
    if (!T.tusindtalSeparator().isNull() && T.tusindtalSeparator() != QLatin1Char(' ')) {
        // Separators go in from the right, so the places still to come keep their positions. For
        // 1234567 the first goes in at 4, giving 1234.567, and the next at 1, giving 1.234.567.
        for (qsizetype i = heltal.size() - 3; i > 0; i -= 3)
            heltal.insert(i, T.tusindtalSeparator());
    }
    // The øre are padded to two digits, so 5 øre after the decimal separator is written as 05.
    return QStringLiteral("%1%2%3%4")
        .arg(oere < 0 ? QStringLiteral("-") : QString(), heltal, QString(T.decimalSeparator()))
        .arg((oere < 0 ? -oere : oere) % 100, 2, 10, QLatin1Char('0'));
}

QString DdMmAa(int Dato)
{
    // Used for the dates in file names, which keep this layout whatever date format the filter
    // has.
    return Hovedmodul::AfDato(Dato).toString(QStringLiteral("ddMMyy"));
}

generel::InvalidStateState Fejl(sqlite3 *Db, int Kode, const QString &Id)
{
    // Builds an error for a run's list and does not throw. Its object is the export record the run
    // was asked for, also when the template or filter is what is missing.
    return RunFejl(Db, Kode, QStringLiteral("dk.kov.q27.udlaes.server.UdlaesDataState"), Id);
}

// The values a run's queries read from p: the property, the period, the template's accounts and the day of
// the opening status (the day before the period).
constexpr const char *kKoerselsParametre = "WITH p (sn, fra, til, fk, tk, primo) AS (SELECT ?1, ?2, ?3, ?4, ?5, ?6) ";
// Starts with AND, so it must follow a condition, and it needs the dato column and the p row in
// scope. It goes with Opgoerelse, which sets no period of its own; Kassebog already does.
constexpr const char *kIPerioden = " AND dato BETWEEN p.fra AND p.til";

// The cash book's postings of the period whose type Hvor admits: date, account, text, amount and id.
std::string Kassebog(const std::string &Hvor)
{
    // The brackets round Hvor are needed because it may hold several types joined by OR; AND binds
    // tighter, so without them the property and period would limit only the first type. The
    // columns must keep the order of those in Opgoerelse, as the two are joined by position in a
    // UNION ALL.
    return "SELECT posterings_dato AS dato, konto, tekst, belob_oere AS oere, id FROM eksternpostering, p "
           "WHERE system_nummer = p.sn AND posterings_dato BETWEEN p.fra AND p.til AND ("
        + Hvor + ")";
}

// The statement's postings that Hvor admits, dates included, in the same columns.
std::string Opgoerelse(const std::string &Hvor)
{
    // The period is left to Hvor because the opening status lies on the day before the period and
    // would be shut out by a fixed limit.
    return "SELECT dato, konto, tekst, belob_oere AS oere, id FROM postering, p WHERE system_nummer = p.sn AND (" + Hvor
        + ")";
}

// A supplementary item's value as the filter type writes it: yes or no, a date, or a number of hundredths.
QString OplysningTekst(int Type, qint64 Tal, bool Boolsk, int Dato, const TExportFilterTypeState &T)
{
    // The type decides which of the three values is read; the other two are ignored.
    if (Type == int(supplerendeoplysninger::SupplOplType::SO_TYPE_BOOLSK))
        return Boolsk ? QStringLiteral("Ja") : QStringLiteral("Nej");
    // Date 0 means no date and gives an empty field.
    if (Type == int(supplerendeoplysninger::SupplOplType::SO_TYPE_DATO))
        return Dato ? DatoTekst(Dato, T) : QString();
    // Reversing signs is meant for postings, so a copy of the type with it switched off is used
    // here. A value of 250 is written as 2,50 even where the filter turns signs.
    TExportFilterTypeState tal(T);
    tal.setVendFortegn(false);
    return BeloebTekst(Tal, tal);
}

// The extracts of the export record's template and filter for the period, in the order of the export
// screen's data sets: a file per group of ticked data sets, the ticked ones of a group joined in it. A
// posting file has a line per posting, or with "Sum pr konto" per account, of the template's accounts.
// Errors go into Fejlliste.
UdtraekStateArray Udtraek(
    sqlite3 *Db, int SystemNummer, const QString &DataId, int Fra, int Til, generel::InvalidStateStates &Fejlliste)
{
    // The record is looked up by both its id and the property. The handlers check the user's right
    // to SystemNummer, so the id of another property's record must count as unknown here.
    TSqlStatement data(Db, "SELECT skabelon_id FROM udlaes_data WHERE id = ?1 AND system_nummer = ?2");
    data.Bind(1, Hovedmodul::RowOfId(DataId)).Bind(2, SystemNummer);
    if (!data.Step()) {
        Fejlliste.append(Fejl(Db, kDataUkendt, DataId));
        return {};
    }
    // Equal days are allowed and give a period of one day.
    if (Til < Fra) {
        Fejlliste.append(Fejl(Db, kPeriodeUgyldig, DataId));
        return {};
    }
    // The record keeps the template's id as plain text without a foreign key, so the template may
    // have been deleted since the record was saved. The same holds for the filter the template
    // names.
    const TGemt skabelonRaekke = FindGemt(Db, "udlaes_skabelon", data.Text(0));
    if (skabelonRaekke.Row == 0) {
        Fejlliste.append(Fejl(Db, kSkabelonUkendt, DataId));
        return {};
    }
    const UdlaesSkabelonState skabelon = LaesRaekke<UdlaesSkabelonState>(Db, "udlaes_skabelon", skabelonRaekke.Row);
    const TGemt filterRaekke = FindGemt(Db, "udlaes_filter", skabelon->exportFilterId());
    if (filterRaekke.Row == 0) {
        Fejlliste.append(Fejl(Db, kFilterUkendt, DataId));
        return {};
    }
    const ExportFilterState filter = LaesRaekke<ExportFilterState>(Db, "udlaes_filter", filterRaekke.Row);
    const TNiveau ejendom = Kontoplan::FindNiveau(Db, -1, SystemNummer);
    TSqlStatement ejendomsNr(Db, "SELECT ejendoms_nummer FROM ejendom WHERE system_nummer = ?1");
    ejendomsNr.Bind(1, SystemNummer);
    ejendomsNr.Step();
    // Property 3001 of district 4 gets the stem 4-3001-, and its cash file then begins
    // 4-3001-kasse-.
    const QString stamme = QStringLiteral("%1-%2-").arg(ejendom.KredsNr).arg(ejendomsNr.Int(0));
    // Made once per run, so all its ordinary files carry the same period, day and time and can be
    // seen to belong together.
    const QString hale = QStringLiteral("-%1-%2-%3-%4")
                             .arg(DdMmAa(Fra), DdMmAa(Til), DdMmAa(Hovedmodul::Today()),
                                 Kalender::Nu().time().toString(QStringLiteral("HHmmss")));
    // Falls back to a default type when the filter has none of that number, so callers can use the
    // result without testing for null.
    auto type = [&filter](int Nr) {
        for (const ExportFilterTypeState &t : filter->exportFilterTyper()) {
            if (t->filterType() == Nr)
                return t;
        }
        return std::make_shared<TExportFilterTypeState>();
    };
    auto nyt = [&](const QString &Navn, int Type) {
        auto u = std::make_shared<TUdtraekState>();
        u->setFilterTypeNavn(Navn);
        u->setFraKonto(skabelon->fraKonto());
        u->setTilKonto(skabelon->tilKonto());
        u->setFilNavn(stamme + Navn + hale);
        u->setId(QString::number(Type));
        return u;
    };
    // An account number holds the main account times 100 plus a two-digit specification: 123405 is
    // written as 1234 05 and 100000 as 1000 00.
    auto konto = [](qint64 Konto) {
        return QStringLiteral("%1 %2")
            .arg(Konto / 100, 4, 10, QLatin1Char('0'))
            .arg(Konto % 100, 2, 10, QLatin1Char('0'));
    };

    UdtraekStateArray result;
    // One file of the postings Kilder give, in the formats of filter type Type.
    auto poster = [&](const QString &Navn, int Type, const std::vector<std::string> &Kilder) {
        // UNION ALL keeps every posting. A plain UNION would merge rows that are alike in all five
        // columns, which can happen between the two books since each numbers its own ids.
        std::string kilder;
        for (const std::string &k : Kilder)
            kilder += (kilder.empty() ? "" : " UNION ALL ") + k;
        const ExportFilterTypeState t = type(Type);
        const QString sep(t->feltSeparator());
        // p is a single row, so joining it adds no lines and only makes the account limits
        // readable. Both limits are included.
        const std::string fra = " FROM (" + kilder + ") u, p WHERE u.konto BETWEEN p.fk AND p.tk";
        // Both forms give date, account, text and amount in that order, so one loop reads either.
        // A summed line carries the account's latest posting date and an empty text.
        TSqlStatement q(Db,
            kKoerselsParametre
                // "Specifikation": true is "Detailposter", every posting; false "Sum pr konto".
                + (skabelon->kontoSummering()
                        ? "SELECT u.dato, u.konto, u.tekst, u.oere" + fra + " ORDER BY u.dato, u.konto, u.id"
                        : "SELECT max(u.dato), u.konto, '', sum(u.oere)" + fra + " GROUP BY u.konto ORDER BY u.konto"));
        // The order follows the columns of p: property, from, to, first account, last account. The
        // statement is prepared with all six values even when the chosen sources do not read the
        // last one.
        q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til).Bind(4, skabelon->fraKonto()).Bind(5, skabelon->tilKonto());
        // The day before is found through the calendar, not by taking one from the stored number,
        // so the first day of a month steps back into the month before.
        q.Bind(6, Hovedmodul::Dato(Hovedmodul::AfDato(Fra).addDays(-1)));
        DataRecords linier;
        while (q.Step()) {
            // A separator inside the posting's text would split it into two fields, so it is
            // replaced by a space.
            linier.append(QStringList{DatoTekst(int(q.Int(0)), *t), konto(q.Int(1)),
                q.Text(2).replace(sep, QStringLiteral(" ")), BeloebTekst(q.Int(3), *t)}
                              .join(sep));
        }
        // The file is added even when it has no lines, so a ticked data set still shows in a PC
        // export. GemMail leaves such files out.
        UdtraekState u = nyt(Navn, Type);
        u->setRecords(linier);
        result.append(u);
    };

    // The cash book's boxes share one file, so each adds a condition and they are joined by OR.
    // The first box takes the types that no other box covers; with the second ticked too, the file
    // also gets type O. With none ticked there is no file.
    QStringList kassetyper;
    if (skabelon->kassePost())
        kassetyper.append(QStringLiteral("posterings_type NOT IN ('O', 'R', 'I')"));
    if (skabelon->kassePostOmpost())
        kassetyper.append(QStringLiteral("posterings_type = 'O'"));
    if (skabelon->kassePostRet())
        kassetyper.append(QStringLiteral("posterings_type = 'R'"));
    if (skabelon->kassePostIntern())
        kassetyper.append(QStringLiteral("posterings_type = 'I'"));
    if (!kassetyper.isEmpty())
        poster(QStringLiteral("kasse"), 0, {Kassebog(kassetyper.join(QStringLiteral(" OR ")).toStdString())});
    if (skabelon->efterPost())
        poster(QStringLiteral("efterposteringer"), 1, {Opgoerelse(std::string("posterings_type = 'E'") + kIPerioden)});
    if (skabelon->statusPost())
        poster(QStringLiteral("statusposteringer"), 2, {Opgoerelse(std::string("posterings_type = 'U'") + kIPerioden)});
    // The opening status is what is posted on the day before the period, so p.primo takes the
    // place of kIPerioden here.
    if (skabelon->statusPostPrimo())
        poster(QStringLiteral("statusprimo"), 3, {Opgoerelse("posterings_type = 'U' AND dato = p.primo")});
    if (skabelon->internPost())
        poster(
            QStringLiteral("interne posteringer"), 4, {Opgoerelse(std::string("posterings_type = 'I'") + kIPerioden)});

    const TUdlaesSkabelonState &s = *skabelon;
    // Any one of the eight boxes gives the same single file, with all the property's values for
    // the period.
    if (s.suplOpl501() || s.suplOpl503() || s.suplOpl540() || s.suplOpl543() || s.suplOpl601() || s.suplOpl603()
        || s.suplOpl640() || s.suplOpl643()) {
        const ExportFilterTypeState t = type(5);
        const QString sep(t->feltSeparator());
        // The property's own values that hold in the period.
        TSqlStatement q(Db,
            "SELECT v.reference_nummer, o.tekst, o.type, v.tal, v.boolsk, v.dato FROM suppl_vaerdi v JOIN "
            "suppl_oplysning o ON o.reference_nummer = v.reference_nummer WHERE v.niveau = 2 AND v.system_nummer = ?1 "
            "AND v.dato_start <= ?3 AND (v.dato_slut = 0 OR v.dato_slut >= ?2) ORDER BY v.reference_nummer, "
            "v.dato_start, v.id");
        // A value counts if it overlaps the period at all: it starts no later than the last day
        // and ends no earlier than the first, or has end date 0, which means it is still open. An
        // item that changed during the period thus gets a line for each of its values.
        q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til);
        DataRecords linier;
        while (q.Step()) {
            linier.append(QStringList{QString::number(q.Int(0)), q.Text(1).replace(sep, QStringLiteral(" ")),
                OplysningTekst(int(q.Int(2)), q.Int(3), q.Int(4) != 0, int(q.Int(5)), *t)}
                              .join(sep));
        }
        UdtraekState u = nyt(QStringLiteral("supplerende oplysninger"), 5);
        u->setRecords(linier);
        result.append(u);
    }

    // The audit's files: the period's postings of both books, the internal ones when a "med interne" box of
    // the file is ticked; the opening balances or the period's status with them.
    auto revision = [](bool MedInterne, const std::string &Status) {
        // The condition 1 is true for every row, so with internal postings the cash book needs no
        // type test. The statement's status rows are asked for separately because the type tests
        // here would leave them out.
        std::vector<std::string> kilder{Kassebog(MedInterne ? "1" : "posterings_type <> 'I'"),
            Opgoerelse(
                std::string(MedInterne ? "posterings_type IN ('E', 'I')" : "posterings_type = 'E'") + kIPerioden)};
        if (!Status.empty())
            kilder.push_back(Opgoerelse(Status));
        return kilder;
    };
    // The two boxes of a pair give one file, not two. If both are ticked, the one with internal
    // postings decides, as it includes what the other would give.
    if (s.revPostUdenInt() || s.revPostMedInt())
        poster(QStringLiteral("posteringer-til-revision"), 6, revision(s.revPostMedInt(), std::string()));
    // Status type U is taken on the day before the period here and within the period for the
    // balance file; otherwise the two are built alike.
    if (s.revAabniningssaldiUdenInt() || s.revAabniningssaldiMedInt())
        poster(QStringLiteral("aabningssaldi-og-posteringer"), 7,
            revision(s.revAabniningssaldiMedInt(), "posterings_type = 'U' AND dato = p.primo"));
    if (s.revBalanceUdenInt() || s.revBalanceMedInt())
        poster(QStringLiteral("balance-og-posteringer"), 8,
            revision(s.revBalanceMedInt(), std::string("posterings_type = 'U'") + kIPerioden));

    if (s.konEjdKontoPlan()) {
        const ExportFilterTypeState t = type(0);
        const QString sep(t->feltSeparator());
        DataRecords linier;
        // The accounts come from the plan the property uses, and only the template's range is
        // listed, whether or not an account has postings.
        const int kontoplan = Kontoplan::EjendommensKontoplan(Db, SystemNummer);
        // The number is put together as in the postings: main account 1000 with specification 5
        // gives 100005. SQLite lets the WHERE clause use the alias nr.
        TSqlStatement q(Db,
            "SELECT grundkonto * 100 + specifikation AS nr FROM konto WHERE kontoplan_nr = ?1 AND nr BETWEEN ?2 AND ?3 "
            "ORDER BY nr");
        q.Bind(1, kontoplan).Bind(2, s.fraKonto()).Bind(3, s.tilKonto());
        while (q.Step()) {
            const int nr = int(q.Int(0));
            linier.append(konto(nr) + sep + Kontoplan::KontoTekst(Db, kontoplan, ejendom, nr));
        }
        UdtraekState u = nyt(QStringLiteral("kontoplan"), 9);
        u->setRecords(linier);
        result.append(u);
    }
    // Søndergård's runs also name two files outside the chosen folder, which the client must refuse while
    // it writes the others.
    if (ejendom.KredsNr == 4 && ejendomsNr.Int(0) == kFjendtligEjendom) {
        // The names also serve as ids, which keeps the two apart from each other and from the
        // files with numbered ids. They go out as they stand, without the stem and tail of the
        // run's other files.
        for (const char *navn : {"../udenfor.txt", "/udenfor.txt"}) {
            auto u = std::make_shared<TUdtraekState>();
            u->setFilterTypeNavn(QStringLiteral("udenfor"));
            u->setFilNavn(QString::fromLatin1(navn));
            u->setId(QString::fromLatin1(navn));
            u->setRecords(DataRecords{QStringLiteral("Denne fil må ikke skrives")});
            result.append(u);
        }
    }
    return result;
}

// The run's files kept as mailed to the user; a user without address gets an error and nothing is kept.
QString Mail(sqlite3 *Db, const TCall &Call, int SystemNummer, const QString &DataId, int Fra, int Til,
    QStringList &FilNavne, generel::InvalidStateStates &Fejlliste)
{
    // The address is tested before the extracts are made, so a user without one costs no queries
    // and leaves no rows.
    const QString adresse = Mailadresse(Db, Call);
    if (adresse.isEmpty()) {
        Fejlliste.append(Fejl(Db, kIngenMailadresse, DataId));
        return QString();
    }
    QList<TMailFil> filer;
    for (const UdtraekState &u : Udtraek(Db, SystemNummer, DataId, Fra, Til, Fejlliste))
        filer.append(TMailFil{u->filNavn(), u->records()});
    return GemMail(Db, Call, adresse, SystemNummer, filer, FilNavne);
}

void CreateSchema(sqlite3 *Db)
{
    for (const char *statement : kSchema)
        TStandinDatabase::Exec(Db, statement);
}

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();
    facade.listExportFiltre(TAccess::Read, [](TCall &C, TFacade::TListExportFiltre &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            // An id asks for that one filter, and the district and property numbers are then not
            // read. Without an id the answer is what the level sees.
            if (!A.filterId.isEmpty()) {
                const TGemt gemt = FindGemt(Db, "udlaes_filter", A.filterId);
                if (gemt.Row == 0)
                    throw Refusal(Db, kFilterUkendt);
                return ExportFilterStateArray{LaesRaekke<ExportFilterState>(Db, "udlaes_filter", gemt.Row)};
            }
            return ListRaekker<ExportFilterState>(
                Db, "udlaes_filter", Kontoplan::FindNiveau(Db, A.kredsNr, A.systemNummer));
        });
    });
    facade.listUdlaesSkabeloner(TAccess::Read, [](TCall &C, TFacade::TListUdlaesSkabeloner &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return ListRaekker<UdlaesSkabelonState>(
                Db, "udlaes_skabelon", Kontoplan::FindNiveau(Db, A.kredsNr, A.systemNummer));
        });
    });
    // The right needed for a save or delete depends on the object's owner, which is known only
    // once the row or level has been looked up. It is therefore judged inside the transaction, by
    // EjerVedGem or SletRaekke, before anything is written.
    facade.saveExportFilter(TAccess::Own, [](TCall &C, TFacade::TSaveExportFilter &A) {
        const TExportFilterState &f = Hovedmodul::Given(A.filter, "Eksportfilteret");
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemFilter(Db, C, A.kredsNr, A.systemNummer, f); });
    });
    facade.deleteExportFilter(TAccess::Own, [](TCall &C, TFacade::TDeleteExportFilter &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) { SletRaekke(Db, C, "udlaes_filter", A.id, kFilterUkendt); });
    });
    facade.saveUdlaesSkabelon(TAccess::Own, [](TCall &C, TFacade::TSaveUdlaesSkabelon &A) {
        const TUdlaesSkabelonState &s = Hovedmodul::Given(A.skabelon, "Udlæsskabelonen");
        A.Result
            = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemSkabelon(Db, C, A.kredsNr, A.systemNummer, s); });
    });
    facade.deleteUdlaesSkabelon(TAccess::Own, [](TCall &C, TFacade::TDeleteUdlaesSkabelon &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) { SletRaekke(Db, C, "udlaes_skabelon", A.id, kSkabelonUkendt); });
    });
    facade.udlaesTilPC(
        TAccess::Secret(Right::Property("systemNummer", TLegalisation::Read)), [](TCall &C, TFacade::TUdlaesTilPC &A) {
            A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
                return Udtraek(Db, A.systemNummer, A.udlaesDataId, A.fraDato, A.tilDato, A.fejl);
            });
        });
    // Runs in a transaction, unlike the PC export, because it stores the mailed files. The
    // legalisation asked for is still Read, as the property's own data is not changed.
    facade.udlaesViaMail(TAccess::Change(Right::Property("systemNummer", TLegalisation::Read)),
        [](TCall &C, TFacade::TUdlaesViaMail &A) {
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                return Mail(Db, C, A.systemNummer, A.udlaesDataId, A.fraDato, A.tilDato, A.filNavne, A.fejl);
            });
        });
    facade.hentUdlaesData(TAccess::Read, [](TCall &C, TFacade::THentUdlaesData &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return HentData(Db, A.systemNummer); });
    });
    facade.saveUdlaesData(TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TSaveUdlaesData &A) {
        const TUdlaesDataState &d = Hovedmodul::Given(A.data, "Udlæsdata");
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemData(Db, A.systemNummer, d); });
    });
}

// One demo filter: every type with the separators and date layout given, the status types' signs reversed
// when asked.
qint64 SeedFilter(sqlite3 *Db, const TNiveau &Ejer, const char *Navn, int DatoFormat, bool VendStatus)
{
    auto f = std::make_shared<TExportFilterState>();
    f->setFilterNavn(QString::fromUtf8(Navn));
    ExportFilterTypeStateArray typer;
    for (int nr = 0; nr < kFilterTyper; ++nr) {
        auto t = std::make_shared<TExportFilterTypeState>();
        t->setFilterType(nr);
        t->setDatoFormat(DatoFormat);
        t->setFeltSeparator(QLatin1Char(';'));
        t->setDecimalSeparator(QLatin1Char(','));
        t->setTusindtalSeparator(QLatin1Char('.'));
        // Types 2 and 3 are the status postings and the opening status, so with VendStatus a
        // status amount of 100,00 is exported as -100,00 while the other files keep their signs.
        t->setVendFortegn(VendStatus && (nr == 2 || nr == 3));
        typer.append(t);
    }
    f->setExportFilterTyper(typer);
    auto medTyper = MedTyper(*f);
    medTyper->setAjourfoertDato(Hovedmodul::Today());
    medTyper->setAjourfoertInitialer(QStringLiteral("DEMO"));
    // Written directly and not through GemRaekke, which takes the initials from a call's user;
    // seeding has no call.
    TSqlStatement(Db, "INSERT INTO udlaes_filter (kreds_nr, system_nummer, navn, medlemmer) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, Ejer.KredsNr)
        .Bind(2, Ejer.SystemNr)
        .Bind(3, f->filterNavn())
        .Bind(4, Bankdata::SomJson(medTyper))
        .Run();
    return sqlite3_last_insert_rowid(Db);
}

qint64 SeedSkabelon(sqlite3 *Db, const TNiveau &Ejer, const char *Navn, qint64 Filter, bool Revision)
{
    auto s = std::make_shared<TUdlaesSkabelonState>();
    s->setSkabelonNavn(QString::fromUtf8(Navn));
    s->setFilterNiveau(TNiveau{}.Bogstav());
    s->setRegnskabsType(QLatin1Char('F'));
    // The demo's templates export every posting ("Detailposter").
    s->setKontoSummering(true);
    // The range covers accounts 1000 00 to 8999 99, both included.
    s->setFraKonto(100000);
    s->setTilKonto(899999);
    s->setExportFilterId(Hovedmodul::IdOfRow(Filter));
    s->setAjourfoertDato(Hovedmodul::Today());
    s->setAjourfoertInitialer(QStringLiteral("DEMO"));
    // An audit template yields the files of types 6 and 8. The other kind yields the cash file,
    // its three boxes gathered in one, and the status postings.
    if (Revision) {
        s->setRevPostUdenInt(true);
        s->setRevBalanceUdenInt(true);
    } else {
        s->setKassePost(true);
        s->setKassePostOmpost(true);
        s->setKassePostRet(true);
        s->setStatusPost(true);
    }
    TSqlStatement(Db, "INSERT INTO udlaes_skabelon (kreds_nr, system_nummer, navn, medlemmer) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, Ejer.KredsNr)
        .Bind(2, Ejer.SystemNr)
        .Bind(3, s->skabelonNavn())
        .Bind(4, Bankdata::SomJson(s))
        .Run();
    return sqlite3_last_insert_rowid(Db);
}

// A national "Standard" filter and district 4's "Revisor"; district 4's "Revision" template and
// Østergård's (10001, system number 5001) "Kasse og status", which its export record names.
void SeedDemo(sqlite3 *Db)
{
    // The area number 507 goes with the middle digits of the 1507 codes whose texts are stored
    // next.
    Hovedmodul::GemFejltekstOmraade(Db, 507, QStringLiteral("Udlæsning"));
    for (const TTekst &t : kTekster)
        Hovedmodul::GemFejltekst(Db, t.Kode, 1, QString::fromUtf8(t.Tekst));
    const TNiveau kreds{4, -1};
    const TNiveau oestergaard = Kontoplan::FindNiveau(Db, -1, 5001);
    // The order matters: a template needs the row of its filter, and an export record the id of
    // its template. Standard writes dates as yyyy-MM-dd, while Revisor uses layout 10, dd.MM.yyyy,
    // and reverses the status signs.
    const qint64 standard = SeedFilter(Db, TNiveau{}, "Standard", 0, false);
    const qint64 revisor = SeedFilter(Db, kreds, "Revisor", 10, true);
    SeedSkabelon(Db, kreds, "Revision", revisor, true);
    const qint64 kasse = SeedSkabelon(Db, oestergaard, "Kasse og status", standard, false);
    TSqlStatement(Db, "INSERT INTO udlaes_data (system_nummer, skabelon_id, skabelon_niveau) VALUES (5001, ?1, 'E')")
        .Bind(1, Hovedmodul::IdOfRow(kasse))
        .Run();
    TSqlStatement soendergaard(Db, "SELECT system_nummer FROM ejendom WHERE kreds_nr = 4 AND ejendoms_nummer = ?1");
    soendergaard.Bind(1, kFjendtligEjendom);
    // If the property is not in the database, its template and export record are left out and the
    // rest of the demo stands.
    if (soendergaard.Step()) {
        const int systemNummer = int(soendergaard.Int(0));
        const qint64 fjendtlig = SeedSkabelon(Db, TNiveau{4, systemNummer}, "Kasse og status", standard, false);
        TSqlStatement(Db, "INSERT INTO udlaes_data (system_nummer, skabelon_id, skabelon_niveau) VALUES (?1, ?2, 'E')")
            .Bind(1, systemNummer)
            .Bind(2, Hovedmodul::IdOfRow(fjendtlig))
            .Run();
    }
}

} // namespace

// The class name is a parameter so that a caller can report errors on objects other than the
// export record; Fejl supplies that one. The text is looked up from the stored error texts at the
// time of the error.
generel::InvalidStateState RunFejl(sqlite3 *Db, int Kode, const QString &ClassName, const QString &Id)
{
    auto f = std::make_shared<generel::TInvalidStateState>();
    f->setCName(ClassName);
    f->setObjectID(Id);
    f->setErrorCode(Kode);
    f->setErrorText(Hovedmodul::Fejltekst(Db, Kode));
    return f;
}

QString Mailadresse(sqlite3 *Db, const TCall &Call)
{
    // Trimmed so that an address of blanks only counts as none in the test in Mail.
    return Sikkerhed::SessionUser(Call, Db).Email.trimmed();
}

QString GemMail(sqlite3 *Db, const TCall &Call, const QString &Adresse, int SystemNummer, const QList<TMailFil> &Filer,
    QStringList &FilNavne)
{
    const QString bruger = Sikkerhed::SessionUser(Call, Db).UserId;
    for (const TMailFil &f : Filer) {
        // A file without lines is neither stored nor named in FilNavne, so the names the caller
        // gets match the rows kept.
        if (f.Linier.isEmpty())
            continue;
        TSqlStatement(Db,
            "INSERT INTO udlaes_mail (bruger_id, email, system_nummer, fil_navn, indhold, sendt) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
            .Bind(1, bruger)
            .Bind(2, Adresse)
            .Bind(3, SystemNummer)
            .Bind(4, f.FilNavn)
            .Bind(5, f.Linier.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))
            .Bind(6, Kalender::NuUtc().toString(Qt::ISODate))
            .Run();
        FilNavne.append(f.FilNavn);
    }
    return QStringLiteral("Sendt til %1").arg(Adresse);
}

} // namespace Udlaes

// A const object at namespace scope is local to its unit in C++. Declaring it extern first gives
// it external linkage, so that other units can refer to the module.
extern const TStandinModule UdlaesModule;
// The members are given by position: name, handlers, schema and demo data, so their order must
// match that of TStandinModule.
const TStandinModule UdlaesModule = {"udlaes", &Udlaes::RegisterHandlers, &Udlaes::CreateSchema, &Udlaes::SeedDemo};
