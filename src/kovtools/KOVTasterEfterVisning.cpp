#include "kovtools/KOVTasterEfterVisning.h"

#include <algorithm>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "kovtools/KOVBip.h"

namespace {

// A box that holds its keys; the GUI thread's.
struct THoldtBoks
{
    QPointer<QWidget> Boks;
    int SetMs = 0;
    // Since the box's window was first seen exposed.
    QElapsedTimer Vist;

    bool Holder() const { return Boks && Boks->isVisible() && (!Vist.isValid() || Vist.elapsed() < SetMs); }
};

std::vector<THoldtBoks> &Bokse()
{
    static std::vector<THoldtBoks> bokse;
    return bokse;
}

// The box is seen from the moment its window is on the screen.
void NoterVist(THoldtBoks &B)
{
    const QWindow *handle = B.Boks ? B.Boks->windowHandle() : nullptr;
    if (!B.Vist.isValid() && handle && handle->isExposed())
        B.Vist.start();
}

} // namespace

TKOVTasterEfterVisning *TKOVTasterEfterVisning::Filter()
{
    // The filter is the application's child, so it goes with the application; a later application gets its own.
    static QPointer<TKOVTasterEfterVisning> filter;
    QCoreApplication *app = QCoreApplication::instance();
    if (!filter && app) {
        filter = new TKOVTasterEfterVisning(app);
        app->installEventFilter(filter);
    }
    return filter;
}

void TKOVTasterEfterVisning::Hold(QWidget *Box, int SetMs)
{
    if (!Filter())
        return;
    auto &bokse = Bokse();
    // A box shown again is held anew.
    std::erase_if(bokse, [Box](const THoldtBoks &B) { return !B.Boks || B.Boks == Box; });
    bokse.push_back({Box, SetMs, {}});
    // A box whose window is on the screen already gets no expose: its hold starts now, not at its first key.
    NoterVist(bokse.back());
}

bool TKOVTasterEfterVisning::Holder()
{
    auto &bokse = Bokse();
    return std::any_of(bokse.begin(), bokse.end(), [](THoldtBoks &B) {
        NoterVist(B);
        return B.Holder();
    });
}

bool TKOVTasterEfterVisning::eventFilter(QObject *Watched, QEvent *Event)
{
    // The type first: the filter sees every event of the application.
    switch (Event->type()) {
    case QEvent::Expose:
        for (THoldtBoks &b : Bokse()) {
            if (b.Boks && Watched == b.Boks->windowHandle())
                NoterVist(b);
        }
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
        break;
    default:
        return false;
    }
    auto &bokse = Bokse();
    std::erase_if(bokse, [](const THoldtBoks &B) { return !B.Boks; });
    // The flag, not a cast: a key may reach an object halfway through its destruction.
    if (bokse.empty() || !Watched->isWidgetType())
        return false;
    const auto *widget = static_cast<const QWidget *>(Watched);
    const auto b = std::find_if(
        bokse.begin(), bokse.end(), [widget](const THoldtBoks &B) { return B.Boks && widget->window() == B.Boks; });
    if (b == bokse.end())
        return false;
    NoterVist(*b);
    if (b->Vist.isValid() && b->Vist.elapsed() >= b->SetMs) {
        // Once the box has been seen the hold has done its work.
        bokse.erase(b);
        return false;
    }
    // A key the box takes no answer from is dropped, and the user hears each one.
    if (Event->type() == QEvent::KeyPress)
        KOVBip();
    return true;
}
