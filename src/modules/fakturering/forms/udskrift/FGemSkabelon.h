#pragma once

// Declares TfrmGemSkabelon, "Gem Skabelon": the name and the level (country, district or property) a print
// template is stored under, beside the templates of its kind the user can see.

#include <QSet>
#include <QString>

#include "controls/Q27Dialog.h"
#include "modules/main/EjetObjektListe.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TKOVObjectController;
class TQ27Grid;
class TUdskriftSkabelonStateCO;
class TfmErrorPanel;

class TKOVObjectList;

// Saves a printout template, a new copy or a stored one changed, as the screens that save one do, a lost answer
// settled by reading the templates back (none of Kendte, those the screen holds, is a new copy); answers the
// template of the answer, or Skabelon itself when a lost answer found it stored.
TUdskriftSkabelonStateCO *GemUdskriftSkabelon(TUdskriftSkabelonStateCO *Skabelon, const TKOVObjectList *Kendte);

class TfrmGemSkabelon : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 7070400;
    static constexpr int SpoergLand = 1632008;

    Q_INVOKABLE explicit TfrmGemSkabelon(QWidget *Owner = nullptr);
    ~TfrmGemSkabelon() override;

    // Stores Skabelon (never null) under the name and level the user gives; the stored template, with a
    // reference for the caller, or null when the user cancelled.
    static TUdskriftSkabelonStateCO *Vis(TUdskriftSkabelonStateCO *Skabelon);

    // The template to store: the templates are read and the grid lists those of its kind, its name in the
    // field.
    void SaetSkabelon(TUdskriftSkabelonStateCO *Skabelon);
    // The template the server's save returned, null until then.
    TUdskriftSkabelonStateCO *Resultat() const { return FResultat; }
    // OK: stores and closes when nothing was refused.
    void btnOkClick();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void UpdateControlStates() override;

    QLabel *lblNiveau = nullptr;
    QRadioButton *rbLand = nullptr;
    QRadioButton *rbKreds = nullptr;
    QRadioButton *rbEjendom = nullptr;
    TQ27Grid *grSkabelon = nullptr;
    TKOVObjectController *pocMain = nullptr;
    QLineEdit *edNavn = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *btnHjaelp = nullptr;

private:
    // The templates the user sees, without their designs.
    void Indlaes();
    // The levels the place offers and the one proposed for the user type.
    void VaelgNiveau();
    void Vist();
    // False when the user declined or the server refused.
    bool Gem();

    // After a lost answer: the copy the server stored of the template sent, found in the list read again by
    // its kind, name and owner among the rows that were not there before; the next OK changes it.
    void FindGemtKopi();

    TEjetObjektListe FSkabeloner;
    TUdskriftSkabelonStateCO *FSkabelon = nullptr;
    TUdskriftSkabelonStateCO *FResultat = nullptr;
    TUdskriftSkabelonStateCO *FGemtKopi = nullptr;
    // The last template sent: its name and owner, and the ids of the rows the list held then.
    struct TSendt
    {
        QString Navn;
        int KredsNummer = 0;
        int SystemNummer = 0;
        QSet<QString> Foer;
    } FSendt;
};
