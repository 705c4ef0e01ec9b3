/*
 * Keeps a supplier's clearing account and its e-settlement account as whole objects and converts
 * them to and from number pairs. A load fills the accounts from the received value, the setters
 * change them, and BeforeSend rewrites the pair fields. A setter leaves the pairs as they were, so
 * between a load and a send the account objects hold the current values.
 */
#include "modules/dataoverforsel/businessclasses/MellemregningKontoStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/ClientMemberCopy.h"
#include "modules/main/SystemKlasse.h"

TMellemregningKontoStateCO::TMellemregningKontoStateCO()
    : FBKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("bKontonummer")))
    , FBKontonummerAfr(std::make_unique<TQ27KontoNr>(this, QStringLiteral("bKontonummerAfr")))
{ }

TMellemregningKontoStateCO::~TMellemregningKontoStateCO() = default;

void TMellemregningKontoStateCO::CreateNew()
{
    inherited::CreateNew();
    FBKontonummer->SetAsInteger(-1);
    FBKontonummerAfr->SetAsInteger(-1);
    // Both the system object and the chosen property may be absent; the system number then stays
    // as the inherited CreateNew left it.
    const TSystemKlasse *system = SystemKlasse();
    if (const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr)
        Setsystemnr(medlem->systemNummer());
}

TQ27KontoNr *TMellemregningKontoStateCO::bKontonummer() const
{
    return Loaded(QStringLiteral("bKontonummer"), FBKontonummer).get();
}

void TMellemregningKontoStateCO::SetbKontonummer(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("bKontonummer");
    // The caller's account is assigned into the owned one; its pointer is not kept here.
    OnPreSetProperty(name);
    FBKontonummer->Assign(Value);
    OnPostSetProperty(name);
}

TQ27KontoNr *TMellemregningKontoStateCO::bKontonummerAfr() const
{
    return Loaded(QStringLiteral("bKontonummerAfr"), FBKontonummerAfr).get();
}

void TMellemregningKontoStateCO::SetbKontonummerAfr(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("bKontonummerAfr");
    OnPreSetProperty(name);
    FBKontonummerAfr->Assign(Value);
    OnPostSetProperty(name);
}

void TMellemregningKontoStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TMellemregningKontoStateCO::AssignMembers);
    if (!source)
        return;
    // The accounts are held outside the stored properties: without these two calls the next
    // BeforeSend would overwrite the pairs with this object's old accounts.
    SetbKontonummer(source->bKontonummer());
    SetbKontonummerAfr(source->bKontonummerAfr());
}

bool TMellemregningKontoStateCO::Validate()
{
    if (!inherited::Validate())
        return false;
    // The e-settlement account is not checked here, so it may be empty.
    if (bKontonummer()->IsEmpty())
        return SetErrorFmt(
            QStringLiteral("bKontonummer"), ErrSkalUdfyldes, QString(), {QStringLiteral("bKontonummer")});
    // A plan number of 0 is refused at every level but EJENDOMSNIVEAU, where the plan is not
    // looked at.
    if (niveau() != dataoverforsel::NiveauKode::EJENDOMSNIVEAU && overforselsplan() < 1)
        return SetErrorFmt(
            QStringLiteral("overforselsplan"), ErrSkalUdfyldes, QString(), {QStringLiteral("overforselsplan")});
    return true;
}

void TMellemregningKontoStateCO::BeforeSend()
{
    TDataoverforselUtils::RegelKontoTilPar(*FBKontonummer, FKontoGrund, FKontoSpec);
    TDataoverforselUtils::RegelKontoTilPar(*FBKontonummerAfr, FKontoGrundAfr, FKontoSpecAfr);
}

void TMellemregningKontoStateCO::OwnTypedFromValue(const dataoverforsel::TMellemregningKontoState &Value)
{
    TDataoverforselUtils::RegelKontoFraPar(*FBKontonummer, Value.kontoGrund(), Value.kontoSpec());
    TDataoverforselUtils::RegelKontoFraPar(*FBKontonummerAfr, Value.kontoGrundAfr(), Value.kontoSpecAfr());
}
