// The suppliers of automatic posting, known by their CVR number or else their reference number, with the two
// limits of their machine-learning predictions in per cent: below the first a prediction is never used, from
// the second it always is. Their clearing accounts are kept per level (national and district ones by
// transfer plan, a property's of its own), each with the account of e-settlement. The consultants and the
// system and national administrators keep the suppliers; a clearing account is kept by whoever may change
// its level, judged here and refused among the save's objections.

#include <algorithm>

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRights.h"
#include "StandinRows.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_s.h"
#include "modules/dataoverforsel/Dataoverforsel.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace Dataoverforsel {
namespace {

using TFacade = dataoverforsel::TDataoverforselFacadeSkeleton;

namespace LeverandoerStandin {

using dataoverforsel::NiveauKode;

// Pairs an error code with the Danish text shown for it. The same constants are raised by the save
// and delete paths and written to the error text table by SeedLeverandoerer, so code and text
// cannot drift apart.
struct TLevFejl
{
    int Code;
    const char *Text;
};

constexpr TLevFejl kNavnTomt{1516061, "Leverandørens navn skal udfyldes."};
constexpr TLevFejl kUdenNoegle{1516062, "Angiv leverandørens CVR-nummer eller bilagsnummer."};
// The text speaks in per cent, while GemLev tests fractions from 0 to 1; 100 in the text is 1.0 in
// the state.
constexpr TLevFejl kGraenser{
    1516063, "Grænserne skal ligge mellem 0 og 100, og 'anvend ikke' må ikke være over 'anvend altid'."};
constexpr TLevFejl kHarMellemregning{1516064, "Leverandøren har mellemregningskonti og kan ikke slettes."};
constexpr TLevFejl kLevUkendt{1516065, "Leverandøren findes ikke."};
constexpr TLevFejl kOvfPlan{1516066, "Overførselsplanen skal være 1 eller derover."};
constexpr TLevFejl kMellemKontoUkendt{1516067, "Kontoen findes ikke i kontoplanen."};
constexpr TLevFejl kMellemUkendt{1516068, "Mellemregningskontoen findes ikke."};
constexpr TLevFejl kLevFindes{1516069, "En anden leverandør har samme CVR-nummer eller bilagsnummer."};
// Refused by the client before anything is sent.
constexpr TLevFejl kNegativ{1103023, "Værdien må ikke være negativ."};
constexpr TLevFejl kIngenSkriveadgang{1202088, "Du har ikke adgang til at ændre data på dette niveau."};

// The limits are stored as whole numbers and read as fractions: 60 becomes 0.6. The divisor must
// stay 100.0, since SQLite divides two integers as integers and 60 / 100 would give 0.
constexpr const char *kLevKolonner = "id, navn, bilagsnr, cvr, ml_anvend_ikke / 100.0 AS mlAnvendIkke, "
                                     "ml_anvend_altid / 100.0 AS mlAnvendAltid, ajour_ini AS ajourIni, "
                                     "ajour_dato AS ajourDato";

// Appends one objection and returns, without throwing or stopping the caller. A caller can
// therefore gather several objections in one go, but must test Fejl itself before it writes. The
// text goes through fromUtf8 because it holds Danish letters; class and property names are plain
// ASCII.
void LevIndvend(
    generel::InvalidStateStates &Fejl, const char *Klasse, const TLevFejl &F, const QString &Id, const char *Egenskab)
{
    auto fejl = std::make_shared<generel::TInvalidStateState>();
    fejl->setCName(QString::fromLatin1(Klasse));
    fejl->setObjectID(Id);
    fejl->setPropertyName(QString::fromLatin1(Egenskab));
    fejl->setErrorCode(F.Code);
    fejl->setErrorText(QString::fromUtf8(F.Text));
    Fejl.append(fejl);
}

// The supplier of the CVR number, or without one of the reference number.
dataoverforsel::LeverandoerState FindLev(sqlite3 *Db, int Bilagsnr, int Cvr)
{
    // A CVR number above 0 decides alone, and an unknown one does not fall back to the reference
    // number. With Cvr 29384762 and Bilagsnr 2001 the seeded LEV-1 is found and 2001 is ignored;
    // with Cvr 0 and Bilagsnr 2001 it is LEV-2. The test cvr = 0 keeps a row that has a CVR number
    // from being reached by reference number. With neither number above 0 no row matches and the
    // result is null.
    TSqlStatement q(Db,
        std::string("SELECT ") + kLevKolonner
            + " FROM leverandoer WHERE (?2 > 0 AND cvr = ?2) OR (?2 <= 0 AND ?1 > 0 AND bilagsnr = ?1 AND cvr = 0)");
    q.Bind(1, Bilagsnr).Bind(2, Cvr);
    return q.Step() ? RowValue<dataoverforsel::TLeverandoerState>(q) : nullptr;
}

// Finds by id alone, with null for an unknown id. GemLev uses it both to tell new from existing
// and to read back what it wrote.
dataoverforsel::LeverandoerState FindLevPaaId(sqlite3 *Db, const QString &Id)
{
    TSqlStatement q(Db, std::string("SELECT ") + kLevKolonner + " FROM leverandoer WHERE id = ?1");
    q.Bind(1, Id);
    return q.Step() ? RowValue<dataoverforsel::TLeverandoerState>(q) : nullptr;
}

// Asks only whether some row has the pair of main and sub account. Which chart of accounts it
// belongs to is not considered, so an account found in just one of them is accepted.
bool MellemKontoFindes(sqlite3 *Db, int Grund, int Underkonto)
{
    TSqlStatement q(Db, "SELECT 1 FROM konto WHERE grundkonto = ?1 AND specifikation = ?2 LIMIT 1");
    q.Bind(1, Grund).Bind(2, Underkonto);
    return q.Step();
}

// Checks everything first, so that the user gets all objections at once, and writes only if the
// list is empty. Checks, choice of id and write share one transaction, because the id and the
// duplicate test rest on rows that must not change before the insert. Returns null when anything
// was objected to.
dataoverforsel::LeverandoerState GemLev(
    const TCall &C, const dataoverforsel::TLeverandoerState &L, generel::InvalidStateStates &Fejl)
{
    return C.Server.Db.Transaction([&](sqlite3 *Db) -> dataoverforsel::LeverandoerState {
        constexpr const char *klasse = "LeverandoerState";
        // A name of nothing but spaces counts as empty, in line with the trimmed name that is
        // stored.
        if (L.navn().trimmed().isEmpty())
            LevIndvend(Fejl, klasse, kNavnTomt, L.id(), "navn");
        if (L.cvr() <= 0 && L.bilagsnr() <= 0)
            LevIndvend(Fejl, klasse, kUdenNoegle, L.id(), "cvr");
        // Together the three tests hold both limits between 0 and 1 and in order. 0.6 and 0.9
        // pass, equal limits pass, 0.9 and 0.6 are refused.
        if (L.mlAnvendIkke() < 0 || L.mlAnvendAltid() > 1 || L.mlAnvendIkke() > L.mlAnvendAltid())
            LevIndvend(Fejl, klasse, kGraenser, L.id(), "mlAnvendIkke");
        QString id = L.id();
        // An id that no row has is treated as new as well; it is not kept, and the supplier gets a
        // number of its own below.
        const bool ny = Hovedmodul::ErNytId(id) || !FindLevPaaId(Db, id);
        const dataoverforsel::LeverandoerState holdt = FindLev(Db, L.bilagsnr(), L.cvr());
        // Only an existing supplier that takes over another one's number is refused. A new one
        // with a known number raises no objection, as it is saved onto the row already there.
        if (holdt && !ny && holdt->id() != id)
            LevIndvend(Fejl, klasse, kLevFindes, L.id(), "cvr");
        if (!Fejl.isEmpty())
            return nullptr;
        // A new supplier sent with CVR number 29384762 thus updates LEV-1 instead of making a
        // second row with the same number, which the table itself would not prevent.
        if (holdt)
            id = holdt->id();
        else if (ny) {
            // The highest rowid plus one matches the rowid SQLite gives the row inserted next.
            // After the seeded LEV-1 and LEV-2 comes LEV-3; coalesce makes an empty table start at
            // 1.
            TSqlStatement n(Db, "SELECT coalesce(max(rowid), 0) + 1 FROM leverandoer");
            n.Step();
            id = QStringLiteral("LEV-%1").arg(n.Int(0));
        }
        // The conflict clause updates the row in place, so its rowid stays and the numbering above
        // is undisturbed. Negative numbers are stored as 0, the value FindLev looks for when a
        // supplier has no CVR number. Hundrededele has to undo the division by 100.0 in
        // kLevKolonner.
        TSqlStatement(Db,
            "INSERT INTO leverandoer (id, navn, bilagsnr, cvr, ml_anvend_ikke, ml_anvend_altid, ajour_ini, "
            "ajour_dato) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT (id) DO UPDATE SET navn = excluded.navn, "
            "bilagsnr = excluded.bilagsnr, cvr = excluded.cvr, ml_anvend_ikke = excluded.ml_anvend_ikke, "
            "ml_anvend_altid = excluded.ml_anvend_altid, ajour_ini = excluded.ajour_ini, ajour_dato = "
            "excluded.ajour_dato")
            .Bind(1, id)
            .Bind(2, L.navn().trimmed())
            .Bind(3, std::max(L.bilagsnr(), 0))
            .Bind(4, std::max(L.cvr(), 0))
            .Bind(5, Hovedmodul::Hundrededele(C, L.mlAnvendIkke()))
            .Bind(6, Hovedmodul::Hundrededele(C, L.mlAnvendAltid()))
            .Bind(7, Hovedmodul::Initialer(C))
            .Bind(8, Hovedmodul::Today())
            .Run();
        // Read back rather than echoed, so that the caller sees the assigned id, the trimmed name
        // and the new initials and date.
        return FindLevPaaId(Db, id);
    });
}

// The table must carry the alias m in each query that uses this list. Account names are looked up
// at reading time: the lowest kontoplan_nr wins when several charts have the account, and an
// account without a row gives an empty text instead of NULL. The level must remain the second
// column, since MellemKonto reads it by position.
constexpr const char *kMellemKolonner
    = "m.id, m.niveau AS niveau_kode, m.systemnr, m.kredsnr, m.bilagsnr, m.cvrnr, m.overforselsplan, m.konto_grund AS "
      "kontoGrund, "
      "m.konto_spec AS kontoSpec, coalesce((SELECT navn FROM konto WHERE grundkonto = m.konto_grund AND "
      "specifikation = m.konto_spec ORDER BY kontoplan_nr LIMIT 1), '') AS kontoTekst, m.konto_grund_afr AS "
      "kontoGrundAfr, m.konto_spec_afr AS kontoSpecAfr, coalesce((SELECT navn FROM konto WHERE grundkonto = "
      "m.konto_grund_afr AND specifikation = m.konto_spec_afr ORDER BY kontoplan_nr LIMIT 1), '') AS kontoTekstAfr, "
      "m.ajour_ini AS ajourIni, m.ajour_dato AS ajourDato";

dataoverforsel::MellemregningKontoState MellemKonto(const TSqlStatement &Q)
{
    auto m = std::make_shared<dataoverforsel::TMellemregningKontoState>();
    ReadMembers(Q, *m);
    // Column 1, counted from 0, is niveau_kode in kMellemKolonner. The stored number is cast
    // straight to the enum, so the numbers of NiveauKode must not change once rows exist.
    m->setNiveau(NiveauKode(Q.Int(1)));
    return m;
}

// Gives null for an unknown id, which GemMellem takes as a new account and the delete handler as
// an objection.
dataoverforsel::MellemregningKontoState FindMellem(sqlite3 *Db, const QString &Id)
{
    TSqlStatement q(Db, std::string("SELECT ") + kMellemKolonner + " FROM mellemregning_konto m WHERE m.id = ?1");
    q.Bind(1, Id);
    return q.Step() ? MellemKonto(q) : nullptr;
}

// Whether the user may change accounts of the level: national, the district's, or the property's.
bool MaaAendreNiveau(const TCall &C, sqlite3 *Db, const dataoverforsel::TMellemregningKontoState &M)
{
    const TUserRecord user = Sikkerhed::SessionUser(C, Db);
    // The place stays as constructed for the national level. For a district or a property the
    // number is raised to at least 1, so a missing 0 or the stored filler -1 is judged as place 1
    // and not as a place without a number.
    TPlace place;
    if (M.niveau() == NiveauKode::KREDSNIVEAU)
        place.KredsNr = std::max(M.kredsnr(), 1);
    else if (M.niveau() != NiveauKode::LANDSNIVEAU)
        place.SystemNr = std::max(M.systemnr(), 1);
    return RightAllows(Db, Right::ByPlace("kredsnr", "systemnr"), user, place);
}

// Puts the general refusal into the same list as the other objections, on the property niveau, so
// a lacking right reaches the user as part of the answer.
void NoAccess(generel::InvalidStateStates &Fejl, const QString &Id)
{
    LevIndvend(Fejl, "MellemregningKontoState", {kNoAccess.Code, kNoAccess.Text}, Id, "niveau");
}

// Saves in a fixed order: rights, then the checks, then the normalised key, then the row to write.
// Returns null with the reasons in Fejl if a right or a check fails, and otherwise the account as
// stored.
dataoverforsel::MellemregningKontoState GemMellem(
    const TCall &C, const dataoverforsel::TMellemregningKontoState &M, generel::InvalidStateStates &Fejl)
{
    return C.Server.Db.Transaction([&](sqlite3 *Db) -> dataoverforsel::MellemregningKontoState {
        constexpr const char *klasse = "MellemregningKontoState";
        // Both property levels follow the same rules here: they need a property number, and their
        // transfer plan may be 0.
        const bool ejendom
            = M.niveau() == NiveauKode::EJENDOMSNIVEAU || M.niveau() == NiveauKode::EJENDOMSINDIVIDUELNIVEAU;
        const dataoverforsel::MellemregningKontoState gemt
            = Hovedmodul::ErNytId(M.id()) ? nullptr : FindMellem(Db, M.id());
        // The right is needed both at the level asked for and at the level the account has now.
        // Without the second test, a user with rights in one district could send the id of a
        // national account with his own district as level and so take it over. The return is
        // immediate, so no further checks are run for a user without the right.
        if (!MaaAendreNiveau(C, Db, M) || (gemt && !MaaAendreNiveau(C, Db, *gemt))) {
            NoAccess(Fejl, M.id());
            return nullptr;
        }
        if (!FindLev(Db, M.bilagsnr(), M.cvrnr()))
            LevIndvend(Fejl, klasse, kLevUkendt, M.id(), "cvrnr");
        // National and district accounts are kept per transfer plan, so plan 0 is refused there;
        // for a property it is accepted.
        if (!ejendom && M.overforselsplan() < 1)
            LevIndvend(Fejl, klasse, kOvfPlan, M.id(), "overforselsplan");
        if (!MellemKontoFindes(Db, M.kontoGrund(), M.kontoSpec()))
            LevIndvend(Fejl, klasse, kMellemKontoUkendt, M.id(), "kontoGrund");
        // The settlement account is optional. A main account of 0 or less means none and is not
        // looked up, as in the seeded MK-1.
        if (M.kontoGrundAfr() > 0 && !MellemKontoFindes(Db, M.kontoGrundAfr(), M.kontoSpecAfr()))
            LevIndvend(Fejl, klasse, kMellemKontoUkendt, M.id(), "kontoGrundAfr");
        if (ejendom)
            Hovedmodul::KontrollerEjendom(Db, M.systemnr());
        if (!Fejl.isEmpty())
            return nullptr;
        // Numbers that do not belong to the level are replaced by -1, whatever the client sent: a
        // national account sent with district 4 is stored with -1. It is not NULL, because SQLite
        // counts NULLs as different from one another in a UNIQUE constraint, and equality in the
        // lookup below would not match them either.
        const int kreds = M.niveau() == NiveauKode::KREDSNIVEAU ? M.kredsnr() : -1;
        const int system = ejendom ? M.systemnr() : -1;
        // A negative plan can only come from a property here, since the check above has stopped it
        // for the other levels; it becomes 0.
        const int plan = ejendom ? std::max(M.overforselsplan(), 0) : M.overforselsplan();
        QString id = gemt ? gemt->id() : QString();
        // Looks for a row that already has the whole key, with the same normalised values as the
        // insert. A new national account for CVR number 29384762 and plan 1 lands on MK-1. A
        // second row would break the UNIQUE constraint, which the conflict clause on id does not
        // catch. If the key or its order of preference is changed, this lookup, the insert and the
        // constraint must follow together.
        TSqlStatement holdt(Db,
            "SELECT id FROM mellemregning_konto WHERE niveau = ?1 AND kredsnr = ?2 AND systemnr = ?3 AND cvrnr = ?4 "
            "AND bilagsnr = ?5 AND overforselsplan = ?6");
        holdt.Bind(1, int(M.niveau()))
            .Bind(2, kreds)
            .Bind(3, system)
            .Bind(4, std::max(M.cvrnr(), 0))
            .Bind(5, M.cvrnr() > 0 ? 0 : std::max(M.bilagsnr(), 0))
            .Bind(6, plan);
        if (holdt.Step())
            id = holdt.Text(0);
        // Still empty only when neither the id sent nor the key matched a row. After the four
        // seeded accounts the next is MK-5.
        if (id.isEmpty()) {
            TSqlStatement n(Db, "SELECT coalesce(max(rowid), 0) + 1 FROM mellemregning_konto");
            n.Step();
            id = QStringLiteral("MK-%1").arg(n.Int(0));
        }
        // The reference number is stored as 0 when there is a CVR number, so an account hangs on
        // one of the two and never on both. A sub account without a settlement account is also set
        // to 0, leaving no half reference behind.
        TSqlStatement(Db,
            "INSERT INTO mellemregning_konto (id, niveau, kredsnr, systemnr, cvrnr, bilagsnr, overforselsplan, "
            "konto_grund, konto_spec, konto_grund_afr, konto_spec_afr, ajour_ini, ajour_dato) VALUES (?1, ?2, ?3, ?4, "
            "?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13) ON CONFLICT (id) DO UPDATE SET niveau = excluded.niveau, kredsnr "
            "= excluded.kredsnr, systemnr = excluded.systemnr, cvrnr = excluded.cvrnr, bilagsnr = excluded.bilagsnr, "
            "overforselsplan = excluded.overforselsplan, konto_grund = excluded.konto_grund, konto_spec = "
            "excluded.konto_spec, konto_grund_afr = excluded.konto_grund_afr, konto_spec_afr = "
            "excluded.konto_spec_afr, ajour_ini = excluded.ajour_ini, ajour_dato = excluded.ajour_dato")
            .Bind(1, id)
            .Bind(2, int(M.niveau()))
            .Bind(3, kreds)
            .Bind(4, system)
            .Bind(5, std::max(M.cvrnr(), 0))
            .Bind(6, M.cvrnr() > 0 ? 0 : std::max(M.bilagsnr(), 0))
            .Bind(7, plan)
            .Bind(8, M.kontoGrund())
            .Bind(9, M.kontoSpec())
            .Bind(10, std::max(M.kontoGrundAfr(), 0))
            .Bind(11, M.kontoGrundAfr() > 0 ? M.kontoSpecAfr() : 0)
            .Bind(12, Hovedmodul::Initialer(C))
            .Bind(13, Hovedmodul::Today())
            .Run();
        // Reading back also fetches the account names, which are not columns of this table.
        return FindMellem(Db, id);
    });
}

} // namespace LeverandoerStandin
} // namespace

// Can be run again on an existing database, as tables already there are left alone. The text ids
// leave SQLite's hidden rowid in place, and the numbering in GemLev and GemMellem depends on it,
// so neither table can be made WITHOUT ROWID.
void CreateLeverandoerSchema(sqlite3 *Db)
{
    // The limits in hundredths of a per cent; a supplier with a CVR number holds no reference number.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS leverandoer (
        id TEXT PRIMARY KEY,
        navn TEXT NOT NULL,
        bilagsnr INTEGER NOT NULL,
        cvr INTEGER NOT NULL,
        ml_anvend_ikke INTEGER NOT NULL,
        ml_anvend_altid INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL))");
    // No column may be NULL: -1 stands for a place that does not apply and 0 for an absent number
    // or account. This lets the UNIQUE key at the end allow one account for each level, place,
    // supplier and plan.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS mellemregning_konto (
        id TEXT PRIMARY KEY,
        niveau INTEGER NOT NULL,
        kredsnr INTEGER NOT NULL,
        systemnr INTEGER NOT NULL,
        cvrnr INTEGER NOT NULL,
        bilagsnr INTEGER NOT NULL,
        overforselsplan INTEGER NOT NULL,
        konto_grund INTEGER NOT NULL,
        konto_spec INTEGER NOT NULL,
        konto_grund_afr INTEGER NOT NULL,
        konto_spec_afr INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        UNIQUE (niveau, kredsnr, systemnr, cvrnr, bilagsnr, overforselsplan)))");
}

// Binds each facade call to its right and its handler. Reads run through With and changes through
// Transaction; expected refusals go into the call's fejl list.
void RegisterLeverandoerer(TFacade &Facade)
{
    using namespace LeverandoerStandin;
    // Covers changes to suppliers only. Clearing accounts are judged per level instead.
    constexpr TRight holdere = Right::Types(UserGroup::System | UserGroup::Consultant | UserGroup::National);
    Facade.listLeverandoer(TAccess::Read, [](TCall &C, TFacade::TListLeverandoer &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            dataoverforsel::LeverandoerStateArray liste;
            // The name matches from its start, and an empty name matches every supplier. A number
            // of 0 or less switches its filter off. By default SQLite's LIKE ignores case for
            // ASCII letters only, so "foder" finds "Foder" but "ø" does not find "Ø".
            TSqlStatement q(Db,
                std::string("SELECT ") + kLevKolonner
                    + " FROM leverandoer WHERE navn LIKE ?1 || '%' AND (?2 <= 0 OR bilagsnr = ?2) AND (?3 <= 0 OR "
                      "cvr = ?3) ORDER BY navn");
            q.Bind(1, A.navn.trimmed()).Bind(2, A.bilagsnr).Bind(3, A.cvr);
            while (q.Step())
                liste.append(RowValue<dataoverforsel::TLeverandoerState>(q));
            return liste;
        });
    });
    Facade.findLeverandoer(TAccess::Read, [](TCall &C, TFacade::TFindLeverandoer &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return FindLev(Db, A.bilagsnr, A.cvr); });
    });
    Facade.saveLeverandoer(TAccess::Change(holdere), [](TCall &C, TFacade::TSaveLeverandoer &A) {
        A.Result = GemLev(C, Hovedmodul::Given(A.leverandoer, "Leverandøren"), A.fejl);
    });
    Facade.deleteLeverandoer(TAccess::Change(holdere), [](TCall &C, TFacade::TDeleteLeverandoer &A) {
        const dataoverforsel::TLeverandoerState &l = Hovedmodul::Given(A.leverandoer, "Leverandøren");
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            // The stored row is fetched so that the check below uses its numbers and not those the
            // client sent, which may be outdated.
            const dataoverforsel::LeverandoerState gemt = FindLevPaaId(Db, l.id());
            if (!gemt) {
                LevIndvend(A.fejl, "LeverandoerState", kLevUkendt, l.id(), "id");
                return;
            }
            // No foreign key ties accounts to suppliers, so this query is what keeps an account
            // from losing its supplier. It follows the same preference as the saving: LEV-1 is
            // held by its CVR number through MK-1 to MK-3, LEV-2 by reference number 2001 through
            // MK-4.
            TSqlStatement brugt(Db,
                "SELECT 1 FROM mellemregning_konto WHERE (?1 > 0 AND cvrnr = ?1) OR (?1 = 0 AND bilagsnr = ?2) LIMIT "
                "1");
            brugt.Bind(1, gemt->cvr()).Bind(2, gemt->bilagsnr());
            if (brugt.Step()) {
                LevIndvend(A.fejl, "LeverandoerState", kHarMellemregning, l.id(), "id");
                return;
            }
            TSqlStatement(Db, "DELETE FROM leverandoer WHERE id = ?1").Bind(1, gemt->id()).Run();
        });
    });
    // The supplier's accounts of every level the call reaches: the national ones, the district's and the
    // property's.
    Facade.listMellemregningKonto(TAccess::Read, [](TCall &C, TFacade::TListMellemregningKonto &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            dataoverforsel::MellemregningKontoStateArray liste;
            // Levels are compared as stored numbers: 0 national, 1 district, 2 and up property.
            // For CVR number 29384762, district 4 and property 5001 the seeded rows give MK-1,
            // MK-2 and MK-3 in that order; with property number 0 MK-3 drops out. Sorting by level
            // puts the general accounts before the more specific ones.
            TSqlStatement q(Db,
                std::string("SELECT ") + kMellemKolonner
                    + " FROM mellemregning_konto m WHERE ((?4 > 0 AND m.cvrnr = ?4) OR (?4 <= 0 AND m.cvrnr = 0 AND "
                      "m.bilagsnr = ?3)) AND (m.niveau = 0 OR (m.niveau = 1 AND m.kredsnr = ?1) OR (m.niveau >= 2 AND "
                      "m.systemnr = ?2 AND ?2 > 0)) ORDER BY m.niveau, m.overforselsplan, m.id");
            q.Bind(1, A.kredsNr).Bind(2, A.systemNummer).Bind(3, A.bilagsnr).Bind(4, A.cvrnr);
            while (q.Step())
                liste.append(MellemKonto(q));
            return liste;
        });
    });
    // Open to every user at this point, because the right depends on the level and place in the
    // account itself. GemMellem decides, so its test must stay ahead of any write.
    Facade.saveMellemregningKonto(
        TAccess::Change(Right::EveryUser().RefusedInAnswer()), [](TCall &C, TFacade::TSaveMellemregningKonto &A) {
            A.Result = GemMellem(C, Hovedmodul::Given(A.mellemregningKonto, "Mellemregningskontoen"), A.fejl);
        });
    Facade.deleteMellemregningKonto(
        TAccess::Change(Right::EveryUser().RefusedInAnswer()), [](TCall &C, TFacade::TDeleteMellemregningKonto &A) {
            const dataoverforsel::TMellemregningKontoState &m
                = Hovedmodul::Given(A.mellemregningKonto, "Mellemregningskontoen");
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                // Existence and right are both judged on the stored account. Were the level sent
                // by the client used, a user could claim a level he may change and delete an
                // account at another.
                const dataoverforsel::MellemregningKontoState gemt = FindMellem(Db, m.id());
                if (!gemt)
                    LevIndvend(A.fejl, "MellemregningKontoState", kMellemUkendt, m.id(), "id");
                else if (!MaaAendreNiveau(C, Db, *gemt))
                    NoAccess(A.fejl, m.id());
                else
                    TSqlStatement(Db, "DELETE FROM mellemregning_konto WHERE id = ?1").Bind(1, gemt->id()).Run();
            });
        });
}

// Foderstoffen, known by its CVR number, is used from 60 % and always from 90 %; Demo Grovvarer, known by
// its reference number in the cash book, more cautiously. Foderstoffen's invoices go through the creditors
// nationally and in district 4 and are settled from Østergård's bank account; Demo Grovvarer's nationally.
void SeedLeverandoerer(sqlite3 *Db)
{
    using namespace LeverandoerStandin;
    // Builds the date as one number of year, month and day: with 2024 as the demo year it is
    // 20240110.
    const int dato = Hovedmodul::DemoAar() * 10000 + 110;
    // A plain insert with fixed ids, so a second run on the same tables fails on the primary key.
    // The limits are written as stored, 60 for 0.6.
    TSqlStatement(Db,
        "INSERT INTO leverandoer (id, navn, bilagsnr, cvr, ml_anvend_ikke, ml_anvend_altid, ajour_ini, ajour_dato) "
        "VALUES ('LEV-1', 'Foderstoffen Øst A/S', 0, 29384762, 60, 90, 'LANDSADM', ?1), ('LEV-2', 'Demo "
        "Grovvarer A/S', 2001, 0, 75, 95, 'LANDSADM', ?1)")
        .Bind(1, dato)
        .Run();
    // Written past GemMellem, so the rows must keep its rules by hand: -1 for places outside the
    // level, reference number 0 beside a CVR number, and a plan of at least 1 except for the
    // property account MK-3.
    TSqlStatement(Db,
        "INSERT INTO mellemregning_konto (id, niveau, kredsnr, systemnr, cvrnr, bilagsnr, overforselsplan, "
        "konto_grund, konto_spec, konto_grund_afr, konto_spec_afr, ajour_ini, ajour_dato) VALUES "
        "('MK-1', 0, -1, -1, 29384762, 0, 1, 6310, 0, 0, 0, 'LANDSADM', ?1), "
        "('MK-2', 1, 4, -1, 29384762, 0, 1, 6310, 0, 6010, 0, 'DEMO', ?1), "
        "('MK-3', 2, -1, 5001, 29384762, 0, 0, 6310, 0, 6010, 0, 'DEMO', ?1), "
        "('MK-4', 0, -1, -1, 0, 2001, 1, 6310, 0, 0, 0, 'LANDSADM', ?1)")
        .Bind(1, dato)
        .Run();
    // A new error constant of this module has to be added to this list too, or its text is not
    // stored.
    for (const TLevFejl &t : {kNavnTomt, kUdenNoegle, kGraenser, kHarMellemregning, kLevUkendt, kOvfPlan,
             kMellemKontoUkendt, kMellemUkendt, kLevFindes})
        Hovedmodul::GemFejltekst(Db, t.Code, 1, QString::fromUtf8(t.Text));
    // The texts of the screen's own refusals, kept once whichever module gives them first.
    Hovedmodul::GemFejltekstOmraade(Db, 103, QString::fromUtf8("Talværdier"));
    // The area numbers 103 and 202 are the ones that the loop below works out from the two codes.
    Hovedmodul::GemFejltekstOmraade(Db, 202, QStringLiteral("Adgangskoder"));
    // The code is split into area and error number: 1103023 less 1000000 is 103023, giving 103 and
    // 23; 1202088 gives 202 and 88. The insert is skipped if that pair already has a text, so the
    // order in which modules seed does not matter and an earlier text is kept.
    for (const TLevFejl &t : {kNegativ, kIngenSkriveadgang}) {
        constexpr int kFoersteKode = 1000000;
        TSqlStatement(Db,
            "INSERT INTO fejltekst (delopgave_nr, fejl_nr, linie_nr, tekst) SELECT ?1, ?2, 1, ?3 WHERE NOT EXISTS "
            "(SELECT 1 FROM fejltekst WHERE delopgave_nr = ?1 AND fejl_nr = ?2)")
            .Bind(1, (t.Code - kFoersteKode) / 1000)
            .Bind(2, (t.Code - kFoersteKode) % 1000)
            .Bind(3, QString::fromUtf8(t.Text))
            .Run();
    }
}

} // namespace Dataoverforsel
