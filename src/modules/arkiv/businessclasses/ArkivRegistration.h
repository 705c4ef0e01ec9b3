#pragma once

// Registers the client objects of the voucher archive under their server names.
void RegisterArkivClasses();
