#pragma once

// "Samlebestillinger Kreds": the collective orders of the current district, each a number and a name
// with up to fifteen order numbers and an edition letter each, stored as the cursor leaves the row.
// Beside them, read-only, the order numbers with the district's names of their editions A to J, as a
// reference while the user types. Opened modally by the ordering screen at level "K".

#include <memory>

#include "modules/udskrifter/forms/bestilling/BestillingsListeDialog.h"

class TKOVHintWindow;
class TSamlebestillingsnummerStateCO;

class TfrmSamlebestillinger : public TfrmBestillingsListeDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 9032000;
    static constexpr int Pladser = 15;
    // Edition names this long or longer are shown whole in a hint when their cell is selected.
    static constexpr int LangtNavn = 10;

    Q_INVOKABLE explicit TfrmSamlebestillinger(QWidget *Owner = nullptr);
    ~TfrmSamlebestillinger() override;

    // Creates the dialog for the current district, shows it modally and frees it.
    static void Vis(QWidget *Owner);
    void Initialiser();

    int KredsNummer() const;
    TSamlebestillingsnummerStateCO *AktuelSamlebestilling() const;
    // The hint with a long edition name; null before one was shown.
    const TKOVHintWindow *NavneHint() const { return FNavneHint.get(); }

    void HentBestillingsnumre();
    void HentSamlebestillinger();
    void NyLinie() override;
    void SletLinie() override;
    void Fortryd() override;
    void VisInitDato() override;

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenu *pmSamlebestillinger = nullptr;
    QAction *pmiNySamlebestilling = nullptr;
    QAction *pmiSletSamlebestilling = nullptr;
    QAction *pmiFortryd = nullptr;
    QAction *pmiVisInitDato = nullptr;

    QLabel *lbSamlebestillinger = nullptr;
    TQ27Grid *grSamlebestillinger = nullptr;
    TKOVPersistentObjectController *pocSamlebestilling = nullptr;
    TKOVEditSession *esSamlebestilling = nullptr;

private:
    QMenuBar *OpretMenuer();
    void OpretGrids();
    void TilpasMenuer();
    bool MaaRedigere(const TKOVForretningsKlasse *Obj, const QString &Egenskab) const;
    void GemSamlebestilling();
    void VisLangtNavn(int Kolonne, int Raekke);
    void SkjulLangtNavn();

    bool FAdgang = false;
    std::unique_ptr<TKOVHintWindow> FNavneHint;
};
