/*
 * Finds account lines in a budget tree grid, unfolds the way to them, groups the value columns
 * that belong together and marks a typed account as used. ForGrid gives the grid's controller and
 * hooks a filter into its search list; FindLinie walks that list from the last hit, and
 * FokuserLinie takes a line and brings it into view. The search methods share the account and row
 * of the last hit, and a search for another account resets both. Marking an account uses none of
 * this state.
 */
#include "modules/budget/forms/BudgetFocusController.h"

#include <memory>
#include <vector>

#include <QList>

#include "controls/Q27KontoNr.h"
#include "controls/Q27TreeGrid.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/forms/FBudgetSuper.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

namespace {

// Every controller made, in the order made; they live to the end of the program.
std::vector<std::unique_ptr<TBudgetFocusController>> &FokusControllere()
{
    static std::vector<std::unique_ptr<TBudgetFocusController>> fokusControllere;
    return fokusControllere;
}

// A value that cannot be read as a number gives 0, so a line with an empty account counts as one
// without an account.
int FokusHeltal(TKOVForretningsKlasse *Linie, const char *Navn)
{
    return Linie->GetPropertyByName(QLatin1String(Navn)).toInt();
}

// A grid column without a column object gives an empty text, which matches no caption and so takes
// the last branch in GetKolonneGruppe.
QString FokusUnderoverskrift(TQ27TreeGrid *Grid, int GridKolonne)
{
    const TObjectColumn *kolonne = Grid->GetColumnByGridCol(GridKolonne);
    return kolonne ? kolonne->SubCaption : QString();
}

QString FokusVandmaerke(TQ27TreeGrid *Grid, int GridKolonne)
{
    const TObjectColumn *kolonne = Grid->GetColumnByGridCol(GridKolonne);
    return kolonne ? kolonne->ColWatermarkText : QString();
}

// Decoded as UTF-8 because ø takes two bytes there; a QLatin1String would read it as two
// characters and never match the caption.
const QString kFokusBeloeb = QString::fromUtf8("Beløb");

} // namespace

TBudgetFocusController *TBudgetFocusController::ForGrid(TQ27TreeGrid *Grid)
{
    auto &controllere = FokusControllere();
    for (const auto &c : controllere) {
        // A controller whose grid is destroyed holds null here and is passed over.
        if (c->FGrid && c->FGrid.data() == Grid)
            return c.get();
    }
    // The constructor is private, so std::make_unique cannot be used. The vector owns the object
    // through a pointer, so the address handed out stays valid when the vector grows.
    controllere.push_back(std::unique_ptr<TBudgetFocusController>(new TBudgetFocusController));
    TBudgetFocusController *ny = controllere.back().get();
    ny->FGrid = Grid;
    if (!Grid || Grid->OnKOVBuildSearchList())
        return ny;
    // The builder keeps a plain pointer to the controller, which holds only because controllers
    // are never removed from the vector.
    Grid->SetOnKOVBuildSearchList([ny](TNodeContainer *NodeListe, TKOVObjectList *SoegeListe) {
        Q_UNUSED(NodeListe);
        ny->KontoLinjeFilter(SoegeListe);
    });
    ny->KontoLinjeFilter(Grid->listeSoeg());
    return ny;
}

void TBudgetFocusController::KontoLinjeFilter(TKOVObjectList *Liste)
{
    if (!Liste)
        return;
    QList<TKOVForretningsKlasse *> kopi;
    for (int i = 0; i < Liste->Count(); ++i)
        kopi.append(Liste->Objects(i));
    // Lines left out are freed only after the whole pass has succeeded; until then the handler
    // below can still put every line back.
    QList<TKOVForretningsKlasse *> udeladt;
    try {
        Liste->Clear();
        for (TKOVForretningsKlasse *linie : kopi) {
            if (linie && FokusHeltal(linie, "kontoGrund") > 0)
                Liste->Add(linie);
            else
                udeladt.append(linie);
        }
    } catch (const Exception &) {
        // A line without an account property: the list stays as it was built.
        Liste->Clear();
        for (TKOVForretningsKlasse *linie : kopi)
            Liste->Add(linie);
        return;
    }
    // The list held one reference to each line.
    for (TKOVForretningsKlasse *linie : udeladt)
        TKOVForretningsKlasse::Free(linie);
}

void TBudgetFocusController::NulstilSoegning()
{
    // With the row at -1 the next search starts at row 0.
    FSidsteKonto = -1;
    FSidsteRaekke = -1;
}

int TBudgetFocusController::SidsteFundneRaekke(const TQ27KontoNr *Konto)
{
    // A null account leaves the search as it is and just reads the row.
    if (Konto && Konto->AsInteger() != FSidsteKonto)
        NulstilSoegning();
    return FSidsteRaekke;
}

int TBudgetFocusController::NulstilVedAndenKonto(int KontoGrund, int KontoSpec)
{
    TQ27KontoNr konto;
    // The same number form as the search compares: account 1234 with sub-account 5 becomes 123405.
    konto.SetAsInteger(KontoGrund * 100 + KontoSpec);
    return SidsteFundneRaekke(&konto);
}

TKOVForretningsKlasse *TBudgetFocusController::FindLinie(const TQ27KontoNr *Konto, const TLinieFilter &Filter)
{
    if (!Konto || !FGrid)
        return nullptr;
    // The check for another account comes first, as it may reset the row. After a hit in row 7 the
    // same account goes on from row 8, another one from row 0.
    const int start = SidsteFundneRaekke(Konto) + 1;
    TKOVObjectList *soeg = FGrid->listeSoeg();
    if (!soeg || start < 0 || start >= soeg->Count())
        return nullptr;
    const int grund = Konto->GetGrundkonto();
    const int under = Konto->GetSpecifikation();
    for (int i = start; i < soeg->Count(); ++i) {
        TKOVForretningsKlasse *linie = soeg->Objects(i);
        if (!linie)
            continue;
        bool passer = false;
        try {
            passer = FokusHeltal(linie, "kontoGrund") == grund && FokusHeltal(linie, "kontoSpec") == under;
        } catch (const Exception &) {
            // A line of a grid's own search list without an account is no match.
            passer = false;
        }
        if (!passer || (Filter && !Filter(linie)))
            continue;
        // Only an accepted line is remembered; one refused by the filter does not move the search.
        FSidsteKonto = Konto->AsInteger();
        FSidsteRaekke = i;
        return linie;
    }
    // A miss keeps the state, so asking again for the same account after its last hit gives null
    // again until the search is reset.
    return nullptr;
}

void TBudgetFocusController::FokuserLinie(TKOVForretningsKlasse *Linie)
{
    if (!Linie || !FGrid)
        return;
    const int niveau = FokusHeltal(Linie, "niveau");
    TNodeContainer *noder = FGrid->nodeListe();
    // The line's place in the full list is used as its place among the nodes, so the two must run
    // in the same order.
    const int indeks = FGrid->listeAlle()->IndexOf(Linie);
    if (niveau > 1 && noder && indeks >= 0) {
        int aktueltNiveau = niveau;
        // Walks upwards from the line to its nearest ancestor, then to that one's, down to level
        // 1. With levels 1, 2, 3, 3 and the last line sought, both 3s are skipped, then the 2 and
        // the 1 are unfolded if folded.
        for (int i = std::min(indeks, noder->Count() - 1); i >= 0; --i) {
            TNode *node = noder->Items(i);
            const int nodeNiveau = FokusHeltal(node->objekt, "niveau");
            if (nodeNiveau >= aktueltNiveau)
                continue;
            // Every ancestor lowers the level sought, folded or not, so that a folded line beside an
            // unfolded ancestor is left alone.
            aktueltNiveau = nodeNiveau;
            if (node->HarBoern() && !node->udfoldet)
                FGrid->Expand(node->objekt);
            if (nodeNiveau <= 1)
                break;
        }
    }
    // Looked up after the unfolding, because a line under a folded parent is not among those
    // shown. The fixed rows come before the first line and are added to its index.
    TKOVObjectList *viste = FGrid->GetObjectList();
    const int raekke = viste ? viste->IndexOf(Linie) : -1;
    if (raekke >= 0)
        FGrid->SetCurrentRow(raekke + FGrid->FixedRows());
}

void TBudgetFocusController::GetKolonneGruppe(bool Niveau2, int &Foerste, int &Sidste, int Modul)
{
    // Without a grid both results keep the values the caller gave them.
    if (!FGrid)
        return;
    const int col = FGrid->Col();
    Foerste = col;
    Sidste = col;
    const QString navn = FGrid->objectName();
    const bool balance = navn == QLatin1String("gridBalance");
    const QString t = FokusUnderoverskrift(FGrid, col);
    // At level 1 every other case is the current column alone. Primo in column 3 gives 3 to 4, and
    // so does Ultimo in column 4.
    if (!Niveau2) {
        // Primo and ultimo of one screen column go together on the budget screen's Balance grid.
        if (balance && Modul == TfrmBudgetSuper::ModulBudget) {
            if (t == QLatin1String("Primo"))
                Sidste += 1;
            else if (t == QLatin1String("Ultimo"))
                Foerste -= 1;
        }
        return;
    }
    if (navn == QLatin1String("gridResultat") || navn == QLatin1String("gridFinansiering")
        || (balance && Modul != TfrmBudgetSuper::ModulBudget)) {
        // Kvantum, Pris and Beløb of the screen column in detail.
        if (t == kFokusBeloeb) {
            Foerste -= 2;
        } else if (t == QLatin1String("Pris")) {
            Foerste -= 1;
            Sidste += 1;
        } else {
            Sidste += 2;
        }
        return;
    }
    if (!balance)
        return;
    // The budget screen's Balance grid at level 2: a triple for primo and one for ultimo; the first column
    // of each triple carries "Primo n" or "Ultimo n" as its watermark.
    const QString vandmaerke = FokusVandmaerke(FGrid, col > 3 ? 4 : 1);
    const bool efter = col > 3;
    // Primo in the first triple goes with the triple after it: columns 1, 2 and 3 all give 1 to 6.
    // In the second triple it stands alone, and columns 4, 5 and 6 give 4 to 6.
    if (vandmaerke.startsWith(QLatin1String("Primo"))) {
        if (t == kFokusBeloeb) {
            Foerste -= 2;
            if (!efter)
                Sidste += 3;
        } else if (t == QLatin1String("Pris")) {
            Foerste -= 1;
            Sidste += efter ? 1 : 4;
        } else {
            Sidste += efter ? 2 : 5;
        }
    } else if (vandmaerke.startsWith(QLatin1String("Ultimo"))) {
        // Ultimo mirrors this: in the second triple it takes the one before it along, giving 1 to
        // 6, and in the first it stands alone with 1 to 3.
        if (t == kFokusBeloeb) {
            Foerste -= efter ? 5 : 2;
        } else if (t == QLatin1String("Pris")) {
            Foerste -= efter ? 4 : 1;
            Sidste += 1;
        } else {
            if (efter)
                Foerste -= 3;
            Sidste += 2;
        }
    }
}

void TBudgetFocusController::SuspenderAendringsForsinkelse()
{
    if (!FGrid)
        return;
    // There is room for one saved delay, so calls must not nest: a second one would save the 0 set
    // by the first.
    FGemtAendringsForsinkelse = FGrid->GetchangeDelay();
    FGrid->SetchangeDelay(0);
}

void TBudgetFocusController::GenoptagAendringsForsinkelse()
{
    // A saved 0 means that nothing was suspended or that there was no delay, and the grid is left
    // alone.
    if (FGrid && FGemtAendringsForsinkelse > 0)
        FGrid->SetchangeDelay(FGemtAendringsForsinkelse);
    FGemtAendringsForsinkelse = 0;
}

// TBudgetLiniestyringController -----------------------------------------------------------------------------

QString TBudgetLiniestyringController::RudeKode(const QString &FrameNavn)
{
    if (FrameNavn == QLatin1String("frmMFResultat"))
        return QStringLiteral("RB");
    if (FrameNavn == QLatin1String("frmMFFinansiering"))
        return QStringLiteral("IF");
    if (FrameNavn == QLatin1String("frmMFBalance") || FrameNavn == QLatin1String("frmAKBalance"))
        return QStringLiteral("BA");
    if (FrameNavn == QLatin1String("frmMFEgenkapital"))
        return QStringLiteral("EK");
    return QString();
}

bool TBudgetLiniestyringController::MarkerKontoAnvendt(TfrmBudgetSuper *Ejer, const QString &FrameNavn, int KontoNr)
{
    const QString rude = RudeKode(FrameNavn);
    TSystemKlasse *system = SystemKlasse();
    return TfrmQ27::KaldOgVisFejl(Ejer ? Ejer->fmErrorPanel : nullptr,
        [&] {
            // Outside the inner function, so one hourglass object spans everything MedGenforsoeg
            // does, while facade, member number and version are read each time the inner function
            // runs.
            const TTimeglas timeglas;
            MedGenforsoeg([&] {
                system->BudgetFacade()->markerKontoAnvendtHvisIndenforBudgetdefinition(
                    system->aktueltMedlemSystemNummer(), rude, system->aktuelBudgetVersionNr(), KontoNr);
            });
        },
        {.Ryd = true, .KastUdenFejl = false});
}
