#include "modules/kontoplan/forms/FProdGrensOverskriftslinieDialog.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/bankdata/forms/BankdataOpsaetning.h"
#include "modules/kontoplan/forms/Niveau.h"
#include "modules/kontoplan/forms/OverskriftsDialogController.h"
#include "modules/kontoplan/forms/ProdGrensOverskrift.h"
#include "modules/kontoplanovrige/businessclasses/ProduktionsgrenOverskriftStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

const QString kFra = QStringLiteral("fraProduktionsGren");
const QString kTekst = QStringLiteral("overskriftsTekst");

const QColor kEgetNiveau(0, 0x80, 0);
const QColor kIkkeRedigerbar(0xEA, 0xEA, 0xEA);

int EjerNiveau(const TProduktionsgrenOverskriftStateCO *Linie)
{
    return static_cast<int>(Linie->kontoNiveau());
}

} // namespace

TProdGrensOverskriftsliniedialog::TProdGrensOverskriftsliniedialog(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("ProdGrensOverskriftsliniedialog"));
    setWindowTitle(QStringLiteral("Overskriftslinier"));
    setProperty("HelpContext", HelpContext);

    es = new TKOVEditSession(this);
    es->setObjectName(QStringLiteral("es"));
    es->SetKOVPerformValidate(true);
    poc = new TKOVObjectController(this);
    poc->setObjectName(QStringLiteral("poc"));
    poc->SetKOVClassType(QStringLiteral("TProduktionsgrenOverskriftStateCO"));
    poc->SetKOVEditSession(es);
    reqFokusFoersteKolonne = new TKOVRequestHandler(this);
    reqFokusFoersteKolonne->setObjectName(QStringLiteral("reqFokusFoersteKolonne"));
    reqFokusFoersteKolonne->SetOnKOVExecute([this](QObject *) { grOverskriftslinier->GaaTilKolonne(kFra); });

    Build(this,
        Column({
            Q27_CONTROL(lblFraKonto),
            Q27_CONTROL(grOverskriftslinier).MinimumSize(580, 260).Stretch(1),
            Q27_CONTROL(lblTilKonto),
            Row({Stretch(), Q27_CONTROL(btnLuk).Caption("L&uk").Default(),
                Q27_CONTROL(btnHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
            Q27_CONTROL(frameErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }));
    frameErrorPanel->SkjulPanel();

    pmOverskriftslinier = new QMenu(this);
    pmOverskriftslinier->setObjectName(QStringLiteral("pmOverskriftslinier"));
    mniNylinie = BankdataOpsaetning::Punkt(
        this, pmOverskriftslinier, "mniNylinie", QStringLiteral("Ny linie"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    mniSletLinie = BankdataOpsaetning::Punkt(this, pmOverskriftslinier, "mniSletLinie", QStringLiteral("Slet linie"),
        QKeySequence(Qt::CTRL | Qt::Key_Delete));
    mniFortrydRettelser = BankdataOpsaetning::Punkt(this, pmOverskriftslinier, "mniFortrydRettelser",
        QStringLiteral("&Fortryd rettelser"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(mniNylinie, &QAction::triggered, this, [this] { NyLinie(); });
    connect(mniSletLinie, &QAction::triggered, this, [this] { SletLinie(); });
    connect(mniFortrydRettelser, &QAction::triggered, this, [this] { Fortryd(); });

    OpretKolonner();

    es->SetOnKOVPreCommit([this](QObject *) { GemLinier(); });
    es->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        VisFejl(Error ? Error : (Obj ? Obj->Error() : nullptr));
        Handled = true;
    });
    poc->SetOnKOVChange([this](QObject *) { QTimer::singleShot(0, this, [this] { OpdaterMenu(); }); });

    connect(btnLuk, &QPushButton::clicked, this, [this] { Luk(); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(grOverskriftslinier);
}

TProdGrensOverskriftsliniedialog::~TProdGrensOverskriftsliniedialog()
{
    poc->SetObject(nullptr);
    grOverskriftslinier->SetKOVLookupObjectController(nullptr);
    grOverskriftslinier->ClearList();
}

void TProdGrensOverskriftsliniedialog::OpretKolonner()
{
    static const TQ27Kolonne kolonner[] = {
        {"Nr.", "", "fraProduktionsGren", tyInteger, 75, 4, 4, 0, taRightJustify, true},
        {"Overskrift", "", "overskriftsTekst", tyString, 480, 50, 0, 0, taLeftJustify, true},
    };
    TQ27Grid *grid = grOverskriftslinier;
    TilfoejKolonner(grid, kolonner);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(poc);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(!SystemKlasse()->readAdgang());
    grid->SetKOVMaintainEmptyLine(true);
    grid->SetKOVVisitStrategy(vs_All_NL);
    grid->SetPopupMenu(pmOverskriftslinier);

    grid->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) {
        if (FController && FController->DialogController())
            FController->DialogController()->SaetNyLinie(Obj);
        reqFokusFoersteKolonne->PostRequest(nullptr);
    });
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        if (Egenskab == kFra && Obj && ErGemt(Obj))
            Tilladt = false;
    });
    grid->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Skrift) {
            auto *linie = static_cast<TProduktionsgrenOverskriftStateCO *>(Obj);
            if (!linie || !FController)
                return;
            const int niveau = FController->Niveau();
            if (Egenskab == kFra && ErGemt(linie))
                Baggrund = kIkkeRedigerbar;
            else if (Egenskab == kTekst && niveau > 0 && EjerNiveau(linie) == niveau)
                Skrift = kEgetNiveau;
        });
    grid->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&Fejl) {
        auto *linie = static_cast<TProduktionsgrenOverskriftStateCO *>(Obj);
        if (!linie || Egenskab != kFra || !FController)
            return;
        if (KontrollerLinie(linie))
            frameErrorPanel->RydFejl();
        else
            Fejl = linie->Error()->Clone();
    });
}

void TProdGrensOverskriftsliniedialog::SaetController(TProduktionsgrensOverskriftsDialogController *Controller)
{
    FController = Controller;
    FAendret = false;
}

TProduktionsgrenOverskriftStateCO *TProdGrensOverskriftsliniedialog::AktuelLinie() const
{
    return dynamic_cast<TProduktionsgrenOverskriftStateCO *>(poc->CurrentObject());
}

bool TProdGrensOverskriftsliniedialog::ErGemt(TKOVForretningsKlasse *Linie) const
{
    return !TKOVCorbaObject::IsNewID(Linie);
}

bool TProdGrensOverskriftsliniedialog::KontrollerLinie(TProduktionsgrenOverskriftStateCO *Linie)
{
    return FController->DialogController()->KontrollerLinie(Linie, kFra,
        QString::fromUtf8("Nummer skal være større end eller lig fra-nummeret"),
        QString::fromUtf8("Nummer skal være mindre end til-nummeret"));
}

void TProdGrensOverskriftsliniedialog::GemLinier()
{
    if (!FController)
        return;
    FController->DialogController()->GemLinier(
        es,
        [](TKOVForretningsKlasse *Obj) {
            const auto *linie = static_cast<TProduktionsgrenOverskriftStateCO *>(Obj);
            return linie->fraProduktionsGren() <= 0 && linie->overskriftsTekst().isEmpty();
        },
        [this](TKOVForretningsKlasse *Obj) {
            auto *linie = static_cast<TProduktionsgrenOverskriftStateCO *>(Obj);
            if (!KontrollerLinie(linie))
                throw EKOVSaveException(linie);
            frameErrorPanel->RydFejl();
            FController->GemOverskrift(linie);
            FAendret = true;
        });
    QTimer::singleShot(0, this, [this] { grOverskriftslinier->RedrawList(); });
}

void TProdGrensOverskriftsliniedialog::VisFejl(const TKOVError *Fejl)
{
    if (Fejl)
        frameErrorPanel->VisFejlOgPanel(Fejl, TfmErrorPanel::tyFejl, true);
    grOverskriftslinier->RedrawCurrentRow();
}

void TProdGrensOverskriftsliniedialog::NyLinie()
{
    if (!BankdataOpsaetning::MaaOpretteNy(grOverskriftslinier) || !grOverskriftslinier->UpdateCurrentRow())
        return;
    BankdataOpsaetning::IndsaetNy(grOverskriftslinier, CreateNew<TProduktionsgrenOverskriftStateCO>());
    grOverskriftslinier->setFocus();
    OpdaterMenu();
}

void TProdGrensOverskriftsliniedialog::SletLinie()
{
    TProduktionsgrenOverskriftStateCO *linie = AktuelLinie();
    if (!linie || !FController || EjerNiveau(linie) != FController->Niveau())
        return;
    frameErrorPanel->RydFejl();
    linie->IncRefCount();
    const auto frigiv = qScopeGuard([linie] { TKOVForretningsKlasse::Free(linie); });
    grOverskriftslinier->CancelCellEdit();
    es->Rollback();
    try {
        FAendret = FController->SletLinie(linie, [this](TKOVForretningsKlasse *Linie) { return ErGemt(Linie); });
    } catch (const EKOVSaveException &E) {
        VisFejl(KaldetsFejl(E));
    }
    grOverskriftslinier->setFocus();
    OpdaterMenu();
}

void TProdGrensOverskriftsliniedialog::Fortryd()
{
    grOverskriftslinier->CancelCellEdit();
    if (TProduktionsgrenOverskriftStateCO *linie = AktuelLinie(); linie && FController) {
        const TKOVSessionScope session(es);
        FController->DialogController()->SaetNyLinie(linie);
    }
    grOverskriftslinier->RedrawCurrentRow();
    frameErrorPanel->RydFejl();
}

void TProdGrensOverskriftsliniedialog::Luk()
{
    if (!grOverskriftslinier->UpdateCurrentRow())
        return;
    done(FAendret ? Q27ModalResult::mrOk : Q27ModalResult::mrCancel);
}

void TProdGrensOverskriftsliniedialog::reject()
{
    grOverskriftslinier->CancelCellEdit();
    es->Rollback();
    done(FAendret ? Q27ModalResult::mrOk : Q27ModalResult::mrCancel);
}

void TProdGrensOverskriftsliniedialog::OpdaterMenu()
{
    const TProduktionsgrenOverskriftStateCO *linie = AktuelLinie();
    mniSletLinie->setEnabled(linie && FController && EjerNiveau(linie) == FController->Niveau());
}

void TProdGrensOverskriftsliniedialog::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    OpdaterMenu();
}

bool TProdGrensOverskriftsliniedialog::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(frameErrorPanel, Error, Control);
}
