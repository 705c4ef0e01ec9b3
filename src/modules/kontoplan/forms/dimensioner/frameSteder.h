#pragma once

// Declares TStederGridController and TfmSteder: the places of the national, district or property level,
// all of them or (at property level) those valid on a date, kept by a user with write access at the
// level shown; a value set at that level is green, and the level above can be looked at.

#include <memory>

#include "controls/NiveauRamme.h"

class QAction;
class QMenu;
class TKOVEditSession;
class TKOVError;
class TKOVObjectController;
class TKOVRequestHandler;
class TQ27Grid;
class TQ27Panel;
class TQ27RadioButton;
class TQ27VisOvenliggendeNiveau;
class TSimpleFetchGridController;
class TStederSelectionController;
class TStederStateCO;
class TfmErrorPanel;

// The server side of the grid: the places of the criteria's level, by number and start date.
class TStederGridController : public TLinieGridController<TStederStateCO>
{
public:
    explicit TStederGridController(TStederSelectionController *Kriterier);

    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;
    // A place of the criteria's level.
    TKOVForretningsKlasse *nytObjekt() override;

protected:
    void Gem(TStederStateCO *Linie) override;
    // A refusal arrives as EQ27ServerFejl with the place; the nation keeps a deleted place, marked.
    void Slet(TStederStateCO *Linie) override;
    int Noegle(const TStederStateCO *Linie) override;

private:
    TStederSelectionController *FKriterier;
};

class TfmSteder : public TfmNiveauRamme
{
    Q_OBJECT

public:
    static constexpr int TopHelpContext = 51070100;
    static constexpr int GridHelpContext = 51070110;
    // A place with the number and start date of another.
    static constexpr int DubletFejl = 1100048;
    // The index of the SE-number column, whose cells the frame fills.
    static constexpr int SeKolonne = 2;

    explicit TfmSteder(QWidget *Parent = nullptr);
    ~TfmSteder() override;

    // Takes the "Alle steder" flag and checks the level's radio button ("L", "K" or "E"), which reads its
    // list; any other character checks none and leaves the list empty.
    void Initialiser(bool AlleSteder, QChar Niveau);
    // Reads the list again from the start (the selection's callback).
    void Genlaes();
    void OpdaterKontroller();

    TStederSelectionController *Kriterier() const { return FKriterier.get(); }
    TStederStateCO *AktueltSted() const;
    bool HarSkriveadgang() const;
    // True once a place was deleted.
    bool Aendret() const { return FAendret; }
    // The row "Alle steder": a place without number.
    static bool ErAlleSteder(const TStederStateCO *Sted);

    TQ27Panel *panNiveau = nullptr;
    TQ27RadioButton *rbLand = nullptr;
    TQ27RadioButton *rbKreds = nullptr;
    TQ27RadioButton *rbEjendom = nullptr;
    TQ27RadioButton *rbAlle = nullptr;
    TQ27RadioButton *rbGaeldende = nullptr;
    TQ27Grid *grSteder = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocSteder = nullptr;
    TKOVEditSession *esSteder = nullptr;
    TKOVRequestHandler *reqSetGridPosition = nullptr;
    TKOVRequestHandler *reqGenlaesLinie = nullptr;
    TKOVRequestHandler *reqIndsaetAlleSteder = nullptr;
    TQ27VisOvenliggendeNiveau *ovenliggende = nullptr;
    QMenu *pmSteder = nullptr;
    QAction *mniNytSted = nullptr;
    QAction *mniSletsted = nullptr;
    QAction *mniVisOvenliggende = nullptr;
    QAction *mniFortrydRettelse = nullptr;

private:
    void OpretKolonner();
    bool MaaRedigere(TStederStateCO *Sted, const QString &Egenskab) const;
    void IndsaetAlleSteder();
    // Straks selects the line at once, not after the current message.
    void GenlaesOgVaelg(bool Straks = false);
    void HuskLinie(TStederStateCO *Sted);
    void NytSted();
    void SletSted();
    void FortrydRettelse();

    std::unique_ptr<TStederSelectionController> FKriterier;
    std::unique_ptr<TStederGridController> FSteder;
    std::unique_ptr<TSimpleFetchGridController> FHentning;
    bool FAlleSteder = false;
    bool FAendret = false;
    // The last line saved, with a reference of its own, selected again after the re-read.
    TStederStateCO *FSidstGemt = nullptr;
    // While "Nyt sted" stores the changed line, the list its save reads again is read by the command itself.
    bool FNytStedGemmer = false;
    bool FGenlaesFoerNytSted = false;
};
