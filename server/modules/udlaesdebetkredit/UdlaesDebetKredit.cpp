// The debit/credit export: the national account intervals of its four kinds, and the runs that give a
// property's postings of a period as debit and credit lines with the intervals applied, to PC or kept as
// mailed: the cash book's postings with the statement's internal ones (left out when asked), the operating
// statement per result and value-change account, or the opening balance per balance account. An interval of
// the 9xxx kinds changes the accounts of its range to its target account, with the sign reversed when it
// says so.

#include <QLocale>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRights.h"
#include "StandinRows.h"
#include "interfaces/udlaesdebetkredit/dk_kov_q27_udlaesdebetkredit_s.h"
#include "modules/StandinModules.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"
#include "modules/udlaes/Udlaes.h"
#include "platform/Kalender.h"

namespace UdlaesDebetKredit {

namespace {

using namespace udlaesdebetkredit;
using TFacade = TUdlaesDebetKreditFacadeSkeleton;
using Hovedmodul::Refusal;

constexpr int kIntervalUkendt = 1507201;
constexpr int kIntervalUgyldigt = 1507202;
// The server object a run's errors are about.
constexpr const char *kKlasse = "dk.kov.q27.udlaesdebetkredit.server.UdtraekDebetKreditState";

struct TTekst
{
    int Kode;
    const char *Tekst;
};

constexpr TTekst kTekster[] = {
    {kIntervalUkendt, "Kontointervallet findes ikke."},
    {kIntervalUgyldigt, "Kontointervallet slutter, før det begynder."},
};

// The national tables: system, national administrators and consultants.
constexpr unsigned kIntervalRet = UserGroup::System | UserGroup::Consultant | UserGroup::National;

constexpr const char *kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS udlaes_interval (
        id INTEGER PRIMARY KEY,
        interval_type INTEGER NOT NULL,
        fra_interval INTEGER NOT NULL,
        til_interval INTEGER NOT NULL,
        til_kontonummer INTEGER NOT NULL,
        vend_fortegn INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
};

constexpr const char *kSelect = "SELECT id, fra_interval AS fraInterval, til_interval AS tilInterval, "
                                "til_kontonummer AS tilKontonummer, vend_fortegn AS vendFortegn, "
                                "ajour_dato AS ajourDato, ajour_ini AS ajourIni FROM udlaes_interval ";

UdlaesIntervalStateArray Intervaller(sqlite3 *Db, UdlaesIntervalType Type)
{
    TSqlStatement q(Db, std::string(kSelect) + "WHERE interval_type = ?1 ORDER BY fra_interval, id");
    q.Bind(1, int(Type));
    UdlaesIntervalStateArray result;
    while (q.Step()) {
        auto i = RowValue<TUdlaesIntervalState>(q);
        i->setId(Hovedmodul::IdOfRow(q.Int(0)));
        result.append(i);
    }
    return result;
}

UdlaesIntervalState GemInterval(sqlite3 *Db, const TCall &Call, UdlaesIntervalType Type, const TUdlaesIntervalState &I)
{
    const int til = I.tilInterval() != 0 ? I.tilInterval() : I.fraInterval();
    if (til < I.fraInterval())
        throw Refusal(Db, kIntervalUgyldigt);
    qint64 raekke = 0;
    if (!Hovedmodul::ErNytId(I.id())) {
        TSqlStatement q(Db, "SELECT id FROM udlaes_interval WHERE id = ?1 AND interval_type = ?2");
        q.Bind(1, Hovedmodul::RowOfId(I.id())).Bind(2, int(Type));
        if (!q.Step())
            throw Refusal(Db, kIntervalUkendt);
        raekke = q.Int(0);
    }
    TSqlStatement q(Db,
        raekke == 0 ? "INSERT INTO udlaes_interval (interval_type, fra_interval, til_interval, til_kontonummer, "
                      "vend_fortegn, ajour_dato, ajour_ini) VALUES (?2, ?3, ?4, ?5, ?6, ?7, ?8)"
                    : "UPDATE udlaes_interval SET fra_interval = ?3, til_interval = ?4, til_kontonummer = ?5, "
                      "vend_fortegn = ?6, ajour_dato = ?7, ajour_ini = ?8 WHERE id = ?1");
    if (raekke != 0)
        q.Bind(1, raekke);
    q.Bind(2, int(Type)).Bind(3, I.fraInterval()).Bind(4, I.tilInterval()).Bind(5, I.tilKontonummer());
    q.Bind(6, int(I.vendFortegn())).Bind(7, Hovedmodul::Today()).Bind(8, Hovedmodul::Initialer(Call));
    q.Run();
    if (raekke == 0)
        raekke = sqlite3_last_insert_rowid(Db);
    for (const UdlaesIntervalState &i : Intervaller(Db, Type)) {
        if (Hovedmodul::RowOfId(i->id()) == raekke)
            return i;
    }
    throw Refusal(Db, kIntervalUkendt);
}

// An account (basic account times 100 plus sub-account) after the 9xxx intervals; Fortegn turns with it.
qint64 Omsat(const UdlaesIntervalStateArray &Intervaller, qint64 Konto, int &Fortegn)
{
    const qint64 grund = Konto / 100;
    for (const UdlaesIntervalState &i : Intervaller) {
        const int til = i->tilInterval() != 0 ? i->tilInterval() : i->fraInterval();
        if (grund >= i->fraInterval() && grund <= til) {
            if (i->vendFortegn())
                Fortegn = -Fortegn;
            return i->tilKontonummer();
        }
    }
    return Konto;
}

bool IIntervaller(const UdlaesIntervalStateArray &Intervaller, qint64 Konto)
{
    for (const UdlaesIntervalState &i : Intervaller) {
        if (Konto >= i->fraInterval() && Konto <= i->tilInterval())
            return true;
    }
    return false;
}

QString DdMmAa(int Dato)
{
    return Hovedmodul::AfDato(Dato).toString(QStringLiteral("ddMMyy"));
}

QString Beloeb(qint64 Oere)
{
    return QStringLiteral("%1,%2").arg(Oere / 100).arg(Oere % 100, 2, 10, QLatin1Char('0'));
}

QString Linie(int Dato, qint64 Konto, const QString &Tekst, qint64 Oere)
{
    const QString dato = Dato ? Hovedmodul::AfDato(Dato).toString(QStringLiteral("dd-MM-yyyy")) : QString();
    const QString konto
        = QStringLiteral("%1 %2").arg(Konto / 100, 4, 10, QLatin1Char('0')).arg(Konto % 100, 2, 10, QLatin1Char('0'));
    QString tekst = Tekst;
    tekst.replace(QLatin1Char(';'), QLatin1Char(' '));
    return QStringList{dato, konto, tekst, Oere > 0 ? Beloeb(Oere) : QString(), Oere < 0 ? Beloeb(-Oere) : QString()}
        .join(QLatin1Char(';'));
}

// The run's file of the kind, internal postings left out when UdenInterne: the cash book's postings of the
// period with the statement's internal ones; the operating statement, a line per result or value-change
// account (the change of its status over the period counted in); or the opening balance of the year that
// ends on Til, a line per balance account. The last two sum per account after the 9xxx intervals of their
// kind.
UdtraekDebetKreditStateArray Koersel(sqlite3 *Db, UdlaesType Type, int SystemNummer, bool UdenInterne, int Fra, int Til,
    generel::InvalidStateStates &Fejl)
{
    // The opening balance has a date alone: the period's start is not shown for it.
    if (Til < Fra && Type != UdlaesType::AABNINGSBALANCE) {
        Fejl.append(Udlaes::RunFejl(Db, Udlaes::kPeriodeUgyldig, QString::fromLatin1(kKlasse), QString()));
        return {};
    }
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    const UdlaesIntervalStateArray resultat = Intervaller(Db, UdlaesIntervalType::RESULTATKONTI);
    const UdlaesIntervalStateArray vaerdiaendring = Intervaller(Db, UdlaesIntervalType::VAERDIAENDRING);
    TSqlStatement ejendom(Db, "SELECT ejendoms_nummer, kreds_nr FROM ejendom WHERE system_nummer = ?1");
    ejendom.Bind(1, SystemNummer);
    ejendom.Step();
    static const char *const kArt[] = {"kasse", "opgdrift", "aabnbalance"};
    auto u = std::make_shared<TUdtraekDebetKreditState>();
    // The client keeps objects by id: a file without one would be dropped.
    u->setId(QString::number(int(Type) + 1));
    u->setFilterTypeNavn(QString::fromLatin1(kArt[int(Type)]));
    u->setFilNavn(QStringLiteral("%1-%2-%3-%4-%5-%6-%7")
                      .arg(ejendom.Int(1))
                      .arg(ejendom.Int(0))
                      .arg(u->filterTypeNavn(), DdMmAa(Fra), DdMmAa(Til), DdMmAa(Hovedmodul::Today()),
                          Kalender::Nu().time().toString(QStringLiteral("HHmmss"))));

    // ?1 the property, ?2 to ?3 the period, ?4 1 when internal postings are left out, ?5 the opening status's
    // day. Cash-book amounts are the payment account's movement: on the posting's own account they count
    // negated.
    const std::string kasse = "SELECT posterings_dato AS dato, konto, tekst, -belob_oere AS oere, id FROM "
                              "eksternpostering WHERE system_nummer = ?1 AND posterings_dato BETWEEN ?2 AND ?3 "
                              "AND (posterings_type <> 'I' OR ?4 = 0)";
    const std::string opgoerelse = "SELECT dato, konto, tekst, belob_oere AS oere, id FROM postering WHERE "
                                   "system_nummer = ?1 AND ";
    const std::string interne = "(posterings_type = 'I' AND ?4 = 0 AND dato BETWEEN ?2 AND ?3)";
    int primo = Hovedmodul::Dato(Hovedmodul::AfDato(Fra).addDays(-1));
    std::string poster;
    UdlaesIntervalStateArray konti9;
    switch (Type) {
    case UdlaesType::KUN_KASSEPOSTERINGER:
        poster = kasse + " UNION ALL " + opgoerelse + interne;
        konti9 = Intervaller(Db, UdlaesIntervalType::KONTI_9XXX_OPGOERELSE);
        break;
    case UdlaesType::OPGOERELSE_DRIFT:
        // The period's closing status less its opening is the change of value.
        poster = kasse + " UNION ALL " + opgoerelse + "(" + interne
            + " OR (posterings_type IN ('E', 'U') AND dato BETWEEN ?2 AND ?3)) UNION ALL SELECT dato, konto, tekst, "
              "-belob_oere, id FROM postering WHERE system_nummer = ?1 AND posterings_type = 'U' AND dato = ?5";
        konti9 = Intervaller(Db, UdlaesIntervalType::KONTI_9XXX_OPGOERELSE);
        break;
    case UdlaesType::AABNINGSBALANCE:
        primo = Hovedmodul::Dato(Hovedmodul::AfDato(Til).addYears(-1));
        poster = opgoerelse + "dato = ?5 AND (posterings_type = 'U' OR (posterings_type = 'I' AND ?4 = 0))";
        konti9 = Intervaller(Db, UdlaesIntervalType::KONTI_9XXX_AABNINGSBALANCE);
        break;
    }
    auto bind = [&](TSqlStatement &Q) {
        Q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til).Bind(4, int(UdenInterne));
        if (Type != UdlaesType::KUN_KASSEPOSTERINGER)
            Q.Bind(5, primo);
    };
    DataRecords linier;
    if (Type == UdlaesType::KUN_KASSEPOSTERINGER) {
        TSqlStatement q(Db, "SELECT dato, konto, tekst, oere FROM (" + poster + ") ORDER BY dato, konto, id");
        bind(q);
        while (q.Step()) {
            int fortegn = 1;
            const qint64 konto = Omsat(konti9, q.Int(1), fortegn);
            linier.append(Linie(int(q.Int(0)), konto, q.Text(2), fortegn * q.Int(3)));
        }
    } else {
        TSqlStatement q(Db, "SELECT konto, sum(oere) FROM (" + poster + ") GROUP BY konto ORDER BY konto");
        bind(q);
        QMap<qint64, qint64> summer;
        while (q.Step()) {
            int fortegn = 1;
            const qint64 konto = Omsat(konti9, q.Int(0), fortegn);
            const bool iResultat = IIntervaller(resultat, konto);
            if (Type == UdlaesType::OPGOERELSE_DRIFT ? iResultat || IIntervaller(vaerdiaendring, konto) : !iResultat)
                summer[konto] += fortegn * q.Int(1);
        }
        const int kontoplan = Kontoplan::EjendommensKontoplan(Db, SystemNummer);
        const Kontoplan::TNiveau niveau = Kontoplan::FindNiveau(Db, -1, SystemNummer);
        const int dato = Type == UdlaesType::AABNINGSBALANCE ? primo : Til;
        for (auto it = summer.cbegin(); it != summer.cend(); ++it) {
            if (it.value() != 0)
                linier.append(
                    Linie(dato, it.key(), Kontoplan::KontoTekst(Db, kontoplan, niveau, int(it.key())), it.value()));
        }
    }
    u->setRecords(linier);
    return {u};
}

// The run's files kept as mailed to the user; a user without address gets an error and nothing is kept.
QString Mail(sqlite3 *Db, const TCall &Call, TFacade::TUdlaesDebetKreditViaMail &A)
{
    const QString adresse = Udlaes::Mailadresse(Db, Call);
    if (adresse.isEmpty()) {
        A.fejl.append(Udlaes::RunFejl(Db, Udlaes::kIngenMailadresse, QString::fromLatin1(kKlasse), QString()));
        return QString();
    }
    QList<Udlaes::TMailFil> filer;
    for (const UdtraekDebetKreditState &u :
        Koersel(Db, A.udlaesType, A.systemNummer, A.udenInterne, A.fraDato, A.tilDato, A.fejl))
        filer.append(Udlaes::TMailFil{u->filNavn(), u->records()});
    return Udlaes::GemMail(Db, Call, adresse, A.systemNummer, filer, A.filNavne);
}

void CreateSchema(sqlite3 *Db)
{
    for (const char *statement : kSchema)
        TStandinDatabase::Exec(Db, statement);
}

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();
    facade.listIntervaller(TAccess::Read, [](TCall &C, TFacade::TListIntervaller &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return Intervaller(Db, A.intervalType); });
    });
    facade.saveUdlaesInterval(
        TAccess::Change(Right::Types(kIntervalRet)), [](TCall &C, TFacade::TSaveUdlaesInterval &A) {
            const TUdlaesIntervalState &i = Hovedmodul::Given(A.interval, "Kontointervallet");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemInterval(Db, C, A.intervalType, i); });
        });
    facade.deleteUdlaesInterval(
        TAccess::Change(Right::Types(kIntervalRet)), [](TCall &C, TFacade::TDeleteUdlaesInterval &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                TSqlStatement q(Db, "DELETE FROM udlaes_interval WHERE id = ?1");
                q.Bind(1, Hovedmodul::RowOfId(A.id)).Run();
                if (sqlite3_changes(Db) == 0)
                    throw Refusal(Db, kIntervalUkendt);
            });
        });
    facade.udlaesDebetKreditTilPC(TAccess::Secret(Right::Property("systemNummer", TLegalisation::Read)),
        [](TCall &C, TFacade::TUdlaesDebetKreditTilPC &A) {
            A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
                return Koersel(Db, A.udlaesType, A.systemNummer, A.udenInterne, A.fraDato, A.tilDato, A.fejl);
            });
        });
    facade.udlaesDebetKreditViaMail(TAccess::Change(Right::Property("systemNummer", TLegalisation::Read)),
        [](TCall &C, TFacade::TUdlaesDebetKreditViaMail &A) {
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return Mail(Db, C, A); });
        });
}

// The four kinds: the result accounts, the value change, the 9xxx accounts of the statement changed to
// 6410 00 and 9627 of the opening balance moved to 7010 00 with the sign reversed.
void SeedDemo(sqlite3 *Db)
{
    for (const TTekst &t : kTekster)
        Hovedmodul::GemFejltekst(Db, t.Kode, 1, QString::fromUtf8(t.Tekst));
    struct TDemo
    {
        UdlaesIntervalType Type;
        int Fra, Til, TilKonto;
        bool Vend;
    };
    const TDemo demo[] = {
        {UdlaesIntervalType::RESULTATKONTI, 100000, 599999, 0, false},
        {UdlaesIntervalType::VAERDIAENDRING, 641000, 641004, 0, false},
        {UdlaesIntervalType::KONTI_9XXX_OPGOERELSE, 9600, 9650, 641000, false},
        {UdlaesIntervalType::KONTI_9XXX_AABNINGSBALANCE, 9627, 0, 701000, true},
    };
    for (const TDemo &d : demo) {
        TSqlStatement(Db,
            "INSERT INTO udlaes_interval (interval_type, fra_interval, til_interval, til_kontonummer, vend_fortegn, "
            "ajour_dato, ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 'DEMO')")
            .Bind(1, int(d.Type))
            .Bind(2, d.Fra)
            .Bind(3, d.Til)
            .Bind(4, d.TilKonto)
            .Bind(5, int(d.Vend))
            .Bind(6, Hovedmodul::Today())
            .Run();
    }
}

} // namespace

} // namespace UdlaesDebetKredit

extern const TStandinModule UdlaesDebetKreditModule;
const TStandinModule UdlaesDebetKreditModule = {"udlaesdebetkredit", &UdlaesDebetKredit::RegisterHandlers,
    &UdlaesDebetKredit::CreateSchema, &UdlaesDebetKredit::SeedDemo};
