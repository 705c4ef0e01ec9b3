// The progress runner: the procedure runs in a worker behind a modal, always-on-top form that only the
// procedure's end closes, and an exception of the procedure reaches the caller after the form is gone.

#include <atomic>
#include <semaphore>
#include <stdexcept>
#include <thread>

#include <QApplication>
#include <QProgressBar>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include "modules/main/Q27Progress.h"
#include "platform/Exception.h"
#include "platform/TObject.h"

namespace Q27ProgressTest {

class TTestData : public TObject
{
public:
    int Calls = 0;
    Qt::HANDLE Thread = nullptr;
};

class ETestFejl : public Exception
{
    Q27_EXCEPTION_CLASS(ETestFejl)
public:
    using Exception::Exception;
};

int OpenProgressForms()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<TfrmQ27Progress *>(widget) ? 1 : 0;
    return count;
}

TEST(Q27Progress, AProcedureThatEndsAtOnceRunsOnceInTheWorker)
{
    TTestData data;
    TfrmQ27Progress::Udfoer(
        nullptr, QStringLiteral("Udskriver"),
        [](TObject *Data) {
            auto *d = static_cast<TTestData *>(Data);
            ++d->Calls;
            d->Thread = QThread::currentThreadId();
        },
        &data);

    EXPECT_EQ(data.Calls, 1);
    EXPECT_NE(data.Thread, QThread::currentThreadId());
    EXPECT_EQ(OpenProgressForms(), 0);
}

TEST(Q27Progress, TheFormIsModalOnTopAndClosesOnlyAtTheEnd)
{
    std::binary_semaphore release(0);
    std::atomic<bool> ended{false};
    bool seen = false;
    QTimer::singleShot(0, [&] {
        // Released whatever the checks find, so that a failure cannot hang the test.
        const auto done = qScopeGuard([&release] { release.release(); });
        auto *form = qobject_cast<TfrmQ27Progress *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Overfører"));
        EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_TRUE(form->Timer1->isActive());

        // The bar cycles from 10 back to 0.
        EXPECT_EQ(form->ProgressBar1->maximum(), 10);
        form->ProgressBar1->setValue(9);
        form->Timer1Timer();
        EXPECT_EQ(form->ProgressBar1->value(), 10);
        form->Timer1Timer();
        EXPECT_EQ(form->ProgressBar1->value(), 0);

        // The user cannot close it while the procedure runs.
        form->close();
        form->reject();
        EXPECT_TRUE(form->isVisible());
    });

    TfrmQ27Progress::Udfoer(
        nullptr, QStringLiteral("Overfører"),
        [&](TObject *) {
            release.acquire();
            ended = true;
        },
        nullptr);

    EXPECT_TRUE(seen);
    EXPECT_TRUE(ended);
    EXPECT_EQ(OpenProgressForms(), 0);
}

TEST(Q27Progress, AnExceptionOfTheProcedureIsRaisedInTheCallerAfterTheFormClosed)
{
    int formsWhenCaught = -1;

    try {
        TfrmQ27Progress::Udfoer(
            nullptr, QString(), [](TObject *) { throw ETestFejl(QStringLiteral("Printeren svarer ikke")); }, nullptr);
    } catch (const ETestFejl &E) {
        formsWhenCaught = OpenProgressForms();
        EXPECT_EQ(E.Message(), QStringLiteral("Printeren svarer ikke"));
    }
    EXPECT_EQ(formsWhenCaught, 0);

    EXPECT_THROW(TfrmQ27Progress::Udfoer(
                     nullptr, QString(), [](TObject *) { throw std::runtime_error("io"); }, nullptr),
        std::runtime_error);
    // Also what is no exception class at all.
    EXPECT_THROW(TfrmQ27Progress::Udfoer(
                     nullptr, QString(), [](TObject *) { throw 42; }, nullptr),
        int);
}

} // namespace Q27ProgressTest
