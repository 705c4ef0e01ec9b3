#pragma once

// Declares TfrmAabnSkabelon, "Vis Skabelon": the print templates of invoicing that the country, the
// district and the property offer, shown by kind; the one chosen is handed back with its design.

#include <QList>
#include <QString>

#include "controls/Q27Dialog.h"
#include "modules/main/EjetObjektListe.h"

class QLabel;
class QPushButton;
class QRadioButton;
class TKOVObjectController;
class TQ27Grid;
class TUdskriftSkabelonStateCO;
class TfmErrorPanel;

class TfrmAabnSkabelon : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 7070300;

    Q_INVOKABLE explicit TfrmAabnSkabelon(QWidget *Owner = nullptr);
    ~TfrmAabnSkabelon() override;

    // Shows the dialog modally with "Ov&erfør" captioned KnapTekst. BlanketTypeFilter (a UDSKTYPE_ kind)
    // shows only that kind, or with AlleTyper every kind with "Ordre" chosen; empty shows every template.
    // True with the template and its design in Skabelon, with a reference for the caller; else false. An
    // unknown kind raises before the dialog shows.
    static bool Kald(QWidget *Owner, TUdskriftSkabelonStateCO *&Skabelon, const QString &BlanketTypeFilter,
        bool AlleTyper, const QString &KnapTekst);

    // The template fetched by "Ov&erfør", null until then.
    TUdskriftSkabelonStateCO *OverfoerUdskriftSkabelon() const { return FValgt; }
    // Sets up the kind buttons as Kald does.
    void SaetTypeFilter(const QString &BlanketTypeFilter, bool AlleTyper);
    // Shows the templates of the kind whose button is on.
    void Filtrer();
    void Overfoer();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void UpdateControlStates() override;

    QLabel *lblSkabelontype = nullptr;
    QRadioButton *rbAlle = nullptr;
    QRadioButton *rbFaktura = nullptr;
    QRadioButton *rbGiro = nullptr;
    QRadioButton *rbKontoudtog = nullptr;
    QRadioButton *rbKundeliste = nullptr;
    QRadioButton *rbVareliste = nullptr;
    QRadioButton *rbTilbud = nullptr;
    QRadioButton *rbDebitorliste = nullptr;
    QRadioButton *rbOrdre = nullptr;
    TQ27Grid *grSkabelon = nullptr;
    TKOVObjectController *pocSkabelon = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *btnHjaelp = nullptr;

protected:
    void done(int Result) override;

private:
    // The button of a kind; null for a kind without one.
    QRadioButton *Knap(const QString &Type) const;
    QString ValgtType() const;
    void Indlaes();

    QList<QPair<QRadioButton *, QString>> FTyper;
    TEjetObjektListe FSkabeloner;
    TUdskriftSkabelonStateCO *FValgt = nullptr;
    int FKredsNummer = 0;
    int FSystemNummer = 0;
};
