/*
 * Builds the grid columns of a statement picture from a template's short column descriptions and
 * supplies the defaults that a template may override. A column set is put together by value first;
 * the form's constructor then loads it into the primary grid and, when the second set has columns,
 * into the linked-accounts grid. Caption and help title are looked up through the picture code.
 * Sort orders run down one path: RegistrerSorteringer gives a field list, RegistrerOrdener spreads
 * it over the sortable grids and two keys, and RegistrerOrden finds the grid and its place field.
 */
#include "modules/opgoerelse/forms/billeder/FSkabelonBillede.h"

#include <QAction>
#include <QKeySequence>
#include <QRadioButton>
#include <QToolBar>

#include "controls/AbstraktGridController.h"
#include "controls/Q27Grid.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/frameTilknyttedeKonti.h"
#include "modules/opgoerelse/forms/kontroludfald/frameKontroludfaldListe.h"
#include "modules/opgoerelse/forms/supplerende/SupplOplArbejdsblok.h"
#include "modules/opgoerelse/forms/supplerende/frameSupplerendeOplysninger.h"

namespace {

// The columns are added before the skipped ones are marked, because Omit is set on the grid's own
// column object, which is looked up by property. A property that has no column is passed over.
void SaetSkabelonKolonner(TQ27Grid *Grid, const TSkabelonKolonner &Kolonner)
{
    TilfoejKolonner(Grid, Kolonner.Kolonner);
    for (const QString &egenskab : Kolonner.Springes) {
        int kolonne = -1;
        if (TObjectColumn *c = Grid->FindColumnByProperty(egenskab, true, kolonne))
            c->Omit = true;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The columns

TSkabelonKolonner::TMidte TSkabelonKolonner::Tekst(const char *Titel, const char *Egenskab, bool Redigerbar)
{
    // With 0 digits, Tilfoej falls back to length 20 and width 45.
    return {Titel, Egenskab, 0, 0, Redigerbar, false, tyString};
}

TSkabelonKolonner::TMidte TSkabelonKolonner::Tegn(const char *Titel, const char *Egenskab, bool Redigerbar)
{
    // One digit makes Tilfoej give a centred column of length 1 and width 22.
    return {Titel, Egenskab, 1, 0, Redigerbar, false, tyString};
}

// Derives length, width and alignment from type and digits, so that a template need not state
// them.
void TSkabelonKolonner::Tilfoej(const TMidte &Kolonne)
{
    TQ27Kolonne k;
    k.Titel = Kolonne.Titel;
    k.Egenskab = Kolonne.Egenskab;
    k.Type = Kolonne.Type;
    k.Redigerbar = Kolonne.Redigerbar;
    switch (Kolonne.Type) {
    case tyNumeric:
        k.Cifre = Kolonne.Cifre;
        k.Decimaler = Kolonne.Decimaler;
        // Nine digits give length 13, width 90 and a thousands separator; five digits give length
        // 9, width 70 and no separator.
        k.Laengde = Kolonne.Cifre + 4;
        k.Justering = taRightJustify;
        k.Tusinder = Kolonne.Cifre >= 6;
        k.Bredde = Kolonne.Cifre >= 13 ? 105 : Kolonne.Cifre >= 9 ? 90 : 70;
        break;
    case tyInteger:
        k.Cifre = Kolonne.Cifre;
        k.Laengde = Kolonne.Cifre;
        k.Justering = taRightJustify;
        k.Bredde = Kolonne.Cifre <= 2 ? 28 : 40;
        break;
    case tyEmbedded:
        // The digits of the description are not used here: an embedded value gets length 7
        // whatever the template says.
        k.Laengde = 7;
        k.Bredde = 70;
        break;
    case tyBoolean:
        k.Laengde = 1;
        k.Bredde = 22;
        k.Justering = taCenter;
        break;
    default:
        k.Laengde = Kolonne.Cifre > 0 ? Kolonne.Cifre : 20;
        k.Bredde = Kolonne.Cifre == 1 ? 22 : Kolonne.Cifre >= 35 ? 200 : 45;
        if (Kolonne.Cifre == 1)
            k.Justering = taCenter;
        break;
    }
    Kolonner.push_back(k);
    // The property name is kept rather than a position, since SaetSkabelonKolonner finds the
    // column by name once it is in the grid.
    if (Kolonne.Springes)
        Springes.append(QString::fromLatin1(Kolonne.Egenskab));
}

// No frame columns are added and no Ramme rule applies, so the editable and skipped marks count
// exactly as given.
TSkabelonKolonner TSkabelonKolonner::Egne(std::initializer_list<TMidte> Kolonner)
{
    TSkabelonKolonner saet;
    for (const TMidte &k : Kolonner)
        saet.Tilfoej(k);
    return saet;
}

TSkabelonKolonner::TSkabelonKolonner(unsigned Ramme, std::initializer_list<TMidte> Midte)
{
    const bool laesKun = Ramme & Tilknyttet;
    // Tilknyttet wins over the other bits: ret then answers false whatever a column asks for, and
    // no column is marked as skipped.
    const auto ret = [laesKun](bool Redigerbar) { return !laesKun && Redigerbar; };
    const bool springRG = (Ramme & RogGSpringes) && !laesKun;
    if (!(Ramme & UdenR))
        Tilfoej({"R", "regnskabstype", 1, 0, ret(!(Ramme & RLaast)), springRG, tyString});
    Tilfoej({laesKun ? "T" : "&T", "tjekKode", 1, 0, ret(true), false, tyBoolean});
    Tilfoej({"G", "lavesteGodkendKode", 1, 0, false, springRG, tyString});
    Tilfoej({"Konto", "kontonummer", 7, 0, ret(true), false, tyEmbedded});
    Tilfoej({"Tekst", "kontotekst", 35, 0, ret(!(Ramme & TekstLaast)), false, tyString});
    for (const TMidte &k : Midte)
        Tilfoej({k.Titel, k.Egenskab, k.Cifre, k.Decimaler, ret(k.Redigerbar), k.Springes && !laesKun, k.Type});
    // NoeglerLaast locks the four closing columns together, while ProdLaast locks just the last.
    // With RLaast | ProdLaast, R and "Prod" are read-only, but V, P and "St" can still be edited.
    const bool noegler = ret(!(Ramme & NoeglerLaast));
    Tilfoej({"V", "kodeVirksomhed", 1, 0, noegler, false, tyString});
    Tilfoej({"P", "kodePerson", 1, 0, noegler, false, tyString});
    Tilfoej({"St", "kodeSted", 2, 0, noegler, false, tyInteger});
    if (!(Ramme & UdenProd))
        Tilfoej({"Prod", "produktionsgren", 4, 0, noegler && !(Ramme & ProdLaast), false, tyInteger});
}

// ---------------------------------------------------------------------------------------------------
// The template form

TfrmSkabelonBillede::TfrmSkabelonBillede(
    QWidget *Owner, const TSkabelonKolonner &Primaer, const TSkabelonKolonner &Tilknyttet)
    : TfrmOpgorelseBillede(Owner)
{
    SaetSkabelonKolonner(grPrimaerKonti, Primaer);
    // The cursor walks the cells that may be edited; a template's skipped columns it passes over as well.
    if (!Primaer.Springes.isEmpty())
        grPrimaerKonti->SetKOVVisitStrategy(grPrimaerKonti->KOVVisitStrategy() == vs_Edit_NL ? vs_Omit_NL : vs_Omit);
    if (!Tilknyttet.Kolonner.empty()) {
        TQ27Grid *grid = frameTilknyttedeKonti->grTilknyttedeKonti;
        // The frame's own columns must go first, or the template's would be added after them. The
        // rebuild comes last, when the skipped columns carry their mark.
        grid->KOVColumns()->Clear();
        SaetSkabelonKolonner(grid, Tilknyttet);
        grid->RebuildColumns(false);
    }
}

const TBilledInfo *TfrmSkabelonBillede::Registrering() const
{
    const TBilledInfo *info = TBilledController::FindBillede(BilledKode());
    // The code alone is not enough: a class that shares its code with another picture would
    // otherwise take over that picture's caption and help title. Callers must expect null.
    return info && info->FormKlasse == Klasse() ? info : nullptr;
}

void TfrmSkabelonBillede::Loaded()
{
    // The caption is set before the base class loads, so code there that reads it sees the
    // catalogue's text. Without an entry or a title, the present caption stays.
    if (const TBilledInfo *info = Registrering(); info && !info->Vinduestitel.isEmpty())
        setWindowTitle(info->Vinduestitel);
    TfrmOpgorelseBillede::Loaded();
}

QString TfrmSkabelonBillede::HjaelpTitel() const
{
    if (const TBilledInfo *info = Registrering(); info && !info->HjaelpTitel.isEmpty())
        return info->HjaelpTitel;
    return QString::fromUtf8("Hjælp til ") + windowTitle();
}

int TfrmSkabelonBillede::BilledDele() const
{
    return BILLEDDEL_PRIMAERE_KONTI | BILLEDDEL_TILKNYTTEDE_KONTI | BILLEDDEL_SUPPLERENDE
        | BILLEDDEL_TILKNYTTEDE_SUPPLERENDE | BILLEDDEL_NOTATER;
}

QRadioButton *TfrmSkabelonBillede::FoersteAktiveFane()
{
    QRadioButton *fane = StandardFane();
    if (fane && fane->isEnabled())
        return fane;
    return TfrmOpgorelseBillede::FoersteAktiveFane();
}

std::unique_ptr<TSupplOplArbejdsblok> TfrmSkabelonBillede::SupplerendeArbejdsblok(bool Tilknyttet) const
{
    (void)Tilknyttet;
    // Both tabs ask the same method, but the returned pointer hands ownership to the caller, so
    // the tabs do not share one object.
    return Arbejdsblok();
}

std::unique_ptr<TSupplOplArbejdsblok> TfrmSkabelonBillede::Arbejdsblok() const
{
    return std::make_unique<TSOArbejdsblok03>();
}

TQ27Grid *TfrmSkabelonBillede::SorterbartGrid(int Grid) const
{
    switch (Grid) {
    case GridPrimaer:
        return grPrimaerKonti;
    case GridSupplerende:
    case GridTilknyttedeSupplerende: {
        // The cast gives null both for a frame that is not there and for one of another class;
        // RegistrerOrden then registers nothing for that grid.
        auto *frame = qobject_cast<TfmSupplerendeOplysninger *>(
            Grid == GridSupplerende ? frameSupplerendeOplysninger : frameTilknyttedeSupplerendeOplysninger);
        return frame ? frame->grSupplerendeOplysninger : nullptr;
    }
    case GridKontroller: {
        auto *frame = qobject_cast<TfmKontrolUdfald *>(frameKontrolUdfald);
        return frame ? frame->grKontrolUdfald : nullptr;
    }
    case GridTilknyttede:
        return frameTilknyttedeKonti->grTilknyttedeKonti;
    default:
        return nullptr;
    }
}

void TfrmSkabelonBillede::RegistrerOrden(int Grid, int Noegle, const QStringList &Felter)
{
    TQ27Grid *grid = SorterbartGrid(Grid);
    if (!Sortering() || !grid)
        return;
    const QString sted = Grid == GridSupplerende || Grid == GridTilknyttedeSupplerende ? QStringLiteral("sted")
        : Grid == GridKontroller ? QStringLiteral("kontroludfald.kontonrSted")
                                 : QStringLiteral("kodeSted");
    // The list alternates field and direction. For the supplementary grid, "<sted>" and
    // "defaultRaekkefoelge" become "sted", "A", "defaultRaekkefoelge", "A".
    QStringList par;
    for (const QString &felt : Felter)
        par << (felt == QLatin1String("<sted>") ? sted : felt) << QStringLiteral("A");
    Sortering()->registrer(grid, quint8(Noegle), par);
}

void TfrmSkabelonBillede::RegistrerOrdener(const QStringList &Felter)
{
    // The grid number is also the bit number in SorterbareGrids, so the grid constants must stay
    // consecutive from GridPrimaer to GridTilknyttedeSupplerende for the loop to reach them.
    for (int grid = GridPrimaer; grid <= GridTilknyttedeSupplerende; ++grid) {
        if (!(SorterbareGrids() & (1U << grid)))
            continue;
        RegistrerOrden(grid, 0, Felter);
        RegistrerOrden(grid, 1, QStringList{QStringLiteral("<sted>")} + Felter);
    }
}

void TfrmSkabelonBillede::RegistrerSorteringer()
{
    RegistrerOrdener({QStringLiteral("defaultRaekkefoelge")});
}

// The menu item is the command itself and the button merely triggers it. The shortcut is given to
// the item and just shown as the button's tooltip; two actions with the same shortcut would be
// ambiguous to Qt.
QAction *TfrmSkabelonBillede::TilfoejKommando(QMenu *Menu, const char *Navn, const QString &Tekst, const char *KnapNavn,
    const QString &KnapTekst, const QKeySequence &Genvej)
{
    QAction *punkt = TilfoejBilledkommando(Menu, Navn, Tekst, Genvej);
    QAction *knap = controlbarMain->addAction(KnapTekst);
    knap->setObjectName(QString::fromLatin1(KnapNavn));
    knap->setToolTip(Genvej.toString(QKeySequence::NativeText));
    connect(knap, &QAction::triggered, punkt, &QAction::trigger);
    connect(punkt, &QAction::enabledChanged, knap, &QAction::setEnabled);
    // enabledChanged reports later changes only, so the state at the start has to be copied by
    // hand.
    knap->setEnabled(punkt->isEnabled());
    return punkt;
}

// Matches by object name; a name without a button has no effect. The action stays in the toolbar,
// invisible, and a menu item tied to it is not touched.
void TfrmSkabelonBillede::SkjulKnap(const char *KnapNavn)
{
    for (QAction *knap : controlbarMain->actions()) {
        if (knap->objectName() == QLatin1String(KnapNavn))
            knap->setVisible(false);
    }
}
