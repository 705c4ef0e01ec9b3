// A browser view placed in a shown window through its own embedded window: the window keeps its native
// window, the view follows the place's size, and the window goes without the view outliving it.

#ifdef Q27_RENDERHOST_PATH

#include <memory>

#include <QDialog>
#include <QPointer>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWindow>

#include "EngineTestSupport.h"
#include "controls/Q27BrowserWindow.h"

namespace BrowserWindowTest {

class BrowserWindowEngineTest : public EngineTest
{ };

TEST_F(BrowserWindowEngineTest, AViewJoiningAShownWindowLeavesItsNativeWindowAndFollowsItsPlace)
{
    auto hoved = std::make_unique<QWidget>();
    auto *plads = new QWidget(hoved.get());
    (new QVBoxLayout(hoved.get()))->addWidget(plads);
    hoved->resize(900, 600);
    hoved->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hoved.get()));
    const WId foerst = hoved->winId();
    const QWindow *haandtag = hoved->windowHandle();

    auto *view = new QWebEngineView;
    auto *vindue = new TQ27BrowserWindow(view, plads);
    (new QVBoxLayout(plads))->addWidget(vindue);
    bool indlaest = false;
    QObject::connect(view, &QWebEngineView::loadFinished, [&indlaest](bool Ok) { indlaest = Ok; });
    view->setHtml(QStringLiteral("<html><body>Hjælp</body></html>"));
    vindue->show();
    ASSERT_TRUE(WaitFor([&] { return indlaest; }));

    EXPECT_EQ(hoved->winId(), foerst);
    EXPECT_EQ(hoved->windowHandle(), haandtag);
    EXPECT_EQ(view->window(), vindue->Content());
    EXPECT_NE(view->window(), hoved.get());
    // Embedded, never a top-level of its own.
    EXPECT_TRUE(WaitFor([&] { return vindue->Content()->isVisible(); }));
    EXPECT_NE(vindue->Content()->windowHandle()->parent(), nullptr);
    EXPECT_TRUE(WaitFor([&] { return vindue->Content()->size() == vindue->size(); }));
    hoved->resize(700, 500);
    EXPECT_TRUE(WaitFor([&] { return vindue->Content()->size() == vindue->size() && vindue->width() < 700; }));

    // A dialog opened now is above the live window.
    {
        QDialog dialog(hoved.get());
        dialog.show();
        EXPECT_EQ(dialog.windowHandle()->transientParent(), hoved->windowHandle());
    }

    const QPointer<QWebEngineView> vist = view;
    hoved.reset();
    EXPECT_TRUE(vist.isNull());
}

} // namespace BrowserWindowTest

#endif
