/*
 * Shows the copy orders of one kind in an editable grid and sends a row to the server once it has
 * been committed locally. FFag supplies the calls that read, delete and create orders, FHentning
 * runs them against gMain, and the controller pocMain with its session esMain carries the current
 * row. FTabelType is the shared state: reading and saving both look it up when they run, so the
 * current row must be committed before the kind changes and the list read again after it. Errors
 * from these calls end up in fmErrorPanel.
 */
#include "modules/opgoerelseadmin/forms/FIgangKontrolProd.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27RadioButton.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kontrol/co/KontrolKopiStateCO.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_co.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/hovedmodul/forms/OmraadeSkaerme.h"
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

const TQ27Kolonne kKontrolKopiKolonner[] = {
    {"Nummer", "Fra-nummer", "kontrolKopiFra", tyInteger, 80, 6, 6, 0, taRightJustify, true},
    {"-", "Til-nummer", "kontrolKopiTil", tyInteger, 80, 6, 6, 0, taRightJustify, true},
    {"Klar til kopi den:", "", "kontrolKopiKlar", tyDate, 110, 0, 0, 0, taLeftJustify, true},
    {"Ajourført", "Af", "ajourIni", tyString, 56, 6},
    {"-", "Dato", "ajourdato", tyDate, 80},
};

} // namespace

// The callbacks given to FFag capture the dialog and not the kind, so the fetch uses the
// FTabelType of the moment it runs. Changing the kind therefore needs no new FFag or FHentning,
// just another Laes.
TfrmIgangKontrolProd::TfrmIgangKontrolProd(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FFag(std::make_unique<TOmraadeGridController>(
          [this](int) { return SystemKlasse()->kontrolFacade()->hentKontrolKopiList(FTabelType); },
          [](TKOVForretningsKlasse *Obj) {
              SystemKlasse()->kontrolFacade()->sletKontrolKopi(static_cast<TKontrolKopiStateCO *>(Obj));
          },
          [] { return CreateNew<TKontrolKopiStateCO>(); }, "kontrolKopiFra",
          std::initializer_list<const char *>{"kontrolKopiFra"}))
{
    setObjectName(QStringLiteral("frmIgangKontrolProd"));
    setProperty("HelpContext", HelpContext);

    const auto controller = Q27_CONTROLLER(pocMain).Class<TKontrolKopiStateCO>().Session(Q27_SESSION(esMain));
    pmMain = new QMenu(this);
    pmMain->setObjectName(QStringLiteral("pmMain"));
    mneSlet = Handling(this, "mneSlet")
                  .Caption(QStringLiteral("Slet"))
                  .Genvej(Qt::CTRL | Qt::Key_Delete)
                  .Menu(pmMain)
                  .Kald([this] { Slet(); });
    mneFortrydrettelser = Handling(this, "mneFortrydrettelser")
                              .Caption(QStringLiteral("&Fortryd rettelser"))
                              .Genvej(Qt::CTRL | Qt::Key_Z)
                              .Menu(pmMain)
                              .Kald([this] { Fortryd(); });
    mneSlet->setEnabled(false);
    mneFortrydrettelser->setEnabled(false);

    using namespace Q27Layout;
    Build(this,
        Column({
            Row({Q27_CONTROL(rbKontrolDef).Caption(QStringLiteral("Kon&troldefinition")), Spacing(12),
                Q27_CONTROL(rbGenerelKontoOpsam).Caption(QStringLiteral("&Generel kontoopsamling")), Stretch()}),
            Q27_CONTROL(gMain).Stretch(1).Help(GridHelpContext),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(pbOK).Caption(QStringLiteral("OK")).Default().Help(OkHelpContext),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }),
        {controller});
    fmErrorPanel->SkjulPanel();
    rbKontrolDef->setChecked(true);

    TilfoejKolonner(gMain, kKontrolKopiKolonner);
    gMain->SetOnKOVRowEditAllowed([](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = HarRet(); });
    // Without the right to edit, the background marks the cells as locked and the error colour is
    // not considered. With it, the text of the current row takes the error colour for as long as
    // the panel holds an error.
    gMain->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &, QColor &Baggrund, QColor &Tekst) {
        if (!HarRet())
            Baggrund = kIkkeRedigerbar;
        else if (fmErrorPanel->HarFejl() && Obj && Obj == AktuelKopi())
            Tekst = kFejlFarve;
    });
    // While this handler runs the grid still reports the row being left, so the menu is refreshed
    // from the event loop, when AktuelKopi gives the new row.
    gMain->SetOnSelectCell([this](QObject *, int, int ARow, bool &) {
        if (ARow != gMain->Row())
            QTimer::singleShot(0, this, [this] { OpdaterMenu(); });
    });
    DimensionLinier::OpsaetGrid(gMain, pocMain, pmMain, 220);
    gMain->SetKOVEditable(HarRet());
    gMain->SetKOVMaintainEmptyLine(HarRet());
    // FHentning keeps plain pointers to the grid and to FFag, so both have to exist before it and
    // outlive it.
    FHentning = std::make_unique<TSimpleFetchGridController>(gMain, FFag.get());

    esMain->SetOnKOVPreCommit([this](QObject *) { fmErrorPanel->RydFejl(); });
    // The server call comes after the local commit and takes whatever row is current then.
    // FTabelType decides under which kind the row is stored.
    esMain->SetOnKOVPostCommit([this](QObject *) {
        if (TKontrolKopiStateCO *kopi = AktuelKopi()) {
            const TTimeglas timeglas;
            // A new order whose answer was lost is looked for before the save goes again, which would store it
            // twice.
            GemEnGang([this, kopi] { SystemKlasse()->kontrolFacade()->gemKontrolKopi(FTabelType, kopi); },
                [this, kopi] { return SystemKlasse()->kontrolFacade()->kontrolKopiGemt(FTabelType, kopi); });
        }
        // Deferred until the commit is over: a new row can count as stored by then, and "Slet"
        // depends on that.
        QTimer::singleShot(0, this, [this] { OpdaterMenu(); });
    });
    // The panel is filled before the row is redrawn, because the colour callback asks the panel
    // whether there is an error. Handled tells the session that the error has been shown.
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        VisFejl(fmErrorPanel, Fejl, Obj);
        if (const int index = gMain->GetObjectList()->IndexOf(Obj); Obj && index >= 0)
            gMain->RedrawRow(index);
        Handled = true;
    });
    pocMain->SetOnKOVChange([this](QObject *) {
        OpdaterMenu();
        fmErrorPanel->RydFejl();
    });
    // The clicked signal comes from the user's click and not from setChecked, so VisModalt and the
    // step back in SkiftTabelType can set a button without starting another change of kind.
    connect(rbKontrolDef, &QAbstractButton::clicked, this, [this] { SkiftTabelType(0); });
    connect(rbGenerelKontoOpsam, &QAbstractButton::clicked, this, [this] { SkiftTabelType(1); });
    connect(pbOK, &QPushButton::clicked, this, [this] { pbOKClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(gMain);
    SaetTabelType(0);
    OpdaterMenu();
    SaetGenindlaesning([this] { Laes(); });
}

// Taken down from the user inwards: the fetch controller goes while the grid and FFag still exist,
// then the object controller and the grid let go of the orders before the child controls are
// freed.
TfrmIgangKontrolProd::~TfrmIgangKontrolProd()
{
    FHentning.reset();
    pocMain->SetObject(nullptr);
    gMain->SetKOVLookupObjectController(nullptr);
    gMain->ClearList();
}

bool TfrmIgangKontrolProd::Vis(QWidget *Owner, int TabelType, int Top)
{
    const std::unique_ptr<TfrmIgangKontrolProd> dialog(
        TfrmQ27Dialog::Create<TfrmIgangKontrolProd>(Owner ? Owner : SystemKlasse()->Hovedvindue()));
    return dialog->VisModalt(TabelType, Top) == Q27ModalResult::mrOk;
}

// The kind is set before Laes because the fetch reads FTabelType. Checking the radio button emits
// no click, so the list is read once here. A Top of 0 or less leaves the position alone.
int TfrmIgangKontrolProd::VisModalt(int TabelType, int Top)
{
    (TabelType == 0 ? rbKontrolDef : rbGenerelKontoOpsam)->setChecked(true);
    SaetTabelType(TabelType);
    Laes();
    if (Top > 0)
        move(x(), Top);
    return exec();
}

bool TfrmIgangKontrolProd::HarRet()
{
    return SystemKlasse()->aktuelBrugertype() == 12;
}

TKontrolKopiStateCO *TfrmIgangKontrolProd::AktuelKopi() const
{
    return dynamic_cast<TKontrolKopiStateCO *>(pocMain->CurrentObject());
}

void TfrmIgangKontrolProd::SaetTabelType(int TabelType)
{
    FTabelType = TabelType;
    setWindowTitle(TabelType == 0 ? QString::fromUtf8("Igangsæt kontroldefinitioner til produktion")
                                  : QString::fromUtf8("Igangsæt generel kontoopsamling til produktion"));
}

// The click has already moved the radio button, so a row that cannot be stored puts the old button
// back. UpdateCurrentRow must come before SaetTabelType: the commit saves under FTabelType, and a
// row edited as kind 0 would otherwise be stored as kind 1.
bool TfrmIgangKontrolProd::SkiftTabelType(int TabelType)
{
    fmErrorPanel->RydFejl();
    if (!gMain->UpdateCurrentRow()) {
        (FTabelType == 0 ? rbKontrolDef : rbGenerelKontoOpsam)->setChecked(true);
        return false;
    }
    SaetTabelType(TabelType);
    Laes();
    return true;
}

void TfrmIgangKontrolProd::Laes()
{
    fmErrorPanel->RydFejl();
    KaldOgVisFejl(fmErrorPanel, [this] { FHentning->genlaesLinie(0); });
    OpdaterMenu();
}

// A new row that has not been stored can be undone but not deleted, since the server does not know
// it yet.
void TfrmIgangKontrolProd::OpdaterMenu()
{
    const TKontrolKopiStateCO *kopi = AktuelKopi();
    mneFortrydrettelser->setEnabled(kopi && HarRet());
    mneSlet->setEnabled(kopi && HarRet() && ErGemt(kopi));
}

// The menu state is worked out again first, because the refresh after a row change is deferred and
// may lag behind. The open cell editor is closed before the row can disappear under it.
void TfrmIgangKontrolProd::Slet()
{
    OpdaterMenu();
    if (!mneSlet->isEnabled() || !gMain->HarFokus())
        return;
    gMain->CancelCellEdit();
    TKontrolKopiStateCO *kopi = AktuelKopi();
    fmErrorPanel->RydFejl();
    KaldOgVisFejl(fmErrorPanel,
        [this] {
            const TTimeglas timeglas;
            FHentning->sletMarkeredeLinier();
        },
        {.Ryd = true, .Obj = kopi, .KastUdenFejl = false});
    gMain->setFocus();
    OpdaterMenu();
}

// The open cell is cancelled before the rollback, so that its text is not written into the
// restored order; then the row is drawn from the order again.
void TfrmIgangKontrolProd::Fortryd()
{
    OpdaterMenu();
    if (!mneFortrydrettelser->isEnabled())
        return;
    if (TKontrolKopiStateCO *kopi = AktuelKopi()) {
        gMain->CancelCellEdit();
        esMain->Rollback();
        FHentning->genvisLinie(kopi);
    }
    fmErrorPanel->RydFejl();
    OpdaterMenu();
}

// A row that cannot be stored keeps the dialog open with its error showing.
void TfrmIgangKontrolProd::pbOKClick()
{
    if (gMain->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

// The null test covers calls made before the constructor has built the grid. While the row has
// uncommitted edits the kind is locked.
void TfrmIgangKontrolProd::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    if (!gMain)
        return;
    const bool fri = !gMain->IsRowModified();
    rbKontrolDef->setEnabled(fri);
    rbGenerelKontoOpsam->setEnabled(fri);
}

bool TfrmIgangKontrolProd::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
