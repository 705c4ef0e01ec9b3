// The administration dialogs against the stand-in, opened modally over the main window by the district
// consultant DEMO on Østergård (10001): Escape on the control that has the focus when a dialog opens
// closes it with Cancel, and no two of its controls or menu items share a mnemonic.

#include <functional>

#include <QTest>

#include "common/Mnemonikker.h"
#include "common/VedDialog.h"
#include "controls/FStdTexboxDialog.h"
#include "modules/hovedmodul/forms/ejendomme/FGenopretEjendom.h"
#include "modules/hovedmodul/forms/ejendomme/FKassebogModtaget.h"
#include "modules/hovedmodul/forms/kreds/FVaelgKreds.h"
#include "modules/hovedmodul/forms/stamdata/FISSammensaetning.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace HovedmodulDialogerTest {

// Opens each dialog of a table with exec() and drives it from a callback that runs while exec()
// blocks. The table holds functions rather than dialogs, so each dialog is built only when its
// turn comes and the callback is in place. The callback checks the mnemonics and the focus and
// sends Escape; the loop then checks the result exec() returned.
class HovedmodulDialogerTest : public KasseModulTest
{
protected:
    void SetUp() override
    {
        KasseModulTest::SetUp();
        // A failed ASSERT in the base SetUp does not stop this one, so the login is skipped by
        // hand.
        if (HasFatalFailure())
            return;
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
        FSystem->SetopgaveValgFradato(DemoDato(0, 101));
        FSystem->SetopgaveValgTildato(DemoDato(0, 1231));
    }

    template<class F>
    std::function<int()> Aabn()
    {
        return [this] {
            F dialog(FHovedvindue.get());
            return dialog.exec();
        };
    }
};

TEST_F(HovedmodulDialogerTest, EscapeIsCancelAndNoTwoControlsShareAMnemonic)
{
    // Captured by reference in the last entry, so it must outlive the table.
    QString ean;
    const struct
    {
        const char *Klasse;
        std::function<int()> Vis;
    } dialoger[] = {
        {"TfrmKassebogModtaget", Aabn<TfrmKassebogModtaget>()},
        {"TfrmGenopretEjendom", Aabn<TfrmGenopretEjendom>()},
        {"TfrmVaelgKreds", Aabn<TfrmVaelgKreds>()},
        {"TfrmISSammensaetning", Aabn<TfrmISSammensaetning>()},
        {"TfrmStdTexboxDialog",
            [this, &ean] {
                return TfrmStdTexboxDialog::VisStdTekstboksDialog(
                    FHovedvindue.get(), QStringLiteral("Indtast EAN nr. igen"), QStringLiteral("EAN nr."), ean, 13, 0);
            }},
    };
    for (const auto &d : dialoger) {
        SCOPED_TRACE(d.Klasse);
        FVentedeDialoger = QStringList{QString::fromLatin1(d.Klasse)};
        bool vist = false;
        // Set up before d.Vis(), which does not return until the dialog is closed.
        VedDialog<TfrmQ27Dialog>(FHovedvindue.get(), [&vist](TfrmQ27Dialog *Dialog) {
            vist = true;
            Vent();
            EXPECT_EQ(DelteMnemonikker(Dialog).join(QLatin1Char('\n')).toStdString(), "");
            QWidget *fokus = QApplication::focusWidget();
            EXPECT_TRUE(fokus && fokus->window() == Dialog) << "the dialog has the focus";
            // Escape goes to the focused control, since a control that swallows the key would keep
            // the dialog open. Without focus in the dialog, the dialog gets it.
            QTest::keyClick(fokus && fokus->window() == Dialog ? fokus : Dialog, Qt::Key_Escape);
            // Ends a dialog that ignored Escape, so that the test fails on 99 instead of hanging
            // in exec().
            if (Dialog->isVisible())
                Dialog->done(99);
        });
        EXPECT_EQ(d.Vis(), Q27ModalResult::mrCancel);
        // The checks in the callback count for nothing if it never ran; this catches that.
        EXPECT_TRUE(vist);
    }
}

} // namespace HovedmodulDialogerTest
} // namespace StandinTest
