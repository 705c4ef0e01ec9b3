/*
 * Turns each request of the setup screens into a call on one server stub and the answer into
 * client objects. The current district and member come from the system object at the time of the
 * call, so nothing about the chosen property is kept here. SystemNummerForNiveau maps a level to
 * the number sent. Calls go through the FacadeCalls helpers with an error handler, except
 * gemVisToolbar, which calls the stub directly.
 */
#include "modules/opsaetning/businessclasses/OpsaetningFacadeCO.h"

#include "interfaces/opsaetning/dk_kov_q27_opsaetning_c.h"
#include "interfaces/opsaetning/dk_kov_q27_opsaetning_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opsaetning/businessclasses/FeltOverspringStateCO.h"

using namespace FacadeCalls;

namespace {

// The current member, or null when no property is chosen.
const TMedlemsoplysningerStateCO *AktueltMedlem()
{
    return System().aktueltMedlem();
}

} // namespace

KOV_BEGIN_CLASS(TOpsaetningFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TOpsaetningFacadeCO::TOpsaetningFacadeCO() = default;

TOpsaetningFacadeCO::~TOpsaetningFacadeCO() = default;

void TOpsaetningFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<opsaetning::TOpsaetningFacadeStub>();
}

void TOpsaetningFacadeCO::Assign(TObject *Source)
{
    // A null source or one of another class is ignored before the inherited Assign sees it.
    if (dynamic_cast<TOpsaetningFacadeCO *>(Source))
        inherited::Assign(Source);
}

opsaetning::TOpsaetningFacadeStub &TOpsaetningFacadeCO::Stub()
{
    // Creates the stub on first use, so a call also works on a facade whose CreateNew has not run.
    if (!FStub)
        FStub = std::make_unique<opsaetning::TOpsaetningFacadeStub>();
    return *FStub;
}

int TOpsaetningFacadeCO::SystemNummerForNiveau(QChar Niveau)
{
    const TMedlemsoplysningerStateCO *medlem = AktueltMedlem();
    // With a member numbered 1234, 'E' gives 1234 and 'K' gives -1; 'E' without a member also
    // gives -1.
    return Niveau == u'E' && medlem ? medlem->systemNummer() : -1;
}

TKOVObjectList *TOpsaetningFacadeCO::hentOverspringsOplysninger(
    int KredsNummer, QStringList &KolonneNavne, int Art, int SystemNummer)
{
    // Cleared before the call, so that a failure cannot leave the caller with names from an
    // earlier read.
    KolonneNavne.clear();
    return ReadList<TFeltOverspringStateCO>(
        [&] {
            generel::Strings navne;
            auto values = Stub().hentOverspringsOplysninger(KredsNummer, SystemNummer, Art, navne);
            // Reached only when the call has returned, so names and values come from the same
            // answer.
            KolonneNavne = navne;
            return values;
        },
        [](const std::exception &E) { HandleCallError(E, false); });
}

void TOpsaetningFacadeCO::gemOverspringsOplysninger(int Art, QChar Niveau, TFeltOverspringStateCO *Overspring)
{
    SaveOne(Overspring, [&](const auto &Value) {
        return Stub().gemOverspringsOplysninger(System().aktuelKredsnr(), SystemNummerForNiveau(Niveau), Art, Value);
    });
}

TForvalgStateCO *TOpsaetningFacadeCO::hentForvalgsLinie()
{
    const TMedlemsoplysningerStateCO *medlem = AktueltMedlem();
    if (!medlem)
        return nullptr;
    // The lambda states its return type because it returns both nullptr and an object pointer,
    // from which no common type can be deduced.
    return Guarded(&HandleCallError, false, [&]() -> TForvalgStateCO * {
        const auto value = Stub().hentForvalgsLinie(medlem->systemNummer());
        // A null answer means there is no default line; it must be caught before id() is read.
        if (!value)
            return nullptr;
        return GetObjectFromState<TForvalgStateCO>(value->id(), value);
    });
}

void TOpsaetningFacadeCO::gemForvalgsLinie(TForvalgStateCO *Forvalg)
{
    // Refused before the call: a line sent without a property would be stored for none.
    const int systemNummer = MedlemSystemNummer();
    // The member's number is fetched outside Guarded, so a refusal for want of a property does not
    // pass through HandleObjectSaveError.
    Guarded(&HandleObjectSaveError, Forvalg, [&] { Stub().gemForvalgsLinie(systemNummer, Forvalg->GetState()); });
}

bool TOpsaetningFacadeCO::visToolbar()
{
    const TMedlemsoplysningerStateCO *medlem = AktueltMedlem();
    if (!medlem)
        return true;
    // Assigned only from an answer, so the toolbar stays shown when the call fails and the handler
    // returns.
    bool vis = true;
    Guarded(&HandleCallError, false, [&] { vis = Stub().visToolbar(medlem->systemNummer()); });
    return vis;
}

void TOpsaetningFacadeCO::gemVisToolbar(bool Vis)
{
    if (const TMedlemsoplysningerStateCO *medlem = AktueltMedlem())
        Stub().gemVisToolbar(medlem->systemNummer(), Vis);
}

TGenerelOpsaetningStateCO *TOpsaetningFacadeCO::hentGenerelOpsaetning(QChar Niveau)
{
    return ReadOne<TGenerelOpsaetningStateCO>(
        [&] { return Stub().hentGenerelOpsaetning(System().aktuelKredsnr(), SystemNummerForNiveau(Niveau)); });
}

void TOpsaetningFacadeCO::gemGenerelOpsaetning(QChar Niveau, TGenerelOpsaetningStateCO *Opsaetning)
{
    Guarded(&HandleObjectSaveError, Opsaetning, [&] {
        Stub().gemGenerelOpsaetning(System().aktuelKredsnr(), SystemNummerForNiveau(Niveau), Opsaetning->GetState());
    });
}
