#pragma once

// Checks of a typed date and of a from/to period; an error is shown through the system object's error
// display with the focus on the edit it concerns.

class QWidget;
class TKOVDate;

class TValideringsController
{
public:
    TValideringsController() = delete;

    // "Ugyldig dato": a date missing or not valid.
    static constexpr int UgyldigDato = 1001006;
    // The to-date lies before the from-date.
    static constexpr int TilFoerFra = 1501054;

    // True when Dato is a valid date that can be copied (an empty date is valid here; null is not).
    static bool ErGyldigDato(const TKOVDate *Dato);
    // Both dates valid and set, the to-date not before the from-date; else the first error is shown
    // (UgyldigDato on the edit of the date concerned, TilFoerFra on FraEdit) and the result is false.
    static bool ValiderPeriode(const TKOVDate *FraDato, const TKOVDate *TilDato, QWidget *FraEdit, QWidget *TilEdit);
    // False, with Fejlkode shown on Edit, when more than MaksDage whole days lie between the dates.
    static bool ValiderPeriodeLaengde(
        const TKOVDate *FraDato, const TKOVDate *TilDato, QWidget *Edit, int MaksDage, int Fejlkode);
};
