#pragma once

// Declares KasseModulTest: the cash-book module tests that run as the user does, through the log-on
// dialog and the main window. Message boxes are answered with FSvar and recorded; dialogs that the
// screens open on their own are declined unless the test waits for their class.

#include <memory>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include "common/VentPaa.h"
#include "controls/Q27Dialog.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVMessagingBox.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FLogon.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/Modules.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "server/StandinFixture.h"

namespace StandinTest {

class KasseModulTest : public StandinTest
{
protected:
    KasseModulTest() { FProductionIsStandin = true; }

    void SetUp() override
    {
        RegisterModules();
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        FSystem->SetConnectHandler(nullptr);
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            FFlag.append(Request.Flags);
            return FSvar;
        });
        FDialogLukker = new QTimer;
        QObject::connect(FDialogLukker, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (dialog && !FVentedeDialoger.contains(QString::fromLatin1(dialog->metaObject()->className())))
                dialog->reject();
        });
        FDialogLukker->start(50);
    }

    void TearDown() override
    {
        delete FDialogLukker;
        if (FHovedvindue) {
            // The program ends: the module closes without asking.
            FSystem->SetprogramAfsluttes(true);
            SetApplicationMainForm(nullptr);
            SetSystemKlasse(nullptr);
            FHovedvindue.reset();
            SetSystemKlasse(FSystem);
        }
        // A window freed later still holds its list threads, which call the server until it is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetMessageBoxHook(nullptr);
        // A test that installed the no-connection dialog leaves none behind to wait for an answer.
        TSystemKlasse::SetNoConnectionDialog({});
        StandinTest::TearDown();
    }

    // Logs on with a property and waits for task selection.
    void LogInd(const QString &Bruger, const QString &Kode, const QString &Ejendom)
    {
        TfrmLogon logon;
        logon.SetArgumenter({});
        logon.show();
        ASSERT_TRUE(VentPaa([&] { return logon.edUser->isEnabled(); }, 20000));
        QTest::keyClicks(logon.edUser, Bruger);
        QTest::keyClicks(logon.edPassword, Kode);
        QTest::keyClicks(logon.edEjendom, Ejendom);
        QTest::mouseClick(logon.pbLogon, Qt::LeftButton);
        // A refused log-on names its error and the server's last requests.
        ASSERT_EQ(logon.result(), Q27ModalResult::mrOk) << logon.frameErrorpanel->LinjeTekst(0).toStdString() << '\n'
                                                        << FServer->Log().right(3000).toStdString();
        FHovedvindue = std::make_unique<TfrmMainForm>();
        SetApplicationMainForm(FHovedvindue.get());
        FHovedvindue->resize(1280, 800);
        FHovedvindue->show();
        QApplication::setActiveWindow(FHovedvindue.get());
        FHovedvindue->StartOpgavevalg();
        ASSERT_TRUE(VentPaa([this] { return Opgavevalg(); }, 10000));
        Vent();
    }

    bool Opgavevalg() const { return qobject_cast<TfrmOpgavevalg *>(FHovedvindue->AktueltModul()) != nullptr; }

    static void Vent()
    {
        QTest::qWait(100);
        TKOVIdle::Instance()->Idle();
    }

    std::unique_ptr<TfrmMainForm> FHovedvindue;
    QTimer *FDialogLukker = nullptr;
    QStringList FVentedeDialoger;
    QStringList FBeskeder;
    QList<int> FFlag;
    int FSvar = KOVMessageBox::IDYES;
};

} // namespace StandinTest
