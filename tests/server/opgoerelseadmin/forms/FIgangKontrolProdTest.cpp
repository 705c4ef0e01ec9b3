// "Igangsæt kontroldefinitioner til produktion" against the stand-in's copy order 101-105: LANDSADM (type
// 12) adds an order on the input line and changes it, each saved as the row is left and read back; he
// deletes it again; the kind buttons wait while a row is changed. DEMO (type 10) only looks: grey rows,
// no input line, nothing to delete or undo, and the stand-in refuses his save.

#include <QAction>
#include <QPushButton>

#include "controls/Q27RadioButton.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_co.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/opgoerelseadmin/forms/FIgangKontrolProd.h"
#include "server/opgoerelse/forms/AnalyseDialogFixture.h"

namespace StandinTest {
namespace FIgangKontrolProdTest {

// Drives the dialog through its grid and buttons and checks each step twice, in the objects the
// grid holds and in the rows of kontrol_kopi. A test logs in first, then opens the dialog with
// Aabn and types with Skriv, whose arguments are column, row and text. Typing alone stores
// nothing: the save comes when the row is left, so a key press upwards and a round of events stand
// before each query for a stored order. The dialog belongs to a local pointer in the test and goes
// with it.
class IgangKontrolProdTest : public AnalyseDialogTest
{
protected:
    // Sets the table type before the dialog is shown, so the first list is already that of the
    // wanted kind. Ownership stays with Dialog; the returned pointer is only a shorthand and is
    // valid as long as Dialog holds the object.
    static TfrmIgangKontrolProd *Aabn(std::unique_ptr<TfrmIgangKontrolProd> &Dialog, int TabelType)
    {
        Dialog = std::make_unique<TfrmIgangKontrolProd>();
        Dialog->SkiftTabelType(TabelType);
        Vis(Dialog.get());
        return Dialog.get();
    }

    static TKontrolKopiStateCO *Kopi(TfrmIgangKontrolProd *Dialog, int Raekke)
    {
        return Objekt<TKontrolKopiStateCO>(Dialog->gMain, Raekke);
    }

    // Counts orders whose two ends both match exactly, looked up inside the JSON of the data
    // column. After 200-250 is changed to 260, only the pair 200, 260 finds the row. The table
    // type is not part of the condition.
    qint64 GemteKopier(int Fra, int Til) const
    {
        return Count("SELECT COUNT(*) FROM kontrol_kopi WHERE json_extract(data, '$.kontrolKopiFra') = "
            + std::to_string(Fra) + " AND json_extract(data, '$.kontrolKopiTil') = " + std::to_string(Til));
    }
};

TEST_F(IgangKontrolProdTest, TheNationalAdministratorAddsChangesAndDeletesAnOrder)
{
    LogInd(QStringLiteral("LANDSADM"), 12, true);
    std::unique_ptr<TfrmIgangKontrolProd> d;
    TfrmIgangKontrolProd *dialog = Aabn(d, 0);
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Igangsæt kontroldefinitioner til produktion"));
    ASSERT_EQ(dialog->gMain->GetObjectList()->Count(), 1);
    EXPECT_EQ(Kopi(dialog, 0)->kontrolKopiFra(), 101);

    // The input line below the stored order: a new one, saved when the row is left.
    Skriv(dialog->gMain, 0, 1, QStringLiteral("200"));
    // The upper end goes to whatever has the focus, so this relies on Skriv having moved on from
    // column 0 to column 1. The stored pair 200, 250 below confirms it.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("250"));
    dialog->UpdateControlStates();
    EXPECT_FALSE(dialog->rbGenerelKontoOpsam->isEnabled()) << "the kind waits for the changed row";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_EQ(PanelKode(dialog->fmErrorPanel), 0);
    EXPECT_EQ(GemteKopier(200, 250), 1);

    // Changed, then read back through the other kind.
    Skriv(dialog->gMain, 1, 1, QStringLiteral("260"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_EQ(GemteKopier(200, 260), 1);
    dialog->UpdateControlStates();
    QTest::mouseClick(dialog->rbGenerelKontoOpsam, Qt::LeftButton);
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Igangsæt generel kontoopsamling til produktion"));
    EXPECT_EQ(dialog->gMain->GetObjectList()->Count(), 0);
    dialog->UpdateControlStates();
    QTest::mouseClick(dialog->rbKontrolDef, Qt::LeftButton);
    ASSERT_EQ(dialog->gMain->GetObjectList()->Count(), 2);
    EXPECT_EQ(Kopi(dialog, 1)->kontrolKopiTil(), 260);
    EXPECT_FALSE(Kopi(dialog, 1)->ajourIni().isEmpty());

    // "Slet" only from the grid, without a question.
    dialog->gMain->setFocus();
    // Grid rows count the fixed rows too, so object 1, the order 200-260, is at FixedRows() + 1.
    dialog->gMain->GotoCell(0, dialog->gMain->FixedRows() + 1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog->mneSlet->isEnabled());
    QTest::keyClick(dialog->gMain, Qt::Key_Delete, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(GemteKopier(200, 260), 0);
    EXPECT_EQ(dialog->gMain->GetObjectList()->Count(), 1);
    EXPECT_TRUE(dialog->gMain->HarFokus());
}

TEST_F(IgangKontrolProdTest, FortrydGivesTheKindsBackAndAnUnsavedOrderCannotBeDeleted)
{
    LogInd(QStringLiteral("LANDSADM"), 12, true);
    std::unique_ptr<TfrmIgangKontrolProd> d;
    TfrmIgangKontrolProd *dialog = Aabn(d, 0);
    Skriv(dialog->gMain, 0, 1, QStringLiteral("300"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->mneFortrydrettelser->isEnabled());
    EXPECT_FALSE(dialog->mneSlet->isEnabled()) << "not stored yet";
    dialog->mneFortrydrettelser->trigger();
    dialog->UpdateControlStates();
    EXPECT_TRUE(dialog->rbGenerelKontoOpsam->isEnabled());
    // The upper end was never typed, so the order is looked for with 0 there.
    EXPECT_EQ(GemteKopier(300, 0), 0);
}

TEST_F(IgangKontrolProdTest, ARefusedOrderStaysRedAndKeepsTheKind)
{
    LogInd(QStringLiteral("LANDSADM"), 12, true);
    std::unique_ptr<TfrmIgangKontrolProd> d;
    TfrmIgangKontrolProd *dialog = Aabn(d, 0);
    Skriv(dialog->gMain, 0, 1, QStringLiteral("300"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_EQ(PanelKode(dialog->fmErrorPanel), 1202016) << "the stand-in refuses a range that runs backwards";
    EXPECT_EQ(GemteKopier(300, 100), 0);
    // The switch reports false and changes nothing while the refused order 300-100 is still in the
    // grid; type and button must both stay on the old kind.
    EXPECT_FALSE(dialog->SkiftTabelType(1));
    EXPECT_EQ(dialog->TabelType(), 0);
    EXPECT_TRUE(dialog->rbKontrolDef->isChecked());
    EXPECT_EQ(dialog->gMain->GetObjectList()->Count(), 2) << "the refused order is kept";
}

TEST_F(IgangKontrolProdTest, OthersOnlyLookAndTheStandinRefusesTheirSave)
{
    LogInd(QStringLiteral("DEMO"), 10, true);
    std::unique_ptr<TfrmIgangKontrolProd> d;
    TfrmIgangKontrolProd *dialog = Aabn(d, 0);
    ASSERT_EQ(dialog->gMain->GetObjectList()->Count(), 1);
    EXPECT_EQ(dialog->gMain->RowCount(), dialog->gMain->FixedRows() + 1) << "no input line";
    EXPECT_EQ(Baggrund(dialog->gMain, 0, 0), QColor(0xEA, 0xEA, 0xEA));
    dialog->gMain->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog->mneSlet->isEnabled());
    EXPECT_FALSE(dialog->mneFortrydrettelser->isEnabled());
    QTest::keyClicks(dialog->gMain, QStringLiteral("7"));
    QCoreApplication::processEvents();
    EXPECT_EQ(Kopi(dialog, 0)->kontrolKopiFra(), 101);

    TKontrolKopiStateCO *kopi = Kopi(dialog, 0);
    // The object is changed directly, past the closed grid, so that it is the server that has to
    // refuse. The stored order must still be 101-105 afterwards.
    kopi->SetkontrolKopiTil(999);
    EXPECT_THROW(FSystem->kontrolFacade()->gemKontrolKopi(0, kopi), EKOVSaveException);
    EXPECT_EQ(GemteKopier(101, 105), 1);
}

} // namespace FIgangKontrolProdTest
} // namespace StandinTest
