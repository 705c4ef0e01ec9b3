#pragma once

// The front page of the user-assistance side panel of the task selection: the page the server chooses
// for the current property (or the general page without one), loaded only when the property changes.

#include <functional>

#include <QString>

class QUrl;
class QWebEngineView;
class QWidget;

// The side panel's front-page address for the property SystemNummer (-1: the general page), asked
// once more after EReconnected; other failures reach the caller.
QString HentForsideURL(int SystemNummer);

// Shows or hides Sidepanel and loads the front page through VisSide when the property differs from
// Sidst, the result of the previous call: answers the system number now shown, 0 for the general page,
// or -1 when the panel is hidden (users of type 30 and above, Skjul, or any failure).
int OpdaterSidepanelForside(
    int Sidst, bool Skjul, QWidget *Sidepanel, const std::function<void(const QUrl &Url)> &VisSide);
// The same, loading into Browser.
int OpdaterSidepanelForside(int Sidst, bool Skjul, QWidget *Sidepanel, QWebEngineView *Browser);
