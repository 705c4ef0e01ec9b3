/*
 * Shows the production branches in a grid beside a tree of headings, and lets them be kept or,
 * when FDriftsgren is set, ticked as used by it. OnCreate has to run before the frame is used, as
 * it makes the controllers. FValg holds level, numbers and list type for the tree, the reads and
 * the rights; when it changes, KriterierAendret loads the tree and reads the grid from the
 * selected heading. A committed line goes to EfterCommit, which saves the branch or its link.
 * OnDestroy takes the controllers down again.
 */
#include "modules/kontoplan/forms/dimensioner/frameProduktionsgrene.h"

#include <QAction>
#include <QMenu>
#include <QScopeGuard>
#include <QTreeWidget>

#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27VisOvenliggendeNiveau.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "interfaces/opsaetning/dk_kov_q27_opsaetning_co.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTreeView.h"
#include "modules/hovedmodul/businessclasses/DriftsgrenStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"
#include "modules/kontoplan/forms/dimensioner/DimensionsDialogFejl.h"
#include "modules/kontoplan/forms/kontoplan/Niveau.h"
#include "modules/kontoplan/forms/kontoplan/SelectionController.h"
#include "modules/kontoplan/forms/overskrifter/ProdGrensOverskrift.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeFacadeCO.h"
#include "modules/kontoplanovrige/businessclasses/ListProduktionsGreneSoegeParamStateCO.h"
#include "modules/kontoplanovrige/businessclasses/ProduktionsgrenStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opsaetning/businessclasses/OpsaetningFacadeCO.h"

using namespace Q27Layout;

namespace {

// These names have to match the property names in the column table of OpretKolonner, since the
// handlers recognise a column by comparing this text.
const QString kAnvendt = QStringLiteral("anvendtKode");
const QString kNummer = QStringLiteral("produktionsGrensNummer");
const QString kTekst = QStringLiteral("produktionsGrensTekst");
const QString kGrenAktivPassiv = QStringLiteral("kodeAktivPassiv");
const QString kGrenSletMarkeret = QStringLiteral("sletMarkeret");
// The page a list of only the used branches or of all at once asks for.
constexpr int kAlle = 10000;

// Null for a null object or one of another class, so the handlers can pass on whatever the grid
// gives them and test the result.
TProduktionsgrenStateCO *Gren(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TProduktionsgrenStateCO *>(Obj);
}

// True just for the answer Yes; another result counts as a refusal.
bool SpoergBekraeft(const QString &Tekst)
{
    return ShowKOVMessageBox(
               Tekst, QString::fromUtf8("Bekræft"), KOVMessageBox::MB_YESNO | KOVMessageBox::MB_ICONQUESTION)
        == KOVMessageBox::IDYES;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Grid controller

TProdGrenGridController::TProdGrenGridController(TSelectionController *Valg, TKOVObjectList *Tilknyttede)
    : FValg(Valg)
    , FTilknyttede(Tilknyttede)
{ }

// The cast is not checked: the list may hold nothing but branches. ErstatLinie searches by the
// same number.
int TProdGrenGridController::KeyValue(TKOVForretningsKlasse *Obj)
{
    return static_cast<TProduktionsgrenStateCO *>(Obj)->produktionsGrensNummer();
}

// Builds the search from the shared criteria in FValg at the time of the call, so a change of
// level or list type takes effect with the next read. The answer is sorted by number and, when
// links were given, ticked before the grid gets it.
TKOVObjectList *TProdGrenGridController::laesFraServer(int Noegle, bool Frem, int Antal)
{
    auto *soeg = CreateNew<TListProduktionsGreneSoegeParamStateCO>();
    const auto frigiv = qScopeGuard([soeg] { soeg->Free(); });
    // An Antal of -1 or list type 1 asks for everything at once. With list type 0 an Antal of 50
    // asks for 50 branches; with list type 1 the same call asks for 10000.
    soeg->Setantal(Antal == -1 || FValg->ListType() == 1 ? kAlle : Antal);
    soeg->SetfraProduktionsGren(Noegle);
    soeg->Setfremad(Frem);
    soeg->SetkredsNummer(FValg->KredsNummer());
    soeg->SetsystemNummer(FValg->SystemNummer());
    soeg->SetlistType(static_cast<kontoplanovrige::ListTyper>(FValg->ListType()));
    TKOVObjectList *liste = nullptr;
    // After EReconnected the same search is sent again; another exception leaves the loop and the
    // method, and the guard still releases the search object.
    for (;;) {
        try {
            liste = SystemKlasse()->kontoplanOvrigeFacade()->listProduktionsgrene(soeg);
            break;
        } catch (const EReconnected &) { }
    }
    if (liste && liste->Count() > 0) {
        liste->AddSortProperty(kNummer, false);
        liste->Sort();
    }
    // Without links FTilknyttede is null and the server's own values stand. With them, each branch
    // whose number is found as pgren in the list is ticked; the first match is enough.
    if (liste && FTilknyttede) {
        for (int i = 0; i < liste->Count(); ++i) {
            auto *gren = static_cast<TProduktionsgrenStateCO *>(liste->Items(i));
            for (int j = 0; j < FTilknyttede->Count(); ++j) {
                if (static_cast<TDriftsgrenAnvendtPgrenStateCO *>(FTilknyttede->Items(j))->pgren()
                    == gren->produktionsGrensNummer()) {
                    gren->SetanvendtKode(true);
                    break;
                }
            }
        }
    }
    return liste;
}

void TProdGrenGridController::gemPaaServer(TKOVForretningsKlasse *Obj)
{
    auto *gren = static_cast<TProduktionsgrenStateCO *>(Obj);
    const int niveau = FValg->AktueltNiveau();
    // A national branch gets neither number, a district's gets the district number, and a
    // property's gets both.
    if (niveau != KontoKoblingNiveau::Land) {
        gren->SetkredsNummer(FValg->KredsNummer());
        if (niveau == KontoKoblingNiveau::Ejendom)
            gren->SetsystemNummer(FValg->SystemNummer());
        gren->SaveObject();
    }
    // The owner is set to the letter of the shown level; OpdaterKontroller later compares the same
    // letter to decide whether the line may be deleted here.
    gren->SetejerNiveau(FValg->GetNiveauTegn());
    const TTimeglas timeglas;
    // A new branch whose answer was lost is looked for before the save goes again: its repeat would be refused
    // as a branch of the same number. The branch of its number is read first, as the grid holds a page of one kind
    // of branches, and is not taken for it.
    GemEnGang(
        gren, [&] { return SystemKlasse()->kontoplanOvrigeFacade()->ProduktionsgreneFoer(gren); },
        [&] { SystemKlasse()->kontoplanOvrigeFacade()->SaveProduktionsgren(gren); },
        [&](const QSet<QString> &Foer) {
            return SystemKlasse()->kontoplanOvrigeFacade()->ProduktionsgrenGemt(gren, Foer);
        });
}

void TProdGrenGridController::sletPaaServer(TKOVForretningsKlasse *Obj)
{
    auto *gren = static_cast<TProduktionsgrenStateCO *>(Obj);
    // An extra reference keeps the branch alive through the whole deletion, since it is still used
    // after the server call; the guard gives it back on an exception too.
    gren->IncRefCount();
    const auto frigivGren = qScopeGuard([gren] { TKOVForretningsKlasse::Free(gren); });
    // Both values are read before the deletion, so what follows does not depend on what the answer
    // does to the branch.
    const bool samle = gren->erSamleProduktionsGren();
    const int nummer = gren->produktionsGrensNummer();
    DimensionsDialog::SletMedServerFejl(gren, [&] {
        const TTimeglas timeglas;
        // The members are fetched while the branch still exists on the server, as they are found
        // through its number.
        TKOVObjectList *medlemmer = MedGenforsoeg([&] {
            return SystemKlasse()->kontoplanOvrigeFacade()->listProduktionsgreneUdfraSamleProduktionsgren(
                FValg->KredsNummer(), nummer, FValg->SystemNummer());
        });
        const auto frigiv = qScopeGuard([&medlemmer] { FreeAndNilObjectList(medlemmer); });
        SystemKlasse()->kontoplanOvrigeFacade()->DeleteProduktionsgren(FValg->AktueltNiveau(), gren);
        // National entries are kept, marked deleted.
        if (FValg->AktueltNiveau() == KontoKoblingNiveau::Land && !gren->IsDeleting())
            gren->SetsletMarkeret(true);
        // When a samleproduktionsgren is gone, its members must no longer show its number in the
        // column "Indgår i", so the text is emptied on the objects.
        if (samle && medlemmer) {
            for (int i = 0; i < medlemmer->Count(); ++i)
                static_cast<TProduktionsgrenStateCO *>(medlemmer->Items(i))
                    ->SetdisplaySamleProduktionsgrensNummer(QString());
        }
    });
}

// Chooses the question to ask before a deletion. Three marked lines give one question that names
// the number 3, whatever kinds they are; a single samleproduktionsgren has a question of its own.
// For the rest the user type decides: from 30 to 85, both included, the user is asked, and other
// types delete at once.
bool TProdGrenGridController::maaSlette(TKOVObjectList *Markerede)
{
    if (Markerede->Count() >= 2)
        return SpoergBekraeft(QString::fromUtf8("Er du sikker på, du vil slette de %1 markerede produktionsgrene?")
                                  .arg(Markerede->Count()));
    // With nothing marked the branch stays null and the choice falls to the user type.
    const TProduktionsgrenStateCO *gren = Markerede->Count() == 1 ? Gren(Markerede->Objects(0)) : nullptr;
    if (gren && gren->erSamleProduktionsGren())
        return SpoergBekraeft(QString::fromUtf8("Er du sikker på, du vil slette den markerede samleproduktionsgren?"));
    const int brugertype = SystemKlasse()->aktuelBrugertype();
    if (brugertype >= 30 && brugertype <= 85)
        return SpoergBekraeft(QString::fromUtf8("Er du sikker på, du vil slette produktionsgrenen?"));
    return true;
}

// True for the name of a branch when the text was set at the shown level and not inherited from
// above. At national level there is nothing above, so the answer is false there.
bool TProdGrenGridController::ErSatPaaNiveau(TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    const TProduktionsgrenStateCO *gren = Gren(Obj);
    return gren && Egenskab == kTekst && FValg->AktueltNiveau() != KontoKoblingNiveau::Land
        && gren->produktionsGrensTekstNiv() == FValg->GetNiveauTegn();
}

// ---------------------------------------------------------------------------------------------------
// The frame

TfrmProduktionsgrene::TfrmProduktionsgrene(QWidget *Parent)
    : TfmNiveauRamme(Parent)
{
    setObjectName(QStringLiteral("frmProduktionsgrene"));
    reqSetProdGrenGridPos = new TKOVRequestHandler(this);
    reqSetProdGrenGridPos->setObjectName(QStringLiteral("reqSetProdGrenGridPos"));

    const auto punkt = [this](QMenu *Menu, QAction *&Punkt, const char *Navn, const QString &Caption,
                           const QKeySequence &Genvej = QKeySequence()) {
        Punkt = Menu->addAction(Caption);
        Punkt->setObjectName(QString::fromLatin1(Navn));
        // A shortcut in a popup menu alone would not be heard from the grid. The action is
        // therefore added to the frame as well, and its context covers the frame with its
        // children, so the keys work while the focus is anywhere inside.
        if (!Genvej.isEmpty()) {
            Punkt->setShortcut(Genvej);
            Punkt->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(Punkt);
        }
    };
    pmProdGrenGrid = new QMenu(this);
    pmProdGrenGrid->setObjectName(QStringLiteral("pmProdGrenGrid"));
    punkt(pmProdGrenGrid, mniOpretPgren, "mniOpretPgren", QStringLiteral("Opret p-gren"),
        QKeySequence(Qt::CTRL | Qt::Key_Y));
    punkt(pmProdGrenGrid, mniSletLinier, "mniSletLinier", QStringLiteral("Slet linier"),
        QKeySequence(Qt::CTRL | Qt::Key_Delete));
    punkt(pmProdGrenGrid, mniVisOvenliggende, "mniVisOvenliggende", QStringLiteral("Vis ovenliggende"));
    punkt(pmProdGrenGrid, mniFortrydRettelser, "mniFortrydRettelser", QStringLiteral("Fortryd rettelser"),
        QKeySequence(Qt::CTRL | Qt::Key_Z));
    pmTreeView = new QMenu(this);
    pmTreeView->setObjectName(QStringLiteral("pmTreeView"));
    punkt(pmTreeView, mniRetOverskriftstekst, "mniRetOverskriftstekst", QStringLiteral("Ret overskriftstekst"));
    punkt(pmTreeView, mniRedigerOverskrifter, "mniRedigerOverskrifter", QStringLiteral("Rediger overskrifter"));
    punkt(pmTreeView, mniUdfoldLinie, "mniUdfoldLinie", QStringLiteral("Udfold linie"));
    punkt(pmTreeView, mniUdfoldAlleLinier, "mniUdfoldAlleLinier", QStringLiteral("Udfold alle linier"));
    punkt(pmTreeView, mniSammenfoldLinie, "mniSammenfoldLinie", QStringLiteral("Sammenfold linie"));
    punkt(pmTreeView, mniSammenfoldAlleLinier, "mniSammenfoldAlleLinier", QStringLiteral("Sammenfold alle linier"));

    Build(this,
        Row({
                Q27_CONTROL(pnlVenstre)
                    .PanelNumber(1)
                    .Help(VenstrePanelHelpContext)
                    .Layout(Column({Q27_CONTROL(tvOverskrifter).MinimumSize(220, 200).Stretch(1)}).Margins(0)),
                Column(
                    {
                        Q27_CONTROL(pnlTop)
                            .PanelNumber(2)
                            .Help(TopPanelHelpContext)
                            .Layout(Row({Q27_CONTROL(rbLand).Caption("&Land"), Q27_CONTROL(rbKreds).Caption("&Kreds"),
                                Q27_CONTROL(rbEjendom).Caption("Eje&ndom"), Spacing(24),
                                Q27_CONTROL(rbVisAlle).Caption("Vis &alle"),
                                Q27_CONTROL(rbVisAnvendte).Caption("Vis anven&dte"), Stretch()})),
                        Q27_CONTROL(pnlGrid)
                            .PanelNumber(3)
                            .Help(GridPanelHelpContext)
                            .Layout(
                                Column({Q27_CONTROL(grProduktionsgrene).MinimumSize(640, 260).Stretch(1)}).Margins(0))
                            .Stretch(1),
                        Q27_CONTROL(errPanel).Help(TfmErrorPanel::PanelHelpContext),
                    })
                    .Stretch(1),
            })
            .Margins(0),
        {Q27_CONTROLLER(pocProdgrene).Class<TProduktionsgrenStateCO>().Session(Q27_SESSION(esProdGrene))});
    // Two separate groups, so that choosing a level does not clear the choice between all and used
    // branches in the same panel.
    GrupperKnapper(this, {{rbLand, rbKreds, rbEjendom}, {rbVisAlle, rbVisAnvendte}});
    rbEjendom->setChecked(true);
    rbVisAlle->setChecked(true);
    tvOverskrifter->setHeaderHidden(true);
    // The headings the shown district or property owns are green.
    new TOverskriftsFarver(
        tvOverskrifter,
        [this](const TKOVForretningsKlasse *Obj) {
            const auto *overskrift = static_cast<const TProduktionsgrenOverskriftStateCO *>(Obj);
            // FValg does not exist before OnCreate or after OnDestroy; the level then counts as
            // national and no heading is coloured.
            const int niveau = FValg ? FValg->AktueltNiveau() : KontoKoblingNiveau::Land;
            return overskrift && niveau != KontoKoblingNiveau::Land
                && TNiveau::FraKontoNiveau(overskrift->kontoNiveau()) == niveau;
        },
        false);
    tvOverskrifter->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tvOverskrifter, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &Punkt) { VisTraeMenu(tvOverskrifter, pmTreeView, Punkt); });
    errPanel->SkjulPanel();
    OpretKolonner();

    ovenliggende = OpretOvenliggende(
        this, "ovenliggende", grProduktionsgrene, pocProdgrene,
        [this](TKOVForretningsKlasse *&Ovenliggende) { HentOvenliggende(Ovenliggende); },
        [this](TKOVForretningsKlasse *, QString &Tekst) {
            // In the column whose index equals FixedCols the text is filled with zeros from the
            // left to four characters: "37" becomes "0037", while "1234" stays as it is.
            if (grProduktionsgrene->Col() == grProduktionsgrene->FixedCols())
                Tekst = Tekst.rightJustified(4, QLatin1Char('0'));
        });

    // The commit changes the local object first; EfterCommit then carries it to the server.
    esProdGrene->SetOnKOVPostCommit([this](QObject *) { EfterCommit(); });
    DimensionsDialog::VisSessionsFejl(esProdGrene, errPanel, [this] { OpdaterKontroller(); });

    // The signal clicked comes from the user and not from setChecked, so KriterierAendret can set
    // the button of the level without starting rbNiveauClick again.
    for (QAbstractButton *knap : {rbLand, rbKreds, rbEjendom})
        connect(knap, &QAbstractButton::clicked, this, [this, knap] { rbNiveauClick(knap); });
    for (QAbstractButton *knap : {rbVisAlle, rbVisAnvendte})
        connect(knap, &QAbstractButton::clicked, this, [this, knap] { rbVisClick(knap); });
    connect(mniOpretPgren, &QAction::triggered, this, [this] { OpretPgren(); });
    connect(mniSletLinier, &QAction::triggered, this, [this] { SletLinier(); });
    connect(mniFortrydRettelser, &QAction::triggered, this, [this] { FortrydRettelser(); });
    connect(mniVisOvenliggende, &QAction::triggered, this, [this] { VisOvenliggendeVaerdi(); });
    // The tree controller lives from OnCreate to OnDestroy while the actions exist as long as the
    // frame, so each of these four handlers tests for it.
    connect(mniUdfoldLinie, &QAction::triggered, this, [this] {
        if (FOverskrifter)
            FOverskrifter->Udfold();
    });
    connect(mniSammenfoldLinie, &QAction::triggered, this, [this] {
        if (FOverskrifter)
            FOverskrifter->Sammenfold();
    });
    connect(mniUdfoldAlleLinier, &QAction::triggered, this, [this] {
        if (FOverskrifter)
            FOverskrifter->UdfoldAlle();
    });
    connect(mniSammenfoldAlleLinier, &QAction::triggered, this, [this] {
        if (FOverskrifter)
            FOverskrifter->SammenfoldAlle();
    });
    connect(mniRetOverskriftstekst, &QAction::triggered, this, [this] { RetOverskriftstekst(); });
    connect(mniRedigerOverskrifter, &QAction::triggered, this, [this] { RedigerOverskrifter(); });
    // Asked before the heading changes, so the user stays on the old one as long as the grid line
    // cannot be left.
    tvOverskrifter->SetOnChanging(
        [this](QObject *, QTreeWidgetItem *, bool &AllowChange) { AllowChange = MaaSkifteOverskrift(); });
    connect(tvOverskrifter, &QTreeWidget::currentItemChanged, this,
        [this](QTreeWidgetItem *Node) { OverskriftValgt(Node); });
    // The adapter is fetched by a function at the time of use, because FOverskrifter is first made
    // in OnCreate.
    FRetter = new TOverskriftsRetter(
        tvOverskrifter, [this] { return FOverskrifter->Adapter(); }, 50,
        [this](QTreeWidgetItem *Node, const QString &Tekst) { OverskriftRettet(Node, Tekst); });
}

TfrmProduktionsgrene::~TfrmProduktionsgrene()
{
    // The controllers go first, as the fetcher works on the grid that is released next.
    OnDestroy();
    FrigivGrid(grProduktionsgrene, pocProdgrene, ovenliggende);
}

void TfrmProduktionsgrene::OpretKolonner()
{
    // The positions matter: the calls of GetItem below take index 1 for the number and index 4 for
    // "Aktiv", counted from 0. An entry put in front of them moves both.
    static const TQ27Kolonne kolonner[] = {
        {"Anvendt", "", "anvendtKode", tyBoolean, 56, 10, 0, 0, taCenter, true},
        {"Produktionsgren", "Nr.", "produktionsGrensNummer", tyInteger, 60, 4, 4, 0, taRightJustify, true},
        {"-", "Navn", "produktionsGrensTekst", tyString, 231, 45, 0, 0, taLeftJustify, true},
        {"Samleproduktionsgren", "Indgår i", "displaySamleProduktionsgrensNummer", tyString, 80, 4},
        {"-", "Aktiv", "kodeAktivPassiv", tyString, 60, 1, 0, 0, taLeftJustify, true},
        {"Ajourført", "Af", "ajourfoertInitialer", tyString, 56, 6},
        {"-", "Dato", "ajourfoertDato", tyDate, 74},
        {"Slettet", "", "sletMarkeret", tyBoolean, 48, 10, 0, 0, taCenter, true},
    };
    TQ27Grid *grid = grProduktionsgrene;
    TilfoejKolonner(grid, kolonner);
    grid->KOVColumns()->GetItem(1)->PrependZeroes = true;
    TObjectColumn *aktiv = grid->KOVColumns()->GetItem(4);
    aktiv->ColButtonStyle = cbsCombo;
    // Shown text and stored value belong together by position: the third item, "Passiv", stores
    // "P", and the empty one stores a single space.
    aktiv->ComboItems = {QString(), QStringLiteral("Aktiv"), QStringLiteral("Passiv")};
    aktiv->ComboValues = {QStringLiteral(" "), QStringLiteral("A"), QStringLiteral("P")};

    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(Obj, Egenskab);
    });
    // Asked for each cell, so the shared column is set again both ways; without the else branch
    // the shorter list of one line would stay in use for the next.
    grid->SetOnKOVCustomizeCell([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TObjectColumn *Kolonne) {
        if (Egenskab == kGrenAktivPassiv) {
            const TProduktionsgrenStateCO *gren = Gren(Obj);
            // A samleproduktionsgren has to be active or passive, so the empty choice is left out
            // for it. Other branches keep the choice, so that their blank value can be shown.
            if (gren && gren->erSamleProduktionsGren()) {
                Kolonne->ComboItems = {QStringLiteral("Aktiv"), QStringLiteral("Passiv")};
                Kolonne->ComboValues = {QStringLiteral("A"), QStringLiteral("P")};
            } else {
                Kolonne->ComboItems = {QString(), QStringLiteral("Aktiv"), QStringLiteral("Passiv")};
                Kolonne->ComboValues = {QStringLiteral(" "), QStringLiteral("A"), QStringLiteral("P")};
            }
        } else if (Egenskab == kGrenSletMarkeret) {
            // The box for a deleted branch gets its frame just at national level, the one place
            // where MaaRedigere lets it be changed.
            Kolonne->CheckBoxFramed = FValg && FValg->AktueltNiveau() == KontoKoblingNiveau::Land;
        }
    });
    grid->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            if (!MaaRedigere(Obj, Egenskab))
                Baggrund = IkkeRedigerbar;
            // The text colour is independent of the background: a name set at this level is marked
            // even when the user has no right to edit it.
            if (FGrene && FGrene->ErSatPaaNiveau(Obj, Egenskab))
                Tekst = SatPaaNiveauFarve;
        });
    // A new name is marked with the letter of the shown level, inside the edit session.
    // ErSatPaaNiveau finds that letter afterwards and gives the name its colour.
    grid->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&) {
        if (Egenskab == kTekst && FValg) {
            if (TProduktionsgrenStateCO *gren = Gren(Obj)) {
                esProdGrene->Start();
                gren->SetproduktionsGrensTekstNiv(FValg->GetNiveauTegn());
                esProdGrene->Stop();
            }
        }
        OpdaterKontroller();
    });
    OpdaterVedRaekkeskift(this, grid, [this] { OpdaterKontroller(); });
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocProdgrene);
    // The grid commits by itself, so a finished line reaches EfterCommit without a save command
    // from the user.
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(true);
    grid->SetPopupMenu(pmProdGrenGrid);
}

// Makes the controllers and then starts the first read. FDriftsgren and FTilknyttede have to be
// set before the call, as they are taken into account here.
void TfrmProduktionsgrene::OnCreate(QWidget *, int Niveau)
{
    // True while the first level is chosen, so that KriterierAendret selects the start heading
    // during this load and not at later changes of level.
    FOpretter = true;
    const auto slut = qScopeGuard([this] { FOpretter = false; });
    FTilknytning = FDriftsgren != nullptr;
    FOverskrifter = std::make_unique<TProduktionsgrensOverskriftsController>(tvOverskrifter);
    // The callback uses the tree controller and the fetcher. It is registered here, but the level
    // is not chosen until they exist.
    FValg = std::make_unique<TSelectionController>(this, [this] { KriterierAendret(); });
    // The links are handed over just when a FDriftsgren is given, so laesFraServer ticks no branch
    // from them in ordinary upkeep.
    FGrene = std::make_unique<TProdGrenGridController>(FValg.get(), FTilknytning ? FTilknyttede : nullptr);
    FHentning = std::make_unique<TThreadFetchGridController>(
        QStringLiteral("produktionsgrene"), grProduktionsgrene, FGrene.get(), true, true);
    FHentning->SetOnLeveret([this](int) { OpdaterKontroller(); });
    // The list type has to be settled before VaelgNiveau, so that the first read already uses it.
    StartVisAnvendte();
    // When branches are linked none may be created, so the empty line at the end is taken away.
    if (FTilknytning)
        grProduktionsgrene->SetKOVMaintainEmptyLine(false);
    FValg->VaelgNiveau(Niveau);
}

// Taken down in the order of use: the fetcher holds a pointer to FGrene and FGrene one to FValg,
// so each goes before what it points to. FRetter lets go first, because its adapter function goes
// through FOverskrifter.
void TfrmProduktionsgrene::OnDestroy()
{
    FRetter->Glem();
    FOverskrifter.reset();
    FHentning.reset();
    FGrene.reset();
    FValg.reset();
}

// Reads from the general set-up whether the used branches or all are shown at first. The level
// comes from the session and not from the Niveau given to OnCreate, as FValg has no level yet.
void TfrmProduktionsgrene::StartVisAnvendte()
{
    const TSystemKlasse *system = SystemKlasse();
    int vis = 0;
    QChar niveau;
    if (system->aktueltMedlem())
        niveau = QLatin1Char('E');
    else if (system->aktuelKredsnr() != -1)
        niveau = QLatin1Char('K');
    // Without a member and a district there is no letter to ask with; vis stays 0 and all branches
    // are listed.
    if (!niveau.isNull()) {
        TGenerelOpsaetningStateCO *opsaetning = nullptr;
        try {
            opsaetning
                = MedGenforsoeg([&] { return SystemKlasse()->opsaetningFacade()->hentGenerelOpsaetning(niveau); });
        } catch (const Exception &E) {
            // A refused set-up only loses the chosen view: all branches are shown, with the refusal as a
            // warning.
            const auto *kald = dynamic_cast<const EKOVException *>(&E);
            // A refusal from the server is cloned with its details; another exception gives just
            // its message. The pointer owns the error in both cases and releases it after the
            // panel has shown it.
            const std::unique_ptr<TKOVError> fejl(
                kald && kald->Error() ? kald->Error()->Clone() : TKOVError::CreateCode(QString(), 0, E.Message()));
            errPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyAdvarsel, false);
        }
        if (opsaetning) {
            // Each level has its own setting. The value 2 chooses the used branches, which is list
            // type 1; other values, also the 0 kept after a failure, give list type 0.
            vis = niveau == QLatin1Char('E') ? opsaetning->visProduktionsgrenEjendom()
                                             : opsaetning->visProduktionsgrenKreds();
            opsaetning->Free();
        }
    }
    // Keeps rbVisClick from reacting while the button is set from code.
    FUndertrykKlik = true;
    (vis == 2 ? rbVisAnvendte : rbVisAlle)->setChecked(true);
    FUndertrykKlik = false;
    FValg->InitListType(vis == 2 ? 1 : 0);
}

// Runs when the criteria change: tree first, then the grid, then the buttons. The order matters,
// since the grid starts at the heading selected in the tree.
void TfrmProduktionsgrene::KriterierAendret()
{
    {
        // Loading changes the current heading several times, and OverskriftValgt must not move a
        // grid that still shows the old criteria. The guard clears the flag on an exception too,
        // and before the grid is read below.
        FTraeSkift = true;
        const auto slut = qScopeGuard([this] { FTraeSkift = false; });
        // Headings the tree cannot build (a first one below the top) leave it empty; the list goes on.
        try {
            FOverskrifter->Indlaes(*FValg);
        } catch (const ERangeError &E) {
            const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, E.Message()));
            errPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyAdvarsel, true);
        }
        // The start heading is chosen during OnCreate and for chart 5 alone; otherwise the
        // selection left by the load stands.
        if (FOpretter && SystemKlasse()->aktuelKontoplan() == 5)
            FOverskrifter->VaelgStartOverskrift();
    }
    // The first number of the selected heading; an empty tree reads from the start.
    const QTreeWidgetItem *node = tvOverskrifter->currentItem();
    GaaTilLinie(node ? TProduktionsgrensOverskriftsController::StartNummer(node) : 0);
    // The order follows the level numbers 0, 1 and 2, so the level can be used as the index.
    TQ27RadioButton *knapper[] = {rbLand, rbKreds, rbEjendom};
    const int niveau = FValg->AktueltNiveau();
    // Tested before the array is used; a level of 3 would read past its end.
    if (niveau < 0 || niveau > 2)
        throw ERangeError(QStringLiteral("FProdGrene: selector.AktueltNiveau har ulovlig værdi (%1)").arg(niveau));
    knapper[niveau]->setChecked(true);
    OpdaterKontroller();
}

void TfrmProduktionsgrene::GaaTilLinie(int Nummer)
{
    // Reads the lines again around the number, as the criteria may have changed; OverskriftValgt,
    // where they are the same, moves with gaaTilLinie instead.
    FHentning->genlaesLinie(TIntegerGKItem(Nummer));
}

// Turns the button clicked into a level and gives it to FValg, whose change leads back through
// KriterierAendret to a new read. A sender that is none of the three buttons is an error in the
// program and raises ERangeError.
void TfrmProduktionsgrene::rbNiveauClick(QObject *Sender)
{
    int niveau = -1;
    if (Sender == rbLand)
        niveau = KontoKoblingNiveau::Land;
    else if (Sender == rbKreds)
        niveau = KontoKoblingNiveau::Kreds;
    else if (Sender == rbEjendom)
        niveau = KontoKoblingNiveau::Ejendom;
    if (niveau < 0) {
        const QString klasse = Sender ? QString::fromLatin1(Sender->metaObject()->className()) : QStringLiteral("nil");
        // A null sender has no object name to report, so it gets the shorter message with "nil" as
        // its class.
        if (Sender)
            throw ERangeError(QStringLiteral("FProdGrene: rbNiveauClick sendt med forkert \"Sender\" (%1: %2)")
                                  .arg(klasse, Sender->objectName()));
        throw ERangeError(QStringLiteral("FProdGrene: rbNiveauClick sendt med forkert \"Sender\" (%1)").arg(klasse));
    }
    // Only the property level lists the used branches alone.
    if (niveau != KontoKoblingNiveau::Ejendom && rbVisAnvendte->isChecked()) {
        // The list type is changed before the level, so that the read for the new level already
        // asks for all branches. At the property with the used ones shown, a click on "Kreds" thus
        // gives list type 0 first and level 1 after it.
        FUndertrykKlik = true;
        rbVisAlle->setChecked(true);
        FUndertrykKlik = false;
        FValg->InitListType(0);
    }
    FValg->SetAktueltNiveau(niveau);
    OpdaterKontroller();
}

void TfrmProduktionsgrene::rbVisClick(QObject *Sender)
{
    if (FUndertrykKlik)
        return;
    // List type 1 means the used branches and 0 all of them, the same values StartVisAnvendte
    // sets.
    FValg->SetListType(Sender == rbVisAnvendte ? 1 : 0);
    OpdaterKontroller();
}

// The right is asked for the level shown, not for the user's own: someone who may change a
// property's branches can be without access after switching to "Land". Without FValg the answer is
// no.
bool TfrmProduktionsgrene::HarSkriveAdgang() const
{
    return FValg && HarOpdateringsAdgang(FValg->GetNiveauTegn(), false);
}

TProduktionsgrenStateCO *TfrmProduktionsgrene::AktuelLinie() const
{
    return Gren(pocProdgrene->CurrentObject());
}

// Works from the strongest rule to the weakest. Missing access locks everything; linking leaves
// just "Anvendt" open; a branch marked deleted leaves just its mark open, and that at national
// level alone.
bool TfrmProduktionsgrene::MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    if (!HarSkriveAdgang())
        return false;
    if (FTilknytning)
        return Egenskab == kAnvendt;
    const TProduktionsgrenStateCO *gren = Gren(Obj);
    // A missing branch counts as new, so the number can be typed in the empty line; on a saved
    // branch it is locked.
    const bool ny = !gren || TKOVCorbaObject::IsNewID(gren);
    if (gren && gren->sletMarkeret())
        return Egenskab == kGrenSletMarkeret && FValg->AktueltNiveau() == KontoKoblingNiveau::Land;
    if (Egenskab == kNummer)
        return ny;
    if (Egenskab == kTekst)
        return true;
    // The code belongs to a samleproduktionsgren, so other lines, and the empty one, refuse it.
    if (Egenskab == kGrenAktivPassiv)
        return gren && gren->erSamleProduktionsGren();
    if (Egenskab == kGrenSletMarkeret)
        return FValg->AktueltNiveau() == KontoKoblingNiveau::Land;
    return false;
}

// Sends the committed line to the server in one of two ways. When linking, the tick is saved as a
// link to FDriftsgren and the caller's list is brought into line; otherwise the branch itself is
// saved and the grid put in order.
void TfrmProduktionsgrene::EfterCommit()
{
    TProduktionsgrenStateCO *gren = AktuelLinie();
    if (!gren)
        return;
    if (FTilknytning) {
        TDriftsgrenAnvendtPgrenStateCO *tilknytning = nullptr;
        {
            const TTimeglas timeglas;
            tilknytning = SystemKlasse()->stamoplysningerFacade()->saveDriftsgrenPgrentilknytning(
                FDriftsgren, gren->produktionsGrensNummer(), gren->anvendtKode());
        }
        if (tilknytning && FTilknyttede) {
            // The list is searched for the answer itself, so a branch ticked again does not get
            // its link added twice.
            const int index = FTilknyttede->IndexOf(tilknytning);
            if (gren->anvendtKode() && index < 0) {
                FTilknyttede->Add(tilknytning);
                // The reference now belongs to the list. With the variable emptied, the release
                // below leaves the added link alone; a link not added is released there.
                tilknytning = nullptr;
            } else if (!gren->anvendtKode()) {
                // The caller's list held one reference; the answer brought another.
                for (int i = FTilknyttede->Count() - 1; i >= 0; --i) {
                    // The loop runs backwards, so a deletion does not shift the entries still to
                    // be visited. Entries are matched by the branch number as well as by identity,
                    // since the caller's entry may be another object than the answer.
                    auto *t = static_cast<TDriftsgrenAnvendtPgrenStateCO *>(FTilknyttede->Items(i));
                    if (t == tilknytning || t->pgren() == gren->produktionsGrensNummer()) {
                        FTilknyttede->Delete(i);
                        t->Free();
                    }
                }
            }
        }
        TKOVForretningsKlasse::Free(tilknytning);
        OpdaterKontroller();
        return;
    }
    // Asked before the save, which may end the state in which the session still knows what was
    // changed.
    const bool aktivAendret = esProdGrene->IsPropertyChanged(gren, kGrenAktivPassiv);
    bool flyttet = false;
    // False from gemLinie is handled as a number already taken and reported on the number's
    // column.
    if (!FHentning->gemLinie(gren, flyttet))
        DimensionsDialog::AfvisDublet(gren, kNummer, ErrDubletNummer);
    errPanel->RydFejl();
    OpdaterKontroller();
    // Posted as a request, so the grid moves to the line's new place after the commit and not
    // during it.
    if (flyttet)
        reqSetProdGrenGridPos->PostRequest(new TNewPositionRequest(grProduktionsgrene, false, gren));
    if (aktivAendret) {
        TKOVObjectList *medlemmer = MedGenforsoeg([&] {
            return SystemKlasse()->kontoplanOvrigeFacade()->listProduktionsgreneUdfraSamleProduktionsgren(
                FValg->KredsNummer(), gren->produktionsGrensNummer(), FValg->SystemNummer());
        });
        FreeAndNilObjectList(medlemmer);
    }
}

// Brings the current edit into the object first and saves the session after that; in the other
// order the last input would be missed. False when either step is refused, true when there is
// nothing to save.
bool TfrmProduktionsgrene::GemAendringer()
{
    if (!pocProdgrene->UpdateObject())
        return false;
    if (!esProdGrene->HasChanges())
        return true;
    TKOVForretningsKlasse *fejl = nullptr;
    return esProdGrene->SaveChanges(fejl);
}

// Puts a newer object of the same branch in the place of the one in the grid. Nothing happens when
// the number is not among the lines loaded.
void TfrmProduktionsgrene::ErstatLinie(TProduktionsgrenStateCO *Produktionsgren)
{
    const int nummer = Produktionsgren->produktionsGrensNummer();
    const int index = FHentning->placeringHeltal(nummer);
    TKOVObjectList *linier = grProduktionsgrene->GetObjectList();
    if (index < 0 || index >= linier->Count())
        return;
    auto *gammel = static_cast<TProduktionsgrenStateCO *>(linier->Items(index));
    // The place found is used just when the line there has the very number sought; otherwise a
    // neighbouring branch would be replaced.
    if (gammel->produktionsGrensNummer() != nummer)
        return;
    if (gammel != Produktionsgren) {
        // An extra reference holds the new object while the old line is taken out and the new one
        // put in; it is given back once the grid has the object.
        Produktionsgren->IncRefCount();
        grProduktionsgrene->RemoveObject(gammel);
        grProduktionsgrene->InsertObject(Produktionsgren, index, false, true);
        Produktionsgren->Free();
    }
    grProduktionsgrene->RedrawRow(index);
    // The controller has to point to the new object too, or the next edit would go to the one just
    // removed.
    pocProdgrene->SetObject(Produktionsgren);
}

void TfrmProduktionsgrene::OpretPgren()
{
    // The enabled state is worked out anew and then used as the condition, so the rules for
    // creating stand in one place, OpdaterKontroller.
    OpdaterKontroller();
    if (!mniOpretPgren->isEnabled())
        return;
    FHentning->nyLinie();
    grProduktionsgrene->setFocus();
}

void TfrmProduktionsgrene::SletLinier()
{
    OpdaterKontroller();
    if (!mniSletLinier->isEnabled())
        return;
    // An earlier error is cleared before the attempt, so what the panel shows afterwards comes
    // from this deletion.
    errPanel->RydFejl();
    try {
        FHentning->sletMarkeredeLinier();
    } catch (const EQ27ServerFejl &E) {
        TfrmQ27::VisFejl(errPanel, E.Fejl(), E.Object());
        OpdaterKontroller();
    }
    // Set after a refusal too, as some of the marked lines may have been deleted before it came.
    FAendret = true;
    // Deleting a samleproduktionsgren changes the text of its members and a national deletion just
    // marks the line, so the whole list is drawn again.
    grProduktionsgrene->RedrawList();
    grProduktionsgrene->setFocus();
    OpdaterKontroller();
}

void TfrmProduktionsgrene::FortrydRettelser()
{
    if (TProduktionsgrenStateCO *gren = AktuelLinie()) {
        // The editor is closed before the rollback, so that its text is not written back over the
        // restored values; the line is drawn last, from those values.
        grProduktionsgrene->CancelCellEdit();
        esProdGrene->Rollback();
        FHentning->genvisLinie(gren);
    }
    errPanel->RydFejl();
    OpdaterKontroller();
}

void TfrmProduktionsgrene::VisOvenliggendeVaerdi()
{
    if (mniVisOvenliggende->isEnabled())
        ovenliggende->VisHint();
}

// Looks the current branch up one level higher, starting from its number, and hands the first hit
// to the caller; null when there is no line or no hit.
void TfrmProduktionsgrene::HentOvenliggende(TKOVForretningsKlasse *&Ovenliggende)
{
    Ovenliggende = nullptr;
    const TProduktionsgrenStateCO *gren = AktuelLinie();
    if (!gren || !FValg)
        return;
    auto *soeg = CreateNew<TListProduktionsGreneSoegeParamStateCO>();
    const auto frigiv = qScopeGuard([soeg] { soeg->Free(); });
    soeg->Setantal(1);
    soeg->SetfraProduktionsGren(gren->produktionsGrensNummer());
    soeg->Setfremad(true);
    // The numbers decide the level asked: from a property in district 12 the search goes out with
    // district 12 and system -1, from district 12 itself with -1 for both, which is the national
    // level.
    soeg->SetkredsNummer(FValg->AktueltNiveau() == KontoKoblingNiveau::Ejendom ? FValg->KredsNummer() : -1);
    soeg->SetsystemNummer(-1);
    soeg->SetlistType(static_cast<kontoplanovrige::ListTyper>(FValg->ListType()));
    soeg->NoRefresh = true;
    TKOVObjectList *liste = nullptr;
    {
        const TTimeglas timeglas;
        liste = MedGenforsoeg([&] { return SystemKlasse()->kontoplanOvrigeFacade()->listProduktionsgrene(soeg); });
    }
    if (liste && liste->Count() > 0) {
        Ovenliggende = liste->Objects(0);
        // The caller gets a reference of its own, because the list and its references are released
        // right after.
        Ovenliggende->IncRefCount();
    }
    FreeAndNilObjectList(liste);
}

// Sets the actions and buttons from the current line, the rights, the panel and the session. The
// command methods call it first and obey the result, so a rule changed here holds for them too.
// Without FValg it does nothing.
void TfrmProduktionsgrene::OpdaterKontroller()
{
    if (!FValg)
        return;
    const TProduktionsgrenStateCO *gren = AktuelLinie();
    const bool ret = HarSkriveAdgang();
    const bool fejl = errPanel->HarFejl();
    const QChar niveau = FValg->GetNiveauTegn();
    // Just a branch owned by the shown level can be deleted: at the property, letter 'E', a branch
    // with owner 'K' is locked, and so is the action when branches are linked.
    mniSletLinier->setEnabled(gren && gren->ejerNiveau() == niveau && ret && !FTilknytning);
    // The current line has to be saved and free of errors before another is begun, so there is at
    // most one unfinished line.
    mniOpretPgren->setEnabled(
        gren && !TKOVCorbaObject::IsNewID(gren) && grProduktionsgrene->KOVEditable() && ret && !fejl && !FTilknytning);
    const QTreeWidgetItem *node = tvOverskrifter->currentItem();
    mniRetOverskriftstekst->setEnabled(ret && node && TProduktionsgrensOverskriftsController::KanRettes(node));
    // The dialog needs a from-heading, which a heading too deep for lines of its own does not give.
    mniRedigerOverskrifter->setEnabled(ret && FOverskrifter && FOverskrifter->TreeView()->DialogGrundlag().Fra);
    mniVisOvenliggende->setEnabled(FValg->AktueltNiveau() != KontoKoblingNiveau::Land);
    // A new level or list type reads the grid again, which would lose unsaved input; the buttons
    // are therefore locked until the line is saved or undone.
    const bool skift = !fejl && !esProdGrene->HasChanges() && !grProduktionsgrene->IsRowModified();
    const TSystemKlasse *system = SystemKlasse();
    // When linking, "Land" stays open while the two other levels are locked.
    rbLand->setEnabled(skift);
    rbKreds->setEnabled(skift && system->aktuelKredsnr() != -1 && !FTilknytning);
    rbEjendom->setEnabled(skift && system->aktueltMedlem() != nullptr && !FTilknytning);
    rbVisAlle->setEnabled(skift);
    // The used branches can be listed alone at property level, the same rule by which
    // rbNiveauClick goes back to all.
    rbVisAnvendte->setEnabled(skift && FValg->AktueltNiveau() == KontoKoblingNiveau::Ejendom);
}

bool TfrmProduktionsgrene::MaaSkifteOverskrift()
{
    // UpdateCurrentRow comes first because it can itself bring an error into the panel, which the
    // second test then sees. Without FValg there is no line to protect and the change is allowed.
    return !FValg || (grProduktionsgrene->UpdateCurrentRow() && !errPanel->HarFejl());
}

void TfrmProduktionsgrene::OverskriftValgt(QTreeWidgetItem *Node)
{
    // Ignores the changes of selection made while the tree is being loaded or its headings edited;
    // there the grid is not to follow each step.
    if (FTraeSkift || !FValg || !Node)
        return;
    FHentning->gaaTilLinie(TProduktionsgrensOverskriftsController::StartNummer(Node));
    OpdaterKontroller();
}

void TfrmProduktionsgrene::RetOverskriftstekst()
{
    OpdaterKontroller();
    // This just opens the editor on the heading; the finished text comes back through
    // OverskriftRettet.
    if (mniRetOverskriftstekst->isEnabled())
        FRetter->Ret(tvOverskrifter->currentItem());
}

void TfrmProduktionsgrene::OverskriftRettet(QTreeWidgetItem *Node, const QString &Tekst)
{
    // The call runs inside KaldOgVisFejl, so a refusal from the server is shown in the panel of
    // the frame.
    if (!TfrmQ27::KaldOgVisFejl(errPanel, [&] { MedGenforsoeg([&] { FOverskrifter->RetTekst(*FValg, Node, Tekst); }); },
            {.Ryd = true, .KastUdenFejl = false}))
        OpdaterKontroller();
}

void TfrmProduktionsgrene::RedigerOverskrifter()
{
    OpdaterKontroller();
    if (!mniRedigerOverskrifter->isEnabled())
        return;
    const auto rediger = [this] {
        // The dialog's changes may rebuild the tree, so OverskriftValgt is held back as in
        // KriterierAendret; the guard lifts the flag however the call ends.
        FTraeSkift = true;
        const auto slut = qScopeGuard([this] { FTraeSkift = false; });
        FOverskrifter->RedigerOverskrifter(*FValg);
    };
    if (!TfrmQ27::KaldOgVisFejl(errPanel, rediger, {.Ryd = true, .KastUdenFejl = false}))
        OpdaterKontroller();
    OpdaterKontroller();
}
