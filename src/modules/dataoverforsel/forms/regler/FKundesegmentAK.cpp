/*
 * Keeps a list of customer segments in one editable grid and sends each change to the server row
 * by row. The constructor loads the list through HentSegmenter. When the edit session has
 * committed a row, its post-commit handler asks SkalGemmes and passes the segment to GemObjekt,
 * which runs the save inside GemRegel. Deleting goes to the server first and touches the grid only
 * if that succeeds. Segments with a new ID exist in the grid alone, so deleting or undoing them
 * takes a path of its own.
 */
#include "modules/dataoverforsel/forms/regler/FKundesegmentAK.h"

#include <memory>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/KundesegmentStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"

using namespace Q27Layout;

namespace {

// OpretKolonner finds the segmentType column by this name and uses the result without a test, so
// the two must be changed together.
const TQ27Kolonne kKundesegmentKolonner[] = {
    {"Navn", "", "segmentNavn", tyString, 200, 50, 0, 0, taLeftJustify, true},
    {"Type", "", "segmentType", tyString, 40, 10, 0, 0, taLeftJustify, true},
    {"Reference nr", "", "referenceNr", tyInteger, 80, 7, 6, 0, taRightJustify, true},
    {"Kan ikke kombineres", "", "kanIkkeKombineres", tyBoolean, 120, 1, 0, 0, taCenter, true},
    {"Sortering", "", "sortering", tyInteger, 60, 3, 2, 0, taRightJustify, true},
    {"Ajourført", "Dato", "ajourDato", tyDate, 75},
    {"-", "Initialer", "ajourIni", tyString, 60, 10},
};

} // namespace

TfrmKundesegmentAK::TfrmKundesegmentAK(QWidget *Owner)
    : TfrmSuperAK(Owner)
{
    setObjectName(QStringLiteral("frmKundesegmentAK"));
    setWindowTitle(QStringLiteral("Kundesegmenter"));
    lbFormTitel->setText(QStringLiteral("Kundesegment"));
    setProperty("HelpContext", HelpContext);

    // The order matters: OpretKolonner needs pmMaster from OpretMenuer and grMaster from Build.
    // The menu handlers read grMaster first when they are triggered, so they can be made before
    // the grid.
    OpretMenuer();
    Build(panMain, Column({Q27_CONTROL(grMaster).MinimumSize(860, 300).Stretch(1)}).Margins(0),
        {Q27_CONTROLLER(pocMain).Class<TKundesegmentStateCO>().Session(Q27_SESSION(esMain))});
    btnLuk->setText(QStringLiteral("L&uk"));
    OpretKolonner();
    SaetHjaelpMenuTekst(QString::fromUtf8("H&jælp til Kundesegmenter"));

    esMain->SetOnKOVPostCommit([this](QObject *) {
        TKundesegmentStateCO *segment = AktueltSegment();
        if (segment && SkalGemmes(segment))
            GemObjekt(segment);
    });
    // The error handed in comes first, otherwise the one kept on the object; with neither,
    // VisEllerRydFejl gets null. The session is told in all cases that the error is handled.
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        VisEllerRydFejl(Fejl ? Fejl : (Obj ? Obj->Error() : nullptr));
        grMaster->RedrawCurrentRow();
        Handled = true;
    });
    SetFirstControl(grMaster);
    // Loaded last, when the grid has its columns and the session its handlers.
    HentSegmenter();
    SaetGenindlaesning([this] { HentSegmenter(); });
}

TfrmKundesegmentAK::~TfrmKundesegmentAK()
{
    pocMain->SetObject(nullptr);
    grMaster->SetKOVLookupObjectController(nullptr);
    grMaster->ClearList();
}

int TfrmKundesegmentAK::VisKundesegmenter(QWidget *Owner)
{
    const std::unique_ptr<TfrmKundesegmentAK> skaerm(TfrmQ27Dialog::Create<TfrmKundesegmentAK>(Owner));
    return skaerm->exec();
}

void TfrmKundesegmentAK::OpretMenuer()
{
    mniSletLinie = Handling(this, "mniSletLinie")
                       .Dialog()
                       .Caption(QStringLiteral("Slet linie"))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                       .Menu(mniRediger)
                       .IFormen()
                       .Kald([this] {
                           // Ctrl+Del works in the whole form, so the focus test keeps it from
                           // deleting a segment while the user is elsewhere. The popup item needs
                           // no test, as it belongs to the grid.
                           if (grMaster->HarFokus())
                               SletLinie();
                       });
    mniIndsaetLinje = Handling(this, "mniIndsaetLinje")
                          .Caption(QString::fromUtf8("Indsæt linje"))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_I))
                          .Menu(mniRediger)
                          .IFormen()
                          .Kald([this] { IndsaetLinie(); });

    pmMaster = new QMenu(this);
    pmMaster->setObjectName(QStringLiteral("pmMaster"));
    // The text after the tab is merely shown as a shortcut. The key itself sits on
    // mniIndsaetLinje; registering it on both would make it ambiguous to Qt, and neither action
    // would run.
    pmiIndsaetLinie = Handling(this, "pmiIndsaetLinie")
                          .Caption(QString::fromUtf8("Indsæt linie\tCtrl+I"))
                          .Menu(pmMaster)
                          .Kald([this] { IndsaetLinie(); });
    pmiSletLinie = Handling(this, "pmiSletLinie")
                       .Dialog()
                       .Caption(QStringLiteral("Slet linie\tCtrl+Del"))
                       .Menu(pmMaster)
                       .Kald([this] { SletLinie(); });
    pmiFortryd = Handling(this, "pmiFortryd").Caption(QStringLiteral("Fortryd\tCtrl+Z")).Menu(pmMaster).Kald([this] {
        FortrydLinie();
    });
    // Removes the connections from the button to this form, so one click does not undo twice. The
    // new handler calls the base version by its qualified name, because the override would add the
    // focus test that the button must avoid.
    disconnect(btnFortryd, nullptr, this, nullptr);
    // The button undoes the row wherever the focus is.
    connect(btnFortryd, &QPushButton::clicked, this, [this] {
        TfrmSuperAK::mniFortrydClick();
        FortrydLinie();
    });
}

void TfrmKundesegmentAK::OpretKolonner()
{
    TQ27Grid *grid = grMaster;
    TilfoejKolonner(grid, kKundesegmentKolonner);
    TObjectColumn *type = grid->FindColumn(QStringLiteral("segmentType"));
    type->ColButtonStyle = cbsCombo;
    type->ComboItems = {QStringLiteral("K"), QStringLiteral("T")};
    type->ComboStyle = gcsDropDown;
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocMain);
    // Together with the post-commit handler this gives the saving: a commit made by the grid leads
    // straight to GemObjekt.
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(true);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetPopupMenu(pmMaster);
    grid->SetDefaultRowHeight(21);
}

TKundesegmentStateCO *TfrmKundesegmentAK::AktueltSegment() const
{
    return dynamic_cast<TKundesegmentStateCO *>(pocMain->CurrentObject());
}

void TfrmKundesegmentAK::HentSegmenter()
{
    TKOVError *fejl = nullptr;
    TKOVObjectList *liste = nullptr;
    {
        const TTimeglas timeglas;
        liste = TFacadeControllerAK::MedFejl(fejl, static_cast<TKOVObjectList *>(nullptr), [] {
            return TFacadeControllerAK::Gentaget(
                [](TDataoverforselFacadeCO *F) { return F->listAlleKundesegmenter(); });
        });
    }
    // Takes ownership of the error so that it is deleted on return; a null error means the read
    // went well.
    const std::unique_ptr<TKOVError> vis(fejl);
    VisEllerRydFejl(vis.get());
    // The marks for unsaved rows concern objects that the reload replaces, so they go first.
    GlemAlleIkkeGemte();
    grMaster->GenindlaesListe(liste);
    if (liste)
        FreeAndNilObjectList(liste);
}

bool TfrmKundesegmentAK::GemObjekt(TKOVForretningsKlasse *Obj)
{
    auto *segment = dynamic_cast<TKundesegmentStateCO *>(Obj);
    // An object of another type has nothing to save here and counts as saved.
    if (!segment)
        return true;
    const bool gemt = GemRegel(segment, [this, segment](TMultiError *&, TMultiError *&) {
        // A new segment whose answer was lost is looked for before the save goes again: the server would number
        // its repeat as one more segment.
        TKundesegmentStateCO *svar = nullptr;
        GemEnGang([&] { svar = TFacadeControllerAK::GetFacade()->saveKundesegment(segment); },
            [&] {
                // If the segment turns out to be stored, svar becomes the segment itself, so
                // GemRegel receives an answer as after an ordinary save. Null sends the answer
                // "not found" back to GemEnGang.
                svar = TFacadeControllerAK::GetFacade()->kundesegmentGemt(segment, grMaster->GetObjectList()) ? segment
                                                                                                              : nullptr;
                return svar != nullptr;
            });
        return svar;
    });
    grMaster->RedrawCurrentRow();
    return gemt;
}

void TfrmKundesegmentAK::IndsaetLinie()
{
    TKundesegmentStateCO *ny = CreateNew<TKundesegmentStateCO>();
    // Releases the reference from CreateNew when the method ends; the row in the grid has to live
    // on a reference of its own.
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    IndsaetObjektIGrid(grMaster, ny);
    grMaster->setFocus();
}

void TfrmKundesegmentAK::SletLinie()
{
    TKundesegmentStateCO *segment = AktueltSegment();
    if (!segment)
        return;
    // Keeps the segment alive until the end, since RemoveObject takes it out of the grid while it
    // is still in use here.
    segment->IncRefCount();
    const auto frigiv = qScopeGuard([segment] { TKOVForretningsKlasse::Free(segment); });
    if (!TKOVCorbaObject::IsNewID(segment)) {
        TKOVError *fejl = nullptr;
        {
            const TTimeglas timeglas;
            TFacadeControllerAK::MedFejl(fejl, false, [&] {
                TMultiError *spoergsmaal = nullptr;
                TMultiError *fejlliste = nullptr;
                FacadeController()->deleteKundesegment(segment, spoergsmaal, fejlliste);
                return true;
            });
        }
        const std::unique_ptr<TKOVError> vis(fejl);
        // A failed delete leaves the row, its edits and its marks untouched, with the error in the
        // panel.
        if (vis) {
            VisFejl(fmErrorPanel, vis.get());
            return;
        }
    }
    // The unsaved mark, the cell editor and the session's changes are dropped before the row goes,
    // so that nothing is left to commit for a segment that has been removed.
    GlemIkkeGemt(segment);
    grMaster->CancelCellEdit();
    esMain->Rollback();
    grMaster->RemoveObject(segment);
    grMaster->RedrawList();
}

void TfrmKundesegmentAK::mniFortrydClick()
{
    TfrmSuperAK::mniFortrydClick();
    if (grMaster->HarFokus())
        FortrydLinie();
}

void TfrmKundesegmentAK::FortrydLinie()
{
    // A new segment that is undone should no longer count as waiting to be saved. A segment with a
    // server ID does not get this call.
    if (TKundesegmentStateCO *segment = AktueltSegment(); segment && TKOVCorbaObject::IsNewID(segment))
        GlemIkkeGemt(segment);
    esMain->Rollback();
    grMaster->CancelCellEdit();
    grMaster->RedrawCurrentRow();
}
