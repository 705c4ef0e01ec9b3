#include "modules/budget/forms/FKonteringKontoInterval.h"

#include <memory>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/KonteringKontoIntervalStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

const QString kFra = QStringLiteral("kontoNummerFra");
const QString kTil = QStringLiteral("kontoNummerTil");

const TQ27Kolonne kIntervalKolonner[] = {
    {"Kontointerval", "Fra", "kontoNummerFra", tyEmbedded, 90, 7, 0, 0, taLeftJustify, true},
    {"-", "Til", "kontoNummerTil", tyEmbedded, 90, 7, 0, 0, taLeftJustify, true},
};

bool HarRet()
{
    return HarOpdateringsAdgang(QLatin1Char('K'), false);
}

} // namespace

TfrmKonteringKontoInterval::TfrmKonteringKontoInterval(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmKonteringKontoInterval"));
    setWindowTitle(QStringLiteral("KontoInterval"));
    setSizeGripEnabled(true);
    esMain = new TKOVEditSession(this);
    esMain->setObjectName(QStringLiteral("esMain"));
    pocKontoInterval = new TKOVObjectController(this);
    pocKontoInterval->setObjectName(QStringLiteral("pocKontoInterval"));
    pocKontoInterval->SetKOVClassType(QStringLiteral("TKonteringKontoIntervalStateCO"));
    pocKontoInterval->SetKOVEditSession(esMain);

    Build(this,
        Column({
            Q27_CONTROL(grKontoInterval).MinimumSize(240, 240).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Q27_CONTROL(pbHjaelp).Caption("&Hjælp").NoAutoDefault(), Stretch(),
                Q27_CONTROL(btnOK).Caption("OK").Default()}),
        }));
    fmErrorPanel->SkjulPanel();

    pmKontoInterval = new QMenu(this);
    pmKontoInterval->setObjectName(QStringLiteral("pmKontoInterval"));
    pmiNy = TilfoejMenupunkt(
        this, pmKontoInterval, "pmiNy", QStringLiteral("&Ny kotointerval"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    pmiSlet = TilfoejMenupunkt(this, pmKontoInterval, "pmiSlet", QStringLiteral("&Slet kontointerval"),
        QKeySequence(Qt::CTRL | Qt::Key_Delete));
    pmiFortryd = TilfoejMenupunkt(
        this, pmKontoInterval, "pmiFortryd", QStringLiteral("&Fortryd rettelse"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(pmiNy, &QAction::triggered, this, [this] { pmiNyClick(); });
    connect(pmiSlet, &QAction::triggered, this, [this] { pmiSletClick(); });
    connect(pmiFortryd, &QAction::triggered, this, [this] { pmiFortrydClick(); });

    TQ27Grid *grid = grKontoInterval;
    TilfoejKolonner(grid, kIntervalKolonner);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocKontoInterval);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(HarRet());
    grid->SetKOVMultipleNewObjects(false);
    grid->SetPopupMenu(pmKontoInterval);
    grid->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
        Tilladt = HarRet() && (Egenskab == kFra || Egenskab == kTil);
    });
    grid->SetOnKOVCellColors([](TKOVForretningsKlasse *, const QString &Egenskab, QColor &Baggrund, QColor &) {
        Baggrund = Egenskab == kFra || Egenskab == kTil ? kOpslag : kIkkeRedigerbar;
    });
    grid->SetOnSelectCell(
        [this](QObject *, int, int, bool &) { QTimer::singleShot(0, this, [this] { UpdateControlStates(); }); });
    for (const QString &egenskab : {kFra, kTil})
        grid->RegistrerVisMulighed(egenskab, [this](TVisMulighederController *) { KontoplanOpslag(); });

    esMain->SetOnKOVPostCommit([this](QObject *) {
        if (TKonteringKontoIntervalStateCO *interval = AktueltInterval()) {
            const TTimeglas timeglas;
            SystemKlasse()->BudgetFacade()->saveKonteringKontoInterval(interval, FKonteringId);
        }
        fmErrorPanel->RydFejl();
        FAendret = true;
        QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
    });
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        VisFejl(fmErrorPanel, Fejl, Obj);
        UpdateControlStates();
        Handled = true;
    });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [this] { SystemKlasse()->ShowFormHelp(this); });
    resize(475, 366);
    SetFirstControl(grKontoInterval);
}

TfrmKonteringKontoInterval::~TfrmKonteringKontoInterval()
{
    pocKontoInterval->SetObject(nullptr);
    grKontoInterval->SetKOVLookupObjectController(nullptr);
    grKontoInterval->ClearList();
}

bool TfrmKonteringKontoInterval::Vis(const QString &KonteringId)
{
    const std::unique_ptr<TfrmKonteringKontoInterval> dialog(
        TfrmQ27Dialog::Create<TfrmKonteringKontoInterval>(ApplicationMainForm()));
    dialog->Aabn(KonteringId);
    dialog->exec();
    return dialog->Aendret();
}

void TfrmKonteringKontoInterval::Aabn(const QString &KonteringId)
{
    FKonteringId = KonteringId;
    TKOVObjectList *liste = nullptr;
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    KaldOgVisFejl(fmErrorPanel, [this, &liste] {
        const TTimeglas timeglas;
        liste = MedGenforsoeg(
            [this] { return SystemKlasse()->BudgetFacade()->listKonteringKontoIntervaller(FKonteringId); });
    });
    grKontoInterval->GenindlaesListe(liste);
    grKontoInterval->GotoCell(0, grKontoInterval->FixedRows());
    FAendret = false;
    QTimer::singleShot(0, grKontoInterval, [this] { grKontoInterval->setFocus(); });
    UpdateControlStates();
}

TKonteringKontoIntervalStateCO *TfrmKonteringKontoInterval::AktueltInterval() const
{
    return dynamic_cast<TKonteringKontoIntervalStateCO *>(pocKontoInterval->CurrentObject());
}

void TfrmKonteringKontoInterval::UpdateControlStates()
{
    const TKonteringKontoIntervalStateCO *interval = AktueltInterval();
    const bool gemt = interval && !TKOVCorbaObject::IsNewID(interval);
    const bool muligt = HarRet() && !fmErrorPanel->HarFejl();
    pmiSlet->setEnabled(gemt && muligt);
    pmiNy->setEnabled((!interval || gemt) && muligt);
    pmiFortryd->setEnabled(HarRet());
    grKontoInterval->SetKOVMaintainEmptyLine(HarRet());
    fmErrorPanel->setVisible(fmErrorPanel->HarLinier());
}

void TfrmKonteringKontoInterval::KontoplanOpslag()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    const TObjectColumn *kolonne = grKontoInterval->GetColumnByGridCol(grKontoInterval->Col());
    const QString egenskab = kolonne ? kolonne->PropertyName : QString();
    TKonteringKontoIntervalStateCO *interval = AktueltInterval();
    const bool overfoer = interval && HarRet() && (egenskab == kFra || egenskab == kTil);
    const std::unique_ptr<TQ27KontoNr> konto(
        TModulDialoger::Kontoplan().VaelgKontonummer(grKontoInterval->GetKolonneTekst(egenskab), overfoer));
    if (!konto || !overfoer || AktueltInterval() != interval)
        return;
    {
        const TKOVSessionScope session(esMain);
        (egenskab == kFra ? interval->kontoNummerFra() : interval->kontoNummerTil())->Assign(konto.get());
    }
    grKontoInterval->SetRowModified();
    grKontoInterval->RedrawCurrentRow();
}

void TfrmKonteringKontoInterval::pmiNyClick()
{
    UpdateControlStates();
    if (!pmiNy->isEnabled() || !grKontoInterval->UpdateCurrentRow())
        return;
    auto *ny = CreateNew<TKonteringKontoIntervalStateCO>();
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    const int fast = grKontoInterval->FixedRows();
    int index = 0;
    if (!grKontoInterval->GetObjectList()->IsEmpty())
        index = grKontoInterval->Row() == grKontoInterval->RowCount() - 1 ? grKontoInterval->Row() - fast
                                                                          : grKontoInterval->Row() - fast + 1;
    grKontoInterval->DoNewObjectCreated(ny);
    grKontoInterval->InsertObject(ny, index, true, true);
    grKontoInterval->setFocus();
}

void TfrmKonteringKontoInterval::pmiSletClick()
{
    UpdateControlStates();
    TKonteringKontoIntervalStateCO *interval = AktueltInterval();
    if (!pmiSlet->isEnabled() || !interval)
        return;
    interval->IncRefCount();
    const auto frigiv = qScopeGuard([interval] { TKOVForretningsKlasse::Free(interval); });
    grKontoInterval->CancelCellEdit();
    esMain->Rollback();
    if (!KaldOgVisFejl(fmErrorPanel, [interval] {
            const TTimeglas timeglas;
            SystemKlasse()->BudgetFacade()->deleteKonteringKontoInterval(interval);
        }))
        return;
    grKontoInterval->RemoveObject(interval);
    fmErrorPanel->RydFejl();
    FAendret = true;
    grKontoInterval->setFocus();
    UpdateControlStates();
}

void TfrmKonteringKontoInterval::pmiFortrydClick()
{
    grKontoInterval->CancelCellEdit();
    grKontoInterval->RedrawCurrentRow();
    fmErrorPanel->RydFejl();
}

void TfrmKonteringKontoInterval::btnOKClick()
{
    if (grKontoInterval->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}
