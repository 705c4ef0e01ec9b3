// The monthly distribution of one account in one column: its month lines with the four parts (external,
// internal turnover, post-adjustments, closing) as original, shown and corrected figures, the balance
// rows "Primo" and "Ultimo", the counter accounts of the post-adjustments and the header with the open
// parts and the distribution panel. A part of a month is corrected when the user typed it; the original
// is what the computation of the task gives (last year's postings spread by the account's code). Spreading
// and updating work on the lines the client sends; saving makes the shown months the account's figures.

#include <cmath>
#include <string>
#include <unordered_map>

#include <QDate>
#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "interfaces/runtime/ValueState.h"
#include "interfaces/runtime/WireTypes.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"

namespace Budget {

namespace {

// The background tells whether a cell is open (white) or locked (grey). Whether a figure is typed
// is told by the foreground colour, so the two do not disturb each other.
constexpr int kMfBaggrundAaben = 0xFFFFFF;
constexpr int kMfBaggrundLaast = 0xC0C0C0;
// The position is the part's number everywhere: the index into Dele, the value of "del" in
// budget_tal and, through the name, the ending of the wire fields. Changing the order would give
// stored figures another meaning.
constexpr const char *kMfDelNavne[4] = {"Ekstern", "Intern", "Efterpost", "Ultimo"};
// Written on the total line and recognised again when the client sends the lines back, so that the
// total is not taken for a month.
constexpr const char kMfIalt[] = "Ialt";
// Indexed by month number minus 1, and used both to write the month's text and to read it back.
constexpr const char *kMfMaanedNavne[12] = {"Januar", "Februar", "Marts", "April", "Maj", "Juni", "Juli", "August",
    "September", "Oktober", "November", "December"};
// These texts are labels and keys at once: the balance rows are recognised by an exact comparison
// with them when the client returns them.
const QString kMfPrimo = QStringLiteral("Primo");
const QString kMfUltimo = QStringLiteral("Ultimo");

// One shared field table for writing and reading the month lines, built on first use.
const TFelter &MfLinieFelter()
{
    static const TFelter felter(budget::TBudgetMaanedsfordelingslinieState::Struct);
    return felter;
}

qint64 MfOere(double Kroner)
{
    // Rounds to the nearest instead of cutting off: 19.99 * 100 is slightly below 1999 in binary,
    // and a plain cast would give 1998. Quantities are turned into hundredths by the same
    // function.
    return std::llround(Kroner * 100);
}

// One part of a month: øre and hundredths.
struct TMfDel
{
    qint64 OprOere = 0;
    qint64 OprKvantum = 0;
    qint64 VisOere = 0;
    qint64 VisKvantum = 0;
    bool Tastet = false;
};

struct TMfMaaned
{
    int Maaned = 0; // yyyymm
    bool Laast = false;
    // Indexed in the order of kMfDelNavne: 0 external, 1 internal, 2 post-adjustments, 3 closing.
    std::array<TMfDel, 4> Dele;
};

// The distribution's column: its task (none for an accounts column), period and whether it is locked.
struct TMfKolonne
{
    // Id 0 means there is no task, and much of the code below uses that to tell an accounts
    // column.
    TOpgave Opgave;
    int Fra = 0;
    int Til = 0;
    int LaastTil = 0; // months up to this one are realised (yyyymm; 0 none)
    // Locked until a task says otherwise, so an accounts column stays closed for typing.
    bool Laast = true;
    int OpgType = 0;
};

TMfKolonne MfKolonne(sqlite3 *Db, const budget::KolonneOpstillingState &State)
{
    const auto &k = Hovedmodul::Given(State, "Kolonnen");
    TMfKolonne kolonne;
    kolonne.OpgType = int(k.opgType());
    // The budget period is preferred, and the column's own dates are used when it is 0.
    kolonne.Fra = k.budgetPeriodeFra() != 0 ? k.budgetPeriodeFra() : k.fraDato();
    kolonne.Til = k.budgetPeriodeTil() != 0 ? k.budgetPeriodeTil() : k.tilDato();
    // For a task the period and the lock are taken from the stored task and replace what the
    // client sent about them.
    if (!k.budgetOpgaveID().isEmpty() && k.opgType() != budget::OpgaveType::REGNSKABOPGAVE) {
        kolonne.Opgave = Opgave(Db, k.budgetOpgaveID());
        kolonne.Fra = kolonne.Opgave.FraDato;
        kolonne.Til = kolonne.Opgave.TilDato;
        kolonne.Laast = kolonne.Opgave.Laast;
        // Just these two kinds of task have months that are already realised. The follow-up date
        // is cut to its month: 20240630 gives 202406, which locks June and the months before it.
        const bool realiseret = k.opgType() == budget::OpgaveType::RAABALANCEOPGAVE
            || k.opgType() == budget::OpgaveType::FORVENTETRESULTATOPGAVE;
        if (realiseret && kolonne.Opgave.OpfolgningTilDato != 0)
            kolonne.LaastTil = kolonne.Opgave.OpfolgningTilDato / 100;
    }
    return kolonne;
}

// Steps over the year's end: 202412 gives 202501, while 202403 gives 202404. Adding 1 alone would
// lead to a month 13.
int MfNaeste(int Yyyymm)
{
    return Yyyymm % 100 == 12 ? (Yyyymm / 100 + 1) * 100 + 1 : Yyyymm + 1;
}

// What the task's computation gives an account's external part per month.
std::map<int, std::pair<qint64, qint64>> MfOriginal(sqlite3 *Db, const TOpgave &Opgave, int Konto)
{
    // The basis is the same period one year earlier. Qt moves 29 February to 28 February when the
    // target year has no such day.
    const QDate fra = Hovedmodul::AfDato(Opgave.FraDato).addYears(-1);
    const QDate til = Hovedmodul::AfDato(Opgave.TilDato).addYears(-1);
    const TPosteringsSum sum
        = PosteringerMellem(Db, Opgave.SystemNummer, Konto, Konto, Hovedmodul::Dato(fra), Hovedmodul::Dato(til));
    // Amounts are rounded to whole 100 kroner and quantities to whole units before spreading:
    // 1234567 øre becomes 1230000, and 12345 hundredths become 12300. The monthly figures thus add
    // up to the rounded total, not to the postings.
    const qint64 oere = std::llround(double(sum.Oere) / 10000.0) * 10000;
    const qint64 kvantum = std::llround(double(sum.Kvantum) / 100.0) * 100;
    const int kode = KontoFordeling(Db, Konto);
    std::map<int, std::pair<qint64, qint64>> original;
    const auto beloeb = Fordel(Db, kode, Opgave.FraDato, Opgave.TilDato, oere);
    const auto maengde = Fordel(Db, kode, Opgave.FraDato, Opgave.TilDato, kvantum);
    // Amount and quantity are paired by position. This holds because both are spread with the same
    // code over the same period, so index i is the same month in both.
    for (std::size_t i = 0; i < beloeb.size(); ++i)
        original[beloeb[i].first] = {beloeb[i].second, maengde[i].second};
    return original;
}

// The months of the column's period with the account's figures: a task's stored months, or the postings.
std::vector<TMfMaaned> MfLaesMaaneder(sqlite3 *Db, int SystemNummer, int Konto, const TMfKolonne &K)
{
    std::vector<TMfMaaned> maaneder;
    std::map<int, std::size_t> indeks;
    if (K.Fra == 0 || K.Til < K.Fra)
        return maaneder;
    // At most 24 months are listed, however long the period is. The index from month to position
    // lets the queries below drop figures outside the list.
    for (int m = K.Fra / 100; m <= K.Til / 100 && maaneder.size() < 24; m = MfNaeste(m)) {
        indeks[m] = maaneder.size();
        TMfMaaned maaned;
        maaned.Maaned = m;
        // A month is locked by the column as a whole or by lying within the realised part.
        maaned.Laast = K.Laast || m <= K.LaastTil;
        maaneder.push_back(maaned);
    }
    if (K.Opgave.Id == 0) {
        // An accounts column has no parts, so the postings go into the external one. Original and
        // shown are set alike, and nothing appears as corrected.
        TSqlStatement q(Db,
            "SELECT dato / 100, sum(belob_oere), sum(kvantum1) FROM kasse_kontodagsum WHERE "
            "system_nummer = ?1 AND konto = ?2 AND dato BETWEEN ?3 AND ?4 GROUP BY 1");
        q.Bind(1, SystemNummer).Bind(2, Konto).Bind(3, K.Fra).Bind(4, K.Til);
        while (q.Step()) {
            const auto it = indeks.find(int(q.Int(0)));
            if (it == indeks.end())
                continue;
            TMfDel &d = maaneder[it->second].Dele[0];
            d.OprOere = d.VisOere = q.Int(1);
            // The quantity is a decimal number in this table and is brought to hundredths like the
            // rest.
            d.OprKvantum = d.VisKvantum = std::llround(q.Real(2) * 100);
        }
        return maaneder;
    }
    // The computed originals are laid down first, so that the stored rows read next can take their
    // place.
    const auto original = MfOriginal(Db, K.Opgave, Konto);
    for (const auto &[m, tal] : original) {
        const auto it = indeks.find(m);
        if (it != indeks.end()) {
            maaneder[it->second].Dele[0].OprOere = tal.first;
            maaneder[it->second].Dele[0].OprKvantum = tal.second;
        }
    }
    TSqlStatement q(
        Db, "SELECT maaned, del, beloeb_oere, kvantum, tastet FROM budget_tal WHERE opgave_id = ?1 AND konto = ?2");
    q.Bind(1, K.Opgave.Id).Bind(2, Konto);
    while (q.Step()) {
        const auto it = indeks.find(int(q.Int(0)));
        if (it == indeks.end())
            continue;
        // The stored "del" is used directly as the index, so the table may hold just the values 0
        // to 3.
        TMfDel &d = maaneder[it->second].Dele[std::size_t(q.Int(1))];
        d.VisOere = q.Int(2);
        d.VisKvantum = q.Int(3);
        d.Tastet = q.Int(4) != 0;
        // A stored row that is not typed is itself the task's computed figure and becomes the
        // original, in place of the one worked out afresh above. For a typed row the fresh
        // original stays beside it for comparison.
        if (!d.Tastet) {
            d.OprOere = d.VisOere;
            d.OprKvantum = d.VisKvantum;
        }
    }
    // A part never computed shows its original.
    for (TMfMaaned &m : maaneder) {
        TMfDel &d = m.Dele[0];
        // Testing Tastet keeps a typed zero as zero; without it the original would come back over
        // the user's figure. The other three parts need no such step, as no original is computed
        // for them.
        if (!d.Tastet && d.VisOere == 0 && d.VisKvantum == 0) {
            d.VisOere = d.OprOere;
            d.VisKvantum = d.OprKvantum;
        }
    }
    return maaneder;
}

// Turns the texts of a line back into yyyymm without regard to case: "2024" and "Marts" give
// 202403. An unknown month name gives 0, which the caller refuses.
int MfMaanedAfTekst(const QString &Aar, const QString &Maaned)
{
    for (int i = 0; i < 12; ++i) {
        if (Maaned.compare(QString::fromUtf8(kMfMaanedNavne[i]), Qt::CaseInsensitive) == 0)
            return Aar.toInt() * 100 + i + 1;
    }
    return 0;
}

// Writes a month in the form MfFraLinier can read back; a change of the fields or colours here
// must be matched there.
budget::BudgetMaanedsfordelingslinieState MfLinieState(int Konto, const TMfMaaned &M)
{
    const TFelter &f = MfLinieFelter();
    auto l = std::make_shared<budget::TBudgetMaanedsfordelingslinieState>();
    // The account comes before the hyphen. The spreading of a counter account reads it from there,
    // having no other source for the account.
    l->setId(QStringLiteral("%1-%2").arg(Konto).arg(M.Maaned));
    l->setAarTekst(QString::number(M.Maaned / 100));
    l->setMaanedTekst(QString::fromUtf8(kMfMaanedNavne[M.Maaned % 100 - 1]));
    for (std::size_t p = 0; p < 4; ++p) {
        const TMfDel &d = M.Dele[p];
        const std::string n = kMfDelNavne[p];
        f.Felt<double>(*l, "oprKvantum1" + n) = double(d.OprKvantum) / 100;
        f.Felt<double>(*l, "oprBelob" + n) = double(d.OprOere) / 100;
        f.Felt<double>(*l, "visKvantum1" + n) = double(d.VisKvantum) / 100;
        // Øre divided by hundredths gives kroner per unit directly, as the two factors of 100
        // cancel: 150000 øre over 3000 hundredths is 50.00. Without a quantity the price is 0.
        f.Felt<double>(*l, "visPris" + n) = d.VisKvantum == 0 ? 0.0 : double(d.VisOere) / double(d.VisKvantum);
        f.Felt<double>(*l, "visBelob" + n) = double(d.VisOere) / 100;
        // The correction fields are filled for typed parts alone. A typed zero looks the same here
        // as no correction, and the foreground colour is what tells them apart.
        f.Felt<double>(*l, "korKvantum1" + n) = d.Tastet ? double(d.VisKvantum) / 100 : 0.0;
        f.Felt<double>(*l, "korBelob" + n) = d.Tastet ? double(d.VisOere) / 100 : 0.0;
        f.Felt<int>(*l, "baggrundsfarveRGB" + n) = M.Laast ? kMfBaggrundLaast : kMfBaggrundAaben;
        // More than decoration: this colour carries the typed mark to the client and back.
        f.Felt<int>(*l, "forgrundsfarveRGB" + n) = d.Tastet ? kFarveTastet : kFarveBeregnet;
    }
    l->setLaastMaaned(M.Laast);
    return l;
}

// The lines the client sends; a part whose shown figures differ from the original, or that shows typed,
// counts as corrected.
std::vector<TMfMaaned> MfFraLinier(sqlite3 *Db, const budget::BudgetMaanedsfordelingslinieStateArray &Linier)
{
    const TFelter &f = MfLinieFelter();
    std::vector<TMfMaaned> maaneder;
    for (const auto &l : Linier) {
        if (!l)
            continue;
        // The total line is computed, not stored.
        if (l->maanedTekst().compare(QLatin1String(kMfIalt), Qt::CaseInsensitive) == 0)
            continue;
        TMfMaaned m;
        m.Maaned = MfMaanedAfTekst(l->aarTekst(), l->maanedTekst());
        // An unreadable month stops the whole call, as leaving it out would quietly drop its
        // figures from the totals.
        if (m.Maaned == 0)
            throw Afvisning(Db, kMfMaanedUkendt, l->id(), QStringLiteral("maanedTekst"), {l->maanedTekst()});
        m.Laast = l->laastMaaned();
        for (std::size_t p = 0; p < 4; ++p) {
            TMfDel &d = m.Dele[p];
            const std::string n = kMfDelNavne[p];
            d.OprOere = MfOere(f.Felt<double>(*l, "oprBelob" + n));
            d.OprKvantum = MfOere(f.Felt<double>(*l, "oprKvantum1" + n));
            d.VisOere = MfOere(f.Felt<double>(*l, "visBelob" + n));
            d.VisKvantum = MfOere(f.Felt<double>(*l, "visKvantum1" + n));
            // The colour keeps a typed figure typed even when it equals the original; the two
            // comparisons catch a figure that was just changed and has not got its colour yet.
            d.Tastet = f.Felt<int>(*l, "forgrundsfarveRGB" + n) == kFarveTastet || d.VisOere != d.OprOere
                || d.VisKvantum != d.OprKvantum;
        }
        maaneder.push_back(m);
    }
    return maaneder;
}

// The months and their total line "Ialt": the sum of each part's months, the closing part the last month's
// (a balance, not a flow); locked, since it is computed.
budget::BudgetMaanedsfordelingslinieStateArray MfLinier(int Konto, const std::vector<TMfMaaned> &Maaneder)
{
    budget::BudgetMaanedsfordelingslinieStateArray linier;
    TMfMaaned ialt;
    for (const TMfMaaned &m : Maaneder) {
        linier.append(MfLinieState(Konto, m));
        for (std::size_t p = 0; p < 4; ++p) {
            TMfDel &sum = ialt.Dele[p];
            const TMfDel &d = m.Dele[p];
            // The closing part takes the latest month instead of adding. With 100 and then 80 the
            // closing total is 80, where a movement would give 180. The months must therefore come
            // in order of time.
            const bool saldo = p == 3;
            sum.OprOere = saldo ? d.OprOere : sum.OprOere + d.OprOere;
            sum.OprKvantum = saldo ? d.OprKvantum : sum.OprKvantum + d.OprKvantum;
            sum.VisOere = saldo ? d.VisOere : sum.VisOere + d.VisOere;
            sum.VisKvantum = saldo ? d.VisKvantum : sum.VisKvantum + d.VisKvantum;
        }
    }
    // Without months there is no total line, and back() below would have nothing to return.
    if (Maaneder.empty())
        return linier;
    // The total borrows the last month because MfLinieState looks up a month name; 0 would index
    // before the array. The id and the texts it sets are replaced right after.
    ialt.Maaned = Maaneder.back().Maaned;
    ialt.Laast = true;
    budget::BudgetMaanedsfordelingslinieState l = MfLinieState(Konto, ialt);
    l->setId(QStringLiteral("%1-ialt").arg(Konto));
    l->setAarTekst(QString());
    l->setMaanedTekst(QString::fromLatin1(kMfIalt));
    linier.append(l);
    return linier;
}

// Builds one balance row. A row counts as corrected when shown and original figures differ; there
// is no typed mark to pass in.
budget::BudgetMaanedsfordelingSaldoState MfSaldo(
    const QString &Tekst, qint64 OprOere, qint64 OprKvantum, qint64 VisOere, qint64 VisKvantum, bool Laast)
{
    auto s = std::make_shared<budget::TBudgetMaanedsfordelingSaldoState>();
    s->setId(Tekst.toLower());
    s->setSaldoTekst(Tekst);
    s->setOprSaldoKvantum1(double(OprKvantum) / 100);
    s->setOprSaldoPris(OprKvantum == 0 ? 0.0 : double(OprOere) / double(OprKvantum));
    s->setOprSaldoBelob(double(OprOere) / 100);
    s->setVisSaldoKvantum1(double(VisKvantum) / 100);
    s->setVisSaldoPris(VisKvantum == 0 ? 0.0 : double(VisOere) / double(VisKvantum));
    s->setVisSaldoBelob(double(VisOere) / 100);
    const bool rettet = VisOere != OprOere || VisKvantum != OprKvantum;
    s->setKorSaldoKvantum1(rettet ? double(VisKvantum) / 100 : 0.0);
    // Reads the shown price back from the row, so it must come after setVisSaldoPris.
    s->setKorSaldoPris(rettet ? s->visSaldoPris() : 0.0);
    s->setKorSaldoBelob(rettet ? double(VisOere) / 100 : 0.0);
    s->setBaggrundsfarveRGB(Laast ? kMfBaggrundLaast : kMfBaggrundAaben);
    s->setForgrundsfarveRGB(rettet ? kFarveTastet : kFarveBeregnet);
    return s;
}

// "Primo" as given, "Ultimo" the opening plus every part of every month; the opening is grey unless the
// header opens it.
budget::BudgetMaanedsfordelingSaldoStateArray MfSaldi(
    const TTal &Primo, const std::vector<TMfMaaned> &Maaneder, bool Laast, bool PrimoLaast = true)
{
    // Both sums start at the opening, so the original and the shown closing balance differ by the
    // corrections of the months alone.
    qint64 oprOere = Primo.Oere, oprKvantum = Primo.Kvantum, visOere = Primo.Oere, visKvantum = Primo.Kvantum;
    for (const TMfMaaned &m : Maaneder) {
        for (const TMfDel &d : m.Dele) {
            oprOere += d.OprOere;
            oprKvantum += d.OprKvantum;
            visOere += d.VisOere;
            visKvantum += d.VisKvantum;
        }
    }
    // The opening is passed as both original and shown, so its row never appears as corrected
    // here.
    return {MfSaldo(kMfPrimo, Primo.Oere, Primo.Kvantum, Primo.Oere, Primo.Kvantum, PrimoLaast),
        MfSaldo(kMfUltimo, oprOere, oprKvantum, visOere, visKvantum, Laast)};
}

// Reads the opening from the rows the client sent, for calls that do not compute it. Without a
// "Primo" row the opening is zero.
TTal MfPrimoAf(const budget::BudgetMaanedsfordelingSaldoStateArray &Saldi)
{
    TTal primo;
    for (const auto &s : Saldi) {
        if (s && s->saldoTekst() == kMfPrimo) {
            primo.Oere = MfOere(s->visSaldoBelob());
            primo.Kvantum = MfOere(s->visSaldoKvantum1());
        }
    }
    return primo;
}

// The panel's figures: each part's shown total.
void MfPanel(budget::TBudgetMaanedsfordelingState &H, const std::vector<TMfMaaned> &Maaneder)
{
    std::array<qint64, 4> oere{}, kvantum{};
    for (const TMfMaaned &m : Maaneder) {
        for (std::size_t p = 0; p < 4; ++p) {
            oere[p] += m.Dele[p].VisOere;
            kvantum[p] += m.Dele[p].VisKvantum;
        }
    }
    // Same unit price as on the month lines, taken from the totals. Averaging the months' prices
    // would ignore how much each month weighs.
    const auto pris = [&](std::size_t P) { return kvantum[P] == 0 ? 0.0 : double(oere[P]) / double(kvantum[P]); };
    H.setFordelingspanelBelob(double(oere[0]) / 100);
    H.setFordelingspanelKvantum(double(kvantum[0]) / 100);
    H.setFordelingspanelPris(pris(0));
    H.setFordelingspanelBelobInt(double(oere[1]) / 100);
    H.setFordelingspanelKvantumInt(double(kvantum[1]) / 100);
    H.setFordelingspanelPrisInt(pris(1));
    H.setFordelingspanelBelobEft(double(oere[2]) / 100);
    H.setFordelingspanelKvantumEft(double(kvantum[2]) / 100);
    H.setFordelingspanelPrisEft(pris(2));
    H.setFordelingspanelBelobUlt(double(oere[3]) / 100);
    H.setFordelingspanelKvantumUlt(double(kvantum[3]) / 100);
    H.setFordelingspanelPrisUlt(pris(3));
}

// Any code other than a null character or a blank opens the part; the code's own value plays no
// role here.
bool MfKodeAaben(QChar Kode)
{
    return !Kode.isNull() && Kode != QLatin1Char(' ');
}

// The header of a listed distribution: a part is open when the account's opening code opens it and the
// column is a task that is not locked.
budget::BudgetMaanedsfordelingState MfHoved(sqlite3 *Db, int Konto, const kontoplan::KontoState &KontoRecord,
    const TMfKolonne &K, const std::vector<TMfMaaned> &Maaneder)
{
    auto h = std::make_shared<budget::TBudgetMaanedsfordelingState>();
    h->setId(QStringLiteral("%1-%2").arg(K.Opgave.Id).arg(Konto));
    h->setKontoGrund(Konto / 100);
    h->setKontoSpec(Konto % 100);
    // An accounts column fails this test too, so its parts stay closed whatever the account's
    // codes say.
    const bool aaben = !K.Laast && K.Opgave.Id != 0;
    // Without an account record the text and the opening flags are left at their defaults.
    if (KontoRecord) {
        h->setKontoTekst(KontoRecord->tekstKontoplan());
        h->setAabenForEkstern(aaben && MfKodeAaben(KontoRecord->aabningskodeEksternOmsaetning()));
        h->setAabenForIntern(aaben && MfKodeAaben(KontoRecord->aabningskodeInternOmsaetning()));
        h->setAabenForEfterpost(aaben && MfKodeAaben(KontoRecord->aabningskodeEfterpostDrift()));
        h->setAabenForUltimo(aaben && MfKodeAaben(KontoRecord->aabningskodeStatusDrift()));
        // An account with a closing balance has an opening one that may be typed too.
        h->setAabenForPrimo(h->aabenForUltimo());
    }
    // The reset of the status is offered once any month has a typed closing part.
    bool status = false;
    for (const TMfMaaned &m : Maaneder)
        status = status || m.Dele[3].Tastet;
    h->setAabenForStatusNulstil(aaben && status);
    h->setFordelingspanelKode(KontoFordeling(Db, Konto));
    h->setFordelingspanelMetode(budget::FordelingsMetode::ERSTAT);
    MfPanel(*h, Maaneder);
    return h;
}

kontoplan::KontoState MfKontoRecord(sqlite3 *Db, int SystemNummer, int Grund, int Underkonto)
{
    kontoplan::KontoState k;
    if (Grund != 0)
        k = Kontoplan::KontoAfEjendom(Db, SystemNummer, Grund, Underkonto);
    // Gives an empty record instead of null, so callers may read its fields at once. They
    // recognise a missing account by the empty id.
    return k ? k : std::make_shared<kontoplan::TKontoState>();
}

// Wraps the column in the type PrimoTal takes, so that opening balances are computed for the same
// task and period.
TKolonne MfMotorKolonne(const TMfKolonne &K)
{
    TKolonne kolonne;
    kolonne.OpgType = K.OpgType;
    kolonne.FraDato = K.Fra;
    kolonne.TilDato = K.Til;
    kolonne.Opgave = K.Opgave;
    return kolonne;
}

budget::BudgetMaanedsfordelingModKontoStateArray MfModKonti(sqlite3 *Db, int SystemNummer, qint64 OpgaveId, int Konto)
{
    budget::BudgetMaanedsfordelingModKontoStateArray modKonti;
    TSqlStatement q(
        Db, "SELECT mod_konto, sum_oere FROM budget_modkonto WHERE opgave_id = ?1 AND konto = ?2 ORDER BY mod_konto");
    q.Bind(1, OpgaveId).Bind(2, Konto);
    while (q.Step()) {
        // The counter account is stored as one number: 123456 is main account 1234, sub-account
        // 56. Original and shown sum are both the stored one.
        const int mod = int(q.Int(0));
        auto m = std::make_shared<budget::TBudgetMaanedsfordelingModKontoState>();
        m->setId(QStringLiteral("%1-%2-%3").arg(OpgaveId).arg(Konto).arg(mod));
        m->setKontoGrund(mod / 100);
        m->setKontoSpec(mod % 100);
        m->setKontoTekst(MfKontoRecord(Db, SystemNummer, mod / 100, mod % 100)->tekstKontoplan());
        m->setOprSum(double(q.Int(1)) / 100);
        m->setVisSum(double(q.Int(1)) / 100);
        m->setBaggrundsfarveRGB(kMfBaggrundAaben);
        m->setForgrundsfarveRGB(kFarveBeregnet);
        modKonti.append(m);
    }
    return modKonti;
}

struct TMfListe
{
    budget::BudgetMaanedsfordelingState Hoved;
    budget::BudgetMaanedsfordelingslinieStateArray Linier;
    budget::BudgetMaanedsfordelingSaldoStateArray Saldi;
    budget::BudgetMaanedsfordelingModKontoStateArray ModKonti;
    kontoplan::KontoState Konto;
};

// Puts together the complete answer for one account. Listing and saving both use it, so a saved
// distribution is shown just as a fresh listing would show it.
TMfListe MfListe(sqlite3 *Db, int SystemNummer, int Grund, int Underkonto, const TMfKolonne &K)
{
    const int konto = Grund * 100 + Underkonto;
    const std::vector<TMfMaaned> maaneder = MfLaesMaaneder(Db, SystemNummer, konto, K);
    TMfListe liste;
    liste.Konto = MfKontoRecord(Db, SystemNummer, Grund, Underkonto);
    // The empty record is turned into null here, which is how MfHoved is told that the account
    // does not exist.
    liste.Hoved = MfHoved(Db, konto, liste.Konto->id().isEmpty() ? nullptr : liste.Konto, K, maaneder);
    liste.Linier = MfLinier(konto, maaneder);
    const TKontoTal primo = PrimoTal(Db, SystemNummer, MfMotorKolonne(K));
    const auto it = primo.find(konto);
    // An account without an entry starts from zero. The opening row follows the header's flag,
    // while the closing row is locked with the column.
    liste.Saldi = MfSaldi(
        it == primo.end() ? TTal{} : it->second, maaneder, K.Laast || K.Opgave.Id == 0, !liste.Hoved->aabenForPrimo());
    if (K.Opgave.Id != 0)
        liste.ModKonti = MfModKonti(Db, SystemNummer, K.Opgave.Id, konto);
    return liste;
}

// A column whose task may be changed by the caller: refused for an accounts column and a locked task.
TMfKolonne MfAabenKolonne(sqlite3 *Db, const TCall &C, const budget::KolonneOpstillingState &State)
{
    const TMfKolonne k = MfKolonne(Db, State);
    if (k.Opgave.Id == 0)
        throw Hovedmodul::Refusal(Db, kRegnskabskolonne);
    KraevAabenOpgave(Db, k.Opgave, Hovedmodul::Initialer(C));
    return k;
}

// A typed opening balance of the account in the column's task; refused where the account's closing
// balance is closed, as the header shows it.
void MfGemPrimo(sqlite3 *Db, int SystemNummer, int Konto, const TMfKolonne &K,
    const budget::TBudgetMaanedsfordelingSaldoState &Saldo)
{
    const kontoplan::KontoState record = MfKontoRecord(Db, SystemNummer, Konto / 100, Konto % 100);
    // Reads the opening code from the stored account and not from the header the client holds, so
    // the rule is the same as in MfHoved.
    if (record->id().isEmpty() || !MfKodeAaben(record->aabningskodeStatusDrift()))
        throw Afvisning(Db, kMfPrimoLaast);
    const qint64 oere = MfOere(Saldo.visSaldoBelob());
    const qint64 kvantum = MfOere(Saldo.visSaldoKvantum1());
    const TKontoTal primo = PrimoTal(Db, SystemNummer, MfMotorKolonne(K));
    const auto it = primo.find(Konto);
    const TTal nu = it == primo.end() ? TTal{} : it->second;
    // An unchanged computed opening is not stored; a row would freeze it, and it would no longer
    // follow the computation. If the opening is already typed, the row is written again even with
    // the same figures.
    if (!nu.Tastet && nu.Oere == oere && nu.Kvantum == kvantum)
        return;
    TSqlStatement(
        Db, "INSERT OR REPLACE INTO budget_primo (opgave_id, konto, beloeb_oere, kvantum) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, K.Opgave.Id)
        .Bind(2, Konto)
        .Bind(3, oere)
        .Bind(4, kvantum)
        .Run();
}

// Writes one part of one month; an existing row for the same task, account, part and month is
// updated. An untyped part stores its original, so shown figures that differ from it are not kept.
void MfGemDel(sqlite3 *Db, qint64 OpgaveId, int Konto, int Maaned, std::size_t Del, const TMfDel &D)
{
    TSqlStatement(Db,
        "INSERT INTO budget_tal (opgave_id, konto, del, maaned, beloeb_oere, kvantum, tastet) VALUES (?1, ?2, ?3, "
        "?4, ?5, ?6, ?7) ON CONFLICT (opgave_id, konto, del, maaned) DO UPDATE SET beloeb_oere = excluded.beloeb_oere, "
        "kvantum = excluded.kvantum, tastet = excluded.tastet")
        .Bind(1, OpgaveId)
        .Bind(2, Konto)
        .Bind(3, int(Del))
        .Bind(4, Maaned)
        .Bind(5, D.Tastet ? D.VisOere : D.OprOere)
        .Bind(6, D.Tastet ? D.VisKvantum : D.OprKvantum)
        .Bind(7, D.Tastet ? 1 : 0)
        .Run();
}

// A month's part back to its original: the computed external figure, nothing in the other parts.
void MfNulstilDel(sqlite3 *Db, const TOpgave &Opgave, int Konto, int Maaned, std::size_t Del)
{
    TSqlStatement(Db, "DELETE FROM budget_tal WHERE opgave_id = ?1 AND konto = ?2 AND del = ?3 AND maaned = ?4")
        .Bind(1, Opgave.Id)
        .Bind(2, Konto)
        .Bind(3, int(Del))
        .Bind(4, Maaned)
        .Run();
    // Internal turnover, post-adjustments and closing have no computed original, so for them
    // removing the row is the whole reset.
    if (Del != 0)
        return;
    const auto original = MfOriginal(Db, Opgave, Konto);
    const auto it = original.find(Maaned);
    // The computed figure is stored again as untyped, unless amount and quantity are both zero. In
    // that case the missing row means the same.
    if (it != original.end() && (it->second.first != 0 || it->second.second != 0)) {
        TMfDel d;
        d.OprOere = it->second.first;
        d.OprKvantum = it->second.second;
        MfGemDel(Db, Opgave.Id, Konto, Maaned, 0, d);
    }
}

// Turns the posting type into the part number. Types not listed count as external, and that
// includes OMS, so a caller that means all parts by OMS has to test for it first.
std::size_t MfDelAf(budget::PosteringsType Type)
{
    switch (Type) {
    case budget::PosteringsType::INT:
        return 1;
    case budget::PosteringsType::EFT:
        return 2;
    case budget::PosteringsType::STA:
    case budget::PosteringsType::ULT:
        return 3;
    default:
        return 0;
    }
}

// Spreads an amount over weights; the rounding remainder goes to the last month with weight.
std::vector<qint64> MfSpred(qint64 Ialt, const std::vector<qint64> &Vaegte)
{
    qint64 sum = 0;
    for (const qint64 v : Vaegte)
        sum += v;
    std::vector<qint64> andele(Vaegte.size(), 0);
    // With a weight sum of zero nothing is spread and the total is not placed; this also avoids a
    // division by zero. Callers that want an even spread must supply weights of 1.
    if (sum == 0)
        return andele;
    qint64 rest = Ialt;
    std::size_t sidste = 0;
    for (std::size_t i = 0; i < Vaegte.size(); ++i) {
        andele[i] = Ialt * Vaegte[i] / sum;
        rest -= andele[i];
        if (Vaegte[i] != 0)
            sidste = i;
    }
    // Division cuts off, and the rest is put on the last month that has weight: 1000 over three
    // equal months gives 333, 333 and 334. A month with weight 0 keeps getting nothing.
    andele[sidste] += rest;
    return andele;
}

// Spreads quantity and amount over the open months of a part by the code's percentages (0: evenly):
// ERSTAT replaces the open months, SUPPLER adds to them, REGULER scales them to the new total.
void MfFordel(sqlite3 *Db, std::vector<TMfMaaned> &Maaneder, std::size_t Del, int Kode, budget::FordelingsMetode Metode,
    qint64 Kvantum, qint64 Oere)
{
    // Locked months take no part: they are neither changed nor deducted from the amount to spread.
    std::vector<std::size_t> aabne;
    for (std::size_t i = 0; i < Maaneder.size(); ++i) {
        if (!Maaneder[i].Laast)
            aabne.push_back(i);
    }
    if (aabne.empty())
        return;
    std::vector<qint64> vaegte;
    const std::array<int, 12> pct = Kode == 0 ? std::array<int, 12>{} : FordelingsProcenter(Db, Kode);
    // The percentages are looked up by calendar month, so a period that starts in July begins with
    // the seventh one. They need not add up to 100 for the open months, as MfSpred divides by the
    // sum it finds.
    for (const std::size_t i : aabne)
        vaegte.push_back(Kode == 0 ? 1 : pct[std::size_t(Maaneder[i].Maaned % 100 - 1)]);
    bool nogen = false;
    for (const qint64 v : vaegte)
        nogen = nogen || v != 0;
    // If the code gives weight to none of the open months, the amount is spread evenly; otherwise
    // MfSpred would return zeros and the amount would be lost.
    if (!nogen)
        vaegte.assign(vaegte.size(), 1);
    if (Metode == budget::FordelingsMetode::REGULER) {
        std::vector<qint64> gamleOere, gamleKvantum;
        qint64 sumOere = 0;
        for (const std::size_t i : aabne) {
            gamleOere.push_back(Maaneder[i].Dele[Del].VisOere);
            gamleKvantum.push_back(Maaneder[i].Dele[Del].VisKvantum);
            sumOere += Maaneder[i].Dele[Del].VisOere;
        }
        // Nothing to scale: spread as new.
        if (sumOere != 0) {
            // The old amounts serve as weights, which keeps the proportions: 100 and 300 scaled to
            // 800 become 200 and 600.
            vaegte = gamleOere;
            bool kvantumFindes = false;
            for (const qint64 k : gamleKvantum)
                kvantumFindes = kvantumFindes || k != 0;
            // Quantities are scaled by their own old figures, not by the amounts. If the part has
            // none, they stay at zero and the new quantity is not used.
            if (kvantumFindes) {
                const std::vector<qint64> kvantum = MfSpred(Kvantum, gamleKvantum);
                for (std::size_t j = 0; j < aabne.size(); ++j)
                    Maaneder[aabne[j]].Dele[Del].VisKvantum = kvantum[j];
            }
            const std::vector<qint64> oere = MfSpred(Oere, vaegte);
            for (std::size_t j = 0; j < aabne.size(); ++j) {
                TMfDel &d = Maaneder[aabne[j]].Dele[Del];
                d.VisOere = oere[j];
                d.Tastet = true;
            }
            return;
        }
    }
    const std::vector<qint64> oere = MfSpred(Oere, vaegte);
    const std::vector<qint64> kvantum = MfSpred(Kvantum, vaegte);
    for (std::size_t j = 0; j < aabne.size(); ++j) {
        TMfDel &d = Maaneder[aabne[j]].Dele[Del];
        // SUPPLER adds to the shown figures. Other methods replace them, and that includes a
        // REGULER whose old amounts summed to zero.
        if (Metode == budget::FordelingsMetode::SUPPLER) {
            d.VisOere += oere[j];
            d.VisKvantum += kvantum[j];
        } else {
            d.VisOere = oere[j];
            d.VisKvantum = kvantum[j];
        }
        // Set for each open month, also one whose share is zero, so that the spread figure is
        // stored in place of the original.
        d.Tastet = true;
    }
}

int MfKonto(int Grund, int Underkonto)
{
    return Grund * 100 + Underkonto;
}

} // namespace

void RegisterMaanedsfordeling(TFacade &Facade)
{
    // The changing calls need the change right for the property named in the call; spreading and
    // updating store nothing and ask for less.
    const TAccess aendrer = TAccess::Change(Right::Property("systemNummer"));

    Facade.listMaanedsfordeling(TAccess::Read, [](TCall &C, TFacade::TListMaanedsfordeling &A) {
        C.Server.Db.With([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            TMfListe l = MfListe(Db, A.systemNummer, A.kontoGrund, A.kontoSpec, MfKolonne(Db, A.kolonne));
            // The parts of the answer come from one MfListe run and so agree with each other. The
            // counter account's record is looked up separately, from the number the client sent.
            A.Result = l.Hoved;
            A.linier = l.Linier;
            A.saldi = l.Saldi;
            A.modKonti = l.ModKonti;
            A.konto = l.Konto;
            A.modKonto = MfKontoRecord(Db, A.systemNummer, A.modKontoGrund, A.modKontoSpec);
        });
    });

    // Saving stores every open month's parts: a corrected part as typed, the others as their original.
    Facade.saveMaanedsfordeling(aendrer, [](TCall &C, TFacade::TSaveMaanedsfordeling &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            // The lines are read before the column is checked, so an unknown month is refused
            // before a locked task is.
            const std::vector<TMfMaaned> maaneder = MfFraLinier(Db, A.linier);
            const TMfKolonne k = MfAabenKolonne(Db, C, A.kolonne);
            const int konto = MfKonto(A.kontoGrund, A.kontoSpec);
            for (const TMfMaaned &m : maaneder) {
                // Besides the lock sent with the line, the month is tested against the column's
                // period and realised months as read from the task. A period of 20240101 to
                // 20241231 accepts 202401 to 202412.
                if (m.Laast || m.Maaned < k.Fra / 100 || m.Maaned > k.Til / 100 || m.Maaned <= k.LaastTil)
                    continue;
                for (std::size_t p = 0; p < 4; ++p) {
                    if (m.Dele[p].Tastet)
                        MfGemDel(Db, k.Opgave.Id, konto, m.Maaned, p, m.Dele[p]);
                }
            }
            // The sent list replaces the stored one: rows are deleted first, so a counter account
            // the user took out disappears. Entries without an account number are skipped.
            TSqlStatement(Db, "DELETE FROM budget_modkonto WHERE opgave_id = ?1 AND konto = ?2")
                .Bind(1, k.Opgave.Id)
                .Bind(2, konto)
                .Run();
            for (const auto &mod : std::as_const(A.modKonti)) {
                const int modKonto = mod ? MfKonto(mod->kontoGrund(), mod->kontoSpec()) : 0;
                if (modKonto == 0)
                    continue;
                // An account cannot be its own counter account.
                if (modKonto == konto)
                    throw Afvisning(Db, kMfModkontoErKontoen);
                TSqlStatement(Db,
                    "INSERT OR REPLACE INTO budget_modkonto (opgave_id, konto, mod_konto, sum_oere) VALUES (?1, ?2, "
                    "?3, ?4)")
                    .Bind(1, k.Opgave.Id)
                    .Bind(2, konto)
                    .Bind(3, modKonto)
                    .Bind(4, MfOere(mod->visSum()))
                    .Run();
            }
            // Read back from the database after the writes and inside the same transaction, so the
            // answer shows the stored state.
            TMfListe l = MfListe(Db, A.systemNummer, A.kontoGrund, A.kontoSpec, k);
            A.Result = l.Hoved;
            A.linier = l.Linier;
            A.saldi = l.Saldi;
            A.modKonti = l.ModKonti;
        });
    });

    Facade.fordelMaanedsfordeling(TAccess::Read, [](TCall &C, TFacade::TFordelMaanedsfordeling &A) {
        const auto &hoved = Hovedmodul::Given(A.fordeling, "Fordelingen");
        double beloeb = A.beloeb;
        double kvantum = A.kvantum;
        // Amount, quantity and price are completed from two of them: 10 units at 25 give 250, and
        // 250 at 25 gives 10 units. The amount comes first, since the quantity may be derived from
        // it. With a price of 0 nothing is derived, which also avoids the division.
        if (beloeb == 0 && kvantum != 0 && A.pris != 0)
            beloeb = kvantum * A.pris;
        if (kvantum == 0 && A.pris != 0)
            kvantum = beloeb / A.pris;
        const std::size_t del = MfDelAf(A.postType);
        std::vector<TMfMaaned> maaneder;
        C.Server.Db.With([&](sqlite3 *Db) {
            // A code the property cannot choose would spread by the default code unnoticed.
            TSqlStatement kode(Db, "SELECT 1 FROM budget_fordeling WHERE kode = ?1");
            kode.Bind(1, A.fordelingsKode);
            // Code 0 is the even spread and has no row in the table, so it is let through.
            if (A.fordelingsKode != 0 && !kode.Step())
                throw Afvisning(Db, kMfKodeUkendt, hoved.id(), QStringLiteral("fordelingspanelKode"),
                    {QString::number(A.fordelingsKode)});
            maaneder = MfFraLinier(Db, A.linier);
            MfFordel(Db, maaneder, del, A.fordelingsKode, A.metode, MfOere(kvantum), MfOere(beloeb));
        });
        auto h = std::make_shared<budget::TBudgetMaanedsfordelingState>(hoved);
        h->setFordelingspanelKode(A.fordelingsKode);
        h->setFordelingspanelMetode(A.metode);
        MfPanel(*h, maaneder);
        A.Result = h;
        // The opening is read out of A.saldi before the assignment replaces it.
        A.saldi = MfSaldi(MfPrimoAf(A.saldi), maaneder, false, !hoved.aabenForPrimo());
        A.linier = MfLinier(MfKonto(hoved.kontoGrund(), hoved.kontoSpec()), maaneder);
    });

    // After a typed month: the corrections, prices, panel and balance follow the shown figures. Nothing is
    // stored, so every user may.
    Facade.opdaterMaanedsfordeling(TAccess::Own, [](TCall &C, TFacade::TOpdaterMaanedsfordeling &A) {
        const auto &hoved = Hovedmodul::Given(A.fordeling, "Fordelingen");
        // The database is needed here just for the refusal of an unknown month; the figures come
        // from the lines sent.
        const std::vector<TMfMaaned> maaneder
            = C.Server.Db.With([&](sqlite3 *Db) { return MfFraLinier(Db, A.linier); });
        auto h = std::make_shared<budget::TBudgetMaanedsfordelingState>(hoved);
        MfPanel(*h, maaneder);
        A.Result = h;
        A.saldi = MfSaldi(MfPrimoAf(A.saldi), maaneder, false, !hoved.aabenForPrimo());
        // The sent lines are replaced by newly built ones, which brings prices, correction fields,
        // colours and the total line into step with the shown figures.
        A.linier = MfLinier(MfKonto(hoved.kontoGrund(), hoved.kontoSpec()), maaneder);
    });

    // A counter account's sum goes into the post-adjustments of the open months, evenly.
    Facade.fordelModkonti(TAccess::Read, [](TCall &C, TFacade::TFordelModkonti &A) {
        const auto &mod = Hovedmodul::Given(A.modKonto, "Modkontoen");
        std::vector<TMfMaaned> maaneder;
        C.Server.Db.With([&](sqlite3 *Db) {
            maaneder = MfFraLinier(Db, A.linier);
            // Part 2 is the post-adjustments, and code 0 spreads evenly. SUPPLER with quantity 0
            // adds to the amounts and leaves the quantities as they are.
            MfFordel(Db, maaneder, 2, 0, budget::FordelingsMetode::SUPPLER, 0, MfOere(mod.visSum()));
        });
        int konto = 0;
        // No account is sent with this call, so it is taken from the first line's id:
        // "123456-202401" gives 123456. Without lines it stays 0.
        if (!A.linier.isEmpty() && A.linier[0])
            konto = A.linier[0]->id().section(QLatin1Char('-'), 0, 0).toInt();
        A.saldi = MfSaldi(MfPrimoAf(A.saldi), maaneder, false);
        A.linier = MfLinier(konto, maaneder);
    });

    // The closing balance: what it exceeds the opening and the movements becomes the closing part,
    // spread by the code (0: all at the end of the period). The opening balance, where the account opens
    // it, becomes the task's typed opening of the account; an unchanged computed opening stays computed.
    Facade.saveMaanedsfordelingSaldo(aendrer, [](TCall &C, TFacade::TSaveMaanedsfordelingSaldo &A) {
        const auto &saldo = Hovedmodul::Given(A.saldo, "Saldoen");
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            // Any text other than the two row names is refused before anything is read or written.
            if (saldo.saldoTekst() != kMfPrimo && saldo.saldoTekst() != kMfUltimo)
                throw Afvisning(Db, kMfSaldoUkendt, {}, {}, {saldo.saldoTekst()});
            const TMfKolonne k = MfAabenKolonne(Db, C, A.kolonne);
            const int konto = MfKonto(A.kontoGrund, A.kontoSpec);
            if (saldo.saldoTekst() == kMfPrimo) {
                MfGemPrimo(Db, A.systemNummer, konto, k, saldo);
                return;
            }
            std::vector<TMfMaaned> maaneder = MfLaesMaaneder(Db, A.systemNummer, konto, k);
            const TKontoTal primoTal = PrimoTal(Db, A.systemNummer, MfMotorKolonne(k));
            const auto it = primoTal.find(konto);
            // Solves for the closing part: with a closing balance of 1000, an opening of 200 and
            // movements of 500, the part to spread is 300. It can be negative.
            qint64 oere = MfOere(saldo.visSaldoBelob()) - (it == primoTal.end() ? 0 : it->second.Oere);
            qint64 kvantum = MfOere(saldo.visSaldoKvantum1()) - (it == primoTal.end() ? 0 : it->second.Kvantum);
            for (const TMfMaaned &m : maaneder) {
                // Stops before part 3, which is what is being worked out; including it would count
                // the old closing part against the new one.
                for (std::size_t p = 0; p < 3; ++p) {
                    oere -= m.Dele[p].VisOere;
                    kvantum -= m.Dele[p].VisKvantum;
                }
            }
            // ERSTAT replaces the closing part of the open months, so saving the same balance
            // twice does not add it twice.
            MfFordel(Db, maaneder, 3, A.fordelingsKode == 0 ? kMfSaldoKode : A.fordelingsKode,
                budget::FordelingsMetode::ERSTAT, kvantum, oere);
            // Just the closing part is written back. The other parts were read to find the
            // movement and have not changed.
            for (const TMfMaaned &m : maaneder) {
                if (!m.Laast)
                    MfGemDel(Db, k.Opgave.Id, konto, m.Maaned, 3, m.Dele[3]);
            }
        });
    });

    Facade.deleteMaanedsfordelingsKorrektion(aendrer, [](TCall &C, TFacade::TDeleteMaanedsfordelingsKorrektion &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            const TMfKolonne k = MfAabenKolonne(Db, C, A.kolonne);
            const int konto = MfKonto(A.kontoGrund, A.kontoSpec);
            const std::vector<TMfMaaned> maaneder = MfLaesMaaneder(Db, A.systemNummer, konto, k);
            bool fundet = false;
            for (const TMfMaaned &m : maaneder) {
                if (m.Laast)
                    continue;
                const bool denne = A.saldo
                    || A.maanedTekst.compare(QString::fromUtf8(kMfMaanedNavne[m.Maaned % 100 - 1]), Qt::CaseInsensitive)
                        == 0;
                if (!denne)
                    continue;
                fundet = true;
                // OMS resets all four parts of the month, and a saldo call resets the closing part
                // in each open month. Other types reset the one part they stand for.
                if (A.saldo || A.postType == budget::PosteringsType::OMS) {
                    for (std::size_t p = A.saldo ? 3 : 0; p < 4; ++p)
                        MfNulstilDel(Db, k.Opgave, konto, m.Maaned, p);
                } else {
                    MfNulstilDel(Db, k.Opgave, konto, m.Maaned, MfDelAf(A.postType));
                }
            }
            // Locked months are passed over before the name is compared, so naming a locked month
            // ends in this refusal too. A saldo call with nothing open is accepted as done.
            if (!fundet && !A.saldo)
                throw Afvisning(Db, kMfMaanedUkendt, {}, {}, {A.maanedTekst});
        });
    });

    // The status of a closed account is its closing part: it goes, month by month.
    Facade.deleteMaanedsfordelingStatus(aendrer, [](TCall &C, TFacade::TDeleteMaanedsfordelingStatus &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            const TMfKolonne k = MfAabenKolonne(Db, C, A.kolonne);
            // Realised months keep their closing part: with LaastTil 202406 the rows from 202407
            // on are removed, and with 0 those of all months.
            TSqlStatement(Db, "DELETE FROM budget_tal WHERE opgave_id = ?1 AND konto = ?2 AND del = 3 AND maaned > ?3")
                .Bind(1, k.Opgave.Id)
                .Bind(2, MfKonto(A.kontoGrund, A.kontoSpec))
                .Bind(3, k.LaastTil)
                .Run();
        });
    });
}

} // namespace Budget
