#pragma once

// One line of the income disposition: its level, text and style, up to four value columns (-1e125 a
// column without a value, which shows only its text), whether it is read-only, and its scale as the
// server value, shared. Only read from the server. The line owns the slider that a tab's grid makes for
// its scale (the grid its parent); either may go first.

#include <QPointer>

#include "interfaces/opgoerelsebilleder/co/IndkomstDisponeringLinieStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27XTrackBar;

class TIndkomstDisponeringLinieStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TIndkomstDisponeringLinieStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TIndkomstDisponeringLinieStateCO)

public:
    TIndkomstDisponeringLinieStateCO();

    // The slider, null when there is none or its parent has destroyed it. Needs no complete load.
    TQ27XTrackBar *Skyder() const;
    // Frees the slider held before when it is another one; announces nothing.
    void SetSkyder(TQ27XTrackBar *Value);

protected:
    ~TIndkomstDisponeringLinieStateCO() override;

private:
    // Guarded: the grid destroys the slider with itself when it goes before the line.
    QPointer<TQ27XTrackBar> FSkyder;
};
