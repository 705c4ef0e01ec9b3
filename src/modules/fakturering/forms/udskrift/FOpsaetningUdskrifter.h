#pragma once

// Declares TfrmOpsaetningUdskrifter, "Opsætning udskrifter": the print templates of invoicing designed in
// our band designer, created, opened, checked, stored at the country, district or property level, deleted,
// previewed and printed with sample data, and exchanged with design files. The print-template controller
// holds the design and the current template; the screen works through it.

#include <QString>

#include "controls/Q27Form.h"
#include "modules/fakturering/controlclasses/OpsaetningUdskrifterController.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;
class QWidget;
class TKOVRequestHandler;
class TQ27ControlBar;
class TQ27SpeedButton;
class TSkabelonDesigner;
class TUdskriftSkabelonStateCO;

class TfrmOpsaetningUdskrifter : public TfrmQ27, public IUdskriftDesigner
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 7070000;
    static constexpr int DesignerHelpContext = 7070100;
    static constexpr int SpoergGemLand = 1632008;
    static constexpr int SpoergSletLand = 1632009;
    static constexpr int SpoergSletEjendom = 1632010;

    Q_INVOKABLE explicit TfrmOpsaetningUdskrifter(QWidget *Owner = nullptr);
    ~TfrmOpsaetningUdskrifter() override;

    // Whether the level's templates may be stored and deleted, and stored as, by the logged-on user with the
    // current property: the rule of the update step, for a template of level Niveau.
    struct TRettigheder
    {
        bool Gem = false;
        bool GemSom = false;
    };
    static TRettigheder Rettigheder(int Brugertype, bool Ejendom, QChar Niveau);

    // The commands.
    void NySkabelon();
    void AabnSkabelon();
    void Gem(bool GemSom);
    void SletSkabelon();
    void VisUdskrift();
    void Udskriv();
    void Fortryd();
    // A design file made a new template of the kind the user names; only the eight kinds pass.
    void AabnFraFil(const QString &Fil, const QString &Type);
    void GemTilFil(const QString &Fil);

    // The designer, once started.
    TSkabelonDesigner *Designer() const { return FDesigner; }

    // Told by the controller when it replaces the design.
    void NyRapport() override;
    void LaasRapport() override;
    void GenindlaesRapport() override;
    void GenopbygDatatrae() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void UpdateControlStates() override;

    QMenuBar *mmOpsaetningUdskrifter = nullptr;
    QAction *mniNySkabelon = nullptr;
    QAction *mniSletSkabelon = nullptr;
    QAction *mniFortryd = nullptr;
    QMenu *mniUdskriftDesignVaerktoejslinier = nullptr;
    QAction *mniStandard = nullptr;
    QAction *mniRamme = nullptr;
    QAction *mniTekst = nullptr;
    QAction *mniJusteringspalette = nullptr;
    QAction *mniObjektInspector = nullptr;
    QAction *mniDatatrae = nullptr;
    QAction *mniRapporttrae = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniAabn = nullptr;
    QAction *mniGem = nullptr;
    QAction *mniGemSom = nullptr;
    QAction *mniFilSeparator = nullptr;
    QAction *tmpbnfrafil1 = nullptr;
    QAction *tmpGemtilfil1 = nullptr;
    QMenu *mniUdskriftDesign = nullptr;

    TQ27ControlBar *cbControlBar = nullptr;
    TQ27SpeedButton *btnNySkabelon = nullptr;
    TQ27SpeedButton *btnAabnSkabelon = nullptr;
    TQ27SpeedButton *btnGemSkabelon = nullptr;
    TQ27SpeedButton *btnSletSkabelon = nullptr;
    TQ27SpeedButton *btnFortryd = nullptr;
    TQ27SpeedButton *btnVisUdskrift = nullptr;
    TQ27SpeedButton *btnUdskriv = nullptr;
    // The buttons' keys where no main window carries them.
    QAction *actVisUdskrift = nullptr;
    QAction *actUdskriv = nullptr;
    QLabel *Q27Label3 = nullptr;
    QLabel *lblNiveau = nullptr;
    QLabel *lblSkabelontype = nullptr;
    QLabel *lblSkabelonnavn = nullptr;
    QWidget *paDesigner = nullptr;
    QTimer *tiInitFastReport = nullptr;
    TKOVRequestHandler *reqInitDesigner = nullptr;

protected:
    void closeEvent(QCloseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpretMenu();
    void OpretKontrollinie();
    void tiInitFastReportTimer();
    void StartDesigner();
    void SaetDatatrae();
    void VisSkabelonFejl();
    void VisBesked(const QString &Tekst);
    // True when the user answered Yes to the question of Kode.
    bool Spoerg(int Kode, const QString &Titel);
    TUdskriftSkabelonStateCO *Aktuel() const;
    TOpsaetningUdskrifterController &Controller() const;
    // Checks the current template's design; shows the template error and answers false when it fails.
    bool Valider();
    void GemDesignISkabelon();
    void SkiftVindue(QAction *Punkt, QWidget *Vindue);

    TSkabelonDesigner *FDesigner = nullptr;
    int FStartForsoeg = 0;
    bool FDesignerStartet = false;
};
