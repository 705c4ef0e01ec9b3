// The posting-search filter: the account pairs come from the account-number objects on every send,
// absent criteria travel as the nulls, and Assign leaves the account-number objects alone.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "modules/kasseregistrering/businessclasses/FindPosteringerStateCO.h"

namespace FindPosteringerStateCOTest {

using namespace statecotests;
using kasseregistrering::TFindPosteringerState;

// Copies into the account object the filter owns instead of replacing it; the pointer the filter
// hands out stays the same and the temporary may go.
void SetKonto(TQ27KontoNr *Konto, int Value)
{
    TQ27KontoNr konto;
    konto.SetAsInteger(Value);
    Konto->Assign(&konto);
}

// The account number objects are the source and the pairs are derived from them at each send. A
// pair set by hand therefore lasts only until the next GetState.
TEST(FindPosteringerStateCO, TheAccountPairsAreTakenFromTheAccountNumbersOnEverySend)
{
    auto filter = MakeNew<TFindPosteringerStateCO>();
    // Deliberately out of step with the accounts given below: 5555 and 12 must both be gone after
    // the send.
    filter->SetkontoIntervalFraGrundkonto(5555);
    filter->SetkontonrExclSpecifikation(12);
    // The last two digits are split off: 100000 gives 1000 and 0, 199999 gives 1999 and 99. The
    // null account gives -1 and -1, so it cannot be mistaken for account 0.
    SetKonto(filter->kontoIntervalFraKontonr(), 100000);
    SetKonto(filter->kontoIntervalTilKontonr(), 199999);
    SetKonto(filter->kontonrExcl(), TQ27KontoNr::NullValue);
    const auto sent = filter->GetState();
    EXPECT_EQ(sent->kontoIntervalFraGrundkonto(), 1000);
    EXPECT_EQ(sent->kontoIntervalFraSpecifikation(), 0);
    EXPECT_EQ(sent->kontoIntervalTilGrundkonto(), 1999);
    EXPECT_EQ(sent->kontoIntervalTilSpecifikation(), 99);
    EXPECT_EQ(sent->kontonrExclGrundkonto(), -1);
    EXPECT_EQ(sent->kontonrExclSpecifikation(), -1);
    EXPECT_EQ(filter->kontoIntervalFraGrundkonto(), 1000) << "the object keeps the derived pair";

    // Read back, the pairs make the account numbers again; an empty pair is no account number.
    sent->setId(QStringLiteral("F1"));
    // The value just sent is edited and loaded into a new filter, so the interval is a true round
    // trip while the excluded account becomes 8401 * 100 + 0 = 840100.
    sent->setKontonrExclGrundkonto(8401);
    sent->setKontonrExclSpecifikation(0);
    auto loaded = Loaded<TFindPosteringerStateCO>(sent);
    EXPECT_EQ(loaded->kontoIntervalTilKontonr()->AsInteger(), 199999);
    EXPECT_EQ(loaded->kontonrExcl()->AsInteger(), 840100);
    sent->setKontonrExclGrundkonto(-1);
    sent->setKontonrExclSpecifikation(-1);
    // The parts are composed without a special case for -1: -1 * 100 - 1 = -101, which the account
    // number refuses. FAIL ends the test without throwing, so the catch below cannot swallow it.
    try {
        Loaded<TFindPosteringerStateCO>(sent);
        FAIL() << "a pair of -1 and -1 composes to -101";
    } catch (const EKOVInvalidValue &e) {
        EXPECT_EQ(e.Code, TQ27KontoNr::ErrorCode);
    }
}

// Here the nulls go out as they are, unlike those of a posting, which are sent as 0 or -1.
TEST(FindPosteringerStateCO, AbsentCriteriaTravelAsTheNullsAndEnumerationsAsObjects)
{
    auto filter = MakeLoose<TFindPosteringerStateCO>();
    // The id is given by hand to an object made with MakeLoose.
    filter->SetObjectID(QStringLiteral("F"));
    filter->SetbilagPostering(TFindPosteringerStateCO::NullInt);
    filter->SetkodeMoms(TFindPosteringerStateCO::NullInt);
    filter->SetbelobFra(TFindPosteringerStateCO::NullFloat);
    filter->Setkvantum2Postering(TFindPosteringerStateCO::NullFloat);
    filter->SetbelobSortering(kasseregistrering::beloebSekvens::FALDENDE_SEKVENS);
    filter->SetkontoInterval(kasseregistrering::soegningInterval::GRUNDKONTO_INTERVAL);
    const auto sent = filter->GetState();
    EXPECT_EQ(sent->bilagPostering(), TFindPosteringerStateCO::NullInt);
    EXPECT_EQ(sent->kodeMoms(), TFindPosteringerStateCO::NullInt);
    EXPECT_EQ(sent->belobFra(), TFindPosteringerStateCO::NullFloat);
    EXPECT_EQ(sent->kvantum2Postering(), TFindPosteringerStateCO::NullFloat);
    // The getters cannot show how an enumeration is written, so the text itself is searched. Each
    // one must be an object holding its number, not a bare number.
    const std::string text = Json(sent);
    EXPECT_NE(text.find(R"("kontoInterval":{"value":1})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("belobSortering":{"value":2})"), std::string::npos) << text;
    // The closing brace belongs to the pattern: it pins nemFaktura as the last key of its object,
    // directly after interessentOperatorOR.
    EXPECT_NE(text.find(R"("interessentOperatorOR":false,"nemFaktura":0})"), std::string::npos) << text;
}

TEST(FindPosteringerStateCO, AssignCopiesTheCriteriaButNotTheAccountNumbers)
{
    auto kilde = MakeNew<TFindPosteringerStateCO>();
    SetKonto(kilde->kontoIntervalFraKontonr(), 300000);
    // Called for its side effect; the result is dropped. It derives the pair 3000 and 0 from
    // account 300000, and without it there would be no derived pair for Assign to copy.
    kilde->GetState();
    kilde->SettekstPostering(QStringLiteral("Foder"));
    kilde->anfordringFraDato()->SetAsInteger(20240101);

    auto kopi = MakeNew<TFindPosteringerStateCO>();
    // A different account in the target, so that a copied one would show.
    SetKonto(kopi->kontoIntervalFraKontonr(), 100000);
    kopi->Assign(kilde.get());
    EXPECT_EQ(kopi->tekstPostering(), QStringLiteral("Foder"));
    EXPECT_EQ(kopi->anfordringFraDato()->AsInteger(), 20240101);
    // After Assign the target's pair and its account object disagree, 3000 against 100000. That
    // lasts until the next send, which derives the pair afresh, as the last check shows.
    EXPECT_EQ(kopi->kontoIntervalFraGrundkonto(), 3000) << "the derived pair is copied";
    EXPECT_EQ(kopi->kontoIntervalFraKontonr()->AsInteger(), 100000);
    EXPECT_EQ(kopi->GetState()->kontoIntervalFraGrundkonto(), 1000) << "the send uses its own account number";
}

// A load must be all or nothing for the plain fields: the values that can be refused are tried
// before any field is changed, so a failure leaves the filter with its old criteria.
TEST(FindPosteringerStateCO, AValueTheDatesOrAccountNumbersRefuseChangesNoField)
{
    const auto good = std::make_shared<TFindPosteringerState>();
    good->setId(QStringLiteral("F1"));
    good->setTekstPostering(QStringLiteral("Foder"));
    good->setKontoIntervalFraGrundkonto(1000);
    good->setKontoIntervalFraSpecifikation(5);
    good->setAnfordringFraDato(20240101);
    // Each row has one cause of failure. 10000 with sub-account 5 composes to 1000005, seven
    // digits; 2000 gives the valid 200005, so in that row only the date can fail.
    const struct
    {
        const char *Navn;
        bool BadDate;
        int FraGrundkonto;
        int Code;
    } cases[] = {
        {"an account beyond six digits", false, 10000, TQ27KontoNr::ErrorCode},
        {"a date the calendar does not know", true, 2000, static_cast<int>(KOVInvalidValueCode::Date)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        auto filter = Loaded<TFindPosteringerStateCO>(good);
        // A copy of the good value, so the good one stays usable for the next row and only the
        // fields named below differ.
        const auto bad = std::make_shared<TFindPosteringerState>(*good);
        bad->setTekstPostering(QStringLiteral("Korn"));
        bad->setKontoIntervalFraGrundkonto(c.FraGrundkonto);
        // The null integer is no valid date; an empty date is 0.
        if (c.BadDate)
            bad->setAnfordringFraDato(TQ27CorbaObject::NullInt);
        try {
            Load(filter.get(), bad);
            FAIL() << "no error";
        } catch (const EKOVInvalidValue &e) {
            // The codes come from two different types, so both sides are compared as plain
            // integers.
            EXPECT_EQ(static_cast<int>(e.Code), c.Code);
        }
        EXPECT_EQ(filter->tekstPostering(), QStringLiteral("Foder"));
        EXPECT_EQ(filter->kontoIntervalFraGrundkonto(), 1000);
        // The bad date is met before the new account is taken over, so the account object still
        // holds 1000 * 100 + 5 and not 200005. Trying the accounts first would leave it changed
        // after a failed load.
        if (c.BadDate) {
            EXPECT_EQ(filter->kontoIntervalFraKontonr()->AsInteger(), 100005) << "the dates go first";
        }
    }
}

} // namespace FindPosteringerStateCOTest
