// The budget screen's deletion of corrections: the "&Slet" items of its menu and popup, the warnings with the
// accounts that also stand elsewhere, and the tab's delete calls.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QMenu>

#include "controls/Q27KontoNr.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/BalanceLinieStateCO.h"
#include "interfaces/budget/co/ResultatBudgetLinieStateCO.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/frameAnlaegsKartotek.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

// Adds one delete submenu to the edit menu and one to the popup. mniRediger, mniKopier, pmBudget
// and pmiVisnavnekonto must exist beforehand, as they give the parents and the places to insert
// at. The selected-corrections items of both menus run the same handler.
void TfrmBudget::OpretSletMenu()
{
    mniSlet = new QMenu(QStringLiteral("&Slet"), mniRediger);
    mniSlet->setObjectName(QStringLiteral("mniSlet"));
    mniSlet->menuAction()->setObjectName(QStringLiteral("mniSlet"));
    mniRediger->insertMenu(mniKopier->menuAction(), mniSlet);
    // A null Klik gives an item that is not connected to a handler.
    const auto punkt = [this](QMenu *Menu, const char *Navn, const char *Caption, void (TfrmBudget::*Klik)()) {
        QAction *a = Menu->addAction(QString::fromUtf8(Caption));
        a->setObjectName(QString::fromLatin1(Navn));
        if (Klik)
            connect(a, &QAction::triggered, this, Klik);
        return a;
    };
    mniSletUdvalgteKorrektioner = punkt(
        mniSlet, "mniSletUdvalgteKorrektioner", "Udvalgte korrektioner", &TfrmBudget::mniSletUdvalgteKorrektionerClick);
    mniSletKolonneKorrektioner = punkt(
        mniSlet, "mniSletKolonneKorrektioner", "Alle korrektioner", &TfrmBudget::mniSletKolonneKorrektionerClick);
    pmiSlet = new QMenu(QStringLiteral("&Slet"), pmBudget);
    pmiSlet->setObjectName(QStringLiteral("pmiSlet"));
    pmiSlet->menuAction()->setObjectName(QStringLiteral("pmiSlet"));
    pmBudget->insertMenu(pmiVisnavnekonto, pmiSlet);
    // Inserted before the same item as pmiSlet but after it in time, so the separator ends up
    // between the two.
    pmBudget->insertSeparator(pmiVisnavnekonto);
    pmiSletkorrektioner
        = punkt(pmiSlet, "pmiSletkorrektioner", "Udvalgte korrektioner", &TfrmBudget::mniSletUdvalgteKorrektionerClick);
}

// Gives the code of the warning to show before a deletion, or 0 for a tab without one. On the
// balance tab Alle makes no difference; the grid's current column decides between the primo and
// the ultimo code. fProduktion has a code here, but both click handlers turn that tab away.
int TfrmBudget::SletKode(TFane Fane, bool Alle) const
{
    switch (Fane) {
    case fProduktion:
        return 1810052;
    case fResultat:
    case fFinansiering:
        return Alle ? 1810053 : 1810056;
    case fBalance:
        return erPrimoKolonne(gridBalance->Col(), detaljeNiveau(), valgtKolonneBalance) ? 1810054 : 1810055;
    case fEgenkapital:
        break;
    }
    return 0;
}

// Finds the accounts of the given rows, both ends included, that also stand on other lines of the
// tab. The caller owns the returned list, which is empty for tabs other than the three tested.
TKOVObjectList *TfrmBudget::dubletKonti(int FoersteRaekke, int SidsteRaekke) const
{
    auto *liste = new TKOVObjectList();
    const TFane fane = aktivFane();
    if (fane != fResultat && fane != fFinansiering && fane != fBalance)
        return liste;
    TQ27TreeGrid *grid = faneGrid(fane);
    TKOVObjectList *alle = grid->listeAlle();
    const auto egenskab = [](TKOVForretningsKlasse *Linie, const char *Navn) {
        return Linie->GetPropertyByName(QString::fromLatin1(Navn));
    };
    for (int r = FoersteRaekke; r <= SidsteRaekke; ++r) {
        TKOVForretningsKlasse *linie = grid->ObjectOfRow(r);
        if (!linie || egenskab(linie, "kontoGrund").toInt() == 0)
            continue;
        for (int i = 0; alle && i < alle->Count(); ++i) {
            TKOVForretningsKlasse *anden = alle->Objects(i);
            if (egenskab(anden, "linienr") != egenskab(linie, "linienr")
                && egenskab(anden, "kontoGrund") == egenskab(linie, "kontoGrund")
                && egenskab(anden, "kontoSpec") == egenskab(linie, "kontoSpec"))
                TilfoejKontoNrOgTekst(liste, egenskab(anden, "kontoGrund").toInt(),
                    egenskab(anden, "kontoSpec").toInt(), egenskab(anden, "linietekst").toString());
        }
    }
    return liste;
}

void TfrmBudget::mniSletUdvalgteKorrektionerClick()
{
    fmErrorPanel->RydFejl();
    frmAKBalance->sidsteKonto()->SetAsInteger(0);
    // The register's own deletion while it holds the focus.
    if (panAnlaegsKartotek->isVisibleTo(this) && frmAKBalance->isAncestorOf(QApplication::focusWidget())) {
        frmAKBalance->pmSletUdvalgteKorrektionerClick();
        return;
    }
    const TFane fane = aktivFane();
    const int kode = SletKode(fane, false);
    TQ27TreeGrid *grid = faneGrid(fane);
    TKOVForretningsKlasse *linie = grid->GetCurrentObject();
    if (kode == 0 || fane == fProduktion || !linie)
        return;
    // The deletion covers the line that FindParentLine gives, with its subtree. It is expanded and
    // the grid refreshed before the rows are counted, because dubletKonti looks lines up by grid
    // row. With one fixed row, index 4 and last child 7 become rows 5 to 8.
    linie = grid->FindParentLine(linie);
    grid->Expand(linie);
    grid->OpdaterVisning();
    const int foerste = grid->GetObjectList()->IndexOf(linie) + grid->FixedRows();
    const int sidste = grid->LastChildRow(linie) + grid->FixedRows();
    QStringList parametre;
    if (kode == 1810056 || kode == 1810054 || kode == 1810055) {
        // dubletKonti hands over ownership, and the deleter frees the list through
        // FreeAndNilObjectList when the text has been made.
        const std::unique_ptr<TKOVObjectList, void (*)(TKOVObjectList *)> dubletter(
            dubletKonti(foerste, sidste), [](TKOVObjectList *L) { FreeAndNilObjectList(L); });
        parametre << DubletKontiTekst(dubletter.get());
    }
    if (!AdvarselMedParametre(kode, parametre))
        return;
    {
        // The hourglass lasts for the delete calls and is gone before the tab is reloaded.
        TTimeglas timeglas;
        SletKorrektioner(fane, false, linie);
    }
    OpdaterAktivSide(this);
}

void TfrmBudget::mniSletKolonneKorrektionerClick()
{
    fmErrorPanel->RydFejl();
    const TFane fane = aktivFane();
    const int kode = SletKode(fane, true);
    // The question comes last in the condition, so the user is not asked on a tab where nothing
    // can be deleted.
    if (kode == 0 || fane == fProduktion || !AdvarselMedParametre(kode, {}))
        return;
    frmAKBalance->sidsteKonto()->SetAsInteger(0);
    {
        TTimeglas timeglas;
        SletKorrektioner(fane, true, nullptr);
    }
    OpdaterAktivSide(this);
}

// Deletes the corrections line by line, for the whole list or for Linie and its subtree. Linie may
// be null only when Alle is true. Each line has its own server call, so lines already handled stay
// deleted when a later one is refused.
void TfrmBudget::SletKorrektioner(TFane Fane, bool Alle, TKOVForretningsKlasse *Linie)
{
    TQ27TreeGrid *grid = faneGrid(Fane);
    // Nothing is deleted if the grid cannot finish its current row.
    if (!grid->UpdateCurrentRow())
        return;
    TKolonneOpstillingStateCO *kolonne = Kolonne(KolonneNrPaaFane(Fane));
    TKOVObjectList *alle = grid->listeAlle();
    if (!kolonne || !alle)
        return;
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    const bool primo = erPrimoKolonne(grid->Col(), detaljeNiveau(), valgtKolonneBalance);
    const int n = KolonneNrPaaFane(Fane);
    // The given line and its subtree, or every line.
    int i = Alle ? 0 : alle->IndexOf(Linie);
    const int niveau = Linie ? Linie->GetPropertyByName(QStringLiteral("niveau")).toInt() : 0;
    for (; i >= 0 && i < alle->Count(); ++i) {
        TKOVForretningsKlasse *l = alle->Objects(i);
        // A subtree is the run of lines after Linie with a higher niveau. From a line at niveau 2
        // followed by 3, 4, 3 and 2, the walk takes the first three and stops at the last.
        if (!Alle && l != Linie && l->GetPropertyByName(QStringLiteral("niveau")).toInt() <= niveau)
            break;
        if (l->GetPropertyByName(QStringLiteral("kontoGrund")).toInt() == 0)
            continue;
        TMultiError *advarsler = nullptr;
        try {
            MedGenforsoeg([&] {
                if (Fane == fBalance) {
                    // For primo and column 3 the name is isPrimoResultatLaastKol3. A locked line
                    // is left alone: the return ends just the lambda, and the walk goes on.
                    const QString laas = QStringLiteral("is%1ResultatLaastKol%2")
                                             .arg(primo ? QStringLiteral("Primo") : QStringLiteral("Ultimo"))
                                             .arg(n);
                    if (l->GetPropertyByName(laas).toBool())
                        return;
                    system->BudgetFacade()->deleteBalanceLinieKorrektioner(
                        systemNummer, static_cast<TBalanceLinieStateCO *>(l), kolonne, advarsler, primo ? 4 : 5);
                } else {
                    system->BudgetFacade()->deleteResultatBudgetLinieKorrektioner(systemNummer,
                        system->aktuelBudgetVersionNr(), static_cast<TResultatBudgetLinieStateCO *>(l), advarsler,
                        kolonne, rbVisAlle->isChecked(), IsOpstillingIntern());
                }
            });
        } catch (const EKOVSaveException &E) {
            // The refused line's error is shown and the walk goes on with the next line.
            VisFejlIPanel(KaldetsFejl(E), false);
            grid->CancelCellEdit();
        }
        // Takes ownership after the catch as well, so warnings set before an exception are still
        // shown and freed. False as the second argument keeps the messages of earlier lines in the
        // panel, which the click handlers cleared once at the start.
        const std::unique_ptr<TMultiError> advarslerEjer(advarsler);
        VisFejlIPanel(advarsler, false);
    }
}
