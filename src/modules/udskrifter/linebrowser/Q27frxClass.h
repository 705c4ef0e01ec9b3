#pragma once

#include "platform/Report.h"

// The text object of print-line pages: a report text that remembers the slot it was placed in, so that
// the rule under it follows the slot rather than the widened bounds.
class TQ27frxMemoView : public TReportText
{
public:
    // Report units, written by the placement.
    int BoundLeft = 0;
    int BoundTop = 0;
    int BoundRight = 0;
    int BoundBottom = 0;

    // 1 right, 2 centre, 1 and 2 justified, 4 turned 90 degrees, 8 vertically centred, 16 bottom (16 wins
    // over 8); unset bits leave the alignment as it was.
    void SetAlignFlags(int Flags);
};
