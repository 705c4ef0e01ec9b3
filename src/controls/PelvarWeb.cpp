/*
 * Reads the configured address, checks it and passes it to the browser, with a separate message
 * for a refused address and for a failed opening. The check also fills the QUrl, so what is opened
 * is exactly what was checked.
 */
#include "controls/PelvarWeb.h"

#include <QUrl>

#include "controls/WebbrowserController.h"
#include "kovtools/KOVSystemClass.h"
#include "platform/Q27Config.h"

namespace {

// Only the web is handed to the desktop: any other scheme would open a file or run a program.
bool ErWebAdresse(const QString &Adresse, QUrl &Url)
{
    // Url is left untouched on this return, which is why the caller's first message quotes the
    // configured text instead.
    if (!Q27WebbrowserController::IsUrl(Adresse))
        return false;
    Url = Q27WebbrowserController::WebAdresse(Adresse);
    const QString skema = Url.scheme().toLower();
    // A web scheme alone is not enough: without a host the address is refused as well.
    return Url.isValid() && (skema == QLatin1String("http") || skema == QLatin1String("https"))
        && !Url.host().isEmpty();
}

} // namespace

bool VisPelvarWeb()
{
    const QString adresse = Q27Config().PelvarWeb.trimmed();
    QUrl url;
    if (!ErWebAdresse(adresse, url)) {
        ShowKOVMessageBox(QStringLiteral("Pelvars hjemmeside kan ikke åbnes: adressen \"%1\" i indstillingen "
                                         "[pelvar] web i %2 er ikke en http- eller https-adresse.")
                              .arg(adresse, TQ27Config::FilePath()),
            QStringLiteral("Pelvar"), KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONEXCLAMATION);
        return false;
    }
    if (Q27WebbrowserController::OpenUrl(url))
        return true;
    ShowKOVMessageBox(Q27WebbrowserController::IkkeAabnetTekst(QStringLiteral("Pelvars hjemmeside"), url),
        QStringLiteral("Pelvar"), KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONEXCLAMATION);
    return false;
}
