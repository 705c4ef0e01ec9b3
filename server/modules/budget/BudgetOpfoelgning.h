#pragma once

// What the follow-up lists share (the budget follow-up, the raw trial balance and the Control review): the
// realised figures of a period, the budget's months of a period, the lines of a pane with their figures and
// totals, and the writing of those lines into the answer's values.

#include <array>
#include <map>
#include <vector>

#include <QHash>
#include <QSet>
#include <QString>

#include "interfaces/budget/dk_kov_q27_budget_s.h"

struct sqlite3;
class TValueState;

namespace Budget {

struct TKolonne;
struct TOpgave;
struct TTal;

// The empty figure of a line without figures (a heading).
constexpr double kOpfTomtTal = -1e125;

// Amount and quantity of one account.
struct TOpfTal
{
    double Beloeb = 0;
    double Kvantum = 0;
};

// One kind of figure per account (basic account * 100 + sub-account), with the accounts whose figure the
// user typed.
struct TOpfFigur
{
    QHash<int, TOpfTal> Tal;
    QSet<int> Tastet;
};

// The figure engine's figures per account (øre and hundredths) in kroner and units.
TOpfFigur OpfFigur(const std::map<int, TTal> &Tal);
// The sums of a property's postings per account from the day Fra to the day Til, both included, as
// PosteringerPrKonto gives them.
TOpfFigur RealiseretMellem(sqlite3 *Db, int SystemNummer, int Fra, int Til, bool MedIntern = true);
// A task's budget per account in the months of the days Fra..Til: its figures (the internal part only
// with MedIntern) and what its production adds, spread over the task's months by each account's
// distribution code.
TOpfFigur BudgetMellem(sqlite3 *Db, const TOpgave &Opgave, int Fra, int Til, bool MedIntern);
// The source accounts chosen for the investment accounts, per account and column (index 0 column 1; 0 for
// none): those of column n kept in the task Opgaver[n - 1] (0 for a column without a task).
using TKontoKilder = QHash<int, std::array<int, 5>>;
TKontoKilder KontoKilder(sqlite3 *Db, const std::array<qint64, 5> &Opgaver);
// Stores the source account that column KolonneNr of an account takes in a task (Kilde 0 or less: none).
void GemKontoKilde(sqlite3 *Db, qint64 OpgaveId, int Konto, int KolonneNr, int Kilde);
// The openings of a follow-up task's balance: the postings before its start, or, once its site takes them
// from the last annual accounts, the openings stored for the task.
TOpfFigur OpfoelgningsPrimo(sqlite3 *Db, int SystemNummer, const TOpgave &Opgave);
// The corrections typed into a follow-up task's realised figures, per account (all typed).
TOpfFigur RealiseretRettelser(sqlite3 *Db, qint64 OpgaveId);
// A + Fortegn * B per account; typed where either is.
TOpfFigur Kombiner(const TOpfFigur &A, const TOpfFigur &B, double Fortegn);

// The day before a day.
int OpfDagFoer(int Dato);

// The task a property follows up: the budget task chosen for follow-up with the latest period, else its
// latest budget task (the lowest alternative first). False when it has none.
bool FindOpfoelgningsOpgave(sqlite3 *Db, int SystemNummer, TOpgave &Opgave);

// The five columns of a follow-up from the day Fra to the day Til: "Realiseret", the postings of the
// period; "Budget", the task's months of the period; "Afvigelse", the one less the other; the budget of the
// task's whole period; "Forventet resultat", the realised plus the task's months after the period. Without
// a task the budget's figures are 0 and its columns locked.
struct TOpfKolonner
{
    std::vector<TOpfFigur> Figurer;
    budget::KolonneOpstillingStateArray Kolonner;
    std::vector<bool> Laast;
    std::vector<bool> Blank;

    // Makes the column at Indeks (from 0) a blank one, whose cells are empty.
    void Blanker(std::size_t Indeks);
    // The figures of the columns, null for a blank one.
    std::vector<const TOpfFigur *> Pegere() const;
};
TOpfKolonner OpfoelgningsKolonner(
    sqlite3 *Db, int SystemNummer, const TOpgave *Opgave, int Fra, int Til, bool MedIntern);
// The day a task is followed up to: its follow-up date, else today, within its period.
int OpfoelgningsDato(const TOpgave &Opgave);

// One figure of a line: empty on a line without figures.
struct TOpfCelle
{
    TOpfTal Tal;
    bool Tom = true;
    bool Tastet = false;
};

// One line of a pane with one cell per figure asked for; Konto 0 on a line without an account.
struct TOpfLinie
{
    QString Id;
    int Linienr = 0;
    int Niveau = 1;
    QString Tekst;
    int Konto = 0;
    bool Fed = false;
    bool VisAltid = false;
    bool VisKontonummer = false;
    bool UndertrykVisSum = false;
    bool GenereretIalt = false;
    bool Investering = false;
    budget::UdfoldType Udfold = budget::UdfoldType::INGENUDFOLD;
    std::vector<TOpfCelle> Celler;

    bool HarTal() const;
};

// Which account lines a list keeps: with a figure other than 0 (Anvendte), none at all (Oversigt, the
// headings with their sums), or those whose cell Afvigelse is not 0. A heading none of whose accounts is
// kept goes too, unless it is always shown or the list is the overview.
struct TOpfFilter
{
    bool Anvendte = false;
    bool Oversigt = false;
    int Afvigelse = -1;
};

// The lines of the pane RudeId of a definition version: a heading over the accounts of its intervals (with
// their sum), one line per account of the property's chart or of a figure, the heading's generated total,
// and the totals of other lines. A figure that is null gives an empty cell on every line.
std::vector<TOpfLinie> OpfLinier(sqlite3 *Db, int SystemNummer, int VersionNr, const QString &RudeId,
    const std::vector<const TOpfFigur *> &Figurer, const TOpfFilter &Filter);

// A column of a list's column layout; a blank column (DEFAULTOPGAVE, no task) fills an unused place of the
// five.
budget::KolonneOpstillingState OpfBlankKolonne(int KolonneNr);
budget::KolonneOpstillingState OpfKolonne(int KolonneNr, const QString &Overskrift, const QString &Underoverskrift,
    budget::OpgaveType OpgType, const TOpgave *Opgave);

// The kind of column set-up of the raw trial balance.
constexpr int kRaabalanceOpsaetning = 1;

// The columns of the property's current set-up of the raw trial balance, in their five places (the unused
// ones blank), with the figure engine's figures: the movements of result lines and the openings of balance
// lines.
struct TRaabalanceKolonner
{
    budget::KolonneOpstillingStateArray Kolonner;
    std::vector<TOpfFigur> Bevaegelse;
    std::vector<TOpfFigur> Primo;
    std::vector<bool> Laast;
    std::vector<bool> Blank;
    // The task of each place (0 for none).
    std::array<qint64, 5> Opgaver{};
};
TRaabalanceKolonner RaabalanceKolonner(sqlite3 *Db, int SystemNummer, bool MedIntern);

// A column of the raw trial balance that takes no typing: the accounts', the computed expected result, and one
// of a locked task or of none (its raw-balance and budget columns of a task take typed figures).
bool RaabalanceKolonneLaast(const TKolonne &K);

// Writes a line into a result-line value (of the follow-up, the raw trial balance or the Control review):
// cell n into column n + 1; Laast[n] locks the column's figures; Kilder gives the line's source accounts.
void FyldResultatLinie(
    TValueState &Value, const TOpfLinie &Linie, const std::vector<bool> &Laast, const TKontoKilder *Kilder = nullptr);
// Writes a line into a balance-line value: cells 0 to 4 are the columns' opening figures, 5 to 9 their
// closing figures. PrimoLaast locks every opening (a list whose save takes closings only).
void FyldBalanceLinie(
    TValueState &Value, const TOpfLinie &Linie, const std::vector<bool> &Laast, bool PrimoLaast = false);

// The raw trial balance's start, company-form reset and lists (BudgetRaabalance.cpp), and the Control
// review's result list (BudgetKontrol.cpp).
void RegisterRaabalance(budget::TBudgetFacadeSkeleton &Facade);
void RegisterKontrol(budget::TBudgetFacadeSkeleton &Facade);

} // namespace Budget
