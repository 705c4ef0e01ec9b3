/*
 * Lets the user search, edit, add and delete the rules that tie goods texts to a VAT handling, in
 * one editable grid under a filter. The constructor builds the controls, menus and grid before it
 * fills the filter, and the first search waits until the window is shown. A search stores open
 * rows first and then replaces the list with the server's answer. When a row's edits are
 * committed, ValiderSession looks for a duplicate and GemEfterCommit passes the rule on to be
 * saved. MaaRetteGemte and MaaRedigere decide what may be typed, and the cell colours follow the
 * same answer.
 */
#include "modules/dataoverforsel/forms/regler/FMomsTeksterAK.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27ComboBox.h"
#include "controls/Q27EditSession.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"
#include "modules/dataoverforsel/businessclasses/VaretekstMomsStateCO.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/dataoverforsel/controlclasses/FacadeControllerAK.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

const QString kMTVareTekst = QStringLiteral("vareTekst");
const QString kMTKontoMoms = QStringLiteral("kontoMomsLand");
const QString kMTVirk = QStringLiteral("virkId");
const QString kMTTekstType = QStringLiteral("tekstType");
// Position of the K/S column in the table below, counted from 0. That column has no property name,
// so the grid handlers know it by this number; moving the column means changing the number too.
constexpr int kMTKolonneKS = 1;

const TQ27Kolonne kMomsTeksterKolonner[] = {
    {"Varetekst", "", "vareTekst", tyString, 305, 40, 0, 0, taLeftJustify, true},
    {"K/S", "", "", tyInteger, 50, 1, 1, 0, taCenter, true},
    {"Virksomhed", "", "virkId", tyString, 250, 16, 0, 0, taLeftJustify, true},
    {"Type", "", "tekstType", tyString, 110, 1, 0, 0, taLeftJustify, true},
    {"Moms Land", "", "kontoMomsLand", tyInteger, 250, 1, 1, 0, taLeftJustify, true},
    {"Leverandør", "CVR", "leverandorcvr", tyInteger, 100, 8, 8, 0, taRightJustify, true},
    {"-", "Navn", "leverandorNavn", tyString, 150, 40},
    {"Ajourført", "Dato", "ajourDato", tyDate, 90, 10},
    {"-", "Initialer", "ajourIni", tyString, 95, 10},
    {"Sidst anvendt", "", "sidstAnvendt", tyDate, 90, 10},
};

// Columns that MaaRedigere refuses for every user, on new and stored rules alike.
const QStringList kMTFaste = {QStringLiteral("leverandorNavn"), QStringLiteral("ajourDato"), QStringLiteral("ajourIni"),
    QStringLiteral("sidstAnvendt")};

// The codes on offer, in display order. MTMomsTekster builds its texts from this same list, so
// text n belongs to value n in both the filter and the grid.
const QStringList kMTMomsVaerdier = {QStringLiteral("0"), QStringLiteral("9")};

QStringList MTMomsTekster()
{
    QStringList tekster;
    for (const QString &kode : kMTMomsVaerdier)
        tekster.append(kode + QLatin1Char(' ') + TDataoverforselUtils::MomsKodeTekst(kode.toInt()));
    return tekster;
}

// Vis is a value, not a text; indexOf turns it into the position to select. With kMTMomsVaerdier,
// "9" selects position 1, while a value that is not in the list gives -1 and leaves nothing
// chosen.
void MTFyldCombo(TQ27ComboBox *Combo, const QStringList &Tekster, const QStringList &Vaerdier, const QString &Vis)
{
    TfrmSuperAK::FyldCombo(Combo, Tekster, Vaerdier);
    Combo->SetItemIndex(int(Vaerdier.indexOf(Vis)));
}

// The position is tested before the value is read, so no choice comes out as an empty string.
QString MTValgt(const TQ27ComboBox *Combo)
{
    return Combo->ItemIndex() >= 0 ? Combo->Value() : QString();
}

} // namespace

TfrmMomsTeksterAK::TfrmMomsTeksterAK(QWidget *Owner)
    : TfrmMomsTeksterAK(Owner, TFilter{})
{ }

// The order matters: OpretSkaerm must come before FyldFilter, which writes to the controls and to
// the grid's company column. No search runs here; showEvent starts it.
TfrmMomsTeksterAK::TfrmMomsTeksterAK(QWidget *Owner, const TFilter &Filter)
    : TfrmSuperAK(Owner)
    , FFilter(Filter)
{
    setObjectName(QStringLiteral("frmMomsTeksterAK"));
    SaetTitel(QStringLiteral("Varetekster"));
    setWindowTitle(QStringLiteral("Momskorrektion - Tekster"));
    setProperty("HelpContext", HelpContext);
    SaetHjaelpMenuTekst(QString::fromUtf8("H&jælp til Varetekster Moms"));
    OpretSkaerm();
    FyldFilter();
    SetFirstControl(grMaster);
    // A rule whose save may have been kept is not sent again by the search: the list shows what was stored.
    SaetGenindlaesning([this] {
        GlemAlleIkkeGemte();
        Soeg();
    });
    resize(1280, 700);
}

// The child widgets are destroyed only after this body has run, so the controller lets go of its
// object and the grid of its controller before the rows are cleared.
TfrmMomsTeksterAK::~TfrmMomsTeksterAK()
{
    pocMaster->SetObject(nullptr);
    grMaster->SetKOVLookupObjectController(nullptr);
    grMaster->ClearList();
}

void TfrmMomsTeksterAK::Vis(QWidget *Owner)
{
    const std::unique_ptr<TfrmMomsTeksterAK> skaerm(TfrmQ27Dialog::Create<TfrmMomsTeksterAK>(Owner));
    skaerm->exec();
}

// FraHovedmenu is false here and true in a default TFilter. Soeg passes it on to the server call,
// so the two ways of opening the screen search with different arguments.
void TfrmMomsTeksterAK::VisMedTekster(
    QWidget *Owner, const QString &VareTekst, const QString &KoebSalg, const QString &VirkId, const QString &TekstType)
{
    const std::unique_ptr<TfrmMomsTeksterAK> skaerm(TfrmQ27Dialog::Create<TfrmMomsTeksterAK>(Owner,
        TFilter{.VareTekst = VareTekst,
            .KoebSalg = KoebSalg,
            .VirkId = VirkId,
            .TekstType = TekstType,
            .FraHovedmenu = false}));
    skaerm->exec();
}

void TfrmMomsTeksterAK::OpretSkaerm()
{
    Build(panFilter,
        Column({
                   Row({
                       Field("&Varetekst", Q27_CONTROL(eVaretekst).MinimumWidth(200)),
                       Field("KS kode", Q27_CONTROL(cbKodeKS).MinimumWidth(50)),
                       Field("Virksomhed", Q27_CONTROL(cbVirksomhed).MinimumWidth(200)),
                       Field("Teksttype", Q27_CONTROL(cbTeksttype).MinimumWidth(110)),
                       Stretch(),
                   }),
                   Row({
                       Field("Moms Land", Q27_CONTROL(cbKontoMoms).MinimumWidth(250)),
                       Field("CVR", Q27_CONTROL(eCvr).MinimumWidth(90)),
                       Q27_CONTROL(btnSoeg).Caption("Søg   (F5)").NoAutoDefault(),
                       Stretch(),
                   }),
               })
            .Margins(20, 5, 20, 5));
    Build(panMain, Column({Q27_CONTROL(grMaster).MinimumSize(800, 300).Stretch(1)}),
        {Q27_CONTROLLER(pocMaster).Class<TVaretekstMomsStateCO>().Session(Q27_SESSION(esMaster))});
    // The menus come first because OpretGrid hands pmGrid to the grid.
    OpretMenuer();
    OpretGrid();

    connect(btnSoeg, &QPushButton::clicked, this, [this] { Soeg(); });
    esMaster->SetOnKOVValidateSession(
        [this](QObject *, TKOVForretningsKlasse *&Obj, TKOVError *&Fejl) { ValiderSession(Obj, Fejl); });
    esMaster->SetOnKOVPostCommit([this](QObject *) { GemEfterCommit(); });
    VisRaekkefejl(esMaster, fmErrorPanel);
}

void TfrmMomsTeksterAK::OpretMenuer()
{
    // std::tie assigns by position, so the members must stand in the order in which
    // OpretRegelPunkter returns its items.
    std::tie(mniSlet, mniSoeg, pmGrid, pmiIndsaetlinie, pmiSletLinieMaster, pmiFortrydMaster) = OpretRegelPunkter(
        grMaster, esMaster, [this] { Soeg(); }, [this] { IndsaetLinie(); }, [this] { SletLinie(); });
}

void TfrmMomsTeksterAK::OpretGrid()
{
    TQ27Grid *grid = grMaster;
    TilfoejKolonner(grid, kMomsTeksterKolonner);
    SaetKolonneListe(grid, kMTKolonneKS, KSTekster, KSVaerdier);
    SaetKolonneListe(grid, grid->KolonneIndeks(kMTTekstType), TypeTekster, TypeVaerdier);
    SaetKolonneListe(grid, grid->KolonneIndeks(kMTKontoMoms), MTMomsTekster(), kMTMomsVaerdier);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocMaster);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(true);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetKOVTitleSort(true);
    grid->SetPopupMenu(pmGrid);

    // The K/S column has no property to read or write, so these two handlers carry its number to
    // and from the rule. The other columns are left alone.
    grid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Kolonne, QVariant &Vaerdi) {
        if (const auto *regel = dynamic_cast<TVaretekstMomsStateCO *>(Obj); regel && Kolonne == kMTKolonneKS)
            Vaerdi = regel->KoebsalgKodeTal();
    });
    grid->SetOnKOVSetValue([](TKOVForretningsKlasse *Obj, int Kolonne, const QVariant &Vaerdi, TKOVError *&) {
        if (auto *regel = dynamic_cast<TVaretekstMomsStateCO *>(Obj); regel && Kolonne == kMTKolonneKS)
            regel->SetKoebsalgKodeTal(Vaerdi.toInt());
    });
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(Obj, Egenskab);
    });
    // Asks the same question as the edit check above, so a grey cell is one that cannot be typed
    // in.
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        Baggrund = MaaRedigere(Obj, Egenskab) ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xEA, 0xEA, 0xEA);
    });
    grid->SetOnKOVOkAtOpretteNytObjekt([this](bool &Ok) { Ok = MaaRetteGemte(); });
}

// A user of type 12 passes, one of type 13 does not. Read-only access or a missing system object
// refuses whatever the type.
bool TfrmMomsTeksterAK::MaaRetteGemte() const
{
    const TSystemKlasse *system = SystemKlasse();
    return system && !system->readAdgang() && system->aktuelBrugertype() < 13;
}

// The fixed columns are refused before any right is looked at. A user of type 13 with write access
// may then fill in vareTekst on a new rule but not kontoMomsLand, and nothing on a stored one.
bool TfrmMomsTeksterAK::MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    if (kMTFaste.contains(Egenskab))
        return false;
    if (MaaRetteGemte())
        return true;
    const TSystemKlasse *system = SystemKlasse();
    return Obj && TKOVCorbaObject::IsNewID(Obj) && Egenskab != kMTKontoMoms && system && !system->readAdgang();
}

void TfrmMomsTeksterAK::FyldFilter()
{
    if (!FFilter.VareTekst.trimmed().isEmpty())
        eVaretekst->setText(FFilter.VareTekst);
    // An empty purchase/sale value starts as "2", the same value Soeg falls back to when nothing
    // is chosen.
    MTFyldCombo(cbKodeKS, KSTekster, KSVaerdier, FFilter.KoebSalg.isEmpty() ? QStringLiteral("2") : FFilter.KoebSalg);
    MTFyldCombo(cbKontoMoms, MTMomsTekster(), kMTMomsVaerdier, QString());
    MTFyldCombo(cbTeksttype, TypeTekster, TypeVaerdier, FFilter.TekstType);
    // The company names and ids must be fetched before the next two lines, which give them to the
    // filter and to the grid column.
    HentVirksomheder();
    MTFyldCombo(cbVirksomhed, FVirksomhedNavne, FVirksomhedIder, FFilter.VirkId);
    SaetKolonneListe(grMaster, grMaster->KolonneIndeks(kMTVirk), FVirksomhedNavne, FVirksomhedIder);
}

void TfrmMomsTeksterAK::HentVirksomheder()
{
    if (FVirksomhederHentet)
        return;
    // Set before the fetch, so a later call returns at once even if this one brought nothing.
    FVirksomhederHentet = true;
    HentAktiveVirksomheder(FVirksomhedNavne, FVirksomhedIder);
}

// The window can be shown more than once; FSoegt lets only the first time search.
void TfrmMomsTeksterAK::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    if (FSoegt)
        return;
    FSoegt = true;
    Soeg();
}

void TfrmMomsTeksterAK::Soeg()
{
    // The list is read anew: what is typed is stored first.
    if (!GemAabneRaekker())
        return;
    // Reached only when the open rows were stored; a refused row has already stopped the search
    // and kept the list.
    GlemAlleIkkeGemte();
    bool erTal = false;
    int ks = cbKodeKS->Value().toInt(&erTal);
    // Text that is no number, or no chosen item, searches with 2. For the VAT code below, no
    // choice gives an empty string, toInt fails and 0 is sent.
    if (!erTal || cbKodeKS->ItemIndex() < 0)
        ks = 2;
    int moms = MTValgt(cbKontoMoms).toInt(&erTal);
    if (!erTal)
        moms = 0;
    const QString tekst = eVaretekst->text().trimmed();
    const QString type = MTValgt(cbTeksttype);
    const QString virk = MTValgt(cbVirksomhed);
    const QString cvr = eCvr->text().trimmed();

    RydFejl();
    TKOVObjectList *liste = LaesRegler([&](TMultiError *&Fejlliste) {
        return FacadeController()->listVaretekstMoms(tekst, TDataoverforselUtils::KoebSalgKodeFraInt(ks), moms, type,
            virk, cvr, FFilter.FraHovedmenu, Fejlliste);
    });
    // Frees the fetched list on every way out, also when loading the grid throws.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    grMaster->GenindlaesListe(liste);
}

// Null when there is no current row or when its object is of another class; callers must test for
// it.
TVaretekstMomsStateCO *TfrmMomsTeksterAK::AktuelRegel() const
{
    return dynamic_cast<TVaretekstMomsStateCO *>(pocMaster->CurrentObject());
}

void TfrmMomsTeksterAK::ValiderSession(TKOVForretningsKlasse *&Obj, TKOVError *&)
{
    pocMaster->UpdateObject();
    TVaretekstMomsStateCO *regel = AktuelRegel();
    if (!regel)
        return;
    // An error from an earlier attempt is cleared first, so the row is judged anew by the
    // duplicate lookup.
    regel->SetError(nullptr);
    AfvisDublet(regel, Obj, grMaster, kMTVareTekst, FejlDublet, [&](TKOVError *&Opslag, TMultiError *&Fejlliste) {
        return FacadeController()->FindesDubletVaretekstMoms(regel, Opslag, Fejlliste);
    });
}

void TfrmMomsTeksterAK::GemEfterCommit()
{
    GemRegelEfterCommit(grMaster, AktuelRegel());
}

// An object of another class has nothing to store here and counts as saved, so it does not hold up
// the caller.
bool TfrmMomsTeksterAK::GemObjekt(TKOVForretningsKlasse *Obj)
{
    auto *regel = dynamic_cast<TVaretekstMomsStateCO *>(Obj);
    if (!regel)
        return true;
    return GemRegel(regel, [&](TMultiError *&Advarsler, TMultiError *&Fejlliste) {
        return FacadeController()->saveVaretekstMoms(regel, Advarsler, Fejlliste);
    });
}

// True also when there is no current rule, so an empty grid does not block inserting.
bool TfrmMomsTeksterAK::GemAktuelRaekke()
{
    return !AktuelRegel() || grMaster->UpdateCurrentRow();
}

void TfrmMomsTeksterAK::IndsaetLinie()
{
    if (!GemAktuelRaekke())
        return;
    IndsaetNyRegel(grMaster, CreateNew<TVaretekstMomsStateCO>());
}

// A new rule is unknown to the server and is just taken out of the grid. A stored one must pass
// three steps, write access, storing the current row and the server's deletion, and a failure in
// any of them leaves the row where it is.
void TfrmMomsTeksterAK::SletLinie()
{
    TVaretekstMomsStateCO *regel = AktuelRegel();
    if (!regel)
        return;
    // The extra reference keeps the rule alive while the grid and the session let go of it; the
    // guard gives it back on every return.
    regel->IncRefCount();
    const auto frigiv = qScopeGuard([regel] { TKOVForretningsKlasse::Free(regel); });
    RydFejl();
    if (!TKOVCorbaObject::IsNewID(regel)) {
        if (!MaaRetteGemte()) {
            VisIngenSkriveadgang();
            return;
        }
        if (!GemAktuelRaekke())
            return;
        if (!SletRegel(
                regel, [&](TMultiError *&Advarsler) { FacadeController()->deleteVaretekstMoms(regel, Advarsler); }))
            return;
    }
    FjernRaekke(grMaster, esMaster, regel);
    grMaster->setFocus();
}

void TfrmMomsTeksterAK::mniFortrydClick()
{
    TfrmSuperAK::mniFortrydClick();
    // The row is undone only when the grid has the focus, so undoing in a filter field leaves the
    // row's edits alone.
    if (grMaster->HarFokus())
        FortrydRaekke(grMaster, esMaster);
}
