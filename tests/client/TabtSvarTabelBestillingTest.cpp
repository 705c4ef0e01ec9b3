// The lost answers' table's rows of the ordering facade, the cash book's deletions of postings and invoice lines,
// and the moves of postings.

#include <utility>

#include <QScopeGuard>

#include "client/TabtSvarTabel.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_i.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "kovtools/KOVDate.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/bestillingsmodul/businessclasses/RegnskabStateCO.h"
#include "modules/bestillingsmodul/businessclasses/TekstSumLinierStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaDetailStateCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/posteringer/businessclasses/FlytningAfPosterStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"

namespace tabtsvartabel {
namespace {

// Drives facade calls that change something on the server, one table entry per call, keyed by
// facade and method name. A driver fills a state object obtained from the test server and runs the
// change through GemEnGang with two callables: one sends it, the other reads back whether it took
// hold. Some entries also name a state type and a function that builds the row that reading gets.
// Where such a row depends on the outcome it asks HolderAendringen, so the same read shows the
// data before or after the change. Numbers shared by a driver's two callables must agree, or the
// check asks about something other than what was sent.
constexpr int kKredsNr = 4;
constexpr int kEjendomsNr = 10001;
constexpr int kBestillingsNr = 310;
constexpr QChar kUdgave = u'A';

// Looked up at each use, so the callables hold no facade pointer between a send and its check.
TBestillingsModulFacadeCO *BestillingsModul()
{
    return SystemKlasse()->bestillingsModulFacade();
}

// The property chosen for the length of a driver, for the calls that read the member's system number.
class TValgtEjendom
{
public:
    // Builds the member from a bare state object, with no call to the server, and installs it in
    // the system object, where it is visible to whatever runs until the destructor.
    TValgtEjendom()
    {
        auto medlem = std::make_shared<hovedmodul::TMedlemsoplysningerState>();
        medlem->setId(QStringLiteral("m1"));
        medlem->setSystemNummer(kEjendomsNr);
        medlem->setKredsNummer(kKredsNr);
        // The system object takes the reference.
        SystemKlasse()->SetaktueltMedlem(
            TQ27CorbaFacade::GetObjectFromState<TMedlemsoplysningerStateCO>(medlem->id(), medlem));
    }
    // Leaves no member chosen rather than restoring the one that stood there before, so two of
    // these must not overlap in time.
    ~TValgtEjendom() { SystemKlasse()->SetaktueltMedlem(nullptr); }
    // A copy would clear the chosen property at its own destruction while the original was still
    // relied on.
    TValgtEjendom(const TValgtEjendom &) = delete;
    TValgtEjendom &operator=(const TValgtEjendom &) = delete;
};

const TRegistrer kBestilling{
    {"BestillingsModulFacade.acceptRegnskabVirkdk",
        [](TTabtSvarServer &S) {
            auto *regnskab = S.Gemt<TRegnskabStateCO>();
            regnskab->SetejendomsNummer(kEjendomsNr);
            regnskab->SetmodtagerProjekt(7);
            TKOVDate til;
            // The integer reads as year, month and day: 20261231 is 31 December 2026.
            til.SetAsInteger(20261231);
            regnskab->SetperiodeTil(&til);
            TMultiError *modtaget = nullptr;
            // Captures the pointer by reference, so it deletes whatever the last send left there,
            // also when GemEnGang throws. It must be declared after modtaget.
            const auto frigiv = qScopeGuard([&] { delete modtaget; });
            GemEnGang(
                [&] {
                    // Empties the pointer before deleting, so a second run of this callable
                    // neither leaks the first run's object nor leaves a dangling pointer for the
                    // guard if the call throws.
                    delete std::exchange(modtaget, nullptr);
                    BestillingsModul()->acceptRegnskabSaxen(modtaget, false, regnskab);
                },
                [&] { return BestillingsModul()->regnskabAfsendt(regnskab, kKredsNr); });
        },
        // The report the server holds: sent once the server kept the change.
        "RegnskabState",
        [](TTabtSvarServer &S, const char *Id) {
            return RaekkeAf<bestillingsmodul::TRegnskabState>(Id, [&](auto &Regnskab) {
                // The same 7 the driver sets on its report, so the row differs by its send date
                // and not by its project.
                Regnskab.setModtagerProjekt(7);
                // The send date tells the two outcomes apart: 0 while the server lacks the change,
                // 20270104 once it holds it.
                Regnskab.setAfsendDato(S.HolderAendringen() ? 20270104 : 0);
            });
        }},
    {"BestillingsModulFacade.bestilKoersel",
        [](TTabtSvarServer &S) {
            // The screen's run types, the one to order marked.
            TKOVObjectList *typer = S.Kendte();
            // The type joins the list the server object keeps, and that same list goes to both the
            // order and the check.
            auto *type = CreateNew<TKoerselsTypeStateCO>();
            type->Setnr(QStringLiteral("K1"));
            type->Setbestil(true);
            typer->Add(type);
            // The runs the screen lists before the order.
            QStringList kendte;
            // Read before GemEnGang starts. Read inside the check instead, the list could already
            // hold the new run, which would then count as known.
            TKOVObjectList *bestilte = BestillingsModul()->listKoerselsBestillinger();
            for (int i = 0; i < bestilte->Count(); ++i)
                kendte << static_cast<TKoerselsBestillingStateCO *>(bestilte->Objects(i))->ObjectID();
            // The ids were copied out as strings above, so the list and its objects can go before
            // the order is sent.
            FreeAndNilObjectList(bestilte);
            GemEnGang([&] { BestillingsModul()->bestilKoersel(typer); },
                [&] { return BestillingsModul()->KoerslerBestilt(typer, kendte); });
        },
        "KoerselsBestillingState",
        [](TTabtSvarServer &, const char *Id) {
            return RaekkeAf<bestillingsmodul::TKoerselsBestillingState>(
                Id, [](auto &Koersel) { Koersel.setNr(QStringLiteral("K1")); });
        }},
    {"BestillingsModulFacade.saveAfsnit",
        [](TTabtSvarServer &S) {
            auto *afsnit = S.Ny<TAfsnitStateCO>();
            afsnit->SetafsnitNummer(3);
            afsnit->SetdelAfsnitNummer(1);
            GemEnGang(
                [&] {
                    // Section 3 and subsection 1 are read from the object and sent as separate
                    // arguments. The check below gets them through the object alone, so they must
                    // be set before either callable runs.
                    BestillingsModul()->saveAfsnit(afsnit, afsnit->afsnitNummer(), kBestillingsNr,
                        afsnit->delAfsnitNummer(), kKredsNr, kEjendomsNr, kUdgave, 0);
                },
                [&] { return BestillingsModul()->AfsnitGemt(afsnit, kBestillingsNr, kKredsNr, kEjendomsNr, kUdgave); });
        }},
    {"BestillingsModulFacade.saveKoerselsType",
        [](TTabtSvarServer &S) {
            auto *type = S.Ny<TKoerselsTypeStateCO>();
            type->Setnr(QStringLiteral("K1"));
            type->Setnavn(QStringLiteral("Årsopgørelser"));
            GemEnGang([&] { BestillingsModul()->saveKoerselsType(type); },
                [&] { return BestillingsModul()->KoerselsTypeGemt(type); });
        }},
    {"BestillingsModulFacade.saveNote",
        [](TTabtSvarServer &S) {
            auto *note = S.Ny<TNoteStateCO>();
            note->Setnote(QStringLiteral("12"));
            note->SetaltNote(1);
            note->SetnoteTekst(QStringLiteral("Husk afstemning"));
            // The 3 and the 1 are written out in both callables and are not set on the note.
            // Change them in one place and the check asks about another note than the one sent.
            GemEnGang(
                [&] { BestillingsModul()->saveNote(3, kBestillingsNr, 1, kKredsNr, note, kEjendomsNr, kUdgave, 0); },
                [&] {
                    return BestillingsModul()->noteGemt(3, kBestillingsNr, 1, kKredsNr, note, kEjendomsNr, kUdgave);
                });
        }},
    {"BestillingsModulFacade.saveSamlebestillingsnummer",
        [](TTabtSvarServer &S) {
            auto *samle = S.Ny<TSamlebestillingsnummerStateCO>();
            samle->Setsamlebestillingsnr(900);
            samle->Setnavn(QStringLiteral("Kredsens årsrapporter"));
            GemEnGang([&] { BestillingsModul()->saveSamlebestillingsnummer(kKredsNr, samle); },
                [&] { return BestillingsModul()->SamlebestillingGemt(kKredsNr, samle); });
        }},
    {"BestillingsModulFacade.saveTekstSumLinieLand",
        [](TTabtSvarServer &S) {
            auto *linie = S.Ny<TTekstSumLinierStateCO>();
            linie->Setgruppe(2);
            linie->SetnumTxt(10);
            // A space, not a null character.
            linie->SetkodeSum(u' ');
            GemEnGang([&] { BestillingsModul()->saveTekstSumLinieLand(kBestillingsNr, linie, kUdgave); },
                [&] { return BestillingsModul()->TekstSumLinieGemt(kBestillingsNr, linie, kUdgave); });
        }},
    {"KasseregistreringFacade.deleteControlFakturaDetailPostering",
        [](TTabtSvarServer &S) {
            auto *linie = S.Gemt<TControlFakturaDetailStateCO>();
            linie->SetposteringsTilstandAendring(0);
            GemEnGang(
                [&] {
                    SystemKlasse()->kasseregistreringFacade()->deleteControlFakturaDetailPostering(kEjendomsNr, linie);
                },
                [&] {
                    // The lines without a voucher link, as the link screen reads them.
                    const auto kasse = SystemKlasse()->kasseregistreringFacade();
                    // The lines are read afresh within the check, so a repeated check sees the
                    // server's present state and not a list from before the deletion.
                    return kasse->controlLinieSlettet(linie,
                        kasse->ControlLinierSomVaerdier(
                            kEjendomsNr, true, kasseregistrering::ControlFakturaFilter(), nullptr, nullptr));
                });
        },
        // The lines: once deleted, the line stands no more.
        "ControlFakturaDetailState",
        [](TTabtSvarServer &S, const char *Id) {
            // After the deletion the answer is still not empty: it holds a line with id 12 in
            // place of the one asked for. The check therefore has to compare ids, not just see
            // whether something came back.
            return RaekkeAf<kasseregistrering::TControlFakturaDetailState>(
                S.HolderAendringen() ? "12" : Id, [](auto &) {});
        }},
    {"KasseregistreringFacade.deletePostering",
        [](TTabtSvarServer &S) {
            // Needs a name: an unnamed temporary would be destroyed at the end of this statement,
            // and the calls below would run with no property chosen.
            const TValgtEjendom ejendom;
            auto *postering = S.Gemt<TEksternposteringStateCO>();
            postering->SetposteringsType(u'K');
            postering->SetlobenummerPostering(14);
            GemEnGang([&] { SystemKlasse()->kasseregistreringFacade()->deletePostering(postering); },
                [&] {
                    // The test is inverted compared with the saves: finding the posting means the
                    // deletion has not taken hold, so the object and its error are left untouched.
                    if (SystemKlasse()->kasseregistreringFacade()->posteringFindes(postering))
                        return false;
                    // Reached just when the posting is gone. The error from the send is cleared
                    // first, then the local object is deleted too, with null where an error object
                    // could be passed.
                    postering->SetError(nullptr);
                    postering->DeleteObject(nullptr);
                    return true;
                });
        },
        // The posting read under its key: once deleted, the next one stands there.
        "EksternposteringState",
        [](TTabtSvarServer &S, const char *Id) {
            // Another posting, id 12, answers under the same key after the deletion, so a reading
            // that merely succeeds does not prove that the old posting still exists.
            return RaekkeAf<kasseregistrering::TEksternposteringState>(S.HolderAendringen() ? "12" : Id, [](auto &) {});
        }},
    {"PosteringerFacade.gemFlytning",
        [](TTabtSvarServer &S) {
            auto *flytning = S.Ny<TFlytningAfPosterStateCO>();
            flytning->SetSystemnr(kEjendomsNr);
            flytning->Setniveau(u'E');
            flytning->SetKontoGrundFra(1010);
            flytning->SetKontoGrundTil(1020);
            flytning->SetalleSpec(true);
            TMultiError *svar = nullptr;
            // The same guard as for the report above: it frees the last answer however the driver
            // ends.
            const auto frigiv = qScopeGuard([&] { delete svar; });
            GemEnGang(
                [&] {
                    delete std::exchange(svar, nullptr);
                    SystemKlasse()->posteringerFacade()->gemFlytning(flytning, svar, 0);
                },
                [&] {
                    // The level and the system number are passed again beside the object and must
                    // equal the values set on it, u'E' and 10001.
                    return SystemKlasse()->posteringerFacade()->flytningGemt(flytning, u'E', kEjendomsNr, S.Kendte());
                });
        }},
};

} // namespace
} // namespace tabtsvartabel
