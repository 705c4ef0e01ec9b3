// "Vis bevægelser ultimo navnekonto" against the stand-in on Østergård (property 10001), over the four
// machines of the operating depreciation picture: the start account and Enter in the go-to field find the
// first line at or above it, the step buttons follow the list's ends, a start message is shown, and a
// line is found again by its account key and accounting type.

#include <memory>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "controls/Q27Grid.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/LinieNoegle.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/afskrivning/FBevUltimoAfskrivningerDialog.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/posteringer/businessclasses/KontoNummer14CifretStateCO.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace FBevUltimoAfskrivningerDialogTest {

// Holds the line list and the dialog for the tests. SetUp stops short of calling Start, so each
// test picks its own start account and message. The list belongs to the fixture: the dialog is
// only handed the pointer.
class FBevUltimoAfskrivningerDialogTest : public StandinDemoTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterOpgoerelsebillederClasses();
        RegisterOpgoerelseModule();
        StandinDemoTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only, so without this check
        // the lines below would run on a half-built session.
        if (HasFatalFailure())
            return;
        FSystem->SetAktuelKredsnr(4);
        FSystem->SetaktueltMedlem(FSystem->stamoplysningerFacade()->hentStamoplysninger(4, 10001, false));
        ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
        FSystem->SetopgaveValgFradato(DemoDato(0, 101));
        FSystem->SetopgaveValgTildato(DemoDato(0, 1231));
        int tilstand = 0;
        // Needs the member and the task dates set above. The tests use fixed indexes 0 to 3 in
        // this list, hence the assertion on four lines.
        FLinier = FSystem->opgoerelseBillederFacade()->listAfskrivningSpecifikation(
            tilstand, QString(), 6410, 0, QStringLiteral("AOD"), 1);
        ASSERT_NE(FLinier, nullptr);
        ASSERT_EQ(FLinier->Count(), 4);
        FDialog = std::make_unique<TfrmBevUltimoAfskrivningerDialog>();
    }

    void TearDown() override
    {
        // The dialog goes before the list, since Start gave it a pointer to these lines.
        FDialog.reset();
        FreeAndNilObjectList(FLinier);
        StandinTest::TearDown();
    }

    // The grid's row texts, joined by "|", rows by "/".
    QString Raekker() const
    {
        const TQ27Grid *grid = FDialog->grBevUltimoAfskrivninger;
        QStringList raekker;
        // Starts after the fixed rows, so headings stay out of the text.
        for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) {
            QStringList celler;
            for (int c = 0; c < grid->ColCount(); ++c)
                celler.append(grid->Cells(c, r));
            // A row without text in any cell is dropped, so a cleared grid gives an empty string
            // even if it still has rows.
            if (!celler.join(QString()).isEmpty())
                raekker.append(celler.join(QLatin1Char('|')));
        }
        return raekker.join(QLatin1Char('/'));
    }

    TKOVObjectList *FLinier = nullptr;
    std::unique_ptr<TfrmBevUltimoAfskrivningerDialog> FDialog;
};

TEST_F(FBevUltimoAfskrivningerDialogTest, TheStartAccountAndEnterFindTheFirstLineAtOrAboveAndTheButtonsFollowTheEnds)
{
    // The number is the basic account times 100 plus the specification: 6410 * 100 + 2 = 641002,
    // shown as "6410 02".
    FDialog->Start(FLinier, nullptr, 641002);
    FDialog->show();
    EXPECT_EQ(FDialog->AktueltIndeks(), 1);
    EXPECT_EQ(FDialog->edGaaTilKonto->text(), QStringLiteral("6410 02"));
    EXPECT_FALSE(FDialog->lblOverskrift->text().isEmpty());
    // Movements stand in the two middle columns and balances in the last. The rows must add up:
    // 650,000 + 120,000 - 0 - 192,500 = 577,500.
    EXPECT_EQ(Raekker(),
        QString::fromUtf8("Saldo primo|||650.000,00/Tilgang i perioden|120.000,00||/Afgang i perioden||0,00|/"
                          "Årets afskrivning||192.500,00|/Saldo ultimo|||577.500,00"));
    EXPECT_TRUE(FDialog->btnNaeste->isEnabled());
    EXPECT_TRUE(FDialog->btnForegaaende->isEnabled());

    FDialog->btnForegaaende->click();
    EXPECT_EQ(FDialog->AktueltIndeks(), 0);
    EXPECT_FALSE(FDialog->btnForegaaende->isEnabled());

    // An account between two lines goes to the next one; the last line has no "Vis næste".
    FDialog->edGaaTilKonto->setFocus();
    // Selecting the shown account makes the typed digits replace it instead of being added to it.
    FDialog->edGaaTilKonto->selectAll();
    QTest::keyClicks(FDialog->edGaaTilKonto, QStringLiteral("641003"));
    QTest::keyClick(FDialog->edGaaTilKonto, Qt::Key_Return);
    EXPECT_EQ(FDialog->AktueltIndeks(), 2);
    // click() does nothing on a disabled button, so reaching index 3 also shows that the button
    // was enabled at index 2.
    FDialog->btnNaeste->click();
    EXPECT_EQ(FDialog->AktueltIndeks(), 3);
    EXPECT_EQ(FDialog->edGaaTilKonto->text(), QStringLiteral("6410 04"));
    EXPECT_FALSE(FDialog->btnNaeste->isEnabled());
    EXPECT_TRUE(FDialog->btnForegaaende->isEnabled());
}

TEST_F(FBevUltimoAfskrivningerDialogTest, AStartAboveEveryLineShowsNothingAndTheStartMessageIsShown)
{
    // The test owns the message, which is destroyed when the test body ends, before TearDown
    // deletes the dialog. The dialog must therefore not use it while closing.
    const std::unique_ptr<TKOVError> besked(
        TKOVError::CreateCode(QString(), 1703900, QStringLiteral("Se bevægelserne")));
    FDialog->Start(FLinier, besked.get(), 999999);
    FDialog->show();
    // With no line at or above 999999 the index is -1, and both step buttons are off because there
    // is no line to step from.
    EXPECT_EQ(FDialog->AktueltIndeks(), -1);
    EXPECT_EQ(Raekker(), QString());
    EXPECT_FALSE(FDialog->btnNaeste->isEnabled());
    EXPECT_FALSE(FDialog->btnForegaaende->isEnabled());
    ASSERT_TRUE(FDialog->fmErrorPanel->HarLinier());
    EXPECT_TRUE(FDialog->fmErrorPanel->LinjeTekst(0).contains(QString::fromUtf8("Se bevægelserne")));
    // OK has the focus once the dialog's events have run.
    QApplication::setActiveWindow(FDialog.get());
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), FDialog->btnLuk);
}

TEST_F(FBevUltimoAfskrivningerDialogTest, ALineIsFoundAgainByItsKeyAndAccountingType)
{
    auto *drift = dynamic_cast<TOpgoerelseStateCO *>(FLinier->Items(2));
    ASSERT_NE(drift, nullptr);
    // Freed by hand at the end. The checks after this are EXPECTs, as a failing ASSERT would
    // return early and leak the key.
    TKontoNummer14CifretStateCO *noegle = CreateNew<TKontoNummer14CifretStateCO>();
    // Fills the key from the line and returns its accounting type; a search needs both.
    const QChar type = GemLinieNoegle(drift, noegle);
    EXPECT_EQ(FindLinieIndeks(FLinier, noegle, type), 2);
    // The same account in the tax statement is another line.
    EXPECT_EQ(FindLinieIndeks(FLinier, noegle, type == QLatin1Char('S') ? QLatin1Char('D') : QLatin1Char('S')), -1);
    // One differing part of the key is enough to miss the line, even with the right type.
    noegle->SetkodeSted(noegle->kodeSted() + 1);
    EXPECT_EQ(FindLinieIndeks(FLinier, noegle, type), -1);
    // A null list counts as not found.
    EXPECT_EQ(FindLinieIndeks(nullptr, noegle, type), -1);
    noegle->Free();
}

} // namespace FBevUltimoAfskrivningerDialogTest
} // namespace StandinTest
