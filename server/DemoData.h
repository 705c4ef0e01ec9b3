#pragma once

// The demo data set that --seed-demo loads: a district, a chart of accounts, two properties, a
// consultant, a subject consultant, administrators and a farmer.

#include <QDate>

class QString;
class TStandinDatabase;

// Loads the shared demo data and each module's into a database that holds nothing but the service
// account (ServiceUser), as of the day Dag (an invalid date: today): nothing in them is dated after it.
// Answers false, loading nothing, when the database already holds data.
bool LoadDemoData(TStandinDatabase &Db, const QString &ServiceUser, const QDate &Dag = QDate());
