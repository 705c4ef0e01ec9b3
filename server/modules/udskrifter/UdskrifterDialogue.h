#pragma once

// The documents of the composition tool that come back edited: every upload kept as it came, so that a
// test reads in SQL what reached the server, the demo's DLF documents of the budget orders, and an option
// that refuses the next uploads (a test's way to make the server fail once).

#include <QByteArray>
#include <QString>

struct sqlite3;
struct TCall;
class TStandinDatabase;

namespace Udskrifter {

// dialogue_upload: one row per upload (the document row, the member XML text, the document's bytes, who
// and when); dialogue_afvis: the number of uploads still to be refused.
void CreateDialogueSchema(sqlite3 *Db);
// Østergård's DLF documents of the budget orders 700, 710 and 730.
void SeedDialogueDemo(sqlite3 *Db);
// Refuses the upload while dialogue_afvis counts, counting one down; in a transaction of its own, so that
// the refusal's rollback keeps the count.
void AfvisUploadEfterOenske(TStandinDatabase &Db);
// Stores an upload of the document row: the bytes replace the document unless empty (an upload of the
// member XML only), the XML text is kept unless empty. Refuses an upload with neither.
void GemDialogueUpload(sqlite3 *Db, const TCall &C, qint64 Raekke, const QByteArray &Dokument, const QString &XmlTekst);

} // namespace Udskrifter
