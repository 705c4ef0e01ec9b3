#pragma once

// What the units of the master-data module share: their schema, demo-data and handler hooks, the
// refusals with the server's error codes, and the ids of stored rows.

#include <memory>

#include <QDate>
#include <QString>
#include <QStringList>

#include "StandinFault.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_s.h"

struct sqlite3;
struct TCall;

namespace Hovedmodul {

using TFacade = hovedmodul::TStamoplysningerFacadeSkeleton;

// The user types of the system and the national administrators.
constexpr int kSystemAdministrator = 1;
constexpr int kLandsadministrator = 12;

// Error codes of the refusals; their texts are the server's error texts of the code's area.
constexpr int kEjendomUkendt = 1101001;
constexpr int kFejltekstUkendt = 1002001;
constexpr int kDelopgaveUkendt = 1002002;
constexpr int kDelopgaveFindes = 1002003;
constexpr int kFejltekstIngenRet = 1002008;
constexpr int kHjaelpOmraadeUkendt = 1002004;
constexpr int kHjaelpOmraadeFindes = 1002005;
constexpr int kHjaelpLinkUkendt = 1002006;
constexpr int kHjaelpLinkFindes = 1002007;
constexpr int kKredsUkendt = 1402030;
constexpr int kAfdelingUkendt = 1402031;
constexpr int kAfdelingSletBekraeft = 1402032;
constexpr int kKontaktUkendt = 1402036;
constexpr int kAfdelingFindes = 1402037;
constexpr int kKredsFindes = 1402038;
constexpr int kKredsNrAendret = 1402039;
constexpr int kKredsNrUgyldigt = 1402040;
constexpr int kKredsIngenRet = 1402041;
constexpr int kDriftsgrenUkendt = 1218010;
constexpr int kDriftsgrenKontoUkendt = 1218011;
constexpr int kDriftsgrenPgrenUkendt = 1218012;
constexpr int kDriftsgrenLoebenrFindes = 1218013;
constexpr int kDriftsgrenTekstMangler = 1218014;
constexpr int kDriftsgrenBasisUkendt = 1218015;
constexpr int kDriftsgrenLoebenrUgyldigt = 1218016;
constexpr int kDriftsgrenKontoplanUgyldig = 1218017;

// The InvalidStateException of Code with the error text stored for it (its lines joined by CR).
EStandinFault Refusal(sqlite3 *Db, int Code);
// The stored text of Code (its lines joined by "\r"; "Fejlkode <code>." when it has none) with its "%s"
// filled by Parametre in order.
QString Fejltekst(sqlite3 *Db, int Code, const QStringList &Parametre = {});
// The refusal Code with that text, on the property Egenskab of the object ObjectId (either may be empty),
// Parametre also as its additional text.
EStandinFault Afvisning(sqlite3 *Db, int Code, const QString &ObjectId = {}, const QString &Egenskab = {},
    const QStringList &Parametre = {});

// The stored row of an id the server handed out; 0 for a new object's id (empty or "[NEW]...") and for
// an id that is no row number.
qint64 RowOfId(const QString &Id);
QString IdOfRow(qint64 Row);
// An id the client made for an object it has not stored yet: empty or "[NEW]...".
bool ErNytId(const QString &Id);

// A one-character code as the stores keep it: a blank stands for none, both ways.
QChar TegnAf(const QString &Text);
QString TegnTekst(QChar C);

// Refuses (kEjendomUkendt) a system number that names no property.
void KontrollerEjendom(sqlite3 *Db, int SystemNummer);

// The structure an operation got; a missing one is a broken call, not a user's error.
template<class T>
const T &Given(const std::shared_ptr<T> &State, const char *What)
{
    if (!State)
        throw EStandinFault::Application(QStringLiteral("%1 mangler.").arg(QString::fromUtf8(What)));
    return *State;
}

// An amount or quantity of the call in hundredths (øre), as the stores keep it; one beyond what 64 bits
// of hundredths hold is refused as an unreadable argument of the call.
qint64 Hundrededele(const TCall &Call, double Value);

// A day as yyyymmdd.
int Dato(const QDate &Dag);
// The day of a yyyymmdd; an invalid QDate when the calendar lacks it.
QDate AfDato(int Dato);
// Today: the current date, or while the demo data loads on this thread, the day it is loaded as of.
QDate Idag();
// Idag as yyyymmdd.
int Today();
// The year the demo data make current: the task choices' statement year, the budgets' year and the
// year of the fixed demo dates. It is the year of Idag, but in its first quarter the year just ended: its
// postings complete, its statement still to be worked, while the new year has begun beside it.
int DemoAar();
// Whether the demo's year is over: Idag is in the first quarter of the year after it.
bool DemoAaretOmme();
// While it lives, Idag answers Dag on this thread: the demo data then load as of that day.
class TDemoDag
{
public:
    explicit TDemoDag(const QDate &Dag);
    ~TDemoDag();
    TDemoDag(const TDemoDag &) = delete;
    TDemoDag &operator=(const TDemoDag &) = delete;

private:
    QDate FFoer;
};
// Who changed a row: the logged-on user's ID.
QString Initialer(const TCall &Call);

// Member and property master data.
void CreateStamdataSchema(sqlite3 *Db);
void SeedStamdataDemo(sqlite3 *Db);
void RegisterStamdata(TFacade &Facade);
// The fixed part of the master data: name, addresses and stamps, read and saved.
void CreateStamdataFasteDelSchema(sqlite3 *Db);
void SeedStamdataFasteDelDemo(sqlite3 *Db);
void RegisterStamdataFasteDel(TFacade &Facade);

// The pages of the property master-data screen below the fixed part, the check of the personal information
// and of a test property's SE number.
void CreateStamdataSiderSchema(sqlite3 *Db);
void SeedStamdataSiderDemo(sqlite3 *Db);
void RegisterStamdataSider(TFacade &Facade);

// Error texts and their areas.
void CreateFejltekstSchema(sqlite3 *Db);
void SeedFejltekstDemo(sqlite3 *Db);
// Stores line Linie of the text of code Kode (its area and number come from the code), and an area
// unless it is there already: for the modules that seed their own texts.
void GemFejltekst(sqlite3 *Db, int Kode, int Linie, const QString &Tekst);
void GemFejltekstOmraade(sqlite3 *Db, int Nr, const QString &Navn);
void RegisterFejltekster(TFacade &Facade);

// Help areas and their links; the demo's come with the texts the help screens show.
void CreateHjaelpSchema(sqlite3 *Db);
void SeedHjaelpDemo(sqlite3 *Db);
void RegisterHjaelp(TFacade &Facade);

// Districts, their departments and the departments' contacts.
void CreateKredsSchema(sqlite3 *Db);
void SeedKredsDemo(sqlite3 *Db);
void RegisterKredse(TFacade &Facade);

// Operation types of the charts of accounts.
void CreateDriftsgrenSchema(sqlite3 *Db);
void SeedDriftsgrenDemo(sqlite3 *Db);
void RegisterDriftsgrene(TFacade &Facade);
bool DriftsgrenFindes(sqlite3 *Db, int Kontoplan, int Loebenr);

// The client-environment reports: who is asked for one, and the reports sent.
void CreateUserConfigSchema(sqlite3 *Db);
void SeedUserConfigDemo(sqlite3 *Db);
void RegisterUserConfig(TFacade &Facade);

// Closed properties: listed per district, restored by an empty closing date; a closed one does not open.
void CreateNedlagteSchema(sqlite3 *Db);
void SeedNedlagteDemo(sqlite3 *Db);
void RegisterNedlagte(TFacade &Facade);

// Orders to move, copy and close properties, the runs that carry them out and their receipts.
void CreateFlytningSchema(sqlite3 *Db);
void SeedFlytningDemo(sqlite3 *Db);
void RegisterFlytning(TFacade &Facade);

// Per-property configuration values by key.
void CreateKonfigurationSchema(sqlite3 *Db);
void RegisterKonfiguration(TFacade &Facade);

// The district's register of received cash books and status slips, and the properties' working groups.
void CreateKassebogSchema(sqlite3 *Db);
void SeedKassebogDemo(sqlite3 *Db);
void RegisterKassebog(TFacade &Facade);

// The history of the server's batch-job runs.
void CreateJobHistorikSchema(sqlite3 *Db);
void SeedJobHistorikDemo(sqlite3 *Db);
void RegisterJobHistorik(TFacade &Facade);

// I/S compositions: the participants and shares of a partnership property per period.
void CreateISSammensaetningSchema(sqlite3 *Db);
void SeedISSammensaetningDemo(sqlite3 *Db);
void RegisterISSammensaetning(TFacade &Facade);

// The property of a CVR number.
void RegisterCvr(TFacade &Facade);

} // namespace Hovedmodul
