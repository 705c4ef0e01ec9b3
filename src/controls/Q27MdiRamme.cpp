#include "controls/Q27MdiRamme.h"

#include <QMouseEvent>

TQ27MdiRamme::TQ27MdiRamme(QWidget *Ejer)
    : QMdiSubWindow(Ejer)
{
    // As the frame the area makes itself for a widget: it goes with its screen.
    setAttribute(Qt::WA_DeleteOnClose);
}

void TQ27MdiRamme::mousePressEvent(QMouseEvent *Event)
{
    // The move that would have come first, with no button held: it finds the control under the pointer.
    QMouseEvent flyt(QEvent::MouseMove, Event->position(), Event->scenePosition(), Event->globalPosition(),
        Qt::NoButton, Qt::NoButton, Event->modifiers(), Event->pointingDevice());
    QMdiSubWindow::mouseMoveEvent(&flyt);
    QMdiSubWindow::mousePressEvent(Event);
}
