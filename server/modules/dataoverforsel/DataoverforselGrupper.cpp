// The goods texts that the companies' invoices carry, the part texts kept for a goods text, the goods
// groups (a main and sub group of a supplier) and the links that place a company's goods text in a group,
// whose posting rules then post it; a link without a company places the text of every company. A goods text met in a
// delivery with a goods error that neither a property's rule nor a link covers is missing. Part texts and links are
// kept under their keys (goods text and part text; main and sub group and supplier; company, goods text, part text and
// purchase or sale): a new one whose key is held is refused, and a stored one changed onto another's key too. All of
// them are national data.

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
using dataoverforsel::KSKode;

// The integer null value with which the screens send an empty number field.
constexpr int kTomtTal = -2147483647;

// AfvisGruppe raises these by code and text, and SeedGrupper stores the same texts as error texts.
// A refusal added here must also be added to the list in SeedGrupper, or its text is not stored.
constexpr TRefusal kGruppeUkendt{1516042, "Varegruppen findes ikke."};
constexpr TRefusal kVaretekstUkendt{1516043, "Vareteksten findes ikke."};
constexpr TRefusal kDeltekstTom{1516044, "Varedelteksten skal udfyldes."};
constexpr TRefusal kGruppeVaretekstTom{1516045, "Vareteksten skal udfyldes."};
constexpr TRefusal kAfgiverUkendt{1516046, "Virksomheden findes ikke."};
constexpr TRefusal kGruppeTekstTom{1516080, "Varegruppen skal have en tekst."};
constexpr TRefusal kGruppeNumreUgyldige{1516081, "Hovedgruppe og undergruppe skal være større end 0."};
// A new group, link or part text whose key a stored one holds.
constexpr TRefusal kGruppeFindes{1516088, "Varegruppen findes allerede."};
constexpr TRefusal kKoblingFindes{1516089, "Vareteksten findes allerede i en gruppe for virksomheden og delteksten."};
constexpr TRefusal kDeltekstFindes{1516090, "Varedelteksten findes allerede for vareteksten."};
// Shown by the goods-to-group screen when its chosen numbers name no group; the text is the server's.
constexpr TRefusal kValgtGruppeUkendt{1512138, "Gruppen findes ikke. Vælg en eksisterende gruppe."};

// A bare pair of code and UTF-8 text for the posting refusals; both readers convert the text with
// fromUtf8 because of the Danish letters.
struct TOmraadeTekst
{
    int Kode;
    const char *Tekst;
};

// Kept apart from the table below because AfvisDublet also throws it, so the thrown text and the
// stored text come from one place.
constexpr TOmraadeTekst kDublet{1213028, "Der findes allerede en regel med disse oplysninger."};

// The texts of the automatic posting's refusals, which the client objects raise by their codes.
constexpr TOmraadeTekst kKonteringTekster[] = {
    {1213026, "Vareteksten findes ikke. Opret den, før der tilknyttes varedeltekster."},
    kDublet,
    {1213037, "Der findes allerede en bilagskonteringsregel for teksten og virksomheden."},
    {1213038, "Værdien i %s er ugyldig eller mangler."},
    {1213040, "Reglen skal have en varetekst eller en leverandør."},
};

// Being noreturn, it can end a guard without an else: code after a failed Step is not reached, so
// callers may read the row straight after the check.
[[noreturn]] void AfvisGruppe(const TRefusal &R)
{
    throw EStandinFault::InvalidState(QString::fromUtf8(R.Text), R.Code);
}

// User is tested before it is read, since a call can come without one; the initials are then an
// empty string.
QString Initialer(const TCall &C)
{
    return C.User ? C.User->UserId : QString();
}

// The stored id of the row the key holds, empty for none.
QString IdAfNoegle(TSqlStatement &&Q)
{
    return Q.Step() ? Q.Text(0) : QString();
}

// A table name cannot be bound as an SQL parameter, so it is joined into the statement and has to
// be a fixed name from the code, not input. The id is bound.
bool ErGemt(sqlite3 *Db, const char *Tabel, const QString &Id)
{
    TSqlStatement q(Db, std::string("SELECT 1 FROM ") + Tabel + " WHERE id = ?1");
    q.Bind(1, Id);
    return q.Step();
}

// A row not stored yet is refused when its key is held: it would file over the stored row.
void AfvisNyPaaHoldtNoegle(
    sqlite3 *Db, const char *Tabel, const QString &Id, const QString &Noegleholder, const TRefusal &Findes)
{
    // A held key alone does not refuse: a stored row saved again holds its own key and must pass.
    // A stored row moved onto another row's key also passes here and is stopped later by GemmeId,
    // with the code of kDublet instead of the one in Findes.
    if (!Noegleholder.isEmpty() && !ErGemt(Db, Tabel, Id))
        AfvisGruppe(Findes);
}

// -- Part texts --------------------------------------------------------------------------------------------

dataoverforsel::VaredeltekstState Deltekst(TSqlStatement &Q)
{
    // Columns are read by position in the order of kDeltekstSelect, so a column added in the
    // middle of that list shifts the numbers here. Text, id and purchase or sale code come from
    // the joined goods text, not from the part text's own row.
    auto d = std::make_shared<dataoverforsel::TVaredeltekstState>();
    d->setId(Q.Text(0));
    d->setVaretekst(Q.Text(1));
    d->setVaretekstId(Q.Text(2));
    d->setKoebSalgKode(KSKode(Q.Int(3)));
    d->setVaredeltekst(Q.Text(4));
    d->setSidstanvendt(int(Q.Int(5)));
    d->setAjourini(Q.Text(6));
    d->setAjourDato(int(Q.Int(7)));
    return d;
}

// The trailing space lets a caller append its WHERE clause directly. A part text has no purchase
// or sale code of its own; it takes that of its goods text through the join.
constexpr const char *kDeltekstSelect
    = "SELECT d.id, t.tekst, t.id, t.kskode, d.varedeltekst, d.sidst_anvendt, d.ajour_ini, d.ajour_dato FROM "
      "varedeltekst d JOIN varetekst t ON t.id = d.varetekst_id ";

// The purchase or sale choice of the part-text search: "1", "2", "' '" or empty for all.
int KoebSalgFilter(const QString &Filter)
{
    if (Filter == QLatin1String("1"))
        return int(KSKode::KOEB);
    if (Filter == QLatin1String("2"))
        return int(KSKode::SALG);
    // The second test uses the untrimmed filter on purpose: a single space means the blank code,
    // while trimming would make it empty, which means no filter.
    if (Filter.trimmed() == QLatin1String("' '") || Filter == QLatin1String(" "))
        return int(KSKode::BLANK);
    // The queries test for a value below 0 to switch the filter off, so an unrecognised filter
    // text also lists every code.
    return -1;
}

// Works in two steps: a given goods text is first resolved to one stored row, which fills the head
// of the dialog, and the part texts are then listed under that row's id. Without a goods text the
// list runs across the goods texts, limited by the other two filters.
dataoverforsel::VaredeltekstDialogState SoegDeltekster(
    sqlite3 *Db, const QString &Varetekst, const QString &Filter, const QString &Varedeltekst)
{
    auto dialog = std::make_shared<dataoverforsel::TVaredeltekstDialogState>();
    dialog->setId(QStringLiteral("varedeltekster"));
    const int kode = KoebSalgFilter(Filter);
    QString varetekstId;
    if (!Varetekst.trimmed().isEmpty()) {
        // The goods text must match in full, apart from case. When the filter is off and the text
        // is stored under several purchase or sale codes, the lowest code wins and only its part
        // texts are listed.
        TSqlStatement t(Db,
            "SELECT id, tekst, kskode FROM varetekst WHERE lower(tekst) = lower(?1) AND (?2 < 0 OR kskode = ?2) "
            "ORDER BY kskode LIMIT 1");
        t.Bind(1, Varetekst.trimmed()).Bind(2, kode);
        if (!t.Step()) {
            // An unknown goods text gives back what was typed and no rows. Returning here matters,
            // because an empty varetekstId would make the next query list the part texts of other
            // goods texts.
            dialog->setVaretekst(Varetekst.trimmed());
            return dialog;
        }
        varetekstId = t.Text(0);
        dialog->setVaretekstId(varetekstId);
        dialog->setVaretekst(t.Text(1));
        dialog->setKoebSalgKode(KSKode(t.Int(2)));
    }
    // The part text is matched from its start, since instr must give 1. With the seeded rows,
    // "svine" finds "Svinefoder fase 3" but not "Slagtesvinefoder", where it stands at position 7.
    TSqlStatement q(Db,
        std::string(kDeltekstSelect)
            + "WHERE (?1 = '' OR t.id = ?1) AND (?2 < 0 OR t.kskode = ?2) AND (?3 = '' OR instr(lower(d.varedeltekst), "
              "lower(?3)) = 1) ORDER BY t.tekst, d.varedeltekst");
    q.Bind(1, varetekstId).Bind(2, kode).Bind(3, Varedeltekst.trimmed());
    dataoverforsel::VaredeltekstStateArray deltekster;
    while (q.Step())
        deltekster.append(Deltekst(q));
    dialog->setVaredeltekstArray(deltekster);
    return dialog;
}

// The goods text the part text belongs to: by its id, else by text and purchase or sale.
QString VaretekstAf(sqlite3 *Db, const dataoverforsel::VaredeltekstState &D)
{
    // An id decides alone: if it is given but unknown, the save is refused even when the text
    // would have matched. Text and code are compared only when the id is empty.
    TSqlStatement q(
        Db, "SELECT id FROM varetekst WHERE id = ?1 OR (?1 = '' AND lower(tekst) = lower(?2) AND kskode = ?3) LIMIT 1");
    q.Bind(1, D->varetekstId()).Bind(2, D->varetekst().trimmed()).Bind(3, int(D->koebSalgKode()));
    if (!q.Step())
        AfvisGruppe(kVaretekstUkendt);
    return q.Text(0);
}

// Saves in a fixed order: check the text, find the goods text, look up who holds the key, refuse a
// new row on a held key, choose the id, write. The goods text must be found first because its id
// is half of the key.
void GemDeltekst(sqlite3 *Db, const TCall &C, const dataoverforsel::VaredeltekstState &D)
{
    const QString deltekst = D->varedeltekst().trimmed();
    if (deltekst.isEmpty())
        AfvisGruppe(kDeltekstTom);
    const QString varetekstId = VaretekstAf(Db, D);
    TSqlStatement k(Db, "SELECT id FROM varedeltekst WHERE varetekst_id = ?1 AND lower(varedeltekst) = lower(?2)");
    k.Bind(1, varetekstId).Bind(2, deltekst);
    const QString noegleholder = IdAfNoegle(std::move(k));
    // Must come before GemmeId, which answers an unstored row with the key holder's id; the write
    // below would then overwrite the holder's row.
    AfvisNyPaaHoldtNoegle(Db, "varedeltekst", D->id(), noegleholder, kDeltekstFindes);
    const QString id = GemmeId(Db, "varedeltekst", "VD-", D->id(), noegleholder);
    // The number is cut from the id from its fourth character, so VD-12 gives 12 and the prefix
    // has to stay three characters long. On an update sidst_anvendt and nummer are left out, which
    // keeps the stored values whatever the client sends.
    TSqlStatement(Db,
        "INSERT INTO varedeltekst (id, nummer, varetekst_id, varedeltekst, sidst_anvendt, ajour_dato, ajour_ini) "
        "VALUES (?1, CAST(substr(?1, 4) AS INTEGER), ?2, ?3, ?4, ?5, ?6) ON CONFLICT (id) DO UPDATE SET "
        "varetekst_id = excluded.varetekst_id, varedeltekst = excluded.varedeltekst, ajour_dato = "
        "excluded.ajour_dato, ajour_ini = excluded.ajour_ini")
        .Bind(1, id)
        .Bind(2, varetekstId)
        .Bind(3, deltekst)
        .Bind(4, D->sidstanvendt())
        .Bind(5, Hovedmodul::Today())
        .Bind(6, Initialer(C))
        .Run();
}

// -- Groups and links --------------------------------------------------------------------------------------

// The level of a list: national (-1, -1), a district's or a property's rules.
constexpr const char *kRegelPaaNiveau
    = "r.ejer_niveau < 3 AND ((?L1 < 0 AND ?L2 < 0 AND r.kreds_nr = -1 AND r.system_nummer = -1) OR (?L1 >= 0 AND "
      "?L2 < 0 AND r.kreds_nr = ?L1 AND r.system_nummer = -1) OR (?L2 >= 0 AND r.system_nummer = ?L2))";

// Fits the level condition into a larger statement by replacing its two marks with real parameter
// numbers: PaaNiveau(9, 10) turns ?L1 into ?9 and ?L2 into ?10. The caller must bind district and
// system number under those same numbers.
std::string PaaNiveau(int KredsParam, int SystemParam)
{
    std::string s = kRegelPaaNiveau;
    for (auto [navn, nr] : {std::pair{"?L1", KredsParam}, std::pair{"?L2", SystemParam}}) {
        // The search starts over after each replacement because a mark occurs several times. It
        // ends because the text put in, such as ?9, no longer contains the mark; the 3 is the
        // length of a mark.
        for (std::size_t i = s.find(navn); i != std::string::npos; i = s.find(navn))
            s.replace(i, 3, "?" + std::to_string(nr));
    }
    return s;
}

// The EXISTS column tells whether a posting rule with an owner level below 3 is attached to the
// group. The trailing space is needed by the callers that append conditions.
constexpr const char *kGruppeSelect
    = "SELECT g.id, g.hovedgruppe, g.undergruppe, g.hu_tekst, g.cvr_leverandor, EXISTS (SELECT 1 FROM "
      "kontering_regel r WHERE r.gruppe_id = g.id AND r.ejer_niveau < 3), g.sidst_anvendt, g.ajour_dato, "
      "g.ajour_ini FROM vare_gruppe g ";

// Reads by position in the order of kGruppeSelect; the two must be changed together.
dataoverforsel::GruppeState VareGruppe(TSqlStatement &Q)
{
    auto g = std::make_shared<dataoverforsel::TGruppeState>();
    g->setId(Q.Text(0));
    g->setHovedgruppe(int(Q.Int(1)));
    g->setUndergruppe(int(Q.Int(2)));
    g->setHuTekst(Q.Text(3));
    g->setCvrLeverandor(Q.Text(4));
    // This flag says that the group has a posting rule, not that a goods text is linked to it.
    g->setKobling(Q.Int(5) != 0);
    g->setSidstAnvendt(int(Q.Int(6)));
    g->setAjourdato(int(Q.Int(7)));
    g->setAjourInit(Q.Text(8));
    return g;
}

// Filters that are not in use are switched off inside the one statement, by an empty text, the
// null number or a zero flag, so the SQL stays the same for every search.
dataoverforsel::GruppeStateArray Grupper(sqlite3 *Db, TFacade::TListGrupper &A)
{
    // With paaGruppe set the group numbers filter and the supplier is ignored; without it the
    // reverse holds. Main group 12 with an empty sub group finds both 12/3 and 12/4. Unless
    // visAlle is set, a group needs a rule on the asked level. A given kontoGrund needs such a
    // rule with that account even when visAlle is set.
    TSqlStatement q(Db,
        std::string(kGruppeSelect)
            + "WHERE (?1 = 0 OR ((?3 = ?11 OR g.hovedgruppe = ?3) AND (?4 = ?11 OR "
              "g.undergruppe = ?4))) AND (?1 <> 0 OR ?5 = '' OR g.cvr_leverandor = ?5) AND (?6 = '' OR "
              "instr(lower(g.hu_tekst), lower(?6)) > 0) AND (?2 <> 0 OR EXISTS (SELECT 1 FROM kontering_regel r WHERE "
              "r.gruppe_id = g.id AND "
            + PaaNiveau(9, 10)
            + ")) AND (?7 = ?11 OR EXISTS (SELECT 1 FROM kontering_regel r WHERE r.gruppe_id = g.id AND r.konto_grund "
              "= "
              "?7 AND (?8 = ?11 OR r.konto_spec = ?8) AND "
            + PaaNiveau(9, 10) + ")) ORDER BY g.hovedgruppe, g.undergruppe, g.cvr_leverandor");
    q.Bind(1, int(A.paaGruppe)).Bind(2, int(A.visAlle)).Bind(3, A.hovedgruppe).Bind(4, A.undergruppe);
    q.Bind(5, A.cvrLeverandor.trimmed()).Bind(6, A.gruppeTekst.trimmed()).Bind(7, A.kontoGrund);
    // Parameters 9 and 10 must be the numbers handed to PaaNiveau above, and 11 is the null value
    // that the number filters are compared with.
    q.Bind(8, A.kontoSpec).Bind(9, A.kredsNr).Bind(10, A.systemNummer).Bind(11, kTomtTal);
    dataoverforsel::GruppeStateArray liste;
    while (q.Step())
        liste.append(VareGruppe(q));
    return liste;
}

// Callers run this inside a transaction, as three separate deletes are needed to remove one group.
// An id that is not stored deletes nothing and raises no refusal.
void SletGruppeMedRegler(sqlite3 *Db, const QString &Id)
{
    // The group goes last because links refer to it by foreign key; deleting it first would break
    // that reference where foreign keys are enforced.
    for (const char *sql : {"DELETE FROM vare_til_gruppe WHERE gruppe_id = ?1",
             "DELETE FROM kontering_regel WHERE gruppe_id = ?1", "DELETE FROM vare_gruppe WHERE id = ?1"})
        TSqlStatement(Db, sql).Bind(1, Id).Run();
}

// A group is kept under its numbers and supplier; one saved with its delete mark goes with its links and
// rules, and the empty id of the answer says so.
dataoverforsel::GruppeState GemGruppe(sqlite3 *Db, const TCall &C, const dataoverforsel::TGruppeState &G)
{
    // The delete mark is handled before the checks, so a group can be deleted by its id even if
    // its text or numbers would be refused on a save.
    if (G.slet()) {
        SletGruppeMedRegler(Db, G.id());
        auto slettet = std::make_shared<dataoverforsel::TGruppeState>(G);
        slettet->setId(QString());
        return slettet;
    }
    const QString tekst = G.huTekst().trimmed();
    const QString cvr = G.cvrLeverandor().trimmed();
    if (tekst.isEmpty())
        AfvisGruppe(kGruppeTekstTom);
    // This also catches a number field left empty on the screen, as kTomtTal is negative.
    if (G.hovedgruppe() <= 0 || G.undergruppe() <= 0)
        AfvisGruppe(kGruppeNumreUgyldige);
    // A group by its numbers alone has no supplier; one by CVR number names a company that delivers.
    TSqlStatement v(Db, "SELECT 1 FROM dataoverforsel_virksomhed WHERE cvr = ?1 AND sletmarkering = 0");
    // A company marked as deleted does not count as a supplier. The statement is stepped only when
    // a CVR number is given.
    v.Bind(1, cvr);
    if (!cvr.isEmpty() && !v.Step())
        AfvisGruppe(kAfgiverUkendt);
    // An empty CVR number is a key value like others: 12/3 without a supplier and 12/3 with one
    // are two different groups.
    TSqlStatement k(
        Db, "SELECT id FROM vare_gruppe WHERE hovedgruppe = ?1 AND undergruppe = ?2 AND cvr_leverandor = ?3");
    k.Bind(1, G.hovedgruppe()).Bind(2, G.undergruppe()).Bind(3, cvr);
    const QString noegleholder = IdAfNoegle(std::move(k));
    QString id = G.id();
    const bool gemt = !Hovedmodul::ErNytId(id) && ErGemt(Db, "vare_gruppe", id);
    // Saving a group under its unchanged key finds the group itself as holder, which is why the
    // ids are compared. Only another holder makes it a duplicate.
    if (gemt && !noegleholder.isEmpty() && noegleholder != id)
        AfvisDublet();
    if (!gemt && !noegleholder.isEmpty())
        AfvisGruppe(kGruppeFindes);
    // An unstored id sent by the client is dropped, so that the loop below gives the new group its
    // id.
    if (!gemt)
        id.clear();
    // Builds a readable id from the numbers and adds a counter from 2 when it is taken. With
    // G-12-3 seeded for one supplier, a new 12/3 without a supplier becomes G-12-3-2. An id can
    // also be taken although its numbers are free, because a stored group keeps its id when its
    // numbers change. A stored group skips the loop.
    for (int n = 1; id.isEmpty(); ++n) {
        const QString forslag = QStringLiteral("G-%1-%2").arg(G.hovedgruppe()).arg(G.undergruppe())
            + (n > 1 ? QStringLiteral("-%1").arg(n) : QString());
        if (!ErGemt(Db, "vare_gruppe", forslag))
            id = forslag;
    }
    // The update part leaves out sidst_anvendt, so changing a group does not touch its date of
    // last use; the value sent counts only for a new row.
    TSqlStatement(Db,
        "INSERT INTO vare_gruppe (id, hovedgruppe, undergruppe, hu_tekst, cvr_leverandor, sidst_anvendt, ajour_dato, "
        "ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT (id) DO UPDATE SET hovedgruppe = "
        "excluded.hovedgruppe, undergruppe = excluded.undergruppe, hu_tekst = excluded.hu_tekst, cvr_leverandor = "
        "excluded.cvr_leverandor, ajour_dato = excluded.ajour_dato, ajour_ini = excluded.ajour_ini")
        .Bind(1, id)
        .Bind(2, G.hovedgruppe())
        .Bind(3, G.undergruppe())
        .Bind(4, tekst)
        .Bind(5, cvr)
        .Bind(6, G.sidstAnvendt())
        .Bind(7, Hovedmodul::Today())
        .Bind(8, Initialer(C))
        .Run();
    // The answer is read back rather than built from the input, so that it carries the trimmed
    // text, the new id and stamps, and the rule flag, which only the database knows. The row was
    // just written, so the step finds it.
    TSqlStatement q(Db, std::string(kGruppeSelect) + "WHERE g.id = ?1");
    q.Bind(1, id);
    q.Step();
    return VareGruppe(q);
}

// The company is joined with LEFT JOIN because a link may have none; an inner join would hide the
// links that apply to every company. The group can be joined plainly, since gruppe_id is required.
constexpr const char *kKoblingSelect
    = "SELECT k.id, k.virk_id, coalesce(v.navn, ''), k.vare_tekst, k.deltekst, k.kskode, g.hovedgruppe, "
      "g.undergruppe, g.cvr_leverandor, g.hu_tekst, EXISTS (SELECT 1 FROM kontering_regel r WHERE r.gruppe_id = g.id "
      "AND r.ejer_niveau < 3), k.sidst_anvendt, k.ajour_dato, k.ajour_ini FROM vare_til_gruppe k JOIN vare_gruppe g "
      "ON g.id = k.gruppe_id LEFT JOIN dataoverforsel_virksomhed v ON v.id = k.virk_id ";

dataoverforsel::VareTilGruppeState Kobling(TSqlStatement &Q)
{
    auto k = std::make_shared<dataoverforsel::TVareTilGruppeState>();
    k->setId(Q.Text(0));
    k->setVirkId(Q.Text(1));
    k->setVirkNavn(Q.Text(2));
    k->setVaretekst(Q.Text(3));
    k->setDeltekst(Q.Text(4));
    k->setKoebSalgKode(KSKode(Q.Int(5)));
    // Numbers, supplier and group text belong to the group and are not stored on the link, so a
    // changed group shows in its links at once.
    k->setHovedgruppe(int(Q.Int(6)));
    k->setUndergruppe(int(Q.Int(7)));
    k->setCvrLeverandor(Q.Text(8));
    k->setHuTekst(Q.Text(9));
    k->setKobling(Q.Int(10) != 0);
    k->setSidstAnvendt(int(Q.Int(11)));
    k->setAjourdato(int(Q.Int(12)));
    k->setAjourInit(Q.Text(13));
    return k;
}

dataoverforsel::VareTilGruppeStateArray Koblinger(
    sqlite3 *Db, const TFacade::TFindAlleVareTilGruppeSomIndeholderVareTekst &A)
{
    // The text may stand anywhere in the link's goods text, unlike the part-text search, which
    // matches from the start. A koebSalgKode of 2 switches that filter off. For the same text, a
    // link without a company sorts before the named ones, as SQLite orders NULL first.
    TSqlStatement q(Db,
        std::string(kKoblingSelect)
            + "WHERE (?1 = '' OR instr(lower(k.vare_tekst), lower(?1)) > 0) AND (?2 = 2 OR k.kskode = ?2) AND (?3 = 0 "
              "OR ((?4 = ?7 OR g.hovedgruppe = ?4) AND (?5 = ?7 OR g.undergruppe = ?5))) AND (?3 <> 0 OR ?6 = '' OR "
              "g.cvr_leverandor = ?6) ORDER BY k.vare_tekst, v.navn, k.id");
    q.Bind(1, A.varetekst.trimmed()).Bind(2, int(A.koebSalgKode)).Bind(3, int(A.paaGruppe)).Bind(4, A.hovedgruppe);
    q.Bind(5, A.undergruppe).Bind(6, A.cvrLeverandor.trimmed()).Bind(7, kTomtTal);
    dataoverforsel::VareTilGruppeStateArray liste;
    while (q.Step())
        liste.append(Kobling(q));
    return liste;
}

// The group a link names: by its numbers, or by the supplier's CVR number (and the numbers when given).
QString GruppeAf(sqlite3 *Db, bool PaaGruppe, const dataoverforsel::VareTilGruppeState &K)
{
    // With PaaGruppe the numbers decide alone, and if several suppliers share them the lowest id
    // is taken. Otherwise the supplier decides, and a main group of 0 or the null value accepts
    // whichever of its groups comes first by id: the seeded supplier without numbers gives G-12-3,
    // not G-12-4. Numbers given but not found for the supplier are refused.
    TSqlStatement q(Db,
        "SELECT id FROM vare_gruppe WHERE (?1 <> 0 AND hovedgruppe = ?2 AND undergruppe = ?3) OR (?1 = 0 AND "
        "cvr_leverandor = ?4 AND ((hovedgruppe = ?2 AND undergruppe = ?3) OR ?2 IN (0, ?5))) ORDER BY "
        "hovedgruppe = ?2 AND undergruppe = ?3 DESC, id LIMIT 1");
    q.Bind(1, int(PaaGruppe)).Bind(2, K->hovedgruppe()).Bind(3, K->undergruppe());
    q.Bind(4, K->cvrLeverandor().trimmed()).Bind(5, kTomtTal);
    if (!q.Step())
        AfvisGruppe(kGruppeUkendt);
    return q.Text(0);
}

dataoverforsel::VareTilGruppeState GemKobling(
    sqlite3 *Db, const TCall &C, bool PaaGruppe, const dataoverforsel::VareTilGruppeState &K)
{
    // A link saved with its delete mark is removed; the empty id of the answer says so.
    if (K->slet()) {
        // Only the id is used, and a link already gone is not an error. The copy made next keeps
        // the other fields as sent.
        TSqlStatement(Db, "DELETE FROM vare_til_gruppe WHERE id = ?1").Bind(1, K->id()).Run();
        auto slettet = std::make_shared<dataoverforsel::TVareTilGruppeState>(*K);
        slettet->setId(QString());
        return slettet;
    }
    const QString varetekst = K->varetekst().trimmed();
    if (varetekst.isEmpty())
        AfvisGruppe(kGruppeVaretekstTom);
    // No company: the link places the text of every company that has no link of its own.
    const QString virkId = K->virkId().trimmed();
    // Stepped only when a company is given, so a link for every company passes without a lookup.
    TSqlStatement v(Db, "SELECT 1 FROM dataoverforsel_virksomhed WHERE id = ?1");
    v.Bind(1, virkId);
    if (!virkId.isEmpty() && !v.Step())
        AfvisGruppe(kAfgiverUkendt);
    // Resolved before the key lookup, so an unknown group is reported ahead of a duplicate. The
    // group is not part of the key: the same text cannot be placed in two groups for one company,
    // part text and code.
    const QString gruppeId = GruppeAf(Db, PaaGruppe, K);
    // The coalesce is what finds a link without a company, stored as NULL. The table's UNIQUE rule
    // cannot do this, because SQLite treats NULLs as different from each other, so this lookup
    // alone prevents two such links with the same key.
    TSqlStatement n(Db,
        "SELECT id FROM vare_til_gruppe WHERE coalesce(virk_id, '') = ?1 AND lower(vare_tekst) = lower(?2) AND "
        "lower(deltekst) = lower(?3) AND kskode = ?4");
    n.Bind(1, virkId).Bind(2, varetekst).Bind(3, K->deltekst().trimmed()).Bind(4, int(K->koebSalgKode()));
    const QString noegleholder = IdAfNoegle(std::move(n));
    // As with part texts, this has to precede GemmeId, or a new link would take over the stored
    // one's id and replace it.
    AfvisNyPaaHoldtNoegle(Db, "vare_til_gruppe", K->id(), noegleholder, kKoblingFindes);
    const QString id = GemmeId(Db, "vare_til_gruppe", "VG-", K->id(), noegleholder);
    // An empty company is turned into NULL, which the foreign key accepts and which
    // MangledeVaretekster looks for. The number is cut from after the three characters of "VG-",
    // and the date of last use is kept on an update.
    TSqlStatement(Db,
        "INSERT INTO vare_til_gruppe (id, nummer, virk_id, vare_tekst, deltekst, kskode, gruppe_id, sidst_anvendt, "
        "ajour_dato, ajour_ini) VALUES (?1, CAST(substr(?1, 4) AS INTEGER), nullif(?2, ''), ?3, ?4, ?5, ?6, ?7, "
        "?8, ?9) ON CONFLICT (id) DO UPDATE SET virk_id = excluded.virk_id, vare_tekst = excluded.vare_tekst, "
        "deltekst = excluded.deltekst, kskode = excluded.kskode, gruppe_id = excluded.gruppe_id, ajour_dato = "
        "excluded.ajour_dato, ajour_ini = excluded.ajour_ini")
        .Bind(1, id)
        .Bind(2, virkId)
        .Bind(3, varetekst)
        .Bind(4, K->deltekst().trimmed())
        .Bind(5, int(K->koebSalgKode()))
        .Bind(6, gruppeId)
        .Bind(7, K->sidstAnvendt())
        .Bind(8, Hovedmodul::Today())
        .Bind(9, Initialer(C))
        .Run();
    // Read back for the company name, the group's fields and the rule flag, which come from other
    // tables.
    TSqlStatement q(Db, std::string(kKoblingSelect) + "WHERE k.id = ?1");
    q.Bind(1, id);
    q.Step();
    return Kobling(q);
}

// The goods texts of deliveries with a goods error that no rule of the property and no link covers, one
// row per company, text and purchase or sale, with the number of lines that carry it.
dataoverforsel::MangledeVaretekstStateArray MangledeVaretekster(sqlite3 *Db)
{
    // Three NOT EXISTS tests each remove a covered text: an individual text of the property, a
    // posting rule at owner level 3, and a link for the company or for every company. The link
    // test ignores part text and purchase or sale, so one link covers the text in full. Texts
    // differing only in case form one row, and the count is of lines, so two lines in one delivery
    // count as 2.
    TSqlStatement q(Db,
        "SELECT min(l.id), ll.tekst, ll.kskode, count(*), v.navn, min(ll.varegruppe), EXISTS (SELECT 1 FROM "
        "hjaelpe_varetekst h WHERE h.system_nummer = l.system_nummer AND lower(h.hjelpe_tekst) = lower(ll.tekst)) "
        "FROM leverance l JOIN leverance_linie ll ON ll.leverance_id = l.id JOIN dataoverforsel_virksomhed v ON v.id "
        "= l.virk_id WHERE l.status = 1 AND NOT EXISTS (SELECT 1 FROM varetekst_individuel r WHERE r.system_nummer = "
        "l.system_nummer AND r.virk_id = l.virk_id AND lower(r.vare_tekst) = lower(ll.tekst)) AND NOT EXISTS (SELECT 1 "
        "FROM kontering_regel r WHERE r.ejer_niveau = 3 AND r.system_nummer = l.system_nummer AND r.virk_id = "
        "l.virk_id AND lower(r.vare_tekst) = lower(ll.tekst)) AND NOT EXISTS "
        "(SELECT 1 FROM vare_til_gruppe k WHERE (k.virk_id IS NULL OR k.virk_id = l.virk_id) AND lower(k.vare_tekst) "
        "= lower(ll.tekst)) "
        "GROUP BY l.virk_id, lower(ll.tekst), ll.kskode ORDER BY ll.tekst, v.navn");
    dataoverforsel::MangledeVaretekstStateArray liste;
    while (q.Step()) {
        auto m = std::make_shared<dataoverforsel::TMangledeVaretekstState>();
        m->setId(q.Text(0) + QLatin1Char('-') + q.Text(1));
        m->setLevstatusId(q.Text(0));
        m->setVaretekst(q.Text(1));
        const QString ks = q.Text(2);
        // Delivery lines keep purchase or sale as the letters K and S, while the tables of this
        // file keep the number of KSKode. Other values become blank.
        m->setKoebSalgKode(ks == QLatin1String("K") ? KSKode::KOEB
                : ks == QLatin1String("S")          ? KSKode::SALG
                                                    : KSKode::BLANK);
        m->setAntal(int(q.Int(3)));
        m->setVirksomhed(q.Text(4));
        m->setVaregruppe(q.Text(5));
        m->setHjelpeTekstMarkering(q.Int(6) != 0);
        liste.append(m);
    }
    return liste;
}

// The companies that have delivered the goods text or have a link for it; the password is never answered.
dataoverforsel::VirksomhedstilladelseStateArray AnvenderVaretekst(sqlite3 *Db, const QString &Varetekst)
{
    // EXISTS is used instead of joins so that a company appears once, however many deliveries or
    // links it has. A link without a company brings in nobody, because NULL does not equal a
    // company's id.
    TSqlStatement q(Db,
        "SELECT v.id, v.proj_nr, v.virk_nr, v.cvr, v.navn, v.suspenderet FROM dataoverforsel_virksomhed v WHERE "
        "v.sletmarkering = 0 AND (EXISTS (SELECT 1 FROM leverance l JOIN leverance_linie ll ON ll.leverance_id = l.id "
        "WHERE l.virk_id = v.id AND lower(ll.tekst) = lower(?1)) OR EXISTS (SELECT 1 FROM vare_til_gruppe k WHERE "
        "k.virk_id = v.id AND lower(k.vare_tekst) = lower(?1))) ORDER BY v.navn");
    q.Bind(1, Varetekst.trimmed());
    dataoverforsel::VirksomhedstilladelseStateArray liste;
    while (q.Step()) {
        auto v = std::make_shared<dataoverforsel::TVirksomhedstilladelseState>();
        v->setId(q.Text(0));
        v->setProjNr(int(q.Int(1)));
        v->setVirknr(int(q.Int(2)));
        v->setCvr(int(q.Int(3)));
        v->setVirksomhedsnavn(q.Text(4));
        v->setSuspenderet(q.Int(5) != 0);
        liste.append(v);
    }
    return liste;
}

} // namespace

// Chooses the id a save writes to. A stored row keeps its id, unless another row holds the key,
// which is refused. An unstored row gets the key holder's id, so the write updates that row; a
// caller that wants a refusal instead must make it beforehand. With no holder a new id is made.
QString GemmeId(sqlite3 *Db, const char *Tabel, const char *Praefiks, const QString &Id, const QString &Noegleholder)
{
    const bool gemt = ErGemt(Db, Tabel, Id);
    if (gemt && !Noegleholder.isEmpty() && Noegleholder != Id)
        AfvisDublet();
    if (gemt)
        return Id;
    if (!Noegleholder.isEmpty())
        return Noegleholder;
    // The next number follows the highest one stored: after the seeded VD-1 to VD-4 comes VD-5,
    // and an empty table starts at 1. The table must have a nummer column, which vare_gruppe
    // lacks, so GemGruppe makes its own ids. Run it in the same transaction as the insert, or two
    // saves could get the same number.
    TSqlStatement n(Db, std::string("SELECT coalesce(max(nummer), 0) + 1 FROM ") + Tabel);
    n.Step();
    return QString::fromLatin1(Praefiks) + QString::number(n.Int(0));
}

void AfvisDublet()
{
    throw EStandinFault::InvalidState(QString::fromUtf8(kDublet.Tekst), kDublet.Kode);
}

// IF NOT EXISTS leaves a table that is already there untouched, so a column changed here does not
// reach an existing database.
void CreateGruppeSchema(sqlite3 *Db)
{
    // The code is part of the key, so the same text can be stored once for each purchase or sale
    // code.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS varetekst (
        id TEXT PRIMARY KEY,
        tekst TEXT NOT NULL,
        kskode INTEGER NOT NULL,
        UNIQUE (tekst, kskode)))");
    // The UNIQUE rule compares exact spelling, while GemDeltekst looks the key up without regard
    // to case and therefore refuses more.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS varedeltekst (
        id TEXT PRIMARY KEY,
        nummer INTEGER NOT NULL,
        varetekst_id TEXT NOT NULL REFERENCES varetekst,
        varedeltekst TEXT NOT NULL,
        sidst_anvendt INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        UNIQUE (varetekst_id, varedeltekst)))");
    // The supplier is NOT NULL and empty for none, so the UNIQUE rule also holds between groups
    // without a supplier.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS vare_gruppe (
        id TEXT PRIMARY KEY,
        hovedgruppe INTEGER NOT NULL,
        undergruppe INTEGER NOT NULL,
        hu_tekst TEXT NOT NULL,
        cvr_leverandor TEXT NOT NULL,
        sidst_anvendt INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        UNIQUE (hovedgruppe, undergruppe, cvr_leverandor)))");
    // The goods text is stored as text and not as a reference to varetekst, so a link can name a
    // text that is not stored there.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS vare_til_gruppe (
        id TEXT PRIMARY KEY,
        nummer INTEGER NOT NULL,
        virk_id TEXT REFERENCES dataoverforsel_virksomhed,
        vare_tekst TEXT NOT NULL,
        deltekst TEXT NOT NULL,
        kskode INTEGER NOT NULL,
        gruppe_id TEXT NOT NULL REFERENCES vare_gruppe,
        sidst_anvendt INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        UNIQUE (virk_id, vare_tekst, deltekst, kskode)))");
}

// Reads run under With and need read access only. Changes need the national right and run in a
// transaction, because the lookups of a save and its write must see the same data.
void RegisterGrupper(TFacade &Facade)
{
    Facade.listMangledeVaretekster(TAccess::Read, [](TCall &C, TFacade::TListMangledeVaretekster &A) {
        A.Result = C.Server.Db.With([](sqlite3 *Db) { return MangledeVaretekster(Db); });
    });
    Facade.listVaredeltekster(TAccess::Read, [](TCall &C, TFacade::TListVaredeltekster &A) {
        A.Result = C.Server.Db.With(
            [&](sqlite3 *Db) { return SoegDeltekster(Db, A.varetekst, A.koebSalgFilter, A.varedeltekst); });
    });
    Facade.gemVaredeltekster(TAccess::Change(Right::National()), [](TCall &C, TFacade::TGemVaredeltekster &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) { GemDeltekst(Db, C, A.varedeltekstState); });
    });
    // Only the id of the state is used; the remaining fields may be out of date without effect.
    Facade.sletVaredeltekster(TAccess::Change(Right::National()), [](TCall &C, TFacade::TSletVaredeltekster &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            TSqlStatement(Db, "DELETE FROM varedeltekst WHERE id = ?1").Bind(1, A.varedeltekstState->id()).Run();
        });
    });
    Facade.findAlleVareTilGruppeSomIndeholderVareTekst(
        TAccess::Read, [](TCall &C, TFacade::TFindAlleVareTilGruppeSomIndeholderVareTekst &A) {
            A.Result = C.Server.Db.With([&](sqlite3 *Db) { return Koblinger(Db, A); });
        });
    Facade.gemVareTilGruppe(TAccess::Change(Right::National()), [](TCall &C, TFacade::TGemVareTilGruppe &A) {
        A.Result = C.Server.Db.Transaction(
            [&](sqlite3 *Db) { return GemKobling(Db, C, A.paaGruppe, A.vareTilGruppeState); });
    });
    // Removes the link by id, as gemVareTilGruppe does for a link with its delete mark, but
    // without an answer.
    Facade.sletVirksomhedskoblingForVare(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TSletVirksomhedskoblingForVare &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                TSqlStatement(Db, "DELETE FROM vare_til_gruppe WHERE id = ?1").Bind(1, A.vareTilGruppeId).Run();
            });
        });
    Facade.findAlleVirksomhederSomAnvenderVaretekst(
        TAccess::Read, [](TCall &C, TFacade::TFindAlleVirksomhederSomAnvenderVaretekst &A) {
            A.Result = C.Server.Db.With([&](sqlite3 *Db) { return AnvenderVaretekst(Db, A.varetekst); });
        });
    Facade.listGrupper(TAccess::Read, [](TCall &C, TFacade::TListGrupper &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return Grupper(Db, A); });
    });
    Facade.gemGruppe(TAccess::Change(Right::National()), [](TCall &C, TFacade::TGemGruppe &A) {
        const dataoverforsel::TGruppeState &gruppe = Hovedmodul::Given(A.gruppe, "gruppe");
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemGruppe(Db, C, gruppe); });
    });
    // The group with its links and posting rules.
    Facade.sletGruppe(TAccess::Change(Right::National()), [](TCall &C, TFacade::TSletGruppe &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) { SletGruppeMedRegler(Db, A.gruppe->id()); });
    });
}

// Foderstoffen's groups 12/3 fertiliser and 12/4 feed, with its goods texts linked to them and the part
// texts by which its invoices name the goods; the part text of the district mailboxes' diesel.
void SeedGrupper(sqlite3 *Db)
{
    // Dates are numbers of the form year, month, day: a demo year of 2024 would give 20240000 +
    // 105 = 20240105, the 5th of January.
    const int dato = Hovedmodul::DemoAar() * 10000 + 105;
    // These are plain inserts without a conflict clause, so a second run on the same database
    // fails on the ids. The groups come before the links that refer to them.
    TSqlStatement(Db,
        "INSERT INTO vare_gruppe (id, hovedgruppe, undergruppe, hu_tekst, cvr_leverandor, sidst_anvendt, ajour_dato, "
        "ajour_ini) VALUES ('G-12-3', 12, 3, 'Gødning', '29384762', ?1, ?1, 'LANDSADM'), ('G-12-4', 12, 4, 'Foder', "
        "'29384762', ?1, ?1, 'LANDSADM')")
        .Bind(1, dato)
        .Run();
    TSqlStatement(Db,
        "INSERT INTO varetekst (id, tekst, kskode) VALUES ('VT-1', 'Slagtesvinefoder 3-fase', 0), ('VT-2', "
        "'Mineralblanding svin', 0), ('VT-3', 'NPK 21-3-10 Gødning', 0), ('VT-4', 'Kalkammonsalpeter 27 N', 0), "
        "('VT-5', 'Vinterbyg, certificeret udsæd', 0), ('VT-6', 'Diesel', 0)")
        .Run();
    // The nummer values must agree with the ids, since GemmeId counts on from the highest nummer
    // and not from the id.
    TSqlStatement(Db,
        "INSERT INTO varedeltekst (id, nummer, varetekst_id, varedeltekst, sidst_anvendt, ajour_dato, ajour_ini) "
        "VALUES ('VD-1', 1, 'VT-1', 'Slagtesvinefoder', ?1, ?1, 'LANDSADM'), ('VD-2', 2, 'VT-1', 'Svinefoder fase 3', "
        "?1, ?1, 'LANDSADM'), ('VD-3', 3, 'VT-3', 'NPK 21-3-10', ?1, ?1, 'LANDSADM'), ('VD-4', 4, 'VT-6', 'Farvet "
        "diesel', "
        "?1, ?1, 'LANDSADM')")
        .Bind(1, dato)
        .Run();
    // VG-2 has an empty part text, which is a key value of its own. The calcium nitrate, winter
    // barley and diesel texts get no link here, so no group places them.
    TSqlStatement(Db,
        "INSERT INTO vare_til_gruppe (id, nummer, virk_id, vare_tekst, deltekst, kskode, gruppe_id, sidst_anvendt, "
        "ajour_dato, ajour_ini) VALUES ('VG-1', 1, '1502-1', 'Slagtesvinefoder 3-fase', 'Slagtesvinefoder', 0, "
        "'G-12-4', ?1, ?1, 'LANDSADM'), ('VG-2', 2, '1502-1', 'Mineralblanding svin', '', 0, 'G-12-4', ?1, ?1, "
        "'LANDSADM'), ('VG-3', 3, '1502-1', 'NPK 21-3-10 Gødning', 'NPK 21-3-10', 0, 'G-12-3', ?1, ?1, 'LANDSADM')")
        .Bind(1, dato)
        .Run();
    Hovedmodul::GemFejltekstOmraade(Db, 512, QString::fromUtf8("Varegrupper"));
    // Stores the texts by code, including kValgtGruppeUkendt, which is not raised in this file but
    // is shown by the screen.
    for (const TRefusal &t : {kGruppeUkendt, kVaretekstUkendt, kDeltekstTom, kGruppeVaretekstTom, kAfgiverUkendt,
             kGruppeTekstTom, kGruppeNumreUgyldige, kValgtGruppeUkendt, kGruppeFindes, kKoblingFindes, kDeltekstFindes})
        Hovedmodul::GemFejltekst(Db, t.Code, 1, QString::fromUtf8(t.Text));
    Hovedmodul::GemFejltekstOmraade(Db, 213, QStringLiteral("Automatisk kontering"));
    // The first loop handles TRefusal and this one TOmraadeTekst, since the posting texts are a
    // different type; kDublet is reached through the table.
    for (const TOmraadeTekst &t : kKonteringTekster)
        Hovedmodul::GemFejltekst(Db, t.Kode, 1, QString::fromUtf8(t.Tekst));
}

} // namespace Dataoverforsel
