#pragma once

// Declares TfrmOversigtDialogue, "Udskrifter-oversigt -Dialogue": the documents the server produced for the
// selected property (or the district), to open, print, archive or mail; their print settings and deletion
// dates; the transfer of the property's figures to UBX and the farmer's online order.

#include <memory>

#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QMenuBar;
class QPushButton;
class TfmErrorPanel;
class TfmOversigtDialogue;

class TfrmOversigtDialogue : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 90101000;
    static constexpr int MailIgen = 1901041;
    static constexpr int ArkivIgen = 1901048;
    static constexpr int OverfoertFoer = 1904606;
    static constexpr int UdenAlleAnalyser = 1904608;
    // The connection could not be made again.
    static constexpr int IngenForbindelse = 1002;

    Q_INVOKABLE explicit TfrmOversigtDialogue(QWidget *Owner = nullptr);
    ~TfrmOversigtDialogue() override;

    // Modal over Owner; Id ("-1": none) makes its row current and receives the id of the document asked
    // for. Fejl is shown in the error panel as the dialog opens.
    static void Vis(QWidget *Owner, QString &Id, std::unique_ptr<TKOVError> Fejl = nullptr);
    // The next overview starts the farmer's online order as it is shown.
    static void RequestLandmandBestilling(bool Flag);

    void Forbered(const QString &Id, std::unique_ptr<TKOVError> Fejl);
    QString Id() const { return FId; }

    void mniVisUdskriftClick();
    void Udskriv1Click();
    void mniPDFPrintClick();
    void mniPDFMailClick();
    void mniOpfriskBilledeClick();
    void mniOverfoerClick();
    void mniBestillinglandmandClick();
    void mniNotaterClick();
    void mniKontrollerClick();
    void mniSletLinieClick();
    void mniFortrydClick();
    void btnOKClick();

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmOversigt = nullptr;
    QAction *mniVisUdskrift = nullptr;
    QAction *mniUdskriv = nullptr;
    QAction *mniPDFPrint = nullptr;
    QAction *mniPDFMail = nullptr;
    QAction *mniOpfriskBillede = nullptr;
    QAction *mniBestillinglandmand = nullptr;
    QAction *mniOverfoer = nullptr;
    QAction *mniSletLinie = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniNotater = nullptr;
    QAction *mniKontroller = nullptr;
    TfmOversigtDialogue *fmOversigtDialogue = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOK = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    bool KanIkkeVises() const;
    void VisUdskrift();
    // Budget-only mode: the row's document in the modal document window, after which the overview closes.
    void VisBudgetUdskrift();
    // One call of the transfer behind the progress dialog; answers 1904606 or 1904608 when the server
    // asks, else 0.
    int OverfoerTilUBX(const QString &LogId, int Niveau);
    // Asks Kode as a question of style Stil; true on Yes or OK.
    bool Spoerg(int Kode, int Stil);
    // The current cell to the local print setting's column, where that column is shown.
    void VaelgPrintKolonne();

    QString FId = QStringLiteral("-1");
    std::unique_ptr<TKOVError> FVentendeFejl;
    bool FUdskriftOenskes = false;
    bool FPrintKolonneValgt = true;
    bool FLaeseAdgang = false;
    // Opened by the budget printout ordering dialog: only budget documents, shown in the modal window.
    bool FKunBudget = false;
};
