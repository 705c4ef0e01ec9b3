#include "modules/hovedmodul/businessclasses/EnvironmentInfoStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"

using TInfo = TEnvironmentInfoStateCO;

KOV_BEGIN_CLASS(TEnvironmentInfoStateCO, TQ27CorbaObject)
    .Property("key", &TInfo::key, &TInfo::Setkey)
    .Property("value", &TInfo::value, &TInfo::Setvalue)
    .Property("displayText", &TInfo::displayText, &TInfo::SetdisplayText);
KOV_END_CLASS

TEnvironmentInfoStateCO::TEnvironmentInfoStateCO() = default;

TEnvironmentInfoStateCO::~TEnvironmentInfoStateCO() = default;

QString TEnvironmentInfoStateCO::key() const
{
    return Loaded(QStringLiteral("key"), FKey);
}

void TEnvironmentInfoStateCO::Setkey(const QString &Value)
{
    SetField(QStringLiteral("key"), FKey, Value);
}

QString TEnvironmentInfoStateCO::value() const
{
    return Loaded(QStringLiteral("value"), FValue);
}

void TEnvironmentInfoStateCO::Setvalue(const QString &Value)
{
    SetField(QStringLiteral("value"), FValue, Value);
}

QString TEnvironmentInfoStateCO::displayText() const
{
    return Loaded(QStringLiteral("displayText"), FDisplayText);
}

void TEnvironmentInfoStateCO::SetdisplayText(const QString &Value)
{
    SetField(QStringLiteral("displayText"), FDisplayText, Value);
}

void TEnvironmentInfoStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TInfo *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    Setkey(source->key());
    Setvalue(source->value());
    SetdisplayText(source->displayText());
}

void TEnvironmentInfoStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TEnvironmentInfoState>();
        value->setId(ObjectID());
        value->setKey(FKey);
        value->setValue(FValue);
        value->setDisplayText(FDisplayText);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TEnvironmentInfoState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FKey = value->key();
    FValue = value->value();
    FDisplayText = value->displayText();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::TEnvironmentInfoState> TEnvironmentInfoStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TEnvironmentInfoState>();
    SetState(nullptr);
    return value;
}
