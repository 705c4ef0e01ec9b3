// The invoice entry screen's output as DEMO on Østergård (10001), on the grain merchant's posted invoice:
// Ctrl+U previews it in "Standard faktura" with the customer and its lines; "Send PDF" writes fak<number>.pdf
// and hands it to the mail program with subject, text, attachment and address, and a missing mail program
// says so; Ctrl+P to a queue marks the invoice printed, a refused job shows the queue's reason and marks
// nothing, a PDF never marks; without a queue the dialog prints to a PDF file; no template gives 1630520, a
// customer without e-mail 1630530; the print dialog proposes the form's file name, and a credit note prints no
// payment slip, due date, terms or interest.

#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/controlclasses/OpsaetningUdskrifterController.h"
#include "modules/fakturering/forms/FFakturering.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "platform/Q27Config.h"
#include "platform/Report.h"
#include "platform/Udskrivning.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/fakturering/forms/FaktureringSkaermFixture.h"

namespace StandinTest {
namespace FFaktureringUdskrivTest {

// Drives the invoice screen by keys and menu actions and reads the outcome from the error panel,
// the invoice's udskrevet column, the laid-out report and the files written. SetUp puts hooks in
// place of the message box and the print dialog, then opens the screen on one posted invoice;
// TearDown removes them again. The two queue classes stand in for the printer system and are
// swapped in through TUdskrivning::SetPrintKoe. The screen finishes its work in the event loop, so
// the tests wait with VentPaa before they check anything.
class TFakeKoe : public IPrintKoe
{
public:
    // An empty Afvisning accepts jobs; any other text is the reason each job is refused with.
    explicit TFakeKoe(QString Afvisning = {})
        : FAfvisning(std::move(Afvisning))
    { }
    QStringList Printere() override { return {QStringLiteral("Kontor")}; }
    QString StandardPrinter() override { return QStringLiteral("Kontor"); }
    int UdskrivFil(const QString &, const QString &, const QString &) override
    {
        // Thrown before the counter moves, so a refused job leaves Job as it was.
        if (!FAfvisning.isEmpty())
            throw EUdskrivningAfvist(FAfvisning);
        // The first accepted job is number 1, so Job is also the count of accepted jobs.
        return ++Job;
    }
    // Static because the queue object is given away to SetPrintKoe, while the tests still read the
    // count afterwards.
    static inline int Job = 0;

private:
    QString FAfvisning;
};

// A machine without a printer queue.
class TIngenKoe : public IPrintKoe
{
public:
    // No printers and no default printer: the print dialog then has only its file output to offer.
    QStringList Printere() override { return {}; }
    QString StandardPrinter() override { return {}; }
    int UdskrivFil(const QString &, const QString &, const QString &) override { return 0; }
};

class FFaktureringUdskrivTest : public FaktureringSkaermTest
{
protected:
    FFaktureringUdskrivTest()
        : FaktureringSkaermTest(false)
    { }

    void SetUp() override
    {
        FaktureringSkaermTest::SetUp();
        if (HasFatalFailure())
            return;
        // The static counter keeps its value from an earlier test in the same process.
        TFakeKoe::Job = 0;
        // The mail program's refusal comes in a message box too.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            // The texts are kept for the tests to search; the return value stands for the user's
            // answer.
            FBeskeder << Request.Text;
            return 1;
        });
        // Answers in the dialog's place with the printer TFakeKoe lists. True goes on with the
        // print, false would cancel it.
        TOpsaetningUdskrifterController::SetPrintDialog([](QWidget *, TPrintValg &Valg) {
            Valg.Printer = QStringLiteral("Kontor");
            return true;
        });
        // Count returns the single number a query gives, here an id and not a count. The lowest
        // invoice number is taken, so the choice is the same in every run.
        FFaktura = QString::number(
            Count("SELECT id FROM faktura_blanket WHERE system_nummer = 5001 AND bogfoert = 1 AND blanket_type = 2 "
                  "AND kunde_nr = 1 ORDER BY faktura_nr LIMIT 1"));
        FFakturaNr = Count("SELECT faktura_nr FROM faktura_blanket WHERE id = ?1", FFaktura);
        // Cleared so that a 1 found later can only come from the test's own print.
        Execute("UPDATE faktura_blanket SET udskrevet = 0 WHERE id = ?1", FFaktura);
        FForm = std::make_unique<TfrmFakturering>();
        FForm->show();
        // Qt matches window shortcuts only in the active window, and the tests send Ctrl+U and
        // Ctrl+P as keys.
        QApplication::setActiveWindow(FForm.get());
        // The screen first gets a current object of its own; the wanted invoice is asked for only
        // after that.
        ASSERT_TRUE(VentPaa([this] { return FForm->pocBlanket->CurrentObject() != nullptr; }));
        FForm->VisBlanketMedId(FFaktura);
        // Until the load is done the current object may be another one, so the wait compares the
        // id and not just for null.
        ASSERT_TRUE(VentPaa([this] { return Blanket() && Blanket()->ObjectID() == FFaktura; }));
    }

    void TearDown() override
    {
        // The form is destroyed first, while the login and the hooks it may use still stand.
        FForm.reset();
        // Hooks and queue are static and would otherwise serve the next test; the message hook
        // also holds a pointer to this fixture.
        SetMessageBoxHook(nullptr);
        TOpsaetningUdskrifterController::SetPrintDialog({});
        TUdskrivning::SetPrintKoe(nullptr);
        FaktureringSkaermTest::TearDown();
    }

    // Null while nothing is loaded, which is why the waits test the pointer before they use it.
    TBlanketStateCO *Blanket() const { return static_cast<TBlanketStateCO *>(FForm->pocBlanket->CurrentObject()); }

    // Read from the database and not from the form, so it shows what was really stored.
    qint64 Udskrevet() const { return Count("SELECT udskrevet FROM faktura_blanket WHERE id = ?1", FFaktura); }

    // Any line that contains Tekst will do, so the tests can give part of a message; an empty
    // panel gives false.
    bool PanelViser(const QString &Tekst) const
    {
        for (int i = 0; i < FForm->fmErrorPanel->LinjeAntal(); ++i)
            if (FForm->fmErrorPanel->LinjeTekst(i).contains(Tekst))
                return true;
        return false;
    }

    // The mail program of q27.conf: a script that keeps its arguments, one a line, and ends with Kode.
    QString MailProgram(int Kode)
    {
        const QString program = FMappe.filePath(QStringLiteral("mail"));
        QFile f(program);
        f.open(QIODevice::WriteOnly);
        // QString::arg replaces only a % followed by a digit, so printf's %s is left alone. The
        // script appends, so a second run would add its arguments to the first one's.
        f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1'; done\nexit %2\n")
                    .arg(FMappe.filePath(QStringLiteral("args")))
                    .arg(Kode)
                    .toUtf8());
        // Closed before anyone runs it: the text must be on disk, and Linux refuses to execute a
        // file that is open for writing.
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return program;
    }

    static void SaetMailProgram(const QString &Program)
    {
        // Must run before the mail is sent. The text starts with a line break so that [mail] gets
        // a line of its own even if the file does not end with one.
        QFile conf(TQ27Config::FilePath());
        conf.open(QIODevice::Append);
        conf.write(QStringLiteral("\n[mail]\nprogram=%1\n").arg(Program).toUtf8());
    }

    QStringList MailArgumenter() const
    {
        QFile f(FMappe.filePath(QStringLiteral("args")));
        // No file means the program never ran and gives an empty list. Skipping empty parts drops
        // the piece after the final line break, so last() is the real last argument. An argument
        // of several lines becomes several entries.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                           : QStringList();
    }

    // The texts of every laid-out page, headers and footers with them.
    static QString Tekster(const TReport &Rapport)
    {
        QString tekst;
        const auto tilfoej = [&tekst](const auto &Objekter) {
            // Kind is checked first because the cast to TReportText is not checked itself.
            for (const auto &o : Objekter)
                if (o->Kind() == TReportObjectKind::Text)
                    tekst += static_cast<const TReportText &>(*o).Text + QLatin1Char('\n');
        };
        for (int i = 0; i < Rapport.PageCount(); ++i)
            tilfoej(Rapport.Page(i).Objects());
        // Header and footer are held by the report and not by its pages, so they are added once,
        // whatever the page count.
        tilfoej(Rapport.PageHeader.Objects());
        tilfoej(Rapport.PageFooter.Objects());
        return tekst;
    }

    QStringList FBeskeder;
    // Holds the mail script, its argument file and the test's PDF, and is deleted with the
    // fixture.
    QTemporaryDir FMappe;
    std::unique_ptr<TfrmFakturering> FForm;
    // The invoice's id as text, the form ObjectID is compared in; FFakturaNr is the number printed
    // on the paper and used in file names.
    QString FFaktura;
    qint64 FFakturaNr = 0;
};

TEST_F(FFaktureringUdskrivTest, CtrlUPreviewsTheInvoiceWithItsCustomerAndLines)
{
    QString vist;
    // The report is read while the preview is open, and rejecting the window closes it without a
    // print.
    VedDialog<QDialog>(FForm.get(), [&vist](QDialog *Vindue) {
        vist = Tekster(SystemKlasse()->udskriftController()->Report());
        Vindue->reject();
    });
    // The key is sent only once the preview's menu item is enabled.
    ASSERT_TRUE(VentPaa([this] { return FForm->mniVisUdskrift->isEnabled(); }));
    QTest::keyClick(FForm->grBlanketLinier, Qt::Key_U, Qt::ControlModifier);
    // The text is there while the preview is still open, so the second condition waits until it
    // has closed.
    ASSERT_TRUE(VentPaa([&vist] { return !vist.isEmpty() && !QApplication::activeModalWidget(); }))
        << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_TRUE(vist.contains(QStringLiteral("Hansens Kornhandel A/S"))) << vist.toStdString();
    EXPECT_TRUE(vist.contains(QString::number(FFakturaNr)));
    EXPECT_TRUE(vist.contains(QStringLiteral("Havnevej 4")));
    EXPECT_EQ(Udskrevet(), 0) << "a preview not printed marks nothing";
}

TEST_F(FFaktureringUdskrivTest, SendPdfWritesTheInvoicesPdfAndHandsItToTheMailProgram)
{
    // MailProgram(0) writes a script that ends with success, and its path goes into the
    // configuration.
    SaetMailProgram(MailProgram(0));
    FForm->mniSendPDF->trigger();
    // The argument file is read only after the panel has told that the mail was handed over.
    ASSERT_TRUE(VentPaa([this] { return PanelViser(QStringLiteral("faktura vedhæftet ny mail...")); }));
    const QStringList args = MailArgumenter();
    const QString pdf = QFileInfo(TOpsaetningUdskrifterController::PdfFolder())
                            .absoluteFilePath()
                            .append(QStringLiteral("/fak%1.pdf").arg(FFakturaNr));
    EXPECT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
    ASSERT_TRUE(args.contains(QStringLiteral("--attach")));
    // The list is flat: an option's value is the entry after it. Only the file name is compared,
    // not the folder.
    EXPECT_EQ(QFileInfo(args.at(args.indexOf(QStringLiteral("--attach")) + 1)).fileName(),
        QStringLiteral("fak%1.pdf").arg(FFakturaNr));
    EXPECT_EQ(args.count(QStringLiteral("--attach")), 1);
    EXPECT_EQ(args.at(args.indexOf(QStringLiteral("--subject")) + 1),
        QStringLiteral("Hansens Kornhandel A/S faktura %1").arg(FFakturaNr));
    EXPECT_TRUE(
        args.join(u'\n').contains(QStringLiteral("Din meddelelse er klar til at blive sendt med vedhæftet faktura")));
    // The address comes last, with no option in front of it.
    EXPECT_EQ(args.last(), QStringLiteral("korn@hansens-kornhandel.dk"));
    EXPECT_EQ(Udskrevet(), 0) << "a PDF never marks the invoice printed";
}

TEST_F(FFaktureringUdskrivTest, WithoutAMailProgramItsErrorShows)
{
    // Nothing was written under this name, so the program cannot be started.
    SaetMailProgram(FMappe.filePath(QStringLiteral("intet-mailprogram")));
    FForm->mniSendPDF->trigger();
    ASSERT_TRUE(VentPaa([this] { return FForm->fmErrorPanel->HarLinier(); }));
    // The error has to reach both the panel and the message box.
    EXPECT_TRUE(PanelViser(QStringLiteral("mailprogram"))) << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_FALSE(PanelViser(QStringLiteral("vedhæftet ny mail")));
    EXPECT_TRUE(FBeskeder.join(u' ').contains(QStringLiteral("mailprogram"))) << FBeskeder.join(u' ').toStdString();
}

TEST_F(FFaktureringUdskrivTest, CtrlPMarksThePostedInvoicePrintedAndARefusedJobMarksNothing)
{
    // The refusal is tried first: after an accepted job the invoice would already be marked, and
    // the 0 below would prove nothing.
    TUdskrivning::SetPrintKoe(std::make_unique<TFakeKoe>(QStringLiteral("Printeren Kontor er stoppet")));
    QTest::keyClick(FForm->grBlanketLinier, Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(VentPaa([this] { return PanelViser(QStringLiteral("Printeren Kontor er stoppet")); }));
    EXPECT_EQ(Udskrevet(), 0);

    TUdskrivning::SetPrintKoe(std::make_unique<TFakeKoe>());
    QTest::keyClick(FForm->grBlanketLinier, Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(VentPaa([this] { return PanelViser(QStringLiteral("Udskrift sendt til printer...")); }));
    // 1 and not 2, because the refused job was never counted.
    EXPECT_EQ(TFakeKoe::Job, 1);
    EXPECT_EQ(Udskrevet(), 1);
}

TEST_F(FFaktureringUdskrivTest, NoTemplateAndACustomerWithoutEmailAreTheirErrors)
{
    Execute("UPDATE faktura_kunde SET vaerdi = json_set(vaerdi, '$.emailAdresse1', '') WHERE system_nummer = 5001 "
            "AND kunde_nr = 1");
    SaetMailProgram(MailProgram(0));
    FForm->mniSendPDF->trigger();
    ASSERT_TRUE(VentPaa([this] { return FForm->fmErrorPanel->HarFejlkode(1630530); }));
    // An empty list here means that the mail program was not started at all.
    EXPECT_TRUE(MailArgumenter().isEmpty());

    // Empties the property's base data, and with it the choice of template. The wait below asks
    // for another code than the first error's, so the earlier line cannot satisfy it.
    Execute("UPDATE faktura_stamdata SET vaerdi = '{}' WHERE system_nummer = 5001");
    TUdskrivning::SetPrintKoe(std::make_unique<TFakeKoe>());
    QTest::keyClick(FForm->grBlanketLinier, Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(VentPaa([this] { return FForm->fmErrorPanel->HarFejlkode(1630520); }));
    EXPECT_EQ(TFakeKoe::Job, 0);
    EXPECT_EQ(Udskrevet(), 0);
}

// The print dialog proposes the form's own file name; a credit note, by either template, asks for no payment:
// no due date, terms, interest or payment slip.
TEST_F(FFaktureringUdskrivTest, ACreditNoteAsksForNoPaymentAndPrintsUnderItsOwnName)
{
    // Type is 2 for an invoice and 3 for a credit note, Giro chooses payment method 2 instead of
    // 1, Fil is the start of the file name, and Betaling tells whether the payment texts are
    // expected.
    struct TCase
    {
        const char *Name;
        int Type;
        bool Giro;
        const char *Fil;
        bool Betaling;
    };
    const TCase cases[] = {
        {"Invoice", 2, false, "fak", true},
        {"Invoice with a slip", 2, true, "fak", true},
        {"Credit note", 3, false, "Kred", false},
        {"Credit note by the slip's template", 3, true, "Kred", false},
    };
    for (const TCase &c : cases) {
        // Looked up for each case by type; the first two cases find the same invoice and differ
        // only in the payment method set below.
        const QString id = QString::number(Count("SELECT id FROM faktura_blanket WHERE system_nummer = 5001 AND "
                                                 "bogfoert = 1 AND kunde_nr = 1 AND blanket_type = "
            + std::to_string(c.Type) + " ORDER BY faktura_nr LIMIT 1"));
        Execute("UPDATE faktura_blanket SET vaerdi = json_set(vaerdi, '$.betMaadeType', "
                + std::to_string(c.Giro ? 2 : 1) + ") WHERE id = ?1",
            id);
        const qint64 nr = Count("SELECT faktura_nr FROM faktura_blanket WHERE id = ?1", id);
        FForm->VisBlanketMedId(id);
        ASSERT_TRUE(VentPaa([&] { return Blanket() && Blanket()->ObjectID() == id; })) << c.Name;
        // With the same invoice in two cases the id alone does not show that the new payment
        // method has been loaded; this does.
        ASSERT_EQ(Blanket()->betMaadeType(), c.Giro ? 2 : 1) << c.Name;
        // Declared inside the loop, so each case starts empty and the wait below cannot pass on
        // the case before.
        QString dokument;
        QString tekst;
        // By the time the dialog would open, the report is laid out and can be read. False then
        // cancels, so no case prints anything.
        TOpsaetningUdskrifterController::SetPrintDialog([&](QWidget *, TPrintValg &Valg) {
            dokument = Valg.Dokument;
            tekst = Tekster(SystemKlasse()->udskriftController()->Report());
            return false;
        });
        FForm->grBlanketLinier->setFocus();
        QTest::keyClick(FForm->grBlanketLinier, Qt::Key_P, Qt::ControlModifier);
        ASSERT_TRUE(VentPaa([&] { return !dokument.isEmpty(); }))
            << c.Name << ": " << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
        EXPECT_EQ(dokument, QStringLiteral("%1%2.pdf").arg(QLatin1String(c.Fil)).arg(nr)) << c.Name;
        EXPECT_TRUE(tekst.contains(QString::number(nr))) << c.Name;
        // Compared with c.Betaling, so the texts must be there for an invoice and must be absent
        // from a credit note.
        for (const char *betaling : {"Betales senest", "Betalingsbetingelser:", "renteloven"})
            EXPECT_EQ(tekst.contains(QString::fromUtf8(betaling)), c.Betaling) << c.Name << ": " << betaling;
        // Only the second case expects the slip: the fourth has Giro too, but Betaling is false.
        EXPECT_EQ(tekst.contains(QStringLiteral("INDBETALINGSKORT")), c.Giro && c.Betaling) << c.Name << ":\n"
                                                                                            << tekst.toStdString();
    }
}

// Without a printer queue the print dialog offers a PDF file, which the invoice is printed to.
TEST_F(FFaktureringUdskrivTest, WithoutAPrinterTheDialogPrintsToAPdfFile)
{
    TUdskrivning::SetPrintKoe(std::make_unique<TIngenKoe>());
    // Takes away the answer SetUp put in, so that Qt's own print dialog opens.
    TOpsaetningUdskrifterController::SetPrintDialog({});
    const QString pdf = FMappe.filePath(QStringLiteral("faktura.pdf"));
    QStringList maal;
    VedDialog<QPrintDialog>(FForm.get(), [&](QPrintDialog *Dialog) {
        // "printers" and "filename" are the object names Qt's Unix print dialog gives its own
        // widgets.
        auto *printere = Dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        for (int i = 0; printere && i < printere->count(); ++i)
            maal << printere->itemText(i);
        if (auto *fil = Dialog->findChild<QLineEdit *>(QStringLiteral("filename"))) {
            // Qt puts its file output after the printers, so the last entry is the PDF. It is
            // chosen before the path is set.
            printere->setCurrentIndex(printere->count() - 1);
            fil->setText(pdf);
        }
        Dialog->accept();
    });
    QTest::keyClick(FForm->grBlanketLinier, Qt::Key_P, Qt::ControlModifier);
    // The list is filled inside the callback; the second condition waits until the dialog is
    // closed.
    ASSERT_TRUE(VentPaa([&] { return !maal.isEmpty() && !QApplication::activeModalWidget(); }));
    // Waits for content and not just for the file, which may exist before anything is written to
    // it.
    EXPECT_TRUE(VentPaa([&] { return QFileInfo(pdf).size() > 0; }))
        << maal.join(u',').toStdString() << ": " << FForm->fmErrorPanel->LinjeTekst(0).toStdString()
        << FBeskeder.join(u' ').toStdString();
    EXPECT_FALSE(FBeskeder.join(u' ').contains(QStringLiteral("printer")));
}

} // namespace FFaktureringUdskrivTest
} // namespace StandinTest
