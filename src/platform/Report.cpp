/*
 * Computes page sizes in report units and adds, removes and frees the pages and objects a report
 * owns. Pointers from Add and AddPage last until their owner removes or clears them.
 */
#include "platform/Report.h"

#include <algorithm>

TReportObject::~TReportObject() = default;

TReportPage::TReportPage(TReportOrientation Orientation, TReportPaper Paper)
    : FOrientation(Orientation)
    , FPaper(Paper)
{ }

QSizeF TReportPage::PaperSize() const
{
    const QSizeF portrait
        = FPaper == TReportPaper::A3 ? QSizeF(MmToUnits(297), MmToUnits(420)) : QSizeF(MmToUnits(210), MmToUnits(297));
    // Landscape swaps the sides: A4 is about 793.7 x 1122.5 units upright and 1122.5 x 793.7 on
    // its side.
    return FOrientation == TReportOrientation::Portrait ? portrait : portrait.transposed();
}

QSizeF TReportPage::PrintableSize() const
{
    // Two margins of about 37.8 units take 75.6 off width and height alike.
    const double margins = 2 * MmToUnits(MarginMm);
    return PaperSize() - QSizeF(margins, margins);
}

void TReportPage::Remove(const TReportObject *Object)
{
    // Objects are mostly freed right after they were added.
    if (!FObjects.empty() && FObjects.back().get() == Object) {
        FObjects.pop_back();
        return;
    }
    // Object is only compared, so a pointer that is not found changes nothing.
    const auto found = std::find_if(
        FObjects.begin(), FObjects.end(), [Object](const auto &Candidate) { return Candidate.get() == Object; });
    if (found != FObjects.end())
        FObjects.erase(found);
}

void TReport::Clear()
{
    FPages.clear();
    PageHeader.Clear();
    PageFooter.Clear();
}

TReportPage *TReport::AddPage(TReportOrientation Orientation, TReportPaper Paper)
{
    FPages.push_back(std::make_unique<TReportPage>(Orientation, Paper));
    return FPages.back().get();
}
