// The budget facade's alternatives and budget tasks of a property, the follow-up task and the copies of
// tasks. A task belongs to one alternative and site and covers a period that no other task of the same
// alternative and site overlaps; its figures live in the store's budget_tal and follow it when it is
// copied. A change that would throw figures away is asked about first and done on the repeated call.

#include <algorithm>

#include <QDate>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRights.h"
#include "StandinRows.h"
#include "StandinUsers.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace Budget {

namespace {

// The codes are both thrown as refusals and sent as messages through Besked, which fetches the
// text by code. A new code therefore needs a text of its own, normally a row in
// kOpgaverFejltekster below.
constexpr int kAlternativUkendt = 1820401;
constexpr int kAlternativFindes = 1820402;
constexpr int kAlternativBrugt = 1820403;
constexpr int kOpgaveOverlapper = 1820404;
constexpr int kPeriodeUgyldig = 1820405;
constexpr int kPeriodeAendres = 1820406;
constexpr int kOpfolgningFlyttes = 1820407;
constexpr int kKunBudgetOpfolgning = 1820408;
constexpr int kKopiHarTal = 1820409;
constexpr int kKopiSammeSted = 1820410;
constexpr int kIngenOpfolgning = 1820411;
constexpr int kAlternativNrUgyldigt = 1820429;
// Two tasks marked for follow-up over the same period and site.
constexpr int kOpfolgningPeriodeOptaget = 1820330;
// A copy order whose to-year lies before its from-year.
constexpr int kAarPasserIkke = 1820093;

struct TOpgaverFejltekst
{
    int Kode;
    const char *Tekst;
};

// Callers of Besked pass one parameter for each %s, in the order the text uses them:
// kPeriodeAendres gets the new start and then the new end. Codes raised through Refusal carry no
// parameters, so a text with %s has to go through Besked.
constexpr TOpgaverFejltekst kOpgaverFejltekster[] = {
    {kAlternativUkendt, "Alternativet findes ikke."},
    {kAlternativFindes, "Alternativ nr. %s findes allerede."},
    {kAlternativBrugt, "Alternativet bruges af en budgetopgave og kan ikke slettes."},
    {kOpgaveOverlapper, "Perioden overlapper en anden budgetopgave med samme alternativ og sted."},
    {kPeriodeUgyldig, "Budgetopgavens periode er ugyldig."},
    {kPeriodeAendres, "Budgettal uden for den nye periode %s - %s slettes. Vil du fortsætte?"},
    {kOpfolgningFlyttes, "Opfølgningen flyttes frem til %s. Vil du fortsætte?"},
    {kKunBudgetOpfolgning, "Kun en budgetopgave kan følges op."},
    {kKopiHarTal, "Budgetopgaven %s har allerede tal, som overskrives. Vil du fortsætte?"},
    {kKopiSammeSted, "Der skal kopieres til et andet alternativ eller sted."},
    {kIngenOpfolgning, "Der er ingen budgetopgave til opfølgning."},
    {kAlternativNrUgyldigt, "Alternativnummeret skal være mellem 1 og 999."},
};

// Index is month minus one. MaanedTekst and MaanedAfTekst share the table, so a month text sent to
// the client reads back as the same month.
constexpr const char *kMaanedTekster[]
    = {"jan", "feb", "mar", "apr", "maj", "jun", "jul", "aug", "sep", "okt", "nov", "dec"};

// Dates are integers of the form yyyymmdd: 20240315 / 100 is 202403, and 202403 % 100 is 3, giving
// "mar". A date of 0 has month 0 and gives an empty text instead of reading outside the table.
QString MaanedTekst(int Dato)
{
    const int maaned = Dato / 100 % 100;
    return maaned >= 1 && maaned <= 12 ? QString::fromLatin1(kMaanedTekster[maaned - 1]) : QString();
}

// Matches the three-letter form without regard to case or surrounding blanks: " Maj " gives 5,
// while "marts" gives 0. Callers must treat 0 as no month.
int MaanedAfTekst(const QString &Tekst)
{
    for (int m = 0; m < 12; ++m) {
        if (Tekst.trimmed().compare(QLatin1String(kMaanedTekster[m]), Qt::CaseInsensitive) == 0)
            return m + 1;
    }
    return 0;
}

// The first or last day of a period the client gives by date, else by month text and year; 0 when
// neither makes a day.
int PeriodeDag(int Dato, const QString &Maaned, int Aar, bool Sidste)
{
    // A given date wins over month and year even when it is no real day: 20240231 gives 0 and does
    // not fall back to the month text.
    if (Dato > 0)
        return Hovedmodul::AfDato(Dato).isValid() ? Dato : 0;
    const int maaned = MaanedAfTekst(Maaned);
    if (maaned == 0 || Aar < 1900 || Aar > 9999)
        return 0;
    // The last day is found by stepping back one day from the first of the next month, which
    // handles month lengths and leap years: "feb" 2024 goes to 1 March and back to 20240229.
    const QDate foerste(Aar, maaned, 1);
    return Hovedmodul::Dato(Sidste ? foerste.addMonths(1).addDays(-1) : foerste);
}

QString DatoTekst(int Dato)
{
    return Hovedmodul::AfDato(Dato).toString(QStringLiteral("dd.MM.yyyy"));
}

// Gives the row id of the alternative, not its number; 0 means that the property has no
// alternative with that number. Tasks refer to alternatives by number, so this lookup is what ties
// the two together.
qint64 FindAlternativ(sqlite3 *Db, int SystemNummer, int Nr)
{
    TSqlStatement q(Db, "SELECT id FROM budget_alternativ WHERE system_nummer = ?1 AND alternativ_nr = ?2");
    q.Bind(1, SystemNummer).Bind(2, Nr);
    return q.Step() ? q.Int(0) : 0;
}

// Reads the stored row back, so that a caller who has just written gets what the store holds. The
// query leaves the id out, hence the separate setId.
budget::AlternativState AlternativAf(sqlite3 *Db, qint64 Id)
{
    TSqlStatement q(Db,
        "SELECT alternativ_nr AS alternativNr, tekst AS alternativTekst, ajour_dato AS ajourDato, "
        "ajour_ini AS ajourIni FROM budget_alternativ WHERE id = ?1");
    q.Bind(1, Id);
    if (!q.Step())
        throw Hovedmodul::Refusal(Db, kAlternativUkendt);
    auto a = RowValue<budget::TAlternativState>(q);
    a->setId(Hovedmodul::IdOfRow(Id));
    return a;
}

// The property's tasks in the order the task dialog shows them, those of Where only.
// A task as its state reads it: the row of budget_opgave o with its alternative's text; ?2 is the user
// asking. The row id is the last column.
constexpr const char *kOpgaveSelect
    = "SELECT o.opg_type, o.kolonne_nr AS kolonneNr, o.opr_kolonne AS oprKolonne, o.kolonne_type AS kolonneType, "
      "o.alternativ_nr AS alternativNr, coalesce(a.tekst, '') AS alternativTekst, o.sted_nr AS stedNr, "
      "coalesce((SELECT s.tekst FROM sted s WHERE s.system_nummer = o.system_nummer AND s.kode = o.sted_nr "
      "ORDER BY s.dato_fra DESC LIMIT 1), '') AS stedTekst, o.fra_dato AS fraDato, o.fra_dato / 10000 AS fraaar, "
      "o.til_dato AS tilDato, o.til_dato / 10000 AS tilaar, o.overskrift, o.under_overskrift AS underOverskrift, "
      "o.opfolgning_udvalgt AS opfolgningUdvalgt, o.opfolgning_til_dato AS opfolgningTilDato, "
      "o.opfolgning_overskrift AS opfolgningOverskrift, o.opfolgning_under_overskrift AS "
      "opfolgningUnderOverskrift, o.opfolgning_time_stamp AS opfolgningTimeStamp_Key, o.laast, "
      "o.laast AND lower(o.laast_af) = lower(?2) AS laastAfAktuelBruger, o.ajour_dato AS ajourDato, "
      "o.ajour_ini AS ajourIni, o.id AS raekke FROM budget_opgave o LEFT JOIN budget_alternativ a "
      "ON a.system_nummer = o.system_nummer AND a.alternativ_nr = o.alternativ_nr";
// Counted from 0 in kOpgaveSelect: opg_type is column 0, ajour_ini column 22 and the row id column
// 23. A column added to the select before the row id must move this number too.
constexpr int kOpgaveRaekkeKolonne = 23;

// Q must stand on a row from kOpgaveSelect, since the type and the row id are read by position.
// The month texts are not stored; they are derived from the two dates each time a task is read.
budget::BudgetOpgaveState OpgaveStateAfRaekke(const TSqlStatement &Q)
{
    auto o = RowValue<budget::TBudgetOpgaveState>(Q);
    o->setId(Hovedmodul::IdOfRow(Q.Int(kOpgaveRaekkeKolonne)));
    o->setOpgType(budget::OpgaveType(Q.Int(0)));
    o->setFramdn(MaanedTekst(o->fraDato()));
    o->setTilmdn(MaanedTekst(o->tilDato()));
    return o;
}

// The property's tasks that meet the condition, in one query.
budget::BudgetOpgaveStateArray OpgaverHvor(
    sqlite3 *Db, int SystemNummer, const QString &UserId, const char *Where = "1 = 1")
{
    // Where is pasted into the SQL, so it must be fixed text from the code and never something a
    // client sent. The parentheses keep an OR inside it from escaping the restriction to the
    // property.
    TSqlStatement q(Db,
        std::string(kOpgaveSelect) + " WHERE o.system_nummer = ?1 AND (" + Where
            + ") ORDER BY o.fra_dato, o.alternativ_nr, o.sted_nr, o.id");
    q.Bind(1, SystemNummer).Bind(2, UserId);
    budget::BudgetOpgaveStateArray opgaver;
    while (q.Step())
        opgaver.append(OpgaveStateAfRaekke(q));
    return opgaver;
}

// The task of an id of the property; another property's task is unknown here.
TOpgave EjendommensOpgave(sqlite3 *Db, int SystemNummer, const QString &Id)
{
    // Write access is granted for the property number in the call, while the task id arrives
    // beside it. Comparing the two stops a right to one property from reaching a task of another.
    const TOpgave opgave = Opgave(Db, Id);
    if (opgave.SystemNummer != SystemNummer)
        throw Hovedmodul::Refusal(Db, kOpgaveUkendt);
    return opgave;
}

// The task of the alternative and site that overlaps the period, other than Ignorer; 0 when none.
qint64 Overlapper(sqlite3 *Db, int SystemNummer, int Alternativ, int Sted, int Fra, int Til, qint64 Ignorer)
{
    // Both ends count as part of the period. A stored task of 20240101 - 20240630 leaves 20240701
    // free but collides with a period starting on 20240630. With several hits the earliest is
    // returned.
    TSqlStatement q(Db,
        "SELECT id FROM budget_opgave WHERE system_nummer = ?1 AND alternativ_nr = ?2 AND sted_nr = ?3 "
        "AND id <> ?4 AND fra_dato <= ?6 AND til_dato >= ?5 ORDER BY fra_dato LIMIT 1");
    q.Bind(1, SystemNummer).Bind(2, Alternativ).Bind(3, Sted).Bind(4, Ignorer).Bind(5, Fra).Bind(6, Til);
    return q.Step() ? q.Int(0) : 0;
}

// Stores the task; answers the stored task first, then the tasks whose column it took over, or nothing
// when the change waits for the user's consent (the questions in Spoergsmaal).
budget::BudgetOpgaveStateArray GemOpgave(sqlite3 *Db, int SystemNummer, const budget::TBudgetOpgaveState &O,
    bool Bekraeftet, const QString &UserId, generel::InvalidStateStates &Spoergsmaal)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    // A row id of 0 means a new task. For a stored one, the old version is fetched first, because
    // the lock, the change of period and the kept lock owner below are judged against it.
    qint64 id = Hovedmodul::RowOfId(O.id());
    TOpgave gammel;
    if (id != 0) {
        gammel = EjendommensOpgave(Db, SystemNummer, O.id());
        KraevAabenOpgave(Db, gammel, UserId);
    }
    if (FindAlternativ(Db, SystemNummer, O.alternativNr()) == 0)
        throw Hovedmodul::Refusal(Db, kAlternativUkendt);
    // The start takes the first day of a month given by text and the end the last day, so "jan" to
    // "dec" 2024 becomes 20240101 - 20241231.
    const int fra = PeriodeDag(O.fraDato(), O.framdn(), O.fraaar(), false);
    int til = PeriodeDag(O.tilDato(), O.tilmdn(), O.tilaar(), true);
    // A new task given only its start runs a budget year: twelve months from its first day.
    if (til == 0 && fra != 0 && O.tilDato() <= 0 && O.tilmdn().trimmed().isEmpty() && O.tilaar() <= 0)
        til = Hovedmodul::Dato(Hovedmodul::AfDato(fra).addMonths(12).addDays(-1));
    if (fra == 0 || til == 0 || fra > til)
        throw Hovedmodul::Refusal(Db, kPeriodeUgyldig);
    // The task's own id is ignored here, otherwise moving its period by a month would collide with
    // the stored version of itself.
    if (Overlapper(Db, SystemNummer, O.alternativNr(), O.stedNr(), fra, til, id) != 0)
        throw Hovedmodul::Refusal(Db, kOpgaveOverlapper);
    if (O.opfolgningUdvalgt()) {
        // Whatever the alternatives: one follow-up of a period and site.
        TSqlStatement q(Db,
            "SELECT 1 FROM budget_opgave WHERE system_nummer = ?1 AND id <> ?2 AND opfolgning_udvalgt = 1 AND "
            "opfolgning_til_dato <> 0 AND sted_nr = ?3 AND fra_dato / 100 = ?4 AND til_dato / 100 = ?5");
        q.Bind(1, SystemNummer).Bind(2, id).Bind(3, O.stedNr()).Bind(4, fra / 100).Bind(5, til / 100);
        if (q.Step())
            throw Afvisning(Db, kOpfolgningPeriodeOptaget, O.id(), QStringLiteral("opfolgningUdvalgt"));
    }
    // Figures are stored by month as yyyymm, so the limits lose their day: 20240715 becomes
    // 202407, and the whole of July counts as inside the period.
    const int fraMaaned = fra / 100;
    const int tilMaaned = til / 100;
    if (id != 0 && (gammel.FraDato != fra || gammel.TilDato != til)) {
        // Only entered figures (tastet = 1) call for a question; computed ones outside the new
        // period go without asking. The question must come before the first write below, because
        // returning the empty list ends the call normally and would leave earlier writes in place.
        TSqlStatement uden(
            Db, "SELECT count(*) FROM budget_tal WHERE opgave_id = ?1 AND tastet = 1 AND (maaned < ?2 OR maaned > ?3)");
        uden.Bind(1, id).Bind(2, fraMaaned).Bind(3, tilMaaned);
        if (uden.Step() && uden.Int(0) > 0 && !Bekraeftet) {
            Spoergsmaal.append(Besked(Db, kPeriodeAendres, O.id(), {DatoTekst(fra), DatoTekst(til)}));
            return {};
        }
    }
    // A negative column number is stored as 0, which means that the task is not in the column
    // set-up.
    const int kolonne = std::max(O.kolonneNr(), 0);
    budget::BudgetOpgaveStateArray fortraengte;
    // A column holds one task. Any other task in it is moved to column 0, and its state is read
    // after that update, so the client can refresh the tasks it did not save itself.
    if (kolonne > 0) {
        TSqlStatement andre(
            Db, "SELECT id FROM budget_opgave WHERE system_nummer = ?1 AND kolonne_nr = ?2 AND id <> ?3");
        andre.Bind(1, SystemNummer).Bind(2, kolonne).Bind(3, id);
        // The ids are gathered before the updates start, so that the rows being changed are not
        // the ones the query is still choosing by kolonne_nr.
        QList<qint64> ider;
        while (andre.Step())
            ider.append(andre.Int(0));
        for (const qint64 anden : std::as_const(ider)) {
            TSqlStatement(Db, "UPDATE budget_opgave SET kolonne_nr = 0 WHERE id = ?1").Bind(1, anden).Run();
            fortraengte.append(OpgaveStateAf(Db, anden, UserId));
        }
    }
    // Unlocking clears the owner, a task already locked keeps the owner it had, and a task being
    // locked now gets the current user. Saving a locked task therefore does not hand its lock to
    // whoever saves it.
    const QString laastAf = !O.laast() ? QString() : (gammel.Laast ? gammel.LaastAf : UserId);
    // Both statements share the numbering ?1 to ?19, so one set of binds serves them. The update
    // does not use ?1, as a task stays with its property, and it alone has ?20 for the row. The
    // follow-up time stamp is in neither; GemOpfolgning sets it.
    TSqlStatement gem(Db,
        id == 0 ? "INSERT INTO budget_opgave (system_nummer, opg_type, alternativ_nr, sted_nr, fra_dato, til_dato, "
                  "kolonne_nr, opr_kolonne, kolonne_type, overskrift, under_overskrift, opfolgning_udvalgt, "
                  "opfolgning_til_dato, opfolgning_overskrift, opfolgning_under_overskrift, laast, laast_af, "
                  "ajour_dato, ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, "
                  "?16, ?17, ?18, ?19)"
                : "UPDATE budget_opgave SET opg_type = ?2, alternativ_nr = ?3, sted_nr = ?4, fra_dato = ?5, "
                  "til_dato = ?6, kolonne_nr = ?7, opr_kolonne = ?8, kolonne_type = ?9, overskrift = ?10, "
                  "under_overskrift = ?11, opfolgning_udvalgt = ?12, opfolgning_til_dato = ?13, "
                  "opfolgning_overskrift = ?14, opfolgning_under_overskrift = ?15, laast = ?16, laast_af = ?17, "
                  "ajour_dato = ?18, ajour_ini = ?19 WHERE id = ?20");
    gem.Bind(1, SystemNummer).Bind(2, int(O.opgType())).Bind(3, O.alternativNr()).Bind(4, O.stedNr());
    gem.Bind(5, fra).Bind(6, til).Bind(7, kolonne).Bind(8, O.oprKolonne()).Bind(9, O.kolonneType());
    gem.Bind(10, O.overskrift()).Bind(11, O.underOverskrift()).Bind(12, O.opfolgningUdvalgt() ? 1 : 0);
    gem.Bind(13, O.opfolgningTilDato()).Bind(14, O.opfolgningOverskrift()).Bind(15, O.opfolgningUnderOverskrift());
    gem.Bind(16, O.laast() ? 1 : 0).Bind(17, laastAf).Bind(18, Hovedmodul::Today()).Bind(19, UserId);
    if (id != 0)
        gem.Bind(20, id);
    gem.Run();
    if (id == 0) {
        // Must be read before BeregnOpgave runs, since an insert made there on the same connection
        // could change the last row id.
        id = sqlite3_last_insert_rowid(Db);
        BeregnOpgave(Db, id);
    } else if (gammel.FraDato != fra || gammel.TilDato != til) {
        // Reached with consent or when no entered figure lies outside the new period. Figures
        // outside go first, and then the task is computed for the months it now has. A save that
        // leaves both dates alone does not compute the task again.
        TSqlStatement(Db, "DELETE FROM budget_tal WHERE opgave_id = ?1 AND (maaned < ?2 OR maaned > ?3)")
            .Bind(1, id)
            .Bind(2, fraMaaned)
            .Bind(3, tilMaaned)
            .Run();
        BeregnOpgave(Db, id);
    }
    // The stored task comes first and GemNyOpgave relies on that place. The state is read after
    // the computation and the column changes.
    budget::BudgetOpgaveStateArray svar{OpgaveStateAf(Db, id, UserId)};
    svar.append(fortraengte);
    return svar;
}

// The property's follow-up task: the chosen one with the largest time stamp; 0 when none.
qint64 OpfolgningsOpgave(sqlite3 *Db, int SystemNummer)
{
    // The time stamp decides if more than one task is marked, which GemOpgave allows for different
    // periods or sites. The row id settles equal stamps, so the answer does not vary between
    // calls.
    TSqlStatement q(Db,
        "SELECT id FROM budget_opgave WHERE system_nummer = ?1 AND opfolgning_udvalgt = 1 "
        "ORDER BY opfolgning_time_stamp DESC, id DESC LIMIT 1");
    q.Bind(1, SystemNummer);
    return q.Step() ? q.Int(0) : 0;
}

// The day a follow-up of the task can run to now: today, within the task's period.
int NyOpfolgningsDato(const TOpgave &Opgave)
{
    // Dates as yyyymmdd compare correctly as plain numbers. For a task of 20240101 - 20241231,
    // today 20250310 gives 20241231 and a day in 2023 gives 20240101. The clamp needs a start no
    // later than the end, which GemOpgave ensures when it stores a task.
    return std::clamp(Hovedmodul::Today(), Opgave.FraDato, Opgave.TilDato);
}

// Chooses the task for the follow-up up to today. A later date than the task has is asked about first
// unless confirmed; a task that is no budget task is refused in Fejl. Every other task of the property
// leaves the follow-up.
void GemOpfolgning(sqlite3 *Db, int SystemNummer, const QString &Id, bool Bekraeftet, const QString &UserId,
    generel::InvalidStateStates &Spoergsmaal, generel::InvalidStateStates &Fejl)
{
    const TOpgave opgave = EjendommensOpgave(Db, SystemNummer, Id);
    // The wrong type is reported in Fejl and the call ends normally, whereas an unknown or locked
    // task is refused by a throw. Nothing has been written at this point.
    if (opgave.OpgType != int(budget::OpgaveType::BUDGETOPGAVE)) {
        Fejl.append(Besked(Db, kKunBudgetOpfolgning, Id));
        return;
    }
    KraevAabenOpgave(Db, opgave, UserId);
    const int dato = NyOpfolgningsDato(opgave);
    // A task without a follow-up date, where it is 0, gets its first one without a question. The
    // question concerns only moving an existing date forward, for example from 20240331 to
    // 20240415.
    if (opgave.OpfolgningTilDato > 0 && dato > opgave.OpfolgningTilDato && !Bekraeftet) {
        Spoergsmaal.append(Besked(Db, kOpfolgningFlyttes, Id, {DatoTekst(dato)}));
        return;
    }
    // The new stamp exceeds the highest one stored for any property and is at least 2147483648.
    // The task chosen last therefore sorts first in OpfolgningsOpgave. An empty column counts as 0
    // through the coalesce.
    TSqlStatement maks(Db, "SELECT coalesce(max(opfolgning_time_stamp), 0) FROM budget_opgave");
    const qint64 stempel = std::max<qint64>(maks.Step() ? maks.Int(0) : 0, 2147483647LL) + 1;
    // The other tasks lose the mark but keep their follow-up date and stamp, so one that is chosen
    // again later is asked about against the date it had.
    TSqlStatement(Db, "UPDATE budget_opgave SET opfolgning_udvalgt = 0 WHERE system_nummer = ?1 AND id <> ?2")
        .Bind(1, SystemNummer)
        .Bind(2, opgave.Id)
        .Run();
    // The date never moves back: if the task already ran to 20240630 and today gives 20240415,
    // 20240630 is kept and no question was asked.
    TSqlStatement(Db,
        "UPDATE budget_opgave SET opfolgning_udvalgt = 1, opfolgning_til_dato = ?2, opfolgning_time_stamp = ?3, "
        "ajour_dato = ?4, ajour_ini = ?5 WHERE id = ?1")
        .Bind(1, opgave.Id)
        .Bind(2, std::max(dato, opgave.OpfolgningTilDato))
        .Bind(3, stempel)
        .Bind(4, Hovedmodul::Today())
        .Bind(5, UserId)
        .Run();
}

// Copies.

// What a copy takes from its source.
enum class TKopiArt {
    // UdfoerKopi stops after the extents for this kind and has the target computed from them, so
    // no figures are taken from the source.
    Produktion, // the production extents
    Aarsbudget, // the figures and the extents
    ForventetResultat, // realised months up to the follow-up date, the budget's after it, and the extents
};

// Alternativ is the alternative's number, not its row id, and both dates are yyyymmdd. Two callers
// fill the struct by position, so the order of its fields matters.
struct TKopiMaal
{
    int Alternativ;
    int Sted;
    int Fra;
    int Til;
    QString Overskrift;
    QString UnderOverskrift;
};

// The period of a copy order: its dates, else its months and years ("tilaar" as sent).
bool OrdrePeriode(const budget::TBudgetKopiState &K, int &Fra, int &Til)
{
    // Both ends are written even when the answer is false, so the caller must not use them then.
    // Unlike in GemOpgave, a missing end is not filled in with a year; the order is invalid.
    Fra = PeriodeDag(K.fraDato(), K.framdn(), K.fraaar(), false);
    Til = PeriodeDag(K.tilDato(), K.tilmdn(), K.tilaar(), true);
    return Fra > 0 && Til > 0 && Fra <= Til;
}

// The target task of a copy: the task of the alternative and site that covers the period, or a new one
// (Ny true). A target that overlaps without covering the period is refused.
qint64 KopiMaalOpgave(sqlite3 *Db, int SystemNummer, const TKopiMaal &Maal, bool &Ny)
{
    // An existing task is reused only when both dates match exactly. A task for 20240101 -
    // 20241231 is no target for a copy of 20240101 - 20240630; the overlap check below refuses
    // that copy instead.
    TSqlStatement q(Db,
        "SELECT id FROM budget_opgave WHERE system_nummer = ?1 AND alternativ_nr = ?2 AND sted_nr = ?3 "
        "AND fra_dato = ?4 AND til_dato = ?5");
    q.Bind(1, SystemNummer).Bind(2, Maal.Alternativ).Bind(3, Maal.Sted).Bind(4, Maal.Fra).Bind(5, Maal.Til);
    Ny = !q.Step();
    if (!Ny)
        return q.Int(0);
    if (Overlapper(Db, SystemNummer, Maal.Alternativ, Maal.Sted, Maal.Fra, Maal.Til, 0) != 0)
        throw Hovedmodul::Refusal(Db, kOpgaveOverlapper);
    // With Ny true the 0 travels on as the target id, and UdfoerKopi takes it as the order to
    // create the task. Nothing is written here, so the caller can still ask the user first.
    return 0;
}

// Kilde is the source as it was read before any copying started, and it may belong to another
// property than the target.
struct TKopi
{
    TOpgave Kilde;
    TKopiMaal Maal;
};

// The unit calculations that gave the source's branches their amounts, for the target's alternative, site
// and period where it has none of its own there: the copy's branches are computed as the source's were.
void KopierKalkuler(sqlite3 *Db, const TOpgave &Kilde, qint64 MaalId, const QString &UserId)
{
    TOpgave maal;
    if (!FindOpgave(Db, MaalId, maal))
        return;
    // The branches come from the target's own extents, so these must be copied before this runs.
    // With no extents there is nothing to loop over and no calculation is copied.
    TSqlStatement grene(Db, "SELECT DISTINCT produktionsgren FROM budget_omfang WHERE opgave_id = ?1");
    grene.Bind(1, MaalId);
    while (grene.Step()) {
        const int gren = int(grene.Int(0));
        const qint64 kilde = KalkuleForOpgave(Db, Kilde, gren);
        // A branch is skipped when the source has no calculation for it, or when the target
        // already has one. The user's own calculation is thus never overwritten, and a repeated
        // copy does not add a second.
        if (kilde == 0 || KalkuleForOpgave(Db, maal, gren) != 0)
            continue;
        // Alternative, site and period are taken from the target, so the calculation belongs to
        // the new place; its texts, soil type and form of operation come from the source row.
        TSqlStatement(Db,
            "INSERT INTO budget_kalkule (system_nummer, alternativ_nr, sted_nr, produktionsgren, periode_fra, "
            "periode_til, navn, kommentar, jordtype, driftsform, ajour_dato, ajour_ini) SELECT ?2, ?3, ?4, "
            "produktionsgren, ?5, ?6, navn, kommentar, jordtype, driftsform, ?7, ?8 FROM budget_kalkule WHERE id = ?1")
            .Bind(1, kilde)
            .Bind(2, maal.SystemNummer)
            .Bind(3, maal.AlternativNr)
            .Bind(4, maal.StedNr)
            .Bind(5, maal.FraDato)
            .Bind(6, maal.TilDato)
            .Bind(7, Hovedmodul::Today())
            .Bind(8, UserId)
            .Run();
        // The lines need the new calculation's id, and it has to be taken now because inserting
        // the lines changes the last row id of the connection.
        const qint64 ny = sqlite3_last_insert_rowid(Db);
        TSqlStatement(Db,
            "INSERT INTO budget_kalkule_linie (kalkule_id, linie_nr, tekst, konto, maengde, enhed, pris, beloeb_oere, "
            "maengde2, enhed2, pris2, fed, tastet) SELECT ?2, linie_nr, tekst, konto, maengde, enhed, pris, "
            "beloeb_oere, maengde2, enhed2, pris2, fed, tastet FROM budget_kalkule_linie WHERE kalkule_id = ?1")
            .Bind(1, kilde)
            .Bind(2, ny)
            .Run();
    }
}

// Copies a source task into its target, creating the target; the target's earlier figures and extents
// give way. Months move by whole years with the period.
void UdfoerKopi(sqlite3 *Db, int SystemNummer, const TKopi &K, TKopiArt Art, qint64 Maal, const QString &UserId)
{
    // Target and source must be different tasks, since the target's extents and figures are
    // deleted before the source's are read. Kopier checks this, and a target of 0 is a new task by
    // nature.
    if (Maal == 0) {
        TSqlStatement(Db,
            "INSERT INTO budget_opgave (system_nummer, opg_type, alternativ_nr, sted_nr, fra_dato, til_dato, "
            "overskrift, under_overskrift, ajour_dato, ajour_ini) VALUES (?1, 1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")
            .Bind(1, SystemNummer)
            .Bind(2, K.Maal.Alternativ)
            .Bind(3, K.Maal.Sted)
            .Bind(4, K.Maal.Fra)
            .Bind(5, K.Maal.Til)
            .Bind(6, K.Maal.Overskrift)
            .Bind(7, K.Maal.UnderOverskrift)
            .Bind(8, Hovedmodul::Today())
            .Bind(9, UserId)
            .Run();
        Maal = sqlite3_last_insert_rowid(Db);
    } else {
        TOpgave maal;
        FindOpgave(Db, Maal, maal);
        // An existing target is about to lose its contents, so it must pass the same check for
        // being open as a task that is saved or deleted.
        KraevAabenOpgave(Db, maal, UserId);
    }
    // The shift is counted in calendar years between the two starts. From 20240101 to 20250101 it
    // is 1, and month 202407 becomes 202407 + 100 = 202507. A different start month does not shift
    // the months within the year.
    const int aar = K.Maal.Fra / 10000 - K.Kilde.FraDato / 10000;
    // Extents are replaced as a whole and not merged, so a branch the source lacks also disappears
    // from the target.
    TSqlStatement(Db, "DELETE FROM budget_omfang WHERE opgave_id = ?1").Bind(1, Maal).Run();
    TSqlStatement(Db,
        "INSERT INTO budget_omfang (opgave_id, produktionsgren, reference_nr, omfang, tastet) "
        "SELECT ?2, produktionsgren, reference_nr, omfang, tastet FROM budget_omfang WHERE opgave_id = ?1")
        .Bind(1, K.Kilde.Id)
        .Bind(2, Maal)
        .Run();
    // Must follow the extents above, which supply the branches, and precede the computation below,
    // which is to find the copied calculations.
    KopierKalkuler(Db, K.Kilde, Maal, UserId);
    if (Art == TKopiArt::Produktion) {
        BeregnOpgave(Db, Maal);
        return;
    }
    // The old figures are cleared first; otherwise months or accounts that the source lacks would
    // remain beside the copied ones. For these kinds the copied figures stand as they are and no
    // computation follows.
    TSqlStatement(Db, "DELETE FROM budget_tal WHERE opgave_id = ?1").Bind(1, Maal).Run();
    // The follow-up's realised months come from the postings; the budget's months after it, a computed
    // figure still computed, so that a later computation of the copy replaces it.
    const int opfolgning = Art == TKopiArt::ForventetResultat ? K.Kilde.OpfolgningTilDato / 100 : 0;
    // Shifted months outside the target's period are dropped. A source of 202401 - 202412 copied
    // to 20250701 - 20260630 has a shift of 1 and gives 202501 - 202512, of which 202507 - 202512
    // are kept.
    TSqlStatement(Db,
        "INSERT OR REPLACE INTO budget_tal (opgave_id, konto, del, maaned, beloeb_oere, kvantum, tastet) "
        "SELECT ?2, konto, del, maaned + ?3 * 100, beloeb_oere, kvantum, tastet FROM budget_tal "
        "WHERE opgave_id = ?1 AND maaned > ?4 AND maaned + ?3 * 100 BETWEEN ?5 AND ?6")
        .Bind(1, K.Kilde.Id)
        .Bind(2, Maal)
        .Bind(3, aar)
        .Bind(4, opfolgning)
        .Bind(5, K.Maal.Fra / 100)
        .Bind(6, K.Maal.Til / 100)
        .Run();
    if (opfolgning > 0) {
        // Postings are summed by account and month from the source's start to the follow-up date;
        // with 20240415, April comes from these and the budget's figures begin in May. Quantities
        // are stored in hundredths, so 1.25 and 2.5 give 375. With tastet = 1 the sums count as
        // entered when a later copy or change of period asks for consent.
        TSqlStatement(Db,
            "INSERT OR REPLACE INTO budget_tal (opgave_id, konto, del, maaned, beloeb_oere, kvantum, tastet) "
            "SELECT ?2, konto, 0, posterings_dato / 100 + ?3 * 100, sum(belob_oere), "
            "CAST(round(sum(CAST(kvantum1 AS REAL)) * 100) AS INTEGER), 1 FROM eksternpostering "
            "WHERE system_nummer = ?1 AND posterings_dato BETWEEN ?4 AND ?5 "
            "GROUP BY konto, posterings_dato / 100")
            .Bind(1, K.Kilde.SystemNummer)
            .Bind(2, Maal)
            .Bind(3, aar)
            .Bind(4, K.Kilde.FraDato)
            .Bind(5, K.Kilde.OpfolgningTilDato)
            .Run();
    }
}

// Runs the copies once every target is known: a target with figures or extents is asked about unless
// confirmed, and then nothing is copied.
void Kopier(sqlite3 *Db, int SystemNummer, const QList<TKopi> &Kopier, TKopiArt Art, bool Samtykke,
    const QString &UserId, generel::InvalidStateStates &Fejl)
{
    // Holds one target id for each copy, in the same order, as the second loop pairs the two lists
    // by index. The first loop only reads, so a refusal or question about the last copy comes
    // before the first has changed anything.
    QList<qint64> maal;
    for (const TKopi &k : Kopier) {
        if (FindAlternativ(Db, SystemNummer, k.Maal.Alternativ) == 0)
            throw Hovedmodul::Refusal(Db, kAlternativUkendt);
        bool ny = false;
        const qint64 opgave = KopiMaalOpgave(Db, SystemNummer, k.Maal, ny);
        // A copy onto its own source would delete what it is about to read. A new target is 0 and
        // does not match a stored task.
        if (opgave == k.Kilde.Id)
            throw Hovedmodul::Refusal(Db, kKopiSammeSted);
        // With consent the target is not examined. Without it, entered figures and extents count,
        // while computed figures alone raise no question. The loop carries on after a hit, so one
        // answer lists each target concerned.
        if (!ny && !Samtykke) {
            TSqlStatement q(Db,
                "SELECT (SELECT count(*) FROM budget_tal WHERE opgave_id = ?1 AND tastet = 1) + "
                "(SELECT count(*) FROM budget_omfang WHERE opgave_id = ?1)");
            q.Bind(1, opgave);
            if (q.Step() && q.Int(0) > 0) {
                Fejl.append(Besked(Db, kKopiHarTal, Hovedmodul::IdOfRow(opgave),
                    {DatoTekst(k.Maal.Fra) + QStringLiteral(" - ") + DatoTekst(k.Maal.Til)}));
            }
        }
        maal.append(opgave);
    }
    // The questions travel in Fejl, and the client repeats the call with consent. Messages already
    // in the list on entry would stop the copying as well.
    if (!Fejl.isEmpty())
        return;
    for (qsizetype i = 0; i < Kopier.size(); ++i)
        UdfoerKopi(Db, SystemNummer, Kopier[i], Art, maal[i], UserId);
}

// One copy from the source order's task to the target order's alternative, site and period.
TKopi EnKopi(sqlite3 *Db, int SystemNummer, const budget::BudgetKopiState &Fra, const budget::BudgetKopiState &Til)
{
    // Source and target orders are read differently: the source only names a task, whereas the
    // target's period comes from the order and not from the source task.
    const auto &fra = Hovedmodul::Given(Fra, "fra");
    const auto &til = Hovedmodul::Given(Til, "til");
    TKopi k{EjendommensOpgave(Db, SystemNummer, fra.budgetOpgaveId()), {}};
    k.Maal.Alternativ = til.alternativNr();
    // The client sends -1 for no site; it is turned into the value the store uses, so that the
    // lookup of the target task compares like with like.
    k.Maal.Sted = til.stedNr() == -1 ? kIngenSted : til.stedNr();
    // Tested before the period as a whole, so that reversed years such as 2025 to 2024 get a
    // message tied to the field tilaar instead of the general one about the period. A year of 0 or
    // less counts as not given.
    if (til.tilaar() > 0 && til.tilaar() < til.fraaar())
        throw Afvisning(Db, kAarPasserIkke, til.id(), QStringLiteral("tilaar"));
    if (!OrdrePeriode(til, k.Maal.Fra, k.Maal.Til))
        throw Hovedmodul::Refusal(Db, kPeriodeUgyldig);
    k.Maal.Overskrift = til.overskrift();
    k.Maal.UnderOverskrift = til.underOverskrift();
    return k;
}

// The alternative/site copy: one task, or every task of the source's alternative and site, each into
// the same period under the target's alternative and site.
QList<TKopi> AlternativKopier(sqlite3 *Db, int SystemNummer, const budget::BudgetKopiState &Fra,
    const budget::BudgetKopiState &Til, bool AlleBudgetter)
{
    const auto &fra = Hovedmodul::Given(Fra, "fra");
    const auto &til = Hovedmodul::Given(Til, "til");
    const int fraSted = fra.stedNr() == -1 ? kIngenSted : fra.stedNr();
    const int tilSted = til.stedNr() == -1 ? kIngenSted : til.stedNr();
    // The sites are compared after -1 has been translated, so two ways of writing no site count as
    // the same place. For a single task, Kopier also compares the actual target with the source.
    if (fra.alternativNr() == til.alternativNr() && fraSted == tilSted)
        throw Hovedmodul::Refusal(Db, kKopiSammeSted);
    QList<qint64> kilder;
    if (AlleBudgetter) {
        // Here the order's alternative and site choose the sources and its task id is ignored. If
        // no task matches, the list is empty and the call ends without copying or reporting
        // anything.
        TSqlStatement q(Db,
            "SELECT id FROM budget_opgave WHERE system_nummer = ?1 AND alternativ_nr = ?2 AND sted_nr = ?3 "
            "ORDER BY fra_dato");
        q.Bind(1, SystemNummer).Bind(2, fra.alternativNr()).Bind(3, fraSted);
        while (q.Step())
            kilder.append(q.Int(0));
    } else {
        kilder.append(EjendommensOpgave(Db, SystemNummer, fra.budgetOpgaveId()).Id);
    }
    QList<TKopi> kopier;
    for (const qint64 kilde : std::as_const(kilder)) {
        TKopi k;
        // The ids were read just before from the same store, so each task is expected to be there
        // and the result is not tested.
        FindOpgave(Db, kilde, k.Kilde);
        // Each copy keeps its own source's period, so the year shift in UdfoerKopi is 0. The
        // headings come from the order, which gives the copies of a whole alternative the same
        // headings.
        k.Maal
            = {til.alternativNr(), tilSted, k.Kilde.FraDato, k.Kilde.TilDato, til.overskrift(), til.underOverskrift()};
        kopier.append(k);
    }
    return kopier;
}

// Tasks that another property sent: each order names a task of that property, which is copied into the
// same alternative, site and period here. The user must be able to read the sending property. A task
// that collides with one here is reported and skipped.
void KopierFraAndenEjendom(const TCall &C, sqlite3 *Db, int FraSystemNummer, int SystemNummer,
    const budget::BudgetKopiStateArray &Ordrer, const QString &UserId, generel::InvalidStateStates &Fejl)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    Hovedmodul::KontrollerEjendom(Db, FraSystemNummer);
    // The registered access covers the receiving property only, so the right to read the sending
    // one is tested here, before any of its tasks is looked up.
    if (!Legalised(Db, Sikkerhed::SessionUser(C, Db), FraSystemNummer, TLegalisation::Read))
        throw EStandinFault::InvalidState(QString::fromUtf8(kNoAccess.Text), kNoAccess.Code);
    for (const budget::BudgetKopiState &ordre : Ordrer) {
        TKopi k{EjendommensOpgave(Db, FraSystemNummer, Hovedmodul::Given(ordre, "kopi").budgetOpgaveId()), {}};
        k.Maal = {k.Kilde.AlternativNr, k.Kilde.StedNr, k.Kilde.FraDato, k.Kilde.TilDato, ordre->overskrift(),
            ordre->underOverskrift()};
        // The test reads the store anew for each order, so it also sees the copies made earlier in
        // the loop: the same task ordered twice is copied once and reported once.
        if (Overlapper(Db, SystemNummer, k.Maal.Alternativ, k.Maal.Sted, k.Maal.Fra, k.Maal.Til, 0) != 0) {
            Fejl.append(Besked(Db, kOpgaveOverlapper, ordre->budgetOpgaveId()));
            continue;
        }
        // A negative site number is not looked up. For others the receiving property must have a
        // site with that number, as the copy keeps the number it had at the sender.
        if (k.Maal.Sted >= 0 && !EjendomHarSted(Db, SystemNummer, k.Maal.Sted)) {
            TSqlStatement nr(Db, "SELECT ejendoms_nummer FROM ejendom WHERE system_nummer = ?1");
            nr.Bind(1, SystemNummer);
            Fejl.append(Besked(Db, kKopiStedMangler, ordre->budgetOpgaveId(),
                {nr.Step() ? QString::number(nr.Int(0)) : QString(), QString::number(k.Maal.Sted),
                    QStringLiteral("%1, %2").arg(k.Maal.Alternativ).arg(k.Maal.Fra / 10000)}));
            continue;
        }
        // Created only after both tests above, so a skipped order leaves no alternative behind. An
        // existing alternative with the same number keeps its own text.
        if (FindAlternativ(Db, SystemNummer, k.Maal.Alternativ) == 0) {
            TSqlStatement(Db,
                "INSERT INTO budget_alternativ (system_nummer, alternativ_nr, tekst, ajour_dato, ajour_ini) "
                "SELECT ?2, alternativ_nr, tekst, ?3, ?4 FROM budget_alternativ WHERE system_nummer = ?1 "
                "AND alternativ_nr = ?5")
                .Bind(1, FraSystemNummer)
                .Bind(2, SystemNummer)
                .Bind(3, Hovedmodul::Today())
                .Bind(4, UserId)
                .Bind(5, k.Maal.Alternativ)
                .Run();
        }
        // The overlap test has ruled out an existing task for the period, so the target is always
        // new. That is why this path needs no consent from the user.
        UdfoerKopi(Db, SystemNummer, k, TKopiArt::Aarsbudget, 0, UserId);
    }
}

} // namespace

// The parameters are sent twice, merged into the text and as a separate list, so a client can use
// the values without taking the text apart. The class name is fixed, so ObjectId is normally the
// id of a task.
generel::InvalidStateState Besked(sqlite3 *Db, int Code, const QString &ObjectId, const QStringList &Parametre)
{
    auto s = std::make_shared<generel::TInvalidStateState>();
    s->setCName(QStringLiteral("BudgetOpgaveState"));
    s->setObjectID(ObjectId);
    s->setErrorCode(Code);
    s->setErrorText(Hovedmodul::Fejltekst(Db, Code, Parametre));
    s->setAdditionalText(Parametre);
    return s;
}

budget::BudgetOpgaveState OpgaveStateAf(sqlite3 *Db, qint64 Id, const QString &UserId)
{
    // In this query ?1 is the row id, whereas OpgaverHvor uses it for the property number; ?2 is
    // the asking user in both. The property is not tested here, so ids from a client go through
    // EjendommensOpgave first.
    TSqlStatement q(Db, std::string(kOpgaveSelect) + " WHERE o.id = ?1");
    q.Bind(1, Id).Bind(2, UserId);
    if (!q.Step())
        throw Hovedmodul::Refusal(Db, kOpgaveUkendt);
    return OpgaveStateAfRaekke(q);
}

budget::BudgetOpgaveState GemNyOpgave(
    sqlite3 *Db, int SystemNummer, const budget::TBudgetOpgaveState &Opgave, const QString &UserId)
{
    // Consent is given in advance, and an unconfirmed change is the one case where GemOpgave
    // answers an empty list. The list therefore has a first element, the stored task; tasks that
    // lost their column are not passed on.
    generel::InvalidStateStates spoergsmaal;
    return GemOpgave(Db, SystemNummer, Opgave, true, UserId, spoergsmaal).constFirst();
}

void CreateOpgaverSchema(sqlite3 *Db)
{
    CreateSupplerendeSchema(Db);
}

void SeedOpgaverDemo(sqlite3 *Db)
{
    for (const TOpgaverFejltekst &f : kOpgaverFejltekster)
        Hovedmodul::GemFejltekst(Db, f.Kode, 1, QString::fromUtf8(f.Tekst));
    SeedKolonnerFejltekster(Db);
    SeedProduktionFejltekster(Db);
    SeedSupplerendeDemo(Db);
}

void RegisterOpgaver(TFacade &Facade)
{
    RegisterKolonner(Facade);
    RegisterProduktion(Facade);
    RegisterSupplerende(Facade);

    Facade.listAlternativ(TAccess::Read, [](TCall &C, TFacade::TListAlternativ &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            TSqlStatement q(Db, "SELECT id FROM budget_alternativ WHERE system_nummer = ?1 ORDER BY alternativ_nr");
            q.Bind(1, A.systemNummer);
            budget::AlternativStateArray alternativer;
            while (q.Step())
                alternativer.append(AlternativAf(Db, q.Int(0)));
            return alternativer;
        });
    });
    // A stored alternative can change its text but not its number: tasks refer to it by number,
    // and a new one would leave them pointing at nothing. A different number in the call is
    // ignored.
    Facade.saveAlternativ(TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TSaveAlternativ &A) {
        const QString initialer = Hovedmodul::Initialer(C);
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            const auto &alt = Hovedmodul::Given(A.alternativ, "alternativ");
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            qint64 id = Hovedmodul::RowOfId(alt.id());
            if (id != 0) {
                TSqlStatement q(Db, "SELECT 1 FROM budget_alternativ WHERE id = ?1 AND system_nummer = ?2");
                q.Bind(1, id).Bind(2, A.systemNummer);
                if (!q.Step())
                    throw Hovedmodul::Refusal(Db, kAlternativUkendt);
                TSqlStatement(
                    Db, "UPDATE budget_alternativ SET tekst = ?2, ajour_dato = ?3, ajour_ini = ?4 WHERE id = ?1")
                    .Bind(1, id)
                    .Bind(2, alt.alternativTekst())
                    .Bind(3, Hovedmodul::Today())
                    .Bind(4, initialer)
                    .Run();
                return AlternativAf(Db, id);
            }
            // The range is tested for new alternatives only. 1 and 999 are accepted; 0 and 1000
            // are refused.
            if (alt.alternativNr() <= 0 || alt.alternativNr() > 999)
                throw Hovedmodul::Refusal(Db, kAlternativNrUgyldigt);
            if (FindAlternativ(Db, A.systemNummer, alt.alternativNr()) != 0) {
                // Built with Besked so that the number is filled into the text, and then thrown as
                // a fault, because Refusal takes no parameters.
                const auto besked = Besked(Db, kAlternativFindes, alt.id(), {QString::number(alt.alternativNr())});
                throw EStandinFault::InvalidState(besked->errorText(), kAlternativFindes);
            }
            TSqlStatement(Db,
                "INSERT INTO budget_alternativ (system_nummer, alternativ_nr, tekst, ajour_dato, ajour_ini) "
                "VALUES (?1, ?2, ?3, ?4, ?5)")
                .Bind(1, A.systemNummer)
                .Bind(2, alt.alternativNr())
                .Bind(3, alt.alternativTekst())
                .Bind(4, Hovedmodul::Today())
                .Bind(5, initialer)
                .Run();
            return AlternativAf(Db, sqlite3_last_insert_rowid(Db));
        });
    });
    // The call carries only the alternative's id, so the property that the right is tested against
    // is looked up from the stored row.
    Facade.deleteAlternativ(TAccess::Change(Right::Stored("id",
                                "SELECT NULL, system_nummer FROM budget_alternativ WHERE id = CAST(?1 AS INTEGER)")),
        [](TCall &C, TFacade::TDeleteAlternativ &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                // The outer query separates two cases: no row means that the alternative is
                // unknown, while a row with count 0 means that it exists and is unused. Tasks are
                // matched by property and number, as they do not hold the alternative's row id.
                TSqlStatement q(Db,
                    "SELECT (SELECT count(*) FROM budget_opgave o WHERE o.system_nummer = a.system_nummer "
                    "AND o.alternativ_nr = a.alternativ_nr) FROM budget_alternativ a WHERE a.id = ?1");
                q.Bind(1, Hovedmodul::RowOfId(A.id));
                if (!q.Step())
                    throw Hovedmodul::Refusal(Db, kAlternativUkendt);
                if (q.Int(0) > 0)
                    throw Hovedmodul::Refusal(Db, kAlternativBrugt);
                TSqlStatement(Db, "DELETE FROM budget_alternativ WHERE id = ?1")
                    .Bind(1, Hovedmodul::RowOfId(A.id))
                    .Run();
            });
        });

    // The first list holds the tasks (only the budget tasks unless all are asked for), the second those in
    // the column set-up, the third those chosen for follow-up.
    Facade.listBudgetOpgaver(TAccess::Read, [](TCall &C, TFacade::TListBudgetOpgaver &A) {
        // The user's initials decide laastAfAktuelBruger in each state. The second and third lists
        // are not limited by type, so a task can appear there without being in the first.
        const QString bruger = Hovedmodul::Initialer(C);
        C.Server.Db.With([&](sqlite3 *Db) {
            A.opgaver = OpgaverHvor(Db, A.systemNummer, bruger, A.alle ? "1 = 1" : "opg_type = 1");
            A.opgaver2 = OpgaverHvor(Db, A.systemNummer, bruger, "kolonne_nr > 0");
            A.opgaver3 = OpgaverHvor(Db, A.systemNummer, bruger, "opfolgning_udvalgt = 1");
        });
    });
    Facade.saveBudgetOpgave(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TSaveBudgetOpgave &A) {
            // An empty Result together with an entry in spoergsmaal means that nothing was saved;
            // the client repeats the same call with bekraeftet set.
            const QString bruger = Hovedmodul::Initialer(C);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                return GemOpgave(
                    Db, A.systemNummer, Hovedmodul::Given(A.opgave, "opgave"), A.bekraeftet, bruger, A.spoergsmaal);
            });
        });
    Facade.hentBudgetOpgave(TAccess::Read, [](TCall &C, TFacade::THentBudgetOpgave &A) {
        const QString bruger = Hovedmodul::Initialer(C);
        A.Result = C.Server.Db.With(
            [&](sqlite3 *Db) { return OpgaveStateAf(Db, EjendommensOpgave(Db, A.systemNummer, A.id).Id, bruger); });
    });
    Facade.deleteBudgetOpgave(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TDeleteBudgetOpgave &A) {
            const QString bruger = Hovedmodul::Initialer(C);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TOpgave opgave = EjendommensOpgave(Db, A.systemNummer, A.id);
                KraevAabenOpgave(Db, opgave, bruger);
                // The state is read before the deletion, since it is the answer and cannot be read
                // afterwards.
                budget::BudgetOpgaveStateArray slettet{OpgaveStateAf(Db, opgave.Id, bruger)};
                // The column rows outlive the task, so their reference is cleared before the task
                // goes.
                TSqlStatement(Db, "UPDATE budget_kolonne SET budget_opgave_id = NULL WHERE budget_opgave_id = ?1")
                    .Bind(1, opgave.Id)
                    .Run();
                // A table name cannot be bound as a parameter, so the names are literals here.
                // Unit calculations are left alone, as they are stored by alternative, site and
                // period and not by task.
                for (const char *tabel : {"budget_tal", "budget_omfang", "budget_db_korrektion"}) {
                    TSqlStatement(Db, std::string("DELETE FROM ") + tabel + " WHERE opgave_id = ?1")
                        .Bind(1, opgave.Id)
                        .Run();
                }
                TSqlStatement(Db, "DELETE FROM budget_opgave WHERE id = ?1").Bind(1, opgave.Id).Run();
                return slettet;
            });
        });
    Facade.saveBudgetOpfolgningTimeStampTilDato(TAccess::Change(Right::Property("systemNummer")),
        [](TCall &C, TFacade::TSaveBudgetOpfolgningTimeStampTilDato &A) {
            const QString bruger = Hovedmodul::Initialer(C);
            // The outcome is told by the two lists: a question in spoergsmaal, a refusal of the
            // type in fejl, or both without a new entry when the task was chosen.
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                GemOpfolgning(Db, A.systemNummer, A.id, A.bekraeftet, bruger, A.spoergsmaal, A.fejl);
            });
        });
    // Whether the property has a follow-up task; the later day its follow-up could run to now (0 when it
    // already runs there).
    Facade.findesAktuelKontrolBudgetOpgave(TAccess::Read, [](TCall &C, TFacade::TFindesAktuelKontrolBudgetOpgave &A) {
        // Without a follow-up task the answer is false, and opgaveId and nyTilDato stay as they
        // were. With a follow-up date of 20240331 and today 20240415 within the period, nyTilDato
        // is 20240415.
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            TOpgave opgave;
            if (!FindOpgave(Db, OpfolgningsOpgave(Db, A.systemNummer), opgave))
                return false;
            A.opgaveId = Hovedmodul::IdOfRow(opgave.Id);
            const int dato = NyOpfolgningsDato(opgave);
            A.nyTilDato = dato > opgave.OpfolgningTilDato ? dato : 0;
            return true;
        });
    });
    // The follow-up figures are computed when they are listed; the call only checks there is a task.
    Facade.budgetKontrolBeregning(TAccess::Read, [](TCall &C, TFacade::TBudgetKontrolBeregning &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            if (OpfolgningsOpgave(Db, A.systemNummer) == 0)
                throw Hovedmodul::Refusal(Db, kIngenOpfolgning);
        });
    });
    // Chooses its task in the same way as findesAktuelKontrolBudgetOpgave, but a property without
    // one is refused here instead of being answered with false.
    Facade.hentAktuelKontrolBudgetOpgave(TAccess::Read, [](TCall &C, TFacade::THentAktuelKontrolBudgetOpgave &A) {
        const QString bruger = Hovedmodul::Initialer(C);
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            const qint64 id = OpfolgningsOpgave(Db, A.systemNummer);
            if (id == 0)
                throw Hovedmodul::Refusal(Db, kIngenOpfolgning);
            return OpgaveStateAf(Db, id, bruger);
        });
    });

    Facade.kopierBudgetOpgave(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TKopierBudgetOpgave &A) {
            const QString bruger = Hovedmodul::Initialer(C);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                // EnKopi makes a list of one, so that a single copy passes the same tests and the
                // same question as a whole alternative. The braces build that list.
                Kopier(Db, A.systemNummer, {EnKopi(Db, A.systemNummer, A.fra, A.til)}, TKopiArt::Produktion, A.samtykke,
                    bruger, A.fejl);
            });
        });
    Facade.kopierBudgetOpgaveFremITiden(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TKopierBudgetOpgaveFremITiden &A) {
            const QString bruger = Hovedmodul::Initialer(C);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                Kopier(Db, A.systemNummer, {EnKopi(Db, A.systemNummer, A.fra, A.til)}, TKopiArt::Aarsbudget, A.samtykke,
                    bruger, A.fejl);
            });
        });
    Facade.kopierAlternativOgSted(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TKopierAlternativOgSted &A) {
            const QString bruger = Hovedmodul::Initialer(C);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                // The source list is complete before Kopier starts, so tasks created by the
                // copying are not picked up as sources themselves.
                Kopier(Db, A.systemNummer, AlternativKopier(Db, A.systemNummer, A.fra, A.til, A.alleBudgetter),
                    TKopiArt::Aarsbudget, A.samtykke, bruger, A.fejl);
            });
        });
    Facade.kopierBudgetOpgaveForventetResultat(TAccess::Change(Right::Property("systemNummer")),
        [](TCall &C, TFacade::TKopierBudgetOpgaveForventetResultat &A) {
            const QString bruger = Hovedmodul::Initialer(C);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                // Without the flag this is the same copy as kopierBudgetOpgaveFremITiden makes.
                // With it, a source that has no follow-up date still gives the plain budget
                // figures.
                Kopier(Db, A.systemNummer, {EnKopi(Db, A.systemNummer, A.fra, A.til)},
                    A.forventetResultat ? TKopiArt::ForventetResultat : TKopiArt::Aarsbudget, A.samtykke, bruger,
                    A.fejl);
            });
        });
    Facade.kopierBudgetAndenEjendom(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TKopierBudgetAndenEjendom &A) {
            const QString bruger = Hovedmodul::Initialer(C);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                // The call context goes along because the right to the sending property is tested
                // for the session's user. Collisions are reported in fejl while the remaining
                // tasks are still copied, unlike in Kopier, where one entry stops them all.
                KopierFraAndenEjendom(C, Db, A.fraSystemNummer, A.systemNummer, A.kopier, bruger, A.fejl);
            });
        });
}

} // namespace Budget
