/*
 * Lets the user pick one budget task from a sorted list, and holds the helpers for reading,
 * sorting and laying out such lists. Vaelg creates the dialog, Indlaes reads and filters the tasks
 * and hands them to the grid, and a title click sorts the grid's list again through
 * SorterBudgetOpgaver. The sort column and direction live in a variable shared by all showings.
 * The chosen task belongs to the dialog's list, so Vaelg takes a reference of its own before the
 * dialog is destroyed.
 */
#include "modules/budget/forms/FBudgetVaelg.h"

#include <algorithm>
#include <memory>

#include <QFont>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSplitter>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// A sort key worked out from framdn by the comparison in SorterBudgetOpgaver. Sorted as text,
// "apr" would come before "jan".
const char *const kStartMaanedNoegle = "startMaaned";

// The third entry is the property a title click passes on to SorterBudgetOpgaver, which tests for
// some of these names, so a renamed property must be changed there too.
const TQ27Kolonne kBudgetOpgaveKolonner[] = {
    {"Alternativ", "", "alternativNr", tyInteger, 61, 3, 3, 0, taRightJustify},
    {"Navn", "", "alternativTekst", tyString, 126, 50},
    {"Sted", "", "stedNr", tyInteger, 35, 2, 2, 0, taRightJustify},
    {"Navn", "", "stedTekst", tyString, 126, 45},
    {"Periode", "Fra md", "framdn", tyString, 63, 3},
    {"-", "Fra år", "fraaar", tyInteger, 54, 4, 4, 0, taRightJustify},
    {"-", "Til md", "tilmdn", tyString, 63, 3},
    {"-", "Til år", "tilaar", tyInteger, 54, 4, 4, 0, taRightJustify},
    {"Opgavebeskrivelse", "Overskrift", "overskrift", tyString, 119, 50},
    {"-", "Underoverskrift", "underOverskrift", tyString, 205, 50},
};

// Kept for the life of the program: a later showing sorts on from the last title click.
TBudgetOpgaveSortering gBudgetValgSortering;

} // namespace

int BudgetSystemNummer()
{
    const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
    // Zero stands for no current member and is sent to the facade as it is.
    return medlem ? medlem->systemNummer() : 0;
}

TKOVObjectList *ListBudgetOpgaver()
{
    TKOVObjectList *opgaver = nullptr;
    // Frees the list if the call throws; dismiss() further down hands it to the caller, who then
    // owns it.
    auto frigiv = qScopeGuard([&opgaver] { FreeAndNilObjectList(opgaver); });
    const TTimeglas timeglas;
    MedGenforsoeg([&opgaver] {
        // The call may run more than once, so each attempt drops what an earlier one left behind.
        FreeAndNilObjectList(opgaver);
        SystemKlasse()->BudgetFacade()->listBudgetOpgaver(BudgetSystemNummer(), opgaver, false);
    });
    frigiv.dismiss();
    return opgaver;
}

// Form owns the session, controller and splitter, so the returned pointers are valid no longer
// than Form.
TBudgetGridRedigering OpretBudgetGridRedigering(QWidget *Form, const QString &Klasse, QWidget *Grid, QWidget *Panel)
{
    TBudgetGridRedigering dele;
    // The session is created first, as the controller is tied to it.
    EditSession(dele.Session, "esMain").Owner(Form);
    ObjectController(dele.Controller, "pocMain").Class(Klasse).Session(dele.Session).Owner(Form);
    dele.Splitter = new QSplitter(Qt::Vertical, Form);
    dele.Splitter->setObjectName(QStringLiteral("splitter"));
    dele.Splitter->setChildrenCollapsible(false);
    auto *gridPlads = new QWidget(dele.Splitter);
    Build(gridPlads, Column({Widget(Grid)}).Margins(0));
    dele.Splitter->addWidget(gridPlads);
    dele.Splitter->addWidget(Panel);
    // Only the grid's part is given stretch, so extra height goes there and the panel keeps its
    // own.
    dele.Splitter->setStretchFactor(0, 1);
    return dele;
}

std::span<const TQ27Kolonne> BudgetOpgaveKolonner()
{
    // The span points at a static array and can be kept by the caller.
    return kBudgetOpgaveKolonner;
}

void SaetBudgetTitel(QLabel *Titel)
{
    QFont skrift(QStringLiteral("Arial"));
    skrift.setPixelSize(37);
    skrift.setBold(true);
    Titel->setFont(skrift);
    QPalette palette = Titel->palette();
    // WindowText is the palette role QLabel draws its text with.
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    Titel->setPalette(palette);
}

QMenu *BudgetMenu(QMenuBar *Bar, const char *Navn, const QString &Caption)
{
    QMenu *menu = Bar->addMenu(Caption);
    // The name is put on the menu's action, so a search by object name finds a QAction and not the
    // QMenu.
    menu->menuAction()->setObjectName(QString::fromLatin1(Navn));
    return menu;
}

int BudgetOpgaveStartMaaned(const QString &Framdn)
{
    static const char *const maaneder[]
        = {"jan", "feb", "mar", "apr", "maj", "jun", "jul", "aug", "sep", "okt", "nov", "dec"};
    // Three blanks count as January. The comparison is exact: "mar" gives 3, while "Mar" or an
    // empty text gives 0 and so sorts before January.
    if (Framdn == QLatin1String("   "))
        return 1;
    for (int i = 0; i < 12; ++i) {
        if (Framdn == QLatin1String(maaneder[i]))
            return i + 1;
    }
    return 0;
}

// Makes the window as wide as the whole columns that fit on the screen, and centres it. With 1000
// pixels available, 40 around the cells, a frame of 10 and columns of 301 including the line,
// three columns take 903 + 40 = 943, and a fourth would pass the limit of 990. The window becomes
// 903 + 40 - 10 = 933 wide and is placed 28 pixels from the left edge.
void BredTilHeleKolonner(QWidget *Vindue, TQ27Grid *Grid)
{
    const QScreen *skaerm = Vindue->screen();
    if (!skaerm)
        return;
    const QRect omraade = skaerm->availableGeometry();
    // Beside the grid's cells the window has its frame, margins, the grid's border and its scroll bar.
    const int vindueRamme = Vindue->frameGeometry().width() - Vindue->width();
    // Includes the window frame, which is taken off again for bredde because resize() counts
    // without it.
    const int omkring = Vindue->frameGeometry().width() - Grid->viewport()->width();
    int kant = 0;
    for (int k = 0, x = 0; k < Grid->ColCount(); ++k) {
        x += Grid->ColWidths(k) + Grid->GridLineWidth();
        if (x + omkring > omraade.width() - 10)
            break;
        kant = x;
    }
    // Not even the first column fits, so the window keeps its size.
    if (kant <= 0)
        return;
    const int bredde = kant + omkring - vindueRamme;
    // The minimum widths are lowered before the resize, since they would otherwise hold the window
    // wide. std::min sees to it that they are never raised.
    Grid->setMinimumWidth(std::min(Grid->minimumWidth(), Grid->width() + bredde - Vindue->width()));
    Vindue->setMinimumWidth(std::min(Vindue->minimumWidth(), bredde));
    Vindue->resize(bredde, Vindue->height());
    Vindue->move(omraade.left() + (omraade.width() - bredde - vindueRamme) / 2, Vindue->y());
}

void GentegnRaekker(TQ27Grid *Grid)
{
    const TKOVObjectList *liste = Grid->GetObjectList();
    for (int i = 0; liste && i < liste->Count(); ++i)
        Grid->RedrawRow(i);
}

void SorterBudgetOpgaver(TKOVObjectList *Liste, const QString &Egenskab, bool Faldende)
{
    if (!Liste)
        return;
    // The clicked column leads and the others settle ties. A click on "overskrift" gives
    // overskrift, alternativNr, fraaar, startMaaned, stedNr. A click on the month sorts by year
    // first, so the periods come in calendar order.
    const QString startMaaned = QLatin1String(kStartMaanedNoegle);
    QStringList noegler;
    if (Egenskab == QLatin1String("stedNr"))
        noegler = {QStringLiteral("stedNr"), QStringLiteral("fraaar"), startMaaned, QStringLiteral("alternativNr")};
    else if (Egenskab == QLatin1String("fraaar") || Egenskab == QLatin1String("framdn"))
        noegler = {QStringLiteral("fraaar"), startMaaned, QStringLiteral("alternativNr"), QStringLiteral("stedNr")};
    else {
        noegler = {QStringLiteral("alternativNr"), QStringLiteral("fraaar"), startMaaned, QStringLiteral("stedNr")};
        if (!Egenskab.isEmpty() && Egenskab != QLatin1String("alternativNr"))
            noegler.prepend(Egenskab);
    }
    Liste->ClearSortProperties();
    // The direction applies to every key, so a descending sort turns the ties round too.
    for (const QString &n : std::as_const(noegler))
        Liste->AddSortProperty(n, Faldende);
    // Decides the month key alone and answers 0 for the others.
    Liste->Sort([](TKOVForretningsKlasse *A, TKOVForretningsKlasse *B, const QString &Noegle, int Retning) {
        if (Noegle != QLatin1String(kStartMaanedNoegle))
            return 0;
        const auto *a = dynamic_cast<TBudgetOpgaveStateCO *>(A);
        const auto *b = dynamic_cast<TBudgetOpgaveStateCO *>(B);
        if (!a || !b)
            return 0;
        const int c = BudgetOpgaveStartMaaned(a->framdn()) - BudgetOpgaveStartMaaned(b->framdn());
        // Reduced to a sign: "maj" against "feb" is 5 - 2 = 3 and gives 1, or -1 when descending.
        const int r = c < 0 ? -1 : (c > 0 ? 1 : 0);
        return Retning != 0 ? -r : r;
    });
    // The keys are removed again, as startMaaned only has meaning together with the comparison
    // above.
    Liste->ClearSortProperties();
}

void TBudgetOpgaveSortering::Klik(const QString &Klikket)
{
    // A new column starts ascending and a repeated click turns the direction: clicking Navn, Navn,
    // Sted gives ascending, descending, ascending.
    if (Klikket != Egenskab) {
        Egenskab = Klikket;
        Faldende = false;
    } else {
        Faldende = !Faldende;
    }
}

TfrmBudgetValg::TfrmBudgetValg(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmBudgetValg"));
    setWindowTitle(QString::fromUtf8("Vælg Budgetopgave"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Q27_CONTROL(lblTitel).Caption(QString::fromUtf8("Vælg Budgetopgave")),
            Q27_CONTROL(grBudgetValg).MinimumSize(940, 260).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(pbOverfoer).Caption(QString::fromUtf8("&Overfør")).Default(),
                Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocBudgetValg).Class<TBudgetOpgaveStateCO>()});
    fmErrorPanel->SkjulPanel();
    QFont titel = lblTitel->font();
    titel.setBold(true);
    lblTitel->setFont(titel);

    TilfoejKolonner(grBudgetValg, BudgetOpgaveKolonner());
    grBudgetValg->Loaded();
    grBudgetValg->BrugSkaermensSkrift();
    grBudgetValg->SetKOVLookupObjectController(pocBudgetValg);
    grBudgetValg->SetKOVEditable(false);
    grBudgetValg->SetKOVMaintainEmptyLine(false);
    grBudgetValg->SetKOVTitleSort(true);
    // The grid's own sort order is ignored, since gBudgetValgSortering keeps the direction.
    grBudgetValg->SetOnKOVCustomTitleSort([this](TObjectColumn *Kolonne, TSortOrder) {
        if (Kolonne)
            TitelKlik(Kolonne->PropertyName);
    });
    grBudgetValg->SetOnDblClick([this](QObject *) { pbOverfoerClick(); });

    connect(pbOverfoer, &QPushButton::clicked, this, [this] { pbOverfoerClick(); });
    connect(pbLuk, &QPushButton::clicked, this, [this] {
        // Clears the choice, so Vaelg returns null after Luk.
        FValgt = nullptr;
        done(Q27ModalResult::mrCancel);
    });
    SetFirstControl(grBudgetValg);
}

TfrmBudgetValg::~TfrmBudgetValg()
{
    // The controller and grid let go of the tasks here, before the base class destroys the child
    // controls.
    pocBudgetValg->SetObject(nullptr);
    grBudgetValg->SetKOVLookupObjectController(nullptr);
    grBudgetValg->ClearList();
}

void TfrmBudgetValg::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // The width is fitted at the first showing only, so a later one keeps the width the window
    // has.
    if (FVist)
        return;
    FVist = true;
    BredTilHeleKolonner(this, grBudgetValg);
}

TBudgetOpgaveStateCO *TfrmBudgetValg::Vaelg(QWidget *Owner, int AlternativNr, int StedNr)
{
    const std::unique_ptr<TfrmBudgetValg> dialog(
        TfrmQ27Dialog::Create<TfrmBudgetValg>(Owner ? Owner : ApplicationMainForm()));
    dialog->Indlaes(AlternativNr, StedNr);
    dialog->exec();
    TBudgetOpgaveStateCO *valgt = dialog->FValgt;
    // The dialog's destructor clears the list, so the task needs this extra reference to outlive
    // it. The caller takes it over and must release it; null means nothing was chosen.
    if (valgt)
        valgt->IncRefCount();
    return valgt;
}

void TfrmBudgetValg::Indlaes(int AlternativNr, int StedNr)
{
    TKOVObjectList *opgaver = nullptr;
    // Frees whatever opgaver still points to on the way out, also if something throws.
    const auto frigiv = qScopeGuard([&opgaver] { FreeAndNilObjectList(opgaver); });
    KaldOgVisFejl(fmErrorPanel, [&opgaver] { opgaver = ListBudgetOpgaver(); });
    // Both numbers must be zero or more for the list to be narrowed; a negative one shows all
    // tasks.
    if (opgaver && AlternativNr >= 0 && StedNr >= 0) {
        // Runs backwards, because removing entry i moves the later ones down and a forward loop
        // would skip one.
        for (int i = opgaver->Count() - 1; i >= 0; --i) {
            auto *o = static_cast<TBudgetOpgaveStateCO *>(opgaver->Objects(i));
            if (o->alternativNr() != AlternativNr || o->stedNr() != StedNr) {
                opgaver->Delete(i);
                o->Free();
            }
        }
    }
    grBudgetValg->GenindlaesListe(opgaver);
    // The opening order is by alternativNr, whatever was clicked earlier. The remembered click
    // counts from the next title click, so choosing the same column again reverses its last
    // direction.
    SorterBudgetOpgaver(grBudgetValg->GetObjectList(), QStringLiteral("alternativNr"), false);
    grBudgetValg->RedrawList();
}

void TfrmBudgetValg::TitelKlik(const QString &Egenskab)
{
    gBudgetValgSortering.Klik(Egenskab);
    SorterBudgetOpgaver(grBudgetValg->GetObjectList(), gBudgetValgSortering.Egenskab, gBudgetValgSortering.Faldende);
    grBudgetValg->RedrawList();
}

TBudgetOpgaveStateCO *TfrmBudgetValg::AktuelOpgave() const
{
    return dynamic_cast<TBudgetOpgaveStateCO *>(pocBudgetValg->CurrentObject());
}

void TfrmBudgetValg::pbOverfoerClick()
{
    // With no current row this is null although the dialog ends with mrOk. Vaelg therefore goes by
    // the pointer and not by the result of exec().
    FValgt = AktuelOpgave();
    done(Q27ModalResult::mrOk);
}

bool TfrmBudgetValg::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
