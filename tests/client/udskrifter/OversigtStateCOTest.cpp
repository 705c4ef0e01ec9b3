// Rows of the printout overview: the server's 0 of the copies and pages as the null number and back, the
// level markers a save in an edit session sets, the capital of the local print setting, and Assign.

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "client/StubTestUtil.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVTime.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/udskrifter/businessclasses/OversigtStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"

namespace OversigtStateCOTest {

using namespace statecotests;
using stubtest::Replaced;
using udskrifter::TOversigtState;

// Saved rows are compared with this as plain text, so field order and spacing must be what a save
// writes. fraSide is 0 while tilSide and antal are set, which covers both sides of the null rule.
const std::string kRaekke
    = R"({"id":"77","systemNummer":10001,"udskriftID":9001,"udskriftNr":600,"udskriftNavn":"Årsrapport",)"
      R"("udgave":"A","maerke":"M","fejl":" ","printKOV":"J","printKOVNiv":"L","printLok":"Nej","printLokNiv":"K",)"
      R"("fraSide":0,"fraSideNiv":" ","tilSide":9,"tilSideNiv":"K","antal":5,"dannetDato":20261230,)"
      R"("dannetKlok":101530,"sletteDato":20270331,"sletteDatoNiv":"K","overfoert":"J","periodeFraDato":20250101,)"
      R"("periodeTilDato":20251231,"pDFAnfordret":false,"ajourfoertInitialer":"DEMO","landmand":true,)"
      R"("udskriftstype":"AFP","pdfOvfTilArkiv":false,"pdfOvfTilMail":true,"pdfUdskrevet":false})";

class OversigtStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterUdskrifterClasses(); }
};

TEST_F(OversigtStateCOTest, TheServersZeroIsTheNullNumberAndGoesBackAsZero)
{
    auto raekke = Loaded<TOversigtStateCO>(FromJson<TOversigtState>(kRaekke));
    EXPECT_EQ(raekke->fraSide(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(raekke->fraSide(), -2147483647);
    EXPECT_EQ(raekke->tilSide(), 9);
    EXPECT_EQ(raekke->antal(), 5) << "a set number is kept";
    EXPECT_EQ(raekke->udskriftsType(), u"AFP");
    EXPECT_EQ(raekke->dannetKlok()->AsInteger(), 101530);
    // The row now holds the null number in antal and, from loading, in fraSide. Saving turns both
    // into 0; fraSide was 0 in the JSON already, so antal alone differs from the text that was
    // loaded.
    raekke->Setantal(TQ27CorbaObject::NullInt);
    EXPECT_EQ(Saved<TOversigtState>(raekke.get()), Replaced(kRaekke, R"("antal":5)", R"("antal":0)"));
    EXPECT_EQ(raekke->fraSide(), 0) << "the object keeps the 0 it sent";
    EXPECT_EQ(raekke->antal(), 0);
    ExpectEmptyIdChangesOnlyTheId<TOversigtStateCO, TOversigtState>(kRaekke);
}

TEST_F(OversigtStateCOTest, ANewRowStartsAtZeroNotAtTheNull)
{
    // A new row has not been through loading, where 0 becomes the null number, so its numbers are
    // plain zeros.
    auto raekke = MakeNew<TOversigtStateCO>();
    EXPECT_EQ(raekke->antal(), 0);
    EXPECT_EQ(raekke->fraSide(), 0);
    EXPECT_EQ(raekke->tilSide(), 0);
}

TEST_F(OversigtStateCOTest, ASaveInAnEditSessionMarksTheLevelsOfTheChangedSettings)
{
    auto raekke = MakeNew<TOversigtStateCO>();
    Load(raekke.get(), FromJson<TOversigtState>(kRaekke));
    raekke->SettilSide(4);
    raekke->SaveObject();
    EXPECT_EQ(raekke->tilSideNiv(), u'K') << "outside an edit session nothing is marked";

    // Loading again puts back tilSide 9 and its level K, so the second half starts from the same
    // row as the first.
    Load(raekke.get(), FromJson<TOversigtState>(kRaekke));
    TKOVEditSession session;
    session.Start();
    raekke->SettilSide(4);
    raekke->SetprintLok(QStringLiteral("ja"));
    session.Stop();
    // No SaveObject is called in this half; the marks are there after Commit. tilSide went from 9
    // to 4 and printLok from Nej to Ja, so these two get *, while the settings left alone keep the
    // levels they were loaded with.
    session.Commit();
    EXPECT_EQ(raekke->tilSideNiv(), u'*');
    EXPECT_EQ(raekke->printLokNiv(), u'*');
    EXPECT_EQ(raekke->printKOVNiv(), u'L');
    EXPECT_EQ(raekke->fraSideNiv(), u' ');
    EXPECT_EQ(raekke->sletteDatoNiv(), u'K');
}

TEST_F(OversigtStateCOTest, TheLocalPrintSettingBeginsWithACapitalOfTheDanishLettersOnly)
{
    // The first character decides: n, æ, ø and å are raised, while ü, a digit or a leading blank
    // leaves the text as it was. An empty text stays empty.
    const struct
    {
        const char16_t *Ind;
        const char16_t *Gemt;
    } cases[] = {
        {u"nej", u"Nej"},
        {u"æble", u"Æble"},
        {u"øst", u"Øst"},
        {u"ål", u"Ål"},
        {u"ülle", u"ülle"},
        {u"1 side", u"1 side"},
        {u" ja", u" ja"},
        {u"", u""},
    };
    auto raekke = MakeNew<TOversigtStateCO>();
    for (const auto &c : cases) {
        raekke->SetprintLok(QString::fromUtf16(c.Ind));
        EXPECT_EQ(raekke->printLok(), QString::fromUtf16(c.Gemt));
    }
    raekke->SetprintKOV(QStringLiteral("nej"));
    EXPECT_EQ(raekke->printKOV(), u"nej");
}

TEST_F(OversigtStateCOTest, AssignCopiesEveryPropertyFromARowOnly)
{
    auto kilde = Loaded<TOversigtStateCO>(FromJson<TOversigtState>(kRaekke));
    auto kopi = MakeNew<TOversigtStateCO>();
    kopi->Assign(kilde.get());
    // The id is part of the saved text, so it is set apart from Assign to make the two rows
    // comparable.
    kopi->SetObjectID(kilde->ObjectID());
    EXPECT_EQ(Saved<TOversigtState>(kopi.get()), Saved<TOversigtState>(kilde.get()));

    auto andet = MakeNew<TOversigtStateCO>();
    const std::string foer = Saved<TOversigtState>(andet.get());
    TKOVDate dato;
    // A date is not a row, so Assign must leave the target as it was; the text saved beforehand
    // shows that.
    andet->Assign(&dato);
    EXPECT_EQ(Saved<TOversigtState>(andet.get()), foer);
}

} // namespace OversigtStateCOTest
