/*
 * Passes the client's work on postings, account cards and move orders to the server through one
 * stub, and maps the answers back onto the client objects. Errors and questions arrive as lists of
 * states, which become TMultiError objects in the caller's out parameters or on the posting
 * itself. The posting saves remember each id first, let behandlGemResultat load the answer, and
 * put the id back when the save fails or the server asks something, so that the user can answer
 * and save again. Bekraeftelse goes to the server unchanged.
 */
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include <QScopeGuard>

#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_c.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/MultiError.h"
#include "modules/posteringer/businessclasses/FlytningAfPosterStateCO.h"
#include "modules/posteringer/businessclasses/KontokortPosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"

using namespace FacadeCalls;

KOV_BEGIN_CLASS(TPosteringerFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

namespace {

// Orders are carried out, and the next one looked up, per property.
const QChar kEjendom(u'E');

// A posting's id and stored mark before a save, put back when the save fails or asks questions.
struct TRemembered
{
    // Borrowed, not owned: the struct is a local of one save call and relies on the posting
    // outliving that call.
    TPosteringStateCO *Postering;
    QString ObjectID;

    explicit TRemembered(TPosteringStateCO *Posting)
        : Postering(Posting)
        , ObjectID(Posting->ObjectID())
    { }

    void Restore() const
    {
        // An unchanged id is left alone, so Restore can run twice in one save, once for the
        // questions and again in the handler.
        if (Postering->ObjectID() != ObjectID)
            TaskBroker()->ChangeObjectID(Postering, ObjectID);
        // The mark is not remembered but derived from the id: a posting that had a new id before
        // the save becomes not stored again, even if the answer's load marked it stored.
        Postering->SetStored(!TKOVCorbaObject::IsNewID(ObjectID));
    }
};

// Null entries are skipped, so a posting without a counter-posting can be passed as it is.
void ClearDeleting(std::initializer_list<TPosteringStateCO *> Postings)
{
    for (TPosteringStateCO *postering : Postings)
        if (postering)
            postering->SetDeleting(false);
}

} // namespace

TPosteringerFacadeCO::TPosteringerFacadeCO() = default;

TPosteringerFacadeCO::~TPosteringerFacadeCO() = default;

void TPosteringerFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<posteringer::TPosteringerFacadeStub>();
}

// A source of another type, or null, changes nothing. The stub is not copied here; each facade has
// its own.
void TPosteringerFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TPosteringerFacadeCO *>(Source))
        inherited::Assign(Source);
}

// Makes the stub on first use if CreateNew has not run. CreateNew replaces the stub, so a
// reference from here must not be kept across it.
posteringer::TPosteringerFacadeStub &TPosteringerFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<posteringer::TPosteringerFacadeStub>();
    return *FStub;
}

void TPosteringerFacadeCO::autoGenererEfterpostering(TMultiError *&Fejl1, TForeslagEfterposteringStateCO *Forslag,
    int Bekraeftelse, TMultiError *&Fejl2, TMultiError *&Fejl3, TMultiError *&Spoergsmaal)
{
    // The lists are locals of the guarded call and reach the out parameters after the stub has
    // returned. A call that raises leaves the out parameters as the caller passed them, and the
    // exception goes to the handler together with Forslag.
    Guarded(&HandleObjectSaveError, Forslag, [&] {
        generel::InvalidStateStates fejl1, fejl2, spoergsmaal, fejl3;
        // The stub takes spoergsmaal before fejl3, unlike this method's own parameters. All four
        // lists have one type, so a mix-up would compile and show questions as errors.
        Stub().autoGenererEfterpostering(Forslag->GetState(), Bekraeftelse, fejl1, fejl2, spoergsmaal, fejl3);
        SetErrors(Fejl1, fejl1, true);
        SetErrors(Fejl2, fejl2, true);
        SetErrors(Spoergsmaal, spoergsmaal, true);
        SetErrors(Fejl3, fejl3, true);
    });
}

void TPosteringerFacadeCO::autoGenererStatuspostering(TMultiError *&Fejl1, TForeslagStatusposteringStateCO *Forslag,
    int Bekraeftelse, TMultiError *&Fejl2, TMultiError *&Spoergsmaal)
{
    Guarded(&HandleObjectSaveError, Forslag, [&] {
        generel::InvalidStateStates fejl1, fejl2, spoergsmaal;
        Stub().autoGenererStatuspostering(Forslag->GetState(), Bekraeftelse, fejl1, fejl2, spoergsmaal);
        SetErrors(Fejl1, fejl1, true);
        SetErrors(Fejl2, fejl2, true);
        SetErrors(Spoergsmaal, spoergsmaal, true);
    });
}

void TPosteringerFacadeCO::genererStatusposteringSkatOgDrift(TMultiError *&Fejl1, int Bekraeftelse, TMultiError *&Fejl2,
    TStatusposteringSkatOgDriftStateCO *Statuspostering, TMultiError *&Spoergsmaal)
{
    // Works like the two methods above, with the posting in place of a proposal as the object the
    // handler gets.
    Guarded(&HandleObjectSaveError, Statuspostering, [&] {
        generel::InvalidStateStates fejl1, fejl2, spoergsmaal;
        Stub().genererStatusposteringSkatOgDrift(Statuspostering->GetState(), Bekraeftelse, fejl1, fejl2, spoergsmaal);
        SetErrors(Fejl1, fejl1, true);
        SetErrors(Fejl2, fejl2, true);
        SetErrors(Spoergsmaal, spoergsmaal, true);
    });
}

void TPosteringerFacadeCO::deletePostering(
    TMultiError *&Fejl, int Bekraeftelse, TPosteringStateCO *Postering, TMultiError *&Spoergsmaal)
{
    // Read outside the try, so that the handler can reach the counter-posting too.
    TPosteringStateCO *modPostering = Postering->Modpostering();
    try {
        generel::InvalidStateStates fejl, spoergsmaal;
        Stub().deletePostering(Bekraeftelse, Postering->GetState(), fejl, spoergsmaal);
        SetErrors(Fejl, fejl, true);
        SetErrors(Spoergsmaal, spoergsmaal, true);
        // One error or one question is enough to mean that nothing was deleted. Both postings lose
        // their deleting mark and stay, and the caller can ask the user and call again.
        if (!fejl.isEmpty() || !spoergsmaal.isEmpty()) {
            ClearDeleting({modPostering, Postering});
            return;
        }
        // The counter-posting goes first, while Postering still holds its reference to it;
        // deleting Postering may release that reference.
        if (modPostering)
            modPostering->DeleteObject(nullptr);
        Postering->DeleteObject(nullptr);
    } catch (const std::exception &E) {
        // Both stay on the client, also when the mapping raises.
        ClearDeleting({modPostering, Postering});
        HandleSaveError(E, Postering);
    }
}

void TPosteringerFacadeCO::deleteStatusPostering(
    TMultiError *&Fejl, int Bekraeftelse, TPosteringStateCO *Postering, TMultiError *&Spoergsmaal)
{
    try {
        // Saved into its value first, so that GetState below sends the posting as it now stands.
        Postering->SaveObject();
        generel::InvalidStateStates fejl, spoergsmaal;
        Stub().deleteStatusPostering(Bekraeftelse, Postering->GetState(), fejl, spoergsmaal);
        SetErrors(Fejl, fejl, true);
        SetErrors(Spoergsmaal, spoergsmaal, true);
        if (!fejl.isEmpty() || !spoergsmaal.isEmpty()) {
            Postering->SetDeleting(false);
            return;
        }
        Postering->DeleteObject(nullptr);
    } catch (const std::exception &E) {
        // Cleared before the handler runs, so the mark is gone however the handler ends.
        Postering->SetDeleting(false);
        HandleSaveError(E, Postering);
    }
}

// Saves a posting and its counter-posting in one server call and treats them as one unit: an error
// on either, or a question, puts both ids back. Failures leave through the handler at the end,
// while questions return normally through Spoergsmaal.
void TPosteringerFacadeCO::savePostering(
    int Bekraeftelse, TPosteringStateCO *ModPostering, TPosteringStateCO *Postering, TMultiError *&Spoergsmaal)
{
    // Raised before the try, so it reaches the caller directly and not through
    // HandleObjectSaveError.
    if (!ModPostering)
        throw EKOVFrameworkError(QStringLiteral("savePostering: the posting has no counter-posting"));
    const TRemembered husk(Postering);
    const TRemembered huskMod(ModPostering);
    try {
        // Both states go in as the values to save and come back as the server's answer, which is
        // why they are named locals.
        posteringer::PosteringState postering = Postering->GetState();
        posteringer::PosteringState modPostering = ModPostering->GetState();
        generel::InvalidStateStates fejl, meddelelser, fejlModpost, meddelelserModpost, spoergsmaal;
        Stub().savePostering(Bekraeftelse, postering, modPostering, System().aktuelKredsnr(),
            System().aktuelKontoplan(), fejl, meddelelser, fejlModpost, meddelelserModpost, spoergsmaal);
        // A counter-posting answered without its id must fail the save before the posting takes its answer.
        if (fejlModpost.isEmpty())
            StoredId(modPostering, "savePostering");
        // Taken over both postings: if only the counter-posting has an error, the rollback copy of
        // Postering must not be refreshed either.
        const bool noErrors = fejl.isEmpty() && fejlModpost.isEmpty() && spoergsmaal.isEmpty();
        // Both answers are mapped before anything is thrown, so each posting gets its own errors.
        // When both fail, the exception of Postering is the one raised.
        const auto fejlPostering = behandlGemResultat(Postering, meddelelser, fejl, postering, noErrors);
        const auto fejlModPostering
            = behandlGemResultat(ModPostering, meddelelserModpost, fejlModpost, modPostering, noErrors);
        // The ids and stored marks go back in the handler below.
        if (fejlPostering || fejlModPostering)
            throw EKOVSaveException(fejlPostering ? *fejlPostering : *fejlModPostering);
        // Without errors the reload has already given the postings the ids from the answer. A new
        // posting must get its new id back here, or the confirmed save would go out as a change to
        // a stored one.
        if (!spoergsmaal.isEmpty()) {
            Spoergsmaal = TMultiError::CreateFromStates(spoergsmaal, true);
            for (const TRemembered *h : {&husk, &huskMod}) {
                h->Restore();
                // behandlGemResultat switched the flag on again as it left. Switching it off makes
                // TakeSavedCopy below do nothing, so the copy stays the one before the edit; it
                // remains off after this call.
                h->Postering->SetKeepSavedCopy(false);
                h->Postering->SetError(nullptr);
            }
        } else if (meddelelser.isEmpty() && meddelelserModpost.isEmpty()) {
            TQ27CorbaObject::ClearError(Postering);
            TQ27CorbaObject::ClearError(ModPostering);
        }
        Postering->TakeSavedCopy();
        ModPostering->TakeSavedCopy();
    } catch (const std::exception &E) {
        // The ids go back before the handler sees the exception, so it works on postings with the
        // ids they had before the save.
        husk.Restore();
        huskMod.Restore();
        HandleObjectSaveError(E, Postering);
    }
}

// The shared save of a posting without a counter-posting. Call makes the actual stub call, fills
// the three lists and returns the saved state; the rest follows savePostering for a single
// posting.
template<class TCall>
void TPosteringerFacadeCO::SaveStatus(TPosteringStateCO *Postering, TMultiError *&Spoergsmaal, TCall Call)
{
    const TRemembered husk(Postering);
    try {
        Postering->SaveObject();
        generel::InvalidStateStates fejl, meddelelser, spoergsmaal;
        const posteringer::PosteringState gemt = Call(Postering->GetState(), fejl, meddelelser, spoergsmaal);
        const bool noErrors = fejl.isEmpty() && spoergsmaal.isEmpty();
        const auto fejlPostering = behandlGemResultat(Postering, meddelelser, fejl, gemt, noErrors);
        if (fejlPostering)
            throw EKOVSaveException(*fejlPostering);
        if (!spoergsmaal.isEmpty()) {
            Spoergsmaal = TMultiError::CreateFromStates(spoergsmaal, true);
            husk.Restore();
            // Needed after behandlGemResultat, which leaves the flag on; otherwise the next
            // TakeSavedCopy would store the unconfirmed edit as the rollback copy.
            Postering->SetKeepSavedCopy(false);
            Postering->SetError(nullptr);
        }
        Postering->TakeSavedCopy();
    } catch (const std::exception &E) {
        husk.Restore();
        HandleObjectSaveError(E, Postering);
    }
}

void TPosteringerFacadeCO::saveStatuspostering(
    int Bekraeftelse, TPosteringStateCO *Postering, TMultiError *&Spoergsmaal)
{
    // System() is read inside the lambda, so an exception from it falls within SaveStatus's try
    // and is handled like a failed save.
    SaveStatus(Postering, Spoergsmaal,
        [this, Bekraeftelse](const posteringer::PosteringState &Value, generel::InvalidStateStates &Fejl,
            generel::InvalidStateStates &Meddelelser, generel::InvalidStateStates &Questions) {
            return Stub().saveStatuspostering(Bekraeftelse, Value, System().aktuelKredsnr(), System().aktuelKontoplan(),
                Fejl, Meddelelser, Questions);
        });
}

void TPosteringerFacadeCO::saveStatusposteringPrimo(
    int Bekraeftelse, TPosteringStateCO *Postering, TMultiError *&Spoergsmaal)
{
    SaveStatus(Postering, Spoergsmaal,
        [this, Bekraeftelse](const posteringer::PosteringState &Value, generel::InvalidStateStates &Fejl,
            generel::InvalidStateStates &Meddelelser, generel::InvalidStateStates &Questions) {
            TSystemKlasse &system = System();
            // Differs from the ordinary status save in also sending the two opgaveValg dates, from
            // and to.
            return Stub().saveStatusposteringPrimo(Bekraeftelse, Value, system.aktuelKredsnr(),
                system.aktuelKontoplan(), system.opgaveValgFradato(), system.opgaveValgTildato(), Fejl, Meddelelser,
                Questions);
        });
}

// Loads the server's answer into one posting. It returns null for success and an exception object
// for errors, and leaves the throwing to the caller, so that savePostering can map both postings
// first. An answer without an id still raises from StoredId.
std::unique_ptr<EKOVSaveException> TPosteringerFacadeCO::behandlGemResultat(TPosteringStateCO *Postering,
    const TInvalidStates &Meddelelser, const TInvalidStates &Fejl,
    const std::shared_ptr<posteringer::TPosteringState> &State, bool NoErrors)
{
    // The reload keeps a fresh saved copy only after a save without errors and questions.
    Postering->SetKeepSavedCopy(NoErrors);
    // Runs on every way out, also when StoredId or the load raises, so the flag is never left off
    // by this method.
    auto keep = qScopeGuard([Postering] { Postering->SetKeepSavedCopy(true); });
    if (Fejl.isEmpty()) {
        const QString id = StoredId(State, "behandlGemResultat");
        if (!Meddelelser.isEmpty())
            Postering->SetError(TMultiError::CreateFromStates(Meddelelser, true));
        UpdateFromSavedState(Postering, id, State);
        return nullptr;
    }
    Postering->SetError(TMultiError::CreateFromStates(Fejl, false));
    auto exception = std::make_unique<EKOVSaveException>(Postering);
    // A refused posting also takes over the state the server returned. Callers pass NoErrors as
    // false whenever Fejl has entries, so this load leaves the rollback copy alone.
    Postering->SetState(State);
    Postering->LoadObject();
    // Read again after the load and checked for type, because the messages can be added only to a
    // TMultiError still on the posting.
    auto *fejl = dynamic_cast<TMultiError *>(Postering->Error());
    if (fejl && !Meddelelser.isEmpty()) {
        const std::unique_ptr<TMultiError> meddelelser(TMultiError::CreateFromStates(Meddelelser, true));
        fejl->AddErrors(meddelelser.get());
    }
    return exception;
}

TKOVObjectList *TPosteringerFacadeCO::udtraekKontokort(int KontoGrund, TKontokortSummerStateCO *&Summer, int KontoSpec,
    TPeriodeStateCO *Periode, QChar KodePerson, int KodeProduktionsgren, int KodeSted, int SystemNummer,
    QChar KodeVirkprivat)
{
    // Declared outside the guarded call because the lists are built after it. If the call fails
    // and the handler returns, linier is still empty and the result is an empty card with Summer
    // null.
    QList<std::shared_ptr<TValueState>> linier;
    posteringer::KontokortSummerState summer;
    Guarded(
        [&](const std::exception &E) {
            // Sums read before the failure mean nothing.
            summer = nullptr;
            HandleCallError(E, true);
        },
        [&] {
            // The stub's order is not this method's: KodeVirkprivat comes before KodePerson and
            // KodeSted before KodeProduktionsgren. Each pair has one type, so the compiler would
            // accept them swapped.
            linier = ToStates(Stub().udtraekKontokort(SystemNummer, Periode->GetState(), KontoGrund, KontoSpec,
                KodeVirkprivat, KodePerson, KodeSted, KodeProduktionsgren, summer));
        });
    TKOVObjectList *kort = ListFromStates(TKontokortPosteringStateCO::StaticClass(), std::move(linier));
    Summer = summer ? GetObjectFromState<TKontokortSummerStateCO>(summer->id(), summer) : nullptr;
    return kort;
}

bool TPosteringerFacadeCO::fjernUrlPaaPostering(TPosteringStateCO *Postering)
{
    bool fjernet = false;
    Guarded(&HandleObjectSaveError, Postering, [&] {
        // Sent and overwritten by the answer, from which the posting is then reloaded. The result
        // stays false if the call raises and the handler returns.
        posteringer::PosteringState postering = Postering->GetState();
        fjernet = Stub().fjernUrlPaaPostering(postering);
        UpdateFromSavedState(Postering, StoredId(postering, "fjernUrlPaaPostering"), postering);
    });
    return fjernet;
}

void TPosteringerFacadeCO::createUrlOnPost(TPosteringStateCO *Postering, TMultiError *&Fejl)
{
    // Outside the guarded call, so SetErrors also runs, with an empty list, when the call fails
    // and the handler returns. The posting is reloaded from the answer even when fejl has entries.
    generel::InvalidStateStates fejl;
    Guarded(&HandleObjectSaveError, Postering, [&] {
        posteringer::PosteringState postering = Postering->GetState();
        Stub().createUrlOnPost(postering, fejl);
        UpdateFromSavedState(Postering, StoredId(postering, "createUrlOnPost"), postering);
    });
    SetErrors(Fejl, fejl, false);
}

TKOVObjectList *TPosteringerFacadeCO::hentFlytninger(
    QChar Niveau, bool &FlytningVenter, TMultiError *&Fejl, int Nummer, bool VisAlle, bool Flag)
{
    generel::InvalidStateStates fejl;
    // Flag and VisAlle change places between this method and the stub; both are bool, so a swap
    // would go unnoticed.
    TKOVObjectList *flytninger = ReadList<TFlytningAfPosterStateCO>(
        [&] { return Stub().hentFlytninger(Niveau, Nummer, Flag, VisAlle, fejl, FlytningVenter); });
    Fejl = TMultiError::CreateFromStates(fejl, true);
    return flytninger;
}

void TPosteringerFacadeCO::hentNaesteFlytning(int Systemnr, QString &Id)
{
    // Emptied first, so a failed call cannot leave an id from an earlier lookup.
    Id.clear();
    Guarded(&HandleCallError, true, [&] { Id = Stub().hentNaesteFlytning(kEjendom, Systemnr); });
}

void TPosteringerFacadeCO::gemFlytning(TFlytningAfPosterStateCO *Flytning, TMultiError *&Fejl, int Bekraeftelse)
{
    Guarded(&HandleObjectSaveError, Flytning, [&] {
        posteringer::FlytningAfPosterState flytning = Flytning->GetState();
        generel::InvalidStateStates fejl;
        Stub().gemFlytning(flytning, fejl, Bekraeftelse);
        // Done before the errors are looked at: a refused order is reloaded as well, and an answer
        // without an id fails the call before Fejl is set.
        UpdateFromSavedState(Flytning, StoredId(flytning, "gemFlytning"), flytning);
        // Every error and warning of a refused order, not only the first.
        Fejl = fejl.isEmpty() ? nullptr : TMultiError::CreateFromStates(fejl, true);
    });
}

// Finds out whether a sent order was in fact stored, by reading the orders again and comparing. If
// that read fails and the handler returns, there is nothing to match.
bool TPosteringerFacadeCO::flytningGemt(
    TFlytningAfPosterStateCO *Flytning, QChar Niveau, int Nummer, const TKOVObjectList *Kendte)
{
    // The server takes any number of orders alike, so only one the screen had not read is the one sent.
    posteringer::FlytningAfPosterStateArray gemte;
    Guarded(&HandleCallError, true, [&] {
        generel::InvalidStateStates fejl;
        bool venter = false;
        // Both switches are true whatever the screen shows. The errors and the waiting mark of
        // this read are dropped.
        gemte = Stub().hentFlytninger(Niveau, Nummer, true, true, fejl, venter);
    });
    const posteringer::FlytningAfPosterState sendt = Flytning->GetState();
    return TagGemt(Flytning, gemte, [&](const posteringer::TFlytningAfPosterState &Gemt) {
        // The accounts, start date and alleSpec must all agree, and the id must be unknown to the
        // screen. If the screen knew order 5 and the server now also has an identical order 6,
        // only 6 counts as the one sent.
        return Gemt.kontoGrundFra() == sendt->kontoGrundFra() && Gemt.kontoSpecFra() == sendt->kontoSpecFra()
            && Gemt.kontoGrundTil() == sendt->kontoGrundTil() && Gemt.kontoSpecTil() == sendt->kontoSpecTil()
            && Gemt.startDato() == sendt->startDato() && Gemt.alleSpec() == sendt->alleSpec()
            && !ErKendt(Kendte, Gemt.id());
    });
}

void TPosteringerFacadeCO::sletFlytning(QChar Niveau, bool &FlytningVenter, TFlytningAfPosterStateCO *Flytning)
{
    // Only the order's id goes to the server, not its values.
    DeleteOne(Flytning, false, [&] { Stub().sletFlytning(Niveau, Flytning->ObjectID(), FlytningVenter); });
}

void TPosteringerFacadeCO::flytPosteringerFraEenKonto(
    bool &FlytningVenter, TFlytningAfPosterStateCO *&Flytning, QString &Id, int Systemnr, bool VisAlle, bool Flag)
{
    Flytning = ReadOne<TFlytningAfPosterStateCO>([&] {
        posteringer::FlytningAfPosterState flytning;
        // Flag goes before VisAlle here too, the reverse of the parameters. The order comes back
        // through ReadOne, while Id and FlytningVenter are written straight into the caller's
        // variables.
        Stub().flytPosteringerFraEenKonto(kEjendom, Systemnr, Flag, VisAlle, flytning, Id, FlytningVenter);
        return flytning;
    });
}
