#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"

#include "modules/main/ClientMemberCopy.h"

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
    ClientMemberCopy::Assign(*this, Source, &TMedlemsoplysningerStateCO::AssignMembers);
}
