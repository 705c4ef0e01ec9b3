/*
 * Adapts the shared heading-line dialog to production branches by supplying the line class,
 * columns, messages and the operations that depend on the type. The base drives editing and calls
 * back here for the empty test, the level, the save and the delete, which are passed on to the
 * controller given in SaetController. That controller must be set before a line is saved, deleted
 * or compared by level; Regler alone answers null without it.
 */
#include "modules/kontoplan/forms/FProdGrensOverskriftslinieDialog.h"

#include "controls/Q27Grid.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/kontoplan/forms/Niveau.h"
#include "modules/kontoplan/forms/OverskriftsDialogController.h"
#include "modules/kontoplan/forms/ProdGrensOverskrift.h"

namespace {

const QString kFra = QStringLiteral("fraProduktionsGren");

// The cast is unchecked, so callers may pass only objects of the class named to the base in the
// constructor.
TProduktionsgrenOverskriftStateCO *GrenLinie(TKOVForretningsKlasse *Obj)
{
    return static_cast<TProduktionsgrenOverskriftStateCO *>(Obj);
}

const TQ27Kolonne kProdGrensOverskriftslinieDialogKolonner[] = {
    {"Nr.", "", "fraProduktionsGren", tyInteger, 75, 4, 4, 0, taRightJustify, true},
    {"Overskrift", "", "overskriftsTekst", tyString, 480, 50, 0, 0, taLeftJustify, true},
};

} // namespace

TProdGrensOverskriftsliniedialog::TProdGrensOverskriftsliniedialog(QWidget *Owner)
    : TAbstraktOverskriftsliniedialog(Owner,
        {"ProdGrensOverskriftsliniedialog", HelpContext, "TProduktionsgrenOverskriftStateCO", kFra,
            kProdGrensOverskriftslinieDialogKolonner, 580,
            QString::fromUtf8("Nummer skal være større end eller lig fra-nummeret"),
            QString::fromUtf8("Nummer skal være mindre end til-nummeret"), FejlICellen | GentegnFejl})
{
    // The focus request is created before Opbyg, so it exists by the time the base has controls
    // that can lead to FokusNoegle.
    reqFokusFoersteKolonne = new TKOVRequestHandler(this);
    reqFokusFoersteKolonne->setObjectName(QStringLiteral("reqFokusFoersteKolonne"));
    reqFokusFoersteKolonne->SetOnKOVExecute([this](QObject *) { grOverskriftslinier->GaaTilKolonne(kFra); });
    // Buttons, panel and actions are passed with their object names, so that the base builds them
    // while this class keeps its own member names for them.
    Opbyg(btnLuk, "btnLuk", "L&uk", btnHjaelp, "btnHjaelp", frameErrorPanel, "frameErrorPanel",
        {mniNylinie, "mniNylinie", QStringLiteral("Ny linie")},
        {mniSletLinie, "mniSletLinie", QStringLiteral("Slet linie")},
        {mniFortrydRettelser, "mniFortrydRettelser", QStringLiteral("&Fortryd rettelser")});
}

void TProdGrensOverskriftsliniedialog::SaetController(TProduktionsgrensOverskriftsDialogController *Controller)
{
    FController = Controller;
    // Cleared for each new controller, so Aendret() does not carry over changes made under the
    // previous one.
    FAendret = false;
}

TProduktionsgrenOverskriftStateCO *TProdGrensOverskriftsliniedialog::AktuelLinie() const
{
    return dynamic_cast<TProduktionsgrenOverskriftStateCO *>(AktueltObjekt());
}

bool TProdGrensOverskriftsliniedialog::ErTom(TKOVForretningsKlasse *Linie) const
{
    const TProduktionsgrenOverskriftStateCO *linie = GrenLinie(Linie);
    // Both parts must be missing: branch number 0 with a heading text is not empty, nor is number
    // 12 without a text.
    return linie->fraProduktionsGren() <= 0 && linie->overskriftsTekst().isEmpty();
}

TOverskriftsDialogController *TProdGrensOverskriftsliniedialog::Regler() const
{
    // Null until SaetController has run; the caller has to be ready for that.
    return FController ? FController->DialogController() : nullptr;
}

void TProdGrensOverskriftsliniedialog::GemPaaServer(TKOVForretningsKlasse *Linie)
{
    FController->GemOverskrift(GrenLinie(Linie));
}

int TProdGrensOverskriftsliniedialog::Niveau() const
{
    return FController->Niveau();
}

TKOVForretningsKlasse *TProdGrensOverskriftsliniedialog::NyLinieObjekt() const
{
    // A fresh, unsaved line is handed to the caller; nothing is kept here.
    return CreateNew<TProduktionsgrenOverskriftStateCO>();
}

int TProdGrensOverskriftsliniedialog::LinieNiveau(TKOVForretningsKlasse *Linie) const
{
    return static_cast<int>(GrenLinie(Linie)->kontoNiveau());
}

void TProdGrensOverskriftsliniedialog::Slet(
    TKOVForretningsKlasse *Linie, const std::function<bool(TKOVForretningsKlasse *)> &Gemt)
{
    FAendret = FController->SletLinie(GrenLinie(Linie), Gemt);
}

void TProdGrensOverskriftsliniedialog::FokusNoegle()
{
    // Posts the request instead of moving the focus directly; its handler then goes to the number
    // column.
    reqFokusFoersteKolonne->PostRequest(nullptr);
}
