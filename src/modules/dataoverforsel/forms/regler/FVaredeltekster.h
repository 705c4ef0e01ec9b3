#pragma once

// "Varedeltekster": the part texts of a goods text of the first-generation data transfer for a purchase or
// sale side, with their last use and last change. The national administrators (user type 12) change a part
// text, add the first one of a goods text that has none and delete part texts; everyone else only looks. A
// row is stored when it is left.

#include "controls/Q27Dialog.h"

class QAction;
class QKeyEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TQ27ComboBox;
class TQ27Grid;
class TVaredeltekstDialogStateCO;
class TVaredeltekstStateCO;
class TfmErrorPanel;

class TfrmVaredeltekster : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int SoegHelpContext = 106200;
    // No goods text matches the typed one.
    static constexpr int FejlVaretekstFindesIkke = 1213026;
    static constexpr int NationalBrugertype = 12;

    Q_INVOKABLE explicit TfrmVaredeltekster(QWidget *Owner = nullptr);
    ~TfrmVaredeltekster() override;

    // Searches the part texts of Varetekst (else of Varedeltekst) on the side KS ("1", "2", "' '" or empty
    // for all) and shows them modally.
    static void Vis(QWidget *Owner, const QString &Varetekst, const QString &Varedeltekst, const QString &KS);

    // Fills the search as Vis does, without showing the dialog.
    void Forbered(const QString &Varetekst, const QString &Varedeltekst, const QString &KS);
    // The panel cleared, the columns rebuilt and a search.
    void Opfrisk();
    void Soeg();
    void Ny();
    void Slet();
    void Fortryd();
    void Ok();

    TVaredeltekstStateCO *AktuelDeltekst() const;
    bool KanNy() const;
    TVaredeltekstDialogStateCO *Tilstand() const { return FTilstand; }
    void UpdateControlStates() override;
    // Esc, also in a cell: the typed row is stored as leaving it does, and the screen closes once it is.
    void reject() override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QLabel *lbTitel = nullptr;
    QPushButton *btnSoeg = nullptr;
    QPushButton *btnNy = nullptr;
    QPushButton *btnSlet = nullptr;
    QPushButton *btnFortryd = nullptr;
    QGroupBox *gbSoegning = nullptr;
    QLineEdit *eVaretekst = nullptr;
    TQ27ComboBox *cbKS = nullptr;
    QLineEdit *eVaredeltekst = nullptr;
    TQ27Grid *grVaredeltekster = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOk = nullptr;
    QAction *actSog = nullptr;
    QAction *actNy = nullptr;
    QAction *actSlet = nullptr;
    QAction *actFortryd = nullptr;

    TKOVObjectController *pocVaredeltekster = nullptr;
    TKOVEditSession *esVaredeltekster = nullptr;

private:
    void OpretKolonner();
    bool ErNational() const;
    // Takes the bound values in and commits the session; false when the row could not be stored.
    bool GemAabenRaekke();
    void GemEfterCommit();
    void VisFejlOgPanel(const class TKOVError *Fejl, int Hoejde);
    void SorterEfter(const QString &Noegle);

    TVaredeltekstDialogStateCO *FTilstand = nullptr;
};
