#pragma once

// "Vis bevægelser ultimo navnekonto": the server's additions, disposals and closing values of one
// depreciation object (name account) of the opener's lines at a time, read only, stepped through the
// lines or found by account number.

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TKOVError;
class TKOVObjectController;
class TKOVObjectList;
class TKOVRequestHandler;
class TKontoNummer14CifretStateCO;
class TOpgoerelseStateCO;
class TQ27Grid;
class TQ27KontoNrEdit;
class TfmErrorPanel;

class TfrmBevUltimoAfskrivningerDialog : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 8300930;

    explicit TfrmBevUltimoAfskrivningerDialog(QWidget *Owner = nullptr);
    ~TfrmBevUltimoAfskrivningerDialog() override;

    // Shows the movements of the first of Linier (statement lines, not owned) at or above StartKonto
    // (account number times 100 plus sub-account), with Besked (not owned, may be null) in the error
    // panel; returns the modal result.
    static int VisBevaegelserUltimo(QWidget *Owner, TKOVObjectList *Linier, TKOVError *Besked, int StartKonto);

    // Starts the dialog on Linier as VisBevaegelserUltimo does, without showing it.
    void Start(TKOVObjectList *Linier, TKOVError *Besked, int StartKonto);
    // Shows the first line at or above the account in the go-to field; nothing changes when none is.
    void GaaTilKonto();
    // Shows line Indeks of the list, unless it is the one shown or outside the list.
    void VisKonto(int Indeks);
    int AktueltIndeks() const { return FIndeks; }

    QLabel *lblGaaTilKonto;
    TQ27KontoNrEdit *edGaaTilKonto;
    QLabel *lblOverskrift;
    TQ27Grid *grBevUltimoAfskrivninger;
    QPushButton *btnForegaaende;
    QPushButton *btnNaeste;
    QPushButton *btnLuk;
    QPushButton *btnHelp;
    TfmErrorPanel *fmErrorPanel;
    TKOVRequestHandler *reqFokuserbtnLuk;
    // The rows' class, by which the grid reads their texts.
    TKOVObjectController *pocMain;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    TOpgoerelseStateCO *Linie(int Indeks) const;
    void IndlaesLinier();
    void OpdaterKnapper();

    TKOVObjectList *FLinier = nullptr;
    TKOVObjectList *FBevaegelser = nullptr;
    int FIndeks = -1;
};
