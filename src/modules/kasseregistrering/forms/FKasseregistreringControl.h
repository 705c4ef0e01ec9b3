#pragma once

// The Control variant of the cash-book screen: a guided review that shows, one check at a time, the
// postings the server flags for it; the user corrects them in the ordinary grid and moves on with
// "N&æste" until the server reports the review complete, when task selection takes over.

#include <QString>

#include "modules/kasseregistrering/forms/FKasseregistrering.h"

class TFindSumStateCO;
class TKOVObjectList;
class TOpfriskParamCO;
class TQ27Button;

class TfrmKasseregistreringControl;

// The window of a Control step that has one (the e-invoices, the lines ready to link, the account
// deviations), which the data-transfer screens install: shows it for the screen on the run's parameters
// and answers whether the step has one. The modal windows return when their step is done; the account
// window stays beside the screen and ends its step by message.
struct TControlTrinVindue
    : TModulTjeneste<bool(int Art, TfrmKasseregistreringControl &Skaerm, TOpfriskParamCO *Parametre)>
{ };

class TfrmKasseregistreringControl : public TfrmKasseregistrering
{
    Q_OBJECT

public:
    // The message of the Control account window when it closes: 0 returns to task selection, -1
    // clears the account and moves on.
    static constexpr int MsgKontoVindueLukket = 1245;
    // The check kinds with an action of their own.
    static constexpr int ArtKlarTilLink = 7;
    static constexpr int ArtKonto = 10;
    static constexpr int ArtAfstem = 11;
    static constexpr int ArtEFaktura = 12;
    static constexpr int ArtFaerdig = 13;

    Q_INVOKABLE explicit TfrmKasseregistreringControl(QWidget *Owner = nullptr);
    ~TfrmKasseregistreringControl() override;

    // Starts the review on the refresh parameters of the Control setup; the screen keeps a reference.
    void StartControl(TOpfriskParamCO *Parametre);
    // Starts the review on the default refresh parameters: the task period when both its dates are
    // set, else the current calendar year; no e-invoice refresh.
    Q_INVOKABLE void StartStandardControl();
    // Fetches the current check again (false) or the next one (true).
    void HentKontrol(bool Naeste);
    // The account the Control account window hands back (basic account times 100 plus sub-account).
    void KontoValgt(int Konto);

    void Opfrisk() override;
    void UpdateControlStates() override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    int KontrolArt() const { return FKontrolArt; }
    int Konto() const { return FKonto; }
    TOpfriskParamCO *OpfriskParametre() const { return FParametre; }

    // The caption, message label and help context (0: unchanged) of a check kind.
    struct TPraesentation
    {
        QString Caption;
        QString Meddelelse;
        int HelpContext = 0;
    };
    static TPraesentation Praesentation(int Art, int Konto);

    TQ27Panel *panButtons;
    TQ27Panel *panButtonsInner;
    TQ27Button *btnForfra;
    TQ27Button *btnOpfrisk;
    TQ27Button *btnNext;

protected:
    bool event(QEvent *Event) override;

private:
    void TilfoejUdenMomsKolonne();
    void Forfra();
    void VisKontrol(int Art, TKOVObjectList *Posteringer, TFindSumStateCO *Sum);
    void TilbageTilOpgavevalg();
    void AktiverKnapper(bool Enabled);
    // The step's window, when the step has one; after a modal one the run moves on.
    void VisTrinVindue(int Art);

    TOpfriskParamCO *FParametre = nullptr;
    int FKontrolArt = 0;
    int FKonto = -1;
};
