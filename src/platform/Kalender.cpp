#include "platform/Kalender.h"

#include <atomic>

#include <QtGlobal>

namespace Kalender {

namespace {

// The stopped time of day in milliseconds since midnight; -1 while it runs. Atomic: a test stops and starts it
// while the program's threads read it.
std::atomic<int> stoppet{-1};

QTime Stoppet()
{
    const int ms = stoppet.load(std::memory_order_relaxed);
    return ms < 0 ? QTime() : QTime::fromMSecsSinceStartOfDay(ms);
}

} // namespace

int Forskydning()
{
    // Read once: every caller in a process agrees on the day, and the lookup stays off the hot paths.
    static const int dage = [] {
        bool ok = false;
        const int vaerdi = qEnvironmentVariableIntValue("Q27_KALENDER_DAGE", &ok);
        return ok ? vaerdi : 0;
    }();
    return dage;
}

void StopKlokken(QTime Klokken)
{
    stoppet.store(Klokken.isValid() ? Klokken.msecsSinceStartOfDay() : -1, std::memory_order_relaxed);
}

QDate IDag()
{
    return Nu().date();
}

QDateTime Nu()
{
    QDateTime nu = QDateTime::currentDateTime().addDays(Forskydning());
    if (const QTime klokken = Stoppet(); klokken.isValid())
        nu.setTime(klokken);
    return nu;
}

QDateTime NuUtc()
{
    return Stoppet().isValid() ? Nu().toUTC() : QDateTime::currentDateTimeUtc().addDays(Forskydning());
}

QTime Klokken()
{
    return Nu().time();
}

} // namespace Kalender
