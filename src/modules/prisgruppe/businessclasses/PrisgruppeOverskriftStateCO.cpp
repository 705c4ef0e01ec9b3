/*
 * Gives the heading class an empty constructor and destructor; its members come from the header's
 * macros.
 */
#include "modules/prisgruppe/businessclasses/PrisgruppeOverskriftStateCO.h"

TPrisgruppeOverskriftStateCO::TPrisgruppeOverskriftStateCO() = default;

TPrisgruppeOverskriftStateCO::~TPrisgruppeOverskriftStateCO() = default;
