// The pick list "Fordelingskoder" against the stand-in, as DEMO on 10001: the codes of the default task
// kind and all codes listed, "Ov&erfør" handing the current code over with a reference of its own, "L&uk"
// and a dialog that may not choose leaving the caller's code alone, and a caller's list shown as it is.

#include <QPushButton>
#include <QTest>

#include "controls/Q27BudgetGrid.h"
#include "interfaces/budget/co/MaanedsFordelingsStateCO.h"
#include "kovtools/KOVList.h"
#include "modules/budget/forms/BudgetModule.h"
#include "modules/budget/forms/dialoger/FMaanedsFordelingsKodeDialog.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"

namespace StandinTest {
namespace FMaanedsFordelingsKodeDialogTest {

// Drives a modal pick dialog through its static Vaelg function and checks both the codes listed
// and what ends up in the caller's pointer. The call returns only when the dialog has closed, so
// each test passes a step that FVenter runs inside the open dialog. The pointer is input and
// output at once: a transfer sets it to an object the caller must release, while the other endings
// leave it as it was.
class FMaanedsFordelingsKodeDialogTest : public KasseDialogTest
{
protected:
    int Ejendom() const override { return 10001; }

    void SetUp() override
    {
        // The budget module is registered first, so that it is in place when the base SetUp runs.
        RegisterBudgetModule();
        KasseDialogTest::SetUp();
    }

    void TearDown() override
    {
        // Vaelg stops the waiter itself, but an exception out of the dialog would skip that, so it
        // is stopped here too.
        FVenter.Stop();
        KasseDialogTest::TearDown();
    }

    // Runs Vaelg with Trin acting in the shown dialog (which is cancelled when Trin leaves it open).
    bool Vaelg(const std::function<void(TfrmMaanedsFordelingsKodeDialog *)> &Trin, TMaanedsFordelingsStateCO *&Valgt,
        bool MaaVaelge, bool EfterOpgaveType, const TKOVObjectList *Liste = nullptr)
    {
        FVenter.Ved([Trin](TfrmMaanedsFordelingsKodeDialog *D) {
            Trin(D);
            // A step may only look, or return early on a failed assertion; without this cancel the
            // dialog would stay open and Vaelg would not return.
            if (D->isVisible())
                D->done(Q27ModalResult::mrCancel);
        });
        const bool valgt = TfrmMaanedsFordelingsKodeDialog::Vaelg(nullptr, Valgt, MaaVaelge, EfterOpgaveType, Liste);
        FVenter.Stop();
        return valgt;
    }

    // The codes come in grid order, so an index in the result is also the line's offset below the
    // fixed rows. No list gives an empty result.
    static QList<int> Koder(TfrmMaanedsFordelingsKodeDialog *D)
    {
        QList<int> koder;
        const TKOVObjectList *liste = D->grMain->GetObjectList();
        for (int i = 0; liste && i < liste->Count(); ++i)
            koder.append(static_cast<TMaanedsFordelingsStateCO *>(liste->Objects(i))->kode());
        return koder;
    }

    static void GaaTilKode(TfrmMaanedsFordelingsKodeDialog *D, int Kode)
    {
        // With one fixed row, a code at index 1 is on grid row 2. If the code is missing, the
        // assertion leaves only this helper: the cursor stays put and the calling step goes on.
        const int i = Koder(D).indexOf(Kode);
        ASSERT_GE(i, 0) << Kode;
        D->grMain->GotoCell(1, D->grMain->FixedRows() + i);
    }

    TModalDialogVenter<TfrmMaanedsFordelingsKodeDialog> FVenter;
};

TEST_F(FMaanedsFordelingsKodeDialogTest, ListsTheCodesAndTransfersTheCurrentOne)
{
    // Both readings: the default task kind's codes, and every code.
    for (const bool efterOpgaveType : {true, false}) {
        TMaanedsFordelingsStateCO *valgt = nullptr;
        const bool ok = Vaelg(
            [efterOpgaveType](TfrmMaanedsFordelingsKodeDialog *D) {
                EXPECT_EQ(D->windowTitle(), QStringLiteral("Fordelingskoder"));
                // Both passes save to the same path, so the picture that remains is from the
                // second one, with every code listed.
                if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
                    D->grab().save(sti);
                const QList<int> koder = Koder(D);
                for (const int kode : {1, 2, 3, 4, 96, 102})
                    EXPECT_TRUE(koder.contains(kode)) << kode;
                EXPECT_EQ(koder.contains(99), !efterOpgaveType) << "the expected-result code is not the default kind's";
                EXPECT_TRUE(D->btnOverfoer->isEnabled());
                EXPECT_FALSE(D->grMain->KOVEditable());
                EXPECT_EQ(D->grMain->Cells(0, 0), QStringLiteral("Fordelingskode"));
                EXPECT_EQ(D->grMain->Cells(1, 0), QStringLiteral("Tekst"));
                GaaTilKode(D, 2);
                QTest::mouseClick(D->btnOverfoer, Qt::LeftButton);
            },
            valgt, true, efterOpgaveType);
        ASSERT_TRUE(ok) << efterOpgaveType;
        ASSERT_NE(valgt, nullptr);
        EXPECT_EQ(valgt->kode(), 2);
        EXPECT_FALSE(valgt->tekst().isEmpty());
        EXPECT_GE(valgt->pctArray().size(), 12);
        // Each successful pass hands over a reference, which is released here before the next pass
        // starts with a null pointer.
        TKOVForretningsKlasse::Free(valgt);
    }
}

TEST_F(FMaanedsFordelingsKodeDialogTest, CloseOrAListThatMayNotChooseLeaveTheCallersCode)
{
    // The object serves as an identity: the checks below compare pointers, so even a replacement
    // with equal content would fail.
    auto *tidligere = CreateNew<TMaanedsFordelingsStateCO>();
    tidligere->Setkode(77);
    TMaanedsFordelingsStateCO *valgt = tidligere;

    // "L&uk" after moving in the grid.
    EXPECT_FALSE(Vaelg(
        [](TfrmMaanedsFordelingsKodeDialog *D) {
            // Moving to another code first shows that the current line is not handed over on
            // closing.
            GaaTilKode(D, 4);
            QTest::mouseClick(D->btnLuk, Qt::LeftButton);
        },
        valgt, true, true));
    EXPECT_EQ(valgt, tidligere);

    // May not choose: only "L&uk" works.
    EXPECT_FALSE(Vaelg(
        [](TfrmMaanedsFordelingsKodeDialog *D) {
            EXPECT_FALSE(Koder(D).isEmpty());
            EXPECT_FALSE(D->btnOverfoer->isEnabled());
            GaaTilKode(D, 3);
            // Qt ignores click() on a disabled button, so the dialog is still open afterwards and
            // the wrapper cancels it.
            D->btnOverfoer->click();
            EXPECT_TRUE(D->isVisible()) << "a disabled transfer does not close the dialog";
        },
        valgt, false, true));
    EXPECT_EQ(valgt, tidligere);
    TKOVForretningsKlasse::Free(tidligere);
}

TEST_F(FMaanedsFordelingsKodeDialogTest, ShowsTheCallersListAndAnEmptyOneChoosesNothing)
{
    TKOVObjectList liste;
    auto *egen = CreateNew<TMaanedsFordelingsStateCO>();
    egen->Setkode(55);
    egen->Settekst(QStringLiteral("Egen"));
    liste.Add(egen);
    TMaanedsFordelingsStateCO *valgt = nullptr;
    EXPECT_TRUE(Vaelg(
        [](TfrmMaanedsFordelingsKodeDialog *D) {
            EXPECT_EQ(Koder(D), QList<int>({55})) << "the caller's codes, not the server's";
            QTest::mouseClick(D->btnOverfoer, Qt::LeftButton);
        },
        valgt, true, true, &liste));
    EXPECT_EQ(valgt, egen);
    // valgt and egen are the same object, not a copy. This releases the reference that came with
    // the transfer; the list keeps its own.
    TKOVForretningsKlasse::Free(valgt);
    EXPECT_EQ(liste.Count(), 1) << "the caller's list stays the caller's";

    TKOVObjectList tom;
    valgt = nullptr;
    EXPECT_FALSE(Vaelg(
        [](TfrmMaanedsFordelingsKodeDialog *D) {
            EXPECT_TRUE(Koder(D).isEmpty());
            // With no current line the button still closes the dialog, but Vaelg returns false and
            // the pointer stays null.
            QTest::mouseClick(D->btnOverfoer, Qt::LeftButton);
            EXPECT_FALSE(D->isVisible());
        },
        valgt, true, true, &tom));
    EXPECT_EQ(valgt, nullptr);
    liste.ClearItems();
}

} // namespace FMaanedsFordelingsKodeDialogTest
} // namespace StandinTest
