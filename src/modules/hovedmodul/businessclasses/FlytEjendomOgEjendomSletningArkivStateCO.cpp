/*
 * Holds just the defaulted constructor and destructor; nothing here changes a receipt's members.
 */
#include "modules/hovedmodul/businessclasses/FlytEjendomOgEjendomSletningArkivStateCO.h"

TFlytEjendomOgEjendomSletningArkivStateCO::TFlytEjendomOgEjendomSletningArkivStateCO() = default;

TFlytEjendomOgEjendomSletningArkivStateCO::~TFlytEjendomOgEjendomSletningArkivStateCO() = default;
