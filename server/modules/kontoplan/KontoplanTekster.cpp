// The error texts of the chart of accounts: those the stand-in refuses with (area 6), and those the
// chart-of-accounts screens show of their own (areas 100, 110 and 610), in the areas of their codes.
// The screens fill "%s" with the additional texts.

#include <QString>

#include <sqlite3.h>

#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"

namespace Kontoplan {
namespace {

// Stores the area names and error texts of the chart of accounts from three constant tables.
// SeedTekster walks them in turn: the areas by number, the screen texts by code and line, and the
// refusals, which come from the same TFejl constants that Refusal takes, so that their codes and
// wording are kept in one place.
struct TOmraade
{
    int Nr;
    const char *Navn;
};

// The second to fourth digits of a screen code give its area: 1100043 falls in 100, 1110021 in 110
// and 1610128 in 610.
constexpr TOmraade kOmraader[] = {
    {6, "Kontoplan og dimensioner"},
    {100, "Kontoplan"},
    {110, "Kontokort og kontokoblinger"},
    {610, "Kasseregistrering"},
};

// One line of a screen text; a text of two lines takes two entries with the same Kode.
struct TLinie
{
    int Kode;
    // Counts from 1 within its Kode.
    int Linie;
    const char *Tekst;
};

constexpr TLinie kSkaermTekster[] = {
    {1100043, 1, "Der findes ingen konto, der begynder med det indtastede nummer."},
    {1100043, 2, "Den første konto efter nummeret vises."},
    {1100044, 1, "Vælg en betalingsart, som ejendommen har tilvalgt eller selv har oprettet."},
    {1100045, 1, "Til-datoen ligger før fra-datoen."},
    {1100060, 1, "Kontoplanen findes ikke blandt de kontoplaner, der kan vælges."},
    {1100083, 1, "Der er ingen konti, hvis tekst indeholder søgeteksten."},
    {1100084, 1, "Angiv en dato, før kontiene markeres som anvendte."},
    {1100086, 1, "Kontoens momskode er ændret på dette niveau."},
    {1100086, 2, "Vil du gemme ændringen?"},
    {1110021, 1, "Der er ikke valgt en opgaveperiode."},
    {1110021, 2, "Vælg en ejendom eller et opgavevalg, før du åbner kontokortet."},
    {1610128, 1, "Feltet kan kun have værdien J, N eller blank."},
};

// A refusal gets its text from SeedTekster only when it stands in this list, so a new TFejl has to
// be added here as well.
constexpr TFejl kServerTekster[] = {kIngenAdgang, kKontoplanUkendt, kKredsUkendt, kEjendomUkendt, kEjendomAndenKreds,
    kEjendomAndenKontoplan, kNiveauUgyldigt, kDatoUgyldig, kAntalUgyldigt, kKontoNrUgyldigt, kKontoNrForskellig,
    kKontoUkendt, kKontoTekstMangler, kKodeUgyldig, kGrundkontoMangler, kKontoRettetLavere, kKontoHarUnderkonti,
    kKontoAnvendt, kFastlagt, kIkkeNavnekonto, kIntervalUlige, kKontoSpaerret, kKontoAnvendtAendres,
    kOverskriftTekstMangler, kOverskriftNiveau, kOverskriftUkendt, kOverskriftFindes, kOverskriftUgyldig,
    kProdGrenNrUgyldigt, kProdGrenUkendt, kProdGrenTekstMangler, kProdGrenAnvendt, kProdGrenRettetLavere,
    kEjerNiveauForkert, kAktivPassivUgyldig, kSamleGrenUkendt, kIntervalUgyldigt, kIntervalOverlapper, kIntervalUkendt,
    kIntervalLister, kBetalingsartNrUgyldigt, kBetalingsartUkendt, kBetalingsartKonto, kStedKodeUgyldig, kStedUkendt,
    kStedTekstMangler, kStedPeriode, kStedOverlapper, kStedRettetLavere, kMomsKodeUgyldig, kMomsSatsUgyldig,
    kMomsForvalgUgyldigt, kMomsUkendt, kMomsOverlapper, kMomsPeriode, kKontoNrFindes, kNoegleFindes, kStedFindes,
    kProdGrenFindes};

} // namespace

// The literals are read as UTF-8, since they hold Danish letters that a Latin-1 reading would
// garble.
void SeedTekster(sqlite3 *Db)
{
    for (const TOmraade &o : kOmraader)
        Hovedmodul::GemFejltekstOmraade(Db, o.Nr, QString::fromUtf8(o.Navn));
    // Screen texts are stored as they stand, without the placeholder change made for the refusals.
    for (const TLinie &t : kSkaermTekster)
        Hovedmodul::GemFejltekst(Db, t.Kode, t.Linie, QString::fromUtf8(t.Tekst));
    // A refusal names its detail in place of "%1"; the table's texts take it as "%s".
    for (const TFejl &t : kServerTekster)
        Hovedmodul::GemFejltekst(
            Db, t.Code, 1, QString::fromUtf8(t.Text).replace(QLatin1String("%1"), QLatin1String("%s")));
}

} // namespace Kontoplan
