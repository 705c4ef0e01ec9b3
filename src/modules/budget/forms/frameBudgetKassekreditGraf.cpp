/*
 * Charts a member's credit draw above a grid of the same figures, either for the active budget
 * tasks (VisBudget) or for the active control task (VisKontrol). Both fetch a list from the
 * server, copy its columns into the five slots of FKolonner, bring the boxes in line with them and
 * call Tegn. Tegn reads the boxes, picks one of four drawing methods and rebuilds chart and grid
 * from the slots, so a click on a box needs no new server call. The drawing methods also fill
 * FRaekker, the grid's rows, which shares the column objects with FKolonner by reference count.
 * FUndertrykKlik silences the click handlers while code sets the boxes.
 */
#include "modules/budget/forms/frameBudgetKassekreditGraf.h"

#include <algorithm>
#include <memory>

#include <QLayout>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include "controls/FormUtil.h"
#include "controls/KOVChart.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27CheckBox.h"
#include "controls/Q27Colors.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Panel.h"
#include "interfaces/budget/co/DriftskreditMaanedStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/DriftskreditStateCO.h"
#include "modules/budget/forms/FBudgetSuper.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// Screen colours are written blue, green, red from the high byte down.
QColor KreditFarve(unsigned Bgr)
{
    // The low byte is red: 0xFFFF00 gives blue 255, green 255 and red 0, which is aqua, not
    // yellow.
    return QColor(int(Bgr & 0xFF), int((Bgr >> 8) & 0xFF), int((Bgr >> 16) & 0xFF));
}

const QColor kKreditGraa = KreditFarve(0x808080);
const QColor kKreditAqua = KreditFarve(0xFFFF00);

// Gives a column the same colour in both comparing views, whichever other columns are ticked.
// Numbers outside 1 to 5 give black.
QColor KolonneFarve(int Nr)
{
    static const unsigned farver[] = {0xFF0000, 0x00FF00, 0xFF00FF, 0x008000, 0xFFFF00};
    return Nr >= 1 && Nr <= 5 ? KreditFarve(farver[Nr - 1]) : QColor(Qt::black);
}

// The bars of the single-column month mode take their colour from the month's number.
QColor MaanedsFarve(int Maaned)
{
    // The table starts at February, hence the index Maaned - 2. January falls outside it and
    // becomes black, as does 0, which stands for a missing month.
    static const unsigned farver[] = {
        0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF};
    return Maaned >= 2 && Maaned <= 12 ? KreditFarve(farver[Maaned - 2]) : QColor(Qt::black);
}

// Takes the calendar month, 1 to 12, not the position in a column's list. Anything else, such as
// the 0 used for a missing month, gives an empty text.
QString KreditMaanedsNavn(int Maaned)
{
    static const char *const navne[]
        = {"Jan", "Feb", "Mar", "Apr", "Maj", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};
    return Maaned >= 1 && Maaned <= 12 ? QString::fromLatin1(navne[Maaned - 1]) : QString();
}

const QString kMaxTraekTitel = QString::fromUtf8("Max træk");

// The grid's columns: the number, the heading, five key figures and the twelve months.
constexpr int kKolPrimo = 2;
// These numbers are positions in kKreditKolonner, so a column moved or inserted there must be
// followed here. The average has no constant of its own and is addressed as kKolMax + 1.
constexpr int kKolMax = 3;
constexpr int kKolMindste = 5;
constexpr int kKolStoerste = 6;
constexpr int kKolFoersteMaaned = 7;
// Seven fixed columns plus twelve months: the months take the indexes 7 to 18.
constexpr int kKreditGridKolonner = 19;
// Thousands of kroner: seven digits reach into the billions.
constexpr int kKreditCifre = 7;

// The key figures have no field name because gMainKOVGetValue supplies their values. OpretGrid
// appends the twelve month columns after these seven.
const TQ27Kolonne kKreditKolonner[] = {
    {"Nr", "", "kolonneNr", tyNumeric, 30, 2, 2, 0, taRightJustify},
    {"Saldo, 1.000 kr.", "", "overskrift", tyString, 139, 40},
    {"Primo", "", "", tyNumeric, 60, kKreditCifre, kKreditCifre, 0, taRightJustify, false, true, true},
    {"Max", "træk", "", tyNumeric, 60, kKreditCifre, kKreditCifre, 0, taRightJustify, false, true, true},
    {"Gennemsnit", "", "", tyNumeric, 70, kKreditCifre, kKreditCifre, 0, taRightJustify, false, true, true},
    {"Mindste", "træk", "", tyNumeric, 60, kKreditCifre, kKreditCifre, 0, taRightJustify, false, true, true},
    {"Største", "træk", "", tyNumeric, 60, kKreditCifre, kKreditCifre, 0, taRightJustify, false, true, true},
};

// Finds a month by its place in the column's list, where 0 is the column's first month and not
// necessarily January. A null column, a missing list or an index past its end gives null, so
// callers can loop over twelve places without checking the length. The object still belongs to the
// list.
TDriftskreditMaanedStateCO *KreditMaaned(const TDriftskreditStateCO *Kolonne, int I)
{
    const TKOVObjectList *maaneder = Kolonne ? Kolonne->maanedstalList() : nullptr;
    if (!maaneder || I < 0 || I >= maaneder->Count())
        return nullptr;
    return static_cast<TDriftskreditMaanedStateCO *>(maaneder->Objects(I));
}

// Gives 0 when the column has no months, so two columns without months count as starting alike in
// cbKolonne1Click.
int FoersteMaanedsNr(const TDriftskreditStateCO *Kolonne)
{
    const TDriftskreditMaanedStateCO *m = KreditMaaned(Kolonne, 0);
    return m ? m->maaned() : 0;
}

// The server's empty value shows as an empty cell and counts as 0 in the chart.
double KreditTal(double Vaerdi)
{
    return Vaerdi <= TQ27CorbaObject::NullFloat ? 0.0 : Vaerdi;
}

// Rounds to whole thousands for the grid, 1234.6 becoming 1235, while the chart gets the unrounded
// number from KreditTal. An invalid QVariant leaves the cell empty, so a missing figure can be
// told from a real 0.
QVariant KreditCelle(double Vaerdi)
{
    return Vaerdi <= TQ27CorbaObject::NullFloat ? QVariant() : QVariant(double(qRound64(Vaerdi)));
}

} // namespace

TfmBudgetKassekreditGraf::TfmBudgetKassekreditGraf(TfrmBudgetSuper *Owner)
    : TframeQ27(Owner)
{
    setObjectName(QStringLiteral("fmBudgetKassekreditGraf"));
    setMinimumSize(1292, 560);

    // The grid gets a holder with a layout of its own, because OpstilGrid shifts the grid sideways
    // through that layout's left margin without moving the chart.
    auto *gridPlads = new QWidget(this);
    gridPlads->setObjectName(QStringLiteral("panGridPlads"));

    Build(this,
        Column(
            {
                Q27_CONTROL(panKassekredit)
                    .NoFrame()
                    .Layout(Column(
                        {
                            Row({
                                    Q27_CONTROL(panGraf)
                                        .NoFrame()
                                        .Layout(
                                            Column({Q27_CONTROL(chartKassekredit).MinimumSize(1150, 318)}).Margins(0))
                                        .Stretch(1),
                                    Column({
                                        Q27_CONTROL(cbSammenlign).Caption("Sammenlign"),
                                        Q27_CONTROL(cbMaxTraek).Caption("Max træk"),
                                        Q27_CONTROL(cbAar).Caption("År"),
                                        Q27_CONTROL(cbKolonne1).Caption("Kolonne 1"),
                                        Q27_CONTROL(cbKolonne2).Caption("Kolonne 2"),
                                        Q27_CONTROL(cbKolonne3).Caption("Kolonne 3"),
                                        Q27_CONTROL(cbKolonne4).Caption("Kolonne 4"),
                                        Q27_CONTROL(cbKolonne5).Caption("Kolonne 5"),
                                        Stretch(),
                                    }),
                                })
                                .Stretch(1),
                            Widget(gridPlads),
                        })
                                .Margins(0)),
            })
            .Margins(0),
        {Q27_CONTROLLER(pocMain).Class<TDriftskreditStateCO>().Session(Q27_SESSION(esMain))});
    Build(gridPlads,
        Row({Q27_CONTROL(panGrid)
                    .NoFrame()
                    .Layout(Column({Q27_CONTROL(gMain).MinimumSize(0, 145)}).Margins(0))
                    .Stretch(1)})
            .Margins(0));
    // Can be read only after the Build above has given the holder its layout.
    FGridPlads = gridPlads->layout();

    cbSammenlign->setChecked(true);
    cbMaxTraek->setChecked(true);
    cbAar->setChecked(false);
    // The column boxes start unticked and disabled; OpdaterKolonneBokse enables those whose column
    // the server has delivered.
    for (int nr = 1; nr <= AntalKolonner; ++nr) {
        QCheckBox *boks = KolonneBoks(nr);
        boks->setChecked(false);
        boks->setEnabled(false);
        connect(boks, &QCheckBox::clicked, this, [this, boks] { cbKolonne1Click(boks); });
    }
    // The casts give the list one common element type. These three boxes need no check before the
    // redraw, unlike the column boxes, which go through cbKolonne1Click.
    for (QCheckBox *boks :
        {static_cast<QCheckBox *>(cbAar), static_cast<QCheckBox *>(cbSammenlign), static_cast<QCheckBox *>(cbMaxTraek)})
        connect(boks, &QCheckBox::clicked, this, [this] { cbAarClick(); });

    chartKassekredit->SetTitel(QString());
    chartKassekredit->SetLegendVist(true);
    OpretGrid();
}

TfmBudgetKassekreditGraf::~TfmBudgetKassekreditGraf()
{
    // Runs while the child controls still exist, since Qt deletes them in the base class
    // destructor, after this body. Ryd needs gMain to empty the grid before the columns are
    // released.
    Ryd();
    pocMain->SetObject(nullptr);
    gMain->SetKOVLookupObjectController(nullptr);
}

void TfmBudgetKassekreditGraf::OpretGrid()
{
    TilfoejKolonner(gMain, kKreditKolonner);
    // The names Jan to Dec are provisional: OpstilGrid renames the columns on each drawing, as a
    // credit year may start in another month.
    for (int m = 1; m <= 12; ++m) {
        TObjectColumn *kolonne = gMain->KOVColumns()->Add();
        kolonne->ColName = KreditMaanedsNavn(m);
        kolonne->ColType = tyNumeric;
        kolonne->ColWidth = 55;
        kolonne->StringLength = kKreditCifre;
        kolonne->Digits = kKreditCifre;
        kolonne->ColAlignment = taRightJustify;
        kolonne->ThousandSep = true;
        kolonne->Editable = false;
        kolonne->ReadOnly = true;
    }
    gMain->Loaded();
    gMain->SetKOVLookupObjectController(pocMain);
    gMain->SetKOVEditable(false);
    gMain->SetOptions(gMain->Options() | goRowSelect);
    gMain->SetOnKOVFieldEditAllowed([](TObject *, const QString &, bool &Tilladt) { Tilladt = false; });
    // The cast gives null for a row of another type, and gMainKOVGetValue then leaves the value
    // alone.
    gMain->SetOnKOVGetValue([this](QObject *, TObject *Obj, int Kolonne, QVariant &Vaerdi) {
        gMainKOVGetValue(dynamic_cast<TDriftskreditStateCO *>(Obj), Kolonne, Vaerdi);
    });
    gMain->SetOnKOVCellColors(
        [](TObject *, const QString &, QColor &Baggrund, QColor &) { Baggrund = kIkkeRedigerbar; });
}

// Maps the column numbers 1 to 5 to their boxes and gives null outside that range, which Valgt
// relies on.
TQ27CheckBox *TfmBudgetKassekreditGraf::KolonneBoks(int Nr) const
{
    switch (Nr) {
    case 1:
        return cbKolonne1;
    case 2:
        return cbKolonne2;
    case 3:
        return cbKolonne3;
    case 4:
        return cbKolonne4;
    case 5:
        return cbKolonne5;
    default:
        return nullptr;
    }
}

// Gives the column in slot Nr, or null when the slot is empty or the number is out of range.
// FoersteValgte's 0 for "none" can therefore be passed straight in. The caller borrows the object
// and must not free it.
TDriftskreditStateCO *TfmBudgetKassekreditGraf::Kolonne(int Nr) const
{
    return Nr >= 1 && Nr <= AntalKolonner ? FKolonner[size_t(Nr - 1)] : nullptr;
}

// Tells whether the box is ticked, not whether there is a column behind it; the drawing methods
// test both.
bool TfmBudgetKassekreditGraf::Valgt(int Nr) const
{
    const QCheckBox *boks = KolonneBoks(Nr);
    return boks && boks->isChecked();
}

// The lowest ticked number wins, not the one ticked first. That column supplies the Max træk row
// and the grid's month names.
int TfmBudgetKassekreditGraf::FoersteValgte() const
{
    for (int nr = 1; nr <= AntalKolonner; ++nr) {
        if (Valgt(nr))
            return nr;
    }
    return 0;
}

// Releases from the user towards the owner: the grid lets go of its list, then the rows give up
// their references, then the slots free the columns. In another order the grid or the rows could
// point at freed objects.
void TfmBudgetKassekreditGraf::Ryd()
{
    gMain->ClearList();
    FRaekker.ClearItems();
    for (TDriftskreditStateCO *&kolonne : FKolonner) {
        TKOVForretningsKlasse::Free(kolonne);
        kolonne = nullptr;
    }
}

// Takes over Kopi and frees what the slot held, so when two columns aim at one slot the later one
// stays. Nr is not checked here; callers must pass 1 to 5.
void TfmBudgetKassekreditGraf::SaetKolonne(int Nr, TDriftskreditStateCO *Kopi)
{
    TDriftskreditStateCO *&plads = FKolonner[size_t(Nr - 1)];
    TKOVForretningsKlasse::Free(plads);
    plads = Kopi;
}

// ---------------------------------------------------------------------------------------------------
// Reading

void TfmBudgetKassekreditGraf::VisBudget()
{
    // Set before anything is drawn, because Tegn, OpstilGrid and the axis limits all depend on the
    // mode.
    FKontrol = false;
    Ryd();
    TKOVObjectList *liste = nullptr;
    // Captures by reference because the list is assigned later. It is then freed on each way out,
    // also when the server call throws, which is why the Gem methods keep copies.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    {
        // The block ends the hourglass as soon as the server has answered, before the drawing
        // starts.
        const TTimeglas timeglas;
        const int systemNummer = SystemKlasse()->aktueltMedlem()->systemNummer();
        liste = MedGenforsoeg(
            [systemNummer] { return SystemKlasse()->BudgetFacade()->listDriftskreditForAktiveOpgaver(systemNummer); });
    }
    chartKassekredit->SetAkserAutomatiske();
    if (!liste)
        return;
    GemBudget(liste);
    OpdaterKolonneBokse();
    // Must follow OpdaterKolonneBokse, which decides whether box 2 is enabled. The click is muted
    // because Tegn follows below anyway.
    if (FFoersteVisning && cbKolonne2->isEnabled() && !cbKolonne2->isChecked()) {
        const QScopedValueRollback<bool> undertryk(FUndertrykKlik, true);
        cbKolonne2->setChecked(true);
    }
    // Reached only when a list came, so an empty-handed call leaves the default tick for the next
    // one. After that the user's own choice of columns stands.
    FFoersteVisning = false;
    Tegn();
}

void TfmBudgetKassekreditGraf::VisKontrol(const TKOVDate *Dato)
{
    FKontrol = true;
    Ryd();
    {
        // The boxes are hidden but still steer the drawing: Tegn reads their ticks, and these
        // settings lead it to the month comparison with the Max træk line.
        const QScopedValueRollback<bool> undertryk(FUndertrykKlik, true);
        for (QCheckBox *boks : {static_cast<QCheckBox *>(cbSammenlign), static_cast<QCheckBox *>(cbMaxTraek)})
            boks->setChecked(true);
        cbAar->setChecked(false);
        // Ticks the five boxes without knowing which columns will come; OpdaterKolonneBokse
        // unticks those that turn out to be empty.
        for (int nr = 1; nr <= AntalKolonner; ++nr)
            KolonneBoks(nr)->setChecked(true);
        for (QCheckBox *boks : {static_cast<QCheckBox *>(cbSammenlign), static_cast<QCheckBox *>(cbMaxTraek),
                 static_cast<QCheckBox *>(cbAar)})
            boks->hide();
        for (int nr = 1; nr <= AntalKolonner; ++nr)
            KolonneBoks(nr)->hide();
    }
    TKOVObjectList *liste = nullptr;
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    {
        const TTimeglas timeglas;
        const int systemNummer = SystemKlasse()->aktueltMedlem()->systemNummer();
        liste = MedGenforsoeg([systemNummer] {
            return SystemKlasse()->BudgetFacade()->listDriftskreditForAktivKontrolOpgave(systemNummer);
        });
    }
    chartKassekredit->SetAkserAutomatiske();
    if (!liste)
        return;
    GemKontrol(liste, Dato);
    OpdaterKolonneBokse();
    Tegn();
}

// Copies the columns numbered 1 to 5 into their slots and skips other numbers and other types.
// Both flag sets are filled again because an earlier GemKontrol may have cleared some of them.
void TfmBudgetKassekreditGraf::GemBudget(const TKOVObjectList *Liste)
{
    FTegnes.fill(true);
    FVises.fill(true);
    for (int i = 0; i < Liste->Count(); ++i) {
        auto *kilde = dynamic_cast<TDriftskreditStateCO *>(Liste->Objects(i));
        if (!kilde || kilde->kolonneNr() < 1 || kilde->kolonneNr() > AntalKolonner)
            continue;
        auto *kopi = CreateNew<TDriftskreditStateCO>();
        kopi->Assign(kilde);
        SaetKolonne(kilde->kolonneNr(), kopi);
    }
}

void TfmBudgetKassekreditGraf::GemKontrol(const TKOVObjectList *Liste, const TKOVDate *Dato)
{
    // One draw and list flag per returned column; positions beyond them draw and list nothing.
    FTegnes.fill(false);
    FVises.fill(false);
    // The minimum keeps the index inside the five flags when the server returns more columns than
    // there are slots.
    for (int i = 0; i < std::min(Liste->Count(), AntalKolonner); ++i) {
        FTegnes[size_t(i)] = true;
        FVises[size_t(i)] = true;
    }
    // The date as a number reads year, month, day: 20240315 gives 2024 here and 3 for the month
    // below. Without a date both are 0, and column 5 is left as it came.
    const int datoAar = Dato ? Dato->AsInteger() / 10000 : 0;
    const int datoMaaned = Dato ? Dato->AsInteger() / 100 % 100 : 0;
    for (int i = 0; i < Liste->Count(); ++i) {
        auto *kilde = dynamic_cast<TDriftskreditStateCO *>(Liste->Objects(i));
        if (!kilde)
            continue;
        const int nr = kilde->kolonneNr();
        if (nr < 1 || nr > AntalKolonner)
            continue;
        auto *kopi = CreateNew<TDriftskreditStateCO>();
        kopi->Assign(kilde);
        switch (nr) {
        case 3:
            // Listed, not drawn.
            SaetKolonne(3, kopi);
            // Clears the flag set in the loop above, so no bars are made. FVises keeps its value,
            // and with it the row in the grid.
            FTegnes[2] = false;
            break;
        case 4:
            // The follow-up's fourth column is drawn in the second's place.
            SaetKolonne(2, kopi);
            // Slot 4 stays empty, so its box is unticked later. A column 2 in the same list shares
            // the slot, and the later of the two remains.
            break;
        case 5: {
            SaetKolonne(5, kopi);
            const TKOVObjectList *maaneder = kopi->maanedstalList();
            // Blanks the part of the period up to and including the date's month, and the opening
            // balance with it. For 20240315, November 2023 and January to March 2024 become 0,
            // while April 2024 keeps its balance. Comparing the year first makes this work for a
            // period that crosses New Year. The months' maxTraek is left unchanged.
            if (Dato && maaneder && maaneder->Count() == 12) {
                kopi->SetprimoSaldo(0);
                for (int m = 0; m < maaneder->Count(); ++m) {
                    auto *maaned = static_cast<TDriftskreditMaanedStateCO *>(maaneder->Objects(m));
                    if (maaned->aar() < datoAar || (maaned->aar() == datoAar && maaned->maaned() <= datoMaaned))
                        maaned->Setsaldo(0);
                }
            }
            break;
        }
        default:
            SaetKolonne(nr, kopi);
            break;
        }
    }
}

// Enables exactly the boxes that have a column. A disabled box is also unticked, since Valgt looks
// at the tick alone and an empty column would otherwise count in Tegn and FoersteValgte.
void TfmBudgetKassekreditGraf::OpdaterKolonneBokse()
{
    const QScopedValueRollback<bool> undertryk(FUndertrykKlik, true);
    for (int nr = 1; nr <= AntalKolonner; ++nr) {
        QCheckBox *boks = KolonneBoks(nr);
        boks->setEnabled(Kolonne(nr) != nullptr);
        if (!boks->isEnabled() && boks->isChecked())
            boks->setChecked(false);
    }
}

// ---------------------------------------------------------------------------------------------------
// The boxes

void TfmBudgetKassekreditGraf::cbAarClick()
{
    if (!FUndertrykKlik)
        Tegn();
}

// Lets a column be ticked only if its first month is the same as that of the other ticked columns,
// because the month views place months by position and label them from one column. With a January
// column ticked, one starting in July is refused. Unticking needs no check.
void TfmBudgetKassekreditGraf::cbKolonne1Click(QCheckBox *Sender)
{
    if (FUndertrykKlik || !Sender)
        return;
    // Reads the number from the object name: "cbKolonne" is nine characters, so "cbKolonne3" gives
    // 3. Renaming the boxes would break this.
    const int nr = Sender->objectName().mid(9, 1).toInt();
    if (Sender->isChecked()) {
        const TDriftskreditStateCO *denne = Kolonne(nr);
        bool ens = denne != nullptr;
        for (int andet = 1; ens && andet <= AntalKolonner; ++andet) {
            if (andet != nr && Valgt(andet))
                ens = FoersteMaanedsNr(Kolonne(andet)) == FoersteMaanedsNr(denne);
        }
        if (!ens) {
            {
                const QScopedValueRollback<bool> undertryk(FUndertrykKlik, true);
                Sender->setChecked(false);
            }
            const std::unique_ptr<TKOVError> fejl(
                TKOVError::CreateCode(QString(), ForskelligeStartmaaneder, QString()));
            fejl->SetStyle(KOVMessageBox::MB_ICONEXCLAMATION);
            SystemKlasse()->ShowError(fejl.get(), Sender);
            // No redraw is needed: with the tick taken back, the chart still matches the boxes.
            return;
        }
    }
    Tegn();
}

// ---------------------------------------------------------------------------------------------------
// Drawing

void TfmBudgetKassekreditGraf::Tegn()
{
    // In budget mode the Max træk line goes with a single column in the month views. A second tick
    // or the year view clears and locks the box; going back unlocks it but does not tick it again.
    // The control mode is left out because it shows several columns together with the line.
    if (!FKontrol) {
        int valgte = 0;
        for (int nr = 1; nr <= AntalKolonner; ++nr)
            valgte += Valgt(nr) ? 1 : 0;
        const QScopedValueRollback<bool> undertryk(FUndertrykKlik, true);
        if (valgte > 1 || cbAar->isChecked()) {
            cbMaxTraek->setChecked(false);
            cbMaxTraek->setEnabled(false);
        } else {
            cbMaxTraek->setEnabled(true);
        }
    }
    gMain->ClearList();
    FRaekker.ClearItems();
    chartKassekredit->FjernAlleSerier();
    // Back to automatic scaling on each drawing; TegnMaanederSammenlign may replace it with fixed
    // limits.
    chartKassekredit->SetVaerdiAkseAutomatisk();

    const bool sammenlign = cbSammenlign->isChecked();
    if (!cbAar->isChecked()) {
        if (sammenlign) {
            // The line first: it stands first in the legend.
            const int foerste = FoersteValgte();
            // Added before the columns' own rows, so it becomes the top row of the grid. It does
            // not depend on the Max træk box, which governs the line in the chart.
            if (foerste > 0 && Kolonne(foerste))
                TilfoejMaxTraekRaekke(foerste);
            TegnMaanederSammenlign(MaxTraekLinie());
        } else {
            const int foerste = FoersteValgte();
            // TegnMaanederEnkelt takes its month names from this column, so without one nothing is
            // drawn.
            if (foerste > 0 && Kolonne(foerste)) {
                TilfoejMaxTraekRaekke(foerste);
                TegnMaanederEnkelt();
            }
        }
    } else if (sammenlign) {
        TegnAarSammenlign();
    } else {
        TegnAarEnkelt();
    }

    // The columns are arranged before the rows are loaded. With nothing ticked the number is 0,
    // and OpstilGrid uses its general headings.
    OpstilGrid(FoersteValgte());
    gMain->GenindlaesListe(&FRaekker);
    chartKassekredit->SetVaerdiAkseTitel(QStringLiteral("1.000 kr."));
    chartKassekredit->SetMaerkerVist(false);
    chartKassekredit->Opdater();
}

// Adds the series to the chart as a side effect, so the moment of the call decides its place among
// the series. Null means the line is switched off, and callers then skip its points.
TKOVChartSerie *TfmBudgetKassekreditGraf::MaxTraekLinie()
{
    if (!cbMaxTraek->isChecked())
        return nullptr;
    TKOVChartSerie *linie = chartKassekredit->AddSerie(TKOVChartSerieType::Linie, kMaxTraekTitel, Qt::black);
    linie->SetPenBredde(2);
    linie->SetPunktStoerrelse(4);
    linie->SetPunktFarve(Qt::black);
    linie->SetPunkterVist(true);
    return linie;
}

// Builds the row from a copy, since the number and heading are changed and the column in the slot
// must keep its own. The number 0 marks the row for gMainKOVGetValue, which then shows maxTraek in
// the months. Kolonne(Nr) must not be null.
void TfmBudgetKassekreditGraf::TilfoejMaxTraekRaekke(int Nr)
{
    auto *raekke = CreateNew<TDriftskreditStateCO>();
    raekke->Assign(Kolonne(Nr));
    raekke->SetkolonneNr(0);
    raekke->Setoverskrift(kMaxTraekTitel);
    FRaekker.Add(raekke);
}

void TfmBudgetKassekreditGraf::TilfoejRaekke(TDriftskreditStateCO *Kolonne)
{
    // The object now stands in both FKolonner and FRaekker. The extra reference lets the rows be
    // cleared at the next drawing without taking the column from its slot.
    Kolonne->IncRefCount();
    FRaekker.Add(Kolonne);
}

// Draws one bar series per column over thirteen positions: Primo and the twelve months. The first
// drawn column names the positions, and the line, if there is one, follows that column's monthly
// maxTraek.
void TfmBudgetKassekreditGraf::TegnMaanederSammenlign(TKOVChartSerie *Linie)
{
    struct TTegnet
    {
        TDriftskreditStateCO *Kolonne;
        TKOVChartSerie *Serie;
    };
    std::vector<TTegnet> tegnede;
    for (int nr = 1; nr <= AntalKolonner; ++nr) {
        TDriftskreditStateCO *kolonne = Kolonne(nr);
        if (!Valgt(nr) || !kolonne)
            continue;
        // Drawing and listing are decided separately, so a column can have a row in the grid
        // without bars.
        if (FTegnes[size_t(nr - 1)]) {
            TKOVChartSerie *serie
                = chartKassekredit->AddSerie(TKOVChartSerieType::Soejle, kolonne->overskrift(), KolonneFarve(nr));
            if (tegnede.empty()) {
                serie->Add(KreditTal(kolonne->primoSaldo()), QStringLiteral("Primo"));
                // Primo has no maximum of its own. The empty point keeps the line in step, so that
                // its next value lands on the first month.
                if (Linie)
                    Linie->AddTom();
            } else {
                serie->Add(KreditTal(kolonne->primoSaldo()));
            }
            tegnede.push_back({kolonne, serie});
        }
        if (FVises[size_t(nr - 1)])
            TilfoejRaekke(kolonne);
    }
    for (int m = 0; m < 12; ++m) {
        for (std::size_t i = 0; i < tegnede.size(); ++i) {
            const TDriftskreditMaanedStateCO *maaned = KreditMaaned(tegnede[i].Kolonne, m);
            // A missing month still adds a 0; skipping it would move the column's later months one
            // position to the left.
            const double saldo = maaned ? KreditTal(maaned->saldo()) : 0.0;
            if (i > 0) {
                tegnede[i].Serie->Add(saldo);
                continue;
            }
            tegnede[i].Serie->Add(saldo, maaned ? KreditMaanedsNavn(maaned->maaned()) : QString());
            if (Linie)
                Linie->Add(maaned ? KreditTal(maaned->maxTraek()) : 0.0);
        }
    }

    bool data = false;
    // Both limits start at 0, so the control mode's axis includes zero: a yMin of 200 and a yMax
    // of 900 give 0 to 900. Ticked columns that are listed but not drawn count too.
    double mindst = 0;
    double stoerst = 0;
    const TDriftskreditStateCO *foerste = nullptr;
    for (int nr = 1; nr <= AntalKolonner; ++nr) {
        const TDriftskreditStateCO *kolonne = Kolonne(nr);
        if (!Valgt(nr) || !kolonne)
            continue;
        if (!foerste)
            foerste = kolonne;
        data = true;
        mindst = std::min(mindst, KreditTal(kolonne->yMin()));
        stoerst = std::max(stoerst, KreditTal(kolonne->yMax()));
    }
    // Without the line, or without a column, the axis stays automatic. Past this point foerste is
    // set, because it is set together with data.
    if (!cbMaxTraek->isChecked() || !data)
        return;
    // In control mode the limits span the ticked columns. In budget mode the line implies a single
    // ticked column, so that column's own limits are used as they are.
    if (FKontrol)
        chartKassekredit->SetVaerdiAkseFast(mindst, stoerst);
    else
        chartKassekredit->SetVaerdiAkseFast(KreditTal(foerste->yMin()), KreditTal(foerste->yMax()));
}

// Turns the comparison around: the positions are the five columns, and the series are Primo and
// the twelve months. Tegn calls it only when the first ticked column exists.
void TfmBudgetKassekreditGraf::TegnMaanederEnkelt()
{
    const TDriftskreditStateCO *foerste = Kolonne(FoersteValgte());
    TKOVChartSerie *primo
        = chartKassekredit->AddSerie(TKOVChartSerieType::Soejle, QStringLiteral("Primo"), kKreditAqua);
    std::array<TKOVChartSerie *, 12> maaneder{};
    for (int m = 0; m < 12; ++m) {
        // The series are named from the first ticked column. Since cbKolonne1Click demands a
        // common start month, place m is the same month in the other ticked columns: with a July
        // start, series 0 is "Jul" for them all.
        const TDriftskreditMaanedStateCO *maaned = KreditMaaned(foerste, m);
        const int nr = maaned ? maaned->maaned() : 0;
        maaneder[size_t(m)]
            = chartKassekredit->AddSerie(TKOVChartSerieType::Soejle, KreditMaanedsNavn(nr), MaanedsFarve(nr));
    }
    TKOVChartSerie *linie = MaxTraekLinie();
    for (int nr = 1; nr <= AntalKolonner; ++nr) {
        TDriftskreditStateCO *kolonne = Kolonne(nr);
        if (Valgt(nr) && FTegnes[size_t(nr - 1)] && kolonne) {
            primo->Add(KreditTal(kolonne->primoSaldo()), kolonne->overskrift());
            for (int m = 0; m < 12; ++m) {
                const TDriftskreditMaanedStateCO *maaned = KreditMaaned(kolonne, m);
                maaneder[size_t(m)]->Add(maaned ? KreditTal(maaned->saldo()) : 0.0);
            }
            // One point per column, so the column's own maxTraek is used here, not the monthly
            // ones.
            if (linie)
                linie->Add(KreditTal(kolonne->maxTraek()));
            TilfoejRaekke(kolonne);
            continue;
        }
        // A column that is not shown still takes up its position with zeros. With only column 2
        // ticked, its bars stand second of five, and the series remain equally long.
        primo->Add(0, QString(), kKreditGraa);
        for (TKOVChartSerie *serie : maaneder)
            serie->Add(0, QString(), kKreditGraa);
        if (linie)
            linie->Add(0, QString(), kKreditGraa);
    }
}

// Compares the ticked columns on three positions: average, largest and smallest draw. The first
// column's series carries the position names, and the others add their values without a text.
void TfmBudgetKassekreditGraf::TegnAarSammenlign()
{
    std::vector<TDriftskreditStateCO *> tegnede;
    for (int nr = 1; nr <= AntalKolonner; ++nr) {
        TDriftskreditStateCO *kolonne = Kolonne(nr);
        if (!Valgt(nr) || !kolonne)
            continue;
        const bool foerste = tegnede.empty();
        TKOVChartSerie *serie
            = chartKassekredit->AddSerie(TKOVChartSerieType::Soejle, kolonne->overskrift(), KolonneFarve(nr));
        serie->Add(KreditTal(kolonne->gnsTraek()), foerste ? QStringLiteral("Gennemsnit") : QString());
        serie->Add(KreditTal(kolonne->stoersteTraek()), foerste ? QString::fromUtf8("Største træk") : QString());
        serie->Add(KreditTal(kolonne->mindsteTraek()), foerste ? QStringLiteral("Mindste træk") : QString());
        tegnede.push_back(kolonne);
        TilfoejRaekke(kolonne);
    }
    // After the bars, so that the bars' labels name the positions.
    if (TKOVChartSerie *linie = MaxTraekLinie()) {
        for (std::size_t i = 0; i < tegnede.size(); ++i)
            linie->Add(KreditTal(tegnede[i]->maxTraek()), i == 0 ? kMaxTraekTitel : QString());
    }
}

// One series per key figure, with the columns as positions, so the bars are labelled with the
// columns' headings. Unticked columns add zeros to hold their places.
void TfmBudgetKassekreditGraf::TegnAarEnkelt()
{
    TKOVChartSerie *gns
        = chartKassekredit->AddSerie(TKOVChartSerieType::Soejle, QStringLiteral("Gennemsnit"), kKreditAqua);
    TKOVChartSerie *stoerst = chartKassekredit->AddSerie(
        TKOVChartSerieType::Soejle, QString::fromUtf8("Største træk"), KreditFarve(0x0000FF));
    TKOVChartSerie *mindst
        = chartKassekredit->AddSerie(TKOVChartSerieType::Soejle, QStringLiteral("Mindste træk"), KreditFarve(0x00FFFF));
    for (TKOVChartSerie *serie : {gns, stoerst, mindst}) {
        serie->SetSoejleBredde(45);
        serie->SetSideMargener(true);
    }
    TKOVChartSerie *linie = MaxTraekLinie();
    double husketMax = 0;
    for (int nr = 1; nr <= AntalKolonner; ++nr) {
        TDriftskreditStateCO *kolonne = Kolonne(nr);
        if (Valgt(nr) && kolonne) {
            gns->Add(KreditTal(kolonne->gnsTraek()), kolonne->overskrift());
            stoerst->Add(KreditTal(kolonne->stoersteTraek()));
            mindst->Add(KreditTal(kolonne->mindsteTraek()));
            husketMax = KreditTal(kolonne->maxTraek());
            if (linie)
                linie->Add(husketMax);
            TilfoejRaekke(kolonne);
        } else if (!Valgt(nr)) {
            for (TKOVChartSerie *serie : {gns, stoerst, mindst})
                serie->Add(0, QString(), kKreditGraa);
            if (linie)
                linie->Add(husketMax);
        }
    }
}

// Fits the grid's columns to the view: month headings, hidden key figures and the left margin. Nr
// is the column that names the months, or 0 when none is ticked.
void TfmBudgetKassekreditGraf::OpstilGrid(int Nr)
{
    TObjectListColumns *kolonner = gMain->KOVColumns();
    // Brings back what the last call hid, so that the lookup below starts from the full set and a
    // change of view leaves nothing hidden by mistake.
    for (int i = 0; i < kolonner->GetHiddenCount(); ++i)
        kolonner->GetHiddenItem(i)->SetVisible(true);
    gMain->ReloadColumns();

    const TDriftskreditStateCO *kolonne = Kolonne(Nr);
    const bool aarsOverskrifter = cbAar->isChecked() || !kolonne;
    // Looks the columns up by DesignIndex, so that the kKol constants apply whatever place a
    // column has in the list. Entries without a column stay null and are tested before use.
    std::array<TObjectColumn *, kKreditGridKolonner> efterNummer{};
    for (int i = 0; i < kolonner->Count(); ++i) {
        TObjectColumn *c = kolonner->GetItem(i);
        if (c->DesignIndex >= 0 && c->DesignIndex < kKreditGridKolonner)
            efterNummer[size_t(c->DesignIndex)] = c;
    }
    for (int m = 0; m < 12; ++m) {
        TObjectColumn *c = efterNummer[size_t(kKolFoersteMaaned + m)];
        if (!c)
            continue;
        const TDriftskreditMaanedStateCO *maaned = KreditMaaned(kolonne, m);
        // The names follow the column's real months, so a July start puts "Jul" first. Without a
        // column the places are simply named Jan to Dec.
        const QString navn = KreditMaanedsNavn(maaned ? maaned->maaned() : m + 1);
        // In the year view, or with no column, "Saldo" stands over the first month and "-" over
        // the rest, with the month names on the second title line. Otherwise the month name stands
        // alone.
        if (aarsOverskrifter) {
            c->ColName = m == 0 ? QStringLiteral("Saldo") : QStringLiteral("-");
            c->SubCaption = navn;
        } else {
            c->ColName = navn;
            c->SubCaption.clear();
        }
    }
    int skjultBredde = 0;
    // The four key figures belong to the year view. With the widths set in kKreditKolonner, hiding
    // them gives 60 + 70 + 60 + 60 + 4 = 254, and the control mode's hidden number column adds 30
    // + 2, making 286. In the year view the margin goes back to 0.
    if (!cbAar->isChecked()) {
        for (int i = kKolMax; i <= kKolStoerste; ++i) {
            if (efterNummer[size_t(i)]) {
                skjultBredde += efterNummer[size_t(i)]->ColWidth;
                efterNummer[size_t(i)]->SetVisible(false);
            }
        }
        skjultBredde += 4;
    }
    if (FKontrol && efterNummer[0]) {
        skjultBredde += efterNummer[0]->ColWidth + 2;
        efterNummer[0]->SetVisible(false);
    }
    // Loads the columns again now that their visibility has changed; the title rows are built
    // after that, from the new headings.
    gMain->ReloadColumns();
    gMain->SetupTitleRows();
    gMain->FillTitleCells(false);
    // The grid keeps its right edge: what the hidden columns leave goes in front of it.
    FGridPlads->setContentsMargins(skjultBredde, 0, 0, 0);
    if (FKontrol)
        panGrid->setFixedHeight(145);
}

// Supplies the values of the columns without a field name. For the number and the heading, and
// where a month is missing, Vaerdi is left as it came.
void TfmBudgetKassekreditGraf::gMainKOVGetValue(TDriftskreditStateCO *Linie, int Kolonne, QVariant &Vaerdi) const
{
    if (!Linie)
        return;
    switch (Kolonne) {
    case kKolPrimo:
        Vaerdi = KreditCelle(Linie->primoSaldo());
        return;
    case kKolMax:
        Vaerdi = KreditCelle(Linie->maxTraek());
        return;
    case kKolMax + 1:
        Vaerdi = KreditCelle(Linie->gnsTraek());
        return;
    case kKolMindste:
        Vaerdi = KreditCelle(Linie->mindsteTraek());
        return;
    case kKolStoerste:
        Vaerdi = KreditCelle(Linie->stoersteTraek());
        return;
    default:
        break;
    }
    if (Kolonne < kKolFoersteMaaned || Kolonne >= kKreditGridKolonner)
        return;
    // Turns the grid column into a place in the month list: column 9 is place 2, the third month
    // of the credit year.
    const TDriftskreditMaanedStateCO *maaned = KreditMaaned(Linie, Kolonne - kKolFoersteMaaned);
    if (!maaned)
        return;
    // Number 0 is the Max træk row made by TilfoejMaxTraekRaekke, which shows the monthly maximum
    // where the other rows show the balance.
    Vaerdi = KreditCelle(Linie->kolonneNr() == 0 ? maaned->maxTraek() : maaned->saldo());
}
