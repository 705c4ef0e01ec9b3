#pragma once

// Print lines rendered into report pages: each line cut into fields by its record format and the fields
// placed by its ident, page by page as the lines' carriage controls ask.

#include <QString>
#include <QStringList>

class TLinieBrowserUdskriftsmetalinie;
class TQ27frxMemoView;
class TQ27frxPreview;
class TReport;
class TReportPage;

class TLinieBrowserUdskrift
{
public:
    TLinieBrowserUdskrift();

    // Replaces Lines, builds the pages for the screen, names the report "Q27 - Udskrift" and shows it in
    // the preview (when given) and the window that holds the preview.
    void Render(TReport &Report, const QStringList &NewLines, TQ27frxPreview *Preview = nullptr);
    // Empties the report and fills it with pages from Lines; printing leaves the marker lines out.
    void BuildPages(TReport &Report, bool ForPrint);

    // The record format of a line whose record format columns are blank; empty when it has none.
    static QString RecordFormatForIdent(const TLinieBrowserUdskriftsmetalinie &Line);
    // Clears Fields and fills it with the line's field texts: column 1, the meta field, then the data
    // fields; nothing at all when its record format gives the line none.
    static void SplitFields(QStringList &Fields, const TLinieBrowserUdskriftsmetalinie &Line);

    // Creates one text object per shown field of the line, and the line's own rules.
    void PlaceFields(int Index, const TLinieBrowserUdskriftsmetalinie &Line, const QStringList &Fields,
        double LineHeight, double Position, TReportPage &Page);
    // Bounds and alignment of a field's text object; X and Width in print units from the left margin.
    void PlaceField(TReportPage &Page, TQ27frxMemoView &Memo, double X, double Position, double Width, double Height,
        int Flags) const;
    // The clickable marker box of a marker line, named "klik" and the index, carrying the line.
    void DrawMarkerLine(int Index, TReportPage &Page, const TLinieBrowserUdskriftsmetalinie &Line, double Position);

    // A listing of print lines that shows every part of the format.
    static QStringList BuildSample();

    QStringList Lines;
    int PrintoutId = 0;
    int FontSizeStep = 0;
    int WidthMode = 1;
    double LeftMargin = 14;
    double TopMargin = 9;
    // Outlines every text object in the preview.
    bool DrawFrames = false;
};
