#pragma once

// Declares TFejltekstGridController and TfrmFejltekster, the module window "Fejltekster": the text
// lines of one area of the server's error texts. Saving or deleting a line empties the client's cache
// of error texts, so the next error shown reads its area again.

#include "modules/hovedmodul/forms/OmraadeSkaerme.h"

class TQ27GridFokusController;
class TQ27ObjectNumEdit;

// The text lines of an area, by error number and line, read with the area's number as key.
class TFejltekstGridController : public TOmraadeGridController
{
public:
    TFejltekstGridController();
};

class TfrmFejltekster : public TfrmOmraadeLinier
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 100000;
    static constexpr int ControlBarHelpContext = 100100;
    static constexpr int GridHelpContext = 100200;
    // The typed area number is not among the areas.
    static constexpr int OmraadeUkendt = 1200003;
    // Design indexes of the columns the window fills itself.
    static constexpr int OmraadeNrKolonne = 0;
    static constexpr int OmraadeNavnKolonne = 1;

    Q_INVOKABLE explicit TfrmFejltekster(QWidget *Owner = nullptr);
    ~TfrmFejltekster() override;

    TQ27ObjectNumEdit *edGaaTilFejl = nullptr;
    TQ27Grid *grFejltekster = nullptr;
    TQ27GridFokusController *fokusFejl = nullptr;

protected:
    TKOVObjectList *HentOmraader() override;
    void GemLinie(TKOVForretningsKlasse *Linie) override;
    bool RedigerOmraader() override;
    QVariant KolonneVaerdi(int Kolonne) const override;
};
