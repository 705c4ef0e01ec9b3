// Generated postings of a property: the demo data's two years of Østergård and the bulk that
// --generate-postings adds for load tests. A farm's year on a few accounts: sales of grain, pigs and
// milk, subsidies, feed, fertiliser, machines, wages, interest and private drawings, each with its VAT
// code, payment type, reference and voucher. A fixed pseudo-random sequence makes the same arguments
// give the same postings. The balances stay those of a farm: the bank account between a few hundred
// thousand kroner and a million (income and costs take turns as the balance asks), and the cash never
// below nothing (money is drawn from the bank into the till before a cash payment it cannot meet).

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include <QDate>
#include <QString>

#include <sqlite3.h>

#include "StandinDatabase.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kasseregistrering/Kasseregistrering.h"
#include "modules/kontoplan/Kontoplan.h"
#include "platform/Exception.h"

namespace Kasseregistrering {
namespace {

constexpr int kIngenMoms = 0;
constexpr int kKoebsmoms = 1;
constexpr int kSalgsmoms = 2;
constexpr int kBank = 1;
constexpr int kKasse = 2;
// The accounts of the bank and the cash payment types: a drawing into the till is posted on each.
constexpr int kBankKonto = 601000;
constexpr int kKasseKonto = 611000;
// The band the bank balance is steered within, and what one drawing brings into the till, in øre.
constexpr qint64 kBankGulv = 20000000;
constexpr qint64 kBankLoft = 70000000;
constexpr qint64 kHaevning = 500000;

// One kind of posting: its account and text, VAT code, whether it is income, the range of its amount
// in kroner, its reference, quantity per krone (0: none), how often it comes (weight) and whether it
// is paid in cash now and then.
struct TSkabelon
{
    int Konto;
    const char *Tekst;
    int KodeMoms;
    bool Indtaegt;
    int MinKr;
    int MaxKr;
    const char *IdFelt1;
    double KvantumPrKr;
    int Vaegt;
    bool Kontant;
};

constexpr TSkabelon kSkabeloner[] = {
    {101000, "Salg af korn", kSalgsmoms, true, 20000, 150000, "FA", 0.0065, 4, false},
    {101005, "Salg af raps", kSalgsmoms, true, 15000, 90000, "FA", 0.0030, 2, false},
    {111000, "Salg af slagtesvin", kSalgsmoms, true, 30000, 95000, "FA", 0.0008, 8, false},
    {111005, "Salg af smågrise", kSalgsmoms, true, 8000, 40000, "FA", 0.0020, 4, false},
    {121000, "Salg af mælk", kSalgsmoms, true, 40000, 125000, "KU", 0.3000, 6, false},
    {131000, "Tilskud", kIngenMoms, true, 10000, 80000, "KU", 0, 1, false},
    {201000, "Indkøbt foder", kKoebsmoms, false, 5000, 60000, "FA", 0.0045, 12, false},
    {201005, "Mineralfoder", kKoebsmoms, false, 1500, 12000, "FA", 0.0020, 4, false},
    {211000, "Gødning og kalk", kKoebsmoms, false, 8000, 70000, "FA", 0.0025, 4, false},
    {221000, "Udsæd", kKoebsmoms, false, 4000, 35000, "FA", 0.0015, 2, false},
    {231000, "Planteværn", kKoebsmoms, false, 3000, 40000, "FA", 0, 3, false},
    {301000, "Maskinstation", kKoebsmoms, false, 5000, 45000, "FA", 0, 4, false},
    {311000, "Brændstof", kKoebsmoms, false, 800, 18000, "FA", 0.0800, 8, true},
    {321000, "Vedligeholdelse af maskiner", kKoebsmoms, false, 500, 25000, "FA", 0, 5, true},
    {331000, "El og vand", kKoebsmoms, false, 2000, 15000, "KU", 0, 4, false},
    {401000, "Lønninger", kIngenMoms, false, 18000, 32000, "LN", 0, 6, false},
    {501000, "Renteudgifter", kIngenMoms, false, 3000, 25000, "KU", 0, 2, false},
    {511000, "Renteindtægter", kIngenMoms, true, 50, 2000, "KU", 0, 1, false},
    {711000, "Privat forbrug", kIngenMoms, false, 200, 8000, "KU", 0, 5, true},
};

// SplitMix64: the same numbers on every platform.
class TTal
{
public:
    explicit TTal(quint64 Seed)
        : FState(Seed)
    { }

    quint64 Naeste()
    {
        quint64 z = (FState += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // From Min to Max, both included.
    qint64 Mellem(qint64 Min, qint64 Max) { return Min + qint64(Naeste() % quint64(Max - Min + 1)); }

private:
    quint64 FState;
};

// The raw statement, reset between rows: one prepared statement for the whole bulk.
class TIndsaet
{
public:
    explicit TIndsaet(sqlite3 *Db)
        : FDb(Db)
    {
        static constexpr char sql[]
            = "INSERT INTO eksternpostering (system_nummer, posterings_dato, posterings_type, indberetter_kode, "
              "posteringsundertype, loebenummer, bilag, konto, tekst, kvantum1, kvantum2, belob_oere, "
              "belob_moms_oere, kode_moms, kode_betalingsart, idfelt1, idfelt2, ajour_dato, ajour_ini) "
              "VALUES (?1, ?2, ?3, ' ', '', ?4, ?5, ?6, ?7, ?8, 0, ?9, ?10, ?11, ?12, ?13, ?14, ?2, 'DEMO')";
        if (sqlite3_prepare_v2(Db, sql, -1, &FStatement, nullptr) != SQLITE_OK)
            Fail();
    }
    ~TIndsaet() { sqlite3_finalize(FStatement); }
    TIndsaet(const TIndsaet &) = delete;
    TIndsaet &operator=(const TIndsaet &) = delete;

    void Int(int Index, qint64 Value)
    {
        if (sqlite3_bind_int64(FStatement, Index, Value) != SQLITE_OK)
            Fail();
    }
    void Double(int Index, double Value)
    {
        if (sqlite3_bind_double(FStatement, Index, Value) != SQLITE_OK)
            Fail();
    }
    // Text of static storage.
    void Text(int Index, const char *Value)
    {
        if (sqlite3_bind_text(FStatement, Index, Value, -1, SQLITE_STATIC) != SQLITE_OK)
            Fail();
    }
    void Run()
    {
        if (sqlite3_step(FStatement) != SQLITE_DONE)
            Fail();
        sqlite3_reset(FStatement);
    }

private:
    [[noreturn]] void Fail()
    {
        throw Exception(QStringLiteral("SQLite: generated postings: %1").arg(QString::fromUtf8(sqlite3_errmsg(FDb))));
    }

    sqlite3 *FDb;
    sqlite3_stmt *FStatement = nullptr;
};

// The kinds of posting whose account the property's chart holds, each as often as its weight says.
std::vector<const TSkabelon *> Skabeloner(sqlite3 *Db, int SystemNummer)
{
    const Kontoplan::TNiveau niveau = Kontoplan::FindNiveau(Db, -1, SystemNummer);
    const int kontoplan = Kontoplan::EjendommensKontoplan(Db, SystemNummer);
    std::vector<const TSkabelon *> skabeloner;
    for (const TSkabelon &s : kSkabeloner) {
        if (Kontoplan::KontoFindes(Db, kontoplan, niveau, s.Konto))
            skabeloner.insert(skabeloner.end(), std::size_t(s.Vaegt), &s);
    }
    return skabeloner;
}

} // namespace

void GenererPosteringer(sqlite3 *Db, int SystemNummer, qint64 Antal, int Fra, int Til)
{
    const std::vector<const TSkabelon *> skabeloner = Skabeloner(Db, SystemNummer);
    if (skabeloner.empty())
        throw Exception(QStringLiteral("the chart of accounts of system number %1 has none of the accounts that "
                                       "generated postings use (such as 2010-00 \"Indkøbt foder\")")
                            .arg(SystemNummer));
    const qint64 foerste = Hovedmodul::AfDato(Fra).toJulianDay();
    const qint64 dage = Hovedmodul::AfDato(Til).toJulianDay() - foerste + 1;

    // The running numbers and vouchers go on after those the property already has.
    std::map<std::pair<int, char>, int> loebenumre;
    {
        TSqlStatement q(Db,
            "SELECT posterings_dato, posterings_type, max(loebenummer) FROM eksternpostering WHERE system_nummer = ?1 "
            "AND indberetter_kode = ' ' AND posteringsundertype = '' AND posterings_dato BETWEEN ?2 AND ?3 "
            "GROUP BY posterings_dato, posterings_type");
        q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til);
        while (q.Step())
            loebenumre[{int(q.Int(0)), q.Text(1).front().toLatin1()}] = int(q.Int(2));
    }
    std::map<int, int> bilag;
    {
        TSqlStatement q(Db,
            "SELECT posterings_dato / 10000, max(bilag) FROM eksternpostering WHERE system_nummer = ?1 "
            "AND posterings_dato BETWEEN ?2 AND ?3 GROUP BY posterings_dato / 10000");
        // Vouchers are numbered through the whole year, also when the postings start within it.
        q.Bind(1, SystemNummer).Bind(2, Fra / 10000 * 10000 + 101).Bind(3, Til / 10000 * 10000 + 1231);
        while (q.Step())
            bilag[int(q.Int(0))] = int(q.Int(1));
    }

    // The balances so far: the opening balances and the postings already there.
    const auto saldo = [&](int Betalingsart) {
        TSqlStatement q(Db,
            "SELECT (SELECT coalesce(sum(saldo_oere), 0) FROM kasse_primosaldo WHERE system_nummer = ?1 AND "
            "betalingsart = ?2) + (SELECT coalesce(sum(belob_oere), 0) FROM kasse_dagsum WHERE system_nummer = ?1 "
            "AND betalingsart = ?2)");
        q.Bind(1, SystemNummer).Bind(2, Betalingsart);
        return q.Step() ? q.Int(0) : 0;
    };
    qint64 bank = saldo(kBank);
    qint64 kasse = saldo(kKasse);
    const Kontoplan::TNiveau niveau = Kontoplan::FindNiveau(Db, -1, SystemNummer);
    const int kontoplan = Kontoplan::EjendommensKontoplan(Db, SystemNummer);
    const bool haevninger = Kontoplan::KontoFindes(Db, kontoplan, niveau, kBankKonto)
        && Kontoplan::KontoFindes(Db, kontoplan, niveau, kKasseKonto);

    TTal tal(quint64(SystemNummer) * 1000003ULL ^ quint64(Fra));
    TIndsaet indsaet(Db);
    int sidsteBilag = 0;
    int sidsteAar = 0;
    const auto bogfoer = [&](int Dato, bool Kontant, int BilagNr, int Konto, const char *Tekst, double Kvantum,
                             qint64 Oere, qint64 Moms, int KodeMoms, const char *IdFelt1) {
        indsaet.Int(1, SystemNummer);
        indsaet.Int(2, Dato);
        indsaet.Text(3, Kontant ? "K" : "E");
        indsaet.Int(4, ++loebenumre[{Dato, Kontant ? 'K' : 'E'}]);
        indsaet.Int(5, BilagNr);
        indsaet.Int(6, Konto);
        indsaet.Text(7, Tekst);
        indsaet.Double(8, Kvantum);
        indsaet.Int(9, Oere);
        indsaet.Int(10, Moms);
        indsaet.Int(11, KodeMoms);
        indsaet.Int(12, Kontant ? kKasse : kBank);
        indsaet.Text(13, IdFelt1);
        indsaet.Int(14, tal.Mellem(1000, 99999));
        indsaet.Run();
        (Kontant ? kasse : bank) += Oere;
    };
    for (qint64 i = 0; i < Antal; ++i) {
        const QDate dag = QDate::fromJulianDay(foerste + i * dage / Antal);
        const int dato = dag.year() * 10000 + dag.month() * 100 + dag.day();
        const TSkabelon *valgt = skabeloner[std::size_t(tal.Mellem(0, qint64(skabeloner.size()) - 1))];
        // Past the band the other kind of posting comes next, as long as the chart has one.
        for (int forsoeg = 0;
             forsoeg < 32 && ((bank > kBankLoft && valgt->Indtaegt) || (bank < kBankGulv && !valgt->Indtaegt));
             ++forsoeg)
            valgt = skabeloner[std::size_t(tal.Mellem(0, qint64(skabeloner.size()) - 1))];
        const TSkabelon &s = *valgt;
        // Amounts in whole kroner and øre; the VAT part of an amount with 25 % VAT is a fifth of it.
        const qint64 oere = tal.Mellem(qint64(s.MinKr) * 100, qint64(s.MaxKr) * 100) * (s.Indtaegt ? 1 : -1);
        bool kontant = s.Kontant && tal.Mellem(0, 2) == 0;
        // Now and then a voucher holds two postings of the same year.
        const bool sammeBilag = sidsteAar == dag.year() && tal.Mellem(0, 5) == 0;
        int bilagNr = sammeBilag ? sidsteBilag : ++bilag[dag.year()];
        if (kontant && kasse + oere < 0) {
            // A payment the till cannot meet: money is drawn from the bank first, or the bank pays.
            kontant = haevninger && i + 2 < Antal;
            if (kontant) {
                const qint64 haevning = ((-oere - kasse) / kHaevning + 1) * kHaevning;
                bogfoer(dato, false, bilagNr, kKasseKonto, "Hævet til kassen", 0, -haevning, 0, kIngenMoms, "KU");
                bogfoer(dato, true, bilagNr, kBankKonto, "Hævet til kassen", 0, haevning, 0, kIngenMoms, "KU");
                bilagNr = ++bilag[dag.year()];
                i += 2;
            }
        }
        sidsteBilag = bilagNr;
        sidsteAar = dag.year();
        const qint64 moms = s.KodeMoms == kIngenMoms ? 0 : oere / 5;
        const double kvantum = s.KvantumPrKr > 0 ? double(qRound64(double(oere / 100) * s.KvantumPrKr * 10)) / 10 : 0;
        bogfoer(dato, kontant, bilagNr, s.Konto, s.Tekst, kvantum, oere, moms, s.KodeMoms, s.IdFelt1);
    }
}

} // namespace Kasseregistrering

void GenererPosteringerForEjendom(sqlite3 *Db, int EjendomsNummer, qint64 Antal)
{
    TSqlStatement q(Db, "SELECT system_nummer FROM ejendom WHERE ejendoms_nummer = ?1");
    q.Bind(1, EjendomsNummer);
    if (!q.Step())
        throw Exception(QStringLiteral("--generate-postings: there is no property %1 in the database (start with "
                                       "--seed-demo for the demo properties 10001 and 10002)")
                            .arg(EjendomsNummer));
    const int systemNummer = int(q.Int(0));
    if (q.Step())
        throw Exception(QStringLiteral("--generate-postings: property number %1 is used in more than one district")
                            .arg(EjendomsNummer));
    const int aar = Kasseregistrering::AktueltAar();
    Kasseregistrering::GenererPosteringer(
        Db, systemNummer, Antal, (aar - 1) * 10000 + 101, std::min(aar * 10000 + 1231, Hovedmodul::Today()));
}
