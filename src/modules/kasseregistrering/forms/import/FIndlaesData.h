#pragma once

// The module screen "Indlæs data": the bookkeeping of another system brought into the chosen property,
// one file at a time. A cash-book file is checked on the client and sent whole to the server, which
// posts it; a chart-of-accounts file is read into account relations that the user then completes in
// "Kontorelation". Per property the screen keeps the filters that read each file and the cash book's
// main payment type.

#include <functional>

#include <QByteArray>
#include <QString>

#include "controls/Q27Form.h"

class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class TKOVEditSession;
class TKOVObjectList;
class TKOVPersistentObjectController;
class TKOVRequestHandler;
class TOpsaetIndlaesDataStateCO;
class TQ27ControlBar;
class TQ27SpeedButton;
class TfmErrorPanel;

class TfrmIndlaesData : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int FejlIkkeGemt = 1505001;
    static constexpr int FejlIngenBetalingsart = 1505100;
    static constexpr int FejlKasseUdenFilter = 1505101;
    static constexpr int FejlKontoplanUdenFilter = 1505102;
    static constexpr int FejlFilFindesIkke = 1506015;
    // The server's refusal of a cash-book file it has posted before.
    static constexpr int FilAlleredeOverfoert = 1613058;
    static constexpr int KasseArt = 1;
    static constexpr int KontoplanArt = 2;

    Q_INVOKABLE explicit TfrmIndlaesData(QWidget *Owner = nullptr);
    ~TfrmIndlaesData() override;

    TOpsaetIndlaesDataStateCO *Opsaetning() const;

    // The handlers of the menu items.
    void mniHentDataFilClick();
    void mniHentKontoplanFilClick();
    void mniImportFilterDataClick();
    void mniImportfilterKontoplanClick();
    void mniBetalingsarterClick();
    void mniGemClick();
    void mniFortrydClick();
    void mniSletClick();
    void mniOverfoerNuClick();
    void mniKontorelationerClick();

    // Reads the property's set-up (a new one when it has none).
    void reqLaesOpsaetningKOVExecute();
    // Shows the account of the main payment type, or 1505100.
    void VisBetalingsart();
    // Puts the owner level of the filter named in the field into its "Niveau" edit.
    void HentFilterNiveau(int Art);

    // The upload block of a cash-book file: the header line of the system number and the file's bytes,
    // converted as a whole from the OEM code page when they look like OEM text.
    static QByteArray UploadBlok(int SystemNummer, const QByteArray &Fil);

    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    bool FormCloseQuery();
    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmIndlaesData = nullptr;
    TQ27ControlBar *cbIndlaesData = nullptr;
    QLineEdit *edDatafilTilOverfoersel = nullptr;
    QLineEdit *edKontoplanFilTilOverfoersel = nullptr;
    QLineEdit *oedImportfilternavnData = nullptr;
    QLineEdit *oedDataNiveau = nullptr;
    QLineEdit *oedBetalingsart = nullptr;
    QLineEdit *oedBetalingsArtKontonr = nullptr;
    QLineEdit *oedBetalingsartKontoNavn = nullptr;
    QLineEdit *oedImportfilternavnKontoplan = nullptr;
    QLineEdit *oedKontoplanNiveau = nullptr;
    QPushButton *btnOverfoerNu = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVPersistentObjectController *pocOpsaetning = nullptr;
    TKOVEditSession *esOpsaetning = nullptr;
    TKOVRequestHandler *reqLaesOpsaetning = nullptr;

    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniGem = nullptr;
    QAction *mniVisToolbar = nullptr;
    QAction *mniHentDataFil = nullptr;
    QAction *mniHentKontoplanFil = nullptr;
    QAction *mniImportFilterData = nullptr;
    QAction *mniImportfilterKontoplan = nullptr;
    QAction *mniOverfoerNu = nullptr;
    QAction *mniKontorelationer = nullptr;
    QAction *mniBetalingsarter = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void showEvent(QShowEvent *Event) override;

private:
    void OpretMenu();
    void OpretToolbar();
    void FormCreate();
    // The set-up's values in the controls, and the controls' values into the set-up (inside the edit).
    void VisOpsaetning();
    void GemKontrollerIOpsaetning();
    // Makes Opsaetning current and gives up the reference the caller handed over.
    void SaetOpsaetning(TOpsaetIndlaesDataStateCO *Opsaetning);
    // Reads the file with the filter of that kind and converts its lines, line by line, into Resultat
    // (none kept when it is null); false (with the reason shown) when the filter, the file or a line is
    // not right.
    bool LaesOgKontroller(
        int Art, const QString &FilterNavn, QLineEdit *FilFelt, QChar Niveau, TKOVObjectList *Resultat);
    void OverfoerKasse();
    // After a transfer ran out of time (the property released by Frigiv, opened again by Genaabn): the
    // user is told that the server may still be working and asked whether to send the file again; true
    // when the server holds the file.
    bool EfterTidsudloeb(const std::function<void()> &Overfoer, const std::function<void()> &Frigiv,
        const std::function<void()> &Genaabn);
    void OverfoerKontoplan();
    void HentFil(int Art);
    void VaelgFilter(int Art);
    static QChar NiveauBogstav(const QLineEdit *Felt);

    bool FAdgang = false;
};
