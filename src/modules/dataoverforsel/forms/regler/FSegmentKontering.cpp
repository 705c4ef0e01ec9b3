/*
 * Maintains the rules that replace a general account by a segment account for a customer segment,
 * in a modal dialog with a filter above an editable grid. Initialiser fetches all segments into
 * FAlle, which feeds the grid's drop-down and the segment picker, and the chosen ones into
 * FValgte, which Soeg sends along with the account filter. Edits are committed through esMain,
 * whose post-commit hook calls Gem to store the current row on the server. The ways of closing
 * store the row being typed first and stay open if it is refused. MaaSkrive governs typing, adding
 * and deleting, while searching and looking up accounts are open to all users.
 */
#include "modules/dataoverforsel/forms/regler/FSegmentKontering.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27SelectBox.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/KundesegmentKonteringStateCO.h"
#include "modules/dataoverforsel/businessclasses/KundesegmentStateCO.h"
#include "modules/dataoverforsel/forms/regler/FSegmentValg.h"
#include "modules/dataoverforsel/forms/regler/FSuperAK.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// These names must match the column table below: they find columns, choose cell colours and tell
// which of the two accounts an edit or a lookup concerns.
const QString kGenerelKonto = QStringLiteral("generelKonto");
const QString kSegmentKonto = QStringLiteral("segmentKonto");
const QString kSegmentKontoKundeSegment = QStringLiteral("kundeSegment");

// The kundeSegment column holds the segment's number; OpretKolonner makes it a drop-down and
// Initialiser fills in the names to show for the numbers.
const TQ27Kolonne kSegmentKonteringKolonner[] = {
    {"Generel        ", "   Kontonr", "generelKonto", tyEmbedded, 75, 7, 0, 0, taLeftJustify, true},
    {"-", "Kontotekst", "generelKontotekst", tyString, 150, 40},
    {"Kundesegment", "Navn", "kundeSegment", tyInteger, 150, 10, 0, 0, taLeftJustify, true},
    {"-", "   Kontonr", "segmentKonto", tyEmbedded, 75, 7, 0, 0, taLeftJustify, true},
    {"-", "Kontotekst", "segmentKontotekst", tyString, 150, 40},
    {"Ajourført", "Dato", "ajourDato", tyDate, 75},
    {"-", "Initialer", "ajourIni", tyString, 70, 10},
};

TDataoverforselFacadeCO *SegmentKonteringFacade()
{
    return SystemKlasse()->DataoverforselFacade();
}

// An account field's pair, -1 and -1 when it is empty.
void SegmentKonteringPar(TQ27KontoNrEdit *Felt, int &Grund, int &Underkonto)
{
    const TQ27KontoNr *konto = Felt->GetKontoNr();
    // A number of zero or less counts as empty too, so the caller gets either a positive account's
    // two parts or -1 twice, not a mixture.
    if (!konto || konto->IsEmpty() || konto->AsInteger() <= 0) {
        Grund = -1;
        Underkonto = -1;
        return;
    }
    Grund = konto->GetGrundkonto();
    Underkonto = konto->GetSpecifikation();
}

// Moves the segments of a fetched list, with their references, into Maal and frees the list.
void SegmentKonteringOverfoer(TKOVObjectList *&Kilde, TKOVObjectList *Maal)
{
    // A null Kilde, as after a failed fetch, adds nothing, and deleting it is harmless. Only the
    // list itself is deleted, since its objects now belong to Maal.
    for (int i = 0; Kilde && i < Kilde->Count(); ++i)
        Maal->Add(Kilde->Objects(i));
    delete Kilde;
    Kilde = nullptr;
}

} // namespace

// The menus are made before Build, which places mmMenu in the layout, and the columns before
// Initialiser, which fills the segment column's drop-down. Both lists are created empty here and
// freed in the destructor, so the other methods can use them without a null check.
TfrmSegmentKontering::TfrmSegmentKontering(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FAlle(new TKOVObjectList)
    , FValgte(new TKOVObjectList)
{
    setObjectName(QStringLiteral("frmSegmentKontering"));
    setWindowTitle(QStringLiteral("Kundesegment - kontering"));
    setProperty("HelpContext", HelpContext);
    setSizeGripEnabled(true);

    OpretMenuer();
    Build(this,
        Column(
            {
                Row({
                    Group(Q27_CONTROL(gbFilter), QString::fromUtf8("Filtrér"),
                        Row({Field("&Generel konto", Q27_CONTROL(edGenerelKonto).MinimumWidth(80)),
                            Field("&Kundesegment", Q27_CONTROL(sbKundesegment).MinimumWidth(340)),
                            Field("&Segment konto", Q27_CONTROL(edSegmentKonto).MinimumWidth(80)),
                            Q27_CONTROL(btnSoeg).Caption(QString::fromUtf8("Søg   (F5)")).NoAutoDefault()})),
                    Group(Q27_CONTROL(gbGaaTil), QString(),
                        Row({Field(QString::fromUtf8("Gå &til konto"), Q27_CONTROL(edGaaTilKonto).MinimumWidth(80))})),
                }),
                Q27_CONTROL(grKontering).MinimumSize(900, 300).Stretch(1),
                Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                Row({Stretch(), Q27_CONTROL(btnFortryd).Caption("Fortryd").NoAutoDefault(),
                    Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault()}),
            })
            .MenuBar(mmMenu),
        {Q27_CONTROLLER(pocMain).Class<TKundesegmentKonteringStateCO>().Session(Q27_SESSION(esMain))});
    fmErrorPanel->SkjulPanel();
    OpretKolonner();

    // "&Kundesegment" takes the focus into the box, where Enter opens the choice.
    sbKundesegment->setFocusProxy(sbKundesegment->EditControl());
    sbKundesegment->setFocusPolicy(Qt::StrongFocus);
    sbKundesegment->SetOnKOVOpenList([this](QObject *) { VaelgSegmenter(); });
    // Together with the grid's auto-commit this is the way to the server: a committed row ends in
    // Gem, and an error on the way goes to VisSessionsfejl.
    esMain->SetOnKOVPostCommit([this](QObject *) { Gem(); });
    esMain->SetOnKOVHandleError(
        [this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) { VisSessionsfejl(Obj, Fejl, Handled); });
    // The button triggers the menu item, so a click, F5 and the menu all run the same search.
    connect(btnSoeg, &QPushButton::clicked, mniSoeg, &QAction::trigger);
    connect(btnFortryd, &QPushButton::clicked, this, [this] { Fortryd(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { Luk(); });
    SetFirstControl(grKontering);
    // Wrapped so that an error in a reload is shown in the panel.
    SaetGenindlaesning([this] { KaldOgVisFejl(fmErrorPanel, [this] { Soeg(); }); });
    Initialiser();
}

TfrmSegmentKontering::~TfrmSegmentKontering()
{
    // The controller and the grid let go of the rows before the lists are freed; the widgets
    // themselves are destroyed only after this body.
    pocMain->SetObject(nullptr);
    grKontering->SetKOVLookupObjectController(nullptr);
    grKontering->ClearList();
    FreeAndNilObjectList(FValgte);
    FreeAndNilObjectList(FAlle);
}

int TfrmSegmentKontering::Vis(QWidget *Owner)
{
    const std::unique_ptr<TfrmSegmentKontering> dialog(TfrmQ27Dialog::Create<TfrmSegmentKontering>(Owner));
    return dialog->exec();
}

// Builds the menu bar first and the grid's popup last, because the popup items take their captions
// from the menu items and follow them. A caption changed in the menu code therefore changes in
// both places.
void TfrmSegmentKontering::OpretMenuer()
{
    mmMenu = new QMenuBar(this);
    mmMenu->setObjectName(QStringLiteral("mmMenu"));
    QAction *punkt = nullptr;
    QMenu *rediger = TilfoejMenu(mmMenu, punkt, "mniRediger", QStringLiteral("&Rediger"));
    // The Aktiv condition covers the menu item only; NyKontering and SletKontering test MaaSkrive
    // again themselves.
    mniNyKontering = Handling(this, "mniNyKontering")
                         .Caption(QStringLiteral("Ny kontering"))
                         .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                         .Menu(rediger)
                         .Kald([this] { NyKontering(); })
                         .Aktiv([this] { return MaaSkrive(); });
    mniSletKontering = Handling(this, "mniSletKontering")
                           .Caption(QStringLiteral("Slet kontering"))
                           .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                           .Menu(rediger)
                           .Kald([this] { SletKontering(); })
                           .Aktiv([this] { return MaaSkrive(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(rediger)
                     .Kald([this] { Fortryd(); });
    QMenu *funktioner = TilfoejMenu(mmMenu, punkt, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniGaaTilKonto
        = Handling(this, "mniGaaTilKonto").Caption(QString::fromUtf8("Gå til konto")).Menu(funktioner).Kald([this] {
              GaaTilKonto();
          });
    mniSoeg = Handling(this, "mniSoeg")
                  .Caption(QString::fromUtf8("Søg"))
                  .Shortcut(QKeySequence(Qt::Key_F5))
                  .Menu(funktioner)
                  .Kald([this] { Soeg(); });
    // The lookup works on the grid's current cell, so the item does nothing while the focus is in
    // a filter field.
    mniKontoplan = Handling(this, "mniKontoplan").Caption(QStringLiteral("Kontoplan...")).Menu(funktioner).Kald([this] {
        if (grKontering->HarFokus())
            Kontoplan();
    });
    QMenu *hjaelp = TilfoejMenu(mmMenu, punkt, "mniHjaelp", QString::fromUtf8("&Hjælp"));
    const TStandardMenuPunkter standard = StandardMenuer(this, nullptr, hjaelp,
        {.HjaelpOmraade = {"mniContextHelp", QString::fromUtf8("Hjælp til kontering")},
            .HjaelpSkaerm = {"mniAKHjaelp", QString::fromUtf8("Hjælp til Autokontering")},
            .HelpContext = HelpContext,
            .Om = {"mniOm", QStringLiteral("Om Q27")}});
    mniContextHelp = standard.HjaelpOmraade;
    mniAKHjaelp = standard.HjaelpSkaerm;
    mniOm = standard.Om;
    mniAKHjaelp->setEnabled(false);
    // insertSeparator puts the line above the given item, so both items must already be in the
    // menu.
    hjaelp->insertSeparator(mniAKHjaelp);
    hjaelp->insertSeparator(mniOm);
    // The menu's F1 is the dialog's help.
    acHjaelp->setShortcut(QKeySequence());

    pmKontering = new QMenu(this);
    pmKontering->setObjectName(QStringLiteral("pmKontering"));
    pmiNyKontering
        = Handling(this, "pmiNyKontering").Caption(mniNyKontering->text()).Menu(pmKontering).Folger(mniNyKontering);
    pmiSletKontering = Handling(this, "pmiSletKontering")
                           .Caption(mniSletKontering->text())
                           .Menu(pmKontering)
                           .Folger(mniSletKontering);
    pmiFortryd = Handling(this, "pmiFortryd").Caption(mniFortryd->text()).Menu(pmKontering).Folger(mniFortryd);
}

// Called before the segments are known: the drop-down is still empty here, and Loaded is left to
// Initialiser, which calls it once the names are in.
void TfrmSegmentKontering::OpretKolonner()
{
    TQ27Grid *grid = grKontering;
    TilfoejKolonner(grid, kSegmentKonteringKolonner);
    grid->FindColumn(kSegmentKontoKundeSegment)->ColButtonStyle = cbsCombo;
    grid->SetKOVLookupObjectController(pocMain);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetKOVTitleSort(true);
    grid->SetPopupMenu(pmKontering);
    grid->SetOnKOVFieldEditAllowed(
        [this](TKOVForretningsKlasse *, const QString &, bool &Tilladt) { Tilladt = MaaSkrive(); });
    grid->SetOnKOVRowEditAllowed([this](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = MaaSkrive(); });
    grid->SetOnKOVOkAtOpretteNytObjekt([this](bool &Ok) { Ok = MaaSkrive(); });
    // The account cells open the chart on F4 whoever may write; the others are grey where nothing may be typed.
    grid->SetOnKOVCellColors(
        [this, grid](TKOVForretningsKlasse *, const QString &Egenskab, QColor &Baggrund, QColor &) {
            // The account cells are tested first, so they keep the lookup colour even for a user
            // who may not write. An unknown column counts as not editable.
            const TObjectColumn *kolonne = grid->FindColumn(Egenskab);
            if (Egenskab == kGenerelKonto || Egenskab == kSegmentKonto)
                Baggrund = kOpslag;
            else if (!MaaSkrive() || !kolonne || !kolonne->Editable)
                Baggrund = kIkkeRedigerbar;
        });
    grid->SetOnKOVNewValue(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&) { NyKontoVaerdi(Obj, Egenskab); });
    // Both account columns open the same lookup; Kontoplan finds out from the current column which
    // of them is meant.
    for (const QString &egenskab : {kGenerelKonto, kSegmentKonto})
        grid->RegistrerVisMulighed(egenskab, [this](TVisMulighederController *) { Kontoplan(); });
}

// Fills the segment lists and empties the filter fields. The two fetches differ on failure: an
// error in the first is shown in the panel and the dialog goes on without segment names, while one
// in the second is passed on to the caller.
void TfrmSegmentKontering::Initialiser()
{
    fmErrorPanel->RydFejl();
    TKOVObjectList *alle = nullptr;
    {
        const TTimeglas timeglas;
        if (const auto hentet = KaldOgVisFejl(fmErrorPanel,
                [] { return MedGenforsoeg([] { return SegmentKonteringFacade()->listAlleKundesegmenter(); }); },
                {.Ryd = true}))
            alle = *hentet;
    }
    // After a failed fetch alle is still null; FAlle then stays empty and so does the drop-down.
    SegmentKonteringOverfoer(alle, FAlle);

    TObjectColumn *kolonne = grKontering->FindColumn(kSegmentKontoKundeSegment);
    kolonne->ComboItems.clear();
    kolonne->ComboValues.clear();
    // Name and number are appended in pairs, so position n in ComboItems always belongs to
    // position n in ComboValues.
    for (int i = 0; i < FAlle->Count(); ++i) {
        const auto *segment = static_cast<TKundesegmentStateCO *>(FAlle->Objects(i));
        kolonne->ComboItems.append(segment->segmentNavn());
        kolonne->ComboValues.append(QString::number(segment->kundeSegment()));
    }
    grKontering->Loaded();
    grKontering->BrugSkaermensSkrift();

    edGenerelKonto->clear();
    edSegmentKonto->clear();
    edGaaTilKonto->clear();
    FValgte->ClearItems();
    // Without a current property there is no choice to read.
    if (const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem()) {
        const int systemNummer = medlem->systemNummer();
        TKOVObjectList *valgte = nullptr;
        // Runs at the end of the block, also when the fetch throws; the box then shows an empty
        // choice instead of an old text. It is declared after valgte because it uses that variable
        // on the way out.
        const auto vis = qScopeGuard([&] {
            SegmentKonteringOverfoer(valgte, FValgte);
            sbKundesegment->SetText(ValgTekst(FValgte));
        });
        const TTimeglas timeglas;
        valgte = MedGenforsoeg(
            [systemNummer] { return SegmentKonteringFacade()->listValgteKundesegmenter(systemNummer); });
    } else {
        sbKundesegment->SetText(ValgTekst(FValgte));
    }
}

// One segment gives its name padded to 45 characters; three give the first name, padded alike,
// followed by " (3 valgte)". A longer name is not cut, and no choice gives an empty text.
QString TfrmSegmentKontering::ValgTekst(const TKOVObjectList *Valgte)
{
    if (!Valgte || Valgte->IsEmpty())
        return QString();
    const QString navn = static_cast<TKundesegmentStateCO *>(Valgte->Objects(0))->segmentNavn();
    const QString polstret = navn.leftJustified(45, QLatin1Char(' '));
    if (Valgte->Count() == 1)
        return polstret;
    return QStringLiteral("%1 (%2 valgte)").arg(polstret).arg(Valgte->Count());
}

void TfrmSegmentKontering::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // exchange returns the old value while setting the new one, so only the first time the window
    // is shown gets past this line.
    if (std::exchange(FSoegt, true))
        return;
    Soeg();
}

// Null without a current row or when the row is of another class; callers test for it before using
// the result.
TKundesegmentKonteringStateCO *TfrmSegmentKontering::AktuelKontering() const
{
    return dynamic_cast<TKundesegmentKonteringStateCO *>(pocMain->CurrentObject());
}

// The screen's write level is the highest user type that may write: with level 5, types up to 5
// may and type 6 may not. Read-only access refuses in any case.
bool TfrmSegmentKontering::MaaSkrive() const
{
    const TSystemKlasse *system = SystemKlasse();
    return system && !system->readAdgang() && GetSkriveAdgang() >= system->aktuelBrugertype();
}

// Sends both account filters and the chosen segments to the server and reloads the grid. If the
// call throws, the grid is not touched and keeps its rows.
void TfrmSegmentKontering::Soeg()
{
    int generelGrund = -1;
    int generelSpec = -1;
    int segmentGrund = -1;
    int segmentSpec = -1;
    SegmentKonteringPar(edGenerelKonto, generelGrund, generelSpec);
    SegmentKonteringPar(edSegmentKonto, segmentGrund, segmentSpec);
    TKOVObjectList *liste = nullptr;
    // Deletes the list object on every way out; it captures by reference because the list is
    // assigned later.
    const auto frigiv = qScopeGuard([&liste] { delete liste; });
    {
        const TTimeglas timeglas;
        liste = MedGenforsoeg([&] {
            return SegmentKonteringFacade()->listKundeSegmenterOgKontering(
                generelGrund, generelSpec, segmentGrund, segmentSpec, FValgte);
        });
    }
    // The grid takes its own references; the list's go with it.
    grKontering->GenindlaesListe(liste);
    // Must come after the grid has loaded, since until then these may be the only references to
    // the rows.
    if (liste)
        ReleaseListObjects(liste);
    grKontering->setFocus();
}

// The picker works on FValgte itself, so the text is rebuilt afterwards whatever the user did. The
// grid is not reloaded; the new choice counts from the next search.
void TfrmSegmentKontering::VaelgSegmenter()
{
    TfrmSegmentValg::Vaelg(this, FAlle, FValgte);
    sbKundesegment->SetText(ValgTekst(FValgte));
}

// Runs after the session's commit, so the object already holds the typed values. An error in the
// save leaves the method before the row is redrawn.
void TfrmSegmentKontering::Gem()
{
    fmErrorPanel->RydFejl();
    TKundesegmentKonteringStateCO *kontering = AktuelKontering();
    if (!kontering)
        return;
    const TTimeglas timeglas;
    MedGenforsoeg([kontering] { SegmentKonteringFacade()->saveKundesegmentKontering(kontering); });
    grKontering->RedrawCurrentRow();
}

void TfrmSegmentKontering::VisSessionsfejl(TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled)
{
    // The error handed over goes before the one kept on the object. With neither, nothing is
    // shown, but the error is still marked as handled.
    const TKOVError *vis = Fejl ? Fejl : (Obj ? Obj->Error() : nullptr);
    if (vis)
        TfrmQ27::VisFejl(fmErrorPanel, vis, nullptr, true);
    Handled = true;
}

// The account text belongs to the number that was just replaced, so it is emptied. Only the text
// beside the changed account is touched.
void TfrmSegmentKontering::NyKontoVaerdi(TKOVForretningsKlasse *Obj, const QString &Egenskab)
{
    auto *kontering = dynamic_cast<TKundesegmentKonteringStateCO *>(Obj);
    if (!kontering)
        return;
    if (Egenskab == kGenerelKonto)
        kontering->SetgenerelKontotekst(QString());
    else if (Egenskab == kSegmentKonto)
        kontering->SetsegmentKontotekst(QString());
}

void TfrmSegmentKontering::NyKontering()
{
    if (!MaaSkrive())
        return;
    fmErrorPanel->RydFejl();
    TQ27Grid *grid = grKontering;
    // The row being typed is stored first: one new rule at a time.
    if (grid->IsRowModified() && !grid->UpdateCurrentRow())
        return;
    TKundesegmentKonteringStateCO *ny = CreateNew<TKundesegmentKonteringStateCO>();
    // Gives up this method's own reference at the end; by then the grid must hold the new row.
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    const TKOVObjectList *liste = grid->GetObjectList();
    int indeks = 0;
    if (!liste->IsEmpty()) {
        // Row() counts the heading rows too, so they are taken off to get a list position; max
        // keeps a cursor in the heading at 0. In a list of five, position 2 inserts at 3, while
        // the last position, 4, stays 4. An empty list inserts at 0.
        const int aktuel = std::max(0, grid->Row() - grid->FixedRows());
        indeks = aktuel >= liste->Count() - 1 ? aktuel : aktuel + 1;
    }
    grid->InsertObject(ny, indeks, true, true);
    grid->setFocus();
}

// A rule that was never stored skips the server and only leaves the grid. For a stored rule the
// server deletes first, and if that fails the method stops with the error in the panel and the row
// still in place.
void TfrmSegmentKontering::SletKontering()
{
    TKundesegmentKonteringStateCO *kontering = AktuelKontering();
    if (!MaaSkrive() || !kontering)
        return;
    // Keeps the object alive through RemoveObject and DeleteObject below, which may drop the last
    // other reference.
    kontering->IncRefCount();
    const auto frigiv = qScopeGuard([kontering] { TKOVForretningsKlasse::Free(kontering); });
    grKontering->CancelCellEdit();
    fmErrorPanel->RydFejl();
    if (!TKOVCorbaObject::IsNewID(kontering)) {
        const bool slettet = KaldOgVisFejl(fmErrorPanel, [kontering] {
            const TTimeglas timeglas;
            MedGenforsoeg([kontering] { SegmentKonteringFacade()->deleteKundesegmentKontering(kontering); });
        });
        if (!slettet)
            return;
    }
    // The open edit is rolled back before the object leaves the session, so nothing typed in the
    // row is committed on the way out.
    esMain->Rollback();
    esMain->RemoveObject(kontering);
    kontering->DeleteObject(nullptr);
    grKontering->RedrawList();
}

void TfrmSegmentKontering::Fortryd()
{
    fmErrorPanel->RydFejl();
    // Fetched before the rollback, so that the row in question is still known when the new-row
    // test comes.
    TKundesegmentKonteringStateCO *kontering = AktuelKontering();
    esMain->Rollback();
    grKontering->CancelCellEdit();
    grKontering->RedrawCurrentRow();
    // A row never stored has no earlier values to return to, so undoing it removes it from the
    // grid; a stored row stays.
    if (kontering && TKOVCorbaObject::IsNewID(kontering))
        grKontering->RemoveObject(kontering);
}

// Moves to the first row, from the top, whose general account is at least the number typed. With
// accounts 1000, 2000 and 3000, typing 1500 stops at 2000. This finds the nearest account only
// while the list is in ascending account order. If no row reaches the number, both cursor and
// field stay as they are.
void TfrmSegmentKontering::GaaTilKonto()
{
    const TQ27KontoNr *konto = edGaaTilKonto->GetKontoNr();
    const int nummer = konto && !konto->IsEmpty() ? konto->AsInteger() : 0;
    if (nummer <= 0)
        return;
    const TKOVObjectList *liste = grKontering->GetObjectList();
    for (int i = 0; i < liste->Count(); ++i) {
        auto *kontering = static_cast<TKundesegmentKonteringStateCO *>(liste->Objects(i));
        const TQ27KontoNr *generel = kontering->generelKonto();
        if (generel && !generel->IsEmpty() && generel->AsInteger() >= nummer) {
            // The list position is counted without the heading, so FixedRows is added to get the
            // grid row.
            grKontering->GotoCell(grKontering->Col(), grKontering->FixedRows() + i);
            grKontering->SetTopRow(grKontering->FixedRows() + i);
            edGaaTilKonto->clear();
            return;
        }
    }
}

// Opens the chart of accounts for the current account cell, starting from the text now in it. Any
// user may look; the choice is taken over only with write access.
void TfrmSegmentKontering::Kontoplan()
{
    const TObjectColumn *kolonne = grKontering->GetCurrentColumn();
    TKundesegmentKonteringStateCO *kontering = AktuelKontering();
    if (!kolonne || !kontering)
        return;
    const QString egenskab = kolonne->PropertyName;
    if (egenskab != kGenerelKonto && egenskab != kSegmentKonto)
        return;
    QString tekst;
    const std::unique_ptr<TQ27KontoNr> valgt(
        TModulDialoger::Kontoplan().VaelgKontonummerOgTekst(grKontering->GetKolonneTekst(egenskab), true, tekst));
    // The flag is static and so holds for all account numbers, not just this one. The guard must
    // switch it off on every return, or checking would stay off after the dialog.
    TQ27KontoNr::SetIgnorerValidering(true);
    const auto igen = qScopeGuard([] { TQ27KontoNr::SetIgnorerValidering(false); });
    // The row is compared again because the current one may have changed while the chart was open;
    // the choice must not land in another rule.
    if (!valgt || !MaaSkrive() || AktuelKontering() != kontering)
        return;
    // Number and text are set together, so the text always belongs to the account chosen.
    grKontering->SaetValgtVaerdi(esMain, egenskab, [&] {
        if (egenskab == kGenerelKonto) {
            kontering->SetgenerelKonto(valgt.get());
            kontering->SetgenerelKontotekst(tekst);
        } else {
            kontering->SetsegmentKonto(valgt.get());
            kontering->SetsegmentKontotekst(tekst);
        }
    });
}

bool TfrmSegmentKontering::GemAktuelRaekke()
{
    return grKontering->UpdateCurrentRow();
}

// FLukker is set only once the row is stored. It tells closeEvent that this has been done, so the
// row is not stored a second time.
void TfrmSegmentKontering::Luk()
{
    if (!GemAktuelRaekke())
        return;
    FLukker = true;
    done(Q27ModalResult::mrOk);
}

void TfrmSegmentKontering::reject()
{
    // A typed row is stored first; the dialog stays when it is refused.
    if (!GemAktuelRaekke())
        return;
    FLukker = true;
    TfrmQ27Dialog::reject();
}

void TfrmSegmentKontering::closeEvent(QCloseEvent *Event)
{
    // Covers closing by the window frame, where neither Luk nor reject has stored the row yet.
    // Ignoring the event keeps the window open with the refused row.
    if (!FLukker && !GemAktuelRaekke()) {
        Event->ignore();
        return;
    }
    TfrmQ27Dialog::closeEvent(Event);
}

bool TfrmSegmentKontering::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // The grid takes Escape as its own; the screen closes on it as the other rule screens do.
    if (TfrmSuperAK::EscapeLukker(this, Sender, Event)) {
        // Queued, so the dialog closes from the event loop after this key event has been dealt
        // with, not in the middle of it.
        QMetaObject::invokeMethod(
            this, [this] { reject(); }, Qt::QueuedConnection);
        return true;
    }
    const bool enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    if (enter && Event->modifiers() == Qt::NoModifier) {
        for (TQ27KontoNrEdit *felt : {edGenerelKonto, edSegmentKonto, edGaaTilKonto}) {
            // The key may come from the field or from a widget inside it, so both are tested.
            // Returning true keeps Enter from reaching the dialog's own handling.
            if (Sender == felt || (Sender && felt->isAncestorOf(Sender))) {
                GaaTilKonto();
                return true;
            }
        }
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}
