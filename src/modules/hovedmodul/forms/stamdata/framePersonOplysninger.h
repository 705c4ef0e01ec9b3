#pragma once

// The personal-information page of the master-data screen: the CPR numbers of the owner and the spouse.
// A number is checked when the user leaves its edit: ten digits, a real birth date (the century follows
// from the serial number) and, unless the user accepts it, the check digit. A refused number stays
// pending and fails the page's save until it is corrected or put back.

#include <QString>

#include "controls/Q27Frame.h"

class QGroupBox;
class QLabel;
class TKOVEditSession;
class TKOVError;
class TKOVPersistentObjectController;
class TQ27ObjectEdit;
class TfmSupplerendeOplysninger;
class TStamdataCprNumreStateCO;
class TfmErrorPanel;

class TfmPersonOplysninger : public TframeQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 3040150;
    // Not ten digits.
    static constexpr int UgyldigtCprNr = 1502050;
    // No birth date, for the owner and for the spouse.
    static constexpr int UgyldigFoedselsdatoEjer = 1502060;
    static constexpr int UgyldigFoedselsdatoAegtefaelle = 1502061;
    // The question of a number whose check digit is wrong.
    static constexpr int BekraeftModulus11 = 1502054;
    // The server's answer to a save without the owner's number.
    static constexpr int EjerCprMangler = 1502002;

    explicit TfmPersonOplysninger(QWidget *Parent = nullptr);
    ~TfmPersonOplysninger() override;

    void Initialiser(TfmErrorPanel *Panel);
    void Indlaes();
    // Saves when the page has changes; false when the save failed or the server answered 1502002.
    bool Gem();
    void SaetTilstand();

    // A refused number waits for correction.
    bool HarCprFejl() const { return FCprFejl; }
    // Forgets the accepted numbers and the pending refusal (the screen's undo).
    void NulstilCprKontrol();
    // Runs the check of the CPR edit that has the focus, as leaving it would; nothing when neither has it.
    void KontrollerAktivtCprFelt();

    // The birth date yyyymmdd of a ten-digit CPR number ddmmyy-ssss (the century from the serial), 0 when
    // the text is not ten digits; the date need not exist.
    static int FoedselsdatoAf(const QString &CprNr);

    // The object shown; null before the first Indlaes.
    TStamdataCprNumreStateCO *CprNumre() const;

    TKOVPersistentObjectController *pocPersonoplysninger = nullptr;
    TKOVEditSession *esPersonoplysninger = nullptr;

    QGroupBox *gbCprNummer = nullptr;
    TQ27ObjectEdit *edPersonnummerEjer = nullptr;
    TQ27ObjectEdit *edPersonnummerAagtefaalle = nullptr;
    // The supplementary information of the persons, which the screen sets up.
    TfmSupplerendeOplysninger *fmSupplerendeOplysninger = nullptr;
    // A line of the grid was committed: the next save sends the page.
    void MarkerLinieGemt() { FLinieGemt = true; }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void ForladCprFelt(TQ27ObjectEdit *Felt);
    // False when the number was refused.
    bool KontrollerCprNr(TQ27ObjectEdit *Felt);
    QString &Husket(const TQ27ObjectEdit *Felt);
    void HuskTekster();

    TfmErrorPanel *FFejlpanel = nullptr;
    QString FHusketEjer;
    QString FHusketAegtefaelle;
    bool FCprFejl = false;
    bool FLinieGemt = false;
    bool FKontrollerer = false;
};
