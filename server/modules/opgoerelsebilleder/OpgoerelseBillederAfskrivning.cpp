// The statement-pictures facade's livestock difference amounts, depreciation and property valuations.
// Difference amounts: one record per property and statement date, its members as JSON, linked to the
// records before and after it by date. Depreciation: the lines of a property's depreciation accounts per
// picture ("AOD" operating, "AOS" tax) with their opening value, additions and rate; the depreciation of a
// line is (opening + additions) x rate, worked out again when the rate changes. Valuations: the official
// valuations of each BBR unit of a property, stepped through unit by unit. Also the parts these units
// share with the production-branch results and the analyses, and the module's entry.

#include <cmath>
#include <limits>
#include <optional>

#include <QDate>
#include <QLocale>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/StandinModules.h"
#include "modules/bankdata/Bankdata.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/opgoerelsebilleder/OpgoerelseBilleder.h"
#include "modules/opgoerelsebilleder/OpgoerelseBillederAfskrivning.h"
#include "modules/posteringer/Posteringsfortegn.h"

namespace OpgoerelseBillederAfskrivning {

using opgoerelsebilleder::BbrVurderingState;
using opgoerelsebilleder::BbrVurderingStateArray;
using opgoerelsebilleder::ForskelsBeloebState;
using opgoerelsebilleder::OpgoerelseState;
using opgoerelsebilleder::OpgoerelseStateArray;
using opgoerelsebilleder::TForskelsBeloebState;

namespace {

constexpr TFejl kDatoUgyldig{1790001, "Opgørelsesdatoen er ugyldig."};
constexpr TFejl kDatoOptaget{1790002, "Der findes allerede forskelsbeløb for opgørelsesdatoen."};
constexpr TFejl kIngenAfskrivninger{1790010, "Billedet %1 har ingen afskrivninger."};
constexpr TFejl kSatsUgyldig{1790011, "Afskrivningsprocenten skal ligge mellem 0 og 100."};
constexpr TFejl kSatsAendret{1790012, "Afskrivningsprocenten er ændret til %1. Vil du beregne afskrivningen igen?"};
constexpr TFejl kKontoUdenAfskrivning{1790013, "Kontoen %1 har ingen afskrivninger."};
constexpr TFejl kVisningUgyldig{1790014, "Visningen skal være 0, 1 eller 2."};
constexpr TFejl kAntalNegativt{1790003, "Et antal dyr kan ikke være negativt."};
constexpr TFejl kForMangeCifre{1790004, "Tallene kan højst have 9 cifre."};
constexpr TFejl kIkkeSammenligningsdato{1790005, "Kun forskelsbeløbene for opgørelsesdatoen %1 kan ændres."};
constexpr TFejl kBbrUkendt{1790020, "BBR-nummeret %1 findes ikke på ejendommen."};
constexpr TFejl kIBrugAndenSession{1702104,
    "Opgørelsen er i brug af en anden bruger. Du kan se billedet, men ikke ændre i det, før opgørelsen er fri."};
constexpr TFejl kIngenBbr{1790021, "Der er ikke flere BBR-numre på ejendommen."};
// Shown when a closed dialog changed what a calculated picture rests on.
constexpr TFejl kBilledeBeroert{
    1718001, "Billedet er beregnet før ændringen og skal beregnes igen, før dets tal passer med ændringen."};

constexpr TFejl kObjektPrimoAfviger{
    1790015, "Primoværdierne af afskrivningen %1 stemmer ikke med sidste år. Vil du beregne afskrivningen alligevel?"};

constexpr TFejl kTekster[]
    = {kDatoUgyldig, kDatoOptaget, kAntalNegativt, kForMangeCifre, kIkkeSammenligningsdato, kIngenAfskrivninger,
        kSatsUgyldig, kSatsAendret, kKontoUdenAfskrivning, kVisningUgyldig, kBbrUkendt, kIngenBbr, kObjektPrimoAfviger};

// The texts the depreciation dialogs show of their own codes.
constexpr TFejl kDialogTekster[] = {
    {1733900, "Kontoen er ikke en afskrivningskonto. Vælg en navnekonto fra 9600, hvis grundkonto går op i 50."},
    {1703005,
        "Linien har ændringer, der ikke er posteret. De er ikke med i posteringerne og går tabt, når linierne hentes "
        "igen."},
    {1702124,
        "Primosaldoen på en konto i afskrivningen stemmer ikke med sidste års ultimosaldo. Vil du forlade "
        "afskrivningen alligevel?"},
};

constexpr int kBekraeftet = 64;
// The rate that "Vis normale" shows the lines of.
constexpr double kNormalSats = 25;

constexpr const char *kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS forskelsbeloeb (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        opgoerelsesdato INTEGER NOT NULL,
        medlemmer TEXT NOT NULL,
        UNIQUE (system_nummer, opgoerelsesdato)))",
    // konto: basic account * 100 + sub-account; amounts in øre; sats in per cent; afskrivning_oere as last
    // calculated.
    R"(CREATE TABLE IF NOT EXISTS afskrivning_linie (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        billed_kode TEXT NOT NULL,
        konto INTEGER NOT NULL,
        tekst TEXT NOT NULL,
        primo_oere INTEGER NOT NULL,
        tilgang_oere INTEGER NOT NULL,
        sats REAL NOT NULL,
        afskrivning_oere INTEGER NOT NULL,
        UNIQUE (system_nummer, billed_kode, konto)))",
    R"(CREATE TABLE IF NOT EXISTS bbr_vurdering (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        bbrnummer INTEGER NOT NULL,
        vurderings_dato INTEGER NOT NULL,
        medlemmer TEXT NOT NULL))",
    "CREATE INDEX IF NOT EXISTS bbr_vurdering_enhed ON bbr_vurdering (system_nummer, bbrnummer)",
    // A property's BBR units, valued or not yet.
    R"(CREATE TABLE IF NOT EXISTS bbr_enhed (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        bbrnummer INTEGER NOT NULL,
        PRIMARY KEY (system_nummer, bbrnummer)))",
};

int Dato(const QDate &Dag)
{
    return Hovedmodul::Dato(Dag);
}

// -- Difference amounts -------------------------------------------------------------------------------------

// The eight numbers of an animal group, its date and its initials.
struct TGruppe
{
    int (TForskelsBeloebState::*Tal[8])() const;
    void (TForskelsBeloebState::*SetDato)(int);
    void (TForskelsBeloebState::*SetInitialer)(const QString &);
};

const TGruppe kGrupper[] = {
    {{&TForskelsBeloebState::kvaegReguleretBasisAntal, &TForskelsBeloebState::kvaegForskelsBeloeb,
         &TForskelsBeloebState::kvaegAntalDetteAar, &TForskelsBeloebState::kvaegAntalDetteAar1,
         &TForskelsBeloebState::kvaegAntalDetteAar2, &TForskelsBeloebState::kvaegReduktionDetteAar,
         &TForskelsBeloebState::kvaegReduktionDetteAar1, &TForskelsBeloebState::kvaegReduktionDetteAar2},
        &TForskelsBeloebState::setKvaegDato, &TForskelsBeloebState::setKvaegInitialer},
    {{&TForskelsBeloebState::svinReguleretBasisAntal, &TForskelsBeloebState::svinForskelsBeloeb,
         &TForskelsBeloebState::svinAntalDetteAar, &TForskelsBeloebState::svinAntalDetteAar1,
         &TForskelsBeloebState::svinAntalDetteAar2, &TForskelsBeloebState::svinReduktionDetteAar,
         &TForskelsBeloebState::svinReduktionDetteAar1, &TForskelsBeloebState::svinReduktionDetteAar2},
        &TForskelsBeloebState::setSvinDato, &TForskelsBeloebState::setSvinInitialer},
    {{&TForskelsBeloebState::faarReguleretBasisAntal, &TForskelsBeloebState::faarForskelsBeloeb,
         &TForskelsBeloebState::faarAntalDetteAar, &TForskelsBeloebState::faarAntalDetteAar1,
         &TForskelsBeloebState::faarAntalDetteAar2, &TForskelsBeloebState::faarReduktionDetteAar,
         &TForskelsBeloebState::faarReduktionDetteAar1, &TForskelsBeloebState::faarReduktionDetteAar2},
        &TForskelsBeloebState::setFaarDato, &TForskelsBeloebState::setFaarInitialer},
};

// The numbers of a group that count animals (the base number and this year's and the two years' before)
// cannot be negative; the difference amount and the reductions can.
bool ErAntal(std::size_t Tal)
{
    return Tal == 0 || (Tal >= 2 && Tal <= 4);
}

constexpr int kStoersteTal = 999999999;

bool SammeTal(const TGruppe &G, const TForskelsBeloebState &A, const TForskelsBeloebState &B)
{
    for (auto tal : G.Tal) {
        if ((A.*tal)() != (B.*tal)())
            return false;
    }
    return true;
}

// The stored record of the row with its links to the records before and after it.
ForskelsBeloebState Forskel(sqlite3 *Db, qint64 Row)
{
    TSqlStatement q(Db,
        "SELECT f.system_nummer, f.opgoerelsesdato, f.medlemmer, "
        "(SELECT max(p.opgoerelsesdato) FROM forskelsbeloeb p WHERE p.system_nummer = f.system_nummer "
        "AND p.opgoerelsesdato < f.opgoerelsesdato), "
        "(SELECT min(n.opgoerelsesdato) FROM forskelsbeloeb n WHERE n.system_nummer = f.system_nummer "
        "AND n.opgoerelsesdato > f.opgoerelsesdato) FROM forskelsbeloeb f WHERE f.id = ?1");
    q.Bind(1, Row);
    if (!q.Step())
        return nullptr;
    auto f = Bankdata::FraJson<ForskelsBeloebState>(q.Text(2));
    f->setId(Hovedmodul::IdOfRow(Row));
    f->setOpgoerelsesdato(int(q.Int(1)));
    f->setOpgoerelsesdatoForrige(q.IsNull(3) ? 0 : int(q.Int(3)));
    f->setOpgoerelsesdatoNaeste(q.IsNull(4) ? 0 : int(q.Int(4)));
    return f;
}

// The row of the record of the date; 0 when there is none. Foer: else the newest record before it.
qint64 ForskelRow(sqlite3 *Db, int SystemNummer, int Dato, bool Foer)
{
    TSqlStatement q(Db,
        Foer ? "SELECT id FROM forskelsbeloeb WHERE system_nummer = ?1 AND opgoerelsesdato <= ?2 "
               "ORDER BY opgoerelsesdato DESC LIMIT 1"
             : "SELECT id FROM forskelsbeloeb WHERE system_nummer = ?1 AND opgoerelsesdato = ?2");
    q.Bind(1, SystemNummer).Bind(2, Dato);
    return q.Step() ? q.Int(0) : 0;
}

qint64 IndsaetForskel(sqlite3 *Db, int SystemNummer, const ForskelsBeloebState &F)
{
    TSqlStatement(Db, "INSERT INTO forskelsbeloeb (system_nummer, opgoerelsesdato, medlemmer) VALUES (?1, ?2, ?3)")
        .Bind(1, SystemNummer)
        .Bind(2, F->opgoerelsesdato())
        .Bind(3, Bankdata::SomJson(F))
        .Run();
    return sqlite3_last_insert_rowid(Db);
}

// Stores a record for its statement date: the one its id names, or else the one of its date, or a new
// one. A group whose numbers changed gets today's date and the user's initials.
ForskelsBeloebState GemForskel(sqlite3 *Db, int SystemNummer, const TForskelsBeloebState &Given, const QString &Ini)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    if (Given.opgoerelsesdato() == 0 || !Hovedmodul::AfDato(Given.opgoerelsesdato()).isValid())
        throw Afvist(kDatoUgyldig);
    qint64 row = Hovedmodul::RowOfId(Given.id());
    {
        TSqlStatement q(Db, "SELECT 1 FROM forskelsbeloeb WHERE id = ?1 AND system_nummer = ?2");
        q.Bind(1, row).Bind(2, SystemNummer);
        if (!q.Step())
            row = ForskelRow(Db, SystemNummer, Given.opgoerelsesdato(), false);
    }
    const qint64 datoRow = ForskelRow(Db, SystemNummer, Given.opgoerelsesdato(), false);
    if (datoRow != 0 && datoRow != row)
        throw Afvist(kDatoOptaget);
    const QDate sammenlign = Hovedmodul::AfDato(OpgoerelseBilleder::OpgavePeriode(Db, SystemNummer).Til).addYears(-1);
    if (Given.opgoerelsesdato() != Dato(sammenlign))
        throw Afvist(kIkkeSammenligningsdato, sammenlign.toString(QStringLiteral("dd-MM-yyyy")));
    for (const TGruppe &g : kGrupper) {
        std::size_t i = 0;
        for (auto hent : g.Tal) {
            const int tal = (Given.*hent)();
            if (tal > kStoersteTal || tal < -kStoersteTal)
                throw Afvist(kForMangeCifre);
            if (tal < 0 && ErAntal(i))
                throw Afvist(kAntalNegativt);
            ++i;
        }
    }
    const ForskelsBeloebState gemt = row != 0 ? Forskel(Db, row) : nullptr;
    auto ny = std::make_shared<TForskelsBeloebState>(Given);
    const TForskelsBeloebState tom;
    for (const TGruppe &g : kGrupper) {
        if (!SammeTal(g, Given, gemt ? *gemt : tom)) {
            (ny.get()->*g.SetDato)(Hovedmodul::Today());
            (ny.get()->*g.SetInitialer)(Ini);
        }
    }
    ny->setId(QString());
    ny->setOpgoerelsesdatoForrige(0);
    ny->setOpgoerelsesdatoNaeste(0);
    if (row == 0) {
        row = IndsaetForskel(Db, SystemNummer, ny);
    } else {
        TSqlStatement(Db, "UPDATE forskelsbeloeb SET opgoerelsesdato = ?2, medlemmer = ?3 WHERE id = ?1")
            .Bind(1, row)
            .Bind(2, ny->opgoerelsesdato())
            .Bind(3, Bankdata::SomJson(ny))
            .Run();
    }
    // The livestock write-down picture rests on these amounts.
    TSqlStatement(Db,
        "UPDATE opgoerelsesbillede_beregning SET beroert = 1 WHERE system_nummer = ?1 AND billed_kode = 'BN' "
        "AND beroert = 0")
        .Bind(1, SystemNummer)
        .Run();
    return Forskel(Db, row);
}

// -- Depreciation -------------------------------------------------------------------------------------------

QChar Regnskabstype(const QString &BilledKode)
{
    return QLatin1Char(BilledKode == QLatin1String("AOS") ? 'S' : 'D');
}

void CheckBillede(const QString &BilledKode)
{
    if (BilledKode != QLatin1String("AOD") && BilledKode != QLatin1String("AOS"))
        throw Afvist(kIngenAfskrivninger, BilledKode);
}

void CheckVisning(int Visning)
{
    if (Visning < 0 || Visning > 2)
        throw Afvist(kVisningUgyldig);
}

qint64 Afskrivning(qint64 PrimoOere, qint64 TilgangOere, double Sats)
{
    return std::llround(double(PrimoOere + TilgangOere) * Sats / 100);
}

constexpr const char *kAfskrivningKolonner
    = "id, konto, tekst, primo_oere, tilgang_oere, sats, afskrivning_oere FROM afskrivning_linie "
      "WHERE system_nummer = ?1 AND billed_kode = ?2 AND (konto = ?3 OR (?3 % 100 = 0 AND konto / 100 = ?3 / 100))";

// The statement line of a depreciation line: its opening value, additions, rate, basis, depreciation and
// closing value.
OpgoerelseState AfskrivningsLinie(const TSqlStatement &Q, const QString &BilledKode)
{
    const qint64 primo = Q.Int(3);
    const qint64 tilgang = Q.Int(4);
    const qint64 afskrivning = Q.Int(6);
    const qint64 ultimo = primo + tilgang - afskrivning;
    auto l = std::make_shared<opgoerelsebilleder::TOpgoerelseState>();
    l->setId(QStringLiteral("AFS%1").arg(Q.Int(0)));
    l->setOpgOmraadeID(BilledKode);
    l->setRegnskabstype(Regnskabstype(BilledKode));
    l->setKontoGrund(int(Q.Int(1) / 100));
    l->setKontoSpecifikation(int(Q.Int(1) % 100));
    l->setKontotekst(Q.Text(2));
    l->setKodeVirksomhed(QLatin1Char(' '));
    l->setKodePerson(QLatin1Char(' '));
    l->setJaNejKode(QLatin1Char(' '));
    l->setLavesteGodkendKode(QLatin1Char(' '));
    l->setLavesteGodkendKodeDF(QLatin1Char(' '));
    l->setLavesteGodkendKodeSF(QLatin1Char(' '));
    l->setPrimoBelob(double(primo) / 100);
    l->setOmsaetningBelob(double(tilgang) / 100);
    l->setOmsaetningIAltBelob(double(tilgang - afskrivning) / 100);
    l->setUltimoBelob(double(ultimo) / 100);
    l->setSaldoBelob(double(ultimo) / 100);
    l->setAfskrivningsPct(Q.Real(5));
    l->setSumPct(Q.Real(5));
    l->setAfskrivningsGrundlag(double(primo + tilgang) / 100);
    l->setPeriodensAfskrivning(double(afskrivning) / 100);
    l->setErhvervsAndel(100);
    return l;
}

// The lines of the account (of every sub-account of its basic account when the sub-account is 0) that
// the display choice shows.
OpgoerelseStateArray Specifikation(sqlite3 *Db, int SystemNummer, const QString &BilledKode, int Konto, int Visning)
{
    TSqlStatement q(Db, std::string("SELECT ") + kAfskrivningKolonner + " ORDER BY konto");
    q.Bind(1, SystemNummer).Bind(2, BilledKode).Bind(3, Konto);
    OpgoerelseStateArray linier;
    while (q.Step()) {
        const bool iBrug = q.Int(3) != 0 || q.Int(4) != 0;
        if ((Visning == 0 && !iBrug) || (Visning == 2 && q.Real(5) != kNormalSats))
            continue;
        linier.append(AfskrivningsLinie(q, BilledKode));
    }
    return linier;
}

bool HarAfskrivning(sqlite3 *Db, int SystemNummer, const QString &BilledKode, int Konto)
{
    TSqlStatement q(Db, std::string("SELECT ") + kAfskrivningKolonner + " LIMIT 1");
    q.Bind(1, SystemNummer).Bind(2, BilledKode).Bind(3, Konto);
    return q.Step();
}

// Works out the depreciation of the account's lines again, one depreciation line with the rate Sats (a
// basic account with the rate of each line).
void Beregn(sqlite3 *Db, int SystemNummer, const QString &BilledKode, int Konto, double Sats)
{
    struct TLinie
    {
        qint64 Row;
        qint64 Afskrivning;
        double Sats;
    };
    QList<TLinie> linier;
    {
        TSqlStatement q(Db, std::string("SELECT ") + kAfskrivningKolonner);
        q.Bind(1, SystemNummer).Bind(2, BilledKode).Bind(3, Konto);
        while (q.Step()) {
            const double sats = Konto % 100 != 0 ? Sats : q.Real(5);
            linier.append({q.Int(0), Afskrivning(q.Int(3), q.Int(4), sats), sats});
        }
    }
    for (const TLinie &l : linier) {
        TSqlStatement(Db, "UPDATE afskrivning_linie SET afskrivning_oere = ?2, sats = ?3 WHERE id = ?1")
            .Bind(1, l.Row)
            .Bind(2, l.Afskrivning)
            .Bind(3, QString::number(l.Sats, 'g', 17))
            .Run();
    }
}

// The rate stored on the line of the account; a basic account has none of its own.
std::optional<double> GemtSats(sqlite3 *Db, int SystemNummer, const QString &BilledKode, int Konto)
{
    TSqlStatement q(
        Db, "SELECT sats FROM afskrivning_linie WHERE system_nummer = ?1 AND billed_kode = ?2 AND konto = ?3");
    q.Bind(1, SystemNummer).Bind(2, BilledKode).Bind(3, Konto);
    if (Konto % 100 == 0 || !q.Step())
        return std::nullopt;
    return q.Real(0);
}

QString Procent(double Sats)
{
    return QLocale(QLocale::Danish).toString(Sats, 'g', 15) + QStringLiteral(" %");
}

opgoerelsebilleder::BevUltimoAfskStateArray UltimoBevaegelser(
    sqlite3 *Db, int SystemNummer, const QString &BilledKode, int Konto)
{
    TSqlStatement q(Db,
        "SELECT coalesce(sum(primo_oere), 0), coalesce(sum(tilgang_oere), 0), coalesce(sum(afskrivning_oere), 0), "
        "count(*) FROM afskrivning_linie WHERE system_nummer = ?1 AND billed_kode = ?2 AND (konto = ?3 "
        "OR (?3 % 100 = 0 AND konto / 100 = ?3 / 100))");
    q.Bind(1, SystemNummer).Bind(2, BilledKode).Bind(3, Konto);
    opgoerelsebilleder::BevUltimoAfskStateArray linier;
    if (!q.Step() || q.Int(3) == 0)
        return linier;
    const qint64 primo = q.Int(0);
    const qint64 tilgang = q.Int(1);
    const qint64 afskrivning = q.Int(2);
    struct TLinie
    {
        const char *Overskrift;
        QString Tilgang;
        QString Afgang;
        QString Ultimo;
    };
    const TLinie raekker[] = {
        {"Saldo primo", {}, {}, Kroner(primo)},
        {"Tilgang i perioden", Kroner(tilgang), {}, {}},
        {"Afgang i perioden", {}, Kroner(0), {}},
        {"Årets afskrivning", {}, Kroner(afskrivning), {}},
        {"Saldo ultimo", {}, {}, Kroner(primo + tilgang - afskrivning)},
    };
    int sekvens = 0;
    for (const TLinie &r : raekker) {
        auto l = std::make_shared<opgoerelsebilleder::TBevUltimoAfskState>();
        l->setSekvens(++sekvens);
        l->setId(QStringLiteral("%1-%2-%3-%4").arg(SystemNummer).arg(BilledKode).arg(Konto).arg(sekvens));
        l->setOverskrift(QString::fromUtf8(r.Overskrift));
        l->setTilgang(r.Tilgang);
        l->setAfgang(r.Afgang);
        l->setUltimo(r.Ultimo);
        linier.append(l);
    }
    return linier;
}

// -- Depreciation objects -----------------------------------------------------------------------------------

// A depreciation object (name account): a basic account from 9600 that is a multiple of 50. Its detail lines
// are the basic accounts after it up to the next object, with its sub-account, as the statement's postings
// give them: the opening from the status postings, the movements from the adjusting postings.
bool ErNavnekonto(int KontoGrund)
{
    return KontoGrund >= 9600 && KontoGrund % 50 == 0;
}

// The depreciation of the year is the object's rate of the opening value (offset 27) and the acquisition
// sum (offset 1), booked on the accumulated depreciation (offset 30) against the object's counter-account
// (offset 39).
constexpr int kAnskaffelse = 1;
constexpr int kPrimoVaerdi = 27;
constexpr int kAfskrivninger = 30;
constexpr int kModkonto = 39;
constexpr const char *kAarets = "Årets afskrivning";

// The offsets whose opening values the opening dialog edits: what "Vis normale" shows.
bool NormalPrimo(int Offset)
{
    return Offset == 1 || Offset == 2 || (Offset >= 26 && Offset <= 30) || (Offset >= 35 && Offset <= 37)
        || Offset == 39 || Offset == 40;
}

bool IBrug(const opgoerelsebilleder::TOpgoerelseState &L)
{
    for (const double tal : {L.primoBelob(), L.primoKvantum1(), L.primoKvantum2(), L.omsaetningIAltBelob(),
             L.omsaetningIAltKvantum(), L.ultimoBelob(), L.ultimoKvantum1(), L.efterposteringKvantum1()}) {
        if (tal != 0)
            return true;
    }
    return false;
}

// The detail lines of the object that the show mode takes (0 in use, 1 all, 2 normal), each line's id made
// the picture's own so that the two depreciation pictures' lines stay apart.
OpgoerelseStateArray NavnekontoLinier(
    sqlite3 *Db, int SystemNummer, const QString &BilledKode, int KontoGrund, int Specifikation, int Visning)
{
    const OpgoerelseBilleder::TOpgavePeriode periode = OpgoerelseBilleder::OpgavePeriode(Db, SystemNummer);
    const OpgoerelseStateArray alle = OpgoerelseBilleder::Kontolinier(
        Db, SystemNummer, periode, (KontoGrund + 1) * 100, (KontoGrund + 49) * 100 + 99, true);
    OpgoerelseStateArray linier;
    for (const OpgoerelseState &l : alle) {
        if (l->kontoSpecifikation() != Specifikation || (Visning == 0 && !IBrug(*l))
            || (Visning == 2 && !NormalPrimo(l->kontoGrund() % 50)))
            continue;
        l->setId(BilledKode + QLatin1Char(':') + l->id());
        l->setOpgOmraadeID(BilledKode);
        l->setRegnskabstype(Regnskabstype(BilledKode));
        // Every movement of the object is an adjusting posting; "Bevægelser" shows them all.
        l->setOmsaetningBelob(l->omsaetningIAltBelob());
        l->setAfskrivningsPct(OpgoerelseBilleder::NavnekontoAfskrivningsPct);
        l->setPristalsPct(OpgoerelseBilleder::NavnekontoPristalsPct);
        l->setAfskrivningForslagModkonto(-1);
        linier.append(l);
    }
    return linier;
}

// Works out the year's depreciation of the object and books it again, in place of the one booked before.
void BeregnNavnekonto(sqlite3 *Db, int SystemNummer, const QString &BilledKode, int KontoGrund, int Specifikation)
{
    const OpgoerelseBilleder::TOpgavePeriode periode = OpgoerelseBilleder::OpgavePeriode(Db, SystemNummer);
    const auto konto = [&](int Offset) { return (KontoGrund + Offset) * 100 + Specifikation; };
    double grundlag = 0;
    for (const OpgoerelseState &l : NavnekontoLinier(Db, SystemNummer, BilledKode, KontoGrund, Specifikation, 1)) {
        if (l->kontoGrund() % 50 == kPrimoVaerdi)
            grundlag += l->primoBelob();
        else if (l->kontoGrund() % 50 == kAnskaffelse)
            grundlag += l->ultimoBelob();
    }
    TSqlStatement(Db,
        "DELETE FROM postering WHERE system_nummer = ?1 AND posterings_type = 'E' AND tekst = ?2 "
        "AND konto IN (?3, ?4) AND dato BETWEEN ?5 AND ?6")
        .Bind(1, SystemNummer)
        .Bind(2, QString::fromUtf8(kAarets))
        .Bind(3, konto(kAfskrivninger))
        .Bind(4, konto(kModkonto))
        .Bind(5, periode.Fra)
        .Bind(6, periode.Til)
        .Run();
    const qint64 oere = std::llround(grundlag * OpgoerelseBilleder::NavnekontoAfskrivningsPct);
    if (oere != 0)
        OpgoerelseBilleder::DemoPar(
            Db, SystemNummer, 'E', periode.Til, konto(kAfskrivninger), konto(kModkonto), kAarets, oere);
}

// -- Valuations ---------------------------------------------------------------------------------------------

bool ErEnhed(sqlite3 *Db, int SystemNummer, int BbrNummer)
{
    TSqlStatement q(Db, "SELECT 1 FROM bbr_enhed WHERE system_nummer = ?1 AND bbrnummer = ?2");
    q.Bind(1, SystemNummer).Bind(2, BbrNummer);
    return q.Step();
}

// The valuations of the unit after (Naeste) or before BbrNummer, newest first, and BbrNummer set to that
// unit. BbrNummer is a unit of the property, 0 (before the first), or forward the number just before a
// unit, as a picture line asks for its own unit; any other number is refused with 1790020, and a step past
// either end with 1790021. A refusal leaves BbrNummer as it was.
BbrVurderingStateArray Vurderinger(sqlite3 *Db, int SystemNummer, int &BbrNummer, bool Naeste)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    const bool kendt = (Naeste && BbrNummer == 0) || ErEnhed(Db, SystemNummer, BbrNummer)
        || (Naeste && BbrNummer < std::numeric_limits<int>::max() && ErEnhed(Db, SystemNummer, BbrNummer + 1));
    if (!kendt)
        throw Afvist(kBbrUkendt, QString::number(Naeste ? BbrNummer + 1 : BbrNummer));
    TSqlStatement u(Db,
        Naeste ? "SELECT min(bbrnummer) FROM bbr_enhed WHERE system_nummer = ?1 AND bbrnummer > ?2"
               : "SELECT max(bbrnummer) FROM bbr_enhed WHERE system_nummer = ?1 AND bbrnummer < ?2");
    u.Bind(1, SystemNummer).Bind(2, BbrNummer);
    if (!u.Step() || u.IsNull(0))
        throw Afvist(kIngenBbr);
    const int enhed = int(u.Int(0));
    TSqlStatement q(Db,
        "SELECT id, medlemmer FROM bbr_vurdering WHERE system_nummer = ?1 AND bbrnummer = ?2 "
        "ORDER BY vurderings_dato DESC, id");
    q.Bind(1, SystemNummer).Bind(2, enhed);
    BbrVurderingStateArray vurderinger;
    while (q.Step()) {
        auto v = Bankdata::FraJson<BbrVurderingState>(q.Text(1));
        v->setId(Hovedmodul::IdOfRow(q.Int(0)));
        vurderinger.append(v);
    }
    BbrNummer = enhed;
    return vurderinger;
}

// -- Handlers -----------------------------------------------------------------------------------------------

void RegisterForskel(TFacade &Facade)
{
    // A date without a record of its own gets the newest record before it; without any, an empty record of
    // that date (no id).
    Facade.hentForskelsBeloeb(TAccess::Read, [](TCall &C, TFacade::THentForskelsBeloeb &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            const qint64 row = ForskelRow(Db, A.systemNummer, A.opgoerelsesdato, true);
            if (row != 0)
                return Forskel(Db, row);
            auto tom = std::make_shared<TForskelsBeloebState>();
            tom->setOpgoerelsesdato(A.opgoerelsesdato);
            return tom;
        });
    });
    Facade.gemForskelsBeloeb(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TGemForskelsBeloeb &A) {
            const TForskelsBeloebState &given = Hovedmodul::Given(A.forskelsBeloeb, "Forskelsbeløbet");
            const QString ini = Hovedmodul::Initialer(C);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemForskel(Db, A.systemNummer, given, ini); });
        });
    // The opening record is the one of the statement date a year before the end of the task period.
    Facade.opretPrimoForskelsBelob(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TOpretPrimoForskelsBelob &A) {
            A.Result = C.Server.Db.Transaction([&A](sqlite3 *Db) {
                Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
                const int dato
                    = Dato(Hovedmodul::AfDato(OpgoerelseBilleder::OpgavePeriode(Db, A.systemNummer).Til).addYears(-1));
                qint64 row = ForskelRow(Db, A.systemNummer, dato, false);
                if (row == 0) {
                    auto ny = std::make_shared<TForskelsBeloebState>();
                    ny->setOpgoerelsesdato(dato);
                    row = IndsaetForskel(Db, A.systemNummer, ny);
                }
                return Forskel(Db, row);
            });
        });
}

void BeregnObjekt(TCall &C, TFacade::TBeregnAfskrivningsObjekt &A, const opgoerelsebilleder::TOpgoerelseState &Linie)
{
    A.beregnet = false;
    A.fejl.clear();
    A.spoergsmaal.clear();
    A.meddelelser.clear();
    A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
        Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
        const int grund = Linie.kontoGrund();
        const int underkonto = Linie.kontoSpecifikation();
        if (A.bekraeftelse != kBekraeftet) {
            const OpgoerelseBilleder::TOpgavePeriode periode = OpgoerelseBilleder::OpgavePeriode(Db, A.systemNummer);
            for (int detalje = grund + 1; detalje < grund + 50; ++detalje) {
                const OpgoerelseBilleder::TPrimoAfstemning a
                    = OpgoerelseBilleder::PrimoAfstemning(Db, A.systemNummer, detalje * 100 + underkonto, periode);
                if (a.Primo != a.BeregnetSidsteUltimo) {
                    A.spoergsmaal.append(Besked(kObjektPrimoAfviger, Linie.id(),
                        QStringLiteral("%1-%2")
                            .arg(grund, 4, 10, QLatin1Char('0'))
                            .arg(underkonto, 2, 10, QLatin1Char('0'))));
                    return NavnekontoLinier(Db, A.systemNummer, A.billedKode, grund, underkonto, A.visning);
                }
            }
        }
        BeregnNavnekonto(Db, A.systemNummer, A.billedKode, grund, underkonto);
        A.beregnet = true;
        return NavnekontoLinier(Db, A.systemNummer, A.billedKode, grund, underkonto, A.visning);
    });
}

void RegisterAfskrivningen(TFacade &Facade)
{
    // Every stored depreciation is calculated: the depreciation-list state comes back 0.
    Facade.listAfskrivningSpecifikation(TAccess::Read, [](TCall &C, TFacade::TListAfskrivningSpecifikation &A) {
        CheckBillede(A.billedKode);
        CheckVisning(A.visning);
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            if (ErNavnekonto(A.kontoGrund))
                return NavnekontoLinier(
                    Db, A.systemNummer, A.billedKode, A.kontoGrund, A.kontoSpecifikation, A.visning);
            return Specifikation(
                Db, A.systemNummer, A.billedKode, A.kontoGrund * 100 + A.kontoSpecifikation, A.visning);
        });
        A.specifikationsTilstand = 0;
    });
    Facade.listBevUltimoAfskStates(TAccess::Read, [](TCall &C, TFacade::TListBevUltimoAfskStates &A) {
        CheckBillede(A.billedKode);
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            return UltimoBevaegelser(Db, A.systemNummer, A.billedKode, A.kontoGrund * 100 + A.kontoSpecifikation);
        });
    });
    // A rate other than the stored one asks first; confirmed (64) it is stored and the depreciation worked
    // out again. A depreciation object whose opening values do not agree with last year asks first too. The
    // lines come back in every case. Nothing is worked out while another session has the statement open.
    Facade.beregnAfskrivningsObjekt(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TBeregnAfskrivningsObjekt &A) {
            CheckBillede(A.billedKode);
            CheckVisning(A.visning);
            if (OpgoerelseBilleder::IBrugIAndenSession(C, A.systemNummer))
                throw Afvist(kIBrugAndenSession);
            const opgoerelsebilleder::TOpgoerelseState &linie = Hovedmodul::Given(A.opgoerelse, "Opgørelseslinien");
            if (ErNavnekonto(linie.kontoGrund())) {
                BeregnObjekt(C, A, linie);
                return;
            }
            const int konto = linie.kontoGrund() * 100 + linie.kontoSpecifikation();
            const QString kontoTekst = QStringLiteral("%1-%2")
                                           .arg(linie.kontoGrund(), 4, 10, QLatin1Char('0'))
                                           .arg(linie.kontoSpecifikation(), 2, 10, QLatin1Char('0'));
            A.beregnet = false;
            A.fejl.clear();
            A.spoergsmaal.clear();
            A.meddelelser.clear();
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
                const std::optional<double> gemt = GemtSats(Db, A.systemNummer, A.billedKode, konto);
                // The float null of an unfilled rate keeps the stored one.
                const double sats = linie.afskrivningsPct() <= -1e100 ? gemt.value_or(0) : linie.afskrivningsPct();
                if (!HarAfskrivning(Db, A.systemNummer, A.billedKode, konto))
                    A.fejl.append(Besked(kKontoUdenAfskrivning, linie.id(), kontoTekst));
                else if (gemt && (sats < 0 || sats > 100))
                    A.fejl.append(Besked(kSatsUgyldig, linie.id()));
                else if (gemt && sats != *gemt && A.bekraeftelse != kBekraeftet)
                    A.spoergsmaal.append(Besked(kSatsAendret, linie.id(), Procent(sats)));
                else {
                    Beregn(Db, A.systemNummer, A.billedKode, konto, sats);
                    A.beregnet = true;
                }
                return Specifikation(Db, A.systemNummer, A.billedKode, konto, A.visning);
            });
        });
}

void RegisterVurderinger(TFacade &Facade)
{
    Facade.hentNaesteBBRVurdering(TAccess::Read, [](TCall &C, TFacade::THentNaesteBBRVurdering &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return Vurderinger(Db, A.systemNummer, A.bbrNummer, true); });
    });
    Facade.hentForrigeBBRVurdering(TAccess::Read, [](TCall &C, TFacade::THentForrigeBBRVurdering &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return Vurderinger(Db, A.systemNummer, A.bbrNummer, false); });
    });
}

// -- Demo ---------------------------------------------------------------------------------------------------

constexpr int kOestergaard = 5001;

struct TDemoAfskrivning
{
    int Konto;
    const char *Tekst;
    qint64 SidstePrimoOere;
    qint64 PrimoOere;
    qint64 TilgangOere;
    const char *TilgangTekst;
    double Sats;
};

// Østergård's machinery, on both depreciation pictures. Last year's depreciation took last year's opening
// to this year's (25 % and 20 %); the old trailer was written off last year.
constexpr TDemoAfskrivning kDemoAfskrivninger[] = {
    {641001, "Traktor", 64000000, 48000000, 0, "", 25},
    {641002, "Mejetærsker", 81250000, 65000000, 12000000, "Nyt skærebord", 25},
    {641003, "Plov og harve", 10625000, 8500000, 2500000, "Ny harve", 20},
    {641004, "Gammel vogn", 1200000, 0, 0, "", 25},
};

constexpr int kAfskrivningKonto = 341000;
constexpr int kKreditorer = 631000;
constexpr int kEgenkapital = 701000;

// The machinery's statement postings, so that the pictures' lines show what the depreciation lines do: the
// status of last year's opening and of this year's, against the equity; the additions bought on credit and
// the depreciation of both years as adjusting postings (this year's up to today while it runs).
void SeedMaskinposteringer(sqlite3 *Db, int Aar)
{
    const auto iAar = [Aar](int MaanedDag) { return std::min(Aar * 10000 + MaanedDag, Hovedmodul::Today()); };
    const auto status = [Db](int Dato, int Konto, qint64 Oere) {
        if (Oere != 0)
            OpgoerelseBilleder::DemoPostering(Db, kOestergaard, 'U', Dato, Konto, "Primosaldo", Oere);
    };
    const auto efterpostering = [Db](int Dato, int Konto, int Mod, const char *Tekst, qint64 Oere) {
        if (Oere != 0)
            OpgoerelseBilleder::DemoPar(Db, kOestergaard, 'E', Dato, Konto, Mod, Tekst, Oere);
    };
    const int forrigeUltimo = (Aar - 2) * 10000 + 1231;
    const int sidsteUltimo = (Aar - 1) * 10000 + 1231;
    qint64 sidstePrimo = 0;
    for (const TDemoAfskrivning &a : kDemoAfskrivninger) {
        sidstePrimo += a.SidstePrimoOere;
        status(forrigeUltimo, a.Konto, a.SidstePrimoOere);
        efterpostering(sidsteUltimo, a.Konto, kAfskrivningKonto, "Afskrivning", a.PrimoOere - a.SidstePrimoOere);
        status(sidsteUltimo, a.Konto, a.PrimoOere);
        efterpostering(iAar(501), a.Konto, kKreditorer, a.TilgangTekst, a.TilgangOere);
        efterpostering(
            iAar(1231), a.Konto, kAfskrivningKonto, "Afskrivning", -Afskrivning(a.PrimoOere, a.TilgangOere, a.Sats));
    }
    // The statement carries no result over into the equity, so its status stays as it was.
    status(forrigeUltimo, kEgenkapital, -sidstePrimo);
    status(sidsteUltimo, kEgenkapital, -sidstePrimo);
}

// Østergård's farm building: the same opening values last year and this year, so that they agree; the
// counter-account's quantity 1 is its yes/no code (Ja).
void SeedBygning(sqlite3 *Db, int Aar)
{
    struct TPrimo
    {
        int Konto;
        qint64 Oere;
        qint64 Kvantum1;
    };
    constexpr TPrimo kPrimo[] = {{960100, 200000, 0}, {962700, 100000, 0}, {963000, 20000, 0}, {963900, 0, 100}};
    for (const int dato : {(Aar - 2) * 10000 + 1231, (Aar - 1) * 10000 + 1231}) {
        for (const TPrimo &p : kPrimo)
            OpgoerelseBilleder::DemoPostering(Db, kOestergaard, 'U', dato, p.Konto, "Primosaldo", p.Oere, p.Kvantum1);
    }
}

struct TDemoVurdering
{
    int BbrNummer;
    int AarTilbage;
    double Ejendomsvaerdi;
    double Grundvaerdi;
    double Stuehusvaerdi;
    double Areal;
    int Benyttelse;
    int Omvurdering;
};

// Østergård's BBR units: the farm, valued in each of the last three years (the last time for a new barn),
// a plot of forest valued in the last two, and a new machine hall not valued yet.
constexpr TDemoVurdering kDemoVurderinger[] = {
    {24711, 1, 8400000, 3100000, 1450000, 1052000, 5, 2},
    {24711, 2, 7900000, 2950000, 1400000, 1052000, 5, 0},
    {24711, 3, 7650000, 2900000, 1380000, 1052000, 5, 0},
    {24718, 1, 650000, 600000, 0, 85000, 7, 0},
    {24718, 2, 620000, 580000, 0, 85000, 7, 0},
};
constexpr int kDemoBbrEnheder[] = {24711, 24718, 24725};

// The difference amounts of the statement AarTilbage years before the current one.
struct TDemoForskel
{
    int AarTilbage;
    int Kvaeg[8];
    int Svin[8];
};

constexpr TDemoForskel kDemoForskelle[] = {
    {2, {120, 42000, 121, 119, 117, 0, 0, 0}, {850, 58500, 840, 815, 800, 0, 0, 0}},
    {1, {120, 45000, 118, 121, 119, 0, 0, 0}, {850, 61000, 870, 840, 815, 20, 0, 0}},
    {0, {120, 44000, 116, 118, 121, 2, 0, 0}, {850, 63500, 905, 870, 840, 35, 20, 0}},
};

void SeedForskelleDemo(sqlite3 *Db, int Aar)
{
    // Setters of a group's eight numbers, in the order of TGruppe::Tal.
    using TSaet = void (TForskelsBeloebState::*)(int);
    constexpr TSaet kvaeg[]
        = {&TForskelsBeloebState::setKvaegReguleretBasisAntal, &TForskelsBeloebState::setKvaegForskelsBeloeb,
            &TForskelsBeloebState::setKvaegAntalDetteAar, &TForskelsBeloebState::setKvaegAntalDetteAar1,
            &TForskelsBeloebState::setKvaegAntalDetteAar2, &TForskelsBeloebState::setKvaegReduktionDetteAar,
            &TForskelsBeloebState::setKvaegReduktionDetteAar1, &TForskelsBeloebState::setKvaegReduktionDetteAar2};
    constexpr TSaet svin[]
        = {&TForskelsBeloebState::setSvinReguleretBasisAntal, &TForskelsBeloebState::setSvinForskelsBeloeb,
            &TForskelsBeloebState::setSvinAntalDetteAar, &TForskelsBeloebState::setSvinAntalDetteAar1,
            &TForskelsBeloebState::setSvinAntalDetteAar2, &TForskelsBeloebState::setSvinReduktionDetteAar,
            &TForskelsBeloebState::setSvinReduktionDetteAar1, &TForskelsBeloebState::setSvinReduktionDetteAar2};
    for (const TDemoForskel &d : kDemoForskelle) {
        auto f = std::make_shared<TForskelsBeloebState>();
        f->setOpgoerelsesdato((Aar - d.AarTilbage) * 10000 + 1231);
        for (int i = 0; i < 8; ++i) {
            (f.get()->*kvaeg[i])(d.Kvaeg[i]);
            (f.get()->*svin[i])(d.Svin[i]);
        }
        // Entered in February after the statement year; this year's figures as far as they are known.
        const int dato = d.AarTilbage == 0 ? Hovedmodul::Today() : (Aar - d.AarTilbage + 1) * 10000 + 215;
        f->setKvaegDato(dato);
        f->setKvaegInitialer(QStringLiteral("DEMO"));
        f->setSvinDato(dato);
        f->setSvinInitialer(QStringLiteral("DEMO"));
        IndsaetForskel(Db, kOestergaard, f);
    }
}

void SeedDemo(sqlite3 *Db)
{
    const int aar = Hovedmodul::DemoAar();
    GemTekster(Db, 790, "Opgørelsesbilleder", kTekster, int(std::size(kTekster)));
    GemTekster(Db, 718, "Opgørelse", &kBilledeBeroert, 1);

    SeedForskelleDemo(Db, aar);

    for (const char *billede : {"AOD", "AOS"}) {
        for (const TDemoAfskrivning &a : kDemoAfskrivninger) {
            TSqlStatement(Db,
                "INSERT INTO afskrivning_linie (system_nummer, billed_kode, konto, tekst, primo_oere, tilgang_oere, "
                "sats, afskrivning_oere) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
                .Bind(1, kOestergaard)
                .Bind(2, QString::fromLatin1(billede))
                .Bind(3, a.Konto)
                .Bind(4, QString::fromUtf8(a.Tekst))
                .Bind(5, a.PrimoOere)
                .Bind(6, a.TilgangOere)
                .Bind(7, QString::number(a.Sats))
                .Bind(8, Afskrivning(a.PrimoOere, a.TilgangOere, a.Sats))
                .Run();
        }
    }

    SeedMaskinposteringer(Db, aar);
    SeedBygning(Db, aar);
    for (const TFejl &t : kDialogTekster)
        Hovedmodul::GemFejltekst(Db, t.Code, 1, QString::fromUtf8(t.Text));

    for (const TDemoVurdering &d : kDemoVurderinger) {
        auto v = std::make_shared<opgoerelsebilleder::TBbrVurderingState>();
        v->setBbrnummer(d.BbrNummer);
        v->setVurderingsDato((aar - d.AarTilbage) * 10000 + 1001);
        v->setAjourfoertDato((aar - d.AarTilbage) * 10000 + 1115);
        v->setEjendomsvaerdi(d.Ejendomsvaerdi);
        v->setHerafGrundvaerdi(d.Grundvaerdi);
        v->setStuehusvaerdiInklGrund(d.Stuehusvaerdi);
        v->setStuehusvaerdi(d.Stuehusvaerdi > 0 ? 250000 : 0);
        v->setSkovvaerdi(d.Benyttelse == 7 ? d.Ejendomsvaerdi : 0);
        v->setAreal(d.Areal);
        v->setBenyttelsesKode(d.Benyttelse);
        v->setOmvurderingsAarsag(d.Omvurdering);
        v->setFradragGrundforbedring(d.Benyttelse == 5 ? 185000 : 0);
        v->setForskelsvaerdiDriftsbygning(d.Benyttelse == 5 ? 420000 : 0);
        TSqlStatement(Db,
            "INSERT INTO bbr_vurdering (system_nummer, bbrnummer, vurderings_dato, medlemmer) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, kOestergaard)
            .Bind(2, d.BbrNummer)
            .Bind(3, v->vurderingsDato())
            .Bind(4, Bankdata::SomJson(v))
            .Run();
    }
    for (const int enhed : kDemoBbrEnheder) {
        TSqlStatement(Db, "INSERT INTO bbr_enhed (system_nummer, bbrnummer) VALUES (?1, ?2)")
            .Bind(1, kOestergaard)
            .Bind(2, enhed)
            .Run();
    }
}

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();
    RegisterAfskrivning(facade);
    RegisterProdgrene(facade);
    RegisterAnalyse(facade);
}

void CreateSchema(sqlite3 *Db)
{
    CreateAfskrivningSchema(Db);
    CreateAnalyseSchema(Db);
}

void SeedModuleDemo(sqlite3 *Db)
{
    SeedAfskrivningDemo(Db);
    SeedProdgreneDemo(Db);
    SeedAnalyseDemo(Db);
}

} // namespace

EStandinFault Afvist(const TFejl &Fejl, const QString &Detail)
{
    return EStandinFault::InvalidState(QString::fromUtf8(Fejl.Text).arg(Detail), Fejl.Code);
}

generel::InvalidStateState Besked(const TFejl &Fejl, const QString &ObjectId, const QString &Detail)
{
    auto b = std::make_shared<generel::TInvalidStateState>();
    b->setCName(QStringLiteral("OpgoerelseState"));
    b->setObjectID(ObjectId);
    b->setErrorCode(Fejl.Code);
    const QString tekst = QString::fromUtf8(Fejl.Text);
    b->setErrorText(Detail.isEmpty() ? tekst : tekst.arg(Detail));
    if (!Detail.isEmpty())
        b->setAdditionalText({Detail});
    return b;
}

void GemTekster(sqlite3 *Db, int Omraade, const char *Navn, const TFejl *Fejl, int Antal)
{
    Hovedmodul::GemFejltekstOmraade(Db, Omraade, QString::fromUtf8(Navn));
    for (int i = 0; i < Antal; ++i)
        Hovedmodul::GemFejltekst(Db, Fejl[i].Code, 1, QString::fromUtf8(Fejl[i].Text));
}

QList<TBevaegelse> Bevaegelser(sqlite3 *Db, int SystemNummer, int Fra, int Til)
{
    using Posteringsfortegn::Beloeb;
    using Posteringsfortegn::TPost;
    TSqlStatement q(Db,
        "SELECT konto / 1000, gren, sted, sum(oere) FROM (SELECT konto, kode_produktionsgren AS gren, "
        "kode_sted AS sted, "
            + Beloeb(TPost::Kassebog, "belob_oere")
            + " AS oere FROM eksternpostering WHERE system_nummer = ?1 AND posterings_dato BETWEEN ?2 AND ?3 "
              "UNION ALL SELECT konto, kode_produktionsgren, kode_sted, "
            + Beloeb(TPost::Opgoerelse, "belob_oere")
            + " FROM postering WHERE system_nummer = ?1 AND dato BETWEEN ?2 AND ?3 AND posterings_type IN ('E', "
              "'I')) GROUP BY konto / 1000, gren, sted");
    q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til);
    QList<TBevaegelse> bevaegelser;
    while (q.Step()) {
        const auto kode = [&q](int Column) { return q.Int(Column) < 0 ? -1 : int(q.Int(Column)); };
        bevaegelser.append({int(q.Int(0)), kode(1), kode(2), double(q.Int(3)) / 100});
    }
    for (const OpgoerelseBilleder::TStatusAendring &a :
        OpgoerelseBilleder::ResultatStatusAendringer(Db, SystemNummer, Fra, Til))
        bevaegelser.append({a.Konto / 1000, a.Gren, a.Sted, double(a.Belob) / 100});
    return bevaegelser;
}

QString Kroner(qint64 Oere)
{
    return QLocale(QLocale::Danish).toString(double(Oere) / 100, 'f', 2);
}

void RegisterAfskrivning(TFacade &Facade)
{
    RegisterForskel(Facade);
    RegisterAfskrivningen(Facade);
    RegisterVurderinger(Facade);
}

void CreateAfskrivningSchema(sqlite3 *Db)
{
    for (const char *sql : kSchema)
        TStandinDatabase::Exec(Db, sql);
}

void SeedAfskrivningDemo(sqlite3 *Db)
{
    SeedDemo(Db);
}

} // namespace OpgoerelseBillederAfskrivning

extern const TStandinModule OpgoerelseBillederAfskrivningModule;
const TStandinModule OpgoerelseBillederAfskrivningModule
    = {"opgoerelsebilleder-afskrivning", &OpgoerelseBillederAfskrivning::RegisterHandlers,
        &OpgoerelseBillederAfskrivning::CreateSchema, &OpgoerelseBillederAfskrivning::SeedModuleDemo};
