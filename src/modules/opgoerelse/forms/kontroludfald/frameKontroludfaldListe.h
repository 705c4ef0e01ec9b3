#pragma once

// The list of the current property's control outcomes, three grid rows an outcome, with the chosen
// outcome's remark and marks below it: the statement pictures and "Kontroller oversigt" hold it. It accepts
// outcomes, withdraws, moves and deletes acceptances and saves the remark when the user leaves it; every
// refusal of the server goes to the error panel the holding form gives it.

#include <functional>

#include <QString>

#include "controls/Q27Frame.h"

class QCheckBox;
class QLabel;
class TKOVEditSession;
class TKOVObjectList;
class TKOVPersistentObjectController;
class TKontrolMemStateCO;
class TKontrolUdfaldStateCO;
class TQ27Grid;
class TQ27Memo;
class TQ27Panel;
class TfmErrorPanel;

class TfmKontrolUdfald : public TframeQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContextGrid = 51130400;
    static constexpr int HelpContextBund = 51130600;
    // The control asked for is not in the list; the control belongs to no statement picture.
    static constexpr int KontrolIkkeFundet = 1121101;
    static constexpr int IntetBillede = 1121134;
    // The kinds of list.
    enum { lkRelevante = 0, lkAlleUdslag = 1, lkAlle = 2 };
    static constexpr int RemarkLaengde = 80;

    // The chosen outcome's three rows and the list index of the first; all null and -1 without one.
    struct TAktuelleValg
    {
        TKontrolMemStateCO *Linie1 = nullptr;
        TKontrolMemStateCO *Linie2 = nullptr;
        TKontrolMemStateCO *Linie3 = nullptr;
        TKontrolUdfaldStateCO *Udfald = nullptr;
        int Indeks = -1;
    };

    explicit TfmKontrolUdfald(QWidget *Parent = nullptr);
    ~TfmKontrolUdfald() override;

    void SaetFejlpanel(TfmErrorPanel *Panel) { FFejlpanel = Panel; }
    TAktuelleValg HentAktuelleValg() const;
    TKontrolUdfaldStateCO *ValgtUdfald() const { return HentAktuelleValg().Udfald; }
    // The outcomes of the list, in its order.
    int AntalUdfald() const;
    TKontrolUdfaldStateCO *Udfald(int Indeks) const;

    // Loads the list kind (lkRelevante of the picture, or of the master data with Stamdata) and moves to
    // the remembered position.
    void IndlaesKontrolUdfald(const QString &Billedkode, bool Stamdata, int Listeart);
    void GenindlaesListe();
    void GaaTilKontrol(int Kontrolnr, bool KunHvisFundet);
    void GaaTilKonto(int Grundkonto, int Specifikation);
    void AccepterKontrolUdfald();
    // False when the server refused or the user declined its question.
    bool OphaevAccept();
    bool FlytAccept();
    void SletAccepteretKontrolUdfald();
    // Clears the memo; the cleared remark goes to the server when the user leaves it.
    void SletBemaerkning();
    void FortrydBemaerkning(TfmErrorPanel *Panel);
    // Saves a remark edit not yet saved; false when the server refused it.
    bool KanLukke();
    void GenskabPosition();
    // The picture of the chosen outcome's control; empty (error 1121134 shown) when it has none.
    QString HentBilledkode();
    // Another outcome became the chosen one.
    void SetOnValgSkiftet(std::function<void()> Handler) { FOnValgSkiftet = std::move(Handler); }

    // The texts of a row's cells, by column (for the grid and the tests).
    static QString CelleTekst(const TKontrolMemStateCO *Raekke, int Kolonne);

    TQ27Panel *paGrid = nullptr;
    TQ27Grid *grKontrolUdfald = nullptr;
    TKOVPersistentObjectController *pocKontrolUdfald = nullptr;
    TKOVEditSession *esKontrolUdfald = nullptr;
    TQ27Panel *panBottom = nullptr;
    QCheckBox *cbM = nullptr;
    QCheckBox *cbS = nullptr;
    QCheckBox *cbD = nullptr;
    QCheckBox *cbL = nullptr;
    QLabel *laBem = nullptr;
    TQ27Memo *memoBem = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpretKolonner();
    void RaekkeSkiftet();
    void FyldBemaerkning();
    void memoBemChange();
    // Writes the memo and the marks into the outcome and saves it when the user changed them.
    bool GemBemaerkning();
    void Husk(const TKontrolUdfaldStateCO *Udfald, int Linie);
    // Redraws the chosen outcome's three rows.
    void TegnValgte();
    // Runs a call of the controls facade; a refusal goes to the panel and answers false.
    bool Kald(const std::function<void()> &Call);

    TfmErrorPanel *FFejlpanel = nullptr;
    TKOVObjectList *FUdfald = nullptr;
    QString FBilledkode;
    bool FStamdata = false;
    int FListeart = lkRelevante;
    TKontrolUdfaldStateCO *FVistUdfald = nullptr;
    QString FFortrydTekst;
    bool FBemaerkningAendret = false;
    bool FIndlaeser = false;
    bool FFylder = false;
    QString FHuskId;
    int FHuskLinie = 1;
    int FHuskTop = -1;
    std::function<void()> FOnValgSkiftet;
};
