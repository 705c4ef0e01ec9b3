/*
 * Shows the raw stock lines of the current property in a read-only grid. VisRaaData creates the
 * dialog, lets Fyld read the lines and runs it modally. Fyld gets the sorted lines from the
 * stock-export facade, loads them into the grid and then has SaetRaekkehoejder fit the row
 * heights. A failed read is shown in the dialog's own error panel and leaves the grid without new
 * lines.
 */
#include "modules/lagereksport/forms/FLagerStatusRaw.h"

#include <algorithm>
#include <memory>

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/lagereksport/businessclasses/InventoryStateCO.h"
#include "modules/lagereksport/businessclasses/LagerEksportFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The names have to match properties of TInventoryStateCO, since SaetRaekkehoejder fetches each
// cell's text through the column's PropertyName.
const TQ27Kolonne kLagerRaaKolonner[] = {
    {"productCode", "", "productCode", tyString, 80},
    {"stockName", "", "stockName", tyString, 198},
    {"unitTypeMatch", "", "unitTypeMatch", tyBoolean, 80},
    {"locationId", "", "locationId", tyInteger, 80, 10, 0, 0, taRightJustify},
    {"unitTypeCode", "", "unitTypeCode", tyInteger, 69, 10, 0, 0, taRightJustify},
    {"primo", "", "primo", tyDouble, 100, 12, 0, 2, taRightJustify},
    {"primoPrice", "", "primoPrice", tyDouble, 100, 12, 0, 2, taRightJustify},
    {"ultimo", "", "ultimo", tyDouble, 100, 12, 0, 2, taRightJustify},
    {"ultimoPrice", "", "ultimoPrice", tyDouble, 100, 12, 0, 2, taRightJustify},
    {"incoming", "", "incoming", tyDouble, 80, 12, 0, 2, taRightJustify},
    {"outgoing", "", "outgoing", tyDouble, 80, 12, 0, 2, taRightJustify},
    {"fePrKg", "", "fePrKg", tyDouble, 100, 12, 0, 4, taRightJustify},
    {"closedDate", "", "closedDate", tyString, 100},
    {"dmsInternalIdentifier", "", "dmsInternalIdentifier", tyString, 120},
    {"canUseFen", "", "canUseFen", tyBoolean, 70},
};

constexpr int kLagerRaaRaekkehoejde = 21;
// The modal result Close.
constexpr int kLagerRaaLuk = 8;

} // namespace

TfrmLagerStatusRaw::TfrmLagerStatusRaw(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmLagerStatusRaw"));
    setWindowTitle(QStringLiteral("Status lager"));

    Build(this,
        Column({
            Q27_CONTROL(lblTitel).Caption(QString::fromUtf8("Status lager - rå data")),
            Q27_CONTROL(grBeholdninger).MinimumSize(1000, 360).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnLuk).Caption(QStringLiteral("L&uk")).Default()}),
        }),
        {Q27_CONTROLLER(pocInventory).Class<TInventoryStateCO>()});
    QFont titel = lblTitel->font();
    titel.setBold(true);
    lblTitel->setFont(titel);

    // The columns are added before Loaded and before the controller is attached further down.
    TilfoejKolonner(grBeholdninger, kLagerRaaKolonner);
    grBeholdninger->Loaded();
    grBeholdninger->BrugSkaermensSkrift();
    grBeholdninger->SetDefaultRowHeight(kLagerRaaRaekkehoejde);
    grBeholdninger->SetOptions(grBeholdninger->Options() | goRowSelect);
    grBeholdninger->SetKOVLookupObjectController(pocInventory);
    grBeholdninger->SetKOVEditable(false);
    grBeholdninger->SetKOVMaintainEmptyLine(false);
    // Refuses editing row by row, in addition to the grid-wide setting above.
    grBeholdninger->SetOnKOVRowEditAllowed([](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = false; });
    grBeholdninger->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *, const QString &, QColor &Baggrund, QColor &) { Baggrund = kIkkeRedigerbar; });

    connect(btnLuk, &QPushButton::clicked, this, [this] { done(kLagerRaaLuk); });
    SetFirstControl(grBeholdninger);
}

TfrmLagerStatusRaw::~TfrmLagerStatusRaw()
{
    // The links between controller, grid and list are cut while all of them still exist; the child
    // widgets are destroyed only later, by the base class.
    pocInventory->SetObject(nullptr);
    grBeholdninger->SetKOVLookupObjectController(nullptr);
    grBeholdninger->ClearList();
}

void TfrmLagerStatusRaw::VisRaaData(QWidget *Owner, const TKOVDate *Dato)
{
    // Deletes the dialog as soon as it closes, although Owner is its parent and would otherwise
    // keep it until its own end.
    const std::unique_ptr<TfrmLagerStatusRaw> dialog(TfrmQ27Dialog::Create<TfrmLagerStatusRaw>(Owner));
    // Filled before it is shown, so the dialog opens with its lines, or with the error panel if
    // the read failed.
    dialog->Fyld(Dato);
    dialog->exec();
}

void TfrmLagerStatusRaw::Fyld(const TKOVDate *Dato)
{
    setWindowTitle(QStringLiteral("Status lager - beholdninger pr. ") + (Dato ? Dato->AsPresentation() : QString()));
    const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
    // With no current member the number is -1, which asks for the lines of no property.
    const int systemNummer = medlem ? medlem->systemNummer() : -1;
    TKOVObjectList *linier = nullptr;
    // Frees the list on the early return as well; null is the starting value in case the read
    // never delivers one.
    const auto frigiv = qScopeGuard([&linier] { FreeAndNilObjectList(linier); });
    const bool hentet = KaldOgVisFejl(fmErrorPanel, [&] {
        // Lives inside the lambda, so it has ended by the time an exception is handled outside.
        const TTimeglas timeglas;
        linier = MedGenforsoeg(
            [&] { return SystemKlasse()->lagerEksportFacade()->BeholdningerEfterVare(systemNummer, Dato); });
    });
    if (!hentet)
        return;
    // The heights come second, because they are measured from the rows the grid has just loaded.
    grBeholdninger->GenindlaesListe(linier);
    SaetRaekkehoejder();
}

// Each row high enough for its longest text wrapped into its column.
void TfrmLagerStatusRaw::SaetRaekkehoejder()
{
    const TKOVObjectList *vist = grBeholdninger->GetObjectList();
    const QFontMetrics maal(grBeholdninger->font());
    // A grid without a list gives no rounds at all.
    for (int i = 0; vist && i < vist->Count(); ++i) {
        TKOVForretningsKlasse *linie = vist->Objects(i);
        // With the default height of 21 this starts at 13, the least text height counted for a
        // row.
        int h = grBeholdninger->DefaultRowHeight() - 8;
        for (int c = grBeholdninger->FixedCols(); c < grBeholdninger->ColCount(); ++c) {
            const TObjectColumn *kolonne = grBeholdninger->GetColumnByGridCol(c);
            // A grid column without a column object has no property to read.
            if (!kolonne)
                continue;
            const QString tekst = linie->GetPropertyByName(kolonne->PropertyName).toString();
            // The width is the column's less 4, so 80 leaves 76, and at least 1. The height of
            // 10000 is mere room, so that only the width limits the text.
            const QRect felt(0, 0, std::max(1, grBeholdninger->ColWidths(c) - 4), 10000);
            h = std::max(h, maal.boundingRect(felt, Qt::TextWordWrap, tekst).height());
        }
        // Adds 4 for each whole 13 of text height and 4 more. A text height of 13 gives 13 + 4 + 4
        // = 21, the default again; 26 gives 26 + 8 + 4 = 38. FixedRows shifts the list index past
        // the heading rows.
        grBeholdninger->SetRowHeights(grBeholdninger->FixedRows() + i, h + (h / 13) * 4 + 4);
    }
}

bool TfrmLagerStatusRaw::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
