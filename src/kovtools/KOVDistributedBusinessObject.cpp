#include "kovtools/KOVDistributedBusinessObject.h"
#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TKOVDistributedBusinessObject, TKOVPersistentForretningsKlasse);
KOV_END_CLASS
