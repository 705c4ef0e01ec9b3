#pragma once

// What the printout runs of TUdskriftsController share: the parameter object's result part and the run
// behind the progress dialog. Internal to the controller's units.

#include <functional>

#include <QString>

#include "kovtools/KOVForretningsKlasse.h"

class QWidget;
class TDialogueUdskriftStateCO;

// What every run hands back: the result code, the document, and whether the worker lost its connection,
// which only the GUI thread can make again.
class TProgressFuncParameters : public TKOVForretningsKlasse
{
    KOV_CLASS(TProgressFuncParameters, TKOVForretningsKlasse)

public:
    int Resultat = 0;
    TDialogueUdskriftStateCO *Udskrift = nullptr;
    bool ForbindelseTabt = false;

protected:
    ~TProgressFuncParameters() override;
};

// The worker's one server call.
using TKoerselsKald = std::function<TDialogueUdskriftStateCO *()>;
// Makes the call of one attempt on the GUI thread, with the facade objects of that attempt.
using TKoerselsKaldFabrik = std::function<TKoerselsKald()>;

// Runs the call behind the progress dialog with Caption and releases P. A connection lost in the worker is
// made again on the GUI thread and the call repeated once; when that fails the run ends with 1002. Answers
// the document with one reference for the caller, or null; Resultat receives the result code.
TDialogueUdskriftStateCO *UdfoerKoersel(QWidget *Owner, const QString &Caption, TProgressFuncParameters *P,
    const TKoerselsKaldFabrik &LavKald, int &Resultat);
