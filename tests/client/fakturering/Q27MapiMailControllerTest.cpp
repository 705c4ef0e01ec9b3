// The hand-over of a new mail to the mail program (a fake program here): the arguments it gets, and what
// each of its answers gives the caller and shows the user.

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "kovtools/KOVSystemClass.h"
#include "modules/fakturering/controlclasses/Q27MapiMailController.h"

namespace Q27MapiMailControllerTest {

// Writes its arguments, each followed by a NUL, to $Q27_FAKE_MAIL_LOG and exits with $Q27_FAKE_MAIL_EXIT.
const char kFakeMailprogram[] = "#!/bin/sh\n"
                                "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$Q27_FAKE_MAIL_LOG\"\n"
                                "exit \"${Q27_FAKE_MAIL_EXIT:-0}\"\n";

// Fixture whose temporary folder holds the fake program, the settings file and the argument log.
// Environment variables point at that folder, so the controller and the script it starts work
// there, and message boxes end up in FBokse instead of on the screen.
class MailTest : public ::testing::Test
{
public:
    // The QSettings object writes the file when it goes out of scope, so the new value is on disk
    // before the next Send. Public, like Sti and FAdresse, because the lambdas in the case table
    // reach them through a MailTest &, which a derived test class may not do with protected
    // members.
    void Program(const QString &Program)
    {
        QSettings ini(Sti("q27.conf"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("mail/program"), Program);
    }

    QString Sti(const char *Navn) const { return FMappe.filePath(QLatin1String(Navn)); }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(FMappe.isValid());
        QFile program(Sti("fake-email"));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write(kFakeMailprogram);
        // Closed before any test runs it: the script must be written out in full, and Linux
        // refuses to execute a file that is still open for writing.
        program.close();
        program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("Q27_CONFIG", QFile::encodeName(Sti("q27.conf")));
        qputenv("Q27_FAKE_MAIL_LOG", QFile::encodeName(Sti("args")));
        Program(Sti("fake-email"));
        // The hook replaces the dialog and answers as if the user pressed OK. It captures this, so
        // TearDown has to remove it before the fixture is destroyed.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBokse << Request.Text;
            return KOVMessageBox::IDOK;
        });
    }

    void TearDown() override
    {
        SetMessageBoxHook({});
        // The environment belongs to the whole process. Q27_FAKE_MAIL_EXIT is set by single cases,
        // and if left behind it would make the fake program fail in later tests.
        for (const char *navn : {"Q27_CONFIG", "Q27_FAKE_MAIL_LOG", "Q27_FAKE_MAIL_EXIT"})
            qunsetenv(navn);
    }

    // Reads back what the latest run was given, since the script overwrites its log each time. A
    // missing log gives an empty list, just as a run without arguments does.
    QStringList Argumenter() const
    {
        QFile log(Sti("args"));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        QStringList argumenter;
        for (const QByteArray &a : log.readAll().split('\0'))
            argumenter << QString::fromUtf8(a);
        // Each argument ends with a NUL, so "a\0b\0" splits into "a", "b" and an empty part that
        // is no argument.
        argumenter.removeLast();
        return argumenter;
    }

    TMailResultat Send(const QStringList &Filer = {QStringLiteral("/tmp/fakturering/fak123.pdf")}) const
    {
        return TQ27MapiMailController::SendMail(QString::fromUtf8("Faktura 123 fra Østergård"),
            QStringLiteral("Hermed fakturaen.\nMed venlig hilsen"), QStringLiteral("Østergård"),
            QStringLiteral("ost@example.dk"), QStringLiteral("Kunde A/S"), FAdresse, Filer);
    }

    QTemporaryDir FMappe;
    QStringList FBokse;

public:
    QString FAdresse = QStringLiteral("kunde@example.dk");
};

TEST_F(MailTest, TheProgramGetsSubjectBodyEveryAttachmentAndTheAddressAsArguments)
{
    // The space in the first name shows that a path arrives as one argument. The files need not
    // exist for the fake program, which only records their names.
    const TMailResultat svar = Send({QStringLiteral("/tmp/a b.pdf"), QStringLiteral("/tmp/fakturering/fak123.pdf")});
    EXPECT_TRUE(svar.Afleveret());
    EXPECT_TRUE(svar.Tekst.isEmpty());
    EXPECT_TRUE(FBokse.isEmpty());
    EXPECT_EQ(Argumenter(),
        QStringList(
            {QStringLiteral("--utf8"), QStringLiteral("--subject"), QString::fromUtf8("Faktura 123 fra Østergård"),
                QStringLiteral("--body"), QStringLiteral("Hermed fakturaen.\nMed venlig hilsen"),
                QStringLiteral("--attach"), QStringLiteral("/tmp/a b.pdf"), QStringLiteral("--attach"),
                QStringLiteral("/tmp/fakturering/fak123.pdf"), QStringLiteral("kunde@example.dk")}));

    // An address as customers have them.
    FAdresse = QString::fromUtf8("søren.bo-x+faktura@sub.example.dk");
    EXPECT_TRUE(Send().Afleveret());
    EXPECT_EQ(Argumenter().last(), FAdresse);

    // A mail without attachments, to no address yet: the user fills it in.
    EXPECT_TRUE(TQ27MapiMailController::SendMail(
        QStringLiteral("Emne"), QStringLiteral("Tekst"), QString(), QString(), QString(), QStringLiteral("  "), {})
                    .Afleveret());
    // A blank address must leave out the argument altogether; an empty string at the end would
    // make the lists differ.
    EXPECT_EQ(Argumenter(),
        QStringList({QStringLiteral("--utf8"), QStringLiteral("--subject"), QStringLiteral("Emne"),
            QStringLiteral("--body"), QStringLiteral("Tekst")}));
}

TEST_F(MailTest, AMailTheProgramDoesNotTakeIsShownWithItsCodeAndAnswered)
{
    struct TTilfaelde
    {
        const char *Navn;
        std::function<void(MailTest &)> Opsaet;
        // For a program that ran, this is its exit status. 3 also stands for a program that cannot
        // be found or is not configured, and 1 for an address refused beforehand.
        int Kode;
        // Only the start of the text, as UTF-8; the case passes whatever follows it.
        const char *Tekst;
    } tilfaelde[] = {
        {"exit 3: no mail program", [](MailTest &) { qputenv("Q27_FAKE_MAIL_EXIT", "3"); }, 3,
            "3: Der er ikke noget mailprogram"},
        {"exit 4: the program failed", [](MailTest &) { qputenv("Q27_FAKE_MAIL_EXIT", "4"); }, 4,
            "4: Mailprogrammet kunne ikke oprette mailen."},
        {"exit 2: an attachment is missing", [](MailTest &) { qputenv("Q27_FAKE_MAIL_EXIT", "2"); }, 2,
            "2: En vedhæftet fil blev ikke fundet"},
        {"exit 9: unknown", [](MailTest &) { qputenv("Q27_FAKE_MAIL_EXIT", "9"); }, 9,
            "9: Mailprogrammet sluttede med en ukendt fejlkode."},
        {"a program that is not there", [](MailTest &T) { T.Program(T.Sti("findes-ikke")); }, 3,
            "3: Der er ikke noget mailprogram"},
        {"no program configured", [](MailTest &T) { T.Program(QStringLiteral(" ")); }, 3,
            "3: Der er ikke noget mailprogram"},
        // An address that would add to the mail what the user never chose runs no program.
        {"an address with a mailto: query",
            [](MailTest &T) { T.FAdresse = QStringLiteral("k@example.dk?attach=/etc/passwd"); }, 1,
            "1: Mailadressen \"k@example.dk?attach=/etc/passwd\" kan ikke bruges"},
        {"an address read as an option", [](MailTest &T) { T.FAdresse = QStringLiteral("--attach=/etc/passwd@x"); }, 1,
            "1: Mailadressen"},
        {"two addresses", [](MailTest &T) { T.FAdresse = QStringLiteral("a@example.dk,b@example.dk"); }, 1,
            "1: Mailadressen"},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        FBokse.clear();
        // Everything an earlier case may have changed is put back before Opsaet runs, so each case
        // differs from a working set-up in one respect only.
        Program(Sti("fake-email"));
        qunsetenv("Q27_FAKE_MAIL_EXIT");
        // Without this, a log from the previous case would look like a run in this one.
        QFile::remove(Sti("args"));
        FAdresse = QStringLiteral("kunde@example.dk");
        t.Opsaet(*this);
        const TMailResultat svar = Send();
        EXPECT_FALSE(svar.Afleveret());
        EXPECT_EQ(svar.Kode, t.Kode);
        EXPECT_TRUE(svar.Tekst.startsWith(QString::fromUtf8(t.Tekst))) << svar.Tekst.toStdString();
        if (t.Kode == 1) {
            EXPECT_FALSE(QFile::exists(Sti("args")));
        }
        // ASSERT rather than EXPECT, because at(0) below needs an element.
        ASSERT_EQ(FBokse.size(), 1);
        EXPECT_EQ(FBokse.at(0),
            svar.Tekst + QStringLiteral("\r\n\r\nTjek opsætning af mail program - kontakt eventuelt Rudsholm."));
    }
}

} // namespace Q27MapiMailControllerTest
