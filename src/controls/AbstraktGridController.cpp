/*
 * Keeps the rows of a list grid in key order and passes their saves and deletions to a subject
 * controller, which does the server work. Rows are compared through key objects that the subject
 * makes from each row object, so the searching and placing here do not depend on what the key
 * consists of. A save runs from the duplicate check through the server call to moving a new row to
 * its sorted place, with FGemmer marking that a save is under way. A scroll of the grid leads to
 * hentFlere unless FIngenHentning is set. List indexes count from the first object, while grid
 * rows also count the fixed rows, so FixedRows is added or subtracted between the two.
 */
#include "controls/AbstraktGridController.h"

#include "controls/Q27Grid.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrl.h"
#include "kovtools/KOVPropertyList.h"
#include "platform/Exception.h"

namespace {

Exception AbstractError(const char *Method)
{
    return Exception(QStringLiteral("%1 \"abstract error\"").arg(QLatin1String(Method)));
}

// Resumes the grid's painting when the scope ends, also on failure.
class TPaintSuspension
{
public:
    explicit TPaintSuspension(TKOVObjectListCtrl *Grid)
        : FGrid(Grid)
    {
        FGrid->DisablePaint();
    }
    ~TPaintSuspension() { FGrid->EnablePaint(); }
    TPaintSuspension(const TPaintSuspension &) = delete;
    TPaintSuspension &operator=(const TPaintSuspension &) = delete;

private:
    TKOVObjectListCtrl *FGrid;
};

} // namespace

// ---------------------------------------------------------------------------------------------------
// Keys

TGridKeyItem::~TGridKeyItem() = default;

// Equality is derived from the two order tests, so a descendant supplies only mindreEnd and
// stoerreEnd. Two keys where neither sorts before the other count as the same key.
bool TGridKeyItem::forskellig(const TGridKeyItem &Other) const
{
    return mindreEnd(Other) || stoerreEnd(Other);
}

bool TGridKeyItem::mindreEllerLig(const TGridKeyItem &Other) const
{
    return !stoerreEnd(Other);
}

// Stepping and cloning are optional for a kind of key: one that leaves them out still compiles and
// raises an exception only when the operation is used.
TGridKeyItem *TGridKeyItem::efter()
{
    throw AbstractError("TGridKeyItem.efter");
}

TGridKeyItem *TGridKeyItem::foer()
{
    throw AbstractError("TGridKeyItem.foer");
}

std::unique_ptr<TGridKeyItem> TGridKeyItem::clone() const
{
    throw AbstractError("TGridKeyItem.clone");
}

int TIntegerGKItem::ValueOf(const TGridKeyItem &Other)
{
    // Keys compare only within their own kind. A mixed comparison raises here instead of giving an
    // order that would put rows in the wrong place.
    const auto *other = dynamic_cast<const TIntegerGKItem *>(&Other);
    if (!other)
        throw EAssertionFailed(QStringLiteral("TIntegerGKItem: compared with a key of another kind"));
    return other->FValue;
}

bool TIntegerGKItem::mindreEnd(const TGridKeyItem &Other) const
{
    return FValue < ValueOf(Other);
}

bool TIntegerGKItem::stoerreEnd(const TGridKeyItem &Other) const
{
    return FValue > ValueOf(Other);
}

// The key itself changes, and the returned pointer is the same object, not a new one to own. A
// caller that still needs the old value clones first.
TGridKeyItem *TIntegerGKItem::efter()
{
    ++FValue;
    return this;
}

// Stepping back from 0 gives -1, the value that gyldig reports as no key.
TGridKeyItem *TIntegerGKItem::foer()
{
    --FValue;
    return this;
}

std::unique_ptr<TGridKeyItem> TIntegerGKItem::clone() const
{
    return std::make_unique<TIntegerGKItem>(FValue);
}

// The other constructor has completed before the loop starts, so if adding a sort key throws, the
// destructor still runs and gives up the reference to the object.
TPropertyListGKItem::TPropertyListGKItem(TKOVForretningsKlasse *Obj, const QStringList &PropertyNames)
    : TPropertyListGKItem(Obj)
{
    for (const QString &name : PropertyNames)
        FProperties->AddSortKey(name, false);
}

TPropertyListGKItem::TPropertyListGKItem(TKOVForretningsKlasse *Obj)
    : FObject(Obj)
    , FProperties(std::make_unique<TKOVPropertyList>())
{
    if (FObject)
        FObject->IncRefCount();
}

TPropertyListGKItem::~TPropertyListGKItem()
{
    TKOVForretningsKlasse::Free(FObject);
}

// The order comes from this key's property list; the other key contributes only its object. Keys
// that are compared with each other therefore need the same sort properties, or a < b and b > a
// may disagree.
int TPropertyListGKItem::Compare(const TGridKeyItem &Other) const
{
    const auto *other = dynamic_cast<const TPropertyListGKItem *>(&Other);
    if (!other)
        throw EAssertionFailed(QStringLiteral("TPropertyListGKItem: compared with a key of another kind"));
    return CompareBySortProperties(FObject, other->FObject, TKOVCompareRoutine(), false, FProperties.get());
}

// One comparison answers the question here, where the inherited version could need two.
bool TPropertyListGKItem::forskellig(const TGridKeyItem &Other) const
{
    return Compare(Other) != 0;
}

bool TPropertyListGKItem::mindreEnd(const TGridKeyItem &Other) const
{
    return Compare(Other) < 0;
}

bool TPropertyListGKItem::stoerreEnd(const TGridKeyItem &Other) const
{
    return Compare(Other) > 0;
}

// The clone holds its own counted reference to the same object and its own copy of the sort keys.
// The object is shared, so a later change to its properties shows in both keys.
std::unique_ptr<TGridKeyItem> TPropertyListGKItem::clone() const
{
    auto copy = std::make_unique<TPropertyListGKItem>(FObject);
    copy->FProperties->Assign(FProperties.get());
    return copy;
}

// ---------------------------------------------------------------------------------------------------
// Save confirmations

QString TOpdateringsTilstand::Value(const QString &Navn) const
{
    // The equals sign is part of the prefix, so a search for "Gem" does not hit a line
    // "GemAlle=J". Names match without regard to case, and a missing name gives a null string,
    // which ErJa reads as not yes.
    const QString prefix = Navn + QLatin1Char('=');
    for (const QString &line : FLines) {
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.length());
    }
    return QString();
}

void TOpdateringsTilstand::SetValue(const QString &Navn, const QString &Value)
{
    const QString prefix = Navn + QLatin1Char('=');
    for (QString &line : FLines) {
        if (line.startsWith(prefix, Qt::CaseInsensitive)) {
            // The whole line is rewritten, so the name takes the spelling of the latest call.
            // Replacing in place keeps one line per name, which matters because Value stops at the
            // first match.
            line = prefix + Value;
            return;
        }
    }
    FLines.append(prefix + Value);
}

// ---------------------------------------------------------------------------------------------------
// Subject controller

TFagImplGridController::~TFagImplGridController() = default;

// By default an equal key is enough to make a duplicate. A subject that allows equal keys
// overrides this to compare the two objects, or turns the check off in tjekDubletter.
bool TFagImplGridController::erDublet(TKOVForretningsKlasse *NytObjekt, TKOVForretningsKlasse *Eksisterende)
{
    Q_UNUSED(NytObjekt);
    Q_UNUSED(Eksisterende);
    return true;
}

bool TFagImplGridController::tjekDubletter()
{
    return true;
}

TKOVObjectList *TFagImplGridController::laesFraServer(int Noegle, bool Frem, int Antal)
{
    Q_UNUSED(Noegle);
    Q_UNUSED(Frem);
    Q_UNUSED(Antal);
    throw AbstractError("TAbstraktGridController.laesFraServer(integer)");
}

// Unwraps an integer key and calls the integer form, which raises unless overridden. A subject
// whose rows are read from the server overrides the form that fits its keys; with keys other than
// integers it must be this one.
TKOVObjectList *TFagImplGridController::laesFraServer(const TGridKeyItem &Noegle, bool Frem, int Antal)
{
    const auto *key = dynamic_cast<const TIntegerGKItem *>(&Noegle);
    if (!key)
        throw EAssertionFailed(
            QStringLiteral("Default impl. af TAbstraktGridController.laesFraServer(TGridKeyItem) i forkert kontekst"));
    return laesFraServer(key->Value(), Frem, Antal);
}

void TFagImplGridController::gemPaaServer(TKOVForretningsKlasse *Obj, TOpdateringsTilstand *Tilstand)
{
    // Confirmations handed to a subject that cannot use them raise an exception, so the user's
    // answers are not dropped unnoticed. Without any, the call goes on to the plain save.
    if (Tilstand)
        throw Exception(QStringLiteral("tilstandsparameter ignoreres, fordi en faglig gridcontroller ikke har "
                                       "overskrevet gemPaaServer med denne parameter"));
    gemPaaServer(Obj);
}

void TFagImplGridController::sletPaaServer(TKOVForretningsKlasse *Obj, TOpdateringsTilstand *Tilstand)
{
    if (Tilstand)
        throw Exception(QStringLiteral("tilstandsparameter ignoreres, fordi en faglig gridcontroller ikke har "
                                       "overskrevet sletPaaServer med denne parameter"));
    sletPaaServer(Obj);
}

int TFagImplGridController::KeyValue(TKOVForretningsKlasse *Obj)
{
    Q_UNUSED(Obj);
    throw AbstractError("TFagImplGridController.KeyValue(Pointer)");
}

// A subject supplies either KeyValue, for integer keys, or its own noegle. With neither, the first
// key comparison raises from KeyValue.
std::unique_ptr<TGridKeyItem> TFagImplGridController::noegle(TKOVForretningsKlasse *Obj)
{
    return std::make_unique<TIntegerGKItem>(KeyValue(Obj));
}

// ---------------------------------------------------------------------------------------------------
// Grid controller

TAbstraktGridController::TAbstraktGridController(
    TKOVObjectListCtrl *Grid, TFagImplGridController *FagController, TxCustomGrid::TNotifyEvent ForrigeTopLeftChanged)
    : FGrid(Grid)
    , FForrigeTopLeftChanged(std::move(ForrigeTopLeftChanged))
    , FFagController(FagController)
{
    // The handler captures this controller, so frigivGrid must put the screen's handler back
    // before the controller is destroyed while the grid lives on; the destructor does not do it.
    FGrid->SetOnTopLeftChanged([this](QObject *) { topLeftChanged(); });
}

TAbstraktGridController::~TAbstraktGridController() = default;

void TAbstraktGridController::topLeftChanged()
{
    if (FForrigeTopLeftChanged)
        FForrigeTopLeftChanged(FGrid);
    // The flag holds back only the fetching; the screen's own handler has already been called.
    if (!FIngenHentning)
        hentFlere();
}

void TAbstraktGridController::frigivGrid()
{
    FGrid->SetOnTopLeftChanged(FForrigeTopLeftChanged);
}

bool TAbstraktGridController::genlaesLinie(int Noegle)
{
    return genlaesLinie(TIntegerGKItem(Noegle));
}

bool TAbstraktGridController::genlaesLinie(const TGridKeyItem &Noegle)
{
    if (!GemAendretRaekke())
        return false;
    LaesIgen(Noegle);
    return true;
}

bool TAbstraktGridController::GemAendretRaekke()
{
    // During a save this answers true at once. That lets placerEfterNoegle re-read the list from
    // inside gemLinieMedTilstand without starting a second save of the same row.
    if (FGemmer || FGrid->GemmerRaekke() || !FGrid->HarUgemtAendring())
        return true;
    // A screen that saves the row itself shows its refusal and leaves the row with the server's error.
    TKOVForretningsKlasse *raekke = FGrid->GetCurrentObject();
    // The error held before the attempt is kept as a pointer for comparison: the same pointer
    // afterwards means an old refusal, a different one means that this attempt was refused.
    const TKOVError *foer = raekke ? raekke->Error() : nullptr;
    const bool gemt = FGrid->UpdateCurrentRow();
    // The row is asked for its error only while it is still the grid's current object, because the
    // save may have replaced it or removed it from the grid.
    TKOVError *fejl = raekke && FGrid->GetCurrentObject() == raekke ? raekke->Error() : nullptr;
    if (gemt && !fejl)
        return true;
    // A row refused before sends nothing new and is refused by the refusal it holds, which the command's start may
    // have cleared from the screen: shown again, so that the command stops with a word.
    if (fejl && fejl == foer)
        FGrid->ReportCellError(fejl, FGrid);
    return false;
}

// The two default forms call each other, so a descendant must override one of them; otherwise a
// re-read recurses without end.
void TAbstraktGridController::LaesIgen(int Noegle)
{
    LaesIgen(TIntegerGKItem(Noegle));
}

void TAbstraktGridController::LaesIgen(const TGridKeyItem &Noegle)
{
    const auto *key = dynamic_cast<const TIntegerGKItem *>(&Noegle);
    if (!key)
        throw EAssertionFailed(
            QStringLiteral("Default impl. af TAbstraktGridController.genlaesLinie(TGridKeyItem) i forkert kontekst"));
    LaesIgen(key->Value());
}

TKOVForretningsKlasse *TAbstraktGridController::ObjectAt(int Index) const
{
    return static_cast<TKOVForretningsKlasse *>(FGrid->GetObjectList()->Items(Index));
}

bool TAbstraktGridController::GridHasFocus() const
{
    if (auto *grid = qobject_cast<TQ27Grid *>(FGrid))
        return grid->HarFokus();
    return FGrid->hasFocus() || FGrid->EditorHasFocus();
}

// With the key among the loaded rows, the row is selected there; otherwise the rows are read again
// from the key, which first stores a changed row and reads nothing if that is refused. More rows
// are asked for in either case.
void TAbstraktGridController::gaaTilNoegle(const TGridKeyItem &Noegle)
{
    if (noegleIVindue(Noegle)) {
        const int count = FGrid->GetObjectList()->Count();
        if (count > 0) {
            int index = count - 1;
            // Searches from the end for the last row whose key is not greater. With keys 10, 20,
            // 40 and the key 30 it stops at 20, and the step below moves on to 40, where 30 would
            // stand. The key 50 stays on the last row, and 5 ends on the first.
            while (index > 0 && FFagController->noegle(ObjectAt(index))->stoerreEnd(Noegle))
                --index;
            // The row where the key would stand.
            if (index < count - 1 && FFagController->noegle(ObjectAt(index))->mindreEnd(Noegle))
                ++index;
            vaelgLinie(index, -1);
        }
    } else {
        genlaesLinie(Noegle);
    }
    hentFlere();
}

void TAbstraktGridController::gaaTilLinie(int Noegle)
{
    gaaTilNoegle(TIntegerGKItem(Noegle));
}

bool TAbstraktGridController::gemLinie(TKOVForretningsKlasse *Obj)
{
    bool flyttet = false;
    return gemLinieMedTilstand(Obj, nullptr, flyttet);
}

bool TAbstraktGridController::gemLinie(TKOVForretningsKlasse *Obj, bool &Flyttet)
{
    return gemLinieMedTilstand(Obj, nullptr, Flyttet);
}

bool TAbstraktGridController::gemLinieMedTilstand(
    TKOVForretningsKlasse *Obj, TOpdateringsTilstand *Tilstand, bool &Flyttet)
{
    // A save asked for while a save runs is ignored.
    if (FGemmer)
        return true;
    // Clears the flag on every way out, including an exception from the server call; left set, it
    // would make each later save return true without saving.
    struct TGuard
    {
        bool &Flag;
        ~TGuard() { Flag = false; }
    } guard{FGemmer};
    FGemmer = true;
    Flyttet = false;
    // Read before the server call, so that a new ID given during the save cannot hide that the row
    // was new.
    const bool ny = Obj->ObjectID().startsWith(QLatin1String("[NEW]"));
    if (FFagController->tjekDubletter()) {
        const std::unique_ptr<TGridKeyItem> key = FFagController->noegle(Obj);
        TKOVObjectList *list = FGrid->GetObjectList();
        for (int i = 0; i < list->Count(); ++i) {
            TKOVForretningsKlasse *other = ObjectAt(i);
            if (other == Obj || FFagController->noegle(other)->forskellig(*key))
                continue;
            if (FFagController->erDublet(Obj, other))
                return false;
            // Only the first other row with an equal key is put to the subject; once it is
            // accepted, the remaining rows are not examined.
            break;
        }
    }
    FFagController->gemPaaServer(Obj, Tilstand);
    // A row being deleted after the call is neither placed nor redrawn.
    if (Obj->IsDeleting())
        return true;
    if (ny)
        Flyttet = placerEfterNoegle(Obj);
    const int index = FGrid->GetObjectList()->IndexOf(Obj);
    if (index >= 0)
        FGrid->RedrawRow(index);
    return true;
}

bool TAbstraktGridController::placerEfterNoegle(TKOVForretningsKlasse *Obj)
{
    const std::unique_ptr<TGridKeyItem> key = FFagController->noegle(Obj);
    // Outside the loaded rows there is no known place to insert at, so the list is read again
    // around the key instead.
    if (!noegleIVindue(*key)) {
        gaaTilNoegle(*key);
        return true;
    }
    TKOVObjectList *list = FGrid->GetObjectList();
    const int at = list->IndexOf(Obj);
    // The row stays put only when it has a neighbour on both sides and its key lies strictly
    // between theirs. A first or last row takes the remove-and-insert path.
    const bool before = at > 0 && FFagController->noegle(ObjectAt(at - 1))->mindreEnd(*key);
    const bool after = at >= 0 && at < list->Count() - 1 && FFagController->noegle(ObjectAt(at + 1))->stoerreEnd(*key);
    if (before && after)
        return false;
    // The extra reference keeps the object alive between its removal from the list and its
    // insertion; Free gives it up afterwards.
    Obj->IncRefCount();
    FGrid->RemoveObject(Obj);
    // Computed after the removal, so the row does not count itself. With 10, 20, 30 left and the
    // key 25, placering gives 1 and the row goes in at index 2. A key below all of them gives -1
    // and so index 0.
    const int index = placering(*key) + 1;
    FGrid->InsertObject(Obj, index, false, true);
    TKOVForretningsKlasse::Free(Obj);
    if (index < FGrid->GetObjectList()->Count() - 1)
        vaelgLinie(index, -1);
    return true;
}

void TAbstraktGridController::nyLinie()
{
    TKOVForretningsKlasse *obj = FFagController->nytObjekt();
    const int fixed = FGrid->FixedRows();
    int index = 0;
    if (!FGrid->GetObjectList()->IsEmpty())
        index = FGrid->Row() == FGrid->RowCount() - 1 ? FGrid->Row() - fixed : FGrid->Row() - fixed + 1;
    FGrid->DoNewObjectCreated(obj);
    FGrid->InsertObject(obj, index, true, true);
    // Gives up the reference received from nytObjekt, once the object has been handed to the grid.
    TKOVForretningsKlasse::Free(obj);
}

void TAbstraktGridController::genvisLinie(TKOVForretningsKlasse *Obj)
{
    FGrid->CancelCellEdit();
    const int index = FGrid->GetObjectList()->IndexOf(Obj);
    if (index >= 0)
        FGrid->RedrawRow(index);
}

void TAbstraktGridController::sletMarkeredeLinier()
{
    sletMarkeredeLinierMedTilstand(nullptr);
}

void TAbstraktGridController::sletMarkeredeLinierMedTilstand(TOpdateringsTilstand *Tilstand)
{
    TKOVObjectList *markerede = FGrid->Selection();
    if (!FFagController->maaSlette(markerede))
        return;
    // Returns the focus to the grid when the method ends, also when a deletion throws. It is
    // declared first and so destroyed last, after painting has been resumed.
    struct TFocusGrid
    {
        TKOVObjectListCtrl *Grid;
        ~TFocusGrid() { Grid->setFocus(); }
    } focus{FGrid};
    // With fewer than two marked rows the current object is deleted, not the marked one looked up
    // in the list.
    if (markerede->Count() < 2) {
        TKOVObjectController *controller = FGrid->KOVLookupObjectController();
        if (TKOVForretningsKlasse *current = controller ? controller->CurrentObject() : nullptr)
            FFagController->sletPaaServer(current, Tilstand);
        return;
    }
    TPaintSuspension paint(FGrid);
    // The loop runs over a copy with its own references, since a deletion may change the selection
    // or release a row while the loop still needs it.
    TKOVObjectList kopi;
    for (TObject *obj : *markerede) {
        static_cast<TKOVForretningsKlasse *>(obj)->IncRefCount();
        kopi.Add(obj);
    }
    struct TReleaseCopy
    {
        TKOVObjectList &List;
        ~TReleaseCopy()
        {
            ReleaseListObjects(&List);
            List.Clear();
        }
    } release{kopi};
    for (TObject *obj : kopi)
        FFagController->sletPaaServer(static_cast<TKOVForretningsKlasse *>(obj), Tilstand);
}

void TAbstraktGridController::visListe(const TKOVList *Liste)
{
    // Asked before the list is replaced, because showing new rows may close the cell editor that
    // holds the focus.
    const bool focused = GridHasFocus();
    {
        TPaintSuspension paint(FGrid);
        FGrid->ShowList(Liste);
    }
    if (focused)
        FGrid->setFocus();
}

void TAbstraktGridController::tilfoejListe(const TKOVList *Liste, bool IStarten)
{
    TPaintSuspension paint(FGrid);
    FGrid->AddObjects(Liste, !IStarten);
}

int TAbstraktGridController::topLinie() const
{
    return FGrid->TopRow();
}

int TAbstraktGridController::linierUnderTop() const
{
    return FGrid->GetObjectList()->Count() - FGrid->TopRow() - FGrid->FixedRows();
}

int TAbstraktGridController::placering(const TGridKeyItem &Noegle)
{
    for (int i = FGrid->GetObjectList()->Count() - 1; i >= 0; --i) {
        if (!FFagController->noegle(ObjectAt(i))->stoerreEnd(Noegle))
            return i;
    }
    return -1;
}

int TAbstraktGridController::placeringHeltal(int Noegle)
{
    return placering(TIntegerGKItem(Noegle));
}

void TAbstraktGridController::vaelgLinie(int Index, int TopIndex)
{
    TPaintSuspension paint(FGrid);
    const int fixed = FGrid->FixedRows();
    // A TopIndex of -1 puts the chosen row itself at the top. With one fixed row, Index 4 becomes
    // grid row 5, both as top row and as the row gone to.
    FGrid->SetTopRow((TopIndex == -1 ? Index : TopIndex) + fixed);
    FGrid->GotoCell(-1, Index + fixed);
}

// ---------------------------------------------------------------------------------------------------
// Named sort orders

TGridSortCollection::TGridSortCollection() = default;

TGridSortCollection::~TGridSortCollection() = default;

void TGridSortCollection::registrer(TKOVObjectListCtrl *Grid, quint8 Noegle, const QStringList &Felter)
{
    if (Felter.size() % 2 != 0)
        throw Exception(
            QStringLiteral("Forkert antal parametre til TGridSortCollection.registrer: %1").arg(Felter.size()));
    // The order is built completely before it is added, so a wrong direction letter raises without
    // leaving half an order registered. A list such as "Navn", "A", "Dato", "D" gives two sort
    // keys, the first one taking precedence.
    auto sort = std::make_unique<TGridSort>();
    sort->Grid = Grid;
    sort->Noegle = Noegle;
    sort->Sortering = std::make_unique<TSortCollection>();
    for (int i = 0; i < Felter.size(); i += 2) {
        const QString &retning = Felter.at(i + 1);
        if (retning != QLatin1String("A") && retning != QLatin1String("D"))
            throw Exception(QStringLiteral("Forkert sortorder angiver i TGridSortCollection.registrer"));
        sort->Sortering->AddSort(Felter.at(i), retning == QLatin1String("A") ? soAscending : soDescending);
    }
    FSorteringer.push_back(std::move(sort));
}

void TGridSortCollection::sorter(TKOVObjectListCtrl *Grid, quint8 Noegle)
{
    for (const auto &sort : FSorteringer) {
        if (sort->Grid != Grid || sort->Noegle != Noegle)
            continue;
        TSortCollection *keys = Grid->KOVSortCollection();
        keys->Clear();
        for (int i = 0; i < sort->Sortering->Count(); ++i)
            keys->AddSort(sort->Sortering->GetItem(i)->PropertyName, sort->Sortering->GetItem(i)->SortOrder);
        Grid->SortList();
        Grid->RedrawList();
        // The grid's sort keys are borrowed for this one sort and left empty afterwards; whatever
        // they held before the call is gone.
        keys->Clear();
        return;
    }
}
