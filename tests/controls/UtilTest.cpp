/*
 * Checks the static helpers of TUtil and TModulusCheck, largely through tables of input and
 * expected output. Many helpers write into an argument passed by the caller, so several tests fill
 * it with old text first to show that it is cleared. Tests that show boxes, open addresses or call
 * the server use TUtilTestScope, which supplies the answers and records the calls. The settings
 * tests work on the user's real QSettings store, so they write their own values before reading or
 * deleting them.
 */
#include <memory>

#include <QFontMetrics>
#include <QSettings>
#include <QTime>

#include <gtest/gtest.h>

#include "UtilTestSupport.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVObjectListCtrl.h"
#include "kovtools/KOVUtils.h"
#include "platform/Kalender.h"
#include "platform/Win1252.h"

namespace UtilTest {

using namespace KOVMessageBox;

TEST(UtilTest, DateTexts)
{
    struct TCase
    {
        const char *Dato;
        const char *Separator;
        bool FireCifret;
        const char *Expected;
    };
    // A date must have exactly eight digits; seven, nine or none give an empty text.
    const TCase cases[] = {
        {"20240131", "-", true, "31-01-2024"},
        {"20240131", "-", false, "31-01-24"},
        {"20240131", ".", true, "31.01.2024"},
        {"2024013", "-", true, ""},
        {"202401311", "-", true, ""},
        {"", "-", true, ""},
    };
    for (const TCase &c : cases) {
        QString tekst = QStringLiteral("gammel");
        TUtil::DatoStrengTilTekst(QString::fromLatin1(c.Dato), QString::fromLatin1(c.Separator), c.FireCifret, tekst);
        EXPECT_EQ(tekst, QString::fromLatin1(c.Expected)) << c.Dato;
    }

    QString tekst;
    TUtil::DatoTalTilTekst(20240131, QStringLiteral("/"), false, tekst);
    EXPECT_EQ(tekst, QStringLiteral("31/01/24"));
    // Zero stands for no date and gives an empty text, replacing the one from the call before.
    TUtil::DatoTalTilTekst(0, QStringLiteral("/"), false, tekst);
    EXPECT_EQ(tekst, QString());

    TKOVDate dato;
    dato.SetAsInteger(20240131);
    TUtil::DatoTilTekst(&dato, tekst);
    EXPECT_EQ(tekst, QStringLiteral("31-01-24"));
    // A null date is allowed and clears the text.
    TUtil::DatoTilTekst(nullptr, tekst);
    EXPECT_EQ(tekst, QString());
}

TEST(UtilTest, MillisecondsSinceMidnightFollowTheClock)
{
    // The exact value cannot be foretold, so it is enclosed between two readings of the clock.
    const int before = Kalender::Klokken().msecsSinceStartOfDay();
    const qint64 ms = TUtil::MillisekunderSidenMidnat();
    const int after = Kalender::Klokken().msecsSinceStartOfDay();
    // Around midnight the clock may wrap between the readings.
    if (after >= before) {
        EXPECT_GE(ms, before);
        EXPECT_LE(ms, after);
    }
}

TEST(UtilTest, CharactersAndBytes)
{
    QString resultat;
    // Neighbouring separators are replaced one by one, so the empty field between them survives.
    TUtil::ErstatTegn(u';', u'\t', QStringLiteral("a;b;;c"), resultat);
    EXPECT_EQ(resultat, QStringLiteral("a\tb\t\tc"));

    QByteArray bytes;
    // The length is given because the bytes contain a zero, at which a plain literal would be cut
    // off.
    TUtil::SammenfoejBytes("ab", QByteArray("\0c", 2), bytes);
    EXPECT_EQ(bytes, QByteArray("ab\0c", 4));

    // The euro sign is byte 80 in Windows-1252 and has no place in Latin-1, so this tells the two
    // code pages apart.
    const QString ansi = QStringLiteral("æ€");
    EXPECT_EQ(TUtil::AnsiTilBytes(ansi), QByteArray("\xE6\x80"));
    EXPECT_EQ(TUtil::BytesTilAnsi(QByteArray("\xE6\x80")), ansi);

    // The mark is found in any mix of case and after other text, but the version digit must be 1.
    EXPECT_TRUE(TUtil::ErRTF(QStringLiteral("xx{\\RtF1\\ansi }")));
    EXPECT_FALSE(TUtil::ErRTF(QStringLiteral("{\\rtf2}")));
}

// "Ærø Å" in the OEM code page and in the 8-bit code page.
TEST(UtilTest, OemTextIsRecognisedAndConverted)
{
    // The three Danish letters differ between the code pages: 92, 9B and 8F become C6, F8 and C5.
    // The r and the space are the same in both, and for the same reason plain ASCII is not taken
    // for OEM.
    const QByteArray oem("\x92r\x9B \x8F", 5);
    const QByteArray ansi("\xC6r\xF8 \xC5", 5);
    EXPECT_TRUE(TUtil::ErOEMBytes(oem));
    EXPECT_FALSE(TUtil::ErOEMBytes(ansi));
    EXPECT_FALSE(TUtil::ErOEMBytes("plain"));

    QByteArray converted;
    TUtil::OEMBytesTilAnsi(oem, converted);
    EXPECT_EQ(converted, ansi);

    // Text read from OEM bytes as if they were the 8-bit code page.
    QStringList liste{Win1252::ToUnicode(oem), QStringLiteral("abc")};
    // One OEM entry is enough for the whole list to be recognised. The conversion works in place
    // and leaves "abc" alone, and the result no longer tests as OEM, so a guarded second pass
    // would do nothing.
    EXPECT_TRUE(TUtil::ErOEMTekst(liste));
    TUtil::OEMTilAnsi(liste);
    EXPECT_EQ(liste, (QStringList{QStringLiteral("Ærø Å"), QStringLiteral("abc")}));
    EXPECT_FALSE(TUtil::ErOEMTekst(liste));
}

TEST(UtilTest, RtfBecomesPlainText)
{
    const QString rtf = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
        "{\\*\\generator Riched20;}\\viewkind4\\uc1\\pard\\f0\\fs20 Hej \\'e6ble\\par\n"
        "Pris: 10\\tab kr \\u8364?\\par\n"
        "{\\b fed} \\{tekst\\}\\par\n}");
    QString tekst;
    // Without the flag a paragraph mark becomes a line break, and the last one is dropped.
    TUtil::RtfTilTekst(rtf, false, tekst);
    EXPECT_EQ(tekst, QStringLiteral("Hej æble\r\nPris: 10\tkr €\r\nfed {tekst}"));
    // With the flag the paragraphs are joined by a space, while tabs are kept.
    TUtil::RtfTilTekst(rtf, true, tekst);
    EXPECT_EQ(tekst, QStringLiteral("Hej æble Pris: 10\tkr € fed {tekst}"));

    // Text that is not RTF comes back unchanged, its line break included, even with the flag set.
    TUtil::RtfTilTekst(QStringLiteral("almindelig\r\ntekst"), true, tekst);
    EXPECT_EQ(tekst, QStringLiteral("almindelig\r\ntekst"));
}

TEST(UtilTest, QuestionAndInformationBoxesShowTheErrorText)
{
    TUtilTestScope scope;
    scope.Answer = IDYES;
    EXPECT_TRUE(TUtil::Bekraeft(4711, {QStringLiteral("posteringen")}));
    scope.Answer = IDNO;
    EXPECT_FALSE(TUtil::Bekraeft(4711, {QStringLiteral("kontoen")}));
    ASSERT_EQ(scope.Boxes.size(), 2);
    EXPECT_EQ(scope.Boxes[0].Text, QStringLiteral("Vil du slette posteringen?"));
    EXPECT_EQ(scope.Boxes[1].Text, QStringLiteral("Vil du slette kontoen?"));
    EXPECT_EQ(scope.Boxes[0].Caption, QStringLiteral("Bekræft"));
    // The low four bits of the flags hold the buttons and the next four the icon, so each part is
    // masked out and compared by itself.
    EXPECT_EQ(scope.Boxes[0].Flags & 0xF, MB_YESNO);
    EXPECT_EQ(scope.Boxes[0].Flags & 0xF0, MB_ICONQUESTION);

    // A code without a text still gives a box, which names the code.
    TUtil::Information(1500);
    ASSERT_EQ(scope.Boxes.size(), 3);
    EXPECT_EQ(scope.Boxes[2].Text, QStringLiteral("Fejlkode 1500 ikke defineret."));
    EXPECT_EQ(scope.Boxes[2].Caption, QStringLiteral("Information"));
    EXPECT_EQ(scope.Boxes[2].Flags & 0xF, MB_OK);
    EXPECT_EQ(scope.Boxes[2].Flags & 0xF0, MB_ICONASTERISK);
}

TEST(UtilTest, ErrorsAreMadeWithTheirParameters)
{
    // The caller owns the error that LavFejl returns.
    std::unique_ptr<TKOVError> fejl(TUtil::LavFejl(1100044, {QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(fejl->Code(), 1100044);
    ASSERT_NE(fejl->AdditionalText(), nullptr);
    EXPECT_EQ(*fejl->AdditionalText(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(fejl->Show());
}

TEST(UtilTest, Modulus10)
{
    // The digits are weighted 1 and 3 in turn and the sum must be divisible by 10: 4297 gives 40
    // and passes, 18 gives 25 and fails. A sum of zero is refused although it divides evenly.
    const struct
    {
        const char *Cifre;
        bool Expected;
    } cases[] = {
        {"55", true}, // 5 + 15
        {"4297", true}, // 4 + 6 + 9 + 21
        {"18", false}, // 1 + 24
        {"0000", false}, // sum 0
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TModulusCheck::Modulus10(QString::fromLatin1(c.Cifre)), c.Expected) << c.Cifre;
    // A character that is not a digit raises an exception; false is kept for numbers that fail the
    // check.
    EXPECT_THROW(TModulusCheck::Modulus10(QStringLiteral("12a4")), EConvertError);
    EXPECT_THROW(TModulusCheck::Modulus10(QStringLiteral("12-4")), EConvertError);
}

TEST(UtilTest, DelTekstTakesThePiecesBeforeEachSeparator)
{
    struct TCase
    {
        const char *Tekst;
        QStringList Expected;
    };
    // A piece counts only when a separator follows it, so the 30 is lost without its final point.
    // Empty pieces are skipped.
    const TCase cases[] = {
        {"10.20.30.", {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")}},
        {"10.20.30", {QStringLiteral("10"), QStringLiteral("20")}},
        {"10..20.", {QStringLiteral("10"), QStringLiteral("20")}},
        {"", {}},
    };
    for (const TCase &c : cases) {
        // The list starts with an entry to show that the pieces are appended and nothing is
        // replaced.
        QStringList liste{QStringLiteral("før")};
        TUtil::DelTekst(QString::fromLatin1(c.Tekst), u'.', liste);
        EXPECT_EQ(liste, QStringList{QStringLiteral("før")} + c.Expected) << c.Tekst;
    }
}

TEST(UtilTest, ToolSettingsAreDeletedByNamePart)
{
    {
        QSettings tools(QStringLiteral("Brovander"), QStringLiteral("Q27"));
        // Removes what an earlier run may have left, so the first call finds nothing to delete and
        // returns false.
        tools.remove(QStringLiteral("tools"));
        EXPECT_FALSE(TUtil::SletRegistreringsVaerdier(
            Q27RegistryRoot::HKEY_CURRENT_USER, TUtil::ToolsKey, QStringLiteral("grid")));
        tools.beginGroup(QStringLiteral("tools"));
        tools.setValue(QStringLiteral("gridKasse"), 1);
        tools.setValue(QStringLiteral("Kasse.grid"), 2);
        tools.setValue(QStringLiteral("Grid"), 3);
        tools.setValue(QStringLiteral("andet"), 4);
    }
    // An empty name part must match nothing; taken as a substring it would match every value.
    EXPECT_FALSE(TUtil::SletRegistreringsVaerdier(Q27RegistryRoot::HKEY_CURRENT_USER, TUtil::ToolsKey, QString()));
    EXPECT_TRUE(
        TUtil::SletRegistreringsVaerdier(Q27RegistryRoot::HKEY_CURRENT_USER, TUtil::ToolsKey, QStringLiteral("grid")));
    // The values containing "grid" went in the call before, so there is nothing left to delete.
    EXPECT_FALSE(
        TUtil::SletRegistreringsVaerdier(Q27RegistryRoot::HKEY_CURRENT_USER, TUtil::ToolsKey, QStringLiteral("grid")));
    QSettings tools(QStringLiteral("Brovander"), QStringLiteral("Q27"));
    tools.beginGroup(QStringLiteral("tools"));
    QStringList left = tools.childKeys();
    left.sort();
    // The match is by substring and sensitive to case: "gridKasse" and "Kasse.grid" are gone,
    // while "Grid" stays.
    EXPECT_EQ(left, (QStringList{QStringLiteral("Grid"), QStringLiteral("andet")}));
}

TEST(UtilTest, ToolSettingsRefuseOtherKeys)
{
    try {
        TUtil::SletRegistreringsVaerdier(Q27RegistryRoot::HKEY_LOCAL_MACHINE, TUtil::ToolsKey, QStringLiteral("x"));
        // Does not leave the test as FAIL would, so the second key is checked as well.
        ADD_FAILURE() << "no exception";
    } catch (const Exception &E) {
        // 2147483650 is the decimal value of HKEY_LOCAL_MACHINE, 80000002 in hexadecimal.
        EXPECT_EQ(E.Message(), QStringLiteral("Ulovlig  rootkey \"2147483650\") "));
    }
    try {
        TUtil::SletRegistreringsVaerdier(
            Q27RegistryRoot::HKEY_CURRENT_USER, QStringLiteral("Software\\KOV\\Q27"), QStringLiteral("x"));
        ADD_FAILURE() << "no exception";
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Ulovlig key \"Software\\KOV\\Q27\") "));
    }
    // The comparison is exact.
    EXPECT_THROW(TUtil::SletRegistreringsVaerdier(Q27RegistryRoot::HKEY_CURRENT_USER,
                     QStringLiteral("software\\brovander\\q27\\tools"), QStringLiteral("x")),
        Exception);
}

TEST(UtilTest, RegistryTextIsReadFromTheUsersSettings)
{
    {
        // Organisation and application stand for Software\KOV\Q27, and the rest of the registry
        // path becomes the group UtilTest/Sti. The block ends here so that the value is written
        // before it is read back.
        QSettings settings(QStringLiteral("KOV"), QStringLiteral("Q27"));
        settings.setValue(QStringLiteral("UtilTest/Sti/Navn"), QStringLiteral("værdi"));
    }
    QString tekst = QStringLiteral("gammel");
    TUtil::LaesRegistreringsTekst(Q27RegistryRoot::HKEY_CURRENT_USER,
        QStringLiteral("Software\\KOV\\Q27\\UtilTest\\Sti"), tekst, QStringLiteral("Navn"));
    EXPECT_EQ(tekst, QStringLiteral("værdi"));
    // tekst still holds the value from the call above, so the empty result shows that a missing
    // key clears it.
    TUtil::LaesRegistreringsTekst(Q27RegistryRoot::HKEY_CURRENT_USER,
        QStringLiteral("Software\\KOV\\Q27\\UtilTest\\Findes\\Ikke"), tekst, QStringLiteral("Navn"));
    EXPECT_EQ(tekst, QString());
    // The same path under the machine root gives an empty text without raising.
    TUtil::LaesRegistreringsTekst(Q27RegistryRoot::HKEY_LOCAL_MACHINE,
        QStringLiteral("Software\\KOV\\Q27\\UtilTest\\Sti"), tekst, QStringLiteral("Navn"));
    EXPECT_EQ(tekst, QString());
}

TEST(UtilTest, ConnectionCheckRepeatsOnceAfterReconnect)
{
    TUtilTestScope scope;
    TUtil::TjekForbindelse();
    EXPECT_EQ(scope.System->DateCalls, 1);

    // One date call uses up one step, and with no steps left the calls succeed. The failed call
    // and its repeat bring the count from 1 to 3.
    scope.System->Steps = {[] { throw EReconnected(); }};
    TUtil::TjekForbindelse();
    EXPECT_EQ(scope.System->DateCalls, 3);

    // A second loss in a row, and any other failure, reach the caller.
    scope.System->Steps = {[] { throw EReconnected(); }, [] { throw EReconnected(); }};
    EXPECT_THROW(TUtil::TjekForbindelse(), EReconnected);
    scope.System->Steps = {[] { throw EKOVFrameworkError(QStringLiteral("nede")); }};
    EXPECT_THROW(TUtil::TjekForbindelse(), EKOVFrameworkError);
    // Two calls for the double loss and one for the other failure, which is not repeated: 3 + 2 +
    // 1.
    EXPECT_EQ(scope.System->DateCalls, 6);
}

TEST(UtilTest, ConnectionCheckWithoutServerRaises)
{
    // There is no TUtilTestScope here, so no test system is set up to answer the call.
    EXPECT_THROW(TUtil::TjekForbindelse(), EKOVFrameworkError);
}

TEST(UtilTest, OpenUrlReportsWhatCannotBeOpenedInThePanel)
{
    TUtilTestScope scope;
    TfmErrorPanel panel;
    panel.SetBip(false);
    // Opens tells whether the address is passed on at all, and OpenResult what the opener then
    // answers. Url is null where nothing may be opened.
    struct TCase
    {
        const char *Adresse;
        bool Opens;
        bool OpenResult;
        const char *Url;
    };
    const TCase cases[] = {
        {"https://www.example.dk/side?a=1", true, true, "https://www.example.dk/side?a=1"},
        {"WWW.example.dk", true, true, "http://www.example.dk"},
        {"Http://example.dk", true, true, "http://example.dk"},
        {"file:///etc/passwd", false, true, nullptr},
        {"C:\\Windows\\notepad.exe", false, true, nullptr},
        {"ftp://example.dk", false, true, nullptr},
        {"", false, true, nullptr},
        {"https://www.example.dk", true, false, "https://www.example.dk"},
    };
    for (const TCase &c : cases) {
        // An old error is shown before each call, so every case also proves that AabnUrl clears
        // the panel.
        std::unique_ptr<TKOVError> gammel(TUtil::LavFejl(42));
        panel.VisFejl(gammel.get(), TfmErrorPanel::tyFejl, true);
        scope.Opened.clear();
        scope.OpenResult = c.OpenResult;

        TUtil::AabnUrl(QString::fromLatin1(c.Adresse), &panel);

        EXPECT_FALSE(panel.HarFejlkode(42)) << c.Adresse;
        if (c.Opens) {
            ASSERT_EQ(scope.Opened.size(), 1) << c.Adresse;
            EXPECT_EQ(scope.Opened[0].toString(), QString::fromLatin1(c.Url));
        } else {
            EXPECT_TRUE(scope.Opened.isEmpty()) << c.Adresse;
        }
        // A refused address and a failed opening are reported with the same code.
        const bool reported = !c.Opens || !c.OpenResult;
        EXPECT_EQ(panel.HarFejlkode(TUtil::UgyldigUrlFejl), reported) << c.Adresse;
        if (reported) {
            ASSERT_EQ(panel.LinjeAntal(), 1);
            EXPECT_FALSE(panel.HarFejl()) << "a warning, not an error";
        } else {
            EXPECT_EQ(panel.LinjeAntal(), 0);
        }
    }
}

TEST(UtilTest, SaetFireCifretAarMarksOnlyThePropertysColumnAndGivesItRoomForTheYear)
{
    TKOVObjectListCtrl grid;
    // A fixed size of 16 pixels makes the ten-character date clearly wider than the 20 given to
    // the columns below.
    QFont stor = grid.font();
    stor.setPixelSize(16);
    grid.setFont(stor);
    // "dato" must match the last part of "Konto.Dato" without regard to case, but not "Dato2",
    // which merely begins with it.
    for (const char *name : {"Tekst", "Konto.Dato", "Dato2"}) {
        TObjectColumn *column = grid.KOVColumns()->Add();
        column->PropertyName = QString::fromLatin1(name);
        column->ColType = tyDate;
        column->ColWidth = 20;
    }
    grid.Loaded();
    const int toCifre = grid.ColWidths(1);

    TUtil::SaetFireCifretAar(&grid, QStringLiteral("dato"));
    // An unknown property and a null grid are both accepted and change nothing.
    TUtil::SaetFireCifretAar(&grid, QStringLiteral("Findes"));
    TUtil::SaetFireCifretAar(nullptr, QStringLiteral("Dato"));

    std::vector<bool> fourDigits;
    for (int i = 0; i < grid.KOVColumns()->Count(); ++i)
        fourDigits.push_back(grid.KOVColumns()->GetItem(i)->FourDigitsYear);
    EXPECT_EQ(fourDigits, (std::vector<bool>{false, true, false}));
    EXPECT_GE(grid.ColWidths(1), QFontMetrics(stor).horizontalAdvance(QStringLiteral("31-12-2026")));
    EXPECT_GT(grid.ColWidths(1), toCifre);
    // The columns started with equal widths, so the earlier width of column 1 also serves to show
    // that column 2 was left alone.
    EXPECT_EQ(grid.ColWidths(2), toCifre);
}

} // namespace UtilTest
