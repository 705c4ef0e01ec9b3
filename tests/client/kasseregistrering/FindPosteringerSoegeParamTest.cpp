// The preset of the posting search: unset values of a new object, the account number worked out from its
// parts on each read, Assign copying every value, and the class found by its name after start-up.

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "kovtools/KOVDate.h"
#include "modules/kasseregistrering/businessclasses/FindPosteringerSoegeParam.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"

namespace FindPosteringerSoegeParamTest {

using namespace statecotests;

// The unset numbers are written out as literals, so a change of the shared null constants would
// show here. -2147483647 is one above the smallest 32-bit integer, not that integer itself.
TEST(FindPosteringerSoegeParam, ANewObjectHoldsTheUnsetValues)
{
    // The lookup by name below depends on this call having been made first.
    RegisterKasseregistreringClasses();
    EXPECT_EQ(GetClass(QStringLiteral("TFindPosteringerSoegeParamCO")), TFindPosteringerSoegeParamCO::StaticClass());
    auto p = MakeNew<TFindPosteringerSoegeParamCO>();
    // An empty date and an empty account read as 0, while plain numbers use the large negative
    // mark, so a caller must test each kind in its own way.
    EXPECT_EQ(p->anfordringFraDato()->AsInteger(), 0);
    EXPECT_EQ(p->anfordringTilDato()->AsInteger(), 0);
    EXPECT_EQ(p->bilagPostering(), -2147483647);
    EXPECT_EQ(p->idFelt2(), -2147483647);
    EXPECT_EQ(p->kodeProduktionsgrenFra(), -2147483647);
    EXPECT_EQ(p->kodeSted(), -2147483647);
    EXPECT_EQ(p->kvantum2Postering(), -1e125);
    EXPECT_EQ(p->kontoNr()->AsInteger(), 0);
    EXPECT_TRUE(p->betalingsArt().isEmpty());
}

// The account is read twice around a change of one part: 2010 * 100 + 5 = 201005, then 201000. A
// number kept from the first read would fail the second check.
TEST(FindPosteringerSoegeParam, TheAccountNumberFollowsItsPartsAndAssignCopiesEverything)
{
    auto p = MakeNew<TFindPosteringerSoegeParamCO>();
    p->SetkontoGrundkonto(2010);
    p->SetkontoSpecifikation(5);
    EXPECT_EQ(p->kontoNr()->AsInteger(), 201005);
    p->SetkontoSpecifikation(0);
    EXPECT_EQ(p->kontoNr()->AsInteger(), 201000);

    // The dates are changed through the objects the preset owns, so the copy has to carry over
    // their contents.
    p->anfordringFraDato()->SetAsInteger(20240105);
    p->anfordringTilDato()->SetAsInteger(20240131);
    p->SetbetalingsArt(QStringLiteral("K"));
    p->SetbilagPostering(17);
    p->SetidFelt1(QStringLiteral("FA"));
    p->SetidFelt2(4711);
    p->SetkodeGodkend(QStringLiteral("A"));
    p->SetkodeProduktionsgrenFra(12);
    p->SetkodeSted(3);
    // 2.5 is exact in binary, so the plain equality below is sound.
    p->Setkvantum2Postering(2.5);
    p->SettekstPostering(QStringLiteral("foder"));
    auto kopi = MakeNew<TFindPosteringerSoegeParamCO>();
    kopi->Assign(p.get());
    EXPECT_EQ(kopi->anfordringFraDato()->AsInteger(), 20240105);
    EXPECT_EQ(kopi->anfordringTilDato()->AsInteger(), 20240131);
    EXPECT_EQ(kopi->betalingsArt(), QStringLiteral("K"));
    EXPECT_EQ(kopi->bilagPostering(), 17);
    EXPECT_EQ(kopi->idFelt1(), QStringLiteral("FA"));
    EXPECT_EQ(kopi->idFelt2(), 4711);
    EXPECT_EQ(kopi->kodeGodkend(), QStringLiteral("A"));
    EXPECT_EQ(kopi->kodeProduktionsgrenFra(), 12);
    EXPECT_EQ(kopi->kodeSted(), 3);
    EXPECT_EQ(kopi->kvantum2Postering(), 2.5);
    EXPECT_EQ(kopi->tekstPostering(), QStringLiteral("foder"));
    // No one set an account number on the copy; it follows from the copied parts 2010 and 0.
    EXPECT_EQ(kopi->kontoNr()->AsInteger(), 201000);
}

} // namespace FindPosteringerSoegeParamTest
