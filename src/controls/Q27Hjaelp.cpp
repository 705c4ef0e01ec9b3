/*
 * Looks up the help page of a help context on the server and opens it in the browser. VisKontekst
 * goes through HentLink, which leaves the address in FSidsteLink; the members hold the last
 * context that had a page, so asking ForstaarKontekst first costs VisKontekst no second call to
 * the server. A failed lookup ends in a message box and a false result, not in an exception.
 */
#include "controls/Q27Hjaelp.h"

#include <QUrl>

#include "controls/Q27StamoplysningerInterface.h"
#include "controls/WebbrowserController.h"
#include "kovtools/KOVSystemClass.h"
#include "platform/Exception.h"

using namespace KOVMessageBox;

namespace {

// The shell's code for an address that no program would open.
constexpr int SE_ERR_NOASSOC = 31;

const QString HjaelpTitel = QStringLiteral("Q27 Hjælp");

QString Besked(const std::exception &E)
{
    // The framework's Exception carries its text as a QString; what() is read as local 8-bit text.
    if (const auto *e = dynamic_cast<const Exception *>(&E))
        return e->Message();
    return QString::fromLocal8Bit(E.what());
}

} // namespace

bool THjaelpefremviser::HentLink(int HelpContext)
{
    if (HelpContext == FSidsteKontekst && !FSidsteLink.isEmpty())
        return true;
    QString adresse;
    try {
        IQ27Stamoplysninger *server = Q27Stamoplysninger();
        if (!server)
            throw EKOVFrameworkError(QStringLiteral("THjaelpefremviser.HentLink: no master-data facade"));
        try {
            server->hentHyperlinkTilHjaelp(HelpContext, adresse);
        } catch (const Exception &E) {
            // There is just one repeat: a second failure, like other errors, goes to the outer
            // handler.
            if (!ErGenforbundet(E))
                throw;
            adresse.clear();
            server->hentHyperlinkTilHjaelp(HelpContext, adresse);
        }
    } catch (const std::exception &E) {
        ShowKOVMessageBox(QStringLiteral("Kunne ikke finde hjælpe-websiden: Teknisk fejl: ") + Besked(E), HjaelpTitel,
            MB_OK | MB_ICONHAND);
        // Also drops an address filled in before the throw, so the failure counts as no page and
        // the pair from the last success stays.
        adresse.clear();
    }
    if (adresse.isEmpty())
        return false;
    FSidsteKontekst = HelpContext;
    FSidsteLink = adresse;
    return true;
}

void THjaelpefremviser::VisKontekst(int HelpContext)
{
    if (!HentLink(HelpContext))
        return;
    // The address comes from the server: only a web address is handed to the desktop.
    if (!Q27WebbrowserController::IsUrl(FSidsteLink)) {
        ShowKOVMessageBox(
            QStringLiteral("Kunne ikke åbne hjælpe-websiden ") + FSidsteLink + QStringLiteral(": Ikke en webadresse"),
            HjaelpTitel, MB_OK | MB_ICONHAND);
        return;
    }
    if (!Q27WebbrowserController::OpenUrl(Q27WebbrowserController::WebAdresse(FSidsteLink)))
        ShowKOVMessageBox(QStringLiteral("Kunne ikke åbne hjælpe-websiden ") + FSidsteLink
                + QStringLiteral(": Teknisk fejl, fejlkode ") + QString::number(SE_ERR_NOASSOC),
            HjaelpTitel, MB_OK | MB_ICONHAND);
}

THjaelpefremviser *Hjaelpefremviser()
{
    static THjaelpefremviser viewer;
    return &viewer;
}
