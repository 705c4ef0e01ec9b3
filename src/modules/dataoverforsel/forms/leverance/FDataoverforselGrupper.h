#pragma once

// "Dataoverførsel grupper": the goods groups of the first-generation data transfer that match a filter, in
// one of two modes (main and sub group, or the supplier's CVR number). A user allowed to edit creates groups
// and changes a stored group's text and account link, and deletes groups; the caller may take one group. A
// group is saved when its row is left; a new group saved here from anywhere but the group-to-account screen
// opens that screen on it, so that its posting rules are set at once.

#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class TGruppeStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TQ27Grid;
class TfmErrorPanel;

class TfrmDataoverforselGrupper : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 106400;

    // What the dialog lists: the mode and the filter of its search.
    struct TFilter
    {
        bool GruppeMode = true;
        int Hovedgruppe = 0;
        int Undergruppe = 0;
        QString Cvr;
        QString Tekst;
        int KontoGrund = 0;
        int KontoSpec = 0;
    };

    Q_INVOKABLE explicit TfrmDataoverforselGrupper(QWidget *Owner = nullptr);
    ~TfrmDataoverforselGrupper() override;

    // The chosen group with one reference taken for the caller, who releases it; null when the dialog was
    // closed otherwise or without a current group.
    static TGruppeStateCO *Vaelg(QWidget *Owner, const TFilter &Filter, bool MaaRedigere, bool KanOverfoere);

    // Sets the mode, the filter and what may be done, and searches, as Vaelg does before showing.
    void Forbered(const TFilter &Filter, bool MaaRedigere, bool KanOverfoere);
    void Soeg();
    void NyGruppe();
    void Slet();
    void Fortryd();

    TGruppeStateCO *AktuelGruppe() const;
    bool MaaRedigere() const { return FMaaRedigere; }
    void UpdateControlStates() override;
    // Any button: the open row is stored first; the dialog stays open while an error shows or changes remain.
    void done(int Resultat) override;
    // Esc, also in a cell, closes as "L&uk" does.
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QLabel *lbTitel = nullptr;
    QPushButton *btnFortryd = nullptr;
    QRadioButton *rbGruppe = nullptr;
    QRadioButton *rbCVR = nullptr;
    TQ27Grid *gGrupper = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *btnHjaelp = nullptr;
    QMenu *pmGrupper = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniNyGruppe = nullptr;

    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

private:
    void OpretGrid();
    bool MaaRedigereFelt(const TGruppeStateCO *Gruppe, const QString &Egenskab) const;
    void Gem();

    TFilter FFilter;
    bool FMaaRedigere = false;
    bool FKanOverfoere = false;
};
