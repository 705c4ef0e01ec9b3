/*
 * Feeds hand-made server values through the hint and class objects and checks which client objects
 * come out, with what content and how many references. A typical test goes through ListStates,
 * which lists the values and moves the resulting references into FHeld, where the test inspects
 * them and TearDown gives them back. Other tests look at new ids, the mapping between server names
 * and client classes, copying of hints, and facade objects. Class registrations and memory locks
 * belong to class-wide state rather than to a fixture, so tests that change them either restore
 * them or register only once.
 */
#include <memory>

#include <gtest/gtest.h>

#include "CorbaTestObjects.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/main/KOVCorbaObject.h"

namespace KOVCorbaObjectTest {

// Keeps the reference count balanced: an object gained in a test either goes into FHeld, to be
// freed in TearDown, or is released by the test itself. Otherwise the count of live objects
// differs at the end.
class KOVCorbaObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterCorbaTestClasses();
        // Taken as a baseline instead of assuming zero, so the check in TearDown concerns this
        // test alone.
        FAliveBefore = TTestVareStateCO::Alive;
    }

    void TearDown() override
    {
        // Frees once per entry, not once per distinct object. An object listed three times stands
        // here three times and has three references to give back.
        for (TKOVForretningsKlasse *obj : std::as_const(FHeld))
            obj->Free();
        EXPECT_EQ(TTestVareStateCO::Alive, FAliveBefore) << "objects left behind";
    }

    // Lists the values through a hint of the test class; the list is released at the end of the test.
    TKOVObjectList *ListStates(const QList<std::shared_ptr<TValueState>> &States, bool Refresh, bool IgnoreLock = false)
    {
        std::unique_ptr<TKOVHint> hint(TTestVareStateCO::StaticClass()->CreateHint());
        auto *corbaHint = dynamic_cast<TKOVCorbaHint *>(hint.get());
        EXPECT_NE(corbaHint, nullptr);
        corbaHint->SetRefresh(Refresh);
        corbaHint->SetIgnoreLockInMemory(IgnoreLock);
        corbaHint->SetStates(States);
        TKOVObjectList *list = TTestVareStateCO::StaticClass()->List(hint.get());
        // Takes over the references before the list is emptied. Entries are appended, so a second
        // call continues the indexes: after two listings of one object, FHeld.at(0) and
        // FHeld.at(1) are the same pointer.
        for (int i = 0; i < list->Count(); ++i)
            FHeld.append(list->Objects(i));
        list->Clear();
        // The fixture keeps ownership, so callers must not delete the returned pointer. The list
        // is already empty by then; results are read from FHeld.
        FLists.emplace_back(list);
        return list;
    }

    QList<TKOVForretningsKlasse *> FHeld;
    std::vector<std::unique_ptr<TKOVObjectList>> FLists;
    int FAliveBefore = 0;
};

TEST_F(KOVCorbaObjectTest, OneServerIdIsOneClientObject)
{
    // Three values with two distinct ids give two objects. Without refresh the first value for k1
    // wins, so nr stays 1 and the 2 is ignored.
    ListStates(
        {MakeVare(QStringLiteral("k1"), 1, QStringLiteral("a")), MakeVare(QStringLiteral("k1"), 2, QStringLiteral("b")),
            MakeVare(QStringLiteral("k2"), 3, QStringLiteral("c"))},
        false);
    ASSERT_EQ(FHeld.size(), 2);
    auto *first = static_cast<TTestVareStateCO *>(FHeld.at(0));
    EXPECT_EQ(first->ObjectID(), QStringLiteral("k1"));
    EXPECT_EQ(first->nr(), 1);
    EXPECT_TRUE(first->IsRegistered());
    EXPECT_EQ(first->State(), nullptr) << "the value is not kept after the load";
    // The list's single reference: the duplicate gave its extra one back.
    EXPECT_EQ(TaskBroker()->GetRefCount(first), 1);
}

TEST_F(KOVCorbaObjectTest, AValueWithAnEmptyIdGivesNoObject)
{
    // The value without an id is skipped on its own; the one after it is still listed.
    ListStates(
        {MakeVare(QString(), 1, QStringLiteral("tom")), MakeVare(QStringLiteral("e1"), 2, QStringLiteral("x"))}, false);
    ASSERT_EQ(FHeld.size(), 1);
    EXPECT_EQ(FHeld.at(0)->ObjectID(), QStringLiteral("e1"));
}

TEST_F(KOVCorbaObjectTest, ListingAgainRefreshesTheLiveObjectOnlyWhenAsked)
{
    ListStates({MakeVare(QStringLiteral("r1"), 1, QStringLiteral("gammel"))}, false);
    auto *live = static_cast<TTestVareStateCO *>(FHeld.at(0));

    // Gives the same pointer again but copies nothing: navn stays "gammel" and the copy counter
    // stays at 1.
    ListStates({MakeVare(QStringLiteral("r1"), 2, QStringLiteral("ny"))}, false);
    EXPECT_EQ(FHeld.at(1), live);
    EXPECT_EQ(live->navn(), QStringLiteral("gammel"));
    EXPECT_EQ(live->CopiesFromServer, 1);

    // With refresh the values are written into the existing object, so pointers held elsewhere see
    // the new content.
    ListStates({MakeVare(QStringLiteral("r1"), 3, QStringLiteral("nyeste"))}, true);
    EXPECT_EQ(FHeld.at(2), live);
    EXPECT_EQ(live->navn(), QStringLiteral("nyeste"));
    EXPECT_EQ(live->nr(), 3);
    EXPECT_FALSE(live->Reloading());
    EXPECT_EQ(live->State(), nullptr);
}

TEST_F(KOVCorbaObjectTest, ARefreshBringsAnObjectBeingDeletedBack)
{
    ListStates({MakeVare(QStringLiteral("d1"), 1, QStringLiteral("a"))}, false);
    TKOVForretningsKlasse *live = FHeld.at(0);
    // The mark hides the object from Find even though FHeld still has a reference to it.
    live->SetDeleting(true);
    EXPECT_EQ(TTestVareStateCO::StaticClass()->Find(QStringLiteral("d1")), nullptr);

    ListStates({MakeVare(QStringLiteral("d1"), 2, QStringLiteral("b"))}, true);
    EXPECT_EQ(FHeld.at(1), live);
    EXPECT_FALSE(live->IsDeleting());
}

TEST_F(KOVCorbaObjectTest, TheSingleStateIsUsedWhenNoStatesAreGiven)
{
    std::unique_ptr<TKOVHint> hint(TTestVareStateCO::StaticClass()->CreateHint());
    auto *corbaHint = static_cast<TKOVCorbaHint *>(hint.get());
    corbaHint->SetState(MakeVare(QStringLiteral("s1"), 7, QStringLiteral("en")));
    std::unique_ptr<TKOVObjectList> list(TTestVareStateCO::StaticClass()->List(hint.get()));
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(static_cast<TTestVareStateCO *>(list->Objects(0))->nr(), 7);
    // This object never enters FHeld, so TearDown will not free it. ClearItems lets it go before
    // the live objects are counted.
    list->ClearItems();
}

TEST_F(KOVCorbaObjectTest, AHintWithoutValuesListsNothingFromTheServer)
{
    // A plain TKOVHint has no place for server values; the answer is an empty list, not null.
    std::unique_ptr<TKOVHint> plain(new TKOVHint(TTestVareStateCO::StaticClass()));
    std::unique_ptr<TKOVObjectList> list(TTestVareStateCO::StaticClass()->List(plain.get()));
    EXPECT_EQ(list->Count(), 0);
}

TEST_F(KOVCorbaObjectTest, AClassLockedInMemoryTakesServerValuesOnlyWhenTheHintReadsPastTheLock)
{
    ListStates({MakeVare(QStringLiteral("l1"), 1, QStringLiteral("a"))}, false);
    TKOVHint lockHint(TTestVareStateCO::StaticClass());
    int lockId = 0;
    TKOVObjectList *locked = TTestVareStateCO::StaticClass()->LockInMemory(&lockHint, lockId);
    // Freeing the list does not end the lock, which lasts until UnlockFromMemory is called with
    // lockId.
    FreeAndNilObjectList(locked);

    // Under the lock the value for l2 is disregarded and the listing answers from memory, giving
    // l1 once more.
    TKOVObjectList *inMemory = ListStates({MakeVare(QStringLiteral("l2"), 2, QStringLiteral("b"))}, false);
    EXPECT_EQ(FHeld.size(), 2) << "the live object only";
    EXPECT_EQ(FHeld.at(1)->ObjectID(), QStringLiteral("l1"));
    (void)inMemory;

    ListStates({MakeVare(QStringLiteral("l2"), 2, QStringLiteral("b"))}, false, true);
    QStringList ids;
    // Starts at 2 because the two earlier listings left one entry each. The ids are sorted so that
    // the test does not depend on list order.
    for (int i = 2; i < FHeld.size(); ++i)
        ids.append(FHeld.at(i)->ObjectID());
    ids.sort();
    EXPECT_EQ(ids, QStringList({QStringLiteral("l1"), QStringLiteral("l2")}));
    TTestVareStateCO::StaticClass()->UnlockFromMemory(lockId);
}

TEST_F(KOVCorbaObjectTest, FindAnswersLiveObjectsOnly)
{
    ListStates({MakeVare(QStringLiteral("f1"), 1, QStringLiteral("a"))}, false);
    EXPECT_EQ(TTestVareStateCO::StaticClass()->Find(QString()), nullptr);
    EXPECT_EQ(TTestVareStateCO::StaticClass()->Find(QStringLiteral("ukendt")), nullptr);

    TKOVForretningsKlasse *found = TTestVareStateCO::StaticClass()->Find(QStringLiteral("f1"));
    ASSERT_EQ(found, FHeld.at(0));
    // Find adds a reference for its caller: one from the listing plus one from Find makes 2, hence
    // the Free that follows.
    EXPECT_EQ(TaskBroker()->GetRefCount(found), 2);
    found->Free();

    found->SetDeleting(true);
    EXPECT_EQ(TTestVareStateCO::StaticClass()->Find(QStringLiteral("f1")), nullptr);
    EXPECT_EQ(TaskBroker()->GetRefCount(found), 1) << "the reference of a deleted object is given back";
    found->SetDeleting(false);
}

TEST_F(KOVCorbaObjectTest, NewObjectsCarryNewIdsAndCopyTellsWhetherTheyWereStored)
{
    auto *obj = CreateNew<TTestVareStateCO>();
    FHeld.append(obj);
    EXPECT_TRUE(obj->ObjectID().startsWith(QStringLiteral("[NEW]")));
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(obj));

    obj->Setnr(4);
    // IsNew still answers true after this first copy and turns false with the second, so the
    // checks must stand between the two calls.
    const TestVareState sent = obj->GetState();
    EXPECT_TRUE(obj->IsNew());
    EXPECT_EQ(sent->id, obj->ObjectID());
    EXPECT_EQ(sent->nr, 4);

    obj->GetState();
    EXPECT_FALSE(obj->IsNew()) << "the first copy marked the object stored";
}

TEST(KOVCorbaObjectIds, NewIdsAreRecognisedByTheirPrefixOnly)
{
    // The prefix must start at the first character and match in case; nothing needs to follow it.
    const struct
    {
        const char *Id;
        bool New;
    } cases[] = {
        {"[NEW]", true},
        {"[NEW]17", true},
        {"[NEW]abc", true},
        {"x[NEW]", false},
        {"[new]1", false},
        {"NEW]1", false},
        {"", false},
        {" [NEW]1", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TKOVCorbaObject::IsNewID(QString::fromLatin1(c.Id)), c.New) << c.Id;
    // The cast selects the overload taking an object; null counts as not new.
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(static_cast<const TKOVForretningsKlasse *>(nullptr)));
}

TEST_F(KOVCorbaObjectTest, TheServerClassRegistryMapsServerNamesToClientClasses)
{
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(TTestVareStateCO::ServerName), TTestVareStateCO::StaticClass());
    EXPECT_EQ(TKOVCorbaObject::ServerClassNameOf(TTestVareStateCO::StaticClass()), TTestVareStateCO::ServerName);
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(TTestVareStateCO::ServerName.toUpper()), nullptr)
        << "names compare with case";
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QStringLiteral("dk.kov.q27.test.server.Ukendt")), nullptr);

    // A second registration of the same server name does not replace the first.
    static const QString shared = QStringLiteral("dk.kov.q27.test.server.DobbeltState");
    // The static initialiser runs once per process, so repeating the test does not register the
    // names again.
    static const bool once = [] {
        TKOVCorbaObject::RegisterServerClass(TTestVareStateCO::StaticClass(), shared);
        TKOVCorbaObject::RegisterServerClass(TTestFacadeCO::StaticClass(), shared);
        return true;
    }();
    (void)once;
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(shared), TTestVareStateCO::StaticClass());
}

TEST_F(KOVCorbaObjectTest, AClientClassUnknownToTheClassRegistryResolvesToNothing)
{
    static const QString name = QStringLiteral("dk.kov.q27.test.server.UregistreretState");
    static const bool once = [] {
        TKOVCorbaObject::RegisterServerClass(TTestFacadeCO::StaticClass(), name);
        return true;
    }();
    (void)once;
    // The class is looked up when the name is asked for, not when it is registered. The name
    // therefore resolves to null now and works again after RegisterClass, without a new
    // RegisterServerClass.
    UnRegisterClass(TTestFacadeCO::StaticClass());
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(name), nullptr);
    RegisterClass(TTestFacadeCO::StaticClass());
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(name), TTestFacadeCO::StaticClass());
}

TEST_F(KOVCorbaObjectTest, PropertiesAddedToTheHintAreNamed)
{
    TKOVCorbaHint hint(TTestVareStateCO::StaticClass());
    hint.AddLoadAttribute(QStringLiteral("nr"), true);
    hint.AddLoadAttribute(QStringLiteral("navn"), true);
    // Names come back in the order they were added.
    EXPECT_EQ(hint.PropertyNames(), QStringList({QStringLiteral("nr"), QStringLiteral("navn")}));

    TKOVCorbaHint copy(TTestVareStateCO::StaticClass());
    hint.SetRefresh(true);
    hint.SetState(MakeVare(QStringLiteral("h"), 1, QString()));
    copy.Assign(&hint);
    EXPECT_TRUE(copy.Refresh());
    EXPECT_EQ(copy.State(), hint.State());
    EXPECT_EQ(copy.PropertyNames(), hint.PropertyNames());
}

TEST_F(KOVCorbaObjectTest, AFacadeObjectIsNeverStored)
{
    auto *facade = CreateNew<TTestFacadeCO>();
    FHeld.append(facade);
    // Saving a facade object is allowed but leaves it unstored.
    facade->SaveObject();
    EXPECT_FALSE(facade->Stored());
    EXPECT_NE(dynamic_cast<TKOVCorbaFacadeAdm *>(TTestFacadeCO::StaticClass()->Adm()), nullptr);
}

} // namespace KOVCorbaObjectTest
