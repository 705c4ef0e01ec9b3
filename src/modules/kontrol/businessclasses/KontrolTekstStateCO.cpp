/*
 * Keeps construction and destruction at their defaults, with no added rules.
 */
#include "modules/kontrol/businessclasses/KontrolTekstStateCO.h"

TKontrolTekstStateCO::TKontrolTekstStateCO() = default;

TKontrolTekstStateCO::~TKontrolTekstStateCO() = default;
