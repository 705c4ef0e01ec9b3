#pragma once

// The module window "Kontrolgrænser": the control information at the national level or as the current
// district sees it, each control a pair of rows (the number, first text line and limits; the second text
// line). A district's own values show green; a row is saved when the cursor leaves it.

#include <memory>

#include <QChar>

#include "controls/Q27Form.h"

class QAction;
class QMenu;
class QMenuBar;
class TKOVEditSession;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TKOVRequestHandler;
class TKontrolMemStateCO;
class TKontrolOplysningStateCO;
class TQ27ControlBar;
class TQ27Grid;
class TQ27NumEdit;
class TQ27Panel;
class TQ27RadioButton;
class TQ27SpeedButton;
class TfmErrorPanel;

class TfrmKontrolGraenser : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 2030000;
    static constexpr int NiveauHelpContext = 2030100;
    static constexpr int GridHelpContext = 2030200;
    // "A/P/F" at the national level, at a district's; a correction code; "Acc."; the question of "Slet alt".
    static constexpr int FejlAktivPassivLand = 1401002;
    static constexpr int FejlAktivPassivKreds = 1401003;
    static constexpr int FejlRettekode = 1401004;
    static constexpr int FejlAccepterbar = 1401005;
    static constexpr int SpoergSletAlt = 1401020;

    // The grid's columns, addressed by their index.
    enum TKolonne {
        kolNr,
        kolTekst,
        kolAktivPassiv,
        kolGranse1,
        kolGranse2,
        kolStart,
        kolAccepterbar,
        kolRettekode1,
        kolRettekode2,
        kolAjourDato,
        kolAjourAf,
    };

    Q_INVOKABLE explicit TfrmKontrolGraenser(QWidget *Owner = nullptr);
    ~TfrmKontrolGraenser() override;

    // "L" the national level, "K" the current district's.
    QChar Niveau() const { return FNiveau; }
    // The district number the level sends: -1 for "L".
    int Kredsnr() const;
    // Stores the current row, then takes the level and reads its list; a row that cannot be stored keeps
    // the level and its button.
    void SkiftNiveau(QChar Niveau);
    void Laes();
    TKontrolMemStateCO *AktuelRaekke() const;
    TKontrolOplysningStateCO *AktuelOplysning() const;

    bool FormCloseQuery();
    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmMain = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniRet = nullptr;
    QAction *mniSletversion = nullptr;
    QAction *mniSletalt = nullptr;
    QAction *mniSTOPkontrol = nullptr;
    QAction *mniVisToolbar = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *pmiNy = nullptr;
    QAction *pmiFortryd = nullptr;
    TQ27ControlBar *cbarMain = nullptr;
    TQ27SpeedButton *sbNy = nullptr;
    TQ27SpeedButton *sbSTOPkontrol = nullptr;
    TQ27Panel *panNiveau = nullptr;
    TQ27NumEdit *edkontrolNr = nullptr;
    TQ27RadioButton *rbKreds = nullptr;
    TQ27RadioButton *rbLand = nullptr;
    TQ27Grid *grKontroller = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;
    TKOVRequestHandler *reqList = nullptr;

protected:
    void closeEvent(QCloseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // The pair of rows of the current control.
    struct TAktuelleValg
    {
        TKontrolMemStateCO *Linie1 = nullptr;
        TKontrolMemStateCO *Linie2 = nullptr;
        TKontrolOplysningStateCO *Oplysning = nullptr;
        int Index = -1;
    };

    void OpretMenuer();
    void OpretGrid();
    // The load itself: the rows of the level's list, sorted by number.
    void VisListe();
    QVariant CelleVaerdi(const TKontrolMemStateCO *Raekke, int Kolonne) const;
    void SaetVaerdi(TKontrolMemStateCO *Raekke, int Kolonne, const QVariant &Vaerdi, TKOVError *&Fejl);
    bool MaaRedigere(const TKontrolMemStateCO *Raekke, const QString &Egenskab) const;
    void Gem();
    void Ny();
    void Ret();
    void SletVersion();
    void SletAlt();
    void StopKontrol();
    void Fortryd();
    void GaaTilNummer();
    void RaekkeSkiftet();
    // The pair Raekke belongs to; empty without a row.
    TAktuelleValg ParAf(TKontrolMemStateCO *Raekke) const;
    void FjernPar(const TAktuelleValg &Par);
    bool ErNytPar(const TAktuelleValg &Par) const;
    bool FokusUdenforGrid() const;
    // Runs a call on the current control; a save exception shows its error in the panel.
    bool KaldPaaKontrol(const std::function<void()> &Kald);

    QChar FNiveau = QLatin1Char('L');
    std::unique_ptr<TKOVObjectList> FAlle;
    TAktuelleValg FAktuel;
    const TKontrolOplysningStateCO *FSidsteOplysning = nullptr;
    const TKontrolMemStateCO *FSidsteRaekke = nullptr;
    bool FRaekkeAendret = false;
    bool FOpretter = false;
    bool FGenindlaeser = false;
    bool FGenindlaesFoerGaaTil = false;
};
