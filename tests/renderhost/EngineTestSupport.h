#pragma once

// Starting the engine the way the client does, and waiting for what it does on its own time.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/Q27ChromiumController.h"

// Starts the engine with the client's set-up and the renderhost of this build as its subprocess. The engine
// starts once per process, so a second engine test in the same run is skipped (ctest runs each alone).
class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static bool started = false;
        if (started)
            GTEST_SKIP() << "the engine has started already in this process; run this test on its own";
        started = true;
        TQ27ChromiumController::Initialiser(QFileInfo(QStringLiteral(Q27_RENDERHOST_PATH)).absolutePath());
        ASSERT_TRUE(TQ27ChromiumController::StartHovedproces());
    }
};

// Runs the event loop until Condition holds; False when it still does not after Milliseconds.
template<typename TCondition>
bool WaitFor(TCondition Condition, int Milliseconds = 20000)
{
    const QDeadlineTimer deadline(Milliseconds);
    while (!Condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}
