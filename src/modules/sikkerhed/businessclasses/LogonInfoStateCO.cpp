#include "modules/sikkerhed/businessclasses/LogonInfoStateCO.h"

#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "kovtools/KOVClassBuilder.h"

using TLogonInfo = TLogonInfoStateCO;

KOV_BEGIN_CLASS(TLogonInfoStateCO, TQ27CorbaObject)
    .Property("brugerType", &TLogonInfo::brugerType, &TLogonInfo::SetbrugerType)
    .Property("kredsNummer", &TLogonInfo::kredsNummer, &TLogonInfo::SetkredsNummer)
    .Property("kredsID", &TLogonInfo::kredsID, &TLogonInfo::SetkredsID)
    .Property("brugernavn", &TLogonInfo::brugernavn, &TLogonInfo::Setbrugernavn)
    .Property("kredsIDLandmand", &TLogonInfo::kredsIDLandmand, &TLogonInfo::SetkredsIDLandmand)
    .Property("antalEjendomsLegaliseringer", &TLogonInfo::antalEjendomsLegaliseringer,
        &TLogonInfo::SetantalEjendomsLegaliseringer)
    .Property("demoBruger", &TLogonInfo::demoBruger, &TLogonInfo::SetdemoBruger)
    .Property("brugerEmail", &TLogonInfo::brugerEmail, &TLogonInfo::SetbrugerEmail)
    .Property("aktuelEjendom", &TLogonInfo::aktuelEjendom, &TLogonInfo::SetaktuelEjendom);
KOV_END_CLASS

TLogonInfoStateCO::TLogonInfoStateCO() = default;

TLogonInfoStateCO::~TLogonInfoStateCO() = default;

int TLogonInfoStateCO::brugerType() const
{
    return Loaded(QStringLiteral("brugerType"), FBrugerType);
}

void TLogonInfoStateCO::SetbrugerType(int Value)
{
    SetField(QStringLiteral("brugerType"), FBrugerType, Value);
}

int TLogonInfoStateCO::kredsNummer() const
{
    return Loaded(QStringLiteral("kredsNummer"), FKredsNummer);
}

void TLogonInfoStateCO::SetkredsNummer(int Value)
{
    SetField(QStringLiteral("kredsNummer"), FKredsNummer, Value);
}

QString TLogonInfoStateCO::kredsID() const
{
    return Loaded(QStringLiteral("kredsID"), FKredsID);
}

void TLogonInfoStateCO::SetkredsID(const QString &Value)
{
    SetField(QStringLiteral("kredsID"), FKredsID, Value);
}

QString TLogonInfoStateCO::brugernavn() const
{
    return Loaded(QStringLiteral("brugernavn"), FBrugernavn);
}

void TLogonInfoStateCO::Setbrugernavn(const QString &Value)
{
    SetField(QStringLiteral("brugernavn"), FBrugernavn, Value);
}

QString TLogonInfoStateCO::kredsIDLandmand() const
{
    return Loaded(QStringLiteral("kredsIDLandmand"), FKredsIDLandmand);
}

void TLogonInfoStateCO::SetkredsIDLandmand(const QString &Value)
{
    SetField(QStringLiteral("kredsIDLandmand"), FKredsIDLandmand, Value);
}

int TLogonInfoStateCO::antalEjendomsLegaliseringer() const
{
    return Loaded(QStringLiteral("antalEjendomsLegaliseringer"), FAntalEjendomsLegaliseringer);
}

void TLogonInfoStateCO::SetantalEjendomsLegaliseringer(int Value)
{
    SetField(QStringLiteral("antalEjendomsLegaliseringer"), FAntalEjendomsLegaliseringer, Value);
}

bool TLogonInfoStateCO::demoBruger() const
{
    return Loaded(QStringLiteral("demoBruger"), FDemoBruger);
}

void TLogonInfoStateCO::SetdemoBruger(bool Value)
{
    SetField(QStringLiteral("demoBruger"), FDemoBruger, Value);
}

QString TLogonInfoStateCO::brugerEmail() const
{
    return Loaded(QStringLiteral("brugerEmail"), FBrugerEmail);
}

void TLogonInfoStateCO::SetbrugerEmail(const QString &Value)
{
    SetField(QStringLiteral("brugerEmail"), FBrugerEmail, Value);
}

int TLogonInfoStateCO::aktuelEjendom() const
{
    return Loaded(QStringLiteral("aktuelEjendom"), FAktuelEjendom);
}

void TLogonInfoStateCO::SetaktuelEjendom(int Value)
{
    SetField(QStringLiteral("aktuelEjendom"), FAktuelEjendom, Value);
}

void TLogonInfoStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TLogonInfo *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetbrugerType(source->brugerType());
    SetkredsNummer(source->kredsNummer());
    SetkredsID(source->kredsID());
    Setbrugernavn(source->brugernavn());
    SetkredsIDLandmand(source->kredsIDLandmand());
    SetantalEjendomsLegaliseringer(source->antalEjendomsLegaliseringer());
    SetdemoBruger(source->demoBruger());
    SetbrugerEmail(source->brugerEmail());
    SetaktuelEjendom(source->aktuelEjendom());
}

void TLogonInfoStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<sikkerhed::TLogonInfoState>();
        value->setId(ObjectID());
        value->setBrugerType(FBrugerType);
        value->setKredsNummer(FKredsNummer);
        value->setKredsID(FKredsID);
        value->setBrugernavn(FBrugernavn);
        value->setKredsIDLandmand(FKredsIDLandmand);
        value->setAntalEjendomsLegaliseringer(FAntalEjendomsLegaliseringer);
        value->setDemoBruger(FDemoBruger);
        value->setBrugerEmail(FBrugerEmail);
        value->setAktuelEjendom(FAktuelEjendom);
        SetState(value);
        return;
    }
    const auto value = StateAs<sikkerhed::TLogonInfoState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FBrugerType = value->brugerType();
    FKredsNummer = value->kredsNummer();
    FKredsID = value->kredsID();
    FBrugernavn = value->brugernavn();
    FKredsIDLandmand = value->kredsIDLandmand();
    FAntalEjendomsLegaliseringer = value->antalEjendomsLegaliseringer();
    FDemoBruger = value->demoBruger();
    FBrugerEmail = value->brugerEmail();
    FAktuelEjendom = value->aktuelEjendom();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
