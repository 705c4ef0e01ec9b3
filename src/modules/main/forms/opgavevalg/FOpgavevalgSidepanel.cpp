// The task selection's side browser: the user-assistance page of the open property beside the task
// panels, its pop-ups, and its creation once the browser engine runs.

#include <initializer_list>
#include <stdexcept>

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "controls/Q27BrowserWindow.h"
#include "controls/Q27ChromiumController.h"
#include "controls/Q27Panel.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/main/forms/opgavevalg/SidepanelForside.h"

namespace {

// The help site's front page; with the support-request pages it keeps its keys when it opens as a pop-up.
const char *const kHjaelpForside = "https://hjaelp.q27.dk/";

bool EgneTaster(const QUrl &Url)
{
    const bool support
        = Url.scheme() == QLatin1String("https") && Url.path().contains(QLatin1String("/supporthenvendelse/"));
    return support || Url == QUrl(QString::fromLatin1(kHjaelpForside));
}

// A pop-up of the side page opens in a window of its own, which tells the task selection what it shows
// and when it closes.
class TSidepanelSide : public QWebEnginePage
{
public:
    TSidepanelSide(TfrmOpgavevalg *Form, QObject *Parent)
        : QWebEnginePage(Parent)
        , FForm(Form)
    { }

protected:
    QWebEnginePage *createWindow(WebWindowType) override
    {
        auto *popup = new QWebEngineView;
        popup->setAttribute(Qt::WA_DeleteOnClose);
        auto *side = new TSidepanelSide(FForm, popup);
        popup->setPage(side);
        TQ27ChromiumController::TilknytBrowser(popup);
        const QPointer<TfrmOpgavevalg> form = FForm;
        // The target is known with the pop-up's first address.
        QObject::connect(side, &QWebEnginePage::urlChanged, popup, [form, foerste = true](const QUrl &Url) mutable {
            if (foerste && form)
                form->SidepanelPopupAabnet(Url);
            foerste = false;
        });
        QObject::connect(popup, &QObject::destroyed, [form] {
            if (form)
                form->SidepanelPopupLukket();
        });
        QObject::connect(side, &QWebEnginePage::windowCloseRequested, popup, &QWidget::close);
        popup->resize(900, 700);
        popup->show();
        return side;
    }

private:
    QPointer<TfrmOpgavevalg> FForm;
};

} // namespace

void TfrmOpgavevalg::VisSidepanel(bool Skjul)
{
    FSidepanelSystemNummer
        = OpdaterSidepanelForside(FSidepanelSystemNummer, Skjul, panMiddleBrowser, [this](const QUrl &Url) {
              // A page without an address is a failing page: the panel hides and the next round asks again.
              if (!Url.isValid() || Url.isEmpty())
                  throw std::runtime_error("the side panel has no address");
              FSidepanelURL = Url;
              if (webBrowserChromium)
                  webBrowserChromium->load(Url);
              else if (!OpretBrowser())
                  timerWebbrowser->start();
          });
    SkjulUnderSidepanel();
}

void TfrmOpgavevalg::SkjulUnderSidepanel()
{
    if (!panMiddleBrowser->isVisibleTo(panMiddle))
        return;
    for (QWidget *under : std::initializer_list<QWidget *>{panSkat, panDrift, panMoms, panLikv, logo})
        under->hide();
}

bool TfrmOpgavevalg::OpretBrowser()
{
    if (webBrowserChromium)
        return true;
    // The engine is set up for the process (renderhost as its subprocess) before any browser may exist.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINEPROCESS_PATH"))
        return false;
    // In a window of its own, so that the main window keeps its native window and its plain drawing.
    webBrowserChromium = new QWebEngineView;
    webBrowserChromium->setObjectName(QStringLiteral("webBrowserChromium"));
    webBrowserChromium->setPage(new TSidepanelSide(this, webBrowserChromium));
    TQ27ChromiumController::TilknytBrowser(webBrowserChromium);
    auto *vindue = new TQ27BrowserWindow(webBrowserChromium, panMiddleBrowser);
    vindue->setObjectName(QStringLiteral("browserVindue"));
    if (!panMiddleBrowser->layout()) {
        auto *layout = new QVBoxLayout(panMiddleBrowser);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    panMiddleBrowser->layout()->addWidget(vindue);
    if (!FSidepanelURL.isEmpty())
        webBrowserChromium->load(FSidepanelURL);
    return true;
}

void TfrmOpgavevalg::timerWebbrowserTimer()
{
    timerWebbrowser->stop();
    if (!OpretBrowser())
        timerWebbrowser->start();
}

void TfrmOpgavevalg::SidepanelPopupAabnet(const QUrl &Url)
{
    if (EgneTaster(Url))
        FVideresendTaster = false;
}

void TfrmOpgavevalg::SidepanelPopupLukket()
{
    FVideresendTaster = true;
}
