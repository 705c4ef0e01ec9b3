// The line saves of the budget screen, the follow-up, the raw trial balance and the internal
// reconciliation, the deletes of a line's corrections, and the quantity/price effects of a follow-up line.
//
// A typed figure becomes a correction of its account in the column's task: the account's months of the
// part the column counts are marked typed and the difference between the typed and the shown figure is
// spread over the months the column shows by the account's distribution code, so that the column shows
// what was typed. A typed quantity keeps the price, a typed price the quantity. Deleting the corrections
// removes the typed months and computes the account afresh.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "interfaces/runtime/ValueState.h"
#include "interfaces/runtime/WireTypes.h"
#include "modules/budget/Budget.h"
#include "modules/budget/BudgetOpfoelgning.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Budget {

namespace {

constexpr int kKorrStandardOpsaetning = 0;
constexpr int kKorrOpfoelgningsOpsaetning = 1;
constexpr int kKorrBudget = int(budget::OpgaveType::BUDGETOPGAVE);
constexpr int kKorrRaabalance = int(budget::OpgaveType::RAABALANCEOPGAVE);
constexpr int kKorrForventet = int(budget::OpgaveType::FORVENTETRESULTATOPGAVE);

// What a line asks for in one column: the amount and quantity it should show (øre, hundredths).
struct TKorrOenske
{
    qint64 Oere = 0;
    qint64 Kvantum = 0;
};

// Where a column keeps its corrections: the task, the part and the months (yyyymm) it shows.
struct TKorrMaal
{
    TOpgave Opgave;
    TDel Del = TDel::Ekstern;
    int FraMaaned = 0;
    int TilMaaned = 0;
};

std::string KorrStort(const char *Navn)
{
    std::string s(Navn);
    s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// The change a line asks for in column N (1 to 5), against the figure the column shows; none when no
// typed cell differs from it. The amount comes first, then the quantity (the price kept), then the price
// (the quantity kept).
// Side names the balance's figures ("primo", "ultimo"; empty for a result line's).
std::optional<TKorrOenske> KorrOenske(
    const TFelter &F, const TValueState &Linie, int N, const TTal &Vist, const TCall &C, const std::string &Side = {})
{
    const std::string n = std::to_string(N);
    const auto noegle
        = [&](const char *Navn) { return (Side.empty() ? std::string(Navn) : Side + KorrStort(Navn)) + "Kol" + n; };
    const auto tastet = [&](const char *Navn) { return F.Hent<bool>(Linie, noegle(Navn) + "Tastet"); };
    const auto vaerdi = [&](const char *Navn) { return F.Hent<double>(Linie, noegle(Navn)); };
    if (tastet("resultat")) {
        const qint64 oere = Hovedmodul::Hundrededele(C, vaerdi("resultat"));
        if (oere != Vist.Oere)
            return TKorrOenske{oere, Vist.Kvantum};
    }
    if (tastet("kvantum")) {
        const qint64 kvantum = Hovedmodul::Hundrededele(C, vaerdi("kvantum"));
        if (kvantum != Vist.Kvantum) {
            const qint64 oere = Vist.Kvantum == 0 ? Vist.Oere : std::llround(double(kvantum) * Vist.Pris());
            return TKorrOenske{oere, kvantum};
        }
    }
    if (tastet("pris") && Vist.Kvantum != 0) {
        const qint64 oere = std::llround(double(Vist.Kvantum) * vaerdi("pris"));
        if (oere != Vist.Oere)
            return TKorrOenske{oere, Vist.Kvantum};
    }
    return std::nullopt;
}

int KorrMaaned(int Dato)
{
    return Dato / 100;
}

int KorrNaesteMaaned(int Yyyymm)
{
    return Yyyymm % 100 == 12 ? (Yyyymm / 100 + 1) * 100 + 1 : Yyyymm + 1;
}

// Marks the account's months of the part typed, with a month of 0 wherever the range has none, so that
// a new computation leaves them and every column that counts typed figures sees the account as typed.
void KorrMarker(sqlite3 *Db, const TKorrMaal &Maal, int Konto)
{
    TSqlStatement(Db, "UPDATE budget_tal SET tastet = 1 WHERE opgave_id = ?1 AND konto = ?2 AND del = ?3")
        .Bind(1, Maal.Opgave.Id)
        .Bind(2, Konto)
        .Bind(3, int(Maal.Del))
        .Run();
    TSqlStatement q(Db,
        "INSERT OR IGNORE INTO budget_tal (opgave_id, konto, del, maaned, beloeb_oere, kvantum, tastet) "
        "VALUES (?1, ?2, ?3, ?4, 0, 0, 1)");
    for (int m = Maal.FraMaaned; m <= Maal.TilMaaned; m = KorrNaesteMaaned(m)) {
        q.Bind(1, Maal.Opgave.Id).Bind(2, Konto).Bind(3, int(Maal.Del)).Bind(4, m);
        q.Run();
        q.Reset();
    }
}

// Adds a difference to the account's months of the range, spread by its distribution code.
void KorrLaegTil(sqlite3 *Db, const TKorrMaal &Maal, int Konto, qint64 Oere, qint64 Kvantum)
{
    const int kode = KontoFordeling(Db, Konto);
    const int fra = Maal.FraMaaned * 100 + 1;
    const int til = Maal.TilMaaned * 100 + 28;
    const auto beloeb = Fordel(Db, kode, fra, til, Oere);
    const auto kvantum = Fordel(Db, kode, fra, til, Kvantum);
    TSqlStatement q(Db,
        "UPDATE budget_tal SET beloeb_oere = beloeb_oere + ?5, kvantum = kvantum + ?6, tastet = 1 "
        "WHERE opgave_id = ?1 AND konto = ?2 AND del = ?3 AND maaned = ?4");
    for (std::size_t i = 0; i < beloeb.size(); ++i) {
        q.Bind(1, Maal.Opgave.Id).Bind(2, Konto).Bind(3, int(Maal.Del)).Bind(4, beloeb[i].first);
        q.Bind(5, beloeb[i].second).Bind(6, kvantum[i].second);
        q.Run();
        q.Reset();
    }
}

// Makes the column show the wish: marks the account, reads what the column shows then, and adds the
// difference.
void KorrGem(
    sqlite3 *Db, const TKorrMaal &Maal, int Konto, const TKorrOenske &Oenske, const std::function<TTal()> &Vist)
{
    KorrMarker(Db, Maal, Konto);
    const TTal vist = Vist();
    KorrLaegTil(Db, Maal, Konto, Oenske.Oere - vist.Oere, Oenske.Kvantum - vist.Kvantum);
}

// The typed months of the accounts in the parts go; the accounts are computed afresh.
void KorrSlet(
    sqlite3 *Db, const TOpgave &Opgave, const QString &UserId, const QSet<int> &Konti, std::initializer_list<TDel> Dele)
{
    KraevAabenOpgave(Db, Opgave, UserId);
    TSqlStatement q(Db, "DELETE FROM budget_tal WHERE opgave_id = ?1 AND konto = ?2 AND del = ?3 AND tastet = 1");
    for (const int konto : Konti) {
        for (const TDel del : Dele) {
            q.Bind(1, Opgave.Id).Bind(2, konto).Bind(3, int(del));
            q.Run();
            q.Reset();
        }
    }
    BeregnOpgave(Db, Opgave.Id);
}

// Moves a follow-up task's realised figures of an account by a difference.
void KorrRetRealiseret(sqlite3 *Db, qint64 OpgaveId, int Konto, qint64 Oere, qint64 Kvantum)
{
    TSqlStatement(Db,
        "INSERT INTO budget_opf_korrektion (opgave_id, konto, beloeb_oere, kvantum) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (opgave_id, konto) DO UPDATE SET beloeb_oere = beloeb_oere + excluded.beloeb_oere, "
        "kvantum = kvantum + excluded.kvantum")
        .Bind(1, OpgaveId)
        .Bind(2, Konto)
        .Bind(3, Oere)
        .Bind(4, Kvantum)
        .Run();
}

// The corrections of the accounts' realised figures in a follow-up task go.
void KorrSletRealiseret(sqlite3 *Db, const TOpgave &Opgave, const QString &UserId, const QSet<int> &Konti)
{
    KraevAabenOpgave(Db, Opgave, UserId);
    TSqlStatement q(Db, "DELETE FROM budget_opf_korrektion WHERE opgave_id = ?1 AND konto = ?2");
    for (const int konto : Konti) {
        q.Bind(1, Opgave.Id).Bind(2, konto);
        q.Run();
        q.Reset();
    }
}

// The follow-up's realised column (its corrections are its own, beside the postings).
bool KorrRealiseretKolonne(const budget::KolonneOpstillingState &Kolonne)
{
    return Kolonne && Kolonne->opgType() == budget::OpgaveType::REGNSKABOPGAVE;
}

// Whether a unit calculation of the task's production or an account link makes an amount on the
// account, and so which question a change of it asks first (0: none).
int KorrSpoergsmaal(sqlite3 *Db, const TOpgave &Opgave, int Konto)
{
    const TKontoTal produktion = ProduktionsTal(Db, Opgave);
    const auto it = produktion.find(Konto);
    if (it != produktion.end() && it->second.Oere != 0)
        return kOverskrivKalkule;
    TSqlStatement q(Db,
        "SELECT 1 FROM budget_ktokobl_detail WHERE tilkoblet_konto = ?1 AND system_nummer IN (-1, ?2) "
        "AND gyldig_fra <= ?4 AND gyldig_til >= ?3 LIMIT 1");
    q.Bind(1, Konto).Bind(2, Opgave.SystemNummer).Bind(3, Opgave.FraDato).Bind(4, Opgave.TilDato);
    return q.Step() ? kOverskrivKobling : 0;
}

QString KorrNavn(std::string_view Navn)
{
    return QString::fromUtf8(Navn.data(), qsizetype(Navn.size()));
}

QString KorrKontoTekst(int Konto)
{
    return QStringLiteral("%1 %2").arg(Konto / 100).arg(Konto % 100, 2, 10, QLatin1Char('0'));
}

int KorrKonto(const TFelter &F, const TValueState &Linie)
{
    return F.Hent<int>(Linie, "kontoGrund") * 100 + F.Hent<int>(Linie, "kontoSpec");
}

// The task of a column record: the task it names, else the follow-up's task when Opfoelgning.
TOpgave KorrKolonnensOpgave(
    sqlite3 *Db, int SystemNummer, const budget::KolonneOpstillingState &Kolonne, bool Opfoelgning)
{
    TOpgave opgave;
    const qint64 id = Kolonne ? Hovedmodul::RowOfId(Kolonne->budgetOpgaveID()) : 0;
    if (id > 0 && FindOpgave(Db, id, opgave) && opgave.SystemNummer == SystemNummer)
        return opgave;
    if (Opfoelgning && FindOpfoelgningsOpgave(Db, SystemNummer, opgave))
        return opgave;
    throw Hovedmodul::Refusal(Db, kRegnskabskolonne);
}

// The accounts of a line: its own, or for a heading of the pane those of its intervals that the task has
// figures on.
QSet<int> KorrLiniensKonti(sqlite3 *Db, const TFelter &F, const TValueState &Linie, const TOpgave &Opgave,
    const QString &RudeId, int VersionNr)
{
    QSet<int> konti;
    const int konto = KorrKonto(F, Linie);
    if (konto > 0) {
        konti.insert(konto);
        return konti;
    }
    TSqlStatement q(Db,
        "SELECT DISTINCT t.konto FROM (SELECT opgave_id, konto FROM budget_tal UNION ALL SELECT opgave_id, konto "
        "FROM budget_opf_korrektion) t JOIN budget_def_interval i ON t.konto BETWEEN i.fra_interval AND "
        "i.til_interval JOIN budget_def_linie d ON d.id = i.linie_id WHERE t.opgave_id = ?1 AND d.rude_id = ?2 AND "
        "d.linienr = ?3 AND d.version_nr = (SELECT coalesce(max(version_nr), 0) FROM budget_def_linie WHERE "
        "rude_id = ?2 AND version_nr IN (0, ?4))");
    q.Bind(1, Opgave.Id).Bind(2, RudeId).Bind(3, F.Hent<int>(Linie, "linienr")).Bind(4, VersionNr);
    while (q.Step())
        konti.insert(int(q.Int(0)));
    return konti;
}

// The budget screen's lines, as its lists give them.

int KorrFarve(const TTal &Tal)
{
    return !Tal.Findes ? kFarveTom : Tal.Tastet ? kFarveTastet : kFarveBeregnet;
}

void KorrSaetCelle(
    const TFelter &F, TValueState &Value, const char *Navn, int N, double Vaerdi, const TTal &Tal, bool Laast)
{
    const std::string n = std::to_string(N);
    F.Saet(Value, Navn + ("Kol" + n), Vaerdi);
    F.Saet(Value, "farve" + KorrStort(Navn) + "Kol" + n, KorrFarve(Tal));
    F.Saet(Value, "is" + KorrStort(Navn) + "LaastKol" + n, Laast);
    F.Saet(Value, Navn + ("Kol" + n) + "Tastet", Tal.Tastet);
}

budget::ResultatBudgetLinieState KorrBudgetLinie(
    const QString &RudeId, const TRudeLinie &R, const std::vector<TKolonne> &Kolonner)
{
    static const TFelter felter(budget::TResultatBudgetLinieState::Struct);
    auto l = std::make_shared<budget::TResultatBudgetLinieState>();
    l->setId(QStringLiteral("%1-%2").arg(RudeId).arg(R.Linienr));
    l->setNiveau(R.Niveau);
    l->setLinienr(R.Linienr);
    l->setLinietekst(R.Tekst);
    l->setKontoGrund(R.Konto / 100);
    l->setKontoSpec(R.Konto % 100);
    l->setFed(R.Fed);
    l->setKursiv(R.Kursiv);
    l->setVisAltid(R.VisAltid);
    l->setVisKontonummer(R.Konto > 0);
    l->setUndertrykVisSum(R.UndertrykVisSum);
    l->setUdfold(budget::UdfoldType(R.Udfold));
    l->setKodeVirkprivat(
        R.Konto >= 700000 && R.Konto < 800000 && R.Konto != 701000 ? QLatin1Char('2') : QLatin1Char('1'));
    l->setPostType(budget::PosteringsType::OMS);
    l->setGenereretIalt(R.Genereret);
    for (int n = 1; n <= 5; ++n) {
        const std::size_t i = std::size_t(n - 1);
        const TTal tal = i < Kolonner.size() ? R.Tal[i] : TTal{};
        const bool laast = i >= Kolonner.size() || Kolonner[i].ErRegnskab() || Kolonner[i].Opgave.Id == 0
            || Kolonner[i].Opgave.Laast || R.Konto == 0;
        KorrSaetCelle(felter, *l, "kvantum", n, double(tal.Kvantum) / 100, tal, laast);
        KorrSaetCelle(felter, *l, "pris", n, tal.Pris(), tal, laast);
        KorrSaetCelle(felter, *l, "resultat", n, double(tal.Oere) / 100, tal, laast);
    }
    return l;
}

TVisning KorrVisning(bool Anvendte, bool Oversigt)
{
    return Oversigt ? TVisning::Oversigt : Anvendte ? TVisning::Anvendte : TVisning::Alle;
}

// What a column of the budget screen keeps a typed figure in: a budget task's months, the raw trial
// balance's post-adjustments, the expected result's months after the follow-up date; an accounts column
// or one without a task refuses, a locked task too.
TKorrMaal KorrKolonnensMaal(sqlite3 *Db, const TKolonne &Kolonne, const QString &UserId)
{
    if (Kolonne.ErRegnskab() && Kolonne.OpgType != kKorrRaabalance)
        throw Hovedmodul::Refusal(Db, kRegnskabskolonne);
    if (Kolonne.Opgave.Id == 0)
        throw Hovedmodul::Refusal(Db, kRegnskabskolonne);
    KraevAabenOpgave(Db, Kolonne.Opgave, UserId);
    TKorrMaal maal{
        Kolonne.Opgave, TDel::Ekstern, KorrMaaned(Kolonne.Opgave.FraDato), KorrMaaned(Kolonne.Opgave.TilDato)};
    if (Kolonne.OpgType == kKorrRaabalance)
        maal.Del = TDel::Efterpost;
    else if (Kolonne.OpgType == kKorrForventet)
        maal.FraMaaned = std::min(KorrNaesteMaaned(KorrMaaned(Kolonne.Opgave.OpfolgningTilDato)), maal.TilMaaned);
    else if (Kolonne.OpgType != kKorrBudget)
        throw Hovedmodul::Refusal(Db, kRegnskabskolonne);
    return maal;
}

// Saves a line's typed figures into the columns of a set-up; answers false when a question stopped it.
// Columns of set-up KolonneOpsType, their figures by the engine.
template<class TLinieState>
bool KorrGemLinie(sqlite3 *Db, const TCall &C, int SystemNummer, const TLinieState &Linie, int KolonneOpsType,
    bool MedIntern, TDel Del, bool Bekraeftet, generel::InvalidStateStates &Spoergsmaal)
{
    static const TFelter felter(std::remove_cvref_t<decltype(*Linie)>::Struct);
    const int konto = KorrKonto(felter, *Linie);
    if (konto <= 0)
        return true;
    const QString ini = Hovedmodul::Initialer(C);
    const std::vector<TKolonne> kolonner = Kolonner(Db, SystemNummer, KolonneOpsType);
    struct TAendring
    {
        std::size_t Kolonne;
        TKorrMaal Maal;
        TKorrOenske Oenske;
    };
    std::vector<TAendring> aendringer;
    for (std::size_t i = 0; i < kolonner.size(); ++i) {
        const auto vist = [&, i] { return KolonneTal(Db, SystemNummer, kolonner[i], MedIntern)[konto]; };
        const auto oenske = KorrOenske(felter, *Linie, int(i) + 1, vist(), C);
        if (!oenske)
            continue;
        TKorrMaal maal = KorrKolonnensMaal(Db, kolonner[i], ini);
        if (Del != TDel::Ekstern && maal.Del == TDel::Ekstern)
            maal.Del = Del;
        aendringer.push_back({i, maal, *oenske});
    }
    if (!Bekraeftet) {
        QSet<qint64> spurgt;
        for (const TAendring &a : aendringer) {
            const int kode = KorrSpoergsmaal(Db, a.Maal.Opgave, konto);
            if (kode != 0 && !spurgt.contains(a.Maal.Opgave.Id)) {
                spurgt.insert(a.Maal.Opgave.Id);
                Spoergsmaal.append(BudgetIndvending(Db, kode, QStringLiteral("ResultatBudgetLinieState"),
                    felter.Hent<QString>(*Linie, "id"), {KorrKontoTekst(konto)}));
            }
        }
        if (!Spoergsmaal.isEmpty())
            return false;
    }
    for (const TAendring &a : aendringer) {
        KorrGem(Db, a.Maal, konto, a.Oenske,
            [&] { return KolonneTal(Db, SystemNummer, kolonner[a.Kolonne], MedIntern)[konto]; });
    }
    return true;
}

// A line save: the line must be given, the answer's lists start empty, and the save with its re-listing runs
// in one transaction on the property, so that a refusal leaves nothing behind.
template<class TArgs, class TGem>
void KorrGemIEjendom(TCall &C, TArgs &A, TGem &&Gem)
{
    Hovedmodul::Given(A.linie, "Linien");
    A.linier.clear();
    A.fejl.clear();
    A.spoergsmaal.clear();
    C.Server.Db.Transaction([&](sqlite3 *Db) {
        Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
        Gem(Db);
    });
}

template<class TArgs>
void KorrGemBudgetLinie(TCall &C, TArgs &A, const QString &RudeId)
{
    KorrGemIEjendom(C, A, [&](sqlite3 *Db) {
        if (!KorrGemLinie(Db, C, A.systemNummer, A.linie, kKorrStandardOpsaetning, A.internOpstilling, TDel::Ekstern,
                A.bekraeftet, A.spoergsmaal))
            return;
        const std::vector<TKolonne> kolonner = Kolonner(Db, A.systemNummer, kKorrStandardOpsaetning);
        for (const TRudeLinie &r : RudeLinier(Db, A.systemNummer, A.versionNr, RudeId, kolonner,
                 KorrVisning(A.anvendte, A.oversigt), A.internOpstilling))
            A.linier.append(KorrBudgetLinie(RudeId, r, kolonner));
    });
}

// The follow-up: its five columns over the follow-up task. The budget of the period and of the year and
// the expected result take typed figures.
struct TKorrOpfoelgning
{
    TOpgave Opgave;
    int Dato = 0;
};

TKorrOpfoelgning KorrOpfoelgning(sqlite3 *Db, int SystemNummer)
{
    TKorrOpfoelgning o;
    if (!FindOpfoelgningsOpgave(Db, SystemNummer, o.Opgave))
        throw Hovedmodul::Refusal(Db, kOpgaveUkendt);
    o.Dato = OpfoelgningsDato(o.Opgave);
    return o;
}

// Saves a follow-up line's typed figures into the follow-up task; answers false when a question stopped
// it. Side "ultimo" takes a balance line's closings: the opening (the realised before the period) plus the
// column's movements.
template<class TArgs>
bool KorrGemOpfoelgningTal(sqlite3 *Db, const TCall &C, TArgs &A, const TKorrOpfoelgning &O, const std::string &Side)
{
    static const TFelter felter(std::remove_cvref_t<decltype(*A.linie)>::Struct);
    const auto &linie = *A.linie;
    const int konto = KorrKonto(felter, linie);
    if (konto <= 0)
        return true;
    const TOpfTal primo = Side.empty() ? TOpfTal{} : OpfoelgningsPrimo(Db, A.systemNummer, O.Opgave).Tal.value(konto);
    const auto vist = [&](std::size_t Kolonne) {
        const TOpfKolonner k
            = OpfoelgningsKolonner(Db, A.systemNummer, &O.Opgave, O.Opgave.FraDato, O.Dato, A.internOpstilling);
        const TOpfTal t = k.Figurer[Kolonne].Tal.value(konto);
        return TTal{std::llround((t.Beloeb + primo.Beloeb) * 100), std::llround((t.Kvantum + primo.Kvantum) * 100),
            false, true};
    };
    const int fra = KorrMaaned(O.Opgave.FraDato);
    const int til = KorrMaaned(O.Opgave.TilDato);
    const int dato = KorrMaaned(O.Dato);
    // Column 2 the budget of the period's months, 4 the year's, 5 the expected result: the months after.
    const std::pair<std::size_t, TKorrMaal> maal[] = {
        {1, {O.Opgave, TDel::Ekstern, fra, dato}},
        {3, {O.Opgave, TDel::Ekstern, fra, til}},
        {4, {O.Opgave, TDel::Ekstern, KorrNaesteMaaned(dato), til}},
    };
    // Every cell is read against the figures before the save: a column saved changes what the others show.
    // Column 1, the realised figures, keeps a correction of its own.
    const TTal realiseret = vist(0);
    const std::optional<TKorrOenske> rettelse = KorrOenske(felter, linie, 1, realiseret, C, Side);
    std::vector<std::optional<TKorrOenske>> oensker;
    for (const auto &[kolonne, m] : maal)
        oensker.push_back(KorrOenske(felter, linie, int(kolonne) + 1, vist(kolonne), C, Side));
    bool spurgt = false;
    for (std::size_t i = 0; i < std::size(maal); ++i) {
        const auto &[kolonne, m] = maal[i];
        const auto &oenske = oensker[i];
        if (!oenske)
            continue;
        KraevAabenOpgave(Db, O.Opgave, Hovedmodul::Initialer(C));
        // Once the follow-up covers the whole period the expected result is the realised one.
        if (kolonne == 4 && dato >= til)
            throw Hovedmodul::Refusal(Db, kForventetAfsluttet);
        if (!A.bekraeftet && !spurgt) {
            const int kode = KorrSpoergsmaal(Db, O.Opgave, konto);
            if (kode != 0) {
                A.spoergsmaal.append(
                    BudgetIndvending(Db, kode, KorrNavn(std::remove_cvref_t<decltype(*A.linie)>::Struct.Name),
                        linie.id(), {KorrKontoTekst(konto)}));
                return false;
            }
        }
        spurgt = true;
        KorrGem(Db, m, konto, *oenske, [&, k = kolonne] { return vist(k); });
    }
    // The source account picked for columns 1 and 5 of a result line (none stored: -1 or 0).
    for (const int n : {1, 5}) {
        const std::string felt = "kontoKildeKol" + std::to_string(n);
        if (!Side.empty() || !felter.Hent<bool>(linie, felt + "Tastet"))
            continue;
        KraevAabenOpgave(Db, O.Opgave, Hovedmodul::Initialer(C));
        GemKontoKilde(Db, O.Opgave.Id, konto, n, felter.Hent<int>(linie, felt));
    }
    if (rettelse) {
        KraevAabenOpgave(Db, O.Opgave, Hovedmodul::Initialer(C));
        KorrRetRealiseret(
            Db, O.Opgave.Id, konto, rettelse->Oere - realiseret.Oere, rettelse->Kvantum - realiseret.Kvantum);
    }
    return true;
}

template<class TArgs>
void KorrGemKontrolLinie(TCall &C, TArgs &A, const QString &RudeId)
{
    KorrGemIEjendom(C, A, [&](sqlite3 *Db) {
        const TKorrOpfoelgning o = KorrOpfoelgning(Db, A.systemNummer);
        if (!KorrGemOpfoelgningTal(Db, C, A, o, {}))
            return;
        const TOpfKolonner k
            = OpfoelgningsKolonner(Db, A.systemNummer, &o.Opgave, o.Opgave.FraDato, o.Dato, A.internOpstilling);
        const qint64 id = o.Opgave.Id;
        const TKontoKilder kilder = KontoKilder(Db, {id, id, id, id, id});
        for (const TOpfLinie &l :
            OpfLinier(Db, A.systemNummer, A.versionNr, RudeId, k.Pegere(), {.Anvendte = A.anvendte})) {
            auto svar = std::make_shared<budget::TResultatKontrolLinieState>();
            FyldResultatLinie(*svar, l, k.Laast, &kilder);
            A.linier.append(svar);
        }
    });
}

// The follow-up's balance: per column the opening (the realised before the period; none for the deviation)
// and the opening + the column's movements, as its list gives them.
void KorrGemBalanceKontrol(TCall &C, TFacade::TSaveBalanceKontrolLinie &A)
{
    KorrGemIEjendom(C, A, [&](sqlite3 *Db) {
        const TKorrOpfoelgning o = KorrOpfoelgning(Db, A.systemNummer);
        if (!KorrGemOpfoelgningTal(Db, C, A, o, "ultimo"))
            return;
        const TOpfKolonner k
            = OpfoelgningsKolonner(Db, A.systemNummer, &o.Opgave, o.Opgave.FraDato, o.Dato, A.internOpstilling);
        const TOpfFigur primo = OpfoelgningsPrimo(Db, A.systemNummer, o.Opgave);
        const TOpfFigur ingen;
        std::vector<TOpfFigur> ultimo;
        for (std::size_t i = 0; i < k.Figurer.size(); ++i)
            ultimo.push_back(i == 2 ? k.Figurer[i] : Kombiner(primo, k.Figurer[i], 1));
        std::vector<const TOpfFigur *> figurer;
        for (std::size_t i = 0; i < k.Figurer.size(); ++i)
            figurer.push_back(k.Blank[i] ? nullptr : i == 2 ? &ingen : &primo);
        for (std::size_t i = 0; i < ultimo.size(); ++i)
            figurer.push_back(k.Blank[i] ? nullptr : &ultimo[i]);
        for (const TOpfLinie &l :
            OpfLinier(Db, A.systemNummer, A.versionNr, QStringLiteral("BA"), figurer, {.Anvendte = A.anvendte})) {
            auto svar = std::make_shared<budget::TBalanceKontrolLinieState>();
            FyldBalanceLinie(*svar, l, k.Laast, true);
            A.linier.append(svar);
        }
    });
}

// The raw trial balance's lines over its set-up's columns, as its list gives them.
void KorrRaabalanceLinier(sqlite3 *Db, int SystemNummer, int VersionNr, const QString &RudeId, bool MedIntern,
    const TOpfFilter &Filter, budget::ResultatRaabalanceLinieStateArray &Linier)
{
    std::vector<TOpfFigur> figurer;
    std::vector<bool> laast;
    std::vector<bool> blank;
    std::array<qint64, 5> opgaver{};
    for (const TKolonne &k : Kolonner(Db, SystemNummer, kKorrOpfoelgningsOpsaetning)) {
        if (figurer.size() < opgaver.size())
            opgaver[figurer.size()] = k.Opgave.Id;
        figurer.push_back(OpfFigur(KolonneTal(Db, SystemNummer, k, MedIntern)));
        laast.push_back(RaabalanceKolonneLaast(k));
        blank.push_back(k.OpgType == int(budget::OpgaveType::DEFAULTOPGAVE));
    }
    const TKontoKilder kilder = KontoKilder(Db, opgaver);
    std::vector<const TOpfFigur *> pegere;
    for (std::size_t i = 0; i < figurer.size(); ++i)
        pegere.push_back(blank[i] ? nullptr : &figurer[i]);
    laast.resize(5, true);
    for (const TOpfLinie &l : OpfLinier(Db, SystemNummer, VersionNr, RudeId, pegere, Filter)) {
        auto svar = std::make_shared<budget::TResultatRaabalanceLinieState>();
        FyldResultatLinie(*svar, l, laast, &kilder);
        Linier.append(svar);
    }
}

template<class TArgs>
void KorrGemRaabalanceLinie(TCall &C, TArgs &A, const QString &RudeId)
{
    KorrGemIEjendom(C, A, [&](sqlite3 *Db) {
        if (!KorrGemLinie(Db, C, A.systemNummer, A.linie, kKorrOpfoelgningsOpsaetning, A.internOpstilling,
                TDel::Ekstern, A.bekraeftet, A.spoergsmaal))
            return;
        // A source account picked in a column is kept in the column's task; a column without one refuses.
        static const TFelter felter(std::remove_cvref_t<decltype(*A.linie)>::Struct);
        const int konto = KorrKonto(felter, *A.linie);
        const std::vector<TKolonne> kolonner = Kolonner(Db, A.systemNummer, kKorrOpfoelgningsOpsaetning);
        for (int n = 1; n <= 5 && konto > 0; ++n) {
            const std::string felt = "kontoKildeKol" + std::to_string(n);
            if (!felter.Hent<bool>(*A.linie, felt + "Tastet"))
                continue;
            if (std::size_t(n) > kolonner.size() || kolonner[std::size_t(n - 1)].Opgave.Id == 0)
                throw Hovedmodul::Refusal(Db, kRegnskabskolonne);
            KraevAabenOpgave(Db, kolonner[std::size_t(n - 1)].Opgave, Hovedmodul::Initialer(C));
            GemKontoKilde(Db, kolonner[std::size_t(n - 1)].Opgave.Id, konto, n, felter.Hent<int>(*A.linie, felt));
        }
        KorrRaabalanceLinier(Db, A.systemNummer, A.versionNr, RudeId, A.internOpstilling,
            {.Anvendte = A.anvendte, .Oversigt = A.oversigt}, A.linier);
    });
}

// A delete of a line's corrections in a column: line and column must be given, and the delete runs in one
// transaction on the column's task of the property.
template<class TArgs, class TSlet>
void KorrSletIKolonne(TCall &C, TArgs &A, bool Opfoelgning, TSlet &&Slet)
{
    static const TFelter felter(std::remove_cvref_t<decltype(*A.linie)>::Struct);
    A.fejl.clear();
    Hovedmodul::Given(A.linie, "Linien");
    Hovedmodul::Given(A.kolonne, "Kolonnen");
    C.Server.Db.Transaction([&](sqlite3 *Db) {
        Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
        Slet(Db, felter, KorrKolonnensOpgave(Db, A.systemNummer, A.kolonne, Opfoelgning));
    });
}

// The deletes of a line's corrections in a column; a follow-up's realised column keeps its corrections
// beside the postings.
template<class TArgs>
void KorrSletLinie(TCall &C, TArgs &A, int VersionNr, bool Opfoelgning, std::initializer_list<TDel> Dele)
{
    KorrSletIKolonne(C, A, Opfoelgning, [&](sqlite3 *Db, const TFelter &Felter, const TOpgave &Opgave) {
        const QString rude = Felter.Hent<QString>(*A.linie, "id").left(2);
        const QSet<int> konti = KorrLiniensKonti(Db, Felter, *A.linie, Opgave, rude, VersionNr);
        if (Opfoelgning && KorrRealiseretKolonne(A.kolonne))
            KorrSletRealiseret(Db, Opgave, Hovedmodul::Initialer(C), konti);
        else
            KorrSlet(Db, Opgave, Hovedmodul::Initialer(C), konti, Dele);
    });
}

// The quantity/price effects of a follow-up line: quantity, price and amount of the budget of the period
// and of the realised figures, their deviation, and the effect of the quantity ((realised - budget
// quantity) × budget price) and of the price ((realised - budget price) × realised quantity), which add
// up to the amount's deviation.
budget::MaengdePrisLinieState KorrMPVLinie(
    const QString &Id, const QString &Tekst, budget::VaerdiType Type, double Budget, double Realiseret, double Virkning)
{
    auto l = std::make_shared<budget::TMaengdePrisLinieState>();
    l->setId(Id);
    l->setLinietekst(Tekst);
    l->setLinievalueType(Type);
    l->setBudgetValue(Budget);
    l->setFarveBudgetValue(kFarveBeregnet);
    l->setRealiseretValue(Realiseret);
    l->setFarveRealiseretValue(kFarveBeregnet);
    l->setAfvigelseValue(Realiseret - Budget);
    l->setFarveAfvigelseValue(kFarveBeregnet);
    l->setMaengeprisValue(Virkning);
    l->setFarveMaengeprisValue(kFarveBeregnet);
    return l;
}

void KorrMaengdePris(TCall &C, TFacade::TListMaengdePrisVirkning &A)
{
    A.linier.clear();
    A.fejl.clear();
    C.Server.Db.With([&](sqlite3 *Db) {
        Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
        const TKorrOpfoelgning o = KorrOpfoelgning(Db, A.systemNummer);
        const TOpfKolonner k
            = OpfoelgningsKolonner(Db, A.systemNummer, &o.Opgave, o.Opgave.FraDato, o.Dato, A.internOpstilling);
        const QString rude = A.linieId.section(QLatin1Char('.'), 0, 0);
        for (const TOpfLinie &l :
            OpfLinier(Db, A.systemNummer, A.versionNr, rude, k.Pegere(), {.Anvendte = A.anvendte})) {
            if (l.Id != A.linieId || l.Celler.size() < 2)
                continue;
            const TOpfTal r = l.Celler[0].Tal;
            const TOpfTal b = l.Celler[1].Tal;
            const double pb = b.Kvantum != 0 ? b.Beloeb / b.Kvantum : 0;
            const double pr = r.Kvantum != 0 ? r.Beloeb / r.Kvantum : 0;
            const double maengde = (r.Kvantum - b.Kvantum) * pb;
            const double pris = (pr - pb) * r.Kvantum;
            if (l.Konto > 0 && !l.UndertrykVisSum) {
                A.linier.append(KorrMPVLinie(l.Id + QStringLiteral(".m"), QStringLiteral("Mængde"),
                    budget::VaerdiType::MAENGDE, b.Kvantum, r.Kvantum, maengde));
                A.linier.append(KorrMPVLinie(
                    l.Id + QStringLiteral(".p"), QStringLiteral("Pris"), budget::VaerdiType::PRIS, pb, pr, pris));
            }
            auto beloeb = KorrMPVLinie(l.Id + QStringLiteral(".b"), l.Tekst, budget::VaerdiType::BELOB, b.Beloeb,
                r.Beloeb, r.Beloeb - b.Beloeb);
            beloeb->setKontoGrund(l.Konto / 100);
            beloeb->setKontoSpec(l.Konto % 100);
            beloeb->setFed(true);
            A.linier.append(beloeb);
            return;
        }
        throw Afvisning(Db, kMPVLinieUkendt, A.linieId, {}, {A.linieId});
    });
}

// The internal reconciliation: the edited line's typed figures go into the internal part of the budget
// columns; the lines come back as its list gives them, with the marks of the lines sent.
void KorrGemAfstem(TCall &C, TFacade::TSaveAfstemInternLinie &A)
{
    const QString rudeId = int(A.dialog) == 1 ? QStringLiteral("IF") : QStringLiteral("RB");
    QSet<int> markerede;
    for (const budget::ResultatBudgetLinieState &l : std::as_const(A.linier)) {
        if (l && l->udvalgtTilAfstem())
            markerede.insert(l->kontoGrund() * 100 + l->kontoSpec());
    }
    if (A.linie && A.linie->udvalgtTilAfstem())
        markerede.insert(A.linie->kontoGrund() * 100 + A.linie->kontoSpec());
    A.sumLinier.clear();
    KorrGemIEjendom(C, A, [&](sqlite3 *Db) {
        if (!KorrGemLinie(Db, C, A.systemNummer, A.linie, kKorrStandardOpsaetning, true, TDel::Intern, A.bekraeftet,
                A.spoergsmaal))
            return;
        const std::vector<TKolonne> kolonner = Kolonner(Db, A.systemNummer, kKorrStandardOpsaetning);
        TRudeLinie sum;
        sum.Tekst = QStringLiteral("I alt");
        sum.Fed = true;
        sum.Linienr = 999999;
        sum.Udfold = int(budget::UdfoldType::INGENUDFOLD);
        for (const TRudeLinie &r : RudeLinier(Db, A.systemNummer, A.versionNr, rudeId, kolonner, TVisning::Anvendte)) {
            if (r.Konto == 0 || (!A.alle && !markerede.contains(r.Konto)))
                continue;
            auto linie = KorrBudgetLinie(rudeId, r, kolonner);
            linie->setUdvalgtTilAfstem(markerede.contains(r.Konto));
            A.linier.append(linie);
            for (std::size_t k = 0; k < 5; ++k)
                sum.Tal[k].Laeg(r.Tal[k]);
        }
        for (TTal &t : sum.Tal)
            t.Tastet = false;
        A.sumLinier.append(KorrBudgetLinie(rudeId, sum, kolonner));
    });
}

// The balance. A typed opening replaces the computed one in the column's task; a typed closing becomes a
// correction of the account's movements, so that opening + movements shows it.

constexpr const char *kKorrSchema[] = {
    // A task's typed opening balance of an account, which replaces last year's closing.
    R"(CREATE TABLE IF NOT EXISTS budget_primo (
        opgave_id INTEGER NOT NULL REFERENCES budget_opgave ON DELETE CASCADE,
        konto INTEGER NOT NULL,
        beloeb_oere INTEGER NOT NULL,
        kvantum INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (opgave_id, konto)))",
    // A correction of a follow-up task's realised figures of an account, beside its postings.
    R"(CREATE TABLE IF NOT EXISTS budget_opf_korrektion (
        opgave_id INTEGER NOT NULL REFERENCES budget_opgave ON DELETE CASCADE,
        konto INTEGER NOT NULL,
        beloeb_oere INTEGER NOT NULL,
        kvantum INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (opgave_id, konto)))",
    // The account a follow-up task's investment account takes its figures from, in a column (1 or 5).
    R"(CREATE TABLE IF NOT EXISTS budget_opf_kontokilde (
        opgave_id INTEGER NOT NULL REFERENCES budget_opgave ON DELETE CASCADE,
        konto INTEGER NOT NULL,
        kolonne_nr INTEGER NOT NULL,
        kilde INTEGER NOT NULL,
        PRIMARY KEY (opgave_id, konto, kolonne_nr)))",
    // Where the follow-up of a site and period takes its openings from: 'R' last year's annual accounts,
    // 'F' the realised postings.
    R"(CREATE TABLE IF NOT EXISTS budget_primo_kilde (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        sted_nr INTEGER NOT NULL,
        fra_dato INTEGER NOT NULL,
        kilde TEXT NOT NULL CHECK (kilde IN ('R', 'F')),
        PRIMARY KEY (system_nummer, sted_nr, fra_dato)))",
};

void KorrGemPrimo(sqlite3 *Db, qint64 OpgaveId, int Konto, qint64 Oere, qint64 Kvantum)
{
    TSqlStatement(
        Db, "INSERT OR REPLACE INTO budget_primo (opgave_id, konto, beloeb_oere, kvantum) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, OpgaveId)
        .Bind(2, Konto)
        .Bind(3, Oere)
        .Bind(4, Kvantum)
        .Run();
}

budget::BalanceLinieState KorrBalanceLinie(const TRudeLinie &R, const std::vector<TKolonne> &Kolonner)
{
    static const TFelter felter(budget::TBalanceLinieState::Struct);
    auto l = std::make_shared<budget::TBalanceLinieState>();
    l->setId(QStringLiteral("BA-%1").arg(R.Linienr));
    l->setNiveau(R.Niveau);
    l->setLinienr(R.Linienr);
    l->setLinietekst(R.Tekst);
    l->setKontoGrund(R.Konto / 100);
    l->setKontoSpec(R.Konto % 100);
    l->setFed(R.Fed);
    l->setKursiv(R.Kursiv);
    l->setVisAltid(R.VisAltid);
    l->setVisKontonummer(R.Konto > 0);
    l->setUndertrykVisSum(R.UndertrykVisSum);
    l->setUdfold(budget::UdfoldType(R.Udfold));
    l->setKodeVirkprivat(QLatin1Char('1'));
    l->setGenereretIalt(R.Genereret);
    for (int n = 1; n <= 5; ++n) {
        const std::size_t i = std::size_t(n - 1);
        const TTal primo = i < Kolonner.size() ? R.Primo[i] : TTal{};
        TTal ultimo = primo;
        if (i < Kolonner.size())
            ultimo.Laeg(R.Tal[i]);
        ultimo.Tastet = i < Kolonner.size() && R.Tal[i].Tastet;
        const bool laast = i >= Kolonner.size() || Kolonner[i].ErRegnskab() || Kolonner[i].Opgave.Id == 0
            || Kolonner[i].Opgave.Laast || R.Konto == 0;
        KorrSaetCelle(felter, *l, "primoKvantum", n, double(primo.Kvantum) / 100, primo, true);
        KorrSaetCelle(felter, *l, "primoPris", n, primo.Pris(), primo, true);
        KorrSaetCelle(felter, *l, "primoResultat", n, double(primo.Oere) / 100, primo, true);
        KorrSaetCelle(felter, *l, "ultimoKvantum", n, double(ultimo.Kvantum) / 100, ultimo, laast);
        KorrSaetCelle(felter, *l, "ultimoPris", n, ultimo.Pris(), ultimo, laast);
        KorrSaetCelle(felter, *l, "ultimoResultat", n, double(ultimo.Oere) / 100, ultimo, laast);
    }
    return l;
}

// Saves a balance line's typed openings and closings into the columns of a set-up; answers false when a
// question stopped it.
template<class TArgs>
bool KorrGemBalanceTal(sqlite3 *Db, const TCall &C, TArgs &A, int KolonneOpsType)
{
    static const TFelter felter(std::remove_cvref_t<decltype(*A.linie)>::Struct);
    const auto &linie = *A.linie;
    const int konto = KorrKonto(felter, linie);
    const std::vector<TKolonne> kolonner = Kolonner(Db, A.systemNummer, KolonneOpsType);
    const auto ultimo = [&](std::size_t I) {
        TTal t = PrimoTal(Db, A.systemNummer, kolonner[I])[konto];
        t.Laeg(KolonneTal(Db, A.systemNummer, kolonner[I], A.internOpstilling)[konto]);
        return t;
    };
    struct TAendring
    {
        std::size_t Kolonne;
        TKorrMaal Maal;
        std::optional<TKorrOenske> Primo;
        std::optional<TKorrOenske> Ultimo;
    };
    std::vector<TAendring> aendringer;
    for (std::size_t i = 0; konto > 0 && i < kolonner.size(); ++i) {
        const auto primo
            = KorrOenske(felter, linie, int(i) + 1, PrimoTal(Db, A.systemNummer, kolonner[i])[konto], C, "primo");
        const auto slut = KorrOenske(felter, linie, int(i) + 1, ultimo(i), C, "ultimo");
        if (primo || slut)
            aendringer.push_back({i, KorrKolonnensMaal(Db, kolonner[i], Hovedmodul::Initialer(C)), primo, slut});
    }
    if (!A.bekraeftet) {
        for (const TAendring &a : aendringer) {
            const int kode = a.Ultimo ? KorrSpoergsmaal(Db, a.Maal.Opgave, konto) : 0;
            if (kode != 0) {
                A.spoergsmaal.append(BudgetIndvending(
                    Db, kode, QStringLiteral("BalanceLinieState"), linie.id(), {KorrKontoTekst(konto)}));
                return false;
            }
        }
    }
    for (const TAendring &a : aendringer) {
        if (a.Primo)
            KorrGemPrimo(Db, a.Maal.Opgave.Id, konto, a.Primo->Oere, a.Primo->Kvantum);
        if (a.Ultimo)
            KorrGem(Db, a.Maal, konto, *a.Ultimo, [&] { return ultimo(a.Kolonne); });
    }
    return true;
}

void KorrGemBalance(TCall &C, TFacade::TSaveBalanceLinie &A)
{
    KorrGemIEjendom(C, A, [&](sqlite3 *Db) {
        if (!KorrGemBalanceTal(Db, C, A, kKorrStandardOpsaetning))
            return;
        const std::vector<TKolonne> kolonner = Kolonner(Db, A.systemNummer, kKorrStandardOpsaetning);
        for (const TRudeLinie &r : RudeLinier(Db, A.systemNummer, A.versionNr, QStringLiteral("BA"), kolonner,
                 KorrVisning(A.anvendte, A.oversigt), A.internOpstilling))
            A.linier.append(KorrBalanceLinie(r, kolonner));
    });
}

// The raw trial balance's balance: per column of its set-up the opening and opening + movements, as its
// list gives them.
void KorrGemBalanceRaabalance(TCall &C, TFacade::TSaveBalanceRaabalanceLinie &A)
{
    KorrGemIEjendom(C, A, [&](sqlite3 *Db) {
        if (!KorrGemBalanceTal(Db, C, A, kKorrOpfoelgningsOpsaetning))
            return;
        std::vector<TOpfFigur> primo, ultimo;
        std::vector<bool> laast, blank;
        for (const TKolonne &k : Kolonner(Db, A.systemNummer, kKorrOpfoelgningsOpsaetning)) {
            primo.push_back(OpfFigur(PrimoTal(Db, A.systemNummer, k)));
            ultimo.push_back(
                Kombiner(primo.back(), OpfFigur(KolonneTal(Db, A.systemNummer, k, A.internOpstilling)), 1));
            laast.push_back(RaabalanceKolonneLaast(k));
            blank.push_back(k.OpgType == int(budget::OpgaveType::DEFAULTOPGAVE));
        }
        std::vector<const TOpfFigur *> figurer(10, nullptr);
        for (std::size_t i = 0; i < primo.size() && i < 5; ++i) {
            if (blank[i])
                continue;
            figurer[i] = &primo[i];
            figurer[i + 5] = &ultimo[i];
        }
        laast.resize(5, true);
        for (const TOpfLinie &l : OpfLinier(Db, A.systemNummer, A.versionNr, QStringLiteral("BA"), figurer,
                 {.Anvendte = A.anvendte, .Oversigt = A.oversigt})) {
            auto svar = std::make_shared<budget::TBalanceRaabalanceLinieState>();
            FyldBalanceLinie(*svar, l, laast);
            A.linier.append(svar);
        }
    });
}

// The corrections of a balance line in a column: its typed opening (PRI) or its closing's corrections of
// the movements (ULT).
template<class TArgs>
void KorrSletBalance(TCall &C, TArgs &A, bool Opfoelgning)
{
    KorrSletIKolonne(C, A, Opfoelgning, [&](sqlite3 *Db, const TFelter &Felter, const TOpgave &Opgave) {
        const QSet<int> konti = KorrLiniensKonti(Db, Felter, *A.linie, Opgave, QStringLiteral("BA"), 0);
        if (A.postType != budget::PosteringsType::PRI && Opfoelgning && KorrRealiseretKolonne(A.kolonne)) {
            KorrSletRealiseret(Db, Opgave, Hovedmodul::Initialer(C), konti);
            return;
        }
        if (A.postType != budget::PosteringsType::PRI) {
            KorrSlet(Db, Opgave, Hovedmodul::Initialer(C), konti, {TDel::Ekstern});
            return;
        }
        KraevAabenOpgave(Db, Opgave, Hovedmodul::Initialer(C));
        TSqlStatement q(Db, "DELETE FROM budget_primo WHERE opgave_id = ?1 AND konto = ?2");
        for (const int konto : konti) {
            q.Bind(1, Opgave.Id).Bind(2, konto);
            q.Run();
            q.Reset();
        }
    });
}

// Last year's closing into this year's opening: the closing balances of the task before the column's (the
// same alternative and site, the latest one that ends before it starts) become the column's typed openings,
// of every balance account or of the lines sent. Openings already typed ask first.
void KorrUltimoTilPrimo(TCall &C, int SystemNummer, int VersionNr, const budget::KolonneOpstillingState &Kolonne,
    const budget::BalanceLinieStateArray *Linier, bool Bekraeftet, generel::InvalidStateStates &Spoergsmaal,
    generel::InvalidStateStates &Fejl)
{
    Hovedmodul::Given(Kolonne, "Kolonnen");
    Spoergsmaal.clear();
    Fejl.clear();
    C.Server.Db.Transaction([&](sqlite3 *Db) {
        Hovedmodul::KontrollerEjendom(Db, SystemNummer);
        const TOpgave opgave = KorrKolonnensOpgave(Db, SystemNummer, Kolonne, false);
        KraevAabenOpgave(Db, opgave, Hovedmodul::Initialer(C));
        TSqlStatement q(Db,
            "SELECT id FROM budget_opgave WHERE system_nummer = ?1 AND alternativ_nr = ?2 AND sted_nr = ?3 AND "
            "opg_type = 1 AND til_dato < ?4 ORDER BY til_dato DESC, id LIMIT 1");
        q.Bind(1, SystemNummer).Bind(2, opgave.AlternativNr).Bind(3, opgave.StedNr).Bind(4, opgave.FraDato);
        TKolonne sidste;
        if (!q.Step() || !FindOpgave(Db, q.Int(0), sidste.Opgave)) {
            Fejl.append(BudgetIndvending(
                Db, kIngenSidsteAarsOpgave, QStringLiteral("KolonneOpstillingState"), Kolonne->id(), {}));
            return;
        }
        sidste.OpgType = kKorrBudget;
        sidste.FraDato = sidste.Opgave.FraDato;
        sidste.TilDato = sidste.Opgave.TilDato;
        QSet<int> valgte;
        if (Linier) {
            for (const budget::BalanceLinieState &l : *Linier) {
                if (l && l->kontoGrund() > 0)
                    valgte.insert(l->kontoGrund() * 100 + l->kontoSpec());
            }
        }
        std::vector<std::pair<int, TTal>> ultimo;
        for (const TRudeLinie &r :
            RudeLinier(Db, SystemNummer, VersionNr, QStringLiteral("BA"), {sidste}, TVisning::Anvendte)) {
            if (r.Konto == 0 || r.Genereret || (Linier && !valgte.contains(r.Konto)))
                continue;
            TTal t = r.Primo[0];
            t.Laeg(r.Tal[0]);
            ultimo.emplace_back(r.Konto, t);
        }
        if (!Bekraeftet) {
            TSqlStatement rettet(Db, "SELECT 1 FROM budget_primo WHERE opgave_id = ?1 AND konto = ?2");
            for (const auto &[konto, t] : ultimo) {
                rettet.Bind(1, opgave.Id).Bind(2, konto);
                if (rettet.Step())
                    Spoergsmaal.append(BudgetIndvending(Db, kPrimoRettet, QStringLiteral("BalanceLinieState"),
                        QStringLiteral("BA.%1").arg(konto), {KorrKontoTekst(konto)}));
                rettet.Reset();
            }
            if (!Spoergsmaal.isEmpty())
                return;
        }
        for (const auto &[konto, t] : ultimo)
            KorrGemPrimo(Db, opgave.Id, konto, t.Oere, t.Kvantum);
    });
}

// The closing of every balance account in a column (opening + movements), of the lines the pane lists
// for it; Konti limits it to those accounts (none: all).
std::vector<std::pair<int, TTal>> KorrBalanceUltimo(
    sqlite3 *Db, int SystemNummer, int VersionNr, const TKolonne &Kolonne, const QSet<int> &Konti = {})
{
    std::vector<std::pair<int, TTal>> ultimo;
    for (const TRudeLinie &r :
        RudeLinier(Db, SystemNummer, VersionNr, QStringLiteral("BA"), {Kolonne}, TVisning::Anvendte)) {
        if (r.Konto == 0 || r.Genereret || (!Konti.isEmpty() && !Konti.contains(r.Konto)))
            continue;
        TTal t = r.Primo[0];
        t.Laeg(r.Tal[0]);
        ultimo.emplace_back(r.Konto, t);
    }
    return ultimo;
}

QString KorrDatoTekst(int Dato)
{
    const QDate dag = Hovedmodul::AfDato(Dato);
    return dag.isValid() ? dag.toString(QStringLiteral("dd.MM.yyyy")) : QString::number(Dato);
}

// An accounts column of the year that ends on Ultimo: its opening + movements are the postings up to it.
TKolonne KorrRegnskabTil(int Ultimo)
{
    TKolonne k;
    k.OpgType = int(budget::OpgaveType::REGNSKABOPGAVE);
    k.FraDato = Hovedmodul::Dato(Hovedmodul::AfDato(Ultimo).addYears(-1).addDays(1));
    k.TilDato = Ultimo;
    return k;
}

// The budget task of a site that starts on the day Fra (0 when none).
qint64 KorrOpgaveFra(sqlite3 *Db, int SystemNummer, int AlternativNr, int StedNr, int Fra)
{
    TSqlStatement q(Db,
        "SELECT id FROM budget_opgave WHERE system_nummer = ?1 AND alternativ_nr = ?2 AND sted_nr = ?3 AND "
        "opg_type = 1 AND fra_dato = ?4 ORDER BY id LIMIT 1");
    q.Bind(1, SystemNummer).Bind(2, AlternativNr).Bind(3, StedNr).Bind(4, Fra);
    return q.Step() ? q.Int(0) : 0;
}

constexpr int kKorrMaskinFra = 641001;
constexpr int kKorrMaskinTil = 641099;
constexpr int kKorrMaskiner = 641000;

// Last year's closing into the openings of the budget task of the alternative and site that starts on
// Primo: from the accounts (the postings up to Ultimo) or from the expected result of the task before it.
// Summed, the machines' closings open their basic account and the machines open at 0. The dialog has
// asked before the call, so typed openings are overwritten; what stops the copy comes back in fejl with a
// warning that the openings are unchanged, and nothing is stored.
void KorrStatusUltimo(TCall &C, int SystemNummer, int AlternativNr, int StedNr, int Ultimo, int Primo, bool Summer,
    const budget::BalanceLinieStateArray &Linier, bool Forventet, int VersionNr, generel::InvalidStateStates &Fejl,
    generel::InvalidStateStates &Advarsler)
{
    Fejl.clear();
    Advarsler.clear();
    const QString bruger = Hovedmodul::Initialer(C);
    C.Server.Db.Transaction([&](sqlite3 *Db) {
        Hovedmodul::KontrollerEjendom(Db, SystemNummer);
        const QString klasse = QStringLiteral("BudgetOpgaveState");
        const auto afvis = [&](int Kode, const QStringList &Parametre = {}) {
            Fejl.append(BudgetIndvending(Db, Kode, klasse, QString(), Parametre));
            Advarsler.append(BudgetIndvending(Db, kPrimoUaendret, klasse, QString()));
        };
        TOpgave opgave;
        if (!FindOpgave(Db, KorrOpgaveFra(Db, SystemNummer, AlternativNr, StedNr, Primo), opgave)) {
            afvis(kKopiIngenOpgave);
            return;
        }
        if (opgave.Laast && opgave.LaastAf.compare(bruger, Qt::CaseInsensitive) != 0) {
            afvis(kOpgaveLaast);
            return;
        }
        TKolonne kilde;
        if (Forventet) {
            TSqlStatement q(Db,
                "SELECT id FROM budget_opgave WHERE system_nummer = ?1 AND alternativ_nr = ?2 AND sted_nr = ?3 AND "
                "opg_type = 1 AND til_dato < ?4 ORDER BY til_dato DESC, id LIMIT 1");
            q.Bind(1, SystemNummer).Bind(2, AlternativNr).Bind(3, StedNr).Bind(4, opgave.FraDato);
            if (!q.Step() || !FindOpgave(Db, q.Int(0), kilde.Opgave)) {
                afvis(kIngenSidsteAarsOpgave);
                return;
            }
            kilde.OpgType = kKorrForventet;
            kilde.FraDato = kilde.Opgave.FraDato;
            kilde.TilDato = kilde.Opgave.TilDato;
        } else {
            if (!Hovedmodul::AfDato(Ultimo).isValid() || Ultimo >= opgave.FraDato) {
                afvis(kUltimoDatoUgyldig, {KorrDatoTekst(Ultimo), KorrDatoTekst(opgave.FraDato)});
                return;
            }
            kilde = KorrRegnskabTil(Ultimo);
        }
        QSet<int> valgte;
        for (const budget::BalanceLinieState &l : Linier) {
            if (l && l->kontoGrund() > 0)
                valgte.insert(l->kontoGrund() * 100 + l->kontoSpec());
        }
        std::vector<std::pair<int, TTal>> ultimo = KorrBalanceUltimo(Db, SystemNummer, VersionNr, kilde, valgte);
        if (Summer) {
            TTal maskiner;
            bool fundet = false;
            for (auto &[konto, t] : ultimo) {
                if (konto >= kKorrMaskinFra && konto <= kKorrMaskinTil) {
                    maskiner.Laeg(t);
                    t = TTal{0, 0, false, true};
                    fundet = true;
                }
            }
            if (fundet) {
                const auto it = std::find_if(
                    ultimo.begin(), ultimo.end(), [](const auto &U) { return U.first == kKorrMaskiner; });
                if (it == ultimo.end())
                    ultimo.emplace_back(kKorrMaskiner, maskiner);
                else
                    it->second.Laeg(maskiner);
            }
        }
        if (std::none_of(ultimo.begin(), ultimo.end(), [](const auto &U) { return U.second.HarVaerdi(); })) {
            Advarsler.append(BudgetIndvending(Db, kIngenUltimoTal, klasse, QString()));
            return;
        }
        for (const auto &[konto, t] : ultimo)
            KorrGemPrimo(Db, opgave.Id, konto, t.Oere, t.Kvantum);
    });
}

// The follow-up's openings of a site and period: from last year's annual accounts they are the balance
// accounts' closing of the latest statement that ends before the period (without one, the day before it),
// typed into the period's budget task; from the realised postings the typed openings go. The choice is
// kept for the columns of the site and period.
void KorrPrimoKilde(TCall &C, int SystemNummer, int StedNr, int Fra, bool Regnskab)
{
    const QString bruger = Hovedmodul::Initialer(C);
    C.Server.Db.Transaction([&](sqlite3 *Db) {
        Hovedmodul::KontrollerEjendom(Db, SystemNummer);
        if (!Hovedmodul::AfDato(Fra).isValid())
            throw Afvisning(Db, kPrimoDatoUgyldig, {}, QStringLiteral("budgetPeriodeFra"), {QString::number(Fra)});
        TSqlStatement opgaver(Db,
            "SELECT id FROM budget_opgave WHERE system_nummer = ?1 AND (sted_nr = ?2 OR (?2 = 0 AND sted_nr = ?4)) "
            "AND opg_type = 1 AND fra_dato = ?3 ORDER BY id");
        // Site 0 is a task without a site.
        opgaver.Bind(1, SystemNummer).Bind(2, StedNr).Bind(3, Fra).Bind(4, kIngenSted);
        std::vector<TOpgave> opgaverne;
        while (opgaver.Step()) {
            TOpgave o;
            if (FindOpgave(Db, opgaver.Int(0), o)) {
                KraevAabenOpgave(Db, o, bruger);
                opgaverne.push_back(o);
            }
        }
        int ultimo = Hovedmodul::Dato(Hovedmodul::AfDato(Fra).addDays(-1));
        if (Regnskab) {
            TSqlStatement q(
                Db, "SELECT max(dato_til) FROM opgoerelsesopgave WHERE system_nummer = ?1 AND dato_til < ?2");
            q.Bind(1, SystemNummer).Bind(2, Fra);
            if (q.Step() && !q.IsNull(0))
                ultimo = int(q.Int(0));
        }
        for (const TOpgave &o : opgaverne) {
            TSqlStatement(Db, "DELETE FROM budget_primo WHERE opgave_id = ?1").Bind(1, o.Id).Run();
            if (!Regnskab)
                continue;
            for (const auto &[konto, t] : KorrBalanceUltimo(Db, SystemNummer, 0, KorrRegnskabTil(ultimo)))
                KorrGemPrimo(Db, o.Id, konto, t.Oere, t.Kvantum);
        }
        TSqlStatement(Db,
            "INSERT OR REPLACE INTO budget_primo_kilde (system_nummer, sted_nr, fra_dato, kilde) VALUES (?1, ?2, ?3, "
            "?4)")
            .Bind(1, SystemNummer)
            .Bind(2, StedNr)
            .Bind(3, Fra)
            .Bind(4, Regnskab ? QStringLiteral("R") : QStringLiteral("F"))
            .Run();
    });
}

} // namespace

void CreateKorrektionSchema(sqlite3 *Db)
{
    for (const char *sql : kKorrSchema)
        TStandinDatabase::Exec(Db, sql);
}

TKontoTal PrimoKorrektioner(sqlite3 *Db, qint64 OpgaveId)
{
    TKontoTal tal;
    TSqlStatement q(Db, "SELECT konto, beloeb_oere, kvantum FROM budget_primo WHERE opgave_id = ?1");
    q.Bind(1, OpgaveId);
    while (q.Step())
        tal[int(q.Int(0))] = TTal{q.Int(1), q.Int(2), true, true};
    return tal;
}

void RegisterKorrektioner(TFacade &Facade)
{
    const TAccess aendrer = TAccess::Change(Right::Property("systemNummer"));

    Facade.saveResultatBudgetLinie(aendrer,
        [](TCall &C, TFacade::TSaveResultatBudgetLinie &A) { KorrGemBudgetLinie(C, A, QStringLiteral("RB")); });
    Facade.saveInvesteringFinansLinie(aendrer,
        [](TCall &C, TFacade::TSaveInvesteringFinansLinie &A) { KorrGemBudgetLinie(C, A, QStringLiteral("IF")); });
    Facade.saveResultatKontrolLinie(aendrer,
        [](TCall &C, TFacade::TSaveResultatKontrolLinie &A) { KorrGemKontrolLinie(C, A, QStringLiteral("RB")); });
    Facade.saveInvesteringFinansKontrolLinie(aendrer, [](TCall &C, TFacade::TSaveInvesteringFinansKontrolLinie &A) {
        KorrGemKontrolLinie(C, A, QStringLiteral("IF"));
    });
    Facade.saveResultatRaabalanceLinie(aendrer,
        [](TCall &C, TFacade::TSaveResultatRaabalanceLinie &A) { KorrGemRaabalanceLinie(C, A, QStringLiteral("RB")); });
    Facade.saveInvesteringFinansRaabalanceLinie(
        aendrer, [](TCall &C, TFacade::TSaveInvesteringFinansRaabalanceLinie &A) {
            KorrGemRaabalanceLinie(C, A, QStringLiteral("IF"));
        });
    Facade.saveAfstemInternLinie(aendrer, &KorrGemAfstem);

    Facade.deleteResultatBudgetLinieKorrektioner(
        aendrer, [](TCall &C, TFacade::TDeleteResultatBudgetLinieKorrektioner &A) {
            KorrSletLinie(C, A, A.versionNr, false, {TDel::Ekstern, TDel::Intern});
        });
    Facade.deleteResultatKontrolLinieKorrektioner(
        aendrer, [](TCall &C, TFacade::TDeleteResultatKontrolLinieKorrektioner &A) {
            KorrSletLinie(C, A, A.versionNr, true, {TDel::Ekstern});
        });
    Facade.deleteResultatRaabalanceLinieKorrektioner(
        aendrer, [](TCall &C, TFacade::TDeleteResultatRaabalanceLinieKorrektioner &A) {
            KorrSletLinie(C, A, A.versionNr, false, {TDel::Ekstern, TDel::Efterpost});
        });
    Facade.deleteInvesteringFinansRaabalanceLinieKorrektioner(
        aendrer, [](TCall &C, TFacade::TDeleteInvesteringFinansRaabalanceLinieKorrektioner &A) {
            KorrSletLinie(C, A, A.versionNr, false, {TDel::Ekstern, TDel::Efterpost});
        });
    Facade.deleteUdvalgteKorrektionerType(aendrer, [](TCall &C, TFacade::TDeleteUdvalgteKorrektionerType &A) {
        KorrSletLinie(C, A, 0, false, {TDel::Ekstern, TDel::Intern});
    });

    Facade.saveBalanceLinie(aendrer, &KorrGemBalance);
    Facade.saveBalanceRaabalanceLinie(aendrer, &KorrGemBalanceRaabalance);
    Facade.saveBalanceKontrolLinie(aendrer, &KorrGemBalanceKontrol);
    Facade.deleteBalanceLinieKorrektioner(
        aendrer, [](TCall &C, TFacade::TDeleteBalanceLinieKorrektioner &A) { KorrSletBalance(C, A, false); });
    Facade.deleteBalanceKontrolLinieKorrektioner(
        aendrer, [](TCall &C, TFacade::TDeleteBalanceKontrolLinieKorrektioner &A) { KorrSletBalance(C, A, true); });
    Facade.deleteBalanceRaabalanceLinieKorrektioner(
        aendrer, [](TCall &C, TFacade::TDeleteBalanceRaabalanceLinieKorrektioner &A) { KorrSletBalance(C, A, false); });
    Facade.kopierBalanceUltimoTilPrimo(aendrer, [](TCall &C, TFacade::TKopierBalanceUltimoTilPrimo &A) {
        generel::InvalidStateStates spoergsmaal;
        KorrUltimoTilPrimo(C, A.systemNummer, A.versionNr, A.kolonne, nullptr, true, spoergsmaal, A.fejl);
    });
    Facade.kopierBalanceUdvalgteUltimoTilPrimo(aendrer, [](TCall &C, TFacade::TKopierBalanceUdvalgteUltimoTilPrimo &A) {
        KorrUltimoTilPrimo(C, A.systemNummer, A.versionNr, A.kolonne, &A.linier, A.bekraeftet, A.spoergsmaal, A.fejl);
    });

    Facade.listMaengdePrisVirkning(TAccess::Read, &KorrMaengdePris);

    Facade.kopierStatusUltimoTilBudgetopgave(aendrer, [](TCall &C, TFacade::TKopierStatusUltimoTilBudgetopgave &A) {
        KorrStatusUltimo(C, A.systemNummer, A.alternativNr, A.stedNr, A.ultimoRegnskab, A.primoBudget,
            A.summerAnlaegsaktiver, A.balanceLinier, false, A.aktuelBudgetVersionNr, A.fejl, A.advarsler);
    });
    Facade.kopierForventetStatusUltimoTilBudgetopgave(
        aendrer, [](TCall &C, TFacade::TKopierForventetStatusUltimoTilBudgetopgave &A) {
            KorrStatusUltimo(C, A.systemNummer, A.alternativNr, A.stedNr, A.ultimoRegnskab, A.primoBudget,
                A.summerAnlaegsaktiver, A.balanceLinier, true, A.aktuelBudgetVersionNr, A.fejl, A.advarsler);
        });
    Facade.setPrimoFraUltimoRegnskab(aendrer, [](TCall &C, TFacade::TSetPrimoFraUltimoRegnskab &A) {
        KorrPrimoKilde(C, A.systemNummer, A.stedNr, A.budgetPeriodeFra, true);
    });
    Facade.setPrimoFraRealiseret(aendrer, [](TCall &C, TFacade::TSetPrimoFraRealiseret &A) {
        KorrPrimoKilde(C, A.systemNummer, A.stedNr, A.budgetPeriodeFra, false);
    });
    // The seven numbers are the property, the alternative, the site, the first and last day of the task
    // and the account (basic account, sub-account): the account's typed figures in the task and its
    // typed opening go, and its figures are computed afresh.
    Facade.sletKorrektioner(TAccess::Change(Right::Property("tal1")), [](TCall &C, TFacade::TSletKorrektioner &A) {
        const QString bruger = Hovedmodul::Initialer(C);
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.tal1);
            TOpgave opgave;
            if (!FindKolonnensOpgave(Db, A.tal1, A.tal2, A.tal3, A.tal4, A.tal5, opgave))
                throw Afvisning(Db, kKopiIngenOpgave);
            const int konto = A.tal6 * 100 + A.tal7;
            KorrSlet(Db, opgave, bruger, {konto}, {TDel::Ekstern, TDel::Intern, TDel::Efterpost, TDel::Ultimo});
            TSqlStatement(Db, "DELETE FROM budget_primo WHERE opgave_id = ?1 AND konto = ?2")
                .Bind(1, opgave.Id)
                .Bind(2, konto)
                .Run();
        });
    });
}

} // namespace Budget
