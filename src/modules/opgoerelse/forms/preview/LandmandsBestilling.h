#pragma once

// The check of a farmer's order that the printouts' text-sum and notes dialogs make before they read it.

class QLineEdit;
class QString;
class TfmErrorPanel;

// Whether the current user may go on with the order typed in Bestillingsnr and the edition Udgave (one
// letter; empty for none): a user of type 30 or lower always may, a farmer only with an order of that number
// and edition in the server's list of the farmer's printouts. Shows in Panel why not: no order typed (1905100,
// the focus to Bestillingsnr), the list read failing, no such order (1905120) or no such edition (1905130).
bool LandmandMaaBestille(TfmErrorPanel *Panel, QLineEdit *Bestillingsnr, const QString &Udgave);
