#include "kovtools/KOVDistributedBusinessObject.h"

KOV_BEGIN_CLASS(TKOVDistributedBusinessObject, TKOVPersistentForretningsKlasse);
KOV_END_CLASS
