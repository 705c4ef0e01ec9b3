// A property's voucher posting rules: for a company and a text or a supplier's CVR number, the account a
// scanned voucher is posted on, with location (-1 none) and production branch (0 none). A rule is kept under
// its key (property, text, company, CVR number): a new rule whose key is held changes the stored one. Saving
// and deleting need the right to change the rule's property. Beside them, the messages of the data-transfer
// runs on a property, by the day of the run.

#include <algorithm>

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRows.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_s.h"
#include "modules/dataoverforsel/Dataoverforsel.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Dataoverforsel {
namespace {

using TFacade = dataoverforsel::TDataoverforselFacadeSkeleton;

namespace BilagsregelStandin {

// An error the client can be shown: its number and its UTF-8 text. The same constants are reported
// on a refused save or delete and stored as error texts with the demo data, so the two cannot
// differ.
struct TBilagFejl
{
    int Code;
    const char *Text;
};

constexpr TBilagFejl kUdenTekst{1516071, "Angiv en tekst eller et CVR-nummer."};
constexpr TBilagFejl kBilagKontoUkendt{1516072, "Kontoen findes ikke i kontoplanen."};
constexpr TBilagFejl kBilagUkendt{1516073, "Bilagskonteringsreglen findes ikke."};

// Ends with the FROM clause, so a query is SELECT, this text and a WHERE. The aliases turn the
// column names into the property names of the state type, such as systemNummer; a new column needs
// its alias here to be read the same way.
constexpr const char *kBilagKolonner
    = "id, virk_id AS virkId, system_nummer AS systemNummer, prodgren, sted, tekst, cvr_nummer AS cvrNummer, "
      "cvr_tekst AS cvrTekst, konto_grund AS kontoGrund, konto_spec AS kontoSpec, sidst_anvendt AS sidstAnvendt, "
      "ajour_dato AS ajourdato, ajour_ini AS ajourini FROM bilagskontering_regel";

// Expects a statement with its parameters already bound and steps it to the end. No rows give an
// empty list.
dataoverforsel::BilagskonteringRegelStateArray BilagListe(TSqlStatement &Q)
{
    dataoverforsel::BilagskonteringRegelStateArray liste;
    while (Q.Step())
        liste.append(RowValue<dataoverforsel::TBilagskonteringRegelState>(Q));
    return liste;
}

// Looks a rule up by its whole key, which the table's UNIQUE constraint keeps to at most one row.
// An empty VirkId or a CvrNummer of 0 is matched literally here, as a rule without company or
// number, and not as a filter left out as in the list operation.
dataoverforsel::BilagskonteringRegelState FindBilagsregel(
    sqlite3 *Db, int SystemNummer, const QString &Tekst, const QString &VirkId, int CvrNummer)
{
    TSqlStatement q(Db,
        std::string("SELECT ") + kBilagKolonner
            + " WHERE system_nummer = ?1 AND tekst = ?2 AND virk_id = ?3 AND cvr_nummer = ?4");
    // The text is trimmed and a negative number becomes 0, just as the insert stores them. If the
    // two places differed, a save would miss the rule that holds its key and run into the UNIQUE
    // constraint.
    q.Bind(1, SystemNummer).Bind(2, Tekst.trimmed()).Bind(3, VirkId).Bind(4, std::max(CvrNummer, 0));
    return q.Step() ? RowValue<dataoverforsel::TBilagskonteringRegelState>(q) : nullptr;
}

// Adds one objection to the list and throws nothing, so several can be gathered in one call.
// Egenskab names the property of the rule that the objection concerns.
void BilagIndvend(generel::InvalidStateStates &Fejl, const TBilagFejl &F, const QString &Id, const char *Egenskab)
{
    auto fejl = std::make_shared<generel::TInvalidStateState>();
    fejl->setCName(QStringLiteral("BilagskonteringRegelState"));
    fejl->setObjectID(Id);
    fejl->setPropertyName(QString::fromLatin1(Egenskab));
    fejl->setErrorCode(F.Code);
    fejl->setErrorText(QString::fromUtf8(F.Text));
    Fejl.append(fejl);
}

// Checks the rule, finds the row it belongs to, writes it and runs the waiting deliveries, all in
// one transaction. Returns the rule as stored, or null with the reasons in Fejl. Fejl must be
// empty on entry, since anything already in it refuses the save as well.
dataoverforsel::BilagskonteringRegelState GemBilagsregel(
    const TCall &C, const dataoverforsel::TBilagskonteringRegelState &R, generel::InvalidStateStates &Fejl)
{
    return C.Server.Db.Transaction([&](sqlite3 *Db) -> dataoverforsel::BilagskonteringRegelState {
        Hovedmodul::KontrollerEjendom(Db, R.systemNummer());
        // One of the two is enough: a blank text with CVR number 25918374 passes, a text of spaces
        // with number 0 does not.
        if (R.tekst().trimmed().isEmpty() && R.cvrNummer() <= 0)
            BilagIndvend(Fejl, kUdenTekst, R.id(), "tekst");
        // The account counts as known if it is found in any chart of accounts, as kontoplan_nr is
        // not part of the condition.
        TSqlStatement konto(Db, "SELECT 1 FROM konto WHERE grundkonto = ?1 AND specifikation = ?2 LIMIT 1");
        konto.Bind(1, R.kontoGrund()).Bind(2, R.kontoSpec());
        if (!konto.Step())
            BilagIndvend(Fejl, kBilagKontoUkendt, R.id(), "kontoGrund");
        // Tested after both checks, so a rule lacking a text and having an unknown account gets
        // both objections at once. Nothing has been written yet.
        if (!Fejl.isEmpty())
            return nullptr;
        // The holder of the key goes before the id sent by the client. With BR-1 stored for
        // SEAS-NVE without company or number, a new rule with the text " SEAS-NVE " on the same
        // property is trimmed, finds BR-1 and changes it.
        const dataoverforsel::BilagskonteringRegelState holdt
            = FindBilagsregel(Db, R.systemNummer(), R.tekst(), R.virkId(), R.cvrNummer());
        QString id = holdt ? holdt->id() : QString();
        // Reached when the key is free. Changing the text of BR-1 to an unused one thus keeps the
        // id BR-1. An id that is no longer stored, or that belongs to another property, leaves id
        // empty and the rule gets a new number.
        if (id.isEmpty() && !Hovedmodul::ErNytId(R.id())) {
            // The property's stored rule whose key the save changes; another property's is not touched.
            TSqlStatement egen(Db, "SELECT id FROM bilagskontering_regel WHERE id = ?1 AND system_nummer = ?2");
            egen.Bind(1, R.id()).Bind(2, R.systemNummer());
            if (egen.Step())
                id = egen.Text(0);
        }
        if (id.isEmpty()) {
            // The coalesce makes the first id in an empty table BR-1; with only the three demo
            // rules stored, the next one is BR-4. Reading the number and inserting the row belong
            // to the same transaction.
            TSqlStatement n(Db, "SELECT coalesce(max(rowid), 0) + 1 FROM bilagskontering_regel");
            n.Step();
            id = QStringLiteral("BR-%1").arg(n.Int(0));
        }
        // Inserts a new id and updates a stored one. The update leaves system_nummer alone,
        // because a stored id was only accepted above for the same property. It also leaves
        // sidst_anvendt, so a changed rule keeps its value while a new one starts at the default
        // 0. A negative location is stored as -1 and a negative production branch as 0.
        TSqlStatement(Db,
            "INSERT INTO bilagskontering_regel (id, virk_id, system_nummer, prodgren, sted, tekst, cvr_nummer, "
            "cvr_tekst, konto_grund, konto_spec, ajour_dato, ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, "
            "?10, ?11, ?12) ON CONFLICT (id) DO UPDATE SET virk_id = excluded.virk_id, tekst = excluded.tekst, "
            "cvr_nummer = excluded.cvr_nummer, prodgren = excluded.prodgren, sted = excluded.sted, "
            "cvr_tekst = excluded.cvr_tekst, konto_grund = excluded.konto_grund, konto_spec = excluded.konto_spec, "
            "ajour_dato = excluded.ajour_dato, ajour_ini = excluded.ajour_ini")
            .Bind(1, id)
            .Bind(2, R.virkId())
            .Bind(3, R.systemNummer())
            .Bind(4, std::max(R.prodgren(), 0))
            .Bind(5, R.sted() < 0 ? -1 : R.sted())
            .Bind(6, R.tekst().trimmed())
            .Bind(7, std::max(R.cvrNummer(), 0))
            .Bind(8, R.cvrTekst())
            .Bind(9, R.kontoGrund())
            .Bind(10, R.kontoSpec())
            .Bind(11, Hovedmodul::Today())
            .Bind(12, Hovedmodul::Initialer(C))
            .Run();
        // The new or changed rule may fit lines that are still waiting, so they are tried again
        // after the rule is written, inside the transaction that KoerLeverancer requires.
        KoerLeverancer(Db);
        // Read back by key after the run, so the client gets the id, the trimmed text and the
        // dates as they now stand.
        return FindBilagsregel(Db, R.systemNummer(), R.tekst(), R.virkId(), R.cvrNummer());
    });
}

} // namespace BilagsregelStandin
} // namespace

// Creates the tables only where they are absent. A column added here does not reach a database
// that already has the table.
void CreateBilagsregelSchema(sqlite3 *Db)
{
    // A missing company is stored as an empty text and a missing CVR number as 0, never as NULL.
    // SQLite treats NULLs as different from each other in a UNIQUE constraint, so with NULL two
    // rules with the same key could both be stored.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS bilagskontering_regel (
        id TEXT PRIMARY KEY,
        virk_id TEXT NOT NULL,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        prodgren INTEGER NOT NULL,
        sted INTEGER NOT NULL,
        tekst TEXT NOT NULL,
        cvr_nummer INTEGER NOT NULL,
        cvr_tekst TEXT NOT NULL,
        konto_grund INTEGER NOT NULL,
        konto_spec INTEGER NOT NULL,
        sidst_anvendt INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        UNIQUE (system_nummer, tekst, virk_id, cvr_nummer)))");
    // The amount in øre.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS dataoverforsel_meddelelse (
        id TEXT PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        koersels_dato INTEGER NOT NULL,
        koersels_klok INTEGER NOT NULL,
        kartotek TEXT NOT NULL,
        dato INTEGER NOT NULL,
        primo_dato INTEGER NOT NULL,
        regnskabs_type TEXT NOT NULL,
        konto_grund INTEGER NOT NULL,
        konto_spec INTEGER NOT NULL,
        beloeb_oere INTEGER NOT NULL,
        indberetter_kode TEXT NOT NULL,
        ajourkode TEXT NOT NULL,
        bilag INTEGER NOT NULL,
        meddelelse TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))");
}

// The lists and look-ups read through Db.With, while save and delete run in a transaction because
// they also place waiting deliveries.
void RegisterBilagsregler(TFacade &Facade)
{
    using namespace BilagsregelStandin;
    // Every filter but the property is left out when empty: no text, company or account, location -1,
    // production branch 0.
    Facade.listBilagskonteringRegler(TAccess::Read, [](TCall &C, TFacade::TListBilagskonteringRegler &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            // The text matches from its beginning, so SEAS finds SEAS-NVE, and LIKE ignores case
            // for ASCII letters. The account is compared as a pair, and konto_spec counts only
            // when konto_grund is given. Location 0 is a real filter, unlike production branch 0,
            // which is why the location is tested with < 0 and the others with <= 0.
            TSqlStatement q(Db,
                std::string("SELECT ") + kBilagKolonner
                    + " WHERE system_nummer = ?1 AND tekst LIKE ?2 || '%' AND (?3 = '' OR virk_id = ?3) AND (?4 <= 0 "
                      "OR cvr_nummer = ?4) AND (?5 <= 0 OR konto_grund = ?5 AND konto_spec = ?6) AND (?7 < 0 OR sted = "
                      "?7) AND (?8 <= 0 OR prodgren = ?8) ORDER BY tekst, cvr_nummer");
            q.Bind(1, A.systemNummer)
                .Bind(2, A.tekst.trimmed())
                .Bind(3, A.virkId)
                .Bind(4, A.cvrNummer)
                .Bind(5, A.kontoGrund)
                .Bind(6, A.kontoSpec)
                .Bind(7, A.sted)
                .Bind(8, A.prodgren);
            return BilagListe(q);
        });
    });
    Facade.listBilagskonteringReglerWithSysNr(
        TAccess::Read, [](TCall &C, TFacade::TListBilagskonteringReglerWithSysNr &A) {
            A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
                TSqlStatement q(Db,
                    std::string("SELECT ") + kBilagKolonner + " WHERE system_nummer = ?1 ORDER BY tekst, cvr_nummer");
                q.Bind(1, A.systemNummer);
                return BilagListe(q);
            });
        });
    Facade.listBilagskonteringReglerWithCvrNr(
        TAccess::Read, [](TCall &C, TFacade::TListBilagskonteringReglerWithCvrNr &A) {
            A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
                // Goes across properties, hence the order by property first. As rules without a
                // CVR number are stored with 0, asking for 0 lists those.
                TSqlStatement q(Db,
                    std::string("SELECT ") + kBilagKolonner + " WHERE cvr_nummer = ?1 ORDER BY system_nummer, tekst");
                q.Bind(1, A.cvrNummer);
                return BilagListe(q);
            });
        });
    Facade.findBilagskonteringRegel(TAccess::Read, [](TCall &C, TFacade::TFindBilagskonteringRegel &A) {
        A.Result = C.Server.Db.With(
            [&A](sqlite3 *Db) { return FindBilagsregel(Db, A.systemNummer, A.tekst, A.virkId, A.cvrNummer); });
    });
    // The right is asked for the property named in the rule itself, which is also the property the
    // row is stored under.
    Facade.saveBilagskonteringRegel(TAccess::Change(Right::Property("bilagskonteringRegel.systemNummer")),
        [](TCall &C, TFacade::TSaveBilagskonteringRegel &A) {
            A.Result = GemBilagsregel(C, Hovedmodul::Given(A.bilagskonteringRegel, "Reglen"), A.fejl);
        });
    // The id alone decides which row goes, so the property for the right is looked up from the
    // stored row and not taken from the rule in the request.
    Facade.deleteBilagskonteringRegel(TAccess::Change(Right::Stored("bilagskonteringRegel.id",
                                          "SELECT NULL, system_nummer FROM bilagskontering_regel WHERE id = ?1")),
        [](TCall &C, TFacade::TDeleteBilagskonteringRegel &A) {
            const QString id = Hovedmodul::Given(A.bilagskonteringRegel, "Reglen").id();
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                TSqlStatement(Db, "DELETE FROM bilagskontering_regel WHERE id = ?1").Bind(1, id).Run();
                // Must directly follow the delete, since another changing statement on the
                // connection would replace the count. No row deleted gives an objection to the
                // client; otherwise the waiting lines are tried again with the rule gone.
                if (sqlite3_changes(Db) == 0)
                    BilagIndvend(A.fejl, kBilagUkendt, id, "id");
                else
                    KoerLeverancer(Db);
            });
        });
    Facade.listDataoverforselMeddelelse(TAccess::Read, [](TCall &C, TFacade::TListDataoverforselMeddelelse &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            dataoverforsel::DataOverforselMeddelelseStateArray liste;
            // A date of 0 leaves that end of the period open, and both ends are included. Dividing
            // by 100.0 and not 100 keeps the øre: 486250 becomes 4862.5, where integer division
            // would give 4862. An account may be in several charts, so the name is taken from the
            // one with the lowest number, and an unknown account gets an empty name.
            TSqlStatement q(Db,
                "SELECT m.id, m.system_nummer AS systemNummer, m.koersels_dato AS koerselsDato, m.koersels_klok AS "
                "koerselsKlok, m.kartotek, m.dato, m.primo_dato AS primoDato, m.regnskabs_type AS regnskabsType, "
                "m.konto_grund AS kontoGrund, m.konto_spec AS kontoSpec, coalesce((SELECT navn FROM konto WHERE "
                "grundkonto = m.konto_grund AND specifikation = m.konto_spec ORDER BY kontoplan_nr LIMIT 1), '') AS "
                "kontoTekst, m.beloeb_oere / 100.0 AS beloeb, m.indberetter_kode AS indberetterKode, m.ajourkode, "
                "m.bilag, m.meddelelse, m.ajour_dato AS ajourdato, m.ajour_ini AS ajourIni FROM "
                "dataoverforsel_meddelelse m WHERE m.system_nummer = ?1 AND (?2 <= 0 OR m.koersels_dato >= ?2) AND "
                "(?3 <= 0 OR m.koersels_dato <= ?3) ORDER BY m.koersels_dato, m.koersels_klok, m.id");
            q.Bind(1, A.systemNummer).Bind(2, A.datoFra).Bind(3, A.datoTil);
            while (q.Step())
                liste.append(RowValue<dataoverforsel::TDataOverforselMeddelelseState>(q));
            return liste;
        });
    });
}

// Østergård's scanned vouchers: the electricity company's by its text, Demo Grovvarer's by its CVR number, the
// vet's on the pig branch. The night's run took in an invoice of Foderstoffen: its diesel was placed by
// Østergård's own goods text, its fertiliser had no rule and went to the account of postings without one.
void SeedBilagsregler(sqlite3 *Db)
{
    using namespace BilagsregelStandin;
    // Dates are kept as whole numbers of year, month and day: for the year 2024 this gives
    // 20240201, the first of February. Such numbers sort and compare in date order.
    const int ajour = Hovedmodul::DemoAar() * 10000 + 201;
    // Plain inserts with fixed ids, so the demo data can be put into a database only once; a
    // second run would break the primary key.
    TSqlStatement(Db,
        "INSERT INTO bilagskontering_regel (id, virk_id, system_nummer, prodgren, sted, tekst, cvr_nummer, cvr_tekst, "
        "konto_grund, konto_spec, sidst_anvendt, ajour_dato, ajour_ini) VALUES "
        "('BR-1', '', 5001, 0, -1, 'SEAS-NVE', 0, '', 3310, 0, ?1, ?1, 'DEMO'), "
        "('BR-2', '1502-3', 5001, 0, -1, '', 25918374, 'Demo Grovvarer A/S', 2210, 0, ?1, ?1, 'DEMO'), "
        "('BR-3', '', 5001, 2, 1, 'Dyrlægehuset Vest', 0, '', 2300, 0, 0, ?1, 'DEMO')")
        .Bind(1, ajour)
        .Run();
    // The run is dated yesterday, counted from the day of seeding, so the messages look recent
    // whenever the demo data is made.
    const int koersel = Hovedmodul::Dato(Hovedmodul::Idag().addDays(-1));
    // The amounts in øre balance: 486250 - 312500 - 173750 = 0, the invoice against its two lines.
    // Keep the sum at zero when changing one of them. DM-2 and DM-3 share a time, so the list
    // orders them by id.
    const struct
    {
        const char *Id;
        int Klok;
        const char *Kartotek;
        int Konto, Underkonto;
        qint64 Oere;
        const char *Tekst;
    } meddelelser[] = {
        {"DM-1", 60210, "Kasse", 6310, 0, 486250, "Faktura 70412 fra Foderstoffen Øst A/S er modtaget og bogført."},
        {"DM-2", 60211, "Kasse", 3110, 0, -312500,
            "Linien \"Diesel\" er konteret på 3110 00 efter ejendommens egen varetekst."},
        {"DM-3", 60211, "Kasse", 7999, 65, -173750,
            "Linien \"Kalkammonsalpeter 27\" kunne ikke placeres: vareteksten har ingen regel."},
    };
    for (const auto &m : meddelelser) {
        // The run's date in ?2 also serves as the posting's date and the date of change, and ?5 is
        // the first of January of the demo year.
        TSqlStatement(Db,
            "INSERT INTO dataoverforsel_meddelelse (id, system_nummer, koersels_dato, koersels_klok, kartotek, dato, "
            "primo_dato, regnskabs_type, konto_grund, konto_spec, beloeb_oere, indberetter_kode, ajourkode, bilag, "
            "meddelelse, ajour_dato, ajour_ini) VALUES (?1, 5001, ?2, ?3, ?4, ?2, ?5, 'A', ?6, ?7, ?8, 'D', 'N', 9412, "
            "?9, ?2, 'DATAOVF')")
            .Bind(1, QString::fromLatin1(m.Id))
            .Bind(2, koersel)
            .Bind(3, m.Klok)
            .Bind(4, QString::fromUtf8(m.Kartotek))
            .Bind(5, Hovedmodul::DemoAar() * 10000 + 101)
            .Bind(6, m.Konto)
            .Bind(7, m.Underkonto)
            .Bind(8, m.Oere)
            .Bind(9, QString::fromUtf8(m.Tekst))
            .Run();
    }
    // A new error constant must be added to this list too, or its text is reported by the handlers
    // without being stored.
    for (const TBilagFejl &t : {kUdenTekst, kBilagKontoUkendt, kBilagUkendt})
        Hovedmodul::GemFejltekst(Db, t.Code, 1, QString::fromUtf8(t.Text));
}

} // namespace Dataoverforsel
