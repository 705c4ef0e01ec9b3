/*
 * Shows a member's data-transfer consents in one grid, with Q27 either as receiver or as giver,
 * and lets the user add, edit and undo them. A reload fetches the companies first and the consents
 * after, because a row finds its company's name and number by id. Edits gather in the session
 * esMain; its commit runs the save, which sends the row to the server and throws EKOVSaveException
 * to keep a refused row in place. The chosen direction decides which right applies, which columns
 * show and which server lists are read, so these must change together.
 */
#include "modules/dataoverforsel/forms/virksomheder/FTilladelserEjendom.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27RadioGroup.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/dataoverforsel/co/BrugerRettighedForSamtykkeStateCO.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/TilladelseStateCO.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/dataoverforsel/forms/virksomheder/FTilladelserEjendomAccepterSamtykke.h"
#include "modules/kasseregistrering/controlclasses/SamtykkeController.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"

using namespace Q27Layout;

namespace {

// The companies of the consents that the screen treats specially.
constexpr int kTilladelseProjektArkiv = 5003;
constexpr int kTilladelseProjektLandsregistrering = 1510;
constexpr int kTilladelseProjektPostkasse = 3771;
// Unlike the three numbers above, which are matched against a project number, this one is matched
// against virknr.
constexpr int kTilladelsePostkasseEfaktura = 4001;

const QColor kTilladelseOpslag = kOpslag;
// Background of cells the user cannot edit; it is painted over the lookup colour above.
const QColor kTilladelseLaast = QColor(0xEA, 0xEA, 0xEA);

// The order matters: OpretKolonner copies the columns to FKolonner by position, and the Kol
// constants index that array. The three columns without a property name are matched in the edit
// and colour rules by the texts "0", "2" and "4", their places here. Two columns share virkid, one
// for each direction, and VisKolonner hides the one not in use.
const TQ27Kolonne kTilladelseKolonner[] = {
    // The number shows empty for a company without one, so the cell holds text.
    {"Afgiver", "Ref.nr.", "", tyString, 50, 5, 0, 0, taRightJustify, true},
    {"-", "Virksomhed", "virkid", tyString, 210, 45, 0, 0, taLeftJustify, true},
    {"-", "Virksomhed", "", tyString, 60, 3},
    {"-", "Kunde/Lev.nr.", "kundeLevNr", tyInteger, 145, 15, 15, 0, taRightJustify, true},
    {"Modtager", "Navn", "", tyString, 50, 3},
    {"-", "Navn", "virkid", tyString, 210, 45, 0, 0, taLeftJustify, true},
    {"-", "Sted", "sted", tyInteger, 50, 2, 2, 0, taRightJustify, true},
    {"-", "Prod.", "prodgren", tyInteger, 40, 4, 4, 0, taRightJustify, true},
    {"Periode", "Dato fra", "periodeFra", tyDate, 70, 8, 0, 0, taLeftJustify, true},
    {"-", "Dato til", "periodeTil", tyDate, 70, 8, 0, 0, taLeftJustify, true},
    {"Senest anvendt", "", "senestAnvendt", tyDate, 70},
    {"Passiv", "", "passiv", tyBoolean, 50, 1, 0, 0, taCenter, true},
    {"Suspen- deret", "", "suspenderet", tyBoolean, 50, 1, 0, 0, taCenter, true},
    {"Slet", "", "sletmarkering", tyBoolean, 50, 1, 0, 0, taCenter, true},
    {"Ajourført", "Af", "ajourInit", tyString, 60, 6},
    {"-", "Dato", "ajourforingsdato", tyDate, 70},
};

// A consent counts as new while its object id starts with the [NEW] marker; null is not new.
bool ErNyTilladelse(const TKOVForretningsKlasse *Obj)
{
    return Obj && Obj->ObjectID().startsWith(QLatin1String("[NEW]"));
}

// A notice after a save that does not keep the window open.
bool ErTilladelseBesked(const TfmErrorPanel *Panel)
{
    return Panel->HarFejlkode(TFrmTilladelserEjendom::BeskedEfaktura)
        || Panel->HarFejlkode(TFrmTilladelserEjendom::BeskedIkkeAktiv);
}

} // namespace

// The menus are made before the button is wired, because its click triggers mniNyfuldmagt.
// FormCreate runs last, as it asks for the first load, which needs the columns and session
// handlers in place.
TFrmTilladelserEjendom::TFrmTilladelserEjendom(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("FrmTilladelserEjendom"));
    setWindowTitle(QStringLiteral("Samtykker ejendom"));
    setProperty("HelpContext", HelpContext);
    SetKeyPreviewEmbedded(true);

    // A save or an undo asks for its reload through this request instead of loading directly,
    // since loading clears the list holding the very row being handled.
    reqOpdater = new TKOVRequestHandler(this);
    reqOpdater->setObjectName(QStringLiteral("reqOpdater"));
    reqOpdater->SetOnKOVExecute([this](QObject *) { IndlaesTilladelser(); });

    const auto controller = Q27_CONTROLLER(pocMain).Class<TTilladelseStateCO>().Session(Q27_SESSION(esMain));
    OpretMenuer();
    Build(this,
        Column({
            Row({Label(QStringLiteral("Samtykker")), Spacing(24), Q27_CONTROL(btnNy).Caption("Nyt samtykke"),
                Q27_CONTROL(lbNyHint).Caption("Ctrl+Y"), Stretch()}),
            Row({Q27_CONTROL(rgAfsenderModtager), Stretch()}),
            Q27_CONTROL(grid).MinimumSize(1180, 320).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {controller});
    // Without focus policy a click leaves the focus where it was, for instance in a cell being
    // edited; OpretTilladelse stores that cell itself.
    btnNy->setFocusPolicy(Qt::NoFocus);
    connect(btnNy, &QPushButton::clicked, mniNyfuldmagt, &QAction::trigger);
    rgAfsenderModtager->SetItems({QStringLiteral("Q27 som mod&tager"), QStringLiteral("Q27 som &afgiver")});
    rgAfsenderModtager->SetColumns(2);
    rgAfsenderModtager->SetItemIndex(0);
    // After the group has taken the new item: a click on the chosen one is none.
    connect(rgAfsenderModtager->Button(0)->group(), &QButtonGroup::idClicked, this, [this](int Id) {
        if (Id != FForrigeRetning)
            rgAfsenderModtagerClick();
    });
    OpretKolonner();

    // The server save hangs on the commit of the session, so any route that commits a row, whether
    // leaving it, changing direction or closing, goes through GemTilladelse.
    esMain->SetOnKOVPostCommit([this](QObject *) { GemTilladelse(); });
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        // The flag says the save has already put its errors in the panel, so they are not shown
        // twice. It is spent here, so that a later failure is shown again.
        if (!FGemFejlVist)
            VisFejl(fmErrorPanel, Error, Obj, false);
        FGemFejlVist = false;
        Handled = true;
    });
    pocMain->SetOnKOVChange([this](QObject *) { SaetAktuel(pocMain->CurrentObject()); });

    FormCreate();
}

// The controller drops its consent and the grid drops the controller before the list is cleared,
// so neither is left holding a row of it. The company list and the rights object belong to the
// form and are released last.
TFrmTilladelserEjendom::~TFrmTilladelserEjendom()
{
    pocMain->SetObject(nullptr);
    grid->SetKOVLookupObjectController(nullptr);
    grid->ClearList();
    FreeAndNilObjectList(FVirksomheder);
    if (FRettigheder)
        FRettigheder->Free();
}

void TFrmTilladelserEjendom::OpretMenuer()
{
    mmTilladelser = new QMenuBar(this);
    mmTilladelser->setObjectName(QStringLiteral("mmTilladelser"));
    // Hidden because FormCreate hands the bar to the main window, where its menus are merged in.
    mmTilladelser->hide();
    QMenu *rediger = TilfoejMenu(mmTilladelser, mniRediger, "mniRediger", QString::fromUtf8("&Redigér"));
    mniNyfuldmagt = Handling(this, "mniNyfuldmagt")
                        .Caption(QStringLiteral("N&yt samtykke"))
                        .Shortcut(Qt::CTRL | Qt::Key_Y)
                        .Menu(rediger)
                        .IFormen()
                        .Kald([this] { OpretTilladelse(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(Qt::CTRL | Qt::Key_Z)
                     .Menu(rediger)
                     .IFormen()
                     .Kald([this] { Fortryd(); });
    QMenu *vis = TilfoejMenu(mmTilladelser, mniVis, "mniVis", QStringLiteral("&Vis"));
    QMenu *funktioner = TilfoejMenu(mmTilladelser, mniFunktioner, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniSted
        = Handling(this, "mniSted").Caption(QStringLiteral("&Sted...")).Menu(funktioner).Kald([this] { VaelgSted(); });
    mniProdgren
        = Handling(this, "mniProdgren").Caption(QStringLiteral("&Produktionsgren...")).Menu(funktioner).Kald([this] {
              VaelgProdgren();
          });
    mniOpstningefaktura = Handling(this, "mniOpstningefaktura")
                              .Caption(QString::fromUtf8("Opsætning e-faktura"))
                              .Menu(funktioner)
                              .Kald([] {
                                  if (TfrmMainForm *hoved = Hovedvindue())
                                      hoved->mniStamdataClick1();
                              });
    for (const auto &[menu, gruppe] : {std::pair{rediger, 1}, std::pair{vis, 2}, std::pair{funktioner, 3}})
        menu->setProperty("GroupIndex", gruppe);
}

void TFrmTilladelserEjendom::OpretKolonner()
{
    TilfoejKolonner(grid, kTilladelseKolonner);
    // Kept as pointers by table position, so a column can still be reached after VisKolonner has
    // hidden it.
    for (int i = 0; i < grid->KOVColumns()->Count() && i < KolAntal; ++i)
        FKolonner[i] = grid->KOVColumns()->GetItem(i);
    for (TObjectColumn *kolonne : {FKolonner[KolAfgiver], FKolonner[KolModtager]})
        kolonne->ColButtonStyle = cbsCombo;
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocMain);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetKOVTitleSort(true);
    // Mouse presses in a scroll area arrive at its viewport, so the filter must sit there. It
    // records the pressed column for SorterListe.
    grid->viewport()->installEventFilter(this);

    grid->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        // Q27's own side of the agreement is a fixed text, not data of the consent.
        if (Col == KolAfgiverQ27 || Col == KolModtagerQ27) {
            Value = QStringLiteral("Q27");
        } else if (Col == KolRefNr) {
            const auto *t = dynamic_cast<TTilladelseStateCO *>(Obj);
            const TVirksomhedsTilladelseStateCO *v = t ? FindVirksomhed(t->virkid()) : nullptr;
            // A company number of 0 means none and shows as an empty cell: 412 gives "412", while
            // 0 or an unknown company gives "".
            Value = v && v->bilagnr() != 0 ? QString::number(v->bilagnr()) : QString();
        }
    });
    grid->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&Error) {
        gridKOVSetValue(Obj, Col, Value, Error);
    });
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, bool &Tilladt) {
        // The rule can take away a permission the grid has given, but not grant one it has
        // refused.
        Tilladt = Tilladt && FeltRedigerbart(Obj, Kolonne);
    });
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, QColor &Baggrund, QColor &) {
        gridKOVCellColors(Obj, Kolonne, Baggrund);
    });
    // Covers the consents the grid creates itself; OpretTilladelse sets the member number on those
    // it makes.
    grid->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) {
        if (auto *t = dynamic_cast<TTilladelseStateCO *>(Obj)) {
            const TKOVSessionScope session(esMain);
            t->SetsysNr(FSystemNummer);
        }
    });
    grid->SetOnKOVSortList([this](QObject *) { SorterListe(); });
    grid->RegistrerVisMulighed(QStringLiteral("sted"), [this](TVisMulighederController *) { VaelgSted(); });
    grid->RegistrerVisMulighed(QStringLiteral("prodgren"), [this](TVisMulighederController *) { VaelgProdgren(); });
}

void TFrmTilladelserEjendom::FormCreate()
{
    TSystemKlasse *system = SystemKlasse();
    FSystemNummer = system ? system->aktueltMedlemSystemNummer() : 0;
    // When the call fails there is no rights object, and SaetMaaRette then treats the user as
    // having no right to edit.
    if (const auto r = KaldOgVisFejl(fmErrorPanel, [this] {
            return MedGenforsoeg([this] {
                return SystemKlasse()->DataoverforselFacade()->hentBrugersRettighedForSamtykke(FSystemNummer);
            });
        }))
        FRettigheder = *r;
    FModtager = true;
    SaetMaaRette();
    FKlikketKolonne = -1;
    if (TfrmMainForm *hoved = Hovedvindue()) {
        hoved->FletMenu(mmTilladelser, QStringLiteral("Hjælp til Samtykker"));
        hoved->AktiverUdskriv(true);
        hoved->AktiverVisUdskrift(true);
        for (const auto &[navn, print] : {std::pair{"mniUdskriv", true}, std::pair{"mniVisUdskrift2", false}}) {
            // Copied to an ordinary variable because a lambda cannot capture a structured binding
            // before C++20.
            const bool udskriv = print;
            if (QAction *punkt = hoved->findChild<QAction *>(QLatin1String(navn)))
                connect(punkt, &QAction::triggered, this, [this, udskriv] { Udskriv(udskriv); });
        }
    }
    reqOpdater->PostRequest(nullptr);
}

// The receiver and giver directions have separate rights, so this must run again whenever
// FModtager changes. Without a rights object the answer is no.
void TFrmTilladelserEjendom::SaetMaaRette()
{
    FMaaRette = FRettigheder && (FModtager ? FRettigheder->maaRetteQ27Modtager() : FRettigheder->maaRetteQ27Afsender());
}

void TFrmTilladelserEjendom::showEvent(QShowEvent *Event)
{
    grid->setEnabled(FMaaRette && Opdatering());
    TfrmQ27::showEvent(Event);
}

bool TFrmTilladelserEjendom::Opdatering() const
{
    // A farmer's right is that of the window he works in, so it is asked while this one is in front.
    return HarOpdateringsAdgang(QLatin1Char('E'), false);
}

TTilladelseStateCO *TFrmTilladelserEjendom::AktuelTilladelse() const
{
    return dynamic_cast<TTilladelseStateCO *>(pocMain->CurrentObject());
}

// Searches the loaded companies by object id and gives null when none are loaded or the id is
// unknown. The pointer belongs to FVirksomheder and is valid until the next load frees that list,
// so it must not be kept.
TVirksomhedsTilladelseStateCO *TFrmTilladelserEjendom::FindVirksomhed(const QString &VirkId) const
{
    for (int i = 0; FVirksomheder && i < FVirksomheder->Count(); ++i) {
        auto *v = static_cast<TVirksomhedsTilladelseStateCO *>(FVirksomheder->Objects(i));
        if (v->ObjectID() == VirkId)
            return v;
    }
    return nullptr;
}

// Shows every column again before hiding those of the current direction, so the result does not
// depend on which direction was shown before. It needs the company combo items filled, as it
// measures them.
void TFrmTilladelserEjendom::VisKolonner()
{
    TObjectListColumns *kolonner = grid->KOVColumns();
    // Counts down because showing a column takes it out of the hidden collection, which would
    // shift the indexes still to come.
    for (int i = kolonner->GetHiddenCount() - 1; i >= 0; --i)
        kolonner->GetHiddenItem(i)->SetVisible(true);
    grid->ReloadColumns();
    const std::vector<int> skjulte = FModtager
        ? std::vector<int>{KolAfgiverQ27, KolModtager}
        : std::vector<int>{KolRefNr, KolAfgiver, KolModtagerQ27, KolSted, KolProdgren};
    for (const int k : skjulte)
        FKolonner[k]->SetVisible(false);
    FKolonner[KolKundeLevNr]->SubCaption = FModtager ? QStringLiteral("Kunde/Lev.nr.") : QStringLiteral("CPR/CVR-nr.");
    grid->ReloadColumns();
    // A company's name shows whole: its column is widened to the longest name offered, never narrowed.
    const QFontMetrics maal(grid->font());
    int navne = 0;
    // Both company columns are given the same names, so measuring one is enough. If the widest
    // name with its margins takes 260 and the column is 210 wide, it becomes 260; at 180 it stays
    // 210.
    for (const QString &navn : FKolonner[KolAfgiver]->ComboItems)
        navne = std::max(navne, maal.horizontalAdvance(navn) + 2 * KOVCellMargin);
    for (int c = 0; c < grid->ColCount(); ++c) {
        const TObjectColumn *kolonne = grid->GetColumnByGridCol(c);
        if (kolonne && (kolonne == FKolonner[KolAfgiver] || kolonne == FKolonner[KolModtager]))
            grid->SetColWidths(c, std::max(grid->ColWidths(c), navne));
    }
    grid->SetupTitleRows();
    grid->FillTitleCells(false);
}

// Rebuilds the whole screen for the chosen direction: companies, combo items, columns, then
// consents. A failed company call leaves the company list empty but the consents are still
// fetched. Every pointer to an earlier row or company must be considered dead afterwards.
void TFrmTilladelserEjendom::IndlaesTilladelser()
{
    const TTimeglas timeglas;
    FModtager = rgAfsenderModtager->ItemIndex() == 0;
    // The empty entry line is offered to users who may edit in this direction.
    grid->SetKOVMaintainEmptyLine(FMaaRette);
    for (TObjectColumn *kolonne : {FKolonner[KolAfgiver], FKolonner[KolModtager]}) {
        kolonne->ComboItems.clear();
        kolonne->ComboValues.clear();
    }
    grid->ClearList();
    FreeAndNilObjectList(FVirksomheder);
    TDataoverforselFacadeCO *facade = SystemKlasse()->DataoverforselFacade();
    const bool modtager = FModtager;
    if (const auto liste = KaldOgVisFejl(fmErrorPanel, [facade, modtager] {
            return MedGenforsoeg(
                [&] { return modtager ? facade->listVirksomhederModtager() : facade->listVirksomhederAfgiver(); });
        }))
        FVirksomheder = *liste;
    for (int i = 0; FVirksomheder && i < FVirksomheder->Count(); ++i) {
        const auto *v = static_cast<TVirksomhedsTilladelseStateCO *>(FVirksomheder->Objects(i));
        for (TObjectColumn *kolonne : {FKolonner[KolAfgiver], FKolonner[KolModtager]}) {
            // Names and ids are appended in pairs: the name at an index is what the user sees, the
            // id at the same index is what virkid receives.
            kolonne->ComboItems.append(v->virksomhedsnavn());
            kolonne->ComboValues.append(v->ObjectID());
        }
    }
    // Must follow the filling of the combo items, whose names set the column widths, and come
    // before the rows are shown.
    VisKolonner();

    TKOVObjectList *tilladelser = nullptr;
    // The fetched list is this method's to free, on an early exit or an exception as well.
    const auto frigiv = qScopeGuard([&tilladelser] { FreeAndNilObjectList(tilladelser); });
    const int sysNr = FSystemNummer;
    if (const auto liste = KaldOgVisFejl(fmErrorPanel, [facade, modtager, sysNr] {
            return MedGenforsoeg([&] {
                return modtager ? facade->listTilladelserModtager(sysNr) : facade->listTilladelserAfgiver(sysNr);
            });
        }))
        tilladelser = *liste;
    for (int i = 0; tilladelser && i < tilladelser->Count(); ++i) {
        auto *t = static_cast<TTilladelseStateCO *>(tilladelser->Objects(i));
        // Upper case makes the sort ignore case, so "abc" and "ABC" fall together. A consent whose
        // company is not found keeps its sort name untouched.
        if (const TVirksomhedsTilladelseStateCO *v = FindVirksomhed(t->virkid()); v && !v->virksomhedsnavn().isEmpty())
            t->SetvirksomhedsnavnTilSortering(v->virksomhedsnavn().toUpper());
    }
    if (tilladelser)
        grid->ShowList(tilladelser);
    // A press made on the old list must not decide how the new one is sorted.
    FKlikketKolonne = -1;
    grid->RefreshList();
    // The consent of the row the list opens on, not one of the list it replaced.
    pocMain->SetObject(grid->GetCurrentObject());
}

// Saves what is pending before switching direction, and goes back to the old direction if that
// fails. FForrigeRetning holds the last direction that was carried through and is moved on only
// once nothing is left unsaved.
void TFrmTilladelserEjendom::rgAfsenderModtagerClick()
{
    const int valgt = rgAfsenderModtager->ItemIndex();
    FModtager = valgt == 0;
    SaetMaaRette();
    // Set while the group is being put back below; that change must not start another save or
    // load.
    if (FGenindtraeder)
        return;
    FKlikketKolonne = -1;
    bool gemt = true;
    if (esMain->HasChanges()) {
        try {
            TKOVForretningsKlasse *fejl = nullptr;
            gemt = esMain->SaveChanges(fejl);
        } catch (const std::exception &) {
            // The old direction stays while its row cannot be saved, whatever stopped it.
            gemt = false;
        }
    }
    // A save that reports success but leaves changes behind counts as failed too. Going from 0 to
    // 1 with a refused row puts the group back on 0, FModtager back to true and the rights back to
    // the receiver's, and the list is not reloaded, so the typed row survives.
    if (!gemt || esMain->HasChanges()) {
        FGenindtraeder = true;
        rgAfsenderModtager->SetItemIndex(FForrigeRetning);
        FGenindtraeder = false;
        FModtager = FForrigeRetning == 0;
        SaetMaaRette();
        return;
    }
    FForrigeRetning = valgt;
    grid->setEnabled(FMaaRette && Opdatering());
    IndlaesTilladelser();
}

// Lets the user pick a company by typing its reference number. Only that column is handled here;
// for other columns the method returns without touching anything.
void TFrmTilladelserEjendom::gridKOVSetValue(
    TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&Error)
{
    auto *t = dynamic_cast<TTilladelseStateCO *>(Obj);
    if (!t || Col != KolRefNr)
        return;
    bool tal = false;
    const int refNr = Value.toString().trimmed().toInt(&tal);
    const TVirksomhedsTilladelseStateCO *fundet = nullptr;
    // Text that is not a number skips the loop and ends in the unknown-number error. If several
    // companies share the number, the last one in the list is taken.
    for (int i = 0; tal && FVirksomheder && i < FVirksomheder->Count(); ++i) {
        const auto *v = static_cast<TVirksomhedsTilladelseStateCO *>(FVirksomheder->Objects(i));
        if (v->bilagnr() == refNr)
            fundet = v;
    }
    if (!fundet) {
        Error = TKOVError::CreateCode(QStringLiteral("0"), FejlUkendtRefNr, QString());
        return;
    }
    // The change is made within the session so that it is saved or rolled back with the row. The
    // company column follows, as it shows the same virkid.
    const TKOVSessionScope session(esMain);
    t->Setvirkid(fundet->ObjectID());
}

// Decides whether a cell may be edited; the same answer also controls the grey colour. The right
// of the direction comes first and overrules the rest.
bool TFrmTilladelserEjendom::FeltRedigerbart(TKOVForretningsKlasse *Obj, const QString &Kolonne) const
{
    if (!FMaaRette)
        return false;
    const auto *t = dynamic_cast<TTilladelseStateCO *>(Obj);
    // No consent behind the row, as on the empty entry line, leaves the cells open for typing.
    if (!t)
        return true;
    // Company and start date are fixed once the consent has been saved; they can be chosen only
    // while it is new.
    if (!ErNyTilladelse(t)
        && (Kolonne == QLatin1String("0") || Kolonne == QLatin1String("virkid") || Kolonne == QLatin1String("4")
            || Kolonne == QLatin1String("periodeFra")))
        return false;
    // Both the project and the company number must fit: project 1510 with virknr 0 is editable,
    // and so is 3771 with 4001, but 3771 with virknr 12 is not.
    if (Kolonne == QLatin1String("passiv"))
        return (t->projnr() == kTilladelseProjektLandsregistrering || t->projnr() == kTilladelseProjektPostkasse)
            && (t->virknr() == 0 || t->virknr() == kTilladelsePostkasseEfaktura);
    return FModtager || Kolonne != QLatin1String("suspenderet");
}

// The later rule wins: a place or production cell gets the lookup colour in the receiver
// direction, but turns grey if the user may not edit it. The columns named in the second test are
// grey whatever the rights are.
void TFrmTilladelserEjendom::gridKOVCellColors(TKOVForretningsKlasse *Obj, const QString &Kolonne, QColor &Baggrund)
{
    if (FModtager && (Kolonne == QLatin1String("sted") || Kolonne == QLatin1String("prodgren")))
        Baggrund = kTilladelseOpslag;
    if (Kolonne == QLatin1String("2") || Kolonne == QLatin1String("ajourInit")
        || Kolonne == QLatin1String("ajourforingsdato") || Kolonne == QLatin1String("senestAnvendt")
        || !FeltRedigerbart(Obj, Kolonne))
        Baggrund = kTilladelseLaast;
}

bool TFrmTilladelserEjendom::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == grid->viewport() && Event->type() == QEvent::MouseButtonPress) {
        const QPoint p = static_cast<QMouseEvent *>(Event)->position().toPoint();
        const TObjectColumn *kolonne = grid->GetColumnByGridCol(grid->MouseCoord(p.x(), p.y()).X);
        // Minus one stands for a press outside the columns. The event is only observed and goes on
        // to the grid unchanged.
        FKlikketKolonne = kolonne ? kolonne->DesignIndex : -1;
    }
    return TfrmQ27::eventFilter(Watched, Event);
}

void TFrmTilladelserEjendom::SorterListe()
{
    const TSortCollection *sortering = grid->KOVSortCollection();
    // With no sort item the last known direction is kept.
    if (sortering->Count() > 0)
        FSidsteSorteringFaldende = sortering->GetItem(0)->SortOrder == soDescending;
    // The company column shows the company's name; it sorts by that name, not by the company's id.
    if (FKlikketKolonne != (FModtager ? KolAfgiver : KolModtager))
        return;
    // Replaces the sort by id with one on the upper-case name set during the load. For other
    // columns the method has already returned, and the grid's own sorting stands.
    TKOVObjectList *liste = grid->GetObjectList();
    liste->ClearSortProperties();
    liste->AddSortProperty(QStringLiteral("virksomhedsnavnTilSortering"), FSidsteSorteringFaldende);
}

void TFrmTilladelserEjendom::OpretTilladelse()
{
    if (!Opdatering() || !FMaaRette)
        return;
    // A changed cell is stored and its row saved first, once; the list its save reads again comes before the new
    // consent, which it would otherwise take away.
    {
        const QScopedValueRollback<bool> gemmer(FNyGemmer, true);
        // While FNyGemmer is set, a successful save notes the need for a reload in FIndlaesFoerNy
        // instead of posting it. A row that cannot be saved stops the new consent.
        if (!grid->UpdateCurrentRow()) {
            FIndlaesFoerNy = false;
            return;
        }
    }
    // The flag is read and cleared in one step. If a row was just saved the list is loaded now;
    // otherwise whatever is left in the session is dropped, so the new consent starts from a clean
    // session.
    if (std::exchange(FIndlaesFoerNy, false))
        IndlaesTilladelser();
    else
        esMain->Rollback();
    const TKOVObjectList *liste = grid->GetObjectList();
    const int antal = liste ? liste->Count() : 0;
    const int aktuel = std::max(grid->Row() - grid->FixedRows(), 0);
    // On the empty entry line the new consent takes its place; else it comes after the current one.
    const bool sidsteLinie = grid->Row() >= grid->RowCount() - 1;
    // With 2 fixed rows, 5 consents and an entry line, the grid has 8 rows. On row 3 the current
    // index is 1 and the new consent goes to index 2; on row 7, the entry line, it goes to index
    // 5, the end.
    const int index = antal == 0 ? 0 : (sidsteLinie ? aktuel : aktuel + 1);
    TTilladelseStateCO *ny = nullptr;
    {
        const TKOVSessionScope session(esMain);
        ny = CreateNew<TTilladelseStateCO>();
        ny->SetsysNr(FSystemNummer);
    }
    grid->InsertObject(ny, std::min(index, antal), true, true);
    // Gives up this method's own hold on the object; the row lives on in the grid's list.
    TKOVForretningsKlasse::Free(ny);
    grid->setFocus();
    grid->GotoCell(1, grid->Row());
}

// The open cell is cancelled before the rollback, so its text cannot be stored afterwards. The
// reload then brings back the rows as the server has them.
void TFrmTilladelserEjendom::Fortryd()
{
    grid->CancelCellEdit();
    esMain->Rollback();
    reqOpdater->PostRequest(nullptr);
    fmErrorPanel->RydFejl();
}

void TFrmTilladelserEjendom::VaelgSted()
{
    if (!FModtager || !FMaaRette || !AktuelTilladelse())
        return;
    TTilladelseStateCO *t = AktuelTilladelse();
    int sted = 0;
    bool aendret = false;
    // The current consent may have changed while the dialog was open, so the old pointer is only
    // compared, not used, until it is known to be the current one still.
    if (!TModulDialoger::VaelgStedKode(this, nullptr, true, false, QLatin1Char('E'), sted, aendret)
        || AktuelTilladelse() != t)
        return;
    grid->SaetValgtVaerdi(esMain, QStringLiteral("sted"), [t, sted] { t->Setsted(sted); });
}

void TFrmTilladelserEjendom::VaelgProdgren()
{
    if (!FModtager || !FMaaRette || !AktuelTilladelse())
        return;
    TTilladelseStateCO *t = AktuelTilladelse();
    bool aendret = false;
    const int gren = TModulDialoger::VaelgProduktionsgren(QStringLiteral("0"), QLatin1Char('L'), true, aendret);
    // A negative value is treated as no choice; zero is accepted.
    if (gren < 0 || AktuelTilladelse() != t)
        return;
    grid->SaetValgtVaerdi(esMain, QStringLiteral("prodgren"), [t, gren] { t->Setprodgren(gren); });
}

// Shows every error of a combined error at once and returns true. Null, another kind of error or
// an empty list shows nothing and returns false.
bool TFrmTilladelserEjendom::VisGemFejl(TKOVError *Fejl)
{
    const auto *liste = dynamic_cast<const TMultiError *>(Fejl);
    if (!liste || liste->Count() == 0)
        return false;
    for (int i = 0; i < liste->Count(); ++i)
        fmErrorPanel->VisFejl(liste->GetError(i), TfmErrorPanel::tyFejl, false);
    fmErrorPanel->VisPanel();
    return true;
}

// Wraps the save so that a broken connection ends as an ordinary refused save: the text is put on
// the consent and EKOVSaveException keeps the row with its changes.
void TFrmTilladelserEjendom::GemTilladelse()
{
    TTilladelseStateCO *t = AktuelTilladelse();
    if (!t)
        return;
    try {
        GemTilladelseHos(t);
    } catch (const ENoConnection &) {
        // The row keeps what was typed and is saved when it is left again, once the server is back.
        t->SetErrorText(QString(), TQ27CorbaFacade::ErrConnectionLost, QString());
        throw EKOVSaveException(t);
    } catch (const EReconnected &) {
        // A reconnect that gets this far is handled like a lost connection: the row is kept as
        // unsaved rather than taken as stored.
        t->SetErrorText(QString(), TQ27CorbaFacade::ErrConnectionLost, QString());
        throw EKOVSaveException(t);
    }
}

// Runs the checks that need no server save first, then the question about the spouse, then the
// save itself. Each refusal throws EKOVSaveException. The error is either left on the consent for
// the session's error handler to show, or shown here with FGemFejlVist set; a new refusal must do
// one of the two.
void TFrmTilladelserEjendom::GemTilladelseHos(TTilladelseStateCO *Tilladelse)
{
    TTilladelseStateCO *t = Tilladelse;
    fmErrorPanel->RydFejl();
    const bool ny = ErNyTilladelse(t);
    TVirksomhedsTilladelseStateCO *virksomhed = FindVirksomhed(t->virkid());
    TDataoverforselFacadeCO *facade = SystemKlasse()->DataoverforselFacade();

    // The dialog stands last in the condition, so it opens only for a new consent with a known
    // company and a user who must confirm. Declining it refuses the save.
    if (ny && virksomhed && FRettigheder && FRettigheder->skalBekrafteSamtykke()
        && !TFrmTilladelserEjendomAccepterSamtykke::VisAccepterSamtykke(this, virksomhed->bekraftSamtykkeTekst())) {
        t->SetErrorText(QString(), FejlAfvist, QString());
        throw EKOVSaveException(t);
    }
    if (!pocMain->UpdateObject()) {
        VisFejl(fmErrorPanel, pocMain->Error(), t);
        FGemFejlVist = true;
        throw EKOVSaveException(t);
    }
    if (virksomhed && virksomhed->projNr() == kTilladelseProjektArkiv
        && !TSamtykkeController::Instans().HarSamtykke()) {
        t->SetErrorText(QString(), FejlIngenArkivSamtykke, QString());
        throw EKOVSaveException(t);
    }
    bool agtefalle = false;
    // The server is asked for existing consents as well, but its answer counts only for a new one.
    if (!t->virkid().isEmpty()) {
        // The one call not repeated after a reconnect: the save that follows stands on its own.
        agtefalle = facade->skalDerOprettesTilladelseForAgtefalle(t) && ny;
        // In the giver direction this one company never leads to the question about the spouse.
        if (!FModtager && virksomhed && virksomhed->projNr() == kTilladelseProjektLandsregistrering
            && virksomhed->virknr() == 0)
            agtefalle = false;
    }

    std::unique_ptr<TMultiError> fejl;
    {
        TMultiError *svar = nullptr;
        // The server's answer comes back as a raw pointer. The guard hands it to fejl even if a
        // call throws, and it does so when this block ends, so fejl must not be read before then.
        const auto overtag = qScopeGuard([&] { fejl.reset(svar); });
        bool begge = false;
        if (agtefalle) {
            const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), SpoergAgtefalle, QString()));
            spoergsmaal->SetStyle(TKOVError::QuestionStyle);
            spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
            SystemKlasse()->GetErrorText(spoergsmaal.get());
            begge = SystemKlasse()->ShowMessageBox(spoergsmaal.get()) == KOVMessageBox::IDYES;
        }
        // Started after the question has been answered, so the hourglass does not cover the
        // message box.
        const TTimeglas timeglas;
        MedGenforsoeg([&] {
            // The call may be repeated, so an answer left by the previous attempt is freed and
            // cleared before the next one fills it.
            delete svar;
            svar = nullptr;
            if (begge)
                facade->gemTilladelserAgtefalle(t, svar);
            else
                facade->gemTilladelser(t, svar);
        });
    }
    // A refused consent stays in its row with the server's errors, to be mended or undone.
    if (fejl && fejl->Count() > 0) {
        VisGemFejl(fejl.get());
        // The panel has all the errors; the row itself carries the first.
        t->SetErrorCode(fejl->GetError(0));
        FGemFejlVist = true;
        throw EKOVSaveException(t);
    }
    // The notice is limited to a new consent for project 3771 with company 4001, and is held back
    // when the panel already has an error.
    if (ny && virksomhed && virksomhed->projNr() == kTilladelseProjektPostkasse
        && virksomhed->virknr() == kTilladelsePostkasseEfaktura && !fmErrorPanel->HarFejl())
        VisFejl(fmErrorPanel, BeskedEfaktura, {}, false);
    // During OpretTilladelse a posted reload would arrive after the new row and remove it, so the
    // reload is left to that method.
    if (FNyGemmer)
        FIndlaesFoerNy = true;
    else
        reqOpdater->PostRequest(nullptr);
}

void TFrmTilladelserEjendom::Udskriv(bool Print)
{
    // The print actions belong to the main window and reach this form even when it is hidden; a
    // hidden form must not answer them.
    if (!isVisible())
        return;
    fmErrorPanel->RydFejl();
    int resultat = 0;
    TDialogueUdskriftStateCO *udskrift = TUdskriftsController::UdskrivSamtykker(this, resultat);
    if (!udskrift) {
        VisFejl(fmErrorPanel, resultat);
        return;
    }
    const auto frigiv = qScopeGuard([udskrift] { udskrift->Free(); });
    TQ27FileUtils::PrintPdf(udskrift->udskrift_binaer(), Print);
}

void TFrmTilladelserEjendom::SaetAktuel(TKOVForretningsKlasse *Obj)
{
    // A repeated report of the same consent must not wipe the errors the user is reading. The
    // pointer is kept only for this comparison and is not followed.
    if (Obj == FForrigeAktuelle)
        return;
    FForrigeAktuelle = Obj;
    // The notices after a save stay, since the reload that follows changes the current consent and
    // would otherwise remove them at once.
    if (!ErTilladelseBesked(fmErrorPanel))
        fmErrorPanel->RydFejl();
}

void TFrmTilladelserEjendom::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    const bool modtagerRet = FModtager && FMaaRette;
    mniSted->setEnabled(modtagerRet);
    mniProdgren->setEnabled(modtagerRet);
    const TTilladelseStateCO *t = AktuelTilladelse();
    const bool opdatering = Opdatering();
    // A second new consent cannot be started while the current one is still unsaved.
    mniNyfuldmagt->setEnabled(opdatering && FMaaRette && (!t || !ErNyTilladelse(t)));
    // Opdatering answers for the window in front, so the grid is left as it is while another
    // module is there.
    if (isActiveWindow() || (Hovedvindue() && Hovedvindue()->AktueltModul() == this))
        grid->setEnabled(FMaaRette && opdatering);
    btnNy->setEnabled(mniNyfuldmagt->isEnabled());
    mniFortryd->setEnabled(true);
}

// An error still showing keeps the window open until it is mended or undone, while a notice does
// not. After that the current row is saved, and any change left in the session also stops the
// closing.
bool TFrmTilladelserEjendom::FormCloseQuery()
{
    if (fmErrorPanel->HarFejl() && !ErTilladelseBesked(fmErrorPanel))
        return false;
    if (!grid->UpdateCurrentRow())
        return false;
    return !esMain->HasChanges();
}

void TFrmTilladelserEjendom::closeEvent(QCloseEvent *Event)
{
    if (!SkaermMaaLukkes([this] { return FormCloseQuery(); })) {
        // Ignoring the close event is what keeps a Qt window open.
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

// Sends errors raised for this form to its own panel, along with the control they concern.
bool TFrmTilladelserEjendom::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
