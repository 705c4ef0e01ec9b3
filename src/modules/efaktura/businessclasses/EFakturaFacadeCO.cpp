/*
 * Sends each request through one stub and turns the answers into client objects. Searches go
 * through ReadList, single records through ReadOne, and calls that give back no object through
 * Guarded with an error handler. Bank-data records take one more step after reading, in which
 * their array of accounts becomes a list of objects. The parameter objects are used without a null
 * test, so callers must pass real ones.
 */
#include "modules/efaktura/businessclasses/EFakturaFacadeCO.h"

#include "interfaces/efaktura/dk_kov_q27_efaktura_c.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVList.h"
#include "modules/efaktura/businessclasses/ActivateServiceAgreementStateCO.h"
#include "modules/efaktura/businessclasses/BcAftaleCertifikatStateCO.h"
#include "modules/efaktura/businessclasses/KredsBankOplStateCO.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/MultiError.h"

using namespace FacadeCalls;

KOV_BEGIN_CLASS(TEFakturaFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TEFakturaFacadeCO::TEFakturaFacadeCO() = default;

TEFakturaFacadeCO::~TEFakturaFacadeCO() = default;

void TEFakturaFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<efaktura::TEFakturaFacadeStub>();
}

// A null source and one of another class both fail the dynamic_cast and are passed over without an
// error.
void TEFakturaFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TEFakturaFacadeCO *>(Source))
        inherited::Assign(Source);
}

// Makes the stub on first use when CreateNew has not done so. The reference holds until CreateNew
// replaces the stub or the facade is destroyed.
efaktura::TEFakturaFacadeStub &TEFakturaFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<efaktura::TEFakturaFacadeStub>();
    return *FStub;
}

TKOVObjectList *TEFakturaFacadeCO::listFejledeEfakturaer(TEFakturaFejlSoegeParamStateCO *SoegeParam)
{
    // GetState is called inside the lambda, so a failure in building the request arises within
    // ReadList, just as a failure of the call does. The other calls that send a state follow the
    // same pattern.
    return ReadList<TEFakturaFejlStateCO>([&] { return Stub().listFejledeEfakturaer(SoegeParam->GetState()); });
}

TKOVObjectList *TEFakturaFacadeCO::listEfakturaerOversigt(TEFakturaOversigtSoegeParamStateCO *SoegeParam)
{
    return ReadList<TEFakturaOversigtStateCO>([&] { return Stub().listEfakturaerOversigt(SoegeParam->GetState()); });
}

TKOVObjectList *TEFakturaFacadeCO::listKvitteringerEfakturaer(TEFakturaKvitteringSoegeParamStateCO *SoegeParam)
{
    return ReadList<TEFakturaKvitteringStateCO>(
        [&] { return Stub().listKvitteringerEfakturaer(SoegeParam->GetState()); });
}

TEFakturaFejlStateCO *TEFakturaFacadeCO::listFejletEfaktura(const QString &Id)
{
    return ReadOne<TEFakturaFejlStateCO>([&] {
        efaktura::EFakturaFejlState faktura = Stub().listFejletEfaktura(Id);
        // An answer with an empty id counts as no invoice, so the caller gets null instead of a
        // blank object to show.
        return faktura && !faktura->id().isEmpty() ? faktura : nullptr;
    });
}

TEFakturaOversigtStateCO *TEFakturaFacadeCO::listEfakturaOversigt(const QString &Id)
{
    return ReadOne<TEFakturaOversigtStateCO>([&] {
        efaktura::EFakturaOversigtState faktura = Stub().listEfakturaOversigt(Id);
        return faktura && !faktura->id().isEmpty() ? faktura : nullptr;
    });
}

TKOVObjectList *TEFakturaFacadeCO::listGyldigeBCCAftalerMedTyper(int Cvr, const QList<int> &BetalLosninger)
{
    return ReadList<TBcAftaleCertifikatStateCO>(
        [&] { return Stub().listGyldigeBCCAftalerMedTyper(Cvr, BetalLosninger); });
}

void TEFakturaFacadeCO::deleteBankAftale(const QString &Id)
{
    Guarded(&HandleCallError, true, [&] { Stub().deleteBankAftale(Id); });
}

void TEFakturaFacadeCO::activateServiceAgreement(TActivateServiceAgreementStateCO *Aftale)
{
    Guarded(&HandleCallError, true, [&] { Stub().activateServiceAgreement(Aftale->GetState()); });
}

void TEFakturaFacadeCO::activateServiceAgreementWithCheck(TActivateServiceAgreementStateCO *Aftale, TMultiError *&Fejl)
{
    generel::InvalidStateStates fejl;
    Guarded(&HandleCallError, true, [&] { Stub().activateServiceAgreementWithCheck(Aftale->GetState(), fejl); });
    // Reached only when Guarded returns normally; if it raises, Fejl is left untouched. The
    // objections are first gathered in a local list, which stays empty when the call is not made.
    SetErrors(Fejl, fejl, false);
}

namespace {

// The accounts of a bank-data record as its kontoListe, in place of the list it held; accounts already
// live stay as they are.
void ByggEjendomsKontoListe(TKredsBankOplStateCO *KredsBankOpl)
{
    // Needed after each read of a record, because the accounts arrive as plain states in
    // kontoArray while the list is made of objects.
    KredsBankOpl->SetKontoListe(
        ListFromStates(TEjendomsKontoStateCO::StaticClass(), ToStates(KredsBankOpl->kontoArray()), TRefresh::KeepLive));
}

} // namespace

TKOVObjectList *TEFakturaFacadeCO::listKredsBankOpl(TBankOplSoegeParamStateCO *SoegeParam)
{
    TKOVObjectList *liste
        = ReadList<TKredsBankOplStateCO>([&] { return Stub().listKredsBankOpl(SoegeParam->GetState()); });
    // No null test is needed, as ReadList gives an empty list even while the program closes.
    // ReadOne can give null, which is why updateKredsBankopl tests its record first.
    for (int i = 0; i < liste->Count(); ++i)
        ByggEjendomsKontoListe(static_cast<TKredsBankOplStateCO *>(liste->Items(i)));
    return liste;
}

TKredsBankOplStateCO *TEFakturaFacadeCO::updateKredsBankopl(TKredsBankOplStateCO *KredsBankOpl)
{
    TKredsBankOplStateCO *opl
        = ReadOne<TKredsBankOplStateCO>([&] { return Stub().updateKredsBankopl(KredsBankOpl->GetState()); });
    if (opl)
        ByggEjendomsKontoListe(opl);
    return opl;
}

void TEFakturaFacadeCO::saveKredsBankOpl(TKredsBankOplStateCO *KredsBankOpl, TKOVError *&Fejl, QString &Tekst)
{
    generel::InvalidStateStates fejl;
    // Tekst is assigned inside the guarded call, so it keeps its former value when the call raises
    // or is not made.
    Guarded(&HandleCallError, true, [&] { Tekst = Stub().saveKredsBankOpl(KredsBankOpl->GetState(), fejl); });
    // Without objections Fejl stays as it was passed in, so a caller that tests it afterwards has
    // to set it to null first.
    if (!fejl.isEmpty())
        Fejl = TMultiError::CreateFromStates(fejl, false);
}

void TEFakturaFacadeCO::sletKonto(const QString &Id)
{
    // The check of the id stands inside the guarded lambda so that its Exception passes through
    // HandleSaveError like a failure from the server. Thrown outside, it would reach the caller as
    // a plain Exception.
    Guarded(&HandleSaveError, nullptr, [&] {
        // An empty id deletes nothing on the server, and the row would seem gone until the next list.
        if (Id.isEmpty())
            throw Exception(QStringLiteral("sletKonto: the bank-data record was never stored"));
        Stub().sletKonto(Id);
    });
}
