/*
 * Defines defaulted construction and destruction, with no starting values set here.
 */
#include "modules/hovedmodul/businessclasses/FlytningKopiEjendomStateCO.h"

TFlytningKopiEjendomStateCO::TFlytningKopiEjendomStateCO() = default;

TFlytningKopiEjendomStateCO::~TFlytningKopiEjendomStateCO() = default;
