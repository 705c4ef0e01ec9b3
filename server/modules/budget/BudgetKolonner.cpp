// The budget facade's column set-ups: per property and kind of screen (0 the budget screen, 1 the
// follow-up) named set-ups of up to five columns, one of them the set-up the property works with. A
// budget column shows a task; a set-up saved with a budget column whose task does not exist asks first
// and then makes the task. On the budget screen's kind a task's "kolonneNr" is its column there.

#include <algorithm>

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRows.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Budget {

namespace {

// Keeps the columns of a property's budget screens in budget_kolonne_opsaetning (the set-ups) and
// budget_kolonne (their columns), and answers the facade calls that list, save and delete them.
// The handlers turn the client's id into a row number through EjendommensOpsaetning or
// AktuelOpsaetning and pass that number on to the functions that read and write. Which set-up is
// current is shared state: the aktuel flag, with the newest time_stamp as fallback. Saving a
// set-up moves the flag to it, so code that needs the earlier current one must read it first. A
// save with columns makes its checks and gathers its questions before the first write.
constexpr int kOpsaetningUkendt = 1820412;
constexpr int kOpsaetningNavn = 1820413;
constexpr int kKolonneOpgaveOprettes = 1820414;
constexpr int kKolonneNrUgyldigt = 1820427;

// A message with its code. The text is UTF-8, and a %s in it takes a value from the call, such as
// the column number GemMedOpstilling passes.
struct TKolonneFejltekst
{
    int Kode;
    const char *Tekst;
};

constexpr TKolonneFejltekst kKolonneFejltekster[] = {
    {kOpsaetningUkendt, "Kolonneopsætningen findes ikke."},
    {kOpsaetningNavn, "Kolonneopsætningen skal have et navn."},
    {kKolonneOpgaveOprettes, "Kolonne %s: budgetopgaven for perioden findes ikke og oprettes. Vil du fortsætte?"},
    {kKolonneNrUgyldigt, "En kolonneopsætning har kolonnerne 1 til 5."},
};

// Indexed by month number less one. KolonneMaaned reads the entries as Latin-1, so a new spelling
// must stay within that character set.
constexpr const char *kKolonneMaaneder[]
    = {"jan", "feb", "mar", "apr", "maj", "jun", "jul", "aug", "sep", "okt", "nov", "dec"};

// Reads one set-up by row number, without looking at the property; callers must have found the
// number for the right property first. A number without a row is refused.
budget::KolonneOpsaetningState OpsaetningAf(sqlite3 *Db, qint64 Id)
{
    // The aliases are the names RowValue fills the object by. The id is not among the columns, so
    // it is set separately below.
    TSqlStatement q(Db,
        "SELECT navn AS kolonneOpsNavn, kolonne_ops_type AS kolonneOpsType, time_stamp AS timeStamp_Key, overskrift, "
        "under_overskrift AS underOverskrift, ajour_dato AS ajourDato, ajour_ini AS ajourIni "
        "FROM budget_kolonne_opsaetning WHERE id = ?1");
    q.Bind(1, Id);
    if (!q.Step())
        throw Hovedmodul::Refusal(Db, kOpsaetningUkendt);
    auto o = RowValue<budget::TKolonneOpsaetningState>(q);
    o->setId(Hovedmodul::IdOfRow(Id));
    return o;
}

// The property's set-up of the kind by the id the client sent; an empty or new id means the current one.
qint64 EjendommensOpsaetning(sqlite3 *Db, int SystemNummer, int Type, const QString &Id)
{
    // A Type of -1 means any kind. There is then no current set-up to fall back on, so a new id
    // goes on to the lookup below. With a kind given the answer can be 0, when the property has no
    // set-up of that kind.
    if (Hovedmodul::ErNytId(Id) && Type >= 0)
        return AktuelOpsaetning(Db, SystemNummer, Type);
    // The property is part of the condition, so an id that belongs to another property is refused
    // just like one that does not exist.
    TSqlStatement q(Db,
        "SELECT id FROM budget_kolonne_opsaetning WHERE id = ?1 AND system_nummer = ?2 AND (?3 < 0 OR kolonne_ops_type "
        "= ?3)");
    q.Bind(1, Hovedmodul::RowOfId(Id)).Bind(2, SystemNummer).Bind(3, Type);
    if (!q.Step())
        throw Hovedmodul::Refusal(Db, kOpsaetningUkendt);
    return q.Int(0);
}

// Gives a stamp above those stored for all properties and above 2147483647, the largest signed
// 32-bit number. With an empty table the first stamp is 2147483648, and the save after it gets
// 2147483649. AktuelOpsaetning relies on this growth when it sorts by time_stamp to find the
// newest set-up.
qint64 NytTidsstempel(sqlite3 *Db)
{
    TSqlStatement q(Db, "SELECT coalesce(max(time_stamp), 0) FROM budget_kolonne_opsaetning");
    return std::max<qint64>(q.Step() ? q.Int(0) : 0, 2147483647LL) + 1;
}

// One UPDATE both sets and clears the flag, so no more than one set-up of the property and kind
// carries it afterwards. The id must belong to that property and kind; otherwise the flag is
// cleared on them all.
void GoerAktuel(sqlite3 *Db, int SystemNummer, int Type, qint64 Id)
{
    TSqlStatement(Db,
        "UPDATE budget_kolonne_opsaetning SET aktuel = (id = ?3) WHERE system_nummer = ?1 AND kolonne_ops_type = ?2")
        .Bind(1, SystemNummer)
        .Bind(2, Type)
        .Bind(3, Id)
        .Run();
}

// Stores the set-up's name and headings (a new one is added) and makes it the current one of its kind.
qint64 GemOpsaetning(
    sqlite3 *Db, int SystemNummer, int Type, const budget::TKolonneOpsaetningState &O, const QString &UserId)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    // A name of nothing but spaces counts as missing. The trimming is for this test; the name is
    // stored as it was typed.
    if (O.kolonneOpsNavn().trimmed().isEmpty())
        throw Hovedmodul::Refusal(Db, kOpsaetningNavn);
    // From here 0 means insert. An id that is not new must be one of this property's set-ups of
    // this kind, so a save cannot move a set-up from one kind to the other.
    qint64 id = Hovedmodul::ErNytId(O.id()) ? 0 : EjendommensOpsaetning(Db, SystemNummer, Type, O.id());
    const qint64 stempel = NytTidsstempel(Db);
    if (id == 0) {
        TSqlStatement(Db,
            "INSERT INTO budget_kolonne_opsaetning (system_nummer, kolonne_ops_type, navn, time_stamp, overskrift, "
            "under_overskrift, ajour_dato, ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
            .Bind(1, SystemNummer)
            .Bind(2, Type)
            .Bind(3, O.kolonneOpsNavn())
            .Bind(4, stempel)
            .Bind(5, O.overskrift())
            .Bind(6, O.underOverskrift())
            .Bind(7, Hovedmodul::Today())
            .Bind(8, UserId)
            .Run();
        // Read straight after the insert, because a later insert on the same connection would
        // change the number.
        id = sqlite3_last_insert_rowid(Db);
    } else {
        TSqlStatement(Db,
            "UPDATE budget_kolonne_opsaetning SET navn = ?2, time_stamp = ?3, overskrift = ?4, under_overskrift = ?5, "
            "ajour_dato = ?6, ajour_ini = ?7 WHERE id = ?1")
            .Bind(1, id)
            .Bind(2, O.kolonneOpsNavn())
            .Bind(3, stempel)
            .Bind(4, O.overskrift())
            .Bind(5, O.underOverskrift())
            .Bind(6, Hovedmodul::Today())
            .Bind(7, UserId)
            .Run();
    }
    // Neither statement above writes aktuel, so the flag is set here for new and changed set-ups
    // alike. Saving an older set-up therefore also makes it the current one.
    GoerAktuel(Db, SystemNummer, Type, id);
    return id;
}

// The task a budget column names: by its id, else the task of its alternative, site and period; 0 when
// there is none.
qint64 KolonnensOpgave(sqlite3 *Db, int SystemNummer, const budget::TKolonneOpstillingState &K, int Fra, int Til)
{
    // A task id rules out the search by period: if the id names no task of this property the
    // answer is 0, even when a task with the same alternative, site and dates exists. The period
    // search is for columns without an id, and there both dates must match exactly.
    const qint64 id = Hovedmodul::RowOfId(K.budgetOpgaveID());
    TSqlStatement q(Db,
        "SELECT id FROM budget_opgave WHERE system_nummer = ?1 AND ((?2 > 0 AND id = ?2) OR (?2 = 0 AND "
        "alternativ_nr = ?3 AND sted_nr = ?4 AND fra_dato = ?5 AND til_dato = ?6))");
    q.Bind(1, SystemNummer).Bind(2, id).Bind(3, K.alternativNr()).Bind(4, K.stedNr()).Bind(5, Fra).Bind(6, Til);
    return q.Step() ? q.Int(0) : 0;
}

// Dates are whole numbers of the form yyyymmdd. A date that is given wins; without one the year
// gives its first or last day, so 2025 becomes 20250101 or 20251231. A year outside 1900 to 9999
// gives 0, no date.
int KolonneDag(int Dato, int Aar, bool Sidste)
{
    if (Dato > 0)
        return Dato;
    if (Aar < 1900 || Aar > 9999)
        return 0;
    return Aar * 10000 + (Sidste ? 1231 : 101);
}

// Saves the set-up with its columns. A budget column whose task is missing is asked about (nothing is
// stored) unless confirmed, and then the task is made; any other column keeps the property's task it names.
void GemMedOpstilling(sqlite3 *Db, int SystemNummer, int Type, const budget::TKolonneOpsaetningState &O,
    const budget::KolonneOpstillingStateArray &Kolonner, bool Bekraeftet, const QString &UserId,
    generel::InvalidStateStates &Fejl)
{
    // GemOpsaetning repeats this check and the one on the name. They stand here too so that a bad
    // property or name is refused before the user is asked about missing tasks.
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    if (O.kolonneOpsNavn().trimmed().isEmpty())
        throw Hovedmodul::Refusal(Db, kOpsaetningNavn);
    // What the first pass works out for a column, kept for the second pass so that dates and tasks
    // are not looked up again.
    struct TRaekke
    {
        budget::KolonneOpstillingState Kolonne;
        int Fra, Til;
        // The task's row number, 0 for none. For a budget column the second pass fills in the
        // number of the task it makes.
        qint64 Opgave;
    };
    QList<TRaekke> raekker;
    QList<int> numre;
    for (const budget::KolonneOpstillingState &k : Kolonner) {
        const auto &kolonne = Hovedmodul::Given(k, "kolonne");
        // The range and the ban on repeats together limit a set-up to five columns. Gaps are
        // allowed: columns 1 and 4 alone pass.
        if (kolonne.kolonneNr() < 1 || kolonne.kolonneNr() > 5 || numre.contains(kolonne.kolonneNr()))
            throw Hovedmodul::Refusal(Db, kKolonneNrUgyldigt);
        numre.append(kolonne.kolonneNr());
        // The column's own date comes first, then the budget period's, then the year. With both
        // dates 0 and fraaar 2025 the column starts on 20250101, and the end date below is found
        // the same way.
        const int fra = KolonneDag(
            kolonne.fraDato() > 0 ? kolonne.fraDato() : kolonne.budgetPeriodeFra(), kolonne.fraaar(), false);
        const int til = KolonneDag(
            kolonne.tilDato() > 0 ? kolonne.tilDato() : kolonne.budgetPeriodeTil(), kolonne.tilaar(), true);
        qint64 opgave = 0;
        if (kolonne.opgType() == budget::OpgaveType::BUDGETOPGAVE) {
            opgave = KolonnensOpgave(Db, SystemNummer, kolonne, fra, til);
            // The question is added to the list and the loop goes on, so the user sees the missing
            // tasks of all columns at once. With Bekraeftet set, the 0 stays in the row and tells
            // the second pass to make the task.
            if (opgave == 0 && !Bekraeftet)
                Fejl.append(Besked(Db, kKolonneOpgaveOprettes, kolonne.id(), {QString::number(kolonne.kolonneNr())}));
        } else if (Hovedmodul::RowOfId(kolonne.budgetOpgaveID()) > 0) {
            // The forecast and the trial balance read their figures through the task the column names.
            opgave = KolonnensOpgave(Db, SystemNummer, kolonne, fra, til);
        }
        raekker.append({k, fra, til, opgave});
    }
    // Nothing has been written yet, so leaving here keeps the set-up and its columns as they were.
    // A refusal throws instead; a question comes back to the client in Fejl.
    if (!Fejl.isEmpty())
        return;
    // The set-up goes first because the column rows need its number, and a new one has none until
    // it is inserted.
    const qint64 id = GemOpsaetning(Db, SystemNummer, Type, O, UserId);
    for (TRaekke &r : raekker) {
        // A budget column still without a task at this point has been confirmed, since an
        // unconfirmed one ended the call above.
        if (r.Kolonne->opgType() != budget::OpgaveType::BUDGETOPGAVE || r.Opgave != 0)
            continue;
        auto ny = std::make_shared<budget::TBudgetOpgaveState>();
        ny->setOpgType(budget::OpgaveType::BUDGETOPGAVE);
        ny->setAlternativNr(r.Kolonne->alternativNr());
        ny->setStedNr(r.Kolonne->stedNr());
        ny->setFraDato(r.Fra);
        ny->setTilDato(r.Til);
        ny->setOverskrift(r.Kolonne->overskrift());
        ny->setUnderOverskrift(r.Kolonne->underoverskrift());
        // The number goes back into the row, which the insert below stores as budget_opgave_id.
        // This is why the loop takes the rows by non-const reference.
        r.Opgave = Hovedmodul::RowOfId(GemNyOpgave(Db, SystemNummer, *ny, UserId)->id());
    }
    // The columns are replaced as a whole: one the client left out of the list is gone after the
    // save.
    TSqlStatement(Db, "DELETE FROM budget_kolonne WHERE opsaetning_id = ?1").Bind(1, id).Run();
    // The property's tasks lose their column before the loop hands out the new ones, so a task no
    // longer shown does not keep an old number. Moved after the loop, this would wipe the numbers
    // just set. Other kinds leave kolonne_nr alone.
    if (Type == 0) {
        TSqlStatement(Db, "UPDATE budget_opgave SET kolonne_nr = 0 WHERE system_nummer = ?1")
            .Bind(1, SystemNummer)
            .Run();
    }
    for (const TRaekke &r : std::as_const(raekker)) {
        const auto &k = *r.Kolonne;
        TSqlStatement q(Db,
            "INSERT INTO budget_kolonne (opsaetning_id, kolonne_nr, overskrift, underoverskrift, opg_type, "
            "data_type_tekst, kol_type, alternativ_nr, sted_nr, fra_dato, til_dato, kolonne_beregning, prognose_fra, "
            "prognose_til, budget_opgave_id) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, "
            "?15)");
        q.Bind(1, id).Bind(2, k.kolonneNr()).Bind(3, k.overskrift()).Bind(4, k.underoverskrift());
        q.Bind(5, int(k.opgType())).Bind(6, k.dataTypeTekst()).Bind(7, int(k.kolType())).Bind(8, k.alternativNr());
        q.Bind(9, k.stedNr()).Bind(10, r.Fra).Bind(11, r.Til).Bind(12, k.kolonneBeregning());
        q.Bind(13, k.prognosePeriodeFra()).Bind(14, k.prognosePeriodeTil());
        // A column without a task stores NULL rather than 0. OpsaetningensKolonner tests for NULL
        // and then gives the client an empty task id.
        if (r.Opgave != 0)
            q.Bind(15, r.Opgave);
        else
            q.BindNull(15);
        q.Run();
        if (Type == 0 && r.Opgave != 0 && k.opgType() == budget::OpgaveType::BUDGETOPGAVE) {
            TSqlStatement(Db, "UPDATE budget_opgave SET kolonne_nr = ?2 WHERE id = ?1")
                .Bind(1, r.Opgave)
                .Bind(2, k.kolonneNr())
                .Run();
        }
    }
}

// A copy of the current set-up's columns for a new set-up that was saved without them.
void KopierAktuelleKolonner(sqlite3 *Db, qint64 Fra, qint64 Til)
{
    // The copies point to the same tasks as the originals; no task is made or copied. A later
    // change to such a task therefore shows in both set-ups.
    TSqlStatement(Db,
        "INSERT INTO budget_kolonne (opsaetning_id, kolonne_nr, overskrift, underoverskrift, opg_type, "
        "data_type_tekst, kol_type, alternativ_nr, sted_nr, fra_dato, til_dato, kolonne_beregning, prognose_fra, "
        "prognose_til, budget_opgave_id) SELECT ?2, kolonne_nr, overskrift, underoverskrift, opg_type, "
        "data_type_tekst, kol_type, alternativ_nr, sted_nr, fra_dato, til_dato, kolonne_beregning, prognose_fra, "
        "prognose_til, budget_opgave_id FROM budget_kolonne WHERE opsaetning_id = ?1")
        .Bind(1, Fra)
        .Bind(2, Til)
        .Run();
}

} // namespace

// Takes the month out of a yyyymmdd number: 20250314 / 100 is 202503, and % 100 leaves 3, which
// gives "mar". The date 0 gives month 0 and so an empty text.
QString KolonneMaaned(int Dato)
{
    const int m = Dato / 100 % 100;
    return m >= 1 && m <= 12 ? QString::fromLatin1(kKolonneMaaneder[m - 1]) : QString();
}

// The flagged set-up sorts first. When none carries the flag, as just after the current one is
// deleted, the newest stamp decides and then the highest id. The answer is 0 when the property has
// no set-up of the kind.
qint64 AktuelOpsaetning(sqlite3 *Db, int SystemNummer, int Type)
{
    TSqlStatement q(Db,
        "SELECT id FROM budget_kolonne_opsaetning WHERE system_nummer = ?1 AND kolonne_ops_type = ?2 "
        "ORDER BY aktuel DESC, time_stamp DESC, id DESC LIMIT 1");
    q.Bind(1, SystemNummer).Bind(2, Type);
    return q.Step() ? q.Int(0) : 0;
}

// Columns in order of their number. The alternative, site and dates come from the task when the
// column has one, and from the column's own row otherwise, so a task changed elsewhere shows its
// new period here without a save of the set-up. Set-up 0 gives an empty list.
budget::KolonneOpstillingStateArray OpsaetningensKolonner(sqlite3 *Db, qint64 OpsaetningId)
{
    // The code below reads columns 0, 1, 2 and 15 by position, so a new column belongs at the end.
    // The LEFT JOINs keep columns that have no task, alternative or source row. Without a row in
    // budget_primo_kilde the test on kilde is NULL, and the two primo flags then follow from
    // opg_type = 2.
    TSqlStatement q(Db,
        "SELECT k.id, k.opg_type, k.kol_type, k.overskrift, k.underoverskrift, k.kolonne_nr AS kolonneNr, "
        "k.data_type_tekst AS dataTypeTekst, coalesce(o.alternativ_nr, k.alternativ_nr) AS alternativNr, "
        "coalesce(a.tekst, '') AS alternativTekst, coalesce(o.sted_nr, k.sted_nr) AS stedNr, "
        "coalesce(o.fra_dato, k.fra_dato) AS fraDato, coalesce(o.til_dato, k.til_dato) AS tilDato, "
        "coalesce(o.fra_dato, k.fra_dato) AS budgetPeriodeFra, coalesce(o.til_dato, k.til_dato) AS budgetPeriodeTil, "
        "coalesce(o.opfolgning_til_dato, 0) AS budgetOpfolgPeriodeTil, k.budget_opgave_id, "
        "coalesce(o.laast, 0) AS budgetOpgaveLaast, k.kolonne_beregning AS kolonneBeregning, "
        "k.prognose_fra AS prognosePeriodeFra, k.prognose_til AS prognosePeriodeTil, "
        "coalesce(p.kilde = 'R', k.opg_type = 2) AS primoRegnskabEnabled, "
        "coalesce(p.kilde = 'F', k.opg_type = 2) AS primoRealiseretEnabled, "
        "EXISTS (SELECT 1 FROM budget_kolonne f WHERE f.opsaetning_id = k.opsaetning_id AND f.opg_type = 2 "
        "AND f.kolonne_nr < k.kolonne_nr) AS findesRegnskabFoerDenneKolonne, s.ajour_dato AS ajourDato, "
        "s.ajour_ini AS ajourIni FROM budget_kolonne k JOIN budget_kolonne_opsaetning s ON s.id = k.opsaetning_id "
        "LEFT JOIN budget_opgave o ON o.id = k.budget_opgave_id LEFT JOIN budget_alternativ a "
        "ON a.system_nummer = s.system_nummer AND a.alternativ_nr = coalesce(o.alternativ_nr, k.alternativ_nr) "
        "LEFT JOIN budget_primo_kilde p ON p.system_nummer = s.system_nummer "
        "AND p.sted_nr = coalesce(o.sted_nr, k.sted_nr) AND p.fra_dato = coalesce(o.fra_dato, k.fra_dato) "
        "WHERE k.opsaetning_id = ?1 ORDER BY k.kolonne_nr");
    q.Bind(1, OpsaetningId);
    budget::KolonneOpstillingStateArray kolonner;
    while (q.Step()) {
        auto k = RowValue<budget::TKolonneOpstillingState>(q);
        k->setId(Hovedmodul::IdOfRow(q.Int(0)));
        k->setOpgType(budget::OpgaveType(q.Int(1)));
        k->setKolType(budget::KolonneType(q.Int(2)));
        k->setFramdn(KolonneMaaned(k->fraDato()));
        // Dividing by 10000 leaves the year: 20251231 gives 2025, and a missing date gives 0.
        k->setFraaar(k->fraDato() / 10000);
        k->setTilmdn(KolonneMaaned(k->tilDato()));
        k->setTilaar(k->tilDato() / 10000);
        k->setBudgetOpgaveID(q.IsNull(15) ? QString() : Hovedmodul::IdOfRow(q.Int(15)));
        kolonner.append(k);
    }
    return kolonner;
}

void SeedKolonnerFejltekster(sqlite3 *Db)
{
    for (const TKolonneFejltekst &f : kKolonneFejltekster)
        Hovedmodul::GemFejltekst(Db, f.Kode, 1, QString::fromUtf8(f.Tekst));
}

void RegisterKolonner(TFacade &Facade)
{
    // This call carries no kind and reads the budget screen's current set-up. A property without
    // one gets an empty list, because AktuelOpsaetning then answers 0.
    Facade.listKolonneOpstilling(TAccess::Read, [](TCall &C, TFacade::TListKolonneOpstilling &A) {
        A.Result = C.Server.Db.With(
            [&A](sqlite3 *Db) { return OpsaetningensKolonner(Db, AktuelOpsaetning(Db, A.systemNummer, 0)); });
    });
    Facade.listKolonneOpstillingTilKolonneOpsaetning(
        TAccess::Read, [](TCall &C, TFacade::TListKolonneOpstillingTilKolonneOpsaetning &A) {
            A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
                return OpsaetningensKolonner(
                    Db, EjendommensOpsaetning(Db, A.systemNummer, int(A.kolonneOpsType), A.kolonneOpsaetningId));
            });
        });
    Facade.kolonneOpsaetningIndeholderLaastBudgetOpgave(
        TAccess::Read, [](TCall &C, TFacade::TKolonneOpsaetningIndeholderLaastBudgetOpgave &A) {
            A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
                // The call names no kind, so -1 lets the id match a set-up of either one.
                const qint64 id = EjendommensOpsaetning(Db, A.systemNummer, -1, A.kolonneOpsaetningId);
                TSqlStatement q(Db,
                    "SELECT 1 FROM budget_kolonne k JOIN budget_opgave o ON o.id = k.budget_opgave_id "
                    "WHERE k.opsaetning_id = ?1 AND o.laast = 1");
                q.Bind(1, id);
                // A row means that at least one column shows a locked task; which one does not
                // matter to the answer.
                return q.Step();
            });
        });
    // The current set-up of a kind gives way to the newest other one of it.
    Facade.deleteKolonneOpsaetning(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TDeleteKolonneOpsaetning &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                const qint64 id = EjendommensOpsaetning(Db, A.systemNummer, -1, A.kolonneOpsaetningId);
                // The kind and the flag are read before the row goes, as they decide below whether
                // another set-up must take over. The row is there, since EjendommensOpsaetning has
                // just found it.
                TSqlStatement q(Db, "SELECT kolonne_ops_type, aktuel FROM budget_kolonne_opsaetning WHERE id = ?1");
                q.Bind(1, id);
                q.Step();
                const int type = int(q.Int(0));
                const bool aktuel = q.Int(1) != 0;
                // The set-up's columns go with it, while the tasks they show stay.
                TSqlStatement(Db, "DELETE FROM budget_kolonne WHERE opsaetning_id = ?1").Bind(1, id).Run();
                TSqlStatement(Db, "DELETE FROM budget_kolonne_opsaetning WHERE id = ?1").Bind(1, id).Run();
                // With the flagged row deleted, AktuelOpsaetning falls back on the newest stamp.
                // Deleting a set-up that was not current leaves the flag where it is.
                if (aktuel) {
                    const qint64 naeste = AktuelOpsaetning(Db, A.systemNummer, type);
                    if (naeste != 0)
                        GoerAktuel(Db, A.systemNummer, type, naeste);
                }
            });
        });
    Facade.listKolonneOpsaetning(TAccess::Read, [](TCall &C, TFacade::TListKolonneOpsaetning &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            TSqlStatement q(Db,
                "SELECT id FROM budget_kolonne_opsaetning WHERE system_nummer = ?1 AND kolonne_ops_type = ?2 "
                "ORDER BY navn, id");
            q.Bind(1, A.systemNummer).Bind(2, int(A.kolonneOpsType));
            budget::KolonneOpsaetningStateArray opsaetninger;
            while (q.Step())
                opsaetninger.append(OpsaetningAf(Db, q.Int(0)));
            return opsaetninger;
        });
    });
    Facade.saveKolonneOpsaetningMedOpstilling(TAccess::Change(Right::Property("systemNummer")),
        [](TCall &C, TFacade::TSaveKolonneOpsaetningMedOpstilling &A) {
            const QString bruger = Hovedmodul::Initialer(C);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                // Questions land in A.fejl and nothing is stored. To go ahead, the client repeats
                // the call with bekraeftet set.
                GemMedOpstilling(Db, A.systemNummer, int(A.kolonneOpsType),
                    Hovedmodul::Given(A.kolonneOpsaetning, "kolonneOpsaetning"), A.kolonner, A.bekraeftet, bruger,
                    A.fejl);
            });
        });
    // A new set-up starts with the columns of the current one of its kind.
    Facade.saveKolonneOpsaetning(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TSaveKolonneOpsaetning &A) {
            const QString bruger = Hovedmodul::Initialer(C);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const auto &o = Hovedmodul::Given(A.kolonneOpsaetning, "kolonneOpsaetning");
                const int type = int(A.kolonneOpsType);
                // Must be read before GemOpsaetning, which makes the saved set-up the current one.
                // Read afterwards, it would name the new set-up, and that one has no columns to
                // copy yet.
                const qint64 aktuel = AktuelOpsaetning(Db, A.systemNummer, type);
                const qint64 id = GemOpsaetning(Db, A.systemNummer, type, o, bruger);
                if (Hovedmodul::ErNytId(o.id()) && aktuel != 0)
                    KopierAktuelleKolonner(Db, aktuel, id);
                return OpsaetningAf(Db, id);
            });
        });
    Facade.hentAktuelleKolonneOpsaetning(TAccess::Read, [](TCall &C, TFacade::THentAktuelleKolonneOpsaetning &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            // A property without a set-up of the kind gets an empty object here, where
            // OpsaetningAf would refuse the number 0.
            const qint64 id = AktuelOpsaetning(Db, A.systemNummer, int(A.kolonneOpsType));
            return id != 0 ? OpsaetningAf(Db, id) : std::make_shared<budget::TKolonneOpsaetningState>();
        });
    });
}

} // namespace Budget
