/*
 * Runs an editable grid of goods-text rules: the constructor builds filter, grid, object
 * controller and edit session, and the first showing starts a search. When a row's session is
 * validated, ValiderSession may refuse it by putting an error on the rule; after the commit,
 * GemEfterCommit passes the current rule on to be saved, and GemObjekt picks the server call.
 * MaaRette is asked by the grid's callbacks as well as by the commands that change rules. The
 * numbers of the current member, read once in the constructor, go along with searches and saves.
 */
#include "modules/dataoverforsel/forms/regler/FVareteksterIndidividuelAK.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27ComboBox.h"
#include "controls/Q27EditSession.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"
#include "modules/dataoverforsel/businessclasses/VaretekstIndividuelStateCO.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/dataoverforsel/controlclasses/FacadeControllerAK.h"
#include "modules/dataoverforsel/forms/regler/FMomsTeksterAK.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// These names must match the property names in the column table, since columns are looked up by
// them and errors are attached to them.
const QString kVIVareTekst = QStringLiteral("vareTekst");
const QString kVIKonto = QStringLiteral("bKontonummer");
const QString kVIVirk = QStringLiteral("virkId");
const QString kVITekstType = QStringLiteral("tekstType");
// The grid's columns whose values the screen gives itself: the purchase/sale code and the certainty.
constexpr int kVIKolonneKS = 1;
// Both indexes count from zero in the table below, where K/S is entry 1 and Pct entry 10. A column
// inserted before either of them means that the index must be moved too, or the callbacks serve
// the wrong column.
constexpr int kVIKolonnePct = 10;

const TQ27Kolonne kVareteksterIndividuelKolonner[] = {
    {"Varetekst", "", "vareTekst", tyString, 305, 30, 0, 0, taLeftJustify, true},
    {"K/S", "", "", tyInteger, 45, 1, 1, 0, taCenter, true},
    {"Virksomhed", "", "virkId", tyString, 250, 16, 0, 0, taLeftJustify, true},
    {"Type", "", "tekstType", tyString, 110, 1, 0, 0, taLeftJustify, true},
    {"Kontonr", "", "bKontonummer", tyEmbedded, 70, 7, 0, 0, taLeftJustify, true},
    {"Overskriv\nikke", "", "ikkeOverskriv", tyBoolean, 60, 1, 0, 0, taCenter, true},
    {"Er\nhjælpetekst", "", "erHjaelpetekst", tyBoolean, 65, 1, 0, 0, taCenter, true},
    {"Blank\nKvantum1", "", "blankKv1", tyBoolean, 60, 1, 0, 0, taCenter, true},
    {"Blank\nKvantum2", "", "blankKv2", tyBoolean, 60, 1, 0, 0, taCenter, true},
    {"Machinelearning", "Kontonummer", "mlKontoGrundSpec", tyString, 75, 7},
    {"-", "Pct", "", tyInteger, 40, 3, 3, 0, taRightJustify},
    {"-", "Blank kvt1", "blankKvt1JaNej", tyString, 60, 3},
    {"-", "Blank kvt2", "blankKvt2JaNej", tyString, 60, 3},
    {"Kundesegment\nKontonummer", "", "ksKontoGrundSpec", tyString, 85, 7},
    {"Ajourført", "Dato", "ajourDato", tyDate, 90, 10},
    {"-", "Initialer", "ajourIni", tyString, 95, 10},
    {"Sidst anvendt", "", "sidstAnvendt", tyDate, 90, 10},
};

// Filled by the server: never typed.
const QStringList kVIServerensFelter = {QStringLiteral("ajourDato"), QStringLiteral("ajourIni"),
    QStringLiteral("sidstAnvendt"), QStringLiteral("mlKontoGrundSpec"), QStringLiteral("ksKontoGrundSpec"),
    QStringLiteral("predktoValue"), QStringLiteral("blankKvt1JaNej"), QStringLiteral("blankKvt2JaNej")};

const QColor kVIHvid(0xFF, 0xFF, 0xFF);
const QColor kVIGraa(0xEA, 0xEA, 0xEA);

// The typed account's two parts; -1 and -1 when none is typed.
std::pair<int, int> VIKontoFilter(const QString &Tekst)
{
    // Only the digits count, so spaces and separators may be typed freely.
    QString cifre;
    for (const QChar c : Tekst) {
        if (c.isDigit())
            cifre.append(c);
    }
    if (cifre.isEmpty())
        return {-1, -1};
    // A short number is filled with zeros on the right and a long one cut to six digits, then
    // split into four and two. "12" becomes 120000 and gives 1200 and 0; "1234 5" becomes 123450
    // and gives 1234 and 50.
    const int konto = cifre.leftJustified(6, QLatin1Char('0')).left(6).toInt();
    return {konto / 100, konto % 100};
}

} // namespace

TfrmVareteksterIndidividuelAK::TfrmVareteksterIndidividuelAK(QWidget *Owner)
    : TfrmSuperAK(Owner)
{
    setObjectName(QStringLiteral("frmVareteksterIndidividuelAK"));
    SaetTitel(QStringLiteral("Varetekst individuel"));
    setWindowTitle(QStringLiteral("Varetekst - individuel"));
    setProperty("HelpContext", HelpContext);
    btnLuk->setText(QStringLiteral("L&uk"));
    SaetHjaelpMenuTekst(QString::fromUtf8("H&jælp til Varetekst Individuel"));

    Build(panFilter,
        Row({
                Field("&Varetekst", Q27_CONTROL(eVaretekst).MinimumWidth(200)),
                Field("KS kode", Q27_CONTROL(cbKodeKS).MinimumWidth(50)),
                Field("Virksomhed", Q27_CONTROL(cbVirksomhed).MinimumWidth(200)),
                Field("Teksttype", Q27_CONTROL(cbTeksttype).MinimumWidth(110)),
                Field("Konto", Q27_CONTROL(eKontonummer).MinimumWidth(80)),
                Q27_CONTROL(cbVisBlanke).Caption("Vis blanke"),
                Q27_CONTROL(btnSoeg).Caption("Søg   (F5)").NoAutoDefault(),
                Stretch(),
            })
            .Margins(20, 5, 20, 5));
    Build(panMain, Column({Q27_CONTROL(grMaster).MinimumSize(800, 300).Stretch(1)}),
        {Q27_CONTROLLER(pocMaster).Class<TVaretekstIndividuelStateCO>().Session(Q27_SESSION(esMaster))});
    // The order matters: the menus take the grid and the session built above, and OpretGrid hands
    // the grid the popup menu that OpretMenuer has made.
    OpretMenuer();
    OpretGrid();

    connect(cbVisBlanke, &QCheckBox::toggled, this, [this] { VisBlankeSkiftet(); });
    connect(btnSoeg, &QPushButton::clicked, this, [this] { Soeg(); });
    esMaster->SetOnKOVValidateSession(
        [this](QObject *, TKOVForretningsKlasse *&Obj, TKOVError *&Fejl) { ValiderSession(Obj, Fejl); });
    esMaster->SetOnKOVPostCommit([this](QObject *) { GemEfterCommit(); });
    VisRaekkefejl(esMaster, fmErrorPanel);

    // Without a system object or a current member both numbers stay 0, and 0 is then what searches
    // and saves send.
    if (const TSystemKlasse *system = SystemKlasse(); system && system->aktueltMedlem()) {
        FSeNr = system->aktueltMedlem()->seNrSted0();
        FSystemNummer = system->aktueltMedlem()->systemNummer();
    }
    // Runs after OpretGrid because it also fills the list of the grid's company column, which must
    // exist by then.
    NulstilFilter();
    SetFirstControl(grMaster);
    // A rule whose save may have been kept is not sent again by the search: the list shows what was stored.
    SaetGenindlaesning([this] {
        GlemAlleIkkeGemte();
        Soeg();
    });
    resize(1280, 700);
}

TfrmVareteksterIndidividuelAK::~TfrmVareteksterIndidividuelAK()
{
    // The controller lets go of its rule and the grid of its controller before the list is
    // cleared, so that neither still points at a row that goes away with the list.
    pocMaster->SetObject(nullptr);
    grMaster->SetKOVLookupObjectController(nullptr);
    grMaster->ClearList();
}

void TfrmVareteksterIndidividuelAK::Vis(QWidget *Owner)
{
    const std::unique_ptr<TfrmVareteksterIndidividuelAK> skaerm(
        TfrmQ27Dialog::Create<TfrmVareteksterIndidividuelAK>(Owner));
    skaerm->exec();
}

void TfrmVareteksterIndidividuelAK::OpretMenuer()
{
    // The order of the names must follow the order in which OpretRegelPunkter returns them.
    // Several are of the same type, so two swapped actions would still compile.
    std::tie(mniSlet, mniSoeg, pmGrid, pmiIndsaetlinie, pmiSletLinieMaster, pmiFortrydMaster) = OpretRegelPunkter(
        grMaster, esMaster, [this] { Soeg(); }, [this] { IndsaetLinie(); }, [this] { SletLinie(); });
    mniFunktioner->addSeparator();
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Dialog()
                       .Caption(QStringLiteral("&Kontoplan..."))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                       .Menu(mniFunktioner)
                       .Kald([this] { VaelgKonto(); });
    mniMomskorrektion = Handling(this, "mniMomskorrektion")
                            .Dialog()
                            .Caption(QStringLiteral("&Momskorrektion..."))
                            .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_M))
                            .Menu(mniFunktioner)
                            .Kald([this] { Momskorrektion(); });

    pmGrid->addSeparator();
    // The popup entry has no call of its own but is tied to the menu entry, which therefore has to
    // be created first.
    pmiMomskorrektion = Handling(this, "pmiMomskorrektion")
                            .Caption(QStringLiteral("&Momskorrektion..."))
                            .Menu(pmGrid)
                            .Folger(mniMomskorrektion);
}

void TfrmVareteksterIndidividuelAK::OpretGrid()
{
    TQ27Grid *grid = grMaster;
    TilfoejKolonner(grid, kVareteksterIndividuelKolonner);
    // The choices are attached by column index, so the columns must have been added already.
    SaetKolonneListe(grid, kVIKolonneKS, KSTekster, KSVaerdier);
    SaetKolonneListe(grid, grid->KolonneIndeks(kVITekstType), TypeTekster, TypeVaerdier);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocMaster);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    // The right to edit is read once here for the empty line, while the callbacks below ask
    // MaaRette each time they are called.
    grid->SetKOVMaintainEmptyLine(MaaRette());
    grid->SetKOVMultipleNewObjects(false);
    grid->SetKOVTitleSort(true);
    grid->SetPopupMenu(pmGrid);
    grid->RegistrerVisMulighed(kVIKonto, [this](TVisMulighederController *) { VaelgKonto(); });

    // Gives the values of the two columns that have no property name. A certainty of 0.876 is
    // shown as 88, since qRound goes to the nearest whole number. For an object of another type
    // the value is left untouched.
    grid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Kolonne, QVariant &Vaerdi) {
        const auto *regel = dynamic_cast<TVaretekstIndividuelStateCO *>(Obj);
        if (!regel)
            return;
        if (Kolonne == kVIKolonneKS)
            Vaerdi = regel->KoebsalgKodeNr();
        else if (Kolonne == kVIKolonnePct)
            // The server gives the certainty as a fraction.
            Vaerdi = qRound(regel->predktoValue() * 100);
    });
    // Only the purchase/sale code is written back; a value for another column is ignored here, and
    // so is one that arrives when the user may not edit.
    grid->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Kolonne, const QVariant &Vaerdi, TKOVError *&) {
        auto *regel = dynamic_cast<TVaretekstIndividuelStateCO *>(Obj);
        if (regel && Kolonne == kVIKolonneKS && MaaRette())
            regel->SetKoebsalgKodeNr(Vaerdi.toInt());
    });
    grid->SetOnKOVRowEditAllowed([this](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = MaaRette(); });
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigereFelt(Egenskab);
    });
    // The colour uses the same test as the edit permission above, so a grey cell is one that
    // cannot be typed in. The two should be changed together.
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *, const QString &Egenskab, QColor &Baggrund, QColor &) {
        Baggrund = MaaRedigereFelt(Egenskab) ? kVIHvid : kVIGraa;
    });
    grid->SetOnKOVOkAtOpretteNytObjekt([this](bool &Ok) { Ok = MaaRette(); });
}

bool TfrmVareteksterIndidividuelAK::MaaRette() const
{
    // Without a system object the answer is no, so nothing can be changed before one exists.
    const TSystemKlasse *system = SystemKlasse();
    return system && !system->readAdgang();
}

bool TfrmVareteksterIndidividuelAK::MaaRedigereFelt(const QString &Egenskab) const
{
    return MaaRette() && !kVIServerensFelter.contains(Egenskab) && Egenskab != QLatin1String("-");
}

void TfrmVareteksterIndidividuelAK::NulstilFilter()
{
    eVaretekst->clear();
    eKontonummer->clear();
    FyldCombo(cbKodeKS, KSTekster, KSVaerdier);
    // Each combo gets its list before its index. Index -1 means nothing chosen, which Soeg sends
    // as an empty string for company and text type.
    cbKodeKS->SetItemIndex(0);
    FyldCombo(cbTeksttype, TypeTekster, TypeVaerdier);
    cbTeksttype->SetItemIndex(-1);
    HentVirksomheder();
    FyldCombo(cbVirksomhed, FVirksomhedNavne, FVirksomhedIder);
    cbVirksomhed->SetItemIndex(-1);
    // The grid's company column gets the same names and ids as the filter, so both offer the same
    // companies in the same order.
    SaetKolonneListe(grMaster, grMaster->KolonneIndeks(kVIVirk), FVirksomhedNavne, FVirksomhedIder);
    cbVisBlanke->setChecked(false);
}

void TfrmVareteksterIndidividuelAK::HentVirksomheder()
{
    if (FVirksomhederHentet)
        return;
    // Set before the call, so the companies are fetched at most once in the life of the screen,
    // however the call ends.
    FVirksomhederHentet = true;
    HentAktiveVirksomheder(FVirksomhedNavne, FVirksomhedIder);
}

void TfrmVareteksterIndidividuelAK::VisBlankeSkiftet()
{
    const bool blanke = cbVisBlanke->isChecked();
    // A search for blank accounts excludes one for a given account, so the typed number is removed
    // and the field locked and greyed. Soeg also disregards the field while the box is checked.
    if (blanke)
        eKontonummer->clear();
    eKontonummer->setEnabled(!blanke);
    QPalette farver = eKontonummer->palette();
    farver.setColor(QPalette::Base, blanke ? kVIGraa : kVIHvid);
    eKontonummer->setPalette(farver);
}

void TfrmVareteksterIndidividuelAK::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    if (FSoegt)
        return;
    // Set before the search, so that a further show event, even one that comes while the search is
    // running, does not start another.
    FSoegt = true;
    Soeg();
}

void TfrmVareteksterIndidividuelAK::Soeg()
{
    // The list is read anew: what is typed is stored first.
    if (!GemAabneRaekker())
        return;
    // Comes after the open rows have been stored: dropping the list of unsaved rules earlier would
    // lose what GemAabneRaekker has to send.
    GlemAlleIkkeGemte();
    bool erTal = false;
    int ks = cbKodeKS->Value().toInt(&erTal);
    // A combo value that is not a number counts as 2, the number that stands for neither purchase
    // nor sale.
    if (!erTal)
        ks = 2;
    // With blank accounts wanted, an empty text is passed, which gives -1 and -1, that is, no
    // account in the filter.
    const auto konto = VIKontoFilter(cbVisBlanke->isChecked() ? QString() : eKontonummer->text());
    const int grund = konto.first;
    const int specifikation = konto.second;
    const QString tekst = eVaretekst->text();
    // The value is read only when an entry is chosen; otherwise the filter gets an empty string.
    const QString type = cbTeksttype->ItemIndex() >= 0 ? cbTeksttype->Value() : QString();
    const QString virk = cbVirksomhed->ItemIndex() >= 0 ? cbVirksomhed->Value() : QString();
    const bool blanke = cbVisBlanke->isChecked();

    RydFejl();
    TKOVObjectList *liste = LaesRegler([&](TMultiError *&Fejlliste) {
        return FacadeController()->listVaretekstIndividuel(tekst, TDataoverforselUtils::KoebSalgKodeFraInt(ks), grund,
            specifikation, blanke, type, virk, FSystemNummer, Fejlliste);
    });
    // The pointer is captured by reference, so the guard frees whatever it holds when the method
    // is left, also if filling the grid throws.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    grMaster->GenindlaesListe(liste);
}

TVaretekstIndividuelStateCO *TfrmVareteksterIndidividuelAK::AktuelRegel() const
{
    // Gives null both when there is no current row and when the object is of another type, so
    // callers must be ready for null.
    return dynamic_cast<TVaretekstIndividuelStateCO *>(pocMaster->CurrentObject());
}

void TfrmVareteksterIndidividuelAK::ValiderSession(TKOVForretningsKlasse *&Obj, TKOVError *&)
{
    // The controller brings its object up to date before the rule is examined; the duplicate
    // lookup below must see what was typed last.
    pocMaster->UpdateObject();
    TVaretekstIndividuelStateCO *regel = AktuelRegel();
    if (!regel)
        return;
    // The error of an earlier attempt is removed first, or a row that has since been corrected
    // would still carry it.
    regel->SetError(nullptr);
    if (!MaaRette()) {
        regel->SetError(TKOVError::CreateCode(kVIVareTekst, FejlIngenAdgang, QString()));
        // Handing the rule back in Obj tells the session which object failed. The error itself
        // sits on the rule, at its goods text.
        Obj = regel;
        return;
    }
    AfvisDublet(regel, Obj, grMaster, kVIVareTekst, FejlDublet, [&](TKOVError *&Opslag, TMultiError *&Fejlliste) {
        return FacadeController()->FindesDubletVaretekstIndividuel(regel, Opslag, Fejlliste);
    });
}

void TfrmVareteksterIndidividuelAK::GemEfterCommit()
{
    GemRegelEfterCommit(grMaster, AktuelRegel());
}

bool TfrmVareteksterIndidividuelAK::GemObjekt(TKOVForretningsKlasse *Obj)
{
    auto *regel = dynamic_cast<TVaretekstIndividuelStateCO *>(Obj);
    // An object that is not one of these rules has nothing to save here and counts as success, so
    // it does not hold up the caller.
    if (!regel)
        return true;
    // A changed account brings the VAT handling of the text along.
    return GemRegel(regel, [&](TMultiError *&Advarsler, TMultiError *&Fejlliste) {
        return regel->KontonummerAendret()
            ? FacadeController()->saveVaretekstIndividuelMedMoms(regel, FSeNr, Advarsler, Fejlliste)
            : FacadeController()->saveVaretekstIndividuelUdenMoms(regel, FSeNr, Advarsler, Fejlliste);
    });
}

bool TfrmVareteksterIndidividuelAK::GemAktuelRaekke()
{
    // No current rule means nothing to store and counts as success, so a line can still be
    // inserted into an empty list.
    if (!AktuelRegel())
        return true;
    return grMaster->UpdateCurrentRow();
}

void TfrmVareteksterIndidividuelAK::IndsaetLinie()
{
    if (!MaaRette()) {
        VisIngenSkriveadgang();
        return;
    }
    if (!GemAktuelRaekke())
        return;
    IndsaetNyRegel(grMaster, CreateNew<TVaretekstIndividuelStateCO>());
}

void TfrmVareteksterIndidividuelAK::SletLinie()
{
    TVaretekstIndividuelStateCO *regel = AktuelRegel();
    if (!regel)
        return;
    if (!MaaRette()) {
        VisIngenSkriveadgang();
        return;
    }
    // An extra reference keeps the rule alive through the commit, the server call and the removal
    // of its row. The guard gives it back on every way out.
    regel->IncRefCount();
    const auto frigiv = qScopeGuard([regel] { TKOVForretningsKlasse::Free(regel); });
    RydFejl();
    // A rule that has never been stored is unknown to the server, so only its row is removed. A
    // stored one must first be committed and then deleted on the server; if either fails, the row
    // stays.
    if (!TKOVCorbaObject::IsNewID(regel)) {
        if (!GemAktuelRaekke())
            return;
        if (!SletRegel(regel,
                [&](TMultiError *&Advarsler) { FacadeController()->deleteVaretekstIndividuel(regel, Advarsler); }))
            return;
    }
    FjernRaekke(grMaster, esMaster, regel);
    grMaster->setFocus();
}

void TfrmVareteksterIndidividuelAK::mniFortrydClick()
{
    // The base handles its own undo first; the row is rolled back only when the focus is in the
    // grid, so undo in a filter field leaves the rule alone.
    TfrmSuperAK::mniFortrydClick();
    if (grMaster->HarFokus())
        FortrydRaekke(grMaster, esMaster);
}

void TfrmVareteksterIndidividuelAK::VaelgKonto()
{
    TVaretekstIndividuelStateCO *regel = AktuelRegel();
    if (!regel || !MaaRette())
        return;
    const std::unique_ptr<TQ27KontoNr> konto(
        TfrmKontoplanDialog::VaelgKontonummer(regel->bKontonummer()->AsString(), true));
    // The current rule is compared again after the dialog, because the choice was made for the
    // rule that was current when it opened. Without a chosen account nothing changes.
    if (!konto || AktuelRegel() != regel)
        return;
    // The account is set inside the callback, so that SaetValgtVaerdi can tie the change to the
    // edit session and the account column.
    grMaster->SaetValgtVaerdi(esMaster, kVIKonto, [&] { regel->SetbKontonummer(konto.get()); });
}

void TfrmVareteksterIndidividuelAK::Momskorrektion()
{
    TVaretekstIndividuelStateCO *regel = AktuelRegel();
    if (!regel || !GemAktuelRaekke())
        return;
    // The rule is used again after the other screen has closed, so it is held by a reference of
    // its own until then.
    regel->IncRefCount();
    const auto frigiv = qScopeGuard([regel] { TKOVForretningsKlasse::Free(regel); });
    TfrmMomsTeksterAK::VisMedTekster(
        this, regel->vareTekst(), QString::number(regel->KoebsalgKodeNr()), QString(), regel->tekstType());
    // A new rule has no stored counterpart to read again, so the refresh is left out.
    if (TKOVCorbaObject::IsNewID(regel))
        return;
    RydFejl();
    TKOVError *fejl = nullptr;
    TMultiError *fejlliste = nullptr;
    {
        // The block ends the hourglass before VisSvar shows the answer.
        const TTimeglas timeglas;
        TFacadeControllerAK::MedFejl(fejl, static_cast<TVaretekstIndividuelStateCO *>(nullptr),
            [&] { return FacadeController()->findVaretekstIndividuelOnId(regel, fejlliste); });
    }
    VisSvar(fejl, fejlliste);
    pocMaster->RefreshObject();
    grMaster->RedrawCurrentRow();
}
