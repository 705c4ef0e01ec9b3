#pragma once

// A place for a browser view inside a window: the view lives in a native window of its own, embedded
// where this widget is laid out. The view draws through a texture, and a texture-based widget turns the
// whole window it joins into one composited through OpenGL: the window's native window is made anew
// when the view joins a window already shown (a dialog opened on the old one keeps a destroyed
// transient parent), and every repaint of the window, a cursor's blink among them, goes through OpenGL
// from then on. In a window of its own the view keeps both to itself.

#include <QWidget>

class QWebEngineView;

class TQ27BrowserWindow : public QWidget
{
public:
    // Shows View in the window of its own, which takes it over; a view without a page yet starts blank.
    TQ27BrowserWindow(QWebEngineView *View, QWidget *Parent);
    ~TQ27BrowserWindow() override;

    // The window of its own (a top-level widget without a parent, embedded here); the view's window().
    QWidget *Content() const { return FContent; }
    // The browser window whose window of its own Vindue is, else null.
    static TQ27BrowserWindow *Af(const QWidget *Vindue);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // Freed before the container that embeds its native window, which would free that window first.
    QWidget *FContent;
    QWidget *FContainer;
};
