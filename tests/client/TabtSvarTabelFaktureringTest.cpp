// The invoicing facade's rows of the lost answers' table.

#include "client/TabtSvarTabel.h"
#include "modules/fakturering/businessclasses/BetalBetingStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace tabtsvartabel {
namespace {

constexpr int kSysNr = 10001;

TFaktureringFacadeCO *Facade()
{
    return SystemKlasse()->faktureringFacade();
}

const TRegistrer kFakturering{
    {"FaktureringFacade.saveBetalBeting",
        [](TTabtSvarServer &S) {
            auto *beting = S.Ny<TBetalBetingStateCO>();
            beting->Setniveau(fakturering::BetalBetingNiveauer::EJENDOMS_NIVEAU);
            beting->Setnavn(QStringLiteral("14 dage netto"));
            GemEnGang([&] { Facade()->saveBetalBeting(kSysNr, beting); },
                [&] { return Facade()->betalBetingGemt(kSysNr, beting); });
        }},
    {"FaktureringFacade.saveKunde",
        [](TTabtSvarServer &S) {
            auto *kunde = S.Ny<TKundeStateCO>();
            kunde->Setnavn(QStringLiteral("Tvillingkunde ApS"));
            GemEnGang(
                kunde, [&] { return Facade()->kunderFoer(kSysNr, kunde); },
                [&] { Facade()->saveKunde(kSysNr, kunde); },
                [&](const QSet<QString> &Foer) { return Facade()->kundeGemt(kSysNr, kunde, Foer); });
        }},
};

} // namespace
} // namespace tabtsvartabel
