#include "modules/udskrifter/businessclasses/UdskEjendomStateCO.h"

TUdskEjendomStateCO::TUdskEjendomStateCO() = default;

TUdskEjendomStateCO::~TUdskEjendomStateCO() = default;

// The stored name with every "*" read as a blank; the stored value keeps its stars.
QString TUdskEjendomStateCO::navn() const
{
    QString navn = Loaded(QStringLiteral("navn"), FNavn);
    return navn.replace(QLatin1Char('*'), QLatin1Char(' '));
}
