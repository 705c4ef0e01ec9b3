#pragma once

// The property-information page of the master-data screen: CVR and SE numbers, production number, the
// operating and tax years, the EAN number, the owners' telephones and e-mail addresses, and the chart of
// accounts with the property's other information. A stored CVR or SE number is overwritten only after a
// question, and an EAN number only when the user types it twice.

#include <QString>

#include "controls/Q27Frame.h"

class QGroupBox;
class QLabel;
class TKOVEditSession;
class TKOVError;
class TKOVPersistentObjectController;
class TQ27Edit;
class TQ27NumEdit;
class TQ27ObjectEdit;
class TQ27ObjectNumEdit;
class TQ27ObjectSENumberEdit;
class TStamdataEjendomsoplysningerStateCO;
class TSupplerendeOplysningStateCO;
class TfmErrorPanel;

class TfmEjendomsOplysninger : public TframeQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 3040130;
    // The question before a stored CVR or SE number is overwritten.
    static constexpr int BekraeftOverskriv = 1502055;
    // The SE-number refusals the panel drops once both numbers are back to their stored values.
    static constexpr int SeNrFejl[] = {1502006, 1502007, 1502008, 1502009};
    static constexpr int UgyldigtEanNr = 1637030;
    static constexpr int EanNrIkkeEns = 1637015;
    // A transfer plan above 5.
    static constexpr int FejlOverfoerselsplan = 1502030;
    static constexpr int RefOverfoerselsplan = 660200;
    static constexpr int RefTestejendom = 660420;

    explicit TfmEjendomsOplysninger(QWidget *Parent = nullptr);
    ~TfmEjendomsOplysninger() override;

    // Remembers the screen's error panel, to which the page's errors go.
    void Initialiser(TfmErrorPanel *Panel);
    // Reads the page of the current member and shows it.
    void Indlaes();
    // Saves when the page has changes; false when the save failed.
    bool Gem();
    // The e-invoice setup's notice address, copied into the page's object.
    void SetemailAdresse1(const QString &Tekst);
    // Asks again before a stored CVR or SE number is overwritten (the screen's undo).
    void GenaktiverBekraeftelse();
    // Every edit but the read-only ones follows the update right.
    void SaetTilstand();
    // The EAN number's check: true when the edit's value is accepted.
    bool KontrollerEanNr();
    // Saves the transfer plan as it is left; false when a plan above 5 was refused.
    bool ForladOverfoerselsplan();
    // Saves the test mark as it is left, once the server accepts it for the property's SE number.
    void ForladTestejendom();
    // Runs the exit of the transfer plan or the test mark when one of them has the focus; false when the
    // plan was refused.
    bool ForladFasteFelter();

    // The object shown; null before the first Indlaes.
    TStamdataEjendomsoplysningerStateCO *Ejendomsoplysninger() const;

    TKOVPersistentObjectController *pocEjendomsOplysninger = nullptr;
    TKOVEditSession *esEjendomsOplysninger = nullptr;

    QGroupBox *gbEjendom = nullptr;
    TQ27ObjectSENumberEdit *edSeNr = nullptr;
    TQ27ObjectSENumberEdit *edSeNrSted0 = nullptr;
    TQ27ObjectNumEdit *edProdNr = nullptr;
    TQ27ObjectNumEdit *edDagPrimoDrift = nullptr;
    TQ27ObjectNumEdit *edMaanedPrimoDrift = nullptr;
    TQ27ObjectNumEdit *edDagUltimoDrift = nullptr;
    TQ27ObjectNumEdit *edMaanedUltimoDrift = nullptr;
    TQ27ObjectNumEdit *edDagPrimoSkat = nullptr;
    TQ27ObjectNumEdit *edMaanedPrimoSkat = nullptr;
    TQ27ObjectNumEdit *edDagUltimoSkat = nullptr;
    TQ27ObjectNumEdit *edMaanedUltimoSkat = nullptr;
    TQ27ObjectNumEdit *edEanNr = nullptr;

    QGroupBox *gbKontakt = nullptr;
    TQ27ObjectEdit *edTelefonNr1 = nullptr;
    TQ27ObjectEdit *edTelefonNr2 = nullptr;
    TQ27ObjectEdit *edTelefonNr3 = nullptr;
    TQ27ObjectEdit *edTraeffesBedst1 = nullptr;
    TQ27ObjectEdit *edTraeffesBedst2 = nullptr;
    TQ27ObjectEdit *edTraeffesBedst3 = nullptr;
    TQ27ObjectEdit *edEmailAdresse1 = nullptr;
    TQ27ObjectEdit *edEmailAdresse2 = nullptr;

    QGroupBox *gbAndreOplysninger = nullptr;
    TQ27ObjectNumEdit *edAntalOprettedeStedkoder = nullptr;
    TQ27ObjectNumEdit *edDeltagerIIS = nullptr;
    TQ27ObjectEdit *edErIS = nullptr;
    TQ27ObjectNumEdit *edKontoplanNummer = nullptr;
    // Held by the supplementary information of the property, which this page does not reach yet.
    TQ27NumEdit *edOverfoerselsPlan = nullptr;
    TQ27ObjectEdit *edSysNr = nullptr;
    TQ27ObjectEdit *edArkivMail = nullptr;
    TQ27ObjectEdit *edLegaliseringMail = nullptr;
    TQ27Edit *edAnvendesTilTest = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QMetaObject::Connection FFokusForbindelse;
    // The one-time question of a CVR or SE field on its first key; false drops the key.
    bool BekraeftOverskrivning(TQ27ObjectSENumberEdit *Felt);
    void ForladSeNr();

    void HentFasteOplysninger();

    TfmErrorPanel *FFejlpanel = nullptr;
    // The transfer plan and the test mark as last read or saved; null when they could not be read.
    TSupplerendeOplysningStateCO *FOverfoerselsplan = nullptr;
    TSupplerendeOplysningStateCO *FTestejendom = nullptr;
    bool FSpoergSeNr = false;
    bool FSpoergSeNrSted0 = false;
    // The SE field lost the focus to another window, not to another control.
    bool FUdeAfVindue = false;
    // The code of the EAN number's last refusal.
    int FEanFejl = UgyldigtEanNr;
    qint64 FBekraeftetEanNr = 0;
};
