/*
 * Shows the products in a grid, saves each row when it is left, and runs as a modal editor or
 * picker. Vaelg creates the dialog, Aabn fills it and places the cursor, and the two buttons close
 * it once the current row has been accepted. An edit goes from the grid to the session esMain,
 * whose post-commit handler calls the member GemProdukt, which passes the product to the free
 * function of the same name for the server call. The handlers find the current product through
 * pocMain. Errors from the server land in the panel, and while it holds one, creating and deleting
 * are switched off.
 */
#include "modules/budget/forms/kalkuler/FProdukt.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>

#include "controls/FormUtil.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Colors.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27GridOpsaetning.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/ProduktStateCO.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/forms/FBudgetVaelg.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The property names double as column names: the edit and colour handlers and the jump to a column
// in NytProdukt compare with the same strings, so a name changed here must be changed there too.
const TQ27Kolonne kProduktKolonner[] = {
    {"Produkt", "Nr", "produktNr", tyInteger, 84, 8, 8, 0, taRightJustify, true},
    {"-", "Tekst", "produktTekst", tyString, 350, 45, 0, 0, taLeftJustify, true},
    {"Ajourført", "Af", "ajourIni", tyString, 75, 6},
    {"-", "Dato", "ajourDato", tyDate, 75},
};

} // namespace

TfrmProdukt::TfrmProdukt(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmProdukt"));
    setWindowTitle(QStringLiteral("Produkt"));
    setProperty("HelpContext", HelpContext);
    const auto controller = Q27_CONTROLLER(pocMain).Class<TProduktStateCO>().Session(Q27_SESSION(esMain));

    splFejlpanel
        = OpretGridMedFejlpanel(this, grProdukt, "grProdukt", frameErrorPanel, "frameErrorPanel", QSize(590, 480));
    Build(this,
        Column({
            Widget(splFejlpanel).Stretch(1),
            Row({Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault(), Stretch(),
                Q27_CONTROL(btnOK).Caption("&OK").NoAutoDefault(),
                Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("Ov&erfør")).NoAutoDefault()}),
        }),
        {controller});
    frameErrorPanel->SkjulPanel();

    pmProdukt = new QMenu(this);
    pmProdukt->setObjectName(QStringLiteral("pmProdukt"));
    mniNytProdukt = Handling(this, "mniNytProdukt")
                        .Caption(QStringLiteral("N&y produkt"))
                        .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                        .Menu(pmProdukt)
                        .IFormen()
                        .Kald([this] { NytProdukt(); });
    mniSletProdukt = Handling(this, "mniSletProdukt")
                         .Caption(QStringLiteral("Sl&et produkt"))
                         .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                         .Menu(pmProdukt)
                         .IFormen()
                         .Kald([this] { SletProdukt(); });
    mniFortrydRettelse = Handling(this, "mniFortrydRettelse")
                             .Caption(QStringLiteral("&Fortryd rettelse"))
                             .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                             .Menu(pmProdukt)
                             .IFormen()
                             .Kald([this] { FortrydRettelse(); });

    TQ27BudgetGrid *grid = grProdukt;
    TilfoejKolonner(grid, kProduktKolonner);
    grid->Loaded();
    grid->SetKOVLookupObjectController(pocMain);
    grid->SetPopupMenu(pmProdukt);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetKOVTitleSort(true);
    grid->KOVSortCollection()->AddSort(QStringLiteral("produktNr"), soAscending);
    grid->SetKOVEditable(true);
    // The text can be edited on any row, the number only while the product is new or the row is
    // still empty, and the two columns about the last change not at all. Without update rights
    // nothing can be edited.
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, bool &Tilladt) {
        Tilladt = MaaRette()
            && (Kolonne == QLatin1String("produktTekst")
                || (Kolonne == QLatin1String("produktNr") && (!Obj || TKOVCorbaObject::IsNewID(Obj))));
    });
    grid->SetOnKOVCellColors([](TKOVForretningsKlasse *, const QString &Kolonne, QColor &Baggrund, QColor &) {
        if (Kolonne == QLatin1String("ajourIni") || Kolonne == QLatin1String("ajourDato"))
            Baggrund = kIkkeRedigerbar;
    });
    // Leaving a row commits it because of the auto commit set above, and this handler turns that
    // commit into the server call.
    esMain->SetOnKOVPostCommit([this](QObject *) { GemProdukt(); });
    VisRaekkefejl(esMain, frameErrorPanel);

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { btnOverfoerClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    resize(610, 614);
    // After a change the server may have kept, the products are read again at the current one; the shown
    // ones are released first, or the answer would hand them back as they are.
    SaetGenindlaesning([this] {
        const TProduktStateCO *aktuelt = AktueltProdukt();
        // A new product is not known to the server, so there is nothing to find again after the
        // reload. It gives 0, and the cursor is then left where the reload puts it.
        const int nr = aktuelt && !TKOVCorbaObject::IsNewID(aktuelt) ? aktuelt->produktNr() : 0;
        grProdukt->GenindlaesListe(nullptr);
        LaesProdukter();
        if (nr > 0)
            GaaTilProdukt(nr);
    });
    SetFirstControl(grid);
}

TfrmProdukt::~TfrmProdukt()
{
    // The controller lets go of the current product, and the grid of the controller, before the
    // list is emptied. In the other order they could still point at a product that the list had
    // released.
    pocMain->SetObject(nullptr);
    grProdukt->SetKOVLookupObjectController(nullptr);
    grProdukt->ClearList();
}

void GemProdukt(TProduktStateCO *Produkt)
{
    // A new product whose answer was lost is looked for before the save goes again: its repeat would be refused as
    // a product of the same number.
    GemEnGang([Produkt] { SystemKlasse()->BudgetFacade()->saveProdukt(Produkt); },
        [Produkt] { return SystemKlasse()->BudgetFacade()->produktGemt(Produkt); });
}

bool TfrmProdukt::Vaelg(int Start, bool Overfoer, TProduktStateCO *&Produkt)
{
    const std::unique_ptr<TfrmProdukt> dialog(TfrmQ27Dialog::Create<TfrmProdukt>(ApplicationMainForm()));
    dialog->Aabn(Start, Overfoer);
    dialog->exec();
    // The result flag decides, not the way the dialog was closed: OK also ends with mrOk but
    // leaves the flag false, so Vaelg answers false and Produkt keeps the value it had.
    TProduktStateCO *valgt = dialog->Resultat() ? dialog->AktueltProdukt() : nullptr;
    if (!valgt)
        return false;
    // The reference is taken while the dialog still lives, since its destructor empties the list
    // that holds the product. The caller has to release it.
    valgt->IncRefCount();
    Produkt = valgt;
    return true;
}

void TfrmProdukt::Aabn(int Start, bool Overfoer)
{
    FResultat = false;
    btnOverfoer->setEnabled(Overfoer);
    btnOverfoer->setDefault(Overfoer);
    // The empty line at the bottom is where a product can be typed in directly, so it is there
    // only for users who may edit.
    grProdukt->SetKOVMaintainEmptyLine(MaaRette());
    LaesProdukter();
    if (Start > 0)
        GaaTilProdukt(Start);
    grProdukt->GotoCell(0, grProdukt->Row());
}

void TfrmProdukt::LaesProdukter()
{
    TKOVObjectList *produkter = nullptr;
    // The guard captures the pointer by reference because the list is assigned later, inside the
    // call. If the call fails with its error shown, the pointer is still null and the grid is
    // reloaded without products.
    const auto frigiv = qScopeGuard([&produkter] { FreeAndNilObjectList(produkter); });
    KaldOgVisFejl(frameErrorPanel, [&produkter] {
        const TTimeglas timeglas;
        produkter = MedGenforsoeg([] { return SystemKlasse()->BudgetFacade()->listProdukter(); });
    });
    grProdukt->GenindlaesListe(produkter);
}

// The product numbered Start, else the nearest below it; the first when all lie above.
void TfrmProdukt::GaaTilProdukt(int Start)
{
    const TKOVObjectList *liste = grProdukt->GetObjectList();
    if (!liste || liste->Count() == 0)
        return;
    // The loop runs through the whole list and the last match wins, which gives the nearest number
    // only because the rows are sorted by rising number. With products 10, 20 and 30, a Start of
    // 25 ends at index 1, product 20, and a Start of 5 matches nothing and stays at index 0. New
    // products are passed over, as their number is not settled.
    int valgt = 0;
    for (int i = 0; i < liste->Count(); ++i) {
        const auto *produkt = dynamic_cast<const TProduktStateCO *>(liste->Objects(i));
        if (produkt && !TKOVCorbaObject::IsNewID(produkt) && produkt->produktNr() <= Start)
            valgt = i;
    }
    const int raekke = grProdukt->FixedRows() + valgt;
    grProdukt->SetTopRow(raekke);
    grProdukt->GotoCell(grProdukt->FixedCols(), raekke);
}

bool TfrmProdukt::MaaRette() const
{
    return HarOpdateringsAdgang(QLatin1Char('K'), false);
}

TProduktStateCO *TfrmProdukt::AktueltProdukt() const
{
    return dynamic_cast<TProduktStateCO *>(pocMain->CurrentObject());
}

void TfrmProdukt::GemProdukt()
{
    TProduktStateCO *produkt = AktueltProdukt();
    if (!produkt)
        return;
    // On failure the method stops here, so the message stays in the panel and is not cleared
    // below. The leading :: in the call picks the free function, since the plain name would find
    // this member.
    if (!KaldOgVisFejl(frameErrorPanel,
            [produkt] {
                const TTimeglas timeglas;
                ::GemProdukt(produkt);
            },
            {.Ryd = true, .Obj = produkt, .KastUdenFejl = false}))
        return;
    frameErrorPanel->RydFejl();
    grProdukt->RedrawCurrentRow();
}

void TfrmProdukt::NytProdukt()
{
    // The method is public and can be called without the menu, so it obeys the same state that
    // UpdateControlStates gives the menu item.
    if (!mniNytProdukt->isEnabled())
        return;
    TProduktStateCO *nyt = CreateNew<TProduktStateCO>();
    // Gives up this method's own hold on the product at the end. From then on it lives through the
    // grid it was inserted in.
    const auto frigiv = qScopeGuard([nyt] { TKOVForretningsKlasse::Free(nyt); });
    const TKOVObjectList *liste = grProdukt->GetObjectList();
    const int antal = liste ? liste->Count() : 0;
    const int aktuel = liste ? liste->IndexOf(AktueltProdukt()) : -1;
    // Below the current row; on the empty last row, or in an empty grid, in its place.
    int index = antal;
    // With five rows and a saved product current at index 2, the new one goes in at index 3. If
    // the row at index 4 is current and unsaved, the new one takes index 4, and with no current
    // product it goes to the end, index 5.
    if (aktuel >= 0 && !TKOVCorbaObject::IsNewID(liste->Objects(aktuel)))
        index = aktuel + 1;
    else if (aktuel >= 0)
        index = aktuel;
    grProdukt->DoNewObjectCreated(nyt);
    grProdukt->InsertObject(nyt, std::min(index, antal), true, true);
    grProdukt->setFocus();
    // The number is the natural start: it can be typed only until the product has been saved.
    grProdukt->GaaTilKolonne(QStringLiteral("produktNr"));
}

void TfrmProdukt::SletProdukt()
{
    TProduktStateCO *produkt = AktueltProdukt();
    if (!produkt || !mniSletProdukt->isEnabled())
        return;
    // The extra reference keeps the product alive while the session and the grid let go of it
    // below, and the guard gives it back on every way out.
    produkt->IncRefCount();
    const auto frigiv = qScopeGuard([produkt] { TKOVForretningsKlasse::Free(produkt); });
    // Pending edits are dropped before the server call, so that a half-edited product is not saved
    // by a later commit while it is being deleted.
    grProdukt->CancelCellEdit();
    esMain->Rollback();
    if (!KaldOgVisFejl(frameErrorPanel,
            [produkt] {
                const TTimeglas timeglas;
                SystemKlasse()->BudgetFacade()->deleteProdukt(produkt);
            },
            {.Ryd = true, .Obj = produkt, .KastUdenFejl = false}))
        return;
    // Only a product the server has deleted leaves the session and the grid, so after a failure
    // the row is still there. The grid is asked first whether it still holds the product.
    esMain->RemoveObject(produkt);
    if (grProdukt->GetObjectList()->IndexOf(produkt) >= 0)
        grProdukt->RemoveObject(produkt);
    frameErrorPanel->RydFejl();
    grProdukt->setFocus();
}

void TfrmProdukt::FortrydRettelse()
{
    // The redraw comes after the cancel so that the row shows the product's own values again.
    // Clearing the panel is what lets UpdateControlStates switch creating and deleting back on.
    grProdukt->CancelCellEdit();
    grProdukt->RedrawCurrentRow();
    frameErrorPanel->RydFejl();
}

void TfrmProdukt::btnOKClick()
{
    // A row that cannot be accepted keeps the dialog open, with the user still on it.
    if (grProdukt->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

void TfrmProdukt::btnOverfoerClick()
{
    if (!btnOverfoer->isEnabled() || !grProdukt->UpdateCurrentRow())
        return;
    const TProduktStateCO *produkt = AktueltProdukt();
    // Must follow UpdateCurrentRow, which can turn a new product into a saved one. On an empty or
    // still unsaved row the dialog closes all the same, but Vaelg reports that nothing was chosen.
    FResultat = produkt && !TKOVCorbaObject::IsNewID(produkt);
    done(Q27ModalResult::mrOk);
}

void TfrmProdukt::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    if (!grProdukt)
        return;
    const bool ret = MaaRette() && !frameErrorPanel->HarFejl();
    const TProduktStateCO *produkt = AktueltProdukt();
    const bool gemt = produkt && !TKOVCorbaObject::IsNewID(produkt);
    mniSletProdukt->setEnabled(ret && gemt);
    // Allowed on a saved product or where there is none, so a second new product cannot be started
    // from one that is still unsaved.
    mniNytProdukt->setEnabled(ret && (!produkt || gemt));
    // Undo ignores the error state, because it is one of the ways to get rid of the error.
    mniFortrydRettelse->setEnabled(MaaRette());
    // The splitter holds the grid as well: only the panel comes and goes.
    TSplitterController::OpdaterFejlpanel(nullptr, frameErrorPanel);
}

bool TfrmProdukt::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(frameErrorPanel, Error, Control);
}
