#pragma once

// The module window "Overfør regnskaber": the accounts of a property, a work group ("hold") or the whole
// district that can go to outside receivers (the tax return to SKAT, the digital annual report to the
// business authority, VAT and figures for mortgage banks and other companies). The adviser approves
// ("Godkend") or refuses ("Ikke") a row; leaving it transfers it. The screen also asks for a copy of a
// digital annual report, marks one as given through the public business portal, shows SKAT's receipt,
// the transfer sums and the VAT statement, and prints the list.

#include <QString>

#include "controls/Q27Form.h"

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TMultiError;
class TQ27Grid;
class TQ27NumEdit;
class TRegnskabStateCO;
class TfmErrorPanel;

class TfrmRegnskab : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 104000;
    static constexpr int KolonneGodkend = 2;
    static constexpr int KolonneIkke = 3;
    static constexpr int SkemaAarsrapport = 5;
    static constexpr int SkemaSelvangivelse = 9;
    static constexpr int ProjektSkat = 1530;
    static constexpr int InfoAarsrapportOverfoert = 1209024;
    static constexpr int InfoKopiBestilt = 1209026;
    // The VAT receiver whose row may be refused but never approved here.
    static QString MomsModtager();

    Q_INVOKABLE explicit TfrmRegnskab(QWidget *Owner = nullptr);
    ~TfrmRegnskab() override;

    TRegnskabStateCO *AktueltRegnskab() const;
    // What the server is asked for, from the filters: the project range of the receiver choice and the
    // accounts kind of the list choice.
    std::pair<int, int> ProjektInterval() const;
    int RegnskabsArt() const;

    // The edit rule of a cell (the property, or the column index as text).
    bool MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const;

    void IndlaesOverfoerbareRegnskaber();
    // The transfer of the row (Kopi: only a copy of its digital annual report is asked for). Answers
    // whether the server holds the row as the user left it.
    void OverfoerRegnskab(TRegnskabStateCO *Regnskab, bool Kopi);
    // Every warning confirmed (OK) in turn; none is confirmed, no list is not.
    static bool BekraeftAdvarsler(const TMultiError *Advarsler);

    void mniFortrydClick();
    void mniKvitteringClick();
    void mniSummerClick();
    void Momstilsvarx1Click();
    void mniModtagKopiClick();
    void mnOverfoertilErhvervsstyrelsenClick();
    void mniRegnemaskineClick();
    void btnForretningsreglerClick();
    void Udskriv(bool Forhaandsvis);

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QMenuBar *mnuRegnskab = nullptr;
    QMenu *mniRediger = nullptr;
    QMenu *mniVis = nullptr;
    QMenu *mniFunktioner = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniKvittering = nullptr;
    QAction *mniSummer = nullptr;
    QAction *Momstilsvarx1 = nullptr;
    QAction *mniModtagKopi = nullptr;
    QAction *mnOverfoertilErhvervsstyrelsen = nullptr;
    QAction *mniRegnemaskine = nullptr;

    QLineEdit *oedHold = nullptr;
    TQ27NumEdit *oedGaaTilEjendom = nullptr;
    TQ27NumEdit *oedAar = nullptr;
    QComboBox *cmbVisRegnskaber = nullptr;
    QComboBox *cmbVis = nullptr;
    QPushButton *btnForretningsregler = nullptr;
    TQ27Grid *grRegnskab = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocregnskab = nullptr;
    TKOVEditSession *esRegnskab = nullptr;

protected:
    void closeEvent(QCloseEvent *Event) override;

private:
    void OpretMenu();
    void OpretKolonner();
    void FormCreate();
    void FyldModtagere();
    void VisRaekker(TKOVObjectList *Liste);
    void FokuserFilter();
    void VisAdvarslerSomFejl(const TMultiError *Advarsler);
    // The row as the server holds it when the transfer did not go through: nothing ticked to send.
    void FortrydAfkrydsning(TRegnskabStateCO *Regnskab);
    void esRegnskabKOVPostCommit();
    void oedGaaTilEjendomExit();
    void FiltreExit();
    bool FiltreAendret() const;
    void HuskFiltre();
    int Ejendom() const;
    int Aar() const;

    bool FIndlaeser = true;
    int FEjendom = -1;
    QString FHold;
    int FAar = -1;
    // The projects of the companies in the receiver list after "Alle" and "Alle realkredit".
    QList<int> FModtagerProjekter;
    // The row the user ticked last, which its commit transfers (counted while kept).
    TRegnskabStateCO *FRedigeret = nullptr;
    bool FOverfoerer = false;
};
