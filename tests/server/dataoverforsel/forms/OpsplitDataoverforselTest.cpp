// The split screen's "Dataoverførsel s&øg kontering" against the stand-in, as DEMO on Østergård (10001): a
// part row of no delivery opens the search without a text, Enter lists the property's rules, and "Ov&erfør"
// puts the chosen rule's account into the part.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/KonteringsreglStateCO.h"
#include "modules/dataoverforsel/forms/DataoverforselModule.h"
#include "modules/dataoverforsel/forms/regler/FDataoverforselSogKontering.h"
#include "modules/kasseregistrering/forms/FOpsplitPostering.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"
#include "server/kasseregistrering/forms/OpsplitFixture.h"

namespace StandinTest {
namespace OpsplitDataoverforselTest {

// Handed to DemoPostering to pick the posting that the test splits.
constexpr int kOpsplitBilag = 2;

// Two modal dialogs are nested here. Vis opens the split screen, and the callback given to FVenter
// drives it; from inside that callback the menu action opens the search dialog, which VedDialog's
// callback drives. Each callback has to be in place before the call that opens its dialog.
class OpsplitDataoverforselTest : public KasseDialogTest
{
protected:
    int Ejendom() const override { return 10001; }

    void SetUp() override
    {
        RegisterDataoverforselModule();
        KasseDialogTest::SetUp();
    }

    void TearDown() override
    {
        // The waiter's callback captures locals of the test body by reference, and they are gone
        // by now, so it is stopped before anything else is taken down.
        FVenter.Stop();
        FreeAndNilObjectList(FSide);
        KasseDialogTest::TearDown();
    }

    TKOVObjectList *FSide = nullptr;
    TModalDialogVenter<TfrmOpsplitPostering> FVenter;
};

TEST_F(OpsplitDataoverforselTest, TheSearchedRulesAccountGoesIntoThePart)
{
    TEksternposteringStateCO *hoved = DemoPostering(FSystem, FSide, kOpsplitBilag);
    ASSERT_NE(hoved, nullptr);
    // An ASSERT_ inside a lambda leaves just that lambda, so the results are carried out in these
    // two locals. Their starting values fail the checks after Vis if a dialog never came.
    int delKonto = 0;
    bool soegt = false;
    FVenter.Ved([&](TfrmOpsplitPostering *Skaerm) {
        SkrivCelle(Skaerm, 1, TfrmOpsplitPostering::kolTekst, QStringLiteral("Diesel"));
        TEksternposteringStateCO *del = Skaerm->AktuelPostering();
        ASSERT_NE(del, nullptr);
        VedDialog<TfrmDataoverforselSogKontering>(Skaerm, [&](TfrmDataoverforselSogKontering *D) {
            soegt = true;
            EXPECT_TRUE(D->eVaretekst->text().isEmpty()) << "a part names no delivery";
            D->eVaretekst->setFocus();
            QTest::keyClick(D->eVaretekst, Qt::Key_Return);
            ASSERT_GT(D->gKonti->GetObjectList()->Count(), 0);
            ASSERT_EQ(D->AktuelRegel()->kontonummer()->AsInteger(), 321000);
            // A click on a disabled button does nothing, so the test waits up to five seconds for
            // it to be enabled.
            ASSERT_TRUE(VentPaa([D] { return D->btnOverfoer->isEnabled(); }, 5000));
            QTest::mouseClick(D->btnOverfoer, Qt::LeftButton);
        });
        Skaerm->mniDataoverforselSogKontering->trigger();
        // Read while the screen is still open, since the part was taken from it; the reject then
        // leaves the screen without accepting the split.
        delKonto = del->kontonummer()->AsInteger();
        Skaerm->reject();
    });
    TfrmOpsplitPostering::Vis(nullptr, nullptr, hoved);
    EXPECT_TRUE(soegt);
    EXPECT_EQ(delKonto, 321000);
}

} // namespace OpsplitDataoverforselTest
} // namespace StandinTest
