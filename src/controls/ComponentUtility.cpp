/*
 * Keeps a control's popup menu in a dynamic property and shows it on right-click. The property
 * holds a QPointer, so a menu that has been deleted reads back as null.
 */
#include "controls/ComponentUtility.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace {

const char *const PopupMenuProperty = "PopupMenu";

} // namespace

QMenu *PopupMenu(const QWidget *Control)
{
    return Control ? qvariant_cast<QPointer<QMenu>>(Control->property(PopupMenuProperty)).data() : nullptr;
}

void SetPopupMenu(QWidget *Control, QMenu *Menu)
{
    if (!Control)
        return;
    Control->setProperty(PopupMenuProperty, QVariant::fromValue(QPointer<QMenu>(Menu)));
    // Without a menu the policy goes back to Qt's default, which brings the standard menu back.
    if (!Menu) {
        Control->setContextMenuPolicy(Qt::DefaultContextMenu);
        return;
    }
    Control->setContextMenuPolicy(Qt::CustomContextMenu);
    // Menu is the context object, so the connection goes when the menu is deleted. A replaced menu
    // that still lives stays connected, and the comparison with the current property keeps it from
    // opening.
    QObject::connect(Control, &QWidget::customContextMenuRequested, Menu, [Control, Menu](const QPoint &Pos) {
        if (PopupMenu(Control) == Menu && !Menu->isEmpty())
            Menu->popup(Control->mapToGlobal(Pos));
    });
}

QMenu *TQ27ComponentUtility::AddDefaultPopupMenu(QWidget *Control)
{
    if (!Control)
        return nullptr;
    auto *menu = new QMenu(Control);
    SetPopupMenu(Control, menu);
    return menu;
}

void SetQ27FieldColour(QWidget *Control)
{
    QPalette palette = Control->palette();
    palette.setColor(QPalette::Base, Qt::white);
    Control->setPalette(palette);
}
