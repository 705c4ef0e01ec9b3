#pragma once

#include <QObject>

class QWidget;

// A button's key clicks it at once. Qt answers a button's mnemonic (Alt and the underlined letter) and a
// message box's bare letter ("n" for "&Nej") with an animated click, which shows the button pressed for
// 100 ms before the click runs: the user waits that long for every question answered and every "N&æste"
// by keyboard. One filter on the application, installed with the first framework form, clicks instead.
class TKOVButtonKeys : public QObject
{
public:
    // Installs the filter on the running application once; a later application gets one of its own.
    static void Install();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    using QObject::QObject;
};
