#pragma once

// Declares TfrmVisUdskrift, "Vis udskrift": one server-produced print-line printout fetched in its parts,
// unpacked in memory, rendered page by page into a preview, searched, zoomed, printed and saved as PDF.

#include <functional>
#include <memory>

#include <QByteArray>
#include <QString>

#include "controls/Q27Form.h"
#include "modules/udskrifter/forms/UdskriftVindueKommandoer.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPrinter;
class QPushButton;
class TKOVObjectList;
class TLinieBrowserUdskrift;
class TQ27frxPreview;
class TReport;
class TfmErrorPanel;

class TfrmVisUdskrift : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 9010000;
    static constexpr int SoegHelpContext = 9010100;
    static constexpr int RapportHelpContext = 9010200;
    static constexpr int SideFindesIkke = 1901042;
    static constexpr int SoegTekstTom = 1901043;

    // Sets up the printer for printing; false cancels. The print dialog unless replaced (tests).
    using TPrinterValg = std::function<bool(QWidget *Ejer, QPrinter &Printer)>;
    static void SetPrinterValg(TPrinterValg Valg);
    // The PDF file to save to; empty cancels. A save dialog unless replaced (tests).
    using TFilValg = std::function<QString(QWidget *Ejer)>;
    static void SetFilValg(TFilValg Valg);
    // The printouts overview: given the current id, the id chosen (-1 for none). Until a screen installs
    // it, "Udskrifter-oversigt..." stays disabled.
    using TOversigtValg = std::function<int(QWidget *Ejer, int AktuelId)>;
    static void SetOversigtValg(TOversigtValg Valg);

    Q_INVOKABLE explicit TfrmVisUdskrift(QWidget *Owner = nullptr);
    ~TfrmVisUdskrift() override;

    // Opens the viewer as the main window's module and shows the printout; null when it could not open.
    static TfrmVisUdskrift *AabnUdskrift(int UdskriftId);

    // Shows the printout with that id; -1 shows nothing.
    void VisUdskrift(int UdskriftId);
    // The printout's parts (TUdskriftStateCO), or null after a failure it has shown.
    TKOVObjectList *HentUdskrift(int UdskriftId);
    // The print text of one part's zip; empty after a failure it has shown.
    QString PakUdskriftUd(const QByteArray &Zip);

    void btFindClick();
    void mniUdskrivsideClick();
    void mniGemSomPdfClick();
    void mniUdskrifteroversigtClick();
    void cmbZoomChange();
    void Udskriftsgenerator1Click();
    void Udskriftsmetadata1Click();

    int AktuelId() const { return FAktuelId; }
    const TReport &Rapport() const { return *FRapport; }
    const TLinieBrowserUdskrift *Renderer() const { return FRenderer.get(); }

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmMain = nullptr;
    QAction *mniUdskriv = nullptr;
    QAction *mniGemSomPdf = nullptr;
    QAction *mniUdskrifteroversigt = nullptr;
    QAction *mniFind = nullptr;
    QAction *mniZoom = nullptr;
    QAction *mniViskontokort = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniProdgreneResultat = nullptr;
    QAction *mniMomstilsvar = nullptr;
    QAction *mniNotater = nullptr;
    QAction *mniKontrolleroversigt = nullptr;
    QAction *mniKonto = nullptr;
    QAction *mniProduktionsgrene = nullptr;
    QAction *mniSteder = nullptr;
    QAction *mniRediger = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniOpsaetning = nullptr;
    QAction *mniPrinter = nullptr;
    QAction *N1 = nullptr;
    QAction *Udskriftsgenerator1 = nullptr;
    QAction *Udskriftsmetadata1 = nullptr;
    QWidget *panVaerktoej = nullptr;
    QPushButton *btnUdskriv = nullptr;
    QPushButton *btnOversigt = nullptr;
    QPushButton *btnPrinter = nullptr;
    QPushButton *btnNotater = nullptr;
    QPushButton *btnKontrolleroversigt = nullptr;
    QPushButton *btnKonto = nullptr;
    QPushButton *btnProduktionsgrene = nullptr;
    QWidget *panSoeg = nullptr;
    QLineEdit *edSide = nullptr;
    QLabel *lbSideAf = nullptr;
    QLineEdit *edTekst = nullptr;
    QPushButton *btFind = nullptr;
    QComboBox *cmbZoom = nullptr;
    QWidget *panFastReport = nullptr;
    TQ27frxPreview *Preview = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QMenu *pmVisUdskrift = nullptr;

protected:
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpretMenuer();
    void Render(const QStringList &Linier, int FontSizeStep, int WidthMode, bool DrawFrames);
    void OpdaterTilstand();
    // The page field shows the page in view.
    void FoelgSide(int Side);
    void AktiverEjendomspunkter();
    // The printout built for printing; empty when there is nothing to print.
    std::unique_ptr<TReport> UdskriftsRapport() const;

    std::unique_ptr<TReport> FRapport;
    std::unique_ptr<TLinieBrowserUdskrift> FRenderer;
    int FAktuelId = -1;
    bool FOptaget = false;
    // The page field holds the page in view, not one typed.
    bool FSideFulgt = false;
    // The "Vis" items and buttons made and enabled with the other document window's.
    const UdskriftVindueKommandoer::TVisPunkter FVisPunkter{mniViskontokort, mniProdgreneResultat, mniRegnemaskine,
        mniMomstilsvar, mniNotater, mniKontrolleroversigt, mniKonto, mniProduktionsgrene, mniSteder, btnNotater,
        btnKontrolleroversigt, btnKonto, btnProduktionsgrene};
};
