#pragma once

// The bank-data module's constants: the server's name of its facade, the per-property setting that keeps
// the folder of the bank file read last, and the kind of file an import filter reads.

#include <QString>

#include "interfaces/bankdata/dk_kov_q27_bankdata_i.h"

// Declared for completeness: the JSON transport names the facade by its interface.
inline const QString BankdataFacadeServerName = QStringLiteral("dk.kov.q27.bankdata.server.BankdataFacade");
// Key of the per-property string setting (the master-data facade's readStringConfig and writeStringConfig).
inline const QString OpsaetBankdataLastFolder = QStringLiteral("OPSAET_BANKDATA_LASTFOLDER");

// 0 bank data, 1 cash book, 2 chart of accounts, 3 budget, 4 items, 5 customers.
using ImportFilterType = bankdata::FilterType;
