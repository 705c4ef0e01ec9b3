/*
 * Runs the screen where voucher posting rules are searched, edited in a grid and deleted. Soeg
 * sends the filter fields to the server and loads the answer into grMaster; pocMain gives the
 * current rule, and esMain has hooks for a duplicate check before an edit is accepted and a save
 * after its commit. Menus, popup and lookup columns end in the same methods, so a rule is changed
 * alike from each of them. Rules not yet stored are tracked separately and have to be forgotten
 * when they are undone, deleted or replaced by a new search.
 */
#include "modules/dataoverforsel/forms/regler/FBilagskonteringAK.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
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
#include "controls/Q27NumEdit.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/BilagskonteringRegelStateCO.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// These names must equal the property names in the column table below: columns are found, lookups
// registered and chosen values stored by them.
const QString kBilagTekst = QStringLiteral("tekst");
const QString kBilagVirkId = QStringLiteral("virkId");
const QString kBilagCvr = QStringLiteral("cvrNummer");
const QString kBilagCvrTekst = QStringLiteral("cvrTekst");
const QString kBilagKonto = QStringLiteral("bKontonummer");
const QString kBilagSted = QStringLiteral("sted");
const QString kBilagProdgren = QStringLiteral("prodgren");

const TQ27Kolonne kBilagskonteringKolonner[] = {
    {"Tekst", "", "tekst", tyString, 170, 30, 0, 0, taLeftJustify, true},
    {"Virksomhed", "", "virkId", tyString, 130, 40},
    {"Leverandør", " CVR", "cvrNummer", tyInteger, 70, 9, 8, 0, taCenter, true},
    {"-", "Navn", "cvrTekst", tyString, 120, 40},
    {"Kontonr", "", "bKontonummer", tyEmbedded, 60, 7, 0, 0, taLeftJustify, true},
    {"Sted", "", "sted", tyInteger, 35, 3, 2, 0, taCenter, true},
    {"Prod", "", "prodgren", tyInteger, 40, 5, 4, 0, taCenter, true},
    {"Ajourført", "Dato", "ajourDato", tyDate, 75},
    {"-", "Initialer", "ajourIni", tyString, 40, 10},
    {"Sidst anvendt", "", "sidstAnvendt", tyDate, 75},
};

// Answers 0 when no member is current, so both the search and a new rule always get a number.
int BilagSystemNummer()
{
    const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
    return medlem ? medlem->systemNummer() : 0;
}

// A number field's value; the null when it is empty.
int BilagHeltal(const TQ27NumEdit *Felt)
{
    // Blank is kept apart from a typed 0: a field holding only spaces gives NullInt, while "0"
    // gives 0 and is searched for as such.
    if (Felt->text().trimmed().isEmpty())
        return TQ27CorbaObject::NullInt;
    return int(Felt->GetValueAsInt64());
}

// The columns filled through a picker. A column added here also needs its RegistrerVisMulighed
// call in OpretKolonner, or it is coloured as a lookup without having one.
bool BilagPickerKolonne(const QString &Egenskab)
{
    return Egenskab == kBilagKonto || Egenskab == kBilagSted || Egenskab == kBilagProdgren;
}

} // namespace

// The order matters: OpretMenuer makes the popup menu and the search action used further down,
// Build makes the controls, and NulstilFilter fetches the companies that OpretKolonner puts into
// the grid's combo column.
TfrmBilagskonteringAK::TfrmBilagskonteringAK(QWidget *Owner)
    : TfrmSuperAK(Owner)
{
    setObjectName(QStringLiteral("frmBilagskonteringAK"));
    setWindowTitle(QStringLiteral("Bilagskontering"));
    lbFormTitel->setText(QStringLiteral("Bilagskontering, regler"));
    setProperty("HelpContext", HelpContext);

    OpretMenuer();
    Build(panFilter,
        Row({Group(Q27_CONTROL(gbFiltrer), QString::fromUtf8("Filtrér"),
                Row({Field("&Tekst", Q27_CONTROL(eTekst).MinimumWidth(160)),
                    Field("Virksomhed", Q27_CONTROL(cbVirksomhed).MinimumWidth(200)),
                    Field(QString::fromUtf8("Leverandør &CVR"), Q27_CONTROL(eCvrNr).MinimumWidth(80)),
                    Field("Kontonr", Q27_CONTROL(eKontonummer).MinimumWidth(70)),
                    Field("Sted", Q27_CONTROL(eSted).MinimumWidth(35)),
                    Field("Prod", Q27_CONTROL(eProd).MinimumWidth(50)),
                    Q27_CONTROL(btnSoeg).Caption(QString::fromUtf8("Søg   (F5)")).NoAutoDefault(), Stretch()}))})
            .Margins(20, 5, 20, 5));
    Build(panMain, Column({Q27_CONTROL(grMaster).MinimumSize(860, 300).Stretch(1)}).Margins(0),
        {Q27_CONTROLLER(pocMain).Class<TBilagskonteringRegelStateCO>().Session(Q27_SESSION(esMain))});
    btnLuk->setText(QStringLiteral("L&uk"));
    eTekst->setMaxLength(30);
    eCvrNr->SetKOVCifre(8);
    eCvrNr->SetMaxLength(9);
    eCvrNr->SetKOVThousandSeparator(false);
    eSted->SetKOVCifre(2);
    eSted->SetMaxLength(3);
    eProd->SetKOVCifre(4);
    eProd->SetMaxLength(5);

    NulstilFilter();
    OpretKolonner();
    SaetHjaelpMenuTekst(QString::fromUtf8("H&jælp til Bilagskontering, regler"));

    // Asks the server whether the rule already exists. Obj is set only for a refused rule; when
    // there is no current rule, or no duplicate, it is left as it came.
    esMain->SetOnKOVValidateSession([this](QObject *, TKOVForretningsKlasse *&Obj, TKOVError *&) {
        TBilagskonteringRegelStateCO *regel = AktuelRegel();
        if (!regel)
            return;
        // Drops the error of an earlier attempt, so a rule that has been corrected does not keep
        // it.
        regel->SetError(nullptr);
        TKOVError *fejl = nullptr;
        TMultiError *fejlliste = nullptr;
        bool dublet = false;
        {
            // The inner block ends the hourglass before the outcome is handled.
            const TTimeglas timeglas;
            dublet = FacadeController()->FindesDubletBilagskonteringRegel(regel, fejl, fejlliste);
        }
        // Only the single error is used below; the list is released unread, and deleting null does
        // nothing.
        delete fejlliste;
        const std::unique_ptr<TKOVError> opslag(fejl);
        if (!dublet)
            return;
        // A failed look-up counts as a duplicate; its own error says why.
        if (opslag)
            regel->SetErrorCode(opslag.get());
        else
            regel->SetErrorFmt(kBilagTekst, FejlDublet, QString(), {});
        Obj = regel;
        grMaster->setFocus();
    });
    // The server save comes after the commit, when the rule holds the edited values. SkalGemmes
    // decides whether the rule is to be sent at all.
    esMain->SetOnKOVPostCommit([this](QObject *) {
        TBilagskonteringRegelStateCO *regel = AktuelRegel();
        if (regel && SkalGemmes(regel))
            GemObjekt(regel);
    });
    // The error passed in goes before the one on the object; with neither, null is passed on.
    // Handled is set in all cases, so the error is dealt with here and the row is redrawn to
    // match.
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        VisEllerRydFejl(Fejl ? Fejl : (Obj ? Obj->Error() : nullptr));
        grMaster->RedrawCurrentRow();
        Handled = true;
    });
    // The button goes through the menu action, so a click and F5 run the same search.
    connect(btnSoeg, &QPushButton::clicked, mniSoeg, &QAction::trigger);
    SetFirstControl(grMaster);
    SaetGenindlaesning([this] { Soeg(); });
}

// The controller lets go of its rule and the grid of the controller before the list is cleared, so
// neither is left pointing at a rule that the clearing releases.
TfrmBilagskonteringAK::~TfrmBilagskonteringAK()
{
    pocMain->SetObject(nullptr);
    grMaster->SetKOVLookupObjectController(nullptr);
    grMaster->ClearList();
}

// Blocks until the screen is closed and answers the dialog's result; the screen is deleted on
// return.
int TfrmBilagskonteringAK::Vis(QWidget *Owner)
{
    const std::unique_ptr<TfrmBilagskonteringAK> skaerm(TfrmQ27Dialog::Create<TfrmBilagskonteringAK>(Owner));
    return skaerm->exec();
}

// The main menu's actions come before the popup's, because the popup's captions are built from
// their texts.
void TfrmBilagskonteringAK::OpretMenuer()
{
    mniIndsaetlinie = Handling(this, "mniIndsaetlinie")
                          .Caption(QString::fromUtf8("Indsæt linie"))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_I))
                          .Menu(mniRediger)
                          .IFormen()
                          .Kald([this] { IndsaetLinie(); });
    mniSlet = Handling(this, "mniSlet")
                  .Dialog()
                  .Caption(QStringLiteral("Slet linie"))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                  .Menu(mniRediger)
                  .IFormen()
                  .Kald([this] {
                      // Ctrl+Delete is also an editing key in the filter fields, so the rule is
                      // deleted only when the grid has the focus. The popup belongs to the grid
                      // and calls SletLinie without this test.
                      if (grMaster->HarFokus())
                          SletLinie();
                  });
    mniSted = Handling(this, "mniSted").Caption(QStringLiteral("&Sted...")).Menu(mniFunktioner).Kald([this] {
        VaelgSted();
    });
    mniProdgren
        = Handling(this, "mniProdgren").Caption(QStringLiteral("&Produktionsgren...")).Menu(mniFunktioner).Kald([this] {
              VaelgProduktionsgren();
          });
    mniKontoplan
        = Handling(this, "mniKontoplan").Caption(QStringLiteral("Kontoplan...")).Menu(mniFunktioner).Kald([this] {
              VaelgKonto();
          });
    mniFunktioner->addSeparator();
    mniSoeg = Handling(this, "mniSoeg")
                  .Dialog()
                  .Caption(QString::fromUtf8("Søg"))
                  .Shortcut(QKeySequence(Qt::Key_F5))
                  .Menu(mniFunktioner)
                  .IFormen()
                  .Kald([this] { Soeg(); });

    pmMaster = new QMenu(this);
    pmMaster->setObjectName(QStringLiteral("pmMaster"));
    // Qt shows the text after the tab as the shortcut without binding it. The key stays with the
    // main menu's action alone; bound twice it would be ambiguous and trigger neither.
    pmiIndsaetlinie = Handling(this, "pmiIndsaetlinie")
                          .Caption(mniIndsaetlinie->text() + QStringLiteral("\tCtrl+I"))
                          .Menu(pmMaster)
                          .Kald([this] { IndsaetLinie(); });
    pmiSletLinieMaster = Handling(this, "pmiSletLinieMaster")
                             .Dialog()
                             .Caption(mniSlet->text() + QStringLiteral("\tCtrl+Del"))
                             .Menu(pmMaster)
                             .Kald([this] { SletLinie(); });
    pmiFortrydMaster
        = Handling(this, "pmiFortrydMaster").Caption(QStringLiteral("Fortryd\tCtrl+Z")).Menu(pmMaster).Kald([this] {
              FortrydLinie();
          });
}

// Empties the filter and refills the company box. The blank entry is added first and so becomes
// the current one, which makes Soeg pass an empty company id until a company is chosen.
void TfrmBilagskonteringAK::NulstilFilter()
{
    eTekst->clear();
    eCvrNr->clear();
    eKontonummer->clear();
    eSted->clear();
    eProd->clear();
    cbVirksomhed->clear();
    HentVirksomheder();
    cbVirksomhed->addItem(QString(), QString());
    for (qsizetype i = 0; i < FNavne.size(); ++i)
        cbVirksomhed->addItem(FNavne.at(i), FIder.at(i));
}

// Fills FNavne and FIder in step: the name and the id at the same index belong to the same
// company. The filter box and the grid's combo column both depend on that, so the two lists must
// be extended together.
void TfrmBilagskonteringAK::HentVirksomheder()
{
    // The flag is set before the call, so the server is asked once per screen whatever the
    // outcome, and resetting the filter again cannot append the companies twice.
    if (std::exchange(FVirksomhederHentet, true))
        return;
    TKOVError *fejl = nullptr;
    TKOVObjectList *liste = nullptr;
    {
        const TTimeglas timeglas;
        liste = TFacadeControllerAK::MedFejl(fejl, static_cast<TKOVObjectList *>(nullptr),
            [this] { return FacadeController()->listAktiveVirksomheder(); });
    }
    const std::unique_ptr<TKOVError> vis(fejl);
    if (vis) {
        VisFejl(fmErrorPanel, vis.get());
        return;
    }
    if (!liste)
        return;
    QList<TVirksomhedsTilladelseStateCO *> virksomheder;
    for (int i = 0; i < liste->Count(); ++i) {
        // Objects of another class give null here and are left out.
        if (auto *v = dynamic_cast<TVirksomhedsTilladelseStateCO *>(liste->Objects(i)))
            virksomheder.append(v);
    }
    // Sorts by name in the order of the user's locale; companies with equal names keep the order
    // the server sent them in.
    std::stable_sort(virksomheder.begin(), virksomheder.end(),
        [](TVirksomhedsTilladelseStateCO *A, TVirksomhedsTilladelseStateCO *B) {
            return QString::localeAwareCompare(A->virksomhedsnavn(), B->virksomhedsnavn()) < 0;
        });
    for (TVirksomhedsTilladelseStateCO *v : virksomheder) {
        FNavne.append(v->virksomhedsnavn());
        FIder.append(v->ObjectID());
        // The company new rules start with. If several carry StandardBilagnr, the last in name
        // order wins; if none does, FStandardVirkId stays as it was.
        if (v->bilagnr() == StandardBilagnr)
            FStandardVirkId = v->ObjectID();
    }
    // Comes last, since the sorted pointers above refer to objects in this list, while FNavne and
    // FIder hold strings of their own.
    FreeAndNilObjectList(liste);
}

void TfrmBilagskonteringAK::OpretKolonner()
{
    TQ27Grid *grid = grMaster;
    TilfoejKolonner(grid, kBilagskonteringKolonner);
    // The cell shows a company's name while the rule stores its id. FindColumn is used unchecked,
    // so the column table must keep a virkId column.
    TObjectColumn *virksomhed = grid->FindColumn(kBilagVirkId);
    virksomhed->ColButtonStyle = cbsCombo;
    virksomhed->ComboItems = FNavne;
    virksomhed->ComboValues = FIder;
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocMain);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(true);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetKOVTitleSort(true);
    grid->SetPopupMenu(pmMaster);
    // Write access is asked for at each edit and not once at set-up. Fields, rows and new rules
    // have separate hooks, and all three must refuse for the grid to be read-only.
    grid->SetOnKOVFieldEditAllowed(
        [this](TKOVForretningsKlasse *, const QString &, bool &Tilladt) { Tilladt = HarSkriveAdgang(); });
    grid->SetOnKOVRowEditAllowed([this](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = HarSkriveAdgang(); });
    grid->SetOnKOVOkAtOpretteNytObjekt([this](bool &Ok) { Ok = HarSkriveAdgang(); });
    grid->SetOnKOVCellColors(
        [this, grid](TKOVForretningsKlasse *, const QString &Egenskab, QColor &Baggrund, QColor &) {
            const TObjectColumn *kolonne = grid->FindColumn(Egenskab);
            // Tested first, so the lookup columns keep their own colour even without write access;
            // the account cell is then still kOpslag while the text cell turns kIkkeRedigerbar.
            if (BilagPickerKolonne(Egenskab))
                Baggrund = kOpslag;
            else if (!HarSkriveAdgang() || !kolonne || !kolonne->Editable)
                Baggrund = kIkkeRedigerbar;
        });
    // Rules the grid creates on its own get the same starting values as those from IndsaetLinie.
    grid->SetOnKOVNewObjectCreated(
        [this](TKOVForretningsKlasse *Obj) { NyRegel(dynamic_cast<TBilagskonteringRegelStateCO *>(Obj)); });
    grid->SetOnKOVNewValue([](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&) {
        // The server names the supplier of the new CVR number.
        if (auto *regel = dynamic_cast<TBilagskonteringRegelStateCO *>(Obj); regel && Egenskab == kBilagCvr)
            regel->SetcvrTekst(QString());
    });
    // The lookups in the cells call the same methods as the function menu, so the access test in
    // MaaVaelge covers both ways in.
    grid->RegistrerVisMulighed(kBilagSted, [this](TVisMulighederController *) { VaelgSted(); });
    grid->RegistrerVisMulighed(kBilagProdgren, [this](TVisMulighederController *) { VaelgProduktionsgren(); });
    grid->RegistrerVisMulighed(kBilagKonto, [this](TVisMulighederController *) { VaelgKonto(); });
}

// Searches the first time the screen is shown; showing it again keeps the list and any edits in
// it.
void TfrmBilagskonteringAK::showEvent(QShowEvent *Event)
{
    TfrmSuperAK::showEvent(Event);
    if (std::exchange(FSoegt, true))
        return;
    Soeg();
    // The grid had no rows to take the focus while the screen came up.
    grMaster->setFocus();
}

// Null when there is no current row or its object is of another class; the callers take that as
// nothing to do.
TBilagskonteringRegelStateCO *TfrmBilagskonteringAK::AktuelRegel() const
{
    return dynamic_cast<TBilagskonteringRegelStateCO *>(pocMain->CurrentObject());
}

// Reads the whole filter before calling the server, then replaces the grid's list. The unsaved
// rules are forgotten and the grid reloaded also when the search fails.
void TfrmBilagskonteringAK::Soeg()
{
    const int systemNummer = BilagSystemNummer();
    const QString tekst = eTekst->text();
    const QString virkId = cbVirksomhed->currentData().toString();
    const int cvr = BilagHeltal(eCvrNr);
    // An empty account or account 0 leaves both parts at -1, whereas the other number fields use
    // NullInt for blank. Any account above 0 is split into its main account and its specification.
    int grund = -1;
    int specifikation = -1;
    if (const TQ27KontoNr *konto = eKontonummer->GetKontoNr(); konto && !konto->IsEmpty() && konto->AsInteger() > 0) {
        grund = konto->GetGrundkonto();
        specifikation = konto->GetSpecifikation();
    }
    const int sted = BilagHeltal(eSted);
    const int prodgren = BilagHeltal(eProd);
    RydFejl();
    TKOVError *fejl = nullptr;
    TKOVObjectList *liste = nullptr;
    {
        const TTimeglas timeglas;
        liste = TFacadeControllerAK::MedFejl(fejl, static_cast<TKOVObjectList *>(nullptr), [&] {
            return FacadeController()->listBilagskonteringRegler(
                systemNummer, tekst, virkId, cvr, grund, specifikation, sted, prodgren);
        });
    }
    const std::unique_ptr<TKOVError> vis(fejl);
    // Runs after a successful search too, then with null for the error.
    VisFejl(fmErrorPanel, vis.get(), nullptr, false);
    // A new list: the rules not stored before are gone from the screen.
    GlemAlleIkkeGemte();
    grMaster->GenindlaesListe(liste);
    if (liste)
        FreeAndNilObjectList(liste);
}

void TfrmBilagskonteringAK::NyRegel(TBilagskonteringRegelStateCO *Regel)
{
    if (!Regel)
        return;
    Regel->SetsystemNummer(BilagSystemNummer());
    Regel->SetvirkId(FStandardVirkId);
}

void TfrmBilagskonteringAK::IndsaetLinie()
{
    if (!HarSkriveAdgang())
        return;
    TBilagskonteringRegelStateCO *ny = CreateNew<TBilagskonteringRegelStateCO>();
    // Gives back the reference from the creation on every way out.
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    // The starting values are set before the rule reaches the grid, so the new row is shown with
    // its company from the start.
    NyRegel(ny);
    IndsaetObjektIGrid(grMaster, ny);
    grMaster->setFocus();
}

// Saves one rule and answers whether it went well. An object of another class is nothing to save
// and counts as success.
bool TfrmBilagskonteringAK::GemObjekt(TKOVForretningsKlasse *Obj)
{
    auto *regel = dynamic_cast<TBilagskonteringRegelStateCO *>(Obj);
    if (!regel)
        return true;
    RydFejl();
    const bool gemt = GemRegel(regel, [this, regel](TMultiError *&Advarsler, TMultiError *&) {
        return FacadeController()->saveBilagskonteringRegel(regel, Advarsler);
    });
    // Redrawn after success and failure alike, since either may have changed what the row is to
    // show.
    grMaster->RedrawCurrentRow();
    return gemt;
}

// Deletes the current rule, on the server first and then on the screen. Each refusal returns
// before the clean-up at the end, so the row stays in the grid as long as the server has not
// deleted the rule.
void TfrmBilagskonteringAK::SletLinie()
{
    TBilagskonteringRegelStateCO *regel = AktuelRegel();
    if (!regel)
        return;
    // When the controller cannot update the rule, the rule's own error is shown and nothing is
    // deleted.
    if (!pocMain->UpdateObject()) {
        VisEllerRydFejl(regel->Error());
        return;
    }
    // Rollback and RemoveObject may let go of the rule while it is still used here; the extra
    // reference keeps it alive, and the guard gives it back on every return.
    regel->IncRefCount();
    const auto frigiv = qScopeGuard([regel] { TKOVForretningsKlasse::Free(regel); });
    // A rule that was never stored is unknown to the server, so it skips both the access test and
    // the call and is only taken off the screen.
    if (!TKOVCorbaObject::IsNewID(regel)) {
        if (!HarSkriveAdgang()) {
            VisIngenSkriveadgang();
            return;
        }
        TKOVError *fejl = nullptr;
        TMultiError *advarsler = nullptr;
        bool slettet = false;
        {
            const TTimeglas timeglas;
            // The delete call gives no result of its own, so the lambda answers true once it has
            // come through; false is the fallback value.
            slettet = TFacadeControllerAK::MedFejl(fejl, false, [&] {
                FacadeController()->deleteBilagskonteringRegel(regel, advarsler);
                return true;
            });
        }
        const std::unique_ptr<TKOVError> vis(fejl);
        const std::unique_ptr<TMultiError> spoergsmaal(advarsler);
        if (vis) {
            VisFejl(fmErrorPanel, vis.get());
            return;
        }
        if (!slettet)
            return;
        // A delete that comes back with messages counts as not done: with one entry the rule gets
        // the error, the panel shows it and the row stays.
        if (spoergsmaal && spoergsmaal->Count() > 0) {
            regel->SetErrorCode(spoergsmaal.get());
            VisFejl(fmErrorPanel, spoergsmaal.get());
            return;
        }
    }
    // The rule is forgotten and the open edit dropped before the row is removed, so no pending
    // change is left for a rule that is gone.
    GlemIkkeGemt(regel);
    grMaster->CancelCellEdit();
    esMain->Rollback();
    grMaster->RemoveObject(regel);
    grMaster->RedrawList();
}

// The base class undoes first. The row is undone as well only when the grid has the focus, so
// undoing in a filter field leaves the rule alone.
void TfrmBilagskonteringAK::mniFortrydClick()
{
    TfrmSuperAK::mniFortrydClick();
    if (grMaster->HarFokus())
        FortrydLinie();
}

void TfrmBilagskonteringAK::FortrydLinie()
{
    // An undone new rule must no longer count as unsaved. Its row is not removed here, only
    // redrawn.
    if (TBilagskonteringRegelStateCO *regel = AktuelRegel(); regel && TKOVCorbaObject::IsNewID(regel))
        GlemIkkeGemt(regel);
    esMain->Rollback();
    grMaster->CancelCellEdit();
    grMaster->RedrawCurrentRow();
}

// Tested before a picker opens, so the user is not asked to choose a value that could not be
// stored.
bool TfrmBilagskonteringAK::MaaVaelge() const
{
    return AktuelRegel() && HarSkriveAdgang();
}

// The common end of the three pickers: the setter runs through the grid with esMain, so a picked
// value belongs to the edit session. Without a current rule the setter is not called.
void TfrmBilagskonteringAK::SaetValgt(
    const QString &Egenskab, const std::function<void(TBilagskonteringRegelStateCO *)> &Saet)
{
    TBilagskonteringRegelStateCO *regel = AktuelRegel();
    if (!regel)
        return;
    grMaster->SaetValgtVaerdi(esMain, Egenskab, [&] { Saet(regel); });
}

void TfrmBilagskonteringAK::VaelgSted()
{
    if (!MaaVaelge())
        return;
    TBilagskonteringRegelStateCO *regel = AktuelRegel();
    int sted = 0;
    bool aendret = false;
    // The grid may have moved to another rule while the dialog was open; the comparison with the
    // rule noted before it keeps the choice from landing in the wrong row.
    if (!TModulDialoger::VaelgStedKode(this, nullptr, true, false, QLatin1Char('E'), sted, aendret)
        || AktuelRegel() != regel)
        return;
    SaetValgt(kBilagSted, [sted](TBilagskonteringRegelStateCO *R) { R->Setsted(sted); });
}

void TfrmBilagskonteringAK::VaelgProduktionsgren()
{
    if (!MaaVaelge())
        return;
    TBilagskonteringRegelStateCO *regel = AktuelRegel();
    bool aendret = false;
    const int gren = TModulDialoger::VaelgProduktionsgren(QStringLiteral("0"), QLatin1Char('L'), true, aendret);
    // Below 0 means nothing to store, while 0 is a value like any other: -1 leaves the rule
    // untouched and 0 is written to it.
    if (gren < 0 || AktuelRegel() != regel)
        return;
    SaetValgt(kBilagProdgren, [gren](TBilagskonteringRegelStateCO *R) { R->Setprodgren(gren); });
}

void TfrmBilagskonteringAK::VaelgKonto()
{
    if (!MaaVaelge())
        return;
    TBilagskonteringRegelStateCO *regel = AktuelRegel();
    QString tekst;
    // The chart of accounts opens on the text in the cell's editor. The account it answers is
    // owned here and borrowed by the lambda below, which therefore has to run before this method
    // returns.
    const std::unique_ptr<TQ27KontoNr> valgt(
        TModulDialoger::Kontoplan().VaelgKontonummerOgTekst(grMaster->GetEditorTekst(kBilagKonto), true, tekst));
    // The switch is static and so applies to account numbers everywhere, not just to this one; the
    // guard turns it off again on each way out, also when nothing was chosen.
    TQ27KontoNr::SetIgnorerValidering(true);
    const auto igen = qScopeGuard([] { TQ27KontoNr::SetIgnorerValidering(false); });
    if (!valgt || AktuelRegel() != regel)
        return;
    SaetValgt(kBilagKonto, [&valgt](TBilagskonteringRegelStateCO *R) { R->SetbKontonummer(valgt.get()); });
}
