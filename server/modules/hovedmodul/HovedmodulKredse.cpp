// Districts with their address, their departments (with the tax self-service identifier) and the
// departments' contact persons. A district's id is its number; departments and contacts get row ids.
// A save stamps the row with today's date and the user's ID. Changes need a system administrator or a
// consultant, national administrator or administrator of the district itself; users of the farmers'
// types do not get the departments' self-service access codes.

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRights.h"
#include "StandinRows.h"
#include "StandinUsers.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace Hovedmodul {
namespace {

// The shared table "kreds" holds a district's number and name; the rest is the module's.
constexpr const char *kKredseSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS kreds_opl (
        kreds_nr INTEGER PRIMARY KEY REFERENCES kreds,
        adresse1 TEXT NOT NULL DEFAULT '',
        adresse2 TEXT NOT NULL DEFAULT '',
        adresse3 TEXT NOT NULL DEFAULT '',
        adresse4 TEXT NOT NULL DEFAULT '',
        cvr_nr INTEGER NOT NULL DEFAULT 0,
        tlf_nr INTEGER NOT NULL DEFAULT 0,
        fax_nr INTEGER NOT NULL DEFAULT 0,
        mail_adresse TEXT NOT NULL DEFAULT '',
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_init TEXT NOT NULL DEFAULT ''))",
    R"(CREATE TABLE IF NOT EXISTS kreds_afd (
        id INTEGER PRIMARY KEY,
        kreds_nr INTEGER NOT NULL REFERENCES kreds,
        afd_nr INTEGER NOT NULL,
        navn TEXT NOT NULL,
        se_nr INTEGER NOT NULL DEFAULT 0,
        tastselv_id TEXT NOT NULL DEFAULT '',
        tastselv_adgang TEXT NOT NULL DEFAULT '',
        arkiv_mail TEXT NOT NULL DEFAULT '',
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_init TEXT NOT NULL DEFAULT '',
        UNIQUE (kreds_nr, afd_nr)))",
    R"(CREATE TABLE IF NOT EXISTS kreds_afd_kontakt (
        id INTEGER PRIMARY KEY,
        afd_id INTEGER NOT NULL REFERENCES kreds_afd,
        navn TEXT NOT NULL,
        funktion TEXT NOT NULL DEFAULT '',
        noter TEXT NOT NULL DEFAULT '',
        tlf_nr INTEGER NOT NULL DEFAULT 0,
        mail_adresse TEXT NOT NULL DEFAULT '',
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_init TEXT NOT NULL DEFAULT ''))",
};

// The columns are named after the members they fill.
constexpr const char *kSelectKreds
    = "SELECT k.kreds_nr AS kredsNr, k.navn AS navn, o.adresse1 AS adresse1, o.adresse2 AS adresse2, "
      "o.adresse3 AS adresse3, o.adresse4 AS adresse4, o.cvr_nr AS cvrNr, o.tlf_nr AS tlfNr, o.fax_nr AS faxNr, "
      "o.mail_adresse AS mailAdresse, o.ajour_dato AS ajourfoertDato, o.ajour_init AS ajourfoertInitialer "
      "FROM kreds k LEFT JOIN kreds_opl o ON o.kreds_nr = k.kreds_nr ";
// Afdeling reads the first two columns by position, so id and kreds_nr must stay first and second;
// the other columns are matched by alias and may move.
constexpr const char *kSelectAfd
    = "SELECT id, kreds_nr AS kredsNr, afd_nr AS afdNr, navn, se_nr AS seNr, tastselv_id AS tastselvId, "
      "tastselv_adgang AS tastselvAdgang, ajour_dato AS ajourfoertDato, ajour_init AS ajourfoertInitialer, "
      "arkiv_mail AS arkivMail FROM kreds_afd ";
// The district and department number come from the joined department, not from the contact's own
// row, so they follow when a contact changes department. Kontakt reads c.id as column 0 and
// c.afd_id as column 10, so a new column belongs after c.afd_id, or the index in Kontakt must
// change with it.
constexpr const char *kSelectKontakt
    = "SELECT c.id, a.kreds_nr AS kredsNr, c.navn AS navn, c.funktion AS funktion, c.noter AS noter, "
      "c.tlf_nr AS tlfNr, c.mail_adresse AS mailAdresse, c.ajour_dato AS ajourfoertDato, "
      "c.ajour_init AS ajourfoertInitialer, a.afd_nr AS afdNr, c.afd_id FROM kreds_afd_kontakt c "
      "JOIN kreds_afd a ON a.id = c.afd_id ";

// Column 0 is the district number, so the id made here is that number; saveKreds relies on this
// when it compares the two. A district without a row in kreds_opl still comes through the LEFT
// JOIN, with NULL in its address columns.
hovedmodul::KredsState Kreds(const TSqlStatement &Q)
{
    auto k = RowValue<hovedmodul::TKredsState>(Q);
    k->setId(IdOfRow(Q.Int(0)));
    return k;
}

// Builds a department from the current row of a kSelectAfd query. The ids are set by hand because
// they are made from row numbers with IdOfRow.
hovedmodul::KredsAfdState Afdeling(const TSqlStatement &Q)
{
    auto a = RowValue<hovedmodul::TKredsAfdState>(Q);
    a->setId(IdOfRow(Q.Int(0)));
    // Column 1 is kreds_nr, which serves as the district's id as well, so no lookup in kreds is
    // needed.
    a->setKredsId(IdOfRow(Q.Int(1)));
    return a;
}

hovedmodul::KredsAfdKontaktState Kontakt(const TSqlStatement &Q)
{
    auto k = RowValue<hovedmodul::TKredsAfdKontaktState>(Q);
    k->setId(IdOfRow(Q.Int(0)));
    // Counted from 0, c.afd_id is the eleventh column of kSelectKontakt.
    k->setKredsAfdId(IdOfRow(Q.Int(10)));
    return k;
}

// The one row of Select + Where with Row bound as ?1, made by Make; refuses with Code when there is none.
template<class TMake>
auto ReadRow(sqlite3 *Db, const char *Select, const char *Where, qint64 Row, int Code, TMake Make)
{
    // Select and Where are joined into the SQL text, so they must be constants of the code; the
    // variable part is bound as ?1. The saves end with this call, so the client gets the row as it
    // was stored, with its id and stamp.
    TSqlStatement q(Db, std::string(Select) + Where);
    q.Bind(1, Row);
    if (!q.Step())
        throw Refusal(Db, Code);
    // Make reads from the statement itself, so it has to run while q stands on the row and before
    // q goes out of scope.
    return Make(q);
}

// Looks in the shared table and not in kreds_opl, so a district that has a name but no address row
// counts as existing.
bool KredsFindes(sqlite3 *Db, int KredsNr)
{
    TSqlStatement q(Db, "SELECT 1 FROM kreds WHERE kreds_nr = ?1");
    q.Bind(1, KredsNr);
    return q.Step();
}

// The department a contact belongs to: the one of its "kredsAfdId" when that is stored, else the one of
// its department number in the district; 0 when the district has no such department.
qint64 KontaktensAfdeling(sqlite3 *Db, int KredsNummer, const hovedmodul::TKredsAfdKontaktState &Kontakt)
{
    // 0 means that the contact names no stored department, and the choice of both the SQL and its
    // second parameter follows from it. An id that is given but not found does not fall back to
    // the department number; the result is then 0.
    const qint64 afdeling = RowOfId(Kontakt.kredsAfdId());
    // Both variants also demand the district, so the id of another district's department finds
    // nothing. With district 4, no department id and department number 2, the second variant finds
    // department 2 of district 4; UNIQUE (kreds_nr, afd_nr) lets at most one row match.
    TSqlStatement q(Db,
        afdeling != 0 ? "SELECT id FROM kreds_afd WHERE kreds_nr = ?1 AND id = ?2"
                      : "SELECT id FROM kreds_afd WHERE kreds_nr = ?1 AND afd_nr = ?2");
    q.Bind(1, KredsNummer).Bind(2, afdeling != 0 ? afdeling : qint64(Kontakt.afdNr()));
    return q.Step() ? q.Int(0) : 0;
}

// One department together with its one contact person; SeedKredsDemo splits each entry into a row
// of kreds_afd and a row of kreds_afd_kontakt.
struct TDemoAfdeling
{
    int AfdNr;
    const char *Navn;
    int SeNr;
    const char *TastselvId;
    const char *Kontakt;
    const char *Funktion;
    const char *Noter;
    int TlfNr;
    const char *Mail;
};

constexpr TDemoAfdeling kAfdelinger[] = {
    {1, "Hovedkontoret Svendborg", 12121212, "DLF4001", "Lene Mortensen", "Regnskabschef", "", 62211001,
        "lm@demolandbo.dk"},
    {2, "Afdeling Faaborg", 13131313, "DLF4002", "Søren Nielsen", "Økonomikonsulent", "Træffes tirsdag og torsdag",
        62611002, "sn@demolandbo.dk"},
};

// The seed writes this district's details but no row for it in kreds. The district queries start
// from kreds, so without that row they would not find the district.
constexpr int kDemoKreds = 4;

// The texts of what the district screen refuses itself.
constexpr struct
{
    // The code under which SeedKredsDemo stores the text.
    int Kode;
    const char *Tekst;
} kSkaermTekster[] = {
    {1402022, "SE-nummeret kan ikke bruges. Skriv et tal."},
    {1402033, "Vælg fanebladet Skat for at slette en afdeling."},
    {1402034, "Vælg fanebladet Kontakt for at slette en kontaktperson."},
    {1402035, "Vælg fanebladet Arkiv for at slette en arkiv-mailadresse."},
    {kKredsIngenRet, "Du har ikke ret til at rette kredsens stamoplysninger."},
};

// Who may change a district's master data (KontrollerRet), with its refusal.
constexpr unsigned kKredsGrupper
    = UserGroup::System | UserGroup::Consultant | UserGroup::National | UserGroup::DistrictAdmin;
// The same code that KontrollerKredsRet refuses with, and the same wording as the last entry of
// kSkaermTekster; change the two texts together.
constexpr TRefusal kKredsRefusal{kKredsIngenRet, "Du har ikke ret til at rette kredsens stamoplysninger."};
// Who sees the departments' TastSelv access codes: the district's own staff.
constexpr TRight kAdgangskodeRet = Right::District("kredsNummer", UserGroup::DistrictUpdate | UserGroup::Employee);

// Refuses (kKredsIngenRet) a user who may not change the district's master data.
void KontrollerKredsRet(const TCall &Call, sqlite3 *Db, int KredsNr)
{
    // The second check of a change, made inside its transaction and against the district the
    // change concerns. Each handler here that changes data calls it before its first write.
    const TUserRecord bruger = Sikkerhed::SessionUser(Call, Db);
    // These three types are tied to their own district: a user of type 10 in district 4 passes for
    // district 4 and is refused for district 5. A system administrator passes below whatever his
    // district is.
    const bool egen = bruger.KredsNr == KredsNr
        && (bruger.UserType == 10 || bruger.UserType == 12 || bruger.UserType == Sikkerhed::kKredsAdministrator);
    if (bruger.UserType != Sikkerhed::kSystemAdministrator && !egen)
        throw Refusal(Db, kKredsIngenRet);
}

// The district of a stored department; refuses (kAfdelingUkendt) an id that names none.
int AfdelingensKreds(sqlite3 *Db, qint64 Row)
{
    // The delete calls carry just a department's id, so the district to check the right against
    // has to be read from the stored row.
    TSqlStatement q(Db, "SELECT kreds_nr FROM kreds_afd WHERE id = ?1");
    q.Bind(1, Row);
    if (!q.Step())
        throw Refusal(Db, kAfdelingUkendt);
    return int(q.Int(0));
}

} // namespace

// IF NOT EXISTS makes a repeated call harmless, but it also leaves an existing table as it is: a
// column added to kKredseSchema does not reach a database that already has the table.
void CreateKredsSchema(sqlite3 *Db)
{
    for (const char *statement : kKredseSchema)
        TStandinDatabase::Exec(Db, statement);
}

// Uses plain INSERTs with a fixed district number, so it expects a database without these rows:
// the primary key of kreds_opl admits district 4 once, and UNIQUE (kreds_nr, afd_nr) admits each
// department once.
void SeedKredsDemo(sqlite3 *Db)
{
    for (const auto &t : kSkaermTekster)
        GemFejltekst(Db, t.Kode, 1, QString::fromUtf8(t.Tekst));
    // adresse4 and fax_nr are not named, so they take the defaults of the schema, an empty text
    // and 0.
    TSqlStatement(Db,
        "INSERT INTO kreds_opl (kreds_nr, adresse1, adresse2, adresse3, cvr_nr, tlf_nr, mail_adresse, ajour_dato, "
        "ajour_init) VALUES (?1, ?2, ?3, ?4, 12121212, 62211000, ?5, 20240115, 'DEMO')")
        .Bind(1, kDemoKreds)
        .Bind(2, QStringLiteral("Demo Landboforening"))
        .Bind(3, QStringLiteral("Landbrugsvej 1"))
        .Bind(4, QStringLiteral("5700 Svendborg"))
        .Bind(5, QStringLiteral("post@demolandbo.dk"))
        .Run();
    for (const TDemoAfdeling &a : kAfdelinger) {
        TSqlStatement(Db,
            "INSERT INTO kreds_afd (kreds_nr, afd_nr, navn, se_nr, tastselv_id, tastselv_adgang, arkiv_mail, "
            "ajour_dato, ajour_init) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 20240115, 'DEMO')")
            .Bind(1, kDemoKreds)
            .Bind(2, a.AfdNr)
            .Bind(3, QString::fromUtf8(a.Navn))
            .Bind(4, a.SeNr)
            .Bind(5, QString::fromUtf8(a.TastselvId))
            .Bind(6, QStringLiteral("demo%1").arg(a.AfdNr))
            .Bind(7, QStringLiteral("arkiv@demolandbo.dk"))
            .Run();
        // The contact's afd_id is the row id SQLite gave the department inserted just before. No
        // other INSERT may come between the two statements, or the contact would be tied to the
        // wrong row.
        TSqlStatement(Db,
            "INSERT INTO kreds_afd_kontakt (afd_id, navn, funktion, noter, tlf_nr, mail_adresse, ajour_dato, "
            "ajour_init) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 20240115, 'DEMO')")
            .Bind(1, sqlite3_last_insert_rowid(Db))
            .Bind(2, QString::fromUtf8(a.Kontakt))
            .Bind(3, QString::fromUtf8(a.Funktion))
            .Bind(4, QString::fromUtf8(a.Noter))
            .Bind(5, a.TlfNr)
            .Bind(6, QString::fromUtf8(a.Mail))
            .Run();
    }
}

// Each change registered here carries a right of its own and then calls KontrollerKredsRet inside
// its transaction. A new change should do both, and should settle which district it concerns
// before it writes.
void RegisterKredse(TFacade &Facade)
{
    // A district's own users may choose their district only; the national levels and the consultants any.
    Facade.listLegaleKredse(TAccess::Read, [](TCall &C, TFacade::TListLegaleKredse &A) {
        const unsigned egneKreds = UserGroup::Employee | UserGroup::DistrictAdmin | UserGroup::Farmer;
        // -1 stands for no restriction. An employee of district 4 gets 4 and so one district; a
        // user outside the three groups gets -1. C.User is tested before its type is read.
        const int kun = C.User && (UserGroup::Of(C.User->UserType) & egneKreds) ? C.User->KredsNr : -1;
        A.Result = C.Server.Db.With([kun](sqlite3 *Db) {
            // With -1 the first condition is true for every row; with 4 it is false, and the
            // second condition leaves district 4 alone.
            TSqlStatement q(Db, std::string(kSelectKreds) + "WHERE ?1 < 0 OR k.kreds_nr = ?1 ORDER BY k.kreds_nr");
            q.Bind(1, kun);
            hovedmodul::KredsStateArray result;
            while (q.Step())
                result.append(Kreds(q));
            return result;
        });
    });

    // An unknown district answers an empty one (no id) without departments.
    Facade.listKreds(TAccess::Read, [](TCall &C, TFacade::TListKreds &A) {
        C.Server.Db.With([&](sqlite3 *Db) {
            // The lists are appended to further down, so they are emptied first; this also gives
            // an unknown district empty lists when the function returns early.
            A.afdelinger.clear();
            A.kontakter.clear();
            TSqlStatement kreds(Db, std::string(kSelectKreds) + "WHERE k.kreds_nr = ?1");
            kreds.Bind(1, A.kredsNummer);
            if (!kreds.Step()) {
                A.kreds = std::make_shared<hovedmodul::TKredsState>();
                return;
            }
            A.kreds = Kreds(kreds);
            TSqlStatement afdelinger(Db, std::string(kSelectAfd) + "WHERE kreds_nr = ?1 ORDER BY afd_nr");
            afdelinger.Bind(1, A.kredsNummer);
            // Decided once per call, since the answer depends on the user and the district and not
            // on the single department.
            const bool adgangskoder
                = RightAllows(Db, kAdgangskodeRet, Sikkerhed::SessionUser(C, Db), TPlace{A.kredsNummer, -1});
            while (afdelinger.Step()) {
                A.afdelinger.append(Afdeling(afdelinger));
                // Blanks the code in the answer alone; the stored row is not touched.
                if (!adgangskoder)
                    A.afdelinger.last()->setTastselvAdgang(QString());
            }
            // One flat list for the whole district: each contact points to its department through
            // kredsAfdId. Within a department the contacts come in the order of their row ids.
            TSqlStatement kontakter(Db, std::string(kSelectKontakt) + "WHERE a.kreds_nr = ?1 ORDER BY a.afd_nr, c.id");
            kontakter.Bind(1, A.kredsNummer);
            while (kontakter.Step())
                A.kontakter.append(Kontakt(kontakter));
        });
    });

    // A new district (id empty or "[NEW]...") takes its number as id; a stored one keeps its number.
    Facade.saveKreds(TAccess::Change(Right::District("kreds.kredsNr", kKredsGrupper).Refusing(kKredsRefusal)),
        [](TCall &C, TFacade::TSaveKreds &A) {
            const hovedmodul::TKredsState &kreds = Given(A.kreds, "Kredsen");
            const QString initialer = Initialer(C);
            // The name goes to kreds and the rest to kreds_opl, so both writes belong in one
            // transaction.
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                // Checks the number the client sent. For a stored district that is enough because
                // the id must equal this number further down; without that comparison, a user
                // could be checked for one district and change another.
                KontrollerKredsRet(C, Db, kreds.kredsNr());
                const qint64 row = RowOfId(kreds.id());
                if (row == 0) {
                    // A district's id is its number and a row of 0 means not stored, so a district
                    // numbered 0 would be taken for a new one at its next save.
                    if (kreds.kredsNr() <= 0)
                        throw Refusal(Db, kKredsNrUgyldigt);
                    // Asked before the INSERT, so that a number already in use gets a refusal of
                    // its own.
                    if (KredsFindes(Db, kreds.kredsNr()))
                        throw Refusal(Db, kKredsFindes);
                    TSqlStatement(Db, "INSERT INTO kreds (kreds_nr, navn) VALUES (?1, ?2)")
                        .Bind(1, kreds.kredsNr())
                        .Bind(2, kreds.navn())
                        .Run();
                } else {
                    // The id "4" sent with kredsNr 5 is refused here, before anything is written.
                    if (row != kreds.kredsNr())
                        throw Refusal(Db, kKredsNrAendret);
                    TSqlStatement(Db, "UPDATE kreds SET navn = ?2 WHERE kreds_nr = ?1")
                        .Bind(1, row)
                        .Bind(2, kreds.navn())
                        .Run();
                    // SQLite counts the rows an UPDATE matches even when the name is the same as
                    // before, so 0 means that the district does not exist, not that nothing was
                    // altered.
                    if (sqlite3_changes(Db) == 0)
                        throw Refusal(Db, kKredsUkendt);
                }
                // Serves new and stored districts alike, and also a stored one that has no row in
                // kreds_opl yet. ?2 to ?11 are used both in VALUES and in DO UPDATE, so a new
                // column must be added to the column list, to VALUES, to the SET list and to the
                // binds.
                TSqlStatement(Db,
                    "INSERT INTO kreds_opl (kreds_nr, adresse1, adresse2, adresse3, adresse4, cvr_nr, tlf_nr, fax_nr, "
                    "mail_adresse, ajour_dato, ajour_init) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11) "
                    "ON CONFLICT (kreds_nr) DO UPDATE SET adresse1 = ?2, adresse2 = ?3, adresse3 = ?4, adresse4 = ?5, "
                    "cvr_nr = ?6, tlf_nr = ?7, fax_nr = ?8, mail_adresse = ?9, ajour_dato = ?10, ajour_init = ?11")
                    .Bind(1, kreds.kredsNr())
                    .Bind(2, kreds.adresse1())
                    .Bind(3, kreds.adresse2())
                    .Bind(4, kreds.adresse3())
                    .Bind(5, kreds.adresse4())
                    .Bind(6, kreds.cvrNr())
                    .Bind(7, kreds.tlfNr())
                    .Bind(8, kreds.faxNr())
                    .Bind(9, kreds.mailAdresse())
                    .Bind(10, Today())
                    .Bind(11, initialer)
                    .Run();
                return ReadRow(Db, kSelectKreds, "WHERE k.kreds_nr = ?1", kreds.kredsNr(), kKredsUkendt, &Kreds);
            });
        });

    Facade.saveKredsAfd(TAccess::Change(Right::District("kredsNummer", kKredsGrupper).Refusing(kKredsRefusal)),
        [](TCall &C, TFacade::TSaveKredsAfd &A) {
            const hovedmodul::TKredsAfdState &afdeling = Given(A.afdeling, "Afdelingen");
            const QString initialer = Initialer(C);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                KontrollerKredsRet(C, Db, A.kredsNummer);
                // A system administrator passes the check above for any number, so the district's
                // existence is tested separately.
                if (!KredsFindes(Db, A.kredsNummer))
                    throw Refusal(Db, kKredsUkendt);
                // 0 for a new department; it chooses between INSERT and UPDATE below and gets the
                // new row's id after an INSERT.
                qint64 row = RowOfId(afdeling.id());
                // Leaving out the row's own id lets a department be saved with its number
                // unchanged. If ids 1 and 2 hold numbers 1 and 2, saving id 2 with number 2 finds
                // nothing, while saving it with number 1 finds id 1 and is refused. For a new
                // department ?3 is 0, which excludes none of the stored rows.
                TSqlStatement taget(Db, "SELECT 1 FROM kreds_afd WHERE kreds_nr = ?1 AND afd_nr = ?2 AND id <> ?3");
                taget.Bind(1, A.kredsNummer).Bind(2, afdeling.afdNr()).Bind(3, row);
                if (taget.Step())
                    throw Refusal(Db, kAfdelingFindes);
                // ?1 to ?9 mean the same in both statements, so they share their binds. The UPDATE
                // uses the district as a condition and does not set it: a department cannot be
                // moved to another district, and an id from another district matches no row.
                TSqlStatement save(Db,
                    row == 0 ? "INSERT INTO kreds_afd (kreds_nr, afd_nr, navn, se_nr, tastselv_id, tastselv_adgang, "
                               "arkiv_mail, ajour_dato, ajour_init) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"
                             : "UPDATE kreds_afd SET afd_nr = ?2, navn = ?3, se_nr = ?4, tastselv_id = ?5, "
                               "tastselv_adgang = ?6, arkiv_mail = ?7, ajour_dato = ?8, ajour_init = ?9 "
                               "WHERE kreds_nr = ?1 AND id = ?10");
                save.Bind(1, A.kredsNummer)
                    .Bind(2, afdeling.afdNr())
                    .Bind(3, afdeling.navn())
                    .Bind(4, afdeling.seNr())
                    .Bind(5, afdeling.tastselvId())
                    .Bind(6, afdeling.tastselvAdgang())
                    .Bind(7, afdeling.arkivMail())
                    .Bind(8, Today())
                    .Bind(9, initialer);
                // ?10 occurs in the UPDATE alone; the INSERT has no such parameter to bind.
                if (row != 0)
                    save.Bind(10, row);
                save.Run();
                // An INSERT that succeeds counts one row, so 0 comes from an UPDATE whose id is
                // not a department of this district.
                if (sqlite3_changes(Db) == 0)
                    throw Refusal(Db, kAfdelingUkendt);
                // Read only after an INSERT, because an UPDATE does not set the last row id; it
                // would still be that of some earlier INSERT on the connection.
                if (row == 0)
                    row = sqlite3_last_insert_rowid(Db);
                return ReadRow(Db, kSelectAfd, "WHERE id = ?1", row, kAfdelingUkendt, &Afdeling);
            });
        });

    Facade.saveKredsAfdKontakt(TAccess::Change(Right::District("kredsNummer", kKredsGrupper).Refusing(kKredsRefusal)),
        [](TCall &C, TFacade::TSaveKredsAfdKontakt &A) {
            const hovedmodul::TKredsAfdKontaktState &kontakt = Given(A.kontakt, "Kontaktpersonen");
            const QString initialer = Initialer(C);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                KontrollerKredsRet(C, Db, A.kredsNummer);
                // The department is sought within the district whose right was just checked, so a
                // contact cannot be placed in another district's department.
                const qint64 afdeling = KontaktensAfdeling(Db, A.kredsNummer, kontakt);
                if (afdeling == 0)
                    throw Refusal(Db, kAfdelingUkendt);
                qint64 row = RowOfId(kontakt.id());
                // In the UPDATE, ?1 is the department the contact is to have, and the subquery
                // tests the one it has now. Both must lie in the district: a contact can move from
                // department 1 to department 2 of district 4, but one that belongs to district 5
                // is not matched through a call for district 4.
                TSqlStatement save(Db,
                    row == 0 ? "INSERT INTO kreds_afd_kontakt (afd_id, navn, funktion, noter, tlf_nr, mail_adresse, "
                               "ajour_dato, ajour_init) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"
                             : "UPDATE kreds_afd_kontakt SET afd_id = ?1, navn = ?2, funktion = ?3, noter = ?4, "
                               "tlf_nr = ?5, mail_adresse = ?6, ajour_dato = ?7, ajour_init = ?8 WHERE id = ?9 "
                               "AND afd_id IN (SELECT id FROM kreds_afd WHERE kreds_nr = ?10)");
                save.Bind(1, afdeling)
                    .Bind(2, kontakt.navn())
                    .Bind(3, kontakt.funktion())
                    .Bind(4, kontakt.noter())
                    .Bind(5, kontakt.tlfNr())
                    .Bind(6, kontakt.mailAdresse())
                    .Bind(7, Today())
                    .Bind(8, initialer);
                // Both parameters belong to the UPDATE alone: the contact's row and the district
                // of its present department.
                if (row != 0)
                    save.Bind(9, row).Bind(10, A.kredsNummer);
                save.Run();
                // As with departments, 0 means that the UPDATE found no such contact in the
                // district.
                if (sqlite3_changes(Db) == 0)
                    throw Refusal(Db, kKontaktUkendt);
                if (row == 0)
                    row = sqlite3_last_insert_rowid(Db);
                // Read through the join, so after a move the answer carries the new department's
                // id and number, not the ones the client sent.
                return ReadRow(Db, kSelectKontakt, "WHERE c.id = ?1", row, kKontaktUkendt, &Kontakt);
            });
        });

    // The client asks first without "bekraeftet"; the refusal's text is the question it puts to the user.
    Facade.deleteKredsAfd(
        TAccess::Change(Right::Stored("id", "SELECT kreds_nr, NULL FROM kreds_afd WHERE id = CAST(?1 AS INTEGER)")
                            .Refusing(kKredsRefusal)),
        [](TCall &C, TFacade::TDeleteKredsAfd &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const qint64 row = RowOfId(A.id);
                // An id that names no department is refused here with kAfdelingUkendt, so neither
                // an unknown department nor a missing right leads to the confirmation question.
                KontrollerKredsRet(C, Db, AfdelingensKreds(Db, row));
                // Comes before both DELETEs, so the first call changes nothing; the same call with
                // "bekraeftet" set goes through the checks again and then deletes.
                if (!A.bekraeftet)
                    throw Refusal(Db, kAfdelingSletBekraeft);
                // The contacts refer to the department, so they go first; in the opposite order
                // they would for a moment point to a row that is gone, which SQLite refuses when
                // foreign keys are enforced.
                TSqlStatement(Db, "DELETE FROM kreds_afd_kontakt WHERE afd_id = ?1").Bind(1, row).Run();
                TSqlStatement(Db, "DELETE FROM kreds_afd WHERE id = ?1").Bind(1, row).Run();
            });
        });

    Facade.deleteKredsAfdKontakt(TAccess::Change(Right::Stored("id",
                                     "SELECT a.kreds_nr, NULL FROM kreds_afd_kontakt k JOIN kreds_afd a ON a.id = "
                                     "k.afd_id WHERE k.id = CAST(?1 AS INTEGER)")
                                                     .Refusing(kKredsRefusal)),
        [](TCall &C, TFacade::TDeleteKredsAfdKontakt &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const qint64 row = RowOfId(A.id);
                // A contact's row holds no district, so it is found through the department, by the
                // same join as in the registered right.
                TSqlStatement kreds(Db,
                    "SELECT a.kreds_nr FROM kreds_afd_kontakt c JOIN kreds_afd a ON a.id = c.afd_id WHERE c.id = ?1");
                kreds.Bind(1, row);
                // No row means an unknown contact, and it must be caught before column 0 is read
                // as the district.
                if (!kreds.Step())
                    throw Refusal(Db, kKontaktUkendt);
                KontrollerKredsRet(C, Db, int(kreds.Int(0)));
                // Goes at once, without the question that deleteKredsAfd puts first; the
                // department stays even when this was its last contact.
                TSqlStatement(Db, "DELETE FROM kreds_afd_kontakt WHERE id = ?1").Bind(1, row).Run();
            });
        });

    // Only the archive mail address goes; the department and its contacts stay.
    Facade.deleteKredsAfdArkivMail(
        TAccess::Change(Right::Stored("id", "SELECT kreds_nr, NULL FROM kreds_afd WHERE id = CAST(?1 AS INTEGER)")
                            .Refusing(kKredsRefusal)),
        [](TCall &C, TFacade::TDeleteKredsAfdArkivMail &A) {
            const QString initialer = Initialer(C);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const qint64 row = RowOfId(A.id);
                // One step does two things: it refuses an unknown department and finds the
                // district for the check.
                KontrollerKredsRet(C, Db, AfdelingensKreds(Db, row));
                // The column is NOT NULL, so a removed address is stored as an empty text, the
                // same as one never given. The department gets a new stamp, since its row has
                // changed.
                TSqlStatement(
                    Db, "UPDATE kreds_afd SET arkiv_mail = '', ajour_dato = ?2, ajour_init = ?3 WHERE id = ?1")
                    .Bind(1, row)
                    .Bind(2, Today())
                    .Bind(3, initialer)
                    .Run();
            });
        });
}

} // namespace Hovedmodul
