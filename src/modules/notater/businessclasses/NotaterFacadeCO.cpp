#include "modules/notater/businessclasses/NotaterFacadeCO.h"

#include "interfaces/notater/dk_kov_q27_notater_c.h"
#include "interfaces/notater/dk_kov_q27_notater_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "modules/main/FacadeCalls.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/notater/businessclasses/NotatStateCO.h"

using namespace FacadeCalls;

KOV_BEGIN_CLASS(TNotaterFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TNotaterFacadeCO::TNotaterFacadeCO() = default;

TNotaterFacadeCO::~TNotaterFacadeCO() = default;

void TNotaterFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<notater::TNotaterFacadeStub>();
}

void TNotaterFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TNotaterFacadeCO *>(Source))
        inherited::Assign(Source);
}

notater::TNotaterFacadeStub &TNotaterFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<notater::TNotaterFacadeStub>();
    return *FStub;
}

void TNotaterFacadeCO::gemNotat(notater::Handlinger Handling, TNotatKaldParametreCO *Parametre, TNotatStateCO *Notat)
{
    // The note's error tells the outcome of this save alone.
    Notat->SetError(nullptr);
    Guarded(&HandleObjectSaveError, Notat, [&] {
        Notat->SaveObject();
        generel::InvalidStateStates fejl;
        const notater::NotatState svar = Stub().gemNotat(Notat->GetState(), Parametre->visDato()->AsInteger(),
            Parametre->billedUndertype(), Parametre->opgavetype(), Handling, fejl);
        if (!fejl.isEmpty()) {
            // Nothing is stored until the questions are answered: the note stays as it is (a new one new)
            // for the repeat, whatever the answer holds beside them.
            Notat->SetStored(!IsNewID(Notat));
            Notat->SetError(TMultiError::CreateFromStates(fejl, true));
            return;
        }
        UpdateFromSavedState(Notat, svar->id(), svar);
    });
}

namespace {

// The property's notes of the picture, task and date of Parametre, whatever their state.
notater::NotatStateArray LaesEjendommensNotater(
    notater::TNotaterFacadeStub &Stub, TNotatKaldParametreCO *Parametre, int SystemNummer)
{
    auto soeg = std::make_shared<notater::TNotatSoegeParamState>();
    soeg->setSystemNummer(SystemNummer);
    soeg->setVisDato(Parametre->visDato()->AsInteger());
    soeg->setBilledUndertype(Parametre->billedUndertype());
    soeg->setOpgavetype(Parametre->opgavetype());
    soeg->setSoegekriterie(notater::SoegeKriterier::ALLE);
    notater::NotatStateArray notater;
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleCallError, true, [&] { notater = Stub.listNotater(soeg); });
    return notater;
}

} // namespace

QSet<QString> TNotaterFacadeCO::notaterFoer(TNotatKaldParametreCO *Parametre, TNotatStateCO *Notat)
{
    return IdsOf(LaesEjendommensNotater(Stub(), Parametre, Notat->GetState()->systemNummer()));
}

bool TNotaterFacadeCO::notatGemt(TNotatKaldParametreCO *Parametre, TNotatStateCO *Notat, const QSet<QString> &Foer)
{
    if (!IsNewID(Notat))
        return false;
    const notater::NotatState sendt = Notat->GetState();
    const notater::NotatStateArray gemte = LaesEjendommensNotater(Stub(), Parametre, sendt->systemNummer());
    // The server numbers a new note itself and stores one beside another alike; its validity, text, account and
    // areas are kept as sent, the period it works out from the validity and the date.
    return TagGemt(Notat, gemte, Foer, [&](const notater::TNotatState &Gemt) { return HolderSendte(Gemt, *sendt); });
}

void TNotaterFacadeCO::findNotat(TNotatStateCO *Notat, generel::Opgavetyper Opgavetype, TKOVDate *Dato)
{
    Guarded(&HandleCallError, true, [&] {
        const notater::NotatState svar = Stub().findNotat(Notat->ObjectID(), Dato->AsInteger(), Opgavetype);
        // An answer without the note would empty the live note's id.
        StoredId(svar, "NotaterFacade.findNotat");
        Notat->SetState(svar);
        Notat->LoadObject();
        Notat->RebuildTextLines();
    });
}

TKOVObjectList *TNotaterFacadeCO::listNotater(TNotatSoegeParamStateCO *SoegeParam)
{
    return ReadList<TNotatStateCO>([&] { return Stub().listNotater(SoegeParam->GetState()); });
}

void TNotaterFacadeCO::ophaevAccepterNotat(TNotatStateCO *Notat, generel::Opgavetyper Opgavetype, TKOVDate *Dato)
{
    Guarded(&HandleObjectSaveError, Notat, [&] {
        const notater::NotatState svar = Stub().ophaevAccepterNotat(Notat->ObjectID(), Dato->AsInteger(), Opgavetype);
        StoredId(svar, "NotaterFacade.ophaevAccepterNotat");
        Notat->SetState(svar);
        Notat->RefreshObject();
    });
}

bool TNotaterFacadeCO::acceptOphaevet(TNotatStateCO *Notat, generel::Opgavetyper Opgavetype, TKOVDate *Dato)
{
    notater::NotatState svar;
    Guarded(&HandleCallError, true, [&] { svar = Stub().findNotat(Notat->ObjectID(), Dato->AsInteger(), Opgavetype); });
    if (!svar || svar->id().isEmpty() || svar->acceptDato() != 0)
        return false;
    Notat->SetState(svar);
    Notat->RefreshObject();
    TQ27CorbaObject::ClearError(Notat);
    return true;
}

void TNotaterFacadeCO::sletNotat(TNotatStateCO *Notat)
{
    Guarded(&HandleObjectSaveError, Notat, [&] {
        if (Notat->Stored())
            Stub().sletNotat(Notat->ObjectID());
        Notat->DeleteObject(nullptr);
    });
}
