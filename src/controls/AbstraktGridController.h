#pragma once

// Declares the grid-controller framework: the row keys TGridKeyItem, TIntegerGKItem and
// TPropertyListGKItem, the save confirmations TOpdateringsTilstand, the subject half
// TFagImplGridController, the generic half TAbstraktGridController and the named sort orders
// TGridSortCollection (with TGridSort), and EAssertionFailed.
//
// A list screen's grid controller keeps the grid's rows in key order, finds a row by its key, inserts
// new rows and saves or deletes rows through the subject controller, which knows how to read, save and
// delete the rows of one kind on the server. Keys are owned by whoever made them (std::unique_ptr).

#include <memory>
#include <vector>

#include <QStringList>

#include "kovtools/GridBase.h"
#include "platform/Exception.h"

class TKOVForretningsKlasse;
class TKOVList;
class TKOVObjectList;
class TKOVObjectListCtrl;
class TKOVPropertyList;
class TSortCollection;

// A checked condition of the framework that did not hold.
class EAssertionFailed : public Exception
{
    Q27_EXCEPTION_CLASS(EAssertionFailed)
public:
    using Exception::Exception;
};

// The key of one grid row.
class TGridKeyItem
{
public:
    virtual ~TGridKeyItem();

    virtual bool forskellig(const TGridKeyItem &Other) const;
    virtual bool mindreEnd(const TGridKeyItem &Other) const = 0;
    virtual bool mindreEllerLig(const TGridKeyItem &Other) const;
    virtual bool stoerreEnd(const TGridKeyItem &Other) const = 0;
    // Steps the key to the next (previous) value and answers the key itself.
    virtual TGridKeyItem *efter();
    virtual TGridKeyItem *foer();
    virtual std::unique_ptr<TGridKeyItem> clone() const;
    // The key holds a value.
    virtual bool gyldig() const = 0;
};

class TIntegerGKItem : public TGridKeyItem
{
public:
    explicit TIntegerGKItem(int Value)
        : FValue(Value)
    { }

    int Value() const { return FValue; }

    bool mindreEnd(const TGridKeyItem &Other) const override;
    bool stoerreEnd(const TGridKeyItem &Other) const override;
    TGridKeyItem *efter() override;
    TGridKeyItem *foer() override;
    std::unique_ptr<TGridKeyItem> clone() const override;
    bool gyldig() const override { return FValue != -1; }

private:
    // The other key's value; raises EAssertionFailed for a key of another kind.
    static int ValueOf(const TGridKeyItem &Other);

    int FValue;
};

// A key made of an object's properties, compared as the lists sort them.
class TPropertyListGKItem : public TGridKeyItem
{
public:
    // Sorts ascending by each of the properties.
    TPropertyListGKItem(TKOVForretningsKlasse *Obj, const QStringList &PropertyNames);
    explicit TPropertyListGKItem(TKOVForretningsKlasse *Obj);
    ~TPropertyListGKItem() override;
    TPropertyListGKItem(const TPropertyListGKItem &) = delete;
    TPropertyListGKItem &operator=(const TPropertyListGKItem &) = delete;

    TKOVForretningsKlasse *Object() const { return FObject; }
    TKOVPropertyList *Properties() const { return FProperties.get(); }

    bool forskellig(const TGridKeyItem &Other) const override;
    bool mindreEnd(const TGridKeyItem &Other) const override;
    bool stoerreEnd(const TGridKeyItem &Other) const override;
    TGridKeyItem *efter() override { return this; }
    TGridKeyItem *foer() override { return this; }
    std::unique_ptr<TGridKeyItem> clone() const override;
    bool gyldig() const override { return FObject != nullptr; }

private:
    int Compare(const TGridKeyItem &Other) const;

    // A counted reference.
    TKOVForretningsKlasse *FObject;
    std::unique_ptr<TKOVPropertyList> FProperties;
};

// The user's confirmations of one save as named flags ("J" yes, "N" no).
class TOpdateringsTilstand
{
public:
    bool ErJa(const QString &Navn) const { return Value(Navn) == QLatin1String("J"); }
    void SaetJa(const QString &Navn) { SetValue(Navn, QStringLiteral("J")); }
    void SaetNej(const QString &Navn) { SetValue(Navn, QStringLiteral("N")); }
    QString Value(const QString &Navn) const;
    void SetValue(const QString &Navn, const QString &Value);
    // The flags as name=value lines.
    const QStringList &Lines() const { return FLines; }

private:
    QStringList FLines;
};

// The subject half of a grid controller: reading, saving and deleting the rows of one kind.
class TFagImplGridController
{
public:
    virtual ~TFagImplGridController();

    virtual bool erDublet(TKOVForretningsKlasse *NytObjekt, TKOVForretningsKlasse *Eksisterende);
    virtual bool tjekDubletter();
    // The rows after (Frem) or before the key, at most Antal of them (-1: all), as a list of references
    // in key order. Runs on the fetch thread of the paging controllers.
    virtual TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal);
    virtual TKOVObjectList *laesFraServer(const TGridKeyItem &Noegle, bool Frem, int Antal);
    virtual void gemPaaServer(TKOVForretningsKlasse *Obj) = 0;
    virtual void gemPaaServer(TKOVForretningsKlasse *Obj, TOpdateringsTilstand *Tilstand);
    virtual void sletPaaServer(TKOVForretningsKlasse *Obj) = 0;
    virtual void sletPaaServer(TKOVForretningsKlasse *Obj, TOpdateringsTilstand *Tilstand);
    // A new, unsaved row object; the caller receives one reference.
    virtual TKOVForretningsKlasse *nytObjekt() = 0;
    // May the marked objects be deleted (the subject asks the user).
    virtual bool maaSlette(TKOVObjectList *Markerede) = 0;
    virtual int KeyValue(TKOVForretningsKlasse *Obj);
    virtual std::unique_ptr<TGridKeyItem> noegle(TKOVForretningsKlasse *Obj);
};

// The generic half of a grid controller. It does not own the grid or the subject controller.
class TAbstraktGridController
{
public:
    // Takes over the grid's top-left notice; ForrigeTopLeftChanged is the handler the screen had set on
    // the grid (the grid does not tell it), called first on every change and given back by frigivGrid.
    TAbstraktGridController(TKOVObjectListCtrl *Grid, TFagImplGridController *FagController,
        TxCustomGrid::TNotifyEvent ForrigeTopLeftChanged = {});
    virtual ~TAbstraktGridController();
    TAbstraktGridController(const TAbstraktGridController &) = delete;
    TAbstraktGridController &operator=(const TAbstraktGridController &) = delete;

    // The key lies within the rows the grid holds.
    virtual bool noegleIVindue(const TGridKeyItem &Noegle) = 0;
    // Reads the rows again from the key (LaesIgen). The rows read replace the row being typed: it is stored
    // first (GemAendretRaekke); false, and nothing read, when it was refused.
    bool genlaesLinie(int Noegle);
    bool genlaesLinie(const TGridKeyItem &Noegle);
    // Before the list's rows are read again, by a re-read or by a command that reads them in a call of its own
    // (a printout of every row found): the row typed and not yet stored is stored. False when it was refused:
    // the grid shows the refusal, also the one a row refused before still holds, and the command stops. True while
    // the row's own save runs.
    bool GemAendretRaekke();
    // Fetches more rows when the visible part needs them.
    virtual void hentFlere() = 0;
    virtual void frigivGrid();

    void gaaTilNoegle(const TGridKeyItem &Noegle);
    void gaaTilLinie(int Noegle);
    // False when a duplicate stopped the save.
    bool gemLinie(TKOVForretningsKlasse *Obj);
    bool gemLinie(TKOVForretningsKlasse *Obj, bool &Flyttet);
    bool gemLinieMedTilstand(TKOVForretningsKlasse *Obj, TOpdateringsTilstand *Tilstand, bool &Flyttet);
    void nyLinie();
    void genvisLinie(TKOVForretningsKlasse *Obj);
    void sletMarkeredeLinier();
    void sletMarkeredeLinierMedTilstand(TOpdateringsTilstand *Tilstand);
    void visListe(const TKOVList *Liste);
    void tilfoejListe(const TKOVList *Liste, bool IStarten);
    int topLinie() const;
    int linierUnderTop() const;
    // Going from the last object to the first, the index of the first whose key is not greater than
    // the key; -1 when none.
    int placering(const TGridKeyItem &Noegle);
    int placeringHeltal(int Noegle);
    void vaelgLinie(int Index, int TopIndex);
    void topLeftChanged();

    bool ingenHentning() const { return FIngenHentning; }
    void SetingenHentning(bool Value) { FIngenHentning = Value; }
    TKOVObjectListCtrl *Grid() const { return FGrid; }
    TFagImplGridController *FagController() const { return FFagController; }

protected:
    // The re-read itself: a descendant overrides one of the two; the key form takes an integer key.
    virtual void LaesIgen(int Noegle);
    virtual void LaesIgen(const TGridKeyItem &Noegle);
    // Moves a new row to where its key sorts; True when it moved.
    bool placerEfterNoegle(TKOVForretningsKlasse *Obj);
    TKOVForretningsKlasse *ObjectAt(int Index) const;
    bool GridHasFocus() const;

    TKOVObjectListCtrl *FGrid;
    TxCustomGrid::TNotifyEvent FForrigeTopLeftChanged;
    bool FGemmer = false;
    bool FIngenHentning = false;
    TFagImplGridController *FFagController;
};

// One named sort order of a grid.
struct TGridSort
{
    TKOVObjectListCtrl *Grid = nullptr;
    quint8 Noegle = 0;
    std::unique_ptr<TSortCollection> Sortering;
};

// Named sort orders of the grids of a screen.
class TGridSortCollection
{
public:
    TGridSortCollection();
    ~TGridSortCollection();
    TGridSortCollection(const TGridSortCollection &) = delete;
    TGridSortCollection &operator=(const TGridSortCollection &) = delete;

    // Felter holds pairs of a property name and "A" (ascending) or "D" (descending).
    void registrer(TKOVObjectListCtrl *Grid, quint8 Noegle, const QStringList &Felter);
    // Sorts the grid's rows by the first order registered for it under the key; nothing without one.
    void sorter(TKOVObjectListCtrl *Grid, quint8 Noegle);
    int Count() const { return int(FSorteringer.size()); }

private:
    std::vector<std::unique_ptr<TGridSort>> FSorteringer;
};
