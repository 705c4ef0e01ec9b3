// The settings dialog: its pages, and "&Luk" closing it as confirmed.

#include <memory>

#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "client/kasseregistrering/KasseregistreringTestFixture.h"
#include "controls/Q27PageControl.h"
#include "modules/bankdata/forms/BankdataModule.h"
#include "modules/kasseregistrering/forms/FIndstillinger.h"
#include "modules/kasseregistrering/forms/KasseregistreringModule.h"
#include "modules/kontokoblinger/forms/KontokoblingerModule.h"

namespace FIndstillingerTest {

class FIndstillingerTest : public kassetest::TKasseregistreringTest
{
protected:
    // The dialog's pages come from several modules, so their registrations are added to those of
    // the base fixture before a test opens the dialog.
    void RegisterClasses() override
    {
        TKasseregistreringTest::RegisterClasses();
        RegisterKasseregistreringModule();
        RegisterKontokoblingerModule();
        RegisterBankdataModule();
    }
};

// The dialog is modal and blocks the test, so the checks and the click must run from inside its
// own event loop.
TEST_F(FIndstillingerTest, TheDialogShowsItsThreePagesAndLukClosesItConfirmed)
{
    FSystem->SetaktuelBrugertype(30);
    // Set inside the timer's function, where an assertion leaves just that function; checking it
    // afterwards shows that the dialog was really found.
    bool set = false;
    // Queued before the dialog opens. The zero timer fires once the dialog's event loop runs, and
    // by then it is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TfrmIndstillinger *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        set = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Indstillinger"));
        ASSERT_EQ(dialog->pcIndstillinger->count(), 3);
        EXPECT_EQ(dialog->pcIndstillinger->tabText(0), QStringLiteral("Kasseregistrering"));
        EXPECT_EQ(dialog->pcIndstillinger->tabText(1), QStringLiteral("Efterposteringer"));
        EXPECT_EQ(dialog->pcIndstillinger->tabText(2), QString::fromUtf8("Åbning af kontoplaner"));
        dialog->btnLuk->click();
    });
    // Returns after the click on btnLuk has ended the dialog, and true is the confirmed result.
    EXPECT_TRUE(VisIndstillinger(nullptr));
    EXPECT_TRUE(set);
}

} // namespace FIndstillingerTest
