/*
 * Lists the places of a level (national, district or property) and lets the user create, change
 * and delete them. The radio buttons set the level and the validity choice in FKriterier, whose
 * callback Genlaes fills the grid through FHentning and FSteder; FSteder takes its arguments from
 * the same criteria. A committed line is stored, remembered in FSidstGemt and found again after a
 * fresh read, which is normally posted but done at once when NytSted is waiting to add a line.
 * OpdaterKontroller derives the enabled state of menu and buttons from the line, the error panel
 * and pending edits, so it follows nearly every step.
 */
#include "modules/kontoplan/forms/dimensioner/frameSteder.h"

#include <utility>

#include <QAction>
#include <QDate>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTimer>

#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27VisOvenliggendeNiveau.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVSENumber.h"
#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"
#include "modules/kontoplan/forms/dimensioner/DimensionsDialogFejl.h"
#include "modules/kontoplan/forms/dimensioner/StederSelectionController.h"
#include "modules/kontoplan/forms/kontoplan/Niveau.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeFacadeCO.h"
#include "modules/kontoplanovrige/businessclasses/StederStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;
using kontoplanovrige::KontoNiveauer;

namespace {

// The SE-nummer column is filled and read back by the grid's get and set handlers, which know it
// by the index SeKolonne. If the entry moves in this table, that constant has to follow.
const TQ27Kolonne kStederKolonner[] = {
    {"Nr", "", "kodeSted", tyInteger, 30, 10, 2, 0, taRightJustify, true},
    {"Stednavn", "", "tekstSted", tyString, 200, 30, 0, 0, taLeftJustify, true},
    {"SE-nummer", "", "", tyInteger, 86, 10, 8, 0, taRightJustify, true},
    {"Periode", "Fra", "datoFra", tyDate, 75, 10, 0, 0, taLeftJustify, true},
    {"-", "Til", "datoTil", tyDate, 76},
    {"Moms", "princip", "momsPrincip", tyString, 70, 1, 0, 0, taLeftJustify, true},
    {"Ajourført", "Af", "ajourfoertInitialer", tyString, 69},
    {"-", "Dato", "ajourfoertDato", tyDate, 75},
    {"Slettet", "", "sletMarkeret", tyBoolean, 40, 1, 0, 0, taCenter, true},
};

// The edit check receives a property name, and the SE column is recognised there by its column
// number written as text.
const QString kSeKolonne = QString::number(TfmSteder::SeKolonne);
const QString kSletMarkeret = QStringLiteral("sletMarkeret");

// A user of this type may still give a property's place its SE number.
constexpr int kSeNummerBrugertype = 70;

} // namespace

// ---------------------------------------------------------------------------------------------------
// The places on the server

TStederGridController::TStederGridController(TStederSelectionController *Kriterier)
    : FKriterier(Kriterier)
{ }

// Key, direction and count are ignored, since the criteria alone decide what is read. With no
// property (-1) the validity choice is overridden: a VisGaeldende of 1 is sent as 0, so a
// district's list holds all its places.
TKOVObjectList *TStederGridController::laesFraServer(int, bool, int)
{
    const TStederSelectionController &k = *FKriterier;
    // Only a property's list is limited to the places valid on the date.
    const int vis = k.SystemNummer() != -1 ? k.VisGaeldende() : 0;
    return DimensionLinier::LaesListe([&] {
        return SystemKlasse()->kontoplanOvrigeFacade()->listSteder(k.Dato(), k.KredsNummer(), vis, k.SystemNummer());
    });
}

// The read beforehand, the save and the search afterwards take level, district and property from
// the same criteria, which therefore must not change until the save is done.
void TStederGridController::Gem(TStederStateCO *Linie)
{
    const TStederSelectionController &k = *FKriterier;
    const TTimeglas timeglas;
    // A new place whose answer was lost is looked for before the save goes again: its repeat would be refused
    // as a place of the same number and first day. The level's places are read first, as the list shown may hold
    // only those valid on a day, and none of them is taken for it.
    GemEnGang(
        Linie, [&] { return SystemKlasse()->kontoplanOvrigeFacade()->StederFoer(k.KredsNummer(), k.SystemNummer()); },
        [&] {
            SystemKlasse()->kontoplanOvrigeFacade()->SaveSted(
                Linie->datoFra(), k.AktueltNiveau(), k.KredsNummer(), Linie, k.SystemNummer());
        },
        [&](const QSet<QString> &Foer) {
            return SystemKlasse()->kontoplanOvrigeFacade()->StedGemt(
                k.AktueltNiveau(), k.KredsNummer(), Linie, k.SystemNummer(), Foer);
        });
}

// On the national level the place stays in the list with its deletion mark set; on the other
// levels the line is removed. Both happen after the server has accepted, because a refusal leaves
// SletMedServerFejl as an exception and the line is then untouched.
void TStederGridController::Slet(TStederStateCO *Linie)
{
    const TStederSelectionController &k = *FKriterier;
    DimensionsDialog::SletMedServerFejl(Linie, [&] {
        const TTimeglas timeglas;
        SystemKlasse()->kontoplanOvrigeFacade()->DeleteSted(
            Linie->datoFra(), Linie->kodeSted(), k.AktueltNiveau(), k.KredsNummer(), Linie, k.SystemNummer());
    });
    if (k.AktueltNiveau() == KontoKoblingNiveau::Land)
        Linie->SetsletMarkeret(true);
    else
        Linie->DeleteObject(nullptr);
}

// The level is set at creation because OpdaterKontroller compares it with the current level before
// it allows a deletion.
TKOVForretningsKlasse *TStederGridController::nytObjekt()
{
    auto *sted = static_cast<TStederStateCO *>(TKlasseGridController::nytObjekt());
    sted->SetkontoNiveau(TNiveau::TilKontoNiveau(FKriterier->AktueltNiveau()));
    return sted;
}

// Number and first day form the key together, since one place number can occur with several
// periods: place 12 from 1 January and place 12 from 1 July are different lines.
int TStederGridController::Noegle(const TStederStateCO *Linie)
{
    return DimensionLinier::KodeOgDatoNoegle(Linie->kodeSted(), Linie->datoFra());
}

// ---------------------------------------------------------------------------------------------------
// The frame

TfmSteder::TfmSteder(QWidget *Parent)
    : TfmNiveauRamme(Parent)
    , FKriterier(std::make_unique<TStederSelectionController>(this, [this] { Genlaes(); }))
{
    // FKriterier already holds a callback to Genlaes, which uses the grid and FHentning. Both are
    // made further down, so nothing in this constructor may trigger a read before they exist.
    setObjectName(QStringLiteral("fmSteder"));
    const auto steder = Q27_CONTROLLER(pocSteder).Class<TStederStateCO>().Session(Q27_SESSION(esSteder));
    const auto handler = [this](TKOVRequestHandler *&Handler, const char *Navn) {
        Handler = new TKOVRequestHandler(this);
        Handler->setObjectName(QString::fromLatin1(Navn));
    };
    handler(reqSetGridPosition, "reqSetGridPosition");
    handler(reqGenlaesLinie, "reqGenlaesLinie");
    handler(reqIndsaetAlleSteder, "reqIndsaetAlleSteder");
    // Both jobs replace or add lines in the grid. As requests they can be posted from a handler
    // that is still working on a line and run when it has finished.
    reqGenlaesLinie->SetOnKOVExecute([this](QObject *) { GenlaesOgVaelg(); });
    reqIndsaetAlleSteder->SetOnKOVExecute([this](QObject *) { IndsaetAlleSteder(); });

    pmSteder = new QMenu(this);
    pmSteder->setObjectName(QStringLiteral("pmSteder"));
    mniNytSted = Handling(this, "mniNytSted")
                     .Caption(QStringLiteral("&Nyt sted "))
                     .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Y))
                     .Menu(pmSteder)
                     .Kald([this] { NytSted(); });
    mniSletsted = Handling(this, "mniSletsted")
                      .Dialog()
                      .Caption(QStringLiteral("&Slet sted"))
                      .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                      .Menu(pmSteder)
                      .Kald([this] { SletSted(); });
    mniVisOvenliggende = Handling(this, "mniVisOvenliggende")
                             .Caption(QStringLiteral("&Vis ovenliggende"))
                             .Genvej(QKeySequence())
                             .Menu(pmSteder)
                             .Kald([this] {
                                 if (mniVisOvenliggende->isEnabled())
                                     ovenliggende->VisHint();
                             });
    mniFortrydRettelse = Handling(this, "mniFortrydRettelse")
                             .Caption(QStringLiteral("&Fortryd rettelse"))
                             .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Z))
                             .Menu(pmSteder)
                             .Kald([this] { FortrydRettelse(); });

    Build(this,
        Column({
                   Q27_CONTROL(panNiveau)
                       .Help(TopHelpContext)
                       .Layout(Row({Q27_CONTROL(rbLand).Caption("&Land"), Q27_CONTROL(rbKreds).Caption("&Kreds"),
                           Q27_CONTROL(rbEjendom).Caption("Eje&ndom"), Spacing(24),
                           Q27_CONTROL(rbAlle).Caption("Vis &alle"), Q27_CONTROL(rbGaeldende).Caption("Vis &gældende"),
                           Stretch()})),
                   Q27_CONTROL(grSteder).Help(GridHelpContext).Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
               })
            .Margins(0),
        {steder});
    GrupperKnapper(this, {{rbLand, rbKreds, rbEjendom}, {rbAlle, rbGaeldende}});
    // setChecked emits no clicked signal, so this marks the button without going through
    // SetVisGaeldende.
    rbGaeldende->setChecked(true);
    fmErrorPanel->SkjulPanel();
    OpretKolonner();

    ovenliggende
        = OpretOvenliggende(this, "ovenliggende", grSteder, pocSteder, [this](TKOVForretningsKlasse *&Ovenliggende) {
              Ovenliggende = nullptr;
              TStederStateCO *sted = AktueltSted();
              if (!sted || ErAlleSteder(sted))
                  return;
              // Looks one level up from the line's own level. For a property's place in district 4
              // the call asks for district 4 without a property; for a district's place both
              // numbers are -1. With no current line, or on the line for all places, the answer
              // stays null.
              const int kreds = sted->kontoNiveau() == KontoNiveauer::EJENDOMS_NIVEAU ? FKriterier->KredsNummer() : -1;
              const TTimeglas timeglas;
              Ovenliggende = MedGenforsoeg([&] {
                  return SystemKlasse()->kontoplanOvrigeFacade()->hentStedGennemlaest(
                      sted->datoFra(), sted->kodeSted(), kreds, -1);
              });
          });

    // The objects refer to each other by plain pointer: FHentning uses FSteder, and FSteder uses
    // FKriterier. They are made in that order and must be taken down in the opposite one.
    FSteder = std::make_unique<TStederGridController>(FKriterier.get());
    FHentning = std::make_unique<TSimpleFetchGridController>(grSteder, FSteder.get());

    // Stores the committed line and remembers it, so the read that follows can return to it. When
    // NytSted caused the commit, only a flag is raised: a posted read would run after the new line
    // was added and remove it. If storing throws, neither the read nor the clearing of the error
    // panel is reached.
    esSteder->SetOnKOVPostCommit([this](QObject *) {
        TStederStateCO *sted = AktueltSted();
        if (!sted)
            return;
        DimensionLinier::GemLinie(*FHentning, sted, QStringLiteral("kodeSted"), DubletFejl);
        HuskLinie(sted);
        if (FNytStedGemmer)
            FGenlaesFoerNytSted = true;
        else
            reqGenlaesLinie->PostRequest(nullptr);
        fmErrorPanel->RydFejl();
        // OpdaterKontroller asks the session and the grid about pending changes, so it waits until
        // the commit has returned to the event loop.
        QTimer::singleShot(0, this, [this] { OpdaterKontroller(); });
    });
    DimensionsDialog::VisSessionsFejl(esSteder, fmErrorPanel, [this] { OpdaterKontroller(); });

    ForbindNiveauKnapper(this, rbLand, rbKreds, rbEjendom, [this](int Niveau) {
        const bool ejendom = Niveau == KontoKoblingNiveau::Ejendom;
        rbAlle->setEnabled(ejendom);
        rbGaeldende->setEnabled(ejendom);
        FKriterier->SetAktueltNiveau(Niveau);
    });
    connect(rbAlle, &QRadioButton::clicked, this, [this] { FKriterier->SetVisGaeldende(0); });
    connect(rbGaeldende, &QRadioButton::clicked, this, [this] { FKriterier->SetVisGaeldende(1); });
}

TfmSteder::~TfmSteder()
{
    // The fetch controller goes before the grid it works on, and the remembered line's reference
    // is given back before the grid is released.
    FHentning.reset();
    HuskLinie(nullptr);
    FrigivGrid(grSteder, pocSteder, ovenliggende);
}

void TfmSteder::OpretKolonner()
{
    TilfoejKolonner(grSteder, kStederKolonner);
    TObjectColumn *princip = grSteder->FindColumn(QStringLiteral("momsPrincip"));
    princip->ColButtonStyle = cbsCombo;
    // Items and values are matched by position: choosing Kvartal, the third item, stores 2. The
    // two lists have to keep the same length and order.
    princip->ComboItems
        = {QString(), QString::fromUtf8("Halvår"), QStringLiteral("Kvartal"), QString::fromUtf8("Måned")};
    princip->ComboValues = {QStringLiteral(" "), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};

    // An empty SE number is passed to the grid as NullInt instead of a number. The set handler
    // turns this round: a null value or NullInt is written as 0, while other input goes in as
    // typed. Other columns are left to the grid.
    grSteder->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        auto *sted = dynamic_cast<TStederStateCO *>(Obj);
        if (Col != SeKolonne || !sted)
            return;
        const TKOVSENumber *se = sted->sENr();
        Value = se->IsEmpty() ? TQ27CorbaObject::NullInt : se->AsInteger();
    });
    grSteder->SetOnKOVSetValue([](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&) {
        auto *sted = dynamic_cast<TStederStateCO *>(Obj);
        if (Col != SeKolonne || !sted)
            return;
        const int nummer = Value.isNull() ? TQ27CorbaObject::NullInt : Value.toInt();
        sted->sENr()->SetAsInteger(nummer == TQ27CorbaObject::NullInt ? 0 : nummer);
    });
    grSteder->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(dynamic_cast<TStederStateCO *>(Obj), Egenskab);
    });
    // The two tests are independent, so a locked cell whose value was set on this level gets both
    // the background and the text colour.
    grSteder->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            auto *sted = dynamic_cast<TStederStateCO *>(Obj);
            if (!MaaRedigere(sted, Egenskab))
                Baggrund = IkkeRedigerbar;
            if (SatPaaNiveau(sted, Egenskab, FKriterier->GetNiveauTegn()))
                Tekst = SatPaaNiveauFarve;
        });
    grSteder->SetOnKOVCustomizeCell([this](TKOVForretningsKlasse *, const QString &Egenskab, TObjectColumn *Column) {
        if (Egenskab == kSletMarkeret)
            Column->CheckBoxFramed = FKriterier->AktueltNiveau() == KontoKoblingNiveau::Land;
    });
    // Also runs for the line for all places, because IndsaetAlleSteder calls DoNewObjectCreated
    // itself.
    grSteder->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) {
        if (auto *sted = dynamic_cast<TStederStateCO *>(Obj)) {
            sted->SetkontoNiveau(TNiveau::TilKontoNiveau(FKriterier->AktueltNiveau()));
            sted->SettekstStedNiv(QLatin1Char('*'));
        }
    });
    grSteder->SetOnKOVNewValue([this](TKOVForretningsKlasse *, const QString &, TKOVError *&) { OpdaterKontroller(); });
    OpdaterVedRaekkeskift(this, grSteder, [this] { OpdaterKontroller(); });
    DimensionLinier::OpsaetGrid(grSteder, pocSteder, pmSteder, 240);
}

// FAlleSteder has to be set before SetAktueltNiveau, since Genlaes reads it to decide whether to
// add the extra line. The level is used as an index into the buttons, so their order must match
// the level numbers. A letter without a level gives a negative number, and then no button is
// checked and no level is set.
void TfmSteder::Initialiser(bool AlleSteder, QChar Niveau)
{
    FAendret = false;
    FAlleSteder = AlleSteder;
    const bool ejendom = Niveau == QLatin1Char('E');
    rbAlle->setEnabled(ejendom);
    rbGaeldende->setEnabled(ejendom);
    const int niveau = KontoKoblingNiveau::AfBogstav(Niveau);
    TQ27RadioButton *knapper[] = {rbLand, rbKreds, rbEjendom};
    if (niveau < 0)
        return;
    knapper[niveau]->setChecked(true);
    FKriterier->SetAktueltNiveau(niveau);
}

bool TfmSteder::HarSkriveadgang() const
{
    return DimensionLinier::HarSkriveadgang(this, FKriterier->GetNiveauTegn());
}

// The line for all places is known only by its number NullInt; its text plays no part. Editing,
// deleting and looking up the level above are all refused on that test.
bool TfmSteder::ErAlleSteder(const TStederStateCO *Sted)
{
    return Sted && Sted->kodeSted() == TQ27CorbaObject::NullInt;
}

TStederStateCO *TfmSteder::AktueltSted() const
{
    return dynamic_cast<TStederStateCO *>(pocSteder->CurrentObject());
}

// The line for all places is not part of what the server returns, so it is posted again after each
// read. The key 0 has no effect, as the list is chosen by the criteria.
void TfmSteder::Genlaes()
{
    grSteder->SetKOVMaintainEmptyLine(HarSkriveadgang());
    FHentning->genlaesLinie(0);
    grSteder->GaaTilKolonne(QStringLiteral("tekstSted"));
    OpdaterKontroller();
    if (FAlleSteder)
        reqIndsaetAlleSteder->PostRequest(nullptr);
}

// Puts the line first in the list by hand, outside the normal path for new lines, so nothing is
// sent to the server. The reference from nytObjekt is given back once the grid has taken the line.
void TfmSteder::IndsaetAlleSteder()
{
    TKOVForretningsKlasse *obj = FSteder->nytObjekt();
    grSteder->DoNewObjectCreated(obj);
    auto *alle = static_cast<TStederStateCO *>(obj);
    alle->SetkodeSted(TQ27CorbaObject::NullInt);
    alle->SettekstSted(QStringLiteral("Alle steder"));
    grSteder->InsertObject(alle, 0, false, true);
    TKOVForretningsKlasse::Free(alle);
    grSteder->RedrawList();
    OpdaterKontroller();
}

void TfmSteder::HuskLinie(TStederStateCO *Sted)
{
    // The new reference is taken before the old one is dropped. If the same line is remembered
    // twice, its count goes up and then down; the other way round it could reach zero and the line
    // would be gone. Null just forgets the line.
    if (Sted)
        Sted->IncRefCount();
    TKOVForretningsKlasse::Free(FSidstGemt);
    FSidstGemt = Sted;
}

// FSidstGemt has its own reference and so outlives the lines the read replaces. Straks moves the
// cursor before returning, which NytSted needs because it adds its line straight after; otherwise
// the move is posted.
void TfmSteder::GenlaesOgVaelg(bool Straks)
{
    Genlaes();
    if (!FSidstGemt || FSidstGemt->IsDeleting())
        return;
    if (Straks)
        TNewPositionRequest(grSteder, false, FSidstGemt).Execute();
    else
        reqSetGridPosition->PostRequest(new TNewPositionRequest(grSteder, false, FSidstGemt));
}

// The tests run from general to specific, and their order matters. Without write access only the
// SE number can be open, for one user type on the property level. With it, a stored district place
// has number, first day, last day and SE number locked, while name and VAT principle are open
// until it is marked deleted. The deletion mark itself opens only on the national level, while the
// place has no last day.
bool TfmSteder::MaaRedigere(TStederStateCO *Sted, const QString &Egenskab) const
{
    if (ErAlleSteder(Sted))
        return false;
    const bool ejendom = FKriterier->AktueltNiveau() == KontoKoblingNiveau::Ejendom;
    if (!HarSkriveadgang())
        return Egenskab == kSeKolonne && ejendom && SystemKlasse()->aktuelBrugertype() == kSeNummerBrugertype;
    if (Egenskab == QLatin1String("datoTil") || Egenskab.startsWith(QLatin1String("ajourfoert")))
        return false;
    if (Egenskab == kSeKolonne)
        return ejendom;
    const bool gemt = Sted && Sted->Stored();
    if (Egenskab == QLatin1String("kodeSted") || Egenskab == QLatin1String("datoFra"))
        return !gemt;
    if (Egenskab == kSletMarkeret)
        return FKriterier->AktueltNiveau() == KontoKoblingNiveau::Land && Sted && Sted->datoTil()->IsEmpty();
    return !(Sted && Sted->sletMarkeret());
}

void TfmSteder::NytSted()
{
    OpdaterKontroller();
    if (!mniNytSted->isEnabled())
        return;
    // A changed line is stored first, once; the list its save reads again comes before the new line, which it
    // would otherwise take away.
    {
        // The flag is lowered on leaving the block, also when the row is refused, so later commits
        // post their read again.
        const QScopedValueRollback<bool> gemmer(FNytStedGemmer, true);
        if (!grSteder->UpdateCurrentRow()) {
            FGenlaesFoerNytSted = false;
            OpdaterKontroller();
            return;
        }
    }
    // Reads the flag and clears it in one step, so one stored line gives one read. The refused
    // case above clears it too, so no old request is left for the next attempt.
    if (std::exchange(FGenlaesFoerNytSted, false))
        GenlaesOgVaelg(true);
    FHentning->nyLinie();
    grSteder->setFocus();
    OpdaterKontroller();
}

void TfmSteder::SletSted()
{
    OpdaterKontroller();
    TStederStateCO *sted = AktueltSted();
    if (!sted || !mniSletsted->isEnabled())
        return;
    // The open cell edit is dropped before the deletion. On success the list is read again by a
    // posted request; a refusal is shown in the panel and the list is left as it is.
    grSteder->CancelCellEdit();
    try {
        FSteder->sletPaaServer(sted);
        FAendret = true;
        reqGenlaesLinie->PostRequest(nullptr);
    } catch (const EQ27ServerFejl &E) {
        TfrmQ27::VisFejl(fmErrorPanel, E.Fejl(), E.Object());
        OpdaterKontroller();
    }
    grSteder->setFocus();
    OpdaterKontroller();
}

void TfmSteder::FortrydRettelse()
{
    if (TStederStateCO *sted = AktueltSted()) {
        // A line never stored is all change: undone, the grid takes it away, and nothing is sent for it.
        grSteder->CancelCellEdit();
        esSteder->Rollback();
        FHentning->genvisLinie(sted);
    }
    // Comes before OpdaterKontroller, because an error in the panel keeps creation, deletion and
    // the level buttons disabled.
    fmErrorPanel->RydFejl();
    OpdaterKontroller();
}

// Deletion requires a stored place of the level shown: a national place seen in a district's list
// cannot be deleted there. It must also have no last day. The level and validity buttons are
// closed while there is an error or an unsaved edit, since switching reads the list again and the
// edit would be lost. The property button also needs a selected member, and the district button a
// district number other than -1.
void TfmSteder::OpdaterKontroller()
{
    const bool ret = HarSkriveadgang();
    const bool fejl = fmErrorPanel->HarFejl();
    const TStederStateCO *sted = AktueltSted();
    const bool gemt = sted && sted->Stored() && !ErAlleSteder(sted);
    mniSletsted->setEnabled(
        gemt && int(sted->kontoNiveau()) == FKriterier->AktueltNiveau() && sted->datoTil()->IsEmpty() && ret && !fejl);
    mniNytSted->setEnabled((!sted || gemt) && ret && !fejl);
    mniFortrydRettelse->setEnabled(ret);
    mniVisOvenliggende->setEnabled(FKriterier->AktueltNiveau() != KontoKoblingNiveau::Land);
    const bool skift = !fejl && !esSteder->HasChanges() && !grSteder->IsRowModified();
    const TSystemKlasse *system = SystemKlasse();
    rbEjendom->setEnabled(skift && system->aktueltMedlem() != nullptr);
    rbKreds->setEnabled(skift && system->aktuelKredsnr() != -1);
    rbLand->setEnabled(skift);
    const bool vis = skift && FKriterier->AktueltNiveau() == KontoKoblingNiveau::Ejendom;
    rbAlle->setEnabled(vis);
    rbGaeldende->setEnabled(vis);
}
