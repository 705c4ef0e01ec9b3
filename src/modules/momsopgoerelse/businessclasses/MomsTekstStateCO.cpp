/*
 * Gives the VAT text its constructor and its protected destructor, both defaulted.
 */
#include "modules/momsopgoerelse/businessclasses/MomsTekstStateCO.h"

TMomsTekstStateCO::TMomsTekstStateCO() = default;

TMomsTekstStateCO::~TMomsTekstStateCO() = default;
