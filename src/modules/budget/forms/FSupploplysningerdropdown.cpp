/*
 * Shows the allowed values of the supplementary items in one grid and saves them row by row. Fyld
 * reads the list into FPoster and the grid; an edit runs in the session esMain, whose post-commit
 * hook calls Gem, which passes the current row to GemValgmulighed. New rows are inserted under the
 * same session, while a deletion goes straight to the budget facade. KtRedigerbar decides both
 * which cells open and which are grey, so the two can't disagree.
 */
#include "modules/budget/forms/FSupploplysningerdropdown.h"

#include <memory>

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "controls/FormUtil.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27GridOpsaetning.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/ValgmulighedStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"

using namespace Q27Layout;

namespace {

const QColor kKtGraa(0xEA, 0xEA, 0xEA);

TValgmulighedStateCO *KtPostAf(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TValgmulighedStateCO *>(Obj);
}

// The prefix [NEW] in the object ID marks a row that isn't stored yet, which is why
// SletDropdowntekst skips the server for it. Null gives false, so AktuelPost() can be passed
// without a check.
bool KtErNy(const TKOVForretningsKlasse *Obj)
{
    return Obj && Obj->ObjectID().startsWith(QLatin1String("[NEW]"));
}

// An entry's item text and clearing code are given when it is made.
bool KtRedigerbar(TKOVForretningsKlasse *Obj, const QString &Egenskab)
{
    // The right comes first: without it no column opens, not even on a new row.
    if (!TfrmSupploplysningerdropdown::HarRet())
        return false;
    // On a stored row sekvens can be edited but aflKode can't; on a row whose ID starts with [NEW]
    // both can. A null Obj locks nothing here.
    return !(
        Obj && !KtErNy(Obj) && (Egenskab == QLatin1String("referenceTekst") || Egenskab == QLatin1String("aflKode")));
}

} // namespace

TfrmSupploplysningerdropdown::TfrmSupploplysningerdropdown(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmSupploplysningerdropdown"));
    setWindowTitle(QStringLiteral("Suppl. oplysninger opret kodetabel"));
    setProperty("HelpContext", HelpContext);

    // The control members are null until Build has run, so everything that touches them has to
    // come after it.
    Build(this,
        Column({
            Row({Field(QString::fromUtf8("&Gå til Referencenr"), Q27_CONTROL(edGaaTil).MinimumWidth(70)), Stretch()}),
            Q27_CONTROL(grMain).MinimumSize(700, 320).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnOK).Caption("OK").Default()}),
        }),
        {Q27_CONTROLLER(pocMain).Class<TValgmulighedStateCO>().Session(Q27_SESSION(esMain))});
    fmErrorPanel->SkjulPanel();
    // At most six digits. The validator also accepts an empty field, which GaaTilReferencenr then
    // turns away because toInt fails on it.
    edGaaTil->setMaxLength(6);
    edGaaTil->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edGaaTil));
    edGaaTil->installEventFilter(this);
    // Qt::ToolTip makes the label a window of its own, so VisAjourfoert has to place it in screen
    // coordinates.
    hintAjour = new QLabel(this, Qt::ToolTip);
    hintAjour->setObjectName(QStringLiteral("hintAjour"));
    hintAjour->hide();

    mniNy = Handling(this, "mniNy")
                .Caption(QStringLiteral("N&y dropdowntekst"))
                .Genvej(Qt::CTRL | Qt::Key_Y)
                .Kald([this] { NyDropdowntekst(); });
    mniSlet = Handling(this, "mniSlet")
                  .Caption(QStringLiteral("&Slet dropdowntekst"))
                  .Genvej(Qt::CTRL | Qt::Key_Delete)
                  .Kald([this] { SletDropdowntekst(); });
    mniFortryd
        = Handling(this, "mniFortryd").Caption(QStringLiteral("&Fortryd")).Genvej(Qt::CTRL | Qt::Key_Z).Kald([this] {
              Fortryd();
          });
    mniVisAjourfoert = Handling(this, "mniVisAjourfoert")
                           .Caption(QStringLiteral("Vis &ajourført"))
                           .Genvej(Qt::CTRL | Qt::Key_A)
                           .Kald([this] { VisAjourfoert(); });
    // OK has no save of its own: it pushes the pending row through, and the dialog stays open if
    // the grid refuses that row.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (grMain->UpdateCurrentRow())
            done(Q27ModalResult::mrOk);
    });

    static const TQ27Kolonne kolonner[] = {
        {"Referencenr.", "", "referenceNr", tyInteger, 85, 6, 6, 0, taRightJustify, true},
        {"Tekst", "", "referenceTekst", tyString, 220, 60, 0, 0, taLeftJustify, true},
        {"Aflusningskode", "", "aflKode", tyInteger, 95, 2, 2, 0, taRightJustify, true},
        {"Sekvens", "", "sekvens", tyInteger, 60, 2, 2, 0, taRightJustify, true},
        {"Værdi", "", "refVaerdi", tyInteger, 55, 2, 2, 0, taRightJustify, true},
        {"Kodetekst", "", "tekst", tyString, 260, 50, 0, 0, taLeftJustify, true},
    };
    TilfoejKolonner(grMain, kolonner);
    OpsaetRedigerbartGrid(grMain, pocMain, true);
    // The order in which the keys are added is their rank. Reference number, sequence and value
    // (12,2,1), (12,1,5), (12,1,3) are thus shown as (12,1,3), (12,1,5), (12,2,1).
    for (const char *noegle : {"referenceNr", "sekvens", "refVaerdi"})
        grMain->KOVSortCollection()->AddSort(QLatin1String(noegle), soAscending);
    grMain->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = KtRedigerbar(Obj, Egenskab);
    });
    grMain->SetOnKOVCellColors([](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (!KtRedigerbar(Obj, Egenskab))
            Baggrund = kKtGraa;
    });
    esMain->SetOnKOVPostCommit([this](QObject *) { Gem(); });
    VisRaekkefejl(esMain, fmErrorPanel);
    // The hint tells about one row, so it goes away as soon as the controller reports a change.
    pocMain->SetOnKOVChange([this](QObject *) { hintAjour->hide(); });
    // The first load waits until columns, sort keys and hooks are in place; the same load is then
    // registered for reloading.
    Fyld();
    SetFirstControl(grMain);
    SaetGenindlaesning([this] { Fyld(); });
}

// The grid is a child widget and outlives this body, so it must let go of the controller and the
// rows before FPoster is freed.
TfrmSupploplysningerdropdown::~TfrmSupploplysningerdropdown()
{
    grMain->SetKOVLookupObjectController(nullptr);
    grMain->ClearList();
    FreeAndNilObjectList(FPoster);
}

void GemValgmulighed(TValgmulighedStateCO *Post)
{
    GemEnGang([Post] { SystemKlasse()->BudgetFacade()->saveValgmulighed(Post, Post->ObjectID()); },
        [Post] { return SystemKlasse()->BudgetFacade()->valgmulighedGemt(Post); });
}

void TfrmSupploplysningerdropdown::VisSupploplysningerDropdown()
{
    const std::unique_ptr<TfrmSupploplysningerdropdown> dialog(
        TfrmQ27Dialog::Create<TfrmSupploplysningerdropdown>(Hovedvindue()));
    dialog->exec();
}

void TfrmSupploplysningerdropdown::Fyld()
{
    fmErrorPanel->RydOgSkjul();
    // Stays null if the call fails; the error is then in the panel, and the null list still
    // replaces the old one below.
    TKOVObjectList *poster = nullptr;
    KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        poster = MedGenforsoeg([] { return SystemKlasse()->BudgetFacade()->listValgmuligheder(); });
    });
    // The new list is shown before the old one is freed, because the grid uses the old objects
    // until then. FPoster owns the list from here on.
    grMain->ShowList(poster);
    FreeAndNilObjectList(FPoster);
    FPoster = poster;
}

TValgmulighedStateCO *TfrmSupploplysningerdropdown::AktuelPost() const
{
    return KtPostAf(pocMain->CurrentObject());
}

bool TfrmSupploplysningerdropdown::HarRet()
{
    return HarOpdateringsAdgang(QLatin1Char('K'), false);
}

void TfrmSupploplysningerdropdown::Gem()
{
    TValgmulighedStateCO *post = AktuelPost();
    if (!post)
        return;
    // If the object doesn't accept the values, the error is shown against it and nothing is sent
    // to the server.
    if (!pocMain->UpdateObject()) {
        VisFejl(fmErrorPanel, nullptr, post);
        return;
    }
    const TTimeglas timeglas;
    // An exception from the save passes through this method, so the panel is cleared and the row
    // redrawn only after a save that raised nothing.
    GemValgmulighed(post);
    fmErrorPanel->RydOgSkjul();
    grMain->RedrawCurrentRow();
}

void TfrmSupploplysningerdropdown::NyDropdowntekst()
{
    // The checks run from left to right: UpdateCurrentRow, which can trigger a save, is reached
    // only with the right and when the current row isn't itself new.
    if (!HarRet() || KtErNy(AktuelPost()) || !grMain->UpdateCurrentRow())
        return;
    auto *ny = CreateNew<TValgmulighedStateCO>();
    const TKOVObjectList *liste = grMain->GetObjectList();
    const int antal = liste ? liste->Count() : 0;
    const int aktuel = grMain->Row() - grMain->FixedRows();
    // With five rows, current index 2 gives 3, just after it, while the last row, index 4, gives
    // 4. A position outside the list gives the count, which is 0 for an empty list.
    const int indeks = aktuel < 0 || aktuel >= antal ? antal : (aktuel == antal - 1 ? aktuel : aktuel + 1);
    {
        const TKOVSessionScope session(esMain);
        grMain->InsertObject(ny, indeks, true, true);
    }
    // Gives up the reference held here; the row in the grid lives on by the list's own.
    TKOVForretningsKlasse::Free(ny);
    grMain->setFocus();
}

void TfrmSupploplysningerdropdown::SletDropdowntekst()
{
    TValgmulighedStateCO *post = AktuelPost();
    if (!post || !HarRet())
        return;
    // Ends the cell edit first, so that a half-typed value isn't carried into the deletion.
    grMain->CancelCellEdit();
    // For a new row the call does nothing and succeeds, so the row is only taken out of the grid.
    // If the server refuses, the row stays and the panel shows why.
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                if (!KtErNy(post))
                    SystemKlasse()->BudgetFacade()->deleteValgmulighed(post);
            },
            {.Ryd = true, .Obj = post, .KastUdenFejl = false}))
        return;
    // The mark is cleared before the removal, so the deleted row isn't taken for one that still
    // has changes to save.
    grMain->ClearRowModified();
    grMain->RemoveObject(post);
    grMain->setFocus();
}

void TfrmSupploplysningerdropdown::Fortryd()
{
    fmErrorPanel->RydOgSkjul();
    // The cell editor closes before the rollback, and the redraw comes last so that it shows the
    // restored values.
    grMain->CancelCellEdit();
    esMain->Rollback();
    grMain->RedrawCurrentRow();
}

void TfrmSupploplysningerdropdown::VisAjourfoert()
{
    const TValgmulighedStateCO *post = AktuelPost();
    if (!post)
        return;
    hintAjour->setText(QString::fromUtf8("Ajourført af:\n") + post->ajourIni() + QLatin1Char(' ')
        + post->ajourDato()->AsPresentation());
    hintAjour->setFixedSize(800, 30);
    const QRect celle = grMain->CellRect(grMain->Col(), grMain->Row());
    // The cell's rectangle is relative to the grid; the hint goes one pixel below its bottom edge,
    // converted to screen coordinates.
    hintAjour->move(grMain->mapToGlobal(QPoint(celle.left(), celle.bottom() + 1)));
    hintAjour->show();
}

void TfrmSupploplysningerdropdown::GaaTilReferencenr()
{
    bool ok = false;
    // Compared as a number, so "0012" finds 12. Empty text leaves ok false and the loop never
    // starts.
    const int nummer = edGaaTil->text().trimmed().toInt(&ok);
    const TKOVObjectList *liste = grMain->GetObjectList();
    for (int i = 0; ok && liste && i < liste->Count(); ++i) {
        if (KtPostAf(liste->Objects(i))->referenceNr() == nummer) {
            grMain->setFocus();
            // List index i is grid row FixedRows() + i: with one fixed row, index 3 is row 4.
            // Without a match the method ends and the focus stays where it was.
            grMain->GotoCell(grMain->Col(), grMain->FixedRows() + i);
            return;
        }
    }
}

void TfrmSupploplysningerdropdown::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const TValgmulighedStateCO *post = AktuelPost();
    // Closed while the current row is new, the same rule NyDropdowntekst checks for itself.
    mniNy->setEnabled(HarRet() && !KtErNy(post));
    mniSlet->setEnabled(post && HarRet());
    TSplitterController::OpdaterFejlpanelOgGrid(grMain, nullptr, fmErrorPanel);
}

bool TfrmSupploplysningerdropdown::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

bool TfrmSupploplysningerdropdown::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == edGaaTil && Event->type() == QEvent::KeyPress) {
        const int tast = static_cast<QKeyEvent *>(Event)->key();
        if (tast == Qt::Key_Return || tast == Qt::Key_Enter) {
            GaaTilReferencenr();
            // The key is used up here; passed on, it would reach the dialog and press the default
            // button OK.
            return true;
        }
    }
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}
