#pragma once

// The VAT statement's calls that change a return on the server beyond its save: the lock, the lock for
// the tax authority's self-service, the lock and transfer to the tax authority (SKAT) and its test. The
// controller holds no state; the property is the current member.

#include <QString>

class TMomsTilsvarStateCO;
class TMultiError;
class TfmErrorPanel;
struct TFejlVisning;

class TMomsOpgoerelseController
{
public:
    // The locked return (one reference for the caller), or null.
    TMomsTilsvarStateCO *LaasAngivelse(TMomsTilsvarStateCO *Angivelse);
    // As LaasAngivelse; a locked return then opens the self-service page of the setting, when it is a web
    // address.
    TMomsTilsvarStateCO *LaasAngivelseTastSelv(TMomsTilsvarStateCO *Angivelse);
    // The steps of the transfer through the facade, each step's warnings put to the user; true when the
    // last step was reached. Fejl receives the last error list of the steps. A step the server does not
    // advance ends with the error on the return (EKOVSaveException).
    bool LaasOgOverfoerTilSkat(TMomsTilsvarStateCO *Angivelse, TMultiError *&Fejl, bool FraOpgoerelse);
    // The test of the transfer, its report (when there is one) shown in a note "Testresultat": a refusal is
    // shown in Panel as Visning says, any other failure in a message box after Fejltekst; false after a
    // failure.
    bool TestOverfoerTilSkat(TMomsTilsvarStateCO *Angivelse, bool FraOpgoerelse, TfmErrorPanel *Panel,
        const TFejlVisning &Visning, const QString &Fejltekst);
    // Each warning as a Yes/No question titled "Bekræft" with No as the default; false at the first No.
    static bool BekraeftAdvarsler(const TMultiError &Advarsler);

private:
    static int SystemNummer();
};
