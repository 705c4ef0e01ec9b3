// The missing goods texts of "Dataoverførsel vare gruppe": the upper grid, its ticked rows, the copies that
// turn them into rules, the delivery's invoice and XML, and the stepping window.

#include <memory>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "controls/FRichTextEditDialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/dataoverforsel/co/GruppeStateCO.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/MangledeVaretekstStateCO.h"
#include "modules/dataoverforsel/businessclasses/VareTilGruppeStateCO.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselVareGruppe.h"
#include "modules/dataoverforsel/forms/leverance/UdskrivDataovfFaktura.h"
#include "modules/dataoverforsel/forms/regler/ReglDialoger.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

constexpr int kVFVaelgKolonne = 0;
const QColor kVFGraa(0xEA, 0xEA, 0xEA);

// The tick column has an empty property name, so the grid callbacks recognise it by position: as
// column number 0, or as the text "0" where they are handed a name. It must therefore stay in the
// place kVFVaelgKolonne gives.
const TQ27Kolonne kVFKolonner[] = {
    {"Vælg", "", "", tyBoolean, 40, 1, 0, 0, taCenter, true},
    {"Varetekst / Hjælpetekst", "", "varetekst", tyString, 280, 40},
    {"KS", "", "koebSalgTekst", tyString, 40, 6, 0, 0, taCenter},
    {"Antal", "", "antal", tyInteger, 50, 6, 6, 0, taRightJustify},
    {"Virksomhed", "", "virksomhed", tyString, 200, 40},
    {"Hjælpetekst", "", "hjelpeTekstMarkering", tyBoolean, 70, 1, 0, 0, taCenter},
    {"Varegruppe", "", "varegruppe", tyString, 140, 40},
};

} // namespace

void TfrmDataoverforselVareGruppe::OpretFejlGrid()
{
    TQ27Grid *grid = gFejlVarer;
    TilfoejKolonner(grid, kVFKolonner);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetFyldKolonne(QStringLiteral("varetekst"));
    grid->SetKOVLookupObjectController(pocFejl);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetKOVTitleSort(true);
    // The ticks live in FValgte and not in the missing texts themselves, so the grid asks here
    // whether a row's object is in that list. Values of the other columns are left as they come.
    grid->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        if (Col == kVFVaelgKolonne)
            Value = FValgte.contains(dynamic_cast<const TMangledeVaretekstStateCO *>(Obj));
    });
    grid->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&) {
        const auto *mangler = dynamic_cast<const TMangledeVaretekstStateCO *>(Obj);
        if (!mangler || Col != kVFVaelgKolonne)
            return;
        // Removing first keeps an object in the list at most once, however often it is ticked;
        // clearing a tick is the removal alone.
        FValgte.removeAll(mangler);
        if (Value.toBool())
            FValgte.append(mangler);
    });
    grid->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
        Tilladt = Egenskab == QString::number(kVFVaelgKolonne);
    });
    grid->SetOnKOVCellColors([](TKOVForretningsKlasse *, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (Egenskab != QString::number(kVFVaelgKolonne))
            Baggrund = kVFGraa;
    });
    pocFejl->SetOnKOVChange([this](QObject *) { MangelSkiftet(); });
}

TMangledeVaretekstStateCO *TfrmDataoverforselVareGruppe::AktuelMangler() const
{
    return dynamic_cast<TMangledeVaretekstStateCO *>(pocFejl->CurrentObject());
}

void TfrmDataoverforselVareGruppe::LaesMangledeVaretekster()
{
    if (!FMedMangler)
        return;
    TKOVObjectList *liste = nullptr;
    {
        const TTimeglas timeglas;
        liste = MedGenforsoeg([] { return SystemKlasse()->DataoverforselFacade()->listMangledeVaretekster(); });
    }
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    // The ticks are bare pointers to the rows of the old list, so they go before those rows are
    // replaced. The second clearing drops a tick set while the grid was reloading.
    FValgte.clear();
    gFejlVarer->GenindlaesListe(liste);
    FValgte.clear();
    // Called directly, so that the rules and the search text follow the new current row even if
    // the reload reports no change of row.
    MangelSkiftet();
}

// Moving to another missing text discards unsaved rule changes instead of saving them. The open
// cell edit is cancelled first, then the session rolled back, then the rows removed.
// FKopiMedVirksomhed points at one of those rows and has to go with them. The search field takes
// the new goods text, or becomes empty without a current row, but no search is started.
void TfrmDataoverforselVareGruppe::MangelSkiftet()
{
    gVarer->CancelCellEdit();
    if (esVarer->HasChanges())
        esVarer->Rollback();
    gVarer->ClearList();
    FKopiMedVirksomhed = nullptr;
    const TMangledeVaretekstStateCO *mangler = AktuelMangler();
    eVaretekst->setText(mangler ? mangler->varetekst() : QString());
}

// Makes a new rule that keeps the current rule's group, huTekst and deltekst, and takes varetekst
// and koebSalgKode from the current missing text. Without a missing text those two stay as
// CreateNew leaves them. A rule that is itself still new cannot be the source.
void TfrmDataoverforselVareGruppe::KopierNyVaretekst()
{
    TVareTilGruppeStateCO *regel = AktuelRegel();
    if (!regel || TKOVCorbaObject::IsNewID(regel))
        return;
    const TMangledeVaretekstStateCO *mangler = AktuelMangler();
    const int indeks = KopiIndeks();
    TVareTilGruppeStateCO *ny = nullptr;
    {
        // The object is created and filled while esVarer's scope is open, so that it belongs to
        // the session the grid's rules are edited in. The scope closes before IndsaetKopi places
        // the row.
        const TKOVSessionScope scope(esVarer);
        ny = CreateNew<TVareTilGruppeStateCO>();
        ny->Sethovedgruppe(regel->hovedgruppe());
        ny->Setundergruppe(regel->undergruppe());
        ny->SethuTekst(regel->huTekst());
        ny->Setdeltekst(regel->deltekst());
        if (mangler) {
            ny->Setvaretekst(mangler->varetekst());
            ny->SetkoebSalgKode(mangler->koebSalgKode());
        }
    }
    IndsaetKopi(ny, indeks);
}

bool TfrmDataoverforselVareGruppe::KontrollerValgtGruppe()
{
    fmErrorPanel->RydFejl();
    const int hoved = ReglDialoger::FeltTal(neVaelgHoved);
    const int under = ReglDialoger::FeltTal(neVaelgUnder);
    if (!(hoved > 0 && under > 0))
        return true;
    // The old text is cleared only once both numbers are above zero, so a half-filled pair, such
    // as 3 and 0, leaves it standing.
    eVaelgTekst->clear();
    bool fundet = false;
    try {
        const TKOVObjectList *grupper = AlleGrupper();
        for (int i = 0; grupper && i < grupper->Count() && !fundet; ++i) {
            const auto *g = dynamic_cast<const TGruppeStateCO *>(grupper->Objects(i));
            if (g && g->hovedgruppe() == hoved && g->undergruppe() == under) {
                eVaelgTekst->setText(g->huTekst());
                fundet = true;
            }
        }
    } catch (...) {
        // Without the groups the numbers cannot be confirmed: as no group found.
    }
    if (fundet)
        return true;
    VisFejl(fmErrorPanel, FejlGruppeFindesIkke, {.Fokus = neVaelgHoved});
    return false;
}

bool TfrmDataoverforselVareGruppe::GemRegel(TVareTilGruppeStateCO *Regel)
{
    // Read once, so that the save and the check handed over with it are asked about the same
    // choice of group or CVR number.
    const bool paaGruppe = rbGruppe->isChecked();
    // Any refusal ends the copying: the rules after it would be saved without the user seeing why this one
    // was not.
    return KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            GemEnGang([&] { SystemKlasse()->DataoverforselFacade()->gemVareTilGruppe(Regel, paaGruppe); },
                [&] { return SystemKlasse()->DataoverforselFacade()->vareTilGruppeGemt(Regel, paaGruppe); });
        },
        {.Ryd = true, .Obj = Regel, .ObjektetsFoerst = true});
}

// Creates and saves one rule for each ticked missing text and for the current one, all in the
// chosen group. Unsaved changes to the rules listed before are rolled back and those rows removed,
// so the grid ends up showing the new rules alone.
void TfrmDataoverforselVareGruppe::KopierValgtGruppe()
{
    if (!KontrollerValgtGruppe() || fmErrorPanel->HarFejlkode(FejlGruppeFindesIkke))
        return;
    gVarer->CancelCellEdit();
    if (esVarer->HasChanges())
        esVarer->Rollback();
    gVarer->ClearList();
    FKopiMedVirksomhed = nullptr;
    fmErrorPanel->RydFejl();
    const int hoved = ReglDialoger::FeltTal(neVaelgHoved);
    const int under = ReglDialoger::FeltTal(neVaelgUnder);
    const QString tekst = eVaelgTekst->text();
    const TMangledeVaretekstStateCO *aktuel = AktuelMangler();
    // The grid's own list, which a save does not change.
    QList<const TMangledeVaretekstStateCO *> kopier;
    const TKOVObjectList *mangler = gFejlVarer->GetObjectList();
    // Collected before anything is saved, in the grid's order and not the order of ticking, and a
    // row both ticked and current comes once. With rows A, B, C and D, where D and A are ticked
    // and B is current, the copies are A, B and D, placed at rows 0, 1 and 2.
    for (int i = 0; i < mangler->Count(); ++i) {
        const auto *m = dynamic_cast<const TMangledeVaretekstStateCO *>(mangler->Objects(i));
        if (m && (FValgte.contains(m) || (aktuel && m->ObjectID() == aktuel->ObjectID())))
            kopier.append(m);
    }
    int indeks = 0;
    for (const TMangledeVaretekstStateCO *m : std::as_const(kopier)) {
        auto *ny = CreateNew<TVareTilGruppeStateCO>();
        ny->Sethovedgruppe(hoved);
        ny->Setundergruppe(under);
        ny->SethuTekst(tekst);
        ny->Setvaretekst(m->varetekst());
        ny->SetkoebSalgKode(m->koebSalgKode());
        gVarer->InsertObject(ny, indeks, false, true);
        // This gives up the reference from CreateNew. The object is used further down, so it
        // relies on the one the grid took when it was inserted.
        TKOVForretningsKlasse::Free(ny);
        // The new rule must be the current row before it is saved, because SetRowModified and
        // RedrawCurrentRow below act on the current row.
        gVarer->GotoCell(gVarer->Col(), gVarer->RowOfObject(ny));
        ++indeks;
        // A refusal stops the loop with the earlier rules saved and the later ones not created. If
        // the second of three is refused, row 0 is saved, row 1 stands as modified and the third
        // text gets no row.
        if (!GemRegel(ny)) {
            // Kept as typed, to be saved when its row is left.
            gVarer->SetRowModified();
            return;
        }
        gVarer->RedrawCurrentRow();
    }
    gVarer->setFocus();
}

void TfrmDataoverforselVareGruppe::VisFaktura()
{
    const TMangledeVaretekstStateCO *mangler = AktuelMangler();
    if (!mangler)
        return;
    // The preview is a window of its own, beside this screen.
    TUdskrivDataovfFaktura::VisLeverance(this, fmErrorPanel, mangler->levstatusId());
}

void TfrmDataoverforselVareGruppe::VisXML()
{
    const TMangledeVaretekstStateCO *mangler = AktuelMangler();
    if (!mangler)
        return;
    const QString levering = mangler->levstatusId();
    QString xml;
    {
        const TTimeglas timeglas;
        xml = MedGenforsoeg([&] { return SystemKlasse()->DataoverforselFacade()->hentLeveranceSomXML(levering); });
    }
    if (xml.isEmpty())
        return;
    // Both strings are local, so whatever the dialog writes back is dropped, as its title tells
    // the user.
    QString rtf;
    TfrmRichTextEditDialog::RedigerTekst(QStringLiteral("Viser XML - rettelser gemmes ikke"), xml, rtf, false);
}

void TfrmDataoverforselVareGruppe::SoegKontering()
{
    const TVareTilGruppeStateCO *regel = AktuelRegel();
    // The position is taken from the list behind the grid, which is the same list TrinOpsaet later
    // reads through the parent. The search is repeated after the modal window closes, as rules may
    // have been changed there.
    const int indeks = regel ? gVarer->GetObjectList()->IndexOf(regel) : -1;
    VisSoegKontering(this, false, indeks);
    Soeg();
}

void TfrmDataoverforselVareGruppe::VisSoegKontering(
    TfrmDataoverforselVareGruppe *Owner, bool MangledeVaretekster, int Indeks)
{
    const std::unique_ptr<TfrmDataoverforselVareGruppe> skaerm(Opret(Owner, MangledeVaretekster));
    // FIndeks must be set before TrinOpsaet, which reads it, and TrinOpsaet fills the goods text
    // before Soeg runs. The window is freed here when exec returns, although it also has Owner as
    // its parent.
    skaerm->FIndeks = Indeks;
    skaerm->setWindowTitle(QString::fromUtf8("Dataoverførsel vare gruppe(2)"));
    if (Owner)
        skaerm->move(Owner->x() + 100, Owner->y() + 50);
    skaerm->OpsaetMode();
    skaerm->TrinOpsaet();
    skaerm->Soeg();
    skaerm->exec();
}

// Takes the goods text from the owner's rule at FIndeks and enables the step command only while
// another rule follows. With three rules, index 0 fills the text and enables it, index 2 fills the
// text and disables it, and -1 leaves the text alone and disables it. A parent of another type
// counts as having no rules.
void TfrmDataoverforselVareGruppe::TrinOpsaet()
{
    auto *ejer = qobject_cast<TfrmDataoverforselVareGruppe *>(parentWidget());
    const TKOVObjectList *regler = ejer ? ejer->gVarer->GetObjectList() : nullptr;
    const int antal = regler ? regler->Count() : 0;
    bool kan = false;
    if (FIndeks >= 0 && FIndeks < antal) {
        if (const auto *regel = dynamic_cast<const TVareTilGruppeStateCO *>(regler->Objects(FIndeks)))
            eVaretekst->setText(regel->varetekst());
        kan = FIndeks < antal - 1;
    }
    mniOverfoerKontering->setEnabled(kan);
    btnOverfoerKontering->setEnabled(kan);
}

void TfrmDataoverforselVareGruppe::OverfoerKontering()
{
    // The command is enabled only when a later rule exists, so the raised index still names a
    // rule.
    ++FIndeks;
    TrinOpsaet();
    Soeg();
}
