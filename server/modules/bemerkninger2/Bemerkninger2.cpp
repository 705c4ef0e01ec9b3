// The second remarks facade: its orders, the overview lines and the national copy orders of the store
// the first version keeps. Its ident operations (slots 0-5) are not served. Every operation wants a
// logged-on session; changes want the rights of the level they change.

#include "StandinContext.h"
#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_s.h"
#include "modules/StandinModules.h"
#include "modules/bemerkninger/Bemerkninger.h"
#include "modules/bemerkninger/BemerkningerHandlers.h"

namespace Bemerkninger2 {

namespace {

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<bemerkninger2::TBemerkninger2FacadeSkeleton>();
    Bemerkninger::RegisterOversigt(facade, Bemerkninger::TVersion::Anden);
    Bemerkninger::RegisterKopiordrer(facade);
}

} // namespace

} // namespace Bemerkninger2

extern const TStandinModule Bemerkninger2Module;
const TStandinModule Bemerkninger2Module = {"bemerkninger2", &Bemerkninger2::RegisterHandlers, nullptr, nullptr};
