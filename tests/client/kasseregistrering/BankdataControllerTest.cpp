// The reader of bank and import files: files in every encoding and hostile ones (each either read whole
// or refused with the reader's message and no line), the data rows and fields a filter takes from a
// file, the conversion of fields into a line's properties with the first error kept, and dates.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVUtils.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/kasseregistrering/businessclasses/BankdataImportLinieCO.h"
#include "modules/kasseregistrering/businessclasses/BankdataKassepostCO.h"
#include "modules/kasseregistrering/controlclasses/BankdataController.h"
#include "modules/kasseregistrering/controlclasses/ImportTekstfil.h"
#include "modules/main/EjetObjektListe.h"

#include "BankdataTestFil.h"

namespace BankdataControllerTest {

using namespace bankdatatests;
using statecotests::MakeNew;

// The message boxes the reader shows, answered with OK.
class TBeskeder
{
public:
    // The hook holds a pointer to this object, so the object must stay where it is and outlive
    // every read whose messages it collects.
    TBeskeder()
    {
        // Answering IDOK at once lets the reader go on without a dialog waiting for a user.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            Tekster.append(Request.Text);
            return KOVMessageBox::IDOK;
        });
    }
    // Removes the hook before the captured pointer dies; a message shown later would otherwise
    // write into a destroyed list.
    ~TBeskeder() { SetMessageBoxHook(nullptr); }

    QStringList Tekster;
};

// The cast is unchecked: the list must hold import lines, and Index counts from 0. Lists of
// converted objects hold another class and can't be passed here.
QStringList Felter(const TKOVObjectList *Linjer, int Index)
{
    return static_cast<TBankdataImportLinieCO *>(Linjer->Objects(Index))->Felter();
}

// One header and two data lines. The letters ø and æ have different bytes in the encodings tested,
// so a wrong decoding shows in the text, and "1.250,5" needs both the thousands and the decimal
// separator to become 1250.5.
const QString Eksempel
    = QString::fromUtf8("Dato;Tekst;Beløb\r\n02-01-2024;Husleje;-4.500,00\r\n03-01-2024;Mælk;1.250,5\r\n");

TEST(BankdataController, ReadsAFileInEachEncodingOrRefusesItWithTheReasonAndNoLine)
{
    const TTestMappe mappe;
    // A single line without a line end, so the size limit has to stop it with no help from the
    // line splitting.
    const QByteArray femtiMB(50 * 1024 * 1024, 'x');
    QString tekstUdenBom = Eksempel;
    // Some literals are split after a hex escape because the escape takes in every hex digit that
    // follows: "\xF8b" would be one escape, while "M\xE6lk" can stand whole since l is no hex
    // digit.
    const struct
    {
        const char *Navn;
        QByteArray Indhold;
        // Decides how bytes without a BOM are read: 0x91 is æ in the OEM character set but a left
        // quotation mark in windows-1252, so the same file gives "Mælk" with the test and "M‘lk"
        // without. Text that is already ANSI must come through the test unchanged.
        bool OemTest;
        // The texts of the data lines; empty when the file is refused for the reason given.
        QStringList Tekster;
        // Null means that the file is read; otherwise a part of the reason that must appear both
        // in the message and in Fejl().
        const char *Grund;
    } cases[] = {
        {"utf-8 with BOM", "\xEF\xBB\xBF" + Eksempel.toUtf8(), false, {"Husleje", QString::fromUtf8("Mælk")}, nullptr},
        {"utf-16 LE with BOM, LF", Utf16(QString(Eksempel).remove(u'\r'), true), false,
            {"Husleje", QString::fromUtf8("Mælk")}, nullptr},
        {"utf-16 BE with BOM, CR", Utf16(QString(Eksempel).remove(u'\n'), false), false,
            {"Husleje", QString::fromUtf8("Mælk")}, nullptr},
        {"windows-1252",
            "Dato;Tekst;Bel\xF8"
            "b\n02-01-2024;Husleje;-4.500,00\n03-01-2024;M\xE6lk;1.250,5",
            false, {"Husleje", QString::fromUtf8("Mælk")}, nullptr},
        {"oem text with the test",
            "Dato;Tekst;Bel\x9B"
            "b\n02-01-2024;Husleje;1\n03-01-2024;M\x91lk;2",
            true, {"Husleje", QString::fromUtf8("Mælk")}, nullptr},
        {"oem text without the test",
            "Dato;Tekst;Bel\x9B"
            "b\n02-01-2024;Husleje;1\n03-01-2024;M\x91lk;2",
            false, {"Husleje", QString::fromUtf8("M\u2018lk")}, nullptr},
        {"ansi text passes the oem test", "Dato\n02-01-2024;Husleje;1\n03-01-2024;M\xE6lk;2", true,
            {"Husleje", QString::fromUtf8("Mælk")}, nullptr},
        {"cut mid-line: the last line needs no line end", "Dato\r\n02-01-2024;Husleje;-4.500,00\r\n03-01-2024;M\xE6",
            false, {"Husleje", QString::fromUtf8("Mæ")}, nullptr},
        {"utf-8 cut inside a character",
            "\xEF\xBB\xBF"
            "Dato\r\n02-01-2024;M\xC3",
            false, {}, "ikke gyldig UTF-8"},
        {"utf-8 BOM before invalid bytes",
            "\xEF\xBB\xBF"
            "Dato\r\n02-01-2024;M\xE6lk;1\r\n",
            false, {}, "ikke gyldig UTF-8"},
        {"utf-16 with an odd byte", Utf16(Eksempel, true) + 'x', false, {}, "ikke gyldig UTF-16"},
        {"utf-16 with a lone surrogate", Utf16(QString(QChar(0xD800)) + Eksempel, true), false, {},
            "ikke gyldig UTF-16"},
        {"utf-16 without BOM", Utf16(Eksempel, true).sliced(2), false, {}, "NUL-tegn"},
        {"one 50 MB line", femtiMB, false, {}, "større end 20 MB"},
    };
    int nr = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        TBeskeder beskeder;
        TBankdataController controller;
        auto filter = EksempelFilter();
        // Starts as true so that the check after the read proves the reader resets it when the
        // file has no marker.
        bool markoer = true;
        const QString sti = mappe.Fil(QStringLiteral("fil%1.csv").arg(++nr), c.Indhold);
        TEjetObjektListe linjer(controller.HentBankdata(filter.get(), sti, markoer, c.OemTest));
        EXPECT_FALSE(markoer);
        // A refused file has no expected texts, so this also demands an empty list for it. The
        // assertion guards the index into Tekster in the loop.
        ASSERT_EQ(linjer->Count(), c.Tekster.size());
        for (int i = 0; i < linjer->Count(); ++i) {
            // value(1) gives an empty string when the line has a single field, so a wrong split
            // fails the comparison instead of reading outside the list.
            EXPECT_EQ(Felter(linjer.get(), i).value(1), c.Tekster.at(i));
            EXPECT_EQ(static_cast<TBankdataImportLinieCO *>(linjer->Objects(i))->linjeNr(), i + 1);
        }
        if (c.Grund) {
            ASSERT_EQ(beskeder.Tekster.size(), 1);
            // The user's message is the fixed opening text with the reason after it; the reason is
            // also kept in Fejl() for the caller.
            EXPECT_TRUE(beskeder.Tekster.at(0).startsWith(TBankdataController::LaeseFejl));
            EXPECT_TRUE(beskeder.Tekster.at(0).contains(QString::fromUtf8(c.Grund)))
                << beskeder.Tekster.at(0).toStdString();
            EXPECT_TRUE(controller.Fejl().contains(QString::fromUtf8(c.Grund)));
            // A refusal leaves no count behind, even when the fault lies in the last bytes, as in
            // the UTF-8 file cut inside a character.
            EXPECT_EQ(controller.AntalLinjer(), 0);
        } else {
            EXPECT_TRUE(beskeder.Tekster.isEmpty());
            EXPECT_TRUE(controller.Fejl().isEmpty());
            // The count takes in the header: one header and two data lines make 3, though the list
            // holds 2.
            EXPECT_EQ(controller.AntalLinjer(), 3);
        }
    }
}

TEST(BankdataController, AMissingFileIsNoLineAndNoMessageWhileAFolderOrNoFilterIsTheReadersMessage)
{
    const TTestMappe mappe;
    TBeskeder beskeder;
    TBankdataController controller;
    auto filter = EksempelFilter();
    bool markoer = false;

    // A path that does not exist gives an empty list and no message, so a caller can't tell it
    // from a file without data rows by the list alone.
    TEjetObjektListe ingen(
        controller.HentBankdata(filter.get(), mappe.Sti(QStringLiteral("findes.ikke")), markoer, false));
    EXPECT_EQ(ingen->Count(), 0);
    EXPECT_TRUE(beskeder.Tekster.isEmpty());

    // The folder exists but can't be read as a file, and that is reported, unlike the missing path
    // above.
    TEjetObjektListe mappen(controller.HentBankdata(filter.get(), mappe.Sti(QString()), markoer, false));
    EXPECT_EQ(mappen->Count(), 0);
    // The same TBeskeder serves the whole test, so the sizes add up: 1 after the folder, 2 after
    // the missing filter.
    ASSERT_EQ(beskeder.Tekster.size(), 1);
    EXPECT_TRUE(beskeder.Tekster.at(0).contains(QStringLiteral("ikke en almindelig fil")));

    // A good file, so that the null filter is the one reason left for the refusal.
    const QString fil = mappe.Fil(QStringLiteral("a.csv"), Eksempel.toUtf8());
    TEjetObjektListe utenFilter(controller.HentBankdata(nullptr, fil, markoer, false));
    EXPECT_EQ(utenFilter->Count(), 0);
    ASSERT_EQ(beskeder.Tekster.size(), 2);
    // Here the user sees the bare opening text; the technical reason goes to Fejl() alone.
    EXPECT_EQ(beskeder.Tekster.at(1), TBankdataController::LaeseFejl);
    EXPECT_EQ(controller.Fejl(), QStringLiteral("TBankdataController.HentBankdata: importOpsaeting er nil"));
}

TEST(BankdataController, TakesTheDataRowsAndSplitsTheirFieldsAsTheFilterSays)
{
    const TTestMappe mappe;
    const struct
    {
        const char *Navn;
        const char *Indhold;
        int BegyndRaekke;
        int SlutRaekke;
        // A blank turns quoting off: the quotes then stay in the text and a separator between them
        // splits the field.
        char16_t Citationstegn;
        // The marker is looked for in the first line whatever the case of its letters, and is
        // found even when begyndRaekke leaves that line out. Further down it is plain data.
        bool Markoer;
        // Skipped lines still count: in "h\n\n \t\n;x\n1;y" the one line taken has number 4, its
        // place in the file.
        std::vector<int> LinjeNr;
        QStringList FoersteFelter;
    } cases[] = {
        {"marker in lower case, read from row 1", "##fenu;Kontoudtog\n1;a\n2;b", 1, 1, u'"', true, {0, 1, 2},
            {"##fenu", "Kontoudtog"}},
        {"marker, read from row 2", "##fenu;Kontoudtog\n1;a\n2;b", 2, 1, u'"', true, {1, 2}, {"1", "a"}},
        {"a marker only at the top", "1;a\n##FENU;x", 1, 1, u'"', false, {0, 1}, {"1", "a"}},
        {"slutRaekke 0 reads to the last line", "h\n1\n2\n3", 2, 0, u'"', false, {1, 2, 3}, {"1"}},
        {"slutRaekke 3 drops the last two", "h\n1\n2\n3", 2, 3, u'"', false, {1}, {"1"}},
        {"empty, blank and separator lines are skipped", "h\n\n \t\n;x\n1;y", 2, 1, u'"', false, {4}, {"1", "y"}},
        {"a line ending in a separator has no empty last field", "h\n05-01-2024;100,00;", 2, 1, u'"', false, {1},
            {"05-01-2024", "100,00"}},
        {"a quoted field keeps its separator", "h\n\"Husleje; maj\";-1.000,00", 2, 1, u'"', false, {1},
            {"Husleje; maj", "-1.000,00"}},
        {"a doubled quote leaves nothing", "h\n\"a\"\"b\";1", 2, 1, u'"', false, {1}, {"ab", "1"}},
        {"no quoting with a blank quote character", "h\n\"Husleje; maj\";-1.000,00", 2, 1, u' ', false, {1},
            {"\"Husleje", " maj\"", "-1.000,00"}},
        {"empty fields inside a line", "h\n1;;3", 2, 1, u'"', false, {1}, {"1", "", "3"}},
    };
    int nr = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        auto filter = EksempelFilter();
        // These three settings replace those of the example filter; the rest, such as the field
        // separator, are shared by the cases.
        filter->SetbegyndRaekke(c.BegyndRaekke);
        filter->SetslutRaekke(c.SlutRaekke);
        filter->Setcitationstegn(QChar(c.Citationstegn));
        TBankdataController controller;
        bool markoer = false;
        const QString sti = mappe.Fil(QStringLiteral("r%1.csv").arg(++nr), c.Indhold);
        TEjetObjektListe linjer(controller.HentBankdata(filter.get(), sti, markoer, false));
        EXPECT_EQ(markoer, c.Markoer);
        std::vector<int> linjeNr;
        for (int i = 0; i < linjer->Count(); ++i)
            linjeNr.push_back(static_cast<TBankdataImportLinieCO *>(linjer->Objects(i))->linjeNr());
        EXPECT_EQ(linjeNr, c.LinjeNr);
        // A failed EXPECT does not end the test, so without this check an unexpectedly empty list
        // would be indexed at 0.
        if (linjer->Count() > 0) {
            EXPECT_EQ(Felter(linjer.get(), 0), c.FoersteFelter);
        }
    }
}

TEST(BankdataController, ALineAnswersItsFieldsByIndexAndRefusesAnIndexOutsideThem)
{
    auto linje = MakeNew<TBankdataImportLinieCO>();
    // The last argument is the quote character, and a blank means none. The text is split at once,
    // so the fields can be asked for right after.
    linje->DelLinje(u"a;b", u';', u' ');
    EXPECT_EQ(linje->GetPropertyByName(QStringLiteral("count")).toInt(), 2);
    EXPECT_EQ(linje->getFelter(1), QStringLiteral("b"));
    try {
        // With two fields the valid indexes are 0 and 1; 2 is the first one outside.
        linje->getFelter(2);
        // FAIL returns from the test instead of throwing, so the handler below sees nothing but
        // the line's own exception.
        FAIL();
    } catch (const EKOVFrameworkError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TBankdataImportLinieCO.getFelter: Index out of range : 2"));
    }
}

// The text of a property of a converted line, as the test compares it.
QString Vaerdi(TBankdataKassepostCO *Post, const QString &Navn)
{
    // The date and the account are objects of their own, so they are compared through their
    // integers: 5 January 2024 becomes "20240105". The other properties are turned into text by
    // name.
    if (Navn == u"dato")
        return QString::number(Post->dato()->AsInteger());
    if (Navn == u"konto")
        return QString::number(Post->konto()->AsInteger());
    return Post->GetPropertyByName(Navn).toString();
}

struct TKonvertering
{
    const char *Navn;
    const char *Linje;
    const char *Egenskab;
    // The expected text as Vaerdi writes it, so an amount has a decimal point here whatever
    // separators the file uses: "-1.234,50" gives "-1234.5".
    QString Forventet;
    // 0 means that the object must have no error. For another code FejlArgument has to be given as
    // well, since it is compared with the error's single argument.
    int Fejlkode = 0;
    const char *FejlArgument = nullptr;
    // The kind selects which of the filter's columns are mapped: 2 is the outside account and its
    // text, 0 the cash entry fields.
    int Art = 0;
    // With a blank there is no thousands separator, so the point in "1.234,56" makes the amount an
    // error instead of being skipped.
    char16_t Tusindtal = u'.';
    bool VendFortegn = false;
    // The line ends before the last mapped column; other lines reach it with empty columns.
    bool Afkortet = false;
};

// A field that does not convert keeps its null value and the conversion goes on: "x;;;;Husleje"
// still gets its text. The error stays that of the first failing field, so in "x;y;z;;Husleje" the
// amount is named, not the voucher or the date. An empty column is no error, but a column the line
// ends before is one, except for the text.
TEST(BankdataController, ConvertsEachFieldByItsTypeAndKeepsTheFirstErrorOfALine)
{
    RegisterClass(TBankdataKassepostCO::StaticClass());
    // One above the lowest 32-bit integer. It marks a voucher or reference number without a value,
    // which keeps 0 free as a real number.
    const QString null = QString::number(-2147483647);
    // Formatted by the same kind of conversion as the property's text, so both sides read
    // "-1e+125".
    const QString nullBelob = QString::number(-1e125);
    // Kind 0: amount, voucher, date, account, text, reference number in columns 1 to 6; kind 2: the
    // outside account and its text in columns 1 and 2.
    const TKonvertering cases[] = {
        {"amount", "-1.234,50", "belob", "-1234.5"},
        {"amount with a plus sign", "+12,5", "belob", "12.5"},
        {"amount with its sign reversed", "1.234,56", "belob", "-1234.56", 0, nullptr, 0, u'.', true},
        {"amount with two decimal separators", "1.2,3,4", "belob", nullBelob, 1613006, "Beløb"},
        {"amount with an exponent", "1e5", "belob", nullBelob, 1613006, "Beløb"},
        {"amount that is no number", "nan", "belob", nullBelob, 1613006, "Beløb"},
        {"amount with a trailing minus", "12-", "belob", nullBelob, 1613006, "Beløb"},
        {"amount with a separator the filter lacks", "1.234,56", "belob", nullBelob, 1613006, "Beløb", 0, u' '},
        {"blank amount", " ;5", "belob", nullBelob},
        {"voucher", ";17", "bilag", "17"},
        {"voucher that is no number", ";12A", "bilag", null, 1613006, "Bilag"},
        {"voucher beyond 32 bits", ";2147483648", "bilag", null, 1613006, "Bilag"},
        {"date", ";;05-01-2024", "dato", "20240105"},
        {"impossible date", ";;32-01-2024", "dato", "0", 1613007, "Dato"},
        {"account", ";;;799965", "konto", "799965"},
        {"account that is no number", ";;;12x", "konto", "-1", 1613006, "Konto"},
        {"account beyond the chart", ";;;1000000", "konto", "-1", 1613006, "Konto"},
        {"text cut to 35", ";;;;12345678901234567890123456789012345678901234567890", "tekst",
            "12345678901234567890123456789012345"},
        {"payment card", ";;;;Indbetalingskort, nr. 71234", "tekst", "Indbetalingskort 71234"},
        {"first error kept over later ones", "x;y;z;;Husleje", "belob", nullBelob, 1613006, "Beløb"},
        {"a later text keeps the error", "x;;;;Husleje", "tekst", "Husleje", 1613006, "Beløb"},
        {"a later account keeps the error", "x;;;799965", "konto", "799965", 1613006, "Beløb"},
        {"a line ending before the voucher", "5", "bilag", null, 1613006, "Bilag", 0, u'.', false, true},
        {"a line ending before the date", "5;6", "dato", "0", 1613007, "Dato", 0, u'.', false, true},
        {"a missing text is no error", "5;6;05-01-2024;100000", "tekst", "", 1613006, "Ref nr", 0, u'.', false, true},
        {"an empty last column is no missing one", "5;6;05-01-2024;100000;tekst;", "refNr", null, 0, nullptr, 0, u'.',
            false, true},
        {"outside account", "999999999999999", "eksternKonto", "999999999999999", 0, nullptr, 2},
        {"outside account 0", "0", "eksternKonto", "0", 1505104, "Konto", 2},
        {"outside account below 1", "-5", "eksternKonto", "0", 1505104, "Konto", 2},
        {"outside account too large", "1000000000000000", "eksternKonto", "0", 1505104, "Konto", 2},
        {"outside account beyond 64 bits", "99999999999999999999", "eksternKonto", "0", 1505104, "Konto", 2},
        {"outside account that is no number", "12A", "eksternKonto", "0", 1505103, "Konto", 2},
        {"outside account text", "1;Kasse", "eksternKontoTekst", "Kasse", 0, nullptr, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        auto filter = MakeNew<TImportFilterStateCO>();
        filter->SetdatoFormat(QStringLiteral("DD-MM-YYYY"));
        filter->SettusindtalSeparator(QChar(c.Tusindtal));
        filter->SetvendFortegn(c.VendFortegn);
        // The filter numbers its columns from 1, unlike getFelter, which counts from 0. The
        // columns must be set before hentKassefelter, which fills the map from them.
        if (c.Art == 2) {
            filter->SetfeltNrKontoplanKonto(1);
            filter->SetfeltNrKontoplanTekst(2);
        } else {
            filter->SetfeltNrBelob(1);
            filter->SetfeltNrBilag(2);
            filter->SetfeltNrDato(3);
            filter->SetfeltNrKonto(4);
            filter->SetfeltNrTekst(5);
            filter->SetfeltNrRefNr(6);
        }
        TKolonneKort kort;
        filter->hentKassefelter(kort, c.Art);
        TEjetObjektListe linjer(new TKOVObjectList);
        // The list gets the line at once, while the pointer is still used below to split the text
        // into it.
        auto *linje = CreateNew<TBankdataImportLinieCO>();
        linjer->Add(linje);
        QString tekst = QString::fromUtf8(c.Linje);
        const int kolonner = c.Art == 2 ? 2 : 6;
        linje->DelLinje(tekst, u';', u' ');
        // Separators are added and the whole text split again until the line reaches the last
        // mapped column; otherwise short cases such as "x" would report missing columns too.
        // Afkortet is tested first and leaves the line as written.
        while (!c.Afkortet && linje->kolonneAntal() < kolonner)
            linje->DelLinje(tekst += u';', u';', u' ');

        TEjetObjektListe poster(new TKOVObjectList);
        // A temporary controller is enough: the conversion needs nothing from an earlier read,
        // just the lines, the filter and the column map.
        TBankdataController().UdfoerImport(
            TBankdataKassepostCO::StaticClass(), filter.get(), poster.get(), linjer.get(), kort);
        // A line with an error still gives an object, which carries the error.
        ASSERT_EQ(poster->Count(), 1);
        auto *post = static_cast<TBankdataKassepostCO *>(poster->Objects(0));
        // Checked before the error, so a failing case also proves what is left in the property:
        // the null value, or 0 for a date or an outside account.
        EXPECT_EQ(Vaerdi(post, QString::fromLatin1(c.Egenskab)), c.Forventet);
        if (c.Fejlkode == 0) {
            EXPECT_EQ(post->Error(), nullptr);
            // Nothing more to compare; the steps below follow the error pointer, which is null
            // here.
            continue;
        }
        ASSERT_NE(post->Error(), nullptr);
        EXPECT_EQ(post->Error()->Code(), c.Fejlkode);
        ASSERT_NE(post->Error()->AdditionalText(), nullptr);
        EXPECT_EQ(*post->Error()->AdditionalText(), QStringList{QString::fromUtf8(c.FejlArgument)});
    }
}

TEST(BankdataController, TheWorkedExampleGivesTwoLinesWithoutErrorAndACutLastLineItsError)
{
    const TTestMappe mappe;
    auto filter = EksempelFilter();
    TKolonneKort kort(true);
    filter->hentKassefelter(kort, 0);
    // Cuts the text right after "Mæ", so the last line is left with a date and part of its text
    // but no amount column.
    const QString cut = Eksempel.left(Eksempel.indexOf(QStringLiteral("lk;1.250")));
    for (const QString &indhold : {Eksempel, cut}) {
        SCOPED_TRACE(indhold.toStdString());
        TBankdataController controller;
        bool markoer = false;
        // Both rounds write the same file name, so the second content has to replace the first.
        // The BOM makes the reader take the bytes as UTF-8.
        TEjetObjektListe linjer(controller.HentBankdata(
            filter.get(), mappe.Fil(QStringLiteral("e.csv"), "\xEF\xBB\xBF" + indhold.toUtf8()), markoer, false));
        TEjetObjektListe poster(new TKOVObjectList);
        controller.UdfoerImport(TBankdataKassepostCO::StaticClass(), filter.get(), poster.get(), linjer.get(), kort);
        // The cut line is not dropped: it becomes an object like the whole one and differs by its
        // error.
        ASSERT_EQ(poster->Count(), 2);
        auto *husleje = static_cast<TBankdataKassepostCO *>(poster->Objects(0));
        auto *maelk = static_cast<TBankdataKassepostCO *>(poster->Objects(1));
        EXPECT_EQ(husleje->dato()->AsInteger(), 20240102);
        EXPECT_EQ(husleje->tekst(), QStringLiteral("Husleje"));
        EXPECT_EQ(husleje->belob(), -4500.0);
        // -1 is an account without a value. The object has no error, so an import without an
        // account is accepted here.
        EXPECT_EQ(husleje->konto()->AsInteger(), -1);
        EXPECT_EQ(husleje->Error(), nullptr);
        EXPECT_EQ(maelk->dato()->AsInteger(), 20240103);
        // What stands before the cut is still converted, so the user can recognise the line that
        // failed.
        EXPECT_EQ(maelk->tekst(), QString::fromUtf8(indhold == cut ? "Mæ" : "Mælk"));
        EXPECT_EQ(maelk->konto()->AsInteger(), -1);
        if (indhold == cut) {
            ASSERT_NE(maelk->Error(), nullptr);
            // The missing amount gives the same code as an amount that can't be read.
            EXPECT_EQ(maelk->Error()->Code(), 1613006);
        } else {
            EXPECT_EQ(maelk->belob(), 1250.5);
            EXPECT_EQ(maelk->Error(), nullptr);
        }
    }
}

TEST(BankdataController, AColumnNamedForTwoFieldsFeedsOnlyTheFirstOfTheKind)
{
    auto filter = MakeNew<TImportFilterStateCO>();
    // The voucher and the reference number both name column 2, so one column has two candidates.
    filter->SetfeltNrBilag(2);
    filter->SetfeltNrRefNr(2);
    // The map is tried in both its forms, since the choice between the two fields must not depend
    // on how the columns are kept.
    for (const bool sorteret : {false, true}) {
        SCOPED_TRACE(sorteret);
        TKolonneKort kort(sorteret);
        filter->hentKassefelter(kort, 0);
        TEjetObjektListe linjer(new TKOVObjectList);
        auto *linje = CreateNew<TBankdataImportLinieCO>();
        linjer->Add(linje);
        linje->DelLinje(u"x;42", u';', u' ');
        TEjetObjektListe poster(new TKOVObjectList);
        TBankdataController().UdfoerImport(
            TBankdataKassepostCO::StaticClass(), filter.get(), poster.get(), linjer.get(), kort);
        auto *post = static_cast<TBankdataKassepostCO *>(poster->Objects(0));
        // The voucher gets the 42 and the reference number stays null; the value is not copied to
        // both.
        EXPECT_EQ(post->bilag(), 42);
        EXPECT_EQ(post->refNr(), -2147483647);
    }
}

TEST(BankdataController, AFailureOutsideTheFieldsIsRaisedWithTheObjectsMadeBeforeIt)
{
    auto filter = EksempelFilter();
    TKolonneKort kort;
    filter->hentKassefelter(kort, 0);
    TEjetObjektListe linjer(new TKOVObjectList);
    auto *linje = CreateNew<TBankdataImportLinieCO>();
    linjer->Add(linje);
    linje->DelLinje(u"02-01-2024;Husleje;1", u';', u' ');
    // Not a line of a file.
    linjer->Add(CreateNew<TBankdataKassepostCO>());
    // Made outside the try block so that the objects converted before the exception can still be
    // counted after it.
    TEjetObjektListe poster(new TKOVObjectList);
    try {
        TBankdataController().UdfoerImport(
            TBankdataKassepostCO::StaticClass(), filter.get(), poster.get(), linjer.get(), kort);
        FAIL();
    } catch (const EKOVFrameworkError &e) {
        // An unexpected failure is raised with this prefix, whereas a field that does not convert
        // is recorded on its object and raises nothing.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("TBankdataController.UdfoerImport. Uventet fejl: ")));
    }
    // The first line was converted before the second one failed, and its object stays in the
    // caller's list.
    EXPECT_EQ(poster->Count(), 1);
}

// Read and converted line by line, a file gives the objects that reading it whole and converting its
// lines gives, or the same refusal.
TEST(BankdataController, ConvertingLineByLineGivesWhatReadingAndConvertingTheWholeFileGives)
{
    const TTestMappe mappe;
    const QByteArray fil = "##FENU;Kontoudtog\r\nDato;Tekst;Bel\xF8"
                           "b\r\n02-01-2024;Husleje;-4.500,00\n\n;x\n03-01-2024;M\xE6lk;1.2x\r"
                           "31-02-2024;Forkert dato;1\r\n04-01-2024;\"Sidste; linje\";7,5\r\n05-01-2024;Cut";
    const struct
    {
        const char *Navn;
        QByteArray Indhold;
        int BegyndRaekke;
        int SlutRaekke;
        // The objects of the lines read, -1 for a file that is no file read.
        int Objekter;
    } cases[] = {
        {"from row 1 to the last", fil, 1, 1, 7},
        {"from row 3", fil, 3, 0, 5},
        {"the last two rows left off", fil, 2, 3, 4},
        {"more rows left off than the file has", fil, 1, 40, 0},
        {"a file that is no file read",
            "\xEF\xBB\xBF"
            "02-01-2024;a;1\r\n03-01-2024;\xE6;2\r\n",
            1, 1, -1},
    };
    // Two runs make different objects, so they are compared by content: the rent line becomes
    // "20240102|Husleje|-4500|0", where the last 0 means no error.
    const auto beskriv = [](const TKOVForretningsKlasse *Objekt) {
        const auto *post = static_cast<const TBankdataKassepostCO *>(Objekt);
        return QStringLiteral("%1|%2|%3|%4")
            .arg(post->dato()->AsInteger())
            .arg(post->tekst())
            .arg(post->belob())
            .arg(post->Error() ? post->Error()->Code() : 0);
    };
    int nr = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        auto filter = EksempelFilter();
        filter->SetbegyndRaekke(c.BegyndRaekke);
        filter->SetslutRaekke(c.SlutRaekke);
        TKolonneKort kort(true);
        filter->hentKassefelter(kort, 0);
        const QString sti = mappe.Fil(QStringLiteral("k%1.csv").arg(++nr), c.Indhold);

        TBeskeder helBesked;
        TBankdataController hel;
        bool helMarkoer = false;
        TEjetObjektListe linjer(hel.HentBankdata(filter.get(), sti, helMarkoer, false));
        TEjetObjektListe poster(new TKOVObjectList);
        // For a refused file the list of lines is empty, so this makes no objects and the expected
        // list stays empty.
        hel.UdfoerImport(TBankdataKassepostCO::StaticClass(), filter.get(), poster.get(), linjer.get(), kort);
        QStringList forventet;
        for (int i = 0; i < poster->Count(); ++i)
            forventet.append(beskriv(poster->Objects(i)));
        // Taken before the next TBeskeder installs its own hook, so these are the texts of the
        // whole-file read alone.
        const QStringList helBeskeder = helBesked.Tekster;

        TBeskeder linjevisBesked;
        TBankdataController linjevis;
        // Starts as the opposite of the expected answer, so the comparison below fails if
        // KonverterFil leaves it untouched.
        bool markoer = !helMarkoer;
        QStringList faaet;
        int beholdt = 0;
        TEjetObjektListe taget(new TKOVObjectList);
        // The function is called with each object as it is converted, and gets the owner by
        // reference: it may release the object to keep it or leave it where it is.
        const bool laest = linjevis.KonverterFil(TBankdataKassepostCO::StaticClass(), filter.get(), sti, kort, markoer,
            false, [&](TEjetForretningsobjekt &Objekt) {
                // Described before the release below, after which the owner no longer points to
                // the object.
                faaet.append(beskriv(Objekt.get()));
                // Every other object is taken over; the rest are the reader's to free.
                if (beholdt++ % 2 == 0)
                    taget->Add(Objekt.release());
            });
        EXPECT_EQ(laest, c.Objekter >= 0);
        EXPECT_EQ(helBeskeder.isEmpty(), c.Objekter >= 0);
        // The bad byte stands in the second line, so the first may already have been handed over
        // when the refusal comes. A caller must therefore discard what it got when the answer is
        // false.
        if (laest) {
            EXPECT_EQ(faaet, forventet);
            EXPECT_EQ(faaet.size(), c.Objekter);
        }
        EXPECT_EQ(markoer, helMarkoer);
        // The count, the reason and the messages must agree for refused files too, so the two ways
        // of reading can't be told apart by their reports.
        EXPECT_EQ(linjevis.AntalLinjer(), hel.AntalLinjer());
        EXPECT_EQ(linjevis.Fejl(), hel.Fejl());
        EXPECT_EQ(linjevisBesked.Tekster, helBeskeder);
    }
}

TEST(BankdataController, ReadsDatesByThePatternAndRefusesWhatIsNoDate)
{
    // Without separators the length must fit exactly: "05012" and "0501241" are both refused for
    // DDMMYY. With separators a part may have fewer digits, as in "2024/1/5", but the separator
    // must be the pattern's own. Two-digit years fall in both centuries: 24 is 2024, while 80 and
    // 99 are 1980 and 1999.
    const struct
    {
        const char *Moenster;
        const char *Tekst;
        int Dato; // yyyymmdd; 0 = refused
    } cases[] = {
        {"DDMMYY", "050124", 20240105},
        {"DDMMYY", "311299", 19991231},
        {"DDMMYY", "010180", 19800101},
        {"DDMMYY", "310224", 0},
        {"DDMMYY", "0501241", 0},
        {"DDMMYY", "05012", 0},
        {"ddmmåå", "050124", 20240105},
        {"YYYYMMDD", "20240229", 20240229},
        {"YYYYMMDD", "20230229", 0},
        {"D-M-YYYY", "5-1-2024", 20240105},
        {"DD-MM-YYYY", "05-01-2024", 20240105},
        {"DD-MM-YYYY", "32-01-2024", 0},
        {"DD-MM-YYYY", "00-01-2024", 0},
        {"DD-MM-YYYY", "05-13-2024", 0},
        {"DD-MM-YYYY", "05-01", 0},
        {"DD-MM-YYYY", "05-01-2024-7", 0},
        {"DD-MM-YYYY", "+5-01-2024", 0},
        {"DD-MM-YYYY", "a5-01-2024", 0},
        {"DD.MM.YY", "05.01.24", 20240105},
        {"DD.MM.YY", "05-01-24", 0},
        {"YYYY/MM/DD", "2024/1/5", 20240105},
    };
    for (const auto &c : cases) {
        // The std::string comes first because two character pointers can't be joined with +.
        SCOPED_TRACE(std::string(c.Moenster) + " " + c.Tekst);
        const QString moenster = QString::fromUtf8(c.Moenster);
        const QString tekst = QString::fromUtf8(c.Tekst);
        if (c.Dato == 0) {
            // Days that don't exist, such as 31 February or 29 February 2023, are refused rather
            // than moved into the next month.
            EXPECT_THROW(TBankdataController::StrToDato(tekst, moenster), EConvertError);
            continue;
        }
        TKOVDate dato;
        // The conversion answers a date-time; TKOVDate turns it into the yyyymmdd number used in
        // the table.
        dato.SetAsDateTime(TBankdataController::StrToDato(tekst, moenster));
        EXPECT_EQ(dato.AsInteger(), c.Dato);
    }
}

TEST(BankdataController, ANumberThatDoesNotConvertNamesTheField)
{
    // The thousands separator is passed before the decimal one; the point is dropped and the comma
    // read as the decimal sign.
    EXPECT_EQ(TBankdataController::StrToDouble(QStringLiteral("-1.234,50"), u'.', u','), -1234.5);
    try {
        // An exponent is valid in many number parsers, which would read 100000 here; in a bank
        // file it is refused.
        TBankdataController::StrToDouble(QStringLiteral("1e5"), u'.', u',');
        FAIL();
    } catch (const EConvertError &e) {
        // Compares the start, up to and including the text that failed; what follows it in the
        // message is left open.
        EXPECT_TRUE(
            e.Message().startsWith(QStringLiteral("TBankdataController.StrToDouble: Fejl i talkonvertering : 1e5 ")));
    }
}

} // namespace BankdataControllerTest
