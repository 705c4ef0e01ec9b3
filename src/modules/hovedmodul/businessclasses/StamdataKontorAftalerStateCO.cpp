#include "modules/hovedmodul/businessclasses/StamdataKontorAftalerStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TStamdataKontorAftalerStateCO, TQ27CorbaObject)
    .Property("holdNr", &TStamdataKontorAftalerStateCO::holdNr, &TStamdataKontorAftalerStateCO::SetholdNr)
    .Property("kodeForsendelsesAdresse", &TStamdataKontorAftalerStateCO::kodeForsendelsesAdresse,
        &TStamdataKontorAftalerStateCO::SetkodeForsendelsesAdresse)
    .Property("okonomiKonsulentSkat", &TStamdataKontorAftalerStateCO::okonomiKonsulentSkat,
        &TStamdataKontorAftalerStateCO::SetokonomiKonsulentSkat)
    .Property("emailOkonomiKonsulentSkat", &TStamdataKontorAftalerStateCO::emailOkonomiKonsulentSkat,
        &TStamdataKontorAftalerStateCO::SetemailOkonomiKonsulentSkat)
    .Property("okonomiKonsulentDrift", &TStamdataKontorAftalerStateCO::okonomiKonsulentDrift,
        &TStamdataKontorAftalerStateCO::SetokonomiKonsulentDrift)
    .Property("emailOkonomiKonsulentDrift", &TStamdataKontorAftalerStateCO::emailOkonomiKonsulentDrift,
        &TStamdataKontorAftalerStateCO::SetemailOkonomiKonsulentDrift)
    .Property("regnskabsAssistent", &TStamdataKontorAftalerStateCO::regnskabsAssistent,
        &TStamdataKontorAftalerStateCO::SetregnskabsAssistent)
    .Property("emailRegnskabsAssistent", &TStamdataKontorAftalerStateCO::emailRegnskabsAssistent,
        &TStamdataKontorAftalerStateCO::SetemailRegnskabsAssistent)
    .Property("tilladMomsOpgoerelse", &TStamdataKontorAftalerStateCO::tilladMomsOpgoerelse,
        &TStamdataKontorAftalerStateCO::SettilladMomsOpgoerelse)
    .Property("tilladSkatteRegnskab", &TStamdataKontorAftalerStateCO::tilladSkatteRegnskab,
        &TStamdataKontorAftalerStateCO::SettilladSkatteRegnskab)
    .Property("tilladDriftsRegnskab", &TStamdataKontorAftalerStateCO::tilladDriftsRegnskab,
        &TStamdataKontorAftalerStateCO::SettilladDriftsRegnskab)
    .Property("tilladBudgetKontrol", &TStamdataKontorAftalerStateCO::tilladBudgetKontrol,
        &TStamdataKontorAftalerStateCO::SettilladBudgetKontrol)
    .Property("statusSeddelIndsendesAfLandmand", &TStamdataKontorAftalerStateCO::statusSeddelIndsendesAfLandmand,
        &TStamdataKontorAftalerStateCO::SetstatusSeddelIndsendesAfLandmand);
KOV_END_CLASS

TStamdataKontorAftalerStateCO::TStamdataKontorAftalerStateCO() = default;

TStamdataKontorAftalerStateCO::~TStamdataKontorAftalerStateCO() = default;

void TStamdataKontorAftalerStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TStamdataKontorAftalerStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetholdNr(source->holdNr());
    SetkodeForsendelsesAdresse(source->kodeForsendelsesAdresse());
    SetokonomiKonsulentSkat(source->okonomiKonsulentSkat());
    SetemailOkonomiKonsulentSkat(source->emailOkonomiKonsulentSkat());
    SetokonomiKonsulentDrift(source->okonomiKonsulentDrift());
    SetemailOkonomiKonsulentDrift(source->emailOkonomiKonsulentDrift());
    SetregnskabsAssistent(source->regnskabsAssistent());
    SetemailRegnskabsAssistent(source->emailRegnskabsAssistent());
    SettilladMomsOpgoerelse(source->tilladMomsOpgoerelse());
    SettilladSkatteRegnskab(source->tilladSkatteRegnskab());
    SettilladDriftsRegnskab(source->tilladDriftsRegnskab());
    SettilladBudgetKontrol(source->tilladBudgetKontrol());
    SetstatusSeddelIndsendesAfLandmand(source->statusSeddelIndsendesAfLandmand());
}

void TStamdataKontorAftalerStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TStamdataKontorAftalerState>();
        value->setId(ObjectID());
        value->setHoldNr(FHoldNr);
        value->setKodeForsendelsesAdresse(IntFromNull(FKodeForsendelsesAdresse));
        value->setOkonomiKonsulentSkat(FOkonomiKonsulentSkat);
        value->setEmailOkonomiKonsulentSkat(FEmailOkonomiKonsulentSkat);
        value->setOkonomiKonsulentDrift(FOkonomiKonsulentDrift);
        value->setEmailOkonomiKonsulentDrift(FEmailOkonomiKonsulentDrift);
        value->setRegnskabsAssistent(FRegnskabsAssistent);
        value->setEmailRegnskabsAssistent(FEmailRegnskabsAssistent);
        value->setTilladMomsOpgoerelse(FTilladMomsOpgoerelse);
        value->setTilladSkatteRegnskab(FTilladSkatteRegnskab);
        value->setTilladDriftsRegnskab(FTilladDriftsRegnskab);
        value->setTilladBudgetKontrol(FTilladBudgetKontrol);
        value->setStatusSeddelIndsendesAfLandmand(FStatusSeddelIndsendesAfLandmand);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TStamdataKontorAftalerState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FHoldNr = value->holdNr();
    FKodeForsendelsesAdresse = IntToNull(value->kodeForsendelsesAdresse());
    FOkonomiKonsulentSkat = value->okonomiKonsulentSkat();
    FEmailOkonomiKonsulentSkat = value->emailOkonomiKonsulentSkat();
    FOkonomiKonsulentDrift = value->okonomiKonsulentDrift();
    FEmailOkonomiKonsulentDrift = value->emailOkonomiKonsulentDrift();
    FRegnskabsAssistent = value->regnskabsAssistent();
    FEmailRegnskabsAssistent = value->emailRegnskabsAssistent();
    FTilladMomsOpgoerelse = value->tilladMomsOpgoerelse();
    FTilladSkatteRegnskab = value->tilladSkatteRegnskab();
    FTilladDriftsRegnskab = value->tilladDriftsRegnskab();
    FTilladBudgetKontrol = value->tilladBudgetKontrol();
    FStatusSeddelIndsendesAfLandmand = value->statusSeddelIndsendesAfLandmand();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::TStamdataKontorAftalerState> TStamdataKontorAftalerStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TStamdataKontorAftalerState>();
    SetState(nullptr);
    return value;
}
