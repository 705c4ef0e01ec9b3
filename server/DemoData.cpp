#include "DemoData.h"

#include <future>
#include <iterator>
#include <vector>

#include <QString>

#include <sqlite3.h>

#include "StandinDatabase.h"
#include "StandinUsers.h"
#include "modules/StandinModules.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace {

constexpr int kKredsNr = 4;
constexpr int kKontoplanNr = 1;

struct TDemoUser
{
    const char *UserId;
    const char *Password;
    const char *Name;
    int UserType;
    int KredsNr;
    bool Administrator;
    const char *Email;
};

// Type 599 is one the client refuses to work with; the server answers its log-on all the same. The
// client takes a user ID of eight characters for a subject consultant's, whatever his type: LANDMAND is
// one, and BONDE the farmer. LANDSADM keeps the national data (type 12); his ID has eight characters
// too.
constexpr TDemoUser kUsers[] = {
    {"DEMO", "demo", "Demo Konsulent", 10, kKredsNr, false, "konsulent@demolandbo.dk"},
    {"ADMIN", "admin", "Demo Administrator", 1, kKredsNr, true, "admin@demolandbo.dk"},
    {"LANDMAND", "landmand", "Demo Fagkonsulent", 30, kKredsNr, false, ""},
    {"BONDE", "bonde", "Demo Landmand", 30, kKredsNr, false, ""},
    {"AFVIST", "afvist", "Demo Afvist Brugertype", 599, kKredsNr, false, ""},
    {"KREDSADMIN", "kredsadm", "Demo Kredsadministrator", 21, kKredsNr, false, "kreds@demolandbo.dk"},
    {"LANDSADM", "landsadm", "Demo Landsadministrator", 12, kKredsNr, false, "land@demolandbo.dk"},
    // Follows the district's transfers to the accounts databases, and starts there.
    {"REGNSKABER", "regnskab", "Demo Regnskabsmedarbejder", 15, kKredsNr, false, ""},
};

struct TDemoKonto
{
    int Grundkonto;
    int Specifikation;
    const char *Navn;
};

// The national accounts of the demo chart; 6900-00 is a name account with the owners as its members.
constexpr TDemoKonto kKonti[] = {
    {1010, 0, "Salg af korn"},
    {1010, 5, "Salg af raps"},
    {1110, 0, "Salg af slagtesvin"},
    {1110, 5, "Salg af smågrise"},
    {1210, 0, "Salg af mælk"},
    {1310, 0, "Tilskud"},
    {2010, 0, "Indkøbt foder"},
    {2010, 5, "Mineralfoder"},
    {2110, 0, "Gødning og kalk"},
    {2210, 0, "Udsæd"},
    {2300, 0, "Dyrlæge og medicin"},
    {2310, 0, "Planteværn"},
    {3010, 0, "Maskinstation"},
    {3110, 0, "Brændstof"},
    {3210, 0, "Vedligeholdelse af maskiner"},
    {3310, 0, "El og vand"},
    {3410, 0, "Afskrivning på maskiner"},
    {4010, 0, "Lønninger"},
    {4110, 0, "Feriepenge"},
    {5010, 0, "Renteudgifter"},
    {5110, 0, "Renteindtægter"},
    {5800, 1, "Private hævninger, kontant"},
    {6010, 0, "Bankkonto"},
    {6010, 5, "Opsparingskonto"},
    {6110, 0, "Kassebeholdning"},
    {6210, 0, "Debitorer"},
    {6310, 0, "Kreditorer"},
    {6410, 0, "Maskiner og inventar"},
    {6410, 1, "Traktor"},
    {6410, 2, "Mejetærsker"},
    {6410, 3, "Plov og harve"},
    {6410, 4, "Gammel vogn"},
    // The tractor's lifetime as the depreciation pictures post it: operations on 6411 against 6449, tax on 6412
    // against 6459.
    {6411, 1, "Traktor, levetid drift"},
    {6412, 1, "Traktor, levetid skat"},
    {6449, 1, "Traktor, modkonto levetid drift"},
    {6459, 1, "Traktor, modkonto levetid skat"},
    {6510, 0, "Indgående moms"},
    {6520, 0, "Udgående moms"},
    {6900, 0, "Mellemregning ejere"},
    {6900, 1, "Mellemregning Hans Demo"},
    {6900, 2, "Mellemregning Grete Demo"},
    {7010, 0, "Egenkapital"},
    {7110, 0, "Privat forbrug"},
    // The farm building as a depreciation object: its acquisition, opening value, depreciation and the
    // counter-account of its changes.
    {9600, 0, "Driftsbygning"},
    {9601, 0, "Anskaffelsessum"},
    {9627, 0, "Regnskabsmæssig værdi primo"},
    {9630, 0, "Akkumulerede afskrivninger"},
    {9639, 0, "Modkonto, driftsbygning"},
    // The machines as the budget's asset register: its lines are 6410's machines.
    {9650, 0, "Maskiner og inventar, anlæg"},
    // Where the cash book puts a posting without an account number.
    {7999, 65, "Uden kontonummer"},
    // The rounding of received invoices, which the Control review's copying of an account passes over.
    {8401, 0, "Øreafrunding"},
};

struct TDemoEjendom
{
    int SystemNummer;
    int EjendomsNummer;
    const char *Navn;
};

constexpr TDemoEjendom kEjendomme[] = {
    {5001, 10001, "Østergård"},
    {5002, 10002, "Vestergård"},
    // Three small properties whose four-digit numbers fit the move, copy and partnership columns; 3000 is
    // the partnership of 3001 and 3002.
    {5003, 3001, "Søndergård"},
    {5004, 3002, "Nordgård"},
    {5005, 3000, "Fælles I/S"},
};

struct TDemoLegalisering
{
    const char *UserId;
    int SystemNummer;
    int BrugerType;
};

// The consultant works on every property; the farmer and the subject consultant work on the first and
// read the second.
constexpr TDemoLegalisering kLegaliseringer[] = {
    {"DEMO", 5001, 10},
    {"DEMO", 5002, 10},
    {"DEMO", 5003, 10},
    {"DEMO", 5004, 10},
    {"DEMO", 5005, 10},
    {"LANDMAND", 5001, 30},
    {"LANDMAND", 5002, 31},
    {"BONDE", 5001, 30},
    {"BONDE", 5002, 31},
};

bool HoldsData(sqlite3 *Db, const QString &ServiceUser)
{
    TSqlStatement q(Db,
        "SELECT (SELECT count(*) FROM kreds) + (SELECT count(*) FROM kontoplan) "
        "+ (SELECT count(*) FROM ejendom) + (SELECT count(*) FROM bruger WHERE bruger_id <> ?1)");
    q.Bind(1, TUserDirectory::NormalisedId(ServiceUser));
    return q.Step() && q.Int(0) > 0;
}

// The demo users' password hashes in the order of kUsers. A hash takes its time by design, so each is
// worked out on a thread of its own.
std::vector<TPasswordHash> DemoHashes()
{
    std::vector<std::future<TPasswordHash>> pending;
    for (const TDemoUser &u : kUsers)
        pending.push_back(std::async(std::launch::async, [&u] { return TPasswordHash::Make(u.Password); }));
    std::vector<TPasswordHash> hashes;
    for (std::future<TPasswordHash> &hash : pending)
        hashes.push_back(hash.get());
    return hashes;
}

void LoadShared(sqlite3 *Db, const std::vector<TPasswordHash> &Hashes)
{
    TSqlStatement(Db, "INSERT INTO kreds (kreds_nr, navn) VALUES (?1, ?2)")
        .Bind(1, kKredsNr)
        .Bind(2, QStringLiteral("Demo Landboforening"))
        .Run();
    TSqlStatement(Db, "INSERT INTO kontoplan (kontoplan_nr, navn) VALUES (?1, ?2)")
        .Bind(1, kKontoplanNr)
        .Bind(2, QStringLiteral("Demokontoplan for landbrug"))
        .Run();
    for (const TDemoKonto &k : kKonti) {
        TSqlStatement(Db, "INSERT INTO konto (kontoplan_nr, grundkonto, specifikation, navn) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, kKontoplanNr)
            .Bind(2, k.Grundkonto)
            .Bind(3, k.Specifikation)
            .Bind(4, QString::fromUtf8(k.Navn))
            .Run();
    }
    for (const TDemoEjendom &e : kEjendomme) {
        TSqlStatement(Db,
            "INSERT INTO ejendom (system_nummer, kreds_nr, ejendoms_nummer, navn, kontoplan_nr) "
            "VALUES (?1, ?2, ?3, ?4, ?5)")
            .Bind(1, e.SystemNummer)
            .Bind(2, kKredsNr)
            .Bind(3, e.EjendomsNummer)
            .Bind(4, QString::fromUtf8(e.Navn))
            .Bind(5, kKontoplanNr)
            .Run();
    }
    for (std::size_t i = 0; i < std::size(kUsers); ++i) {
        const TDemoUser &u = kUsers[i];
        TUserRecord user;
        user.UserId = QString::fromUtf8(u.UserId);
        user.Name = QString::fromUtf8(u.Name);
        user.UserType = u.UserType;
        user.KredsNr = u.KredsNr;
        user.Administrator = u.Administrator;
        user.Email = QString::fromUtf8(u.Email);
        user.AjourDato = 20240115;
        user.AjourInit = QStringLiteral("DEMO");
        TUserDirectory::Save(Db, user, &Hashes[i]);
    }
    for (const TDemoLegalisering &l : kLegaliseringer) {
        TSqlStatement(Db, "INSERT INTO legalisering (bruger_id, system_nummer, bruger_type) VALUES (?1, ?2, ?3)")
            .Bind(1, QString::fromUtf8(l.UserId))
            .Bind(2, l.SystemNummer)
            .Bind(3, l.BrugerType)
            .Run();
    }
}

} // namespace

bool LoadDemoData(TStandinDatabase &Db, const QString &ServiceUser, const QDate &Dag)
{
    // A database that holds data costs no hashing.
    if (Db.With([&ServiceUser](sqlite3 *Db) { return HoldsData(Db, ServiceUser); }))
        return false;
    const std::vector<TPasswordHash> hashes = DemoHashes();
    return Db.Transaction([&](sqlite3 *Db) {
        if (HoldsData(Db, ServiceUser))
            return false;
        // Every module takes the day from Hovedmodul::Idag.
        const Hovedmodul::TDemoDag dag(Dag.isValid() ? Dag : Hovedmodul::Idag());
        LoadShared(Db, hashes);
        for (const TStandinModule *module : StandinModules()) {
            if (module->SeedDemo)
                module->SeedDemo(Db);
        }
        return true;
    });
}
