// The budget screen's grid columns: headings of a screen column, the builders of the five tabs and the
// mapping from a grid column back to its screen column.

#include <QHelpEvent>
#include <QStringList>
#include <QToolTip>

#include "controls/Q27GridKolonner.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/DecimalConfiguration.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/FBudgetSuper.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

const QString kBudgetPrivatOverskrift = QStringLiteral("P\r\nr\r\ni\r\nv\r\na\r\nt");
const QString kBudgetMomsOverskrift = QStringLiteral("M\r\no\r\nm\r\ns");
const QString kBudgetFortsat = QStringLiteral("-");

QString BudgetMaanedAar(const QString &Maaned, int Aar)
{
    // Digits 3 and 4 of the year written in full.
    return TfrmBudgetSuper::MaanedTekst(Maaned) + QLatin1Char(' ')
        + QString::number(Aar).rightJustified(4, QLatin1Char('0')).mid(2, 2);
}

// The heading text, lock state and sub-heading text of a screen column, as every builder works them out.
struct TBudgetKolonneHoved
{
    QString Overskrift;
    QString Undertekst;
    int Laas = 0;
};

TBudgetKolonneHoved BudgetKolonneHoved(const TKolonneOpstillingStateCO *Kolonne)
{
    TBudgetKolonneHoved hoved;
    hoved.Laas = TfrmBudget::kolonneLaasetilstand(Kolonne);
    const QString status = hoved.Laas == TfrmBudget::LaasGroen
        ? (Kolonne->budgetOpgaveTjekket() ? QStringLiteral("Tjekket") : QStringLiteral("Udkast"))
        : QString();
    hoved.Overskrift = TfrmBudget::kolonneOverskrift(Kolonne, status);
    hoved.Undertekst = TfrmBudget::kolonneUndertekst(Kolonne);
    return hoved;
}

} // namespace

QString TfrmBudget::PeriodeTekst(const TKolonneOpstillingStateCO *Kolonne)
{
    if (!Kolonne->framdn().isEmpty())
        return BudgetMaanedAar(Kolonne->framdn(), Kolonne->fraaar()) + QLatin1Char('-')
            + BudgetMaanedAar(Kolonne->tilmdn(), Kolonne->tilaar());
    return Kolonne->fraaar() > 0 ? QString::number(Kolonne->fraaar()) : QString();
}

QString TfrmBudget::kolonneOverskrift(const TKolonneOpstillingStateCO *Kolonne, const QString &StatusTekst)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString tekst = (StatusTekst.isEmpty() ? Kolonne->overskrift() : StatusTekst).left(15);
    const QString sted = (Kolonne->stedNr() == -1 ? QStringLiteral("Alle steder") : Kolonne->stedTekst()).left(15);
    const QString alternativ = Kolonne->alternativTekst().left(15);
    const QString beregning = Kolonne->kolonneBeregning().left(15);
    const auto opgType = Kolonne->opgType();
    const auto kolType = Kolonne->kolType();
    if (opgType == budget::OpgaveType::DEFAULTOPGAVE && kolType != budget::KolonneType::BEREGN)
        return QString();
    if (opgType == budget::OpgaveType::BEREGNETOPGAVE)
        return QStringLiteral("Beregnet") + crlf + tekst + crlf + crlf + crlf + beregning;
    if (kolType == budget::KolonneType::BEREGN)
        return QStringLiteral("Beregnet") + crlf + tekst + crlf + crlf + crlf;
    return Kolonne->dataTypeTekst() + crlf + tekst + crlf + alternativ + crlf + sted + crlf + PeriodeTekst(Kolonne);
}

QString TfrmBudget::kolonneUndertekst(const TKolonneOpstillingStateCO *Kolonne)
{
    const auto opgType = Kolonne->opgType();
    if (opgType == budget::OpgaveType::BEREGNETOPGAVE && Kolonne->kolonneBeregning().contains(QLatin1Char('%')))
        return QStringLiteral("Procent (%)");
    return opgType == budget::OpgaveType::DEFAULTOPGAVE ? QStringLiteral(" ") : QString();
}

int TfrmBudget::kolonneLaasetilstand(const TKolonneOpstillingStateCO *Kolonne)
{
    const auto opgType = Kolonne->opgType();
    if (opgType == budget::OpgaveType::FORVENTETRESULTATOPGAVE)
        return LaasIngen;
    if (Kolonne->budgetOpgaveLaast())
        return LaasRoed;
    return opgType == budget::OpgaveType::AARSRAPPORTOPGAVE ? LaasGroen : LaasIngen;
}

QString TfrmBudget::LaasTip(int N) const
{
    const TKolonneOpstillingStateCO *kolonne = Kolonne(N);
    TSystemKlasse *system = SystemKlasse();
    if (!system || !kolonne || !kolonne->budgetOpgaveLaast() || kolonne->budgetOpgaveID().isEmpty())
        return QString();
    TBudgetOpgaveStateCO *opgave = nullptr;
    try {
        MedGenforsoeg([&] {
            opgave = system->BudgetFacade()->hentBudgetOpgave(
                system->aktueltMedlemSystemNummer(), kolonne->budgetOpgaveID());
        });
    } catch (const std::exception &) {
        // A tip is no place for a refusal: without the task there is no tip.
        return QString();
    }
    const QString af = opgave ? opgave->laastAf().trimmed() : QString();
    TKOVForretningsKlasse::Free(opgave);
    return af.isEmpty() ? QString() : QString::fromUtf8("Låst af ") + af;
}

bool TfrmBudget::VisLaasTip(QObject *Watched, QEvent *Event)
{
    if (Event->type() != QEvent::ToolTip)
        return false;
    for (TFane fane : {fProduktion, fResultat, fFinansiering, fBalance, fEgenkapital}) {
        TQ27TreeGrid *grid = faneGrid(fane);
        if (!grid || Watched != grid->viewport())
            continue;
        const auto *hjaelp = static_cast<QHelpEvent *>(Event);
        const TGridCoord celle = grid->MouseCoord(hjaelp->pos().x(), hjaelp->pos().y());
        if (celle.Y < 0 || celle.Y >= grid->FixedRows())
            return false;
        const QString tip = LaasTip(Celle(grid, celle.X).N);
        if (tip.isEmpty())
            return false;
        QToolTip::showText(hjaelp->globalPos(), tip, grid->viewport());
        return true;
    }
    return false;
}

TObjectColumn *TfrmBudget::tilfoejKolonne(TQ27TreeGrid *Grid, const QString &Overskrift, const QString &Underoverskrift,
    const QString &UnderoverskriftTekst, const QString &Vandmaerke, const QColor &VandmaerkeFarve, int Bredde,
    int Laasetilstand, const TKOVImageList *Haengelaase)
{
    TObjectColumn *kolonne = Grid->KOVColumns()->Add();
    kolonne->ColName = Overskrift;
    kolonne->SubCaption = Underoverskrift;
    kolonne->SubCaptionText = UnderoverskriftTekst;
    kolonne->ColWidth = Bredde;
    kolonne->StringLength = 50;
    kolonne->ColAlignment = taLeftJustify;
    kolonne->Editable = true;
    kolonne->ColType = tyString;
    kolonne->TitleAlignment = taCenter;
    kolonne->SubTitleAlignment = taCenter;
    kolonne->ColWatermarkShow = true;
    kolonne->ColWatermarkText = Vandmaerke;
    kolonne->ColWatermarkColor = VandmaerkeFarve;

    if (Underoverskrift == QLatin1String("Kvantum") || Underoverskrift == QLatin1String("Pris")) {
        kolonne->ColType = tyDouble;
        kolonne->Decimals = 2;
        kolonne->ThousandSep = true;
        kolonne->Digits = 11;
        kolonne->ColAlignment = taRightJustify;
        // Two decimals from -99,99 up to just below 100, none outside, cut rather than rounded.
        HeleTalUdenfor(kolonne, -99.99, 100);
    } else if (Underoverskrift == QLatin1String("Primo") || Underoverskrift == QLatin1String("Ultimo")
        || Underoverskrift == QLatin1String("DB") || Underoverskrift == QLatin1String("Enheder")
        || Underoverskrift == QString::fromUtf8("Beløb")) {
        kolonne->ColType = tyDouble;
        kolonne->ThousandSep = true;
        kolonne->Digits = 11;
        kolonne->ColAlignment = taRightJustify;
        kolonne->Decimals = Underoverskrift == QLatin1String("Enheder") ? 2 : 0;
    } else if (Overskrift == kBudgetMomsOverskrift || Overskrift == kBudgetPrivatOverskrift) {
        kolonne->ColType = tyString;
        kolonne->ColAlignment = taCenter;
    }
    if (Laasetilstand == LaasGroen || Laasetilstand == LaasRoed) {
        TKOVColumnLockOptions &laas = kolonne->ColLockOptions();
        laas.IsLocked = true;
        laas.LockedImageList = Haengelaase;
        if (Laasetilstand == LaasGroen) {
            laas.LockColor = QColor(0x00, 0xFF, 0x00);
            laas.LockedImageListIdx = 1;
        }
    }
    return kolonne;
}

// Builders ----------------------------------------------------------------------------------------------------

void TfrmBudget::OpbygKolonner(TFane Fane)
{
    TQ27TreeGrid *grid = faneGrid(Fane);
    grid->KOVColumns()->Clear();
    const QColor ingen(Qt::black);
    const QColor standard;
    const TKOVImageList *laase = imgListPadlocks.get();
    const auto vm = [](int N) { return QString::number(N); };
    const QString beloeb = QString::fromUtf8("Beløb");

    switch (Fane) {
    case fProduktion: {
        tilfoejKolonne(grid, QStringLiteral("Produktionsgrene"), QString(), QString(), QString(), ingen, 330, 0, laase);
        for (int n = 1; n <= AntalKolonner(); ++n) {
            const TBudgetKolonneHoved h = BudgetKolonneHoved(Kolonne(n));
            tilfoejKolonne(
                grid, h.Overskrift, QStringLiteral("Enheder"), QString(), vm(n), standard, 80, h.Laas, laase);
            tilfoejKolonne(grid, kBudgetFortsat, QStringLiteral("DB"), QString(), QString(), ingen, 99, 0, laase);
        }
        break;
    }
    case fResultat:
    case fFinansiering:
        OpbygResultatKolonner(grid, Fane == fResultat ? valgtKolonneResultat : valgtKolonneFinansiering,
            (Fane == fResultat ? panFordeling : panFordelingFinansiering)->isVisibleTo(this));
        break;
    case fBalance: {
        tilfoejKolonne(grid, QStringLiteral("Konto"), QString(), QString(), QString(), ingen, 250, 0, laase);
        tilfoejKolonne(grid, kBudgetPrivatOverskrift, QString(), QString(), QString(), ingen, 18, 0, laase);
        const int v = valgtKolonneBalance;
        const auto par = [&](int N) {
            const TBudgetKolonneHoved h = BudgetKolonneHoved(Kolonne(N));
            tilfoejKolonne(grid, h.Overskrift, QStringLiteral("Primo"), QString(), vm(N), standard, 95, h.Laas, laase);
            tilfoejKolonne(
                grid, kBudgetFortsat, QStringLiteral("Ultimo"), QString(), vm(N), standard, 95, h.Laas, laase);
        };
        // The quantity, price and amount of one value (primo or ultimo) of screen column N.
        const auto tre = [&](int N, const QString &Vaerdi, const QString &Undertekst) {
            const TBudgetKolonneHoved h = BudgetKolonneHoved(Kolonne(N));
            tilfoejKolonne(grid, h.Overskrift, QStringLiteral("Kvantum"), QString(), Vaerdi + QLatin1Char(' ') + vm(N),
                standard, 95, h.Laas, laase);
            tilfoejKolonne(grid, kBudgetFortsat, QStringLiteral("Pris"), QString(), vm(N), standard, 95, h.Laas, laase);
            tilfoejKolonne(grid, kBudgetFortsat, beloeb, Undertekst, vm(N), standard, 95, h.Laas, laase);
        };
        if (v == 0) {
            for (int n = 1; n <= AntalKolonner(); ++n)
                par(n);
        } else if (const int k = (v - 1) / 2 + 1; k <= AntalKolonner()) {
            const QString undertekst = kolonneUndertekst(Kolonne(k));
            if (!rbDetaljeNiveau2->isChecked()) {
                par(k);
            } else if (v % 2 == 1) {
                tre(k, QStringLiteral("Primo"), undertekst);
                tre(k, QStringLiteral("Ultimo"), undertekst);
            } else {
                tre(k, QStringLiteral("Ultimo"), undertekst);
                // The primo values of the next column follow; after the last column the ultimo values stand alone.
                if (k + 1 <= AntalKolonner())
                    tre(k + 1, QStringLiteral("Primo"), undertekst);
            }
        }
        break;
    }
    case fEgenkapital: {
        tilfoejKolonne(grid, QStringLiteral("Konto"), QString(), QString(), QString(), ingen, 310, 0, laase);
        tilfoejKolonne(grid, kBudgetPrivatOverskrift, QString(), QString(), QString(), ingen, 18, 0, laase);
        const bool panel = panFordelingEgenkapital->isVisibleTo(this);
        for (int n = 1; n <= AntalKolonner(); ++n) {
            if (panel && n != valgtKolonneEgenkapital)
                continue;
            const TBudgetKolonneHoved h = BudgetKolonneHoved(Kolonne(n));
            tilfoejKolonne(grid, h.Overskrift, beloeb, h.Undertekst, vm(n), standard, 175, h.Laas, laase);
        }
        break;
    }
    }
    grid->ReloadColumns();
    grid->SetRowHeights(0, 85);
}

void TfrmBudget::OpbygResultatKolonner(TQ27TreeGrid *Grid, int Detalje, bool PanelVist)
{
    const QColor ingen(Qt::black);
    const QColor standard;
    const TKOVImageList *laase = imgListPadlocks.get();
    const QString beloeb = QString::fromUtf8("Beløb");
    tilfoejKolonne(Grid, QStringLiteral("Konto"), QString(), QString(), QString(), ingen, 310, 0, laase);
    tilfoejKolonne(Grid, kBudgetPrivatOverskrift, QString(), QString(), QString(), ingen, 18, 0, laase);
    tilfoejKolonne(Grid, kBudgetMomsOverskrift, QString(), QString(), QString(), ingen, 18, 0, laase);
    for (int n = 1; n <= AntalKolonner(); ++n) {
        const TBudgetKolonneHoved h = BudgetKolonneHoved(Kolonne(n));
        const QString vm = QString::number(n);
        if (PanelVist) {
            if (n == Detalje)
                tilfoejKolonne(Grid, h.Overskrift, beloeb, h.Undertekst, vm, standard, 175, h.Laas, laase);
        } else if (n == Detalje) {
            tilfoejKolonne(Grid, h.Overskrift, QStringLiteral("Kvantum"), QString(), vm, standard, 125, h.Laas, laase);
            tilfoejKolonne(Grid, kBudgetFortsat, QStringLiteral("Pris"), QString(), QString(), ingen, 125, 0, laase);
            tilfoejKolonne(Grid, kBudgetFortsat, beloeb, h.Undertekst, QString(), standard, 125, 0, laase);
        } else {
            tilfoejKolonne(Grid, h.Overskrift, beloeb, h.Undertekst, vm, standard,
                rbDetaljeNiveau2->isChecked() ? 125 : 175, h.Laas, laase);
        }
    }
}

void TfrmBudget::opbygKolonnerProduktion()
{
    OpbygKolonner(fProduktion);
}

void TfrmBudget::opbygKolonnerResultat()
{
    OpbygKolonner(fResultat);
}

void TfrmBudget::opbygKolonnerFinansiering()
{
    OpbygKolonner(fFinansiering);
}

void TfrmBudget::opbygKolonnerBalance()
{
    OpbygKolonner(fBalance);
}

void TfrmBudget::opbygKolonnerEgenkapital()
{
    OpbygKolonner(fEgenkapital);
}

// From grid column to screen column ----------------------------------------------------------------------------

int TfrmBudget::produktionKolonneNr(int GridKolonne)
{
    return GridKolonne <= 0 ? GridKolonne : (GridKolonne + 1) / 2;
}

int TfrmBudget::resultatKolonneNr(int GridKolonne, int Niveau, int Detalje)
{
    if (Niveau == 3 && Detalje > 0)
        return Detalje;
    if (GridKolonne < 3)
        return 0;
    int r = GridKolonne - 2;
    // The detail column takes three grid columns.
    if (Detalje != 0 && r >= Detalje)
        r = r <= Detalje + 2 ? Detalje : r - 2;
    return Niveau == 1 && r > 5 ? 5 : r;
}

int TfrmBudget::egenkapitalKolonneNr(int GridKolonne, int Niveau, int Detalje)
{
    if (Niveau == 3 && Detalje > 0)
        return Detalje;
    return GridKolonne < 2 ? 0 : GridKolonne - 1;
}

int TfrmBudget::balanceKolonneNr(int GridKolonne, int Niveau, int Detalje)
{
    const int v = Detalje;
    const auto detaljeGruppe2 = [v] { return v % 2 == 1 ? (v + 1) / 2 : v / 2 + 1; };
    if (Niveau == 3 && v > 0)
        return detaljeGruppe2();
    if (GridKolonne < 2)
        return 0;
    if (Niveau == 2) {
        if (GridKolonne - 1 > 3)
            return detaljeGruppe2();
        return v % 2 == 1 ? (v + 1) / 2 : v / 2;
    }
    return GridKolonne / 2;
}

bool TfrmBudget::erPrimoKolonne(int GridKolonne, int Niveau, int Detalje)
{
    if (GridKolonne < 2)
        return false;
    if (Niveau != 2)
        return (GridKolonne - 1) % 2 == 1;
    return GridKolonne - 1 <= 3 ? Detalje % 2 == 1 : Detalje % 2 == 0;
}

int TfrmBudget::aktuelKolonneNr() const
{
    return KolonneNrPaaFane(aktivFane());
}

int TfrmBudget::KolonneNrPaaFane(TFane Fane) const
{
    const TQ27TreeGrid *grid = faneGrid(Fane);
    if (!grid)
        return 0;
    const int c = grid->Col();
    switch (Fane) {
    case fProduktion:
        return produktionKolonneNr(c);
    case fResultat:
        return resultatKolonneNr(c, detaljeNiveau(), valgtKolonneResultat);
    case fFinansiering:
        return resultatKolonneNr(c, detaljeNiveau(), valgtKolonneFinansiering);
    case fBalance:
        return balanceKolonneNr(c, detaljeNiveau(), valgtKolonneBalance);
    case fEgenkapital:
        return egenkapitalKolonneNr(c, detaljeNiveau(), valgtKolonneEgenkapital);
    }
    return 0;
}
