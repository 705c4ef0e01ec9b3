/*
 * Shows, in a modal dialog with a read-only grid, the initials, date and time recorded for each
 * state in the four areas. VisBilledTilstand makes the dialog, gives it the period and Undertype
 * through Start, and then runs it. The constructor only posts the request to load, so Indlaes
 * fetches the list after Start has set what it asks for.
 */
#include "modules/opgoerelse/forms/billeder/FBilledTilstand.h"

#include <iterator>
#include <memory>

#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27GridOpsaetning.h"
#include "controls/Q27Layout.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/BilledTilstandStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"

using namespace Q27Layout;

namespace {

// The order matters: TilstandKolonneBredder pairs entry i with grid column i. Entry 4, skatIni,
// thus gives its width of 75 to grid column 4.
constexpr TQ27Kolonne kTilstandKolonner[] = {
    {"Tilstand", "", "tilstandNavn", tyString, 105, 10},
    {"Moms", "Initialer", "momsIni", tyString, 75, 50},
    {"-", "Dato", "momsDato", tyDate, 72},
    {"-", "Klok", "safeMomsKlok", tyTime, 72},
    {"Skat", "Initialer", "skatIni", tyString, 75, 50},
    {"-", "Dato", "skatDato", tyDate, 72},
    {"-", "Klok", "safeSkatKlok", tyTime, 72},
    {"Drift", "Initialer", "driftIni", tyString, 75, 50},
    {"-", "Dato", "driftDato", tyDate, 72},
    {"-", "Klok", "safeDriftKlok", tyTime, 72},
    {"Likviditet", "Initialer", "likvIni", tyString, 75, 50},
    {"-", "Dato", "likvDato", tyDate, 72},
    {"-", "Klok", "safeLikvKlok", tyTime, 72},
};

// The designed widths, widened only as far as the grid's font needs.
void TilstandKolonneBredder(TQ27Grid *Grid)
{
    for (int i = 0; i < int(std::size(kTilstandKolonner)); ++i) {
        // An index without a column is skipped. The width is set both on the column and in the
        // grid, so that the two agree.
        if (TObjectColumn *kolonne = Grid->GetColumnByGridCol(i)) {
            kolonne->ColWidth = Grid->LeastColumnWidth(kolonne, kTilstandKolonner[i].Bredde);
            Grid->SetColWidths(i, kolonne->ColWidth);
        }
    }
}

} // namespace

TfrmBilledTilstand::TfrmBilledTilstand(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmBilledTilstand"));
    setWindowTitle(QStringLiteral("Billedtilstand"));
    setProperty("HelpContext", HelpContext);

    // Build creates the grid, the button and the controller, so everything below depends on it.
    Build(this,
        Column({
            Q27_CONTROL(grid).Stretch(1),
            Row({Stretch(), Q27_CONTROL(btnLuk).Caption(QStringLiteral("L&uk")).Default().Help(HelpContext)}),
        }),
        {Q27_CONTROLLER(pocTilstand).Class<TBilledTilstandStateCO>()});

    TilfoejKolonner(grid, kTilstandKolonner);
    grid->Loaded();
    // In the dialog's font the designed widths keep every column in sight on a small screen.
    grid->BrugSkaermensSkrift();
    // This comes after the change of font, because the least width depends on the font, and before
    // the minimum size, which adds up the final widths.
    TilstandKolonneBredder(grid);
    grid->SetKOVLookupObjectController(pocTilstand);
    grid->SetKOVEditable(false);
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetColor(Qt::white);
    grid->setMinimumSize(BreddeTilAlleKolonner(grid), grid->DefaultRowHeight() * 8);

    reqIndlaes = new TKOVRequestHandler(this);
    reqIndlaes->setObjectName(QStringLiteral("reqIndlaes"));
    reqIndlaes->SetOnKOVExecute([this](QObject *) { Indlaes(); });
    // Calling Indlaes directly here would ask with a period and Undertype that are not yet set.
    reqIndlaes->PostRequest(nullptr);

    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    SetFirstControl(btnLuk);
}

TfrmBilledTilstand::~TfrmBilledTilstand()
{
    // The grid gives up its rows and its controller here, before the base class destroys the child
    // objects.
    grid->ClearList();
    grid->SetKOVLookupObjectController(nullptr);
}

void TfrmBilledTilstand::Start(const TKOVDate &Fra, const TKOVDate &Til, const QString &Undertype)
{
    // The dates are copied into members because the load runs later and passes pointers to them.
    FFra.Assign(&Fra);
    FTil.Assign(&Til);
    FUndertype = Undertype;
}

void TfrmBilledTilstand::Indlaes()
{
    const TTimeglas timeglas;
    const auto hent = [this] {
        return MedGenforsoeg(
            [this] { return SystemKlasse()->opgoerelseFacade()->listBilledTilstande(FUndertype, &FFra, &FTil); });
    };
    TKOVObjectList *liste = nullptr;
    // The guard holds liste by reference, so it frees whatever the pointer holds on leaving, also
    // when a call throws.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    // A reconnect during the repeated call gets one more round of its own.
    try {
        liste = hent();
    } catch (const EReconnected &) {
        // A second EReconnected is not caught here and goes on to the caller.
        liste = hent();
    }
    // Without a list the grid is emptied, so no earlier rows stay in sight.
    if (liste)
        grid->ShowList(liste);
    else
        grid->RydListe();
    grid->update();
}

bool TfrmBilledTilstand::VisBilledTilstand(QWidget *Owner, const TKOVDate &Fra, const TKOVDate &Til,
    const QString &Undertype, const QString &Suffiks, QWidget *Anker)
{
    // The dialog is freed when this function returns. Start must come before exec, whose event
    // loop lets the posted load run.
    std::unique_ptr<TfrmBilledTilstand> dialog(TfrmQ27Dialog::Create<TfrmBilledTilstand>(Owner));
    dialog->Start(Fra, Til, Undertype);
    // With the suffix "Skat" the title becomes "Billedtilstand - Skat"; an empty one adds no dash.
    if (!Suffiks.isEmpty())
        dialog->setWindowTitle(dialog->windowTitle() + QStringLiteral(" - ") + Suffiks);
    if (Anker) {
        dialog->adjustSize();
        const QPoint sted = Anker->mapToGlobal(QPoint(0, 0));
        dialog->move(sted.x() + (dialog->width() - Anker->width()) / 2, sted.y());
    }
    // The close button ends the dialog with mrOk and so gives true; another result gives false.
    return dialog->exec() == Q27ModalResult::mrOk;
}
