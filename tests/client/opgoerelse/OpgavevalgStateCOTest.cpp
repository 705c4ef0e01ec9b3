// The task choice's derived texts, its master-data values, and the three comparisons the task selection
// relies on: same settings, affected areas and the take-over of master data.

#include <functional>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "kovtools/KOVDate.h"
#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"

namespace OpgavevalgStateCOTest {

using namespace statecotests;

using TValg = TOpgavevalgStateCO;

// Checks what a task choice derives from its own members and what it does with another choice. The
// tests set codes and flags through the setters and read back the derived texts, or call
// UpdateStamdata first where the master data are concerned. Further tests work with two choices,
// comparing them with SameSettings, marking areas with MarkAffected, and copying with
// TakeOverStamdata or Assign. The fixture's choice is new for each test, so no state passes from
// one test to the next.
class OpgavevalgStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterOpgoerelseClasses(); }

    // GoogleTest constructs the fixture, and with it this member, before it calls SetUp. The
    // choice therefore exists before the classes are registered in the first test, and creating it
    // must not depend on that registration.
    TNew<TValg> FValg = MakeNew<TValg>();
};

TEST_F(OpgavevalgStateCOTest, ANewChoiceReadsShortPeriodOneAndNoTexts)
{
    TValg &v = *FValg;
    // 1 is the value read for a statement that is not short period, so a new choice starts without
    // a short period in the four areas.
    for (int omfang : {v.bMomsOpgoerelsesOmfang(), v.bSkatOpgoerelsesOmfang(), v.bDriftOpgoerelsesOmfang(),
             v.bLikvOpgoerelsesOmfang()})
        EXPECT_EQ(omfang, 1);
    for (const QString &tekst :
        {v.bMomsPrincipText(), v.bMomsVirkTypeText(), v.bSkatVirkTypeText(), v.bDriftVirkTypeText(),
            v.bLikvVirkTypeText(), v.bMomsSelskabText(), v.bSkatSelskabText(), v.bDriftSelskabText(),
            v.bLikvSelskabText(), v.bOpgoerelsesTypeText(), v.stamdataTypeText(), v.stamdataVirkTypeText()})
        EXPECT_TRUE(tekst.isEmpty());
    EXPECT_FALSE(v.stamdataIseltager());
    // The texts are published for the window's bound edits.
    EXPECT_EQ(v.GetPropertyByName(QStringLiteral("bMomsPrincipText")).toString(), QString());
}

TEST_F(OpgavevalgStateCOTest, OnlyTwoMakesAStatementShortPeriod)
{
    TValg &v = *FValg;
    // The values go to the same object in turn. 3 and 0 are not kept but read back as 1, the
    // second 2 shows that the short period can be switched on again, and the final 1 switches it
    // off from that state.
    for (const auto &[vaerdi, kort] : {std::pair{2, true}, {3, false}, {0, false}, {2, true}, {1, false}}) {
        SCOPED_TRACE(vaerdi);
        v.SetbSkatOpgoerelsesOmfang(vaerdi);
        EXPECT_EQ(v.skatKortPeriodisk(), kort);
        EXPECT_EQ(v.bSkatOpgoerelsesOmfang(), kort ? 2 : 1);
    }
    // The same rule for VAT, this time written through the property's name instead of the setter.
    v.SetPropertyByName(QStringLiteral("bMomsOpgoerelsesOmfang"), 2);
    EXPECT_TRUE(v.momsKortperiodisk());
}

TEST_F(OpgavevalgStateCOTest, TheTextsOfCodesAndTypes)
{
    TValg &v = *FValg;
    struct TCase
    {
        std::function<void()> Saet;
        std::function<QString()> Laes;
        QString Tekst;
    };
    // The lambdas hold the one choice by reference, so codes stay set from row to row and the
    // order matters. An unknown code has to clear a text that is already there: momsPrincip 3
    // gives "Månedlig", and 4 right after it must give an empty text.
    const TCase cases[] = {
        {[&] { v.SetmomsPrincip(1); }, [&] { return v.bMomsPrincipText(); }, QStringLiteral("Halvårlig")},
        {[&] { v.SetmomsPrincip(2); }, [&] { return v.bMomsPrincipText(); }, QStringLiteral("Kvartal")},
        {[&] { v.SetmomsPrincip(3); }, [&] { return v.bMomsPrincipText(); }, QStringLiteral("Månedlig")},
        {[&] { v.SetmomsPrincip(4); }, [&] { return v.bMomsPrincipText(); }, QString()},
        {[&] { v.SetskatVirktype(1); }, [&] { return v.bSkatVirkTypeText(); }, QStringLiteral("Landbrug")},
        {[&] { v.SetdriftVirktype(2); }, [&] { return v.bDriftVirkTypeText(); }, QStringLiteral("Forretning")},
        {[&] { v.SetskatVirktype(3); }, [&] { return v.bSkatVirkTypeText(); }, QString()},
        {[&] { v.SetlikvSelskab(1); }, [&] { return v.bLikvSelskabText(); }, QStringLiteral("Selskab")},
        {[&] { v.SetlikvSelskab(2); }, [&] { return v.bLikvSelskabText(); }, QString()},
        {[&] { v.SetgenOpgoerelsestype(QLatin1Char('A')); }, [&] { return v.bOpgoerelsesTypeText(); },
            QStringLiteral("Der dannes primært skatteposteringer")},
        {[&] { v.SetgenOpgoerelsestype(QLatin1Char('C')); }, [&] { return v.bOpgoerelsesTypeText(); },
            QStringLiteral("Der dannes primært fællesposteringer")},
        {[&] { v.SetgenOpgoerelsestype(QLatin1Char('D')); }, [&] { return v.bOpgoerelsesTypeText(); }, QString()},
        {[&] { v.SetgenOpgoerelsestype(QChar()); }, [&] { return v.bOpgoerelsesTypeText(); }, QString()},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Tekst.toStdString());
        c.Saet();
        EXPECT_EQ(c.Laes(), c.Tekst);
    }
}

TEST_F(OpgavevalgStateCOTest, TheMasterDataComeFromTheFirstAreaInUseElseTheFirstThatExists)
{
    TValg &v = *FValg;
    // Use comes before existence: tax exists, VAT is in use.
    v.SetmomsIBrug(true);
    v.SetmomsVirktype(2);
    v.SetskatFindes(true);
    v.SetskatVirktype(1);
    // Set only on tax, which is not yet in use. VAT supplies the master data, so this flag must
    // not show and the type reads as a sole proprietorship.
    v.SetskatIs(true);
    v.UpdateStamdata();
    EXPECT_EQ(v.stamdataVirkTypeText(), QStringLiteral("Forretning"));
    EXPECT_EQ(v.stamdataTypeText(), QStringLiteral("Enkeltmandsvirksomhed"));

    // Tax in use wins over VAT, and an I/S outranks a company.
    v.SetskatIBrug(true);
    v.SetskatSelskab(1);
    v.SetskatIsDeltager(true);
    v.UpdateStamdata();
    EXPECT_EQ(v.stamdataVirkTypeText(), QStringLiteral("Landbrug"));
    EXPECT_EQ(v.stamdataTypeText(), QStringLiteral("I/S"));
    EXPECT_TRUE(v.stamdataIseltager());

    // The company code 1 from above is still set. Once the I/S flag is gone it decides the type,
    // which shows that I/S only covered it.
    v.SetskatIs(false);
    v.UpdateStamdata();
    EXPECT_EQ(v.stamdataTypeText(), QStringLiteral("Selskab"));

    // Nothing in use and nothing existing leaves them empty.
    v.SetDefaults();
    // With no area to choose, the "Selskab" and "Landbrug" found by the earlier calls must not
    // linger.
    v.UpdateStamdata();
    EXPECT_TRUE(v.stamdataTypeText().isEmpty());
    EXPECT_TRUE(v.stamdataVirkTypeText().isEmpty());
    EXPECT_FALSE(v.stamdataIseltager());
}

TEST_F(OpgavevalgStateCOTest, AChoiceLoadedFromTheServerShowsItsMasterData)
{
    const auto value = std::make_shared<opgoerelse::TOpgavevalgState>();
    value->setId(QStringLiteral("o1"));
    value->setDriftIBrug(true);
    value->setDriftVirktype(1);
    value->setDriftIsDeltager(true);
    // UpdateStamdata is not called here, so loading has to derive the master data itself. Type 1
    // gives "Landbrug", and the participant flag alone does not make the type an I/S.
    TLoose<TValg> valg = Loaded<TValg>(value);
    EXPECT_EQ(valg->stamdataVirkTypeText(), QStringLiteral("Landbrug"));
    EXPECT_EQ(valg->stamdataTypeText(), QStringLiteral("Enkeltmandsvirksomhed"));
    EXPECT_TRUE(valg->stamdataIseltager());
}

TEST_F(OpgavevalgStateCOTest, SettingsDifferOnlyInTheComparedMembersAndMarkTheirArea)
{
    TNew<TValg> andet = MakeNew<TValg>();
    TValg &v = *FValg;
    // Members outside the comparison.
    v.SetmomsIs(true);
    v.SetmomsLynmoms(true);
    v.SetlikvIsDeltager(true);
    v.Setopgave(6);
    v.opgoerelseFradato()->SetAsInteger(20240101);
    // The touched flags are results of a comparison, so a flag left from earlier must not make two
    // choices differ.
    v.SetskatBeroert(true);
    EXPECT_TRUE(v.SameSettings(andet.get()));
    // A null choice counts as different, so a caller may ask before it has anything to compare
    // with.
    EXPECT_FALSE(v.SameSettings(nullptr));

    struct TCase
    {
        std::function<void(TValg &)> Aendr;
        bool Moms, Skat, Drift, Likv;
    };
    // Each row changes one member and names the area it should mark. skatIs belongs to the
    // comparison although momsIs, set above, does not, so the areas do not compare the same
    // members. The last row changes nothing and must mark nothing.
    const TCase cases[] = {
        {[](TValg &O) { O.SetmomsSted(true); }, true, false, false, false},
        {[](TValg &O) { O.SetskatKontrolts(true); }, false, true, false, false},
        {[](TValg &O) { O.SetdriftAlmKontrolNiv(true); }, false, false, true, false},
        {[](TValg &O) { O.SetlikvBudgetOverfoert(true); }, false, false, false, true},
        {[](TValg &O) { O.SetskatIs(true); }, false, true, false, false},
        {[](TValg &) {}, false, false, false, false},
    };
    for (const TCase &c : cases) {
        // A fresh choice for each row keeps the changes of earlier rows from adding up.
        TNew<TValg> aendret = MakeNew<TValg>();
        c.Aendr(*aendret);
        EXPECT_EQ(aendret->SameSettings(andet.get()), !(c.Moms || c.Skat || c.Drift || c.Likv));
        aendret->MarkAffected(andet.get());
        EXPECT_EQ(aendret->momsBeroert(), c.Moms);
        EXPECT_EQ(aendret->skatBeroert(), c.Skat);
        EXPECT_EQ(aendret->driftBeroert(), c.Drift);
        EXPECT_EQ(aendret->likvBeroert(), c.Likv);
    }
}

TEST_F(OpgavevalgStateCOTest, TakingOverMasterDataCopiesOnlyTheAreasInUseOverThere)
{
    TNew<TValg> stamdata = MakeNew<TValg>();
    TValg &v = *FValg;
    // Nothing in use over there: nothing changes.
    stamdata->SetmomsKortperiodisk(true);
    v.TakeOverStamdata(stamdata.get());
    EXPECT_FALSE(v.momsKortperiodisk());
    EXPECT_FALSE(v.momsBeroert());

    // Tax's short period is no master data; VAT's is.
    stamdata->SetmomsIBrug(true);
    stamdata->SetskatIBrug(true);
    stamdata->SetskatKortPeriodisk(true);
    // Set beforehand so that the call has to clear it. The touched flags describe the latest
    // take-over only and do not build up.
    v.SetskatBeroert(true);
    v.TakeOverStamdata(stamdata.get());
    EXPECT_TRUE(v.momsBeroert());
    EXPECT_TRUE(v.momsKortperiodisk());
    EXPECT_FALSE(v.skatBeroert());
    EXPECT_FALSE(v.skatKortPeriodisk());
    // The in-use flags are never copied.
    EXPECT_FALSE(v.momsIBrug());

    // VAT already matches after the previous take-over, so now only tax differs. Its flag turns on
    // with the copied 3, and VAT's goes back to false.
    stamdata->SetskatBeskatningsform(3);
    v.TakeOverStamdata(stamdata.get());
    EXPECT_TRUE(v.skatBeroert());
    EXPECT_EQ(v.skatBeskatningsform(), 3);
    EXPECT_FALSE(v.momsBeroert());
}

TEST_F(OpgavevalgStateCOTest, AssignKeepsTheTargetsIdAndMasterData)
{
    TNew<TValg> kilde = MakeNew<TValg>();
    kilde->SetdriftIBrug(true);
    kilde->SetdriftVirktype(1);
    kilde->UpdateStamdata();
    const QString id = FValg->ObjectID();
    // The source shows "Landbrug" by now. Assign brings driftIBrug across but not the derived
    // text, which stays empty on the target until it is worked out there.
    FValg->Assign(kilde.get());
    EXPECT_EQ(FValg->ObjectID(), id);
    EXPECT_TRUE(FValg->driftIBrug());
    EXPECT_TRUE(FValg->stamdataVirkTypeText().isEmpty());
}

} // namespace OpgavevalgStateCOTest
