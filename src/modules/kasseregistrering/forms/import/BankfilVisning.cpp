/*
 * Fills two grids from a bank file, one with the raw fields and one with the objects converted
 * from them. ErstatKolonner rebuilds the columns to suit the data, and callbacks set in the
 * constructors answer the cells by column index. TBankfilVisning reads and keeps the lines;
 * VisKonverteret takes such lines and maps them through the filter's column map, borrowing column
 * widths from the raw grid. Each view owns the list its grid shows, so the grid has to be emptied
 * before the list is replaced or freed.
 */
#include "modules/kasseregistrering/forms/import/BankfilVisning.h"

#include <algorithm>
#include <functional>

#include <QFontMetrics>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/fakturering/businessclasses/FakturaKundeCO.h"
#include "modules/fakturering/businessclasses/FakturaVareCO.h"
#include "modules/kasseregistrering/businessclasses/BankdataImportLinieCO.h"
#include "modules/kasseregistrering/businessclasses/BankdataKassepostCO.h"
#include "modules/kasseregistrering/controlclasses/BankdataController.h"

namespace {

// Room for a field that holds hardly any text.
constexpr int kSmalKolonne = 40;
// Text narrower than this gets the fixed width above. The two rules meet without a jump: a width
// of 29 gives 40, 30 gives 30 + 10 = 40, and 31 gives 41.
constexpr int kSmalGraense = 30;
constexpr int kKolonneLuft = 10;
// Serves both as the least width of a result column and as the assumed raw width when the raw
// column cannot be found.
constexpr int kMindsteResultatKolonne = 60;
constexpr int kDatoBredde = 72;
constexpr int kKontoBredde = 66;

// Replaces the grid's columns by those Fyld adds; the grid is emptied first. Their widths are measured
// in the grid's own font, so none is scaled up as a width designed in the screens' font would be.
void ErstatKolonner(TQ27Grid *Grid, const std::function<void(TObjectListColumns *)> &Fyld)
{
    Grid->ClearList();
    Grid->KOVColumns()->Clear();
    // Without Fyld the grid is left with no columns, which is how both Ryd methods use it.
    if (Fyld)
        Fyld(Grid->KOVColumns());
    Grid->Loaded();
    Grid->SetKOVDesignFont(Grid->font());
    Grid->FillTitleCells(true);
}

int TekstBredde(const QFont &Font, const QString &Tekst)
{
    return QFontMetrics(Font).horizontalAdvance(Tekst);
}

constexpr int kVarer = 4;
constexpr int kKunder = 5;

// Any kind other than the two named above falls through to the cash posting class, so an unknown
// Art gives no error here.
const TKOVClass *ResultatKlasse(int Art)
{
    if (Art == kVarer)
        return TFakturaVareCO::StaticClass();
    if (Art == kKunder)
        return TFakturaKundeCO::StaticClass();
    return TBankdataKassepostCO::StaticClass();
}

// A result column of a map entry, as wide as the raw column of the same file column.
void SaetResultatKolonne(TObjectColumn *Kolonne, const TKassefeltInfo &Felt, int RaaBredde, const QFont &Font)
{
    Kolonne->ColName = Felt.overskrift;
    Kolonne->TitleAlignment = Felt.overskrift == QLatin1String("Tekst") ? taLeftJustify : taCenter;
    // A raw width of 48 and a caption of 75 give 75; with a caption of 50 the least width of 60
    // wins. Date and account columns replace the result by a fixed width below.
    Kolonne->ColWidth = std::max({RaaBredde, TekstBredde(Font, Felt.overskrift), kMindsteResultatKolonne});
    Kolonne->Editable = false;
    Kolonne->ReadOnly = true;
    // A field type without a case of its own, such as 2 or 4, is shown as text. Decimals is set
    // for type 3 alone.
    switch (Felt.felttype) {
    case 0:
    case 1:
    case 3:
        Kolonne->ColType = Felt.felttype == 0 ? tyInteger : Felt.felttype == 1 ? tyAutomatic : tyDouble;
        Kolonne->ColAlignment = taRightJustify;
        Kolonne->Digits = Felt.laengde;
        if (Felt.felttype == 3)
            Kolonne->Decimals = Felt.decimaler;
        break;
    case 5:
        Kolonne->ColType = tyDate;
        Kolonne->FourDigitsYear = false;
        Kolonne->ColWidth = kDatoBredde;
        break;
    case 6:
        Kolonne->ColType = tyEmbedded;
        Kolonne->EmbeddedClassName = QStringLiteral("TQ27KontoNr");
        Kolonne->ColWidth = kKontoBredde;
        break;
    default:
        Kolonne->ColType = tyString;
        Kolonne->StringLength = Felt.laengde;
        break;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The raw view

TBankfilVisning::TBankfilVisning(TQ27Grid *Grid)
    : FGrid(Grid)
    , FController(std::make_unique<TBankdataController>())
{
    // Captures nothing, so the callback does not depend on this view still being there when the
    // grid calls it.
    FGrid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        const auto *linie = dynamic_cast<const TBankdataImportLinieCO *>(Obj);
        // A line may have fewer fields than there are columns; Value is then left untouched.
        if (linie && Col >= 0 && Col < linie->count())
            Value = linie->getFelter(Col);
    });
}

TBankfilVisning::~TBankfilVisning()
{
    // The body runs before the members are destroyed, so the grid drops the rows while FLinier
    // still holds them. The test covers a screen that deleted its grid first.
    if (FGrid)
        FGrid->ClearList();
}

void TBankfilVisning::VisFil(const QString &Sti, TImportFilterStateCO *Filter)
{
    FGrid->ClearList();
    // FMarkoerFundet is filled by the call. The returned list is owned by FLinier from here, and
    // the previous one is freed.
    FLinier.reset(FController->HentBankdata(Filter, Sti, FMarkoerFundet, false));
    // FSti is set after this point, so after a file without lines it still names the last file
    // that had some.
    if (!FLinier || FLinier->Count() == 0)
        return;
    FSti = Sti;

    const auto *foerste = static_cast<const TBankdataImportLinieCO *>(FLinier->Objects(0));
    // The first line decides the number of columns. If it has 5 fields and a later line has 7, the
    // last two of that line are neither measured nor shown.
    const int felter = foerste->count();
    // The widest text of each field over all lines; a hidden grid measures too narrow a font.
    QList<int> bredder(felter, 0);
    const QFont font = FGrid->font();
    for (int i = 0; i < FLinier->Count(); ++i) {
        const auto *linie = static_cast<const TBankdataImportLinieCO *>(FLinier->Objects(i));
        for (int felt = 0; felt < std::min(felter, linie->count()); ++felt)
            bredder[felt] = std::max(bredder[felt], TekstBredde(font, linie->getFelter(felt)));
    }
    const bool synlig = FGrid->isVisible();
    ErstatKolonner(FGrid.data(), [&](TObjectListColumns *Kolonner) {
        for (int felt = 0; felt < felter; ++felt) {
            TObjectColumn *kolonne = Kolonner->Add();
            kolonne->ColName = QStringLiteral("Felt %1").arg(felt + 1);
            kolonne->TitleAlignment = taCenter;
            kolonne->ColType = tyString;
            kolonne->Editable = false;
            kolonne->ReadOnly = true;
            // While the grid is hidden, half is added to make up for the narrow measurement: 80
            // becomes 120, and 130 with the margin.
            const int bredde = synlig ? bredder[felt] : bredder[felt] * 3 / 2;
            kolonne->ColWidth = bredde >= kSmalGraense ? bredde + kKolonneLuft : kSmalKolonne;
        }
    });
    FGrid->ShowList(FLinier.get());
}

void TBankfilVisning::Ryd()
{
    // FLinier is kept, so Linier() still returns the lines after the grid has been emptied.
    ErstatKolonner(FGrid.data(), nullptr);
}

// ---------------------------------------------------------------------------------------------------
// The converted view

TBankfilKonverteretVisning::TBankfilKonverteretVisning(TQ27Grid *RaaGrid, TQ27Grid *ResultatGrid)
    : FRaaGrid(RaaGrid)
    , FResultatGrid(ResultatGrid)
    , FKort(std::make_unique<TKolonneKort>(true))
    , FController(std::make_unique<TBankdataController>())
{
    // Column number and map entry number are the same, because VisKonverteret adds the columns in
    // map order. FKort is read through this at each call, so the callback follows the map when it
    // is replaced.
    FResultatGrid->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        if (Obj && Col >= 0 && Col < FKort->Count())
            Value = Obj->GetPropertyByName(FKort->Felt(Col).feltnavn);
    });
    // The column name is ignored, so the text of an object in error turns red in the whole row.
    FResultatGrid->SetOnKOVCellColors([](TKOVForretningsKlasse *Obj, const QString &, QColor &, QColor &Tekst) {
        if (Obj && Obj->Error())
            Tekst = kFejlFarve;
    });
}

TBankfilKonverteretVisning::~TBankfilKonverteretVisning()
{
    if (FResultatGrid)
        FResultatGrid->ClearList();
}

void TBankfilKonverteretVisning::Ryd()
{
    // The order matters: the grid has to let go of the objects before FResultat frees them.
    ErstatKolonner(FResultatGrid.data(), nullptr);
    FResultat.reset();
}

void TBankfilKonverteretVisning::VisKonverteret(
    TKOVObjectList *Linier, TImportFilterStateCO *Filter, int Art, TfmErrorPanel *ErrorPanel)
{
    // Started afresh each time, so no columns from an earlier filter or kind remain.
    FKort = std::make_unique<TKolonneKort>(true);
    if (ErrorPanel)
        ErrorPanel->RydFejl();
    if (Filter)
        Filter->hentKassefelter(*FKort, Art);
    FResultatGrid->ClearList();
    FResultat.reset();
    // Reached with no filter as well as with a filter that maps nothing for this kind.
    if (FKort->IsEmpty()) {
        Ryd();
        return;
    }

    const QFont font = FResultatGrid->font();
    ErstatKolonner(FResultatGrid.data(), [&](TObjectListColumns *Kolonner) {
        for (int i = 0; i < FKort->Count(); ++i) {
            // The keys are file column numbers counted from 1, so "3" points at raw column 2. A
            // key that is no number gives 0 - 1 = -1 and falls back on the least width.
            const int raaKolonne = FKort->Noegle(i).toInt() - 1;
            const int raaBredde = FRaaGrid && raaKolonne >= 0 && raaKolonne < FRaaGrid->ColCount()
                    && FRaaGrid->GetColumnByGridCol(raaKolonne)
                ? FRaaGrid->ColWidths(raaKolonne)
                : kMindsteResultatKolonne;
            SaetResultatKolonne(Kolonner->Add(), FKort->Felt(i), raaBredde, font);
        }
    });

    // Made even without lines, so the grid shows the columns with no rows.
    FResultat.reset(new TKOVObjectList);
    if (Linier)
        FController->UdfoerImport(ResultatKlasse(Art), Filter, FResultat.get(), Linier, *FKort);
    FResultatGrid->ShowList(FResultat.get());
    if (!ErrorPanel)
        return;
    for (int i = 0; i < FResultat->Count(); ++i) {
        if (const TKOVError *fejl = FResultat->Objects(i)->Error()) {
            ErrorPanel->VisFejlOgPanel(fejl, TfmErrorPanel::tyFejl, false);
            break;
        }
    }
}
