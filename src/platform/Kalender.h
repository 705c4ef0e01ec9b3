#pragma once

// Today's date and the time of day, as the program and the stand-in read them. The environment variable
// Q27_KALENDER_DAGE moves the calendar by a whole number of days (negative: back), so that a test and every
// program it starts live on one chosen day of the year; the hours, the minutes and the monotonic clock run
// on as the host's. Without it the calendar is the host's.

#include <QDate>
#include <QDateTime>

namespace Kalender {

// The days the calendar stands away from the host's clock.
int Forskydning();

QDate IDag();
QDateTime Nu();
QDateTime NuUtc();

} // namespace Kalender
