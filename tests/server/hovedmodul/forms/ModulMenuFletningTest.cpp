// The module windows of "Ad&ministration" and "Færdiggørelse af udskrifter" merged into the main window as
// DEMO on Østergård (10001) opens them: their menus take the places of the main window's menus of the same
// kind, "&Menu" stays, and "Opgave&valg" leads back by keyboard, also when chosen while the dialog a screen
// opens as it starts is still on its way. A module fills the main window's work area, without a frame or title bar of
// its own, its caption follows the main window's and the close button at the end of the menu bar closes it.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "common/VentPaa.h"
#include "controls/Q27FormAdgang.h"
#include "modules/hovedmodul/forms/FEmbedUBX.h"
#include "modules/main/forms/FMainForm.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

// Qt's class names of screens in a named namespace would carry it: the Qt classes stay anonymous.
namespace {

// The benchmark window without its browser, whose engine is not for a test program.
class TfrmUBXUdenBrowser : public TfrmEmbedUBX
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmUBXUdenBrowser(QWidget *Owner = nullptr)
        : TfrmEmbedUBX(Owner)
    { }

protected:
    void Naviger(const QUrl &) override { }
};

} // namespace

namespace StandinTest {
namespace ModulMenuFletningTest {

constexpr int kVentMs = 30000;

class ModulMenuFletningTest : public KasseModulTest
{
protected:
    void SetUp() override
    {
        KasseModulTest::SetUp();
        FUBX.Erstat(QStringLiteral("TfrmEmbedUBX"), FormClass<TfrmUBXUdenBrowser>());
    }

    void TearDown() override
    {
        KasseModulTest::TearDown();
        FUBX.Gendan();
    }

    // The benchmark window without its browser, the real one back after the test.
    TStedfortraedere FUBX;

    QStringList Menulinie() const
    {
        QStringList menuer;
        for (const QAction *menu : FHovedvindue->mainMenu->actions()) {
            if (menu->isVisible())
                menuer.append(menu->text());
        }
        return menuer;
    }
};

TEST_F(ModulMenuFletningTest, AModulesMenusReplaceTheirOwnKindAndMenuLeadsBack)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    const struct
    {
        const char *Punkt;
        const char *Klasse;
        QStringList Menuer;
        // The dialog the screen opens as it starts; it is declined.
        const char *Dialog = nullptr;
    } cases[] = {
        {"mniLandSupplerendeOplysninger", "TfrmLandSupplerendeOplysninger",
            {"&Menu", "&Rediger", "&Vis", "&Funktioner", QString::fromUtf8("&Opsætning"), QString::fromUtf8("&Hjælp")}},
        {"mniLandskoersel", "TfrmLandskoersel",
            {"&Menu", QString::fromUtf8("&Redigér"), "&Vis", "&Funktioner", QString::fromUtf8("&Opsætning"),
                QString::fromUtf8("&Hjælp")},
            "TfrmAabnLandskoersel"},
        // Its own "Vis" and "Opsætning" are hidden, and hide the main window's.
        {"mniBenchmarking", "TfrmEmbedUBX", {"&Menu", "Rediger", "&Funktioner", QString::fromUtf8("&Hjælp")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Klasse);
        QAction *punkt = FHovedvindue->findChild<QAction *>(QLatin1String(c.Punkt));
        ASSERT_NE(punkt, nullptr);
        ASSERT_TRUE(VentPaa([punkt] { return punkt->isEnabled(); }, kVentMs));
        // The dialog's loop runs inside the screen's start: it is seen from a timer of that loop.
        bool set = false;
        QTimer kig;
        // The fixture's own closer would decline the dialog before this timer saw it, when the dialog's start keeps
        // the loop away past both timers: this one declines it.
        if (c.Dialog)
            FVentedeDialoger.append(QLatin1String(c.Dialog));
        const auto glem = qScopeGuard([this] { FVentedeDialoger.clear(); });
        QObject::connect(&kig, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (c.Dialog && dialog && QLatin1String(dialog->metaObject()->className()) == QLatin1String(c.Dialog)) {
                set = true;
                dialog->reject();
            }
        });
        kig.start(5);
        punkt->trigger();
        QPointer<QWidget> modul;
        ASSERT_TRUE(VentPaa(
            [&] {
                modul = FHovedvindue->AktueltModul();
                return modul && modul->inherits(c.Klasse);
            },
            kVentMs));
        EXPECT_EQ(Menulinie(), c.Menuer) << Menulinie().join(u' ').toStdString();
        if (c.Dialog) {
            ASSERT_TRUE(VentPaa([&] { return set && !QApplication::activeModalWidget(); }, kVentMs));
        }
        QApplication::setActiveWindow(FHovedvindue.get());
        QTest::keyClick(FHovedvindue.get(), Qt::Key_M, Qt::AltModifier);
        ASSERT_TRUE(VentPaa([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_V);
        ASSERT_TRUE(VentPaa([&] { return Opgavevalg() && !modul; }, kVentMs));
    }
}

TEST_F(ModulMenuFletningTest, AModuleFillsTheWorkAreaAndItsCaptionFollowsTheMainWindows)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    const QString hoved = QStringLiteral(" 10001  Jens Hansen");
    // "Udlæs data" is taller than the work area left beside a frame and a title bar at 1280 x 800.
    for (const char *punkt : {"mniUdlaesData", "mniOpgavevalg"}) {
        SCOPED_TRACE(punkt);
        QAction *handling = FHovedvindue->findChild<QAction *>(QLatin1String(punkt));
        ASSERT_NE(handling, nullptr);
        ASSERT_TRUE(VentPaa([handling] { return handling->isEnabled(); }, kVentMs));
        const QPointer<QWidget> foer = FHovedvindue->AktueltModul();
        handling->trigger();
        ASSERT_TRUE(
            VentPaa([&] { return FHovedvindue->AktueltModul() && FHovedvindue->AktueltModul() != foer; }, kVentMs));
        QWidget *modul = FHovedvindue->AktueltModul();
        const QWidget *flade = FHovedvindue->mdiArea->viewport();
        ASSERT_TRUE(VentPaa([&] { return modul->isVisible() && modul->width() == flade->width(); }, 2000))
            << modul->width() << " of " << flade->width();
        EXPECT_EQ(QRect(modul->mapTo(flade, QPoint(0, 0)), modul->size()), flade->rect());
        EXPECT_GE(modul->height(), modul->minimumSizeHint().height());
        EXPECT_FALSE(modul->windowTitle().isEmpty());
        EXPECT_EQ(FHovedvindue->windowTitle(), hoved + QStringLiteral(" - [") + modul->windowTitle() + u']');
    }
    // The module's close button at the end of the menu bar leads back to the task selection.
    FHovedvindue->findChild<QAction *>(QStringLiteral("mniUdlaesData"))->trigger();
    ASSERT_TRUE(VentPaa([this] { return !Opgavevalg() && FHovedvindue->AktueltModul(); }, kVentMs));
    QTest::mouseClick(FHovedvindue->btnLukModul, Qt::LeftButton);
    ASSERT_TRUE(VentPaa([this] { return Opgavevalg(); }, kVentMs));
    EXPECT_EQ(FHovedvindue->windowTitle(), hoved + QStringLiteral(" - [Opgavevalg]"));
}

TEST_F(ModulMenuFletningTest, TaskSelectionChosenWhileTheStartDialogOfLandskoerselRunsClosesItFirst)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    FVentedeDialoger.append(QStringLiteral("TfrmAabnLandskoersel"));
    QAction *opgavevalg = FHovedvindue->findChild<QAction *>(QStringLiteral("mniOpgavevalg"));
    // The choice typed ahead reaches the main window inside the dialog's loop.
    bool valgt = false;
    QTimer kig;
    QObject::connect(&kig, &QTimer::timeout, [&] {
        const QWidget *dialog = QApplication::activeModalWidget();
        if (!valgt && dialog && dialog->inherits("TfrmAabnLandskoersel")) {
            valgt = true;
            opgavevalg->trigger();
        }
    });
    kig.start(5);
    QAction *punkt = FHovedvindue->findChild<QAction *>(QStringLiteral("mniLandskoersel"));
    ASSERT_TRUE(VentPaa([punkt] { return punkt->isEnabled(); }, kVentMs));
    punkt->trigger();
    ASSERT_TRUE(VentPaa([&] { return valgt && Opgavevalg() && !QApplication::activeModalWidget(); }, kVentMs));
    // Freed once the dialog's loop has returned.
    EXPECT_TRUE(VentPaa(
        [this] { return FHovedvindue->findChild<QWidget *>(QStringLiteral("frmLandskoersel")) == nullptr; }, kVentMs));
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0);
}

} // namespace ModulMenuFletningTest
} // namespace StandinTest

#include "ModulMenuFletningTest.moc"
