#pragma once

// The e-invoice module's client classes: the facade object and the searches and lists of the e-invoice
// administration screens. The program calls it once at start; further calls do nothing.

void RegisterEfakturaClasses();
