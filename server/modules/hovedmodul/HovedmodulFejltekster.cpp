// The server's error texts: areas ("delopgaver") of texts, each text one or more lines under an error
// number within its area. The text of error code c is the lines of number (c - 1000000) mod 1000 in area
// (c - 1000000) div 1000; the refusals of the stand-in take their texts from here too.

#include <optional>

#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRows.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Hovedmodul {
namespace {

// Keeps error texts in two SQLite tables and turns a numeric error code into the text a fault
// carries. The tables are created first, then seeded with areas and their lines; GemFejltekst and
// GemFejltekstOmraade add further ones, as the seeding of the property moves does. Refusal and
// Afvisning look a code up through Fejltekst on the caller's connection and return a fault for the
// caller to throw. Nothing is cached, so a line edited through the registered handlers shows in
// the next lookup. The handlers that change rows call KraevRet first and take their own refusals
// from the same tables.
constexpr const char *kFejltekstSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS fejltekst_delopgave (
        delopgave_nr INTEGER PRIMARY KEY,
        navn TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS fejltekst (
        id INTEGER PRIMARY KEY,
        delopgave_nr INTEGER NOT NULL REFERENCES fejltekst_delopgave,
        fejl_nr INTEGER NOT NULL,
        linie_nr INTEGER NOT NULL,
        tekst TEXT NOT NULL))",
    "CREATE INDEX IF NOT EXISTS fejltekst_nr ON fejltekst (delopgave_nr, fejl_nr, linie_nr)",
};

// An area as it is seeded. Nr is the part of an error code above its last three digits, less the
// leading million: area 201 owns the codes 1201000 to 1201999.
struct TDemoDelopgave
{
    int Nr;
    const char *Navn;
};

// The numbers must be distinct, since they become the primary key, but their order here is free
// because the listing sorts them. A text below refers to its area by number, so a new code such as
// 1820086 needs its area, here 820, in this list too.
constexpr TDemoDelopgave kDelopgaver[] = {
    {1, "Log på og adgang"},
    {2, "Fejltekster"},
    {101, "Medlemsoplysninger"},
    {201, "Start af klienten"},
    {202, "Adgangskoder"},
    {206, "Skift af kreds"},
    {211, "Landskørsler"},
    {214, "Kørsler"},
    {218, "Standardejendomme"},
    {402, "Kredse og afdelinger"},
    {501, "Opgavevalg"},
    {510, "Flytning af poster"},
    {610, "Kasseregistrering"},
    {638, "Faktura"},
    {127, "Prisgrupper"},
    {131, "Resultat produktionsgrene"},
    {701, "Opgørelse"},
    {703, "Posteringer"},
    {810, "Kalkuler"},
    {904, "Perioder"},
    {716, "Statusseddel"},
    {905, "Tekster og sumlinier"},
    {820, "Klientens meddelelser"},
};

// One line of a text as it is seeded. Kode is the full error code and is split into area and
// number only when it is stored; lines that share a Kode form one text, in the order of Linie.
struct TDemoFejltekst
{
    int Kode;
    int Linie;
    const char *Tekst;
};

// Each %s is filled from the caller's parameters by position, so rewording a text must keep the
// number and the order of its placeholders. In 1716006 the first parameter lands before the colon,
// the second after it and the third at the end. The rows with named codes serve refusals thrown in
// code; without its row such a refusal would show only "Fejlkode" and the number.
constexpr TDemoFejltekst kDemoFejltekster[] = {
    {1001001, 1, "Værdien er ugyldig."},
    {1001002, 1, "Adgangskoden er forkert."},
    {1001003, 1, "Du har ikke adgang til denne funktion."},
    {1001004, 1, "%s skal udfyldes."},
    {1001004, 2, "Feltet må ikke være tomt."},
    {1001006, 1, "Ugyldig dato."},
    {1001011, 1, "Brugertype %s kan ikke anvende Q27."},
    {1001012, 1, "Der opstod en uventet fejl på serveren. Prøv igen."},
    {1127100, 1, "Linien anvender ikke enhedspris."},
    {1131020, 1, "Der er ikke flere produktionsgrene at vise."},
    {1201013, 1, "Din adgangskode er midlertidig og skal skiftes, før du fortsætter."},
    {1201032, 1, "Din brugertype kan ikke åbne en ejendom ved log ind."},
    {1201032, 2, "Lad feltet Ejendom stå tomt."},
    {1201033, 1, "Ejendommen findes ikke."},
    {1201035, 1, "Du er ikke legaliseret til ejendommen."},
    {1201036, 1, "Q27 kører allerede. Der kan kun køre én Q27 ad gangen."},
    {1201038, 1, "Ejendommen kan ikke åbnes."},
    {1201040, 1, "Din adgangskode er udløbet og skal skiftes, før du fortsætter."},
    {1201045, 1, "Log ind med NimbID kunne ikke gennemføres. Prøv igen."},
    {1201054, 1, "Programopdateringen til version %s kunne ikke startes (fejl %s)."},
    {1201057, 1, "Der er ikke angivet et katalog til automatisk programopdatering."},
    {1201058, 1, "Programopdateringen hentes over internettet. Vil du fortsætte?"},
    {1201060, 1, "%s skal installeres. Vil du installere det nu?"},
    {1201063, 1, "LiveEditor installeres igen, næste gang Q27 startes."},
    // The user maintenance "Legalisering".
    {1202004, 1, "Brugeren får en ny adgangskode."},
    {1202004, 2, "Vil du gemme den nye adgangskode?"},
    {1202047, 1, "Der er ingen inaktive eller fejlramte brugere."},
    {1202100, 1, "Der er ingen brugere legaliseret til ejendom %s."},
    {1202204, 1, "Vil du slette brugeren %s og brugerens legaliseringer?"},
    {1202080, 1, "Din adgangskode udløber i morgen."},
    {1202086, 1, "Du kan ikke logge ind på denne måde."},
    {1202089, 1, "Ejendommen anvendes af %s. Låsene på ejendommen kan ikke ophæves, mens den er i brug."},
    {1206002, 1, "Angiv et kredsnummer."},
    {1904651, 1, "Ejendommens regnskabstal indberettes til UBX, når siden åbnes. Vil du fortsætte?"},
    {1904652, 1, "Siden til UBX benchmark er ikke åbnet."},
    {1904654, 1, "Der er ingen forbindelse til UBX benchmark. Prøv igen senere."},
    {1904656, 1, "Indberet ejendommens tal til UBX benchmark på siden herover."},
    // The transfer of a logged order's figures to UBX.
    {1904606, 1, "Ejendommens tal er allerede overført til UBX. Vil du overføre dem igen?"},
    {1904608, 1, "Udgaven indeholder ikke alle analyser til Benchmarking. Vil du overføre den alligevel?"},
    {1904609, 1, "Overførslen til UBX kræver, at du logger på UBX først."},
    {1904610, 1, "Overførslen til UBX kunne ikke gennemføres."},
    {1904611, 1, "Vælg den udskriftsbestilling, der skal overføres til UBX."},
    {1904612, 1, "Udskriftsbestillingen findes ikke på ejendommen."},
    {1211072, 1, "Vil du slette landskørslen med referencenummer %s?"},
    {1214005, 1, "Kørselsnummeret findes ikke."},
    {1214006, 1, "Kun en konsulent kan oprette kørselstyper."},
    {1214007, 1, "Tarviks navn og type kan ikke ændres på en gemt kørselstype."},
    {1214008, 1, "Angiv kørslens nummer."},
    {1214009, 1, "Der findes allerede en kørselstype med det nummer."},
    {1820086, 1, "Ejendommen findes ikke i din kreds."},
    {kFejltekstUkendt, 1, "Fejlteksten findes ikke."},
    {kDelopgaveUkendt, 1, "Delopgaven findes ikke."},
    {kDelopgaveFindes, 1, "Der findes allerede en delopgave med det nummer."},
    {kFejltekstIngenRet, 1, "Du har ikke ret til at rette fejltekster."},
    {kEjendomUkendt, 1, "Ejendommen findes ikke i kredsen."},
    {kKredsUkendt, 1, "Kredsen findes ikke."},
    {kAfdelingUkendt, 1, "Afdelingen findes ikke."},
    {kAfdelingSletBekraeft, 1, "Afdelingen slettes sammen med dens kontaktpersoner."},
    {kAfdelingSletBekraeft, 2, "Vil du slette afdelingen?"},
    {kKontaktUkendt, 1, "Kontaktpersonen findes ikke."},
    {kAfdelingFindes, 1, "Der findes allerede en afdeling med det nummer i kredsen."},
    {kKredsFindes, 1, "Der findes allerede en kreds med det nummer."},
    {kKredsNrAendret, 1, "Kredsens nummer kan ikke ændres."},
    {kKredsNrUgyldigt, 1, "Kredsnummeret skal være større end 0."},
    {kDriftsgrenUkendt, 1, "Standardejendommen findes ikke."},
    {kDriftsgrenKontoUkendt, 1, "Kontoen findes ikke i standardejendommens kontoplan på landsniveau."},
    {kDriftsgrenPgrenUkendt, 1, "Produktionsgrenen findes ikke på landsniveau."},
    {1501001, 1, "Opgørelsesperioden og sidste års periode skal udfyldes."},
    {1501011, 1, "Likviditet kan ikke vælges sammen med Drift eller Skat."},
    {1501012, 1, "Vælg mindst én opgave."},
    {1501060, 1, "De berørte oplysninger er opfrisket."},
    {1501061, 1, "Posteringsperioden er tjekket i årsopgørelsen. Vil du ophæve tjekket?"},
    {1501065, 1, "Der er modtaget en godkendt statusseddel for opgørelsesperioden."},
    {1501065, 2, "Vil du overføre statusoplysningerne til opgørelsen?"},
    {1501066, 1, "Vil du afvise statussedlen?"},
    {1501067, 1, "Statusoplysningerne erstatter de oplysninger, der tidligere er overført til opgørelsen."},
    {1501068, 1, "Der er ingen godkendt statusseddel at overføre for perioden."},
    {1716001, 1, "Når statussedlen er godkendt, kan den ikke længere rettes."},
    {1716001, 2, "Vil du godkende statussedlen?"},
    {1716002, 1, "Statussedlen er godkendt og kan ikke rettes."},
    {1716003, 1, "Feltet skal indeholde et tal."},
    {1716004, 1, "Linien er ikke et indtastningsfelt på statussedlen."},
    {1716005, 1, "%s er ikke udfyldt."},
    {1716006, 1, "%s: %s afviger mere end 20 procent fra sidste års %s."},
    {1904504, 1, "Udgaven findes ikke for bestillingen."},
    {1905001, 1, "Noten findes ikke."},
    {1905100, 1, "Udfyld bestillingsnummeret."},
    {1905110, 1, "Udgaven skal være et bogstav fra A til J."},
    {1905120, 1, "Bestilling %s kan ikke bestilles af brugertype %s."},
    {1905130, 1, "Bestilling %s udgave %s kan ikke bestilles af brugertype %s."},
    {1905140, 1, "Bestillingen findes ikke."},
    {1905150, 1, "Tekstlinien findes ikke."},
    {1905160, 1, "Gruppe og tekstnummer findes allerede i bestillingen."},
    {1501054, 1, "Perioden er ugyldig."},
    {1501054, 2, "Til-datoen må ikke ligge før fra-datoen."},
    {1501120, 1, "Opgavevalget hører ikke til ejendommen."},
    {1501121, 1, "Ejendommen har intet gemt opgavevalg."},
    {1501122, 1, "Opgavevalget er ændret, siden det blev hentet. Hent det igen."},
    {1501123, 1, "Opgørelsestypen skal være A, B eller C."},
    {1501124, 1, "Perioden overlapper en låst opgørelsesopgave."},
    {1501124, 2, "Vil du fortsætte?"},
    {1501130, 1, "De berørte opgørelsesperioder er allerede opfrisket eller annulleret."},
    // What the task selection shows of its own.
    {1501003, 1, "Personoplysningerne på ejendommen er ikke i orden. Ret dem, før du starter opgaven."},
    {1501022, 1, "Stamdata er ændret, siden opgavevalget blev gemt."},
    {1501031, 1, "Vil du hente kontroloplysninger fra SKAT for perioden %s til %s?"},
    {1501040, 1, "Du har ikke adgang til at oprette en momsopgave på ejendommen."},
    {1501050, 1, "Ændringerne er ikke gemt. Gem dem, eller fortryd dem."},
    {1501070, 1, "Stamdata er ændret. Vil du rette opgaven (%s) efter de nye stamdata?"},
    {1501072, 1, "Sidste års periode er ændret. Vil du gemme opgaven alligevel?"},
    {1501073, 1, "Vil du gemme de ændrede oplysninger i opgaven?"},
    {1501074, 1, "Opgaven er gemt med de ændrede oplysninger."},
    {1501077, 1, "Vælg præcis én af Moms, Skat, Drift og Likviditet, før du retter opgaven."},
    {1501090, 1, "Som fagkonsulent skal du angive et ejendomsnummer."},
    {1501104, 1, "Sidste års periode må ikke slutte efter opgørelsesperioden."},
    {1501015, 1, "Ejendommens stamdata passer ikke til perioden."},
    {1501015, 2, "Vil du fortsætte alligevel?"},
    {1501056, 1, "Til-datoen må ikke ligge mere end et år efter dags dato."},
    // The standard properties.
    {1218004, 1, "Grundlaget for standardejendommen ændres til ejendom %s."},
    {1218004, 2, "Vil du gemme ændringen?"},
    {1218005, 1, "Standardejendommen har ikke længere en ejendom som grundlag."},
    {1218005, 2, "Vil du gemme ændringen?"},
    {1218006, 1, "Vil du slette standardejendommen %s?"},
    {1218013, 1, "Løbenummeret er brugt af en anden standardejendom i kontoplanen."},
    {1218014, 1, "Skriv en tekst til standardejendommen."},
    {1218015, 1, "Ejendommen, som standardejendommen bygger på, findes ikke."},
    {1218016, 1, "Løbenummeret skal være mellem 1 og 9999."},
    {1218017, 1, "Standardejendommens kontoplan findes ikke."},
    // The account card's moves of postings and its postings.
    {1510000, 1, "Posteringerne kan ikke flyttes til den konto, de står på. Vælg en anden konto."},
    {1703001, 1, "Posteringstypen skal være E, I eller U."},
    // The warnings the server may give when a statement is started from the task selection.
    {1701003, 1, "Opgørelsen har en advarsel."},
    {1701003, 2, "Vil du starte den alligevel?"},
    {1701004, 1, "Opgørelsen har en advarsel."},
    {1701004, 2, "Vil du starte den alligevel?"},
    {1701006, 1, "Opgørelsen har en advarsel."},
    {1701006, 2, "Vil du starte den alligevel?"},
    // What the cash book's searches and period choice show of their own.
    {1638100, 1, "Der er ingen posteringer til faktura i perioden fra %s til %s."},
    {1904003, 1, "Vælg en periode."},
    // Also the change of district to one that is not the administrator's own.
    {1501222, 1,
        "Angiv en ejendom. Uden ejendom kan du hverken vælge en opgave eller skifte til en anden kreds end dine egne."},
    {1501240, 1, "Der er ingen momsopgave efter den afstemte periode. Vil du oprette en ny momsopgave?"},
    {1501242, 1, "Der findes en senere momsopgave, som ikke er låst. Vil du bruge den?"},
    {1501244, 1, "Momsperioden er låst, og der findes ingen senere åben momsopgave. Vil du oprette en ny?"},
    // The I/S settlement of the cash book.
    {1610401, 1, "Ejendommen drives ikke som I/S. Der kan ikke beregnes I/S-mellemregning."},
    {1610404, 1, "Der er allerede beregnet I/S-mellemregning i perioden fra %s."},
    {1610404, 2, "Vil du beregne den igen?"},
    {1610405, 1, "Interessenternes fordeling efter aftale %s bruges til I/S-mellemregningen."},
    {1610405, 2, "Vil du godkende fordelingen?"},
    {1610877, 1, "I/S-mellemregningen er beregnet og bogført."},
    {1810033, 1, "Kalkuleoversigten kræver en opgaveperiode på præcis ét år."},
};

// Subtracting this leaves area * 1000 + number. 1201054 gives 201054, which is area 201, number
// 54; 1510000 gives area 510, number 0, so 0 is an ordinary error number. A number above 999 could
// not be reached through a code, as it would run into the next area.
constexpr int kFoersteKode = 1000000;

// Makes a value of the row the statement stands on, so Step must have been called first. The id is
// set by hand from column 0 because the value carries it in the form IdOfRow gives, which RowOfId
// turns back into a row number when the client saves or deletes the line.
hovedmodul::FejltekstState Tekst(const TSqlStatement &Q)
{
    auto t = RowValue<hovedmodul::TFejltekstState>(Q);
    t->setId(IdOfRow(Q.Int(0)));
    return t;
}

// The aliases are the member names RowValue fills, so renaming one would leave its member
// unfilled. The id must stay the first column because Tekst reads it by position. The trailing
// space lets a WHERE clause be appended directly.
constexpr const char *kSelectTekst = "SELECT id, delopgave_nr AS delopgaveNummer, fejl_nr AS fejlNummer, "
                                     "linie_nr AS linieNummer, tekst AS tekst FROM fejltekst ";

// Where goes into the SQL as it stands, so it must be a fixed clause from the code and never
// client input; values go through the binding. It must contain ?1 exactly when Delopgave is given.
// An area without lines gives an empty array, not a refusal.
hovedmodul::FejltekstStateArray Tekster(sqlite3 *Db, const char *Where, std::optional<int> Delopgave)
{
    // The index on these columns is not unique, so two rows may share area, number and line. The
    // id as last sort key gives such rows a fixed order, the same one Fejltekst uses when it joins
    // them.
    TSqlStatement q(Db, std::string(kSelectTekst) + Where + " ORDER BY delopgave_nr, fejl_nr, linie_nr, id");
    if (Delopgave)
        q.Bind(1, *Delopgave);
    hovedmodul::FejltekstStateArray result;
    while (q.Step())
        result.append(Tekst(q));
    return result;
}

// The texts are the same in every district, so only the system and national administrators keep them.
void KraevRet(const TCall &C, sqlite3 *Db)
{
    // A call without a user counts as type 0, which is neither of the two accepted types, so it is
    // refused like any other user without the right.
    const int type = C.User ? C.User->UserType : 0;
    if (type != 1 && type != 12)
        throw Refusal(Db, kFejltekstIngenRet);
}

// Lets the handlers answer an unknown or already used area number with a text of their own,
// instead of leaving it to a key constraint of the database.
bool DelopgaveFindes(sqlite3 *Db, int Nr)
{
    TSqlStatement q(Db, "SELECT 1 FROM fejltekst_delopgave WHERE delopgave_nr = ?1");
    q.Bind(1, Nr);
    return q.Step();
}

} // namespace

// Returns the fault rather than throwing it, so callers write "throw Refusal(...)". The text is
// read here, on the connection the caller is already using, and no parameters are passed, so a %s
// in the text would stay visible; texts with placeholders go through Afvisning.
EStandinFault Refusal(sqlite3 *Db, int Code)
{
    return EStandinFault::InvalidState(Fejltekst(Db, Code), Code);
}

// Builds the text of a code from its stored lines and then fills the placeholders from left to
// right. Code 1001004 with the parameter "Navn" finds area 1, number 4, and gives "Navn skal
// udfyldes." and "Feltet må ikke være tomt." with a carriage return between them.
QString Fejltekst(sqlite3 *Db, int Code, const QStringList &Parametre)
{
    TSqlStatement q(Db, "SELECT tekst FROM fejltekst WHERE delopgave_nr = ?1 AND fejl_nr = ?2 ORDER BY linie_nr, id");
    q.Bind(1, (Code - kFoersteKode) / 1000).Bind(2, (Code - kFoersteKode) % 1000);
    QStringList linier;
    while (q.Step())
        linier.append(q.Text(0));
    // A code without lines gives a text with the bare code, for example "Fejlkode 1999999.", and
    // no error. Refusal depends on this: if a missing text were itself refused, looking up that
    // refusal could fail in the same way and never end.
    QString tekst = linier.isEmpty() ? QStringLiteral("Fejlkode %1.").arg(Code) : linier.join(QLatin1Char('\r'));
    for (const QString &p : Parametre) {
        // The search starts from the beginning each time, since the placeholder filled before is
        // gone. For 1201054 the parameters "5" and "2" give "version 5" and then "(fejl 2)".
        // Parameters beyond the last %s are dropped, and a %s without a parameter stays in the
        // text.
        const qsizetype plads = tekst.indexOf(QLatin1String("%s"));
        if (plads < 0)
            break;
        tekst.replace(plads, 2, p);
    }
    return tekst;
}

// The fuller form of Refusal, for a fault that points at an object and one of its properties. The
// parameters are sent twice, filled into the text and as a separate list, so a receiver can use
// them without taking the text apart.
EStandinFault Afvisning(
    sqlite3 *Db, int Code, const QString &ObjectId, const QString &Egenskab, const QStringList &Parametre)
{
    auto members = std::make_shared<generel::TInvalidStateException>();
    members->setErrorCode(Code);
    members->setErrorText(Fejltekst(Db, Code, Parametre));
    members->setObjectID(ObjectId);
    members->setPropertyName(Egenskab);
    members->setAdditionalText(Parametre);
    // The text must be copied out before the call below. Function arguments have no fixed order of
    // evaluation, so reading it from members beside std::move(members) could read a pointer that
    // has already been emptied.
    const QString tekst = members->errorText();
    return EStandinFault(generel::TInvalidStateException::WireException, std::move(members), tekst);
}

void CreateFejltekstSchema(sqlite3 *Db)
{
    // The order of the statements matters: the index can only be made once its table exists. As
    // each one says IF NOT EXISTS, running them again on a database that has the tables changes
    // nothing.
    for (const char *statement : kFejltekstSchema)
        TStandinDatabase::Exec(Db, statement);
}

// Areas go in before texts, since each text row references its area and would break the foreign
// key where SQLite enforces it. These are plain inserts, so the area table must not already hold
// the same numbers.
void SeedFejltekstDemo(sqlite3 *Db)
{
    for (const TDemoDelopgave &d : kDelopgaver) {
        TSqlStatement(Db, "INSERT INTO fejltekst_delopgave (delopgave_nr, navn) VALUES (?1, ?2)")
            .Bind(1, d.Nr)
            .Bind(2, QString::fromUtf8(d.Navn))
            .Run();
    }
    for (const TDemoFejltekst &t : kDemoFejltekster) {
        TSqlStatement(Db, "INSERT INTO fejltekst (delopgave_nr, fejl_nr, linie_nr, tekst) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, (t.Kode - kFoersteKode) / 1000)
            .Bind(2, (t.Kode - kFoersteKode) % 1000)
            .Bind(3, t.Linie)
            .Bind(4, QString::fromUtf8(t.Tekst))
            .Run();
    }
}

// The listings ask only for read access and do not call KraevRet, so they are open to more users
// than the changes. Each change is guarded twice: by the right declared at its registration and by
// KraevRet inside the database call.
void RegisterFejltekster(TFacade &Facade)
{
    Facade.listFejltekstDelopgaver(TAccess::Read, [](TCall &C, TFacade::TListFejltekstDelopgaver &A) {
        A.Result = C.Server.Db.With([](sqlite3 *Db) {
            TSqlStatement q(Db,
                "SELECT delopgave_nr AS delopgaveNummer, navn AS navn FROM fejltekst_delopgave ORDER BY delopgave_nr");
            hovedmodul::FejltekstDelopgaveStateArray result;
            while (q.Step()) {
                auto d = RowValue<hovedmodul::TFejltekstDelopgaveState>(q);
                // An area has no row number apart from its own number, so its id is made from
                // delopgave_nr. The id of a text line comes from its separate id column instead.
                d->setId(IdOfRow(q.Int(0)));
                result.append(d);
            }
            return result;
        });
    });

    Facade.listFejltekster(TAccess::Read, [](TCall &C, TFacade::TListFejltekster &A) {
        A.Result
            = C.Server.Db.With([&A](sqlite3 *Db) { return Tekster(Db, "WHERE delopgave_nr = ?1", A.delopgaveNummer); });
    });

    Facade.listAlleFejltekster(TAccess::Read, [](TCall &C, TFacade::TListAlleFejltekster &A) {
        A.Result = C.Server.Db.With([](sqlite3 *Db) { return Tekster(Db, "", std::nullopt); });
    });

    // A new line (its id empty or "[NEW]...") is added under the area; a stored one is changed in place.
    Facade.saveFejltekst(
        TAccess::Change(Right::National().Refusing(kNoErrorTextAccess)), [](TCall &C, TFacade::TSaveFejltekst &A) {
            const hovedmodul::TFejltekstState &tekst = Given(A.fejltekst, "Fejlteksten");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                // The right is checked before the area, so a user without it learns nothing about
                // which areas exist.
                KraevRet(C, Db);
                if (!DelopgaveFindes(Db, A.delopgaveNummer))
                    throw Refusal(Db, kDelopgaveUkendt);
                // Row number 0 stands for a line not stored yet and leads to the insert; any other
                // value must match an existing row.
                qint64 row = RowOfId(tekst.id());
                if (row == 0) {
                    TSqlStatement(
                        Db, "INSERT INTO fejltekst (delopgave_nr, fejl_nr, linie_nr, tekst) VALUES (?1, ?2, ?3, ?4)")
                        .Bind(1, A.delopgaveNummer)
                        .Bind(2, tekst.fejlNummer())
                        .Bind(3, tekst.linieNummer())
                        .Bind(4, tekst.tekst())
                        .Run();
                    // This must be read before anything else is inserted on the connection. It
                    // equals the new line's id because an INTEGER PRIMARY KEY is SQLite's own row
                    // number.
                    row = sqlite3_last_insert_rowid(Db);
                } else {
                    // The area comes from the call, not from the stored row, so saving a line
                    // under another area moves it there.
                    TSqlStatement(Db,
                        "UPDATE fejltekst SET delopgave_nr = ?2, fejl_nr = ?3, linie_nr = ?4, tekst = ?5 WHERE id = ?1")
                        .Bind(1, row)
                        .Bind(2, A.delopgaveNummer)
                        .Bind(3, tekst.fejlNummer())
                        .Bind(4, tekst.linieNummer())
                        .Bind(5, tekst.tekst())
                        .Run();
                    // SQLite counts every row the WHERE matched, also when the new values equal
                    // the old ones. Saving an unchanged line therefore passes, and 0 means that no
                    // line has this id.
                    if (sqlite3_changes(Db) == 0)
                        throw Refusal(Db, kFejltekstUkendt);
                }
                // The answer is read back from the table, so the client gets the id a new line was
                // given and the values as they were stored.
                TSqlStatement q(Db, std::string(kSelectTekst) + "WHERE id = ?1");
                q.Bind(1, row);
                q.Step();
                return Tekst(q);
            });
        });

    Facade.deleteFejltekst(
        TAccess::Change(Right::National().Refusing(kNoErrorTextAccess)), [](TCall &C, TFacade::TDeleteFejltekst &A) {
            C.Server.Db.With([&C, &A](sqlite3 *Db) {
                KraevRet(C, Db);
                TSqlStatement(Db, "DELETE FROM fejltekst WHERE id = ?1").Bind(1, RowOfId(A.id)).Run();
                if (sqlite3_changes(Db) == 0)
                    throw Refusal(Db, kFejltekstUkendt);
            });
        });

    // "ny": the client made the area; otherwise it renames a stored one.
    Facade.saveFejltekstDelopgave(TAccess::Change(Right::National().Refusing(kNoErrorTextAccess)),
        [](TCall &C, TFacade::TSaveFejltekstDelopgave &A) {
            const hovedmodul::TFejltekstDelopgaveState &delopgave = Given(A.delopgave, "Delopgaven");
            C.Server.Db.With([&](sqlite3 *Db) {
                KraevRet(C, Db);
                // One lookup settles both refusals: a new area must not exist yet, and a renamed
                // one must. The number is the key of the update, so an area can be renamed here
                // but not given another number.
                const bool findes = DelopgaveFindes(Db, delopgave.delopgaveNummer());
                if (A.ny && findes)
                    throw Refusal(Db, kDelopgaveFindes);
                if (!A.ny && !findes)
                    throw Refusal(Db, kDelopgaveUkendt);
                // Both statements use ?1 for the number and ?2 for the name, so the same bindings
                // serve either one. That numbering has to be kept if one of them is changed.
                TSqlStatement(Db,
                    A.ny ? "INSERT INTO fejltekst_delopgave (delopgave_nr, navn) VALUES (?1, ?2)"
                         : "UPDATE fejltekst_delopgave SET navn = ?2 WHERE delopgave_nr = ?1")
                    .Bind(1, delopgave.delopgaveNummer())
                    .Bind(2, delopgave.navn())
                    .Run();
            });
        });

    // The area goes with its texts.
    Facade.deleteFejltekstDelopgave(TAccess::Change(Right::National().Refusing(kNoErrorTextAccess)),
        [](TCall &C, TFacade::TDeleteFejltekstDelopgave &A) {
            C.Server.Db.Transaction([&C, &A](sqlite3 *Db) {
                KraevRet(C, Db);
                if (!DelopgaveFindes(Db, A.delopgaveNummer))
                    throw Refusal(Db, kDelopgaveUkendt);
                // The texts must go before the area they reference, or an enforced foreign key
                // would stop the second delete. Both run in one transaction, so the area and its
                // texts are removed together.
                TSqlStatement(Db, "DELETE FROM fejltekst WHERE delopgave_nr = ?1").Bind(1, A.delopgaveNummer).Run();
                TSqlStatement(Db, "DELETE FROM fejltekst_delopgave WHERE delopgave_nr = ?1")
                    .Bind(1, A.delopgaveNummer)
                    .Run();
            });
        });
}

// Lets other code add its own texts by full code. The property moves store 1101021 this way, which
// becomes area 101, number 21. The area should exist first, from the seeding or from
// GemFejltekstOmraade. It always inserts, so a second call with the same code and line adds
// another line to the text and does not replace the first.
void GemFejltekst(sqlite3 *Db, int Kode, int Linie, const QString &Tekst)
{
    constexpr int kFoersteKode = 1000000;
    TSqlStatement(Db, "INSERT INTO fejltekst (delopgave_nr, fejl_nr, linie_nr, tekst) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, (Kode - kFoersteKode) / 1000)
        .Bind(2, (Kode - kFoersteKode) % 1000)
        .Bind(3, Linie)
        .Bind(4, Tekst)
        .Run();
}

// An area number already in the table is left alone and keeps its present name, so this can be
// called without checking whether the area has been seeded or renamed.
void GemFejltekstOmraade(sqlite3 *Db, int Nr, const QString &Navn)
{
    TSqlStatement(Db, "INSERT OR IGNORE INTO fejltekst_delopgave (delopgave_nr, navn) VALUES (?1, ?2)")
        .Bind(1, Nr)
        .Bind(2, Navn)
        .Run();
}

} // namespace Hovedmodul
