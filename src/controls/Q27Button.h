#pragma once

// The product's button: besides Alt and its hot key, the hot key alone clicks it when the focused
// control does not take the key itself (a button, a check box), as in a dialog.

#include <QPointer>

#include "kovtools/KOVStdCtrls.h"

class TQ27Button : public TKOVButton
{
    Q_OBJECT

public:
    explicit TQ27Button(QWidget *Parent = nullptr);
    TQ27Button(const QString &Text, QWidget *Parent);
    ~TQ27Button() override;

    // The hot key of Caption: the character after a single "&"; null when there is none.
    static QChar HotKey(const QString &Caption);
    // Clicks the button when it is enabled, can take the focus and Ch is its hot key (compared
    // without regard to case); answers whether it did.
    bool DialogChar(QChar Ch);

protected:
    bool event(QEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void WatchWindow();

    QPointer<QWidget> FWatchedWindow;
};
