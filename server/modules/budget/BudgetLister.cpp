// The budget screen's line lists (result, investment and financing, balance, equity, the internal
// reconciliation) over the property's current column set-up, the five-column supplementary lines of
// the panes "FA" and "FB", and the corrections of the production's contribution margins and extents.

#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <QSet>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "interfaces/runtime/ValueState.h"
#include "interfaces/runtime/WireTypes.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Budget {

namespace {

// Passed to Kolonner by each list below and by the reconciliation, so they are built over the same
// column set-up.
constexpr int kListeStandardOpsaetning = 0;

// Upper-cases the first letter so a cell name fits inside a longer field name, as "kvantum"
// becomes "farveKvantumKol1". The cast to unsigned char is needed because toupper is undefined for
// negative char values.
std::string ListeStort(std::string_view Navn)
{
    std::string s(Navn);
    if (!s.empty())
        s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// One cell of column N: "<navn>Kol<N>", "farve<Navn>Kol<N>", "is<Navn>LaastKol<N>", "<navn>Kol<N>Tastet".
void ListeSaetCelle(const TFelter &F, TValueState &Value, std::string_view Navn, int N, double Vaerdi, int Farven,
    bool Laast, bool Tastet)
{
    // The fields are found by names put together at run time, so the compiler does not check them.
    // With Navn "pris" and N 2 the four fields are "prisKol2", "farvePrisKol2", "isPrisLaastKol2"
    // and "prisKol2Tastet".
    const std::string n = std::to_string(N);
    const std::string navn(Navn);
    F.Saet(Value, navn + "Kol" + n, Vaerdi);
    F.Saet(Value, "farve" + ListeStort(Navn) + "Kol" + n, Farven);
    F.Saet(Value, "is" + ListeStort(Navn) + "LaastKol" + n, Laast);
    F.Saet(Value, navn + "Kol" + n + "Tastet", Tastet);
}

// A missing figure gets the empty colour even if it is marked as typed, since Findes is tested
// first.
int ListeFarve(const TTal &Tal)
{
    return !Tal.Findes ? kFarveTom : Tal.Tastet ? kFarveTastet : kFarveBeregnet;
}

// Locks the cells of a column that has nothing to write to: an accounts column, one without a task
// (Id 0) and one whose task is locked.
bool ListeKolonneLaast(const TKolonne &K)
{
    return K.ErRegnskab() || K.Opgave.Id == 0 || K.Opgave.Laast;
}

// A private line: the private use and the owners' accounts.
QChar ListeVirkPrivat(int Konto)
{
    // Konto holds the main account times 100 plus the sub-account. The range is thus 7000-00 to
    // 7999-99, and the exception is the single account 7010-00: 701000 gives '1' while 701001
    // gives '2'.
    return Konto >= 700000 && Konto < 800000 && Konto != 701000 ? QLatin1Char('2') : QLatin1Char('1');
}

// The overview wins when both flags are set; with neither, all lines are shown.
TVisning ListeVisning(bool Anvendte, bool Oversigt)
{
    return Oversigt ? TVisning::Oversigt : Anvendte ? TVisning::Anvendte : TVisning::Alle;
}

// Keeps the order of the columns, since the cells are numbered by position: the state at index 0
// belongs to the fields ending in Kol1.
budget::KolonneOpstillingStateArray ListeKolonneStates(const std::vector<TKolonne> &Kolonner)
{
    budget::KolonneOpstillingStateArray states;
    for (const TKolonne &k : Kolonner)
        states.append(k.State);
    return states;
}

// Fills the fields that the result, balance and equity lines have in common. It is a template, so
// a line type needs just these setters and no common base class.
template<class T>
void ListeSaetHoved(T &L, const QString &RudeId, const TRudeLinie &R)
{
    L.setId(QStringLiteral("%1-%2").arg(RudeId).arg(R.Linienr));
    L.setNiveau(R.Niveau);
    L.setLinienr(R.Linienr);
    L.setLinietekst(R.Tekst);
    // Splits the account number: 123456 becomes main account 1234 and sub-account 56. Konto 0
    // marks a line without an account, and its number is hidden below.
    L.setKontoGrund(R.Konto / 100);
    L.setKontoSpec(R.Konto % 100);
    L.setFed(R.Fed);
    L.setKursiv(R.Kursiv);
    L.setVisAltid(R.VisAltid);
    L.setVisKontonummer(R.Konto > 0);
    L.setUndertrykVisSum(R.UndertrykVisSum);
    L.setUdfold(budget::UdfoldType(R.Udfold));
    L.setKodeVirkprivat(ListeVirkPrivat(R.Konto));
}

// Builds one line of the panes that show quantity, price and amount per column. Kolonner must be
// the vector the line was computed with, because R.Tal is read by the same index.
budget::ResultatBudgetLinieState ListeResultatLinie(
    const QString &RudeId, const TRudeLinie &R, const std::vector<TKolonne> &Kolonner)
{
    // Built on the first call and then shared, so the field table is not set up again for each
    // line.
    static const TFelter felter(budget::TResultatBudgetLinieState::Struct);
    auto l = std::make_shared<budget::TResultatBudgetLinieState>();
    ListeSaetHoved(*l, RudeId, R);
    l->setPostType(budget::PosteringsType::OMS);
    l->setGenereretIalt(R.Genereret);
    // The wire type has five fixed column groups. With three columns set up, groups 4 and 5 still
    // get values, namely an empty figure that is locked.
    for (int n = 1; n <= 5; ++n) {
        const std::size_t i = std::size_t(n - 1);
        const TTal tal = i < Kolonner.size() ? R.Tal[i] : TTal{};
        // The index test must come first, since it keeps Kolonner[i] from being read past the end.
        // Lines without an account are locked because there is no account to type a figure on.
        const bool laast = i >= Kolonner.size() || ListeKolonneLaast(Kolonner[i]) || R.Konto == 0;
        // Quantities and amounts are whole hundredths inside the server and decimals on the wire:
        // 12345 is sent as 123.45.
        ListeSaetCelle(felter, *l, "kvantum", n, double(tal.Kvantum) / 100, ListeFarve(tal), laast, tal.Tastet);
        ListeSaetCelle(felter, *l, "pris", n, tal.Pris(), ListeFarve(tal), laast, tal.Tastet);
        ListeSaetCelle(felter, *l, "resultat", n, double(tal.Oere) / 100, ListeFarve(tal), laast, tal.Tastet);
    }
    return l;
}

// Shows an opening and a closing figure per column. The closing one is not read anywhere; it is
// worked out here as the opening plus the column's movement.
budget::BalanceLinieState ListeBalanceLinie(const TRudeLinie &R, const std::vector<TKolonne> &Kolonner)
{
    static const TFelter felter(budget::TBalanceLinieState::Struct);
    auto l = std::make_shared<budget::TBalanceLinieState>();
    ListeSaetHoved(*l, QStringLiteral("BA"), R);
    l->setGenereretIalt(R.Genereret);
    for (int n = 1; n <= 5; ++n) {
        const std::size_t i = std::size_t(n - 1);
        const TTal primo = i < Kolonner.size() ? R.Primo[i] : TTal{};
        TTal ultimo = primo;
        if (i < Kolonner.size())
            ultimo.Laeg(R.Tal[i]);
        // Set after the addition so that the closing cell is marked as typed by the movement
        // alone. A typed opening has its own mark in the primo cells.
        ultimo.Tastet = i < Kolonner.size() && R.Tal[i].Tastet;
        const bool laast = i >= Kolonner.size() || ListeKolonneLaast(Kolonner[i]) || R.Konto == 0;
        // The three opening cells are sent as locked whatever the column's state; typing on this
        // line goes through the closing cells.
        ListeSaetCelle(
            felter, *l, "primoKvantum", n, double(primo.Kvantum) / 100, ListeFarve(primo), true, primo.Tastet);
        ListeSaetCelle(felter, *l, "primoPris", n, primo.Pris(), ListeFarve(primo), true, primo.Tastet);
        ListeSaetCelle(felter, *l, "primoResultat", n, double(primo.Oere) / 100, ListeFarve(primo), true, primo.Tastet);
        ListeSaetCelle(
            felter, *l, "ultimoKvantum", n, double(ultimo.Kvantum) / 100, ListeFarve(ultimo), laast, ultimo.Tastet);
        ListeSaetCelle(felter, *l, "ultimoPris", n, ultimo.Pris(), ListeFarve(ultimo), laast, ultimo.Tastet);
        ListeSaetCelle(
            felter, *l, "ultimoResultat", n, double(ultimo.Oere) / 100, ListeFarve(ultimo), laast, ultimo.Tastet);
    }
    return l;
}

// Equity lines carry an amount per column and neither quantity nor price; the rules for missing
// and locked columns are those of the result lines.
budget::EgenkapitalLinieState ListeEgenkapitalLinie(const TRudeLinie &R, const std::vector<TKolonne> &Kolonner)
{
    static const TFelter felter(budget::TEgenkapitalLinieState::Struct);
    auto l = std::make_shared<budget::TEgenkapitalLinieState>();
    ListeSaetHoved(*l, QStringLiteral("EK"), R);
    for (int n = 1; n <= 5; ++n) {
        const std::size_t i = std::size_t(n - 1);
        const TTal tal = i < Kolonner.size() ? R.Tal[i] : TTal{};
        const bool laast = i >= Kolonner.size() || ListeKolonneLaast(Kolonner[i]) || R.Konto == 0;
        ListeSaetCelle(felter, *l, "resultat", n, double(tal.Oere) / 100, ListeFarve(tal), laast, tal.Tastet);
    }
    return l;
}

// Common body of the result and the investment lists. It is a template because the two calls have
// argument types of their own with the same field names.
template<class A>
void ListeResultat(TCall &C, A &Args, const QString &RudeId)
{
    C.Server.Db.With([&](sqlite3 *Db) {
        // The check of the property comes before its columns and lines are read.
        Hovedmodul::KontrollerEjendom(Db, Args.systemNummer);
        const std::vector<TKolonne> kolonner = Kolonner(Db, Args.systemNummer, kListeStandardOpsaetning);
        Args.kolonner = ListeKolonneStates(kolonner);
        // The line array is an argument the client may have filled, so it is emptied before the
        // answer is appended.
        Args.linier.clear();
        // The same column vector goes to RudeLinier and to the line builder, which keeps figure
        // index and column index in step.
        for (const TRudeLinie &r : RudeLinier(Db, Args.systemNummer, Args.versionNr, RudeId, kolonner,
                 ListeVisning(Args.anvendte, Args.oversigt), Args.internOpstilling))
            Args.linier.append(ListeResultatLinie(RudeId, r, kolonner));
    });
}

// The budget task of a column the client names; an accounts column has none and a locked task refuses.
TOpgave ListeAabenOpgave(sqlite3 *Db, const TCall &C, int SystemNummer, int AlternativNr, int StedNr, int Fra, int Til)
{
    TOpgave opgave;
    // The task is found by alternative, site and exact period. The refusal for a missing one must
    // come before KraevAabenOpgave, which would otherwise be handed an empty task.
    if (!FindKolonnensOpgave(Db, SystemNummer, AlternativNr, StedNr, Fra, Til, opgave))
        throw Hovedmodul::Refusal(Db, kRegnskabskolonne);
    KraevAabenOpgave(Db, opgave, Hovedmodul::Initialer(C));
    return opgave;
}

// The tasks of a column by alternative and period, whatever their site (the calls that send none).
std::vector<TOpgave> ListeKolonnensOpgaver(sqlite3 *Db, int SystemNummer, int AlternativNr, int Fra, int Til)
{
    std::vector<TOpgave> opgaver;
    // The site is left out of the condition, so one alternative and period can give several tasks.
    // Callers must therefore test each task for being open, not just the first.
    TSqlStatement q(Db,
        "SELECT id FROM budget_opgave WHERE system_nummer = ?1 AND alternativ_nr = ?2 AND fra_dato = ?3 AND "
        "til_dato = ?4 AND opg_type = 1 ORDER BY id");
    q.Bind(1, SystemNummer).Bind(2, AlternativNr).Bind(3, Fra).Bind(4, Til);
    while (q.Step()) {
        TOpgave opgave;
        if (FindOpgave(Db, q.Int(0), opgave))
            opgaver.push_back(opgave);
    }
    return opgaver;
}

// A question or objection among a call's answers, with its stored text.
generel::InvalidStateState ListeIndvending(sqlite3 *Db, int Code, const QString &ObjectId)
{
    auto i = std::make_shared<generel::TInvalidStateState>();
    i->setCName(QStringLiteral("EnhedsKalkuleEjendomState"));
    i->setObjectID(ObjectId);
    i->setErrorCode(Code);
    i->setErrorText(Hovedmodul::Fejltekst(Db, Code));
    return i;
}

// The property's own calculation of a branch in a column (at any site when Sted is empty); 0 when none.
qint64 ListeEjendomsKalkule(
    sqlite3 *Db, int SystemNummer, int AlternativNr, std::optional<int> Sted, int Gren, int Fra, int Til)
{
    // Two periods overlap when each starts no later than the other ends: a calculation for
    // 20240101 to 20241231 matches a column from 20240701 to 20250630. If several match, the
    // lowest id is taken, which keeps the choice stable between the question and the confirmed
    // call.
    TSqlStatement q(Db,
        "SELECT id FROM budget_kalkule WHERE system_nummer = ?1 AND alternativ_nr = ?2 AND (?3 IS NULL OR sted_nr = "
        "?3) "
        "AND produktionsgren = ?4 AND periode_fra <= ?6 AND periode_til >= ?5 ORDER BY id LIMIT 1");
    q.Bind(1, SystemNummer).Bind(2, AlternativNr).Bind(4, Gren).Bind(5, Fra).Bind(6, Til);
    // A null site switches the site condition off in the query; a bound number makes it an exact
    // match.
    if (Sted)
        q.Bind(3, *Sted);
    else
        q.BindNull(3);
    return q.Step() ? q.Int(0) : 0;
}

// A calculation that does not exist counts as not locked, so callers look it up first and stop at
// id 0.
bool ListeKalkuleLaast(sqlite3 *Db, qint64 Kalkule)
{
    TSqlStatement q(Db, "SELECT laast FROM budget_kalkule WHERE id = ?1");
    q.Bind(1, Kalkule);
    return q.Step() && q.Int(0) != 0;
}

// The five-column supplementary lines: the values of the columns that show a task are kept per task.
budget::Budget5SupLinierState ListeGemSup5(sqlite3 *Db, const TCall &C, const QString &RudeId, int SystemNummer,
    const budget::Budget5SupLinierState &Linie, bool Slet)
{
    // Saves and deletes run through the same column loop, and Slet chooses the statement. Both
    // callers wrap it in a transaction, since one line can touch up to five rows.
    static const TFelter felter(budget::TBudget5SupLinierState::Struct);
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    // The answer starts as a copy of the line sent, so columns the loop skips come back unchanged.
    auto svar = std::make_shared<budget::TBudget5SupLinierState>(*Linie);
    svar->setId(QStringLiteral("%1-%2").arg(RudeId).arg(Linie->referenceNr()));
    const int idag = Hovedmodul::Today();
    const QString ini = Hovedmodul::Initialer(C);
    struct TKol
    {
        int Alternativ, Sted, Fra, Til;
        bool Tastet;
        double Numerisk;
    };
    // Gathers the five numbered field groups into an array so that the loop can treat them alike.
    // The order must follow the column numbers, because n - 1 is used as the index and n in the
    // field names.
    const TKol kol[5] = {
        {Linie->alternativNrkol1(), Linie->stedNrkol1(), Linie->budgetFradatokol1(), Linie->budgetTildatokol1(),
            Linie->numeriskOplysningKol1Tastet(), Linie->numeriskOplysningKol1()},
        {Linie->alternativNrkol2(), Linie->stedNrkol2(), Linie->budgetFradatokol2(), Linie->budgetTildatokol2(),
            Linie->numeriskOplysningKol2Tastet(), Linie->numeriskOplysningKol2()},
        {Linie->alternativNrkol3(), Linie->stedNrkol3(), Linie->budgetFradatokol3(), Linie->budgetTildatokol3(),
            Linie->numeriskOplysningKol3Tastet(), Linie->numeriskOplysningKol3()},
        {Linie->alternativNrkol4(), Linie->stedNrkol4(), Linie->budgetFradatokol4(), Linie->budgetTildatokol4(),
            Linie->numeriskOplysningKol4Tastet(), Linie->numeriskOplysningKol4()},
        {Linie->alternativNrkol5(), Linie->stedNrkol5(), Linie->budgetFradatokol5(), Linie->budgetTildatokol5(),
            Linie->numeriskOplysningKol5Tastet(), Linie->numeriskOplysningKol5()},
    };
    for (int n = 1; n <= 5; ++n) {
        const TKol &k = kol[n - 1];
        // Columns without a typed value or without a start date are left alone, also when
        // deleting. A stored value is thus removed just when the client still sends it as typed.
        if (!k.Tastet || k.Fra <= 0)
            continue;
        // Called for its refusals; the task itself is not needed, as the rows are keyed by
        // property, pane, reference number, alternative, site and start date.
        ListeAabenOpgave(Db, C, SystemNummer, k.Alternativ, k.Sted, k.Fra, k.Til);
        const std::string nr = std::to_string(n);
        if (Slet) {
            TSqlStatement(Db,
                "DELETE FROM budget_sup5_vaerdi WHERE system_nummer = ?1 AND rude_id = ?2 AND reference_nr = ?3 "
                "AND alternativ_nr = ?4 AND sted_nr = ?5 AND fra_dato = ?6")
                .Bind(1, SystemNummer)
                .Bind(2, RudeId)
                .Bind(3, Linie->referenceNr())
                .Bind(4, k.Alternativ)
                .Bind(5, k.Sted)
                .Bind(6, k.Fra)
                .Run();
            // The answer's cell is put back to an untyped zero in the default colour, to match the
            // row that is now gone.
            felter.Saet(*svar, "numeriskOplysningKol" + nr, 0.0);
            felter.Saet(*svar, "numeriskOplysningKol" + nr + "Tastet", false);
            felter.Saet(*svar, "aktuelValgFarvekol" + nr, budget::FarveKode::DEFAULTFARVE);
        } else {
            // Saving the same cell again replaces its row where the table's key matches, and the
            // date and initials are renewed with it.
            TSqlStatement(Db,
                "INSERT OR REPLACE INTO budget_sup5_vaerdi (system_nummer, rude_id, reference_nr, alternativ_nr, "
                "sted_nr, fra_dato, til_dato, numerisk, ajour_dato, ajour_ini) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)")
                .Bind(1, SystemNummer)
                .Bind(2, RudeId)
                .Bind(3, Linie->referenceNr())
                .Bind(4, k.Alternativ)
                .Bind(5, k.Sted)
                .Bind(6, k.Fra)
                .Bind(7, k.Til)
                .Bind(8, Hovedmodul::Hundrededele(C, k.Numerisk))
                .Bind(9, idag)
                .Bind(10, ini)
                .Run();
            felter.Saet(*svar, "aktuelValgFarvekol" + nr, budget::FarveKode::BLAA);
        }
        // Done for both branches. After a delete there is no row left to carry the stamp, so it
        // exists in the answer alone.
        felter.Saet(*svar, "ajourDatokol" + nr, idag);
        felter.Saet(*svar, "ajourInikol" + nr, ini);
    }
    return svar;
}

} // namespace

// Registers the handlers of this screen. Changes run in a transaction and need the change right
// for the property named by the call's "systemNummer"; lists need the read right.
void RegisterLister(TFacade &Facade)
{
    const TAccess aendrer = TAccess::Change(Right::Property("systemNummer"));

    // Differs from the delete call below in the last argument alone, false to store and true to
    // remove.
    Facade.saveBudget5SupLinier(aendrer, [](TCall &C, TFacade::TSaveBudget5SupLinier &A) {
        Hovedmodul::Given(A.linie, "Linien");
        A.Result = C.Server.Db.Transaction(
            [&](sqlite3 *Db) { return ListeGemSup5(Db, C, A.rudeId, A.systemNummer, A.linie, false); });
    });
    Facade.deleteBudget5SupLinier(aendrer, [](TCall &C, TFacade::TDeleteBudget5SupLinier &A) {
        Hovedmodul::Given(A.linie, "Linien");
        A.Result = C.Server.Db.Transaction(
            [&](sqlite3 *Db) { return ListeGemSup5(Db, C, A.rudeId, A.systemNummer, A.linie, true); });
    });

    // The margin typed for a branch in a budget column replaces extent × DB per unit.
    Facade.saveDBKorrektion(aendrer, [](TCall &C, TFacade::TSaveDBKorrektion &A) {
        // The amount is converted before the transaction starts, and it is this whole number that
        // is stored as db_oere.
        const qint64 oere = Hovedmodul::Hundrededele(C, A.db);
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            const TOpgave opgave = ListeAabenOpgave(
                Db, C, A.systemNummer, A.alternativNr, A.stedNr, A.budgetPeriodeFra, A.budgetPeriodeTil);
            TSqlStatement(Db,
                "INSERT OR REPLACE INTO budget_db_korrektion (opgave_id, produktionsgren, db_oere) VALUES (?1, ?2, ?3)")
                .Bind(1, opgave.Id)
                .Bind(2, A.produktionsgrensNr)
                .Bind(3, oere)
                .Run();
        });
    });

    // Removes the property's own calculation of the branch from the column, after the user confirmed; a
    // locked calculation is refused.
    Facade.deleteKalkuleDB(aendrer, [](TCall &C, TFacade::TDeleteKalkuleDB &A) {
        // Emptied first, because an empty list is how the client sees that nothing stood in the
        // way.
        A.fejl.clear();
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            ListeAabenOpgave(Db, C, A.systemNummer, A.alternativNr, A.stedNr, A.budgetPeriodeFra, A.budgetPeriodeTil);
            const qint64 kalkule = ListeEjendomsKalkule(Db, A.systemNummer, A.alternativNr, A.stedNr,
                A.produktionsgrensNr, A.budgetPeriodeFra, A.budgetPeriodeTil);
            // No calculation to remove counts as done: the call ends without an objection.
            if (kalkule == 0)
                return;
            const QString id = Hovedmodul::IdOfRow(kalkule);
            // The lock is tested before the confirmation, so the user is not asked a question
            // whose yes would be refused. An unconfirmed call stops at the question, and the
            // repeated one with bekraeftet set reaches the DELETE.
            if (ListeKalkuleLaast(Db, kalkule)) {
                A.fejl.append(ListeIndvending(Db, kKalkuleLaast, id));
                return;
            }
            if (!A.bekraeftet) {
                A.fejl.append(ListeIndvending(Db, kSletKalkule, id));
                return;
            }
            TSqlStatement(Db, "DELETE FROM budget_kalkule WHERE id = ?1").Bind(1, kalkule).Run();
        });
    });

    // Puts a line of the property's calculation back to the national calculation's line of the same
    // number, after the user confirmed.
    Facade.deleteUdvalgteKorrektioner(aendrer, [](TCall &C, TFacade::TDeleteUdvalgteKorrektioner &A) {
        const auto &linie = Hovedmodul::Given(A.linie, "Kalkulelinien");
        A.fejl.clear();
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            // This call carries no site, so the calculation is looked up at any site.
            const qint64 kalkule = ListeEjendomsKalkule(Db, A.systemNummer, A.alternativNr, std::nullopt,
                A.produktionsgrensNr, A.budgetPeriodeFra, A.budgetPeriodeTil);
            if (kalkule == 0)
                return;
            const QString id = Hovedmodul::IdOfRow(kalkule);
            if (ListeKalkuleLaast(Db, kalkule)) {
                A.fejl.append(ListeIndvending(Db, kKalkuleLaast, id));
                return;
            }
            if (!A.bekraeftet) {
                A.fejl.append(ListeIndvending(Db, kSletKorrektioner, id));
                return;
            }
            // The national calculation is the one stored under system_nummer -1. The line takes
            // over its quantity, price, amount and account, and tastet goes to 0. The EXISTS part
            // repeats the subquery's condition on purpose: without it a line with no national
            // counterpart would have its values set to NULL.
            TSqlStatement(Db,
                "UPDATE budget_kalkule_linie SET (maengde, pris, beloeb_oere, konto, tastet) = (SELECT n.maengde, "
                "n.pris, n.beloeb_oere, n.konto, 0 FROM budget_kalkule_linie n JOIN budget_kalkule k ON k.id = "
                "n.kalkule_id WHERE k.system_nummer = -1 AND k.produktionsgren = ?3 AND k.periode_fra <= ?5 AND "
                "k.periode_til >= ?4 AND n.linie_nr = budget_kalkule_linie.linie_nr) WHERE kalkule_id = ?1 AND "
                "linie_nr = ?2 AND EXISTS (SELECT 1 FROM budget_kalkule_linie n JOIN budget_kalkule k ON k.id = "
                "n.kalkule_id WHERE k.system_nummer = -1 AND k.produktionsgren = ?3 AND k.periode_fra <= ?5 AND "
                "k.periode_til >= ?4 AND n.linie_nr = budget_kalkule_linie.linie_nr)")
                .Bind(1, kalkule)
                .Bind(2, linie.linieNr())
                .Bind(3, A.produktionsgrensNr)
                .Bind(4, A.budgetPeriodeFra)
                .Bind(5, A.budgetPeriodeTil)
                .Run();
        });
    });

    // Clears the margin corrections of the named branch in the tasks of every site, since the call
    // sends none. Other branches keep theirs.
    Facade.deleteAlleDBKorrektioner(aendrer, [](TCall &C, TFacade::TDeleteAlleDBKorrektioner &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            for (const TOpgave &opgave :
                ListeKolonnensOpgaver(Db, A.systemNummer, A.alternativNr, A.budgetPeriodeFra, A.budgetPeriodeTil)) {
                // Tested for each task just before its rows go; a refusal leaves the loop and the
                // transaction by exception.
                KraevAabenOpgave(Db, opgave, Hovedmodul::Initialer(C));
                TSqlStatement(Db, "DELETE FROM budget_db_korrektion WHERE opgave_id = ?1 AND produktionsgren = ?2")
                    .Bind(1, opgave.Id)
                    .Bind(2, A.produktionsgrensNr)
                    .Run();
            }
        });
    });

    Facade.deleteProdOmfangKorrektioner(aendrer, [](TCall &C, TFacade::TDeleteProdOmfangKorrektioner &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            const TOpgave opgave = ListeAabenOpgave(
                Db, C, A.systemNummer, A.alternativNr, A.stedNr, A.budgetPeriodeFra, A.budgetPeriodeTil);
            // The condition on tastet spares the computed extents; just a typed one for this
            // branch and reference number is removed.
            TSqlStatement(Db,
                "DELETE FROM budget_omfang WHERE opgave_id = ?1 AND produktionsgren = ?2 AND reference_nr = ?3 AND "
                "tastet = 1")
                .Bind(1, opgave.Id)
                .Bind(2, A.produktionsgrensNr)
                .Bind(3, A.referenceNr)
                .Run();
        });
    });

    Facade.listResultatBudget(
        TAccess::Read, [](TCall &C, TFacade::TListResultatBudget &A) { ListeResultat(C, A, QStringLiteral("RB")); });
    Facade.listInvesteringFinans(
        TAccess::Read, [](TCall &C, TFacade::TListInvesteringFinans &A) { ListeResultat(C, A, QStringLiteral("IF")); });
    Facade.listBalance(TAccess::Read, [](TCall &C, TFacade::TListBalance &A) {
        C.Server.Db.With([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            const std::vector<TKolonne> kolonner = Kolonner(Db, A.systemNummer, kListeStandardOpsaetning);
            A.kolonner = ListeKolonneStates(kolonner);
            A.linier.clear();
            // Takes the columns from the same vector as the states above, so that opening and
            // movement are read under the right column.
            for (const TRudeLinie &r : RudeLinier(Db, A.systemNummer, A.versionNr, QStringLiteral("BA"), kolonner,
                     ListeVisning(A.anvendte, A.oversigt), A.internOpstilling))
                A.linier.append(ListeBalanceLinie(r, kolonner));
        });
    });
    // Follows the same steps as the balance list, with the pane "EK" and lines that hold amounts
    // alone.
    Facade.listEgenkapital(TAccess::Read, [](TCall &C, TFacade::TListEgenkapital &A) {
        C.Server.Db.With([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            const std::vector<TKolonne> kolonner = Kolonner(Db, A.systemNummer, kListeStandardOpsaetning);
            A.kolonner = ListeKolonneStates(kolonner);
            A.linier.clear();
            for (const TRudeLinie &r : RudeLinier(Db, A.systemNummer, A.versionNr, QStringLiteral("EK"), kolonner,
                     ListeVisning(A.anvendte, A.oversigt), A.internOpstilling))
                A.linier.append(ListeEgenkapitalLinie(r, kolonner));
        });
    });

    // The reconciliation keeps the marks of the lines sent by account; "Udvalgte" shows the marked ones.
    // The sum line adds the account lines shown.
    Facade.listAfstemIntern(TAccess::Read, [](TCall &C, TFacade::TListAfstemIntern &A) {
        // Dialog 1 reconciles the investment pane; other values use the result pane.
        const QString rudeId = int(A.dialog) == 1 ? QStringLiteral("IF") : QStringLiteral("RB");
        // The marks must be collected before the lines are cleared below, as the client's lines
        // are the one place they are kept. The key is built like Konto: main account 1234 and
        // sub-account 56 give 123456.
        QSet<int> markerede;
        for (const budget::ResultatBudgetLinieState &l : std::as_const(A.linier)) {
            if (l && l->udvalgtTilAfstem())
                markerede.insert(l->kontoGrund() * 100 + l->kontoSpec());
        }
        C.Server.Db.With([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            const std::vector<TKolonne> kolonner = Kolonner(Db, A.systemNummer, kListeStandardOpsaetning);
            A.kolonner = ListeKolonneStates(kolonner);
            A.linier.clear();
            A.sumLinier.clear();
            TRudeLinie sum;
            sum.Tekst = QStringLiteral("I alt");
            sum.Fed = true;
            sum.Udfold = int(budget::UdfoldType::INGENUDFOLD);
            for (const TRudeLinie &r :
                RudeLinier(Db, A.systemNummer, A.versionNr, rudeId, kolonner, TVisning::Anvendte)) {
                // Headings and subtotals have no account and are skipped; adding them would count
                // their accounts twice in the sum. Unless all lines are asked for, unmarked
                // accounts are skipped as well, so the sum follows what is shown.
                if (r.Konto == 0 || (!A.alle && !markerede.contains(r.Konto)))
                    continue;
                auto linie = ListeResultatLinie(rudeId, r, kolonner);
                linie->setUdvalgtTilAfstem(markerede.contains(r.Konto));
                A.linier.append(linie);
                // Adds all five slots without asking how many columns exist; the line builder
                // shows the unused ones as empty.
                for (std::size_t k = 0; k < 5; ++k)
                    sum.Tal[k].Laeg(r.Tal[k]);
            }
            // Gives the sum line an id of its own, such as "RB-999999". It is returned in
            // sumLinier, apart from the account lines.
            sum.Linienr = 999999;
            if (A.medSum)
                A.sumLinier.append(ListeResultatLinie(rudeId, sum, kolonner));
        });
    });
}

} // namespace Budget
