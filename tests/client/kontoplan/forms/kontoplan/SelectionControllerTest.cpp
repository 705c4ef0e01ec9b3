// The level selection of the production-branch screens and the level conversions: which level and
// numbers "best available" gives with and without a member or district, how often the screen is told,
// and the characters that are no level.

#include <functional>

#include <QString>

#include <gtest/gtest.h>

#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"
#include "modules/kontoplan/forms/kontoplan/Niveau.h"
#include "modules/kontoplan/forms/kontoplan/SelectionController.h"
#include "modules/main/SystemKlasse.h"

namespace SelectionControllerTest {

// Gives each test a TSystemKlasse of its own, installed as the global one, from which
// TSelectionController takes the current member and district when a level is chosen. The tests set
// these first, then choose a level and read back the level, its letter and its numbers. A counting
// callback stands in for the screen. The conversions in TNiveau need none of this and are tested
// without the fixture.
class SelectionControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
    }
    void TearDown() override
    {
        // The global pointer is cleared before the object is freed, so it never points at a freed
        // object.
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }

    void VaelgMedlem(int SystemNummer)
    {
        auto *medlem = CreateNew<TMedlemsoplysningerStateCO>();
        medlem->SetsystemNummer(SystemNummer);
        FSystem->SetaktueltMedlem(medlem);
    }

    TSystemKlasse *FSystem = nullptr;
};

TEST_F(SelectionControllerTest, TheLevelComesWithItsNumbersAndTellsTheScreenOnce)
{
    // Level 3 asks for the best available: 2 with a member, 1 with only a district, otherwise 0. A
    // number that the resulting level does not use comes out as -1, so level 1 gives no system
    // number even when a member is chosen.
    const struct
    {
        const char *Navn;
        bool Medlem;
        int Kreds;
        int Niveau;
        int ForventetNiveau;
        QChar Tegn;
        int KredsNummer;
        int SystemNummer;
    } tilfaelde[] = {
        {"best with a member", true, 4, 3, 2, QLatin1Char('E'), 4, 5001},
        {"best with a district only", false, 4, 3, 1, QLatin1Char('K'), 4, -1},
        {"best with neither", false, -1, 3, 0, QLatin1Char('L'), -1, -1},
        {"national with a member", true, 4, 0, 0, QLatin1Char('L'), -1, -1},
        {"district with a member", true, 4, 1, 1, QLatin1Char('K'), 4, -1},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        // FSystem lives through all rows. Without this reset the row with a district only would
        // still find member 5001 and end at level 2.
        FSystem->SetaktueltMedlem(nullptr);
        if (t.Medlem)
            VaelgMedlem(5001);
        FSystem->SetAktuelKredsnr(t.Kreds);
        int kald = 0;
        TSelectionController valg(nullptr, [&kald] { ++kald; });
        EXPECT_EQ(valg.GetNiveauTegn(), QLatin1Char('L')) << "a fresh controller is at level 0";
        valg.InitListType(1);
        valg.VaelgNiveau(t.Niveau);
        EXPECT_EQ(kald, 1) << "InitListType does not tell; the level does, once";
        EXPECT_EQ(valg.ListType(), 1);
        EXPECT_EQ(valg.AktueltNiveau(), t.ForventetNiveau);
        EXPECT_EQ(valg.GetNiveauTegn(), t.Tegn);
        EXPECT_EQ(valg.KredsNummer(), t.KredsNummer);
        EXPECT_EQ(valg.SystemNummer(), t.SystemNummer);
        // Unlike InitListType, SetListType does tell the screen, so the count goes from 1 to 2.
        valg.SetListType(0);
        EXPECT_EQ(kald, 2);
    }
}

TEST_F(SelectionControllerTest, AnImpossibleLevelIsSetThenRefused)
{
    int kald = 0;
    TSelectionController valg(nullptr, [&kald] { ++kald; });
    try {
        valg.SetAktueltNiveau(5);
        // FAIL returns from the test and throws nothing, so the catch below sees only what
        // SetAktueltNiveau throws.
        FAIL() << "no ERangeError";
    } catch (const ERangeError &E) {
        EXPECT_EQ(E.Message(), QString::fromUtf8("AktueltNiveau har fået en umulig værdi (5)"));
    }
    // The level is stored before it is checked, so 5 remains after the exception. Its letter is
    // then '*', and the screen has not been told.
    EXPECT_EQ(valg.AktueltNiveau(), 5);
    EXPECT_EQ(valg.GetNiveauTegn(), QLatin1Char('*'));
    EXPECT_EQ(kald, 0);
}

TEST(NiveauTest, LettersAndModuleLevelsConvert)
{
    // Only the capitals L, K and E are levels. Everything else tried here, including a small e and
    // a null character, becomes 3 without an exception.
    const struct
    {
        QChar Tegn;
        int Niveau;
    } tegn[] = {{QLatin1Char('L'), 0}, {QLatin1Char('K'), 1}, {QLatin1Char('E'), 2}, {QLatin1Char('*'), 3},
        {QLatin1Char(' '), 3}, {QLatin1Char('e'), 3}, {QChar(), 3}};
    for (const auto &t : tegn)
        EXPECT_EQ(TNiveau::FraNiveauTegn(t.Tegn), t.Niveau) << QString(t.Tegn).toStdString();

    EXPECT_EQ(TNiveau::TilKontoNiveau(1), kontoplanovrige::KontoNiveauer::KREDS_NIVEAU);
    EXPECT_EQ(TNiveau::TilKontoNiveau(3), kontoplanovrige::KontoNiveauer::VIRTUELT);
    EXPECT_EQ(TNiveau::FraKontoNiveau(kontoplanovrige::KontoNiveauer::EJENDOMS_NIVEAU), 2);
    // Each call is wrapped so that it runs inside its own try. The values lie just outside the
    // range, at -1 and 4, while 3 is still accepted above.
    for (const std::function<void()> &ulovlig : {std::function<void()>([] { TNiveau::TilKontoNiveau(4); }),
             std::function<void()>([] { TNiveau::TilKontoNiveau(-1); }),
             std::function<void()>([] { TNiveau::FraKontoNiveau(static_cast<kontoplanovrige::KontoNiveauer>(4)); })}) {
        try {
            ulovlig();
            // Records the failure but goes on, so the remaining calls are tried too.
            ADD_FAILURE() << "no ERangeError";
        } catch (const ERangeError &E) {
            EXPECT_TRUE(E.Message().startsWith(QString::fromUtf8("Ulovlig værdi for kontoniveau (")))
                << E.Message().toStdString();
        }
    }
}

} // namespace SelectionControllerTest
