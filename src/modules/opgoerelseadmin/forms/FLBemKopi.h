#pragma once

// Declares TfrmLBemKopiBase, TfrmLBemKopi and TfrmLBem2Kopi, the dialog "Kopiering af landsbemærkninger":
// the copy orders of national remarks, added, changed and deleted in a grid and carried out on the
// server by "&Kopier", with the number copied shown. Each remark version has its own dialog on its own
// facade.

#include <QString>

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TKOVEditSession;
class TKOVObjectList;
class TKOVObjectController;
class TMultiError;
class TQ27Grid;
class TQ27RadioButton;
class TfmErrorPanel;

class TfrmLBemKopiBase : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 9020600;

    explicit TfrmLBemKopiBase(QWidget *Owner = nullptr);
    ~TfrmLBemKopiBase() override;

    TKOVForretningsKlasse *AktuelLinie() const;
    bool MaaRedigere(TKOVForretningsKlasse *Obj) const;
    // The list per the radio button: every order, or those not carried out yet.
    void LaesListe();

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lbOverskrift = nullptr;
    TQ27RadioButton *rbVisAlle = nullptr;
    TQ27RadioButton *rbIkkeKopierede = nullptr;
    TQ27Grid *gridLBemKopi = nullptr;
    QPushButton *pbNyLinie = nullptr;
    QPushButton *pbSletLinie = nullptr;
    QPushButton *pbFortryd = nullptr;
    QPushButton *pbKopier = nullptr;
    QPushButton *pbLuk = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocLBemKopi = nullptr;
    TKOVEditSession *esLBemKopi = nullptr;

protected:
    // Builds the dialog for the version's row class, heading and list.
    void Opret(const QString &RaekkeKlasse, const QString &Overskrift);

    virtual TKOVObjectList *ListAlle() = 0;
    virtual TKOVObjectList *ListIkkeKopierede() = 0;
    virtual TKOVForretningsKlasse *NyLinie() = 0;
    virtual void Gem(TKOVForretningsKlasse *Linie) = 0;
    virtual void Slet(TKOVForretningsKlasse *Linie) = 0;
    virtual void Kopier(TMultiError *&Fejl) = 0;
    // A "from" section or sub-section of -1 becomes empty.
    virtual void RydUkendteAfsnit(TKOVForretningsKlasse *Linie) = 0;
    virtual bool ErFlyttet(TKOVForretningsKlasse *Linie) const = 0;

private:
    void NyLinieClick();
    void SletLinieClick();
    void FortrydClick();
    void KopierClick();
    void LukClick();
    void esLBemKopiKOVPostCommit();
    // The title "Kopi" / "dato" switches the list between copy date order and running number order.
    void SkiftSortering();

    bool FEfterKopiDato = false;
};

class TfrmLBemKopi : public TfrmLBemKopiBase
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmLBemKopi(QWidget *Owner = nullptr);
    static void Vis(QWidget *Owner);

protected:
    TKOVObjectList *ListAlle() override;
    TKOVObjectList *ListIkkeKopierede() override;
    TKOVForretningsKlasse *NyLinie() override;
    void Gem(TKOVForretningsKlasse *Linie) override;
    void Slet(TKOVForretningsKlasse *Linie) override;
    void Kopier(TMultiError *&Fejl) override;
    void RydUkendteAfsnit(TKOVForretningsKlasse *Linie) override;
    bool ErFlyttet(TKOVForretningsKlasse *Linie) const override;
};

class TfrmLBem2Kopi : public TfrmLBemKopiBase
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmLBem2Kopi(QWidget *Owner = nullptr);
    static void Vis(QWidget *Owner);

protected:
    TKOVObjectList *ListAlle() override;
    TKOVObjectList *ListIkkeKopierede() override;
    TKOVForretningsKlasse *NyLinie() override;
    void Gem(TKOVForretningsKlasse *Linie) override;
    void Slet(TKOVForretningsKlasse *Linie) override;
    void Kopier(TMultiError *&Fejl) override;
    void RydUkendteAfsnit(TKOVForretningsKlasse *Linie) override;
    bool ErFlyttet(TKOVForretningsKlasse *Linie) const override;
};
