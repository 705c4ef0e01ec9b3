// "Kredsoplysninger" against the stand-in, opened as the users-and-rights window opens it. The system
// administrator (level 10) lists district 4 with its IDs DLB04/DLB04L and the Tarvik service, adds a
// specialist office (whose farmers' ID cannot be typed) and deletes it again; the number and the kind of
// a stored district stay as they are. Below level 10 nothing can be changed; the server's refusal of a
// save shows in the dialog's panel with the row in red.

#include <QPushButton>
#include <QTest>

#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/forms/kreds/FKredsoplysninger.h"
#include "modules/sikkerhed/businessclasses/KredsoplysningerStateCO.h"
#include "server/hovedmodul/forms/OmraadeSkaermFixture.h"

namespace StandinTest {
namespace FKredsoplysningerTest {

class FKredsoplysningerTest : public OmraadeSkaermTest
{
protected:
    std::unique_ptr<TfrmKredsoplysninger> Aabn(const QString &Bruger, const QString &Kode)
    {
        LogInd(Bruger, Kode, QString());
        if (HasFatalFailure())
            return nullptr;
        auto dialog = std::make_unique<TfrmKredsoplysninger>(FHovedvindue.get());
        dialog->show();
        Vent();
        return dialog;
    }

    static TKredsoplysningerStateCO *Kreds(TfrmKredsoplysninger *Dialog, int Linie)
    {
        return static_cast<TKredsoplysningerStateCO *>(Dialog->grKredsoplysninger->GetObjectList()->Objects(Linie));
    }
};

TEST_F(FKredsoplysningerTest, TheAdministratorAddsAndDeletesADistrict)
{
    auto dialog = Aabn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    ASSERT_TRUE(dialog);
    TQ27Grid *grid = dialog->grKredsoplysninger;
    ASSERT_EQ(Linier(grid), 2);
    const TKredsoplysningerStateCO *fire = Kreds(dialog.get(), 0);
    EXPECT_EQ(fire->kredsNummer(), 4);
    EXPECT_EQ(fire->kredsID(), QStringLiteral("DLB04"));
    EXPECT_EQ(fire->kredsIDLandmand(), QStringLiteral("DLB04L"));
    EXPECT_TRUE(fire->serviceKOV());
    EXPECT_EQ(grid->Cells(0, grid->FixedRows()), QString::fromUtf8("Økonomikontor"));
    EXPECT_FALSE(KanRedigere(grid, QStringLiteral("kredsNummer"), 0)) << "a stored district keeps its number";
    EXPECT_FALSE(KanRedigere(grid, QStringLiteral("kredsensType"), 0));
    EXPECT_TRUE(KanRedigere(grid, QStringLiteral("kredsIDLandmand"), 0)) << "an economic office";
    EXPECT_TRUE(KanRedigere(grid, QStringLiteral("navn"), 0));

    dialog->UpdateControlStates();
    ASSERT_TRUE(dialog->pbNy->isEnabled());
    dialog->pbNy->click();
    Vent();
    const int ny = grid->Row() - grid->FixedRows();
    ASSERT_NE(dialog->AktuelKreds(), nullptr);
    EXPECT_FALSE(dialog->pmiNyKreds->isEnabled()) << "one new district at a time";
    dialog->AktuelKreds()->SetkredsensType(sikkerhed::KredsType::FAG_KONTOR);
    EXPECT_FALSE(KanRedigere(grid, QStringLiteral("kredsIDLandmand"), ny)) << "a specialist office has no farmers' ID";
    Skriv(grid, QStringLiteral("kredsNummer"), ny, QStringLiteral("6"));
    Skriv(grid, QStringLiteral("navn"), ny, QStringLiteral("Fagkontor Syd"));
    Skriv(grid, QStringLiteral("kredsID"), ny, QStringLiteral("fks06"));
    EXPECT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(dialog->fmErrorPanel).toStdString();
    Vent();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds_sikkerhed WHERE kreds_nr = 6 AND kreds_type = 1 AND kreds_id = "
                    "'FKS06' AND ajour_init = 'ADMIN'"),
        1)
        << "typed in capitals; " << PanelTekst(dialog->fmErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds WHERE kreds_nr = 6 AND navn = 'Fagkontor Syd'"), 1);
    EXPECT_FALSE(dialog->fmErrorPanel->HarFejl());

    // "&Kredsnr." of "Gå til:" finds the district.
    grid->GotoCell(grid->Col(), grid->FixedRows());
    dialog->edKredsnr->setFocus();
    QTest::keyClicks(dialog->edKredsnr, QStringLiteral("6"));
    QTest::keyClick(dialog->edKredsnr, Qt::Key_Return);
    Vent();
    ASSERT_NE(dialog->AktuelKreds(), nullptr);
    EXPECT_EQ(dialog->AktuelKreds()->kredsNummer(), 6);

    dialog->UpdateControlStates();
    ASSERT_TRUE(dialog->pbSlet->isEnabled());
    dialog->pbSlet->click();
    Vent();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds WHERE kreds_nr = 6"), 0);
    EXPECT_EQ(Linier(grid), 2);

    // District 4 has properties and users: the server keeps it, and the panel says why.
    grid->GotoCell(grid->Col(), grid->FixedRows());
    dialog->UpdateControlStates();
    dialog->pbSlet->click();
    Vent();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds WHERE kreds_nr = 4"), 1);
    EXPECT_TRUE(dialog->fmErrorPanel->HarFejlkode(1005024)) << PanelTekst(dialog->fmErrorPanel).toStdString();

    QTest::mouseClick(dialog->pbLuk, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), Q27ModalResult::mrOk);
}

TEST_F(FKredsoplysningerTest, BelowLevelTenNothingChanges)
{
    auto dialog = Aabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    ASSERT_TRUE(dialog);
    TQ27Grid *grid = dialog->grKredsoplysninger;
    ASSERT_EQ(Linier(grid), 2);
    dialog->UpdateControlStates();
    EXPECT_FALSE(grid->KOVEditable());
    for (QAction *punkt : {dialog->pmiNyKreds, dialog->pmiSletKredsoplysninger, dialog->pmiFortryd})
        EXPECT_FALSE(punkt->isEnabled()) << punkt->objectName().toStdString();
    EXPECT_FALSE(dialog->pbNy->isEnabled());
    EXPECT_FALSE(KanRedigere(grid, QStringLiteral("navn"), 0));
}

// The consultant DEMO works at level 10 but is no administrator of the server: his change comes back
// refused, in the panel, and the row is drawn in red until the change is undone.
TEST_F(FKredsoplysningerTest, ARefusedSaveShowsInThePanelWithTheRowInRed)
{
    auto dialog = Aabn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_TRUE(dialog);
    TQ27Grid *grid = dialog->grKredsoplysninger;
    Skriv(grid, QStringLiteral("navn"), 0, QStringLiteral("Nyt navn"));
    EXPECT_FALSE(grid->UpdateCurrentRow());
    Vent();
    EXPECT_TRUE(dialog->fmErrorPanel->HarFejlkode(1005001)) << PanelTekst(dialog->fmErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds WHERE navn = 'Nyt navn'"), 0);
    QColor baggrund = Qt::white;
    QColor tekst = Qt::black;
    QFont skrift;
    grid->CellColors(2, grid->FixedRows(), grid->GetColumnByGridCol(2), baggrund, tekst, skrift);
    EXPECT_EQ(tekst, QColor(0xFF, 0x00, 0x00));

    dialog->pmiFortryd->trigger();
    Vent();
    EXPECT_FALSE(dialog->fmErrorPanel->HarFejl());
    EXPECT_EQ(Kreds(dialog.get(), 0)->navn(), QStringLiteral("Demo Landboforening"));
}

} // namespace FKredsoplysningerTest

} // namespace StandinTest
