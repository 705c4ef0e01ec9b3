#pragma once

// Rich text format as remarks hold it, read into and written from a QTextDocument: the font and colour
// tables, fonts, sizes, bold, italic, underline, colours, paragraph alignment, bullets, tabs and line
// breaks. Characters travel as Windows-1252 escapes where the code page has them and as Unicode escapes
// otherwise, so nothing typed is lost. Groups the reader does not know are skipped.

#include <QString>

class QTextDocument;

namespace Rtf {

// True when the text begins (after blanks) with an RTF group.
bool ErRtf(const QString &Tekst);

// Replaces the document's content with the RTF text. A text that is not RTF is loaded as plain text.
void Laes(const QString &Tekst, QTextDocument &Dokument);

// The document as RTF: one "\par" (and a line break) between paragraphs, every run with its whole
// character format.
QString Skriv(const QTextDocument &Dokument);

} // namespace Rtf
