#pragma once

// "Dataoverførsel individuel": the property's own posting rules of the first-generation data transfer (a
// company's goods text to an account with its VAT, quantity and sum codes), shown with the rules of the
// levels above that apply to the property; a value set for the property alone is green. A rule is saved
// when its row is left; a rule inherited from above and changed is saved as the property's own. The codes
// of the district's fixed-codes mailbox (3771/4002) are never typed: they are emptied when its rule is
// edited.

#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TKOVRequestHandler;
class TKonteringsreglStateCO;
class TQ27Grid;
class TQ27KontoNr;
class TfmErrorPanel;

class TfrmDataoverforselIndividuel : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51122700;

    Q_INVOKABLE explicit TfrmDataoverforselIndividuel(QWidget *Owner = nullptr);
    ~TfrmDataoverforselIndividuel() override;

    // The rules of Varetekst (all of the property's for an empty text) as the delivery Noegle names them,
    // read once the screen shows; Konto stays the caller's. Answers the modal result.
    static int Vis(QWidget *Owner, const QString &Varetekst, TQ27KontoNr *Konto, int Noegle);

    // Remembers what Vis is given and posts the list's reading.
    void Forbered(const QString &Varetekst, TQ27KontoNr *Konto, int Noegle);
    void LaesListe();
    void Ny();
    void Slet();
    void Fortryd();
    void VaelgKonto();
    void VaelgHjaelpetekst();
    void VisVaredeltekster();
    void Ok();

    TKonteringsreglStateCO *AktuelRegel() const;
    // The update right at property level.
    static bool MaaRette();
    QString StandardVirksomhed() const { return FStandardVirksomhed; }
    QString FasteKoderVirksomhed() const { return FFasteKoderVirksomhed; }
    void UpdateControlStates() override;
    // Esc, also in a cell: the typed row is stored as leaving it does, and the screen closes once it is.
    void reject() override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QLabel *lbTitel = nullptr;
    QPushButton *btnKontoplan = nullptr;
    QPushButton *btnHjaelpetekst = nullptr;
    QPushButton *btnVaredeltekster = nullptr;
    QPushButton *btnFortryd = nullptr;
    TQ27Grid *gMain = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnHjaelp = nullptr;
    QMenu *pmMain = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniHjaelpetekst = nullptr;
    QAction *mniVaredeltekster = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;

    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;
    TKOVRequestHandler *reqListe = nullptr;

private:
    void OpretMenu();
    void OpretGrid();
    void InitierNyRegel(TKonteringsreglStateCO *Regel);
    bool MaaRedigereFelt(TKonteringsreglStateCO *Regel, const QString &Egenskab) const;
    void NyVaerdi(TKonteringsreglStateCO *Regel, const QString &Egenskab);
    void TilfoejSortering();
    void Gem();

    QString FVaretekst;
    TQ27KontoNr *FKonto = nullptr;
    int FNoegle = 0;
    QString FStandardVirksomhed;
    QString FFasteKoderVirksomhed;
};
