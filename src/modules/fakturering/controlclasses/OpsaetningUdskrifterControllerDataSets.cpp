/*
 * Supplies the values that a report reads by field name and record number. Field tables translate
 * a printed name to a property and a value kind, and sample builders make the records shown while
 * no real list is set. A data set asks the controller for its list at each read, so setting or
 * dropping a list takes effect at once, without rebuilding the set. Value turns the stored
 * property into what is printed and turns failures into visible text. OpretUdskriftDataSets ties
 * names, tables, lists and samples together.
 */
#include "modules/fakturering/controlclasses/OpsaetningUdskrifterControllerDataSets.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include <QDate>
#include <QRandomGenerator>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextListFormat>

#include "controls/Util.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "platform/Rtf.h"
#include "platform/Variants.h"

namespace {

using enum TUdskFeltArt;

// The server's "not set" of an integer and of a floating-point member, which prints as nothing.
constexpr int kUdskHeltalNull = -2147483647;
// Value compares against a tenth of this, not for equality, so a slightly inexact value still
// counts as not set.
constexpr double kUdskBeloebNull = -1e125;

// A record that cannot be read: the value shows the record number instead.
struct EUdskPost : std::runtime_error
{
    EUdskPost()
        : std::runtime_error("record")
    { }
};

// Each row gives the name a template uses, the property read and how the value is shown. Value
// finds a row by its exact printed name, so renaming one makes expressions that use the old name
// print "<?>". The row "Postnr. og by" has no property because its kind reads postnr and bynavn
// itself.
const std::vector<TUdskFelt> &EjendomFelter()
{
    static const std::vector<TUdskFelt> felter{
        {u"Ejendomsnr.", u"ejendomsnr", Heltal},
        {u"CVRnr.", u"cvrnr", Tekst},
        {u"Titel", u"titel", Tekst},
        {u"Navn", u"navn", Tekst},
        {u"Adresse", u"adresse", Tekst},
        {u"Supplerende adresse", u"supAdresse", Tekst},
        {u"Postnr. og by", {}, PostnrOgBy},
        {u"Landsbynavn", u"landsbynavn", Tekst},
        {u"Ægtefælle titel", u"aegteTitel", Tekst},
        {u"Ægtefælle navn", u"aegteNavn", Tekst},
        {u"Telefonnr.", u"telefonnr", Tekst},
        {u"Telefonnr. 2", u"telefonnr2", Tekst},
        {u"Emailadresse", u"emailadresse", Tekst},
        {u"Webadresse", u"webadresse", Tekst},
    };
    return felter;
}

// Numbers such as "Kundenr." and "Kontonr." have the kind Tekst and print as stored, without being
// turned into a number. Only the discount and the balance are amounts here.
const std::vector<TUdskFelt> &KundeFelter()
{
    static const std::vector<TUdskFelt> felter{
        {u"Navn", u"navn", Tekst},
        {u"Titel", u"titel", Tekst},
        {u"Adresse1", u"adresse1", Tekst},
        {u"Landsbynavn", u"landsbynavn", Tekst},
        {u"Postnr. og by", {}, PostnrOgBy},
        {u"Land", u"land", Tekst},
        {u"Telefonnr.", u"telefonnr", Tekst},
        {u"Telefonnr. 2", u"telefonnr2", Tekst},
        {u"Faxnr.", u"faxnr", Tekst},
        {u"Emailadresse", u"emailadresse", Tekst},
        {u"Webadresse", u"webadresse", Tekst},
        {u"Attention", u"attention", Tekst},
        {u"CVRnr.", u"cvrnr", Tekst},
        {u"Rabatprocent", u"rabatprocent", Beloeb},
        {u"CHRnr.", u"chrnr", Tekst},
        {u"Udenlands momsnr.", u"udenlandskMomsnr", Tekst},
        {u"EANnr.", u"eannr", Tekst},
        {u"Kontonr.", u"kontonr", Tekst},
        {u"Kundenr.", u"kundenr", Tekst},
        {u"Saldo", u"saldo", Beloeb},
        {u"Valutabetegnelse", u"valutaBetegnelse", Tekst},
        {u"Uden moms", u"udenMoms", Tekst},
    };
    return felter;
}

// The village is the property "landsby" here but "landsbynavn" for property and customer. A name
// the object lacks raises EUdskPost and prints as an error value.
const std::vector<TUdskFelt> &LeveringFelter()
{
    static const std::vector<TUdskFelt> felter{
        {u"Navn", u"navn", Tekst},
        {u"Adresse", u"adresse", Tekst},
        {u"Landsby", u"landsby", Tekst},
        {u"Postnr. og by", {}, PostnrOgBy},
    };
    return felter;
}

// "Type" holds a number that Betalingsmaadenavn turns into words; the other rows print their text
// as stored.
const std::vector<TUdskFelt> &IndbetalingFelter()
{
    static const std::vector<TUdskFelt> felter{
        {u"Type", u"betalingsmaadetype", Betalingsmaade},
        {u"Supplerende tekst", u"supplTekst", Tekst},
        {u"Girokortartkode", u"giroKortartkode", Tekst},
        {u"Girobetalingsid", u"giroBetalingsid", Tekst},
        {u"FIKnr.", u"giroFiknr", Tekst},
        {u"Kontonr.", u"kontonr", Tekst},
        {u"Regnr.", u"regnr", Tekst},
    };
    return felter;
}

// Unlike in the table above, "Type" is ready text here. The days are a whole number, and the
// interest is an amount.
const std::vector<TUdskFelt> &BetalingsbetingelseFelter()
{
    static const std::vector<TUdskFelt> felter{
        {u"Navn", u"navn", Tekst},
        {u"Supplerende tekst", u"supplTekst", Tekst},
        {u"Type", u"betalingsbetingelsestype", Tekst},
        {u"Betalingsdage", u"betalingsdage", Heltal},
        {u"Rente", u"rente", Beloeb},
    };
    return felter;
}

// "Ordrenr." and "Ordre nummer" are two separate fields with separate properties; the sample holds
// 1234 in the first and 2345 in the second, which shows which one a template uses.
const std::vector<TUdskFelt> &FakturaFelter()
{
    static const std::vector<TUdskFelt> felter{
        {u"Type", u"fakturatype", Tekst},
        {u"Fakturanr.", u"fakturanr", Tekst},
        {u"Ordrenr.", u"ordrenr", Tekst},
        {u"Dato", u"dato", Dato},
        {u"Betales senest", u"betalesSenest", Dato},
        {u"I alt (ikke momsfrit)", u"iAltIkkeMomsFrit", Beloeb},
        {u"I alt (momsfrit)", u"iAltMomsFrit", Beloeb},
        {u"Moms", u"moms", Beloeb},
        {u"I alt uden moms", u"iAltUdenMoms", Beloeb},
        {u"Pris ialt (Valuta)", u"prisIaltValuta", Beloeb},
        {u"I alt", u"iAlt", Beloeb},
        {u"Rabat i alt uden moms", u"rabatIAltUdenMoms", Beloeb},
        {u"Rabat i alt med moms", u"rabatIAltMedMoms", Beloeb},
        {u"Periode fra", u"periodeFra", Dato},
        {u"Periode til", u"periodeTil", Dato},
        {u"Sted", u"sted", Tekst},
        {u"Ordre nummer", u"ordreNummer", Tekst},
        {u"Kurs", u"kurs", Beloeb},
        {u"Fravælg Moms", u"momsFravalgtxt", Tekst},
    };
    return felter;
}

// Builds the table anew at each call because it has two forms: 16 fields for a quotation line, and
// 17 for an invoice line, where "Gruppeid" comes first.
std::vector<TUdskFelt> FakturalinieFelter(bool MedGruppe)
{
    std::vector<TUdskFelt> felter{
        {u"Dato", u"dato", Dato},
        {u"Varenr.", u"varenr", Tekst},
        {u"Tekst", u"tekst", LinieTekst},
        {u"Antal", u"antal", Beloeb},
        {u"Antal 2", u"antal2", Beloeb},
        {u"Enhed", u"enhed", Tekst},
        {u"Enhed 2", u"enhed2", Tekst},
        {u"Pris", u"pris", Beloeb},
        {u"Rabat %", u"rabatPct", Beloeb},
        {u"Tillæg %", u"tillaegPct", Beloeb},
        {u"Rabat i alt", u"rabatIAlt", Beloeb},
        {u"Beløb", u"beloeb", Beloeb},
        {u"Lognr.", u"lognr", Tekst},
        {u"Kundekonto", u"kundekonto", Tekst},
        {u"Beløb (Valuta)", u"omrSalgspris", Beloeb},
        {u"Beløb ialt (Valuta)", u"omrSalgsprisIalt", Beloeb},
    };
    if (MedGruppe)
        felter.insert(felter.begin(), {u"Gruppeid", u"gruppeid", Heltal});
    return felter;
}

// Every property here also stands in FakturaFelter. That fits the shared list: the quotation set
// reads the same TUdskDataListe::Fakturaer as the invoice set.
const std::vector<TUdskFelt> &TilbudFelter()
{
    static const std::vector<TUdskFelt> felter{
        {u"Dato", u"dato", Dato},
        {u"Periode fra", u"periodeFra", Dato},
        {u"Periode til", u"periodeTil", Dato},
        {u"I alt uden moms", u"iAltUdenMoms", Beloeb},
        {u"Pris ialt (Valuta)", u"prisIaltValuta", Beloeb},
        {u"Moms", u"moms", Beloeb},
        {u"I alt", u"iAlt", Beloeb},
    };
    return felter;
}

// "Enhed1" is written without a space, unlike "Enhed 2" of the invoice lines; a template must use
// that spelling.
const std::vector<TUdskFelt> &VareFelter()
{
    static const std::vector<TUdskFelt> felter{
        {u"Kontonr.", u"kontonr", Tekst},
        {u"Varenr.", u"varenr", Tekst},
        {u"Varebetegnelse", u"varebetegnelse", Tekst},
        {u"Enhed1", u"enhed1", Tekst},
        {u"Enhedspris", u"enhedspris", Beloeb},
        {u"Rabat %", u"rabatPct", Beloeb},
        {u"Tillæg %", u"tillaegPct", Beloeb},
        {u"Købspris", u"koebspris", Beloeb},
        {u"Kundekonto", u"kundekonto", Tekst},
    };
    return felter;
}

// The sample for "Os til gode" is calculated from "Primo saldo" and the statement lines, see
// KontoudtogProever.
const std::vector<TUdskFelt> &KontoudtogFelter()
{
    static const std::vector<TUdskFelt> felter{
        {u"Dato", u"dato", Dato},
        {u"Periode fra", u"periodeFra", Dato},
        {u"Periode til", u"periodeTil", Dato},
        {u"Os til gode", u"osTilgode", Beloeb},
        {u"Primo saldo", u"primoSaldo", Beloeb},
    };
    return felter;
}

// The text has the kind Tekst, not LinieTekst, so it is returned as stored without the RTF test
// that an invoice line goes through.
const std::vector<TUdskFelt> &KontolinieFelter()
{
    static const std::vector<TUdskFelt> felter{
        {u"Dato", u"dato", Dato},
        {u"Type", u"postType", Tekst},
        {u"Tekst", u"tekst", Tekst},
        {u"Beløb", u"beloeb", Beloeb},
        {u"Reference ID", u"referenceID", Tekst},
        {u"Reference nr.", u"referencenr", Tekst},
        {u"Bilag", u"bilag", Tekst},
        {u"Kvantum", u"kvantum1", Beloeb},
        {u"Kvantum 2", u"kvantum2", Beloeb},
        {u"Enhed", u"enhed", Tekst},
        {u"Betales senest", u"betalesSenestDato", Dato},
    };
    return felter;
}

// The total is the property "ialt" here, but "iAlt" on invoice and quotation. Sample records are
// looked up by exact key, so table and sample must agree in case as well.
const std::vector<TUdskFelt> &DebitorlisteFelter()
{
    static const std::vector<TUdskFelt> felter{
        {u"Dato", u"dato", Dato},
        {u"Periode fra", u"periodeFra", Dato},
        {u"Periode til", u"periodeTil", Dato},
        {u"I alt", u"ialt", Beloeb},
        {u"Primo saldo", u"primoSaldo", Beloeb},
        {u"I alt under 1 måned", u"ialtUMd", Beloeb},
        {u"I alt over 1 måned", u"ialtOMd", Beloeb},
    };
    return felter;
}

const std::vector<TUdskFelt> &DebitorlinieFelter()
{
    static const std::vector<TUdskFelt> felter{
        {u"Kundenr.", u"kundenr", Tekst},
        {u"Kundenavn", u"kundenavn", Tekst},
        {u"Saldo", u"saldo", Beloeb},
        {u"Primo saldo", u"primoSaldo", Beloeb},
        {u"Saldo under 1 måned", u"saldoUMd", Beloeb},
        {u"Saldo over 1 måned", u"saldoOMd", Beloeb},
    };
    return felter;
}

// A random amount as the samples use it: 0-999998 divided by 1-50.
double ProeveBeloeb()
{
    // The upper bound of bounded is excluded. The divisor is thus 1 to 50 and cannot be zero, and
    // the largest result is 999998.
    QRandomGenerator *tal = QRandomGenerator::global();
    return double(tal->bounded(999999)) / double(tal->bounded(1, 51));
}

double ProeveBeloebEnDecimal()
{
    // Scales, rounds and scales back: 123.456 becomes 1234.56, then 1235, then 123.5.
    return std::round(ProeveBeloeb() * 10.0) / 10.0;
}

// The sample dates are fixed, so unlike the random amounts they are the same in every run. The
// period's start lies before its end.
const QDate kUdskProeveDato(2007, 12, 31);
const QDate kUdskProeveFra(2007, 11, 30);

// A line text with the formatting a template's rich-text view must show: bold, colours, sizes, another
// font, a bullet list, centred and right-aligned lines and tab stops.
QString ProeveRtf()
{
    QTextDocument dokument;
    QTextCursor skriv(&dokument);
    QTextCharFormat normal;
    normal.setFontFamilies({QStringLiteral("Arial")});
    normal.setFontPointSize(10);
    // Copies the normal format and lets the caller change one thing in it, so bold or a colour
    // does not spread to the next piece. For the same reason each insertText below names its
    // format.
    const auto med = [&](const std::function<void(QTextCharFormat &)> &Aendring) {
        QTextCharFormat format = normal;
        Aendring(format);
        return format;
    };
    skriv.setCharFormat(normal);
    skriv.insertText(QStringLiteral("Tekst med "), normal);
    skriv.insertText(QStringLiteral("fed skrift"), med([](QTextCharFormat &F) { F.setFontWeight(QFont::Bold); }));
    skriv.insertText(QStringLiteral(" og farverne "), normal);
    skriv.insertText(QString::fromUtf8("rød"), med([](QTextCharFormat &F) { F.setForeground(QColor(Qt::red)); }));
    skriv.insertText(QStringLiteral(", "), normal);
    skriv.insertText(QString::fromUtf8("grøn"), med([](QTextCharFormat &F) { F.setForeground(QColor(0, 128, 0)); }));
    skriv.insertText(QStringLiteral(" og "), normal);
    skriv.insertText(QString::fromUtf8("blå"), med([](QTextCharFormat &F) { F.setForeground(QColor(Qt::blue)); }));
    skriv.insertText(QStringLiteral("."), normal);
    // A fresh block format is given with each new paragraph; without one, insertBlock would carry
    // on the format of the paragraph before.
    skriv.insertBlock(QTextBlockFormat(), normal);
    skriv.insertText(QString::fromUtf8("Større skrift"), med([](QTextCharFormat &F) { F.setFontPointSize(16); }));
    skriv.insertBlock(QTextBlockFormat(), normal);
    skriv.insertText(QStringLiteral("En anden skrifttype"),
        med([](QTextCharFormat &F) { F.setFontFamilies({QStringLiteral("Courier New")}); }));
    QTextListFormat punkter;
    punkter.setStyle(QTextListFormat::ListDisc);
    for (int i = 1; i <= 3; ++i) {
        skriv.insertBlock(QTextBlockFormat(), normal);
        // The list is created once, at the first point; creating it in each round would start
        // three lists.
        if (i == 1)
            skriv.createList(punkter);
        skriv.insertText(QStringLiteral("Punkt %1").arg(i), normal);
    }
    QTextBlockFormat midt;
    midt.setAlignment(Qt::AlignHCenter);
    skriv.insertBlock(midt, normal);
    // Takes the centred line out of the bullet list if it belongs to one. The block format is then
    // set again, so the line carries the centring and nothing left over from the list.
    if (QTextList *liste = skriv.currentList())
        liste->remove(skriv.block());
    skriv.setBlockFormat(midt);
    skriv.insertText(QStringLiteral("Centreret linie"), normal);
    QTextBlockFormat hoejre;
    hoejre.setAlignment(Qt::AlignRight);
    skriv.insertBlock(hoejre, normal);
    skriv.insertText(QString::fromUtf8("Højrestillet linie"), normal);
    QTextBlockFormat tabs;
    // Two stops for the two tab characters in the line below: "for" starts at the first and
    // "efter" at the second.
    tabs.setTabPositions({QTextOption::Tab(60, QTextOption::LeftTab), QTextOption::Tab(160, QTextOption::LeftTab)});
    skriv.insertBlock(tabs, normal);
    skriv.insertText(QStringLiteral("Tab:\tfor\tefter"), normal);
    skriv.insertBlock(QTextBlockFormat(), normal);
    skriv.insertText(QStringLiteral("Sidste linie!"), normal);
    return Rtf::Skriv(dokument);
}

// The position of a text matters: other samples take index 2 as the long text and index 4 as the
// RTF text, and the invoice lines go through all five with i % 5. A change in number or order
// changes those samples.
const QStringList &ProeveTekster()
{
    static const QStringList tekster{
        QStringLiteral("Blot en tekst."),
        QString::fromUtf8("En tekst på 20 tegn."),
        QStringLiteral("Tekst der indeholder en masse bogstaver og tegn - og som fylder noget der svarer til 93 tegn."),
        QStringLiteral("En tekst der indeholder bogstaver, tegn og en ny linie.\r\nHer starter den nye linie."),
        ProeveRtf(),
    };
    return tekster;
}

// A record whose text properties each hold their own name.
TUdskPost NavnePost(std::initializer_list<std::pair<const char *, const char *>> Tekster)
{
    // Property names are plain Latin-1 keys, while the texts go through UTF-8 because some hold
    // Danish letters. Values end as strings; numbers and dates are inserted by the callers.
    TUdskPost post;
    for (const auto &[egenskab, tekst] : Tekster)
        post.insert(QString::fromLatin1(egenskab), QString::fromUtf8(tekst));
    return post;
}

std::vector<TUdskPost> EjendomProever()
{
    TUdskPost post
        = NavnePost({{"navn", "navn"}, {"titel", "titel"}, {"adresse", "adresse"}, {"supAdresse", "sup. adresse"},
            {"bynavn", "bynavn"}, {"landsbynavn", "landsbynavn"}, {"emailadresse", "emailadresse"},
            {"webadresse", "webadresse"}, {"aegteNavn", "ægtefælle navn"}, {"aegteTitel", "ægtefælle titel"},
            {"postnr", "9999"}, {"cvrnr", "12345678"}, {"telefonnr", "12345678"}, {"telefonnr2", "12345678"}});
    // The one whole-number field of this record, so it is stored as an int beside the texts. The
    // record's "bynavn" has no field of its own and shows up through "Postnr. og by" as "9999
    // bynavn".
    post.insert(QStringLiteral("ejendomsnr"), 12345678);
    return {post};
}

std::vector<TUdskPost> KundeProever()
{
    std::vector<TUdskPost> poster;
    for (int k = 1; k <= 80; ++k) {
        TUdskPost post = NavnePost({{"navn", "navn"}, {"titel", "titel"}, {"adresse1", "adresse1"},
            {"landsbynavn", "landsbynavn"}, {"land", "land"}, {"bynavn", "bynavn"}, {"attention", "attention"},
            {"emailadresse", "emailadresse"}, {"webadresse", " webadresse"}, {"postnr", "9999"}, {"kundenr", "1234"},
            {"udenlandskMomsnr", "1234"}, {"kontonr", "123412345678"}, {"cvrnr", "12345678"}, {"chrnr", "12345678"},
            {"eannr", "12345678"}, {"telefonnr", "12345678"}, {"telefonnr2", "12345678"}, {"faxnr", "12345678"},
            {"valutaBetegnelse", "EUR"}, {"udenMoms", "J"}});
        // Amounts follow the record number, which makes a printed row recognisable: customer 80
        // has discount 80 and balance 160.
        post.insert(QStringLiteral("rabatprocent"), double(k));
        post.insert(QStringLiteral("saldo"), double(2 * k));
        poster.push_back(post);
    }
    return poster;
}

std::vector<TUdskPost> LeveringProever()
{
    return {NavnePost(
        {{"navn", "navn"}, {"adresse", "adresse"}, {"landsby", "landsby"}, {"postnr", "9999"}, {"bynavn", "bynavn"}})};
}

std::vector<TUdskPost> IndbetalingProever()
{
    TUdskPost post = NavnePost({{"giroBetalingsid", "1234567890123456"}, {"giroFiknr", "FIK752"},
        {"giroKortartkode", "12345678"}, {"kontonr", "12345678"}, {"regnr", "1234"}, {"supplTekst", "supplTekst"}});
    // Type 1 prints as "Bankoverførsel".
    post.insert(QStringLiteral("betalingsmaadetype"), 1);
    return {post};
}

std::vector<TUdskPost> BetalingsbetingelseProever()
{
    // One record with a value for each of the five fields; days and interest are added as numbers
    // because NavnePost stores text only.
    TUdskPost post = NavnePost({{"navn", "navn"}, {"betalingsbetingelsestype", "type"}, {"supplTekst", "supplTekst"}});
    post.insert(QStringLiteral("betalingsdage"), 1);
    post.insert(QStringLiteral("rente"), 2.0);
    return {post};
}

std::vector<TUdskPost> FakturaProever()
{
    TUdskPost post = NavnePost({{"fakturatype", "Faktura"}, {"fakturanr", "1234"}, {"ordrenr", "1234"},
        {"ordreNummer", "2345"}, {"sted", "Sted"}, {"momsFravalgtxt", "Med moms"}});
    post.insert(QStringLiteral("dato"), kUdskProeveDato);
    post.insert(QStringLiteral("betalesSenest"), kUdskProeveDato);
    post.insert(QStringLiteral("periodeFra"), kUdskProeveFra);
    post.insert(QStringLiteral("periodeTil"), kUdskProeveDato);
    // Fixed figures that are not calculated from one another: 60480 and 57240 do not add up to
    // 151120. The loop stores them as double, the type Value reads for an amount.
    for (const auto &[egenskab, beloeb] : std::initializer_list<std::pair<const char *, double>>{{"iAlt", 151120},
             {"iAltIkkeMomsFrit", 60480}, {"iAltMomsFrit", 57240}, {"iAltUdenMoms", 15120}, {"moms", 15},
             {"prisIaltValuta", 7913}, {"kurs", 4711}, {"rabatIAltUdenMoms", 600}, {"rabatIAltMedMoms", 500}})
        post.insert(QString::fromLatin1(egenskab), beloeb);
    return {post};
}

std::vector<TUdskPost> FakturalinieProever()
{
    std::vector<TUdskPost> poster;
    for (int i = 1; i <= 10; ++i) {
        TUdskPost post = NavnePost({{"enhed", "enh"}, {"enhed2", "enh2"}, {"kundekonto", "123412345678"}});
        post.insert(QStringLiteral("dato"), kUdskProeveDato);
        post.insert(QStringLiteral("varenr"), QString::number(i));
        post.insert(QStringLiteral("lognr"), QString::number(i));
        post.insert(QStringLiteral("tekst"), ProeveTekster().at(i % 5));
        post.insert(QStringLiteral("antal"), double(i));
        post.insert(QStringLiteral("antal2"), double(2 * i));
        post.insert(QStringLiteral("beloeb"), double(3 * i));
        post.insert(QStringLiteral("pris"), double(4 * i));
        post.insert(QStringLiteral("rabatIAlt"), double(5 * i));
        post.insert(QStringLiteral("rabatPct"), double(6 * i));
        post.insert(QStringLiteral("tillaegPct"), double(7 * i));
        post.insert(QStringLiteral("gruppeid"), i <= 4 ? 1 : 2);
        post.insert(QStringLiteral("omrSalgspris"), i <= 4 ? 47.0 : 49.0);
        post.insert(QStringLiteral("omrSalgsprisIalt"), i <= 4 ? 48.0 : 50.0);
        poster.push_back(post);
    }
    return poster;
}

std::vector<TUdskPost> TilbudProever()
{
    TUdskPost post;
    post.insert(QStringLiteral("dato"), kUdskProeveDato);
    post.insert(QStringLiteral("periodeFra"), kUdskProeveFra);
    post.insert(QStringLiteral("periodeTil"), kUdskProeveDato);
    post.insert(QStringLiteral("prisIaltValuta"), 7913.0);
    // Three independent random draws, so the total does not equal the net amount plus the tax.
    for (const char *egenskab : {"moms", "iAltUdenMoms", "iAlt"})
        post.insert(QString::fromLatin1(egenskab), ProeveBeloeb());
    return {post};
}

std::vector<TUdskPost> TilbudlinieProever()
{
    const QString rtf = ProeveTekster().at(4);
    std::vector<TUdskPost> poster;
    for (int i = 1; i <= 29; ++i) {
        TUdskPost post = NavnePost({{"varenr", "1234"}, {"lognr", "1234"}, {"enhed", "enh"}, {"enhed2", "enh2"},
            {"kundekonto", "123412345678"}});
        post.insert(QStringLiteral("dato"), kUdskProeveDato);
        for (const char *egenskab : {"antal", "antal2", "beloeb", "pris", "rabatIAlt", "rabatPct", "tillaegPct"})
            post.insert(QString::fromLatin1(egenskab), ProeveBeloeb());
        const QString tekst = i == 1 ? ProeveTekster().at(2) : i == 2 ? rtf : QStringLiteral("tekst");
        post.insert(QStringLiteral("tekst"), tekst);
        post.insert(QStringLiteral("omrSalgspris"), i == 1 ? 31.0 : i == 2 ? 33.0 : 37.0);
        post.insert(QStringLiteral("omrSalgsprisIalt"), i == 1 ? 32.0 : i == 2 ? 340.0 : 38.0);
        poster.push_back(post);
    }
    // Record 30 has just a text and two currency amounts. The properties it lacks read as empty
    // variants, so its text fields print empty, its other amounts come out as 0 and its date is
    // invalid.
    TUdskPost sidste;
    sidste.insert(QStringLiteral("tekst"), rtf);
    sidste.insert(QStringLiteral("omrSalgspris"), 35.0);
    sidste.insert(QStringLiteral("omrSalgsprisIalt"), 36.0);
    poster.push_back(sidste);
    return poster;
}

std::vector<TUdskPost> VareProever()
{
    std::vector<TUdskPost> poster;
    for (int j = 1; j <= 80; ++j) {
        TUdskPost post = NavnePost({{"varebetegnelse", "varebetegnelse"}, {"enhed1", "enh"},
            {"kontonr", "123412345678"}, {"kundekonto", "123412345678"}});
        // The amounts are multiples of the item number: item 10 has unit price 10, purchase price
        // 20, discount 30 and supplement 40.
        post.insert(QStringLiteral("varenr"), QString::number(j));
        post.insert(QStringLiteral("enhedspris"), double(j));
        post.insert(QStringLiteral("koebspris"), double(2 * j));
        post.insert(QStringLiteral("rabatPct"), double(3 * j));
        post.insert(QStringLiteral("tillaegPct"), double(4 * j));
        poster.push_back(post);
    }
    return poster;
}

std::vector<TUdskPost> KontolinieProever()
{
    std::vector<TUdskPost> poster;
    for (int k = 1; k <= 5; ++k) {
        TUdskPost post = NavnePost({{"bilag", "bilag"}, {"referencenr", "referencenr"}, {"referenceID", "referenceID"},
            {"enhed", "enh"}, {"postType", "?"}});
        // Rounded to one decimal because KontoudtogProever adds these amounts to the opening
        // balance.
        post.insert(QStringLiteral("beloeb"), ProeveBeloebEnDecimal());
        post.insert(QStringLiteral("dato"), kUdskProeveDato);
        post.insert(QStringLiteral("betalesSenestDato"), kUdskProeveDato);
        // The first line has the long text, the others "tekst2" to "tekst5".
        post.insert(QStringLiteral("tekst"), k == 1 ? ProeveTekster().at(2) : QStringLiteral("tekst%1").arg(k));
        post.insert(QStringLiteral("kvantum1"), ProeveBeloeb());
        post.insert(QStringLiteral("kvantum2"), ProeveBeloeb());
        poster.push_back(post);
    }
    return poster;
}

// Makes the statement agree with its lines: the opening balance plus the line amounts gives the
// sum owed. With 100.5 and lines of 10, 20.5, 1, 2 and 3 that is 137. The amounts are random, so
// the lines passed in must be the very ones that the line set shows.
std::vector<TUdskPost> KontoudtogProever(const std::vector<TUdskPost> &Linier)
{
    TUdskPost post;
    post.insert(QStringLiteral("dato"), kUdskProeveDato);
    post.insert(QStringLiteral("periodeFra"), kUdskProeveFra);
    post.insert(QStringLiteral("periodeTil"), kUdskProeveDato);
    const double primo = ProeveBeloebEnDecimal();
    double tilGode = primo;
    for (const TUdskPost &linie : Linier)
        tilGode += linie.value(QStringLiteral("beloeb")).toDouble();
    post.insert(QStringLiteral("primoSaldo"), primo);
    post.insert(QStringLiteral("osTilgode"), tilGode);
    return {post};
}

std::vector<TUdskPost> DebitorlisteProever()
{
    TUdskPost post;
    post.insert(QStringLiteral("dato"), kUdskProeveDato);
    post.insert(QStringLiteral("periodeFra"), kUdskProeveFra);
    post.insert(QStringLiteral("periodeTil"), kUdskProeveDato);
    post.insert(QStringLiteral("ialt"), ProeveBeloeb());
    post.insert(QStringLiteral("primoSaldo"), ProeveBeloeb());
    // A real zero, which Value returns as 0; it is not the "not set" amount, which prints as
    // nothing.
    post.insert(QStringLiteral("ialtUMd"), 0.0);
    post.insert(QStringLiteral("ialtOMd"), 0.0);
    return {post};
}

std::vector<TUdskPost> DebitorlinieProever()
{
    std::vector<TUdskPost> poster;
    for (int i = 0; i < 30; ++i) {
        TUdskPost post = NavnePost({{"kundenr", "kundenr"}, {"kundenavn", "kundenavn"}});
        // Each column is drawn on its own, so the balances under and over one month do not add up
        // to the balance.
        for (const char *egenskab : {"saldo", "primoSaldo", "saldoUMd", "saldoOMd"})
            post.insert(QString::fromLatin1(egenskab), ProeveBeloeb());
        poster.push_back(post);
    }
    return poster;
}

// A property of a print-data object as the value kinds above need it: dates as QDate (invalid when empty).
QVariant ObjektEgenskab(TKOVForretningsKlasse *Objekt, QStringView Navn)
{
    // A null entry in a list and an unknown property are treated alike: both raise the error that
    // Value shows as an invalid record.
    if (!Objekt || !Objekt->ClassType()->FindProperty(Navn))
        throw EUdskPost();
    const QVariant vaerdi = Objekt->GetPropertyByName(Navn.toString());
    // Plain values pass through as they are; just object values need the conversion below.
    if (!VarIsObject(vaerdi))
        return vaerdi;
    const auto *dato = VarToObjectOf<TKOVDate>(vaerdi);
    // An object that is no date, an empty date and an infinite one all become an invalid QDate, so
    // the caller has one case to handle.
    if (!dato || dato->AsDate() == TKOVDate::EmptyValue || dato->IsInfinite())
        return QDate();
    return QDateFromDateTime(dato->AsDate());
}

QString Betalingsmaadenavn(int Type)
{
    switch (Type) {
    case 1:
        return QString::fromUtf8("Bankoverførsel");
    case 2:
        return QStringLiteral("Betaling via Giro");
    case 3:
        return QString::fromUtf8("IBAN overførsel");
    // An unknown type gives an empty text, not an error.
    default:
        return QString();
    }
}

} // namespace

// Stores the owner by reference and does not call it, because the sets are created while the
// controller is still under construction. The owner must outlive the set.
TUdskriftDataSet::TUdskriftDataSet(const TOpsaetningUdskrifterController &Ejer, QString Navn,
    std::vector<TUdskFelt> Felter, TUdskDataListe Liste, std::vector<TUdskPost> Proever)
    : FEjer(Ejer)
    , FNavn(std::move(Navn))
    , FFelter(std::move(Felter))
    , FListe(Liste)
    , FProever(std::move(Proever))
{ }

QStringList TUdskriftDataSet::Fields() const
{
    QStringList navne;
    for (const TUdskFelt &felt : FFelter)
        navne << felt.Navn.toString();
    return navne;
}

int TUdskriftDataSet::RecordCount() const
{
    const TUdskObjekter *data = FEjer.DataListe(FListe);
    // A list that is present but empty gives 0 records; samples are counted only while the list is
    // absent.
    return data ? int(data->size()) : int(FProever.size());
}

QString TUdskriftDataSet::FejlVaerdi(int RecNo)
{
    // Shared by Value and the controller's OnBeforePrint, so both show the same text. Record 7
    // gives "<err: recNo 7 not valid>".
    return QStringLiteral("<err: recNo %1 not valid>").arg(RecNo);
}

// Reads one property from the real list or from the samples, with the range checked against the
// same source. It does not wrap past the end as Value does. A property missing in a sample gives
// an empty variant, while one missing in a real object raises.
QVariant TUdskriftDataSet::Egenskab(int RecNo, QStringView Navn) const
{
    const TUdskObjekter *data = FEjer.DataListe(FListe);
    const int antal = data ? int(data->size()) : int(FProever.size());
    if (RecNo < 0 || RecNo >= antal)
        throw EUdskPost();
    if (data)
        return ObjektEgenskab((*data)[size_t(RecNo)], Navn);
    return FProever[size_t(RecNo)].value(Navn.toString());
}

QString TUdskriftDataSet::LinieTekst(int RecNo) const
{
    // Returns the text with any RTF kept, for the view that prints the formatting. A record out of
    // range throws, and the caller has to catch it.
    return Egenskab(RecNo, u"tekst").toString();
}

// Answers with a value or a readable marker and lets no std::exception through to the engine. It
// can also move the set's current record, as the wrap below shows, so it is not a pure read.
QVariant TUdskriftDataSet::Value(const QString &Field, int RecNo)
{
    // The engine may ask once past the last record as it ends the band: that reads the first one.
    if (RecNo > 0 && RecNo == RecordCount()) {
        // With ten records, a request for record 10 moves the set to record 0 and answers from
        // there. The test for above zero keeps an empty list out of this: record 0 of 0 falls
        // through to the range check and prints the error text.
        SetRecNo(0);
        RecNo = 0;
    }
    try {
        // The record is checked before the field, so a bad record prints the error text even for
        // an unknown field name. "<?>" thus means a valid record but a name that is not in the
        // table.
        if (RecNo < 0 || RecNo >= RecordCount())
            throw EUdskPost();
        const auto felt
            = std::find_if(FFelter.begin(), FFelter.end(), [&Field](const TUdskFelt &F) { return F.Navn == Field; });
        if (felt == FFelter.end())
            return QStringLiteral("<?>");
        switch (felt->Art) {
        case Tekst:
            return Egenskab(RecNo, felt->Egenskab).toString();
        case Beloeb: {
            const double beloeb = Egenskab(RecNo, felt->Egenskab).toDouble();
            // The limit works out to -1e124, and the "not set" value of -1e125 lies below it and
            // prints as empty text. Ordinary negative amounts lie far above the limit and stay
            // numbers.
            return beloeb <= kUdskBeloebNull / 10 ? QVariant(QString()) : QVariant(beloeb);
        }
        case Heltal: {
            const int tal = Egenskab(RecNo, felt->Egenskab).toInt();
            // Whole numbers are compared exactly; a real 0 is kept and printed.
            return tal == kUdskHeltalNull ? QVariant(QString()) : QVariant(tal);
        }
        case Dato:
            return Egenskab(RecNo, felt->Egenskab).toDate();
        case PostnrOgBy:
            // The space is added even when one of the two parts is empty.
            return Egenskab(RecNo, u"postnr").toString() + QLatin1Char(' ') + Egenskab(RecNo, u"bynavn").toString();
        case Betalingsmaade:
            return Betalingsmaadenavn(Egenskab(RecNo, felt->Egenskab).toInt());
        // The enumerator needs its full name here because the member function LinieTekst hides the
        // short one inside this class.
        case TUdskFeltArt::LinieTekst: {
            const QString tekst = Egenskab(RecNo, felt->Egenskab).toString();
            // Plain text goes back unchanged. RTF is reduced to its text, since an expression
            // would otherwise print the control words; the formatted version reaches the page
            // through OnBeforePrint.
            if (!TUtil::ErRTF(tekst))
                return tekst;
            QString ren;
            TUtil::RtfTilTekst(tekst, false, ren);
            return ren;
        }
        }
        return QStringLiteral("<?>");
    } catch (const std::exception &) {
        // After a wrap RecNo is already 0, so the message then names record 0 and not the number
        // first asked for.
        return FejlVaerdi(RecNo);
    }
}

// Creates the fourteen sets in the order that DataSets and EnabledDataSets return them. The names
// must match those in DataSetsForKind, which decides what a kind of template may use.
std::vector<std::unique_ptr<TUdskriftDataSet>> OpretUdskriftDataSets(const TOpsaetningUdskrifterController &Ejer)
{
    using L = TUdskDataListe;
    // The lines are made first because the statement's sum is calculated from them. Both are kept
    // in variables until their sets take them over below.
    std::vector<TUdskPost> kontolinier = KontolinieProever();
    std::vector<TUdskPost> kontoudtog = KontoudtogProever(kontolinier);
    std::vector<std::unique_ptr<TUdskriftDataSet>> saet;
    const auto tilfoej
        = [&](const char16_t *Navn, std::vector<TUdskFelt> Felter, L Liste, std::vector<TUdskPost> Proever) {
              // Tables and samples arrive by value and are moved into the set, so each set has its
              // own copy and the static tables stay intact.
              saet.push_back(std::make_unique<TUdskriftDataSet>(
                  Ejer, QString::fromUtf16(Navn), std::move(Felter), Liste, std::move(Proever)));
          };
    tilfoej(u"Ejendom", EjendomFelter(), L::Ejendom, EjendomProever());
    tilfoej(u"Kunde", KundeFelter(), L::Kunder, KundeProever());
    tilfoej(u"Leveringsoplysninger", LeveringFelter(), L::Leveringsoplysninger, LeveringProever());
    tilfoej(u"Indbetalingsmåde", IndbetalingFelter(), L::Indbetalingsmaader, IndbetalingProever());
    tilfoej(
        u"Betalingsbetingelser", BetalingsbetingelseFelter(), L::Betalingsbetingelser, BetalingsbetingelseProever());
    tilfoej(u"Faktura", FakturaFelter(), L::Fakturaer, FakturaProever());
    tilfoej(u"Fakturalinie", FakturalinieFelter(true), L::Fakturalinier, FakturalinieProever());
    // Quotations have no lists of their own: this set reads Fakturaer and "Tilbudlinie" reads
    // Fakturalinier. A caller therefore fills a quotation with SetFakturaer and SetFakturalinier;
    // just the fields and the samples differ.
    tilfoej(u"Tilbud", TilbudFelter(), L::Fakturaer, TilbudProever());
    tilfoej(u"Tilbudlinie", FakturalinieFelter(false), L::Fakturalinier, TilbudlinieProever());
    tilfoej(u"Vare", VareFelter(), L::Varer, VareProever());
    tilfoej(u"Kontoudtog", KontoudtogFelter(), L::Kontoudtog, std::move(kontoudtog));
    // Moving the lines is possible here because their last reader, KontoudtogProever, has already
    // run.
    tilfoej(u"Kontoudtoglinie", KontolinieFelter(), L::Kontolinier, std::move(kontolinier));
    tilfoej(u"Debitorliste", DebitorlisteFelter(), L::Debitorliste, DebitorlisteProever());
    tilfoej(u"Debitorlinie", DebitorlinieFelter(), L::Debitorlinier, DebitorlinieProever());
    return saet;
}
