#include "modules/kontoplan/forms/overskrifter/FOverskriftslinieDialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "modules/kontoplan/forms/overskrifter/OverskriftsDialogController.h"
#include "modules/main/ServerKald.h"

namespace {

const TQ27Kolonne kOverskriftslinieDialogKolonner[] = {
    {"Fra konto", "", "kontonummer", tyEmbedded, 71, 7, 0, 0, taLeftJustify, true},
    {"Overskrift", "", "overskriftsTekst", tyString, 500, 45, 0, 0, taLeftJustify, true},
};

} // namespace

TOverskriftsliniedialog::TOverskriftsliniedialog(QWidget *Owner)
    : TOverskriftsliniedialogAf(Owner,
        // The lines are the tree's headings: Cancel undoes what was typed and answers "cancel".
        {"Overskriftsliniedialog", HelpContext, "TKontoOverskriftStateCO", QStringLiteral("kontonummer"),
            kOverskriftslinieDialogKolonner, 600,
            QString::fromUtf8("Kontonummer skal være større end eller lig frakonto"),
            QString::fromUtf8("Kontonummer skal være mindre end tilkonto"),
            KontoplanGrid | FuldOpdatering | AnnullerUdenSvar})
{
    Opbyg(pbLuk, "pbLuk", "OK", pbHjaelp, "pbHjaelp", fmErrorPanel, "fmErrorPanel",
        {pmiNyLinie, "pmiNyLinie", QStringLiteral("Ny linie")},
        {pmiSletLinie, "pmiSletLinie", QStringLiteral("Slet linie")},
        {pmiFortryd, "pmiFortryd", QStringLiteral("Fortryd rettleser")});
}

void TOverskriftsliniedialog::Init(TKontoOverskriftsDialogController *Kontroller)
{
    FKontroller = Kontroller;
    FKontroller->Init(grOverskriftslinier, lblFraKonto, lblTilKonto);
    UpdateControlStates();
}

void TOverskriftsliniedialog::showEvent(QShowEvent *Event)
{
    TOverskriftsliniedialogAf::showEvent(Event);
    if (FPlaceret)
        return;
    FPlaceret = true;
    // Beside the chart's tree, at the screen's right edge.
    if (const QScreen *skaerm = screen() ? screen() : QGuiApplication::primaryScreen())
        move(skaerm->availableGeometry().right() - frameGeometry().width() - 5, 210);
    QTimer::singleShot(0, this, [this] { grOverskriftslinier->setFocus(); });
}

bool TOverskriftsliniedialog::ErTom(TKOVForretningsKlasse *Linie) const
{
    const TKontoOverskriftStateCO *linie = SomLinie(Linie);
    return linie->kontonummer()->AsInteger() <= 0 && linie->overskriftsTekst().isEmpty();
}

void TOverskriftsliniedialog::NoegleIndtastet(TKOVForretningsKlasse *Linie, TKOVEditSession *Session)
{
    TKontoOverskriftStateCO *linie = SomLinie(Linie);
    if (!Session) {
        linie->SetfraKontoNummer(linie->kontonummer()->AsInteger());
        return;
    }
    const TKOVSessionScope session(Session);
    linie->SetfraKontoNummer(linie->kontonummer()->AsInteger());
}

void TOverskriftsliniedialog::GemPaaServer(TKOVForretningsKlasse *Linie)
{
    TKontoOverskriftController gem;
    const TTimeglas timeglas;
    MedGenforsoeg([&] { gem.Gem(FKontroller->Parameter(), FKontroller->Niveau(), SomLinie(Linie)); });
}

void TOverskriftsliniedialog::Slet(
    TKOVForretningsKlasse *Linie, const std::function<bool(TKOVForretningsKlasse *)> &Gemt)
{
    const bool slettet = Regler()->SletLinie(Linie, Gemt, [this](TKOVForretningsKlasse *Obj) {
        const TTimeglas timeglas;
        TKontoOverskriftController slet;
        return MedGenforsoeg([&] { return slet.Slet(FKontroller->Parameter(), SomLinie(Obj)); });
    });
    if (slettet)
        FAendret = true;
}
