#include "modules/hovedmodul/businessclasses/StamdataOpsaetninge_fakturaStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TStamdataOpsaetninge_fakturaStateCO, TQ27CorbaObject)
    .Property("emailAdresse1", &TStamdataOpsaetninge_fakturaStateCO::emailAdresse1,
        &TStamdataOpsaetninge_fakturaStateCO::SetemailAdresse1)
    .Property("emailRegnskabsAssistent", &TStamdataOpsaetninge_fakturaStateCO::emailRegnskabsAssistent,
        &TStamdataOpsaetninge_fakturaStateCO::SetemailRegnskabsAssistent)
    .Property("emailEkstern", &TStamdataOpsaetninge_fakturaStateCO::emailEkstern,
        &TStamdataOpsaetninge_fakturaStateCO::SetemailEkstern)
    .Property("emailArkivMailKode", &TStamdataOpsaetninge_fakturaStateCO::emailArkivMailKode,
        &TStamdataOpsaetninge_fakturaStateCO::SetemailArkivMailKode)
    .Property("adviseringsFrekvens", &TStamdataOpsaetninge_fakturaStateCO::adviseringsFrekvens,
        &TStamdataOpsaetninge_fakturaStateCO::SetadviseringsFrekvens)
    .Property("adviseringsTidspunkt", &TStamdataOpsaetninge_fakturaStateCO::adviseringsTidspunkt,
        &TStamdataOpsaetninge_fakturaStateCO::SetadviseringsTidspunkt)
    .Property("advarselPaaFolvang", &TStamdataOpsaetninge_fakturaStateCO::advarselPaaFolvang,
        &TStamdataOpsaetninge_fakturaStateCO::SetadvarselPaaFolvang)
    .Property("startDaKonto", &TStamdataOpsaetninge_fakturaStateCO::startDaKonto,
        &TStamdataOpsaetninge_fakturaStateCO::SetstartDaKonto)
    .Property("startDaKontoTmp", &TStamdataOpsaetninge_fakturaStateCO::startDaKontoTmp,
        &TStamdataOpsaetninge_fakturaStateCO::SetstartDaKontoTmp)
    .Property("overfoeresTil", &TStamdataOpsaetninge_fakturaStateCO::overfoeresTil,
        &TStamdataOpsaetninge_fakturaStateCO::SetoverfoeresTil)
    .Property("passivPelvar", &TStamdataOpsaetninge_fakturaStateCO::passivPelvar,
        &TStamdataOpsaetninge_fakturaStateCO::SetpassivPelvar);
KOV_END_CLASS

TStamdataOpsaetninge_fakturaStateCO::TStamdataOpsaetninge_fakturaStateCO()
    : FStartDaKontoTmp(std::make_unique<TQ27KontoNr>(this, QStringLiteral("startDaKontoTmp")))
{ }

TStamdataOpsaetninge_fakturaStateCO::~TStamdataOpsaetninge_fakturaStateCO() = default;

void TStamdataOpsaetninge_fakturaStateCO::SetstartDaKontoTmp(TQ27KontoNr *Value)
{
    FStartDaKontoTmp->Assign(Value);
}

void TStamdataOpsaetninge_fakturaStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TStamdataOpsaetninge_fakturaStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetemailAdresse1(source->emailAdresse1());
    SetemailRegnskabsAssistent(source->emailRegnskabsAssistent());
    SetemailEkstern(source->emailEkstern());
    SetemailArkivMailKode(source->emailArkivMailKode());
    SetadviseringsFrekvens(source->adviseringsFrekvens());
    SetadviseringsTidspunkt(source->adviseringsTidspunkt());
    SetadvarselPaaFolvang(source->advarselPaaFolvang());
    SetstartDaKonto(source->startDaKonto());
    SetoverfoeresTil(source->overfoeresTil());
    SetpassivPelvar(source->passivPelvar());
}

void TStamdataOpsaetninge_fakturaStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        // The screen edits the account object; the wire has the number, 0 for no account.
        const int konto = FStartDaKontoTmp->AsInteger();
        FStartDaKonto = konto == TQ27KontoNr::NullValue ? 0 : konto;
        auto value = std::make_shared<hovedmodul::TStamdataOpsaetninge_fakturaState>();
        value->setId(ObjectID());
        value->setEmailAdresse1(FEmailAdresse1);
        value->setEmailRegnskabsAssistent(FEmailRegnskabsAssistent);
        value->setEmailEkstern(FEmailEkstern);
        value->setEmailArkivMailKode(FEmailArkivMailKode);
        value->setAdviseringsFrekvens(FAdviseringsFrekvens);
        value->setAdviseringsTidspunkt(FAdviseringsTidspunkt);
        value->setAdvarselPaaFolvang(FAdvarselPaaFolvang);
        value->setStartDaKonto(FStartDaKonto);
        value->setOverfoeresTil(FOverfoeresTil);
        value->setPassivPelvar(FPassivPelvar);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TStamdataOpsaetninge_fakturaState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FEmailAdresse1 = value->emailAdresse1();
    FEmailRegnskabsAssistent = value->emailRegnskabsAssistent();
    FEmailEkstern = value->emailEkstern();
    FEmailArkivMailKode = value->emailArkivMailKode();
    FAdviseringsFrekvens = value->adviseringsFrekvens();
    FAdviseringsTidspunkt = value->adviseringsTidspunkt();
    FAdvarselPaaFolvang = value->advarselPaaFolvang();
    FStartDaKonto = value->startDaKonto();
    FOverfoeresTil = value->overfoeresTil();
    FPassivPelvar = value->passivPelvar();
    FStartDaKontoTmp->SetAsInteger(FStartDaKonto == 0 ? TQ27KontoNr::NullValue : FStartDaKonto);
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::TStamdataOpsaetninge_fakturaState> TStamdataOpsaetninge_fakturaStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TStamdataOpsaetninge_fakturaState>();
    SetState(nullptr);
    return value;
}
