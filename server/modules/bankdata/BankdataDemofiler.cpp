// The demo's sample files, in Windows-1252 with CR LF as a Windows program writes them: Østergård's bank
// statement of 50 lines (the layout of its filter "Demobanken", with the texts its rules know), and a
// cash-book file and a chart-of-accounts file of another system (the district's filters).

#include <iterator>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringList>

#include "modules/bankdata/Bankdata.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "platform/Win1252.h"

namespace Bankdata {

namespace {

// Amounts are whole øre, negative for money going out, so the files are built without fractions.
// Kroner turns them into kroner text.
struct TLinie
{
    const char *Tekst;
    qint64 Oere;
};

constexpr TLinie kBanklinier[] = {
    {"NETTO Aarhus", -34575},
    {"SEAS-NVE el aconto", -185000},
    {"Mejeriet afregning mælk", 4825000},
    {"Dankort NETTO Brabrand", -21250},
    {"Foderstoffen A/S", -1250000},
    {"Overførsel fra opsparing", 500000},
    {"Lønoverførsel", -2430000},
    {"Indbetalingskort, nr. 71234", -98000},
    {"Slagteriet afregning", 6240000},
    {"Renter og gebyrer", -112000},
};

struct TKontoplanLinie
{
    int Konto;
    const char *Tekst;
};

constexpr TKontoplanLinie kKontoplan[] = {
    {1000, "Salg af korn"},
    {1200, "Salg af mælk"},
    {2000, "Foder"},
    {3100, "Brændstof"},
    {3300, "El og vand"},
    {5000, "Renter"},
    {5800, "Private hævninger"},
    {6000, "Bank"},
};

struct TKasselinie
{
    // Month times 100 plus day, without a year: 105 is 5 January and 302 is 2 March. The year is
    // put on when the file is written, so each row must be a valid day in every year.
    int MaanedDag;
    int Konto;
    const char *Tekst;
    qint64 Oere;
};

constexpr TKasselinie kKasselinier[] = {
    {105, 2000, "Foder, januar", -1480000},
    {112, 1200, "Mælk, december", 4610000},
    {118, 3100, "Diesel", -325050},
    {203, 3300, "El, 1. kvartal", -212500},
    {210, 5000, "Renter, kassekredit", -87525},
    {214, 5800, "Hævet til privat", -500000},
    {220, 1000, "Salg af hvede", 12875000},
    {302, 2000, "Foder, februar", -1395000},
};

// The sign is written apart from the number because the whole kroner alone would lose it: -50 øre
// has 0 whole kroner. -325050 gives "-3.250,50", with the Danish point and comma that the seeded
// filters have as separators.
QString Kroner(qint64 Oere)
{
    const QString heltal = QLocale(QLocale::Danish).toString(qAbs(Oere) / 100);
    return QStringLiteral("%1%2,%3")
        .arg(Oere < 0 ? QStringLiteral("-") : QString(), heltal)
        .arg(qAbs(Oere) % 100, 2, 10, QLatin1Char('0'));
}

QString DatoTekst(const QDate &Dag)
{
    return Dag.toString(QStringLiteral("dd-MM-yyyy"));
}

// Replaces a file already there. The last line gets its CR LF too, so every line ends alike.
bool Skriv(const QString &Sti, const QStringList &Linier, QString &Error)
{
    QFile fil(Sti);
    if (!fil.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || fil.write(Win1252::FromUnicode(Linier.join(QLatin1String("\r\n")) + QLatin1String("\r\n"))) < 0) {
        Error = QStringLiteral("%1: %2").arg(Sti, fil.errorString());
        return false;
    }
    return true;
}

} // namespace

bool WriteBankdataDemoFiles(const QString &Folder, QString &Error)
{
    if (!QDir().mkpath(Folder)) {
        Error = QStringLiteral("%1: the folder cannot be made").arg(Folder);
        return false;
    }
    // From the start of the demo's year up to today.
    const int aar = Hovedmodul::DemoAar();
    const QDate nytaar(aar, 1, 2);
    // Days from 2 January to today. If today lies before that day the count is held at 0, and all
    // lines get 2 January.
    const qint64 dage = std::max<qint64>(nytaar.daysTo(Hovedmodul::Idag()), 0);

    constexpr int kAntalBanklinier = 50;
    constexpr int kFoersteBankbilag = 9001;
    // The column order must follow the filter "Demobanken" in SeedFilterDemo: date 1, text 2,
    // amount 3, voucher 4.
    QStringList bank{QStringLiteral("Dato;Tekst;Beløb;Bilag")};
    for (int i = 0; i < kAntalBanklinier; ++i) {
        // The ten texts go round five times, and each round adds one more whole percent. In the
        // second round -34575 becomes -34575 - 345 = -34920.
        const TLinie &l = kBanklinier[std::size_t(i) % std::size(kBanklinier)];
        // The same payee's amount differs a little from month to month.
        const qint64 oere = l.Oere + l.Oere / 100 * (i / qsizetype(std::size(kBanklinier)));
        bank.append(QStringLiteral("%1;\"%2\";%3;%4")
                        .arg(DatoTekst(nytaar.addDays(dage * i / (kAntalBanklinier - 1))), QString::fromUtf8(l.Tekst),
                            Kroner(oere))
                        .arg(kFoersteBankbilag + i));
    }

    // Date, voucher, account, text and amount are columns 1 to 5 of the district's cash-book
    // filter.
    QStringList kasse{QStringLiteral("Dato;Bilag;Konto;Tekst;Beløb")};
    int bilag = 0;
    for (const TKasselinie &l : kKasselinier)
        kasse.append(QStringLiteral("%1;%2;%3;%4;%5")
                         .arg(DatoTekst(QDate(aar, l.MaanedDag / 100, l.MaanedDag % 100)))
                         .arg(++bilag)
                         .arg(l.Konto)
                         .arg(QString::fromUtf8(l.Tekst), Kroner(l.Oere)));

    QStringList kontoplan{QStringLiteral("Konto;Tekst")};
    for (const TKontoplanLinie &k : kKontoplan)
        kontoplan.append(QStringLiteral("%1;%2").arg(k.Konto).arg(QString::fromUtf8(k.Tekst)));

    const QDir mappe(Folder);
    // The first file that fails stops the rest; those written before it stay, and Error tells of
    // the one that failed.
    return Skriv(mappe.filePath(QStringLiteral("bankfil-oestergaard.csv")), bank, Error)
        && Skriv(mappe.filePath(QStringLiteral("kassefil-andet-system.csv")), kasse, Error)
        && Skriv(mappe.filePath(QStringLiteral("kontoplan-andet-system.csv")), kontoplan, Error);
}

} // namespace Bankdata
