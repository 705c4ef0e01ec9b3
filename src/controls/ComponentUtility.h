#pragma once

// Helpers that give the product's controls their common look and behaviour.

class QMenu;
class QWidget;

class TQ27ComponentUtility
{
public:
    // Gives Control an empty popup menu of its own, so that a right-click shows nothing instead of
    // the standard menu of edit fields. Answers the menu.
    static QMenu *AddDefaultPopupMenu(QWidget *Control);
};

// The popup menu of a control (its "PopupMenu" property): shown on right-click when it has items;
// null while the control shows the standard menu.
QMenu *PopupMenu(const QWidget *Control);
void SetPopupMenu(QWidget *Control, QMenu *Menu);

// The product's field colour, white, as the control's background.
void SetQ27FieldColour(QWidget *Control);
