#pragma once

// "Kundesegment - kontering": for a general account and a customer segment, the account the automatic
// posting uses instead when the customer belongs to the segment. The rules are listed by the two accounts
// and the chosen segments (the current property's at first, changed through "Vælg Kundesegment"); a row left
// is saved at once, "Slet kontering" deletes the current rule on the server.

#include "controls/Q27Dialog.h"

class QAction;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QShowEvent;
class TKOVEditSession;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TKundesegmentKonteringStateCO;
class TQ27Grid;
class TQ27KontoNrEdit;
class TQ27SelectBox;
class TfmErrorPanel;

class TfrmSegmentKontering : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51170100;

    // Made, initialised and read for the current property: main's menu makes the screen by its constructor.
    Q_INVOKABLE explicit TfrmSegmentKontering(QWidget *Owner = nullptr);
    ~TfrmSegmentKontering() override;

    static int Vis(QWidget *Owner);

    // The text of the segment choice: none empty, one its name, more the first's name and their count.
    static QString ValgTekst(const TKOVObjectList *Valgte);

    TKundesegmentKonteringStateCO *AktuelKontering() const;
    const TKOVObjectList *AlleSegmenter() const { return FAlle; }
    const TKOVObjectList *ValgteSegmenter() const { return FValgte; }
    bool MaaSkrive() const;

    void Soeg();
    void VaelgSegmenter();
    void NyKontering();
    void SletKontering();
    void Fortryd();
    void GaaTilKonto();
    void Kontoplan();
    void Luk();

    QMenuBar *mmMenu = nullptr;
    QAction *mniNyKontering = nullptr;
    QAction *mniSletKontering = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniGaaTilKonto = nullptr;
    QAction *mniSoeg = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniContextHelp = nullptr;
    QAction *mniAKHjaelp = nullptr;
    QAction *mniOm = nullptr;
    QMenu *pmKontering = nullptr;
    QAction *pmiNyKontering = nullptr;
    QAction *pmiSletKontering = nullptr;
    QAction *pmiFortryd = nullptr;

    QGroupBox *gbFilter = nullptr;
    TQ27KontoNrEdit *edGenerelKonto = nullptr;
    TQ27SelectBox *sbKundesegment = nullptr;
    TQ27KontoNrEdit *edSegmentKonto = nullptr;
    QPushButton *btnSoeg = nullptr;
    QGroupBox *gbGaaTil = nullptr;
    TQ27KontoNrEdit *edGaaTilKonto = nullptr;
    TQ27Grid *grKontering = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnFortryd = nullptr;
    QPushButton *btnLuk = nullptr;

    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    void reject() override;

protected:
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;

private:
    void OpretMenuer();
    void OpretKolonner();
    void Initialiser();
    void Gem();
    void VisSessionsfejl(TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled);
    void NyKontoVaerdi(TKOVForretningsKlasse *Obj, const QString &Egenskab);
    // Stores the current row and commits it; false when it was refused (the error shown).
    bool GemAktuelRaekke();

    // Both own a reference on each segment.
    TKOVObjectList *FAlle = nullptr;
    TKOVObjectList *FValgte = nullptr;
    bool FSoegt = false;
    bool FLukker = false;
};
