/*
 * Shows supplementary items in a grid, one batch line per row, and saves, deletes, undoes and
 * refetches them line by line. Opsaet must come first: it ties the parameters, the line strategy
 * and the error panel to a fetch controller, and Genindlaes or VisLinier then fills the grid.
 * Edits run through the edit session, whose pre-commit handler checks the line and whose
 * post-commit handler sends it to the server. The level and dialog designation in the shared
 * parameters decide what may be edited and which menu items are enabled. Afslut takes the setup
 * down again and is run before each new Opsaet and on destruction.
 */
#include "modules/opgoerelse/forms/supplerende/frameSupplerendeOplysninger.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTimer>

#include "controls/AbstraktGridController.h"
#include "controls/NiveauRamme.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridFokusController.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27VisOvenliggendeNiveau.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/supplerende/FSORetFastOplysning.h"
#include "modules/opgoerelse/forms/supplerende/SupplerendeOplysningerSelectionController.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningBatchCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerFacadeCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"
#include "modules/supplerendeoplysninger/controlclasses/SOBatchStrategy.h"
#include "modules/supplerendeoplysninger/controlclasses/SOParameterFactory.h"
#include "modules/supplerendeoplysninger/controlclasses/SupplOplGridController.h"
#include "platform/KOVMessages.h"

using supplerendeoplysninger::SupplOplDialogbetegnelse;
using supplerendeoplysninger::SupplOplNiveau;
using supplerendeoplysninger::SupplOplType;

namespace {

// The order is part of the contract: KolonneEgenskab finds a column by its position here. The
// first item column is number 5, but the second is number 9, after the dates and the date code.
const TQ27Kolonne kSupplOplKolonner[] = {
    {"Billede", "", "billedKode", tyString, 65, 8},
    {"Tekst", "", "tekst", tyString, 474, 45, 0, 0, taLeftJustify, true},
    {"Ref.nr.", "", "referenceNummer", tyInteger, 106, 6, 6, 0, taRightJustify, true},
    {"Sted", "", "sted", tyInteger, 30, 2, 2, 0, taRightJustify, true},
    {"Prod.gren", "", "produktionsGren", tyInteger, 73, 4, 4, 0, taRightJustify, true},
    {"Oplysning", "", "oplysning01", tyString, 126, 20, 0, 0, taRightJustify, true},
    {"Fra", "", "fraDato", tyDate, 80},
    {"Til", "", "tilDato", tyDate, 80},
    {"Datokode", "", "datoKode", tyAutomatic, 55},
    {"Oplysning", "", "oplysning02", tyString, 126, 20, 0, 0, taRightJustify, true},
    {"oplysning03", "", "oplysning03", tyString, 126, 20, 0, 0, taRightJustify, true},
    {"oplysning04", "", "oplysning04", tyString, 126, 20, 0, 0, taRightJustify, true},
    {"oplysning05", "", "oplysning05", tyString, 126, 20, 0, 0, taRightJustify, true},
    {"oplysning06", "", "oplysning06", tyString, 126, 20, 0, 0, taRightJustify, true},
    {"oplysning07", "", "oplysning07", tyString, 126, 20, 0, 0, taRightJustify, true},
    {"oplysning08", "", "oplysning08", tyString, 126, 20, 0, 0, taRightJustify, true},
    {"oplysning09", "", "oplysning09", tyString, 126, 20, 0, 0, taRightJustify, true},
    {"oplysning10", "", "oplysning10", tyString, 126, 20, 0, 0, taRightJustify, true},
    {"oplysning11", "", "oplysning11", tyString, 126, 20, 0, 0, taRightJustify, true},
    {"oplysning12", "", "oplysning12", tyString, 126, 20, 0, 0, taRightJustify, true},
    {"Ajourført af", "", "ajourInit", tyString, 60},
    {"Ajourført", "", "ajourDato", tyDate, 80},
};

// KolonneEgenskab checks its index against KolonneAntal only, so a column added to the table
// without raising the count must not compile.
static_assert(std::size(kSupplOplKolonner) == TfmSupplerendeOplysninger::KolonneAntal);

// Names of the answers kept in FTilstand. GemAktuelLinie clears them before each save, so an
// answer given for one line never carries over to the next.
const QString kRetFastOplysningOK = QStringLiteral("SoOtRetFastOplysningOK");
const QString kTjekketOpgaveOK = QStringLiteral("SoOtTjekketOpgaveOK");
const QString kSpoergsmaalOK = QStringLiteral("SoOtSpørgsmålOK");
const QString kSpoergsmaalIkkeOK = QStringLiteral("SoOtSpørgsmålIkkeOK");

// Null for a null object as well as for an object of another class, so callers test only the
// result.
TSupplerendeOplysningBatchCO *SomLinie(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TSupplerendeOplysningBatchCO *>(Obj);
}

// The numeric kinds whose value the calculator may take.
bool ErNumeriskType(SupplOplType Type)
{
    switch (Type) {
    case SupplOplType::SO_TYPE_BELOEB_HELTAL:
    case SupplOplType::SO_TYPE_MODULUS11:
    case SupplOplType::SO_HELTAL:
    case SupplOplType::SO_TYPE_BELOEB_1_DECIMAL:
    case SupplOplType::SO_TYPE_BELOEB_2_DECIMALER:
    case SupplOplType::SO_TYPE_TAL_1_DECIMAL:
    case SupplOplType::SO_TYPE_TAL_2_DECIMALER:
        return true;
    default:
        return false;
    }
}

} // namespace

// An index outside the table gives an empty string: 5 gives "oplysning01", while -1 and 22 give
// nothing.
QString TfmSupplerendeOplysninger::KolonneEgenskab(int Indeks)
{
    if (Indeks < 0 || Indeks >= KolonneAntal)
        return QString();
    return QString::fromLatin1(kSupplOplKolonner[Indeks].Egenskab);
}

TfmSupplerendeOplysninger::TfmSupplerendeOplysninger(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("fmSupplerendeOplysninger"));
    const auto controller
        = Q27_CONTROLLER(pocMain).Class<TSupplerendeOplysningBatchCO>().Session(Q27_SESSION(esSupplerendeOplysninger));
    reqRepositioner = new TKOVRequestHandler(this);
    reqRepositioner->setObjectName(QStringLiteral("reqRepositioner"));

    pmSupplerendeOplysninger = new QMenu(this);
    pmSupplerendeOplysninger->setObjectName(QStringLiteral("pmSupplerendeOplysninger"));
    const auto punkt = [this](const char *Navn, const QString &Caption, const QKeySequence &Genvej) {
        QAction *a = Handling(this, Navn).Caption(Caption).Genvej(Genvej).Menu(pmSupplerendeOplysninger);
        // The items start disabled, as there is no line or parameters yet; OpdaterMenu enables
        // them later.
        a->setEnabled(false);
        return a;
    };
    mniNy = punkt("mniNy", QStringLiteral("&Ny"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    mniSlet = punkt("mniSlet", QStringLiteral("&Slet"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    mniFortryd = punkt("mniFortryd", QStringLiteral("&Fortryd"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    mniOvenliggende = punkt("mniOvenliggende", QStringLiteral("Vis &ovenliggende"), QKeySequence(Qt::CTRL | Qt::Key_O));
    mniAjour = punkt("mniAjour", QStringLiteral("Vis i&nit/dato"), QKeySequence());
    mniRegnemaskine
        = punkt("mniRegnemaskine", QStringLiteral("Re&gnemaskine..."), QKeySequence(Qt::CTRL | Qt::Key_Return));
    connect(pmSupplerendeOplysninger, &QMenu::aboutToShow, this, [this] { OpdaterMenu(); });

    using namespace Q27Layout;
    Build(this, Column({Q27_CONTROL(grSupplerendeOplysninger).Help(GridHelpContext).Stretch(1)}).Margins(0),
        {controller});
    // Must follow Build, because the handlers and the helper grid set up there work on the grid
    // and pocMain.
    OpretKolonner();

    hintAjour = new QLabel(this, Qt::ToolTip);
    hintAjour->setObjectName(QStringLiteral("hintAjour"));
    hintAjour->setMargin(3);
    hintAjour->hide();

    gaaTil = new TQ27GridFokusController(this);
    gaaTil->setObjectName(QStringLiteral("gaaTil"));
    gaaTil->SetKOVObjectController(pocMain);
    gaaTil->SetKOVGrid(grSupplerendeOplysninger);

    // The check runs before the session commits and stops it by throwing. The server save runs
    // after the commit, when the typed values are in the line.
    esSupplerendeOplysninger->SetOnKOVPreCommit([this](QObject *) { KontrollerSamTal(); });
    esSupplerendeOplysninger->SetOnKOVPostCommit([this](QObject *) { GemAktuelLinie(); });
    TfrmQ27::VisRaekkefejl(
        esSupplerendeOplysninger, FFejlpanel, [this] { grSupplerendeOplysninger->RedrawCurrentRow(); });

    connect(mniNy, &QAction::triggered, this, [this] { mniNyClick(); });
    connect(mniSlet, &QAction::triggered, this, [this] { mniSletClick(); });
    connect(mniFortryd, &QAction::triggered, this, [this] { mniFortrydClick(); });
    connect(mniOvenliggende, &QAction::triggered, this, [this] { mniOvenliggendeClick(); });
    connect(mniAjour, &QAction::triggered, this, [this] { mniAjourClick(); });
    connect(mniRegnemaskine, &QAction::triggered, this, [this] { mniRegnemaskineClick(); });
}

// Afslut must run before the parameters are freed, since the controllers it deletes were given a
// pointer to them. Parameters passed to Opsaet by others are not freed here.
TfmSupplerendeOplysninger::~TfmSupplerendeOplysninger()
{
    Afslut();
    if (FEgneParam)
        TKOVForretningsKlasse::Free(std::exchange(FEgneParam, nullptr));
}

// Sets up the grid once for the frame's lifetime. The handlers read FParam and FFejlpanel when
// they are called, so they follow a later Opsaet without being set again, and must cope with both
// being null.
void TfmSupplerendeOplysninger::OpretKolonner()
{
    TilfoejKolonner(grSupplerendeOplysninger, kSupplOplKolonner);
    grSupplerendeOplysninger->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab,
                                                           bool &Tilladt) { Tilladt = MaaRedigere(Obj, Egenskab); });
    grSupplerendeOplysninger->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Egenskab,
                                                     QColor &Baggrund, QColor &Tekst) {
        TSupplerendeOplysningBatchCO *linie = SomLinie(Obj);
        if (!linie || !FParam)
            return;
        if (!MaaRedigere(Obj, Egenskab))
            Baggrund = TfmNiveauRamme::IkkeRedigerbar;
        // A value held at the chosen level itself gets the own-value colour. At national level
        // there is nothing above to tell it from, so the colour is not used.
        if (FParam->niveau() != SupplOplNiveau::LANDS_NIVEAU && !linie->fraAndetNiveau(Egenskab, int(FParam->niveau())))
            Tekst = FEgenFarve;
        // Tested last so that red wins over the own-value colour. The line's error alone is not
        // enough: when the panel has been cleared, the red goes too.
        if (linie == AktuelLinie() && linie->Error() && linie->Error()->Code() != 0 && FFejlpanel
            && FFejlpanel->HarFejl())
            Tekst = QColor(0xFF, 0x00, 0x00);
    });
    grSupplerendeOplysninger->SetOnKOVCellFont([](TKOVForretningsKlasse *Obj, const QString &Egenskab, QFont &Font) {
        TSupplerendeOplysningBatchCO *linie = SomLinie(Obj);
        if (linie && Egenskab == u"tekst" && linie->erOverskrift())
            Font.setBold(true);
    });
    grSupplerendeOplysninger->SetOnKOVGetEditValue(
        [](TKOVForretningsKlasse *Obj, const QString &Egenskab, QVariant &Vaerdi) {
            TSupplerendeOplysningBatchCO *linie = SomLinie(Obj);
            if (!linie)
                return;
            // A cell with an existing item is edited in the line's edit text, which may differ
            // from the displayed text. Without an item, or with one that is still new, the grid's
            // own value stands.
            if (const TSupplerendeOplysningStateCO *opl = linie->oplysningForKolonne(Egenskab);
                opl && !TKOVCorbaObject::IsNewID(opl))
                Vaerdi = linie->editTekst(Egenskab);
        });
    // A row change makes the update hint and the menu state out of date, as both belong to the
    // current cell.
    TfmNiveauRamme::OpdaterVedRaekkeskift(this, grSupplerendeOplysninger, [this] {
        SkjulHint();
        OpdaterMenu();
    });
    DimensionLinier::OpsaetGrid(grSupplerendeOplysninger, pocMain, pmSupplerendeOplysninger, 120);
    grSupplerendeOplysninger->SetKOVMaintainEmptyLine(false);
    grSupplerendeOplysninger->setMinimumWidth(300);
    ovenliggende = TfmNiveauRamme::OpretOvenliggende(this, "ovenliggende", grSupplerendeOplysninger, pocMain,
        [this](TKOVForretningsKlasse *&Ovenliggende) { OvenliggendeLinie(Ovenliggende); });
}

// Param and Fejlpanel are borrowed and must live until the next Afslut, while the strategy is
// taken over. It may be called repeatedly. It does not load anything; the caller does that with
// Genindlaes or VisLinier.
void TfmSupplerendeOplysninger::Opsaet(
    TSupplerendeOplysningerParamStateCO *Param, std::unique_ptr<TSOBatchStrategy> Strategi, TfmErrorPanel *Fejlpanel)
{
    Afslut();
    FParam = Param;
    FFejlpanel = Fejlpanel;
    // The reload callback and the permission for new lines are reset, so a caller that wants
    // either must set it after this call.
    FEfterGenindlaesning = nullptr;
    SetnyeLinierTilladt(false);
    FValg = std::make_unique<TSupplerendeOplysningerSelectionController>(this, [this] { GenindlaesOgFoerste(); });
    FValg->setParametre(Param);
    // The fetch controller is given a plain pointer to FFag, so FFag is made first here and
    // deleted last in Afslut.
    FFag = std::make_unique<TSupplOplGridController>(Param, Fejlpanel, std::move(Strategi));
    FHentning = std::make_unique<TSimpleFetchGridController>(grSupplerendeOplysninger, FFag.get());
    FTilstand = std::make_unique<TOpdateringsTilstand>();
}

void TfmSupplerendeOplysninger::OpsaetForBillede(
    const QString &BilledKode, std::unique_ptr<TSOBatchStrategy> Strategi, TfmErrorPanel *Fejlpanel)
{
    TSupplerendeOplysningerParamStateCO *param = TSOParameterFactory::MedGennemlaesning();
    param->SetopgorelseUndertype(BilledKode);
    Opsaet(param, std::move(Strategi), Fejlpanel);
    // The previous own parameters are freed only now, because Opsaet first had to remove the
    // controllers that used them.
    if (FEgneParam)
        TKOVForretningsKlasse::Free(FEgneParam);
    FEgneParam = param;
}

void TfmSupplerendeOplysninger::Afslut()
{
    SkjulHint();
    // Both a guard and an order: the grid is released only if a setup exists, so a second call is
    // harmless, and the fetch controller goes before FFag, which it points to. FParam is left set.
    if (FHentning) {
        FHentning.reset();
        TfmNiveauRamme::FrigivGrid(grSupplerendeOplysninger, pocMain, ovenliggende);
    }
    FFag.reset();
    FValg.reset();
    FTilstand.reset();
}

void TfmSupplerendeOplysninger::SetnyeLinierTilladt(bool Value)
{
    FNyeLinier = Value;
    OpdaterMenu();
}

// Lines with a production branch above 0 are marked to leave the grid when they lose their last
// own value; GemAktuelLinie reads the mark. It must be repeated after every load, since the load
// brings new lines.
void TfmSupplerendeOplysninger::MarkerProduktionsgrenLinier()
{
    TKOVObjectList *linier = grSupplerendeOplysninger->GetObjectList();
    for (int i = 0; i < linier->Count(); ++i)
        if (TSupplerendeOplysningBatchCO *linie = SomLinie(linier->Objects(i)); linie && linie->produktionsGren() > 0)
            linie->SetfjernesNaarTom(true);
}

void TfmSupplerendeOplysninger::Genindlaes()
{
    if (!FHentning)
        return;
    {
        const TTimeglas timeglas;
        FHentning->genlaesLinie(0);
        MarkerProduktionsgrenLinier();
    }
    OpdaterMenu();
    if (FEfterGenindlaesning)
        FEfterGenindlaesning();
}

// Used when a choice changes, not for a plain reload: the column the user stood in may have no
// meaning in the new list. Column 1 is chosen only when there are at least two columns.
void TfmSupplerendeOplysninger::GenindlaesOgFoerste()
{
    Genindlaes();
    if (grSupplerendeOplysninger->ColCount() > 1)
        grSupplerendeOplysninger->SetCol(1);
}

// Fills the grid from items the caller already has, without asking the server. FFag and FHentning
// are set and cleared together, so testing one covers both. The callback after reload is not run
// here.
void TfmSupplerendeOplysninger::VisLinier(TKOVObjectList *Oplysninger)
{
    if (!FFag)
        return;
    TKOVObjectList *linier = FFag->LavLinier(Oplysninger);
    FHentning->visListe(linier);
    FreeAndNilObjectList(linier);
    MarkerProduktionsgrenLinier();
    OpdaterMenu();
}

TSupplerendeOplysningBatchCO *TfmSupplerendeOplysninger::AktuelLinie() const
{
    return SomLinie(pocMain->CurrentObject());
}

// The item under the cursor: null without a line or column, on a heading line, and for columns
// that the line maps to no item, so each use must test it.
TSupplerendeOplysningStateCO *TfmSupplerendeOplysninger::AktuelOplysning() const
{
    TSupplerendeOplysningBatchCO *linie = AktuelLinie();
    if (!linie || linie->erOverskrift())
        return nullptr;
    const TObjectColumn *kolonne = grSupplerendeOplysninger->GetCurrentColumn();
    return kolonne ? linie->oplysningForKolonne(kolonne->PropertyName) : nullptr;
}

// Replaces the line's contents with what the server holds at the level of the parameters, dropping
// unsaved changes. The object itself is kept, so the grid, pocMain and callers holding the pointer
// stay valid.
void TfmSupplerendeOplysninger::GenhentLinie(TSupplerendeOplysningBatchCO *Linie)
{
    if (!Linie || !FParam)
        return;
    {
        const TTimeglas timeglas;
        TSupplerendeOplysningBatchCO *hentet = Linie->hentFraServer(FParam);
        Linie->Assign(hentet);
        TKOVForretningsKlasse::Free(hentet);
    }
    const int indeks = grSupplerendeOplysninger->GetObjectList()->IndexOf(Linie);
    // The line may no longer be in the grid; IndexOf then gives -1 and nothing is redrawn.
    if (indeks >= 0)
        grSupplerendeOplysninger->RedrawRow(indeks);
    if (FEfterGenindlaesning)
        FEfterGenindlaesning();
}

void TfmSupplerendeOplysninger::NulstilTjekketOpgave()
{
    if (FTilstand)
        FTilstand->SaetNej(kTjekketOpgaveOK);
}

// Before Opsaet the level counts as property, "E". With a setup but another level than the three
// known ones it is "*".
QChar TfmSupplerendeOplysninger::NiveauBogstav() const
{
    return FValg ? FValg->aktueltNiveauChar() : QLatin1Char('E');
}

// Decides for both the cell editor and the background colour, so a cell that looks locked is
// locked. National level is never editable here. Otherwise the user needs update access for the
// level's letter and the line must allow the column, before the special cases below are tried.
bool TfmSupplerendeOplysninger::MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    TSupplerendeOplysningBatchCO *linie = SomLinie(Obj);
    if (!linie || !FParam)
        return false;
    const SupplOplNiveau niveau = FParam->niveau();
    if (niveau == SupplOplNiveau::LANDS_NIVEAU || !HarOpdateringsAdgang(NiveauBogstav(), false)
        || !linie->maaRedigeres(Egenskab))
        return false;
    // One reference number is closed to users whose type is above 20: type 20 may edit it, type 21
    // may not.
    if (linie->referenceNummer() == BeskyttetReferencenummer && SystemKlasse()->aktuelBrugertype() > 20)
        return false;
    const SupplOplDialogbetegnelse betegnelse = FParam->dialogBetegnelse();
    if (betegnelse == SupplOplDialogbetegnelse::ST_OPGAVESTYRING && niveau == SupplOplNiveau::EJENDOMS_NIVEAU)
        return false;
    // The picture codes cannot be edited at district level; every other combination that got this
    // far can.
    return betegnelse != SupplOplDialogbetegnelse::T_BILLEDKODER || niveau != SupplOplNiveau::KREDS_NIVEAU;
}

// For the SAM_TAL designation only, item 4 must be greater than item 3. With 10 in item 3, 12
// passes, while 10 and 8 are refused. The error is put on column oplysning04 and thrown, which
// stops the session's commit.
void TfmSupplerendeOplysninger::KontrollerSamTal()
{
    TSupplerendeOplysningBatchCO *linie = AktuelLinie();
    if (!linie || !FParam || FParam->dialogBetegnelse() != SupplOplDialogbetegnelse::SAM_TAL
        || linie->antalOplysninger() < 4)
        return;
    const QString tre = QStringLiteral("oplysning03");
    const QString fire = QStringLiteral("oplysning04");
    if (linie->erSlettet(tre) || linie->erSlettet(fire))
        return;
    // The comparison needs two real values, so a column that is neither available nor typed in
    // ends the check without an error, as a deleted one does above.
    for (const QString &kolonne : {tre, fire})
        if (!linie->erTilgaengelig(kolonne) && !linie->erIndtastet(kolonne))
            return;
    // singleOplysning counts from 0, so index 3 is oplysning04 and index 2 is oplysning03.
    if (linie->singleOplysning(3)->numeriskOplysning() > linie->singleOplysning(2)->numeriskOplysning())
        return;
    linie->SetErrorText(fire, ErrOplysning04IkkeStoerre, QString());
    throw EKOVSaveException(linie);
}

// Sends the current line to the server, asks the user when the save has consequences, and then
// either removes the line or refetches it. Called after the session's commit and directly by the
// delete item. Failures leave as EKOVSaveException, so callers must be ready to show them.
void TfmSupplerendeOplysninger::GemAktuelLinie()
{
    TSupplerendeOplysningBatchCO *linie = AktuelLinie();
    if (!linie || !FHentning)
        return;
    TfrmQ27 *ydre = FindYdersteForm(this);
    for (const QString &flag : {kRetFastOplysningOK, kTjekketOpgaveOK, kSpoergsmaalOK, kSpoergsmaalIkkeOK})
        FTilstand->SaetNej(flag);
    const int niveau = int(FParam->niveau());
    // Judged before the save, while the line still shows what the user did. A line without own
    // values on a branch above 0 goes if it is marked; one on branch 0 goes only when the user
    // does not show all. An empty line on branch 12 with the mark leaves, the same line on branch
    // 0 stays under "show all".
    const bool fjernes = linie->ingenEgneVaerdier(niveau)
        && (linie->produktionsGren() > 0 ? linie->fjernesNaarTom() : !FParam->visAlle());

    bool gemt = false;
    bool flyttet = false;
    bool afbrudt = false;
    // Only an accepted consequence dialog leads to another pass, with the answer in FTilstand so
    // that the server call can see it.
    for (;;) {
        try {
            const TTimeglas timeglas;
            gemt = FHentning->gemLinieMedTilstand(linie, FTilstand.get(), flyttet);
            break;
        } catch (const ESORetFastOplysningKonsekvens &e) {
            const bool ok = TfrmSORetFastOplysning::VisRetFastOplysning(
                FParam, e.Foer(), e.Sletning(), e.Fejl(), e.Efter(), e.Ny());
            if (!ok) {
                // A declined question is no error: nothing is thrown, and the refetch further down
                // puts the server's values back in the line.
                afbrudt = true;
                break;
            }
            FTilstand->SaetJa(kRetFastOplysningOK);
        } catch (const EKOVSaveException &e) {
            // An error tied to no object has no row to be shown on, so it goes to the panel here.
            // Either way the exception continues to the caller.
            if (e.Error() && !e.Object())
                TfrmQ27::VisFejl(FFejlpanel, e.Error());
            throw;
        }
    }
    // Not saved, without the user having declined, must not pass silently; the error is placed on
    // the reference number, a column each line has.
    if (!gemt && !afbrudt) {
        linie->SetErrorText(QStringLiteral("referenceNummer"), ErrIkkeGemt, QString());
        throw EKOVSaveException(linie);
    }

    // The line is asked again after the save, because it may have been given own values by it. It
    // leaves only if it was empty both before and after.
    const bool forlader = gemt && fjernes && linie->ingenEgneVaerdier(niveau);
    if (forlader) {
        grSupplerendeOplysninger->RemoveObject(linie);
        grSupplerendeOplysninger->RedrawList();
    } else {
        // The branch is reset before GenhentLinie, so that the refetch is made for branch 0 and
        // not for a branch where the line no longer has a value of its own.
        if ((linie->ingenEgneVaerdier(niveau) && linie->produktionsGren() > 0)
            || (FTilstand->ErJa(kSpoergsmaalIkkeOK) && linie->antalOplysninger() == 1))
            linie->SetproduktionsGren(0);
        GenhentLinie(linie);
        // Posted instead of done here, so that the grid finishes its own row handling before the
        // position moves to the saved line.
        if (flyttet)
            reqRepositioner->PostRequest(new TNewPositionRequest(grSupplerendeOplysninger, false, linie));
    }
    if (FFejlpanel)
        FFejlpanel->RydFejl();
    if (ydre)
        PostKOVMessage(ydre, KOVMsg::ErrorPanelLines, SupplerendeAendretNotits, 0);
    // The menu is updated from the event loop, after the save and any row change have ended. With
    // this as context the call is dropped if the frame is deleted first.
    QTimer::singleShot(0, this, [this] { OpdaterMenu(); });
}

// True when there is nothing to save or the row was stored. Both tests are needed: the session
// knows of changes in the line, the grid of a row marked as modified.
bool TfmSupplerendeOplysninger::KanGemmeAendringer()
{
    if (!esSupplerendeOplysninger->HasChanges() && !grSupplerendeOplysninger->IsRowModified())
        return true;
    return grSupplerendeOplysninger->UpdateCurrentRow();
}

// Works out the enabled state from the current line, cell, level and error panel. It tolerates a
// frame without setup, where everything depending on the parameters is disabled. Handlers call it
// before acting, so their own checks rest on fresh state.
void TfmSupplerendeOplysninger::OpdaterMenu()
{
    TSupplerendeOplysningBatchCO *linie = AktuelLinie();
    const QChar bogstav = NiveauBogstav();
    const bool adgang = FParam && HarOpdateringsAdgang(bogstav, false);
    const bool fejl = FFejlpanel && FFejlpanel->HarFejl();
    const TSupplerendeOplysningStateCO *opl = AktuelOplysning();
    mniAjour->setEnabled(opl && opl->isOplTilgaengelig());
    // Deletion needs a value at the chosen level itself, since an inherited one cannot be removed
    // from here, and is held back while an error is showing.
    mniSlet->setEnabled(adgang && linie && FParam && linie->harNiveau(FParam) && linie->ingenLaaste() && !fejl);
    mniNy->setEnabled(adgang && FNyeLinier);
    mniFortryd->setEnabled(adgang);
    // Last, because it overrides the states set above: picture codes at district level can be read
    // only, as in MaaRedigere.
    if (FParam && FParam->dialogBetegnelse() == SupplOplDialogbetegnelse::T_BILLEDKODER
        && FParam->niveau() == SupplOplNiveau::KREDS_NIVEAU) {
        for (QAction *punkt : {mniSlet, mniNy, mniFortryd})
            punkt->setEnabled(false);
    }
}

void TfmSupplerendeOplysninger::mniNyClick()
{
    // The state is refreshed first, as the item may have been enabled for another line or level
    // since it was last worked out.
    OpdaterMenu();
    if (!mniNy->isEnabled() || !FHentning)
        return;
    FHentning->nyLinie();
    grSupplerendeOplysninger->setFocus();
    grSupplerendeOplysninger->GaaTilKolonne(QStringLiteral("referenceNummer"));
}

// Undo has three cases: a new line with one item starts over, an existing line is fetched from the
// server again, and a new line with several items keeps what the rollback leaves. In each case the
// flags and the error panel are cleared.
void TfmSupplerendeOplysninger::mniFortrydClick()
{
    TSupplerendeOplysningBatchCO *linie = AktuelLinie();
    if (!linie || !FHentning)
        return;
    // The cell editor is closed before the rollback, or its open text could be written back to the
    // line just restored.
    grSupplerendeOplysninger->CancelCellEdit();
    esSupplerendeOplysninger->Rollback();
    if (linie->erNy() && linie->antalOplysninger() == 1)
        linie->startForfra();
    else if (!linie->erNy())
        GenhentLinie(linie);
    linie->nulstilFlag();
    FHentning->genvisLinie(linie);
    grSupplerendeOplysninger->RedrawCurrentRow();
    if (FFejlpanel)
        FFejlpanel->RydFejl();
    OpdaterMenu();
}

// Marks the line and saves it at once, without waiting for the user to leave the row.
// GemAktuelLinie then decides whether the line leaves the grid or stays with the value it
// inherits.
void TfmSupplerendeOplysninger::mniSletClick()
{
    OpdaterMenu();
    TSupplerendeOplysningBatchCO *linie = AktuelLinie();
    if (!mniSlet->isEnabled() || !linie)
        return;
    grSupplerendeOplysninger->CancelCellEdit();
    linie->markerTilSletning(FParam);
    FHentning->genvisLinie(linie);
    // A refusal is shown in the panel instead of being thrown on, and the row is redrawn so that
    // its error colour appears.
    TfrmQ27::KaldOgVisFejl(FFejlpanel, [this] { GemAktuelLinie(); },
        {.Ryd = true, .KastUdenFejl = false, .Derefter = [this](const EKOVSaveException &) {
             grSupplerendeOplysninger->RedrawCurrentRow();
         }});
    OpdaterMenu();
}

// Delivers the same line as seen from the level above for the helper grid. The result is null
// without a line, a column or parameters, for columns other than the text and the items, and when
// the level above has no value in that column.
void TfmSupplerendeOplysninger::OvenliggendeLinie(TKOVForretningsKlasse *&Ovenliggende)
{
    Ovenliggende = nullptr;
    TSupplerendeOplysningBatchCO *linie = AktuelLinie();
    const TObjectColumn *kolonne = grSupplerendeOplysninger->GetCurrentColumn();
    if (!linie || !kolonne || !FParam)
        return;
    const QString egenskab = kolonne->PropertyName;
    if (egenskab != u"tekst" && !egenskab.startsWith(QLatin1String("oplysning")))
        return;
    // The level is moved on a copy; moving it in FParam would change the level of the whole frame.
    auto *kopi = CreateNew<TSupplerendeOplysningerParamStateCO>();
    auto frigiv = qScopeGuard([kopi] { TKOVForretningsKlasse::Free(kopi); });
    kopi->Assign(FParam);
    kopi->GaaTilOvenliggendeNiveau();
    TSupplerendeOplysningBatchCO *hentet = linie->hentFraServer(kopi);
    // A fetched line that is not handed out must be freed here; otherwise it passes to the caller
    // through the reference.
    if (!hentet->erTilgaengelig(egenskab)) {
        TKOVForretningsKlasse::Free(hentet);
        return;
    }
    Ovenliggende = hentet;
}

void TfmSupplerendeOplysninger::mniOvenliggendeClick()
{
    ovenliggende->VisHint();
}

void TfmSupplerendeOplysninger::mniAjourClick()
{
    const TSupplerendeOplysningStateCO *opl = AktuelOplysning();
    if (!opl || !opl->isOplTilgaengelig())
        return;
    hintAjour->setText(
        QStringLiteral("Ajourført af:\r\n%1 %2").arg(opl->ajourfoertInitialer(), opl->ajourfoertDato()->AsString()));
    // The hint is placed 10 pixels right of and 36 above the cell's top left corner, in screen
    // coordinates because it is a window of its own. A cell at 200, 100 in the grid gives 210, 64
    // before the mapping.
    const QRect celle
        = grSupplerendeOplysninger->CellRect(grSupplerendeOplysninger->Col(), grSupplerendeOplysninger->Row());
    hintAjour->adjustSize();
    hintAjour->move(grSupplerendeOplysninger->mapToGlobal(QPoint(celle.left() + 10, celle.top() - 36)));
    hintAjour->show();
}

void TfmSupplerendeOplysninger::SkjulHint()
{
    if (hintAjour)
        hintAjour->hide();
}

void TfmSupplerendeOplysninger::mniRegnemaskineClick()
{
    TSupplerendeOplysningBatchCO *linie = AktuelLinie();
    const TSupplerendeOplysningStateCO *opl = AktuelOplysning();
    const TObjectColumn *kolonne = grSupplerendeOplysninger->GetCurrentColumn();
    // Without an editable numeric item under the cursor the calculator opens on its own, and its
    // result is not used.
    if (!linie || !opl || !kolonne || !ErNumeriskType(opl->oplysningsType())
        || !MaaRedigere(linie, kolonne->PropertyName)) {
        TQ27Lommeregner::VisLommeregner();
        return;
    }
    const double resultat = TQ27Lommeregner::ShowCalculator(true, opl->numeriskOplysning());
    // NullValue means that no result was taken over, so the cell and its editor stay untouched.
    if (resultat == TQ27Lommeregner::NullValue)
        return;
    const QString egenskab = kolonne->PropertyName;
    // The open cell editor would put its own text back over the result when the row is stored.
    grSupplerendeOplysninger->CancelCellEdit();
    // Start and Stop enclose the change, so that the session sees it as an edit. The text has two
    // decimals and a comma, as if typed: 1234.5 becomes "1234,50".
    esSupplerendeOplysninger->Start();
    linie->saetOplysning(TSupplerendeOplysningBatchCO::kolonneIndeks(egenskab),
        QString::number(resultat, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
    esSupplerendeOplysninger->Stop();
    grSupplerendeOplysninger->RedrawCurrentRow();
    // Marked, the row is saved when the user leaves it, as a typed value is.
    grSupplerendeOplysninger->SetRowModified();
}
