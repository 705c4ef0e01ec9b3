// The cash-book screen "Kasseregistrering" against the stand-in, reached as the user reaches it: log on
// through the dialog with property 10001, and "&Kasseregistrering" of the main window's menu opens it.

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "controls/Q27ControlBar.h"
#include "controls/Q27Dialog.h"
#include "controls/Q27FormAdgang.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27Panel.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVMessagingBox.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FLogon.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/FOpgavevalg.h"
#include "modules/main/forms/Modules.h"
#include "platform/KOVMessages.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace {

class KasseregistreringTest : public StandinTest
{
protected:
    KasseregistreringTest() { FProductionIsStandin = true; }

    void SetUp() override
    {
        RegisterModules();
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        FSystem->SetConnectHandler(nullptr);
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return FSvar;
        });
        // Dialogs that the screens open on their own are declined unless a test waits for them.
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
            SetApplicationMainForm(nullptr);
            SetSystemKlasse(nullptr);
            FHovedvindue.reset();
            SetSystemKlasse(FSystem);
        }
        SetMessageBoxHook(nullptr);
        StandinTest::TearDown();
    }

    // Logs on with a property and waits for task selection.
    void LogInd(const QString &Bruger, const QString &Kode, const QString &Ejendom)
    {
        TfrmLogon logon;
        logon.SetArgumenter({});
        logon.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return logon.edUser->isEnabled(); }, 20000));
        QTest::keyClicks(logon.edUser, Bruger);
        QTest::keyClicks(logon.edPassword, Kode);
        QTest::keyClicks(logon.edEjendom, Ejendom);
        QTest::mouseClick(logon.pbLogon, Qt::LeftButton);
        ASSERT_EQ(logon.result(), Q27ModalResult::mrOk);
        FHovedvindue = std::make_unique<TfrmMainForm>();
        SetApplicationMainForm(FHovedvindue.get());
        FHovedvindue->resize(1280, 800);
        FHovedvindue->show();
        QApplication::setActiveWindow(FHovedvindue.get());
        FHovedvindue->StartOpgavevalg();
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return qobject_cast<TfrmOpgavevalg *>(FHovedvindue->AktueltModul()) != nullptr; }, 10000));
        Vent();
    }

    // "&Menu", "&Registrering", "&Kasseregistrering" by keyboard, as the user opens it.
    TfrmKasseregistrering *AabnKasseregistrering()
    {
        QApplication::setActiveWindow(FHovedvindue.get());
        Vent();
        QTest::keyClick(FHovedvindue.get(), Qt::Key_M, Qt::AltModifier);
        for (Qt::Key tast : {Qt::Key_R, Qt::Key_K}) {
            EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
            QWidget *popup = QApplication::activePopupWidget();
            if (!popup)
                return nullptr;
            QTest::keyClick(popup, tast);
        }
        EXPECT_TRUE(QTest::qWaitFor([this] { return Vindue() != nullptr; }, 10000));
        Vent();
        return Vindue();
    }

    // The consultant with property 10001 opens the screen.
    TfrmKasseregistrering *AabnSomDemo(const QString &Ejendom = QStringLiteral("10001"))
    {
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), Ejendom);
        return HasFatalFailure() ? nullptr : AabnKasseregistrering();
    }

    TfrmKasseregistrering *Vindue() const
    {
        return qobject_cast<TfrmKasseregistrering *>(FHovedvindue->AktueltModul());
    }

    static void Vent()
    {
        QTest::qWait(100);
        TKOVIdle::Instance()->Idle();
    }

    std::unique_ptr<TfrmMainForm> FHovedvindue;
    QTimer *FDialogLukker = nullptr;
    QStringList FVentedeDialoger;
    QStringList FBeskeder;
    int FSvar = KOVMessageBox::IDYES;
};

TEST_F(KasseregistreringTest, TheMainWindowOpensTheScreenOnceWithItsMenusMerged)
{
    TfrmKasseregistrering *form = AabnSomDemo();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Kasseregistrering")));
    EXPECT_EQ(FHovedvindue->mdiArea->subWindowList().size(), 1);
    EXPECT_TRUE(FHovedvindue->mdiArea->subWindowList().first()->isMaximized());
    // Østergård holds the archive consent.
    EXPECT_TRUE(form->HarSamtykke());

    // The screen's three menus stand in the main menu in place of the main window's own of their group.
    QStringList menuer;
    for (QAction *top : FHovedvindue->mainMenu->actions()) {
        if (top->isVisible())
            menuer.append(top->objectName());
    }
    const int rediger = menuer.indexOf(QStringLiteral("mniRediger"));
    ASSERT_GE(rediger, 0);
    EXPECT_EQ(menuer.count(QStringLiteral("mniRediger")), 1);
    EXPECT_EQ(FHovedvindue->mainMenu->actions()
                  .at(FHovedvindue->mainMenu->actions().indexOf(form->mniRediger->menuAction()))
                  ->menu(),
        form->mniRediger);
    EXPECT_EQ(menuer.mid(rediger, 3),
        (QStringList{QStringLiteral("mniRediger"), QStringLiteral("mniVis"), QStringLiteral("mniFunktioner")}));
    EXPECT_EQ(FHovedvindue->findChild<QAction *>(QStringLiteral("mniFormHjaelp"))->text(),
        QStringLiteral("Hjælp til Kasseregistrering"));

    // Chosen again, the open screen stays the one.
    FHovedvindue->findChild<QAction *>(QStringLiteral("mniKasseregistrering"))->trigger();
    Vent();
    EXPECT_EQ(Vindue(), form);
    EXPECT_EQ(FHovedvindue->mdiArea->subWindowList().size(), 1);
}

TEST_F(KasseregistreringTest, OnlyUserTypesUpTo90MayOpenTheScreen)
{
    const TfrmQ27Class klasse = FormClass<TfrmKasseregistrering>();
    for (const auto &[brugertype, adgang] : {std::pair{10, true}, {30, true}, {90, true}, {91, false}, {599, false}})
        EXPECT_EQ(klasse.HarAdgangForBrugertype(brugertype), adgang) << brugertype;
    EXPECT_EQ(klasse.FindAdgang()->GetSkriveAdgang(), 90);
}

TEST_F(KasseregistreringTest, AnItemCarriedOutByAnotherScreenIsEnabledOnlyOnceThatScreenRegistersIt)
{
    TfrmKasseregistrering *form = AabnSomDemo();
    ASSERT_NE(form, nullptr);
    // "Opret primosaldo..." needs only the update right, which the consultant has.
    EXPECT_FALSE(form->mniPrimosaldi->isEnabled());

    int koert = 0;
    TfrmKasseregistrering::RegistrerKommando(
        QStringLiteral("mniPrimosaldi"), [&koert](TfrmKasseregistrering &) { ++koert; });
    Vent();
    EXPECT_TRUE(form->mniPrimosaldi->isEnabled());
    form->mniPrimosaldi->trigger();
    EXPECT_EQ(koert, 1);

    TfrmKasseregistrering::RegistrerKommando(QStringLiteral("mniPrimosaldi"), nullptr);
    Vent();
    EXPECT_FALSE(form->mniPrimosaldi->isEnabled());
    form->mniPrimosaldi->trigger();
    EXPECT_EQ(koert, 1);
}

TEST_F(KasseregistreringTest, QuestionsGoToTheSystemObjectAndOtherErrorsToThePanel)
{
    TfrmKasseregistrering *form = AabnSomDemo();
    ASSERT_NE(form, nullptr);
    struct TCase
    {
        int Code;
        int Style;
        bool IPanelet;
    };
    for (const TCase &c : {TCase{1610001, 0, true}, {1610127, 0, true}, {1610001, 48, false}, {1610005, 0x20, false},
             {1610005, 0x04, false}, {1610184, 0, false}, {1610112, 0, false}, {1610113, 0, false}, {1610116, 0, false},
             {1501061, 0, false}}) {
        form->frameErrorPanel->RydAlt();
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), c.Code, QStringLiteral("Fejl")));
        fejl->SetStyle(c.Style);
        EXPECT_EQ(form->visFejlmeddelelse(fejl.get(), nullptr), c.IPanelet) << c.Code;
        EXPECT_EQ(form->frameErrorPanel->HarFejlkode(c.Code), c.IPanelet) << c.Code;
    }
    // The first line of the panel is selected once the deferred request has run, except after 1610127.
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 1610001, QStringLiteral("Fejl")));
    form->VisPosteringsFejl(fejl.get());
    Vent();
    EXPECT_EQ(form->frameErrorPanel->listFejl->currentItem(), form->frameErrorPanel->listFejl->topLevelItem(0));
}

TEST_F(KasseregistreringTest, TheScreenAt1280x800ShowsEveryToolButtonWhole)
{
    FSystem->SetVisToolbar(true);
    TfrmKasseregistrering *form = AabnSomDemo();
    ASSERT_NE(form, nullptr);
    Vent();
    // Under a virtual display (QT_QPA_PLATFORM=xcb) the window can be looked at.
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        FHovedvindue->grab().save(sti);
    const QList<TQ27SpeedButton *> knapper = form->contolbarMain->findChildren<TQ27SpeedButton *>();
    EXPECT_EQ(knapper.size(), 18);
    for (TQ27SpeedButton *knap : knapper) {
        EXPECT_TRUE(knap->isVisible()) << knap->objectName().toStdString();
        EXPECT_GE(knap->width(), knap->sizeHint().width()) << knap->objectName().toStdString();
        EXPECT_EQ(knap->height(), 22) << knap->objectName().toStdString();
        EXPECT_TRUE(
            form->contolbarMain->rect().contains(QRect(knap->mapTo(form->contolbarMain, QPoint(0, 0)), knap->size())))
            << knap->objectName().toStdString();
        EXPECT_EQ(knap->isEnabled(), knap->MenuItem()->isEnabled()) << knap->objectName().toStdString();
    }
}

} // namespace
} // namespace StandinTest
