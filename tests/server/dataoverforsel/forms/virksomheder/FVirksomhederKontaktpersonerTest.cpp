// "Dataoverførsel virksomheder - kontaktpersoner" against the stand-in as the national administrator:
// a changed company is saved when the dialog closes, every field kept; its web-service password is shown
// to him but never written to the debug log or a failure report; the frequency 0 shows as monthly and is
// stored as 4; a company with consents marked deleted asks first, No restoring it and Yes storing it; a
// user without the national right closes the dialog with nothing saved.

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "common/VentPaa.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/dataoverforsel/forms/virksomheder/FVirksomhederKontaktpersoner.h"
#include "modules/main/Json_Controller.h"
#include "server/dataoverforsel/forms/virksomheder/SamtykkeSkaermFixture.h"

namespace StandinTest {
namespace FVirksomhederKontaktpersonerTest {

// It stops after the id condition so that a test can append its own " AND ..." terms. The result
// is 1 when the row of company 1502-1 meets all of them, and 0 as soon as one differs.
const std::string kFoderstoffen = "SELECT count(*) FROM dataoverforsel_virksomhed WHERE id = '1502-1'";

// The fixture owns the dialog through a unique_ptr but the company through a raw pointer that must
// be released with Free(). The dialog is bound to the company by pocMain, so wherever both go, the
// dialog goes first.
class FVirksomhederKontaktpersonerTest : public SamtykkeSkaermTest
{
protected:
    // The user name given here is also what the first test expects in ajour_init after a save. The
    // consultant fixture below overrides this to run the same helpers under another login.
    TPaalogning Paalogning() const override { return {QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), 12, 0}; }

    // Log path, report sender and log switch are set before the base set-up, so whatever that logs
    // or reports is caught as well. All three are process-wide and are put back in TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(FLog.isValid());
        TJson_Controller::SetDebugLogPath(FLog.filePath(QStringLiteral("q27.log")));
        TJson_Controller::SetErrorReportSender([this](const QString &Rapport) { FRapporter << Rapport; });
        qputenv("Q27LOGENABLED", "YES");
        SamtykkeSkaermTest::SetUp();
    }

    // The dialog is destroyed before the company it shows, and both before the base tears down.
    // The report sender captures this fixture, so it must be removed before the fixture is gone.
    void TearDown() override
    {
        FForm.reset();
        // Null when no company was opened, or when the test has already freed it and cleared the
        // pointer.
        if (FVirksomhed)
            FVirksomhed->Free();
        SamtykkeSkaermTest::TearDown();
        qunsetenv("Q27LOGENABLED");
        TJson_Controller::SetErrorReportSender(nullptr);
        TJson_Controller::SetDebugLogPath(QString());
    }

    // The dialog on the company of the key, shown as its caller shows it (without its own loop).
    void Aabn(int ProjNr, int VirkNr)
    {
        // The fixture takes over the company found here. The pointer is overwritten, so an earlier
        // company must have been freed before a second call.
        FVirksomhed = FSystem->DataoverforselFacade()->findVirksomhedSamtykke(ProjNr, VirkNr);
        ASSERT_NE(FVirksomhed, nullptr);
        FForm.reset(TfrmQ27Dialog::Create<TfrmVirksomhederKontaktpersoner>(nullptr));
        FForm->pocMain->SetObject(FVirksomhed);
        FForm->show();
        // Qt gives keyboard focus only within the active window, and Skriv depends on setFocus
        // taking effect.
        QApplication::setActiveWindow(FForm.get());
        ASSERT_TRUE(VentPaa([this] { return FForm->isVisible(); }, 5000));
    }

    // Real key events are used, because setText would not emit textEdited. Ctrl+A selects the old
    // text so that typing replaces it, and Tab leaves the field as a user would.
    void Skriv(QLineEdit *Felt, const QString &Tekst)
    {
        Felt->setFocus();
        QTest::keyClick(Felt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Felt, Tekst);
        QTest::keyClick(Felt, Qt::Key_Tab);
    }

    void Ok() { QTest::mouseClick(FForm->btnOk, Qt::LeftButton); }

    QString LogTekst() const
    {
        // Flushed first, so that entries still held in memory are in the file before it is read.
        TJson_Controller::FlushDebugLog();
        QFile fil(FLog.filePath(QStringLiteral("q27.log")));
        if (!fil.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray bytes = fil.readAll();
        // The log is read as UTF-16 in the machine's byte order, two bytes a character: 600 bytes
        // give 300 characters. If the file can't be opened the text is empty, which fails the
        // first test's check for the save call.
        return QString(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2);
    }

    QTemporaryDir FLog;
    QStringList FRapporter;
    std::unique_ptr<TfrmVirksomhederKontaktpersoner> FForm;
    TVirksomhedsTilladelseStateCO *FVirksomhed = nullptr;
};

TEST_F(FVirksomhederKontaktpersonerTest, AChangedCompanyIsSavedAndItsPasswordStaysOutOfLogAndReport)
{
    Aabn(1502, 1);
    // Foderstoffen's postings are not locked.
    EXPECT_EQ(FForm->rgPosteringerLaast->ItemIndex(), 0);
    EXPECT_EQ(FForm->edPassword->text(), QStringLiteral("foder2026"));
    EXPECT_EQ(FForm->edPassword->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(VentPaa(
        [this] {
            LoebEnRunde();
            return !FForm->edProjekt->isEnabled();
        },
        5000))
        << "a stored company keeps its key";
    // With the name still editable, the disabled project number is shown to be a lock on the key
    // and not on the whole dialog.
    EXPECT_TRUE(FForm->edVirksomhedsnavn->isEnabled());
    Skriv(FForm->edPersonBNavn, QStringLiteral("Ole Bak"));
    Skriv(FForm->edAdresse3, QStringLiteral("Postboks 7"));
    FForm->rgPosteringerLaast->Button(1)->click();
    Ok();
    ASSERT_TRUE(VentPaa([this] { return !FForm->isVisible(); }, 5000));
    // One query covers the typed fields, the radio button moved from 0 to 1 and the untouched
    // password, so a masked field that lost its value on saving would also bring the count to 0.
    EXPECT_EQ(Count(kFoderstoffen
                  + " AND person_b_navn = 'Ole Bak' AND adresse3 = 'Postboks 7' AND password = 'foder2026' AND "
                    "posteringer_laases = 1 AND ajour_init = 'LANDSADM'"),
        1);

    // The name of the save call has to be in the log first. Without that, an empty log would pass
    // the password check below.
    const QString log = LogTekst();
    EXPECT_TRUE(log.contains(QStringLiteral("gemVirksomhedstilladelse"))) << log.left(300).toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("foder2026")));
    for (const QString &rapport : FRapporter)
        EXPECT_FALSE(rapport.contains(QStringLiteral("foder2026"))) << rapport.toStdString();
}

TEST_F(FVirksomhederKontaktpersonerTest, FrequencyZeroShowsAsMonthlyAndIsStoredAsFour)
{
    // Written straight to the table before the dialog loads the company, so the dialog meets a
    // stored 0.
    Execute("UPDATE dataoverforsel_virksomhed SET sortering_type = 0 WHERE id = '1502-3'");
    Aabn(1502, 3);
    EXPECT_EQ(FForm->cmbSortering->currentText(), QString::fromUtf8("Månedlig"));
    // Nothing is chosen in the list: the focus only passes through it. The 4 found afterwards
    // therefore comes from the dialog's handling of 0.
    FForm->cmbSortering->setFocus();
    QTest::keyClick(FForm->cmbSortering, Qt::Key_Tab);
    Ok();
    ASSERT_TRUE(VentPaa([this] { return !FForm->isVisible(); }, 5000));
    EXPECT_EQ(Count("SELECT count(*) FROM dataoverforsel_virksomhed WHERE id = '1502-3' AND sortering_type = 4"), 1);
}

TEST_F(FVirksomhederKontaktpersonerTest, ACompanyWithConsentsMarkedDeletedIsStoredOnlyWhenConfirmed)
{
    // No has to come first. It leaves the row unmarked, so the second round starts from the same
    // state; after a Yes, the space key would clear the mark instead of setting it.
    const struct
    {
        int Svar;
        int Slettet;
    } tilfaelde[] = {{KOVMessageBox::IDNO, 0}, {KOVMessageBox::IDYES, 1}};
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Svar);
        FSvar = t.Svar;
        // Emptied in each round, so that the size of 1 below means exactly one question for this
        // save.
        FSpurgt.clear();
        Aabn(1502, 1);
        FForm->cbSlet->setFocus();
        QTest::keyClick(FForm->cbSlet, Qt::Key_Space);
        QTest::keyClick(FForm->cbSlet, Qt::Key_Tab);
        Ok();
        ASSERT_TRUE(VentPaa([this] { return !FForm->isVisible(); }, 5000));
        ASSERT_EQ(FSpurgt.size(), 1);
        EXPECT_TRUE(FSpurgt[0].contains(QStringLiteral("samtykker"))) << FSpurgt[0].toStdString();
        EXPECT_EQ(Count(kFoderstoffen + " AND sletmarkering = 1"), t.Slettet);
        EXPECT_EQ(FVirksomhed->sletmarkering(), t.Slettet == 1) << "No puts the company back";
        // The same order as in TearDown. The pointer is cleared so that TearDown does not free the
        // company twice and the next round can open it anew.
        FForm.reset();
        FVirksomhed->Free();
        FVirksomhed = nullptr;
    }
}

class FVirksomhederKontaktpersonerKonsulentTest : public FVirksomhederKontaktpersonerTest
{
protected:
    // The default login replaces LANDSADM; everything else is inherited.
    TPaalogning Paalogning() const override { return {}; }
};

TEST_F(FVirksomhederKontaktpersonerKonsulentTest, WithoutTheNationalRightNothingIsSaved)
{
    Aabn(1502, 1);
    EXPECT_TRUE(FForm->edPassword->text().isEmpty()) << "the password is the national administration's";
    EXPECT_TRUE(VentPaa(
        [this] {
            LoebEnRunde();
            return !FForm->edVirksomhedsnavn->isEnabled() && !FForm->meSamtykkeTekst->isEnabled();
        },
        5000));
    // Typed all the same (the field's own check aside), nothing reaches the server.
    FForm->edVirksomhedsnavn->setEnabled(true);
    Skriv(FForm->edVirksomhedsnavn, QStringLiteral("Nyt navn"));
    Ok();
    ASSERT_TRUE(VentPaa([this] { return !FForm->isVisible(); }, 5000));
    // Both copies are checked: the row in the database and the company object the dialog worked on
    // must still have the old name, although the dialog closed on OK.
    EXPECT_EQ(Count(kFoderstoffen + " AND navn = 'Foderstoffen Øst A/S'"), 1);
    EXPECT_EQ(FVirksomhed->virksomhedsnavn(), QString::fromUtf8("Foderstoffen Øst A/S"));
}

} // namespace FVirksomhederKontaktpersonerTest
} // namespace StandinTest
