// The statement administration: the placements of the statement pictures in their order, the pictures and
// their account intervals, and the reference-number, control and collection ranges of a picture with their
// conditions. It answers which picture an account or a control number belongs to.
//
// The pictures and their account intervals are the statement's own catalogue (opgoerelsesbillede and
// opgoerelsesbillede_interval) of the national chart of accounts, the lowest numbered chart that has
// pictures: a picture's primary intervals (usage code 4) and its linked ones (5), so the statement and this
// administration agree on which picture's lines hold an account. The intervals of the other usages (notes,
// affected accounts and notes), the ranges and their conditions are this module's own. The subtype of an
// account, which the account card shows, comes from a table of its own that does not follow the catalogue
// (6010 is a deduction of personal income there, bank and cash in the statement).

#include <boost/json/parse.hpp>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRights.h"
#include "StandinRows.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_s.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "modules/StandinModules.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace OpgoerelseAdmin {

namespace oa = ::opgoerelseadmin;
using TFacade = oa::TOpgoerelseAdminFacadeSkeleton;

struct TAdminFejl
{
    int Code;
    const char *Text; // %1: the argument
};

constexpr TAdminFejl kTilFoerFra{1200032, "Til-nummeret må ikke være mindre end fra-nummeret."};
constexpr TAdminFejl kBilledeUkendt{1200033, "Opgørelsesbilledet %1 findes ikke."};
constexpr TAdminFejl kAnvendelseUkendt{1200034, "Anvendelseskode %1 kan ikke bruges til kontointervaller."};
constexpr TAdminFejl kTilknytningUkendt{1200035, "Tilknytningen findes ikke. Den kan være slettet af en anden bruger."};
constexpr TAdminFejl kIntervalOverlapper{
    1200036, "Intervallet overlapper et andet interval af samme slags i billedet."};
constexpr TAdminFejl kPlaceringUkendt{1200037, "Billedplaceringen findes ikke."};
constexpr TAdminFejl kEndeMangler{1200038, "Angiv både fra og til."};

constexpr TAdminFejl kAdminTekster[] = {kTilFoerFra, kBilledeUkendt, kAnvendelseUkendt, kTilknytningUkendt,
    kIntervalOverlapper, kPlaceringUkendt, kEndeMangler};

EStandinFault Afvis(const TAdminFejl &Fejl, const QString &Argument = QString())
{
    QString text = QString::fromUtf8(Fejl.Text);
    if (text.contains(QLatin1String("%1")))
        text = text.arg(Argument);
    return EStandinFault::InvalidState(text, Fejl.Code);
}

// Changes of the national definitions: the system and national administrators; a consultant only looks.
constexpr TAccess kAendring = TAccess::Change(Right::National());

// The ranges of a picture, one kind each: reference numbers, controls, collection numbers, and the account
// intervals of the usages the catalogue does not keep.
enum class TArt : char { Referencenummer = 'R', Kontrol = 'K', Opsamlingsnummer = 'O', Interval = 'I' };

// The ids of the module's own account intervals lie above every row of the catalogue's, so that one id
// names one interval of either table.
constexpr qint64 kEgetInterval = 1000000000;

void CreateSchema(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS billed_placering (
        id INTEGER PRIMARY KEY,
        undertype TEXT NOT NULL,
        loebe_nr INTEGER NOT NULL,
        moms_almindelig INTEGER NOT NULL,
        moms_sted_opdelt INTEGER NOT NULL,
        skat_landbrug INTEGER NOT NULL,
        skat_forretning INTEGER NOT NULL,
        drift_landbrug INTEGER NOT NULL,
        drift_forretning INTEGER NOT NULL,
        drift_sted_opdelt INTEGER NOT NULL,
        drift_produktionsgren INTEGER NOT NULL,
        likviditet INTEGER NOT NULL))");
    // A condition as the client sent it, its value's JSON, under the row's id.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS admin_betingelse (
        id INTEGER PRIMARY KEY,
        vaerdi TEXT NOT NULL))");
    // fra and til both included; anvendelseskode only for reference numbers.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS admin_raekke (
        id INTEGER PRIMARY KEY,
        art TEXT NOT NULL,
        billed_kode TEXT NOT NULL,
        fra INTEGER NOT NULL,
        til INTEGER NOT NULL,
        prlinie INTEGER NOT NULL DEFAULT 0,
        prbillede INTEGER NOT NULL DEFAULT 0,
        loebenr INTEGER NOT NULL DEFAULT 0,
        anvendelseskode INTEGER NOT NULL DEFAULT 0,
        betingelse_id INTEGER REFERENCES admin_betingelse))");
}

// Picture placements.

oa::BilledPlaceringState Placering(sqlite3 *Db, qint64 Raekke)
{
    TSqlStatement q(Db,
        "SELECT id, undertype, loebe_nr AS loebeNr, moms_almindelig AS momsAlmindelig, "
        "moms_sted_opdelt AS momsStedOpdelt, skat_landbrug AS skatLandbrug, "
        "skat_forretning AS skatForretning, drift_landbrug AS driftLandbrug, "
        "drift_forretning AS driftForretning, drift_sted_opdelt AS driftStedOpdelt, "
        "drift_produktionsgren AS driftProduktionsgren, likviditet FROM billed_placering WHERE id = ?1");
    q.Bind(1, Raekke);
    if (!q.Step())
        throw Afvis(kPlaceringUkendt);
    auto p = RowValue<oa::TBilledPlaceringState>(q);
    p->setId(Hovedmodul::IdOfRow(q.Int(0)));
    return p;
}

// Stores the placement as sent: a new one as a new row, a stored one over its row.
qint64 GemPlacering(sqlite3 *Db, const oa::TBilledPlaceringState &P)
{
    qint64 raekke = 0;
    if (!Hovedmodul::ErNytId(P.id()))
        raekke = Hovedmodul::RowOfId(Placering(Db, Hovedmodul::RowOfId(P.id()))->id());
    TSqlStatement q(Db,
        raekke ? "UPDATE billed_placering SET undertype = ?2, loebe_nr = ?3, moms_almindelig = ?4, "
                 "moms_sted_opdelt = ?5, skat_landbrug = ?6, skat_forretning = ?7, drift_landbrug = ?8, "
                 "drift_forretning = ?9, drift_sted_opdelt = ?10, drift_produktionsgren = ?11, "
                 "likviditet = ?12 WHERE id = ?1"
               : "INSERT INTO billed_placering (undertype, loebe_nr, moms_almindelig, moms_sted_opdelt, "
                 "skat_landbrug, skat_forretning, drift_landbrug, drift_forretning, drift_sted_opdelt, "
                 "drift_produktionsgren, likviditet) VALUES (?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
    if (raekke)
        q.Bind(1, raekke);
    q.Bind(2, P.undertype())
        .Bind(3, P.loebeNr())
        .Bind(4, int(P.momsAlmindelig()))
        .Bind(5, int(P.momsStedOpdelt()))
        .Bind(6, int(P.skatLandbrug()))
        .Bind(7, int(P.skatForretning()))
        .Bind(8, int(P.driftLandbrug()))
        .Bind(9, int(P.driftForretning()))
        .Bind(10, int(P.driftStedOpdelt()))
        .Bind(11, int(P.driftProduktionsgren()))
        .Bind(12, int(P.likviditet()));
    q.Run();
    return raekke ? raekke : sqlite3_last_insert_rowid(Db);
}

// The pictures and their account intervals.

int NationalKontoplan(sqlite3 *Db)
{
    TSqlStatement q(Db, "SELECT COALESCE(MIN(kontoplan_nr), 0) FROM opgoerelsesbillede");
    q.Step();
    return int(q.Int(0));
}

void KontrollerBillede(sqlite3 *Db, const QString &Kode)
{
    TSqlStatement q(Db, "SELECT 1 FROM opgoerelsesbillede WHERE kontoplan_nr = ?1 AND billed_kode = ?2");
    q.Bind(1, NationalKontoplan(Db)).Bind(2, Kode);
    if (!q.Step())
        throw Afvis(kBilledeUkendt, Kode);
}

// The catalogue's kind of interval of a usage code: 1 the picture's own lines, 0 the linked ones.
std::optional<int> PrimaerAf(int Anvendelseskode)
{
    if (Anvendelseskode == oa::ANVENDELSE_PRIMAER)
        return 1;
    if (Anvendelseskode == oa::ANVENDELSE_SEKUNDAER)
        return 0;
    return std::nullopt;
}

// An interval's running number is its place among the picture's intervals of its kind, by first account.
constexpr const char *kIntervalKolonner
    = "SELECT i.rowid, i.konto_fra, i.konto_til, i.billed_kode, i.primaer, (SELECT COUNT(*) FROM "
      "opgoerelsesbillede_interval j WHERE j.kontoplan_nr = i.kontoplan_nr AND j.billed_kode = i.billed_kode "
      "AND j.primaer = i.primaer AND j.konto_fra <= i.konto_fra) FROM opgoerelsesbillede_interval i ";

oa::IntervalState IntervalAf(const TSqlStatement &Q)
{
    auto i = std::make_shared<oa::TIntervalState>();
    i->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    const int fra = int(Q.Int(1));
    const int til = int(Q.Int(2));
    i->setKontogrundfra(fra / 100);
    i->setKontospecfra(fra % 100);
    i->setKontogrundtil(til / 100);
    i->setKontospectil(til % 100);
    i->setBilledid(Q.Text(3));
    i->setAnvendelseskode(Q.Int(4) ? oa::ANVENDELSE_PRIMAER : oa::ANVENDELSE_SEKUNDAER);
    i->setLoebeNr(int(Q.Int(5)));
    return i;
}

oa::IntervalState Interval(sqlite3 *Db, qint64 Raekke)
{
    TSqlStatement q(Db, std::string(kIntervalKolonner) + "WHERE i.rowid = ?1 AND i.kontoplan_nr = ?2");
    q.Bind(1, Raekke).Bind(2, NationalKontoplan(Db));
    if (!q.Step())
        throw Afvis(kTilknytningUkendt);
    return IntervalAf(q);
}

// An account of an interval end; -1, -1 is none.
int KontoAf(int Grundkonto, int Specifikation)
{
    return Grundkonto < 0 || Specifikation < 0 ? -1 : Grundkonto * 100 + Specifikation;
}

// A catalogue interval of usage 4 or 5, checked by GemAltInterval.
qint64 GemInterval(sqlite3 *Db, const oa::TIntervalState &I)
{
    const std::optional<int> primaer = PrimaerAf(I.anvendelseskode());
    const int fra = KontoAf(I.kontogrundfra(), I.kontospecfra());
    const int til = KontoAf(I.kontogrundtil(), I.kontospectil());
    const int kontoplan = NationalKontoplan(Db);
    const qint64 raekke
        = Hovedmodul::ErNytId(I.id()) ? 0 : Hovedmodul::RowOfId(Interval(Db, Hovedmodul::RowOfId(I.id()))->id());
    TSqlStatement overlap(Db,
        "SELECT 1 FROM opgoerelsesbillede_interval WHERE kontoplan_nr = ?1 AND billed_kode = ?2 AND primaer = ?3 "
        "AND rowid <> ?4 AND konto_fra <= ?6 AND konto_til >= ?5");
    overlap.Bind(1, kontoplan).Bind(2, I.billedid()).Bind(3, *primaer).Bind(4, raekke).Bind(5, fra).Bind(6, til);
    if (overlap.Step())
        throw Afvis(kIntervalOverlapper);
    TSqlStatement q(Db,
        raekke ? "UPDATE opgoerelsesbillede_interval SET billed_kode = ?2, primaer = ?3, konto_fra = ?4, "
                 "konto_til = ?5 WHERE rowid = ?1"
               : "INSERT INTO opgoerelsesbillede_interval (kontoplan_nr, billed_kode, primaer, konto_fra, konto_til) "
                 "VALUES (?6, ?2, ?3, ?4, ?5)");
    if (raekke)
        q.Bind(1, raekke);
    else
        q.Bind(6, kontoplan);
    q.Bind(2, I.billedid()).Bind(3, *primaer).Bind(4, fra).Bind(5, til).Run();
    return raekke ? raekke : sqlite3_last_insert_rowid(Db);
}

// Conditions and ranges.

oa::BetingelseState Betingelse(sqlite3 *Db, qint64 Raekke)
{
    TSqlStatement q(Db, "SELECT vaerdi FROM admin_betingelse WHERE id = ?1");
    q.Bind(1, Raekke);
    if (!q.Step())
        throw Afvis(kTilknytningUkendt);
    const boost::json::value json = boost::json::parse(q.Text(0).toStdString());
    oa::BetingelseState b;
    Wire::Decode(oa::TBetingelseState::WireType, &json, &b, 0);
    b->setId(Hovedmodul::IdOfRow(Raekke));
    return b;
}

// Stores the condition as sent, a new one as a new row; the ranges that use it go into its value.
qint64 GemBetingelse(sqlite3 *Db, oa::TBetingelseState B, TArt Art, qint64 Raekke)
{
    const qint64 gemt
        = Hovedmodul::ErNytId(B.id()) ? 0 : Hovedmodul::RowOfId(Betingelse(Db, Hovedmodul::RowOfId(B.id()))->id());
    const QString id = Hovedmodul::IdOfRow(Raekke);
    B.setRefnrbeid(Art == TArt::Referencenummer ? id : QString());
    B.setKontrolbeid(Art == TArt::Kontrol ? id : QString());
    B.setOpsnrbeid(Art == TArt::Opsamlingsnummer ? id : QString());
    const auto vaerdi = std::make_shared<oa::TBetingelseState>(B);
    boost::json::value json;
    Wire::Encode(oa::TBetingelseState::WireType, &vaerdi, json);
    TSqlStatement q(Db,
        gemt ? "UPDATE admin_betingelse SET vaerdi = ?2 WHERE id = ?1"
             : "INSERT INTO admin_betingelse (vaerdi) VALUES (?2)");
    if (gemt)
        q.Bind(1, gemt);
    q.Bind(2, QString::fromStdString(Wire::CompactText(json))).Run();
    return gemt ? gemt : sqlite3_last_insert_rowid(Db);
}

// A range as this module keeps it, whatever its kind.
struct TRaekke
{
    QString Id;
    QString BilledKode;
    int Fra = 0;
    int Til = 0;
    bool PrLinie = false;
    bool PrBillede = false;
    int Loebenr = 0;
    int Anvendelseskode = 0;
    QString BetingelseId;
};

constexpr const char *kRaekkeKolonner = "SELECT id, billed_kode, fra, til, prlinie, prbillede, loebenr, "
                                        "anvendelseskode, betingelse_id FROM admin_raekke ";

TRaekke RaekkeAf(const TSqlStatement &Q)
{
    return {Hovedmodul::IdOfRow(Q.Int(0)), Q.Text(1), int(Q.Int(2)), int(Q.Int(3)), Q.Int(4) != 0, Q.Int(5) != 0,
        int(Q.Int(6)), int(Q.Int(7)), Q.IsNull(8) ? QString() : Hovedmodul::IdOfRow(Q.Int(8))};
}

TRaekke Raekke(sqlite3 *Db, TArt Art, qint64 Raekke)
{
    TSqlStatement q(Db, std::string(kRaekkeKolonner) + "WHERE id = ?1 AND art = ?2");
    q.Bind(1, Raekke).Bind(2, QString(QLatin1Char(char(Art))));
    if (!q.Step())
        throw Afvis(kTilknytningUkendt);
    return RaekkeAf(q);
}

// Stores the range with its condition; R and B take the stored rows.
void GemtRaekke(sqlite3 *Db, TArt Art, TRaekke &R, oa::BetingelseState &B)
{
    qint64 raekke = Hovedmodul::ErNytId(R.Id) ? 0 : Hovedmodul::RowOfId(Raekke(Db, Art, Hovedmodul::RowOfId(R.Id)).Id);
    TSqlStatement q(Db,
        raekke ? "UPDATE admin_raekke SET billed_kode = ?3, fra = ?4, til = ?5, prlinie = ?6, prbillede = ?7, "
                 "loebenr = ?8, anvendelseskode = ?9 WHERE id = ?1 AND art = ?2"
               : "INSERT INTO admin_raekke (art, billed_kode, fra, til, prlinie, prbillede, loebenr, anvendelseskode) "
                 "VALUES (?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    if (raekke)
        q.Bind(1, raekke);
    q.Bind(2, QString(QLatin1Char(char(Art))))
        .Bind(3, R.BilledKode)
        .Bind(4, R.Fra)
        .Bind(5, R.Til)
        .Bind(6, int(R.PrLinie))
        .Bind(7, int(R.PrBillede))
        .Bind(8, R.Loebenr)
        .Bind(9, R.Anvendelseskode)
        .Run();
    if (!raekke)
        raekke = sqlite3_last_insert_rowid(Db);
    const qint64 betingelse = GemBetingelse(Db, Hovedmodul::Given(B, "Betingelsen"), Art, raekke);
    TSqlStatement(Db, "UPDATE admin_raekke SET betingelse_id = ?2 WHERE id = ?1")
        .Bind(1, raekke)
        .Bind(2, betingelse)
        .Run();
    R = Raekke(Db, Art, raekke);
    B = Betingelse(Db, betingelse);
}

// A range of a picture of the catalogue, whose last number does not lie below its first, stored.
void GemRaekke(sqlite3 *Db, TArt Art, TRaekke &R, oa::BetingelseState &B)
{
    KontrollerBillede(Db, R.BilledKode);
    if (R.Til < R.Fra)
        throw Afvis(kTilFoerFra);
    GemtRaekke(Db, Art, R, B);
}

// The ranges of a kind of a picture (of a usage code, when given) in running order, and their conditions.
QList<TRaekke> Raekker(sqlite3 *Db, TArt Art, const QString &BilledKode, std::optional<int> Anvendelseskode,
    oa::BetingelseStateArray &Betingelser)
{
    TSqlStatement q(Db,
        std::string(kRaekkeKolonner)
            + "WHERE art = ?1 AND billed_kode = ?2 AND (?3 IS NULL OR anvendelseskode = ?3) ORDER BY loebenr, id");
    q.Bind(1, QString(QLatin1Char(char(Art)))).Bind(2, BilledKode);
    if (Anvendelseskode)
        q.Bind(3, *Anvendelseskode);
    else
        q.BindNull(3);
    QList<TRaekke> raekker;
    QStringList betingelser;
    while (q.Step()) {
        raekker.append(RaekkeAf(q));
        const QString &b = raekker.back().BetingelseId;
        if (!b.isEmpty() && !betingelser.contains(b))
            betingelser.append(b);
    }
    Betingelser.clear();
    for (const QString &b : betingelser)
        Betingelser.append(Betingelse(Db, Hovedmodul::RowOfId(b)));
    return raekker;
}

// Deletes the range, and its condition when no other range uses it.
void SletRaekke(sqlite3 *Db, TArt Art, const QString &Id)
{
    const TRaekke r = Raekke(Db, Art, Hovedmodul::RowOfId(Id));
    TSqlStatement(Db, "DELETE FROM admin_raekke WHERE id = ?1").Bind(1, Hovedmodul::RowOfId(r.Id)).Run();
    if (!r.BetingelseId.isEmpty())
        TSqlStatement(Db,
            "DELETE FROM admin_betingelse WHERE id = ?1 AND NOT EXISTS (SELECT 1 FROM admin_raekke WHERE "
            "betingelse_id = ?1)")
            .Bind(1, Hovedmodul::RowOfId(r.BetingelseId))
            .Run();
}

// The account intervals of the notes and of the affected accounts and notes, ranges of accounts without a
// condition under their usage code.

bool ErEgenAnvendelse(int Anvendelseskode)
{
    return Anvendelseskode == oa::ANVENDELSE_NOTATER || Anvendelseskode == oa::ANVENDELSE_BEROERT_KONTI
        || Anvendelseskode == oa::ANVENDELSE_BEROERT_NOTATER;
}

oa::IntervalState EgetIntervalAf(const TRaekke &R)
{
    auto i = std::make_shared<oa::TIntervalState>();
    i->setId(Hovedmodul::IdOfRow(kEgetInterval + Hovedmodul::RowOfId(R.Id)));
    i->setKontogrundfra(R.Fra / 100);
    i->setKontospecfra(R.Fra % 100);
    i->setKontogrundtil(R.Til / 100);
    i->setKontospectil(R.Til % 100);
    i->setBilledid(R.BilledKode);
    i->setAnvendelseskode(R.Anvendelseskode);
    i->setLoebeNr(R.Loebenr);
    return i;
}

// The interval of either table by its id.
oa::IntervalState IntervalAfId(sqlite3 *Db, qint64 Id)
{
    if (Id > kEgetInterval)
        return EgetIntervalAf(Raekke(Db, TArt::Interval, Id - kEgetInterval));
    return Interval(Db, Id);
}

// Stores an interval of the module's own usages, its ends whole accounts and in order; answers its id.
qint64 GemEgetInterval(sqlite3 *Db, const oa::TIntervalState &I, int Fra, int Til)
{
    qint64 raekke = 0;
    if (!Hovedmodul::ErNytId(I.id())) {
        const qint64 id = Hovedmodul::RowOfId(I.id());
        if (id <= kEgetInterval)
            throw Afvis(kAnvendelseUkendt, QString::number(I.anvendelseskode()));
        raekke = Hovedmodul::RowOfId(Raekke(Db, TArt::Interval, id - kEgetInterval).Id);
    }
    TSqlStatement overlap(Db,
        "SELECT 1 FROM admin_raekke WHERE art = 'I' AND billed_kode = ?1 AND anvendelseskode = ?2 AND id <> ?3 "
        "AND fra <= ?5 AND til >= ?4");
    overlap.Bind(1, I.billedid()).Bind(2, I.anvendelseskode()).Bind(3, raekke).Bind(4, Fra).Bind(5, Til);
    if (overlap.Step())
        throw Afvis(kIntervalOverlapper);
    TSqlStatement q(Db,
        raekke ? "UPDATE admin_raekke SET billed_kode = ?2, fra = ?3, til = ?4, loebenr = ?5, anvendelseskode = ?6 "
                 "WHERE id = ?1 AND art = 'I'"
               : "INSERT INTO admin_raekke (art, billed_kode, fra, til, loebenr, anvendelseskode) "
                 "VALUES ('I', ?2, ?3, ?4, ?5, ?6)");
    if (raekke)
        q.Bind(1, raekke);
    q.Bind(2, I.billedid()).Bind(3, Fra).Bind(4, Til).Bind(5, I.loebeNr()).Bind(6, I.anvendelseskode()).Run();
    return kEgetInterval + (raekke ? raekke : sqlite3_last_insert_rowid(Db));
}

// An interval of a picture of the catalogue, with both ends, in order and overlapping none of its kind;
// answers its id.
qint64 GemAltInterval(sqlite3 *Db, const oa::TIntervalState &I)
{
    KontrollerBillede(Db, I.billedid());
    if (!PrimaerAf(I.anvendelseskode()) && !ErEgenAnvendelse(I.anvendelseskode()))
        throw Afvis(kAnvendelseUkendt, QString::number(I.anvendelseskode()));
    const int fra = KontoAf(I.kontogrundfra(), I.kontospecfra());
    const int til = KontoAf(I.kontogrundtil(), I.kontospectil());
    if (fra < 0 || til < 0)
        throw Afvis(kEndeMangler);
    if (til < fra)
        throw Afvis(kTilFoerFra);
    if (ErEgenAnvendelse(I.anvendelseskode()))
        return GemEgetInterval(Db, I, fra, til);
    if (!Hovedmodul::ErNytId(I.id()) && Hovedmodul::RowOfId(I.id()) > kEgetInterval)
        throw Afvis(kAnvendelseUkendt, QString::number(I.anvendelseskode()));
    return GemInterval(Db, I);
}

void SletAltInterval(sqlite3 *Db, const QString &Id)
{
    const qint64 id = Hovedmodul::RowOfId(Id);
    if (id > kEgetInterval) {
        SletRaekke(Db, TArt::Interval, Hovedmodul::IdOfRow(id - kEgetInterval));
        return;
    }
    const qint64 raekke = Hovedmodul::RowOfId(Interval(Db, id)->id());
    TSqlStatement(Db, "DELETE FROM opgoerelsesbillede_interval WHERE rowid = ?1").Bind(1, raekke).Run();
}

oa::IntervalStateArray Intervaller(sqlite3 *Db, const QString &BilledKode, int Anvendelseskode)
{
    oa::IntervalStateArray intervaller;
    if (ErEgenAnvendelse(Anvendelseskode)) {
        TSqlStatement q(Db,
            std::string(kRaekkeKolonner)
                + "WHERE art = 'I' AND billed_kode = ?1 AND anvendelseskode = ?2 ORDER BY loebenr, id");
        q.Bind(1, BilledKode).Bind(2, Anvendelseskode);
        while (q.Step())
            intervaller.append(EgetIntervalAf(RaekkeAf(q)));
        return intervaller;
    }
    const std::optional<int> primaer = PrimaerAf(Anvendelseskode);
    if (!primaer)
        return intervaller;
    TSqlStatement q(Db,
        std::string(kIntervalKolonner)
            + "WHERE i.kontoplan_nr = ?1 AND i.billed_kode = ?2 AND i.primaer = ?3 ORDER BY i.konto_fra");
    q.Bind(1, NationalKontoplan(Db)).Bind(2, BilledKode).Bind(3, *primaer);
    while (q.Step())
        intervaller.append(IntervalAf(q));
    return intervaller;
}

// The range kinds' values to and from the module's own form.

TRaekke RaekkeAfVaerdi(const oa::TReferenceNummerState &V)
{
    return {V.id(), V.billedid(), V.refnrfra(), V.refnrtil(), false, false, V.loebenr(), V.anvendelseskode(), {}};
}

TRaekke RaekkeAfVaerdi(const oa::TKontrolState &V)
{
    return {V.id(), V.billedid(), V.kontrolnrFra(), V.kontrolnrTil(), V.prlinie(), V.prbillede(), V.loebenr(), 0, {}};
}

TRaekke RaekkeAfVaerdi(const oa::TOpsamlingsnummerState &V)
{
    return {V.id(), V.billedid(), V.opsnrFra(), V.opsnrTil(), V.prlinie(), V.prbillede(), V.loebenr(), 0, {}};
}

oa::ReferenceNummerState ReferenceNummerAf(const TRaekke &R)
{
    auto v = std::make_shared<oa::TReferenceNummerState>();
    v->setId(R.Id);
    v->setRefnrfra(R.Fra);
    v->setRefnrtil(R.Til);
    v->setLoebenr(R.Loebenr);
    v->setAnvendelseskode(R.Anvendelseskode);
    v->setBilledid(R.BilledKode);
    v->setBetingelseid(R.BetingelseId);
    return v;
}

oa::KontrolState KontrolAf(const TRaekke &R)
{
    auto v = std::make_shared<oa::TKontrolState>();
    v->setId(R.Id);
    v->setKontrolnrFra(R.Fra);
    v->setKontrolnrTil(R.Til);
    v->setPrlinie(R.PrLinie);
    v->setPrbillede(R.PrBillede);
    v->setLoebenr(R.Loebenr);
    v->setBilledid(R.BilledKode);
    v->setBetingelseid(R.BetingelseId);
    return v;
}

oa::OpsamlingsnummerState OpsamlingsnummerAf(const TRaekke &R)
{
    auto v = std::make_shared<oa::TOpsamlingsnummerState>();
    v->setId(R.Id);
    v->setOpsnrFra(R.Fra);
    v->setOpsnrTil(R.Til);
    v->setPrlinie(R.PrLinie);
    v->setPrbillede(R.PrBillede);
    v->setLoebenr(R.Loebenr);
    v->setBilledid(R.BilledKode);
    v->setBetingelseid(R.BetingelseId);
    return v;
}

template<class TValue>
QList<std::shared_ptr<TValue>> VaerdierAf(const QList<TRaekke> &Raekker, std::shared_ptr<TValue> (*Af)(const TRaekke &))
{
    QList<std::shared_ptr<TValue>> vaerdier;
    for (const TRaekke &r : Raekker)
        vaerdier.append(Af(r));
    return vaerdier;
}

// The subtypes of accounts (basic account * 100 + sub-account, both included); the intervals do not
// overlap, and an account outside them has none.
struct TUndertypeInterval
{
    qint64 Fra, Til;
    const char *Kode;
    const char *Navn;
};

constexpr TUndertypeInterval kUndertypeIntervaller[] = {
    {102000, 102999, "KA", "Kartofler"},
    {200000, 399999, "DO", "Driftsomkostninger"},
    {400000, 499999, "MO", "Maskiner og inventar"},
    {500000, 599999, "RE", "Renter"},
    {600000, 619999, "LI", "Fradrag personlig indkomst"},
    {620000, 689999, "DI", "Indskudskonto ved start"},
    {700000, 799999, "PR", "Privatforbrug"},
};

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();
    facade.gemBilledPlacering(kAendring, [](TCall &C, TFacade::TGemBilledPlacering &A) {
        A.Result = C.Server.Db.Transaction([&A](sqlite3 *Db) {
            const oa::TBilledPlaceringState &placering = Hovedmodul::Given(A.billedPlacering, "Billedplaceringen");
            KontrollerBillede(Db, placering.undertype());
            return Placering(Db, GemPlacering(Db, placering));
        });
    });
    facade.sletBilledPlacering(kAendring, [](TCall &C, TFacade::TSletBilledPlacering &A) {
        C.Server.Db.Transaction([&A](sqlite3 *Db) {
            const qint64 raekke = Hovedmodul::RowOfId(Placering(Db, Hovedmodul::RowOfId(A.id))->id());
            TSqlStatement(Db, "DELETE FROM billed_placering WHERE id = ?1").Bind(1, raekke).Run();
        });
    });
    facade.listBilledPlaceringer(TAccess::Read, [](TCall &C, TFacade::TListBilledPlaceringer &A) {
        A.Result = C.Server.Db.With([](sqlite3 *Db) {
            TSqlStatement q(Db, "SELECT id FROM billed_placering ORDER BY loebe_nr, id");
            oa::BilledPlaceringStateArray placeringer;
            while (q.Step())
                placeringer.append(Placering(Db, q.Int(0)));
            return placeringer;
        });
    });
    facade.listBilleder(TAccess::Read, [](TCall &C, TFacade::TListBilleder &A) {
        A.Result = C.Server.Db.With([](sqlite3 *Db) {
            // A picture in no statement area stands in no task's order: it is not relevant to one.
            TSqlStatement q(Db,
                "SELECT billed_kode AS id, navn, billed_kode AS undertype, omraader <> '' AS relevans FROM "
                "opgoerelsesbillede WHERE kontoplan_nr = ?1 ORDER BY raekkefoelge");
            q.Bind(1, NationalKontoplan(Db));
            oa::BilledStateArray billeder;
            while (q.Step()) {
                auto b = RowValue<oa::TBilledState>(q);
                // Any taxation form, period and I/S.
                b->setKortperiodisk(2);
                b->setIsIS(2);
                b->setIsDeltager(2);
                billeder.append(b);
            }
            return billeder;
        });
    });
    facade.gemInterval(kAendring, [](TCall &C, TFacade::TGemInterval &A) {
        A.Result = C.Server.Db.Transaction([&A](sqlite3 *Db) {
            return IntervalAfId(Db, GemAltInterval(Db, Hovedmodul::Given(A.interval, "Intervallet")));
        });
    });
    facade.sletInterval(kAendring, [](TCall &C, TFacade::TSletInterval &A) {
        C.Server.Db.Transaction([&A](sqlite3 *Db) { SletAltInterval(Db, A.id); });
    });
    facade.listIntervaller(TAccess::Read, [](TCall &C, TFacade::TListIntervaller &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return Intervaller(Db, A.billedid, A.anvendelseskode); });
    });
    facade.gemReferenceNummer(kAendring, [](TCall &C, TFacade::TGemReferenceNummer &A) {
        C.Server.Db.Transaction([&A](sqlite3 *Db) {
            TRaekke r = RaekkeAfVaerdi(Hovedmodul::Given(A.referenceNummer, "Referencenummeret"));
            GemRaekke(Db, TArt::Referencenummer, r, A.betingelse);
            A.Result = ReferenceNummerAf(r);
        });
    });
    facade.sletReferenceNummer(kAendring, [](TCall &C, TFacade::TSletReferenceNummer &A) {
        C.Server.Db.Transaction([&A](sqlite3 *Db) { SletRaekke(Db, TArt::Referencenummer, A.id); });
    });
    facade.listReferenceNummer(TAccess::Read, [](TCall &C, TFacade::TListReferenceNummer &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            A.Result = VaerdierAf(
                Raekker(Db, TArt::Referencenummer, A.billedid, A.anvendelseskode, A.betingelser), &ReferenceNummerAf);
        });
    });
    facade.gemKontrol(kAendring, [](TCall &C, TFacade::TGemKontrol &A) {
        C.Server.Db.Transaction([&A](sqlite3 *Db) {
            TRaekke r = RaekkeAfVaerdi(Hovedmodul::Given(A.kontrol, "Kontrollen"));
            GemRaekke(Db, TArt::Kontrol, r, A.betingelse);
            A.Result = KontrolAf(r);
        });
    });
    facade.sletKontrol(kAendring, [](TCall &C, TFacade::TSletKontrol &A) {
        C.Server.Db.Transaction([&A](sqlite3 *Db) { SletRaekke(Db, TArt::Kontrol, A.id); });
    });
    facade.listKontroller(TAccess::Read, [](TCall &C, TFacade::TListKontroller &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            A.Result = VaerdierAf(Raekker(Db, TArt::Kontrol, A.billedid, std::nullopt, A.betingelser), &KontrolAf);
        });
    });
    facade.gemOpsamlingsnummer(kAendring, [](TCall &C, TFacade::TGemOpsamlingsnummer &A) {
        C.Server.Db.Transaction([&A](sqlite3 *Db) {
            TRaekke r = RaekkeAfVaerdi(Hovedmodul::Given(A.opsamlingsnummer, "Opsamlingsnummeret"));
            GemRaekke(Db, TArt::Opsamlingsnummer, r, A.betingelse);
            A.Result = OpsamlingsnummerAf(r);
        });
    });
    facade.sletOpsamlingsnummer(kAendring, [](TCall &C, TFacade::TSletOpsamlingsnummer &A) {
        C.Server.Db.Transaction([&A](sqlite3 *Db) { SletRaekke(Db, TArt::Opsamlingsnummer, A.id); });
    });
    facade.listOpsamlingsnummer(TAccess::Read, [](TCall &C, TFacade::TListOpsamlingsnummer &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            A.Result = VaerdierAf(
                Raekker(Db, TArt::Opsamlingsnummer, A.billedid, std::nullopt, A.betingelser), &OpsamlingsnummerAf);
        });
    });
    facade.erKontoIIntervaller(TAccess::Read, [](TCall &C, TFacade::TErKontoIIntervaller &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            const std::optional<int> primaer = PrimaerAf(A.anvendelseskode);
            if (!primaer)
                return false;
            TSqlStatement q(Db,
                "SELECT 1 FROM opgoerelsesbillede_interval WHERE kontoplan_nr = ?1 AND billed_kode = ?2 AND "
                "primaer = ?3 AND ?4 BETWEEN konto_fra AND konto_til");
            q.Bind(1, NationalKontoplan(Db))
                .Bind(2, A.billedkode)
                .Bind(3, *primaer)
                .Bind(4, qint64(A.grundkonto) * 100 + A.specifikation);
            return q.Step();
        });
    });
    facade.findUndertypeViaKonto(TAccess::Read, [](TCall &, TFacade::TFindUndertypeViaKonto &A) {
        const qint64 konto = qint64(A.grundkonto) * 100 + A.specifikation;
        for (const TUndertypeInterval &i : kUndertypeIntervaller) {
            if (konto >= i.Fra && konto <= i.Til) {
                A.Result = QString::fromLatin1(i.Kode);
                A.billedNavn = QString::fromUtf8(i.Navn);
                return;
            }
        }
    });
    facade.findBilledeUndertypeViaKontrolnummer(
        TAccess::Read, [](TCall &C, TFacade::TFindBilledeUndertypeViaKontrolnummer &A) {
            C.Server.Db.With([&A](sqlite3 *Db) {
                TSqlStatement q(Db,
                    "SELECT billed_kode FROM admin_raekke WHERE art = 'K' AND ?1 BETWEEN fra AND til "
                    "ORDER BY til - fra, loebenr, id LIMIT 1");
                q.Bind(1, A.kontrolnummer);
                if (q.Step())
                    A.Result = q.Text(0);
            });
        });
}

// A condition that holds for every task: a space in the letters, every code the server's "any" (0 for the
// VAT period, the taxation form, the company and the business type, else 2).
oa::BetingelseState DemoBetingelse()
{
    auto b = std::make_shared<oa::TBetingelseState>();
    for (void (oa::TBetingelseState::*kode)(QChar) :
        {&oa::TBetingelseState::setOpgavemoms, &oa::TBetingelseState::setOpgaveskat,
            &oa::TBetingelseState::setOpgavedrift, &oa::TBetingelseState::setOpgavelikvid})
        ((*b).*kode)(QChar(u' '));
    using TKode = void (oa::TBetingelseState::*)(int);
    for (TKode kode : {&oa::TBetingelseState::setSkatstatistik, &oa::TBetingelseState::setKontrolts,
             &oa::TBetingelseState::setVirktype, &oa::TBetingelseState::setStedmoms,
             &oa::TBetingelseState::setSteddrift, &oa::TBetingelseState::setPgren,
             &oa::TBetingelseState::setDriftstatistik, &oa::TBetingelseState::setFoeistatistik,
             &oa::TBetingelseState::setProdomfang, &oa::TBetingelseState::setAnalyser,
             &oa::TBetingelseState::setSammenligtal, &oa::TBetingelseState::setBudgetkontrol,
             &oa::TBetingelseState::setISIS, &oa::TBetingelseState::setISDelt, &oa::TBetingelseState::setAlmKontrD})
        ((*b).*kode)(2);
    return b;
}

// The placements of the demo pictures in their order, each in the kinds of statement of its areas (VAT,
// tax, operations, liquidity); the income disposition stands in no task's order and has none.
void SeedPlaceringer(sqlite3 *Db)
{
    struct TDemoPlacering
    {
        const char *Billede;
        const char *Omraader;
    };
    constexpr TDemoPlacering kPlaceringer[]
        = {{"FI", "MSDL"}, {"KK", "SD"}, {"BS", "SD"}, {"VT", "SD"}, {"VL", "SD"}, {"VM", "SD"}, {"MX", "M"},
            {"AOD", "D"}, {"AOS", "S"}, {"EJ", "SDL"}, {"BN", "MSDL"}, {"IDS", "S"}, {"GS", "S"}, {"GD", "D"}};
    int loebeNr = 0;
    for (const TDemoPlacering &p : kPlaceringer) {
        const QString omraader = QString::fromLatin1(p.Omraader);
        auto placering = std::make_shared<oa::TBilledPlaceringState>();
        placering->setUndertype(QString::fromUtf8(p.Billede));
        placering->setLoebeNr(loebeNr += 10);
        placering->setMomsAlmindelig(omraader.contains(QLatin1Char('M')));
        placering->setSkatLandbrug(omraader.contains(QLatin1Char('S')));
        placering->setDriftLandbrug(omraader.contains(QLatin1Char('D')));
        placering->setLikviditet(omraader.contains(QLatin1Char('L')));
        GemPlacering(Db, *placering);
    }
}

// The demo's control ranges follow the pictures of the demo controls: 101, 102 and 105 on the bank picture,
// 103 on the owners'; 104, of the master data, belongs to no picture. The supplementary information of the
// bank and the grain pictures is their primary reference range, the bank picture collects numbers 500-599
// and takes the notes of its accounts.
void SeedDemo(sqlite3 *Db)
{
    for (const TAdminFejl &t : kAdminTekster)
        Hovedmodul::GemFejltekst(
            Db, t.Code, 1, QString::fromUtf8(t.Text).replace(QLatin1String("%1"), QLatin1String("%s")));
    SeedPlaceringer(Db);
    struct TDemoKontrol
    {
        const char *Billede;
        int Fra;
        int Til;
        bool PrLinie;
    };
    constexpr TDemoKontrol kKontroller[] = {{"FI", 101, 102, true}, {"EJ", 103, 103, false}, {"FI", 105, 105, true}};
    int loebenr = 0;
    for (const TDemoKontrol &k : kKontroller) {
        oa::BetingelseState b = DemoBetingelse();
        TRaekke r{QString(), QString::fromUtf8(k.Billede), k.Fra, k.Til, k.PrLinie, !k.PrLinie, ++loebenr, 0, {}};
        GemtRaekke(Db, TArt::Kontrol, r, b);
    }
    struct TDemoReference
    {
        const char *Billede;
        int Fra;
        int Til;
    };
    constexpr TDemoReference kReferencer[] = {{"FI", 110100, 110199}, {"KK", 110200, 110299}};
    for (const TDemoReference &d : kReferencer) {
        oa::BetingelseState b = DemoBetingelse();
        TRaekke r{QString(), QString::fromUtf8(d.Billede), d.Fra, d.Til, false, false, 1, oa::ANVENDELSE_PRIMAER, {}};
        GemtRaekke(Db, TArt::Referencenummer, r, b);
    }
    oa::BetingelseState b = DemoBetingelse();
    TRaekke opsamling{QString(), QStringLiteral("FI"), 500, 599, false, true, 1, 0, {}};
    GemtRaekke(Db, TArt::Opsamlingsnummer, opsamling, b);
    auto notater = std::make_shared<oa::TIntervalState>();
    notater->setBilledid(QStringLiteral("FI"));
    notater->setAnvendelseskode(oa::ANVENDELSE_NOTATER);
    notater->setLoebeNr(1);
    GemEgetInterval(Db, *notater, 600000, 619999);
}

} // namespace OpgoerelseAdmin

extern const TStandinModule OpgoerelseAdminModule;
const TStandinModule OpgoerelseAdminModule = {
    "opgoerelseadmin", &OpgoerelseAdmin::RegisterHandlers, &OpgoerelseAdmin::CreateSchema, &OpgoerelseAdmin::SeedDemo};
