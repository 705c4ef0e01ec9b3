#pragma once

// The main window's test fixture: module windows, fake facades for the selected property, and the
// fixture that gives each test a fresh system object.

#include <memory>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>

#include <gtest/gtest.h>

#include "common/ProcessState.h"
#include "controls/Q27ControlBar.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/HentStamoplysningerInterface.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/LaasEjendomInterface.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "platform/KOVMessages.h"

// A module window: it may refuse to close, records the errors and messages it was shown, and has a
// control bar.
class TfrmTestModul : public TfrmQ27
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmTestModul(QWidget *Owner = nullptr)
        : TfrmQ27(Owner)
    {
        Bar = new TQ27ControlBar(this);
        Bar->SetKOVtoggleMenu(new QAction(QStringLiteral("Værktøjslinie"), this));
    }

    bool visFejlmeddelelse(TKOVError *Error, QWidget *) override
    {
        VisteFejl.append(Error->Code());
        if (Error->AdditionalText())
            FejlParametre.append(*Error->AdditionalText());
        return true;
    }

    inline static bool NaegterLuk = false;
    inline static QList<int> Beskeder;
    TQ27ControlBar *Bar;
    QList<int> VisteFejl;
    QStringList FejlParametre;

protected:
    void closeEvent(QCloseEvent *Event) override
    {
        if (NaegterLuk)
            Event->ignore();
        else
            TfrmQ27::closeEvent(Event);
    }

    bool event(QEvent *Event) override
    {
        if (Event->type() > QEvent::User && Event->type() <= QEvent::MaxUser)
            Beskeder.append(Event->type() - QEvent::User);
        return TfrmQ27::event(Event);
    }
};

class TfrmAndetTestModul : public TfrmTestModul
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmAndetTestModul(QWidget *Owner = nullptr)
        : TfrmTestModul(Owner)
    { }
};

// A module that user types above 5 may not open.
class TfrmLukketTestModul : public TfrmTestModul
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmLukketTestModul(QWidget *Owner = nullptr)
        : TfrmTestModul(Owner)
    { }
};

namespace FMainFormTestFixture {

// The server's property, handed out through the identity map as the facade does.
class TFakeStamoplysninger : public IHentStamoplysninger
{
public:
    TMedlemsoplysningerStateCO *hentStamoplysninger(int, int EjendomsNummer, bool) override
    {
        auto value = std::make_shared<hovedmodul::TMedlemsoplysningerState>();
        value->setId(QStringLiteral("M%1").arg(EjendomsNummer));
        value->setEjendomsNummer(EjendomsNummer);
        value->setSystemNummer(EjendomsNummer + 1);
        value->setMedlemNavn(Navn);
        value->setAdgangTilFakturering(Fakturering);
        value->setAdgangTilBogholderi(Bogholderi);
        value->setAdgangtilOkonomi(Okonomi);
        value->setAdgangtilRegnskab(Regnskab);
        std::unique_ptr<TKOVHint> hint(TMedlemsoplysningerStateCO::StaticClass()->CreateHint());
        auto *corbaHint = static_cast<TKOVCorbaHint *>(hint.get());
        corbaHint->SetRefresh(true);
        corbaHint->SetState(value);
        std::unique_ptr<TKOVObjectList> list(TMedlemsoplysningerStateCO::StaticClass()->List(hint.get()));
        auto *medlem = static_cast<TMedlemsoplysningerStateCO *>(list->Objects(0));
        list->Clear();
        return medlem;
    }

    QString Navn;
    // The areas the property opens.
    bool Fakturering = false;
    bool Bogholderi = false;
    bool Okonomi = false;
    bool Regnskab = false;
};

// A lock that another user holds when LaastAf is set.
class TFakeSikkerhed : public ILaasEjendom
{
public:
    explicit TFakeSikkerhed(TSystemKlasse *System)
        : FSystem(System)
    { }

    void laasEjendom(int, int, QString &Tekst) override
    {
        Tekst = LaastAf;
        FSystem->SetreadAdgang(!LaastAf.isEmpty());
    }

    QString LaastAf;

private:
    TSystemKlasse *FSystem;
};

// Records whether the user was still logged on when the system object was released.
class TAfsluttendeSystemKlasse : public TSystemKlasse
{
public:
    inline static bool LoggetPaaVedFrigivelse = false;

protected:
    ~TAfsluttendeSystemKlasse() override { LoggetPaaVedFrigivelse = LoggetPaa(); }
};

class FMainFormTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static const bool registreret = [] {
            RegistrerFormAdgang(FormClass<TfrmLukketTestModul>(), 5, 5);
            return true;
        }();
        (void)registreret;
    }

    ~FMainFormTest() override { FProcessState.Restore(); }

    void SetUp() override
    {
        TfrmTestModul::NaegterLuk = false;
        TfrmTestModul::Beskeder.clear();
        FProcessState.Record();
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        FSystem->SetaktuelBrugertype(10);
        FSystem->SetAktuelKredsnr(-1);
        FSystem->SetaktuelKontoplan(-1);
        FStamoplysninger = std::make_unique<TFakeStamoplysninger>();
        FSikkerhed = std::make_unique<TFakeSikkerhed>(FSystem);
        FSystem->SetMedlemFacader(FStamoplysninger.get(), FSikkerhed.get());
    }

    void TearDown() override
    {
        TfrmTestModul::NaegterLuk = false;
        // The main window releases the system object.
        FForm.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        EXPECT_EQ(SystemKlasse(), nullptr);
    }

    TfrmMainForm *Form()
    {
        if (!FForm) {
            FForm = std::make_unique<TfrmMainForm>();
            FForm->CompleteLoading();
        }
        return FForm.get();
    }

    // The main window after its start-up, ready to open any module.
    TfrmMainForm *KlarForm()
    {
        TfrmMainForm *form = Form();
        QCoreApplication::processEvents();
        form->SetStartOp(false);
        return form;
    }

    QAction *Punkt(const char *Navn) { return Form()->findChild<QAction *>(QString::fromLatin1(Navn)); }

    static void KoerUdskudte()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Restored when everything else of the test is gone.
    TProcessState FProcessState;
    TSystemKlasse *FSystem = nullptr;
    std::unique_ptr<TFakeStamoplysninger> FStamoplysninger;
    std::unique_ptr<TFakeSikkerhed> FSikkerhed;
    std::unique_ptr<TfrmMainForm> FForm;
};

} // namespace FMainFormTestFixture
