/*
 * Sets the starting values of a new VAT code and refuses one whose kontoMoms is still the null
 * marker CreateNew gave it.
 */
#include "modules/dataoverforsel/businessclasses/VareMomsStateCO.h"

#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/SystemKlasse.h"

TVareMomsStateCO::TVareMomsStateCO() = default;

TVareMomsStateCO::~TVareMomsStateCO() = default;

void TVareMomsStateCO::CreateNew()
{
    inherited::CreateNew();
    SetkontoMoms(NullInt);
    const TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    // Without a system object the district keeps what the inherited CreateNew left, while the
    // property still becomes -1.
    if (system)
        SetkredsNummer(system->aktuelKredsnr());
    SetsystemNummer(medlem ? medlem->systemNummer() : -1);
}

bool TVareMomsStateCO::Validate()
{
    if (!inherited::Validate())
        return false;
    if (kontoMoms() == NullInt)
        return SetErrorFmt(QStringLiteral("kodeMoms"), ErrSkalUdfyldes, QString(), {QStringLiteral("kodeMoms")});
    return true;
}
