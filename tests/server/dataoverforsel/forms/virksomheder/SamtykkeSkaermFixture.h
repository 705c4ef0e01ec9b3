#pragma once

// Declares SamtykkeSkaermTest: the consents' and companies' screens against the stand-in, logged on, with every
// message box's text kept in FSpurgt and the box answered with FSvar, and a round of the event loop that waits
// as the program's does, in which the screens' idle steps run.

#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include "kovtools/KOVSystemClass.h"
#include "modules/dataoverforsel/forms/DataoverforselModule.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {

class SamtykkeSkaermTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterDataoverforselModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FSpurgt << Request.Text;
            return FSvar;
        });
    }

    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        StandinPaaloggetTest::TearDown();
    }

    static void LoebEnRunde()
    {
        QEventLoop loekke;
        QTimer::singleShot(10, &loekke, &QEventLoop::quit);
        loekke.exec();
    }

    QStringList FSpurgt;
    int FSvar = KOVMessageBox::IDYES;
};

} // namespace StandinTest
