#pragma once

// Declares TfmOpretAftaleSuper, TfmOpretAftaleBCKK and TfmOpretAftaleDBKK: the fields of a new bank agreement
// of a district, one frame per payment solution, each editing a sign-up of its own.

#include "controls/Q27Frame.h"

class QWidget;
class TActivateServiceAgreementStateCO;
class TKOVEditSession;
class TKOVError;
class TKOVObjectController;
class TQ27Edit;
class TQ27ObjectEdit;

class TfmOpretAftaleSuper : public TframeQ27
{
    Q_OBJECT

public:
    // Placed in Panel, filling it.
    explicit TfmOpretAftaleSuper(QWidget *Panel);
    ~TfmOpretAftaleSuper() override;

    // Focuses the frame's first field once its panel shows.
    virtual void SaetFokus();
    // True exactly when Fejl is null: the bank checks the fields when the agreement is activated.
    virtual bool Valider(TKOVError *&Fejl);
    // The frame's sign-up, with the field being typed in stored; the frame keeps it.
    virtual TActivateServiceAgreementStateCO *Aftale();

    void FokuserFelt(QWidget *Felt);

    TKOVObjectController *pocAftale = nullptr;
    TKOVEditSession *esAftale = nullptr;

protected:
    // The new sign-up of the district and its CVR number for the payment solution.
    void OpretAftaleObjekt(qint64 Cvr, int KredsNr, int BetalLosning);
    // The read-only CVR field.
    static void SaetCvrFelt(TQ27ObjectEdit *Felt);

    QWidget *FFoersteFelt = nullptr;
};

// Payment solution 9.
class TfmOpretAftaleBCKK : public TfmOpretAftaleSuper
{
    Q_OBJECT

public:
    static constexpr int BetalLosning = 9;

    TfmOpretAftaleBCKK(QWidget *Panel, qint64 Cvr, int KredsNr);

    TQ27ObjectEdit *edCvr = nullptr;
    TQ27ObjectEdit *edAftaleNr = nullptr;
    TQ27ObjectEdit *edHregnr = nullptr;
    TQ27ObjectEdit *edLandeKode = nullptr;
    TQ27ObjectEdit *edAktiveringsKode = nullptr;
};

// Payment solution 11.
class TfmOpretAftaleDBKK : public TfmOpretAftaleSuper
{
    Q_OBJECT

public:
    static constexpr int BetalLosning = 11;

    TfmOpretAftaleDBKK(QWidget *Panel, qint64 Cvr, int KredsNr);

    TQ27ObjectEdit *edCvr = nullptr;
    TQ27ObjectEdit *edBrugerId = nullptr;
    TQ27ObjectEdit *edPinkode = nullptr;
};
