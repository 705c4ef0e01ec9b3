/*
 * Shows a list of found postings in a read-only grid and gives back the account number of the one
 * the user picks. Vis runs the whole course: it creates the dialog, fills the grid, runs it
 * modally and turns the number kept in FValgtKonto into a new TQ27KontoNr for the caller. The grid
 * and AktuelPostering share the current row through pocPosteringer. FValgtKonto counts only after
 * mrOk; with another result Vis returns null and does not read it.
 */
#include "modules/dataoverforsel/forms/control/FControlSoegResultat.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/main/Q27CorbaObject.h"

using namespace Q27Layout;

namespace {

// The design indexes of the two columns the dialog fills itself.
constexpr int kSoegResultatBeKolonne = 4;
// Both indexes count from zero in kSoegResultatKolonner: Dato is 0, so Be is 4 and Tekst is 6. A
// column inserted before them moves both, and the value handler would then fill the wrong cells.
constexpr int kSoegResultatTekstKolonne = 6;

// Be and Tekst name no property, because their text is put together from several fields of the
// posting in the value handler.
const TQ27Kolonne kSoegResultatKolonner[] = {
    {"Dato", "", "posteringsDato", tyDate, 72},
    {"Reference", "Id", "idfelt1", tyString, 34, 2},
    {"-", "Nr", "idfelt2", tyInteger, 53, 5, 5, 0, taRightJustify},
    {"Bilag", "", "bilagPostering", tyInteger, 85, 5, 5, 0, taRightJustify},
    {"Be", "", "", tyString, 25, 2},
    {"Kontonr", "", "kontonummer", tyEmbedded, 66},
    {"Tekst", "", "", tyString, 220, 35},
    {"Kvantum2", "", "kvantum2Postering", tyDouble, 85, 10, 8, 1, taRightJustify},
    {"Kvantum1", "", "kvantum1Postering", tyDouble, 85, 10, 8, 1, taRightJustify},
    {"Beløb", "", "belob", tyDouble, 122, 12, 9, 2, taRightJustify},
    {"M", "", "kodeMoms", tyInteger, 17, 1, 1, 0, taRightJustify},
    {"St", "", "kodeSted", tyInteger, 23, 2, 2, 0, taRightJustify},
    {"Prod", "", "kodeProduktionsgren", tyInteger, 44, 4, 4, 0, taRightJustify},
    {"V", "", "kodeVirkprivatNumerisk", tyInteger, 16, 1, 1, 0, taRightJustify},
    {"P", "", "kodePersonNumerisk", tyInteger, 16, 1, 1, 0, taRightJustify},
    {"A", "", "kodeAflusning", tyString, 17, 1},
    {"I", "", "indberetterKode", tyString, 17, 1},
    {"G", "", "kodeGodkend", tyString, 17, 1},
    {"O", "", "posteringsundertype", tyString, 28, 2},
    {"Ajourført", "Af", "ajourfoertInitialer", tyString, 75, 6},
    {"-", "Dato", "ajourfoertDato", tyDate, 75},
};

// "L&uk" closes with a result that is neither OK nor Cancel.
constexpr int kSoegResultatLukket = 0;

// The fixed cells of the Control screens.
const QColor kSoegResultatFaste(0xE0, 0xE0, 0xD4);

} // namespace

TfrmControlSoegResultat::TfrmControlSoegResultat(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmControlSoegResultat"));
    setWindowTitle(QStringLiteral("Find posteringer - resultat"));

    Build(this,
        Column({
            Q27_CONTROL(lblTitel).Caption("Find posteringer - resultat"),
            Q27_CONTROL(grPosteringer).MinimumSize(1100, 300).Stretch(1),
            Q27_CONTROL(fmErrorPanel1).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption("Ov&erfør").Default(),
                Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocPosteringer).Class<TEksternposteringStateCO>()});
    QFont titel = lblTitel->font();
    titel.setBold(true);
    titel.setPointSize(titel.pointSize() + 4);
    lblTitel->setFont(titel);

    TilfoejKolonner(grPosteringer, kSoegResultatKolonner);
    grPosteringer->Loaded();
    grPosteringer->SetKOVLookupObjectController(pocPosteringer);
    grPosteringer->SetKOVEditable(false);
    grPosteringer->SetKOVMaintainEmptyLine(false);
    // Writes only to the two columns without a property and leaves Vaerdi as it came for the
    // others. In Be, update code 'R' shows R; a blank code with payment kind 3 shows 3; a blank
    // code with kind NullInt shows an empty cell.
    grPosteringer->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Kolonne, QVariant &Vaerdi) {
        const auto *postering = dynamic_cast<const TEksternposteringStateCO *>(Obj);
        if (!postering)
            return;
        if (Kolonne == kSoegResultatBeKolonne) {
            // The update code when there is one, else the payment kind.
            if (postering->kodeAjour() != QLatin1Char(' ') && !postering->kodeAjour().isNull())
                Vaerdi = QString(postering->kodeAjour());
            else if (postering->kodeBetalingsart() != TQ27CorbaObject::NullInt)
                Vaerdi = QString::number(postering->kodeBetalingsart());
            else
                Vaerdi = QString();
        } else if (Kolonne == kSoegResultatTekstKolonne) {
            Vaerdi = postering->tekstFraKontoplan() ? postering->tekstKontoplan() : postering->tekstPostering();
        }
    });
    grPosteringer->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *, const QString &, QColor &Baggrund, QColor &) { Baggrund = kIkkeRedigerbar; });

    connect(btnOverfoer, &QPushButton::clicked, this, [this] { btnOverfoerClick(); });
    // Neither OK nor Cancel: the caller takes it as no choice.
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(kSoegResultatLukket); });
    SetFirstControl(grPosteringer);
}

TfrmControlSoegResultat::~TfrmControlSoegResultat()
{
    // The object is let go and the grid cut from its controller before the rows are cleared, so
    // that clearing has no controller left to give a new current row.
    pocPosteringer->SetObject(nullptr);
    grPosteringer->SetKOVLookupObjectController(nullptr);
    grPosteringer->ClearList();
}

void TfrmControlSoegResultat::showEvent(QShowEvent *Event)
{
    grPosteringer->SetFixedColor(kSoegResultatFaste);
    TfrmQ27Dialog::showEvent(Event);
}

void TfrmControlSoegResultat::VisPosteringer(TKOVObjectList *Fundne)
{
    // A null list gives an empty grid, where btnOverfoerClick then finds no posting and cancels.
    if (Fundne)
        grPosteringer->ShowList(Fundne);
    else
        grPosteringer->ClearList();
}

TEksternposteringStateCO *TfrmControlSoegResultat::AktuelPostering() const
{
    // Null both when no row is current and when the current object is of another class.
    return dynamic_cast<TEksternposteringStateCO *>(pocPosteringer->CurrentObject());
}

void TfrmControlSoegResultat::btnOverfoerClick()
{
    const TEksternposteringStateCO *postering = AktuelPostering();
    if (!postering) {
        done(Q27ModalResult::mrCancel);
        return;
    }
    // A posting without an account still closes with OK. Vis then returns a number object set from
    // NullValue, not a null pointer, so a caller has to test for both.
    FValgtKonto = postering->kontonummer() ? postering->kontonummer()->AsInteger() : TQ27KontoNr::NullValue;
    done(Q27ModalResult::mrOk);
}

std::unique_ptr<TQ27KontoNr> TfrmControlSoegResultat::Vis(QWidget *Owner, TKOVObjectList *Fundne)
{
    // The dialog is destroyed before Vis returns, so nothing here still shows the postings when
    // the caller goes on to free its list. The result is built from a copied integer and does not
    // depend on them.
    const std::unique_ptr<TfrmControlSoegResultat> dialog(TfrmQ27Dialog::Create<TfrmControlSoegResultat>(Owner));
    dialog->VisPosteringer(Fundne);
    if (dialog->exec() != Q27ModalResult::mrOk)
        return nullptr;
    auto konto = std::make_unique<TQ27KontoNr>();
    // The posting's number as stored, whatever the chart says of it now.
    konto->SetvaliderKontonummer(false);
    // Has to come after validation is switched off, as this is the call that gives the object its
    // number.
    konto->SetAsInteger(dialog->ValgtKonto());
    return konto;
}
