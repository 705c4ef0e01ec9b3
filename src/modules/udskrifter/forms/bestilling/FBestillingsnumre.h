#pragma once

// "Bestillingsnumre og udgaver": the order numbers printouts are ordered under, with their names and
// closing codes, kept at land level, and the names of each number's editions A to J at land level or,
// for the current district, at kreds level. Opened modally by the ordering screen at its level ("L" or
// "K"); at "K" the order numbers are read-only and the district's own edition names are green. Each row
// is stored as the cursor leaves it.

#include <QChar>

#include "modules/udskrifter/forms/bestilling/BestillingsListeDialog.h"

class QTimer;
class TBestillingsnummerStateCO;
class TUdgaveLandKredsStateCO;

class TfrmBestillingsnumre : public TfrmBestillingsListeDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 9031000;
    // The edition names follow the current order number once the cursor has rested this long.
    static constexpr int UdgaveForsinkelse = 500;

    Q_INVOKABLE explicit TfrmBestillingsnumre(QWidget *Owner = nullptr);
    ~TfrmBestillingsnumre() override;

    // Creates the dialog for the level ("L" or "K"), shows it modally and frees it.
    static void Vis(QWidget *Owner, QChar Niveau);
    void Initialiser(QChar Niveau);

    QChar Niveau() const { return FNiveau; }
    // The district the edition names are kept for: the current one at "K", -1 at "L".
    int KredsNummer() const;
    TBestillingsnummerStateCO *AktueltNummer() const;
    TUdgaveLandKredsStateCO *AktuelUdgave() const;

    void HentBestillingsnumre();
    void HentUdgavenavne();
    void NyLinie() override;
    void SletLinie() override;
    void Fortryd() override;
    void VisInitDato() override;

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenu *pmBestNummer = nullptr;
    QAction *pmiNytBestillingsnummer = nullptr;
    QAction *pmiSletBestillingsnummer = nullptr;
    QAction *pmiFortrydNummer = nullptr;
    QAction *pmiVisInitDatoNummer = nullptr;
    QMenu *pmUdgaver = nullptr;
    QAction *pmiSletUdgave = nullptr;
    QAction *pmiFortrydUdgave = nullptr;
    QAction *pmiVisInitDatoUdgave = nullptr;

    QLabel *lbUdgavenavne = nullptr;
    TQ27Grid *grUdgavenavne = nullptr;
    TKOVPersistentObjectController *pocUdgavenavn = nullptr;
    TKOVEditSession *esUdgavenavn = nullptr;
    QTimer *timerUdgaver = nullptr;

private:
    QMenuBar *OpretMenuer();
    void OpretGrids();
    void TilpasMenuer();
    bool MaaRedigereNummer(const TKOVForretningsKlasse *Obj, const QString &Egenskab) const;
    void GemBestillingsnummer();
    void GemUdgavenavn();

    QChar FNiveau = QLatin1Char('L');
};
