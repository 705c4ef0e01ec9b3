/*
 * Registers the row's properties and keeps its texts in a list that grows on demand, announcing
 * each stored text so that the grid can redraw the row.
 */
#include "modules/budget/forms/opsaetning/kolonneOpstillingParameter.h"

#include <QCoreApplication>

#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TkolonneOpstillingParameter, TKOVForretningsKlasse)
    .Property("navn", &TkolonneOpstillingParameter::navn, &TkolonneOpstillingParameter::Setnavn)
    .Property("maaEditeres", &TkolonneOpstillingParameter::maaEditeres, &TkolonneOpstillingParameter::SetmaaEditeres)
    .Property("linienr", &TkolonneOpstillingParameter::linienr, &TkolonneOpstillingParameter::Setlinienr)
    .Property("propName", &TkolonneOpstillingParameter::propName, &TkolonneOpstillingParameter::SetpropName);
KOV_END_CLASS

TkolonneOpstillingParameter::TkolonneOpstillingParameter() = default;

TkolonneOpstillingParameter::~TkolonneOpstillingParameter()
{
    ReleaseAssociations();
}

void TkolonneOpstillingParameter::Udvid(int Antal)
{
    // Stops once Antal is itself a valid index: with two texts and Antal 4, three empty ones are
    // added and the size becomes 5.
    while (FTekster.size() <= Antal)
        FTekster.append(QString());
}

void TkolonneOpstillingParameter::SaetTekst(int Index, const QString &Tekst)
{
    if (Index < 0)
        return;
    Udvid(Index);
    FTekster[Index] = Tekst;
    OnPreSetProperty(QStringLiteral("ObjectID"));
    OnPostSetProperty(QStringLiteral("ObjectID"));
    // Handles pending events before returning, so other handlers may run in the middle of a series
    // of SaetTekst calls.
    QCoreApplication::processEvents();
}

void TkolonneOpstillingParameter::Assign(TObject *Source)
{
    auto *kilde = dynamic_cast<TkolonneOpstillingParameter *>(Source);
    if (!kilde || kilde == this)
        return;
    inherited::Assign(Source);
    Setnavn(kilde->navn());
}
