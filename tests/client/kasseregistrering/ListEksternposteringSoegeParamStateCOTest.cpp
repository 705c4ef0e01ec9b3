// The page request of the posting list: the start date (the infinite one as -1) and the interval
// members that it never carries.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVDate.h"
#include "modules/kasseregistrering/businessclasses/ListEksternposteringSoegeParamStateCO.h"

namespace ListEksternposteringSoegeParamStateCOTest {

using namespace statecotests;

// Fills page requests through their setters and looks at what GetState() hands to the server. One
// test follows the start date alone through its special values, the other compares a complete
// request as JSON.
TEST(ListEksternposteringSoegeParamStateCO, TheStartDateIsSentWithTheInfiniteDateAsMinusOne)
{
    struct TCase
    {
        int Dato;
        int Sent;
    };
    // Only the infinite date is translated: 0 goes out as 0 and 20071130 as 20071130, while
    // InfiniteInteger becomes -1.
    for (const TCase &c : {TCase{0, 0}, TCase{TKOVDate::InfiniteInteger, -1}, TCase{20071130, 20071130}}) {
        auto param = MakeNew<TListEksternposteringSoegeParamStateCO>();
        param->fraGivenDato()->SetAsInteger(c.Dato);
        const auto sent = param->GetState();
        EXPECT_EQ(sent->fraGivenDato(), c.Sent) << c.Dato;
        // The -1 belongs to the sent state alone. After GetState() the object must still read
        // InfiniteInteger, or building a request would change the date held on the client.
        EXPECT_EQ(param->fraGivenDato()->AsInteger(), c.Dato) << "the object keeps its date";
    }
}

TEST(ListEksternposteringSoegeParamStateCO, ThePostingKeyIsSentAndTheIntervalMembersAsZero)
{
    auto param = MakeLoose<TListEksternposteringSoegeParamStateCO>();
    param->SetObjectID(QStringLiteral("S"));
    param->SetsystemNummer(10001);
    param->sidstePosteringsDato()->SetAsInteger(20240105);
    param->SetsidstePosteringsType(u'E');
    param->SetsidsteIndberetterKode(u'O');
    param->SetsidstePosteringsundertype(QStringLiteral("K"));
    param->SetsidsteLoebenummer(17);
    param->SetantalPosteringer(1);
    param->Setfremad(true);
    param->SetinkluderAngivnePostering(true);
    // Comparing the whole text also pins the members not set above: sidenSidsteAfstemning goes out
    // as false, fraGivenDato as 0, and the four interval members are present as 0 instead of being
    // left out.
    EXPECT_EQ(Json(param->GetState()),
        R"({"id":"S","systemNummer":10001,"sidenSidsteAfstemning":false,"fraGivenDato":0,)"
        R"("sidstePosteringsDato":20240105,"sidstePosteringsType":"E","sidsteIndberetterKode":"O",)"
        R"("sidstePosteringsundertype":"K","sidsteLoebenummer":17,"antalPosteringer":1,"fremad":true,)"
        R"("inkluderAngivnePostering":true,"fraPosteringDato":0,"tilPosteringDato":0,)"
        R"("fraPosteringLoebenummer":0,"tilPosteringLoebenummer":0})");
}

} // namespace ListEksternposteringSoegeParamStateCOTest
