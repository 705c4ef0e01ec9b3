#pragma once

// Declares TFejltekstDelopgaveGridController and TfrmFejltekstDelopgaver, the dialog "Fejltekst-områder"
// in which the areas of the error texts are kept.

#include "modules/hovedmodul/forms/OmraadeSkaerme.h"

// Every area of the error texts, by number.
class TFejltekstDelopgaveGridController : public TOmraadeGridController
{
public:
    TFejltekstDelopgaveGridController();
};

class TfrmFejltekstDelopgaver : public TfrmOmraadeDialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmFejltekstDelopgaver(QWidget *Owner = nullptr);

    // Shows the dialog modally over the main window; true when an area was saved or a delete was tried.
    static bool RedigerOmraader();

protected:
    void GemOmraade(TKOVForretningsKlasse *Omraade) override;
};
