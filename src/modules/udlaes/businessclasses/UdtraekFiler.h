#pragma once

// The writing of an export run's files into the folder the user chose: each extract with lines under the
// name the server gave it, each line ended by CR LF, in Windows-1252 without a byte-order mark, through a
// save file so that a failed write leaves an older file of that name whole. A name that would reach outside
// the folder, or that the file system refuses, is not written; the others are.

#include <QList>
#include <QString>
#include <QStringList>

class TKOVObjectList;

namespace UdtraekFiler {

// One file to write: its name (without folder) and its lines without line ends.
struct TUdtraekFil
{
    QString FilNavn;
    QStringList Linier;
};

// An extract that was not written, and why (a text for the user that names the file).
struct TSkrivFejl
{
    QString FilNavn;
    QString Tekst;
};

struct TSkrivResultat
{
    // The full path of each file written, in the extracts' order (a name written twice is there twice: the
    // second extract replaced the first).
    QStringList Skrevet;
    QList<TSkrivFejl> Fejl;
};

// The files of a list of extracts (TUdtraekStateCO or TUdtraekDebetKreditStateCO), in list order.
QList<TUdtraekFil> FilerAf(const TKOVObjectList *Udtraek);

// Whether any extract has a line: a run without one writes nothing and asks for no folder.
bool HarData(const QList<TUdtraekFil> &Filer);

// Why FilNavn may not be written into a folder (a folder part, "." or "..", a drive, a character the file
// system refuses, no name at all); empty when it may.
QString AfvistFilNavn(const QString &FilNavn);

// Writes each file with lines into Mappe; a file without lines is passed over. An empty Mappe (the user
// cancelled) writes nothing.
TSkrivResultat GemUdtraekIMappe(const QString &Mappe, const QList<TUdtraekFil> &Filer);

} // namespace UdtraekFiler
