#pragma once

// The VAT statement grid: the VAT returns of the current property side by side, one column per return
// after the captions, one row per field of a return and per VAT line of the text catalogue. The frame
// shows, formats and stores the cells and recalculates the VAT payable line; saving, locking and
// transferring are its owner's.

#include <functional>

#include "controls/Q27Frame.h"

class QMenu;
class QAction;
class QVariant;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectList;
class TKOVPersistentObjectController;
class TKOVRequestHandler;
class TMomsOpgoerelseParameter;
class TMomsTilsvarStateCO;
class TObjectColumn;
class TQ27Grid;

class TfmMomsOpgoerelse : public TframeQ27
{
    Q_OBJECT

public:
    using TPostCommit = std::function<void()>;

    // The VAT payable line and the line after it, which the server computes.
    static constexpr int TilsvarLinie = 699;
    static constexpr int SumLinie = 900;

    explicit TfmMomsOpgoerelse(QWidget *Parent = nullptr);
    ~TfmMomsOpgoerelse() override;

    // Forgets both lists (without releasing them) and every change; editable again, no callback.
    void Nulstil();
    void Initialiser(TPostCommit PostCommit);
    // Takes over the elements of each list given (the list is emptied and freed).
    void SaetLister(TKOVObjectList *AngivelsesListe, TKOVObjectList *TekstListe, bool Redigerbar);
    // Columns from the held returns, then the rows; the sums per SE number are never editable.
    void OpbygGrid(bool VisAlle, bool SumPrSENr);
    // Releases both lists with their elements.
    void FrigivLister();

    TKOVObjectList *Angivelser();
    TKOVObjectList *Momstekster();
    TMomsTilsvarStateCO *Angivelse(int Index);
    // Column 1 is the first return; 0 the captions. Row 1 is the first row.
    int AktuelKolonne() const;
    int AktuelRaekke() const;
    void SaetKolonne(int Kolonne);
    void SaetRaekke(int Raekke);
    int AntalKolonner() const;
    bool ErRaekkeAendret() const;
    void NulstilRaekkeAendret();
    void MarkerRaekkeAendret();
    void GemAktuelCelle();
    void GentegnKolonne(int Kolonne);
    void GentegnAktuelKolonne();
    void GentegnSted();
    void FokuserGrid();
    void FokuserFoersteCelle();
    // Throws the unsaved edits away and shows the returns as they were.
    void Fortryd();

    bool Aendret() const { return FAendret; }
    void SetAendret(bool Value) { FAendret = Value; }
    int AendretKolonne() const { return FAendretKolonne; }
    void SetAendretKolonne(int Value) { FAendretKolonne = Value; }
    bool Redigerbar() const { return FRedigerbar; }

    // What a cell shows and whether it may be edited; public for the tests of the rules.
    QVariant Vaerdi(const TMomsOpgoerelseParameter *Raekke, TMomsTilsvarStateCO *Angivelse) const;
    bool MaaRedigeres(const TMomsOpgoerelseParameter *Raekke, TMomsTilsvarStateCO *Angivelse) const;

    TQ27Grid *grMomsOpgoerelse;
    TKOVPersistentObjectController *pocMain;
    TKOVEditSession *esMain;
    TKOVRequestHandler *reqFocusGrid;
    QMenu *pmMomsOpgoerelse;
    QAction *Ny1;

private:
    TMomsTilsvarStateCO *KolonnensAngivelse(int Kolonne);
    int GridKolonne(int Kolonne) const;
    void TilpasCelle(TKOVForretningsKlasse *Obj, TObjectColumn *Kolonne);
    void GemVaerdi(TKOVForretningsKlasse *Obj, int Kolonne, const QVariant &Value);
    void GenberegnTilsvar(TMomsTilsvarStateCO *Angivelse);

    TKOVObjectList *FAngivelser = nullptr;
    TKOVObjectList *FTekster = nullptr;
    TKOVObjectList *FRaekker = nullptr;
    bool FAendret = false;
    int FAendretKolonne = -1;
    bool FGenopbygger = false;
    bool FRedigerbar = true;
    TPostCommit FPostCommit;
};
