#pragma once

// The cash book's VAT and energy-duty calculation ("Moms (&Z)" and "Energiafgifter (&Å)"): a period
// proposed from the task selection, the server's calculation with its warnings and questions put to the
// user, and, where the liability of SE numbers is locked, the difference choice (TfrmMomsEnergiBeregn)
// sent back until nothing is left to answer; a confirmed run ends in the VAT statement (TModulDialoger).

class QWidget;
class TfmErrorPanel;
class TfrmKasseregistrering;

// Energi calculates the energy duties instead of the VAT. A run started while one is under way on the
// screen does nothing.
void BeregnMomsEnergi(TfrmKasseregistrering &Skaerm, bool Energi);

// The energy duties of a period asked from the statement's VAT picture: the same rounds of warnings,
// questions and locked SE numbers, the errors in Panel; true when the calculation went through.
bool BeregnEnergiFraOpgoerelse(QWidget *Ejer, TfmErrorPanel *Panel, int SystemNummer, int Fra, int Til);
