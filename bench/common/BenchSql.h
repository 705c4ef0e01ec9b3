#pragma once

// Rows that a benchmark writes straight into the stand-in's database before it measures.

#include <QString>

namespace StandinBench {

// Runs the statements of Sql on the stand-in's database at Database (the server keeps running); raises
// std::runtime_error with SQLite's message when one fails.
void KoerSql(const QString &Database, const QString &Sql);

} // namespace StandinBench
