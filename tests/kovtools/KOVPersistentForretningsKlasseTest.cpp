/*
 * Runs persistent business objects against a store kept in a hash, so that finding, partial
 * loading, refreshing and saving can be checked without a database. TPVare carries the traffic:
 * its LoadObject answers whether a record exists, and its CopyState moves the fields to or from
 * that record, logging the state it sees on the way. Tests change the hash directly to play
 * another user, then count loads, references and live objects. The fixture clears the shared store
 * and counters before each test, and afterwards frees the held objects and checks that none is
 * left alive.
 */
#include <memory>

#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

#include "KOVTestClasses.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDistributedBusinessObject.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVPersistentForretningsKlasse.h"
#include "kovtools/KOVTaskBroker.h"

namespace KOVPersistentForretningsKlasseTest {

// A store in memory: one record per ObjectID. Saving bumps the record's version.
struct TVareRecord
{
    // Left empty, the object keeps the class it was asked for. A name makes the load switch to
    // that class.
    QString ClassName;
    QString Navn;
    int Antal = 0;
    int Version = 1;
};

QHash<QString, TVareRecord> gRecords;
// Counts attempts, including those that find no record.
int gLoads = 0;

class TPVare : public TKOVPersistentForretningsKlasse
{
    KOV_CLASS(TPVare, TKOVPersistentForretningsKlasse)

public:
    // Paired with the destructor's decrement. The fixture compares the count before and after each
    // test to catch a reference that was not given back.
    TPVare() { ++Alive; }

    QString Navn() const { return FNavn; }
    void SetNavn(const QString &V) { SetField(QStringLiteral("Navn"), FNavn, V); }
    int Antal() const { return FAntal; }
    void SetAntal(int V) { SetField(QStringLiteral("Antal"), FAntal, V); }

    // The count goes up before the lookup, so a failed load is seen too. False means that the
    // store has no such record; otherwise the inherited load goes on to CopyState, which fills the
    // fields.
    bool LoadObject() override
    {
        ++gLoads;
        if (!gRecords.contains(ObjectID()))
            return false;
        return inherited::LoadObject();
    }

    // One method for both directions: Save true writes the fields to the record, false reads them
    // back. Each call also notes the loading flag and the session, which later tests compare entry
    // by entry.
    void CopyState(bool Save) override
    {
        inherited::CopyState(Save);
        LoadingSeen.append(Loading());
        SessionSeen.append(SaveSession());
        if (Save) {
            // Creates the record on the first save. It starts at version 1 and is raised just
            // below, so a new object is at version 2 after its first save.
            TVareRecord &record = gRecords[ObjectID()];
            record.ClassName = KOVClass();
            record.Navn = FNavn;
            record.Antal = FAntal;
            SetVersion(++record.Version);
            // Thrown after the record has been written: the failure stands for a save that breaks
            // off late, with the session still set.
            if (FailSave)
                throw EKOVSaveException(this);
        } else {
            // Unlike the access used for saving, value() adds no record when the id is unknown.
            const TVareRecord record = gRecords.value(ObjectID());
            if (!record.ClassName.isEmpty())
                SetKOVClass(record.ClassName);
            // Loading uses the ordinary setters. The refresh test relies on these writes sending
            // no notices of their own during a load.
            SetNavn(record.Navn);
            SetAntal(record.Antal);
            SetVersion(record.Version);
        }
    }

    void UserSerialize(bool Save) override
    {
        inherited::UserSerialize(Save);
        ++UserSerialized;
    }

    // Self is the class the save was asked for, not the class that defines the hook, so a call for
    // TPSpecialVare logs that name although the hook belongs to TPVare.
    static void BeginSave(const TKOVClass *Self) { Hooks.append(QStringLiteral("BeginSave:") + Self->ClassName()); }

    static inline int Alive = 0;
    static inline QStringList Hooks;
    bool FailSave = false;
    int UserSerialized = 0;
    QList<bool> LoadingSeen;
    QList<TKOVEditSession *> SessionSeen;

protected:
    ~TPVare() override { --Alive; }

private:
    QString FNavn;
    int FAntal = 0;
};

// A subclass the store may name for an id asked of TPVare.
class TPSpecialVare : public TPVare
{
    KOV_CLASS(TPSpecialVare, TPVare)

protected:
    ~TPSpecialVare() override = default;
};

KOV_BEGIN_CLASS(TPVare, TKOVPersistentForretningsKlasse)
    .Property("Navn", &TPVare::Navn, &TPVare::SetNavn)
    .Property("Antal", &TPVare::Antal, &TPVare::SetAntal);
KOV_END_CLASS

KOV_BEGIN_CLASS(TPSpecialVare, TPVare);
KOV_END_CLASS

class KOVPersistentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The base class is registered before its subclass, and TearDown removes them in the
        // opposite order.
        RegisterClass(TPVare::StaticClass());
        RegisterClass(TPSpecialVare::StaticClass());
        gRecords.clear();
        gLoads = 0;
        TPVare::Hooks.clear();
        FAliveBefore = TPVare::Alive;
    }

    void TearDown() override
    {
        // The held references go back first, while the classes are still registered. Only then can
        // the live count be compared.
        for (TKOVForretningsKlasse *obj : std::as_const(FHeld))
            obj->Free();
        UnRegisterClass(TPSpecialVare::StaticClass());
        UnRegisterClass(TPVare::StaticClass());
        EXPECT_EQ(TPVare::Alive, FAliveBefore) << "objects left behind";
    }

    // Keeps a reference until the test ends.
    template<class T>
    T *Hold(T *Obj)
    {
        if (Obj)
            FHeld.append(Obj);
        return Obj;
    }

    TPVare *Load(const QString &Id) { return Hold(static_cast<TPVare *>(TPVare::StaticClass()->Find(Id))); }

    QList<TKOVForretningsKlasse *> FHeld;
    int FAliveBefore = 0;
};

// ---------------------------------------------------------------------------------------------------
// Find

TEST_F(KOVPersistentTest, FindWithEmptyIdAnswersNilWithoutLoading)
{
    EXPECT_EQ(TPVare::StaticClass()->Find(QString()), nullptr);
    EXPECT_EQ(gLoads, 0);
}

TEST_F(KOVPersistentTest, FindLoadsAMissingObjectAndRegistersIt)
{
    // The fields are class name, Navn, Antal and version. The class name is empty, so the object
    // stays a TPVare.
    gRecords[QStringLiteral("p7")] = {QString(), QStringLiteral("Hvede"), 12, 4};
    TPVare *vare = Load(QStringLiteral("p7"));
    ASSERT_NE(vare, nullptr);
    EXPECT_EQ(vare->Navn(), QStringLiteral("Hvede"));
    EXPECT_EQ(vare->Antal(), 12);
    EXPECT_EQ(vare->Version(), 4);
    EXPECT_TRUE(vare->Stored());
    EXPECT_FALSE(vare->Loading());
    EXPECT_TRUE(vare->Tracking());
    // The single reference is the one Find returned and Hold now keeps.
    EXPECT_EQ(TaskBroker()->GetRefCount(vare), 1);

    // The second find answers the live object with a reference of its own and does not load.
    TKOVForretningsKlasse *again = TPVare::StaticClass()->Find(QStringLiteral("p7"));
    EXPECT_EQ(again, vare);
    EXPECT_EQ(gLoads, 1);
    EXPECT_EQ(TaskBroker()->GetRefCount(vare), 2);
    // Returns the second reference. Without this the object would survive TearDown and fail the
    // live count.
    again->Free();
}

TEST_F(KOVPersistentTest, FindOfAnIdTheStoreDoesNotKnowLeavesNothingBehind)
{
    EXPECT_EQ(TPVare::StaticClass()->Find(QStringLiteral("ukendt")), nullptr);
    EXPECT_EQ(gLoads, 1);
    // The load ran on an instance made for the purpose, and that instance must be gone again.
    EXPECT_EQ(TPVare::Alive, FAliveBefore);
}

TEST_F(KOVPersistentTest, FindOfADeletingObjectAnswersNil)
{
    // An empty record is enough, since the load asks only whether the id exists.
    gRecords[QStringLiteral("p1")] = {};
    TPVare *vare = Load(QStringLiteral("p1"));
    ASSERT_NE(vare, nullptr);
    vare->DoDeleteObject(nullptr);
    gLoads = 0;
    // The record is still in the store and the object still in memory, yet neither may be handed
    // out: no load is tried and the reference count stays at 1.
    EXPECT_EQ(TPVare::StaticClass()->Find(QStringLiteral("p1")), nullptr);
    EXPECT_EQ(gLoads, 0);
    EXPECT_EQ(TaskBroker()->GetRefCount(vare), 1);
}

TEST_F(KOVPersistentTest, FindReturnsTheSubclassTheStoreNames)
{
    gRecords[QStringLiteral("s1")] = {QStringLiteral("TPSpecialVare"), QStringLiteral("Byg"), 1, 1};
    TPVare *vare = Load(QStringLiteral("s1"));
    ASSERT_NE(vare, nullptr);
    EXPECT_EQ(vare->ClassType(), TPSpecialVare::StaticClass());
    EXPECT_EQ(vare->Navn(), QStringLiteral("Byg"));
    EXPECT_EQ(TaskBroker()->GetRefCount(vare), 1);
    // One more object than before, not two: no TPVare from the start of the load may remain beside
    // the subclass object.
    EXPECT_EQ(TPVare::Alive, FAliveBefore + 1);
}

TEST_F(KOVPersistentTest, FindOfAnIdStoredUnderAnotherBranchAnswersNilAndReleasesIt)
{
    // Asked as the subclass, the store names the base class: that object is no TPSpecialVare.
    gRecords[QStringLiteral("b1")] = {QStringLiteral("TPVare"), QStringLiteral("Rug"), 1, 1};
    EXPECT_EQ(TPSpecialVare::StaticClass()->Find(QStringLiteral("b1")), nullptr);
    EXPECT_EQ(TPVare::Alive, FAliveBefore);
    // The rejected object must also be gone from the broker, or a later search could still come
    // upon it.
    EXPECT_EQ(TaskBroker()->FindObject(QStringLiteral("b1"), TPVare::StaticClass(), true), nullptr);
}

TEST_F(KOVPersistentTest, FindOfALockedClassNeverLoads)
{
    gRecords[QStringLiteral("p1")] = {};
    // While the lock is held, the class is answered from memory alone, even though the store has
    // p1. The returned number is needed to lift the lock again.
    const int lock = TaskBroker()->LockInMemory(TPVare::StaticClass(), nullptr);
    EXPECT_EQ(TPVare::StaticClass()->Find(QStringLiteral("p1")), nullptr);
    EXPECT_EQ(gLoads, 0);
    TaskBroker()->UnlockFromMemory(lock);
}

// ---------------------------------------------------------------------------------------------------
// Partial loads

class KOVPartialLoadTest : public KOVPersistentTest
{
protected:
    void SetUp() override
    {
        KOVPersistentTest::SetUp();
        gRecords[QStringLiteral("p1")] = {QString(), QStringLiteral("Gammel"), 5, 3};
        // The object is loaded in full and afterwards declared partial, so in memory it has Antal
        // 5 from the start. A test that changes the store can therefore tell the old value from a
        // completed one.
        FVare = Load(QStringLiteral("p1"));
        ASSERT_NE(FVare, nullptr);
        // The store brought only Navn.
        FVare->SetLoadedProperties(std::make_unique<QStringList>(QStringList{QStringLiteral("Navn")}));
        // Forgets the load made by this setup.
        gLoads = 0;
    }

    TPVare *FVare = nullptr;
};

TEST_F(KOVPartialLoadTest, ReadsLoadOnlyForPropertiesThePartialLoadDidNotBring)
{
    const struct
    {
        // The second row shows that the names of loaded properties are compared without regard to
        // case.
        const char *Property;
        int Loads;
    } cases[] = {{"Navn", 0}, {"navn", 0}, {"Antal", 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Property);
        // Makes the object partial again for each row, since reading Antal completes it.
        FVare->SetLoadedProperties(std::make_unique<QStringList>(QStringList{QStringLiteral("Navn")}));
        gLoads = 0;
        FVare->GetPropertyByName(QString::fromLatin1(c.Property));
        EXPECT_EQ(gLoads, c.Loads);
        EXPECT_EQ(FVare->IsPartiallyLoaded(), c.Loads == 0);
        EXPECT_EQ(FVare->IsPropertyLoaded(QStringLiteral("Antal")), c.Loads == 1);
    }
    // Completed once, the object stays complete.
    FVare->GetPropertyByName(QStringLiteral("Antal"));
    // The hook that runs before a read must not load a complete object either.
    FVare->OnPreGetProperty(QStringLiteral("Antal"));
    EXPECT_EQ(gLoads, 1);
}

TEST_F(KOVPartialLoadTest, AnyWriteCompletesTheObjectFirst)
{
    // Only the amount changes. The version stays at 3, so completing the object is allowed.
    gRecords[QStringLiteral("p1")].Antal = 9;
    // Navn was among the loaded properties, yet writing it still loads. The load has to come
    // before the write: in the opposite order it would put Gammel back over Ny.
    FVare->SetNavn(QStringLiteral("Ny"));
    EXPECT_EQ(gLoads, 1);
    EXPECT_FALSE(FVare->IsPartiallyLoaded());
    EXPECT_EQ(FVare->Antal(), 9);
    EXPECT_EQ(FVare->Navn(), QStringLiteral("Ny"));
}

TEST_F(KOVPartialLoadTest, FailedCompletionsRaiseAndKeepTheObjectPartial)
{
    const struct
    {
        bool Deleted;
        int Code;
        const char *Message;
    } cases[] = {
        {false, 10,
            "TKOVPersistentForretningsKlasse.CheckPartialLoad: Version differs after loading entire object. [TPVare: "
            "p1]"},
        {true, 11,
            "TKOVPersistentForretningsKlasse.CheckPartialLoad: Partially loaded object deleted by other user. [TPVare: "
            "p1]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Code);
        // The object is at version 3 and the store now at 4, which gives code 10. Removing the
        // record instead gives code 11.
        gRecords[QStringLiteral("p1")] = {QString(), QStringLiteral("Gammel"), 5, 4};
        if (c.Deleted)
            gRecords.remove(QStringLiteral("p1"));
        // Caught by hand because the message and the error object inside the exception are checked
        // too.
        try {
            FVare->GetPropertyByName(QStringLiteral("Antal"));
            ADD_FAILURE() << "no exception";
        } catch (const EKOVPartialLoadException &e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(c.Message));
            ASSERT_NE(e.Error(), nullptr);
            EXPECT_EQ(e.Error()->Code(), c.Code);
            EXPECT_TRUE(e.Error()->PropertyName().isEmpty());
            EXPECT_TRUE(e.Error()->Text().isEmpty());
        }
        ASSERT_TRUE(FVare->IsPartiallyLoaded());
        EXPECT_EQ(*FVare->LoadedProperties(), QStringList{QStringLiteral("Navn")});
        // The object stays at 3 although the store says 4. Had it taken the new version, the next
        // attempt would find no difference and wrongly succeed.
        EXPECT_EQ(FVare->Version(), 3);
    }
}

TEST_F(KOVPartialLoadTest, ASortByAPropertyThePartialLoadDidNotBringCompletesTheObjectFirst)
{
    // The store has since counted 9 of the partial object, between its 5 and the other object's 7.
    const struct
    {
        // By Navn, Gammel comes before Ny and nothing is loaded. By Antal, the completed 9 comes
        // after 7, while the old 5 would have put the partial object first.
        const char *Property;
        int Loads;
        bool PartialFirst;
    } cases[] = {{"Navn", 0, true}, {"Antal", 1, false}};
    TPVare *other = Hold(CreateNew<TPVare>());
    other->SetNavn(QStringLiteral("Ny"));
    other->SetAntal(7);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Property);
        gRecords[QStringLiteral("p1")].Antal = 9;
        FVare->SetLoadedProperties(std::make_unique<QStringList>(QStringList{QStringLiteral("Navn")}));
        gLoads = 0;
        TKOVObjectList list;
        list.Add(other);
        list.Add(FVare);
        list.AddSortProperty(QString::fromLatin1(c.Property), false);
        list.Sort();
        EXPECT_EQ(gLoads, c.Loads);
        EXPECT_EQ(list.Objects(0), c.PartialFirst ? static_cast<TKOVForretningsKlasse *>(FVare) : other);
        list.Clear();
    }
}

// ---------------------------------------------------------------------------------------------------
// Refresh

TEST_F(KOVPersistentTest, RefreshOfANewObjectDoesNothing)
{
    auto *vare = Hold(CreateNew<TPVare>());
    vare->SetNavn(QStringLiteral("Ny"));
    // An object that was never stored has nothing to reload. False here means that it was not
    // found deleted.
    EXPECT_FALSE(vare->RefreshObject());
    EXPECT_EQ(gLoads, 0);
    EXPECT_EQ(vare->Navn(), QStringLiteral("Ny"));
}

TEST_F(KOVPersistentTest, RefreshReloadsAndTellsTheViews)
{
    gRecords[QStringLiteral("p1")] = {QString(), QStringLiteral("Gammel"), 1, 1};
    TPVare *vare = Load(QStringLiteral("p1"));
    TNoticeRecorder view;
    vare->AttachView(&view);
    // Changes the record behind the object's back, as another user's save would.
    gRecords[QStringLiteral("p1")].Navn = QStringLiteral("Ændret");

    EXPECT_FALSE(vare->RefreshObject());
    EXPECT_EQ(vare->Navn(), QStringLiteral("Ændret"));
    // One notice for the whole object; the load itself is not tracked.
    ASSERT_EQ(view.Notices.size(), 1);
    EXPECT_EQ(view.Notices[0].Kind, KOVNotice::Changed);
    EXPECT_TRUE(view.Notices[0].PropertyName.isEmpty());
    // The view is a local variable while the object lives until TearDown, so it must be detached
    // before it goes out of scope.
    vare->DetachView(&view);
}

TEST_F(KOVPersistentTest, RefreshOfAVanishedObjectDeletesItInMemory)
{
    gRecords[QStringLiteral("p1")] = {};
    TPVare *vare = Load(QStringLiteral("p1"));
    TNoticeRecorder view;
    vare->AttachView(&view);
    gRecords.clear();

    // True tells the caller that the record is gone. The object is marked as deleting and its
    // views hear of it, but the test's reference stays valid.
    EXPECT_TRUE(vare->RefreshObject());
    EXPECT_TRUE(vare->IsDeleting());
    EXPECT_EQ(view.Kinds(), QList<int>{KOVNotice::Deleted});
    vare->DetachView(&view);
}

TEST_F(KOVPersistentTest, RefreshObjectsReloadsTheListOrEveryLiveObject)
{
    gRecords[QStringLiteral("p1")] = {QString(), QStringLiteral("a"), 1, 1};
    gRecords[QStringLiteral("p2")] = {QString(), QStringLiteral("b"), 1, 1};
    TPVare *one = Load(QStringLiteral("p1"));
    TPVare *two = Load(QStringLiteral("p2"));
    // Not a persistent object. It stands in the list to show that a refresh copes with such
    // entries.
    auto *person = Hold(CreateNew<TTestPerson>());
    gRecords[QStringLiteral("p1")].Navn = QStringLiteral("a2");
    gRecords[QStringLiteral("p2")].Navn = QStringLiteral("b2");

    TKOVObjectList list;
    list.Add(one);
    list.Add(person);
    one->RefreshObjects(&list);
    list.Clear();
    EXPECT_EQ(one->Navn(), QStringLiteral("a2"));
    EXPECT_EQ(two->Navn(), QStringLiteral("b"));

    // Without a list the refresh covers every live object, so two is now reloaded although nobody
    // named it.
    one->RefreshObjects(nullptr);
    EXPECT_EQ(two->Navn(), QStringLiteral("b2"));
}

// ---------------------------------------------------------------------------------------------------
// Save

TEST_F(KOVPersistentTest, SavingANewObjectMarksTheClassListsOutOfDate)
{
    const std::unique_ptr<TKOVHint> hint(TPVare::StaticClass()->CreateHint());
    TKOVObjectList *list = TPVare::StaticClass()->List(hint.get());
    auto *vare = Hold(CreateNew<TPVare>());

    vare->SaveObject();
    // A list fetched earlier cannot contain an object stored after it, so the first save marks it
    // as out of date.
    EXPECT_FALSE(list->UpToDate());
    EXPECT_TRUE(vare->Stored());
    EXPECT_TRUE(vare->LastDirection());
    EXPECT_EQ(gRecords.value(vare->ObjectID()).Version, 2);

    // A stored object's save does not.
    list->SetUpToDate(true);
    vare->SaveObject();
    EXPECT_TRUE(list->UpToDate());
    FreeAndNilObjectList(list);
}

TEST_F(KOVPersistentTest, SaveUsesUserSerializeWhenAsked)
{
    auto *vare = Hold(CreateNew<TPVare>());
    vare->SetUserSerialization(true);
    vare->SaveObject();
    EXPECT_EQ(vare->UserSerialized, 1);
    EXPECT_TRUE(vare->Stored());
    // The user's own serialization replaces CopyState altogether, so the store never gets a
    // record.
    EXPECT_FALSE(gRecords.contains(vare->ObjectID()));
}

TEST_F(KOVPersistentTest, TheSaveSessionIsSetOnlyWhileSaving)
{
    auto *vare = Hold(CreateNew<TPVare>());
    TKOVEditSession session;
    vare->SaveObjectWithEditSession(&session);
    // Exactly one entry: the save copied the state once, with the session in place.
    EXPECT_EQ(vare->SessionSeen, QList<TKOVEditSession *>{&session});
    EXPECT_FALSE(vare->IsSavingInSession());

    vare->FailSave = true;
    EXPECT_THROW(vare->SaveObjectWithEditSession(&session), EKOVSaveException);
    // The session must be cleared on the way out of a failed save as well, or the object would
    // keep a pointer to this local variable.
    EXPECT_EQ(vare->SaveSession(), nullptr);
}

TEST_F(KOVPersistentTest, TheLoadingFlagIsSetOnlyForLoads)
{
    gRecords[QStringLiteral("p1")] = {};
    TPVare *vare = Load(QStringLiteral("p1"));
    vare->SaveObject();
    // One entry from the load and one from the save, in that order.
    EXPECT_EQ(vare->LoadingSeen, (QList<bool>{true, false}));
    EXPECT_FALSE(vare->Loading());
}

// ---------------------------------------------------------------------------------------------------
// Class functions and hints

TEST_F(KOVPersistentTest, ClassFunctionsDispatchToTheMostDerivedDefinition)
{
    TKOVPersistentForretningsKlasse::BeginSaveOf(TPSpecialVare::StaticClass());
    // Classes that are not persistent have no save hooks.
    TKOVPersistentForretningsKlasse::BeginSaveOf(TTestPerson::StaticClass());
    // TPVare defines no EndSave, so this call logs nothing and the list below has a single entry.
    TKOVPersistentForretningsKlasse::EndSaveOf(TPVare::StaticClass());
    EXPECT_EQ(TPVare::Hooks, QStringList{QStringLiteral("BeginSave:TPSpecialVare")});
    // Without an override, the class to load for an id is the class that was asked.
    EXPECT_EQ(TKOVPersistentForretningsKlasse::ClassForLoadOf(TPVare::StaticClass(), QStringLiteral("1")),
        TPVare::StaticClass());
    EXPECT_TRUE(
        TKOVDistributedBusinessObject::StaticClass()->InheritsFrom(TKOVPersistentForretningsKlasse::StaticClass()));
}

TEST_F(KOVPersistentTest, PersistentHintsCarryTheRefreshFlag)
{
    std::unique_ptr<TKOVHint> hint(TPVare::StaticClass()->CreateHint());
    auto *persistent = dynamic_cast<TKOVPersistentHint *>(hint.get());
    ASSERT_NE(persistent, nullptr);
    EXPECT_EQ(persistent->HintClass(), TPVare::StaticClass());
    EXPECT_FALSE(persistent->Refresh());
    persistent->SetRefresh(true);

    // Starts with neither class nor flag, so both values checked below must come from Assign.
    TKOVPersistentHint copy(nullptr);
    copy.Assign(persistent);
    EXPECT_TRUE(copy.Refresh());
    EXPECT_EQ(copy.HintClass(), TPVare::StaticClass());
}

} // namespace KOVPersistentForretningsKlasseTest
