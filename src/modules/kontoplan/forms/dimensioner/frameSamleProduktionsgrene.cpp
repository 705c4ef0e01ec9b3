/*
 * Shows and edits the number intervals behind one collective production branch, then has the
 * affected production branches read again. Initialiser reads the lines through FHentning and the
 * grid controller and remembers the stored intervals in FIntervalListe. The session's commit
 * handler stores edits row by row. Afslut stores the last row and then refreshes the branches in
 * both the remembered and the present intervals, provided FAendret says a line was created or
 * deleted. Initialiser has to run before Afslut, since it supplies the number, the level and the
 * old intervals.
 */
#include "modules/kontoplan/forms/dimensioner/frameSamleProduktionsgrene.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>

#include "controls/Q27Colors.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"
#include "modules/kontoplan/forms/dimensioner/DimensionsDialogFejl.h"
#include "modules/kontoplan/forms/kontoplan/Niveau.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeFacadeCO.h"
#include "modules/kontoplanovrige/businessclasses/ProduktionsgrenStateCO.h"
#include "modules/kontoplanovrige/businessclasses/SamleProduktionsgrensIntervalStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

const QString kFraGrensNummer = QStringLiteral("fraProduktionsGrensNummer");
const QString kTilGrensNummer = QStringLiteral("tilProduktionsGrensNummer");

int ValgtSystemNummer()
{
    const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
    return medlem ? medlem->systemNummer() : -1;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Grid controller

TSamleProdGrenGridController::TSamleProdGrenGridController() = default;

TSamleProdGrenGridController::~TSamleProdGrenGridController()
{
    TKOVForretningsKlasse::Free(FHoved);
}

// Repeats the read for as long as it ends in EReconnected; another exception goes on to the
// caller. FHoved is passed along and holds the head afterwards, from which Gem and Slet take their
// numbers.
TKOVObjectList *TSamleProdGrenGridController::laesFraServer(int Noegle, bool, int)
{
    const TTimeglas timeglas;
    for (;;) {
        try {
            TKOVObjectList *liste = SystemKlasse()->kontoplanOvrigeFacade()->listSamleProduktionsgrene(
                SystemKlasse()->aktuelKredsnr(), Noegle, FHoved, ValgtSystemNummer());
            if (liste && liste->Count() > 0) {
                liste->AddSortProperty(kFraGrensNummer, false);
                liste->Sort();
            }
            return liste;
        } catch (const EReconnected &) { }
    }
}

// Without a head the interval is sent with collective number 0 and the selected property;
// otherwise the head's own numbers apply, even if another property has been selected since. The
// three numbers are fetched once, so the save and the search for a lost save ask about the same
// place.
void TSamleProdGrenGridController::Gem(TSamleProduktionsgrensIntervalStateCO *Linie)
{
    const TTimeglas timeglas;
    const int kreds = SystemKlasse()->aktuelKredsnr();
    const int samle = FHoved ? FHoved->samleProduktionsGrensNummer() : 0;
    const int system = FHoved ? FHoved->systemNummer() : ValgtSystemNummer();
    // A new interval whose answer was lost is looked for before the save goes again: its repeat would be
    // refused as overlapping itself.
    GemEnGang(
        [&] { SystemKlasse()->kontoplanOvrigeFacade()->saveSamleProduktionsgrenInterval(Linie, kreds, samle, system); },
        [&] {
            return SystemKlasse()->kontoplanOvrigeFacade()->SamleProduktionsgrenIntervalGemt(
                Linie, kreds, samle, system);
        });
}

void TSamleProdGrenGridController::Slet(TSamleProduktionsgrensIntervalStateCO *Linie)
{
    // A line never stored has nothing on the server to delete.
    if (!TKOVCorbaObject::IsNewID(Linie)) {
        // A refusal leaves this call as an exception, so DeleteObject below is not reached and the
        // interval stays in the grid, as it does on the server.
        DimensionsDialog::SletMedServerFejl(Linie, [this, Linie] {
            const TTimeglas timeglas;
            SystemKlasse()->kontoplanOvrigeFacade()->deleteSamleProduktionsgrenInterval(Linie,
                FHoved ? FHoved->samleProduktionsGrensNummer() : 0,
                FHoved ? FHoved->systemNummer() : ValgtSystemNummer());
        });
    }
    Linie->DeleteObject(nullptr);
}

// The first number alone is the key, so intervals 100-149 and 100-199 share key 100. That is why
// tjekDubletter has to answer false: a check on the key would stop such a pair.
int TSamleProdGrenGridController::Noegle(const TSamleProduktionsgrensIntervalStateCO *Linie)
{
    return Linie->fraProduktionsGrensNummer();
}

bool TSamleProdGrenGridController::tjekDubletter()
{
    return false;
}

// ---------------------------------------------------------------------------------------------------
// The frame

TfmSamleProdgrene::TfmSamleProdgrene(QWidget *Parent)
    : TframeQ27(Parent)
    , FIntervaller(std::make_unique<TSamleProdGrenGridController>())
{
    setObjectName(QStringLiteral("fmSamleProdgrene"));
    reqSetGridPosition = new TKOVRequestHandler(this);
    reqSetGridPosition->setObjectName(QStringLiteral("reqSetGridPosition"));

    pmSamleProdgrene = new QMenu(this);
    pmSamleProdgrene->setObjectName(QStringLiteral("pmSamleProdgrene"));
    // The action is added to the frame as well as to the menu. With this shortcut context it
    // answers when focus is in a widget it belongs to or in that widget's children, and the menu
    // alone would not cover the grid.
    const auto punkt = [this](QAction *&Punkt, const char *Navn, const QString &Caption, const QKeySequence &Genvej) {
        Punkt = pmSamleProdgrene->addAction(Caption);
        Punkt->setObjectName(QString::fromLatin1(Navn));
        Punkt->setShortcut(Genvej);
        Punkt->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(Punkt);
    };
    punkt(mniOpret, "mniOpret", QStringLiteral("Opret"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    punkt(mniFortryd, "mniFortryd", QStringLiteral("Fortryd"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    punkt(mniSletLinie, "mniSletLinie", QStringLiteral("Slet linie"), QKeySequence(Qt::CTRL | Qt::Key_Delete));

    Build(this,
        Column({
                   Q27_CONTROL(lblSamleProdGren),
                   Q27_CONTROL(grSamleProduktionsgrene).Help(GridHelpContext).MinimumSize(740, 220).Stretch(1),
                   Q27_CONTROL(errPanel).Help(TfmErrorPanel::PanelHelpContext),
               })
            .Margins(0),
        {Q27_CONTROLLER(pocSamleProdgrene)
                .Class<TSamleProduktionsgrensIntervalStateCO>()
                .Session(Q27_SESSION(esSamleProdGrene))});
    errPanel->SkjulPanel();
    OpretKolonner();

    FHentning = std::make_unique<TSimpleFetchGridController>(grSamleProduktionsgrene, FIntervaller.get());

    // gemLinie reports in flyttet whether the line changed place in the list, and the grid then
    // follows it by a posted request, so the cursor is not moved in the middle of the commit.
    // While Afslut runs no move is posted, as the user is finishing.
    esSamleProdGrene->SetOnKOVPostCommit([this](QObject *) {
        auto *linie = AktuelLinie();
        if (!linie)
            return;
        bool flyttet = false;
        FHentning->gemLinie(linie, flyttet);
        errPanel->RydFejl();
        if (!FAfslutter && flyttet)
            reqSetGridPosition->PostRequest(new TNewPositionRequest(grSamleProduktionsgrene, false, linie));
        OpdaterMenu();
    });
    DimensionsDialog::VisSessionsFejl(esSamleProdGrene, errPanel, [this] { OpdaterMenu(); });

    connect(mniOpret, &QAction::triggered, this, [this] { Opret(); });
    connect(mniFortryd, &QAction::triggered, this, [this] { Fortryd(); });
    connect(mniSletLinie, &QAction::triggered, this, [this] { SletLinie(); });
}

TfmSamleProdgrene::~TfmSamleProdgrene()
{
    // The fetch controller goes first, while the grid and FIntervaller it works on still exist.
    // The grid is then detached from the object controller before its lines are cleared, so
    // clearing does not reach back through it.
    FHentning.reset();
    pocSamleProdgrene->SetObject(nullptr);
    grSamleProduktionsgrene->SetKOVLookupObjectController(nullptr);
    grSamleProduktionsgrene->ClearList();
}

void TfmSamleProdgrene::OpretKolonner()
{
    static const TQ27Kolonne kolonner[] = {
        {"Fra", "", "fraProduktionsGrensNummer", tyInteger, 48, 4, 4, 0, taRightJustify, true},
        {"Produktionsgren", "", "fraProduktionsGrensTekst", tyString, 231, 45},
        {"Til", "", "tilProduktionsGrensNummer", tyInteger, 47, 4, 4, 0, taRightJustify, true},
        {"Produktionsgren", "", "tilProduktionsGrensTekst", tyString, 231, 45},
        {"Ajourført", "Af", "ajourfoertInitialer", tyString, 75, 6},
        {"-", "Dato", "ajourfoertDato", tyDate, 75},
    };
    TQ27Grid *grid = grSamleProduktionsgrene;
    TilfoejKolonner(grid, kolonner);
    // Positions 0 and 2 are Fra and Til in the table above; a column inserted before them shifts
    // these indexes.
    for (int nummer : {0, 2})
        grid->KOVColumns()->GetItem(nummer)->PrependZeroes = true;
    grid->SetOnKOVRowEditAllowed([this](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = HarNiveauAdgang(); });
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(Obj, Egenskab);
    });
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (!MaaRedigere(Obj, Egenskab))
            Baggrund = kIkkeRedigerbar;
    });
    grid->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *) {
        FAendret = true;
        OpdaterMenu();
    });
    // Row() is still the row being left when this runs, so the menu update is queued and then sees
    // the new current line. Moves within a row are ignored.
    grid->SetOnSelectCell([this](QObject *, int, int ARow, bool &) {
        if (ARow != grSamleProduktionsgrene->Row())
            QMetaObject::invokeMethod(
                this, [this] { OpdaterMenu(); }, Qt::QueuedConnection);
    });
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocSamleProdgrene);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(true);
    grid->SetKOVVisitStrategy(vs_Edit);
    grid->SetPopupMenu(pmSamleProdgrene);
}

TSamleProduktionsgrensIntervalStateCO *TfmSamleProdgrene::AktuelLinie() const
{
    return dynamic_cast<TSamleProduktionsgrensIntervalStateCO *>(pocSamleProdgrene->CurrentObject());
}

bool TfmSamleProdgrene::HarNiveauAdgang() const
{
    return HarOpdateringsAdgangNiveau(FNiveau, SystemKlasse()->aktuelKredsnr(), false);
}

// Only the two number columns open, and only on an interval not yet stored; a null Obj counts as
// new. To turn a stored 200-299 into 200-349, the user deletes it and creates another.
bool TfmSamleProdgrene::MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    if (!HarOpdateringsAdgang(QLatin1Char('E'), false) || (Egenskab != kFraGrensNummer && Egenskab != kTilGrensNummer))
        return false;
    return !Obj || TKOVCorbaObject::IsNewID(Obj);
}

// HuskIntervaller may set FPassiv, so the empty line and Opret, which depend on it, come after
// that call. It also has to run before any editing, because a deleted interval is gone from the
// grid by the time Afslut collects them.
void TfmSamleProdgrene::Initialiser(int Nummer, int Niveau)
{
    FAendret = false;
    FAfslutter = false;
    FPassiv = false;
    FNummer = Nummer;
    FNiveau = Niveau;
    FHentning->genlaesLinie(Nummer);
    const TSamleProduktionsgrenStateCO *hoved = FIntervaller->Hoved();
    lblSamleProdGren->setText(QStringLiteral("%1 %2")
                                  .arg(hoved ? hoved->samleProduktionsGrensNummer() : Nummer, 4, 10, QLatin1Char('0'))
                                  .arg(hoved ? hoved->samleProduktionsGrensTekst() : QString()));
    FIntervalListe.Ryd();
    // The collective branch's own number goes in as an interval of one, so its own entry is read
    // again too.
    FIntervalListe.Tilfoej(Nummer, Nummer);
    HuskIntervaller();
    // A passive collective branch is locked: no line for a new interval.
    grSamleProduktionsgrene->SetKOVMaintainEmptyLine(!FPassiv);
    grSamleProduktionsgrene->RedrawList();
    if (grSamleProduktionsgrene->GetObjectList()->Count() == 0 && !FPassiv)
        Opret();
    OpdaterMenu();
}

// Runs once on opening and once on finishing, adding to the same list. If 200-299 is replaced by
// 300-349, the list ends up with both, so branches that left are refreshed along with those that
// joined. New lines are skipped, and a single line with code P makes the whole collective branch
// passive.
void TfmSamleProdgrene::HuskIntervaller()
{
    const TKOVObjectList *linier = grSamleProduktionsgrene->GetObjectList();
    for (int i = 0; i < linier->Count(); ++i) {
        const auto *interval = static_cast<TSamleProduktionsgrensIntervalStateCO *>(linier->Items(i));
        if (TKOVCorbaObject::IsNewID(interval))
            continue;
        FIntervalListe.Tilfoej(interval->fraProduktionsGrensNummer(), interval->tilProduktionsGrensNummer());
        if (interval->kodeAktivPassiv() == QLatin1Char('P'))
            FPassiv = true;
    }
}

// The commit handler reads FAfslutter while the row is being stored. The guard lowers it on both
// returns, so a row that could not be stored leaves the frame ready for more editing.
bool TfmSamleProdgrene::Afslut()
{
    FAfslutter = true;
    const auto slut = qScopeGuard([this] { FAfslutter = false; });
    if (!grSamleProduktionsgrene->UpdateCurrentRow())
        return false;
    OpdaterProduktionsgrene();
    return true;
}

void TfmSamleProdgrene::OpdaterProduktionsgrene()
{
    if (!FAendret)
        return;
    HuskIntervaller();
    const int systemNummer = ValgtSystemNummer();
    TKOVObjectList *opfrisket = nullptr;
    if (FIntervalListe.Antal() > 0) {
        // The two lists run in parallel: 100-100 and 200-299 are sent as 100, 200 and 100, 299.
        const QList<int> fra = FIntervalListe.FraTal();
        const QList<int> til = FIntervalListe.TilTal();
        const TTimeglas timeglas;
        opfrisket = MedGenforsoeg([&] {
            return SystemKlasse()->kontoplanOvrigeFacade()->listProduktionsgreneUdfraIntervaller(
                fra, SystemKlasse()->aktuelKredsnr(), systemNummer, til);
        });
    }
    // The branches of the collective branch's own number are collected before the answer goes, so the
    // entry the answer brought is still alive.
    TKOVObjectList levende;
    TaskBroker()->AddMemoryObjectsToList(TProduktionsgrenStateCO::StaticClass(), &levende, nullptr);
    FreeAndNilObjectList(opfrisket);
    TKOVObjectList egne;
    for (int i = 0; i < levende.Count(); ++i) {
        auto *gren = static_cast<TProduktionsgrenStateCO *>(levende.Items(i));
        if (gren->produktionsGrensNummer() == FNummer) {
            // Each branch kept gets a reference of its own, so it survives the release of levende
            // just below; releasing egne gives it back.
            gren->IncRefCount();
            egne.Add(gren);
        }
    }
    ReleaseListObjects(&levende);
    levende.Clear();
    // Nothing is replaced unless exactly two live entries carry the number. Of those, FErstat
    // receives the ones whose owner level is the level the frame was opened for.
    if (egne.Count() == 2 && FErstat) {
        for (int i = 0; i < egne.Count(); ++i) {
            auto *gren = static_cast<TProduktionsgrenStateCO *>(egne.Items(i));
            if (TNiveau::FraNiveauTegn(gren->ejerNiveau()) == FNiveau)
                FErstat(gren);
        }
    }
    ReleaseListObjects(&egne);
    egne.Clear();
    FIntervalListe.Ryd();
}

void TfmSamleProdgrene::OpdaterMenu()
{
    const bool kanAendre = HarNiveauAdgang() && !FPassiv;
    const TSamleProduktionsgrensIntervalStateCO *linie = AktuelLinie();
    // While the current line is new, Opret is closed, so that line is stored or undone first.
    // Deleting and undoing stay open for it.
    mniOpret->setEnabled(kanAendre && (!linie || !TKOVCorbaObject::IsNewID(linie)));
    mniSletLinie->setEnabled(kanAendre);
    mniFortryd->setEnabled(kanAendre);
}

void TfmSamleProdgrene::Opret()
{
    FHentning->nyLinie();
    grSamleProduktionsgrene->GotoCell(grSamleProduktionsgrene->Col(), grSamleProduktionsgrene->Row());
    OpdaterMenu();
}

void TfmSamleProdgrene::SletLinie()
{
    if (!mniSletLinie->isEnabled())
        return;
    errPanel->RydFejl();
    // Typed but uncommitted values are thrown away first, so the deletion does not carry a
    // half-finished edit along.
    grSamleProduktionsgrene->CancelCellEdit();
    esSamleProdGrene->Rollback();
    try {
        FHentning->sletMarkeredeLinier();
        FAendret = true;
    } catch (const EQ27ServerFejl &E) {
        TfrmQ27::VisFejl(errPanel, E.Fejl(), E.Object());
    }
    OpdaterMenu();
}

void TfmSamleProdgrene::Fortryd()
{
    if (TSamleProduktionsgrensIntervalStateCO *linie = AktuelLinie()) {
        grSamleProduktionsgrene->CancelCellEdit();
        esSamleProdGrene->Rollback();
        FHentning->genvisLinie(linie);
    }
    errPanel->RydFejl();
    OpdaterMenu();
}
