// "Udskriftsdialog - Budget" of Østergård's budget screen as DEMO, opened as the screen opens it: the choices
// follow the current line and column, "&Udskriv" prints the production budget and then the property
// calculations of the column (read through pdftotext), and without a printer the dialog says so and stays.

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "controls/Q27PageControl.h"
#include "controls/Q27TreeGrid.h"
#include "interfaces/budget/co/ProduktionsBudgetLinieStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/udskrifter/FUdskrivBudgetDialog.h"
#include "platform/Q27frxPreview.h"
#include "platform/Report.h"
#include "platform/Udskrivning.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace StandinTest {
namespace FUdskrivBudgetDialogTest {

// A print system with the given printers; the PDFs it is handed are kept, in order.
class TBudgetKoe : public IPrintKoe
{
public:
    // The queue borrows Pdf and never frees it. The list is a local of the test, so it has to live
    // for as long as jobs can be printed.
    TBudgetKoe(QStringList Printere, QList<QByteArray> *Pdf)
        : FPrintere(std::move(Printere))
        , FPdf(Pdf)
    { }
    QStringList Printere() override { return FPrintere; }
    // value(0) gives an empty name for an empty printer list, where at(0) would fail, so the same
    // class also serves the test without a printer.
    QString StandardPrinter() override { return FPrintere.value(0); }
    int UdskrivFil(const QString &, const QString &Fil, const QString &) override
    {
        // The whole file is read during the call, so the test does not depend on the file
        // afterwards. The result is the new list size: 1 for the first PDF, 2 for the second.
        QFile f(Fil);
        f.open(QIODevice::ReadOnly);
        FPdf->append(f.readAll());
        return int(FPdf->size());
    }

private:
    QStringList FPrintere;
    QList<QByteArray> *FPdf;
};

class FUdskrivBudgetDialogTest : public BudgetSkaermTest
{
protected:
    void SetUp() override
    {
        BudgetSkaermTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // screen would be built on a half-made fixture.
        if (HasFatalFailure())
            return;
        FSystem->SetUserName(QStringLiteral("DEMO"));
        FSkaerm = std::make_unique<TfrmBudget>();
        FSkaerm->resize(1280, 800);
        FSkaerm->show();
        Vent();
        FSkaerm->pagecntrlBudget->setCurrentWidget(FSkaerm->tabProduktion);
        Vent();
        // Vinterhvede's line and the first column where it has a calculation of the property's own.
        TKOVObjectList *alle = FSkaerm->gridProduktion->listeAlle();
        // There is no break, so the last line numbered 110 wins. A missing list or line leaves
        // FGren null, which the ASSERT after the loop reports.
        for (int i = 0; alle && i < alle->Count(); ++i) {
            auto *linie = dynamic_cast<TProduktionsBudgetLinieStateCO *>(alle->Objects(i));
            if (linie && linie->produktionsgrensNr() == 110)
                FGren = linie;
        }
        ASSERT_NE(FGren, nullptr);
        // Columns count from 1 and the five flags from 0, so column 3 reads kalkule[2]. The loop
        // ends once FKolonne is set, which gives the first match.
        for (int n = 1; n <= FSkaerm->AntalKolonner() && !FKolonne; ++n) {
            const bool kalkule[] = {FGren->isEjdKalkulekol1(), FGren->isEjdKalkulekol2(), FGren->isEjdKalkulekol3(),
                FGren->isEjdKalkulekol4(), FGren->isEjdKalkulekol5()};
            if (kalkule[n - 1])
                FKolonne = FSkaerm->Kolonne(n);
        }
        ASSERT_NE(FKolonne, nullptr) << "a column of Østergård's budget has Vinterhvede's property calculation";
    }

    // The dialog is created from the screen and works on its lists, so it goes first. The print
    // queue is set by a static call and points at a local of the test; it is taken out here even
    // when an ASSERT ended the test early.
    void TearDown() override
    {
        FDialog.reset();
        FSkaerm.reset();
        TUdskrivning::SetPrintKoe(nullptr);
        BudgetSkaermTest::TearDown();
    }

    // Replaces the dialog of an earlier call, whose pointer is then dead. FDialog keeps the
    // ownership of the one returned. A null Linie or Kolonne stands for no current line or column.
    TfrmUdskrivBudgetDialog *Aabn(TProduktionsBudgetLinieStateCO *Linie, TKolonneOpstillingStateCO *Kolonne)
    {
        FDialog.reset(TfrmQ27Dialog::Create<TfrmUdskrivBudgetDialog>(FSkaerm.get()));
        FDialog->Aabn(FSkaerm.get(), Linie, Kolonne, FSkaerm->gridProduktion->listeViste(),
            FSkaerm->gridProduktion->listeAlle(), true);
        FDialog->show();
        Vent();
        return FDialog.get();
    }

    // Writes the PDF to a temporary file and returns what pdftotext puts on its standard output
    // ("-"). If the program cannot start, the text is empty and the caller's contains checks fail.
    static QString Tekst(const QByteArray &Pdf)
    {
        QTemporaryDir dir;
        QFile fil(dir.filePath(QStringLiteral("budget.pdf")));
        fil.open(QIODevice::WriteOnly);
        fil.write(Pdf);
        // Closing flushes the bytes before the other process reads them.
        fil.close();
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fil.fileName(), QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    std::unique_ptr<TfrmBudget> FSkaerm;
    std::unique_ptr<TfrmUdskrivBudgetDialog> FDialog;
    // Both point at objects belonging to the screen: they are not freed here and are valid only
    // while FSkaerm lives.
    TProduktionsBudgetLinieStateCO *FGren = nullptr;
    TKolonneOpstillingStateCO *FKolonne = nullptr;
};

TEST_F(FUdskrivBudgetDialogTest, TheChoicesFollowTheCurrentLineAndColumn)
{
    struct TTilfaelde
    {
        bool Linie;
        bool Kolonne;
        bool Kalkuler;
        bool Aktuel;
        bool Vist;
        bool Alle;
        const char *Valgt;
    };
    // rbAktuel is enabled by the line alone; the check box and the other two buttons by the column
    // alone. With a column but no line the choice moves to rbAlleIAktuelKolonne. With neither,
    // rbAktuel stays chosen although it is disabled.
    const TTilfaelde tilfaelde[] = {
        {true, true, true, true, true, true, "rbAktuel"},
        {false, true, true, false, true, true, "rbAlleIAktuelKolonne"},
        {true, false, false, true, false, false, "rbAktuel"},
        {false, false, false, false, false, false, "rbAktuel"},
    };
    for (const TTilfaelde &t : tilfaelde) {
        TfrmUdskrivBudgetDialog *d = Aabn(t.Linie ? FGren : nullptr, t.Kolonne ? FKolonne : nullptr);
        SCOPED_TRACE(testing::Message() << "line " << t.Linie << ", column " << t.Kolonne);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Udskriftsdialog - Budget"));
        EXPECT_TRUE(d->cbProduktionsbudget->isChecked());
        EXPECT_EQ(d->cbEjendomskalkuler->isEnabled(), t.Kalkuler);
        EXPECT_EQ(d->rbAktuel->isEnabled(), t.Aktuel);
        EXPECT_EQ(d->rbVistIAktuelKolonne->isEnabled(), t.Vist);
        EXPECT_EQ(d->rbAlleIAktuelKolonne->isEnabled(), t.Alle);
        EXPECT_TRUE(d->findChild<QRadioButton *>(QString::fromLatin1(t.Valgt))->isChecked());
        EXPECT_TRUE(d->btnVisUdskrift->isDefault());
    }
}

TEST_F(FUdskrivBudgetDialogTest, PrintsTheProductionBudgetAndThenTheColumnsCalculations)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QList<QByteArray> pdf;
    TUdskrivning::SetPrintKoe(std::make_unique<TBudgetKoe>(QStringList{QStringLiteral("Kontor")}, &pdf));
    TfrmUdskrivBudgetDialog *d = Aabn(FGren, FKolonne);
    // Space toggles the box, so the test counts on it being unticked when the dialog opens; the
    // second PDF depends on it ending up ticked.
    QTest::keyClick(d->cbEjendomskalkuler, Qt::Key_Space);
    d->rbAlleIAktuelKolonne->setChecked(true);
    QTest::keyClick(d->btnUdskriv, Qt::Key_Space);
    Vent();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(pdf.size(), 2);

    // With Q27_UDSKRIFT set to a path, the production budget's PDF is also kept there for a look
    // by eye; this has no effect on the result.
    if (const QString sti = qEnvironmentVariable("Q27_UDSKRIFT"); !sti.isEmpty()) {
        QFile fil(sti);
        if (fil.open(QIODevice::WriteOnly))
            fil.write(pdf.at(0));
    }
    // The production budget: its branches with their DB figures as the grid shows them.
    const QString budget = Tekst(pdf.at(0));
    TQ27TreeGrid *grid = FSkaerm->gridProduktion;
    int dbKolonne = -1;
    // Finds the first grid column with the sub-caption "DB". Grid columns without a column object
    // are passed over, and -1 means none was found.
    for (int c = 0; c < grid->ColCount() && dbKolonne < 0; ++c) {
        if (grid->GetColumnByGridCol(c) && grid->GetColumnByGridCol(c)->SubCaption == QLatin1String("DB"))
            dbKolonne = c;
    }
    ASSERT_GE(dbKolonne, 0);
    int raekker = 0;
    for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) {
        auto *linie = dynamic_cast<TProduktionsBudgetLinieStateCO *>(grid->ObjectOfRow(r));
        // Only rows with a positive production branch number are compared; other rows are not
        // looked for in the printout.
        if (!linie || linie->produktionsgrensNr() <= 0)
            continue;
        ++raekker;
        EXPECT_TRUE(budget.contains(linie->linietekst())) << linie->linietekst().toStdString();
        const QString db = grid->Cells(dbKolonne, r).trimmed();
        // A blank cell is skipped because contains is true for an empty string and would prove
        // nothing. The figure is searched for in the whole text, so its place on the right row is
        // not checked.
        if (!db.isEmpty()) {
            EXPECT_TRUE(budget.contains(db)) << db.toStdString() << "\n" << budget.toStdString();
        }
    }
    // Guards against a loop that compared nothing: at least two branches must have been seen.
    EXPECT_GT(raekker, 1);
    for (const char *s : {"Budget", "Produktion", "Side 1", "DB", "ejd. 4-10001"})
        EXPECT_TRUE(budget.contains(QString::fromUtf8(s))) << s << "\n" << budget.toStdString();

    // The property calculations of the column, Vinterhvede's among them.
    const QString kalkuler = Tekst(pdf.at(1));
    for (const char *s : {"Vinterhvede, Østergård", "Enhedskalkule - Ejendom", "12.750,00", "Side 1"})
        EXPECT_TRUE(kalkuler.contains(QString::fromUtf8(s))) << s << "\n" << kalkuler.toStdString();
}

TEST_F(FUdskrivBudgetDialogTest, VisUdskriftPreviewsTheBudgetAndTheCurrentLinesCalculation)
{
    QList<QByteArray> pdf;
    TUdskrivning::SetPrintKoe(std::make_unique<TBudgetKoe>(QStringList{QStringLiteral("Kontor")}, &pdf));
    TfrmUdskrivBudgetDialog *d = Aabn(FGren, FKolonne);
    QTest::keyClick(d->cbEjendomskalkuler, Qt::Key_Space);
    QTest::keyClick(d->btnVisUdskrift, Qt::Key_Space);
    Vent();
    EXPECT_FALSE(d->isVisible());
    // The budget screen keeps the previews once the dialog is gone.
    FDialog.reset();
    // The previews are found as children of the screen by object name: one for the budget and one
    // for the calculation.
    const QList<QDialog *> vinduer = FSkaerm->findChildren<QDialog *>(QStringLiteral("frmKalkuleUdskrift"));
    ASSERT_EQ(vinduer.size(), 2);
    QStringList navne;
    for (QDialog *vindue : vinduer) {
        EXPECT_TRUE(vindue->isVisible());
        const auto *preview = vindue->findChild<TQ27frxPreview *>(QStringLiteral("frxPreview"));
        ASSERT_NE(preview, nullptr);
        EXPECT_GE(preview->PageCount(), 1);
        navne.append(preview->Report()->Name);
        // The list holds copies of the pointers, so deleting a window does not disturb the loop.
        // Its report name has to be read before this.
        delete vindue;
    }
    EXPECT_TRUE(navne.contains(QStringLiteral("Budgetkalkuler"))) << navne.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(pdf.isEmpty());
}

TEST_F(FUdskrivBudgetDialogTest, WithoutAPrinterTheDialogSaysSoAndStaysOpen)
{
    QList<QByteArray> pdf;
    TUdskrivning::SetPrintKoe(std::make_unique<TBudgetKoe>(QStringList{}, &pdf));
    TfrmUdskrivBudgetDialog *d = Aabn(FGren, FKolonne);
    for (QPushButton *knap : {d->btnUdskriv, d->btnVisUdskrift}) {
        // Cleared for each button, so that the comparison below demands exactly one message from
        // each press and none left over from the first.
        FBeskeder.clear();
        QTest::keyClick(knap, Qt::Key_Space);
        Vent();
        EXPECT_EQ(FBeskeder, QStringList{QStringLiteral("Der er ikke tilknyttet en Windows printer.")});
        EXPECT_TRUE(d->isVisible());
    }
    EXPECT_TRUE(pdf.isEmpty());
}

} // namespace FUdskrivBudgetDialogTest
} // namespace StandinTest
