// The task selection's dialogs against the stand-in: the refresh of the outside data that touch the demo
// property Østergård's statement period, a dismissal the server refuses, the supplementary-statement
// options saved, fixed and read again, and Vestergård's waiting status slip transferred.

#include <functional>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/VedDialog.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/SupplerendeOpgoerelseTilvalgStateCO.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/status/FOpfriskEksterneData.h"
#include "modules/opgoerelse/forms/status/FOverfoerStatusOplysninger.h"
#include "modules/opgoerelse/forms/supplerende/FSupplerendeOpgoerelseTilvalg.h"
#include "platform/Kalender.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace FOpfriskEksterneDataTest {

// Runs the dialogs for refreshing outside data, for supplementary-statement options and for status
// slips, then checks the result in the database or by asking the facade again. SetUp sets the user
// type and district and installs a message-box hook that answers yes and keeps the text, so tests
// can count and read what the user would have been told. Each test opens a property with
// OpenMember before it uses the facade or a dialog. The fixture owns the period list that the
// refresh dialogs work on.
class OpgavevalgDialogerTest : public StandinDemoTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterOpgoerelseModule();
        StandinDemoTest::SetUp();
        if (HasFatalFailure())
            return;
        // The consultant of district 4, who may change its properties' data.
        FSystem->SetaktuelBrugertype(10);
        FSystem->SetAktuelKredsnr(4);
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return KOVMessageBox::IDYES;
        });
    }

    void TearDown() override
    {
        // The hook captures this fixture, so it must be gone before the fixture is destroyed.
        SetMessageBoxHook(nullptr);
        FreeAndNilObjectList(FPerioder);
        StandinTest::TearDown();
    }

    // The fixture keeps ownership: the list returned is valid until the next call or TearDown,
    // whichever comes first. A caller must neither free it nor hold on to it across another call.
    TKOVObjectList *Perioder(int SystemNummer)
    {
        FreeAndNilObjectList(FPerioder);
        FPerioder = FSystem->opgoerelseFacade()->listOpfriskBerortEksterneData(SystemNummer);
        return FPerioder;
    }

    // The current calendar year as the memo shows a period.
    static QString Aaret()
    {
        // Two digits with a leading zero: 2007 gives 07 and 2026 gives 26. The spaces at both ends
        // of the text below are part of what is compared.
        const QString aar = QString::number(Kalender::IDag().year() % 100).rightJustified(2, QLatin1Char('0'));
        return QStringLiteral(" (01-01-%1) - (31-12-%1) ").arg(aar);
    }

    TKOVObjectList *FPerioder = nullptr;
    QStringList FBeskeder;
};

TEST_F(OpgavevalgDialogerTest, OestergaardsTouchedPeriodIsRefreshedWithoutTheTaxAuthoritysData)
{
    FSystem->OpenMember(4, 10001, false);
    EXPECT_EQ(Perioder(5002)->Count(), 0);
    // Two periods, matching the two lines the memo must show. System 5002 of the same property has
    // none.
    ASSERT_EQ(Perioder(5001)->Count(), 2);

    // "Kontrol mod SKAT oplysninger" unticked: the dialog offers to leave the tax data out.
    VedDialog<TfrmOpfriskEksterneData>(qApp, [](TfrmOpfriskEksterneData *Dialog) {
        EXPECT_EQ(Dialog->meData->toPlainText(),
            QStringLiteral("Statusseddel \t") + Aaret() + QStringLiteral("\nSKAT \t") + Aaret());
        EXPECT_TRUE(Dialog->cbUdenSkat->isVisible());
        // The box comes up ticked because false is passed as the last argument of
        // VisOpfriskEksterneData. The handler leaves it so, which is why uden_skat = 1 is expected
        // below.
        EXPECT_TRUE(Dialog->cbUdenSkat->isChecked());
        Dialog->pbOk->click();
    });
    // The caller owns the returned object. A refresh that went through also returns one, with code
    // 1501060, so a non-null result does not by itself mean failure.
    std::unique_ptr<TKOVError> udfald(VisOpfriskEksterneData(nullptr, FPerioder, false));
    ASSERT_NE(udfald, nullptr);
    EXPECT_EQ(udfald->Code(), 1501060);
    EXPECT_EQ(Count("SELECT count(*) FROM opfrisk_afgoerelse WHERE system_nummer = 5001 AND handling = 'opfrisk' "
                    "AND uden_skat = 1"),
        1);
    // Once refreshed, the periods no longer count as touched, so a new reading is empty.
    EXPECT_EQ(Perioder(5001)->Count(), 0);
}

// The dialog shows a refused decision and closes, as after any decision; the refresh's refusal goes to the opener.
TEST_F(OpgavevalgDialogerTest, ARefusedDecisionIsShownInTheServersWordsAndTheDialogCloses)
{
    FSystem->OpenMember(4, 10001, false);
    const QString afgjort = QString::fromUtf8("De berørte opgørelsesperioder er allerede opfrisket eller annulleret.");
    // The two buttons report a refusal differently: annulment shows it in a message box, while OK
    // shows none and leaves it in Fejl() for the opener.
    for (const bool annuller : {true, false}) {
        auto dialog = std::make_unique<TfrmOpfriskEksterneData>();
        // The list is read before the rows are deleted below, so the dialog still holds periods
        // that the server no longer has. That is what brings about the refusal.
        dialog->SetListe(Perioder(5001));
        dialog->show();
        FBeskeder.clear();

        // Another session settled the periods meanwhile.
        Execute("DELETE FROM opfrisk_beroert");
        QTest::mouseClick(annuller ? dialog->pbAnnuller : dialog->pbOk, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible()) << annuller;
        if (annuller) {
            ASSERT_EQ(FBeskeder.size(), 1);
            EXPECT_TRUE(FBeskeder.first().contains(afgjort)) << FBeskeder.first().toStdString();
        } else {
            EXPECT_EQ(FBeskeder.size(), 0);
            ASSERT_NE(dialog->Fejl(), nullptr);
            EXPECT_EQ(dialog->Fejl()->Code(), 1501130);
            EXPECT_EQ(dialog->Fejl()->Text(), afgjort);
        }
        // In neither case may a refused decision leave a record.
        EXPECT_EQ(Count("SELECT count(*) FROM opfrisk_afgoerelse"), 0);
    }
}

TEST_F(OpgavevalgDialogerTest, TheOptionsAreSavedFixedAndReadAgain)
{
    FSystem->OpenMember(4, 10002, false);
    auto foerste = std::make_unique<TfrmSupplerendeOpgoerelseTilvalg>();
    foerste->show();
    ASSERT_TRUE(foerste->pbOk->isEnabled());
    // Nothing is saved for 5002 yet, so the object has a provisional ID starting with [NEW].
    EXPECT_TRUE(foerste->Tilvalg()->ObjectID().startsWith(QStringLiteral("[NEW]")));
    foerste->cbFordelingSteder->click();
    foerste->cbFremskrivning->click();
    QTest::mouseClick(foerste->pbOk, Qt::LeftButton);
    EXPECT_EQ(foerste->result(), 1);
    // The first dialog is destroyed before the second is made, so the ticks seen there cannot come
    // from its controls.
    foerste.reset();
    EXPECT_EQ(Count("SELECT count(*) FROM supplerende_tilvalg WHERE system_nummer = 5002 AND fordeling_steder = 1 "
                    "AND fremskrivning = 1 AND maal_og_potentiale = 0 AND ajourfoert_initialer = 'DEMO'"),
        1);

    // Read again: the chosen pictures stay chosen, the others may still be chosen.
    auto anden = std::make_unique<TfrmSupplerendeOpgoerelseTilvalg>();
    anden->show();
    EXPECT_TRUE(anden->cbFordelingSteder->isChecked());
    // A saved choice is ticked and locked, so it cannot be removed on screen. The refusal at the
    // end is therefore provoked through the facade.
    EXPECT_FALSE(anden->cbFordelingSteder->isEnabled());
    EXPECT_TRUE(anden->cbFremskrivning->isChecked());
    EXPECT_TRUE(anden->cbMaalOgPotentiale->isEnabled());
    anden->cbMaalOgPotentiale->click();
    QTest::mouseClick(anden->pbOk, Qt::LeftButton);
    EXPECT_EQ(anden->result(), 1);
    EXPECT_EQ(
        Count("SELECT count(*) FROM supplerende_tilvalg WHERE system_nummer = 5002 AND maal_og_potentiale = 1"), 1);

    // The server refuses to take a chosen picture away.
    TSupplerendeOpgoerelseTilvalgStateCO *tilvalg = anden->Tilvalg();
    tilvalg->SetfordelingSteder(false);
    try {
        FSystem->opgoerelseFacade()->gemSupplerendeOpgoerelseTilvalg(5002, tilvalg);
        ADD_FAILURE() << "no refusal";
    } catch (const EKOVSaveException &) {
        ASSERT_NE(tilvalg->Error(), nullptr);
        EXPECT_EQ(tilvalg->Error()->Code(), 1501131);
    }
}

TEST_F(OpgavevalgDialogerTest, VestergaardsStatusSlipIsTransferredOnceTheUserAcceptsTheWarning)
{
    FSystem->OpenMember(4, 10002, false);
    const int aar = Kalender::IDag().year();
    // Dates are whole numbers in the form yyyymmdd: for 2026, 2026 * 10000 + 101 is 20260101, and
    // adding 1231 instead gives 20261231.
    FSystem->SetopgaveValgFradato(aar * 10000 + 101);
    FSystem->SetopgaveValgTildato(aar * 10000 + 1231);
    TMultiError *meddelelser = nullptr;
    ASSERT_TRUE(FSystem->opgoerelseFacade()->findesStatusSeddel(
        FSystem->opgaveValgFradato(), meddelelser, 5002, FSystem->opgaveValgTildato()));
    // Takes over the messages handed out through the reference parameter. It must live past the
    // transfer below, which is given an error from inside it.
    const std::unique_ptr<TMultiError> notits(meddelelser);
    ASSERT_NE(notits, nullptr);

    TfmErrorPanel fejlpanel;
    VedDialog<TfrmOverfoerStatusOplysninger>(qApp, [](TfrmOverfoerStatusOplysninger *Dialog) {
        EXPECT_TRUE(Dialog->lbTekst->text().contains(QStringLiteral("statusseddel")))
            << Dialog->lbTekst->text().toStdString();
        Dialog->pbOverfoer->click();
    });
    VisOverfoerStatusOplysninger(nullptr, &fejlpanel, notits->GetError(0));
    // One warning, accepted.
    EXPECT_EQ(FBeskeder.size(), 1);
    // An empty panel shows that the transfer reported no error to its opener.
    EXPECT_EQ(fejlpanel.LinjeAntal(), 0);
    meddelelser = nullptr;
    // The same question for the same period now gets a no, as the slip has been transferred.
    EXPECT_FALSE(FSystem->opgoerelseFacade()->findesStatusSeddel(
        FSystem->opgaveValgFradato(), meddelelser, 5002, FSystem->opgaveValgTildato()));
    // The pointer was reset before the call, so this is valid whether or not a message was handed
    // out.
    delete meddelelser;
}

} // namespace FOpfriskEksterneDataTest

} // namespace StandinTest
