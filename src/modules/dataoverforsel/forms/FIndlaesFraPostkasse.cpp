/*
 * Maintains the mailboxes of the districts in an editable grid, where each row carries two yes/no
 * choices for what is read in. Rows are loaded on the first show. An edit goes through the session
 * esKredsPostkasse, whose post-commit handler creates or saves the row on the server; deletion
 * calls the server directly. Two pieces of state tie the handlers together: FRaekkerGemt is false
 * while a newly inserted row waits to be saved, and FFejletOprettelse holds a new row the server
 * refused. Undo, deletion and the focus control depend on both being kept up to date. Errors go to
 * a panel that shares a splitter with the grid.
 */
#include "modules/dataoverforsel/forms/FIndlaesFraPostkasse.h"

#include <memory>

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>

#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Colors.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/KredsPostkasseStateCO.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

using namespace Q27Layout;

namespace {

// These names must match the property names in the column table below: edit rights, the district
// lookup and the choice lists all go by them.
const QString kKredsNr = QStringLiteral("kredsNr");
const QString kKredsNavn = QStringLiteral("kredsNavn");
const QString kPostkasse = QStringLiteral("postkasse");
const QString kIndlaesKasse = QStringLiteral("indlaesKasseRegistrering");
const QString kIndlaesOmRet = QStringLiteral("indlaesOmRetPosteringer");

const TQ27Kolonne kIndlaesFraPostkasseKolonner[] = {
    {"Afsend", "Kreds", "kredsNr", tyInteger, 70, 10, 6, 0, taRightJustify, true},
    {"FENU", "Navn", "kredsNavn", tyString, 200, 45},
    {"-", "Postkasse", "postkasse", tyString, 130, 15, 0, 0, taLeftJustify, true},
    {"Indlæsning", "Kasseregistrering", "indlaesKasseRegistrering", tyString, 145, 3, 0, 0, taLeftJustify, true},
    {"-", "Om-/rettelsesposteringer", "indlaesOmRetPosteringer", tyString, 145, 3, 0, 0, taLeftJustify, true},
};

TDataoverforselFacadeCO *DataoverforselFacade()
{
    // Fetched anew for each call and not kept by the form.
    return SystemKlasse()->DataoverforselFacade();
}

// A failure the screen has no error of its own for, as an error to show.
std::unique_ptr<TKOVError> UkendtFejl(const std::exception &E)
{
    // The exception text is put in parentheses after a fixed sentence, with code 0 and no property
    // name, so the error isn't tied to a field. The caller owns the result.
    return std::unique_ptr<TKOVError>(TKOVError::CreateCode(QString(), 0,
        QStringLiteral("Gem kreds postkasse: Der opstod en ukendt fejl (") + QString::fromUtf8(E.what())
            + QLatin1Char(')')));
}

} // namespace

TfrmIndlaesFraPostkasse::TfrmIndlaesFraPostkasse(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmIndlaesFraPostkasse"));
    setWindowTitle(QString::fromUtf8("Indlæs fra postkasse"));
    setProperty("HelpContext", HelpContext);

    const auto kredsPostkasse
        = Q27_CONTROLLER(pocKredsPostkasse).Class<TKredsPostkasseStateCO>().Session(Q27_SESSION(esKredsPostkasse));

    // The menu comes first, since the toolbar buttons and the grid's popup use the actions and the
    // menu made there.
    OpretMenu();
    OpretToolbar();

    // The grid and its button share the room with the error panel below the splitter.
    splFejlpanel = new QSplitter(Qt::Vertical, this);
    splFejlpanel->setObjectName(QStringLiteral("splFejlpanel"));
    splFejlpanel->setChildrenCollapsible(false);
    auto *tabel = new QWidget(splFejlpanel);
    Build(tabel,
        Column({
                   Q27_CONTROL(grIndlaesFraPostkasse).MinimumSize(700, 240).Stretch(1),
                   Row({Q27_CONTROL(btnLuk).Caption("Luk").NoAutoDefault(), Stretch()}),
               })
            .Margins(0));
    fmErrorPanel = new TfmErrorPanel(splFejlpanel);
    fmErrorPanel->setObjectName(QStringLiteral("fmErrorPanel"));
    fmErrorPanel->setProperty("HelpContext", TfmErrorPanel::PanelHelpContext);
    // Adding the two in this order fixes the indexes used below: 0 is the table, which takes extra
    // height, and 1 is the error panel, which doesn't.
    splFejlpanel->addWidget(tabel);
    splFejlpanel->addWidget(fmErrorPanel);
    splFejlpanel->setStretchFactor(0, 1);
    splFejlpanel->setStretchFactor(1, 0);
    Build(this, Column({Widget(cbIndlaesFraPostkasse), Widget(splFejlpanel).Stretch(1)}), {kredsPostkasse});
    fmErrorPanel->SkjulPanel();
    // Connects the grid to pocKredsPostkasse, so it follows the Build call that is given the
    // controller.
    OpretKolonner();

    // Saving hangs on this callback. The grid commits by itself, and the server is called once the
    // session has committed.
    esKredsPostkasse->SetOnKOVPostCommit([this](QObject *) { esKredsPostkasseKOVPostCommit(); });
    esKredsPostkasse->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        esKredsPostkasseKOVHandleError(Obj, Error, Handled);
    });
    connect(btnLuk, &QPushButton::clicked, this, [this] { btnLukClick(); });
    // After the text that a change may have been kept the table shows what the server holds.
    SaetGenindlaesning([this] { LaesPostkasser(); });
    SetFirstControl(grIndlaesFraPostkasse);
    FormCreate();
}

TfrmIndlaesFraPostkasse::~TfrmIndlaesFraPostkasse()
{
    // Gives back the reference to a refused row before the controller and the grid are emptied.
    SaetFejletOprettelse(nullptr);
    pocKredsPostkasse->SetObject(nullptr);
    grIndlaesFraPostkasse->SetKOVLookupObjectController(nullptr);
    grIndlaesFraPostkasse->ClearList();
}

void TfrmIndlaesFraPostkasse::OpretMenu()
{
    mmIndlaesFraPostkasse = new QMenuBar(this);
    mmIndlaesFraPostkasse->setObjectName(QStringLiteral("mmIndlaesFraPostkasse"));
    // The bar is never shown in the form itself; FormCreate merges its menus into the main window.
    mmIndlaesFraPostkasse->hide();
    mniRediger = TilfoejGruppeMenu(mmIndlaesFraPostkasse, "mniRediger", QString::fromUtf8("&Redigér"), 1);
    mniVis = TilfoejGruppeMenu(mmIndlaesFraPostkasse, "mniVis", QStringLiteral("Vis"), 2);
    mniOpretPostkasse = Handling(this, "mniOpretPostkasse")
                            .Caption(QStringLiteral("Opret postkasse"))
                            .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                            .Menu(mniRediger);
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(mniRediger);
    mniSletLinie = Handling(this, "mniSletLinie")
                       .Caption(QStringLiteral("Slet linie"))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                       .Menu(mniRediger);
    mniVaerktoejslinie = Handling(this, "mniVaerktoejslinie").Caption(QString::fromUtf8("Værktøjslinie")).Menu(mniVis);
    mniVaerktoejslinie->setCheckable(true);
    mniVaerktoejslinie->setChecked(true);

    pmIndlaesFraPostkasse = new QMenu(this);
    pmIndlaesFraPostkasse->setObjectName(QStringLiteral("pmIndlaesFraPostkasse"));
    // The popup items are separate actions that copy the captions, so the menu items must exist
    // first. They get no shortcuts, because Qt treats one key sequence on two active actions as
    // ambiguous and triggers neither.
    pmOpretPostkasse
        = Handling(this, "pmOpretPostkasse").Caption(mniOpretPostkasse->text()).Menu(pmIndlaesFraPostkasse);
    pmFortryd = Handling(this, "pmFortryd").Caption(mniFortryd->text()).Menu(pmIndlaesFraPostkasse);
    pmSletLinie = Handling(this, "pmSletLinie").Caption(mniSletLinie->text()).Menu(pmIndlaesFraPostkasse);

    // Each menu item and its popup twin run the same handler, so a change to a command is made in
    // one place.
    for (QAction *opret : {mniOpretPostkasse, pmOpretPostkasse})
        connect(opret, &QAction::triggered, this, [this] { mniOpretPostkasseClick(); });
    for (QAction *fortryd : {mniFortryd, pmFortryd})
        connect(fortryd, &QAction::triggered, this, [this] { mniFortrydClick(); });
    for (QAction *slet : {mniSletLinie, pmSletLinie})
        connect(slet, &QAction::triggered, this, [this] { mniSletLinieClick(); });
}

void TfrmIndlaesFraPostkasse::OpretToolbar()
{
    cbIndlaesFraPostkasse = new TQ27ControlBar(this);
    cbIndlaesFraPostkasse->setObjectName(QStringLiteral("cbIndlaesFraPostkasse"));
    cbIndlaesFraPostkasse->SetKOVautoSkjul(true);
    cbIndlaesFraPostkasse->SetKOVtoggleMenu(mniVaerktoejslinie);
    cbIndlaesFraPostkasse->setContextMenuPolicy(Qt::CustomContextMenu);
    // Qt reports the point in the bar's own coordinates, while popup expects screen coordinates.
    connect(cbIndlaesFraPostkasse, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &Punkt) { pmIndlaesFraPostkasse->popup(cbIndlaesFraPostkasse->mapToGlobal(Punkt)); });
    // Ties a button to its menu action, so that the command isn't connected a second time here.
    const auto knap = [](TControl<TQ27SpeedButton> Knap, const char *Tekst, QAction *Punkt) {
        return Knap.Caption(Tekst).With([Punkt](TQ27SpeedButton *B) { B->SetMenuItem(Punkt); });
    };
    Build(cbIndlaesFraPostkasse,
        Row({Q27_CONTROL(lbTitel).Caption(QString::fromUtf8("Indlæs fra postkasse")), Spacing(12),
                knap(Q27_CONTROL(tbOpret), "Opret", mniOpretPostkasse),
                knap(Q27_CONTROL(tbFortryd), "Fortryd", mniFortryd), knap(Q27_CONTROL(tbSlet), "Slet", mniSletLinie),
                Stretch(1)})
            .Margins(2)
            .Spacing(2));
}

void TfrmIndlaesFraPostkasse::OpretKolonner()
{
    TQ27Grid *grid = grIndlaesFraPostkasse;
    TilfoejKolonner(grid, kIndlaesFraPostkasseKolonner);
    for (const QString &egenskab : {kIndlaesKasse, kIndlaesOmRet}) {
        // The result is used without a test, so both names must be in the column table and the
        // columns must have been added already.
        TObjectColumn *kolonne = grid->FindColumn(egenskab);
        kolonne->ColButtonStyle = cbsCombo;
        kolonne->ComboItems = {QStringLiteral("JA"), QStringLiteral("NEJ")};
        // Texts and values pair up by position: choosing NEJ stores N, the value a new row starts
        // with. The two lists must keep the same length and order.
        kolonne->ComboValues = {QStringLiteral("J"), QStringLiteral("N")};
    }
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    // District names are long; the name takes the room the other columns leave.
    grid->SetFyldKolonne(kKredsNavn);
    grid->SetKOVLookupObjectController(pocKredsPostkasse);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetKOVTitleSort(true);
    grid->SetPopupMenu(pmIndlaesFraPostkasse);

    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(Obj, Egenskab);
    });
    grid->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            // Uses the same test as the edit check above, so a cell's background agrees with
            // whether it can be edited.
            if (!MaaRedigere(Obj, Egenskab))
                Baggrund = kIkkeRedigerbar;
            // The text colour depends on the panel as well as the row, so the current row has to
            // be redrawn when the panel changes; OpdaterFejlpanel does that.
            if (Obj && Obj == pocKredsPostkasse->CurrentObject() && fmErrorPanel->HarFejl())
                Tekst = kFejlFarve;
        });
    grid->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&Error) {
        grIndlaesFraPostkasseKOVNewValue(Obj, Egenskab, Error);
    });
}

void TfrmIndlaesFraPostkasse::FormCreate()
{
    // Without a main window there is nothing to merge into, and the form goes on without its
    // menus.
    if (TfrmMainForm *hoved = Hovedvindue())
        hoved->FletMenu(mmIndlaesFraPostkasse, QString::fromUtf8("Hjælp til Indlæs fra postkasse"));
}

void TfrmIndlaesFraPostkasse::showEvent(QShowEvent *Event)
{
    TfrmQ27::showEvent(Event);
    if (FLaest)
        return;
    // Set before the load, so another show event arriving during it doesn't start a second one.
    FLaest = true;
    LaesPostkasser();
}

void TfrmIndlaesFraPostkasse::LaesPostkasser()
{
    TKOVObjectList *liste = nullptr;
    // Declared before the calls, so the list is released on every way out, after the grid has been
    // loaded from it.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    {
        const TTimeglas timeglas;
        try {
            // A first failure is not reported; the call is simply made once more.
            liste = DataoverforselFacade()->ListKredsPostkasser();
        } catch (const std::exception &) {
            // The second failure is shown over an empty table rather than ending the program.
            try {
                liste = DataoverforselFacade()->ListKredsPostkasser();
            } catch (const std::exception &E) {
                const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, QString::fromUtf8(E.what())));
                TfrmQ27::VisFejl(fmErrorPanel, fejl.get());
                OpdaterFejlpanelOgFokus();
            }
        }
    }
    // After two failures the list is still null, so old rows don't remain under the error.
    grIndlaesFraPostkasse->GenindlaesListe(liste);
    grIndlaesFraPostkasse->setFocus();
    // Whatever was waiting to be saved has been replaced by the server's rows, so undo must no
    // longer take the current row for a new one.
    FRaekkerGemt = true;
}

TKredsPostkasseStateCO *TfrmIndlaesFraPostkasse::AktuelPostkasse() const
{
    return dynamic_cast<TKredsPostkasseStateCO *>(pocKredsPostkasse->CurrentObject());
}

bool TfrmIndlaesFraPostkasse::MaaRette() const
{
    return HarOpdateringsAdgang(QLatin1Char('L'), false);
}

bool TfrmIndlaesFraPostkasse::MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    // The name is closed even in new rows, since it is looked up from the district number.
    if (!MaaRette() || Egenskab == kKredsNavn)
        return false;
    // The district and the mailbox make a stored row's id.
    if (Obj && TKOVCorbaObject::IsNewID(Obj))
        return true;
    // Example: with update access, a stored row opens just the two choices, while a new row also
    // opens district number and mailbox. Without an object the answer is as for a stored row.
    return Egenskab == kIndlaesKasse || Egenskab == kIndlaesOmRet;
}

void TfrmIndlaesFraPostkasse::grIndlaesFraPostkasseKOVNewValue(
    TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&Error)
{
    auto *postkasse = dynamic_cast<TKredsPostkasseStateCO *>(Obj);
    // Only a new district number needs work; other properties are accepted as they are.
    if (Egenskab != kKredsNr || !postkasse)
        return;
    const int kreds = postkasse->kredsNr();
    if (kreds == TQ27CorbaObject::NullInt) {
        Error = TKOVError::CreateCode(kKredsNavn, FejlKreds, QString());
        return;
    }
    try {
        // The name is fetched before the session scope opens, so a failed lookup leaves the old
        // name in place.
        const QString navn
            = MedGenforsoeg([kreds] { return SystemKlasse()->sikkerhedFacade()->hentKredsnavn(kreds); }).trimmed();
        // The name is set within the edit session, so that a rollback undoes it together with the
        // number that caused it.
        const TKOVSessionScope session(esKredsPostkasse);
        postkasse->SetkredsNavn(navn);
    } catch (const std::exception &) {
        Error = TKOVError::CreateCode(kKredsNavn, FejlKreds, QString());
        return;
    }
    // Reached only when the lookup succeeded, so an error about an earlier number goes away once a
    // usable one is entered.
    fmErrorPanel->RydFejl();
    OpdaterFejlpanel();
}

void TfrmIndlaesFraPostkasse::esKredsPostkasseKOVPostCommit()
{
    fmErrorPanel->RydFejl();
    // Each save starts without a refused row; the end of the method marks it again if the server
    // still says no.
    SaetFejletOprettelse(nullptr);
    TKredsPostkasseStateCO *postkasse = AktuelPostkasse();
    if (!postkasse)
        return;
    // A refusal comes back through this pointer and not as an exception. Null after the call means
    // that the server accepted the row.
    TPosteringError *modtaget = nullptr;
    try {
        postkasse->Validate();
        if (TKOVCorbaObject::IsNewID(postkasse)) {
            // Creation is called once, unlike the save below, because repeating it after a lost
            // answer could meet the row that the first call had already stored.
            DataoverforselFacade()->OpretKredsPostkasse(postkasse, modtaget);
            if (!modtaget)
                TaskBroker()->ChangeObjectID(
                    postkasse, TKredsPostkasseStateCO::OprettetId(postkasse->kredsNr(), postkasse->postkasse()));
        } else {
            // A stored row's switches are written again after a lost answer, which stores nothing twice.
            MedGenforsoeg([&] { DataoverforselFacade()->GemKredsPostkasse(postkasse, modtaget); });
        }
    } catch (const EKOVSaveException &E) {
        // What a lost answer came to (the text that the change may have been kept) is shown as it is, not as an
        // unknown error: the table is then read again.
        delete modtaget;
        TfrmQ27::VisFejl(fmErrorPanel, KaldetsFejl(E), E.Object());
        OpdaterFejlpanelOgFokus();
        return;
    } catch (const std::exception &E) {
        // Ownership passes to a smart pointer only after the try block, so a handler that returns
        // must delete the error itself.
        delete modtaget;
        TfrmQ27::VisFejl(fmErrorPanel, UkendtFejl(E).get());
        OpdaterFejlpanelOgFokus();
        return;
    }
    const std::unique_ptr<TPosteringError> fejl(modtaget);
    grIndlaesFraPostkasse->RedrawCurrentRow();
    // Also set when the server refused the row. Undo then recognises a refused new row by
    // FFejletOprettelse instead.
    FRaekkerGemt = true;
    if (!fejl)
        return;
    TfrmQ27::VisFejl(fmErrorPanel, fejl.get());
    OpdaterFejlpanelOgFokus();
    // Only a new row is held on to. A refused change to a stored row shows its error but leaves
    // the user free to move on.
    if (TKOVCorbaObject::IsNewID(postkasse))
        SaetFejletOprettelse(postkasse);
}

void TfrmIndlaesFraPostkasse::esKredsPostkasseKOVHandleError(
    TKOVForretningsKlasse *ObjectInError, TKOVError *Error, bool &Handled)
{
    // The error passed in comes first; the object's own is used only when there is none. Both can
    // be missing, and then nothing is shown.
    TKOVError *fejl = Error ? Error : (ObjectInError ? ObjectInError->Error() : nullptr);
    if (fejl)
        visFejlmeddelelse(fejl, grIndlaesFraPostkasse);
    // Set even when nothing was shown, so the session is told in each case that the form has dealt
    // with it.
    Handled = true;
}

void TfrmIndlaesFraPostkasse::mniOpretPostkasseClick()
{
    fmErrorPanel->RydFejl();
    OpdaterFejlpanel();
    TQ27Grid *grid = grIndlaesFraPostkasse;
    TKredsPostkasseStateCO *ny = CreateNew<TKredsPostkasseStateCO>();
    // Gives up this method's own reference on leaving; the row lives on through the grid.
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    ny->SetkredsNr(0);
    ny->SetkredsNavn(QString());
    ny->Setpostkasse(QStringLiteral("0"));
    ny->SetindlaesKasseRegistrering(QLatin1Char('N'));
    ny->SetindlaesOmRetPosteringer(QLatin1Char('N'));
    const TKOVObjectList *liste = grid->GetObjectList();
    const int aktuel = liste->IndexOf(pocKredsPostkasse->CurrentObject());
    // The new row goes just below the current one: a current index of 2 gives 3. Without a current
    // row IndexOf gives -1, so the row goes first, as it does in an empty list.
    grid->InsertObject(ny, liste->IsEmpty() ? 0 : aktuel + 1, true, true);
    grid->setFocus();
    // Set after the insert, because a commit of the row being left would set the flag to true.
    FRaekkerGemt = false;
    SaetFejletOprettelse(nullptr);
    UpdateControlStates();
}

void TfrmIndlaesFraPostkasse::mniSletLinieClick()
{
    fmErrorPanel->RydFejl();
    OpdaterFejlpanel();
    TKredsPostkasseStateCO *postkasse = AktuelPostkasse();
    if (!postkasse)
        return;
    TQ27Grid *grid = grIndlaesFraPostkasse;
    // The extra reference keeps the row alive through the rollback and the deletion, and while it
    // is compared with FFejletOprettelse.
    postkasse->IncRefCount();
    const auto frigiv = qScopeGuard([postkasse] { TKOVForretningsKlasse::Free(postkasse); });
    grid->CancelCellEdit();
    // Unsaved edits are dropped before the server is called, so they can't be committed for a row
    // that is on its way out.
    esKredsPostkasse->Rollback();
    TPosteringError *modtaget = nullptr;
    {
        grid->DisablePaint();
        // Painting is turned on again however the block ends, including the early returns on
        // errors.
        const auto tegn = qScopeGuard([grid] { grid->EnablePaint(); });
        try {
            // False means that the failure is already in the panel, so only the panel layout, the
            // row and the focus need updating here.
            if (!KaldOgVisFejl(fmErrorPanel,
                    [&] {
                        const TTimeglas timeglas;
                        DataoverforselFacade()->SletKredsPostkasse(postkasse, modtaget);
                    },
                    {.Ryd = true, .KastUdenFejl = false})) {
                OpdaterFejlpanelOgFokus();
                return;
            }
        } catch (const std::exception &E) {
            TfrmQ27::VisFejl(fmErrorPanel, UkendtFejl(E).get());
            OpdaterFejlpanelOgFokus();
            return;
        }
    }
    // The call went through but the server refused the deletion, so the row stays in the grid.
    if (modtaget) {
        const std::unique_ptr<TPosteringError> fejl(modtaget);
        TfrmQ27::VisFejl(fmErrorPanel, fejl.get());
        OpdaterFejlpanelOgFokus();
        return;
    }
    // Otherwise the form would keep a reference to a refused row that no longer exists in the
    // table.
    if (postkasse == FFejletOprettelse)
        SaetFejletOprettelse(nullptr);
    // The row leaves the table only after the server has accepted, so a failure never hides a
    // mailbox that is still stored.
    postkasse->DeleteObject(nullptr);
    grid->setFocus();
}

void TfrmIndlaesFraPostkasse::mniFortrydClick()
{
    fmErrorPanel->RydFejl();
    TQ27Grid *grid = grIndlaesFraPostkasse;
    TKredsPostkasseStateCO *postkasse = AktuelPostkasse();
    if (postkasse)
        postkasse->IncRefCount();
    // Cancelling the edit can take an untouched new row out of the list, so the row is held until
    // the method is done with it.
    const auto frigiv = qScopeGuard([postkasse] { TKOVForretningsKlasse::Free(postkasse); });
    grid->CancelCellEdit();
    // An untouched new row went with the cell edit; another row of the list is not the one undone.
    if (postkasse && grid->RowOfObject(postkasse) >= 0) {
        // A refused new row is removed, as is an inserted row without changes in the session. An
        // edited stored row is redrawn, and the rollback below takes back its values. HasChanges
        // has to be asked before that rollback, which would clear the answer.
        if (FFejletOprettelse || (!FRaekkerGemt && !esKredsPostkasse->HasChanges()))
            grid->RemoveObject(postkasse);
        else
            grid->RedrawCurrentRow();
    }
    SaetFejletOprettelse(nullptr);
    grid->RedrawList();
    esKredsPostkasse->Rollback();
    fmErrorPanel->RydFejl();
    OpdaterFejlpanel();
    // Nothing is waiting after an undo, so a second undo doesn't remove a stored row as if it were
    // new.
    FRaekkerGemt = true;
}

void TfrmIndlaesFraPostkasse::btnLukClick()
{
    // Leaves the screen by running the main window's action of this name instead of closing the
    // form itself.
    KoerHovedvindueHandling("mniOpgavevalg");
}

void TfrmIndlaesFraPostkasse::SaetFejletOprettelse(TKredsPostkasseStateCO *Postkasse)
{
    // The new reference is taken before the old one is given back. If the same row is set again
    // while this is its last reference, the count goes 1, 2, 1 and never reaches 0.
    if (Postkasse)
        Postkasse->IncRefCount();
    TKOVForretningsKlasse::Free(FFejletOprettelse);
    FFejletOprettelse = Postkasse;
}

void TfrmIndlaesFraPostkasse::UpdateControlStates()
{
    const bool ret = MaaRette();
    for (QAction *punkt : {mniOpretPostkasse, mniSletLinie, mniFortryd, pmOpretPostkasse, pmSletLinie, pmFortryd})
        punkt->setEnabled(ret);
    // A refused new row keeps the focus until it is saved or undone.
    if (FFejletOprettelse && pocKredsPostkasse->CurrentObject() != FFejletOprettelse
        && grIndlaesFraPostkasse->GetObjectList()->IndexOf(FFejletOprettelse) >= 0) {
        grIndlaesFraPostkasse->FocusErrorObject(FFejletOprettelse);
        grIndlaesFraPostkasse->GaaTilKolonne(kPostkasse);
    }
}

bool TfrmIndlaesFraPostkasse::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // F6 without modifiers switches between the grid and the close button. True marks the key as
    // handled; other keys go to the base class.
    if (Event->key() == Qt::Key_F6 && Event->modifiers() == Qt::NoModifier) {
        if (grIndlaesFraPostkasse->HarFokus())
            btnLuk->setFocus();
        else
            grIndlaesFraPostkasse->setFocus();
        return true;
    }
    return TfrmQ27::FormKeyDown(Sender, Event);
}

void TfrmIndlaesFraPostkasse::closeEvent(QCloseEvent *Event)
{
    // The callback lets the current row be stored before the form closes. If closing is not
    // allowed, the event is ignored and the form stays open with its data.
    if (!SkaermMaaLukkes([this] { return grIndlaesFraPostkasse->UpdateCurrentRow(); })) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

bool TfrmIndlaesFraPostkasse::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    // The panel is filled first, since the update that follows colours the row by whether the
    // panel holds an error.
    const bool vist = VisFejlIPanel(fmErrorPanel, Error, Control);
    OpdaterFejlpanel();
    return vist;
}

void TfrmIndlaesFraPostkasse::OpdaterFejlpanelOgFokus()
{
    // The grid gets the focus back last, so the user can correct the row at once.
    OpdaterFejlpanel();
    grIndlaesFraPostkasse->setFocus();
}

void TfrmIndlaesFraPostkasse::OpdaterFejlpanel()
{
    // The splitter holds the grid too, so only the panel follows its errors.
    TSplitterController::OpdaterFejlpanel(nullptr, fmErrorPanel);
    // Without this the row would keep its old text colour after an error is shown or cleared.
    grIndlaesFraPostkasse->RedrawCurrentRow();
}
