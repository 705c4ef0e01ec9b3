// The printout runs of TUdskriftsController: one server call in the progress dialog's worker thread, with
// its arguments and result in a parameter object made for the run.

#include <functional>

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/Q27Progress.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "modules/udskrifter/controlclasses/UdskriftsControllerKoersel.h"

// Arguments of the VAT printout, kept in the run's object so that the worker's call can read them
// through p.
class TProgressFuncEjendomUdskriftParameters : public TProgressFuncParameters
{
    KOV_CLASS(TProgressFuncEjendomUdskriftParameters, TProgressFuncParameters)

public:
    // The order number and the output type stay here; the server is not told them.
    int BestillingsNummer = 0;
    QString UdskriftsType;
    QString Noegle;
    bool SumPrSe = false;
};

// Adds no arguments: the consent printout needs just the system number, which its lambda captures.
class TProgressFuncSamtykkerParameters : public TProgressFuncParameters
{
    KOV_CLASS(TProgressFuncSamtykkerParameters, TProgressFuncParameters)
};

class TProgressFuncStatusseddelParameters : public TProgressFuncParameters
{
    KOV_CLASS(TProgressFuncStatusseddelParameters, TProgressFuncParameters)

public:
    QString Noegle;
};

KOV_BEGIN_CLASS(TProgressFuncParameters, TKOVForretningsKlasse);
KOV_END_CLASS
KOV_BEGIN_CLASS(TProgressFuncEjendomUdskriftParameters, TProgressFuncParameters);
KOV_END_CLASS
KOV_BEGIN_CLASS(TProgressFuncSamtykkerParameters, TProgressFuncParameters);
KOV_END_CLASS
KOV_BEGIN_CLASS(TProgressFuncStatusseddelParameters, TProgressFuncParameters);
KOV_END_CLASS

TProgressFuncParameters::~TProgressFuncParameters()
{
    // Gives back the run's own reference to the document. UdfoerKoersel takes the caller's
    // reference before it releases the object, so a document handed out survives this.
    TKOVForretningsKlasse::Free(Udskrift);
}

namespace {

// The worker: the call, once more after EReconnected; failures become the result code.
void KoerKald(TProgressFuncParameters &P, const TKoerselsKald &Kald)
{
    // Two nested blocks, because a handler does not catch what another handler of the same try
    // throws: the repeated call sits inside the inner handler, and its failures reach the outer
    // ones.
    try {
        try {
            P.Udskrift = Kald();
        } catch (const EReconnected &) {
            P.Udskrift = Kald();
        }
    } catch (const EWrongReconnectThread &) {
        // Resultat is left alone here; UdfoerKoersel decides whether to repeat the run or to end
        // it with the connection error.
        P.ForbindelseTabt = true;
    } catch (const EKOVSaveException &E) {
        // The exception's own error comes first, then that of the object it carries; with neither,
        // the code is 1001012.
        const TKOVError *fejl = E.Error() ? E.Error() : (E.Object() ? E.Object()->Error() : nullptr);
        P.Resultat = fejl ? fejl->Code() : TUdskriftsController::UventetFejl;
    } catch (...) {
        // The last resort: the exception ends here as a code, and the screen learns of it through
        // Resultat.
        P.Resultat = TUdskriftsController::UventetFejl;
    }
}

using TUdskriftsKald = std::function<TDialogueUdskriftStateCO *(TUdskrifterFacadeCO &Facade)>;

// A run of the printouts facade.
TDialogueUdskriftStateCO *UdfoerUdskriftsKoersel(
    QWidget *Owner, const QString &Caption, TProgressFuncParameters *P, const TUdskriftsKald &Kald, int &Resultat)
{
    // Kald is captured by reference, which holds because UdfoerKoersel uses the factory and its
    // calls only until it returns.
    return UdfoerKoersel(
        Owner, Caption, P,
        [&Kald]() -> TKoerselsKald {
            // Fetched for each attempt, so the one after a reconnect does not reuse the facade
            // pointer of the first.
            TUdskrifterFacadeCO *facade = UdskrifterFacade();
            return [facade, &Kald] { return Kald(*facade); };
        },
        Resultat);
}

} // namespace

// Makes at most two passes. A pass without a lost connection ends the loop. The first loss leads
// to Reconnect() and, if that succeeds, to a second pass; a loss in the second pass finds forsoeg
// at 1, skips the reconnect and ends with ErrConnectionLost. P belongs to this function from the
// call on.
TDialogueUdskriftStateCO *UdfoerKoersel(QWidget *Owner, const QString &Caption, TProgressFuncParameters *P,
    const TKoerselsKaldFabrik &LavKald, int &Resultat)
{
    for (int forsoeg = 0;; ++forsoeg) {
        // Cleared for each pass; left over from the first, the flag would make a successful second
        // pass look lost.
        P->ForbindelseTabt = false;
        // Made before the dialog starts, outside the worker, and kept in a local that the worker's
        // lambda refers to.
        const TKoerselsKald kald = LavKald();
        TfrmQ27Progress::Udfoer(
            Owner, Caption, [&kald](TObject *Data) { KoerKald(*static_cast<TProgressFuncParameters *>(Data), kald); },
            P);
        if (!P->ForbindelseTabt)
            break;
        bool genforbundet = false;
        if (forsoeg == 0) {
            try {
                genforbundet = SystemKlasse()->Reconnect();
            } catch (const Exception &) {
                // A reconnect that throws counts the same as one that answers false.
                genforbundet = false;
            }
        }
        if (!genforbundet) {
            P->Resultat = TQ27CorbaFacade::ErrConnectionLost;
            break;
        }
    }
    Resultat = P->Resultat;
    TDialogueUdskriftStateCO *udskrift = nullptr;
    // A document is handed out only with result code 0; with another code the caller gets null,
    // and a document P may hold goes with P.
    if (P->Resultat == 0 && P->Udskrift) {
        udskrift = P->Udskrift;
        // Must come before P->Free(), whose destructor gives back the run's reference; the other
        // way round the document could be gone already.
        udskrift->IncRefCount();
    }
    P->Free();
    return udskrift;
}

TDialogueUdskriftStateCO *TUdskriftsController::UdskrivMomsUdskrift(QWidget *Owner, int BestillingsNummer,
    const QString &Noegle, const QString &UdskriftsType, bool SumPrSe, int &Resultat)
{
    // The lambda below holds p as a plain pointer, which stays valid during the run because
    // UdfoerKoersel releases it last.
    auto *p = CreateNew<TProgressFuncEjendomUdskriftParameters>();
    p->BestillingsNummer = BestillingsNummer;
    p->UdskriftsType = UdskriftsType;
    p->Noegle = Noegle;
    p->SumPrSe = SumPrSe;
    // Taken before the run, so both attempts print for the same member even if another is chosen
    // meanwhile.
    const int systemNummer = SystemKlasse()->aktueltMedlemSystemNummer();
    return UdfoerUdskriftsKoersel(
        Owner, QStringLiteral("Udskriver..."), p,
        [p, systemNummer](TUdskrifterFacadeCO &Facade) {
            // SumPrSe picks the server method; both get the same member and key.
            return p->SumPrSe ? Facade.udskrivMomsUdskriftSum(systemNummer, p->Noegle)
                              : Facade.udskrivMomsUdskrift(systemNummer, p->Noegle);
        },
        Resultat);
}

TDialogueUdskriftStateCO *TUdskriftsController::UdskrivMomsOpgoerelse(
    QWidget *Owner, const QString &UdskriftsType, const QString &Noegle, bool SumPrSe, int &Resultat)
{
    // The fixed number 485 ends up in the parameter object, so the server call is the same as for
    // another order number with this key and SumPrSe.
    return UdskrivMomsUdskrift(Owner, MomsOpgoerelseNummer, Noegle, UdskriftsType, SumPrSe, Resultat);
}

TDialogueUdskriftStateCO *TUdskriftsController::UdskrivSamtykker(QWidget *Owner, int &Resultat)
{
    const int systemNummer = SystemKlasse()->aktueltMedlemSystemNummer();
    // The parameter object is made in the argument list, as nothing has to be filled in; it still
    // carries the result and is released by the run.
    return UdfoerUdskriftsKoersel(
        Owner, QStringLiteral("Udskriver samtykker"), CreateNew<TProgressFuncSamtykkerParameters>(),
        [systemNummer](TUdskrifterFacadeCO &Facade) { return Facade.udskrivSamtykker(systemNummer); }, Resultat);
}

TDialogueUdskriftStateCO *TUdskriftsController::UdskrivStatusseddel(
    QWidget *Owner, const QString &Noegle, int &Resultat)
{
    auto *p = CreateNew<TProgressFuncStatusseddelParameters>();
    p->Noegle = Noegle;
    // The key alone goes to the server; unlike in the other runs here, no system number is sent
    // along.
    return UdfoerUdskriftsKoersel(
        Owner, QStringLiteral("Udskriver statusseddel"), p,
        [p](TUdskrifterFacadeCO &Facade) { return Facade.udskrivStatusseddel(p->Noegle); }, Resultat);
}
