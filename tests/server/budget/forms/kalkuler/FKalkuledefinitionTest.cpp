// "Kalkuledefinition" of this year's plant definition against the stand-in as the national administrator
// LANDSADM, keyboard first: a changed line is saved when left, the lookups fill their cells, the line copy
// asks before it copies and counts what it copied, the export writes the server's bytes and the printout
// holds the four slices. The product dialog on its own: the picker's start row, new and deleted products.

#include <memory>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include "common/VaelgFil.h"
#include "common/VentPaa.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/budget/co/BasisoplysningStateCO.h"
#include "interfaces/budget/co/KalkuleKopiStateCO.h"
#include "interfaces/budget/co/MaanedsFordelingsStateCO.h"
#include "interfaces/budget/co/ProduktStateCO.h"
#include "interfaces/budget/i/KommasepareretRapportSoegeParamState.h"
#include "kovtools/KOVDate.h"
#include "modules/budget/businessclasses/KalkuledefinitionStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionslinieStateCO.h"
#include "modules/budget/forms/FBasisoplysninger.h"
#include "modules/budget/forms/dialoger/FMaanedsFordelingsKodeDialog.h"
#include "modules/budget/forms/kalkuler/FKalkuleLinieKopi.h"
#include "modules/budget/forms/kalkuler/FKalkuledefinition.h"
#include "modules/budget/forms/kalkuler/FProdukt.h"
#include "modules/budget/forms/udskrifter/UdskrivKalkuledefinition.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "platform/Udskrivning.h"
#include "server/budget/forms/BudgetSkaermFixture.h"
#include "server/budget/forms/FilFanger.h"

namespace StandinTest {
namespace FKalkuledefinitionTest {

// Stands in for the print queue and keeps the printed PDF in a byte array of the test. The array
// is only borrowed, so nothing may be printed through this queue once the array is gone.
class TPdfKoe : public IPrintKoe
{
public:
    explicit TPdfKoe(QByteArray *Pdf)
        : FPdf(Pdf)
    { }
    // One printer, which is also the default, so a printout finds its target on a machine without
    // any.
    QStringList Printere() override { return {QStringLiteral("Kontor")}; }
    QString StandardPrinter() override { return QStringLiteral("Kontor"); }
    // Reads the whole file during the call, so the bytes stay available whatever happens to the
    // file afterwards. A second printout replaces the first.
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

// Drives the definition screen by keyboard and checks the result twice: in the line objects behind
// the grid and in a fresh fetch from the server. Aabn has to come first, because Grid, Kol, Linie
// and the typing helpers all go through FSkaerm. A changed line is stored only when its row is
// left, so tests press Down before they call ServerLinier.
class FKalkuledefinitionTest : public BudgetSkaermTest
{
protected:
    void SetUp() override
    {
        BudgetSkaermTest::SetUp();
        if (HasFatalFailure())
            return;
        // Replaces the base's session; the last argument 0 means no property is chosen. The test
        // of the chart of accounts logs in again with one.
        LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), 12, 0);
    }

    // The screen goes before the definitions it was opened on. The print queue is set through a
    // static call and would otherwise outlast the test, still pointing at a byte array that no
    // longer exists.
    void TearDown() override
    {
        FSkaerm.reset();
        FreeAndNilObjectList(FDefinitioner);
        TUdskrivning::SetPrintKoe(nullptr);
        BudgetSkaermTest::TearDown();
    }

    // This year's plant definition (lines 10, 20, 30, 40, 90); the pig definition has no lines.
    TKalkuledefinitionStateCO *Definition(const char *Navn = "Planteavl")
    {
        // Fetched once and kept, so repeated calls give the same object for as long as the test
        // runs.
        if (!FDefinitioner)
            FDefinitioner = Facade()->listKalkuleDefinition();
        TKalkuledefinitionStateCO *fundet = nullptr;
        for (int i = 0; i < FDefinitioner->Count(); ++i) {
            auto *d = static_cast<TKalkuledefinitionStateCO *>(FDefinitioner->Objects(i));
            // Among definitions of the same name the latest start date wins. With dates 45000 and
            // 45366 the second replaces the first; in the opposite order 45000 > 45366 is false
            // and the first stays. On equal dates the one met first is kept, and an unknown name
            // gives null.
            if (d->navn() == QLatin1String(Navn)
                && (!fundet || d->periodeFra()->AsInteger() > fundet->periodeFra()->AsInteger()))
                fundet = d;
        }
        return fundet;
    }

    TfrmKalkuledefinition *Aabn()
    {
        FSkaerm.reset(TfrmQ27Dialog::Create<TfrmKalkuledefinition>());
        FSkaerm->Aabn(Definition());
        FSkaerm->show();
        FSkaerm->activateWindow();
        // EXPECT rather than ASSERT, since ASSERT returns without a value and this method has to
        // return the screen.
        EXPECT_TRUE(QTest::qWaitForWindowActive(FSkaerm.get()));
        // Run by hand so that the enabled state of menu items can be read at once.
        FSkaerm->UpdateControlStates();
        return FSkaerm.get();
    }

    TQ27BudgetGrid *Grid() const { return FSkaerm->grid; }
    // Columns are found by the property they show, so the tests do not depend on their order.
    int Kol(const char *Egenskab) const { return Kolonne(Grid(), QString::fromLatin1(Egenskab)); }
    // Index counts data rows from 0. It must be below the number of lines: the empty new-line row
    // at the end of the grid has no object in the list.
    TKalkuledefinitionslinieStateCO *Linie(int Index) const
    {
        return static_cast<TKalkuledefinitionslinieStateCO *>(Grid()->GetObjectList()->Objects(Index));
    }
    void Gaa(const char *Egenskab, int Index) const
    {
        QApplication::setActiveWindow(FSkaerm.get());
        Grid()->setFocus();
        // Index 0 is the first row below the headings. An index equal to the number of lines
        // reaches the empty new-line row.
        Grid()->FocusCell(Kol(Egenskab), Grid()->FixedRows() + Index, true);
        QCoreApplication::processEvents();
        FSkaerm->UpdateControlStates();
    }
    // The lookup key of the current cell.
    void F4() const { QTest::keyClick(Grid()->Editor() ? Grid()->Editor() : Grid(), Qt::Key_F4); }
    // Types Tekst over the cell's value, as a user does after selecting it.
    void Indtast(int Kolonne, int Index, const QString &Tekst) const
    {
        QApplication::setActiveWindow(FSkaerm.get());
        Grid()->setFocus();
        Grid()->GotoCell(Kolonne, Grid()->FixedRows() + Index);
        QCoreApplication::processEvents();
        // Null both when the cell has no editor and when the editor is something other than a line
        // edit. The ASSERT leaves only this helper; the calling test goes on.
        auto *felt = qobject_cast<QLineEdit *>(Grid()->Editor());
        ASSERT_NE(felt, nullptr) << "column " << Kolonne << " of line " << Index << " is editable";
        felt->setFocus();
        // Selected first so that the keys replace the old value; otherwise 25 typed into a cell
        // showing 0 would be joined to that 0.
        felt->selectAll();
        QTest::keyClicks(felt, Tekst);
        // Puts the typed value into the line object without leaving the row, so nothing is stored
        // on the server yet.
        Grid()->UpdateCurrentCell();
    }
    // A key where the user is.
    void Tast(Qt::Key Tast, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) const
    {
        // Back from a dialog the screen is the active window again.
        if (!QApplication::focusWidget()) {
            QApplication::setActiveWindow(FSkaerm.get());
            Grid()->setFocus();
        }
        // The key goes to whichever widget has the focus, cell editor or grid, just as it would
        // for a user.
        QWidget *felt = QApplication::focusWidget();
        ASSERT_NE(felt, nullptr);
        QTest::keyClick(felt, Tast, Modifiers);
        QCoreApplication::processEvents();
    }

    // The definition's lines as the server now has them, by number.
    QMap<int, TKalkuledefinitionslinieStateCO *> ServerLinier()
    {
        // Fetched anew on each call, so the tests see what was stored and not the screen's own
        // objects.
        TKOVObjectList *liste = Facade()->listKalkuleLinier(Definition()->ObjectID());
        // The lists are kept until the fixture is destroyed, so line pointers from an earlier call
        // stay valid after the next one.
        FLaest.push_back(std::unique_ptr<TKOVObjectList, void (*)(TKOVObjectList *)>(
            liste, [](TKOVObjectList *L) { FreeAndNilObjectList(L); }));
        // If two lines shared a number the later one would replace the earlier. A missing list
        // gives an empty map, and value() of an absent number gives null.
        QMap<int, TKalkuledefinitionslinieStateCO *> linier;
        for (int i = 0; liste && i < liste->Count(); ++i) {
            auto *l = static_cast<TKalkuledefinitionslinieStateCO *>(liste->Objects(i));
            linier.insert(l->linienr(), l);
        }
        return linier;
    }

    // Reads pct01 to pct24 by property name, padded to two digits, so month 3 becomes pct03. The
    // list counts from 0: pct15 is at index 14. The first twelve belong to the year before, the
    // last twelve to the budget year.
    static QList<double> Procenter(const TKalkuledefinitionslinieStateCO *L)
    {
        QList<double> pct;
        for (int m = 1; m <= 24; ++m)
            pct.append(const_cast<TKalkuledefinitionslinieStateCO *>(L)
                           ->GetPropertyByName(QStringLiteral("pct%1").arg(m, 2, 10, QLatin1Char('0')))
                           .toDouble());
        return pct;
    }

    std::unique_ptr<TfrmKalkuledefinition> FSkaerm;
    // Owned here as a raw pointer: filled by the first call of Definition and released in
    // TearDown.
    TKOVObjectList *FDefinitioner = nullptr;
    // Each entry carries its own deleter, so a list is released through FreeAndNilObjectList and
    // not by a plain delete.
    std::vector<std::unique_ptr<TKOVObjectList, void (*)(TKOVObjectList *)>> FLaest;
};

TEST_F(FKalkuledefinitionTest, OpensTheDefinitionsLinesInSeventyThreeColumnsWithTheIntervalMarker)
{
    TfrmKalkuledefinition *d = Aabn();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Kalkuledefinition Planteavl"));
    EXPECT_EQ(Grid()->ColCount(), TfrmKalkuledefinition::KolonneAntal);
    ASSERT_EQ(Grid()->GetObjectList()->Count(), 5);
    // Five lines and one empty row make six below the headings.
    EXPECT_EQ(Grid()->RowCount(), Grid()->FixedRows() + 6) << "the empty new-line row at the end";
    QList<int> numre;
    for (int i = 0; i < 5; ++i)
        numre.append(Linie(i)->linienr());
    EXPECT_EQ(numre, (QList<int>{10, 20, 30, 40, 90}));
    // Line 20 draws on two account intervals, line 10 on one.
    EXPECT_EQ(Linie(1)->kontoIntervalAntal(), 2);
    EXPECT_EQ(Grid()->Cells(TfrmKalkuledefinition::MarkoerKolonne, Grid()->FixedRows() + 1),
        TUdskrivKalkuledefinition::Markoer);
    EXPECT_EQ(Grid()->Cells(TfrmKalkuledefinition::MarkoerKolonne, Grid()->FixedRows()), QString());
    EXPECT_EQ(Grid()->Cells(Kol("produkt"), Grid()->FixedRows()).trimmed(), QStringLiteral("110"));

    // "&Kopi" only for a saved line; "Basisoplysninger..." only in the four item columns.
    Gaa("tekst", 0);
    EXPECT_TRUE(d->mniKopi->isEnabled());
    EXPECT_FALSE(d->mniBasisoplysninger->isEnabled());
    Gaa("pris1", 0);
    EXPECT_TRUE(d->mniBasisoplysninger->isEnabled());
    Gaa("tekst", 5);
    EXPECT_FALSE(d->mniKopi->isEnabled());
    // Takes a picture of the screen only when the environment variable names a file; otherwise the
    // test leaves nothing behind.
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        d->grab().save(sti);
}

TEST_F(FKalkuledefinitionTest, AChangedLineIsSavedWhenLeftAndANewOneWithItsNumber)
{
    Aabn();
    Indtast(Kol("tekst"), 0, QStringLiteral("Udbytte, korn"));
    // Leaving the row is what stores it. Without this key the server would still have the old
    // text.
    Tast(Qt::Key_Down);
    Vent();
    EXPECT_EQ(PanelTekst(FSkaerm->fmErrorPanel), QString());
    EXPECT_EQ(ServerLinier().value(10)->tekst(), QStringLiteral("Udbytte, korn"));

    // Ctrl+Y puts a new line below line 20; it is stored once the user leaves it.
    // The cell editor keeps Ctrl+Y for its own redo; on the grid it is the screen's.
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(Grid()->GetObjectList()->Count(), 6);
    // A new id shows that the line exists only on the screen so far.
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(Linie(2)));
    Indtast(Kol("linienr"), 2, QStringLiteral("25"));
    Indtast(Kol("tekst"), 2, QStringLiteral("Kalk"));
    // Number and text are typed in the same row, so the line is stored once, with both values.
    Tast(Qt::Key_Down);
    Vent();
    const auto linier = ServerLinier();
    ASSERT_TRUE(linier.contains(25)) << PanelTekst(FSkaerm->fmErrorPanel).toStdString();
    EXPECT_EQ(linier.value(25)->tekst(), QStringLiteral("Kalk"));

    // Ctrl+Del deletes it without asking.
    Gaa("tekst", 2);
    ASSERT_EQ(Linie(2)->linienr(), 25);
    QTest::keyClick(Grid(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_FALSE(ServerLinier().contains(25));
    EXPECT_EQ(Linie(2)->linienr(), 30);
    // FBeskeder collects the texts of message boxes; empty means that no question was asked.
    EXPECT_TRUE(FBeskeder.isEmpty());

    // "&Kopi" of line 10: number 0 and no text, directly below it, not yet stored.
    Gaa("tekst", 0);
    FSkaerm->mniKopi->trigger();
    EXPECT_EQ(Linie(1)->linienr(), 0);
    EXPECT_EQ(Linie(1)->tekst(), QString());
    EXPECT_EQ(Linie(1)->produkt(), Linie(0)->produkt());
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(Linie(1)));
}

TEST_F(FKalkuledefinitionTest, TypedDistributionCodesAreLookedUpAndTypedPercentagesDropTheCode)
{
    Aabn();
    // An unknown code marks the cell with 1810017; a negative one is taken as 0, which is unknown too.
    for (const char *kode : {"77", "-5"}) {
        SCOPED_TRACE(kode);
        // Cleared for each code; otherwise the error from 77 would let the check for -5 pass on
        // its own.
        FSkaerm->fmErrorPanel->RydFejl();
        Indtast(Kol("fordelingsKode"), 1, QString::fromLatin1(kode));
        EXPECT_TRUE(FSkaerm->fmErrorPanel->HarFejlkode(TfrmKalkuledefinition::FordelingskodeUkendt));
        EXPECT_EQ(PanelTekst(FSkaerm->fmErrorPanel), QStringLiteral("Fordelingskoden findes ikke."));
    }
    // Neither refused code has stayed in the line.
    EXPECT_EQ(Linie(1)->fordelingsKode(), 0);

    // Code 4: its 24 percentages, the year before empty.
    FSkaerm->fmErrorPanel->RydFejl();
    Indtast(Kol("fordelingsKode"), 1, QStringLiteral("4"));
    EXPECT_FALSE(FSkaerm->fmErrorPanel->HarFejl()) << PanelTekst(FSkaerm->fmErrorPanel).toStdString();
    EXPECT_EQ(Linie(1)->fordelingsKode(), 4);
    // The second half of the 24, the budget year: 25 in months 3, 6, 9 and 12, together 100.
    EXPECT_EQ(Procenter(Linie(1)).mid(12), (QList<double>{0, 0, 25, 0, 0, 25, 0, 0, 25, 0, 0, 25}));
    EXPECT_EQ(Procenter(Linie(1)).mid(0, 12), QList<double>(12, 0.0));

    // A typed percentage keeps the others and leaves the code; the line is saved when left.
    Indtast(Kol("pct15"), 1, QStringLiteral("20"));
    // The line no longer matches code 4, so the code falls back to 0. Month 3 is now 20 while
    // month 6 keeps its 25.
    EXPECT_EQ(Linie(1)->fordelingsKode(), 0);
    EXPECT_EQ(Procenter(Linie(1)).at(14), 20);
    EXPECT_EQ(Procenter(Linie(1)).at(17), 25);
    Tast(Qt::Key_Down);
    Vent();
    const TKalkuledefinitionslinieStateCO *gemt = ServerLinier().value(20);
    // The line is stored although its percentages now add up to 20 + 25 + 25 + 25 = 95.
    EXPECT_EQ(gemt->fordelingsKode(), 0);
    EXPECT_EQ(Procenter(gemt).at(14), 20);
}

TEST_F(FKalkuledefinitionTest, F4OnTheCodeCopiesTheChosenCodeAndItsFirstTwentyFourPercentages)
{
    Aabn();
    Gaa("fordelingsKode", 0);
    I<TfrmMaanedsFordelingsKodeDialog>([](TfrmMaanedsFordelingsKodeDialog *D) {
        EXPECT_TRUE(D->btnOverfoer->isEnabled());
        const TKOVObjectList *koder = D->grMain->GetObjectList();
        // Looks the code up in the object list and uses its index as the grid row, which requires
        // the grid to show the list in the same order.
        for (int i = 0; koder && i < koder->Count(); ++i)
            if (static_cast<TMaanedsFordelingsStateCO *>(koder->Objects(i))->kode() == 3)
                D->grMain->GotoCell(1, D->grMain->FixedRows() + i);
        QTest::mouseClick(D->btnOverfoer, Qt::LeftButton);
    });
    F4();
    Vent();
    EXPECT_EQ(Linie(0)->fordelingsKode(), 3);
    // Code 3 puts 30, 40 and 30 in months 3 to 5 of the budget year, and the rest are 0.
    EXPECT_EQ(Procenter(Linie(0)).mid(12), (QList<double>{0, 0, 30, 40, 30, 0, 0, 0, 0, 0, 0, 0}));
    Tast(Qt::Key_Down);
    Vent();
    EXPECT_EQ(ServerLinier().value(10)->fordelingsKode(), 3);
}

TEST_F(FKalkuledefinitionTest, TheProductAndBasisLookupsFillTheirCells)
{
    Aabn();
    // The picker starts at the cell's product and hands the chosen one back.
    Gaa("produkt", 0);
    int start = 0;
    I<TfrmProdukt>([&start](TfrmProdukt *D) {
        // Read before the row is changed, as this is where the picker opened; -1 stands for no
        // current product.
        start = D->AktueltProdukt() ? D->AktueltProdukt()->produktNr() : -1;
        EXPECT_TRUE(D->btnOverfoer->isEnabled());
        // The third row, which is product 120 of the three products 20, 110 and 120.
        D->grProdukt->GotoCell(0, D->grProdukt->FixedRows() + 2);
        QTest::mouseClick(D->btnOverfoer, Qt::LeftButton);
    });
    F4();
    Vent();
    EXPECT_EQ(start, 110);
    EXPECT_EQ(Linie(0)->produkt(), 120);

    // "Basisoplysninger..." in "Pris 1": the search (F5) and the transfer of the last number found.
    Gaa("pris1", 0);
    // Stays -1 if an ASSERT inside the lambda fails, since that leaves only the lambda. The check
    // after the dialog then stops the test.
    int valgt = -1;
    I<Tfrmbasisoplysninger>([&valgt](Tfrmbasisoplysninger *D) {
        EXPECT_EQ(D->lbKolnavn->text(), QStringLiteral("Pris 1"));
        QTest::keyClick(D, Qt::Key_F5);
        const TKOVObjectList *fundne = D->grLinier->GetObjectList();
        ASSERT_TRUE(fundne && fundne->Count() > 0);
        // The last hit: with n numbers found it is n - 1 rows below the first.
        D->grLinier->GotoCell(0, D->grLinier->FixedRows() + fundne->Count() - 1);
        valgt = static_cast<TBasisoplysningStateCO *>(fundne->Objects(fundne->Count() - 1))->basisNummer();
        QTest::mouseClick(D->pbOverfoer, Qt::LeftButton);
    });
    FSkaerm->mniBasisoplysninger->trigger();
    Vent();
    ASSERT_GT(valgt, 0);
    // The cell takes the number of the basis item, not a price.
    EXPECT_EQ(Linie(0)->pris1(), valgt);
    Tast(Qt::Key_Down);
    Vent();
    EXPECT_EQ(ServerLinier().value(10)->produkt(), 120);
    EXPECT_EQ(ServerLinier().value(10)->pris1(), valgt);
}

TEST_F(FKalkuledefinitionTest, F4OnAnAccountCellTransfersTheAccountChosenInTheChart)
{
    // The chart of accounts is a property's.
    LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), 12, kEjendom);
    Aabn();
    Gaa("kontonummerTil", 0);
    int taget = 0;
    bool overfoer = false;
    I<TfrmKontoplanDialog>([&taget, &overfoer](TfrmKontoplanDialog *D) {
        TFmKontoplan *frame = D->frameKontoplan;
        // The chart is loaded in the background, so the account can be sought only once the frame
        // is ready and no fetch is running.
        ASSERT_TRUE(VentPaa([frame] { return frame->faerdig() && !frame->henter(); }, 10000));
        frame->GaaTilKonto(101005);
        // Going to an account may start another fetch, and until it ends there may be no current
        // account. Hence the test for null before the number is compared.
        ASSERT_TRUE(VentPaa(
            [frame] {
                const TKontoStateCO *konto = frame->AktuelKonto();
                return !frame->henter() && konto && konto->kontonummer()->AsInteger() == 101005;
            },
            10000));
        // Stored before the transfer, so the cell can later be compared with what was really
        // current in the chart.
        taget = frame->AktuelKonto()->kontonummer()->AsInteger();
        D->UpdateControlStates();
        overfoer = D->pbOverfoer->isEnabled();
        // click() on a disabled button does nothing, which is why the enabled state is noted just
        // before.
        D->pbOverfoer->click();
    });
    F4();
    Vent();
    EXPECT_TRUE(overfoer);
    ASSERT_EQ(taget, 101005);
    ASSERT_NE(Linie(0)->kontonummerTil(), nullptr);
    EXPECT_EQ(Linie(0)->kontonummerTil()->AsInteger(), 101005);
    // After the dialog the grid is still on the cell the lookup was called from.
    EXPECT_EQ(Grid()->Col(), Kol("kontonummerTil"));
    Tast(Qt::Key_Down);
    Vent();
    // The server's line gives the account's specification on its own: 101005 comes back with 5.
    EXPECT_EQ(ServerLinier().value(10)->kontoSpecTil(), 5);
}

// Needs neither server nor login, so it runs without the fixture. Zero and one have wordings of
// their own; other counts take the plural, as 12 does.
TEST(FKalkuleLinieKopiAntal, TheCountTextOfTheCopy)
{
    struct TTilfaelde
    {
        int Antal;
        const char *Tekst;
    };
    for (const TTilfaelde &t :
        {TTilfaelde{0, "Ingen kalkulelinier"}, TTilfaelde{1, "1 kalkulelinie"}, TTilfaelde{12, "12 kalkulelinier"}})
        EXPECT_EQ(TfrmKalkuleLinieKopi::AntalTekst(t.Antal), QString::fromLatin1(t.Tekst));
}

TEST_F(FKalkuledefinitionTest, TheLineCopyAsksFirstNeedsATickedDefinitionAndAsksBeforeOverwriting)
{
    Aabn();
    Gaa("tekst", 0);
    QString panel;
    QString antal;
    // Used for all three rounds. It fills panel and antal while the dialog is open, because the
    // tests read them after it has closed.
    const auto kopier = [&panel, &antal](TfrmKalkuleLinieKopi *D, bool Vaelg) {
        ASSERT_EQ(D->grKopiKalkuleLinier->GetObjectList()->Count(), 2) << "the source and the pig definition";
        EXPECT_EQ(D->Kilde()->kopierFraTil(), QStringLiteral("Kopier fra"));
        EXPECT_EQ(D->Kilde()->fraLinieNr(), 10);
        if (Vaelg) {
            D->grKopiKalkuleLinier->setFocus();
            // The second row is the pig definition; the first is the source.
            D->grKopiKalkuleLinier->FocusCell(
                TfrmKalkuleLinieKopi::VaelgKolonne, D->grKopiKalkuleLinier->FixedRows() + 1, true);
            ASSERT_NE(D->grKopiKalkuleLinier->Editor(), nullptr);
            QTest::keyClick(D->grKopiKalkuleLinier->Editor(), Qt::Key_Space);
            D->grKopiKalkuleLinier->UpdateCurrentCell();
            // Makes sure the tick has reached the selection before the copy starts.
            ASSERT_EQ(D->Udvalgte()->Count(), 1);
        }
        QTest::mouseClick(D->btnKopier, Qt::LeftButton);
        panel = PanelTekst(D->fmErrorPanel);
        antal = D->btnKopier->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled");
    };

    // Nothing ticked: the question, the overlap check, then "Ingen kalkuler valgt".
    I<TfrmKalkuleLinieKopi>([&kopier](TfrmKalkuleLinieKopi *D) { kopier(D, false); });
    FSkaerm->mniKopieringAfKalkulelinier->trigger();
    // The question comes even with nothing ticked; only after Yes is the selection found to be
    // empty.
    EXPECT_EQ(FBeskeder, QStringList{QStringLiteral("Vil du starte kopieringen?")});
    EXPECT_EQ(FTitler, QStringList{QString::fromUtf8("Bekræft")});
    EXPECT_EQ(panel, QStringLiteral("Ingen kalkuler valgt"));

    // The pig definition ticked: line 10 copied, counted, "&Kopier" disabled.
    FBeskeder.clear();
    I<TfrmKalkuleLinieKopi>([&kopier](TfrmKalkuleLinieKopi *D) { kopier(D, true); });
    FSkaerm->mniKopieringAfKalkulelinier->trigger();
    // Only the start question: the pig definition had no lines, so nothing could be overwritten.
    EXPECT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(panel, QStringLiteral("1 kalkulelinie er kopieret."));
    EXPECT_EQ(antal, QStringLiteral("disabled"));
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkuledef_linie l JOIN budget_kalkuledef d ON d.id = "
                    "l.kalkuledef_id WHERE d.navn = 'Svineproduktion' AND l.linienr = 10"),
        1);

    // Again: the line now overlaps, 1810371 asks with the count, and No copies nothing.
    FBeskeder.clear();
    // Answers No to the question about overwriting and Yes to the rest. The texts are still
    // collected, as the checks below count them.
    SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
        FBeskeder.append(Request.Text);
        return Request.Text.contains(QLatin1String("overskrive")) ? KOVMessageBox::IDNO : KOVMessageBox::IDYES;
    });
    I<TfrmKalkuleLinieKopi>([&kopier](TfrmKalkuleLinieKopi *D) { kopier(D, true); });
    FSkaerm->mniKopieringAfKalkulelinier->trigger();
    // First the start question, then the one about overwriting.
    ASSERT_EQ(FBeskeder.size(), 2);
    EXPECT_TRUE(FBeskeder.at(1).startsWith(QStringLiteral("1 af de valgte kalkuler"))) << FBeskeder.at(1).toStdString();
    // The button is disabled only after a copy that was carried out; after No the user can try
    // again.
    EXPECT_EQ(antal, QStringLiteral("enabled"));
}

TEST_F(FKalkuledefinitionTest, AFailedOverlapCheckCopiesNothing)
{
    Aabn();
    Gaa("tekst", 0);
    QString panel;
    // The tick is set while the definition still exists, so the failure arises in the check on the
    // server and not in the selection.
    I<TfrmKalkuleLinieKopi>([this, &panel](TfrmKalkuleLinieKopi *D) {
        TQ27BudgetGrid *g = D->grKopiKalkuleLinier;
        g->setFocus();
        g->FocusCell(TfrmKalkuleLinieKopi::VaelgKolonne, g->FixedRows() + 1, true);
        QCoreApplication::processEvents();
        ASSERT_NE(g->Editor(), nullptr);
        QTest::keyClick(g->Editor(), Qt::Key_Space);
        g->UpdateCurrentCell();
        ASSERT_EQ(D->Udvalgte()->Count(), 1);
        // The ticked definition goes away on the server meanwhile: the check cannot count its lines.
        Facade()->deleteKalkuleDefinitioner({D->Udvalgte()->Objects(0)->ObjectID()});
        QTest::mouseClick(D->btnKopier, Qt::LeftButton);
        panel = PanelTekst(D->fmErrorPanel);
    });
    FSkaerm->mniKopieringAfKalkulelinier->trigger();
    EXPECT_EQ(panel, QStringLiteral("Kalkulen, der skal kopieres til eller fra, findes ikke."));
    // The server's log shows that the copy itself was never requested, which the panel text alone
    // would not prove.
    EXPECT_EQ(FServer->Log().count(QStringLiteral("kopierKalkuleLinier")), 0);
}

TEST_F(FKalkuledefinitionTest, TheExportWritesTheServersBytesToTheChosenCsvAndOpensIt)
{
    Aabn();
    QTemporaryDir mappe;
    // Must exist before the export starts, as it catches the file that would otherwise be opened
    // on the desktop.
    const TFilFanger fanger;
    QString forslag;
    I<QDialog>([&forslag, &mappe](QDialog *Dialog) {
        auto *d = qobject_cast<QFileDialog *>(Dialog);
        ASSERT_NE(d, nullptr);
        // The suggested name has to be read before another file is chosen in the dialog.
        forslag = d->selectedFiles().value(0);
        VaelgFil(d, mappe.filePath(QStringLiteral("eksport")));
    });
    QTest::mouseClick(FSkaerm->sbUdlaesExcel, Qt::LeftButton);
    Vent();
    EXPECT_TRUE(forslag.endsWith(QStringLiteral("kalkuledefinitioner.csv"))) << forslag.toStdString();
    // The name was given as eksport without an ending; the export has added .csv.
    const QString fil = mappe.filePath(QStringLiteral("eksport.csv"));
    // Exactly one file was opened, and it is the one just written.
    ASSERT_EQ(fanger.Filer, QStringList{fil});
    QFile skrevet(fil);
    ASSERT_TRUE(skrevet.open(QIODevice::ReadOnly));
    auto param = std::make_shared<budget::TKommasepareretRapportSoegeParamState>();
    param->setId(Definition()->ObjectID());
    QByteArray server;
    Facade()->hentKommasepareretRapport(2, param, server);
    // Without this, two empty results would count as equal in the next check.
    EXPECT_FALSE(server.isEmpty());
    EXPECT_EQ(skrevet.readAll(), server);
}

TEST_F(FKalkuledefinitionTest, CtrlPPrintsTheGridAsAPdfOfFourSlices)
{
    Aabn();
    QByteArray pdf;
    // The queue is in place before the key is pressed, so the printout lands in the byte array.
    TUdskrivning::SetPrintKoe(std::make_unique<TPdfKoe>(&pdf));
    QTest::keyClick(FSkaerm.get(), Qt::Key_P, Qt::ControlModifier);
    // Checked before the search for pdftotext, so a machine without that program still proves that
    // a PDF was made.
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    QFile fil(dir.filePath(QStringLiteral("kalkuledefinition.pdf")));
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
    fil.write(pdf);
    // Closed so that the content is on disk before the other program reads it.
    fil.close();
    QProcess p;
    // The dash sends the text to standard output, from where it is read below.
    p.start(QStringLiteral("pdftotext"), {fil.fileName(), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
    // The caption, a line's text, and a title of each slice.
    for (const char *t : {"Kalkuledefinition Planteavl", "Udbytte", "Kontointerval", "Linietype", "Mængde 1",
             "Fordelingskode", "Månedsfordeling år 0", "Side 1"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(t))) << t;
}

TEST_F(FKalkuledefinitionTest, CtrlUPreviewsThePrintoutInAWindowOfItsOwn)
{
    Aabn();
    QByteArray pdf;
    TUdskrivning::SetPrintKoe(std::make_unique<TPdfKoe>(&pdf));
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_U, Qt::ControlModifier);
    // The preview is found by object name among the screen's children. It does not block: the key
    // press returns while the window stays open.
    auto *vindue = FSkaerm->findChild<QDialog *>(QStringLiteral("frmKalkuledefinitionUdskrift"));
    ASSERT_NE(vindue, nullptr);
    EXPECT_TRUE(vindue->isVisible());
    EXPECT_EQ(vindue->windowTitle(), QStringLiteral("Kalkuledefinition Planteavl - Udskrift"));
    EXPECT_TRUE(pdf.isEmpty()) << "a preview prints nothing";
    vindue->close();
}

// Takes over the login and the clean-up but opens the product dialog directly. Aabn is not called,
// so the helpers that use FSkaerm must not be used here.
class FProduktTest : public FKalkuledefinitionTest
{
protected:
    // The product current when the picker opens at Start.
    int StartRaekke(int Start)
    {
        int nr = -1;
        I<TfrmProdukt>([&nr](TfrmProdukt *D) {
            nr = D->AktueltProdukt() ? D->AktueltProdukt()->produktNr() : -1;
            QTest::mouseClick(D->btnOK, Qt::LeftButton);
        });
        TProduktStateCO *produkt = nullptr;
        // Closing with OK transfers nothing, so false is returned even though a product was
        // current.
        EXPECT_FALSE(TfrmProdukt::Vaelg(Start, true, produkt));
        return nr;
    }
};

TEST_F(FProduktTest, ThePickerStartsAtTheProductOrTheNearestBelowIt)
{
    // 110 is found as it is; 115 falls back to 110, the nearest below; 5 has none below it and
    // gets the first, 20; 999 ends at the last, 120.
    struct TTilfaelde
    {
        int Start;
        int Aktuel;
    };
    // Products 20, 110 and 120.
    for (const TTilfaelde &t : {TTilfaelde{110, 110}, TTilfaelde{115, 110}, TTilfaelde{5, 20}, TTilfaelde{999, 120}})
        EXPECT_EQ(StartRaekke(t.Start), t.Aktuel) << t.Start;
}

// Opened as the main window's "Produkter..." opens it: for maintenance, nothing to transfer.
TEST_F(FProduktTest, ANewProductIsSavedWhenLeftAndDeletedWithoutAsking)
{
    // The national administrator keeps products from a district of his own.
    FSystem->SetAktuelKredsnr(775);
    // Both results are set inside the dialog and checked after it. If the lambda stops early, gemt
    // stays 0 and the check for 1 fails.
    QString fejl;
    qint64 gemt = 0;
    I<TfrmProdukt>([this, &fejl, &gemt](TfrmProdukt *D) {
        EXPECT_FALSE(D->btnOverfoer->isEnabled());
        D->grProdukt->setFocus();
        // The current row decides where the new product goes, so the first one is chosen: the new
        // row then gets index 1.
        D->grProdukt->GotoCell(0, D->grProdukt->FixedRows());
        D->UpdateControlStates();
        ASSERT_TRUE(D->mniNytProdukt->isEnabled());
        QApplication::setActiveWindow(D);
        D->grProdukt->setFocus();
        QTest::keyClick(D->grProdukt, Qt::Key_Y, Qt::ControlModifier);
        QCoreApplication::processEvents();
        // Below the current product, and current itself.
        const TKOVObjectList *produkter = D->grProdukt->GetObjectList();
        // Gives 1 only if the second object has an id not yet stored; otherwise -1, which the
        // ASSERT stops on.
        const int ny = produkter->Count() > 1 && TKOVCorbaObject::IsNewID(produkter->Objects(1)) ? 1 : -1;
        ASSERT_EQ(ny, 1);
        EXPECT_EQ(D->grProdukt->Row(), D->grProdukt->FixedRows() + 1);
        Skriv(D->grProdukt, 0, ny, QStringLiteral("130"));
        Skriv(D->grProdukt, 1, ny, QStringLiteral("Havre"));
        // Moving to the first row leaves the new one, and that stores it.
        D->grProdukt->FocusCell(1, D->grProdukt->FixedRows(), true);
        Vent();
        fejl = PanelTekst(D->frameErrorPanel);
        // Counted while the dialog is open, because the same product is deleted a few steps later.
        gemt = Count("SELECT count(*) FROM budget_produkt WHERE produkt_nr = 130 AND produkt_tekst = 'Havre'");
        // Saved: its number can no longer be changed; then "Sl&et produkt" on it.
        D->grProdukt->FocusCell(1, D->grProdukt->FixedRows() + ny, true);
        // Sl&et follows the current row, so its state is refreshed after the move back to the
        // stored product.
        D->UpdateControlStates();
        ASSERT_TRUE(D->mniSletProdukt->isEnabled());
        QTest::keyClick(D->grProdukt, Qt::Key_Delete, Qt::ControlModifier);
        QTest::mouseClick(D->btnOK, Qt::LeftButton);
    });
    TProduktStateCO *produkt = nullptr;
    EXPECT_FALSE(TfrmProdukt::Vaelg(0, false, produkt));
    EXPECT_EQ(fejl, QString());
    EXPECT_EQ(gemt, 1);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_produkt WHERE produkt_nr = 130"), 0);
    // The three products from the start remain, so only the new one was deleted.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_produkt"), 3);
    EXPECT_TRUE(FBeskeder.isEmpty());
}

} // namespace FKalkuledefinitionTest
} // namespace StandinTest
