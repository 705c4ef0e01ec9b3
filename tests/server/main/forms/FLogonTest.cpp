// The log-on dialog "Startklient" against the stand-in: the version check on start, the log-on with
// user ID, password and property, the server's questions about the password, the property checks,
// "&Afslut Q27", the wait of the log-on's change, and the start of a second copy.

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/ServerWait.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FLogon.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/FSkiftPassword.h"
#include "modules/main/forms/FSkiftPasswordIMorgen.h"
#include "modules/main/forms/Q27Main.h"
#include "platform/Kalender.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace FLogonTest {

// Packs the day that lies Dage days from today into one yyyymmdd integer: 9 March 2024 gives
// 20240000 + 300 + 9 = 20240309. The days are added to the date before it is split, so month and
// year ends roll over: Dage = 1 on 31 December 2024 gives 20250101.
int Dato(int Dage)
{
    const QDate d = Kalender::IDag().addDays(Dage);
    return d.year() * 10000 + d.month() * 100 + d.day();
}

// A test calls Aaben first and then LogInd, as often as it needs; both work on the dialog in
// FForm. Reasons for a refusal are read from the panel through Panel, while message boxes end up
// in FBeskeder.
class LogonTest : public StandinTest
{
protected:
    // Set in the constructor so that it is already in place when the base SetUp runs.
    LogonTest() { FProductionIsStandin = true; }

    void SetUp() override
    {
        StandinTest::SetUp();
        // A fatal assertion returns only from the function it stands in, so a failed base SetUp
        // comes back here like a successful one and has to be asked for.
        if (HasFatalFailure())
            return;
        // The dialog opens the session itself.
        FSystem->SetConnectHandler(nullptr);
        // Answers each box with OK at once, since a box on screen would hold the test up with no
        // one to close it. The texts are kept so that a test can also check that no box came.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return KOVMessageBox::IDOK;
        });
    }

    void TearDown() override
    {
        // The dialog goes before the base fixture is torn down, and the hook is taken off because
        // its lambda holds this fixture's pointer.
        FForm.reset();
        SetMessageBoxHook(nullptr);
        StandinTest::TearDown();
    }

    // The dialog on screen, its version check done.
    void Aaben()
    {
        FForm = std::make_unique<TfrmLogon>();
        FForm->SetArgumenter({});
        FForm->show();
        // The user field being enabled is the sign that the check is over; typing before that
        // would be lost on a disabled field.
        ASSERT_TRUE(VentPaa([this] { return FForm->edUser->isEnabled(); }, 20000));
    }

    // Types the fields and presses "&Log ind"; true when the dialog closed with OK.
    bool LogInd(const QString &Bruger, const QString &Kode, const QString &Ejendom = QString())
    {
        // Emptied first, so that several attempts can be made in the same dialog without the new
        // text being added to the old.
        FForm->edUser->clear();
        FForm->edPassword->clear();
        FForm->edEjendom->clear();
        // Key by key instead of setText, so the field's own handling of input takes part: "demo"
        // ends up as "DEMO".
        QTest::keyClicks(FForm->edUser, Bruger);
        QTest::keyClicks(FForm->edPassword, Kode);
        if (!Ejendom.isEmpty())
            QTest::keyClicks(FForm->edEjendom, Ejendom);
        EXPECT_TRUE(FForm->pbLogon->isEnabled());
        // The click returns only when the attempt is over, including questions and waiting, so the
        // result can be read right after it. Dialogs that will come up must therefore be prepared
        // with VedDialog before LogInd is called.
        QTest::mouseClick(FForm->pbLogon, Qt::LeftButton);
        return FForm->result() == Q27ModalResult::mrOk;
    }

    QString Panel() const
    {
        QStringList linjer;
        for (int i = 0; i < FForm->frameErrorpanel->LinjeAntal(); ++i)
            linjer.append(FForm->frameErrorpanel->LinjeTekst(i));
        return linjer.join(QLatin1Char('\n'));
    }

    std::unique_ptr<TfrmLogon> FForm;
    QStringList FBeskeder;
};

TEST_F(LogonTest, TheVersionCheckOpensTheFieldsWithTheUserFocused)
{
    Aaben();
    EXPECT_TRUE(FForm->edPassword->isEnabled());
    EXPECT_TRUE(FForm->edEjendom->isEnabled());
    EXPECT_EQ(FForm->focusWidget(), FForm->edUser);
    EXPECT_EQ(FForm->windowTitle(), QStringLiteral("Startklient"));
    EXPECT_EQ(FForm->frameErrorpanel->LinjeAntal(), 0) << Panel().toStdString();
    // "&Log ind" waits for both user ID and password.
    EXPECT_FALSE(FForm->pbLogon->isEnabled());
    QTest::keyClicks(FForm->edUser, QStringLiteral("demo"));
    EXPECT_EQ(FForm->edUser->text(), QStringLiteral("DEMO"));
    EXPECT_FALSE(FForm->mniLogInd->isEnabled());
    QTest::keyClicks(FForm->edPassword, QStringLiteral("x"));
    EXPECT_TRUE(FForm->mniLogInd->isEnabled());
    EXPECT_TRUE(FForm->pbLogon->isEnabled());
}

TEST_F(LogonTest, AnUpdaterRestartReportsItsErrorInsteadOfCheckingTheVersion)
{
    FForm = std::make_unique<TfrmLogon>();
    // Aaben passes no arguments, so the dialog is opened by hand here. The argument "17" comes
    // back as error code 17 in the panel's only line.
    FForm->SetArgumenter({QStringLiteral("17")});
    FForm->show();
    ASSERT_TRUE(VentPaa([this] { return FForm->edUser->isEnabled(); }, 20000));
    ASSERT_EQ(FForm->frameErrorpanel->LinjeAntal(), 1);
    EXPECT_EQ(FForm->frameErrorpanel->LinjeFejl(0)->Code(), 17);
    EXPECT_FALSE(FSystem->versionTjekket());
}

TEST_F(LogonTest, LogOnWithAPropertyOpensItAndTheMainWindowNamesIt)
{
    Aaben();
    ASSERT_TRUE(LogInd(QStringLiteral("demo"), QStringLiteral("demo"), QStringLiteral("10001")));
    EXPECT_TRUE(FSystem->LoggetPaa());
    EXPECT_EQ(FSystem->aktuelBrugertype(), 10);
    ASSERT_TRUE(FSystem->aktueltMedlem());
    EXPECT_EQ(FSystem->aktueltMedlem()->ejendomsNummer(), 10001);
    EXPECT_FALSE(FSystem->readAdgang());

    auto *hovedvindue = new TfrmMainForm;
    EXPECT_EQ(hovedvindue->windowTitle(), QStringLiteral(" 10001  ") + FSystem->aktueltMedlem()->medlemNavn());
    // The fixture frees the system object, not the window.
    SetSystemKlasse(nullptr);
    // The window is deleted while no system object is set; FSystem is then put back for the
    // fixture's TearDown.
    delete hovedvindue;
    SetSystemKlasse(FSystem);
}

TEST_F(LogonTest, LogOnWithoutAPropertyOpensNone)
{
    Aaben();
    ASSERT_TRUE(LogInd(QStringLiteral("DEMO"), QStringLiteral("demo")));
    EXPECT_FALSE(FSystem->aktueltMedlem());
    EXPECT_EQ(FSystem->UserName(), QStringLiteral("DEMO"));
}

TEST_F(LogonTest, FailedLogOnsStayInTheDialogWithTheReasonInThePanel)
{
    struct TCase
    {
        const char *Name;
        const char *Bruger;
        const char *Kode;
        const char *Ejendom;
        const char *Tekst;
        bool KodeTom; // the password is emptied and focused
    };
    // A wrong password and an unknown user give the same text and empty the password; the other
    // refusals leave it standing.
    const TCase cases[] = {
        {"wrong password", "DEMO", "forkert", "", "Forkert bruger-ID eller adgangskode.", true},
        {"unknown user", "UKENDT", "demo", "", "Forkert bruger-ID eller adgangskode.", true},
        {"refused user type", "AFVIST", "afvist", "", "Brugertype 599 kan ikke anvende Q27.", false},
        {"district administrator with a property", "KREDSADMIN", "kredsadm", "10001",
            "Din brugertype kan ikke åbne en ejendom ved log ind.", false},
        {"unknown property", "DEMO", "demo", "99999", "Ejendommen findes ikke.", false},
    };
    // One dialog serves all the cases, so each also shows that the refusal before it left the
    // dialog usable.
    Aaben();
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(
            LogInd(QString::fromLatin1(c.Bruger), QString::fromLatin1(c.Kode), QString::fromLatin1(c.Ejendom)));
        EXPECT_TRUE(FForm->isVisible());
        // The expected texts hold Danish letters such as the "å" in "åbne", which take two bytes
        // in UTF-8, so fromLatin1 would garble them.
        EXPECT_TRUE(Panel().contains(QString::fromUtf8(c.Tekst))) << Panel().toStdString();
        EXPECT_EQ(FForm->edPassword->text().isEmpty(), c.KodeTom);
        if (c.KodeTom) {
            EXPECT_EQ(FForm->focusWidget(), FForm->edPassword);
        }
        EXPECT_TRUE(FForm->edUser->isEnabled());
        EXPECT_FALSE(FSystem->aktueltMedlem());
    }
    // The property checks end the session they opened.
    EXPECT_FALSE(FSystem->LoggetPaa());
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(QLatin1Char('\n')).toStdString();
}

TEST_F(LogonTest, APasswordThatRunsOutTomorrowMayWaitOrBeChangedNow)
{
    Execute("UPDATE bruger_opl SET skift_kode_senest = ?1 WHERE bruger_id = 'DEMO'", QString::number(Dato(1)));
    Aaben();

    // "Fortsæt nu" logs on at once.
    VedDialog<TfrmSkiftIMorgen>(FForm.get(), [](TfrmSkiftIMorgen *D) { D->pbFortsaet->click(); });
    EXPECT_TRUE(LogInd(QStringLiteral("DEMO"), QStringLiteral("demo")));

    // "Skift nu", then a change given up, gives the log-on up.
    FForm = std::make_unique<TfrmLogon>();
    FForm->SetArgumenter({});
    FForm->show();
    ASSERT_TRUE(VentPaa([this] { return FForm->edUser->isEnabled(); }, 20000));
    VedDialog<TfrmSkiftIMorgen>(FForm.get(), [this](TfrmSkiftIMorgen *D) {
        // Prepared inside the first handler, before "Skift nu" is clicked, because that click
        // brings the password dialog up.
        VedDialog<TfrmSkiftPassword>(FForm.get(), [](TfrmSkiftPassword *S) { S->pbAnnuller->click(); });
        D->pbSkift->click();
    });
    EXPECT_FALSE(LogInd(QStringLiteral("DEMO"), QStringLiteral("demo")));
    EXPECT_TRUE(FForm->isVisible());
}

TEST_F(LogonTest, ATemporaryPasswordIsChangedBeforeTheLogOnCompletes)
{
    Execute("UPDATE bruger_opl SET password_midlertidigt = 1 WHERE bruger_id = ?1", QStringLiteral("DEMO"));
    Aaben();
    QString fejlIDialog;
    VedDialog<TfrmSkiftPassword>(FForm.get(), [&fejlIDialog](TfrmSkiftPassword *D) {
        // A refusal of the server stays in the dialog.
        QTest::keyClicks(D->edAdgangskode, QStringLiteral("kort"));
        QTest::keyClicks(D->edBekraeft, QStringLiteral("kort"));
        D->pbOk->click();
        // With an empty panel fejlIDialog stays empty, and the comparison after the log-on fails
        // instead of a missing line being read.
        if (D->frameErrorpanel->LinjeAntal() > 0)
            fejlIDialog = D->frameErrorpanel->LinjeTekst(0);
        // setText replaces the refused "kort" (4 characters, under the minimum of 6); typed keys
        // would be added to it.
        D->edAdgangskode->setText(QStringLiteral("nykode12"));
        D->edBekraeft->setText(QStringLiteral("nykode12"));
        D->pbOk->click();
    });
    EXPECT_TRUE(LogInd(QStringLiteral("DEMO"), QStringLiteral("demo")));
    EXPECT_EQ(fejlIDialog, QStringLiteral("Adgangskoden skal have mindst 6 tegn."));
    EXPECT_EQ(Count("SELECT password_midlertidigt FROM bruger_opl WHERE bruger_id = 'DEMO'"), 0);
    // A second session with the new password shows that the server stored it, not just that the
    // flag was cleared.
    EXPECT_NO_THROW(TOtherSession(FServer->Port(), QStringLiteral("DEMO"), QStringLiteral("nykode12")));
}

TEST_F(LogonTest, AfslutEndsTheLogOnWithoutAMainWindow)
{
    // StartLogon creates its own dialog, so FForm stays empty and the handler is tied to the
    // application instead.
    VedDialog<TfrmLogon>(qApp, [](TfrmLogon *D) { D->mniAfslut->trigger(); });
    EXPECT_FALSE(StartLogon(QString()));
    EXPECT_FALSE(ApplicationMainForm());
    EXPECT_FALSE(FSystem->LoggetPaa());
}

TEST_F(LogonTest, ASecondCopyInTheSameUserSessionIsRefused)
{
    auto *foerste = new TSystemKlasse;
    // This object plays the running copy and must live until both Q27Main calls are done.
    ASSERT_TRUE(foerste->CheckSingleInstance(Q27OneCopyOnly));

    EXPECT_EQ(Q27Main({}), 1);
    EXPECT_EQ(FBeskeder, QStringList{QString::fromUtf8("Q27 kører allerede. Der kan kun køre én Q27 ad gangen.")});

    // The updater's check ends without a word.
    FBeskeder.clear();
    EXPECT_EQ(Q27Main({QStringLiteral("-autoupdate")}), 1);
    EXPECT_TRUE(FBeskeder.isEmpty());
    foerste->Free();
    SetSystemKlasse(FSystem);
}

// The log-on's own change, sent to a slow server, waits with no "Af&bryd": the row says that it cannot be
// cancelled, and the log-on completes.
class LogonLangsomLogPaaTest : public LogonTest
{
protected:
    QStringList ServerArgs() const override
    {
        // The answer is held back 800 ms longer than TServerWait::MomentMs, so that the wait lasts
        // long enough to be shown.
        return LogonTest::ServerArgs()
            + QStringList{
                QStringLiteral("--slow-answers"), QStringLiteral("logPaa:%1").arg(TServerWait::MomentMs + 800)};
    }
};

TEST_F(LogonLangsomLogPaaTest, TheWaitOfTheLogOnsChangeOffersNoCancel)
{
    Aaben();
    bool vist = false;
    // Starts as true, so the check for no cancel button cannot pass unless the timer really saw
    // the wait.
    bool afbryd = true;
    QString tekst;
    QTimer kig;
    // Runs while LogInd is still waiting inside its click, and records only the first sight of the
    // wait row. The timer is declared after the variables it writes to, so it is destroyed before
    // them.
    QObject::connect(&kig, &QTimer::timeout, [&] {
        if (vist || !FForm->panVent->isVisible())
            return;
        vist = true;
        afbryd = FForm->pbAfbryd->isVisible();
        tekst = FForm->lbVent->text();
    });
    kig.start(10);
    ASSERT_TRUE(LogInd(QStringLiteral("demo"), QStringLiteral("demo")));
    EXPECT_TRUE(vist);
    EXPECT_FALSE(afbryd);
    EXPECT_TRUE(tekst.contains(QString::fromUtf8("Ændringen kan ikke afbrydes undervejs"))) << tekst.toStdString();
    EXPECT_TRUE(FSystem->LoggetPaa());
}

TEST(Q27MainArgumentsTest, ToolUpdateAndUpdateCheckAreReadFromTheArguments)
{
    // The option is matched without regard to case and needs exactly one name after it: none, or
    // two, gives an empty string.
    EXPECT_EQ(ToolNavn({QStringLiteral("-TOOLUPDATE"), QStringLiteral("LiveEditor")}), QStringLiteral("LiveEditor"));
    EXPECT_EQ(ToolNavn({QStringLiteral("-toolupdate")}), QString());
    EXPECT_EQ(ToolNavn({QStringLiteral("-toolupdate"), QStringLiteral("a"), QStringLiteral("b")}), QString());
    EXPECT_TRUE(ErOpdateringsTjek({QStringLiteral("-AutoUpdate"), QStringLiteral("-test")}));
    EXPECT_FALSE(ErOpdateringsTjek({QStringLiteral("0")}));
    EXPECT_FALSE(ErOpdateringsTjek({}));
}

} // namespace FLogonTest

} // namespace StandinTest
