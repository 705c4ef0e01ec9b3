#include "kovtools/KOVCheckBox.h"

#include <QKeyEvent>

#include "kovtools/WinUtils.h"

TKOVCheckBox::TKOVCheckBox(QWidget *Parent)
    : QCheckBox(Parent)
{ }

TKOVCheckBox::TKOVCheckBox(const QString &Text, QWidget *Parent)
    : QCheckBox(Text, Parent)
{ }

void TKOVCheckBox::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_Space && Event->modifiers() == Qt::NoModifier) {
        if (!FKOVAutoskip) {
            QCheckBox::keyPressEvent(Event);
            return;
        }
        // The box toggles at once rather than on the key's release, which the next control gets.
        if (!Event->isAutoRepeat())
            click();
        if (QWidget *owner = window(); owner && owner != this)
            FocusNextControl(owner, this, true, true);
        return;
    }
    const QString text = Event->text();
    if (FOnKeyPress && text.size() == 1) {
        QChar key = text.at(0);
        FOnKeyPress(this, key);
        if (key.isNull())
            return;
    }
    QCheckBox::keyPressEvent(Event);
}
