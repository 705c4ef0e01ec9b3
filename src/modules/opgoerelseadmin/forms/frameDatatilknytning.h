#pragma once

// The frames of the data links of a statement picture: one grid of links of one kind and one usage (account
// intervals, reference numbers, control numbers or collection numbers), saved a row at a time when the
// cursor leaves it, with a pop-up menu to add, delete, undo, copy and paste a row.

#include <span>

#include <QChar>
#include <QString>

#include "controls/Q27Frame.h"
#include "controls/Q27GridKolonner.h"

class QAction;
class QLabel;
class QMenu;
class TDatatilknytningController;
class TKOVEditSession;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TOpgoerelseAdminFacadeCO;
class TQ27Grid;
class TQ27Panel;

// What sets one kind of link apart: its class, how its rows are read, saved, deleted, made and copied.
struct TTilknytningsArt
{
    const char *Klasse;
    TKOVObjectList *(*Liste)(TOpgoerelseAdminFacadeCO *Facade, int Anvendelseskode, const QString &Billede);
    // Marks the row with the picture (and the usage, for a kind stored under one) and saves it; Kendte are the
    // rows the frame shows, none of which a lost answer left behind.
    void (*Gem)(
        TKOVForretningsKlasse *Raekke, const QString &Billede, int Anvendelseskode, const TKOVObjectList *Kendte);
    void (*Slet)(TOpgoerelseAdminFacadeCO *Facade, TKOVForretningsKlasse *Raekke);
    // A new row, one reference for the caller.
    TKOVForretningsKlasse *(*Ny)();
    // Copies the fields of a held row into Til, inside the edit session.
    void (*Kopier)(TKOVForretningsKlasse *Fra, TKOVForretningsKlasse *Til);
};

class TfmDatatilknytning : public TframeQ27
{
    Q_OBJECT

public:
    explicit TfmDatatilknytning(QWidget *Parent = nullptr);
    ~TfmDatatilknytning() override;

    // The frame's place in the form: its controller, the usage code it reads and saves under (the null
    // integer for none), its heading with the Alt letter marked, its panel number and help context.
    void Opsaet(TDatatilknytningController *Controller, int Anvendelseskode, const QString &Overskrift, int PanelNummer,
        int HelpContext);

    // Reads the links of the chosen picture.
    void LaesListe();
    // Clears the form's error panel and saves a committed row.
    void GemRaekke(TKOVForretningsKlasse *Raekke);
    // Deletes a stored row on the server.
    void SletRaekke(TKOVForretningsKlasse *Raekke);
    // No empty input line, no row editable, every pop-up item disabled.
    void SkrivebeskytRamme();

    void NyRaekke();
    void SletAktuelRaekke();
    void FortrydRaekke();
    void KopierRaekke();
    void SaetIndRaekke();

    // Commits the current row; false when it cannot be stored.
    bool GemAktuelRaekke();
    // Some row of the frame carries an error.
    bool HarFejl() const;
    TKOVForretningsKlasse *AktuelRaekke() const;
    int Anvendelseskode() const { return FAnvendelseskode; }
    QChar Bogstav() const { return FBogstav; }
    bool Skrivebeskyttet() const { return FSkrivebeskyttet; }

    TQ27Panel *panRamme = nullptr;
    QLabel *lbOverskrift = nullptr;
    TQ27Grid *grFrame = nullptr;
    TKOVObjectController *ocFrame = nullptr;
    TKOVEditSession *esFrame = nullptr;
    QMenu *pmFrame = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniKopier = nullptr;
    QAction *mniSaetInd = nullptr;

protected:
    // Once the derived frame knows its kind and columns: the controller, the grid and the menus.
    void Opret(const TTilknytningsArt &Art, std::span<const TQ27Kolonne> Kolonner);
    // Shows Liste sorted by running number and gives it back.
    void VisListe(TKOVObjectList *Liste);

    TDatatilknytningController *FController = nullptr;
    int FAnvendelseskode;

private:
    void SaetMenuTilstand();
    // Redraws Obj's row, as an error marks it, and the form's control states.
    void TegnFejlramtRaekke(TKOVForretningsKlasse *Obj);

    // A held row pastes only into a frame of its kind.
    const TTilknytningsArt *FArt = nullptr;
    QChar FBogstav;
    bool FSkrivebeskyttet = false;
};

// Account intervals of one usage.
class TfmInterval : public TfmDatatilknytning
{
    Q_OBJECT

public:
    explicit TfmInterval(QWidget *Parent = nullptr);
};

// Supplementary-information (reference) numbers of one usage, with their conditions.
class TfmBetingelser : public TfmDatatilknytning
{
    Q_OBJECT

public:
    explicit TfmBetingelser(QWidget *Parent = nullptr);
};

// Control numbers with their conditions.
class TfmKontrolBetingelser : public TfmDatatilknytning
{
    Q_OBJECT

public:
    explicit TfmKontrolBetingelser(QWidget *Parent = nullptr);
};

// Collection numbers with their conditions.
class TfmOpsamlingsnummerBetingelser : public TfmDatatilknytning
{
    Q_OBJECT

public:
    explicit TfmOpsamlingsnummerBetingelser(QWidget *Parent = nullptr);
};
