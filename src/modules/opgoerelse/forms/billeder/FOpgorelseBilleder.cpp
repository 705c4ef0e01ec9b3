/*
 * Holds the table of picture forms with their menu, window and help texts, and the few pictures
 * that differ from their template class. Registrer walks the table once and hands each row to
 * TBilledController under the code of its class, with empty titles filled in from the caption;
 * Find and the title functions read the same constant table and need no registration first. The
 * picture classes below mostly pass column sets to a template's constructor or override its hooks
 * for sort orders, new lines and control states. Overrides of new lines and control states run the
 * template's version first and then add their own part.
 */
#include "modules/opgoerelse/forms/billeder/FOpgorelseBilleder.h"

#include <algorithm>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QRadioButton>

#include "controls/Q27Grid.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/opgoerelse/controlclasses/AbstraktOpgoerelsesBilledeFunktioner.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/supplerende/FVurderingsoplysninger.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"

using K = TSkabelonKolonner;

namespace {

// Error code that VisVurderingsoplysninger answers with a second call instead of an error message.
constexpr int kUkendtBbrNummer = 1790020;

// Each row holds the function that yields the form class, the menu caption with its "&" shortcut,
// the window title and the help title. An empty title is derived: "&Aktier" with two empty texts
// gives the window title "Aktier" and the help title "Hjælp til Aktier". Use "" and not a null
// pointer, since the first character is read without a check. Captions are not unique
// ("&Prioritetsgæld" stands twice), so look a row up by class. The texts are read as UTF-8, so the
// source must be stored that way.
const TBilledKatalogPost kBilledKatalog[] = {
    {&FormClass<TfrmIndlaan>, "&Indlån og andre tilgodehavender", "", ""},
    {&FormClass<TfrmTilgodehavender>, "Vare&tilgodehavender", "", ""},
    {&FormClass<TfrmAndenGaeld>, "Anden &gæld", "", ""},
    {&FormClass<TfrmVaregaeld>, "&Varegæld", "", ""},
    {&FormClass<TfrmAktier>, "&Aktier", "", ""},
    {&FormClass<TfrmObligationer>, "&Obligationer", "", ""},
    {&FormClass<TfrmPantebreve>, "Pante&breve", "", ""},
    {&FormClass<TfrmFinanslaan>, "&Finanslån", "", ""},
    {&FormClass<TfrmPrioritetsgaald>, "&Prioritetsgæld", "", ""},
    {&FormClass<TfrmHenlaeggelser>, "&Henlæggelser", "", ""},
    {&FormClass<TfrmEgneProdukter>, "&Egne produkter, privat andel af udgifter", "",
        "Hjælp til Egne produkter, privat andel af udgifter og moms"},
    {&FormClass<TfrmKoebAfEjendom>, "&Køb af ejendom", "Køb af ejendom (8100)", "Hjælp til Køb af ejendom"},
    {&FormClass<TfrmKoebAfEjendom2>, "Køb af ejendom &2", "Køb af ejendom 2 (8105)", "Hjælp til Køb af ejendom 2"},
    {&FormClass<TfrmSalgAfEjendom>, "&Salg af ejendom", "Salg af ejendom (8110)", "Hjælp til Salg af ejendom"},
    {&FormClass<TfrmSalgAfEjendom2>, "Sa&lg af ejendom 2", "Salg af ejendom 2 (8115)", "Hjælp til Salg af ejendom 2"},
    {&FormClass<TfrmGrundforbedring>, "&Grundforbedring", "Investering i grundforbedring (8140)",
        "Hjælp til Investering i grundforbedring"},
    {&FormClass<TfrmBeboelse>, "&Beboelse", "Investering i beboelse (8150)", "Hjælp til Investering i beboelse"},
    {&FormClass<TfrmDriftsbygninger>, "&Driftsbygninger", "Investering i driftsbygninger (8155)",
        "Hjælp til Investering i driftsbygninger"},
    {&FormClass<TfrmRettigheder>, "&Rettigheder", "Investering i rettigheder (8160)",
        "Hjælp til Investering i rettigheder"},
    {&FormClass<TfrmInventar>, "&Inventar", "Inventar (8170)", "Hjælp til Inventar"},
    {&FormClass<TfrmAndenVirksomhed>, "&Anden virksomhed", "Investering i anden virksomhed (8185)",
        "Hjælp til Investering i anden virksomhed"},
    {&FormClass<TfrmPrivatAndel>, "&Privat andel af udgifter (ikke momsbelagt)", "", ""},
    {&FormClass<TfrmDriftsmidler>, "Blandet ben&yttede driftsmidler",
        "Køb og salg af blandet benyttede driftsmidler (8190)",
        "Hjælp til Køb og salg af blandet benyttede driftsmidler"},
    {&FormClass<TfrmBesaetningsNedskrivning>, "Forskelsbeløb (&N)", "Forskelsbeløb",
        "Hjælp til Besætningsnedskrivning"},
    {&FormClass<TfrmBesaetningHeste>, "&Heste", "", ""},
    {&FormClass<TfrmBesaetningFaarOgGeder>, "Får og &Geder", "", ""},
    {&FormClass<TfrmBesaetningSpecielle>, "Spe&cielle Husdyr", "", ""},
    {&FormClass<TfrmBesaetningKvaegSalg>, "K&væg - salgsbesætning", "Kvæg Salgsbesætning",
        "Hjælp til Kvæg, salgsbesætning"},
    {&FormClass<TfrmBesaetningSvin>, "&Svin", "", ""},
    {&FormClass<TfrmBesaetningKvaegStam>, "&Kvæg - stambesætning", "Kvæg Stambesætning",
        "Hjælp til Kvæg, stambesætning"},
    {&FormClass<TfrmBesaetningFjerkrae>, "&Fjerkræ", "", ""},
    {&FormClass<TfrmBesaetningPelsdyr>, "&Pelsdyr", "", ""},
    {&FormClass<TfrmPrioritetsgaeldAnden>, "&Prioritetsgæld", "Anden virksomhed - Prioritetsgæld",
        "Hjælp til Prioritetsgæld"},
    {&FormClass<TfrmIndlaanAnden>, "&Indlån, varegæld og fast ejendom",
        "Anden virksomhed - Indlån, varegæld og fast ejendom",
        "Hjælp til Indlån, varegæld og fast ejendom - anden virksomhed"},
    {&FormClass<TfrmTilgodehavenderAnden>, "&Tilgodehavender og henlæggelser",
        "Anden virksomhed - Tilgodehavender og henlæggelser",
        "Hjælp til Tilgodehavender og henlæggelser - anden virksomhed"},
    {&FormClass<TfrmPantebreveAnden>, "&Værdipapirer og pantebreve", "Anden virksomhed - Værdipapirer og pantebreve",
        ""},
    {&FormClass<TfrmBalanceAndenVirksomhed>, "B&alance overført fra I/S", "Anden virksomhed - Balance overført fra I/S",
        ""},
    {&FormClass<TfrmOpgoerelseMarkKorn>, "&Korn", "", ""},
    {&FormClass<TfrmOpgoerelseMarkKraftfoder>, "Kraf&tfoder", "", ""},
    {&FormClass<TfrmOpgoerelseMarkFroe>, "&Frø", "", ""},
    {&FormClass<TfrmOpgoerelseMarkBaelgplanter>, "Olie- og b&ælgplanter (Ærter, Raps)", "", ""},
    {&FormClass<TfrmOpgoerelseMarkRoer>, "&Roer", "", ""},
    {&FormClass<TfrmOpgoerelseMarkKartofler>, "K&artofler", "", ""},
    {&FormClass<TfrmOpgoerelseMarkIndustriafgroeder>, "&Industri- og tørringsafgrøder", "", ""},
    {&FormClass<TfrmOpgoerelseGartneriafgroeder>, "&Gartneriafgrøder", "", ""},
    {&FormClass<TfrmOpgoerelseMarkGrovfoder>, "Gr&ovfoder", "", "Hjælp til Mark - Grovfoder"},
    {&FormClass<TfrmOpgoerelseMarkEnergiNonfood>, "&Energi - Nonfood", "Energi - nonfood", ""},
    {&FormClass<TfrmOpgoerelseMarkGoedning>, "G&ødning", "", ""},
    {&FormClass<TfrmOpgoerelseMarkPlantevaern>, "&Planteværn (kemikalier)", "", ""},
    {&FormClass<TfrmOpgoerelseMarkDiverse>, "&Diverse markbrug", "", ""},
    {&FormClass<TfrmOpgoerelseMarkDiverseHusdyr>, "&Husdyr - diverse og dyrlæge", "", ""},
    {&FormClass<TfrmOpgoerelseOevrigtAndreErhverv>, "&Andre erhverv DB", "", "Hjælp til Øvrigt - Andre erhverv"},
    {&FormClass<TfrmOpgoerelseOevrigtMaskinstation>, "&Maskinstation (AE: Honorarer mv.)", "Maskinstation", ""},
    {&FormClass<TfrmOpgoerelseOevrigtBortforpagtning>, "&Bortforpagtning og udleje", "", ""},
    {&FormClass<TfrmOpgoerelseOevrigtVindmoelle>, "&Vindmølle (AE: Tab debitorer mv.)", "Vindmølle", ""},
    {&FormClass<TfrmOpgoerelseOevrigtSkov>, "&Skov og råstoffer mm.", "", ""},
    {&FormClass<TfrmOpgoerelseOevrigtTilskud>, "&Tilskud og andre indtægter", "", ""},
    {&FormClass<TfrmOpgoerelseOevrigtEnergi>, "&Energi", "", ""},
    {&FormClass<TfrmOpgoerelseOevrigtLoenPrMand>, "&Lønudgifter", "", "Hjælp til Øvrigt - Løn pr. mand"},
    {&FormClass<TfrmOpgoerelseOevrigtLoenDiverse>, "And&re lønomkostninger", "", ""},
    {&FormClass<TfrmOpgoerelseOevrigtForsikring>, "&Forsikring, kontorhold, rådgivning mm.",
        "Forsikring, kontorhold mm.", ""},
    {&FormClass<TfrmOpgoerelseOevrigtDiverse>, "&Diverse og forpagtning", "", ""},
    {&FormClass<TfrmOpgoerelseBeholdningAnden>, "&Beholdninger og varelager",
        "Anden virksomhed - Beholdninger og varelager", "Hjælp til Anden virksomed - Beholdninger og varelager"},
    {&FormClass<TfrmOpgoerelseResultatAnden1>, "Resultat anden virksomhed &1", "Resultat anden virksomhed 1 (8200)",
        "Hjælp til Resultat anden virksomhed"},
    {&FormClass<TfrmOpgoerelseResultatAnden2>, "Resultat anden virksomhed &2", "Resultat anden virksomhed 2 (8210)",
        "Hjælp til Resultat anden virksomhed"},
    {&FormClass<TfrmOpgoerelseResultatAnden3>, "Resultat anden virksomhed &3", "Resultat anden virksomhed 3 (8220)",
        "Hjælp til Resultat anden virksomhed"},
    {&FormClass<TfrmOpgoerelseMellemregning1>, "Mellemregning 899&1", "", "Hjælp til Mellemregning"},
    {&FormClass<TfrmOpgoerelseMellemregning2>, "Mellemregning 899&2", "", "Hjælp til Mellemregning"},
    {&FormClass<TfrmOpgoerelseMellemregning3>, "Mellemregning 899&3", "", "Hjælp til Mellemregning"},
    {&FormClass<TfrmOpgoerelseMellemregning4>, "Mellemregning 899&4", "", "Hjælp til Mellemregning"},
    {&FormClass<TfrmOpgoerelseMellemregning5>, "Mellemregning 899&5", "", "Hjælp til Mellemregning"},
    {&FormClass<TfrmOpgoerelseMellemregning6>, "Mellemregning 899&6", "", "Hjælp til Mellemregning"},
    {&FormClass<TfrmOpgoerelseMellemregning7>, "Mellemregning 899&7", "", "Hjælp til Mellemregning"},
    {&FormClass<TfrmOpgoerelseMellemregning8>, "Mellemregning 899&8", "", "Hjælp til Mellemregning"},
    {&FormClass<TfrmOpgoerelseMellemregning9>, "Mellemregning 899&9", "", "Hjælp til Mellemregning"},
    {&FormClass<TfrmOpgoerelseMellemregning0>, "Mellemregning 899&0", "", "Hjælp til Mellemregning"},
    {&FormClass<TfrmOpgoerelseErhvervsindtaegter>, "&Erhvervsindtægter mm.", "", "Hjælp til ErhvervsIndtægter mm."},
    {&FormClass<TfrmOpgoerelsePension>, "&Løn, pension mm.", "", ""},
    {&FormClass<TfrmOpgoerelseSommerhuse>, "Sommerhuse, &bierhverv (anpart)", "", ""},
    {&FormClass<TfrmOpgoerelseAndenKapitalindkomst>, "&Anden kapitalindkomst", "", ""},
    {&FormClass<TfrmOpgoerelseFradragPersonligIndkomst>, "Fradrag personlig &indkomst", "", ""},
    {&FormClass<TfrmOpgoerelseFradragKapitalIndkomst>, "Fradrag &kapitalindkomst", "", ""},
    {&FormClass<TfrmOpgoerelseFradragLigningsmaessige>, "Fradrag ligningsm&æssige", "", ""},
    {&FormClass<TfrmOpgoerelsePrivatforbrug>, "&Privatforbrug", "", ""},
    {&FormClass<TfrmOpgoerelseSkatter>, "&Skatter", "", ""},
    {&FormClass<TfrmOpgoerelseFormue>, "&Formue: Indtægt, udgift, reguleringer", "", ""},
    {&FormClass<TfrmOpgoerelseAfskrivningSamletSkat>, "Samlet s&kat", "Afskrivning - samlet (skat)", ""},
    {&FormClass<TfrmOpgoerelseAfskrivningSamletDrift>, "Samlet d&rift", "Afskrivning - samlet (drift)", ""},
    {&FormClass<TfrmOpgoerelseAfskrivningerOversigtDrift>, "Oversigt &drift", "Afskrivninger oversigt drift", ""},
    {&FormClass<TfrmOpgoerelseAfskrivningerOversigtSkat>, "Oversigt &Skat", "Afskrivninger oversigt skat", ""},
    {&FormClass<TfrmBlandetBenyttedeDriftsmidler>, "Blande&t benyttede driftsmidler", "", ""},
    {&FormClass<TfrmEjendomsvaerdi>, "&Ejendomsværdi", "", ""},
    {&FormClass<TfrmOpgoerelseMaterielleAktiver>, "Private &materielle aktiver", "", ""},
    {&FormClass<TfrmOpgoerelseTvaergaaendeKontrol>, "&Tværgående kontrol", "", ""},
    {&FormClass<TfrmOpgoerelseKapitalAfkastGrundlag>, "&Afkastgrundlag", "", ""},
    {&FormClass<TfrmOpgoerelseIndskudskontoVedStart>, "&Indskudskonto ved start", "", ""},
    {&FormClass<TfrmOpgoerelseISMellemregning>, "Modtag I/&S posteringer", "", "Hjælp til modtag I/S posteringer"},
    {&FormClass<TfrmOpgoerelseISMellemregningFordeling>, "I/S mellemregning og fordeling (&Z)",
        "I/S mellemregning og fordeling", ""},
    {&FormClass<TfrmSelskabsKapital>, "&Selskabskapital", "", ""},
    {&FormClass<TfrmFinansielleReguleringer>, "Finansielle &reguleringer", "", ""},
    {&FormClass<TfrmFinansielleReguleringerAnden>, "Finansielle &reguleringer", "", ""},
    {&FormClass<TfrmImmaterielleAktiver>, "I&mmaterielle aktiver", "", ""},
    {&FormClass<TfrmIndkomstDispSelskaber>, "In&dkomstdisponering selskaber", "", ""},
    {&FormClass<TfrmDriftsFonde>, "&DriftsFonde m.m.", "Driftsfonde m.m.", "Hjælp til DriftsFonde m.m."},
    {&FormClass<TfrmOpgoerelseResultatAnden4>, "Resultat anden virksomhed &4", "Resultat anden virksomhed 4 (8230)",
        "Hjælp til Resultat anden virksomhed"},
    {&FormClass<TfrmOpgoerelseResultatAnden5>, "Resultat anden virksomhed &5", "Resultat anden virksomhed 5 (8240)",
        "Hjælp til Resultat anden virksomhed"},
    {&FormClass<TfrmOpgoerelseResultatAnden6>, "Resultat anden virksomhed &6", "Resultat anden virksomhed 6 (8250)",
        "Hjælp til Resultat anden virksomhed"},
    {&FormClass<TfrmOpgoerelseResultatAnden7>, "Resultat anden virksomhed &7", "Resultat anden virksomhed 7 (8260)",
        "Hjælp til Resultat anden virksomhed"},
    {&FormClass<TfrmOpgoerelseResultatAnden8>, "Resultat anden virksomhed &8 (pr. sp.)",
        "Resultat anden virksomhed 8 (8270)", "Hjælp til Resultat anden virksomhed"},
    {&FormClass<TFrmUdskudtSkat>, "&Udskudt skat", "", ""},
    {&FormClass<TFrmEgenkapital>, "&Egenkapital", "", ""},
};

// Each letter after an "&" once, the "&" itself dropped.
QString UdenGenvej(const char *Caption)
{
    QString tekst = QString::fromUtf8(Caption);
    // Removes every "&", also a doubled one meant to show as a literal sign; no caption in the
    // table has one. A letter in brackets stays behind: "Forskelsbeløb (&N)" would become
    // "Forskelsbeløb (N)", which is why such rows carry a window title of their own.
    tekst.remove(QLatin1Char('&'));
    return tekst;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The catalogue

std::span<const TBilledKatalogPost> TBilledKatalog::Poster()
{
    // The span points into the constant table, so it stays valid as long as the program runs and
    // nobody has to free it.
    return kBilledKatalog;
}

const TBilledKatalogPost *TBilledKatalog::Find(TfrmQ27Class Klasse)
{
    // Linear search by class; with two rows for one class the first would win, so keep one row per
    // class. The result points into the table, and a class without a row, such as a template
    // class, gives null.
    const auto *post = std::find_if(std::begin(kBilledKatalog), std::end(kBilledKatalog),
        [Klasse](const auto &Post) { return Post.Klasse() == Klasse; });
    return post == std::end(kBilledKatalog) ? nullptr : post;
}

QString TBilledKatalog::Vinduestitel(const TBilledKatalogPost &Post)
{
    // The test looks at the first character, so it asks whether the text is empty.
    // TfrmKoebAfEjendom has its own title "Køb af ejendom (8100)"; TfrmObligationer has none and
    // gets "Obligationer" from "&Obligationer". A title given in the table is used as written, so
    // an "&" in it would stay.
    return *Post.Vinduestitel ? QString::fromUtf8(Post.Vinduestitel) : UdenGenvej(Post.MenuCaption);
}

QString TBilledKatalog::HjaelpTitel(const TBilledKatalogPost &Post)
{
    // The fallback builds on the window title and not on the caption, so a window title of its own
    // carries over: "Energi - nonfood" gives "Hjælp til Energi - nonfood". Where the window title
    // ends in a number, as in "Inventar (8170)", the row spells out the help title, or the number
    // would appear there too.
    return *Post.HjaelpTitel ? QString::fromUtf8(Post.HjaelpTitel)
                             : QString::fromUtf8("Hjælp til ") + Vinduestitel(Post);
}

void TBilledKatalog::Registrer()
{
    // A new picture needs a row in the table and a picture code on its class; this loop does the
    // rest. The caption goes in with its "&" intact, while both titles are resolved first.
    for (const TBilledKatalogPost &post : kBilledKatalog) {
        const TfrmQ27Class klasse = post.Klasse();
        TBilledController::RegistrerBillede(TBilledController::BilledKodeAf(klasse), klasse,
            QString::fromUtf8(post.MenuCaption), Vinduestitel(post), HjaelpTitel(post));
    }
    // These nine classes are registered a second way, all with the same pair of numbers. Eight of
    // them also have a row in the catalogue; TfrmSkabelon4 has none and is registered only here.
    RegistrerForm<TfrmSkabelon4>(98, 80);
    RegistrerForm<TfrmTilgodehavender>(98, 80);
    RegistrerForm<TfrmVaregaeld>(98, 80);
    RegistrerForm<TfrmIndlaanAnden>(98, 80);
    RegistrerForm<TfrmTilgodehavenderAnden>(98, 80);
    RegistrerForm<TfrmOpgoerelseMellemregning9>(98, 80);
    RegistrerForm<TfrmOpgoerelseTvaergaaendeKontrol>(98, 80);
    RegistrerForm<TfrmOpgoerelseISMellemregning>(98, 80);
    RegistrerForm<TfrmOpgoerelseISMellemregningFordeling>(98, 80);
}

// ---------------------------------------------------------------------------------------------------
// The pictures with behaviour of their own

TfrmIndlaan::TfrmIndlaan(QWidget *Owner)
    : TfrmSkabelon1(Owner)
{
    // One bit per grid number, so a grid numbered 2 would add 1U << 2 = 4. The three grids are
    // combined with "|", and a grid not named here has its bit clear. The template's constructor
    // has already run, so this value replaces whatever it set.
    setAnvendSortering((1U << GridPrimaer) | (1U << GridKontroller) | (1U << GridTilknyttede));
}

namespace {

K GrovfoderPrimaer()
{
    // Each row pairs a heading with the name of a field on the line; the name is plain text, so
    // the compiler does not catch a misspelling. Headings and names differ in places: "á pris"
    // reads ultimoDiverseSuppl, and the "Indkomst" columns read the saldo fields. Rows may stop
    // early, and the values left out take their defaults, so "Kv2 Primo" lacks the flag that "Kv2
    // ultimo" sets.
    return K::Egne({
        {"R", "regnskabstype", 1, 0, true, true, tyString},
        {"&T", "tjekKode", 1, 0, true, false, tyBoolean},
        {"G", "lavesteGodkendKode", 1, 0, false, true, tyString},
        {"Konto", "kontonummer", 7, 0, true, false, tyEmbedded},
        {"Tekst", "kontotekst", 35, 0, false, false, tyString},
        {"Kv2 ultimo", "ultimoKvantum2", 9, 1, true},
        {"Kv1 ultimo", "ultimoKvantum1", 9, 1, true},
        {"á pris", "ultimoDiverseSuppl", 6, 2, true},
        {"Beløb ultimo", "ultimoBelob", 9, 2, true},
        {"Indkomst Kv1", "saldoKvantum1", 9, 1, true},
        {"Indkomst", "saldoBelob", 9, 2, true},
        {"Kv2 Primo", "primoKvantum2", 9, 1},
        {"Kv1 Primo", "primoKvantum1", 9, 1},
        {"Indkomst Kv2", "saldoKvantum2", 9, 1},
        K::Tegn("V", "kodeVirksomhed", true),
        K::Tegn("P", "kodePerson", true),
        {"St", "kodeSted", 2, 0, true, false, tyInteger},
        {"Prod", "produktionsgren", 4, 0, false, false, tyInteger},
    });
}

K GrovfoderTilknyttet()
{
    // The headings are shorter than in the primary grid, but Kvantum2, Kvantum1 and Indkomst read
    // the same three saldo fields. If one of these fields gets another name on the line, change
    // both column sets.
    return K(K::Tilknyttet,
        {{"Kvantum2", "saldoKvantum2", 9, 1}, {"Kvantum1", "saldoKvantum1", 9, 1}, K::Tekst("Bet", "saldoBet"),
            {"Indkomst", "saldoBelob", 9, 2}});
}

K UdskudtSkatTilknyttet()
{
    // Only the opening and closing amounts, with no quantities and no balance column.
    return K(K::Tilknyttet, {{"Primo", "primoBelob", 13, 2}, {"Ultimo", "ultimoBelob", 13, 2}});
}

} // namespace

TfrmOpgoerelseMarkGrovfoder::TfrmOpgoerelseMarkGrovfoder(QWidget *Owner)
    : TfrmSkabelon9(Owner, GrovfoderPrimaer(), GrovfoderTilknyttet())
{ }

TfrmOpgoerelseOevrigtLoenPrMand::TfrmOpgoerelseOevrigtLoenPrMand(QWidget *Owner)
    : TfrmSkabelon9(Owner)
{ }

void TfrmOpgoerelseOevrigtLoenPrMand::RegistrerSorteringer()
{
    // Replaces the template's sort keys with two: the account specification comes first, and
    // defaultRaekkefoelge comes last, as in the other key lists here.
    RegistrerOrdener({QStringLiteral("kontoSpecifikation"), QStringLiteral("defaultRaekkefoelge")});
}

TfrmOpgoerelseSkatter::TfrmOpgoerelseSkatter(QWidget *Owner)
    : TfrmSkabelon5(Owner)
{ }

void TfrmOpgoerelseSkatter::RegistrerSorteringer()
{
    // The key list shared by both grids: business code, person code, then the default order.
    const QStringList felter
        = {QStringLiteral("kodeVirksomhed"), QStringLiteral("kodePerson"), QStringLiteral("defaultRaekkefoelge")};
    for (int grid : {GridPrimaer, GridTilknyttede}) {
        // Order 0 is registered for both grids whether or not they can be sorted by the user.
        RegistrerOrden(grid, 0, felter);
        // Order 1 exists only for a grid whose bit is set in SorterbareGrids. It puts kodeSted in
        // front of the same keys, giving kodeSted, kodeVirksomhed, kodePerson,
        // defaultRaekkefoelge. Code that asks for order 1 must allow for a grid that has only
        // order 0.
        if (SorterbareGrids() & (1U << grid))
            RegistrerOrden(grid, 1, QStringList{QStringLiteral("kodeSted")} + felter);
    }
}

TfrmOpgoerelseAfskrivningSamletSkat::TfrmOpgoerelseAfskrivningSamletSkat(QWidget *Owner)
    : TfrmSkabelon13(Owner)
{ }

void TfrmOpgoerelseAfskrivningSamletSkat::InitierNyLinie(TOpgoerelseStateCO *Linie)
{
    // The template fills the line first. In the other order, a value it put in regnskabstype would
    // overwrite the letter set below.
    TfrmSkabelon13::InitierNyLinie(Linie);
    // Every new line of this picture starts as type S, whatever the template chose; the sister
    // picture TfrmOpgoerelseAfskrivningSamletDrift uses D.
    Linie->Setregnskabstype(QChar(u'S'));
}

TfrmOpgoerelseAfskrivningSamletDrift::TfrmOpgoerelseAfskrivningSamletDrift(QWidget *Owner)
    : TfrmSkabelon13(Owner)
{ }

void TfrmOpgoerelseAfskrivningSamletDrift::InitierNyLinie(TOpgoerelseStateCO *Linie)
{
    TfrmSkabelon13::InitierNyLinie(Linie);
    // Set after the template's part so that D is the value that stays.
    Linie->Setregnskabstype(QChar(u'D'));
}

TfrmOpgoerelseAfskrivningerOversigtDrift::TfrmOpgoerelseAfskrivningerOversigtDrift(QWidget *Owner)
    : TfrmSkabelon10Drift(Owner)
{ }

TfrmOpgoerelseAfskrivningerOversigtSkat::TfrmOpgoerelseAfskrivningerOversigtSkat(QWidget *Owner)
    : TfrmSkabelon10Skat(Owner)
{ }

TfrmEjendomsvaerdi::TfrmEjendomsvaerdi(QWidget *Owner)
    : TfrmSkabelon15(Owner)
{
    // Kept in a member because UpdateControlStates turns it on and off. The empty key sequence
    // means the command has no keyboard shortcut.
    mniVurderingsoplysninger
        = TilfoejKommando(mniVis, "mniVurderingsoplysninger", QStringLiteral("Vurderingsoplysninger"),
            "tbVurderingsoplysninger", QStringLiteral("Vurderingsoplysninger"), QKeySequence());
    // With the form as context object, Qt drops the connection when the form is destroyed, so the
    // lambda cannot run on a dead form.
    connect(mniVurderingsoplysninger, &QAction::triggered, this, [this] { VisVurderingsoplysninger(); });
    // The primary grid's popup offers it too, after a separator.
    auto *adskiller = new QAction(grPrimaerKonti);
    adskiller->setSeparator(true);
    grPrimaerKonti->addAction(adskiller);
    // A separate action from the one in the menu, so its enabled state has to be set separately as
    // well. The grid is its parent and deletes it; the order of the addAction calls puts it below
    // the separator.
    pmVurderingsoplysninger = new QAction(QStringLiteral("Vurderingsoplysninger"), grPrimaerKonti);
    pmVurderingsoplysninger->setObjectName(QStringLiteral("pmVurderingsoplysninger"));
    grPrimaerKonti->addAction(pmVurderingsoplysninger);
    connect(pmVurderingsoplysninger, &QAction::triggered, this, [this] { VisVurderingsoplysninger(); });
}

void TfrmEjendomsvaerdi::RegistrerSorteringer()
{
    // Counts from the primary grid through GridTilknyttedeSupplerende inclusive, so it relies on
    // the grid constants lying without gaps; a constant inserted between them is covered
    // automatically. Each grid gets order 0 only, with intervalLbnr as the first key.
    for (int grid = GridPrimaer; grid <= GridTilknyttedeSupplerende; ++grid)
        RegistrerOrden(grid, 0,
            {QStringLiteral("intervalLbnr"), QStringLiteral("kontoSpecifikation"),
                QStringLiteral("defaultRaekkefoelge")});
}

void TfrmEjendomsvaerdi::UpdateControlStates()
{
    // The template goes first, so that the two actions end up with the state decided here.
    TfrmSkabelon15::UpdateControlStates();
    // Without a current line there is no BBR number to look up. Both actions follow the same test,
    // so menu and popup agree.
    const bool linie = grPrimaerKonti->GetCurrentObject() != nullptr;
    mniVurderingsoplysninger->setEnabled(linie);
    pmVurderingsoplysninger->setEnabled(linie);
}

// The dialog shows the valuation after the one asked for: the line's BBR number less one shows the line's own.
void TfrmEjendomsvaerdi::VisVurderingsoplysninger()
{
    // The actions are enabled for any current object, so the type is tested here; null or an
    // object of another type ends the method without a message.
    auto *linie = dynamic_cast<TOpgoerelseStateCO *>(grPrimaerKonti->GetCurrentObject());
    if (!linie)
        return;
    // Kept as a lambda so that KaldOgVisFejl can run it and deal with what it throws. It takes the
    // pointer by value, and the line must stay alive until the dialog returns.
    const auto vis = [linie] {
        try {
            // The line's ultimoKvantum2 holds the BBR number: 3 is passed as 2 and shows the third
            // valuation, 1 is passed as 0 and shows the first.
            TfrmVurderingsoplysninger::Vis(5, 20, linie->ultimoKvantum2() - 1);
        } catch (const EKOVSaveException &E) {
            // KaldetsFejl may give null, so that is tested before the code is read. Only the one
            // known code is handled here; everything else goes on unchanged with "throw;", which
            // keeps the original exception. An error from the second call also leaves the lambda,
            // since a catch block does not catch what it throws itself.
            const TKOVError *fejl = KaldetsFejl(E);
            if (!fejl || fejl->Code() != kUkendtBbrNummer)
                throw;
            // A BBR number the server does not know shows the first valuation instead.
            TfrmVurderingsoplysninger::Vis(5, 20, 0);
        }
    };
    KaldOgVisFejl(frameErrorPanel, vis, {.Ryd = true, .ObjektetsFoerst = true, .KastUdenFejl = false});
}

TfrmOpgoerelseISMellemregningFordeling::TfrmOpgoerelseISMellemregningFordeling(QWidget *Owner)
    : TfrmSkabelon17(Owner)
{ }

void TfrmOpgoerelseISMellemregningFordeling::RegistrerSorteringer()
{
    // Only the primary grid gets orders here. When it cannot be sorted not even order 0 is
    // registered, unlike in TfrmOpgoerelseSkatter, where order 0 is unconditional.
    if (!(SorterbareGrids() & (1U << GridPrimaer)))
        return;
    const QStringList felter
        = {QStringLiteral("kontoSpecifikation"), QStringLiteral("regnskabstype"), QStringLiteral("intervalLbnr"),
            QStringLiteral("kontoGrund"), QStringLiteral("kodeVirksomhed"), QStringLiteral("kodePerson"),
            QStringLiteral("kodeSted"), QStringLiteral("produktionsgren"), QStringLiteral("defaultRaekkefoelge")};
    RegistrerOrden(GridPrimaer, 0, felter);
    // The same keys led by kodeSted, so lines of one place stand together before the account
    // specification counts.
    RegistrerOrden(GridPrimaer, 1, QStringList{QStringLiteral("kodeSted")} + felter);
}

TfrmOpgoerelseResultatAnden8::TfrmOpgoerelseResultatAnden8(QWidget *Owner)
    : TfrmSkabelon5(Owner)
{ }

void TfrmOpgoerelseResultatAnden8::RegistrerSorteringer()
{
    // Here intervalLbnr comes second, after the account specification; in TfrmEjendomsvaerdi the
    // same three keys start with intervalLbnr.
    RegistrerOrdener(
        {QStringLiteral("kontoSpecifikation"), QStringLiteral("intervalLbnr"), QStringLiteral("defaultRaekkefoelge")});
}

TFrmUdskudtSkat::TFrmUdskudtSkat(QWidget *Owner)
    : TFrmSkabelon19(Owner, UdskudtSkatTilknyttet())
{ }

void TFrmUdskudtSkat::InitierNyLinie(TOpgoerelseStateCO *Linie)
{
    TFrmSkabelon19::InitierNyLinie(Linie);
    // New lines here are type D, as in TfrmOpgoerelseAfskrivningSamletDrift, and again the
    // template's part has to come first.
    Linie->Setregnskabstype(QChar(u'D'));
}

TFrmEgenkapital::TFrmEgenkapital(QWidget *Owner)
    : TfrmSkabelon1(Owner)
{
    // The form owns the menu and the menu owns its action, so neither needs to be deleted by hand.
    auto *stamdata = new QMenu(QStringLiteral("Stamdata"), this);
    stamdata->setObjectName(QStringLiteral("mniStamdata"));
    mniISfordeling = stamdata->addAction(QStringLiteral("I/S fordeling"));
    mniISfordeling->setObjectName(QStringLiteral("mniISfordeling"));
    // Adds the action to the form as well, since creating it through the menu lists it only there.
    // Ownership stays with the menu.
    addAction(mniISfordeling);
    connect(mniISfordeling, &QAction::triggered, this, [this] {
        // Tested again at the click, because the enabled state is only as fresh as the last
        // UpdateControlStates. Funktioner() can be null, and nothing is opened while it reports
        // itself busy.
        if (Funktioner() && !Funktioner()->ErOptaget())
            Funktioner()->SupplerendeOplysningerDialog();
    });
}

QRadioButton *TFrmEgenkapital::StandardFane()
{
    // Answers with the button for the supplementary information, so this picture has a default tab
    // of its own choice. The button still belongs to the form.
    return rbSupplerendeOplysninger;
}

void TFrmEgenkapital::UpdateControlStates()
{
    TfrmSkabelon1::UpdateControlStates();
    // The same condition as in the click handler; change both together, or the command could look
    // available and do nothing. The null test must come first, as ErOptaget is called on the
    // result.
    mniISfordeling->setEnabled(Funktioner() && !Funktioner()->ErOptaget());
}
