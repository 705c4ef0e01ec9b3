/*
 * Checks when a posted request runs, when it is freed and what happens if it is replaced,
 * abandoned, fails or deletes its handler. Each test posts recording requests to a handler, lets
 * the posted events be delivered at a moment of its own choosing, and compares the resulting log.
 * Since running and freeing both leave an entry, the order in the log proves the order of events.
 */
#include <QPointer>

#include <gtest/gtest.h>

#include "KOVFormTestSupport.h"
#include "KOVTestClasses.h"
#include "kovtools/KOVRequestHandler.h"

namespace KOVRequestHandlerTest {

// A request that records that it ran and that it went.
class TRecordingRequest : public TKOVRequest
{
public:
    // The log is held by reference and written from the destructor, so it must outlive the
    // request. The tests declare it before the handler for that reason.
    TRecordingRequest(QStringList &Log, QString Name)
        : FLog(Log)
        , FName(std::move(Name))
    { }
    ~TRecordingRequest() override { FLog.append(FName + QStringLiteral(" freed")); }
    void Execute() override
    {
        FLog.append(FName + QStringLiteral(" ran"));
        // Called after the run has been logged, so a hook that throws still leaves the "ran"
        // entry.
        if (OnExecute)
            OnExecute();
    }
    std::function<void()> OnExecute;

private:
    QStringList &FLog;
    QString FName;
};

// Delivers the posted events directly, without entering an event loop.
void ProcessPosted()
{
    QCoreApplication::sendPostedEvents();
}

TEST(KOVRequestHandlerTest, ARequestRunsOnlyAfterTheCurrentEventHasBeenHandled)
{
    QStringList log;
    TKOVRequestHandler handler;
    handler.PostRequest(new TRecordingRequest(log, QStringLiteral("a")));
    log.append(QStringLiteral("posted"));
    EXPECT_TRUE(handler.HasWaitingRequest());
    ProcessPosted();
    EXPECT_EQ(log, (QStringList{QStringLiteral("posted"), QStringLiteral("a ran"), QStringLiteral("a freed")}));
    EXPECT_FALSE(handler.HasWaitingRequest());
}

TEST(KOVRequestHandlerTest, ASecondRequestBeforeTheLoopRunsReplacesTheFirst)
{
    QStringList log;
    int executes = 0;
    TKOVRequestHandler handler;
    handler.SetOnKOVExecute([&executes](QObject *) { ++executes; });
    handler.PostRequest(new TRecordingRequest(log, QStringLiteral("first")));
    // Frees the first request at once, before any event is delivered.
    handler.PostRequest(new TRecordingRequest(log, QStringLiteral("second")));
    ProcessPosted();
    EXPECT_EQ(log,
        (QStringList{QStringLiteral("first freed"), QStringLiteral("second ran"), QStringLiteral("second freed")}));
    // Both messages arrive; the second finds no request and only fires the event.
    EXPECT_EQ(executes, 2);
}

TEST(KOVRequestHandlerTest, AHandlerDestroyedWithAWaitingRequestFreesItUnrun)
{
    QStringList log;
    {
        TKOVRequestHandler handler;
        handler.PostRequest(new TRecordingRequest(log, QStringLiteral("a")));
    }
    // The message was addressed to a handler that is gone; Qt drops posted events of a destroyed
    // QObject, so nothing runs here.
    ProcessPosted();
    EXPECT_EQ(log, QStringList{QStringLiteral("a freed")});
}

TEST(KOVRequestHandlerTest, DelayedFreeFreesOnlyAfterTheCallerReturnedToTheLoop)
{
    TTestPerson *person = CreateNew<TTestPerson>();
    // Counted after creation, so the later check for one less holds whatever other persons exist.
    const int alive = TTestPerson::Alive;
    auto *widget = new QObject;
    QPointer<QObject> watch(widget);
    TKOVRequestHandler::delayedFree(person);
    TKOVRequestHandler::delayedFree(widget);
    EXPECT_EQ(TTestPerson::Alive, alive);
    EXPECT_FALSE(watch.isNull());
    RunUntilIdle();
    RunUntilIdle();
    EXPECT_EQ(TTestPerson::Alive, alive - 1);
    EXPECT_TRUE(watch.isNull());
}

TEST(KOVRequestHandlerTest, AFailingRequestIsReportedAndTheHandlerStaysUsable)
{
    QList<TKOVMessageBoxRequest> boxes;
    SetMessageBoxHook([&boxes](const TKOVMessageBoxRequest &R) {
        boxes.append(R);
        return 1;
    });
    QStringList log;
    TKOVRequestHandler handler;
    auto *failing = new TRecordingRequest(log, QStringLiteral("a"));
    failing->OnExecute = [] { throw EKOVFrameworkError(QStringLiteral("TTest.Execute: failed")); };
    handler.PostRequest(failing);
    ProcessPosted();
    handler.PostRequest(new TRecordingRequest(log, QStringLiteral("b")));
    ProcessPosted();
    // Removed before the assert, which may leave the test early: the hook refers to the local list
    // of boxes.
    SetMessageBoxHook({});
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].Text, QStringLiteral("TTest.Execute: failed"));
    EXPECT_TRUE(log.contains(QStringLiteral("a freed")));
    EXPECT_TRUE(log.contains(QStringLiteral("b ran")));
}

TEST(KOVRequestHandlerTest, ARequestMayFreeItsOwnHandler)
{
    QStringList log;
    auto *handler = new TKOVRequestHandler;
    QPointer<TKOVRequestHandler> watch(handler);
    auto *request = new TRecordingRequest(log, QStringLiteral("a"));
    // The handler disappears while its own request is running. It may not touch its members
    // afterwards, yet the request must still be freed exactly once.
    request->OnExecute = [handler] { delete handler; };
    handler->PostRequest(request);
    ProcessPosted();
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(log, (QStringList{QStringLiteral("a ran"), QStringLiteral("a freed")}));
}

} // namespace KOVRequestHandlerTest
