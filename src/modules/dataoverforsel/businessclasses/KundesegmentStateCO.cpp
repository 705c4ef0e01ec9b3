/*
 * Starts a new segment as type "K" and ties the validity of every property to the segment type.
 */
#include "modules/dataoverforsel/businessclasses/KundesegmentStateCO.h"

TKundesegmentStateCO::TKundesegmentStateCO() = default;

TKundesegmentStateCO::~TKundesegmentStateCO() = default;

void TKundesegmentStateCO::CreateNew()
{
    inherited::CreateNew();
    FSegmentType = QStringLiteral("K");
}

bool TKundesegmentStateCO::ValidateProperty(const QString &Name)
{
    if (!inherited::ValidateProperty(Name))
        return false;
    const QString type = segmentType();
    if (type == u"T" || type == u"K")
        return true;
    // The error lands on the property being checked, though it is the type that is refused.
    SetErrorFmt(Name, ErrUgyldigType, QString(), {Name});
    return false;
}
