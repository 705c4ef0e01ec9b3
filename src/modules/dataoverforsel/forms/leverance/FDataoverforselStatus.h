#pragma once

// The module window "Dataoverførsel - Status": one row per giving company and one narrow column per day of
// a period, each cell coloured by the worst status of the company's deliveries that day. From a day the
// deliveries of that company and day are opened; from a row the company's editor or its delivery frequency.
// Declares TStatusOverblikGrid and TfrmDataoverforselStatus.

#include <functional>

#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class TKOVDate;
class TKOVObjectController;
class TKOVObjectList;
class TKOVRequestHandler;
class TQ27DateEdit;
class TQ27RadioGroup;
class TStatusOverblikStateCO;
class TfmErrorPanel;

// The overview's grid: its day cells take their colours by column, which the grid's own colour event does
// not tell.
class TStatusOverblikGrid : public TQ27Grid
{
    Q_OBJECT

public:
    using TFarve = std::function<void(int GridCol, int ARow, QColor &BackColor)>;
    explicit TStatusOverblikGrid(QWidget *Parent = nullptr);
    void SaetFarve(TFarve Farve) { FFarve = std::move(Farve); }

protected:
    void CellColors(
        int GridCol, int ARow, TObjectColumn *Column, QColor &BackColor, QColor &FontColor, QFont &Font) override;

private:
    TFarve FFarve;
};

class TfrmDataoverforselStatus : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 3110000;
    // The fixed columns before the days.
    static constexpr int FasteKolonner = 2;

    Q_INVOKABLE explicit TfrmDataoverforselStatus(QWidget *Owner = nullptr);
    ~TfrmDataoverforselStatus() override;

    TStatusOverblikStateCO *AktuelRaekke() const;
    // The status and the date (yyyymmdd) of a day column of the current row; 0 outside the days.
    int Status(int Kolonne) const;
    int Dato(int Kolonne) const;
    // Reads the overview again for the choices made.
    void IndlaesOverblik();
    void SoegFaktura();
    bool KanViseLeverancer() const;
    bool KanRetteVirksomhed() const;
    // "Leverance...": the deliveries of the current row's company on the chosen day.
    void VisLeverancer();
    // A double-click on a day after the first whose status is 1 to 5.
    void DobbeltKlik();
    void Kontaktpersoner();
    void Leveringsfrekvens();
    void UpdateControlStates() override;

    QMenuBar *mainMenu = nullptr;
    QAction *mniKontaktpersoner = nullptr;
    QAction *mniLeveringsfrekvens = nullptr;
    QAction *mniLeveranceoversigt = nullptr;
    QLabel *lbTitel = nullptr;
    QWidget *panLegende = nullptr;
    QPushButton *btnNyFrekvens = nullptr;
    QPushButton *btnKontaktperson = nullptr;
    QPushButton *btnLeverance = nullptr;
    TQ27DateEdit *dSogeDato = nullptr;
    TQ27DateEdit *dSogeDatoTil = nullptr;
    QComboBox *cbVirksomhed = nullptr;
    QLineEdit *eSogFakturanr = nullptr;
    TQ27RadioGroup *rgIndex = nullptr;
    TQ27RadioGroup *rgSorting = nullptr;
    TStatusOverblikGrid *ogMain = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVRequestHandler *reqHentVirksomheder = nullptr;
    TKOVRequestHandler *reqSaetGridListe = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpretMenu();
    void OpretKolonner(const QStringList &Titler, const QStringList &Undertitler);
    void HentVirksomheder();
    void SaetGridListe();
    void Forlad(QObject *Felt);
    void VisLeverancerFor(int Kolonne);

    TKOVObjectList *FRaekker = nullptr;
    TStatusOverblikStateCO *FTitler = nullptr;
    TStatusOverblikStateCO *FDatoer = nullptr;
    TKOVObjectList *FVirksomheder = nullptr;
    int FValgtKolonne = -1;
    int FValgtRaekke = -1;
    QString FForrigeTekst;
};
