#pragma once

// Today's date and the time of day, as the program and the stand-in read them. The environment variable
// Q27_KALENDER_DAGE moves the calendar by a whole number of days (negative: back), so that a test and every
// program it starts live on one chosen day of the year; the hours, the minutes and the monotonic clock run
// on as the host's, unless a process stops the time of day (StopKlokken). Without either the calendar is the
// host's.

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace Kalender {

// The days the calendar stands away from the host's clock.
int Forskydning();

// From now on the time of day stands at Klokken in this process, the day running on: two runs that are compared
// row by row then write the same times whichever second they straddle. An invalid Klokken lets it run again.
void StopKlokken(QTime Klokken);

QDate IDag();
QDateTime Nu();
QDateTime NuUtc();
// The time of day of Nu().
QTime Klokken();

} // namespace Kalender
