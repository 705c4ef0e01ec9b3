/*
 * Holds one converted file line as a business object whose properties are registered by name.
 * Plain values are fields changed through SetField, while the date, the account and the match list
 * are objects made in the constructor and kept for the life of the line, so the date and account
 * setters copy into them and never replace them. CreateNew gives a new line its start values, and
 * Assign takes over the file's values from another line.
 */
#include "modules/kasseregistrering/businessclasses/BankdataKassepostCO.h"

#include "controls/Q27KontoNr.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"

using TPost = TBankdataKassepostCO;

// The names of the writable properties are the same strings that the setters pass to SetField and
// the constructor gives to the date and the account, so a rename has to be made in both places.
KOV_BEGIN_CLASS(TBankdataKassepostCO, TKOVForretningsKlasse)
    .Property("dato", &TPost::dato, &TPost::Setdato)
    .Property("belob", &TPost::belob, &TPost::Setbelob)
    .Property("tekst", &TPost::tekst, &TPost::Settekst)
    .Property("konto", &TPost::konto, &TPost::Setkonto)
    .Property("overfoeres", &TPost::overfoeres, &TPost::Setoverfoeres)
    .Property("refId", &TPost::refId, &TPost::SetrefId)
    .Property("refNr", &TPost::refNr, &TPost::SetrefNr)
    .Property("bilag", &TPost::bilag, &TPost::Setbilag)
    .Property("kvantum1", &TPost::kvantum1, &TPost::Setkvantum1)
    .Property("url", &TPost::url, &TPost::Seturl)
    .Property("eksternKonto", &TPost::eksternKonto, &TPost::SeteksternKonto)
    .Property("eksternKontoTekst", &TPost::eksternKontoTekst, &TPost::SeteksternKontoTekst)
    .Property("kvantum2", &TPost::kvantum2, &TPost::Setkvantum2)
    .Property("momsKode", &TPost::momsKode, &TPost::SetmomsKode)
    .Property("nettoBelob", &TPost::nettoBelob, &TPost::SetnettoBelob)
    .Property("momsBelob", &TPost::momsBelob, &TPost::SetmomsBelob)
    .Property("sortering", &TPost::sortering, &TPost::Setsortering)
    .Property("antalMatches", &TPost::antalMatches, &TPost::SetantalMatches)
    .ReadOnly("matchListe", &TPost::matchListe);
KOV_END_CLASS

void TBankdataKassepostCO::TFrigivListe::operator()(TKOVObjectList *Liste) const
{
    // The list lets go of its rules before it is deleted itself.
    Liste->ClearItems();
    delete Liste;
}

TBankdataKassepostCO::TBankdataKassepostCO()
    : FDato(std::make_unique<TKOVDate>(this, QStringLiteral("dato")))
    , FKonto(std::make_unique<TQ27KontoNr>())
    , FMatchListe(new TKOVObjectList)
{
    // No account: the value is given before the owner, so that nothing is announced.
    FKonto->SetAsInteger(TQ27KontoNr::NullValue);
    FKonto->Init(this, nullptr, QStringLiteral("konto"));
}

TBankdataKassepostCO::~TBankdataKassepostCO() = default;

void TBankdataKassepostCO::CreateNew()
{
    inherited::CreateNew();
    // Written straight into the fields: a new object announces no change.
    FEksternKonto = 0;
    FBilag = KOVEmptyValue::Integer;
    FRefNr = KOVEmptyValue::Integer;
    FBelob = KOVEmptyValue::Double;
    FKvantum1 = KOVEmptyValue::Double;
    FOverfoeres = true;
    FAntalMatches = 0;
    FSortering = -1;
}

void TBankdataKassepostCO::Setdato(TKOVDate *Value)
{
    // Null means no date, stored as 0. The date object stays the same, so a pointer taken from
    // dato() remains valid.
    if (Value)
        FDato->Assign(Value);
    else
        FDato->SetAsInteger(0);
}

void TBankdataKassepostCO::Setkonto(TQ27KontoNr *Value)
{
    if (Value)
        FKonto->Assign(Value);
    else
        FKonto->SetAsInteger(TQ27KontoNr::NullValue);
}

void TBankdataKassepostCO::Assign(TObject *Source)
{
    // A null source or one of another class is ignored without an error, and the inherited Assign
    // is then skipped too.
    auto *kilde = dynamic_cast<TBankdataKassepostCO *>(Source);
    if (!kilde)
        return;
    inherited::Assign(Source);
    // Unlike CreateNew this goes through the setters, so the values are written as ordinary
    // property changes.
    Setbelob(kilde->belob());
    Setbilag(kilde->bilag());
    Setdato(kilde->dato());
    SeteksternKonto(kilde->eksternKonto());
    SeteksternKontoTekst(kilde->eksternKontoTekst());
    Setkvantum1(kilde->kvantum1());
    Setkvantum2(kilde->kvantum2());
    SetmomsBelob(kilde->momsBelob());
    SetmomsKode(kilde->momsKode());
    SetnettoBelob(kilde->nettoBelob());
    Setoverfoeres(kilde->overfoeres());
    SetrefId(kilde->refId());
    SetrefNr(kilde->refNr());
    Settekst(kilde->tekst());
    Seturl(kilde->url());
}
