// The postal codes of the master-data facade that the invoicing customers' addresses are completed from:
// the town of a code, or the code of a town; an unknown one answers nothing.

#include <QString>

#include "StandinContext.h"
#include "StandinRights.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_s.h"
#include "modules/fakturering/Fakturering.h"

namespace Fakturering {

namespace {

struct TPostNummer
{
    const char *Nummer;
    const char *By;
};

constexpr TPostNummer kPostNumre[] = {
    {"5700", "Svendborg"},
    {"5750", "Ringe"},
    {"5762", "Vester Skerninge"},
    {"5771", "Stenstrup"},
};

QString PostNummerEllerBy(const QString &PostNummer, const QString &By)
{
    for (const TPostNummer &p : kPostNumre) {
        if (!PostNummer.trimmed().isEmpty()) {
            if (PostNummer.trimmed() == QLatin1String(p.Nummer))
                return QString::fromUtf8(p.By);
        } else if (!By.trimmed().isEmpty() && By.trimmed().compare(QString::fromUtf8(p.By), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(p.Nummer);
    }
    return QString();
}

} // namespace

void RegisterPostNumre(hovedmodul::TStamoplysningerFacadeSkeleton &Facade)
{
    Facade.findPostNummerBy(
        TAccess::Read, [](TCall &, hovedmodul::TStamoplysningerFacadeSkeleton::TFindPostNummerBy &A) {
            A.Result = PostNummerEllerBy(A.postNummer, A.by);
        });
}

} // namespace Fakturering
