#pragma once

// The frame of a screen in the main window's area. Its title bar's buttons act on the press of the control
// the pointer is over: Qt's frame knows that control only from a mouse move over it, so a click on its close
// button with the pointer left standing where the last screen's close button was (the screen opened by
// keyboard) was lost, and only the next click closed it.

#include <QMdiSubWindow>

class TQ27MdiRamme : public QMdiSubWindow
{
public:
    explicit TQ27MdiRamme(QWidget *Ejer = nullptr);

protected:
    void mousePressEvent(QMouseEvent *Event) override;
};
