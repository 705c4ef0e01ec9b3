// The loans of mortgage banks that reach a property by data transfer, and the accounts their information
// is posted to. A loan belongs to a property and is linked to a rule group, one combination of the five
// set-up codes; an ISIN code known here names the group its bonds belong to. A group's account lines are
// kept nationally, and a district or a property may keep its own line in place of the national one: a
// list at a level gives each line as the most specific level holds it, with the level each choice was
// made at. An empty account is kept as -1/-1 and answered so.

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

namespace Dataoverforsel {
namespace {

using TFacade = dataoverforsel::TDataoverforselFacadeSkeleton;

namespace LaanStandin {

using dataoverforsel::LaanOplysningType;
using dataoverforsel::NiveauKode;

// A refusal of this module. Afvis hands on the Code alone; the Text takes effect by being stored
// under that code in SeedLaan.
struct TLaanFejl
{
    int Code;
    const char *Text;
};

// Raised when a loan to be saved or deleted has an id with no row.
constexpr TLaanFejl kLaanUkendt{1516051, "Lånet findes ikke."};
// Raised when an account line is saved without a rule group, as the line would have no key to be
// stored under.
constexpr TLaanFejl kLaanIkkeKoblet{1516052, "Lånet er ikke koblet til en regelgruppe."};
// The placeholder is for the one parameter KraevKonto passes, the account written like "5010 00".
constexpr TLaanFejl kLaanKontoUkendt{1516053, "Kontoen %s findes ikke i kontoplanen."};
// Raised when the loan's property is not the chosen one or not in the chosen district.
constexpr TLaanFejl kLaanUdenforNiveau{1516054, "Lånet hører ikke til det valgte niveau."};

// The aliases use the state's own field names, with their capitals as in Laanenr, so that RowValue
// can fill the state from the row. The private share is divided by 100.0 and not 100: 1250 becomes
// 12.5, where whole-number division would give 12. The level has no alias and is set separately in
// Laan().
constexpr const char *kLaanKolonner
    = "id, laan_rente_id AS laanRenteId, laan_valuta_id AS laanValutaId, laan_princip_id AS laanPrincipId, "
      "laan_virk_priv_id AS laanVirkPrivId, laan_ejer_id AS laanEjerId, laan_regel_id AS laanRegelId, "
      "ajour_init AS ajourInit, ajour_dato AS ajourforingsdato, priv_pct / 100.0 AS privPct, laan_id AS laanId, "
      "virksomhedsnavn, system_nummer AS systemnr, laanenr AS Laanenr, isin_kode AS isinKode, amortisation, "
      "laantype AS Laantype, statstype AS Statstype, bemaerk AS Bemaerk, budget_dato AS BudgetDato, nivau";

// Turns the current row into a loan; the caller must have stepped to it. The level is stored as a
// number and cast to its enum here.
dataoverforsel::LaanRegelState Laan(const TSqlStatement &Q)
{
    auto laan = RowValue<dataoverforsel::TLaanRegelState>(Q);
    laan->setLaanRegelNivauKode(NiveauKode(Q.Int(Q.ColumnIndex("nivau"))));
    return laan;
}

// Gives a null pointer for an unknown id, which GemLaan and sletLaan turn into a refusal.
dataoverforsel::LaanRegelState FindLaan(sqlite3 *Db, const QString &Id)
{
    TSqlStatement q(Db, std::string("SELECT ") + kLaanKolonner + " FROM laan WHERE id = ?1");
    q.Bind(1, Id);
    return q.Step() ? Laan(q) : nullptr;
}

// The most specific number given decides, and 0 or below counts as not given: (12, 5001) is the
// property level, (12, -1) the district level and (-1, -1) the national level.
NiveauKode NiveauAf(int KredsNr, int SystemNummer)
{
    return SystemNummer > 0 ? NiveauKode::EJENDOMSNIVEAU
        : KredsNr > 0       ? NiveauKode::KREDSNIVEAU
                            : NiveauKode::LANDSNIVEAU;
}

// The district of a property, or -1 when the property has no row. Callers compare it with a
// positive district or test it for being above 0, so -1 matches no district.
int KredsAf(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db, "SELECT kreds_nr FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    return q.Step() ? int(q.Int(0)) : -1;
}

// Whether the property's loans are among those of the level: its own, its district's, or all.
bool PaaNiveau(sqlite3 *Db, int KredsNr, int SystemNummer, int LaanetsEjendom)
{
    // With a property chosen the district number plays no part, the same precedence as in
    // NiveauAf.
    if (SystemNummer > 0)
        return LaanetsEjendom == SystemNummer;
    // An unknown property gives -1 here and so belongs to no district.
    if (KredsNr > 0)
        return KredsAf(Db, LaanetsEjendom) == KredsNr;
    return true;
}

// Returns the fault instead of throwing it, so the throw stays visible where the refusal is made.
// The parameters fill the placeholders of the text stored for the code.
EStandinFault Afvis(sqlite3 *Db, const TLaanFejl &F, const QStringList &Parametre = {})
{
    return Hovedmodul::Afvisning(Db, F.Code, {}, {}, Parametre);
}

// An account of a line: empty (-1/-1) or one of the chart.
void KraevKonto(sqlite3 *Db, int Grund, int Underkonto)
{
    // Both halves must be -1 for the account to count as empty; a half-filled pair goes on to the
    // look-up like other accounts.
    if (Grund == -1 && Underkonto == -1)
        return;
    TSqlStatement q(Db, "SELECT 1 FROM konto WHERE grundkonto = ?1 AND specifikation = ?2 LIMIT 1");
    q.Bind(1, Grund).Bind(2, Underkonto);
    // The account is padded to four and two digits for the message: 310 and 5 are shown as "0310
    // 05".
    if (!q.Step())
        throw Afvis(Db, kLaanKontoUkendt,
            {QStringLiteral("%1 %2").arg(Grund, 4, 10, QLatin1Char('0')).arg(Underkonto, 2, 10, QLatin1Char('0'))});
}

// The name comes from the chart with the lowest kontoplan_nr when several hold the account. A pair
// without a row gives an empty text, so an empty account needs no case of its own.
QString KontoNavn(sqlite3 *Db, int Grund, int Underkonto)
{
    TSqlStatement q(
        Db, "SELECT navn FROM konto WHERE grundkonto = ?1 AND specifikation = ?2 ORDER BY kontoplan_nr LIMIT 1");
    q.Bind(1, Grund).Bind(2, Underkonto);
    return q.Step() ? q.Text(0) : QString();
}

// Linier reads lo_type and oplysningsnr by position, 1 and 2, so the first three columns must stay
// in place. The three level columns are found by name and cast there; the aliased ones are filled
// in by RowValue.
constexpr const char *kLinieKolonner
    = "id, lo_type, oplysningsnr, laan_regel_id AS laanRegelId, virk_priv_mark AS virkPrivMark, "
      "kode_skat_drift AS kodeSkatDrift, oplysnings_tekst AS oplysningsTekst, konto_grund AS kontoGrund, "
      "konto_spec AS kontoSpec, konto_niveau, aktiv AS aktivKode, aktiv_niveau, vis AS visKode, slet AS sletKode, "
      "mod_konto_grund AS modKontoGrund, mod_konto_spec AS modKontoSpec, mod_konto_niveau, ajour_init AS ajourInit, "
      "ajour_dato AS ajourforingsdato";

// The group's lines as the level sees them: each national line, or the district's or the property's
// own in its place.
dataoverforsel::LaanTilKontoStateArray Linier(sqlite3 *Db, int KredsNr, int SystemNummer, const QString &Gruppe)
{
    // For a property its own district is looked up and the district sent is ignored, so that the
    // property inherits from the district it belongs to.
    const int kreds = SystemNummer > 0 ? KredsAf(Db, SystemNummer) : KredsNr;
    // Fetches the property's, the district's and the national rows of the group together. Within
    // one line the sort puts the property's row first, then the district's, then the national one,
    // since a true comparison counts as 1 and is sorted descending. The skipping below depends on
    // this order.
    TSqlStatement q(Db,
        std::string("SELECT ") + kLinieKolonner
            + " FROM laan_til_konto WHERE laan_regel_id = ?1 AND (systemnr = ?2 AND ?2 > 0 OR kreds = ?3 AND ?3 > 0 "
              "OR kreds = -1 AND systemnr = -1) ORDER BY lo_type, oplysningsnr, systemnr > 0 DESC, kreds > 0 DESC");
    q.Bind(1, Gruppe).Bind(2, SystemNummer).Bind(3, kreds);
    dataoverforsel::LaanTilKontoStateArray linier;
    while (q.Step()) {
        if (!linier.isEmpty() && int(linier.last()->loType()) == q.Int(1) && linier.last()->oplysningsnr() == q.Int(2))
            continue;
        auto l = RowValue<dataoverforsel::TLaanTilKontoState>(q);
        l->setLoType(LaanOplysningType(q.Int(1)));
        // The line carries the level that was asked for, not the one its row is stored at: a
        // national line listed for property 5001 answers systemnr 5001. The three level codes
        // below tell where the choices were made.
        l->setKreds(KredsNr);
        l->setSystemnr(SystemNummer);
        l->setKontoNiveauKode(NiveauKode(q.Int(q.ColumnIndex("konto_niveau"))));
        l->setAktivNiveauKode(NiveauKode(q.Int(q.ColumnIndex("aktiv_niveau"))));
        l->setModKontoNiveauKode(NiveauKode(q.Int(q.ColumnIndex("mod_konto_niveau"))));
        // Account names are looked up when listing and are not taken from the stored line, so a
        // renamed account shows its present name.
        l->setKontoTekst(KontoNavn(Db, l->kontoGrund(), l->kontoSpec()));
        l->setModKontoTekst(KontoNavn(Db, l->modKontoGrund(), l->modKontoSpec()));
        // These four marks have no column in laan_til_konto and are set to a blank in each line
        // listed.
        for (auto set :
            {&dataoverforsel::TLaanTilKontoState::setKontoVkode, &dataoverforsel::TLaanTilKontoState::setKontoPkode,
                &dataoverforsel::TLaanTilKontoState::setModKontoVkode,
                &dataoverforsel::TLaanTilKontoState::setModKontoPkode})
            (l.get()->*set)(QChar(u' '));
        linier.append(l);
    }
    return linier;
}

// The loan's lines at the level, split by kind.
void ListLinier(sqlite3 *Db, int KredsNr, int SystemNummer, const dataoverforsel::LaanRegelState &Laan,
    dataoverforsel::LaanTilKontoStateArray &Omsaetning, dataoverforsel::LaanTilKontoStateArray &Status,
    dataoverforsel::LaanTilKontoStateArray &Efterpostering)
{
    // Cleared before the early return, so a loan without a rule group answers with empty lists and
    // not with what the caller sent in.
    Omsaetning.clear();
    Status.clear();
    Efterpostering.clear();
    // A missing loan is accepted here and treated like one that is not linked to a group.
    if (!Laan || Laan->laanRegelId().isEmpty())
        return;
    // The lines belong to the group, so two loans in the same group get the same lines at the same
    // level. What is the loan's own is its laanId, set on the lines below; a type that is neither
    // turnover nor status goes to the adjusting postings.
    for (const dataoverforsel::LaanTilKontoState &l : Linier(Db, KredsNr, SystemNummer, Laan->laanRegelId())) {
        l->setLaanId(Laan->laanId());
        (l->loType() == LaanOplysningType::OMSAETNING      ? Omsaetning
                : l->loType() == LaanOplysningType::STATUS ? Status
                                                           : Efterpostering)
            .append(l);
    }
}

// Stores the line as the level's own; a choice the user did not change keeps the level it was made at.
void GemLinie(const TCall &C, sqlite3 *Db, int KredsNr, int SystemNummer, const dataoverforsel::TLaanTilKontoState &L)
{
    // Checked first, because both the look-up of the inherited line and the stored key need the
    // group.
    if (L.laanRegelId().isEmpty())
        throw Afvis(Db, kLaanIkkeKoblet);
    // Both accounts are checked before the write; either may be empty as -1/-1.
    KraevKonto(Db, L.kontoGrund(), L.kontoSpec());
    KraevKonto(Db, L.modKontoGrund(), L.modKontoSpec());
    const NiveauKode niveau = NiveauAf(KredsNr, SystemNummer);
    // The line as the level saw it before this save, whether its own or inherited. It stays null
    // when neither this level nor one above has the line.
    dataoverforsel::LaanTilKontoState arvet;
    for (const dataoverforsel::LaanTilKontoState &l : Linier(Db, KredsNr, SystemNummer, L.laanRegelId())) {
        if (l->loType() == L.loType() && l->oplysningsnr() == L.oplysningsnr())
            arvet = l;
    }
    // Decides the level recorded for one choice. A line not seen before, or a changed value, gets
    // the level being saved at; otherwise the earlier level is kept. If a district changes the
    // account of a national line but not its active code, the account is recorded at the district
    // level and the active code stays at the national one.
    const auto valgt = [&](bool Aendret, NiveauKode Arvet) { return int(!arvet || Aendret ? niveau : Arvet); };
    // Basic account and sub-account count as one choice, so a change in either moves the level of
    // both. The test on arvet in the second argument is needed because arguments are evaluated
    // before valgt runs, even for a line not found.
    const int kontoNiveau
        = valgt(arvet && (arvet->kontoGrund() != L.kontoGrund() || arvet->kontoSpec() != L.kontoSpec()),
            arvet ? arvet->kontoNiveauKode() : niveau);
    // The active code has its own level, independent of the two accounts.
    const int aktivNiveau
        = valgt(arvet && arvet->aktivKode() != L.aktivKode(), arvet ? arvet->aktivNiveauKode() : niveau);
    // The contra account is compared in the same way as the account, both halves together.
    const int modNiveau
        = valgt(arvet && (arvet->modKontoGrund() != L.modKontoGrund() || arvet->modKontoSpec() != L.modKontoSpec()),
            arvet ? arvet->modKontoNiveauKode() : niveau);
    // The key is the group, type, number and level. A property's line is stored as kreds -1 with
    // its number, a district's as its number with systemnr -1, a national one as -1/-1. They are
    // -1 and not NULL because SQLite treats NULLs in a unique key as different, and the conflict
    // branch would then not be reached. A change keeps the row's id. The whole line is stored, so
    // a later change to the national line does not show through a level's own.
    TSqlStatement(Db,
        "INSERT INTO laan_til_konto (id, laan_regel_id, lo_type, oplysningsnr, kreds, systemnr, virk_priv_mark, "
        "kode_skat_drift, oplysnings_tekst, konto_grund, konto_spec, konto_niveau, aktiv, aktiv_niveau, vis, slet, "
        "mod_konto_grund, mod_konto_spec, mod_konto_niveau, ajour_init, ajour_dato) VALUES ('LK-' || (SELECT "
        "coalesce(max(rowid), 0) + 1 FROM laan_til_konto), ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, "
        "?14, ?15, ?16, ?17, ?18, ?19, ?20) ON CONFLICT (laan_regel_id, lo_type, oplysningsnr, kreds, systemnr) DO "
        "UPDATE SET virk_priv_mark = excluded.virk_priv_mark, kode_skat_drift = excluded.kode_skat_drift, "
        "oplysnings_tekst = excluded.oplysnings_tekst, konto_grund = excluded.konto_grund, konto_spec = "
        "excluded.konto_spec, konto_niveau = excluded.konto_niveau, aktiv = excluded.aktiv, aktiv_niveau = "
        "excluded.aktiv_niveau, vis = excluded.vis, slet = excluded.slet, mod_konto_grund = excluded.mod_konto_grund, "
        "mod_konto_spec = excluded.mod_konto_spec, mod_konto_niveau = excluded.mod_konto_niveau, ajour_init = "
        "excluded.ajour_init, ajour_dato = excluded.ajour_dato")
        .Bind(1, L.laanRegelId())
        .Bind(2, int(L.loType()))
        .Bind(3, L.oplysningsnr())
        .Bind(4,
            SystemNummer > 0  ? -1
                : KredsNr > 0 ? KredsNr
                              : -1)
        .Bind(5, SystemNummer > 0 ? SystemNummer : -1)
        .Bind(6, Hovedmodul::TegnTekst(L.virkPrivMark()))
        .Bind(7, L.kodeSkatDrift())
        .Bind(8, L.oplysningsTekst())
        .Bind(9, L.kontoGrund())
        .Bind(10, L.kontoSpec())
        .Bind(11, kontoNiveau)
        .Bind(12, int(L.aktivKode()))
        .Bind(13, aktivNiveau)
        .Bind(14, int(L.visKode()))
        .Bind(15, int(L.sletKode()))
        .Bind(16, L.modKontoGrund())
        .Bind(17, L.modKontoSpec())
        .Bind(18, modNiveau)
        .Bind(19, Hovedmodul::Initialer(C))
        .Bind(20, Hovedmodul::Today())
        .Run();
}

// The loan as stored; a new one (its id empty or the client's own) is made for its property.
dataoverforsel::LaanRegelState GemLaan(
    const TCall &C, sqlite3 *Db, int KredsNr, int SystemNummer, const dataoverforsel::TLaanRegelState &L)
{
    // For a new loan this value is replaced below, so an id made up by the client is not stored.
    QString id = L.id();
    int ejendom = L.systemnr();
    if (!Hovedmodul::ErNytId(id)) {
        // A stored loan is judged by the property in its row; the property in the incoming state
        // is ignored, and the update does not write it either. Saving therefore cannot move a loan
        // to another property.
        const dataoverforsel::LaanRegelState gemt = FindLaan(Db, id);
        if (!gemt)
            throw Afvis(Db, kLaanUkendt);
        ejendom = gemt->systemnr();
    } else {
        // A new loan has no stored row to go by, so the property sent is the one checked and used.
        Hovedmodul::KontrollerEjendom(Db, ejendom);
        // Numbers follow the highest rowid: with the three seeded loans in the table the next id
        // is LR-4, and an empty table gives LR-1. The aggregate yields a row in both cases.
        TSqlStatement n(Db, "SELECT coalesce(max(rowid), 0) + 1 FROM laan");
        n.Step();
        id = QStringLiteral("LR-%1").arg(n.Int(0));
    }
    // Comes after both branches because they settle which property the loan has. The call's right
    // goes by kredsNr and systemNummer, and this check ties the loan to that same place.
    if (!PaaNiveau(Db, KredsNr, SystemNummer, ejendom))
        throw Afvis(Db, kLaanUdenforNiveau);
    // A new loan sent without a laan_id gets its own id there. On a change laan_id and
    // system_nummer are left out of the update and keep their stored values. The private share is
    // written in hundredths, the reverse of the division in kLaanKolonner, and nivau becomes the
    // level of this save.
    TSqlStatement(Db,
        "INSERT INTO laan (id, laan_id, system_nummer, virksomhedsnavn, laanenr, isin_kode, amortisation, laantype, "
        "statstype, bemaerk, budget_dato, laan_rente_id, laan_valuta_id, laan_princip_id, laan_virk_priv_id, "
        "laan_ejer_id, laan_regel_id, priv_pct, nivau, ajour_init, ajour_dato) VALUES (?1, CASE WHEN ?2 = '' THEN ?1 "
        "ELSE ?2 END, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21) ON "
        "CONFLICT (id) DO UPDATE SET virksomhedsnavn = excluded.virksomhedsnavn, laanenr = excluded.laanenr, "
        "isin_kode = excluded.isin_kode, amortisation = excluded.amortisation, laantype = excluded.laantype, "
        "statstype = excluded.statstype, bemaerk = excluded.bemaerk, budget_dato = excluded.budget_dato, "
        "laan_rente_id = excluded.laan_rente_id, laan_valuta_id = excluded.laan_valuta_id, laan_princip_id = "
        "excluded.laan_princip_id, laan_virk_priv_id = excluded.laan_virk_priv_id, laan_ejer_id = "
        "excluded.laan_ejer_id, laan_regel_id = excluded.laan_regel_id, priv_pct = excluded.priv_pct, nivau = "
        "excluded.nivau, ajour_init = excluded.ajour_init, ajour_dato = excluded.ajour_dato")
        .Bind(1, id)
        .Bind(2, L.laanId())
        .Bind(3, ejendom)
        .Bind(4, L.virksomhedsnavn())
        .Bind(5, L.Laanenr())
        .Bind(6, L.isinKode())
        .Bind(7, L.amortisation())
        .Bind(8, L.Laantype())
        .Bind(9, L.Statstype())
        .Bind(10, L.Bemaerk())
        .Bind(11, L.BudgetDato())
        .Bind(12, L.laanRenteId())
        .Bind(13, L.laanValutaId())
        .Bind(14, L.laanPrincipId())
        .Bind(15, L.laanVirkPrivId())
        .Bind(16, L.laanEjerId())
        .Bind(17, L.laanRegelId())
        .Bind(18, Hovedmodul::Hundrededele(C, L.privPct()))
        .Bind(19, int(NiveauAf(KredsNr, SystemNummer)))
        .Bind(20, Hovedmodul::Initialer(C))
        .Bind(21, Hovedmodul::Today())
        .Run();
    // Answers with the stored row, including the id given, the level and the new date and
    // initials.
    return FindLaan(Db, id);
}

// Reads one of the code lists in laan_kode. The five state types differ but are filled from the
// same three columns, so the element type is taken from the array type: its values are shared
// pointers, and element_type is the state to build. A list number without rows gives an empty
// array.
template<class TArray>
TArray Koder(sqlite3 *Db, int Liste)
{
    TArray koder;
    TSqlStatement q(Db, "SELECT id, kode, tekst FROM laan_kode WHERE liste = ?1 ORDER BY kode");
    q.Bind(1, Liste);
    while (q.Step())
        koder.append(RowValue<typename TArray::value_type::element_type>(q));
    return koder;
}

} // namespace LaanStandin
} // namespace

// The tables are created so that a table referred to comes before the one that refers to it:
// codes, groups, then ISIN codes and account lines. Existing tables are left unchanged, so a new
// column here does not reach a database that has them.
void CreateLaanSchema(sqlite3 *Db)
{
    // Holds five lists in one table, told apart by liste. The id must be unique across the lists,
    // as the groups refer to it alone.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS laan_kode (
        id TEXT PRIMARY KEY,
        liste INTEGER NOT NULL,
        kode INTEGER NOT NULL,
        tekst TEXT NOT NULL))");
    // The references show that a code exists, not that it comes from the right list; laan_rente_id
    // could hold a currency code as far as the table is concerned.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS laan_regel_gruppe (
        id TEXT PRIMARY KEY,
        laan_rente_id TEXT NOT NULL REFERENCES laan_kode,
        laan_valuta_id TEXT NOT NULL REFERENCES laan_kode,
        laan_princip_id TEXT NOT NULL REFERENCES laan_kode,
        laan_virk_priv_id TEXT NOT NULL REFERENCES laan_kode,
        laan_ejer_id TEXT NOT NULL REFERENCES laan_kode))");
    // An ISIN code names one group at the most, while a group may have several codes.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS laan_isin (
        isin_kode TEXT PRIMARY KEY,
        laan_regel_id TEXT NOT NULL REFERENCES laan_regel_gruppe))");
    // The private share in hundredths of a per cent.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS laan (
        id TEXT PRIMARY KEY,
        laan_id TEXT NOT NULL,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        virksomhedsnavn TEXT NOT NULL,
        laanenr TEXT NOT NULL,
        isin_kode TEXT NOT NULL,
        amortisation TEXT NOT NULL,
        laantype TEXT NOT NULL,
        statstype TEXT NOT NULL,
        bemaerk TEXT NOT NULL,
        budget_dato INTEGER NOT NULL,
        laan_rente_id TEXT NOT NULL,
        laan_valuta_id TEXT NOT NULL,
        laan_princip_id TEXT NOT NULL,
        laan_virk_priv_id TEXT NOT NULL,
        laan_ejer_id TEXT NOT NULL,
        laan_regel_id TEXT NOT NULL,
        priv_pct INTEGER NOT NULL,
        nivau INTEGER NOT NULL,
        ajour_init TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL))");
    // A line of a group at a level: national (-1, -1), a district's (kreds, -1) or a property's (-1, systemnr).
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS laan_til_konto (
        id TEXT PRIMARY KEY,
        laan_regel_id TEXT NOT NULL REFERENCES laan_regel_gruppe,
        lo_type INTEGER NOT NULL,
        oplysningsnr INTEGER NOT NULL,
        kreds INTEGER NOT NULL,
        systemnr INTEGER NOT NULL,
        virk_priv_mark TEXT NOT NULL,
        kode_skat_drift TEXT NOT NULL,
        oplysnings_tekst TEXT NOT NULL,
        konto_grund INTEGER NOT NULL,
        konto_spec INTEGER NOT NULL,
        konto_niveau INTEGER NOT NULL,
        aktiv INTEGER NOT NULL,
        aktiv_niveau INTEGER NOT NULL,
        vis INTEGER NOT NULL,
        slet INTEGER NOT NULL,
        mod_konto_grund INTEGER NOT NULL,
        mod_konto_spec INTEGER NOT NULL,
        mod_konto_niveau INTEGER NOT NULL,
        ajour_init TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        UNIQUE (laan_regel_id, lo_type, oplysningsnr, kreds, systemnr)))");
}

// Connects the facade's loan calls to the functions above. Lists and the ISIN look-up run in With
// under read access; saving and deleting run in a transaction and need a right to the place
// concerned.
void RegisterLaan(TFacade &Facade)
{
    using namespace LaanStandin;
    Facade.listLaanRegelGruppe(TAccess::Read, [](TCall &C, TFacade::TListLaanRegelGruppe &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            dataoverforsel::LaanRegelGruppeStateArray grupper;
            // An empty ISIN code gives the full list of groups, a known one gives its group and an
            // unknown one gives an empty list. With the seeded codes DK0009700029 finds LRG-1.
            TSqlStatement q(Db,
                "SELECT id, laan_rente_id AS laanRenteId, laan_valuta_id AS laanValutaId, laan_princip_id AS "
                "laanPrincipId, laan_virk_priv_id AS laanVirkPrivId, laan_ejer_id AS laanEjerId FROM laan_regel_gruppe "
                "WHERE ?1 = '' OR id IN (SELECT laan_regel_id FROM laan_isin WHERE isin_kode = ?1) ORDER BY id");
            // Trimmed first, so a code of blanks counts as empty and lists the groups without a
            // filter.
            q.Bind(1, A.isinKode.trimmed());
            while (q.Step())
                grupper.append(RowValue<dataoverforsel::TLaanRegelGruppeState>(q));
            return grupper;
        });
    });
    Facade.listLaanRegler(TAccess::Read, [](TCall &C, TFacade::TListLaanRegler &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            dataoverforsel::LaanRegelStateArray laan;
            // The three alternatives exclude each other and follow the same precedence as
            // PaaNiveau: the property if given, else the district's properties, else the loans of
            // the whole country. A change to one of the two must be made in the other.
            TSqlStatement q(Db,
                std::string("SELECT ") + kLaanKolonner
                    + " FROM laan WHERE (?2 > 0 AND system_nummer = ?2) OR (?2 <= 0 AND ?1 > 0 AND system_nummer IN "
                      "(SELECT system_nummer FROM ejendom WHERE kreds_nr = ?1)) OR (?2 <= 0 AND ?1 <= 0) ORDER BY "
                      "system_nummer, laanenr");
            q.Bind(1, A.kredsNr).Bind(2, A.systemNummer);
            while (q.Step())
                laan.append(Laan(q));
            return laan;
        });
    });
    Facade.listLaanTilKonto(TAccess::Read, [](TCall &C, TFacade::TListLaanTilKonto &A) {
        // The three lists are filled in the call itself instead of being returned as a result.
        C.Server.Db.With([&A](sqlite3 *Db) {
            ListLinier(Db, A.kredsNr, A.systemNummer, A.laanRegel, A.omsaetning, A.status, A.efterpostering);
        });
    });
    Facade.gemLaanRegel(
        TAccess::Change(Right::ByPlace("kredsNr", "systemNummer")), [](TCall &C, TFacade::TGemLaanRegel &A) {
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                // Given takes the loan out of the request inside the transaction, ahead of the
                // checks GemLaan makes.
                return GemLaan(C, Db, A.kredsNr, A.systemNummer, Hovedmodul::Given(A.laanRegel, "Lånet"));
            });
        });
    // The call carries just an id, so the place for the right is read from the stored loan: no
    // district, and the loan's property.
    Facade.sletLaan(TAccess::Change(Right::Stored("id", "SELECT NULL, system_nummer FROM laan WHERE id = ?1")),
        [](TCall &C, TFacade::TSletLaan &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                // Deleting an unknown id would otherwise pass without notice, since a DELETE that
                // finds no row is not an error in SQLite.
                if (!FindLaan(Db, A.id))
                    throw Afvis(Db, kLaanUkendt);
                TSqlStatement(Db, "DELETE FROM laan WHERE id = ?1").Bind(1, A.id).Run();
            });
        });
    Facade.gemLaanTilKonto(
        TAccess::Change(Right::ByPlace("kredsNr", "systemNummer")), [](TCall &C, TFacade::TGemLaanTilKonto &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const dataoverforsel::TLaanRegelState &laan = Hovedmodul::Given(A.laanRegel, "Lånet");
                // The loan must belong to the level the line is saved at, before the line is
                // written.
                if (!PaaNiveau(Db, A.kredsNr, A.systemNummer, laan.systemnr()))
                    throw Afvis(Db, kLaanUdenforNiveau);
                // The line is stored for its rule group at this level and not for the loan. Saved
                // nationally, it shows for the group's loans in the whole country, except where a
                // district or property has its own line.
                GemLinie(C, Db, A.kredsNr, A.systemNummer, Hovedmodul::Given(A.laanTilKonto, "Kontolinien"));
                // Listed again in the same transaction, so the answer holds the saved line
                // together with the levels its choices ended at.
                ListLinier(Db, A.kredsNr, A.systemNummer, A.laanRegel, A.omsaetning, A.status, A.efterpostering);
            });
        });
    // The numbers 0 to 4 are the values of liste that SeedLaan stores the five lists under; they
    // must be changed in both places together.
    Facade.listLaanOpsaetning(TAccess::Read, [](TCall &C, TFacade::TListLaanOpsaetning &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            A.laanForrentListe = Koder<dataoverforsel::LaanForrentStateArray>(Db, 0);
            A.laanValutaListe = Koder<dataoverforsel::LaanValutaStateArray>(Db, 1);
            A.laanPrincipListe = Koder<dataoverforsel::LaanPrincipStateArray>(Db, 2);
            A.laanVirkPrivListe = Koder<dataoverforsel::LaanVirkPrivStateArray>(Db, 3);
            A.laanEjerListe = Koder<dataoverforsel::LaanEjerStateArray>(Db, 4);
        });
    });
    // The set-up of the loan's ISIN code, when the code is known; the loan is not stored.
    Facade.vaelgLaanOpsatningUdFraIsin(TAccess::Read, [](TCall &C, TFacade::TVaelgLaanOpsatningUdFraIsin &A) {
        // Without a loan there is nothing to fill in, so the call ends before the database is
        // used.
        if (!A.laanRegel)
            return;
        C.Server.Db.With([&A](sqlite3 *Db) {
            TSqlStatement q(Db,
                "SELECT g.id, g.laan_rente_id, g.laan_valuta_id, g.laan_princip_id, g.laan_virk_priv_id, "
                "g.laan_ejer_id FROM laan_isin i JOIN laan_regel_gruppe g ON g.id = i.laan_regel_id WHERE "
                "i.isin_kode = ?1");
            // Compared without surrounding blanks, as in listLaanRegelGruppe.
            q.Bind(1, A.laanRegel->isinKode().trimmed());
            // For an unknown code the loan keeps the group and set-up it came with.
            if (!q.Step())
                return;
            // The group and its five codes are set together so that they agree. DK0009398765 gives
            // LRG-2 with LF-2, LV-1, LP-3, LVP-1 and LE-1.
            A.laanRegel->setLaanRegelId(q.Text(0));
            A.laanRegel->setLaanRenteId(q.Text(1));
            A.laanRegel->setLaanValutaId(q.Text(2));
            A.laanRegel->setLaanPrincipId(q.Text(3));
            A.laanRegel->setLaanVirkPrivId(q.Text(4));
            A.laanRegel->setLaanEjerId(q.Text(5));
        });
    });
}

// Østergård's two loans of Demo Realkredit: a fixed-rate annuity on the land and the farmhouse, a fifth of it
// private, and an interest-only adjustable-rate loan on the stables. Two bonds of the securities overview name
// the same two groups. Both groups post their interest and
// contributions on interest expenses against the creditors, the debt at the year's end on the creditors alone,
// and the accrued interest as an adjusting posting.
void SeedLaan(sqlite3 *Db)
{
    using namespace LaanStandin;
    // One seed code: its id, the list it belongs to, its number within that list and its text.
    struct TKode
    {
        const char *Id;
        // 0 to 4, in the order in which listLaanOpsaetning fills its lists.
        int Liste;
        int Kode;
        const char *Tekst;
    };
    // The ids are named again in the groups below, so a renamed id must be changed there as well.
    constexpr TKode koder[]
        = {{"LF-1", 0, 1, "Fast rente"}, {"LF-2", 0, 2, "Rentetilpasning"}, {"LF-3", 0, 3, "Variabel rente (Cibor)"},
            {"LV-1", 1, 1, "DKK"}, {"LV-2", 1, 2, "EUR"}, {"LP-1", 2, 1, "Annuitet"}, {"LP-2", 2, 2, "Serielån"},
            {"LP-3", 2, 3, "Afdragsfrit"}, {"LVP-1", 3, 1, "Virksomhed"}, {"LVP-2", 3, 2, "Privat"},
            {"LE-1", 4, 1, "Fælles"}, {"LE-2", 4, 2, "Ejer"}, {"LE-3", 4, 3, "Ægtefælle"}};
    // The codes go in first because the groups refer to them. Ids are plain ASCII and read as
    // Latin-1; the texts hold Danish letters in UTF-8 and must be converted as such.
    for (const TKode &k : koder)
        TSqlStatement(Db, "INSERT INTO laan_kode (id, liste, kode, tekst) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, QString::fromLatin1(k.Id))
            .Bind(2, k.Liste)
            .Bind(3, k.Kode)
            .Bind(4, QString::fromUtf8(k.Tekst))
            .Run();
    // The two groups share currency, use and owner, and differ in interest and repayment.
    TStandinDatabase::Exec(Db,
        "INSERT INTO laan_regel_gruppe (id, laan_rente_id, laan_valuta_id, laan_princip_id, laan_virk_priv_id, "
        "laan_ejer_id) VALUES ('LRG-1', 'LF-1', 'LV-1', 'LP-1', 'LVP-1', 'LE-1'), ('LRG-2', 'LF-2', 'LV-1', 'LP-3', "
        "'LVP-1', 'LE-1')");
    // Comes after the groups it refers to. The first two codes are those of the loans below, which
    // makes the loans' groups agree with their ISIN codes.
    TStandinDatabase::Exec(Db,
        "INSERT INTO laan_isin (isin_kode, laan_regel_id) VALUES ('DK0009512345', 'LRG-1'), ('DK0009398765', 'LRG-2'), "
        "('DK0009700029', 'LRG-1'), ('DK0009700045', 'LRG-2')");
    const int aar = Hovedmodul::DemoAar();
    // The seed loans linked to a group. Their five set-up codes are not listed here, as the insert
    // copies them from the group.
    const struct
    {
        const char *Id, *Laanenr, *Isin, *Amortisation, *Laantype, *Statstype, *Bemaerk, *Gruppe;
        // In hundredths of a per cent like the column: 2000 is 20 per cent.
        int PrivPct;
        // A date as one number, year, month and day: for the year 2026 it is 20260101.
        int Budget;
    } laan[] = {
        {"LR-1", "10001-2015-01", "DK0009512345", "Annuitet 30 år", "Obligationslån", "Fast rente", "Jord og stuehus",
            "LRG-1", 2000, aar * 10000 + 101},
        {"LR-2", "10001-2021-02", "DK0009398765", "Afdragsfrit 10 år", "F3 rentetilpasning", "Variabel rente",
            "Svinestald", "LRG-2", 0, aar * 10000 + 101},
    };
    for (const auto &l : laan) {
        // Inserting from a SELECT on the group copies its five codes into the loan, so the two
        // cannot differ at the start. A group id without a row would insert no loan and raise no
        // error, so Gruppe must name a group stored above.
        TSqlStatement(Db,
            "INSERT INTO laan (id, laan_id, system_nummer, virksomhedsnavn, laanenr, isin_kode, amortisation, "
            "laantype, statstype, bemaerk, budget_dato, laan_rente_id, laan_valuta_id, laan_princip_id, "
            "laan_virk_priv_id, laan_ejer_id, laan_regel_id, priv_pct, nivau, ajour_init, ajour_dato) SELECT ?1, ?1, "
            "5001, 'Demo Realkredit', ?2, ?3, ?4, ?5, ?6, ?7, ?8, laan_rente_id, laan_valuta_id, laan_princip_id, "
            "laan_virk_priv_id, laan_ejer_id, id, ?9, 2, 'DEMO', ?10 FROM laan_regel_gruppe WHERE id = ?11")
            .Bind(1, QString::fromLatin1(l.Id))
            .Bind(2, QString::fromLatin1(l.Laanenr))
            .Bind(3, QString::fromLatin1(l.Isin))
            .Bind(4, QString::fromUtf8(l.Amortisation))
            .Bind(5, QString::fromUtf8(l.Laantype))
            .Bind(6, QString::fromUtf8(l.Statstype))
            .Bind(7, QString::fromUtf8(l.Bemaerk))
            .Bind(8, l.Budget)
            .Bind(9, l.PrivPct)
            .Bind(10, aar * 10000 + 115)
            .Bind(11, QString::fromLatin1(l.Gruppe))
            .Run();
    }
    // A loan of a second mortgage bank, reported this year and not yet linked to a rule group: its ISIN code
    // names none, so the adviser chooses its group.
    TSqlStatement(Db,
        "INSERT INTO laan (id, laan_id, system_nummer, virksomhedsnavn, laanenr, isin_kode, amortisation, laantype, "
        "statstype, bemaerk, budget_dato, laan_rente_id, laan_valuta_id, laan_princip_id, laan_virk_priv_id, "
        "laan_ejer_id, laan_regel_id, priv_pct, nivau, ajour_init, ajour_dato) VALUES ('LR-3', 'LR-3', 5001, "
        "'Demo Kreditforening', '10001-2026-03', 'DK0009287650', 'Serielån 20 år', 'Obligationslån', '', "
        "'Maskinhus', ?1, '', '', '', '', '', '', 0, 2, 'DEMO', ?2)")
        .Bind(1, aar * 10000 + 101)
        .Bind(2, aar * 10000 + 301)
        .Run();
    // The account lines given to both groups. Type and number together identify a line within a
    // group, so a pair may occur once here.
    const struct
    {
        LaanOplysningType Type;
        int Nr;
        const char *R;
        const char *Tekst;
        // Account and contra account. The status line has -1/-1 as its contra account, the stored
        // form of an empty one.
        int Konto, Underkonto, ModKonto, ModUnderkonto;
    } linier[] = {
        {LaanOplysningType::OMSAETNING, 101, "D", "Rente", 5010, 0, 6310, 0},
        {LaanOplysningType::OMSAETNING, 102, "D", "Bidrag", 5010, 0, 6310, 0},
        {LaanOplysningType::STATUS, 201, "S", "Restgæld ultimo", 6310, 0, -1, -1},
        {LaanOplysningType::EFTERPOSTERING, 301, "D", "Periodiseret rente", 5010, 0, 6310, 0},
    };
    // Runs on across both groups, giving LK-1 to LK-4 for LRG-1 and LK-5 to LK-8 for LRG-2. In a
    // table filled from empty this matches the rowids, so the first new line saved by GemLinie
    // becomes LK-9.
    int nummer = 0;
    for (const char *gruppe : {"LRG-1", "LRG-2"}) {
        for (const auto &l : linier) {
            // Stored with kreds and systemnr at -1, the national level. Linier falls back on these
            // rows when neither the district nor the property has its own.
            TSqlStatement(Db,
                "INSERT INTO laan_til_konto (id, laan_regel_id, lo_type, oplysningsnr, kreds, systemnr, "
                "virk_priv_mark, kode_skat_drift, oplysnings_tekst, konto_grund, konto_spec, konto_niveau, aktiv, "
                "aktiv_niveau, vis, slet, mod_konto_grund, mod_konto_spec, mod_konto_niveau, ajour_init, ajour_dato) "
                "VALUES (?1, ?2, ?3, ?4, -1, -1, 'V', ?5, ?6, ?7, ?8, 0, 1, 0, 1, 0, ?9, ?10, 0, 'LANDSADM', ?11)")
                .Bind(1, QStringLiteral("LK-%1").arg(++nummer))
                .Bind(2, QString::fromLatin1(gruppe))
                .Bind(3, int(l.Type))
                .Bind(4, l.Nr)
                .Bind(5, QString::fromLatin1(l.R))
                .Bind(6, QString::fromUtf8(l.Tekst))
                .Bind(7, l.Konto)
                .Bind(8, l.Underkonto)
                .Bind(9, l.ModKonto)
                .Bind(10, l.ModUnderkonto)
                .Bind(11, aar * 10000 + 105)
                .Run();
        }
    }
    // Needed for the refusals to have a text, since Afvis passes on the code and the parameters
    // but not the constant's wording.
    for (const TLaanFejl &t : {kLaanUkendt, kLaanIkkeKoblet, kLaanKontoUkendt, kLaanUdenforNiveau})
        Hovedmodul::GemFejltekst(Db, t.Code, 1, QString::fromUtf8(t.Text));
}

} // namespace Dataoverforsel
