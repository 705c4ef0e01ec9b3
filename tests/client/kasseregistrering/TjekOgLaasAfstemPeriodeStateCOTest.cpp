// Check-and-lock states: what HasSameTilstand compares, and the members in their order.

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVDate.h"
#include "modules/kasseregistrering/businessclasses/TjekOgLaasAfstemPeriodeStateCO.h"

namespace TjekOgLaasAfstemPeriodeStateCOTest {

using namespace statecotests;
using kasseregistrering::TTjekOgLaasAfstemPeriodeState;
using TTjek = TTjekOgLaasAfstemPeriodeStateCO;

// The three-letter states, marks and locks differ between the kinds of posting, so a value read
// into the wrong member shows when the text is written back.
const std::string kTjek
    = R"({"id":"T1","fraDato":20240101,"tilDato":20240131,)"
      R"("tilstandKassePostering":"A","erMarkeretKassePostering":false,"erLaastKassePostering":true,)"
      R"("tilstandOmPostering":"T","erMarkeretOmPostering":true,"erLaastOmPostering":false,)"
      R"("tilstandRetPostering":" ","erMarkeretRetPostering":false,"erLaastRetPostering":false,)"
      R"("tilstandInternPostering":"L","erMarkeretInternPostering":false,)"
      R"("erLaastInternPostering":true})";

// HasSameTilstand tells whether a fresh answer differs from the one shown. Changed lock flags or
// another ObjectID still count as the same; a changed mark, state letter or period date does not.
TEST(TjekOgLaasAfstemPeriodeStateCO, HasSameTilstandComparesPeriodStatesAndMarks)
{
    struct TCase
    {
        const char *Change;
        // Changes a freshly loaded copy, so a case is described by its difference from kTjek
        // alone.
        std::function<void(TTjek *)> Apply;
        bool Same;
    };
    // The lock case flips two flags in opposite directions, true to false and false to true. The
    // date case moves the end from 20240131 to 20240229 and leaves the start alone.
    const TCase cases[] = {
        {"nothing", [](TTjek *) {}, true},
        {"locked flags", [](TTjek *T) { T->SeterLaastKassePostering(false), T->SeterLaastRetPostering(true); }, true},
        {"ObjectID", [](TTjek *T) { T->SetObjectID(QStringLiteral("T1b")); }, true},
        {"a mark", [](TTjek *T) { T->SeterMarkeretInternPostering(true); }, false},
        {"a state letter", [](TTjek *T) { T->SettilstandRetPostering(u'T'); }, false},
        {"the end date", [](TTjek *T) { T->tilDato()->SetAsInteger(20240229); }, false},
    };
    // The reference object is loaded once and is not changed by the cases, which is why it can be
    // written back and compared with kTjek after the loop.
    auto vist = Loaded<TTjek>(FromJson<TTjekOgLaasAfstemPeriodeState>(kTjek));
    for (const TCase &c : cases) {
        // Loaded again for each case, so that one change cannot hide or cause the result of the
        // next.
        auto ny = Loaded<TTjek>(FromJson<TTjekOgLaasAfstemPeriodeState>(kTjek));
        c.Apply(ny.get());
        EXPECT_EQ(ny->HasSameTilstand(vist.get()), c.Same) << c.Change;
    }
    EXPECT_EQ(Saved<TTjekOgLaasAfstemPeriodeState>(vist.get()), kTjek);
    ExpectEmptyIdChangesOnlyTheId<TTjek, TTjekOgLaasAfstemPeriodeState>(kTjek);
}

} // namespace TjekOgLaasAfstemPeriodeStateCOTest
