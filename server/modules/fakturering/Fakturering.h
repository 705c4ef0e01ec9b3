#pragma once

// What the units of the invoicing module share: the customers' and items' tables and handlers.

#include "interfaces/fakturering/dk_kov_q27_fakturering_s.h"

struct sqlite3;

namespace Fakturering {

using TFacade = fakturering::TFaktureringFacadeSkeleton;

// The invoicing customers and items of the properties.
void CreateKunderVarerSchema(sqlite3 *Db);
void RegisterKunderVarer(TFacade &Facade);

} // namespace Fakturering
