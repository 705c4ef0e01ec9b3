/*
 * Lets the user choose a source and a target version in a two-row grid and has the server copy the
 * budget account links between them. The opener sets FraListe, TilListe and ValgtVersion first;
 * the first show event then builds the rows from them. Row 0 is the source and row 1 the target,
 * and all lookups rely on that order. The dialog stays open after a copy and its close button
 * reports mrCancel, so the outcome must be read from Resultat, not from the modal result.
 */
#include "modules/budget/forms/kopier/FKopiBudgetkontering.h"

#include <memory>

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "controls/AdvarselFremviser.h"
#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetKopiVersionStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// Both names identify a grid column and are compared with the property passed to the edit and
// colour callbacks, so they must match the column table below.
const QString kMiljoe = QStringLiteral("miljoe");
const QString kVersionNr = QStringLiteral("versionNr");
// The client always runs as the production environment.
constexpr char16_t kEgetMiljoe = u'2';

// The order counts: versionNr must stay at index 2, because VersionKolonne addresses it by number.
const TQ27Kolonne kKonteringKopiKolonner[] = {
    {"", "", "kopierFraTil", tyString, 90, 20},
    {"Miljø", "", "miljoe", tyString, 100, 10, 0, 0, taLeftJustify, true},
    {"Version", "", "versionNr", tyString, 70, 3, 0, 0, taLeftJustify, true},
    {"Ajourført", "Af", "ajourIni", tyString, 60, 10},
    {"-", "Dato", "ajourDato", tyDate, 80},
};

} // namespace

TfrmKopiBudgetKontering::TfrmKopiBudgetKontering(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmKopiBudgetKontering"));
    setWindowTitle(QStringLiteral("Kopi budgetkonteringer"));

    Build(this,
        Column({
            Q27_CONTROL(lblKopiering).Caption("Kopiering af version"),
            Q27_CONTROL(grKopiVersion).MinimumSize(440, 110).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnKopier).Caption("&Kopier").Default(),
                Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption("&Hjælp").NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocMain).Class<TBudgetKopiVersionStateCO>().Session(Q27_SESSION(esMain))});
    QFont titel = lblKopiering->font();
    titel.setBold(true);
    lblKopiering->setFont(titel);
    fmErrorPanel->SkjulPanel();
    OpretGrid();
    resize(581, 287);

    connect(btnKopier, &QPushButton::clicked, this, [this] { btnKopierClick(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    SetFirstControl(grKopiVersion);
}

TfrmKopiBudgetKontering::~TfrmKopiBudgetKontering()
{
    // Controller and grid drop the rows before the child widgets are destroyed.
    pocMain->SetObject(nullptr);
    grKopiVersion->SetKOVLookupObjectController(nullptr);
    grKopiVersion->ClearList();
}

void TfrmKopiBudgetKontering::OpretGrid()
{
    TQ27Grid *grid = grKopiVersion;
    TilfoejKolonner(grid, kKonteringKopiKolonner);
    TObjectColumn *miljoe = grid->FindColumn(kMiljoe);
    miljoe->ColButtonStyle = cbsCombo;
    miljoe->ComboItems = {QStringLiteral("Medio"), QStringLiteral("Produktion")};
    // Values pair with the texts by position: "Medio" stores 1 and "Produktion" stores 2, the
    // value Aabn gives both rows through kEgetMiljoe.
    miljoe->ComboValues = {QStringLiteral("1"), QStringLiteral("2")};
    miljoe->ComboImmediateUpdate = true;
    TObjectColumn *version = grid->FindColumn(kVersionNr);
    version->ColButtonStyle = cbsCombo;
    version->ComboImmediateUpdate = true;
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocMain);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(false);
    // Editing and cell colour both ask MaaRedigere, so the colour shown agrees with what can be
    // edited.
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(dynamic_cast<TBudgetKopiVersionStateCO *>(Obj), Egenskab);
    });
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (!MaaRedigere(dynamic_cast<TBudgetKopiVersionStateCO *>(Obj), Egenskab))
            Baggrund = kIkkeRedigerbar;
    });
    // No version is shown as an empty cell.
    grid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        if (Col == VersionKolonne && Obj && static_cast<TBudgetKopiVersionStateCO *>(Obj)->versionNr() < 0)
            Value = QString();
    });
    // The rows share one column and thus one drop-down, so its items are changed for the row being
    // entered.
    grid->SetOnSelectCell([this](QObject *, int, int Row, bool &) { GivVersionsliste(Row); });
}

bool TfrmKopiBudgetKontering::MaaRedigere(const TBudgetKopiVersionStateCO *Raekke, const QString &Egenskab) const
{
    if (!Raekke || !HarOpdateringsAdgang(QLatin1Char('K'), false))
        return false;
    if (Egenskab == kVersionNr)
        return true;
    // Only the source row may change environment; the target keeps the one set in Aabn.
    return Egenskab == kMiljoe && Raekke == FraRaekke();
}

TBudgetKopiVersionStateCO *TfrmKopiBudgetKontering::Raekke(int Index) const
{
    TKOVObjectList *liste = grKopiVersion->GetObjectList();
    // Null when the grid has no list or too few rows, which btnKopierClick tests for.
    return liste && Index < liste->Count() ? static_cast<TBudgetKopiVersionStateCO *>(liste->Objects(Index)) : nullptr;
}

TBudgetKopiVersionStateCO *TfrmKopiBudgetKontering::FraRaekke() const
{
    return Raekke(0);
}

TBudgetKopiVersionStateCO *TfrmKopiBudgetKontering::TilRaekke() const
{
    return Raekke(1);
}

void TfrmKopiBudgetKontering::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // A dialog hidden and shown again gets another show event; the flag keeps the user's choices
    // from being replaced by fresh rows.
    if (!FAabnet) {
        FAabnet = true;
        Aabn();
    }
}

void TfrmKopiBudgetKontering::Aabn()
{
    auto *liste = new TKOVObjectList;
    for (const char *rolle : {"Kopier fra", "Kopier til"}) {
        auto *raekke = CreateNew<TBudgetKopiVersionStateCO>();
        raekke->SetkopierFraTil(QString::fromLatin1(rolle));
        raekke->Setmiljoe(QChar(kEgetMiljoe));
        // The number itself, not its place in the list: the versions need not be numbered from 0 in order.
        raekke->SetversionNr(ValgtVersion);
        liste->Add(raekke);
    }
    // The local list is freed right after the reload, so later code reaches the rows through the
    // grid's own list.
    grKopiVersion->GenindlaesListe(liste);
    FreeAndNilObjectList(liste);
    grKopiVersion->setFocus();
    grKopiVersion->GotoCell(VersionKolonne, grKopiVersion->FixedRows());
    // Set here directly, so that the drop-down fits the starting row whether or not GotoCell
    // raised a selection event.
    GivVersionsliste(grKopiVersion->Row());
    FResultat = -1;
}

void TfrmKopiBudgetKontering::GivVersionsliste(int Row)
{
    TObjectColumn *kolonne = grKopiVersion->FindColumn(kVersionNr);
    // The first row below the headings is the source; any other row gets the target list.
    const QStringList &liste = Row == grKopiVersion->FixedRows() ? FraListe : TilListe;
    kolonne->ComboItems = liste;
    kolonne->ComboValues = liste;
}

void TfrmKopiBudgetKontering::btnKopierClick()
{
    // A number chosen in the open drop-down counts without the cell being left.
    if (grKopiVersion->Col() == VersionKolonne)
        grKopiVersion->UpdateCurrentCell();
    TBudgetKopiVersionStateCO *fra = FraRaekke();
    TBudgetKopiVersionStateCO *til = TilRaekke();
    if (!fra || !til)
        return;
    const TTimeglas timeglas;
    fmErrorPanel->RydOgSkjul();
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            TBudgetFacadeCO *facade = SystemKlasse()->BudgetFacade();
            TMultiError *modtaget = nullptr;
            // The first call is unconfirmed. If it answers with questions the user is asked: No
            // leaves FResultat as it was and shows no success message, Yes repeats the call with
            // true. An exception from either call also skips the lines that report and record the
            // copy.
            facade->kopierBudgetKontoSammenhaengVersioner(fra, til, false, modtaget);
            std::unique_ptr<TMultiError> spoergsmaal(modtaget);
            if (spoergsmaal && spoergsmaal->Count() > 0) {
                if (!TAdvarselFremviser::VisAdvarsler(spoergsmaal.get(), 0, Utf8Tekst("Bekræft")))
                    return;
                modtaget = nullptr;
                facade->kopierBudgetKontoSammenhaengVersioner(fra, til, true, modtaget);
                // Frees the questions already answered and takes ownership of the second call's
                // list.
                spoergsmaal.reset(modtaget);
            }
            VisFejl(fmErrorPanel, VersionKopieret);
            FResultat = til->versionNr();
            GivVersionsliste(grKopiVersion->Row());
        },
        {.Ryd = true});
}
