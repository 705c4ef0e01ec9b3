#pragma once

// The module window "Overførsel regnskabsdatabase": per district and reporting year, when each property's
// accounts ("QH-regnskab"), production branches ("QH-prodgren") and FØI accounts were ready and when they
// were transferred to the national accounts databases, with the district's totals. The consultants (types
// 10 and 12) mark an FØI transfer to be repeated or deleted; every other user sees his own district only.

#include <QList>

#include "controls/Q27Form.h"

class QAction;
class QComboBox;
class QMenu;
class QMenuBar;
class TKOVDate;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVList;
class TKOVObjectController;
class TQ27Grid;
class TQ27GridFokusController;
class TQ27ObjectNumEdit;
class TfmErrorPanel;

class TfrmOverfoerselRegnskab : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 2050000;
    static constexpr int FejlEjendomIkkeFundet = 1201033;

    Q_INVOKABLE explicit TfrmOverfoerselRegnskab(QWidget *Owner = nullptr);
    ~TfrmOverfoerselRegnskab() override;

    // Today as yyyymmdd gives the two reporting years: (y-1)/y for y, then (y-2)/(y-1) for y-1.
    static QList<std::pair<QString, int>> Indberetningsaar(int Idag);
    // The rows in the order of the list type: never transferred first, then by the kind's transfer date,
    // ties by property number.
    static void SorterRaekker(TKOVList *Raekker, int ListeType);
    // Whether the user may change rows (types 10 and 12).
    static bool MaaRette();

    int Kreds() const;
    int Aar() const;
    int ListeType() const;
    int OverfoerselsDato() const;

    void IndlaesDatoer();
    void IndlaesRegnskaber();
    void IndlaesSummer();

    void mniFortrydClick();
    void mniRegnemaskineClick();
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mainMenu = nullptr;
    QMenu *mniRediger = nullptr;
    QMenu *mniVis = nullptr;
    QMenu *mniFunktioner = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniRegnemaskine = nullptr;

    QComboBox *cmbKreds = nullptr;
    TQ27ObjectNumEdit *oedEjendom = nullptr;
    QComboBox *cmbVisOverfoerteTil = nullptr;
    QComboBox *cmbVisOverfoerteForDato = nullptr;
    QComboBox *cmbIndberetningsAar = nullptr;
    TQ27Grid *grOverfoerselRegnskab = nullptr;
    TQ27ObjectNumEdit *oedQhRegnskaber = nullptr;
    TQ27ObjectNumEdit *oedQhProdgrene = nullptr;
    TQ27ObjectNumEdit *oedFoiRegnskaber = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocOverfoerselRegnskab = nullptr;
    TKOVObjectController *ocSummer = nullptr;
    TKOVEditSession *esOverfoerselRegnskab = nullptr;
    TQ27GridFokusController *Q27GridFokusController1 = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void OpretMenu();
    void OpretKolonner();
    void FormCreate();
    void cmbKredsChange();
    void esOverfoerselRegnskabKOVPostCommit();
    void RydDatoer();

    bool FIndlaeser = true;
    bool FVist = false;
    QList<TKOVDate *> FDatoer;
    TKOVForretningsKlasse *FSummer = nullptr;
};
