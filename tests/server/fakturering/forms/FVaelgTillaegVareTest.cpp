// "Vælg tillæg vare" against the stand-in on Østergård (10001), whose surcharge item is 90: a number that
// names no single item keeps the dialog open with its error and stores nothing, a valid one is stored, a
// number that begins several items' takes the item of exactly that number.

#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "controls/Q27KontoNr.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/fakturering/forms/FVaelgTillaegVare.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FVaelgTillaegVareTest {

// Opens the dialog, types into it and asks the database which item number is stored. The session
// starts with 90 stored, and the tests change that behind the dialog to tell a real save from one
// that was skipped.
class FVaelgTillaegVareTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterFaktureringModule();
        StandinPaaloggetTest::SetUp();
    }

    void TearDown() override
    {
        // The dialog goes before the session it uses.
        FDialog.reset();
        StandinPaaloggetTest::TearDown();
    }

    // May be called again in a test: the new dialog replaces the old one and reads the stored
    // number afresh. The pending events are run so that the dialog has settled before its fields
    // are read.
    void Aabn()
    {
        FDialog.reset(TfrmQ27Dialog::Create<TfrmVaelgTillaegVare>(nullptr));
        FDialog->show();
        QApplication::setActiveWindow(FDialog.get());
        QCoreApplication::processEvents();
    }

    // Selecting first makes the typed number replace the old one instead of being added to it.
    void Skriv(const QString &VareNr)
    {
        FDialog->edVareNr->setFocus();
        FDialog->edVareNr->selectAll();
        QTest::keyClicks(FDialog->edVareNr, VareNr);
    }

    // Tries the four numbers these tests use and returns the one stored. An empty result means
    // none of them, so a test that stores a further number has to add it to the list.
    std::string Gemt() const
    {
        const char *sql = "SELECT count(*) FROM ejendom_konfiguration WHERE noegle = 'FAKTURA_TILLAEG_VARENR' "
                          "AND vaerdi = ?1";
        for (const char *nr : {"90", "30", "5", "4711"})
            if (Count(sql, QLatin1String(nr)) > 0)
                return nr;
        return {};
    }

    std::unique_ptr<TfrmVaelgTillaegVare> FDialog;
};

TEST_F(FVaelgTillaegVareTest, UnknownNumberKeepsTheDialogOpenAndAValidOneIsStored)
{
    Aabn();
    EXPECT_EQ(FDialog->edVareNr->text(), QStringLiteral("90"));
    EXPECT_EQ(FDialog->edVareNavn->text(), QStringLiteral("Gebyr"));

    // No item has this number. Result 0 means the dialog has not been closed with an answer.
    Skriv(QStringLiteral("4711"));
    FDialog->btnOk->click();
    EXPECT_TRUE(FDialog->fmErrorPanel->HarFejlkode(TfrmVaelgTillaegVare::FejlVareFindesIkke));
    EXPECT_TRUE(FDialog->isVisible()) << "the dialog stays with the error";
    EXPECT_EQ(FDialog->result(), 0);
    EXPECT_EQ(Gemt(), "90") << "nothing is stored";

    // Typed into the same dialog, so the error from the first attempt must not stand in the way of
    // a valid number.
    Skriv(QStringLiteral("30"));
    FDialog->btnOk->click();
    EXPECT_EQ(FDialog->result(), int(Q27ModalResult::mrOk));
    EXPECT_EQ(Gemt(), "30");
}

TEST_F(FVaelgTillaegVareTest, CancelAfterAnErrorLeavesAndAnUnchangedOkStoresNothing)
{
    Aabn();
    Skriv(QStringLiteral("1"));
    FDialog->btnOk->click();
    EXPECT_TRUE(FDialog->fmErrorPanel->HarFejlkode(TfrmVaelgTillaegVare::FejlVareFindesIkke))
        << "1 begins 10, 11 and 12 but is none of them";
    // The field still holds the refused number; cancelling must close the dialog without checking
    // it again.
    FDialog->btnAnnuller->click();
    EXPECT_EQ(FDialog->result(), int(Q27ModalResult::mrCancel));

    Execute("UPDATE ejendom_konfiguration SET vaerdi = '4711' WHERE noegle = 'FAKTURA_TILLAEG_VARENR'");
    Aabn();
    EXPECT_TRUE(FDialog->edVareNr->text().isEmpty()) << "a stored number of no item shows none";
    // The dialog reads the setting when it opens, so a new one is needed to see the number put
    // back.
    Execute("UPDATE ejendom_konfiguration SET vaerdi = '90' WHERE noegle = 'FAKTURA_TILLAEG_VARENR'");
    Aabn();
    ASSERT_EQ(FDialog->edVareNr->text(), QStringLiteral("90"));
    // Taken away behind the dialog's back: an OK that changed nothing must not write it again.
    Execute("DELETE FROM ejendom_konfiguration WHERE noegle = 'FAKTURA_TILLAEG_VARENR'");
    FDialog->btnOk->click();
    EXPECT_EQ(FDialog->result(), int(Q27ModalResult::mrOk));
    // The dialog showed 90 all along. An OK that saved regardless of changes would have brought
    // the setting back.
    EXPECT_EQ(Gemt(), "");
}

TEST_F(FVaelgTillaegVareTest, ANumberThatBeginsOthersTakesTheExactItem)
{
    // The list already has 50 and 51, so with this item 5 is both a whole number and the beginning
    // of others.
    auto *vare = CreateNew<TVareStateCO>();
    vare->SetvareNr(QStringLiteral("5"));
    vare->Setnavn(QStringLiteral("Fragt"));
    TQ27KontoNr konto;
    konto.SetAsInteger(142000);
    vare->Setkontonummer(&konto);
    TMultiError *meddelelser = nullptr;
    FSystem->faktureringFacade()->saveVare(FSystem->aktueltMedlemSystemNummer(), vare, meddelelser);
    // The save may hand back messages, which are the caller's to delete; deleting a null pointer
    // does nothing when there are none. The item too is released here after the save.
    delete meddelelser;
    TKOVForretningsKlasse::Free(vare);

    Aabn();
    Skriv(QStringLiteral("5"));
    FDialog->btnOk->click();
    // A search by beginning finds more than one item for 5. The dialog has to settle on the exact
    // number and not refuse it as it refuses 1.
    EXPECT_FALSE(FDialog->fmErrorPanel->HarFejl());
    EXPECT_EQ(FDialog->result(), int(Q27ModalResult::mrOk));
    EXPECT_EQ(Gemt(), "5");
}

} // namespace FVaelgTillaegVareTest
} // namespace StandinTest
