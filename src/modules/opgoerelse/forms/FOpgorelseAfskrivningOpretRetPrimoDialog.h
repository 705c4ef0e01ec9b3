#pragma once

// "Opret/ret primo afskrivninger": the opening quantities, amounts and yes/no code of one depreciation
// object (name account from 9600) at a time, each committed change of a detail line saved at once as an
// opening status posting dated a year before the task's end. The server checks that the object's opening
// values agree before the user leaves it.

#include <memory>

#include <QString>

#include "controls/Q27Dialog.h"
#include "modules/opgoerelse/forms/OpgoerelseBeregnController.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class TKOVDate;
class TKOVEditSession;
class TKOVError;
class TKOVObjectController;
class TKOVObjectList;
class TKOVRequestHandler;
class TOpgoerelseStateCO;
class TQ27Edit;
class TQ27Grid;
class TQ27KontoNrEdit;
class TQ27NumEdit;
class TfmErrorPanel;

class TfrmOpgorelseAfskrivningOpretRetPrimoDialog : public TfrmQ27Dialog, public IOpgoerelseBeregnBillede
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 8300920;
    static constexpr int GridHelpContext = 8300924;
    static constexpr int LaeseAdgang = 98;
    static constexpr int SkriveAdgang = 30;
    // Error codes the dialog shows.
    static constexpr int IkkeAfskrivningKode = 1733900;
    static constexpr int IkkeGemtKode = 1702011;
    static constexpr int JaNejUgyldigKode = 1125008;

    explicit TfrmOpgorelseAfskrivningOpretRetPrimoDialog(QWidget *Owner = nullptr);
    ~TfrmOpgorelseAfskrivningOpretRetPrimoDialog() override;

    // Shows the object of Linier (the opener's picture lines, not owned) whose account is StartKonto (account
    // number times 100 plus sub-account), with Besked (not owned, may be null); returns the modal result.
    static int VisOpretRetPrimo(
        QWidget *Owner, TKOVObjectList *Linier, const TKOVError *Besked, int StartKonto, const QString &Undertype);

    // Starts the dialog as VisOpretRetPrimo does, without showing it.
    void Start(TKOVObjectList *Linier, const TKOVError *Besked, int StartKonto, const QString &Undertype);
    // Shows the object of the go-to field's account, once the object in front may be left.
    void GaaTilKonto(bool Enter);
    // Shows line Indeks of the list, unless it is the one shown or outside the list.
    void VisKonto(int Indeks);
    int AktueltIndeks() const { return FIndeks; }
    TOpgoerelseStateCO *AktueltHoved() const { return FHoved; }

    QLabel *lblGaaTilKonto;
    TQ27KontoNrEdit *edGaaTilKonto;
    QLabel *lblOverskrift;
    QLabel *lblSaldo;
    TQ27Edit *edSaldo;
    QRadioButton *rbVisIBrug;
    QRadioButton *rbVisAlle;
    QRadioButton *rbVisNormale;
    TQ27Grid *grOpretRetPrimo;
    QMenu *pmGrid;
    QAction *mniFortryd;
    QLabel *lblOmsBelob;
    TQ27NumEdit *neOmsBelob;
    QPushButton *btnLuk;
    QPushButton *btnNaeste;
    QPushButton *btnForegaaende;
    QPushButton *btnHelp;
    TfmErrorPanel *fmErrorPanel;
    TKOVRequestHandler *reqFokuserGrid;
    TKOVRequestHandler *reqFokuserGaaTil;
    TKOVRequestHandler *reqFokuserJaNejSaldo;
    TKOVRequestHandler *reqGenlaesBillede;
    TKOVEditSession *esMain;
    TKOVObjectController *pocMain;

    // What the recalculation controller takes of the dialog.
    QString BilledKode() const override { return FUndertype; }
    TfmErrorPanel *FejlPanel() override { return fmErrorPanel; }
    bool VisAlle() const override;
    bool PrimaerKunNul() const override { return false; }
    bool TilknyttetKunNul() const override { return false; }
    TOpgoerelseBilledIndhold &Indhold() override { return FIndhold; }

    int GetSkriveAdgang() const override;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;

private:
    void OpsaetGrid();
    TOpgoerelseStateCO *Linie(int Indeks) const;
    TOpgoerelseStateCO *AktuelLinie() const;
    void HentHoved(int Konto);
    void VisKontoHoved();
    void IndlaesLinier();
    void BeregnRegnskabsVaerdi();
    bool KontrollerAfstemningPrimo();
    // Saves the change of the committed line as an opening status posting.
    void GemAendring();
    void SaetJaNej();
    void Fortryd();
    void Luk();
    void Skridt(int Retning);
    void VaelgKonto();
    void OpdaterKnapper();
    bool HarAendringer() const;
    QVariant CelleVaerdi(TOpgoerelseStateCO *Linie, int Kolonne) const;
    void SaetCelle(TOpgoerelseStateCO *Linie, int Kolonne, const QVariant &Vaerdi, TKOVError *&Fejl);
    int Visning() const;

    TKOVObjectList *FLinier = nullptr;
    TKOVObjectList *FDetaljer = nullptr;
    TOpgoerelseStateCO *FHoved = nullptr;
    bool FHovedEget = false;
    int FIndeks = -1;
    int FHentTilstand = 0;
    QString FUndertype;
    const TKOVError *FBesked = nullptr;
    std::unique_ptr<TKOVDate> FDato;
    TOpgoerelseBilledIndhold FIndhold;
    TOpgoerelseBeregnController FBeregn;
};
