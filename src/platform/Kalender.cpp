#include "platform/Kalender.h"

#include <QtGlobal>

namespace Kalender {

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

QDate IDag()
{
    return Nu().date();
}

QDateTime Nu()
{
    return QDateTime::currentDateTime().addDays(Forskydning());
}

QDateTime NuUtc()
{
    return QDateTime::currentDateTimeUtc().addDays(Forskydning());
}

} // namespace Kalender
