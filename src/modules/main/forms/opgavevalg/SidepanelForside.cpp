/*
 * Keeps the side panel on the current member's page without storing anything itself: the caller
 * passes each result back as Sidst. A change from that value is what triggers an address lookup
 * and a load.
 */
#include "modules/main/forms/opgavevalg/SidepanelForside.h"

#include <QUrl>
#include <QWebEngineView>
#include <QWidget>

#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/SidepanelFacadeCO.h"
#include "modules/main/SystemKlasse.h"

namespace {

// Users of this type and above never see the side panel.
constexpr int kLandmandBrugertype = 30;

} // namespace

QString HentForsideURL(int SystemNummer)
{
    QString url;
    SystemKlasse()->sidepanelFacade()->getFrontpageSidepanelURL(SystemNummer, url);
    return url;
}

int OpdaterSidepanelForside(
    int Sidst, bool Skjul, QWidget *Sidepanel, const std::function<void(const QUrl &Url)> &VisSide)
{
    TSystemKlasse *system = SystemKlasse();
    try {
        if (Skjul || system->aktuelBrugertype() >= kLandmandBrugertype) {
            Sidepanel->hide();
            // -1 equals neither a system number accepted below nor 0, so the next call that shows
            // the panel loads its page again.
            return -1;
        }
        Sidepanel->show();
        const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
        if (medlem && medlem->systemNummer() >= 0) {
            const int systemNummer = medlem->systemNummer();
            // With Sidst 42 and member 42 nothing is fetched; with member 57 the page loads and 57
            // is returned.
            if (systemNummer != Sidst)
                VisSide(QUrl(HentForsideURL(systemNummer)));
            return systemNummer;
        }
        if (Sidst != 0)
            VisSide(QUrl(HentForsideURL(-1)));
        return 0;
    } catch (...) {
        // The panel waits for the next round.
        Sidepanel->hide();
        return -1;
    }
}

int OpdaterSidepanelForside(int Sidst, bool Skjul, QWidget *Sidepanel, QWebEngineView *Browser)
{
    // Browser is used only during this call, as the callback is not kept.
    return OpdaterSidepanelForside(Sidst, Skjul, Sidepanel, [Browser](const QUrl &Url) { Browser->load(Url); });
}
