// A chosen printout of an order: what it sends and reads, the server's own marks it never carries, the
// null place code kept as it is, and a copy of another order line.

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_i.h"
#include "kovtools/KOVDate.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"
#include "modules/main/KOVCorbaObject.h"

namespace BestillingStateCOTest {

using namespace statecotests;
using namespace bestillingsmodul;

// The server's marks set as the server holds them; the client sends them empty.
const std::string kBestilling
    = R"({"id":"V600A","bestillingsNummer":600,"udskriftsNavn":"Årsrapport","udgave":"A","udgaveNavn":"Bank",)"
      R"("stedKode":-2147483647,"stedProtected":true,"udenKontonr":false,"maerke":"U","printLokal":" ",)"
      R"("printCentral":"C","overfoer":"J","periodeFra":20250101,"periodeTil":20251231,"sidsteAarFra":20240101,)"
      R"("sidsteAarTil":20241231,"passiv":false,"status":"P","bestilt":true,"landmandKode":false,)"
      R"("sidsteAarsSpec":true,"kunLogninger":false,"pdfPrint":true,"dialogueEnabled":true,"dlfEnabled":false,)"
      R"("pdfEnabled":true,"brugerId":"DEMO","forretning":true,"vs":true,"kunIntern":false,"udenBundl":true,)"
      R"("fortlNoter":false})";

// The lines are loaded and looked up through their registered classes, so registration comes
// before each test body.
class BestillingStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterBestillingsmodulClasses(); }
};

// The received line has the marks filled in, "P" as status, "DEMO" as user and true for pdfPrint,
// forretning and vs. Finding them empty in the sent value thus shows that they were dropped, not
// that they were missing from the start.
TEST_F(BestillingStateCOTest, ALoadedLineSendsItsValuesWithoutTheServersMarks)
{
    auto linie = Loaded<TBestillingStateCO>(FromJson<TBestillingState>(kBestilling));
    EXPECT_EQ(linie->ObjectID(), QStringLiteral("V600A"));
    EXPECT_EQ(linie->id(), QStringLiteral("V600A"));
    // As a 32-bit int, 0x80000001 is -2147483647, the number in the received text. It is expected
    // back both in the property and in the sent value, not turned into 0.
    EXPECT_EQ(linie->stedKode(), static_cast<int>(0x80000001)) << "the null place code is kept as it came";
    EXPECT_EQ(linie->periodeFra()->AsInteger(), 20250101);
    EXPECT_EQ(linie->udgave(), QChar(u'A'));

    // The copy fills a value attached to the line, which is fetched and then detached again. The
    // variable sendt has to keep the value alive, since the checks below read it after the line
    // has let go.
    linie->RunCopyState(true);
    const auto sendt = linie->StateAs<TBestillingState>();
    linie->SetState(nullptr);
    ASSERT_TRUE(sendt);
    EXPECT_EQ(sendt->id(), QStringLiteral("V600A"));
    EXPECT_EQ(sendt->stedKode(), static_cast<int>(0x80000001));
    EXPECT_EQ(sendt->sidsteAarTil(), 20241231);
    EXPECT_EQ(sendt->status(), QChar(u'\0'));
    EXPECT_TRUE(sendt->brugerId().isEmpty());
    EXPECT_FALSE(sendt->pdfPrint());
    EXPECT_FALSE(sendt->forretning());
    EXPECT_FALSE(sendt->vs());
    // The ordinary values must survive while the marks go, so a text with a letter beyond ASCII
    // and a true flag are checked next to them.
    EXPECT_EQ(sendt->udskriftsNavn(), QStringLiteral("Årsrapport"));
    EXPECT_TRUE(sendt->udenBundl());

    ExpectEmptyIdChangesOnlyTheId<TBestillingStateCO, TBestillingState>(kBestilling);
}

// A line made on the client has an object id before the server knows it. The value must carry the
// still empty id property instead, so that a temporary id is not taken for a stored one.
TEST_F(BestillingStateCOTest, GetStateOfANewLineCarriesItsIdPropertyNotItsObjectId)
{
    auto ny = MakeNew<TBestillingStateCO>();
    // The object id must be filled here, or an empty id in the value would prove nothing.
    ASSERT_FALSE(ny->ObjectID().isEmpty());
    ny->SetbestillingsNummer(600);
    ny->SetstedKode(static_cast<int>(0x80000001));
    const auto tom = ny->GetState();
    ASSERT_TRUE(tom);
    EXPECT_TRUE(tom->id().isEmpty());
    EXPECT_EQ(tom->periodeFra(), 0) << "an empty date goes as 0";
    EXPECT_EQ(tom->bestillingsNummer(), 600);
    EXPECT_EQ(tom->stedKode(), static_cast<int>(0x80000001));
    // An edition not yet chosen is the zero character, not a space.
    EXPECT_EQ(tom->udgave(), QChar(u'\0'));
    // A line without edition, dates and id still validates, so Validate cannot be relied on to
    // tell that a line is complete.
    EXPECT_TRUE(ny->Validate());

    ny->Setid(QStringLiteral("V1"));
    EXPECT_EQ(ny->GetState()->id(), QStringLiteral("V1"));
}

// Assign copies the properties, the id property among them, while the copy keeps its own object
// id. Afterwards the two ids differ: the id reads V600A and the object id is still the one given
// when the copy was made.
TEST_F(BestillingStateCOTest, AssignCopiesTheLineButNotTheObjectId)
{
    auto kilde = Loaded<TBestillingStateCO>(FromJson<TBestillingState>(kBestilling));
    // The edition is changed from A to B after the load, so finding B in the copy shows that
    // Assign takes the current value and not the one that was loaded.
    kilde->SetTracking(true);
    kilde->Setudgave(u'B');
    auto kopi = MakeNew<TBestillingStateCO>();
    const QString egetId = kopi->ObjectID();
    kopi->Assign(kilde.get());
    EXPECT_EQ(kopi->ObjectID(), egetId);
    EXPECT_EQ(kopi->udgave(), QChar(u'B'));
    EXPECT_EQ(kopi->id(), QStringLiteral("V600A"));
    EXPECT_EQ(kopi->periodeTil()->AsInteger(), 20251231);
    EXPECT_EQ(kopi->stedKode(), static_cast<int>(0x80000001));
    EXPECT_TRUE(kopi->udenBundl());

    // Another class's object is no source: nothing changes.
    auto fremmed = MakeNew<TUdgaveLandKredsStateCO>();
    // A source of another class is passed over without an exception, so a caller gets no sign that
    // nothing was copied.
    kopi->Assign(fremmed.get());
    EXPECT_EQ(kopi->udgave(), QChar(u'B'));
}

// The server names its own class in what it sends, and the client finds the class to create by
// that name, so the spelling has to match exactly.
TEST_F(BestillingStateCOTest, ItIsTheClientClassOfTheServersOrderLine)
{
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QStringLiteral("dk.kov.q27.bestillingsmodul.server.BestillingState")),
        TBestillingStateCO::StaticClass());
}

} // namespace BestillingStateCOTest
