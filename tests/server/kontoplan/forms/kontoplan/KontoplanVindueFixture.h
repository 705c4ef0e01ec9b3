#pragma once

// Declares KontoplanVindueTest: the chart-of-accounts window tests' fixture, which logs on as a user does,
// opens the window "Kontoplan" from the main menu and waits for its first load.

#include <QAction>
#include <QTest>

#include "common/VentPaa.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplan.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {

class KontoplanVindueTest : public KasseModulTest
{
protected:
    static constexpr int kVentMs = 20000;

    // DEMO on Østergård (10001), the window opened and loaded; null when it did not open.
    TfrmKontoplan *Aabn()
    {
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
        if (HasFatalFailure())
            return nullptr;
        FHovedvindue->findChild<QAction *>(QStringLiteral("mniKontoplan"))->trigger();
        TfrmKontoplan *form = nullptr;
        EXPECT_TRUE(VentPaa(
            [&] { return (form = qobject_cast<TfrmKontoplan *>(FHovedvindue->AktueltModul())) != nullptr; }, kVentMs));
        if (form)
            Indlaest(form);
        return form;
    }

    static void Indlaest(TfrmKontoplan *Form)
    {
        TFmKontoplan *frame = Form->frameMain;
        EXPECT_TRUE(VentPaa([frame] { return frame->faerdig() && !frame->henter(); }, kVentMs));
        Vent();
    }
};

} // namespace StandinTest
