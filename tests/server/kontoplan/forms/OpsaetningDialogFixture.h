#pragma once

// Declares OpsaetningDialogTest: the setup dialogs of the chart-of-accounts module against the stand-in,
// as DEMO with Østergård (10001) open, each opened through its entry as the main window opens it.

#include <functional>

#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Dialog.h"
#include "modules/kontoplan/forms/KontoplanModule.h"
#include "modules/opsaetning/businessclasses/OpsaetningRegistration.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"

namespace StandinTest {

template<class TDialog>
class OpsaetningDialogTest : public KasseDialogTest
{
protected:
    int Ejendom() const override { return 10001; }

    void SetUp() override
    {
        // The start-up registers them before any module; the dialogs' controllers find their classes by name.
        RegisterOpsaetningClasses();
        RegisterKontoplanModule();
        KasseDialogTest::SetUp();
    }

    void TearDown() override
    {
        FVenter.Stop();
        KasseDialogTest::TearDown();
    }

    // Runs the dialog's entry Vis; once Klar says the dialog has read what it shows, runs Action. Answers
    // what Vis answered; a dialog the action leaves open is cancelled.
    bool VisDialog(const std::function<bool()> &Vis, const std::function<bool(TDialog *)> &Klar,
        const std::function<void(TDialog *)> &Action)
    {
        FVenter.Ved([Klar, Action](TDialog *Dialog) {
            EXPECT_TRUE(VentPaa([&] { return Klar(Dialog); }, 5000));
            Action(Dialog);
            if (Dialog->isVisible())
                Dialog->done(Q27ModalResult::mrCancel);
        });
        const bool ok = Vis();
        FVenter.Stop();
        return ok;
    }

    TModalDialogVenter<TDialog> FVenter;
};

} // namespace StandinTest
