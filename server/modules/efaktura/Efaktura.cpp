// The e-invoice facade's administration lists: incoming e-invoices the server could not deliver, the
// received ones and the receipts of their payments, each with the period searched by the date received
// and optional CVR numbers (0 or the integer null: any). The demo holds a few of each, received on the day
// the database was made; one receipt reports an error. A "{base}" in an invoice's web address stands for
// the server's own address.

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_s.h"
#include "modules/StandinModules.h"
#include "modules/efaktura/Efaktura.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Efaktura {

namespace {

using TFacade = efaktura::TEFakturaFacadeSkeleton;

// The value a search sends for an integer that isn't set. It is one above the smallest 32-bit
// integer, yet kept as qint64 to compare with the 64-bit CVR numbers without conversion.
constexpr qint64 kNullTal = -2147483647;

// One statement per table, run in this order by CreateSchema. Dates and times are integers, and
// amounts REAL. The web address is stored with its "{base}" unreplaced. A column added here must
// also enter the column list and the reading function of its table, and SeedDemo when it is NOT
// NULL.
constexpr const char *kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS efaktura_fejl (
        id TEXT PRIMARY KEY,
        modtaget_dato INTEGER NOT NULL,
        cvr_leverandor INTEGER NOT NULL,
        fejlkode INTEGER NOT NULL,
        forsogt_gensendt INTEGER NOT NULL,
        faktura TEXT NOT NULL,
        faktura_bytes BLOB NOT NULL,
        regningstype INTEGER NOT NULL,
        ajour_klok INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS efaktura_modtaget (
        id TEXT PRIMARY KEY,
        modtaget_dato INTEGER NOT NULL,
        cvr_leverandor INTEGER NOT NULL,
        navn_leverandor TEXT NOT NULL,
        cvr INTEGER NOT NULL,
        fakturanr TEXT NOT NULL,
        faktura_dato INTEGER NOT NULL,
        mailadvis INTEGER NOT NULL,
        betalings_dato INTEGER NOT NULL,
        beloeb REAL NOT NULL,
        status_tekst TEXT NOT NULL,
        url TEXT NOT NULL,
        faktura TEXT NOT NULL,
        faktura_bytes BLOB NOT NULL,
        ajour_klok INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS efaktura_kvittering (
        id TEXT PRIMARY KEY,
        cvr_nr INTEGER NOT NULL,
        modtaget_dato INTEGER NOT NULL,
        faktura_nr TEXT NOT NULL,
        fejlkode INTEGER NOT NULL,
        fejltekst TEXT NOT NULL,
        ny_dispositions_dato INTEGER NOT NULL,
        tilbagefoert_beloeb REAL NOT NULL,
        max_beloeb REAL NOT NULL,
        modtager_reg_nr INTEGER NOT NULL,
        modtager_konto_nr INTEGER NOT NULL,
        url TEXT NOT NULL,
        ajour_klok INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
};

// Creates this module's own tables and then those of its four parts. It has to run before
// SeedDemo, which inserts into them.
void CreateSchema(sqlite3 *Db)
{
    for (const char *sql : kSchema)
        TStandinDatabase::Exec(Db, sql);
    EfakturaBank::CreateSchema(Db);
    EfakturaFakturaer::CreateSchema(Db);
    EfakturaBetalinger::CreateSchema(Db);
    EfakturaDokumenter::CreateSchema(Db);
}

// A CVR number of a search that restricts nothing.
qint64 Filter(qint64 Cvr)
{
    // Maps the null integer to 0, so that the queries need just one test, (?3 = 0 OR
    // cvr_leverandor = ?3), to switch the condition off: -2147483647 becomes 0 and finds all,
    // while 29384762 stays and finds that supplier.
    return Cvr == kNullTal ? 0 : Cvr;
}

// Shared by the list and the lookup by id. FejlAf reads by position, 0 for id up to 10 for
// ajour_ini, so a column may be moved or added only together with the indexes there.
const char *const kFejlKolonner = "id, modtaget_dato, cvr_leverandor, fejlkode, forsogt_gensendt, faktura, "
                                  "faktura_bytes, regningstype, ajour_klok, ajour_dato, ajour_ini";

// Reads the row the statement stands on and leaves stepping to the caller, which must have had
// true from Step.
efaktura::EFakturaFejlState FejlAf(const TSqlStatement &Q)
{
    auto f = std::make_shared<efaktura::TEFakturaFejlState>();
    f->setId(Q.Text(0));
    f->setModtagetDato(int(Q.Int(1)));
    f->setCvrLeverandor(Q.Int(2));
    f->setFejlkode(Q.Int(3));
    f->setForsogtGensendt(Q.Int(4));
    f->setFaktura(Q.Text(5));
    f->setFakturaBytes(Q.Blob(6));
    f->setRegningstype(int(Q.Int(7)));
    f->setAjourKlok(int(Q.Int(8)));
    f->setAjourDato(int(Q.Int(9)));
    f->setAjourIni(Q.Text(10));
    return f;
}

// The 17 columns that ModtagetAf reads as 0 to 16, for the overview and for the single invoice
// alike; their order is bound to the indexes there.
const char *const kModtagetKolonner
    = "id, modtaget_dato, cvr_leverandor, navn_leverandor, cvr, fakturanr, faktura_dato, mailadvis, betalings_dato, "
      "beloeb, status_tekst, url, faktura, faktura_bytes, ajour_klok, ajour_dato, ajour_ini";

efaktura::EFakturaOversigtState ModtagetAf(const TSqlStatement &Q, const QString &Base)
{
    auto f = std::make_shared<efaktura::TEFakturaOversigtState>();
    f->setId(Q.Text(0));
    f->setModtagetDato(int(Q.Int(1)));
    f->setCvrLeverandor(Q.Int(2));
    f->setNavnLeverandor(Q.Text(3));
    f->setCvr(Q.Int(4));
    f->setFakturanr(Q.Text(5));
    f->setFakturaDato(int(Q.Int(6)));
    f->setMailadvissendt(Q.Int(7) != 0);
    f->setBetalingsDato(int(Q.Int(8)));
    f->setFakturaBelob(Q.Real(9));
    f->setFakturaStatusTekst(Q.Text(10));
    // The placeholder is replaced on reading, not on storing, so the stored rows stay right when
    // the server's address changes. An address without "{base}" passes through unchanged, as it
    // does for M-2002.
    f->setUrlTilFaktura(Q.Text(11).replace(QStringLiteral("{base}"), Base));
    f->setFaktura(Q.Text(12));
    f->setFakturaBytes(Q.Blob(13));
    f->setAjourKlok(int(Q.Int(14)));
    f->setAjourDato(int(Q.Int(15)));
    f->setAjourIni(Q.Text(16));
    return f;
}

// The positions follow the column list written out in listKvitteringerEfakturaer, the one query
// that uses this function.
efaktura::EFakturaKvitteringState KvitteringAf(const TSqlStatement &Q, const QString &Base)
{
    auto k = std::make_shared<efaktura::TEFakturaKvitteringState>();
    k->setId(Q.Text(0));
    k->setCvrNr(Q.Int(1));
    k->setModtagetDato(int(Q.Int(2)));
    k->setFakturaNr(Q.Text(3));
    k->setQ27Fejlkode(Q.Int(4));
    k->setQ27Fejltekst(Q.Text(5));
    k->setNyDispositionsDato(int(Q.Int(6)));
    k->setTilbageFoertBelob(Q.Real(7));
    k->setMaxBelob(Q.Real(8));
    k->setModtagerRegNr(int(Q.Int(9)));
    // The account number is passed on without a cast to int, unlike the registration number above:
    // the seeded 3456789012 is larger than the 2147483647 a 32-bit integer can hold.
    k->setModtagerKontoNr(Q.Int(10));
    k->setUrlTilFaktura(Q.Text(11).replace(QStringLiteral("{base}"), Base));
    k->setAjourKlok(int(Q.Int(12)));
    k->setAjourDato(int(Q.Int(13)));
    k->setAjourIni(Q.Text(14));
    return k;
}

// The four parts register their own handlers; the five calls below belong to this file's facade.
// The searches share one form: BETWEEN takes in both end dates, so a period from and to the same
// day finds that day, and one that ends before it begins finds nothing.
void RegisterHandlers(TDispatcher &D)
{
    EfakturaBank::RegisterHandlers(D);
    EfakturaFakturaer::RegisterHandlers(D);
    EfakturaBetalinger::RegisterHandlers(D);
    EfakturaDokumenter::RegisterHandlers(D);
    auto &f = D.Serve<TFacade>();
    f.listFejledeEfakturaer(TAccess::Read, [](TCall &C, TFacade::TListFejledeEfakturaer &A) {
        const efaktura::EFakturaFejlSoegeParamState &s = A.soegeParam;
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement q(Db,
                std::string("SELECT ") + kFejlKolonner
                    + " FROM efaktura_fejl WHERE modtaget_dato BETWEEN ?1 AND ?2 AND (?3 = 0 OR cvr_leverandor = ?3) "
                      "ORDER BY modtaget_dato DESC, cvr_leverandor");
            // The numbered parameter ?3 stands twice in the text but is bound once, with the
            // filtered number.
            q.Bind(1, s->fraDato()).Bind(2, s->tilDato()).Bind(3, Filter(s->afsenderCvrNr()));
            efaktura::EFakturaFejlStateArray liste;
            while (q.Step())
                liste.append(FejlAf(q));
            return liste;
        });
    });
    f.listFejletEfaktura(TAccess::Read, [](TCall &C, TFacade::TListFejletEfaktura &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement q(Db, std::string("SELECT ") + kFejlKolonner + " FROM efaktura_fejl WHERE id = ?1");
            q.Bind(1, A.id);
            // An id that isn't found is answered with an empty state, not with null or a fault, so
            // the caller must look at the fields to tell.
            return q.Step() ? FejlAf(q) : std::make_shared<efaktura::TEFakturaFejlState>();
        });
    });
    f.listEfakturaerOversigt(TAccess::Read, [](TCall &C, TFacade::TListEfakturaerOversigt &A) {
        const efaktura::EFakturaOversigtSoegeParamState &s = A.soegeParam;
        const QString base = C.Server.BaseUrl;
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // Filters by supplier (?3) and by receiver (?4) independently: with both given, both
            // must match. The long ORDER BY matters because many invoices may share a date of
            // receipt, as the seeded ones do; the later keys keep their order the same from call
            // to call.
            TSqlStatement q(Db,
                std::string("SELECT ") + kModtagetKolonner
                    + " FROM efaktura_modtaget WHERE modtaget_dato BETWEEN ?1 AND ?2 AND (?3 = 0 OR cvr_leverandor = "
                      "?3) "
                      "AND (?4 = 0 OR cvr = ?4) "
                      "ORDER BY modtaget_dato DESC, cvr_leverandor, navn_leverandor, fakturanr, cvr, faktura_dato");
            // Both CVR numbers go through Filter, so an unset one restricts nothing.
            q.Bind(1, s->fraDato())
                .Bind(2, s->tilDato())
                .Bind(3, Filter(s->afsenderCvrNr()))
                .Bind(4, Filter(s->cvrNr()));
            efaktura::EFakturaOversigtStateArray liste;
            while (q.Step())
                liste.append(ModtagetAf(q, base));
            return liste;
        });
    });
    f.listEfakturaOversigt(TAccess::Read, [](TCall &C, TFacade::TListEfakturaOversigt &A) {
        const QString base = C.Server.BaseUrl;
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement q(Db, std::string("SELECT ") + kModtagetKolonner + " FROM efaktura_modtaget WHERE id = ?1");
            q.Bind(1, A.id);
            // As in the lookup of a failed invoice, an unknown id gives an empty state.
            return q.Step() ? ModtagetAf(q, base) : std::make_shared<efaktura::TEFakturaOversigtState>();
        });
    });
    f.listKvitteringerEfakturaer(TAccess::Read, [](TCall &C, TFacade::TListKvitteringerEfakturaer &A) {
        const efaktura::EFakturaKvitteringSoegeParamState &s = A.soegeParam;
        const QString base = C.Server.BaseUrl;
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // With ?4 at 1 a receipt must have an error text to be listed; the error code isn't
            // looked at. Among the seeded receipts that leaves K-3003.
            TSqlStatement q(Db,
                "SELECT id, cvr_nr, modtaget_dato, faktura_nr, fejlkode, fejltekst, ny_dispositions_dato, "
                "tilbagefoert_beloeb, max_beloeb, modtager_reg_nr, modtager_konto_nr, url, ajour_klok, ajour_dato, "
                "ajour_ini FROM efaktura_kvittering WHERE modtaget_dato BETWEEN ?1 AND ?2 AND (?3 = 0 OR cvr_nr = ?3) "
                "AND (?4 = 0 OR fejltekst <> '') ORDER BY modtaget_dato DESC, cvr_nr, faktura_nr");
            q.Bind(1, s->fraDato())
                .Bind(2, s->tilDato())
                .Bind(3, Filter(s->cvrNr()))
                .Bind(4, s->kunFejlKvitteringer() ? 1 : 0);
            efaktura::EFakturaKvitteringStateArray liste;
            while (q.Step())
                liste.append(KvitteringAf(q, base));
            return liste;
        });
    });
}

// A small invoice document in the form the suppliers send.
QByteArray Dokument(const char *Nummer, const char *Leverandor, double Beloeb)
{
    // The three values are filled in by one call of arg, which replaces the markers in a single
    // pass, so a "%1" inside a supplier's name would stay as text. QString::number ignores the
    // locale: 6400.5 becomes "6400.50", with a point.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Invoice><ID>%1</ID><Supplier>%2</Supplier>"
                          "<PayableAmount currencyID=\"DKK\">%3</PayableAmount></Invoice>\n")
        .arg(QString::fromUtf8(Nummer), QString::fromUtf8(Leverandor), QString::number(Beloeb, 'f', 2))
        .toUtf8();
}

// Fills the tables with plain INSERTs under fixed ids, so it is meant for a database without these
// rows; a second run would fail on the first primary key.
void SeedDemo(sqlite3 *Db)
{
    // Read once and used for all rows below, so they carry the same date even if midnight passes
    // meanwhile.
    const int idag = Hovedmodul::Today();
    struct TFejl
    {
        const char *Id;
        qint64 Cvr;
        qint64 Fejlkode;
        qint64 Gensendt;
        const char *Nummer;
        const char *Leverandor;
        double Beloeb;
    };
    // The third id holds a blank, a slash and a letter outside ASCII. A lookup through
    // listFejletEfaktura finds it only if the id arrives exactly as it is stored.
    const TFejl fejl[] = {
        {"F-1001", 29384762, 4001, 0, "A-5501", "Foderstoffen Øst A/S", 18250.00},
        {"F-1002", 87654321, 4002, 1, "77-120", "Maskinstationen Vest", 6400.50},
        {"F 1003/æ", 29384762, 4001, 2, "A-5502", "Foderstoffen Øst A/S", 950.00},
    };
    for (const TFejl &f : fejl) {
        // ?2 is used twice, for the date of receipt and the date of change. The invoice number
        // goes into faktura and again into the document in faktura_bytes, so the two agree.
        TSqlStatement(Db,
            "INSERT INTO efaktura_fejl (id, modtaget_dato, cvr_leverandor, fejlkode, forsogt_gensendt, faktura, "
            "faktura_bytes, regningstype, ajour_klok, ajour_dato, ajour_ini) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 1, 80000, ?2, 'EFAK')")
            .Bind(1, QString::fromUtf8(f.Id))
            .Bind(2, idag)
            .Bind(3, f.Cvr)
            .Bind(4, f.Fejlkode)
            .Bind(5, f.Gensendt)
            .Bind(6, QString::fromUtf8(f.Nummer))
            .BindBlob(7, Dokument(f.Nummer, f.Leverandor, f.Beloeb))
            .Run();
    }
    struct TModtaget
    {
        const char *Id;
        qint64 Leverandor;
        const char *Navn;
        qint64 Cvr;
        const char *Nummer;
        bool Mailadvis;
        double Beloeb;
        const char *Status;
        const char *Url;
    };
    // They came in today, due on the day. The third one's address is no web address: the client must not open
    // it.
    const TModtaget modtaget[] = {
        {"M-2001", 29384762, "Foderstoffen Øst A/S", 11223344, "A-5490", true, 12500.00, "Modtaget",
            "{base}/efaktura?faktura=M-2001"},
        {"M-2002", 87654321, "Maskinstationen Vest", 11223344, "77-118", false, 3125.75, "Betalt",
            "www.efaktura.example/faktura/M-2002"},
        {"M-2003", 55667788, "Dyrlægerne Nord", 99887766, "D-33", false, 870.00, "Afvist", "file:///etc/passwd"},
    };
    for (const TModtaget &m : modtaget) {
        // ?2 serves as the date of receipt, of the invoice and of the change, and ?6 as both
        // fakturanr and faktura, so twelve values fill fifteen of the columns. The amount is bound
        // as text with two decimals; the REAL affinity of the column beloeb turns "3125.75" back
        // into a number.
        TSqlStatement(Db,
            "INSERT INTO efaktura_modtaget (id, modtaget_dato, cvr_leverandor, navn_leverandor, cvr, fakturanr, "
            "faktura_dato, mailadvis, betalings_dato, beloeb, status_tekst, url, faktura, faktura_bytes, ajour_klok, "
            "ajour_dato, ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?2, ?7, ?8, ?9, ?10, ?11, ?6, ?12, 81500, ?2, "
            "'EFAK')")
            .Bind(1, QString::fromUtf8(m.Id))
            .Bind(2, idag)
            .Bind(3, m.Leverandor)
            .Bind(4, QString::fromUtf8(m.Navn))
            .Bind(5, m.Cvr)
            .Bind(6, QString::fromUtf8(m.Nummer))
            .Bind(7, m.Mailadvis ? 1 : 0)
            .Bind(8, idag)
            .Bind(9, QString::number(m.Beloeb, 'f', 2))
            .Bind(10, QString::fromUtf8(m.Status))
            .Bind(11, QString::fromUtf8(m.Url))
            .BindBlob(12, Dokument(m.Nummer, m.Navn, m.Beloeb))
            .Run();
    }
    // The receipts refer to the invoices above by number. K-3003 is the one with an error: the 870
    // of invoice D-33 exceeds its maximum of 500, which is what its text says. Two of the
    // addresses carry the placeholder that KvitteringAf replaces; that of K-3002 is empty.
    TSqlStatement(Db,
        "INSERT INTO efaktura_kvittering (id, cvr_nr, modtaget_dato, faktura_nr, fejlkode, fejltekst, "
        "ny_dispositions_dato, tilbagefoert_beloeb, max_beloeb, modtager_reg_nr, modtager_konto_nr, url, ajour_klok, "
        "ajour_dato, ajour_ini) VALUES "
        "('K-3001', 11223344, ?1, 'A-5490', 0, '', 0, 0, 25000, 9570, 12345678, '{base}/efaktura?faktura=M-2001', "
        "90000, ?1, 'EFAK'), "
        "('K-3002', 11223344, ?1, '77-118', 0, '', 0, 0, 0, 9570, 0, '', 90000, ?1, 'EFAK'), "
        "('K-3003', 99887766, ?1, 'D-33', 1210, ?2, ?1, 870, 500, 1551, 3456789012, "
        "'{base}/efaktura?faktura=M-2003', 90000, ?1, 'EFAK')")
        .Bind(1, idag)
        .Bind(2, QString::fromUtf8("Betalingen er afvist: beløbet overstiger maksimum"))
        .Run();
    // The parts add their own rows last, once this file's rows are in place.
    EfakturaBank::SeedDemo(Db);
    EfakturaFakturaer::SeedDemo(Db);
    EfakturaBetalinger::SeedDemo(Db);
    EfakturaDokumenter::SeedDemo(Db);
}

} // namespace

} // namespace Efaktura

// A const at namespace scope is visible in its own source file only, unless it is first declared
// extern; this declaration lets other files link to the module.
extern const TStandinModule EfakturaModule;
// The entries are the name, the handlers, the schema and the demo data, in the order of
// TStandinModule's fields. The functions have no names outside this file, so these pointers are
// the way in to them.
const TStandinModule EfakturaModule
    = {"efaktura", &Efaktura::RegisterHandlers, &Efaktura::CreateSchema, &Efaktura::SeedDemo};
