/*
 * Makes the server calls for supplementary items, national values, national log runs and master
 * records through one stub, and turns states into client objects and back. Saving or deleting an
 * item is a dialogue: consequences, errors and open questions leave as exceptions, and the caller
 * calls again with the confirmations in a TOpdateringsTilstand. Other failures go to the shared
 * handlers, which get the object concerned where there is one. The methods ending in Gemt with a
 * bool result read the server again and compare what it holds with what was sent, to tell whether
 * a save was stored. For a log run, landslogFoer must be called before the save, as its ids are
 * what landslogGemt compares with.
 */
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerFacadeCO.h"

#include <utility>

#include <QStringList>

#include "controls/AbstraktGridController.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_c.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/supplerendeoplysninger/businessclasses/LandSupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/LandsloglinieStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningBatchCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"
#include "platform/Kalender.h"

using namespace FacadeCalls;
using supplerendeoplysninger::SupplOplNiveau;

namespace {

// Serves as the deleter of the items an exception carries. The item's destructor is protected, so
// it has to go through Free and not a plain delete; a null item is passed over.
void FreeSupplOplysning(TSupplerendeOplysningStateCO *Oplysning)
{
    if (Oplysning)
        TKOVForretningsKlasse::Free(Oplysning);
}

TSupplerendeOplysningStateCO *SupplOplysningAf(const supplerendeoplysninger::SupplerendeOplysningState &Value)
{
    // A null state means there is no item, and the callers pass that on as a null pointer.
    if (!Value)
        return nullptr;
    return TQ27CorbaFacade::GetObjectFromState<TSupplerendeOplysningStateCO>(Value->id(), Value);
}

// The flag the user set in the save's confirmations.
bool SupplBekraeftet(const TOpdateringsTilstand *Tilstand, const char *Navn)
{
    // Without a Tilstand nothing counts as confirmed. The name is read as UTF-8 because one of the
    // flags contains a Danish letter.
    return Tilstand && Tilstand->ErJa(QString::fromUtf8(Navn));
}

// A save or delete of one information: unless confirmed, raises what changing a fixed information would
// change (Konsekvens finds it); then sends, and raises the server's errors and the questions not yet
// confirmed (an empty one for a check only). Any other failure goes to VedFejl, and the answer is false.
template<class TKonsekvens, class TSend, class TVedFejl>
bool SupplSendOplysning(int Opdateringstilstand, const TOpdateringsTilstand *Tilstand, bool Sletning,
    TKonsekvens &&Konsekvens, TSend &&Send, TVedFejl &&VedFejl)
{
    try {
        // The confirmation skips the check altogether, so a second call with the flag set goes
        // straight to sending. Konsekvens returns true when there is something to confirm, and the
        // objects it made then pass to the exception; on false it has made none.
        if (!SupplBekraeftet(Tilstand, "SoOtRetFastOplysningOK")) {
            TMultiError *fejl = nullptr;
            TSupplerendeOplysningStateCO *foer = nullptr, *beroert = nullptr, *efter = nullptr;
            if (Konsekvens(fejl, foer, beroert, efter))
                throw ESORetFastOplysningKonsekvens(fejl, foer, beroert, efter, Sletning);
        }
        generel::InvalidStateStates fejl, spoergsmaal;
        Send(fejl, spoergsmaal);
        // Errors stop the save whatever is confirmed, while questions stop it only until
        // "SoOtSpørgsmålOK" is set. With one question and no error, the exception carries null for
        // the errors and one list for the questions; after confirmation the same answer lets the
        // code go on.
        if (!fejl.isEmpty() || (!spoergsmaal.isEmpty() && !SupplBekraeftet(Tilstand, "SoOtSpørgsmålOK"))) {
            throw ESOSpoergsmaalOgFejl(fejl.isEmpty() ? nullptr : TMultiError::CreateFromStates(fejl, false),
                spoergsmaal.isEmpty() ? nullptr : TMultiError::CreateFromStates(spoergsmaal, true));
        }
        // A check only never returns true: it ends in an exception with both parts null, which
        // tells the caller that nothing stands in the way. The callers therefore do not move the
        // item's levels after a mere check.
        if (Opdateringstilstand == TSupplerendeOplysningerFacadeCO::KunTjek)
            throw ESOSpoergsmaalOgFejl(nullptr, nullptr);
    } catch (const ESORetFastOplysningKonsekvens &) {
        // The two dialogue exceptions are caught ahead of std::exception and passed on, so that
        // they reach the caller and are not handled as failures by VedFejl.
        throw;
    } catch (const ESOSpoergsmaalOgFejl &) {
        throw;
    } catch (const std::exception &e) {
        VedFejl(e);
        return false;
    }
    return true;
}

} // namespace

ESOSpoergsmaalOgFejl::ESOSpoergsmaalOgFejl(TMultiError *Fejl, TMultiError *Spoergsmaal)
    : FFejl(Fejl)
    , FSpoergsmaal(Spoergsmaal)
{ }

ESOSpoergsmaalOgFejl::~ESOSpoergsmaalOgFejl() = default;

// The three items are held with FreeSupplOplysning as deleter, so the exception owns them and the
// thrower must not free them. For a deletion, Ny holds the deleted item and Sletning is true.
ESORetFastOplysningKonsekvens::ESORetFastOplysningKonsekvens(TMultiError *Fejl, TSupplerendeOplysningStateCO *Foer,
    TSupplerendeOplysningStateCO *Ny, TSupplerendeOplysningStateCO *Efter, bool Sletning)
    : FFejl(Fejl)
    , FFoer(Foer, &FreeSupplOplysning)
    , FNy(Ny, &FreeSupplOplysning)
    , FEfter(Efter, &FreeSupplOplysning)
    , FSletning(Sletning)
{ }

ESORetFastOplysningKonsekvens::~ESORetFastOplysningKonsekvens() = default;

KOV_BEGIN_CLASS(TSupplerendeOplysningerFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TSupplerendeOplysningerFacadeCO::TSupplerendeOplysningerFacadeCO() = default;

TSupplerendeOplysningerFacadeCO::~TSupplerendeOplysningerFacadeCO() = default;

void TSupplerendeOplysningerFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<supplerendeoplysninger::TSupplerendeOplysningerFacadeStub>();
}

void TSupplerendeOplysningerFacadeCO::Assign(TObject *Source)
{
    // A source of another class is ignored. The stub is not copied here, so this facade goes on
    // with its own.
    if (dynamic_cast<TSupplerendeOplysningerFacadeCO *>(Source))
        inherited::Assign(Source);
}

supplerendeoplysninger::TSupplerendeOplysningerFacadeStub &TSupplerendeOplysningerFacadeCO::Stub()
{
    // Creates the stub on first use if CreateNew has not already done so, so the methods can call
    // Stub() without a test.
    if (!FStub)
        FStub = std::make_unique<supplerendeoplysninger::TSupplerendeOplysningerFacadeStub>();
    return *FStub;
}

TKOVObjectList *TSupplerendeOplysningerFacadeCO::listSupplerendeOplysninger(
    TSupplerendeOplysningerParamStateCO *Param, TMultiError *&Errors)
{
    generel::InvalidStateStates fejl;
    TKOVObjectList *list = ReadList<TSupplerendeOplysningStateCO>(
        [&] { return Stub().listSupplerendeOplysninger(Param->GetState(), fejl); });
    SetErrors(Errors, fejl, false);
    // The server repeats an item of one reference number and production branch; the line shows it once.
    TSupplerendeOplysningStateCO *forrige = nullptr;
    // Each item is compared with the last one kept, so a repeat is found only when it directly
    // follows its twin. After a removal the index stays, because the next item has moved into that
    // place: for A, A, B the second A goes at index 1, and B is then looked at there. The same
    // number with another production branch is kept.
    for (int i = 0; i < list->Count();) {
        auto *opl = static_cast<TSupplerendeOplysningStateCO *>(list->Objects(i));
        if (forrige && opl->referenceNummer() == forrige->referenceNummer()
            && opl->produktionsgren() == forrige->produktionsgren()) {
            list->Delete(i);
            // The item is taken out of the list before it is freed, so the list does not hold a
            // pointer to a freed object.
            opl->Free();
            continue;
        }
        forrige = opl;
        ++i;
    }
    return list;
}

TSupplerendeOplysningStateCO *TSupplerendeOplysningerFacadeCO::hentSupplerendeOplysning(
    bool Rapporter, TSupplerendeOplysningerParamStateCO *Param, int ReferenceNummer, int Produktionsgren)
{
    return Guarded(
        [&](const std::exception &E) {
            // A rejected state is put on the batch line when the caller asks for it and a batch is
            // set. Without either, or for another kind of failure, it is handled as an ordinary
            // call error.
            if (const auto *afvist = dynamic_cast<const EInvalidStateException *>(&E);
                afvist && Rapporter && FKlientBatch)
                HandleObjectSaveError(*afvist, FKlientBatch);
            else
                HandleCallError(E, true);
        },
        [&] {
            return SupplOplysningAf(
                Stub().hentSupplerendeOplysning(Param->GetState(), ReferenceNummer, Produktionsgren));
        });
}

bool TSupplerendeOplysningerFacadeCO::checkOpdateringsKonsekvens(TSupplerendeOplysningStateCO *Oplysning,
    TSupplerendeOplysningerParamStateCO *Param, TMultiError *&Errors, TSupplerendeOplysningStateCO *&Foer,
    TSupplerendeOplysningStateCO *&Ny, TSupplerendeOplysningStateCO *&Efter)
{
    // The result tells whether the change has consequences. On false the out parameters are left
    // as they were, so the caller must set them to null first, as SupplSendOplysning does. On true
    // the items are new objects for the caller to take over, and one the server left out is null.
    return Guarded(&HandleCallError, true, [&] {
        generel::InvalidStateStates fejl;
        supplerendeoplysninger::SupplerendeOplysningState foer, ny, efter;
        if (!Stub().checkOpdateringsKonsekvens(Param->GetState(), Oplysning->GetState(), fejl, foer, ny, efter))
            return false;
        SetErrors(Errors, fejl, false);
        Foer = SupplOplysningAf(foer);
        Ny = SupplOplysningAf(ny);
        Efter = SupplOplysningAf(efter);
        return true;
    });
}

bool TSupplerendeOplysningerFacadeCO::checkSletningsKonsekvens(TSupplerendeOplysningStateCO *Oplysning,
    TSupplerendeOplysningerParamStateCO *Param, TMultiError *&Errors, TSupplerendeOplysningStateCO *&Foer,
    TSupplerendeOplysningStateCO *&Slettet, TSupplerendeOplysningStateCO *&Efter)
{
    // Works as checkOpdateringsKonsekvens does, with the deleted item in the place of the new one,
    // so that both fit the same Konsekvens call in SupplSendOplysning.
    return Guarded(&HandleCallError, true, [&] {
        generel::InvalidStateStates fejl;
        supplerendeoplysninger::SupplerendeOplysningState foer, slettet, efter;
        if (!Stub().checkSletningsKonsekvens(Param->GetState(), Oplysning->GetState(), fejl, foer, slettet, efter))
            return false;
        SetErrors(Errors, fejl, false);
        Foer = SupplOplysningAf(foer);
        Slettet = SupplOplysningAf(slettet);
        Efter = SupplOplysningAf(efter);
        return true;
    });
}

// A failure of a save that is no dialogue: its error goes on the line the save is made for, else on the
// item.
void TSupplerendeOplysningerFacadeCO::SaveError(const std::exception &E, TSupplerendeOplysningStateCO *Oplysning)
{
    // A batch line, when set, takes the error in place of the item.
    TKOVCorbaObject *paa = FKlientBatch ? static_cast<TKOVCorbaObject *>(FKlientBatch) : Oplysning;
    if (const auto *save = dynamic_cast<const EKOVSaveException *>(&E)) {
        // The exception's own error comes first, then that of the object it names; with neither,
        // the target keeps the error it has. The error is cloned because the target needs a copy
        // of its own, apart from the exception's. The exception is then made anew for the target,
        // so that the handler sees the line or item chosen here and not the object first named.
        const TKOVError *fejl = save->Error() ? save->Error() : (save->Object() ? save->Object()->Error() : nullptr);
        if (fejl)
            paa->SetError(fejl->Clone());
        HandleObjectSaveError(EKOVSaveException(paa), paa);
        return;
    }
    HandleObjectSaveError(E, paa);
}

void TSupplerendeOplysningerFacadeCO::saveSupplerendeOplysning(int Opdateringstilstand,
    TSupplerendeOplysningStateCO *Oplysning, TOpdateringsTilstand *Tilstand, TSupplerendeOplysningerParamStateCO *Param)
{
    // The three lambdas supply the parts that differ from a deletion: the consequence check, the
    // call itself and the handling of failures. Both the check and the call use the same item and
    // parameters, so the consequences shown are those of the value sent.
    const bool sendt = SupplSendOplysning(
        Opdateringstilstand, Tilstand, false,
        [&](auto &Fejl, auto &Foer, auto &Ny, auto &Efter) {
            return checkOpdateringsKonsekvens(Oplysning, Param, Fejl, Foer, Ny, Efter);
        },
        [&](auto &Fejl, auto &Spoergsmaal) {
            Stub().saveSupplerendeOplysning(
                Opdateringstilstand, Param->GetState(), Oplysning->GetState(), Fejl, Spoergsmaal);
        },
        [&](const std::exception &E) { SaveError(E, Oplysning); });
    // Reached after an actual save or a handled failure; a dialogue exception has already left the
    // method. The levels change only when the save went through.
    if (sendt)
        Gemt(Oplysning, Param);
}

void TSupplerendeOplysningerFacadeCO::Gemt(
    TSupplerendeOplysningStateCO *Oplysning, const TSupplerendeOplysningerParamStateCO *Param)
{
    const int niveau = static_cast<int>(Param->niveau());
    // Text and value are judged separately: a part that stands as INDTASTET moves to the level it
    // was saved for, and a part from another level keeps its own. If only the value was typed,
    // only oplysningNiv changes.
    if (Oplysning->tekstNiv() == SupplOplNiveau::INDTASTET)
        Oplysning->SettekstNiv(static_cast<SupplOplNiveau>(niveau));
    if (Oplysning->oplysningNiv() == SupplOplNiveau::INDTASTET)
        Oplysning->SetoplysningNiv(static_cast<SupplOplNiveau>(niveau));
}

bool TSupplerendeOplysningerFacadeCO::supplerendeOplysningGemt(
    TSupplerendeOplysningStateCO *Oplysning, TSupplerendeOplysningerParamStateCO *Param)
{
    // The state is taken before the read, and its number and branch are the key to look up.
    const supplerendeoplysninger::SupplerendeOplysningState sendt = Oplysning->GetState();
    supplerendeoplysninger::SupplerendeOplysningState gemt;
    Guarded(&HandleCallError, true, [&] {
        gemt = Stub().hentSupplerendeOplysning(Param->GetState(), sendt->referenceNummer(), sendt->produktionsGren());
    });
    // The item under its key holds the value sent, on the level it was sent for.
    if (!gemt || gemt->oplysningNiv() != Param->niveau()
        || qRound64(gemt->numeriskOplysning() * 100) != qRound64(sendt->numeriskOplysning() * 100)
        || gemt->boolskOplysning() != sendt->boolskOplysning() || gemt->datoOplysning() != sendt->datoOplysning())
        return false;
    // A match gives the item the same levels as an ordinary save would have done.
    Gemt(Oplysning, Param);
    return true;
}

void TSupplerendeOplysningerFacadeCO::deleteSupplerendeOplysning(int Opdateringstilstand,
    TSupplerendeOplysningStateCO *Oplysning, TOpdateringsTilstand *Tilstand, TSupplerendeOplysningerParamStateCO *Param)
{
    // Follows the same dialogue as a save, with Sletning true so that the consequence exception
    // can tell the two apart. Failures go on the item itself here, not on the batch line.
    const bool sendt = SupplSendOplysning(
        Opdateringstilstand, Tilstand, true,
        [&](auto &Fejl, auto &Foer, auto &Slettet, auto &Efter) {
            return checkSletningsKonsekvens(Oplysning, Param, Fejl, Foer, Slettet, Efter);
        },
        [&](auto &Fejl, auto &Spoergsmaal) {
            Stub().deleteSupplerendeOplysning(
                Opdateringstilstand, Param->GetState(), Oplysning->GetState(), Fejl, Spoergsmaal);
        },
        [&](const std::exception &E) { HandleSaveError(E, Oplysning); });
    if (!sendt)
        return;
    // What was typed is gone after the deletion, so a part standing as INDTASTET becomes
    // unavailable. A part from another level is left alone.
    if (Oplysning->tekstNiv() == SupplOplNiveau::INDTASTET)
        Oplysning->SettekstNiv(SupplOplNiveau::IKKE_TILGAENGELIG);
    if (Oplysning->oplysningNiv() == SupplOplNiveau::INDTASTET)
        Oplysning->SetoplysningNiv(SupplOplNiveau::IKKE_TILGAENGELIG);
}

void TSupplerendeOplysningerFacadeCO::hentLandslog(
    TKOVDate *Koerselsdato, int ReferenceNummer, TMultiError *&Errors, TKOVObjectList *&Logs, TKOVObjectList *&Linier)
{
    supplerendeoplysninger::LandslogStateArray logs;
    supplerendeoplysninger::LandsloglinieStateArray linier;
    generel::InvalidStateStates fejl;
    Guarded(&HandleCallError, true,
        [&] { Stub().hentLandslog(ReferenceNummer, DatoTal(Koerselsdato), logs, linier, fejl); });
    // The lists are built outside the guarded call, so if the handler returns after a failure, the
    // caller still gets lists made from whatever the arrays hold.
    Logs = ListFromStates(TLandslogStateCO::StaticClass(), ToStates(logs));
    Linier = ListFromStates(TLandsloglinieStateCO::StaticClass(), ToStates(linier));
    SetErrors(Errors, fejl, false);
}

void TSupplerendeOplysningerFacadeCO::gemLandslog(TLandslogStateCO *Log, TKOVObjectList *Linier)
{
    Guarded(&HandleObjectSaveError, Log, [&] {
        // SaveObject comes before GetState, so the state sent is the one that stands after it. If
        // it throws, nothing is sent, and the failure is handled on the run.
        Log->SaveObject();
        Stub().gemLandslog(Log->GetState(), StatesOf<TLandsloglinieStateCO>(Linier));
    });
}

namespace {

// A run's lines as what they select, sorted: the server numbers the lines itself.
QStringList LandsloglinieTekster(const supplerendeoplysninger::LandsloglinieStateArray &Linier)
{
    // Each line becomes one text of its eight selecting fields, and its id is left out, since the
    // sent and the stored line may differ there. Null lines are skipped.
    QStringList tekster;
    for (const auto &l : Linier)
        if (l)
            tekster << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                           .arg(l->hvisSaa(), l->feltnavn(), l->felttype(), l->filtertal())
                           .arg(l->fra())
                           .arg(l->fraSpec())
                           .arg(l->til())
                           .arg(l->tilSpec());
    // Sorting makes the order irrelevant, but repeats still count: A, B equals B, A, while A, A
    // does not equal A.
    tekster.sort();
    return tekster;
}

} // namespace

// Gives the ids of the runs the server already lists for this number and date. Call it before
// gemLandslog and hand the result to landslogGemt as Foer; taken afterwards, it would include the
// new run, which could then not be told from the old ones.
QSet<QString> TSupplerendeOplysningerFacadeCO::landslogFoer(TLandslogStateCO *Log)
{
    supplerendeoplysninger::LandslogStateArray logs;
    supplerendeoplysninger::LandsloglinieStateArray linier;
    generel::InvalidStateStates fejl;
    const auto sendt = Log->GetState();
    Guarded(&HandleCallError, true,
        [&] { Stub().hentLandslog(sendt->refNr(), sendt->koerselsdato(), logs, linier, fejl); });
    return IdsOf(logs);
}

bool TSupplerendeOplysningerFacadeCO::landslogGemt(
    TLandslogStateCO *Log, const TKOVObjectList *Linier, const QSet<QString> &Foer)
{
    // The server takes any number of runs of one number and date: only one it did not list as the save began (the
    // screen holds only the run it shows), stored today with the settings and lines sent, is taken for it.
    const auto sendt = Log->GetState();
    supplerendeoplysninger::LandslogStateArray logs;
    supplerendeoplysninger::LandsloglinieStateArray linier;
    generel::InvalidStateStates fejl;
    Guarded(&HandleCallError, true,
        [&] { Stub().hentLandslog(sendt->refNr(), sendt->koerselsdato(), logs, linier, fejl); });
    // Today as an integer yyyymmdd, the form of ajourfoertDato, so that the two compare directly.
    const int idag = Kalender::IDag().toString(u"yyyyMMdd").toInt();
    const QStringList sendteLinier = LandsloglinieTekster(StatesOf<TLandsloglinieStateCO>(Linier));
    return TagGemt(Log, logs, Foer, [&](const supplerendeoplysninger::TLandslogState &Gemt) {
        // The lines read are the one run's, or, of several runs, those whose id begins with its id; a run whose
        // lines cannot be told is not taken.
        supplerendeoplysninger::LandsloglinieStateArray egne;
        for (const auto &l : std::as_const(linier))
            if (l && (logs.size() == 1 || l->id().startsWith(Gemt.id() + u'.')))
                egne.append(l);
        // The reference's text is the server's, read with the run.
        return HolderSendte(Gemt, *sendt) && Gemt.ajourfoertDato() == idag
            && LandsloglinieTekster(egne) == sendteLinier;
    });
}

void TSupplerendeOplysningerFacadeCO::sletLandslog(TLandslogStateCO *Log)
{
    // The server gets the run's id alone, not its state or lines.
    DeleteOne(Log, false, [&] { Stub().sletLandslog(Log->ObjectID()); });
}

TKOVObjectList *TSupplerendeOplysningerFacadeCO::listLandSupplerendeOplysninger(int FraDato, int TilDato)
{
    return ReadList<TLandSupplerendeOplysningStateCO>(
        [&] { return Stub().listLandSupplerendeOplysninger(FraDato, TilDato); },
        [](const std::exception &E) { HandleCallError(E, false); });
}

void TSupplerendeOplysningerFacadeCO::gemLandSupplerendeOplysning(TLandSupplerendeOplysningStateCO *Oplysning)
{
    // The server's answer is returned to SaveOne, unlike the save of an item, where the levels are
    // adjusted here by Gemt.
    SaveOne(Oplysning, [&](const auto &Value) { return Stub().gemLandSupplerendeOplysning(Value); });
}

bool TSupplerendeOplysningerFacadeCO::landSupplerendeOplysningGemt(
    TLandSupplerendeOplysningStateCO *Oplysning, const TKOVObjectList *Kendte)
{
    // The server takes any number of values of one number and first day, so only one the screen had not read, of the
    // value sent, is the one sent: another log-on's value of that day is not. No place or branch travels as null and
    // is stored as 0; the server keeps the value in hundredths, whatever decimals it was sent with.
    const auto sendt = Oplysning->GetState();
    // Brings the two ways of saying none together: -1 and 0 both become 0, so a value sent without
    // a place matches the one stored.
    const auto tal = [](int Vaerdi) { return Vaerdi < 0 ? 0 : Vaerdi; };
    // Brings a value to hundredths by its decimal code: 125 with code 1 and 1250 with code 2 both
    // give 1250, and 12 with code 0 gives 1200. Comparing indhold directly would miss a value
    // stored with other decimals than it was sent with.
    const auto hundrededele = [](const supplerendeoplysninger::TLandSupplerendeOplysningState &Vaerdi) {
        const int decimaler = Vaerdi.indholdDecimalKode();
        return Vaerdi.indhold() * 100 / (decimaler == 1 ? 10 : decimaler == 2 ? 100 : 1);
    };
    supplerendeoplysninger::LandSupplerendeOplysningStateArray gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listLandSupplerendeOplysninger(-1, -1); });
    return TagGemt(Oplysning, gemte, [&](const supplerendeoplysninger::TLandSupplerendeOplysningState &Gemt) {
        // Number, first day, place, branch and value must all agree, and the id must not be among
        // Kendte. Without that last test, an equal value read earlier would pass for the one just
        // sent.
        return Gemt.referenceNummer() == sendt->referenceNummer()
            && Gemt.gyldighedFraDato() == sendt->gyldighedFraDato() && tal(Gemt.sted()) == tal(sendt->sted())
            && tal(Gemt.produktionsgren()) == tal(sendt->produktionsgren())
            && hundrededele(Gemt) == hundrededele(*sendt) && !ErKendt(Kendte, Gemt.id());
    });
}

void TSupplerendeOplysningerFacadeCO::sletLandSupplerendeOplysning(TLandSupplerendeOplysningStateCO *Oplysning)
{
    // The handler gets no object, and the cast gives the null pointer the type that the template
    // needs. DeleteObject comes after the server call, so a failed call leaves the client object
    // as it was.
    Guarded(&HandleSaveError, static_cast<TKOVForretningsKlasse *>(nullptr), [&] {
        Stub().sletLandSupplerendeOplysning(Oplysning->GetState());
        Oplysning->DeleteObject(nullptr);
    });
}

TKOVObjectList *TSupplerendeOplysningerFacadeCO::listMaster(const QString &ReferenceTekst)
{
    return ReadList<TMasterStateCO>(
        [&] { return Stub().listMaster(ReferenceTekst); }, [](const std::exception &E) { HandleCallError(E, false); });
}

void TSupplerendeOplysningerFacadeCO::saveMaster(TMasterStateCO *Master, TMultiError *&Errors)
{
    generel::InvalidStateStates fejl;
    // The server fills fejl during the save, so SetErrors must come after it. If SaveOne throws,
    // Errors is left untouched.
    SaveOne(Master, [&](const auto &Value) { return Stub().saveMaster(Value, fejl); });
    SetErrors(Errors, fejl, false);
}

void TSupplerendeOplysningerFacadeCO::deleteMaster(TMasterStateCO *Master)
{
    Guarded(&HandleObjectSaveError, Master, [&] {
        const supplerendeoplysninger::MasterState svar = Stub().deleteMaster(Master->GetState());
        // The server may answer with a state in place of a plain deletion. One with an id is
        // written back into Master; a null answer or one with an empty id leaves Master unchanged.
        if (svar && !svar->id().isEmpty())
            UpdateFromSavedState(Master, svar->id(), svar);
    });
}
