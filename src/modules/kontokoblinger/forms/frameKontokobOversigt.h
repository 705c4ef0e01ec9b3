#pragma once

// Declares TKontokobOversigtSelectionController and TfmKontokobOversigt: the account links of one level
// (national, district or property) valid in a period, with their creation, deletion and activation and a
// look at the level above.

#include <memory>

#include <QChar>

#include "controls/NiveauRamme.h"
#include "kovtools/KOVDate.h"
#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class TKOVEditSession;
class TKOVObjectController;
class TKontokoblingStateCO;
class TQ27Grid;
class TQ27RadioButton;
class TQ27VisOvenliggendeNiveau;
class TfmErrorPanel;

// The criteria of the overview: the level, the period and the active-only flag. Setting the level or the
// flag runs the callback (the frame's fetch).
class TKontokobOversigtSelectionController : public TKontoKoblingKriterier
{
public:
    using TKontoKoblingKriterier::TKontoKoblingKriterier;

    // Takes the period and the flag and starts at the property level when a member is chosen, else at
    // the district when there is one, else at the nation; no callback.
    void InitOversigt(const TKOVDate *FraDato, const TKOVDate *TilDato, bool KunAktive);
    // Raises ERangeError for a number that is no level.
    void SetAktueltNiveau(int Niveau);

    const TKOVDate *FraDato() const { return &FFraDato; }
    const TKOVDate *TilDato() const { return &FTilDato; }

private:
    TKOVDate FFraDato;
    TKOVDate FTilDato;
};

class TfmKontokobOversigt : public TfmNiveauRamme
{
    Q_OBJECT

public:
    explicit TfmKontokobOversigt(QWidget *Parent = nullptr);
    ~TfmKontokobOversigt() override;

    // The criteria, their period and the active-only flag; the level comes with VaelgNiveau.
    void Opsaet(const TKOVDate *FraDato, const TKOVDate *TilDato);
    // Checks the level's radio button ("L", "K" or "E"), which fetches its links; any other code does
    // nothing.
    void VaelgNiveau(QChar Niveau);
    void HentKoblinger();
    void OpdaterKontroller();

    TKontokobOversigtSelectionController *Kriterier() const { return FKriterier.get(); }
    TKontokoblingStateCO *AktuelKobling() const;
    bool HarOpdateringsret() const;

    void RedigerKontokobling();
    void NyKontokobling();
    void SletKontokobling();
    void VisOvenliggende();

    QLabel *lbPeriode = nullptr;
    QLabel *lbPeriodeTxt = nullptr;
    QToolBar *tbKontokobOversigt = nullptr;
    TQ27RadioButton *rbLand = nullptr;
    TQ27RadioButton *rbKreds = nullptr;
    TQ27RadioButton *rbEjendom = nullptr;
    TQ27RadioButton *rbVisAlle = nullptr;
    TQ27RadioButton *rbVisAktive = nullptr;
    TQ27Grid *grKontokobOversigt = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocKontokobOversigt = nullptr;
    TKOVEditSession *esKontokobOversigt = nullptr;
    TQ27VisOvenliggendeNiveau *ovKontokobOversigt = nullptr;

    QMenu *pmKontokobOversigt = nullptr;
    QAction *mniRedigerKontokobling = nullptr;
    QAction *mniNyKontokobling = nullptr;
    QAction *mniSletKontokobling = nullptr;
    QAction *mniVisOvenliggende = nullptr;
    QAction *tbRediger = nullptr;
    QAction *tbNy = nullptr;
    QAction *tbSlet = nullptr;

private:
    void OpretKolonner();
    bool MaaRedigere(const QString &Egenskab) const;
    // Removes the link's row when the link was deleted on the client.
    void FjernSlettet(TKontokoblingStateCO *Kobling);

    std::unique_ptr<TKontokobOversigtSelectionController> FKriterier;
};
