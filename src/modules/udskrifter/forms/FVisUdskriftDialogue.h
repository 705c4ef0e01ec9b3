#pragma once

// Declares TfrmVisUdskriftDialogue, "Vis udskrift": the module window of a produced document of the
// composition tool (or a PDF, TXT or HTML document), with the statement work's other screens in its menu.

#include "controls/Q27Form.h"
#include "modules/udskrifter/forms/UdskriftVindueKommandoer.h"

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class TfmVisUdskriftDialogue;

class TfrmVisUdskriftDialogue : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 9010000;

    Q_INVOKABLE explicit TfrmVisUdskriftDialogue(QWidget *Owner = nullptr);
    ~TfrmVisUdskriftDialogue() override;

    // Opens the module window in the main window and the document of the id in it; null when the window
    // could not open.
    static TfrmVisUdskriftDialogue *AabnDokument(const QString &Id);

    // The overview of the produced documents; the id chosen there is kept.
    void mniUdskrifteroversigtClick();

    QString Id() const { return FId; }
    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmMain = nullptr;
    QAction *mniUdskrifteroversigt = nullptr;
    QAction *mniViskontokort = nullptr;
    QAction *mniProdgreneResultat = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniMomstilsvar = nullptr;
    QAction *mniNotater = nullptr;
    QAction *mniKontrolleroversigt = nullptr;
    QAction *mniKonto = nullptr;
    QAction *mniProduktionsgrene = nullptr;
    QAction *mniSteder = nullptr;
    QWidget *panVaerktoej = nullptr;
    QPushButton *btnOversigt = nullptr;
    QPushButton *btnKonto = nullptr;
    QPushButton *btnProduktionsgrene = nullptr;
    QPushButton *btnNotater = nullptr;
    QPushButton *btnKontrolleroversigt = nullptr;
    TfmVisUdskriftDialogue *fmVisUdskriftDialogue = nullptr;

protected:
    void closeEvent(QCloseEvent *Event) override;

private:
    void OpretMenuer();

    QString FId = QStringLiteral("-1");
    // The "Vis" items and buttons made and enabled with the other document window's.
    const UdskriftVindueKommandoer::TVisPunkter FVisPunkter{mniViskontokort, mniProdgreneResultat, mniRegnemaskine,
        mniMomstilsvar, mniNotater, mniKontrolleroversigt, mniKonto, mniProduktionsgrene, mniSteder, btnNotater,
        btnKontrolleroversigt, btnKonto, btnProduktionsgrene};
};
