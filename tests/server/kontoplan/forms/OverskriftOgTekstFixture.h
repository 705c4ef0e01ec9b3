#pragma once

// Declares KontoplanDialogTest: the fixture of the heading, supplementary-text and used-mark dialogs, the
// bank-data dialogs' fixture on Østergård (10001) as DEMO with the chart-of-accounts module registered;
// a test adds its own data in Forbered.

#include "modules/kontoplan/forms/KontoplanModule.h"
#include "server/bankdata/forms/BankdataOpsaetningFixture.h"

namespace StandinTest {

class KontoplanDialogTest : public BankdataOpsaetningTest
{
protected:
    void SetUp() override
    {
        RegisterKontoplanModule();
        BankdataOpsaetningTest::SetUp();
        if (HasFatalFailure())
            return;
        Forbered();
    }

    // Runs once the property is open.
    virtual void Forbered() { }
};

} // namespace StandinTest
