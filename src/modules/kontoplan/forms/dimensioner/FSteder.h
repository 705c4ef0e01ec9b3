#pragma once

// The dialog "Steder": the places of a level, kept there, and the picker of the place dimension.

#include <QChar>

#include "controls/Q27Dialog.h"

class QPushButton;
class TKOVDate;
class TKOVForretningsKlasse;
class TfmSteder;

class TfrmSteder : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51070000;

    Q_INVOKABLE explicit TfrmSteder(QWidget *Owner = nullptr);

    // Shows the places of the level Niveau ("L", "K" or "E"; another character shows none) modally for
    // Owner; at property level at first only those valid on Dato (today without one). True when
    // "Ov&erfør" closed it on a place: Sted then holds it (a TStederStateCO, one reference for the caller;
    // the line "Alle steder", added with AlleSteder, has no number). Aendret becomes True when a place
    // was deleted.
    static bool VaelgSted(QWidget *Owner, const TKOVDate *Dato, bool Overfoer, bool AlleSteder, QChar Niveau,
        TKOVForretningsKlasse *&Sted, bool &Aendret);

    void Initialiser(const TKOVDate *Dato, bool Overfoer, bool AlleSteder, QChar Niveau);
    // The place transferred; null unless "Ov&erfør" closed the dialog on one.
    TKOVForretningsKlasse *Valgt() const;

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    // Ctrl+Z undoes the line even from a cell's editor, which would take it as its own undo.

    TfmSteder *fmSteder = nullptr;
    QPushButton *pbOverfoer = nullptr;
    QPushButton *pbLuk = nullptr;
    QPushButton *pbHjaelp = nullptr;

private:
    void pbOverfoerClick();
    void pbLukClick();

    bool FValgt = false;
};
