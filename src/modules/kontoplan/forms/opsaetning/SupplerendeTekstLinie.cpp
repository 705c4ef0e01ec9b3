/*
 * Represents one supplementary line of an account as a row object for a grid. It holds only the
 * account and a line number; the text is read from the account at each call, so it follows the
 * account's current lines. RegistrerSupplerendeTekstLinie makes the class and its link to the
 * account known to the framework.
 */
#include "modules/kontoplan/forms/opsaetning/SupplerendeTekstLinie.h"

#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasseAssociation.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/SupplerendeTeksterStateCO.h"

KOV_BEGIN_CLASS(TSupplerendeTekstLinieCO, TKOVForretningsKlasse)
    .Property("linieNummer", &TSupplerendeTekstLinieCO::linieNummer, &TSupplerendeTekstLinieCO::SetlinieNummer)
    .Property("konto", &TSupplerendeTekstLinieCO::konto, &TSupplerendeTekstLinieCO::Setkonto);
KOV_END_CLASS

TSupplerendeTekstLinieCO::TSupplerendeTekstLinieCO()
    : FKonto(new TKOVAssociation(this, QStringLiteral("konto")))
{ }

TSupplerendeTekstLinieCO::~TSupplerendeTekstLinieCO() = default;

TKontoStateCO *TSupplerendeTekstLinieCO::konto() const
{
    return static_cast<TKontoStateCO *>(FKonto->AsObject());
}

void TSupplerendeTekstLinieCO::Setkonto(TKontoStateCO *Value)
{
    FKonto->SetAsObject(Value);
}

QString TSupplerendeTekstLinieCO::tekst() const
{
    const TKontoStateCO *k = konto();
    const TSupplerendeTeksterStateCO *tekster = k ? k->supplerendeTekst() : nullptr;
    if (!tekster)
        return {};
    const QStringList linier = tekster->linier();
    // With two lines in the account, number 2 gives linier.at(1), while 0 and 3 give an empty
    // text.
    return FLinieNummer >= 1 && FLinieNummer <= linier.size() ? linier.at(FLinieNummer - 1) : QString();
}

void TSupplerendeTekstLinieCO::Assign(TObject *Source)
{
    // Null, an object of another class or the object itself leaves this one unchanged.
    auto *kilde = dynamic_cast<TSupplerendeTekstLinieCO *>(Source);
    if (!kilde || kilde == this)
        return;
    inherited::Assign(Source);
    SetlinieNummer(kilde->linieNummer());
    Setkonto(kilde->konto());
}

QString TSupplerendeTekstLinieCO::RaekkeID(const QString &TekstID, int Indeks)
{
    // TekstID "12" with Indeks 3 gives "12|3", so lines of the same text get different IDs.
    return TekstID + QLatin1Char('|') + QString::number(Indeks);
}

void RegistrerSupplerendeTekstLinie()
{
    static bool done = false;
    if (done)
        return;
    // Set before the work, so that a further call returns at once and nothing is registered twice.
    done = true;
    RegisterClass(TSupplerendeTekstLinieCO::StaticClass());
    AssociationBroker()->RegisterAssociation(
        TSupplerendeTekstLinieCO::StaticClass(), QStringLiteral("konto"), TKontoStateCO::StaticClass(), QString());
}
