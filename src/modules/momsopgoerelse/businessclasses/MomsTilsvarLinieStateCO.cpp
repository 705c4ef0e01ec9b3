/*
 * Gives the VAT-return line its constructor and its protected destructor, both defaulted.
 */
#include "modules/momsopgoerelse/businessclasses/MomsTilsvarLinieStateCO.h"

TMomsTilsvarLinieStateCO::TMomsTilsvarLinieStateCO() = default;

TMomsTilsvarLinieStateCO::~TMomsTilsvarLinieStateCO() = default;
