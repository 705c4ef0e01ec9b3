#pragma once

// The dialog "Prisgrupper": the price groups valid at the end of the task period as the national, district
// or property level sees them, a page at a time; their values edited at the level shown (green where that
// level set them), new national groups made and copied, groups stopped and deleted. Opened from the menu, or
// from a statement line with start values that position it on the line's group and may fill in its rates or
// yes/no code.

#include <memory>

#include "modules/opgoerelse/forms/prisgrupper/FPrisGruppeDialog.h"

class QMenuBar;
class QToolBar;
class TPrisGruppeStartVaerdier;
class TPrisgruppeStateCO;
class TQ27NumEdit;

class TfrmPrisGrupper : public TfrmPrisGruppeDialog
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

    void UpdateControlStates() override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    TPrisgruppeStateCO *AktuelPrisgruppe() const;
    TThreadFetchGridController *Hentning() const { return FSider; }
    // A user of type 31 up to the write level edits only the start group.
    bool Begraenset() const { return FBegraenset; }
    bool MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const override;

    QMenuBar *mmPrisgrupper = nullptr;
    QAction *mniSletPrisgruppe = nullptr;
    QAction *mniStopPrisgruppe = nullptr;
    QAction *mniKursoversigt = nullptr;
    QToolBar *tbPrisgrupper = nullptr;
    TQ27NumEdit *edGaaTilPrisgruppe = nullptr;
    TQ27Grid *grPrisgrupper = nullptr;
    TKOVObjectController *pocPrisgrupper = nullptr;
    TKOVEditSession *esPrisgrupper = nullptr;
    TKOVRequestHandler *reqPrisgrupper = nullptr;

protected:
    void Leveret(int Art) override;
    void EfterCommit() override;

private:
    void OpretMenuer();
    void OpretKolonner();
    void NiveauValgt(int Niveau);
    void Genindlaes();
    void HentOverskrifter();
    void AnvendStartVaerdier();
    void SletVersion();
    void SletPrisgruppe();
    void StopPrisgruppe();
    void Overskrift();
    void Formler();
    void Kursoversigt();
    void GaaTil();

    // The caller's, alive while the dialog is shown.
    const TPrisGruppeStartVaerdier *FStartVaerdier = nullptr;
    std::unique_ptr<TKOVError> FFejl;
    bool FBegraenset = false;
    int FStartGruppe = 0;
    bool FFoersteIndlaesning = false;
    bool FGaaTilVenter = false;
    int FGaaTilNummer = 0;
};
