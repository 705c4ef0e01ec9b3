#pragma once

// The transfer of one set of accounts to an authority: the save, which is the transfer, runs on a worker
// thread behind a modal window with a cycling bar, so that the screen does not freeze while the authority
// answers. Whatever the save raised is raised on the GUI thread once the window has closed: a lost
// connection as the row's connection error after the reconnect, a refusal as the row's error, anything
// else as it came. A run that failed never looks done.

#include <QString>

class QWidget;
class TMultiError;
class TRegnskabStateCO;

class TProgressOverfoerRegnskab
{
public:
    TProgressOverfoerRegnskab() = delete;

    // One save of Regnskab (EmailAdresse empty for no copy; Tving confirms the server's warnings) with a
    // window titled Titel owned by Ejer. Advarsler receives the warnings the server answered with (the
    // caller owns them), and is left as the caller set it when there were none.
    static void KoerOverfoersel(QWidget *Ejer, TRegnskabStateCO *Regnskab, const QString &EmailAdresse, bool Tving,
        TMultiError *&Advarsler, const QString &Titel);
};
