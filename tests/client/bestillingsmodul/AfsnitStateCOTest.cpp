// Sections and notes of a printout order: the code for the order as a whole held in upper case, the
// edition codes as typed, and the sub-section number under its server key "delafsnitNummer".

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_i.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"

namespace AfsnitStateCOTest {

using namespace statecotests;
using bestillingsmodul::TAfsnitState;
using bestillingsmodul::TNoteState;

// The twenty edition members, codes lower case as the server may store them.
std::string Udgaver()
{
    // Each edition letter gives two members. For C the text is "indgaarC":"c","indgaarNivC":"K",
    // and the comma at the end means that another member has to follow directly in the text it is
    // pasted into.
    std::string text;
    // The lower-case code is found by distance in the alphabet: for C it is 'C' - 'A' + 'a', which
    // is 'c'.
    for (char e = 'A'; e <= 'J'; ++e)
        text += R"("indgaar)" + std::string(1, e) + R"(":")" + std::string(1, char(e - 'A' + 'a')) + R"(","indgaarNiv)"
            + std::string(1, e) + R"(":"K",)";
    return text;
}

// The members stand in the order in which they are sent, because the saved text is compared with
// this one character by character.
const std::string kAfsnit = R"({"id":"A1","indgaar":"ja","indgaarNiv":"L",)" + Udgaver()
    + R"("ajourDatoIndgaar":20240305,"ajourInitIndgaar":"AB","afsnitNummer":4,"delafsnitNummer":2,)"
      R"("afsnitTekst":"Resultatopgørelse"})";

// A note's codes are single characters where a section holds texts, hence "n" here against "ja"
// above.
const std::string kNote = R"({"id":"N1","indgaar":"n","indgaarNiv":"E",)" + Udgaver()
    + R"("ajourDatoIndgaar":20240305,"ajourInitIndgaar":"AB","note":"12","altNote":1,"delNote":3,)"
      R"("noteTekst":"Anlægsaktiver","supTekst":"Se bilag","kEKode":"K"})";

class AfsnitStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterBestillingsmodulClasses(); }
};

// Reading must not apply the upper-casing that the setter does, or an untouched object would go
// back changed. Both texts therefore hold lower-case codes and have to come back exactly as they
// were.
TEST_F(AfsnitStateCOTest, SectionsAndNotesTravelAsTheyCame)
{
    auto afsnit = Loaded<TAfsnitStateCO>(FromJson<TAfsnitState>(kAfsnit));
    EXPECT_EQ(afsnit->delAfsnitNummer(), 2);
    EXPECT_EQ(afsnit->indgaar(), QStringLiteral("ja")) << "a load does not upper-case";
    EXPECT_EQ(afsnit->indgaarJ(), QStringLiteral("j"));
    EXPECT_EQ(Saved<TAfsnitState>(afsnit.get()), kAfsnit);
    ExpectEmptyIdChangesOnlyTheId<TAfsnitStateCO, TAfsnitState>(kAfsnit);

    // The property is spelt delAfsnitNummer and the wire key delafsnitNummer. Setting 7 and
    // finding it under the wire key proves that the two are joined for writing too.
    afsnit->SetdelAfsnitNummer(7);
    EXPECT_NE(Saved<TAfsnitState>(afsnit.get()).find(R"("delafsnitNummer":7)"), std::string::npos);

    auto note = Loaded<TNoteStateCO>(FromJson<TNoteState>(kNote));
    EXPECT_EQ(note->indgaar(), u'n');
    EXPECT_EQ(Saved<TNoteState>(note.get()), kNote);
    ExpectEmptyIdChangesOnlyTheId<TNoteStateCO, TNoteState>(kNote);
}

// These checks go through the setters, where the upper-casing takes place.
TEST_F(AfsnitStateCOTest, OnlyTheCodeForTheWholeOrderIsUpperCased)
{
    auto afsnit = MakeNew<TAfsnitStateCO>();
    struct TTextCase
    {
        QString In, Stored;
    };
    // For a section only the first letter is raised, so "ja" becomes "Ja" and not "JA". The case
    // with ø shows that letters beyond ASCII are raised as well, and an empty text must pass
    // through without its first letter being touched.
    for (const TTextCase &c : {TTextCase{QStringLiteral("ja"), QStringLiteral("Ja")},
             TTextCase{QStringLiteral("ønsket"), QStringLiteral("Ønsket")}, TTextCase{QString(), QString()}}) {
        afsnit->Setindgaar(c.In);
        EXPECT_EQ(afsnit->indgaar(), c.Stored) << c.In.toStdString();
    }
    afsnit->SetindgaarA(QStringLiteral("j"));
    EXPECT_EQ(afsnit->indgaarA(), QStringLiteral("j"));

    auto note = MakeNew<TNoteStateCO>();
    struct TCharCase
    {
        QChar In, Stored;
    };
    // A note's code is one character, and one without case, such as 3, is stored unchanged.
    for (const TCharCase &c : {TCharCase{u'n', u'N'}, TCharCase{u'æ', u'Æ'}, TCharCase{u'3', u'3'}}) {
        note->Setindgaar(c.In);
        EXPECT_EQ(note->indgaar(), c.Stored) << QString(c.In).toStdString();
    }
    // The other codes of a note keep their lower case, including kEKode, which is no edition code.
    note->SetindgaarB(u'n');
    note->SetkEKode(u'e');
    EXPECT_EQ(note->indgaarB(), u'n');
    EXPECT_EQ(note->kEKode(), u'e');
}

} // namespace AfsnitStateCOTest
