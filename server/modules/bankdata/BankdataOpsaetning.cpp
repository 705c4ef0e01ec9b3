// A property's import set-up (one per property, its members as the wire writes them) and the transfer
// of a cash-book file of another system. The transfer comes as a zip archive of one entry
// "q27tmpzip.bin", unpacked in memory: the header line "SYSTEMNUMMER=nnnnn;EKSTERN OMSÆTNING" naming the
// property, then the file as read from the user's disk (Windows-1252, or UTF-8 or UTF-16 by its
// byte-order mark). The lines are read with the set-up's cash-book filter as the client's reader reads them; their
// outside accounts become the property's own through its account relations, and each line becomes a
// cash-book posting on the set-up's main payment type. A line that cannot be read or posted refuses the
// whole file: every line is posted in one transaction, or none.

#include <cmath>
#include <map>
#include <optional>

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QRegularExpression>
#include <QStringDecoder>

#include <sqlite3.h>
#include <zip.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/bankdata/Bankdata.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kasseregistrering/Kasseregistrering.h"
#include "platform/Kalender.h"
#include "platform/Win1252.h"

namespace Bankdata {
namespace {

using bankdata::OpsaetIndlaesDataState;
using bankdata::TImportFilterState;
using bankdata::TOpsaetIndlaesDataState;

// The largest cash-book file the server unpacks.
constexpr qint64 kMaksUdpakketStoerrelse = 16 * 1024 * 1024;
constexpr const char kIndgangNavn[] = "q27tmpzip.bin";
const QString kOpsaetningCName = QStringLiteral("OpsaetIndlaesDataState");

constexpr const char *kOpsaetningSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS bankdata_opsaetning (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL UNIQUE REFERENCES ejendom,
        medlemmer TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
    // The cash-book files posted to a property, by the SHA-256 of the file as received (its header names
    // the property): a file is posted once, however often it is sent.
    R"(CREATE TABLE IF NOT EXISTS bankdata_overfoersel (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        sha256 TEXT NOT NULL,
        posteringer INTEGER NOT NULL,
        tidspunkt TEXT NOT NULL,
        ajour_ini TEXT NOT NULL,
        PRIMARY KEY (system_nummer, sha256)))",
};

OpsaetIndlaesDataState LaesOpsaetning(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db, "SELECT id, medlemmer FROM bankdata_opsaetning WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    if (!q.Step())
        return std::make_shared<TOpsaetIndlaesDataState>();
    auto o = FraJson<OpsaetIndlaesDataState>(q.Text(1));
    o->setId(Hovedmodul::IdOfRow(q.Int(0)));
    return o;
}

OpsaetIndlaesDataState GemOpsaetning(sqlite3 *Db, const TCall &Call, int SystemNummer, const TOpsaetIndlaesDataState &O)
{
    KraevRet(Call, Db, EjendomsNiveau(Db, SystemNummer));
    const QString gemtId = LaesOpsaetning(Db, SystemNummer)->id();
    if (!Hovedmodul::ErNytId(O.id()) && O.id() != gemtId)
        throw Afvist(kOpsaetningUkendt, {}, kOpsaetningCName, O.id(), "id");
    auto medlemmer = std::make_shared<TOpsaetIndlaesDataState>(O);
    medlemmer->setId(QString());
    TSqlStatement(Db,
        "INSERT INTO bankdata_opsaetning (system_nummer, medlemmer, ajour_dato, ajour_ini) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (system_nummer) DO UPDATE SET medlemmer = ?2, ajour_dato = ?3, ajour_ini = ?4")
        .Bind(1, SystemNummer)
        .Bind(2, SomJson(medlemmer))
        .Bind(3, Hovedmodul::Today())
        .Bind(4, Hovedmodul::Initialer(Call))
        .Run();
    return LaesOpsaetning(Db, SystemNummer);
}

void SletOpsaetning(sqlite3 *Db, const TCall &Call, const QString &Id)
{
    TSqlStatement q(Db, "SELECT system_nummer FROM bankdata_opsaetning WHERE id = ?1");
    q.Bind(1, Hovedmodul::RowOfId(Id));
    if (!q.Step())
        throw Afvist(kOpsaetningUkendt, {}, kOpsaetningCName, Id, "id");
    KraevRet(Call, Db, EjendomsNiveau(Db, int(q.Int(0))));
    TSqlStatement(Db, "DELETE FROM bankdata_opsaetning WHERE id = ?1").Bind(1, Hovedmodul::RowOfId(Id)).Run();
}

EStandinFault FilUgyldig(const QString &Grund)
{
    return Afvist(kFilUgyldig, {Grund}, QStringLiteral("ZippedFileByteArrayState"), QString(), "zippedFileByteArray");
}

// The one entry of the archive, unpacked.
QByteArray Udpak(const QByteArray &Arkiv)
{
    zip_error_t fejl;
    zip_error_init(&fejl);
    zip_source_t *kilde = zip_source_buffer_create(Arkiv.constData(), zip_uint64_t(Arkiv.size()), 0, &fejl);
    zip_t *zip = kilde ? zip_open_from_source(kilde, ZIP_RDONLY | ZIP_CHECKCONS, &fejl) : nullptr;
    zip_error_fini(&fejl);
    if (!zip) {
        zip_source_free(kilde);
        throw FilUgyldig(QStringLiteral("arkivet kan ikke læses"));
    }
    struct TLuk
    {
        zip_t *Zip;
        ~TLuk() { zip_discard(Zip); }
    } luk{zip};

    if (zip_get_num_entries(zip, 0) != 1)
        throw FilUgyldig(QStringLiteral("arkivet skal indeholde netop én fil"));
    const char *raatNavn = zip_get_name(zip, 0, ZIP_FL_ENC_RAW);
    const QString navn = QString::fromLatin1(raatNavn ? raatNavn : "");
    if (navn.startsWith(QLatin1Char('/')) || navn.startsWith(QLatin1Char('\\'))
        || QRegularExpression(QStringLiteral("^[A-Za-z]:")).match(navn).hasMatch())
        throw FilUgyldig(QStringLiteral("filen i arkivet har en absolut sti"));
    if (navn.contains(QLatin1String("..")))
        throw FilUgyldig(QStringLiteral("filnavnet i arkivet peger uden for arkivet"));
    if (navn.contains(QLatin1Char('/')) || navn.contains(QLatin1Char('\\')))
        throw FilUgyldig(QStringLiteral("filen i arkivet ligger i en mappe"));
    if (navn != QLatin1String(kIndgangNavn))
        throw FilUgyldig(QStringLiteral("filen i arkivet skal hedde %1").arg(QLatin1String(kIndgangNavn)));

    const QString forStor = QStringLiteral("filen er større end %1 MB").arg(kMaksUdpakketStoerrelse / (1024 * 1024));
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip, 0, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0
        && stat.size > zip_uint64_t(kMaksUdpakketStoerrelse))
        throw FilUgyldig(forStor);
    zip_file_t *fil = zip_fopen_index(zip, 0, 0);
    if (!fil)
        throw FilUgyldig(QStringLiteral("arkivet kan ikke læses"));
    // The size in the archive's directory is not trusted: reading stops one byte past the limit.
    QByteArray indhold;
    char buffer[65536];
    zip_int64_t laest = 0;
    while ((laest = zip_fread(fil, buffer, sizeof buffer)) > 0 && indhold.size() <= kMaksUdpakketStoerrelse)
        indhold.append(buffer, qsizetype(laest));
    zip_fclose(fil);
    if (indhold.size() > kMaksUdpakketStoerrelse)
        throw FilUgyldig(forStor);
    if (laest < 0)
        throw FilUgyldig(QStringLiteral("arkivet kan ikke læses"));
    return indhold;
}

// The file's lines after the header line, which must name the property.
QStringList Linier(const QByteArray &Indhold, int SystemNummer)
{
    const qsizetype slut = Indhold.indexOf('\n');
    QByteArray hoved = Indhold.left(slut < 0 ? Indhold.size() : slut);
    if (hoved.endsWith('\r'))
        hoved.chop(1);
    // The client may have turned the whole file, header included, from DOS text: the letter Æ is any.
    static const QRegularExpression moenster(QStringLiteral("^SYSTEMNUMMER=(\\d{1,9});EKSTERN OMS.TNING$"));
    const QRegularExpressionMatch match = moenster.match(Win1252::ToUnicode(hoved));
    if (!match.hasMatch())
        throw Afvist(kFilUdenHoved);
    if (match.captured(1).toInt() != SystemNummer)
        throw Afvist(kFilAndenEjendom, {QString::number(match.captured(1).toInt())});
    QByteArray krop = slut < 0 ? QByteArray() : Indhold.mid(slut + 1);
    QString tekst;
    if (krop.startsWith("\xEF\xBB\xBF"))
        tekst = QString::fromUtf8(krop.mid(3));
    else if (krop.startsWith("\xFF\xFE") || krop.startsWith("\xFE\xFF"))
        tekst
            = QStringDecoder(krop.startsWith("\xFF") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE)(krop.mid(2));
    else
        tekst = Win1252::ToUnicode(krop);
    tekst.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (tekst.endsWith(QLatin1Char('\n')))
        tekst.chop(1);
    return tekst.isEmpty() ? QStringList() : tekst.split(QLatin1Char('\n'));
}

bool Blank(QChar C)
{
    return C.isNull() || C == QLatin1Char(' ');
}

// A line's fields: separators inside quotes belong to the field, quote characters are dropped, and an
// empty last field is not one.
QStringList Felter(const QString &Linie, const TImportFilterState &F)
{
    QStringList felter;
    QString felt;
    bool iCitat = false;
    for (const QChar c : Linie) {
        if (c == F.feltSeparator() && !iCitat) {
            felter.append(felt);
            felt.clear();
        } else if (!Blank(F.citationstegn()) && c == F.citationstegn()) {
            iCitat = !iCitat;
        } else {
            felt.append(c);
        }
    }
    if (!felt.isEmpty())
        felter.append(felt);
    return felter;
}

std::optional<double> Decimaltal(const QString &Felt, const TImportFilterState &F)
{
    QString tal;
    for (const QChar c : Felt) {
        if (!Blank(F.tusindtalSeparator()) && c == F.tusindtalSeparator())
            continue;
        tal.append(c == F.decimalSeparator() ? QLatin1Char('.') : c);
    }
    bool ok = false;
    const double v = tal.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return F.vendFortegn() ? -v : v;
}

// A date after the filter's pattern of D, M and Y (or Å) and separators. With a separator in the
// pattern the value is split at it; without one the parts are taken at the pattern's positions.
std::optional<QDate> Dato(const QString &Felt, const QString &Moenster)
{
    const QString moenster = Moenster + QLatin1Char('#');
    QString vaerdi = Felt + QLatin1Char('#');
    int indeks[3] = {-1, -1, -1}; // day, month, year
    int gruppe = 0;
    qsizetype start = -1;
    QChar forrige;
    QChar separator;
    QStringList dele;
    const auto del = [&](qsizetype Til) {
        if (start >= 0 && Til > start)
            dele.append(vaerdi.mid(start, Til - start));
        start = Til;
    };
    for (qsizetype p = 0; p < moenster.size(); ++p) {
        const QChar c = moenster.at(p);
        const QChar s = c.toUpper();
        const int art = s == QLatin1Char('D')      ? 0
            : s == QLatin1Char('M')                ? 1
            : (s == QLatin1Char('Y') || s == u'Å') ? 2
                                                   : -1;
        if (art >= 0) {
            if (c != forrige) {
                indeks[art] = gruppe++;
                del(p);
            }
        } else if (c == QLatin1Char('#')) {
            del(p);
        } else if (!c.isDigit() && !(c.isLetter() && (c.unicode() < 128 || QStringLiteral("ÆØÅæøå").contains(c)))) {
            separator = c;
        }
        forrige = c;
    }
    if (!separator.isNull()) {
        dele.clear();
        for (int i = 0; i < 3; ++i) {
            const qsizetype til = vaerdi.indexOf(separator);
            const QString stykke = til < 0 ? vaerdi : vaerdi.left(til);
            dele.append(
                stykke.left(stykke.indexOf(QLatin1Char('#')) < 0 ? stykke.size() : stykke.indexOf(QLatin1Char('#'))));
            vaerdi = til < 0 ? QString() : vaerdi.mid(til + 1);
        }
    }
    int tal[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        tal[i] = indeks[i] >= 0 ? dele.value(indeks[i]).toInt(&ok) : 0;
        if (!ok)
            return std::nullopt;
    }
    const int aar = tal[2] < 80 ? tal[2] + 2000 : tal[2] < 100 ? tal[2] + 1900 : tal[2];
    const QDate dato(aar, tal[1], tal[0]);
    return dato.isValid() ? std::optional<QDate>(dato) : std::nullopt;
}

// A line that cannot be posted; Linie counts the file's lines from 1.
EStandinFault LinieFejl(int Linie, const QString &Grund)
{
    return Afvist(kLinieUgyldig, {QString::number(Linie), Grund});
}

// What the transfer needs of the property: its level, chart, cash-book filter and main payment type.
struct TModtager
{
    TNiveau Niveau;
    int Kontoplan = 0;
    bankdata::ImportFilterState Filter;
    int Betalingsart = 0;
};

TModtager Modtager(sqlite3 *Db, int SystemNummer)
{
    TModtager m;
    m.Niveau = EjendomsNiveau(Db, SystemNummer);
    m.Kontoplan = Kontoplan::EjendommensKontoplan(Db, SystemNummer);
    const OpsaetIndlaesDataState o = LaesOpsaetning(Db, SystemNummer);
    if (!o->id().isEmpty() && !o->filterNavnData().trimmed().isEmpty())
        m.Filter = FindFilter(Db, bankdata::FilterType::KASSE, o->filterNavnData(), o->filterNiveauData(), m.Niveau);
    if (!m.Filter)
        throw Afvist(kIntetKassefilter);
    m.Betalingsart = o->hovedBetalingsart();
    TSqlStatement art(Db,
        "SELECT 1 FROM betalingsart WHERE kontoplan_nr = ?1 AND kreds_nr = ?2 AND system_nummer IN (-1, ?3) "
        "AND nummer = ?4");
    art.Bind(1, m.Kontoplan).Bind(2, m.Niveau.KredsNr).Bind(3, SystemNummer).Bind(4, m.Betalingsart);
    if (!art.Step())
        throw Afvist(kHovedbetalingsartUkendt);
    return m;
}

// What the lines of one file look up in the store, looked up once for every line that names the same.
struct TOpslag
{
    std::map<qint64, int> Relationer; // outside account -> account, 0 for none
    std::map<int, bool> Konti; // account -> in the chart
    std::map<int, QString> Dage; // date -> why nothing may be posted on it, empty when it may
};

// Why nothing may be posted on the day Dag; empty when it may.
QString DagensHindring(sqlite3 *Db, int SystemNummer, int Dag)
{
    Kasseregistrering::TRegnskabsaar aar;
    if (!Kasseregistrering::FindRegnskabsaar(Db, SystemNummer, Dag, aar))
        return QStringLiteral("datoen ligger ikke i et af ejendommens regnskabsår");
    if (aar.Laast)
        return QStringLiteral("regnskabsåret er låst");
    // The cash book asks before it changes a reconciled or checked period; a file cannot be asked.
    TSqlStatement tilstand(
        Db, "SELECT 1 FROM kasse_periodetilstand WHERE system_nummer = ?1 AND fra_dato <= ?2 AND til_dato >= ?2");
    tilstand.Bind(1, SystemNummer).Bind(2, Dag);
    if (tilstand.Step())
        return QStringLiteral("perioden er afstemt eller tjekket");
    return QString();
}

// The posting of one line of the file (Nr its index from 0).
kasseregistrering::EksternposteringState Postering(
    sqlite3 *Db, const TModtager &M, const QString &Linie, qsizetype Nr, int SystemNummer, TOpslag &Opslag)
{
    const TImportFilterState &f = *M.Filter;
    const int linieNr = int(Nr) + 1;
    // A NUL would end the text in the systems that read the postings on.
    if (Linie.contains(QChar(u'\0')))
        throw LinieFejl(linieNr, QStringLiteral("linien indeholder et NUL-tegn"));
    const QStringList felter = Felter(Linie, f);
    // A column named for two fields feeds the first of them.
    QList<int> brugte;
    const auto felt = [&](int Kolonne) {
        if (Kolonne <= 0 || brugte.contains(Kolonne))
            return QString();
        brugte.append(Kolonne);
        return felter.value(Kolonne - 1).trimmed();
    };
    const auto decimal = [&](int Kolonne, const char *Navn) -> std::optional<double> {
        const QString tekst = felt(Kolonne);
        if (tekst.isEmpty())
            return std::nullopt;
        const std::optional<double> v = Decimaltal(tekst, f);
        if (!v || std::fabs(*v) >= 1e13)
            throw LinieFejl(linieNr, QStringLiteral("feltet %1 er ikke et tal").arg(QString::fromUtf8(Navn)));
        return v;
    };
    const auto heltal = [&](int Kolonne, const char *Navn) {
        const QString tekst = felt(Kolonne);
        bool ok = tekst.isEmpty();
        const int v = tekst.isEmpty() ? 0 : tekst.toInt(&ok);
        if (!ok)
            throw LinieFejl(linieNr, QStringLiteral("feltet %1 er ikke et helt tal").arg(QString::fromUtf8(Navn)));
        return v;
    };

    const std::optional<double> belob = decimal(f.feltNrBelob(), "Beløb");
    const int bilag = heltal(f.feltNrBilag(), "Bilag");
    const QString datoTekst = felt(f.feltNrDato());
    const QString kontoTekst = felt(f.feltNrKonto());
    const std::optional<double> kvantum1 = decimal(f.feltNrKvantum1(), "Kvantum 1");
    const QString refId = felt(f.feltNrRefID()).left(2);
    const int refNr = heltal(f.feltNrRefNr(), "Ref nr");
    QString tekst = felt(f.feltNrTekst());
    if (tekst.startsWith(QLatin1String("Indbetalingskort, nr.")))
        tekst.remove(16, 5);
    tekst = tekst.left(35);
    const std::optional<double> kvantum2 = decimal(f.feltNrKvantum2(), "Kvantum 2");
    const QString momsKode = felt(f.feltNrMomsKode()).left(2);
    decimal(f.feltNrNettoBelob(), "Nettobeløb");
    const std::optional<double> moms = decimal(f.feltNrMomsBelob(), "Momsbeløb");

    if (datoTekst.isEmpty())
        throw LinieFejl(linieNr, QStringLiteral("datoen mangler"));
    const std::optional<QDate> dato = Dato(datoTekst, f.datoFormat());
    if (!dato)
        throw LinieFejl(linieNr, QStringLiteral("%1 er ikke en dato i formatet %2").arg(datoTekst, f.datoFormat()));
    if (!belob)
        throw LinieFejl(linieNr, QStringLiteral("beløbet mangler"));
    if (bilag <= 0)
        throw LinieFejl(linieNr, QStringLiteral("bilagsnummeret mangler"));
    bool ok = false;
    const qint64 ekstern = kontoTekst.toLongLong(&ok);
    if (!ok || ekstern < 1 || ekstern > 999999999999999LL)
        throw LinieFejl(linieNr, QStringLiteral("kontonummeret %1 er ikke en ekstern konto").arg(kontoTekst));
    auto relation = Opslag.Relationer.find(ekstern);
    if (relation == Opslag.Relationer.end())
        relation = Opslag.Relationer.emplace(ekstern, KontoAfRelation(Db, SystemNummer, ekstern)).first;
    const int konto = relation->second;
    if (konto <= 0)
        throw LinieFejl(linieNr, QStringLiteral("den eksterne konto %1 har ingen kontorelation").arg(ekstern));
    auto findes = Opslag.Konti.find(konto);
    if (findes == Opslag.Konti.end())
        findes = Opslag.Konti.emplace(konto, Kontoplan::KontoFindes(Db, M.Kontoplan, M.Niveau, konto)).first;
    if (!findes->second)
        throw LinieFejl(linieNr,
            QStringLiteral("kontoen %1-%2 findes ikke i kontoplanen")
                .arg(konto / 100, 4, 10, QLatin1Char('0'))
                .arg(konto % 100, 2, 10, QLatin1Char('0')));
    const int dag = Hovedmodul::Dato(*dato);
    auto hindring = Opslag.Dage.find(dag);
    if (hindring == Opslag.Dage.end())
        hindring = Opslag.Dage.emplace(dag, DagensHindring(Db, SystemNummer, dag)).first;
    if (!hindring->second.isEmpty())
        throw LinieFejl(linieNr, hindring->second);

    auto p = std::make_shared<kasseregistrering::TEksternposteringState>();
    p->setSystemNummer(SystemNummer);
    p->setPosteringsDato(dag);
    p->setPosteringsType(QLatin1Char('E'));
    p->setBilagPostering(bilag);
    p->setKontoGrundkonto(konto / 100);
    p->setKontoSpecifikation(konto % 100);
    p->setTekstPostering(tekst);
    p->setKvantum1Postering(kvantum1.value_or(0));
    p->setKvantum2Postering(kvantum2.value_or(0));
    p->setBelob(*belob);
    p->setBelobMoms(moms.value_or(0));
    p->setKodeMoms(momsKode.toInt());
    p->setKodeBetalingsart(M.Betalingsart);
    p->setKodeGodkend(QLatin1Char('K'));
    p->setIdfelt1(refId);
    p->setIdfelt2(refNr);
    return p;
}

// The transfer of the file of that SHA-256 that the property already has; nothing when it has none.
QString TidligereOverfoersel(sqlite3 *Db, int SystemNummer, const QString &Sha256)
{
    TSqlStatement q(Db,
        "SELECT tidspunkt, ajour_ini, posteringer FROM bankdata_overfoersel WHERE system_nummer = ?1 AND sha256 = ?2");
    q.Bind(1, SystemNummer).Bind(2, Sha256);
    if (!q.Step())
        return QString();
    const QDateTime tidspunkt = QDateTime::fromString(q.Text(0), Qt::ISODate);
    return QStringLiteral("%1 (%2 af %3, %4 posteringer)")
        .arg(Sha256.left(12), tidspunkt.toString(QStringLiteral("dd.MM.yyyy 'kl.' HH:mm")), q.Text(1))
        .arg(q.Int(2));
}

void Overfoer(sqlite3 *Db, const TCall &Call, int SystemNummer, const QString &Sha256, const QStringList &Linier)
{
    const TModtager m = Modtager(Db, SystemNummer);
    KraevRet(Call, Db, m.Niveau);
    const QString tidligere = TidligereOverfoersel(Db, SystemNummer, Sha256);
    if (!tidligere.isEmpty())
        throw Afvist(kFilOverfoert, {tidligere});
    const TImportFilterState &f = *m.Filter;
    const qsizetype foerste = f.begyndRaekke() - 1;
    const qsizetype sidste = std::min(Linier.size() - std::max(f.slutRaekke(), 1), Linier.size() - 1);
    QList<kasseregistrering::EksternposteringState> posteringer;
    TOpslag opslag;
    for (qsizetype i = std::max<qsizetype>(foerste, 0); i <= sidste; ++i) {
        const QString &linie = Linier.at(i);
        if (linie.trimmed().isEmpty() || linie.front() == f.feltSeparator())
            continue;
        posteringer.append(Postering(Db, m, linie, i, SystemNummer, opslag));
    }
    Kasseregistrering::TPosteringsIndsaetter indsaetter(Db, Call);
    for (const kasseregistrering::EksternposteringState &p : std::as_const(posteringer))
        indsaetter.Indsaet(*p);
    TSqlStatement(Db,
        "INSERT INTO bankdata_overfoersel (system_nummer, sha256, posteringer, tidspunkt, ajour_ini) "
        "VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, SystemNummer)
        .Bind(2, Sha256)
        .Bind(3, qint64(posteringer.size()))
        .Bind(4, Kalender::Nu().toString(Qt::ISODate))
        .Bind(5, Hovedmodul::Initialer(Call))
        .Run();
}

} // namespace

void CreateOpsaetningSchema(sqlite3 *Db)
{
    for (const char *sql : kOpsaetningSchema)
        TStandinDatabase::Exec(Db, sql);
}

void SeedOpsaetningDemo(sqlite3 *Db)
{
    constexpr int kOestergaard = 5001;
    TOpsaetIndlaesDataState o;
    const QChar blank(u' ');
    o.setFilterNiveauData(QChar(u'K'));
    o.setFilterNavnData(QStringLiteral("Kassefil fra andet system"));
    o.setFilterNiveauKonto(QChar(u'K'));
    o.setFilterNavnKonto(QStringLiteral("Kontoplan fra andet system"));
    o.setHovedBetalingsart(1);
    o.setFilterNiveauBudget(blank);
    o.setFilterNiveauKunde(blank);
    o.setFilterNiveauVare(blank);
    TSqlStatement(
        Db, "INSERT INTO bankdata_opsaetning (system_nummer, medlemmer, ajour_dato, ajour_ini) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, kOestergaard)
        .Bind(2, SomJson(std::make_shared<TOpsaetIndlaesDataState>(o)))
        .Bind(3, Hovedmodul::Today())
        .Bind(4, QStringLiteral("DEMO"))
        .Run();
}

// A property's import set-ups and transfers, and the deletion of a stored set-up, want a legalisation on it.
constexpr TAccess kEjendomsRet = TAccess::Change(Right::Property("systemNummer").Refusing(kNoBankdataAccess));
constexpr TAccess kSletRet = TAccess::Change(
    Right::Stored("id", "SELECT NULL, system_nummer FROM bankdata_opsaetning WHERE id = CAST(?1 AS INTEGER)")
        .Refusing(kNoBankdataAccess));

void RegisterOpsaetning(TFacade &Facade)
{
    Facade.hentOpsaetIndlaesData(TAccess::Read, [](TCall &C, TFacade::THentOpsaetIndlaesData &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            EjendomsNiveau(Db, A.systemNummer);
            return LaesOpsaetning(Db, A.systemNummer);
        });
    });
    Facade.saveOpsaetIndlaesData(kEjendomsRet, [](TCall &C, TFacade::TSaveOpsaetIndlaesData &A) {
        const TOpsaetIndlaesDataState &o = Hovedmodul::Given(A.opsaetning, "Opsætningen");
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemOpsaetning(Db, C, A.systemNummer, o); });
    });
    Facade.sletOpsaetIndlaesData(kSletRet, [](TCall &C, TFacade::TSletOpsaetIndlaesData &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) { SletOpsaetning(Db, C, A.id); });
    });
    Facade.overfoerIndlaesDataZipped(kEjendomsRet, [](TCall &C, TFacade::TOverfoerIndlaesDataZipped &A) {
        const bankdata::TZippedFileByteArrayState &fil = Hovedmodul::Given(A.fil, "Filen");
        const QByteArray indhold = Udpak(fil.zippedFileByteArray());
        const QString sha256
            = QString::fromLatin1(QCryptographicHash::hash(indhold, QCryptographicHash::Sha256).toHex());
        const QStringList linier = Linier(indhold, A.systemNummer);
        C.Server.Db.Transaction([&](sqlite3 *Db) { Overfoer(Db, C, A.systemNummer, sha256, linier); });
    });
    // A transfer is unpacked in memory and leaves nothing behind to clear.
    Facade.cleanupK432Files(TAccess::Read, [](TCall &, TFacade::TCleanupK432Files &) {});
}

} // namespace Bankdata
