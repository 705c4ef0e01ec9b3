// The statement facade's outside data that touch statement periods and its supplementary-statement
// options. The stand-in has no outside sources: the touched periods are rows of their own table, and
// the demo property Østergård (5001) has had a status slip and the tax authority's data for its
// current calendar year, recorded when the table is first made. A refresh or a dismissal settles the
// property's touched periods and is kept, with the tax authority's flag, as the property's last
// decision. The options are kept per property; once stored they are fixed: an option chosen stays
// chosen.

#include "modules/opgoerelse/OpgoerelseOpfrisk.h"

#include <algorithm>
#include <array>

#include <QDate>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRows.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/opgoerelse/Opgoerelse.h"

namespace OpgoerelseOpfrisk {

namespace {

using Opgoerelse::CheckEjendom;
using Opgoerelse::TFacade;
using opgoerelse::TOpfriskBerortOpgavePeriodeState;
using opgoerelse::TSupplerendeOpgoerelseTilvalgState;

// Refusals; their texts are the server's error texts of area 501.
constexpr int kIntetBeroert = 1501130;
// Thrown by GemTilvalg when a stored option is missing from the new choice.
constexpr int kTilvalgFastlaast = 1501131;

// The demo property whose outside data arrived.
constexpr int kDemoSystemNummer = 5001;

// The sources by their wire keys, in the members' order.
constexpr const char *kKilder[]
    = {"bedriftlosning", "dataoverforsel", "ejendomsvaerdier", "lon", "kontorLoesning", "kontrolTS", "statusseddel",
        "KDSL", "resltatOgBalanceForIS", "ISMellemregning", "konteringAfRestskat", "flytPosteringer"};

using TPeriode = TOpfriskBerortOpgavePeriodeState;
// Runs parallel to kKilder: entry k sets the flag for the key at k. Nothing checks that the two
// arrays match, so a new source must be put at the same place in both.
void (*const kKildeFlag[])(TPeriode &) = {
    [](TPeriode &P) { P.setBedriftlosning(true); },
    [](TPeriode &P) { P.setDataoverforsel(true); },
    [](TPeriode &P) { P.setEjendomsvaerdier(true); },
    [](TPeriode &P) { P.setLon(true); },
    [](TPeriode &P) { P.setKontorLoesning(true); },
    [](TPeriode &P) { P.setKontrolTS(true); },
    [](TPeriode &P) { P.setStatusseddel(true); },
    [](TPeriode &P) { P.setKDSL(true); },
    [](TPeriode &P) { P.setResltatOgBalanceForIS(true); },
    [](TPeriode &P) { P.setISMellemregning(true); },
    [](TPeriode &P) { P.setKonteringAfRestskat(true); },
    [](TPeriode &P) { P.setFlytPosteringer(true); },
};

// The options' columns in the members' order.
constexpr const char *kTilvalg[] = {"fordeling_daekningsbidrag", "fordeling_kapacitetsomkostninger",
    "fordeling_driftsgrene", "fordeling_aktiviteter", "fordeling_steder", "foelsomhed_udbytter_og_pris",
    "maal_og_potentiale", "fremskrivning"};
// The number of options sizes TValg and bounds the loops over columns and parameters.
constexpr std::size_t kTilvalgAntal = std::size(kTilvalg);
// The analysis picture of each option, in the same order.
constexpr const char *kTilvalgBilleder[] = {"SÆ", "SK", "SD", "SA", "SS", "SØ", "SP", "SF"};
// Catches a missing or surplus picture when compiling, but not two that have changed places.
static_assert(std::size(kTilvalgBilleder) == kTilvalgAntal);

using TTilvalg = TSupplerendeOpgoerelseTilvalgState;
using TValg = std::array<bool, kTilvalgAntal>;

// Turns the options into an array whose index i means the column kTilvalg[i] and the picture
// kTilvalgBilleder[i]. A change of order here would store options in the wrong columns.
TValg Valg(const TTilvalg &T)
{
    return {T.fordelingDaekningsbidrag(), T.fordelingKapacitetsomkostninger(), T.fordelingDriftsgrene(),
        T.fordelingAktiviteter(), T.fordelingSteder(), T.foelsomhedUdbytterOgPris(), T.maalOgPotentiale(),
        T.fremskrivning()};
}

// The reverse of Valg; both must use the same index for the same option.
void SaetValg(TTilvalg &T, const TValg &V)
{
    T.setFordelingDaekningsbidrag(V[0]);
    T.setFordelingKapacitetsomkostninger(V[1]);
    T.setFordelingDriftsgrene(V[2]);
    T.setFordelingAktiviteter(V[3]);
    T.setFordelingSteder(V[4]);
    T.setFoelsomhedUdbytterOgPris(V[5]);
    T.setMaalOgPotentiale(V[6]);
    T.setFremskrivning(V[7]);
}

// Answers with a bool, so that SeedDemo can leave quietly when the demo property isn't there.
bool EjendomFindes(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db, "SELECT 1 FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    return q.Step();
}

// Gives one state for each stored row with its one source flagged, so two sources touching the
// same period give two entries.
opgoerelse::OpfriskBerortOpgavePeriodeStateArray Beroerte(sqlite3 *Db, int SystemNummer)
{
    // The id and the source are read below by position, as columns 0 and 3, so the order of the
    // selected columns matters.
    TSqlStatement q(Db,
        "SELECT id, dato_fra AS datoFra, dato_til AS datoTil, kilde FROM opfrisk_beroert WHERE system_nummer = ?1 "
        "ORDER BY dato_fra, id");
    q.Bind(1, SystemNummer);
    opgoerelse::OpfriskBerortOpgavePeriodeStateArray result;
    while (q.Step()) {
        auto periode = RowValue<TOpfriskBerortOpgavePeriodeState>(q);
        periode->setId(Hovedmodul::IdOfRow(q.Int(0)));
        const QString kilde = q.Text(3);
        // A stored source that isn't among the keys sets no flag, but its period is still
        // returned.
        for (std::size_t k = 0; k < std::size(kKilder); ++k) {
            if (kilde == QLatin1String(kKilder[k]))
                kKildeFlag[k](*periode);
        }
        result.append(periode);
    }
    return result;
}

// Settles the touched periods of a property with the decision; refused when none waits.
void Afgoer(sqlite3 *Db, int SystemNummer, const char *Handling, bool UdenSkat)
{
    // Opens no transaction itself: the caller's must hold the deletion and the stored decision
    // together, or the periods could vanish without a decision.
    CheckEjendom(Db, SystemNummer);
    // The rows are deleted below, so a second decision is refused until new outside data have
    // touched the property.
    if (Beroerte(Db, SystemNummer).isEmpty())
        throw Hovedmodul::Refusal(Db, kIntetBeroert);
    // Settles all of the property's touched periods at once, whatever their dates or sources.
    TSqlStatement(Db, "DELETE FROM opfrisk_beroert WHERE system_nummer = ?1").Bind(1, SystemNummer).Run();
    // The property is the table's primary key, so the new decision replaces the one before it.
    TSqlStatement(
        Db, "INSERT OR REPLACE INTO opfrisk_afgoerelse (system_nummer, handling, uden_skat) VALUES (?1, ?2, ?3)")
        .Bind(1, SystemNummer)
        .Bind(2, QString::fromLatin1(Handling))
        .Bind(3, UdenSkat ? 1 : 0)
        .Run();
}

// The stored options of a property; null when it has none.
opgoerelse::SupplerendeOpgoerelseTilvalgState StoredTilvalg(sqlite3 *Db, int SystemNummer)
{
    // The three fixed columns take positions 0 to 2 and the options follow in the order of
    // kTilvalg. A further fixed column would move the offset used when the options are read.
    std::string sql = "SELECT id, ajourfoert_dato AS ajourfoertDato, ajourfoert_initialer AS ajourfoertInitialer";
    for (const char *kolonne : kTilvalg)
        sql += std::string(", ") + kolonne;
    TSqlStatement q(Db, sql + " FROM supplerende_tilvalg WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    if (!q.Step())
        return nullptr;
    auto tilvalg = RowValue<TSupplerendeOpgoerelseTilvalgState>(q);
    tilvalg->setId(Hovedmodul::IdOfRow(q.Int(0)));
    TValg valg{};
    // Option 0 is read from column 3 and option 7 from column 10.
    for (std::size_t i = 0; i < kTilvalgAntal; ++i)
        valg[i] = q.Int(int(i) + 3) != 0;
    SaetValg(*tilvalg, valg);
    return tilvalg;
}

opgoerelse::SupplerendeOpgoerelseTilvalgState GemTilvalg(
    sqlite3 *Db, int SystemNummer, const TSupplerendeOpgoerelseTilvalgState &Tilvalg, const QString &Initialer)
{
    // Compares the new choice with the stored one before writing, then inserts or updates the
    // property's single row and returns it as stored.
    const TValg valg = Valg(Tilvalg);
    if (const auto gemt = StoredTilvalg(Db, SystemNummer)) {
        const TValg foer = Valg(*gemt);
        for (std::size_t i = 0; i < kTilvalgAntal; ++i) {
            // Options may be added but not dropped: with the first one stored, choosing the first
            // and second is accepted, while the second alone is refused. Without stored options
            // any choice is accepted.
            if (foer[i] && !valg[i])
                throw Hovedmodul::Refusal(Db, kTilvalgFastlaast);
        }
    }
    // Column list and parameter list grow in step: ?1 to ?3 are the fixed values and option i gets
    // ?(i + 4), so the eight options use ?4 to ?11.
    std::string kolonner = "system_nummer, ajourfoert_dato, ajourfoert_initialer";
    std::string vaerdier = "?1, ?2, ?3";
    for (std::size_t i = 0; i < kTilvalgAntal; ++i) {
        kolonner += std::string(", ") + kTilvalg[i];
        vaerdier += ", ?" + std::to_string(i + 4);
    }
    // An update on conflict keeps the existing row and its id; INSERT OR REPLACE would delete the
    // row and could give it a new one.
    TSqlStatement gem(
        Db,
        "INSERT INTO supplerende_tilvalg (" + kolonner + ") VALUES (" + vaerdier
            + ") ON CONFLICT (system_nummer) DO UPDATE SET " + [&] {
                  // In SQLite, "excluded" names the values the refused insert would have written,
                  // so the update needs no further parameters.
                  std::string saet = "ajourfoert_dato = excluded.ajourfoert_dato, "
                                     "ajourfoert_initialer = excluded.ajourfoert_initialer";
                  for (const char *kolonne : kTilvalg)
                      saet += std::string(", ") + kolonne + " = excluded." + kolonne;
                  return saet;
              }());
    gem.Bind(1, SystemNummer).Bind(2, Hovedmodul::Today()).Bind(3, Initialer);
    for (std::size_t i = 0; i < kTilvalgAntal; ++i)
        gem.Bind(int(i) + 4, valg[i] ? 1 : 0);
    gem.Run();
    // Read back so that the answer carries the row's id, the date and the initials along with the
    // options.
    return StoredTilvalg(Db, SystemNummer);
}

} // namespace

void CreateSchema(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS opfrisk_beroert (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        dato_fra INTEGER NOT NULL,
        dato_til INTEGER NOT NULL,
        kilde TEXT NOT NULL))");
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS opfrisk_afgoerelse (
        system_nummer INTEGER PRIMARY KEY REFERENCES ejendom,
        handling TEXT NOT NULL,
        uden_skat INTEGER NOT NULL))");
    // The UNIQUE on system_nummer keeps one row for each property, and the ON CONFLICT clause in
    // GemTilvalg needs it to work.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS supplerende_tilvalg (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL UNIQUE REFERENCES ejendom,
        fordeling_daekningsbidrag INTEGER NOT NULL,
        fordeling_kapacitetsomkostninger INTEGER NOT NULL,
        fordeling_driftsgrene INTEGER NOT NULL,
        fordeling_aktiviteter INTEGER NOT NULL,
        fordeling_steder INTEGER NOT NULL,
        foelsomhed_udbytter_og_pris INTEGER NOT NULL,
        maal_og_potentiale INTEGER NOT NULL,
        fremskrivning INTEGER NOT NULL,
        ajourfoert_dato INTEGER NOT NULL,
        ajourfoert_initialer TEXT NOT NULL))");
}

// The rows have no key besides their own id, so a second run would add the same two again.
void SeedDemo(sqlite3 *Db)
{
    if (!EjendomFindes(Db, kDemoSystemNummer))
        return;
    // Dates are numbers of the form year, month, day: for 2024 the period runs from 2024 * 10000 +
    // 101 = 20240101 to 20241231.
    const int aar = Hovedmodul::DemoAar();
    for (const char *kilde : {"statusseddel", "kontrolTS"}) {
        TSqlStatement(
            Db, "INSERT INTO opfrisk_beroert (system_nummer, dato_fra, dato_til, kilde) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, kDemoSystemNummer)
            .Bind(2, aar * 10000 + 101)
            .Bind(3, aar * 10000 + 1231)
            .Bind(4, QString::fromLatin1(kilde))
            .Run();
    }
}

// Tells whether a touched period overlaps Fra to Til, both days included: with 20240101 to
// 20241231 touched, a period starting on 20241231 counts and one starting on 20250101 doesn't.
bool ErBeroert(sqlite3 *Db, int SystemNummer, int Fra, int Til)
{
    TSqlStatement q(Db, "SELECT 1 FROM opfrisk_beroert WHERE system_nummer = ?1 AND dato_fra <= ?3 AND dato_til >= ?2");
    q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til);
    return q.Step();
}

// The refresh for callers that already have a database handle, without the tax authority's flag.
// It settles all the property's touched periods and is refused when none waits, which can't happen
// right after ErBeroert has returned true in the same transaction.
void Opfrisk(sqlite3 *Db, int SystemNummer)
{
    Afgoer(Db, SystemNummer, "opfrisk", false);
}

void Register(opgoerelse::TOpgoerelseFacadeSkeleton &Facade)
{
    Facade.listOpfriskBerortEksterneData(TAccess::Read, [](TCall &C, TFacade::TListOpfriskBerortEksterneData &A) {
        A.Result = C.Server.Db.Transaction([&A](sqlite3 *Db) {
            CheckEjendom(Db, A.systemNummer);
            return Beroerte(Db, A.systemNummer);
        });
    });

    // Refresh and dismissal both go through Afgoer and delete the same rows; they differ in the
    // stored decision, and the refresh alone takes the tax flag from the call.
    Facade.opfriskBeroertEksterneData(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TOpfriskBeroertEksterneData &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) { Afgoer(Db, A.systemNummer, "opfrisk", A.udenSkat); });
        });

    Facade.annullerOpfriskBerortEksterneData(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TAnnullerOpfriskBerortEksterneData &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) { Afgoer(Db, A.systemNummer, "annuller", false); });
        });

    // Without stored options the answer has no id, so the client starts new ones; stored options are
    // fixed (the flag).
    Facade.hentSupplerendeOpgoerelseTilvalg(TAccess::Read, [](TCall &C, TFacade::THentSupplerendeOpgoerelseTilvalg &A) {
        A.Result = C.Server.Db.Transaction([&A](sqlite3 *Db) {
            CheckEjendom(Db, A.systemNummer);
            auto tilvalg = StoredTilvalg(Db, A.systemNummer);
            // Set before the fallback below, since afterwards a new, empty state could no longer
            // be told from a stored one.
            A.flag = tilvalg != nullptr;
            return tilvalg ? tilvalg : std::make_shared<TSupplerendeOpgoerelseTilvalgState>();
        });
    });

    // The supplementary statement starts at the first analysis picture chosen among the options (the first
    // of them all when none is chosen).
    Facade.startSupplerendeOpgorelse(TAccess::Read, [](TCall &C, TFacade::TStartSupplerendeOpgorelse &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            CheckEjendom(Db, A.systemNummer);
            const auto tilvalg = StoredTilvalg(Db, A.systemNummer);
            // A property without stored options gets an array of false values and so falls to the
            // first picture, the same as one with no option chosen.
            const TValg valg = tilvalg ? Valg(*tilvalg) : TValg{};
            const auto valgt = std::find(valg.begin(), valg.end(), true);
            // The position of the first chosen option is the index of its picture: if the third
            // and fifth are chosen, the index is 2 and the answer "SD".
            return QString::fromUtf8(kTilvalgBilleder[valgt == valg.end() ? 0 : valgt - valg.begin()]);
        });
    });

    Facade.gemSupplerendeOpgoerelseTilvalg(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TGemSupplerendeOpgoerelseTilvalg &A) {
            const TSupplerendeOpgoerelseTilvalgState &tilvalg = Hovedmodul::Given(A.tilvalg, "Tilvalget");
            const QString initialer = Hovedmodul::Initialer(C);
            // Comparing with the stored options and writing the new ones happen in one
            // transaction, so no other change can come between them.
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                CheckEjendom(Db, A.systemNummer);
                return GemTilvalg(Db, A.systemNummer, tilvalg, initialer);
            });
        });
}

} // namespace OpgoerelseOpfrisk
