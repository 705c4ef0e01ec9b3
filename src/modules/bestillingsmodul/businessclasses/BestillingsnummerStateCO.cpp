/*
 * Defaulted construction and destruction; the protected destructor bars outside code from deleting
 * directly.
 */
#include "modules/bestillingsmodul/businessclasses/BestillingsnummerStateCO.h"

TBestillingsnummerStateCO::TBestillingsnummerStateCO() = default;

TBestillingsnummerStateCO::~TBestillingsnummerStateCO() = default;
