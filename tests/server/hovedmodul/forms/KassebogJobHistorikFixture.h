#pragma once

// Declares HovedmodulSkaermTest: the master-data screens opened from the main window's menu by the
// district consultant DEMO (user type 10) with Østergård (10001) chosen, the modal dialogs of class
// TDialog left open for FVenter to act on, and the count of the server's calls of an operation.

#include <QString>

#include "server/kasseregistrering/forms/KasseDialogFixture.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {

template<class TDialog>
class HovedmodulSkaermTest : public KasseModulTest
{
protected:
    void SetUp() override
    {
        KasseModulTest::SetUp();
        if (HasFatalFailure())
            return;
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
        FVentedeDialoger << QString::fromLatin1(TDialog::staticMetaObject.className());
    }

    void TearDown() override
    {
        FVenter.Stop();
        KasseModulTest::TearDown();
    }

    // How many calls of Operation the server's log holds so far.
    int Kald(const char *Operation) const { return int(FServer->Log().count(QString::fromLatin1(Operation))); }

    TModalDialogVenter<TDialog> FVenter;
};

} // namespace StandinTest
