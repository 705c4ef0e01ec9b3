#pragma once

// Declares TModalDialogVenter, KasseDialogTest and KasseSkaermTest.
//
// What the cash-book dialog tests share: a waiter that runs an action on the first modal dialog of a
// class once it is shown (polling the event loop for as long as the waiter lives), a fixture logged on
// to the stand-in as the district consultant DEMO with a demo property open, and one that adds a screen
// with its own error panel to open dialogs for, with the message boxes answered by the test.

#include <functional>
#include <memory>

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "controls/frameErrorPanel.h"
#include "kovtools/KOVSystemClass.h"

#include "common/VedDialog.h"
#include "modules/bankdata/forms/BankdataModule.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/forms/KasseregistreringModule.h"
#include "modules/kontokoblinger/forms/KontokoblingerModule.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinPaaloggetFixture.h"

template<class T>
class TModalDialogVenter
{
public:
    void Ved(std::function<void(T *)> Action)
    {
        FTimer = std::make_unique<QTimer>();
        FTimer->setInterval(10);
        QTimer *timer = FTimer.get();
        QObject::connect(timer, &QTimer::timeout, timer, [timer, Action, venter = TDialogVent()]() mutable {
            if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
                if (!DialogKlarTilBrugeren(dialog, venter))
                    return;
                timer->stop();
                Action(dialog);
            }
        });
        timer->start();
    }
    void Stop() { FTimer.reset(); }

private:
    std::unique_ptr<QTimer> FTimer;
};

namespace StandinTest {

class KasseDialogTest : public StandinPaaloggetTest
{
protected:
    // The property number the test works on.
    virtual int Ejendom() const = 0;

    TPaalogning Paalogning() const override { return {.Ejendom = Ejendom()}; }

    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterKasseregistreringModule();
        RegisterKontokoblingerModule();
        RegisterBankdataModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        FSystemNummer = QString::number(FSystem->aktueltMedlem()->systemNummer());
    }

    QString FSystemNummer;
};

class KasseSkaermTest : public KasseDialogTest
{
protected:
    void SetUp() override
    {
        KasseDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        FSkaerm = std::make_unique<QWidget>();
        FSkaermPanel = new TfmErrorPanel(FSkaerm.get());
        (new QVBoxLayout(FSkaerm.get()))->addWidget(FSkaermPanel);
        FSkaerm->show();
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FSpurgt.append(Request.Caption + QLatin1Char('|') + Request.Text);
            Spurgt(Request);
            return FSvar;
        });
    }

    void TearDown() override
    {
        SetMessageBoxHook({});
        FSkaerm.reset();
        KasseDialogTest::TearDown();
    }

    // Each message box as it is shown, before FSvar answers it.
    virtual void Spurgt(const TKOVMessageBoxRequest &) { }

    std::unique_ptr<QWidget> FSkaerm;
    TfmErrorPanel *FSkaermPanel = nullptr;
    // "Caption|Text" of each message box shown.
    QStringList FSpurgt;
    int FSvar = KOVMessageBox::IDOK;
};

} // namespace StandinTest
