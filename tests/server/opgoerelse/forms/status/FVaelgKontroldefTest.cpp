// "Vælg kontroldefinition" against the stand-in's control definitions 101 to 105: "G&å til nummer" moves
// to the number or the next one (1203201), to the first when none is as large (1203202); Enter in the grid
// takes the row over, "L&uk" takes nothing; the general account summaries have their own caption.

#include <memory>

#include <QLineEdit>
#include <QPushButton>

#include "common/VedDialog.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_co.h"
#include "modules/opgoerelse/forms/status/FVaelgKontroldef.h"
#include "server/opgoerelse/forms/AnalyseDialogFixture.h"

namespace StandinTest {
namespace FVaelgKontroldefTest {

class VaelgKontroldefTest : public AnalyseDialogTest
{
protected:
    void SetUp() override
    {
        AnalyseDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        LogInd(QStringLiteral("DEMO"), 10);
    }

    static int AktueltNummer(TfrmVaelgKontroldef *Dialog)
    {
        const auto *d = dynamic_cast<const TKontrolDefinitionOversigtStateCO *>(
            Dialog->grMain->GetObjectList()->Objects(Dialog->grMain->Row() - Dialog->grMain->FixedRows()));
        return d ? d->nummer() : -1;
    }
};

TEST_F(VaelgKontroldefTest, GoingToANumberFindsItOrTheNextOrTheFirstWithTheirErrors)
{
    TfrmVaelgKontroldef dialog(nullptr, true, 0, 0);
    Vis(&dialog);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Vælg kontroldefinition"));
    ASSERT_EQ(dialog.grMain->GetObjectList()->Count(), 5);
    const struct
    {
        const char *Tekst;
        int Nummer;
        int Fejl;
    } cases[] = {
        {"103", 103, 0},
        {"100", 101, TfrmVaelgKontroldef::IkkeFundetNaeste},
        {"104", 104, 0},
        {"200", 101, TfrmVaelgKontroldef::IkkeFundetFoerste},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Tekst);
        dialog.edGaaTilNummer->setFocus();
        dialog.edGaaTilNummer->selectAll();
        QTest::keyClicks(dialog.edGaaTilNummer, QString::fromLatin1(c.Tekst));
        QTest::keyClick(dialog.edGaaTilNummer, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(AktueltNummer(&dialog), c.Nummer);
        EXPECT_EQ(PanelKode(dialog.fmErrorPanel), c.Fejl);
        EXPECT_TRUE(dialog.grMain->hasFocus());
        EXPECT_FALSE(dialog.fmErrorPanel->HarLinier() && dialog.fmErrorPanel->LinjeTekst(0).isEmpty())
            << "every code shown has its text";
    }
}

TEST_F(VaelgKontroldefTest, EnterInTheGridTakesTheRowOverAndCloseTakesNothing)
{
    QObject vent;
    bool aabnet = false;
    VedDialog<TfrmVaelgKontroldef>(&vent, [&aabnet](TfrmVaelgKontroldef *Dialog) {
        aabnet = true;
        // The number to go to was given: the dialog is there already.
        QTest::qWait(50);
        EXPECT_EQ(AktueltNummer(Dialog), 102);
        EXPECT_TRUE(Dialog->pbOverfoer->isDefault());
        QTest::keyClick(Dialog->grMain, Qt::Key_Return);
    });
    EXPECT_EQ(TfrmVaelgKontroldef::VaelgKontroldefinition(nullptr, true, 0, 102), 102);
    EXPECT_TRUE(aabnet);

    VedDialog<TfrmVaelgKontroldef>(&vent, [](TfrmVaelgKontroldef *Dialog) {
        EXPECT_EQ(Dialog->windowTitle(), QString::fromUtf8("Vælg generel kontoopsamling"));
        EXPECT_EQ(Dialog->grMain->GetObjectList()->Count(), 2);
        QTest::mouseClick(Dialog->pbLuk, Qt::LeftButton);
    });
    EXPECT_EQ(TfrmVaelgKontroldef::VaelgKontroldefinition(nullptr, true, 1, 0), -1);
}

} // namespace FVaelgKontroldefTest
} // namespace StandinTest
