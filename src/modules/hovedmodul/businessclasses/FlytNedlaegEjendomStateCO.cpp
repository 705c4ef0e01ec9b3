/*
 * Gives a new order its starting code.
 */
#include "modules/hovedmodul/businessclasses/FlytNedlaegEjendomStateCO.h"

TFlytNedlaegEjendomStateCO::TFlytNedlaegEjendomStateCO() = default;

TFlytNedlaegEjendomStateCO::~TFlytNedlaegEjendomStateCO() = default;

void TFlytNedlaegEjendomStateCO::CreateNew()
{
    inherited::CreateNew();
    // Set after the inherited step, which therefore cannot overwrite it.
    SetkodeFlytSlet(QStringLiteral("S"));
}
