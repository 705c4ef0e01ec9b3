#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/Q27MdiRamme.h"

namespace Q27MdiRammeTest {

// The middle of the frame's close button in its title bar.
QPoint Lukkeknap(QMdiSubWindow *Ramme)
{
    QStyleOptionTitleBar valg;
    valg.initFrom(Ramme);
    valg.subControls = QStyle::SC_All;
    valg.titleBarFlags = Ramme->windowFlags();
    valg.titleBarState = int(Ramme->windowState());
    const int hoejde = Ramme->style()->pixelMetric(QStyle::PM_TitleBarHeight, &valg, Ramme);
    valg.rect = QRect(0, 0, Ramme->width(), hoejde);
    return Ramme->style()->subControlRect(QStyle::CC_TitleBar, &valg, QStyle::SC_TitleBarCloseButton, Ramme).center();
}

// Screen after screen in the same place, each closed by one click on its close button with the pointer left
// where the last one's was: no move reaches the frame before the click.
TEST(Q27MdiRamme, OneClickOnTheCloseButtonClosesTheScreenWithoutAMoveFirst)
{
    QMdiArea omraade;
    omraade.resize(800, 600);
    omraade.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&omraade));
    for (const char *skaerm : {"Budget", "Budgetopfølgning"}) {
        SCOPED_TRACE(skaerm);
        QPointer<TQ27MdiRamme> ramme = new TQ27MdiRamme;
        QPointer<QLabel> modul = new QLabel(QString::fromUtf8(skaerm));
        ramme->setWidget(modul);
        omraade.addSubWindow(ramme);
        ramme->setWindowState(ramme->windowState() | Qt::WindowMaximized);
        ramme->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ramme.data()));
        QTest::mouseClick(ramme.data(), Qt::LeftButton, Qt::NoModifier, Lukkeknap(ramme));
        EXPECT_TRUE(QTest::qWaitFor([&] { return ramme.isNull(); }, 2000));
        EXPECT_TRUE(modul.isNull());
    }
}

} // namespace Q27MdiRammeTest
