#pragma once

// Declares StamdataSideTest: one page of the property master-data screen hosted in a product form of its
// own with an error panel, as the screen hosts it, for a user logged on with a property open (DEMO on
// Østergård, 10001, unless the test says otherwise). Message boxes are answered with FSvar and their texts
// recorded; the task period is the current year.

#include <functional>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/Q27Form.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVMessagingBox.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/forms/HovedmodulModule.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {

// The screen's part: the page above its error panel, the errors the system object routes to the form
// shown there.
class TStamdataVaert : public TfrmQ27
{
public:
    explicit TStamdataVaert(QWidget *Side)
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(Side, 1);
        Panel = new TfmErrorPanel(this);
        layout->addWidget(Panel);
        resize(1000, 700);
    }

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override { return VisFejlIPanel(Panel, Error, Control); }

    TfmErrorPanel *Panel = nullptr;
};

template<class TSide>
class StamdataSideTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FSpurgt.append(Request.Text);
            return FSvar;
        });
        // A dialog nobody waits for would hang the test: one left open for half a second is declined.
        FDialogLukker = std::make_unique<QTimer>();
        QObject::connect(FDialogLukker.get(), &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (dialog && dialog == FSidsteDialog) {
                ADD_FAILURE() << "unexpected dialog " << dialog->windowTitle().toStdString();
                dialog->reject();
            }
            FSidsteDialog = dialog;
        });
        FDialogLukker->start(500);
        VaelgOpgaveAar();
    }

    void TearDown() override
    {
        FDialogLukker.reset();
        FVaert.reset();
        SetMessageBoxHook({});
        StandinPaaloggetTest::TearDown();
    }

    // Logs on as Bruger of user type Type with property Ejendom of district 4 open.
    void LogInd(const QString &Bruger, const QString &Kode, int Type, int Ejendom)
    {
        FVaert.reset();
        StandinPaaloggetTest::LogInd(Bruger, Kode, Type, Ejendom);
        VaelgOpgaveAar();
    }

    // A new page, read and shown; the one before goes.
    TSide *Aabn()
    {
        FVaert.reset();
        auto *side = new TSide;
        FVaert = std::make_unique<TStamdataVaert>(side);
        side->Initialiser(FVaert->Panel);
        FVaert->show();
        QApplication::setActiveWindow(FVaert.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(FVaert.get()));
        side->Indlaes();
        FSide = side;
        return side;
    }

    TfmErrorPanel *Panel() const { return FVaert->Panel; }

    // The codes of the errors the panel shows.
    QList<int> Fejlkoder() const
    {
        QList<int> koder;
        for (int i = 0; i < Panel()->LinjeAntal(); ++i) {
            if (const TKOVError *fejl = Panel()->LinjeFejl(i))
                koder.append(fejl->Code());
        }
        return koder;
    }

    // Types Tekst into Felt after emptying it, and leaves it for Naeste, as the user does.
    static void Skriv(QWidget *Felt, const QString &Tekst, QWidget *Naeste)
    {
        // The offscreen platform leaves no window active once a dialog has closed, where a window manager
        // activates its parent again; without it the fields would get no focus events.
        if (QApplication::activeWindow() != Felt->window()) {
            QApplication::setActiveWindow(Felt->window());
            EXPECT_TRUE(QTest::qWaitForWindowActive(Felt->window()));
        }
        Felt->setFocus();
        QTest::keyClick(Felt, Qt::Key_End);
        auto *linje = qobject_cast<QLineEdit *>(Felt);
        for (int i = 0; linje && !linje->text().isEmpty() && i < 100; ++i)
            QTest::keyClick(Felt, Qt::Key_Backspace);
        QTest::keyClicks(Felt, Tekst);
        Naeste->setFocus();
        QApplication::processEvents();
    }

    std::unique_ptr<QTimer> FDialogLukker;
    QPointer<QDialog> FSidsteDialog;
    std::unique_ptr<TStamdataVaert> FVaert;
    TSide *FSide = nullptr;
    QStringList FSpurgt;
    int FSvar = KOVMessageBox::IDOK;
};

} // namespace StandinTest
