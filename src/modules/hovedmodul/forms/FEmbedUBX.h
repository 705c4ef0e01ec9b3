#pragma once

// Declares TfrmEmbedUBX, "Indberet til UBX benchmark": the property's benchmark page at UBX in a browser
// inside the client. The server makes the page's address for each call; the page tells the window by its
// title to print the benchmark ("_print_bmv") or to leave for the task selection ("_exit_bmv").

#include <QUrl>

#include "controls/Q27Form.h"

class QMenuBar;
class QWebEngineView;
class TfmErrorPanel;

class TfrmEmbedUBX : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 9010000;
    static constexpr int BrowserHelpContext = 9010200;
    static constexpr int FejlKunLaesning = 1202089;
    // The questions before the page opens: the yes to 1904651 asks again at level 2, to 1209203 at 4.
    static constexpr int SpoergIndberet = 1904651;
    static constexpr int SpoergIgen = 1209203;
    static constexpr int FejlAfvist = 1904652;
    static constexpr int FejlIngenForbindelse = 1904654;
    static constexpr int Startbesked = 1904656;
    // The benchmark's print order, whose earlier documents go before it is printed again.
    static constexpr int BenchmarkBestilling = 570;
    // Shown in the produced-documents overview after the benchmark printout was asked for.
    static constexpr int OversigtBesked = 1901200;

    Q_INVOKABLE explicit TfrmEmbedUBX(QWidget *Owner = nullptr);
    ~TfrmEmbedUBX() override;

    // Asks the server for the page's address from level 1 and opens it (also F5); nothing with read access
    // only.
    void VisUBXSide();
    // The page's title changed.
    void TitelSkiftet(const QString &Titel);
    // The page could not be loaded: "Ingen forbindelse" with the lasting error 1904654.
    void NavigeringFejlede();
    // The address last opened; empty before.
    QUrl Adresse() const { return FAdresse; }

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmMain = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

protected:
    // Opens the address in the browser.
    virtual void Naviger(const QUrl &Adresse);
    // Shows the no-connection text in the browser.
    virtual void VisIngenForbindelse();
    void showEvent(QShowEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    QWebEngineView *Browser();

    QWidget *FBrowserPlads = nullptr;
    QWebEngineView *FBrowser = nullptr;
    QUrl FAdresse;
    bool FVist = false;
};
