#pragma once

class QWidget;

// A dialog sized by its content alone can be narrower than the title bar the window manager draws around
// it, which then cuts the title ("Ra... ing"). Qt's message box leaves only 50 px beside its title for the
// bar's icon and buttons, a plain dialog nothing.

// The least width at which Vindue's title shows whole in its title bar, beside the bar's icon and buttons.
int TitelBredde(const QWidget *Vindue);

// Makes Vindue, a window about to be shown with its title set, at least that wide. A message box takes the
// room in its layout: it sets its own fixed size from the layout each time it is shown.
void GivTitelPlads(QWidget *Vindue);
