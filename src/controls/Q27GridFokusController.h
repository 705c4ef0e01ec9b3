#pragma once

// Declares TQ27GridFokusController: search fields of a list screen that jump to the first grid row
// matching what was typed in them.
//
// When a search field of the controller was given a value and is left (or Enter is pressed in it), the
// other search fields are cleared, the controller's search hint is built and, after the current event,
// the first row of the grid whose object matches it becomes the current row.

#include <functional>
#include <memory>

#include <QList>
#include <QObject>
#include <QPointer>

class QLineEdit;
class TKOVHint;
class TKOVObjectController;
class TKOVRequestHandler;
class TQ27Grid;

class TQ27GridFokusController : public QObject
{
    Q_OBJECT

public:
    using TOnKOVudfoerFokusering = std::function<void(bool &Udfoer)>;
    using TOnKOVobjektIkkeFundet = std::function<void()>;

    explicit TQ27GridFokusController(QObject *Owner = nullptr);
    ~TQ27GridFokusController() override;

    TKOVObjectController *KOVObjectController() const { return FKOVObjectController; }
    void SetKOVObjectController(TKOVObjectController *Value) { FKOVObjectController = Value; }
    TQ27Grid *KOVGrid() const { return FKOVGrid; }
    void SetKOVGrid(TQ27Grid *Value) { FKOVGrid = Value; }
    void SetOnKOVudfoerFokusering(TOnKOVudfoerFokusering H) { FOnKOVudfoerFokusering = std::move(H); }
    void SetOnKOVobjektIkkeFundet(TOnKOVobjektIkkeFundet H) { FOnKOVobjektIkkeFundet = std::move(H); }

    // Hooks the controller's search fields (number, date, object and account-number edits).
    void Loaded();
    // Searches with the fields as they stand, clearing none.
    void Udfoer();
    bool aendret() const { return FAendret; }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void FokusChange(QLineEdit *Edit);
    void FokusExit(QObject *Sender);
    void FindRaekke();
    void RydAndreSoegefelter(QObject *Sender);

    QPointer<TKOVObjectController> FKOVObjectController;
    QPointer<TQ27Grid> FKOVGrid;
    TOnKOVudfoerFokusering FOnKOVudfoerFokusering;
    TOnKOVobjektIkkeFundet FOnKOVobjektIkkeFundet;
    bool FAendret = false;
    std::unique_ptr<TKOVHint> FHint;
    TKOVRequestHandler *FRequestHandler;
    QList<QPointer<QLineEdit>> FEdits;
    bool FOptaget = false;
    // The edit whose focus-out the controller passes on before its own exit handling.
    QLineEdit *FAfslutter = nullptr;
};
