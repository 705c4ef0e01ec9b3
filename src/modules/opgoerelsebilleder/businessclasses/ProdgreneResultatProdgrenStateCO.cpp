/*
 * Defines the result branch's defaulted constructor and destructor and adds no behaviour.
 */
#include "modules/opgoerelsebilleder/businessclasses/ProdgreneResultatProdgrenStateCO.h"

TProdgreneResultatProdgrenStateCO::TProdgreneResultatProdgrenStateCO() = default;

TProdgreneResultatProdgrenStateCO::~TProdgreneResultatProdgrenStateCO() = default;
