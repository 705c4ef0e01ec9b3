/*
 * Fills a read-only grid with the quantity and price effects behind one follow-up line.
 * IndlaesLinie asks the budget facade for the lines, shows them and keeps the list in FLinier
 * until the next load or the destructor; errors that come with the answer go to the owner's panel.
 * The grid's callbacks read the line objects for bold, italic and decimals, so the list must
 * outlive its display.
 */
#include "modules/budget/forms/frameMaengdePrisVirkning.h"

#include <algorithm>

#include <QFont>

#include "controls/FormUtil.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Panel.h"
#include "interfaces/budget/co/MaengdePrisLinieStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_decl.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/forms/FBudgetSuper.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

const QColor kMpvBaggrund(0xEA, 0xEA, 0xEA);

const TQ27Kolonne kMpvKolonner[] = {
    {"", "", "linietekst", tyString, 350, 100},
    {"Realiseret", "", "realiseretValue", tyNumeric, 185, 15, 15, 0, taRightJustify, false, true, true},
    {"Budget", "", "budgetValue", tyNumeric, 185, 15, 15, 0, taRightJustify, false, true, true},
    {"Afvigelse", "", "afvigelseValue", tyNumeric, 185, 15, 15, 0, taRightJustify, false, true, true},
    {"Mængde - pris virkning", "", "maengeprisValue", tyNumeric, 175, 15, 15, 0, taRightJustify, false, true, true},
};

TMaengdePrisLinieStateCO *MpvLinieAf(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TMaengdePrisLinieStateCO *>(Obj);
}

} // namespace

TframeMPV::TframeMPV(TfrmBudgetSuper *Owner)
    : TframeQ27(Owner)
    , FEjer(Owner)
{
    setObjectName(QStringLiteral("frameMPV"));

    Build(this,
        Column({Q27_CONTROL(Q27Panel1).NoFrame().Layout(Column({Q27_CONTROL(gridMain)}).Margins(0)).Stretch(1)})
            .Margins(0),
        {Q27_CONTROLLER(pocMain).Class<TMaengdePrisLinieStateCO>().Session(Q27_SESSION(esMain))});

    TilfoejKolonner(gridMain, kMpvKolonner);
    gridMain->Loaded();
    gridMain->SetDefaultRowHeight(21);
    QFont skrift(QStringLiteral("Arial"));
    skrift.setPixelSize(13);
    gridMain->setFont(skrift);
    gridMain->SetKOVLookupObjectController(pocMain);
    gridMain->SetKOVEditable(false);
    gridMain->SetOnKOVFieldEditAllowed(
        [](TKOVForretningsKlasse *, const QString &, bool &Tilladt) { Tilladt = false; });
    gridMain->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *, const QString &, QColor &Baggrund, QColor &) { Baggrund = kMpvBaggrund; });
    gridMain->SetOnKOVCellFont([](TKOVForretningsKlasse *Obj, const QString &, QFont &Skrift) {
        if (const TMaengdePrisLinieStateCO *linie = MpvLinieAf(Obj)) {
            Skrift.setBold(linie->fed());
            Skrift.setItalic(linie->kursiv());
        }
    });
    gridMain->SetOnKOVNumberDecimals(
        [](TKOVForretningsKlasse *Obj, const QString &Egenskab, double Tal, int &Antal, TRoundingStyle &Afrunding) {
            // Only a positive answer overrides what the grid proposes; on 0 both the number of
            // decimals and the rounding stay as they came in.
            const int decimaler = Decimaler(Obj, Egenskab, Tal);
            if (decimaler > 0) {
                Antal = decimaler;
                Afrunding = rsTrunc;
            }
        });
}

TframeMPV::~TframeMPV()
{
    // The grid lets go of the lines and then of the controller before the list is freed, since its
    // callbacks read the line objects.
    gridMain->ClearList();
    gridMain->SetKOVLookupObjectController(nullptr);
    FreeAndNilObjectList(FLinier);
}

int TframeMPV::Decimaler(const TKOVForretningsKlasse *Linie, const QString &Egenskab, double Tal)
{
    const auto *linie = dynamic_cast<const TMaengdePrisLinieStateCO *>(Linie);
    if (!linie || Tal <= -100 || Tal >= 100)
        return 0;
    // These names must match the number columns of kMpvKolonner; a property not listed here, such
    // as linietekst, answers 0.
    static const QString tal[] = {QStringLiteral("budgetValue"), QStringLiteral("realiseretValue"),
        QStringLiteral("afvigelseValue"), QStringLiteral("maengeprisValue")};
    if (std::find(std::begin(tal), std::end(tal), Egenskab) == std::end(tal))
        return 0;
    const auto type = linie->linievalueType();
    return type == ::budget::VaerdiType::PRIS || type == ::budget::VaerdiType::MAENGDE ? 2 : 0;
}

void TframeMPV::SetAarsrapport(bool Value)
{
    // FAarsrapport starts as False, in step with the heading "Realiseret" in kMpvKolonner, so a
    // first call with False has nothing to change.
    if (Value == FAarsrapport)
        return;
    const TQ27KolonneOverskrift overskrift[]
        = {{"realiseretValue", Value ? QStringLiteral("Regnskab") : QStringLiteral("Realiseret"), QString()}};
    SaetKolonneOverskrifter(gridMain, overskrift);
    FAarsrapport = Value;
}

void TframeMPV::IndlaesLinie(int KontoGrund, int KontoSpec, bool Anvendte, bool KasseOmsaetning, bool InternOpstilling,
    const QString &Opsaetning, const QString &LinieId)
{
    Q_UNUSED(KontoGrund);
    Q_UNUSED(KontoSpec);
    // With one column or none no server call is made and the grid keeps what it shows.
    const TKOVObjectList *kolonner = FEjer->GetKolonneListe();
    if (!kolonner || kolonner->Count() <= 1)
        return;
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlem()->systemNummer();
    const int version = system->aktuelBudgetVersionNr();
    TKOVObjectList *linier = nullptr;
    TMultiError *fejl = nullptr;
    {
        const TTimeglas timeglas;
        MedGenforsoeg([&] {
            system->BudgetFacade()->listMaengdePrisVirkning(
                systemNummer, version, LinieId, linier, fejl, Anvendte, KasseOmsaetning, InternOpstilling, Opsaetning);
        });
    }
    // Takes over the error object, which lives until the method returns and so through the panel
    // call below.
    const std::unique_ptr<TMultiError> fejlEjer(fejl);
    // A null answer becomes an empty list, so that the effects of the previous line disappear from
    // the grid.
    if (!linier)
        linier = new TKOVObjectList();
    gridMain->ShowList(linier);
    // The old list is freed only now that the grid shows the new one; freed earlier, its lines
    // would go while still on display.
    FreeAndNilObjectList(FLinier);
    FLinier = linier;
    if (fejl && fejl->Count() > 0)
        FEjer->VisFejlIPanel(fejl, true);
}
