/*
 * Keeps two things in step when an edited document comes back: a new dialogue_upload row holding
 * what was sent, and the udskrift_oversigt row, which takes over the parts that are not empty.
 * Storing opens no transaction of its own, so the caller must wrap GemDialogueUpload in one for
 * both writes to stand or fall together. The refusal option works through the counter in
 * dialogue_afvis and is asked before that transaction begins. The demo documents are made by
 * GemDokument and then marked as budget printouts.
 */
#include "modules/udskrifter/UdskrifterDialogue.h"

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"
#include "modules/opgoerelsebilleder/OpgoerelseBilleder.h"
#include "modules/udskrifter/UdskrifterProduktion.h"

namespace Udskrifter {

namespace {

using Kontoplan::Refusal;
using Kontoplan::TFejl;

constexpr TFejl kUploadTomt{1901107, "Dokumentet har intet indhold og kan ikke gemmes."};
constexpr TFejl kUploadAfvist{1901110, "Serveren kan ikke gemme dokumentet lige nu. Prøv igen."};

constexpr const char *kUploadSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS dialogue_upload (
        id INTEGER PRIMARY KEY,
        udskrift_id INTEGER NOT NULL,
        xml_tekst TEXT NOT NULL,
        dokument BLOB NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS dialogue_afvis (antal INTEGER NOT NULL))",
};

// Counts one refusal down; true when the upload is to be refused.
bool Afvis(sqlite3 *Db)
{
    // Only a row with antal above 0 is picked, so the count never goes below zero and an empty
    // table refuses nothing. With antal 2 the next two uploads are refused, and the third finds no
    // row and passes.
    TSqlStatement q(Db, "SELECT rowid FROM dialogue_afvis WHERE antal > 0 LIMIT 1");
    if (!q.Step())
        return false;
    TSqlStatement(Db, "UPDATE dialogue_afvis SET antal = antal - 1 WHERE rowid = ?1").Bind(1, q.Int(0)).Run();
    return true;
}

} // namespace

void CreateDialogueSchema(sqlite3 *Db)
{
    for (const char *sql : kUploadSchema)
        TStandinDatabase::Exec(Db, sql);
}

void SeedDialogueDemo(sqlite3 *Db)
{
    Hovedmodul::GemFejltekst(Db, kUploadAfvist.Code, 1, QString::fromUtf8(kUploadAfvist.Text));
    const OpgoerelseBilleder::TOpgavePeriode periode = OpgoerelseBilleder::OpgavePeriode(Db, 5001);
    // The budget printouts under the names their ordering dialog gives them; the catalogue of orders has
    // no budget printouts.
    const struct
    {
        int Nummer;
        const char *Navn;
    } budgetUdskrifter[] = {{700, "Budget"}, {710, "Budgetopfølgning"}, {730, "Økonomiopfølgning"}};
    for (const auto &[nummer, navn] : budgetUdskrifter) {
        const long long id = GemDokument(Db, 5001, nummer, QString::fromUtf8(navn), u'A', periode.Fra, periode.Til,
            QStringLiteral("DEMO"), QStringLiteral("DLF"),
            QStringLiteral("DLF-dokument over Østergårds budget, bestilling %1").arg(nummer).toUtf8());
        // GemDokument is not given the budget mark, so it is set afterwards on the row id it
        // returned. Without it the overview's kunBudget filter would leave these documents out.
        TSqlStatement(Db, "UPDATE udskrift_oversigt SET budget = 1 WHERE id = ?1").Bind(1, qint64(id)).Run();
    }
}

void AfvisUploadEfterOenske(TStandinDatabase &Db)
{
    // The lambda only returns the answer and the throw stands outside it; thrown inside, the
    // refusal would undo the decrement and the same upload would be refused again and again.
    if (Db.Transaction([](sqlite3 *D) { return Afvis(D); }))
        throw Refusal(kUploadAfvist);
}

void GemDialogueUpload(sqlite3 *Db, const TCall &C, qint64 Raekke, const QByteArray &Dokument, const QString &XmlTekst)
{
    if (Dokument.isEmpty() && XmlTekst.isEmpty())
        throw Refusal(kUploadTomt);
    const QString initialer = Hovedmodul::Initialer(C);
    // The dokument column is NOT NULL, so a null byte array is swapped for an empty one before it
    // is bound. An upload with XML text only is thus stored with a blob of length 0.
    TSqlStatement(Db,
        "INSERT INTO dialogue_upload (udskrift_id, xml_tekst, dokument, ajour_dato, ajour_ini) "
        "VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, Raekke)
        .Bind(2, XmlTekst)
        .BindBlob(3, Dokument.isNull() ? QByteArray("") : Dokument)
        .Bind(4, Hovedmodul::Today())
        .Bind(5, initialer)
        .Run();
    // Each CASE falls back to the column's own value. An upload of 0 bytes with an XML text leaves
    // dokument as it was and replaces dokument_tekst; bytes without a text do the reverse. The
    // caller must have checked that the row exists, since an unknown id would match no row here
    // without an error.
    TSqlStatement(Db,
        "UPDATE udskrift_oversigt SET dokument = CASE WHEN length(?2) > 0 THEN ?2 ELSE dokument END, "
        "dokument_tekst = CASE WHEN ?3 <> '' THEN ?3 ELSE dokument_tekst END, ajour_ini = ?4, ajour_dato = ?5 "
        "WHERE id = ?1")
        .Bind(1, Raekke)
        .BindBlob(2, Dokument.isNull() ? QByteArray("") : Dokument)
        .Bind(3, XmlTekst)
        .Bind(4, initialer)
        .Bind(5, Hovedmodul::Today())
        .Run();
}

} // namespace Udskrifter
