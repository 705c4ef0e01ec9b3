#include "modules/hovedmodul/businessclasses/StamdataFasteDelStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

KOV_BEGIN_CLASS(TStamdataFasteDelStateCO, TQ27CorbaObject)
    .Property("titel", &TStamdataFasteDelStateCO::titel, &TStamdataFasteDelStateCO::Settitel)
    .Property("navn", &TStamdataFasteDelStateCO::navn, &TStamdataFasteDelStateCO::Setnavn)
    .Property("supAdr", &TStamdataFasteDelStateCO::supAdr, &TStamdataFasteDelStateCO::SetsupAdr)
    .Property("gade", &TStamdataFasteDelStateCO::gade, &TStamdataFasteDelStateCO::Setgade)
    .Property("gadeNr", &TStamdataFasteDelStateCO::gadeNr, &TStamdataFasteDelStateCO::SetgadeNr)
    .Property("landsByNavn", &TStamdataFasteDelStateCO::landsByNavn, &TStamdataFasteDelStateCO::SetlandsByNavn)
    .Property("postNr", &TStamdataFasteDelStateCO::postNr, &TStamdataFasteDelStateCO::SetpostNr)
    .Property("byNavn", &TStamdataFasteDelStateCO::byNavn, &TStamdataFasteDelStateCO::SetbyNavn)
    .Property(
        "aegtefaeldeTitel", &TStamdataFasteDelStateCO::aegtefaeldeTitel, &TStamdataFasteDelStateCO::SetaegtefaeldeTitel)
    .Property(
        "aegtefaeldeNavn", &TStamdataFasteDelStateCO::aegtefaeldeNavn, &TStamdataFasteDelStateCO::SetaegtefaeldeNavn)
    .Property("altNavn", &TStamdataFasteDelStateCO::altNavn, &TStamdataFasteDelStateCO::SetaltNavn)
    .Property("altGade", &TStamdataFasteDelStateCO::altGade, &TStamdataFasteDelStateCO::SetaltGade)
    .Property("altGadeNr", &TStamdataFasteDelStateCO::altGadeNr, &TStamdataFasteDelStateCO::SetaltGadeNr)
    .Property("altLandsByNavn", &TStamdataFasteDelStateCO::altLandsByNavn, &TStamdataFasteDelStateCO::SetaltLandsByNavn)
    .Property("altPostNr", &TStamdataFasteDelStateCO::altPostNr, &TStamdataFasteDelStateCO::SetaltPostNr)
    .Property("altByNavn", &TStamdataFasteDelStateCO::altByNavn, &TStamdataFasteDelStateCO::SetaltByNavn)
    .Property("opretDato", &TStamdataFasteDelStateCO::opretDato, &TStamdataFasteDelStateCO::SetopretDato)
    .Property("opretInit", &TStamdataFasteDelStateCO::opretInit, &TStamdataFasteDelStateCO::SetopretInit)
    .Property("ajourDato", &TStamdataFasteDelStateCO::ajourDato, &TStamdataFasteDelStateCO::SetajourDato)
    .Property("ajourInit", &TStamdataFasteDelStateCO::ajourInit, &TStamdataFasteDelStateCO::SetajourInit);
KOV_END_CLASS

TStamdataFasteDelStateCO::TStamdataFasteDelStateCO()
    : FOpretDato(std::make_unique<TKOVDate>(this, QStringLiteral("opretDato")))
    , FAjourDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourDato")))
{ }

TStamdataFasteDelStateCO::~TStamdataFasteDelStateCO() = default;

void TStamdataFasteDelStateCO::SetopretDato(TKOVDate *Value)
{
    FOpretDato->Assign(Value);
}

void TStamdataFasteDelStateCO::SetajourDato(TKOVDate *Value)
{
    FAjourDato->Assign(Value);
}

void TStamdataFasteDelStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TStamdataFasteDelStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    Settitel(source->titel());
    Setnavn(source->navn());
    SetsupAdr(source->supAdr());
    Setgade(source->gade());
    SetgadeNr(source->gadeNr());
    SetlandsByNavn(source->landsByNavn());
    SetpostNr(source->postNr());
    SetbyNavn(source->byNavn());
    SetaegtefaeldeTitel(source->aegtefaeldeTitel());
    SetaegtefaeldeNavn(source->aegtefaeldeNavn());
    SetaltNavn(source->altNavn());
    SetaltGade(source->altGade());
    SetaltGadeNr(source->altGadeNr());
    SetaltLandsByNavn(source->altLandsByNavn());
    SetaltPostNr(source->altPostNr());
    SetaltByNavn(source->altByNavn());
    SetopretInit(source->opretInit());
    SetajourInit(source->ajourInit());
}

void TStamdataFasteDelStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TStamdataFasteDelState>();
        value->setId(ObjectID());
        value->setTitel(FTitel);
        value->setNavn(FNavn);
        value->setSupAdr(FSupAdr);
        value->setGade(FGade);
        value->setGadeNr(FGadeNr);
        value->setLandsByNavn(FLandsByNavn);
        value->setPostNr(FPostNr);
        value->setByNavn(FByNavn);
        value->setAegtefaeldeTitel(FAegtefaeldeTitel);
        value->setAegtefaeldeNavn(FAegtefaeldeNavn);
        value->setAltNavn(FAltNavn);
        value->setAltGade(FAltGade);
        value->setAltGadeNr(FAltGadeNr);
        value->setAltLandsByNavn(FAltLandsByNavn);
        value->setAltPostNr(FAltPostNr);
        value->setAltByNavn(FAltByNavn);
        value->setOpretDato(FOpretDato->AsInteger());
        value->setOpretInit(FOpretInit);
        value->setAjourDato(FAjourDato->AsInteger());
        value->setAjourInit(FAjourInit);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TStamdataFasteDelState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FTitel = value->titel();
    FNavn = value->navn();
    FSupAdr = value->supAdr();
    FGade = value->gade();
    FGadeNr = value->gadeNr();
    FLandsByNavn = value->landsByNavn();
    FPostNr = value->postNr();
    FByNavn = value->byNavn();
    FAegtefaeldeTitel = value->aegtefaeldeTitel();
    FAegtefaeldeNavn = value->aegtefaeldeNavn();
    FAltNavn = value->altNavn();
    FAltGade = value->altGade();
    FAltGadeNr = value->altGadeNr();
    FAltLandsByNavn = value->altLandsByNavn();
    FAltPostNr = value->altPostNr();
    FAltByNavn = value->altByNavn();
    FOpretDato->SetAsInteger(value->opretDato());
    FOpretInit = value->opretInit();
    FAjourDato->SetAsInteger(value->ajourDato());
    FAjourInit = value->ajourInit();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::TStamdataFasteDelState> TStamdataFasteDelStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TStamdataFasteDelState>();
    SetState(nullptr);
    return value;
}
