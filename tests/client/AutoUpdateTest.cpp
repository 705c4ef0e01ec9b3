// The client's self-update: release comparison, the catalog from Q27.ini and the settings, the tool list
// and which tools are installed and recorded (only with a good signature), the start of the updater and
// the tidying up after it, and the updater script itself run in a temporary program folder.

#include <memory>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "UpdateSigningKey.h"
#include "common/VentPaa.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/AutoUpdate.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/UpdateSignature.h"

namespace AutoUpdateTest {

// The updater script in the source tree, three folders above the test data. cleanPath folds the
// ".." parts as text, so the path is readable in a failure message.
const QString kScript = QDir::cleanPath(QStringLiteral(Q27_TEST_DATA_DIR "/../../../scripts/q27-autoupdate"));

// Writes a whole file, making its parent folders first and replacing what was there. The ASSERT
// ends this helper alone, not the test that called it, so a failed open shows as a failure while
// the test goes on.
void SkrivFil(const QString &Sti, const QByteArray &Indhold, bool Koerbar = false)
{
    QDir().mkpath(QFileInfo(Sti).path());
    QFile fil(Sti);
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly | QIODevice::Truncate)) << Sti.toStdString();
    fil.write(Indhold);
    fil.close();
    // Truncating a file keeps its permissions, so an executable written again without Koerbar
    // stays executable.
    if (Koerbar)
        fil.setPermissions(fil.permissions() | QFile::ExeOwner | QFile::ReadOwner);
}

// A file that cannot be opened reads as empty, the same as one with nothing in it. Tests that need
// to tell the two apart ask QFileInfo::exists.
QByteArray LaesFil(const QString &Sti)
{
    QFile fil(Sti);
    return fil.open(QIODevice::ReadOnly) ? fil.readAll() : QByteArray();
}

// A program that writes its arguments, one per line, into Output.
QByteArray SkrivArgumenter(const QString &Output, const QByteArray &Forud = {})
{
    // The shell's printf repeats its format for each argument, so Forud comes before every one of
    // them: Forud "ny " and the argument 0 give "ny 0". The redirection empties Output first, so
    // the file tells of the latest run. Output stands in single quotes and must not contain one.
    return "#!/bin/sh\nprintf '" + Forud + "%s\\n' \"$@\" > '" + QFile::encodeName(Output) + "'\n";
}

// Records what the update asked of the log-on dialog, the system object and the server.
class TFakeVaert : public IAutoUpdateVaert
{
public:
    // Notes the question as its code, a space and its texts joined by "|", then gives the answer
    // the test chose. A question without texts keeps the space, as in "1201058 ".
    bool SpoergBruger(int Code, const QStringList &Tekster) override
    {
        Spoergsmaal << QStringLiteral("%1 %2").arg(Code).arg(Tekster.join(QLatin1Char('|')));
        return Svar;
    }
    void VisBesked(const QString &Tekst) override { Beskeder << Tekst; }
    void MarkerOpdateringStartet() override { OpdateringStartet = true; }
    void AfslutProgram() override { ++Afsluttet; }
    bool VedAtAfslutte() const override { return false; }
    QString HentVaerktoej(const QString &Placering, const QString &Pakke) override
    {
        // Noted before the error is thrown, so a refused download counts as asked for too. The two
        // parts are joined as they come: a slash between them has to be in Placering already.
        Hentet << Placering + Pakke;
        if (!HentFejl.isEmpty())
            throw ESignatureError(HentFejl);
        return HentetMappe;
    }
    void LogDownload(const QDate &Dato1, const QTime &Tid1, const QDate &Dato2, const QTime &Tid2) override
    {
        Downloads << QStringLiteral("%1 %2 %3 %4")
                         .arg(Dato1.toString(Qt::ISODate), Tid1.toString(Qt::ISODate), Dato2.toString(Qt::ISODate),
                             Tid2.toString(Qt::ISODate));
    }
    void LogKlientFejl(const QString &Tekst) override { Fejl << Tekst; }

    // Questions are answered yes unless a test says otherwise.
    bool Svar = true;
    // The folder handed out as the unpacked package; the test has to fill it itself before the
    // call.
    QString HentetMappe;
    // When not empty, HentVaerktoej throws this text as an ESignatureError instead of answering a
    // folder.
    QString HentFejl;
    QStringList Spoergsmaal;
    QStringList Beskeder;
    QStringList Hentet;
    QStringList Downloads;
    QStringList Fejl;
    bool OpdateringStartet = false;
    int Afsluttet = 0;
};

// A program folder (with its Q27.ini), a folder catalog, a temporary folder of its own and clean Tarvik
// and Brovander settings, the machine-wide ones in a folder of their own.
class AutoUpdateTest : public ::testing::Test
{
protected:
    // Everything that the code under test finds through process-wide state is pointed into FTemp:
    // the program folder, the machine-wide settings, the runtime folder and the temporary folder.
    // FTemp was made before TMPDIR changes, so it does not lie inside its own "tmp".
    void SetUp() override
    {
        ASSERT_TRUE(FTemp.isValid());
        ASSERT_TRUE(QDir(FTemp.path()).mkpath(QStringLiteral("program")));
        ASSERT_TRUE(QDir(FTemp.path()).mkpath(QStringLiteral("katalog")));
        ASSERT_TRUE(QDir(FTemp.path()).mkpath(QStringLiteral("maskine")));
        ASSERT_TRUE(QDir(FTemp.path()).mkpath(QStringLiteral("tmp")));
        TAutoUpdate::SetProgramMappe(Program());
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, Sti(QStringLiteral("maskine")));
        FSavedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FTemp.path()));
        FSavedTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(Sti(QStringLiteral("tmp"))));
        // Done last, so that a test starts without settings left by a run that was broken off
        // before its TearDown.
        RydIndstillinger();
    }
    void TearDown() override
    {
        RydIndstillinger();
        TAutoUpdate::SetProgramMappe(QString());
        qputenv("XDG_RUNTIME_DIR", FSavedRuntime);
        // qgetenv answers an empty array for a variable that is not set. TMPDIR is then taken away
        // again rather than set to an empty path.
        if (FSavedTmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", FSavedTmp);
    }

    static void RydIndstillinger()
    {
        for (const QString &maker : {QStringLiteral("Tarvik"), QStringLiteral("Brovander")}) {
            QSettings settings(maker, QStringLiteral("Q27"));
            // Clearing and syncing come before the removal: a change still pending would be
            // written by the destructor of settings, and the file would be back.
            settings.clear();
            settings.sync();
            QFile::remove(settings.fileName());
        }
    }
    QString Sti(const QString &Navn) const { return FTemp.filePath(Navn); }
    QString Program() const { return Sti(QStringLiteral("program")); }
    QString Katalog() const { return Sti(QStringLiteral("katalog")); }
    // The slash in the key makes it the value OpdateringsKatalog in the section [AutoUpdate]. The
    // file is written when ini goes out of scope, so it is complete when this returns.
    void SaetIniKatalog(const QString &Katalog) const
    {
        QSettings ini(QDir(Program()).filePath(QStringLiteral("Q27.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("AutoUpdate/OpdateringsKatalog"), Katalog);
    }

    // What is left in the temporary folder.
    QStringList Midlertidige() const
    {
        // Hidden entries are listed too, so a left-over whose name begins with a dot is also
        // found.
        return QDir(Sti(QStringLiteral("tmp"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir FTemp;
    QByteArray FSavedRuntime;
    QByteArray FSavedTmp;
};

// ---- releases ----

struct TVersionCase
{
    // One comparison and its expected answer. Accepteret is true when the installed release
    // satisfies the catalog's line, so that the tool needs no update.
    const char *Installeret;
    const char *Katalog;
    const char *Operator;
    bool Accepteret;
};

TEST(AutoUpdateVersion, SammenlignVersionFollowsTheOperator)
{
    // The parts are compared as numbers: 1.10 satisfies "<" against 1.9, as 10 is more than 9.
    // With "<" an equal or later release is accepted, with ">" an earlier one. "<>" wants the same
    // release, where a trailing dot does not matter but an extra ".0" does. With "=" the rows
    // accept 1.5 against 2.0, which has as many parts, and refuse it against 2.0.1, which has one
    // more.
    const TVersionCase cases[] = {
        {"2.1", "2.1", "<>", true},
        {"2.1.", "2.1", "<>", true},
        {"2.0", "2.1", "<>", false},
        {"2.1", "2.1.0", "<>", false},
        {"1.10", "1.9", "<", true},
        {"1.9", "1.10", "<", false},
        {"2.0", "1.5", "<", true}, // a later release is never judged older part by part
        {"1.5", "1.5", "<", true},
        {"2.0", "1.5", ">", false},
        {"1.5", "2.0", ">", true},
        {"1.5", "2.0", "=", true},
        {"1.5", "2.0.1", "=", false},
    };
    for (const TVersionCase &c : cases)
        EXPECT_EQ(TAutoUpdate::SammenlignVersion(QString::fromLatin1(c.Installeret), QString::fromLatin1(c.Katalog),
                      QString::fromLatin1(c.Operator)),
            c.Accepteret)
            << c.Installeret << " " << c.Operator << " " << c.Katalog;
}

TEST(AutoUpdateVersion, PartThatIsNoWholeNumberRaises)
{
    EXPECT_THROW(TAutoUpdate::SammenlignVersion(QStringLiteral("2.a"), QStringLiteral("2.1"), QStringLiteral("<")),
        EAutoUpdateError);
    // The same malformed release that raises above counts here as not newer.
    EXPECT_FALSE(TAutoUpdate::ErNyere(QStringLiteral("2.a"), QStringLiteral("2.1")));
    EXPECT_TRUE(TAutoUpdate::ErNyere(QStringLiteral("2.1.1"), QStringLiteral("2.1")));
    // A trailing zero does not make a release newer, although "<>" tells 2.1 and 2.1.0 apart.
    EXPECT_FALSE(TAutoUpdate::ErNyere(QStringLiteral("2.1.0"), QStringLiteral("2.1")));
}

// The case of the letters does not matter, and https is covered because it begins with the same
// four. A path with "http" further in is a folder, and a text shorter than four letters is handled
// too.
TEST(AutoUpdateVersion, HttpCatalogIsToldByItsFirstFourLetters)
{
    EXPECT_TRUE(TAutoUpdate::ErHttpKatalog(QStringLiteral("HtTp://host/q27")));
    EXPECT_TRUE(TAutoUpdate::ErHttpKatalog(QStringLiteral("https://host/q27")));
    EXPECT_FALSE(TAutoUpdate::ErHttpKatalog(QStringLiteral("/mnt/http/q27")));
    EXPECT_FALSE(TAutoUpdate::ErHttpKatalog(QStringLiteral("htt")));
}

// ---- catalog ----

TEST_F(AutoUpdateTest, CatalogComesFromTheIniBeforeTheSettings)
{
    EXPECT_EQ(TAutoUpdate::LaesKatalog(), QString());
    // The settings object is a temporary: it writes its value when the statement ends, before the
    // catalog is read again.
    QSettings(QStringLiteral("Tarvik"), QStringLiteral("Q27"))
        .setValue(QStringLiteral("OpdateringsKatalog"), QStringLiteral("/net/registry"));
    EXPECT_EQ(TAutoUpdate::LaesKatalog(), QStringLiteral("/net/registry"));
    SaetIniKatalog(QStringLiteral("/net/ini"));
    // The settings still hold their own catalog here, so the answer shows which of the two sources
    // goes first.
    EXPECT_EQ(TAutoUpdate::LaesKatalog(), QStringLiteral("/net/ini"));
}

TEST_F(AutoUpdateTest, MachineWideCatalogCountsOnlyWithoutUserSettings)
{
    // SetUp moved the system scope of the native format, so this lands in the test's "maskine"
    // folder and not in the machine's own settings.
    QSettings(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Tarvik"), QStringLiteral("Q27"))
        .setValue(QStringLiteral("OpdateringsKatalog"), QStringLiteral("/net/maskine"));
    EXPECT_EQ(TAutoUpdate::LaesKatalog(), QStringLiteral("/net/maskine"));

    // The user's own settings without the value: no catalog at all.
    QSettings(QStringLiteral("Tarvik"), QStringLiteral("Q27")).setValue(QStringLiteral("Server"), QStringLiteral("x"));
    // The machine-wide value is still there. QSettings by itself falls back from the user's scope
    // to the system's, so reading the catalog has to keep that fallback out once the user has
    // settings of any kind.
    EXPECT_EQ(TAutoUpdate::LaesKatalog(), QString());
}

// Host and port are taken from the production endpoint while its path is replaced: "/clientapi"
// gives way to "/q27/clientupdate".
TEST_F(AutoUpdateTest, BuiltInCatalogIsOnTheProductionServer)
{
    SkrivFil(Sti(QStringLiteral("q27.conf")), "[endpoints]\nproduction=http://prod.example:8080/clientapi\n");
    const QByteArray saved = qgetenv("Q27_CONFIG");
    qputenv("Q27_CONFIG", QFile::encodeName(Sti(QStringLiteral("q27.conf"))));
    // An EXPECT and not an ASSERT, so that the line restoring Q27_CONFIG is reached on a failure
    // as well.
    EXPECT_EQ(TAutoUpdate::IndbyggetKatalog(), QStringLiteral("http://prod.example:8080/q27/clientupdate"));
    qputenv("Q27_CONFIG", saved);
}

TEST_F(AutoUpdateTest, TjekVersionHandsOnTheRequiredVersion)
{
    SaetIniKatalog(Katalog());
    SkrivFil(QDir(Katalog()).filePath(QStringLiteral("aktuelleversion.txt")), "4.1.0.7\r\nnoget andet\r\n");
    TFakeVaert vaert;
    QStringList kald;
    // Notes the version and, by the suffix " test", whether the flag was set, so that one list
    // checks the values and the number of the calls.
    const auto sammenlign = [&kald](const QString &Version, bool Test) {
        kald << Version + (Test ? QStringLiteral(" test") : QString());
    };

    TAutoUpdate::TjekVersion({QStringLiteral("-autoupdate")}, sammenlign, vaert);
    // The option is written in capitals here and is still recognised.
    TAutoUpdate::TjekVersion({QStringLiteral("-AutoUpdate"), QStringLiteral("-TEST")}, sammenlign, vaert);
    EXPECT_EQ(kald, QStringList({QStringLiteral("4.1.0.7"), QStringLiteral("4.1.0.7 test")}));
    // Two calls, but one message in the list.
    EXPECT_EQ(vaert.Beskeder, QStringList{QStringLiteral("Opdateringskatalog: ") + Katalog()});

    // An empty first line is an error even without any option, rather than an empty version handed
    // to the comparison.
    SkrivFil(QDir(Katalog()).filePath(QStringLiteral("aktuelleversion.txt")), "\n");
    EXPECT_THROW(TAutoUpdate::TjekVersion({}, sammenlign, vaert), EAutoUpdateError);
}

// ---- tools ----

TEST_F(AutoUpdateTest, ToolListSkipsCommentsAndNeedsFourFields)
{
    const QString tools = QDir(Katalog()).filePath(QStringLiteral("tools.txt"));
    SaetIniKatalog(Katalog());
    // A catalog without tools.txt has no tools; that is not an error.
    EXPECT_TRUE(TAutoUpdate::LaesVaerktoejsliste().isEmpty());

    // A comment, a blank line and an indented comment are passed over. The first tool has the four
    // required fields, the second also the two optional ones, operator and location.
    SkrivFil(tools, "// kommentar\n\n  // indrykket\nTool;2.1;tool.zip;setup\nAndet;1.0;a.zip;a;<;https://x/\n");
    const QList<TToolInfo> liste = TAutoUpdate::LaesVaerktoejsliste();
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0].Navn, QStringLiteral("Tool"));
    EXPECT_EQ(liste[0].Program, QStringLiteral("setup"));
    // Left out, the operator becomes "<>" and the location stays empty.
    EXPECT_EQ(liste[0].Operator, QStringLiteral("<>"));
    EXPECT_EQ(liste[0].Placering, QString());
    EXPECT_EQ(liste[1].Operator, QStringLiteral("<"));
    EXPECT_EQ(liste[1].Placering, QStringLiteral("https://x/"));

    // Three fields are one too few, and the whole list is refused instead of the line being
    // skipped.
    SkrivFil(tools, "Tool;2.1;tool.zip\n");
    EXPECT_THROW(TAutoUpdate::LaesVaerktoejsliste(), EAutoUpdateError);
}

struct TManglerCase
{
    // Soegt is the tool asked for by name, empty when none was; Installeres tells whether the tool
    // is expected in the answer. The catalog's release is 2.1 in every case.
    const char *Navn;
    const char *Registreret; // null: not recorded
    const char *Soegt;
    bool Installeres;
};

TEST_F(AutoUpdateTest, ManglendeVaerktoejerNeverDowngradesAndSparesLiveEditor)
{
    // Without a name, a tool is wanted when it has no record or an earlier one. A name limits the
    // check to that tool, ignoring case, and also brings back the release already recorded: "tool"
    // with 2.1 against 2.1 is installed again. The LiveEditor is wanted just when it has no
    // record, even if named.
    const TManglerCase cases[] = {
        {"Tool", "2.1", "", false},
        {"Tool", "2.0", "", true},
        {"Tool", nullptr, "", true},
        {"Tool", "3.0", "", false}, // a later release stays
        {"Tool", "2.1", "tool", true}, // forced re-install of the named tool
        {"Tool", "3.0", "Tool", false}, // not even forced to an earlier release
        {"Tool", "2.0", "Andet", false}, // another tool named
        {"Exstream LiveEditor", "1.0", "", false},
        {"Exstream LiveEditor", "1.0", "Exstream LiveEditor", false},
        {"Exstream LiveEditor", nullptr, "", true},
    };
    for (const TManglerCase &c : cases) {
        QSettings tools(Sti(QStringLiteral("tools.ini")), QSettings::IniFormat);
        // All cases share one ini file, so the record of the case before has to go first;
        // otherwise the cases with a null record would find one.
        tools.clear();
        TToolInfo vaerktoej;
        vaerktoej.Navn = QString::fromLatin1(c.Navn);
        vaerktoej.Version = QStringLiteral("2.1");
        if (c.Registreret)
            tools.setValue(vaerktoej.Navn, QString::fromLatin1(c.Registreret));
        const QList<TToolInfo> mangler
            = TAutoUpdate::ManglendeVaerktoejer({vaerktoej}, tools, QString::fromLatin1(c.Soegt));
        // One tool goes in, so the answer has either that tool or nothing.
        EXPECT_EQ(mangler.size() == 1, c.Installeres)
            << c.Navn << " recorded " << (c.Registreret ? c.Registreret : "-") << " named '" << c.Soegt << "'";
    }
}

// A tool "Tool" 2.1 whose setup program, signed with the demo key, writes its working folder into
// "koert" and ends with Exit, in the catalog's folder "Tool-2.1".
class AutoUpdateInstallTest : public AutoUpdateTest
{
protected:
    // The base comes first: it checks the temporary folder and makes the program folder that the
    // ini file is written to. FTool gets no location, which makes it a tool of the folder catalog
    // until a test sets one.
    void SetUp() override
    {
        AutoUpdateTest::SetUp();
        SaetIniKatalog(Katalog());
        FTool.Navn = QStringLiteral("Tool");
        FTool.Version = QStringLiteral("2.1");
        FTool.Pakke = QStringLiteral("tool.zip");
        FTool.Program = QStringLiteral("setup");
        FTools = std::make_unique<QSettings>(Sti(QStringLiteral("tools.ini")), QSettings::IniFormat);
    }
    void Setup(const QString &Mappe, int Exit)
    {
        const QString setup = QDir(Mappe).filePath(QStringLiteral("setup"));
        // pwd writes the working folder into "koert", so the file shows both that the program ran
        // and where.
        SkrivFil(setup, QStringLiteral("#!/bin/sh\npwd > '%1/koert'\nexit %2\n").arg(Sti(QString())).arg(Exit).toUtf8(),
            true);
        // Signed after writing, as the signature covers the bytes. The name signed along with them
        // is the last folder and the file, here "Tool-2.1/setup", so a Setup in another folder is
        // signed under that folder's name.
        ASSERT_TRUE(TSigningKey::Demo().SignFileAs(setup, QFileInfo(Mappe).fileName() + QStringLiteral("/setup")));
    }
    QString ToolMappe() const { return QDir(Katalog()).filePath(QStringLiteral("Tool-2.1")); }
    bool Koert() const { return QFileInfo::exists(Sti(QStringLiteral("koert"))); }
    QString Optegnet() const { return FTools->value(QStringLiteral("Tool")).toString(); }

    TToolInfo FTool;
    std::unique_ptr<QSettings> FTools;
    TFakeVaert FVaert;
};

TEST_F(AutoUpdateInstallTest, SuccessfulSetupIsRecordedAfterTheQuestion)
{
    Setup(ToolMappe(), 0);
    EXPECT_TRUE(TAutoUpdate::InstallerVaerktoej(FTool, *FTools, FVaert));
    // The text of the question is the tool's name and release.
    EXPECT_EQ(FVaert.Spoergsmaal, QStringList{QStringLiteral("1201060 Tool 2.1")});
    EXPECT_TRUE(Koert());
    EXPECT_EQ(Optegnet(), QStringLiteral("2.1"));
}

TEST_F(AutoUpdateInstallTest, FailedOrRefusedSetupIsNotRecorded)
{
    FTools->setValue(QStringLiteral("Tool"), QStringLiteral("2.0"));
    const QString mappe = ToolMappe();

    // The program runs but ends with 1, so the record stays at 2.0 and the tool is still outdated
    // at the next check.
    Setup(mappe, 1);
    EXPECT_FALSE(TAutoUpdate::InstallerVaerktoej(FTool, *FTools, FVaert));
    EXPECT_TRUE(Koert());
    EXPECT_EQ(Optegnet(), QStringLiteral("2.0"));

    // The trace of the first run has to go, or Koert() would answer true for a program that was
    // not started.
    QFile::remove(Sti(QStringLiteral("koert")));
    Setup(mappe, 0);
    FVaert.Svar = false;
    EXPECT_FALSE(TAutoUpdate::InstallerVaerktoej(FTool, *FTools, FVaert));
    EXPECT_FALSE(Koert());

    // A setup program that leads out of its folder is not started.
    FVaert.Svar = true;
    // This script has the same bytes as the one last written in the tool's folder, whose signature
    // file is left in place. The link made below therefore leads to content that this signature
    // fits, and what is refused is the way out of the folder.
    Setup(Sti(QStringLiteral("udenfor")), 0);
    QFile::remove(QDir(mappe).filePath(QStringLiteral("setup")));
    ASSERT_TRUE(QFile::link(Sti(QStringLiteral("udenfor/setup")), QDir(mappe).filePath(QStringLiteral("setup"))));
    EXPECT_FALSE(TAutoUpdate::InstallerVaerktoej(FTool, *FTools, FVaert));
    // The same program by a path: two levels up from "katalog/Tool-2.1" is the temporary folder,
    // where "udenfor" lies.
    FTool.Program = QStringLiteral("../../udenfor/setup");
    EXPECT_FALSE(TAutoUpdate::InstallerVaerktoej(FTool, *FTools, FVaert));
    EXPECT_FALSE(Koert());
    EXPECT_EQ(Optegnet(), QStringLiteral("2.0"));
}

TEST_F(AutoUpdateInstallTest, FolderCatalogsSetupRunsOnlyWithItsSignature)
{
    // The ways in which the setup program can be signed, one for each case below; God is the one
    // that is accepted.
    enum class TSignatur { God, Ingen, Aendret, Fremmed, AndetNavn, AndenUdgave, KunIndholdet };
    struct TCase
    {
        const char *Navn;
        TSignatur Signatur;
        QString Besked;
    };
    const QString setup = QDir(ToolMappe()).filePath(QStringLiteral("setup"));
    const QString afvist
        = QStringLiteral("Tool 2.1 er ikke installeret, da installationsprogrammet ikke kunne godkendes:\n");
    // One text serves five of the cases: a failed check does not tell whether the bytes, the name
    // or the key was wrong.
    const QString passerIkke = afvist
        + QStringLiteral("Signaturen af %1 passer ikke: filen er ændret eller signeret med en anden nøgle").arg(setup);
    // The accepted case has to stay last. It leaves "koert" and the record 2.1 behind, which the
    // loop does not remove, and a refused case after it would find them.
    const TCase cases[] = {
        {"unsigned", TSignatur::Ingen, afvist + QStringLiteral("Signaturen %1.sig mangler").arg(setup)},
        {"altered after signing", TSignatur::Aendret, passerIkke},
        {"signed by a stranger", TSignatur::Fremmed, passerIkke},
        {"signed as another tool's program", TSignatur::AndetNavn, passerIkke},
        {"signed for another release", TSignatur::AndenUdgave, passerIkke},
        {"its bytes signed without a name", TSignatur::KunIndholdet, passerIkke},
        {"signed", TSignatur::God, QString()},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        FVaert.Beskeder.clear();
        // Writes and signs the program anew, which undoes what the case before did to the script
        // or its signature.
        Setup(ToolMappe(), 0);
        if (c.Signatur == TSignatur::Ingen) {
            ASSERT_TRUE(QFile::remove(setup + QStringLiteral(".sig")));
        }
        // The signature stays as it was and now belongs to the shorter script.
        if (c.Signatur == TSignatur::Aendret)
            SkrivFil(setup, LaesFil(setup) + "echo ond\n", true);
        if (c.Signatur == TSignatur::Fremmed) {
            ASSERT_TRUE(TSigningKey::Stranger().SignFileAs(setup, QStringLiteral("Tool-2.1/setup")));
        }
        if (c.Signatur == TSignatur::AndetNavn) {
            // The key is the right one and the bytes are unaltered; the name in the signature
            // alone is wrong. This keeps a program signed for one tool from being passed off as
            // another's.
            ASSERT_TRUE(TSigningKey::Demo().SignFileAs(setup, QStringLiteral("Andet-2.1/setup")));
        }
        if (c.Signatur == TSignatur::AndenUdgave) {
            ASSERT_TRUE(TSigningKey::Demo().SignFileAs(setup, QStringLiteral("Tool-2.0/setup")));
        }
        if (c.Signatur == TSignatur::KunIndholdet) {
            // SignFile signs the bytes with no name beside them. Such a signature must not count
            // for a setup program, since it does not say which tool and release it belongs to.
            ASSERT_TRUE(TSigningKey::Demo().SignFile(setup));
        }

        const bool god = c.Signatur == TSignatur::God;
        EXPECT_EQ(TAutoUpdate::InstallerVaerktoej(FTool, *FTools, FVaert), god);
        EXPECT_EQ(Koert(), god);
        EXPECT_EQ(Optegnet(), god ? QStringLiteral("2.1") : QString());
        EXPECT_EQ(FVaert.Beskeder, god ? QStringList() : QStringList{c.Besked});
        // The checked copy that ran is gone; the setup program ran in its catalog folder.
        EXPECT_EQ(Midlertidige(), QStringList());
        if (god) {
            // The checked copy is what runs, but its working folder is the catalog's, so a setup
            // program can find the files lying beside it.
            EXPECT_EQ(LaesFil(Sti(QStringLiteral("koert"))).trimmed(), QFile::encodeName(ToolMappe()));
        }
    }
}

TEST_F(AutoUpdateInstallTest, DownloadedSetupRunsOnlyFromASecureLocation)
{
    FVaert.HentetMappe = Sti(QStringLiteral("hentet"));
    Setup(FVaert.HentetMappe, 0);

    // A plain http location is refused although the fetched program would have run and ended with
    // 0.
    FTool.Placering = QStringLiteral("http://tools.example/q27");
    EXPECT_FALSE(TAutoUpdate::InstallerVaerktoej(FTool, *FTools, FVaert));
    EXPECT_FALSE(Koert());
    EXPECT_EQ(Optegnet(), QString());
    // The downloaded folder is removed also when its setup program is refused.
    EXPECT_FALSE(QFileInfo::exists(FVaert.HentetMappe));

    // A package refused for its signature: the user is told, nothing runs or is recorded.
    FTool.Placering = QStringLiteral(" https://tools.example/q27 ");
    FVaert.HentFejl = QStringLiteral("Signaturen af https://tools.example/q27/tool.zip passer ikke");
    EXPECT_FALSE(TAutoUpdate::InstallerVaerktoej(FTool, *FTools, FVaert));
    // The list was not emptied since the plain http attempt, so its single entry also shows that
    // the first refusal gave no message.
    EXPECT_EQ(FVaert.Beskeder,
        QStringList{QStringLiteral("Tool 2.1 er ikke installeret, da installationsprogrammet ikke kunne godkendes:\n")
            + FVaert.HentFejl});
    EXPECT_FALSE(Koert());
    EXPECT_EQ(Optegnet(), QString());

    FVaert.HentFejl.clear();
    // Made again, because the first attempt removed the folder.
    Setup(FVaert.HentetMappe, 0);
    EXPECT_TRUE(TAutoUpdate::InstallerVaerktoej(FTool, *FTools, FVaert));
    EXPECT_EQ(FVaert.Hentet.last(), QStringLiteral("https://tools.example/q27/tool.zip"));
    EXPECT_TRUE(Koert());
    EXPECT_EQ(Optegnet(), QStringLiteral("2.1"));
    // The downloaded folder is removed after a successful installation as well.
    EXPECT_FALSE(QFileInfo::exists(FVaert.HentetMappe));
}

TEST_F(AutoUpdateInstallTest, TjekVaerktoejerInstallsFromTheCatalogsListOutsideRemoteSessions)
{
    SkrivFil(QDir(Katalog()).filePath(QStringLiteral("tools.txt")),
        "Tool;2.1;tool.zip;setup\nExstream LiveEditor;9.0;le.zip;setup\n");
    Setup(ToolMappe(), 0);
    // The records live in the group "tools" of the user's settings. Both tools are older than the
    // list says, yet just Tool is asked about, as the LiveEditor has a record.
    QSettings tools(QStringLiteral("Brovander"), QStringLiteral("Q27"));
    tools.beginGroup(QStringLiteral("tools"));
    tools.setValue(QStringLiteral("Tool"), QStringLiteral("2.0"));
    tools.setValue(QStringLiteral("Exstream LiveEditor"), QStringLiteral("8.0"));
    // Written out now, so that the check, which reads through a settings object of its own, finds
    // the records.
    tools.sync();

    // These variables tell a remote session. They are saved and removed first, so that the result
    // does not depend on how the test run itself was started.
    const char *const fjernVariabler[] = {"SSH_CONNECTION", "SSH_CLIENT", "XRDP_SESSION"};
    QList<QByteArray> gemt;
    for (const char *navn : fjernVariabler) {
        gemt << qgetenv(navn);
        qunsetenv(navn);
    }
    // One of the variables is enough: nothing is asked while it is set, although Tool is outdated.
    qputenv("SSH_CONNECTION", "10.0.0.1 5000 10.0.0.2 22");
    TAutoUpdate::TjekVaerktoejer(QString(), FVaert);
    EXPECT_TRUE(FVaert.Spoergsmaal.isEmpty());
    qunsetenv("SSH_CONNECTION");
    TAutoUpdate::TjekVaerktoejer(QString(), FVaert);
    // The variables are put back before the checks. One that was empty or not set stays removed.
    for (qsizetype i = 0; i < gemt.size(); ++i) {
        if (!gemt[i].isEmpty())
            qputenv(fjernVariabler[i], gemt[i]);
    }
    EXPECT_EQ(FVaert.Spoergsmaal, QStringList{QStringLiteral("1201060 Tool 2.1")});
    // Fetches what the check wrote through its own settings object; without it tools could answer
    // with the old 2.0.
    tools.sync();
    EXPECT_EQ(tools.value(QStringLiteral("Tool")).toString(), QStringLiteral("2.1"));

    // The re-install of LiveEditor removes only its record, so the next check asks for it.
    TAutoUpdate::GeninstallerLiveEditor();
    tools.sync();
    EXPECT_FALSE(tools.contains(QStringLiteral("Exstream LiveEditor")));
    EXPECT_TRUE(tools.contains(QStringLiteral("Tool")));
    TAutoUpdate::TjekVaerktoejer(QString(), FVaert);
    EXPECT_EQ(FVaert.Spoergsmaal.last(), QStringLiteral("1201060 Exstream LiveEditor 9.0"));
}

// ---- the updater's start ----

TEST_F(AutoUpdateTest, StartAutoUpdateStartsTheProgramFoldersUpdaterAndEnds)
{
    TFakeVaert vaert;
    // A null answer means that there is no error to show; otherwise the error object comes back to
    // the caller. Without a catalog nothing can be started.
    std::unique_ptr<TKOVError> fejl = TAutoUpdate::StartAutoUpdate(QStringLiteral("4.1.0.7"), vaert);
    ASSERT_TRUE(fejl);
    EXPECT_EQ(fejl->Code(), TAutoUpdate::IngenKatalogFejl);

    // An updater in the catalog is never started.
    SaetIniKatalog(QStringLiteral(" ") + Katalog() + QStringLiteral(" "));
    const QString argumenter = Sti(QStringLiteral("argumenter"));
    SkrivFil(QDir(Katalog()).filePath(QStringLiteral("4.1.0.7/q27-autoupdate")), SkrivArgumenter(argumenter), true);
    fejl = TAutoUpdate::StartAutoUpdate(QStringLiteral("4.1.0.7"), vaert);
    ASSERT_TRUE(fejl);
    EXPECT_EQ(fejl->Code(), TAutoUpdate::UpdaterFejl);
    ASSERT_TRUE(fejl->AdditionalText());
    // The error carries the wanted version and a reason code, here "2", as the program folder has
    // no updater yet.
    EXPECT_EQ(*fejl->AdditionalText(), QStringList({QStringLiteral("4.1.0.7"), QStringLiteral("2")}));
    EXPECT_FALSE(vaert.OpdateringStartet);

    SkrivFil(QDir(Program()).filePath(QStringLiteral("q27-autoupdate")), SkrivArgumenter(argumenter), true);
    EXPECT_FALSE(TAutoUpdate::StartAutoUpdate(QStringLiteral("4.1.0.7"), vaert));
    EXPECT_TRUE(vaert.OpdateringStartet);
    // The updater runs as a process of its own, so the test waits. It waits for content and not
    // for the file, because the shell creates the file empty before printf fills it.
    EXPECT_TRUE(VentPaa([&] { return !LaesFil(argumenter).isEmpty(); }, 5000));
    // The order of these four arguments is a contract with the script: version, path of the
    // client, catalog, installed release. The script tests below pass them in the same order.
    EXPECT_EQ(LaesFil(argumenter),
        "4.1.0.7\n" + QFile::encodeName(QCoreApplication::applicationFilePath()) + "\n" + QFile::encodeName(Katalog())
            + "/\n" + TSystemKlasse::ProgramVersion().toUtf8() + "\n");
    // The updater has already run, yet the program has not been asked to end; that follows by
    // itself shortly after.
    EXPECT_EQ(vaert.Afsluttet, 0);
    EXPECT_TRUE(VentPaa([&] { return vaert.Afsluttet == 1; }, 5000));
}

TEST_F(AutoUpdateTest, DecliningAnHttpUpdateEndsTheProgram)
{
    SaetIniKatalog(QStringLiteral("http://opdatering.example/q27/clientupdate"));
    SkrivFil(QDir(Program()).filePath(QStringLiteral("q27-autoupdate")),
        SkrivArgumenter(Sti(QStringLiteral("argumenter"))), true);
    TFakeVaert vaert;
    vaert.Svar = false;
    // Null here as well: declining is a choice and not an error. The caller learns of it through
    // AfslutProgram, which has been called once by the time this returns.
    EXPECT_FALSE(TAutoUpdate::StartAutoUpdate(QStringLiteral("4.1.0.7"), vaert));
    EXPECT_EQ(vaert.Spoergsmaal, QStringList{QStringLiteral("1201058 ")});
    EXPECT_EQ(vaert.Afsluttet, 1);
    EXPECT_FALSE(vaert.OpdateringStartet);
    // Gives an updater started by mistake the time to write its arguments; checked at once, the
    // file would be absent either way.
    QTest::qWait(200);
    EXPECT_FALSE(QFileInfo::exists(Sti(QStringLiteral("argumenter"))));
}

// ---- after the restart ----

TEST_F(AutoUpdateTest, EfterOpdateringWaitsForTheUpdaterThenTakesTheNewOne)
{
    // An HTTP catalog, because the download times are reported for that kind and not for a folder.
    SaetIniKatalog(QStringLiteral("http://opdatering.example/q27/clientupdate"));
    SkrivFil(QDir(Program()).filePath(QStringLiteral("q27-autoupdate")), "gammel");
    SkrivFil(QDir(Program()).filePath(QStringLiteral("q27-autoupdateNY")), "ny");
    // Date and time of the start, then of the end, one to a line. The download passes midnight, so
    // mixing up the two dates would show.
    SkrivFil(QDir(Program()).filePath(QStringLiteral("AutoUpdate.log")), "20261217\n23:59:58\n20261218\n00:00:03\n");
    QProcess updater;
    // A sleeping process plays the updater that is still at work. The lock file holds its process
    // number, which is known once waitForStarted has answered.
    updater.start(QStringLiteral("sleep"), {QStringLiteral("1.2")});
    ASSERT_TRUE(updater.waitForStarted());
    SkrivFil(TAutoUpdate::UpdaterLaasFil(), QByteArray::number(updater.processId()) + "\n");

    TFakeVaert vaert;
    QElapsedTimer ur;
    ur.start();
    TAutoUpdate::EfterOpdatering(vaert);
    // Less than the 1.2 seconds of the sleep, as some of them have passed before the clock starts.
    EXPECT_GE(ur.elapsed(), 1000);
    EXPECT_EQ(updater.state(), QProcess::NotRunning);
    EXPECT_EQ(LaesFil(QDir(Program()).filePath(QStringLiteral("q27-autoupdate"))), "ny");
    EXPECT_FALSE(QFileInfo::exists(QDir(Program()).filePath(QStringLiteral("q27-autoupdateNY"))));
    EXPECT_EQ(vaert.Downloads, QStringList{QStringLiteral("2026-12-17 23:59:58 2026-12-18 00:00:03")});

    // A lock left by an updater that is gone holds nothing up; a folder catalog reports no download.
    SaetIniKatalog(Katalog());
    ur.restart();
    TAutoUpdate::EfterOpdatering(vaert);
    EXPECT_LT(ur.elapsed(), 1000);
    // Still the one from the HTTP catalog above.
    EXPECT_EQ(vaert.Downloads.size(), 1);
}

TEST_F(AutoUpdateTest, OnlyAWholeLogIsReported)
{
    const QString log = QDir(Program()).filePath(QStringLiteral("AutoUpdate.log"));
    // One line too few, a date of seven digits, and an hour that does not exist. A single bad line
    // rejects the whole log, so no half-read times are sent.
    const QByteArray logs[] = {
        "20261217\n23:59:58\n20261218\n",
        "2026121\n23:59:58\n20261218\n00:00:03\n",
        "20261217\n25:00:00\n20261218\n00:00:03\n",
    };
    TFakeVaert vaert;
    // There is no log yet, and both reports have to stay silent.
    TAutoUpdate::RapporterDownload(vaert);
    TAutoUpdate::RapporterOpdateringsfejl(vaert);
    for (const QByteArray &indhold : logs) {
        SkrivFil(log, indhold);
        TAutoUpdate::RapporterDownload(vaert);
    }
    EXPECT_TRUE(vaert.Downloads.isEmpty());
    EXPECT_TRUE(vaert.Fejl.isEmpty());

    SkrivFil(log, "Versionen findes ikke\nmere\n");
    TAutoUpdate::RapporterOpdateringsfejl(vaert);
    // Of a log that holds an error text, the first line alone is reported.
    EXPECT_EQ(vaert.Fejl, QStringList{QStringLiteral("Versionen findes ikke")});
}

// ---- the updater script ----

// A program folder with the client "q27total" of release 4.1.0.6 and a folder catalog with release
// 4.1.0.7, whose manifest is signed with the demo key; the client, when restarted, writes its arguments
// (prefixed by its release) into "genstart". The script reads the test's own q27.conf, missing unless a
// test writes it.
class AutoUpdateScriptTest : public AutoUpdateTest
{
protected:
    // The files a release consists of, and the default for what a manifest names.
    static inline const QStringList kFiler{
        QStringLiteral("q27total"), QStringLiteral("renderhost"), QStringLiteral("q27-autoupdate")};

    // The manifest of the release folder Version for Filer as they lie there now, with the lines Ekstra,
    // signed with Noegle.
    void SkrivManifest(const QString &Version = QStringLiteral("4.1.0.7"), const QStringList &Filer = kFiler,
        const QByteArray &Ekstra = {}, const TSigningKey &Noegle = TSigningKey::Demo())
    {
        const QDir udgave(QDir(Katalog()).filePath(Version));
        QByteArray manifest = "release " + Version.toUtf8() + "\n" + Ekstra;
        for (const QString &fil : Filer)
            manifest += "sha256 "
                + QCryptographicHash::hash(LaesFil(udgave.filePath(fil)), QCryptographicHash::Sha256).toHex() + " "
                + fil.toUtf8() + "\n";
        SkrivFil(udgave.filePath(QStringLiteral("release.manifest")), manifest);
        ASSERT_TRUE(Noegle.SignFile(udgave.filePath(QStringLiteral("release.manifest"))));
    }
    QString Klient() const { return QDir(Program()).filePath(QStringLiteral("q27total")); }
    QString Udgave(const QString &Fil) const { return QDir(Katalog()).filePath(QStringLiteral("4.1.0.7/") + Fil); }
    // The prefix tells the two clients apart after the restart: "ny 0" is the new client started
    // with code 0, "gammel 6" the old one with code 6.
    QByteArray KlientProgram(const QByteArray &Udgave) const
    {
        return SkrivArgumenter(Sti(QStringLiteral("genstart")), Udgave + " ");
    }
    void ForberedUdgave()
    {
        SkrivFil(Klient(), KlientProgram("gammel"), true);
        SkrivFil(Udgave(QStringLiteral("q27total")), KlientProgram("ny"), true);
        SkrivFil(Udgave(QStringLiteral("renderhost")), "renderhost");
        SkrivFil(Udgave(QStringLiteral("q27-autoupdate")), "updater");
        // Lies in the release folder without being named in the manifest, so it must not be
        // installed.
        SkrivFil(Udgave(QStringLiteral("andet")), "andet");
        SkrivManifest();
    }
    // Runs the script over the client of release Installeret; true when it ended and restarted the client.
    bool Koer(const QString &Version, const QString &Katalog, const QString &Path = QString(),
        const QString &Installeret = QStringLiteral("4.1.0.6"))
    {
        QProcess script;
        QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();
        miljoe.insert(QStringLiteral("Q27_CONFIG"), Sti(QStringLiteral("q27.conf")));
        // Replaces the whole search path and does not add to it, so a command can be taken away
        // from the script.
        if (!Path.isEmpty())
            miljoe.insert(QStringLiteral("PATH"), Path);
        script.setProcessEnvironment(miljoe);
        script.start(QStringLiteral("/bin/sh"), {kScript, Version, Klient(), Katalog, Installeret});
        return script.waitForFinished(20000) && script.exitStatus() == QProcess::NormalExit
            && QFileInfo::exists(Sti(QStringLiteral("genstart")));
    }
    QByteArray Genstart() const { return LaesFil(Sti(QStringLiteral("genstart"))); }
    QStringList Log() const
    {
        return QString::fromUtf8(LaesFil(QDir(Program()).filePath(QStringLiteral("AutoUpdate.log"))))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

TEST_F(AutoUpdateScriptTest, InstallsTheReleaseAndRestartsWithZero)
{
    ForberedUdgave();
    ASSERT_TRUE(Koer(QStringLiteral("4.1.0.7"), Katalog() + QStringLiteral("/")));
    EXPECT_EQ(Genstart(), "ny 0\n");
    EXPECT_EQ(LaesFil(QDir(Program()).filePath(QStringLiteral("renderhost"))), "renderhost");
    // The updater goes in under the name ending in NY and not over its own; the client puts it in
    // place after the restart, as the test of EfterOpdatering shows.
    EXPECT_EQ(LaesFil(QDir(Program()).filePath(QStringLiteral("q27-autoupdateNY"))), "updater");
    EXPECT_FALSE(QFileInfo::exists(QDir(Program()).filePath(QStringLiteral("andet"))));
    EXPECT_FALSE(QFileInfo::exists(TAutoUpdate::UpdaterLaasFil()));
    // No half-copied file is left beside the installed ones.
    EXPECT_EQ(QDir(Program()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".new")), QStringList());

    // The log is what the client reports.
    ASSERT_EQ(Log().size(), 4);
    TFakeVaert vaert;
    // Called directly, this reports the log although the catalog is a folder; holding the report
    // back for a folder is up to EfterOpdatering.
    TAutoUpdate::RapporterDownload(vaert);
    EXPECT_EQ(vaert.Downloads.size(), 1);
    EXPECT_EQ(Midlertidige(), QStringList());
}

TEST_F(AutoUpdateScriptTest, AnInstallationsOwnKeyTakesThePlaceOfTheBuiltInOne)
{
    const TSigningKey egen = TSigningKey::Stranger();
    // The value is quoted and has blanks around the equals sign, and another section before it has
    // a key of its own. The script has to cope with the first and pass over the second.
    SkrivFil(
        Sti(QStringLiteral("q27.conf")), "[transport]\nkey=x\n\n[update]\npublickey = \"" + egen.PublicKey() + "\"\n");
    ForberedUdgave();
    // ForberedUdgave has signed the manifest with the demo key, so it is written and signed again
    // with the installation's own.
    SkrivManifest(QStringLiteral("4.1.0.7"), kFiler, {}, egen);
    ASSERT_TRUE(Koer(QStringLiteral("4.1.0.7"), Katalog()));
    EXPECT_EQ(Genstart(), "ny 0\n");
}

// A release before or equal to the installed one goes in only when its signed manifest names the
// installed release as the one it is to replace.
TEST_F(AutoUpdateScriptTest, AnOlderReleaseGoesInOnlyAsTheSignedRollbackFromTheInstalledOne)
{
    const struct
    {
        const char *Navn;
        const char *Installeret;
        QByteArray Ekstra;
        QByteArray Genstart;
    } cases[] = {
        {"the installed release offered again", "4.1.0.7", {}, "gammel 7\n"},
        {"an older release offered again", "4.1.10.0", {}, "gammel 7\n"},
        {"a rollback from another release", "4.1.10.0", "rollback 4.1.9.0\n", "gammel 7\n"},
        {"the rollback from the installed release", "4.1.10.0", "rollback 4.1.9.0\nrollback 4.1.10.0\n", "ny 0\n"},
        {"a later release", "4.1.0.6", {}, "ny 0\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // A file left by the case before would make Koer answer true even if the client was not
        // restarted.
        QFile::remove(Sti(QStringLiteral("genstart")));
        ASSERT_TRUE(QDir(Katalog()).removeRecursively());
        ForberedUdgave();
        SkrivManifest(QStringLiteral("4.1.0.7"), kFiler, c.Ekstra);
        // The installed release is what this argument says; the client on the disk is the same
        // script in all cases.
        ASSERT_TRUE(Koer(QStringLiteral("4.1.0.7"), Katalog(), QString(), QString::fromLatin1(c.Installeret)));
        EXPECT_EQ(Genstart(), c.Genstart);
        if (c.Genstart.startsWith("gammel")) {
            EXPECT_EQ(Log(),
                QStringList{QStringLiteral("Versionen 4.1.0.7 er ikke nyere end den installerede version %1, og den "
                                           "er ikke udgivet til at erstatte den")
                                .arg(QString::fromLatin1(c.Installeret))});
        }
    }
}

struct TScriptFejlCase
{
    // One way to spoil a release. The defaults describe a good one, so a case names just what it
    // changes, and the code expected unless it says otherwise is 6.
    const char *Navn;
    const char *Version = "4.1.0.7";
    const char *Katalog = nullptr; // null: the test's folder catalog
    const char *Symlink = nullptr; // a file of the release made a symbolic link
    const char *Kode = "6";
    const char *Udeladt = nullptr; // a file of the release the manifest does not name
    const char *Aendret = nullptr; // a file of the release altered after the manifest was signed
    const char *Blandet = nullptr; // a file of the release taken from the signed release 4.1.0.8
    const char *Omdoebt = nullptr; // a file of the release that is another file of it under its name
    bool UsigneretManifest = false;
    bool FremmedManifest = false; // the manifest signed with another key
    const char *ManifestVersion = nullptr; // the manifest of another release in this one's folder
    const char *Konfiguration = nullptr; // the q27.conf the script reads, null: none
    bool UdenOpenssl = false;
};

// A PATH with the commands the script uses, but no openssl.
QString PathUdenOpenssl(const QString &Mappe)
{
    QDir().mkpath(Mappe);
    for (const char *kommando : {"awk", "basename", "chmod", "cp", "date", "dirname", "fold", "grep", "mktemp", "mv",
             "readlink", "rm", "sha256sum", "sleep"}) {
        // The links point to the commands the test run itself finds. sh is not among them, because
        // the script is started as /bin/sh.
        const QString sti = QStandardPaths::findExecutable(QString::fromLatin1(kommando));
        // An EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_FALSE(sti.isEmpty()) << kommando;
        QFile::link(sti, QDir(Mappe).filePath(QString::fromLatin1(kommando)));
    }
    return Mappe;
}

TEST_F(AutoUpdateScriptTest, RefusesBadInputAndKeepsTheOldClient)
{
    // Kept in a variable of its own because the case further down holds a bare pointer into it.
    const QByteArray fremmedNoegle = "[update]\npublickey=" + TSigningKey::Stranger().PublicKey() + "\n";
    const TScriptFejlCase cases[] = {
        {.Navn = "version leaving the catalog", .Version = "../../program", .Kode = "1"},
        {.Navn = "unknown version", .Version = "4.1.0.8", .Kode = "2"},
        {.Navn = "HTTP catalog", .Katalog = "http://opdatering.example/q27", .Kode = "4"},
        {.Navn = "client is a link", .Symlink = "q27total", .Kode = "2"},
        {.Navn = "renderhost is a link", .Symlink = "renderhost", .Kode = "3"},
        {.Navn = "client not in the manifest", .Udeladt = "q27total"},
        {.Navn = "updater not in the manifest", .Udeladt = "q27-autoupdate"},
        {.Navn = "altered client", .Aendret = "q27total"},
        {.Navn = "altered renderhost", .Aendret = "renderhost"},
        {.Navn = "renderhost of another release", .Blandet = "renderhost"},
        {.Navn = "client that is the updater renamed", .Omdoebt = "q27total"},
        {.Navn = "unsigned manifest", .UsigneretManifest = true},
        {.Navn = "manifest signed by a stranger", .FremmedManifest = true},
        {.Navn = "manifest of another release", .ManifestVersion = "4.1.0.5"},
        {.Navn = "installation with a key of its own", .Konfiguration = fremmedNoegle.constData()},
        {.Navn = "key that is none", .Konfiguration = "[update]\npublickey=ikke-en-noegle\n"},
        {.Navn = "empty key", .Konfiguration = "[update]\npublickey=\n"},
        {.Navn = "no openssl", .UdenOpenssl = true},
    };
    for (const TScriptFejlCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        QFile::remove(Sti(QStringLiteral("genstart")));
        QFile::remove(Sti(QStringLiteral("q27.conf")));
        ASSERT_TRUE(QDir(Katalog()).removeRecursively());
        ForberedUdgave();
        if (c.Symlink) {
            const QString fil = Udgave(QString::fromLatin1(c.Symlink));
            QFile::remove(fil);
            // The link leads to a file that exists, so the refusal is due to the link and not to
            // an absent file.
            ASSERT_TRUE(QFile::link(Udgave(QStringLiteral("andet")), fil));
        }
        if (c.Udeladt) {
            QStringList filer = kFiler;
            filer.removeAll(QString::fromLatin1(c.Udeladt));
            SkrivManifest(QStringLiteral("4.1.0.7"), filer);
        }
        if (c.Aendret) {
            const QString fil = Udgave(QString::fromLatin1(c.Aendret));
            // One more newline leaves the program working the same but changes its hash.
            SkrivFil(fil, LaesFil(fil) + "\n", true);
        }
        if (c.Blandet) {
            const QString fil = QString::fromLatin1(c.Blandet);
            const QString anden = QDir(Katalog()).filePath(QStringLiteral("4.1.0.8/") + fil);
            // The other release is properly signed in its own folder, so the file taken from it is
            // genuine; it is refused because it is not the one this release's manifest names.
            SkrivFil(anden, "fra 4.1.0.8", true);
            SkrivManifest(QStringLiteral("4.1.0.8"), {fil});
            // QFile::copy does not overwrite, so the file in its place has to be removed first.
            ASSERT_TRUE(QFile::remove(Udgave(fil)));
            ASSERT_TRUE(QFile::copy(anden, Udgave(fil)));
        }
        if (c.Omdoebt) {
            const QString fil = Udgave(QString::fromLatin1(c.Omdoebt));
            ASSERT_TRUE(QFile::remove(fil));
            // The content now has a hash that does stand in the manifest, but on the updater's
            // line. The hash has to be looked up by file name and not just found somewhere in the
            // list.
            ASSERT_TRUE(QFile::copy(Udgave(QStringLiteral("q27-autoupdate")), fil));
        }
        if (c.UsigneretManifest) {
            ASSERT_TRUE(QFile::remove(Udgave(QStringLiteral("release.manifest.sig"))));
        }
        if (c.FremmedManifest) {
            // Replaces the signature alone; the manifest and the files are unchanged.
            ASSERT_TRUE(TSigningKey::Stranger().SignFile(Udgave(QStringLiteral("release.manifest"))));
        }
        if (c.ManifestVersion) {
            const QString anden = QString::fromLatin1(c.ManifestVersion);
            // The same files are copied under the other release, so its manifest has the right
            // hashes and a good signature. Moved into this folder, it is wrong in its release line
            // alone, which guards against passing off one release as another.
            for (const QString &fil : kFiler) {
                QDir().mkpath(QDir(Katalog()).filePath(anden));
                ASSERT_TRUE(QFile::copy(Udgave(fil), QDir(Katalog()).filePath(anden + QLatin1Char('/') + fil)));
            }
            SkrivManifest(anden);
            for (const QString &manifest :
                {QStringLiteral("release.manifest"), QStringLiteral("release.manifest.sig")}) {
                ASSERT_TRUE(QFile::remove(Udgave(manifest)));
                ASSERT_TRUE(
                    QFile::copy(QDir(Katalog()).filePath(anden + QLatin1Char('/') + manifest), Udgave(manifest)));
            }
        }
        if (c.Konfiguration)
            SkrivFil(Sti(QStringLiteral("q27.conf")), c.Konfiguration);
        const QString path = c.UdenOpenssl ? PathUdenOpenssl(Sti(QStringLiteral("bin"))) : QString();
        const QString katalog = c.Katalog ? QString::fromLatin1(c.Katalog) : Katalog();
        ASSERT_TRUE(Koer(QString::fromLatin1(c.Version), katalog, path));
        // A refusal still starts the client again, the old one, with the reason as its argument.
        EXPECT_EQ(Genstart(), "gammel " + QByteArray(c.Kode) + "\n");
        // One line in every case, so each run replaces the log of the run before.
        ASSERT_EQ(Log().size(), 1);
        // Nothing of the release may be installed when one part of it is refused, or the old
        // client would run with a new renderhost.
        EXPECT_FALSE(QFileInfo::exists(QDir(Program()).filePath(QStringLiteral("renderhost"))));
        EXPECT_FALSE(QFileInfo::exists(QDir(Program()).filePath(QStringLiteral("q27-autoupdateNY"))));
        EXPECT_EQ(QDir(Program()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".new")), QStringList());
        EXPECT_EQ(Midlertidige(), QStringList());
    }
}

TEST_F(AutoUpdateScriptTest, ARefusedReleaseIsLoggedInDanish)
{
    ForberedUdgave();
    // Written after the manifest was signed, so its hash no longer fits.
    SkrivFil(Udgave(QStringLiteral("q27total")), KlientProgram("ond"), true);
    ASSERT_TRUE(Koer(QStringLiteral("4.1.0.7"), Katalog()));
    EXPECT_EQ(Log(),
        QStringList{QStringLiteral("%1 passer ikke med manifestet: filen er ændret eller hører til en anden version")
                        .arg(Udgave(QStringLiteral("q27total")))});

    // The altered client is still there, yet the log now names the signature: the manifest is
    // checked before anything it says is used.
    SkrivFil(Udgave(QStringLiteral("release.manifest")), "release 4.1.0.7\n");
    ASSERT_TRUE(Koer(QStringLiteral("4.1.0.7"), Katalog()));
    EXPECT_EQ(Log(),
        QStringList{QStringLiteral("Signaturen af %1 passer ikke: filen er ændret eller signeret med en anden nøgle")
                        .arg(Udgave(QStringLiteral("release.manifest")))});

    // Without the signature file the text is another one, so a release that was not signed can be
    // told from one that was changed.
    QFile::remove(Udgave(QStringLiteral("release.manifest.sig")));
    ASSERT_TRUE(Koer(QStringLiteral("4.1.0.7"), Katalog()));
    EXPECT_EQ(Log(),
        QStringList{QStringLiteral("%1 er ikke signeret: signaturen %1.sig mangler")
                        .arg(Udgave(QStringLiteral("release.manifest")))});
}

} // namespace AutoUpdateTest
