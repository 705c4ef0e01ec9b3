#pragma once

// "Dataoverførsel konteringsregel": the posting-rule groups of mortgage loans (interest type, currency,
// principle, business or private, owner), all of them or those of one ISIN code, for the loan screen to
// choose its loan's group from. F4 in the ISIN field picks the code from the securities overview.

#include <QString>

#include "controls/Q27Dialog.h"
#include "modules/dataoverforsel/forms/leverance/LaanKodelister.h"

class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TKOVObjectController;
class TLaanRegelGruppeStateCO;
class TQ27Grid;
class TfmErrorPanel;

class TfrmDataoverforselKonteringsregel : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 30130100;

    Q_INVOKABLE explicit TfrmDataoverforselKonteringsregel(QWidget *Owner = nullptr);
    ~TfrmDataoverforselKonteringsregel() override;

    // The chosen group with a reference for the caller, null after "L&uk"; IsinKode takes the dialog's
    // field on a choice only. Overfoer false leaves "Ov&erfør" disabled.
    static TLaanRegelGruppeStateCO *Vaelg(
        QWidget *Owner, bool Overfoer, QString &IsinKode, const TLaanKodelister &Koder);

    // The dialog's own copy of the code lists in the drop-downs, the code in the field and the groups listed.
    void Forbered(bool Overfoer, const QString &IsinKode, const TLaanKodelister &Koder);
    // The groups of the field's code while "&Afgræns regler via ISIN kode" is checked, else all; a refusal
    // keeps the list shown.
    void ListGrupper();
    // The securities overview at the field's code; a chosen code limits the list to it.
    void VaelgPapir();
    TLaanRegelGruppeStateCO *AktuelGruppe() const;
    const TLaanKodelister &Koder() const { return FKoder; }

    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QLineEdit *edIsinKode = nullptr;
    QRadioButton *rbAfgraens = nullptr;
    QRadioButton *rbVisAlle = nullptr;
    QGroupBox *gbLaanType = nullptr;
    TQ27Grid *gLaanType = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnHjaelp = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *btnOverfoer = nullptr;

    TKOVObjectController *pocMain = nullptr;

private:
    TLaanKodelister FKoder;
};
