#pragma once

// "Varetekst - individuel": the property's own goods-text rules of the automatic posting, one editable
// grid filtered by text, purchase/sale code, company, text type and account, with what the machine learning
// and the customer segments propose beside each rule. A row left is checked for a rule of the same key,
// then saved (with the VAT handling when its account was changed); a rule the server did not store keeps
// its error and is saved again before the screen closes. While the property is opened for reading only
// nothing can be changed.

#include <QStringList>

#include "modules/dataoverforsel/forms/regler/FSuperAK.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TMultiError;
class TQ27ComboBox;
class TQ27EditSession;
class TQ27Grid;
class TQ27KontoNrEdit;
class TVaretekstIndividuelStateCO;

class TfrmVareteksterIndidividuelAK : public TfrmSuperAK
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 5116100;
    // Another rule holds the row's key (or the lookup failed).
    static constexpr int FejlDublet = 1213028;
    // The user may not change the rules here.
    static constexpr int FejlIngenAdgang = 1202088;

    Q_INVOKABLE explicit TfrmVareteksterIndidividuelAK(QWidget *Owner = nullptr);
    ~TfrmVareteksterIndidividuelAK() override;

    // The screen shown modally over Owner.
    static void Vis(QWidget *Owner);

    TVaretekstIndividuelStateCO *AktuelRegel() const;
    // Whether rules may be changed: not while the property is opened for reading only.
    bool MaaRette() const;

    void Soeg();
    void SletLinie();
    void IndsaetLinie();
    void mniFortrydClick() override;
    bool GemObjekt(TKOVForretningsKlasse *Obj) override;
    void VaelgKonto();
    void Momskorrektion();

    QAction *mniSlet = nullptr;
    QAction *mniSoeg = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniMomskorrektion = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *pmiIndsaetlinie = nullptr;
    QAction *pmiSletLinieMaster = nullptr;
    QAction *pmiFortrydMaster = nullptr;
    QAction *pmiMomskorrektion = nullptr;

    QLineEdit *eVaretekst = nullptr;
    TQ27ComboBox *cbKodeKS = nullptr;
    TQ27ComboBox *cbVirksomhed = nullptr;
    TQ27ComboBox *cbTeksttype = nullptr;
    TQ27KontoNrEdit *eKontonummer = nullptr;
    QCheckBox *cbVisBlanke = nullptr;
    QPushButton *btnSoeg = nullptr;
    TQ27Grid *grMaster = nullptr;

    TKOVObjectController *pocMaster = nullptr;
    TQ27EditSession *esMaster = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void OpretMenuer();
    void OpretGrid();
    void NulstilFilter();
    void HentVirksomheder();
    void VisBlankeSkiftet();

    bool MaaRedigereFelt(const QString &Egenskab) const;
    void ValiderSession(TKOVForretningsKlasse *&Obj, TKOVError *&Fejl);
    void GemEfterCommit();
    // The error and the errors list of a call shown, the errors as information.
    // Stores the current row; false, with the row kept and its error shown, when that fails.
    bool GemAktuelRaekke();

    int FSeNr = 0;
    int FSystemNummer = 0;
    bool FVirksomhederHentet = false;
    QStringList FVirksomhedNavne;
    QStringList FVirksomhedIder;
    bool FSoegt = false;
};
