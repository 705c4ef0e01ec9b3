#pragma once

// Declares TMomsGridController and TfmMoms: the VAT rates (national data), listed whole, current ones
// or all, and kept by a user with write access to the national level.

#include <memory>

#include <QPointer>

#include "controls/NiveauRamme.h"

class QAction;
class QMenu;
class TKOVEditSession;
class TKOVError;
class TKOVObjectController;
class TKOVRequestHandler;
class TMomsSatsStateCO;
class TMomsSelectionController;
class TQ27Grid;
class TQ27Panel;
class TQ27RadioButton;
class TSimpleFetchGridController;
class TfmErrorPanel;

// The server side of the grid: every VAT rate, or those that apply now, by code and start date.
class TMomsGridController : public TLinieGridController<TMomsSatsStateCO>
{
public:
    explicit TMomsGridController(TMomsSelectionController *Kriterier);

    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;

protected:
    void Gem(TMomsSatsStateCO *Linie) override;
    // A refusal arrives as EQ27ServerFejl with the rate; a deleted rate is deleted on the client too.
    void Slet(TMomsSatsStateCO *Linie) override;
    int Noegle(const TMomsSatsStateCO *Linie) override;

private:
    TMomsSelectionController *FKriterier;
};

class TfmMoms : public TfmNiveauRamme
{
    Q_OBJECT

public:
    static constexpr int TopHelpContext = 51090100;
    static constexpr int GridHelpContext = 51090110;
    // A rate with the code and start date of another.
    static constexpr int DubletFejl = 1100046;

    explicit TfmMoms(QWidget *Parent = nullptr);
    ~TfmMoms() override;

    // The national write access decides the grid's new line and the menu; then the current rates are read.
    void Initialiser();
    // The dialog's panel, where the frame shows its errors.
    void SetErrorPanel(TfmErrorPanel *Panel);
    // 0 the column "Forvalg", 1 "Momskode"; another value leaves the cursor where it is.
    void FokusKolonne(int Kolonne);
    // Reads the list again from the start.
    void Genlaes();
    void OpdaterKontroller();

    TMomsSelectionController *Kriterier() const { return FKriterier.get(); }
    TMomsSatsStateCO *AktuelSats() const;
    bool HarSkriveadgang() const;

    TQ27Panel *panVis = nullptr;
    TQ27RadioButton *rbVisGaeldende = nullptr;
    TQ27RadioButton *rbVisAlle = nullptr;
    TQ27Grid *grMoms = nullptr;
    TKOVObjectController *pocMoms = nullptr;
    TKOVEditSession *esMoms = nullptr;
    TKOVRequestHandler *reqSetGridPosition = nullptr;
    QMenu *pmMoms = nullptr;
    QAction *mniNyMoms = nullptr;
    QAction *mniSletMoms = nullptr;
    QAction *mniFortrydRettelse = nullptr;

private:
    void OpretKolonner();
    bool MaaRedigere(TMomsSatsStateCO *Sats, const QString &Egenskab) const;
    void NyMoms();
    void SletMoms();
    void FortrydRettelse();

    std::unique_ptr<TMomsSelectionController> FKriterier;
    std::unique_ptr<TMomsGridController> FSatser;
    std::unique_ptr<TSimpleFetchGridController> FHentning;
    QPointer<TfmErrorPanel> FErrorPanel;
};
