#pragma once

// The office-and-agreements page of the master-data screen: the accounting office's working group,
// dispatch address and consultants, and the permissions for electronic dispatch of printouts.

#include "controls/Q27Frame.h"

class QGroupBox;
class QLabel;
class TKOVEditSession;
class TKOVError;
class TKOVPersistentObjectController;
class TQ27Edit;
class TQ27ObjectEdit;
class TQ27ObjectNumEdit;
class TStamdataKontorAftalerStateCO;
class TSupplerendeOplysningStateCO;
class TfmErrorPanel;

class TfmKontor_Aftaler : public TframeQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 3040140;
    // The item of whether the farmer sends the status slip by web.
    static constexpr int RefStatusseddel = 639708;

    explicit TfmKontor_Aftaler(QWidget *Parent = nullptr);
    ~TfmKontor_Aftaler() override;

    void Initialiser(TfmErrorPanel *Panel);
    void Indlaes();
    // Saves when the page has changes; false when the save failed.
    bool Gem();
    // The consultant names, the dispatch code and the status-slip edit follow the update right.
    void SaetTilstand();

    // The object shown; null before the first Indlaes.
    TStamdataKontorAftalerStateCO *KontorAftaler() const;

    TKOVPersistentObjectController *pocKontorAftaler = nullptr;
    TKOVEditSession *esKontorAftaler = nullptr;

    QGroupBox *gbRegnskabskontor = nullptr;
    TQ27ObjectEdit *edHoldNr = nullptr;
    TQ27ObjectNumEdit *edKodeForsendelsesAdresse = nullptr;
    TQ27ObjectEdit *edOkonomiKonsulentSkat = nullptr;
    TQ27ObjectEdit *edEmailOkonomiKonsulentSkat = nullptr;
    TQ27ObjectEdit *edOkonomiKonsulentDrift = nullptr;
    TQ27ObjectEdit *edEmailOkonomiKonsulentDrift = nullptr;
    TQ27ObjectEdit *edRegnskabsAssistent = nullptr;
    TQ27ObjectEdit *edEmailRegnskabsAssistent = nullptr;

    QGroupBox *gbAndreAftaler = nullptr;
    QLabel *lbTilladelse = nullptr;
    TQ27ObjectEdit *edTilladMomsOpgoerelse = nullptr;
    TQ27ObjectEdit *edTilladSkatteRegnskab = nullptr;
    TQ27ObjectEdit *edTilladDriftsRegnskab = nullptr;
    TQ27ObjectEdit *edTilladBudgetKontrol = nullptr;
    // Held by the supplementary information of the property, which this page does not reach yet.
    TQ27Edit *edStatusseddelViaWeb = nullptr;

private:
    TfmErrorPanel *FFejlpanel = nullptr;
    // The status-slip item as last read or saved; null when it could not be read.
    TSupplerendeOplysningStateCO *FStatusseddel = nullptr;
};
