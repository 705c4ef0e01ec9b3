// The browser set-up without starting the engine: which downloads count as programs, free names, the
// question before a finished download is opened, the debug switch and the runtime check.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include "controls/Q27ChromiumController.h"
#include "controls/WebbrowserController.h"
#include "kovtools/KOVSystemClass.h"

namespace Q27ChromiumControllerTest {

using namespace KOVMessageBox;

// Sets (Value null: removes) an environment variable for one test and puts the old value back.
class TScopedEnv
{
public:
    // The old state is read in the initialiser list, before the body changes the variable.
    TScopedEnv(const char *Name, const char *Value)
        : FName(Name)
        , FWasSet(qEnvironmentVariableIsSet(Name))
        , FOld(qgetenv(Name))
    {
        // Only null removes the variable; an empty string is passed on to qputenv.
        if (Value)
            qputenv(Name, Value);
        else
            qunsetenv(Name);
    }
    ~TScopedEnv()
    {
        if (FWasSet)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char *FName;
    // qgetenv returns an empty array both for a variable that is not set and for one set to
    // nothing, so this flag is needed to tell them apart when restoring.
    bool FWasSet;
    QByteArray FOld;
};

QString WriteFile(const QDir &Folder, const QString &Name, const QByteArray &Content, bool Executable = false)
{
    const QString path = Folder.filePath(Name);
    QFile file(path);
    // The function returns a value, so the ASSERT macros, which return without one, can't be used
    // here; a failure is reported and the code goes on.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write(Content);
    file.close();
    // The permissions are set outright, so the executable bit depends on the argument alone.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (Executable)
        permissions |= QFile::ExeOwner;
    file.setPermissions(permissions);
    return path;
}

// Records every message box and every hand-over to the desktop; questions get Answer.
class TDownloadDesktop
{
public:
    // The hooks capture this object and fill its lists, so it must not be copied or outlived by
    // them. The destructor clears the hooks instead of putting earlier ones back, so only one such
    // object may be alive at a time.
    explicit TDownloadDesktop(int Answer)
    {
        SetMessageBoxHook([this, Answer](const TKOVMessageBoxRequest &Request) {
            Boxes.append(Request);
            // A box with MB_YESNO | MB_ICONQUESTION gets Answer; one with MB_OK |
            // MB_ICONEXCLAMATION gets IDOK, whatever Answer is.
            return (Request.Flags & MB_YESNO) == MB_YESNO ? Answer : IDOK;
        });
        Q27WebbrowserController::SetOpenUrlHook([this](const QUrl &Url) {
            Opened.append(Url);
            // Reports the URL as opened although nothing is started.
            return true;
        });
    }
    ~TDownloadDesktop()
    {
        SetMessageBoxHook({});
        Q27WebbrowserController::SetOpenUrlHook({});
    }

    QList<TKOVMessageBoxRequest> Boxes;
    QList<QUrl> Opened;
};

TEST(Q27ChromiumControllerTest, ProgramsAndScriptsAreToldByNameContentAndExecutableBit)
{
    // Each sign is enough alone: installer.msi holds plain text and counts by its name, the second
    // noter.txt by its first line, and the last rapport.pdf only by its executable bit. Content
    // with zero bytes is given with its length, since conversion from a plain literal stops at the
    // first zero.
    const struct
    {
        const char *Name;
        QByteArray Content;
        bool Executable;
        bool Program;
    } cases[] = {
        {"rapport.pdf", "%PDF-1.4\n1 0 obj\n", false, false},
        {"noter.txt", "Husk moms\n", false, false},
        {"billede.png", QByteArray("\x89PNG\r\n\x1a\n", 8), false, false},
        {"regnskab.xlsx", QByteArray("PK\x03\x04", 4), false, false},
        {"setup.exe", "MZ\x90", false, true},
        {"SETUP.EXE", "MZ\x90", false, true},
        {"installer.msi", "data", false, true},
        {"start.sh", "echo hej\n", false, true},
        {"makro.vbs", "MsgBox 1\n", false, true},
        {"genvej.desktop", "[Desktop Entry]\nExec=rm -rf ~\n", false, true},
        // The content decides when the name hides it.
        {"noter.txt", "#!/bin/sh\nrm -rf ~\n", false, true},
        {"data.txt",
            QByteArray("\x7f"
                       "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x02\0\x3e\0",
                20),
            false, true},
        {"script", "#!/usr/bin/python3\nprint(1)\n", false, true},
        {"rapport.pdf", "%PDF-1.4\n", true, true},
    };
    for (const auto &c : cases) {
        // A new folder for each case, because some names occur twice and must not meet the earlier
        // file or its permissions.
        QTemporaryDir folder;
        const QString path = WriteFile(QDir(folder.path()), QString::fromLatin1(c.Name), c.Content, c.Executable);
        EXPECT_EQ(TQ27ChromiumController::ErProgram(path), c.Program) << c.Name << " executable=" << c.Executable;
    }
}

TEST(Q27ChromiumControllerTest, ATakenNameGetsTheFirstFreeNumber)
{
    QTemporaryDir temp;
    const QDir folder(temp.path());
    WriteFile(folder, QStringLiteral("rapport.pdf"), "1");
    // With number 1 taken as well, the search has to go on to 2.
    WriteFile(folder, QStringLiteral("rapport (1).pdf"), "2");
    WriteFile(folder, QStringLiteral("README"), "3");
    WriteFile(folder, QStringLiteral("arkiv.tar.gz"), "4");

    // The number goes before the last extension only, so arkiv.tar.gz becomes "arkiv.tar (1).gz";
    // a name without an extension gets it at the end.
    const struct
    {
        const char *Name;
        const char *Expected;
    } cases[] = {
        {"ny.pdf", "ny.pdf"},
        {"rapport.pdf", "rapport (2).pdf"},
        {"README", "README (1)"},
        {"arkiv.tar.gz", "arkiv.tar (1).gz"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TQ27ChromiumController::UnikSti(temp.path(), QString::fromLatin1(c.Name)),
            folder.filePath(QString::fromLatin1(c.Expected)))
            << c.Name;
}

TEST(Q27ChromiumControllerTest, AFinishedDownloadIsOpenedOnlyWhenTheUserSaysSoAndNeverWhenItIsAProgram)
{
    QTemporaryDir temp;
    const QDir folder(temp.path());
    const QString document = WriteFile(folder, QStringLiteral("rapport.pdf"), "%PDF-1.4\n");
    const QString program = WriteFile(folder, QStringLiteral("setup.exe"), "MZ\x90");

    // The program's row answers yes and still expects no opening: its box has only an OK button
    // and asks nothing. The last file does not exist, and neither a box nor an opening is
    // expected.
    const struct
    {
        QString Path;
        int Answer;
        int ExpectedFlags; // of the one box shown; -1: none
        bool Opened;
    } cases[] = {
        {document, IDYES, MB_YESNO | MB_ICONQUESTION, true},
        {document, IDNO, MB_YESNO | MB_ICONQUESTION, false},
        {program, IDYES, MB_OK | MB_ICONEXCLAMATION, false},
        {folder.filePath(QStringLiteral("findes-ikke.pdf")), IDYES, -1, false},
    };
    for (const auto &c : cases) {
        // Made anew for each case, so both lists start empty.
        TDownloadDesktop desktop(c.Answer);
        TQ27ChromiumController::AabnDownload(c.Path);
        SCOPED_TRACE(qPrintable(c.Path));
        if (c.ExpectedFlags < 0) {
            EXPECT_TRUE(desktop.Boxes.isEmpty());
        } else {
            // Stops here if there is no box, since first() needs a list that is not empty.
            ASSERT_EQ(desktop.Boxes.size(), 1);
            EXPECT_EQ(desktop.Boxes.first().Flags, c.ExpectedFlags);
            EXPECT_TRUE(desktop.Boxes.first().Text.contains(QFileInfo(c.Path).fileName()));
        }
        EXPECT_EQ(desktop.Opened, c.Opened ? QList<QUrl>{QUrl::fromLocalFile(c.Path)} : QList<QUrl>{});
    }
}

TEST(Q27ChromiumControllerTest, OnlyExactlyYesSwitchesTheEngineLogOn)
{
    // The comparison takes in case and length: "Yes" and "YES " with a trailing space both leave
    // the log off.
    const struct
    {
        const char *Value; // null: not set
        bool On;
    } cases[] = {{"YES", true}, {"Yes", false}, {"yes", false}, {"YES ", false}, {"", false}, {nullptr, false}};
    for (const auto &c : cases) {
        TScopedEnv debug("CHROMIUM_DEBUG", c.Value);
        EXPECT_EQ(TQ27ChromiumController::DebugLogSlaaetTil(), c.On) << (c.Value ? c.Value : "(not set)");
    }
    EXPECT_TRUE(TQ27ChromiumController::DebugLogfil().startsWith(QDir::tempPath() + QLatin1Char('/')));
}

TEST(Q27ChromiumControllerTest, InitialiserNamesRenderhostBesideTheProgramAndLeavesTheLogOffUnlessAsked)
{
    QTemporaryDir temp;
    // On Unix QDir::tempPath() follows TMPDIR, so the log's path lies in this new, empty folder,
    // and a log left by another run can't upset the check that none exists.
    TScopedEnv tmpdir("TMPDIR", QFile::encodeName(temp.path()).constData());
    TScopedEnv debug("CHROMIUM_DEBUG", "Yes");
    // A value of its own, so that the test can see it come through unchanged while the log is off.
    TScopedEnv flags("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    // Initialiser writes this variable for the whole process; the scope puts the old value back
    // after the test.
    TScopedEnv subprocess("QTWEBENGINEPROCESS_PATH", "");

    TQ27ChromiumController::Initialiser(QStringLiteral("/opt/q27"));
    EXPECT_EQ(qEnvironmentVariable("QTWEBENGINEPROCESS_PATH"), QStringLiteral("/opt/q27/renderhost"));
    EXPECT_EQ(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), QByteArray("--disable-gpu"));
    EXPECT_FALSE(QFileInfo::exists(TQ27ChromiumController::DebugLogfil()));

    // The variable still holds the path from the first call, so this also shows that a second call
    // replaces it. Without a folder, the program's own is used.
    TQ27ChromiumController::Initialiser();
    EXPECT_EQ(qEnvironmentVariable("QTWEBENGINEPROCESS_PATH"),
        QCoreApplication::applicationDirPath() + QStringLiteral("/renderhost"));
}

TEST(Q27ChromiumControllerTest, TheEngineDoesNotStartWithoutItsSubprocessAndSaysWhy)
{
    QTemporaryDir temp;
    // WriteFile leaves the executable bit off unless asked, so this file exists but can't be run.
    const QString notExecutable = WriteFile(QDir(temp.path()), QStringLiteral("renderhost"), "data");
    // The folder "mangler" is never created, so nothing exists at this path.
    const QString missing = QDir(temp.path()).filePath(QStringLiteral("mangler/renderhost"));
    for (const QString &path : {missing, notExecutable}) {
        TScopedEnv subprocess("QTWEBENGINEPROCESS_PATH", QFile::encodeName(path).constData());
        TDownloadDesktop desktop(IDOK);
        EXPECT_TRUE(TQ27ChromiumController::ManglendeRuntime().contains(path));
        // The refusal must come with exactly one box, and its text must name the path so that the
        // user can see which file is concerned.
        EXPECT_FALSE(TQ27ChromiumController::StartHovedproces());
        ASSERT_EQ(desktop.Boxes.size(), 1);
        EXPECT_TRUE(desktop.Boxes.first().Text.contains(path)) << qPrintable(desktop.Boxes.first().Text);
    }
}

} // namespace Q27ChromiumControllerTest
