// Import filters: one row per filter with its kind, owner level, name and the members as the wire writes
// them. A level sees its own filters and those of the levels above it; a name is unique per kind and
// owner. A new filter belongs to the level its district and property name; a stored one keeps its owner
// level and may not be saved from a wider level. Changes want the rights of the filter's level.

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/bankdata/Bankdata.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Bankdata {
namespace {

using bankdata::FilterType;
using bankdata::ImportFilterState;
using bankdata::ImportFilterStateArray;
using bankdata::TImportFilterState;

constexpr TFejl kNiveauForHoejt{
    1613010, "Et importfilter kan ikke gemmes på et højere niveau end det niveau, det hører til."};
const QString kFilterCName = QStringLiteral("ImportFilterState");

// An owner without district or property is stored as -1 and not NULL, since SQLite holds NULLs to
// be different from each other in a UNIQUE rule and would let two national filters share a name.
constexpr const char *kFilterSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS bankdata_importfilter (
        id INTEGER PRIMARY KEY,
        filter_type INTEGER NOT NULL,
        kreds_nr INTEGER NOT NULL,
        system_nummer INTEGER NOT NULL,
        navn TEXT NOT NULL,
        medlemmer TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        UNIQUE (filter_type, kreds_nr, system_nummer, navn)))",
};

// The rows a level sees: ?1 its district, ?2 its property (-1 for none).
constexpr const char *kSete = "((kreds_nr = -1 AND system_nummer = -1) OR (?1 >= 0 AND kreds_nr = ?1 AND "
                              "system_nummer = -1) OR (?2 >= 0 AND system_nummer = ?2))";
// FilterAf reads these columns by their place, and FindFilter takes the owner from places 1 and 2,
// so a new column belongs at the end.
constexpr const char *kKolonner = "id, kreds_nr, system_nummer, navn, medlemmer, ajour_dato, ajour_ini";

// The stored JSON is unpacked first and the row's own columns are laid over it. The columns
// therefore win: whatever owner level or date the JSON holds, the answer shows those of the row.
ImportFilterState FilterAf(const TSqlStatement &Q)
{
    ImportFilterState f = FraJson<ImportFilterState>(Q.Text(4));
    f->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    f->setEjerNiveau(TNiveau{int(Q.Int(1)), int(Q.Int(2))}.Bogstav());
    f->setFilterNavn(Q.Text(3));
    f->setAjourfoertDato(int(Q.Int(5)));
    f->setAjourfoertInitialer(Q.Text(6));
    return f;
}

// A stored filter with its owner level and kind.
struct TGemt
{
    // 0 when no row was found, and for a new filter; SQLite gives out row numbers from 1. Gem
    // passes it on, so 0 also makes GemFilter insert.
    qint64 Row = 0;
    TNiveau Niveau;
    int Type = 0;
};

TGemt FindGemt(sqlite3 *Db, const QString &Id)
{
    TGemt gemt;
    TSqlStatement q(Db, "SELECT id, kreds_nr, system_nummer, filter_type FROM bankdata_importfilter WHERE id = ?1");
    q.Bind(1, Hovedmodul::RowOfId(Id));
    if (q.Step())
        gemt = TGemt{q.Int(0), TNiveau{int(q.Int(1)), int(q.Int(2))}, int(q.Int(3))};
    return gemt;
}

// The same rule as kSete, for one known owner; the two must be changed together. A filter of owner
// {4, -1} is seen from {4, 5001} but not from district 5, and one of {4, 5001} is seen just at
// system number 5001.
bool Ser(const TNiveau &Niveau, const TNiveau &Ejer)
{
    return Ejer.IsLand() || (!Ejer.IsEjendom() && Ejer.KredsNr == Niveau.KredsNr)
        || (Ejer.IsEjendom() && Ejer.SystemNr == Niveau.SystemNr);
}

// Selv is the row being saved, left out so that a filter can keep its own name; 0 for a new one
// leaves out nothing. SQLite compares the names exactly, so "Demobanken" and "demobanken" are two
// names.
bool NavnOptaget(sqlite3 *Db, int Type, const TNiveau &Ejer, const QString &Navn, qint64 Selv)
{
    TSqlStatement q(Db,
        "SELECT 1 FROM bankdata_importfilter WHERE filter_type = ?1 AND kreds_nr = ?2 AND system_nummer = ?3 "
        "AND navn = ?4 AND id <> ?5");
    q.Bind(1, Type).Bind(2, Ejer.KredsNr).Bind(3, Ejer.SystemNr).Bind(4, Navn).Bind(5, Selv);
    return q.Step();
}

// The row must exist. Gem calls this in the transaction that has just written it, so the caller
// gets the filter as stored, with its id, owner letter, date and initials.
ImportFilterState LaesFilter(sqlite3 *Db, qint64 Row)
{
    TSqlStatement q(Db, std::string("SELECT ") + kKolonner + " FROM bankdata_importfilter WHERE id = ?1");
    q.Bind(1, Row);
    q.Step();
    return FilterAf(q);
}

qint64 GemFilter(sqlite3 *Db, const TCall &Call, qint64 Row, int Type, const TNiveau &Ejer, const QString &Navn,
    const TImportFilterState &Filter)
{
    // The stored members leave out what the row keeps in columns of its own.
    auto medlemmer = std::make_shared<TImportFilterState>(Filter);
    // These are blanked on a copy, which leaves the filter of the call as it came. FilterAf puts
    // the values back from the columns when the row is read.
    medlemmer->setId(QString());
    medlemmer->setFilterNavn(QString());
    medlemmer->setAjourfoertInitialer(QString());
    const QString json = SomJson(medlemmer);
    // The update leaves kreds_nr and system_nummer alone, which is how a stored filter keeps its
    // owner. ?3 and ?4 can still be bound below, since SQLite counts parameters up to the highest
    // number used.
    TSqlStatement q(Db,
        Row == 0 ? "INSERT INTO bankdata_importfilter (filter_type, kreds_nr, system_nummer, navn, medlemmer, "
                   "ajour_dato, ajour_ini) VALUES (?2, ?3, ?4, ?5, ?6, ?7, ?8)"
                 : "UPDATE bankdata_importfilter SET filter_type = ?2, navn = ?5, medlemmer = ?6, ajour_dato = ?7, "
                   "ajour_ini = ?8 WHERE id = ?1");
    if (Row != 0)
        q.Bind(1, Row);
    q.Bind(2, Type).Bind(3, Ejer.KredsNr).Bind(4, Ejer.SystemNr).Bind(5, Navn).Bind(6, json);
    // Date and initials come from the server's day and the calling user, not from the filter sent.
    q.Bind(7, Hovedmodul::Today()).Bind(8, Hovedmodul::Initialer(Call));
    q.Run();
    // SQLite answers the latest insert on this connection, so no other insert may come between Run
    // and this line.
    return Row == 0 ? sqlite3_last_insert_rowid(Db) : Row;
}

// Finds the owner first, then asks for rights, then checks the name, and writes last. A new filter
// is owned by the level the call names; for a stored one that level only decides whether the
// filter can be saved from there.
ImportFilterState Gem(
    sqlite3 *Db, const TCall &Call, int KredsNr, int SystemNummer, FilterType Type, const TImportFilterState &F)
{
    const TNiveau niveau = Kontoplan::FindNiveau(Db, KredsNr, SystemNummer);
    // FindFilter trims the name it is given as well, so blanks around a name make no difference
    // when saving or looking up.
    const QString navn = F.filterNavn().trimmed();
    if (navn.isEmpty())
        throw Afvist(kFilterNavnMangler, {}, kFilterCName, F.id(), "filterNavn");
    TGemt gemt;
    if (Hovedmodul::ErNytId(F.id())) {
        gemt.Niveau = niveau;
    } else {
        gemt = FindGemt(Db, F.id());
        // A wider level has the lower ordinal. This must come before the Ser test: a district that
        // saves one of its properties' filters fails both, and would otherwise be told that the
        // filter does not exist.
        if (gemt.Row != 0 && niveau.Ordinal() < gemt.Niveau.Ordinal())
            throw Afvist(kNiveauForHoejt, {}, kFilterCName, F.id(), "ejerNiveau");
        if (gemt.Row == 0 || !Ser(niveau, gemt.Niveau))
            throw Afvist(kFilterUkendt, {}, kFilterCName, F.id(), "id");
    }
    // Rights are asked at the owner's level, not the one named in the call: saving a district's
    // filter while standing on a property takes rights to the district.
    KraevRet(Call, Db, gemt.Niveau);
    // The kind is that of the call, so a stored filter that changes kind is checked against the
    // names of its new kind.
    if (NavnOptaget(Db, int(Type), gemt.Niveau, navn, gemt.Row))
        throw Afvist(kFilterNavnFindes, {navn}, kFilterCName, F.id(), "filterNavn");
    return LaesFilter(Db, GemFilter(Db, Call, gemt.Row, int(Type), gemt.Niveau, navn, F));
}

void SletFilter(sqlite3 *Db, const TCall &Call, const QString &Id, QChar EjerNiveau)
{
    const TGemt gemt = FindGemt(Db, Id);
    // A blank or null letter accepts any owner. Any other letter must be that of the stored owner,
    // or the filter is refused as unknown.
    if (gemt.Row == 0
        || (EjerNiveau != QLatin1Char(' ') && !EjerNiveau.isNull() && EjerNiveau != gemt.Niveau.Bogstav()))
        throw Afvist(kFilterUkendt, {}, kFilterCName, Id, "id");
    KraevRet(Call, Db, gemt.Niveau);
    TSqlStatement(Db, "DELETE FROM bankdata_importfilter WHERE id = ?1").Bind(1, gemt.Row).Run();
}

// A demo filter: separators ';', ',' and '.', texts in double quotes, a heading line, and the columns
// set by Saet.
template<class F>
void SeedFilter(sqlite3 *Db, FilterType Type, const TNiveau &Ejer, const char *Navn, F &&Saet)
{
    // Saet runs after these defaults and can replace them. The insert is a plain one, so a second
    // run with the same kind, owner and name breaks the UNIQUE rule.
    auto f = std::make_shared<TImportFilterState>();
    f->setDatoFormat(QStringLiteral("DD-MM-YYYY"));
    f->setFeltSeparator(QLatin1Char(';'));
    f->setDecimalSeparator(QLatin1Char(','));
    f->setTusindtalSeparator(QLatin1Char('.'));
    f->setCitationstegn(QLatin1Char('"'));
    f->setBegyndRaekke(2);
    f->setSlutRaekke(1);
    Saet(*f);
    const QString json = SomJson(f);
    TSqlStatement(Db,
        "INSERT INTO bankdata_importfilter (filter_type, kreds_nr, system_nummer, navn, medlemmer, ajour_dato, "
        "ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 'DEMO')")
        .Bind(1, int(Type))
        .Bind(2, Ejer.KredsNr)
        .Bind(3, Ejer.SystemNr)
        .Bind(4, QString::fromUtf8(Navn))
        .Bind(5, json)
        .Bind(6, Hovedmodul::Today())
        .Run();
}

} // namespace

ImportFilterState FindFilter(sqlite3 *Db, FilterType Type, const QString &Navn, QChar Bogstav, const TNiveau &Niveau)
{
    const bool blank = Bogstav.isNull() || Bogstav == QLatin1Char(' ');
    // The sum in ORDER BY is 0 for a national row, 1 for a district's and 2 for a property's, so
    // the nearest comes first. When {4, 5001} and {4, -1} both have the name, a blank letter gets
    // the property's.
    TSqlStatement q(Db,
        std::string("SELECT ") + kKolonner + " FROM bankdata_importfilter WHERE " + kSete
            + " AND filter_type = ?3 AND navn = ?4 ORDER BY (kreds_nr >= 0) + (system_nummer >= 0) DESC");
    q.Bind(1, Niveau.KredsNr).Bind(2, Niveau.SystemNr).Bind(3, int(Type)).Bind(4, Navn.trimmed());
    while (q.Step()) {
        if (blank || TNiveau{int(q.Int(1)), int(q.Int(2))}.Bogstav() == Bogstav.toUpper())
            return FilterAf(q);
    }
    return nullptr;
}

void CreateFilterSchema(sqlite3 *Db)
{
    for (const char *sql : kFilterSchema)
        TStandinDatabase::Exec(Db, sql);
}

// Østergård's (10001) bank file and the district's cash-book and chart files of another system; the
// demo files that WriteBankdataDemoFiles writes have these layouts.
void SeedFilterDemo(sqlite3 *Db)
{
    constexpr int kKreds = 4;
    constexpr int kOestergaard = 5001;
    SeedFilter(Db, FilterType::BANKDATA, TNiveau{kKreds, kOestergaard}, "Demobanken", [](TImportFilterState &F) {
        F.setFeltNrDato(1);
        F.setFeltNrTekst(2);
        F.setFeltNrBelob(3);
        // The bank numbers its lines; the cash book takes that number as the voucher.
        F.setFeltNrBilag(4);
    });
    // Owned by the district, with no property, so that every property in district 4 sees it.
    SeedFilter(Db, FilterType::KASSE, TNiveau{kKreds, -1}, "Kassefil fra andet system", [](TImportFilterState &F) {
        F.setFeltNrDato(1);
        F.setFeltNrBilag(2);
        F.setFeltNrKonto(3);
        F.setFeltNrTekst(4);
        F.setFeltNrBelob(5);
    });
    SeedFilter(Db, FilterType::KONTOPLAN, TNiveau{kKreds, -1}, "Kontoplan fra andet system", [](TImportFilterState &F) {
        F.setFeltNrKontoplanKonto(1);
        F.setFeltNrKontoplanTekst(2);
    });
}

void RegisterFiltre(TFacade &Facade)
{
    Facade.listImportfiltre(TAccess::Read, [](TCall &C, TFacade::TListImportfiltre &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            const TNiveau niveau = Kontoplan::FindNiveau(Db, A.kredsNummer, A.systemNummer);
            // Rows of the same name come widest level first, the opposite of FindFilter, where the
            // nearest one has to win.
            TSqlStatement q(Db,
                std::string("SELECT ") + kKolonner + " FROM bankdata_importfilter WHERE " + kSete
                    + " AND filter_type = ?3 ORDER BY navn, (kreds_nr >= 0) + (system_nummer >= 0), id");
            q.Bind(1, niveau.KredsNr).Bind(2, niveau.SystemNr).Bind(3, int(A.filterType));
            ImportFilterStateArray filtre;
            while (q.Step())
                filtre.append(FilterAf(q));
            return filtre;
        });
    });
    // This right concerns the place named in the call. Gem asks again for the owner's level, which
    // can be a wider one when the filter is stored.
    Facade.saveImportfilter(TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoBankdataAccess)),
        [](TCall &C, TFacade::TSaveImportfilter &A) {
            const TImportFilterState &f = Hovedmodul::Given(A.filter, "Importfilteret");
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return Gem(Db, C, A.kredsNummer, A.systemNummer, A.filterType, f); });
        });
    Facade.hentImportfilterPaaFilterNavn(TAccess::Read, [](TCall &C, TFacade::THentImportfilterPaaFilterNavn &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            const TNiveau niveau = Kontoplan::FindNiveau(Db, A.kredsNummer, A.systemNummer);
            ImportFilterState f = FindFilter(Db, A.filterType, A.filterNavn, A.ejerNiveau, niveau);
            // The caller gets an empty filter instead of null when no level has the name.
            return f ? f : std::make_shared<TImportFilterState>();
        });
    });
    // The call names no district or property, so the place for the right is read from the stored
    // row.
    Facade.sletImportfilter(
        TAccess::Change(Right::Stored(
            "id", "SELECT kreds_nr, system_nummer FROM bankdata_importfilter WHERE id = CAST(?1 AS INTEGER)")
                            .Refusing(kNoBankdataAccess)),
        [](TCall &C, TFacade::TSletImportfilter &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) { SletFilter(Db, C, A.id, A.ejerNiveau); });
        });
}

} // namespace Bankdata
