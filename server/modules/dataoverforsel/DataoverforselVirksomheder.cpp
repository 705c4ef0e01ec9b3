// The companies that deliver data to the properties or receive data from them, each under its project
// and company number. A company's web-service password is kept with it and answered to the system and
// national administrators alone; the web-service log-on finds the company by user name and password and
// answers it without the password. Companies are kept nationally; a company that still has consents is
// marked deleted only once the caller has confirmed the warning that says so.

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRights.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_s.h"
#include "modules/dataoverforsel/Dataoverforsel.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Dataoverforsel {
namespace {

using TFacade = dataoverforsel::TDataoverforselFacadeSkeleton;
using TVirksomhed = dataoverforsel::VirksomhedstilladelseState;

// The code and text stand here once and are used in two places: the log-on throws them and
// SeedVirksomheder stores them as an error text, so both stay alike when one is changed. Both
// refusals of this file go through QString::fromUtf8, so the source must stay UTF-8.
constexpr TRefusal kWebserviceAfvist{1516007, "Brugernavnet eller adgangskoden er forkert."};
constexpr TRefusal kSletMedSamtykker{
    1511583, "Virksomheden har samtykker fra ejendomme. Vil du alligevel markere den som slettet?"};

// A mask of group bits, tested with a bitwise and in SerAdgangskode. A caller in one of the two
// groups is enough.
constexpr unsigned kSerAdgangskode = UserGroup::System | UserGroup::National;

// Virksomhed reads these columns by position, counted from 0: id is 0, password 15, ajour_dato 31.
// A new column belongs at the end; put in the middle, it would shift every later index without any
// error from the compiler. Liste and Find share the list so that one reader serves both.
constexpr const char *kKolonner
    = "id, proj_nr, virk_nr, cvr, navn, tekst, person_a_navn, person_a_email, adresse1, adresse2, "
      "bekraft_tekst, suspenderet, sletmarkering, posteringer_laases, brugernavn, password, modtager, afgiver, "
      "bilagnr, "
      "person_a_fastnet, person_a_mobil, person_b_navn, person_b_email, person_b_fastnet, person_b_mobil, adresse3, "
      "adresse4, dato_fra, dato_til, sortering_type, ajour_init, ajour_dato";

// Builds the id that Noegle takes apart again: 1502 and 1 give "1502-1". Since the id follows from
// the two numbers alone, the same pair cannot end up under two ids.
QString VirkId(int ProjNr, int VirkNr)
{
    return QString::number(ProjNr) + QLatin1Char('-') + QString::number(VirkNr);
}

// Turns the current row of a query over kKolonner into a new object. Step must have returned true
// before the call, and the reader does not move the statement on, so Liste can call it once for
// each row.
TVirksomhed Virksomhed(TSqlStatement &Q, bool MedAdgangskode)
{
    auto v = std::make_shared<dataoverforsel::TVirksomhedstilladelseState>();
    v->setId(Q.Text(0));
    v->setProjNr(int(Q.Int(1)));
    v->setVirknr(int(Q.Int(2)));
    v->setCvr(int(Q.Int(3)));
    v->setVirksomhedsnavn(Q.Text(4));
    v->setTekst(Q.Text(5));
    v->setPersonANavn(Q.Text(6));
    v->setPersonAEmail(Q.Text(7));
    v->setAdresse1(Q.Text(8));
    v->setAdresse2(Q.Text(9));
    v->setBekraftSamtykkeTekst(Q.Text(10));
    v->setSuspenderet(Q.Int(11) != 0);
    v->setSletmarkering(Q.Int(12) != 0);
    v->setPosteringerLaases(Q.Int(13) != 0);
    v->setBrugernavn(Q.Text(14));
    // Without the right to see it, the password is left unset on the object instead of being read
    // and hidden later.
    if (MedAdgangskode)
        v->setPassword(Q.Text(15));
    // The index jumps from 15 to 18 because modtager and afgiver, 16 and 17, are selected but not
    // passed on. The lists use those two columns in their conditions only.
    v->setBilagnr(int(Q.Int(18)));
    v->setPersonAFastnet(Q.Text(19));
    v->setPersonAMobil(Q.Text(20));
    v->setPersonBNavn(Q.Text(21));
    v->setPersonBEmail(Q.Text(22));
    v->setPersonBFastnet(Q.Text(23));
    v->setPersonBMobil(Q.Text(24));
    v->setAdresse3(Q.Text(25));
    v->setAdresse4(Q.Text(26));
    v->setDatoFra(int(Q.Int(27)));
    v->setDatoTil(int(Q.Int(28)));
    v->setSorteringType(int(Q.Int(29)));
    v->setAjourInit(Q.Text(30));
    v->setAjourforingsdato(int(Q.Int(31)));
    return v;
}

// Liste and Find both ask here, so the rule for who sees a password has one home. A call without a
// user gets false, and the check for null must come before UserType is read.
bool SerAdgangskode(const TCall &C)
{
    return C.User && (UserGroup::Of(C.User->UserType) & kSerAdgangskode);
}

// Answers the companies that meet the condition Hvor, by project and then company number, or an
// empty list when none do. Hvor goes into the SQL text as it stands: pass only fixed conditions,
// as the handlers below do, and bind values that come from a call, as Find does.
dataoverforsel::VirksomhedstilladelseStateArray Liste(TCall &C, const char *Hvor)
{
    const bool medAdgangskode = SerAdgangskode(C);
    return C.Server.Db.With([&](sqlite3 *Db) {
        dataoverforsel::VirksomhedstilladelseStateArray liste;
        TSqlStatement q(Db,
            std::string("SELECT ") + kKolonner + " FROM dataoverforsel_virksomhed WHERE " + Hvor
                + " ORDER BY proj_nr, virk_nr");
        while (q.Step())
            liste.append(Virksomhed(q, medAdgangskode));
        return liste;
    });
}

// The company of the key; null when there is none.
TVirksomhed Find(TCall &C, int ProjNr, int VirkNr)
{
    // Settled once from the caller before the query, since the right depends on who asks and not
    // on the row.
    const bool medAdgangskode = SerAdgangskode(C);
    // The lambda names its return type because its two branches differ: one gives a company and
    // the other a nullptr. Unlike the lists, the query does not look at the flags, so a suspended
    // or deleted company is still found by its key.
    return C.Server.Db.With([&](sqlite3 *Db) -> TVirksomhed {
        TSqlStatement q(Db,
            std::string("SELECT ") + kKolonner + " FROM dataoverforsel_virksomhed WHERE proj_nr = ?1 AND virk_nr = ?2");
        q.Bind(1, ProjNr).Bind(2, VirkNr);
        // One step is enough, because the table holds a project and company number pair at most
        // once.
        return q.Step() ? Virksomhed(q, medAdgangskode) : nullptr;
    });
}

// A company's key from its id "project-company"; false for another form.
bool Noegle(const QString &Id, int &ProjNr, int &VirkNr)
{
    // The first dash splits the id. In "3771-4001" it stands at 4, which gives 3771 and 4001. In
    // "1502-1-2" the rest is "1-2", which is no number, so the id is turned down.
    const qsizetype streg = Id.indexOf(QLatin1Char('-'));
    bool projOk = false;
    bool virkOk = false;
    ProjNr = Id.left(streg).toInt(&projOk);
    VirkNr = Id.mid(streg + 1).toInt(&virkOk);
    // The test on streg is needed beside the two flags. For "1502" without a dash it is -1, and
    // both left and mid then give the whole text, so both numbers would parse. A dash in first
    // place, 0, is refused too. ProjNr and VirkNr are written even when the answer is false, so
    // use them only after true.
    return streg > 0 && projOk && virkOk;
}

// Stores the company under its project and company number: one it already holds is changed, whatever id
// the call gives. A password left empty keeps the stored one.
void Gem(sqlite3 *Db, const TVirksomhed &V, const QString &Initialer)
{
    // The id is built from the numbers, so the one in V is ignored, and a conflict on the pair
    // turns the insert into an update. The update leaves out id, proj_nr and virk_nr, which are
    // the same already, and modtager and afgiver, which a save therefore never changes. In the
    // CASE, the bare password is the stored one and excluded.password the one just given. A new
    // field needs a column, a placeholder, a Bind with the same number and a line in the update.
    // Initials and date come from the server's side, not from V.
    TSqlStatement(Db,
        "INSERT INTO dataoverforsel_virksomhed (id, proj_nr, virk_nr, cvr, navn, tekst, person_a_navn, "
        "person_a_email, adresse1, adresse2, bekraft_tekst, suspenderet, sletmarkering, posteringer_laases, "
        "brugernavn, password, bilagnr, person_a_fastnet, person_a_mobil, person_b_navn, person_b_email, "
        "person_b_fastnet, person_b_mobil, adresse3, adresse4, dato_fra, dato_til, sortering_type, ajour_init, "
        "ajour_dato) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, "
        "?20, ?21, ?22, ?23, ?24, ?25, ?26, ?27, ?28, ?29, ?30) "
        "ON CONFLICT (proj_nr, virk_nr) DO UPDATE SET cvr = excluded.cvr, navn = excluded.navn, "
        "person_a_fastnet = excluded.person_a_fastnet, person_a_mobil = excluded.person_a_mobil, "
        "person_b_navn = excluded.person_b_navn, person_b_email = excluded.person_b_email, "
        "person_b_fastnet = excluded.person_b_fastnet, person_b_mobil = excluded.person_b_mobil, "
        "adresse3 = excluded.adresse3, adresse4 = excluded.adresse4, dato_fra = excluded.dato_fra, "
        "dato_til = excluded.dato_til, sortering_type = excluded.sortering_type, ajour_init = excluded.ajour_init, "
        "ajour_dato = excluded.ajour_dato, "
        "tekst = excluded.tekst, person_a_navn = excluded.person_a_navn, person_a_email = excluded.person_a_email, "
        "adresse1 = excluded.adresse1, adresse2 = excluded.adresse2, bekraft_tekst = excluded.bekraft_tekst, "
        "suspenderet = excluded.suspenderet, sletmarkering = excluded.sletmarkering, "
        "posteringer_laases = excluded.posteringer_laases, brugernavn = excluded.brugernavn, "
        "bilagnr = excluded.bilagnr, "
        "password = CASE WHEN excluded.password = '' THEN password ELSE excluded.password END")
        .Bind(1, VirkId(V->projNr(), V->virknr()))
        .Bind(2, V->projNr())
        .Bind(3, V->virknr())
        .Bind(4, V->cvr())
        .Bind(5, V->virksomhedsnavn())
        .Bind(6, V->tekst())
        .Bind(7, V->personANavn())
        .Bind(8, V->personAEmail())
        .Bind(9, V->adresse1())
        .Bind(10, V->adresse2())
        .Bind(11, V->bekraftSamtykkeTekst())
        .Bind(12, V->suspenderet() ? 1 : 0)
        .Bind(13, V->sletmarkering() ? 1 : 0)
        .Bind(14, V->posteringerLaases() ? 1 : 0)
        .Bind(15, V->brugernavn())
        .Bind(16, V->password())
        .Bind(17, V->bilagnr())
        .Bind(18, V->personAFastnet())
        .Bind(19, V->personAMobil())
        .Bind(20, V->personBNavn())
        .Bind(21, V->personBEmail())
        .Bind(22, V->personBFastnet())
        .Bind(23, V->personBMobil())
        .Bind(24, V->adresse3())
        .Bind(25, V->adresse4())
        .Bind(26, V->datoFra())
        .Bind(27, V->datoTil())
        .Bind(28, V->sorteringType())
        .Bind(29, Initialer)
        .Bind(30, Hovedmodul::Today())
        .Run();
}

// A company that properties have consents with, not yet marked deleted.
bool SletterVirksomhedMedSamtykker(sqlite3 *Db, const TVirksomhed &V)
{
    // V is the company as it is to be saved. When it does not ask for deletion there is nothing to
    // warn about, and the query is spared.
    if (!V->sletmarkering())
        return false;
    // The stored row must still have sletmarkering 0, so saving an already deleted company again
    // gives no warning, nor does a company not stored yet. A consent counts when it has the same
    // pair. For a company with number 0 it also counts when it has project 0 and the company's
    // project number as its company number: for 1510/0, consents under 1510/0 and under 0/1510
    // both count.
    TSqlStatement q(Db,
        "SELECT 1 FROM dataoverforsel_virksomhed v JOIN samtykke s ON (s.proj_nr = v.proj_nr AND s.virk_nr = "
        "v.virk_nr) OR (v.virk_nr = 0 AND s.proj_nr = 0 AND s.virk_nr = v.proj_nr) WHERE v.proj_nr = ?1 AND "
        "v.virk_nr = ?2 AND v.sletmarkering = 0 LIMIT 1");
    q.Bind(1, V->projNr()).Bind(2, V->virknr());
    return q.Step();
}

} // namespace

// The unique pair at the end is what Gem names in its ON CONFLICT; without it SQLite refuses that
// statement. The defaults let the seed rows leave columns out, while proj_nr, virk_nr and navn
// must always be given. An existing table is left as it is, so a column added here does not reach
// a database that already has the table.
void CreateVirksomhedSchema(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS dataoverforsel_virksomhed (
        id TEXT PRIMARY KEY,
        proj_nr INTEGER NOT NULL,
        virk_nr INTEGER NOT NULL,
        cvr INTEGER NOT NULL DEFAULT 0,
        navn TEXT NOT NULL,
        tekst TEXT NOT NULL DEFAULT '',
        person_a_navn TEXT NOT NULL DEFAULT '',
        person_a_email TEXT NOT NULL DEFAULT '',
        adresse1 TEXT NOT NULL DEFAULT '',
        adresse2 TEXT NOT NULL DEFAULT '',
        bekraft_tekst TEXT NOT NULL DEFAULT '',
        suspenderet INTEGER NOT NULL DEFAULT 0,
        sletmarkering INTEGER NOT NULL DEFAULT 0,
        posteringer_laases INTEGER NOT NULL DEFAULT 0,
        brugernavn TEXT NOT NULL DEFAULT '',
        password TEXT NOT NULL DEFAULT '',
        modtager INTEGER NOT NULL DEFAULT 0,
        afgiver INTEGER NOT NULL DEFAULT 0,
        bilagnr INTEGER NOT NULL DEFAULT 0,
        person_a_fastnet TEXT NOT NULL DEFAULT '',
        person_a_mobil TEXT NOT NULL DEFAULT '',
        person_b_navn TEXT NOT NULL DEFAULT '',
        person_b_email TEXT NOT NULL DEFAULT '',
        person_b_fastnet TEXT NOT NULL DEFAULT '',
        person_b_mobil TEXT NOT NULL DEFAULT '',
        adresse3 TEXT NOT NULL DEFAULT '',
        adresse4 TEXT NOT NULL DEFAULT '',
        dato_fra INTEGER NOT NULL DEFAULT 0,
        dato_til INTEGER NOT NULL DEFAULT 0,
        sortering_type INTEGER NOT NULL DEFAULT 0,
        ajour_init TEXT NOT NULL DEFAULT '',
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        UNIQUE (proj_nr, virk_nr)))");
}

// Foderstoffen and Demo Grovvarer deliver invoices, Maskinstationen Vest is suspended; Demo Realkredit
// delivers loans and receives the accounts; SKAT and the VAT office receive the tax and VAT returns.
// 1510/0 is the company of the consents to the national registration; 3771 the district's mailboxes.
void SeedVirksomheder(sqlite3 *Db)
{
    // The table must exist first and hold none of these companies, as a plain insert fails on a
    // key already there. The ids are written out by hand and must match their two numbers in the
    // form VirkId gives, because the log-on finds its company through the id.
    TStandinDatabase::Exec(Db,
        "INSERT INTO dataoverforsel_virksomhed (id, proj_nr, virk_nr, cvr, navn, tekst, person_a_navn, "
        "person_a_email, adresse1, adresse2, bekraft_tekst, suspenderet, brugernavn, password, modtager, afgiver) "
        "VALUES "
        "('1502-1', 1502, 1, 29384762, 'Foderstoffen Øst A/S', 'Fakturaer på foder og gødning', 'Lene Holm', "
        "'lh@foderstoffen-oest.dk', 'Havnevej 12', '4700 Næstved', 'Jeg giver Foderstoffen Øst A/S lov til at "
        "sende mine fakturaer til mit regnskab.', 0, 'FODEROEST', 'foder2026', 0, 1), "
        "('1502-2', 1502, 2, 31572846, 'Maskinstationen Vest', 'Fakturaer på maskinarbejde', 'Per Vestergaard', "
        "'pv@maskinvest.dk', 'Industrivej 3', '6800 Varde', '', 1, 'MASKVEST', 'maskine26', 0, 1), "
        "('1502-3', 1502, 3, 25918374, 'Demo Grovvarer A/S', 'Fakturaer på grovvarer', 'Karen Bak', "
        "'kb@demogrovvarer.dk', 'Grovvarevej 1', '8600 Silkeborg', '', 0, 'GROVVARE', 'grov2026', 0, 1), "
        "('1550-1', 1550, 1, 18273645, 'Demo Realkredit', 'Lån og årsregnskaber', 'Jens Dahl', "
        "'jd@demorealkredit.dk', 'Kreditvej 20', '1000 København K', '', 0, 'REALKRED', 'laan2026', 1, 1), "
        "('1530-1', 1530, 1, 0, 'SKAT', 'Selvangivelser', '', '', '', '', '', 0, '', '', 1, 0), "
        "('1539-1', 1539, 1, 0, 'Moms', 'Momsangivelser', '', '', '', '', '', 0, '', '', 1, 0), "
        "('1510-0', 1510, 0, 0, 'Landsregistrering', 'Samtykke til landsregistrering', '', '', '', '', '', 0, "
        "'', '', 1, 0), "
        "('3771-4001', 3771, 4001, 0, 'Demo Landboforening, postkasse 4001', '', '', '', '', '', '', 0, '', '', 0, "
        "1), "
        "('3771-4002', 3771, 4002, 0, 'Demo Landboforening, postkasse 4002', '', '', '', '', '', '', 0, '', '', 0, "
        "1)");
    // The voucher number of Foderstoffen's scanned vouchers, the company a new voucher-posting rule names first.
    TStandinDatabase::Exec(Db, "UPDATE dataoverforsel_virksomhed SET bilagnr = 9280 WHERE id = '1502-1'");
    // A farmer accepts Demo Grovvarer's and the voucher archive's texts before he gives them a consent.
    TStandinDatabase::Exec(Db,
        "UPDATE dataoverforsel_virksomhed SET bilagnr = 9283, bekraft_tekst = '<html><body><h3>Samtykke til Demo "
        "Grovvarer A/S</h3><p>Jeg giver <b>Demo Grovvarer A/S</b> lov til at sende mine fakturaer til mit "
        "regnskab.</p></body></html>' WHERE id = '1502-3'");
    // Columns not named take the table's defaults: the company is neither suspended nor deleted,
    // and with no password it cannot log on to the web service.
    TStandinDatabase::Exec(Db,
        "INSERT INTO dataoverforsel_virksomhed (id, proj_nr, virk_nr, cvr, navn, tekst, bekraft_tekst, afgiver, "
        "bilagnr) VALUES ('5003-1', 5003, 1, 36925814, 'Demo Bilagsarkiv', 'Bilag til arkivet', '<html><body><h3>"
        "Samtykke til Demo Bilagsarkiv</h3><p>Jeg giver <b>Demo Bilagsarkiv</b> lov til at sende mine bilag til "
        "bilagsarkivet.</p></body></html>', 1, 5003)");
    // The warning's text goes with the consents' area of the error texts (SeedTilladelser).
    Hovedmodul::GemFejltekst(Db, kWebserviceAfvist.Code, 1, QString::fromUtf8(kWebserviceAfvist.Text));
}

// Ties each call of the facade to its access rule and its handler. The reading handlers put their
// answer in A.Result, and refusals leave a handler as a thrown fault.
void RegisterVirksomheder(TFacade &Facade)
{
    // Suspended companies are included here; only those marked deleted are left out.
    Facade.listVirksomheder(
        TAccess::Read, [](TCall &C, TFacade::TListVirksomheder &A) { A.Result = Liste(C, "sletmarkering = 0"); });
    // The lists name the system's direction: it gives data to the companies that receive them and
    // receives data from those that deliver.
    Facade.listVirksomhederAfgiver(TAccess::Read, [](TCall &C, TFacade::TListVirksomhederAfgiver &A) {
        // A company with both flags, such as 1550/1 in the seed, stands in this list and in the
        // next one. 1530/1 has modtager alone and stands only in this one.
        A.Result = Liste(C, "sletmarkering = 0 AND modtager = 1");
    });
    Facade.listVirksomhederModtager(TAccess::Read, [](TCall &C, TFacade::TListVirksomhederModtager &A) {
        A.Result = Liste(C, "sletmarkering = 0 AND afgiver = 1");
    });
    Facade.listAktiveVirksomheder(TAccess::Read, [](TCall &C, TFacade::TListAktiveVirksomheder &A) {
        // Active means neither deleted nor suspended; the dates dato_fra and dato_til are not
        // looked at.
        A.Result = Liste(C, "sletmarkering = 0 AND suspenderet = 0");
    });
    Facade.findVirksomhedSamtykke(
        TAccess::Read, [](TCall &C, TFacade::TFindVirksomhedSamtykke &A) { A.Result = Find(C, A.projNr, A.virknr); });
    Facade.findVirksomhedTilladelse(TAccess::Read, [](TCall &C, TFacade::TFindVirksomhedTilladelse &A) {
        int projNr = 0;
        int virkNr = 0;
        // An id of the wrong form answers null, just as an unknown company does, so the caller
        // sees no difference between the two.
        A.Result = Noegle(A.virkId, projNr, virkNr) ? Find(C, projNr, virkNr) : nullptr;
    });
    Facade.gemVirksomhedstilladelse(
        TAccess::Change(Right::National().Refusing(kNoAccess)), [](TCall &C, TFacade::TGemVirksomhedstilladelse &A) {
            // Checked first, since the code below reads the company without a null check of its
            // own.
            Hovedmodul::Given(A.virksomhed, "virksomhed");
            const QString initialer = Hovedmodul::Initialer(C);
            // The check and the save share one transaction, so the consents looked at are those
            // that hold when the company is written. The refusal is thrown before Gem, so nothing
            // of the company has been stored by then. With bekraeftet set the check is skipped and
            // the deletion mark is saved.
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                if (!A.bekraeftet && SletterVirksomhedMedSamtykker(Db, A.virksomhed))
                    throw EStandinFault::InvalidState(
                        QString::fromUtf8(kSletMedSamtykker.Text), kSletMedSamtykker.Code);
                Gem(Db, A.virksomhed, initialer);
            });
        });
    Facade.webserviceLogin(TAccess::Secret(Right::Types(UserGroup::System).Refusing(kNoAccess)),
        [](TCall &C, TFacade::TWebserviceLogin &A) {
            // Only the id is fetched here, empty when no row fits. The condition that password is
            // not empty keeps a company without one from being logged on to with an empty
            // password. Suspended and deleted companies are left out as well.
            const QString id = C.Server.Db.With([&](sqlite3 *Db) {
                TSqlStatement q(Db,
                    "SELECT id FROM dataoverforsel_virksomhed WHERE brugernavn = ?1 AND password = ?2 AND "
                    "password <> '' AND suspenderet = 0 AND sletmarkering = 0");
                q.Bind(1, A.loginBrugernavn).Bind(2, A.loginPassword);
                return q.Step() ? q.Text(0) : QString();
            });
            int projNr = 0;
            int virkNr = 0;
            // An unknown user name, a wrong password and a suspended or deleted company all end in
            // the same refusal, so the answer does not tell which it was.
            if (id.isEmpty() || !Noegle(id, projNr, virkNr))
                throw EStandinFault::InvalidState(QString::fromUtf8(kWebserviceAfvist.Text), kWebserviceAfvist.Code);
            A.Result = Find(C, projNr, virkNr);
            // This call is for system users, for whom Find fills in the password, so it has to be
            // cleared before the company is answered.
            A.Result->setPassword(QString());
        });
}

} // namespace Dataoverforsel
