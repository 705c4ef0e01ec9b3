/*
 * Lets a page control take over the painting of its tabs. The control installs its own tab bar,
 * which asks OwnerDraw on each paint: when off, Qt paints as usual; when on, DrawTab is called tab
 * by tab and hands over to the handler.
 */
#include "kovtools/KOVPlainControls.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTabBar>

namespace {

// The page control's tab bar: while the control draws its tabs, the bar paints each through it.
class TKOVPageTabBar : public QTabBar
{
public:
    explicit TKOVPageTabBar(TKOVPageControl *Control)
        : QTabBar(Control)
        , FControl(Control)
    { }

protected:
    void paintEvent(QPaintEvent *Event) override
    {
        if (!FControl->OwnerDraw()) {
            QTabBar::paintEvent(Event);
            return;
        }
        QPainter painter(this);
        for (int i = 0; i < count(); ++i) {
            // save and restore keep a pen, font or clip set for one tab from reaching the next.
            painter.save();
            FControl->DrawTab(painter, i, tabRect(i), i == currentIndex());
            painter.restore();
        }
    }

private:
    TKOVPageControl *FControl;
};

} // namespace

TKOVPageControl::TKOVPageControl(QWidget *Parent)
    : QTabWidget(Parent)
{
    setTabBar(new TKOVPageTabBar(this));
    connect(this, &QTabWidget::currentChanged, this, [this] { Change(); });
}

void TKOVPageControl::SetOwnerDraw(bool Value)
{
    FOwnerDraw = Value;
    tabBar()->update();
}

void TKOVPageControl::DrawTab(QPainter &Painter, int TabIndex, const QRect &Rect, bool Active)
{
    // Without a handler the tab stays unpainted.
    if (FOnDrawTab)
        FOnDrawTab(this, Painter, TabIndex, Rect, Active);
}
