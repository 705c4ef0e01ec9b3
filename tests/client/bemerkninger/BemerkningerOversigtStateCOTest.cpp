// The overview lines of both remark versions: what a new line holds, the active code as client and
// server spell it, the codes stored upper-cased, the check of the active code, the level marks an edit
// session's save sets, what each version keeps of its record, and Assign between the versions.

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_i.h"
#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "modules/bemerkninger/businessclasses/BemerkningerOversigtStateCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerRegistration.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2OversigtStateCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2Registration.h"
#include "modules/main/SystemKlasse.h"

namespace BemerkningerOversigtStateCOTest {

using namespace statecotests;

// The edit session test relies on the level marks here: aktivNiv is K and the other six are L, so
// an unchanged mark can be told from a "*". The values that test sets all differ from the ones in
// this sample.
const std::string kLinie1
    = R"({"id":"bem1","oldId":"","landmandsBem":false,"oprindelsesKode":"L","bemerkningNiveau":"K",)"
      R"("bestillingsNummer":600,"bestillingsNavn":"Årsrapport","sted":-2147483647,"afsnit":2,"delAfsnit":0,)"
      R"("note":"N2","produktionsGren":-2147483647,"sekvens":1,"placeringsTekst":"Før","gyldigFra":20250101,)"
      R"("gyldigTil":0,"gyldigTilNiv":"L","tekst":"Omsætning","tekstType":"T","tekstTypeNiv":"L","tekstNummer":0,)"
      R"("ejendomTekstNummer":0,"aktiv":"J","aktivNiv":"K","rekkeFoelge":1,"rekkeFoelgeNiv":"L","navn":"Omsætning",)"
      R"("navnNiv":"L","tolvMaaneders":"A","tolvMaanedersNiv":"L","nySide":"N","nySideNiv":"L","slet":false,)"
      R"("needsConversionToDLF":true,"hasDialogueBemerkning":0,"ajourDato":20250106,"ajourInit":"DEMO"})";
// The same line as the second version sends it: with a tekstId and without needsConversionToDLF
// and hasDialogueBemerkning. Its oldId is filled in because this version sends that member back,
// which an empty one would not show.
const std::string kLinie2
    = R"({"id":"bem1","oldId":"[NEW]3","landmandsBem":false,"oprindelsesKode":"L","bemerkningNiveau":"K",)"
      R"("bestillingsNummer":600,"bestillingsNavn":"Årsrapport","sted":-2147483647,"afsnit":2,"delAfsnit":0,)"
      R"("note":"N2","produktionsGren":-2147483647,"sekvens":1,"placeringsTekst":"Før","gyldigFra":20250101,)"
      R"("gyldigTil":0,"gyldigTilNiv":"L","tekstId":"t1","tekst":"Omsætning","tekstType":"T","tekstTypeNiv":"L",)"
      R"("tekstNummer":0,"ejendomTekstNummer":0,"aktiv":"J","aktivNiv":"K","rekkeFoelge":1,"rekkeFoelgeNiv":"L",)"
      R"("navn":"Omsætning","navnNiv":"L","tolvMaaneders":"A","tolvMaanedersNiv":"L","nySide":"N","nySideNiv":"L",)"
      R"("slet":false,"ajourDato":20250106,"ajourInit":"DEMO"})";

// Both versions with their record and sample.
struct TFoerste
{
    using CO = TBemerkningerOversigtStateCO;
    using V = bemerkninger::TBemerkningerOversigtState;
    static const std::string &Sample() { return kLinie1; }
};
// CO, V and Sample must have the same names in both structs, since the typed tests reach the
// version under test through them alone.
struct TAnden
{
    using CO = TBemerkninger2OversigtStateCO;
    using V = bemerkninger2::TBemerkninger2OversigtState;
    static const std::string &Sample() { return kLinie2; }
};

// One fixture for both versions. Its base depends on T, so the tests must write this-> to reach
// members such as Listed.
template<class T>
class BemerkningerOversigtStateCOTest : public ::testing::Test
{
protected:
    using CO = typename T::CO;
    using V = typename T::V;

    // The system object must be in place before a line is made, since a new line takes its
    // gyldigFra from the task period set here. Both versions are registered in each run because
    // the Assign test makes lines of both.
    void SetUp() override
    {
        RegisterBemerkningerClasses();
        RegisterBemerkninger2Classes();
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        FSystem->SetopgaveValgTildato(20241231);
    }

    // The global pointer is cleared before the object is freed, so nothing can reach a freed
    // system object through it.
    void TearDown() override
    {
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }

    // A line read from the sample, registered as a listing leaves it.
    TNew<CO> Listed()
    {
        // Made as a new line and then loaded, so the sample's values and its id bem1 replace the
        // defaults.
        TNew<CO> linie = MakeNew<CO>();
        Load(linie.get(), FromJson<V>(T::Sample()));
        return linie;
    }

    // Owned by the fixture: made anew in SetUp and freed in TearDown for each test.
    TSystemKlasse *FSystem = nullptr;
};

using TVersioner = ::testing::Types<TFoerste, TAnden>;
// Every TYPED_TEST below is built and run once for TFoerste and once for TAnden.
TYPED_TEST_SUITE(BemerkningerOversigtStateCOTest, TVersioner);

// Checks the state that is sent and not just the properties, because the two spell the active code
// differently.
TYPED_TEST(BemerkningerOversigtStateCOTest, ANewLineIsActiveForTwelveMonthsFromTheEndOfTheTaskPeriod)
{
    using CO = typename TypeParam::CO;
    TNew<CO> ny = MakeNew<CO>();
    EXPECT_TRUE(ny->ObjectID().startsWith(QLatin1String("[NEW]")));
    const auto sendt = ny->GetState();
    EXPECT_EQ(sendt->aktiv(), u'J') << "A goes as J";
    EXPECT_EQ(ny->aktiv(), u'A');
    // The levels of the two values that have a default, the active code and the twelve months,
    // start as "*". The other levels start blank or null.
    EXPECT_EQ(sendt->aktivNiv(), u'*');
    EXPECT_EQ(sendt->tolvMaaneders(), u'A');
    EXPECT_EQ(sendt->tolvMaanedersNiv(), u'*');
    // These codes start as a space, whereas nySide and nySideNiv below start as a null character.
    // The two are not equal, so code that tests for an unset value must know which one it has.
    for (const QChar blank : {sendt->bemerkningNiveau(), sendt->gyldigTilNiv(), sendt->navnNiv(),
             sendt->oprindelsesKode(), sendt->rekkeFoelgeNiv(), sendt->tekstType(), sendt->tekstTypeNiv()})
        EXPECT_EQ(blank, u' ');
    EXPECT_TRUE(sendt->nySide().isNull());
    EXPECT_TRUE(sendt->nySideNiv().isNull());
    // Not 0 but the number that stands for no value in these two members. The order number, by
    // contrast, starts as 0.
    EXPECT_EQ(sendt->sted(), -2147483647);
    EXPECT_EQ(sendt->produktionsGren(), -2147483647);
    // The end of the task period set in SetUp. The end date is not set and goes as 0.
    EXPECT_EQ(sendt->gyldigFra(), 20241231);
    EXPECT_EQ(sendt->gyldigTil(), 0);
    EXPECT_EQ(sendt->bestillingsNummer(), 0);
    EXPECT_FALSE(sendt->slet());
}

// The translation is not one to one: J and A from the server both show as A, and A and J on the
// client both go as J. Other codes pass unchanged in both directions.
TYPED_TEST(BemerkningerOversigtStateCOTest, TheActiveCodeIsShownAsAOrPAndSentAsJOrN)
{
    using CO = typename TypeParam::CO;
    using V = typename TypeParam::V;
    // What the server sends and what the client shows. X proves that an unknown code is kept and
    // not replaced by a default.
    const struct
    {
        char16_t Server, Klient;
    } laest[] = {{u'J', u'A'}, {u'N', u'P'}, {u'A', u'A'}, {u'X', u'X'}};
    for (const auto &c : laest) {
        // The value is parsed anew for each code, so no row works on a state that an earlier row
        // has changed.
        auto value = FromJson<V>(TypeParam::Sample());
        value->setAktiv(QChar(c.Server));
        EXPECT_EQ(Loaded<CO>(value)->aktiv(), QChar(c.Klient)) << char(c.Server);
    }
    // The opposite direction. P goes as N, and a J set on the client is sent as it is.
    const struct
    {
        char16_t Klient, Server;
    } sendt[] = {{u'A', u'J'}, {u'P', u'N'}, {u'X', u'X'}, {u'J', u'J'}};
    TNew<CO> linie = MakeNew<CO>();
    for (const auto &c : sendt) {
        linie->Setaktiv(QChar(c.Klient));
        EXPECT_EQ(linie->GetState()->aktiv(), QChar(c.Server)) << char(c.Klient);
        // The translation is done on the state being sent. Were it done on the object, the screen
        // would show J after a save.
        EXPECT_EQ(linie->aktiv(), QChar(c.Klient)) << "the property keeps its own spelling";
    }
}

// The upper-casing sits in the setters of aktiv, tekstType and tolvMaaneders. Other codes keep the
// case they are given, as aktivNiv and nySide show.
TYPED_TEST(BemerkningerOversigtStateCOTest, ThreeCodesAreStoredUpperCasedTheOthersAsGiven)
{
    using CO = typename TypeParam::CO;
    TNew<CO> linie = MakeNew<CO>();
    linie->Setaktiv(u'p');
    EXPECT_EQ(linie->aktiv(), u'P');
    // A letter outside ASCII, so a conversion that handles a to z alone would fail here.
    linie->SettekstType(u'æ');
    EXPECT_EQ(linie->tekstType(), u'Æ');
    linie->SettolvMaaneders(u'n');
    EXPECT_EQ(linie->tolvMaaneders(), u'N');
    linie->SetaktivNiv(u'k');
    EXPECT_EQ(linie->aktivNiv(), u'k');
    linie->SetnySide(u'j');
    EXPECT_EQ(linie->nySide(), u'j');
    // A value read is stored as the server sent it.
    auto value = FromJson<typename TypeParam::V>(TypeParam::Sample());
    // Loading does not go through the upper-casing: a small t from the server stays small, and the
    // same letter given to SettekstType would become T.
    value->setTekstType(u't');
    EXPECT_EQ(Loaded<CO>(value)->tekstType(), u't');
}

// The check is on the client's spelling. J is refused although it is what the server uses and what
// an A is sent as, so code that sets the property must use A or P.
TYPED_TEST(BemerkningerOversigtStateCOTest, OnlyAOrPPassesTheCheckOfTheActiveCode)
{
    using CO = typename TypeParam::CO;
    TNew<CO> linie = MakeNew<CO>();
    // A new line passes because it starts as A.
    EXPECT_TRUE(linie->ValidateProperty(QStringLiteral("aktiv")));
    linie->Setaktiv(u'P');
    EXPECT_TRUE(linie->Validate());
    linie->Setaktiv(u'J');
    EXPECT_FALSE(linie->ValidateProperty(QStringLiteral("aktiv")));
    // Validate for the whole line includes the same check, so a line with a wrong active code
    // can't pass by leaving out the property name.
    EXPECT_FALSE(linie->Validate());
    // With a different case the name matches no check, and a property without a check passes. A
    // misspelt name therefore gives true even while the active code is wrong.
    EXPECT_TRUE(linie->ValidateProperty(QStringLiteral("Aktiv"))) << "the name is compared exactly";
    EXPECT_TRUE(linie->ValidateProperty(QStringLiteral("navn")));
}

// Each value changed in an edit session marks its level character "*" when the line is saved; the others
// keep the level the server named.
TYPED_TEST(BemerkningerOversigtStateCOTest, AnEditSessionsSaveMarksTheLevelOfEachChangedValue)
{
    using CO = typename TypeParam::CO;
    // Seven values have a level mark and three, bemerkningNiveau, tekst and afsnit, have none.
    // gyldigTil is changed through its own date object and not by a setter of the line, and must
    // be noticed all the same.
    const struct
    {
        const char *Aendring;
        void (*Aendr)(CO &);
        const char *Maerke; // null: no mark
    } cases[] = {
        {"aktiv", [](CO &L) { L.Setaktiv(u'P'); }, "aktivNiv"},
        {"gyldigTil", [](CO &L) { L.gyldigTil()->SetAsInteger(20261231); }, "gyldigTilNiv"},
        {"navn", [](CO &L) { L.Setnavn(QStringLiteral("Nyt navn")); }, "navnNiv"},
        {"nySide", [](CO &L) { L.SetnySide(u'J'); }, "nySideNiv"},
        {"rekkeFoelge", [](CO &L) { L.SetrekkeFoelge(4); }, "rekkeFoelgeNiv"},
        {"tekstType", [](CO &L) { L.SettekstType(u'R'); }, "tekstTypeNiv"},
        {"tolvMaaneders", [](CO &L) { L.SettolvMaaneders(u'N'); }, "tolvMaanedersNiv"},
        {"bemerkningNiveau", [](CO &L) { L.SetbemerkningNiveau(u'E'); }, nullptr},
        {"tekst", [](CO &L) { L.Settekst(QStringLiteral("Ny tekst")); }, nullptr},
        {"afsnit", [](CO &L) { L.Setafsnit(3); }, nullptr},
    };
    // Every row checks all seven marks, so a change that sets another value's mark is caught as
    // well as one that sets none.
    const char *const maerker[]
        = {"aktivNiv", "gyldigTilNiv", "navnNiv", "nySideNiv", "rekkeFoelgeNiv", "tekstTypeNiv", "tolvMaanedersNiv"};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Aendring);
        // A fresh line for each row, since a mark left by the row before would look like a wrong
        // one.
        TNew<CO> linie = this->Listed();
        // The change must fall between Start and Stop to belong to the session. Commit then saves
        // the changed line, and the marks are read after that.
        TKOVEditSession session;
        session.Start();
        c.Aendr(*linie);
        session.Stop();
        session.Commit();
        for (const char *maerke : maerker) {
            // For the row "navn" this expects "*" in navnNiv, K in aktivNiv and L in the other
            // five. For a row without a mark it expects K and six times L.
            const QChar ventet = c.Maerke && std::string(c.Maerke) == maerke ? QChar(u'*')
                : std::string(maerke) == "aktivNiv"                          ? QChar(u'K')
                                                                             : QChar(u'L');
            EXPECT_EQ(linie->GetPropertyByName(QLatin1String(maerke)).toString(), QString(ventet)) << maerke;
        }
    }
    // Outside an edit session a save marks nothing.
    TNew<CO> linie = this->Listed();
    // The value differs from the sample here too, so it is the missing session that keeps navnNiv
    // at L and not an unchanged name.
    linie->Setnavn(QStringLiteral("Uden session"));
    linie->SaveObject();
    EXPECT_EQ(linie->navnNiv(), u'L');
}

TYPED_TEST(BemerkningerOversigtStateCOTest, AValueWithoutIdChangesOnlyTheId)
{
    // Runs on the version's full sample, where nearly every member has a value of its own that
    // would show a change.
    ExpectEmptyIdChangesOnlyTheId<typename TypeParam::CO, typename TypeParam::V>(TypeParam::Sample());
}

// Assign copies the values but not the identity. From a line of the other version it takes nothing
// and raises no error, so a caller who mixes the versions sees no sign of it.
TYPED_TEST(BemerkningerOversigtStateCOTest, AssignTakesOnlyALineOfTheSameVersion)
{
    using CO = typename TypeParam::CO;
    TNew<CO> kilde = this->Listed();
    TNew<CO> kopi = MakeNew<CO>();
    kopi->Assign(kilde.get());
    EXPECT_EQ(kopi->navn(), QStringLiteral("Omsætning"));
    // The source's date and not the 20241231 that the new line started with.
    EXPECT_EQ(kopi->gyldigFra()->AsInteger(), 20250101);
    // The level is copied as it stands. Assigning a value this way does not mark it "*".
    EXPECT_EQ(kopi->aktivNiv(), u'K');
    // The copy keeps its own id, so both lines stay separate objects and can be saved separately.
    EXPECT_NE(kopi->ObjectID(), kilde->ObjectID());

    TNew<TBemerkningerOversigtStateCO> foerste = MakeNew<TBemerkningerOversigtStateCO>();
    TNew<TBemerkninger2OversigtStateCO> anden = MakeNew<TBemerkninger2OversigtStateCO>();
    foerste->Setnavn(QStringLiteral("Første"));
    anden->Setnavn(QStringLiteral("Anden"));
    // Tried in both directions, as each class has to recognise the other as foreign.
    foerste->Assign(anden.get());
    anden->Assign(foerste.get());
    EXPECT_EQ(foerste->navn(), QStringLiteral("Første"));
    EXPECT_EQ(anden->navn(), QStringLiteral("Anden"));
}

// The first version sends its record back but the id before the save and whether it has a document;
// its text is 8-bit. The second keeps every member, its text and text id wide.
TEST(BemerkningerOversigtStateCO, EachVersionSendsBackWhatItKeepsOfItsRecord)
{
    // A plain TEST without the fixture above, so it has to register the classes itself.
    RegisterBemerkningerClasses();
    RegisterBemerkninger2Classes();
    // Replaces the first occurrence in a copy. The text looked for must be there, or replace
    // throws std::out_of_range.
    const auto erstat = [](std::string Text, const std::string &Fra, const std::string &Til) {
        Text.replace(Text.find(Fra), Fra.size(), Til);
        return Text;
    };
    const std::string tekst = R"("tekst":"Omsætning")";
    // Each of the three members is given a value that the first version does not keep. The
    // expected text has them as the sample does, with an empty oldId and a 0, and with "?" in
    // place of the Greek letter.
    const std::string laest1 = erstat(erstat(erstat(kLinie1, R"("oldId":"")", R"("oldId":"bem0")"),
                                          R"("hasDialogueBemerkning":0)", R"("hasDialogueBemerkning":1)"),
        tekst, R"("tekst":"Omsætning Ω")");
    EXPECT_EQ((RoundTrip<TBemerkningerOversigtStateCO, bemerkninger::TBemerkningerOversigtState>(laest1)),
        erstat(kLinie1, tekst, R"("tekst":"Omsætning ?")"));

    // Here the text received is also the text expected: the oldId "[NEW]3", the text id and the
    // Greek letter must all come back.
    const std::string laest2 = erstat(kLinie2, tekst, R"("tekst":"Omsætning Ω")");
    EXPECT_EQ((RoundTrip<TBemerkninger2OversigtStateCO, bemerkninger2::TBemerkninger2OversigtState>(laest2)), laest2);
}

} // namespace BemerkningerOversigtStateCOTest
