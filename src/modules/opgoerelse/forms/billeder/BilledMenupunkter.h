#pragma once

// Declares TBilledMenupunkter: the menu items that the account pictures and the income-disposition picture
// both have, with their names, captions, short-cuts and places, and the popups of the notes and control
// outcomes. A picture derives from it beside its form class, makes the three menus, gives the shared items
// what they run and places its own items among them or after them.

#include <functional>

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class TfmKontrolUdfald;
class TfmNotatListe;
class TfmSupplerendeOplysninger;
class TfrmOpgorelseBilledeSuper;

class TBilledMenupunkter
{
public:
    QMenuBar *mmOpgorelse = nullptr;
    QMenu *mniRediger = nullptr;
    QMenu *mniVis = nullptr;
    QMenu *mniFunktioner = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniSletBemaerkning = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVisKontokort = nullptr;
    QAction *mniVisOvenliggende = nullptr;
    QAction *mniVisInitDato = nullptr;
    QAction *mniIndtastPosteringer = nullptr;
    QAction *mniRetPrimo = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniBeregn = nullptr;
    QAction *mniSletAlt = nullptr;
    QAction *mniTjekBillede = nullptr;
    QAction *mniTilstandeOversigt = nullptr;
    QAction *mniBilledtilstand = nullptr;
    QAction *mniNotaterOversigt = nullptr;
    QAction *mniAccNotat = nullptr;
    QAction *mniOphaevAccNotat = nullptr;
    QAction *mniKontrollerOversigt = nullptr;
    QAction *mniAccKontroludslag = nullptr;
    QAction *mniOphaevAccKontrol = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniProduktionsgrene = nullptr;
    QAction *mniSteder = nullptr;
    QAction *mniMomssatser = nullptr;
    QMenu *pmNotater = nullptr;
    QAction *pmiAccNotat = nullptr;
    QAction *pmiOphaevAccNotat = nullptr;
    QMenu *pmKontroller = nullptr;
    QAction *pmiAccKontroludslag = nullptr;
    QAction *pmiOphaevAccKontrol = nullptr;

protected:
    // What the shared items run on the picture (an item left empty does nothing), and what the accept items
    // act on, which every picture gives: its notes and control outcomes frames (null while it has none) and
    // the reading of its status after a change. OpdaterKommandoer enables the items each time one of the
    // shared menus or popups opens.
    struct TBilledKald
    {
        std::function<void()> Slet;
        std::function<void()> Fortryd;
        std::function<void()> VisKontokort;
        std::function<void()> VisOvenliggende;
        std::function<void()> VisInitDato;
        std::function<void()> IndtastPosteringer;
        std::function<void()> RetPrimo;
        std::function<void()> Regnemaskine;
        std::function<void()> Beregn;
        std::function<void()> SletAlt;
        std::function<void()> TjekBillede;
        std::function<void()> NotaterOversigt;
        std::function<void()> KontrollerOversigt;
        std::function<void()> AccKontrol;
        std::function<void()> Kontoplan;
        std::function<void()> Produktionsgren;
        std::function<void()> Sted;
        std::function<TfmNotatListe *()> Notater;
        std::function<TfmKontrolUdfald *()> Kontroller;
        std::function<void()> OpdaterStatus;
        std::function<void()> OpdaterKommandoer;
    };

    // The shared items at the end of mniRediger, mniVis and mniFunktioner, in their order with the separators
    // of mniFunktioner, each an action of Form, and the two popups. "&Beregn" gets no short-cut here, and the
    // note items' F3 and Ctrl+F3 only in their popup: the pictures differ there.
    void OpretBilledMenupunkter(TfrmOpgorelseBilledeSuper *Form, const TBilledKald &Kald);
    // Enables the accept items for the focus (TBilledFaellesKommandoer::AktiverAccept; Opdatering is the user's
    // update right), the view items for the focused supplementary frame (or null), and the dialogs' items
    // for whether their dialogs are there.
    void AktiverBilledMenupunkter(
        TfmKontrolUdfald *Kontrol, TfmNotatListe *Notater, TfmSupplerendeOplysninger *Supplerende, bool Opdatering);

    // An item at the end of a popup: its short-cut is shown and works while the popup has the focus.
    static QAction *PopupPunkt(QMenu *Menu, const char *Navn, const QString &Tekst, const QKeySequence &Genvej = {});
};
