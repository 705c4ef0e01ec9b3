#pragma once

// The rows a user has chosen in an invoicing list, with one notice to the owner for every change.

#include <functional>
#include <memory>

#include <QString>

class TKOVForretningsKlasse;
class TKOVObjectList;

// Obj is the row concerned (null for "clear"); Msg is "add", "remove", "clear" or "execute"; Action is
// the parameter of "execute", else empty.
using TOnListAction = std::function<void(TKOVForretningsKlasse *Obj, const QString &Msg, const QString &Action)>;

class TSelectionListController
{
public:
    TSelectionListController();
    // Releases every row still chosen.
    ~TSelectionListController();
    TSelectionListController(const TSelectionListController &) = delete;
    TSelectionListController &operator=(const TSelectionListController &) = delete;

    // Takes one reference to a row not yet chosen; reports "add" in any case.
    void Add(TKOVForretningsKlasse *Obj);
    // Releases a chosen row; reports "remove" in any case.
    void Remove(TKOVForretningsKlasse *Obj);
    void SetSelected(TKOVForretningsKlasse *Obj, bool Selected);
    // Releases every row, then reports "clear" once.
    void Clear();
    // Reports "execute" with Action for each chosen row, in the order they were added.
    void Execute(const QString &Action);

    // The chosen rows, in the order they were added.
    TKOVObjectList *List() const { return FList.get(); }
    int Count() const;

    TOnListAction OnListAction;

private:
    void Meld(TKOVForretningsKlasse *Obj, const QString &Msg, const QString &Action = QString());

    std::unique_ptr<TKOVObjectList> FList;
};
