// The printout of the stand-in's national calculation of Vinterhvede (110) for Østergård, as DEMO: its lines
// with their amounts, the criteria chosen and the page bands.

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "interfaces/budget/co/EnhedsKalkuleLandStateCO.h"
#include "kovtools/KOVDate.h"
#include "modules/budget/forms/udskrifter/UdskrivBudgetlandskalkule.h"
#include "platform/Kalender.h"
#include "platform/Udskrivning.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace StandinTest {
namespace UdskrivBudgetKalkuleStandinTest {

// One printer; the PDF it is handed is kept.
class TKalkuleKoe : public IPrintKoe
{
public:
    // Pdf is borrowed from the test and overwritten by each job, so only the last printout is
    // kept.
    explicit TKalkuleKoe(QByteArray *Pdf)
        : FPdf(Pdf)
    { }
    QStringList Printere() override { return {QStringLiteral("Kontor")}; }
    QString StandardPrinter() override { return QStringLiteral("Kontor"); }
    int UdskrivFil(const QString &, const QString &Fil, const QString &) override
    {
        QFile f(Fil);
        f.open(QIODevice::ReadOnly);
        *FPdf = f.readAll();
        return 1;
    }

private:
    QByteArray *FPdf;
};

class UdskrivBudgetKalkuleStandinTest : public BudgetSkaermTest
{
protected:
    // The queue points at a local of the test body, so it is taken out before the next test can
    // print.
    void TearDown() override
    {
        TUdskrivning::SetPrintKoe(nullptr);
        BudgetSkaermTest::TearDown();
    }
};

TEST_F(UdskrivBudgetKalkuleStandinTest, TheNationalCalculationPrintsItsLinesCriteriaAndPageBands)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const int aar = Kalender::IDag().year();
    TKOVDate fra;
    TKOVDate til;
    // Dates are given as the integer yyyymmdd: for 2026 this is 20260101, and the end below is
    // 20261231, so the period is the whole current year.
    fra.SetAsInteger(aar * 10000 + 101);
    til.SetAsInteger(aar * 10000 + 1231);
    TKOVObjectList *linier = nullptr;
    TKOVObjectList *kriterier = nullptr;
    // The call also fills linier and kriterier, which start as null. All three results belong to
    // the test, which frees them after printing.
    TEnhedsKalkuleLandStateCO *land = Facade()->listEnhedsKalkuleLand(
        FSystem->aktueltMedlem()->systemNummer(), 110, &fra, &til, linier, kriterier, false, 1);
    ASSERT_NE(land, nullptr);
    TKOVObjectList hoveder;
    hoveder.Add(land);
    QByteArray pdf;
    TUdskrivning::SetPrintKoe(std::make_unique<TKalkuleKoe>(&pdf));
    {
        // The printout works on the lists and dates by pointer, so the block ends its life before
        // they are freed.
        TUdskrivBudgetlandskalkule udskrift(&hoveder, {linier}, {kriterier}, true, nullptr, &fra, &til);
        udskrift.udskriv();
    }
    // Takes land out of the list before it is freed, so that hoveder is not left with a dead
    // pointer.
    hoveder.Clear();
    TKOVForretningsKlasse::Free(land);
    FreeAndNilObjectList(linier);
    FreeAndNilObjectList(kriterier);

    QTemporaryDir dir;
    QFile fil(dir.filePath(QStringLiteral("land.pdf")));
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
    fil.write(pdf);
    fil.close();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fil.fileName(), QStringLiteral("-")});
    // False on a failed start or after 30 seconds; stopping here keeps that apart from a printout
    // that lacks its text.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
    // The amounts are searched for in Danish format, with a point for thousands and a comma for
    // decimals; -810,00 also checks that the sign is printed.
    for (const char *s : {"110 Vinterhvede", "Enhedskalkule - Land", "12.000,00", "-810,00", "Side 1", "ejd. 4-10001",
             "Udvælgelseskriterier for mængde og pris", "Noter:"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(s))) << s << "\n" << tekst.toStdString();
}

} // namespace UdskrivBudgetKalkuleStandinTest
} // namespace StandinTest
