/*
 * Corrects the balances per payment type locally while postings are edited, and fetches the sums
 * and notes count that belong to a posting. The lines from ListSaldi are handed back in by the
 * caller, and the correcting methods change them in place. FHusket holds the posting whose amount
 * the lines already include, so HuskPostering has to set it before JusterSaldo can work out a
 * difference. The Har tests decide which sums survive in the answer of VisSummerForPostering.
 */
#include "modules/kasseregistrering/controlclasses/SumFeltController.h"

#include <QScopeGuard>

#include "controls/Q27ErrorList.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/kasseregistrering/businessclasses/AfstemningsLinieStateCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/SumFelterStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

// Farmers and the user types above them never see the notes count.
constexpr int kLandmandBrugertype = 30;
// The tasks whose notes count is of the current posting's date rather than of the task period's end.
constexpr short kOpgaveStatusseddel = 1;
constexpr short kOpgaveBudget = 11;
// Used as an exclusive bound: 99 is the last payment type that has a sum.
constexpr int kHoejesteBetalingsart = 100;

// Shifts every line of the payment type, where FindLinie stops at the first. A null list or a type
// without a line changes nothing.
void Forskyd(TKOVObjectList *Linier, int Betalingsart, double Beloeb)
{
    for (int i = 0; Linier && i < Linier->Count(); ++i) {
        auto *linie = static_cast<TAfstemningsLinieStateCO *>(Linier->Items(i));
        if (linie->betalingsArt() == Betalingsart)
            linie->SetultimoSaldo(linie->ultimoSaldo() + Beloeb);
    }
}

// A null amount counts as none.
double Beloeb(const TEksternposteringStateCO *Postering)
{
    const double beloeb = Postering->belob();
    // The null marker is an ordinary number to the arithmetic and would otherwise be added to a
    // balance.
    return beloeb == TQ27CorbaObject::NullFloat ? 0 : beloeb;
}

bool HarKode(const IQ27ErrorList *Liste, int Kode)
{
    for (int i = 0; i < Liste->Count(); ++i)
        if (Liste->GetError(i) && Liste->GetError(i)->Code() == Kode)
            return true;
    return false;
}

} // namespace

// The remembered posting starts out as an empty object, so FHusket is never null and the other
// methods use it unchecked.
TSumFeltController::TSumFeltController(int SysNummer)
    : FSysNummer(SysNummer)
    , FHusket(CreateNew<TEksternposteringStateCO>())
{ }

TSumFeltController::~TSumFeltController()
{
    FHusket->Free();
}

TKOVObjectList *TSumFeltController::ListSaldi() const
{
    TTimeglas timeglas;
    return MedGenforsoeg([this] { return SystemKlasse()->kasseregistreringFacade()->listSaldoPrBetArt(FSysNummer); });
}

// The result points into the list and is not a copy: changing its balance changes the caller's
// list. Null when the list is null or has no such type.
TAfstemningsLinieStateCO *TSumFeltController::FindLinie(int Betalingsart, const TKOVObjectList *Linier)
{
    for (int i = 0; Linier && i < Linier->Count(); ++i) {
        auto *linie = static_cast<TAfstemningsLinieStateCO *>(Linier->Items(i));
        if (linie->betalingsArt() == Betalingsart)
            return linie;
    }
    return nullptr;
}

// Shifts the balances for postings that carry an error; those without one are skipped. With a
// balance of 500, a plain error on a posting of 120 gives 620, while an error list holding
// ErrGemtAfvigende with a gemtBelob of 120 gives 380. The second case uses gemtBetalingsart, which
// may differ from the type now on the posting. An error list without that code moves nothing.
void TSumFeltController::KorrigerForFejlramte(
    const QList<TEksternposteringStateCO *> &Posteringer, TKOVObjectList *Linier)
{
    for (const TEksternposteringStateCO *postering : Posteringer) {
        const TKOVError *fejl = postering ? postering->Error() : nullptr;
        if (!fejl)
            continue;
        if (const auto *liste = dynamic_cast<const IQ27ErrorList *>(fejl)) {
            if (HarKode(liste, ErrGemtAfvigende) && postering->gemtBelob != TQ27CorbaObject::NullFloat)
                Forskyd(Linier, postering->gemtBetalingsart, -postering->gemtBelob);
        } else {
            Forskyd(Linier, postering->kodeBetalingsart(), Beloeb(postering));
        }
    }
}

// The content is assigned to the controller's own object and the caller's pointer is not kept.
// Null makes the remembered posting empty again.
void TSumFeltController::HuskPostering(const TEksternposteringStateCO *Postering)
{
    if (Postering) {
        FHusket->Assign(const_cast<TEksternposteringStateCO *>(Postering));
        return;
    }
    // Created before the old one is freed, so FHusket still points to a live object if the
    // creation throws.
    TEksternposteringStateCO *tom = CreateNew<TEksternposteringStateCO>();
    FHusket->Free();
    FHusket = tom;
}

// FHusket itself is left as it is, so calling this twice on the same lines takes the amount off
// twice.
void TSumFeltController::FjernHusketBeloeb(TKOVObjectList *Linier) const
{
    if (TAfstemningsLinieStateCO *linie = FindLinie(FHusket->kodeBetalingsart(), Linier))
        linie->SetultimoSaldo(linie->ultimoSaldo() - Beloeb(FHusket));
}

// Moves the balances from the remembered posting to its present state. Same payment type, 100
// remembered and 150 now: a balance of 1000 becomes 1000 - (100 - 150) = 1050. If the type changed
// as well, the old type's line loses 100 and the new type's line gains 150. Null only takes the
// remembered amount off.
void TSumFeltController::JusterSaldo(const TEksternposteringStateCO *Postering, TKOVObjectList *Linier)
{
    if (!Postering) {
        FjernHusketBeloeb(Linier);
        return;
    }
    TEksternposteringStateCO *kopi = CreateNew<TEksternposteringStateCO>();
    const auto frigiv = qScopeGuard([kopi] { kopi->Free(); });
    kopi->Assign(const_cast<TEksternposteringStateCO *>(Postering));
    if (kopi->kodeBetalingsart() == FHusket->kodeBetalingsart()) {
        TAfstemningsLinieStateCO *linie = FindLinie(kopi->kodeBetalingsart(), Linier);
        if (!linie)
            return;
        linie->SetultimoSaldo(linie->ultimoSaldo() - (Beloeb(FHusket) - Beloeb(kopi)));
        FHusket->Assign(kopi);
        return;
    }
    // Has to come before the Assign below, because the old type and amount are read from FHusket.
    FjernHusketBeloeb(Linier);
    if (TAfstemningsLinieStateCO *linie = FindLinie(kopi->kodeBetalingsart(), Linier))
        linie->SetultimoSaldo(linie->ultimoSaldo() + Beloeb(kopi));
    FHusket->Assign(kopi);
}

// True means a payment type is filled in but has no balance line. Null and 0 count as not filled
// in and give false; with a null list any other type gives true.
bool TSumFeltController::KontrollerBetalingsart(const TEksternposteringStateCO *Postering, const TKOVObjectList *Linier)
{
    if (!Postering)
        return false;
    const int art = Postering->kodeBetalingsart();
    return art != TQ27CorbaObject::NullInt && art != 0 && !FindLinie(art, Linier);
}

bool TSumFeltController::HarBetalingsartSum(const TEksternposteringStateCO *Postering)
{
    return Postering && Postering->kodeAjour() == QChar(u' ') && Postering->posteringsType() == QChar(u'E')
        && Postering->kodeBetalingsart() > 0 && Postering->kodeBetalingsart() < kHoejesteBetalingsart;
}

bool TSumFeltController::HarBilagSum(const TEksternposteringStateCO *Postering)
{
    return Postering && Postering->posteringsType() == QChar(u'E') && Postering->bilagPostering() > 0;
}

// An idfelt1 of blanks alone counts as empty, and both reference fields must be filled for a sum
// to apply.
bool TSumFeltController::HarReferenceSum(const TEksternposteringStateCO *Postering)
{
    return Postering && !Postering->idfelt1().trimmed().isEmpty() && Postering->idfelt2() > 0;
}

// True when VisSummerForPostering would leave at least one of the three kinds of sum in its
// answer.
bool TSumFeltController::HarSummer(const TEksternposteringStateCO *Postering)
{
    return HarBetalingsartSum(Postering) || HarBilagSum(Postering) || HarReferenceSum(Postering);
}

// One object carries both question and answer: it is filled with the posting's keys, and the
// facade call works on that same object. Resultat is false from the start, so it is also defined
// for a null posting or a call that throws. The caller owns the returned object.
TSumFelterStateCO *TSumFeltController::VisSummerForPostering(
    const TEksternposteringStateCO *Postering, bool &Resultat) const
{
    Resultat = false;
    if (!Postering)
        return nullptr;
    TTimeglas timeglas;
    TSumFelterStateCO *summer = CreateNew<TSumFelterStateCO>();
    // Captured by reference, so the guard frees whatever the pointer holds when the method is left
    // by an exception.
    auto frigiv = qScopeGuard([&summer] { TKOVForretningsKlasse::Free(summer); });
    summer->SetsystemNummer(FSysNummer);
    summer->SetaktuellePosteringsDato(Postering->posteringsDato());
    summer->SetaktuelleLoebeNummer(Postering->lobenummerPostering());
    summer->SetaktuelleBilagNummer(Postering->bilagPostering());
    summer->SetaktuelleIdFelt1(Postering->idfelt1());
    summer->SetaktuelleIdFelt2(Postering->idfelt2());
    summer->SetaktuelleBetalingsArt(Postering->kodeBetalingsart());
    summer->SetaktuelleUnderType(Postering->posteringsundertype());
    Resultat = MedGenforsoeg([&] { return SystemKlasse()->kasseregistreringFacade()->findSummerForBilag(summer); });
    // Clearing waits until after the call, since the call is given all the keys. The null marker
    // rather than 0 keeps a sum that does not apply apart from one that really is zero.
    if (!HarBetalingsartSum(Postering)) {
        summer->SetaktuelleBetalingsArt(TQ27CorbaObject::NullInt);
        summer->SetsumBetalingsArt(TQ27CorbaObject::NullFloat);
    }
    if (!HarReferenceSum(Postering))
        summer->SetsumIdFelter(TQ27CorbaObject::NullFloat);
    if (!HarBilagSum(Postering)) {
        summer->SetaktuelleBilagNummer(TQ27CorbaObject::NullInt);
        summer->SetsumBilagBrutto(TQ27CorbaObject::NullFloat);
        summer->SetsumBilagNetto(TQ27CorbaObject::NullFloat);
        summer->SetsumBilagMoms(TQ27CorbaObject::NullFloat);
    }
    frigiv.dismiss();
    return summer;
}

// Returns null without asking the server for user types from 30 upwards. Otherwise the caller owns
// the result.
TSumFelterNotaterStateCO *TSumFeltController::VisNotatAntal(const TEksternposteringStateCO *Postering) const
{
    TSystemKlasse *system = SystemKlasse();
    if (system->aktuelBrugertype() >= kLandmandBrugertype)
        return nullptr;
    TTimeglas timeglas;
    TSumFelterNotaterStateCO *notater = CreateNew<TSumFelterNotaterStateCO>();
    auto frigiv = qScopeGuard([&notater] { TKOVForretningsKlasse::Free(notater); });
    notater->SetsystemNummer(FSysNummer);
    // This 0 is what gets sent for tasks 1 and 11 when there is no posting or its date is not
    // positive; the task period's end is not used as a fallback there.
    notater->SetvisDatoNotaterKasseregistrering(0);
    const short opgave = system->opgaveValgValgtOpgave();
    if (opgave != kOpgaveStatusseddel && opgave != kOpgaveBudget)
        notater->SetvisDatoNotaterKasseregistrering(system->opgaveValgTildato());
    else if (Postering && Postering->posteringsDato()->AsInteger() > 0)
        notater->SetvisDatoNotaterKasseregistrering(Postering->posteringsDato()->AsInteger());
    MedGenforsoeg([&] { SystemKlasse()->kasseregistreringFacade()->findSummerForNotater(notater); });
    // Ownership passes to the caller only once the call has succeeded; until then the guard frees
    // the object.
    frigiv.dismiss();
    return notater;
}
