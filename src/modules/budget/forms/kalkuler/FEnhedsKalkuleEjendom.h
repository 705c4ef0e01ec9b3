#pragma once

// Declares TfrmEnhedsKalkuleEjendom, "Ejendomskalkule": the property's own unit calculation of a production
// branch for the budget period. Its lines are corrected cell by cell and each correction is saved at once;
// "Slet udvalgte korrektioner" puts the current line back to the calculated values, and the comment is
// kept with the calculation. F7 and F8 step through the branches the property has a calculation of.

#include "modules/budget/forms/kalkuler/FEnhedsKalkuleSuper.h"

class QMenu;
class TEnhedsKalkuleEjendomStateCO;

class TfrmEnhedsKalkuleEjendom : public TfrmEnhedsKalkuleSuper
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 6015000;

    Q_INVOKABLE explicit TfrmEnhedsKalkuleEjendom(QWidget *Owner = nullptr);
    ~TfrmEnhedsKalkuleEjendom() override;

    // The branch's calculation for the budget column, modal over Owner.
    static void visEjendomskalkule(QWidget *Owner, int Produktionsgren, int AlternativNr, int StedNr,
        const TKOVDate *BudgetPeriodeFra, const TKOVDate *BudgetPeriodeTil, bool OpgaveLaast);

    TEnhedsKalkuleEjendomStateCO *Kalkule() const;

    void indlaesMedKriterier() override;
    // Saves the current line after a cell edit; the server's answer replaces the lines.
    void gemLinie();
    // "Slet udvalgte korrektioner": True when the corrections were deleted.
    bool sletKorrektioner();
    void mniSletUdvKorrektionerClick();
    void mniFortrydClick();
    void mniVisAjourfrtClick();
    // Stores the comment; False (the error shown) when it is refused.
    bool gemKalkule();
    void pbLukClick();

    QAction *mniSletUdvKorrektioner = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *Visinitdato1 = nullptr;
    QMenu *pmLinier = nullptr;
    QAction *pmiSletUdvKorrektioner = nullptr;
    QAction *pmiVisdetaljer = nullptr;
    QAction *pniVisalleVisanvendte = nullptr;
    QAction *pmiForrige = nullptr;
    QAction *pmiNaste = nullptr;
    QAction *pmiFortryd = nullptr;
    QAction *mniVisAjourfrt = nullptr;
    TKOVEditSession *esLinier = nullptr;

protected:
    TKOVObjectList *hentNavigering() override;
    void hentKalkule() override;
    std::optional<THoved> Hoved() const override;
    void Udskriv(bool Preview) override;
    bool KanVaelgeKonto() const override { return KanRette(); }
    // A picked account is a correction like a typed one: saved at once.
    void KontoValgt() override { gemLinie(); }
    bool KanSkifteDetaljer() const override;
    void opdaterNavigering() override;

private:
    void OpretMenuer();
    void OpretCelleRegler();
    // With update access and neither the calculation nor the budget task locked.
    bool KanRette() const;
    bool MaaRedigere(const TEnhedsKalkuleLinieStateCO *Linie, const QString &Egenskab) const;
    // Shows the lines of a read or a save, with the head.
    void VisSvar(TEnhedsKalkuleEjendomStateCO *Kalkule, TKOVObjectList *Linier);

    // The comment as the server last sent it, so that closing sends only a change.
    QString FGemtKommentar;
};
