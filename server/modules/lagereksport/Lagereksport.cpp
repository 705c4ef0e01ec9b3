// The stock-export facade: Østergård's (10001) stock holdings, counted on the first of every month of the
// last two years, and their transfer to the budget follow-up. A read at a date answers the latest count
// on or before it (none before the first). The count holds five lines: grain, pigs, fertiliser counted in
// tonnes against the chart's kilograms (its units differ) and mineral feed used beyond what was counted in
// (negative). A transfer replaces the property's earlier transfer for the same date and place.

#include <algorithm>
#include <cmath>

#include <QDate>
#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRights.h"
#include "StandinRows.h"
#include "interfaces/lagereksport/dk_kov_q27_lagereksport_s.h"
#include "modules/StandinModules.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Lagereksport {

namespace {

using TFacade = lagereksport::TLagerEksportFacadeSkeleton;

// The system_nummer under which SeedDemo stores its counts; it also opens the id text of each
// seeded line.
constexpr int kOestergaard = 5001;
// SeedDemo starts 1 - 24 = 23 months back, so that the last of the 24 counts falls in the current
// month: seeded in June 2025, they run from 1 July 2023 to 1 June 2025.
constexpr int kMaaneder = 24;

// Area 720 of the error texts: the stock export.
struct TTekst
{
    int Kode;
    // UTF-8 bytes, as in TVare below; SeedDemo decodes them with fromUtf8, which the Danish
    // letters need.
    const char *Tekst;
};
constexpr TTekst kTekster[] = {
    {1720003, "Beholdninger med negativt kvantum eller en anden enhed end kontoens er vist med rødt."},
    {1720004, "Skal beholdningerne overføres til budgetopfølgningen?"},
    {1720005, "Beholdningerne er overført til budgetopfølgningen."},
};

// Beholdninger reads the first table with SELECT * and hands the whole row to RowValue, so a
// column added, renamed or dropped here reaches TInventoryState as well. IF NOT EXISTS leaves an
// existing table as it is: a changed column list takes effect in a new database only.
constexpr const char *kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS lager_beholdning (
        system_nummer INTEGER NOT NULL,
        dato INTEGER NOT NULL,
        linie_nr INTEGER NOT NULL,
        id TEXT NOT NULL,
        stockName TEXT NOT NULL,
        productCode TEXT NOT NULL,
        accountNumber INTEGER NOT NULL,
        accountDescription TEXT NOT NULL,
        unitTypeQ27 TEXT NOT NULL,
        unitTypeMatch INTEGER NOT NULL,
        quantity REAL NOT NULL,
        unitTypeDescription TEXT NOT NULL,
        unitPrice REAL NOT NULL,
        amount REAL NOT NULL,
        locationId INTEGER NOT NULL,
        unitTypeCode INTEGER NOT NULL,
        primo REAL NOT NULL,
        primoPrice REAL NOT NULL,
        ultimo REAL NOT NULL,
        ultimoPrice REAL NOT NULL,
        incoming REAL NOT NULL,
        outgoing REAL NOT NULL,
        fePrKg REAL NOT NULL,
        closedDate TEXT NOT NULL,
        dmsInternalIdentifier TEXT NOT NULL,
        canUseFen INTEGER NOT NULL,
        PRIMARY KEY (system_nummer, dato, linie_nr)))",
    // What the budget follow-up takes over: the lines as the client sent them, in its order.
    R"(CREATE TABLE IF NOT EXISTS budget_lager_overfoersel (
        system_nummer INTEGER NOT NULL,
        dato INTEGER NOT NULL,
        sted_nr INTEGER NOT NULL,
        nummer INTEGER NOT NULL,
        linie_nr INTEGER NOT NULL,
        id TEXT NOT NULL,
        product_code TEXT NOT NULL,
        stock_name TEXT NOT NULL,
        konto INTEGER NOT NULL,
        konto_tekst TEXT NOT NULL,
        enhed TEXT NOT NULL,
        enhed_match INTEGER NOT NULL,
        kvantum REAL NOT NULL,
        lager_enhed TEXT NOT NULL,
        enhedspris REAL NOT NULL,
        beloeb REAL NOT NULL,
        location_id INTEGER NOT NULL,
        overfoert_af TEXT NOT NULL,
        PRIMARY KEY (system_nummer, dato, sted_nr, linie_nr)))",
};

void CreateSchema(sqlite3 *Db)
{
    for (const char *sql : kSchema)
        TStandinDatabase::Exec(Db, sql);
}

// The inner SELECT picks one date for the property, the outer one takes that date's lines. With
// counts at 20250501 and 20250601, asking for 20250531 gives the May lines and 20250615 the June
// lines. Before the first count MAX is NULL, which equals no date, so the list comes back empty.
lagereksport::InventoryStates Beholdninger(sqlite3 *Db, int SystemNummer, int Dato)
{
    TSqlStatement q(Db,
        "SELECT * FROM lager_beholdning WHERE system_nummer = ?1 AND dato = (SELECT MAX(dato) FROM "
        "lager_beholdning WHERE system_nummer = ?1 AND dato <= ?2) ORDER BY linie_nr");
    q.Bind(1, SystemNummer).Bind(2, Dato);
    lagereksport::InventoryStates linier;
    while (q.Step())
        linier.append(RowValue<lagereksport::TInventoryState>(q));
    return linier;
}

// Formats a number with up to 15 significant digits and a decimal point whatever the locale, so
// binary noise is dropped: 0.1 + 0.2 becomes "0.3". The REAL columns it is bound to turn the text
// back into a number.
QString Tal(double Value)
{
    return QString::number(Value, 'g', 15);
}

// Replaces a whole transfer by deleting and inserting, so it has to run inside the caller's
// transaction: otherwise a failure halfway would leave the property with part of a transfer. An
// empty list just removes the earlier one.
void Overfoer(sqlite3 *Db, const QString &Bruger, const TFacade::TSaveInventoriesBudgetKontrol &A)
{
    // The delete uses the key without linie_nr. Left out, the new lines, numbered from 1 again,
    // would collide with the old ones on the primary key. The nummer is not part of the match, so
    // a transfer with another nummer replaces the earlier one too.
    TSqlStatement(Db, "DELETE FROM budget_lager_overfoersel WHERE system_nummer = ?1 AND dato = ?2 AND sted_nr = ?3")
        .Bind(1, A.systemNummer)
        .Bind(2, A.dato)
        .Bind(3, A.stedNr)
        .Run();
    TSqlStatement ins(Db,
        "INSERT INTO budget_lager_overfoersel (system_nummer, dato, sted_nr, nummer, linie_nr, id, product_code, "
        "stock_name, konto, konto_tekst, enhed, enhed_match, kvantum, lager_enhed, enhedspris, beloeb, "
        "location_id, overfoert_af) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, "
        "?16, ?17, ?18)");
    int nr = 0;
    for (const auto &l : A.inventories) {
        const auto &linie = Hovedmodul::Given(l, "inventories");
        ins.Bind(1, A.systemNummer)
            .Bind(2, A.dato)
            .Bind(3, A.stedNr)
            .Bind(4, A.nummer)
            .Bind(5, ++nr)
            .Bind(6, linie.id())
            .Bind(7, linie.productCode())
            .Bind(8, linie.stockName())
            .Bind(9, linie.accountNumber())
            .Bind(10, linie.accountDescription())
            .Bind(11, linie.unitTypeQ27())
            .Bind(12, linie.unitTypeMatch() ? 1 : 0)
            .Bind(13, Tal(linie.quantity()))
            .Bind(14, linie.unitTypeDescription())
            .Bind(15, Tal(linie.unitPrice()))
            .Bind(16, Tal(linie.amount()))
            .Bind(17, linie.locationId())
            .Bind(18, Bruger)
            .Run();
        // SQLite takes no new bindings on a statement that has been stepped until it is reset, and
        // the same prepared insert serves the next line.
        ins.Reset();
    }
}

// Only the consultants and administrators up to the national ones carry stock into a budget.
constexpr TRight kOverfoerRet
    = Right::Property("systemNummer").For(UserGroup::System | UserGroup::Consultant | UserGroup::National);

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();
    facade.getInventory(TAccess::Read, [](TCall &C, TFacade::TGetInventory &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return Beholdninger(Db, A.systemNummer, A.dato); });
    });
    facade.saveInventoriesBudgetKontrol(
        TAccess::Change(kOverfoerRet), [](TCall &C, TFacade::TSaveInventoriesBudgetKontrol &A) {
            const QString bruger = C.User ? C.User->UserId : QString();
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                // Checked before Overfoer deletes anything, so a property refused here keeps its
                // earlier transfer.
                Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
                Overfoer(Db, bruger, A);
            });
        });
}

// One product of the demo stock; SeedDemo turns it into one line per monthly count.
struct TVare
{
    const char *Produktkode;
    const char *Navn;
    int Konto;
    const char *KontoTekst;
    const char *Enhed; // the chart's unit
    const char *LagerEnhed; // the unit the stock is counted in
    // Goes with LagerEnhed, not Enhed: the fertiliser has the chart unit kg but the code 3 of its
    // tonnes, while the mineral feed counted in kg has 4.
    int EnhedKode;
    double Kvantum; // the count of the first month; it swings with the season
    // Price per LagerEnhed, since it is multiplied by the counted quantity: 12.5 t at 3450 gives
    // 43125.
    double Pris;
    // Zero for products without a value; only one above zero sets canUseFen.
    double FePrKg;
};

// The order of the rows gives the lines their linie_nr from 1 to 5 in every count.
constexpr TVare kVarer[] = {
    {"110", "Vinterhvede, høst", 101000, "Salg af korn", "hkg", "hkg", 1, 1850, 165.0, 1.16},
    {"120", "Vårbyg, høst", 101000, "Salg af korn", "hkg", "hkg", 1, 920, 150.0, 1.07},
    {"310", "Gødning NS 27-4", 211000, "Gødning og kalk", "kg", "t", 3, 12.5, 3450.0, 0},
    {"410", "Slagtesvin", 111000, "Salg af slagtesvin", "stk", "stk", 2, 640, 1150.0, 0},
    {"520", "Mineralfoder", 201005, "Mineralfoder", "kg", "kg", 4, -350, 6.8, 0},
};

// The counts of the last two years, up to this month's.
void SeedDemo(sqlite3 *Db)
{
    Hovedmodul::GemFejltekstOmraade(Db, 720, QStringLiteral("Lagereksport"));
    for (const TTekst &t : kTekster)
        Hovedmodul::GemFejltekst(Db, t.Kode, 1, QString::fromUtf8(t.Tekst));
    const QDate idag = Hovedmodul::Idag();
    const QDate foerste = QDate(idag.year(), idag.month(), 1).addMonths(1 - kMaaneder);
    // Parameters ?11 and ?13 are used twice: the counted quantity is also the closing stock, and
    // the unit price also the closing price.
    TSqlStatement ins(Db,
        "INSERT INTO lager_beholdning (system_nummer, dato, linie_nr, id, stockName, productCode, accountNumber, "
        "accountDescription, unitTypeQ27, unitTypeMatch, quantity, unitTypeDescription, unitPrice, amount, "
        "locationId, unitTypeCode, primo, primoPrice, ultimo, ultimoPrice, incoming, outgoing, fePrKg, closedDate, "
        "dmsInternalIdentifier, canUseFen) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, 1, "
        "?15, ?16, ?17, ?11, ?13, ?18, ?19, ?20, '', ?21, ?22)");
    for (int m = 0; m < kMaaneder; ++m) {
        const QDate dato = foerste.addMonths(m);
        const int datoTal = Hovedmodul::Dato(dato);
        int nr = 0;
        for (const TVare &v : kVarer) {
            // Swings up to 15 percent either way around Kvantum and rounds to one decimal. Wheat
            // in month 3: 1850 * (1 + 0.15 * sin(1.5)) = 2126.8. A negative Kvantum stays
            // negative, as the factor never falls below 0.85.
            const auto kvantum
                = [&](int Maaned) { return std::round(v.Kvantum * (1 + 0.15 * std::sin(Maaned * 0.5)) * 10) / 10; };
            // The opening stock is that of the first seeded month for every count, not that of the
            // month before.
            const double primo = kvantum(0);
            const double ultimo = kvantum(m);
            const double prisPrimo = v.Pris * 0.95;
            // Intake is the rise since the opening plus a tenth of the basic quantity per month
            // passed; the outgoing amount is derived from it so that primo + ind - ud = ultimo
            // holds. Wheat in month 3: 276.8 + 555 = 831.8 in and 555 out. The max and the abs
            // keep both from going below zero, also when the stock falls or is negative.
            const double ind = std::max(0.0, ultimo - primo) + std::abs(v.Kvantum) * 0.1 * m;
            const double ud = ind - (ultimo - primo);
            ins.Bind(1, kOestergaard)
                .Bind(2, datoTal)
                .Bind(3, ++nr)
                .Bind(
                    4, QStringLiteral("%1:%2:%3").arg(kOestergaard).arg(QString::fromUtf8(v.Produktkode)).arg(datoTal))
                .Bind(5, QString::fromUtf8(v.Navn))
                .Bind(6, QString::fromUtf8(v.Produktkode))
                .Bind(7, v.Konto)
                .Bind(8, QString::fromUtf8(v.KontoTekst))
                .Bind(9, QString::fromUtf8(v.Enhed))
                .Bind(10, QLatin1String(v.Enhed) == QLatin1String(v.LagerEnhed) ? 1 : 0)
                .Bind(11, Tal(ultimo))
                .Bind(12, QString::fromUtf8(v.LagerEnhed))
                .Bind(13, Tal(v.Pris))
                .Bind(14, Tal(std::round(ultimo * v.Pris * 100) / 100))
                .Bind(15, v.EnhedKode)
                .Bind(16, Tal(primo))
                .Bind(17, Tal(prisPrimo))
                .Bind(18, Tal(ind))
                .Bind(19, Tal(ud))
                .Bind(20, Tal(v.FePrKg))
                .Bind(21, QStringLiteral("DMS-%1").arg(QString::fromUtf8(v.Produktkode)))
                .Bind(22, v.FePrKg > 0 ? 1 : 0)
                .Run();
            ins.Reset();
        }
    }
}

} // namespace

} // namespace Lagereksport

// A const object at namespace scope has internal linkage by default; this extern declaration is
// what lets other source files refer to it.
extern const TStandinModule LagereksportModule;
const TStandinModule LagereksportModule
    = {"lagereksport", &Lagereksport::RegisterHandlers, &Lagereksport::CreateSchema, &Lagereksport::SeedDemo};
