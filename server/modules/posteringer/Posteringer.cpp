// The postings facade: the statement's postings saved with their counter-postings, the account card of
// one account over the statement's and the cash book's postings with its sums on the tax and the
// operating basis, and the orders that move a property's statement postings from one account to
// another, validated when saved and carried out one by one. An account is kept as basic account * 100 +
// sub-account, amounts in øre and quantities in hundredths.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRows.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_s.h"
#include "modules/StandinModules.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"
#include "modules/opgoerelse/Opgoerelse.h"
#include "modules/opgoerelsebilleder/OpgoerelseBilleder.h"
#include "modules/posteringer/Posteringer.h"
#include "modules/posteringer/Posteringsfortegn.h"
#include "platform/Kalender.h"

namespace Posteringer {

namespace {

using TFacade = posteringer::TPosteringerFacadeSkeleton;
using posteringer::TFlytningAfPosterState;
using posteringer::TPosteringState;

// Refusals and warnings with their codes of the postings' area of the error texts.
constexpr int kTypeUgyldig = 1703001;
constexpr int kRegnskabstypeUgyldig = 1703002;
constexpr int kModposteringMangler = 1703003;
// A status posting that moves only quantities: a message the statement lines drop.
constexpr int kKunKvantum = 1703004;
constexpr int kKontoMangler = 1703006;
constexpr int kEjendomUkendt = 1703007;
constexpr int kIkkeAutomatisk = 1703008;
constexpr int kPosteringUkendt = 1703009;
// A posting of a million kroner or more is saved only once the user has confirmed it.
constexpr int kStortBeloeb = 1703012;
constexpr double kStortBeloebGraense = 1000000;
// An opening status posting: one not dated a year before the task's end is refused; one that leaves the
// account's opening apart from last year's closing is asked first.
constexpr int kPrimoDato = 1703010;
constexpr int kPrimoAfviger = 1703011;
// An adjusting or internal-turnover posting on an account whose closing a status posting of the period's last day
// fixes: it would move the line's movements and not its closing, and the books would no longer agree.
constexpr int kUltimoFastsat = 1703013;
constexpr int kKontoUkendt = 1100081;
constexpr int kOpgoerelseIBrug = 1702104;
constexpr int kSammeKonto = 1510000;
constexpr int kIngenPosteringer = 1510001;
constexpr int kFlytningUkendt = 1510002;
constexpr int kFlytningUdfoert = 1510003;
constexpr int kNiveauUgyldigt = 1510004;

constexpr const char *kSchema[] = {
    // A posting of the statement; modpostering_id links a posting and its counter-posting both ways.
    R"(CREATE TABLE IF NOT EXISTS postering (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        posterings_type TEXT NOT NULL,
        posteringsundertype TEXT NOT NULL,
        dato INTEGER NOT NULL,
        dato_ultimo INTEGER NOT NULL,
        indberetter_kode TEXT NOT NULL,
        loebenummer INTEGER NOT NULL,
        debet_kredit TEXT NOT NULL,
        konto INTEGER NOT NULL,
        tekst TEXT NOT NULL,
        bilag INTEGER NOT NULL,
        kvantum1_hundrededele INTEGER NOT NULL,
        kvantum2_hundrededele INTEGER NOT NULL,
        belob_oere INTEGER NOT NULL,
        regnskabs_type TEXT NOT NULL,
        kode_produktionsgren INTEGER NOT NULL,
        kode_sted INTEGER NOT NULL,
        kode_godkend TEXT NOT NULL,
        kode_aflusning TEXT NOT NULL,
        kode_virkprivat TEXT NOT NULL,
        kode_person TEXT NOT NULL,
        kode_ajour TEXT NOT NULL,
        kode_moms INTEGER NOT NULL,
        idfelt1 TEXT NOT NULL,
        idfelt2 INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        tekst_fra_kontoplan INTEGER NOT NULL,
        url_oprindelse TEXT NOT NULL,
        url TEXT NOT NULL,
        modpostering_id INTEGER REFERENCES postering (id) ON DELETE SET NULL))",
    "CREATE INDEX IF NOT EXISTS postering_konto ON postering (system_nummer, konto, dato)",
    // An order to move postings on level 'L', 'K' or 'E'; flyttet_dato 0 while it waits. Ids, like
    // those of postings, are never used again, so a deleted order's id names no other.
    R"(CREATE TABLE IF NOT EXISTS flytning (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        niveau TEXT NOT NULL CHECK (niveau IN ('L', 'K', 'E')),
        systemnr INTEGER NOT NULL,
        kredsnr INTEGER NOT NULL,
        indtastningsnr INTEGER NOT NULL,
        konto_fra INTEGER NOT NULL,
        konto_fra_tekst TEXT NOT NULL,
        konto_til INTEGER NOT NULL,
        konto_til_tekst TEXT NOT NULL,
        start_dato INTEGER NOT NULL,
        regnskab INTEGER NOT NULL,
        okonomi_styring INTEGER NOT NULL,
        kontoplan1 INTEGER NOT NULL,
        kontoplan5 INTEGER NOT NULL,
        bestil_flyt INTEGER NOT NULL,
        bestil_udskrift INTEGER NOT NULL,
        alle_spec INTEGER NOT NULL,
        flyttet_dato INTEGER NOT NULL DEFAULT 0,
        flyttet_klokken INTEGER NOT NULL DEFAULT 0,
        flyttet_ok TEXT NOT NULL DEFAULT '',
        flyttet_af_ini TEXT NOT NULL DEFAULT '',
        ajour_dato INTEGER NOT NULL,
        ajour_klok INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
};

void CreateSchema(sqlite3 *Db)
{
    for (const char *sql : kSchema)
        TStandinDatabase::Exec(Db, sql);
}

// A message of a list that the client shows: code and text, about the object of ObjectID.
std::shared_ptr<generel::TInvalidStateState> Besked(int Code, const QString &Text, const QString &ObjectID = QString())
{
    auto besked = std::make_shared<generel::TInvalidStateState>();
    besked->setCName(QStringLiteral("PosteringState"));
    besked->setObjectID(ObjectID);
    besked->setErrorCode(Code);
    besked->setErrorText(Text);
    return besked;
}

int Klokken()
{
    const QTime nu = Kalender::Klokken();
    return nu.hour() * 10000 + nu.minute() * 100 + nu.second();
}

void KontrollerEjendom(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db, "SELECT 1 FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    if (!q.Step())
        throw EStandinFault::InvalidState(QStringLiteral("Ejendommen findes ikke."), kEjendomUkendt);
}

// Postings.

} // namespace

// Columns named after a member fill it; the account and the hundredths are converted by hand.
const char *const kPosteringKolonner
    = "p.id, p.system_nummer AS systemNummer, p.posterings_type AS posteringsTypeKode, "
      "p.posteringsundertype AS posteringsundertype, p.dato AS dato, p.dato_ultimo AS datoUltimo, "
      "p.indberetter_kode AS indberetterKode, p.loebenummer AS lobenummerPostering, p.debet_kredit AS debetKredit, "
      "p.konto, p.tekst AS tekstPostering, p.bilag AS bilagPostering, p.kvantum1_hundrededele, "
      "p.kvantum2_hundrededele, p.belob_oere, p.regnskabs_type AS regnskabsType, "
      "p.kode_produktionsgren AS kodeProduktionsgren, p.kode_sted AS kodeSted, p.kode_godkend AS kodeGodkend, "
      "p.kode_aflusning AS kodeAflusning, p.kode_virkprivat AS kodeVirkprivat, p.kode_person AS kodePerson, "
      "p.kode_ajour AS kodeAjour, p.kode_moms AS kodeMoms, p.idfelt1 AS idfelt1, p.idfelt2 AS idfelt2, "
      "p.ajour_dato AS ajourfoertDato, p.ajour_ini AS ajourfoertInitialer, "
      "p.tekst_fra_kontoplan AS tekstFraKontoplan, p.url_oprindelse AS urlOprindelse, p.url AS url";

posteringer::PosteringState PosteringAf(const TSqlStatement &Q)
{
    auto p = RowValue<TPosteringState>(Q);
    p->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    const int konto = int(Q.Int(9));
    p->setKontoGrundkonto(konto < 0 ? -1 : konto / 100);
    p->setKontoSpecifikation(konto < 0 ? -1 : konto % 100);
    p->setKvantum1Postering(double(Q.Int(12)) / 100);
    p->setKvantum2Postering(double(Q.Int(13)) / 100);
    p->setBelob(double(Q.Int(14)) / 100);
    p->setBelobPostering(double(Q.Int(14)) / 100);
    return p;
}

namespace {

posteringer::PosteringState LaesPostering(sqlite3 *Db, qint64 Id)
{
    TSqlStatement q(Db, std::string("SELECT ") + kPosteringKolonner + " FROM postering p WHERE p.id = ?1");
    q.Bind(1, Id);
    if (!q.Step())
        throw EStandinFault::Application(QStringLiteral("Posteringen %1 findes ikke.").arg(Id));
    return Posteringer::PosteringAf(q);
}

// What keeps a posting from being stored, as messages about it.
generel::InvalidStateStates Fejl(const TPosteringState &P)
{
    generel::InvalidStateStates fejl;
    const QChar type = P.posteringsTypeKode();
    // Adjusting ('E'), internal-turnover ('I') and status ('U') postings of the statement.
    if (type != u'E' && type != u'I' && type != u'U')
        fejl.append(Besked(kTypeUgyldig, QStringLiteral("Ugyldig posteringstype: %1.").arg(type), P.id()));
    if (P.kontoGrundkonto() < 0 || P.kontoSpecifikation() < 0)
        fejl.append(Besked(kKontoMangler, QStringLiteral("Posteringen skal have et kontonummer."), P.id()));
    const QChar regnskab = P.regnskabsType();
    if (regnskab != u'F' && regnskab != u'S' && regnskab != u'D')
        fejl.append(Besked(kRegnskabstypeUgyldig,
            QStringLiteral("Regnskabstypen skal være D, F eller S (ikke \"%1\").").arg(regnskab), P.id()));
    return fejl;
}

// An account the property's chart of accounts does not hold, as a message about the posting.
void KontrollerKonto(sqlite3 *Db, const TPosteringState &P, generel::InvalidStateStates &Fejl)
{
    const int konto = P.kontoGrundkonto() * 100 + P.kontoSpecifikation();
    if (P.kontoGrundkonto() < 0 || P.kontoSpecifikation() < 0
        || Kontoplan::KontoFindes(Db, Kontoplan::EjendommensKontoplan(Db, P.systemNummer()),
            Kontoplan::FindNiveau(Db, -1, P.systemNummer()), konto))
        return;
    Fejl.append(Besked(kKontoUkendt,
        QStringLiteral("Kontonummeret %1 findes ikke i kontoplanen.").arg(konto, 6, 10, QChar(u'0')), P.id()));
}

// A posting other than a status posting, dated in the property's task period, on an account whose closing a status
// posting of the period's last day fixes: only the one that brings the movements to that closing (the status
// posting's proposal, its amount or its quantities) keeps the line agreeing with its closing.
void KontrollerUltimoFastsat(
    sqlite3 *Db, const TCall &Call, const TPosteringState &P, generel::InvalidStateStates &Fejl)
{
    if (P.posteringsTypeKode() == u'U' || !Opgoerelse::StoredOpgave(Db, P.systemNummer()))
        return;
    const OpgoerelseBilleder::TOpgavePeriode periode = OpgoerelseBilleder::OpgavePeriode(Db, P.systemNummer());
    if (P.dato() < periode.Fra || P.dato() > periode.Til)
        return;
    const int konto = P.kontoGrundkonto() * 100 + P.kontoSpecifikation();
    std::optional<OpgoerelseBilleder::TStatusForskel> forskel
        = OpgoerelseBilleder::StatusForskel(Db, P.systemNummer(), periode, konto);
    if (!forskel)
        return;
    // A stored posting that is changed lacks its own figures again.
    TSqlStatement gemt(Db,
        "SELECT belob_oere, kvantum1_hundrededele, kvantum2_hundrededele FROM postering WHERE id = ?1 AND "
        "system_nummer = ?2 AND konto = ?3 AND posterings_type IN ('E', 'I') AND dato BETWEEN ?4 AND ?5");
    gemt.Bind(1, Hovedmodul::RowOfId(P.id()))
        .Bind(2, P.systemNummer())
        .Bind(3, konto)
        .Bind(4, periode.Fra)
        .Bind(5, periode.Til);
    if (gemt.Step()) {
        forskel->Belob += gemt.Int(0);
        forskel->Kvantum1 += gemt.Int(1);
        forskel->Kvantum2 += gemt.Int(2);
    }
    // Each figure the posting carries must be what the movements lack of it.
    const auto passer = [&Call](double Vaerdi, qint64 Forskel) {
        const qint64 tal = Vaerdi == -1e125 ? 0 : Hovedmodul::Hundrededele(Call, Vaerdi);
        return tal == 0 || tal == Forskel;
    };
    if (passer(P.belob(), forskel->Belob) && passer(P.kvantum1Postering(), forskel->Kvantum1)
        && passer(P.kvantum2Postering(), forskel->Kvantum2))
        return;
    Fejl.append(Besked(kUltimoFastsat,
        QString::fromUtf8("Konto %1-%2 har en statuspostering på periodens sidste dag, som fastsætter dens ultimo: "
                          "en efterpostering flytter ikke linien. Ret ultimo i stedet.")
            .arg(P.kontoGrundkonto(), 4, 10, QChar(u'0'))
            .arg(P.kontoSpecifikation(), 2, 10, QChar(u'0')),
        P.id()));
}

// Stores a posting (new: under Loebenummer, or without one the next running number of its date and type) and
// answers its row.
qint64 GemPostering(sqlite3 *Db, const TPosteringState &P, const TCall &Call, int Loebenummer = 0)
{
    qint64 row = Hovedmodul::RowOfId(P.id());
    if (row != 0) {
        TSqlStatement q(Db, "SELECT 1 FROM postering WHERE id = ?1 AND system_nummer = ?2");
        q.Bind(1, row).Bind(2, P.systemNummer());
        if (!q.Step())
            row = 0;
    }
    int loebenummer = P.lobenummerPostering();
    if (row == 0 && Loebenummer > 0) {
        loebenummer = Loebenummer;
    } else if (row == 0) {
        TSqlStatement q(Db,
            "SELECT COALESCE(MAX(loebenummer), 0) + 1 FROM postering WHERE system_nummer = ?1 AND dato = ?2 "
            "AND posterings_type = ?3");
        q.Bind(1, P.systemNummer()).Bind(2, P.dato()).Bind(3, Hovedmodul::TegnTekst(P.posteringsTypeKode()));
        q.Step();
        loebenummer = int(q.Int(0));
    }
    // The client's empty numbers (its nulls) are stored as none.
    const auto tal = [](int Value) { return Value == -2147483647 ? 0 : Value; };
    const auto kvantum = [&Call](double Value) { return Value == -1e125 ? 0 : Hovedmodul::Hundrededele(Call, Value); };
    TSqlStatement s(Db,
        "INSERT INTO postering (id, system_nummer, posterings_type, posteringsundertype, dato, dato_ultimo, "
        "indberetter_kode, loebenummer, debet_kredit, konto, tekst, bilag, kvantum1_hundrededele, "
        "kvantum2_hundrededele, belob_oere, regnskabs_type, kode_produktionsgren, kode_sted, kode_godkend, "
        "kode_aflusning, kode_virkprivat, kode_person, kode_ajour, kode_moms, idfelt1, idfelt2, ajour_dato, "
        "ajour_ini, tekst_fra_kontoplan, url_oprindelse, url) VALUES (NULLIF(?1, 0), ?2, ?3, ?4, ?5, ?6, ?7, ?8, "
        "?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25, ?26, ?27, ?28, ?29, "
        "?30, ?31) ON CONFLICT (id) DO UPDATE SET posterings_type = ?3, posteringsundertype = ?4, dato = ?5, "
        "dato_ultimo = ?6, indberetter_kode = ?7, debet_kredit = ?9, konto = ?10, tekst = ?11, bilag = ?12, "
        "kvantum1_hundrededele = ?13, kvantum2_hundrededele = ?14, belob_oere = ?15, regnskabs_type = ?16, "
        "kode_produktionsgren = ?17, kode_sted = ?18, kode_godkend = ?19, kode_aflusning = ?20, "
        "kode_virkprivat = ?21, kode_person = ?22, kode_ajour = ?23, kode_moms = ?24, idfelt1 = ?25, "
        "idfelt2 = ?26, ajour_dato = ?27, ajour_ini = ?28, tekst_fra_kontoplan = ?29, url_oprindelse = ?30, "
        "url = ?31");
    s.Bind(1, row)
        .Bind(2, P.systemNummer())
        .Bind(3, Hovedmodul::TegnTekst(P.posteringsTypeKode()))
        .Bind(4, P.posteringsundertype())
        .Bind(5, P.dato())
        .Bind(6, P.datoUltimo())
        .Bind(7, Hovedmodul::TegnTekst(P.indberetterKode()))
        .Bind(8, loebenummer)
        .Bind(9, Hovedmodul::TegnTekst(P.debetKredit()))
        .Bind(10, P.kontoGrundkonto() * 100 + P.kontoSpecifikation())
        .Bind(11, P.tekstPostering())
        .Bind(12, tal(P.bilagPostering()))
        .Bind(13, kvantum(P.kvantum1Postering()))
        .Bind(14, kvantum(P.kvantum2Postering()))
        .Bind(15, Hovedmodul::Hundrededele(Call, P.belob()))
        .Bind(16, Hovedmodul::TegnTekst(P.regnskabsType()))
        .Bind(17, P.kodeProduktionsgren())
        .Bind(18, P.kodeSted())
        .Bind(19, Hovedmodul::TegnTekst(P.kodeGodkend()))
        .Bind(20, Hovedmodul::TegnTekst(P.kodeAflusning()))
        .Bind(21, Hovedmodul::TegnTekst(P.kodeVirkprivat()))
        .Bind(22, Hovedmodul::TegnTekst(P.kodePerson()))
        .Bind(23, Hovedmodul::TegnTekst(P.kodeAjour()))
        .Bind(24, P.kodeMoms())
        .Bind(25, P.idfelt1())
        .Bind(26, tal(P.idfelt2()))
        .Bind(27, Hovedmodul::Today())
        .Bind(28, Hovedmodul::Initialer(Call))
        .Bind(29, P.tekstFraKontoplan() ? 1 : 0)
        .Bind(30, Hovedmodul::TegnTekst(P.urlOprindelse()))
        .Bind(31, P.url())
        .Run();
    return row != 0 ? row : sqlite3_last_insert_rowid(Db);
}

// The account card.

struct TKortFilter
{
    int SystemNummer;
    int Fra;
    int Til;
    int KontoFra;
    int KontoTil;
    QString Virkprivat;
    QString Person;
    int Sted;
    int Produktionsgren;
};

// Every posting of the card in one form, from two sources read one after the other: the statement's
// postings with their counter-postings, and the cash book's, which count on both bases as external
// postings, with the client's empty numbers as the statement keeps them (0, or -1 for the codes). Both
// in the statement's sign, as the card's sums add them. A cash-book line's id is its row after "K", so
// that it names no posting of the statement. Its counter-account is its payment type's account
// (Modkonto: the property's types, looked up once).
std::string KortKilde(int Kilde, const std::string &Modkonto)
{
    using Posteringsfortegn::Beloeb;
    using Posteringsfortegn::TPost;
    if (Kilde == 0)
        return "(SELECT 0 AS kilde, p.id AS raekke, CAST(p.id AS TEXT) AS id, p.system_nummer, p.dato, p.konto, "
               "p.regnskabs_type, p.kode_ajour, '' AS betalingsart, p.tekst, p.idfelt1, p.idfelt2, p.bilag, "
               "COALESCE(m.konto, 0) AS modkonto, p.kvantum2_hundrededele AS kvantum2, "
               "p.kvantum1_hundrededele AS kvantum1, p.belob_oere, p.kode_moms, p.kode_sted, "
               "p.kode_produktionsgren, p.kode_aflusning, p.indberetter_kode, p.kode_virkprivat, p.kode_person, "
               "p.kode_godkend, p.posteringsundertype, p.loebenummer, p.posterings_type AS type_kode, p.ajour_dato, "
               "p.ajour_ini, p.url_oprindelse, p.url, '' AS arkiv_kommentar, '' AS efaktura_note "
               "FROM postering p LEFT JOIN postering m ON m.id = p.modpostering_id) p";
    return "(SELECT 1 AS kilde, e.id AS raekke, 'K' || e.id AS id, e.system_nummer, e.posterings_dato AS dato, "
           "e.konto, 'F' AS regnskabs_type, e.kode_ajour, "
           "CASE WHEN e.kode_betalingsart > 0 THEN CAST(e.kode_betalingsart AS TEXT) ELSE '' END AS betalingsart, "
           "e.tekst, e.idfelt1, CASE WHEN e.idfelt2 = -2147483647 THEN 0 ELSE e.idfelt2 END AS idfelt2, "
           "CASE WHEN e.bilag = -2147483647 THEN 0 ELSE e.bilag END AS bilag, "
        + Modkonto + " AS modkonto, "
        + Beloeb(
            TPost::Kassebog, "CASE WHEN e.kvantum2 > -1e100 THEN CAST(round(e.kvantum2 * 100) AS INTEGER) ELSE 0 END")
        + " AS kvantum2, "
        + Beloeb(
            TPost::Kassebog, "CASE WHEN e.kvantum1 > -1e100 THEN CAST(round(e.kvantum1 * 100) AS INTEGER) ELSE 0 END")
        + " AS kvantum1, " + Beloeb(TPost::Kassebog, "e.belob_oere")
        + " AS belob_oere, CASE WHEN e.kode_moms = -2147483647 THEN -1 ELSE e.kode_moms END AS kode_moms, "
          "CASE WHEN e.kode_sted = -2147483647 THEN -1 ELSE e.kode_sted END AS kode_sted, "
          "CASE WHEN e.kode_produktionsgren = -2147483647 THEN -1 ELSE e.kode_produktionsgren END "
          "AS kode_produktionsgren, e.kode_aflusning, e.indberetter_kode, e.kode_virkprivat, e.kode_person, "
          "e.kode_godkend, e.posteringsundertype, e.loebenummer, 'E' AS type_kode, e.ajour_dato, e.ajour_ini, "
          "e.url_oprindelse, e.url, e.arkiv_kommentar, e.efaktura_note FROM eksternpostering e) p";
}

// The postings of the card: the account (or every sub-account of the basic account) and the period. The
// accounts are listed one by one, so that the index narrows each by the period too (a range of accounts
// would leave every date of them to be read).
std::string KortBetingelse(const TKortFilter &F)
{
    std::string konti;
    for (int konto = F.KontoFra; konto <= F.KontoTil; ++konto)
        konti += (konti.empty() ? "" : ", ") + std::to_string(konto);
    return " WHERE p.system_nummer = ?1 AND p.dato BETWEEN ?2 AND ?3 AND p.konto IN (" + konti + ")";
}

// The codes of the filter that are not blank or -1.
constexpr const char *kKortKoder = " AND (?6 = ' ' OR p.kode_virkprivat = ?6) "
                                   "AND (?7 = ' ' OR p.kode_person = ?7) AND (?8 = -1 OR p.kode_sted = ?8) "
                                   "AND (?9 = -1 OR p.kode_produktionsgren = ?9)";

void BindFilter(TSqlStatement &Q, const TKortFilter &F)
{
    Q.Bind(1, F.SystemNummer)
        .Bind(2, F.Fra)
        .Bind(3, F.Til)
        .Bind(6, F.Virkprivat)
        .Bind(7, F.Person)
        .Bind(8, F.Sted)
        .Bind(9, F.Produktionsgren);
}

// The account of each payment type of the property, its own type before the district's, as an SQL
// expression of the cash-book posting's payment type (0 for none or an unknown one). The numbers are the
// database's own whole numbers.
std::string BetalingsartKonti(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db,
        "SELECT b.nummer, COALESCE(b.grundkonto * 100 + b.specifikation, 0) FROM ejendom j JOIN betalingsart b "
        "ON b.kontoplan_nr = j.kontoplan_nr AND b.kreds_nr = j.kreds_nr AND b.system_nummer IN (-1, j.system_nummer) "
        "WHERE j.system_nummer = ?1 ORDER BY b.nummer, b.system_nummer DESC");
    q.Bind(1, SystemNummer);
    QSet<qint64> kendte;
    std::string udtryk;
    while (q.Step()) {
        if (const qint64 nummer = q.Int(0); !kendte.contains(nummer)) {
            kendte.insert(nummer);
            udtryk += " WHEN " + std::to_string(nummer) + " THEN " + std::to_string(q.Int(1));
        }
    }
    return udtryk.empty() ? std::string("0") : "CASE e.kode_betalingsart" + udtryk + " ELSE 0 END";
}

// The days of the card's lines in their order with the lines of each, from the indexes alone.
std::map<qint64, std::size_t> KortDage(sqlite3 *Db, const TKortFilter &F, const std::string &Modkonto)
{
    std::map<qint64, std::size_t> dage;
    for (int kilde = 0; kilde < 2; ++kilde) {
        TSqlStatement q(
            Db, "SELECT p.dato, count(*) FROM " + KortKilde(kilde, Modkonto) + KortBetingelse(F) + " GROUP BY p.dato");
        q.Bind(1, F.SystemNummer).Bind(2, F.Fra).Bind(3, F.Til);
        while (q.Step())
            dage[q.Int(0)] += std::size_t(q.Int(1));
    }
    return dage;
}

// The card's lines of the days Fra to Til, read on a connection of its own: written in the card's order
// with commas between them, and their sums (quantity 2, quantity 1 and amount in hundredths, on the
// tax and on the operating basis).
struct TKortDel
{
    qint64 Fra = 0;
    qint64 Til = 0;
    std::size_t Antal = 0;
    std::string Tekst;
    qint64 Skat[3] = {};
    qint64 Drift[3] = {};
    std::exception_ptr Fejl;
};

void LaesKortDel(sqlite3 *Db, const TKortFilter &F, const std::string &Modkonto, TKortDel &Del)
{
    // The lines in the order read, each known by its place in the card's order and in the text read.
    struct TLinie
    {
        qint64 Dato;
        qint64 Kilde;
        qint64 Raekke;
        std::size_t Fra;
        std::size_t Laengde;
        bool operator<(const TLinie &O) const
        {
            return std::tie(Dato, Kilde, Raekke) < std::tie(O.Dato, O.Kilde, O.Raekke);
        }
    };
    std::vector<TLinie> linier;
    linier.reserve(Del.Antal);
    // About what a line of the generated and the demo's postings takes; a longer one only grows the text.
    constexpr std::size_t kLinieTegn = 720;
    std::string laest;
    laest.reserve(Del.Antal * kLinieTegn);
    const TWireStruct &struktur = *posteringer::TKontokortPosteringState::WireType.Struct;
    // One snapshot for both sources.
    TStandinDatabase::Exec(Db, "BEGIN");
    try {
        for (int kilde = 0; kilde < 2; ++kilde) {
            // Columns 0 to 5 are the order's key, the sums' figures and the type; the rest are named
            // after the members they fill.
            TSqlStatement q(Db,
                "SELECT p.dato AS noegle_dato, p.kilde, p.raekke, p.kvantum2 AS sum_kvantum2, "
                "p.kvantum1 AS sum_kvantum1, p.belob_oere AS sum_belob, p.id AS id, "
                "p.system_nummer AS systemNummer, p.konto / 100 AS kontoGrund, p.konto % 100 AS kontoSpec, "
                "p.dato AS dato, p.regnskabs_type AS regnskabsType, p.kode_ajour AS kodeAjour, "
                "p.betalingsart AS betalingsArt, p.tekst AS tekstPostering, p.idfelt1 AS idfelt1, "
                "p.idfelt2 AS idfelt2, p.bilag AS bilagPostering, p.modkonto / 100 AS modKontoGrund, "
                "p.modkonto % 100 AS modKontoSpec, p.kvantum2 / 100.0 AS kvantum2, p.kvantum1 / 100.0 AS kvantum1, "
                "p.belob_oere / 100.0 AS belob, p.kode_moms AS kodeMoms, p.kode_sted AS kodeSted, "
                "p.kode_produktionsgren AS kodeProduktionsgren, p.kode_aflusning AS kodeAflusning, "
                "p.indberetter_kode AS indberetterKode, p.kode_virkprivat AS kodeVirkprivat, "
                "p.kode_person AS kodePerson, p.kode_godkend AS kodeGodkend, "
                "p.posteringsundertype AS posteringsundertype, p.loebenummer AS lobenummerPostering, "
                "p.type_kode AS typeKode, p.ajour_dato AS ajourfoertDato, p.ajour_ini AS ajourfoertInitialer, "
                "p.url_oprindelse AS urlOprindelse, p.url AS url, p.arkiv_kommentar AS arkivKommentar, "
                "p.efaktura_note AS eFakturaNote FROM "
                    + KortKilde(kilde, Modkonto) + KortBetingelse(F) + kKortKoder);
            BindFilter(q, F);
            q.Bind(2, Del.Fra).Bind(3, Del.Til);
            while (q.Step()) {
                const std::size_t fra = laest.size();
                AppendRowMembers(laest, q, struktur);
                linier.push_back({q.Int(0), q.Int(1), q.Int(2), fra, laest.size() - fra});
                const std::string_view type = q.Utf8(11);
                for (int i = 0; i < 3; ++i) {
                    if (type == "F" || type == "S")
                        Del.Skat[i] += q.Int(3 + i);
                    if (type == "F" || type == "D")
                        Del.Drift[i] += q.Int(3 + i);
                }
            }
        }
        TStandinDatabase::Exec(Db, "COMMIT");
    } catch (...) {
        TStandinDatabase::Exec(Db, "ROLLBACK", true);
        throw;
    }
    std::sort(linier.begin(), linier.end());
    Del.Tekst.reserve(laest.size() + linier.size());
    for (const TLinie &linie : linier) {
        if (!Del.Tekst.empty())
            Del.Tekst.push_back(',');
        Del.Tekst.append(laest, linie.Fra, linie.Laengde);
    }
}

// The card's lines as the answer writes the items of a KontokortPosteringStateArray, in pieces with the
// commas between them (Stykker), and their sums: common postings ('F') count on both bases, 'S' on the tax and 'D' on
// the operating basis. A card of thousands of lines is read in runs of days by threads of their own on read-only
// connections, which the database's lock keeps on the shared connection's view; the lines' days, from the indexes,
// share them out evenly.
void Kortlinier(TStandinDatabase &Database, sqlite3 *Db, const TKortFilter &F, std::vector<std::string> &Stykker,
    posteringer::KontokortSummerState &Summer)
{
    const std::string modkonto = BetalingsartKonti(Db, F.SystemNummer);
    const std::map<qint64, std::size_t> dage = KortDage(Db, F, modkonto);
    std::size_t antal = 0;
    for (const auto &[dag, linier] : dage)
        antal += linier;
    constexpr std::size_t kLinierPrDel = 4000;
    constexpr std::size_t kFlestDele = 12;
    const std::size_t onsket = std::min(
        {kFlestDele, std::size_t(std::max(1u, std::thread::hardware_concurrency())), antal / kLinierPrDel + 1});
    const std::span<sqlite3 *const> laesere = onsket > 1 ? Database.Readers(onsket - 1) : std::span<sqlite3 *const>();
    // Runs of whole days, each ending once it holds its share of the lines; the last takes the rest of
    // the period.
    std::vector<TKortDel> dele(1);
    dele[0].Fra = F.Fra;
    std::size_t foer = 0;
    for (const auto &[dag, linier] : dage) {
        if (dele.size() < laesere.size() + 1 && foer > 0 && foer >= antal * dele.size() / (laesere.size() + 1)) {
            dele.back().Til = dag - 1;
            dele.emplace_back().Fra = dag;
        }
        dele.back().Antal += linier;
        foer += linier;
    }
    dele.back().Til = F.Til;
    {
        std::vector<std::jthread> traade;
        for (std::size_t i = 1; i < dele.size(); ++i) {
            traade.emplace_back([&, i] {
                try {
                    LaesKortDel(laesere[i - 1], F, modkonto, dele[i]);
                } catch (...) {
                    dele[i].Fejl = std::current_exception();
                }
            });
        }
        LaesKortDel(Db, F, modkonto, dele[0]);
    }
    qint64 skat[3] = {};
    qint64 drift[3] = {};
    Stykker.clear();
    for (TKortDel &del : dele) {
        if (del.Fejl)
            std::rethrow_exception(del.Fejl);
        for (int i = 0; i < 3; ++i) {
            skat[i] += del.Skat[i];
            drift[i] += del.Drift[i];
        }
        if (del.Tekst.empty())
            continue;
        if (!Stykker.empty())
            Stykker.emplace_back(",");
        Stykker.push_back(std::move(del.Tekst));
    }
    Summer = std::make_shared<posteringer::TKontokortSummerState>();
    Summer->setId(QStringLiteral("%1:%2").arg(F.SystemNummer).arg(F.KontoFra));
    Summer->setSkatKvantum2(double(skat[0]) / 100);
    Summer->setSkatKvantum1(double(skat[1]) / 100);
    Summer->setSkatBelob(double(skat[2]) / 100);
    Summer->setDriftKvantum2(double(drift[0]) / 100);
    Summer->setDriftKvantum1(double(drift[1]) / 100);
    Summer->setDriftBelob(double(drift[2]) / 100);
}

QString KontoTekst(sqlite3 *Db, int SystemNummer, int Konto)
{
    const Kontoplan::TNiveau niveau = Kontoplan::FindNiveau(Db, -1, SystemNummer);
    return Kontoplan::KontoTekst(Db, Kontoplan::EjendommensKontoplan(Db, SystemNummer), niveau, Konto);
}

// Move orders.

// Columns named after a member fill it; the accounts are split by hand.
constexpr const char *kFlytningKolonner
    = "id, niveau AS niveau, systemnr AS systemnr, kredsnr AS kredsnr, indtastningsnr AS indtastningsnr, konto_fra, "
      "konto_fra_tekst AS kontoFraTekst, konto_til, konto_til_tekst AS kontoTilTekst, start_dato AS startDato, "
      "regnskab AS regnskab, okonomi_styring AS okonomiStyring, kontoplan1 AS kontoplan1, kontoplan5 AS kontoplan5, "
      "bestil_flyt AS bestilFlyt, bestil_udskrift AS bestilUdskrift, alle_spec AS alleSpec, "
      "flyttet_dato AS flyttetDato, flyttet_klokken AS flyttetKlokken, flyttet_ok AS flyttetOk, "
      "flyttet_af_ini AS flyttetAfIni, ajour_dato AS ajourDato, ajour_klok AS ajourKlok, ajour_ini AS ajourIni";

posteringer::FlytningAfPosterState FlytningAf(const TSqlStatement &Q)
{
    auto f = RowValue<TFlytningAfPosterState>(Q);
    f->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    f->setKontoGrundFra(int(Q.Int(5) / 100));
    f->setKontoSpecFra(int(Q.Int(5) % 100));
    f->setKontoGrundTil(int(Q.Int(7) / 100));
    f->setKontoSpecTil(int(Q.Int(7) % 100));
    return f;
}

posteringer::FlytningAfPosterState LaesFlytning(sqlite3 *Db, qint64 Id)
{
    TSqlStatement q(Db, std::string("SELECT ") + kFlytningKolonner + " FROM flytning WHERE id = ?1");
    q.Bind(1, Id);
    if (!q.Step())
        throw EStandinFault::InvalidState(QStringLiteral("Flytningen findes ikke."), kFlytningUkendt);
    return FlytningAf(q);
}

// The orders of a level: of the property (system number Nummer) or of the district (Nummer); the
// national ones are those without district.
std::string NiveauBetingelse(QChar Niveau)
{
    switch (Niveau.unicode()) {
    case u'E':
        return "niveau = 'E' AND systemnr = ?1";
    case u'K':
        return "niveau = 'K' AND kredsnr = ?1";
    case u'L':
        return "niveau = 'L' AND ?1 = ?1";
    default:
        throw EStandinFault::InvalidState(QStringLiteral("Ukendt niveau: %1.").arg(Niveau), kNiveauUgyldigt);
    }
}

bool Venter(sqlite3 *Db, QChar Niveau, int Nummer)
{
    TSqlStatement q(Db, "SELECT 1 FROM flytning WHERE flyttet_dato = 0 AND " + NiveauBetingelse(Niveau));
    q.Bind(1, Nummer);
    return q.Step();
}

// The property's next waiting order, 0 when none waits.
qint64 NaesteFlytning(sqlite3 *Db, int Systemnr)
{
    TSqlStatement q(Db,
        "SELECT id FROM flytning WHERE niveau = 'E' AND systemnr = ?1 AND flyttet_dato = 0 "
        "ORDER BY indtastningsnr, id LIMIT 1");
    q.Bind(1, Systemnr);
    return q.Step() ? q.Int(0) : 0;
}

// The accounts the order moves from, as an interval: the one account, or the basic account with every
// sub-account.
std::pair<int, int> FraKonti(const TFlytningAfPosterState &F)
{
    const int fra = F.kontoGrundFra() * 100 + F.kontoSpecFra();
    return F.alleSpec() ? std::pair(F.kontoGrundFra() * 100, F.kontoGrundFra() * 100 + 99) : std::pair(fra, fra);
}

} // namespace

void KontrollerIkkeIBrug(TCall &C, int SystemNummer)
{
    if (OpgoerelseBilleder::IBrugIAndenSession(C, SystemNummer))
        throw EStandinFault::InvalidState(
            QStringLiteral("Opgørelsen er åben hos en anden bruger. Ændringen er ikke gemt."), kOpgoerelseIBrug);
}

namespace {

// The status posting the server makes for a statement line: on the line's account at the end of the task
// period, so that the line's closing figures become those the user typed.
posteringer::PosteringState Statuspostering(sqlite3 *Db, int SystemNummer, QChar Regnskab, int Konto, int Sted,
    int Produktionsgren, QChar Virkprivat, QChar Person)
{
    const OpgoerelseBilleder::TOpgavePeriode periode = OpgoerelseBilleder::OpgavePeriode(Db, SystemNummer);
    auto p = std::make_shared<TPosteringState>();
    p->setSystemNummer(SystemNummer);
    p->setPosteringsTypeKode(QChar(u'U'));
    p->setDebetKredit(QChar(u'D'));
    p->setDato(periode.Til);
    p->setDatoUltimo(periode.Til);
    p->setRegnskabsType(Regnskab);
    p->setKontoGrundkonto(Konto / 100);
    p->setKontoSpecifikation(Konto % 100);
    p->setKodeSted(Sted);
    p->setKodeProduktionsgren(Produktionsgren);
    p->setKodeVirkprivat(Virkprivat);
    p->setKodePerson(Person);
    p->setKodeGodkend(QChar(u'K'));
    p->setTekstPostering(QStringLiteral("Statuspostering"));
    return p;
}

// The status postings of the task period's last day stand for the account's closing figures. The statement's
// status postings carry the change of those figures, so the first one of the period also takes what the
// account closes with so far: the line then closes with the figures the user typed.
void TilUltimo(sqlite3 *Db, TPosteringState &P)
{
    const OpgoerelseBilleder::TOpgavePeriode periode = OpgoerelseBilleder::OpgavePeriode(Db, P.systemNummer());
    if (P.posteringsTypeKode() != u'U' || P.dato() != periode.Til)
        return;
    const int konto = P.kontoGrundkonto() * 100 + P.kontoSpecifikation();
    TSqlStatement q(
        Db, "SELECT 1 FROM postering WHERE system_nummer = ?1 AND konto = ?2 AND posterings_type = 'U' AND dato = ?3");
    q.Bind(1, P.systemNummer()).Bind(2, konto).Bind(3, periode.Til);
    if (q.Step())
        return;
    const opgoerelsebilleder::OpgoerelseStateArray linier
        = OpgoerelseBilleder::Kontolinier(Db, P.systemNummer(), periode, konto, konto, true);
    if (linier.isEmpty())
        return;
    const auto &linie = linier.first();
    const auto plus = [](double Vaerdi, double Til) { return (Vaerdi == -1e125 ? 0 : Vaerdi) + Til; };
    P.setBelob(plus(P.belob(), linie->ultimoBelob()));
    P.setKvantum1Postering(plus(P.kvantum1Postering(), linie->ultimoKvantum1()));
    P.setKvantum2Postering(plus(P.kvantum2Postering(), linie->ultimoKvantum2()));
}

// The adjusting postings the server makes by itself: an account whose difference always goes against one
// other account (a cash difference against the bank). Every other account is finished by the user.
constexpr std::pair<int, int> kAutoModkonti[] = {{611000, 601000}};

// A status posting alone, checked as the postings with counter-postings are; answers the stored one, or
// the one sent when errors keep it out.
posteringer::PosteringState GemStatus(sqlite3 *Db, const TCall &Call, const posteringer::PosteringState &Postering,
    generel::InvalidStateStates &FejlListe, generel::InvalidStateStates &Meddelelser)
{
    const TPosteringState &p = *Postering;
    FejlListe = Fejl(p);
    if (p.posteringsTypeKode() != u'U' && FejlListe.isEmpty())
        FejlListe.append(
            Besked(kTypeUgyldig, QStringLiteral("Ugyldig posteringstype: %1.").arg(p.posteringsTypeKode()), p.id()));
    if (FejlListe.isEmpty()) {
        KontrollerEjendom(Db, p.systemNummer());
        KontrollerKonto(Db, p, FejlListe);
    }
    if (!FejlListe.isEmpty())
        return Postering;
    if (Hovedmodul::Hundrededele(Call, p.belob()) == 0 && (p.kvantum1Postering() != 0 || p.kvantum2Postering() != 0))
        Meddelelser.append(Besked(kKunKvantum, QStringLiteral("Statusposteringen ændrer kun kvantum."), p.id()));
    return LaesPostering(Db, GemPostering(Db, p, Call));
}

// The question before a large posting is stored; true while it is not yet confirmed (nothing is stored). An
// amount the server cannot keep is refused first.
bool SpoergOmStortBeloeb(
    const TCall &Call, const TPosteringState &P, int Bekraeftelse, generel::InvalidStateStates &Spoergsmaal)
{
    const qint64 oere = Hovedmodul::Hundrededele(Call, P.belob());
    if (Bekraeftelse >= 64 || std::abs(oere) < qint64(kStortBeloebGraense * 100))
        return false;
    Spoergsmaal.append(Besked(kStortBeloeb,
        QString::fromUtf8("Beløbet er på en million kroner eller mere. Vil du gemme posteringen?"), P.id()));
    return true;
}

// An opening status posting of the task period Fra to Til: dated a year before Til, so that it is the
// task's opening. An amount that takes the account's opening away from last year's calculated closing
// is a question until confirmed (64), and then stored as the plain status posting is.
posteringer::PosteringState GemPrimo(sqlite3 *Db, const TCall &Call, TFacade::TSaveStatusposteringPrimo &A)
{
    const TPosteringState &p = *A.postering;
    KontrollerEjendom(Db, p.systemNummer());
    OpgoerelseBilleder::TOpgavePeriode periode = OpgoerelseBilleder::OpgavePeriode(Db, p.systemNummer());
    if (A.opgaveValgFradato != 0 && A.opgaveValgTildato != 0) {
        periode.Fra = A.opgaveValgFradato;
        periode.Til = A.opgaveValgTildato;
    }
    const QDate primoDag = Hovedmodul::AfDato(periode.Til).addYears(-1);
    if (p.dato() != Hovedmodul::Dato(primoDag)) {
        A.fejl.append(Besked(kPrimoDato,
            QStringLiteral("En primopostering skal dateres %1.").arg(primoDag.toString(QStringLiteral("dd-MM-yyyy"))),
            p.id()));
        return A.postering;
    }
    const int konto = p.kontoGrundkonto() * 100 + p.kontoSpecifikation();
    const qint64 oere = Hovedmodul::Hundrededele(Call, p.belob());
    if (A.bekraeftelse != 64 && oere != 0) {
        const OpgoerelseBilleder::TPrimoAfstemning a
            = OpgoerelseBilleder::PrimoAfstemning(Db, p.systemNummer(), konto, periode);
        if (a.Primo + oere != a.BeregnetSidsteUltimo) {
            A.spoergsmaal.append(Besked(kPrimoAfviger,
                QStringLiteral("Primosaldoen på konto %1-%2 kommer ikke til at stemme med sidste års ultimosaldo. "
                               "Vil du gemme primoposteringen alligevel?")
                    .arg(p.kontoGrundkonto(), 4, 10, QChar(u'0'))
                    .arg(p.kontoSpecifikation(), 2, 10, QChar(u'0')),
                p.id()));
            return A.postering;
        }
    }
    return GemStatus(Db, Call, A.postering, A.fejl, A.meddelelser);
}

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();
    RegisterBilag(facade);

    // Both postings or neither: the errors of either keep both from being stored; the stored ones come
    // back with their ids and running numbers, linked to each other.
    facade.savePostering(
        TAccess::Change(Right::Property("postering.systemNummer")), [](TCall &C, TFacade::TSavePostering &A) {
            const TPosteringState &p = Hovedmodul::Given(A.postering, "Posteringen");
            KontrollerIkkeIBrug(C, p.systemNummer());
            if (SpoergOmStortBeloeb(C, p, A.bekraeftelse, A.spoergsmaal))
                return;
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                Posteringer::GemMedModpostering(Db, C, A.postering, A.modPostering, A.fejl, A.fejlModpost);
            });
        });

    facade.saveStatuspostering(
        TAccess::Change(Right::Property("postering.systemNummer")), [](TCall &C, TFacade::TSaveStatuspostering &A) {
            const TPosteringState &p = Hovedmodul::Given(A.postering, "Posteringen");
            KontrollerIkkeIBrug(C, p.systemNummer());
            if (SpoergOmStortBeloeb(C, p, A.bekraeftelse, A.spoergsmaal)) {
                A.Result = A.postering;
                return;
            }
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                // A status posting of a quantity alone is the statement's change of that quantity.
                if (Hovedmodul::Hundrededele(C, p.belob()) == 0)
                    TilUltimo(Db, *A.postering);
                A.Result = GemStatus(Db, C, A.postering, A.fejl, A.meddelelser);
            });
        });

    facade.saveStatusposteringPrimo(TAccess::Change(Right::Property("postering.systemNummer")),
        [](TCall &C, TFacade::TSaveStatusposteringPrimo &A) {
            KontrollerIkkeIBrug(C, Hovedmodul::Given(A.postering, "Posteringen").systemNummer());
            C.Server.Db.Transaction([&](sqlite3 *Db) { A.Result = GemPrimo(Db, C, A); });
        });

    // A posting goes with its counter-posting; an id the property does not hold deletes nothing.
    facade.deletePostering(
        TAccess::Change(Right::Property("postering.systemNummer")), [](TCall &C, TFacade::TDeletePostering &A) {
            const TPosteringState &p = Hovedmodul::Given(A.postering, "Posteringen");
            KontrollerIkkeIBrug(C, p.systemNummer());
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const qint64 row = Hovedmodul::RowOfId(p.id());
                TSqlStatement q(Db, "SELECT modpostering_id FROM postering WHERE id = ?1 AND system_nummer = ?2");
                q.Bind(1, row).Bind(2, p.systemNummer());
                if (!q.Step()) {
                    A.fejl.append(Besked(kPosteringUkendt, QStringLiteral("Posteringen findes ikke."), p.id()));
                    return;
                }
                const qint64 mod = q.IsNull(0) ? 0 : q.Int(0);
                TSqlStatement(Db, "DELETE FROM postering WHERE id IN (?1, ?2) AND system_nummer = ?3")
                    .Bind(1, row)
                    .Bind(2, mod)
                    .Bind(3, p.systemNummer())
                    .Run();
            });
        });

    // A status posting alone; an id the property does not hold as a status posting deletes nothing.
    facade.deleteStatusPostering(
        TAccess::Change(Right::Property("postering.systemNummer")), [](TCall &C, TFacade::TDeleteStatusPostering &A) {
            const TPosteringState &p = Hovedmodul::Given(A.postering, "Posteringen");
            KontrollerIkkeIBrug(C, p.systemNummer());
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                TSqlStatement q(Db,
                    "DELETE FROM postering WHERE id = ?1 AND system_nummer = ?2 AND posterings_type = 'U'"
                    " AND modpostering_id IS NULL");
                q.Bind(1, Hovedmodul::RowOfId(p.id())).Bind(2, p.systemNummer()).Run();
                if (sqlite3_changes(Db) == 0)
                    A.fejl.append(Besked(kPosteringUkendt, QStringLiteral("Posteringen findes ikke."), p.id()));
            });
        });

    // The difference of the line's closing figures becomes a status posting on its account.
    facade.autoGenererStatuspostering(TAccess::Change(Right::Property("forslag.systemNummer")),
        [](TCall &C, TFacade::TAutoGenererStatuspostering &A) {
            const posteringer::TForeslagStatusposteringState &f = Hovedmodul::Given(A.forslag, "Forslaget");
            KontrollerIkkeIBrug(C, f.systemNummer());
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                KontrollerEjendom(Db, f.systemNummer());
                const posteringer::PosteringState p
                    = Statuspostering(Db, f.systemNummer(), f.regnskabsType(), f.kontoGrund() * 100 + f.kontoSpec(),
                        f.kodeSted(), f.kodeProduktionsgren(), f.kodeVirkprivat(), f.kodePerson());
                p->setBelob(f.belob() == -1e125 ? 0 : f.belob());
                p->setKvantum1Postering(f.kvantum1() == -1e125 ? 0 : f.kvantum1());
                const double kvantum2 = f.kvantum2() == -1e125 ? 0 : f.kvantum2();
                p->setKvantum2Postering(
                    OpgoerelseBilleder::Kvantum2ITiere(Db, f.systemNummer(), f.kontoGrund() * 100 + f.kontoSpec())
                        ? kvantum2 * 10
                        : kvantum2);
                // No difference is no change of the closing.
                if (Hovedmodul::Hundrededele(C, p->belob()) == 0
                    && Hovedmodul::Hundrededele(C, p->kvantum1Postering()) == 0
                    && Hovedmodul::Hundrededele(C, p->kvantum2Postering()) == 0)
                    return;
                TilUltimo(Db, *p);
                generel::InvalidStateStates meddelelser;
                GemStatus(Db, C, p, A.fejl1, meddelelser);
            });
        });

    // The entered closing quantities (marked '*') of the line on both bases: one common status posting of
    // the differences from what the line closes with now.
    facade.genererStatusposteringSkatOgDrift(TAccess::Change(Right::Property("statuspostering.systemNummer")),
        [](TCall &C, TFacade::TGenererStatusposteringSkatOgDrift &A) {
            const posteringer::TStatusposteringSkatOgDriftState &s
                = Hovedmodul::Given(A.statuspostering, "Posteringen");
            KontrollerIkkeIBrug(C, s.systemNummer());
            const bool kvantum1 = s.kvantum1Indtastet() == u'*';
            const bool kvantum2 = s.kvantum2Indtastet() == u'*';
            if (!kvantum1 && !kvantum2)
                return;
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                KontrollerEjendom(Db, s.systemNummer());
                const int konto = s.kontoGrund() * 100 + s.kontoSpec();
                const OpgoerelseBilleder::TOpgavePeriode periode
                    = OpgoerelseBilleder::OpgavePeriode(Db, s.systemNummer());
                const opgoerelsebilleder::OpgoerelseStateArray linier
                    = OpgoerelseBilleder::Kontolinier(Db, s.systemNummer(), periode, konto, konto, true);
                const double nu1 = linier.isEmpty() ? 0 : linier.first()->ultimoKvantum1();
                const double nu2 = linier.isEmpty() ? 0 : linier.first()->ultimoKvantum2();
                const posteringer::PosteringState p = Statuspostering(Db, s.systemNummer(), QChar(u'F'), konto,
                    s.kodeSted(), s.kodeProduktionsgren(), s.kodeVirkprivat(), s.kodePerson());
                p->setKvantum1Postering(kvantum1 ? s.kvantum1() - nu1 : 0);
                p->setKvantum2Postering(kvantum2 ? s.kvantum2() - nu2 : 0);
                TilUltimo(Db, *p);
                generel::InvalidStateStates meddelelser;
                GemStatus(Db, C, p, A.fejl1, meddelelser);
            });
        });

    // An account with a counter-account of its own gets its adjusting posting and counter-posting at once;
    // for any other the first list says that the user finishes it, and nothing is stored.
    facade.autoGenererEfterpostering(
        TAccess::Change(Right::Property("forslag.systemNummer")), [](TCall &C, TFacade::TAutoGenererEfterpostering &A) {
            const posteringer::TForeslagEfterposteringState &f = Hovedmodul::Given(A.forslag, "Forslaget");
            KontrollerIkkeIBrug(C, f.systemNummer());
            const int konto = f.kontoGrund() * 100 + f.kontoSpec();
            const auto *fast = std::find_if(std::begin(kAutoModkonti), std::end(kAutoModkonti),
                [konto](const std::pair<int, int> &K) { return K.first == konto; });
            if (fast == std::end(kAutoModkonti)) {
                A.fejl1.append(Besked(kIkkeAutomatisk,
                    QStringLiteral("Efterposteringen på konto %1 dannes ikke automatisk.")
                        .arg(konto, 6, 10, QChar(u'0')),
                    f.id()));
                return;
            }
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                KontrollerEjendom(Db, f.systemNummer());
                const OpgoerelseBilleder::TOpgavePeriode periode
                    = OpgoerelseBilleder::OpgavePeriode(Db, f.systemNummer());
                const double belob = f.belob() == -1e125 ? 0 : f.belob();
                const double antal = f.antal() == -1e125 ? 0 : f.antal();
                posteringer::PosteringState dele[2];
                for (int i = 0; i < 2; ++i) {
                    posteringer::PosteringState p
                        = Statuspostering(Db, f.systemNummer(), f.regnskabsType(), i == 0 ? konto : fast->second,
                            i == 0 ? f.kodeSted() : -1, i == 0 ? f.kodeProduktionsgren() : -1,
                            i == 0 ? f.kodeVirkprivat() : QChar(u' '), i == 0 ? f.kodePerson() : QChar(u' '));
                    p->setPosteringsTypeKode(QChar(u'E'));
                    p->setDebetKredit(QChar(i == 0 ? u'D' : u'K'));
                    p->setDato(periode.Fra);
                    p->setTekstPostering(QStringLiteral("Efterpostering"));
                    p->setBelob(i == 0 ? belob : -belob);
                    p->setKvantum1Postering(i == 0 ? antal : -antal);
                    dele[i] = p;
                }
                generel::InvalidStateStates fejlModpost;
                GemMedModpostering(Db, C, dele[0], dele[1], A.fejl3, fejlModpost);
                A.fejl3.append(fejlModpost);
            });
        });

    // kontoSpec -1 is every sub-account of the basic account.
    facade.udtraekKontokort(TAccess::Read, [](TCall &C, TFacade::TUdtraekKontokort &A) {
        const generel::TPeriodeState &periode = Hovedmodul::Given(A.periode, "Perioden");
        const bool alle = A.kontoSpec < 0;
        const TKortFilter filter{A.systemNummer, periode.fraDato(),
            periode.tilDato() == 0 ? 99991231 : periode.tilDato(), A.kontoGrund * 100 + (alle ? 0 : A.kontoSpec),
            A.kontoGrund * 100 + (alle ? 99 : A.kontoSpec), Hovedmodul::TegnTekst(A.kodeVirkprivat),
            Hovedmodul::TegnTekst(A.kodePerson), A.kodeSted, A.kodeProduktionsgren};
        C.Server.Db.With([&](sqlite3 *Db) {
            KontrollerEjendom(Db, A.systemNummer);
            C.ResultText = std::string(TDispatcher::ResultFrame(C.Operation)) + '[';
            Kortlinier(C.Server.Db, Db, filter, C.ResultPieces, A.summer);
            C.ResultPieces.emplace_back("]");
            A.summer->setKontoTekst(KontoTekst(Db, A.systemNummer, filter.KontoFra));
        });
    });

    facade.hentFlytninger(TAccess::Read, [](TCall &C, TFacade::THentFlytninger &A) {
        C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement q(Db,
                std::string("SELECT ") + kFlytningKolonner + " FROM flytning WHERE " + NiveauBetingelse(A.niveau)
                    + (A.visAlle ? "" : " AND flyttet_dato = 0") + " ORDER BY indtastningsnr, id");
            q.Bind(1, A.nummer);
            while (q.Step())
                A.Result.append(FlytningAf(q));
            A.flytningVenter = Venter(Db, A.niveau, A.nummer);
        });
    });

    facade.hentNaesteFlytning(TAccess::Read, [](TCall &C, TFacade::THentNaesteFlytning &A) {
        const qint64 id = C.Server.Db.With([&A](sqlite3 *Db) { return NaesteFlytning(Db, A.systemnr); });
        A.Result = id == 0 ? QString() : Hovedmodul::IdOfRow(id);
    });

    // The two accounts must differ. A property's order that would move nothing is a warning that the
    // user confirms (bekraeftelse 1) before it is stored.
    facade.gemFlytning(TAccess::Change(Right::ByPlace("flytning.kredsnr", "flytning.systemnr")),
        [](TCall &C, TFacade::TGemFlytning &A) {
            const TFlytningAfPosterState &f = Hovedmodul::Given(A.flytning, "Flytningen");
            const int fra = f.kontoGrundFra() * 100 + f.kontoSpecFra();
            const int til = f.kontoGrundTil() * 100 + f.kontoSpecTil();
            if (fra == til)
                throw EStandinFault::InvalidState(
                    QStringLiteral("Der kan ikke flyttes fra og til samme konto (%1).").arg(fra, 6, 10, QChar(u'0')),
                    kSammeKonto);
            const QString initialer = Hovedmodul::Initialer(C);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const QChar niveau = f.niveau();
                const int nummer = niveau == u'E' ? f.systemnr() : f.kredsnr();
                const std::string paaNiveau = NiveauBetingelse(niveau);
                qint64 row = Hovedmodul::RowOfId(f.id());
                if (row != 0) {
                    const posteringer::FlytningAfPosterState gemt = LaesFlytning(Db, row);
                    if (gemt->flyttetDato() != 0)
                        throw EStandinFault::InvalidState(QStringLiteral("Flytningen er udført."), kFlytningUdfoert);
                }
                if (niveau == u'E' && A.bekraeftelse == 0) {
                    const auto [kontoFra, kontoTil] = FraKonti(f);
                    TSqlStatement q(Db,
                        "SELECT 1 FROM postering WHERE system_nummer = ?1 AND konto BETWEEN ?2 AND ?3 AND dato >= "
                        "?4");
                    q.Bind(1, f.systemnr()).Bind(2, kontoFra).Bind(3, kontoTil).Bind(4, f.startDato());
                    if (!q.Step()) {
                        A.fejl.append(Besked(kIngenPosteringer,
                            QStringLiteral("Der er ingen posteringer at flytte fra konto %1.")
                                .arg(fra, 6, 10, QChar(u'0')),
                            f.id()));
                        return;
                    }
                }
                int indtastningsnr = f.indtastningsnr();
                if (row == 0) {
                    TSqlStatement q(Db, "SELECT COALESCE(MAX(indtastningsnr), 0) + 1 FROM flytning WHERE " + paaNiveau);
                    q.Bind(1, nummer);
                    q.Step();
                    indtastningsnr = int(q.Int(0));
                }
                TSqlStatement(Db,
                    "INSERT INTO flytning (id, niveau, systemnr, kredsnr, indtastningsnr, konto_fra, "
                    "konto_fra_tekst, "
                    "konto_til, konto_til_tekst, start_dato, regnskab, okonomi_styring, kontoplan1, kontoplan5, "
                    "bestil_flyt, bestil_udskrift, alle_spec, ajour_dato, ajour_klok, ajour_ini) VALUES "
                    "(NULLIF(?1, "
                    "0), "
                    "?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20) "
                    "ON CONFLICT (id) DO UPDATE SET konto_fra = ?6, konto_fra_tekst = ?7, konto_til = ?8, "
                    "konto_til_tekst = ?9, start_dato = ?10, regnskab = ?11, okonomi_styring = ?12, kontoplan1 = "
                    "?13, "
                    "kontoplan5 = ?14, bestil_flyt = ?15, bestil_udskrift = ?16, alle_spec = ?17, ajour_dato = "
                    "?18, "
                    "ajour_klok = ?19, ajour_ini = ?20")
                    .Bind(1, row)
                    .Bind(2, QString(niveau))
                    .Bind(3, f.systemnr())
                    .Bind(4, f.kredsnr())
                    .Bind(5, indtastningsnr)
                    .Bind(6, fra)
                    .Bind(7, f.kontoFraTekst())
                    .Bind(8, til)
                    .Bind(9, f.kontoTilTekst())
                    .Bind(10, f.startDato())
                    .Bind(11, f.regnskab() ? 1 : 0)
                    .Bind(12, f.okonomiStyring() ? 1 : 0)
                    .Bind(13, f.kontoplan1() ? 1 : 0)
                    .Bind(14, f.kontoplan5() ? 1 : 0)
                    .Bind(15, f.bestilFlyt() ? 1 : 0)
                    .Bind(16, f.bestilUdskrift() ? 1 : 0)
                    .Bind(17, f.alleSpec() ? 1 : 0)
                    .Bind(18, Hovedmodul::Today())
                    .Bind(19, Klokken())
                    .Bind(20, initialer)
                    .Run();
                A.flytning = LaesFlytning(Db, row != 0 ? row : sqlite3_last_insert_rowid(Db));
            });
        });

    facade.sletFlytning(
        TAccess::Change(Right::Stored("id", "SELECT kredsnr, systemnr FROM flytning WHERE id = CAST(?1 AS INTEGER)")),
        [](TCall &C, TFacade::TSletFlytning &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const posteringer::FlytningAfPosterState f = LaesFlytning(Db, Hovedmodul::RowOfId(A.id));
                if (f->flyttetDato() != 0)
                    throw EStandinFault::InvalidState(QStringLiteral("Flytningen er udført."), kFlytningUdfoert);
                TSqlStatement(Db, "DELETE FROM flytning WHERE id = ?1").Bind(1, Hovedmodul::RowOfId(A.id)).Run();
                A.flytningVenter = Venter(Db, A.niveau, A.niveau == u'E' ? f->systemnr() : f->kredsnr());
            });
        });

    // Carries out the property's next waiting order on its postings from the start date on; the
    // counter-postings keep theirs.
    facade.flytPosteringerFraEenKonto(
        TAccess::Change(Right::Property("systemnr")), [](TCall &C, TFacade::TFlytPosteringerFraEenKonto &A) {
            const QString initialer = Hovedmodul::Initialer(C);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const qint64 row = NaesteFlytning(Db, A.systemnr);
                if (row == 0) {
                    A.flytning = std::make_shared<TFlytningAfPosterState>();
                    A.flytning->setNiveau(QChar(u'E'));
                    A.flytningVenter = false;
                    return;
                }
                const posteringer::FlytningAfPosterState f = LaesFlytning(Db, row);
                const auto [kontoFra, kontoTil] = FraKonti(*f);
                const int grundTil = f->kontoGrundTil();
                TSqlStatement(Db,
                    "UPDATE postering SET konto = CASE WHEN ?5 THEN ?6 * 100 + konto % 100 ELSE ?7 END, ajour_dato "
                    "= "
                    "?8, "
                    "ajour_ini = ?9 WHERE system_nummer = ?1 AND konto BETWEEN ?2 AND ?3 AND dato >= ?4")
                    .Bind(1, A.systemnr)
                    .Bind(2, kontoFra)
                    .Bind(3, kontoTil)
                    .Bind(4, f->startDato())
                    .Bind(5, f->alleSpec() ? 1 : 0)
                    .Bind(6, grundTil)
                    .Bind(7, grundTil * 100 + f->kontoSpecTil())
                    .Bind(8, Hovedmodul::Today())
                    .Bind(9, initialer)
                    .Run();
                const int flyttet = sqlite3_changes(Db);
                TSqlStatement(Db,
                    "UPDATE flytning SET flyttet_dato = ?2, flyttet_klokken = ?3, flyttet_ok = ?4, flyttet_af_ini "
                    "= ?5 "
                    "WHERE id = ?1")
                    .Bind(1, row)
                    .Bind(2, Hovedmodul::Today())
                    .Bind(3, Klokken())
                    .Bind(4, QStringLiteral("%1 posteringer flyttet").arg(flyttet))
                    .Bind(5, initialer)
                    .Run();
                A.flytning = LaesFlytning(Db, row);
                A.id = A.flytning->id();
                A.flytningVenter = NaesteFlytning(Db, A.systemnr) != 0;
            });
        });
}

} // namespace

void GemMedModpostering(sqlite3 *Db, const TCall &Call, posteringer::PosteringState &Postering,
    posteringer::PosteringState &Modpostering, generel::InvalidStateStates &PosteringFejl,
    generel::InvalidStateStates &ModpostFejl)
{
    const TPosteringState &postering = Hovedmodul::Given(Postering, "Posteringen");
    const TPosteringState &mod = Hovedmodul::Given(Modpostering, "Modposteringen");
    PosteringFejl = Fejl(postering);
    ModpostFejl = Fejl(mod);
    if (mod.systemNummer() != postering.systemNummer())
        ModpostFejl.append(
            Besked(kModposteringMangler, QStringLiteral("Modposteringen hører til en anden ejendom."), mod.id()));
    if (!PosteringFejl.isEmpty() || !ModpostFejl.isEmpty())
        return;
    KontrollerEjendom(Db, postering.systemNummer());
    KontrollerKonto(Db, postering, PosteringFejl);
    KontrollerKonto(Db, mod, ModpostFejl);
    if (!PosteringFejl.isEmpty() || !ModpostFejl.isEmpty())
        return;
    KontrollerUltimoFastsat(Db, Call, postering, PosteringFejl);
    KontrollerUltimoFastsat(Db, Call, mod, ModpostFejl);
    if (!PosteringFejl.isEmpty() || !ModpostFejl.isEmpty())
        return;
    const qint64 id = GemPostering(Db, postering, Call);
    // The two halves of a pair differ in their side only: a new counter-posting takes the posting's running
    // number.
    TSqlStatement nummer(Db, "SELECT loebenummer FROM postering WHERE id = ?1");
    nummer.Bind(1, id).Step();
    const qint64 modId = GemPostering(Db, mod, Call, int(nummer.Int(0)));
    TSqlStatement(Db, "UPDATE postering SET modpostering_id = ?2 WHERE id = ?1").Bind(1, id).Bind(2, modId).Run();
    TSqlStatement(Db, "UPDATE postering SET modpostering_id = ?2 WHERE id = ?1").Bind(1, modId).Bind(2, id).Run();
    Postering = LaesPostering(Db, id);
    Modpostering = LaesPostering(Db, modId);
}

namespace {

// The texts of the postings' own codes, and of the refusal while another session has the statement open.
constexpr struct
{
    int Kode;
    const char *Tekst;
} kPosteringFejltekster[] = {
    {kRegnskabstypeUgyldig, "Regnskabstypen skal være D, F eller S."},
    {kModposteringMangler, "Modposteringen hører til en anden ejendom."},
    {kKunKvantum, "Statusposteringen ændrer kun kvantum."},
    {kKontoMangler, "Posteringen skal have et kontonummer."},
    {kEjendomUkendt, "Ejendommen findes ikke."},
    {kIkkeAutomatisk, "Efterposteringen på kontoen dannes ikke automatisk."},
    {kPosteringUkendt, "Posteringen findes ikke."},
    {kStortBeloeb, "Beløbet er på en million kroner eller mere. Vil du gemme posteringen?"},
    {kKontoUkendt, "Kontonummeret findes ikke i kontoplanen."},
    {kPrimoDato, "En primopostering skal dateres et år før opgavens slutdato."},
    {kPrimoAfviger,
        "Primosaldoen kommer ikke til at stemme med sidste års ultimosaldo. Vil du gemme primoposteringen alligevel?"},
    {kUltimoFastsat,
        "Kontoen har en statuspostering på periodens sidste dag, som fastsætter dens ultimo: en efterpostering "
        "flytter ikke linien. Ret ultimo i stedet."},
};

void SeedDemo(sqlite3 *Db)
{
    Hovedmodul::GemFejltekstOmraade(Db, 100, QStringLiteral("Kontoplan"));
    Hovedmodul::GemFejltekstOmraade(Db, 702, QString::fromUtf8("Opgørelsesbilleder"));
    for (const auto &t : kPosteringFejltekster)
        Hovedmodul::GemFejltekst(Db, t.Kode, 1, QString::fromUtf8(t.Tekst));
}

} // namespace

} // namespace Posteringer

extern const TStandinModule PosteringerModule;
const TStandinModule PosteringerModule
    = {"posteringer", &Posteringer::RegisterHandlers, &Posteringer::CreateSchema, &Posteringer::SeedDemo};
