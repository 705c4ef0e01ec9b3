#pragma once

// The dialog "Feltoverspring": which entry fields the cursor skips in cash-book entry (kind 1) or invoice
// entry (kind 2), per district and property and per entry context. One row per field, one column per
// context; "J" skips the field, "N" or blank does not, and a field that a context lacks is blank and
// cannot be edited. A committed row is saved at once; values set at the level shown are green.

#include <memory>

#include <QString>
#include <QStringList>

#include "controls/Q27Dialog.h"

class QAction;
class QMenu;
class QPushButton;
class TFeltOverspringStateCO;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TOverspringSelectionController;
class TQ27Grid;
class TQ27RadioButton;
class TQ27VisOvenliggendeNiveau;
class TfmErrorPanel;

class TfrmFeltOverspring : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 53010000;
    // A value other than "J", "N" or blank.
    static constexpr int UgyldigVaerdi = 1610128;

    // Art 1 cash-book entry, 2 invoice entry; the caption is "Feltoverspring" followed by CaptionTillaeg.
    Q_INVOKABLE explicit TfrmFeltOverspring(
        QWidget *Owner = nullptr, int Art = 1, const QString &CaptionTillaeg = QString());
    ~TfrmFeltOverspring() override;

    TOverspringSelectionController *Kriterier() const { return FKriterier.get(); }
    // The names of the entry contexts of the first list.
    const QStringList &KolonneNavne() const { return FKolonneNavne; }
    TFeltOverspringStateCO *AktuelFelt() const;

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    // Escape, also from the editing grid: the row not yet stored is thrown away and the dialog closes as
    // "L&uk" does, since every row committed before is stored already.
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    TQ27RadioButton *rbKreds = nullptr;
    TQ27RadioButton *rbEjendom = nullptr;
    TQ27Grid *grOverspring = nullptr;
    QPushButton *pbLuk = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QMenu *pmMain = nullptr;
    QAction *mniVisOvenliggende = nullptr;
    QAction *mniFortrydRettelser = nullptr;
    TQ27VisOvenliggendeNiveau *ovenliggende = nullptr;

    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void OpretKolonner();
    void Aabn();
    void Laes();
    void TilfoejKontekstKolonner();
    void NiveauKlik(QChar Niveau);
    void GemFelt();
    void mniFortrydRettelserClick();
    void pbLukClick();
    // The district's setting in the current row's place, with one reference; null when there is none.
    TKOVForretningsKlasse *KredsensFelt();

    // The context of a grid column's design index; -1 for "Felt".
    static int Kontekst(int DesignIndex) { return DesignIndex - 1; }
    bool MaaRedigere(TFeltOverspringStateCO *Felt, int Kontekst) const;

    std::unique_ptr<TOverspringSelectionController> FKriterier;
    int FArt;
    QStringList FKolonneNavne;
    // The district-level list of "Vis ovenliggende", read once.
    TKOVObjectList *FKredsListe = nullptr;
    // A first read was made: level changes read at once from then on.
    bool FLaest = false;
    bool FKolonnerLavet = false;
    bool FAabnet = false;
    bool FOpdateringsret = false;
};

// Show the dialog of cash-book or invoice entry modally, owned by the main window. On OK the system
// object's kept settings of that kind are dropped, so that the entry screens read them again. True on OK.
bool VisOverspringKasseregistrering();
bool VisOverspringFakturering();
