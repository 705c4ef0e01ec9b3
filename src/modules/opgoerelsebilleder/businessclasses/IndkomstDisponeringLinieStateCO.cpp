/*
 * Ties the slider's lifetime to its line through one guarded pointer, which turns null when the
 * grid destroys the widget first.
 */
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringLinieStateCO.h"

#include "controls/Q27XTrackBar.h"

TIndkomstDisponeringLinieStateCO::TIndkomstDisponeringLinieStateCO() = default;

TIndkomstDisponeringLinieStateCO::~TIndkomstDisponeringLinieStateCO()
{
    // Deleting a widget takes it from its parent first.
    delete FSkyder.data();
}

TQ27XTrackBar *TIndkomstDisponeringLinieStateCO::Skyder() const
{
    return FSkyder.data();
}

void TIndkomstDisponeringLinieStateCO::SetSkyder(TQ27XTrackBar *Value)
{
    // Deleting the slider already held would leave Value dangling.
    if (FSkyder != Value)
        delete FSkyder.data();
    FSkyder = Value;
}
