#pragma once

// One invoicing print template of the whole country, a district or a property, with its report design
// (skabelon) and its kind (skabelontype, one of the UDSKTYPE_ codes).

#include <QChar>
#include <QString>

#include "interfaces/udskrifter/co/UdskriftSkabelonStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TUdskriftSkabelonStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TUdskriftSkabelonStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TUdskriftSkabelonStateCO)

public:
    TUdskriftSkabelonStateCO();

    // The file chosen on the client; never sent, no change notice.
    QString filename() const { return FFilename; }
    void Setfilename(const QString &Value) { FFilename = Value; }

    // 'E' a property's template (system number above 0), 'L' the country's (district 0 or less), 'K' a
    // district's.
    QChar niveau() const;
    // The name, a blank and "Land" or "Kreds" (nothing for a property's template).
    QString AsPresentation() const;
    // The name with the kind and level texts where there are any; empty when it cannot be built.
    QString ToString() const;

protected:
    ~TUdskriftSkabelonStateCO() override;

private:
    QString FFilename;
};

// The Danish name of the template's kind; empty for a kind not known.
QString SkabelontypeTekst(const TUdskriftSkabelonStateCO *Skabelon);
