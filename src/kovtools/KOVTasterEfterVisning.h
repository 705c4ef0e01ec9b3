#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// Whether Key only modifies the keys typed with it (Shift, Ctrl, Alt, the locks): no key of its own to hold or refuse.
bool ErModifikatorTast(int Key);

// Keys typed while the program was busy wait in the window system's queue, or are given back once a server call
// ends, and reach the next dialog or box that opens: a double Enter on a question would answer the notice after it
// unseen, a figure typed on would go into the dialog the first figure's Enter opened. One filter on the application
// holds every modal window as it shows, whoever made it (not a screen or a window beside it): it takes no key typed
// before it was on the screen (its window exposed); one that shows while keys are coming (the last less than kStroemMs
// before) takes none until kStroemMs have passed without a key, counted from the last key typed before or after it
// showed; a box or notice takes none in its first kSetMs on the screen. The keys that open and walk a menu make no run;
// the key that chooses its item does, so a dialog the item opens takes none of the keys typed on after it. Once it has
// taken a key it holds no more. Each key dropped beeps. A key's time is the window system's where it gives one, else
// the moment it arrives.
class TKOVTasterEfterVisning : public QObject
{
public:
    // The hold of a question or notice: past the second of two Enters typed 15 to 80 ms apart (the first brought
    // the box up), short of the quickest deliberate answer to a box that was seen.
    static constexpr int kSetMs = 120;
    // The pause that ends a run of keys: longer than the gap between two keys of a fast typist.
    static constexpr int kStroemMs = 200;
    // Box, about to be shown or shown, is a box or notice: it takes no key in its first SetMs on the screen. Every
    // other modal window is held without being named.
    static void Hold(QWidget *Box, int SetMs = kSetMs);
    // Window takes its keys as they come (the server wait's own, whose cancel is not to be held).
    static void Undtag(QWidget *Window);
    // Whether a key typed now would be dropped by a dialog or box on the screen.
    static bool Holder();
    // The filter of the application, installed as the application starts.
    static TKOVTasterEfterVisning *Filter();
    // The hold's clock, in milliseconds, and the time of Key on it.
    static qint64 Nu();
    static qint64 Tid(const QKeyEvent *Key);

    // While one stands, the keys that arrive were typed at Tid (keys given back after a server call).
    class TTastetDa
    {
    public:
        explicit TTastetDa(qint64 Tid);
        ~TTastetDa();
        TTastetDa(const TTastetDa &) = delete;
        TTastetDa &operator=(const TTastetDa &) = delete;

    private:
        qint64 FFoer;
    };

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    using QObject::QObject;
};
