#pragma once

// The operating-credit graph: the overdraft account of up to five screen columns month by month (or as the
// year's average, largest and smallest draw) as bars, the credit limit ("Max træk") as a line, and the key
// figures in a grid below. The budget screen shows its active tasks with the choices open to the user; the
// follow-up screen its follow-up task with the choices fixed.

#include <array>

#include "controls/Q27Frame.h"
#include "kovtools/KOVList.h"

class QCheckBox;
class QLayout;
class QWidget;
class TDriftskreditMaanedStateCO;
class TDriftskreditStateCO;
class TKOVChart;
class TKOVChartSerie;
class TKOVDate;
class TKOVEditSession;
class TKOVObjectController;
class TKOVObjectList;
class TQ27BudgetGrid;
class TQ27CheckBox;
class TQ27Panel;
class TfrmBudgetSuper;

class TfmBudgetKassekreditGraf : public TframeQ27
{
    Q_OBJECT

public:
    static constexpr int AntalKolonner = 5;
    // Columns that begin in different months cannot be shown together.
    static constexpr int ForskelligeStartmaaneder = 1860001;

    explicit TfmBudgetKassekreditGraf(TfrmBudgetSuper *Owner);
    ~TfmBudgetKassekreditGraf() override;

    // The budget screen's active tasks, read again and drawn.
    void VisBudget();
    // The follow-up task, drawn up to Dato's month (null: the whole year), with the choices fixed.
    void VisKontrol(const TKOVDate *Dato);

    // The figures of screen column Nr (1-5), null when it has none.
    TDriftskreditStateCO *Kolonne(int Nr) const;
    bool ErKontrol() const { return FKontrol; }

    // The check boxes' handlers: the mode boxes, and the five column boxes (the column is the tenth
    // character of the box's name).
    void cbAarClick();
    void cbKolonne1Click(QCheckBox *Sender);
    // Draws what the boxes choose.
    void Tegn();

    TQ27Panel *panKassekredit = nullptr;
    TQ27CheckBox *cbSammenlign = nullptr;
    TQ27CheckBox *cbMaxTraek = nullptr;
    TQ27CheckBox *cbAar = nullptr;
    TQ27CheckBox *cbKolonne1 = nullptr;
    TQ27CheckBox *cbKolonne2 = nullptr;
    TQ27CheckBox *cbKolonne3 = nullptr;
    TQ27CheckBox *cbKolonne4 = nullptr;
    TQ27CheckBox *cbKolonne5 = nullptr;
    TQ27Panel *panGraf = nullptr;
    TKOVChart *chartKassekredit = nullptr;
    TQ27Panel *panGrid = nullptr;
    TQ27BudgetGrid *gMain = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

private:
    void OpretGrid();
    // Empties the grid and releases the five columns.
    void Ryd();
    void GemBudget(const TKOVObjectList *Liste);
    void GemKontrol(const TKOVObjectList *Liste, const TKOVDate *Dato);
    void SaetKolonne(int Nr, TDriftskreditStateCO *Kopi);
    // Each column box is enabled exactly when its column has figures.
    void OpdaterKolonneBokse();
    TQ27CheckBox *KolonneBoks(int Nr) const;
    bool Valgt(int Nr) const;
    // The first checked column, 0 when none.
    int FoersteValgte() const;

    void TegnMaanederSammenlign(TKOVChartSerie *Linie);
    void TegnMaanederEnkelt();
    void TegnAarSammenlign();
    void TegnAarEnkelt();
    // The "Max træk" line when its box is checked, else null.
    TKOVChartSerie *MaxTraekLinie();
    void TilfoejMaxTraekRaekke(int Nr);
    void TilfoejRaekke(TDriftskreditStateCO *Kolonne);
    void OpstilGrid(int Nr);

    void gMainKOVGetValue(TDriftskreditStateCO *Linie, int Kolonne, QVariant &Vaerdi) const;

    std::array<TDriftskreditStateCO *, AntalKolonner> FKolonner{};
    std::array<bool, AntalKolonner> FTegnes{};
    std::array<bool, AntalKolonner> FVises{};
    // The rows the grid shows in the order drawn; the "Max træk" row is the frame's own.
    TKOVObjectList FRaekker;
    bool FKontrol = false;
    bool FFoersteVisning = true;
    bool FUndertrykKlik = false;
    QLayout *FGridPlads = nullptr;
};
