// The budget's error texts: the refusals of the budget facade and the messages and questions that the
// budget screens show by code, in the areas of their codes. "%s" takes the additional texts in order; a
// text of several lines has "\r" between them. A code that another module has already given a text
// keeps that text.

#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include "StandinDatabase.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Budget {
namespace {

// One area of error codes. The area is not stored with the texts in this file but follows from the
// code itself: 1810032 belongs to area 810.
struct TBudgetOmraade
{
    // The code less 1000000, divided by 1000. It has to agree with the split in HarBudgetTekst, or
    // the name will stand on a different area from its texts.
    int Nr;
    // Points at a string literal, which lives as long as the program. The bytes are read as UTF-8
    // when seeding, so the source must be saved as UTF-8 for the Danish letters to come out right.
    const char *Navn;
};

// A name here is not needed for a text to be seeded, as the two tables are gone through
// separately. When a text is added in a new area, the area has to be added here as well if it is
// to get its name from the budget.
constexpr TBudgetOmraade kBudgetOmraader[] = {
    {302, "Enhedskalkuler"},
    {810, "Kalkuler"},
    {820, "Budget"},
    {830, "Budgetkopiering"},
    {840, "Budgettets produktion"},
    {850, "Supplerende budgetoplysninger"},
    {860, "Budgetgrafer"},
    {875, "Budgetbemærkninger"},
    {897, "Budgetkontokoblinger"},
};

// One message with its full code. The text is kept whole here and is cut into its stored lines
// only when seeding.
struct TBudgetTekst
{
    // Seven digits: 1, then three for the area and three for the number within it. The named
    // constants in the table must follow the same form, since the lookup takes them apart in the
    // same way.
    int Kode;
    // Parameters are matched by position only, so a reworded text must keep its "%s" in the same
    // order and number as the callers pass them. kImportIkkeTilladt, for example, gets exactly
    // one, the name of the delivery.
    const char *Tekst;
};

// The order of the entries matters only if a code stands twice: the first is then stored and the
// second skipped as already present. Neighbouring literals are joined by the compiler without a
// space or line break, so a sentence carried over to the next source line needs its own space, and
// only "\r" starts a new line for the user. Similar texts can take their parameters in different
// order: kIndsaetLaast has the column first and then the line, kIndsaetOverskriv the line first
// and then the column.
constexpr TBudgetTekst kBudgetTekster[] = {
    // Unit calculations of the nation and of the property.
    {kLandskalkuleUkendt, "Produktionsgrenen har ingen landskalkule i budgetperioden."},
    {kEjendomskalkuleFindes,
        "Ejendommen har allerede en ejendomskalkule for produktionsgrenen i budgetperioden.\r"
        "Vil du erstatte den med landskalkulen?"},
    {kEjendomskalkuleUkendt, "Ejendommen har ingen ejendomskalkule for produktionsgrenen i budgetperioden."},
    // Calculation definitions, their lines, intervals, copies and the monthly distribution codes.
    {1810017, "Fordelingskoden findes ikke."},
    {1810032, "Vil du slette %s med periode fra %s?"},
    {1810033, "Kalkuleoversigten kræver en opgaveperiode på præcis ét år."},
    {1810050, "Budgettets ultimo kopieres til primo i den næste budgetopgave.\rVil du fortsætte?"},
    {1810052, "Vil du slette korrektionerne af produktionen?"},
    {1810053, "Vil du slette alle korrektioner i kolonnen?"},
    {1810054, "Vil du slette korrektionerne af primo i kolonnen?%s"},
    {1810055, "Vil du slette korrektionerne af ultimo i kolonnen?%s"},
    {1810056, "Vil du slette de udvalgte korrektioner?%s"},
    {1810057, "Ultimo af de markerede linier kopieres til primo i den næste budgetopgave.\rVil du fortsætte?"},
    {1810058, "Modkontoen må ikke være kontoen selv."},
    {1810250, "Overførslen til faggrenene er i gang. Vent venligst."},
    {1810253, "Overførslen til faggrenene er gennemført."},
    {1810259, "Ejendomskalkulerne er overført til budgettet."},
    {1810340, "Vil du slette budgetversion %s?"},
    {1810341, "Budgetversionen er kopieret."},
    {1810342, "Budgetversionen er kopieret til det andet miljø."},
    {1810360, "Til-linienummeret må ikke være mindre end fra-linienummeret."},
    {1810371, "%s af de valgte kalkuler har allerede linier i linieintervallet.\rVil du overskrive dem?"},
    {1810381, "Vil du starte kopieringen?"},
    {1810383, "Vælg de systemkalkuler, der skal slettes."},
    {1810395, "%s er kopieret."},
    {1810396, "Kopieringen af kalkulerne fra %s til %s er bestilt til kørsel den %s kl. %s."},
    {1810397, "Kopieringen af kalkulerne fra %s til %s er annulleret."},
    {1810405, "Vil du slette den tilkoblede konto?"},
    {kDefinitionUkendt, "Kalkuledefinitionen findes ikke."},
    {kDefinitionNavnMangler, "Skriv et navn til kalkuledefinitionen."},
    {kDefinitionPeriodeUgyldig, "Perioden er ugyldig.\rTil-datoen må ikke ligge før fra-datoen."},
    {kDefinitionGrenUgyldig, "Produktionsgrenene er ugyldige.\rTil-grenen må ikke være mindre end fra-grenen."},
    {kKalkulelinieUkendt, "Kalkulelinien findes ikke."},
    {kLinieNrFindes, "Der er allerede en linie med linienummer %s."},
    {kKontoIntervalUkendt, "Kontointervallet findes ikke."},
    {kKontoIntervalUgyldigt, "Kontointervallet er ugyldigt.\rTil-kontoen må ikke være mindre end fra-kontoen."},
    {kKopiRaekkeUkendt, "Kalkulen, der skal kopieres til eller fra, findes ikke."},
    {kKopiBestillingFindes, "Der er allerede bestilt en kopiering til miljø, som ikke er udført."},
    {kKopiBestillingUkendt, "Der er ingen bestilt kopiering til miljø at annullere."},
    {kBasisoplysningLinieUgyldig, "Linie %s i filen med %s kan ikke læses."},
    {kBasisoplysningIngen, "Filen med basisoplysninger indeholder ingen basisoplysninger."},
    {kBasisoplysningEmneUkendt, "Basisnummer %s hører til emnegruppe %s, som ikke findes i filen med emnegrupper."},
    {kRapportTypeUkendt, "Rapporttypen findes ikke."},
    {kRudeUkendt, "Ruden findes ikke i budgetdefinitionen."},
    // The budget screens: tasks, column set-ups, follow-up and the copies of budgets.
    {1820045, "Vil du slette budgetopgaven?"},
    {1820047,
        "Budgettet er stadig under udvikling.\rKontrollér tallene, før du bruger dem i rådgivningen af "
        "landmanden."},
    {1820048, "Budgetopgaven indgår i kolonneopsætningen.\rVil du slette den alligevel?"},
    {1820054, "Budgettet er kopieret."},
    {1820057, "Budgetopgaven låses op, så andre kan rette i den.\rVil du fortsætte?"},
    {1820059,
        "Budgettet er kopieret.\rBudgetbemærkninger fra opfølgningsbudgettet kopieres kun sammen med "
        "Forventet resultat."},
    {1820087, "Budgettet kan ikke kopieres til den ejendom, du står på."},
    {1820088,
        "En eller flere budgetopgaver overlapper en budgetopgave på ejendommen eller har en ejendomskalkule. "
        "De overføres ikke."},
    {1820089, "Vil du overføre %s budgetopgaver?"},
    {1820091, "Budgetopgaverne er kopieret til den anden ejendom."},
    {1820092, "Budgetopgaverne er overført."},
    {1820093, "Årene passer ikke sammen.\rTil-året må ikke ligge før fra-året."},
    {1820094, "Ejendom %s har ikke sted %s: budgetopgaven for alternativ %s kan ikke kopieres dertil."},
    {1820102, "Vil du slette kolonneopsætningen?"},
    {1820103, "Ændringerne er ikke gemt.\rVil du lukke alligevel?"},
    {1820104, "Kolonneopsætningen er gemt."},
    {1820202, "Vil du sætte budgettets afstemningsdato til %s?"},
    {1820208, "Kontoen %s er lukket.\rVil du fortsætte?"},
    {1820320,
        "Eksempler på beregnede kolonner:\r"
        "Afvigelse: kolonne 2 - kolonne 1\r"
        "Procentvis afvigelse: (kolonne 2 - kolonne 1) / kolonne 1 * 100"},
    {1820330, "Der er allerede en budgetopgave med opfølgning for samme periode og sted."},
    {1820332, "Vil du hente primo fra ultimo i sidste årsregnskab?"},
    {1820333, "Vil du hente primo fra de realiserede tal?"},
    {1830001, "Kasseregistreringen er kopieret til budgetopgaven."},
    {1830007, "Regnskabets ultimo kopieres til primo i budgetopgaven.\rVil du fortsætte?"},
    {1830008, "Forventet resultats ultimo kopieres til primo i budgetopgaven.\rVil du fortsætte?"},
    {1830035, "Vil du slette alternativet?"},
    {1840002, "Vil du slette ejendomskalkulerne af de markerede linier?"},
    {1850008, "Oplysningen gemmes på alle budgetopgaver med samme konto eller betalingsart.\rVil du fortsætte?"},
    {1860001, "Kolonner, der begynder i forskellige måneder, kan ikke vises sammen."},
    {1875001, "Udskriftsbestillingen er ændret.\rVil du gemme den?"},
    {1875002, "Navn på udgaven:"},
    {1875004, "Den valgte kolonne indeholder ingen budgetopgave."},
    {1875007, "En beregnet kolonne kan ikke udskrives med afsnit 82, 83 og 85-89."},
    {1875008, "Vil du slette bemærkningen til %s i %s?"},
    {1875011, "Vil du udlæse udskriften til Excel?"},
    // Line saves and their corrections.
    {kOverskrivKalkule, "Beløbet på konto %s beregnes af en enhedskalkule.\rVil du overskrive det?"},
    {kOverskrivKobling, "Beløbet på konto %s beregnes af en kontokobling.\rVil du overskrive det?"},
    {kMPVLinieUkendt, "Linien %s findes ikke i budgetopfølgningen."},
    {kIngenSidsteAarsOpgave, "Der er ingen budgetopgave før denne at hente ultimo fra."},
    {kForventetAfsluttet,
        "Opfølgningen dækker hele budgetperioden.\rForventet resultat er det realiserede og kan ikke rettes."},
    {kPrimoRettet, "Primo på konto %s er rettet.\rVil du overskrive rettelsen?"},
    {kPrimoUaendret, "Primo i budgetopgaven er ikke ændret."},
    {kUltimoDatoUgyldig, "Ultimodatoen %s skal ligge før budgettets primo %s."},
    {kIngenUltimoTal, "Der er ingen saldi at hente til primo."},
    {kPrimoDatoUgyldig, "Periodens første dag %s er ikke en dato."},
    // The monthly distribution, the printout orders, the products, the versions and the transfers.
    {kMfMaanedUkendt, "Måneden %s findes ikke i kolonnens periode."},
    {kMfPrimoLaast, "Kontoens primo er lukket og kan ikke rettes i månedsfordelingen."},
    {kMfSaldoUkendt, "Saldorækken %s findes ikke."},
    {kMfKodeUkendt, "Fordelingskoden %s findes ikke."},
    {kUdBestilNrUkendt, "Bestillingsnummer %s er ikke en budgetudskrift."},
    {kUdUdgaveNavnMangler, "Skriv et navn til udgaven."},
    {kUdUdgaveFindes, "Der er allerede en udgave med navnet %s."},
    {kUdUdgaveUkendt, "Udgaven findes ikke."},
    {kUdLandsUdgave, "En landsudgave kan ikke slettes."},
    {kUdTypeUkendt, "Udskriftstypen %s kan ikke dannes."},
    {kPrNummerUgyldigt, "Produktnummeret skal være større end 0."},
    {kPrTekstMangler, "Skriv en tekst til produktet."},
    {kPrNummerFindes, "Der er allerede et produkt med nummer %s."},
    {kPrUkendt, "Produktet findes ikke."},
    {kVeOverskriv, "Budgetversion %s har allerede linier, der overskrives.\rVil du fortsætte?"},
    {kVeNummerUgyldigt, "Versionsnummeret skal være mellem 0 og 999."},
    {kVeNavnMangler, "Skriv et navn til budgetversionen."},
    {kVeFindes, "Der er allerede en budgetversion med nummer %s."},
    {kVeUkendt, "Budgetversionen findes ikke."},
    {kVeStandard, "Standardversionen kan ikke slettes."},
    {kVeSammeVersion, "Der kan ikke kopieres fra en version til den selv."},
    {kVeKonteringUkendt, "Budgetkontosammenhængen findes ikke."},
    {kVeErhvervsTypeUgyldig, "Erhvervstypen skal være Anden virksomhed 1-7 eller Udlejning."},
    {kVeMiljoeUkendt, "Miljøet findes ikke: vælg Medio eller Produktion."},
    {kKaIntetValgt, "Vælg, hvad der skal overføres til faggrenene."},
    // Budget account links.
    {1897004, "Landskontokoblingerne er overført til ejendommen."},
    {kHovedkontoUkendt, "Hovedkontoen findes ikke i ejendommens kontoplan."},
    {kTilkobletKontoUkendt, "Den tilkoblede konto findes ikke i ejendommens kontoplan."},
    {kKoblingUkendt, "Kontokoblingen findes ikke."},
    {kKoblingTilSigSelv, "En konto kan ikke kobles til sig selv."},
    {kKoblingOverskrives, "Ejendommen har allerede en kobling af konto %s til %s.\rVil du erstatte den?"},
    {kKontoErTilkoblet, "Konto %s er tilkoblet hovedkonto %s og kan ikke selv have tilkoblede konti."},
    {kKoblingPeriodeUgyldig, "Gyldighedsperioden er ugyldig.\rGyldig til må ikke ligge før gyldig fra."},
    // The asset register, the copies and the copy and insert of lines.
    {kAnlaegLinieUkendt, "Linien hører ikke til anlægskartoteket for kontoen."},
    {kAnlaegAfskrivningNegativ, "Afskrivningen kan ikke være negativ."},
    {kAnlaegLevetidUgyldig, "Restlevetiden er ugyldig: år skal være 0 eller mere og måneder mellem 0 og 11."},
    {kAnlaegErhvervsAndelUgyldig, "Erhvervsandelen skal være mellem 0 og 100."},
    {kAnlaegSolgtAndelUgyldig, "Den solgte andel skal være mellem 0 og 100."},
    {kAnlaegLevetidNul, "Restlevetiden er 0, så der afskrives ikke. Vil du fortsætte?"},
    {kKopiOpgaveHarTal,
        "Budgetopgaven har tal, som slettes ved kopieringen. Kalkuler slettes ikke.\rVil du fortsætte?"},
    {kKopiIngenOpgave, "Der er ingen budgetopgave for kolonnens alternativ, sted og periode."},
    {kKopiPeriodeUgyldig, "Kopieringsperioden er ugyldig."},
    {kKopiIngenRegistreringer, "Der er ingen registreringer i perioden %s - %s."},
    {kKopiSammeEjendom, "Budgettet kan ikke kopieres til samme ejendom."},
    {kIndsaetLaast, "Kolonne %s er låst, og linien %s indsættes ikke."},
    {kIndsaetOverskriv, "Linien %s har tal i kolonne %s, som overskrives. Vil du fortsætte?"},
    {kIndsaetLinieUkendt, "Linien findes ikke i ruden."},
    {kIndsaetKolonneUkendt, "Kolonne %s findes ikke i kolonneopsætningen."},
    {kBemerkningUkendt, "Afsnittet har ingen bemærkning."},
    {kBemerkningBestillingUkendt, "Budgetbemærkninger hører til bestilling 700, 710 eller 730."},
    {kBemerkningOpsaetningUkendt, "Kolonneopsætningen findes ikke på ejendommen."},
    {kImportIkkeTilladt, "Leverancen %s må ikke overføres til budgettet."},
    {kSletLeveringIkkeTilladt, "Leverancen %s må ikke slettes."},
    {kDanBudgetOpgave,
        "Regnskabet har perioden %s - %s, som ingen budgetopgave har.\rBudgetopgaven oprettes. Vil du fortsætte?"},
    {kKontoUdenforDefinition, "Konto %s ligger uden for budgetdefinitionen af ruden %s."},
};

// A text stays the module's that gave it first.
bool HarBudgetTekst(sqlite3 *Db, int Kode)
{
    // The line number is not part of the condition, so a single stored line is enough for the code
    // to count as having a text. Nothing is compared with the wording in the table above.
    TSqlStatement q(Db, "SELECT 1 FROM fejltekst WHERE delopgave_nr = ?1 AND fejl_nr = ?2");
    // 1810032 gives area 810 and number 32, and 1897004 gives area 897 and number 4. The split
    // presumes a code of at least 1000000; a smaller one would give negative or zero parts and
    // match no budget text.
    q.Bind(1, (Kode - 1000000) / 1000).Bind(2, (Kode - 1000000) % 1000);
    return q.Step();
}

} // namespace

// Builds the refusal and returns it without throwing, so the caller decides whether to stop. The
// import of property calculations puts it in its list of errors and goes on. CName and ObjectId
// together tell the receiver which object was refused, by its class name and its id.
generel::InvalidStateState BudgetIndvending(
    sqlite3 *Db, int Code, const QString &CName, const QString &ObjectId, const QStringList &Parametre)
{
    auto s = std::make_shared<generel::TInvalidStateState>();
    s->setCName(CName);
    s->setObjectID(ObjectId);
    s->setErrorCode(Code);
    // The text is fetched from the database at each call and not from the table above, so it is
    // the stored wording that the user sees, including one that another module gave first. The
    // seeding must therefore have run before a refusal can carry its budget text.
    s->setErrorText(Hovedmodul::Fejltekst(Db, Code, Parametre));
    // The parameters are also passed on by themselves, in the order they were given, so a receiver
    // can use a value such as a delivery's name without picking it out of the finished sentence.
    s->setAdditionalText(Parametre);
    return s;
}

// Can be run again on a database that is already filled, since codes with a text are skipped. The
// other side of this is that a changed wording in the table does not reach a database that already
// holds the code; the stored text has to be removed or updated there first.
void SeedFejltekster(sqlite3 *Db)
{
    // The area names are handed over at each run without a check for an existing one, unlike the
    // texts below.
    for (const TBudgetOmraade &o : kBudgetOmraader)
        Hovedmodul::GemFejltekstOmraade(Db, o.Nr, QString::fromUtf8(o.Navn));
    for (const TBudgetTekst &t : kBudgetTekster) {
        // Asked once per code, before its first line is stored. Inside the inner loop the check
        // would find the line just written and skip the rest, so a text of several lines would
        // keep only its first. It also means that a text is taken either whole from this table or
        // not at all, never as a mixture of two modules' lines.
        if (HarBudgetTekst(Db, t.Kode))
            continue;
        // A text without "\r" gives a list of one, so short and long texts go the same way. Two
        // "\r" in a row would give an empty line between them, as split keeps empty parts.
        const QStringList linier = QString::fromUtf8(t.Tekst).split(u'\r');
        for (int i = 0; i < linier.size(); ++i)
            Hovedmodul::GemFejltekst(Db, t.Kode, i + 1, linier.at(i));
    }
}

} // namespace Budget
