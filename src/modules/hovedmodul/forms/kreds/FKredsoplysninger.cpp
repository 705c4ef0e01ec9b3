/*
 * Builds a modal editor for the districts, one grid row for a district, and ties it to the facade
 * that lists, saves and deletes them. The constructor works in order: controllers and actions,
 * layout, search fields, grid, fetch controller, edit session and, last, the first read. The
 * object controller holds the current row, which the search fields, the grid and the button states
 * share. When the session commits a row, its handler sends the row to the server; the session's
 * error handler shows a failure in the panel. New rows, deletes and undo go through the fetch
 * controller.
 */
#include "modules/hovedmodul/forms/kreds/FKredsoplysninger.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridFokusController.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Versaler.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVPersistentForretningsKlasse.h"
#include "modules/hovedmodul/forms/OmraadeSkaerme.h"
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/KredsoplysningerStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

namespace {

// The order matters: the constructor takes the column at position 0 to make it a combo box, so
// kredsensType must stay first. The property names are matched as text in MaaRedigere and in the
// calls that set up the search fields and the capital letters, so a renamed one must change there
// too.
const TQ27Kolonne kKredsoplysningerKolonner[] = {
    {"Type", "", "kredsensType", tyInteger, 110, 1, 1, 0, taLeftJustify, true},
    {"Kreds", "Nr.", "kredsNummer", tyInteger, 45, 3, 3, 0, taRightJustify, true},
    {"Navn", "", "navn", tyString, 220, 30, 0, 0, taLeftJustify, true},
    {"ID", "Medarbejdere", "kredsID", tyString, 90, 5, 0, 0, taLeftJustify, true},
    {"-", "Landmænd", "kredsIDLandmand", tyString, 75, 4, 0, 0, taLeftJustify, true},
    {"Service", "Brynhøj", "serviceZJ", tyBoolean, 60, 1, 0, 0, taCenter, true},
    {"-", "Tarvik", "serviceKOV", tyBoolean, 60, 1, 0, 0, taCenter, true},
    {"Ajourført", "Af", "ajourfoertInitialer", tyString, 56, 6},
    {"-", "Dato", "ajourfoertDato", tyDate, 80},
};

} // namespace

// FFag gets its work as callbacks: list, delete, create. The facade is fetched from SystemKlasse()
// inside each call and not kept.
TfrmKredsoplysninger::TfrmKredsoplysninger(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FFag(std::make_unique<TOmraadeGridController>(
          [](int) { return SystemKlasse()->sikkerhedFacade()->listKredsoplysninger(); },
          [](TKOVForretningsKlasse *Obj) {
              // The cast is unchecked. It relies on the grid holding objects of this one class,
              // the class the controller is declared for and the factory below creates.
              SystemKlasse()->sikkerhedFacade()->sletKredsoplysninger(static_cast<TKredsoplysningerStateCO *>(Obj));
          },
          [] { return CreateNew<TKredsoplysningerStateCO>(); }, "kredsNummer",
          std::initializer_list<const char *>{"kredsNummer"}))
{
    setObjectName(QStringLiteral("frmKredsoplysninger"));
    setWindowTitle(QStringLiteral("Kredsoplysninger"));
    setProperty("HelpContext", HelpContext);

    const auto kredsoplysninger = Q27_CONTROLLER(pocKredsoplysninger)
                                      .Class<TKredsoplysningerStateCO>()
                                      .Session(Q27_SESSION(esKredsoplysninger));
    pmKredsoplysninger = new QMenu(this);
    pmKredsoplysninger->setObjectName(QStringLiteral("pmKredsoplysninger"));
    pmiNyKreds = Handling(this, "pmiNyKreds")
                     .Caption(QStringLiteral("Ny kreds"))
                     .Genvej(Qt::CTRL | Qt::Key_Y)
                     .Menu(pmKredsoplysninger)
                     .Kald([this] { NyKreds(); });
    pmiSletKredsoplysninger = Handling(this, "pmiSletKredsoplysninger")
                                  .Caption(QStringLiteral("Slet kredsoplysninger"))
                                  .Genvej(Qt::CTRL | Qt::Key_Delete)
                                  .Menu(pmKredsoplysninger)
                                  .Kald([this] { Slet(); });
    pmiFortryd = Handling(this, "pmiFortryd")
                     .Caption(QStringLiteral("&Fortryd rettelser"))
                     .Genvej(Qt::CTRL | Qt::Key_Z)
                     .Menu(pmKredsoplysninger)
                     .Kald([this] { Fortryd(); });

    using namespace Q27Layout;
    // The member pointers to the controls are null until this statement has run, so the code that
    // touches them must stay below it. NoAutoDefault keeps Enter on "Luk": in a Qt dialog a
    // focused push button would otherwise take over as the default.
    Build(this,
        Column({
            Q27_CONTROL(cbarGaaTil)
                .Layout(Row(
                    {Label(QString::fromUtf8("Gå til:")), Field("&Kredsnr.", Q27_CONTROL(edKredsnr).MinimumWidth(45)),
                        Spacing(12), Field("&M-initialer", Q27_CONTROL(edMInitialer).MinimumWidth(50)), Spacing(12),
                        Field("&L-initialer", Q27_CONTROL(edLInitialer).MinimumWidth(55)), Stretch()})
                            .Margins(4)),
            Q27_CONTROL(grKredsoplysninger).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Q27_CONTROL(pbNy).Caption("N&y").NoAutoDefault(), Q27_CONTROL(pbSlet).Caption("&Slet").NoAutoDefault(),
                Stretch(), Q27_CONTROL(pbLuk).Caption("L&uk").Default()}),
        }),
        {kredsoplysninger});
    fmErrorPanel->SkjulPanel();

    // "Gå til:" moves to the first district that matches: by number, or by the start of an ID.
    edKredsnr->SetKOVCifre(3);
    edKredsnr->SetKOVObjectProperty(QStringLiteral("kredsNummer"));
    edMInitialer->setMaxLength(3);
    edMInitialer->SetKOVObjectProperty(QStringLiteral("kredsID"));
    edLInitialer->setMaxLength(4);
    edLInitialer->SetKOVObjectProperty(QStringLiteral("kredsIDLandmand"));
    for (TQ27ObjectEdit *felt : {edMInitialer, edLInitialer}) {
        felt->SetKOVSearchCompareType(ctLike);
        SaetVersaler(felt);
    }
    // Equality, unlike the two ID fields: typing 12 must find district 12 and not stop at 120.
    edKredsnr->SetKOVSearchCompareType(ctEqual);
    edKredsnr->SetKOVObjectController(pocKredsoplysninger);
    edKredsnr->SetKOVSearchField(true);
    for (TQ27ObjectEdit *felt : {edMInitialer, edLInitialer}) {
        felt->SetKOVObjectController(pocKredsoplysninger);
        felt->SetKOVSearchField(true);
    }

    TilfoejKolonner(grKredsoplysninger, kKredsoplysningerKolonner);
    TObjectColumn *type = grKredsoplysninger->KOVColumns()->GetItem(0);
    type->ColButtonStyle = cbsCombo;
    type->ComboItems = {QString::fromUtf8("Økonomikontor"), QStringLiteral("Fagkontor")};
    SaetVersalKolonner(grKredsoplysninger, {QStringLiteral("kredsID"), QStringLiteral("kredsIDLandmand")});
    // Two gates work together: the row handler asks for the user's right alone, the field handler
    // also asks which property it is and whether the row is stored.
    grKredsoplysninger->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab,
                                                     bool &Tilladt) { Tilladt = MaaRedigere(Obj, Egenskab); });
    grKredsoplysninger->SetOnKOVRowEditAllowed([](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = HarRet(); });
    // The error colour has no state of its own. It follows the panel, so a row keeps its old
    // colour until it is drawn again after the panel changes; that is why the error handler
    // redraws the row.
    grKredsoplysninger->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &, QColor &, QColor &Tekst) {
            if (fmErrorPanel->HarFejl() && Obj && Obj == AktuelKreds())
                Tekst = kFejlFarve;
        });
    // The grid is still on the old row here, which is what the comparison with Row() uses. The
    // zero timer puts the update off until the selection is over and the controller holds the new
    // row. A move within the same row changes no button and is skipped.
    grKredsoplysninger->SetOnSelectCell([this](QObject *, int, int ARow, bool &) {
        if (ARow != grKredsoplysninger->Row())
            QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
    });
    DimensionLinier::OpsaetGrid(grKredsoplysninger, pocKredsoplysninger, pmKredsoplysninger, 240);
    grKredsoplysninger->SetKOVEditable(HarRet());
    grKredsoplysninger->SetKOVMaintainEmptyLine(HarRet());
    // The fetch controller works on a raw pointer to FFag, so it must go first: it is declared
    // after FFag, and the destructor resets it explicitly.
    FHentning = std::make_unique<TSimpleFetchGridController>(grKredsoplysninger, FFag.get());

    fokusKredsoplysninger = new TQ27GridFokusController(this);
    fokusKredsoplysninger->setObjectName(QStringLiteral("fokusKredsoplysninger"));
    fokusKredsoplysninger->SetKOVObjectController(pocKredsoplysninger);
    fokusKredsoplysninger->SetKOVGrid(grKredsoplysninger);
    fokusKredsoplysninger->Loaded();

    // The save to the server happens here, after the session has taken the row's edits. RydFejl is
    // reached only when the save did not throw, so an earlier error stays visible until a save
    // succeeds.
    esKredsoplysninger->SetOnKOVPostCommit([this](QObject *) {
        if (TKredsoplysningerStateCO *kreds = AktuelKreds()) {
            const TTimeglas timeglas;
            // A new district whose answer was lost is looked for before the save goes again: its repeat would be
            // refused as a number taken.
            GemEnGang([kreds] { SystemKlasse()->sikkerhedFacade()->gemKredsoplysninger(kreds); },
                [kreds] { return SystemKlasse()->sikkerhedFacade()->kredsoplysningerGemt(kreds); });
            fmErrorPanel->RydFejl();
        }
        // Put off until the commit has ended. A new district then counts as stored, and "Ny kreds"
        // can open again.
        QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
    });
    esKredsoplysninger->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        VisFejl(fmErrorPanel, Fejl, Obj);
        if (const int index = grKredsoplysninger->GetObjectList()->IndexOf(Obj); Obj && index >= 0)
            grKredsoplysninger->RedrawRow(index);
        UpdateControlStates();
        Handled = true;
    });
    connect(pbNy, &QPushButton::clicked, this, [this] { NyKreds(); });
    connect(pbSlet, &QPushButton::clicked, this, [this] { Slet(); });
    connect(pbLuk, &QPushButton::clicked, this, [this] { pbLukClick(); });
    SetFirstControl(grKredsoplysninger);

    // Reload and first read are the same call. The read stands after the handlers are set, so that
    // the rows it brings are drawn and selected under the rules above.
    SaetGenindlaesning([this] { KaldOgVisFejl(fmErrorPanel, [this] { FHentning->genlaesLinie(0); }); });
    KaldOgVisFejl(fmErrorPanel, [this] { FHentning->genlaesLinie(0); });
    UpdateControlStates();
}

// Takes the links apart before the rows go: the fetch controller, then the controller's current
// object, then the grid's link to the controller, and the list last. The widgets are children and
// die in the base class, after the members of this class, so nothing may still lead from them to
// FFag or FHentning by then.
TfrmKredsoplysninger::~TfrmKredsoplysninger()
{
    FHentning.reset();
    pocKredsoplysninger->SetObject(nullptr);
    grKredsoplysninger->SetKOVLookupObjectController(nullptr);
    grKredsoplysninger->ClearList();
}

// The answer is true however the dialog was closed, so it does not tell a caller whether something
// was changed.
bool TfrmKredsoplysninger::VisKredsoplysninger()
{
    const std::unique_ptr<TfrmKredsoplysninger> dialog(
        TfrmQ27Dialog::Create<TfrmKredsoplysninger>(SystemKlasse()->Hovedvindue()));
    dialog->exec();
    return true;
}

// Null when no row is current or the object is of another class, so the result must be tested
// before use.
TKredsoplysningerStateCO *TfrmKredsoplysninger::AktuelKreds() const
{
    return dynamic_cast<TKredsoplysningerStateCO *>(pocKredsoplysninger->CurrentObject());
}

bool TfrmKredsoplysninger::HarRet()
{
    return SystemKlasse()->aktuelBrugertype() == 10;
}

// Number and kind of office are fixed once the district is stored. On a stored district that is
// not an OKONOMI_KONTOR, kredsNummer, kredsensType and kredsIDLandmand are closed, while navn and
// kredsID stay open.
bool TfrmKredsoplysninger::MaaRedigere(const TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    if (!HarRet())
        return false;
    if (Egenskab == QLatin1String("kredsNummer") || Egenskab == QLatin1String("kredsensType"))
        return !ErGemt(Obj);
    if (Egenskab == QLatin1String("kredsIDLandmand")) {
        const auto *kreds = dynamic_cast<const TKredsoplysningerStateCO *>(Obj);
        // An object that is null or of another class has no kind to test, so the field is left
        // open.
        return !kreds || kreds->kredsensType() == sikkerhed::KredsType::OKONOMI_KONTOR;
    }
    return true;
}

void TfrmKredsoplysninger::NyKreds()
{
    // The shortcut can come before a postponed update has run. The state is therefore worked out
    // anew, and the action's enabled flag serves as the rule; Slet and Fortryd begin the same way.
    UpdateControlStates();
    if (!pmiNyKreds->isEnabled())
        return;
    FHentning->nyLinie();
    grKredsoplysninger->setFocus();
    UpdateControlStates();
}

void TfrmKredsoplysninger::Slet()
{
    UpdateControlStates();
    if (!pmiSletKredsoplysninger->isEnabled())
        return;
    // Drops an open cell editor, so that its text is not written to a row about to be deleted.
    grKredsoplysninger->CancelCellEdit();
    TKredsoplysningerStateCO *kreds = AktuelKreds();
    fmErrorPanel->RydFejl();
    if (!KaldOgVisFejl(fmErrorPanel, [this] { FHentning->sletMarkeredeLinier(); },
            {.Ryd = true, .Obj = kreds, .KastUdenFejl = false})) {
        UpdateControlStates();
        // After a failed delete the row is normally still in the list and is redrawn to take the
        // error colour; an index of -1 means it is gone.
        if (const int index = grKredsoplysninger->GetObjectList()->IndexOf(kreds); index >= 0)
            grKredsoplysninger->RedrawRow(index);
    }
    grKredsoplysninger->setFocus();
    UpdateControlStates();
}

void TfrmKredsoplysninger::Fortryd()
{
    UpdateControlStates();
    if (!pmiFortryd->isEnabled())
        return;
    if (TKredsoplysningerStateCO *kreds = AktuelKreds()) {
        grKredsoplysninger->CancelCellEdit();
        // Brings back the current row alone. The cell editor is closed first, or its text could
        // land on the restored row.
        FHentning->genvisLinie(kreds);
    }
    fmErrorPanel->RydFejl();
    UpdateControlStates();
}

void TfrmKredsoplysninger::pbLukClick()
{
    // Closing waits for the current row: when it cannot be stored, the dialog stays open and the
    // user can correct or undo it.
    if (grKredsoplysninger->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

void TfrmKredsoplysninger::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // The grid is null until the constructor has built the layout, and this method can be called
    // before that.
    if (!grKredsoplysninger)
        return;
    const bool ret = HarRet();
    const TKredsoplysningerStateCO *kreds = AktuelKreds();
    // While the current district is itself unstored no further one can be added; it must be saved
    // or undone first.
    pmiNyKreds->setEnabled(ret && (!kreds || ErGemt(kreds)));
    pmiSletKredsoplysninger->setEnabled(ret && kreds);
    pmiFortryd->setEnabled(ret);
    pbNy->setEnabled(pmiNyKreds->isEnabled());
    pbSlet->setEnabled(pmiSletKredsoplysninger->isEnabled());
}

bool TfrmKredsoplysninger::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
