/*
 * Carries one imported item line over to a TVareStateCO. The property table lets the fields be set
 * by name, Assign copies one line to another, and UdfyldVare fills the item. Unlike a mapped copy,
 * UdfyldVare writes its whole set of fields each time, so a field still at its default reaches the
 * item as 0 or empty text.
 */
#include "modules/fakturering/businessclasses/FakturaVareCO.h"

#include "controls/Q27KontoNr.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"

KOV_BEGIN_CLASS(TFakturaVareCO, TKOVForretningsKlasse)
    .Property("enhed", &TFakturaVareCO::enhed, &TFakturaVareCO::Setenhed)
    .Property("konto", &TFakturaVareCO::konto, &TFakturaVareCO::Setkonto)
    .Property("kostprisExcl", &TFakturaVareCO::kostprisExcl, &TFakturaVareCO::SetkostprisExcl)
    .Property("kostprisIncl", &TFakturaVareCO::kostprisIncl, &TFakturaVareCO::SetkostprisIncl)
    .Property("kundeKonto", &TFakturaVareCO::kundeKonto, &TFakturaVareCO::SetkundeKonto)
    .Property("rabat", &TFakturaVareCO::rabat, &TFakturaVareCO::Setrabat)
    .Property("salgsprisExcl", &TFakturaVareCO::salgsprisExcl, &TFakturaVareCO::SetsalgsprisExcl)
    .Property("salgsprisIncl", &TFakturaVareCO::salgsprisIncl, &TFakturaVareCO::SetsalgsprisIncl)
    .Property("vareBet", &TFakturaVareCO::vareBet, &TFakturaVareCO::SetvareBet)
    .Property("varenr", &TFakturaVareCO::varenr, &TFakturaVareCO::Setvarenr);
KOV_END_CLASS

TFakturaVareCO::TFakturaVareCO() = default;

TFakturaVareCO::~TFakturaVareCO() = default;

void TFakturaVareCO::Assign(TObject *Source)
{
    auto *kilde = dynamic_cast<TFakturaVareCO *>(Source);
    // A null Source or another class fails the cast, and then the inherited part is not copied
    // either.
    if (!kilde || kilde == this)
        return;
    inherited::Assign(Source);
    Setenhed(kilde->enhed());
    Setkonto(kilde->konto());
    SetkostprisExcl(kilde->kostprisExcl());
    SetkostprisIncl(kilde->kostprisIncl());
    SetkundeKonto(kilde->kundeKonto());
    Setrabat(kilde->rabat());
    SetsalgsprisExcl(kilde->salgsprisExcl());
    SetsalgsprisIncl(kilde->salgsprisIncl());
    SetvareBet(kilde->vareBet());
    Setvarenr(kilde->varenr());
}

void TFakturaVareCO::UdfyldVare(TVareStateCO *Vare, bool KostprisInkl, bool SalgsprisInkl) const
{
    TQ27KontoNr kontonummer;
    // Must stay ahead of the first setter on Vare: a refused account raises here, while the item
    // is still untouched.
    kontonummer.SetAsInteger(FKonto);
    Vare->SetvareNr(FVarenr);
    Vare->Setnavn(FVareBet);
    Vare->Setenhed(FEnhed);
    Vare->SetkundeKonto(FKundeKonto);
    // The two flags are independent, and the price not chosen is dropped, not converted. With cost
    // 80 excluding and 100 including VAT, KostprisInkl true gives 100 and false gives 80.
    Vare->SetkostPris(KostprisInkl ? FKostprisIncl : FKostprisExcl);
    Vare->SetsalgsPris(SalgsprisInkl ? FSalgsprisIncl : FSalgsprisExcl);
    Vare->Setkontonummer(&kontonummer);
    Vare->Setrabat(FRabat);
    Vare->SetdiverseVare(false);
    Vare->SetdefaultVare(false);
    TKOVDate ingen;
    Vare->SetajourDato(&ingen);
    Vare->SetajourIni(QString());
}
