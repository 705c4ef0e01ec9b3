// The task-broker monitor: what an attached viewer is told, and when.

#include <gtest/gtest.h>

#include <QObject>
#include <QStringList>

#include "KOVTestClasses.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVPersistentForretningsKlasse.h"
#include "kovtools/TBMonitor.h"

namespace KOVMonitorTest {

// A persistent class that adds nothing of its own. A new object of it is reported with the flags
// 000, while a new TTestMedarbejder gives 010.
class TH7MonStored : public TKOVPersistentForretningsKlasse
{
    KOV_CLASS(TH7MonStored, TKOVPersistentForretningsKlasse)
protected:
    // Protected, so a test cannot delete an object directly or put it on the stack; it has to give
    // its reference back with Free.
    ~TH7MonStored() override = default;
};

// A viewer that records the calls it receives, one line per call.
class TH7Viewer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ObjectCount MEMBER ObjectCount)
public:
    QStringList Calls;
    // Starts at a value no real count can have, so a passing comparison shows that the property
    // was written.
    int ObjectCount = -1;
    // The ids for which UpdateObject answers true. For other ids the answer is false, and the
    // monitor follows the update with an AddObject.
    QStringList Known;

    // Q_INVOKABLE enters the method in the meta-object under its name and parameter types, so
    // changing either changes how it can be called by name.
    Q_INVOKABLE void AddObject(
        const QString &ObjectID, const QString &ClassPath, int RefCount, bool Deleting, bool Loaded, bool PartlyLoaded)
    {
        // The flags are printed without spaces between them: "1 010" means one reference, not
        // deleting, loaded, not partly loaded.
        Calls.append(QStringLiteral("Add %1 %2 %3 %4%5%6")
                         .arg(ObjectID, ClassPath)
                         .arg(RefCount)
                         .arg(int(Deleting))
                         .arg(int(Loaded))
                         .arg(int(PartlyLoaded)));
    }
    Q_INVOKABLE void RemoveObject(const QString &ClassName, const QString &ObjectID)
    {
        Calls.append(QStringLiteral("Remove %1 %2").arg(ClassName, ObjectID));
    }
    // The three flags have no names because they are not recorded; the line holds the reference
    // count alone.
    Q_INVOKABLE bool UpdateObject(const QString &ClassName, const QString &ObjectID, int RefCount, bool, bool, bool)
    {
        Calls.append(QStringLiteral("Update %1 %2 %3").arg(ClassName, ObjectID).arg(RefCount));
        return Known.contains(ObjectID);
    }
    Q_INVOKABLE void UpdateClassViews(const QString &ClassName)
    {
        Calls.append(QStringLiteral("Views %1").arg(ClassName));
    }
    Q_INVOKABLE void ClearAll() { Calls.append(QStringLiteral("ClearAll")); }
};

// Installs a fresh monitor for each test. The fixture does not delete it:
// SetTaskBrokerMonitor(nullptr) in TearDown ends its use while FViewer, a member, is still alive.
class KOVMonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FMonitor = new TTaskBrokerMonitor(&FViewer);
        SetTaskBrokerMonitor(FMonitor);
    }
    void TearDown() override { SetTaskBrokerMonitor(nullptr); }

    TH7Viewer FViewer;
    TTaskBrokerMonitor *FMonitor = nullptr;
};

KOV_BEGIN_CLASS(TH7MonStored, TKOVPersistentForretningsKlasse);
KOV_END_CLASS

TEST_F(KOVMonitorTest, NothingIsSentUntilActive)
{
    // SetActive has not been called, so neither the creation nor the four direct calls below may
    // reach the viewer.
    auto *person = CreateNew<TTestPerson>();
    FMonitor->AddObject(person);
    FMonitor->UpdateObject(person);
    FMonitor->RemoveObject(person);
    FMonitor->UpdateClassViews(person);
    EXPECT_TRUE(FViewer.Calls.isEmpty());
    person->Free();
}

TEST_F(KOVMonitorTest, SingleChangesCarryTheObjectsState)
{
    FMonitor->SetActive(true);
    auto *worker = CreateNew<TTestMedarbejder>();
    auto *stored = CreateNew<TH7MonStored>();
    // With stored known and worker unknown, the update of stored stands alone, while that of
    // worker brings a second Add line for it.
    FViewer.Known = {stored->ObjectID()};
    // Creating the objects with the monitor active has already been reported, so those lines are
    // removed before the direct calls.
    FViewer.Calls.clear();

    FMonitor->AddObject(worker);
    FMonitor->AddObject(stored);
    FMonitor->UpdateObject(stored);
    // An object the viewer does not know is added after the update.
    FMonitor->UpdateObject(worker);
    FMonitor->RemoveObject(worker);
    FMonitor->UpdateClassViews(worker);

    const QString w = worker->ObjectID();
    const QString s = stored->ObjectID();
    EXPECT_EQ(FViewer.Calls.join(QLatin1Char('\n')).toStdString(),
        QStringList({
                        QStringLiteral("Add %1 TTestPerson|TTestMedarbejder| 1 010").arg(w),
                        QStringLiteral("Add %1 TKOVPersistentForretningsKlasse|TH7MonStored| 1 000").arg(s),
                        QStringLiteral("Update TH7MonStored %1 1").arg(s),
                        QStringLiteral("Update TTestMedarbejder %1 1").arg(w),
                        QStringLiteral("Add %1 TTestPerson|TTestMedarbejder| 1 010").arg(w),
                        QStringLiteral("Remove TTestMedarbejder %1").arg(w),
                        QStringLiteral("Views TTestMedarbejder"),
                    })
            .join(QLatin1Char('\n'))
            .toStdString());
    worker->Free();
    stored->Free();
}

TEST_F(KOVMonitorTest, TheIdentityMapReportsRegistrationsReferencesAndRemovals)
{
    FMonitor->SetActive(true);
    auto *person = CreateNew<TTestPerson>();
    const QString id = person->ObjectID();
    FViewer.Known = {id};
    // CreateNew leaves one reference and this makes it 2. The first Free goes back to 1, and the
    // second takes the object out of the identity map, which gives the Remove line.
    person->IncRefCount();
    person->Free();
    person->Free();
    EXPECT_EQ(FViewer.Calls.first(), QStringLiteral("Add %1 TTestPerson| 1 010").arg(id));
    EXPECT_TRUE(FViewer.Calls.contains(QStringLiteral("Update TTestPerson %1 2").arg(id)));
    EXPECT_EQ(FViewer.Calls.last(), QStringLiteral("Remove TTestPerson %1").arg(id))
        << FViewer.Calls.join(QLatin1Char('\n')).toStdString();
}

TEST_F(KOVMonitorTest, PendingResetSendsEverythingFirst)
{
    auto *person = CreateNew<TTestPerson>();
    auto *worker = CreateNew<TTestMedarbejder>();
    FMonitor->RequestReset();
    // The reset runs even while single changes are not forwarded.
    FMonitor->UpdateClassViews(person);

    ASSERT_FALSE(FViewer.Calls.isEmpty());
    EXPECT_EQ(FViewer.Calls.first(), QStringLiteral("ClearAll"));
    // Whatever follows ClearAll has to be an Add line, since ObjectCount must equal the number of
    // these lines.
    const QStringList adds = FViewer.Calls.mid(1);
    EXPECT_EQ(FViewer.ObjectCount, adds.size());
    // Looked up by content and not by position, because other live objects may be reported as
    // well.
    const int personAt = adds.indexOf(QStringLiteral("Add %1 TTestPerson| 1 010").arg(person->ObjectID()));
    const int workerAt
        = adds.indexOf(QStringLiteral("Add %1 TTestPerson|TTestMedarbejder| 1 010").arg(worker->ObjectID()));
    ASSERT_GE(personAt, 0);
    ASSERT_GE(workerAt, 0);
    // Class by class from the root down: the parent class's objects come before the subclass's.
    EXPECT_LT(personAt, workerAt);
    EXPECT_FALSE(FMonitor->ResetPending());
    EXPECT_FALSE(FMonitor->Refreshing());

    // The reset runs once. With the request used up and the monitor still inactive, the same call
    // now sends nothing.
    FViewer.Calls.clear();
    FMonitor->UpdateClassViews(person);
    EXPECT_TRUE(FViewer.Calls.isEmpty());
    person->Free();
    worker->Free();
}

TEST_F(KOVMonitorTest, ReplacingTheMonitorFreesTheOldOne)
{
    TH7Viewer other;
    auto *second = new TTaskBrokerMonitor(&other);
    // FMonitor must not be used after this, as it points to the monitor that was replaced.
    SetTaskBrokerMonitor(second);
    EXPECT_EQ(TaskBrokerMonitor(), second);
    // Done here and not left to TearDown, because other is a local and is destroyed before
    // TearDown runs.
    SetTaskBrokerMonitor(nullptr);
    EXPECT_EQ(TaskBrokerMonitor(), nullptr);
}

} // namespace KOVMonitorTest

#include "KOVMonitorTest.moc"
