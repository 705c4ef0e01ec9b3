#include "modules/budget/forms/FBudgetOpgaver.h"

#include <memory>

#include <QAction>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>

#include "controls/AdvarselFremviser.h"
#include "controls/FShowMessage.h"
#include "controls/FormUtil.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Colors.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/AlternativStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVStdCtrls.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudgetSuper.h"
#include "modules/budget/forms/FBudgetVaelg.h"
#include "modules/budget/forms/dialoger/FAlternativ.h"
#include "modules/budget/forms/kopier/FBudgetKopi.h"
#include "modules/budget/forms/kopier/FBudgetKopiAndenEjendom.h"
#include "modules/kontoplan/forms/dimensioner/FSteder.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

const TQ27Kolonne kBudgetOpgaverKolonner[] = {
    {"Budgetopfølgning", "Indgår i", "opfolgningUdvalgt", tyBoolean, 68, 1, 0, 0, taCenter, true},
    {"-", "Til dato", "opfolgningTilDato", tyDate, 70, 10, 0, 0, taCenter, true},
    {"Låst", "", "laast", tyBoolean, 33, 1, 0, 0, taCenter, true},
    {"af", "", "laastAf", tyString, 130, 30, 0, 0, taRightJustify},
    {"Alt.", "", "alternativNr", tyInteger, 38, 3, 3, 0, taRightJustify, true},
    {"Alternativ navn", "", "alternativTekst", tyString, 126, 50},
    {"Sted", "", "stedNr", tyInteger, 38, 2, 2, 0, taRightJustify, true},
    {"Sted navn", "", "stedTekst", tyString, 126, 45},
    {"Periode", "Fra md", "framdn", tyString, 58, 3, 0, 0, taLeftJustify, true},
    {"-", "Fra år", "fraaar", tyInteger, 52, 4, 4, 0, taRightJustify, true},
    {"-", "Til md", "tilmdn", tyString, 58, 3},
    {"-", "Til år", "tilaar", tyInteger, 52, 4, 4, 0, taRightJustify},
    {"Opgavebeskrivelse", "Overskrift", "overskrift", tyString, 119, 50, 0, 0, taLeftJustify, true},
    {"-", "Underoverskrift", "underOverskrift", tyString, 182, 50, 0, 0, taLeftJustify, true},
    {"Indgår i Budget-", "kolonneops.", "", tyBoolean, 98, 1, 0, 0, taCenter},
};

const QColor kOpgaveGraa(234, 234, 234);
const QColor kOpgaveNyBeregnet(178, 180, 191);
const QColor kOpgaveLookup(210, 225, 246);

int OpgaveDag(const TKOVDate *Dato)
{
    return Dato ? Dato->AsInteger() : 0;
}

bool OpgaveHarSted(const TBudgetOpgaveStateCO *Opgave)
{
    return Opgave->stedNr() >= 0;
}

// The first of the grid's tasks with that id; null when none.
TBudgetOpgaveStateCO *OpgaveMedId(const TKOVObjectList *Liste, const QString &Id)
{
    for (int i = 0; Liste && i < Liste->Count(); ++i) {
        if (Liste->Objects(i)->ObjectID() == Id)
            return static_cast<TBudgetOpgaveStateCO *>(Liste->Objects(i));
    }
    return nullptr;
}

} // namespace

TfrmBudgetOpgaver::TfrmBudgetOpgaver(
    QWidget *Owner, bool VisOverfoer, bool Opfoelgning, bool Raabalance, TKolonneOpstillingStateCO *KolonneOpstilling)
    : TfrmQ27Dialog(Owner)
    , FKolonneOpstilling(KolonneOpstilling)
    , FVisOverfoer(VisOverfoer)
    , FOpfoelgning(Opfoelgning)
    , FRaabalance(Raabalance)
{
    setObjectName(QStringLiteral("frmBudgetOpgaver"));
    setWindowTitle(QStringLiteral("Budgetopgaver"));
    setProperty("HelpContext", HelpContext);

    const auto budgetopgaver
        = Q27_CONTROLLER(pocBudgetopgaver).Class<TBudgetOpgaveStateCO>().Session(Q27_SESSION(esBudgetopgaver));
    FOpdateringsAdgang = HarOpdateringsAdgang(QLatin1Char('E'), false);
    OpretMenuer();
    Build(this,
        Column({
                   Row({Q27_CONTROL(lblVisLinjer).Caption(QStringLiteral("Vis linjer:")),
                       Q27_CONTROL(rbAlle).Caption("&Alle"), Q27_CONTROL(rbUdvalgte).Caption("&Udvalgte"), Stretch()}),
                   Q27_CONTROL(gridBudgetopgaver).MinimumSize(1180, 320).Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                   Row({Stretch(), Q27_CONTROL(pbOverfoer).Caption(QString::fromUtf8("Ov&erfør")).NoAutoDefault(),
                       Q27_CONTROL(pbOK).Caption("OK").NoAutoDefault()}),
               })
            .MenuBar(mmMain),
        {budgetopgaver});
    fmErrorPanel->SkjulPanel();
    auto *visning = new QButtonGroup(this);
    visning->addButton(rbAlle);
    visning->addButton(rbUdvalgte);
    rbAlle->setChecked(true);
    connect(rbAlle, &QRadioButton::clicked, this, [this] {
        if (!FVisAlle)
            IndlaesListe(true);
    });
    connect(rbUdvalgte, &QRadioButton::clicked, this, [this] {
        if (FVisAlle)
            IndlaesListe(false);
    });
    pbOverfoer->setVisible(FVisOverfoer);
    connect(pbOverfoer, &QPushButton::clicked, this, [this] { Overfoer(); });
    connect(pbOK, &QPushButton::clicked, this, [this] {
        if (gridBudgetopgaver->UpdateCurrentRow())
            done(Q27ModalResult::mrOk);
    });

    OpretGrid();

    // A form taller or wider than the work area is fitted into it.
    if (const QScreen *skaerm = screen()) {
        const QRect omraade = skaerm->availableGeometry();
        if (minimumSizeHint().height() > omraade.height() - 10)
            setGeometry(x(), 5, width(), omraade.height() - 10);
        if (minimumSizeHint().width() > omraade.width() - 10)
            setGeometry(5, y(), omraade.width() - 10, height());
    }
    SetFirstControl(gridBudgetopgaver);
    SaetGenindlaesning([this] { IndlaesListe(FVisAlle); });
}

TfrmBudgetOpgaver::~TfrmBudgetOpgaver()
{
    pocBudgetopgaver->SetObject(nullptr);
    gridBudgetopgaver->SetKOVLookupObjectController(nullptr);
    gridBudgetopgaver->ClearList();
    TKOVForretningsKlasse::Free(FValgtOpgave);
    delete FAdvarsler;
}

void GemBudgetOpgave(TBudgetOpgaveStateCO *Opgave, TKOVObjectList *&Gemte)
{
    TBudgetFacadeCO *facade = SystemKlasse()->BudgetFacade();
    GemEnGang(
        [&] {
            FreeAndNilObjectList(Gemte);
            TMultiError *spoergsmaal = nullptr;
            Gemte = facade->saveBudgetOpgave(
                BudgetSystemNummer(), SystemKlasse()->aktuelBudgetVersionNr(), Opgave, false, spoergsmaal);
            const std::unique_ptr<TMultiError> frigivSpoergsmaal(spoergsmaal);
            if (!spoergsmaal || spoergsmaal->Count() == 0)
                return;
            FreeAndNilObjectList(Gemte);
            if (!TAdvarselFremviser::VisAdvarsler(spoergsmaal, 0, QString::fromUtf8("Bekræft")))
                return;
            TMultiError *igen = nullptr;
            Gemte = facade->saveBudgetOpgave(
                BudgetSystemNummer(), SystemKlasse()->aktuelBudgetVersionNr(), Opgave, true, igen);
            delete igen;
        },
        [&] {
            FreeAndNilObjectList(Gemte);
            Gemte = facade->budgetOpgaveGemt(BudgetSystemNummer(), Opgave);
            return Gemte != nullptr;
        });
}

void TfrmBudgetOpgaver::OpretMenuer()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    BudgetMenu(mmMain, "mniMenu", QStringLiteral("&Menu"))->menuAction()->setEnabled(false);
    QMenu *rediger = BudgetMenu(mmMain, "mniRediger", QStringLiteral("&Rediger"));
    rediger->menuAction()->setEnabled(FOpdateringsAdgang);
    mniNyBudgetopgave = Handling(this, "mniNyBudgetopgave")
                            .Caption(QStringLiteral("N&y budgetopgave"))
                            .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                            .Menu(rediger)
                            .IFormen()
                            .Kald([this] { NyBudgetOpgave(); });
    mniKopierBudgetopgave = Handling(this, "mniKopierBudgetopgave")
                                .Dialog()
                                .Caption(QStringLiteral("Kopier budgetopgave..."))
                                .Menu(rediger)
                                .IFormen()
                                .Kald([this] { KopierBudgetOpgave(); });
    mniKopierAndenEjendom = Handling(this, "mniKopierAndenEjendom")
                                .Dialog()
                                .Caption(QStringLiteral("Kopier budgetopgave til anden ejendom..."))
                                .Menu(rediger)
                                .IFormen()
                                .Kald([this] { KopierTilAndenEjendom(); });
    mniSletBudgetopgave = Handling(this, "mniSletBudgetopgave")
                              .Dialog()
                              .Caption(QStringLiteral("Slet budgetopgave, alle budgetter"))
                              .Menu(rediger)
                              .IFormen()
                              .Kald([this] { SletBudgetOpgave(); });
    mniFortrydRettelse = Handling(this, "mniFortrydRettelse")
                             .Caption(QStringLiteral("Fortryd rettelse"))
                             .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                             .Menu(rediger)
                             .IFormen()
                             .Kald([this] { FortrydRettelse(); });
    QMenu *vis = BudgetMenu(mmMain, "mniVis", QStringLiteral("&Vis"));
    mniVisAlle = Handling(this, "mniVisAlle")
                     .Caption(QStringLiteral("Vis &alle / Vis udvalgte"))
                     .Shortcut(QKeySequence(Qt::Key_F9))
                     .Menu(vis)
                     .IFormen()
                     .Kald([this] { IndlaesListe(!FVisAlle); });
    mniVisInitDato
        = Handling(this, "mniVisInitDato").Caption(QStringLiteral("Vis i&nit/dato")).Menu(vis).IFormen().Kald([this] {
              VisInitDato();
          });
    QMenu *funktioner = BudgetMenu(mmMain, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniAlternativ = Handling(this, "mniAlternativ")
                        .Dialog()
                        .Caption(QStringLiteral("Alternativ..."))
                        .Menu(funktioner)
                        .IFormen()
                        .Kald([this] { Alternativer(); });
    mniSteder = Handling(this, "mniSteder")
                    .Dialog()
                    .Caption(QStringLiteral("Steder..."))
                    .Menu(funktioner)
                    .IFormen()
                    .Kald([this] { Steder(); });
    BudgetMenu(mmMain, "mniOpsaetning", QString::fromUtf8("&Opsætning"))->menuAction()->setEnabled(false);
    QMenu *hjaelp = BudgetMenu(mmMain, "mniHjaelp", QString::fromUtf8("&Hjælp"));
    acHjaelp->setText(QString::fromUtf8("Hjælp til aktuelt område"));
    hjaelp->addAction(acHjaelp);
    mniHjaelpBudgetopgaver = Handling(this, "mniHjaelpBudgetopgaver")
                                 .Caption(QString::fromUtf8("Hjælp til budgetopgaver"))
                                 .Menu(hjaelp)
                                 .IFormen()
                                 .Kald([] { SystemKlasse()->ShowHelp(HelpContext); });

    pmBudgetopgaver = new QMenu(this);
    pmBudgetopgaver->setObjectName(QStringLiteral("pmBudgetopgaver"));
    const auto popup = [this](const char *Navn, const QString &Caption, QAction *Tvilling) {
        QAction *punkt = pmBudgetopgaver->addAction(Caption);
        punkt->setObjectName(QLatin1String(Navn));
        connect(punkt, &QAction::triggered, Tvilling, &QAction::trigger);
        connect(Tvilling, &QAction::changed, punkt, [punkt, Tvilling] { punkt->setEnabled(Tvilling->isEnabled()); });
    };
    popup("pmiNyBudgetopgave", QStringLiteral("N&y budgetopgave"), mniNyBudgetopgave);
    popup("pmiKopierBudgetopgave", QStringLiteral("Kopier budgetopgave..."), mniKopierBudgetopgave);
    popup("pmiSletBudgetopgave", QStringLiteral("&Slet budgetopgave, alle budgetter"), mniSletBudgetopgave);
    popup("pmiFortrydRettelse", QStringLiteral("&Fortryd rettelse"), mniFortrydRettelse);
    popup("pmiVisInitDato", QStringLiteral("Vis i&nit/dato"), mniVisInitDato);
}

void TfrmBudgetOpgaver::OpretGrid()
{
    TQ27BudgetGrid *grid = gridBudgetopgaver;
    TilfoejKolonner(grid, kBudgetOpgaverKolonner);
    const QStringList maaneder
        = {QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"), QStringLiteral("apr"),
            QStringLiteral("maj"), QStringLiteral("jun"), QStringLiteral("jul"), QStringLiteral("aug"),
            QStringLiteral("sep"), QStringLiteral("okt"), QStringLiteral("nov"), QStringLiteral("dec")};
    for (int i = 0; i < grid->KOVColumns()->Count(); ++i) {
        TObjectColumn *k = grid->KOVColumns()->GetItem(i);
        if (k->PropertyName == QLatin1String("framdn") || k->PropertyName == QLatin1String("tilmdn")) {
            k->ColButtonStyle = cbsCombo;
            k->ComboItems = maaneder;
            k->ComboValues = maaneder;
            k->DropDownCount = 12;
        }
        if (k->PropertyName == QLatin1String("laast") || k->PropertyName.isEmpty())
            k->CheckBoxFramed = true;
    }
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    TUtil::SaetFireCifretAar(grid, QStringLiteral("opfolgningTilDato"));
    grid->SetKOVLookupObjectController(pocBudgetopgaver);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetKOVTitleSort(true);
    grid->SetPopupMenu(pmBudgetopgaver);
    grid->SetKOVEditable(FOpdateringsAdgang);
    grid->SetKOVMaintainEmptyLine(FOpdateringsAdgang && !FOpfoelgning && !FRaabalance);
    grid->setEnabled(FOpdateringsAdgang);

    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, bool &Tilladt) {
        Tilladt = MaaRedigeres(dynamic_cast<TBudgetOpgaveStateCO *>(Obj), Kolonne);
    });
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, QColor &Baggrund, QColor &) {
        CelleFarve(dynamic_cast<TBudgetOpgaveStateCO *>(Obj), Kolonne, Baggrund);
    });
    grid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int, QVariant &Value) {
        if (const auto *opgave = dynamic_cast<TBudgetOpgaveStateCO *>(Obj))
            Value = opgave->kolonneNr() > 0;
    });
    grid->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, TKOVError *&Fejl) {
        auto *opgave = dynamic_cast<TBudgetOpgaveStateCO *>(Obj);
        if (!opgave)
            return;
        if (Kolonne == QLatin1String("laast") && !opgave->laast())
            FLaasOpgave = opgave;
        if (Kolonne == QLatin1String("opfolgningUdvalgt") && opgave->opfolgningUdvalgt()
            && !OpfoelgningsPeriodeLedig(opgave, gridBudgetopgaver->GetObjectList())) {
            opgave->SetopfolgningUdvalgt(false);
            Fejl = TKOVError::CreateCode(QStringLiteral("opfolgningUdvalgt"), SammePeriodeOpfoelgning, QString());
        }
    });
    grid->SetOnKOVNewObjectCreated([](TKOVForretningsKlasse *Obj) {
        if (auto *opgave = dynamic_cast<TBudgetOpgaveStateCO *>(Obj)) {
            opgave->SetalternativNr(0);
            opgave->SetstedNr(0);
        }
    });
    // The padlock of a locked task, in the "Alt." column; darker on the current row.
    grid->SetOnKOVCelleTegnet([this](TKOVForretningsKlasse *Obj, int ACol, int, const QRect &Rect, QPainter &Maler) {
        const auto *opgave = dynamic_cast<TBudgetOpgaveStateCO *>(Obj);
        if (!opgave || !opgave->laast() || ACol != Kolonne(QStringLiteral("alternativNr")))
            return;
        const bool aktuel = opgave == AktuelOpgave();
        const QRect krop(Rect.left() + 6, Rect.bottom() - 18 + 7, 9, 8);
        Maler.save();
        Maler.setRenderHint(QPainter::Antialiasing);
        Maler.setPen(QPen(aktuel ? QColor(120, 0, 0) : QColor(200, 0, 0), 1.5));
        Maler.drawArc(QRect(krop.left() + 1, krop.top() - 6, 7, 10), 0, 180 * 16);
        Maler.fillRect(krop, aktuel ? QColor(120, 0, 0) : QColor(200, 0, 0));
        Maler.restore();
    });
    grid->SetOnKOVCustomTitleSort([this](TObjectColumn *Kolonne, TSortOrder) {
        if (Kolonne)
            TitelKlik(Kolonne->PropertyName);
    });
    grid->RegistrerVisMulighed(QStringLiteral("alternativNr"), [this](TVisMulighederController *) { Alternativer(); });
    grid->RegistrerVisMulighed(QStringLiteral("stedNr"), [this](TVisMulighederController *) { Steder(); });
    grid->SetOnSelectCell([this](QObject *, int, int, bool &) {
        if (FAjourHint)
            FAjourHint->HideHint();
    });
    esBudgetopgaver->SetOnKOVPostCommit([this](QObject *) { GemBudgetOpgave(); });
    VisRaekkefejl(esBudgetopgaver, fmErrorPanel);
}

TBudgetOpgaveStateCO *TfrmBudgetOpgaver::HentBudgetOpgave(bool VisOverfoer, TKOVObjectList *Liste, bool Opfoelgning,
    bool Raabalance, TKOVError *&Fejl, TKolonneOpstillingStateCO *KolonneOpstilling)
{
    Fejl = nullptr;
    const std::unique_ptr<TfrmBudgetOpgaver> dialog(TfrmQ27Dialog::Create<TfrmBudgetOpgaver>(
        ApplicationMainForm(), VisOverfoer, Opfoelgning, Raabalance, KolonneOpstilling));
    dialog->exec();
    TBudgetOpgaveStateCO *valgt = std::exchange(dialog->FValgtOpgave, nullptr);
    Fejl = std::exchange(dialog->FAdvarsler, nullptr);
    if (Liste) {
        TKOVObjectList *alle = nullptr;
        dialog->HentBudgetOpgaver(alle);
        for (int i = 0; alle && i < alle->Count(); ++i) {
            alle->Objects(i)->IncRefCount();
            Liste->Add(alle->Objects(i));
        }
        FreeAndNilObjectList(alle);
    }
    return valgt;
}

bool TfrmBudgetOpgaver::VaelgBudgetOpgave(
    bool VisOverfoer, bool Opfoelgning, bool Raabalance, TKOVError *&Fejl, TKolonneOpstillingStateCO *KolonneOpstilling)
{
    TBudgetOpgaveStateCO *valgt
        = HentBudgetOpgave(VisOverfoer, nullptr, Opfoelgning, Raabalance, Fejl, KolonneOpstilling);
    TKOVForretningsKlasse::Free(valgt);
    return valgt != nullptr;
}

bool TfrmBudgetOpgaver::VisBudgetOpgaver(TKOVError *&Fejl, TKolonneOpstillingStateCO *KolonneOpstilling)
{
    return VaelgBudgetOpgave(false, false, false, Fejl, KolonneOpstilling);
}

bool TfrmBudgetOpgaver::OpfoelgningsPeriodeLedig(const TBudgetOpgaveStateCO *Opgave, const TKOVObjectList *Liste)
{
    for (int i = 0; Opgave && Liste && i < Liste->Count(); ++i) {
        const auto *anden = dynamic_cast<const TBudgetOpgaveStateCO *>(Liste->Objects(i));
        if (!anden || anden->ObjectID() == Opgave->ObjectID())
            continue;
        if (OpgaveDag(anden->opfolgningTilDato()) > 0 && anden->opfolgningUdvalgt()
            && anden->fraaar() == Opgave->fraaar() && anden->framdn() == Opgave->framdn()
            && anden->tilaar() == Opgave->tilaar() && anden->tilmdn() == Opgave->tilmdn()
            && anden->stedNr() == Opgave->stedNr())
            return false;
    }
    return true;
}

void TfrmBudgetOpgaver::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    if (FVist)
        return;
    FVist = true;
    const bool forventet
        = FKolonneOpstilling && FKolonneOpstilling->opgType() == budget::OpgaveType::FORVENTETRESULTATOPGAVE;
    IndlaesListe(!(FOpfoelgning || forventet));
    BredTilHeleKolonner(this, gridBudgetopgaver);
    PositionerPaaKolonne();
    // The follow-up's own task is found among the loaded rows, so the preselection takes effect.
    if (FOpfoelgning && !FKolonneOpstilling)
        PositionerPaaOpfoelgning();
}

void TfrmBudgetOpgaver::HentBudgetOpgaver(TKOVObjectList *&Opgaver)
{
    KaldOgVisFejl(fmErrorPanel, [&Opgaver] {
        FreeAndNilObjectList(Opgaver);
        Opgaver = ListBudgetOpgaver();
    });
}

void TfrmBudgetOpgaver::IndlaesListe(bool VisAlle)
{
    TKOVObjectList *opgaver = nullptr;
    const auto frigiv = qScopeGuard([&opgaver] { FreeAndNilObjectList(opgaver); });
    HentBudgetOpgaver(opgaver);
    if (opgaver && !VisAlle) {
        for (int i = opgaver->Count() - 1; i >= 0; --i) {
            auto *o = static_cast<TBudgetOpgaveStateCO *>(opgaver->Objects(i));
            if (!o->opfolgningUdvalgt()) {
                opgaver->Delete(i);
                o->Free();
            }
        }
    }
    gridBudgetopgaver->GenindlaesListe(opgaver);
    rbAlle->setChecked(VisAlle);
    rbUdvalgte->setChecked(!VisAlle);
    FVisAlle = VisAlle;
    SorterStandard();
}

void TfrmBudgetOpgaver::SorterStandard()
{
    SorterBudgetOpgaver(gridBudgetopgaver->GetObjectList(), QStringLiteral("alternativNr"), false);
    gridBudgetopgaver->RedrawList();
}

void TfrmBudgetOpgaver::TitelKlik(const QString &Egenskab)
{
    if (Egenskab.isEmpty())
        return;
    FSorteringFaldende = Egenskab == FSorteringsKolonne ? !FSorteringFaldende : false;
    FSorteringsKolonne = Egenskab;
    SorterBudgetOpgaver(gridBudgetopgaver->GetObjectList(), Egenskab, FSorteringFaldende);
    gridBudgetopgaver->RedrawList();
}

void TfrmBudgetOpgaver::GaaTilRaekke(int Index)
{
    gridBudgetopgaver->setFocus();
    gridBudgetopgaver->GotoCell(1, gridBudgetopgaver->FixedRows() + Index);
}

void TfrmBudgetOpgaver::PositionerPaaKolonne()
{
    if (!gridBudgetopgaver->isEnabled() || !FKolonneOpstilling)
        return;
    const TKolonneOpstillingStateCO *k = FKolonneOpstilling;
    const int kolonneFra = OpgaveDag(k->budgetPeriodeFra());
    const int kolonneTil = OpgaveDag(k->budgetOpfolgPeriodeTil()) > 0 ? OpgaveDag(k->budgetOpfolgPeriodeTil())
                                                                      : OpgaveDag(k->budgetPeriodeTil());
    const TKOVObjectList *liste = gridBudgetopgaver->GetObjectList();
    int fundet = -1;
    for (int i = 0; liste && i < liste->Count(); ++i) {
        const auto *o = static_cast<const TBudgetOpgaveStateCO *>(liste->Objects(i));
        const int til
            = OpgaveDag(o->opfolgningTilDato()) > 0 ? OpgaveDag(o->opfolgningTilDato()) : OpgaveDag(o->tilDato());
        const bool sted = o->stedNr() == k->stedNr() || (!OpgaveHarSted(o) && k->stedNr() == -1);
        if (OpgaveDag(o->fraDato()) != kolonneFra || til != kolonneTil || !sted)
            continue;
        fundet = i;
        if (o->alternativNr() == k->alternativNr())
            break;
    }
    if (fundet >= 0)
        GaaTilRaekke(fundet);
}

void TfrmBudgetOpgaver::PositionerPaaOpfoelgning()
{
    const TKOVObjectList *liste = gridBudgetopgaver->GetObjectList();
    int fundet = -1;
    qint64 stoerst = 0;
    for (int i = 0; liste && i < liste->Count(); ++i) {
        const auto *o = static_cast<const TBudgetOpgaveStateCO *>(liste->Objects(i));
        if (fundet < 0 || o->opfolgningTimeStamp_Key() > stoerst) {
            fundet = i;
            stoerst = o->opfolgningTimeStamp_Key();
        }
    }
    if (fundet >= 0)
        GaaTilRaekke(fundet);
}

int TfrmBudgetOpgaver::Kolonne(const QString &Egenskab) const
{
    for (int c = 0; c < gridBudgetopgaver->ColCount(); ++c) {
        const TObjectColumn *k = gridBudgetopgaver->GetColumnByGridCol(c);
        if (k && k->PropertyName == Egenskab)
            return c;
    }
    return -1;
}

bool TfrmBudgetOpgaver::Redigerbar() const
{
    return FOpdateringsAdgang && !FRaabalance;
}

bool TfrmBudgetOpgaver::LaasMaaAendres(const TBudgetOpgaveStateCO *Opgave) const
{
    const int brugertype = SystemKlasse()->aktuelBrugertype();
    if (brugertype > 440)
        return false;
    if (brugertype >= 30 && Opgave->laast() && !Opgave->laastAfAktuelBruger())
        return false;
    if (!OpgaveHarSted(Opgave))
        return true;
    // A task of a place follows the lock of the task without a place for its alternative and year.
    const TKOVObjectList *liste = gridBudgetopgaver->GetObjectList();
    for (int i = 0; liste && i < liste->Count(); ++i) {
        const auto *o = static_cast<const TBudgetOpgaveStateCO *>(liste->Objects(i));
        if (o != Opgave && !OpgaveHarSted(o) && !TKOVCorbaObject::IsNewID(o)
            && o->alternativNr() == Opgave->alternativNr() && o->fraaar() == Opgave->fraaar())
            return false;
    }
    return true;
}

bool TfrmBudgetOpgaver::MaaRedigeres(const TBudgetOpgaveStateCO *Opgave, const QString &Egenskab) const
{
    if (!Opgave || !Redigerbar())
        return false;
    if (Egenskab == QLatin1String("laast"))
        return LaasMaaAendres(Opgave);
    static const QStringList altid = {QStringLiteral("opfolgningUdvalgt"), QStringLiteral("opfolgningTilDato"),
        QStringLiteral("overskrift"), QStringLiteral("underOverskrift")};
    if (altid.contains(Egenskab))
        return true;
    static const QStringList ny = {
        QStringLiteral("alternativNr"), QStringLiteral("stedNr"), QStringLiteral("framdn"), QStringLiteral("fraaar")};
    return TKOVCorbaObject::IsNewID(Opgave) && ny.contains(Egenskab);
}

void TfrmBudgetOpgaver::CelleFarve(const TBudgetOpgaveStateCO *Opgave, const QString &Egenskab, QColor &Baggrund) const
{
    if (!Opgave)
        return;
    if (!Redigerbar()) {
        Baggrund = kOpgaveGraa;
        return;
    }
    const bool opfoelgningsCelle
        = Egenskab == QLatin1String("opfolgningTilDato") || Egenskab == QLatin1String("opfolgningUdvalgt");
    if (FOpfoelgning) {
        if (!opfoelgningsCelle || !MaaRedigeres(Opgave, Egenskab))
            Baggrund = kOpgaveGraa;
        return;
    }
    if (Egenskab == QLatin1String("alternativNr") || Egenskab == QLatin1String("stedNr")) {
        Baggrund = kOpgaveLookup;
        return;
    }
    if (TKOVCorbaObject::IsNewID(Opgave)) {
        static const QStringList beregnet
            = {QStringLiteral("ajourDato"), QStringLiteral("ajourIni"), QStringLiteral("alternativTekst"),
                QStringLiteral("stedTekst"), QStringLiteral("tilmdn"), QStringLiteral("tilaar")};
        if (beregnet.contains(Egenskab))
            Baggrund = kOpgaveNyBeregnet;
        return;
    }
    if (Egenskab == QLatin1String("laast")) {
        if (!LaasMaaAendres(Opgave))
            Baggrund = kOpgaveGraa;
        return;
    }
    if (!opfoelgningsCelle && Egenskab != QLatin1String("overskrift") && Egenskab != QLatin1String("underOverskrift"))
        Baggrund = kOpgaveGraa;
}

TBudgetOpgaveStateCO *TfrmBudgetOpgaver::AktuelOpgave() const
{
    return dynamic_cast<TBudgetOpgaveStateCO *>(pocBudgetopgaver->CurrentObject());
}

void TfrmBudgetOpgaver::NyBudgetOpgave()
{
    if (!Redigerbar() || FOpfoelgning)
        return;
    TKOVForretningsKlasse *aktuel = gridBudgetopgaver->GetCurrentObject();
    if (aktuel && TKOVCorbaObject::IsNewID(aktuel) && !gridBudgetopgaver->IsRowModified())
        return;
    if (!gridBudgetopgaver->UpdateCurrentRow())
        return;
    TBudgetOpgaveStateCO *ny = CreateNew<TBudgetOpgaveStateCO>();
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    const TKOVObjectList *liste = gridBudgetopgaver->GetObjectList();
    const int index = liste->IsEmpty()
        ? 0
        : std::min(gridBudgetopgaver->Row() - gridBudgetopgaver->FixedRows() + 1, liste->Count());
    gridBudgetopgaver->DoNewObjectCreated(ny);
    gridBudgetopgaver->InsertObject(ny, index, true, true);
    gridBudgetopgaver->setFocus();
    gridBudgetopgaver->GaaTilKolonne(QStringLiteral("alternativNr"));
}

void TfrmBudgetOpgaver::FortrydRettelse()
{
    gridBudgetopgaver->CancelCellEdit();
    if (TBudgetOpgaveStateCO *opgave = AktuelOpgave(); opgave && TKOVCorbaObject::IsNewID(opgave)) {
        opgave->SetalternativNr(0);
        opgave->SetstedNr(0);
    }
    gridBudgetopgaver->RedrawCurrentRow();
    fmErrorPanel->RydFejl();
}

void TfrmBudgetOpgaver::GemBudgetOpgave()
{
    fmErrorPanel->RydFejl();
    TBudgetOpgaveStateCO *opgave = AktuelOpgave();
    if (!opgave)
        return;
    if (!opgave->Validate()) {
        VisFejl(fmErrorPanel, opgave->Error(), opgave);
        return;
    }
    const bool laastOp = std::exchange(FLaasOpgave, nullptr) == opgave && !opgave->laast();
    if (laastOp) {
        QString tekst;
        SystemKlasse()->GetServerErrorText(LaasOpSpoergsmaal, tekst);
        QString svar;
        TfrmShowMessage::VisBekraeftDialog(QStringLiteral("&Ok"), QStringLiteral("&Anuller"), tekst, svar);
        if (svar != QLatin1String("&Ok")) {
            opgave->Setlaast(true);
            gridBudgetopgaver->RedrawCurrentRow();
            return;
        }
    }
    if (TKOVCorbaObject::IsNewID(opgave))
        opgave->SetopgType(budget::OpgaveType::BUDGETOPGAVE);
    TKOVObjectList *gemte = nullptr;
    const auto frigiv = qScopeGuard([&gemte] { FreeAndNilObjectList(gemte); });
    const bool gemt = KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            ::GemBudgetOpgave(opgave, gemte);
        },
        {.Ryd = true, .Obj = opgave, .KastUdenFejl = false});
    if (!gemt)
        return;
    if (!gemte) {
        FortrydRettelse();
        return;
    }
    const TKOVObjectList *liste = gridBudgetopgaver->GetObjectList();
    for (int i = 0; i < gemte->Count(); ++i) {
        auto *svar = static_cast<TBudgetOpgaveStateCO *>(gemte->Objects(i));
        if (TBudgetOpgaveStateCO *vist = OpgaveMedId(liste, svar->ObjectID())) {
            vist->SetkolonneNr(svar->kolonneNr());
            vist->Setlaast(svar->laast());
        } else {
            gridBudgetopgaver->DoNewObjectCreated(svar);
            gridBudgetopgaver->AddObject(svar, false);
        }
    }
    gridBudgetopgaver->RedrawList();
    gridBudgetopgaver->setFocus();
}

bool TfrmBudgetOpgaver::GemOpfoelgningTilDato(TBudgetOpgaveStateCO *Opgave)
{
    TBudgetFacadeCO *facade = SystemKlasse()->BudgetFacade();
    return KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            TMultiError *spoergsmaal = nullptr;
            TMultiError *advarsler = nullptr;
            facade->saveBudgetOpfolgningTimeStampTilDato(BudgetSystemNummer(), Opgave->ObjectID(), spoergsmaal, false,
                true, advarsler, SystemKlasse()->aktuelBudgetVersionNr());
            const std::unique_ptr<TMultiError> frigivSpoergsmaal(spoergsmaal);
            delete std::exchange(FAdvarsler, advarsler);
            if (spoergsmaal && spoergsmaal->Count() > 0) {
                if (!TAdvarselFremviser::VisAdvarsler(spoergsmaal, 0, QString::fromUtf8("Bekræft")))
                    return false;
                delete std::exchange(FAdvarsler, nullptr);
                TMultiError *igen = nullptr;
                advarsler = nullptr;
                facade->saveBudgetOpfolgningTimeStampTilDato(BudgetSystemNummer(), Opgave->ObjectID(), igen, true,
                    false, advarsler, SystemKlasse()->aktuelBudgetVersionNr());
                delete igen;
                FAdvarsler = advarsler;
            }
            return true;
        },
        {.Ryd = true, .Obj = Opgave, .Fokus = gridBudgetopgaver, .KastUdenFejl = false})
        .value_or(false);
}

void TfrmBudgetOpgaver::Overfoer()
{
    if (!gridBudgetopgaver->UpdateCurrentRow())
        return;
    TBudgetOpgaveStateCO *kandidat = AktuelOpgave();
    if (!kandidat || TKOVCorbaObject::IsNewID(kandidat))
        return;
    fmErrorPanel->RydFejl();
    const bool forventet
        = FKolonneOpstilling && FKolonneOpstilling->opgType() == budget::OpgaveType::FORVENTETRESULTATOPGAVE;
    if (forventet && OpgaveDag(kandidat->opfolgningTilDato()) == 0) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(
            QString(), 0, QString::fromUtf8("Der kan kun vælges en budgetopgave med dato i til-dato!")));
        VisFejl(fmErrorPanel, fejl.get());
        return;
    }
    if (FOpfoelgning || forventet) {
        if (!kandidat->opfolgningUdvalgt()) {
            const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(
                QString(), 0, QString::fromUtf8("Der kan kun vælges en budgetopgave med markering!")));
            VisFejl(fmErrorPanel, fejl.get());
            return;
        }
        if (!OpfoelgningsPeriodeLedig(kandidat, gridBudgetopgaver->GetObjectList())) {
            VisFejl(fmErrorPanel, SammePeriodeOpfoelgning);
            return;
        }
        if (FOpfoelgning && !GemOpfoelgningTilDato(kandidat))
            return;
    }
    kandidat->IncRefCount();
    TKOVForretningsKlasse::Free(std::exchange(FValgtOpgave, kandidat));
    done(Q27ModalResult::mrOk);
}

void TfrmBudgetOpgaver::SletBudgetOpgave()
{
    if (!Redigerbar() || FOpfoelgning)
        return;
    TBudgetOpgaveStateCO *opgave = AktuelOpgave();
    if (!opgave || !OpgaveHarSted(opgave))
        return;
    fmErrorPanel->RydFejl();
    if (TKOVCorbaObject::IsNewID(opgave)) {
        FortrydRettelse();
        return;
    }
    if (!TfrmBudgetSuper::AdvarselMedParametre(opgave->kolonneNr() > 0 ? SletIKolonneSpoergsmaal : SletSpoergsmaal, {}))
        return;
    TKOVObjectList *slettede = nullptr;
    const auto frigiv = qScopeGuard([&slettede] { FreeAndNilObjectList(slettede); });
    const QString id = opgave->ObjectID();
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                slettede = SystemKlasse()->BudgetFacade()->deleteBudgetOpgave(
                    BudgetSystemNummer(), SystemKlasse()->aktuelBudgetVersionNr(), id);
            },
            {.Ryd = true, .KastUdenFejl = false}))
        return;
    gridBudgetopgaver->CancelCellEdit();
    esBudgetopgaver->Rollback();
    for (int i = 0; slettede && i < slettede->Count(); ++i) {
        if (TBudgetOpgaveStateCO *vist
            = OpgaveMedId(gridBudgetopgaver->GetObjectList(), slettede->Objects(i)->ObjectID()))
            gridBudgetopgaver->RemoveObject(vist);
    }
    const TKOVObjectList *liste = gridBudgetopgaver->GetObjectList();
    bool tom = true;
    for (int i = 0; liste && i < liste->Count() && tom; ++i)
        tom = TKOVCorbaObject::IsNewID(liste->Objects(i));
    if (tom)
        IndlaesListe(true);
    gridBudgetopgaver->RedrawList();
}

void TfrmBudgetOpgaver::KopierBudgetOpgave()
{
    if (!Redigerbar() || FOpfoelgning || !gridBudgetopgaver->UpdateCurrentRow())
        return;
    TBudgetOpgaveStateCO *opgave = AktuelOpgave();
    if (!opgave || opgave->fraaar() <= 0 || TKOVCorbaObject::IsNewID(opgave))
        return;
    if (TfrmBudgetKopi::VisForOpgave(this, opgave)) {
        gridBudgetopgaver->ClearList();
        IndlaesListe(true);
    }
}

void TfrmBudgetOpgaver::KopierTilAndenEjendom()
{
    const int brugertype = SystemKlasse()->aktuelBrugertype();
    if (brugertype != 10 && brugertype != 12 && brugertype != 20 && brugertype != 21)
        return;
    if (!gridBudgetopgaver->UpdateCurrentRow())
        return;
    const TBudgetOpgaveStateCO *opgave = AktuelOpgave();
    if (TfrmBudgetKopiAndenEjendom::Vis(this, opgave ? opgave->ObjectID() : QString())) {
        gridBudgetopgaver->ClearList();
        IndlaesListe(true);
    }
}

void TfrmBudgetOpgaver::Alternativer()
{
    TBudgetOpgaveStateCO *opgave = AktuelOpgave();
    const bool vaelg = opgave && TKOVCorbaObject::IsNewID(opgave) && gridBudgetopgaver->HarFokus()
        && gridBudgetopgaver->GetCurrentColumn()
        && gridBudgetopgaver->GetCurrentColumn()->PropertyName == QLatin1String("alternativNr");
    if (!vaelg) {
        TfrmAlternativ::Vis();
        IndlaesListe(true);
        return;
    }
    TAlternativStateCO *alternativ = TfrmAlternativ::Vaelg();
    if (!alternativ)
        return;
    const auto frigiv = qScopeGuard([alternativ] { TKOVForretningsKlasse::Free(alternativ); });
    gridBudgetopgaver->SaetValgtVaerdi(esBudgetopgaver, QStringLiteral("alternativNr"), [opgave, alternativ] {
        opgave->SetalternativNr(alternativ->alternativNr());
        opgave->SetalternativTekst(alternativ->alternativTekst());
    });
}

void TfrmBudgetOpgaver::Steder()
{
    TBudgetOpgaveStateCO *opgave = AktuelOpgave();
    const bool vaelg = opgave && TKOVCorbaObject::IsNewID(opgave) && gridBudgetopgaver->HarFokus()
        && gridBudgetopgaver->GetCurrentColumn()
        && gridBudgetopgaver->GetCurrentColumn()->PropertyName == QLatin1String("stedNr");
    TKOVForretningsKlasse *sted = nullptr;
    bool aendret = false;
    if (!TfrmSteder::VaelgSted(this, nullptr, vaelg, false, QLatin1Char('E'), sted, aendret) || !sted)
        return;
    const auto frigiv = qScopeGuard([sted] { TKOVForretningsKlasse::Free(sted); });
    if (!vaelg)
        return;
    gridBudgetopgaver->SaetValgtVaerdi(esBudgetopgaver, QStringLiteral("stedNr"), [opgave, sted] {
        opgave->SetstedNr(sted->GetPropertyByName(QStringLiteral("kodeSted")).toInt());
        opgave->SetstedTekst(sted->GetPropertyByName(QStringLiteral("tekstSted")).toString());
    });
}

void TfrmBudgetOpgaver::VisInitDato()
{
    const TBudgetOpgaveStateCO *opgave = AktuelOpgave();
    if (!opgave)
        return;
    if (!FAjourHint)
        FAjourHint = std::make_unique<TKOVHintWindow>(this);
    const QString tekst = QString::fromUtf8("Ajourført af:") + QLatin1Char('\n') + opgave->ajourIni() + QLatin1Char(' ')
        + opgave->ajourDato()->AsString();
    const QRect celle = gridBudgetopgaver->CellRect(gridBudgetopgaver->Col(), gridBudgetopgaver->Row());
    FAjourHint->ShowHint(gridBudgetopgaver, 800, tekst, celle.top());
}

bool TfrmBudgetOpgaver::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_Escape && FAjourHint && FAjourHint->HintWindow()
        && FAjourHint->HintWindow()->isVisible()) {
        FAjourHint->HideHint();
        return true;
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

void TfrmBudgetOpgaver::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const TBudgetOpgaveStateCO *opgave = AktuelOpgave();
    const bool redigerer = Redigerbar() && !FOpfoelgning;
    mniNyBudgetopgave->setEnabled(redigerer);
    mniFortrydRettelse->setEnabled(redigerer);
    mniSletBudgetopgave->setEnabled(redigerer && opgave && opgave->opgType() == budget::OpgaveType::BUDGETOPGAVE
        && OpgaveHarSted(opgave) && !opgave->laast());
    mniKopierBudgetopgave->setEnabled(redigerer && gridBudgetopgaver->HarFokus());
    const int brugertype = SystemKlasse()->aktuelBrugertype();
    mniKopierAndenEjendom->setEnabled(brugertype == 10 || brugertype == 12 || brugertype == 20 || brugertype == 21);
    // The headings are passed over by the cursor, except while a new task is typed.
    const bool nyOpgave = opgave && TKOVCorbaObject::IsNewID(opgave) && gridBudgetopgaver->HarFokus();
    for (int i = 0; i < gridBudgetopgaver->KOVColumns()->Count(); ++i) {
        TObjectColumn *k = gridBudgetopgaver->KOVColumns()->GetItem(i);
        if (k->PropertyName == QLatin1String("overskrift") || k->PropertyName == QLatin1String("underOverskrift"))
            k->Omit = !nyOpgave;
    }
    TSplitterController::OpdaterFejlpanelOgGrid(gridBudgetopgaver, nullptr, fmErrorPanel);
}

bool TfrmBudgetOpgaver::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
