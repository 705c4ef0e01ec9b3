/*
 * Paints each tab in two passes: the caption without its ampersands, then an overlay that puts an
 * underscore below the hot key. Change repaints the whole tab bar, because both the old and the
 * new active tab change colour.
 */
#include "controls/Q27PageControl.h"

#include <QPainter>
#include <QTabBar>

TQ27PageControl::TQ27PageControl(QWidget *Parent)
    : TKOVPageControl(Parent)
{
    SetOwnerDraw(true);
}

void TQ27PageControl::TabTexts(const QString &Caption, QString &Text, QString &Underline)
{
    // "Ud&skriv" gives the text "Udskriv" and the overlay "Ud_"; without an ampersand the overlay
    // equals the caption.
    Text = Caption;
    Text.remove(u'&');
    Underline = Caption;
    Underline.replace(u'&', u'_');
    const qsizetype ampersand = Caption.indexOf(u'&');
    if (ampersand >= 0)
        Underline.truncate(ampersand + 1);
}

void TQ27PageControl::DrawTab(QPainter &Painter, int TabIndex, const QRect &Rect, bool Active)
{
    TKOVPageControl::DrawTab(Painter, TabIndex, Rect, Active);
    // Covers what the base class drew in the tab.
    Painter.fillRect(Rect, Active ? palette().color(QPalette::Button) : InactiveTabColour());
    QString text;
    QString underline;
    TabTexts(tabText(TabIndex), text, underline);
    Painter.setFont(tabBar()->font());
    Painter.setPen(palette().color(QPalette::WindowText));
    // Must follow setFont, or the widths would be those of another font.
    const QFontMetrics metrics = Painter.fontMetrics();
    // Integer halves, as the tab's own rectangle is laid out.
    const int x = Rect.left() + (Rect.width() / 2 - metrics.horizontalAdvance(text) / 2);
    const int y = Rect.top() + (Rect.height() / 2 - metrics.height() / 2);
    const int baseline = y + metrics.ascent();
    Painter.save();
    Painter.setClipRect(Rect);
    Painter.drawText(x, baseline, text);
    Painter.restore();
    // The characters before the ampersand land on themselves and the "_" under the hot key.
    Painter.setBackgroundMode(Qt::TransparentMode);
    Painter.drawText(x, baseline, underline);
}

void TQ27PageControl::Change()
{
    TKOVPageControl::Change();
    tabBar()->update();
}
