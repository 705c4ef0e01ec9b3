// The lines of the budget printout order as a tree under the mode's rules, and the sections' remarks:
// opened in the remark editor (documents) or the RTF editor, edited, and deleted.

#include <memory>

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>

#include "controls/AdvarselFremviser.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27GridOpsaetning.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/BudgetBemerkningStateCO.h"
#include "interfaces/budget/co/UdskriftsBestilValgStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/businessclasses/UdskriftsBestilStateCO.h"
#include "modules/budget/forms/BudgetNoder.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FRichTextEditDialog2.h"
#include "modules/udskrifter/forms/FDialogueBemEditor.h"
#include "modules/udskrifter/forms/bestilling/FUdskriftsBestillingDialog.h"

namespace {

// These two numbers are positions in kLinieKolonner, counted from zero: 0 is the line text, which
// carries the tree, and 2 is the remark marker. Moving a column in the table means changing them
// too.
constexpr int kTekstKolonne = 0;
constexpr int kBemaerkningsKolonne = 2;
// The grid names its unbound remark column so in its events.
const QString kBemaerkning = QStringLiteral("2");
const QString kValg = QStringLiteral("valg");

// The third column has no property behind it, so its content comes from the OnKOVGetValue handler
// in OpretTrae and its name in events from OnKOVFillColPropertyName.
const TQ27Kolonne kLinieKolonner[] = {
    {"Afsnit", "", "linietekst", tyString, 307, 80},
    {"Vælg", "", "valg", tyBoolean, 50, 1, 0, 0, taCenter, true},
    {"", "", "", tyString, 18, 1, 0, 0, taCenter},
};

const QColor kCelleGraa(234, 234, 234);
const QColor kCelleHvid(255, 255, 255);
const QColor kBemaerkningBlaa(0xD2, 0xE1, 0xF6);
const QColor kDaempetTekst(0x80, 0x80, 0x80);
const QColor kMarkoerRoed(255, 0, 0);
const QColor kMarkeringGul(255, 255, 0);

// The remark marker: a red right-pointing triangle.
const QString kMarkoer = QString(QChar(0x25B6));

// Gives null both for a null object and for an object of another class, which is why the grid
// handlers test the result before they use it.
TUdskriftsBestilValgStateCO *Linie(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TUdskriftsBestilValgStateCO *>(Obj);
}

bool HarOpdateringsret()
{
    return HarOpdateringsAdgang(QLatin1Char('E'), false);
}

} // namespace

// Sets up the grid once; VisLinier fills it later. The columns have to be in place before
// FindColumn looks up "valg", and the popup menu and the controller must exist before they are
// handed over here. The handlers hold the mode's rules by calling LinieKanVaelges and
// BemaerkningTilgaengelig, so a change in those two reaches editing, colours and mouse clicks
// alike.
void TfrmUdskriftsBestillingDialog::OpretTrae()
{
    TQ27TreeGrid *grid = otgAfsnit;
    TilfoejKolonner(grid, kLinieKolonner);
    grid->Loaded();
    grid->FindColumn(kValg)->CheckBoxFramed = true;
    grid->BrugSkaermensSkrift();
    grid->SetDefaultRowHeight(21);
    grid->SetKOVLookupObjectController(pocUdskriftBestilValg);
    grid->SetKOVAutoCommit(false);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetPopupMenu(pmUdskriftsBestilling);
    // Room for the columns as the screen's font draws them, so that "Vælg" and the remark marker are in view.
    grid->setMinimumWidth(BreddeTilAlleKolonner(grid));
    grid->SetOnKOVFillColPropertyName([](int Col, QString &Egenskab) {
        if (Col == kBemaerkningsKolonne)
            Egenskab = kBemaerkning;
    });
    // Only narrows the grid's own answer: a row already refused stays refused, and a row without a
    // line is never editable.
    grid->SetOnKOVRowEditAllowed([this](TKOVForretningsKlasse *Obj, bool &Tilladt) {
        const TUdskriftsBestilValgStateCO *l = Linie(Obj);
        Tilladt = Tilladt && l && LinieKanVaelges(l);
    });
    // The marker column is a button rather than a field: it opens the remark and takes no typing.
    grid->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
        if (Egenskab == kBemaerkning)
            Tilladt = false;
    });
    // Runs after a tick has been changed and passes the parent's new choice down the tree. With
    // levels 1, 2, 3, 2, 1 and a change in the first line, the next three lines follow and the
    // last one is left alone.
    grid->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&) {
        if (Egenskab != kValg)
            return;
        TUdskriftsBestilValgStateCO *foraelder = Linie(Obj);
        TKOVObjectList *viste = otgAfsnit->GetObjectList();
        // A line marked INGENUDFOLD keeps its choice to itself even if deeper lines follow it.
        if (foraelder && viste && foraelder->udfold() != budget::UdfoldType::INGENUDFOLD) {
            // Only the shown descendants take the parent's choice.
            for (int i = viste->IndexOf(foraelder) + 1; i > 0 && i < viste->Count(); ++i) {
                TUdskriftsBestilValgStateCO *l = Linie(viste->Objects(i));
                // The list is in printing order, so a subtree is the run of deeper lines right
                // after its parent. The first line on the parent's level or above ends it.
                if (!l || l->niveau() <= foraelder->niveau())
                    break;
                // Lines the mode refuses are skipped, so a ticked parent cannot bring in a line
                // that the user could not tick himself.
                if (LinieKanVaelges(l))
                    l->Setvalg(foraelder->valg());
            }
            otgAfsnit->update();
        }
        OpdaterTekstInternBrug();
    });
    grid->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            const TUdskriftsBestilValgStateCO *l = Linie(Obj);
            // Grey is the starting point for each cell. Without update rights the handler stops
            // here, so the whole row looks closed.
            Baggrund = kCelleGraa;
            if (!l || !HarOpdateringsret())
                return;
            // Tested before the remark, so a refused line stays grey and dimmed even when it has
            // one.
            if (!LinieKanVaelges(l)) {
                Tekst = kDaempetTekst;
            } else if (Egenskab == kBemaerkning) {
                // The text colour tells whether the remark can be opened, the background whether
                // there is one. A remark without a task or set-up to open it by therefore shows a
                // dimmed marker on blue.
                Tekst = BemaerkningTilgaengelig(l) ? kMarkoerRoed : kDaempetTekst;
                Baggrund = l->hasBemaerkning() ? kBemaerkningBlaa : kCelleHvid;
            } else if (Egenskab == kValg) {
                Baggrund = l->hasBemaerkning() ? kBemaerkningBlaa : kCelleHvid;
            }
        });
    grid->SetOnKOVCellFont([](TKOVForretningsKlasse *Obj, const QString &Egenskab, QFont &Font) {
        const TUdskriftsBestilValgStateCO *l = Linie(Obj);
        if (!l)
            return;
        Font.setBold(l->fed());
        Font.setItalic(l->kursiv());
        if (Egenskab == kBemaerkning)
            Font.setPointSize(12);
    });
    grid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        const TUdskriftsBestilValgStateCO *l = Linie(Obj);
        if (l && Col == kBemaerkningsKolonne)
            Value = l->hasBemaerkning() ? kMarkoer : QString();
    });
    // Old messages go away when another row is entered; moving between the cells of the same row
    // keeps them.
    grid->SetOnSelectCell([this](QObject *, int, int ARow, bool &) {
        if (ARow != otgAfsnit->Row())
            fmErrorPanel->RydFejl();
    });
    // Goes by the current cell and not by the mouse position, so it relies on the grid having
    // moved to the clicked cell before the button is released.
    grid->SetOnMouseUp([this](QObject *, Qt::MouseButton, TShiftState, int, int) {
        const TUdskriftsBestilValgStateCO *l = AktuelLinie();
        if (otgAfsnit->Col() == kBemaerkningsKolonne && l && l->hasBemaerkning() && BemaerkningTilgaengelig(l))
            VisBemaerkning();
    });
    // F4 in the first two columns opens the line's remark.
    grid->SetOnKeyDown([this](QObject *, int &Key, TShiftState) {
        if (Key == Qt::Key_F4 && otgAfsnit->Col() <= 1) {
            Key = 0;
            VisBemaerkning();
        }
    });
}

TUdskriftsBestilValgStateCO *TfrmUdskriftsBestillingDialog::AktuelLinie() const
{
    return Linie(pocUdskriftBestilValg->CurrentObject());
}

// Picks the current order's lines out of FLinier and sorts them by line number. The answer is a
// new list that the caller must delete; the lines in it are the same objects as in FLinier, so
// changes to them are changes to the order. It is empty, never null, when nothing matches.
TKOVObjectList *TfrmUdskriftsBestillingDialog::BestillingsLinier() const
{
    const auto *b = dynamic_cast<const TUdskriftsBestilStateCO *>(pocUdskriftBestil->CurrentObject());
    // A new order's lines are those of no order.
    const QString id = b && !TKOVCorbaObject::IsNewID(b) ? b->ObjectID().trimmed() : QString();
    QList<TUdskriftsBestilValgStateCO *> linier;
    for (int i = 0; FLinier && i < FLinier->Count(); ++i) {
        auto *l = Linie(FLinier->Objects(i));
        if (l && l->udskBestilID().trimmed() == id)
            linier.append(l);
    }
    // The stable sort keeps lines with the same number in the order they were loaded, so the tree
    // looks the same at each redraw.
    std::stable_sort(
        linier.begin(), linier.end(), [](const TUdskriftsBestilValgStateCO *A, const TUdskriftsBestilValgStateCO *B) {
            return A->linienr() < B->linienr();
        });
    auto *liste = new TKOVObjectList;
    for (TUdskriftsBestilValgStateCO *l : std::as_const(linier))
        liste->Add(l);
    return liste;
}

// Rebuilds the tree from the current order: indents the texts, drops unchosen lines if asked to,
// removes ticks the mode refuses and gives the list to the grid. It works on the order's own line
// objects, so the removed ticks are gone from the order and not just from the view.
void TfrmUdskriftsBestillingDialog::VisLinier()
{
    std::unique_ptr<TKOVObjectList> liste(BestillingsLinier());
    if (liste->Count() > 0) {
        for (int i = 0; i < liste->Count(); ++i) {
            TUdskriftsBestilValgStateCO *l = Linie(liste->Objects(i));
            // The old indent is trimmed off before the new one is added, otherwise each redraw
            // would push the text further in. Level 2 gives eight spaces; a negative level gives
            // none.
            l->Setlinietekst(QStringLiteral("    ").repeated(qMax(0, l->niveau())) + l->linietekst().trimmed());
        }
        if (rbUdvalgte->isChecked()) {
            // Runs backwards because Delete moves the later lines up. Levels 0 and 1 stay even
            // when unchosen, so the chosen lines keep their headings.
            for (int i = liste->Count() - 1; i >= 0; --i) {
                const TUdskriftsBestilValgStateCO *l = Linie(liste->Objects(i));
                if (!l->valg() && l->niveau() > 1)
                    liste->Delete(i);
            }
        }
        // Comes after the filter, so a line that was ticked but is refused stays in view without
        // its tick until the next redraw. No ticked line escapes, since the filter removes
        // unticked ones only.
        FravaelgUtilladte(liste.get());
    }
    // The grid keeps a reference to each line it shows.
    liste->IncRefAll();
    // The controller lets go of its current line before the list behind the grid is replaced;
    // otherwise it could still point into the old one.
    pocUdskriftBestilValg->SetObject(nullptr);
    // The grid takes over the list here, so the local pointer is empty from now on and the lines
    // must be read through the grid.
    otgAfsnit->SetlisteAlle(std::move(liste));
    otgAfsnit->BuildNodes(std::make_unique<TUdskriftsBestilValgNodeContainer>(), kTekstKolonne);
    otgAfsnit->ExpandAll();
    otgAfsnit->SetCurrentCol(1);
    OpdaterTekstInternBrug();
    // An empty order has no row below the heading, so there is nothing to scroll to.
    if (otgAfsnit->RowCount() > otgAfsnit->FixedRows())
        otgAfsnit->SetTopRowChecked(otgAfsnit->FixedRows());
}

// Redraws the lines and returns to the same row number. It remembers the position and not the
// line, so when the filter has changed the number of rows another line may become current; a
// position that no longer exists is left out.
void TfrmUdskriftsBestillingDialog::GenvisLinier()
{
    // Lets waiting events finish first, so the row is read after any pending move in the grid.
    QApplication::processEvents();
    const int raekke = otgAfsnit->Row();
    VisLinier();
    if (raekke >= otgAfsnit->FixedRows() && raekke < otgAfsnit->RowCount())
        otgAfsnit->SetCurrentRow(raekke);
}

bool TfrmUdskriftsBestillingDialog::LinieKanVaelges(const TUdskriftsBestilValgStateCO *Linie) const
{
    const int nr = Linie->valgNr();
    if (!FKasseOmsaetning) {
        // The liquidity view of the budget leaves out the lines that only the result view prints.
        return !(FBstNr == Budget && ocbVisningsmode && ocbVisningsmode->count() == 2
            && ocbVisningsmode->currentIndex() == 1 && (nr == 956 || nr == 960));
    }
    if (FBstNr == Budget)
        return !QList<int>{640, 740, 900, 901, 956, 960}.contains(nr);
    if (FBstNr == Budgetopfoelgning)
        return !QList<int>{45, 49, 55, 59, 65, 69}.contains(nr);
    // Reached in mode 730 and other modes with FKasseOmsaetning set, where no line is refused.
    return true;
}

// Clears ticks that an earlier view allowed but the present one refuses. Nothing remembers them,
// so going back to the first view does not bring them back.
void TfrmUdskriftsBestillingDialog::FravaelgUtilladte(TKOVObjectList *Liste) const
{
    for (int i = 0; Liste && i < Liste->Count(); ++i) {
        TUdskriftsBestilValgStateCO *l = Linie(Liste->Objects(i));
        if (l && l->valg() && !LinieKanVaelges(l))
            l->Setvalg(false);
    }
}

void TfrmUdskriftsBestillingDialog::OpdaterTekstInternBrug()
{
    if (FBstNr != Budgetopfoelgning && FBstNr != Oekonomiopfoelgning)
        return;
    bool tekstValgt = false;
    TKOVObjectList *viste = otgAfsnit->GetObjectList();
    for (int i = 0; viste && i < viste->Count(); ++i) {
        const TUdskriftsBestilValgStateCO *l = Linie(viste->Objects(i));
        if (l && (l->valgNr() == 21 || l->valgNr() == 23) && l->valg())
            tekstValgt = true;
    }
    SaetTekstInternBrug(!tekstValgt);
}

// Keeps the box, the order and the label in step. Switching off always clears the choice;
// switching on sets it only if the box was disabled before, so a user who has unticked an
// available box is not overruled at the next redraw.
void TfrmUdskriftsBestillingDialog::SaetTekstInternBrug(bool Aktiv)
{
    if (!Aktiv || !ocbTekstInternBrug->isEnabled()) {
        ocbTekstInternBrug->setChecked(Aktiv);
        if (auto *b = dynamic_cast<TUdskriftsBestilStateCO *>(pocUdskriftBestil->CurrentObject()))
            b->SettilInternBrug(Aktiv);
    }
    // The enabled state is what the test above reads as the previous state, so it may be changed
    // only after that test.
    ocbTekstInternBrug->setEnabled(Aktiv);
    if (laTilInternBrug)
        laTilInternBrug->setEnabled(Aktiv);
}

// With Alle set, one folded branch is enough to unfold everything; the tree is folded only when it
// is fully open. Otherwise just the current line is switched.
void TfrmUdskriftsBestillingDialog::FoldLinier(bool Alle)
{
    fmErrorPanel->RydFejl();
    TNodeContainer *noder = otgAfsnit->nodeListe();
    if (!noder)
        return;
    if (Alle) {
        bool alleUdfoldet = true;
        // Lines without children have nothing to fold and count as unfolded, or the tree could
        // never be seen as fully open.
        for (int i = 0; i < noder->Count(); ++i)
            alleUdfoldet = alleUdfoldet && (!noder->Items(i)->HarBoern() || noder->Items(i)->udfoldet);
        if (alleUdfoldet)
            otgAfsnit->CollapseAll();
        else
            otgAfsnit->ExpandAll();
    } else if (TUdskriftsBestilValgStateCO *l = AktuelLinie()) {
        const int indeks = otgAfsnit->NodeIndex(l);
        if (indeks >= 0 && noder->Items(indeks)->udfoldet)
            otgAfsnit->Collapse(l);
        else if (indeks >= 0)
            otgAfsnit->Expand(l);
    }
}

// Tells whether the remark has an owner to be found by. In mode 700 that is the column set-up for
// section 61 and the heading column's budget task for the others; modes 710 and 730 always answer
// yes.
bool TfrmUdskriftsBestillingDialog::BemaerkningTilgaengelig(const TUdskriftsBestilValgStateCO *Linie) const
{
    if (FBstNr == Budgetopfoelgning || FBstNr == Oekonomiopfoelgning)
        return true;
    if (FBstNr != Budget)
        return false;
    if (Linie->afsnit() == OpsaetningsAfsnit)
        return !FKolonneOpsaetningId.isEmpty();
    const TKolonneOpstillingStateCO *k = Overskriftsholder();
    // A column for an expected result cannot own a budget remark, even when it carries a task id.
    if (!k || k->opgType() == budget::OpgaveType::FORVENTETRESULTATOPGAVE)
        return false;
    return !k->budgetOpgaveID().isEmpty();
}

// Needs update rights, a remark on the current line and an owner that is open for changes. The
// owner is the task or the set-up, by the same split as in VisBemaerkning.
bool TfrmUdskriftsBestillingDialog::KanSletteBemaerkning() const
{
    const TUdskriftsBestilValgStateCO *l = AktuelLinie();
    if (!HarOpdateringsret() || !l || !l->hasBemaerkning() || !BemaerkningTilgaengelig(l))
        return false;
    const TKolonneOpstillingStateCO *k = Overskriftsholder();
    // Without a heading column there is no lock to respect, so it counts as editable.
    const bool kolonneRedigerbar = !k || !k->budgetOpgaveLaast();
    if (FBstNr == Budgetopfoelgning || (FBstNr == Budget && l->afsnit() != OpsaetningsAfsnit))
        return kolonneRedigerbar;
    // In mode 700 only section 61 gets this far, and its remark follows the set-up's state instead
    // of the task's lock.
    if (FBstNr == Budget)
        return FOpsaetningAaben;
    return FBstNr == Oekonomiopfoelgning;
}

// Chooses the key the remark is stored under and whether it may be changed. Either the task id or
// the set-up id is passed on, never both: in mode 700 section 61 goes by FKolonneOpsaetningId,
// section 62 would go by the task.
void TfrmUdskriftsBestillingDialog::VisBemaerkning()
{
    TUdskriftsBestilValgStateCO *l = AktuelLinie();
    if (!l || !l->hasBemaerkning())
        return;
    const TKolonneOpstillingStateCO *k = Overskriftsholder();
    const bool kolonneRedigerbar = !k || !k->budgetOpgaveLaast();
    if (FBstNr == Budget && l->afsnit() == OpsaetningsAfsnit)
        RedigerBemaerkning(l, QString(), FOpsaetningAaben, FKolonneOpsaetningId);
    else if (FBstNr == Budget)
        RedigerBemaerkning(l, k ? k->budgetOpgaveID() : QString(), kolonneRedigerbar, QString());
    else if (FBstNr == Budgetopfoelgning)
        RedigerBemaerkning(
            l, FOpfoelgningsOpgave ? FOpfoelgningsOpgave->ObjectID() : QString(), kolonneRedigerbar, QString());
    else if (FBstNr == Oekonomiopfoelgning)
        RedigerBemaerkning(l, QString(), true, FKolonneOpsaetningId);
}

// Fetches the remark to learn its format and then opens the editor that fits. Only the RTF branch
// saves here; the other hands the keys and the edit right to the remark editor.
void TfrmUdskriftsBestillingDialog::RedigerBemaerkning(
    TUdskriftsBestilValgStateCO *Linie, const QString &OpgaveId, bool Redigerbar, const QString &OpsaetningId)
{
    const int systemNummer = SystemKlasse()->aktueltMedlemSystemNummer();
    TBudgetBemerkningStateCO *bemerkning = MedGenforsoeg([&] {
        return SystemKlasse()->BudgetFacade()->hentBudgetBemerkning(
            systemNummer, Linie->bstNr(), OpgaveId, OpsaetningId, Linie->afsnit(), 0, 0);
    });
    if (!bemerkning)
        return;
    // Releases the fetched remark on every way out, including an exception from the editor or the
    // save.
    const auto frigiv = qScopeGuard([bemerkning] { bemerkning->Free(); });
    if (!bemerkning->isRTF()) {
        TfrmDialogueBemEditor::VisBudget(this, Linie, OpgaveId, OpsaetningId, Redigerbar);
        return;
    }
    const QString titel
        = QStringLiteral("Budgetbemærkning - bestnr: %1, afsnit: %2").arg(Linie->bstNr()).arg(Linie->afsnit());
    QString tekst = bemerkning->tekst();
    QString rtf;
    // A false answer leaves the stored remark untouched.
    if (!TfrmRichTextEditDialog2::EditRtf(this, titel, tekst, rtf, Redigerbar))
        return;
    bemerkning->Settekst(TfrmRichTextEditDialog2::UdenLinieskift(rtf));
    MedGenforsoeg([&] { SystemKlasse()->BudgetFacade()->saveBudgetBemerkning(bemerkning); });
}

// Deletes the current line's remark after a question that names the line and its owner. The row is
// marked yellow while the user decides, and server errors end up in the error panel.
void TfrmUdskriftsBestillingDialog::SletBemaerkning()
{
    fmErrorPanel->RydFejl();
    TUdskriftsBestilValgStateCO *l = AktuelLinie();
    if (!l || !l->hasBemaerkning())
        return;
    const TKolonneOpstillingStateCO *k = Overskriftsholder();
    QString opgaveId;
    if (FBstNr == Budget)
        opgaveId = k ? k->budgetOpgaveID() : QString();
    else if (FBstNr == Budgetopfoelgning)
        opgaveId = FOpfoelgningsOpgave ? FOpfoelgningsOpgave->ObjectID() : QString();
    if (!KanSletteBemaerkning())
        return;
    // MarkerOmraade is given a row counted without the heading: with two fixed rows, grid row 5
    // becomes 3.
    const int raekke = otgAfsnit->Row() - otgAfsnit->FixedRows();
    otgAfsnit->MarkerOmraade(raekke, raekke, kMarkeringGul, otgAfsnit->ColCount() - 1, 0);
    // Takes the mark away however the method ends, also when the user says no or the call fails.
    const auto fjern = qScopeGuard([this] { otgAfsnit->FjernMarkering(); });
    // Decides both the wording of the question and the key used in the deletion, so the user is
    // asked about the same owner that the server is told.
    const bool opsaetning = FBstNr == Oekonomiopfoelgning || (FBstNr == Budget && l->afsnit() == OpsaetningsAfsnit);
    QString hvor;
    if (opsaetning) {
        const QLabel *navn = FBstNr == Budget ? laOpgaveElKolonneOps : laKolonneOpsNavn;
        hvor = QStringLiteral("kolonneopsætning '%1'").arg(navn ? navn->text() : QString());
    } else {
        hvor = QStringLiteral("budgetopgave '%1, %2, %3'")
                   .arg(laAlternativ ? laAlternativ->text() : QString(), laSted ? laSted->text() : QString(),
                       laPeriode ? laPeriode->text() : QString());
    }
    TMultiError spoergsmaal;
    spoergsmaal.AddError(TKOVError::CreateFmt(QString(), SletBemaerkningSpoergsmaal, QString(),
        {QStringLiteral("'%1'").arg(l->linietekst().trimmed()), hvor}));
    if (!TAdvarselFremviser::VisAdvarsler(&spoergsmaal, 0, QStringLiteral("Bekræft")))
        return;
    // The remark is named as it was opened: by the set-up or by the task, not by both.
    TMultiError *fejl = nullptr;
    const auto slet = [&] {
        SystemKlasse()->BudgetFacade()->sletBudgetBemerkning(SystemKlasse()->aktueltMedlemSystemNummer(), FBstNr,
            opsaetning ? QString() : opgaveId, opsaetning ? FKolonneOpsaetningId : QString(), l->afsnit(), 0, 0, fejl);
    };
    if (!KaldOgVisFejl(fmErrorPanel, slet, {.Ryd = true, .KastUdenFejl = false}))
        return;
    // The server's error list belongs to this method after the call and is deleted when it ends,
    // once the panel has shown it.
    const std::unique_ptr<TMultiError> fejlEjer(fejl);
    if (fejl && fejl->Count() > 0)
        fmErrorPanel->VisFejlOgPanel(fejl, TfmErrorPanel::tyFejl, true);
}
