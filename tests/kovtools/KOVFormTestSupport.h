#pragma once

// Test doubles for the framework forms and object controllers: a system object that records what it
// is asked to show, a bound edit that answers the field-action message like the framework's edits
// do, a business-object grid, and a way to let the event loop reach its idle moment.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVForretningsKlasseHint.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTaskBroker.h"

// Records every error shown (with the control it was shown with) and every keep-alive call.
class TRecordingSystem : public TKOVSystemKlasse
{
public:
    struct TShown
    {
        int Code;
        QString Text;
        QString PropertyName;
        QPointer<QWidget> Control;
    };
    QList<TShown> Errors;
    int Answer = 1;
    int KeepAliveCalls = 0;
    // Called with each error as it is shown (the error is valid only meanwhile).
    std::function<void(TKOVError *)> OnShow;

    int ShowError(TKOVError *Error, QWidget *Control) override
    {
        Errors.append(TShown{Error->Code(), Error->Text(), Error->PropertyName(), Control});
        if (OnShow)
            OnShow(Error);
        return Answer;
    }
    quint32 KeepAlive(quint32 LastTick) override
    {
        ++KeepAliveCalls;
        return LastTick + 1;
    }

protected:
    ~TRecordingSystem() override = default;
};

class TRecordingSystemScope
{
public:
    TRecordingSystemScope()
        : System(new TRecordingSystem)
    {
        SetSystemObject(System);
    }
    ~TRecordingSystemScope()
    {
        SetSystemObject(nullptr);
        System->DestroyUnregistered();
    }
    TRecordingSystemScope(const TRecordingSystemScope &) = delete;
    TRecordingSystemScope &operator=(const TRecordingSystemScope &) = delete;

    TRecordingSystem *System;
};

// Runs the event loop until it is about to wait for more events: the idle handler runs once there.
inline void RunUntilIdle()
{
    QEventLoop loop;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    const auto idle
        = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop, [&loop] { loop.quit(); });
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(idle);
}

// A text field bound to one property, answering the field actions as the framework's edit does:
// shows the property as text, stores and validates it when modified, fills itself from a hint and
// adds a condition with its text.
class TTestFieldEdit : public QLineEdit
{
public:
    explicit TTestFieldEdit(QWidget *Parent = nullptr, const QString &Name = QString())
        : QLineEdit(Parent)
    {
        setObjectName(Name);
        QObject::connect(this, &QLineEdit::textEdited, this, [this] { Modified = true; });
    }
    ~TTestFieldEdit() override { Bind(nullptr, QString()); }

    void Bind(TKOVRealObjectController *Controller, const QString &PropertyName, bool SearchField = false)
    {
        if (FController)
            FController->RemoveField(this, FSearchField);
        FController = Controller;
        FPropertyName = PropertyName;
        FSearchField = SearchField;
        if (FController)
            FController->AddField(this, PropertyName, SearchField);
    }
    TKOVRealObjectController *Controller() const { return FController; }

    QList<int> Actions;
    bool Modified = false;
    TCompareTypes CompareType = ctLike;
    // When set, validation answers what it returns (a new error or null) instead of the object's check.
    std::function<TKOVError *()> ValidateHook;
    // The edit session that was current when the field last stored.
    TKOVRealEditSession *SessionAtStore = nullptr;

protected:
    bool event(QEvent *E) override
    {
        if (!IsFieldActionMessage(E))
            return QLineEdit::event(E);
        auto *msg = static_cast<TMessageEvent *>(E);
        const int action = FieldActionOf(msg);
        Actions.append(action);
        if (action == KOVFieldAction::Detach) {
            FController = nullptr;
            return true;
        }
        if (action == KOVFieldAction::Disable || action == KOVFieldAction::Enable)
            setEnabled(action == KOVFieldAction::Enable);
        TKOVForretningsKlasse *obj = FController ? FController->CurrentObject() : nullptr;
        if (FPropertyName.isEmpty())
            return true;
        if (!obj && !FSearchField) {
            clear();
            Modified = false;
            return true;
        }
        switch (action) {
        case KOVFieldAction::Show:
            setText(obj->GetPropertyByName(FPropertyName).toString());
            Modified = false;
            break;
        case KOVFieldAction::Store:
            SessionAtStore = TaskBroker()->CurrentEditSession();
            if (Modified && obj)
                obj->SetPropertyByName(FPropertyName, text());
            Modified = false;
            break;
        case KOVFieldAction::Validate:
            if (ValidateHook) {
                SetFieldActionResult(msg, ValidateHook());
            } else if (Modified && !FSearchField && obj) {
                obj->SetPropertyByName(FPropertyName, text());
                if (!obj->ValidateProperty(FPropertyName) && obj->Error())
                    SetFieldActionResult(msg, obj->Error()->Clone());
                else
                    Modified = false;
            }
            break;
        case KOVFieldAction::FillFromHint: {
            TKOVHint *hint = FieldActionHint(msg);
            TKOVPropertySearchNode *condition = hint ? hint->FindCondition(FPropertyName) : nullptr;
            setText(condition ? condition->Value().toString() : QString());
            break;
        }
        case KOVFieldAction::AddToHint:
            if (!text().isEmpty())
                FieldActionHint(msg)->AddCondition(FPropertyName, text(), CompareType);
            break;
        default:
            break;
        }
        return true;
    }

private:
    QPointer<TKOVRealObjectController> FController;
    QString FPropertyName;
    bool FSearchField = false;
};

// A business-object grid as the controller sees it: records the actions it receives.
class TTestObjectGrid : public QWidget, public IKOVObjectGrid
{
    Q_OBJECT
    Q_INTERFACES(IKOVObjectGrid)

public:
    explicit TTestObjectGrid(QWidget *Parent = nullptr)
        : QWidget(Parent)
    { }
    ~TTestObjectGrid() override
    {
        if (Controller)
            Controller->RemoveField(this, false);
    }

    TKOVObjectList *GetObjectList() override { return Objects; }
    void FocusErrorObject(TKOVForretningsKlasse *Obj) override { FocusedObjects.append(Obj); }
    bool KOVAutoLoadAssociations() const override { return AutoLoad; }
    void AddColumnPathsToHint(TKOVHint *Hint, const QString &Prefix) override
    {
        for (const QString &path : ColumnPaths)
            Hint->AddLoadAttribute(Prefix + path, true);
        PrefixesSeen.append(Prefix);
    }

    QPointer<TKOVRealObjectController> Controller;
    TKOVObjectList *Objects = nullptr;
    QList<int> Actions;
    QList<TKOVForretningsKlasse *> FocusedObjects;
    bool AutoLoad = false;
    QStringList ColumnPaths;
    QStringList PrefixesSeen;

protected:
    bool event(QEvent *E) override
    {
        if (!IsFieldActionMessage(E))
            return QWidget::event(E);
        const int action = FieldActionOf(static_cast<TMessageEvent *>(E));
        Actions.append(action);
        if (action == KOVFieldAction::Detach)
            Controller = nullptr;
        return true;
    }
};
