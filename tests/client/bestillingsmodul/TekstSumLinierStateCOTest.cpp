// Text and sum lines: the sum codes of the editions held in upper case, and the level letters that a save
// inside an edit session marks for the values it changed.

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_i.h"
#include "kovtools/KOVEditSession.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"
#include "modules/bestillingsmodul/businessclasses/TekstSumLinierStateCO.h"

namespace TekstSumLinierStateCOTest {

using namespace statecotests;
using bestillingsmodul::TTekstSumLinierState;

// A line at district level whose edition B has the code 'b' as the server stored it; Niv is the level
// letter of every value, SumTekstNiv and KodeSumBNiv those of the text and of edition B.
std::string Linie(char SumTekstNiv = 'K', char KodeSumBNiv = 'K')
{
    // The sum code outside the editions is a lower-case s, and the level letters come from the
    // arguments, so the same builder gives the line before a save and, with '*' for both, the line
    // after it.
    std::string text = R"({"id":"TS1","gruppe":3,"numTxt":120,"note":"4a","kodeSum":"s","sumTekst":"Bruttoavance",)"
                       R"("sumTekstNiv":")"
        + std::string(1, SumTekstNiv)
        + R"(","ajourDatoSumTekst":20240305,"ajourInitSumTekst":"AB","koderMaaRettes":true,)";
    // Each edition from A to J adds its code, level letter, date and initials. The dates count up
    // from 20240101, so A has 20240101 and J has 20240110, and a value read into the wrong edition
    // shows.
    for (char e = 'A'; e <= 'J'; ++e) {
        const std::string x(1, e);
        // The one lower-case edition code. It would come back as B if loading converted the codes.
        const char code = e == 'B' ? 'b' : e;
        const char niv = e == 'B' ? KodeSumBNiv : 'K';
        text += R"("kodeSum)" + x + R"(":")" + std::string(1, code) + R"(","kodeSum)" + x + R"(Niv":")"
            + std::string(1, niv) + R"(","ajourDato)" + x + R"(":)" + std::to_string(20240101 + (e - 'A'))
            + R"(,"ajourInit)" + x + R"(":"I)" + x + R"(",)";
    }
    // The loop leaves a comma after the last edition, so the closing part must begin with another
    // field.
    return text + R"("supTekst":"Resultat","tomState":false})";
}

class TekstSumLinierStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterBestillingsmodulClasses(); }
};

TEST_F(TekstSumLinierStateCOTest, ANewLineHasASpaceForEverySumCodeOfAnEdition)
{
    auto linie = MakeNew<TTekstSumLinierStateCO>();
    for (const QChar code :
        {linie->kodeSumA(), linie->kodeSumB(), linie->kodeSumC(), linie->kodeSumD(), linie->kodeSumE(),
            linie->kodeSumF(), linie->kodeSumG(), linie->kodeSumH(), linie->kodeSumI(), linie->kodeSumJ()})
        EXPECT_EQ(code, u' ');
    // The code outside the editions starts as the null character, not as a space.
    EXPECT_EQ(linie->kodeSum(), QChar());
}

// The conversion belongs to the setters of the edition codes. The plain sum code and the level
// letters keep the case they are given.
TEST_F(TekstSumLinierStateCOTest, TheSumCodesOfTheEditionsAreStoredInUpperCase)
{
    struct TCase
    {
        // Member pointers let one loop drive setters and getters of different properties.
        void (TTekstSumLinierStateCO::*Set)(QChar);
        QChar (TTekstSumLinierStateCO::*Get)() const;
        QChar In;
        QChar Stored;
    };
    // The letters ø and æ are included because a conversion limited to a to z would leave them as
    // they are.
    const TCase cases[] = {
        {&TTekstSumLinierStateCO::SetkodeSumC, &TTekstSumLinierStateCO::kodeSumC, u'a', u'A'},
        {&TTekstSumLinierStateCO::SetkodeSumC, &TTekstSumLinierStateCO::kodeSumC, u'ø', u'Ø'},
        {&TTekstSumLinierStateCO::SetkodeSumJ, &TTekstSumLinierStateCO::kodeSumJ, u'æ', u'Æ'},
        {&TTekstSumLinierStateCO::SetkodeSum, &TTekstSumLinierStateCO::kodeSum, u's', u's'},
        {&TTekstSumLinierStateCO::SetkodeSumANiv, &TTekstSumLinierStateCO::kodeSumANiv, u'k', u'k'},
    };
    // One object serves each row in turn. That is harmless, as a row reads back the property it
    // has just set.
    auto linie = MakeNew<TTekstSumLinierStateCO>();
    for (const TCase &c : cases) {
        (linie.get()->*c.Set)(c.In);
        EXPECT_EQ((linie.get()->*c.Get)(), c.Stored) << QString(c.In).toStdString();
    }
}

TEST_F(TekstSumLinierStateCOTest, ALineTravelsAsItCameWithoutUpperCasing)
{
    auto linie = Loaded<TTekstSumLinierStateCO>(FromJson<TTekstSumLinierState>(Linie()));
    EXPECT_EQ(linie->kodeSumB(), u'b');
    // J is the tenth edition, so its date is 20240101 plus 9.
    EXPECT_EQ(linie->ajourDatoJ()->AsInteger(), 20240110);
    EXPECT_EQ(Saved<TTekstSumLinierState>(linie.get()), Linie());
    ExpectEmptyIdChangesOnlyTheId<TTekstSumLinierStateCO, TTekstSumLinierState>(Linie());
}

// The same two edits are saved twice, first without a session and then within one, so the session
// is the only thing that can explain the marks.
TEST_F(TekstSumLinierStateCOTest, ASaveInsideAnEditSessionMarksTheLevelsOfTheChangedValues)
{
    auto linie = MakeNew<TTekstSumLinierStateCO>();
    Load(linie.get(), FromJson<TTekstSumLinierState>(Linie()));

    linie->SetkodeSumB(u'x');
    linie->SetsumTekst(QStringLiteral("Dækningsbidrag"));
    linie->SaveObject();
    EXPECT_EQ(linie->kodeSumBNiv(), u'K') << "a save outside an edit session marks nothing";
    EXPECT_EQ(linie->sumTekstNiv(), u'K');

    // Puts the original values back, so that the edits below are changes again and not repeats of
    // the values already there.
    Load(linie.get(), FromJson<TTekstSumLinierState>(Linie()));
    TKOVEditSession session;
    session.Start();
    linie->SetkodeSumB(u'x');
    linie->SetsumTekst(QStringLiteral("Dækningsbidrag"));
    // The edits lie between Start and Stop, and the marks are in place once Commit has run. There
    // is no separate SaveObject call here.
    session.Stop();
    session.Commit();
    // Only the levels of the two edited values become '*'. Their dates and initials stay as
    // loaded, and so do the other editions.
    std::string expected = Linie('*', '*');
    // The search text is 14 characters long with its quotes. The setter stored the typed x as X.
    expected.replace(expected.find(R"("kodeSumB":"b")"), 14, R"("kodeSumB":"X")");
    // The new text is longer than the 12 characters it replaces, which replace allows.
    expected.replace(expected.find("Bruttoavance"), 12, "Dækningsbidrag");
    EXPECT_EQ(Saved<TTekstSumLinierState>(linie.get()), expected);
}

} // namespace TekstSumLinierStateCOTest
