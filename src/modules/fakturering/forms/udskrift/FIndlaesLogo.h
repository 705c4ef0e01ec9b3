#pragma once

// The dialog "Indlæs Logo": the logos of the country, the current district or the current property,
// where the user loads a picture file into a logo place or empties it; and, in selection mode, the
// choice of a logo for a printout.

#include <functional>
#include <memory>

#include <QByteArray>
#include <QImage>
#include <QString>

#include "controls/Q27Dialog.h"
#include "modules/main/EjetObjektListe.h"

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QToolBar;
class TKOVObjectController;
class TLogoStateCO;
class TQ27Grid;
class TfmErrorPanel;
class TfrmMainForm;

class TfrmIndlaesLogo : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 3070000;
    // Pictures above this size are refused (error 1508001).
    static constexpr int MaksKb = 100;
    static constexpr int FejlForStor = 1508001;
    static constexpr int FejlKanIkkeVises = 1508002;

    Q_INVOKABLE explicit TfrmIndlaesLogo(QWidget *Owner = nullptr, bool Valg = false);
    ~TfrmIndlaesLogo() override;

    // The file the user chooses, from a start folder; empty when he chose none. Null restores the file
    // dialog (tests choose without it).
    using TFilVaelger = std::function<QString(QWidget *Parent, const QString &StartMappe)>;
    static void SetFilVaelger(TFilVaelger Vaelger);

    // The extension without points, in capitals, is one of the JPEG picture's.
    static bool ErJpegEndelse(const QString &Endelse);

    // Reads the level's logos (saving first when something waits); shows a failure in the panel.
    void Hent();
    // Saves the logos of the level shown, unless the user may only read.
    void Gem();
    // Loads the picture file the user chooses into the current logo place and saves it.
    void IndlaesFil();
    // Empties the current logo place and saves it.
    void SletIndlaesning();
    // Shows the current logo's picture.
    void VisBillede();

    TLogoStateCO *AktueltLogo() const;
    const QImage &Billede() const { return FBillede; }
    bool Uaendret() const { return FUaendret; }
    int KredsNummer() const { return FKredsNummer; }
    int SystemNummer() const { return FSystemNummer; }

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void UpdateControlStates() override;

    QMenuBar *mainMenu = nullptr;
    QToolBar *tbLogo = nullptr;
    QAction *acIndlaesFil = nullptr;
    QAction *acSletIndlaesning = nullptr;
    QAction *acFortryd = nullptr;
    QAction *acGem = nullptr;
    QAction *mniGenerelt = nullptr;
    QAction *mniOverspringKasseregistrering = nullptr;
    QAction *mniOverspringFakturering = nullptr;
    QAction *mniHjaelpAktueltOmraade = nullptr;
    QAction *mniHjaelpIndlaesLogo = nullptr;
    QAction *mniOm = nullptr;
    QLabel *lblLogoer = nullptr;
    TQ27Grid *grLogoer = nullptr;
    TKOVObjectController *ocLogo = nullptr;
    QLabel *imgLogo = nullptr;
    QLabel *lblStoerrelse = nullptr;
    QRadioButton *rbLand = nullptr;
    QRadioButton *rbKreds = nullptr;
    QRadioButton *rbEjendom = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *btnOverfoer = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

private:
    void OpretMenu();
    void VaelgStartNiveau();
    // Hent, then the same logo place again as the current one.
    void Genvis();
    void VisLogoer(TKOVObjectList *Logoer);
    void btnLukClick();
    void btnOverfoerClick();

    bool FValg = false;
    bool FUaendret = true;
    int FKredsNummer = 0;
    int FSystemNummer = 0;
    TEjetObjektListe FLogoer;
    QImage FBillede;
};

// Shows the dialog modally, owned by the main window.
void VisIndlaesLogo(TfrmMainForm *MainForm);
// The dialog in selection mode, owned by the task selection. True when the user took a logo; LogoNummer
// is 0 unless a logo was current then, and Billede takes its picture when it has one.
bool VaelgLogo(TfrmQ27 *Opgavevalg, QImage &Billede, int &SystemNummer, int &KredsNummer, int &LogoNummer);
// Bytes as a picture: tried as a bitmap, an icon and a JPEG picture (metafiles have no reader here), the
// first that loads kept. Empty bytes clear the picture. False when none loads.
bool IndlaesLogoBillede(QImage &Billede, const QByteArray &Bytes);
