#pragma once

// The state of the process that every test shares and must leave as it found it: the current system
// object, the business objects alive in the identity map (a test's server hands out the same ids as the
// last one's, so an object left behind is found by the next test), the registered module dialogs and
// pickers, and the windows on screen. A fixture records it once its once-only registrations are made,
// and restores it when everything of its own is gone.

#include <functional>
#include <mutex>

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include "controls/Q27ModulDialoger.h"
#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/SystemKlasse.h"

class TProcessState
{
public:
    void Record()
    {
        Release();
        FSystem = SystemKlasse();
        FObjects = LiveObjects();
        FModulDialoger = TModulDialoger::Registreringer();
        FWindows.clear();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                FWindows.append(w);
        }
        FRecorded = true;
    }

    // Puts the system object and the registrations back and closes the windows the test left open; a
    // system object, a window or an object it left behind fails the test.
    void Restore()
    {
        if (!FRecorded)
            return;
        FRecorded = false;
        EXPECT_EQ(SystemKlasse(), FSystem) << "the test left its system object current";
        SetSystemKlasse(FSystem);
        TModulDialoger::Gendan(FModulDialoger);
        Release();
        QStringList windows;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && !FWindows.contains(w)) {
                windows.append(QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName());
                w->close();
            }
        }
        EXPECT_EQ(windows.join(QLatin1Char('\n')).toStdString(), "") << "windows the test left open";
        QStringList objects = (LiveObjects() - FObjects).values();
        objects.sort();
        EXPECT_EQ(objects.join(QLatin1Char('\n')).toStdString(), "") << "objects the test left in the identity map";
    }

private:
    // Runs what waits for the event loop (a screen lets go of an object once its own events have run), then
    // frees the unreferenced objects the association broker keeps as a cache.
    static void Release()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AssociationBroker()->PurgeNodes();
    }

    // Each object a later lookup of its stored id would find, as "class id (references)". A new object's
    // id is never handed out again. Every look-up passes a deleted object by; one that is still referenced
    // comes back only when a later test loads a state of its id, and is reported there.
    static QSet<QString> LiveObjects()
    {
        const std::lock_guard lock(KOVObjectLock());
        QSet<QString> objects;
        const std::function<void(const TKOVClassNode *)> add = [&](const TKOVClassNode *Node) {
            for (const TKOVObjectNode *node : Node->Ids) {
                const QString &id = node->Id;
                if (!TKOVCorbaObject::IsNewID(id) && node->Object->IsLive() && !node->Object->IsDeleting())
                    objects.insert(QStringLiteral("%1 %2 (%3)").arg(Node->Class->ClassName(), id).arg(node->RefCount));
            }
            for (const TKOVClassNode *child : Node->Children)
                add(child);
        };
        add(TaskBroker()->ClassNode(TKOVForretningsKlasse::StaticClass()));
        return objects;
    }

    bool FRecorded = false;
    TSystemKlasse *FSystem = nullptr;
    QSet<QString> FObjects;
    TModulDialoger::TRegistreringer FModulDialoger;
    QList<QPointer<QWidget>> FWindows;
};
