#include "modules/kasseregistrering/businessclasses/KredsISOplysningStateCO.h"

#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVClassBuilder.h"

using TSelf = TKredsISOplysningStateCO;

KOV_BEGIN_CLASS(TKredsISOplysningStateCO, TQ27CorbaObject)
    .Property("ejendom", &TSelf::ejendom, &TSelf::Setejendom)
    .Property("kontoplannr", &TSelf::kontoplannr, &TSelf::Setkontoplannr)
    .Property("ejendomNavn", &TSelf::ejendomNavn, &TSelf::SetejendomNavn)
    .Property("kontospec", &TSelf::kontospec, &TSelf::Setkontospec)
    .Property("pctAndel", &TSelf::pctAndel, &TSelf::SetpctAndel)
    .Property("antalDele", &TSelf::antalDele, &TSelf::SetantalDele)
    .Property("andel", &TSelf::andel, &TSelf::Setandel);
KOV_END_CLASS

TKredsISOplysningStateCO::TKredsISOplysningStateCO() { }

TKredsISOplysningStateCO::~TKredsISOplysningStateCO() = default;

void TKredsISOplysningStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSelf *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    Setejendom(source->ejendom());
    Setkontoplannr(source->kontoplannr());
    SetejendomNavn(source->ejendomNavn());
    Setkontospec(source->kontospec());
    SetpctAndel(source->pctAndel());
    SetantalDele(source->antalDele());
    Setandel(source->andel());
}

void TKredsISOplysningStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<kasseregistrering::TKredsISOplysningState>();
        value->setId(ObjectID());
        value->setEjendom(FEjendom);
        value->setKontoplannr(FKontoplannr);
        value->setEjendomNavn(FEjendomNavn);
        value->setKontospec(FKontospec);
        value->setPctAndel(FPctAndel);
        value->setAntalDele(FAntalDele);
        value->setAndel(FAndel);
        SetState(value);
        return;
    }
    const auto value = StateAs<kasseregistrering::TKredsISOplysningState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FEjendom = value->ejendom();
    FKontoplannr = value->kontoplannr();
    FEjendomNavn = value->ejendomNavn();
    FKontospec = value->kontospec();
    FPctAndel = value->pctAndel();
    FAntalDele = value->antalDele();
    FAndel = value->andel();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kasseregistrering::TKredsISOplysningState> TKredsISOplysningStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kasseregistrering::TKredsISOplysningState>();
    SetState(nullptr);
    return value;
}
