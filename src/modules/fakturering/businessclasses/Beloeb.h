#pragma once

// Declares TBeloeb and EInvalidOp.
//
// TBeloeb rounds amounts half away from zero. Invoice lines, the split posting and the statement's
// pictures round with it, so that an amount typed on one screen and summed on another agree to the øre.

#include "platform/Exception.h"

// A rounding whose scaled amount lies beyond a signed 64-bit integer.
class EInvalidOp : public Exception
{
    Q27_EXCEPTION_CLASS(EInvalidOp)
public:
    EInvalidOp();
};

class TBeloeb
{
public:
    // Beloeb rounded to Decimaler decimals, half away from zero. 0 to 8 decimals count an amount less than
    // 10^-9 under the half as the half, so 1.005 (held as 1.00499999999999989...) gives 1.01. Other
    // numbers of decimals round plainly: -1 to tens, 9 to nine decimals. Raises EInvalidOp when the
    // scaled amount leaves the range of a signed 64-bit integer.
    static double Afrund(int Decimaler, double Beloeb);
    // As Afrund for an amount of 0 or more; raises Exception for a number of decimals outside 0 to 8.
    static double AfrundPositiv(int Decimaler, double Beloeb);

private:
    TBeloeb() = delete;
};
