// The asset register of the budget: per budget task and shown asset account the depreciation variables,
// and per machine the lines opening, additions, depreciation and closing over the twelve months of the
// column. 9650 00's register lists the machines of 6410 xx; another asset account lists itself. The
// additions are the task's investment figures on the machine's account; the depreciation runs straight
// over the remaining life from the column's start, the year's additions counted from the start. A typed
// variable replaces the server's own value and is marked stopped until its stop is deleted; a typed opening
// or month of depreciation is a correction of its own.

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include <QDate>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRights.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Budget {

namespace {

// Account numbers here are the basic account × 100 plus the sub-account, so 641001 to 641099
// covers the sub-accounts 01 to 99 of 6410. Both ends are included, since the range goes into a
// BETWEEN; 641000 itself is outside.
constexpr int kMaskinKontoFra = 641001;
constexpr int kMaskinKontoTil = 641099;
// Compared with an account divided by 100, so every sub-account from 965000 to 965099 gives the
// collected register, not only 965000.
constexpr int kAnlaegGrundkonto = 9650;
// Set as both the business and the private contra account on the depreciation lines and on the
// total.
constexpr int kAnlaegModkonto = 341000;
constexpr int kStandardErhvervsAndel = 100;

// The two tables use konto differently: the variables are kept on the account whose register is
// shown (965000, say), the corrections on the single machine (641003, say). SQLite carries out the
// cascade only on a connection that has foreign keys switched on.
constexpr const char *kAnlaegSchema[] = {
    // A column is null while the server's own value holds; a value is the user's, which stops it.
    R"(CREATE TABLE IF NOT EXISTS budget_anlaeg_variabel (
        opgave_id INTEGER NOT NULL REFERENCES budget_opgave ON DELETE CASCADE,
        konto INTEGER NOT NULL,
        levetid_aar INTEGER,
        levetid_mdr INTEGER,
        erhvervs_andel INTEGER,
        virksomheds_type INTEGER,
        investerings_aktiv INTEGER,
        solgt_andel INTEGER,
        PRIMARY KEY (opgave_id, konto)))",
    // maaned: yyyymm of a typed month of depreciation; 0 the typed opening.
    R"(CREATE TABLE IF NOT EXISTS budget_anlaeg_korrektion (
        opgave_id INTEGER NOT NULL REFERENCES budget_opgave ON DELETE CASCADE,
        konto INTEGER NOT NULL,
        maaned INTEGER NOT NULL,
        oere INTEGER NOT NULL,
        PRIMARY KEY (opgave_id, konto, maaned)))",
};

// Indexed by calendar month minus one, not by the month's place in the column.
constexpr const char *kAnlaegMaaneder[]
    = {"jan", "feb", "mar", "apr", "maj", "jun", "jul", "aug", "sep", "okt", "nov", "dec"};

using TAnlaegLinieState = budget::TAfskrivningSpecifikationLinieState;

// The members of a month of a line, by month.
struct TAnlaegMaaned
{
    // SetDato takes the last day of the month, not the first.
    void (TAnlaegLinieState::*SetDato)(int);
    void (TAnlaegLinieState::*SetNavn)(const QString &);
    void (TAnlaegLinieState::*SetVaerdi)(double);
    void (TAnlaegLinieState::*SetFarve)(int);
    void (TAnlaegLinieState::*SetSkrivebeskyttet)(bool);
    void (TAnlaegLinieState::*SetTastet)(bool);
    double (TAnlaegLinieState::*Vaerdi)() const;
    bool (TAnlaegLinieState::*Tastet)() const;
};

// The braces fill TAnlaegMaaned by position, so the order must follow its fields exactly. SetDato
// and SetFarve share a signature, as do SetSkrivebeskyttet and SetTastet; swapping either pair
// would still compile and write to the wrong members.
#define Q27_ANLAEG_MAANED(N)                                                                                           \
    TAnlaegMaaned                                                                                                      \
    {                                                                                                                  \
        &TAnlaegLinieState::setMaanedUltimoDatoMd##N, &TAnlaegLinieState::setMaanedNavnMd##N,                          \
            &TAnlaegLinieState::setMaanedVardiMd##N, &TAnlaegLinieState::setMaanedVardiFarveMd##N,                     \
            &TAnlaegLinieState::setMaanedVardiSkrivebeskyttetMd##N, &TAnlaegLinieState::setMaanedVardiMd##N##Tastet,   \
            &TAnlaegLinieState::maanedVardiMd##N, &TAnlaegLinieState::maanedVardiMd##N##Tastet                         \
    }
// Index 0 is Md1, the first month of the column, whatever calendar month that is: in a column
// starting in July, index 0 is July and index 11 is June.
const std::array<TAnlaegMaaned, 12> kAnlaegMaanedMedlemmer = {Q27_ANLAEG_MAANED(1), Q27_ANLAEG_MAANED(2),
    Q27_ANLAEG_MAANED(3), Q27_ANLAEG_MAANED(4), Q27_ANLAEG_MAANED(5), Q27_ANLAEG_MAANED(6), Q27_ANLAEG_MAANED(7),
    Q27_ANLAEG_MAANED(8), Q27_ANLAEG_MAANED(9), Q27_ANLAEG_MAANED(10), Q27_ANLAEG_MAANED(11), Q27_ANLAEG_MAANED(12)};
#undef Q27_ANLAEG_MAANED

// The variables of an account in a task; a stopped one holds the user's value.
struct TAnlaegVariable
{
    // The default life of 0 years and 0 months means that no depreciation is calculated; only
    // typed months are then written off.
    int LevetidAar = 0;
    int LevetidMdr = 0;
    int ErhvervsAndel = kStandardErhvervsAndel;
    int VirksomhedsType = 0;
    bool InvesteringsAktiv = false;
    qint64 SolgtAndel = 0; // hundredths of a percent
    // One flag for years and months together; they are typed and released as a pair.
    bool RestlevetidStoppet = false;
    bool ErhvervsandelStoppet = false;
    bool ErhvervstypeStoppet = false;
    bool InvesteringAktivStoppet = false;
    bool SolgtAndelTastet = false;

    // 3 years and 6 months give 42.
    int RestMaaneder() const { return LevetidAar * 12 + LevetidMdr; }
};

// The column the register is shown under: its task (Opgave.Id 0 for an accounts column) and first day.
struct TAnlaegKolonne
{
    TOpgave Opgave;
    // Written as yyyymmdd. The year and month are cut out by division, and the twelve months of
    // the register are counted from here.
    int FraDato = 0;
    // Starts as true so that a column without a task stays closed for typing; only a task that was
    // found can open it.
    bool Laast = true;
};

// Finds the task by its id if the column carries one, else by the column's alternative, place and
// period when it is a budget column. Any other column leaves Opgave.Id at 0, which the rest of the
// code reads as "no budget figures, no variables, nothing to change".
TAnlaegKolonne AnlaegKolonne(
    sqlite3 *Db, int SystemNummer, const budget::KolonneOpstillingState &Kolonne, const QString &UserId)
{
    const auto &k = Hovedmodul::Given(Kolonne, "aktivKolonne");
    TAnlaegKolonne a;
    if (!k.budgetOpgaveID().isEmpty()) {
        a.Opgave = Opgave(Db, k.budgetOpgaveID());
        // An id that exists but belongs to another system number is refused, so the task always
        // matches the system number the call was made for.
        if (a.Opgave.SystemNummer != SystemNummer)
            throw Hovedmodul::Refusal(Db, kOpgaveUkendt);
    } else if (k.opgType() == budget::OpgaveType::BUDGETOPGAVE) {
        // No result is tested here; whether a task was found is read from Opgave.Id just below.
        FindKolonnensOpgave(
            Db, SystemNummer, k.alternativNr(), k.stedNr(), k.budgetPeriodeFra(), k.budgetPeriodeTil(), a.Opgave);
    }
    if (a.Opgave.Id != 0) {
        a.FraDato = a.Opgave.FraDato;
        // A lock closes the register for others only. The user holding it can still type, and the
        // initials are compared without regard to case.
        a.Laast = a.Opgave.Laast && a.Opgave.LaastAf.compare(UserId, Qt::CaseInsensitive) != 0;
    } else {
        // The budget period goes before the plain from-date. With neither set, FraDato is 0, which
        // gives month 0 and is caught by the validity check below.
        a.FraDato = k.budgetPeriodeFra() > 0 ? k.budgetPeriodeFra() : k.fraDato();
    }
    // The register's months run from the column's first date: a column with neither a task nor a period
    // has none.
    if (!QDate(a.FraDato / 10000, a.FraDato / 100 % 100, 1).isValid())
        throw Hovedmodul::Refusal(Db, kOpgaveUkendt);
    return a;
}

// The task a change goes into: refused for an accounts column and for a task another user has locked.
TOpgave AendredeOpgave(
    sqlite3 *Db, int SystemNummer, const budget::KolonneOpstillingState &Kolonne, const QString &UserId)
{
    const TAnlaegKolonne k = AnlaegKolonne(Db, SystemNummer, Kolonne, UserId);
    // This also catches a budget column for which no task was found, since that leaves the id at 0
    // too.
    if (k.Opgave.Id == 0)
        throw Hovedmodul::Refusal(Db, kRegnskabskolonne);
    KraevAabenOpgave(Db, k.Opgave, UserId);
    return k.Opgave;
}

// Runs Aendring(Db, task) in one transaction on the task the call's column changes (see AendredeOpgave).
template<class TArgs, class TAendring>
void AendrOpgave(TCall &C, const TArgs &A, TAendring Aendring)
{
    // TArgs must have systemNummer and aktivKolonne. The column is resolved and the lock checked
    // inside the same transaction as the change, so Aendring is not reached for a task that may
    // not be changed.
    const QString bruger = Hovedmodul::Initialer(C);
    C.Server.Db.Transaction(
        [&](sqlite3 *Db) { Aendring(Db, AendredeOpgave(Db, A.systemNummer, A.aktivKolonne, bruger)); });
}

// A missing row and a null column mean the same: the default of TAnlaegVariable holds and the
// matching flag stays false.
TAnlaegVariable AnlaegVariable(sqlite3 *Db, qint64 OpgaveId, int Konto)
{
    TAnlaegVariable v;
    TSqlStatement q(Db,
        "SELECT levetid_aar, levetid_mdr, erhvervs_andel, virksomheds_type, investerings_aktiv, solgt_andel "
        "FROM budget_anlaeg_variabel WHERE opgave_id = ?1 AND konto = ?2");
    q.Bind(1, OpgaveId).Bind(2, Konto);
    if (!q.Step())
        return v;
    // The years column decides for the whole life, and the months are read without a null test of
    // their own. Code that writes or clears one of the two must therefore do the same to the
    // other.
    v.RestlevetidStoppet = !q.IsNull(0);
    if (v.RestlevetidStoppet) {
        v.LevetidAar = int(q.Int(0));
        v.LevetidMdr = int(q.Int(1));
    }
    v.ErhvervsandelStoppet = !q.IsNull(2);
    if (v.ErhvervsandelStoppet)
        v.ErhvervsAndel = int(q.Int(2));
    v.ErhvervstypeStoppet = !q.IsNull(3);
    if (v.ErhvervstypeStoppet)
        v.VirksomhedsType = int(q.Int(3));
    v.InvesteringAktivStoppet = !q.IsNull(4);
    if (v.InvesteringAktivStoppet)
        v.InvesteringsAktiv = q.Int(4) != 0;
    v.SolgtAndelTastet = !q.IsNull(5);
    if (v.SolgtAndelTastet)
        v.SolgtAndel = q.Int(5);
    return v;
}

// Sets one variable column of the account in the task (null: the server's value again).
void GemAnlaegVariabel(
    sqlite3 *Db, qint64 OpgaveId, int Konto, const char *Kolonne, const std::optional<qint64> &Vaerdi)
{
    // Makes sure there is a row, with all variables null, and leaves an existing one alone. INSERT
    // OR REPLACE would instead wipe the account's other typed variables.
    TSqlStatement(Db, "INSERT OR IGNORE INTO budget_anlaeg_variabel (opgave_id, konto) VALUES (?1, ?2)")
        .Bind(1, OpgaveId)
        .Bind(2, Konto)
        .Run();
    // A column name cannot be bound as a parameter, so it is joined into the SQL text. Callers
    // pass literals from this code, and it must stay that way; text from a call must not end up
    // here.
    TSqlStatement q(
        Db, std::string("UPDATE budget_anlaeg_variabel SET ") + Kolonne + " = ?3 WHERE opgave_id = ?1 AND konto = ?2");
    q.Bind(1, OpgaveId).Bind(2, Konto);
    // Writing null leaves the row in place. A row with nothing but nulls reads just like no row.
    if (Vaerdi)
        q.Bind(3, *Vaerdi);
    else
        q.BindNull(3);
    q.Run();
}

// The machines of the register of an account: (account, text).
std::vector<std::pair<int, QString>> AnlaegMaskiner(sqlite3 *Db, int SystemNummer, int Konto)
{
    // Integer division drops the sub-account: 965000 / 100 is 9650 and gives the collected
    // register, while 641003 / 100 is 6410 and gives a register of that one account.
    const bool samlet = Konto / 100 == kAnlaegGrundkonto;
    // The chart of accounts is found through the property's kontoplan_nr. Sorting by account
    // number fixes the order of the machines in the register.
    TSqlStatement q(Db,
        "SELECT k.grundkonto * 100 + k.specifikation, k.navn FROM konto k JOIN ejendom e ON e.kontoplan_nr = "
        "k.kontoplan_nr WHERE e.system_nummer = ?1 AND k.grundkonto * 100 + k.specifikation BETWEEN ?2 AND ?3 "
        "ORDER BY 1");
    // For a single account both ends of the range are the account itself.
    q.Bind(1, SystemNummer).Bind(2, samlet ? kMaskinKontoFra : Konto).Bind(3, samlet ? kMaskinKontoTil : Konto);
    std::vector<std::pair<int, QString>> maskiner;
    while (q.Step())
        maskiner.emplace_back(int(q.Int(0)), q.Text(1));
    // A single account that the chart does not hold still gets its lines, with an empty text. A
    // collected register without machines stays empty and shows only its total.
    if (maskiner.empty() && !samlet)
        maskiner.emplace_back(Konto, QString());
    return maskiner;
}

// One machine's year in the register, month by month.
struct TAnlaegAar
{
    // All amounts in this struct are whole øre, so sums are exact; kroner appear only when the
    // lines are filled.
    qint64 Primo = 0;
    bool PrimoTastet = false;
    std::array<qint64, 12> Tilgang{};
    std::array<qint64, 12> Afskrivning{};
    std::array<bool, 12> AfskrivningTastet{};
    // The balance after each month; the last element is the closing of the year.
    std::array<qint64, 12> Ultimo{};

    qint64 Sum(const std::array<qint64, 12> &Maaneder) const
    {
        qint64 s = 0;
        for (const qint64 m : Maaneder)
            s += m;
        return s;
    }
};

int AnlaegMaaned(int FraDato, int I)
{
    const QDate d = QDate(FraDato / 10000, FraDato / 100 % 100, 1).addMonths(I);
    return d.year() * 100 + d.month();
}

// Works in a fixed order: the opening from the postings, then the task's additions, then the
// corrections, and only then the depreciation, because a typed opening and the additions are both
// part of its base.
TAnlaegAar BeregnAnlaegAar(
    sqlite3 *Db, int SystemNummer, const TAnlaegKolonne &K, int Maskine, const TAnlaegVariable &V)
{
    TAnlaegAar a;
    std::array<int, 12> maaneder{};
    for (int i = 0; i < 12; ++i)
        maaneder[i] = AnlaegMaaned(K.FraDato, i);
    const QDate foerste = Hovedmodul::AfDato(K.FraDato);
    // The sum of everything posted on the machine up to the day before the column starts; for a
    // start on 1 January 2024 that is up to and including 31 December 2023.
    a.Primo = PosteringerMellem(Db, SystemNummer, Maskine, Maskine, 0, Hovedmodul::Dato(foerste.addDays(-1))).Oere;
    // An optional keeps a typed 0 apart from a month nobody typed: the first holds the month's
    // depreciation at zero, the second lets it be calculated.
    std::array<std::optional<qint64>, 12> tastet;
    // Without a task there are no additions and no corrections, and AnlaegRegister passes the
    // default life of 0, so the opening is carried unchanged through all twelve months.
    if (K.Opgave.Id != 0) {
        TSqlStatement t(Db,
            "SELECT maaned, sum(beloeb_oere) FROM budget_tal WHERE opgave_id = ?1 AND konto = ?2 AND del <> 3 "
            "GROUP BY maaned");
        t.Bind(1, K.Opgave.Id).Bind(2, Maskine);
        while (t.Step()) {
            // A month outside the column is not found, which gives index 12 and leaves the figure
            // out.
            const auto i = std::find(maaneder.begin(), maaneder.end(), int(t.Int(0))) - maaneder.begin();
            if (i < 12)
                a.Tilgang[i] += t.Int(1);
        }
        TSqlStatement k(Db, "SELECT maaned, oere FROM budget_anlaeg_korrektion WHERE opgave_id = ?1 AND konto = ?2");
        k.Bind(1, K.Opgave.Id).Bind(2, Maskine);
        while (k.Step()) {
            // Month 0 marks the typed opening. It replaces the posted one before the base is added
            // up, so it changes the depreciation as well as the balance.
            if (k.Int(0) == 0) {
                a.Primo = k.Int(1);
                a.PrimoTastet = true;
                continue;
            }
            // A correction typed for a month that is not in the column stays in the table but has
            // no effect here.
            const auto i = std::find(maaneder.begin(), maaneder.end(), int(k.Int(0))) - maaneder.begin();
            if (i < 12)
                tastet[i] = k.Int(1);
        }
    }
    // Straight line: after month i the base × (i + 1) / remaining months is written off, rounded on the
    // running total so that the months add up to the year's share exactly.
    const qint64 grundlag = a.Primo + a.Sum(a.Tilgang);
    // At 0 the calculated branch below is skipped, which also keeps the division away from zero.
    const int rest = V.RestMaaneder();
    qint64 afskrevet = 0;
    qint64 saldo = a.Primo;
    for (int i = 0; i < 12; ++i) {
        qint64 maaned = 0;
        if (tastet[i]) {
            maaned = *tastet[i];
            a.AfskrivningTastet[i] = true;
        } else if (rest > 0) {
            // With a base of 100000 øre and 36 months left, the running totals are 2778, 5556 and
            // 8333, so the months become 2778, 2778 and 2777. The min stops at the full base: with
            // 5 months left everything is written off after the fifth and the rest of the year
            // gets 0.
            const qint64 ialt = std::llround(
                static_cast<long double>(grundlag) * std::min(i + 1, rest) / static_cast<long double>(rest));
            // Typed months count in the running total, so later months make up the difference.
            // With 10000 a month expected and 25000 typed in the first, the second would be 20000
            // - 25000 and becomes 0, the third is 5000, and the fourth is back at 10000. A
            // negative base likewise gives 0.
            maaned = std::max<qint64>(0, ialt - afskrevet);
        }
        afskrevet += maaned;
        a.Afskrivning[i] = maaned;
        // An addition enters the balance in its own month, though the base counts it from the
        // first. Depreciation can thus lower the balance before the addition raises it.
        saldo += a.Tilgang[i] - maaned;
        a.Ultimo[i] = saldo;
    }
    return a;
}

// Used only when a value is put on a line or in the total; adding is done in øre beforehand.
double AnlaegKroner(qint64 Oere)
{
    return double(Oere) / 100;
}

// Builds a line with nothing open for typing and every month in the calculated colour. Callers
// then open or recolour what differs, so this must run before SaetMaaneder and before any field is
// unlocked.
budget::AfskrivningSpecifikationLinieState AnlaegLinie(
    const QString &Id, int Linienr, int Niveau, const QString &Tekst, const TAnlaegKolonne &K)
{
    auto l = std::make_shared<TAnlaegLinieState>();
    l->setId(Id);
    l->setLinienr(Linienr);
    l->setNiveau(Niveau);
    l->setLinietekst(Tekst);
    l->setTilbagefoerselSkrivebeskyttet(true);
    l->setMellemResultatSkrivebeskyttet(true);
    l->setKostprisSkrivebeskyttet(true);
    for (int i = 0; i < 12; ++i) {
        const TAnlaegMaaned &m = kAnlaegMaanedMedlemmer[i];
        const int maaned = AnlaegMaaned(K.FraDato, i);
        // One month on and one day back gives the last day whatever the length of the month: for
        // 202402 that is 1 March less a day, 29 February.
        const QDate sidste = QDate(maaned / 100, maaned % 100, 1).addMonths(1).addDays(-1);
        (*l.*m.SetDato)(Hovedmodul::Dato(sidste));
        (*l.*m.SetNavn)(QString::fromLatin1(kAnlaegMaaneder[maaned % 100 - 1]));
        (*l.*m.SetSkrivebeskyttet)(true);
        (*l.*m.SetFarve)(kFarveBeregnet);
    }
    return l;
}

// Leave Tastet out for lines whose months cannot be typed; their colour then stays as AnlaegLinie
// set it.
void SaetMaaneder(
    TAnlaegLinieState &L, const std::array<qint64, 12> &Vaerdier, const std::array<bool, 12> *Tastet = nullptr)
{
    for (int i = 0; i < 12; ++i) {
        const TAnlaegMaaned &m = kAnlaegMaanedMedlemmer[i];
        (L.*m.SetVaerdi)(AnlaegKroner(Vaerdier[i]));
        // Only a typed month is touched, since the calculated colour and a false flag are already
        // the starting point.
        if (Tastet && (*Tastet)[i]) {
            (L.*m.SetTastet)(true);
            (L.*m.SetFarve)(kFarveTastet);
        }
    }
}

// Gives for example "anlaeg-641003-primo". AfAnlaegLinieId takes it apart at the hyphens and wants
// exactly three parts, so Art must not contain one.
QString AnlaegLinieId(int Maskine, const char *Art)
{
    return QStringLiteral("anlaeg-%1-%2").arg(Maskine).arg(QLatin1String(Art));
}

// The machine and kind of a register line's id; false for another id.
bool AfAnlaegLinieId(const QString &Id, int &Maskine, QString &Art)
{
    // The ids "anlaeg-ialt" and "anlaeg-tom" have two parts and are turned away here, so the total
    // and the blank line never pass for a machine's line.
    const QStringList dele = Id.split(u'-');
    if (dele.size() != 3 || dele[0] != QLatin1String("anlaeg"))
        return false;
    bool ok = false;
    // Maskine and Art are set even if the number cannot be read; callers may use them only after
    // true. The kind itself is not checked against the known ones.
    Maskine = dele[1].toInt(&ok);
    Art = dele[2];
    return ok;
}

// The machine and kind of a line of the account's register; a line of another register, or no register
// line at all, is refused.
int AnlaegLinieMaskine(sqlite3 *Db, int SystemNummer, int Konto, const QString &LinieId, QString &Art)
{
    int maskine = 0;
    // The list comes from the account in the call, so a well-formed id is still refused when its
    // machine is not in this register. In the condition below the id must be taken apart first:
    // that fills maskine, and the lambda copies it only when the right side of the || is reached.
    const auto maskiner = AnlaegMaskiner(Db, SystemNummer, Konto);
    if (!AfAnlaegLinieId(LinieId, maskine, Art)
        || std::none_of(maskiner.begin(), maskiner.end(), [maskine](const auto &M) { return M.first == maskine; }))
        throw Afvisning(Db, kAnlaegLinieUkendt, LinieId);
    return maskine;
}

struct TAnlaegRegister
{
    // Five lines for each machine, in the order heading, opening, additions, depreciation,
    // closing. The total is kept apart in Ialt.
    budget::AfskrivningSpecifikationLinieStateArray Linier;
    budget::AfskrivningSpecifikationLinieState Ialt;
    budget::AfskrivningVariableState Variable;
};

// Builds the whole register anew from the tables at each call; nothing is kept between calls.
TAnlaegRegister AnlaegRegister(sqlite3 *Db, int SystemNummer, const TAnlaegKolonne &K, int Konto)
{
    TAnlaegRegister r;
    // The variables are read once, for the account asked for, and used for each of its machines.
    // In the collected register all machines thus share one remaining life.
    const TAnlaegVariable v = K.Opgave.Id != 0 ? AnlaegVariable(Db, K.Opgave.Id, Konto) : TAnlaegVariable{};
    // Decides for the whole register whether the opening, the months of depreciation and the
    // variables can be typed.
    const bool aaben = !K.Laast && K.Opgave.Id != 0;
    // Counted up before use, so the numbers start at 1 and run on across the machines; the total
    // gets the last one.
    int nr = 0;
    std::array<qint64, 12> afskrivningIalt{};
    qint64 ultimoIalt = 0;
    for (const auto &[maskine, tekst] : AnlaegMaskiner(Db, SystemNummer, Konto)) {
        const TAnlaegAar a = BeregnAnlaegAar(Db, SystemNummer, K, maskine, v);
        // Machine 641003 is shown as "6410 03" and its name. The name is put in last, so a percent
        // sign and digit in it are not taken for a placeholder.
        auto hoved = AnlaegLinie(AnlaegLinieId(maskine, "konto"), ++nr, 1,
            QStringLiteral("%1 %2 %3").arg(maskine / 100).arg(maskine % 100, 2, 10, QLatin1Char('0')).arg(tekst), K);
        hoved->setFed(true);
        r.Linier.append(hoved);

        // The opening is the only line whose cost field can be typed; it carries no month values.
        auto primo = AnlaegLinie(AnlaegLinieId(maskine, "primo"), ++nr, 2, QStringLiteral("Primo"), K);
        primo->setPrimoLinie(true);
        primo->setKostpris(AnlaegKroner(a.Primo));
        primo->setKostprisTastet(a.PrimoTastet);
        primo->setKostprisFarve(a.PrimoTastet ? kFarveTastet : kFarveBeregnet);
        primo->setKostprisSkrivebeskyttet(!aaben);
        r.Linier.append(primo);

        auto tilgang = AnlaegLinie(AnlaegLinieId(maskine, "tilgang"), ++nr, 2, QStringLiteral("Tilgang"), K);
        tilgang->setAfskrivningAnskaffelsesSumLinie(true);
        // The sum of the year goes in the intermediate result, here as on the depreciation line
        // and the total.
        tilgang->setMellemResultat(AnlaegKroner(a.Sum(a.Tilgang)));
        SaetMaaneder(*tilgang, a.Tilgang);
        r.Linier.append(tilgang);

        auto afskr = AnlaegLinie(AnlaegLinieId(maskine, "afskrivning"), ++nr, 2, QStringLiteral("Afskrivning"), K);
        afskr->setNedskrivningLinie(true);
        afskr->setMellemResultat(AnlaegKroner(a.Sum(a.Afskrivning)));
        afskr->setModkontoErhverv(kAnlaegModkonto);
        afskr->setModkontoPrivat(kAnlaegModkonto);
        SaetMaaneder(*afskr, a.Afskrivning, &a.AfskrivningTastet);
        // Unlocks the months that AnlaegLinie closed; this is the only kind of line with months
        // open for typing.
        for (const TAnlaegMaaned &m : kAnlaegMaanedMedlemmer)
            (*afskr.*m.SetSkrivebeskyttet)(!aaben);
        r.Linier.append(afskr);

        auto ultimo = AnlaegLinie(AnlaegLinieId(maskine, "ultimo"), ++nr, 2, QStringLiteral("Ultimo"), K);
        // The closing after the twelfth month, which already has the year's additions and
        // depreciation in it.
        ultimo->setKostpris(AnlaegKroner(a.Ultimo[11]));
        SaetMaaneder(*ultimo, a.Ultimo);
        r.Linier.append(ultimo);

        for (int i = 0; i < 12; ++i)
            afskrivningIalt[i] += a.Afskrivning[i];
        ultimoIalt += a.Ultimo[11];
    }
    r.Ialt = AnlaegLinie(QStringLiteral("anlaeg-ialt"), ++nr, 1, QStringLiteral("Afskrivning i alt"), K);
    r.Ialt->setFed(true);
    // The start value must be 0LL: std::accumulate adds in the type of that argument, and a plain
    // 0 would force the sum into an int.
    r.Ialt->setMellemResultat(AnlaegKroner(std::accumulate(afskrivningIalt.begin(), afskrivningIalt.end(), 0LL)));
    r.Ialt->setKostpris(AnlaegKroner(ultimoIalt));
    r.Ialt->setModkontoErhverv(kAnlaegModkonto);
    SaetMaaneder(*r.Ialt, afskrivningIalt);

    auto var = std::make_shared<budget::TAfskrivningVariableState>();
    var->setId(QStringLiteral("anlaeg-%1").arg(Konto));
    var->setLevetidAar(v.LevetidAar);
    var->setLevetidMdr(v.LevetidMdr);
    // The months written off in this column: 12 for a life of 42 months, 5 for a life of 5, and 0
    // when no life is set.
    var->setAfskrivningMdr(std::min(12, v.RestMaaneder()));
    // Stored in hundredths, so 1250 is shown as 12.5.
    var->setSolgtAndel(double(v.SolgtAndel) / 100);
    var->setErhvervsAndel(v.ErhvervsAndel);
    var->setVirksomhedsType(budget::ErhvervsType(v.VirksomhedsType));
    var->setInvesteringsAktiv(v.InvesteringsAktiv);
    // Years and months both get the shared flag, so typing either of them marks both as typed.
    var->setLevetidAarTastet(v.RestlevetidStoppet);
    var->setLevetidMdrTastet(v.RestlevetidStoppet);
    var->setLevetidAarFarve(v.RestlevetidStoppet ? kFarveTastet : kFarveBeregnet);
    var->setLevetidMdrFarve(v.RestlevetidStoppet ? kFarveTastet : kFarveBeregnet);
    var->setAfskrivningMdrFarve(kFarveBeregnet);
    var->setSolgtAndelTastet(v.SolgtAndelTastet);
    var->setSolgtAndelFarve(v.SolgtAndelTastet ? kFarveTastet : kFarveBeregnet);
    var->setErhvervsAndelTastet(v.ErhvervsandelStoppet);
    var->setVirksomhedsTypeTastet(v.ErhvervstypeStoppet);
    var->setInvesteringsAktivTastet(v.InvesteringAktivStoppet);
    var->setRestlevetidStoppet(v.RestlevetidStoppet);
    var->setErhvervsandelStoppet(v.ErhvervsandelStoppet);
    var->setErhvervstypeStoppet(v.ErhvervstypeStoppet);
    var->setInvesteringAktivStoppet(v.InvesteringAktivStoppet);
    var->setAfskrivningMdrSkrivebeskyttet(true);
    // All six setters take a bool and so have the same pointer type, which lets them share one
    // loop. The number of depreciation months is left out because it is always calculated.
    for (auto setter : {&budget::TAfskrivningVariableState::setLevetidAarSkrivebeskyttet,
             &budget::TAfskrivningVariableState::setLevetidMdrSkrivebeskyttet,
             &budget::TAfskrivningVariableState::setSolgtAndelSkrivebeskyttet,
             &budget::TAfskrivningVariableState::setErhvervsAndelSkrivebeskyttet,
             &budget::TAfskrivningVariableState::setVirksomhedsTypeSkrivebeskyttet,
             &budget::TAfskrivningVariableState::setInvesteringsAktivSkrivebeskyttet})
        (*var.*setter)(!aaben);
    r.Variable = var;
    return r;
}

// Stores the typed values of a register line: the opening of a primo line, the typed months of a
// depreciation line. A line of another register is refused.
void GemAnlaegLinie(
    const TCall &C, sqlite3 *Db, int SystemNummer, qint64 OpgaveId, int Konto, const TAnlaegLinieState &L)
{
    QString art;
    // Comes before any write, so a line from another register is refused without storing anything
    // from it.
    const int maskine = AnlaegLinieMaskine(Db, SystemNummer, Konto, L.id(), art);
    // The primary key is task, machine and month, so typing a month again replaces the earlier
    // value.
    const auto gem = [&](int Maaned, qint64 Oere) {
        TSqlStatement(Db,
            "INSERT OR REPLACE INTO budget_anlaeg_korrektion (opgave_id, konto, maaned, oere) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, OpgaveId)
            .Bind(2, maskine)
            .Bind(3, Maaned)
            .Bind(4, Oere)
            .Run();
    };
    // Fetched for its first date, which turns a line's month number into a calendar month.
    TOpgave opgave;
    FindOpgave(Db, OpgaveId, opgave);
    // A typed opening may be negative; only the months of depreciation are checked for their sign.
    if (art == QLatin1String("primo") && L.kostprisTastet())
        gem(0, Hovedmodul::Hundrededele(C, L.kostpris()));
    // Lines of the other kinds pass without a refusal and without storing anything, so a client
    // can send the whole register back.
    if (art == QLatin1String("afskrivning")) {
        for (int i = 0; i < 12; ++i) {
            const TAnlaegMaaned &m = kAnlaegMaanedMedlemmer[i];
            const double vaerdi = (L.*m.Vaerdi)();
            // An unmarked month is skipped, not cleared: a value typed earlier remains until one
            // of the delete calls removes it.
            if (!(L.*m.Tastet)())
                continue;
            // Earlier months of the same line may already be written at this point, so the
            // function has to run inside the caller's transaction.
            if (vaerdi < 0)
                throw Afvisning(Db, kAnlaegAfskrivningNegativ, L.id());
            // Stored under the calendar month, so the value belongs to that month and not to a
            // place in the column.
            gem(AnlaegMaaned(opgave.FraDato, i), Hovedmodul::Hundrededele(C, vaerdi));
        }
    }
}

// Maaned 0 removes the typed opening, a yyyymm the typed depreciation of that month. If there is
// no such row nothing happens.
void SletAnlaegKorrektion(sqlite3 *Db, qint64 OpgaveId, int Maskine, int Maaned)
{
    TSqlStatement(Db, "DELETE FROM budget_anlaeg_korrektion WHERE opgave_id = ?1 AND konto = ?2 AND maaned = ?3")
        .Bind(1, OpgaveId)
        .Bind(2, Maskine)
        .Bind(3, Maaned)
        .Run();
}

// 9650 and 0 give 965000, 6410 and 3 give 641003.
int AnlaegKontoAf(int Grund, int Underkonto)
{
    return Grund * 100 + Underkonto;
}

// The name accounts of a line's account: the chart's accounts in the posting intervals of the relation
// that holds the account (in the version, else version 0), or without one the sub-accounts of its
// basic account.
budget::BudgetKonteringKontonummerStateArray NavneKonti(sqlite3 *Db, int SystemNummer, int VersionNr, int Konto)
{
    // The max picks the asked version when it has a relation holding the account, else version 0.
    // If neither has one, the second half of the union gives the hundred numbers around the
    // account: 641003 gives 641000 to 641099. A relation without intervals gives an empty list,
    // since the fallback looks only for the relation. DISTINCT is needed because intervals may
    // overlap.
    TSqlStatement q(Db,
        "WITH relation AS (SELECT id FROM budget_kontering WHERE ?3 BETWEEN konto_fra AND konto_til AND version_nr = "
        "(SELECT coalesce(max(version_nr), 0) FROM budget_kontering WHERE ?3 BETWEEN konto_fra AND konto_til AND "
        "version_nr IN (0, ?2))), intervaller AS (SELECT i.konto_fra, i.konto_til FROM budget_kontering_interval i "
        "JOIN relation r ON r.id = i.kontering_id UNION ALL SELECT ?3 / 100 * 100, ?3 / 100 * 100 + 99 WHERE NOT "
        "EXISTS (SELECT 1 FROM relation)) "
        "SELECT DISTINCT k.grundkonto * 100 + k.specifikation AS nr, k.navn FROM konto k JOIN ejendom e ON "
        "e.kontoplan_nr = k.kontoplan_nr JOIN intervaller v ON k.grundkonto * 100 + k.specifikation BETWEEN "
        "v.konto_fra AND v.konto_til WHERE e.system_nummer = ?1 ORDER BY nr");
    q.Bind(1, SystemNummer).Bind(2, VersionNr).Bind(3, Konto);
    budget::BudgetKonteringKontonummerStateArray konti;
    while (q.Step()) {
        auto k = std::make_shared<budget::TBudgetKonteringKontonummerState>();
        k->setId(QStringLiteral("navnekonto-%1").arg(q.Int(0)));
        k->setKontoNummer(int(q.Int(0)));
        k->setKontoTekst(q.Text(1));
        // The account itself is the default. When the relation's intervals do not include it, no
        // entry is marked.
        k->setErDefaultNavnekonto(q.Int(0) == Konto);
        // The chart keeps no private accounts: every one is the business's.
        k->setKodeVirkprivat(u'1');
        konti.append(k);
    }
    return konti;
}

} // namespace

void CreateAnlaegSchema(sqlite3 *Db)
{
    // IF NOT EXISTS makes a repeated run harmless, but it also means that a column added to the
    // schema text does not reach a database that already has the table.
    for (const char *sql : kAnlaegSchema)
        TSqlStatement(Db, sql).Run();
}

// Ties each call of the facade to its handler. The reading calls only open the database, while the
// changing ones work in a transaction and find their task through AendredeOpgave.
void RegisterAnlaeg(TFacade &Facade)
{
    Facade.listKonteringIntervaller(TAccess::Read, [](TCall &C, TFacade::TListKonteringIntervaller &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return NavneKonti(Db, A.systemNummer, A.aktuelBudgetVersionNr, AnlaegKontoAf(A.kontoGrund, A.kontoSpec));
        });
    });
    Facade.listAfskrivningSpecifikation(TAccess::Read, [](TCall &C, TFacade::TListAfskrivningSpecifikation &A) {
        // Reading needs the user too, because a locked task is open for typing only to the one who
        // holds the lock.
        const QString bruger = Hovedmodul::Initialer(C);
        C.Server.Db.With([&](sqlite3 *Db) {
            const TAnlaegKolonne k = AnlaegKolonne(Db, A.systemNummer, A.aktivKolonne, bruger);
            TAnlaegRegister r = AnlaegRegister(Db, A.systemNummer, k, AnlaegKontoAf(A.kontoGrund, A.kontoSpec));
            // Only the lines are moved out of r; the total and the variables are still read from
            // it below.
            A.Result = std::move(r.Linier);
            A.linie1 = r.Ialt;
            // A blank line with number 0 that still carries the month names and dates of the
            // column.
            A.linie2 = AnlaegLinie(QStringLiteral("anlaeg-tom"), 0, 1, QString(), k);
            A.linie2->setTomLinie(true);
            A.afskrivningVariable = r.Variable;
        });
    });

    // Only the typed variables are stored; a typed life of 0 months warns until the call is repeated.
    Facade.saveAfskrivningVariable(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TSaveAfskrivningVariable &A) {
            const QString bruger = Hovedmodul::Initialer(C);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const auto &v = Hovedmodul::Given(A.afskrivningVariable, "afskrivningVariable");
                const TOpgave opgave = AendredeOpgave(Db, A.systemNummer, A.aktivKolonne, bruger);
                const int konto = AnlaegKontoAf(A.kontoGrund, A.kontoSpec);
                // Typing one half counts as typing both: if only the years are marked, the months
                // sent along are checked and stored as well.
                const bool levetid = v.levetidAarTastet() || v.levetidMdrTastet();
                // Months go from 0 to 11, so a life of 18 months must be given as 1 year and 6
                // months. Values not marked as typed are not checked, here or in the two tests
                // that follow.
                if (levetid && (v.levetidAar() < 0 || v.levetidMdr() < 0 || v.levetidMdr() > 11))
                    throw Afvisning(Db, kAnlaegLevetidUgyldig, v.id(), QStringLiteral("levetidAar"));
                if (v.erhvervsAndelTastet() && (v.erhvervsAndel() < 0 || v.erhvervsAndel() > 100))
                    throw Afvisning(Db, kAnlaegErhvervsAndelUgyldig, v.id(), QStringLiteral("erhvervsAndel"));
                if (v.solgtAndelTastet() && (v.solgtAndel() < 0 || v.solgtAndel() > 100))
                    throw Afvisning(Db, kAnlaegSolgtAndelUgyldig, v.id(), QStringLiteral("solgtAndel"));
                // Comes after the refusals and before the first write. The early return leaves all
                // the variables of the call unsaved, also the valid ones, until it is sent again
                // with bekraeftet.
                if (levetid && v.levetidAar() == 0 && v.levetidMdr() == 0 && !A.bekraeftet) {
                    A.advarsler.append(
                        BudgetIndvending(Db, kAnlaegLevetidNul, QStringLiteral("AfskrivningVariableState"), v.id()));
                    return;
                }
                if (levetid) {
                    // Both columns are written together, because AnlaegVariable judges the pair by
                    // the years alone.
                    GemAnlaegVariabel(Db, opgave.Id, konto, "levetid_aar", v.levetidAar());
                    GemAnlaegVariabel(Db, opgave.Id, konto, "levetid_mdr", v.levetidMdr());
                }
                // A variable that is not marked keeps what is stored; it is not set back to the
                // server's value.
                if (v.erhvervsAndelTastet())
                    GemAnlaegVariabel(Db, opgave.Id, konto, "erhvervs_andel", v.erhvervsAndel());
                if (v.virksomhedsTypeTastet())
                    GemAnlaegVariabel(Db, opgave.Id, konto, "virksomheds_type", int(v.virksomhedsType()));
                if (v.investeringsAktivTastet())
                    GemAnlaegVariabel(Db, opgave.Id, konto, "investerings_aktiv", v.investeringsAktiv() ? 1 : 0);
                // Stored in hundredths of a percent: 12.5 becomes 1250.
                if (v.solgtAndelTastet())
                    GemAnlaegVariabel(Db, opgave.Id, konto, "solgt_andel", Hovedmodul::Hundrededele(C, v.solgtAndel()));
            });
        });
    // The sold share is the server's again.
    Facade.beregnSolgtAndel(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TBeregnSolgtAndel &A) {
            // Nothing is calculated here. Setting the column to null makes the next reading fall
            // back on the default share of 0.
            AendrOpgave(C, A, [&](sqlite3 *Db, const TOpgave &Opgaven) {
                GemAnlaegVariabel(
                    Db, Opgaven.Id, AnlaegKontoAf(A.kontoGrund, A.kontoSpec), "solgt_andel", std::nullopt);
            });
        });
    Facade.saveAfskrivningSpecifikation(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TSaveAfskrivningSpecifikation &A) {
            AendrOpgave(C, A, [&](sqlite3 *Db, const TOpgave &Opgaven) {
                GemAnlaegLinie(C, Db, A.systemNummer, Opgaven.Id, AnlaegKontoAf(A.kontoGrund, A.kontoSpec),
                    Hovedmodul::Given(A.linie, "linie"));
            });
        });
    Facade.saveAfskrivningSpecifikationer(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TSaveAfskrivningSpecifikationer &A) {
            AendrOpgave(C, A, [&](sqlite3 *Db, const TOpgave &Opgaven) {
                // All lines go into one transaction, and each must belong to the register of the
                // account in the call.
                for (const auto &l : A.linier)
                    GemAnlaegLinie(C, Db, A.systemNummer, Opgaven.Id, AnlaegKontoAf(A.kontoGrund, A.kontoSpec),
                        Hovedmodul::Given(l, "linie"));
            });
        });
    Facade.sletKorrektionPrimo(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TSletKorrektionPrimo &A) {
            AendrOpgave(C, A, [&](sqlite3 *Db, const TOpgave &Opgaven) {
                int maskine = 0;
                QString art;
                // Any line of the machine will do, since the kind is not looked at. An id of
                // another form changes nothing and gives no refusal.
                if (AfAnlaegLinieId(Hovedmodul::Given(A.linie, "linie").id(), maskine, art))
                    SletAnlaegKorrektion(Db, Opgaven.Id, maskine, 0);
            });
        });
    // The post-adjusting corrections of a machine's line: its typed months of depreciation (the additions
    // follow the investment figures and keep none of their own); the typed opening stays.
    Facade.sletKorrektionEfterpostering(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TSletKorrektionEfterpostering &A) {
            AendrOpgave(C, A, [&](sqlite3 *Db, const TOpgave &Opgaven) {
                QString art;
                // Unlike the call for the opening, this one refuses a line that is not in the
                // account's register.
                const int maskine = AnlaegLinieMaskine(Db, A.systemNummer, AnlaegKontoAf(A.kontoGrund, A.kontoSpec),
                    Hovedmodul::Given(A.linie, "linie").id(), art);
                // Month 0 is the typed opening and is kept by the last condition.
                TSqlStatement(
                    Db, "DELETE FROM budget_anlaeg_korrektion WHERE opgave_id = ?1 AND konto = ?2 AND maaned <> 0")
                    .Bind(1, Opgaven.Id)
                    .Bind(2, maskine)
                    .Run();
            });
        });
    Facade.sletStoppedeFelter(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TSletStoppedeFelter &A) {
            AendrOpgave(C, A, [&](sqlite3 *Db, const TOpgave &Opgaven) {
                const int konto = AnlaegKontoAf(A.kontoGrund, A.kontoSpec);
                // The remaining life clears two columns under one flag, so that no months are left
                // behind without their years. The sold share is not in the list; beregnSolgtAndel
                // releases it.
                const std::pair<bool, const char *> felter[] = {{A.sletRestlevetid, "levetid_aar"},
                    {A.sletRestlevetid, "levetid_mdr"}, {A.sletErhvervsandel, "erhvervs_andel"},
                    {A.sletErhvervstype, "virksomheds_type"}, {A.sletInvesteringAktiv, "investerings_aktiv"}};
                for (const auto &[slet, kolonne] : felter) {
                    // Clearing a variable for an account without a row creates one full of nulls,
                    // which reads the same as none.
                    if (slet)
                        GemAnlaegVariabel(Db, Opgaven.Id, konto, kolonne, std::nullopt);
                }
            });
        });
    // The line's marked months lose their typed depreciation.
    Facade.sletKorrektionSolgtAndelOgScrapVardiMaaned(TAccess::Change(Right::Property("systemNummer")),
        [](TCall &C, TFacade::TSletKorrektionSolgtAndelOgScrapVardiMaaned &A) {
            AendrOpgave(C, A, [&](sqlite3 *Db, const TOpgave &Opgaven) {
                const auto &l = Hovedmodul::Given(A.linie, "linie");
                int maskine = 0;
                QString art;
                // The total, the blank line and other ids that name no machine end the call
                // without a change.
                if (!AfAnlaegLinieId(l.id(), maskine, art))
                    return;
                for (int i = 0; i < 12; ++i) {
                    // The typed flag here marks the months to be released, whereas in
                    // GemAnlaegLinie it marks those to be stored. Both turn the index into a month
                    // from the task's first date, so they reach the same rows.
                    if ((l.*kAnlaegMaanedMedlemmer[i].Tastet)())
                        SletAnlaegKorrektion(Db, Opgaven.Id, maskine, AnlaegMaaned(Opgaven.FraDato, i));
                }
            });
        });
}

} // namespace Budget
