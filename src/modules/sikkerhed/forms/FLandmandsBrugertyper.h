#pragma once

// The list "Brugertyper" of farmers' user types, from which a user type is chosen and, by a system
// administrator, maintained.

#include <memory>

#include <QVariant>

#include "controls/Q27Dialog.h"
#include "modules/main/EjetObjektListe.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TKOVObjectController;
class TLandmandsbrugertypeStateCO;
class TQ27Grid;
class TfmErrorPanel;

class TfrmLandmandsBrugertyper : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 2010700;
    // "Vil du slette brugertypen?"
    static constexpr int SpoergSletBrugertype = 1202044;

    Q_INVOKABLE explicit TfrmLandmandsBrugertyper(QWidget *Owner = nullptr);
    ~TfrmLandmandsBrugertyper() override;

    // The user type chosen with "Ov&erfør"; 0 until then.
    int ValgtBrugertype() const { return FValgtBrugertype; }
    TLandmandsbrugertypeStateCO *AktuelLinie() const;

    // Reads the lines again; a lost session is tried once more, other failures reach the caller.
    void LaesListe();
    // The user-type cell of a line: its number on the first line of a run of equal types, else empty.
    QVariant BrugertypeCelle(TLandmandsbrugertypeStateCO *Linie) const;

    void mniNyBrugertypeClick();
    void mniRetBrugertypeClick();
    void mniSletBrugertypeClick();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lblOverskrift = nullptr;
    TQ27Grid *grBrugertyper = nullptr;
    TKOVObjectController *ocBrugertyper = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QMenu *pmBrugertyper = nullptr;
    QAction *mniNyBrugertype = nullptr;
    QAction *mniRetBrugertype = nullptr;
    QAction *mniSletBrugertype = nullptr;

private:
    int FValgtBrugertype = 0;
    TEjetObjektListe FLinier;
};

// The list, owned by the main window; the chosen user type, or 0 when the user chose none.
int VaelgLandmandsBrugertype();
