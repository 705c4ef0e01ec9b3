// The cash-book facade: a property's external postings with their voucher, account, amounts and codes,
// read in pages, saved, deleted, summed and searched. A posting is keyed within its property by date,
// type, reporter code, subtype and running number; a page starts at the beginning, after the last
// reconciliation, at a date or next to a cursor posting and runs forward or back along that key. A
// property's accounting years say which dates take postings, and its period states (reconciled,
// checked, checked in the statement) which changes the server asks about first.

#include <algorithm>
#include <memory>

#include <QDate>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRows.h"
#include "modules/StandinModules.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kasseregistrering/Kasseregistrering.h"

namespace Kasseregistrering {

using kasseregistrering::EksternposteringState;
using kasseregistrering::EksternposteringStateArray;
using kasseregistrering::TListEksternposteringSoegeParamState;

namespace {

// The client's open end date, which fraGivenDato -1 stands for.
constexpr int kAabenSlutDato = 99999999;

constexpr const char *kSchema[] = {
    // konto: basic account * 100 + sub-account; amounts in øre. A code of one character is kept as
    // that character, blank for none; -1 in a number code is none.
    R"(CREATE TABLE IF NOT EXISTS eksternpostering (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        posterings_dato INTEGER NOT NULL,
        posterings_type TEXT NOT NULL,
        indberetter_kode TEXT NOT NULL,
        posteringsundertype TEXT NOT NULL,
        loebenummer INTEGER NOT NULL,
        bilag INTEGER NOT NULL,
        konto INTEGER NOT NULL,
        tekst TEXT NOT NULL,
        kvantum1 REAL NOT NULL DEFAULT 0,
        kvantum2 REAL NOT NULL DEFAULT 0,
        belob_oere INTEGER NOT NULL,
        belob_moms_oere INTEGER NOT NULL,
        kode_produktionsgren INTEGER NOT NULL DEFAULT -1,
        kode_sted INTEGER NOT NULL DEFAULT -1,
        kode_moms INTEGER NOT NULL,
        kode_virkprivat TEXT NOT NULL DEFAULT ' ',
        kode_person TEXT NOT NULL DEFAULT ' ',
        kode_ajour TEXT NOT NULL DEFAULT ' ',
        kode_godkend TEXT NOT NULL DEFAULT ' ',
        kode_godkend_o TEXT NOT NULL DEFAULT ' ',
        kode_betalingsart INTEGER NOT NULL DEFAULT 0,
        kode_aflusning TEXT NOT NULL DEFAULT ' ',
        idfelt1 TEXT NOT NULL DEFAULT '',
        idfelt2 INTEGER NOT NULL DEFAULT 0,
        idfelt_beskrivelse TEXT NOT NULL DEFAULT '',
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        tekst_fra_kontoplan INTEGER NOT NULL DEFAULT 0,
        url_oprindelse TEXT NOT NULL DEFAULT ' ',
        url TEXT NOT NULL DEFAULT '',
        arkiv_kommentar TEXT NOT NULL DEFAULT '',
        efaktura_note TEXT NOT NULL DEFAULT '',
        nem_faktura INTEGER NOT NULL DEFAULT 0,
        prediction_id TEXT NOT NULL DEFAULT '',
        UNIQUE (system_nummer, posterings_dato, posterings_type, indberetter_kode, posteringsundertype,
            loebenummer)))",
    "CREATE INDEX IF NOT EXISTS eksternpostering_bilag ON eksternpostering (system_nummer, bilag, posterings_dato)",
    // A property's accounting years in the cash book; postings go into years that are not locked.
    R"(CREATE TABLE IF NOT EXISTS kasse_regnskabsaar (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        fra_dato INTEGER NOT NULL,
        til_dato INTEGER NOT NULL,
        laast INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (system_nummer, fra_dato)))",
    // The states that runs of the server left on a property's periods: 'A' reconciled, 'B' reconciled
    // and checked, 'T' checked, 'O' checked in the annual statement. A period may hold several, one per
    // kind of posting that a run covered; a change in it asks to undo each.
    R"(CREATE TABLE IF NOT EXISTS kasse_periodetilstand (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        fra_dato INTEGER NOT NULL,
        til_dato INTEGER NOT NULL,
        tilstand TEXT NOT NULL CHECK (tilstand IN ('A', 'B', 'T', 'O')),
        PRIMARY KEY (system_nummer, fra_dato, til_dato, tilstand)))",
};

void CreateSchema(sqlite3 *Db)
{
    for (const char *sql : kSchema)
        TStandinDatabase::Exec(Db, sql);
    CreateSaldiSchema(Db);
    CreateTjekSchema(Db);
    CreateISSchema(Db);
    CreateFindSchema(Db);
}

constexpr const char *kNoegle
    = "(posterings_dato, posterings_type, indberetter_kode, posteringsundertype, loebenummer)";

// One page of a property's postings in key order: from the first posting or the day after the last
// reconciliation, from a date on, the last ones (no start date), or next to the cursor posting
// (sidstePosteringsDato not 0), forward or back, with the cursor itself when asked.
EksternposteringStateArray Side(sqlite3 *Db, const TListEksternposteringSoegeParamState &P)
{
    Hovedmodul::KontrollerEjendom(Db, P.systemNummer());
    EksternposteringStateArray side;
    if (P.antalPosteringer() <= 0)
        return side;
    const bool markoer = !P.sidenSidsteAfstemning() && P.sidstePosteringsDato() != 0;
    const bool fraDato = !markoer && !P.sidenSidsteAfstemning() && P.fraGivenDato() != -1;
    const bool fremad = P.sidenSidsteAfstemning() || P.fremad() || fraDato;
    std::string sql = std::string("SELECT ") + kKolonner + " FROM eksternpostering WHERE system_nummer = ?1";
    if (markoer)
        sql += std::string(" AND ") + kNoegle + (fremad ? " >" : " <") + (P.inkluderAngivnePostering() ? "=" : "")
            + " (?2, ?3, ?4, ?5, ?6)";
    else if (P.sidenSidsteAfstemning())
        sql += " AND posterings_dato > ?2";
    else
        sql += fremad ? " AND posterings_dato >= ?2" : " AND posterings_dato <= ?2";
    const char *retning = fremad ? " ASC" : " DESC";
    sql += std::string(" ORDER BY posterings_dato") + retning + ", posterings_type" + retning + ", indberetter_kode"
        + retning + ", posteringsundertype" + retning + ", loebenummer" + retning + " LIMIT ?7";
    TSqlStatement q(Db, sql);
    q.Bind(1, P.systemNummer()).Bind(7, P.antalPosteringer());
    if (markoer) {
        q.Bind(2, P.sidstePosteringsDato())
            .Bind(3, QString(P.sidstePosteringsType()))
            .Bind(4, QString(P.sidsteIndberetterKode()))
            .Bind(5, P.sidstePosteringsundertype())
            .Bind(6, P.sidsteLoebenummer());
    } else if (P.sidenSidsteAfstemning()) {
        q.Bind(2, SidsteAfstemning(Db, P.systemNummer()));
    } else {
        q.Bind(2, P.fraGivenDato() == -1 ? kAabenSlutDato : P.fraGivenDato());
    }
    while (q.Step())
        side.append(Postering(q));
    if (!fremad)
        std::reverse(side.begin(), side.end());
    return side;
}

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();

    // The store keeps no error marks on postings, so the lists of errors and messages are empty.
    facade.listPosteringerFejlOgMedd(TAccess::Read, [](TCall &C, TFacade::TListPosteringerFejlOgMedd &A) {
        const auto &param = Hovedmodul::Given(A.soegeParam, "Søgeparametrene");
        A.Result = C.Server.Db.With([&param](sqlite3 *Db) { return Side(Db, param); });
    });
    facade.listPosteringer(TAccess::Read, [](TCall &C, TFacade::TListPosteringer &A) {
        const auto &param = Hovedmodul::Given(A.soegeParam, "Søgeparametrene");
        A.Result = C.Server.Db.With([&param](sqlite3 *Db) { return Side(Db, param); });
    });
    facade.listPosteringerPeriode(TAccess::Read, [](TCall &C, TFacade::TListPosteringerPeriode &A) {
        const auto &param = Hovedmodul::Given(A.soegeParam, "Søgeparametrene");
        A.Result = C.Server.Db.With([&param](sqlite3 *Db) { return Side(Db, param); });
    });
    RegisterGem(facade);
    RegisterSummer(facade);
    RegisterSaldi(facade);
    RegisterAfstem(facade);
    RegisterTjek(facade);
    RegisterIS(facade);
    RegisterFind(facade);
    RegisterBilag(facade);
    RegisterOpsplit(facade);
    RegisterControl(facade);
    RegisterControlFaktura(facade);
}

// Østergård's (system number 5001) January of the current year: bank and cash postings with their
// vouchers, after the generated previous year. Dag is the month and day.
struct TDemoPostering
{
    int Dag;
    const char *Type;
    int Loebenummer;
    int Bilag;
    int Konto;
    const char *Tekst;
    qint64 BelobOere;
    qint64 MomsOere;
    int KodeMoms;
};

constexpr TDemoPostering kDemoPosteringer[] = {
    {102, "E", 1, 1, 101005, "Salg af slagtesvin", 4850000, 970000, 2},
    {103, "E", 2, 2, 201000, "Foderstof", -1250000, -250000, 1},
    {103, "E", 3, 3, 690000, "Kontingent", -120000, 0, 0},
    {110, "E", 4, 4, 230000, "Dyrlæge", -312500, -62500, 1},
    {115, "K", 5, 5, 580001, "Kontant hævet", -200000, 0, 0},
    {131, "E", 6, 6, 201000, "Foderstof", -875000, -175000, 1},
};

constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;
constexpr int kOestergaardAntal = 2000;
constexpr int kVestergaardAntal = 300;
// Søndergård (3001) keeps a small cash book of this year, so that a copy or move of it carries postings.
constexpr int kSoendergaard = 5003;
constexpr int kSoendergaardAntal = 60;

// December of last year is reconciled, checked and checked in the statement, so that a change there asks
// all four questions.
constexpr char kDemoTilstande[] = {'A', 'B', 'T', 'O'};

void SeedDemo(sqlite3 *Db)
{
    // The accounting years from the one before last year, which is closed and locked, to the current one,
    // and in the first quarter the new year's beside them.
    const int aar = AktueltAar();
    const int idag = Hovedmodul::Today();
    for (const int systemNummer : {kOestergaard, kVestergaard, kSoendergaard}) {
        for (int regnskabsaar = aar - 2; regnskabsaar <= idag / 10000; ++regnskabsaar) {
            TSqlStatement(
                Db, "INSERT INTO kasse_regnskabsaar (system_nummer, fra_dato, til_dato, laast) VALUES (?1, ?2, ?3, ?4)")
                .Bind(1, systemNummer)
                .Bind(2, regnskabsaar * 10000 + 101)
                .Bind(3, regnskabsaar * 10000 + 1231)
                .Bind(4, regnskabsaar == aar - 2 ? 1 : 0)
                .Run();
        }
    }
    const int sidsteAar = (aar - 1) * 10000;
    // The states of a December.
    const auto december = [Db](int Aar, char Tilstand) {
        TSqlStatement(Db,
            "INSERT INTO kasse_periodetilstand (system_nummer, fra_dato, til_dato, tilstand) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, kOestergaard)
            .Bind(2, Aar * 10000 + 1201)
            .Bind(3, Aar * 10000 + 1231)
            .Bind(4, QString(QLatin1Char(Tilstand)))
            .Run();
    };
    for (const char tilstand : kDemoTilstande)
        december(aar - 1, tilstand);
    // A year that is over is reconciled and checked up to its end, so that its statement can be worked.
    if (Hovedmodul::DemoAaretOmme()) {
        for (const char tilstand : {'A', 'B', 'T'})
            december(aar, tilstand);
    }
    // Østergård opens its cash book at the start of last year; Vestergård has no opening balances and no
    // reconciliation, and its postings run from last year up to today.
    SeedSaldiDemo(Db, kOestergaard, sidsteAar + 101);
    GenererPosteringer(Db, kOestergaard, kOestergaardAntal, sidsteAar + 101, sidsteAar + 1231);
    SeedTjekTekster(Db);
    SeedOpsplitTekster(Db);
    SeedAfstemTekster(Db);
    SeedGemTekster(Db);
    // Østergård is run as a partnership of two.
    SeedISDemo(Db, kOestergaard);
    GenererPosteringer(Db, kVestergaard, kVestergaardAntal, sidsteAar + 101, idag);
    GenererPosteringer(Db, kSoendergaard, kSoendergaardAntal, aar * 10000 + 101, idag);
    for (const TDemoPostering &p : kDemoPosteringer) {
        TSqlStatement(Db,
            "INSERT INTO eksternpostering (system_nummer, posterings_dato, posterings_type, indberetter_kode, "
            "posteringsundertype, loebenummer, bilag, konto, tekst, belob_oere, belob_moms_oere, kode_moms, "
            "kode_betalingsart, ajour_dato, ajour_ini) "
            "VALUES (?10, ?1, ?2, ' ', '', ?3, ?4, ?5, ?6, ?7, ?8, ?9, 1, ?1, 'DEMO')")
            .Bind(1, aar * 10000 + p.Dag)
            .Bind(2, QString::fromUtf8(p.Type))
            .Bind(3, p.Loebenummer)
            .Bind(4, p.Bilag)
            .Bind(5, p.Konto)
            .Bind(6, QString::fromUtf8(p.Tekst))
            .Bind(7, p.BelobOere)
            .Bind(8, p.MomsOere)
            .Bind(9, p.KodeMoms)
            .Bind(10, kOestergaard)
            .Run();
    }
    SeedFindDemo(Db, kOestergaard, aar);
    // After its January, Østergård's year goes on up to today at last year's pace (into the new year's
    // first quarter when the year is over).
    const QDate februar(aar, 2, 1);
    const qint64 dage = februar.daysTo(Hovedmodul::Idag()) + 1;
    GenererPosteringer(Db, kOestergaard, std::max<qint64>(1, kOestergaardAntal * dage / 365), aar * 10000 + 201, idag);
    SeedControlDemo(Db);
}

} // namespace

// Columns named after a member fill it; the account, the amounts in øre and the quantities stored as
// text are converted by hand.
const char *const kKolonner
    = "id, system_nummer AS systemNummer, posterings_dato AS posteringsDato, posterings_type AS posteringsType, "
      "indberetter_kode AS indberetterKode, posteringsundertype AS posteringsundertype, "
      "loebenummer AS lobenummerPostering, bilag AS bilagPostering, konto, tekst AS tekstPostering, kvantum1, "
      "kvantum2, belob_oere, belob_moms_oere, kode_produktionsgren AS kodeProduktionsgren, kode_sted AS kodeSted, "
      "kode_moms AS kodeMoms, kode_virkprivat AS kodeVirkprivat, kode_person AS kodePerson, "
      "kode_ajour AS kodeAjour, kode_godkend AS kodeGodkend, kode_godkend_o AS kodeGodkendO, "
      "kode_betalingsart AS kodeBetalingsart, kode_aflusning AS kodeAflusning, idfelt1 AS idfelt1, "
      "idfelt2 AS idfelt2, idfelt_beskrivelse AS idfeltBeskrivelse, ajour_dato AS ajourfoertDato, "
      "ajour_ini AS ajourfoertInitialer, tekst_fra_kontoplan AS tekstFraKontoplan, url_oprindelse AS urlOprindelse, "
      "url AS url, arkiv_kommentar AS arkivKommentar, efaktura_note AS eFakturaNote, nem_faktura AS nemFaktura, "
      "prediction_id AS predictionId";

EksternposteringState Postering(const TSqlStatement &Q)
{
    auto p = RowValue<kasseregistrering::TEksternposteringState>(Q);
    p->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    p->setGammelPosteringsDato(int(Q.Int(2)));
    p->setKontoGrundkonto(int(Q.Int(8) / 100));
    p->setKontoSpecifikation(int(Q.Int(8) % 100));
    p->setKvantum1Postering(Q.Text(10).toDouble());
    p->setKvantum2Postering(Q.Text(11).toDouble());
    // The amount as posted is the amount including VAT.
    p->setBelob(double(Q.Int(12)) / 100);
    p->setBelobPostering(double(Q.Int(12)) / 100);
    p->setBelobMoms(double(Q.Int(13)) / 100);
    return p;
}

EksternposteringState GemtPostering(sqlite3 *Db, int SystemNummer, const QString &Id)
{
    const qint64 row = Hovedmodul::RowOfId(Id);
    if (row == 0)
        return nullptr;
    TSqlStatement q(
        Db, std::string("SELECT ") + kKolonner + " FROM eksternpostering WHERE id = ?1 AND system_nummer = ?2");
    q.Bind(1, row).Bind(2, SystemNummer);
    return q.Step() ? Postering(q) : nullptr;
}

bool FindRegnskabsaar(sqlite3 *Db, int SystemNummer, int Dato, TRegnskabsaar &Aar)
{
    TSqlStatement q(Db,
        "SELECT fra_dato, til_dato, laast FROM kasse_regnskabsaar WHERE system_nummer = ?1 AND fra_dato <= ?2 "
        "AND til_dato >= ?2 ORDER BY fra_dato DESC LIMIT 1");
    q.Bind(1, SystemNummer).Bind(2, Dato);
    if (!q.Step())
        return false;
    Aar = TRegnskabsaar{int(q.Int(0)), int(q.Int(1)), q.Int(2) != 0};
    return true;
}

const TFejl *LaastPeriode(sqlite3 *Db, int SystemNummer, int Dato, const QString &PosteringsType)
{
    TRegnskabsaar aar;
    if (FindRegnskabsaar(Db, SystemNummer, Dato, aar) && aar.Laast)
        return &kPeriodeLaast;
    // The kinds of the check and lock dialog: re-postings, corrections and internal postings by their
    // type, every other posting a cash posting.
    const QString type = PosteringsType.trimmed();
    const QString art = type == u"O" || type == u"R" || type == u"I" ? type : QStringLiteral("K");
    TSqlStatement q(Db,
        "SELECT 1 FROM kasse_tjeklaas WHERE system_nummer = ?1 AND fra_dato <= ?2 AND til_dato >= ?2 AND art = ?3 "
        "AND tilstand = 'L' LIMIT 1");
    q.Bind(1, SystemNummer).Bind(2, Dato).Bind(3, art);
    return q.Step() ? &kArtLaast : nullptr;
}

generel::InvalidStateState Fejl(const TFejl &Fejl, const QString &ObjectId, const char *Property, const QString &CName)
{
    auto f = std::make_shared<generel::TInvalidStateState>();
    f->setCName(CName);
    f->setObjectID(ObjectId);
    f->setPropertyName(QString::fromLatin1(Property));
    f->setErrorCode(Fejl.Code);
    f->setErrorText(QString::fromUtf8(Fejl.Text));
    return f;
}

EStandinFault Afvist(const TFejl &Fejl, const QString &CName, const char *Property)
{
    auto members = std::make_shared<generel::TInvalidStateException>();
    members->setCName(CName);
    members->setPropertyName(QString::fromLatin1(Property));
    members->setErrorCode(Fejl.Code);
    members->setErrorText(QString::fromUtf8(Fejl.Text));
    return EStandinFault(
        generel::TInvalidStateException::WireException, std::move(members), QString::fromUtf8(Fejl.Text));
}

void GemTekst(sqlite3 *Db, const TFejl &Fejl)
{
    // A text of several lines keeps a line of the table for each.
    const QStringList linier = QString::fromUtf8(Fejl.Text).split(u'\r');
    for (int i = 0; i < linier.size(); ++i) {
        TSqlStatement(Db, "INSERT INTO fejltekst (delopgave_nr, fejl_nr, linie_nr, tekst) VALUES (610, ?1, ?2, ?3)")
            .Bind(1, Fejl.Code % 1000)
            .Bind(2, i + 1)
            .Bind(3, linier.at(i))
            .Run();
    }
}

int AktueltAar()
{
    return Hovedmodul::DemoAar();
}

int SidsteAfstemning(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db,
        "SELECT coalesce(max(til_dato), 0) FROM kasse_periodetilstand WHERE system_nummer = ?1 "
        "AND tilstand IN ('A', 'B')");
    q.Bind(1, SystemNummer);
    return q.Step() ? int(q.Int(0)) : 0;
}

} // namespace Kasseregistrering

extern const TStandinModule KasseregistreringModule;
const TStandinModule KasseregistreringModule = {"kasseregistrering", &Kasseregistrering::RegisterHandlers,
    &Kasseregistrering::CreateSchema, &Kasseregistrering::SeedDemo};
