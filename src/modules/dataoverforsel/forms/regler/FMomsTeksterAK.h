#pragma once

// "Momskorrektion - Tekster": the VAT-correction rules of the automatic posting, which goods texts (or parts
// of them), for which purchase/sale code, company and supplier, get which VAT handling. One grid of the rules
// that match the filter; a row left is checked for a rule of the same key, then saved, and a rule the server
// did not store keeps its error and is saved again before closing. Opened from the main window empty, or from the
// individual goods texts with a rule's text, code and type in the filter. Only user types below 13 change
// stored rules; the others may add new ones (but their VAT code).

#include <QStringList>

#include "modules/dataoverforsel/forms/regler/FSuperAK.h"

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TMultiError;
class TQ27ComboBox;
class TQ27EditSession;
class TQ27Grid;
class TVaretekstMomsStateCO;

class TfrmMomsTeksterAK : public TfrmSuperAK
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 5116000;
    static constexpr int FejlDublet = 1213028;
    static constexpr int FejlIngenAdgang = 1202088;

    // The values a search starts from; FraHovedmenu when opened on its own from the main window.
    struct TFilter
    {
        QString VareTekst;
        QString KoebSalg;
        QString VirkId;
        QString TekstType;
        bool FraHovedmenu = true;
    };

    Q_INVOKABLE explicit TfrmMomsTeksterAK(QWidget *Owner = nullptr);
    TfrmMomsTeksterAK(QWidget *Owner, const TFilter &Filter);
    ~TfrmMomsTeksterAK() override;

    static void Vis(QWidget *Owner);
    // The screen with the filter set to a goods text, a purchase/sale value ("0", "1", "2"), a company id
    // and a text type ("V", "D").
    static void VisMedTekster(QWidget *Owner, const QString &VareTekst, const QString &KoebSalg, const QString &VirkId,
        const QString &TekstType);

    TVaretekstMomsStateCO *AktuelRegel() const;
    const TFilter &Filter() const { return FFilter; }

    void Soeg();
    void SletLinie();
    void IndsaetLinie();
    void mniFortrydClick() override;
    bool GemObjekt(TKOVForretningsKlasse *Obj) override;

    QAction *mniSlet = nullptr;
    QAction *mniSoeg = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *pmiIndsaetlinie = nullptr;
    QAction *pmiSletLinieMaster = nullptr;
    QAction *pmiFortrydMaster = nullptr;

    QLineEdit *eVaretekst = nullptr;
    TQ27ComboBox *cbKodeKS = nullptr;
    TQ27ComboBox *cbVirksomhed = nullptr;
    TQ27ComboBox *cbTeksttype = nullptr;
    TQ27ComboBox *cbKontoMoms = nullptr;
    QLineEdit *eCvr = nullptr;
    QPushButton *btnSoeg = nullptr;
    TQ27Grid *grMaster = nullptr;

    TKOVObjectController *pocMaster = nullptr;
    TQ27EditSession *esMaster = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void OpretSkaerm();
    void OpretMenuer();
    void OpretGrid();
    void FyldFilter();
    void HentVirksomheder();

    // Stored rules are changed by user types below 13 only; a new one may be filled in but its VAT code.
    bool MaaRetteGemte() const;
    bool MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const;
    void ValiderSession(TKOVForretningsKlasse *&Obj, TKOVError *&Fejl);
    void GemEfterCommit();
    bool GemAktuelRaekke();

    TFilter FFilter;
    bool FVirksomhederHentet = false;
    QStringList FVirksomhedNavne;
    QStringList FVirksomhedIder;
    bool FSoegt = false;
};
