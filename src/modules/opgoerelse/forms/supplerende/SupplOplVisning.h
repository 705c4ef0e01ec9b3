#pragma once

// Declares TSOVisningsOpgave, TSupplOplVisning and TSOVStamdataISFordeling: what differs between the
// groups of supplementary items that the supplementary-information dialog shows, chosen by the dialog
// designation. A view gives the dialog its caption, help, menus, choice panels, period choices and
// column captions, owns the work block (columns and items per line) and, for a split view, the tasks of
// its task combo, each switching the parameters to a related designation.

#include <memory>
#include <vector>

#include <QString>

#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"

class TPeriodeStrategi;
class TSOBatchStrategy;
class TSupplOplArbejdsblok;
class TSupplerendeOplysningerParamStateCO;
class TfrmSupplerendeOplysninger;

// One task of a split view's combo: a designation and its caption.
class TSOVisningsOpgave
{
public:
    TSOVisningsOpgave(supplerendeoplysninger::SupplOplDialogbetegnelse Betegnelse, const char *Titel);

    // The task of the designation; null for a designation that is no task.
    static std::unique_ptr<TSOVisningsOpgave> ForDialogbetegnelse(int Betegnelse);

    void saetDialogbetegnelse(TSupplerendeOplysningerParamStateCO *Param) const;
    QString titel() const { return FTitel; }
    supplerendeoplysninger::SupplOplDialogbetegnelse betegnelse() const { return FBetegnelse; }

private:
    supplerendeoplysninger::SupplOplDialogbetegnelse FBetegnelse;
    QString FTitel;
};

// A view's fixed description: one row of the views' table.
struct TSOVisningsBeskrivelse
{
    const char *Navn;
    int Fra; // the designations served, Fra to Til
    int Til;
    int FoersteOpgave; // the first task's designation of a split view; -1 for none
    const char *Titel;
    int Hjaelp;
    char Periode; // 'T' the task period, 'S' last year's figures, 'O' the task's, last year's and older
    bool Grupperet;
    int Noegle;
    bool EgneFremhaevet;
    unsigned Paneler; // the panels it shows, TSupplOplVisning::Panel
    unsigned Skjulte; // the panels it hides again
    bool PeriodeAktiv;
    int NyeLinier; // 1 allowed, 0 forbidden, -1 left off
    int VisAlle; // 1 or 0 sets visAlle; -1 leaves it
};

class TSupplOplVisning
{
public:
    // The choice bar's panels, left to right.
    enum Panel : unsigned {
        GaaTil = 1,
        Opgave = 2,
        Sted = 4,
        Periode = 8,
        AlleUdfyldte = 16,
        Niveau = 32,
        Ajour = 64,
        StedDeaktiveret = 128,
    };

    // The view of the parameters' designation with its work block; null for a designation without one.
    static std::unique_ptr<TSupplOplVisning> ForDialogbetegnelse(TSupplerendeOplysningerParamStateCO *Param);
    // The row of the designation; null without a view.
    static const TSOVisningsBeskrivelse *Beskrivelse(int Betegnelse);

    TSupplOplVisning(const TSOVisningsBeskrivelse &Beskrivelse, TSupplerendeOplysningerParamStateCO *Param);
    virtual ~TSupplOplVisning();
    TSupplOplVisning(const TSupplOplVisning &) = delete;
    TSupplOplVisning &operator=(const TSupplOplVisning &) = delete;

    // Fills the form once, after it was made.
    virtual void initDialog(TfrmSupplerendeOplysninger *Form);
    virtual void tilpasMenuer();
    virtual void tilpasDialog();
    virtual void tilpasKontrolbar();
    virtual void tilpasGrid();
    virtual void efterPeriodeSkift() { }

    int hjaelpKontekst() const { return FBeskrivelse.Hjaelp; }
    bool brugerSidsteAarsTal() const { return FBeskrivelse.Periode == 'S'; }
    bool erGrupperet() const { return FBeskrivelse.Grupperet; }
    QString titel() const;
    int noegleLayout() const { return FBeskrivelse.Noegle; }
    bool visEgneVaerdierFremhaevet() const { return FBeskrivelse.EgneFremhaevet; }
    bool erOpdelt() const { return FBeskrivelse.FoersteOpgave >= 0; }
    QString navn() const { return QString::fromLatin1(FBeskrivelse.Navn); }

    // A new strategy from the work block, the caller's.
    std::unique_ptr<TSOBatchStrategy> batchStrategi() const;
    TSupplOplArbejdsblok *arbejdsblok() const { return FArbejdsblok.get(); }
    TPeriodeStrategi *periodeStrategi() const { return FPeriodeStrategi.get(); }
    TfrmSupplerendeOplysninger *form() const { return FForm; }
    TSupplerendeOplysningerParamStateCO *parametre() const { return FParam; }
    const std::vector<std::unique_ptr<TSOVisningsOpgave>> &opgaver() const { return FOpgaver; }
    int aktuelOpgave() const { return FAktuelOpgave; }

    // The period combo closed up: a new period reads the grid again.
    void periodeSkiftet();
    // The task combo closed up with Indeks chosen.
    void skiftOpgave(int Indeks);
    // After a load: the latest update of the lines with a first value in the update-info panel.
    void HandleContentLoadedForGrupperede();

protected:
    // Stores the grid's pending row; false when it refused.
    bool gemAktuelLinie();

    const TSOVisningsBeskrivelse &FBeskrivelse;
    TSupplerendeOplysningerParamStateCO *FParam;
    TfrmSupplerendeOplysninger *FForm = nullptr;

private:
    void bygOpgaveliste();
    void tilpasPaneler();

    std::unique_ptr<TPeriodeStrategi> FPeriodeStrategi;
    std::unique_ptr<TSupplOplArbejdsblok> FArbejdsblok;
    std::vector<std::unique_ptr<TSOVisningsOpgave>> FOpgaver;
    int FAktuelOpgave = -1;
    int FPeriodeIndeks = 0;
};

// The I/S distribution: a column per partner, captioned with his property number and share.
class TSOVStamdataISFordeling : public TSupplOplVisning
{
public:
    using TSupplOplVisning::TSupplOplVisning;

    void tilpasGrid() override;
    void efterPeriodeSkift() override;
};
