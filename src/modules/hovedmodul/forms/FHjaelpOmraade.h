#pragma once

// Declares THjaelpeOmraadeGridController and TfrmHjaelpOmraade, the dialog "Rediger hjælp områder" in
// which the help areas are kept; only a national administrator may change them.

#include "modules/hovedmodul/forms/OmraadeSkaerme.h"

// Every help area, by number.
class THjaelpeOmraadeGridController : public TOmraadeGridController
{
public:
    THjaelpeOmraadeGridController();
};

class TfrmHjaelpOmraade : public TfrmOmraadeDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 105900;
    // The user type that may change help.
    static constexpr int RetBrugertype = 12;

    Q_INVOKABLE explicit TfrmHjaelpOmraade(QWidget *Owner = nullptr);

    // Shows the dialog modally over the main window; true when an area was saved or a delete was tried.
    static bool RedigerOmraader();
    // The logged-on user may change help links and areas.
    static bool HarHjaelpRet();

protected:
    void GemOmraade(TKOVForretningsKlasse *Omraade) override;
    void SletOmraader() override;
};
