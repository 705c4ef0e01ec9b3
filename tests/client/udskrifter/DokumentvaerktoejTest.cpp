// The document-composition tool as an outside program (the tests' fake tool): configured or not, started
// on its document as the client's child, ended at the close with its result files waited for; the wait
// for a result file and the cleaning of the work files.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "common/FakeDokumentvaerktoej.h"
#include "modules/udskrifter/controlclasses/Dokumentvaerktoej.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "platform/Exception.h"

namespace {

QByteArray Laes(const QString &Sti)
{
    QFile f(Sti);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class DokumentvaerktoejTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FMappe.isValid());
        FGemtTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(FMappe.path()));
        qputenv("Q27_CONFIG", QFile::encodeName(FMappe.filePath(QStringLiteral("q27.conf"))));
        qputenv("Q27_FAKE_TOOL_XML", QFile::encodeName(FMappe.filePath(QStringLiteral("00042.xml"))));
        qputenv("Q27_FAKE_TOOL_LIVEOUTPUT", QFile::encodeName(FMappe.filePath(QStringLiteral("LiveOutput.dlf"))));
        qputenv("Q27_FAKE_TOOL_LOG", QFile::encodeName(FMappe.filePath(QStringLiteral("tool.log"))));
    }

    void TearDown() override
    {
        for (const char *navn : {"Q27_CONFIG", "Q27_FAKE_TOOL_XML", "Q27_FAKE_TOOL_LIVEOUTPUT", "Q27_FAKE_TOOL_LOG",
                 "Q27_FAKE_TOOL_XML_DELAY_MS"})
            qunsetenv(navn);
        qputenv("TMPDIR", FGemtTmp);
    }

    void Program(const QString &Kommando)
    {
        QSettings ini(FMappe.filePath(QStringLiteral("q27.conf")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("dokumentvaerktoej/program"), Kommando);
    }

    QString Sti(const char *Navn) const { return FMappe.filePath(QLatin1String(Navn)); }

    QTemporaryDir FMappe;
    QByteArray FGemtTmp;
};

TEST_F(DokumentvaerktoejTest, WithoutAProgramNothingIsInstalledAndOpeningSaysSo)
{
    EXPECT_FALSE(TDokumentvaerktoej::ErInstalleret());
    Program(QStringLiteral("  "));
    EXPECT_FALSE(TDokumentvaerktoej::ErInstalleret());
    TDokumentvaerktoej vaerktoej;
    try {
        vaerktoej.Aabn(Sti("Dia1.DLF"), "dokument");
        FAIL() << "opened without a tool";
    } catch (const Exception &E) {
        EXPECT_TRUE(E.Message().contains(QStringLiteral("ikke installeret"))) << E.Message().toStdString();
    }
    EXPECT_FALSE(vaerktoej.Koerer());
}

TEST_F(DokumentvaerktoejTest, AProgramThatCannotStartRaisesItsReason)
{
    Program(Sti("findes-ikke"));
    ASSERT_TRUE(TDokumentvaerktoej::ErInstalleret());
    TDokumentvaerktoej vaerktoej;
    try {
        vaerktoej.Aabn(Sti("Dia1.DLF"), "dokument");
        FAIL() << "a missing program started";
    } catch (const Exception &E) {
        EXPECT_TRUE(E.Message().contains(QStringLiteral("kan ikke startes"))) << E.Message().toStdString();
    }
}

// The whole life: the document written and handed over, the member XML written while it is open, and at
// the close the edited document the tool writes when it is asked to end.
TEST_F(DokumentvaerktoejTest, OpensTheWrittenDocumentAndAtTheCloseWaitsForTheToolsResults)
{
    Program(FakeDokumentvaerktoej());
    TDokumentvaerktoej vaerktoej;
    vaerktoej.Aabn(Sti("Dia1.DLF"), "DOKUMENT-1");
    EXPECT_TRUE(vaerktoej.Koerer());
    EXPECT_EQ(Laes(Sti("Dia1.DLF")), QByteArray("DOKUMENT-1"));

    TUdskriftsController::VentPaaFil(Sti("00042.xml"));
    EXPECT_TRUE(Laes(Sti("00042.xml")).contains("DOKUMENT-1"));
    EXPECT_FALSE(QFile::exists(Sti("LiveOutput.dlf")));

    QFile::remove(Sti("00042.xml"));
    vaerktoej.Luk(Sti("00042.xml"));
    EXPECT_FALSE(vaerktoej.Koerer());
    EXPECT_TRUE(QFile::exists(Sti("00042.xml")));
    EXPECT_EQ(Laes(Sti("LiveOutput.dlf")), QByteArray("REDIGERET:DOKUMENT-1"));
    EXPECT_EQ(Laes(Sti("tool.log")), ("start " + Sti("Dia1.DLF") + "\nslut\n").toUtf8());
}

TEST_F(DokumentvaerktoejTest, TheProgramsOwnArgumentsComeBeforeTheDocument)
{
    Program(QStringLiteral("\"%1\" --rediger").arg(FakeDokumentvaerktoej()));
    TDokumentvaerktoej vaerktoej;
    vaerktoej.Aabn(Sti("Dia 2.DLF"), "TO");
    // A tool ended before it has set itself up writes nothing; this one has once it has saved.
    TUdskriftsController::VentPaaFil(Sti("00042.xml"));
    vaerktoej.Luk(Sti("LiveOutput.dlf"));
    EXPECT_EQ(Laes(Sti("LiveOutput.dlf")), QByteArray("REDIGERET:TO"));
    EXPECT_TRUE(Laes(Sti("tool.log")).startsWith(("start " + Sti("Dia 2.DLF") + "\n").toUtf8()));
}

TEST(VentPaaFilTest, ReturnsAsTheFileComesAndServesEventsMeanwhile)
{
    QTemporaryDir mappe;
    const QString sti = mappe.filePath(QStringLiteral("kommer.xml"));
    QTimer::singleShot(700, [&] {
        QFile f(sti);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    });
    QElapsedTimer ur;
    ur.start();
    TUdskriftsController::VentPaaFil(sti);
    EXPECT_TRUE(QFile::exists(sti));
    EXPECT_GE(ur.elapsed(), 650);
    EXPECT_LT(ur.elapsed(), 3000);
}

TEST_F(DokumentvaerktoejTest, DeleteTempFilesCleansTheWorkFolderAndTheToolsTempFilesOnly)
{
    const QString folder = TUdskriftsController::GetDialogueFolder();
    for (const QString &navn : {folder + QStringLiteral("Dia1.DLF"), folder + QStringLiteral("bemerkning.xml"),
             Sti("DLF1234.TMP"), Sti("LiveOutput.dlf"), Sti("00042.xml"), Sti("andet.TMP")}) {
        QFile f(navn);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << navn.toStdString();
    }
    TUdskriftsController::DeleteTempFiles();
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(Sti("DLF1234.TMP")));
    // The save thread's and the watch's files are theirs to delete.
    EXPECT_TRUE(QFile::exists(Sti("LiveOutput.dlf")));
    EXPECT_TRUE(QFile::exists(Sti("00042.xml")));
    EXPECT_TRUE(QFile::exists(Sti("andet.TMP")));
}

} // namespace
