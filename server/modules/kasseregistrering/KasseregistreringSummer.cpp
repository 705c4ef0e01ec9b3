// Sums of postings, all computed by SQL over the store: the sum of a voucher, the sum fields beside the
// posting grid (the current posting's voucher, reference fields and payment type), the number of notes
// (the stand-in keeps none) and the search of postings by filter with the sums of what it found. A
// voucher's, reference's and payment type's postings are those of the accounting year of the current
// posting's date (the calendar year when no accounting year holds it).

#include <algorithm>
#include <cmath>
#include <utility>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kasseregistrering/Kasseregistrering.h"

namespace Kasseregistrering {
namespace {

using kasseregistrering::EksternposteringStateArray;
using kasseregistrering::TFindPosteringerState;

// The client's null values of a search criterion.
constexpr int kNullHeltal = -2147483647;
constexpr double kNullDecimal = -1e100;
// The most postings one search answers; its sums cover every posting found.
constexpr int kMaksFundne = 10000;

constexpr TFejl kKontoIntervalOmvendt{1610006, "Fra-kontonummeret må ikke være større end til-kontonummeret."};
constexpr TFejl kDatoIntervalOmvendt{1610007, "Fra-datoen må ikke ligge efter til-datoen."};
constexpr TFejl kAjourOperatorUkendt{1610008, "Ajourføringsdatoen sammenlignes med <, > eller =."};
constexpr TFejl kForMangeFundne{1610009, "Søgningen fandt %1 posteringer. Kun de første %2 vises - afgræns søgningen."};

// A refusal of the search, on the filter's property.
EStandinFault SummerAfvisning(const TFejl &Fejl, const char *Property)
{
    auto members = std::make_shared<generel::TInvalidStateException>();
    members->setCName(QStringLiteral("FindPosteringerState"));
    members->setPropertyName(QString::fromLatin1(Property));
    members->setErrorCode(Fejl.Code);
    members->setErrorText(QString::fromUtf8(Fejl.Text));
    return EStandinFault(
        generel::TInvalidStateException::WireException, std::move(members), QString::fromUtf8(Fejl.Text));
}

// The first and last day of the accounting year of Dato.
std::pair<int, int> Aaret(sqlite3 *Db, int SystemNummer, int Dato)
{
    TRegnskabsaar aar;
    if (FindRegnskabsaar(Db, SystemNummer, Dato, aar))
        return {aar.Fra, aar.Til};
    return {Dato / 10000 * 10000 + 101, Dato / 10000 * 10000 + 1231};
}

// The voucher's gross amount and VAT in the year of Dato.
struct TBilagSum
{
    qint64 Brutto = 0;
    qint64 Moms = 0;
};

TBilagSum BilagSum(sqlite3 *Db, int SystemNummer, int Bilag, int Dato)
{
    const auto [fra, til] = Aaret(Db, SystemNummer, Dato);
    TSqlStatement q(Db,
        "SELECT coalesce(sum(belob_oere), 0), coalesce(sum(belob_moms_oere), 0) FROM eksternpostering "
        "WHERE system_nummer = ?1 AND bilag = ?2 AND posterings_dato BETWEEN ?3 AND ?4");
    q.Bind(1, SystemNummer).Bind(2, Bilag).Bind(3, fra).Bind(4, til);
    q.Step();
    return TBilagSum{q.Int(0), q.Int(1)};
}

qint64 Sum(TSqlStatement &Q)
{
    return Q.Step() ? Q.Int(0) : 0;
}

kasseregistrering::SumFelterState SummerForBilag(sqlite3 *Db, const kasseregistrering::TSumFelterState &F)
{
    const int sys = F.systemNummer();
    Hovedmodul::KontrollerEjendom(Db, sys);
    auto s = std::make_shared<kasseregistrering::TSumFelterState>(F);
    const auto [fra, til] = Aaret(Db, sys, F.aktuellePosteringsDato());
    TBilagSum bilag;
    if (F.aktuelleBilagNummer() > 0)
        bilag = BilagSum(Db, sys, F.aktuelleBilagNummer(), F.aktuellePosteringsDato());
    s->setSumBilagBrutto(double(bilag.Brutto) / 100);
    s->setSumBilagNetto(double(bilag.Brutto - bilag.Moms) / 100);
    s->setSumBilagMoms(double(bilag.Moms) / 100);

    qint64 idFelter = 0;
    if (!F.aktuelleIdFelt1().trimmed().isEmpty() || F.aktuelleIdFelt2() > 0) {
        TSqlStatement q(Db,
            "SELECT coalesce(sum(belob_oere), 0) FROM eksternpostering WHERE system_nummer = ?1 AND idfelt1 = ?2 "
            "AND idfelt2 = ?3 AND posterings_dato BETWEEN ?4 AND ?5");
        q.Bind(1, sys).Bind(2, F.aktuelleIdFelt1()).Bind(3, F.aktuelleIdFelt2()).Bind(4, fra).Bind(5, til);
        idFelter = Sum(q);
    }
    s->setSumIdFelter(double(idFelter) / 100);

    // The payment type's movement of the year up to and including the current posting's day.
    qint64 betalingsart = 0;
    if (F.aktuelleBetalingsArt() > 0) {
        TSqlStatement q(Db,
            "SELECT coalesce(sum(belob_oere), 0) FROM eksternpostering WHERE system_nummer = ?1 "
            "AND kode_betalingsart = ?2 AND posterings_dato BETWEEN ?3 AND ?4");
        q.Bind(1, sys).Bind(2, F.aktuelleBetalingsArt()).Bind(3, fra).Bind(4, F.aktuellePosteringsDato());
        betalingsart = Sum(q);
    }
    s->setSumBetalingsArt(double(betalingsart) / 100);

    TSqlStatement q(Db,
        "SELECT coalesce(max(posterings_dato), 0) FROM eksternpostering WHERE system_nummer = ?1 "
        "AND posterings_type = 'L'");
    q.Bind(1, sys);
    s->setNyesteLPosteringDato(int(Sum(q)));
    return s;
}

// The WHERE clause of a filter with its parameters in order. Each "?" of a condition takes the next of
// its values; a condition with one value may use it more than once.
class TBetingelser
{
public:
    void Tilfoej(const QString &Sql) { FDele.append(Sql); }
    template<class... T>
    void Tilfoej(const QString &Sql, const T &...Values)
    {
        const QList<QVariant> vaerdier{QVariant::fromValue(Values)...};
        const qsizetype foerste = FParametre.size() + 1;
        FParametre.append(vaerdier);
        QString del;
        qsizetype brugt = 0;
        for (const QChar c : Sql) {
            if (c != u'?') {
                del += c;
                continue;
            }
            const qsizetype nr = vaerdier.size() == 1 ? 0 : brugt++;
            del += QStringLiteral("?%1").arg(foerste + nr);
        }
        FDele.append(del);
    }
    QString Sql() const { return FDele.join(QStringLiteral(" AND ")); }
    void Bind(TSqlStatement &Q) const
    {
        for (qsizetype i = 0; i < FParametre.size(); ++i) {
            const QVariant &v = FParametre[i];
            if (v.typeId() == QMetaType::QString)
                Q.Bind(int(i) + 1, v.toString());
            else
                Q.Bind(int(i) + 1, v.toLongLong());
        }
    }

private:
    QStringList FDele;
    QList<QVariant> FParametre;
};

// A bound of the search in øre; one beyond every amount the store can hold stays beyond them.
qint64 OereGraense(double Beloeb)
{
    constexpr double kGraense = 9223372036854774784.0; // the largest double below 2^63
    return qint64(std::clamp(std::round(Beloeb * 100), -kGraense, kGraense));
}

bool Angivet(int Vaerdi)
{
    return Vaerdi != kNullHeltal;
}

bool Angivet(double Vaerdi)
{
    return Vaerdi > kNullDecimal;
}

// Each character of the text is a code the column may hold.
void KoderBetingelse(TBetingelser &B, const char *Kolonne, const QString &Tegn)
{
    if (!Tegn.isEmpty())
        B.Tilfoej(QStringLiteral("instr(?, %1) > 0").arg(QLatin1String(Kolonne)), Tegn);
}

TBetingelser Betingelser(int SystemNummer, const TFindPosteringerState &F)
{
    TBetingelser b;
    b.Tilfoej(QStringLiteral("system_nummer = ?"), SystemNummer);
    if (F.anfordringFraDato() > 0 && F.anfordringTilDato() > 0 && F.anfordringFraDato() > F.anfordringTilDato())
        throw SummerAfvisning(kDatoIntervalOmvendt, "anfordringFraDato");
    if (F.anfordringFraDato() > 0)
        b.Tilfoej(QStringLiteral("posterings_dato >= ?"), F.anfordringFraDato());
    if (F.anfordringTilDato() > 0)
        b.Tilfoej(QStringLiteral("posterings_dato <= ?"), F.anfordringTilDato());

    if (F.kontoInterval() == kasseregistrering::soegningInterval::KONTO_INTERVAL) {
        const bool fraAngivet = F.kontoIntervalFraGrundkonto() >= 0;
        const bool tilAngivet = F.kontoIntervalTilGrundkonto() >= 0;
        const int fra = F.kontoIntervalFraGrundkonto() * 100 + std::max(F.kontoIntervalFraSpecifikation(), 0);
        const int til = F.kontoIntervalTilGrundkonto() * 100
            + (F.kontoIntervalTilSpecifikation() >= 0 ? F.kontoIntervalTilSpecifikation() : 99);
        if (fraAngivet && tilAngivet && fra > til)
            throw SummerAfvisning(kKontoIntervalOmvendt, "kontoIntervalFraGrundkonto");
        if (fraAngivet)
            b.Tilfoej(QStringLiteral("konto >= ?"), fra);
        if (tilAngivet)
            b.Tilfoej(QStringLiteral("konto <= ?"), til);
    } else {
        // Two ranges of basic accounts, either of them, with one sub-account.
        const std::pair<int, int> par[] = {{F.grundKontoIntervalFra1Grundkonto(), F.grundKontoIntervalTil1Grundkonto()},
            {F.grundKontoIntervalFra2Grundkonto(), F.grundKontoIntervalTil2Grundkonto()}};
        QList<std::pair<int, int>> intervaller;
        for (const auto &[fra, til] : par) {
            if (fra < 0)
                continue;
            const int slut = til >= 0 ? til : fra;
            if (fra > slut)
                throw SummerAfvisning(kKontoIntervalOmvendt, "grundKontoIntervalFra1Grundkonto");
            intervaller.append({fra, slut});
        }
        if (intervaller.size() == 1)
            b.Tilfoej(QStringLiteral("konto / 100 BETWEEN ? AND ?"), intervaller[0].first, intervaller[0].second);
        else if (intervaller.size() == 2)
            b.Tilfoej(QStringLiteral("(konto / 100 BETWEEN ? AND ? OR konto / 100 BETWEEN ? AND ?)"),
                intervaller[0].first, intervaller[0].second, intervaller[1].first, intervaller[1].second);
        if (F.grundKontoIntervalSpecifikation() >= 0)
            b.Tilfoej(QStringLiteral("konto % 100 = ?"), F.grundKontoIntervalSpecifikation());
    }
    if (F.kontonrExclGrundkonto() >= 0)
        b.Tilfoej(
            QStringLiteral("konto <> ?"), F.kontonrExclGrundkonto() * 100 + std::max(F.kontonrExclSpecifikation(), 0));

    if (Angivet(F.bilagPostering()))
        b.Tilfoej(QStringLiteral("bilag = ?"), F.bilagPostering());
    // The payment type as the posting's type letter or its payment-type number, matched with LIKE.
    if (!F.postType().trimmed().isEmpty()) {
        const QString type = F.postType().trimmed();
        b.Tilfoej(QStringLiteral("(posterings_type LIKE ? OR CAST(kode_betalingsart AS TEXT) LIKE ?)"), type);
    }
    if (!F.idFelt1().trimmed().isEmpty())
        b.Tilfoej(QStringLiteral("idfelt1 = ?"), F.idFelt1().trimmed());
    if (Angivet(F.idFelt2()))
        b.Tilfoej(QStringLiteral("idfelt2 = ?"), F.idFelt2());
    if (Angivet(F.kvantum2Postering()))
        b.Tilfoej(QStringLiteral("kvantum2 = ?"), QString::number(F.kvantum2Postering(), 'g', 17));
    if (Angivet(F.kodeProduktionsgrenFra()))
        b.Tilfoej(QStringLiteral("kode_produktionsgren >= ?"), F.kodeProduktionsgrenFra());
    if (Angivet(F.kodeProduktionsgrenTil()))
        b.Tilfoej(QStringLiteral("kode_produktionsgren <= ?"), F.kodeProduktionsgrenTil());
    if (Angivet(F.kodeMoms()))
        b.Tilfoej(QStringLiteral("kode_moms = ?"), F.kodeMoms());
    if (Angivet(F.kodeSted()))
        b.Tilfoej(QStringLiteral("kode_sted = ?"), F.kodeSted());
    if (Angivet(F.belobFra()))
        b.Tilfoej(QStringLiteral("belob_oere >= ?"), OereGraense(F.belobFra()));
    if (Angivet(F.belobTil()))
        b.Tilfoej(QStringLiteral("belob_oere <= ?"), OereGraense(F.belobTil()));
    // The text is a pattern: * and % stand for any text; without them it may stand anywhere.
    if (!F.tekstPostering().trimmed().isEmpty()) {
        QString moenster = F.tekstPostering().trimmed();
        moenster.replace(QLatin1Char('*'), QLatin1Char('%'));
        if (!moenster.contains(QLatin1Char('%')))
            moenster = QLatin1Char('%') + moenster + QLatin1Char('%');
        b.Tilfoej(QStringLiteral("tekst LIKE ?"), moenster);
    }
    if (F.udenBilagLink())
        b.Tilfoej(QStringLiteral("url = ''"));
    if (F.udenBetalingsartORI())
        b.Tilfoej(QStringLiteral("posterings_type NOT IN ('O', 'R', 'I')"));
    if (F.udenOprindelseL())
        b.Tilfoej(QStringLiteral("posteringsundertype <> 'L'"));
    KoderBetingelse(b, "kode_virkprivat", F.kodeVirkprivat());
    KoderBetingelse(b, "kode_person", F.kodePerson());
    KoderBetingelse(b, "kode_godkend", F.kodeGodkend());
    KoderBetingelse(b, "kode_aflusning", F.kodeAflusning());
    KoderBetingelse(b, "indberetter_kode", F.indberetterKode());
    if (!F.posteringsundertype().isEmpty())
        b.Tilfoej(QStringLiteral("posteringsundertype = ?"), F.posteringsundertype());
    if (!F.iniLigMed().trimmed().isEmpty())
        b.Tilfoej(QStringLiteral("upper(ajour_ini) = upper(?)"), F.iniLigMed().trimmed());
    if (!F.iniForskelligFra().trimmed().isEmpty())
        b.Tilfoej(QStringLiteral("upper(ajour_ini) <> upper(?)"), F.iniForskelligFra().trimmed());
    if (F.ajourfoertDato() > 0) {
        const QString op
            = F.ajourfoertOperator().trimmed().isEmpty() ? QStringLiteral("=") : F.ajourfoertOperator().trimmed();
        if (op != QLatin1String("<") && op != QLatin1String(">") && op != QLatin1String("="))
            throw SummerAfvisning(kAjourOperatorUkendt, "ajourfoertOperator");
        b.Tilfoej(QStringLiteral("ajour_dato %1 ?").arg(op), F.ajourfoertDato());
    }
    return b;
}

EksternposteringStateArray MedFilter(sqlite3 *Db, int SystemNummer, const TFindPosteringerState &F,
    kasseregistrering::FindSumState &Sum, generel::InvalidStateStates &Fejlliste)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    const TBetingelser b = Betingelser(SystemNummer, F);
    const std::string where = " FROM eksternpostering WHERE " + b.Sql().toStdString();

    TSqlStatement sum(Db,
        "SELECT count(*), coalesce(sum(kvantum1), 0), coalesce(sum(kvantum2), 0), coalesce(sum(belob_oere), 0), "
        "coalesce(sum(belob_moms_oere), 0)"
            + where);
    b.Bind(sum);
    sum.Step();
    const qint64 antal = sum.Int(0);
    auto s = std::make_shared<kasseregistrering::TFindSumState>();
    s->setId(QStringLiteral("FindSum:%1").arg(SystemNummer));
    s->setKvantum1(sum.Text(1).toDouble());
    s->setKvantum2(sum.Text(2).toDouble());
    s->setBruttoBeloeb(double(sum.Int(3)) / 100);
    s->setMomsBeloeb(double(sum.Int(4)) / 100);
    s->setNettoBeloeb(double(sum.Int(3) - sum.Int(4)) / 100);
    Sum = s;

    if (antal > kMaksFundne) {
        auto f = std::make_shared<generel::TInvalidStateState>();
        f->setCName(QStringLiteral("FindPosteringerState"));
        f->setObjectID(F.id());
        f->setErrorCode(kForMangeFundne.Code);
        f->setErrorText(QString::fromUtf8(kForMangeFundne.Text).arg(antal).arg(kMaksFundne));
        Fejlliste.append(f);
    }

    const char *noegle = "posterings_dato, posterings_type, indberetter_kode, posteringsundertype, loebenummer";
    std::string orden;
    if (F.belobSortering() == kasseregistrering::beloebSekvens::STIGENDE_SEKVENS)
        orden = "belob_oere ASC, ";
    else if (F.belobSortering() == kasseregistrering::beloebSekvens::FALDENDE_SEKVENS)
        orden = "belob_oere DESC, ";
    orden += noegle;
    TSqlStatement q(Db,
        std::string("SELECT ") + kKolonner + where + " ORDER BY " + orden + " LIMIT " + std::to_string(kMaksFundne));
    b.Bind(q);
    EksternposteringStateArray fundne;
    while (q.Step())
        fundne.append(Postering(q));
    return fundne;
}

} // namespace

void RegisterSummer(TFacade &Facade)
{
    // The default search period, of either kind: the property's open accounting years, 0 and 0 without.
    Facade.findDefaultSoegePeriode(TAccess::Read, [](TCall &C, TFacade::TFindDefaultSoegePeriode &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            TSqlStatement q(Db,
                "SELECT coalesce(min(fra_dato), 0), coalesce(max(til_dato), 0) FROM kasse_regnskabsaar "
                "WHERE system_nummer = ?1 AND laast = 0");
            q.Bind(1, A.systemNummer);
            q.Step();
            A.fraDato = int(q.Int(0));
            A.tilDato = int(q.Int(1));
        });
    });
    Facade.beregnSumAfBilag(TAccess::Read, [](TCall &C, TFacade::TBeregnSumAfBilag &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            return double(BilagSum(Db, A.systemNummer, A.bilagNummer, A.posteringsDato).Brutto) / 100;
        });
    });
    // The sums go back in the record that came, under its id.
    Facade.findSummerForBilag(TAccess::Read, [](TCall &C, TFacade::TFindSummerForBilag &A) {
        const auto &felter = Hovedmodul::Given(A.sumFelter, "Sumfelterne");
        A.sumFelter = C.Server.Db.With([&felter](sqlite3 *Db) { return SummerForBilag(Db, felter); });
    });
    // The stand-in keeps no cash-book notes: none are open.
    Facade.findSummerForNotater(TAccess::Read, [](TCall &C, TFacade::TFindSummerForNotater &A) {
        const auto &felter = Hovedmodul::Given(A.sumFelter, "Sumfelterne");
        C.Server.Db.With([&felter](sqlite3 *Db) { Hovedmodul::KontrollerEjendom(Db, felter.systemNummer()); });
        auto s = std::make_shared<kasseregistrering::TSumFelterNotaterState>(felter);
        s->setAntalNotaterKasseregistrering(0);
        A.sumFelter = s;
    });
    // At most kMaksFundne postings in key order or by amount, with the sums of all found; more found
    // than that is said in the error list.
    Facade.listPosteringerMedFilter(TAccess::Read, [](TCall &C, TFacade::TListPosteringerMedFilter &A) {
        const auto &filter = Hovedmodul::Given(A.filter, "Filteret");
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return MedFilter(Db, A.systemNummer, filter, A.sum, A.fejl); });
    });
}

} // namespace Kasseregistrering
