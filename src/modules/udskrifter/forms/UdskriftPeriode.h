#pragma once

// What the district's period dialogs (the printout order of the properties' turnover and the export of the
// subject data) share: their period fields, reading the period, and the errors they leave to the system
// object's own box.

class TKOVDate;
class TKOVError;
class TQ27DateEdit;
class TfmErrorPanel;

namespace UdskriftPeriode {

// Eight characters each, leaving one clears Panel; the previous calendar year to start with.
void OpsaetFelter(TQ27DateEdit *FraFelt, TQ27DateEdit *TilFelt, TfmErrorPanel *Panel);
// The fields' period into Fra and Til, checked as a period; a date the fields do not take shows error 1 in
// Panel. False for either.
bool Laes(TQ27DateEdit *FraFelt, TQ27DateEdit *TilFelt, TKOVDate &Fra, TKOVDate &Til, TfmErrorPanel *Panel);
// The questions and the error the system object shows in its own box rather than the dialog's panel.
bool SystemetsBoks(const TKOVError *Error);

} // namespace UdskriftPeriode
