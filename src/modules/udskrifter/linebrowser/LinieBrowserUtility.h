#pragma once

// Building blocks of print-line pages: text objects from a line's size and style codes, print units
// turned into report units, padded numbers, lines and the rules under fields.

#include <QString>

class TQ27frxMemoView;
class TReportLine;
class TReportPage;

class TLinieBrowserUtility
{
public:
    // A print unit is 3.6 report units; positions round down and move one unit on.
    static int ToUnits(double X);
    // The value's digits preceded by Pad up to Width characters; a longer number is not cut.
    static QString PadNumber(QChar Pad, long long Value, int Width);
    // The point size of a size code: "9", "0", "A", "D" are 9, 10, 11, 14; another integer is itself; all
    // plus Step. A blank code, or one that is no integer, gives 7 without the step.
    static int FontSize(const QString &SizeCode, int Step);
    static TQ27frxMemoView *CreateMemo(
        TReportPage &Page, const QString &SizeCode, const QString &StyleCode, const QString &Text, int Step);
    // Bounds in report units: X + 1, Top, Width - 1, Height; frame width 2 when bold.
    static TReportLine *CreateLine(TReportPage &Page, int X, int Top, int Width, int Height, bool Bold);
    // The rule under a field's slot, drawn when the kind letter is "V" and the column digit is the rule's
    // digit; null when nothing is drawn.
    static TReportLine *DrawRule(TReportPage &Page, const TQ27frxMemoView &Memo, const QString &Kind,
        const QString &Digit, int RuleDigit, const QString &StyleCode, double RuleWidth);
};
