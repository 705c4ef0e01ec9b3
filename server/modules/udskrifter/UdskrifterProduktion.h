#pragma once

// What starting an order produces, and the printouts the demo data holds.
//
// A print-line printout is a sequence of records of 193 characters (Latin-1): column 1 the carriage
// control ("1" starts a page), columns 2-11 the meta field (ident, size, style, kind letter, column digit,
// filler, spacing), the data from column 12. It is stored in parts of at most 999 records; a part is
// packed (byte 30, the record count in three digits, then per record its length in three digits and its
// bytes, a run of blanks as byte 31 and the run's length in three digits) and zipped as the one entry
// "Q27zip.dat".
//
// Amounts are whole kroner, rounded half away from zero, with "." between thousands: "-1.234.567".

#include <string>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace Udskrifter {

struct TBestiltUdskrift
{
    int SystemNummer;
    int KredsNummer;
    int BestillingsNummer;
    char Udgave;
    int PeriodeFra;
    int PeriodeTil;
    std::string BrugerId;
};

// Produces what starting the order makes (a print-line printout "AFP" for 600, a PDF document for
// the others, nothing for 134), stores it as a new overview row dated today and logs the order in
// the print log; returns the new row's id, or 0 when the order produces nothing.
long long ProducerBestilling(sqlite3 *Db, const TBestiltUdskrift &Bestilling);

// The order's name, and the district's name of its edition (else the land's).
QString BestillingsNavn(sqlite3 *Db, int Nummer);
QString UdgaveNavn(sqlite3 *Db, int Nummer, int KredsNummer, QChar Udgave);
// The time of day as hhmmss.
int Klokken();

// One record: 193 blanks, the meta field set from Meta (up to ten characters from column 2).
class TPrintLinie
{
public:
    explicit TPrintLinie(const char *Meta, bool NySide = false);
    // Text from column Kolonne, cut or padded to Bredde, right-aligned when Hoejre.
    TPrintLinie &Felt(int Kolonne, int Bredde, const QString &Tekst, bool Hoejre = false);
    const QByteArray &Bytes() const { return FLinie; }

private:
    QByteArray FLinie;
};

using TPrintLinier = std::vector<QByteArray>;

// A whole amount in øre as the printouts show it in kroner.
QString Beloeb(qint64 Oere);

// The annual report (order 600) of a property for the period (the task period when Fra is 0), in
// edition Udgave.
TPrintLinier Aarsrapport(sqlite3 *Db, int SystemNummer, int Fra, int Til, QChar Udgave);
// A printout of Sider pages of account lines for the period Fra to Til, for benches and tests.
TPrintLinier ProeveSider(int Sider, int Fra, int Til);
// A printout with lines of every ident family and every heading variant.
TPrintLinier AlleLinietyper();

// The records packed; a record longer than 999 bytes is refused.
QByteArray Pak(const TPrintLinier &Linier);
// A zip of the entries (name, content) in order.
QByteArray Zip(const std::vector<std::pair<std::string, QByteArray>> &Indgange);

// The print-line printout as a new overview row of the property, in parts of at most 999 records;
// answers the row's id.
long long GemUdskrift(sqlite3 *Db, int SystemNummer, int BestillingsNummer, const QString &Navn, QChar Udgave, int Fra,
    int Til, const QString &Initialer, const TPrintLinier &Linier);
// A document of type Type ("PDF", "DLF") as a new overview row of the property; answers its id.
long long GemDokument(sqlite3 *Db, int SystemNummer, int BestillingsNummer, const QString &Navn, QChar Udgave, int Fra,
    int Til, const QString &Initialer, const QString &Type, const QByteArray &Indhold);

// A one-page PDF of the lines (Helvetica, Latin-1).
QByteArray EnSidePdf(const QString &Titel, const QStringList &Linier);
// A PDF of one page per list of lines, each headed by the title.
QByteArray SiderPdf(const QString &Titel, const std::vector<QStringList> &Sider);

// The print log: one row per order.
void LogBestilling(
    sqlite3 *Db, int SystemNummer, int BestillingsNummer, QChar Udgave, int Fra, int Til, const QString &Initialer);

// The tables of the produced printouts, their parts, documents, remark exports and the print log.
void CreateProduktionSchema(sqlite3 *Db);

// The demo's printouts. Østergård (system number 5001): the annual report 600 (AFP), a PDF document
// (501), a DLF document (570), a PDF sent to the archive (620) and one whose mail was asked (685).
// Vestergård (5002), for the viewer's tests of bad input: 901 "Alle linietyper" (every ident family and
// heading variant), 902 "Upakket del" (its second part plain text with tabs), 903 "Zip med stier" (entries
// "../x" and "/x" beside "Q27zip.dat"), 904 "Zip uden data" (no "Q27zip.dat"), 905 "For mange linier"
// (packed text whose records run past its count). The print log holds one order (600 A) each for
// Vestergård, Søndergård and Nordgård (5002-5004).
void SeedProduktionDemo(sqlite3 *Db);

// A printout of Sider pages of Østergård (order 999) for benches, of its statement year; answers its row's id.
long long ProducerProeveUdskrift(sqlite3 *Db, int Sider);

} // namespace Udskrifter
