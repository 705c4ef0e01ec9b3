#include "modules/kasseregistrering/businessclasses/ListEksternposteringSoegeParamStateCO.h"

#include <QScopeGuard>

#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TSelf = TListEksternposteringSoegeParamStateCO;

KOV_BEGIN_CLASS(TListEksternposteringSoegeParamStateCO, TQ27CorbaObject)
    .Property("systemNummer", &TSelf::systemNummer, &TSelf::SetsystemNummer)
    .Property("sidenSidsteAfstemning", &TSelf::sidenSidsteAfstemning, &TSelf::SetsidenSidsteAfstemning)
    .Property("fraGivenDato", &TSelf::fraGivenDato, &TSelf::SetfraGivenDato)
    .Property("sidstePosteringsDato", &TSelf::sidstePosteringsDato, &TSelf::SetsidstePosteringsDato)
    .Property("sidstePosteringsType", &TSelf::sidstePosteringsType, &TSelf::SetsidstePosteringsType)
    .Property("sidsteIndberetterKode", &TSelf::sidsteIndberetterKode, &TSelf::SetsidsteIndberetterKode)
    .Property("sidstePosteringsundertype", &TSelf::sidstePosteringsundertype, &TSelf::SetsidstePosteringsundertype)
    .Property("sidsteLoebenummer", &TSelf::sidsteLoebenummer, &TSelf::SetsidsteLoebenummer)
    .Property("antalPosteringer", &TSelf::antalPosteringer, &TSelf::SetantalPosteringer)
    .Property("fremad", &TSelf::fremad, &TSelf::Setfremad)
    .Property("inkluderAngivnePostering", &TSelf::inkluderAngivnePostering, &TSelf::SetinkluderAngivnePostering);
KOV_END_CLASS

TListEksternposteringSoegeParamStateCO::TListEksternposteringSoegeParamStateCO()
    : FFraGivenDato(std::make_unique<TKOVDate>(this, QStringLiteral("fraGivenDato")))
    , FSidstePosteringsDato(std::make_unique<TKOVDate>(this, QStringLiteral("sidstePosteringsDato")))
{
    FFraGivenDato->SetAllowInfinite(true);
}

TListEksternposteringSoegeParamStateCO::~TListEksternposteringSoegeParamStateCO() = default;

TKOVDate *TListEksternposteringSoegeParamStateCO::fraGivenDato() const
{
    return Loaded(QStringLiteral("fraGivenDato"), FFraGivenDato).get();
}

void TListEksternposteringSoegeParamStateCO::SetfraGivenDato(TKOVDate *Value)
{
    FFraGivenDato->Assign(Value);
}

TKOVDate *TListEksternposteringSoegeParamStateCO::sidstePosteringsDato() const
{
    return Loaded(QStringLiteral("sidstePosteringsDato"), FSidstePosteringsDato).get();
}

void TListEksternposteringSoegeParamStateCO::SetsidstePosteringsDato(TKOVDate *Value)
{
    FSidstePosteringsDato->Assign(Value);
}

void TListEksternposteringSoegeParamStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSelf *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetsystemNummer(source->systemNummer());
    SetsidenSidsteAfstemning(source->sidenSidsteAfstemning());
    SetfraGivenDato(source->fraGivenDato());
    SetsidstePosteringsDato(source->sidstePosteringsDato());
    SetsidstePosteringsType(source->sidstePosteringsType());
    SetsidsteIndberetterKode(source->sidsteIndberetterKode());
    SetsidstePosteringsundertype(source->sidstePosteringsundertype());
    SetsidsteLoebenummer(source->sidsteLoebenummer());
    SetantalPosteringer(source->antalPosteringer());
    Setfremad(source->fremad());
    SetinkluderAngivnePostering(source->inkluderAngivnePostering());
}

void TListEksternposteringSoegeParamStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<kasseregistrering::TListEksternposteringSoegeParamState>();
        value->setId(ObjectID());
        value->setSystemNummer(FSystemNummer);
        value->setSidenSidsteAfstemning(FSidenSidsteAfstemning);
        value->setFraGivenDato(FFraGivenDato->AsInteger());
        value->setSidstePosteringsDato(FSidstePosteringsDato->AsInteger());
        value->setSidstePosteringsType(FSidstePosteringsType);
        value->setSidsteIndberetterKode(FSidsteIndberetterKode);
        value->setSidstePosteringsundertype(FSidstePosteringsundertype);
        value->setSidsteLoebenummer(FSidsteLoebenummer);
        value->setAntalPosteringer(FAntalPosteringer);
        value->setFremad(FFremad);
        value->setInkluderAngivnePostering(FInkluderAngivnePostering);
        if (FFraGivenDato->AsInteger() == TKOVDate::InfiniteInteger)
            value->setFraGivenDato(-1);
        SetState(value);
        return;
    }
    const auto value = StateAs<kasseregistrering::TListEksternposteringSoegeParamState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The typed values first: a value they refuse stops the load before anything changed. They are
    // written like the fields, without an edit-log entry or a notice of their own.
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FFraGivenDato->SetAsInteger(value->fraGivenDato());
        FSidstePosteringsDato->SetAsInteger(value->sidstePosteringsDato());
    }
    FSystemNummer = value->systemNummer();
    FSidenSidsteAfstemning = value->sidenSidsteAfstemning();
    FSidstePosteringsType = value->sidstePosteringsType();
    FSidsteIndberetterKode = value->sidsteIndberetterKode();
    FSidstePosteringsundertype = value->sidstePosteringsundertype();
    FSidsteLoebenummer = value->sidsteLoebenummer();
    FAntalPosteringer = value->antalPosteringer();
    FFremad = value->fremad();
    FInkluderAngivnePostering = value->inkluderAngivnePostering();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kasseregistrering::TListEksternposteringSoegeParamState>
TListEksternposteringSoegeParamStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kasseregistrering::TListEksternposteringSoegeParamState>();
    SetState(nullptr);
    return value;
}
