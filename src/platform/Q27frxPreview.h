#pragma once

// The preview of a report's pages: pages one under the other (or two side by side) at a zoom, paging and
// scrolling keys, a text search and the pointing hand over clickable markers.

#include <memory>
#include <vector>

#include <QAbstractScrollArea>
#include <QRectF>
#include <QStringList>

class QDialog;
class TReport;
class TReportObject;

class TQ27frxPreview : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // Default shows the pages at the zoom factor; the others fit the zoom to the view.
    enum class TZoomMode { Default, PageWidth, WholePage, ManyPages };

    explicit TQ27frxPreview(QWidget *Parent = nullptr);
    ~TQ27frxPreview() override;

    // A window of its own for Owner showing Report's pages, named WindowName, of Size, shown and deleted when
    // closed; it keeps the report for as long as it shows it.
    static QDialog *ShowInWindow(
        QWidget *Owner, std::shared_ptr<TReport> Report, const QString &WindowName, QSize Size);

    // The report shown; not owned. Call Refresh after its pages changed.
    void SetReport(const TReport *Report);
    const TReport *Report() const { return FReport; }
    void Refresh();

    void SetZoomMode(TZoomMode Mode, double Factor = 1.0);
    // The zoom choices by their names: "100 %", "Sidens bredde", "Helside", "To sider"; false for another.
    static QStringList ZoomNames();
    bool SetZoomName(const QString &Name);
    TZoomMode ZoomMode() const { return FZoomMode; }
    // Device pixels per report unit as shown now.
    double Scale() const { return FScale; }

    int PageCount() const;
    // The current page, from 1; 0 when there are none.
    int PageNo() const { return FPageNo; }
    // Goes to the page, clamped to 1..PageCount.
    void SetPageNo(int Page);

    // Finds the next text or rich-text object holding Text (case ignored) after the last hit, or from the start of the
    // current page, and shows it. Past the last hit it beeps, answers false and starts over next time.
    bool Find(const QString &Text);
    const TReportObject *FoundObject() const;

    // The paging and scrolling keys (page up/down, end, home, the arrows); false for any other key.
    bool KeyDown(int Key, Qt::KeyboardModifiers Shift);

    void SetDrawFrames(bool DrawFrames);
    bool DrawFrames() const { return FDrawFrames; }

    // The object under a point of the viewport, topmost first; null over none.
    const TReportObject *ObjectAt(QPoint ViewportPoint) const;
    // The rectangle of a page in the viewport's coordinates.
    QRect PageRect(int Index) const;

signals:
    void PageChanged(int Page);

protected:
    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void scrollContentsBy(int Dx, int Dy) override;

private:
    void LayoutPages();
    void ScrollToPage(int Index);
    void UpdatePageFromScroll();
    QPointF PrintableOrigin(int Index) const;

    const TReport *FReport = nullptr;
    TZoomMode FZoomMode = TZoomMode::Default;
    double FFactor = 1.0;
    double FScale = 1.0;
    bool FDrawFrames = false;
    int FPageNo = 0;
    bool FScrollingToPage = false;
    // Page rectangles in content coordinates (before scrolling).
    std::vector<QRectF> FPageRects;
    QSize FContentSize;
    int FHitPage = -1;
    int FHitObject = -1;
};
