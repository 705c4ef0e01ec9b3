#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"

TMedlemsoplysningerStateCO::TMedlemsoplysningerStateCO() = default;

TMedlemsoplysningerStateCO::~TMedlemsoplysningerStateCO() = default;

// The stored name with every "*" read as a blank; the stored value keeps its stars.
QString TMedlemsoplysningerStateCO::medlemNavn() const
{
    CheckLoaded(QStringLiteral("medlemNavn"));
    QString navn = FMedlemNavn;
    return navn.replace(QLatin1Char('*'), QLatin1Char(' '));
}

void TMedlemsoplysningerStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TMedlemsoplysningerStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
