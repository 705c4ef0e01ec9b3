#pragma once

// A fixed supplementary item of the current property edited in a single edit of a master-data or set-up
// screen instead of the grid: fetched into the edit (green when the property holds the value itself),
// written back when the edit differs, with the questions the save raises. A number in a numeric edit,
// "Ja"/"Nej" in a text edit for a yes/no item.

class QWidget;
class TfmErrorPanel;
class TSupplerendeOplysningBatchCO;
class TSupplerendeOplysningStateCO;
class TSupplerendeOplysningerParamStateCO;

class TSupplerendeOplysningHentGemController
{
public:
    TSupplerendeOplysningHentGemController() = delete;

    // The item of the reference number at property level for the task period, shown in Edit, with a
    // reference for the caller; null when it cannot be fetched (Edit is then left as it is).
    static TSupplerendeOplysningStateCO *HentFastOplysning(int ReferenceNummer, QWidget *Edit);
    static void VisVaerdi(TSupplerendeOplysningStateCO *Oplysning, QWidget *Edit);
    static void FarvEdit(TSupplerendeOplysningStateCO *Oplysning, QWidget *Edit);
    static bool ErAendret(QWidget *Edit, TSupplerendeOplysningStateCO *Oplysning);
    // For a yes/no item's text edit: "J"/"Ja" or "N"/"Nej" in any case; false for anything else.
    static bool LaesJaNej(TSupplerendeOplysningStateCO *Oplysning, QWidget *Edit, bool &Vaerdi);
    static void SaetVaerdi(TSupplerendeOplysningBatchCO *Linie, QWidget *Edit,
        TSupplerendeOplysningerParamStateCO *Param, TSupplerendeOplysningStateCO *Oplysning);
    // Writes a changed edit's value; Oplysning then holds what the server holds. Refusals go to Panel.
    static void GemFastOplysning(TSupplerendeOplysningStateCO *Oplysning, QWidget *Edit, TfmErrorPanel *Panel);
    // Writes a value no edit holds; for a yes/no item 1 is yes.
    static void GemFastVaerdi(int ReferenceNummer, int OplysningsType, TfmErrorPanel *Panel, double Vaerdi);

    // The parameters of every operation: the current property's level for the task period.
    static TSupplerendeOplysningerParamStateCO *FastParametre();
};
