// "Opsætning udlæs data" against the stand-in as DEMO on Østergård (10001): a new filter opens on the checked
// data type with "ÅÅÅÅ-MM-DD", ';', ',' and '.', and is saved at the property's level; a stored property
// filter is refused the district's level before anything is sent (1613010); "N&y" and a pick from the list
// refuse pending edits (1501050) and keep them; a district administrator works at the district's level only.

#include <memory>

#include <QAction>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/udlaes/businessclasses/ExportFilterStateCO.h"
#include "modules/udlaes/businessclasses/ExportFilterTypeStateCO.h"
#include "modules/udlaes/forms/FOpsaetningUdlaesData.h"
#include "server/udlaes/forms/UdlaesSkaermFixture.h"

namespace StandinTest {
namespace FOpsaetningUdlaesDataTest {

// Drives the filter setup screen through its own menu actions, buttons and fields, then checks the
// outcome in three places: the screen's state, the server's call log and the stored rows. A test
// opens the screen with Aabn, which fills FForm, and may then use GemNyt to get a stored filter to
// work on. The derived fixture changes only the log-on, so the same helpers then run for a
// district administrator.
class FOpsaetningUdlaesDataTest : public UdlaesSkaermTest
{
protected:
    void TearDown() override
    {
        // The screen goes before the base fixture tears down. Left to the member's destructor, it
        // would outlive that step.
        FForm.reset();
        UdlaesSkaermTest::TearDown();
    }

    void Aabn()
    {
        FForm = std::make_unique<TfrmOpsaetningUdlaesData>();
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        // A failed ASSERT returns from this helper only, so callers check HasFatalFailure before
        // they go on.
        ASSERT_TRUE(VentPaa([this] { return FForm->isVisible(); }, 5000));
    }

    // "N&y", a name typed and "&Gem"; answers whether the filter was stored.
    bool GemNyt(const QString &Navn)
    {
        // Call this without pending edits: "N&y" would be refused, and the name would be typed
        // into the filter already shown.
        FForm->mniNy->trigger();
        QTest::keyClicks(FForm->oedFilternavn, Navn);
        FForm->mniGem->trigger();
        // Polls while events run, up to 10 seconds. The null check comes first because the ID test
        // needs a filter.
        return QTest::qWaitFor([this] { return FForm->Filter() && !TKOVCorbaObject::IsNewID(FForm->Filter()); }, 10000);
    }

    // Counts the whole log so far, earlier saves included, so compare it with a count taken before
    // the step under test.
    qint64 Gemninger() const { return FServer->Log().count(QStringLiteral("saveExportFilter")); }

    std::unique_ptr<TfrmOpsaetningUdlaesData> FForm;
};

TEST_F(FOpsaetningUdlaesDataTest, ANewFilterHasTheDefaultFormatsAndIsSavedAtTheProperty)
{
    Aabn();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(FForm->ValgtNiveau(), u'E');
    EXPECT_FALSE(FForm->rbLand->isEnabled());
    // Passes if the field is either disabled or read-only; only a field open for typing fails.
    EXPECT_FALSE(FForm->oedFilternavn->isEnabled() && !FForm->oedFilternavn->isReadOnly()) << "no filter";

    // Without a filter a data type shows no format.
    QTest::mouseClick(FForm->FDatatyper.at(3), Qt::LeftButton);
    EXPECT_EQ(FForm->pocDatatype->CurrentObject(), nullptr);
    // Returns to type 0, since the new filter opens on the checked type and type 3 would otherwise
    // still be checked.
    QTest::mouseClick(FForm->FDatatyper.at(0), Qt::LeftButton);

    FForm->mniNy->trigger();
    ASSERT_NE(FForm->Filter(), nullptr);
    EXPECT_EQ(FForm->ValgtDatatype(), 0);
    // The index alone would not prove the format shown; the next check ties position 0 to its
    // text.
    EXPECT_EQ(FForm->ocbDatoformat->ItemIndex(), 0);
    EXPECT_EQ(TfrmOpsaetningUdlaesData::Datoformater().value(0), QStringLiteral("ÅÅÅÅ-MM-DD"));
    EXPECT_EQ(FForm->oedFeltseparator->text(), QStringLiteral(";"));
    EXPECT_EQ(FForm->oedDecimalseparator->text(), QStringLiteral(","));
    EXPECT_EQ(FForm->oedTusindtalsseparator->text(), QStringLiteral("."));
    EXPECT_FALSE(FForm->oedFilternavn->isReadOnly());

    // The data-type buttons show their own format.
    QTest::mouseClick(FForm->FDatatyper.at(6), Qt::LeftButton);
    ASSERT_NE(FForm->pocDatatype->CurrentObject(), nullptr);
    // The button's position equals the type's number: button 6 must bring up filterType 6.
    EXPECT_EQ(static_cast<TExportFilterTypeStateCO *>(FForm->pocDatatype->CurrentObject())->filterType(), 6);

    FForm->oedFilternavn->setFocus();
    QTest::keyClicks(FForm->oedFilternavn, QStringLiteral("Eget"));
    FForm->mniGem->trigger();
    ASSERT_TRUE(VentPaa([this] { return !TKOVCorbaObject::IsNewID(FForm->Filter()); }, 10000))
        << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(
        Count("SELECT count(*) FROM udlaes_filter WHERE navn = ?1 AND system_nummer = 5001", QStringLiteral("Eget")),
        1);
    EXPECT_EQ(FForm->Filter()->ejerNiveau(), u'E');
    EXPECT_FALSE(FForm->esFilter->HasChanges());
}

TEST_F(FOpsaetningUdlaesDataTest, AStoredPropertyFilterIsRefusedTheDistrictLevel)
{
    Aabn();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(GemNyt(QStringLiteral("Ejendommens")));
    // Taken after GemNyt, whose own save is already logged: a count of 1 here must still be 1
    // after the refusal.
    const qint64 foer = Gemninger();
    QTest::mouseClick(FForm->rbKreds, Qt::LeftButton);
    ASSERT_TRUE(FForm->rbKreds->isChecked());
    FForm->mniGem->trigger();
    EXPECT_TRUE(FForm->fmErrorPanel->HarFejlkode(TfrmOpsaetningUdlaesData::FejlBredereNiveau));
    EXPECT_EQ(Gemninger(), foer);
    // A district's filter is stored with its kreds_nr and system_nummer -1, so 0 rows means the
    // filter was not moved there.
    EXPECT_EQ(Count("SELECT count(*) FROM udlaes_filter WHERE navn = ?1 AND kreds_nr = 4 AND system_nummer = -1",
                  QStringLiteral("Ejendommens")),
        0);
}

TEST_F(FOpsaetningUdlaesDataTest, PendingEditsAreRefusedANewFilterAndKept)
{
    Aabn();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(GemNyt(QStringLiteral("Rettes")));
    // Kept to show that the refused "N&y" leaves the very same object in place, not just one with
    // equal values.
    TExportFilterStateCO *filter = FForm->Filter();
    FForm->oedFilternavn->setFocus();
    QTest::keyClicks(FForm->oedFilternavn, QStringLiteral(" igen"));
    FForm->mniNy->trigger();
    EXPECT_TRUE(FForm->fmErrorPanel->HarFejlkode(TfrmOpsaetningUdlaesData::FejlIkkeGemt));
    EXPECT_EQ(FForm->Filter(), filter);
    // The edit has reached the object itself, not only the field: "Rettes" plus " igen".
    EXPECT_EQ(filter->filterNavn(), QStringLiteral("Rettes igen"));
    EXPECT_FALSE(FForm->close());

    FForm->mniFortryd->trigger();
    // Read through the form again, so the check holds even if undo replaces the object.
    EXPECT_EQ(FForm->Filter()->filterNavn(), QStringLiteral("Rettes"));
    EXPECT_TRUE(FForm->close());
}

// Only tests declared on this fixture run with its log-on; those of the base fixture are not
// repeated.
class FOpsaetningUdlaesDataKredsTest : public FOpsaetningUdlaesDataTest
{
protected:
    TPaalogning Paalogning() const override
    {
        return {
            .Bruger = QStringLiteral("KREDSADMIN"), .Kode = QStringLiteral("kredsadm"), .Brugertype = 21, .Ejendom = 0};
    }
};

TEST_F(FOpsaetningUdlaesDataKredsTest, ADistrictAdministratorSavesAtTheDistrict)
{
    Aabn();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(FForm->rbKreds->isChecked());
    EXPECT_FALSE(FForm->rbEjendom->isEnabled());
    EXPECT_FALSE(FForm->rbLand->isEnabled());
    ASSERT_TRUE(GemNyt(QStringLiteral("Kredsens")));
    // The same condition gives 0 rows in the refusal test; here the save must produce exactly one.
    EXPECT_EQ(Count("SELECT count(*) FROM udlaes_filter WHERE navn = ?1 AND kreds_nr = 4 AND system_nummer = -1",
                  QStringLiteral("Kredsens")),
        1);
}

} // namespace FOpsaetningUdlaesDataTest
} // namespace StandinTest
