#pragma once

// Declares TQ27VisOvenliggendeNiveau and TOvenliggendeAdmin.
//
// Settings kept on the national, district and property level: a screen that edits the lower level
// shows on request ("Vis ovenliggende") what the level above holds in the grid's current field, in a
// one-line hint just above the current cell. The hint goes when the selection moves, the controller's
// object changes, another form becomes active or the application loses the focus.

#include <functional>
#include <memory>

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include "kovtools/GridBase.h"
#include "kovtools/KOVObjectController.h"

class TKOVForretningsKlasse;
class TKOVHintWindow;
class TQ27Grid;

class TQ27VisOvenliggendeNiveau : public QObject
{
    Q_OBJECT

public:
    // The screen hands over the overlying object with one reference, which the component releases.
    using TOnKOVGetOvenliggende = std::function<void(TKOVForretningsKlasse *&Ovenliggende)>;
    using TOnKOVEditTekst = std::function<void(TKOVForretningsKlasse *Ovenliggende, QString &Tekst)>;

    explicit TQ27VisOvenliggendeNiveau(QObject *Owner = nullptr);
    ~TQ27VisOvenliggendeNiveau() override;

    // Published
    TKOVObjectController *KOVObjectController() const { return FKOVObjectController; }
    void SetKOVObjectController(TKOVObjectController *Value) { FKOVObjectController = Value; }
    TQ27Grid *KOVGrid() const { return FKOVGrid; }
    void SetKOVGrid(TQ27Grid *Value) { FKOVGrid = Value; }
    void SetOnKOVGetOvenliggende(TOnKOVGetOvenliggende H) { FOnKOVGetOvenliggende = std::move(H); }
    void SetOnKOVEditTekst(TOnKOVEditTekst H) { FOnKOVEditTekst = std::move(H); }

    // Once the screen has set the component up: takes over the controller's change event and the
    // grid's cell selection (each still runs the screen's own handler) and registers the component.
    void Loaded();

    // Shows the overlying object's value of the grid's current column above the current cell.
    void VisHint();
    void SkjulHint();
    // Hides the hint and forgets the overlying object: the next hint asks the screen for it again.
    void SkjulOgGlem();

    TKOVForretningsKlasse *Ovenliggende() const { return FOvenliggende; }
    // The hint while it is shown; null otherwise.
    TKOVHintWindow *HintWindow() const { return FHintWindow.get(); }
    // The overlying object's value of the grid's current column, as the hint shows it.
    QString OvenliggendeTekst();

private:
    void ObjectChanged(QObject *Sender);
    void GridSelectCell(QObject *Sender, int ACol, int ARow, bool &CanSelect);
    void FrigivOvenliggende();

    QPointer<TKOVObjectController> FKOVObjectController;
    QPointer<TQ27Grid> FKOVGrid;
    TKOVForretningsKlasse *FOvenliggende = nullptr;
    TOnKOVGetOvenliggende FOnKOVGetOvenliggende;
    TOnKOVEditTekst FOnKOVEditTekst;
    std::unique_ptr<TKOVHintWindow> FHintWindow;
    TKOVRealObjectController::TNotifyEvent FKaedetChange;
    TxCustomDrawGrid::TSelectCellEvent FKaedetSelectCell;
    bool FIndlaest = false;
};

// The registered components: their hints go when the active form changes or the application is
// deactivated.
class TOvenliggendeAdmin
{
public:
    static TOvenliggendeAdmin &Instance();

    void Register(TQ27VisOvenliggendeNiveau *Component);
    void Unregister(TQ27VisOvenliggendeNiveau *Component);
    void HideAll();
    int Count() const { return int(FKomponenter.size()); }

private:
    TOvenliggendeAdmin() = default;
    void FokusSkiftet(QWidget *Nu);

    QList<TQ27VisOvenliggendeNiveau *> FKomponenter;
    QPointer<QWidget> FAktivForm;
    QMetaObject::Connection FFokusForbindelse;
    QMetaObject::Connection FTilstandForbindelse;
};
