#pragma once

// Declares TTekstKodning, TImportTekst, EImportTekstfil and TImportTekstfil.
//
// Import text files read into lines and written back: the encoding is UTF-8 or UTF-16 when a
// byte-order mark names it, UTF-8 for a file without one that is valid UTF-8 beyond ASCII, else
// Windows-1252 (with the optional test for OEM text, code page 850).
// A read either gives every line of the file or fails with a clear reason; a write either replaces the
// file whole or leaves it as it was.

#include <functional>

#include <QString>
#include <QStringList>

#include "platform/Exception.h"

enum class TTekstKodning { Ansi, Utf8, Utf16LE, Utf16BE };

struct TImportTekst
{
    QStringList Linjer;
    TTekstKodning Kodning = TTekstKodning::Ansi;
};

// A file that could not be read or written; the message says why in Danish.
class EImportTekstfil : public Exception
{
    Q27_EXCEPTION_CLASS(EImportTekstfil)
public:
    using Exception::Exception;
};

class TImportTekstfil
{
public:
    // Larger files are refused: every line of an import file becomes an object at once.
    static constexpr qint64 MaksStoerrelse = 20 * 1024 * 1024;

    // Every line of the file; lines end at CR, LF or CR LF, and the last line needs no line end.
    // With OemTest a code-page file (no byte-order mark, not UTF-8) that holds more OEM letters than
    // ANSI letters is decoded as code page 850. Raises EImportTekstfil for a missing, oversized or unreadable file,
    // bytes invalid in the encoding its byte-order mark names, and a file holding NUL bytes (such as
    // UTF-16 without byte-order mark).
    static TImportTekst Laes(const QString &Filnavn, bool OemTest);
    // The lines Laes gives, handed to Linje one at a time in file order while only the file's bytes and
    // the line at hand are held; the file's encoding. Raises what Laes raises: a file Laes refuses whole
    // is refused before the first line, a fault of the encoding or a NUL character after the lines before
    // it were handed on (the NUL only after the last line, for the encoding's fault is named first).
    static TTekstKodning LaesLinjer(
        const QString &Filnavn, bool OemTest, const std::function<void(const QString &Linje)> &Linje);

    // Replaces the file by the lines, each followed by CR LF, in the encoding with its byte-order
    // mark (none for Ansi), through a temporary file in the same folder. Raises EImportTekstfil, with
    // the file untouched, for a character the encoding cannot hold or a failed write.
    static void Skriv(const QString &Filnavn, const QStringList &Linjer, TTekstKodning Kodning);

    // The lines of a text: they end at CR, LF or CR LF; a line end after the last line adds no line.
    static QStringList DelLinjer(QStringView Tekst);
};
