#pragma once

// The I/S settlement of a cash-book period: the period the server proposes, and the calculation, repeated
// with the user's answers for as long as the server asks questions, whose messages go to the error panel
// of the cash-book screen on success and to the dialog's own panel on failure.

#include <QList>

class QWidget;
class TKOVDate;
class TKOVError;
class TfmErrorPanel;

class TberegnISController
{
public:
    // The questions whose answers go back to the server, each with an identifier in its first
    // additional text, and the information shown after a calculation that went through.
    static constexpr int BeregnIgen = 1610404;
    static constexpr int Fordeling = 1610405;
    static constexpr int Beregnet = 1610877;

    // EjersPanel: the cash-book screen's panel; DialogPanel and Dialog: the dialog's.
    TberegnISController(int SysNummer, TfmErrorPanel *EjersPanel, TfmErrorPanel *DialogPanel, QWidget *Dialog);

    // The server's proposal in Fra and Til; a refusal sets ForslagFejlede and is shown on EjerPanel.
    bool ForeslaaPeriode(int SysNummer, TKOVDate &Fra, TKOVDate &Til);
    // True when the server carried out the calculation of the period.
    bool Beregn(int SysNummer, const TKOVDate *Fra, const TKOVDate *Til);
    // The calculation's outcome, every error, warning and note of Fejl by its severity but the two
    // questions: on EgetPanel (cleared first) as lines, on any other panel as kept errors beside those
    // kept already.
    void VisUdfald(const TKOVError *Fejl, TfmErrorPanel *Panel);
    // Asks the question Fejl, which it frees; Id goes into JaListe on OK, else into NejListe.
    bool SpoergAccept(TKOVError *Fejl, QList<int> &JaListe, int Id, QList<int> &NejListe);

    int sysNummer = 0;
    TfmErrorPanel *EjerPanel = nullptr;
    TfmErrorPanel *EgetPanel = nullptr;
    QWidget *Ejer = nullptr;
    bool ForslagFejlede = false;
};
