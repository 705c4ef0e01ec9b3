/*
 * Lists statement lines read-only in a grid whose columns name the line property they show and
 * read it through an object controller. The constructor builds the layout, adds the columns and
 * then ties the controller to the grid. After that, showing and clearing only swap the grid's
 * list, and the destructor undoes the tie before the list is emptied.
 */
#include "modules/opgoerelse/forms/billeder/frameTilknyttedeKonti.h"

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "kovtools/KOVObjectController.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"

using namespace Q27Layout;

namespace {

const TQ27Kolonne kTilknyttedeKontiKolonner[] = {
    {"Konto", "", "kontonummer", tyEmbedded, 70, 7},
    {"Tekst", "", "kontotekst", tyString, 220, 40},
    {"Sted", "", "kodeSted", tyInteger, 40, 2, 2, 0, taRightJustify},
    {"Prod.gren", "", "produktionsgren", tyInteger, 60, 4, 4, 0, taRightJustify},
    {"Primo", "", "primoBelob", tyNumeric, 100, 15, 13, 2, taRightJustify, false, true, true},
    {"Bevægelse", "", "omsaetningIAltBelob", tyNumeric, 100, 15, 13, 2, taRightJustify, false, true, true},
    {"Ultimo", "", "ultimoBelob", tyNumeric, 100, 15, 13, 2, taRightJustify, false, true, true},
};

} // namespace

// The test is on the sign together with the property name: a negative place or branch is blanked,
// 0 is still shown, and negative amounts in the other columns are left alone.
void VisIngenStedOgGrenTomt(TQ27Grid *Grid)
{
    Grid->SetOnKOVNumberPresentation([](TKOVForretningsKlasse *, const QString &Egenskab, double Tal, QString &Tekst) {
        if (Tal < 0 && (Egenskab == QLatin1String("kodeSted") || Egenskab == QLatin1String("produktionsgren")))
            Tekst.clear();
    });
}

TfmTilknyttedeKonti::TfmTilknyttedeKonti(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("frameTilknyttedeKonti"));
    Build(this, Column({Q27_CONTROL(grTilknyttedeKonti).Stretch(1)}).Margins(0),
        {Q27_CONTROLLER(pocTilknyttetKonti).Class<TOpgoerelseStateCO>().Session(Q27_SESSION(esTilknyttetKonti))});
    TilfoejKolonner(grTilknyttedeKonti, kTilknyttedeKontiKolonner);
    grTilknyttedeKonti->Loaded();
    grTilknyttedeKonti->SetKOVLookupObjectController(pocTilknyttetKonti);
    grTilknyttedeKonti->SetKOVEditable(false);
    VisIngenStedOgGrenTomt(grTilknyttedeKonti);
}

TfmTilknyttedeKonti::~TfmTilknyttedeKonti()
{
    // Detached before the list is cleared, so the grid no longer refers to the controller while it
    // lets its lines go.
    grTilknyttedeKonti->SetKOVLookupObjectController(nullptr);
    grTilknyttedeKonti->ClearList();
}

void TfmTilknyttedeKonti::Init(TfmErrorPanel *Panel)
{
    FPanel = Panel;
}

void TfmTilknyttedeKonti::Vis(const TKOVList *Linier)
{
    grTilknyttedeKonti->GenindlaesListe(Linier);
}

void TfmTilknyttedeKonti::Ryd()
{
    // A null list empties the grid.
    grTilknyttedeKonti->GenindlaesListe(nullptr);
}
