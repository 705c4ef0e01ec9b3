#include "modules/kontoplan/forms/overskrifter/FProdGrensOverskriftslinieDialog.h"

#include "controls/Q27Grid.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/kontoplan/forms/kontoplan/Niveau.h"
#include "modules/kontoplan/forms/overskrifter/OverskriftsDialogController.h"

namespace {

const QString kFra = QStringLiteral("fraProduktionsGren");

const TQ27Kolonne kProdGrensOverskriftslinieDialogKolonner[] = {
    {"Nr.", "", "fraProduktionsGren", tyInteger, 75, 4, 4, 0, taRightJustify, true},
    {"Overskrift", "", "overskriftsTekst", tyString, 480, 50, 0, 0, taLeftJustify, true},
};

} // namespace

TProdGrensOverskriftsliniedialog::TProdGrensOverskriftsliniedialog(QWidget *Owner)
    : TOverskriftsliniedialogAf(Owner,
        {"ProdGrensOverskriftsliniedialog", HelpContext, "TProduktionsgrenOverskriftStateCO", kFra,
            kProdGrensOverskriftslinieDialogKolonner, 580,
            QString::fromUtf8("Nummer skal være større end eller lig fra-nummeret"),
            QString::fromUtf8("Nummer skal være mindre end til-nummeret"), FejlICellen | GentegnFejl})
{
    reqFokusFoersteKolonne = new TKOVRequestHandler(this);
    reqFokusFoersteKolonne->setObjectName(QStringLiteral("reqFokusFoersteKolonne"));
    reqFokusFoersteKolonne->SetOnKOVExecute([this](QObject *) { grOverskriftslinier->GaaTilKolonne(kFra); });
    Opbyg(btnLuk, "btnLuk", "L&uk", btnHjaelp, "btnHjaelp", frameErrorPanel, "frameErrorPanel",
        {mniNylinie, "mniNylinie", QStringLiteral("Ny linie")},
        {mniSletLinie, "mniSletLinie", QStringLiteral("Slet linie")},
        {mniFortrydRettelser, "mniFortrydRettelser", QStringLiteral("&Fortryd rettelser")});
}

void TProdGrensOverskriftsliniedialog::SaetController(TProduktionsgrensOverskriftsDialogController *Controller)
{
    FKontroller = Controller;
    FAendret = false;
}

bool TProdGrensOverskriftsliniedialog::ErTom(TKOVForretningsKlasse *Linie) const
{
    const TProduktionsgrenOverskriftStateCO *linie = SomLinie(Linie);
    return linie->fraProduktionsGren() <= 0 && linie->overskriftsTekst().isEmpty();
}

void TProdGrensOverskriftsliniedialog::GemPaaServer(TKOVForretningsKlasse *Linie)
{
    FKontroller->GemOverskrift(SomLinie(Linie));
}

void TProdGrensOverskriftsliniedialog::Slet(
    TKOVForretningsKlasse *Linie, const std::function<bool(TKOVForretningsKlasse *)> &Gemt)
{
    FAendret = FKontroller->SletLinie(SomLinie(Linie), Gemt);
}

void TProdGrensOverskriftsliniedialog::FokusNoegle()
{
    reqFokusFoersteKolonne->PostRequest(nullptr);
}
