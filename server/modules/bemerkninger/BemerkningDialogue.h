#pragma once

// The remark documents the document editor exports: a budget section's remark under its "opg:" (budget
// task) or "kolops:" (column set-up) id, a remarks line's under "bem" and its number, which the export
// names itself since the client sends no id for it.

#include <QByteArray>
#include <QString>

struct sqlite3;
struct TCall;

namespace udskrifter {
class TDLFExportState;
}

namespace BemerkningDialogue {

// Stores the export under the remark it belongs to, for a user with the rights of that remark's place
// (the property of the task or set-up, the level of the line; else refused with 1005001, storing
// nothing). False, storing nothing, when the export names no remark that exists.
bool GemEksport(sqlite3 *Db, const TCall &C, const udskrifter::TDLFExportState &Eksport);

// The export stored last under Id; empty when none.
QByteArray SidsteEksport(sqlite3 *Db, const QString &Id);

// The number of the remarks line a document or export names (<bemerkning nr="...">); 0 when none.
qint64 LinieNr(const QByteArray &Dokument);

} // namespace BemerkningDialogue
