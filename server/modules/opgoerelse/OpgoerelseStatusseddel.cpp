// The statement facade's status slips: a property's slips of its periods with the date, time and
// initials of each step (created, saved, approved, transferred, rejected) and their lines. A slip that
// is approved and neither transferred nor rejected waits to be transferred into the statement of its
// period.

#include <cmath>

#include <QStringList>
#include <QTime>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRows.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/opgoerelse/Opgoerelse.h"
#include "platform/Kalender.h"

namespace Opgoerelse {

namespace {

// The notice that a slip waits, the refusal when none does, the warning before a transfer and the
// question before a rejection; their texts are the server's error texts of area 501.
constexpr int kStatusseddelVenter = 1501065;
constexpr int kAfvisStatusseddel = 1501066;
constexpr int kOverfoerOverskriver = 1501067;
constexpr int kIngenStatusseddel = 1501068;

// A slip that is approved, transferred or rejected takes no changes; a number field takes a number; the
// line is not one of the slip's entry fields.
constexpr int kSeddelLaast = 1716002;
constexpr int kIkkeEtTal = 1716003;
constexpr int kIkkeIndtastningsfelt = 1716004;
// The findings of a reconciliation: an entry figure left empty, one far from last year's.
constexpr int kAfstemIkkeUdfyldt = 1716005;
constexpr int kAfstemAfviger = 1716006;

// The level at which the user has accepted the warnings of a transfer.
constexpr int kBekraeftet = 64;

constexpr const char *kStatusseddelSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS statusseddel (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        dato_fra INTEGER NOT NULL,
        dato_til INTEGER NOT NULL,
        dannet_dato INTEGER NOT NULL DEFAULT 0, dannet_klok INTEGER NOT NULL DEFAULT 0,
        dannet_ini TEXT NOT NULL DEFAULT '',
        gemt_dato INTEGER NOT NULL DEFAULT 0, gemt_klok INTEGER NOT NULL DEFAULT 0,
        gemt_ini TEXT NOT NULL DEFAULT '',
        godkendt_dato INTEGER NOT NULL DEFAULT 0, godkendt_klok INTEGER NOT NULL DEFAULT 0,
        godkendt_ini TEXT NOT NULL DEFAULT '',
        overfoert_dato INTEGER NOT NULL DEFAULT 0, overfoert_klok INTEGER NOT NULL DEFAULT 0,
        overfoert_ini TEXT NOT NULL DEFAULT '',
        afvist_dato INTEGER NOT NULL DEFAULT 0, afvist_klok INTEGER NOT NULL DEFAULT 0,
        afvist_ini TEXT NOT NULL DEFAULT ''))",
    R"(CREATE TABLE IF NOT EXISTS statusseddel_linie (
        id INTEGER PRIMARY KEY,
        seddel INTEGER NOT NULL REFERENCES statusseddel,
        nr INTEGER NOT NULL,
        data_type INTEGER NOT NULL,
        tekst TEXT NOT NULL,
        benaevnelse TEXT NOT NULL DEFAULT '',
        oplysning TEXT NOT NULL DEFAULT '',
        oplysning2 TEXT NOT NULL DEFAULT '',
        oplysning_sidste_aar TEXT NOT NULL DEFAULT '',
        oplysning_sidste_aar2 TEXT NOT NULL DEFAULT ''))",
};

// Named after the members they fill.
constexpr const char *kKolonner
    = "id, dato_fra AS datoFra, dato_til AS datoTil, dannet_dato AS dannetDato, dannet_klok AS dannetKlok, "
      "dannet_ini AS dannetIni, gemt_dato AS gemtDato, gemt_klok AS gemtKlok, gemt_ini AS gemtIni, "
      "godkendt_dato AS godkendtDato, godkendt_klok AS godkendtKlok, godkendt_ini AS godkentIni, "
      "overfoert_dato AS overfortDato, overfoert_klok AS overfortKlok, overfoert_ini AS overfoertIni, "
      "afvist_dato AS afvistDato, afvist_klok AS afvistKlok, afvist_ini AS afvistIni";

int Klokken()
{
    const QTime nu = Kalender::Klokken();
    return nu.hour() * 10000 + nu.minute() * 100 + nu.second();
}

opgoerelse::StatusseddelState Seddel(const TSqlStatement &Q, int SystemNummer)
{
    auto s = RowValue<opgoerelse::TStatusseddelState>(Q);
    s->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    s->setSystemNr(SystemNummer);
    s->setLaasOpMarkering(QStringLiteral("0"));
    return s;
}

// The row of the slip that waits in the period, 0 when none does.
qint64 VentendeSeddel(sqlite3 *Db, int SystemNummer, int Fra, int Til)
{
    Opgoerelse::CheckEjendom(Db, SystemNummer);
    Opgoerelse::CheckPeriode(Db, Fra, Til);
    TSqlStatement q(Db,
        "SELECT id FROM statusseddel WHERE system_nummer = ?1 AND dato_fra >= ?2 AND dato_til <= ?3 "
        "AND godkendt_dato <> 0 AND overfoert_dato = 0 AND afvist_dato = 0 ORDER BY dato_fra, id");
    q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til);
    return q.Step() ? q.Int(0) : 0;
}

// A message of the server in an out list: Code with its error text.
generel::InvalidStateState SeddelBesked(sqlite3 *Db, int Code, qint64 Seddel)
{
    auto b = std::make_shared<generel::TInvalidStateState>();
    b->setCName(QStringLiteral("StatusseddelState"));
    b->setObjectID(Seddel != 0 ? Hovedmodul::IdOfRow(Seddel) : QString());
    b->setErrorCode(Code);
    b->setErrorText(Hovedmodul::Refusal(Db, Code).Message());
    return b;
}

// Sets the date, time and initials of a step ("overfoert", "afvist") of the slip.
void SaetTrin(sqlite3 *Db, qint64 Seddel, const char *Trin, const QString &Initialer)
{
    const std::string trin(Trin);
    TSqlStatement(Db,
        "UPDATE statusseddel SET " + trin + "_dato = ?2, " + trin + "_klok = ?3, " + trin + "_ini = ?4 WHERE id = ?1")
        .Bind(1, Seddel)
        .Bind(2, Hovedmodul::Today())
        .Bind(3, Klokken())
        .Bind(4, Initialer)
        .Run();
}

// The slip of an id on the property; a refusal when the property has none of that id.
qint64 SeddelRow(sqlite3 *Db, const QString &Id, int SystemNummer)
{
    const qint64 row = Hovedmodul::RowOfId(Id);
    TSqlStatement q(Db, "SELECT id FROM statusseddel WHERE id = ?1 AND system_nummer = ?2");
    q.Bind(1, row).Bind(2, SystemNummer);
    if (!q.Step())
        throw Hovedmodul::Refusal(Db, kIngenStatusseddel);
    return row;
}

// Refuses a change of a slip that is approved, transferred or rejected.
void CheckAaben(sqlite3 *Db, qint64 Seddel)
{
    TSqlStatement q(Db, "SELECT godkendt_dato + overfoert_dato + afvist_dato FROM statusseddel WHERE id = ?1");
    q.Bind(1, Seddel);
    if (q.Step() && q.Int(0) != 0)
        throw Hovedmodul::Refusal(Db, kSeddelLaast);
}

opgoerelse::StatusseddelState SeddelAfRow(sqlite3 *Db, qint64 Row, int SystemNummer)
{
    TSqlStatement q(Db, std::string("SELECT ") + kKolonner + " FROM statusseddel WHERE id = ?1");
    q.Bind(1, Row);
    if (!q.Step())
        throw Hovedmodul::Refusal(Db, kIngenStatusseddel);
    return Seddel(q, SystemNummer);
}

// An entry figure is empty or a number with a decimal comma.
bool ErTal(const QString &Tekst)
{
    const QString t = Tekst.trimmed();
    if (t.isEmpty())
        return true;
    bool ok = false;
    QString(t).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok;
}

double Tal(const QString &Tekst)
{
    return QString(Tekst.trimmed()).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// A finding of the reconciliation: the error text of Code with each "%s" replaced by the next of Texts.
generel::InvalidStateState Fund(sqlite3 *Db, int Code, qint64 Seddel, const QStringList &Texts)
{
    QString tekst = Hovedmodul::Refusal(Db, Code).Message();
    for (const QString &t : Texts) {
        const qsizetype i = tekst.indexOf(QLatin1String("%s"));
        if (i >= 0)
            tekst.replace(i, 2, t);
    }
    auto b = SeddelBesked(Db, Code, Seddel);
    b->setErrorText(tekst);
    return b;
}

} // namespace

void CreateStatusseddelSchema(sqlite3 *Db)
{
    for (const char *statement : kStatusseddelSchema)
        TStandinDatabase::Exec(Db, statement);
}

// Vestergård (5002) has reported the area and livestock of the current year on a slip that the
// consultant has approved; it waits to be transferred.
void SeedStatusseddelDemo(sqlite3 *Db, int Aar)
{
    TSqlStatement(Db,
        "INSERT INTO statusseddel (system_nummer, dato_fra, dato_til, dannet_dato, dannet_klok, dannet_ini, "
        "gemt_dato, gemt_klok, gemt_ini, godkendt_dato, godkendt_klok, godkendt_ini) "
        "VALUES (5002, ?1, ?2, ?3, 80000, 'LANDMAND', ?3, 81500, 'LANDMAND', ?4, 100000, 'DEMO')")
        .Bind(1, Aar * 10000 + 101)
        .Bind(2, Aar * 10000 + 1231)
        .Bind(3, Aar * 10000 + 105)
        .Bind(4, Aar * 10000 + 110)
        .Run();
    const qint64 seddel = sqlite3_last_insert_rowid(Db);
    const struct
    {
        int DataType;
        const char *Tekst, *Benaevnelse, *Oplysning, *SidsteAar;
    } linier[] = {
        {11, "Statusseddel", "", "", ""},
        {12, "", "Enhed", "I år", "Sidste år"},
        {1, "Areal i alt", "ha", "112,5", "110,0"},
        {1, "Heraf forpagtet", "ha", "20,0", "20,0"},
        {13, "", "", "", ""},
        {1, "Malkekøer, årsdyr", "stk.", "180", "175"},
        {9, "Bemærkninger", "", "Nyt stuehus taget i brug.", ""},
    };
    int nr = 0;
    for (const auto &l : linier) {
        TSqlStatement(Db,
            "INSERT INTO statusseddel_linie (seddel, nr, data_type, tekst, benaevnelse, oplysning, "
            "oplysning_sidste_aar) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
            .Bind(1, seddel)
            .Bind(2, ++nr)
            .Bind(3, l.DataType)
            .Bind(4, QString::fromUtf8(l.Tekst))
            .Bind(5, QString::fromUtf8(l.Benaevnelse))
            .Bind(6, QString::fromUtf8(l.Oplysning))
            .Bind(7, QString::fromUtf8(l.SidsteAar))
            .Run();
    }
}

// Østergård (10001, system number 5001) has a slip of this year that the server has made and nobody has saved yet:
// every kind of line, with last year's figures.
void SeedStatusseddelDannet(sqlite3 *Db, int Aar)
{
    TSqlStatement(Db,
        "INSERT INTO statusseddel (system_nummer, dato_fra, dato_til, dannet_dato, dannet_klok, dannet_ini) "
        "VALUES (5001, ?1, ?2, ?3, 73000, 'SERVER')")
        .Bind(1, Aar * 10000 + 101)
        .Bind(2, Aar * 10000 + 1231)
        .Bind(3, Aar * 10000 + 102)
        .Run();
    const qint64 seddel = sqlite3_last_insert_rowid(Db);
    const struct
    {
        int DataType;
        const char *Tekst, *Benaevnelse, *Oplysning, *Oplysning2, *SidsteAar, *SidsteAar2;
    } linier[] = {
        {11, "Statusseddel", "", "", "", "", ""},
        {14, "Oplysningerne bruges i årsopgørelsen.", "", "", "", "", ""},
        {12, "Areal", "Enhed", "I år", "", "Sidste år", ""},
        {1, "Areal i alt", "ha", "", "", "142,0", ""},
        {1, "Heraf forpagtet", "ha", "", "", "30,0", ""},
        {13, "", "", "", "", "", ""},
        {8, "Besætning", "", "", "", "", ""},
        {15, "Malkekøer og kvier", "", "", "", "210", "95"},
        {19, "Tilskud", "", "12.000", "3.000", "11.500", "2.800"},
        {0, "Sidste års bonitet", "", "", "", "7,2", ""},
        {9, "Bemærkninger", "", "", "", "", ""},
    };
    int nr = 0;
    for (const auto &l : linier) {
        TSqlStatement(Db,
            "INSERT INTO statusseddel_linie (seddel, nr, data_type, tekst, benaevnelse, oplysning, oplysning2, "
            "oplysning_sidste_aar, oplysning_sidste_aar2) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")
            .Bind(1, seddel)
            .Bind(2, ++nr)
            .Bind(3, l.DataType)
            .Bind(4, QString::fromUtf8(l.Tekst))
            .Bind(5, QString::fromUtf8(l.Benaevnelse))
            .Bind(6, QString::fromUtf8(l.Oplysning))
            .Bind(7, QString::fromUtf8(l.Oplysning2))
            .Bind(8, QString::fromUtf8(l.SidsteAar))
            .Bind(9, QString::fromUtf8(l.SidsteAar2))
            .Run();
    }
}

void RegisterStatusseddel(TFacade &Facade)
{
    const TRight paaSedlen
        = Right::Stored("seddel.id", "SELECT NULL, system_nummer FROM statusseddel WHERE id = CAST(?1 AS INTEGER)");

    // Stores the entry values of one line; the slip is then saved by the user.
    Facade.gemStatusSeddel(TAccess::Change(paaSedlen), [](TCall &C, TFacade::TGemStatusSeddel &A) {
        const QString initialer = Hovedmodul::Initialer(C);
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            const qint64 seddel = SeddelRow(Db, A.seddel->id(), A.seddel->systemNr());
            CheckAaben(Db, seddel);
            const QString linieId = A.linie->id();
            const qsizetype kolon = linieId.indexOf(QLatin1Char(':'));
            if (kolon < 0 || Hovedmodul::RowOfId(linieId.left(kolon)) != seddel)
                throw Hovedmodul::Refusal(Db, kIkkeIndtastningsfelt);
            TSqlStatement q(Db, "SELECT data_type FROM statusseddel_linie WHERE id = ?1 AND seddel = ?2");
            q.Bind(1, Hovedmodul::RowOfId(linieId.mid(kolon + 1))).Bind(2, seddel);
            if (!q.Step())
                throw Hovedmodul::Refusal(Db, kIkkeIndtastningsfelt);
            const int dataType = static_cast<int>(q.Int(0));
            const bool tal = (dataType >= 1 && dataType <= 7) || (dataType >= 15 && dataType <= 18);
            if (!tal && dataType != 9)
                throw Hovedmodul::Refusal(Db, kIkkeIndtastningsfelt);
            if (tal && (!ErTal(A.linie->oplysning()) || !ErTal(A.linie->oplysning2())))
                throw Hovedmodul::Refusal(Db, kIkkeEtTal);
            TSqlStatement(Db, "UPDATE statusseddel_linie SET oplysning = ?2, oplysning2 = ?3 WHERE id = ?1")
                .Bind(1, Hovedmodul::RowOfId(linieId.mid(kolon + 1)))
                .Bind(2, A.linie->oplysning())
                .Bind(3, dataType == 9 ? QString() : A.linie->oplysning2())
                .Run();
            SaetTrin(Db, seddel, "gemt", initialer);
            A.Result = SeddelAfRow(Db, seddel, A.seddel->systemNr());
        });
    });

    Facade.laasStatusSeddel(TAccess::Change(paaSedlen), [](TCall &C, TFacade::TLaasStatusSeddel &A) {
        const QString initialer = Hovedmodul::Initialer(C);
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            const qint64 seddel = SeddelRow(Db, A.seddel->id(), A.seddel->systemNr());
            CheckAaben(Db, seddel);
            SaetTrin(Db, seddel, "godkendt", initialer);
            A.Result = SeddelAfRow(Db, seddel, A.seddel->systemNr());
        });
    });

    // The reconciliation: an entry figure left empty, and one more than a fifth away from last year's.
    Facade.validerArealOgBonitet(TAccess::Read, [](TCall &C, TFacade::TValiderArealOgBonitet &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            const qint64 seddel = SeddelRow(Db, A.seddel->id(), A.seddel->systemNr());
            TSqlStatement q(Db,
                "SELECT tekst, oplysning, oplysning_sidste_aar FROM statusseddel_linie WHERE seddel = ?1 "
                "AND data_type BETWEEN 1 AND 7 ORDER BY nr");
            q.Bind(1, seddel);
            while (q.Step()) {
                const QString tekst = q.Text(0), iAar = q.Text(1).trimmed(), sidsteAar = q.Text(2).trimmed();
                if (iAar.isEmpty())
                    A.fejl.append(Fund(Db, kAfstemIkkeUdfyldt, seddel, {tekst}));
                else if (!sidsteAar.isEmpty() && ErTal(iAar) && ErTal(sidsteAar)
                    && std::abs(Tal(iAar) - Tal(sidsteAar)) > std::abs(Tal(sidsteAar)) / 5)
                    A.fejl.append(Fund(Db, kAfstemAfviger, seddel, {tekst, iAar, sidsteAar}));
            }
        });
    });

    // The notice of a waiting slip comes with the answer; without one the list is empty.
    Facade.findesStatusSeddel(TAccess::Read, [](TCall &C, TFacade::TFindesStatusSeddel &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            const qint64 seddel = VentendeSeddel(Db, A.systemNummer, A.fraDato, A.tilDato);
            A.Result = seddel != 0;
            if (seddel != 0)
                A.fejl.append(SeddelBesked(Db, kStatusseddelVenter, seddel));
        });
    });

    // Without a waiting slip the answer is an error; on a first call a warning the user accepts with
    // the confirmation level.
    Facade.overfoerStatusSeddel(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TOverfoerStatusSeddel &A) {
            const QString initialer = Hovedmodul::Initialer(C);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const qint64 seddel = VentendeSeddel(Db, A.systemNummer, A.fraDato, A.tilDato);
                if (seddel == 0)
                    A.fejl.append(SeddelBesked(Db, kIngenStatusseddel, 0));
                else if (A.bekraeftNiveau != kBekraeftet)
                    A.spoergsmaal.append(SeddelBesked(Db, kOverfoerOverskriver, seddel));
                else
                    SaetTrin(Db, seddel, "overfoert", initialer);
            });
        });

    Facade.afvisStatusSeddel(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TAfvisStatusSeddel &A) {
            const QString initialer = Hovedmodul::Initialer(C);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const qint64 seddel = VentendeSeddel(Db, A.systemNummer, A.fraDato, A.tilDato);
                if (seddel == 0)
                    throw Hovedmodul::Refusal(Db, kIngenStatusseddel);
                SaetTrin(Db, seddel, "afvist", initialer);
            });
        });

    // Cancelling puts the decision off: the slip keeps waiting.
    Facade.annullerStatusSeddel(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TAnnullerStatusSeddel &A) {
            C.Server.Db.With([&A](sqlite3 *Db) {
                if (VentendeSeddel(Db, A.systemNummer, A.fraDato, A.tilDato) == 0)
                    throw Hovedmodul::Refusal(Db, kIngenStatusseddel);
            });
        });

    Facade.hentStatusSedler(TAccess::Read, [](TCall &C, TFacade::THentStatusSedler &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            CheckEjendom(Db, A.systemNummer);
            TSqlStatement q(Db,
                std::string("SELECT ") + kKolonner
                    + " FROM statusseddel WHERE system_nummer = ?1 ORDER BY dato_fra, dato_til, id");
            q.Bind(1, A.systemNummer);
            while (q.Step())
                A.sedler.append(Seddel(q, A.systemNummer));
        });
    });

    // An id that names no slip has no lines.
    Facade.hentStatusSeddelLinier(TAccess::Read, [](TCall &C, TFacade::THentStatusSeddelLinier &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            TSqlStatement q(Db,
                "SELECT id, data_type AS dataType, tekst AS tekst, benaevnelse AS benaevnelse, oplysning AS oplysning, "
                "oplysning2 AS oplysning2, oplysning_sidste_aar AS oplysningSidsteAar, "
                "oplysning_sidste_aar2 AS oplysningSidsteAar2 FROM statusseddel_linie WHERE seddel = ?1 ORDER BY nr");
            q.Bind(1, Hovedmodul::RowOfId(A.seddelId));
            while (q.Step()) {
                auto l = RowValue<opgoerelse::TStatusseddelLinieState>(q);
                l->setId(QStringLiteral("%1:%2").arg(A.seddelId, q.Text(0)));
                A.linier.append(l);
            }
        });
    });
}

} // namespace Opgoerelse
