#pragma once

// Declares TOpgoerelsesController and TOpgoerelsesBillederController: the statement's VAT picture worked
// out on the server in rounds, the user answering its questions, warnings and energy-tax choices in
// between; and the price group a statement line's values make. GUI thread only.

#include <functional>
#include <memory>

#include <QString>

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"

class IQ27ErrorList;
class TMultiError;
class TOpgoerelseMomsOutStateCO;
class TOpgoerelseStateCO;
class TStatusoplysningerStateCO;
class TPrisGruppeStartVaerdier;
class TfmErrorPanel;

class TOpgoerelsesController
{
public:
    TOpgoerelsesController() = delete;

    // The energy-tax calculations the user chooses among those the answer offers (edited, in list order);
    // empty when he cancels. The energy-calculation dialog installs it; without it nothing is chosen.
    using TVaelgEnergi = std::function<opgoerelse::MomsEnergiBeregnStateArray(TOpgoerelseMomsOutStateCO *Ud)>;
    static void RegistrerVaelgEnergiBeregninger(TVaelgEnergi Vaelg);

    // Each error asked in turn as a Yes/No question titled "Bekræft"; False at the first No.
    static bool BekraeftSpoergsmaal(const IQ27ErrorList *Fejl);
    // The choice of the installed dialog; empty without one or when the answer offers none.
    static opgoerelse::MomsEnergiBeregnStateArray VaelgEnergiBeregninger(TOpgoerelseMomsOutStateCO *Ud);

    // The VAT picture of the task period: called again with 64 after the user confirmed its questions, with
    // its warnings ignored after he accepted them, and with his energy-tax choice while he makes one; a
    // refused question or warning ends the rounds with the answer as it stood. Each call goes once more
    // after EReconnected. Meddelelser and Fejl receive the answer's messages and errors (null when none);
    // the answer is returned with one reference for the caller.
    static TOpgoerelseMomsOutStateCO *BehandlOpgoerelseMoms(const QString &BilledKode, bool VisAlle, bool VisAlleMoms,
        bool PrimaerKunNul, bool TilknyttetKunNul, std::unique_ptr<TMultiError> &Meddelelser,
        std::unique_ptr<TMultiError> &Fejl);

    // Checks the VAT picture: with open notes in Status (may be null) the user is asked first (1501223) and
    // No ends it with False; the check's refusal raises as the facade raises it.
    static bool TjekMomsBillede(const QString &BilledKode, const TStatusoplysningerStateCO *Status);
};

class TOpgoerelsesBillederController
{
public:
    TOpgoerelsesBillederController() = delete;

    // Saves a new version of the line's price group (anvendtPrisgruppe, its number of units) from the end
    // of the task period, with the start values set at the property's level. False when the save was
    // refused; its error then stands in Fejlpanel (may be null), after a beep.
    static bool OpretPrisgruppe(
        TOpgoerelseStateCO *Linie, const TPrisGruppeStartVaerdier *StartVaerdier, TfmErrorPanel *Fejlpanel);
};
