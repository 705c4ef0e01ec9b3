// The composition of an I/S: its own id, the partnership line's open end, the participants as client
// objects through the identity map (one object per id, refreshed on each read, released with the
// composition), Assign, and a participant value that cannot be read.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/hovedmodul/businessclasses/ISOplStateCO.h"
#include "modules/hovedmodul/businessclasses/ISSammensaetningStateCO.h"

namespace ISSammensaetningStateCOTest {

using namespace statecotests;
using hovedmodul::TISOplState;
using hovedmodul::TISSammensaetningState;

// Builds compositions from small helper values and checks what reading, sending and copying do to
// them. The partnership line stays a plain server value inside the composition, while the
// participants exist twice: as the values read, and as registered client objects in partnerListe.
// Each list holds one counted reference per participant, so an object lives as long as some list
// names it, and a new read reuses the object already registered under an id. The helpers return
// bare pointers without a reference, so the tests use them only while a list keeps the object
// alive.
std::shared_ptr<TISOplState> Linie(const QString &Id, int Ejendom, double Andel, int DatoTil = 99991231)
{
    auto line = std::make_shared<TISOplState>();
    line->setId(Id);
    line->setKreds(4);
    line->setEjendom(Ejendom);
    line->setAndel(Andel);
    line->setAntalDele(100);
    line->setDatoFra(20240101);
    line->setDatoTil(DatoTil);
    return line;
}

// The partnership line gets the default end date, 99991231, so a composition made here starts out
// open ended on the server side. Its line id, "IS1", differs from the composition's own id, "S1",
// so mixing up the two would show.
std::shared_ptr<TISSammensaetningState> Sammensaetning(QList<std::shared_ptr<TISOplState>> Partner)
{
    auto value = std::make_shared<TISSammensaetningState>();
    value->setId(QStringLiteral("S1"));
    value->setPartnerShip(Linie(QStringLiteral("IS1"), 10005, 0));
    value->setPartner(std::move(Partner));
    return value;
}

// The cast is unchecked, so the index must be within the list. The pointer is borrowed from the
// list, which is why the tests check Count with ASSERT before relying on an entry.
TISOplStateCO *Deltager(const TISSammensaetningStateCO *Sammensaetning, int Index)
{
    return static_cast<TISOplStateCO *>(Sammensaetning->partnerListe()->Objects(Index));
}

// Tells whether a participant is still registered. The reference from Find is given back at once,
// so asking does not keep the object alive or disturb the counts; the result is meant for
// comparing. When nothing is found, null goes through Free and is returned.
TKOVForretningsKlasse *Live(const char *Id)
{
    TKOVForretningsKlasse *found = TKOVCorbaObject::Find(TISOplStateCO::StaticClass(), QString::fromLatin1(Id));
    TKOVForretningsKlasse::Free(found);
    return found;
}

TEST(ISSammensaetningStateCO, ReadingTakesTheValueAndMakesTheParticipantsClientObjects)
{
    auto sammensaetning = Loaded<TISSammensaetningStateCO>(
        Sammensaetning({Linie(QStringLiteral("P1"), 10001, 40), Linie(QStringLiteral("P2"), 10002, 60, 20241231)}));
    EXPECT_EQ(sammensaetning->ObjectID(), QStringLiteral("S1"));
    EXPECT_EQ(sammensaetning->id(), QStringLiteral("S1"));
    EXPECT_FALSE(sammensaetning->newPartnership());
    ASSERT_NE(sammensaetning->partnerShip(), nullptr);
    // The partnership line is a plain value, so its end date is a bare number, whereas a
    // participant's is a date object read through AsInteger.
    EXPECT_EQ(sammensaetning->partnerShip()->datoTil(), 0) << "the open end is held as an empty date";
    EXPECT_EQ(sammensaetning->partnerShip()->ejendom(), 10005);
    EXPECT_EQ(sammensaetning->partner().size(), 2);

    ASSERT_EQ(sammensaetning->partnerListe()->Count(), 2);
    EXPECT_EQ(Deltager(sammensaetning.get(), 0)->ObjectID(), QStringLiteral("P1"));
    EXPECT_EQ(Deltager(sammensaetning.get(), 0)->andel(), 40.0);
    EXPECT_EQ(Deltager(sammensaetning.get(), 0)->datoTil()->AsInteger(), 0);
    EXPECT_EQ(Deltager(sammensaetning.get(), 1)->datoTil()->AsInteger(), 20241231);
    EXPECT_TRUE(Deltager(sammensaetning.get(), 1)->IsRegistered());
}

TEST(ISSammensaetningStateCO, ReadingAgainRefreshesEachParticipantAndReleasesTheOnesGone)
{
    auto sammensaetning = Loaded<TISSammensaetningStateCO>(
        Sammensaetning({Linie(QStringLiteral("P1"), 10001, 40), Linie(QStringLiteral("P2"), 10002, 60)}));
    // Kept across the next read without a reference of its own. That works because P1 is in the
    // second value too, so the object must survive the refresh.
    TISOplStateCO *p1 = Deltager(sammensaetning.get(), 0);

    Load(sammensaetning.get(),
        Sammensaetning({Linie(QStringLiteral("P1"), 10001, 55), Linie(QStringLiteral("P3"), 10003, 45)}));
    ASSERT_EQ(sammensaetning->partnerListe()->Count(), 2);
    EXPECT_EQ(Deltager(sammensaetning.get(), 0), p1) << "one object per participant id";
    EXPECT_EQ(p1->andel(), 55.0);
    // A refresh that took a reference without giving the old one back would show 2 here, and P1
    // would then never be released.
    EXPECT_EQ(TaskBroker()->GetRefCount(p1), 1) << "the list's reference only";
    EXPECT_EQ(Deltager(sammensaetning.get(), 1)->ObjectID(), QStringLiteral("P3"));
    EXPECT_EQ(Live("P2"), nullptr);

    // An empty value must empty the list and drop the last reference to P1; from here on p1 must
    // not be used.
    Load(sammensaetning.get(), Sammensaetning({}));
    EXPECT_EQ(sammensaetning->partnerListe()->Count(), 0);
    EXPECT_EQ(Live("P1"), nullptr);
}

TEST(ISSammensaetningStateCO, AParticipantDeletedOnTheClientLeavesTheList)
{
    auto sammensaetning = Loaded<TISSammensaetningStateCO>(
        Sammensaetning({Linie(QStringLiteral("P1"), 10001, 40), Linie(QStringLiteral("P2"), 10002, 60)}));
    // Deleting the object takes it out of the composition's list without any call on the
    // composition, so P2 moves from place 1 to place 0.
    Deltager(sammensaetning.get(), 0)->DeleteObject(nullptr);
    ASSERT_EQ(sammensaetning->partnerListe()->Count(), 1);
    EXPECT_EQ(Deltager(sammensaetning.get(), 0)->ObjectID(), QStringLiteral("P2"));
    sammensaetning.reset();
    EXPECT_EQ(Live("P2"), nullptr) << "released with the composition";
}

TEST(ISSammensaetningStateCO, SendingPutsTheOpenEndIntoTheHeldLine)
{
    // The participant's end date is 0 on purpose, to set it against the partnership line: sending
    // fills in the open end in the line only.
    auto sammensaetning = Loaded<TISSammensaetningStateCO>(Sammensaetning({Linie(QStringLiteral("P1"), 10001, 40, 0)}));
    const auto line = sammensaetning->partnerShip();
    const auto sent = sammensaetning->GetState();
    EXPECT_EQ(sent->id(), QStringLiteral("S1"));
    EXPECT_EQ(sent->partnerShip(), line) << "the held line itself is sent";
    // GetState alters the object it is called on. The line was read with 99991231, held as 0, and
    // has 99991231 again once it has been sent, so code that treats 0 as open must not rely on
    // that after a send.
    EXPECT_EQ(line->datoTil(), 99991231) << "and keeps the open end afterwards";
    ASSERT_EQ(sent->partner().size(), 1);
    EXPECT_EQ(sent->partner().at(0)->datoTil(), 0) << "participant values go as they were read";

    // A real end date is left alone; only the empty one is replaced.
    line->setDatoTil(20241231);
    EXPECT_EQ(sammensaetning->GetState()->partnerShip()->datoTil(), 20241231);
}

TEST(ISSammensaetningStateCO, ACompositionMadeOnTheClientIsSentWithAnEmptyId)
{
    auto sammensaetning = MakeNew<TISSammensaetningStateCO>();
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(sammensaetning.get()));
    auto line = std::make_shared<TISOplState>();
    line->setAntalDele(100);
    sammensaetning->SetpartnerShip(line);
    sammensaetning->SetnewPartnership(true);

    const auto sent = sammensaetning->GetState();
    // The object does have an id on the client, but it is a new one, so the value is sent without
    // it.
    EXPECT_TRUE(sent->id().isEmpty());
    EXPECT_TRUE(sent->newPartnership());
    EXPECT_EQ(sent->partnerShip()->datoTil(), 99991231);
    EXPECT_TRUE(sent->partner().isEmpty());

    // Without a partnership line the value carries none either; nothing fails.
    auto tom = MakeNew<TISSammensaetningStateCO>();
    // GetState has to check for a missing line before it fills in the open end.
    EXPECT_EQ(tom->GetState()->partnerShip(), nullptr);
    EXPECT_EQ(tom->partnerListe()->Count(), 0);
}

TEST(ISSammensaetningStateCO, AssignCopiesTheLinesAndTakesItsOwnReferences)
{
    auto kilde = Loaded<TISSammensaetningStateCO>(Sammensaetning({Linie(QStringLiteral("P1"), 10001, 40)}));
    TISOplStateCO *p1 = Deltager(kilde.get(), 0);
    auto kopi = MakeNew<TISSammensaetningStateCO>();
    kopi->Assign(kilde.get());
    EXPECT_EQ(kopi->id(), QStringLiteral("S1"));
    // These compare pointers, so Assign shares the server values instead of cloning them: a change
    // to the partnership line through one composition is seen in the other.
    EXPECT_EQ(kopi->partnerShip(), kilde->partnerShip());
    EXPECT_EQ(kopi->partner(), kilde->partner());
    ASSERT_EQ(kopi->partnerListe()->Count(), 1);
    EXPECT_EQ(Deltager(kopi.get(), 0), p1);
    // One reference from each list. Without its own, the copy would be left with a dead pointer
    // when the source is destroyed next.
    EXPECT_EQ(TaskBroker()->GetRefCount(p1), 2);

    kilde.reset();
    EXPECT_EQ(Live("P1"), p1) << "the copy still holds the participant";
    EXPECT_EQ(p1->andel(), 40.0);
}

TEST(ISSammensaetningStateCO, AParticipantThatCannotBeReadFailsTheRead)
{
    auto bad = Linie(QStringLiteral("P2"), 10002, 60);
    // 31 February makes the second participant fail after the first has been read, so the read
    // must undo its work so far: P1 may neither stay in the list nor remain registered.
    bad->setDatoFra(20240231);
    auto sammensaetning = MakeLoose<TISSammensaetningStateCO>();
    EXPECT_THROW(
        Load(sammensaetning.get(), Sammensaetning({Linie(QStringLiteral("P1"), 10001, 40), bad})), EKOVInvalidValue);
    EXPECT_EQ(sammensaetning->partnerListe()->Count(), 0);
    EXPECT_EQ(Live("P1"), nullptr) << "nothing listed is left behind";
}

} // namespace ISSammensaetningStateCOTest
