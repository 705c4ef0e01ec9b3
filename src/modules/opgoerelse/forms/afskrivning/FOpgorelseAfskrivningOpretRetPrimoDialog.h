#pragma once

// "Opret/ret primo afskrivninger": the opening quantities, amounts and yes/no code of one depreciation
// object (name account from 9600) at a time, each committed change of a detail line saved at once as an
// opening status posting dated a year before the task's end. The server checks that the object's opening
// values agree before the user leaves it.

#include <QString>

#include "modules/opgoerelse/forms/afskrivning/FAfskrivningDialog.h"

class QMenu;
class TQ27Edit;
class TQ27NumEdit;

class TfrmOpgorelseAfskrivningOpretRetPrimoDialog : public TfrmAfskrivningDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 8300920;
    static constexpr int GridHelpContext = 8300924;
    static constexpr int LaeseAdgang = 98;
    static constexpr int SkriveAdgang = 30;
    // Error codes the dialog shows.
    static constexpr int IkkeAfskrivningKode = 1733900;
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
    void VisKonto(int Indeks) override;
    TOpgoerelseStateCO *AktueltHoved() const { return FHoved; }

    QLabel *lblSaldo;
    TQ27Edit *edSaldo;
    QRadioButton *rbVisNormale;
    TQ27Grid *grOpretRetPrimo;
    QMenu *pmGrid;
    QLabel *lblOmsBelob;
    TQ27NumEdit *neOmsBelob;
    QPushButton *btnHelp;
    TKOVRequestHandler *reqFokuserJaNejSaldo;
    TKOVRequestHandler *reqGenlaesBillede;

    int GetSkriveAdgang() const override;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;

    QVariant CelleVaerdi(TOpgoerelseStateCO *Linie, int Kolonne) const override;
    void SaetCelle(TOpgoerelseStateCO *Linie, int Kolonne, const QVariant &Vaerdi, TKOVError *&Fejl) override;
    void GendanBeregnet(TOpgoerelseStateCO *Linie) override;
    bool ErAendret(const TOpgoerelseStateCO *Linie) const override;
    // The server checks that the object's opening values agree before the dialog closes.
    bool KanLukkes() override { return KontrollerAfstemningPrimo(); }
    void Fortryd() override;

private:
    void OpsaetGrid();
    void HentHoved(int Konto);
    void VisKontoHoved();
    void IndlaesLinier();
    void BeregnRegnskabsVaerdi();
    bool KontrollerAfstemningPrimo();
    // Saves the change of the committed line as an opening status posting.
    void GemAendring();
    void SaetJaNej();
    void Skridt(int Retning);
    int Visning() const;

    TOpgoerelseStateCO *FHoved = nullptr;
    bool FHovedEget = false;
    int FHentTilstand = 0;
};
