#pragma once

// Declares TfrmOpgorelsePreviewBase, TfrmOpgorelsePreview, TfrmOpgorelsePreviewSkat and
// TfrmOpgorelsePreviewDrift: the statement preview pictures, the tax statement ("GS") and the operating
// statement ("GD") as the server lays them out for printing. Up to five tabs of lines and eight tabs of
// remarks, a bar chart of one figure over the years, and below them the supplementary information, notes
// or control outcomes of the picture. Every choice of edition, version, internal or external accounts and
// last year's figures has the server calculate the preview again; the tabs are then made anew. The
// pictures stand on the account picture's frame (its lower tabs, status, error panel and commands) with
// the account grid replaced by the tabs. GUI thread only.

#include <array>
#include <memory>

#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;
class IKOVChartTegning;
class IPreviewFane;
class QChartView;
class TPreviewController;
class TPreviewSvar;
class TfmPreviewBemerkninger;
class TfmPreviewLinier;

class TfrmOpgorelsePreviewBase : public TfrmOpgorelseBillede
{
    Q_OBJECT

public:
    explicit TfrmOpgorelsePreviewBase(QWidget *Owner = nullptr);

    // The base number of the picture's help contexts.
    virtual int HjaelpKontekst() const = 0;
    // Loads the preview; Beregn for every load but the first.
    virtual void Indlaes(bool Beregn) = 0;

    // "&Tjek Billede": the server checks the picture without accounts, then the next picture follows.
    void TjekBillede() override;

protected:
    void Loaded() override;
};

class TfrmOpgorelsePreview : public TfrmOpgorelsePreviewBase
{
    Q_OBJECT

public:
    static constexpr int AntalArbejdsblokke = 5;
    static constexpr int AntalFaner = 13;

    explicit TfrmOpgorelsePreview(QWidget *Owner = nullptr);
    ~TfrmOpgorelsePreview() override;

    // The operating statement chooses between internal and external accounts.
    virtual bool HarInternEkstern() const = 0;

    int BilledDele() const override { return BILLEDDEL_SUPPLERENDE + BILLEDDEL_NOTATER; }
    std::unique_ptr<TSupplOplArbejdsblok> SupplerendeArbejdsblok(bool Tilknyttet) const override;
    void IndlaesData(int Maske) override;
    void Indlaes(bool Beregn) override;
    void Fortryd() override;
    void UpdateControlStates() override;

    int Bestillingsnummer() const { return FBestillingsnummer; }
    int Version() const { return FVersion; }
    QChar Udgave() const { return FUdgave; }
    // The frame of the active tab.
    IPreviewFane *AktivFane() const;

    QTabWidget *pcTabs = nullptr;
    std::array<QWidget *, AntalFaner> tsID{};
    std::array<TfmPreviewLinier *, AntalArbejdsblokke> fmLinier{};
    std::array<TfmPreviewBemerkninger *, AntalFaner - AntalArbejdsblokke> fmBemerkninger{};
    TQ27Panel *panChart = nullptr;
    QLabel *lbUdviklingI = nullptr;
    QLabel *lbChartTitel = nullptr;
    // The view of FHistorik.
    QChartView *chartHistory = nullptr;
    TQ27Panel *panToolbarAfsnit = nullptr;
    QPushButton *tbAfsnitNoter = nullptr;
    QPushButton *tbTeksterSumlinier = nullptr;
    QPushButton *tbPreviewTjekBillede = nullptr;
    QPushButton *tbPreviewVisKontokort = nullptr;
    TQ27Panel *panToolbarInternEkstern = nullptr;
    QRadioButton *rbEksterntRegnskab = nullptr;
    QRadioButton *rbInterntRegnskab = nullptr;
    TQ27Panel *panToolbarUdgaver = nullptr;
    QComboBox *cmbUdgaver = nullptr;
    TQ27Panel *panToolbarVersioner = nullptr;
    QComboBox *cmbVersion = nullptr;
    TQ27Panel *panToolbarSidsteAar = nullptr;
    QCheckBox *cbSidsteAar = nullptr;
    QAction *mniAfsnitNoter = nullptr;
    QAction *mniTeksterSumlinier = nullptr;
    QMenu *mniSidsteAarsTal = nullptr;
    QAction *mniSidsteAarRegnskaber = nullptr;
    QAction *mniSidsteAarInterntRegnskab = nullptr;

protected:
    void Loaded() override;
    void showEvent(QShowEvent *Event) override;
    // A saved answer of the supplementary information has the preview calculated again.
    bool event(QEvent *Event) override;

private:
    void OpretPreviewKontroller();
    void VisFaner(const TPreviewSvar &Svar);
    void VisDiagram(const TPreviewSvar &Svar);
    void SkiftFane();
    void InternEksternKlik();
    void UdgaveValgt();
    void VersionValgt();

    std::unique_ptr<TPreviewController> FController;
    // The history's bar chart.
    std::unique_ptr<IKOVChartTegning> FHistorik;
    int FBestillingsnummer = 0;
    int FVersion = 0;
    QChar FUdgave = QChar(u'A');
    bool FFoersteIndlaest = false;
    bool FIndlaeserPreview = false;
};

class TfrmOpgorelsePreviewSkat : public TfrmOpgorelsePreview
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "GS")

public:
    Q_INVOKABLE explicit TfrmOpgorelsePreviewSkat(QWidget *Owner = nullptr);

    QString HjaelpTitel() const override { return QStringLiteral("Hjælp til SKAT Preview"); }
    int HjaelpKontekst() const override { return 8511000; }
    bool HarInternEkstern() const override { return false; }
};

class TfrmOpgorelsePreviewDrift : public TfrmOpgorelsePreview
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "GD")

public:
    Q_INVOKABLE explicit TfrmOpgorelsePreviewDrift(QWidget *Owner = nullptr);

    QString HjaelpTitel() const override { return QStringLiteral("Hjælp til DURAD Avuroru"); }
    int HjaelpKontekst() const override { return 8510000; }
    bool HarInternEkstern() const override { return true; }
};

// Registers the two preview pictures and their access levels.
void RegistrerPreviewBilleder();
