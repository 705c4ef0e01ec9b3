/*
 * Sets up the shared list form TfrmAktivListe for payment terms and lets a caller pick one.
 * BetalBetingOpsaetning gathers texts, columns and callbacks in one struct, which the constructor
 * hands to the base class; the callbacks read, save and delete through the facade of SystemKlasse.
 * ErLandsBeting decides which rows may be deleted or edited. The rows are read at the first show,
 * and Vaelg runs the dialog modally.
 */
#include "modules/fakturering/forms/FBetalingsBetingelser.h"

#include <memory>

#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "modules/fakturering/businessclasses/BetalBetingStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/main/SystemKlasse.h"

namespace {

const TQ27Kolonne kBetalBetingKolonner[] = {
    {"Nr", "", "nr", tyInteger, 40, 2, 2, 0, taRightJustify, true},
    {"Aktiv", "", "aktiv", tyBoolean, 45, 1, 0, 0, taCenter, true},
    {"Navn", "", "navn", tyString, 200, 60, 0, 0, taLeftJustify, true},
    {"Supplerende tekst", "", "supplerendeTekst", tyString, 200, 60, 0, 0, taLeftJustify, true},
    {"Type", "", "betalingsType", tyInteger, 120, 1, 1, 0, taLeftJustify, true},
    {"Betalingsdage", "", "betalingsDage", tyInteger, 90, 4, 4, 0, taRightJustify, true},
    {"Rente", "", "rente", tyDouble, 60, 5, 2, 2, taRightJustify, true},
    {"Ajourført", "Af", "ajourIni", tyString, 60, 6},
    {"-", "Dato", "ajourDato", tyDate, 80},
};

// Null and rows of another type give false, so KanSlettes and KanRettes treat them like the
// property's own.
bool ErLandsBeting(TQ27CorbaObject *Raekke)
{
    const auto *beting = dynamic_cast<const TBetalBetingStateCO *>(Raekke);
    return beting && beting->niveau() == fakturering::BetalBetingNiveauer::LANDS_NIVEAU;
}

TfrmAktivListe::TOpsaetning BetalBetingOpsaetning()
{
    TfrmAktivListe::TOpsaetning o;
    o.ObjektNavn = "frmBetalingsBetingelser";
    o.Titel = QStringLiteral("Betalingsbetingelse");
    o.HelpContext = TfrmBetalingsBetingelser::HelpContext;
    o.GridHelpContext = 7140110;
    o.KnapHelpContext = 7140120;
    o.Kolonner = kBetalBetingKolonner;
    o.KlasseNavn = QStringLiteral("TBetalBetingStateCO");
    o.KonfigNoegle = QStringLiteral("AKT_BETALBETING");
    o.NyTekst = QStringLiteral("&Ny betalingsbetingelse");
    o.SletTekst = QStringLiteral("&Slet betalingsbetingelse");
    o.Liste = [](int SysNr) { return SystemKlasse()->faktureringFacade()->listBetalBeting(SysNr); };
    o.Gem = [](int SysNr, TQ27CorbaObject *Raekke) -> TQ27CorbaObject * {
        return SystemKlasse()->faktureringFacade()->saveBetalBeting(SysNr, static_cast<TBetalBetingStateCO *>(Raekke));
    };
    o.Gemt = [](int SysNr, TQ27CorbaObject *Raekke) {
        return SystemKlasse()->faktureringFacade()->betalBetingGemt(SysNr, static_cast<TBetalBetingStateCO *>(Raekke));
    };
    o.Slet = [](TQ27CorbaObject *Raekke) {
        SystemKlasse()->faktureringFacade()->deleteBetalBeting(static_cast<TBetalBetingStateCO *>(Raekke));
    };
    o.KanSlettes = [](TQ27CorbaObject *Raekke) { return !ErLandsBeting(Raekke); };
    // The country's terms are the same for every property: only which of them is active is the property's.
    o.KanRettes
        = [](TQ27CorbaObject *Raekke, const QString &Kolonne) { return !ErLandsBeting(Raekke) || Kolonne == u"aktiv"; };
    // EJENDOMS_NIVEAU makes ErLandsBeting false for the new row, so every column passes KanRettes
    // and the row can be deleted again.
    o.NyRaekke = [](TQ27CorbaObject *Raekke) {
        static_cast<TBetalBetingStateCO *>(Raekke)->Setniveau(fakturering::BetalBetingNiveauer::EJENDOMS_NIVEAU);
    };
    return o;
}

} // namespace

TfrmBetalingsBetingelser::TfrmBetalingsBetingelser(QWidget *Owner, bool TilladOverfoer)
    : TfrmAktivListe(Owner, TilladOverfoer, BetalBetingOpsaetning())
{
    // The name must match a property in kBetalBetingKolonner, as the column found is used at once.
    TObjectColumn *type = grid->FindColumn(QStringLiteral("betalingsType"));
    type->ColButtonStyle = cbsCombo;
    type->ComboItems = {QStringLiteral("Netto"), QString::fromUtf8("Løbende måned"), QStringLiteral("Netto kontant"),
        QStringLiteral("Forudbetalt")};
    // Paired with ComboItems by position: "Løbende måned" stands second and has the value 2. A new
    // type needs an entry at the same place in both lists.
    type->ComboValues = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
}

void TfrmBetalingsBetingelser::showEvent(QShowEvent *Event)
{
    TfrmAktivListe::showEvent(Event);
    // Qt sends a show event each time the window is shown again. The flag keeps later ones from
    // reading the list once more, and it is set before Indlaes so that a show during the reading
    // starts no second one.
    if (!FIndlaest) {
        FIndlaest = true;
        Indlaes();
    }
}

bool TfrmBetalingsBetingelser::Vaelg(QWidget *Owner, TBetalBetingStateCO *&Valgt, bool TilladOverfoer)
{
    const std::unique_ptr<TfrmBetalingsBetingelser> dialog(
        TfrmQ27Dialog::Create<TfrmBetalingsBetingelser>(Owner, TilladOverfoer));
    dialog->exec();
    // Null, when nothing was taken, fails the cast as well and ends in false.
    auto *valgt = dynamic_cast<TBetalBetingStateCO *>(dialog->Valgt());
    if (!valgt)
        return false;
    // The dialog is deleted on return, so the row needs a reference of its own for the caller.
    valgt->IncRefCount();
    Valgt = valgt;
    return true;
}
