/*
 * Supplies the defaulted constructor and destructor; making one needs no further steps here.
 */
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringVisModeStateCO.h"

TIndkomstDisponeringVisModeStateCO::TIndkomstDisponeringVisModeStateCO() = default;

TIndkomstDisponeringVisModeStateCO::~TIndkomstDisponeringVisModeStateCO() = default;
