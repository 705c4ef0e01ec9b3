// The personal-information page against the stand-in: a CPR number is checked when its edit is left
// (ten digits 1502050, a birth date 1502060 or 1502061, the check digit by question 1502054); a refusal
// stays pending and fails the save until the number is put back; a save without the owner's number shows
// the server's 1502002 and answers false; the century of a birth year follows the serial number. A number
// typed again takes its field's earlier refusals away, and leaving a refused edit again adds none.

#include <QTest>

#include "controls/Q27ObjectControls.h"
#include "kovtools/KOVEditSession.h"
#include "modules/hovedmodul/businessclasses/StamdataCprNumreStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/hovedmodul/forms/stamdata/framePersonOplysninger.h"
#include "server/hovedmodul/forms/stamdata/StamdataSideFixture.h"

namespace StandinTest {
namespace framePersonOplysningerTest {

class FramePersonOplysningerTest : public StamdataSideTest<TfmPersonOplysninger>
{ };

TEST(TfmPersonOplysninger, TheCenturyOfABirthYearFollowsTheSerialNumber)
{
    const struct
    {
        const char *Cpr;
        int Dato;
    } tilfaelde[] = {
        {"0101580001", 19580101},
        {"0101585001", 18580101},
        {"0101575001", 20570101},
        {"0101374001", 19370101},
        {"0101364001", 20360101},
        {"0101369001", 20360101},
        {"0101379001", 19370101},
        {"010136400", 0},
        {"01013640A1", 0},
    };
    for (const auto &t : tilfaelde)
        EXPECT_EQ(TfmPersonOplysninger::FoedselsdatoAf(QString::fromLatin1(t.Cpr)), t.Dato) << t.Cpr;
}

TEST_F(FramePersonOplysningerTest, ARefusedNumberStaysPendingUntilItIsPutBack)
{
    TfmPersonOplysninger *side = Aabn();
    EXPECT_EQ(side->edPersonnummerEjer->text(), QStringLiteral("1503621009"));
    const struct
    {
        const char *Hvad;
        bool Ejer;
        const char *Cpr;
        int Fejl;
    } tilfaelde[] = {
        {"nine digits", true, "150362100", TfmPersonOplysninger::UgyldigtCprNr},
        {"a letter", false, "02077020A5", TfmPersonOplysninger::UgyldigtCprNr},
        {"the owner's day 32", true, "3203621009", TfmPersonOplysninger::UgyldigFoedselsdatoEjer},
        {"the spouse's day 32", false, "3207702005", TfmPersonOplysninger::UgyldigFoedselsdatoAegtefaelle},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        TQ27ObjectEdit *felt = t.Ejer ? side->edPersonnummerEjer : side->edPersonnummerAagtefaalle;
        TQ27ObjectEdit *anden = t.Ejer ? side->edPersonnummerAagtefaalle : side->edPersonnummerEjer;
        const QString gemt = felt->text();
        Panel()->RydFejl();
        Skriv(felt, QString::fromLatin1(t.Cpr), anden);
        EXPECT_EQ(Fejlkoder(), QList<int>{t.Fejl});
        EXPECT_TRUE(side->HarCprFejl());
        EXPECT_FALSE(side->Gem());
        // The focus went back into the refused edit; the stored number typed again clears the refusal.
        QTest::qWait(20);
        EXPECT_TRUE(felt->hasFocus());
        Skriv(felt, gemt, anden);
        EXPECT_FALSE(side->HarCprFejl());
        EXPECT_FALSE(Fejlkoder().contains(TfmPersonOplysninger::UgyldigtCprNr));
    }
    EXPECT_TRUE(FSpurgt.isEmpty());
}

TEST_F(FramePersonOplysningerTest, ACorrectedNumbersRefusalsGoAndLeavingAgainAddsNone)
{
    TfmPersonOplysninger *side = Aabn();
    const struct
    {
        const char *Hvad;
        bool Ejer;
        const char *Cpr;
        const char *AndenFejl; // refused again, for another reason or another day
        int Fejl;
        int AndenKode;
    } tilfaelde[] = {
        {"the owner's day 32, then 33", true, "3203621009", "3303621009", TfmPersonOplysninger::UgyldigFoedselsdatoEjer,
            TfmPersonOplysninger::UgyldigFoedselsdatoEjer},
        {"the spouse's day 32, then nine digits", false, "3207702005", "020770200",
            TfmPersonOplysninger::UgyldigFoedselsdatoAegtefaelle, TfmPersonOplysninger::UgyldigtCprNr},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        TQ27ObjectEdit *felt = t.Ejer ? side->edPersonnummerEjer : side->edPersonnummerAagtefaalle;
        TQ27ObjectEdit *anden = t.Ejer ? side->edPersonnummerAagtefaalle : side->edPersonnummerEjer;
        const QString gemt = felt->text();
        Panel()->RydFejl();
        Skriv(felt, QString::fromLatin1(t.Cpr), anden);
        EXPECT_EQ(Fejlkoder(), QList<int>{t.Fejl});
        // Back into the refused edit and out again.
        QTest::qWait(20);
        anden->setFocus();
        QTest::qWait(20);
        EXPECT_EQ(Fejlkoder(), QList<int>{t.Fejl});
        Skriv(felt, QString::fromLatin1(t.AndenFejl), anden);
        EXPECT_EQ(Fejlkoder(), QList<int>{t.AndenKode});
        Skriv(felt, gemt, anden);
        EXPECT_EQ(Fejlkoder(), QList<int>());
        EXPECT_FALSE(side->HarCprFejl());
    }
}

TEST_F(FramePersonOplysningerTest, ABadCheckDigitIsAcceptedOnlyWhenTheUserSaysYes)
{
    TfmPersonOplysninger *side = Aabn();
    FSvar = KOVMessageBox::IDNO;
    Skriv(side->edPersonnummerEjer, QStringLiteral("1503621234"), side->edPersonnummerAagtefaalle);
    EXPECT_EQ(FSpurgt.size(), 1);
    EXPECT_TRUE(side->HarCprFejl());

    FSvar = KOVMessageBox::IDYES;
    Skriv(side->edPersonnummerEjer, QStringLiteral("1503621235"), side->edPersonnummerAagtefaalle);
    EXPECT_EQ(FSpurgt.size(), 2);
    EXPECT_FALSE(side->HarCprFejl());
    EXPECT_TRUE(side->Gem());
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom_cpr WHERE system_nummer = 5001 AND ejer = '1503621235'"), 1);
}

TEST_F(FramePersonOplysningerTest, ASaveWithoutTheOwnersNumberShows1502002AndAnswersFalse)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, 10002);
    TfmPersonOplysninger *side = Aabn();
    Skriv(side->edPersonnummerEjer, QString(), side->edPersonnummerAagtefaalle);
    Skriv(side->edPersonnummerAagtefaalle, QStringLiteral("0101701212"), side->edPersonnummerEjer);
    EXPECT_FALSE(side->Gem());
    EXPECT_EQ(Fejlkoder(), QList<int>{TfmPersonOplysninger::EjerCprMangler});
    EXPECT_TRUE(side->esPersonoplysninger->HasChanges());
    // The spouse's number is stored all the same.
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom_cpr WHERE system_nummer = 5002 AND ejer = '' AND "
                    "aegtefaelle = '0101701212'"),
        1);
    EXPECT_FALSE(FSystem->stamoplysningerFacade()->checkPersonOpl(5002));
}

} // namespace framePersonOplysningerTest

} // namespace StandinTest
