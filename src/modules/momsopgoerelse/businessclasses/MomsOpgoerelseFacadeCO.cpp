#include "modules/momsopgoerelse/businessclasses/MomsOpgoerelseFacadeCO.h"

#include <utility>

#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_c.h"
#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_co.h"
#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVList.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/ServerKald.h"
#include "modules/momsopgoerelse/businessclasses/MomsTilsvarStateCO.h"

using namespace FacadeCalls;

KOV_BEGIN_CLASS(TMomsOpgoerelseFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TMomsOpgoerelseFacadeCO::TMomsOpgoerelseFacadeCO() = default;

TMomsOpgoerelseFacadeCO::~TMomsOpgoerelseFacadeCO() = default;

void TMomsOpgoerelseFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<momsopgoerelse::TMomsOpgoerelseFacadeStub>();
}

void TMomsOpgoerelseFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TMomsOpgoerelseFacadeCO *>(Source))
        inherited::Assign(Source);
}

momsopgoerelse::TMomsOpgoerelseFacadeStub &TMomsOpgoerelseFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<momsopgoerelse::TMomsOpgoerelseFacadeStub>();
    return *FStub;
}

TKOVObjectList *TMomsOpgoerelseFacadeCO::listMomsTekst()
{
    return ReadList<TMomsTekstStateCO>([&] { return Stub().listMomsTekst(); });
}

void TMomsOpgoerelseFacadeCO::saveMomsTekst(TMomsTekstStateCO *Tekst)
{
    Guarded(&HandleCallError, true, [&] { Stub().saveMomsTekst(Tekst->GetState()); });
}

TKOVObjectList *TMomsOpgoerelseFacadeCO::listMomsTerminer()
{
    return ReadList<TMomsTerminerStateCO>([&] { return Stub().listMomsTerminer(); });
}

void TMomsOpgoerelseFacadeCO::saveMomsTerminer(TMomsTerminerStateCO *Termin)
{
    const bool ny = IsNewID(Termin);
    // The server answers nothing: a new period takes its stored id, so that its next save changes it instead of
    // storing another or being refused as a copy.
    if (Guarded(&HandleCallError, true, [&] { Stub().saveMomsTerminer(Termin->GetState()); }) && ny)
        momsTerminGemt(Termin);
}

bool TMomsOpgoerelseFacadeCO::momsTerminGemt(TMomsTerminerStateCO *Termin)
{
    // The server refuses a second term of one scheme over the same days, so the one of that scheme and days holding
    // every field sent (number, payment day) is the one sent, and an older one a lost refusal left is not.
    momsopgoerelse::MomsTerminerStateArray gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listMomsTerminer(); });
    const momsopgoerelse::MomsTerminerState sendt = Termin->GetState();
    return TagGemt(
        Termin, gemte, [&](const momsopgoerelse::TMomsTerminerState &Gemt) { return HolderSendte(Gemt, *sendt); });
}

void TMomsOpgoerelseFacadeCO::deleteMomsTerminer(TMomsTerminerStateCO *Termin)
{
    Guarded(&HandleSaveError, nullptr, [&] { Stub().deleteMomsTerminer(Termin->GetState()); });
}

TKOVObjectList *TMomsOpgoerelseFacadeCO::listMomsOpgoerelse(
    TKOVObjectList *&Tekster, int SysNr, bool VisAlle, bool VisSumPrSeNr)
{
    // Returns and lines that nothing uses any more go before the new ones come.
    AssociationBroker()->PurgeNodes();
    QList<std::shared_ptr<TValueState>> tilsvar;
    momsopgoerelse::MomsTekstStateArray tekster;
    Guarded(&HandleCallError, true,
        [&] { tilsvar = ToStates(Stub().listMomsOpgoerelse(SysNr, VisSumPrSeNr, VisAlle, tekster)); });
    // A text the screens show already keeps what they show.
    Tekster = ListFromStates(TMomsTekstStateCO::StaticClass(), ToStates(tekster), TRefresh::KeepLive);
    return ListFromStates(TMomsTilsvarStateCO::StaticClass(), std::move(tilsvar));
}

TMomsKvitteringStateCO *TMomsOpgoerelseFacadeCO::hentMomsKvittering(const QString &Id)
{
    return ReadOne<TMomsKvitteringStateCO>([&] { return Stub().hentMomsKvittering(Id); });
}

TMomsTilsvarStateCO *TMomsOpgoerelseFacadeCO::saveMomsAngivelse(
    TMultiError *&Fejl, bool Bekraeftet, TMomsTilsvarStateCO *Tilsvar, int SysNr)
{
    return Guarded(&HandleObjectSaveError, Tilsvar, [&]() -> TMomsTilsvarStateCO * {
        generel::InvalidStateStates fejl;
        const momsopgoerelse::MomsTilsvarState svar
            = Stub().saveMomsAngivelse(SysNr, Tilsvar->GetState(), Bekraeftet, fejl);
        // Objections store nothing: the return stays as sent, to be sent again once they are accepted.
        if (!fejl.isEmpty()) {
            SetErrors(Fejl, fejl, true);
            return nullptr;
        }
        const QString id = StoredId(svar, "MomsOpgoerelseFacade.saveMomsAngivelse");
        TakeAnswer(Tilsvar, svar);
        return GetObjectFromState<TMomsTilsvarStateCO>(id, svar);
    });
}

bool TMomsOpgoerelseFacadeCO::momsAngivelseGemt(TMomsTilsvarStateCO *Tilsvar, int SysNr, const TKOVObjectList *Kendte)
{
    momsopgoerelse::MomsTilsvarStateArray gemte;
    momsopgoerelse::MomsTekstStateArray tekster;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listMomsOpgoerelse(SysNr, false, true, tekster); });
    const int fra = DatoTal(Tilsvar->fradato());
    const int til = DatoTal(Tilsvar->tildato());
    return TagGemt(Tilsvar, gemte, [&](const momsopgoerelse::TMomsTilsvarState &Gemt) {
        return Gemt.senr() == Tilsvar->senr() && Gemt.sted() == Tilsvar->sted() && Gemt.fradato() == fra
            && Gemt.tildato() == til && Gemt.momsprincip() == Tilsvar->momsprincip()
            && Gemt.omfang() == Tilsvar->omfang() && !ErKendt(Kendte, Gemt.id());
    });
}

void TMomsOpgoerelseFacadeCO::deleteMomsAngivelse(TMultiError *&Fejl, int SysNr, const QString &Id, bool Bekraeftet)
{
    Guarded(&HandleSaveError, nullptr, [&] {
        generel::InvalidStateStates fejl;
        Stub().deleteMomsAngivelse(SysNr, Id, Bekraeftet, fejl);
        SetErrors(Fejl, fejl, true);
    });
}

TMomsTilsvarStateCO *TMomsOpgoerelseFacadeCO::laasMomsAngivelse(TMomsTilsvarStateCO *Tilsvar)
{
    return Guarded(&HandleObjectSaveError, Tilsvar, [&] {
        const momsopgoerelse::MomsTilsvarState svar = Stub().laasMomsAngivelse(Tilsvar->ObjectID());
        const QString id = StoredId(svar, "MomsOpgoerelseFacade.laasMomsAngivelse");
        TakeAnswer(Tilsvar, svar);
        return GetObjectFromState<TMomsTilsvarStateCO>(id, svar);
    });
}

TMomsTilsvarStateCO *TMomsOpgoerelseFacadeCO::laasOgOverfoerMomsTilSkat(int SysNr, TMomsTilsvarStateCO *Tilsvar,
    int &Trin, TMultiError *&Spoergsmaal, TMultiError *&Fejl, bool FraOpgoerelse)
{
    return Guarded(&HandleObjectSaveError, Tilsvar, [&]() -> TMomsTilsvarStateCO * {
        generel::InvalidStateStates spoergsmaal;
        generel::InvalidStateStates fejl;
        const momsopgoerelse::MomsTilsvarState svar
            = Stub().laasOgOverfoerMomsTilSkat(SysNr, Trin, Tilsvar->ObjectID(), spoergsmaal, fejl, FraOpgoerelse);
        SetErrors(Spoergsmaal, spoergsmaal, true);
        SetErrors(Fejl, fejl, true);
        // A step that answers no return leaves the one the screens show, rather than deleting it.
        if (!svar || svar->id().isEmpty())
            return nullptr;
        TakeAnswer(Tilsvar, svar);
        return GetObjectFromState<TMomsTilsvarStateCO>(svar->id(), svar);
    });
}

bool TMomsOpgoerelseFacadeCO::momsOverfoert(TMomsTilsvarStateCO *Tilsvar, int SysNr)
{
    // The transfer's status as the screens show it: "Overført".
    constexpr int kOverfoert = 9;
    momsopgoerelse::MomsTilsvarStateArray gemte;
    momsopgoerelse::MomsTekstStateArray tekster;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listMomsOpgoerelse(SysNr, false, true, tekster); });
    for (const momsopgoerelse::MomsTilsvarState &t : gemte) {
        if (!t || t->id() != Tilsvar->ObjectID() || t->statusTS() != kOverfoert)
            continue;
        TakeAnswer(Tilsvar, t);
        TQ27CorbaObject::ClearError(Tilsvar);
        return true;
    }
    return false;
}

void TMomsOpgoerelseFacadeCO::testLaasOgOverfoerMomsTilSkat(
    int SysNr, TMomsTilsvarStateCO *Tilsvar, bool FraOpgoerelse, QString &TestResultat)
{
    Guarded(&HandleObjectSaveError, Tilsvar,
        [&] { TestResultat = Stub().testLaasOgOverfoerMomsTilSkat(SysNr, Tilsvar->ObjectID(), FraOpgoerelse); });
}

bool TMomsOpgoerelseFacadeCO::LaasOgOverfoerTilSkat(int SysNr, TMomsTilsvarStateCO *Tilsvar, bool FraOpgoerelse,
    const std::function<bool(const TMultiError &Advarsler)> &BekraeftAdvarsler, TMultiError *&Fejl)
{
    std::unique_ptr<TMultiError> sidsteFejl;
    const auto afslut = [&](bool Resultat) {
        if (sidsteFejl)
            Fejl = sidsteFejl.release();
        return Resultat;
    };
    int trin = FoersteTrin;
    for (;;) {
        const int sendt = trin;
        TMultiError *spoergsmaal = nullptr;
        TMultiError *fejl = nullptr;
        // Sent again, a transfer whose answer was lost would be refused as made: the return is read back instead.
        GemEnGang(
            [&] {
                delete std::exchange(spoergsmaal, nullptr);
                delete std::exchange(fejl, nullptr);
                TKOVForretningsKlasse::Free(
                    laasOgOverfoerMomsTilSkat(SysNr, Tilsvar, trin, spoergsmaal, fejl, FraOpgoerelse));
            },
            [&] {
                if (!momsOverfoert(Tilsvar, SysNr))
                    return false;
                trin = SidsteTrin;
                return true;
            });
        const std::unique_ptr<TMultiError> advarsler(spoergsmaal);
        if (fejl)
            sidsteFejl.reset(fejl);
        // A failure swallowed while the program closes ends the exchange.
        if (IsClosing())
            return afslut(false);
        // Warnings nobody can confirm are not confirmed.
        if (advarsler && !(BekraeftAdvarsler && BekraeftAdvarsler(*advarsler)))
            return afslut(false);
        if (trin == SidsteTrin)
            return afslut(true);
        // Each step must lead on towards the last one, or the exchange would never end.
        if (trin <= sendt || trin > SidsteTrin) {
            afslut(false);
            Tilsvar->SetError(TKOVError::CreateCode(QString(), ErrUnknownServerError,
                QStringLiteral("Overførslen til SKAT kom ikke videre: serveren svarede trin %1 på trin %2.")
                    .arg(trin)
                    .arg(sendt)));
            throw EKOVSaveException(Tilsvar);
        }
    }
}
