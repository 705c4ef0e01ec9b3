// The statement preview of the tax ("GS") and the operating ("GD") statement: five tabs of lines made from
// the statement lines' balances of the task period and of last year (results, balance, the accounts, the
// private economy and key figures), the remarks of the printout's sections from the national, district
// and property levels, and the results of five years as statistics. Each preview is a new order, whose
// number its lines and remarks are saved under: an edited line text is kept with the order's line, a
// remark of the property's own level is stored, changed and deleted, and of a remark from a level above
// the property keeps only whether it is active for it.

#include <algorithm>
#include <map>

#include <QDate>
#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRows.h"
#include "modules/StandinModules.h"
#include "modules/bankdata/Bankdata.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"
#include "modules/opgoerelsebilleder/OpgoerelseBilleder.h"
#include "modules/opgoerelsebilleder/OpgoerelseBillederAfskrivning.h"
#include "modules/opgoerelsebilleder/OpgoerelseBillederPreview.h"
#include "modules/posteringer/Posteringsfortegn.h"

namespace OpgoerelseBillederPreview {
namespace {

using opgoerelsebilleder::PreviewBemerkningState;
using opgoerelsebilleder::PreviewLinieState;
using OpgoerelseBilleder::TFacade;
using opgoerelsebilleder::TPreviewBemerkningState;
using opgoerelsebilleder::TPreviewLinieState;
using OpgoerelseBillederAfskrivning::Afvist;
using OpgoerelseBillederAfskrivning::TFejl;

// Every refusal below is thrown through Afvist. Where the text holds %1, the throw also passes the
// value that was refused, such as the picture code or the line's id.
constexpr TFejl kBilledeUkendt{
    1793001, "Udskriftsbilledet %1 findes ikke. Vælg skatteregnskabet (GS) eller driftsregnskabet (GD)."};
constexpr TFejl kUdgaveUkendt{1793002, "Udgaven %1 findes ikke. Vælg en udgave fra A til J."};
constexpr TFejl kBestillingUkendt{1793003, "Bestillingen %1 findes ikke på ejendommen."};
constexpr TFejl kLinieUkendt{1793004, "Linien %1 findes ikke i bestillingen."};
constexpr TFejl kLinieFast{1793005, "Teksten i linien %1 kan ikke rettes."};
constexpr TFejl kBemerkningUkendt{1793006, "Bemærkningen %1 findes ikke på ejendommen."};
constexpr TFejl kBemerkningIkkeEjendom{
    1793007, "Bemærkningen er oprettet på lands- eller kredsniveau og kan ikke slettes på ejendommen."};
constexpr TFejl kAfsnitUkendt{1793008, "Udskriften har intet afsnit %1 til bemærkninger."};
constexpr TFejl kAktivUgyldig{1793009, "Aktiv skal være J eller N."};
// SeedDemo passes this array to GemTekster together with its size, so a refusal added above has to
// be listed here too if its text is to go along.
constexpr TFejl kTekster[] = {kBilledeUkendt, kUdgaveUkendt, kBestillingUkendt, kLinieUkendt, kLinieFast,
    kBemerkningUkendt, kBemerkningIkkeEjendom, kAfsnitUkendt, kAktivUgyldig};

// The server's null amount: a column without a figure.
constexpr double kIntetBeloeb = -1e125;

// One printout the preview can make. Requests send the code and preview_bestilling stores it, so
// changing a code would cut existing orders off from their printout; the other members are
// captions only.
struct TBillede
{
    const char *Kode;
    const char *Navn; // the order's name, which its remarks carry
    const char *Resultat; // the caption of the year's result
    const char *Forhold; // the caption of the third remarks section
};

constexpr TBillede kBilleder[] = {
    {"GS", "Skatteregnskab", "Skattemæssigt resultat", "Skattemæssige forhold"},
    {"GD", "Driftsregnskab", "Driftsresultat", "Driftsmæssige forhold"},
};

// The match is exact, so "gs" or an empty code is refused. The reference points into the constant
// table and stays valid for as long as the program runs. The remark calls come here with the code
// stored on their order, the preview with the one in its request.
const TBillede &Billede(const QString &Kode)
{
    for (const TBillede &b : kBilleder) {
        if (Kode == QLatin1String(b.Kode))
            return b;
    }
    throw Afvist(kBilledeUkendt, Kode);
}

// The remarks sections 1 to 3 have tabs 6 to 8; the tabs of the others have no name and stay hidden.
constexpr int kAfsnit = 3;

// Only section 3 depends on the printout: it reads "Skattemæssige forhold" for GS and
// "Driftsmæssige forhold" for GD. Sections 4 to 8 get an empty name.
QString AfsnitNavn(const TBillede &B, int Afsnit)
{
    switch (Afsnit) {
    case 1:
        return QStringLiteral("Bemærkninger");
    case 2:
        return QStringLiteral("Regnskabspraksis");
    case 3:
        return QString::fromUtf8(B.Forhold);
    default:
        return QString();
    }
}

// CreateSchema runs these in array order, so a table stands after those it refers to. IF NOT
// EXISTS leaves an existing table as it is, which means a column added here does not reach a
// database that already has the table. AUTOINCREMENT keeps an order number from being used twice,
// even after its order is deleted. SQLite follows the REFERENCES and CASCADE clauses only on
// connections that have foreign keys turned on.
constexpr const char *kSchema[] = {
    // One order per preview: its number is the one the saves of its lines and remarks send.
    R"(CREATE TABLE IF NOT EXISTS preview_bestilling (
        bestillingsnummer INTEGER PRIMARY KEY AUTOINCREMENT,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        billed_kode TEXT NOT NULL,
        udgave TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_init TEXT NOT NULL))",
    // The order's lines as the preview gave them (the line value's JSON), with the texts saved since.
    R"(CREATE TABLE IF NOT EXISTS preview_linie (
        bestillingsnummer INTEGER NOT NULL REFERENCES preview_bestilling ON DELETE CASCADE,
        linie_id TEXT NOT NULL,
        linie TEXT NOT NULL,
        PRIMARY KEY (bestillingsnummer, linie_id)))",
    // The remarks of the printouts at national (L), district (K) and property (E) level; billed_kode empty
    // for both printouts; afsnit the section, whose tab shows the remark.
    R"(CREATE TABLE IF NOT EXISTS preview_bemerkning (
        id INTEGER PRIMARY KEY,
        niveau TEXT NOT NULL CHECK (niveau IN ('L', 'K', 'E')),
        kreds_nr INTEGER NOT NULL DEFAULT -1,
        system_nummer INTEGER NOT NULL DEFAULT -1,
        billed_kode TEXT NOT NULL DEFAULT '',
        bemtype TEXT NOT NULL DEFAULT 'T',
        afsnit INTEGER NOT NULL,
        del_afsnit INTEGER NOT NULL DEFAULT 0,
        note TEXT NOT NULL DEFAULT '',
        produktions_gren INTEGER NOT NULL DEFAULT -1,
        sekvens INTEGER NOT NULL DEFAULT 0,
        placerings_tekst TEXT NOT NULL DEFAULT '',
        gyldig_fra INTEGER NOT NULL DEFAULT 0,
        gyldig_til INTEGER NOT NULL DEFAULT 0,
        tekst_id TEXT NOT NULL DEFAULT '',
        tekst TEXT NOT NULL DEFAULT '',
        tekst_nummer INTEGER NOT NULL DEFAULT 0,
        aktiv TEXT NOT NULL DEFAULT 'J',
        rekke_foelge INTEGER NOT NULL DEFAULT 0,
        navn TEXT NOT NULL DEFAULT '',
        tolv_maaneders TEXT NOT NULL DEFAULT 'N',
        linje_type TEXT NOT NULL DEFAULT 'NOP',
        formatering TEXT NOT NULL DEFAULT '',
        ajour_dato INTEGER NOT NULL,
        ajour_init TEXT NOT NULL))",
    // Whether a remark of a level above the property is active for it, where the property chose so.
    R"(CREATE TABLE IF NOT EXISTS preview_bemerkning_valg (
        bemerkning_id INTEGER NOT NULL REFERENCES preview_bemerkning ON DELETE CASCADE,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        aktiv TEXT NOT NULL,
        PRIMARY KEY (bemerkning_id, system_nummer)))",
};

// Orders.

struct TBestilling
{
    int SystemNummer = 0;
    QString BilledKode;
};

// The number and the property must both match, so an order belonging to another property is
// refused just like one that does not exist. The saves and the delete start here, which ties the
// order number sent by the caller to the property the call is for.
TBestilling Bestilling(sqlite3 *Db, int SystemNummer, int Nummer)
{
    TSqlStatement q(
        Db, "SELECT billed_kode FROM preview_bestilling WHERE bestillingsnummer = ?1 AND system_nummer = ?2");
    q.Bind(1, Nummer).Bind(2, SystemNummer);
    if (!q.Step())
        throw Afvist(kBestillingUkendt, QString::number(Nummer));
    return {SystemNummer, q.Text(0)};
}

// Lines.

// The lines of one tab: a heading whose text the user may change, a line of column captions and lines of
// amounts for the task period and, when asked, last year, in whole kroner.
class TFane
{
public:
    // Nr is the tab's number from 1 to 5 and becomes part of every line id. SidsteAar decides
    // whether the second column gets a caption and amounts or stays without a figure.
    TFane(int Bestilling, int Nr, bool SidsteAar)
        : FBestilling(Bestilling)
        , FNr(Nr)
        , FSidsteAar(SidsteAar)
    { }

    // Call this first on a new tab: the heading then takes position 1, the captions position 2,
    // and the amounts follow from 3. The heading is the only line given a group number, and
    // GemLinie lets a text be changed only where that number is above 0. Tab 2 gets group 2 and
    // text number 200.
    void Overskrift(const QString &Tekst, int Aar)
    {
        PreviewLinieState l = Ny(Tekst);
        l->setGroupNumber(FNr);
        l->setTextNumber(FNr * 100);
        l->setBold(true);
        Tilfoej(l);
        // The caption line has no text of its own; the years stand in the two text columns above
        // the amounts. With Aar 2024 they read 2024 and 2023, and the second is left empty when
        // last year is not shown.
        PreviewLinieState kolonner = Ny(QString());
        kolonner->setText1(QString::number(Aar));
        kolonner->setText2(FSidsteAar ? QString::number(Aar - 1) : QString());
        kolonner->setBold(true);
        Tilfoej(kolonner);
    }

    // Amounts arrive in øre and are stored as kroner, so 12345 becomes 123.45 and Decimaler only
    // states how many decimals go with the column. Percentages use the same path as hundredths.
    // Without last year the second column gets the null amount, not 0, so a missing year can be
    // told from a year without postings.
    void Beloeb(const QString &Tekst, qint64 NuOere, qint64 SidstOere, bool Sum = false, int Decimaler = 0)
    {
        PreviewLinieState l = Ny(Tekst);
        l->setBold(Sum);
        l->setUnderline(Sum);
        l->setDecimalCount1(Decimaler);
        l->setValue1(double(NuOere) / 100);
        l->setDecimalCount2(Decimaler);
        l->setValue2(FSidsteAar ? double(SidstOere) / 100 : kIntetBeloeb);
        Tilfoej(l);
    }

    opgoerelsebilleder::PreviewArbejdsblokFaneState Fane(const QString &Navn) const
    {
        auto f = std::make_shared<opgoerelsebilleder::TPreviewArbejdsblokFaneState>();
        f->setId(QStringLiteral("%1:%2").arg(FBestilling).arg(FNr));
        f->setName(Navn);
        f->setLinier(FLinier);
        return f;
    }

private:
    // The id is built from the number of lines already added, so the line must go through Tilfoej
    // before Ny is called again. Otherwise two lines share an id and collide on the primary key of
    // preview_linie. The first line of tab 3 in order 12 gets id "12:3:1" and pane id "F03". Level
    // L stands until GemLinie stores a text of the property's own.
    PreviewLinieState Ny(const QString &Tekst) const
    {
        auto l = std::make_shared<TPreviewLinieState>();
        l->setId(QStringLiteral("%1:%2:%3").arg(FBestilling).arg(FNr).arg(FLinier.size() + 1));
        l->setRudeId(QStringLiteral("F%1").arg(FNr, 2, 10, QChar(u'0')));
        l->setLtext(Tekst);
        l->setNiveau(u'L');
        l->setThousandSep(true);
        // All four columns start as the null amount, so headings and captions show no figures.
        // Beloeb fills the first two; columns 3 and 4 keep it.
        l->setValue1(kIntetBeloeb);
        l->setValue2(kIntetBeloeb);
        l->setValue3(kIntetBeloeb);
        l->setValue4(kIntetBeloeb);
        return l;
    }

    void Tilfoej(const PreviewLinieState &L) { FLinier.append(L); }

    int FBestilling;
    int FNr;
    bool FSidsteAar;
    opgoerelsebilleder::PreviewLinieStateArray FLinier;
};

// The last two digits of the account number are split off and both parts are padded with zeros:
// 123456 gives "1234-56" and 50 gives "0000-50", each followed by the account's text from the
// property's chart of accounts.
QString Kontotekst(sqlite3 *Db, int SystemNummer, int Konto)
{
    return QStringLiteral("%1-%2 %3")
        .arg(Konto / 100, 4, 10, QChar(u'0'))
        .arg(Konto % 100, 2, 10, QChar(u'0'))
        .arg(Kontoplan::KontoTekst(
            Db, Kontoplan::EjendommensKontoplan(Db, SystemNummer), Kontoplan::FindNiveau(Db, -1, SystemNummer), Konto));
}

// Last year's balance is passed on even when it is not wanted, since TFane decides whether that
// column is filled.
void Gruppe(TFane &F, const TAar &A, const TGruppe &G, bool Sum = false)
{
    F.Beloeb(QString::fromUtf8(G.Tekst), A.NuAf(G), A.SidstAf(G), Sum);
}

// Index 0 to 4 holds tabs 1 to 5, which Behandl sets as Fane01 to Fane05. The struct is there
// because C++ cannot return a plain array by value.
struct TFaner
{
    opgoerelsebilleder::PreviewArbejdsblokFaneState Fane[5];
};

// The five tabs of lines, whose lines the order keeps.
TFaner Linjefaner(sqlite3 *Db, int SystemNummer, int Bestilling, const TBillede &B, const TAar &A, bool SidsteAar)
{
    TFaner faner;
    const QString resultat = QString::fromUtf8(B.Resultat);

    TFane resultatopgoerelse(Bestilling, 1, SidsteAar);
    resultatopgoerelse.Overskrift(resultat, A.Aar);
    Gruppe(resultatopgoerelse, A, kIndtaegter);
    Gruppe(resultatopgoerelse, A, kOmkostninger);
    // Costs carry a negative sign after Rapportsaldi, so adding them subtracts them: income of
    // 1,000 and costs of -600 give 400 before interest.
    resultatopgoerelse.Beloeb(QStringLiteral("Resultat før renter"), A.NuAf(kIndtaegter) + A.NuAf(kOmkostninger),
        A.SidstAf(kIndtaegter) + A.SidstAf(kOmkostninger), true);
    Gruppe(resultatopgoerelse, A, kRenter);
    // The year's result is read as the balance of its own account range, kResultat, and not added
    // up from the lines above. The private tab and the statistics use the same range, so the
    // figure agrees between them.
    resultatopgoerelse.Beloeb(QStringLiteral("Årets resultat"), A.NuAf(kResultat), A.SidstAf(kResultat), true);
    faner.Fane[0] = resultatopgoerelse.Fane(QStringLiteral("Resultatopgørelse"));

    TFane balance(Bestilling, 2, SidsteAar);
    balance.Overskrift(QStringLiteral("Balance"), A.Aar);
    // The totals are added up in øre from the same groups that are shown, so each total line
    // matches the lines above it exactly.
    qint64 aktiverNu = 0, aktiverSidst = 0, passiverNu = 0, passiverSidst = 0;
    for (const TGruppe &g : kAktiver) {
        Gruppe(balance, A, g);
        aktiverNu += A.NuAf(g);
        aktiverSidst += A.SidstAf(g);
    }
    balance.Beloeb(QStringLiteral("Aktiver i alt"), aktiverNu, aktiverSidst, true);
    for (const TGruppe &g : kPassiver) {
        Gruppe(balance, A, g);
        passiverNu += A.NuAf(g);
        passiverSidst += A.SidstAf(g);
    }
    balance.Beloeb(QStringLiteral("Passiver i alt"), passiverNu, passiverSidst, true);
    faner.Fane[1] = balance.Fane(QStringLiteral("Balance"));

    // Every account with a balance in either year.
    TFane konti(Bestilling, 3, SidsteAar);
    konti.Overskrift(QStringLiteral("Specifikationer"), A.Aar);
    // This starts as a copy of this year's balances. The accounts found only in last year's are
    // then added with 0; try_emplace leaves an account that already has a balance untouched. That
    // way one walk over the map covers both years.
    TSaldi alle = A.Nu;
    for (const auto &[konto, saldo] : A.Sidst)
        alle.try_emplace(konto, 0);
    for (const auto &[konto, saldo] : alle) {
        const qint64 sidst = A.Sidst.count(konto) ? A.Sidst.at(konto) : 0;
        // An account with 0 this year and 5,000 last year is listed only when last year is shown,
        // since its line would otherwise have nothing but a zero. Accounts at zero in both years
        // are left out.
        if (saldo != 0 || (SidsteAar && sidst != 0))
            konti.Beloeb(Kontotekst(Db, SystemNummer, konto), saldo, sidst);
    }
    faner.Fane[2] = konti.Fane(QStringLiteral("Specifikationer"));

    TFane privat(Bestilling, 4, SidsteAar);
    privat.Overskrift(QStringLiteral("Privatøkonomi"), A.Aar);
    privat.Beloeb(QStringLiteral("Årets resultat"), A.NuAf(kResultat), A.SidstAf(kResultat));
    // The drawings, stated as the balance is (a debit positive), leave the result less.
    qint64 tilEgenkapitalNu = A.NuAf(kResultat), tilEgenkapitalSidst = A.SidstAf(kResultat);
    // With a result of 500,000 and drawings of 300,000 the tab ends at 200,000 carried to equity.
    // A group with a credit balance is negative here and raises the amount instead.
    for (const TGruppe &g : kPrivat) {
        Gruppe(privat, A, g);
        tilEgenkapitalNu -= A.NuAf(g);
        tilEgenkapitalSidst -= A.SidstAf(g);
    }
    privat.Beloeb(QStringLiteral("Overført til egenkapital"), tilEgenkapitalNu, tilEgenkapitalSidst, true);
    faner.Fane[3] = privat.Fane(QStringLiteral("Privatøkonomi"));

    // The cost share in percent (with one decimal, held as hundredths) and the result per month.
    const auto procent = [](qint64 Omkostninger, qint64 Indtaegter) {
        // Costs of -450 against income of 1,000 give 4500, which Beloeb divides by 100 to 45
        // percent. Without income the share is 0, which avoids a division by zero. Multiplying as
        // double keeps large øre amounts from overflowing, and the conversion back cuts off
        // whatever is below a hundredth of a percent.
        return Indtaegter == 0 ? 0 : qint64(double(-Omkostninger) * 10000 / double(Indtaegter));
    };
    TFane noegletal(Bestilling, 5, SidsteAar);
    noegletal.Overskrift(QStringLiteral("Nøgletal"), A.Aar);
    Gruppe(noegletal, A, kIndtaegter);
    // The sign is turned because this tab states costs as a positive figure, while the first tab
    // shows them as negative.
    noegletal.Beloeb(QStringLiteral("Omkostninger i alt"), -A.NuAf(kOmkostninger), -A.SidstAf(kOmkostninger));
    noegletal.Beloeb(QStringLiteral("Omkostningsprocent"), procent(A.NuAf(kOmkostninger), A.NuAf(kIndtaegter)),
        procent(A.SidstAf(kOmkostninger), A.SidstAf(kIndtaegter)), false, 1);
    // This is an integer division in øre, so less than one øre is lost: 100000 / 12 gives 8333,
    // shown from 83.33 kroner.
    noegletal.Beloeb(QStringLiteral("Resultat pr. måned"), A.NuAf(kResultat) / 12, A.SidstAf(kResultat) / 12);
    faner.Fane[4] = noegletal.Fane(QStringLiteral("Nøgletal"));

    // The lines are stored under the ids they were given, each as the full JSON value. GemLinie
    // later reads that copy and does not calculate the line again, so a saved order keeps its
    // figures even if postings change afterwards.
    for (const auto &fane : faner.Fane) {
        for (const PreviewLinieState &l : fane->linier()) {
            TSqlStatement(Db, "INSERT INTO preview_linie (bestillingsnummer, linie_id, linie) VALUES (?1, ?2, ?3)")
                .Bind(1, Bestilling)
                .Bind(2, l->id())
                .Bind(3, Bankdata::SomJson(l))
                .Run();
        }
    }
    return faner;
}

// Only the text is taken from the line the caller sends. Amounts, formatting and the rest come
// from the stored copy, which is also what the caller gets back.
PreviewLinieState GemLinie(sqlite3 *Db, int SystemNummer, int Nummer, const TPreviewLinieState &Linie)
{
    // The result is not used; the call is made for its refusal, so that a line can be reached only
    // through an order of this property.
    Bestilling(Db, SystemNummer, Nummer);
    TSqlStatement q(Db, "SELECT linie FROM preview_linie WHERE bestillingsnummer = ?1 AND linie_id = ?2");
    q.Bind(1, Nummer).Bind(2, Linie.id());
    if (!q.Step())
        throw Afvist(kLinieUkendt, Linie.id());
    PreviewLinieState gemt = Bankdata::FraJson<PreviewLinieState>(q.Text(0));
    // An unchanged text writes nothing and is not refused, so a caller may send back a fixed line
    // such as an amount as long as its text is the same.
    if (gemt->ltext() != Linie.ltext()) {
        if (gemt->groupNumber() <= 0)
            throw Afvist(kLinieFast, Linie.id());
        gemt->setLtext(Linie.ltext());
        // Level E marks the text as the property's own, in place of the L that Ny gave the line.
        gemt->setNiveau(u'E');
        TSqlStatement(Db, "UPDATE preview_linie SET linie = ?3 WHERE bestillingsnummer = ?1 AND linie_id = ?2")
            .Bind(1, Nummer)
            .Bind(2, Linie.id())
            .Bind(3, Bankdata::SomJson(gemt))
            .Run();
    }
    return gemt;
}

// Remarks.

// A remark as the property sees it: the level letters of its origin, and the property's own choice of
// whether a remark from above is active.
constexpr const char *kBemerkningKolonner
    = "b.id AS bemRow, b.bemtype AS bemtype, b.niveau AS oprindelsesKode, b.niveau AS bemerkningNiveau, "
      "b.afsnit AS afsnit, b.del_afsnit AS delAfsnit, b.note AS note, b.produktions_gren AS produktionsGren, "
      "b.sekvens AS sekvens, b.placerings_tekst AS placeringsTekst, b.gyldig_fra AS gyldigFra, "
      "b.gyldig_til AS gyldigTil, b.niveau AS gyldigTilNiv, b.tekst_id AS tekstId, b.tekst AS tekst, "
      "b.tekst_nummer AS tekstNummer, CASE b.niveau WHEN 'E' THEN b.tekst_nummer ELSE 0 END AS ejendomTekstNummer, "
      "COALESCE(v.aktiv, b.aktiv) AS aktiv, CASE WHEN v.aktiv IS NULL THEN b.niveau ELSE 'E' END AS aktivNiv, "
      "b.rekke_foelge AS rekkeFoelge, b.niveau AS rekkeFoelgeNiv, b.navn AS navn, b.niveau AS navnNiv, "
      "b.tolv_maaneders AS tolvMaaneders, b.niveau AS tolvMaanedersNiv, b.linje_type AS linjeType, "
      "b.formatering AS formatering FROM preview_bemerkning b JOIN ejendom j ON j.system_nummer = ?1 "
      "LEFT JOIN preview_bemerkning_valg v ON v.bemerkning_id = b.id AND v.system_nummer = ?1 "
      "WHERE (b.niveau = 'L' OR (b.niveau = 'K' AND b.kreds_nr = j.kreds_nr) OR (b.niveau = 'E' "
      "AND b.system_nummer = ?1)) AND b.billed_kode IN ('', ?2)";

// The id is read by position, so b.id has to stay the first column of kBemerkningKolonner. The
// order name is not stored with the remark: one that belongs to both printouts carries the name of
// the printout it is being read for.
PreviewBemerkningState BemerkningAf(const TSqlStatement &Q, const TBillede &B)
{
    PreviewBemerkningState b = RowValue<TPreviewBemerkningState>(Q);
    b->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    b->setBestillingsNavn(QString::fromUtf8(B.Navn));
    return b;
}

opgoerelsebilleder::PreviewBemerkningStateArray Bemerkninger(
    sqlite3 *Db, int SystemNummer, const TBillede &B, int Afsnit)
{
    // kBemerkningKolonner already ends inside its WHERE clause, so callers add conditions with AND
    // and number their own parameters from ?3; ?1 is the property and ?2 the printout. Inactive
    // remarks are returned as well, and the validity dates do not filter. The id settles the order
    // between remarks with the same rekke_foelge.
    TSqlStatement q(
        Db, std::string("SELECT ") + kBemerkningKolonner + " AND b.afsnit = ?3 ORDER BY b.rekke_foelge, b.id");
    q.Bind(1, SystemNummer).Bind(2, QString::fromLatin1(B.Kode)).Bind(3, Afsnit);
    opgoerelsebilleder::PreviewBemerkningStateArray result;
    while (q.Step())
        result.append(BemerkningAf(q, B));
    return result;
}

// The stored remark of the id that the property sees; refused when it sees none.
PreviewBemerkningState Bemerkning(sqlite3 *Db, int SystemNummer, const TBillede &B, const QString &Id)
{
    // The id is looked up under the same conditions as the lists, so a remark of another property,
    // another district or only the other printout is refused as unknown.
    TSqlStatement q(Db, std::string("SELECT ") + kBemerkningKolonner + " AND b.id = ?3");
    q.Bind(1, SystemNummer).Bind(2, QString::fromLatin1(B.Kode)).Bind(3, Hovedmodul::RowOfId(Id));
    if (!q.Step())
        throw Afvist(kBemerkningUkendt, Id);
    return BemerkningAf(q, B);
}

QString Tegn(QChar C)
{
    return Hovedmodul::TegnTekst(C);
}

// A save ends in one of three ways. A remark from national or district level gets only the
// property's choice of active or not. A new remark with no counterpart above is inserted at
// property level, and an existing property remark is overwritten. Each way returns the remark read
// back from the database.
PreviewBemerkningState GemBemerkning(
    sqlite3 *Db, const TCall &Call, int SystemNummer, int Nummer, const TPreviewBemerkningState &R)
{
    // The printout comes from the stored order and not from the remark sent, so it decides which
    // remarks the rest of the save can see.
    const TBillede &billede = Billede(Bestilling(Db, SystemNummer, Nummer).BilledKode);
    // This is checked before anything is written, because the choice for a remark from above and
    // the property's own remark both store this letter.
    if (R.aktiv() != u'J' && R.aktiv() != u'N')
        throw Afvist(kAktivUgyldig);
    qint64 row = Hovedmodul::RowOfId(R.id());
    // A remark from above that the property switches comes as a new remark of the property with the
    // text number of the one it stands in for: the property's choice for that remark.
    if (Hovedmodul::ErNytId(R.id()) && R.tekstNummer() > 0) {
        // Section and text number together identify the remark from above, and the lowest id wins
        // if several match. When none matches, row stays as it was and the remark is saved as a
        // new one of the property, keeping the text number it came with.
        TSqlStatement q(Db,
            std::string("SELECT ") + kBemerkningKolonner
                + " AND b.afsnit = ?3 AND b.tekst_nummer = ?4 AND b.niveau <> 'E' ORDER BY b.id");
        q.Bind(1, SystemNummer).Bind(2, QString::fromLatin1(billede.Kode)).Bind(3, R.afsnit()).Bind(4, R.tekstNummer());
        if (q.Step())
            row = q.Int(0);
    }
    // This is entered for a known id and for a new one just matched to a remark from above. If the
    // id gives no row, the caller's own id is passed on, so the refusal names what was sent.
    if (!Hovedmodul::ErNytId(R.id()) || row != 0) {
        const QString id = row != 0 ? Hovedmodul::IdOfRow(row) : R.id();
        const PreviewBemerkningState gemt = Bemerkning(Db, SystemNummer, billede, id);
        // For a remark from above the rest of what was sent, such as a changed text or order, is
        // dropped. The primary key on remark and property makes INSERT OR REPLACE keep one choice,
        // the latest.
        if (gemt->oprindelsesKode() != u'E') {
            TSqlStatement(Db,
                "INSERT OR REPLACE INTO preview_bemerkning_valg (bemerkning_id, system_nummer, aktiv) "
                "VALUES (?1, ?2, ?3)")
                .Bind(1, row)
                .Bind(2, SystemNummer)
                .Bind(3, Tegn(R.aktiv()))
                .Run();
            // Reading it again brings in the choice: the remark now shows the property's aktiv
            // with level E for that field, while its origin stays L or K.
            return Bemerkning(Db, SystemNummer, billede, id);
        }
    }
    // The check stands after the branch above because a choice stores no section. Behandl loads
    // remarks for sections 1 to 3 only, so one saved under section 4 would not appear in any tab.
    if (R.afsnit() < 1 || R.afsnit() > kAfsnit)
        throw Afvist(kAfsnitUkendt, QString::number(R.afsnit()));
    // The insert sets the level, the owner and the columns that have no default; the update below
    // fills in the rest. The empty billed_kode makes the remark belong to both printouts, so one
    // written in the GS preview shows up in GD too.
    if (row == 0) {
        TSqlStatement(Db,
            "INSERT INTO preview_bemerkning (niveau, system_nummer, billed_kode, afsnit, ajour_dato, ajour_init) "
            "VALUES ('E', ?1, '', ?2, ?3, ?4)")
            .Bind(1, SystemNummer)
            .Bind(2, R.afsnit())
            .Bind(3, Hovedmodul::Today())
            .Bind(4, Hovedmodul::Initialer(Call))
            .Run();
        // This must be read before any other insert on the connection, since SQLite keeps only the
        // latest row id.
        row = sqlite3_last_insert_rowid(Db);
    }
    // The statement selects by id alone. It relies on the steps above, by which the row is either
    // just inserted or seen by this property at level E. Level, owner and printout are not among
    // the columns set, so an edit cannot move a remark to another property. A blank type becomes T
    // and a blank line type NOP, the same values as the table's defaults.
    TSqlStatement(Db,
        "UPDATE preview_bemerkning SET bemtype = ?2, afsnit = ?3, del_afsnit = ?4, note = ?5, produktions_gren = ?6, "
        "sekvens = ?7, placerings_tekst = ?8, gyldig_fra = ?9, gyldig_til = ?10, tekst_id = ?11, tekst = ?12, "
        "tekst_nummer = ?13, aktiv = ?14, rekke_foelge = ?15, navn = ?16, tolv_maaneders = ?17, linje_type = ?18, "
        "formatering = ?19, ajour_dato = ?20, ajour_init = ?21 WHERE id = ?1")
        .Bind(1, row)
        .Bind(2, R.bemtype().isNull() || R.bemtype() == u' ' ? QStringLiteral("T") : Tegn(R.bemtype()))
        .Bind(3, R.afsnit())
        .Bind(4, R.delAfsnit())
        .Bind(5, R.note())
        .Bind(6, R.produktionsGren())
        .Bind(7, R.sekvens())
        .Bind(8, R.placeringsTekst())
        .Bind(9, R.gyldigFra())
        .Bind(10, R.gyldigTil())
        .Bind(11, R.tekstId())
        .Bind(12, R.tekst())
        .Bind(13, R.tekstNummer())
        .Bind(14, Tegn(R.aktiv()))
        .Bind(15, R.rekkeFoelge())
        .Bind(16, R.navn())
        .Bind(17, Tegn(R.tolvMaaneders()))
        .Bind(18, R.linjeType().isEmpty() ? QStringLiteral("NOP") : R.linjeType())
        .Bind(19, R.formatering())
        .Bind(20, Hovedmodul::Today())
        .Bind(21, Hovedmodul::Initialer(Call))
        .Run();
    return Bemerkning(Db, SystemNummer, billede, Hovedmodul::IdOfRow(row));
}

// Only a remark of the property's own level goes; the answer is the remark without its id.
PreviewBemerkningState SletBemerkning(sqlite3 *Db, int SystemNummer, int Nummer, const TPreviewBemerkningState &R)
{
    const TBillede &billede = Billede(Bestilling(Db, SystemNummer, Nummer).BilledKode);
    // The remark is read before the delete because the answer is made from it. The same call
    // refuses an id the property cannot see.
    const PreviewBemerkningState gemt = Bemerkning(Db, SystemNummer, billede, R.id());
    if (gemt->oprindelsesKode() != u'E')
        throw Afvist(kBemerkningIkkeEjendom);
    TSqlStatement(Db, "DELETE FROM preview_bemerkning WHERE id = ?1").Bind(1, Hovedmodul::RowOfId(R.id())).Run();
    gemt->setId(QString());
    return gemt;
}

// The preview.

// The year's result in whole kroner.
int Resultat(const TSaldi &Saldi)
{
    // The division cuts toward zero: 12345678 øre gives 123456 kroner and -150 øre gives -1.
    return int(Sum(Saldi, kResultat.Fra, kResultat.Til) / 100);
}

// Dates are numbers of the form yyyymmdd. The step goes through QDate because subtracting 10000
// could give a day that does not exist: 20240229 one year back becomes 20230228.
int AarTilbage(int Dato, int Aar)
{
    return Hovedmodul::Dato(Hovedmodul::AfDato(Dato).addYears(-Aar));
}

// The order is inserted before anything is calculated, since its number goes into the ids of the
// tabs, lines and statistics and into the key of the stored lines. The checks of printout and
// edition come before that insert.
void Behandl(sqlite3 *Db, const TCall &Call, const opgoerelsebilleder::TPreviewInState &In,
    opgoerelsebilleder::TPreviewOutState &Out)
{
    const int systemNummer = In.sysNummer();
    const OpgoerelseBilleder::TOpgavePeriode periode = OpgoerelseBilleder::OpgavePeriode(Db, systemNummer);
    const TBillede &billede = Billede(In.billedUndertype());
    // The comparison is on the character itself, so lowercase letters and a blank edition are
    // refused.
    if (In.udgave() < u'A' || In.udgave() > u'J')
        throw Afvist(kUdgaveUkendt, QString(In.udgave()));
    TSqlStatement(Db,
        "INSERT INTO preview_bestilling (system_nummer, billed_kode, udgave, ajour_dato, ajour_init) "
        "VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, systemNummer)
        .Bind(2, QString::fromLatin1(billede.Kode))
        .Bind(3, QString(In.udgave()))
        .Bind(4, Hovedmodul::Today())
        .Bind(5, Hovedmodul::Initialer(Call))
        .Run();
    const int bestilling = int(sqlite3_last_insert_rowid(Db));
    Out.setId(QStringLiteral("%1:%2:%3").arg(systemNummer).arg(QLatin1String(billede.Kode)).arg(bestilling));
    Out.setBestillingsnummer(bestilling);
    // Versions 0 to 9 are returned as sent; any other value, negative ones included, becomes 0.
    Out.setBeregningVersion(In.beregningVersion() >= 0 && In.beregningVersion() <= 9 ? In.beregningVersion() : 0);
    // Left to the server, the operating statement takes the internal accounts and the tax statement not.
    Out.setBeregningIntern(In.beregnIntern() ? QLatin1String(billede.Kode) == QLatin1String("GD") : In.intern());
    Out.setErBilledeBeroertTidlBeregnet(false);

    // These balances feed both the line tabs and the newest statistics figure, so the two cannot
    // disagree within one preview.
    const TAar aar = AarsSaldi(Db, systemNummer, periode);
    const TFaner faner = Linjefaner(Db, systemNummer, bestilling, billede, aar, In.visSidsteAar());
    Out.setFane01(faner.Fane[0]);
    Out.setFane02(faner.Fane[1]);
    Out.setFane03(faner.Fane[2]);
    Out.setFane04(faner.Fane[3]);
    Out.setFane05(faner.Fane[4]);

    // The order of the setters is what links a section to its tab: the first entry is section 1 in
    // tab 6, the last is section 8 in tab 13. All eight tabs are set, also those without remarks.
    void (opgoerelsebilleder::TPreviewOutState::*const bemerkningsfaner[])(
        const opgoerelsebilleder::PreviewBemerkningFaneState &)
        = {&opgoerelsebilleder::TPreviewOutState::setFane06, &opgoerelsebilleder::TPreviewOutState::setFane07,
            &opgoerelsebilleder::TPreviewOutState::setFane08, &opgoerelsebilleder::TPreviewOutState::setFane09,
            &opgoerelsebilleder::TPreviewOutState::setFane10, &opgoerelsebilleder::TPreviewOutState::setFane11,
            &opgoerelsebilleder::TPreviewOutState::setFane12, &opgoerelsebilleder::TPreviewOutState::setFane13};
    // Walked by range, not by index: the sanitizer build miscomputed the index into this local array of
    // member pointers and the stand-in ended mid-answer.
    int afsnit = 0;
    for (const auto saetFane : bemerkningsfaner) {
        ++afsnit;
        auto f = std::make_shared<opgoerelsebilleder::TPreviewBemerkningFaneState>();
        f->setId(QStringLiteral("%1:%2").arg(bestilling).arg(afsnit + 5));
        f->setName(AfsnitNavn(billede, afsnit));
        if (afsnit <= kAfsnit)
            f->setLinier(Bemerkninger(Db, systemNummer, billede, afsnit));
        (Out.*saetFane)(f);
    }

    // The task period's result and those of the four years before it, the oldest first.
    Out.setStatistikTitle(QStringLiteral("Årets resultat de seneste fem år"));
    opgoerelsebilleder::PreviewStatistikStateArray statistik;
    // Each year is the task period moved back by whole years, whereas the last-year column uses
    // the task's own last-year period when it has one. The two can therefore differ for that year.
    // Year 0 reuses the balances already read instead of querying again.
    for (int tilbage = 4; tilbage >= 0; --tilbage) {
        const int fra = AarTilbage(periode.Fra, tilbage);
        const int til = AarTilbage(periode.Til, tilbage);
        auto s = std::make_shared<opgoerelsebilleder::TPreviewStatistikState>();
        s->setId(QStringLiteral("%1:%2").arg(bestilling).arg(fra));
        s->setValue(Resultat(tilbage == 0 ? aar.Nu : Rapportsaldi(Db, systemNummer, fra, til)));
        // The label is the year the period ends in, so a period from 20230701 to 20240630 is
        // labelled 2024.
        s->setDescription(QString::number(Hovedmodul::AfDato(til).year()));
        statistik.append(s);
    }
    Out.setStatistik(statistik);
    Out.setStatusOplysninger(
        OpgoerelseBilleder::BilledeStatusoplysninger(Db, systemNummer, QString::fromLatin1(billede.Kode)));
    Out.setBundledCallStat(opgoerelsebilleder::BundledCallStatus::BUNDLEDCALLSTATUS_OK);
}

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();
    // The preview orders a printout of the property and stores its calculation.
    facade.behandlPreview(
        TAccess::Change(Right::Property("inState.sysNummer")), [](TCall &C, TFacade::TBehandlPreview &A) {
            const auto &in = Hovedmodul::Given(A.inState, "Forhåndsvisningens inddata");
            auto out = std::make_shared<opgoerelsebilleder::TPreviewOutState>();
            C.Server.Db.Transaction([&](sqlite3 *Db) { Behandl(Db, C, in, *out); });
            // The answer is handed over only after the transaction has returned, so a refusal
            // thrown inside it leaves outState unset.
            A.outState = out;
        });
    facade.savePreviewLinie(
        TAccess::Change(Right::ByPlace("kredsnr", "systemNummer")), [](TCall &C, TFacade::TSavePreviewLinie &A) {
            const auto &linie = Hovedmodul::Given(A.linie, "Linien");
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return GemLinie(Db, A.systemNummer, A.bestillingsnummer, linie); });
        });
    facade.saveBemPreview(
        TAccess::Change(Right::ByPlace("kredsnr", "systemNummer")), [](TCall &C, TFacade::TSaveBemPreview &A) {
            const auto &bemerkning = Hovedmodul::Given(A.bemerkning, "Bemærkningen");
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return GemBemerkning(Db, C, A.systemNummer, A.bestillingsnummer, bemerkning); });
        });
    facade.deleteBemPreview(
        TAccess::Change(Right::ByPlace("kredsnr", "systemNummer")), [](TCall &C, TFacade::TDeleteBemPreview &A) {
            const auto &bemerkning = Hovedmodul::Given(A.bemerkning, "Bemærkningen");
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return SletBemerkning(Db, A.systemNummer, A.bestillingsnummer, bemerkning); });
        });
}

void CreateSchema(sqlite3 *Db)
{
    for (const char *sql : kSchema)
        TStandinDatabase::Exec(Db, sql);
}

// A text as rich text: characters outside ASCII as the code page's escapes (\uN beyond it).
QString Rtf(const QString &Tekst)
{
    // The header opens a group that the return statement closes. It selects code page 1252, which
    // the two-digit escapes below refer to, and Arial at 10 points, as \fs counts half points.
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ");
    for (const QChar c : Tekst) {
        // Backslash and braces are RTF's own control characters and need a backslash in front to
        // appear as text. An "ø" (U+00F8) becomes \'f8, and a character from U+0100 up is written
        // by its decimal number, followed by the question mark that older readers show instead.
        if (c == u'\\' || c == u'{' || c == u'}')
            rtf += QLatin1Char('\\') + c;
        else if (c.unicode() < 128)
            rtf += c;
        else if (c.unicode() < 256)
            rtf += QStringLiteral("\\'%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        else
            rtf += QStringLiteral("\\u%1?").arg(c.unicode());
    }
    return rtf + QStringLiteral("\\par}");
}

// The printouts' remarks: two national ones, in the first two sections, and Østergård's own on its
// partnership.
void SeedDemo(sqlite3 *Db)
{
    OpgoerelseBillederAfskrivning::GemTekster(Db, 793, "Udskriftsvisning", kTekster, int(std::size(kTekster)));
    struct TDemoBemerkning
    {
        const char *Niveau;
        int SystemNummer;
        int Afsnit;
        int RekkeFoelge;
        int TekstNummer;
        const char *Navn;
        const char *Tekst;
    };
    // A system number of -1 means no property, as in the table's default. In section 1 the order
    // values 10 and 20 place the property's own remark after the national one. The national text
    // numbers are what GemBemerkning looks up when the property switches such a remark on or off.
    constexpr TDemoBemerkning kDemo[] = {
        {"L", -1, 1, 10, 9001, "Grundlag",
            "Regnskabet er udarbejdet på grundlag af de bogførte posteringer og de oplysninger, ejeren har givet."},
        {"L", -1, 2, 10, 9002, "Afskrivninger", "Maskiner og inventar afskrives med 25 % af den skattemæssige saldo."},
        {"E", 5001, 1, 20, 1, "Interessentskab",
            "Østergård drives som interessentskab af to interessenter med 60 % og 40 %."},
    };
    // This builds 1 January of the demo year as a date number: 2024 gives 20240101. Only the
    // property's remark is valid from that day; the national ones get 0.
    const int aarsStart = Hovedmodul::DemoAar() * 10000 + 101;
    // Columns not named in the insert take the table's defaults: the remarks are active, of type T
    // and, with an empty billed_kode, part of both printouts.
    for (const TDemoBemerkning &b : kDemo) {
        TSqlStatement(Db,
            "INSERT INTO preview_bemerkning (niveau, system_nummer, afsnit, rekke_foelge, tekst_nummer, navn, tekst, "
            "gyldig_fra, ajour_dato, ajour_init) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, 'DEMO')")
            .Bind(1, QString::fromLatin1(b.Niveau))
            .Bind(2, b.SystemNummer)
            .Bind(3, b.Afsnit)
            .Bind(4, b.RekkeFoelge)
            .Bind(5, b.TekstNummer)
            .Bind(6, QString::fromUtf8(b.Navn))
            .Bind(7, Rtf(QString::fromUtf8(b.Tekst)))
            .Bind(8, b.SystemNummer < 0 ? 0 : aarsStart)
            .Bind(9, Hovedmodul::Today())
            .Run();
    }
}

} // namespace

TSaldi Rapportsaldi(sqlite3 *Db, int SystemNummer, int Fra, int Til)
{
    TSaldi saldi = OpgoerelseBilleder::Saldi(Db, SystemNummer, Fra, Til);
    // Only accounts up to the end of the result range change sign; the ones after it stay with a
    // debit as positive, which the balance and private tabs count on. The loop can stop at the
    // first higher account because the map is sorted by account number.
    for (auto s = saldi.begin(); s != saldi.end() && s->first <= kResultat.Til; ++s)
        s->second = Posteringsfortegn::SomKassebog(s->second);
    return saldi;
}

// Each end of last year's period is replaced on its own when it is 0. With a task period of
// 20240101 to 20241231 and no last year given, the comparison runs from 20230101 to 20231231.
TAar AarsSaldi(sqlite3 *Db, int SystemNummer, const OpgoerelseBilleder::TOpgavePeriode &P)
{
    const int sidsteFra = P.SidsteFra != 0 ? P.SidsteFra : AarTilbage(P.Fra, 1);
    const int sidsteTil = P.SidsteTil != 0 ? P.SidsteTil : AarTilbage(P.Til, 1);
    TAar aar;
    aar.Nu = Rapportsaldi(Db, SystemNummer, P.Fra, P.Til);
    aar.Sidst = Rapportsaldi(Db, SystemNummer, sidsteFra, sidsteTil);
    // The year shown in the captions is the one the period ends in, which matters when it crosses
    // a new year.
    aar.Aar = Hovedmodul::AfDato(P.Til).year();
    return aar;
}

} // namespace OpgoerelseBillederPreview

// A const object at namespace scope is private to its source file unless it is first declared
// extern; this declaration lets other files link to the module.
extern const TStandinModule OpgoerelseBillederPreviewModule;
// The entries are the module's name, its handlers, its schema and its demo data. SeedDemo writes
// to preview_bemerkning, so the schema function has to run before it.
const TStandinModule OpgoerelseBillederPreviewModule
    = {"opgoerelsebilleder-preview", &OpgoerelseBillederPreview::RegisterHandlers,
        &OpgoerelseBillederPreview::CreateSchema, &OpgoerelseBillederPreview::SeedDemo};
