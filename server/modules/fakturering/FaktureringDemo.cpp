// The demo's invoicing, counted from the day it is loaded as the rest of the demo data is: Østergård
// (10001) has its terms, methods, customers and items, and invoices of last year and this one with their
// postings and payments in its cash book, a credit note, a draft, a quote, a locked and an open order and
// its master data; Vestergård (10002) invoices through the sister sales product; Søndergård (3001) has no
// invoicing. And the error texts of invoicing, and the generators of invoices and customers.

#include <algorithm>

#include <QDate>
#include <QString>

#include <sqlite3.h>

#include "StandinDatabase.h"
#include "modules/fakturering/Fakturering.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "platform/Exception.h"

namespace Fakturering {

namespace Demo {
namespace {

// This is the system number that the rows are keyed by, not the property number 10001 that users
// know. SystemNummerAf translates from the one to the other for the generators.
constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;

// One row of terms of payment. Form turns Type and Dage into a due date, and GemKunde links a
// customer to the stored row.
struct TBetingelse
{
    // 0 means national terms, shared by all properties; any other value is the system number of
    // the property that owns them. GemKunde derives the level of the customer's terms from this.
    int SystemNummer;
    int Nr;
    const char *Navn;
    int Type; // 1 net, 2 current month plus days, 3 net cash, 4 prepaid
    // Counted only for types 1 and 2. Form lets types 3 and 4 fall due on the invoice date itself.
    int Dage;
};

// Betingelse searches by Nr alone, so a number must be unique across the national and the
// property's own terms, or the later row would not be found.
constexpr TBetingelse kBetingelser[] = {
    {0, 91, "Netto 8 dage", 1, 8},
    {0, 92, "Løbende måned + 30 dage", 2, 30},
    {0, 93, "Netto kontant", 3, 0},
    {0, 94, "Forudbetalt", 4, 0},
    {kOestergaard, 1, "Netto 21 dage", 1, 21},
};

// A way for customers to pay. Form copies it onto the form, and GemKunde links the customer to the
// stored row.
struct TMaade
{
    int Nr;
    int Type; // 1 bank transfer, 2 giro, 4 cash
    const char *Tekst;
    int RegNr;
    const char *KontoNr;
};

// Form and GemKunde pick a method as kMaader[Maade - 1]. The rows must therefore stay in order of
// Nr, from 1 and without gaps: customer 3 has Maade 2 and gets kMaader[1], the giro card.
constexpr TMaade kMaader[] = {
    {1, 1, "Bankoverførsel til Fynske Bank", 5850, "0001234567"},
    {2, 2, "Girokort", 0, "87654321"},
    {3, 4, "Kontant ved levering", 0, ""},
};

// A demo customer as written in the source. GemKunde makes the stored customer of it, and Form
// copies the same values onto the customer's invoices, so the two agree.
struct TKunde
{
    qint64 Nr;
    // Six digits, main account and two-digit sub-account in one: 621004 is split by / 100 and %
    // 100 into 6210 and 4.
    int Konto;
    const char *Navn;
    const char *Adresse;
    const char *PostNr;
    const char *By;
    const char *Email;
    int Maade; // payment method nr
    // Must be a Nr in kBetingelser; Betingelse does not test for a miss.
    int Betingelse; // terms nr (own 1, national 91-94)
    // 0 when the customer has none. A value above 0 is what turns e-invoicing on, in Form as well
    // as in GemKunde.
    qint64 Ean; // e-invoice with this EAN
    bool Diverse;
    bool Standard;
};

// Where the cash sale and the miscellaneous customers are posted.
constexpr int kDiverseKonto = 621006;

// The customers' accounts are Østergård's own sub-accounts of 6210 "Debitorer". The municipality's name
// is longer than an account text.
constexpr TKunde kKunder[] = {
    {1, 621001, "Hansens Kornhandel A/S", "Havnevej 4", "5700", "Svendborg", "korn@hansens-kornhandel.dk", 1, 1, 0,
        false, false},
    {2, 621002, "Søndergård", "Søndergårdsvej 8", "5750", "Ringe", "peter@soendergaard.dk", 1, 1, 0, false, false},
    {3, 621003, "Nordgård", "Nordvej 21", "5750", "Ringe", "karen@nordgaard.dk", 2, 91, 0, false, false},
    {4, 621004, "Svendborg Kommune, Park og Vej, Vintertjeneste Syd", "Ramsherred 5", "5700", "Svendborg",
        "faktura@svendborg.dk", 1, 92, 5798005770008, false, false},
    {5, 621005, "Vester Skerninge Rideklub", "Rideskolevej 2", "5762", "Vester Skerninge", "kasserer@vsrideklub.dk", 1,
        1, 0, false, false},
    {kKontantKundeNr, kDiverseKonto, "Kontantkunde", "", "", "", "", 3, 93, 0, false, false},
    {999999999998, kDiverseKonto, "Standardkunde", "", "", "", "", 1, 1, 0, false, true},
    {999999999999, kDiverseKonto, "Diverse kunder", "", "", "", "", 1, 1, 0, true, false},
};

// An item for sale, used for the stored items, for the lines of the demo's forms and for the
// generated invoices.
struct TVare
{
    const char *Nr;
    const char *Navn;
    const char *Enhed;
    // In kroner per unit, without VAT: GenererFakturaer multiplies it by the quantity and adds the
    // VAT on top.
    double Pris;
    int Konto;
};

// GenererFakturaer draws from the first eight rows only, by position, which keeps the fee "90" and
// the VAT-free outlay "99" off generated invoices. A new item put above those two pushes "51" out
// of the eight unless the count there is changed as well.
constexpr TVare kVarer[] = {
    {"10", "Hvede", "kg", 1.65, 101000},
    {"11", "Vårbyg", "kg", 1.55, 101000},
    {"12", "Raps", "kg", 3.40, 101005},
    {"20", "Smågrise", "stk", 480.00, 111005},
    {"30", "Halm, bigballer", "stk", 350.00, 101000},
    {"40", "Juletræer, nordmannsgran", "stk", 250.00, 141000},
    {"50", "Mejetærskning", "ha", 1100.00, 142000},
    {"51", "Kørsel med traktor og vogn", "time", 650.00, 142000},
    {"90", "Gebyr", "stk", 100.00, 142000},
    {"99", "Udlæg uden moms", "stk", 0.00, 799966},
};

// Shorthand for an invoice line. Linier fills in unit, price and name from the item with this
// number, so only what differs from the item is written here.
struct TLinie
{
    const char *VareNr;
    const char *Tekst; // null: the item's name
    double Antal;
};

// The most recent day of that month and day that lies at least MindstDage before today.
int SenesteDag(int Maaned, int Dag, int MindstDage)
{
    // Today is read once, so that all years are measured against the same day.
    const QDate idag = Hovedmodul::Idag();
    // Goes back a year at a time until the day is old enough. With today 1 October 2025, 15
    // September and 90 days, 2025 gives only 16 days, so the answer is 15 September 2024. A 29
    // February outside a leap year is an invalid date, for which daysTo gives 0; it is passed over
    // as long as MindstDage is above 0.
    for (int aar = idag.year();; --aar) {
        const QDate d(aar, Maaned, Dag);
        if (d.daysTo(idag) >= MindstDage)
            return Hovedmodul::Dato(d);
    }
}

// The result is a date as a number, year * 10000 + month * 100 + day, the form in which dates are
// stored here. The subtraction is done on a QDate because taking days from such a number would go
// wrong across a month's end.
int DageSiden(int Dage)
{
    return Hovedmodul::Dato(Hovedmodul::Idag().addDays(-Dage));
}

// The number must be in kKunder, since the result of the search is dereferenced without a test for
// the end. The reference points into the constant table and stays valid for the whole run.
const TKunde &Kunde(qint64 Nr)
{
    return *std::find_if(std::begin(kKunder), std::end(kKunder), [Nr](const TKunde &K) { return K.Nr == Nr; });
}

// Compares the text and not the pointers, so a number from a QString works as well as a literal.
// The number must be in kVarer; there is no test for a miss.
const TVare &Vare(const char *Nr)
{
    return *std::find_if(std::begin(kVarer), std::end(kVarer),
        [Nr](const TVare &V) { return QLatin1String(V.Nr) == QLatin1String(Nr); });
}

// Finds national and own terms alike, by number only. The number must be in kBetingelser.
const TBetingelse &Betingelse(int Nr)
{
    return *std::find_if(
        std::begin(kBetingelser), std::end(kBetingelser), [Nr](const TBetingelse &B) { return B.Nr == Nr; });
}

// Builds the item's full state, which GemVare stores as text. The account is split into its two
// parts: 101005 becomes 1010 and 5.
fakturering::VareState VareState(const TVare &V)
{
    auto v = std::make_shared<fakturering::TVareState>();
    v->setVareNr(QString::fromUtf8(V.Nr));
    v->setNavn(QString::fromUtf8(V.Navn));
    v->setEnhed(QString::fromUtf8(V.Enhed));
    v->setSalgsPris(V.Pris);
    v->setKontoGrund(V.Konto / 100);
    v->setKontoSpec(V.Konto % 100);
    // Account 7999 66 is the one without VAT. An item there gets an empty VAT code and a rate of
    // 0, the others code "U" and 25 per cent.
    const bool moms = V.Konto != 799966;
    v->setMomsForvalg(moms ? QStringLiteral("U") : QString());
    v->setMomsKode(moms ? 2 : 0);
    v->setMomsSats(moms ? 25 : 0);
    v->setAjourDato(Hovedmodul::Today());
    v->setAjourIni(QStringLiteral("DEMO"));
    return v;
}

// The property's part of a form: its name and address from its master data.
void SaetEjendom(sqlite3 *Db, int SysNr, fakturering::TBlanketState &B)
{
    // Street and house number are joined in the query, so that the columns read below match the
    // form's fields one for one.
    TSqlStatement q(Db,
        "SELECT navn, gade || ' ' || gade_nr, post_nr, by_navn, telefon1, email1, se_nr FROM ejendom_stamdata "
        "WHERE system_nummer = ?1");
    q.Bind(1, SysNr);
    // A property without master data leaves the form's property fields as they were; the form can
    // still be saved.
    if (!q.Step())
        return;
    B.setEjendomNavn(q.Text(0));
    B.setEjendomAdresse(q.Text(1));
    B.setEjendomPostNummer(q.Text(2));
    B.setEjendomBy(q.Text(3));
    B.setEjendomTelefon(q.Text(4));
    B.setEjendomEmail(q.Text(5));
    B.setEjendomWebadresse(QStringLiteral("www.oestergaard.dk"));
    B.setEjendomCVRNr(q.Int(6));
}

// Makes the head of a form for a customer: the customer's data, method and terms are copied in,
// the due date is worked out, and the property's own data is added last. The types used here are 0
// draft, 1 quote, 2 invoice, 3 credit note and 6 order. Lines are not part of it; the caller makes
// them with Linier and hands both to GemDemoBlanket.
fakturering::BlanketState Form(sqlite3 *Db, int SysNr, int Type, const TKunde &K, int Dato)
{
    auto b = std::make_shared<fakturering::TBlanketState>();
    b->setBlanketType(Type);
    b->setFakturaDato(Dato);
    b->setKodeSted(-1);
    b->setKundeNr(K.Nr);
    b->setKontoGrund(K.Konto / 100);
    b->setKontoSpec(K.Konto % 100);
    b->setNavn(QString::fromUtf8(K.Navn));
    b->setAdresse(QString::fromUtf8(K.Adresse));
    b->setPostNummer(QString::fromUtf8(K.PostNr));
    b->setByNavn(QString::fromUtf8(K.By));
    b->setLand(QStringLiteral("Danmark"));
    b->setEmailAdresse1(QString::fromUtf8(K.Email));
    // The switch for e-invoicing and the number itself both follow from Ean, so they cannot
    // contradict each other.
    b->setAnvendeFaktura(K.Ean > 0);
    b->setEanNr(K.Ean);
    // By position, not by search: Maade 1 is the first row.
    const TMaade &m = kMaader[K.Maade - 1];
    b->setBetMaadeType(m.Type);
    b->setBetmaadeSuppl(QString::fromUtf8(m.Tekst));
    b->setBetmaadeRegNr(m.RegNr);
    b->setBetmaadeKontoNr(QString::fromUtf8(m.KontoNr));
    const TBetingelse &t = Betingelse(K.Betingelse);
    b->setBetbetingNavn(QString::fromUtf8(t.Navn));
    b->setBetbetingType(t.Type);
    b->setBetbetingDage(t.Dage);
    // The due date starts as the invoice date and is moved by the terms. For "Løbende måned + 30
    // dage" it first goes to the month's last day and then 30 days on: 12 February 2025 becomes 28
    // February and then 30 March. "Netto 21 dage" only adds its days.
    QDate forfald = Hovedmodul::AfDato(Dato);
    if (t.Type == 2)
        forfald = QDate(forfald.year(), forfald.month(), forfald.daysInMonth());
    // Types 3 and 4, net cash and prepaid, stay on the invoice date.
    if (t.Type <= 2)
        forfald = forfald.addDays(t.Dage);
    b->setBetalesSenestDato(Hovedmodul::Dato(forfald));
    b->setValutaBetegnelse(QStringLiteral("DKK"));
    b->setValutakursIndtast(100);
    SaetEjendom(Db, SysNr, *b);
    return b;
}

// Turns the shorthand lines into line states in the same order, all with the one delivery date
// given. Quantity and unit price are set but no amounts, unlike in GenererFakturaer, which stores
// its lines itself.
fakturering::BlanketLinieStateArray Linier(std::initializer_list<TLinie> Linier, int Dato)
{
    fakturering::BlanketLinieStateArray result;
    for (const TLinie &l : Linier) {
        // The item must exist in kVarer; unit, price and default text are taken from it.
        const TVare &v = Vare(l.VareNr);
        auto linie = std::make_shared<fakturering::TBlanketLinieState>();
        linie->setLeveringsDato(Dato);
        linie->setVareNr(QString::fromUtf8(v.Nr));
        // A null text falls back on the item's name, so a line for item "50" without a text reads
        // "Mejetærskning".
        linie->setVareBetegnelse(QString::fromUtf8(l.Tekst ? l.Tekst : v.Navn));
        linie->setAntal(l.Antal);
        linie->setEnhed(QString::fromUtf8(v.Enhed));
        linie->setSalgsPris(v.Pris);
        linie->setKodeAflusning(u' ');
        // VAT is set to 25 per cent without asking the item. These lines are therefore for items
        // with VAT, which "99" is not.
        linie->setMomsForvalg(QStringLiteral("U"));
        linie->setMomsKode(2);
        linie->setMomsSats(25);
        result.append(linie);
    }
    return result;
}

// A payment of the invoice into the bank: on the customer's account with the invoice's reference.
void Indbetaling(sqlite3 *Db, int SysNr, qint64 Blanket, int Dato)
{
    // Number, account and amount with VAT are read back from the stored row. The invoice must
    // therefore have been saved and numbered before its payment is made.
    TSqlStatement q(Db, "SELECT faktura_nr, konto, pris_oere, navn FROM faktura_blanket WHERE id = ?1");
    q.Bind(1, Blanket);
    q.Step();
    // The SELECT has an aggregate, so it gives exactly one row even when the day has no postings
    // yet; max is then NULL and coalesce makes the first number 1. The serial number runs within
    // the day and posting type, the voucher number within the year: 20250314 / 10000 is 2025. The
    // invoice number goes into idfelt2 beside 'FA', which ties the posting to its invoice.
    TSqlStatement(Db,
        "INSERT INTO eksternpostering (system_nummer, posterings_dato, posterings_type, indberetter_kode, "
        "posteringsundertype, loebenummer, bilag, konto, tekst, belob_oere, belob_moms_oere, kode_moms, "
        "kode_betalingsart, idfelt1, idfelt2, ajour_dato, ajour_ini) "
        "SELECT ?1, ?2, 'E', ' ', '', coalesce(max(loebenummer), 0) + 1, (SELECT coalesce(max(bilag), 0) + 1 FROM "
        "eksternpostering WHERE system_nummer = ?1 AND posterings_dato / 10000 = ?2 / 10000), ?3, ?4, ?5, 0, 0, 1, "
        "'FA', ?6, ?2, 'DEMO' FROM eksternpostering WHERE system_nummer = ?1 AND posterings_dato = ?2 AND "
        "posterings_type = 'E' AND indberetter_kode = ' ' AND posteringsundertype = ''")
        .Bind(1, SysNr)
        .Bind(2, Dato)
        .Bind(3, q.Int(1))
        .Bind(4, QStringLiteral("Indbetaling faktura %1").arg(q.Int(0)))
        .Bind(5, q.Int(2))
        .Bind(6, q.Int(0))
        .Run();
    // The posting alone does not change the invoice, so its paid flag is set here.
    TSqlStatement(Db, "UPDATE faktura_blanket SET betalt = 1 WHERE id = ?1").Bind(1, Blanket).Run();
}

// Kode holds area and number together: 1000000 + area * 1000 + number. 1630512 is number 512 of
// area 630. The %s in a text are places for values and are stored as they stand.
struct TTekst
{
    int Kode;
    const char *Tekst;
};

// The error texts of invoicing that the screens and the server show (area 505's are the bank data's).
constexpr TTekst kTekster[] = {
    {1628004, "Søgefelterne er ændret. Tryk Find, før listen udskrives eller udlæses."},
    {1628005, "Der er en postering på kundens konto den %s på %s kr., som ikke kommer fra en faktura."},
    {1628006, "Kundens konto findes ikke i kontoplanen."},
    {1628007, "Listen viser kundernes saldi i perioden. Vælg en kunde for at se kontoudtoget."},
    {1628008, "Fra-datoen ligger mere end fem år tilbage. Søgningen kan tage lang tid."},
    {1628009, "Antal kunder: %s. Saldo i alt: %s kr. Forfaldent i alt: %s kr."},
    {1630000, "Ret fejlene, før du skifter billede."},
    {1630001, "Kontantkunden er valgt: fakturaen skal betales ved levering."},
    {1630009, "Vil du sende faktura %s til %s som e-faktura?"},
    {1630010, "Fakturaen er sendt som e-faktura."},
    {1630015, "Kunden har %s kladder i arbejde."},
    {1630016, "Kunden findes ikke."},
    {1630504, "Linien har fejl, som skal rettes, før fakturaen kan bogføres."},
    {1630505, "Liniens fejl er godkendt."},
    {1630506, "Linien er kontrolleret uden fejl."},
    {1630509, "Fakturadatoen ligger efter dags dato."},
    {1630510, "Fakturaen kunne ikke markeres som betalt."},
    {1630511, "Faktura %s på %s kr. betales kontant."},
    {1630512, "Fakturaen er bogført."},
    {1630513, "Fakturaen er ikke bogført."},
    {1630520, "Der er ikke valgt en udskriftsskabelon til blanketten."},
    {1630521, "Vil du skifte kunde på blanketten?"},
    {1630522, "Kunden har et EAN-nummer, men modtager ikke e-faktura. Vil du gemme alligevel?"},
    {1630530, "Kunden har ingen e-mailadresse."},
    {1630550, "Der er %s rækker. Vil du udskrive dem alle?"},
    {1630551, "Vil du slette de %s markerede blanketter?"},
    {1630554, "Blanket %s kan ikke udskrives herfra."},
    {1630575, "Vælg kun én række."},
    {1630576, "De valgte rækker skal have samme konto."},
    {1630577, "Den valgte faktura sendes ikke som e-faktura."},
    {1630578, "Søgefelterne er ændret. Tryk Find først."},
    {1630602, "Ordre %s er allerede overført til en faktura. Vil du overføre den igen?"},
    {1630605, "Ordren er låst."},
    {1630701, "Blanketten findes ikke. Den kan være slettet af en anden bruger."},
    {1630702, "Blanketten er bogført og kan ikke ændres."},
    {1630703, "Fakturalinien findes ikke. Den kan være slettet af en anden bruger."},
    {1630704, "Blanketten har ingen linier."},
    {1630705, "Blanketten har ingen kunde."},
    {1630706, "En blanket af typen %s kan ikke bogføres."},
    {1630707, "Fakturadatoen %s ligger ikke i et åbent regnskabsår."},
    {1630708, "Varen %s findes ikke."},
    {1630709, "Varen %s står på en konto, der ikke kan faktureres."},
    {1630710, "Vælg blankettens type."},
    {1630711, "Blanketten er ikke en ordre."},
    {1630712, "Ordren er låst og kan ikke ændres."},
    {1630713, "Tillægsvaren %s findes ikke."},
    {1630714, "Faktura %s sendes ikke som e-faktura."},
    {1630715, "Liniens beløb er for stort. En postering kan højst være på 999.999.999,99 kr."},
    {1630720, "Vil du bogføre %s til %s på %s kr.?"},
    {1630721, "Perioden med fakturadatoen %s er tjekket. Vil du ophæve tjekket?"},
    {1632000, "Et felt, der skal udskrives, er ikke synligt: %s"},
    {1632001, "Feltet %s er for lille til teksten."},
    {1632002, "Feltet %s har ingen tekst."},
    {1632003, "Feltet %s er skrevet med hvid skrift."},
    {1632004, "Liniefeltet %s står uden for fakturalinierne."},
    {1632005, "Skabelonen mangler feltet %s."},
    {1632006, "Skabelonen kan ikke gemmes."},
    {1632008, "Skabelonen gemmes på landsniveau og bruges af alle. Vil du fortsætte?"},
    {1632009, "Vil du slette landsskabelonen?"},
    {1632010, "Vil du slette ejendommens skabelon?"},
    {1637007, "Der er %s %s. Vil du fortsætte?"},
    {1637015, "Teksten er ændret."},
    {1637020, "Der er ikke flere ledige kundekonti."},
    {1637023, "Kontoen i kontoplanen hedder %s. Skal den have kundens navn?"},
    {1637030, "EAN-nummeret er ugyldigt."},
    {1637035, "Søgefelterne er ændret. Tryk Find først."},
    {1637036, "Vælg indbetalingsmåde for kunden."},
    {1637040, "Antal blanketter: %s. Beløb i alt inkl. moms: %s kr. Restsaldo: %s kr."},
    {1637101, "Betalingsbetingelsen findes ikke."},
    {1637102, "Landets betalingsbetingelser kan ikke slettes."},
    {1637103, "Betalingsbetingelsen skal have et navn."},
    {1637104, "Indbetalingsmåden findes ikke."},
    {1637105, "Indbetalingsmåden bruges af en kunde og kan ikke slettes."},
    {1637106, "Betalingsbetingelsen skal have en type."},
    {1637107, "Betalingsbetingelse nr. %s findes allerede."},
    {1637108, "Indbetalingsmåden skal have en type: Bankoverførsel, Betaling via Giro, IBAN overførsel eller Kontant."},
    {1637109, "Indbetalingsmåde nr. %s findes allerede."},
    {1637900, "Uventet fejl: %s"},
    {1638003, "Kontoen findes ikke i kontoplanen."},
    {1638004, "Konto %s er ikke åben for omsætning."},
    {1638010, "Der er %s %s. Vil du fortsætte?"},
    {1638015, "%s varer er ikke gemt."},
    {1638016, "Vil du ændre kontoen på de valgte varer?"},
    {1638017, "Angiv et kontonummer."},
    {1638019, "Varen står på konto 7999 66 og kan ikke faktureres."},
    {1638020, "Søgefelterne er ændret. Tryk Find først."},
    {1638024, "Tillægget er beregnet."},
    {1638025, "Beløbet er for stort. En postering kan højst være på 999.999.999,99 kr."},
    {1638025, "Varen findes ikke."},
};

// The areas of these texts that the district's own tables lack.
struct TOmraade
{
    int Nr;
    const char *Navn;
};

// SeedTekster takes the area from each text's code, so a text with a code in a new area needs a
// row here, unless the area is already in the table.
constexpr TOmraade kOmraader[] = {{505, "Betalingsarter"}, {628, "Kunder og varer"}, {630, "Fakturering"},
    {632, "Udskriftsskabeloner"}, {637, "Faktureringsopsætning"}, {638, "Faktura"}};

// Areas go in before the texts that refer to them. Both steps leave rows that are already there
// alone, so a text or area name loaded earlier wins over the one here.
void SeedTekster(sqlite3 *Db)
{
    for (const TOmraade &o : kOmraader)
        TSqlStatement(Db, "INSERT OR IGNORE INTO fejltekst_delopgave (delopgave_nr, navn) VALUES (?1, ?2)")
            .Bind(1, o.Nr)
            .Bind(2, QString::fromUtf8(o.Navn))
            .Run();
    for (const TTekst &t : kTekster)
        TSqlStatement(Db,
            "INSERT INTO fejltekst (delopgave_nr, fejl_nr, linie_nr, tekst) SELECT ?1, ?2, 1, ?3 WHERE NOT EXISTS "
            "(SELECT 1 FROM fejltekst WHERE delopgave_nr = ?1 AND fejl_nr = ?2)")
            .Bind(1, (t.Kode - 1000000) / 1000)
            .Bind(2, t.Kode % 1000)
            .Bind(3, QString::fromUtf8(t.Tekst))
            .Run();
}

// Stores a customer twice over in one row: the full state as text in vaerdi, and number, account,
// name and address in columns of their own. Both are filled from the same K and must agree. The
// terms and payment methods must already be in the database, because their row ids are looked up
// here.
void GemKunde(sqlite3 *Db, int SysNr, const TKunde &K, int Opret)
{
    auto k = std::make_shared<fakturering::TKundeState>();
    k->setKundeNr(K.Nr);
    k->setKontoGrund(K.Konto / 100);
    k->setKontoSpec(K.Konto % 100);
    k->setNavn(QString::fromUtf8(K.Navn));
    k->setAdresse(QString::fromUtf8(K.Adresse));
    k->setPostNummer(QString::fromUtf8(K.PostNr));
    k->setByNavn(QString::fromUtf8(K.By));
    k->setLand(QStringLiteral("Danmark"));
    k->setEmailAdresse1(QString::fromUtf8(K.Email));
    k->setAnvendeFaktura(K.Ean > 0);
    k->setEanNr(K.Ean);
    k->setBlanketEANnr(K.Ean);
    // The choice of dispatch follows the EAN number as the e-invoice switch does, so a customer
    // without one does not get the e-invoice's choice.
    k->setForsendelseValg(K.Ean > 0 ? 2 : 0);
    k->setDiverseKunde(K.Diverse);
    k->setDefaultKunde(K.Standard);
    k->setLevAdrAktivNr(-1);
    const TBetingelse &t = Betingelse(K.Betingelse);
    // Looked up under the terms' own system number and not the customer's, because national terms
    // are stored under 0. Terms 92 are found as (0, 92), terms 1 as (5001, 1).
    TSqlStatement beting(Db, "SELECT id FROM faktura_betalbeting WHERE system_nummer = ?1 AND nr = ?2");
    beting.Bind(1, t.SystemNummer).Bind(2, t.Nr);
    beting.Step();
    k->setBetalbetingidx(Hovedmodul::IdOfRow(beting.Int(0)));
    k->setBetalbetingNavn(QString::fromUtf8(t.Navn));
    // System number 0 marks the national level, anything else the property's own.
    k->setBetalbetingniveau(t.SystemNummer == 0 ? fakturering::BetalBetingNiveauer::LANDS_NIVEAU
                                                : fakturering::BetalBetingNiveauer::EJENDOMS_NIVEAU);
    // Payment methods have no national level here, so this search uses the property's system
    // number.
    TSqlStatement maade(Db, "SELECT id FROM faktura_indbetalmaade WHERE system_nummer = ?1 AND nr = ?2");
    maade.Bind(1, SysNr).Bind(2, K.Maade);
    maade.Step();
    k->setIndbetalmaadeidx(Hovedmodul::IdOfRow(maade.Int(0)));
    k->setIndbetalmaadeNavn(QString::fromUtf8(kMaader[K.Maade - 1].Tekst));
    // Created and last changed get the same date, as for a customer that has not been edited
    // since.
    k->setOpretDato(Opret);
    k->setOpretIni(QStringLiteral("DEMO"));
    k->setAjourDato(Opret);
    k->setAjourIni(QStringLiteral("DEMO"));
    k->setValutaBetegnelse(QStringLiteral("DKK"));
    TSqlStatement(Db,
        "INSERT INTO faktura_kunde (system_nummer, kunde_nr, konto, navn, adresse, post_nummer, by_navn, notat, "
        "vaerdi) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, '', ?8)")
        .Bind(1, SysNr)
        .Bind(2, K.Nr)
        .Bind(3, K.Konto)
        .Bind(4, QString::fromUtf8(K.Navn))
        .Bind(5, QString::fromUtf8(K.Adresse))
        .Bind(6, QString::fromUtf8(K.PostNr))
        .Bind(7, QString::fromUtf8(K.By))
        .Bind(8, WireTekst(k))
        .Run();
}

// The item number is kept in a column besides the state, so that an item can be found without
// reading the text in vaerdi.
void GemVare(sqlite3 *Db, int SysNr, const fakturering::VareState &V)
{
    TSqlStatement(Db, "INSERT INTO faktura_vare (system_nummer, vare_nr, vaerdi) VALUES (?1, ?2, ?3)")
        .Bind(1, SysNr)
        .Bind(2, V->vareNr())
        .Bind(3, WireTekst(V))
        .Run();
}

} // namespace
} // namespace Demo

// The order matters: terms and payment methods come before the customers that point to them, and
// posted invoices before their payments. Apart from the error texts, the areas and the
// configuration keys, the rows go in by plain INSERT, so this is meant for a database that does
// not have the demo's invoicing yet.
void SeedFaktureringDemo(sqlite3 *Db)
{
    using namespace Demo;
    SeedTekster(Db);
    // National and own terms go into the same table; the system number tells them apart.
    for (const TBetingelse &b : kBetingelser)
        TSqlStatement(Db,
            "INSERT INTO faktura_betalbeting (system_nummer, nr, navn, betalings_type, betalings_dage, ajour_dato, "
            "ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 'DEMO')")
            .Bind(1, b.SystemNummer)
            .Bind(2, b.Nr)
            .Bind(3, QString::fromUtf8(b.Navn))
            .Bind(4, b.Type)
            .Bind(5, b.Dage)
            .Bind(6, Hovedmodul::Today())
            .Run();
    // The methods belong to Østergård alone, which is why GemKunde searches for them under its
    // system number.
    for (const TMaade &m : kMaader)
        TSqlStatement(Db,
            "INSERT INTO faktura_indbetalmaade (system_nummer, nr, indbetal_maade_type, supplerende_tekst, reg_nr, "
            "konto_nr, ajour_dato, ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 'DEMO')")
            .Bind(1, kOestergaard)
            .Bind(2, m.Nr)
            .Bind(3, m.Type)
            .Bind(4, QString::fromUtf8(m.Tekst))
            .Bind(5, m.RegNr)
            .Bind(6, QString::fromUtf8(m.KontoNr))
            .Bind(7, Hovedmodul::Today())
            .Run();
    // 5 January of the year before the demo's: for 2025 it is 20250000 - 10000 + 105 = 20240105.
    // The customers are thus older than the invoices.
    const int opret = Hovedmodul::DemoAar() * 10000 - 10000 + 105;
    // The smaller of the two numbers is the earlier date, so no customer is created after today.
    for (const TKunde &k : kKunder)
        GemKunde(Db, kOestergaard, k, std::min(opret, Hovedmodul::Today()));
    for (const TVare &v : kVarer)
        GemVare(Db, kOestergaard, VareState(v));

    // Østergård's master data, and the surcharge item its invoices take.
    auto stamdata = std::make_shared<fakturering::TStamdataFaktureringState>();
    stamdata->setWebAdresse(QStringLiteral("www.oestergaard.dk"));
    stamdata->setBlanketType(0);
    TSqlStatement(Db, "INSERT INTO faktura_stamdata (system_nummer, vaerdi) VALUES (?1, ?2)")
        .Bind(1, kOestergaard)
        .Bind(2, WireTekst(stamdata))
        .Run();
    // Vestergård's master data is an empty object; the salgsprodukt flag is all that the row says.
    // It gets no customers, items or payment methods here.
    TSqlStatement(Db, "INSERT INTO faktura_stamdata (system_nummer, vaerdi, salgsprodukt) VALUES (?1, '{}', 1)")
        .Bind(1, kVestergaard)
        .Run();
    // The value must be the number of an item in kVarer; "90" is the fee.
    TSqlStatement(Db,
        "INSERT OR REPLACE INTO ejendom_konfiguration (system_nummer, noegle, vaerdi) VALUES (?1, "
        "'FAKTURA_TILLAEG_VARENR', '90')")
        .Bind(1, kOestergaard)
        .Run();

    // The invoices are numbered from 1001 on.
    TSqlStatement(Db,
        "INSERT OR REPLACE INTO ejendom_tal_konfiguration (system_nummer, noegle, vaerdi) VALUES (?1, "
        "'FAKTURA_NYT_NUMMER', 1001)")
        .Bind(1, kOestergaard)
        .Run();
    // The posted invoices in date order, so that their numbers follow the dates: grain to the grain
    // merchant (paid), a credit note for its quality deduction, snow clearing for the municipality as an
    // e-invoice (paid), combining for Søndergård (overdue by more than a month) and piglets for Nordgård.
    const int korn = SenesteDag(9, 15, 90);
    // The least age leaves room for the payment 35 days later, so it always lies in the past. It
    // also comes before the due date, 30 March for an invoice of 12 February.
    const int sne = SenesteDag(2, 12, 60);
    // At least 60 days old on terms of 21 days, so the invoice has been due for 39 days or more
    // whenever the demo is loaded. None of these days falls before last year: even on 1 January,
    // last year's 15 September is 108 days back.
    const int hoest = SenesteDag(8, 20, 60);
    // A posted invoice still to be saved. The list is built first and saved afterwards, because
    // the order of the dates depends on the day of loading.
    struct TFaktura
    {
        int Dato;
        // 2 is an invoice, 3 a credit note.
        int Type;
        qint64 Kunde;
        fakturering::BlanketLinieStateArray Linier;
        int Betalt; // the day of the payment, 0 for none
    };
    // The credit note is dated three days after the grain but keeps the grain's delivery date on
    // its line. Its quantity is positive, 1000 kg at 1.65 or 1650 kroner; only type 3 says that it
    // is a credit.
    std::vector<TFaktura> fakturaer = {
        {korn, 2, 1, Linier({{"10", "Hvede, høst", 30000}}, korn),
            Hovedmodul::Dato(Hovedmodul::AfDato(korn).addDays(16))},
        {Hovedmodul::Dato(Hovedmodul::AfDato(korn).addDays(3)), 3, 1,
            Linier({{"10", "Kvalitetsfradrag, hvede", 1000}}, korn), 0},
        {sne, 2, 4, Linier({{"51", "Snerydning af kommunevej", 14}}, sne),
            Hovedmodul::Dato(Hovedmodul::AfDato(sne).addDays(35))},
        {hoest, 2, 2, Linier({{"50", nullptr, 42}, {"51", "Kørsel med korn", 6}}, hoest), 0},
        {DageSiden(10), 2, 3, Linier({{"20", nullptr, 40}}, DageSiden(10)), 0},
    };
    // The seasons change places during the year. Loaded on 1 June 2025, the harvest of August 2024
    // comes first, then the grain of September 2024 and then the snow of February 2025; loaded in
    // December 2025, the snow comes first.
    std::sort(fakturaer.begin(), fakturaer.end(), [](const TFaktura &A, const TFaktura &B) { return A.Dato < B.Dato; });
    for (const TFaktura &f : fakturaer) {
        auto b = Form(Db, kOestergaard, f.Type, Kunde(f.Kunde), f.Dato);
        // The municipality is the e-invoice customer. The form is marked as sent before it is
        // saved, and the row's own column is set below.
        if (f.Kunde == 4)
            b->setSendt(true);
        // The last argument is true for these posted forms and false for the work in progress
        // further down. The row id that comes back is needed for the flags and the payment.
        const qint64 row = GemDemoBlanket(Db, kOestergaard, *b, f.Linier, true);
        if (f.Kunde == 4)
            TSqlStatement(Db, "UPDATE faktura_blanket SET sendt = 1, udskrevet = 0 WHERE id = ?1").Bind(1, row).Run();
        else
            TSqlStatement(Db, "UPDATE faktura_blanket SET udskrevet = 1 WHERE id = ?1").Bind(1, row).Run();
        // 0 means unpaid. The test against today keeps payments out of the future if the least
        // ages above are ever made smaller.
        if (f.Betalt > 0 && f.Betalt <= Hovedmodul::Today())
            Indbetaling(Db, kOestergaard, row, f.Betalt);
    }
    // A payment of the riding club's that no invoice asked for.
    TSqlStatement(Db,
        "INSERT INTO eksternpostering (system_nummer, posterings_dato, posterings_type, indberetter_kode, "
        "posteringsundertype, loebenummer, bilag, konto, tekst, belob_oere, belob_moms_oere, kode_moms, "
        "kode_betalingsart, ajour_dato, ajour_ini) SELECT ?1, ?2, 'E', ' ', '', coalesce(max(loebenummer), 0) + 1, "
        "(SELECT coalesce(max(bilag), 0) + 1 FROM eksternpostering WHERE system_nummer = ?1 AND posterings_dato / "
        "10000 = ?2 / 10000), 621005, 'Indbetaling rideklub', 50000, 0, 0, 1, ?2, 'DEMO' FROM eksternpostering "
        "WHERE system_nummer = ?1 AND posterings_dato = ?2 AND posterings_type = 'E' AND indberetter_kode = ' ' "
        "AND posteringsundertype = ''")
        .Bind(1, kOestergaard)
        .Bind(2, DageSiden(40))
        .Run();

    // A cash sale waiting to be posted: a draft of the cash customer on "Netto kontant". Saved before the
    // other work in progress, so that invoice entry still opens on the straw draft.
    GemDemoBlanket(Db, kOestergaard, *Form(Db, kOestergaard, 0, Kunde(kKontantKundeNr), DageSiden(2)),
        Linier({{"20", nullptr, 2}}, DageSiden(2)), false);
    // Work in progress: a draft of straw for the riding club, a quote of Christmas trees for the
    // municipality, a locked order of spring barley and an open order of carting.
    GemDemoBlanket(Db, kOestergaard, *Form(Db, kOestergaard, 0, Kunde(5), DageSiden(1)),
        Linier({{"30", nullptr, 20}}, DageSiden(1)), false);
    // Type 1 is the quote. The line's own text replaces the item's name, while price and unit
    // still come from item "40".
    GemDemoBlanket(Db, kOestergaard, *Form(Db, kOestergaard, 1, Kunde(4), DageSiden(3)),
        Linier({{"40", "Juletræer til byens torve", 6}}, DageSiden(3)), false);
    // Type 6 is an order. It is kept in a variable because order number and lock have to be set
    // before it is saved.
    auto laast = Form(Db, kOestergaard, 6, Kunde(1), DageSiden(20));
    // Orders have a number series of their own, given by hand here as 1 and 2, apart from the
    // invoice numbers from 1001.
    laast->setOrdreNummer(1);
    laast->setOrdreLaast(true);
    GemDemoBlanket(
        Db, kOestergaard, *laast, Linier({{"11", "Vårbyg, levering efter aftale", 15000}}, DageSiden(20)), false);
    // The lock is not set on this one, which is all that separates an open order from the locked
    // one.
    auto aaben = Form(Db, kOestergaard, 6, Kunde(2), DageSiden(2));
    aaben->setOrdreNummer(2);
    GemDemoBlanket(Db, kOestergaard, *aaben, Linier({{"51", nullptr, 10}}, DageSiden(2)), false);
}

namespace Demo {
namespace {

// Finds the system number of the one property with this number and throws if there is none or more
// than one, since the generators must not write to the wrong property. Option is the command line
// option named in the message.
int SystemNummerAf(sqlite3 *Db, int EjendomsNummer, const char *Option)
{
    TSqlStatement q(Db, "SELECT system_nummer FROM ejendom WHERE ejendoms_nummer = ?1");
    q.Bind(1, EjendomsNummer);
    if (!q.Step())
        throw Exception(QStringLiteral("%1: there is no property %2 in the database (start with --seed-demo for the "
                                       "demo properties 10001 and 10002)")
                            .arg(QString::fromLatin1(Option))
                            .arg(EjendomsNummer));
    // Read before the next Step, which moves the statement on to another row.
    const int systemNummer = int(q.Int(0));
    // A second row means that another district uses the same property number, and the number alone
    // cannot decide between them.
    if (q.Step())
        throw Exception(QStringLiteral("%1: property number %2 is used in more than one district")
                            .arg(QString::fromLatin1(Option))
                            .arg(EjendomsNummer));
    return systemNummer;
}

// Adds Antal simple customers after the highest number in use. They have a name, a town and an
// account but no terms or payment method. With Antal 0 nothing is added.
void NyeKunder(sqlite3 *Db, int SystemNummer, int Antal)
{
    // The special customers at the top of the range, such as 999999999999, are left out; otherwise
    // the new numbers would continue after them. A property without customers gives 0, so its
    // first new one is number 1.
    TSqlStatement q(Db,
        "SELECT coalesce(max(kunde_nr), 0) FROM faktura_kunde WHERE system_nummer = ?1 AND kunde_nr < 999999999000");
    q.Bind(1, SystemNummer);
    q.Step();
    const qint64 foerste = q.Int(0) + 1;
    const char *navne[] = {"Maskinstation", "Gartneri", "Rideklub", "Grovvarer", "Vognmand", "Dyrehandel"};
    const char *byer[] = {"Ringe", "Svendborg", "Faaborg", "Odense", "Nyborg", "Vester Skerninge"};
    for (int i = 0; i < Antal; ++i) {
        const qint64 nr = foerste + i;
        // The running number makes the name unique although the six words repeat: the first new
        // customer, if it gets number 6, is "Maskinstation 6". Name and town use the same index,
        // so a Maskinstation is always in Ringe.
        const QString navn = QStringLiteral("%1 %2").arg(QString::fromUtf8(navne[i % 6])).arg(nr);
        auto k = std::make_shared<fakturering::TKundeState>();
        k->setKundeNr(nr);
        // On the account of the miscellaneous debtors: the next free customer account stays free.
        k->setKontoGrund(kDiverseKonto / 100);
        k->setKontoSpec(kDiverseKonto % 100);
        k->setNavn(navn);
        k->setByNavn(QString::fromUtf8(byer[i % 6]));
        k->setLevAdrAktivNr(-1);
        k->setAjourDato(Hovedmodul::Today());
        k->setAjourIni(QStringLiteral("DEMO"));
        // Number, account, name and town are written to columns as well as inside the state, from
        // the same values, as GemKunde does.
        TSqlStatement(Db,
            "INSERT INTO faktura_kunde (system_nummer, kunde_nr, konto, navn, adresse, post_nummer, by_navn, notat, "
            "vaerdi) VALUES (?1, ?2, ?3, ?4, '', '', ?5, '', ?6)")
            .Bind(1, SystemNummer)
            .Bind(2, nr)
            .Bind(3, kDiverseKonto)
            .Bind(4, navn)
            .Bind(5, QString::fromUtf8(byer[i % 6]))
            .Bind(6, WireTekst(k))
            .Run();
    }
}

} // namespace
} // namespace Demo

// The property number is translated first, so an unknown or ambiguous number throws before any
// customer is written.
void GenererKunder(sqlite3 *Db, int EjendomsNummer, int Antal)
{
    Demo::NyeKunder(Db, Demo::SystemNummerAf(Db, EjendomsNummer, "--generate-customers"), Antal);
}

// Posted invoices spread evenly over last year and this one up to the day, each of one to three lines of
// the demo's items to the property's customers in turn; written straight into the tables, without
// postings.
void GenererFakturaer(sqlite3 *Db, int EjendomsNummer, int Antal)
{
    using namespace Demo;
    const int SystemNummer = SystemNummerAf(Db, EjendomsNummer, "--generate-invoices");
    std::vector<std::pair<qint64, int>> kunder;
    // The fixed order makes the customers take their turns in the same way on each run.
    TSqlStatement k(Db, "SELECT kunde_nr, konto, vaerdi FROM faktura_kunde WHERE system_nummer = ?1 ORDER BY kunde_nr");
    k.Bind(1, SystemNummer);
    std::vector<fakturering::KundeState> kundeState;
    while (k.Step())
        kundeState.push_back(KundeAfTekst(k.Text(2)));
    // A property without customers gets ten, so that there is someone to invoice and the division
    // by the number of customers below is never by zero.
    if (kundeState.empty()) {
        NyeKunder(Db, SystemNummer, 10);
        // The statement has run to its end and must be reset before it can be run again to read
        // the new customers.
        k.Reset();
        k.Bind(1, SystemNummer);
        while (k.Step())
            kundeState.push_back(KundeAfTekst(k.Text(2)));
    }
    const QDate fra(Hovedmodul::DemoAar() - 1, 1, 1);
    // Stops at today, so no invoice is dated in the future.
    const QDate til = std::min(QDate(Hovedmodul::DemoAar(), 12, 31), Hovedmodul::Idag());
    // Both end days count, hence the + 1: from 1 January 2024 to 10 January 2025 is 376 days. At
    // least 1 is kept in case the end lies before the start.
    const qint64 dage = std::max<qint64>(1, fra.daysTo(til) + 1);
    // The invoice number continues within the property, but noegle continues from the highest of
    // all properties. Without any invoices the aggregate still gives a row, and both start from 0.
    TSqlStatement nr(Db,
        "SELECT coalesce(max(faktura_nr), 0), (SELECT coalesce(max(noegle), 0) FROM faktura_blanket) "
        "FROM faktura_blanket WHERE system_nummer = ?1");
    nr.Bind(1, SystemNummer);
    nr.Step();
    int fakturaNr = int(nr.Int(0));
    qint64 noegle = nr.Int(1);
    // Prepared once and run for each invoice. Type 2, posted and printed are fixed; ?3 serves both
    // as invoice date and as date of change.
    TSqlStatement blanket(Db,
        "INSERT INTO faktura_blanket (system_nummer, blanket_type, faktura_nr, faktura_dato, betales_senest, kunde_nr, "
        "konto, navn, bogfoert, betalt, udskrevet, ajour_dato, ajour_ini, noegle, pris_oere, moms_oere, "
        "momspligtig_oere, vaerdi) VALUES (?1, 2, ?2, ?3, ?4, ?5, ?6, ?7, 1, ?8, 1, ?3, 'DEMO', ?9, ?10, ?11, ?12, "
        "?13)");
    TSqlStatement linie(Db,
        "INSERT INTO faktura_linie (blanket, system_nummer, loebe_nr, konto, excl_oere, moms_oere, rabat_oere, vaerdi) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 0, ?7)");
    // The invoices depend on i alone and not on chance, so the same customers, day and count give
    // the same invoices.
    for (int i = 0; i < Antal; ++i) {
        const fakturering::KundeState &kunde = kundeState[std::size_t(i) % kundeState.size()];
        // Spreads the days evenly: 4 invoices over 400 days fall on days 0, 100, 200 and 300.
        // Since i is below Antal the offset stays below dage, so the last date is not passed. With
        // more invoices than days, several share a day.
        const int dato = Hovedmodul::Dato(fra.addDays(qint64(i) * dage / std::max(1, Antal)));
        // The state holds only type and customer. Number, dates and amounts are written to the
        // row's columns below.
        auto b = std::make_shared<fakturering::TBlanketState>();
        b->setBlanketType(2);
        b->setKundeNr(kunde->kundeNr());
        b->setKontoGrund(kunde->kontoGrund());
        b->setKontoSpec(kunde->kontoSpec());
        b->setNavn(kunde->navn());
        b->setByNavn(kunde->byNavn());
        b->setKodeSted(-1);
        fakturering::BlanketLinieStateArray linier;
        qint64 excl = 0;
        // One, two or three lines in turn: i = 0 gives one, 1 gives two, 2 gives three, and 3 one
        // again.
        for (int l = 0; l <= i % 3; ++l) {
            // Wraps round within the first eight items: invoice i = 7 has two lines, with item
            // "51" and then "10".
            const TVare &v = kVarer[std::size_t(i + l) % 8];
            auto linieState = std::make_shared<fakturering::TBlanketLinieState>();
            linieState->setVareNr(QString::fromUtf8(v.Nr));
            linieState->setVareBetegnelse(QString::fromUtf8(v.Navn));
            // Between 1 and 40: for i = 7 and l = 1 it is 1 + 50 % 40 = 11.
            linieState->setAntal(1 + (i * 7 + l) % 40);
            linieState->setEnhed(QString::fromUtf8(v.Enhed));
            linieState->setSalgsPris(v.Pris);
            linieState->setMomsSats(25);
            linieState->setMomsKode(2);
            linieState->setKodeAflusning(u' ');
            linieState->setLeveringsDato(dato);
            // The amount is rounded to whole øre once, and the other amounts are derived from that
            // integer. One kg of wheat at 1.65 gives 165 øre; VAT is a quarter in whole øre, 41,
            // and the total 206.
            const qint64 e = std::llround(linieState->antal() * v.Pris * 100);
            linieState->setBSalgsPrisIalt(double(e) / 100);
            linieState->setBPrisIaltExclMoms(double(e) / 100);
            linieState->setMomsbeloeb(double(e / 4) / 100);
            linieState->setBPrisIaltInclMoms(double(e + e / 4) / 100);
            // The serial numbers rise with the lines and leave wide gaps between them: 5000000,
            // 10000000, 15000000.
            linieState->setLoebeNr(qint64(l + 1) * 5000000);
            excl += e;
            linier.append(linieState);
        }
        blanket.Reset();
        // For i = 1 the lines are 1240 and 3060 øre, so 4300 without VAT, 1075 in VAT and 5375 in
        // all are stored. VAT is taken of the sum and not added up from the lines. Payment is due
        // after 21 days whatever the customer's terms, and every fourth invoice, from the first
        // on, stays unpaid.
        blanket.Bind(1, SystemNummer)
            .Bind(2, ++fakturaNr)
            .Bind(3, dato)
            .Bind(4, Hovedmodul::Dato(Hovedmodul::AfDato(dato).addDays(21)))
            .Bind(5, kunde->kundeNr())
            .Bind(6, qint64(kunde->kontoGrund()) * 100 + kunde->kontoSpec())
            .Bind(7, kunde->navn())
            .Bind(8, i % 4 == 0 ? 0 : 1)
            .Bind(9, ++noegle)
            .Bind(10, excl + excl / 4)
            .Bind(11, excl / 4)
            .Bind(12, excl)
            .Bind(13, WireTekst(b));
        blanket.Run();
        // Must be read before the lines are inserted, since each insert replaces the last row id.
        const qint64 row = sqlite3_last_insert_rowid(Db);
        for (const fakturering::BlanketLinieState &l : linier) {
            // The line's state has no account, so it is fetched from the item again. The result
            // refers to kVarer and not to the temporary text, which is gone after this statement.
            const TVare &v = Vare(l->vareNr().toUtf8().constData());
            linie.Reset();
            // The amounts go back from kroner to øre; rounding restores the exact integers that a
            // plain cast could miss by one.
            linie.Bind(1, row)
                .Bind(2, SystemNummer)
                .Bind(3, l->loebeNr())
                .Bind(4, v.Konto)
                .Bind(5, std::llround(l->bPrisIaltExclMoms() * 100))
                .Bind(6, std::llround(l->momsbeloeb() * 100))
                .Bind(7, WireTekst(l));
            linie.Run();
        }
    }
}

} // namespace Fakturering
