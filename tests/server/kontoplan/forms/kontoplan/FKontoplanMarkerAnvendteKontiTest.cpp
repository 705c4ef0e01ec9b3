// "Markér anvendte konti" against the stand-in on Østergård (10001) as DEMO: a box to mark without a date
// gives 1100084 and sends nothing; removing the marks needs no date; all three boxes remove first and
// mark the accounts with postings from the date; nothing checked closes as cancel; without the update
// right at property level only "Ann&uller" and "&Hjælp" can be used.

#include <memory>

#include <QPushButton>

#include "controls/Q27CheckBox.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Panel.h"
#include "kovtools/KOVDate.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanMarkerAnvendteKonti.h"
#include "server/kontoplan/forms/OverskriftOgTekstFixture.h"

namespace StandinTest {
namespace FKontoplanMarkerAnvendteKontiTest {

// Drives the dialog by clicks and compares its own state with the marks in konto_anvendt and the
// operations in the server's log. Forbered puts in one mark, Aabn shows a dialog that the test
// owns, and SaetDato fills in the date before OK is clicked. Markeringer reads the table and Kaldt
// the log, so a test can tell a dialog that merely closed from one that changed the marks.
class FKontoplanMarkerAnvendteKontiTest : public KontoplanDialogTest
{
protected:
    void Forbered() override
    {
        Execute("INSERT INTO konto_anvendt (system_nummer, konto_nummer) VALUES (?1, 100000)", FSystemNummer);
    }

    std::unique_ptr<TfrmKontoplanMarkerAnvendteKonti> Aabn()
    {
        std::unique_ptr<TfrmKontoplanMarkerAnvendteKonti> dialog(
            TfrmQ27Dialog::Create<TfrmKontoplanMarkerAnvendteKonti>(FSkaerm.get()));
        // show() returns at once, unlike a modal exec(), so the test can click the buttons itself
        // and read result() afterwards.
        dialog->show();
        return dialog;
    }

    static void SaetDato(TfrmKontoplanMarkerAnvendteKonti *Dialog, int Dato)
    {
        Dialog->deFradato->GetDate()->SetAsInteger(Dato);
        Dialog->deFradato->ShowValue();
    }

    qint64 Markeringer() const
    {
        return Count("SELECT COUNT(*) FROM konto_anvendt WHERE system_nummer = ?1", FSystemNummer);
    }

    int Kaldt(const QString &Operation) const
    {
        // The condition holds whatever the log contains, so no particular operation is waited for.
        // The callers expect a count of 0, and a condition naming the operation would then never
        // be met.
        FServer->WaitForLog([](const QString &) { return true; });
        return Kald(Operation);
    }
};

TEST_F(FKontoplanMarkerAnvendteKontiTest, ABoxToMarkWithoutADateGivesTheServersTextAndSendsNothing)
{
    // The strings must equal the boxes' object names, because findChild looks them up by name and
    // gives null when none matches.
    for (const char *boks : {"cbOmsaetning", "cbBalance"}) {
        SCOPED_TRACE(boks);
        auto dialog = Aabn();
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Markér anvendte konti"));
        dialog->findChild<TQ27CheckBox *>(QString::fromLatin1(boks))->click();
        dialog->btnOk->click();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(PanelKode(dialog->fmErrorPanel), TfrmKontoplanMarkerAnvendteKonti::DatoMangler);
        dialog->cbSlet->click();
        EXPECT_EQ(PanelKode(dialog->fmErrorPanel), 0) << "a click clears the panel";
    }
    // Counted after both passes, so one call from either box is enough to fail.
    EXPECT_EQ(Kaldt(QStringLiteral("saetEjendomsKontoAnvendtMarkering")), 0);
    EXPECT_EQ(Kaldt(QStringLiteral("sletAlleEjendomsKontoAnvendtMarkering")), 0);
}

TEST_F(FKontoplanMarkerAnvendteKontiTest, RemovingTheMarksNeedsNoDate)
{
    auto dialog = Aabn();
    dialog->cbSlet->click();
    dialog->btnOk->click();
    EXPECT_FALSE(dialog->isVisible()) << PanelTekst(dialog->fmErrorPanel).toStdString();
    EXPECT_EQ(dialog->result(), Q27ModalResult::mrOk);
    // Zero includes the mark on account 100000 from Forbered.
    EXPECT_EQ(Markeringer(), 0);
    EXPECT_EQ(Kaldt(QStringLiteral("saetEjendomsKontoAnvendtMarkering")), 0);
}

TEST_F(FKontoplanMarkerAnvendteKontiTest, AllThreeRemoveFirstAndThenMarkFromTheDate)
{
    auto dialog = Aabn();
    SaetDato(dialog.get(), DemoDato(1, 101));
    // cbSlet is clicked last although its operation must reach the server first, so the order of
    // the calls cannot simply follow the order of the clicks.
    for (TQ27CheckBox *boks : {dialog->cbOmsaetning, dialog->cbBalance, dialog->cbSlet})
        boks->click();
    dialog->btnOk->click();
    EXPECT_FALSE(dialog->isVisible()) << PanelTekst(dialog->fmErrorPanel).toStdString();
    EXPECT_EQ(dialog->result(), Q27ModalResult::mrOk);
    // The old mark of an account without postings went; what is marked now has postings since the date, in the
    // cash book or among the accounts' status and adjusting postings.
    EXPECT_GT(Markeringer(), 0);
    const std::string siden = std::to_string(DemoDato(1, 101));
    // Counts marks with no posting in either table on or after the date; a posting on the date
    // itself is enough to justify a mark. Only marks that should not be there are found, not
    // accounts that lack one, and an empty table would also give 0, hence the check above that
    // some marks exist.
    const std::string udenPosteringer
        = "SELECT count(*) FROM konto_anvendt a WHERE system_nummer = ?1 AND NOT EXISTS (SELECT 1 FROM "
          "eksternpostering p WHERE p.system_nummer = a.system_nummer AND p.konto = a.konto_nummer AND "
          "p.posterings_dato >= "
        + siden
        + ") AND NOT EXISTS (SELECT 1 FROM postering p WHERE p.system_nummer = a.system_nummer AND p.konto = "
          "a.konto_nummer AND p.posterings_type IN ('U', 'E') AND p.dato >= "
        + siden + ")";
    EXPECT_EQ(Count(udenPosteringer, FSystemNummer), 0);
    const QString log = FServer->WaitForLog(
        [](const QString &Log) { return Log.contains(QStringLiteral("saetEjendomsKontoAnvendtMarkering")); });
    const qsizetype slet = log.indexOf(QStringLiteral("sletAlleEjendomsKontoAnvendtMarkering"));
    // indexOf gives -1 for a missing name, which would pass as "earlier" in the comparison below,
    // so the removal must be found first.
    ASSERT_GE(slet, 0);
    EXPECT_LT(slet, log.indexOf(QStringLiteral("saetEjendomsKontoAnvendtMarkering")));
}

TEST_F(FKontoplanMarkerAnvendteKontiTest, NothingCheckedClosesAsCancel)
{
    const qint64 foer = Markeringer();
    auto dialog = Aabn();
    // With a date filled in, a missing date cannot influence the outcome.
    SaetDato(dialog.get(), DemoDato(1, 101));
    dialog->btnOk->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), Q27ModalResult::mrCancel);
    EXPECT_EQ(Markeringer(), foer);
}

TEST_F(FKontoplanMarkerAnvendteKontiTest, WithoutTheUpdateRightOnlyCancelAndHelpCanBeUsed)
{
    // Set before the dialog is created, so it opens with the right already missing.
    FSystem->SetreadAdgang(true);
    auto dialog = Aabn();
    EXPECT_FALSE(dialog->panTop->isEnabled());
    EXPECT_FALSE(dialog->btnOk->isEnabled());
    EXPECT_TRUE(dialog->btnAnnuller->isEnabled());
    EXPECT_TRUE(dialog->btnHelp->isEnabled());
    dialog->btnAnnuller->click();
    EXPECT_EQ(dialog->result(), Q27ModalResult::mrCancel);
}

} // namespace FKontoplanMarkerAnvendteKontiTest
} // namespace StandinTest
