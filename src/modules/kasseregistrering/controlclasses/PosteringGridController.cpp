/*
 * Reads cash-book postings from the server a page at a time and hands each page to the grid in
 * ascending posting order. KeyValue gives a loaded posting a number and notes its sort values
 * under it; laesFraServer later turns such a number back into those values and asks the server for
 * what lies before or after them. A posting must therefore have passed through KeyValue before a
 * page can be read from it. The two maps and the start date are shared between threads under one
 * lock.
 */
#include "modules/kasseregistrering/controlclasses/PosteringGridController.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/ListEksternposteringSoegeParamStateCO.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/SystemKlasse.h"

namespace {

// A missing date counts as 0, so such a posting sorts before the dated ones.
int DatoAf(const TKOVDate *Dato)
{
    return Dato ? Dato->AsInteger() : 0;
}

void SaetDato(TListEksternposteringSoegeParamStateCO *Param, int Dato, bool FraGiven)
{
    // Infinite dates are allowed before the value is set, since IngenStartDato (99999999) also
    // comes through here and is no calendar date.
    TKOVDate dato;
    dato.SetAllowInfinite(true);
    dato.SetAsInteger(Dato);
    if (FraGiven)
        Param->SetfraGivenDato(&dato);
    else
        Param->SetsidstePosteringsDato(&dato);
}

// Gives the server's lists of one page to the postings they name, then frees them.
void FordelFejl(TPosteringError *&Liste, const TKOVObjectList *Side)
{
    // Ownership is taken first, so the list is freed even when there is no page, and the caller's
    // pointer is left null.
    std::unique_ptr<TPosteringError> liste(Liste);
    Liste = nullptr;
    if (liste && Side)
        liste->DistributeToObjects(Side, false);
}

// Compared field by field from the left: number 9 on 20240105 comes before number 1 on 20240106.
// These are the same five values that laesFraServer sends as the reference for a further page.
auto SorteringAf(TEksternposteringStateCO *Postering)
{
    return std::make_tuple(DatoAf(Postering->posteringsDato()), Postering->posteringsType(),
        Postering->indberetterKode(), Postering->posteringsundertype(), Postering->lobenummerPostering());
}

} // namespace

TPosteringGridController::TPosteringGridController(TQ27Grid *Grid)
    : FGrid(Grid)
{ }

TPosteringGridController::~TPosteringGridController() = default;

int TPosteringGridController::StartDato() const
{
    const std::lock_guard<std::mutex> lock(FLock);
    return FStartDato;
}

void TPosteringGridController::SetStartDato(int Value)
{
    const std::lock_guard<std::mutex> lock(FLock);
    FStartDato = Value;
}

int TPosteringGridController::KeyValue(TKOVForretningsKlasse *Obj)
{
    auto *postering = static_cast<TEksternposteringStateCO *>(Obj);
    TSorteringsNoegle sortering;
    sortering.Dato = DatoAf(postering->posteringsDato());
    sortering.Type = postering->posteringsType();
    sortering.Indberetter = postering->indberetterKode();
    sortering.Undertype = postering->posteringsundertype();
    sortering.Loebenummer = postering->lobenummerPostering();
    const std::lock_guard<std::mutex> lock(FLock);
    // Looked up by object id, so a posting read again as another object keeps its key.
    auto fundet = FNoegler.constFind(Obj->ObjectID());
    int noegle = 0;
    if (fundet != FNoegler.constEnd()) {
        noegle = *fundet;
    } else {
        // Keys step by two, so that a key plus or minus one never names another posting.
        noegle = FNaesteNoegle;
        // The first three postings get 1, 3 and 5. Paging from 3 is asked for as 4 (after) or 2
        // (before); before 1 gives 0, which stays clear of the -1 that means the first page.
        FNaesteNoegle += 2;
        FNoegler.insert(Obj->ObjectID(), noegle);
    }
    // Written on each call, also for a known key, so the sort values follow the posting while its
    // key stays.
    FSorteringsNoegler.insert(noegle, sortering);
    return noegle;
}

TKOVObjectList *TPosteringGridController::laesFraServer(int Noegle, bool Frem, int Antal)
{
    if (Noegle < -1)
        return new TKOVObjectList;
    // Read once, so the tests below agree even if the start date is changed during the server
    // call.
    const int startDato = StartDato();
    TListEksternposteringSoegeParamStateCO *param = CreateNew<TListEksternposteringSoegeParamStateCO>();
    struct TFrigiv
    {
        // Frees the parameter object on every way out, including the early return for an unknown
        // key and an exception from the server call.
        TListEksternposteringSoegeParamStateCO *&Param;
        ~TFrigiv() { TKOVForretningsKlasse::Free(Param); }
    } frigiv{param};
    param->SetsystemNummer(SystemKlasse()->aktueltMedlemSystemNummer());
    param->SetantalPosteringer(Antal);
    if (Noegle == -1) {
        param->SetsidenSidsteAfstemning(startDato == SidenSidsteAfstemning);
        if (startDato != SidenSidsteAfstemning)
            SaetDato(param, startDato, true);
        param->Setfremad(false);
    } else {
        TSorteringsNoegle reference;
        {
            // Held only while the values are copied; KeyValue on the GUI thread does not wait for
            // the server.
            const std::lock_guard<std::mutex> lock(FLock);
            auto fundet = FSorteringsNoegler.constFind(Frem ? Noegle - 1 : Noegle + 1);
            // A key that names no loaded posting has nothing to page from.
            if (fundet == FSorteringsNoegler.constEnd())
                return new TKOVObjectList;
            reference = *fundet;
        }
        param->SetsidenSidsteAfstemning(false);
        param->Setfremad(Frem);
        param->SetsidsteIndberetterKode(reference.Indberetter);
        param->SetsidsteLoebenummer(reference.Loebenummer);
        SaetDato(param, reference.Dato, false);
        param->SetsidstePosteringsType(reference.Type);
        param->SetsidstePosteringsundertype(reference.Undertype);
    }

    TKOVObjectList *side = LaesSide(param, true);
    // Applies to the first page with a real date only. With 20991231 and no postings found, the
    // same request is sent again with 99999999, and the stored start date changes too, so the next
    // first page begins there directly.
    if (Noegle == -1 && startDato > SidenSidsteAfstemning && startDato < IngenStartDato && side->Count() == 0) {
        // A start date after the last posting shows the postings without start date instead.
        SaetDato(param, IngenStartDato, true);
        SetStartDato(IngenStartDato);
        FreeAndNilObjectList(side);
        side = LaesSide(param, false);
    }
    std::vector<TObject *> orden(side->begin(), side->end());
    std::stable_sort(orden.begin(), orden.end(), [](TObject *A, TObject *B) {
        return SorteringAf(static_cast<TEksternposteringStateCO *>(A))
            < SorteringAf(static_cast<TEksternposteringStateCO *>(B));
    });
    side->Clear();
    for (TObject *postering : orden)
        side->Add(postering);
    return side;
}

TKOVObjectList *TPosteringGridController::LaesSide(TListEksternposteringSoegeParamStateCO *Param, bool MedFejl)
{
    if (!MedFejl)
        return SystemKlasse()->kasseregistreringFacade()->listPosteringer(Param);
    TPosteringError *fejl = nullptr;
    TPosteringError *meddelelser = nullptr;
    TKOVObjectList *side = nullptr;
    try {
        // After a reconnect the page is read without its errors instead.
        const TQ27CorbaFacade::TNoReadAgain udenFejl;
        // The guard above ends with the try block, so the read in the handler runs without it.
        side = SystemKlasse()->kasseregistreringFacade()->listPosteringerFejlOgMedd(Param, fejl, meddelelser);
    } catch (const EReconnected &) {
        return SystemKlasse()->kasseregistreringFacade()->listPosteringer(Param);
    }
    FordelFejl(fejl, side);
    FordelFejl(meddelelser, side);
    return side;
}

void TPosteringGridController::gemPaaServer(TKOVForretningsKlasse *Obj)
{
    Q_UNUSED(Obj); // the save thread saves the postings
}

void TPosteringGridController::sletPaaServer(TKOVForretningsKlasse *Obj)
{
    Q_UNUSED(Obj); // the grid frame deletes the postings
}

TKOVForretningsKlasse *TPosteringGridController::nytObjekt()
{
    return nullptr; // the grid frame makes the new lines
}

bool TPosteringGridController::maaSlette(TKOVObjectList *Markerede)
{
    Q_UNUSED(Markerede);
    return true;
}
