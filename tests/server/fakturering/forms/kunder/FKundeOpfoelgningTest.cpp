// "Kundeopfølgning" against the stand-in as DEMO on Østergård (10001): the period it opens on, the balances
// of the first Find as the postings on the customers' accounts give them, read from a copy of the search
// that asks once for the paid states to be brought up to date; the row in error, the rows the printouts and
// the export act on, the warnings of a changed search and of an old from-date, the sums, the invoice list of
// the current row; account statements and the debtor list printed to a queue of the test's own after one
// print dialog, and previewed; and the dialog opened from "Fakturaindtastning".

#include <cmath>
#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/VaelgFil.h"
#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/FakturaListeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningStateCO.h"
#include "modules/fakturering/controlclasses/KundeOpfoelgningGridController.h"
#include "modules/fakturering/controlclasses/OpsaetningUdskrifterController.h"
#include "modules/fakturering/forms/FFakturaListe.h"
#include "modules/fakturering/forms/FFakturering.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/fakturering/forms/kunder/FKundeOpfoelgning.h"
#include "modules/fakturering/forms/udskrift/FVaelgUdskrift.h"
#include "modules/fakturering/forms/udskrift/FakturaUdskriftController.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "platform/Udskrivning.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/fakturering/forms/FaktureringSkaermFixture.h"

namespace StandinTest {
namespace FKundeOpfoelgningTest {

// Runs the follow-up list through its form, its grid controller and its printouts, and compares
// what it shows with sums and counts taken straight from the database. Aabn only shows the form,
// while AabnOgFind also runs the first Find, without which the grid stays empty. A Find hands the
// screen's search to the controller as a copy, so the tests look at the fields' search and the
// copy separately. The printing tests use a derived fixture that replaces the print queue and the
// print dialog, and put both back in TearDown.
class FKundeOpfoelgningTest : public FaktureringListeTest<TfrmKundeOpfoelgning, TKundeOpfoelgningStateCO>
{
protected:
    FKundeOpfoelgningTest()
        : FaktureringListeTest(false)
    { }

    TQ27Grid *Liste() const override { return FForm->grKundeOpfoelgning; }

    // The form goes first, while the session it was opened on is still there. The read-only flag
    // is then cleared, since one test sets it, and the base takes down the rest.
    void TearDown() override
    {
        FForm.reset();
        FSystem->SetreadAdgang(false);
        FaktureringListeTest::TearDown();
    }

    TfrmKundeOpfoelgning *Aabn()
    {
        auto *soeg = CreateNew<TKundeOpfoelgningSoegeParamStateCO>();
        FForm = std::make_unique<TfrmKundeOpfoelgning>(nullptr, soeg);
        // The search is freed as soon as the form is built, so the form has to work on a copy of
        // its own. The tests read that copy through Soegning().
        TKOVForretningsKlasse::Free(soeg);
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        return FForm.get();
    }

    // Expects all customers to fit in one page, so that the row count can be compared with the
    // count in the table.
    TfrmKundeOpfoelgning *AabnOgFind()
    {
        auto *form = Aabn();
        form->mniFind->trigger();
        // A fatal assertion cannot be used in a function that returns a value. Tests that index
        // into the rows therefore assert the row count themselves.
        EXPECT_TRUE(VentPaa([&] { return Raekker() == KunderIAlt(); }));
        return form;
    }

    qint64 KunderIAlt() const { return Count("SELECT count(*) FROM faktura_kunde WHERE system_nummer = 5001"); }

    // Gives -1 for a customer that is not in the list; the callers check this before they use the
    // index.
    int RaekkeMedNr(qint64 KundeNr) const
    {
        for (int i = 0; i < Raekker(); ++i)
            if (Raekke(i)->kundeNr() == KundeNr)
                return i;
        return -1;
    }

    // Collects the panel's lines as text, both for searching in them and for explaining a failed
    // check.
    QStringList Panel() const
    {
        QStringList linier;
        for (int i = 0; i < FForm->fmErrorPanel->LinjeAntal(); ++i)
            linier << FForm->fmErrorPanel->LinjeTekst(i);
        return linier;
    }
};

// Needs neither server nor form, since the day is passed in as an argument.
TEST(FKundeOpfoelgningPeriodeTest, TheDefaultFromDateIsTheThirtiethOfJuneOfLastYearUntilJuly)
{
    // 30 June and 1 July 2026 stand on either side of the change: the first gives 20250630, the
    // next day 20260101. The first and last day of the year show that nothing else shifts the
    // date.
    const struct
    {
        QDate Idag;
        int Fra;
    } tilfaelde[] = {
        {QDate(2026, 5, 15), 20250630},
        {QDate(2026, 1, 1), 20250630},
        {QDate(2026, 6, 30), 20250630},
        {QDate(2026, 7, 1), 20260101},
        {QDate(2026, 12, 31), 20260101},
    };
    for (const auto &t : tilfaelde)
        EXPECT_EQ(TfrmKundeOpfoelgning::StandardFradato(t.Idag), t.Fra) << t.Idag.toString().toStdString();
}

TEST_F(FKundeOpfoelgningTest, TheBalancesOfTheFirstFindAreThePostingsOnTheCustomersAccounts)
{
    auto *form = Aabn();
    // On the tests' day, 30 December 2026.
    EXPECT_EQ(form->edPeriodeFra->text(), QStringLiteral("01-01-26"));
    EXPECT_EQ(form->edPeriodeTil->text(), QStringLiteral("31-12-99"));
    // The opening text is information, so its code is in the panel while HarFejl stays false.
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(TfrmKundeOpfoelgning::InfoAabning));
    EXPECT_FALSE(form->fmErrorPanel->HarFejl());
    EXPECT_TRUE(form->OpfriskBetalt());
    // Gives a read started by mistake the time to arrive; checked at once, the list would be empty
    // either way.
    QTest::qWait(50);
    EXPECT_EQ(Raekker(), 0) << "nothing is read before the first Find";

    form->mniFind->trigger();
    ASSERT_TRUE(VentPaa([&] { return Raekker() == KunderIAlt(); }));
    ASSERT_GE(Raekker(), 4);
    for (int i = 0; i < Raekker(); ++i) {
        const TKundeOpfoelgningStateCO *r = Raekke(i);
        // The account number is put together from its two parts: 6210 and 3 give 6210 * 100 + 3 =
        // 621003.
        const std::string konto = std::to_string(r->kontoGrund() * 100 + r->kontoSpec());
        const std::string paaKonto = "FROM eksternpostering WHERE system_nummer = 5001 AND konto = " + konto;
        // Postings are whole øre and the balance is kroner, with the opposite sign: postings of
        // -12550 øre match a balance of 125.50. Rounding to whole øre keeps floating point out of
        // the comparison, and coalesce gives 0 for an account without postings.
        EXPECT_EQ(std::llround(r->saldo() * 100), Count("SELECT -coalesce(sum(belob_oere), 0) " + paaKonto))
            << r->navn().toStdString();
        // The opening balance takes only postings dated before the first day of the period, 1
        // January 2026.
        EXPECT_EQ(std::llround(r->primoSaldo() * 100),
            Count("SELECT -coalesce(sum(belob_oere), 0) " + paaKonto + " AND posterings_dato < 20260101"))
            << r->navn().toStdString();
        // Strictly rising numbers prove both the order and that no customer is listed twice.
        if (i > 0) {
            EXPECT_LT(Raekke(i - 1)->kundeNr(), r->kundeNr());
        }
    }
    // Guards the loop above: without postings on any customer's account, every comparison would be
    // 0 against 0 and prove nothing.
    EXPECT_NE(Count("SELECT count(DISTINCT konto) FROM eksternpostering WHERE system_nummer = 5001 AND konto IN "
                    "(SELECT konto FROM faktura_kunde WHERE system_nummer = 5001)"),
        0);
    // The first list asked for the paid states; the next asks no more.
    EXPECT_FALSE(form->OpfriskBetalt());
    // The flag is gone from the controller's copy as well, so a later page of the same list does
    // not ask again.
    EXPECT_FALSE(form->GridController()->SoegeKopi()->opfriskBetalt());
    form->mniFind->trigger();
    ASSERT_TRUE(VentPaa([&] { return Raekker() == KunderIAlt(); }));
    EXPECT_FALSE(form->GridController()->SoegeKopi()->opfriskBetalt());
    // The pages came from the controller's own copy; the search the fields show is as the Find left it.
    EXPECT_NE(form->GridController()->SoegeKopi(), form->Soegning());
    EXPECT_EQ(form->Soegning()->offset(), -1);
    EXPECT_EQ(form->Soegning()->antal(), 0);
}

// A Find while the page after the last list's rows is still being read: the fetch thread's read began
// after the Find copied its search, and its key, of the last search, reads nothing; the Find's page starts
// where its search does. The calls are those of the two threads, in that order.
TEST_F(FKundeOpfoelgningTest, AFindWhileTheNextPageIsReadListsFromTheStart)
{
    auto *form = AabnOgFind();
    ASSERT_GT(Raekker(), 0);
    TKundeOpfoelgningGridController *controller = form->GridController();
    // One past the last row's key is where the next page of the old list would start.
    const int efterSidste = controller->KeyValue(Raekke(Raekker() - 1)) + 1;
    // Starts a new search, after which the key computed above belongs to the old one.
    controller->Opdater();
    // The call passes the old key after the new search has begun; it has to give an empty list
    // rather than rows from the middle of the new one.
    TKOVObjectList *naeste = controller->laesFraServer(efterSidste, true, 40);
    EXPECT_EQ(naeste->Count(), 0);
    // The caller owns the list that laesFraServer returns, with its rows, and frees both.
    FreeAndNilObjectList(naeste);
    // The key -1 means from the start. Asking for 10 more than there are customers would let
    // surplus rows show up in the count.
    TKOVObjectList *foerste = controller->laesFraServer(-1, true, int(KunderIAlt()) + 10);
    EXPECT_EQ(foerste->Count(), KunderIAlt());
    FreeAndNilObjectList(foerste);
}

TEST_F(FKundeOpfoelgningTest, AReadOnlyPropertyNeverAsksForThePaidStates)
{
    // Set before the form is opened, so that the form is read-only from its first moment; TearDown
    // clears it again.
    FSystem->SetreadAdgang(true);
    auto *form = AabnOgFind();
    EXPECT_FALSE(form->OpfriskBetalt());
    EXPECT_FALSE(form->Soegning()->opfriskBetalt());
}

TEST_F(FKundeOpfoelgningTest, TheRowInErrorShowsThePostingsDateAndAmount)
{
    auto *form = AabnOgFind();
    const int fejl = RaekkeMedNr(5);
    ASSERT_GE(fejl, 0);
    // The rest of the test rests on customer 5 having a posting in error in the demo's data.
    ASSERT_EQ(Raekke(fejl)->fejlKode(), TfrmKundeOpfoelgning::FejlKontering);
    TKOVDate dato;
    // The row carries the date as a number, and TKOVDate turns it into the form the panel's text
    // uses.
    dato.SetAsInteger(Raekke(fejl)->fejlKonteringDato());
    GaaTil(fejl);
    // The panel follows the current row with a delay, so the line is waited for.
    ASSERT_TRUE(VentPaa([&] { return form->fmErrorPanel->HarFejlkode(TfrmKundeOpfoelgning::FejlKontering); }));
    const QString linie = Panel().join(QLatin1Char('\n'));
    EXPECT_TRUE(linie.contains(dato.AsPresentation())) << linie.toStdString();
    EXPECT_TRUE(linie.contains(QStringLiteral(" -500 kr."))) << linie.toStdString();
    EXPECT_TRUE(form->fmErrorPanel->HarFejl());

    // Another row takes the line away.
    GaaTil(fejl == 0 ? 1 : 0);
    EXPECT_TRUE(VentPaa([&] { return !form->fmErrorPanel->HarFejlkode(TfrmKundeOpfoelgning::FejlKontering); }));
}

TEST_F(FKundeOpfoelgningTest, TheRowsActedOnAreTheTickedOnesWithTheCurrentRowElseTheWholeSearch)
{
    auto *form = AabnOgFind();
    ASSERT_GE(Raekker(), 3);
    // Takes over the list that Maalraekker returns: the numbers are copied out first, then the
    // list and its rows are freed.
    const auto numre = [](TKOVObjectList *Liste) {
        QList<qint64> nr;
        for (int i = 0; i < Liste->Count(); ++i)
            nr << static_cast<TKundeOpfoelgningStateCO *>(Liste->Objects(i))->kundeNr();
        FreeAndNilObjectList(Liste);
        return nr;
    };
    GaaTil(2);
    EXPECT_EQ(numre(form->Maalraekker()).size(), KunderIAlt()) << "nothing ticked: every row, the current once";

    Raekke(0)->Setchecked(true);
    Raekke(1)->Setchecked(true);
    // Row 2 is not ticked but is the current one, so it joins the two ticked rows, in the order of
    // the list.
    EXPECT_EQ(
        numre(form->Maalraekker()), (QList<qint64>{Raekke(0)->kundeNr(), Raekke(1)->kundeNr(), Raekke(2)->kundeNr()}));
    GaaTil(1);
    // The current row is now ticked itself and must not be counted twice, so three rows become
    // two.
    EXPECT_EQ(numre(form->Maalraekker()), (QList<qint64>{Raekke(0)->kundeNr(), Raekke(1)->kundeNr()}));

    // "Marker alle" ticks the rows shown; a Find brings them unticked.
    form->mniMarkerAlle->trigger();
    EXPECT_TRUE(Raekke(Raekker() - 1)->checked());
    form->mniFind->trigger();
    ASSERT_TRUE(VentPaa([&] { return Raekker() == KunderIAlt(); }));
    for (int i = 0; i < Raekker(); ++i)
        EXPECT_FALSE(Raekke(i)->checked());
}

TEST_F(FKundeOpfoelgningTest, AChangedSearchWarnsBeforeAnExportAndAnOldFromDateWarnsButSearches)
{
    auto *form = AabnOgFind();
    form->ednavn->setFocus();
    // Typing changes the search without running it, so the rows shown no longer match the fields.
    QTest::keyClicks(form->ednavn, QStringLiteral("Rideklub"));
    bool filvalg = false;
    QObject vent;
    // Notes whether a file dialog opens at all, and closes it so that a failing test does not
    // hang.
    VedDialog<QFileDialog>(&vent, [&](QFileDialog *Dialog) {
        filvalg = true;
        Dialog->reject();
    });
    form->mniDataTilExcel->trigger();
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(TfrmKundeOpfoelgning::AdvarselIkkeSoegt));
    EXPECT_FALSE(filvalg);

    // A from-date more than five years back warns as the field is left; the search still runs with it.
    form->edPeriodeFra->setFocus();
    form->edPeriodeFra->selectAll();
    QTest::keyClicks(form->edPeriodeFra, QStringLiteral("311220"));
    // Moving the focus away makes the field take over the typed date, and the warning comes with
    // that.
    form->ednavn->setFocus();
    ASSERT_TRUE(VentPaa([&] { return form->fmErrorPanel->HarFejlkode(TfrmKundeOpfoelgning::AdvarselGammelFradato); }));
    // The digits 311220 are day, month and year, so they become 20201231. Five years before the
    // tests' day is 30 December 2021, which is later, hence the warning.
    EXPECT_EQ(form->Soegning()->periodeFra()->AsInteger(), 20201231);
    form->mniFind->trigger();
    // The typed name narrows the search, so the row count is not compared with the number of
    // customers.
    ASSERT_TRUE(VentPaa([&] { return Raekker() > 0; }));
    EXPECT_EQ(form->GridController()->SoegeKopi()->periodeFra()->AsInteger(), 20201231);
    EXPECT_EQ(form->GridController()->SoegeKopi()->navn(), QStringLiteral("Rideklub"));

    // Clearing the fields brings the default period back.
    form->mniNySoegning->trigger();
    EXPECT_TRUE(form->Soegning()->navn().isEmpty());
    EXPECT_EQ(form->Soegning()->periodeFra()->AsInteger(), 20260101);
    EXPECT_EQ(form->Soegning()->periodeTil()->AsInteger(), TfrmKundeOpfoelgning::StandardTildato);
}

TEST_F(FKundeOpfoelgningTest, AFindWithoutAFromDateSearchesFromTheFirstOfJanuary)
{
    auto *form = Aabn();
    TKOVDate ingen;
    // The value 0 stands for no date.
    ingen.SetAsInteger(0);
    form->Soegning()->SetperiodeFra(&ingen);
    form->mniFind->trigger();
    ASSERT_TRUE(VentPaa([&] { return Raekker() == KunderIAlt(); }));
    // The default is filled in on the controller's copy only, and for a day in December it is 1
    // January of the same year.
    EXPECT_EQ(form->GridController()->SoegeKopi()->periodeFra()->AsInteger(), 20260101);
    EXPECT_EQ(form->Soegning()->periodeFra()->AsInteger(), 0) << "the screen's own search is left alone";
}

TEST_F(FKundeOpfoelgningTest, EnteringTheListOrAltAePutsTheCursorInVaelg)
{
    auto *form = AabnOgFind();
    TQ27Grid *grid = form->grKundeOpfoelgning;
    GaaTil(1);
    // Parks the cursor in column 4, so that a move to column 0 can be seen.
    grid->GotoCell(4, grid->Row());
    ASSERT_EQ(grid->Col(), 4);
    form->ednavn->setFocus();
    ASSERT_TRUE(VentPaa([&] { return form->ednavn->hasFocus(); }));
    grid->setFocus();
    ASSERT_TRUE(VentPaa([&] { return grid->HarFokus(); }));
    EXPECT_EQ(grid->Col(), 0);
    // Only the column changes; the row chosen before the focus left is kept.
    EXPECT_EQ(grid->Row(), grid->FixedRows() + 1);

    grid->GotoCell(4, grid->Row());
    form->ednavn->setFocus();
    ASSERT_TRUE(VentPaa([&] { return form->ednavn->hasFocus(); }));
    QTest::keyClick(form->ednavn, Qt::Key_AE, Qt::AltModifier);
    EXPECT_TRUE(VentPaa([&] { return grid->HarFokus(); }));
    EXPECT_EQ(grid->Col(), 0);
}

TEST_F(FKundeOpfoelgningTest, TheExportWritesTheTickedRowsAndTheCurrentOne)
{
    auto *form = AabnOgFind();
    ASSERT_GE(Raekker(), 3);
    Raekke(0)->Setchecked(true);
    GaaTil(2);
    QTemporaryDir mappe;
    const QString sti = mappe.filePath(QStringLiteral("opfoelgning.csv"));
    QObject vent;
    VedDialog<QFileDialog>(&vent, [&sti](QFileDialog *Dialog) { VaelgFil(Dialog, sti); });
    form->mniDataTilExcel->trigger();
    QFile fil(sti);
    ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
    // The file is Latin-1, and skipping empty parts drops the piece after the last line break.
    // That leaves the heading, the ticked row 0 and the current row 2.
    const QStringList linier = QString::fromLatin1(fil.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linier.size(), 3) << linier.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(linier.at(1).startsWith(QString::number(Raekke(0)->kundeNr()) + QLatin1Char(';')));
    EXPECT_TRUE(linier.at(2).startsWith(QString::number(Raekke(2)->kundeNr()) + QLatin1Char(';')));
}

TEST_F(FKundeOpfoelgningTest, TheSumsOfTheSearchShowAsInformation)
{
    auto *form = AabnOgFind();
    form->mniBeregnSum->trigger();
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(1628009));
    EXPECT_FALSE(form->fmErrorPanel->HarFejl());
    EXPECT_TRUE(Panel().join(QString()).contains(QStringLiteral("Antal kunder: %1.").arg(KunderIAlt())))
        << Panel().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(form->Soegning()->antal(), 0) << "the count is given back";
}

TEST_F(FKundeOpfoelgningTest, TheInvoiceListOpensOnTheCurrentRowsCustomerWhileTheListHasTheFocus)
{
    auto *form = AabnOgFind();
    const int raekke = RaekkeMedNr(2);
    ASSERT_GE(raekke, 0);
    GaaTil(raekke);
    qint64 kundeNr = 0;
    QObject vent;
    VedDialog<TfmFakturaListe>(&vent, [&](TfmFakturaListe *Dialog) {
        kundeNr = Dialog->Soegning()->kundeNr();
        Dialog->reject();
    });
    // The action takes the customer from the current row only while the grid has the focus, so the
    // focus must be in place first.
    ASSERT_TRUE(VentPaa([&] { return form->grKundeOpfoelgning->HarFokus(); }));
    form->mniFakturaliste->trigger();
    EXPECT_EQ(kundeNr, 2);

    // A handler serves one dialog, so the second list needs its own. If that list never opened,
    // kundeNr would still be 2 from the first round and the last check would fail.
    VedDialog<TfmFakturaListe>(&vent, [&](TfmFakturaListe *Dialog) {
        kundeNr = Dialog->Soegning()->kundeNr();
        Dialog->reject();
    });
    QApplication::setActiveWindow(form);
    form->ednavn->setFocus();
    ASSERT_TRUE(VentPaa([&] { return form->ednavn->hasFocus(); }));
    form->mniFakturaliste->trigger();
    EXPECT_NE(kundeNr, 2) << "from a search field every customer's invoices";
}

// The printouts to a queue of the test's own, after a print dialog of the test's own that counts its showings.
class TOpfoelgningKoe : public IPrintKoe
{
public:
    // Without a reason the queue accepts every job; with one it refuses each job and gives that
    // text.
    explicit TOpfoelgningKoe(QString Afvisning = {})
        : FAfvisning(std::move(Afvisning))
    { }
    QStringList Printere() override { return {QStringLiteral("Kontor")}; }
    QString StandardPrinter() override { return QStringLiteral("Kontor"); }
    // Keeps the text of each job's pages.
    int UdskrivFil(const QString &, const QString &Fil, const QString &) override
    {
        // Thrown before anything is recorded, so a refused job changes neither Job nor Tekster.
        if (!FAfvisning.isEmpty())
            throw EUdskrivningAfvist(FAfvisning);
        // Needs pdftotext on the path. If it cannot run, the job still counts but its text is
        // empty, and the tests that look for names fail.
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Fil, QStringLiteral("-")});
        pdftotext.waitForFinished();
        Tekster << QString::fromUtf8(pdftotext.readAllStandardOutput());
        return ++Job;
    }
    // Static because the queue object is handed over to TUdskrivning, so the tests keep no pointer
    // to it. The values outlive a test, and SetUp has to reset them.
    static inline int Job = 0;
    static inline QStringList Tekster;

private:
    QString FAfvisning;
};

class FKundeOpfoelgningUdskrivTest : public FKundeOpfoelgningTest
{
protected:
    void SetUp() override
    {
        FKundeOpfoelgningTest::SetUp();
        if (HasFatalFailure())
            return;
        TOpfoelgningKoe::Job = 0;
        TOpfoelgningKoe::Tekster.clear();
        TUdskrivning::SetPrintKoe(std::make_unique<TOpfoelgningKoe>());
        // Takes the place of the print dialog: it counts the call, picks the queue's one printer
        // and answers with FDialogOk as it stands at that moment, so a test can change the answer
        // between two prints.
        TOpsaetningUdskrifterController::SetPrintDialog([this](QWidget *, TPrintValg &Valg) {
            ++FDialoger;
            Valg.Printer = QStringLiteral("Kontor");
            return FDialogOk;
        });
    }

    void TearDown() override
    {
        // The replacement dialog holds a pointer to this fixture, so it has to be removed before
        // the fixture is gone.
        TOpsaetningUdskrifterController::SetPrintDialog({});
        TUdskrivning::SetPrintKoe(nullptr);
        FKundeOpfoelgningTest::TearDown();
    }

    // Answers the choice of printout once it asks.
    void Vaelg(int Valg)
    {
        // Has to be called before the action that asks, once for each print. Any value other than
        // uvDebitorliste chooses the account statement.
        VedDialog<TfrmVaelgUdskrift>(&FVent, [Valg](TfrmVaelgUdskrift *Dialog) {
            (Valg == TfrmVaelgUdskrift::uvDebitorliste ? Dialog->rbDebitorliste : Dialog->rbKontoudtog)
                ->setChecked(true);
            Dialog->Q27Button1->click();
        });
    }

    // The name of a row of the list.
    QString Navn(int Index) const { return Raekke(Index)->navn(); }

    QObject FVent;
    int FDialoger = 0;
    // Set to false, it makes the next print dialog count as cancelled.
    bool FDialogOk = true;
};

TEST_F(FKundeOpfoelgningUdskrivTest, TheStatementsOfTheTickedRowsPrintAfterOneDialog)
{
    auto *form = AabnOgFind();
    ASSERT_GE(Raekker(), 3);
    for (int i = 0; i < 3; ++i)
        Raekke(i)->Setchecked(true);
    GaaTil(2);
    Vaelg(TfrmVaelgUdskrift::uvKontoudtog);
    form->mniUdskriv->trigger();
    EXPECT_EQ(FDialoger, 1);
    // Three statements are three jobs, while the dialog was shown once for the whole batch.
    ASSERT_EQ(TOpfoelgningKoe::Job, 3) << Panel().join(QLatin1Char('\n')).toStdString();
    // Each statement is its own row's customer's.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(TOpfoelgningKoe::Tekster.at(i).contains(Navn(i))) << Navn(i).toStdString();
    EXPECT_TRUE(Panel().contains(UdskriftSendt));
    EXPECT_FALSE(form->fmErrorPanel->HarFejl());
    // The options are reused only within a batch; left on, the flag would let the next print go
    // out without a dialog.
    EXPECT_FALSE(SystemKlasse()->udskriftController()->ReusePrintOptions) << "the next print asks again";

    // A cancelled dialog prints nothing and ends the batch.
    FDialogOk = false;
    Vaelg(TfrmVaelgUdskrift::uvKontoudtog);
    form->mniUdskriv->trigger();
    EXPECT_EQ(FDialoger, 2);
    // Still the three jobs of the first batch, so the cancelled one sent nothing.
    EXPECT_EQ(TOpfoelgningKoe::Job, 3);
    // The message of the first batch must be gone too, or it would seem to speak of the cancelled
    // one.
    EXPECT_FALSE(Panel().contains(UdskriftSendt));
}

TEST_F(FKundeOpfoelgningUdskrivTest, ARefusedJobShowsItsReasonAndEndsTheBatch)
{
    // Replaces the accepting queue from SetUp, so it has to come after SetUp and before the print.
    TUdskrivning::SetPrintKoe(std::make_unique<TOpfoelgningKoe>(QStringLiteral("Printeren Kontor er stoppet")));
    auto *form = AabnOgFind();
    Raekke(0)->Setchecked(true);
    Raekke(1)->Setchecked(true);
    Vaelg(TfrmVaelgUdskrift::uvKontoudtog);
    form->mniUdskriv->trigger();
    EXPECT_EQ(FDialoger, 1);
    EXPECT_TRUE(form->fmErrorPanel->HarFejl());
    EXPECT_TRUE(Panel().join(QString()).contains(QStringLiteral("Printeren Kontor er stoppet")))
        << Panel().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(Panel().contains(UdskriftSendt));
    // The flag must be cleared when a batch fails as well as when it succeeds.
    EXPECT_FALSE(SystemKlasse()->udskriftController()->ReusePrintOptions);
}

TEST_F(FKundeOpfoelgningUdskrivTest, TheDebtorListTakesTheTickedRowsAndTheCurrentOne)
{
    auto *form = AabnOgFind();
    ASSERT_GE(Raekker(), 4);
    Raekke(0)->Setchecked(true);
    Raekke(1)->Setchecked(true);
    GaaTil(2);
    Vaelg(TfrmVaelgUdskrift::uvDebitorliste);
    form->mniUdskriv->trigger();
    // The debtor list is a single job however many customers it holds, unlike the statements.
    ASSERT_EQ(TOpfoelgningKoe::Job, 1) << Panel().join(QLatin1Char('\n')).toStdString();
    const QString &liste = TOpfoelgningKoe::Tekster.at(0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(liste.contains(Navn(i))) << Navn(i).toStdString() << "\n" << liste.toStdString();
    // Row 3 is neither ticked nor current, which shows that the list was not made from the whole
    // search.
    EXPECT_FALSE(liste.contains(Navn(3))) << liste.toStdString();
    EXPECT_TRUE(Panel().contains(UdskriftSendt));
}

TEST_F(FKundeOpfoelgningUdskrivTest, TheDebtorListOfTheWholeSearchTotalsTheCustomersBalances)
{
    auto *form = AabnOgFind();
    Vaelg(TfrmVaelgUdskrift::uvDebitorliste);
    form->mniUdskriv->trigger();
    ASSERT_EQ(TOpfoelgningKoe::Job, 1) << Panel().join(QLatin1Char('\n')).toStdString();
    const QString &liste = TOpfoelgningKoe::Tekster.at(0);
    for (int i = 0; i < Raekker(); ++i)
        EXPECT_TRUE(liste.contains(Navn(i))) << Navn(i).toStdString();
    // Adds up the postings on all customers' accounts with the sign turned, the same way as the
    // balances of the single rows.
    const qint64 ialt = Count("SELECT -coalesce(sum(e.belob_oere), 0) FROM eksternpostering e JOIN faktura_kunde k ON "
                              "k.system_nummer = e.system_nummer AND k.konto = e.konto WHERE k.system_nummer = 5001");
    // The list prints amounts the Danish way, so 123450 øre is looked for as 1.234,50.
    const QString sum = QLocale(QLocale::Danish).toString(double(ialt) / 100, 'f', 2);
    EXPECT_TRUE(liste.contains(sum)) << sum.toStdString() << "\n" << liste.toStdString();
}

TEST_F(FKundeOpfoelgningUdskrivTest, ThePreviewedStatementIsTheCurrentRowsWhateverIsTicked)
{
    auto *form = AabnOgFind();
    ASSERT_GE(Raekker(), 2);
    Raekke(0)->Setchecked(true);
    // The ticked row 0 and the current row 1 differ on purpose, so the printed name tells which of
    // them the preview used.
    GaaTil(1);
    bool vist = false;
    // The statement printed from its preview shows what the preview held.
    VedDialog<TfrmVaelgUdskrift>(&FVent, [this, &vist](TfrmVaelgUdskrift *Dialog) {
        Dialog->rbKontoudtog->setChecked(true);
        Dialog->Q27Button1->click();
        // Waits for any QDialog, so it is registered only after the choice of printout is
        // confirmed; the object name then tells whether the window is the preview.
        VedDialog<QDialog>(&FVent, [&vist](QDialog *Vindue) {
            vist = Vindue->objectName() == QStringLiteral("frmVisSkabelonUdskrift");
            // If the button is missing, the preview is closed instead, so that the test fails on
            // the job count and does not hang.
            if (auto *udskriv = Vindue->findChild<QPushButton *>(QStringLiteral("btnUdskriv")))
                udskriv->click();
            else
                Vindue->reject();
        });
    });
    form->mniVisudskrift->trigger();
    EXPECT_TRUE(vist);
    ASSERT_EQ(TOpfoelgningKoe::Job, 1) << Panel().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(TOpfoelgningKoe::Tekster.at(0).contains(Navn(1))) << TOpfoelgningKoe::Tekster.at(0).toStdString();
    EXPECT_FALSE(TOpfoelgningKoe::Tekster.at(0).contains(Navn(0)));
    EXPECT_FALSE(form->fmErrorPanel->HarFejl()) << Panel().join(QLatin1Char('\n')).toStdString();
}

TEST_F(FKundeOpfoelgningTest, InvoiceEntryOpensTheFollowUpOnTheTypedName)
{
    auto faktura = std::make_unique<TfrmFakturering>();
    faktura->show();
    QApplication::setActiveWindow(faktura.get());
    const auto blanket = [&] { return static_cast<TBlanketStateCO *>(faktura->pocBlanket->CurrentObject()); };
    ASSERT_TRUE(VentPaa([&] { return blanket() != nullptr; }));
    QTest::keyClick(faktura.get(), Qt::Key_A, Qt::ControlModifier);
    // A new form has no customer number yet, so only the typed name can reach the follow-up's
    // search.
    ASSERT_TRUE(VentPaa([&] { return blanket()->kundeNr() <= 0 && faktura->edKundenr->hasFocus(); }));
    QString navn;
    qint64 kundeNr = 0;
    QObject vent;
    VedDialog<TfrmKundeOpfoelgning>(&vent, [&](TfrmKundeOpfoelgning *Dialog) {
        navn = Dialog->Soegning()->navn();
        kundeNr = Dialog->Soegning()->kundeNr();
        Dialog->btnLuk->click();
    });
    faktura->ednavn->setFocus();
    ASSERT_TRUE(VentPaa([&] { return faktura->ednavn->hasFocus(); }));
    QTest::keyClicks(faktura->ednavn, QStringLiteral("Rideklub"));
    // The key is sent while the cursor is still in the name field, so the text has to reach the
    // search without the field being left first.
    QTest::keyClick(faktura.get(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(navn, QStringLiteral("Rideklub"));
    EXPECT_LE(kundeNr, 0);
}

} // namespace FKundeOpfoelgningTest
} // namespace StandinTest
