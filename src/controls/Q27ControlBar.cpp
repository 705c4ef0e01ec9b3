/*
 * Turns a click on the menu item, and the end of loading, into messages to the owning form that
 * carry the bar's address; the bar does not change its own visibility here. NyControlBar ties a
 * bar to its item, while HexToColor is a separate text parser.
 */
#include "controls/Q27ControlBar.h"

#include <QAction>

#include "controls/Q27Menupunkt.h"
#include "kovtools/KOVForm.h"
#include "platform/Exception.h"
#include "platform/KOVMessages.h"

TQ27ControlBar::TQ27ControlBar(QWidget *Parent)
    : QFrame(Parent)
{ }

void TQ27ControlBar::SetKOVtoggleMenu(QAction *Value)
{
    // Without this the previous item would go on toggling the bar; a null Value only detaches.
    if (FKOVtoggleMenu)
        disconnect(FKOVtoggleMenu, &QAction::triggered, this, nullptr);
    FKOVtoggleMenu = Value;
    if (Value)
        connect(Value, &QAction::triggered, this, [this] { ToggleMenuClick(); });
}

void TQ27ControlBar::Loaded()
{
    if (!FKOVautoSkjul)
        return;
    if (TKOVForm *form = TKOVForm::OwningForm(this))
        SendKOVMessage(form, KOVMsg::ControlBarApply, reinterpret_cast<qintptr>(this), 0);
}

void TQ27ControlBar::ToggleMenuClick()
{
    if (TKOVForm *form = TKOVForm::OwningForm(this))
        SendKOVMessage(form, KOVMsg::ControlBarToggle, reinterpret_cast<qintptr>(this), 0);
}

QAction *VaerktoejsliniePunkt(QWidget *Form, QMenu *Menu)
{
    return Handling(Form, "mniVaerktoejslinie")
        .Caption(QString::fromUtf8("&Værktøjslinie"))
        .Menu(Menu)
        .ShortcutContext(Qt::WindowShortcut)
        .IFormen();
}

TQ27ControlBar *NyControlBar(QWidget *Form, const char *Navn, QAction *Punkt, bool AutoSkjul)
{
    auto *bar = new TQ27ControlBar(Form);
    bar->setObjectName(QLatin1String(Navn));
    // Only stores the flag; nothing is sent to the form until Loaded reads it.
    bar->SetKOVautoSkjul(AutoSkjul);
    bar->SetKOVtoggleMenu(Punkt);
    return bar;
}

namespace {

int HexPair(const QString &Text, int Start)
{
    const QString pair = Text.mid(Start, 2);
    bool ok = false;
    const int value = pair.toInt(&ok, 16);
    // toInt accepts a sign, so "+F" would pass as 15; an empty pair, from text that is too short,
    // fails the conversion.
    if (!ok || pair.startsWith(QLatin1Char('-')) || pair.startsWith(QLatin1Char('+')))
        throw Exception(QStringLiteral("'$%1' is not a valid integer value").arg(pair));
    return value;
}

} // namespace

QColor HexToColor(const QString &Text)
{
    // "FF8000" gives 255, 128, 0.
    return QColor(HexPair(Text, 0), HexPair(Text, 2), HexPair(Text, 4));
}
