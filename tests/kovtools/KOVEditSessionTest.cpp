/*
 * Drives TKOVEditSession with test objects and a small in-memory store, and checks what a session
 * logs, restores and saves. Between Start and Stop, writes and deletes are logged in the innermost
 * started session; after Stop it can be committed or rolled back. An outermost commit deletes and
 * saves the objects with hooks per class, while a commit into a parent session only hands the
 * entries over. The test classes record store and hook calls in gEvents and keep names in gStored,
 * both emptied before each test, so that whole sequences can be compared.
 */
#include <functional>
#include <memory>
#include <vector>

#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

#include "KOVTestClasses.h"
#include "common/ExceptionText.h"
#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseAssociation.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVPersistentForretningsKlasse.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTaskBroker.h"

namespace KOVEditSessionTest {

// What the store and the save hooks did, in order.
QStringList gEvents;
// The store: ObjectID -> Navn.
QHash<QString, QString> gStored;

class TEKunde;

class TEVare : public TKOVPersistentForretningsKlasse
{
    KOV_CLASS(TEVare, TKOVPersistentForretningsKlasse)

public:
    // Chooses how SaveObject ends: normally, with an error on the object and EKOVSaveException, or
    // with EKOVMultiuserException, which SaveChanges turns into a question to the user.
    enum Failure { NoFailure, SaveFailure, MultiuserFailure };

    TEVare()
        : FLeveret(std::make_unique<TKOVDate>(this, QStringLiteral("Leveret")))
        , FLeverandoer(new TKOVAssociation(this, QStringLiteral("Leverandoer")))
    {
        ++Alive;
    }

    QString Navn() const { return FNavn; }
    void SetNavn(const QString &V)
    {
        // Noted before the write, so a test can tell a setter call made by a rollback from an
        // ordinary one. The other setters do not record this.
        RollingBackSeen.append(IsRollingBack());
        SetField(QStringLiteral("Navn"), FNavn, V);
    }
    int Antal() const { return FAntal; }
    void SetAntal(int V) { SetField(QStringLiteral("Antal"), FAntal, V); }
    QString Konto() const { return FKonto; }
    void SetKonto(const QString &V) { SetField(QStringLiteral("Konto"), FKonto, V); }
    QString KontoID() const { return FKontoID; }
    void SetKontoID(const QString &V) { SetField(QStringLiteral("KontoID"), FKontoID, V); }
    TKOVDate *Leveret() const { return FLeveret.get(); }
    TEKunde *Leverandoer() const;
    void SetLeverandoer(TEKunde *V);

    bool ValidateProperty(const QString &Name) override
    {
        // "ugyldig" is the one name that fails. The result of SetErrorText is returned as the
        // verdict, and 201 is the code that the SaveChanges test expects to be shown.
        if (Name == QLatin1String("Navn") && FNavn == QLatin1String("ugyldig"))
            return SetErrorText(Name, 201, QStringLiteral("Ugyldigt navn"));
        return true;
    }

    bool LoadObject() override
    {
        // An object that was never saved has nothing to read back; gStored.value() would answer an
        // empty name for it.
        if (!gStored.contains(ObjectID()))
            return false;
        return inherited::LoadObject();
    }

    // Serves both directions: with Save on, the name goes into the store, otherwise it is read
    // back. Navn is the only field kept there, so a reload brings back no Antal or Konto. Reading
    // back goes through SetNavn and so counts as a normal write.
    void CopyState(bool Save) override
    {
        inherited::CopyState(Save);
        if (Save)
            gStored[ObjectID()] = FNavn;
        else
            SetNavn(gStored.value(ObjectID()));
    }

    void SaveObject() override
    {
        // Recorded ahead of the failure checks, so a save that was tried and refused still appears
        // in gEvents.
        gEvents.append(QStringLiteral("Save:") + FNavn);
        if (Fail == SaveFailure) {
            // The error has to be on the object before the exception is built from it; SaveChanges
            // then shows 301.
            SetErrorText(QStringLiteral("Navn"), 301, QStringLiteral("Kan ikke gemmes"));
            throw EKOVSaveException(this);
        }
        // This exception carries a text but no object, which fits the conflict cases below, where
        // SaveChanges names no failed object.
        if (Fail == MultiuserFailure)
            throw EKOVMultiuserException(QStringLiteral("Ændret af en anden bruger"));
        inherited::SaveObject();
    }

    // The store deletes at once only outside an edit session.
    void DeleteObject(QObject *Sender) override
    {
        // A delete inside a session comes here with PhysicalDelete() false and leaves the store
        // alone. The commit calls this again, and then the entry is removed and the event written.
        if (PhysicalDelete()) {
            gEvents.append(QStringLiteral("Delete:") + FNavn);
            gStored.remove(ObjectID());
        }
        inherited::DeleteObject(Sender);
    }

    // The save hooks belong to the class, not to an object, so they are static and get the class
    // as an argument. TEKunde inherits them and still logs its own name, as in
    // "BeginSave:TEKunde".
    static void BeginSave(const TKOVClass *Self) { gEvents.append(QStringLiteral("BeginSave:") + Self->ClassName()); }
    static void EndSave(const TKOVClass *Self) { gEvents.append(QStringLiteral("EndSave:") + Self->ClassName()); }
    static void AbortSave(const TKOVClass *Self) { gEvents.append(QStringLiteral("AbortSave:") + Self->ClassName()); }

    Failure Fail = NoFailure;
    // Objects constructed minus objects destroyed, derived classes included. TearDown compares it
    // with the count taken in SetUp to find objects that were left behind.
    static inline int Alive = 0;
    static inline QList<bool> RollingBackSeen;

protected:
    ~TEVare() override
    {
        // The destructor body runs while the members still exist, so the relations are let go
        // before the owned date is destroyed. FLeverandoer is a plain pointer that this class does
        // not delete itself.
        ReleaseAssociations();
        --Alive;
    }

private:
    QString FNavn;
    int FAntal = 0;
    QString FKonto;
    QString FKontoID;
    std::unique_ptr<TKOVDate> FLeveret;
    TKOVAssociation *FLeverandoer;
};

// Differs from TEVare only in being a class of its own, so one commit can involve two class names
// and an object can have a Leverandoer of another class.
class TEKunde : public TEVare
{
    KOV_CLASS(TEKunde, TEVare)

protected:
    ~TEKunde() override = default;
};

// Never entered in the class registry.
class TEUregistreret : public TEVare
{
    KOV_CLASS(TEUregistreret, TEVare)

protected:
    ~TEUregistreret() override = default;
};

// Defined here because the cast needs the complete TEKunde. It is not checked at run time and
// relies on the relation being registered for TEKunde, as SetUp does.
TEKunde *TEVare::Leverandoer() const
{
    return static_cast<TEKunde *>(FLeverandoer->AsObject());
}

void TEVare::SetLeverandoer(TEKunde *V)
{
    FLeverandoer->SetAsObject(V);
}

// Logging, change queries and rollback refer to properties by these names. Leveret has no setter,
// yet its changes are logged and rolled back too, since they are made on the date that the
// property answers.
KOV_BEGIN_CLASS(TEVare, TKOVPersistentForretningsKlasse)
    .Property("Navn", &TEVare::Navn, &TEVare::SetNavn)
    .Property("Antal", &TEVare::Antal, &TEVare::SetAntal)
    .Property("Konto", &TEVare::Konto, &TEVare::SetKonto)
    .Property("KontoID", &TEVare::KontoID, &TEVare::SetKontoID)
    .ReadOnly("Leveret", &TEVare::Leveret)
    .Property("Leverandoer", &TEVare::Leverandoer, &TEVare::SetLeverandoer);
KOV_END_CLASS

KOV_BEGIN_CLASS(TEKunde, TEVare);
KOV_END_CLASS

KOV_BEGIN_CLASS(TEUregistreret, TEVare);
KOV_END_CLASS

class TTestAction : public TActionLog
{
public:
    explicit TTestAction(QString Name)
        : FName(std::move(Name))
    { }
    void Execute() override { gEvents.append(QStringLiteral("Execute:") + FName); }
    void Undo() override { gEvents.append(QStringLiteral("Undo:") + FName); }

private:
    QString FName;
};

// Global because qInstallMessageHandler takes a plain function pointer, which cannot carry a
// test's own list.
QStringList gDebugMessages;

void CaptureMessage(QtMsgType, const QMessageLogContext &, const QString &Message)
{
    gDebugMessages.append(Message);
}

class KOVEditSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Declared once; the broker keeps the first definition of a relation.
        AssociationBroker()->RegisterAssociation(
            TEVare::StaticClass(), QStringLiteral("Leverandoer"), TEKunde::StaticClass(), QString());
        RegisterClass(TEVare::StaticClass());
        RegisterClass(TEKunde::StaticClass());
        gEvents.clear();
        gStored.clear();
        TEVare::RollingBackSeen.clear();
        // Taken per test, so objects that were alive before it do not disturb the comparison in
        // TearDown.
        FAliveBefore = TEVare::Alive;
        // Message boxes are answered with OK and their texts kept, so a test neither waits for a
        // user nor loses the message.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FMessageBoxes.append(Request.Text);
            return KOVMessageBox::IDOK;
        });
    }

    void TearDown() override
    {
        // The hook captures this fixture and has to be removed before the fixture is destroyed.
        SetMessageBoxHook({});
        // Sessions are locals of the test body, so the references held by their entries are gone
        // by now. The objects must be freed before the live count is checked below.
        for (TKOVForretningsKlasse *obj : std::as_const(FHeld))
            obj->Free();
        UnRegisterClass(TEKunde::StaticClass());
        UnRegisterClass(TEVare::StaticClass());
        EXPECT_EQ(TEVare::Alive, FAliveBefore) << "objects left behind";
        EXPECT_EQ(TaskBroker()->CurrentEditSession(), nullptr);
    }

    // A new object with a name, created outside any session and already stored.
    template<class T = TEVare>
    T *Stored(const QString &Navn)
    {
        T *obj = CreateNew<T>();
        FHeld.append(obj);
        obj->SetNavn(Navn);
        obj->SaveObject();
        // Hides the save made during preparation. It empties the whole list, so call Stored before
        // the steps whose events are to be checked.
        gEvents.clear();
        return obj;
    }

    // Leaves the object for TearDown to free and returns it, so it can be wrapped around a
    // CreateNew call. An object from Stored is already in the list and must not be held again, or
    // it would be freed twice.
    template<class T>
    T *Hold(T *Obj)
    {
        FHeld.append(Obj);
        return Obj;
    }

    // Runs F between Start and Stop of the session.
    static void Within(TKOVEditSession &EditSession, const std::function<void()> &F)
    {
        // F must not throw, since Stop follows as a plain call and would be passed over. Tests
        // commit and roll back after this returns, because both do nothing while the session is
        // started.
        EditSession.Start();
        F();
        EditSession.Stop();
    }

    // The codes the system object was asked to show.
    std::vector<int> Shown() const
    {
        return std::vector<int>(FSystem.System->ShownCodes.begin(), FSystem.System->ShownCodes.end());
    }

    TTestSystemScope FSystem;
    QList<TKOVForretningsKlasse *> FHeld;
    QStringList FMessageBoxes;
    int FAliveBefore = 0;
};

// ---------------------------------------------------------------------------------------------------
// Start and Stop

TEST_F(KOVEditSessionTest, StopWithoutStartRaises)
{
    TKOVEditSession session;
    EXPECT_EQ(
        MessageOf([&] { session.Stop(); }), QStringLiteral("TKOVEditSession.Stop: Stop called more times than Start"));
}

TEST_F(KOVEditSessionTest, StartsNestAndStopsMustMatchTheInnermostSession)
{
    TKOVEditSession outer;
    TKOVEditSession inner;
    outer.Start();
    outer.Start();
    EXPECT_EQ(outer.StartCount(), 2);
    EXPECT_EQ(TaskBroker()->CurrentEditSession(), &outer);
    inner.Start();
    EXPECT_EQ(TaskBroker()->CurrentEditSession(), &inner);

    // outer has two starts left, but inner was started last, so the Stop is refused and the count
    // stays at 2.
    EXPECT_EQ(
        MessageOf([&] { outer.Stop(); }), QStringLiteral("TKOVEditSession.Stop: Stop called with no matching Start"));
    EXPECT_EQ(outer.StartCount(), 2);

    inner.Stop();
    EXPECT_EQ(TaskBroker()->CurrentEditSession(), &outer);
    // Two starts need two stops: after this one the count is 1 and outer is still the current
    // session.
    outer.Stop();
    EXPECT_EQ(TaskBroker()->CurrentEditSession(), &outer);
    outer.Stop();
    EXPECT_EQ(TaskBroker()->CurrentEditSession(), nullptr);
}

TEST_F(KOVEditSessionTest, ASessionDestroyedWhileStartedDropsItsEntriesAndIsReported)
{
    TEVare *vare = Stored(QStringLiteral("a"));
    gDebugMessages.clear();
    // The destructor reports through a Qt message and not an exception, so the message is caught
    // with a handler. The previous handler goes back before the checks.
    const QtMessageHandler previous = qInstallMessageHandler(CaptureMessage);
    {
        // Kept on the heap so that it can be destroyed at a chosen point while still started.
        auto session = std::make_unique<TKOVEditSession>();
        session->Start();
        vare->SetNavn(QStringLiteral("b"));
        // One reference without any entries, plus one for the logged Navn.
        EXPECT_EQ(TaskBroker()->GetRefCount(vare), 2);
        session.reset();
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(
        gDebugMessages, QStringList{QStringLiteral("TKOVRealEditSession.Destroy: Stop called fewer times than Start")});
    EXPECT_EQ(TaskBroker()->GetRefCount(vare), 1);
    EXPECT_FALSE(vare->IsChanged());
    // The identity map does not keep the destroyed session as its current one.
    EXPECT_EQ(TaskBroker()->CurrentEditSession(), nullptr);
}

// ---------------------------------------------------------------------------------------------------
// Logging and rollback

TEST_F(KOVEditSessionTest, OnlyTheFirstOldValueIsLoggedAndRollbackRestoresIt)
{
    TEVare *vare = Stored(QStringLiteral("a"));
    TKOVEditSession session;
    Within(session, [&] {
        vare->SetNavn(QStringLiteral("b"));
        // Navn already has an entry, so "b" is not logged and rollback goes straight back to "a".
        vare->SetNavn(QStringLiteral("c"));
        vare->SetAntal(5);
    });
    EXPECT_TRUE(session.HasChanges());
    EXPECT_TRUE(vare->IsChanged());
    EXPECT_TRUE(session.IsPropertyChanged(vare, QStringLiteral("Navn")));
    // One reference per entry: Navn and Antal.
    EXPECT_EQ(TaskBroker()->GetRefCount(vare), 3);

    session.Rollback();
    EXPECT_EQ(vare->Navn(), QStringLiteral("a"));
    EXPECT_EQ(vare->Antal(), 0);
    EXPECT_FALSE(session.HasChanges());
    // IsChanged follows the log entries: once they are gone it is false, and their references are
    // released too.
    EXPECT_FALSE(vare->IsChanged());
    EXPECT_EQ(TaskBroker()->GetRefCount(vare), 1);
}

TEST_F(KOVEditSessionTest, AnEntryForAPropertyCoversTheNameFollowedByID)
{
    const struct
    {
        // The rule works in one direction: an entry for Konto answers for KontoID, while one for
        // KontoID says nothing about Konto. Case counts, and a shorter beginning such as "Kont"
        // does not match.
        const char *Logged;
        const char *Asked;
        bool Changed;
    } cases[] = {
        {"Konto", "Konto", true},
        {"Konto", "KontoID", true},
        {"Konto", "konto", false},
        {"Konto", "Kont", false},
        {"KontoID", "Konto", false},
        {"KontoID", "KontoID", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(QLatin1String(c.Logged), QLatin1String(c.Asked)).toStdString());
        // A new object and session per row, so no earlier entry can give the answer.
        TEVare *vare = Stored(QStringLiteral("v"));
        TKOVEditSession session;
        Within(session, [&] { vare->SetPropertyByName(QString::fromLatin1(c.Logged), QStringLiteral("x")); });
        EXPECT_EQ(session.IsPropertyChanged(vare, QString::fromLatin1(c.Asked)), c.Changed);
    }
}

TEST_F(KOVEditSessionTest, TypedValuesAndRelationsAreLoggedByTheirValue)
{
    TEVare *vare = Stored(QStringLiteral("v"));
    TEKunde *foer = Stored<TEKunde>(QStringLiteral("k1"));
    TEKunde *efter = Stored<TEKunde>(QStringLiteral("k2"));
    // Written outside a session and therefore not logged. This is the state that the rollback has
    // to bring back.
    vare->Leveret()->SetAsInteger(20240131);
    vare->SetLeverandoer(foer);
    const QVariant dato = vare->Leveret()->AsVariant();

    TKOVEditSession session;
    Within(session, [&] {
        vare->Leveret()->SetAsInteger(20250228);
        vare->SetLeverandoer(efter);
    });
    EXPECT_TRUE(session.IsPropertyChanged(vare, QStringLiteral("Leveret")));
    EXPECT_TRUE(session.IsPropertyChanged(vare, QStringLiteral("Leverandoer")));

    session.Rollback();
    EXPECT_EQ(vare->Leveret()->AsVariant(), dato);
    EXPECT_EQ(vare->Leverandoer(), foer);
    // The relation's stored ID has to return together with the object pointer.
    EXPECT_EQ(vare->FindAssociation(QStringLiteral("Leverandoer"))->AsID(), foer->ObjectID());
    vare->SetLeverandoer(nullptr);
}

TEST_F(KOVEditSessionTest, NewObjectsCountAsChangedAndSurviveRollback)
{
    TKOVEditSession session;
    TEVare *ny = nullptr;
    // Created while the session is started, which is what gives the object an entry and makes it
    // count as changed.
    Within(session, [&] { ny = Hold(CreateNew<TEVare>()); });
    EXPECT_TRUE(ny->IsChanged());
    EXPECT_TRUE(session.HasChanges());

    session.Rollback();
    EXPECT_FALSE(ny->IsChanged());
    // Rollback drops the entry but does not destroy the new object, which the test still holds
    // with the one remaining reference.
    EXPECT_TRUE(ny->IsLive());
    EXPECT_EQ(TaskBroker()->GetRefCount(ny), 1);
}

TEST_F(KOVEditSessionTest, DeletesWaitForTheCommitAndRollbackUndoesThem)
{
    TEVare *vare = Stored(QStringLiteral("v"));
    TNoticeRecorder view;
    vare->AttachView(&view);
    TKOVEditSession session;
    Within(session, [&] { vare->DeleteObject(nullptr); });
    EXPECT_TRUE(vare->IsDeleting());
    EXPECT_TRUE(gEvents.isEmpty());
    // A delete alone is no change of the object.
    EXPECT_FALSE(vare->IsChanged());
    EXPECT_TRUE(session.HasChanges());

    session.Rollback();
    EXPECT_FALSE(vare->IsDeleting());
    // A view hears of both the delete and its undoing, although the store was never touched.
    EXPECT_EQ(view.Kinds(), (QList<int>{KOVNotice::Deleted, KOVNotice::DeleteUndone}));
    EXPECT_FALSE(session.HasChanges());
    // The view is a local and is gone before TearDown frees vare, so it must be detached here.
    vare->DetachView(&view);
}

TEST_F(KOVEditSessionTest, ADeleteIsUndoneEvenWhenALaterEntryHoldsTheSameObject)
{
    TEVare *vare = Stored(QStringLiteral("v"));
    TKOVEditSession first;
    TKOVEditSession second;
    Within(first, [&] { vare->DeleteObject(nullptr); });
    // An empty property name logs the object without naming a property, which gives the second
    // session an entry that holds the same object.
    Within(second, [&] { second.LogPropertyChange(vare, QString()); });

    first.Rollback();
    EXPECT_FALSE(vare->IsDeleting());
    EXPECT_TRUE(second.HasChanges());
}

TEST_F(KOVEditSessionTest, TheOldestValueSurvivesUntilTheLaterSessionRollsBack)
{
    TEVare *vare = Stored(QStringLiteral("a"));
    TKOVEditSession first;
    TKOVEditSession second;
    Within(first, [&] { vare->SetNavn(QStringLiteral("b")); });
    Within(second, [&] { vare->SetNavn(QStringLiteral("c")); });

    // The name was changed again in the second session, so "a" cannot be written back yet and "c"
    // stays. The old value is passed on: rolling back the second session then gives "a", not the
    // "b" that stood when that session began.
    first.Rollback();
    EXPECT_EQ(vare->Navn(), QStringLiteral("c"));
    second.Rollback();
    EXPECT_EQ(vare->Navn(), QStringLiteral("a"));
}

TEST_F(KOVEditSessionTest, LinkedSessionsRollBackFirstAndTheFlagHoldsThroughout)
{
    TEVare *one = Stored(QStringLiteral("1"));
    TEVare *two = Stored(QStringLiteral("2"));
    TKOVEditSession parent;
    TKOVEditSession child;
    child.SetKOVEditSession(&parent);
    Within(child, [&] { one->SetNavn(QStringLiteral("1*")); });
    Within(parent, [&] { two->SetNavn(QStringLiteral("2*")); });
    // The preparation above also went through SetNavn, so the list is emptied to leave only the
    // writes made by the rollback.
    TEVare::RollingBackSeen.clear();

    // Rolling back the parent takes the linked child along. One name is restored in each session,
    // which gives two setter calls, both with the flag on, and the flag is off again afterwards.
    parent.Rollback();
    EXPECT_EQ(one->Navn(), QStringLiteral("1"));
    EXPECT_EQ(two->Navn(), QStringLiteral("2"));
    EXPECT_EQ(TEVare::RollingBackSeen, (QList<bool>{true, true}));
    EXPECT_FALSE(IsRollingBack());
}

TEST_F(KOVEditSessionTest, ActionsRunAtCommitAndAreUndoneAtRollback)
{
    TKOVEditSession session;
    // An action can be logged without Start. Both outcomes empty the log, so the commit further
    // down executes "y" but not the "x" that was already undone.
    session.LogAction(std::make_unique<TTestAction>(QStringLiteral("x")));
    session.Rollback();
    session.LogAction(std::make_unique<TTestAction>(QStringLiteral("y")));
    session.Commit();
    EXPECT_EQ(gEvents, (QStringList{QStringLiteral("Undo:x"), QStringLiteral("Execute:y")}));
    EXPECT_FALSE(session.HasChanges());
}

TEST_F(KOVEditSessionTest, ANameWithoutAPublishedPropertyIsNotWrittenBack)
{
    TEVare *vare = Stored(QStringLiteral("a"));
    TKOVEditSession session;
    Within(session, [&] {
        // Logging accepts a name that the class does not publish. Rollback passes over that entry
        // and must still go on to restore Navn.
        session.LogPropertyChange(vare, QStringLiteral("Ukendt"));
        vare->SetNavn(QStringLiteral("b"));
    });
    EXPECT_NO_THROW(session.Rollback());
    EXPECT_EQ(vare->Navn(), QStringLiteral("a"));
    EXPECT_FALSE(session.HasChanges());
}

TEST_F(KOVEditSessionTest, AnEntryForAnUnregisteredObjectDoesNotDestroyIt)
{
    // Made with plain new and kept out of FHeld, so the test has to end it with
    // DestroyUnregistered, or the live count would be off.
    auto *loose = new TEVare;
    loose->SetObjectID(QStringLiteral("løs"));
    {
        TKOVEditSession session;
        Within(session, [&] { loose->SetNavn(QStringLiteral("x")); });
        EXPECT_TRUE(loose->IsChanged());
    }
    // The session is gone and has given up its entry for the object; giving up that entry must not
    // free the object.
    EXPECT_TRUE(loose->IsLive());
    EXPECT_FALSE(loose->IsChanged());
    loose->DestroyUnregistered();
}

TEST_F(KOVEditSessionTest, CommitAndRollbackOfAStartedSessionDoNothing)
{
    TEVare *vare = Stored(QStringLiteral("a"));
    TKOVEditSession session;
    session.Start();
    vare->SetNavn(QStringLiteral("b"));
    // The start count is still 1, so neither call has an effect: nothing is saved, "b" stays, and
    // the entry is there for the rollback after Stop.
    session.Commit();
    session.Rollback();
    session.Stop();
    EXPECT_TRUE(gEvents.isEmpty());
    EXPECT_EQ(vare->Navn(), QStringLiteral("b"));
    EXPECT_TRUE(session.HasChanges());
    session.Rollback();
}

// ---------------------------------------------------------------------------------------------------
// Parent sessions

TEST_F(KOVEditSessionTest, ACircularParentLinkIsRefusedAndTheOldLinkKept)
{
    TKOVEditSession oldParent;
    TKOVEditSession a;
    TKOVEditSession b;
    b.SetKOVEditSession(&oldParent);
    a.SetKOVEditSession(&b);

    // a already has b as its parent, so putting b under a would close a ring, and a under itself
    // is the shortest ring. Each attempt gives a message box and no exception, and the links made
    // before stay in force on both sides.
    b.SetKOVEditSession(&a);
    a.SetKOVEditSession(&a);
    EXPECT_EQ(FMessageBoxes, QStringList(2, QStringLiteral("Error: Circular EditSession linking")));
    EXPECT_EQ(b.KOVEditSession(), &oldParent);
    EXPECT_EQ(oldParent.LinkedSessions(), QList<TKOVEditSession *>{&b});
    EXPECT_EQ(a.KOVEditSession(), &b);
    EXPECT_TRUE(a.LinkedSessions().isEmpty());

    // Clearing the parent also takes the session off the old parent's list.
    b.SetKOVEditSession(nullptr);
    EXPECT_TRUE(oldParent.LinkedSessions().isEmpty());
}

TEST_F(KOVEditSessionTest, ChildrenOfADestroyedParentLoseTheirLink)
{
    TKOVEditSession child;
    {
        TKOVEditSession parent;
        child.SetKOVEditSession(&parent);
    }
    EXPECT_EQ(child.KOVEditSession(), nullptr);
    // With the link cleared this is an outermost commit with an empty log; it must not reach for
    // the destroyed parent.
    child.Commit();
}

TEST_F(KOVEditSessionTest, ValidationIsSkippedOnlyByAChildThatAsksForIt)
{
    TKOVEditSession parent;
    const struct
    {
        bool HasParent;
        bool PerformValidate;
        // Turning validation off has an effect only below a parent: the first row has the flag off
        // but no parent, and still validates.
        bool Validates;
    } cases[] = {{false, false, true}, {true, true, true}, {true, false, false}};
    for (const auto &c : cases) {
        TKOVEditSession session;
        session.SetKOVEditSession(c.HasParent ? &parent : nullptr);
        session.SetKOVPerformValidate(c.PerformValidate);
        EXPECT_EQ(session.PerformsValidation(), c.Validates);
    }
}

TEST_F(KOVEditSessionTest, ACommitIntoAParentSavesNothingUntilTheParentCommits)
{
    TEVare *vare = Stored(QStringLiteral("a"));
    TKOVEditSession parent;
    TKOVEditSession child;
    child.SetKOVEditSession(&parent);
    Within(child, [&] { vare->SetNavn(QStringLiteral("b")); });

    child.Commit();
    EXPECT_TRUE(gEvents.isEmpty());
    EXPECT_FALSE(child.HasChanges());
    EXPECT_TRUE(parent.IsPropertyChanged(vare, QStringLiteral("Navn")));
    // Handing entries over leaves the parent's start count as it was, 0 here and 1 in the next
    // step.
    EXPECT_EQ(parent.StartCount(), 0);

    // A started parent stays started.
    parent.Start();
    Within(child, [&] { vare->SetAntal(3); });
    child.Commit();
    EXPECT_EQ(parent.StartCount(), 1);
    parent.Stop();

    // The parent now holds entries for both Navn and Antal, yet the object is saved once.
    parent.Commit();
    EXPECT_EQ(gEvents,
        (QStringList{QStringLiteral("BeginSave:TEVare"), QStringLiteral("Save:b"), QStringLiteral("EndSave:TEVare")}));
    EXPECT_FALSE(parent.HasChanges());
}

TEST_F(KOVEditSessionTest, EntriesTheParentAlreadyHoldsKeepTheParentsOldValue)
{
    TEVare *vare = Stored(QStringLiteral("a"));
    TKOVEditSession parent;
    TKOVEditSession child;
    child.SetKOVEditSession(&parent);
    Within(parent, [&] { vare->SetNavn(QStringLiteral("b")); });
    Within(child, [&] { vare->SetNavn(QStringLiteral("c")); });
    // The parent logged "a" and the child logged "b" for the same property. The parent's entry
    // wins, so its rollback ends at "a".
    child.Commit();
    parent.Rollback();
    EXPECT_EQ(vare->Navn(), QStringLiteral("a"));
}

// ---------------------------------------------------------------------------------------------------
// Outermost commit

TEST_F(KOVEditSessionTest, TheOutermostCommitDeletesFirstAndSavesClassByClass)
{
    TEVare *vare1 = Stored(QStringLiteral("v1"));
    TEKunde *kunde = Stored<TEKunde>(QStringLiteral("k1"));
    TEVare *vare2 = Stored(QStringLiteral("v2"));
    TEVare *vare3 = Stored(QStringLiteral("v3"));
    auto *person = Hold(CreateNew<TTestPerson>());
    TKOVEditSession session;
    // The order is mixed on purpose for the checks below: vare1 is logged twice with other objects
    // in between, person is not a persistent object, and the delete comes last.
    Within(session, [&] {
        vare1->SetNavn(QStringLiteral("v1*"));
        person->SetNavn(QStringLiteral("p"));
        kunde->SetNavn(QStringLiteral("k1*"));
        vare2->SetAntal(1);
        vare1->SetAntal(1);
        vare3->DeleteObject(nullptr);
    });

    // ChangedObjects returns a new list that belongs to the caller.
    const std::unique_ptr<TKOVObjectList> changed(session.ChangedObjects());
    // Persistent objects with changes, once each, in log order; a delete alone is no change.
    EXPECT_EQ(QList<TObject *>(changed->begin(), changed->end()), (QList<TObject *>{vare1, kunde, vare2}));

    QList<TObject *> commitList;
    int postCommits = 0;
    session.SetOnKOVEditCommitObjectList(
        [&](TKOVList *List) { commitList = QList<TObject *>(List->begin(), List->end()); });
    session.SetOnKOVPostCommit([&](QObject *Sender) {
        EXPECT_EQ(Sender, &session);
        ++postCommits;
    });
    session.Commit();

    // The deleted vare3 was logged last but comes first; the others keep their log order.
    EXPECT_EQ(commitList, (QList<TObject *>{vare3, vare1, kunde, vare2}));
    // BeginSave runs once per class, just before the first object of that class, deletes included.
    // Saves keep the log order, so kunde comes between two TEVare objects. The EndSave hooks wait
    // until everything is saved and run in the order in which the classes were begun.
    EXPECT_EQ(gEvents,
        (QStringList{QStringLiteral("BeginSave:TEVare"), QStringLiteral("Delete:v3"), QStringLiteral("Save:v1*"),
            QStringLiteral("BeginSave:TEKunde"), QStringLiteral("Save:k1*"), QStringLiteral("Save:v2"),
            QStringLiteral("EndSave:TEVare"), QStringLiteral("EndSave:TEKunde")}));
    EXPECT_EQ(postCommits, 1);
    EXPECT_FALSE(session.HasChanges());
    EXPECT_FALSE(gStored.contains(vare3->ObjectID()));
}

TEST_F(KOVEditSessionTest, AClassMissingFromTheRegistryGetsNoEndHook)
{
    auto *vare = Stored<TEUregistreret>(QStringLiteral("u"));
    TKOVEditSession session;
    Within(session, [&] { vare->SetNavn(QStringLiteral("u*")); });
    session.Commit();
    // The end hook depends on finding the class in the registry, where TEUregistreret was never
    // entered. BeginSave and the save itself do not need the registry.
    EXPECT_EQ(gEvents, (QStringList{QStringLiteral("BeginSave:TEUregistreret"), QStringLiteral("Save:u*")}));
}

TEST_F(KOVEditSessionTest, AFailedSaveAbortsMarksNewObjectsNotStoredAndKeepsTheLog)
{
    TEKunde *kunde = Stored<TEKunde>(QStringLiteral("k"));
    TKOVEditSession session;
    TEVare *ny = nullptr;
    Within(session, [&] {
        ny = Hold(CreateNew<TEVare>());
        ny->SetNavn(QStringLiteral("ny"));
        kunde->SetNavn(QStringLiteral("k*"));
    });
    // ny is logged first, so its save has gone through by the time this one fails.
    kunde->Fail = TEVare::SaveFailure;
    int postCommits = 0;
    session.SetOnKOVPostCommit([&](QObject *) { ++postCommits; });

    // AbortSave takes the place of EndSave for both classes that were begun. ny must count as not
    // stored again although its own save succeeded, and the kept log lets the next commit save it
    // anew.
    EXPECT_THROW(session.Commit(), EKOVSaveException);
    EXPECT_EQ(gEvents,
        (QStringList{QStringLiteral("BeginSave:TEVare"), QStringLiteral("Save:ny"), QStringLiteral("BeginSave:TEKunde"),
            QStringLiteral("Save:k*"), QStringLiteral("AbortSave:TEVare"), QStringLiteral("AbortSave:TEKunde")}));
    EXPECT_FALSE(ny->Stored());
    EXPECT_EQ(postCommits, 0);
    EXPECT_TRUE(session.HasChanges());

    // Corrected, the same log commits.
    kunde->Fail = TEVare::NoFailure;
    gEvents.clear();
    session.Commit();
    EXPECT_TRUE(ny->Stored());
    EXPECT_EQ(gEvents.count(QStringLiteral("Save:ny")), 1);
    EXPECT_FALSE(session.HasChanges());
}

TEST_F(KOVEditSessionTest, AFailureOfTheCommitListEventRunsNoHookAndKeepsTheLog)
{
    TEVare *vare = Stored(QStringLiteral("a"));
    TKOVEditSession session;
    Within(session, [&] { vare->SetNavn(QStringLiteral("b")); });
    // The event comes before the first BeginSave, so when it throws there is no hook to abort and
    // nothing has been saved.
    session.SetOnKOVEditCommitObjectList([](TKOVList *) { throw EKOVFrameworkError(QStringLiteral("stop")); });
    EXPECT_THROW(session.Commit(), EKOVFrameworkError);
    EXPECT_TRUE(gEvents.isEmpty());
    EXPECT_TRUE(session.HasChanges());
    session.Rollback();
}

// ---------------------------------------------------------------------------------------------------
// SaveChanges

TEST_F(KOVEditSessionTest, SaveChangesReportsTheFirstInvalidObjectUnlessTheHandlerTakesIt)
{
    for (const bool handled : {false, true}) {
        SCOPED_TRACE(handled);
        // The system object lasts for the whole test, so codes from the first round would
        // otherwise show up in the second.
        FSystem.System->ShownCodes.clear();
        TEVare *good = Stored(QStringLiteral("god"));
        TEVare *bad = Stored(QStringLiteral("ond"));
        TKOVEditSession session;
        Within(session, [&] {
            good->SetAntal(1);
            bad->SetNavn(QStringLiteral("ugyldig"));
        });
        QList<TKOVForretningsKlasse *> offered;
        session.SetOnKOVHandleError([&](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &IsHandled) {
            // The handler gets the object that failed and no separate error.
            EXPECT_EQ(Error, nullptr);
            offered.append(Obj);
            IsHandled = handled;
        });

        TKOVForretningsKlasse *failed = nullptr;
        EXPECT_FALSE(session.SaveChanges(failed));
        EXPECT_EQ(failed, bad);
        EXPECT_EQ(offered, QList<TKOVForretningsKlasse *>{bad});
        // Setting IsHandled leaves the reporting to the handler, so no code is shown; otherwise
        // 201 from ValidateProperty is. In both rounds SaveChanges answers false, nothing is saved
        // and the log stays.
        EXPECT_EQ(Shown(), handled ? std::vector<int>{} : std::vector<int>{201});
        EXPECT_TRUE(gEvents.isEmpty());
        EXPECT_TRUE(session.HasChanges());
        session.Rollback();
    }
}

TEST_F(KOVEditSessionTest, TheSessionValidationEventRefusesBeforeTheObjectsAreValidated)
{
    TEVare *vare = Stored(QStringLiteral("a"));
    TKOVEditSession session;
    Within(session, [&] { vare->SetNavn(QStringLiteral("ugyldig")); });
    // The test keeps ownership of the error; the event only lends out the pointer.
    const std::unique_ptr<TKOVError> refusal(TKOVError::CreateCode(QStringLiteral("Navn"), 555, QStringLiteral("Nej")));
    session.SetOnKOVValidateSession([&](QObject *Sender, TKOVForretningsKlasse *&, TKOVError *&Error) {
        EXPECT_EQ(Sender, &session);
        Error = refusal.get();
    });

    TKOVForretningsKlasse *failed = nullptr;
    EXPECT_FALSE(session.SaveChanges(failed));
    // The event named no object, so none is reported as failed.
    EXPECT_EQ(failed, nullptr);
    EXPECT_EQ(Shown(), std::vector<int>{555});
    // The name is invalid, but the event refused first, so the object was never asked and carries
    // no error.
    EXPECT_EQ(vare->Error(), nullptr);
    session.Rollback();
}

TEST_F(KOVEditSessionTest, AChildWithoutValidationCommitsInvalidObjectsIntoItsParent)
{
    TEVare *vare = Stored(QStringLiteral("a"));
    TKOVEditSession parent;
    TKOVEditSession child;
    child.SetKOVEditSession(&parent);
    // Validation is skipped because the session has a parent and the flag is off. The invalid name
    // then ends up in the parent's log without being shown or refused.
    child.SetKOVPerformValidate(false);
    Within(child, [&] { vare->SetNavn(QStringLiteral("ugyldig")); });
    TKOVForretningsKlasse *failed = nullptr;
    EXPECT_TRUE(child.SaveChanges(failed));
    EXPECT_TRUE(parent.HasChanges());
    parent.Rollback();
}

TEST_F(KOVEditSessionTest, SaveChangesOutcomesOfTheCommit)
{
    const struct
    {
        const char *Name;
        TEVare::Failure Fail;
        // Answer is the reply that the system object gives to the conflict question. Failed tells
        // whether the object is handed back to the caller, and LogLeft whether the session still
        // has changes.
        int Answer;
        bool Result;
        std::vector<int> Shown;
        bool Failed;
        bool LogLeft;
        const char *NavnAfter;
    } cases[] = {
        {"saved", TEVare::NoFailure, 6, true, {}, false, false, "b"},
        {"save refused", TEVare::SaveFailure, 6, false, {301}, true, true, "b"},
        // Yes reloads the changed objects from the store and forgets the changes.
        {"conflict, reload", TEVare::MultiuserFailure, 6, true, {7}, false, false, "a"},
        {"conflict, keep", TEVare::MultiuserFailure, 7, false, {7}, false, true, "b"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        FSystem.System->ShownCodes.clear();
        FSystem.System->ShownStyles.clear();
        FSystem.System->Answer = c.Answer;
        TEVare *vare = Stored(QStringLiteral("a"));
        TKOVEditSession session;
        Within(session, [&] { vare->SetNavn(QStringLiteral("b")); });
        // Set after Stored, whose own save has to succeed.
        vare->Fail = c.Fail;

        TKOVForretningsKlasse *failed = nullptr;
        // A conflict answered with a reload counts as success although nothing of the edit was
        // saved: the log is empty and the name is back at "a". Keeping the changes answers false
        // with the log intact, but names no failed object, unlike a refused save.
        EXPECT_EQ(session.SaveChanges(failed), c.Result);
        EXPECT_EQ(failed, c.Failed ? vare : nullptr);
        EXPECT_EQ(Shown(), c.Shown);
        if (c.Fail == TEVare::MultiuserFailure) {
            EXPECT_EQ(FSystem.System->ShownStyles, QList<int>{TKOVError::QuestionStyle});
        }
        EXPECT_EQ(session.HasChanges(), c.LogLeft);
        EXPECT_EQ(vare->Navn(), QString::fromLatin1(c.NavnAfter));
        vare->Fail = TEVare::NoFailure;
        session.Rollback();
    }
}

} // namespace KOVEditSessionTest
