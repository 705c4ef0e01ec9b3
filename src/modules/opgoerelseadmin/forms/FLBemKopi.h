#pragma once

// Declares TfrmLBemKopiBase, TfrmLBemKopi and TfrmLBem2Kopi, the dialog "Kopiering af landsbemærkninger":
// the copy orders of national remarks, added, changed and deleted in a grid and carried out on the
// server by "&Kopier", with the number copied shown. Each remark version has its own dialog on its own
// facade, and TLBemKopiKald, the calls of the version's facade the dialog makes.

#include <functional>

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

struct TLBemKopiKald
{
    std::function<TKOVObjectList *()> ListAlle;
    std::function<TKOVObjectList *()> ListIkkeKopierede;
    std::function<TKOVForretningsKlasse *()> NyLinie;
    std::function<void(TKOVForretningsKlasse *Linie)> Gem;
    std::function<void(TKOVForretningsKlasse *Linie)> Slet;
    std::function<void(TMultiError *&Fejl)> Kopier;
    // A "from" section or sub-section of -1 becomes empty.
    std::function<void(TKOVForretningsKlasse *Linie)> RydUkendteAfsnit;
    std::function<bool(TKOVForretningsKlasse *Linie)> ErFlyttet;
};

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
    // Builds the dialog for the version's row class, heading and calls, and reads the list.
    void Opret(const QString &RaekkeKlasse, const QString &Overskrift, TLBemKopiKald Kald);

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
    TLBemKopiKald FKald;
};

class TfrmLBemKopi : public TfrmLBemKopiBase
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmLBemKopi(QWidget *Owner = nullptr);
    static void Vis(QWidget *Owner);
};

class TfrmLBem2Kopi : public TfrmLBemKopiBase
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmLBem2Kopi(QWidget *Owner = nullptr);
    static void Vis(QWidget *Owner);
};
