#pragma once

// "Bilagskontering, regler": the voucher-posting rules of the current property, which account, place and
// production branch the automatic posting gives the scanned vouchers of a company that match a text or a
// supplier's CVR number. Filtered by those values; a rule whose key (text, company, CVR number) another rule
// holds is refused before it is saved; a row left is saved at once and a rule the server did not store stays
// to be saved.

#include <functional>

#include <QStringList>

#include "modules/dataoverforsel/forms/regler/FSuperAK.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QShowEvent;
class TBilagskonteringRegelStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TKOVObjectList;
class TQ27Grid;
class TQ27KontoNrEdit;
class TQ27NumEdit;

class TfrmBilagskonteringAK : public TfrmSuperAK
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51167100;
    static constexpr int FejlDublet = 1213037;
    // The company whose vouchers a new rule is for at first.
    static constexpr int StandardBilagnr = 9280;

    Q_INVOKABLE explicit TfrmBilagskonteringAK(QWidget *Owner = nullptr);
    ~TfrmBilagskonteringAK() override;

    static int Vis(QWidget *Owner);

    TBilagskonteringRegelStateCO *AktuelRegel() const;
    // The active companies by name, their ids in the same order, and the id new rules take.
    const QStringList &VirksomhedsNavne() const { return FNavne; }
    const QStringList &VirksomhedsIder() const { return FIder; }
    const QString &StandardVirkId() const { return FStandardVirkId; }

    void Soeg();
    void IndsaetLinie();
    void SletLinie();
    void FortrydLinie();
    void VaelgSted();
    void VaelgProduktionsgren();
    void VaelgKonto();

    bool GemObjekt(TKOVForretningsKlasse *Obj) override;
    void mniFortrydClick() override;

    QGroupBox *gbFiltrer = nullptr;
    QLineEdit *eTekst = nullptr;
    QComboBox *cbVirksomhed = nullptr;
    TQ27NumEdit *eCvrNr = nullptr;
    TQ27KontoNrEdit *eKontonummer = nullptr;
    TQ27NumEdit *eSted = nullptr;
    TQ27NumEdit *eProd = nullptr;
    QPushButton *btnSoeg = nullptr;
    TQ27Grid *grMaster = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

    QAction *mniIndsaetlinie = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniSted = nullptr;
    QAction *mniProdgren = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniSoeg = nullptr;
    QMenu *pmMaster = nullptr;
    QAction *pmiIndsaetlinie = nullptr;
    QAction *pmiSletLinieMaster = nullptr;
    QAction *pmiFortrydMaster = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void OpretMenuer();
    void OpretKolonner();
    void NulstilFilter();
    void HentVirksomheder();
    void NyRegel(TBilagskonteringRegelStateCO *Regel);
    bool MaaVaelge() const;
    void SaetValgt(const QString &Egenskab, const std::function<void(TBilagskonteringRegelStateCO *)> &Saet);

    QStringList FNavne;
    QStringList FIder;
    QString FStandardVirkId;
    bool FVirksomhederHentet = false;
    bool FSoegt = false;
};
