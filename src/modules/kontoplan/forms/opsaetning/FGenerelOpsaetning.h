#pragma once

// The dialog "Generel opsætning": the general setup of the current district or of the selected property.
// A property inherits each value from its district until it sets its own; values set at the level shown
// are green. Changes are saved on a level change and on "L&uk".

#include <memory>
#include <vector>

#include "controls/Q27Dialog.h"

class QAction;
class QMenu;
class QPushButton;
class TGenerelOpsaetningSelectionController;
class TGenerelOpsaetningStateCO;
class TKOVEditSession;
class TKOVHintWindow;
class TKOVObjectController;
class TQ27ComboBox;
class TQ27GroupBox;
class TQ27RadioButton;
class TfmErrorPanel;

class TfrmGenerelOpsaetning : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 53030000;

    Q_INVOKABLE explicit TfrmGenerelOpsaetning(QWidget *Owner = nullptr);
    ~TfrmGenerelOpsaetning() override;

    TGenerelOpsaetningSelectionController *Kriterier() const { return FKriterier.get(); }
    TGenerelOpsaetningStateCO *Opsaetning() const { return FOpsaetning; }
    bool Aendret() const { return FAendret; }
    // The hint of "Vis ovenliggende" while it is shown; null otherwise.
    TKOVHintWindow *Hint() const { return FHint.get(); }

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27RadioButton *rbKreds = nullptr;
    TQ27RadioButton *rbEjendom = nullptr;
    TQ27GroupBox *gbKasseregistrering = nullptr;
    TQ27ComboBox *cmbKolonneSekvens = nullptr;
    TQ27ComboBox *cmbVisPosteringsTekst = nullptr;
    TQ27GroupBox *gbEfterposteringer = nullptr;
    TQ27ComboBox *cmbMomsforvalg = nullptr;
    TQ27GroupBox *gbKontoplan = nullptr;
    TQ27ComboBox *cmbVisKontoplan = nullptr;
    TQ27GroupBox *gbFakturering = nullptr;
    TQ27ComboBox *cmbKolonneraekkefoelge = nullptr;
    TQ27ComboBox *cmbVisKolonner = nullptr;
    TQ27GroupBox *gbProduktionsgren = nullptr;
    TQ27ComboBox *cmbVisProduktionsgren = nullptr;
    QPushButton *pbLuk = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QMenu *pmMain = nullptr;
    QAction *mniVisOvenliggende = nullptr;

    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;

private:
    // A combo with the pair of properties it shows.
    struct TValg
    {
        TQ27ComboBox *Combo;
        const char *Ejendom;
        const char *Kreds;
        // The items at 'K' are the first so many; 0: all.
        int KredsAntal = 0;
    };

    void Aabn();
    void Laes();
    // Shows the level's value of the combo, green when the level set it itself.
    void Fyld(const TValg &Valg);
    void FyldMomsforvalg();
    void ValgAendret(const TValg &Valg);
    void cmbMomsforvalgChange();
    // Saves when something was changed; False when the server refused.
    bool Gem();
    void NiveauKlik(QChar Niveau);
    void pbLukClick();
    void mniVisOvenliggendeClick();
    void SkjulHint();

    const TValg *ValgAf(const QObject *Combo) const;
    static void SaetBaggrund(TQ27ComboBox *Combo, bool Redigerbar);

    std::unique_ptr<TGenerelOpsaetningSelectionController> FKriterier;
    std::vector<TValg> FValg;
    std::unique_ptr<TKOVHintWindow> FHint;
    // Counted.
    TGenerelOpsaetningStateCO *FOpsaetning = nullptr;
    bool FAendret = false;
    bool FIFyldning = false;
    bool FOpdateringsret = false;
    bool FAabnet = false;
};

// Shows the dialog modally, owned by the main window; True when it ended with OK.
bool VisGenerelOpsaetning();
