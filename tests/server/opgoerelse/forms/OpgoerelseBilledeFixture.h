#pragma once

// Declares OpgoerelseSkaermTest and OpgoerelseBilledeSkaermTest: what the tests of the statement's screens
// share. The statement module registered, DEMO logged on with Østergård (10001) open, and the message boxes'
// texts recorded in FBeskeder and answered by Svar(). A statement picture's test adds full access for the task
// selection's year (with last year's before it unless SidsteAar() says no), answers from FSvar (Yes once it
// runs out), and the picture in FForm, closed before the server goes; AabnBillede opens a registered picture in it.

#include <memory>

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QSize>
#include <QStringList>

#include "kovtools/KOVMessagingBox.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {

class OpgoerelseSkaermTest : public StandinPaaloggetTest
{
protected:
    TPaalogning Paalogning() const override { return {.Brugertype = std::nullopt}; }

    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterOpgoerelseModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return Svar();
        });
    }

    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        StandinPaaloggetTest::TearDown();
    }

    // The answer to the message box shown now.
    virtual int Svar() { return KOVMessageBox::IDYES; }

    // Runs what the screens left for the event loop, deferred deletes included.
    static void Koer()
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    QStringList FBeskeder;
};

template<class TForm>
class OpgoerelseBilledeSkaermTest : public OpgoerelseSkaermTest
{
protected:
    // Whether last year is the task selection's year before the current one.
    virtual bool SidsteAar() const { return true; }

    void SetUp() override
    {
        OpgoerelseSkaermTest::SetUp();
        if (HasFatalFailure())
            return;
        VaelgOpgaveAar(SidsteAar());
        FSystem->SetFuldAdgang(true);
    }

    void TearDown() override
    {
        FForm.reset();
        Koer();
        OpgoerelseSkaermTest::TearDown();
    }

    int Svar() override { return FSvar.isEmpty() ? KOVMessageBox::IDYES : FSvar.takeFirst(); }

    // Opens the registered picture of the code in FForm at the size, loaded; null when the code has no picture of
    // the form's class.
    TForm *AabnBillede(const QString &Kode, QSize Stoerrelse = QSize(1200, 800))
    {
        FForm.reset();
        Koer();
        const TBilledInfo *info = TBilledController::FindBillede(Kode);
        if (!info)
            return nullptr;
        QObject *objekt = info->FormKlasse.MetaObject()->newInstance(Q_ARG(QWidget *, nullptr));
        FForm.reset(qobject_cast<TForm *>(objekt));
        if (!FForm) {
            delete objekt;
            return nullptr;
        }
        FForm->resize(Stoerrelse);
        FForm->show();
        Koer();
        return FForm.get();
    }

    std::unique_ptr<TForm> FForm;
    QList<int> FSvar;
};

} // namespace StandinTest
