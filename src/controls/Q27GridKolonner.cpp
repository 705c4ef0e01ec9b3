/*
 * Fills a grid's column set from declared rows, then adjusts single columns afterwards: decimals
 * by range of value, and titles that come from the server. The titles set by TilfoejKolonner stand
 * until SaetKolonneOverskrifter finds a column by its property name and replaces them.
 */
#include "controls/Q27GridKolonner.h"

#include "kovtools/DecimalConfiguration.h"
#include "kovtools/KOVObjectListCtrl.h"

void TilfoejKolonner(TKOVObjectListCtrl *Grid, std::span<const TQ27Kolonne> Kolonner)
{
    for (const TQ27Kolonne &k : Kolonner) {
        TObjectColumn *kolonne = Grid->KOVColumns()->Add();
        kolonne->ColName = QString::fromUtf8(k.Titel);
        kolonne->SubCaption = QString::fromUtf8(k.Undertitel);
        kolonne->PropertyName = QString::fromLatin1(k.Egenskab);
        kolonne->ColType = k.Type;
        kolonne->ColWidth = k.Bredde;
        kolonne->StringLength = k.Laengde;
        kolonne->Digits = k.Cifre;
        kolonne->Decimals = k.Decimaler;
        kolonne->ColAlignment = k.Justering;
        kolonne->Editable = k.Redigerbar;
        // One flag drives both properties, so the two cannot contradict each other here.
        kolonne->ReadOnly = !k.Redigerbar;
        kolonne->AutoSkip = k.AutoSkip;
        kolonne->ThousandSep = k.Tusinder;
        if (k.Type == tyEmbedded)
            kolonne->EmbeddedClassName = QStringLiteral("TQ27KontoNr");
    }
}

void HeleTalUdenfor(TObjectColumn *Kolonne, double Under, double Fra)
{
    const auto hele = [Kolonne](double Fra, double Til) {
        TDecimalConfigurationItem *r = Kolonne->SpecialConfig().Add();
        r->fromValue = Fra;
        r->toValue = Til;
        r->numberOfDecimals = 0;
        r->roundingStyle = rsTrunc;
    };
    // UndefinedValue stands for the open end: with Under -100 and Fra 100, -250.7 shows as -250
    // and 250.7 as 250.
    hele(TDecimalConfiguration::UndefinedValue, Under);
    hele(Fra, TDecimalConfiguration::UndefinedValue);
}

void SaetKolonneOverskrifter(TKOVObjectListCtrl *Grid, std::span<const TQ27KolonneOverskrift> Overskrifter)
{
    for (const TQ27KolonneOverskrift &o : Overskrifter) {
        int kolonne = 0;
        if (TObjectColumn *c = Grid->FindColumnByProperty(QLatin1String(o.Egenskab), true, kolonne)) {
            c->ColName = o.Linie1;
            c->SubCaption = o.Linie2;
        }
    }
    // Once after the loop, so the titles are refilled a single time however many columns changed.
    Grid->FillTitleCells(false);
    Grid->viewport()->update();
}
