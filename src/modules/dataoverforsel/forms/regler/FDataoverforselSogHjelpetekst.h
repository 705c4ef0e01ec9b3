#pragma once

// "Dataoverførsel hjælpe varetekster": the help goods texts of the current property in a read-only list;
// a user with the update right at property level deletes one with "Sl&et linie", and "Ov&erfør" hands the
// current one back to the caller where the caller allows a choice.

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class THjelpeVaretekstStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TQ27Grid;
class TfmErrorPanel;

class TfrmDataoverforselSogHjelpetekst : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51122600;

    Q_INVOKABLE explicit TfrmDataoverforselSogHjelpetekst(QWidget *Owner = nullptr);
    ~TfrmDataoverforselSogHjelpetekst() override;

    // Shows the property's help texts modally; on "Ov&erfør" with KanOverfoere the current text with one
    // reference for the caller, else null. To be called while a property is selected.
    static THjelpeVaretekstStateCO *Vaelg(QWidget *Owner, bool KanOverfoere);

    THjelpeVaretekstStateCO *AktuelTekst() const;
    void Soeg();
    void SletLinie();
    void UpdateControlStates() override;

    QLabel *lbTitel = nullptr;
    TQ27Grid *grMain = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *btnHjaelp = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *pmiSletLinie = nullptr;

    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

private:
    bool FKanOverfoere = false;
};
