/*
 * Runs a pick dialog over a read-only grid: the base class builds the controls and handles the
 * buttons, and two derived dialogs give the texts, the list call and the delete call. Vaelg makes
 * the dialog, fills it with HentListe before exec and fetches the outcome with TagResultat.
 * FResultat carries the choice from the button handler to Vaelg and owns one reference meanwhile.
 * "Overfør" and "Luk" both close with mrOk, so a null FResultat tells that nothing was taken.
 * Valgt reads the selection from FController, and OpdaterSlet derives the delete controls from it.
 */
#include "modules/udlaes/forms/UdlaesListeDialog.h"

#include <memory>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udlaes/businessclasses/ExportFilterStateCO.h"
#include "modules/udlaes/businessclasses/UdlaesFacadeCO.h"
#include "modules/udlaes/businessclasses/UdlaesSkabelonStateCO.h"

using namespace Q27Layout;

TfrmUdlaesListeDialog::TfrmUdlaesListeDialog(QWidget *Owner, const TOpsaetning &Opsaetning)
    : TfrmQ27Dialog(Owner)
    , FHelpContext(Opsaetning.HelpContext)
{
    setWindowTitle(QString::fromUtf8(Opsaetning.Caption));
    setProperty("HelpContext", Opsaetning.HelpContext);

    TQ27Panel *panBund = nullptr;
    Build(this,
        Column({
            Control(FGrid, Opsaetning.GridNavn).Help(Opsaetning.GridHelp).MinimumSize(640, 280).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Control(panBund, "panBund")
                .PanelNumber(2)
                .Help(Opsaetning.PanelHelp)
                .Layout(Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption("Ov&erfør").Default(),
                    Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault(),
                    Q27_CONTROL(btnSlet).Caption("Slet").NoAutoDefault(),
                    Q27_CONTROL(pbHjaelp).Caption("&Hjælp").NoAutoDefault()})),
        }),
        {ObjectController(FController, Opsaetning.ControllerNavn)
                .Class(QString::fromLatin1(Opsaetning.Klasse))
                .Session(EditSession(FSession, Opsaetning.SessionNavn))});
    fmErrorPanel->SkjulPanel();

    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    mniSlet = pmGrid->addAction(QStringLiteral("&Slet"));
    mniSlet->setObjectName(QStringLiteral("mniSlet"));
    mniSlet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    mniSlet->setShortcutContext(Qt::WindowShortcut);
    // The menu is just a popup, so the action is also added to the dialog itself; that lets
    // Ctrl+Delete work while the menu is closed.
    addAction(mniSlet);

    // The first column is the derived dialog's name property; the other three are the same in both
    // dialogs.
    const TQ27Kolonne kolonner[] = {
        {Opsaetning.NavnTitel, "", Opsaetning.NavnEgenskab, tyString, Opsaetning.NavnBredde, 30},
        {"Niveau", "", "ejerNiveau", tyAutomatic, 50, 1},
        {"Ajourført", "Af", "ajourfoertInitialer", tyString, 75, 10},
        {"-", "Dato", "ajourfoertDato", tyDate, 75},
    };
    TilfoejKolonner(FGrid, kolonner);
    FGrid->Loaded();
    FGrid->SetKOVLookupObjectController(FController);
    FGrid->SetOptions(FGrid->Options() | goRowSelect);
    FGrid->SetKOVEditable(false);
    // Refuses the edit of every row, in addition to the grid's own setting above.
    FGrid->SetOnKOVRowEditAllowed([](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = false; });
    FGrid->SetPopupMenu(pmGrid);
    // Each change the controller reports recomputes the delete controls, so they follow the
    // selected row.
    FController->SetOnKOVChange([this](QObject *) { OpdaterSlet(); });

    connect(mniSlet, &QAction::triggered, this, [this] { btnSletClick(); });
    connect(btnSlet, &QPushButton::clicked, this, [this] { btnSletClick(); });
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { btnOverfoerClick(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { btnLukClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [this] { SystemKlasse()->ShowHelp(FHelpContext); });

    SetFirstControl(FGrid);
    OpdaterSlet();
    // HentListe lets its errors through, so the reload wraps it and shows them in the panel. The
    // first fill in Vaelg has no such wrapper.
    SaetGenindlaesning([this] { KaldOgVisFejl(fmErrorPanel, [this] { HentListe(); }); });
}

TfrmUdlaesListeDialog::~TfrmUdlaesListeDialog()
{
    // The controller lets go of its object before the grid's list is emptied. FResultat holds a
    // reference here only when a choice was made and TagResultat never collected it.
    FController->SetObject(nullptr);
    FGrid->ClearList();
    TKOVForretningsKlasse::Free(FResultat);
}

int TfrmUdlaesListeDialog::ListeKreds()
{
    return SystemKlasse()->aktuelKredsnr();
}

int TfrmUdlaesListeDialog::ListeSystemNummer()
{
    const TSystemKlasse *system = SystemKlasse();
    return system->aktueltMedlem() ? system->aktueltMedlemSystemNummer() : -1;
}

void TfrmUdlaesListeDialog::HentListe()
{
    // An error from an earlier call is cleared before the new one starts. When List fails,
    // ShowList is not reached and the grid keeps the rows it had.
    fmErrorPanel->RydFejl();
    TEjetObjektListe liste;
    {
        const TTimeglas timeglas;
        // The call may run twice, so it does nothing but replace the list. The inner block ends
        // the hourglass before the grid is filled.
        MedGenforsoeg([&] { liste.reset(List()); });
    }
    FGrid->ShowList(liste.get());
    OpdaterSlet();
}

TKOVForretningsKlasse *TfrmUdlaesListeDialog::Valgt() const
{
    return FController->CurrentObject();
}

void TfrmUdlaesListeDialog::OpdaterSlet()
{
    // Without a selection, or with an object of another class, valgt is null and the level text
    // becomes empty, which disables both controls. The emptiness test must stand before at(0): a
    // level "K" asks for access with 'K', while an empty text has no first character to read.
    auto *valgt = dynamic_cast<TQ27CorbaObject *>(Valgt());
    const QVariant niveau = valgt ? valgt->GetPropertyByName(QStringLiteral("ejerNiveau")) : QVariant();
    const QString bogstav = niveau.toString();
    const bool slet = valgt && !bogstav.isEmpty() && HarOpdateringsAdgang(bogstav.at(0), false);
    mniSlet->setEnabled(slet);
    btnSlet->setEnabled(slet);
}

void TfrmUdlaesListeDialog::btnSletClick()
{
    // The state is computed afresh, since the controls may date from an earlier selection. The
    // button's enabled flag is then the one test for the menu, the shortcut and the button.
    OpdaterSlet();
    TKOVForretningsKlasse *valgt = Valgt();
    if (!valgt || !btnSlet->isEnabled())
        return;
    // The grid's reference keeps the object alive while the facade deletes it.
    valgt->IncRefCount();
    // This extra reference is released on every way out, also by an exception. It keeps valgt
    // valid for the grid calls below, even once the grid has dropped its own.
    const auto slip = qScopeGuard([valgt] { valgt->Free(); });
    const bool slettet = KaldOgVisFejl(fmErrorPanel, [&] { Slet(valgt); }, {.Ryd = true, .Obj = valgt});
    // After a failed delete the row stays. The row is looked up first because it may have left the
    // grid during the call.
    if (slettet && FGrid->RowOfObject(valgt) >= 0)
        FGrid->RemoveObject(valgt);
    OpdaterSlet();
}

void TfrmUdlaesListeDialog::btnOverfoerClick()
{
    // Releases an earlier choice before taking the new one, and counts a reference so that the
    // object outlives the grid's list. With no row selected FResultat becomes null and the dialog
    // still closes with mrOk.
    TKOVForretningsKlasse::Free(FResultat);
    FResultat = Valgt();
    if (FResultat)
        FResultat->IncRefCount();
    done(Q27ModalResult::mrOk);
}

void TfrmUdlaesListeDialog::btnLukClick()
{
    TKOVForretningsKlasse::Free(FResultat);
    // Must be cleared after the release; otherwise TagResultat would hand out, and the destructor
    // release, a reference already given up.
    FResultat = nullptr;
    done(Q27ModalResult::mrOk);
}

TKOVForretningsKlasse *TfrmUdlaesListeDialog::TagResultat()
{
    // Moves the reference to the caller without changing the count. A second call returns null,
    // and the destructor then has nothing left to release.
    TKOVForretningsKlasse *resultat = FResultat;
    FResultat = nullptr;
    return resultat;
}

bool TfrmUdlaesListeDialog::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

// ---------------------------------------------------------------------------------------------------
// The filters

TfrmEksportfiltre::TfrmEksportfiltre(QWidget *Owner)
    : TfrmUdlaesListeDialog(Owner,
        {"Eksportfilter - udlæs data", "grFiltre", "pocFilter", "esFilter", "Eksportfilternavn", "filterNavn", 278,
            HelpContext, 7090510, 7090520, "TExportFilterStateCO"})
{
    setObjectName(QStringLiteral("frmEksportfiltre"));
}

TExportFilterStateCO *TfrmEksportfiltre::Vaelg(QWidget *Owner)
{
    // The pointer frees the dialog also when HentListe throws, in which case the dialog is never
    // shown and the error goes to the caller of Vaelg.
    const std::unique_ptr<TfrmEksportfiltre> dialog(TfrmQ27Dialog::Create<TfrmEksportfiltre>(Owner));
    dialog->HentListe();
    if (dialog->exec() != Q27ModalResult::mrOk)
        return nullptr;
    // The cast relies on List giving objects of this class only; it may also pass on null after
    // "Luk".
    return static_cast<TExportFilterStateCO *>(dialog->TagResultat());
}

TKOVObjectList *TfrmEksportfiltre::List()
{
    // The list goes to HentListe, which owns it and frees it after the grid is filled.
    return SystemKlasse()->udlaesFacade()->listExportFiltre(ListeKreds(), ListeSystemNummer(), QString());
}

void TfrmEksportfiltre::Slet(TKOVForretningsKlasse *Objekt)
{
    SystemKlasse()->udlaesFacade()->deleteExportFilter(static_cast<TExportFilterStateCO *>(Objekt));
}

// ---------------------------------------------------------------------------------------------------
// The templates

TfrmUdlaesskabeloner::TfrmUdlaesskabeloner(QWidget *Owner)
    : TfrmUdlaesListeDialog(Owner,
        {"Udlæsskabelon - udlæs data", "grSkabeloner", "pocSkabeloner", "esSkabeloner", "Udlæsskabelonnavn",
            "skabelonNavn", 250, HelpContext, 7090610, 7090620, "TUdlaesSkabelonStateCO"})
{
    setObjectName(QStringLiteral("frmUdlaesskabeloner"));
}

TUdlaesSkabelonStateCO *TfrmUdlaesskabeloner::Vaelg(QWidget *Owner)
{
    // Takes the same course as TfrmEksportfiltre::Vaelg. A new kind of list needs its own Vaelg,
    // List and Slet with matching casts.
    const std::unique_ptr<TfrmUdlaesskabeloner> dialog(TfrmQ27Dialog::Create<TfrmUdlaesskabeloner>(Owner));
    dialog->HentListe();
    if (dialog->exec() != Q27ModalResult::mrOk)
        return nullptr;
    return static_cast<TUdlaesSkabelonStateCO *>(dialog->TagResultat());
}

TKOVObjectList *TfrmUdlaesskabeloner::List()
{
    return SystemKlasse()->udlaesFacade()->listUdlaesSkabeloner(ListeKreds(), ListeSystemNummer());
}

void TfrmUdlaesskabeloner::Slet(TKOVForretningsKlasse *Objekt)
{
    SystemKlasse()->udlaesFacade()->deleteUdlaesSkabelon(static_cast<TUdlaesSkabelonStateCO *>(Objekt));
}
