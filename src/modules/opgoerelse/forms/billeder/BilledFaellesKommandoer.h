#pragma once

// The commands that the statement pictures share whatever their content: withdrawing the acceptance of a
// note or a control outcome, and putting a value chosen in the production-branch or places chooser into
// the focused grid. Each picture finds its own target and refreshes its status afterwards.

#include <array>

#include <QString>

class QAction;
class QWidget;
class TKOVForretningsKlasse;
class TKOVRealEditSession;
class TQ27Grid;
class TfmErrorPanel;
class TfmKontrolUdfald;
class TfmNotatListe;

class TBilledFaellesKommandoer
{
public:
    // Whether the focus is on Widget or inside it.
    static bool HarFokus(const QWidget *Widget);
    // The same for a grid, whose cell editor sits beside it.
    static bool HarFokus(TQ27Grid *Grid);

    // An item whose caption loses its mnemonic while it is disabled.
    static void Aktiver(QAction *Punkt, bool Aktiv, const QString &Tekst, const QString &Deaktiveret);
    // The acceptance items of a picture, each in the main menu and in its popup.
    struct TAcceptPunkter
    {
        std::array<QAction *, 2> AccKontrol{};
        std::array<QAction *, 2> OphaevKontrol{};
        std::array<QAction *, 2> AccNotat{};
        std::array<QAction *, 2> OphaevNotat{};
    };
    // Enables them for the focus: a current control outcome in its focused grid, to accept when it is
    // neither accepted nor an error ("F"), to withdraw when accepted; a current note in its focused grid.
    // Without Opdatering (the user's update right) none.
    static void AktiverAccept(
        const TAcceptPunkter &Punkter, TfmKontrolUdfald *Kontrol, TfmNotatListe *Notater, bool Opdatering);

    // Withdraws the acceptance of the notes frame's current note for the task period; an error goes to
    // Panel. Answers whether it was withdrawn.
    static bool OphaevAccNotat(TfmNotatListe *Notater, TfmErrorPanel *Panel);
    // Withdraws the acceptance of the current control outcome while its grid has the focus; an outcome with
    // a remark asks first (OK/Cancel) and loses the remark. Answers false when nothing was tried (no
    // outcome, no focus, or Cancel).
    static bool OphaevAccKontrol(TfmKontrolUdfald *Kontrol);

    // Where a chosen value goes: the current object of a grid and its property, and whether it may be
    // written there, within Session.
    struct TVaerdiMaal
    {
        TQ27Grid *Grid = nullptr;
        TKOVForretningsKlasse *Objekt = nullptr;
        QString Egenskab;
        bool Redigerbar = false;
        TKOVRealEditSession *Session = nullptr;
    };
    // The account card of account Nummer for Objekt (a statement line, a control outcome or a note); a line's
    // card opens on its company, person, place and production branch, and with Posteringer its postings may
    // be entered there. Nothing without an object or for a number of 0 or less.
    static void VisKontokort(QWidget *Ejer, TKOVForretningsKlasse *Objekt, int Nummer, bool Posteringer);

    // The production-branch chooser at the target's branch (or 0); a branch chosen is written when allowed.
    static void VaelgProduktionsgren(const TVaerdiMaal &Maal);
    // The places chooser; a place chosen is written when allowed.
    static void VaelgSted(QWidget *Ejer, const TVaerdiMaal &Maal);
};
