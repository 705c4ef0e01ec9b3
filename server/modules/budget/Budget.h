#pragma once

// The budget facade of the stand-in. Its core store (the tables below) holds the budget definitions with
// their panes, lines and intervals, the alternatives and budget tasks of a property, the saved column
// set-ups, the figures of a task per account, month and part, the production extents, the unit
// calculations and the monthly-distribution codes. Amounts are kept in øre, quantities, prices and
// percentages in hundredths, an account as basic account * 100 + sub-account, dates as yyyymmdd, a
// month as yyyymm. The parts of the facade in files of their own read and write these tables by the SQL
// the schema defines, and through the functions here where one exists.
//
// Tables:
//   budget_version (version_nr, tekst)                            the definitions' versions 0 and 1
//   budget_def_rude (id, rude_id, rude_navn, i_type, b_omraade)    panes "PB", "RB", "IF", "BA", "EK", "FA", "FB"
//   budget_def_linie (id, rude_id, version_nr, linienr, ...)       the lines of a pane in a version; art 'O' a
//                                                                  heading over the accounts of its intervals,
//                                                                  'T' the total of the lines in linie_sum,
//                                                                  'P' a branch of the production budget
//   budget_def_interval (id, linie_id, fra_interval, til_interval, ...)  the accounts that feed a line
//   budget_alternativ (id, system_nummer, alternativ_nr, tekst)
//   budget_opgave (id, system_nummer, opg_type, alternativ_nr, sted_nr, fra_dato, til_dato, kolonne_nr, ...)
//   budget_kolonne_opsaetning (id, system_nummer, kolonne_ops_type, navn, time_stamp, aktuel, ...)
//   budget_kolonne (id, opsaetning_id, kolonne_nr, opg_type, kol_type, ..., budget_opgave_id)
//   budget_tal (opgave_id, konto, maaned, del, beloeb_oere, kvantum, tastet)   a task's figures
//   budget_omfang (opgave_id, produktionsgren, reference_nr, omfang, tastet)  production extents
//   budget_db_korrektion (opgave_id, produktionsgren, db_oere)                a branch's typed DB in a task
//   budget_sup5_vaerdi (system_nummer, rude_id, reference_nr, alternativ_nr, sted_nr, fra_dato, til_dato,
//                       numerisk, valg_ref, ...)                  a five-column supplementary line's value
//   budget_kalkule (id, system_nummer, alternativ_nr, sted_nr, produktionsgren, periode_fra, periode_til,
//                   navn, kommentar, jordtype, driftsform, laast)   unit calculations; system -1: national
//   budget_kalkule_linie (id, kalkule_id, linie_nr, tekst, konto, maengde, enhed, pris, beloeb_oere,
//                         maengde2, enhed2, pris2, fed, tastet)
//   budget_kriterie (refnr, kode, tekst, faktor_maengde, faktor_pris)  the criteria of the calculations
//   budget_fordeling (kode, tekst), budget_fordeling_pct (kode, maaned, pct)  distribution codes
//   budget_konto_fordeling (konto, kode)                          an account's distribution code (else 1)

#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <QString>
#include <QStringList>

#include "StandinFault.h"
#include "interfaces/budget/dk_kov_q27_budget_s.h"
#include "interfaces/runtime/WireTypes.h"
#include "modules/hovedmodul/Hovedmodul.h"

struct sqlite3;

namespace Budget {

using TFacade = budget::TBudgetFacadeSkeleton;

// The members of a value class by key, so that a line's column groups ("resultatKol2", "farveResultatKol2")
// and a month's parts are read and written by the names they are built from.
class TFelter
{
public:
    explicit TFelter(const TWireStruct &Struct)
    {
        for (std::size_t i = 0; i < Struct.MemberCount; ++i)
            FIndeks.emplace(std::string(Struct.Members[i].Key), &Struct.Members[i]);
    }

    // The member of Key; a key the class lacks reads the type's default.
    template<class T>
    T Hent(const TValueState &Value, const std::string &Key) const
    {
        const auto it = FIndeks.find(Key);
        return it == FIndeks.end() ? T{}
                                   : *static_cast<const T *>(it->second->Field(const_cast<TValueState *>(&Value)));
    }

    // Writes the member of Key; a key the class lacks is passed over.
    template<class T>
    void Saet(TValueState &Value, const std::string &Key, T Vaerdi) const
    {
        const auto it = FIndeks.find(Key);
        if (it != FIndeks.end())
            *static_cast<T *>(it->second->Field(&Value)) = Vaerdi;
    }

    // The member of a key the class must have.
    template<class T>
    T &Felt(TValueState &Value, const std::string &Key) const
    {
        return *static_cast<T *>(FIndeks.at(Key)->Field(&Value));
    }

private:
    std::unordered_map<std::string, const TWireMember *> FIndeks;
};

// The site of a task that has none.
constexpr int kIngenSted = -2147483647;
// Text colours of a figure: typed by the user, and none at all.
constexpr int kFarveTastet = 0x0000FF;
constexpr int kFarveTom = 0xFFFFFF;
constexpr int kFarveBeregnet = 0x000000;

// The four parts of a figure.
enum class TDel { Ekstern = 0, Intern = 1, Efterpost = 2, Ultimo = 3 };

// Refusals of the budget store.
constexpr int kOpgaveUkendt = 1820301;
constexpr int kOpgaveLaast = 1820302;
constexpr int kRegnskabskolonne = 1820303;
constexpr int kKalkuleLaast = 1820304;
// The questions before a property's own calculation, or the corrections of one of its lines, go.
constexpr int kSletKalkule = 1820305;
constexpr int kSletKorrektioner = 1820306;

// The task of a stored id ("" or unknown: none) with the fields the figure engine needs.
struct TOpgave
{
    qint64 Id = 0;
    int SystemNummer = 0;
    int OpgType = 0; // budget::OpgaveType
    int AlternativNr = 0;
    int StedNr = kIngenSted;
    int FraDato = 0;
    int TilDato = 0;
    int KolonneNr = 0;
    int OpfolgningTilDato = 0;
    bool Laast = false;
    QString LaastAf;
};
bool FindOpgave(sqlite3 *Db, qint64 Id, TOpgave &Opgave);
// Whether the property has the place (its own, its district's or a national one).
bool EjendomHarSted(sqlite3 *Db, int SystemNummer, int StedNr);
// The task of an id the client sent; refused (kOpgaveUkendt) when there is none.
TOpgave Opgave(sqlite3 *Db, const QString &Id);
// The budget task a column names by alternative, site and period; false when none (an accounts column).
bool FindKolonnensOpgave(
    sqlite3 *Db, int SystemNummer, int AlternativNr, int StedNr, int Fra, int Til, TOpgave &Opgave);
// Refuses a change of the task: kOpgaveLaast when it is locked by another user than UserId.
void KraevAabenOpgave(sqlite3 *Db, const TOpgave &Opgave, const QString &UserId);

// The percentages (in hundredths) of January to December of a distribution code; code 1 for an unknown one.
std::array<int, 12> FordelingsProcenter(sqlite3 *Db, int Kode);
// The distribution code of an account (1 when it has none).
int KontoFordeling(sqlite3 *Db, int Konto);
// Spreads an amount in øre over the months of Fra..Til (yyyymmdd) by the code's percentages; the
// rounding remainder goes to the last month. Answers (yyyymm, øre) in month order.
std::vector<std::pair<int, qint64>> Fordel(sqlite3 *Db, int Kode, int Fra, int Til, qint64 Oere);

// The unit calculation of a branch for a task: the property's own (alternative, site and period) before
// the national one of the period; 0 when the branch has none.
qint64 KalkuleForOpgave(sqlite3 *Db, const TOpgave &Opgave, int Produktionsgren);
// A calculation's contribution margin per unit in øre: the sum of its lines' amounts.
qint64 DBPrEnhed(sqlite3 *Db, qint64 KalkuleId);
// The lines of a calculation that feed an account: (account, amount per unit in øre).
std::vector<std::pair<int, qint64>> KalkuleKonti(sqlite3 *Db, qint64 KalkuleId);
// A task's extent of a branch in hundredths (0 when none).
qint64 Omfang(sqlite3 *Db, qint64 OpgaveId, int Produktionsgren);

// Sums of a property's cash-book postings of an account interval between two days (both included):
// amount in øre, quantity 1 in hundredths.
struct TPosteringsSum
{
    qint64 Oere = 0;
    qint64 Kvantum = 0;
};
TPosteringsSum PosteringerMellem(sqlite3 *Db, int SystemNummer, int KontoFra, int KontoTil, int Fra, int Til);
// A task's figures of an account (its four parts, or only Del) in the months up to the day Til (0: all).
qint64 BudgetTilDato(sqlite3 *Db, qint64 OpgaveId, int Konto, int Til, int Del = -1);

// Stores a typed figure of a task's account and part over the task's period: spread by the account's
// distribution code, each month marked as typed. Refuses a locked task.
void GemTastetTal(
    sqlite3 *Db, const TOpgave &Opgave, const QString &UserId, int Konto, TDel Del, qint64 Oere, qint64 Kvantum);
// Fills the computed figures of a task afresh: last year's postings of the same period rounded to
// hundreds of kroner and spread by each account's distribution code; typed months stay.
void BeregnOpgave(sqlite3 *Db, qint64 OpgaveId);

// The figure engine.

// One figure: an amount in øre and a quantity in hundredths; Tastet when the user typed it, Findes when
// there is one at all (an empty figure shows white).
struct TTal
{
    qint64 Oere = 0;
    qint64 Kvantum = 0;
    bool Tastet = false;
    bool Findes = false;

    void Laeg(const TTal &Andet, int Fortegn = 1);
    bool HarVaerdi() const { return Findes && (Oere != 0 || Kvantum != 0); }
    // Kroner per unit; 0 without a quantity.
    double Pris() const;
};
using TKontoTal = std::map<int, TTal>;

// A property's postings per account between two days (both included), the cash book's and the statement's
// adjusting ones and, with MedIntern, its internal ones, and the changes the statement's status postings make on the
// result accounts, as the cash book states them: amount and quantity 1.
TKontoTal PosteringerPrKonto(sqlite3 *Db, int SystemNummer, int Fra, int Til, bool MedIntern = true);
// A task's figures per account in the months of the days Fra..Til (0: no bound), the parts but the
// closing one (and but the internal one unless MedIntern); typed when any month of them is.
TKontoTal OpgaveTal(sqlite3 *Db, qint64 OpgaveId, int Fra = 0, int Til = 0, bool MedIntern = true);
// What the production adds to a budget task per account: each branch's extent × its calculation's lines.
TKontoTal ProduktionsTal(sqlite3 *Db, const TOpgave &Opgave);
// The branches of the task's production: branch → extent (hundredths).
std::map<int, qint64> OpgavensOmfang(sqlite3 *Db, qint64 OpgaveId);
// A branch's contribution margin in a task: the typed one, else extent × its calculation's DB per unit.
qint64 GrenDB(sqlite3 *Db, const TOpgave &Opgave, int Produktionsgren);

// A column of the screen: a saved set-up's column with the task it shows (Opgave.Id 0: none).
struct TKolonne
{
    int Nr = 0;
    int OpgType = 0; // budget::OpgaveType
    int KolType = 0; // budget::KolonneType
    int FraDato = 0;
    int TilDato = 0;
    TOpgave Opgave;
    budget::KolonneOpstillingState State;

    // A column of the accounts: its figures come from postings and cannot be typed.
    bool ErRegnskab() const;
};
// The columns of the property's current set-up of a kind (1 to 5, in number order).
std::vector<TKolonne> Kolonner(sqlite3 *Db, int SystemNummer, int KolonneOpsType);
// The figures of a column per account: the movements of its period by its kind (accounts: postings;
// budget: the task's months with the production; raw trial balance: postings to date plus the typed
// corrections; expected result: postings to the follow-up date plus the months after it). The internal
// part of the budget's figures counts in the internal layout (MedIntern) only.
TKontoTal KolonneTal(sqlite3 *Db, int SystemNummer, const TKolonne &Kolonne, bool MedIntern = true);
// Each account's opening in a column: last year's closing, the postings before the column's start; a
// task's typed opening replaces it.
TKontoTal PrimoTal(sqlite3 *Db, int SystemNummer, const TKolonne &Kolonne);

// A definition line of a pane as stored, with the intervals of accounts that feed it.
struct TTalDefLinie
{
    qint64 Id = 0;
    int Linienr = 0;
    char Art = 'O';
    int Niveau = 1;
    QString Tekst;
    bool Fed = false;
    bool Kursiv = false;
    bool VisAltid = false;
    bool UndertrykVisSum = false;
    bool VendFortegn = false;
    int Udfold = 0;
    QString LinieSum;
    struct TInterval
    {
        int Fra;
        int Til;
        bool Primo;
    };
    std::vector<TInterval> Intervaller;
};
// The lines of a pane in version VersionNr (version 0 when that has none), in line order.
std::vector<TTalDefLinie> TalDefLinier(sqlite3 *Db, const QString &RudeId, int VersionNr);
// The property's chart: account → text.
std::map<int, QString> TalKontoplan(sqlite3 *Db, int SystemNummer);

enum class TVisning { Alle, Anvendte, Oversigt };

// One line of a pane over the columns. Tal are the movements (for an opening line the opening), Primo
// the opening of a balance line; a heading carries the sum of its accounts.
struct TRudeLinie
{
    int Linienr = 0; // the definition's line; account lines count on from it
    int Niveau = 1;
    QString Tekst;
    int Konto = 0; // 0: no account line
    bool Fed = false;
    bool Kursiv = false;
    bool VisAltid = false;
    bool UndertrykVisSum = false;
    bool Genereret = false;
    int Udfold = 0; // budget::UdfoldType
    std::array<TTal, 5> Tal;
    std::array<TTal, 5> Primo;
};
// The lines of a pane (its definition in version VersionNr, version 0 when that has none) over the
// columns: headings, their accounts and generated totals, totals of lines, bottom-up.
std::vector<TRudeLinie> RudeLinier(sqlite3 *Db, int SystemNummer, int VersionNr, const QString &RudeId,
    const std::vector<TKolonne> &Kolonner, TVisning Visning, bool MedIntern = true);

void CreateStoreSchema(sqlite3 *Db);
void SeedStoreDemo(sqlite3 *Db);
// Adds Antal account lines (1 to 5988) of twelve months each to Østergård's budget task, spread over the
// result pane's headings, for load tests (--budget-lines); the figures are typed, so a new computation of
// the task keeps them. Without the demo's task it raises Exception.
void GenererBudgetLinier(sqlite3 *Db, int Antal);
// The line lists of the budget screen, the five-column supplementary lines and the DB corrections.
void RegisterLister(TFacade &Facade);

// Calculation definitions, unit calculations, account links, basic information and the budget
// definition's panes (the facade's first 56 operations).
// Refusals and questions of these parts; their texts are in the budget's error-text table.
constexpr int kLandskalkuleUkendt = 1302001;
constexpr int kEjendomskalkuleFindes = 1302002; // the transfer asks before it replaces
constexpr int kEjendomskalkuleUkendt = 1302003;
constexpr int kDefinitionUkendt = 1810501;
constexpr int kDefinitionNavnMangler = 1810502;
constexpr int kDefinitionPeriodeUgyldig = 1810503;
constexpr int kDefinitionGrenUgyldig = 1810504;
constexpr int kKalkulelinieUkendt = 1810505;
constexpr int kLinieNrFindes = 1810506;
constexpr int kKontoIntervalUkendt = 1810507;
constexpr int kKontoIntervalUgyldigt = 1810508;
constexpr int kKopiRaekkeUkendt = 1810509;
constexpr int kKopiBestillingFindes = 1810510;
constexpr int kKopiBestillingUkendt = 1810511;
constexpr int kBasisoplysningLinieUgyldig = 1810520;
constexpr int kBasisoplysningIngen = 1810521;
constexpr int kBasisoplysningEmneUkendt = 1810522;
constexpr int kRapportTypeUkendt = 1810523;
constexpr int kRudeUkendt = 1810524;
constexpr int kHovedkontoUkendt = 1897010;
constexpr int kTilkobletKontoUkendt = 1897011;
constexpr int kKoblingUkendt = 1897012;
constexpr int kKoblingTilSigSelv = 1897013;
constexpr int kKoblingOverskrives = 1897014; // a warning of the transfer of the national links
constexpr int kKoblingPeriodeUgyldig = 1897015;
constexpr int kKontoErTilkoblet = 1897016;

// The refusal Code with its stored text, its "%s" filled with Parametre in order, on the property
// Egenskab of the object ObjectId (Hovedmodul's); and the same as one entry of an answer's list of messages.
using Hovedmodul::Afvisning;
generel::InvalidStateState BudgetIndvending(
    sqlite3 *Db, int Code, const QString &CName, const QString &ObjectId, const QStringList &Parametre = {});
void SeedFejltekster(sqlite3 *Db);

// The refusal of a line range whose last line lies before its first.
constexpr int kLinieIntervalUgyldigt = 1810360;
// The distribution code of the expected result, which spreads over the open months.
constexpr int kForventetResultatKode = 99;
// A stored calculation definition (refused, kDefinitionUkendt, when there is none) and its lines.
budget::KalkuledefinitionState KalkuledefinitionAf(sqlite3 *Db, qint64 Raekke);
budget::KalkuledefinitionslinieStateArray KalkuledefinitionsLinier(sqlite3 *Db, qint64 Definition);
// Copies the lines numbered FraNr..TilNr (TilNr -1: all) of a definition with their account intervals
// into another, replacing its lines of the same numbers; answers the number copied.
int KopierKalkuledefLinier(sqlite3 *Db, qint64 Fra, qint64 Til, int FraNr, int TilNr);
// The value of an item of basic information in hundredths (0 for none).
qint64 BasisVaerdi(sqlite3 *Db, int BasisNummer);
void CreateDefinitionSchema(sqlite3 *Db);
void SeedDefinitionDemo(sqlite3 *Db);
void RegisterDefinitioner(TFacade &Facade);
void CreateKalkuleSchema(sqlite3 *Db);
void SeedKalkuleDemo(sqlite3 *Db);
void RegisterKalkuler(TFacade &Facade);
void CreateKonteringSchema(sqlite3 *Db);
void SeedKonteringDemo(sqlite3 *Db);
void RegisterKonteringer(TFacade &Facade);
void CreateBasisOplysningSchema(sqlite3 *Db);
void SeedBasisOplysningDemo(sqlite3 *Db);
void RegisterBasisOplysninger(TFacade &Facade);
// Alternatives, tasks, follow-up and copies; column set-ups; the production budget; definition lines,
// options, panes and supplementary lines.
// An entry of an operation's list of questions or messages: the stored text of Code, "%s" filled in order.
generel::InvalidStateState Besked(sqlite3 *Db, int Code, const QString &ObjectId, const QStringList &Parametre = {});
// A stored task as the client reads it; UserId decides "laastAfAktuelBruger".
budget::BudgetOpgaveState OpgaveStateAf(sqlite3 *Db, qint64 Id, const QString &UserId);
// Adds a task as saveBudgetOpgave does (refusing an overlap); answers it as stored.
budget::BudgetOpgaveState GemNyOpgave(
    sqlite3 *Db, int SystemNummer, const budget::TBudgetOpgaveState &Opgave, const QString &UserId);
// The set-up of a kind a property works with (0: none), and a set-up's columns in column order.
qint64 AktuelOpsaetning(sqlite3 *Db, int SystemNummer, int Type);
budget::KolonneOpstillingStateArray OpsaetningensKolonner(sqlite3 *Db, qint64 OpsaetningId);
// The month abbreviation ("jan" to "dec") of a date yyyymmdd; empty for none.
QString KolonneMaaned(int Dato);
// Each file's handlers and refusal texts; the three below call them.
void RegisterKolonner(TFacade &Facade);
void RegisterProduktion(TFacade &Facade);
void RegisterSupplerende(TFacade &Facade);
void SeedKolonnerFejltekster(sqlite3 *Db);
void SeedProduktionFejltekster(sqlite3 *Db);
void CreateSupplerendeSchema(sqlite3 *Db);
void SeedSupplerendeDemo(sqlite3 *Db);
void CreateOpgaverSchema(sqlite3 *Db);
void SeedOpgaverDemo(sqlite3 *Db);
void RegisterOpgaver(TFacade &Facade);
// The follow-up, raw-trial-balance and Control lists (BudgetOpfoelgning.cpp, BudgetRaabalance.cpp,
// BudgetKontrol.cpp); the raw trial balance keeps its last start per property.
void CreateRaabalanceSchema(sqlite3 *Db);
void RegisterOpfoelgning(TFacade &Facade);

// The line saves with their corrections, the deletes of a line's corrections and the quantity/price
// effects (BudgetKorrektioner.cpp). The questions before an amount that a unit calculation or an account
// link makes is overwritten, and the refusal of a follow-up line the list does not have.
constexpr int kOverskrivKalkule = 1820361;
constexpr int kOverskrivKobling = 1820362;
constexpr int kMPVLinieUkendt = 1820363;
// The balance: last year's closing has no task to come from; an opening already typed is overwritten.
constexpr int kIngenSidsteAarsOpgave = 1820364;
constexpr int kPrimoRettet = 1820365;
// The expected result of a follow-up that covers its whole period takes no correction.
constexpr int kForventetAfsluttet = 1820366;
// Last year's closing into this year's opening: what stopped it leaves the openings unchanged; the closing
// date must lie before the task's opening; a year without balances copies nothing; a period's first day
// that is no date.
constexpr int kPrimoUaendret = 1820367;
constexpr int kUltimoDatoUgyldig = 1820368;
constexpr int kIngenUltimoTal = 1820369;
constexpr int kPrimoDatoUgyldig = 1820370;
// A task's typed opening balances per account (budget_primo), which replace the computed ones.
TKontoTal PrimoKorrektioner(sqlite3 *Db, qint64 OpgaveId);
void CreateKorrektionSchema(sqlite3 *Db);
void RegisterKorrektioner(TFacade &Facade);

// The monthly distribution, the operating credit, the printouts and their orders, products, filter
// groups, the account relations, the versions of the definitions and of the relations, the calculation
// archives, the transfers to the specialist modules and their deliveries waiting for import.
constexpr int kMfMaanedUkendt = 1820601;
constexpr int kMfPrimoLaast = 1820602;
constexpr int kMfSaldoUkendt = 1820603;
constexpr int kUdBestilNrUkendt = 1820604;
constexpr int kUdUdgaveNavnMangler = 1820605;
constexpr int kUdUdgaveFindes = 1820606;
constexpr int kUdUdgaveUkendt = 1820607;
constexpr int kUdLandsUdgave = 1820608;
constexpr int kUdTypeUkendt = 1820609;
constexpr int kPrNummerUgyldigt = 1820610;
constexpr int kPrTekstMangler = 1820611;
constexpr int kPrNummerFindes = 1820612;
constexpr int kPrUkendt = 1820613;
constexpr int kVeOverskriv = 1820614;
constexpr int kVeNummerUgyldigt = 1820615;
constexpr int kVeNavnMangler = 1820616;
constexpr int kVeFindes = 1820617;
constexpr int kVeUkendt = 1820618;
constexpr int kVeStandard = 1820619;
constexpr int kVeSammeVersion = 1820620;
constexpr int kVeKonteringUkendt = 1820621;
constexpr int kVeErhvervsTypeUgyldig = 1820622;
constexpr int kKaIntetValgt = 1820623;
constexpr int kMfKodeUkendt = 1820624;
constexpr int kVeMiljoeUkendt = 1820625;
constexpr int kMfModkontoErKontoen = 1810058;
// The distribution code that puts a balance at the end of the period.
constexpr int kMfSaldoKode = 102;
void CreateVaerktoejSchema(sqlite3 *Db);
void SeedVaerktoejDemo(sqlite3 *Db);
void RegisterVaerktoejer(TFacade &Facade);
void RegisterMaanedsfordeling(TFacade &Facade);
void RegisterDriftskredit(TFacade &Facade);
// The operating credit of a column's task in øre: the opening balance of the credit account and, for the
// twelve months (yyyymm) from the task's start, each month's net of the result pane's accounts and of the
// investment pane's (an account both panes take counts in the result pane).
struct TDriftskreditForloeb
{
    qint64 Primo = 0;
    std::array<int, 12> Maaned{};
    std::array<qint64, 12> Resultat{};
    std::array<qint64, 12> Investering{};

    // The balance at the end of the month of index M.
    qint64 Saldo(std::size_t M) const;
};
TDriftskreditForloeb DriftskreditForloeb(sqlite3 *Db, int SystemNummer, const TKolonne &Kolonne);
// The operating credit of a column as the overdraft graph shows it, in thousands of kroner.
budget::DriftskreditState Driftskredit(sqlite3 *Db, int SystemNummer, const TKolonne &Kolonne);
void CreateUdskriftSchema(sqlite3 *Db);
void SeedUdskriftDemo(sqlite3 *Db);
// The orders' lines as a tree, the property edition of 700 and its remarks.
void SeedUdskriftTraeDemo(sqlite3 *Db);
void RegisterBudgetUdskrifter(TFacade &Facade);
void RegisterVersioner(TFacade &Facade);
void CreateKalkuleArkivSchema(sqlite3 *Db);
void SeedKalkuleArkivDemo(sqlite3 *Db);
void RegisterKalkuleArkiver(TFacade &Facade);
// The asset register, the copies of registrations and of budgets to another property, the copy and
// insert of lines between columns, the import of delivered property calculations, remarks and the
// recalculation switches (the facade's last 44 operations).
constexpr int kAnlaegLinieUkendt = 1820701;
constexpr int kAnlaegAfskrivningNegativ = 1820702;
constexpr int kAnlaegLevetidUgyldig = 1820703;
constexpr int kAnlaegErhvervsAndelUgyldig = 1820704;
constexpr int kAnlaegSolgtAndelUgyldig = 1820705;
constexpr int kAnlaegLevetidNul = 1820706; // a warning until the call is repeated
constexpr int kKopiOpgaveHarTal = 1820710; // a question until the call is repeated
constexpr int kKopiIngenOpgave = 1820711;
constexpr int kKopiPeriodeUgyldig = 1820712;
constexpr int kKopiIngenRegistreringer = 1820713; // a warning
constexpr int kKopiSammeEjendom = 1820714;
// The copy order to another property: the number names no property; the property itself.
constexpr int kKopiEjendomUkendt = 1820086;
constexpr int kKopiEgenEjendom = 1820087;
// A task of a place the property copied to does not have.
constexpr int kKopiStedMangler = 1820094;
constexpr int kIndsaetLaast = 1820720;
constexpr int kIndsaetOverskriv = 1820721; // a warning until the call is repeated
constexpr int kIndsaetLinieUkendt = 1820722;
constexpr int kIndsaetKolonneUkendt = 1820723;
constexpr int kKontoUdenforDefinition = 1820730;
constexpr int kDanBudgetOpgave = 1820731; // a question until the call is repeated
constexpr int kImportIkkeTilladt = 1820740;
constexpr int kSletLeveringIkkeTilladt = 1820741;
constexpr int kBemerkningUkendt = 1820750;
constexpr int kBemerkningBestillingUkendt = 1820751;
constexpr int kBemerkningOpsaetningUkendt = 1820752;
void CreateAnlaegSchema(sqlite3 *Db);
void RegisterAnlaeg(TFacade &Facade);
void CreateKopierSchema(sqlite3 *Db);
void RegisterKopier(TFacade &Facade);
void CreateGenberegnSchema(sqlite3 *Db);
void RegisterGenberegn(TFacade &Facade);
void RegisterEjendomsKalkuleImport(TFacade &Facade);
void CreateBemerkningSchema(sqlite3 *Db);
void RegisterBemerkninger(TFacade &Facade);

} // namespace Budget
