/*
 * Supplies the defaulted constructor and destructor, with no logic of its own.
 */
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringSkalaStateCO.h"

TIndkomstDisponeringSkalaStateCO::TIndkomstDisponeringSkalaStateCO() = default;

TIndkomstDisponeringSkalaStateCO::~TIndkomstDisponeringSkalaStateCO() = default;
