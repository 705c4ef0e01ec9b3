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
class TQ27Grid;
class TQ27Panel;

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

    // Reads the links of the chosen picture; empty in the base.
    virtual void LaesListe() { }
    // Saves a committed row; the base only clears the form's error panel.
    virtual void GemRaekke(TKOVForretningsKlasse *Raekke);
    // Deletes a stored row on the server; empty in the base.
    virtual void SletRaekke(TKOVForretningsKlasse *) { }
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
    // Once the derived frame knows its class and columns: the controller, the grid and the menus.
    void Opret(const char *Klasse, std::span<const TQ27Kolonne> Kolonner);
    // Shows Liste sorted by running number and gives it back.
    void VisListe(TKOVObjectList *Liste);
    // A new row of the frame's class, one reference for the caller.
    virtual TKOVForretningsKlasse *NytObjekt() const = 0;
    // Copies the fields of a held row of the same class into Til, inside the edit session.
    virtual void KopierFelter(TKOVForretningsKlasse *Fra, TKOVForretningsKlasse *Til) const = 0;
    // The row's class: a held row pastes only into a frame of its class.
    virtual const char *Klasse() const = 0;

    TDatatilknytningController *FController = nullptr;
    int FAnvendelseskode;

private:
    void SaetMenuTilstand();
    // Redraws Obj's row, as an error marks it, and the form's control states.
    void TegnFejlramtRaekke(TKOVForretningsKlasse *Obj);

    QChar FBogstav;
    bool FSkrivebeskyttet = false;
};

// Account intervals of one usage.
class TfmInterval : public TfmDatatilknytning
{
    Q_OBJECT

public:
    explicit TfmInterval(QWidget *Parent = nullptr);

    void LaesListe() override;
    void GemRaekke(TKOVForretningsKlasse *Raekke) override;
    void SletRaekke(TKOVForretningsKlasse *Raekke) override;

protected:
    TKOVForretningsKlasse *NytObjekt() const override;
    void KopierFelter(TKOVForretningsKlasse *Fra, TKOVForretningsKlasse *Til) const override;
    const char *Klasse() const override { return "TIntervalStateCO"; }
};

// Supplementary-information (reference) numbers of one usage, with their conditions.
class TfmBetingelser : public TfmDatatilknytning
{
    Q_OBJECT

public:
    explicit TfmBetingelser(QWidget *Parent = nullptr);

    void LaesListe() override;
    void GemRaekke(TKOVForretningsKlasse *Raekke) override;
    void SletRaekke(TKOVForretningsKlasse *Raekke) override;

protected:
    TKOVForretningsKlasse *NytObjekt() const override;
    void KopierFelter(TKOVForretningsKlasse *Fra, TKOVForretningsKlasse *Til) const override;
    const char *Klasse() const override { return "TReferencenummerStateCO"; }
};

// Control numbers with their conditions.
class TfmKontrolBetingelser : public TfmDatatilknytning
{
    Q_OBJECT

public:
    explicit TfmKontrolBetingelser(QWidget *Parent = nullptr);

    void LaesListe() override;
    void GemRaekke(TKOVForretningsKlasse *Raekke) override;
    void SletRaekke(TKOVForretningsKlasse *Raekke) override;

protected:
    TKOVForretningsKlasse *NytObjekt() const override;
    void KopierFelter(TKOVForretningsKlasse *Fra, TKOVForretningsKlasse *Til) const override;
    const char *Klasse() const override { return "TKontrolStateCO"; }
};

// Collection numbers with their conditions.
class TfmOpsamlingsnummerBetingelser : public TfmDatatilknytning
{
    Q_OBJECT

public:
    explicit TfmOpsamlingsnummerBetingelser(QWidget *Parent = nullptr);

    void LaesListe() override;
    void GemRaekke(TKOVForretningsKlasse *Raekke) override;
    void SletRaekke(TKOVForretningsKlasse *Raekke) override;

protected:
    TKOVForretningsKlasse *NytObjekt() const override;
    void KopierFelter(TKOVForretningsKlasse *Fra, TKOVForretningsKlasse *Til) const override;
    const char *Klasse() const override { return "TOpsamlingsnummerStateCO"; }
};
