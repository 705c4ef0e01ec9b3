/*
 * Carries the work shared by dialogs that edit price-group rows in a paged grid at a chosen level.
 * A derived dialog calls OpretSession, builds its controls, then calls OpsaetKolonner,
 * IndlaesKolonner and ForbindGrid and, once it has set FValg, OpretHentning and VaelgStartNiveau;
 * later steps use pointers that earlier ones stored. An edit runs from the grid through the
 * session to the dialog's EfterCommit, while a refusal goes to errPanel and is drawn on its row.
 * FBevarFejl decides whether the panel outlives the next change of row.
 */
#include "modules/opgoerelse/forms/prisgrupper/FPrisGruppeDialog.h"

#include <utility>

#include <QAction>
#include <QColor>
#include <QDate>
#include <QMenu>
#include <QPushButton>

#include "controls/NiveauRamme.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27RadioButton.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/prisgrupper/PrisGrupperSelectionController.h"

TfrmPrisGruppeDialog::TfrmPrisGruppeDialog(QWidget *Owner)
    : TfrmQ27Dialog(Owner,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
            | Qt::WindowCloseButtonHint)
{
    setSizeGripEnabled(true);
}

TfrmPrisGruppeDialog::~TfrmPrisGruppeDialog() = default;

// Stores the grid in FListe, which IndlaesKolonner and OpretHentning rely on. The callbacks ask
// MaaRedigere afresh at each call, so a change of level needs no new set-up here.
void TfrmPrisGruppeDialog::OpsaetKolonner(TQ27Grid *Grid, std::span<const TQ27Kolonne> Kolonner)
{
    FListe = Grid;
    TilfoejKolonner(Grid, Kolonner);
    Grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(Obj, Egenskab);
    });
    Grid->SetOnKOVNewValue([this](TKOVForretningsKlasse *, const QString &, TKOVError *&) { UpdateControlStates(); });
    TfmNiveauRamme::OpdaterVedRaekkeskift(this, Grid, [this] { FoerRaekkeskift(); });
}

// Needs FListe from OpsaetKolonner and FController from OpretSession, which are null before those
// calls.
void TfrmPrisGruppeDialog::IndlaesKolonner()
{
    FListe->Loaded();
    FListe->BrugSkaermensSkrift();
    FListe->SetKOVLookupObjectController(FController);
    FListe->SetKOVAutoCommit(true);
    FListe->SetKOVEditable(true);
}

void TfrmPrisGruppeDialog::OpretNy(QMenu *Rediger)
{
    mniNy = Handling(this, "mniNy")
                .Caption(QStringLiteral("N&y"))
                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                .Menu(Rediger)
                .Kald([this] { Ny(); });
}

void TfrmPrisGruppeDialog::OpretKopi(QMenu *Rediger, const QString &Tekst)
{
    mniKopi = Handling(this, "mniKopi").Caption(Tekst).Menu(Rediger).Kald([this] {
        // The row is noted before the save, so a refusal is marked on the row the command was
        // given for, even if the current row has changed meanwhile.
        TKOVForretningsKlasse *linie = FController->CurrentObject();
        KaldOgVisFejl(errPanel, [this] { EfterCommit(); },
            {.Ryd = true, .Obj = linie, .KastUdenFejl = false, .Derefter = [this, linie](const EKOVSaveException &) {
                 GentegnFejlRaekke(linie);
             }});
    });
}

void TfrmPrisGruppeDialog::OpretFortrydOgVis(const TKontoKoblingMenuer &Menuer, QMenu *Rediger,
    const std::function<void()> &SletVersion, const std::function<void()> &Overskrift,
    const std::function<void(bool)> &VisVaerktoejslinie)
{
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(Rediger)
                     .Kald([this] { Fortryd(); });
    mniSletVersion = Handling(this, "mniSletVersion")
                         .Caption(QStringLiteral("&Slet version"))
                         .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                         .Menu(Rediger)
                         .Kald(SletVersion);
    QMenu *vis = Menuer.Menu("mniVis", QStringLiteral("&Vis"));
    mniOverskrift = Handling(this, "mniOverskrift").Caption(QStringLiteral("&Overskrift")).Menu(vis).Kald(Overskrift);
    mniVaerktoejslinie = Handling(this, "mniVaerktoejslinie")
                             .Caption(QString::fromUtf8("&Værktøjslinie"))
                             .Menu(vis)
                             .Checkable(true)
                             .Skift(VisVaerktoejslinie);
}

void TfrmPrisGruppeDialog::OpretOpsaetningOgHjaelp(
    const TKontoKoblingMenuer &Menuer, int HelpContext, const char *HjaelpNavn, const QString &HjaelpTekst)
{
    Menuer.OpsaetningOgHjaelp(HelpContext);
    // The help item is looked up by its shared object name and then renamed, so it can no longer
    // be found by the old one. If there is none, nothing is renamed.
    if (auto *hjaelp = findChild<QAction *>(QStringLiteral("mniHjaelpKontokoblinger"))) {
        hjaelp->setObjectName(QLatin1String(HjaelpNavn));
        hjaelp->setText(HjaelpTekst);
    }
}

// The order of the tests sets the priority: the level's colour is assigned last and replaces the
// red of an error. A TMultiError gives no red text.
void TfrmPrisGruppeDialog::FarvCelle(TKOVForretningsKlasse *Obj, const QString &Egenskab, const QString &NiveauEgenskab,
    QColor &Baggrund, QColor &Tekst) const
{
    const TKOVError *fejl = Obj ? Obj->Error() : nullptr;
    if (fejl && !dynamic_cast<const TMultiError *>(fejl))
        Tekst = QColor(255, 0, 0);
    if (!MaaRedigere(Obj, Egenskab))
        Baggrund = TfmNiveauRamme::IkkeRedigerbar;
    if (FValg && TfmNiveauRamme::SatPaaNiveau(Obj, NiveauEgenskab, FValg->NiveauTegn()))
        Tekst = TfmNiveauRamme::SatPaaNiveauFarve;
}

void TfrmPrisGruppeDialog::ForbindGrid()
{
    FSession->SetOnKOVPostCommit([this](QObject *) { EfterCommit(); });
    // The panel is filled before GentegnFejlRaekke, because that also updates the command states,
    // which depend on whether the panel holds an error.
    FSession->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        TfrmQ27::VisFejl(errPanel, Fejl, Obj);
        GentegnFejlRaekke(Obj);
        Handled = true;
    });
    connect(pbOk, &QPushButton::clicked, this, [this] { pbOkClick(); });
}

// FHentning owns the paging and FSider is a second, non-owning pointer to it, taken before the
// move. The paging also keeps a raw pointer to FGrid, so FGrid must outlive it.
void TfrmPrisGruppeDialog::OpretHentning(const QString &Navn, std::unique_ptr<TFagImplGridController> Grid)
{
    FGrid = std::move(Grid);
    auto sider = std::make_unique<TThreadFetchGridController>(Navn, FListe, FGrid.get(), true, true);
    FSider = sider.get();
    FSider->SetOnLeveret([this](int Art) { Leveret(Art); });
    FHentning = std::move(sider);
}

// Needs FValg and the radio buttons. With no member chosen and district number -1 the start is
// rbLand, with the other two closed; with district number 0 or more it is rbKreds, with only
// rbEjendom closed.
void TfrmPrisGruppeDialog::VaelgStartNiveau()
{
    const TSystemKlasse *system = SystemKlasse();
    int niveau = KontoKoblingNiveau::Ejendom;
    if (!system->aktueltMedlem()) {
        rbEjendom->setEnabled(false);
        niveau = system->aktuelKredsnr() < 0 ? KontoKoblingNiveau::Land : KontoKoblingNiveau::Kreds;
        if (niveau == KontoKoblingNiveau::Land)
            rbKreds->setEnabled(false);
    }
    (niveau == KontoKoblingNiveau::Ejendom        ? rbEjendom
            : niveau == KontoKoblingNiveau::Kreds ? rbKreds
                                                  : rbLand)
        ->setChecked(true);
    FValg->SetAktueltNiveau(niveau);
}

// Frees users before what they use: the paging points to FGrid, which was built on the selection
// in FValg. FSider is cleared because its object went with FHentning.
void TfrmPrisGruppeDialog::FrigivListe()
{
    FHentning.reset();
    FSider = nullptr;
    TfmNiveauRamme::FrigivGrid(FListe, FController);
    FGrid.reset();
    FValg.reset();
}

// -1 means that the caller gave no access of its own, so the base dialog's value applies.
int TfrmPrisGruppeDialog::GetSkriveAdgang() const
{
    return FSkriveAdgang != -1 ? FSkriveAdgang : TfrmQ27Dialog::GetSkriveAdgang();
}

void TfrmPrisGruppeDialog::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // The flag is exchanged at the first showing, so later show events do not move the window
    // again.
    if (!std::exchange(FPlaceret, true))
        PlacerPrisgruppeDialog(this);
}

bool TfrmPrisGruppeDialog::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(errPanel, Error, Control);
}

void TfrmPrisGruppeDialog::RydFejl()
{
    errPanel->RydFejl();
}

// With a null Obj, or one that has left the list (index -1), no row is redrawn but the command
// states are still updated.
void TfrmPrisGruppeDialog::GentegnFejlRaekke(TKOVForretningsKlasse *Obj)
{
    if (Obj) {
        const int raekke = FListe->GetObjectList()->IndexOf(Obj);
        if (raekke >= 0)
            FListe->RedrawRow(raekke);
    }
    UpdateControlStates();
}

// FBevarFejl lasts for one change of row: that change keeps the messages and drops the flag, and
// the next one clears the panel.
void TfrmPrisGruppeDialog::FoerRaekkeskift()
{
    if (!FBevarFejl)
        RydFejl();
    FBevarFejl = false;
    FListe->viewport()->update();
    UpdateControlStates();
}

void TfrmPrisGruppeDialog::Ny()
{
    // The states are worked out again before the test, since the row may have been edited after
    // mniNy was last set.
    UpdateControlStates();
    if (!mniNy->isEnabled())
        return;
    FHentning->nyLinie();
    FListe->setFocus();
}

// A new row exists only here, so it is taken out of the session and the grid. For a saved row the
// open cell edit and the session's changes are dropped before the row is shown again. Clearing the
// modified mark matters in both cases, because OpdaterNiveauKnapper keeps the levels closed while
// it is set.
void TfrmPrisGruppeDialog::Fortryd()
{
    TKOVForretningsKlasse *linie = FController->CurrentObject();
    if (!linie)
        return;
    linie->SetError(nullptr);
    if (TKOVCorbaObject::IsNewID(linie)) {
        FSession->RemoveObject(linie);
        FListe->RemoveObject(linie);
    } else {
        FListe->CancelCellEdit();
        FSession->Rollback();
        FHentning->genvisLinie(linie);
    }
    FListe->ClearRowModified();
    FListe->setFocus();
    RydFejl();
    UpdateControlStates();
}

// For a saved row Obj is not passed on: sletMarkeredeLinier works on the marked rows, so Obj has
// to be the marked one. SletMaade is put in the selection first because that call takes no
// argument.
void TfrmPrisGruppeDialog::FjernRaekke(TKOVForretningsKlasse *Obj, int SletMaade)
{
    if (TKOVCorbaObject::IsNewID(Obj)) {
        FSession->RemoveObject(Obj);
        FListe->RemoveObject(Obj);
    } else {
        FValg->SetSletMaade(SletMaade);
        FHentning->sletMarkeredeLinier();
    }
}

void TfrmPrisGruppeDialog::SletRaekke(TKOVForretningsKlasse *Obj, int SletMaade)
{
    KaldOgVisFejl(errPanel, [&] { FjernRaekke(Obj, SletMaade); },
        {.Ryd = true, .Obj = Obj, .KastUdenFejl = false, .Derefter = [&](const EKOVSaveException &) {
             GentegnFejlRaekke(Obj);
         }});
    UpdateControlStates();
    FListe->setFocus();
}

// Each button also needs its place to exist: with an unchanged row and district number -1, rbLand
// opens but rbKreds stays closed.
bool TfrmPrisGruppeDialog::OpdaterNiveauKnapper()
{
    const bool skift = !errPanel->HarFejl() && !FListe->IsRowModified();
    const TSystemKlasse *system = SystemKlasse();
    rbLand->setEnabled(skift);
    rbKreds->setEnabled(skift && system->aktuelKredsnr() >= 0);
    rbEjendom->setEnabled(skift && system->aktueltMedlem() != nullptr);
    return skift;
}

// A failed save leaves the dialog open.
void TfrmPrisGruppeDialog::pbOkClick()
{
    if (GemPrisgruppeRettelser(FListe, FSession, errPanel))
        done(Q27ModalResult::mrOk);
}

// The question is built as an error object with a yes/no style, freed on return. An answer other
// than IDYES counts as no.
bool TfrmPrisGruppeDialog::Spoerg(int Kode, const QStringList &Argumenter)
{
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateFmt(QString(), Kode, QString(), Argumenter));
    fejl->SetStyle(KOVMessageBox::MB_YESNO | KOVMessageBox::MB_ICONQUESTION);
    fejl->SetTitle(QString::fromUtf8("Bekræft"));
    return SystemKlasse()->ShowError(fejl.get(), nullptr) == KOVMessageBox::IDYES;
}

// 1 March 2024 becomes "01-03-24".
QString TfrmPrisGruppeDialog::DatoTekst(const TKOVDate *Dato)
{
    return Dato ? QDateFromDateTime(Dato->AsDateTime()).toString(QStringLiteral("dd-MM-yy")) : QString();
}

QString TfrmPrisGruppeDialog::OpgaveSlutTekst()
{
    TKOVDate dato;
    dato.SetAsInteger(SystemKlasse()->opgaveValgTildato());
    return DatoTekst(&dato);
}
