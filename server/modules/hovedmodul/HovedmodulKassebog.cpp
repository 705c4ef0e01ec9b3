// The district office's register of received cash books (kind 1) and status slips (kind 2): per property,
// year and kind a flag for each month, with who last changed them and when. A list has a line for every
// open property of the district in the working groups asked for, received or not; a line is known by its
// property, year and kind, so a line never saved is stored by its first save. Only users who may change
// property data in the district (below type 30, not the district administrator) save; users below 30 list.

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace Hovedmodul {
namespace {

constexpr int kMaaneder = 12;
constexpr int kKassebog = 1;
constexpr int kStatusseddel = 2;
constexpr int kKassebogIngenAdgang = 1001003;

constexpr const char *kKassebogSchema[] = {
    // The working group ("hold") of the office that handles a property; none when the property has no row.
    R"(CREATE TABLE IF NOT EXISTS ejendom_hold (
        system_nummer INTEGER PRIMARY KEY REFERENCES ejendom,
        hold TEXT NOT NULL))",
    // "maaneder": twelve characters, January first, "1" for a month received.
    R"(CREATE TABLE IF NOT EXISTS modtaget_kassebog (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        aar INTEGER NOT NULL,
        modtaget_type INTEGER NOT NULL,
        maaneder TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_init TEXT NOT NULL,
        PRIMARY KEY (system_nummer, aar, modtaget_type)))",
};

struct TDemoHold
{
    int SystemNummer;
    const char *Hold;
};

constexpr TDemoHold kDemoHold[] = {{5001, "03"}, {5002, "07"}};

struct TDemoModtaget
{
    int SystemNummer;
    int AarTilbage; // 0 the current year
    int ModtagetType;
    const char *Maaneder;
};

// Østergård has handed in last year's cash book and this year's first two months; Vestergård this year's
// January status slip.
constexpr TDemoModtaget kDemoModtaget[] = {
    {5001, 1, kKassebog, "111111111111"},
    {5001, 0, kKassebog, "110000000000"},
    {5002, 0, kStatusseddel, "100000000000"},
};

QString Maaneder(const QList<bool> &Modtaget)
{
    QString tekst(kMaaneder, QLatin1Char('0'));
    for (int i = 0; i < kMaaneder && i < Modtaget.size(); ++i) {
        if (Modtaget.at(i))
            tekst[i] = QLatin1Char('1');
    }
    return tekst;
}

QList<bool> Modtaget(const QString &Maaneder)
{
    QList<bool> flag;
    for (int i = 0; i < kMaaneder; ++i)
        flag.append(i < Maaneder.size() && Maaneder.at(i) == QLatin1Char('1'));
    return flag;
}

void KontrollerType(int ModtagetType)
{
    if (ModtagetType != kKassebog && ModtagetType != kStatusseddel)
        throw EStandinFault::Application(QStringLiteral("Ukendt modtagelsestype: %1").arg(ModtagetType));
}

// A line of the register is named by what it holds, so a line listed before it was ever saved keeps its
// id when it is stored.
QString LinieId(int SystemNummer, int Aar, int ModtagetType)
{
    return QStringLiteral("%1-%2-%3").arg(SystemNummer).arg(Aar).arg(ModtagetType);
}

// The lines of the properties that Where picks (its parameters from ?3 on), for year ?1 and kind ?2.
constexpr const char *kKassebogSelect
    = "SELECT e.system_nummer, e.ejendoms_nummer, coalesce(s.medlem_navn, e.navn), coalesce(h.hold, ''), "
      "coalesce(m.maaneder, ''), coalesce(m.ajour_dato, 0), coalesce(m.ajour_init, '') "
      "FROM ejendom e LEFT JOIN ejendom_stamdata s ON s.system_nummer = e.system_nummer "
      "LEFT JOIN ejendom_hold h ON h.system_nummer = e.system_nummer "
      "LEFT JOIN modtaget_kassebog m ON m.system_nummer = e.system_nummer AND m.aar = ?1 AND m.modtaget_type = ?2 ";

// A closed property hands nothing in: it is left out of the register.
constexpr const char *kIkkeNedlagt
    = "NOT EXISTS (SELECT 1 FROM ejendom_nedlagt n WHERE n.system_nummer = e.system_nummer)";

hovedmodul::ModtagetKasseStatusState Linie(const TSqlStatement &Q, int Aar, int ModtagetType)
{
    auto linie = std::make_shared<hovedmodul::TModtagetKasseStatusState>();
    const int systemNummer = int(Q.Int(0));
    linie->setId(LinieId(systemNummer, Aar, ModtagetType));
    linie->setSystemNummer(systemNummer);
    linie->setModtagetType(ModtagetType);
    linie->setAar(Aar);
    linie->setEjendomsNummer(int(Q.Int(1)));
    linie->setEjendomsEjerNavn(Q.Text(2));
    linie->setHold(Q.Text(3));
    linie->setModtaget(Modtaget(Q.Text(4)));
    linie->setAjourfoertDato(int(Q.Int(5)));
    linie->setAjourfoertInitialer(Q.Text(6));
    return linie;
}

// The district's register is kept by its own users; a system administrator keeps every district's.
void KontrollerKreds(const TUserRecord &Bruger, sqlite3 *Db, int KredsNummer)
{
    if (Bruger.UserType >= 30 || (Bruger.UserType != Sikkerhed::kSystemAdministrator && Bruger.KredsNr != KredsNummer))
        throw Refusal(Db, kKassebogIngenAdgang);
}

} // namespace

void CreateKassebogSchema(sqlite3 *Db)
{
    for (const char *statement : kKassebogSchema)
        TStandinDatabase::Exec(Db, statement);
}

void SeedKassebogDemo(sqlite3 *Db)
{
    for (const TDemoHold &h : kDemoHold) {
        TSqlStatement(Db, "INSERT INTO ejendom_hold (system_nummer, hold) VALUES (?1, ?2)")
            .Bind(1, h.SystemNummer)
            .Bind(2, QString::fromLatin1(h.Hold))
            .Run();
    }
    const int aar = DemoAar();
    for (const TDemoModtaget &m : kDemoModtaget) {
        TSqlStatement(Db,
            "INSERT INTO modtaget_kassebog (system_nummer, aar, modtaget_type, maaneder, ajour_dato, ajour_init) "
            "VALUES (?1, ?2, ?3, ?4, ?5, 'DEMO')")
            .Bind(1, m.SystemNummer)
            .Bind(2, aar - m.AarTilbage)
            .Bind(3, m.ModtagetType)
            .Bind(4, QString::fromLatin1(m.Maaneder))
            .Bind(5, (aar - m.AarTilbage) * 10000 + 115)
            .Run();
    }
}

void RegisterKassebog(TFacade &Facade)
{
    Facade.listModtagetKassebog(TAccess::Read, [](TCall &C, TFacade::TListModtagetKassebog &A) {
        const hovedmodul::TListModtagetKassebogParamState &p = Given(A.param, "Søgeparametrene");
        KontrollerType(p.modtagetType());
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            KontrollerKreds(Sikkerhed::SessionUser(C, Db), Db, p.kredsNummer());
            // An empty end of the range of working groups leaves that side open.
            TSqlStatement q(Db,
                std::string(kKassebogSelect) + "WHERE e.kreds_nr = ?3 AND " + kIkkeNedlagt
                    + " AND (?4 = '' OR coalesce(h.hold, '') >= ?4) "
                      "AND (?5 = '' OR coalesce(h.hold, '') <= ?5) ORDER BY e.ejendoms_nummer");
            q.Bind(1, p.aar())
                .Bind(2, p.modtagetType())
                .Bind(3, p.kredsNummer())
                .Bind(4, p.holdNrFra().trimmed())
                .Bind(5, p.holdNrTil().trimmed());
            hovedmodul::ModtagetKasseStatusStateArray linier;
            while (q.Step())
                linier.append(Linie(q, p.aar(), p.modtagetType()));
            return linier;
        });
    });

    Facade.saveModtagetKassebog(TAccess::Change(Right::Property("status.systemNummer", TLegalisation::OwnDistrict)
                                                    .For(UserGroup::DistrictUpdate | UserGroup::Employee)
                                                    .Refusing(kNoMainAccess)),
        [](TCall &C, TFacade::TSaveModtagetKassebog &A) {
            const hovedmodul::TModtagetKasseStatusState &s = Given(A.status, "Modtagelsesstatus");
            KontrollerType(s.modtagetType());
            if (s.modtaget().size() != kMaaneder)
                throw EStandinFault::Application(QStringLiteral("Modtagelsesstatus skal have %1 måneder, ikke %2.")
                                                     .arg(kMaaneder)
                                                     .arg(s.modtaget().size()));
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                TSqlStatement kreds(
                    Db, std::string("SELECT kreds_nr FROM ejendom e WHERE e.system_nummer = ?1 AND ") + kIkkeNedlagt);
                kreds.Bind(1, s.systemNummer());
                if (!kreds.Step())
                    throw Refusal(Db, kEjendomUkendt);
                const TUserRecord bruger = Sikkerhed::SessionUser(C, Db);
                KontrollerKreds(bruger, Db, int(kreds.Int(0)));
                if (bruger.UserType == Sikkerhed::kKredsAdministrator)
                    throw Refusal(Db, kKassebogIngenAdgang);
                TSqlStatement(Db,
                    "INSERT INTO modtaget_kassebog (system_nummer, aar, modtaget_type, maaneder, ajour_dato, "
                    "ajour_init) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT (system_nummer, aar, modtaget_type) DO UPDATE SET "
                    "maaneder = excluded.maaneder, ajour_dato = excluded.ajour_dato, ajour_init = excluded.ajour_init")
                    .Bind(1, s.systemNummer())
                    .Bind(2, s.aar())
                    .Bind(3, s.modtagetType())
                    .Bind(4, Maaneder(s.modtaget()))
                    .Bind(5, Today())
                    .Bind(6, Initialer(C).toUpper())
                    .Run();
                TSqlStatement q(Db, std::string(kKassebogSelect) + "WHERE e.system_nummer = ?3");
                q.Bind(1, s.aar()).Bind(2, s.modtagetType()).Bind(3, s.systemNummer());
                q.Step();
                return Linie(q, s.aar(), s.modtagetType());
            });
        });
}

} // namespace Hovedmodul
