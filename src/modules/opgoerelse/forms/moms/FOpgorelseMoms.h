#pragma once

// Declares TfrmSkabelon21 and TfrmOpgorelseMoms: the VAT picture of the statement ("Moms", "MX"), the
// property's VAT returns of the task period in the VAT statement grid (one column per return) with the
// statement picture's lower tabs. From it a return is locked, locked and sent to the tax authority (SKAT),
// locked as keyed in by hand at SKAT, and its filing receipt is shown. The returns are changed in the VAT
// statement dialog, not here. GUI thread only.

#include <memory>

#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"

class TMomsOpgoerelseController;
class TMomsTilsvarStateCO;
class TfmMomsOpgoerelse;

class TfrmSkabelon21 : public TfrmOpgorelseBillede
{
    Q_OBJECT

public:
    explicit TfrmSkabelon21(QWidget *Owner = nullptr);
    ~TfrmSkabelon21() override;

    std::unique_ptr<TSupplOplArbejdsblok> SupplerendeArbejdsblok(bool Tilknyttet) const override;
    void IndlaesData(int Maske) override;
    void TjekBillede() override;
    void NyLinie() override { }
    void UpdateControlStates() override;

    // Reloads only the VAT grid with the display options.
    void VisMomsopgoerelse();
    // The return of the grid's current column; null in the caption column.
    TMomsTilsvarStateCO *AktuelAngivelse() const;
    void Laas();
    void LaasOverfoerSkat();
    void LaasTastSelv();
    void VisKvittering();
    void TestOverfoer();
    void BeregnEnergiafgift();
    void UdskrivMomsopgoerelse();
    bool Optaget() const { return FOptaget; }

    TfmMomsOpgoerelse *frameMomsOpgoerelse = nullptr;
    QRadioButton *rbVisUdfyldteMoms = nullptr;
    QRadioButton *rbVisAlleMoms = nullptr;
    QRadioButton *rbVisSumSe = nullptr;
    QRadioButton *rbVisAllKolunner = nullptr;
    QAction *mniVisMomsKvittering = nullptr;
    QAction *mniLaasSkatOvf = nullptr;
    QAction *mniLaasSkatTastSelv = nullptr;
    QAction *mniLaas = nullptr;
    QAction *mniEnergiAfgift = nullptr;
    QAction *mniTestOverfoerMoms = nullptr;
    QAction *tbVisUdskrift = nullptr;

protected:
    void Loaded() override;

private:
    void OpretMomsKontroller();
    void GenindlaesEfterLaas();
    TMomsOpgoerelseController &Controller();
    // How a refused command's error is shown: the panel cleared, then the grid gets the focus back.
    TFejlVisning FejlMedGridFokus();

    std::unique_ptr<TMomsOpgoerelseController> FController;
    bool FOptaget = false;
    bool FFoersteVisning = true;
};

class TfrmOpgorelseMoms : public TfrmSkabelon21
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "MX")

public:
    Q_INVOKABLE explicit TfrmOpgorelseMoms(QWidget *Owner = nullptr);

    QString HjaelpTitel() const override { return QStringLiteral("Hjælp til Moms"); }
    int BilledDele() const override
    {
        return BILLEDDEL_NOTATER + BILLEDDEL_TILKNYTTEDE_KONTI + BILLEDDEL_SUPPLERENDE
            + BILLEDDEL_TILKNYTTEDE_SUPPLERENDE;
    }
    void UpdateControlStates() override;

    // The user may update at property level in the member's district, or is of type 70 on a chosen
    // property.
    static bool MomsRettighed();
};

// Registers the VAT picture.
void RegistrerMomsBillede();
