#pragma once

// What the debit/credit export shares with the data export: the errors of the runs with their stored texts,
// and the files a mail run keeps with the user's address.

#include <QList>
#include <QString>
#include <QStringList>

#include "interfaces/generel/dk_kov_q27_generel_i.h"

struct sqlite3;
struct TCall;

namespace Udlaes {

constexpr int kPeriodeUgyldig = 1507105;
constexpr int kIngenMailadresse = 1507106;

// An error of a run with its stored text, about the server object ClassName of id Id.
generel::InvalidStateState RunFejl(sqlite3 *Db, int Kode, const QString &ClassName, const QString &Id);

// The address the session user's mail runs go to; empty when he has none.
QString Mailadresse(sqlite3 *Db, const TCall &Call);

// One file of a run: its name and its lines.
struct TMailFil
{
    QString FilNavn;
    QStringList Linier;
};

// Keeps the files that have lines as mailed to Adresse, adding their names to FilNavne; answers the run's text.
QString GemMail(sqlite3 *Db, const TCall &Call, const QString &Adresse, int SystemNummer, const QList<TMailFil> &Filer,
    QStringList &FilNavne);

} // namespace Udlaes
