// One line of an I/S composition: the open end date 99991231 shown as an empty date and sent back,
// every other date unchanged, the partner flag never sent, and values the calendar or clock does not
// know.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVTime.h"
#include "modules/hovedmodul/businessclasses/ISOplStateCO.h"

namespace ISOplStateCOTest {

using namespace statecotests;
using hovedmodul::TISOplState;

// Follows one line between the server's whole numbers and the client's date and time objects. The
// end date has a rule of its own: 99991231 is held as an empty date, and an empty end date goes
// out as 99991231, whatever it was when read. Other members come back unchanged except the partner
// flag, which is sent as false. Reading can fail on an impossible date or time, and the last test
// fixes what the object must still hold after that.
const std::string kLinie = R"({"id":"L1","kreds":4,"kredsISEjendom":4,"ejendom":10002,"kontoplannr":1,)"
                           R"("ejendomNavn":"Vestergård","kontospec":2,"pctAndel":37.5,"antalDele":8,"andel":3,)"
                           R"("datoFra":20240101,"datoTil":20241231,"isPartner":false,"ajourDato":20240105,)"
                           R"("ajourKlok":134502,"ajourIni":"ABC"})";

// Starts from the valid literal and replaces the three dates, so a case differs from a good line
// in its dates alone. Each call parses a new value, and the cases share nothing.
std::shared_ptr<TISOplState> Linie(int DatoFra, int DatoTil, int AjourDato = 20240105)
{
    auto value = FromJson<TISOplState>(kLinie);
    value->setDatoFra(DatoFra);
    value->setDatoTil(DatoTil);
    value->setAjourDato(AjourDato);
    return value;
}

TEST(ISOplStateCO, ReadsTheLineAndSendsItBackUnchanged)
{
    auto linie = Loaded<TISOplStateCO>(FromJson<TISOplState>(kLinie));
    EXPECT_EQ(linie->kreds(), 4);
    EXPECT_EQ(linie->kredsISEjendom(), 4);
    EXPECT_EQ(linie->ejendom(), 10002);
    EXPECT_EQ(linie->kontoplannr(), 1);
    EXPECT_EQ(linie->ejendomNavn(), QStringLiteral("Vestergård"));
    EXPECT_EQ(linie->kontospec(), 2);
    EXPECT_EQ(linie->pctAndel(), 37.5);
    EXPECT_EQ(linie->antalDele(), 8.0);
    EXPECT_EQ(linie->andel(), 3.0);
    EXPECT_EQ(linie->datoFra()->AsInteger(), 20240101);
    EXPECT_EQ(linie->datoTil()->AsInteger(), 20241231);
    EXPECT_EQ(linie->ajourDato()->AsInteger(), 20240105);
    EXPECT_EQ(linie->ajourKlok()->AsInteger(), 134502);
    EXPECT_EQ(linie->ajourIni(), QStringLiteral("ABC"));
    EXPECT_EQ(Json(linie->GetState()), kLinie);
}

TEST(ISOplStateCO, OnlyTheEndDateKnowsTheOpenEnd)
{
    struct Case
    {
        const char *Name;
        int DatoFra, DatoTil, AjourDato; // as the server sends them
        int ShownTil; // the end date as the client holds it
        int SentTil; // and as it goes back
    };
    // The third row is not a round trip: an end date read as 0 goes back as 99991231. The last row
    // puts both special numbers in other dates, where they must stay: datoFra 0 is sent as 0 and
    // not as the open end, and ajourDato 99991231 is shown as it is and not emptied.
    const Case cases[] = {
        {"open end", 20240101, 99991231, 20240105, 0, 99991231},
        {"real end", 20240101, 20241231, 20240105, 20241231, 20241231},
        {"empty end goes out open", 20240101, 0, 20240105, 0, 99991231},
        {"other dates pass unchanged", 0, 99991231, 99991231, 0, 99991231},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        auto linie = Loaded<TISOplStateCO>(Linie(c.DatoFra, c.DatoTil, c.AjourDato));
        EXPECT_EQ(linie->datoTil()->AsInteger(), c.ShownTil);
        EXPECT_EQ(linie->datoFra()->AsInteger(), c.DatoFra);
        EXPECT_EQ(linie->ajourDato()->AsInteger(), c.AjourDato);
        const auto sent = linie->GetState();
        EXPECT_EQ(sent->datoTil(), c.SentTil);
        EXPECT_EQ(sent->datoFra(), c.DatoFra);
        EXPECT_EQ(sent->ajourDato(), c.AjourDato);
    }
}

// The date object is edited in place through its pointer, with no setter call on the line.
// GetState must therefore read the date afresh each time: first 20250630, then 99991231 once it is
// emptied.
TEST(ISOplStateCO, TheEndDateTypedOnTheClientTravelsAsItIs)
{
    auto linie = MakeNew<TISOplStateCO>();
    linie->datoTil()->SetAsInteger(20250630);
    EXPECT_EQ(linie->GetState()->datoTil(), 20250630);
    linie->datoTil()->SetAsInteger(0);
    EXPECT_EQ(linie->GetState()->datoTil(), 99991231);
}

// The flag is true in the value read, so the false that is sent cannot simply be the default
// travelling along.
TEST(ISOplStateCO, TheClientNeverSendsThePartnerFlag)
{
    auto value = FromJson<TISOplState>(kLinie);
    value->setIsPartner(true);
    auto linie = Loaded<TISOplStateCO>(value);
    EXPECT_FALSE(linie->GetState()->isPartner());
}

TEST(ISOplStateCO, ANewLineSendsEmptyDatesAndTimeAsZeroAndAnOpenEnd)
{
    auto linie = MakeNew<TISOplStateCO>();
    auto expected = std::make_shared<TISOplState>();
    expected->setId(linie->ObjectID());
    expected->setDatoTil(99991231);
    EXPECT_EQ(Json(linie->GetState()), Json(expected));
}

TEST(ISOplStateCO, AssignCopiesTheValuesIntoTheLinesOwnDatesAndTime)
{
    auto kilde = Loaded<TISOplStateCO>(FromJson<TISOplState>(kLinie));
    auto kopi = MakeNew<TISOplStateCO>();
    kopi->Assign(kilde.get());
    auto sent = kopi->GetState();
    sent->setId(QStringLiteral("L1"));
    EXPECT_EQ(Json(sent), kLinie);
    // Changing the source after Assign shows whether the objects are shared: the copy must still
    // hold 134502 and 20240101.
    kilde->ajourKlok()->SetAsInteger(101010);
    kilde->datoFra()->SetAsInteger(20230101);
    EXPECT_EQ(kopi->ajourKlok()->AsInteger(), 134502);
    EXPECT_EQ(kopi->datoFra()->AsInteger(), 20240101);
}

TEST(ISOplStateCO, AValueTheCalendarOrClockDoesNotKnowFailsTheRead)
{
    auto linie = Loaded<TISOplStateCO>(FromJson<TISOplState>(kLinie));
    auto badTime = FromJson<TISOplState>(kLinie);
    // 250000 would be hour 25. The new share of 5 in the same value shows the order of the read:
    // it must not be taken over, so the time has to be converted before the plain fields are set.
    badTime->setAjourKlok(250000);
    badTime->setAndel(5);
    try {
        Load(linie.get(), badTime);
        // Reached only if Load returns without throwing.
        FAIL() << "no error";
    } catch (const EKOVInvalidValue &E) {
        EXPECT_EQ(E.Code, KOVInvalidValueCode::Time);
    }
    EXPECT_EQ(linie->andel(), 3.0) << "the plain fields keep the old value";

    auto badDate = FromJson<TISOplState>(kLinie);
    // 30 February has the form of a date but is not in the calendar, so the read has to check the
    // day against the month and not just the range 1 to 31.
    badDate->setDatoFra(20240230);
    EXPECT_THROW(Load(linie.get(), badDate), EKOVInvalidValue);
}

} // namespace ISOplStateCOTest
