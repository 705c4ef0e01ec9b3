/*
 * Decides what the logo screen shows from whether the logo holds picture bytes: without them the
 * change date and initials come out empty, even if the object still holds values for them.
 */
#include "modules/fakturering/businessclasses/LogoStateCO.h"

#include "kovtools/KOVDate.h"
#include "modules/main/ClientMemberCopy.h"

TLogoStateCO::TLogoStateCO() = default;

TLogoStateCO::~TLogoStateCO() = default;

bool TLogoStateCO::indlaest() const
{
    return !logo().isEmpty();
}

QString TLogoStateCO::ajourDatoBeregnet() const
{
    return indlaest() ? ajourDato()->AsPresentation() : QString();
}

QString TLogoStateCO::ajourIniBeregnet() const
{
    return indlaest() ? ajourIni() : QString();
}

void TLogoStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TLogoStateCO::AssignMembers);
}
