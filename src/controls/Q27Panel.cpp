/*
 * Passes an enabled state down through nested panels.
 */
#include "controls/Q27Panel.h"

TQ27Panel::TQ27Panel(QWidget *Parent)
    : TKOVPanel(Parent)
{ }

void SaetEnabledRekursivt(QWidget *Control, bool Enabled)
{
    if (!Control)
        return;
    const auto children = Control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        // Only panels are descended into; other containers get the state themselves, but their
        // children's own flags stay.
        if (qobject_cast<TQ27Panel *>(child))
            SaetEnabledRekursivt(child, Enabled);
        else
            child->setEnabled(Enabled);
    }
    Control->setEnabled(Enabled);
    Control->update();
}
