#include "modules/fakturering/businessclasses/LogoStateCO.h"

#include "kovtools/KOVDate.h"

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
    auto *source = dynamic_cast<TLogoStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
