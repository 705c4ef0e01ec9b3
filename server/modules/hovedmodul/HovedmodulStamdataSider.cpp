// The pages of a property's master data below the fixed part: property information, office and
// agreements, the CPR numbers, the e-invoice setup and the free text. Each is read and saved whole, per
// property; a save wants the right to change the property's data. The server checks the CPR numbers
// (ten digits with a birth date) and the CVR and SE numbers that change (modulus 11), and answers a
// save of CPR numbers without the owner's with the invalid state 1502002, having stored the rest.

#include <QDate>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRows.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace Hovedmodul {
namespace {

constexpr int kSiderIngenAdgang = 1001003;
constexpr int kEjerCprMangler = 1502002;
constexpr int kSeNrUgyldigt = 1502006;
constexpr int kKontoplanUkendt = 1502011;
constexpr int kCprNrUgyldigt = 1502050;
constexpr int kFoersteBrugerUdenRet = 30;

constexpr const char *kSiderSchema[] = {
    // What the property information holds beyond the member's row of ejendom_stamdata.
    R"(CREATE TABLE IF NOT EXISTS ejendom_oplysninger (
        system_nummer INTEGER PRIMARY KEY REFERENCES ejendom,
        telefon2 TEXT NOT NULL DEFAULT '',
        traeffes2 TEXT NOT NULL DEFAULT '',
        telefon3 TEXT NOT NULL DEFAULT '',
        traeffes3 TEXT NOT NULL DEFAULT '',
        email2 TEXT NOT NULL DEFAULT '',
        deltager_i_is INTEGER NOT NULL DEFAULT 0,
        overfoerselsplan_nr INTEGER NOT NULL DEFAULT 0))",
    R"(CREATE TABLE IF NOT EXISTS ejendom_cpr (
        system_nummer INTEGER PRIMARY KEY REFERENCES ejendom,
        ejer TEXT NOT NULL DEFAULT '',
        aegtefaelle TEXT NOT NULL DEFAULT ''))",
    // The working group is the register's (ejendom_hold).
    R"(CREATE TABLE IF NOT EXISTS ejendom_kontor (
        system_nummer INTEGER PRIMARY KEY REFERENCES ejendom,
        kode_forsendelse INTEGER NOT NULL DEFAULT 0,
        konsulent_skat TEXT NOT NULL DEFAULT '',
        email_konsulent_skat TEXT NOT NULL DEFAULT '',
        konsulent_drift TEXT NOT NULL DEFAULT '',
        email_konsulent_drift TEXT NOT NULL DEFAULT '',
        regnskabsassistent TEXT NOT NULL DEFAULT '',
        email_regnskabsassistent TEXT NOT NULL DEFAULT '',
        tillad_moms TEXT NOT NULL DEFAULT '',
        tillad_skat TEXT NOT NULL DEFAULT '',
        tillad_drift TEXT NOT NULL DEFAULT '',
        tillad_budget TEXT NOT NULL DEFAULT '',
        statusseddel_landmand TEXT NOT NULL DEFAULT ''))",
    // The notice address is the property information's first e-mail address, the accounts assistant's the
    // office page's.
    R"(CREATE TABLE IF NOT EXISTS ejendom_efaktura (
        system_nummer INTEGER PRIMARY KEY REFERENCES ejendom,
        email_ekstern TEXT NOT NULL DEFAULT '',
        email_arkiv_kode TEXT NOT NULL DEFAULT '',
        advisering_frekvens INTEGER NOT NULL DEFAULT 0,
        advisering_tidspunkt INTEGER NOT NULL DEFAULT 0,
        advarsel_folvang INTEGER NOT NULL DEFAULT 0,
        start_da_konto INTEGER NOT NULL DEFAULT 0,
        overfoeres_til INTEGER NOT NULL DEFAULT 0,
        passiv_pelvar INTEGER NOT NULL DEFAULT 0))",
    R"(CREATE TABLE IF NOT EXISTS ejendom_tekst (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        linie_nr INTEGER NOT NULL,
        tekst TEXT NOT NULL,
        PRIMARY KEY (system_nummer, linie_nr)))",
    // When the task management of a period was last saved, and by whom.
    R"(CREATE TABLE IF NOT EXISTS ejendom_opgavestyring (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        fra_dato INTEGER NOT NULL,
        til_dato INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        PRIMARY KEY (system_nummer, fra_dato, til_dato)))",
};

constexpr const char *kSelectOplysninger
    = "SELECT e.system_nummer, e.kontoplan_nr AS kontoplanNummer, s.se_nr AS seNr, s.se_nr_sted0 AS seNrSted0, "
      "s.prod_nr AS prodNr, s.dag_primo_drift AS dagPrimoDrift, s.maaned_primo_drift AS maanedPrimoDrift, "
      "s.dag_ultimo_drift AS dagUltimoDrift, s.maaned_ultimo_drift AS maanedUltimoDrift, "
      "s.dag_primo_skat AS dagPrimoSkat, s.maaned_primo_skat AS maanedPrimoSkat, "
      "s.dag_ultimo_skat AS dagUltimoSkat, s.maaned_ultimo_skat AS maanedUltimoSkat, "
      "s.telefon1 AS telefonNr1, s.traeffes1 AS traeffesBedst1, o.telefon2 AS telefonNr2, "
      "o.traeffes2 AS traeffesBedst2, o.telefon3 AS telefonNr3, o.traeffes3 AS traeffesBedst3, "
      "s.email1 AS emailAdresse1, o.email2 AS emailAdresse2, "
      "(SELECT count(DISTINCT kode) FROM sted WHERE sted.system_nummer = e.system_nummer) "
      "AS antalOprettedeStedkoder, o.deltager_i_is AS deltagerIIS, s.er_is AS erIS, "
      "o.overfoerselsplan_nr AS overfoerselsPlanNr, s.arkiv_mail AS arkivMail, "
      "s.legalisering_mail AS legaliseringMail, s.eannr AS eannr "
      "FROM ejendom e LEFT JOIN ejendom_stamdata s ON s.system_nummer = e.system_nummer "
      "LEFT JOIN ejendom_oplysninger o ON o.system_nummer = e.system_nummer "
      "WHERE e.system_nummer = ?1 AND e.kreds_nr = ?2";

constexpr const char *kSelectKontor
    = "SELECT e.system_nummer, coalesce(h.hold, '') AS holdNr, k.kode_forsendelse AS kodeForsendelsesAdresse, "
      "k.konsulent_skat AS okonomiKonsulentSkat, k.email_konsulent_skat AS emailOkonomiKonsulentSkat, "
      "k.konsulent_drift AS okonomiKonsulentDrift, k.email_konsulent_drift AS emailOkonomiKonsulentDrift, "
      "k.regnskabsassistent AS regnskabsAssistent, k.email_regnskabsassistent AS emailRegnskabsAssistent, "
      "k.tillad_moms AS tilladMomsOpgoerelse, k.tillad_skat AS tilladSkatteRegnskab, "
      "k.tillad_drift AS tilladDriftsRegnskab, k.tillad_budget AS tilladBudgetKontrol, "
      "k.statusseddel_landmand AS statusSeddelIndsendesAfLandmand "
      "FROM ejendom e LEFT JOIN ejendom_kontor k ON k.system_nummer = e.system_nummer "
      "LEFT JOIN ejendom_hold h ON h.system_nummer = e.system_nummer "
      "WHERE e.system_nummer = ?1 AND e.kreds_nr = ?2";

constexpr const char *kSelectCpr = "SELECT e.system_nummer, coalesce(c.ejer, '') AS personnummerEjer, "
                                   "coalesce(c.aegtefaelle, '') AS personnummerAagtefaalle "
                                   "FROM ejendom e LEFT JOIN ejendom_cpr c ON c.system_nummer = e.system_nummer "
                                   "WHERE e.system_nummer = ?1 AND e.kreds_nr = ?2";

constexpr const char *kSelectEfaktura
    = "SELECT e.system_nummer, coalesce(s.email1, '') AS emailAdresse1, "
      "coalesce(k.email_regnskabsassistent, '') AS emailRegnskabsAssistent, f.email_ekstern AS emailEkstern, "
      "f.email_arkiv_kode AS emailArkivMailKode, f.advisering_frekvens AS adviseringsFrekvens, "
      "f.advisering_tidspunkt AS adviseringsTidspunkt, f.advarsel_folvang AS advarselPaaFolvang, "
      "f.start_da_konto AS startDaKonto, f.overfoeres_til AS overfoeresTil, f.passiv_pelvar AS passivPelvar "
      "FROM ejendom e LEFT JOIN ejendom_stamdata s ON s.system_nummer = e.system_nummer "
      "LEFT JOIN ejendom_kontor k ON k.system_nummer = e.system_nummer "
      "LEFT JOIN ejendom_efaktura f ON f.system_nummer = e.system_nummer WHERE e.system_nummer = ?1";

struct TDemoSider
{
    int SystemNummer;
    const char *CprEjer;
    const char *CprAegtefaelle;
    const char *Telefon2;
    const char *Traeffes2;
    const char *Email2;
    const char *KonsulentSkat;
    const char *KonsulentDrift;
    const char *Assistent;
    const char *EmailAssistent;
    int KodeForsendelse;
    const char *EmailEkstern;
    int StartDaKonto;
    int OverfoeresTil;
    std::initializer_list<const char *> Tekster;
};

const TDemoSider kDemoSider[] = {
    {5001, "1503621009", "0207702005", "40 11 22 33", "Hele dagen", "mette@oestergaard.dk", "Karen Skov", "Peter Lund",
        "Lise Dahl", "lise.dahl@demolandbo.dk", 1, "bogholderi@faelleskontor.dk", 700000, 1,
        {"Kvægbesætning ca. 180 årskøer.", "Maskinstation på ejendommen.", "Regnskab afleveres senest 1. marts."}},
    {5002, "2811824006", "0905753002", "", "", "", "Karen Skov", "Ole Berg", "Lise Dahl", "lise.dahl@demolandbo.dk", 2,
        "", 0, 0, {"Planteavl og slagtesvin.", "Forpagter 40 ha af naboen."}},
    {5003, "1204651003", "", "", "", "", "Karen Skov", "Ole Berg", "Lise Dahl", "lise.dahl@demolandbo.dk", 2, "", 0, 0,
        {"Malkekvæg, deltager i Fælles I/S."}},
};

// The text of a stored error (its lines joined by CR); "Fejlkode n." when there is none.
EStandinFault Afvist(sqlite3 *Db, int Code, const char *Property)
{
    auto members = std::make_shared<generel::TInvalidStateException>();
    members->setPropertyName(QString::fromLatin1(Property));
    members->setErrorCode(Code);
    const QString text = Refusal(Db, Code).Message();
    members->setErrorText(text);
    return EStandinFault(generel::TInvalidStateException::WireException, std::move(members), text);
}

// The user may change the property's data: a system administrator; a user below the farmers' types of the
// property's district, not its administrator; a farmer legalised on the property.
void KontrollerSideRet(const TCall &Call, sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db, "SELECT kreds_nr FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    if (!q.Step())
        throw Refusal(Db, kEjendomUkendt);
    const int kreds = int(q.Int(0));
    const TUserRecord bruger = Sikkerhed::SessionUser(Call, Db);
    if (bruger.UserType == Sikkerhed::kSystemAdministrator)
        return;
    if (bruger.UserType < kFoersteBrugerUdenRet) {
        if (bruger.KredsNr == kreds && bruger.UserType != Sikkerhed::kKredsAdministrator)
            return;
        throw Refusal(Db, kSiderIngenAdgang);
    }
    TSqlStatement legal(Db, "SELECT 1 FROM legalisering WHERE upper(bruger_id) = upper(?1) AND system_nummer = ?2");
    legal.Bind(1, bruger.UserId).Bind(2, SystemNummer);
    if (!legal.Step())
        throw Refusal(Db, kSiderIngenAdgang);
}

bool ErCifre(const QString &Tekst)
{
    for (const QChar c : Tekst) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !Tekst.isEmpty();
}

// The last digit is the check digit of the others: weights 2 to 7 from the right, repeating.
bool Modulus11(const QString &Cifre)
{
    if (!ErCifre(Cifre) || Cifre.size() < 2)
        return false;
    int sum = 0;
    int vaegt = 2;
    for (qsizetype i = Cifre.size() - 2; i >= 0; --i) {
        sum += (Cifre.at(i).unicode() - u'0') * vaegt;
        vaegt = vaegt == 7 ? 2 : vaegt + 1;
    }
    const int rest = sum % 11;
    return rest != 1 && Cifre.back().unicode() - u'0' == (rest == 0 ? 0 : 11 - rest);
}

// A ddmmyyssss number whose birth date exists, the century taken from the serial number.
bool GyldigtCprNr(const QString &Nr)
{
    if (Nr.size() != 10 || !ErCifre(Nr))
        return false;
    const int aar = Nr.mid(4, 2).toInt();
    const int loebenr = Nr.mid(6, 4).toInt();
    int aarhundrede = 1900;
    if ((loebenr >= 4000 && loebenr < 5000) || loebenr >= 9000)
        aarhundrede = aar <= 36 ? 2000 : 1900;
    else if (loebenr >= 5000)
        aarhundrede = aar <= 57 ? 2000 : 1800;
    return QDate(aarhundrede + aar, Nr.mid(2, 2).toInt(), Nr.mid(0, 2).toInt()).isValid();
}

template<class T>
std::shared_ptr<T> LaesSide(sqlite3 *Db, const char *Select, int SystemNummer, int KredsNummer)
{
    TSqlStatement q(Db, Select);
    q.Bind(1, SystemNummer).Bind(2, KredsNummer);
    if (!q.Step())
        throw Refusal(Db, kEjendomUkendt);
    auto side = RowValue<T>(q);
    side->setId(IdOfRow(q.Int(0)));
    return side;
}

hovedmodul::StamdataEjendomsoplysningerState LaesOplysninger(sqlite3 *Db, int SystemNummer, int KredsNummer)
{
    auto o = LaesSide<hovedmodul::TStamdataEjendomsoplysningerState>(Db, kSelectOplysninger, SystemNummer, KredsNummer);
    o->setSysNr(QString::number(SystemNummer));
    return o;
}

hovedmodul::StamdataOpsaetninge_fakturaState LaesEfaktura(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db, kSelectEfaktura);
    q.Bind(1, SystemNummer);
    if (!q.Step())
        throw Refusal(Db, kEjendomUkendt);
    auto f = RowValue<hovedmodul::TStamdataOpsaetninge_fakturaState>(q);
    f->setId(IdOfRow(SystemNummer));
    return f;
}

// Rows for a property that has none yet: the member's row takes the property's name as its owner.
void SikrRaekker(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement(Db,
        "INSERT OR IGNORE INTO ejendom_stamdata (system_nummer, medlem_navn) "
        "SELECT system_nummer, navn FROM ejendom WHERE system_nummer = ?1")
        .Bind(1, SystemNummer)
        .Run();
    for (const char *tabel : {"ejendom_oplysninger", "ejendom_kontor", "ejendom_efaktura", "ejendom_cpr"})
        TSqlStatement(Db, std::string("INSERT OR IGNORE INTO ") + tabel + " (system_nummer) VALUES (?1)")
            .Bind(1, SystemNummer)
            .Run();
}

void GemOplysninger(sqlite3 *Db, int SystemNummer, const hovedmodul::TStamdataEjendomsoplysningerState &O)
{
    TSqlStatement gemt(Db,
        "SELECT coalesce(s.se_nr, 0), coalesce(s.se_nr_sted0, 0), e.kontoplan_nr FROM ejendom e "
        "LEFT JOIN ejendom_stamdata s ON s.system_nummer = e.system_nummer WHERE e.system_nummer = ?1");
    gemt.Bind(1, SystemNummer);
    gemt.Step();
    const struct
    {
        int Ny;
        qint64 Gemt;
        const char *Egenskab;
    } numre[] = {{O.seNr(), gemt.Int(0), "seNr"}, {O.seNrSted0(), gemt.Int(1), "seNrSted0"}};
    for (const auto &n : numre) {
        if (n.Ny != n.Gemt && n.Ny != 0 && !Modulus11(QString::number(n.Ny)))
            throw Afvist(Db, kSeNrUgyldigt, n.Egenskab);
    }
    if (O.kontoplanNummer() != gemt.Int(2)) {
        TSqlStatement plan(Db, "SELECT 1 FROM kontoplan WHERE kontoplan_nr = ?1");
        plan.Bind(1, O.kontoplanNummer());
        if (!plan.Step())
            throw Afvist(Db, kKontoplanUkendt, "kontoplanNummer");
    }
    SikrRaekker(Db, SystemNummer);
    TSqlStatement(Db,
        "UPDATE ejendom_stamdata SET se_nr = ?2, se_nr_sted0 = ?3, prod_nr = ?4, dag_primo_drift = ?5, "
        "maaned_primo_drift = ?6, dag_ultimo_drift = ?7, maaned_ultimo_drift = ?8, dag_primo_skat = ?9, "
        "maaned_primo_skat = ?10, dag_ultimo_skat = ?11, maaned_ultimo_skat = ?12, telefon1 = ?13, traeffes1 = ?14, "
        "email1 = ?15, arkiv_mail = ?16, eannr = ?17 WHERE system_nummer = ?1")
        .Bind(1, SystemNummer)
        .Bind(2, O.seNr())
        .Bind(3, O.seNrSted0())
        .Bind(4, qint64(O.prodNr()))
        .Bind(5, O.dagPrimoDrift())
        .Bind(6, O.maanedPrimoDrift())
        .Bind(7, O.dagUltimoDrift())
        .Bind(8, O.maanedUltimoDrift())
        .Bind(9, O.dagPrimoSkat())
        .Bind(10, O.maanedPrimoSkat())
        .Bind(11, O.dagUltimoSkat())
        .Bind(12, O.maanedUltimoSkat())
        .Bind(13, O.telefonNr1())
        .Bind(14, O.traeffesBedst1())
        .Bind(15, O.emailAdresse1())
        .Bind(16, O.arkivMail())
        .Bind(17, O.eannr())
        .Run();
    TSqlStatement(Db,
        "UPDATE ejendom_oplysninger SET telefon2 = ?2, traeffes2 = ?3, telefon3 = ?4, traeffes3 = ?5, email2 = ?6 "
        "WHERE system_nummer = ?1")
        .Bind(1, SystemNummer)
        .Bind(2, O.telefonNr2())
        .Bind(3, O.traeffesBedst2())
        .Bind(4, O.telefonNr3())
        .Bind(5, O.traeffesBedst3())
        .Bind(6, O.emailAdresse2())
        .Run();
    TSqlStatement(Db, "UPDATE ejendom SET kontoplan_nr = ?2 WHERE system_nummer = ?1")
        .Bind(1, SystemNummer)
        .Bind(2, O.kontoplanNummer())
        .Run();
}

void GemKontor(sqlite3 *Db, int SystemNummer, const hovedmodul::TStamdataKontorAftalerState &K)
{
    SikrRaekker(Db, SystemNummer);
    TSqlStatement(Db,
        "UPDATE ejendom_kontor SET kode_forsendelse = ?2, konsulent_skat = ?3, email_konsulent_skat = ?4, "
        "konsulent_drift = ?5, email_konsulent_drift = ?6, regnskabsassistent = ?7, email_regnskabsassistent = ?8 "
        "WHERE system_nummer = ?1")
        .Bind(1, SystemNummer)
        .Bind(2, K.kodeForsendelsesAdresse())
        .Bind(3, K.okonomiKonsulentSkat())
        .Bind(4, K.emailOkonomiKonsulentSkat())
        .Bind(5, K.okonomiKonsulentDrift())
        .Bind(6, K.emailOkonomiKonsulentDrift())
        .Bind(7, K.regnskabsAssistent())
        .Bind(8, K.emailRegnskabsAssistent())
        .Run();
    const QString hold = K.holdNr().trimmed();
    if (hold.isEmpty()) {
        TSqlStatement(Db, "DELETE FROM ejendom_hold WHERE system_nummer = ?1").Bind(1, SystemNummer).Run();
        return;
    }
    TSqlStatement(Db, "INSERT OR REPLACE INTO ejendom_hold (system_nummer, hold) VALUES (?1, ?2)")
        .Bind(1, SystemNummer)
        .Bind(2, hold)
        .Run();
}

// Refuses a number that is given and no CPR number; stores both; answers whether the owner's is there.
bool GemCpr(sqlite3 *Db, int SystemNummer, const hovedmodul::TStamdataCprNumreState &C)
{
    const QString ejer = C.personnummerEjer().trimmed();
    const QString aegtefaelle = C.personnummerAagtefaalle().trimmed();
    if (!ejer.isEmpty() && !GyldigtCprNr(ejer))
        throw Afvist(Db, kCprNrUgyldigt, "personnummerEjer");
    if (!aegtefaelle.isEmpty() && !GyldigtCprNr(aegtefaelle))
        throw Afvist(Db, kCprNrUgyldigt, "personnummerAagtefaalle");
    SikrRaekker(Db, SystemNummer);
    TSqlStatement(Db, "UPDATE ejendom_cpr SET ejer = ?2, aegtefaelle = ?3 WHERE system_nummer = ?1")
        .Bind(1, SystemNummer)
        .Bind(2, ejer)
        .Bind(3, aegtefaelle)
        .Run();
    return !ejer.isEmpty();
}

void GemEfaktura(sqlite3 *Db, int SystemNummer, const hovedmodul::TStamdataOpsaetninge_fakturaState &F)
{
    SikrRaekker(Db, SystemNummer);
    TSqlStatement(Db, "UPDATE ejendom_stamdata SET email1 = ?2 WHERE system_nummer = ?1")
        .Bind(1, SystemNummer)
        .Bind(2, F.emailAdresse1())
        .Run();
    TSqlStatement(Db, "UPDATE ejendom_kontor SET email_regnskabsassistent = ?2 WHERE system_nummer = ?1")
        .Bind(1, SystemNummer)
        .Bind(2, F.emailRegnskabsAssistent())
        .Run();
    TSqlStatement(Db,
        "UPDATE ejendom_efaktura SET email_ekstern = ?2, email_arkiv_kode = ?3, advisering_frekvens = ?4, "
        "advisering_tidspunkt = ?5, advarsel_folvang = ?6, start_da_konto = ?7, overfoeres_til = ?8, "
        "passiv_pelvar = ?9 WHERE system_nummer = ?1")
        .Bind(1, SystemNummer)
        .Bind(2, F.emailEkstern())
        .Bind(3, F.emailArkivMailKode())
        .Bind(4, F.adviseringsFrekvens())
        .Bind(5, F.adviseringsTidspunkt())
        .Bind(6, int(F.advarselPaaFolvang()))
        .Bind(7, F.startDaKonto())
        .Bind(8, F.overfoeresTil())
        .Bind(9, int(F.passivPelvar()))
        .Run();
}

hovedmodul::StamdataTekstStateArray LaesTekster(sqlite3 *Db, int SystemNummer, int KredsNummer)
{
    TSqlStatement ejendom(Db, "SELECT 1 FROM ejendom WHERE system_nummer = ?1 AND kreds_nr = ?2");
    ejendom.Bind(1, SystemNummer).Bind(2, KredsNummer);
    if (!ejendom.Step())
        throw Refusal(Db, kEjendomUkendt);
    hovedmodul::StamdataTekstStateArray tekster;
    TSqlStatement q(Db, "SELECT linie_nr, tekst FROM ejendom_tekst WHERE system_nummer = ?1 ORDER BY linie_nr");
    q.Bind(1, SystemNummer);
    while (q.Step()) {
        auto t = std::make_shared<hovedmodul::TStamdataTekstState>();
        t->setId(QStringLiteral("%1-%2").arg(SystemNummer).arg(q.Int(0)));
        t->setTekst(q.Text(1));
        tekster.append(t);
    }
    return tekster;
}

void GemTekster(sqlite3 *Db, int SystemNummer, const hovedmodul::StamdataTekstStateArray &Tekster)
{
    TSqlStatement(Db, "DELETE FROM ejendom_tekst WHERE system_nummer = ?1").Bind(1, SystemNummer).Run();
    int linie = 0;
    for (const hovedmodul::StamdataTekstState &t : Tekster) {
        if (!t)
            continue;
        TSqlStatement(Db, "INSERT INTO ejendom_tekst (system_nummer, linie_nr, tekst) VALUES (?1, ?2, ?3)")
            .Bind(1, SystemNummer)
            .Bind(2, ++linie)
            .Bind(3, t->tekst())
            .Run();
    }
}

struct TDemoSideTekst
{
    int Kode;
    const char *Tekst;
};

// The texts of what the pages refuse and ask.
constexpr TDemoSideTekst kSiderTekster[] = {
    {kEjerCprMangler, "Driftsherrens CPR-nummer skal udfyldes."},
    {kSeNrUgyldigt, "CVR- eller SE-nummeret er ugyldigt (modulus 11)."},
    {kKontoplanUkendt, "Kontoplanen findes ikke."},
    {1502030, "Overførselsplan nummer skal være mellem 0 og 5."},
    {kCprNrUgyldigt, "CPR-nummeret er ugyldigt. Det skal bestå af 10 cifre og begynde med en fødselsdato."},
    {1502054, "CPR-nummeret opfylder ikke modulus 11-kontrollen. Vil du godkende det alligevel?"},
    {1502055, "Feltet har allerede et nummer. Vil du overskrive det?"},
    {1502060, "Driftsherrens CPR-nummer %s indeholder ikke en gyldig fødselsdato."},
    {1502061, "Ægtefællens/samleverens CPR-nummer %s indeholder ikke en gyldig fødselsdato."},
    {1502100, "Vil du gemme ændringerne i teksterne?"},
    {1637015, "Det gentagne EAN-nummer er ikke det samme som det indtastede."},
    {1637030, "EAN-nummeret er ugyldigt. Det skal have 13 cifre og opfylde modulus 10-kontrollen."},
};

} // namespace

void CreateStamdataSiderSchema(sqlite3 *Db)
{
    for (const char *statement : kSiderSchema)
        TStandinDatabase::Exec(Db, statement);
}

void SeedStamdataSiderDemo(sqlite3 *Db)
{
    for (const TDemoSider &d : kDemoSider) {
        SikrRaekker(Db, d.SystemNummer);
        TSqlStatement(Db, "UPDATE ejendom_cpr SET ejer = ?2, aegtefaelle = ?3 WHERE system_nummer = ?1")
            .Bind(1, d.SystemNummer)
            .Bind(2, QString::fromLatin1(d.CprEjer))
            .Bind(3, QString::fromLatin1(d.CprAegtefaelle))
            .Run();
        TSqlStatement(
            Db, "UPDATE ejendom_oplysninger SET telefon2 = ?2, traeffes2 = ?3, email2 = ?4 WHERE system_nummer = ?1")
            .Bind(1, d.SystemNummer)
            .Bind(2, QString::fromUtf8(d.Telefon2))
            .Bind(3, QString::fromUtf8(d.Traeffes2))
            .Bind(4, QString::fromUtf8(d.Email2))
            .Run();
        TSqlStatement(Db,
            "UPDATE ejendom_kontor SET kode_forsendelse = ?2, konsulent_skat = ?3, email_konsulent_skat = ?4, "
            "konsulent_drift = ?5, regnskabsassistent = ?6, email_regnskabsassistent = ?7, tillad_moms = 'J', "
            "tillad_skat = 'J', tillad_drift = 'N', tillad_budget = 'N' WHERE system_nummer = ?1")
            .Bind(1, d.SystemNummer)
            .Bind(2, d.KodeForsendelse)
            .Bind(3, QString::fromUtf8(d.KonsulentSkat))
            .Bind(4, QStringLiteral("karen.skov@demolandbo.dk"))
            .Bind(5, QString::fromUtf8(d.KonsulentDrift))
            .Bind(6, QString::fromUtf8(d.Assistent))
            .Bind(7, QString::fromUtf8(d.EmailAssistent))
            .Run();
        TSqlStatement(Db,
            "UPDATE ejendom_efaktura SET email_ekstern = ?2, start_da_konto = ?3, overfoeres_til = ?4 "
            "WHERE system_nummer = ?1")
            .Bind(1, d.SystemNummer)
            .Bind(2, QString::fromUtf8(d.EmailEkstern))
            .Bind(3, d.StartDaKonto)
            .Bind(4, d.OverfoeresTil)
            .Run();
        int linie = 0;
        for (const char *tekst : d.Tekster)
            TSqlStatement(Db, "INSERT INTO ejendom_tekst (system_nummer, linie_nr, tekst) VALUES (?1, ?2, ?3)")
                .Bind(1, d.SystemNummer)
                .Bind(2, ++linie)
                .Bind(3, QString::fromUtf8(tekst))
                .Run();
    }
    GemFejltekstOmraade(Db, 502, QStringLiteral("Stamdata"));
    GemFejltekstOmraade(Db, 637, QStringLiteral("E-faktura"));
    for (const TDemoSideTekst &t : kSiderTekster) {
        TSqlStatement findes(Db, "SELECT 1 FROM fejltekst WHERE delopgave_nr = ?1 AND fejl_nr = ?2");
        findes.Bind(1, (t.Kode - 1000000) / 1000).Bind(2, t.Kode % 1000);
        if (!findes.Step())
            GemFejltekst(Db, t.Kode, 1, QString::fromUtf8(t.Tekst));
    }
}

void RegisterStamdataSider(TFacade &Facade)
{
    Facade.hentStamdataEjendomsoplysninger(TAccess::Read, [](TCall &C, TFacade::THentStamdataEjendomsoplysninger &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return LaesOplysninger(Db, A.systemNummer, A.kredsNummer); });
    });
    Facade.saveStamdataEjendomsoplysninger(
        TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoMainAccess)),
        [](TCall &C, TFacade::TSaveStamdataEjendomsoplysninger &A) {
            const auto &oplysninger = Given(A.stamdata, "stamdata");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                KontrollerSideRet(C, Db, A.systemNummer);
                GemOplysninger(Db, A.systemNummer, oplysninger);
                return LaesOplysninger(Db, A.systemNummer, A.kredsNummer);
            });
        });
    Facade.hentStamdataKontorAftaler(TAccess::Read, [](TCall &C, TFacade::THentStamdataKontorAftaler &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            return LaesSide<hovedmodul::TStamdataKontorAftalerState>(Db, kSelectKontor, A.systemNummer, A.kredsNummer);
        });
    });
    Facade.saveStamdataKontorAftaler(
        TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoMainAccess)),
        [](TCall &C, TFacade::TSaveStamdataKontorAftaler &A) {
            const auto &aftaler = Given(A.stamdata, "stamdata");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                KontrollerSideRet(C, Db, A.systemNummer);
                GemKontor(Db, A.systemNummer, aftaler);
                return LaesSide<hovedmodul::TStamdataKontorAftalerState>(
                    Db, kSelectKontor, A.systemNummer, A.kredsNummer);
            });
        });
    Facade.hentStamdataCprNumre(
        TAccess::Secret(Right::Property("systemNummer", TLegalisation::Read).Refusing(kNoMainAccess)),
        [](TCall &C, TFacade::THentStamdataCprNumre &A) {
            A.Result = C.Server.Db.With([&](sqlite3 *Db) {
                return LaesSide<hovedmodul::TStamdataCprNumreState>(Db, kSelectCpr, A.systemNummer, A.kredsNummer);
            });
        });
    Facade.saveStamdataCprNumre(TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoMainAccess)),
        [](TCall &C, TFacade::TSaveStamdataCprNumre &A) {
            const auto &numre = Given(A.stamdata, "stamdata");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                KontrollerSideRet(C, Db, A.systemNummer);
                if (!GemCpr(Db, A.systemNummer, numre)) {
                    auto fejl = std::make_shared<generel::TInvalidStateState>();
                    fejl->setObjectID(IdOfRow(A.systemNummer));
                    fejl->setPropertyName(QStringLiteral("personnummerEjer"));
                    fejl->setErrorCode(kEjerCprMangler);
                    fejl->setErrorText(Refusal(Db, kEjerCprMangler).Message());
                    A.fejl.append(fejl);
                }
                return LaesSide<hovedmodul::TStamdataCprNumreState>(Db, kSelectCpr, A.systemNummer, A.kredsNummer);
            });
        });
    Facade.hentStamdataOpsaetninge_faktura(TAccess::Read, [](TCall &C, TFacade::THentStamdataOpsaetninge_faktura &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return LaesEfaktura(Db, A.systemNummer); });
    });
    Facade.saveStamdataOpsaetninge_faktura(TAccess::Change(Right::Property("systemNummer").Refusing(kNoMainAccess)),
        [](TCall &C, TFacade::TSaveStamdataOpsaetninge_faktura &A) {
            const auto &opsaetning = Given(A.stamdata, "stamdata");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                KontrollerSideRet(C, Db, A.systemNummer);
                GemEfaktura(Db, A.systemNummer, opsaetning);
                return LaesEfaktura(Db, A.systemNummer);
            });
        });
    Facade.hentStamdataTekst(TAccess::Read, [](TCall &C, TFacade::THentStamdataTekst &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return LaesTekster(Db, A.systemNummer, A.kredsNummer); });
    });
    Facade.saveStamdataTekst(TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoMainAccess)),
        [](TCall &C, TFacade::TSaveStamdataTekst &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                KontrollerSideRet(C, Db, A.systemNummer);
                GemTekster(Db, A.systemNummer, A.tekster);
            });
        });
    Facade.saveStamdataOpgavestyring(
        TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoMainAccess)),
        [](TCall &C, TFacade::TSaveStamdataOpgavestyring &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                KontrollerSideRet(C, Db, A.systemNummer);
                TSqlStatement(Db,
                    "INSERT INTO ejendom_opgavestyring (system_nummer, fra_dato, til_dato, ajour_dato, ajour_ini) "
                    "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (system_nummer, fra_dato, til_dato) "
                    "DO UPDATE SET ajour_dato = excluded.ajour_dato, ajour_ini = excluded.ajour_ini")
                    .Bind(1, A.systemNummer)
                    .Bind(2, A.fraDato)
                    .Bind(3, A.tilDato)
                    .Bind(4, Today())
                    .Bind(5, Initialer(C))
                    .Run();
            });
        });
    // Complete while the owner's CPR number is there.
    Facade.checkPersonOpl(TAccess::Read, [](TCall &C, TFacade::TCheckPersonOpl &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            KontrollerEjendom(Db, A.systemNummer);
            TSqlStatement q(Db, "SELECT 1 FROM ejendom_cpr WHERE system_nummer = ?1 AND ejer <> ''");
            q.Bind(1, A.systemNummer);
            return q.Step() ? 0 : 1;
        });
    });
    // A property is marked, or unmarked, as a test property only with its own SE number of place 0.
    Facade.validSEnrAndDemo(TAccess::Read, [](TCall &C, TFacade::TValidSEnrAndDemo &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            KontrollerEjendom(Db, A.systemNummer);
            TSqlStatement q(Db, "SELECT 1 FROM ejendom_stamdata WHERE system_nummer = ?1 AND se_nr_sted0 = ?2");
            q.Bind(1, A.systemNummer).Bind(2, A.seNr);
            return A.seNr > 0 && q.Step();
        });
    });
}

} // namespace Hovedmodul
