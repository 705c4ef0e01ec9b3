// The invoicing facade's rows of the lost answers' table.

#include <utility>

#include <QScopeGuard>

#include "client/TabtSvarTabel.h"
#include "interfaces/fakturering/co/KladdeStateCO.h"
#include "interfaces/fakturering/co/OrdreStateCO.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "kovtools/KOVDate.h"
#include "modules/fakturering/businessclasses/BetalBetingStateCO.h"
#include "modules/fakturering/businessclasses/BlanketLinieStateCO.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/BogfoerControlParamStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/IndbetalMaadeStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/fakturering/forms/FFakturering.h"
#include "modules/fakturering/forms/FVareListe.h"
#include "modules/fakturering/forms/kunder/FKundeOpret.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace tabtsvartabel {
namespace {

// Save and lookup of a row get the same system number, so the lookup asks about the data just
// saved.
constexpr int kSysNr = 10001;
constexpr qint64 kKundeNr = 6;

TFaktureringFacadeCO *Facade()
{
    return SystemKlasse()->faktureringFacade();
}

// A row pairs the name of a server call with a driver that makes it; some add the name of a state
// and a function that builds the server's record of it. The driver bodies, and with them Facade(),
// run only when a driver is called, not when the table is built.
const TRegistrer kFakturering{
    {"FaktureringFacade.bogfoer",
        [](TTabtSvarServer &) {
            const QString blanketId = QStringLiteral("11");
            // Created by the driver itself and not obtained from the server argument, so the guard
            // below has to free it.
            auto *kontrol = CreateNew<TBogfoerControlParamStateCO>();
            TMultiError *afvist = nullptr;
            TMultiError *spoergsmaal = nullptr;
            TMultiError *oevrige = nullptr;
            // Leaves null in each pointer after deleting, so it can run before an attempt and
            // again at the end: deleting null does nothing.
            const auto frigivLister = [&] {
                delete std::exchange(afvist, nullptr);
                delete std::exchange(spoergsmaal, nullptr);
                delete std::exchange(oevrige, nullptr);
            };
            // Declared after what it releases, so it runs before those locals go, also when the
            // save throws.
            const auto frigiv = qScopeGuard([&] {
                frigivLister();
                TKOVForretningsKlasse::Free(kontrol);
            });
            GemEnGang(
                [&] {
                    // The save can be sent more than once, so lists filled by an earlier attempt
                    // are freed before their pointers are handed over again.
                    frigivLister();
                    Facade()->bogfoer(kSysNr, blanketId, kontrol, afvist, spoergsmaal, oevrige);
                },
                [&] { return Facade()->blanketBogfoert(kSysNr, blanketId); });
        },
        "BlanketState",
        [](TTabtSvarServer &S, const char *Id) {
            // The form exists both before and after posting, so its id proves nothing. The posted
            // flag follows whether the server holds the change, and that is what blanketBogfoert
            // can go by.
            return RaekkeAf<fakturering::TBlanketState>(
                Id, [&](auto &Blanket) { Blanket.setBogfoert(S.HolderAendringen()); });
        }},
    {"FaktureringFacade.kopiBlanket",
        [](TTabtSvarServer &S) {
            auto *blanket = S.Gemt<TBlanketStateCO>();
            blanket->SetkundeNr(kKundeNr);
            TBlanketStateCO *kopi = nullptr;
            TMultiError *fejl = nullptr;
            const auto frigiv = qScopeGuard([&] {
                delete fejl;
                TKOVForretningsKlasse::Free(kopi);
            });
            // Must be read before the copy is made. kopiGemt gets this list to tell the copy from
            // the customer's older drafts; read afterwards, it could already hold the copy.
            const QStringList kladder = Facade()->kladdeIder(kSysNr, kKundeNr);
            GemEnGang([&] { kopi = Facade()->kopiBlanket(kSysNr, blanket, fejl); },
                [&] {
                    // The check also delivers: a draft it finds is put in kopi, so there is a copy
                    // to use even when the save's own answer is lost. The guard frees kopi
                    // whichever callable set it.
                    kopi = Facade()->kopiGemt(kSysNr, kKundeNr, kladder);
                    return kopi != nullptr;
                });
        },
        "KladdeState",
        [](TTabtSvarServer &, const char *Id) { return RaekkeAf<fakturering::TKladdeState>(Id, [](auto &) {}); },
        {{"listBlanketter", R"({"returnOutparameters":[[null,[{"id":"20"}]],[null,[]]]})"}}},
    {"FaktureringFacade.saveBetalBeting",
        [](TTabtSvarServer &S) {
            auto *beting = S.Ny<TBetalBetingStateCO>();
            beting->Setniveau(fakturering::BetalBetingNiveauer::EJENDOMS_NIVEAU);
            beting->Setnavn(QStringLiteral("14 dage netto"));
            // The check gets the record itself, as a new one has no server id to ask by.
            GemEnGang([&] { Facade()->saveBetalBeting(kSysNr, beting); },
                [&] { return Facade()->betalBetingGemt(kSysNr, beting); });
        }},
    {"FaktureringFacade.saveBlanket",
        [](TTabtSvarServer &S) {
            auto *blanket = S.Ny<TBlanketStateCO>();
            blanket->SetkundeNr(kKundeNr);
            TKOVDate dato;
            dato.SetAsInteger(20270104);
            blanket->SetfakturaDato(&dato);
            blanket->Settitel(QStringLiteral("Tvillingvej 1"));
            GemBlanket(kSysNr, blanket);
        }},
    {"FaktureringFacade.saveBlanketLinie",
        [](TTabtSvarServer &S) {
            auto *linie = S.Ny<TBlanketLinieStateCO>();
            linie->SetblanketId(QStringLiteral("5"));
            linie->SetloebeNr(2);
            linie->SetvareBetegnelse(QStringLiteral("Hvede"));
            GemBlanketLinie(kSysNr, linie);
        }},
    {"FaktureringFacade.saveIndbetalMaade",
        [](TTabtSvarServer &S) {
            auto *maade = S.Ny<TIndbetalMaadeStateCO>();
            maade->SetindbetalMaadeType(fakturering::INDBETALMAADE_BANKOVERFOERSEL);
            maade->SetsupplerendeTekst(QStringLiteral("Egen bank"));
            maade->SetregNr(1234);
            maade->SetkontoNr(QStringLiteral("12345678"));
            GemEnGang([&] { Facade()->saveIndbetalMaade(kSysNr, maade); },
                [&] { return Facade()->indbetalMaadeGemt(kSysNr, maade); });
        }},
    {"FaktureringFacade.saveKunde",
        [](TTabtSvarServer &S) {
            auto *kunde = S.Ny<TKundeStateCO>();
            kunde->Setnavn(QStringLiteral("Tvillingkunde ApS"));
            GemKunde(kSysNr, kunde);
        }},
    {"FaktureringFacade.saveVare",
        [](TTabtSvarServer &S) {
            auto *vare = S.Ny<TVareStateCO>();
            vare->SetvareNr(QStringLiteral("30"));
            vare->Setnavn(QStringLiteral("Hvede"));
            GemVare(vare);
        }},
    {"FaktureringFacade.tilfojOrdrerTilBlanket",
        [](TTabtSvarServer &S) {
            auto *kladde = S.Gemt<TBlanketStateCO>();
            auto *ordrer = new TKOVObjectList;
            ordrer->Add(CreateNew<TOrdreStateCO>());
            TKOVObjectList *linier = nullptr;
            TMultiError *fejl = nullptr;
            // The driver owns both the list it sends and the one it gets back, so both go here;
            // kladde came from the server argument and is left alone.
            const auto frigiv = qScopeGuard([&] {
                FreeAndNilObjectList(ordrer);
                FreeAndNilObjectList(linier);
                delete fejl;
            });
            // The line ids as they stood before the orders are added. ordrerTilfojet is given them
            // to recognise new lines, so this read has to come first.
            const QStringList linierFoer
                = MedGenforsoeg([&] { return Facade()->blanketLinieIder(kSysNr, kladde->ObjectID()); });
            GemEnGang(
                [&] {
                    // Frees what an earlier attempt may have returned and starts the next one with
                    // null.
                    FreeAndNilObjectList(linier);
                    Facade()->tilfojOrdrerTilBlanket(kSysNr, kladde, ordrer, linier, fejl);
                },
                [&] { return Facade()->ordrerTilfojet(kSysNr, kladde, linierFoer); });
        },
        // The form's lines: once the orders reached it, one of theirs beside those it had.
        "BlanketLinieState",
        [](TTabtSvarServer &S, const char *Id) {
            // Once the change is held, the line is listed as 12 instead of under the given id. Say
            // it was 11: linierFoer then holds 11, and 12 stands out as new. Both records carry
            // form id 11, so only the line id differs.
            return RaekkeAf<fakturering::TBlanketLinieState>(
                S.HolderAendringen() ? "12" : Id, [](auto &Linie) { Linie.setBlanketId(QStringLiteral("11")); });
        }},
};

} // namespace
} // namespace tabtsvartabel
