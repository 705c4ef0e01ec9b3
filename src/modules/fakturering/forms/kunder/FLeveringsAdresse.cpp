/*
 * Lets the user pick one of a customer's three delivery addresses from a read-only grid and hands
 * the choice to the caller. Vaelg drives it: FindKunde fetches the customer from the server,
 * Forbered turns its numbered address fields into three separate objects for the grid, and
 * btnOverfoerClick keeps the current row in FValgt before closing with OK. Business objects are
 * reference counted, so whatever outlives the list or dialog that held it takes a reference of its
 * own.
 */
#include "modules/fakturering/forms/kunder/FLeveringsAdresse.h"

#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/forms/kunder/LeveringsAdresse.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

TfrmLeveringsAdresse::TfrmLeveringsAdresse(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmLeveringsAdresse"));
    setWindowTitle(QStringLiteral("Leveringsadresse"));
    setProperty("HelpContext", HelpContext);
    // Build creates the controls and the controller, so the grid setup and signal connections
    // below have to come after it.
    Build(this,
        Column({
            Q27_CONTROL(grLeveringsAdresse).MinimumSize(620, 120).Help(PanelHelpContext).Stretch(1),
            Row({Stretch(), Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("Ov&erfør")).Default(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel),
        }),
        {Q27_CONTROLLER(ocLeveringsAdresse).Class<TLeveringsAdresse>()});
    // The third entry of a column names the TLeveringsAdresse property it shows; these are the
    // five properties Forbered fills.
    static const TQ27Kolonne kolonner[] = {
        {"Navn", "", "navn", tyString, 150, 60},
        {"Adresse", "", "adresse", tyString, 150, 60},
        {"Landsbynavn", "", "adresse2", tyString, 120, 60},
        {"Postnr.", "", "postnr", tyString, 60, 10},
        {"By", "", "byNavn", tyString, 120, 60},
    };
    TilfoejKolonner(grLeveringsAdresse, kolonner);
    grLeveringsAdresse->Loaded();
    grLeveringsAdresse->BrugSkaermensSkrift();
    grLeveringsAdresse->SetKOVLookupObjectController(ocLeveringsAdresse);
    grLeveringsAdresse->SetKOVEditable(false);
    grLeveringsAdresse->SetKOVTitleSort(true);
    fmErrorPanel->SkjulPanel();
    connect(btnLuk, &QPushButton::clicked, this, &TfrmLeveringsAdresse::reject);
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { btnOverfoerClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [this] { acHjaelpExecute(); });
    SetFirstControl(grLeveringsAdresse);
}

// The body runs before Qt deletes the child widgets, so the grid still exists when its list is
// cleared. The references to the chosen address and the customer are dropped afterwards.
TfrmLeveringsAdresse::~TfrmLeveringsAdresse()
{
    grLeveringsAdresse->ClearList();
    TKOVForretningsKlasse::Free(FValgt);
    TKOVForretningsKlasse::Free(FKunde);
}

// Searches by customer number within the current property. Returns null when the list is null or
// empty, otherwise the first hit with one reference that the caller must free.
TKundeStateCO *TfrmLeveringsAdresse::FindKunde(qint64 KundeNr)
{
    TSystemKlasse *system = SystemKlasse();
    TKOVObjectList *kunder = MedGenforsoeg([&] {
        // The search object is made and freed inside the lambda, so each run of it starts with a
        // fresh one.
        auto *soeg = CreateNew<TKundeSoegeParamStateCO>();
        const auto frigiv = qScopeGuard([soeg] { TKOVForretningsKlasse::Free(soeg); });
        soeg->SetsysNr(system->aktueltMedlemSystemNummer());
        soeg->SetkundeNr(KundeNr);
        return system->faktureringFacade()->findKunder(soeg);
    });
    const auto frigivListe = qScopeGuard([&kunder] { FreeAndNilObjectList(kunder); });
    if (!kunder || kunder->Count() == 0)
        return nullptr;
    auto *kunde = static_cast<TKundeStateCO *>(kunder->Objects(0));
    // Taken before the guard frees the list on return; without it the customer could go away
    // together with the list.
    kunde->IncRefCount();
    return kunde;
}

// True only when the dialog ended with OK and an address was chosen; the caller then owns one
// reference to Adresse. In every other case Adresse is null.
bool TfrmLeveringsAdresse::Vaelg(QWidget *Owner, bool TilladOverfoer, TLeveringsAdresse *&Adresse, qint64 KundeNr)
{
    Adresse = nullptr;
    TKundeStateCO *kunde = FindKunde(KundeNr);
    if (!kunde) {
        // The beep is the only sign given here that no customer was found; the dialog is never
        // created.
        QApplication::beep();
        return false;
    }
    const auto frigiv = qScopeGuard([kunde] { TKOVForretningsKlasse::Free(kunde); });
    const std::unique_ptr<TfrmLeveringsAdresse> dialog(TfrmQ27Dialog::Create<TfrmLeveringsAdresse>(Owner));
    dialog->Forbered(kunde, TilladOverfoer);
    if (dialog->exec() != Q27ModalResult::mrOk || !dialog->FValgt)
        return false;
    Adresse = dialog->FValgt;
    // The dialog's destructor frees its own reference to FValgt, so the caller needs a separate
    // one.
    Adresse->IncRefCount();
    return true;
}

void TfrmLeveringsAdresse::Forbered(TKundeStateCO *Kunde, bool TilladOverfoer)
{
    // The new reference is taken before the old one is released, so passing the customer already
    // held does no harm.
    Kunde->IncRefCount();
    TKOVForretningsKlasse::Free(FKunde);
    FKunde = Kunde;
    btnOverfoer->setEnabled(TilladOverfoer);
    auto *adresser = new TKOVObjectList();
    const auto frigiv = qScopeGuard([&adresser] { FreeAndNilObjectList(adresser); });
    for (int n = 1; n <= 3; ++n) {
        // Builds the property name from number and suffix: n = 2 with "Navn" reads levAdr2Navn.
        // The suffixes must therefore match the customer's property names.
        const auto felt = [&](const char *Navn) {
            return Kunde->GetPropertyByName(QStringLiteral("levAdr%1%2").arg(n).arg(QLatin1String(Navn))).toString();
        };
        // An address is added even when its fields are empty, so the list has three entries, and
        // these are copies: changing one leaves the customer untouched.
        auto *adresse = CreateNew<TLeveringsAdresse>();
        adresse->Setnavn(felt("Navn"));
        adresse->Setadresse(felt("Adresse"));
        adresse->Setadresse2(felt("Adresse2"));
        adresse->Setpostnr(felt("postnr"));
        adresse->SetbyNavn(felt("by"));
        adresser->Add(adresse);
    }
    // Shown in the order of their numbers, as built: a sort by the new objects' ids would compare them as
    // text and put the third address first once the id counter gains a digit between them.
    grLeveringsAdresse->ShowList(adresser);
}

void TfrmLeveringsAdresse::btnOverfoerClick()
{
    // With no current row the cast gives null and the dialog stays open.
    auto *adresse = dynamic_cast<TLeveringsAdresse *>(grLeveringsAdresse->GetCurrentObject());
    if (!adresse)
        return;
    adresse->IncRefCount();
    TKOVForretningsKlasse::Free(FValgt);
    FValgt = adresse;
    accept();
}

// Qt's accept and reject both end here, so the error panel is cleared whichever way the dialog
// closes.
void TfrmLeveringsAdresse::done(int Result)
{
    fmErrorPanel->RydFejl();
    TfrmQ27Dialog::done(Result);
}

bool TfrmLeveringsAdresse::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
