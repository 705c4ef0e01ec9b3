/*
 * Runs the shared part of the heading-line dialogs: it builds the grid and its menu, checks each
 * start number and saves lines as the session commits them. The derived constructor calls Opbyg,
 * which creates the controls and connects the handlers. A typed number is checked at once for
 * display, and again in the pre-commit handler, where a refusal is thrown and returns through the
 * session's error handler to the panel. Regler is null until the dialog has its call, and Niveau
 * depends on the same controller, so Regler is tested before either is used. FAendret collects
 * whether the server was changed and decides the answer on closing.
 */
#include "modules/kontoplan/forms/overskrifter/AbstraktOverskriftsliniedialog.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/bankdata/forms/BankdataOpsaetning.h"
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"
#include "modules/kontoplan/forms/overskrifter/OverskriftsDialogController.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

const QString kOverskriftsTekst = QStringLiteral("overskriftsTekst");

} // namespace

// FBeskrivelse is a copy, but its char pointers and column span still refer to the caller's data.
// Opbyg reads the columns later, so that data must outlive this constructor. The grid is not set
// up here, because its handlers need the pure virtual methods of the derived class.
TAbstraktOverskriftsliniedialog::TAbstraktOverskriftsliniedialog(QWidget *Owner, const TBeskrivelse &Beskrivelse)
    : TfrmQ27Dialog(Owner)
    , FBeskrivelse(Beskrivelse)
{
    setObjectName(QString::fromLatin1(Beskrivelse.Navn));
    setWindowTitle(QStringLiteral("Overskriftslinier"));
    setProperty("HelpContext", Beskrivelse.HelpContext);

    Q27_CONTROLLER(poc).Class(QString::fromLatin1(Beskrivelse.Klasse)).Session(Q27_SESSION(es)).Owner(this);
}

TAbstraktOverskriftsliniedialog::~TAbstraktOverskriftsliniedialog()
{
    // Controller and grid let go of the current line and of each other before the list is emptied.
    // The derived part is already destroyed, so nothing here may call Regler, Niveau or the other
    // pure virtual methods.
    poc->SetObject(nullptr);
    grOverskriftslinier->SetKOVLookupObjectController(nullptr);
    grOverskriftslinier->ClearList();
}

void TAbstraktOverskriftsliniedialog::Opbyg(QPushButton *&Luk, const char *LukNavn, const char *LukTekst,
    QPushButton *&Hjaelp, const char *HjaelpNavn, TfmErrorPanel *&Panel, const char *PanelNavn, TPunkt Ny, TPunkt Slet,
    TPunkt Fortryd)
{
    Build(this,
        Column({
            Q27_CONTROL(lblFraKonto),
            Q27_CONTROL(grOverskriftslinier).MinimumSize(FBeskrivelse.GridBredde, 260).Stretch(1),
            Q27_CONTROL(lblTilKonto),
            Row({Stretch(), Control(Luk, LukNavn).Caption(LukTekst).Default(),
                Control(Hjaelp, HjaelpNavn).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
            Control(Panel, PanelNavn).Help(TfmErrorPanel::PanelHelpContext),
        }));
    // Luk and Panel are references to the derived dialog's members and get their values from
    // Build, so they can be copied only after it.
    FLuk = Luk;
    FPanel = Panel;
    FPanel->SkjulPanel();

    pmOverskriftslinier = new QMenu(this);
    pmOverskriftslinier->setObjectName(QStringLiteral("pmOverskriftslinier"));
    // Punkt is a reference, so the assignment reaches the derived dialog's member although the
    // TPunkt itself was passed by value.
    Ny.Punkt = Handling(this, Ny.Navn)
                   .Caption(Ny.Tekst)
                   .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                   .Menu(pmOverskriftslinier)
                   .IFormen();
    Slet.Punkt = Handling(this, Slet.Navn)
                     .Caption(Slet.Tekst)
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                     .Menu(pmOverskriftslinier)
                     .IFormen();
    Fortryd.Punkt = Handling(this, Fortryd.Navn)
                        .Caption(Fortryd.Tekst)
                        .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                        .Menu(pmOverskriftslinier)
                        .IFormen();
    FSlet = Slet.Punkt;
    connect(Ny.Punkt, &QAction::triggered, this, [this] { NyLinie(); });
    connect(Slet.Punkt, &QAction::triggered, this, [this] { SletLinie(); });
    // The parameter Fortryd hides the method of that name, hence this->; the same goes for Luk
    // below.
    connect(Fortryd.Punkt, &QAction::triggered, this, [this] { this->Fortryd(); });

    // Must follow the creation of pmOverskriftslinier, which the grid gets as its popup menu.
    OpretKolonner();

    // The range check and the save of a committed line; a refusal keeps the line with its error.
    es->SetOnKOVPreCommit([this](QObject *) { GemLinier(); });
    // Takes the error passed in, otherwise the one kept on the line. Refusals thrown by GemLinier
    // during a commit are shown this way.
    es->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        VisLinieFejl(Error ? Error : (Obj ? Obj->Error() : nullptr));
        Handled = true;
    });
    // Queued, so the menu is judged by the line that is current once the change is over.
    poc->SetOnKOVChange([this](QObject *) { QTimer::singleShot(0, this, [this] { Opdater(); }); });

    connect(Luk, &QPushButton::clicked, this, [this] { this->Luk(); });
    connect(Hjaelp, &QPushButton::clicked, this, [this] { SystemKlasse()->ShowHelp(FBeskrivelse.HelpContext); });
    SetFirstControl(grOverskriftslinier);
}

void TAbstraktOverskriftsliniedialog::OpretKolonner()
{
    TQ27Grid *grid = grOverskriftslinier;
    TilfoejKolonner(grid, FBeskrivelse.Kolonner);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(poc);
    // Lines are committed without a separate save command, and each commit runs GemLinier through
    // the pre-commit handler.
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(!SystemKlasse()->readAdgang());
    grid->SetKOVMaintainEmptyLine(true);
    if (Har(KontoplanGrid))
        grid->SetKOVMultipleNewObjects(false);
    grid->SetKOVVisitStrategy(vs_All_NL);
    if (Har(KontoplanGrid)) {
        grid->SetKOVAutoDisableFarve(true);
        TKOVGridOptions valg;
        valg.UseDupKey = true;
        grid->SetKOVOptions(valg);
    }
    grid->SetPopupMenu(pmOverskriftslinier);

    grid->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) {
        if (TOverskriftsDialogController *regler = Regler())
            regler->SaetNyLinie(Obj);
        FokusNoegle();
    });
    // A stored line keeps its place; only its text may change.
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        if (Egenskab == FBeskrivelse.Noegle && Obj && ErGemt(Obj))
            Tilladt = false;
    });
    grid->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Skrift) {
            if (!Obj || !Regler())
                return;
            // Marks the text of headings at the dialog's own level: with level 2, a level 2 line
            // gets the colour and a level 3 line does not. Level 0 marks nothing.
            const int niveau = Niveau();
            if (Egenskab == kOverskriftsTekst && niveau > 0 && LinieNiveau(Obj) == niveau)
                Skrift = kEgetNiveau;
            else if (Egenskab == FBeskrivelse.Noegle && ErGemt(Obj))
                Baggrund = kIkkeRedigerbar;
        });
    grid->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&Fejl) {
        if (!Obj || Egenskab != FBeskrivelse.Noegle || !Regler())
            return;
        // Comes before the check, which reads the number from where this puts it.
        NoegleIndtastet(Obj, es);
        // A failed check here only shows the error; the save is stopped by the second check in
        // GemLinier. The cell is given a clone, so the line keeps its own error object.
        if (KontrollerLinie(Obj))
            FPanel->RydFejl();
        else if (Har(FejlICellen))
            Fejl = Obj->Error()->Clone();
        else
            FPanel->VisFejlOgPanel(Obj->Error(), TfmErrorPanel::tyFejl, true);
    });
}

void TAbstraktOverskriftsliniedialog::NoegleIndtastet(TKOVForretningsKlasse *, TKOVEditSession *) { }

void TAbstraktOverskriftsliniedialog::FokusNoegle()
{
    // Called from the grid's new-line callback, so the move waits until the grid has finished
    // inserting the row.
    QTimer::singleShot(0, this, [this] { grOverskriftslinier->GaaTilKolonne(FBeskrivelse.Noegle); });
}

TKOVForretningsKlasse *TAbstraktOverskriftsliniedialog::AktueltObjekt() const
{
    return poc->CurrentObject();
}

bool TAbstraktOverskriftsliniedialog::ErGemt(TKOVForretningsKlasse *Linie) const
{
    // Goes by the object's ID, not by pending changes: a stored line being edited still counts as
    // stored.
    return !TKOVCorbaObject::IsNewID(Linie);
}

bool TAbstraktOverskriftsliniedialog::KontrollerLinie(TKOVForretningsKlasse *Linie)
{
    // Uses Regler without a test, so callers must have made sure it is not null. With a range from
    // 1000 to 2000, 1000 and 1999 pass, 999 gives UnderFra and 2000 gives IkkeUnderTil.
    return Regler()->KontrollerLinie(Linie, FBeskrivelse.Noegle, FBeskrivelse.UnderFra, FBeskrivelse.IkkeUnderTil);
}

void TAbstraktOverskriftsliniedialog::GemLinier()
{
    TOverskriftsDialogController *regler = Regler();
    if (!regler)
        return;
    regler->GemLinier(
        es, [this](TKOVForretningsKlasse *Obj) { return ErTom(Obj); },
        [this](TKOVForretningsKlasse *Obj) {
            // No session is passed, because the line is already being committed. The number is
            // copied again before the check, so check and server see the same value.
            NoegleIndtastet(Obj, nullptr);
            if (!KontrollerLinie(Obj))
                throw EKOVSaveException(Obj);
            FPanel->RydFejl();
            GemPaaServer(Obj);
            // Set after the server call, so a save that throws does not count as a change.
            FAendret = true;
        });
    QTimer::singleShot(0, this, [this] { grOverskriftslinier->RedrawList(); });
}

void TAbstraktOverskriftsliniedialog::VisLinieFejl(const TKOVError *Fejl)
{
    VisFejl(FPanel, Fejl);
    if (Har(GentegnFejl))
        grOverskriftslinier->RedrawCurrentRow();
}

void TAbstraktOverskriftsliniedialog::Opdater()
{
    if (Har(FuldOpdatering))
        UpdateControlStates();
    else
        OpdaterMenu();
}

void TAbstraktOverskriftsliniedialog::NyLinie()
{
    // The current row must be committed before a new one is inserted; if its save is refused, the
    // user stays on it with the error.
    if (!BankdataOpsaetning::MaaOpretteNy(grOverskriftslinier) || !grOverskriftslinier->UpdateCurrentRow())
        return;
    BankdataOpsaetning::IndsaetNy(grOverskriftslinier, NyLinieObjekt());
    if (!Har(FuldOpdatering))
        grOverskriftslinier->setFocus();
    Opdater();
}

void TAbstraktOverskriftsliniedialog::SletLinie()
{
    TKOVForretningsKlasse *linie = AktueltObjekt();
    // Lines of other levels may be listed but not deleted here. The menu item is disabled by the
    // same test, repeated because its state is updated from a queue.
    if (!linie || !Regler() || LinieNiveau(linie) != Niveau())
        return;
    FPanel->RydFejl();
    // Holds the line through the rollback and the deletion, either of which may release it; the
    // guard gives the reference back on every way out.
    linie->IncRefCount();
    const auto frigiv = qScopeGuard([linie] { TKOVForretningsKlasse::Free(linie); });
    grOverskriftslinier->CancelCellEdit();
    es->Rollback();
    // ErGemt lets Slet decide whether the server must be called or the line exists only in the
    // grid. A refused deletion is shown like a refused save.
    KaldOgVisFejl(nullptr, [&] { Slet(linie, [this](TKOVForretningsKlasse *Linie) { return ErGemt(Linie); }); },
        {.KastUdenFejl = false, .Derefter = [this](const EKOVSaveException &E) { VisLinieFejl(KaldetsFejl(E)); }});
    grOverskriftslinier->setFocus();
    Opdater();
}

void TAbstraktOverskriftsliniedialog::Fortryd()
{
    grOverskriftslinier->CancelCellEdit();
    // Only a line not stored gets the new line's levels back: an undone new line goes, and the stored line the
    // cursor lands on keeps its own.
    if (TKOVForretningsKlasse *linie = AktueltObjekt(); linie && !ErGemt(linie) && Regler()) {
        // Makes es the session while the levels are filled in again, so these changes belong to
        // it.
        const TKOVSessionScope session(es);
        Regler()->SaetNyLinie(linie);
    }
    grOverskriftslinier->RedrawCurrentRow();
    FPanel->RydFejl();
}

void TAbstraktOverskriftsliniedialog::Luk()
{
    // Closing commits the current row first, and a refused line keeps the dialog open.
    if (!grOverskriftslinier->UpdateCurrentRow())
        return;
    done(FAendret ? Q27ModalResult::mrOk : Q27ModalResult::mrCancel);
}

void TAbstraktOverskriftsliniedialog::reject()
{
    // Drops just what is uncommitted; lines saved earlier remain on the server. With two lines
    // saved and a third half typed, the third is lost and the answer is still OK, unless
    // AnnullerUdenSvar is set.
    grOverskriftslinier->CancelCellEdit();
    es->Rollback();
    if (Har(AnnullerUdenSvar))
        done(Q27ModalResult::mrCancel);
    else
        done(FAendret ? Q27ModalResult::mrOk : Q27ModalResult::mrCancel);
}

void TAbstraktOverskriftsliniedialog::OpdaterMenu()
{
    TKOVForretningsKlasse *linie = AktueltObjekt();
    // The tests stand in this order because LinieNiveau needs a line and Niveau needs the call's
    // controller.
    FSlet->setEnabled(linie && Regler() && LinieNiveau(linie) == Niveau());
}

void TAbstraktOverskriftsliniedialog::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    OpdaterMenu();
}

bool TAbstraktOverskriftsliniedialog::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(FPanel, Error, Control);
}
