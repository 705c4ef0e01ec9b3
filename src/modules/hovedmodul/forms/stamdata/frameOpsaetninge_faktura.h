#pragma once

// The e-invoice setup page of the master-data screen: the notice and external-system addresses, the first
// creditor account, the warning on the farmers' web portal, where approved invoices go and the automatic
// posting of a passive customer's e-invoices. "Q27 og sendes til betaling" is shown as the server says,
// never chosen by the user; the external address is open only while "Ekstern system" is chosen.

#include <QString>

#include "controls/Q27Frame.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class TKOVEditSession;
class TKOVError;
class TKOVPersistentObjectController;
class TQ27ObjectCheckBox;
class TQ27ObjectEdit;
class TQ27ObjectKontoNrEdit;
class TStamdataOpsaetninge_fakturaStateCO;
class TfmErrorPanel;

class TfmOpsaetninge_faktura : public TframeQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 3040170;
    // The values of overfoeresTil.
    enum { OverfoerQ27 = 0, OverfoerQ27OgBetaling = 1, OverfoerEksternt = 2 };

    explicit TfmOpsaetninge_faktura(QWidget *Parent = nullptr);
    ~TfmOpsaetninge_faktura() override;

    void Initialiser(TfmErrorPanel *Panel);
    void Indlaes();
    // Saves when the page has changes or a destination was clicked; false when the save failed.
    bool Gem();
    // Addresses copied from the other pages.
    void SetemailAdresse1(const QString &Tekst);
    void SetemailRegnskabsAssistent(const QString &Tekst);
    void SaetTilstand();

    // A destination was clicked since the last save.
    bool Aendret() const { return FAendret; }
    // The destination of the checked radio button.
    int ValgtOverfoerTil() const;

    // The object shown; null before the first Indlaes.
    TStamdataOpsaetninge_fakturaStateCO *Opsaetning() const;

    TKOVPersistentObjectController *pocOpsaetninge_faktura = nullptr;
    TKOVEditSession *esOpsaetninge_faktura = nullptr;

    QGroupBox *gbEmail = nullptr;
    TQ27ObjectEdit *edEmailAdresse1 = nullptr;
    QLabel *lbEmailEkstern = nullptr;
    TQ27ObjectEdit *edEmailEkstern = nullptr;
    QGroupBox *gbAndreOplysninger = nullptr;
    QLabel *lbStartDaKonto = nullptr;
    TQ27ObjectKontoNrEdit *edStartDaKonto = nullptr;
    TQ27ObjectCheckBox *cbAdvarselPaaFolvang = nullptr;
    QGroupBox *gbOverfoeresTil = nullptr;
    QRadioButton *rbQ27 = nullptr;
    QRadioButton *rbQ27OgBetaling = nullptr;
    QRadioButton *rbEksterntSystem = nullptr;
    QGroupBox *gbPassivPelvar = nullptr;
    TQ27ObjectCheckBox *cbPassivPelvar = nullptr;

private:
    void OverfoerTilKlik(QRadioButton *Knap);
    void SaetEksternEmail(bool Aaben);

    TfmErrorPanel *FFejlpanel = nullptr;
    bool FAendret = false;
};
