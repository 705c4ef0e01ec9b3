#pragma once

// Declares TSamleProdGrenGridController and TfmSamleProdgrene: the intervals of production-branch
// numbers that one collective production branch stands for, at the level it was opened for, with their
// creation and deletion; when the user finishes, the loaded production branches that the old and the
// new intervals cover are refreshed, so their "Indgår i" shows the new membership.

#include <functional>
#include <memory>

#include "controls/NiveauRamme.h"
#include "controls/Q27Frame.h"
#include "modules/kontoplan/forms/kontoplan/IntervalListe.h"

class QAction;
class QLabel;
class QMenu;
class TKOVEditSession;
class TKOVObjectController;
class TKOVRequestHandler;
class TProduktionsgrenStateCO;
class TQ27Grid;
class TSamleProduktionsgrenStateCO;
class TSamleProduktionsgrensIntervalStateCO;
class TSimpleFetchGridController;
class TfmErrorPanel;

// The server side of the intervals grid, in the current district and property.
class TSamleProdGrenGridController : public TLinieGridController<TSamleProduktionsgrensIntervalStateCO>
{
public:
    TSamleProdGrenGridController();
    ~TSamleProdGrenGridController() override;

    // The intervals of the collective branch that branch Noegle belongs to, ascending by first number;
    // read again while the session is re-created under it. Replaces the head.
    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;
    // Two intervals may start at the same number; the server decides.
    bool tjekDubletter() override;

    // The head of the collective branch last read; null before the first read.
    TSamleProduktionsgrenStateCO *Hoved() const { return FHoved; }

protected:
    void Gem(TSamleProduktionsgrensIntervalStateCO *Linie) override;
    // The interval goes on the client too; a refusal arrives as EQ27ServerFejl with the interval.
    void Slet(TSamleProduktionsgrensIntervalStateCO *Linie) override;
    int Noegle(const TSamleProduktionsgrensIntervalStateCO *Linie) override;

private:
    // One reference.
    TSamleProduktionsgrenStateCO *FHoved = nullptr;
};

class TfmSamleProdgrene : public TframeQ27
{
    Q_OBJECT

public:
    // Receives a re-read production branch to put in place of the row of its number.
    using TErstat = std::function<void(TProduktionsgrenStateCO *Produktionsgren)>;

    static constexpr int GridHelpContext = 51060100;

    explicit TfmSamleProdgrene(QWidget *Parent = nullptr);
    ~TfmSamleProdgrene() override;

    // Reads the intervals of collective branch Nummer for Niveau (0 national, 1 district, 2 property).
    void Initialiser(int Nummer, int Niveau);
    // "OK": stores the current row and, when that succeeds, refreshes the production branches; False
    // when the row could not be stored.
    bool Afslut();
    void SetErstat(TErstat Erstat) { FErstat = std::move(Erstat); }
    // Enables the menu items for the level's rights, the current line and the passive flag.
    void OpdaterMenu();

    bool Aendret() const { return FAendret; }
    bool Passiv() const { return FPassiv; }
    int Nummer() const { return FNummer; }
    TSamleProduktionsgrensIntervalStateCO *AktuelLinie() const;
    TSamleProdGrenGridController *Intervaller() const { return FIntervaller.get(); }

    QLabel *lblSamleProdGren = nullptr;
    TQ27Grid *grSamleProduktionsgrene = nullptr;
    TfmErrorPanel *errPanel = nullptr;
    TKOVObjectController *pocSamleProdgrene = nullptr;
    TKOVEditSession *esSamleProdGrene = nullptr;
    TKOVRequestHandler *reqSetGridPosition = nullptr;
    QMenu *pmSamleProdgrene = nullptr;
    QAction *mniOpret = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniSletLinie = nullptr;

private:
    void OpretKolonner();
    bool HarNiveauAdgang() const;
    bool MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const;
    void HuskIntervaller();
    void OpdaterProduktionsgrene();
    void Opret();
    void SletLinie();
    void Fortryd();

    std::unique_ptr<TSamleProdGrenGridController> FIntervaller;
    std::unique_ptr<TSimpleFetchGridController> FHentning;
    TIntervalList FIntervalListe;
    TErstat FErstat;
    int FNummer = 0;
    int FNiveau = 0;
    bool FAendret = false;
    bool FAfslutter = false;
    bool FPassiv = false;
};
