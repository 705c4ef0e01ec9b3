// The dialog "Betalingsarter" against the stand-in as the district consultant DEMO. On Østergård (10001):
// ticking "Tilvalgt" on a district payment type takes it and unticking drops it; a drop the server
// refuses shows its error and the line as the server keeps it; "Ov&erfør" of a payment type the property
// neither takes nor owns is refused with 1100044, "&Rettelse" hands back "R", and the account goes only
// with a payment type the property may use. Without a property "Tilvalgt" is not shown. And "Indlæs
// data" chooses its payment type through the module-dialog seam with the real dialog.

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "common/VentPaa.h"
#include "controls/Q27GroupBox.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27RadioButton.h"
#include "kovtools/KOVEditSession.h"
#include "modules/kasseregistrering/forms/import/FIndlaesData.h"
#include "modules/kontoplan/forms/dimensioner/FBetalingsArter.h"
#include "modules/kontoplan/forms/dimensioner/frameBetalingsarter.h"
#include "modules/kontoplanovrige/businessclasses/BetalingsArtStateCO.h"
#include "modules/main/forms/FMainForm.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"
#include "server/kontoplan/forms/dimensioner/DimensionLinierFixture.h"

namespace StandinTest {
namespace FBetalingsArterTest {

class FBetalingsArterTest : public DimensionDialogTest
{
protected:
    // Opens the picker of a transfer kind, runs Trin in it and answers its result.
    bool Vaelg(std::function<void(TfrmBetalingsarter *)> Trin, QString &Kode, QWidget *Owner = nullptr)
    {
        I<TfrmBetalingsarter>(Trin);
        const bool valgt = TModulDialoger::VaelgBetalingsart(Owner, true, Kode);
        FVenter.reset();
        return valgt;
    }

    // The row of the payment type with that number; -1 when it is not listed.
    static int Raekke(TQ27Grid *Grid, int Nummer)
    {
        for (int i = 0; i < Grid->GetObjectList()->Count(); ++i) {
            if (static_cast<TBetalingsArtStateCO *>(Linie(Grid, i))->betalingsArtNummer() == Nummer)
                return i;
        }
        return -1;
    }

    static void GaaTil(TQ27Grid *Grid, int Nummer)
    {
        const int raekke = Raekke(Grid, Nummer);
        ASSERT_GE(raekke, 0) << "payment type " << Nummer;
        Grid->setFocus();
        Grid->GotoCell(0, Grid->FixedRows() + raekke);
        Vent();
    }

    // Turns "Tilvalgt" of the payment type over, as Space in the cell does, and leaves the row.
    static void VendTilvalgt(TfmBetalingsarter *F, int Nummer)
    {
        TQ27Grid *g = F->grBetalingsarter;
        Vend(g, Kolonne(g, QString(), TfmBetalingsarter::TilvalgtKolonne), Raekke(g, Nummer));
        g->UpdateCurrentRow();
        Vent();
    }

    qint64 Ejendommens(int Nummer) const
    {
        return Count(
            "SELECT COUNT(*) FROM betalingsart WHERE system_nummer = 5001 AND nummer = " + std::to_string(Nummer));
    }
};

TEST_F(FBetalingsArterTest, TickingTilvalgtTakesADistrictPaymentTypeAndUntickingDropsIt)
{
    QString kode;
    Vaelg(
        [this](TfrmBetalingsarter *D) {
            EXPECT_EQ(D->windowTitle(), QStringLiteral("Betalingsarter"));
            TfmBetalingsarter *f = D->fmBetalingsarter;
            ASSERT_EQ(Ejendommens(1), 0);
            VendTilvalgt(f, 1);
            EXPECT_EQ(Ejendommens(1), 1) << PanelTekst(f->fmErrorPanel).toStdString();
            EXPECT_TRUE(static_cast<TBetalingsArtStateCO *>(Linie(f->grBetalingsarter, 0))->erEjendomsNiveau());
            VendTilvalgt(f, 1);
            EXPECT_EQ(Ejendommens(1), 0) << PanelTekst(f->fmErrorPanel).toStdString();
            const auto *art
                = static_cast<TBetalingsArtStateCO *>(Linie(f->grBetalingsarter, Raekke(f->grBetalingsarter, 1)));
            EXPECT_FALSE(art->erEjendomsNiveau()) << "the district's payment type, no longer taken";
            EXPECT_FALSE(f->esBetalingsArter->HasChanges());
            QTest::mouseClick(D->pbLuk, Qt::LeftButton);
        },
        kode);
}

TEST_F(FBetalingsArterTest, ARefusedDropShowsTheErrorAndTheLineAsTheServerKeepsIt)
{
    // The property starts without the district's payment type 2.
    Execute("DELETE FROM betalingsart WHERE system_nummer = 5001 AND nummer = 2");
    QString kode;
    Vaelg(
        [this](TfrmBetalingsarter *D) {
            TfmBetalingsarter *f = D->fmBetalingsarter;
            TQ27Grid *g = f->grBetalingsarter;
            VendTilvalgt(f, 2);
            ASSERT_EQ(Ejendommens(2), 1) << PanelTekst(f->fmErrorPanel).toStdString();
            // Another session drops it first: this drop is refused.
            Execute("DELETE FROM betalingsart WHERE system_nummer = 5001 AND nummer = 2");
            VendTilvalgt(f, 2);
            EXPECT_TRUE(f->fmErrorPanel->HarLinier());
            EXPECT_TRUE(f->fmErrorPanel->isVisible());
            const int raekke = Raekke(g, 2);
            ASSERT_GE(raekke, 0);
            const auto *art = static_cast<TBetalingsArtStateCO *>(Linie(g, raekke));
            EXPECT_FALSE(art->erEjendomsNiveau()) << "the server keeps the district's payment type, not taken";
            EXPECT_EQ(g->Row(), g->FixedRows() + raekke);
            EXPECT_FALSE(f->esBetalingsArter->HasChanges());
            EXPECT_FALSE(g->IsRowModified());
            QTest::mouseClick(D->pbLuk, Qt::LeftButton);
        },
        kode);
}

// A new line refused as a number taken ("Der findes allerede en linje med samme nøgle."): "Fortryd rettelse" (Ctrl+Z)
// typed in the cell undoes the line's change and clears the refusal, as the item does, where the cell editor took
// the key as its own undo.
TEST_F(FBetalingsArterTest, CtrlZFromTheCellOfARefusedNewLineUndoesTheLine)
{
    QString kode;
    Vaelg(
        [this](TfrmBetalingsarter *D) {
            TfmBetalingsarter *f = D->fmBetalingsarter;
            TQ27Grid *g = f->grBetalingsarter;
            const int linier = g->GetObjectList()->Count();
            const qint64 arter = Count("SELECT COUNT(*) FROM betalingsart");
            g->setFocus();
            Vent();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
            Vent();
            ASSERT_EQ(g->GetObjectList()->Count(), linier + 1) << "no new line";
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("601000"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_TRUE(VentPaa([f] { return f->fmErrorPanel->HarLinier(); }));
            EXPECT_EQ(PanelTekst(f->fmErrorPanel), QString::fromUtf8("Der findes allerede en linje med samme nøgle."));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
            EXPECT_TRUE(VentPaa([f] { return !f->fmErrorPanel->HarFejl(); })) << "the refusal stays";
            EXPECT_FALSE(f->esBetalingsArter->HasChanges()) << "the line's change stays";
            EXPECT_EQ(Count("SELECT COUNT(*) FROM betalingsart"), arter);
            QTest::mouseClick(D->pbLuk, Qt::LeftButton);
        },
        kode);
}

TEST_F(FBetalingsArterTest, TheTransferKindDecidesWhatIsHandedBack)
{
    struct TTilfaelde
    {
        const char *Hvad;
        int Nummer; // the current payment type; 0 for none
        TQ27RadioButton *TfmBetalingsarter::*Art;
        bool Valgt;
        const char *Kode;
    } const tilfaelde[] = {
        {"a correction, without a current line", 0, &TfmBetalingsarter::rabRettelse, true, "R"},
        {"a reposting", 1, &TfmBetalingsarter::rabOmpostering, true, "O"},
        {"the property's own payment type", 3, &TfmBetalingsarter::raBetalingsart, true, "3"},
        {"a payment type the property does not take", 1, &TfmBetalingsarter::raBetalingsart, false, "uændret"},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        QString kode = QString::fromUtf8("uændret");
        const bool valgt = Vaelg(
            [&t](TfrmBetalingsarter *D) {
                TfmBetalingsarter *f = D->fmBetalingsarter;
                if (t.Nummer > 0)
                    GaaTil(f->grBetalingsarter, t.Nummer);
                else
                    f->pocBetalingsArter->SetObject(nullptr);
                QTest::mouseClick(f->*t.Art, Qt::LeftButton);
                QTest::mouseClick(D->pbOverfoer, Qt::LeftButton);
                if (!t.Valgt) {
                    EXPECT_TRUE(D->isVisible());
                    EXPECT_TRUE(f->fmErrorPanel->HarFejlkode(TfmBetalingsarter::IngenBetalingsartFejl));
                    QTest::mouseClick(D->pbLuk, Qt::LeftButton);
                }
            },
            kode);
        EXPECT_EQ(valgt, t.Valgt);
        EXPECT_EQ(kode, QString::fromUtf8(t.Kode));
    }
}

TEST_F(FBetalingsArterTest, TheAccountGoesOnlyWithAPaymentTypeThePropertyMayUse)
{
    const struct
    {
        int Nummer;
        int Konto; // -1: none handed over
    } tilfaelde[] = {{3, 601005}, {1, -1}};
    for (const auto &t : tilfaelde) {
        const int nummer = t.Nummer;
        const int konto = t.Konto;
        SCOPED_TRACE(nummer);
        I<TfrmBetalingsarter>([nummer](TfrmBetalingsarter *D) {
            GaaTil(D->fmBetalingsarter->grBetalingsarter, nummer);
            QTest::mouseClick(D->pbOverfoer, Qt::LeftButton);
            if (D->isVisible())
                QTest::mouseClick(D->pbLuk, Qt::LeftButton);
        });
        const std::unique_ptr<TQ27KontoNr> valgt(TModulDialoger::VaelgBetalingsartKonto(nullptr, true, 3));
        FVenter.reset();
        if (konto < 0) {
            EXPECT_EQ(valgt, nullptr);
        } else {
            ASSERT_NE(valgt, nullptr);
            EXPECT_EQ(valgt->AsInteger(), konto);
        }
    }
}

TEST_F(FBetalingsArterTest, WithoutAPropertyTilvalgtIsHiddenAndTheDialogNarrower)
{
    int medBredde = 0;
    QString kode;
    Vaelg(
        [&medBredde](TfrmBetalingsarter *D) {
            medBredde = D->width();
            EXPECT_GE(Kolonne(D->fmBetalingsarter->grBetalingsarter, QString(), TfmBetalingsarter::TilvalgtKolonne), 0);
            QTest::mouseClick(D->pbLuk, Qt::LeftButton);
        },
        kode);
    FSystem->OpenMember(-1, -1, false);
    Vaelg(
        [medBredde](TfrmBetalingsarter *D) {
            TQ27Grid *g = D->fmBetalingsarter->grBetalingsarter;
            EXPECT_LT(Kolonne(g, QString(), TfmBetalingsarter::TilvalgtKolonne), 0);
            EXPECT_LE(D->width(), medBredde - 95 + 10);
            EXPECT_GE(Raekke(g, 1), 0) << "the district's payment types";
            EXPECT_EQ(Raekke(g, 3), -1) << "not the property's own";
            QTest::mouseClick(D->pbLuk, Qt::LeftButton);
        },
        kode);
}

// "Indlæs data" reached from the main window, its payment type chosen in the real dialog.
class FBetalingsArterIndlaesDataTest : public KasseModulTest
{ };

TEST_F(FBetalingsArterIndlaesDataTest, TheDataImportChoosesOnlyPaymentTypes)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    FHovedvindue->findChild<QAction *>(QStringLiteral("mniIndlaesData"))->trigger();
    ASSERT_TRUE(
        VentPaa([this] { return qobject_cast<TfrmIndlaesData *>(FHovedvindue->AktueltModul()) != nullptr; }, 10000));
    Vent();
    auto *skaerm = qobject_cast<TfrmIndlaesData *>(FHovedvindue->AktueltModul());
    skaerm->UpdateControlStates();
    ASSERT_TRUE(skaerm->mniBetalingsarter->isEnabled());
    FVentedeDialoger.append(QStringLiteral("TfrmBetalingsarter"));
    TModalDialogVenter<TfrmBetalingsarter> venter;
    venter.Ved([](TfrmBetalingsarter *D) {
        TfmBetalingsarter *f = D->fmBetalingsarter;
        EXPECT_TRUE(f->raBetalingsart->isEnabled());
        for (TQ27RadioButton *art : {f->rabOmpostering, f->rabRettelse, f->rabInternOmsaetning})
            EXPECT_FALSE(art->isEnabled()) << art->objectName().toStdString();
        TQ27Grid *g = f->grBetalingsarter;
        for (int i = 0; i < g->GetObjectList()->Count(); ++i) {
            if (static_cast<TBetalingsArtStateCO *>(g->GetObjectList()->Items(i))->betalingsArtNummer() == 3)
                f->grBetalingsarter->GotoCell(0, g->FixedRows() + i);
        }
        QTest::mouseClick(D->pbOverfoer, Qt::LeftButton);
        if (D->isVisible())
            D->done(2);
    });
    skaerm->mniBetalingsarter->trigger();
    venter.Stop();
    EXPECT_EQ(skaerm->oedBetalingsart->text(), QStringLiteral("3"));
}

} // namespace FBetalingsArterTest
} // namespace StandinTest
