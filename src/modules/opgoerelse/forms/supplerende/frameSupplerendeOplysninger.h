#pragma once

// The grid of supplementary-information lines that the statement pictures, the supplementary-information
// dialog and master-data screens embed: the items of its parameters read at once and cut into lines,
// each line saved when the user leaves it, with the questions the save raises (a fixed item's
// consequences in "Ret fast oplysning", a checked task), undo, delete, the value of the level above and
// who last changed an item. A saved change tells the outermost form, so that a picture recalculates.

#include <functional>
#include <memory>

#include <QColor>

#include "controls/Q27Frame.h"

class QAction;
class QLabel;
class QMenu;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TKOVRequestHandler;
class TOpdateringsTilstand;
class TQ27Grid;
class TQ27GridFokusController;
class TQ27VisOvenliggendeNiveau;
class TSOBatchStrategy;
class TSimpleFetchGridController;
class TSupplOplGridController;
class TSupplerendeOplysningBatchCO;
class TSupplerendeOplysningStateCO;
class TSupplerendeOplysningerParamStateCO;
class TSupplerendeOplysningerSelectionController;
class TfmErrorPanel;

class TfmSupplerendeOplysninger : public TframeQ27
{
    Q_OBJECT

public:
    static constexpr int GridHelpContext = 51070110;
    // wParam of the notice to the outermost form (message 1223) that supplementary information changed.
    static constexpr int SupplerendeAendretNotits = 1240;
    // The line was not saved; the task is locked; oplysning04 is not above oplysning03.
    static constexpr int ErrIkkeGemt = 1110005;
    static constexpr int ErrOpgaveLaast = 1110020;
    static constexpr int ErrOplysning04IkkeStoerre = 1111010;
    // Reference number only user types up to 20 may edit.
    static constexpr int BeskyttetReferencenummer = 639903;
    // Font of a value that belongs to the level shown, when the view asks for it.
    static inline const QColor EgenVaerdiFarve{0x00, 0x80, 0x00};
    // The grid's columns in their design order: the bits of a work block's column mask.
    static constexpr int KolonneAntal = 22;
    static QString KolonneEgenskab(int Indeks);

    explicit TfmSupplerendeOplysninger(QWidget *Parent = nullptr);
    ~TfmSupplerendeOplysninger() override;

    // Keeps the parameters (the owner's) and the panel, takes the batch strategy, and makes the
    // controllers and the confirmations. The lines are read by Genindlaes.
    void Opsaet(TSupplerendeOplysningerParamStateCO *Param, std::unique_ptr<TSOBatchStrategy> Strategi,
        TfmErrorPanel *Fejlpanel);
    // A statement picture's frame: parameters of its own for the picture's items of the task period at
    // the current property (district or national level without one), then Opsaet.
    void OpsaetForBillede(
        const QString &BilledKode, std::unique_ptr<TSOBatchStrategy> Strategi, TfmErrorPanel *Fejlpanel);
    // Lets go of the controllers; the owner calls it before it goes.
    void Afslut();

    void Genindlaes();
    // Genindlaes, then the cursor in column 1.
    void GenindlaesOgFoerste();
    // Shows the items of Oplysninger (a list of references, given back and freed) as lines.
    void VisLinier(TKOVObjectList *Oplysninger);
    // The item behind the current cell; null without a current line or on a heading.
    TSupplerendeOplysningStateCO *AktuelOplysning() const;
    TSupplerendeOplysningBatchCO *AktuelLinie() const;
    // Reads the line again for the parameters and shows it.
    void GenhentLinie(TSupplerendeOplysningBatchCO *Linie);
    void NulstilTjekketOpgave();
    // Saves the current line (after the edit session committed it, or for "&Slet"); a refusal raises
    // EKOVSaveException for the line.
    void GemAktuelLinie();
    // Pending edits stored, or none: the choices may change.
    bool KanGemmeAendringer();
    // Enables the pop-up menu's items for the current line.
    void OpdaterMenu();

    bool MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const;

    TSupplerendeOplysningerParamStateCO *parametre() const { return FParam; }
    TSupplerendeOplysningerSelectionController *valg() const { return FValg.get(); }
    TSupplOplGridController *fagController() const { return FFag.get(); }
    TOpdateringsTilstand *opdateringsTilstand() const { return FTilstand.get(); }
    TfmErrorPanel *fejlpanel() const { return FFejlpanel; }
    QColor egenFarve() const { return FEgenFarve; }
    void SetegenFarve(const QColor &Value) { FEgenFarve = Value; }
    bool nyeLinierTilladt() const { return FNyeLinier; }
    void SetnyeLinierTilladt(bool Value);
    // Run after every reload and after a line was read again.
    void SetefterGenindlaesning(std::function<void()> Value) { FEfterGenindlaesning = std::move(Value); }

    TQ27Grid *grSupplerendeOplysninger = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esSupplerendeOplysninger = nullptr;
    TQ27VisOvenliggendeNiveau *ovenliggende = nullptr;
    TQ27GridFokusController *gaaTil = nullptr;
    TKOVRequestHandler *reqRepositioner = nullptr;
    QMenu *pmSupplerendeOplysninger = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniOvenliggende = nullptr;
    QAction *mniAjour = nullptr;
    QAction *mniRegnemaskine = nullptr;
    // The update hint while it is shown.
    QLabel *hintAjour = nullptr;

    void mniNyClick();
    void mniSletClick();
    void mniFortrydClick();
    void mniOvenliggendeClick();
    void mniAjourClick();
    void mniRegnemaskineClick();

private:
    void OpretKolonner();
    void MarkerProduktionsgrenLinier();
    QChar NiveauBogstav() const;
    void KontrollerSamTal();
    void OvenliggendeLinie(TKOVForretningsKlasse *&Ovenliggende);
    void SkjulHint();

    TSupplerendeOplysningerParamStateCO *FParam = nullptr;
    // Parameters the frame made itself (OpsaetForBillede); one reference.
    TSupplerendeOplysningerParamStateCO *FEgneParam = nullptr;
    TfmErrorPanel *FFejlpanel = nullptr;
    std::unique_ptr<TSupplerendeOplysningerSelectionController> FValg;
    std::unique_ptr<TSupplOplGridController> FFag;
    std::unique_ptr<TSimpleFetchGridController> FHentning;
    std::unique_ptr<TOpdateringsTilstand> FTilstand;
    std::function<void()> FEfterGenindlaesning;
    QColor FEgenFarve{0, 0, 0};
    bool FNyeLinier = false;
};
