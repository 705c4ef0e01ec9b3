#pragma once

// The web pages the client opens in its browser: the identity log-on page, whose answer carries the
// log-on token in a <token> element, the side panel's front page and the e-invoice pages of the main
// window.

namespace httplib {
class Server;
}
struct TStandinContext;

void InstallWebPages(httplib::Server &Http, TStandinContext &Context);
