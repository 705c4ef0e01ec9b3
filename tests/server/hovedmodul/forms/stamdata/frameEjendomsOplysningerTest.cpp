// The property-information page against the stand-in: a changed telephone number is there when the page is
// opened again; the EAN number must pass its checks and be typed twice; a stored CVR number is overwritten
// only after question 1502055; a changed CVR number the server refuses fails the save with 1502006, which
// goes once the stored number is back; a user without update right edits nothing.

#include <QLineEdit>
#include <QTest>

#include "common/VedDialog.h"
#include "controls/FStdTexboxDialog.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Util.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSENumber.h"
#include "modules/hovedmodul/businessclasses/StamdataEjendomsoplysningerStateCO.h"
#include "modules/hovedmodul/forms/stamdata/frameEjendomsOplysninger.h"
#include "modules/opgoerelse/forms/supplerende/FSORetFastOplysning.h"
#include "server/hovedmodul/forms/stamdata/StamdataSideFixture.h"

namespace StandinTest {
namespace frameEjendomsOplysningerTest {

class FrameEjendomsOplysningerTest : public StamdataSideTest<TfmEjendomsOplysninger>
{ };

// Answers the re-entry dialog of the EAN number with Tekst, or cancels it for an empty one.
void GentagEan(QObject *Kontekst, const QString &Tekst)
{
    // Called before the typing that opens the dialog, so the handler keeps its own copy of Tekst;
    // a reference would outlive the caller's temporary string.
    VedDialog<TfrmStdTexboxDialog>(Kontekst, [Tekst](TfrmStdTexboxDialog *D) {
        EXPECT_EQ(D->windowTitle(), QStringLiteral("EAN nr."));
        EXPECT_EQ(D->laLabel->text(), QStringLiteral("Indtast EAN nr. igen"));
        EXPECT_EQ(D->teTextBox->maxLength(), 13);
        if (Tekst.isEmpty()) {
            D->reject();
            return;
        }
        D->teTextBox->setText(Tekst);
        D->accept();
    });
}

TEST_F(FrameEjendomsOplysningerTest, AChangedTelephoneNumberIsThereWhenThePageIsOpenedAgain)
{
    TfmEjendomsOplysninger *side = Aabn();
    EXPECT_EQ(side->edTelefonNr1->text(), QStringLiteral("62241122"));
    EXPECT_EQ(side->edSysNr->text(), QStringLiteral("5001"));
    Skriv(side->edTelefonNr1, QStringLiteral("70102030"), side->edTraeffesBedst1);
    Skriv(side->edEmailAdresse2, QStringLiteral("jens2@oestergaard.dk"), side->edTelefonNr2);
    EXPECT_TRUE(side->Gem());
    EXPECT_TRUE(Fejlkoder().isEmpty());
    EXPECT_FALSE(side->esEjendomsOplysninger->HasChanges());

    // The first page is gone after this call. The new one starts from empty widgets, so the two
    // values below can only come from what Gem stored.
    side = Aabn();
    EXPECT_EQ(side->edTelefonNr1->text(), QStringLiteral("70102030"));
    EXPECT_EQ(side->edEmailAdresse2->text(), QStringLiteral("jens2@oestergaard.dk"));
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom_stamdata WHERE system_nummer = 5001 AND telefon1 = '70102030'"), 1);
}

TEST_F(FrameEjendomsOplysningerTest, ATransferPlanAboveFiveIsRefusedAndFiveIsSaved)
{
    TfmEjendomsOplysninger *side = Aabn();
    EXPECT_EQ(side->edOverfoerselsPlan->text().trimmed(), QStringLiteral("2"));
    EXPECT_TRUE(side->edOverfoerselsPlan->isEnabled());
    // The newest row wins, with the higher id deciding between rows of the same start date. The
    // column holds hundredths: the page's 2 is 200 here, and 5 is 500.
    const std::string plan = "SELECT tal FROM suppl_vaerdi WHERE reference_nummer = 660200 AND system_nummer = 5001 "
                             "ORDER BY dato_start DESC, id DESC LIMIT 1";
    // No dialog handler is set for the refused 6. If a dialog opened all the same, the fixture's
    // timer would decline it and fail the test.
    Skriv(side->edOverfoerselsPlan, QStringLiteral("6"), side->edArkivMail);
    EXPECT_EQ(Fejlkoder(), QList<int>{TfmEjendomsOplysninger::FejlOverfoerselsplan});
    EXPECT_EQ(Count(plan), 200);
    QApplication::processEvents();
    EXPECT_TRUE(side->edOverfoerselsPlan->hasFocus());

    bool spurgt = false;
    // Set before the typing, because the dialog opens while Skriv moves the focus away. This item
    // is stored as the field is left: the table holds 500 below without any call of Gem.
    VedDialog<TfrmSORetFastOplysning>(side, [&spurgt](TfrmSORetFastOplysning *D) {
        spurgt = true;
        D->btnOK->click();
    });
    Skriv(side->edOverfoerselsPlan, QStringLiteral("5"), side->edArkivMail);
    EXPECT_TRUE(spurgt) << "a change of a fixed item shows what it reaches";
    EXPECT_TRUE(Fejlkoder().isEmpty()) << Panel()->LinjeTekst(0).toStdString();
    EXPECT_EQ(Count(plan), 500);
    side = Aabn();
    EXPECT_EQ(side->edOverfoerselsPlan->text().trimmed(), QStringLiteral("5"));
}

TEST_F(FrameEjendomsOplysningerTest, AnEanNumberIsCheckedAndTypedTwice)
{
    TfmEjendomsOplysninger *side = Aabn();
    // The demo's own number passes the check it would meet if it were typed again.
    const qint64 demo = side->Ejendomsoplysninger()->eanNr();
    EXPECT_TRUE(TModulusCheck::Modulus10(QString::number(demo))) << demo;
    // The cases run on one page in this order, and the accepted number comes last because the ones
    // before it expect the demo's number still in place. The check digit of 579800000001 is 8: 5 +
    // 3*7 + 9 + 3*8 + 3*1 = 62, and 8 more reach 70, so the number ending in 7 fails and the one
    // ending in 8 passes.
    struct
    {
        const char *Hvad;
        const char *Ean;
        const char *Igen; // nullptr: no re-entry asked
        int Fejl;
        qint64 Gemt;
    } const tilfaelde[] = {
        {"twelve digits", "579800000001", nullptr, TfmEjendomsOplysninger::UgyldigtEanNr, demo},
        {"a bad check digit", "5798000000017", nullptr, TfmEjendomsOplysninger::UgyldigtEanNr, demo},
        {"typed differently again", "5798000000018", "5798000000019", TfmEjendomsOplysninger::EanNrIkkeEns, demo},
        {"typed the same again", "5798000000018", "5798000000018", 0, 5798000000018},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        // Empties the panel so that the codes compared below belong to this case alone.
        Panel()->RydFejl();
        if (t.Igen)
            GentagEan(side, QString::fromLatin1(t.Igen));
        Skriv(side->edEanNr, QString::fromLatin1(t.Ean), side->edTelefonNr1);
        EXPECT_EQ(Fejlkoder(), t.Fejl ? QList<int>{t.Fejl} : QList<int>{});
        // Reads the page's own object, as the test never calls Gem; a refused number must not have
        // reached it.
        EXPECT_EQ(side->Ejendomsoplysninger()->eanNr(), t.Gemt);
    }
}

TEST_F(FrameEjendomsOplysningerTest, AStoredCvrNumberIsOverwrittenOnlyAfterTheQuestion)
{
    TfmEjendomsOplysninger *side = Aabn();
    side->edSeNr->setFocus();
    // FSpurgt is never emptied, so the sizes in this test are running totals: one question for the
    // cancelled key, a second for the accepted one.
    FSvar = KOVMessageBox::IDCANCEL;
    QTest::keyClick(side->edSeNr, Qt::Key_9);
    ASSERT_EQ(FSpurgt.size(), 1);
    EXPECT_EQ(side->edSeNr->text(), QStringLiteral("12345678"));
    // Moving asks nothing.
    QTest::keyClick(side->edSeNr, Qt::Key_Left);
    EXPECT_EQ(FSpurgt.size(), 1);

    FSvar = KOVMessageBox::IDOK;
    // With the whole number selected, the accepted 9 replaces all eight digits, and the 1 after it
    // makes the entry 91, which Gem then sends.
    side->edSeNr->selectAll();
    QTest::keyClick(side->edSeNr, Qt::Key_9);
    EXPECT_EQ(FSpurgt.size(), 2);
    EXPECT_EQ(side->edSeNr->text(), QStringLiteral("9"));
    QTest::keyClick(side->edSeNr, Qt::Key_1);
    EXPECT_EQ(FSpurgt.size(), 2) << "asked once per entry";

    // The server refuses the new number; the stored one back and left, its refusal goes.
    side->edTelefonNr1->setFocus();
    EXPECT_FALSE(side->Gem());
    EXPECT_EQ(Fejlkoder(), QList<int>{1502006});
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom_stamdata WHERE system_nummer = 5001 AND se_nr = 12345678"), 1);
    // Rollback returns the object to its stored values; the Show action after it brings them into
    // the edits, which would otherwise still read 91.
    side->esEjendomsOplysninger->Rollback();
    side->pocEjendomsOplysninger->PerformFieldAction(KOVFieldAction::Show);
    side->edSeNr->setFocus();
    side->edTelefonNr1->setFocus();
    EXPECT_TRUE(Fejlkoder().isEmpty());
}

TEST_F(FrameEjendomsOplysningerTest, WithoutUpdateRightNothingIsEditable)
{
    TfmEjendomsOplysninger *side = Aabn();
    EXPECT_TRUE(side->edTelefonNr1->isEnabled());
    EXPECT_TRUE(side->edSeNr->isEnabled());
    EXPECT_TRUE(side->edOverfoerselsPlan->isEnabled());
    // These two are closed even to a user with update right, so they are left out of the list
    // further down. The casts give the list one element type, without which the loop would not
    // compile.
    for (QWidget *altid : {static_cast<QWidget *>(side->edSysNr), static_cast<QWidget *>(side->edLegaliseringMail)})
        EXPECT_FALSE(altid->isEnabled()) << altid->objectName().toStdString();

    // Logging on again destroys the open page, so side must not be used until Aabn has returned a
    // new one.
    LogInd(QStringLiteral("LANDMAND"), QStringLiteral("landmand"), 30, 10001);
    side = Aabn();
    EXPECT_EQ(side->edTelefonNr1->text(), QStringLiteral("62241122"));
    for (QWidget *felt : {static_cast<QWidget *>(side->edTelefonNr1), static_cast<QWidget *>(side->edSeNr),
             static_cast<QWidget *>(side->edEanNr), static_cast<QWidget *>(side->edKontoplanNummer),
             static_cast<QWidget *>(side->edOverfoerselsPlan), static_cast<QWidget *>(side->edAnvendesTilTest)})
        EXPECT_FALSE(felt->isEnabled()) << felt->objectName().toStdString();
}

} // namespace frameEjendomsOplysningerTest

} // namespace StandinTest
