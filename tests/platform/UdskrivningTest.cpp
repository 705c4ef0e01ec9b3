// Printing a file: the run's current printer, and every way a job can fail to reach a queue reported as
// a refusal, never taken for printed.

#include <functional>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/FakePrintKoe.h"
#include "platform/Udskrivning.h"

namespace UdskrivningTest {

// Gives each test a small file to print, in a temporary folder that is removed with the fixture.
class UdskrivningTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FMappe.isValid());
        FFil = FMappe.filePath(QStringLiteral("dokument.pdf"));
        // The file object is local, so it is closed and its content written out before the test
        // body prints it.
        QFile fil(FFil);
        ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
        fil.write("%PDF-1.4");
    }
    // The queue is set on the class, not on an object, and would otherwise follow into the next
    // test.
    void TearDown() override { TUdskrivning::SetPrintKoe(nullptr); }

    // Returns the refusal's message, or an empty string when the action went through. Other
    // exceptions are not caught here and fail the test.
    static QString Afvisning(const std::function<void()> &Handling)
    {
        try {
            Handling();
        } catch (const EUdskrivningAfvist &E) {
            return E.Message();
        }
        return QString();
    }

    QTemporaryDir FMappe;
    QString FFil;
};

TEST_F(UdskrivningTest, TheDefaultPrinterIsCurrentUntilAnotherIsChosenForTheRun)
{
    const auto koe = TFakePrintKoe::Installer();
    EXPECT_EQ(TUdskrivning::Printere(), QStringList({QStringLiteral("Kontor"), QStringLiteral("Lager")}));
    EXPECT_EQ(TUdskrivning::AktuelPrinter(), QStringLiteral("Kontor"));
    EXPECT_EQ(TUdskrivning::UdskrivFil(FFil, QStringLiteral("Årsrapport")), 1);
    TUdskrivning::SetAktuelPrinter(QStringLiteral("Lager"));
    // Moving the default after the choice shows that the chosen printer is kept, not looked up
    // again.
    koe->Standard = QStringLiteral("Andet");
    EXPECT_EQ(TUdskrivning::AktuelPrinter(), QStringLiteral("Lager"));
    TUdskrivning::UdskrivFil(FFil, QStringLiteral("Årsrapport"));
    // Must stop the test on a wrong count, as the lines below index into the list.
    ASSERT_EQ(koe->Udskrifter.size(), 2U);
    EXPECT_EQ(koe->Udskrifter[0].Printer, QStringLiteral("Kontor"));
    EXPECT_EQ(koe->Udskrifter[0].Titel, QString::fromUtf8("Årsrapport"));
    EXPECT_EQ(koe->Udskrifter[0].Indhold, QByteArray("%PDF-1.4"));
    EXPECT_EQ(koe->Udskrifter[1].Printer, QStringLiteral("Lager"));
}

TEST_F(UdskrivningTest, EveryFailedJobIsARefusalWithItsReason)
{
    const auto koe = TFakePrintKoe::Installer();
    koe->Afviser[QStringLiteral("Lager")] = QStringLiteral("Printeren er stoppet");
    EXPECT_EQ(Afvisning([&] { TUdskrivning::UdskrivFil(FFil, QString(), QStringLiteral("Lager")); }),
        QStringLiteral("Printeren er stoppet"));
    EXPECT_EQ(Afvisning([&] { TUdskrivning::UdskrivFil(FMappe.filePath(QStringLiteral("mangler.pdf")), QString()); }),
        QStringLiteral("Filen %1 findes ikke og kan ikke udskrives.")
            .arg(FMappe.filePath(QStringLiteral("mangler.pdf"))));
    // With no default and no printer named in the call, there is nowhere to send the job.
    koe->Standard.clear();
    EXPECT_EQ(Afvisning([&] { TUdskrivning::UdskrivFil(FFil, QString()); }),
        QStringLiteral("Der er ikke tilknyttet en Windows printer."));
    // None of the three refused jobs may have left anything in the queue.
    EXPECT_TRUE(koe->Udskrifter.empty());
}

TEST_F(UdskrivningTest, CupsRefusingAQueueGivesItsOwnReason)
{
    // Here no fake is installed. The reason after the colon is not the test's to know, so only the
    // fixed beginning is compared, and then that something follows it.
    TUdskrivning::SetPrintKoe(nullptr);
    const QString afvist
        = Afvisning([&] { TUdskrivning::UdskrivFil(FFil, QStringLiteral("x"), QStringLiteral("q27-ingen-koe")); });
    EXPECT_TRUE(afvist.startsWith(QStringLiteral("Printeren q27-ingen-koe modtog ikke udskriften: ")))
        << afvist.toStdString();
    EXPECT_GT(afvist.size(), QStringLiteral("Printeren q27-ingen-koe modtog ikke udskriften: ").size());
}

} // namespace UdskrivningTest
