#pragma once

// "Afskrivninger specifikation": the depreciation objects (name accounts) of a statement picture's lines one
// at a time, with the detail lines the server computes for the object in front. A committed change of a
// quantity, a movement or a closing balance becomes an adjusting posting through "Slut postering" with a
// proposed counter-account, and the object is recalculated; the postings dialog, the opening depreciation
// and the movements viewer are reached from here.

#include <QString>

#include "modules/opgoerelse/forms/afskrivning/FAfskrivningDialog.h"

class QToolBar;
class TKontoNummer14CifretStateCO;
class TfrmOpgorelseBillede;

class TfrmOpgoerelseAfskrivningSpecifikation : public TfrmAfskrivningDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 8300000;
    static constexpr int LaeseAdgang = 98;
    static constexpr int SkriveAdgang = 60;
    // Error codes the dialog shows.
    static constexpr int IkkePosteretKode = IkkeGemtKode;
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
    void VisKonto(int Indeks) override;
    // Posts the change of the current line: through "Slut postering" (Poster) or the proposals of the
    // postings dialog.
    void PosterAendring(bool Poster);
    // Recalculates the object in front; with VisFejl its save failures are shown, else passed on.
    void Beregn(bool VisFejl);
    int BeregningsTilstand() const { return FBeregnTilstand; }

    QLabel *lblAfskrivningsPct;
    QLabel *lblPristalsPct;
    QToolBar *cbControlBar;
    TQ27Grid *grAfskrivningsSpecifikation;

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

    int GetSkriveAdgang() const override;
    void UpdateControlStates() override;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    QVariant CelleVaerdi(TOpgoerelseStateCO *Linie, int Kolonne) const override;
    void SaetCelle(TOpgoerelseStateCO *Linie, int Kolonne, const QVariant &Vaerdi, TKOVError *&Fejl) override;
    void GendanBeregnet(TOpgoerelseStateCO *Linie) override;
    bool ErAendret(const TOpgoerelseStateCO *Linie) const override;
    // The session's rollback posts nothing.
    void GlemSession() override;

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
    void IndlaesLinier();
    static TAendring AendretKolonne(const TOpgoerelseStateCO *Linie);
    void HuskPosition();
    void GenskabPosition();
    void Skridt(int Retning);
    void IndtastPosteringer();
    void OpretRetPrimo();
    void VisBevaegelser();
    void VisKontokort();
    void VisNotater();
    // A refused line without an error of its own gets the call's error, shown on the current line.
    void MarkerFejlPaaLinie(TKOVForretningsKlasse *Obj, const TKOVError *Fejl);

    TfrmOpgorelseBillede *FBillede = nullptr;
    int FBeregnTilstand = 0;
    TKontoNummer14CifretStateCO *FNoegle = nullptr;
    QChar FNoegleType;
    int FNoegleKolonne = -1;
    bool FPosterer = false;
};
