// The error texts of bank data: those the server refuses with, and those the bank-data and import
// screens show of their own, in the areas of their codes. "%s" takes the additional texts in order.

#include <QString>
#include <QStringList>

#include "modules/bankdata/Bankdata.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Bankdata {
namespace {

// One area of error texts, as SeedTekster stores it: the number that its codes carry and its name
// in UTF-8.
struct TOmraade
{
    int Nr;
    const char *Navn;
};

// The area number stands in a code between the leading 1 and the last three digits: 1505001
// belongs to 505, 1611010 to 611. The screen texts below fall in these five areas, so a screen
// code outside them would get no area name from here.
constexpr TOmraade kOmraader[] = {
    {505, "Indlæs data"},
    {506, "Kontorelationer"},
    {611, "Overfør bankdata"},
    {612, "Opsætning af bankdata"},
    {613, "Bankdata og importfiltre"},
};

// The number of "%s" in a text must match the additional texts that come with its code: 1611011
// takes one, on its second line. The "\r" is only a divider for GemBankdataTekst and is not
// stored.
constexpr TFejl kSkaermTekster[] = {
    {1505001, "Opsætningen er ikke gemt. Gem den, eller fortryd ændringerne."},
    {1505101, "Angiv importfilter til kassefilen og hovedbetalingsart, før du starter overførslen."},
    {1505102, "Angiv importfilter til kontoplanfilen, før du starter overførslen."},
    {1505103, "Feltet %s skal være et helt tal."},
    {1506004, "Der er kontorelationer uden Q27-konto."},
    {1506005, "Søg enten på ekstern konto eller på Q27-konto. Tøm det andet søgefelt."},
    {1506006, "Søg enten på Q27-konto eller på ekstern konto. Tøm det andet søgefelt."},
    {1506007, "Flere kontorelationer har denne Q27-konto. Tryk Enter for at gå til den næste."},
    {1506008, "Der er ingen (flere) kontorelationer med denne Q27-konto."},
    {1506009, "Der er ingen kontorelation med denne eller en højere ekstern konto."},
    {1506015, "Filen findes ikke."},
    {1506017, "Der er kontorelationer til konti, som ikke findes i kontoplanen."},
    {1611010, "Bankposteringerne er overført til kasseregistreringen."},
    {1611011, "Nogle bankposteringer kunne ikke gemmes. Ret de røde linier.\rIkke gemt: %s."},
    {1612001, "Vælg en opsætning, og angiv dens betalingsart."},
    {1612002, "Betalingsart R kan ikke bruges af brugertype %s."},
    {1612003, "Betalingsart O og R kræver en mellemregningskonto."},
    {1612004, "Betalingsart I kan ikke bruges til bankdata."},
    {1612006, "Angiv navnet på importfilteret."},
    {1612008, "En af opsætningerne skal være aktiv."},
    {1613004, "To felter har samme feltnummer."},
    {1613006, "Feltet %s skal være et tal."},
    {1613007, "Feltet %s skal være en dato i filterets datoformat."},
    {1613010, "Et importfilter kan ikke gemmes på et højere niveau end det niveau, det hører til."},
    {1613019, "Vil du overføre linierne til ejendommen?"},
    {1613020, "Kontrollér de konverterede linier, før du starter overførslen."},
    {1613021, "Overførslen er gennemført."},
    {1613023, "Teksten passer til flere koblinger. Vælg et kontoforslag."},
    {1613024, "Der er markerede linier med flere kontoforslag. Vil du overføre alligevel?"},
    {1613025, "Koblingerne bliver ikke aktive hos modtageren. Vil du kopiere alligevel?"},
    {1613026, "Den nye opsætning bruges, næste gang du henter en bankfil."},
    {1613027, "Hent en bankfil med Hent bankfil (Ctrl+H)."},
    {1613028, "Ejendommen har ingen opsætning af bankdata. Opret en med Ny."},
    {1613029, "Den valgte opsætning er ikke aktiv."},
    {1613030, "Vil du slette importfilteret?"},
};

// Built from the refusal constants themselves, so that code and wording have one definition and
// the stored text cannot drift from the constant. SeedTekster stores only what is listed: a new
// refusal constant needs an entry here to reach the table.
constexpr TFejl kServerTekster[]
    = {kIngenAdgang, kFilterNavnFindes, kFilterNavnMangler, kFilterUkendt, kIkkeLegaliseret, kOpsaetningUkendt,
        kKontorelationUkendt, kKontorelationFindes, kSammenhaengUkendt, kKontoTekstUkendt, kFilUgyldig,
        kFilAndenEjendom, kFilUdenHoved, kIntetKassefilter, kLinieUgyldig, kKopierErstatter, kSammeEjendom,
        kTekstMangler, kHovedbetalingsartUkendt, kEjendomUkendt, kKopierFraSamme, kEksternKontoUgyldig, kFilOverfoert};

// A text of several lines ("\r" between them) keeps a line of the table for each.
void GemBankdataTekst(sqlite3 *Db, const TFejl &T)
{
    const QStringList linier = QString::fromUtf8(T.Text).split(u'\r');
    for (int i = 0; i < linier.size(); ++i)
        Hovedmodul::GemFejltekst(Db, T.Code, i + 1, linier.at(i));
}

} // namespace

// Stores the area names, then the screen texts, then the server texts. It opens no transaction of
// its own, so whether a failure halfway leaves some of the texts behind is up to the caller.
void SeedTekster(sqlite3 *Db)
{
    for (const TOmraade &o : kOmraader)
        Hovedmodul::GemFejltekstOmraade(Db, o.Nr, QString::fromUtf8(o.Navn));
    for (const TFejl &t : kSkaermTekster)
        GemBankdataTekst(Db, t);
    for (const TFejl &t : kServerTekster)
        GemBankdataTekst(Db, t);
}

} // namespace Bankdata
