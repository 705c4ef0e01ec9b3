#pragma once

// The dialog "Kontroller oversigt": the control outcomes of the current property (of a picture, of the
// master data, every outcome that found something, or all), to accept, to withdraw or move an acceptance
// of, to remark on, and to go from to the statement picture of the chosen outcome's control.

#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class TKOVError;
class TKOVRequestHandler;
class TQ27ControlBar;
class TQ27NumEdit;
class TQ27Panel;
class TQ27SpeedButton;
class TfmErrorPanel;
class TfmKontrolUdfald;

class TfrmKontrolUdfald : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51130000;
    static constexpr int HelpContextSoeg = 51130100;
    // The question before the acceptance of an outcome with a remark is withdrawn.
    static constexpr int OphaevMedBemaerkning = 1121110;
    static constexpr int LaeseAdgang = 98;
    static constexpr int SkriveAdgang = 80;

    Q_INVOKABLE explicit TfrmKontrolUdfald(QWidget *Owner = nullptr);
    ~TfrmKontrolUdfald() override;

    // Shows the dialog modally; ValgtBilledkode receives the picture chosen with "Gå til
    // opgørelsesbillede" (empty otherwise). StartAdvarsel (may be null) is shown in the error panel.
    static void VisKontrolleroversigtStamdata(QWidget *Owner, bool VisAlleUdfald, const QString &Billedkode,
        bool Stamdata, int Kontrolnr, int KontoGrund, int KontoSpec, bool GaaTilTilladt, QString &ValgtBilledkode,
        const TKOVError *StartAdvarsel);
    static void VisKontrolleroversigt(QWidget *Owner, bool VisAlleUdfald, const QString &Billedkode, int Kontrolnr,
        int KontoGrund, int KontoSpec, bool GaaTilTilladt, QString &ValgtBilledkode, const TKOVError *StartAdvarsel);

    // A consultant working in a district outside his own.
    static bool ErFremmedKreds();

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void done(int Result) override;

    // Whether the statement's every part in use (tax, operations) is completed (worked out when created).
    bool OpgoerelseAfsluttet() const { return FAfsluttet; }
    QString ValgtBilledkode() const { return FValgtBilledkode; }

    QMenuBar *mmMain = nullptr;
    QAction *mniMenu = nullptr;
    QAction *mniRediger = nullptr;
    QAction *mniSletbemrkning = nullptr;
    QAction *mniFortrydbemrkning = nullptr;
    QAction *mniViskontokort = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniOpfriskBillede = nullptr;
    QAction *mniGaaTilOpgoerelsesbillede = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniAccepter = nullptr;
    QAction *mniOphaev = nullptr;
    QAction *mniFlytaccept = nullptr;
    QAction *mniSletkontroludfald = nullptr;
    QMenu *pmBem = nullptr;
    QAction *pmiSlet = nullptr;
    QAction *pmiFortryd = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *pmiOpfriskBillede = nullptr;
    QAction *pmiGaaTilOpgoerelsesbillede = nullptr;
    QAction *pmiAcckontroludslag = nullptr;
    QAction *pmiOphvacc = nullptr;
    QAction *pmiFlytaccept = nullptr;

    TQ27ControlBar *cbarMain = nullptr;
    TQ27SpeedButton *sbOpfrisk = nullptr;
    TQ27SpeedButton *sbGaaTil = nullptr;
    TQ27SpeedButton *sbAccepter = nullptr;
    TQ27SpeedButton *sbOphaev = nullptr;
    TQ27SpeedButton *sbFlyt = nullptr;
    TQ27Panel *panSoeg = nullptr;
    TQ27NumEdit *nedKontrolnr = nullptr;
    QRadioButton *rgRelevante = nullptr;
    QRadioButton *rgAlleudslag = nullptr;
    QRadioButton *rgAlle = nullptr;
    TfmKontrolUdfald *fmKontrolUdfald1 = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbOK = nullptr;

    TKOVRequestHandler *reqList = nullptr;
    TKOVRequestHandler *reqGaaTil = nullptr;
    TKOVRequestHandler *reqStartadvarsel = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpretMenu();
    void OpretPopupMenuer();
    void VisListe(int Listeart);
    void GaaTilTastetKontrol();
    void OpfriskBillede();
    void GaaTilOpgoerelsesbillede();
    void OphaevAccept();
    void VisKontokort();
    bool FlytEllerSletTilladt(bool StandardKontrol) const;
    bool AendringerTilladt() const;
    void BeregnAfsluttet();

    QString FBilledkode;
    bool FStamdata = false;
    bool FGaaTilTilladt = false;
    bool FAfsluttet = false;
    int FListeart = 0;
    int FGaaTilKontrol = 0;
    int FGaaTilGrund = 0;
    int FGaaTilSpec = 0;
    TKOVError *FStartAdvarsel = nullptr;
    QString FValgtBilledkode;
};
