// The budget follow-up's lists: its result, investment and balance tabs for the task the property follows
// up. Five columns: "Realiseret", the cash book's postings and the statement's adjusting and internal ones
// from the task's start to its follow-up date;
// "Budget", the task's months to that date; "Afvigelse", the realised less that budget; the year's budget;
// and "Forventet resultat", the realised plus the budget's months after the follow-up date. The balance
// shows each column's opening balance (the postings before the task's start) and its closing one (the
// opening plus the column's movements). What the lists of the raw trial balance and the Control review
// share with these lists lives here too.

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include <QDate>
#include <QRegularExpression>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "interfaces/runtime/ValueState.h"
#include "interfaces/runtime/WireTypes.h"
#include "modules/budget/Budget.h"
#include "modules/budget/BudgetOpfoelgning.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "platform/Exception.h"

namespace Budget {

namespace {

// A structure's members by key, made once per structure: the lists fill thousands of members by name.
using TOpfMedlemmer = std::unordered_map<std::string_view, const TWireMember *>;

// The cache is shared by every call and keyed by the structure's address, so a structure must keep
// its address for as long as the process fills values. The lock covers both lookup and building.
// The returned reference stays valid after the lock is released, because a std::map does not move
// its nodes and no entry is erased here.
const TOpfMedlemmer &OpfMedlemmer(const TWireStruct &Struct)
{
    static std::mutex laas;
    static std::map<const TWireStruct *, TOpfMedlemmer> kendte;
    const std::lock_guard<std::mutex> guard(laas);
    auto it = kendte.find(&Struct);
    if (it == kendte.end()) {
        TOpfMedlemmer medlemmer;
        // The keys are views into the structure's own member names, not copies, so those names
        // must live as long as the cache. If two members had the same key, emplace would keep the
        // first.
        for (std::size_t i = 0; i < Struct.MemberCount; ++i)
            medlemmer.emplace(Struct.Members[i].Key, &Struct.Members[i]);
        it = kendte.emplace(&Struct, std::move(medlemmer)).first;
    }
    return it->second;
}

// Fills members of one value by key ("#" in a key stands for a column number).
class TOpfFelter
{
public:
    // Fetches the member map once, so that the many writes to one line take the lock a single
    // time. The filler holds a reference to the value and must not outlive it.
    explicit TOpfFelter(TValueState &Value)
        : FValue(Value)
        , FMedlemmer(OpfMedlemmer(Value.WireStruct()))
    { }

    template<class T>
    void Saet(std::string_view Muster, int Kolonne, const T &Vaerdi, TWireKind Art)
    {
        // The first "#" gives way to the column number wherever it stands in the key:
        // "kvantumKol#Tastet" with column 3 becomes "kvantumKol3Tastet". A key without "#" ignores
        // the column.
        std::string noegle(Muster);
        if (const auto hash = noegle.find('#'); hash != std::string::npos)
            noegle.replace(hash, 1, std::to_string(Kolonne));
        const auto it = FMedlemmer.find(noegle);
        // A key the structure does not have is skipped without an error, which lets one set of
        // keys serve line types with different members. A misspelt key therefore shows up only as
        // a member left unfilled.
        if (it == FMedlemmer.end())
            return;
        // The kind must be checked before the write: the cast below trusts that T is the member's
        // C++ type, and a double written into a smaller member would overwrite its neighbours.
        if (it->second->Type->Kind != Art)
            throw Exception(QStringLiteral("%1 is not of the kind written").arg(QString::fromStdString(noegle)));
        *static_cast<T *>(it->second->Field(&FValue)) = Vaerdi;
    }

    // These wrappers tie each C++ type to its wire kind, so callers cannot pair them wrongly when
    // they go through Saet.
    void Tal(std::string_view Muster, int Kolonne, double Vaerdi) { Saet(Muster, Kolonne, Vaerdi, TWireKind::Double); }
    void Heltal(std::string_view Muster, int Kolonne, int Vaerdi) { Saet(Muster, Kolonne, Vaerdi, TWireKind::Long); }
    void Flag(std::string_view Muster, int Kolonne, bool Vaerdi) { Saet(Muster, Kolonne, Vaerdi, TWireKind::Boolean); }
    // Unlike Saet, a member of another kind is passed over here without an exception. Both string
    // kinds are written as a QString.
    void Tekst(std::string_view Noegle, const QString &Vaerdi)
    {
        const auto it = FMedlemmer.find(Noegle);
        if (it != FMedlemmer.end()
            && (it->second->Type->Kind == TWireKind::String || it->second->Type->Kind == TWireKind::WString))
            *static_cast<QString *>(it->second->Field(&FValue)) = Vaerdi;
    }
    // Writes through the type's own EnumSet rather than a cast, since the filler does not know the
    // enum's C++ type. A missing member or one that is no enum is skipped.
    void Enum(std::string_view Noegle, int Ordinal)
    {
        const auto it = FMedlemmer.find(Noegle);
        if (it != FMedlemmer.end() && it->second->Type->Kind == TWireKind::Enum)
            it->second->Type->EnumSet(it->second->Field(&FValue), Ordinal);
    }
    // Column 0 is a filler argument; the keys used here carry no "#".
    void Tegn(std::string_view Noegle, QChar Vaerdi) { Saet(Noegle, 0, Vaerdi, TWireKind::Char); }

private:
    TValueState &FValue;
    const TOpfMedlemmer &FMedlemmer;
};

int OpfFarve(const TOpfCelle &Celle)
{
    // Emptiness is tested first, so an empty cell gets the empty colour even if it is flagged as
    // typed.
    return Celle.Tom ? kFarveTom : Celle.Tastet ? kFarveTastet : kFarveBeregnet;
}

// Amount, quantity and price of a cell: empty ones for an empty cell, no price without a quantity.
struct TOpfVaerdier
{
    double Beloeb;
    double Kvantum;
    double Pris;
};

TOpfVaerdier OpfVaerdier(const TOpfCelle &Celle)
{
    if (Celle.Tom)
        return {kOpfTomtTal, kOpfTomtTal, kOpfTomtTal};
    // The price is not stored but derived: an amount of 1500 for a quantity of 300 gives 5. A zero
    // quantity gives 0 instead of a division by zero. Sums get their price the same way, from the
    // summed amount and quantity.
    const double pris = Celle.Tal.Kvantum != 0 ? Celle.Tal.Beloeb / Celle.Tal.Kvantum : 0;
    return {Celle.Tal.Beloeb, Celle.Tal.Kvantum, pris};
}

// Fills what result and balance lines have in common; FyldResultatLinie and FyldBalanceLinie call
// it before they add their own columns.
void FyldLinieFelter(TOpfFelter &F, const TOpfLinie &Linie)
{
    F.Tekst("id", Linie.Id);
    F.Heltal("niveau", 0, Linie.Niveau);
    F.Heltal("linienr", 0, Linie.Linienr);
    F.Tekst("linietekst", Linie.Tekst);
    // The account number is split at its last two digits: 120350 becomes 1203 and 50.
    F.Heltal("kontoGrund", 0, Linie.Konto / 100);
    F.Heltal("kontoSpec", 0, Linie.Konto % 100);
    F.Flag("fed", 0, Linie.Fed);
    F.Flag("visAltid", 0, Linie.VisAltid);
    F.Flag("visKontonummer", 0, Linie.VisKontonummer);
    // A blank code: the account is the business's.
    F.Tegn("kodeVirkprivat", QChar(u' '));
    F.Flag("undertrykVisSum", 0, Linie.UndertrykVisSum);
    F.Enum("udfold", int(Linie.Udfold));
    F.Flag("isInvesteringsKonto", 0, Linie.Investering);
    F.Flag("genereretIalt", 0, Linie.GenereretIalt);
    F.Enum("linievalueType", int(Linie.Konto > 0 ? budget::VaerdiType::KONTOLINIE : budget::VaerdiType::BELOB));
}

// One figure group of a column: the value, its colour, lock and typed flag ("#" the column number).
void FyldFigur(TOpfFelter &F, int Kolonne, const char *Vaerdi, const char *Farve, const char *Laast, const char *Tastet,
    double Tal, const TOpfCelle &Celle, bool ErLaast)
{
    F.Tal(Vaerdi, Kolonne, Tal);
    F.Heltal(Farve, Kolonne, OpfFarve(Celle));
    // An empty cell is locked even where its column is open for typing.
    F.Flag(Laast, Kolonne, ErLaast || Celle.Tom);
    F.Flag(Tastet, Kolonne, Celle.Tastet);
}

const TOpfCelle &OpfCelle(const TOpfLinie &Linie, std::size_t Indeks)
{
    // An index past the line's cells yields this default cell. It is static because the function
    // returns a reference, which would dangle for a local one.
    static const TOpfCelle tom;
    return Indeks < Linie.Celler.size() ? Linie.Celler[Indeks] : tom;
}

// Adds the cells Fra into Til, an empty cell counting for nothing.
void AddCeller(std::vector<TOpfCelle> &Til, const std::vector<TOpfCelle> &Fra, double Fortegn)
{
    // Stops at the shorter of the two vectors, so a line with fewer cells leaves the remaining
    // sums as they were.
    for (std::size_t i = 0; i < Til.size() && i < Fra.size(); ++i) {
        if (Fra[i].Tom)
            continue;
        // One non-empty term is enough to make the sum non-empty. The typed flag is not carried
        // over, so sums are not coloured as typed merely because an account under them is.
        Til[i].Tom = false;
        Til[i].Tal.Beloeb += Fortegn * Fra[i].Tal.Beloeb;
        Til[i].Tal.Kvantum += Fortegn * Fra[i].Tal.Kvantum;
    }
}

// A total's terms: "10+20-30" gives (10, 1), (20, 1), (30, -1). A term that names a line of another
// pane ("RB90") counts for nothing here.
std::vector<std::pair<int, double>> OpfLed(const QString &LinieSum)
{
    // Each match is an optional sign, optional letters and a number. The letters are captured so
    // that a term for another pane can be recognised and dropped as a whole, rather than its
    // number being taken for a line of this pane.
    static const QRegularExpression led(QStringLiteral("([+-]?)\\s*([A-Za-z]*)(\\d+)"));
    std::vector<std::pair<int, double>> resultat;
    auto it = led.globalMatch(LinieSum);
    while (it.hasNext()) {
        const auto m = it.next();
        if (!m.captured(2).isEmpty())
            continue;
        // A term without a sign counts as plus, as the first one usually has none.
        resultat.emplace_back(m.captured(3).toInt(), m.captured(1) == QLatin1String("-") ? -1.0 : 1.0);
    }
    return resultat;
}

// Indexed by month less one; OpfKolonne clamps the month to 1..12 before it looks here.
const char *const kMaanedTekst[] = {"jan", "feb", "mar", "apr", "maj", "jun", "jul", "aug", "sep", "okt", "nov", "dec"};

// The text shown for a column's type. A type not named here, such as the deviation's, gets an
// empty text, and OpfoelgningsKolonner replaces the first column's "Regnskab" with "Realiseret"
// afterwards.
QString OpfDataTypeTekst(budget::OpgaveType Type)
{
    switch (Type) {
    case budget::OpgaveType::DEFAULTOPGAVE:
        return QStringLiteral("Tom kolonne");
    case budget::OpgaveType::BUDGETOPGAVE:
        return QStringLiteral("Budget");
    case budget::OpgaveType::REGNSKABOPGAVE:
    case budget::OpgaveType::AARSRAPPORTOPGAVE:
        return QStringLiteral("Regnskab");
    case budget::OpgaveType::PROGNOSEOPGAVE:
        return QStringLiteral("Prognose");
    case budget::OpgaveType::BEREGNETOPGAVE:
        return QStringLiteral("Beregnet");
    case budget::OpgaveType::RAABALANCEOPGAVE:
        return QStringLiteral("Realiseret");
    case budget::OpgaveType::FORVENTETRESULTATOPGAVE:
        return QStringLiteral("Forventet resultat");
    default:
        return QString();
    }
}

// The expected result's column, which the follow-up leaves blank when the screen does not show it.
constexpr std::size_t kForventetKolonne = 4;

// With the accounts' view ("Vis Regnskab" without "Vis Realiseret") the first column is the statement's; its
// figures are the cash book's, which are this server's accounts.
template<class TArgs>
void VisRegnskab(TOpfKolonner &O, const TArgs &A)
{
    // With both views chosen the realised column stays as it is. The change goes through the
    // shared column objects, so this must run before the lists hand the columns over.
    if (!A.visRegnskab || A.visRealiseret || O.Kolonner.isEmpty())
        return;
    // The annual accounts take no corrections.
    O.Laast[0] = true;
    O.Kolonner[0]->setOpgType(budget::OpgaveType::AARSRAPPORTOPGAVE);
    O.Kolonner[0]->setDataTypeTekst(QStringLiteral("Regnskab"));
    O.Kolonner[0]->setOverskrift(QStringLiteral("Regnskab"));
}

// Serves both the result tab and the investment tab, which differ in the pane's id and in the
// argument type. Columns are built first, then blanked or relabelled, and the lines are made from
// what is left.
template<class TLinie, class TArgs>
void ListResultatKontrol(TCall &C, TArgs &A, const char *RudeId)
{
    C.Server.Db.With([&](sqlite3 *Db) {
        Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
        TOpgave opgave;
        // A property without a task to follow up gets empty lists and no error.
        if (!FindOpfoelgningsOpgave(Db, A.systemNummer, opgave))
            return;
        TOpfKolonner o = OpfoelgningsKolonner(
            Db, A.systemNummer, &opgave, opgave.FraDato, OpfoelgningsDato(opgave), A.internOpstilling);
        // Must come before Pegere() below, which passes a null pointer for a blanked column and so
        // makes its cells empty in the lines.
        if (!A.visForventetResultat)
            o.Blanker(kForventetKolonne);
        VisRegnskab(o, A);
        A.kolonner = o.Kolonner;
        // All five columns come from the same task, so its id is given for each; the sources still
        // differ, as they are stored per column number.
        const TKontoKilder kilder = KontoKilder(Db, {opgave.Id, opgave.Id, opgave.Id, opgave.Id, opgave.Id});
        for (const TOpfLinie &l : OpfLinier(
                 Db, A.systemNummer, A.versionNr, QString::fromLatin1(RudeId), o.Pegere(), {.Anvendte = A.anvendte})) {
            auto linie = std::make_shared<TLinie>();
            FyldResultatLinie(*linie, l, o.Laast, &kilder);
            A.linier.append(linie);
        }
    });
}

// The balance: per column the opening balance (the postings before the task's period) and the closing one.
void ListBalanceKontrol(TCall &C, TFacade::TListBalanceKontrol &A)
{
    C.Server.Db.With([&](sqlite3 *Db) {
        Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
        TOpgave opgave;
        if (!FindOpfoelgningsOpgave(Db, A.systemNummer, opgave))
            return;
        TOpfKolonner o = OpfoelgningsKolonner(
            Db, A.systemNummer, &opgave, opgave.FraDato, OpfoelgningsDato(opgave), A.internOpstilling);
        // The blank mark set here is read further down for both the opening and the closing cell
        // of the column.
        if (!A.visForventetResultat)
            o.Blanker(kForventetKolonne);
        VisRegnskab(o, A);
        // One opening serves the four columns that have one, since the postings before the task
        // are the same whichever movements are added to them.
        const TOpfFigur primo = OpfoelgningsPrimo(Db, A.systemNummer, opgave);
        // The deviation's opening is that of both sides, so none; its closing is the movements' deviation.
        const TOpfFigur ingen;
        std::vector<TOpfFigur> ultimo;
        // With an opening of 1000, realised 200 and budget 150, the closings are 1200 and 1150.
        // The deviation column (index 2) keeps its 50, which is also the difference between those
        // closings; adding the opening would give a wrong 1050.
        for (std::size_t k = 0; k < o.Figurer.size(); ++k)
            ultimo.push_back(k == 2 ? o.Figurer[k] : Kombiner(primo, o.Figurer[k], 1));
        std::vector<const TOpfFigur *> figurer;
        // The five openings come first and the five closings after them. FyldBalanceLinie relies
        // on this order when it reads a closing at five places past its opening.
        for (std::size_t k = 0; k < o.Figurer.size(); ++k)
            figurer.push_back(o.Blank[k] ? nullptr : k == 2 ? &ingen : &primo);
        // The addresses are taken once ultimo is complete, because a later push_back could move
        // its elements and leave the pointers dangling.
        for (std::size_t k = 0; k < ultimo.size(); ++k)
            figurer.push_back(o.Blank[k] ? nullptr : &ultimo[k]);
        A.kolonner = o.Kolonner;
        for (const TOpfLinie &l :
            OpfLinier(Db, A.systemNummer, A.versionNr, QStringLiteral("BA"), figurer, {.Anvendte = A.anvendte})) {
            auto linie = std::make_shared<budget::TBalanceKontrolLinieState>();
            // Openings are locked in this list whatever the column's own lock says.
            FyldBalanceLinie(*linie, l, o.Laast, true);
            A.linier.append(linie);
        }
    });
}

} // namespace

bool TOpfLinie::HarTal() const
{
    // A zero counts as no figure, and a quantity without an amount counts as one. OpfLinier uses
    // this to leave out unused accounts.
    return std::any_of(Celler.begin(), Celler.end(),
        [](const TOpfCelle &C) { return !C.Tom && (C.Tal.Beloeb != 0 || C.Tal.Kvantum != 0); });
}

// Turns whole hundredths into units: 12345 becomes 123.45, for amounts and quantities alike.
TOpfFigur OpfFigur(const std::map<int, TTal> &Tal)
{
    TOpfFigur figur;
    for (const auto &[konto, t] : Tal) {
        // An entry marked as not existing is left out altogether, so it adds no account to the
        // lists, whereas an existing zero does.
        if (!t.Findes)
            continue;
        figur.Tal.insert(konto, {double(t.Oere) / 100.0, double(t.Kvantum) / 100.0});
        if (t.Tastet)
            figur.Tastet.insert(konto);
    }
    return figur;
}

// The postings per account from Fra to Til, converted by OpfFigur. A Fra of 0 lies before any date
// in yyyymmdd form and so reads from the beginning.
TOpfFigur RealiseretMellem(sqlite3 *Db, int SystemNummer, int Fra, int Til, bool MedIntern)
{
    return OpfFigur(PosteringerPrKonto(Db, SystemNummer, Fra, Til, MedIntern));
}

namespace {

// Where the follow-up of a task's site takes its openings from: 'R' the annual accounts, 'F' the realised
// postings, a null character when none was chosen.
QChar OpfPrimoKilde(sqlite3 *Db, int SystemNummer, const TOpgave &Opgave)
{
    TSqlStatement q(
        Db, "SELECT kilde FROM budget_primo_kilde WHERE system_nummer = ?1 AND sted_nr = ?2 AND fra_dato = ?3");
    // A task without a site is looked up under site 0, so whatever writes the table must use the
    // same number.
    q.Bind(1, SystemNummer).Bind(2, Opgave.StedNr == kIngenSted ? 0 : Opgave.StedNr).Bind(3, Opgave.FraDato);
    return q.Step() && !q.Text(0).isEmpty() ? q.Text(0).at(0) : QChar();
}

} // namespace

// Sums the postings up to the day before the task starts, then lets the task's opening corrections
// take over where the annual accounts are the chosen source.
TOpfFigur OpfoelgningsPrimo(sqlite3 *Db, int SystemNummer, const TOpgave &Opgave)
{
    TOpfFigur primo = RealiseretMellem(Db, SystemNummer, 0, OpfDagFoer(Opgave.FraDato));
    if (OpfPrimoKilde(Db, SystemNummer, Opgave) == QLatin1Char('R')) {
        // The correction replaces the account's opening and is not added to it: postings of 5000
        // and a correction of 480000 hundredths give 4800. Accounts without a correction keep the
        // sum of their postings.
        for (const auto &[konto, t] : PrimoKorrektioner(Db, Opgave.Id))
            primo.Tal[konto] = {double(t.Oere) / 100.0, double(t.Kvantum) / 100.0};
    }
    return primo;
}

// Collects the stored source per account and column. Place 0 of the array belongs to column 1, and
// an account without any stored source has no entry at all.
TKontoKilder KontoKilder(sqlite3 *Db, const std::array<qint64, 5> &Opgaver)
{
    TKontoKilder kilder;
    TSqlStatement q(Db, "SELECT konto, kilde FROM budget_opf_kontokilde WHERE opgave_id = ?1 AND kolonne_nr = ?2");
    for (std::size_t i = 0; i < Opgaver.size(); ++i) {
        // An id of 0 or less means the column has no task, and its place is not filled.
        if (Opgaver[i] <= 0)
            continue;
        // The statement is reused for the next column; SQLite refuses new bindings on a statement
        // that has been stepped and not reset.
        q.Reset();
        q.Bind(1, Opgaver[i]).Bind(2, int(i) + 1);
        while (q.Step())
            kilder[int(q.Int(0))][i] = int(q.Int(1));
    }
    return kilder;
}

// Deletes before it inserts, so saving again replaces the earlier choice. A Kilde of 0 or less
// just removes the row, after which KontoKilder finds nothing for that column. KolonneNr counts
// from 1.
void GemKontoKilde(sqlite3 *Db, qint64 OpgaveId, int Konto, int KolonneNr, int Kilde)
{
    TSqlStatement(Db, "DELETE FROM budget_opf_kontokilde WHERE opgave_id = ?1 AND konto = ?2 AND kolonne_nr = ?3")
        .Bind(1, OpgaveId)
        .Bind(2, Konto)
        .Bind(3, KolonneNr)
        .Run();
    if (Kilde > 0)
        TSqlStatement(
            Db, "INSERT INTO budget_opf_kontokilde (opgave_id, konto, kolonne_nr, kilde) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, OpgaveId)
            .Bind(2, Konto)
            .Bind(3, KolonneNr)
            .Bind(4, Kilde)
            .Run();
}

// The task's corrections to the realised figures, stored in hundredths. Each account is marked as
// typed, even for a correction of zero. Kombiner later adds them to the postings and carries the
// mark along.
TOpfFigur RealiseretRettelser(sqlite3 *Db, qint64 OpgaveId)
{
    TOpfFigur figur;
    TSqlStatement q(Db, "SELECT konto, beloeb_oere, kvantum FROM budget_opf_korrektion WHERE opgave_id = ?1");
    q.Bind(1, OpgaveId);
    while (q.Step()) {
        const int konto = int(q.Int(0));
        figur.Tal.insert(konto, {double(q.Int(1)) / 100.0, double(q.Int(2)) / 100.0});
        figur.Tastet.insert(konto);
    }
    return figur;
}

// The task's budget for the part of Fra..Til that lies within the task, made of the task's own
// figures and the production's.
TOpfFigur BudgetMellem(sqlite3 *Db, const TOpgave &Opgave, int Fra, int Til, bool MedIntern)
{
    const int fra = std::max(Fra, Opgave.FraDato);
    const int til = std::min(Til, Opgave.TilDato);
    // No overlap gives an empty figure. This is the normal case for the remaining months when the
    // follow-up date lies in the task's last month.
    if (til < fra)
        return {};
    TKontoTal tal = OpgaveTal(Db, Opgave.Id, fra, til, MedIntern);
    // The production's figures are the whole period's: each account takes the months of fra..til by its code.
    for (const auto &[konto, t] : ProduktionsTal(Db, Opgave)) {
        const int kode = KontoFordeling(Db, konto);
        TTal iPerioden{0, 0, false, true};
        // The whole amount is spread over the task's full period and the wanted months are picked
        // out afterwards. Spreading over fra..til instead would press the year's amount into those
        // months. Months are compared as yyyymm (20240401 / 100 = 202404), so a month that is
        // partly covered counts in full.
        for (const auto &[maaned, oere] : Fordel(Db, kode, Opgave.FraDato, Opgave.TilDato, t.Oere))
            if (maaned >= fra / 100 && maaned <= til / 100)
                iPerioden.Oere += oere;
        for (const auto &[maaned, kvantum] : Fordel(Db, kode, Opgave.FraDato, Opgave.TilDato, t.Kvantum))
            if (maaned >= fra / 100 && maaned <= til / 100)
                iPerioden.Kvantum += kvantum;
        // An account that has production figures but no budget of its own gets its entry here.
        tal[konto].Laeg(iPerioden);
    }
    return OpfFigur(tal);
}

// Gives A plus Fortegn times B without changing either. An account found only in B starts from
// zero, so a budget of 150 without postings gives a deviation of -150. An account typed on either
// side counts as typed in the result.
TOpfFigur Kombiner(const TOpfFigur &A, const TOpfFigur &B, double Fortegn)
{
    TOpfFigur resultat = A;
    for (auto it = B.Tal.cbegin(); it != B.Tal.cend(); ++it) {
        TOpfTal &tal = resultat.Tal[it.key()];
        tal.Beloeb += Fortegn * it->Beloeb;
        tal.Kvantum += Fortegn * it->Kvantum;
    }
    resultat.Tastet.unite(B.Tastet);
    return resultat;
}

// Goes through a calendar date because subtracting 1 from the number fails at a month's start:
// 20240301 gives 20240229.
int OpfDagFoer(int Dato)
{
    return Hovedmodul::Dato(Hovedmodul::AfDato(Dato).addDays(-1));
}

bool FindOpfoelgningsOpgave(sqlite3 *Db, int SystemNummer, TOpgave &Opgave)
{
    // The task chosen for follow-up comes first, then the latest start; the lowest alternative and
    // the lowest id settle ties, so the same task is found each time.
    TSqlStatement q(Db,
        "SELECT id FROM budget_opgave WHERE system_nummer = ?1 AND opg_type = 1 "
        "ORDER BY opfolgning_udvalgt DESC, fra_dato DESC, alternativ_nr, id LIMIT 1");
    q.Bind(1, SystemNummer);
    // False both when there is no such task and when it cannot be loaded; callers must then leave
    // Opgave alone.
    return q.Step() && FindOpgave(Db, q.Int(0), Opgave);
}

// Builds a pane's lines from its definition. The definition lines are walked in order: a heading
// gathers the accounts in its intervals, a total combines sums already made. Cells follow the
// order of Figurer, where a null pointer stands for a blank column.
std::vector<TOpfLinie> OpfLinier(sqlite3 *Db, int SystemNummer, int VersionNr, const QString &RudeId,
    const std::vector<const TOpfFigur *> &Figurer, const TOpfFilter &Filter)
{
    // Accounts with figures are taken as well as those of the chart, so an amount on an account
    // the chart lacks still gets a line and counts in the sums.
    QSet<int> alleKonti;
    for (const TOpfFigur *f : Figurer)
        if (f)
            for (auto it = f->Tal.cbegin(); it != f->Tal.cend(); ++it)
                alleKonti.insert(it.key());
    // The property's chart: every account of it has its line, with the chart's text.
    const std::map<int, QString> kontoplan = TalKontoplan(Db, SystemNummer);
    for (const auto &[konto, tekst] : kontoplan)
        alleKonti.insert(konto);
    std::vector<int> konti(alleKonti.cbegin(), alleKonti.cend());
    // The set has no order of its own; sorting gives the accounts under a heading in number order.
    std::sort(konti.begin(), konti.end());
    // The starting cells for every sum: zero, or empty for a blank column. Since AddCeller skips
    // empty cells, a blank column stays empty through headings and totals.
    std::vector<TOpfCelle> nul;
    for (const TOpfFigur *f : Figurer)
        nul.push_back({{}, f == nullptr, false});

    std::vector<TOpfLinie> linier;
    // Sums by line number, for the totals to look up. A total sees just the lines before it; a
    // number not yet stored counts as nul.
    QHash<int, std::vector<TOpfCelle>> summer;
    for (const TTalDefLinie &d : TalDefLinier(Db, RudeId, VersionNr)) {
        if (d.Art != 'O' && d.Art != 'T')
            continue;
        TOpfLinie hoved;
        hoved.Linienr = d.Linienr;
        hoved.Id = QStringLiteral("%1.%2").arg(RudeId).arg(hoved.Linienr);
        hoved.Tekst = d.Tekst;
        hoved.Niveau = d.Niveau;
        hoved.Fed = d.Fed;
        hoved.VisAltid = d.VisAltid;
        // A sum of accounts of different units has no quantity or price to show.
        hoved.UndertrykVisSum = true;
        // The stored number is held within 0..2 before the cast, so that a stray value does not
        // become an undefined enumerator.
        hoved.Udfold = budget::UdfoldType(std::clamp(d.Udfold, 0, 2));
        hoved.Celler = nul;

        if (d.Art == 'T') {
            for (const auto &[nr, fortegn] : OpfLed(d.LinieSum))
                AddCeller(hoved.Celler, summer.value(nr, nul), fortegn);
            // Stored so that later totals can build on this one, and before the move below empties
            // the line.
            summer.insert(hoved.Linienr, hoved.Celler);
            linier.push_back(std::move(hoved));
            continue;
        }

        std::vector<TOpfLinie> kontoLinier;
        for (const int konto : konti) {
            // The interval ends are included. An account that falls in two overlapping intervals
            // of one heading is still counted once.
            if (std::none_of(d.Intervaller.begin(), d.Intervaller.end(),
                    [konto](const TTalDefLinie::TInterval &I) { return konto >= I.Fra && konto <= I.Til; }))
                continue;
            TOpfLinie l;
            l.Linienr = hoved.Linienr;
            l.Id = QStringLiteral("%1.%2.%3").arg(RudeId).arg(hoved.Linienr).arg(konto);
            l.Konto = konto;
            l.Niveau = hoved.Niveau + 1;
            l.VisKontonummer = true;
            l.Investering = RudeId == QLatin1String("IF");
            // An account missing from a figure gets a zero cell; an empty cell is kept for a blank
            // column.
            for (const TOpfFigur *f : Figurer)
                l.Celler.push_back(f ? TOpfCelle{f->Tal.value(konto), false, f->Tastet.contains(konto)} : TOpfCelle{});
            // A heading sums all its accounts, also those the list leaves out.
            AddCeller(hoved.Celler, l.Celler, 1);
            // Afvigelse is the index of the column that must differ from zero; a negative one
            // turns the filter off. An index past the cells lets no account through.
            const bool afviger = Filter.Afvigelse < 0
                || (std::size_t(Filter.Afvigelse) < l.Celler.size()
                    && (l.Celler[std::size_t(Filter.Afvigelse)].Tal.Beloeb != 0
                        || l.Celler[std::size_t(Filter.Afvigelse)].Tal.Kvantum != 0));
            if (Filter.Oversigt || (Filter.Anvendte && !l.HarTal()) || !afviger)
                continue;
            const auto tekst = kontoplan.find(konto);
            l.Tekst = tekst == kontoplan.end() ? QString() : tekst->second;
            kontoLinier.push_back(std::move(l));
        }
        // Done before the skip below, so that a heading left out of the list still counts in the
        // totals that name it.
        summer.insert(hoved.Linienr, hoved.Celler);
        // A heading with no accounts to show is dropped only when a filter is on and it is not
        // marked to be shown at all times. Without a filter it stays, with its zero sums.
        if (kontoLinier.empty() && !Filter.Oversigt && (Filter.Anvendte || Filter.Afvigelse >= 0) && !hoved.VisAltid)
            continue;
        // Copied before the heading is moved into the list. It repeats the heading's sums beneath
        // the accounts, one level down and with nothing to unfold.
        TOpfLinie ialt = hoved;
        ialt.Id += QStringLiteral(".ialt");
        ialt.Tekst = QStringLiteral("I alt");
        ialt.Niveau = hoved.Niveau + 1;
        ialt.GenereretIalt = true;
        ialt.Udfold = budget::UdfoldType::INGENUDFOLD;
        linier.push_back(std::move(hoved));
        for (TOpfLinie &l : kontoLinier)
            linier.push_back(std::move(l));
        // The overview has no account lines, so the heading's own sums are enough.
        if (!Filter.Oversigt)
            linier.push_back(std::move(ialt));
    }
    return linier;
}

// Keeps the column's number, so that the places of the other columns do not shift.
budget::KolonneOpstillingState OpfBlankKolonne(int KolonneNr)
{
    return OpfKolonne(KolonneNr, QString(), QString(), budget::OpgaveType::DEFAULTOPGAVE, nullptr);
}

// Describes one column for the screen. Without a task it stops after number, texts and type, and
// period, site and budget id are left unset.
budget::KolonneOpstillingState OpfKolonne(int KolonneNr, const QString &Overskrift, const QString &Underoverskrift,
    budget::OpgaveType OpgType, const TOpgave *Opgave)
{
    auto k = std::make_shared<budget::TKolonneOpstillingState>();
    k->setId(QStringLiteral("opf-%1").arg(KolonneNr));
    k->setOverskrift(Overskrift);
    k->setUnderoverskrift(Underoverskrift);
    k->setKolonneNr(KolonneNr);
    k->setOpgType(OpgType);
    k->setDataTypeTekst(OpfDataTypeTekst(OpgType));
    // Only the deviation is marked as a computed column.
    k->setKolType(
        OpgType == budget::OpgaveType::AFVIGELSEOPGAVE ? budget::KolonneType::BEREGN : budget::KolonneType::BLANK);
    k->setStedNr(kIngenSted);
    if (!Opgave)
        return k;
    k->setAlternativNr(Opgave->AlternativNr);
    // A column's site: 0 for none, -1 for all sites.
    k->setStedNr(Opgave->StedNr == kIngenSted ? 0 : Opgave->StedNr);
    // The month is cut out of yyyymmdd: 20240401 / 100 % 100 = 4, which gives "apr". The clamp
    // keeps a date of 0 inside the table.
    k->setFramdn(QString::fromLatin1(kMaanedTekst[std::clamp(Opgave->FraDato / 100 % 100, 1, 12) - 1]));
    k->setFraaar(Opgave->FraDato / 10000);
    k->setTilmdn(QString::fromLatin1(kMaanedTekst[std::clamp(Opgave->TilDato / 100 % 100, 1, 12) - 1]));
    k->setTilaar(Opgave->TilDato / 10000);
    k->setBudgetPeriodeFra(Opgave->FraDato);
    k->setBudgetPeriodeTil(Opgave->TilDato);
    k->setBudgetOpfolgPeriodeTil(Opgave->OpfolgningTilDato);
    k->setBudgetOpgaveID(QString::number(Opgave->Id));
    k->setBudgetOpgaveLaast(Opgave->Laast);
    k->setFraDato(Opgave->FraDato);
    k->setTilDato(Opgave->TilDato);
    return k;
}

// Laast holds one lock per column. Kilder may be null when the list has no sources to show.
void FyldResultatLinie(
    TValueState &Value, const TOpfLinie &Linie, const std::vector<bool> &Laast, const TKontoKilder *Kilder)
{
    TOpfFelter f(Value);
    FyldLinieFelter(f, Linie);
    if (Kilder && Linie.Konto > 0) {
        // An account without stored sources leaves the source members as they were.
        if (const auto it = Kilder->constFind(Linie.Konto); it != Kilder->cend())
            for (int n = 1; n <= 5; ++n)
                f.Heltal("kontoKildeKol#", n, (*it)[std::size_t(n - 1)]);
    }
    for (int n = 1; n <= 5; ++n) {
        const TOpfCelle &celle = OpfCelle(Linie, std::size_t(n - 1));
        // Locked if the column has no entry in Laast, if the column is locked, or if the line has
        // no account, as nothing can be typed on a heading or a total.
        const bool laast = std::size_t(n - 1) >= Laast.size() || Laast[std::size_t(n - 1)] || Linie.Konto == 0;
        const TOpfVaerdier v = OpfVaerdier(celle);
        FyldFigur(f, n, "kvantumKol#", "farveKvantumKol#", "isKvantumLaastKol#", "kvantumKol#Tastet", v.Kvantum, celle,
            laast);
        FyldFigur(f, n, "prisKol#", "farvePrisKol#", "isPrisLaastKol#", "prisKol#Tastet", v.Pris, celle, laast);
        FyldFigur(f, n, "resultatKol#", "farveResultatKol#", "isResultatLaastKol#", "resultatKol#Tastet", v.Beloeb,
            celle, laast);
    }
}

// Expects ten cells per line, five openings followed by five closings; missing ones are shown as
// empty. PrimoLaast locks the openings and leaves the closings to the column's own lock.
void FyldBalanceLinie(TValueState &Value, const TOpfLinie &Linie, const std::vector<bool> &Laast, bool PrimoLaast)
{
    TOpfFelter f(Value);
    FyldLinieFelter(f, Linie);
    for (int n = 1; n <= 5; ++n) {
        const bool kolonneLaast = std::size_t(n - 1) >= Laast.size() || Laast[std::size_t(n - 1)] || Linie.Konto == 0;
        for (const bool ultimo : {false, true}) {
            const bool laast = kolonneLaast || (PrimoLaast && !ultimo);
            // Column 3 reads its opening from index 2 and its closing from index 7.
            const TOpfCelle &celle = OpfCelle(Linie, std::size_t(n - 1 + (ultimo ? 5 : 0)));
            const TOpfVaerdier v = OpfVaerdier(celle);
            // The prefix is needed in two spellings because it opens some keys and stands inside
            // others: "ultimoPrisKol#" but "farveUltimoPrisKol#".
            const std::string p = ultimo ? "ultimo" : "primo";
            const std::string P = ultimo ? "Ultimo" : "Primo";
            // The joined strings are temporaries that live until the call ends, which is long
            // enough because Saet makes its own copy of the key.
            FyldFigur(f, n, (p + "KvantumKol#").c_str(), ("farve" + P + "KvantumKol#").c_str(),
                ("is" + P + "KvantumLaastKol#").c_str(), (p + "KvantumKol#Tastet").c_str(), v.Kvantum, celle, laast);
            FyldFigur(f, n, (p + "PrisKol#").c_str(), ("farve" + P + "PrisKol#").c_str(),
                ("is" + P + "PrisLaastKol#").c_str(), (p + "PrisKol#Tastet").c_str(), v.Pris, celle, laast);
            FyldFigur(f, n, (p + "ResultatKol#").c_str(), ("farve" + P + "ResultatKol#").c_str(),
                ("is" + P + "ResultatLaastKol#").c_str(), (p + "ResultatKol#Tastet").c_str(), v.Beloeb, celle, laast);
        }
    }
}

// Builds the five columns with their figures, locks and texts. Opgave may be null: the budgets are
// then empty, the deviation equals the realised figures, and every column is locked.
TOpfKolonner OpfoelgningsKolonner(
    sqlite3 *Db, int SystemNummer, const TOpgave *Opgave, int Fra, int Til, bool MedIntern)
{
    TOpfKolonner o;
    TOpfFigur realiseret = RealiseretMellem(Db, SystemNummer, Fra, Til, MedIntern);
    TOpfFigur budget, aaret, resten;
    if (Opgave) {
        realiseret = Kombiner(realiseret, RealiseretRettelser(Db, Opgave->Id), 1);
        // The budget of the period's months, the whole period's, and that of the months after the period.
        const int naesteMaaned = Hovedmodul::Dato(Hovedmodul::AfDato(Til / 100 * 100 + 1).addMonths(1));
        // Whole months are used on the budget side. A follow-up date of 20240515 gives a next
        // month of 20240601, so the budget runs to 20240531 and the remainder starts on 20240601;
        // no month is counted twice or lost between them.
        budget = BudgetMellem(Db, *Opgave, Fra / 100 * 100 + 1, OpfDagFoer(naesteMaaned), MedIntern);
        aaret = BudgetMellem(Db, *Opgave, Opgave->FraDato, Opgave->TilDato, MedIntern);
        resten = BudgetMellem(Db, *Opgave, naesteMaaned, Opgave->TilDato, MedIntern);
    }
    // The order is fixed: kForventetKolonne and the balance's test for index 2 depend on it. With
    // realised 700, budget 600, the year 1200 and 550 remaining, the deviation is 100 and the
    // expected result 1250.
    o.Figurer = {realiseret, budget, Kombiner(realiseret, budget, -1), aaret, Kombiner(realiseret, resten, 1)};
    const QString periode
        = QStringLiteral("%1 - %2").arg(Hovedmodul::AfDato(Fra).toString(QStringLiteral("dd.MM.yyyy")),
            Hovedmodul::AfDato(Til).toString(QStringLiteral("dd.MM.yyyy")));
    const QString aar = Opgave ? QString::number(Opgave->TilDato / 10000) : QString();
    o.Kolonner = {OpfKolonne(1, QStringLiteral("Realiseret"), periode, budget::OpgaveType::REGNSKABOPGAVE, Opgave),
        OpfKolonne(2, QStringLiteral("Budget"), periode, budget::OpgaveType::BUDGETOPGAVE, Opgave),
        OpfKolonne(3, QStringLiteral("Afvigelse"), periode, budget::OpgaveType::AFVIGELSEOPGAVE, Opgave),
        OpfKolonne(4, QStringLiteral("Budget"), aar, budget::OpgaveType::BUDGETOPGAVE, Opgave),
        OpfKolonne(5, QStringLiteral("Forventet resultat"), aar, budget::OpgaveType::FORVENTETRESULTATOPGAVE, Opgave)};
    QString alternativ;
    if (Opgave) {
        TSqlStatement q(Db, "SELECT tekst FROM budget_alternativ WHERE system_nummer = ?1 AND alternativ_nr = ?2");
        q.Bind(1, SystemNummer).Bind(2, Opgave->AlternativNr);
        if (q.Step())
            alternativ = q.Text(0);
    }
    // The openings' source, and whether there are annual accounts before the task to take them from.
    const QChar primoKilde = Opgave ? OpfPrimoKilde(Db, SystemNummer, *Opgave) : QChar();
    // Stays false without a task, since there is then no start date to compare with.
    bool regnskabFoer = false;
    if (Opgave) {
        TSqlStatement q(Db, "SELECT 1 FROM opgoerelsesopgave WHERE system_nummer = ?1 AND dato_til < ?2 LIMIT 1");
        q.Bind(1, SystemNummer).Bind(2, Opgave->FraDato);
        regnskabFoer = q.Step();
    }
    for (auto &kolonne : o.Kolonner) {
        // When no source was chosen, both flags are false.
        kolonne->setPrimoRegnskabEnabled(primoKilde == QLatin1Char('R'));
        kolonne->setPrimoRealiseretEnabled(primoKilde == QLatin1Char('F'));
        kolonne->setFindesRegnskabFoerDenneKolonne(regnskabFoer);
        if (Opgave)
            kolonne->setAlternativTekst(alternativ);
        // Overrides the task's dates that OpfKolonne set: these now give the followed-up period,
        // while the budget period members keep the whole task's.
        kolonne->setFraDato(Fra);
        kolonne->setTilDato(Til);
        kolonne->setBudgetOpfolgPeriodeTil(Til);
    }
    // The realised column is the bookkeeping's.
    o.Kolonner[0]->setDataTypeTekst(QStringLiteral("Realiseret"));
    // The realised figures take corrections and the budget columns typed figures unless the task is locked;
    // the expected result takes typed months while the period has months after the follow-up date; the
    // deviation is computed.
    const bool laast = !Opgave || Opgave->Laast;
    // Compared by month: a follow-up on 20241215 for a task ending 20241231 is finished, because
    // December's budget is already within the period.
    const bool afsluttet = !Opgave || Til / 100 >= Opgave->TilDato / 100;
    o.Laast = {laast, laast, true, laast, laast || afsluttet};
    o.Blank.assign(o.Kolonner.size(), false);
    return o;
}

// Blanks a column for display. Its figure stays in Figurer, so indexes hold and other sums can
// still use it; Pegere and the balance list turn the mark into a null pointer. An index out of
// range does nothing.
void TOpfKolonner::Blanker(std::size_t Indeks)
{
    if (qsizetype(Indeks) >= Kolonner.size())
        return;
    Kolonner[qsizetype(Indeks)] = OpfBlankKolonne(int(Indeks) + 1);
    Laast[Indeks] = true;
    Blank[Indeks] = true;
}

// The pointers lead into this object's Figurer, so the object must outlive their use and its
// figures must not be replaced meanwhile.
std::vector<const TOpfFigur *> TOpfKolonner::Pegere() const
{
    std::vector<const TOpfFigur *> pegere;
    for (std::size_t i = 0; i < Figurer.size(); ++i)
        pegere.push_back(Blank[i] ? nullptr : &Figurer[i]);
    return pegere;
}

// The task's own follow-up date, or today when none is set, held within the task's period: for a
// task of 2023 followed up in 2024 it is the last day of the task. The clamp requires that the
// task does not end before it starts.
int OpfoelgningsDato(const TOpgave &Opgave)
{
    const int dato = Opgave.OpfolgningTilDato > 0 ? Opgave.OpfolgningTilDato : Hovedmodul::Today();
    return std::clamp(dato, Opgave.FraDato, Opgave.TilDato);
}

// Registers the follow-up's three lists for reading, together with those of the raw trial balance
// and the Control review. The result and investment tabs share one template and differ in the
// pane's id.
void RegisterOpfoelgning(TFacade &Facade)
{
    RegisterRaabalance(Facade);
    RegisterKontrol(Facade);
    Facade.listResultatKontrol(TAccess::Read, [](TCall &C, TFacade::TListResultatKontrol &A) {
        ListResultatKontrol<budget::TResultatKontrolLinieState>(C, A, "RB");
    });
    Facade.listInvesteringFinansKontrol(TAccess::Read, [](TCall &C, TFacade::TListInvesteringFinansKontrol &A) {
        ListResultatKontrol<budget::TResultatKontrolLinieState>(C, A, "IF");
    });
    Facade.listBalanceKontrol(TAccess::Read, &ListBalanceKontrol);
}

} // namespace Budget
