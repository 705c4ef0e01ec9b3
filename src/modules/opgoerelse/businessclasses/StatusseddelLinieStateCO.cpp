#include "modules/opgoerelse/businessclasses/StatusseddelLinieStateCO.h"

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "kovtools/KOVClassBuilder.h"

using TStatusseddelLinie = TStatusseddelLinieStateCO;

KOV_BEGIN_CLASS(TStatusseddelLinieStateCO, TQ27CorbaObject)
    .Property("benaevnelse", &TStatusseddelLinie::benaevnelse, &TStatusseddelLinie::Setbenaevnelse)
    .Property("dataType", &TStatusseddelLinie::dataType, &TStatusseddelLinie::SetdataType)
    .Property("oplysning", &TStatusseddelLinie::oplysning, &TStatusseddelLinie::Setoplysning)
    .Property("oplysningSidsteAar", &TStatusseddelLinie::oplysningSidsteAar, &TStatusseddelLinie::SetoplysningSidsteAar)
    .Property(
        "oplysningSidsteAar2", &TStatusseddelLinie::oplysningSidsteAar2, &TStatusseddelLinie::SetoplysningSidsteAar2)
    .Property("oplysning2", &TStatusseddelLinie::oplysning2, &TStatusseddelLinie::Setoplysning2)
    .Property("tekst", &TStatusseddelLinie::tekst, &TStatusseddelLinie::Settekst);
KOV_END_CLASS

TStatusseddelLinieStateCO::TStatusseddelLinieStateCO() = default;

TStatusseddelLinieStateCO::~TStatusseddelLinieStateCO() = default;

void TStatusseddelLinieStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TStatusseddelLinie *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    Setbenaevnelse(source->benaevnelse());
    SetdataType(source->dataType());
    Setoplysning(source->oplysning());
    SetoplysningSidsteAar(source->oplysningSidsteAar());
    SetoplysningSidsteAar2(source->oplysningSidsteAar2());
    Setoplysning2(source->oplysning2());
    Settekst(source->tekst());
}

void TStatusseddelLinieStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<opgoerelse::TStatusseddelLinieState>();
        value->setId(ObjectID());
        value->setDataType(FDataType);
        value->setTekst(FTekst);
        value->setBenaevnelse(FBenaevnelse);
        value->setOplysning(FOplysning);
        value->setOplysning2(FOplysning2);
        value->setOplysningSidsteAar(FOplysningSidsteAar);
        value->setOplysningSidsteAar2(FOplysningSidsteAar2);
        SetState(value);
        return;
    }
    const auto value = StateAs<opgoerelse::TStatusseddelLinieState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FDataType = value->dataType();
    FTekst = value->tekst();
    FBenaevnelse = value->benaevnelse();
    FOplysning = value->oplysning();
    FOplysning2 = value->oplysning2();
    FOplysningSidsteAar = value->oplysningSidsteAar();
    FOplysningSidsteAar2 = value->oplysningSidsteAar2();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<opgoerelse::TStatusseddelLinieState> TStatusseddelLinieStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<opgoerelse::TStatusseddelLinieState>();
    SetState(nullptr);
    return value;
}
