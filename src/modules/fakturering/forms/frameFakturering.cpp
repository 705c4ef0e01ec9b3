/*
 * Shows a customer's drafts or orders in a grid and fetches them from the server when they are
 * needed. The base class holds the shared state: a new customer marks the list stale through
 * FForaeldet, and Opdater calls the subclass's Indlaes, which fetches when that mark is set. A
 * host calls SaetFejlPanel first, since it resets this state, then Setshowing and SetkundeNr. The
 * order frame also lets orders be ticked, and SamlOrdrer sends them to the draft given by
 * Setkladde. FOnOverfoerBlanket, when set, receives the id of the form to open.
 */
#include "modules/fakturering/forms/frameFakturering.h"

#include <QMenu>
#include <QScopeGuard>

#include "controls/Q27Colors.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/fakturering/co/KladdeStateCO.h"
#include "interfaces/fakturering/co/OrdreStateCO.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVObjectListCtrlFields.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

TfmFakturering::TfmFakturering(QWidget *Parent)
    : TframeQ27(Parent)
{ }

// Also returns the frame to its starting state, so the next customer number counts as new even if
// it is the one shown before. Nothing is fetched until the frame is showing again.
void TfmFakturering::SaetFejlPanel(TfmErrorPanel *Panel)
{
    FFejlPanel = Panel;
    FKundeNr = IngenKunde;
    FForaeldet = false;
    FShowing = false;
}

// Tving forces the call to Indlaes, not the fetch: a list that is not stale is left as it is.
void TfmFakturering::Opdater(bool Tving)
{
    if (Tving || FSkalIndlaeses)
        Indlaes();
    FSkalIndlaeses = false;
}

// Becoming visible catches up on a change made while the frame was hidden; hiding fetches nothing.
void TfmFakturering::Setshowing(bool Value)
{
    FShowing = Value;
    if (Value)
        Opdater(true);
}

void TfmFakturering::LaesIgen()
{
    // The mark is set even when hidden, so the reading is put off until Setshowing(true) and not
    // lost.
    FForaeldet = true;
    if (FShowing)
        Opdater(true);
}

void TfmFakturering::SetkundeNr(qint64 Value)
{
    // The same number again costs no server call; LaesIgen is the way to read the same customer
    // anew.
    if (Value == FKundeNr)
        return;
    FKundeNr = Value;
    FForaeldet = true;
    if (FShowing)
        Opdater(true);
}

TfmFakturaKladder::TfmFakturaKladder(QWidget *Parent)
    : TfmFakturering(Parent)
{
    setObjectName(QStringLiteral("fmFakturaKladder"));
    pmKladder = new QMenu(this);
    pmKladder->setObjectName(QStringLiteral("pmKladder"));
    pmiVisblanket
        = Handling(this, "pmiVisblanket").Caption(QStringLiteral("Vis &blanket")).Menu(pmKladder).Kald([this] {
              VisBlanket();
          });
    // Creates the grid and its controller, so the lines below that use them must come after it.
    Build(this, Column({Q27_CONTROL(grFakturaKladder).Help(GridHelpContext).Stretch(1)}).Margins(0),
        {Q27_CONTROLLER(pocKladder).Class<TKladdeStateCO>()});
    static const TQ27Kolonne kolonner[] = {
        {"Faktura dato", "", "fakturaDato", tyDate, 74},
        {"Type", "", "blanketType", tyString, 80, 20},
        {"Momspligtig ialt", "", "momsPligtigIalt", tyNumeric, 100, 15, 12, 2, taRightJustify, false, true, true},
        {"Ej momspligtig ialt", "", "ejMomsPligtigIalt", tyNumeric, 100, 15, 12, 2, taRightJustify, false, true, true},
        {"Rabat ialt", "", "rabatIalt", tyNumeric, 90, 15, 12, 2, taRightJustify, false, true, true},
        {"Moms ialt", "", "momsIalt", tyNumeric, 90, 15, 12, 2, taRightJustify, false, true, true},
        {"Pris ialt m. moms", "", "prisIaltIncloms", tyNumeric, 100, 15, 12, 2, taRightJustify, false, true, true},
        {"Ajour. dato", "", "ajourDato", tyDate, 74},
        {"Ajour. Ini.", "", "ajourIni", tyString, 60, 6},
    };
    TilfoejKolonner(grFakturaKladder, kolonner);
    grFakturaKladder->Loaded();
    grFakturaKladder->BrugSkaermensSkrift();
    grFakturaKladder->SetKOVLookupObjectController(pocKladder);
    grFakturaKladder->SetKOVEditable(false);
    grFakturaKladder->SetKOVMaintainEmptyLine(false);
    grFakturaKladder->SetPopupMenu(pmKladder);
    // Refuses the editing of any row, and the colour handler below gives the cells the matching
    // read-only look.
    grFakturaKladder->SetOnKOVRowEditAllowed([](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = false; });
    grFakturaKladder->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *, const QString &, QColor &Baggrund, QColor &) { Baggrund = kIkkeRedigerbar; });
}

TfmFakturaKladder::~TfmFakturaKladder()
{
    // Emptied while the grid and its controller still exist; Qt deletes the child widgets later.
    grFakturaKladder->ClearList();
}

void TfmFakturaKladder::Indlaes()
{
    if (!FForaeldet)
        return;
    const TTimeglas timeglas;
    // The old rows go before the call, so a failed fetch leaves an empty grid and not another
    // customer's drafts.
    grFakturaKladder->ClearList();
    if (FKundeNr > 0) {
        TKOVObjectList *kladder = nullptr;
        // Captures the pointer by reference, so it frees the list assigned later, on whichever way
        // the method is left.
        const auto frigiv = qScopeGuard([&kladder] { FreeAndNilObjectList(kladder); });
        TfrmQ27::KaldOgVisFejl(FFejlPanel, [&] {
            kladder = MedGenforsoeg([&] {
                return SystemKlasse()->faktureringFacade()->listKladder(
                    SystemKlasse()->aktueltMedlemSystemNummer(), FKundeNr);
            });
        });
        if (kladder)
            grFakturaKladder->ShowList(kladder);
    }
    grFakturaKladder->viewport()->update();
    // Cleared after a failed fetch too: the next attempt comes with LaesIgen or another number,
    // not with each showing.
    FForaeldet = false;
}

bool TfmFakturaKladder::KanViseBlanket() const
{
    // The grid must have the focus, so that the command applies to the draft the user is working
    // with.
    return grFakturaKladder->hasFocus() && grFakturaKladder->GetObjectList()->Count() > 0
        && pocKladder->CurrentObject();
}

void TfmFakturaKladder::VisBlanket()
{
    if (TKOVForretningsKlasse *kladde = pocKladder->CurrentObject(); kladde && FOnOverfoerBlanket)
        FOnOverfoerBlanket(kladde->ObjectID());
}

TfmFakturaOrdrer::TfmFakturaOrdrer(QWidget *Parent)
    : TfmFakturering(Parent)
{
    setObjectName(QStringLiteral("fmFakturaOrdrer"));
    pmOrdrer = new QMenu(this);
    pmOrdrer->setObjectName(QStringLiteral("pmOrdrer"));
    pmniVisOrdre = Handling(this, "pmniVisOrdre").Caption(QStringLiteral("Vis &ordre")).Menu(pmOrdrer).Kald([this] {
        VisOrdre();
    });
    pmniSamlOrdrer
        = Handling(this, "pmniSamlOrdrer").Dialog().Caption(QStringLiteral("Saml ordrer")).Menu(pmOrdrer).Kald([this] {
              SamlOrdrer();
          });
    // The controller gets the edit session esOrdrer, which the tick handler below needs when it
    // takes a tick back.
    Build(this, Column({Q27_CONTROL(grFakturaOrdrer).Help(GridHelpContext).Stretch(1)}).Margins(0),
        {Q27_CONTROLLER(pocOrdrer).Class<TOrdreStateCO>().Session(Q27_SESSION(esOrdrer))});
    static const TQ27Kolonne kolonner[] = {
        {"Vælg", "", "vaelg", tyBoolean, 40, 1, 0, 0, taLeftJustify, true},
        {"Ordre dato", "", "ordreDato", tyDate, 74},
        {"Ordrenr", "", "ordreNummer", tyNumeric, 60, 6, 6, 0, taRightJustify},
        {"Fakturanr", "", "overfoertTilFakturaNr", tyNumeric, 60, 6, 6, 0, taRightJustify},
        {"Momspligtig ialt", "", "momsPligtigIalt", tyNumeric, 100, 15, 12, 2, taRightJustify, false, true, true},
        {"Ej momspligtig ialt", "", "ejMomsPligtigIalt", tyNumeric, 100, 15, 12, 2, taRightJustify, false, true, true},
        {"Rabat ialt", "", "rabatIalt", tyNumeric, 90, 15, 12, 2, taRightJustify, false, true, true},
        {"Moms ialt", "", "momsIalt", tyNumeric, 90, 15, 12, 2, taRightJustify, false, true, true},
        {"Pris ialt m. moms", "", "prisIaltIncloms", tyNumeric, 100, 15, 12, 2, taRightJustify, false, true, true},
        {"Ajour. dato", "", "ajourDato", tyDate, 74},
        {"Ajour. Ini.", "", "ajourIni", tyString, 60, 6},
    };
    TilfoejKolonner(grFakturaOrdrer, kolonner);
    grFakturaOrdrer->Loaded();
    grFakturaOrdrer->BrugSkaermensSkrift();
    grFakturaOrdrer->SetKOVLookupObjectController(pocOrdrer);
    grFakturaOrdrer->SetKOVEditable(true);
    grFakturaOrdrer->SetKOVMaintainEmptyLine(false);
    grFakturaOrdrer->SetPopupMenu(pmOrdrer);
    // Two levels of permission: the row handler asks whether the order may be chosen, and the
    // field handler narrows that to the "vaelg" column, so the amounts and dates stay fixed.
    grFakturaOrdrer->SetOnKOVRowEditAllowed(
        [this](TKOVForretningsKlasse *Obj, bool &Tilladt) { Tilladt = MaaVaelge(dynamic_cast<TOrdreStateCO *>(Obj)); });
    grFakturaOrdrer->SetOnKOVFieldEditAllowed(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
            Tilladt = Egenskab == QLatin1String("vaelg") && MaaVaelge(dynamic_cast<TOrdreStateCO *>(Obj));
        });
    grFakturaOrdrer->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *, const QString &Egenskab, QColor &Baggrund, QColor &) {
            if (Egenskab != QLatin1String("vaelg"))
                Baggrund = kIkkeRedigerbar;
        });
    // A press on a cell that no editor covers yet puts the editor there; on "Vælg" it ticks as well, as a press
    // on the editor does.
    grFakturaOrdrer->SetOnMouseUp([this](QObject *, Qt::MouseButton Knap, TShiftState Skift, int X, int Y) {
        int kolonne = -1;
        int raekke = -1;
        grFakturaOrdrer->MouseToCell(X, Y, kolonne, raekke);
        const TObjectColumn *vaelg = grFakturaOrdrer->GetCurrentColumn();
        auto *boks = qobject_cast<TGridCheckBoxField *>(grFakturaOrdrer->Editor());
        // The release must be on the current cell, so dragging from one cell to another ticks
        // nothing. The right button and the double-click are left out as well; a second toggle
        // would undo the first.
        if (Knap == Qt::LeftButton && !(Skift & ssDouble) && boks && boks->isVisible() && vaelg
            && vaelg->PropertyName == u"vaelg" && kolonne == grFakturaOrdrer->Col() && raekke == grFakturaOrdrer->Row())
            boks->Toggle();
    });
    grFakturaOrdrer->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&) {
        auto *ordre = dynamic_cast<TOrdreStateCO *>(Obj);
        // Runs with the new value already in the order, so vaelg() is the tick just set. Removing
        // a tick, or ticking an order not yet transferred, needs no question.
        if (!ordre || Egenskab != QLatin1String("vaelg") || !ordre->vaelg() || !ordre->overfoertTilFaktura())
            return;
        if (!BekraeftOverfoertIgen(ordre)) {
            // The user said no: the tick is taken back inside the edit session, and the row is
            // redrawn because the grid still shows it ticked.
            esOrdrer->Start();
            ordre->Setvaelg(false);
            esOrdrer->Stop();
            grFakturaOrdrer->RedrawCurrentRow();
        }
    });
}

TfmFakturaOrdrer::~TfmFakturaOrdrer()
{
    grFakturaOrdrer->ClearList();
}

bool TfmFakturaOrdrer::MaaVaelge(TOrdreStateCO *Ordre) const
{
    // A failed cast arrives here as null and is refused. The order must be locked, and the host's
    // condition counts when one has been set; without one, being locked is enough.
    return Ordre && Ordre->ordreLaast() && (!FMaaVaelge || FMaaVaelge());
}

bool TfmFakturaOrdrer::BekraeftOverfoertIgen(const TOrdreStateCO *Ordre)
{
    const std::unique_ptr<TKOVError> spoergsmaal(
        TKOVError::CreateFmt(QString(), SpoergOverfoertIgen, QString(), {QString::number(Ordre->ordreNummer())}));
    // The second button, No, is the default, so pressing Enter by habit does not invoice an order
    // twice. An answer other than Yes counts as no.
    spoergsmaal->SetStyle(KOVMessageBox::MB_YESNO | KOVMessageBox::MB_ICONQUESTION | KOVMessageBox::MB_DEFBUTTON2);
    spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
    return SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) == KOVMessageBox::IDYES;
}

void TfmFakturaOrdrer::Setalle(bool Value)
{
    // Not compared with the old value, so setting the same one also marks the list stale.
    FAlle = Value;
    FForaeldet = true;
    if (FShowing)
        Opdater(true);
}

void TfmFakturaOrdrer::Indlaes()
{
    if (!FForaeldet)
        return;
    const TTimeglas timeglas;
    grFakturaOrdrer->ClearList();
    if (FKundeNr > 0) {
        TKOVObjectList *ordrer = nullptr;
        const auto frigiv = qScopeGuard([&ordrer] { FreeAndNilObjectList(ordrer); });
        TfrmQ27::KaldOgVisFejl(FFejlPanel, [&] {
            ordrer = MedGenforsoeg([&] {
                // FAlle decides between all orders and the outstanding ones on the server; the
                // grid does no filtering.
                return SystemKlasse()->faktureringFacade()->listOrdrer(
                    SystemKlasse()->aktueltMedlemSystemNummer(), FAlle, FKundeNr);
            });
        });
        if (ordrer)
            grFakturaOrdrer->ShowList(ordrer);
    }
    grFakturaOrdrer->viewport()->update();
    FForaeldet = false;
}

TOrdreStateCO *TfmFakturaOrdrer::AktuelOrdre() const
{
    return dynamic_cast<TOrdreStateCO *>(pocOrdrer->CurrentObject());
}

// Collects the ticked orders and the current one, adds them to the draft on the server, and
// returns true when this went through without errors. With orders 101 and 103 ticked and 105
// current, three are sent; with 103 current, two.
bool TfmFakturaOrdrer::SamlOrdrer()
{
    auto *ordrer = new TKOVObjectList();
    const auto frigiv = qScopeGuard([&ordrer] { FreeAndNilObjectList(ordrer); });
    const TKOVObjectList *raekker = grFakturaOrdrer->GetObjectList();
    for (int i = 0; raekker && i < raekker->Count(); ++i)
        if (auto *ordre = dynamic_cast<TOrdreStateCO *>(raekker->Objects(i)); ordre && ordre->vaelg()) {
            ordrer->Add(ordre);
            // The list takes its own reference to each order, to balance the release when frigiv
            // frees it; without it the grid's rows would lose theirs.
            ordre->IncRefCount();
        }
    TOrdreStateCO *aktuel = AktuelOrdre();
    // The current order was perhaps never ticked, so the question about a second transfer is asked
    // here. A no leaves it out, and the ticked ones still go.
    if (aktuel && ordrer->IndexOf(aktuel) < 0 && (!aktuel->overfoertTilFaktura() || BekraeftOverfoertIgen(aktuel))) {
        ordrer->Add(aktuel);
        aktuel->IncRefCount();
    }
    // Stops before any server call when no order is left or no draft is set.
    if (ordrer->Count() == 0 || !FKladde)
        return false;
    TKOVObjectList *linier = nullptr;
    TMultiError *fejl = nullptr;
    // The server call fills both pointers, so they are captured by reference and released on the
    // early returns too.
    const auto frigivSvar = qScopeGuard([&linier, &fejl] {
        FreeAndNilObjectList(linier);
        delete fejl;
    });
    TFaktureringFacadeCO *facade = SystemKlasse()->faktureringFacade();
    const int sysNr = SystemKlasse()->aktueltMedlemSystemNummer();
    // The draft's lines before: orders whose answer was lost reached it when it holds a line not among them.
    QStringList linierFoer;
    // A new draft has no lines on the server to ask for, so linierFoer stays empty for it. For a
    // stored one, failing to read them stops the transfer, since a lost answer could not be
    // settled afterwards.
    if (!TKOVCorbaObject::IsNewID(FKladde)
        && !TfrmQ27::KaldOgVisFejl(FFejlPanel,
            [&] { linierFoer = MedGenforsoeg([&] { return facade->blanketLinieIder(sysNr, FKladde->ObjectID()); }); },
            {.Ryd = true}))
        return false;
    // The reads are simply retried, but adding orders twice would double the lines. GemEnGang
    // therefore gets the write together with a check of whether it already took effect.
    const auto tilfoej = [&] { facade->tilfojOrdrerTilBlanket(sysNr, FKladde, ordrer, linier, fejl); };
    const auto tilfojet = [&] { return facade->ordrerTilfojet(sysNr, FKladde, linierFoer); };
    if (!TfrmQ27::KaldOgVisFejl(FFejlPanel, [&] { GemEnGang(tilfoej, tilfojet); }, {.Ryd = true}))
        return false;
    // The call can succeed and still bring back errors about the orders, so both outcomes are
    // tested before the draft is handed on.
    if (fejl && fejl->Count() > 0) {
        TfrmQ27::VisFejl(FFejlPanel, fejl);
        return false;
    }
    if (FOnOverfoerBlanket)
        FOnOverfoerBlanket(FKladde->ObjectID());
    return true;
}

void TfmFakturaOrdrer::VisOrdre()
{
    // Passes on the order's own id, where SamlOrdrer passes the draft's. Without a current order
    // or a receiver, nothing happens.
    if (TOrdreStateCO *ordre = AktuelOrdre(); ordre && FOnOverfoerBlanket)
        FOnOverfoerBlanket(ordre->ObjectID());
}
