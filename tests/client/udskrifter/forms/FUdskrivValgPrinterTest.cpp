// "Udskriv dokument": the printer chosen becomes the run's current one, a refused job shows its reason and
// counts as not printed, and nothing can be printed without a document file.

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "common/FakePrintKoe.h"
#include "common/VedDialog.h"
#include "controls/FShowMessage.h"
#include "controls/Q27Button.h"
#include "controls/Q27Label.h"
#include "modules/udskrifter/forms/FUdskrivValgPrinter.h"

namespace FUdskrivValgPrinterTest {

// The print dialog is run against a fake queue that records the printer, title and bytes of each
// job it takes. SetUp installs the queue and writes a small document. A VedDialog callback, placed
// before Udskriv is called, then works the dialog while that call waits, and the test compares the
// answer with the recorded jobs. The queue is set through a static function, so TearDown takes it
// out again.
class FUdskrivValgPrinterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FKoe = TFakePrintKoe::Installer();
        FFil = FMappe.filePath(QStringLiteral("opgoerelse.pdf"));
        QFile fil(FFil);
        ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
        // The file closes when SetUp ends, which writes the bytes out before a dialog reads them.
        fil.write("%PDF-1.4 opgoerelse");
    }
    void TearDown() override { TUdskrivning::SetPrintKoe(nullptr); }

    QObject FKontekst;
    QTemporaryDir FMappe;
    QString FFil;
    // State shared with the installed queue: the test reads the jobs here and sets which printers
    // refuse.
    std::shared_ptr<TFakePrintKoeTilstand> FKoe;
};

TEST_F(FUdskrivValgPrinterTest, AnotherPrinterChosenPrintsThereAndStaysCurrent)
{
    VedDialog<TfrmUdskrivValgPrinter>(&FKontekst, [](TfrmUdskrivValgPrinter *D) {
        EXPECT_EQ(D->lblNavn->text(), QString::fromUtf8("Udskriv dokumentet Årsopgørelse"));
        EXPECT_EQ(D->cboPrinters->currentText(), QStringLiteral("Kontor"));
        D->cboPrinters->setCurrentText(QStringLiteral("Lager"));
        // Return is sent to the dialog and not to a button, so the key alone has to start the
        // printing.
        QTest::keyClick(D, Qt::Key_Return);
    });
    EXPECT_TRUE(TfrmUdskrivValgPrinter::Udskriv(nullptr, FFil, QString::fromUtf8("Årsopgørelse")));
    ASSERT_EQ(FKoe->Udskrifter.size(), 1U);
    EXPECT_EQ(FKoe->Udskrifter[0].Printer, QStringLiteral("Lager"));
    EXPECT_EQ(FKoe->Udskrifter[0].Titel, QString::fromUtf8("Årsopgørelse"));
    EXPECT_EQ(FKoe->Udskrifter[0].Indhold, QByteArray("%PDF-1.4 opgoerelse"));
    EXPECT_EQ(TUdskrivning::AktuelPrinter(), QStringLiteral("Lager"));

    // The next dialog offers the printer chosen.
    QString tilbudt;
    VedDialog<TfrmUdskrivValgPrinter>(&FKontekst, [&tilbudt](TfrmUdskrivValgPrinter *D) {
        tilbudt = D->cboPrinters->currentText();
        D->btnAnnuller->click();
    });
    // Cancelling answers false, as nothing was printed.
    EXPECT_FALSE(TfrmUdskrivValgPrinter::Udskriv(nullptr, FFil, QString()));
    EXPECT_EQ(tilbudt, QStringLiteral("Lager"));
}

TEST_F(FUdskrivValgPrinterTest, ARefusedJobShowsItsReasonAndCountsAsNotPrinted)
{
    // "Kontor" is the printer offered at the start, so the refusal comes without choosing another.
    FKoe->Afviser[QStringLiteral("Kontor")] = QStringLiteral("Printeren er stoppet");
    QString besked;
    bool aaben = false;
    VedDialog<TfrmUdskrivValgPrinter>(&FKontekst, [&](TfrmUdskrivValgPrinter *D) {
        VedDialog<TfrmShowMessage>(&FKontekst, [&](TfrmShowMessage *M) {
            besked = M->lblErrorTekst->text();
            M->btnKnap1->click();
        });
        D->btnUdskriv->click();
        // Read after the message box has closed: a refusal must leave the dialog open. Cancelling
        // then ends the call with false.
        aaben = D->isVisible();
        D->btnAnnuller->click();
    });
    EXPECT_FALSE(TfrmUdskrivValgPrinter::Udskriv(nullptr, FFil, QString()));
    EXPECT_EQ(besked, QStringLiteral("Printeren er stoppet"));
    EXPECT_TRUE(aaben);
    EXPECT_TRUE(FKoe->Udskrifter.empty());
}

TEST_F(FUdskrivValgPrinterTest, WithoutAFileNothingCanBePrintedAndWithoutANameNoLabelShows)
{
    // No path at all, and a path in an existing folder to a file that was never written.
    const QString filer[] = {QString(), FMappe.filePath(QStringLiteral("mangler.pdf"))};
    for (const QString &fil : filer) {
        SCOPED_TRACE(fil.toStdString());
        TfrmUdskrivValgPrinter dialog(nullptr, fil, QString());
        dialog.show();
        EXPECT_FALSE(dialog.btnUdskriv->isEnabled());
        EXPECT_FALSE(dialog.lblNavn->isVisible());
        // A disabled button ignores clicks, so the handler is called directly to show that it
        // checks for the file itself.
        dialog.btnUdskrivClick();
    }
    EXPECT_TRUE(FKoe->Udskrifter.empty());
}

} // namespace FUdskrivValgPrinterTest
