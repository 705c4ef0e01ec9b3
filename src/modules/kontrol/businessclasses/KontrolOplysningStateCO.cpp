/*
 * Checks the control number after the inherited rules have passed; the first failure ends the
 * check.
 */
#include "modules/kontrol/businessclasses/KontrolOplysningStateCO.h"

TKontrolOplysningStateCO::TKontrolOplysningStateCO() = default;

TKontrolOplysningStateCO::~TKontrolOplysningStateCO() = default;

bool TKontrolOplysningStateCO::Validate()
{
    if (!inherited::Validate())
        return false;
    // The empty marker is tested by name, whatever its value. Numbers 0 and -5 are refused, 1
    // passes.
    if (FKontrolNr == NullInt || FKontrolNr <= 0)
        return SetErrorText(QStringLiteral("kontrolNr"), ErrKontrolNr, QString());
    return true;
}
