// "Vedligehold standard ejendomme" against the stand-in as the national administrator LANDSADM: the
// demo standard properties listed per chart, a new one typed while "Erhverv" is shown saved in chart 5,
// the questions before the basis property of a saved one changes (Yes saves, No keeps the stored value),
// the delete question (No deletes nothing), and "Tilknyt konti" showing the accounts it uses.

#include <functional>
#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVMessagingBox.h"
#include "modules/hovedmodul/businessclasses/DriftsgrenStateCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/forms/dimensioner/FDriftsgrene.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "server/kontoplan/forms/dimensioner/DimensionLinierFixture.h"

namespace StandinTest {
namespace FDriftsgreneTest {

// Drives a real TfrmDriftsgrene through its grid and menu actions and checks each outcome both on
// screen and in the server's database. SetUp logs in, opens the dialog and loads the list; the
// message box hook records each question in FBeskeder as "caption|text" and answers it with FSvar,
// so a test sets FSvar before the action that asks. GaaTil makes a row current by its running
// number and Basis reads what is stored for it in chart 1. Rows are committed with
// UpdateCurrentRow, and a refused row is undone and rolled back before the test types anything
// else.
class FDriftsgreneTest : public DimensionDialogTest
{
protected:
    void SetUp() override
    {
        DimensionDialogTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // checked here before a dialog is built on a half-ready fixture.
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Caption + QLatin1Char('|') + Request.Text);
            return FSvar;
        });
        LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), 12, 0);
        FDialog = std::make_unique<TfrmDriftsgrene>();
        FDialog->show();
        // Qt gives keyboard focus only inside the active window, and GaaTil and the typing depend
        // on the grid having it.
        QApplication::setActiveWindow(FDialog.get());
        FDialog->IndlaesDriftsgrene();
        FGrid = FDialog->grDriftsgrene;
    }

    void TearDown() override
    {
        // The dialog goes first, in the reverse order of SetUp, so that it is not left alive on a
        // fixture already taken down.
        FDialog.reset();
        DimensionDialogTest::TearDown();
    }

    // The row of the standard property with that running number, made current; -1 when none.
    int GaaTil(int Loebenr)
    {
        // List index and grid row differ by the fixed heading rows: with one fixed row, index 6 is
        // grid row 7. The index is what is returned, since Skriv and Linie take it.
        for (int i = 0; i < FGrid->GetObjectList()->Count(); ++i) {
            if (static_cast<TDriftsgrenStateCO *>(Linie(FGrid, i))->loebenr() == Loebenr) {
                FGrid->setFocus();
                FGrid->GotoCell(Kolonne(FGrid, QStringLiteral("loebenr")), FGrid->FixedRows() + i);
                return i;
            }
        }
        return -1;
    }

    qint64 Basis(int Loebenr) const
    {
        return Count(
            "SELECT basis_ejendom FROM driftsgren WHERE kontoplan_nr = 1 AND loebenr = ?1", QString::number(Loebenr));
    }

    std::unique_ptr<TfrmDriftsgrene> FDialog;
    // Borrowed from FDialog and valid only as long as the dialog is.
    TQ27Grid *FGrid = nullptr;
    // Questions are answered Yes unless a test sets something else.
    int FSvar = KOVMessageBox::IDYES;
};

TEST_F(FDriftsgreneTest, ListsEachChartAndSavesANewOneInTheChartShown)
{
    ASSERT_EQ(FGrid->GetObjectList()->Count(), 8);
    EXPECT_EQ(static_cast<TDriftsgrenStateCO *>(Linie(FGrid, 0))->driftsgrenTekst(), QStringLiteral("Planteavl"));
    // Read through the column's formatting, so this checks the text the user sees and not just the
    // property.
    EXPECT_EQ(FGrid->FormatText(Linie(FGrid, 0)->GetPropertyByName(QStringLiteral("basisEjendom")),
                  FGrid->FindColumn(QStringLiteral("basisEjendom"))),
        QStringLiteral("3001"));

    // A line typed while "Erhverv" is shown goes to chart 5, which the demo lacks: the row stays as typed.
    FDialog->rbErhverv->click();
    // Lets work queued by the click run before the list is examined.
    QCoreApplication::processEvents();
    EXPECT_EQ(FDialog->Fag()->Kontoplan(), 5);
    EXPECT_EQ(FGrid->GetObjectList()->Count(), 0);
    FDialog->mniNy->trigger();
    Skriv(FGrid, Kolonne(FGrid, QStringLiteral("loebenr")), 0, QStringLiteral("3"));
    Skriv(FGrid, Kolonne(FGrid, QStringLiteral("driftsgrenTekst")), 0, QStringLiteral("Handel"));
    EXPECT_FALSE(FGrid->UpdateCurrentRow());
    EXPECT_TRUE(FDialog->frameErrorPanel->HarFejlkode(1218017));
    // The line took its chart from the radio button, and the refused commit changed neither that
    // nor the typed text.
    EXPECT_EQ(static_cast<TDriftsgrenStateCO *>(Linie(FGrid, 0))->kontoplan(), 5);
    EXPECT_EQ(static_cast<TDriftsgrenStateCO *>(Linie(FGrid, 0))->driftsgrenTekst(), QStringLiteral("Handel"));
    // Both steps are needed before the chart changes: the undo takes back the row, the rollback
    // drops what the edit session still holds.
    FDialog->mniFortryd->trigger();
    FDialog->esMain->Rollback();

    FDialog->rbLandbrug->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(FGrid->GetObjectList()->Count(), 8);
    FDialog->mniNy->trigger();
    // A new line is placed last, so with eight demo lines its index is 8.
    const int ny = int(FGrid->GetObjectList()->Count()) - 1;
    Skriv(FGrid, Kolonne(FGrid, QStringLiteral("loebenr")), ny, QStringLiteral("9"));
    Skriv(FGrid, Kolonne(FGrid, QStringLiteral("driftsgrenTekst")), ny, QStringLiteral("Handel"));
    ASSERT_TRUE(FGrid->UpdateCurrentRow()) << PanelTekst(FDialog->frameErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM driftsgren WHERE kontoplan_nr = 1 AND loebenr = 9 AND tekst = 'Handel'"), 1);

    // A running number another standard property of the chart has is the server's to refuse.
    FDialog->mniNy->trigger();
    const int igen = int(FGrid->GetObjectList()->Count()) - 1;
    Skriv(FGrid, Kolonne(FGrid, QStringLiteral("loebenr")), igen, QStringLiteral("2"));
    Skriv(FGrid, Kolonne(FGrid, QStringLiteral("driftsgrenTekst")), igen, QStringLiteral("Igen"));
    EXPECT_FALSE(FGrid->UpdateCurrentRow());
    EXPECT_TRUE(FDialog->frameErrorPanel->HarFejlkode(1218013));
    // Eight demo lines plus number 9; the refused duplicate of number 2 added nothing.
    EXPECT_EQ(Count("SELECT count(*) FROM driftsgren WHERE kontoplan_nr = 1"), 9);
}

TEST_F(FDriftsgreneTest, ChangingTheBasisPropertyOfASavedOneAsksFirst)
{
    struct TCase
    {
        const char *Name;
        const char *Ny;
        int Svar;
        const char *Spurgt; // a text of the question
        qint64 Gemt;
    };
    // The cases build on each other and must stay in this order: No leaves 3001, Yes then stores
    // 3002, and "0" finally removes the basis that the second case stored.
    const TCase cases[] = {
        {"another property, No", "3002", KOVMessageBox::IDNO, "3002", 3001},
        {"another property, Yes", "3002", KOVMessageBox::IDYES, "3002", 3002},
        {"none, Yes", "0", KOVMessageBox::IDYES, "ikke længere", 0},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        FBeskeder.clear();
        FSvar = c.Svar;
        ASSERT_GE(GaaTil(1), 0);
        Skriv(FGrid, Kolonne(FGrid, QStringLiteral("basisEjendom")), GaaTil(1), QString::fromLatin1(c.Ny));
        const bool gemt = FGrid->UpdateCurrentRow();
        // Must be fatal, because first() on an empty list is not allowed.
        ASSERT_EQ(FBeskeder.size(), 1);
        EXPECT_TRUE(FBeskeder.first().startsWith(QString::fromUtf8("Bekræft|"))) << FBeskeder.first().toStdString();
        EXPECT_TRUE(FBeskeder.first().contains(QString::fromUtf8(c.Spurgt))) << FBeskeder.first().toStdString();
        EXPECT_EQ(gemt, c.Svar == KOVMessageBox::IDYES);
        EXPECT_EQ(Basis(1), c.Gemt);
        // After No the refused value is still in the row; unless it is undone, the cell edit
        // cancelled and the session rolled back, the next case would start from it.
        if (!gemt) {
            FDialog->mniFortryd->trigger();
            FGrid->CancelCellEdit();
            FDialog->esMain->Rollback();
        }
    }
    // With no basis stored, a new one is set without a question.
    FBeskeder.clear();
    // GaaTil runs while the arguments are evaluated, so row 2 is current before Skriv types. FSvar
    // is still Yes here, so only the empty FBeskeder shows that no question came.
    Skriv(FGrid, Kolonne(FGrid, QStringLiteral("basisEjendom")), GaaTil(2), QStringLiteral("3002"));
    EXPECT_TRUE(FGrid->UpdateCurrentRow());
    EXPECT_TRUE(FBeskeder.isEmpty());
    EXPECT_EQ(Basis(2), 3002);
}

TEST_F(FDriftsgreneTest, DeletingAsksAndNoDeletesNothing)
{
    ASSERT_GE(GaaTil(7), 0);
    FSvar = KOVMessageBox::IDNO;
    FDialog->mniSlet->trigger();
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_TRUE(FBeskeder.first().contains(QStringLiteral("Maskinstation")));
    EXPECT_EQ(Count("SELECT count(*) FROM driftsgren WHERE loebenr = 7"), 1);
    EXPECT_EQ(FGrid->GetObjectList()->Count(), 8);

    FSvar = KOVMessageBox::IDYES;
    // The row stayed current after No, so the same action can be triggered again without GaaTil.
    FDialog->mniSlet->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(Count("SELECT count(*) FROM driftsgren WHERE loebenr = 7"), 0);
    EXPECT_EQ(FGrid->GetObjectList()->Count(), 7);
}

TEST_F(FDriftsgreneTest, TilknytKontiShowsTheLinkedAccountsAndKeepsThem)
{
    ASSERT_GE(GaaTil(1), 0);
    bool vist = false;
    // Registered before the trigger below, since the handler does its work while that call is
    // showing the dialog.
    I<TfrmKontoplanDialog>([&](TfrmKontoplanDialog *Dialog) {
        vist = true;
        TFmKontoplan *frame = Dialog->frameKontoplan;
        ASSERT_TRUE(VentPaa([frame] { return frame->faerdig() && !frame->henter(); }, 10000));
        EXPECT_TRUE(Dialog->windowTitle().endsWith(QStringLiteral("[Planteavl]")));
        frame->GaaTilKonto(101000);
        // While a fetch runs the current account can be null or another one, so the wait ends only
        // when fetching has stopped and the account is the right one. 101000 is account 1010 with
        // specification 00, that is 1010 * 100 + 0.
        ASSERT_TRUE(VentPaa(
            [frame] {
                const TKontoStateCO *konto = frame->AktuelKonto();
                return !frame->henter() && konto && konto->kontonummer()->AsInteger() == 101000;
            },
            10000));
        const TKontoStateCO *konto = frame->AktuelKonto();
        EXPECT_TRUE(konto->anvendtKode()) << "1010 00 is linked";
        Dialog->pbLuk->click();
    });
    FDialog->mniKontoplan->trigger();
    // Without this the test would pass even if the dialog never opened and none of the checks in
    // the handler ran.
    EXPECT_TRUE(vist);
    // Showing and closing the account dialog must leave the stored link in place.
    EXPECT_EQ(Count("SELECT count(*) FROM driftsgren_konto k JOIN driftsgren d ON d.id = k.driftsgren_id WHERE "
                    "d.loebenr = 1 AND d.kontoplan_nr = 1 AND k.kontogrund = 1010 AND k.kontospec = 0"),
        1);
}

} // namespace FDriftsgreneTest
} // namespace StandinTest
