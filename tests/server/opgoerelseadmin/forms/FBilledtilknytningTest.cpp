// "&Billedrækkefølge" of the main window against the stand-in: the national administrator changes a
// placement, adds one and deletes it, each kept on the server and read back; a subtype that is no picture is
// refused on its row, which stays red and keeps the dialog open; the consultant DEMO only looks.

#include <functional>

#include <QAction>
#include <QPushButton>

#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_co.h"
#include "kovtools/KOVList.h"
#include "modules/opgoerelseadmin/forms/FBilledtilknytning.h"
#include "server/hovedmodul/forms/OmraadeSkaermFixture.h"

namespace StandinTest {
namespace FBilledtilknytningTest {

class FBilledtilknytningTest : public OmraadeSkaermTest
{
protected:
    std::unique_ptr<TfrmBilledtilknytning> Aabn(const QString &Bruger, const QString &Kode)
    {
        LogInd(Bruger, Kode, QStringLiteral("10001"));
        if (HasFatalFailure())
            return nullptr;
        auto dialog = std::make_unique<TfrmBilledtilknytning>(FHovedvindue.get());
        dialog->show();
        Vent();
        return dialog;
    }

    static QStringList Vist(TfrmBilledtilknytning *Dialog)
    {
        QStringList raekker;
        const TKOVObjectList *liste = Dialog->grBilledPlacering->GetObjectList();
        for (int i = 0; liste && i < liste->Count(); ++i) {
            const auto *p = static_cast<TBilledPlaceringStateCO *>(liste->Objects(i));
            if (!p->undertype().isEmpty())
                raekker << QStringLiteral("%1 %2").arg(p->loebeNr()).arg(p->undertype());
        }
        return raekker;
    }

    int Raekke(TfrmBilledtilknytning *Dialog, const char *Undertype)
    {
        const TKOVObjectList *liste = Dialog->grBilledPlacering->GetObjectList();
        for (int i = 0; liste && i < liste->Count(); ++i)
            if (static_cast<TBilledPlaceringStateCO *>(liste->Objects(i))->undertype() == QLatin1String(Undertype))
                return i;
        return -1;
    }
};

TEST_F(FBilledtilknytningTest, ThePictureOrderIsChangedSavedAndReadBack)
{
    // A picture of the catalogue without a placement, to be given one.
    Execute("DELETE FROM billed_placering WHERE undertype = 'GD'");
    auto dialog = Aabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Billedrækkefølge"));
    TQ27Grid *grid = dialog->grBilledPlacering;
    ASSERT_EQ(Vist(dialog.get()).mid(0, 3), (QStringList{"10 FI", "20 KK", "30 BS"}));
    EXPECT_TRUE(grid->TwoTitleRows());

    // "&Ny" on the empty input line adds nothing.
    grid->GotoCell(1, grid->RowCount() - 1);
    const int foer = Linier(grid);
    dialog->mniNy->trigger();
    EXPECT_EQ(Linier(grid), foer);

    const int kk = Raekke(dialog.get(), "KK");
    Skriv(grid, QStringLiteral("loebeNr"), kk, QStringLiteral("25"));
    EXPECT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(dialog->fmErrorPanel).toStdString();
    Vent();
    EXPECT_EQ(Count("SELECT loebe_nr FROM billed_placering WHERE undertype = 'KK'"), 25);

    // A new placement after the current row.
    grid->GotoCell(1, grid->FixedRows() + kk);
    dialog->mniNy->trigger();
    const int ny = grid->Row() - grid->FixedRows();
    EXPECT_EQ(ny, kk + 1);
    Skriv(grid, QStringLiteral("loebeNr"), ny, QStringLiteral("150"));
    Skriv(grid, QStringLiteral("undertype"), ny, QStringLiteral("GD"));
    EXPECT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(dialog->fmErrorPanel).toStdString();
    Vent();
    EXPECT_EQ(Count("SELECT count(*) FROM billed_placering WHERE undertype = 'GD' AND loebe_nr = 150"), 1);
    dialog.reset();

    // Read back in the server's order.
    dialog = std::make_unique<TfrmBilledtilknytning>(FHovedvindue.get());
    dialog->show();
    Vent();
    const QStringList vist = Vist(dialog.get());
    EXPECT_EQ(vist.mid(0, 3), (QStringList{"10 FI", "25 KK", "30 BS"}));
    EXPECT_EQ(vist.last(), QStringLiteral("150 GD"));

    // "&Slet" deletes the stored row.
    grid = dialog->grBilledPlacering;
    grid->GotoCell(1, grid->FixedRows() + Raekke(dialog.get(), "GD"));
    dialog->mniSlet->trigger();
    Vent();
    EXPECT_EQ(Count("SELECT count(*) FROM billed_placering WHERE undertype = 'GD'"), 0);
    EXPECT_EQ(Raekke(dialog.get(), "GD"), -1);
}

TEST_F(FBilledtilknytningTest, ASubtypeThatIsNoPictureIsRefusedOnItsRow)
{
    auto dialog = Aabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    ASSERT_NE(dialog, nullptr);
    TQ27Grid *grid = dialog->grBilledPlacering;
    const qint64 foer = Count("SELECT count(*) FROM billed_placering");
    // The empty input line.
    const int ny = Linier(grid);
    Skriv(grid, QStringLiteral("loebeNr"), ny, QStringLiteral("120"));
    Skriv(grid, QStringLiteral("undertype"), ny, QStringLiteral("ZZ"));
    EXPECT_FALSE(grid->UpdateCurrentRow());
    Vent();
    EXPECT_TRUE(dialog->fmErrorPanel->HarFejlkode(1200033)) << PanelTekst(dialog->fmErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM billed_placering"), foer);
    QColor baggrund = Qt::white;
    QColor tekst = Qt::black;
    QFont skrift;
    grid->CellColors(1, grid->FixedRows() + ny, grid->GetColumnByGridCol(1), baggrund, tekst, skrift);
    EXPECT_EQ(tekst, QColor(0xFF, 0x00, 0x00));

    // "OK" commits first: the refused row keeps the dialog open, with the row still there.
    dialog->btnLuk->click();
    Vent();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(
        static_cast<TBilledPlaceringStateCO *>(grid->GetObjectList()->Objects(ny))->undertype(), QStringLiteral("ZZ"));
}

// The main window's item opens the dialog modally; Step runs in it once it shows.
class FBilledtilknytningMenuTest : public FBilledtilknytningTest
{
protected:
    void AabnFraMenu(const char *Bruger, const char *Kode, std::function<void(TfrmBilledtilknytning *)> Trin)
    {
        LogInd(QString::fromLatin1(Bruger), QString::fromLatin1(Kode), QStringLiteral("10001"));
        ASSERT_FALSE(HasFatalFailure());
        QAction *punkt = FHovedvindue->findChild<QAction *>(QStringLiteral("mniBilledraekkefoelge"));
        ASSERT_NE(punkt, nullptr);
        EXPECT_TRUE(punkt->isVisible());
        ASSERT_TRUE(punkt->isEnabled());
        bool vist = false;
        I<TfrmBilledtilknytning>([&](TfrmBilledtilknytning *Dialog) {
            Vent();
            vist = true;
            Trin(Dialog);
        });
        punkt->trigger();
        EXPECT_TRUE(vist);
    }
};

TEST_F(FBilledtilknytningMenuTest, TheNationalAdministratorOpensItFromTheMainWindow)
{
    AabnFraMenu("LANDSADM", "landsadm", [](TfrmBilledtilknytning *Dialog) {
        EXPECT_EQ(Linier(Dialog->grBilledPlacering), 14);
        EXPECT_TRUE(Dialog->mniNy->isEnabled());
        Dialog->btnLuk->click();
        EXPECT_FALSE(Dialog->isVisible());
    });
}

TEST_F(FBilledtilknytningMenuTest, TheConsultantOnlyLooks)
{
    AabnFraMenu("DEMO", "demo", [](TfrmBilledtilknytning *Dialog) {
        TQ27Grid *grid = Dialog->grBilledPlacering;
        ASSERT_EQ(Linier(grid), 14);
        EXPECT_EQ(grid->RowCount() - grid->FixedRows(), Linier(grid)) << "no empty input line";
        EXPECT_FALSE(KanRedigere(grid, QStringLiteral("loebeNr"), 0));
        for (QAction *a : {Dialog->mniNy, Dialog->mniSlet, Dialog->mniFortryd})
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        QColor baggrund = Qt::white;
        QColor tekst = Qt::black;
        QFont skrift;
        grid->CellColors(1, grid->FixedRows() + 1, grid->GetColumnByGridCol(1), baggrund, tekst, skrift);
        EXPECT_EQ(baggrund, TQ27Grid::ReadOnlyColor());
    });
}

} // namespace FBilledtilknytningTest
} // namespace StandinTest
