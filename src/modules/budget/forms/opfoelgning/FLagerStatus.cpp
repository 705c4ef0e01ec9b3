#include "modules/budget/forms/opfoelgning/FLagerStatus.h"

#include <memory>

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/lagereksport/businessclasses/InventoryStateCO.h"
#include "modules/lagereksport/businessclasses/LagerEksportFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

constexpr int kLagerAfvigelse = 1720003;
constexpr int kLagerBekraeftOverfoersel = 1720004;
constexpr int kLagerOverfoert = 1720005;
// Transfers are for the consultants and administrators up to the national ones.
constexpr int kLagerHoejesteOverfoerType = 12;

const TQ27Kolonne kLagerKolonner[] = {
    {"Lager", "Produktkode", "productCode", tyString, 78},
    {"-", "Beholdningsnavn", "stockName", tyString, 304},
    {"Q27", "Kontonr.", "kontonummer", tyEmbedded, 66, 10},
    {"-", "Kontotekst", "accountDescription", tyString, 207},
    {"-", "Enhed", "unitTypeQ27", tyString, 43, 5},
    {"Status", "Kvantum", "quantity", tyDouble, 74, 10, 0, 0, taRightJustify, false, true, true},
    {"-", "Enhed", "unitTypeDescription", tyString, 43},
    {"-", "Enhedspris", "unitPrice", tyDouble, 71, 10, 0, 2, taRightJustify, false, true, true},
    {"-", "Beløb [kr.]", "amount", tyDouble, 92, 12, 0, 0, taRightJustify, false, true, true},
};

// A line that cannot be carried over cleanly: its units differ, or it holds less than nothing.
bool LagerLinieAfviger(const TInventoryStateCO *Linie)
{
    return !Linie->unitTypeMatch() || !(Linie->quantity() >= 0);
}

int LagerSystemNummer()
{
    const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
    return medlem ? medlem->systemNummer() : -1;
}

void LagerFarv(QWidget *Panel, const QColor &Farve)
{
    QPalette p = Panel->palette();
    p.setColor(QPalette::Window, Farve);
    Panel->setPalette(p);
    Panel->setAutoFillBackground(true);
}

} // namespace

TfrmLagerStatus::TfrmLagerStatus(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmLagerStatus"));
    setWindowTitle(QStringLiteral("Status lager"));
    setAttribute(Qt::WA_DeleteOnClose);

    Build(this,
        Column({
            Q27_CONTROL(panTitel).NoFrame().Layout(
                Row({Q27_CONTROL(lblResultat).Caption(QStringLiteral("Status lager")), Stretch()})),
            Q27_CONTROL(grBeholdninger).MinimumSize(1000, 420).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("&Overfør")).Default(),
                Q27_CONTROL(btnLuk).Caption(QStringLiteral("L&uk")).NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocInventory).Class<TInventoryStateCO>()});
    LagerFarv(this, QColor(0xD4, 0xE0, 0xE0));
    LagerFarv(panTitel, QColor(0x07, 0x64, 0x71));
    panTitel->setMinimumHeight(50);
    QFont titel = lblResultat->font();
    titel.setBold(true);
    titel.setPointSize(16);
    lblResultat->setFont(titel);
    QPalette hvid = lblResultat->palette();
    hvid.setColor(QPalette::WindowText, kHvid);
    lblResultat->setPalette(hvid);

    TilfoejKolonner(grBeholdninger, kLagerKolonner);
    grBeholdninger->Loaded();
    grBeholdninger->BrugSkaermensSkrift();
    grBeholdninger->SetKOVLookupObjectController(pocInventory);
    grBeholdninger->SetKOVEditable(false);
    grBeholdninger->SetKOVMaintainEmptyLine(false);
    grBeholdninger->SetOnKOVRowEditAllowed([](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = false; });
    grBeholdninger->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *Obj, const QString &, QColor &Baggrund, QColor &Tekst) {
            Baggrund = kIkkeRedigerbar;
            if (const auto *linie = dynamic_cast<const TInventoryStateCO *>(Obj); linie && LagerLinieAfviger(linie))
                Tekst = kRoed;
        });

    connect(btnOverfoer, &QPushButton::clicked, this, [this] { btnOverfoerClick(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { btnLukClick(); });
    // After a transfer the server may have kept, the follow-up behind reads again, as after a transfer.
    SaetGenindlaesning([this] {
        if (FOnLagerStatus)
            FOnLagerStatus(1);
    });
    SetFirstControl(grBeholdninger);
}

TfrmLagerStatus::~TfrmLagerStatus()
{
    pocInventory->SetObject(nullptr);
    grBeholdninger->SetKOVLookupObjectController(nullptr);
    grBeholdninger->ClearList();
}

TfrmLagerStatus *TfrmLagerStatus::Opret(
    QWidget *Owner, const TKOVDate *Dato, int Nummer, int StedNr, TLagerStatusEvent OnLagerStatus)
{
    std::unique_ptr<TfrmLagerStatus> dialog(TfrmQ27Dialog::Create<TfrmLagerStatus>(Owner));
    dialog->Initialiser(Dato, Nummer, StedNr, std::move(OnLagerStatus));
    return dialog.release();
}

void TfrmLagerStatus::Initialiser(const TKOVDate *Dato, int Nummer, int StedNr, TLagerStatusEvent OnLagerStatus)
{
    FDato = Dato;
    FNummer = Nummer;
    FStedNr = StedNr;
    FOnLagerStatus = std::move(OnLagerStatus);
    FAfvigelseVist = false;
    setWindowTitle(QStringLiteral("Status lager - beholdninger pr. ") + (Dato ? Dato->AsPresentation() : QString()));
    btnOverfoer->setEnabled(false);

    TKOVObjectList *linier = nullptr;
    const auto frigiv = qScopeGuard([&linier] { FreeAndNilObjectList(linier); });
    const int systemNummer = LagerSystemNummer();
    const bool hentet = KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        linier = MedGenforsoeg(
            [&] { return SystemKlasse()->lagerEksportFacade()->BeholdningerEfterVare(systemNummer, Dato); });
    });
    if (!hentet)
        return;
    grBeholdninger->GenindlaesListe(linier);
    const TKOVObjectList *vist = grBeholdninger->GetObjectList();
    const int antal = vist ? vist->Count() : 0;
    // Told once, whether or not a red line is scrolled into view.
    for (int i = 0; i < antal; ++i) {
        if (const auto *linie = dynamic_cast<const TInventoryStateCO *>(vist->Objects(i));
            linie && LagerLinieAfviger(linie)) {
            VisAfvigelse();
            break;
        }
    }
    btnOverfoer->setEnabled(antal > 0 && SystemKlasse()->aktuelBrugertype() <= kLagerHoejesteOverfoerType);
}

void TfrmLagerStatus::VisAfvigelse()
{
    if (FAfvigelseVist)
        return;
    FAfvigelseVist = true;
    VisFejl(fmErrorPanel, kLagerAfvigelse);
}

bool TfrmLagerStatus::BekraeftOverfoersel()
{
    const std::unique_ptr<TKOVError> spm(TKOVError::CreateCode(QString(), kLagerBekraeftOverfoersel, QString()));
    spm->SetStyle(36);
    return SystemKlasse()->ShowError(spm.get(), nullptr) == KOVMessageBox::IDYES;
}

void TfrmLagerStatus::btnOverfoerClick()
{
    if (!btnOverfoer->isEnabled() || !BekraeftOverfoersel())
        return;
    fmErrorPanel->RydFejl();
    const int systemNummer = LagerSystemNummer();
    const TKOVObjectList *linier = grBeholdninger->GetObjectList();
    const bool overfoert = KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        MedGenforsoeg([&] {
            SystemKlasse()->lagerEksportFacade()->saveInventoriesBudgetKontrol(
                systemNummer, FDato, FNummer, FStedNr, linier);
        });
    });
    if (!overfoert)
        return;
    if (FOnLagerStatus)
        FOnLagerStatus(1);
    const std::unique_ptr<TKOVError> besked(TKOVError::CreateCode(QString(), kLagerOverfoert, QString()));
    besked->SetSeverity(0);
    fmErrorPanel->VisFejlOgPanel(besked.get(), TfmErrorPanel::tyFejl, true);
}

void TfrmLagerStatus::btnLukClick()
{
    if (FOnLagerStatus)
        FOnLagerStatus(0);
}

void TfrmLagerStatus::reject()
{
    btnLukClick();
}

bool TfrmLagerStatus::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
