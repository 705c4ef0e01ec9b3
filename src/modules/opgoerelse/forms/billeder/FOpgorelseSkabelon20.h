#pragma once

// Declares TfrmSkabelon20, the template of the income-disposition picture: what the server works out in
// one call, a fixed summary on the left and up to nine tabs of calculation lines on the right, with the
// supplementary information, simulation, notes, control outcomes, linked accounts and linked
// supplementary information of the active tab below. Sliders on the tab lines write one supplementary
// answer each; every change asks the server to calculate again and the frames are rebuilt from the
// answer. The status panel at the bottom shows the picture's states and counts, with "N&æste". The loads
// run deferred, after the event that asked for them. GUI thread only.

#include <array>
#include <memory>

#include <QString>

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "modules/opgoerelse/forms/billeder/BilledFaellesKommandoer.h"
#include "modules/opgoerelse/forms/billeder/BilledMenupunkter.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBilledeSuper.h"

class QPushButton;
class QRadioButton;
class QSplitter;
class QToolBar;
class TIndkomstDisponeringInparamStateCO;
class TIndkomstDisponeringLinieStateCO;
class TIndkomstDisponeringOutStateCO;
class TBilledStatusPanel;
class TKOVObjectList;
class TMultiError;
class TQ27PageControl;
class TQ27XTrackBar;
class TStatusoplysningerStateCO;
class TSupplOplArbejdsblok;
class TfmDisponeringFaneLinier;
class TfmDisponeringFastLinier;
class TfmErrorPanel;
class TfmKontrolUdfald;
class TfmNotatListe;
class TfmSupplerendeOplysninger;
class TfmTilknyttedeKonti;

class TfrmSkabelon20 : public TfrmOpgorelseBilledeSuper, public TBilledMenupunkter
{
    Q_OBJECT

public:
    static constexpr int AntalFaner = 9;
    // The parts mask: a sum of these bits.
    static constexpr int DelPrimaer = 1;
    static constexpr int DelTilknyttedeKonti = 2;
    static constexpr int DelSupplerende = 4;
    static constexpr int DelTilknyttedeSupplerende = 8;
    static constexpr int DelNotater = 16;
    // The request code of a call repeated after the user confirmed the server's questions.
    static constexpr int Bekraeftet = 64;

    explicit TfrmSkabelon20(QWidget *Owner = nullptr);
    ~TfrmSkabelon20() override;

    virtual QString HjaelpTitel() const = 0;
    virtual int BilledDele() const = 0;

    TfmErrorPanel *FejlPanel() override { return frameErrorPanel; }
    // The commands follow the focus and the answer on every idle pass.
    void UpdateControlStates() override;

    // Loads the supplementary parts of a tab (and with medKontroller the notes and control outcomes).
    virtual void IndlaesFane(int Fane, bool MedKontroller);
    // The work block of the supplementary grids of the active tab.
    virtual TSupplOplArbejdsblok *SOArbejdsblok();
    virtual TSupplOplArbejdsblok *TilknyttetSOArbejdsblok();

    // Saves the changed sliders of the active tab, then asks the server again (Funktionberegn: a
    // calculation, not a plain display); the answer is shown after the current event.
    void Beregn(bool Funktionberegn);
    // Saves a changed slider as the supplementary answers of its scale; a refusal puts the slider back.
    void GemSkyder(TIndkomstDisponeringLinieStateCO *Linie, bool BeregnBagefter);
    void GemSkydere(const QList<TIndkomstDisponeringLinieStateCO *> &Linier);
    // Activates the first tab whose sheet name holds the code; nothing for an empty code or no match.
    void VisFaneSide(const QString &Kode);
    // The code of the active tab's work block; empty on the overview.
    QString AktivFaneBilledKode() const;
    // The tab number (0 to 8) of the active sheet.
    int AktivFane() const;
    void SkiftFane();
    // "&Tjek Billede": checks the picture and moves on to the next one.
    void KontrolBillede();
    // Undoes the edit of the focused remark or supplementary grid, then clears the shown errors.
    virtual void Fortryd();
    // "Sl&et alt": asks, deletes the picture's content on the server and calculates again.
    void SletAlt();
    // The account card of the focused grid's current linked account, control outcome or note.
    void VisKontokort();
    // The postings dialog (Primo: the opening balances); a change calculates the picture again.
    void IndtastPosteringer(bool Primo);
    // Enables the commands for the focus and the answer shown.
    void OpdaterKommandoer();
    // Reads the picture's status again into the status panel.
    void OpdaterStatus();
    TStatusoplysningerStateCO *Statusoplysninger() const;
    TBilledStatusPanel *StatusPanel() const { return FStatusPanel.get(); }

    TIndkomstDisponeringOutStateCO *Svar() const { return FUd; }
    // Whether a load is waiting to run.
    bool IndlaesningVenter() const { return FVenter; }
    // The answers shown so far.
    int Visninger() const { return FVisninger; }
    TfmDisponeringFaneLinier *FaneFrame(int Fane) const { return FFaneFrames.at(std::size_t(Fane)); }
    QWidget *FaneSide(int Fane) const { return FSider.at(std::size_t(Fane)); }

    QPushButton *pbNaeste = nullptr;
    QToolBar *controlbarMain = nullptr;
    QRadioButton *rbDriftHerre = nullptr;
    QRadioButton *rbAegtefaelle = nullptr;
    QSplitter *splTop = nullptr;
    QSplitter *splBund = nullptr;
    QWidget *panLeftTop = nullptr;
    QWidget *panRightTop = nullptr;
    TfmDisponeringFastLinier *fmFastLinie = nullptr;
    TQ27PageControl *Q27FanerRightTop = nullptr;
    TQ27PageControl *pcNederst = nullptr;
    QWidget *tsSupplerende = nullptr;
    QWidget *tsSimulering = nullptr;
    QWidget *tsNotater = nullptr;
    QWidget *tsKontroller = nullptr;
    QWidget *tsTilknyttedeKonti = nullptr;
    QWidget *tsTilknyttedeSupplerende = nullptr;
    TfmSupplerendeOplysninger *frameSupplerende = nullptr;
    TfmSupplerendeOplysninger *frameSimullering = nullptr;
    TfmSupplerendeOplysninger *frameTilknyttedeSupplerende = nullptr;
    TfmNotatListe *frameNotater = nullptr;
    TfmKontrolUdfald *frameKontrolUdfald = nullptr;
    TfmTilknyttedeKonti *frameTilknyttedeKonti = nullptr;
    TfmErrorPanel *frameErrorPanel = nullptr;

protected:
    bool event(QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;

private:
    void OpretKommandoer();
    // The menu items and popups and what they run (FOpgorelseSkabelon20Kommandoer.cpp).
    void OpretMenupunkter();
    // The notes and controls grids open their popups.
    void KoblPopupmenuer();
    void VisKontrollerOversigt();
    // The focused grid's current object as the target of a chooser; Sted: the places chooser's property.
    TBilledFaellesKommandoer::TVaerdiMaal VaerdiMaal(bool Sted) const;
    // "N&æste" follows whether the server has activated the picture.
    void OpdaterNaeste();
    TfmSupplerendeOplysninger *SupplerendeMedFokus(bool MedTilknyttet) const;
    void OpretFaner();
    // Replaces the fixed frame and the nine tab frames by new ones; the old lines' sliders go with them.
    void GenopbygRammer();
    void IndlaesDataSenere();
    void IndlaesData();
    void VisResultat();
    void NulstilFaner();
    void FyldFaner();
    // The work block of the answer for a tab.
    opgoerelsebilleder::IndkomstDisponeringArbejdsblokFaneState FaneBlok(int Fane) const;
    TfmSupplerendeOplysninger *NySupplerendeFrame(QWidget *Side, const char *Navn, TSupplOplArbejdsblok *Blok,
        const supplerendeoplysninger::SupplerendeOplysningStateArray &Oplysninger, bool SkrivBeskyttet);
    void FjernSupplerendeFrame(TfmSupplerendeOplysninger *&Frame);
    void FastLinieValgt();
    // The line of a slider that a posted notice names; null when the slider is gone.
    TIndkomstDisponeringLinieStateCO *SkyderensLinie(qintptr Skyder) const;
    void OpdaterAegtefaelle();
    void Naeste();

    TIndkomstDisponeringInparamStateCO *FInd = nullptr;
    TIndkomstDisponeringOutStateCO *FUd = nullptr;
    std::array<QWidget *, AntalFaner> FSider{};
    std::array<TfmDisponeringFaneLinier *, AntalFaner> FFaneFrames{};
    // The sheet shown again after a recalculation.
    QWidget *FHuskSide = nullptr;
    std::unique_ptr<TSupplOplArbejdsblok> FBlok02;
    std::unique_ptr<TSupplOplArbejdsblok> FBlok03;
    TKOVObjectList *FTilknyttedeKonti = nullptr;
    // The server's messages of "Sl&et alt", shown once the picture has been calculated again.
    std::unique_ptr<TMultiError> FEfterMeddelelser;
    std::unique_ptr<TBilledStatusPanel> FStatusPanel;
    int FVisninger = 0;
    bool FVenter = false;
    bool FIndlaeser = false;
    bool FVist = false;
};
