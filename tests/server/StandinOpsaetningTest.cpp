// The setup facade object against the stand-in: field-skip settings, the toolbar choice, the posting
// default line and the general setup saved at the district and the property level and read back.

#include "StandinFacadeFixture.h"
#include "interfaces/opsaetning/dk_kov_q27_opsaetning_co.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opsaetning/businessclasses/FeltOverspringStateCO.h"
#include "modules/opsaetning/businessclasses/OpsaetningFacadeCO.h"
#include "modules/opsaetning/businessclasses/OpsaetningRegistration.h"

namespace StandinTest {
namespace StandinOpsaetningTest {

class StandinOpsaetningTest : public FacadeStandinTest
{
protected:
    void SetUp() override
    {
        // Both modules' classes are registered before the base fixture starts, and so before the
        // log-on and the first object a facade hands out.
        RegisterHovedmodulClasses();
        RegisterOpsaetningClasses();
        FacadeStandinTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the log-on would go on with a fixture that is half set up.
        if (HasFatalFailure())
            return;
        LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
        FSystem->SetAktuelKredsnr(4);
    }

    TOpsaetningFacadeCO &Facade() { return *FSystem->opsaetningFacade(); }

    // Makes the demo property 10001 (system number 5001) current.
    void ChooseMember()
    {
        // The property is looked up in district 4, the one SetUp made current. The function has to
        // stay void, because ASSERT_NE returns from it without a value.
        FSystem->SetaktueltMedlem(FSystem->stamoplysningerFacade()->hentStamoplysninger(4, 10001, false));
        ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
    }

    // The cash-book entry settings of a level, by field name.
    QMap<QString, TFeltOverspringStateCO *> Kassebog(int SystemNummer, QStringList &Kolonner)
    {
        // The argument 1 asks for the cash-book list, where 2 gives the invoice list. Kolonner is
        // filled by the call with the column titles, in the order of the characters in each
        // setting.
        TKOVObjectList *list = Facade().hentOverspringsOplysninger(4, Kolonner, 1, SystemNummer);
        // The map returned below points at objects of this list, so the list goes to the fixture
        // and is not freed here.
        FLists.append(list);
        QMap<QString, TFeltOverspringStateCO *> felter;
        for (int i = 0; i < list->Count(); ++i) {
            auto *felt = static_cast<TFeltOverspringStateCO *>(list->Objects(i));
            // A repeated field name would replace the earlier entry, so the size of the map counts
            // distinct fields.
            felter.insert(felt->feltNavn(), felt);
        }
        return felter;
    }
};

TEST_F(StandinOpsaetningTest, AFieldSkipSettingIsSavedPerLevelAndReadBack)
{
    ChooseMember();
    QStringList kolonner;
    // System number -1 reads the district's settings, which need no stored row: the five fields
    // come with standard values.
    auto kreds = Kassebog(-1, kolonner);
    EXPECT_EQ(kolonner, QStringList({QStringLiteral("Ny postering"), QStringLiteral("Rettelse")}));
    ASSERT_EQ(kreds.size(), 5);
    TFeltOverspringStateCO *tekst = kreds.value(QStringLiteral("tekstPostering"));
    ASSERT_NE(tekst, nullptr);
    EXPECT_EQ(tekst->vaerdier(), QStringLiteral("JN")) << "the demo's standard";
    EXPECT_EQ(tekst->maerker(), QStringLiteral("  "));

    // The district's choice, which the property inherits unmarked.
    tekst->SetVaerdi(1, u'J');
    // Index 1 is the second column, "Rettelse". The value goes from "JN" to "JJ" and the marks
    // from two blanks to " *", the star showing a choice made at this level.
    tekst->SetMaerke(1, u'*');
    const QString id = tekst->ObjectID();
    Facade().gemOverspringsOplysninger(1, u'K', tekst);
    EXPECT_EQ(tekst->ObjectID(), id);
    EXPECT_EQ(tekst->vaerdier(), QStringLiteral("JJ"));
    EXPECT_EQ(tekst->maerker(), QStringLiteral(" *"));

    // The property has saved nothing yet, so it shows the district's "JJ", but with blank marks
    // since the choice is not its own.
    auto ejendom = Kassebog(5001, kolonner);
    TFeltOverspringStateCO *egen = ejendom.value(QStringLiteral("tekstPostering"));
    ASSERT_NE(egen, nullptr);
    EXPECT_NE(egen, tekst) << "each level has its own setting";
    EXPECT_EQ(egen->vaerdier(), QStringLiteral("JJ"));
    EXPECT_EQ(egen->maerker(), QStringLiteral("  "));
    // Only the first column is changed: "JJ" becomes "NJ" with the marks "* ", while the second
    // column stays inherited.
    egen->SetVaerdi(0, u'N');
    egen->SetMaerke(0, u'*');
    Facade().gemOverspringsOplysninger(1, u'E', egen);
    EXPECT_EQ(egen->vaerdier(), QStringLiteral("NJ"));

    EXPECT_EQ(Kassebog(5001, kolonner).value(QStringLiteral("tekstPostering"))->maerker(), QStringLiteral("* "));
    // The district still reads "JJ", so saving the property's "NJ" did not write through to the
    // level above.
    EXPECT_EQ(Kassebog(-1, kolonner).value(QStringLiteral("tekstPostering"))->vaerdier(), QStringLiteral("JJ"));
    // One row for each level that was saved; the other four fields were only read and add none.
    EXPECT_EQ(Count("SELECT count(*) FROM overspring"), 2);

    // The invoice entry settings are another list.
    TKOVObjectList *faktura = Facade().hentOverspringsOplysninger(4, kolonner, 2, 5001);
    FLists.append(faktura);
    EXPECT_EQ(faktura->Count(), 3);
    EXPECT_EQ(kolonner.value(0), QStringLiteral("Ny linie"));
}

TEST_F(StandinOpsaetningTest, ASettingThatDoesNotFitItsColumnsIsRefusedOnTheObject)
{
    QStringList kolonner;
    TFeltOverspringStateCO *felt = Kassebog(-1, kolonner).value(QStringLiteral("idfelt1"));
    ASSERT_NE(felt, nullptr);
    // The list has two columns. "J" is too short, "JNJ" too long, "JX" holds a letter that is no
    // choice, and "JN" fails on its three marks.
    const struct
    {
        const char *Vaerdier;
        const char *Maerker;
    } cases[] = {{"J", "  "}, {"JNJ", "   "}, {"JX", "  "}, {"JN", "***"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Vaerdier);
        // The same object goes through each case and then through the valid save below, so a
        // refusal must leave it usable.
        felt->Setvaerdier(QString::fromUtf8(c.Vaerdier));
        felt->Setmaerker(QString::fromUtf8(c.Maerker));
        // The refusal reaches the caller twice: as an exception and as an error text kept on the
        // object.
        EXPECT_THROW(Facade().gemOverspringsOplysninger(1, u'K', felt), EKOVSaveException);
        ASSERT_NE(felt->Error(), nullptr);
        EXPECT_FALSE(felt->Error()->Text().isEmpty());
    }
    EXPECT_EQ(Count("SELECT count(*) FROM overspring"), 0);

    // Short marks are filled with blanks.
    felt->Setvaerdier(QStringLiteral("J-"));
    // The null string stands for no marks at all and comes back as two blanks, one for each
    // column. The save also shows that "-" is an accepted value.
    felt->Setmaerker(QString());
    Facade().gemOverspringsOplysninger(1, u'K', felt);
    EXPECT_EQ(felt->maerker(), QStringLiteral("  "));
}

TEST_F(StandinOpsaetningTest, TheToolbarIsShownUntilThePropertySwitchesItOff)
{
    ChooseMember();
    // Nothing has been saved by this test yet, so this is the default.
    EXPECT_TRUE(Facade().visToolbar());
    Facade().gemVisToolbar(false);
    EXPECT_FALSE(Facade().visToolbar());
    Facade().gemVisToolbar(true);
    EXPECT_TRUE(Facade().visToolbar());
    // Two saves leave a single row for the property: the second replaces the choice instead of
    // adding another.
    EXPECT_EQ(Count("SELECT count(*) FROM vis_toolbar WHERE system_nummer = 5001"), 1);
}

TEST_F(StandinOpsaetningTest, TheDefaultLineIsSavedForThePropertyAndReadBack)
{
    ChooseMember();
    EXPECT_EQ(Facade().hentForvalgsLinie(), nullptr) << "no line stored yet";

    auto *ny = Held(CreateNew<TForvalgStateCO>());
    ny->Setdag(1);
    ny->Setmaaned(6);
    ny->Setaar(2024);
    ny->SetpostType(QStringLiteral("R"));
    // A letter outside ASCII shows that text keeps its encoding on the way to the database and
    // back.
    ny->Setidfelt1(QStringLiteral("ÆB"));
    ny->Setidfelt2(2);
    ny->SetbilagsNummer(2);
    ny->Setlink(1);
    Facade().gemForvalgsLinie(ny);

    auto *forvalg = Held(Facade().hentForvalgsLinie());
    ASSERT_NE(forvalg, nullptr);
    // The line was sent without an id and comes back under the property's system number.
    EXPECT_EQ(forvalg->ObjectID(), QStringLiteral("5001"));
    EXPECT_EQ(forvalg->dag(), 1);
    EXPECT_EQ(forvalg->maaned(), 6);
    EXPECT_EQ(forvalg->aar(), 2024);
    EXPECT_EQ(forvalg->postType(), QStringLiteral("R"));
    EXPECT_EQ(forvalg->idfelt1(), QStringLiteral("ÆB"));
    EXPECT_EQ(forvalg->idfelt2(), 2);
    EXPECT_EQ(forvalg->bilagsNummer(), 2);
    EXPECT_EQ(forvalg->link(), 1);

    // Month 13 does not exist, so the save must fail before it touches the stored line.
    forvalg->Setmaaned(13);
    EXPECT_THROW(Facade().gemForvalgsLinie(forvalg), EKOVSaveException);
    ASSERT_NE(forvalg->Error(), nullptr);
    // Read again from the facade, since the refused object was itself set to 13.
    forvalg = Held(Facade().hentForvalgsLinie());
    EXPECT_EQ(forvalg->maaned(), 6) << "the refused line left the stored one";
}

TEST_F(StandinOpsaetningTest, TheGeneralSetupKeepsEachLevelsOwnValues)
{
    ChooseMember();
    auto *kreds = Held(Facade().hentGenerelOpsaetning(u'K'));
    ASSERT_NE(kreds, nullptr);
    EXPECT_EQ(kreds->visKontoplanKreds(), 0) << "nothing set yet";
    kreds->SetvisKontoplanKreds(2);
    kreds->SetvisKolonnerKreds(3);
    kreds->SetmomsanvendelseKreds(true);
    Facade().gemGenerelOpsaetning(u'K', kreds);

    auto *ejendom = Held(Facade().hentGenerelOpsaetning(u'E'));
    ASSERT_NE(ejendom, nullptr);
    EXPECT_NE(ejendom, kreds);
    EXPECT_EQ(ejendom->visKontoplanKreds(), 2) << "the district's values come along";
    // The property's own value stays 0 beside the inherited 2: the levels are separate fields, and
    // neither is merged into the other.
    EXPECT_EQ(ejendom->visKontoplanEjendom(), 0);
    ejendom->SetvisKontoplanEjendom(3);
    ejendom->SetkolonneSekvensEjendom(2);
    Facade().gemGenerelOpsaetning(u'E', ejendom);

    // This read has to show both sets: 3 and 2 saved by the property, 3 and true saved by the
    // district.
    ejendom = Held(Facade().hentGenerelOpsaetning(u'E'));
    EXPECT_EQ(ejendom->visKontoplanEjendom(), 3);
    EXPECT_EQ(ejendom->kolonneSekvensEjendom(), 2);
    EXPECT_EQ(ejendom->visKolonnerKreds(), 3);
    EXPECT_TRUE(ejendom->momsanvendelseKreds());
    kreds = Held(Facade().hentGenerelOpsaetning(u'K'));
    EXPECT_EQ(kreds->visKontoplanKreds(), 2);
    EXPECT_EQ(kreds->visKontoplanEjendom(), 0) << "the district level has no property values";

    // A district value changed at the property level would be lost: refused.
    ejendom->SetvisKolonnerKreds(1);
    EXPECT_THROW(Facade().gemGenerelOpsaetning(u'E', ejendom), EKOVSaveException);
    ASSERT_NE(ejendom->Error(), nullptr);
    // The district still holds the 3 saved at the start, not the 1 tried through the property.
    EXPECT_EQ(Held(Facade().hentGenerelOpsaetning(u'K'))->visKolonnerKreds(), 3);

    // A choice the setting does not have is refused too.
    kreds->SetvisProduktionsgrenKreds(2);
    // The value 2 was accepted for visKontoplanKreds above, so the permitted range belongs to each
    // setting.
    EXPECT_THROW(Facade().gemGenerelOpsaetning(u'K', kreds), EKOVSaveException);
}

} // namespace StandinOpsaetningTest

} // namespace StandinTest
