#pragma once

// Declares TProdGrenGridController and TfrmProduktionsgrene: the production branches of the national,
// district or property level beside the tree of their headings, with creation, change, activation,
// deletion and the overlying level's value; in attach mode the national list whose "Anvendt" ticks
// attach branches to a standard property.

#include <memory>

#include "controls/NiveauRamme.h"

class QAction;
class QMenu;
class QTreeWidgetItem;
class TDriftsgrenStateCO;
class TKOVEditSession;
class TKOVError;
class TKOVObjectController;
class TKOVRequestHandler;
class TKOVTreeView;
class TOverskriftsRetter;
class TProduktionsgrenStateCO;
class TProduktionsgrensOverskriftsController;
class TQ27Grid;
class TQ27Panel;
class TQ27RadioButton;
class TQ27VisOvenliggendeNiveau;
class TSelectionController;
class TThreadFetchGridController;
class TfmErrorPanel;

// The server side of the production-branch grid at the selection's level. In attach mode the attached
// branches (the caller's list, not owned) are read as used.
class TProdGrenGridController : public TKlasseGridController<TProduktionsgrenStateCO>
{
public:
    TProdGrenGridController(TSelectionController *Valg, TKOVObjectList *Tilknyttede);

    int KeyValue(TKOVForretningsKlasse *Obj) override;
    // A page from the number (all when Antal is -1 or only used ones are listed), ascending; read again
    // while the session is re-created under it. Runs on the fetch thread.
    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;
    using TFagImplGridController::gemPaaServer;
    // At the selection's level: a change of an entry of a level above makes the level's own entry.
    void gemPaaServer(TKOVForretningsKlasse *Obj) override;
    using TFagImplGridController::sletPaaServer;
    // The line takes the entry that applies afterwards; a refusal arrives as EQ27ServerFejl.
    void sletPaaServer(TKOVForretningsKlasse *Obj) override;
    // Asks "Bekræft" for several lines, a collective branch, or one line of a user of type 30 to 85.
    bool maaSlette(TKOVObjectList *Markerede) override;
    // Only the name, below the national level, when the shown level set it.
    bool ErSatPaaNiveau(TKOVForretningsKlasse *Obj, const QString &Egenskab) const;

private:
    TSelectionController *FValg;
    TKOVObjectList *FTilknyttede;
};

class TfrmProduktionsgrene : public TfmNiveauRamme
{
    Q_OBJECT

public:
    static constexpr int VenstrePanelHelpContext = 51040100;
    static constexpr int TopPanelHelpContext = 51040110;
    static constexpr int GridPanelHelpContext = 51040130;
    // A number another loaded line holds.
    static constexpr int ErrDubletNummer = 1100049;

    explicit TfrmProduktionsgrene(QWidget *Parent = nullptr);
    ~TfrmProduktionsgrene() override;

    // Attach mode: set before OnCreate. Neither is owned; the list is the caller's and kept up to date.
    void Setdriftsgren(TDriftsgrenStateCO *Driftsgren) { FDriftsgren = Driftsgren; }
    TDriftsgrenStateCO *driftsgren() const { return FDriftsgren; }
    void SetdriftsgrenTilknyttedePgrene(TKOVObjectList *Liste) { FTilknyttede = Liste; }
    TKOVObjectList *driftsgrenTilknyttedePgrene() const { return FTilknyttede; }

    // Makes the controllers and reads the list at Niveau (0..2, 3 the best available).
    void OnCreate(QWidget *Owner, int Niveau);
    void OnDestroy();

    // The selection changed: headings and grid read again for it.
    void KriterierAendret();
    void rbNiveauClick(QObject *Sender);
    void rbVisClick(QObject *Sender);
    void OpdaterKontroller();
    bool HarSkriveAdgang() const;
    // Stores the current object and saves the edit session; False when either fails.
    bool GemAendringer();
    // Puts Produktionsgren in place of the loaded row of its number; nothing without such a row.
    void ErstatLinie(TProduktionsgrenStateCO *Produktionsgren);
    void GaaTilLinie(int Nummer);

    TProduktionsgrenStateCO *AktuelLinie() const;
    TProduktionsgrensOverskriftsController *Overskrifter() const { return FOverskrifter.get(); }
    TSelectionController *Valg() const { return FValg.get(); }
    TThreadFetchGridController *Hentning() const { return FHentning.get(); }
    TProdGrenGridController *Grene() const { return FGrene.get(); }
    bool Tilknytning() const { return FTilknytning; }
    // Set when the user ran the delete command.
    bool Aendret() const { return FAendret; }

    TKOVTreeView *tvOverskrifter = nullptr;
    TQ27Panel *pnlVenstre = nullptr;
    TQ27Panel *pnlTop = nullptr;
    TQ27Panel *pnlGrid = nullptr;
    TQ27RadioButton *rbLand = nullptr;
    TQ27RadioButton *rbKreds = nullptr;
    TQ27RadioButton *rbEjendom = nullptr;
    TQ27RadioButton *rbVisAlle = nullptr;
    TQ27RadioButton *rbVisAnvendte = nullptr;
    TQ27Grid *grProduktionsgrene = nullptr;
    TfmErrorPanel *errPanel = nullptr;
    TKOVObjectController *pocProdgrene = nullptr;
    TKOVEditSession *esProdGrene = nullptr;
    TKOVRequestHandler *reqSetProdGrenGridPos = nullptr;
    TQ27VisOvenliggendeNiveau *ovenliggende = nullptr;

    QMenu *pmProdGrenGrid = nullptr;
    QAction *mniOpretPgren = nullptr;
    QAction *mniSletLinier = nullptr;
    QAction *mniVisOvenliggende = nullptr;
    QAction *mniFortrydRettelser = nullptr;
    QMenu *pmTreeView = nullptr;
    QAction *mniRetOverskriftstekst = nullptr;
    QAction *mniRedigerOverskrifter = nullptr;
    QAction *mniUdfoldLinie = nullptr;
    QAction *mniUdfoldAlleLinier = nullptr;
    QAction *mniSammenfoldLinie = nullptr;
    QAction *mniSammenfoldAlleLinier = nullptr;

private:
    void OpretKolonner();
    void StartVisAnvendte();
    bool MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const;
    void EfterCommit();
    void OpretPgren();
    void SletLinier();
    void FortrydRettelser();
    void VisOvenliggendeVaerdi();
    void HentOvenliggende(TKOVForretningsKlasse *&Ovenliggende);
    // The grid's row is stored before the user leaves the heading; no change while that fails or errors
    // are shown.
    bool MaaSkifteOverskrift();
    void OverskriftValgt(QTreeWidgetItem *Node);
    void RetOverskriftstekst();
    // Saves the text typed in place as the shown level's own.
    void OverskriftRettet(QTreeWidgetItem *Node, const QString &Tekst);
    void RedigerOverskrifter();

    TDriftsgrenStateCO *FDriftsgren = nullptr;
    TKOVObjectList *FTilknyttede = nullptr;
    std::unique_ptr<TProduktionsgrensOverskriftsController> FOverskrifter;
    std::unique_ptr<TSelectionController> FValg;
    std::unique_ptr<TProdGrenGridController> FGrene;
    std::unique_ptr<TThreadFetchGridController> FHentning;
    bool FTilknytning = false;
    bool FOpretter = false;
    bool FAendret = false;
    bool FUndertrykKlik = false;
    // Set while the frame changes the tree itself.
    bool FTraeSkift = false;
    // The in-place rename of the tree's headings; the tree owns it.
    TOverskriftsRetter *FRetter = nullptr;
};
