#pragma once

// The dialog "Prisgrupper": the price groups valid at the end of the task period as the national, district
// or property level sees them, a page at a time; their values edited at the level shown (green where that
// level set them), new national groups made and copied, groups stopped and deleted. Opened from the menu, or
// from a statement line with start values that position it on the line's group and may fill in its rates or
// yes/no code.

#include <memory>

#include "controls/Q27Dialog.h"

class QAction;
class QMenuBar;
class QPushButton;
class QToolBar;
class TKOVEditSession;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVRequestHandler;
class TPrisGruppeStartVaerdier;
class TPrisGrupperGridController;
class TPrisGrupperSelectionController;
class TPrisgruppeStateCO;
class TQ27Grid;
class TQ27NumEdit;
class TQ27RadioButton;
class TThreadFetchGridController;
class TfmErrorPanel;

class TfrmPrisGrupper : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51132000;
    // A line the grid controller refuses; the questions of deleting a version, stopping and deleting a
    // group; a version of another level.
    static constexpr int FejlAfvist = 1125001;
    static constexpr int SpoergSletVersion = 1125013;
    static constexpr int SpoergStop = 1125016;
    static constexpr int SpoergSletPrisgruppe = 1125018;
    static constexpr int FejlAndetNiveau = 1125020;

    Q_INVOKABLE explicit TfrmPrisGrupper(QWidget *Owner = nullptr);
    ~TfrmPrisGrupper() override;

    // Shows the dialog modally and frees it. StartVaerdier (the caller's, may be null) position it on a
    // group and may fill in values; a SkriveAdgang other than -1 replaces the dialog's write level; Fejl
    // (may be null) is shown once the first page is read.
    static int VisPrisGrupper(
        QWidget *Owner, const TPrisGruppeStartVaerdier *StartVaerdier, int SkriveAdgang, const TKOVError *Fejl);
    void Initialiser(const TPrisGruppeStartVaerdier *StartVaerdier, const TKOVError *Fejl);

    int GetSkriveAdgang() const override;
    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    TPrisgruppeStateCO *AktuelPrisgruppe() const;
    TPrisGrupperSelectionController *Valg() const { return FValg.get(); }
    TThreadFetchGridController *Hentning() const { return FHentning.get(); }
    // A user of type 31 up to the write level edits only the start group.
    bool Begraenset() const { return FBegraenset; }
    // Whether the cell may be edited at the level shown.
    bool MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const;

    QMenuBar *mmPrisgrupper = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniSletPrisgruppe = nullptr;
    QAction *mniKopi = nullptr;
    QAction *mniStopPrisgruppe = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniSletVersion = nullptr;
    QAction *mniOverskrift = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniFormler = nullptr;
    QAction *mniKursoversigt = nullptr;
    QToolBar *tbPrisgrupper = nullptr;
    TQ27NumEdit *edGaaTilPrisgruppe = nullptr;
    TQ27RadioButton *rbEjendom = nullptr;
    TQ27RadioButton *rbKreds = nullptr;
    TQ27RadioButton *rbLand = nullptr;
    TQ27Grid *grPrisgrupper = nullptr;
    TfmErrorPanel *errPanel = nullptr;
    QPushButton *pbOk = nullptr;
    TKOVObjectController *pocPrisgrupper = nullptr;
    TKOVEditSession *esPrisgrupper = nullptr;
    TKOVRequestHandler *reqPrisgrupper = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void OpretMenuer();
    void OpretKolonner();
    void NiveauValgt(int Niveau);
    void Genindlaes();
    void Leveret(int Art);
    void HentOverskrifter();
    void AnvendStartVaerdier();
    void EfterCommit();
    // Redraws the row of a line whose error is shown, and the commands' states.
    void GentegnFejlRaekke(TKOVForretningsKlasse *Obj);
    void FoerRaekkeskift();
    bool Spoerg(int Kode, const QStringList &Argumenter) const;
    void Ny();
    void Fortryd();
    void SletVersion();
    void SletPrisgruppe();
    void StopPrisgruppe();
    void Overskrift();
    void Formler();
    void Kursoversigt();
    void GaaTil();
    void pbOkClick();

    std::unique_ptr<TPrisGrupperSelectionController> FValg;
    std::unique_ptr<TPrisGrupperGridController> FGrid;
    std::unique_ptr<TThreadFetchGridController> FHentning;
    // The caller's, alive while the dialog is shown.
    const TPrisGruppeStartVaerdier *FStartVaerdier = nullptr;
    std::unique_ptr<TKOVError> FFejl;
    int FSkriveAdgang = -1;
    bool FBegraenset = false;
    int FStartGruppe = 0;
    bool FFoersteIndlaesning = false;
    bool FGaaTilVenter = false;
    int FGaaTilNummer = 0;
    // The panel's errors stay through the next change of row.
    bool FBevarFejl = false;
    bool FPlaceret = false;
};
