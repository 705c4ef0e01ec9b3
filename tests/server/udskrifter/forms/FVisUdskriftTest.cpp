// The printout viewer against the stand-in, by keyboard: Østergård's annual report fetched in its parts
// and shown page by page; a page chosen, a page that is not there, an empty search, a text found, the
// zoom, paging and the hand over a marker; the report printed to a PDF file that holds its texts. The
// crafted printouts: paths beside the data read nothing but the data, a zip without it and records past
// their count each refused with a clear error. A server gone while fetching leaves the viewer empty.

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "common/VedDialog.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/forms/KontoplanModule.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/udskrifter/businessclasses/OversigtStateCO.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "modules/udskrifter/forms/FOversigtDialogue.h"
#include "modules/udskrifter/forms/FVisUdskrift.h"
#include "modules/udskrifter/forms/UdskrifterModule.h"
#include "modules/udskrifter/forms/frameOversigtDialogue.h"
#include "modules/udskrifter/linebrowser/LinieBrowserUdskrift.h"
#include "platform/Q27frxPreview.h"
#include "platform/Report.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/StandinPrintLinier.h"

// Qt's class names of screens in a named namespace would carry it: the Qt classes stay anonymous.
namespace {

// Stands in for the task selection as the main window's start module.
class TfrmVisUdskriftTestStart : public TfrmQ27
{
    Q_OBJECT

public:
    // Q_INVOKABLE puts the constructor into the class's meta-object, so Qt can create the form
    // from its class information alone.
    Q_INVOKABLE explicit TfrmVisUdskriftTestStart(QWidget *Owner = nullptr)
        : TfrmQ27(Owner)
    { }
};

} // namespace

namespace StandinTest {
namespace FVisUdskriftTest {

// Returns the text of a PDF file. "-layout" keeps what stands on one printed row on one text line,
// which the line look-ups rely on, and the last "-" sends the text to standard output. A program
// that is absent or fails gives an empty string, not an error.
QString PdfTekst(const QString &Fil)
{
    QProcess tekst;
    tekst.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Fil, QStringLiteral("-")});
    tekst.waitForFinished(30000);
    return QString::fromUtf8(tekst.readAllStandardOutput());
}

// The class of the modal dialog that Aabn opens (rejected at once); empty when none opened.
QString AabnetDialog(QObject *Kontekst, const std::function<void()> &Aabn)
{
    // Stays empty unless the handler runs, so the caller tells "no dialog" from a wrong one by the
    // string alone.
    QString vist;
    // The handler has to be in place before Aabn is called: a modal dialog holds Aabn until it is
    // closed, so nothing after that call could reach it.
    VedDialog<QDialog>(Kontekst, [&vist](QDialog *Dialog) {
        vist = QString::fromLatin1(Dialog->metaObject()->className());
        Dialog->reject();
    });
    Aabn();
    return vist;
}

// Each test gets a freshly built viewer in a window of its own and a temporary folder for the PDF
// files. The file and printer choices are static hooks of the viewer, so they outlive the form and
// have to be taken back after each test.
class FVisUdskriftTest : public StandinPaaloggetTest
{
protected:
    // Logs on without a property. Tests that need one open it themselves with OpenMember, which
    // lets the same viewer be seen both without and with a property.
    TPaalogning Paalogning() const override { return {.Ejendom = 0}; }

    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterUdskrifterModule();
        // The statement work's dialogs that the viewer opens.
        RegisterKontoplanModule();
        RegisterOpgoerelseModule();
        StandinPaaloggetTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function. Without this check the
        // viewer would be built on a log-on that never succeeded.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(FFiler.isValid());
        // Takes the place of the printer choice: the printer is turned into a PDF writer, and true
        // lets the printing go on. Each print of a test writes the same "udskrift.pdf", so a later
        // print replaces an earlier one.
        TfrmVisUdskrift::SetPrinterValg([this](QWidget *, QPrinter &Printer) {
            Printer.setOutputFormat(QPrinter::PdfFormat);
            Printer.setOutputFileName(FFiler.filePath(QStringLiteral("udskrift.pdf")));
            return true;
        });
        FForm = std::make_unique<TfrmVisUdskrift>();
        FForm->resize(1280, 800);
        FForm->show();
        // Lets the show and resize events through, so that page rectangles and scale are measured
        // on the final window size.
        QApplication::processEvents();
    }

    void TearDown() override
    {
        // The form goes first, while the log-on still stands. The hooks are then cleared because
        // their lambdas hold this fixture, which is about to be destroyed.
        FForm.reset();
        TfrmVisUdskrift::SetPrinterValg(nullptr);
        TfrmVisUdskrift::SetFilValg(nullptr);
        StandinPaaloggetTest::TearDown();
    }

    // Looks the printout up by system number and printout number, with Count serving as a query
    // for a single number, so the tests depend on no fixed id.
    int Id(int SystemNummer, int Nummer) const
    {
        return int(Count("SELECT id FROM udskrift_oversigt WHERE system_nummer = " + std::to_string(SystemNummer)
            + " AND udskrift_nr = " + std::to_string(Nummer)));
    }

    // Types as a user would. Real key events make the line edit send textEdited, which setText
    // does not. An empty Tekst still clears the field and presses Return, which is how the empty
    // search is tested.
    void Skriv(QLineEdit *Felt, const QString &Tekst)
    {
        Felt->setFocus();
        Felt->selectAll();
        QTest::keyClick(Felt, Qt::Key_Backspace);
        QTest::keyClicks(Felt, Tekst);
        QTest::keyClick(Felt, Qt::Key_Return);
    }

    // Only the first line of the error panel; an empty string means that the panel has no lines.
    QString Fejltekst() const
    {
        return FForm->fmErrorPanel->LinjeAntal() > 0 ? FForm->fmErrorPanel->LinjeTekst(0) : QString();
    }

    // Removed with its contents when the fixture is destroyed, so no PDF is carried over to the
    // next test.
    QTemporaryDir FFiler;
    std::unique_ptr<TfrmVisUdskrift> FForm;
};

TEST_F(FVisUdskriftTest, TheAnnualReportIsShownSearchedZoomedAndPrinted)
{
    // Number 600 of system 5001 is the annual report. The id is checked first, so that a missing
    // row shows up here and not as a viewer error further down.
    const int id = Id(5001, 600);
    ASSERT_GT(id, 0);
    // Nothing has been fetched yet, so there is nothing to search.
    EXPECT_FALSE(FForm->btFind->isEnabled());
    FForm->VisUdskrift(id);
    EXPECT_EQ(Fejltekst(), QString());
    const int sider = FForm->Rapport().PageCount();
    // The steps below go to page 3 and page down from page 1, so the report must be long enough
    // for both.
    ASSERT_GE(sider, 4);
    EXPECT_EQ(FForm->lbSideAf->text(), QStringLiteral("af %1").arg(sider));
    EXPECT_TRUE(FForm->btFind->isEnabled());
    EXPECT_TRUE(FForm->mniUdskriv->isEnabled());

    Skriv(FForm->edSide, QStringLiteral("3"));
    EXPECT_EQ(FForm->Preview->PageNo(), 3);
    EXPECT_EQ(FForm->fmErrorPanel->LinjeAntal(), 0);
    Skriv(FForm->edSide, QStringLiteral("999"));
    // A page past the end reports an error and leaves the preview where it was, on page 3.
    EXPECT_TRUE(FForm->fmErrorPanel->HarFejlkode(TfrmVisUdskrift::SideFindesIkke));
    EXPECT_EQ(FForm->Preview->PageNo(), 3);

    // Typing in one field empties the other; an empty page field searches.
    Skriv(FForm->edTekst, QString());
    EXPECT_TRUE(FForm->edSide->text().isEmpty());
    EXPECT_TRUE(FForm->fmErrorPanel->HarFejlkode(TfrmVisUdskrift::SoegTekstTom));
    // The text is typed in lower case but found as "Driftsresultat": the search does not tell the
    // cases apart.
    Skriv(FForm->edTekst, QStringLiteral("driftsresultat"));
    ASSERT_NE(FForm->Preview->FoundObject(), nullptr);
    // The cast relies on a text search stopping only at text objects; FoundObject itself returns a
    // more general type.
    EXPECT_TRUE(static_cast<const TReportText *>(FForm->Preview->FoundObject())
                    ->Text.contains(QStringLiteral("Driftsresultat")));
    // A search that succeeds also clears the error left by the empty one before it.
    EXPECT_EQ(FForm->fmErrorPanel->LinjeAntal(), 0);

    FForm->cmbZoom->setFocus();
    FForm->cmbZoom->setCurrentText(QStringLiteral("Helside"));
    EXPECT_EQ(FForm->Preview->ZoomMode(), TQ27frxPreview::TZoomMode::WholePage);
    // PageNo counts from 1 and PageRect from 0, hence the minus one. At whole-page zoom the
    // current page must lie entirely within the viewport.
    EXPECT_TRUE(FForm->Preview->viewport()->rect().contains(FForm->Preview->PageRect(FForm->Preview->PageNo() - 1)));
    Skriv(FForm->edSide, QStringLiteral("1"));
    // The key is sent to the page field, not to the preview: paging has to work while the focus is
    // in the field.
    QTest::keyClick(FForm->edSide, Qt::Key_PageDown);
    EXPECT_EQ(FForm->Preview->PageNo(), 2);

    FForm->Udskriftsmetadata1->trigger();
    // The metadata window is found by its object name below the viewer and stays open; unlike a
    // modal dialog it needs no handler in advance.
    auto *metadata = FForm->findChild<QWidget *>(QStringLiteral("frmUdskriftsmetadata"));
    ASSERT_NE(metadata, nullptr);
    EXPECT_EQ(
        metadata->windowTitle(), QStringLiteral("Udskriftsmetadata for aktuel udskrift (udskriftID: %1)").arg(id));
    EXPECT_TRUE(metadata->findChild<QPlainTextEdit *>()->toPlainText().startsWith(QStringLiteral("1F00")));

    // The skip comes after the screen checks, so those still count on a machine without the
    // program; only the PDF part is left out.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    FForm->mniUdskriv->trigger();
    // Saved as PDF, the file name gets its extension.
    TfrmVisUdskrift::SetFilValg([this](QWidget *) { return FFiler.filePath(QStringLiteral("gemt")); });
    FForm->mniGemSomPdf->trigger();
    for (const char *fil : {"udskrift.pdf", "gemt.pdf"}) {
        const QString tekst = PdfTekst(FFiler.filePath(QString::fromLatin1(fil)));
        for (const char *forventet : {"Resultatopgørelse", "Driftsresultat", "Balance"})
            EXPECT_TRUE(tekst.contains(QString::fromUtf8(forventet))) << fil << forventet << "\n"
                                                                      << tekst.toStdString();
    }
}

// Each result account's line carries the sum of its postings over the year as the cash book states them,
// and the operating result is the operating preview's.
TEST_F(FVisUdskriftTest, ThePrintedAnnualReportHoldsEachAccountsPostingsAndThePreviewsResult)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    FForm->VisUdskrift(Id(5001, 600));
    FForm->mniUdskriv->trigger();
    const QStringList linier = PdfTekst(FFiler.filePath(QStringLiteral("udskrift.pdf"))).split(u'\n');
    // Finds the first line that starts with the text, ignoring its indentation, and reduces each
    // run of blanks to one so that it can be split at single blanks. When nothing matches, the
    // split gives one empty field, which the size checks below catch.
    const auto linie = [&linier](const QString &Start) {
        for (const QString &l : linier)
            if (l.trimmed().startsWith(Start))
                return l.simplified();
        return QString();
    };

    const std::string periode
        = " BETWEEN " + std::to_string(DemoDato(0, 101)) + " AND " + std::to_string(DemoDato(0, 1231));
    // One table of both kinds of postings. The sign of those in postering is turned so that both
    // can be summed together. UNION ALL is needed because a plain UNION would merge postings with
    // equal account and amount and make the sums too small.
    const std::string poster = "(SELECT konto, belob_oere FROM eksternpostering WHERE system_nummer = 5001 AND "
                               "posterings_dato"
        + periode
        + " UNION ALL SELECT konto, -belob_oere FROM postering WHERE system_nummer = 5001 AND posterings_type IN "
          "('I', 'E') AND dato"
        + periode + ")";
    int konti = 0;
    // Walks through the accounts in rising order, one query each: the smallest account first, then
    // the smallest above the last one. With none left, MIN is null, COALESCE makes it -1 and the
    // loop ends.
    for (qint64 konto = Count("SELECT COALESCE(MIN(konto), -1) FROM " + poster + " WHERE konto < 580000"); konto >= 0;
         konto = Count("SELECT COALESCE(MIN(konto), -1) FROM " + poster + " WHERE konto > " + std::to_string(konto)
             + " AND konto < 580000")) {
        const qint64 sum = Count("SELECT SUM(belob_oere) FROM " + poster + " WHERE konto = " + std::to_string(konto));
        // An account whose postings cancel out is not looked for in the printout and does not
        // count in konti.
        if (sum == 0)
            continue;
        ++konti;
        // Writes the account as the report does: the last two digits after a hyphen, with leading
        // zeros. 580001 becomes "5800-01", and 12305 would become "0123-05".
        const QString nummer = QStringLiteral("%1-%2")
                                   .arg(konto / 100, 4, 10, QLatin1Char('0'))
                                   .arg(konto % 100, 2, 10, QLatin1Char('0'));
        // The account, its text (if the chart has one), this year's amount and last year's.
        const QStringList felter = linie(nummer).split(u' ');
        ASSERT_GE(felter.size(), 3) << felter.join(u' ').toStdString();
        // The account's text may be several words, so the amounts are counted from the end: last
        // year's is the last field and this year's the one before it.
        EXPECT_EQ(felter.at(felter.size() - 2), Kroner(sum)) << felter.join(u' ').toStdString();
    }
    // Guards against a loop that found no accounts and so compared nothing.
    EXPECT_GT(konti, 3);
    // The private drawings stand outside the result, with the owners' accounts as the balance states them.
    const QStringList haevninger = linie(QStringLiteral("5800-01")).split(u' ');
    ASSERT_GE(haevninger.size(), 3) << haevninger.join(u' ').toStdString();
    // The whole range 580000 to 599999 is gathered on the one printed line, and with the opposite
    // sign to the result accounts above.
    EXPECT_EQ(haevninger.at(haevninger.size() - 2),
        Kroner(-Count("SELECT SUM(belob_oere) FROM " + poster + " WHERE konto BETWEEN 580000 AND 599999")));

    // Asks the server for the operating preview directly, past the viewer, so the printed result
    // is compared with a figure that did not come through the report.
    auto in = std::make_shared<opgoerelsebilleder::TPreviewInState>();
    in->setId(QStringLiteral("[NEW]1"));
    in->setSysNummer(5001);
    in->setAktuelKredsnr(4);
    in->setAktuelBrugersKredsNr(4);
    in->setAktuelBrugertype(10);
    in->setBilledUndertype(QStringLiteral("GD"));
    in->setUdgave(u'A');
    in->setBeregnIntern(true);
    in->setBeregningVersion(-1);
    in->setVisSidsteAar(true);
    opgoerelsebilleder::PreviewOutState gd;
    opgoerelsebilleder::TOpgoerelseBillederFacadeStub().behandlPreview(in, gd);
    ASSERT_FALSE(gd->fane01()->linier().isEmpty());
    // The operating result is the last line of the first tab. Taking back() of an empty list would
    // be undefined, hence the assertion before it.
    const double resultat = gd->fane01()->linier().back()->value1();
    const QStringList drift = linie(QStringLiteral("Driftsresultat")).split(u' ');
    // Exactly three fields: the title, this year's amount and last year's.
    ASSERT_EQ(drift.size(), 3) << drift.join(u' ').toStdString();
    // Turns kroner into whole øre. The cast cuts towards zero, so the half must have the sign of
    // the amount: 12.34 gives 1234.5 and then 1234, while -12.34 gives -1234.5 and then -1234.
    EXPECT_EQ(drift.at(1), Kroner(qint64(resultat * 100 + (resultat < 0 ? -0.5 : 0.5))));
}

TEST_F(FVisUdskriftTest, TheCursorIsAPointingHandOverAMarker)
{
    FForm->VisUdskrift(Id(5002, 901));
    const TReport &rapport = FForm->Rapport();
    for (int s = 0; s < rapport.PageCount(); ++s) {
        for (const auto &o : rapport.Page(s).Objects()) {
            // A marker is an object whose name starts with "klik" and whose tag is filled; others
            // are passed over.
            if (!o->Name.startsWith(QLatin1String("klik")) || o->Tag.isEmpty())
                continue;
            // Whole-page zoom brings the marker into view without scrolling. Zoom and page must be
            // set, and the events handled, before scale and page rectangle are read, or the point
            // would be worked out from the old layout.
            FForm->Preview->SetZoomName(QStringLiteral("Helside"));
            FForm->Preview->SetPageNo(s + 1);
            QApplication::processEvents();
            // Bounds are measured from inside the page margin. With a margin of 40 units, a centre
            // at (100, 60) and a scale of 0.5, the point lies (70, 50) pixels from the page's top
            // left corner.
            const double rand = TReportPage::MmToUnits(TReportPage::MarginMm);
            const QPointF midt = (QPointF(rand, rand) + o->Bounds.center()) * FForm->Preview->Scale();
            const QPoint over = FForm->Preview->PageRect(s).topLeft() + midt.toPoint();
            // Makes sure that the point really hits the marker, so a wrong cursor below cannot be
            // blamed on the aim.
            ASSERT_EQ(FForm->Preview->ObjectAt(over), o.get());
            QTest::mouseMove(FForm->Preview->viewport(), over);
            EXPECT_EQ(FForm->Preview->viewport()->cursor().shape(), Qt::PointingHandCursor);
            // Moving off the marker must also take the hand away again, not just leave it set.
            QTest::mouseMove(FForm->Preview->viewport(), QPoint(1, 1));
            EXPECT_NE(FForm->Preview->viewport()->cursor().shape(), Qt::PointingHandCursor);
            // One marker is enough. The FAIL below is reached only when no page has any.
            return;
        }
    }
    FAIL() << "no marker in the printout of every line type";
}

TEST_F(FVisUdskriftTest, TheSampleGeneratorRendersTheSampleAtTheChosenSettings)
{
    ASSERT_TRUE(FForm->Udskriftsgenerator1->isVisible());
    // The handler runs while the trigger below is held by the modal dialog. It checks the preset
    // choices, changes both so that the result differs from the presets, and starts the rendering.
    VedDialog<QDialog>(FForm.get(), [](QDialog *Dialog) {
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Udskriftsgenerator"));
        // The long width-mode texts do not widen the window.
        EXPECT_EQ(Dialog->size(), QSize(800, 600));
        auto *skrift = Dialog->findChild<QComboBox *>(QStringLiteral("cmbSkrift"));
        auto *bredde = Dialog->findChild<QComboBox *>(QStringLiteral("cmbBredde"));
        EXPECT_EQ(skrift->currentIndex(), 2);
        EXPECT_EQ(bredde->currentIndex(), 1);
        skrift->setCurrentIndex(3);
        bredde->setCurrentIndex(0);
        Dialog->findChild<QPushButton *>(QStringLiteral("btnVisUdskrift"))->click();
    });
    FForm->Udskriftsgenerator1->trigger();
    ASSERT_NE(FForm->Renderer(), nullptr);
    // The choices made in the dialog must reach the renderer: index 3 of the font list arrives as
    // step 1, and index 0 of the width list as mode 0.
    EXPECT_EQ(FForm->Renderer()->FontSizeStep, 1);
    EXPECT_EQ(FForm->Renderer()->WidthMode, 0);
    EXPECT_EQ(FForm->Renderer()->Lines, TLinieBrowserUdskrift::BuildSample());
    // At least one page must be landscape; otherwise the orientation check of the PDF would say
    // nothing about turned pages.
    bool tvaers = false;
    for (int s = 0; s < FForm->Rapport().PageCount(); ++s)
        tvaers = tvaers || FForm->Rapport().Page(s).Orientation() == TReportOrientation::Landscape;
    EXPECT_TRUE(tvaers);
    EXPECT_TRUE(FForm->mniUdskriv->isEnabled());

    // Printed, each page keeps its orientation and the front, contents and test pages their titles.
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "pdfinfo is not installed";
    FForm->mniUdskriv->trigger();
    const QString pdf = FFiler.filePath(QStringLiteral("udskrift.pdf"));
    const int sider = FForm->Rapport().PageCount();
    QProcess info;
    // With a page range pdfinfo lists the size of each page in it; without one it gives a single
    // size for the document.
    info.start(QStringLiteral("pdfinfo"),
        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QString::number(sider), pdf});
    info.waitForFinished(30000);
    const QString svar = QString::fromUtf8(info.readAllStandardOutput());
    // Matches lines such as "Page 3 size: 842 x 595" and captures page number, width and height.
    const QRegularExpression stoerrelse(QStringLiteral("Page +(\\d+) size: +([\\d.]+) x ([\\d.]+)"));
    int maalt = 0;
    for (auto m = stoerrelse.globalMatch(svar); m.hasNext();) {
        const QRegularExpressionMatch side = m.next();
        const int nr = side.captured(1).toInt();
        // Keeps the index nr - 1 within the report's pages before it is used.
        ASSERT_LE(nr, sider);
        const bool bred = side.captured(2).toDouble() > side.captured(3).toDouble();
        EXPECT_EQ(bred, FForm->Rapport().Page(nr - 1).Orientation() == TReportOrientation::Landscape) << "page " << nr;
        ++maalt;
    }
    // Output in which the pattern finds nothing would skip the loop without a failure; the count
    // makes sure that every page was measured.
    EXPECT_EQ(maalt, sider) << svar.toStdString();
    const QString tekst = PdfTekst(pdf);
    for (const char *titel : {"Revisionsliste (F00)", "Indhold (H00)", "Testside (H00)", "Testside (H01)"})
        EXPECT_TRUE(tekst.contains(QLatin1String(titel))) << titel;
}

TEST_F(FVisUdskriftTest, F12ShowsTheAccountCardOfAnEmptyAccountOverTheTaskPeriod)
{
    FSystem->OpenMember(4, 10001, false);
    // The period is set on the system object, not on the viewer; the account card has to take its
    // dates from there.
    FSystem->SetopgaveValgFradato(DemoDato(0, 101));
    FSystem->SetopgaveValgTildato(DemoDato(0, 1231));
    // The expectations in the handler run only if the card opens, so this flag shows that it did.
    bool vist = false;
    VedDialog<TfrmKontokort>(FForm.get(), [&vist](TfrmKontokort *Kort) {
        vist = true;
        EXPECT_EQ(Kort->VistPeriode()->fraDato()->AsInteger(), DemoDato(0, 101));
        EXPECT_EQ(Kort->VistPeriode()->tilDato()->AsInteger(), DemoDato(0, 1231));
        Kort->reject();
    });
    FForm->mniViskontokort->trigger();
    EXPECT_TRUE(vist);
}

TEST_F(FVisUdskriftTest, TheStatementScreensOpenFromTheViewerThoseOfThePropertyOnlyWithOneChosen)
{
    // One row for each screen: its menu item, its tool button or null where it has none, the class
    // of the dialog it opens, and whether it needs a chosen property.
    const struct
    {
        QAction *Punkt;
        QPushButton *Knap;
        const char *Dialog;
        bool KraeverEjendom;
    } punkter[] = {{FForm->mniNotater, FForm->btnNotater, "TfrmNotater", true},
        {FForm->mniKontrolleroversigt, FForm->btnKontrolleroversigt, "TfrmKontrolUdfald", true},
        {FForm->mniKonto, FForm->btnKonto, "TfrmKontoplanDialog", true},
        {FForm->mniProduktionsgrene, FForm->btnProduktionsgrene, "TfrmProdgrene", true},
        {FForm->mniMomstilsvar, nullptr, "TfrmMomsOpgoerelse", true}, {FForm->mniSteder, nullptr, "TfrmSteder", true},
        {FForm->mniProdgreneResultat, nullptr, "TfrmProdgreneResultat", false}};

    // No property chosen: its screens stay shut, even by their short-cuts.
    FForm->VisUdskrift(-1);
    for (const auto &p : punkter) {
        SCOPED_TRACE(p.Dialog);
        // Only the row without the requirement, mniProdgreneResultat, is enabled at this point.
        EXPECT_EQ(p.Punkt->isEnabled(), !p.KraeverEjendom);
        if (p.Knap) {
            EXPECT_EQ(p.Knap->isEnabled(), !p.KraeverEjendom);
        }
    }
    EXPECT_FALSE(FForm->mniRediger->isEnabled());
    EXPECT_FALSE(FForm->mniOpsaetning->isVisible());
    EXPECT_TRUE(FForm->btnPrinter->isHidden());

    FSystem->OpenMember(4, 10001, false);
    FSystem->SetopgaveValgFradato(DemoDato(0, 101));
    FSystem->SetopgaveValgTildato(DemoDato(0, 1231));
    // Called again so that the viewer sets its items anew for the property now open; this time all
    // of them must be enabled.
    FForm->VisUdskrift(-1);
    for (const auto &p : punkter) {
        SCOPED_TRACE(p.Dialog);
        // A disabled action ignores trigger(), so the dialog is only asked for once the item is
        // known to be enabled.
        ASSERT_TRUE(p.Punkt->isEnabled());
        if (p.Knap) {
            EXPECT_TRUE(p.Knap->isEnabled());
        }
        // Goes through the button where there is one and otherwise through the menu item.
        EXPECT_EQ(AabnetDialog(FForm.get(), [&p] { p.Knap ? p.Knap->click() : p.Punkt->trigger(); }),
            QString::fromLatin1(p.Dialog));
    }

    // The tool bar goes with its menu item.
    FForm->mniVaerktoejslinie->trigger();
    // isHidden tells whether the panel itself was hidden, whatever the state of its parents, which
    // isVisible would mix in.
    EXPECT_TRUE(FForm->panVaerktoej->isHidden());
    FForm->mniVaerktoejslinie->trigger();
    EXPECT_FALSE(FForm->panVaerktoej->isHidden());
}

TEST_F(FVisUdskriftTest, CraftedPrintoutsAreReadOnlyThroughTheirDataOrRefused)
{
    const QString udpak = QString::fromUtf8("Kan ikke udpakke data fra server. Årsag: ");
    // A crafted entry "../x" must not land beside the temporary folder (something else may own that name).
    const QString udenfor = QDir::temp().absoluteFilePath(QStringLiteral("../x"));
    // Noted before the printouts are read and compared at the end: the file must neither appear
    // nor disappear, whichever state it started in.
    const bool fandtesFoer = QFile::exists(udenfor);
    const struct
    {
        int Nummer;
        bool Vises; // pages come without an error
    } tilfaelde[] = {{902, true}, {903, true}, {904, false}, {905, false}};
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Nummer);
        // Clears the error of the case before, so a refused printout cannot lend its message to
        // the next one.
        FForm->fmErrorPanel->RydFejl();
        FForm->VisUdskrift(Id(5002, t.Nummer));
        if (t.Vises) {
            EXPECT_EQ(Fejltekst(), QString());
            EXPECT_GT(FForm->Rapport().PageCount(), 0);
        } else {
            EXPECT_TRUE(Fejltekst().startsWith(udpak)) << Fejltekst().toStdString();
            // The message must go on after the fixed opening, that is, actually give a reason.
            EXPECT_GT(Fejltekst().size(), udpak.size());
        }
    }
    // The unpacked part's tabs are blanks.
    FForm->VisUdskrift(Id(5002, 902));
    for (const QString &l : FForm->Renderer()->Lines)
        EXPECT_FALSE(l.contains(u'\t'));
    EXPECT_EQ(QFile::exists(udenfor), fandtesFoer);
}

TEST_F(FVisUdskriftTest, AServerGoneWhileFetchingLeavesTheViewerEmptyAndUsable)
{
    // The id is read while the server still runs; only the fetching is meant to meet a stopped
    // one.
    const int id = Id(5001, 600);
    TSystemKlasse::SetNoConnectionDialog({});
    ASSERT_EQ(FServer->Stop(), 0) << FServer->Log().toStdString();
    FForm->VisUdskrift(id);
    EXPECT_FALSE(Fejltekst().isEmpty());
    // A failed fetch leaves no pages, and searching and printing are shut off accordingly.
    EXPECT_EQ(FForm->Rapport().PageCount(), 0);
    EXPECT_FALSE(FForm->btFind->isEnabled());
    EXPECT_FALSE(FForm->mniUdskriv->isEnabled());

    // The viewer must still take a call without a printout after the failure: focus goes to the
    // page field and the zoom stands at 100 %.
    FForm->VisUdskrift(-1);
    EXPECT_TRUE(FForm->edSide->hasFocus());
    EXPECT_EQ(FForm->cmbZoom->currentText(), QStringLiteral("100 %"));
}

// The viewer as the main window's module: the main "&Udskriv..." prints the printout shown.
class FVisUdskriftModulTest : public StandinPaaloggetTest
{
protected:
    TPaalogning Paalogning() const override { return {.Ejendom = 0}; }

    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterUdskrifterModule();
        // The statement work's dialogs that the viewer opens.
        RegisterKontoplanModule();
        RegisterOpgoerelseModule();
        RegistrerOpgavevalg();
        // The real task selection is registered first and then replaced under the same name, so
        // the main window starts with the small form instead.
        FStart.Erstat(QStringLiteral("TfrmOpgavevalg"), FormClass<TfrmVisUdskriftTestStart>());
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        FSystem->SetFuldAdgang(true);
        FHoved = std::make_unique<TfrmMainForm>();
        FHoved->CompleteLoading();
        QCoreApplication::processEvents();
        FHoved->SetStartOp(false);
        FHoved->show();
        QCoreApplication::processEvents();
    }

    // FHoved is null when SetUp stopped early. The system object lets go of the main window before
    // it is destroyed, and the global system class is empty during the destruction; it is put back
    // afterwards for the base TearDown.
    void TearDown() override
    {
        TfrmVisUdskrift::SetPrinterValg(nullptr);
        if (FHoved) {
            TSystemKlasse::SetNoConnectionDialog({});
            FSystem->SetHovedvindue(nullptr);
            FSystem->SetTitelOpdatering(nullptr);
            SetSystemKlasse(nullptr);
            FHoved.reset();
            SetSystemKlasse(FSystem);
        }
        FStart.Gendan();
        StandinPaaloggetTest::TearDown();
    }

    std::unique_ptr<TfrmMainForm> FHoved;

    // The task selection's stand-in; the real one is given back after the test.
    TStedfortraedere FStart;
};

TEST_F(FVisUdskriftModulTest, TheMainWindowsPrintItemPrintsThePrintoutShown)
{
    QTemporaryDir filer;
    const QString pdf = filer.filePath(QStringLiteral("hoved.pdf"));
    // The lambda holds the local pdf by reference, so it must not outlive this test; TearDown
    // clears the hook.
    TfrmVisUdskrift::SetPrinterValg([&pdf](QWidget *, QPrinter &Printer) {
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(pdf);
        return true;
    });
    const int id = int(Count("SELECT id FROM udskrift_oversigt WHERE system_nummer = 5001 AND udskrift_nr = 600"));
    // Opens the viewer as the main window's current module, unlike the other fixture, which builds
    // it as a window of its own.
    TfrmVisUdskrift *viser = TfrmVisUdskrift::AabnUdskrift(id);
    ASSERT_NE(viser, nullptr);
    EXPECT_EQ(FHoved->AktueltModul(), viser);
    EXPECT_GT(viser->Rapport().PageCount(), 0);
    QAction *udskriv = FHoved->findChild<QAction *>(QStringLiteral("mniUdskriv"));
    ASSERT_NE(udskriv, nullptr);
    EXPECT_TRUE(udskriv->isEnabled());
    EXPECT_EQ(udskriv->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    // Triggers the main window's item, not the viewer's; the file shows that the call reached the
    // printout on display.
    udskriv->trigger();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_GT(QFile(pdf).size(), 0);
}

// "V&is udskrift" on the annual statement's print-line row of the documents overview opens the viewer with it.
TEST_F(FVisUdskriftModulTest, TheStatementOpensFromTheDocumentsOverview)
{
    FSystem->OpenMember(4, 10001, false);
    const int id = int(Count("SELECT id FROM udskrift_oversigt WHERE system_nummer = 5001 AND udskrift_nr = 600"));
    // Serves as the handler's context and is destroyed with the test, so a handler whose dialog
    // never came does not live on.
    QObject kontekst;
    bool valgt = false;
    VedDialog<TfrmOversigtDialogue>(&kontekst, [&](TfrmOversigtDialogue *D) {
        TQ27Grid *grid = D->fmOversigtDialogue->grOversigt;
        for (TObject *o : *grid->GetObjectList()) {
            auto *r = static_cast<TOversigtStateCO *>(o);
            // The id alone does not settle the row; the type must be "AFP" too. Only the row
            // changes, while the column is kept.
            if (r->udskriftID() == id && r->udskriftsType() == QLatin1String("AFP"))
                grid->GotoCell(grid->Col(), grid->RowOfObject(r));
        }
        // Brings the items in line with the row just chosen, so that the state read next belongs
        // to it and the trigger takes effect.
        D->UpdateControlStates();
        valgt = D->mniVisUdskrift->isEnabled();
        D->mniVisUdskrift->trigger();
    });
    TUdskriftsController::VisAlleUdskrifter(FHoved.get());
    ASSERT_TRUE(valgt);
    // The cast gives null if any other module is current, so it also checks that the viewer has
    // come forward.
    auto *viser = qobject_cast<TfrmVisUdskrift *>(FHoved->AktueltModul());
    ASSERT_NE(viser, nullptr);
    EXPECT_EQ(viser->AktuelId(), id);
    EXPECT_GT(viser->Rapport().PageCount(), 2);
}

TEST_F(FVisUdskriftModulTest, TheStatementScreensOpenByTheirShortCutsInTheMainWindow)
{
    // The property is opened before the viewer, as these screens stay shut without one.
    FSystem->OpenMember(4, 10001, false);
    TfrmVisUdskrift *viser = TfrmVisUdskrift::AabnUdskrift(-1);
    ASSERT_NE(viser, nullptr);
    // From the page field, a line edit: Ctrl+X is "Momstilsvar (&x)" there, not its cut.
    const struct
    {
        QKeyCombination Genvej;
        const char *Dialog;
        QWidget *Felt;
    } genveje[] = {{Qt::CTRL | Qt::Key_N, "TfrmNotater", viser->edSide},
        {Qt::CTRL | Qt::Key_Q, "TfrmKontrolUdfald", viser->edSide},
        {Qt::CTRL | Qt::Key_K, "TfrmKontoplanDialog", viser->edSide},
        {Qt::CTRL | Qt::Key_G, "TfrmProdgrene", viser->edSide},
        {Qt::CTRL | Qt::Key_X, "TfrmMomsOpgoerelse", viser->edSide},
        {Qt::CTRL | Qt::Key_S, "TfrmSteder", viser->edSide}};
    for (const auto &g : genveje) {
        SCOPED_TRACE(g.Dialog);
        // A closed dialog leaves no window active under the offscreen platform.
        FHoved->activateWindow();
        // Short-cuts are only matched in an active window, so each round waits for the main window
        // to become active again.
        ASSERT_TRUE(QTest::qWaitForWindowActive(FHoved.get()));
        // The focus is put back in the page field for each key, so each short-cut has to win over
        // the line edit's own use of it.
        g.Felt->setFocus();
        EXPECT_EQ(
            AabnetDialog(FHoved.get(), [&] { QTest::keyClick(g.Felt, g.Genvej.key(), g.Genvej.keyboardModifiers()); }),
            QString::fromLatin1(g.Dialog));
    }
}

} // namespace FVisUdskriftTest
} // namespace StandinTest

#include "FVisUdskriftTest.moc"
