/*
 * Shows one column per valuation and one row per entry of a fixed table, with the cells computed
 * on demand. Vis creates the dialog and calls Hent, which fetches the valuations, makes the row
 * objects and has OpbygKolonner lay out the columns. The grid then asks Vaerdi for each valuation
 * cell: the row's number picks the property and the column picks the valuation. Bladr replaces the
 * valuations and columns but keeps the rows. The dialog owns both lists and frees them itself, so
 * the grid must let go of the rows before they are freed.
 */
#include "modules/opgoerelse/forms/supplerende/FVurderingsoplysninger.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QAction>
#include <QPushButton>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/supplerende/BbrVurderingSpecifikation.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"

using namespace Q27Layout;

namespace {

// The rows: their text and the property of a valuation that they show, in the order of their numbers.
struct TVurderingsRaekke
{
    const char *Tekst;
    const char *Egenskab;
};

// The index in this table is the row's nummer. Vaerdi looks the property up by it, and the cell
// formatting in the constructor tests it against 1, 11 and 14, so an entry that is inserted or
// moved must take those limits with it.
constexpr TVurderingsRaekke kVurderingsRaekker[] = {
    {"Vurderingsdato", "vurderingsDato"},
    {"Modtaget", "ajourfoertDato"},
    {"Ejendomsværdi", "ejendomsvaerdi"},
    {"Heraf grundværdi", "herafGrundvaerdi"},
    {"Heraf fradrag for grundforbedring", "fradragGrundforbedring"},
    {"Heraf forskelsværdi driftsbygning", "forskelsvaerdiDriftsbygning"},
    {"Heraf differencebeløb byzone", "differencebeloebByzone"},
    {"Heraf grundværdi ubebygget landbrugslod", "grundvaerdiUbebyggetLandbrugslod"},
    {"Heraf stuehusværdi inkl. grund", "stuehusvaerdiInklGrund"},
    {"Heraf stuehusgrundværdi", "stuehusvaerdi"},
    {"Heraf skovværdi", "skovvaerdi"},
    {"Areal", "areal"},
    {"Benyttelseskode", "benyttelsesKode"},
    {"Omvurderingsårsag", "omvurderingsAarsag"},
    {"Paragraf 4b vurderinger", "paragraf4bvurderinger"},
};

constexpr TQ27Kolonne kVurderingTekstKolonne[] = {
    {"Specifikation af vurdering", "", "tekst", tyString, 304, 60},
};

constexpr int kVurderingKolonneBredde = 110;

// Null for a null pointer or a row of another class; the callers test for it.
TBbrVurderingSpecifikationCO *VurderingsRaekke(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TBbrVurderingSpecifikationCO *>(Obj);
}

} // namespace

TfrmVurderingsoplysninger::TfrmVurderingsoplysninger(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmVurderingsoplysninger"));
    setWindowTitle(QStringLiteral("Vurderingsoplysninger"));

    Build(this,
        Column({
            Row({Field(QStringLiteral("BBR:"),
                     Q27_CONTROL(edBbr).MinimumWidth(90).With([](TQ27ObjectNumEdit *F) { F->SetKOVCifre(9); })),
                Stretch()}),
            Q27_CONTROL(grVurderingsoplysninger).Stretch(1),
            Row({Q27_CONTROL(pbLuk).Caption("OK").Default(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault(), Stretch(),
                Q27_CONTROL(pbVisForegaaende).Caption(QString::fromUtf8("Vis foreg&ående BBR")).NoAutoDefault(),
                Q27_CONTROL(pbVisNaesteVurdering).Caption(QString::fromUtf8("Vis n&æste BBR")).NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel),
        }),
        {Q27_CONTROLLER(pocMain).Class<TBbrVurderingSpecifikationCO>()});
    edBbr->SetKOVThousandSeparator(false);
    // The number is for display only; it changes through Hent and Bladr, and Bladr reads it back
    // as its starting point.
    edBbr->setEnabled(false);
    fmErrorPanel->SkjulPanel();

    TQ27Grid *grid = grVurderingsoplysninger;
    TilfoejKolonner(grid, kVurderingTekstKolonne);
    grid->Loaded();
    grid->SetKOVLookupObjectController(pocMain);
    grid->SetKOVEditable(false);
    grid->SetKOVMaintainEmptyLine(false);
    // The row objects hold only a text and a number, so the values of the valuation columns have
    // to come through Vaerdi.
    grid->SetOnKOVGetValue(
        [this](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) { Value = Vaerdi(Obj, Col); });
    // The format is set cell by cell because one column mixes dates, amounts and codes; the row
    // decides, not the column.
    grid->SetOnKOVCustomizeCell([](TKOVForretningsKlasse *Obj, const QString &Egenskab, TObjectColumn *Kolonne) {
        const TBbrVurderingSpecifikationCO *raekke = VurderingsRaekke(Obj);
        if (!raekke || Egenskab == QLatin1String("tekst"))
            return;
        Kolonne->ColAlignment = taRightJustify;
        const int nummer = raekke->nummer();
        // Rows 0 and 1 are dates, and rows 2 to 11 and 14 are numbers with thousand separators.
        // Rows 12 and 13, the two codes, keep the column's type and are only right-justified.
        if (nummer <= 1) {
            Kolonne->ColType = tyDate;
        } else if (nummer <= 11 || nummer == 14) {
            Kolonne->ColType = tyDouble;
            Kolonne->Digits = 12;
            Kolonne->ThousandSep = true;
        }
    });

    // Every row in sight, and three valuations beside the texts.
    const QFontMetrics maal(grid->font());
    // The widest row text in the grid's own font decides the width, so a longer text in the table
    // widens the dialog by itself.
    int bredde = 0;
    for (const TVurderingsRaekke &r : kVurderingsRaekker)
        bredde = std::max(bredde, maal.horizontalAdvance(QString::fromUtf8(r.Tekst)));
    // The height is the fifteen rows plus two more row heights, 17 in all, and 8 for the edges.
    grid->setMinimumSize(bredde + 3 * maal.horizontalAdvance(QStringLiteral("00.000.000.000")) + 48,
        grid->DefaultRowHeight() * (int(std::size(kVurderingsRaekker)) + 2) + 8);

    connect(pbLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(pbHjaelp, &QPushButton::clicked, this, [this] { acHjaelp->trigger(); });
    connect(pbVisNaesteVurdering, &QPushButton::clicked, this, [this] { Bladr(true); });
    connect(pbVisForegaaende, &QPushButton::clicked, this, [this] { Bladr(false); });
    SetFirstControl(pbLuk);
}

TfrmVurderingsoplysninger::~TfrmVurderingsoplysninger()
{
    // The grid is a child widget and outlives this body, so it drops its rows and its controller
    // before the lists are freed.
    grVurderingsoplysninger->ClearList();
    grVurderingsoplysninger->SetKOVLookupObjectController(nullptr);
    FreeAndNilObjectList(FRaekker);
    FreeAndNilObjectList(FVurderinger);
}

void TfrmVurderingsoplysninger::Loaded()
{
    TfrmQ27Dialog::Loaded();
    if (FPlacering != QPoint(-1, -1))
        move(FPlacering);
}

void TfrmVurderingsoplysninger::Vis(int Left, int Top, double Nummer)
{
    std::unique_ptr<TfrmVurderingsoplysninger> dialog(
        TfrmQ27Dialog::Create<TfrmVurderingsoplysninger>(ApplicationMainForm()));
    if (Left != -1 && Top != -1)
        dialog->FPlacering = QPoint(Left, Top);
    // Fetching comes before exec: if Hent raises, the dialog never appears and the unique_ptr
    // frees it.
    dialog->Hent(Nummer);
    dialog->exec();
}

void TfrmVurderingsoplysninger::Hent(double Nummer)
{
    // Drops the decimals: 1234.9 becomes 1234.
    int nummer = int(std::trunc(Nummer));
    TKOVObjectList *vurderinger = nullptr;
    {
        // The block limits the hourglass to the server call.
        TTimeglas timeglas;
        vurderinger = SystemKlasse()->opgoerelseBillederFacade()->hentNaesteBBRVurdering(nummer);
    }
    // The old list is freed only after the call has succeeded, so an exception leaves the dialog
    // with what it had. VisNummer then shows nummer as the call left it.
    FreeAndNilObjectList(FVurderinger);
    FVurderinger = vurderinger;
    VisNummer(nummer);

    grVurderingsoplysninger->ClearList();
    FreeAndNilObjectList(FRaekker);
    FRaekker = new TKOVObjectList();
    for (int i = 0; i < int(std::size(kVurderingsRaekker)); ++i) {
        auto *raekke = CreateNew<TBbrVurderingSpecifikationCO>();
        raekke->Settekst(QString::fromUtf8(kVurderingsRaekker[i].Tekst));
        // Ties the row to its table entry; Vaerdi and the formatting rely on it.
        raekke->Setnummer(i);
        FRaekker->Add(raekke);
    }
    OpbygKolonner();
}

void TfrmVurderingsoplysninger::OpbygKolonner()
{
    TQ27Grid *grid = grVurderingsoplysninger;
    grid->setUpdatesEnabled(false);
    grid->ClearList();
    // The number of valuations varies from unit to unit, so the columns are rebuilt from nothing.
    // The text column comes first as column 0, which puts valuation i in column i + 1.
    grid->KOVColumns()->Clear();
    TilfoejKolonner(grid, kVurderingTekstKolonne);
    // Without a list only the text column is left.
    const int antal = FVurderinger ? FVurderinger->Count() : 0;
    for (int i = 0; i < antal; ++i) {
        TObjectColumn *kolonne = grid->KOVColumns()->Add();
        // The valuation columns share one heading and name no property; only their position tells
        // them apart.
        kolonne->ColName = QStringLiteral("Vurdering");
        kolonne->TitleAlignment = taCenter;
        kolonne->ColWidth = kVurderingKolonneBredde;
        kolonne->Editable = false;
        kolonne->ReadOnly = true;
    }
    grid->Loaded();
    grid->FillTitleCells(true);
    if (FRaekker)
        grid->ShowList(FRaekker);
    grid->setUpdatesEnabled(true);
}

void TfrmVurderingsoplysninger::Bladr(bool Frem)
{
    int nummer = int(edBbr->GetValueAsInt64());
    TTimeglas timeglas;
    const auto vurderinger = LaesOgVisFejl(fmErrorPanel,
        [&] {
            TOpgoerelseBillederFacadeCO *facade = SystemKlasse()->opgoerelseBillederFacade();
            return Frem ? facade->hentNaesteBBRVurdering(nummer) : facade->hentForrigeBBRVurdering(nummer);
        },
        {.Ryd = true, .KastUdenFejl = false});
    // On a refusal nothing has been touched yet, so the number, columns and valuations still
    // belong together.
    if (!vurderinger)
        return;
    fmErrorPanel->RydFejl();
    VisNummer(nummer);
    // The cells read from FVurderinger through Vaerdi, so the grid is emptied before that list is
    // freed. OpbygKolonner puts the rows back.
    grVurderingsoplysninger->ClearList();
    FreeAndNilObjectList(FVurderinger);
    FVurderinger = *vurderinger;
    OpbygKolonner();
}

void TfrmVurderingsoplysninger::VisNummer(int Nummer)
{
    edBbr->SetKOVValue(Nummer);
}

QVariant TfrmVurderingsoplysninger::Vaerdi(TKOVForretningsKlasse *Raekke, int Kolonne) const
{
    const TBbrVurderingSpecifikationCO *raekke = VurderingsRaekke(Raekke);
    // Column 0 is the text column and has no valuation. Column 2 in row 11 reads "areal" from
    // Objects(1), the second valuation.
    if (!raekke || !FVurderinger || Kolonne < 1 || Kolonne > FVurderinger->Count())
        return QVariant();
    const int nummer = raekke->nummer();
    if (nummer < 0 || nummer >= int(std::size(kVurderingsRaekker)))
        return QVariant();
    return FVurderinger->Objects(Kolonne - 1)
        ->GetPropertyByName(QString::fromLatin1(kVurderingsRaekker[nummer].Egenskab));
}
