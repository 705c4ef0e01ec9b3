#pragma once

// The web site of the sister sales product, Pelvar, which the menus of the cash book, the statement
// pictures and the task selection open in the user's browser. Its address is "[pelvar] web" of q27.conf.

// Hands the site to the browser; true when it was handed over. An address that is no http or https web
// address is refused with a message that names the setting, and nothing is opened; a site that no browser
// took is told of in a message too.
bool VisPelvarWeb();
