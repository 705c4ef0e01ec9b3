#pragma once

// "Afskrivninger specifikation": the depreciation objects (name accounts) of a statement picture's lines one
// at a time, with the detail lines the server computes for the object in front. A committed change of a
// quantity, a movement or a closing balance becomes an adjusting posting through "Slut postering" with a
// proposed counter-account, and the object is recalculated; the postings dialog, the opening depreciation
// and the movements viewer are reached from here.

#include <memory>

#include <QString>

#include "controls/Q27Dialog.h"
#include "modules/opgoerelse/forms/OpgoerelseBeregnController.h"

class QAction;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolBar;
class TKOVDate;
class TKOVEditSession;
class TKOVError;
class TKOVObjectController;
class TKOVObjectList;
class TKOVRequestHandler;
class TKontoNummer14CifretStateCO;
class TOpgoerelseStateCO;
class TQ27Grid;
class TQ27KontoNrEdit;
class TfmErrorPanel;
class TfrmOpgorelseBillede;

class TfrmOpgoerelseAfskrivningSpecifikation : public TfrmQ27Dialog, public IOpgoerelseBeregnBillede
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 8300000;
    static constexpr int LaeseAdgang = 98;
    static constexpr int SkriveAdgang = 60;
    // Error codes the dialog shows.
    static constexpr int IkkePosteretKode = 1702011;
    static constexpr int AendringerKode = 1703005;
    static constexpr int UdenBeregningKode = 1733015;

    explicit TfrmOpgoerelseAfskrivningSpecifikation(QWidget *Owner = nullptr);
    ~TfrmOpgoerelseAfskrivningSpecifikation() override;

    // Shows the objects of Linier (the picture's lines, not owned, outliving the dialog) from the first at or
    // above StartKonto (account number times 100 plus sub-account), with Besked (not owned, may be null);
    // Billede is the picture form, the opening picture of the postings dialog. Returns the modal result.
    static int VisAfskrivningSpecifikation(TfrmOpgorelseBillede *Billede, TKOVObjectList *Linier,
        const TKOVError *Besked, int StartKonto, const QString &Undertype);

    // Starts the dialog as VisAfskrivningSpecifikation does, without showing it.
    void Start(TfrmOpgorelseBillede *Billede, TKOVObjectList *Linier, const TKOVError *Besked, int StartKonto,
        const QString &Undertype);
    // Shows the first object at or above the go-to field's account; nothing changes when there is none.
    void GaaTilKonto();
    // Shows object Indeks of the list, unless it is the one shown or outside the list.
    void VisKonto(int Indeks);
    // Posts the change of the current line: through "Slut postering" (Poster) or the proposals of the
    // postings dialog.
    void PosterAendring(bool Poster);
    // Recalculates the object in front; with VisFejl its save failures are shown, else passed on.
    void Beregn(bool VisFejl);
    int AktueltIndeks() const { return FIndeks; }
    int BeregningsTilstand() const { return FBeregnTilstand; }

    QLabel *lblGaaTilKonto;
    TQ27KontoNrEdit *edGaaTilKonto;
    QLabel *lblOverskrift;
    QLabel *lblAfskrivningsPct;
    QLabel *lblPristalsPct;
    QRadioButton *rbVisIBrug;
    QRadioButton *rbVisAlle;
    QToolBar *cbControlBar;
    TQ27Grid *grAfskrivningsSpecifikation;
    QPushButton *btnLuk;
    QPushButton *btnNaeste;
    QPushButton *btnForegaaende;
    TfmErrorPanel *fmErrorPanel;
    TKOVRequestHandler *reqFokuserGrid;
    TKOVRequestHandler *reqFokuserGaaTil;
    TKOVEditSession *esMain;
    TKOVObjectController *pocMain;

    QAction *mniFortryd;
    QAction *mniViskontokort;
    QAction *mniToolbar;
    QAction *mniIndtastposteringer;
    QAction *mniPosteringsforslag;
    QAction *mniBeregn;
    QAction *mniVisOpretRetPrimo;
    QAction *mniVisBevUlt;
    QAction *Regnemaskine1;
    QAction *Notateroversigt1;
    QAction *Kontrolleroversigt1;
    QAction *Kontoplan1;
    QAction *Produktionsgrene1;
    QAction *Steder1;
    QAction *Momssatser1;
    QAction *mniGenerelt;
    QAction *mniOverspring;
    QAction *mniOverspringFakturering;
    QAction *mniContextHelp;
    QAction *mniFormHjaelp;
    QAction *mniOm;

    // What the recalculation controller takes of the dialog.
    QString BilledKode() const override { return FUndertype; }
    TfmErrorPanel *FejlPanel() override { return fmErrorPanel; }
    bool VisAlle() const override;
    bool PrimaerKunNul() const override { return false; }
    bool TilknyttetKunNul() const override { return false; }
    TOpgoerelseBilledIndhold &Indhold() override { return FIndhold; }

    int GetSkriveAdgang() const override;
    void UpdateControlStates() override;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // The cell of a line that carries a change: its grid column (-1 for none), value flags and access code.
    struct TAendring
    {
        int Kolonne = -1;
        int Flag = 0;
        int Kode = 0;
    };

    void OpretMenu();
    void OpsaetGrid();
    TOpgoerelseStateCO *Linie(int Indeks) const;
    TOpgoerelseStateCO *AktuelLinie() const;
    void IndlaesLinier();
    // The fetches refresh the live lines; what the edit session still holds of them is dropped first.
    void GlemSession();
    void ErstatLinier(TKOVObjectList *Linier);
    static TAendring AendretKolonne(const TOpgoerelseStateCO *Linie);
    void HuskPosition();
    void GenskabPosition();
    bool HarAendringer() const;
    void Fortryd();
    void Luk();
    void Skridt(int Retning);
    void IndtastPosteringer();
    void OpretRetPrimo();
    void VisBevaegelser();
    void VisKontokort();
    void VisNotater();
    // A refused line without an error of its own gets the call's error, shown on the current line.
    void MarkerFejlPaaLinie(TKOVForretningsKlasse *Obj, const TKOVError *Fejl);
    int GaaTilKontonummer() const;
    QVariant CelleVaerdi(TOpgoerelseStateCO *Linie, int Kolonne) const;
    void SaetCelle(TOpgoerelseStateCO *Linie, int Kolonne, const QVariant &Vaerdi);

    TfrmOpgorelseBillede *FBillede = nullptr;
    TKOVObjectList *FLinier = nullptr;
    TKOVObjectList *FDetaljer = nullptr;
    int FIndeks = -1;
    int FBeregnTilstand = 0;
    QString FUndertype;
    const TKOVError *FBesked = nullptr;
    TKontoNummer14CifretStateCO *FNoegle = nullptr;
    QChar FNoegleType;
    int FNoegleKolonne = -1;
    bool FPosterer = false;
    std::unique_ptr<TKOVDate> FDato;
    TOpgoerelseBilledIndhold FIndhold;
    TOpgoerelseBeregnController FBeregn;
};
