#pragma once

// Declares TBetalingsArterGridController and TfmBetalingsarter: the payment types of the district, or of
// the chosen property with those of its district that it takes ("Tilvalgt") and its own, kept by a user
// with write access at that level, and the kind of transfer the dialog hands back.

#include <memory>

#include <QChar>
#include <QString>

#include "controls/NiveauRamme.h"

class QAction;
class QMenu;
class TBetalingsArtStateCO;
class TKOVEditSession;
class TKOVError;
class TKOVObjectController;
class TKOVRequestHandler;
class TQ27Grid;
class TQ27GroupBox;
class TQ27KontoNr;
class TQ27Panel;
class TQ27RadioButton;
class TSimpleFetchGridController;
class TfmErrorPanel;

// The server side of the grid. The level follows the session: the property when one is chosen, else
// the district, else the nation (where there are no payment types).
class TBetalingsArterGridController : public TLinieGridController<TBetalingsArtStateCO>
{
public:
    // 'E', 'K' or 'L'; the level number 2, 1 or 0.
    static QChar NiveauTegn();
    static int Niveau();

    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;

protected:
    void Gem(TBetalingsArtStateCO *Linie) override;
    // The line takes the server's answer (at a property: the district's payment type it no longer takes),
    // or goes when nothing remains; a refusal arrives as EQ27ServerFejl with the line.
    void Slet(TBetalingsArtStateCO *Linie) override;
    int Noegle(const TBetalingsArtStateCO *Linie) override;
};

class TfmBetalingsarter : public TfmNiveauRamme
{
    Q_OBJECT

public:
    static constexpr int GridHelpContext = 51080100;
    static constexpr int OverfoerHelpContext = 51080110;
    static constexpr int DubletFejl = 1100046;
    // "Ov&erfør" of a payment type the property neither takes nor owns.
    static constexpr int IngenBetalingsartFejl = 1100044;
    // The mode in which the accounts may be edited.
    static constexpr int RedigerKonti = 3;
    // The index of the column "Tilvalgt", whose cells the frame fills.
    static constexpr int TilvalgtKolonne = 1;

    explicit TfmBetalingsarter(QWidget *Parent = nullptr);
    ~TfmBetalingsarter() override;

    // Keeps the mode, enables the transfer kinds (only payment types for the data import "frmIndlaesData",
    // none without transfer) and reads the list; without a property the column "Tilvalgt" is hidden.
    void Initialiser(QWidget *Owner, bool VaelgTilladt, int Tilstand);
    // Hides "Tilvalgt" without a property; answers the width taken from the grid.
    int TilpasKolonner();
    void Genlaes();
    void SetSkriveadgang(bool Value);
    void OpdaterKontroller();

    TBetalingsArtStateCO *AktuelBetalingsart() const;
    // The current payment type's number as text when the property takes or owns it; else empty.
    QString AktuelKode() const;
    // The code of the transfer kind chosen: AktuelKode, or "O", "R" or "I".
    QString ValgtKode() const;
    // A new number object (no owner) with the account of the current payment type when the property
    // takes or owns it; else null.
    TQ27KontoNr *AktuelKonto() const;
    // The account card of the current payment type's account.
    void VisKontokort();

    TQ27Grid *grBetalingsarter = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TQ27GroupBox *gbOverfoer = nullptr;
    TQ27RadioButton *raBetalingsart = nullptr;
    TQ27RadioButton *rabOmpostering = nullptr;
    TQ27RadioButton *rabRettelse = nullptr;
    TQ27RadioButton *rabInternOmsaetning = nullptr;
    TKOVObjectController *pocBetalingsArter = nullptr;
    TKOVEditSession *esBetalingsArter = nullptr;
    TKOVRequestHandler *reqSetGridPosition = nullptr;
    QMenu *pmBetalingsarter = nullptr;
    QAction *mniNyBetalingsart = nullptr;
    QAction *mniSletBetalingsart = nullptr;
    QAction *mniFortrydRettelse = nullptr;

private:
    void OpretKolonner();
    bool MaaRedigere(TBetalingsArtStateCO *Art, const QString &Egenskab) const;
    void LinieSkiftet();
    void GemEllerFravaelg(TBetalingsArtStateCO *Art);
    void NyBetalingsart();
    void SletBetalingsart();
    void FortrydRettelse();

    std::unique_ptr<TBetalingsArterGridController> FArter;
    std::unique_ptr<TSimpleFetchGridController> FHentning;
    int FTilstand = 0;
    bool FSkriveadgang = false;
    // erEjendomsNiveau of the current line when it became current or was last saved.
    bool FTilvalgt = false;
};
