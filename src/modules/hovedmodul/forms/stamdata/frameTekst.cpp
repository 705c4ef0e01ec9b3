/*
 * Edits a list of text lines in a grid and sends the whole list to the server after a
 * confirmation. Changes pass through two sessions: FLinieSession holds those of the current line
 * and hands them to esTekst, which Gem commits once the server call has succeeded. Indlaes fills
 * the grid, and the menu commands work on the current line or the open cell editor. Deletions are
 * tracked apart from the sessions, in FSlettet.
 */
#include "modules/hovedmodul/forms/stamdata/frameTekst.h"

#include <memory>

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include "controls/Q27Dialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/bankdata/forms/BankdataOpsaetning.h"
#include "modules/hovedmodul/businessclasses/StamdataTekstStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/hovedmodul/forms/stamdata/StamdataSide.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

TfmTekst::TfmTekst(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("fmTekst"));
    setProperty("HelpContext", HelpContext);

    const auto tekst = Q27_SESSION(esTekst);
    // A line's changes go to esTekst when the cursor leaves it, so that a line can be restored alone.
    pocTekst = StamdataSide::OpretController(
        this, "pocTekst", QStringLiteral("TStamdataTekstStateCO"), FLinieSession, "esTekstLinie");
    FLinieSession->SetKOVEditSession(esTekst);

    Build(this, Column({Q27_CONTROL(grTekst).MinimumSize(560, 200).Stretch(1)}).Margins(0), {tekst});

    static const TQ27Kolonne kolonner[] = {
        {"Tekst", "", "tekst", tyString, 540, TekstLaengde, 0, 0, taLeftJustify, true},
    };
    TilfoejKolonner(grTekst, kolonner);
    grTekst->Loaded();
    grTekst->SetKOVLookupObjectController(pocTekst);
    grTekst->SetKOVAutoCommit(true);
    grTekst->SetKOVEditable(true);
    grTekst->SetKOVMaintainEmptyLine(true);
    grTekst->SetKOVMultipleNewObjects(true);
    // The right is looked up when a row is about to be edited, not once at construction.
    // SaetTilstand applies the same test to the menu's actions.
    grTekst->SetOnKOVRowEditAllowed(
        [](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = HarOpdateringsAdgang(QLatin1Char('E'), false); });

    pmTekst = new QMenu(this);
    pmTekst->setObjectName(QStringLiteral("pmTekst"));
    const auto punkt = [this](const char *Navn, const QString &Caption, const QKeySequence &Genvej) {
        QAction *a = Handling(this, Navn).Caption(Caption).Shortcut(Genvej).Menu(pmTekst);
        // Together with adding the action to the grid, this makes the keys work while the grid or
        // its cell editor has the focus. A window-wide Ctrl+C, Ctrl+V or Ctrl+X could clash with
        // the other edits of the screen.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        grTekst->addAction(a);
        return a;
    };
    mniNyLinie = punkt("mniNyLinie", QStringLiteral("N&y linie"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    mniSletLinie = punkt("mniSletLinie", QStringLiteral("&Slet linie"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    mniKopiTekst = punkt("mniKopiTekst", QStringLiteral("&Kopi tekst"), QKeySequence(Qt::CTRL | Qt::Key_C));
    mniIndsaetTekst = punkt("mniIndsaetTekst", QString::fromUtf8("&Indsæt tekst"), QKeySequence(Qt::CTRL | Qt::Key_V));
    mniKlipTekst = punkt("mniKlipTekst", QStringLiteral("K&lip tekst"), QKeySequence(Qt::CTRL | Qt::Key_X));
    mniFortrydLinie = punkt("mniFortrydLinie", QStringLiteral("&Fortryd linie"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(mniNyLinie, &QAction::triggered, this, [this] { NyLinie(); });
    connect(mniSletLinie, &QAction::triggered, this, [this] { SletLinie(); });
    connect(mniKopiTekst, &QAction::triggered, this, [this] { KopierTekst(); });
    connect(mniIndsaetTekst, &QAction::triggered, this, [this] { IndsaetTekst(); });
    connect(mniKlipTekst, &QAction::triggered, this, [this] { KlipTekst(); });
    connect(mniFortrydLinie, &QAction::triggered, this, [this] { FortrydLinie(); });
    grTekst->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the grid's coordinates, while popup needs screen coordinates.
    connect(grTekst, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &Sted) { pmTekst->popup(grTekst->mapToGlobal(Sted)); });
    // Comes last because it walks through all six actions, which must exist by then.
    SaetTilstand();
}

TfmTekst::~TfmTekst()
{
    // The controller gives up its line and the grid its controller before the list is cleared, so
    // that no line is still on show through them when the list goes.
    pocTekst->SetObject(nullptr);
    grTekst->SetKOVLookupObjectController(nullptr);
    grTekst->ClearList();
}

void TfmTekst::Initialiser(TfmErrorPanel *Panel)
{
    FFejlpanel = Panel;
}

TStamdataTekstStateCO *TfmTekst::AktuelLinie() const
{
    // Null when the grid has no current line; SletLinie then does nothing.
    return dynamic_cast<TStamdataTekstStateCO *>(grTekst->GetCurrentObject());
}

void TfmTekst::SaetTilstand()
{
    const bool ret = HarOpdateringsAdgang(QLatin1Char('E'), false);
    for (QAction *a : {mniNyLinie, mniSletLinie, mniKopiTekst, mniIndsaetTekst, mniKlipTekst, mniFortrydLinie})
        a->setEnabled(ret);
}

void TfmTekst::Indlaes()
{
    TSystemKlasse *system = SystemKlasse();
    const int kreds = system->aktuelKredsnr();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    TKOVObjectList *linier = nullptr;
    // After a failed read the grid keeps its lines and FSlettet its value, so a deletion not yet
    // saved is still known.
    if (!StamdataSide::Kald(
            FFejlpanel, [&] { linier = system->stamoplysningerFacade()->hentStamdataTekst(kreds, systemNummer); }))
        return;
    FSlettet = false;
    if (linier)
        grTekst->ShowList(linier);
    else
        grTekst->RydListe();
    // The fetched list is released here after both branches, also when it is null.
    FreeAndNilObjectList(linier);
    SaetTilstand();
}

bool TfmTekst::Gem()
{
    // The current line's edits reach esTekst only when the line is left, so they are brought in
    // first. Otherwise HasChanges could miss what the user has just typed.
    grTekst->UpdateCurrentRow();
    if (!esTekst->HasChanges() && !FSlettet)
        return true;
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), BekraeftGem, QString()));
    spoergsmaal->SetStyle(33);
    spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
    if (SystemKlasse()->ShowError(spoergsmaal.get(), grTekst) != Q27ModalResult::mrOk) {
        grTekst->CancelCellEdit();
        esTekst->Rollback();
        // Lines added or deleted go too: the page shows the stored lines again.
        Indlaes();
        return true;
    }
    TSystemKlasse *system = SystemKlasse();
    const int kreds = system->aktuelKredsnr();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    // The grid's full list is sent, not just the changed lines. If the call fails, esTekst stays
    // uncommitted and FSlettet stays set, so the next Gem asks and tries again.
    if (!StamdataSide::Kald(FFejlpanel,
            [&] { system->stamoplysningerFacade()->saveStamdataTekst(kreds, systemNummer, grTekst->GetObjectList()); }))
        return false;
    esTekst->Commit();
    FSlettet = false;
    return true;
}

void TfmTekst::NyLinie()
{
    BankdataOpsaetning::IndsaetNy(grTekst, CreateNew<TStamdataTekstStateCO>());
}

void TfmTekst::SletLinie()
{
    TStamdataTekstStateCO *linie = AktuelLinie();
    if (!linie)
        return;
    // The cell editor may be open on this very line, so its edit is dropped before the line is
    // removed.
    grTekst->CancelCellEdit();
    grTekst->RemoveObject(linie);
    // Makes Gem send the list even when esTekst reports no changes.
    FSlettet = true;
}

// Acts on the text selected in an open cell editor, not on the whole line. Without a visible line
// edit the command does nothing; IndsaetTekst and KlipTekst follow the same rule.
void TfmTekst::KopierTekst()
{
    if (auto *editor = qobject_cast<QLineEdit *>(grTekst->Editor()); editor && editor->isVisible())
        editor->copy();
}

void TfmTekst::IndsaetTekst()
{
    // QLineEdit replaces the selection, if there is one, and keeps to its own maximum length.
    if (auto *editor = qobject_cast<QLineEdit *>(grTekst->Editor()); editor && editor->isVisible())
        editor->paste();
}

void TfmTekst::KlipTekst()
{
    // Removes only the selected text; the line itself stays, unlike in SletLinie.
    if (auto *editor = qobject_cast<QLineEdit *>(grTekst->Editor()); editor && editor->isVisible())
        editor->cut();
}

void TfmTekst::FortrydLinie()
{
    // The open edit is cancelled before the row is redrawn, so that the row is drawn without it.
    // There is no rollback of esTekst here, since it also holds the changes of other lines.
    grTekst->CancelCellEdit();
    grTekst->RedrawCurrentRow();
    if (FFejlpanel)
        FFejlpanel->RydFejl();
}
