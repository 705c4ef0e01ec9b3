#include "modules/kontoplan/businessclasses/ListKontiSoegeParamStateCO.h"

#include "interfaces/kontoplan/dk_kov_q27_kontoplan_i.h"
#include "kovtools/KOVClassBuilder.h"

using TSoegeParam = TListKontiSoegeParamStateCO;

KOV_BEGIN_CLASS(TListKontiSoegeParamStateCO, TQ27CorbaObject)
    .Property("antal", &TSoegeParam::antal, &TSoegeParam::Setantal)
    .Property("fraKonto", &TSoegeParam::fraKonto, &TSoegeParam::SetfraKonto)
    .Property("fremad", &TSoegeParam::fremad, &TSoegeParam::Setfremad)
    .Property("kontoplanNummer", &TSoegeParam::kontoplanNummer, &TSoegeParam::SetkontoplanNummer)
    .Property("kredsNummer", &TSoegeParam::kredsNummer, &TSoegeParam::SetkredsNummer)
    .Property("Soegeord", &TSoegeParam::Soegeord, &TSoegeParam::SetSoegeord)
    .Property("systemNummer", &TSoegeParam::systemNummer, &TSoegeParam::SetsystemNummer)
    .Property("visAlle", &TSoegeParam::visAlle, &TSoegeParam::SetvisAlle)
    .Property("visAnvendte", &TSoegeParam::visAnvendte, &TSoegeParam::SetvisAnvendte)
    .Property("kunAabenForOmsaetning", &TSoegeParam::kunAabenForOmsaetning, &TSoegeParam::SetkunAabenForOmsaetning)
    .Property("kunLikvideKonti", &TSoegeParam::kunLikvideKonti, &TSoegeParam::SetkunLikvideKonti)
    .Property("kodeSted", &TSoegeParam::kodeSted, &TSoegeParam::SetkodeSted)
    .Property("visControl", &TSoegeParam::visControl, &TSoegeParam::SetvisControl);
KOV_END_CLASS

TListKontiSoegeParamStateCO::TListKontiSoegeParamStateCO() = default;

TListKontiSoegeParamStateCO::~TListKontiSoegeParamStateCO() = default;

void TListKontiSoegeParamStateCO::CreateNew()
{
    inherited::CreateNew();
    Setfremad(true);
    FKredsNummer = -1;
    FSystemNummer = -1;
    FVisAlle = true;
    FKodeSted = -1;
}

void TListKontiSoegeParamStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSoegeParam *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    Setantal(source->antal());
    SetfraKonto(source->fraKonto());
    Setfremad(source->fremad());
    SetkontoplanNummer(source->kontoplanNummer());
    SetkredsNummer(source->kredsNummer());
    SetSoegeord(source->Soegeord());
    SetsystemNummer(source->systemNummer());
    SetvisAlle(source->visAlle());
    SetvisAnvendte(source->visAnvendte());
    SetkunAabenForOmsaetning(source->kunAabenForOmsaetning());
    SetkunLikvideKonti(source->kunLikvideKonti());
    SetkodeSted(source->kodeSted());
    SetvisControl(source->visControl());
}

void TListKontiSoegeParamStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<kontoplan::TListKontiSoegeParamState>();
        value->setId(ObjectID());
        value->setAntal(FAntal);
        value->setFraKonto(FFraKonto);
        value->setFremad(FFremad);
        value->setKontoplanNummer(FKontoplanNummer);
        value->setKredsNummer(FKredsNummer);
        value->setSoegeord(FSoegeord);
        value->setSystemNummer(FSystemNummer);
        value->setVisAlle(FVisAlle);
        value->setVisAnvendte(FVisAnvendte);
        value->setKunAabenForOmsaetning(FKunAabenForOmsaetning);
        value->setKunLikvideKonti(FKunLikvideKonti);
        value->setKodeSted(FKodeSted);
        value->setVisControl(FVisControl);
        SetState(value);
        return;
    }
    const auto value = StateAs<kontoplan::TListKontiSoegeParamState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FAntal = value->antal();
    FFraKonto = value->fraKonto();
    FFremad = value->fremad();
    FKontoplanNummer = value->kontoplanNummer();
    FKredsNummer = value->kredsNummer();
    FSoegeord = value->soegeord();
    FSystemNummer = value->systemNummer();
    FVisAlle = value->visAlle();
    FVisAnvendte = value->visAnvendte();
    FKunAabenForOmsaetning = value->kunAabenForOmsaetning();
    FKunLikvideKonti = value->kunLikvideKonti();
    FKodeSted = value->kodeSted();
    FVisControl = value->visControl();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kontoplan::TListKontiSoegeParamState> TListKontiSoegeParamStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kontoplan::TListKontiSoegeParamState>();
    SetState(nullptr);
    return value;
}
