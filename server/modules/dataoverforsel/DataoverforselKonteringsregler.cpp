// The posting rules of data transfer. A goods group's rule of a transfer plan is owned nationally, by a
// district or by a property; a list at a level answers, per plan, the rule of that level, else the district's,
// else the national one. A property's individual rule posts one company's goods text. A rule is saved at
// the level its district and property give, under its key there (level, place, group and plan, or company,
// goods text, part text and purchase or sale): a rule inherited from a higher level and saved becomes the
// level's own, and leaves the higher one as it was. The transfer plans' texts and a property's help goods
// texts are kept here too.

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRights.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_s.h"
#include "modules/dataoverforsel/Dataoverforsel.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Dataoverforsel {
namespace {

using TFacade = dataoverforsel::TDataoverforselFacadeSkeleton;
using TRegl = dataoverforsel::KonteringsreglState;
using dataoverforsel::NiveauKode;

// A delivery reference of this value counts like 0 in the list of individual rules: neither
// narrows the list to one company.
constexpr int kReglTomtTal = -2147483647;
// The level as a plain number, for comparing and binding. The SQL texts here write the same level
// as the literal 3 and the common levels as below 3, so the enum's value and those texts must
// change together.
constexpr int kIndividuel = int(NiveauKode::EJENDOMSINDIVIDUELNIVEAU);

constexpr TRefusal kPlanUkendt{1516047, "Overførselsplanen findes ikke."};
constexpr TRefusal kReglGruppeUkendt{1516048, "Varegruppen findes ikke."};
constexpr TRefusal kReglEjendomUkendt{1516049, "Ejendommen findes ikke."};
constexpr TRefusal kReglVaretekstTom{1516050, "Reglen skal have en varetekst og en virksomhed."};
constexpr TRefusal kReglKontoUkendt{1516010, "Kontoen findes ikke i kontoplanen."};

// Ends a save by throwing, so the code after a call may count on the check having held. The text
// is read as UTF-8 because the refusals hold Danish letters.
[[noreturn]] void AfvisRegl(const TRefusal &R)
{
    throw EStandinFault::InvalidState(QString::fromUtf8(R.Text), R.Code);
}

// The column order is a contract with Regl, which reads by position; the text stops before WHERE
// so that callers can add their own. The plan is left joined because an individual rule has plan 0
// and would otherwise vanish. An account's name comes from the lowest-numbered account plan that
// has it. Column 20 tells whether a goods text of the rule's group has an individual rule: at any
// property for a national or district rule (system number -1), at the same property for a
// property's rule, and never for an individual rule itself.
constexpr const char *kReglSelect
    = "SELECT r.id, r.ejer_niveau, coalesce(p.tekst, ''), r.plan_nr, coalesce((SELECT k.navn FROM konto k WHERE "
      "k.grundkonto = r.konto_grund AND k.specifikation = r.konto_spec ORDER BY k.kontoplan_nr LIMIT 1), ''), "
      "r.virk_id, r.vare_tekst, r.vare_deltekst, r.kskode, r.konto_grund, r.konto_spec, r.konto_niveau, r.konto_moms, "
      "r.konto_moms_niveau, r.kvantum1, r.kvantum1_niveau, r.kvantum2, r.kvantum2_niveau, r.konto_sum, "
      "r.konto_sum_niveau, r.ejer_niveau < 3 AND EXISTS (SELECT 1 FROM kontering_regel i JOIN vare_til_gruppe g ON "
      "g.virk_id = i.virk_id AND lower(g.vare_tekst) = lower(i.vare_tekst) WHERE i.ejer_niveau = 3 AND g.gruppe_id = "
      "r.gruppe_id AND (r.system_nummer < 0 OR i.system_nummer = r.system_nummer)), r.senest_anvendt, r.ajour_dato, "
      "r.ajour_ini, r.gruppe_id, r.kobling, r.system_nummer, r.kreds_nr FROM kontering_regel r LEFT JOIN "
      "overforselsplan p ON p.nr = r.plan_nr ";

// Builds a state from the statement's current row, so Step must have returned true first. A column
// added to kReglSelect anywhere but at its end shifts the numbers below.
TRegl Regl(TSqlStatement &Q)
{
    auto r = std::make_shared<dataoverforsel::TKonteringsreglState>();
    r->setId(Q.Text(0));
    r->setEjerNiveauKode(NiveauKode(Q.Int(1)));
    r->setOverforselsplanTekst(Q.Text(2));
    r->setOverforselsplanNr(int(Q.Int(3)));
    r->setKontoTekst(Q.Text(4));
    r->setVirkId(Q.Text(5));
    r->setVaretekst(Q.Text(6));
    r->setVaredeltekst(Q.Text(7));
    r->setKoebSalgKode(dataoverforsel::KSKode(Q.Int(8)));
    r->setKontoGrund(int(Q.Int(9)));
    r->setKontoSpec(int(Q.Int(10)));
    r->setKontoNiveauKode(NiveauKode(Q.Int(11)));
    r->setKontoMoms(int(Q.Int(12)));
    r->setKontoMomsNiveauKode(NiveauKode(Q.Int(13)));
    r->setKontoKvantum1(int(Q.Int(14)));
    r->setKontoKvantum1NiveauKode(NiveauKode(Q.Int(15)));
    r->setKontoKvantum2(int(Q.Int(16)));
    r->setKontoKvantum2NiveauKode(NiveauKode(Q.Int(17)));
    r->setKontoSum(int(Q.Int(18)));
    r->setKontoSumNiveauKode(NiveauKode(Q.Int(19)));
    r->setFindesIndividuelKontering(Q.Int(20) != 0);
    r->setSenestAnvendt(int(Q.Int(21)));
    r->setAjourdato(int(Q.Int(22)));
    r->setAjourInit(Q.Text(23));
    r->setHugruppeid(Q.Text(24));
    r->setKobling(Q.Int(25) != 0);
    r->setSystemnr(int(Q.Int(26)));
    r->setKredsnr(int(Q.Int(27)));
    // The delete mark is not stored: it is an order to GemRegl, so a rule that is read starts
    // without it.
    r->setSlet(false);
    return r;
}

// Takes a bound statement that has not been stepped yet and keeps the order of its query; no rows
// give an empty list.
dataoverforsel::KonteringsreglStateArray Regler(TSqlStatement &Q)
{
    dataoverforsel::KonteringsreglStateArray liste;
    while (Q.Step())
        liste.append(Regl(Q));
    return liste;
}

// Answers -1 for an unknown property. StedAf turns that into a refusal; in the list queries -1
// matches no district's rules, so the national ones and those under the property's own number
// remain.
int KredsAfEjendom(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db, "SELECT kreds_nr FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    return q.Step() ? int(q.Int(0)) : -1;
}

// Per plan the group's rule of the level asked for, else of the district above it, else the national one.
dataoverforsel::KonteringsreglStateArray GruppensRegler(sqlite3 *Db, const QString &GruppeId, int KredsNr, int SystemNr)
{
    // A property named without a district gets its district looked up, or the district's rules
    // would be skipped between its own and the national ones. A district number that is given is
    // used as it stands.
    const int kreds = SystemNr > 0 && KredsNr <= 0 ? KredsAfEjendom(Db, SystemNr) : KredsNr;
    // The inner FROM lists the plans that have a rule for the group, and for each the subquery
    // takes the applicable rule with the highest owner level. With the demo rules, group G-12-4,
    // district 4 and property 5001 give KR-2 for plan 1 (national) and KR-5 for plan 2, where the
    // district's level 1 beats KR-4's level 0. A plan whose rules all belong to other places
    // yields NULL, which IN matches to no row, so it drops out of the list.
    TSqlStatement q(Db,
        std::string(kReglSelect)
            + "WHERE r.id IN (SELECT (SELECT x.id FROM kontering_regel x WHERE x.gruppe_id = ?1 AND x.plan_nr = "
              "n.plan_nr AND x.ejer_niveau < 3 AND ((x.kreds_nr = -1 AND x.system_nummer = -1) OR (?2 > 0 AND "
              "x.kreds_nr = ?2 AND x.system_nummer = -1) OR (?3 > 0 AND x.system_nummer = ?3)) ORDER BY x.ejer_niveau "
              "DESC LIMIT 1) FROM (SELECT DISTINCT plan_nr FROM kontering_regel WHERE gruppe_id = ?1) n) ORDER BY "
              "r.plan_nr");
    q.Bind(1, GruppeId).Bind(2, kreds).Bind(3, SystemNr);
    return Regler(q);
}

// The level and place a save is kept at: an individual rule at its property, a common one at the property,
// district or country that its numbers name.
struct TReglSted
{
    // Bound as they are to ejer_niveau, kreds_nr and system_nummer; a number that does not apply
    // is -1, the value the list queries test for.
    int Niveau;
    int KredsNr;
    int SystemNr;
};

// Tests from the narrowest place to the widest, since a property's rule may carry a district
// number too. The owner level that the rule itself carries is not consulted: a national rule sent
// with system number 5001 is kept at the property.
TReglSted StedAf(sqlite3 *Db, bool Individuel, const TRegl &R)
{
    if (Individuel || R->systemnr() > 0) {
        // The district comes from the property's own record and not from the rule, so that the
        // stored pair of numbers agrees. An individual rule without a valid property number ends
        // here as well, because the lookup finds nothing.
        const int kreds = KredsAfEjendom(Db, R->systemnr());
        if (kreds < 0)
            AfvisRegl(kReglEjendomUkendt);
        return {Individuel ? kIndividuel : int(NiveauKode::EJENDOMSNIVEAU), kreds, R->systemnr()};
    }
    if (R->kredsnr() > 0)
        return {int(NiveauKode::KREDSNIVEAU), R->kredsnr(), -1};
    return {int(NiveauKode::LANDSNIVEAU), -1, -1};
}

// An account is known by its pair of numbers, in whichever account plan it occurs.
bool ReglKontoFindes(sqlite3 *Db, int Grund, int Underkonto)
{
    TSqlStatement q(Db, "SELECT 1 FROM konto WHERE grundkonto = ?1 AND specifikation = ?2 LIMIT 1");
    q.Bind(1, Grund).Bind(2, Underkonto);
    return q.Step();
}

// Saves in a fixed order: find the place, build the key, check what the key refers to, find the
// row to write, then delete or store it. The steps read and write in turn, so the caller must run
// them in one transaction, as gemKonteringsregl does.
TRegl GemRegl(sqlite3 *Db, const TCall &C, bool Individuel, const TRegl &R)
{
    const TReglSted sted = StedAf(Db, Individuel, R);
    const bool individuel = sted.Niveau == kIndividuel;
    // The key parts that belong to the other kind of rule are blanked, whatever the caller sent:
    // an individual rule gets no group and plan 0, a common one no company, no texts and code 0.
    // Stray values left in them would make a second row for what is the same rule.
    const QString gruppe = individuel ? QString() : R->hugruppeid();
    const int plan = individuel ? 0 : R->overforselsplanNr();
    const QString virkId = individuel ? R->virkId() : QString();
    const QString varetekst = individuel ? R->varetekst().trimmed() : QString();
    const QString deltekst = individuel ? R->varedeltekst().trimmed() : QString();
    const int kode = individuel ? int(R->koebSalgKode()) : 0;
    if (individuel) {
        TSqlStatement v(Db, "SELECT 1 FROM dataoverforsel_virksomhed WHERE id = ?1");
        v.Bind(1, virkId);
        // An empty text is tested first, so the company is then not looked up; a missing text and
        // an unknown company give the same refusal.
        if (varetekst.isEmpty() || !v.Step())
            AfvisRegl(kReglVaretekstTom);
    } else {
        TSqlStatement p(Db, "SELECT 1 FROM overforselsplan WHERE nr = ?1");
        p.Bind(1, plan);
        if (!p.Step())
            AfvisRegl(kPlanUkendt);
        TSqlStatement g(Db, "SELECT 1 FROM vare_gruppe WHERE id = ?1");
        g.Bind(1, gruppe);
        if (!g.Step())
            AfvisRegl(kReglGruppeUkendt);
    }
    // Looks up which rule holds this key already. Texts are compared without regard to case, which
    // the table's UNIQUE constraint does not do, so it is this query that makes "diesel" and
    // "Diesel" one rule.
    TSqlStatement n(Db,
        "SELECT id FROM kontering_regel WHERE ejer_niveau = ?1 AND kreds_nr = ?2 AND system_nummer = ?3 AND gruppe_id "
        "= ?4 AND plan_nr = ?5 AND virk_id = ?6 AND lower(vare_tekst) = lower(?7) AND lower(vare_deltekst) = lower(?8) "
        "AND kskode = ?9");
    n.Bind(1, sted.Niveau).Bind(2, sted.KredsNr).Bind(3, sted.SystemNr).Bind(4, gruppe).Bind(5, plan);
    n.Bind(6, virkId).Bind(7, varetekst).Bind(8, deltekst).Bind(9, kode);
    const QString holder = n.Step() ? n.Text(0) : QString();
    // The rule's own id counts only when it is stored at this level and place.
    TSqlStatement e(Db,
        "SELECT 1 FROM kontering_regel WHERE id = ?1 AND ejer_niveau = ?2 AND kreds_nr = ?3 AND system_nummer = ?4");
    e.Bind(1, R->id()).Bind(2, sted.Niveau).Bind(3, sted.KredsNr).Bind(4, sted.SystemNr);
    // False for a new rule and for one inherited from a higher level, whose id must not be written
    // to. If the national KR-4 is saved for district 4, it is not the district's own, and the save
    // goes to KR-5, which holds the key there.
    const bool egen = e.Step();
    // The rule was edited onto a key that another rule at the same place holds. It has to be
    // refused before the INSERT OR REPLACE below, which would silently drop one of the two rows.
    if (egen && !holder.isEmpty() && holder != R->id())
        AfvisDublet();
    // The own row is updated even when its key has changed; otherwise the row that holds the key
    // is taken over. Empty means that neither exists and a new number is needed.
    QString id = egen ? R->id() : holder;

    // A rule saved with its delete mark is removed at its level; the empty id of the answer says so.
    if (R->slet()) {
        // With an empty id no row matches, so deleting a rule that is merely inherited removes
        // nothing and still answers as deleted. This stands before the account check, so a rule
        // whose account has left the account plan can still be removed.
        TSqlStatement(Db, "DELETE FROM kontering_regel WHERE id = ?1").Bind(1, id).Run();
        // A copy, so that the rule the caller passed in keeps its id.
        auto slettet = std::make_shared<dataoverforsel::TKonteringsreglState>(*R);
        slettet->setId(QString());
        return slettet;
    }
    if (!ReglKontoFindes(Db, R->kontoGrund(), R->kontoSpec()))
        AfvisRegl(kReglKontoUkendt);
    if (id.isEmpty()) {
        // One above the highest number in use, or 1 in an empty table. The number of a deleted
        // last rule is therefore given out again.
        TSqlStatement m(Db, "SELECT coalesce(max(nummer), 0) + 1 FROM kontering_regel");
        m.Step();
        id = QStringLiteral("KR-%1").arg(m.Int(0));
    }
    // The id is a generated column and cannot be written, so the number is cut out of it: 'KR-7'
    // from its fourth character gives 7. The existing row with that number is replaced whole,
    // which is why every stored column must be in the list; one left out would fall back to its
    // default. The change date and user come from the call and not from the rule.
    TSqlStatement(Db,
        "INSERT OR REPLACE INTO kontering_regel (nummer, ejer_niveau, plan_nr, gruppe_id, kreds_nr, system_nummer, "
        "virk_id, vare_tekst, vare_deltekst, kskode, konto_grund, konto_spec, konto_niveau, konto_moms, "
        "konto_moms_niveau, kvantum1, kvantum1_niveau, kvantum2, kvantum2_niveau, konto_sum, konto_sum_niveau, "
        "senest_anvendt, ajour_dato, ajour_ini, kobling) VALUES (CAST(substr(?1, 4) AS INTEGER), ?2, ?3, ?4, ?5, ?6, "
        "?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25)")
        .Bind(1, id)
        .Bind(2, sted.Niveau)
        .Bind(3, plan)
        .Bind(4, gruppe)
        .Bind(5, sted.KredsNr)
        .Bind(6, sted.SystemNr)
        .Bind(7, virkId)
        .Bind(8, varetekst)
        .Bind(9, deltekst)
        .Bind(10, kode)
        .Bind(11, R->kontoGrund())
        .Bind(12, R->kontoSpec())
        .Bind(13, int(R->kontoNiveauKode()))
        .Bind(14, R->kontoMoms())
        .Bind(15, int(R->kontoMomsNiveauKode()))
        .Bind(16, R->kontoKvantum1())
        .Bind(17, int(R->kontoKvantum1NiveauKode()))
        .Bind(18, R->kontoKvantum2())
        .Bind(19, int(R->kontoKvantum2NiveauKode()))
        .Bind(20, R->kontoSum())
        .Bind(21, int(R->kontoSumNiveauKode()))
        .Bind(22, R->senestAnvendt())
        .Bind(23, Hovedmodul::Today())
        .Bind(24, C.User ? C.User->UserId : QString())
        .Bind(25, int(R->kobling()))
        .Run();
    // Read back through the common query, so the answer also carries what the caller's rule may
    // lack or have outdated: id, plan text, account name, the individual-rule flag and the change
    // stamp.
    TSqlStatement q(Db, std::string(kReglSelect) + "WHERE r.id = ?1");
    q.Bind(1, id);
    q.Step();
    return Regl(q);
}

// A new individual rule for a goods text of a delivery (Nummer2, its number) to the property (Nummer1),
// not stored: the stored one when the key is held, else one on the account the delivery's line posts on.
TRegl NyIndividuel(sqlite3 *Db, const TFacade::TOpretIndividuelKonteringsregl &A)
{
    // The delivery must belong to the property as well as have the number. The account is that of
    // its first line with this goods text, and 0 when no line has it.
    TSqlStatement l(Db,
        "SELECT l.virk_id, coalesce((SELECT ll.konto FROM leverance_linie ll WHERE ll.leverance_id = l.id AND "
        "lower(ll.tekst) = lower(?3) ORDER BY ll.linie_nr LIMIT 1), 0) FROM leverance l WHERE l.nummer = ?1 AND "
        "l.system_nummer = ?2");
    l.Bind(1, A.nummer2).Bind(2, A.nummer1).Bind(3, A.tekst.trimmed());
    // Without such a delivery the company stays empty and the account 0; the caller still gets a
    // rule back and no refusal.
    const bool leveret = l.Step();
    const QString virkId = leveret ? l.Text(0) : QString();
    const int konto = leveret ? int(l.Int(1)) : 0;
    // Looks for the key a save would use, with an empty part text, since the caller names none. A
    // rule stored for a part text of the same goods is not found here.
    TSqlStatement g(Db,
        std::string(kReglSelect)
            + "WHERE r.ejer_niveau = 3 AND r.system_nummer = ?1 AND r.virk_id = ?2 AND lower(r.vare_tekst) = lower(?3) "
              "AND r.vare_deltekst = '' AND r.kskode = ?4");
    g.Bind(1, A.nummer1).Bind(2, virkId).Bind(3, A.tekst.trimmed()).Bind(4, int(A.koebSalgKode));
    if (g.Step())
        return Regl(g);
    auto r = std::make_shared<dataoverforsel::TKonteringsreglState>();
    r->setEjerNiveauKode(NiveauKode::EJENDOMSINDIVIDUELNIVEAU);
    r->setVirkId(virkId);
    r->setVaretekst(A.tekst.trimmed());
    r->setKoebSalgKode(A.koebSalgKode);
    // The line's account is one number whose last two digits are the specification: 201005 becomes
    // account 2010 with specification 5.
    r->setKontoGrund(konto / 100);
    r->setKontoSpec(konto % 100);
    // All five codes are marked as set at the individual level, since nothing in a new rule is
    // inherited. GemRegl stores these level codes as they come.
    for (auto setter : {&dataoverforsel::TKonteringsreglState::setKontoNiveauKode,
             &dataoverforsel::TKonteringsreglState::setKontoMomsNiveauKode,
             &dataoverforsel::TKonteringsreglState::setKontoKvantum1NiveauKode,
             &dataoverforsel::TKonteringsreglState::setKontoKvantum2NiveauKode,
             &dataoverforsel::TKonteringsreglState::setKontoSumNiveauKode})
        ((*r).*setter)(NiveauKode::EJENDOMSINDIVIDUELNIVEAU);
    // StedAf finds the place of an individual rule by this number, so without it a later save
    // would be refused.
    r->setSystemnr(A.nummer1);
    r->setKredsnr(KredsAfEjendom(Db, A.nummer1));
    return r;
}

// The refusals whose codes and texts SeedKonteringsregler stores as error texts.
constexpr TRefusal kReglTekster[] = {kPlanUkendt, kReglGruppeUkendt, kReglEjendomUkendt, kReglVaretekstTom};

// One demo rule, without the values that are alike for all or that follow from the level, such as
// place and level codes; SeedKonteringsregler fills those in.
struct TDemoRegl
{
    // As in ejer_niveau: 0 national, 1 district, 2 property, 3 a property's individual rule.
    int Niveau;
    // 0 for an individual rule, which belongs to no plan; its group is empty for the same reason.
    int Plan;
    const char *Gruppe;
    const char *VirkId;
    const char *Varetekst;
    int Grund;
    int Underkonto;
    int Moms;
    int Kvantum1;
    int Sum;
};

// Fertiliser and feed nationally in the cattle and pig plans; the district counts the pig plan's feed in
// kilos; Østergård posts its fertiliser with the amount code of its own; its individual rules.
constexpr TDemoRegl kDemoRegler[] = {
    {0, 1, "G-12-3", "", "", 2110, 0, 1, 0, 0},
    {0, 1, "G-12-4", "", "", 2010, 0, 1, 0, 0},
    {0, 2, "G-12-3", "", "", 2110, 0, 1, 0, 0},
    {0, 2, "G-12-4", "", "", 2010, 0, 1, 1, 0},
    {1, 2, "G-12-4", "", "", 2010, 0, 1, 2, 0},
    {2, 1, "G-12-3", "", "", 2110, 0, 1, 0, 1},
    {3, 0, "", "1502-1", "Mineralblanding svin", 2010, 5, 1, 2, 0},
    {3, 0, "", "1502-3", "Halmsnor 130 m", 3210, 0, 1, 0, 0},
};

} // namespace

// Can be run on a database that already has the tables. The key columns of a rule are NOT NULL and
// use -1, 0 or an empty text for "none": SQLite counts NULLs as different from each other in a
// UNIQUE constraint, so with NULLs two national rules for the same group and plan would both be
// accepted.
void CreateKonteringsreglSchema(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS overforselsplan (
        nr INTEGER PRIMARY KEY,
        tekst TEXT NOT NULL))");
    // The ids follow the row numbers, so that a property's rules copied with it get their own.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS kontering_regel (
        nummer INTEGER PRIMARY KEY,
        id TEXT GENERATED ALWAYS AS ('KR-' || nummer) VIRTUAL,
        ejer_niveau INTEGER NOT NULL,
        plan_nr INTEGER NOT NULL,
        gruppe_id TEXT NOT NULL,
        kreds_nr INTEGER NOT NULL,
        system_nummer INTEGER NOT NULL,
        virk_id TEXT NOT NULL,
        vare_tekst TEXT NOT NULL,
        vare_deltekst TEXT NOT NULL,
        kskode INTEGER NOT NULL,
        konto_grund INTEGER NOT NULL,
        konto_spec INTEGER NOT NULL,
        konto_niveau INTEGER NOT NULL,
        konto_moms INTEGER NOT NULL,
        konto_moms_niveau INTEGER NOT NULL,
        kvantum1 INTEGER NOT NULL,
        kvantum1_niveau INTEGER NOT NULL,
        kvantum2 INTEGER NOT NULL,
        kvantum2_niveau INTEGER NOT NULL,
        konto_sum INTEGER NOT NULL,
        konto_sum_niveau INTEGER NOT NULL,
        senest_anvendt INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        kobling INTEGER NOT NULL DEFAULT 0,
        UNIQUE (ejer_niveau, kreds_nr, system_nummer, gruppe_id, plan_nr, virk_id, vare_tekst, vare_deltekst,
            kskode)))");
    // Rules are fetched, saved and deleted by the id text. As a virtual column it has no index of
    // its own, unlike the number it is made from.
    TStandinDatabase::Exec(Db, "CREATE INDEX IF NOT EXISTS kontering_regel_id ON kontering_regel (id)");
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS hjaelpe_varetekst (
        nummer INTEGER PRIMARY KEY,
        id TEXT GENERATED ALWAYS AS ('HV-' || nummer) VIRTUAL,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        hjelpe_tekst TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))");
}

// Ties the facade's calls to the functions above. Reads run through Db.With and changes through
// Db.Transaction; a handler takes its arguments from A and leaves its answer in A.Result.
void RegisterKonteringsregler(TFacade &Facade)
{
    Facade.listKonteringsreglerForOverforselsplan(
        TAccess::Read, [](TCall &C, TFacade::TListKonteringsreglerForOverforselsplan &A) {
            A.Result = C.Server.Db.With(
                [&](sqlite3 *Db) { return GruppensRegler(Db, A.gruppeId, A.kredsNr, A.systemNummer); });
        });
    Facade.listIndividuelKonteringsregler(TAccess::Read, [](TCall &C, TFacade::TListIndividuelKonteringsregler &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // The property's own rules, and a goods-text rule of the country, the property's district or the
            // property that the property has not made its own. Opened from a delivery's posting, the rules of
            // the company that delivered it.
            TSqlStatement q(Db,
                std::string(kReglSelect)
                    + "WHERE (r.ejer_niveau = 3 AND r.system_nummer = ?1 OR r.ejer_niveau < 3 AND r.vare_tekst <> '' "
                      "AND (r.kreds_nr = -1 AND r.system_nummer = -1 OR r.kreds_nr = ?5 AND r.system_nummer = -1 OR "
                      "r.system_nummer = ?1) AND NOT EXISTS (SELECT 1 FROM kontering_regel i WHERE i.ejer_niveau = 3 "
                      "AND i.system_nummer = ?1 AND i.virk_id = r.virk_id AND lower(i.vare_tekst) = "
                      "lower(r.vare_tekst) AND i.vare_deltekst = r.vare_deltekst AND i.kskode = r.kskode)) AND (?2 = "
                      "'' OR lower(r.vare_tekst) = lower(?2)) AND (?3 IN (0, ?4) OR NOT EXISTS (SELECT 1 FROM "
                      "leverance WHERE nummer = ?3 AND system_nummer = ?1) OR r.virk_id IN (SELECT virk_id FROM "
                      "leverance WHERE nummer = ?3)) ORDER BY r.vare_tekst, r.virk_id");
            q.Bind(1, A.systemNummer).Bind(2, A.varetekst.trimmed()).Bind(3, A.referenceNr).Bind(4, kReglTomtTal);
            // For an unknown property this is -1, which together with system number -1 selects the
            // national rules over again and adds no district's.
            q.Bind(5, KredsAfEjendom(Db, A.systemNummer));
            return Regler(q);
        });
    });
    // Needs no more than read access, because the rule is built or fetched and never stored;
    // gemKonteringsregl does the storing.
    Facade.opretIndividuelKonteringsregl(TAccess::Read, [](TCall &C, TFacade::TOpretIndividuelKonteringsregl &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return NyIndividuel(Db, A); });
    });
    Facade.listKonteringsregler(TAccess::Read, [](TCall &C, TFacade::TListKonteringsregler &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // Position 1 means that the goods text begins with what was typed. Unlike with LIKE, a
            // % or _ in it is an ordinary character. Inherited rules are left out here.
            TSqlStatement q(Db,
                std::string(kReglSelect)
                    + "WHERE r.ejer_niveau = 3 AND r.system_nummer = ?1 AND instr(lower(r.vare_tekst), lower(?2)) = 1 "
                      "ORDER BY r.vare_tekst, r.virk_id");
            q.Bind(1, A.systemNummer).Bind(2, A.varetekst.trimmed());
            return Regler(q);
        });
    });
    // The right names the same two numbers of the rule, district and property, that StedAf picks
    // the level from.
    Facade.gemKonteringsregl(TAccess::Change(Right::ByPlace("konteringsregl.kredsnr", "konteringsregl.systemnr")),
        [](TCall &C, TFacade::TGemKonteringsregl &A) {
            A.Result
                = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemRegl(Db, C, A.individuel, A.konteringsregl); });
        });
    Facade.sletIndividuelKonteringsregl(TAccess::Change(Right::Property("konteringsregl.systemnr")),
        [](TCall &C, TFacade::TSletIndividuelKonteringsregl &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                // The id must also match the property the right was asked for and the individual
                // level. An inherited rule from the same list, or an id of another property,
                // therefore matches no row, and the call ends without a refusal.
                TSqlStatement(
                    Db, "DELETE FROM kontering_regel WHERE id = ?1 AND system_nummer = ?2 AND ejer_niveau = 3")
                    .Bind(1, A.konteringsregl->id())
                    .Bind(2, A.konteringsregl->systemnr())
                    .Run();
            });
        });
    Facade.hentOvfPlanTekst(TAccess::Read, [](TCall &C, TFacade::THentOvfPlanTekst &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement q(Db, "SELECT tekst FROM overforselsplan WHERE nr = ?1");
            q.Bind(1, A.overforselsplanNr);
            // An unknown plan number, such as an individual rule's 0, gives an empty text.
            return q.Step() ? q.Text(0) : QString();
        });
    });
    // The texts of all plans, by number.
    Facade.hentOvfPlanTekster(TAccess::Read, [](TCall &C, TFacade::THentOvfPlanTekster &A) {
        A.Result = C.Server.Db.With([](sqlite3 *Db) {
            generel::Strings tekster;
            TSqlStatement q(Db, "SELECT tekst FROM overforselsplan ORDER BY nr");
            while (q.Step())
                tekster.append(q.Text(0));
            return tekster;
        });
    });
    Facade.listHjaelpeVaretekster(TAccess::Read, [](TCall &C, TFacade::TListHjaelpeVaretekster &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            dataoverforsel::HjelpeVaretekstStateArray liste;
            TSqlStatement q(Db,
                "SELECT id, hjelpe_tekst, ajour_dato, ajour_ini FROM hjaelpe_varetekst WHERE system_nummer = ?1 ORDER "
                "BY hjelpe_tekst");
            q.Bind(1, A.systemNummer);
            while (q.Step()) {
                auto h = std::make_shared<dataoverforsel::THjelpeVaretekstState>();
                h->setId(q.Text(0));
                h->setHjelpeTekst(q.Text(1));
                h->setAjourDato(int(q.Int(2)));
                h->setAjourIni(q.Text(3));
                liste.append(h);
            }
            return liste;
        });
    });
    // Here the place is looked up from the stored text by its id, and not read from numbers in the
    // request as for the rules above. The query must give the district first and the property
    // second.
    Facade.sletHjaelpeVaretekst(TAccess::Change(Right::Stored("hjelpeVaretekst.id",
                                    "SELECT e.kreds_nr, h.system_nummer FROM hjaelpe_varetekst h JOIN ejendom e ON "
                                    "e.system_nummer = h.system_nummer WHERE h.id = ?1")),
        [](TCall &C, TFacade::TSletHjaelpeVaretekst &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                TSqlStatement(Db, "DELETE FROM hjaelpe_varetekst WHERE id = ?1").Bind(1, A.hjelpeVaretekst->id()).Run();
            });
        });
}

// Expects the schema to be there and the tables to be unfilled: plans, demo rules and help texts
// have fixed numbers, so a second run would collide with the first.
void SeedKonteringsregler(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db,
        "INSERT INTO overforselsplan (nr, tekst) VALUES (1, 'Kvægbrug'), (2, 'Svinebrug'), (3, 'Planteavl'), (4, "
        "'Fjerkræ'), (5, 'Økologisk jordbrug')");
    // Dates are whole numbers of the form yyyymmdd; for a demo year 2024 this is 20240105, the 5th
    // of January.
    const int dato = Hovedmodul::DemoAar() * 10000 + 105;
    // The numbers follow the order of kDemoRegler, so its eight rules become KR-1 to KR-8. Moving
    // a row there changes its id.
    int nummer = 0;
    for (const TDemoRegl &r : kDemoRegler) {
        ++nummer;
        const bool ejendom = r.Niveau >= int(NiveauKode::EJENDOMSNIVEAU);
        // The numbering starts at ?2. The level ?3 is reused as the level code of VAT, first
        // quantity and amount. The codes of account and second quantity take ?12, which is 0 for a
        // district rule: in the demo the district changes how feed is counted but keeps the
        // national account. The second quantity itself is 0 throughout.
        TSqlStatement(Db,
            "INSERT INTO kontering_regel (nummer, ejer_niveau, plan_nr, gruppe_id, kreds_nr, system_nummer, "
            "virk_id, vare_tekst, vare_deltekst, kskode, konto_grund, konto_spec, konto_niveau, konto_moms, "
            "konto_moms_niveau, kvantum1, kvantum1_niveau, kvantum2, kvantum2_niveau, konto_sum, konto_sum_niveau, "
            "senest_anvendt, ajour_dato, ajour_ini) VALUES (?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, '', 0, ?10, ?11, "
            "?12, ?13, ?3, ?14, ?3, 0, ?12, ?15, ?3, ?16, ?16, 'DEMO')")
            .Bind(2, nummer)
            .Bind(3, r.Niveau)
            .Bind(4, r.Plan)
            .Bind(5, QString::fromLatin1(r.Gruppe))
            .Bind(6, r.Niveau == 0 ? -1 : 4)
            .Bind(7, ejendom ? 5001 : -1)
            .Bind(8, QString::fromLatin1(r.VirkId))
            .Bind(9, QString::fromUtf8(r.Varetekst))
            .Bind(10, r.Grund)
            .Bind(11, r.Underkonto)
            .Bind(12, r.Niveau == 1 ? 0 : r.Niveau)
            .Bind(13, r.Moms)
            .Bind(14, r.Kvantum1)
            .Bind(15, r.Sum)
            .Bind(16, dato)
            .Run();
    }
    // Diesel of the district's mailboxes: 4001's national rule, which Østergård has not made its own, and
    // Østergård's rule of 4002, whose codes the mailbox gives itself.
    TSqlStatement(Db,
        "INSERT INTO kontering_regel (ejer_niveau, plan_nr, gruppe_id, kreds_nr, system_nummer, virk_id, vare_tekst, "
        "vare_deltekst, kskode, konto_grund, konto_spec, konto_niveau, konto_moms, konto_moms_niveau, kvantum1, "
        "kvantum1_niveau, kvantum2, kvantum2_niveau, konto_sum, konto_sum_niveau, senest_anvendt, ajour_dato, "
        "ajour_ini) VALUES (0, 0, '', -1, -1, '3771-4001', 'Diesel', '', 0, 3110, 0, 0, 1, 0, 2, 0, 2, 0, 1, 0, ?1, "
        "?1, 'LANDSADM'), (3, 0, '', 4, 5001, '3771-4002', 'Diesel', '', 0, 3210, 0, 3, 1, 3, 0, 3, 0, 3, 0, 3, ?1, "
        "?1, 'DEMO')")
        .Bind(1, dato)
        .Run();
    // Østergård's help goods texts: the words its suppliers' invoices add that post nothing of their own.
    TSqlStatement(Db,
        "INSERT INTO hjaelpe_varetekst (nummer, system_nummer, hjelpe_tekst, ajour_dato, ajour_ini) VALUES (1, 5001, "
        "'Fragt', ?1, 'DEMO'), (2, 5001, 'Gebyr for småordre', ?1, 'DEMO'), (3, 5001, 'Miljøtillæg', ?1, 'DEMO')")
        .Bind(1, dato)
        .Run();
    for (const TRefusal &t : kReglTekster)
        Hovedmodul::GemFejltekst(Db, t.Code, 1, QString::fromUtf8(t.Text));
}

} // namespace Dataoverforsel
