#include "modules/hovedmodul/businessclasses/ClientLoggingStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"

using TLogning = TClientLoggingStateCO;

KOV_BEGIN_CLASS(TClientLoggingStateCO, TQ27CorbaObject)
    .Property("id", &TLogning::id, &TLogning::Setid)
    .Property("sysnr", &TLogning::sysnr, &TLogning::Setsysnr)
    .Property("ejdNr", &TLogning::ejdNr, &TLogning::SetejdNr)
    .Property("krsNr", &TLogning::krsNr, &TLogning::SetkrsNr)
    .Property("client", &TLogning::client, &TLogning::Setclient)
    .Property("q27user", &TLogning::q27user, &TLogning::Setq27user)
    .Property("q27method", &TLogning::q27method, &TLogning::Setq27method)
    .Property("serveralias", &TLogning::serveralias, &TLogning::Setserveralias)
    .Property("winVersion", &TLogning::winVersion, &TLogning::SetwinVersion)
    .Property("clientBefore", &TLogning::clientBefore, &TLogning::SetclientBefore)
    .Property("serverBefore", &TLogning::serverBefore, &TLogning::SetserverBefore)
    .Property("clientAfter", &TLogning::clientAfter, &TLogning::SetclientAfter)
    .Property("serverAfter", &TLogning::serverAfter, &TLogning::SetserverAfter)
    .Property("tatmsec", &TLogning::tatmsec, &TLogning::Settatmsec)
    .Property("memsize", &TLogning::memsize, &TLogning::Setmemsize)
    .Property("pagingsize", &TLogning::pagingsize, &TLogning::Setpagingsize);
KOV_END_CLASS

TClientLoggingStateCO::TClientLoggingStateCO() = default;

TClientLoggingStateCO::~TClientLoggingStateCO() = default;

QString TClientLoggingStateCO::id() const
{
    return Loaded(QStringLiteral("id"), FId);
}

void TClientLoggingStateCO::Setid(const QString &Value)
{
    SetField(QStringLiteral("id"), FId, Value);
}

int TClientLoggingStateCO::sysnr() const
{
    return Loaded(QStringLiteral("sysnr"), FSysnr);
}

void TClientLoggingStateCO::Setsysnr(int Value)
{
    SetField(QStringLiteral("sysnr"), FSysnr, Value);
}

int TClientLoggingStateCO::ejdNr() const
{
    return Loaded(QStringLiteral("ejdNr"), FEjdNr);
}

void TClientLoggingStateCO::SetejdNr(int Value)
{
    SetField(QStringLiteral("ejdNr"), FEjdNr, Value);
}

int TClientLoggingStateCO::krsNr() const
{
    return Loaded(QStringLiteral("krsNr"), FKrsNr);
}

void TClientLoggingStateCO::SetkrsNr(int Value)
{
    SetField(QStringLiteral("krsNr"), FKrsNr, Value);
}

QString TClientLoggingStateCO::client() const
{
    return Loaded(QStringLiteral("client"), FClient);
}

void TClientLoggingStateCO::Setclient(const QString &Value)
{
    SetField(QStringLiteral("client"), FClient, Value);
}

QString TClientLoggingStateCO::q27user() const
{
    return Loaded(QStringLiteral("q27user"), FQ27user);
}

void TClientLoggingStateCO::Setq27user(const QString &Value)
{
    SetField(QStringLiteral("q27user"), FQ27user, Value);
}

QString TClientLoggingStateCO::q27method() const
{
    return Loaded(QStringLiteral("q27method"), FQ27method);
}

void TClientLoggingStateCO::Setq27method(const QString &Value)
{
    SetField(QStringLiteral("q27method"), FQ27method, Value);
}

QString TClientLoggingStateCO::serveralias() const
{
    return Loaded(QStringLiteral("serveralias"), FServeralias);
}

void TClientLoggingStateCO::Setserveralias(const QString &Value)
{
    SetField(QStringLiteral("serveralias"), FServeralias, Value);
}

QString TClientLoggingStateCO::winVersion() const
{
    return Loaded(QStringLiteral("winVersion"), FWinVersion);
}

void TClientLoggingStateCO::SetwinVersion(const QString &Value)
{
    SetField(QStringLiteral("winVersion"), FWinVersion, Value);
}

qint64 TClientLoggingStateCO::clientBefore() const
{
    return Loaded(QStringLiteral("clientBefore"), FClientBefore);
}

void TClientLoggingStateCO::SetclientBefore(qint64 Value)
{
    SetField(QStringLiteral("clientBefore"), FClientBefore, Value);
}

qint64 TClientLoggingStateCO::serverBefore() const
{
    return Loaded(QStringLiteral("serverBefore"), FServerBefore);
}

void TClientLoggingStateCO::SetserverBefore(qint64 Value)
{
    SetField(QStringLiteral("serverBefore"), FServerBefore, Value);
}

qint64 TClientLoggingStateCO::clientAfter() const
{
    return Loaded(QStringLiteral("clientAfter"), FClientAfter);
}

void TClientLoggingStateCO::SetclientAfter(qint64 Value)
{
    SetField(QStringLiteral("clientAfter"), FClientAfter, Value);
}

qint64 TClientLoggingStateCO::serverAfter() const
{
    return Loaded(QStringLiteral("serverAfter"), FServerAfter);
}

void TClientLoggingStateCO::SetserverAfter(qint64 Value)
{
    SetField(QStringLiteral("serverAfter"), FServerAfter, Value);
}

int TClientLoggingStateCO::tatmsec() const
{
    return Loaded(QStringLiteral("tatmsec"), FTatmsec);
}

void TClientLoggingStateCO::Settatmsec(int Value)
{
    SetField(QStringLiteral("tatmsec"), FTatmsec, Value);
}

int TClientLoggingStateCO::memsize() const
{
    return Loaded(QStringLiteral("memsize"), FMemsize);
}

void TClientLoggingStateCO::Setmemsize(int Value)
{
    SetField(QStringLiteral("memsize"), FMemsize, Value);
}

int TClientLoggingStateCO::pagingsize() const
{
    return Loaded(QStringLiteral("pagingsize"), FPagingsize);
}

void TClientLoggingStateCO::Setpagingsize(int Value)
{
    SetField(QStringLiteral("pagingsize"), FPagingsize, Value);
}

void TClientLoggingStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TLogning *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    Setid(source->id());
    Setsysnr(source->sysnr());
    SetejdNr(source->ejdNr());
    SetkrsNr(source->krsNr());
    Setclient(source->client());
    Setq27user(source->q27user());
    Setq27method(source->q27method());
    Setserveralias(source->serveralias());
    SetwinVersion(source->winVersion());
    SetclientBefore(source->clientBefore());
    SetserverBefore(source->serverBefore());
    SetclientAfter(source->clientAfter());
    SetserverAfter(source->serverAfter());
    Settatmsec(source->tatmsec());
    Setmemsize(source->memsize());
    Setpagingsize(source->pagingsize());
}

void TClientLoggingStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TClientLoggingState>();
        value->setId(FId);
        value->setSysnr(FSysnr);
        value->setEjdNr(FEjdNr);
        value->setKrsNr(FKrsNr);
        value->setClient(FClient);
        value->setQ27user(FQ27user);
        value->setQ27method(FQ27method);
        value->setServeralias(FServeralias);
        value->setWinVersion(FWinVersion);
        value->setClientBefore(FClientBefore);
        value->setServerBefore(FServerBefore);
        value->setClientAfter(FClientAfter);
        value->setServerAfter(FServerAfter);
        value->setTatmsec(qint64(FTatmsec));
        value->setMemsize(qint64(FMemsize));
        value->setPagingsize(qint64(FPagingsize));
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TClientLoggingState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FId = value->id();
    FSysnr = value->sysnr();
    FEjdNr = value->ejdNr();
    FKrsNr = value->krsNr();
    FClient = value->client();
    FQ27user = value->q27user();
    FQ27method = value->q27method();
    FServeralias = value->serveralias();
    FWinVersion = value->winVersion();
    FClientBefore = value->clientBefore();
    FServerBefore = value->serverBefore();
    FClientAfter = value->clientAfter();
    FServerAfter = value->serverAfter();
    FTatmsec = int(quint32(value->tatmsec()));
    FMemsize = int(quint32(value->memsize()));
    FPagingsize = int(quint32(value->pagingsize()));
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::TClientLoggingState> TClientLoggingStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TClientLoggingState>();
    SetState(nullptr);
    return value;
}
