#pragma once

// The tool bar of a product form. Whether control bars are shown is one user setting kept by the
// system object; the form shows, hides and toggles its bar after it (see TfrmQ27).

#include <QColor>
#include <QFrame>
#include <QPointer>

class QAction;
class QMenu;

class TQ27ControlBar : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool KOVautoSkjul READ KOVautoSkjul WRITE SetKOVautoSkjul)

public:
    explicit TQ27ControlBar(QWidget *Parent = nullptr);

    // Set: the bar follows the user's setting as soon as its form has loaded.
    bool KOVautoSkjul() const { return FKOVautoSkjul; }
    void SetKOVautoSkjul(bool Value) { FKOVautoSkjul = Value; }
    // The menu item that toggles the bar; choosing it runs ToggleMenuClick. Not owned.
    QAction *KOVtoggleMenu() const { return FKOVtoggleMenu; }
    void SetKOVtoggleMenu(QAction *Value);

    // Runs when the owning form has loaded: with KOVautoSkjul, asks the form to apply the setting.
    void Loaded();
    // Asks the owning form to toggle this bar.
    void ToggleMenuClick();

private:
    bool FKOVautoSkjul = false;
    QPointer<QAction> FKOVtoggleMenu;
};

// A colour written as six hexadecimal digits RRGGBB. Raises when a pair is no hexadecimal number.
QColor HexToColor(const QString &Text);

// The item "&Værktøjslinie" at the end of Menu, also an action of Form: the tool bar it is given
// (NyControlBar) shows and hides itself when it is chosen.
QAction *VaerktoejsliniePunkt(QWidget *Form, QMenu *Menu);
// Form's tool bar, named Navn, toggled by Punkt; with AutoSkjul it follows the user's setting.
TQ27ControlBar *NyControlBar(QWidget *Form, const char *Navn, QAction *Punkt, bool AutoSkjul = true);
