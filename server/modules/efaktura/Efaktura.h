#pragma once

// The parts of the e-invoice module beside its administration lists: the bank agreements and bank
// accounts of districts and properties, and a property's own e-invoices, reminders and payments.

#include <QString>

struct sqlite3;
struct TCall;
class TDispatcher;

namespace EfakturaBank {
void CreateSchema(sqlite3 *Db);
void SeedDemo(sqlite3 *Db);
void RegisterHandlers(TDispatcher &D);
} // namespace EfakturaBank

namespace EfakturaFakturaer {
void CreateSchema(sqlite3 *Db);
void SeedDemo(sqlite3 *Db);
void RegisterHandlers(TDispatcher &D);
} // namespace EfakturaFakturaer

namespace EfakturaBetalinger {
void CreateSchema(sqlite3 *Db);
void SeedDemo(sqlite3 *Db);
void RegisterHandlers(TDispatcher &D);
} // namespace EfakturaBetalinger

namespace EfakturaDokumenter {
void CreateSchema(sqlite3 *Db);
void SeedDemo(sqlite3 *Db);
void RegisterHandlers(TDispatcher &D);
} // namespace EfakturaDokumenter

namespace EfakturaRet {
// The property whose CVR (SE) number this is; 0 when none is.
int SystemNrOfCvr(sqlite3 *Db, qint64 Cvr);
// Refuses the caller unless he may change the e-invoices and bank accounts of the property: a
// legalisation on it that is not for reading only (a system administrator everywhere). A CVR number of
// no property is refused as the property's own.
void RequireProperty(const TCall &Call, sqlite3 *Db, int SystemNr);
} // namespace EfakturaRet
