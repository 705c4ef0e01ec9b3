/*
 * Lists import filters from the server in a grid and lets the user hand one back to the caller or
 * delete it. VisImportFiltre runs the whole course: it stores level, kind and permission, loads
 * the list, shows the dialog and takes out the chosen filter. The chosen filter is held in FValgt
 * with a reference of its own, which passes to the caller or is released by the destructor.
 * Deleting goes through one action, whose enabled state follows the current row.
 */
#include "modules/kasseregistrering/forms/import/FVisImportFiltre.h"

#include <iterator>
#include <memory>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// Indexed by Art, 0 to 5, the same number that HentFiltre casts to ImportFilterType, so the order
// must follow that type. A kind without an entry gets an empty window title.
const char *const kCaptions[]
    = {"Importfiltre, bankdata", "Importfilter, indlæs kasse", "Importfilter, indlæs kontoplan",
        "Importfilter, indlæs budget", "Importfilter, indlæs vare", "Importfilter, indlæs kunde"};

} // namespace

TfrmVisImportFiltre::TfrmVisImportFiltre(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmVisImportFiltre"));
    // A start title only; Opsaet replaces it with the one for the real kind.
    setWindowTitle(Caption(0));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Q27_CONTROL(grImportFiltre).MinimumSize(460, 240).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Q27_CONTROL(btnSlet).Caption("Slet").NoAutoDefault(), Stretch(),
                Q27_CONTROL(btnOverfoer).Caption("Ov&erfør").Default(),
                Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(btnHjaelp).Caption("&Hjælp").NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocImportFiltre).Class<TImportFilterStateCO>()});
    fmErrorPanel->SkjulPanel();

    pmImportFiltre = new QMenu(this);
    pmImportFiltre->setObjectName(QStringLiteral("pmImportFiltre"));
    pmiSlet = pmImportFiltre->addAction(QStringLiteral("&Slet"));
    pmiSlet->setObjectName(QStringLiteral("pmiSlet"));
    pmiSlet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    pmiSlet->setShortcutContext(Qt::WindowShortcut);
    // Added to the dialog as well as to the pop-up menu, so that Ctrl+Delete works without the
    // menu being open.
    addAction(pmiSlet);
    OpretKolonner();

    connect(pmiSlet, &QAction::triggered, this, [this] { Slet(); });
    // The button triggers the action instead of calling Slet, so that button, menu item and
    // short-cut share one path.
    connect(btnSlet, &QPushButton::clicked, pmiSlet, &QAction::trigger);
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { Overfoer(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });

    SetFirstControl(grImportFiltre);
    // A reload shows its errors in the panel. The first load, in VisImportFiltre, is not wrapped
    // this way, so its exceptions reach the caller.
    SaetGenindlaesning([this] { KaldOgVisFejl(fmErrorPanel, [this] { HentFiltre(); }); });
}

TfrmVisImportFiltre::~TfrmVisImportFiltre()
{
    // The controller lets go of its object before the list is emptied. FValgt is still set at this
    // point only if a filter was taken but not fetched with TagValgt.
    pocImportFiltre->SetObject(nullptr);
    grImportFiltre->ClearList();
    TKOVForretningsKlasse::Free(FValgt);
}

void TfrmVisImportFiltre::OpretKolonner()
{
    static const TQ27Kolonne kolonner[] = {
        {"Filternavn", "", "filterNavn", tyString, 180, 60},
        {"Niveau", "", "ejerNiveau", tyString, 50, 1},
        {"Ajourført", "", "ajourfoertInitialer", tyString, 70, 10},
        {"-", "", "ajourfoertDato", tyDate, 100},
    };
    TilfoejKolonner(grImportFiltre, kolonner);
    grImportFiltre->Loaded();
    grImportFiltre->SetKOVLookupObjectController(pocImportFiltre);
    grImportFiltre->SetOptions(grImportFiltre->Options() | goRowSelect);
    grImportFiltre->SetKOVEditable(false);
    grImportFiltre->SetPopupMenu(pmImportFiltre);
    // The name must match the field name of a column in the table above.
    grImportFiltre->SetFyldKolonne(QStringLiteral("filterNavn"));
}

QString TfrmVisImportFiltre::Caption(int Art)
{
    return Art >= 0 && Art < int(std::size(kCaptions)) ? QString::fromUtf8(kCaptions[Art]) : QString();
}

// -1 means that the key is not limited in that respect. With district 12 and a property with
// system number 345, "L" gives -1/-1, "K" gives 12/-1 and "E" gives 12/345. Without a current
// property "E" gives 12/-1, the same as "K".
void TfrmVisImportFiltre::NiveauNoegle(QChar Niveau, int &Kreds, int &SystemNummer)
{
    const TSystemKlasse *system = SystemKlasse();
    Kreds = -1;
    SystemNummer = -1;
    if (Niveau == QLatin1Char('L'))
        return;
    Kreds = system->aktuelKredsnr();
    if (Niveau == QLatin1Char('K'))
        return;
    if (const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem())
        SystemNummer = medlem->systemNummer();
}

TImportFilterStateCO *TfrmVisImportFiltre::VisImportFiltre(QWidget *Owner, QChar Niveau, bool OverfoerTilladt, int Art)
{
    const std::unique_ptr<TfrmVisImportFiltre> dialog(TfrmQ27Dialog::Create<TfrmVisImportFiltre>(Owner));
    // Must come before HentFiltre, which builds its request from the level and kind stored here.
    dialog->Opsaet(Niveau, OverfoerTilladt, Art);
    dialog->HentFiltre();
    if (dialog->exec() != Q27ModalResult::mrOk)
        return nullptr;
    // The dialog is destroyed on return, so the reference has to be moved out of it here.
    return dialog->TagValgt();
}

void TfrmVisImportFiltre::Opsaet(QChar Niveau, bool OverfoerTilladt, int Art)
{
    FNiveau = Niveau;
    FArt = Art;
    FOverfoerTilladt = OverfoerTilladt;
    setWindowTitle(Caption(Art));
    UpdateControlStates();
}

void TfrmVisImportFiltre::HentFiltre()
{
    int kreds = -1;
    int systemNummer = -1;
    NiveauNoegle(FNiveau, kreds, systemNummer);
    const TTimeglas timeglas;
    TEjetObjektListe filtre;
    MedGenforsoeg([&] {
        // A repeated attempt replaces the result of the first. If the call fails for good, the
        // exception passes ShowList by and the grid keeps what it had.
        filtre.reset(SystemKlasse()->bankdataFacade()->listImportfiltre(ImportFilterType(FArt), kreds, systemNummer));
    });
    grImportFiltre->ShowList(filtre.get());
    UpdateControlStates();
}

TImportFilterStateCO *TfrmVisImportFiltre::AktueltFilter() const
{
    return dynamic_cast<TImportFilterStateCO *>(pocImportFiltre->CurrentObject());
}

TImportFilterStateCO *TfrmVisImportFiltre::TagValgt()
{
    // The field is emptied so that the destructor does not release the reference now owned by the
    // caller; a second call answers null.
    TImportFilterStateCO *valgt = FValgt;
    FValgt = nullptr;
    return valgt;
}

void TfrmVisImportFiltre::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const TImportFilterStateCO *filter = AktueltFilter();
    // The filter's own level decides, not the level the list was opened for, since the list also
    // holds filters from the levels above.
    const bool slet = filter && HarOpdateringsAdgang(filter->ejerNiveau(), false);
    pmiSlet->setEnabled(slet);
    btnSlet->setEnabled(slet);
    // Depends on the caller's permission alone, so the button can be enabled with no current
    // filter; Overfoer tests for that itself.
    btnOverfoer->setEnabled(FOverfoerTilladt);
}

void TfrmVisImportFiltre::Overfoer()
{
    TImportFilterStateCO *filter = AktueltFilter();
    if (!filter || !FOverfoerTilladt)
        return;
    // The new reference is taken before the old one is released, so that taking the same filter
    // twice cannot destroy it in between. It also keeps the filter alive after the grid is
    // cleared.
    filter->IncRefCount();
    TKOVForretningsKlasse::Free(FValgt);
    FValgt = filter;
    done(Q27ModalResult::mrOk);
}

void TfrmVisImportFiltre::Slet()
{
    // The enabled state is worked out afresh for the current row, because it is tested just below
    // as the right to delete.
    UpdateControlStates();
    TImportFilterStateCO *filter = AktueltFilter();
    if (!filter || !pmiSlet->isEnabled())
        return;
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), SletSpoergsmaal, QString()));
    // The second button, Cancel, is the default, so pressing Enter by habit deletes nothing.
    spoergsmaal->SetStyle(KOVMessageBox::MB_OKCANCEL | KOVMessageBox::MB_ICONQUESTION | KOVMessageBox::MB_DEFBUTTON2);
    spoergsmaal->SetTitle(QStringLiteral("Bekræft"));
    if (SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) != KOVMessageBox::IDOK)
        return;
    fmErrorPanel->RydFejl();
    // The grid's reference keeps the filter alive while the facade deletes it.
    filter->IncRefCount();
    // Releases the extra reference on every way out, exceptions included. It lasts until after the
    // grid has been searched for the filter below.
    const auto slip = qScopeGuard([filter] { filter->Free(); });
    const bool slettet = KaldOgVisFejl(fmErrorPanel,
        [filter] { MedGenforsoeg([filter] { SystemKlasse()->bankdataFacade()->sletImportfilter(filter); }); },
        {.Ryd = true});
    // A refused delete leaves the row in place, and the row is removed only if the grid still
    // holds the object.
    if (slettet && grImportFiltre->RowOfObject(filter) >= 0)
        grImportFiltre->RemoveObject(filter);
    UpdateControlStates();
}

bool TfrmVisImportFiltre::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
