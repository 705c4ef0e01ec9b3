/*
 * Sets up the payment method list by describing it to the general list dialog TfrmAktivListe: a
 * column table, texts and a set of callbacks that load, save, look up and delete rows through the
 * invoicing facade. The type of a row decides which account cells can be edited and how long the
 * account number may be. The list is loaded when the dialog is first shown, and the static calls
 * run it modally and hand the chosen method to the caller with its own reference.
 */
#include "modules/fakturering/forms/FIndbetalMaade.h"

#include <memory>

#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/IndbetalMaadeStateCO.h"
#include "modules/main/SystemKlasse.h"

namespace {

// The third entry is the property name, and the code below finds columns by it: "regNr" and
// "kontoNr" in the callbacks, "indbetalMaadeType" in the constructor. A renamed property must be
// changed in those places too.
const TQ27Kolonne kIndbetalMaadeKolonner[] = {
    {"Nr", "", "nr", tyInteger, 40, 2, 2, 0, taRightJustify, true},
    {"Aktiv", "", "aktiv", tyBoolean, 45, 1, 0, 0, taCenter, true},
    {"Type", "", "indbetalMaadeType", tyInteger, 140, 1, 1, 0, taLeftJustify, true},
    {"Supplerende tekst", "", "supplerendeTekst", tyString, 220, 60, 0, 0, taLeftJustify, true},
    {"Reg. nr", "", "regNr", tyInteger, 60, 4, 4, 0, taRightJustify, true},
    {"Bank/giro konto nr", "", "kontoNr", tyString, 160, 34, 0, 0, taLeftJustify, true},
    {"Ajourført", "Af", "ajourIni", tyString, 60, 6},
    {"-", "Dato", "ajourDato", tyDate, 80},
};

// Gives 0 for null or an object of another class, a value that the type column's combo box does
// not offer.
int MaadeType(TQ27CorbaObject *Raekke)
{
    const auto *maade = dynamic_cast<const TIndbetalMaadeStateCO *>(Raekke);
    return maade ? maade->indbetalMaadeType() : 0;
}

// Called while the base class is being constructed, before the form's own members exist. The
// callbacks therefore capture nothing and work from their arguments and SystemKlasse().
TfrmAktivListe::TOpsaetning IndbetalMaadeOpsaetning()
{
    using namespace fakturering;
    TfrmAktivListe::TOpsaetning o;
    o.ObjektNavn = "frmIndbetalMaade";
    o.Titel = QString::fromUtf8("Indbetalingsmåde");
    o.HelpContext = TfrmIndbetalMaade::HelpContext;
    o.GridHelpContext = 7130110;
    o.KnapHelpContext = 7130120;
    o.Kolonner = kIndbetalMaadeKolonner;
    o.KlasseNavn = QStringLiteral("TIndbetalMaadeStateCO");
    o.KonfigNoegle = QStringLiteral("AKT_INDBETALMAADE");
    o.NyTekst = QString::fromUtf8("&Ny indbetalingsmåde");
    o.SletTekst = QString::fromUtf8("&Slet indbetalingsmåde");
    o.Liste = [](int SysNr) { return SystemKlasse()->faktureringFacade()->listIndbetalMaade(SysNr); };
    o.Gem = [](int SysNr, TQ27CorbaObject *Raekke) -> TQ27CorbaObject * {
        return SystemKlasse()->faktureringFacade()->saveIndbetalMaade(
            SysNr, static_cast<TIndbetalMaadeStateCO *>(Raekke));
    };
    o.Gemt = [](int SysNr, TQ27CorbaObject *Raekke) {
        return SystemKlasse()->faktureringFacade()->indbetalMaadeGemt(
            SysNr, static_cast<TIndbetalMaadeStateCO *>(Raekke));
    };
    o.Slet = [](TQ27CorbaObject *Raekke) {
        SystemKlasse()->faktureringFacade()->deleteIndbetalMaade(static_cast<TIndbetalMaadeStateCO *>(Raekke));
    };
    // A registration number can be entered for a bank transfer alone, an account number for
    // anything but cash. A giro row thus has an open "kontoNr" and a closed "regNr".
    o.KanRettes = [](TQ27CorbaObject *Raekke, const QString &Kolonne) {
        if (Kolonne == u"regNr")
            return MaadeType(Raekke) == INDBETALMAADE_BANKOVERFOERSEL;
        if (Kolonne == u"kontoNr")
            return MaadeType(Raekke) != INDBETALMAADE_KONTANT;
        return true;
    };
    // The length is set per row, because rows of different types share the column: 8 characters in
    // a giro row, 10 in a bank transfer row.
    o.TilpasCelle = [](TQ27CorbaObject *Raekke, const QString &Kolonne, TObjectColumn *Celle) {
        if (Kolonne == u"kontoNr")
            Celle->StringLength = TfrmIndbetalMaade::KontoNrLaengde(MaadeType(Raekke));
    };
    o.RydVedRettelse = true;
    o.RydFoerSletning = true;
    return o;
}

} // namespace

TfrmIndbetalMaade::TfrmIndbetalMaade(QWidget *Owner, bool TilladOverfoer)
    : TfrmAktivListe(Owner, TilladOverfoer, IndbetalMaadeOpsaetning())
{
    // ComboItems and ComboValues belong together by position, so "Kontant", the fourth text,
    // stands for "4". A new type must be added at the same place in both.
    TObjectColumn *type = grid->FindColumn(QStringLiteral("indbetalMaadeType"));
    type->ColButtonStyle = cbsCombo;
    type->ComboItems = {QString::fromUtf8("Bankoverførsel"), QStringLiteral("Betaling via Giro"),
        QString::fromUtf8("IBAN overførsel"), QStringLiteral("Kontant")};
    type->ComboValues = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
}

int TfrmIndbetalMaade::KontoNrLaengde(int Type)
{
    switch (Type) {
    case fakturering::INDBETALMAADE_BANKOVERFOERSEL:
        return 10;
    case fakturering::INDBETALMAADE_GIRO:
        return 8;
    // IBAN needs the full 34 characters; cash and unknown types end here as well.
    default:
        return 34;
    }
}

void TfrmIndbetalMaade::showEvent(QShowEvent *Event)
{
    TfrmAktivListe::showEvent(Event);
    // A dialog can get more than one show event; the flag keeps a later one from loading again. It
    // is set before Indlaes, so a show event that arrives during the load returns here.
    if (FIndlaest)
        return;
    FIndlaest = true;
    Indlaes();
    if (FMedForklaring) {
        // The error is created with just its code; GetErrorText must run before the panel shows
        // it.
        const std::unique_ptr<TKOVError> forklaring(TKOVError::CreateCode(QString(), Forklaring, QString()));
        forklaring->SetSeverity(TKOVError::sevInformation);
        SystemKlasse()->GetErrorText(forklaring.get());
        fmErrorPanel->VisFejlOgPanel(forklaring.get(), TfmErrorPanel::tyInformation, true);
    }
}

bool TfrmIndbetalMaade::Kald(QWidget *Owner, TIndbetalMaadeStateCO *&Valgt, bool TilladOverfoer, bool MedForklaring)
{
    const std::unique_ptr<TfrmIndbetalMaade> dialog(TfrmQ27Dialog::Create<TfrmIndbetalMaade>(Owner, TilladOverfoer));
    // Must be set before exec, since showEvent reads it.
    dialog->FMedForklaring = MedForklaring;
    dialog->exec();
    auto *valgt = dynamic_cast<TIndbetalMaadeStateCO *>(dialog->Valgt());
    if (!valgt)
        return false;
    // The dialog is destroyed on return, so the caller's reference has to be taken while it still
    // exists.
    valgt->IncRefCount();
    Valgt = valgt;
    return true;
}

bool TfrmIndbetalMaade::Vaelg(QWidget *Owner, TIndbetalMaadeStateCO *&Valgt, bool TilladOverfoer)
{
    return Kald(Owner, Valgt, TilladOverfoer, false);
}

bool TfrmIndbetalMaade::VaelgMedForklaring(QWidget *Owner, TIndbetalMaadeStateCO *&Valgt, bool TilladOverfoer)
{
    return Kald(Owner, Valgt, TilladOverfoer, true);
}
