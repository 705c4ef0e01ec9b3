#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"

#include <QScopeGuard>

#include "controls/Q27KontoNr.h"
#include "interfaces/kontokoblinger/dk_kov_q27_kontokoblinger_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"

using TKobling = TKontokoblingStateCO;

KOV_BEGIN_CLASS(TKontokoblingStateCO, TQ27CorbaObject)
    .Property("kontonummer", &TKobling::kontonummer, &TKobling::Setkontonummer)
    .Property("ajourfoertDato", &TKobling::ajourfoertDato, &TKobling::SetajourfoertDato)
    .Property("ajourfoertInitialer", &TKobling::ajourfoertInitialer, &TKobling::SetajourfoertInitialer)
    .Property("aktivKode", &TKobling::aktivKode, &TKobling::SetaktivKode)
    .Property("aktivKodeNiv", &TKobling::aktivKodeNiv, &TKobling::SetaktivKodeNiv)
    .Property("gyldigFra", &TKobling::gyldigFra, &TKobling::SetgyldigFra)
    .Property("gyldigTil", &TKobling::gyldigTil, &TKobling::SetgyldigTil)
    .Property("gyldigTilNiv", &TKobling::gyldigTilNiv, &TKobling::SetgyldigTilNiv)
    .Property("koblingNavn", &TKobling::koblingNavn, &TKobling::SetkoblingNavn)
    .Property("koblingNavnNiv", &TKobling::koblingNavnNiv, &TKobling::SetkoblingNavnNiv)
    .Property("koblingNiv", &TKobling::koblingNiv, &TKobling::SetkoblingNiv)
    .Property("kontoGrundkonto", &TKobling::kontoGrundkonto, &TKobling::SetkontoGrundkonto)
    .Property("kontoSpecifikation", &TKobling::kontoSpecifikation, &TKobling::SetkontoSpecifikation)
    .Property("kontoTekst", &TKobling::kontoTekst, &TKobling::SetkontoTekst)
    .Property("loebeNr", &TKobling::loebeNr, &TKobling::SetloebeNr)
    .Property("oprindelsesKode", &TKobling::oprindelsesKode, &TKobling::SetoprindelsesKode);
KOV_END_CLASS

void MarkChangedLevels(TQ27CorbaObject *Obj)
{
    TKOVEditSession *session = Obj->SaveSession();
    if (!session)
        return;
    for (const QString &name : Obj->ClassType()->GetPropertyNames()) {
        if (name.size() > 3 && name.endsWith(QLatin1String("Niv"), Qt::CaseInsensitive)
            && session->IsPropertyChanged(Obj, name.chopped(3)))
            Obj->SetPropertyByName(name, QStringLiteral("*"));
    }
}

TKontokoblingStateCO::TKontokoblingStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
    , FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
    , FGyldigFra(std::make_unique<TKOVDate>(this, QStringLiteral("gyldigFra")))
    , FGyldigTil(std::make_unique<TKOVDate>(this, QStringLiteral("gyldigTil")))
{ }

TKontokoblingStateCO::~TKontokoblingStateCO() = default;

void TKontokoblingStateCO::CreateNew()
{
    inherited::CreateNew();
    const QChar blank(u' ');
    SetaktivKode(QChar(u'A'));
    SetaktivKodeNiv(QChar(u'*'));
    SetkoblingNavnNiv(blank);
    SetkoblingNiv(blank);
    SetoprindelsesKode(blank);
}

TQ27KontoNr *TKontokoblingStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TKontokoblingStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    FKontonummer->Assign(Value);
}

TKOVDate *TKontokoblingStateCO::ajourfoertDato() const
{
    return Loaded(QStringLiteral("ajourfoertDato"), FAjourfoertDato).get();
}

void TKontokoblingStateCO::SetajourfoertDato(TKOVDate *Value)
{
    FAjourfoertDato->Assign(Value);
}

void TKontokoblingStateCO::SetaktivKode(QChar Value)
{
    UpCaseChar(Value);
    SetField(QStringLiteral("aktivKode"), FAktivKode, Value);
}

TKOVDate *TKontokoblingStateCO::gyldigFra() const
{
    return Loaded(QStringLiteral("gyldigFra"), FGyldigFra).get();
}

void TKontokoblingStateCO::SetgyldigFra(TKOVDate *Value)
{
    FGyldigFra->Assign(Value);
}

TKOVDate *TKontokoblingStateCO::gyldigTil() const
{
    return Loaded(QStringLiteral("gyldigTil"), FGyldigTil).get();
}

void TKontokoblingStateCO::SetgyldigTil(TKOVDate *Value)
{
    FGyldigTil->Assign(Value);
}

void TKontokoblingStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TKobling *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetajourfoertDato(source->ajourfoertDato());
    SetajourfoertInitialer(source->ajourfoertInitialer());
    SetaktivKode(source->aktivKode());
    SetaktivKodeNiv(source->aktivKodeNiv());
    SetgyldigFra(source->gyldigFra());
    SetgyldigTil(source->gyldigTil());
    SetgyldigTilNiv(source->gyldigTilNiv());
    SetkoblingNavn(source->koblingNavn());
    SetkoblingNavnNiv(source->koblingNavnNiv());
    SetkoblingNiv(source->koblingNiv());
    SetkontoGrundkonto(source->kontoGrundkonto());
    SetkontoSpecifikation(source->kontoSpecifikation());
    SetkontoTekst(source->kontoTekst());
    SetloebeNr(source->loebeNr());
    SetoprindelsesKode(source->oprindelsesKode());
}

void TKontokoblingStateCO::SaveObject()
{
    MarkChangedLevels(this);
    inherited::SaveObject();
}

void TKontokoblingStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        // Split as numbers: -1 (no account) goes as 0 and -1.
        const int nummer = FKontonummer->AsInteger();
        FKontoGrundkonto = nummer / 100;
        FKontoSpecifikation = nummer % 100;
        auto value = std::make_shared<kontokoblinger::TKontokoblingState>();
        value->setId(ObjectID());
        value->setKoblingNiv(FKoblingNiv);
        value->setKontoGrundkonto(FKontoGrundkonto);
        value->setKontoSpecifikation(FKontoSpecifikation);
        value->setLoebeNr(FLoebeNr);
        value->setGyldigFra(FGyldigFra->AsInteger());
        value->setGyldigTil(FGyldigTil->AsInteger());
        value->setGyldigTilNiv(FGyldigTilNiv);
        value->setKoblingNavn(FKoblingNavn);
        value->setKoblingNavnNiv(FKoblingNavnNiv);
        value->setKontoTekst(FKontoTekst);
        value->setOprindelsesKode(FOprindelsesKode);
        value->setAktivKode(FAktivKode);
        value->setAktivKodeNiv(FAktivKodeNiv);
        value->setAjourfoertDato(FAjourfoertDato->AsInteger());
        value->setAjourfoertInitialer(FAjourfoertInitialer);
        SetState(value);
        return;
    }
    const auto value = StateAs<kontokoblinger::TKontokoblingState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FKoblingNiv = value->koblingNiv();
    FKontoGrundkonto = value->kontoGrundkonto();
    FKontoSpecifikation = value->kontoSpecifikation();
    FLoebeNr = value->loebeNr();
    FGyldigTilNiv = value->gyldigTilNiv();
    FKoblingNavn = value->koblingNavn();
    FKoblingNavnNiv = value->koblingNavnNiv();
    FKontoTekst = value->kontoTekst();
    FOprindelsesKode = value->oprindelsesKode();
    FAktivKode = value->aktivKode();
    FAktivKodeNiv = value->aktivKodeNiv();
    FAjourfoertInitialer = value->ajourfoertInitialer();
    // The embedded values are written like the fields, without an edit-log entry or a notice of their own;
    // an account number out of range stops the load there.
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FGyldigFra->SetAsInteger(value->gyldigFra());
        FGyldigTil->SetAsInteger(value->gyldigTil());
        FAjourfoertDato->SetAsInteger(value->ajourfoertDato());
        FKontonummer->SetAsInteger(FKontoGrundkonto * 100 + FKontoSpecifikation);
    }
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kontokoblinger::TKontokoblingState> TKontokoblingStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kontokoblinger::TKontokoblingState>();
    SetState(nullptr);
    return value;
}
