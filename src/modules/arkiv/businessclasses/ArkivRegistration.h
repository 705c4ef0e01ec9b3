#pragma once

// Registers the client objects of the voucher archive under their server names, and its facade object.
void RegisterArkivClasses();
