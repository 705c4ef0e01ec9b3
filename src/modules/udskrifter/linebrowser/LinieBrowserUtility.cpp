/*
 * Turns the size, style and rule codes of print lines into text objects and lines that the report
 * page creates through Add. DrawRule builds on CreateLine and on the slot stored in the memo, so
 * the memo's Bound fields must be filled before it is called.
 */
#include "modules/udskrifter/linebrowser/LinieBrowserUtility.h"

#include <cmath>

#include "modules/udskrifter/linebrowser/Q27frxClass.h"
#include "platform/Report.h"

int TLinieBrowserUtility::ToUnits(double X)
{
    // 5 gives 19 and 10 gives 37, so converting parts separately and adding them can differ from
    // converting their sum.
    return int(std::trunc(X * 180 / 50)) + 1;
}

QString TLinieBrowserUtility::PadNumber(QChar Pad, long long Value, int Width)
{
    return QString::number(Value).rightJustified(Width, Pad);
}

int TLinieBrowserUtility::FontSize(const QString &SizeCode, int Step)
{
    const QString code = SizeCode.trimmed();
    if (code == QLatin1String("9"))
        return 9 + Step;
    // Needs its own case: read as a number, "0" would give size 0 plus Step.
    if (code == QLatin1String("0"))
        return 10 + Step;
    if (code == QLatin1String("A"))
        return 11 + Step;
    if (code == QLatin1String("D"))
        return 14 + Step;
    if (code.isEmpty())
        return 7;
    bool ok = false;
    const int size = code.toInt(&ok);
    return ok ? size + Step : 7;
}

TQ27frxMemoView *TLinieBrowserUtility::CreateMemo(
    TReportPage &Page, const QString &SizeCode, const QString &StyleCode, const QString &Text, int Step)
{
    auto *memo = Page.Add<TQ27frxMemoView>();
    memo->GapX = 2;
    memo->GapY = 3;
    memo->FontName = QStringLiteral("Ariel");
    memo->FontSize = FontSize(SizeCode, Step);
    // Another style code leaves Bold as the new object had it.
    if (StyleCode == QLatin1String("F"))
        memo->Bold = true;
    else if (StyleCode.trimmed().isEmpty() || StyleCode == QLatin1String("N"))
        memo->Bold = false;
    memo->Text = Text;
    return memo;
}

TReportLine *TLinieBrowserUtility::CreateLine(TReportPage &Page, int X, int Top, int Width, int Height, bool Bold)
{
    auto *line = Page.Add<TReportLine>();
    line->Bounds = QRectF(X + 1, Top, Width - 1, Height);
    line->Colour = Qt::black;
    line->FrameWidth = Bold ? 2 : 1;
    return line;
}

TReportLine *TLinieBrowserUtility::DrawRule(TReportPage &Page, const TQ27frxMemoView &Memo, const QString &Kind,
    const QString &Digit, int RuleDigit, const QString &StyleCode, double RuleWidth)
{
    if (Kind != QLatin1String("V") || Digit != QString::number(RuleDigit))
        return nullptr;
    // With RuleWidth 10 the width passed is ToUnits(8) = 29, which CreateLine shortens to 28.
    return CreateLine(Page, ToUnits(2) + Memo.BoundLeft, Memo.BoundBottom - ToUnits(1), ToUnits(RuleWidth - 2), 0,
        StyleCode == QLatin1String("F"));
}
