// The budget screen's menus: "&Rediger", "&Vis" and "&Funktioner", merged into the main window's menu bar,
// the popup menu pmBudget of the tabs and grids, and the rules that enable, show and hide their items.

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "controls/Q27Menupunkt.h"
#include "controls/Q27Panel.h"
#include "controls/Q27TreeGrid.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/main/SystemKlasse.h"

namespace {

// Builds the budget screen's menus once and then decides, as tabs change and menus open, which
// items can be used. OpretMenuer must run first, since the rules use the item pointers without a
// null check. menuEnablinger gives the coarse state of a tab; the aboutToShow handlers then refine
// it from the current line, the column number, the column's task type and its lock. The rules
// mostly turn items off first and on again where a condition holds, so that an early return leaves
// them off. The small predicates at the end hold the conditions that several rules share.
bool MenuLinieFlag(TKOVForretningsKlasse *Linie, const QString &Navn)
{
    return Linie && Linie->GetPropertyByName(Navn).toBool();
}

// Without a line the answer is 0, the same as for a property that holds 0. The rules compare with
// 0 and so need no line check of their own, but they cannot tell the two cases apart.
int MenuLinieTal(TKOVForretningsKlasse *Linie, const char *Navn)
{
    return Linie ? Linie->GetPropertyByName(QString::fromLatin1(Navn)).toInt() : 0;
}

} // namespace

// Makes the hidden menu bar with its three menus first and the popup last, because the popup's
// calculation delete triggers an item of the bar. The aboutToShow connections tie the menus to the
// rule methods, which run just before a menu is drawn.
void TfrmBudget::OpretMenuer()
{
    mnMain = new QMenuBar(this);
    mnMain->setObjectName(QStringLiteral("mnMain"));
    mnMain->hide();
    const auto undermenu = [](QMenu *Menu, const char *Navn, const QString &Caption) {
        auto *m = new QMenu(Caption, Menu);
        m->setObjectName(QString::fromLatin1(Navn));
        // The submenu and the action that stands for it in the parent menu get the same object
        // name, so a search by name finds either one by its type. The rules grey out a submenu
        // through menuAction().
        m->menuAction()->setObjectName(QString::fromLatin1(Navn));
        Menu->addMenu(m);
        return m;
    };
    // The form holds the items too (Genvej), so that their shortcuts work wherever its menu is shown.
    mniRediger = TilfoejGruppeMenu(mnMain, "mniRediger", "&Rediger", 1);
    mniSlet = undermenu(mniRediger, "mniSlet", "&Slet");
    mniSletUdvalgtKalkule
        = Handling(this, "mniSletUdvalgtKalkule").Caption("Udvalgte kalkuler").Menu(mniSlet).Genvej({}).Kald([this] {
              mniSletUdvalgtKalkuleClick();
          });
    mniSletKolonnensKalkuler
        = Handling(this, "mniSletKolonnensKalkuler").Caption("Alle kalkuler").Menu(mniSlet).Genvej({}).Kald([this] {
              mniSletKolonnensKalkulerClick();
          });
    mniSletUdvalgteKorrektioner = Handling(this, "mniSletUdvalgteKorrektioner")
                                      .Caption("Udvalgte korrektioner")
                                      .Menu(mniSlet)
                                      .Genvej({})
                                      .Kald([this] { mniSletUdvalgteKorrektionerClick(); });
    mniSletKolonneKorrektioner = Handling(this, "mniSletKolonneKorrektioner")
                                     .Caption("Alle korrektioner")
                                     .Menu(mniSlet)
                                     .Genvej({})
                                     .Kald([this] { mniSletKolonneKorrektionerClick(); });
    mniKopier = undermenu(mniRediger, "mniKopier", "Kopier");
    mniKopierBudgetopgave
        = Handling(this, "mniKopierBudgetopgave").Caption("Budgetopgave...").Menu(mniKopier).Genvej({}).Kald([this] {
              mniKopierBudgetopgaveClick();
          });
    mniKopierBudgetopgavetilandenejendom = Handling(this, "mniKopierBudgetopgavetilandenejendom")
                                               .Caption("Budgetopgave til anden ejendom...")
                                               .Menu(mniKopier)
                                               .Genvej({})
                                               .Kald([this] { mniKopierBudgetopgavetilandenejendomClick(); });
    mniHentUltimoTilPrimo = Handling(this, "mniHentUltimoTilPrimo")
                                .Caption("&Hent sidste års ultimo til primo")
                                .Menu(mniKopier)
                                .Genvej({})
                                .Kald([this] { mniHentUltimoTilPrimoClick(); });
    mniKopikasseregistrering = Handling(this, "mniKopikasseregistrering")
                                   .Caption("&Kasseregistrering...")
                                   .Menu(mniKopier)
                                   .Genvej({})
                                   .Kald([this] { mniKopikasseregistreringClick(); });
    // Ctrl+Alt+C and Ctrl+Alt+V reach the copy and paste through the form's keys; the items only show them.
    Udvalgteposteringer = Handling(this, "Udvalgteposteringer")
                              .Caption("Udvalgte posteringer\tCtrl+Alt+C")
                              .Menu(mniKopier)
                              .Genvej({})
                              .Kald([this] { gridKopiFra(); });
    mniUdvalgtekontokoblinger = Handling(this, "mniUdvalgtekontokoblinger")
                                    .Caption("Udvalgt kontokobling")
                                    .Menu(mniKopier)
                                    .Genvej({})
                                    .Kald([this] { pmiKopierudvalgtekontokoblingerClick(); });
    mniRediger->addSeparator();
    mniOpfriskSammenhaeng = Handling(this, "mniOpfriskSammenhaeng")
                                .Caption("Opfrisk sammenhæng mellem faner")
                                .Menu(mniRediger)
                                .Genvej(QKeySequence(Qt::Key_F11))
                                .Kald([this] { beregn(false); });
    // The check mark is the screen's to set, after the server took the switch.
    mniBeregnAutomatisk = Handling(this, "mniBeregnAutomatisk")
                              .Caption("Beregn automatisk")
                              .Menu(mniRediger)
                              .Genvej({})
                              .Checkable(true)
                              .Kald([this] {
                                  // Qt has already flipped a checkable item when it reports the
                                  // click, so this flips it back: an unchecked item is checked by
                                  // Qt, unchecked again here, and the click method then sees the
                                  // state from before the click. setChecked does not send
                                  // triggered, so the handler does not call itself.
                                  mniBeregnAutomatisk->setChecked(!mniBeregnAutomatisk->isChecked());
                                  mniBeregnAutomatiskClick();
                              });
    // Runs the same beregn as the F11 item above; the argument is the difference, true here and
    // false there.
    mniBeregn = Handling(this, "mniBeregn")
                    .Caption("Beregn")
                    .Menu(mniRediger)
                    .Genvej(QKeySequence(Qt::CTRL | Qt::Key_F11))
                    .Kald([this] { beregn(true); });
    mniRediger->addSeparator();
    mniForrigeKonto = Handling(this, "mniForrigeKonto")
                          .Caption("&Forrige konto")
                          .Menu(mniRediger)
                          .Genvej(QKeySequence(Qt::Key_F7))
                          .Kald([this] { mniForrigeKontoClick(); });
    mniNaesteKonto = Handling(this, "mniNaesteKonto")
                         .Caption("&Næste konto")
                         .Menu(mniRediger)
                         .Genvej(QKeySequence(Qt::Key_F8))
                         .Kald([this] { mniNaesteKontoClick(); });
    IndsaetUdvalgteposteringer = Handling(this, "IndsaetUdvalgteposteringer")
                                     .Caption("Indsæt udvalgte posteringer    \tCtrl+Alt+V")
                                     .Menu(mniRediger)
                                     .Genvej({})
                                     .Kald([this] { gridKopiTil(); });
    mniIndstudvalgtekontokoblinger = Handling(this, "mniIndstudvalgtekontokoblinger")
                                         .Caption("Indsæt udvalgt kontokobling")
                                         .Menu(mniRediger)
                                         .Genvej({})
                                         .Kald([this] { pmiIndstudvalgtekontokoblingerClick(); });
    connect(mniRediger, &QMenu::aboutToShow, this, [this] { mniRedigerClick(); });
    // The submenu has its own handler, which runs after that of "&Rediger" since the parent opens
    // first. The two split the work on mniKopikasseregistrering: mniRedigerClick decides whether
    // it is enabled, mniKopierClick whether it is visible.
    connect(mniKopier, &QMenu::aboutToShow, this, [this] { mniKopierClick(); });

    // No aboutToShow rule is connected to this menu. Among its items, mniVisNavnekonto is the one
    // that menuEnablinger switches by tab.
    mniVis = TilfoejGruppeMenu(mnMain, "mniVis", "&Vis", 2);
    mniVisallevisanvendte = Handling(this, "mniVisallevisanvendte")
                                .Caption("Vis &alle / Vis anvendte")
                                .Menu(mniVis)
                                .Genvej(QKeySequence(Qt::Key_F9))
                                .Kald([this] { mniVisallevisanvendteClick(); });
    mniUdfoldlinieSammenfoldlinie = Handling(this, "mniUdfoldlinieSammenfoldlinie")
                                        .Caption("&Udfold linie/ Sammenfold linie")
                                        .Menu(mniVis)
                                        .Genvej(QKeySequence(Qt::CTRL | Qt::Key_F9))
                                        .Kald([this] { udfoldSammenfoldLinie(); });
    mniUdfoldSammenfoldallelinier = Handling(this, "mniUdfoldSammenfoldallelinier")
                                        .Caption("U&dfold alle linier/ Sammenfold alle linier")
                                        .Menu(mniVis)
                                        .Genvej(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9))
                                        .Kald([this] { mniUdfoldSammenfoldallelinierClick(); });
    mniVisproduktionsgrennr = Handling(this, "mniVisproduktionsgrennr")
                                  .Caption("Vis prod.&gren nr. / konto nr.")
                                  .Menu(mniVis)
                                  .Genvej({})
                                  .Checkable(true)
                                  .Kald([this] { mniVisproduktionsgrennrClick(); });
    mniVisalleKonti = Handling(this, "mniVisalleKonti")
                          .Caption("Vis alle k&onti")
                          .Menu(mniVis)
                          .Genvej({})
                          .Checkable(true)
                          .Kald([this] { mniVisalleKontiClick(); });
    mniVis->addSeparator();
    mniVisOpstillingB = Handling(this, "mniVisOpstillingB")
                            .Caption("Vis &ekstern")
                            .Menu(mniVis)
                            .Genvej({})
                            .Checkable(false)
                            .Kald([this] { mniVisOpstillingBClick(); });
    mniVisOpstillingA = Handling(this, "mniVisOpstillingA")
                            .Caption("Vis  &intern")
                            .Menu(mniVis)
                            .Genvej({})
                            .Checkable(true)
                            .Kald([this] { mniVisOpstillingAClick(); });
    mniVis->addSeparator();
    mniPersonlig
        = Handling(this, "mniPersonlig").Caption("&Personlig").Menu(mniVis).Genvej({}).Checkable(true).Kald([this] {
              mniPersonligClick();
          });
    mniSelskab = Handling(this, "mniSelskab").Caption("&Selskab").Menu(mniVis).Genvej({}).Checkable(false).Kald([this] {
        mniSelskabClick();
    });
    mniVis->addSeparator();
    mniVisNavnekonto
        = Handling(this, "mniVisNavnekonto").Caption("Vis &Anlægsaktiv konto").Menu(mniVis).Genvej({}).Kald([this] {
              mniVisNavnekontoClick();
          });
    mniVis->addSeparator();
    mniVisBeskedVedBudgetStart = Handling(this, "mniVisBeskedVedBudgetStart")
                                     .Caption("Vis besked ved budget start")
                                     .Menu(mniVis)
                                     .Genvej({})
                                     .Kald([this] { mniVisBeskedVedBudgetStartClick(); });

    mniFunktioner = TilfoejGruppeMenu(mnMain, "mniFunktioner", "&Funktioner", 3);
    mniOpsaetning
        = Handling(this, "mniOpsaetning").Caption("K&olonne opsætning...").Menu(mniFunktioner).Genvej({}).Kald([this] {
              visKolonneopsaetning();
          });
    mniBudgetopgaver
        = Handling(this, "mniBudgetopgaver").Caption("&Budgetopgaver...").Menu(mniFunktioner).Genvej({}).Kald([this] {
              mniBudgetopgaverClick();
          });
    mniRegnskabsopgaver = Handling(this, "mniRegnskabsopgaver")
                              .Caption("Regnskabsopgaver...")
                              .Menu(mniFunktioner)
                              .Genvej({})
                              .Kald([this] { mniRegnskabsopgaverClick(); });
    Produktionsgrene1 = Handling(this, "Produktionsgrene1")
                            .Caption("&Produktionsgrene...")
                            .Menu(mniFunktioner)
                            .Genvej(QKeySequence(Qt::CTRL | Qt::Key_G))
                            .Kald([this] { visProduktionsgrene(); });
    Alternativer1
        = Handling(this, "Alternativer1").Dialog().Caption("Alternativ...").Menu(mniFunktioner).Genvej({}).Kald([this] {
              Alternativer1Click();
          });
    Steder1 = Handling(this, "Steder1")
                  .Dialog()
                  .Caption("Steder...")
                  .Menu(mniFunktioner)
                  .Genvej(QKeySequence(Qt::CTRL | Qt::Key_S))
                  .Kald([this] { Steder1Click(); });
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Caption("&Kontoplan...")
                       .Menu(mniFunktioner)
                       .Genvej(QKeySequence(Qt::CTRL | Qt::Key_K))
                       .Kald([this] { mniKontoplanClick(); });
    mniKontokoblinger = Handling(this, "mniKontokoblinger")
                            .Caption("Landsko&ntokoblinger...")
                            .Menu(mniFunktioner)
                            .Genvej({})
                            .Kald([this] { mniKontokoblingerClick(); });
    mniFunktioner->addSeparator();
    mniEnhedskalkule = Handling(this, "mniEnhedskalkule")
                           .Caption("&Landskalkule...")
                           .Menu(mniFunktioner)
                           .Genvej(QKeySequence(Qt::CTRL | Qt::Key_L))
                           .Kald([this] { mniEnhedskalkuleClick(); });
    mniEjendomskalkule = Handling(this, "mniEjendomskalkule")
                             .Caption("&Ejendomskalkule...")
                             .Menu(mniFunktioner)
                             .Genvej(QKeySequence(Qt::CTRL | Qt::Key_E))
                             .Kald([this] { mniEjendomskalkuleClick(); });
    mniIndlaesFagkalkule = Handling(this, "mniIndlaesFagkalkule")
                               .Caption("Indlæs &fagkalkule...")
                               .Menu(mniFunktioner)
                               .Genvej({})
                               .Kald([this] { indlaesEjendomskalkuler(); });
    mnIndlsbudgetfraandenejd = Handling(this, "mnIndlsbudgetfraandenejd")
                                   .Caption("Indlæs budget fra anden ejd...")
                                   .Menu(mniFunktioner)
                                   .Genvej({})
                                   .Kald([this] { mnIndlsbudgetfraandenejdClick(); });
    mniFunktioner->addSeparator();
    mniAfstem = Handling(this, "mniAfstem")
                    .Caption("Afstem &Intern Omsætning")
                    .Menu(mniFunktioner)
                    .Genvej(QKeySequence(Qt::CTRL | Qt::Key_I))
                    .Kald([this] { mniAfstemClick(); });
    mniFunktioner->addSeparator();
    mniVaelgNavnekonto = Handling(this, "mniVaelgNavnekonto")
                             .Caption("Vælg &Anlægsaktiv konto...")
                             .Menu(mniFunktioner)
                             .Genvej({})
                             .Kald([this] { mniVaelgNavnekontoClick(); });
    mniGaaTilBalance
        = Handling(this, "mniGaaTilBalance").Caption("Gå til Balance").Menu(mniFunktioner).Genvej({}).Kald([this] {
              mniGaaTilBalanceClick();
          });
    connect(mniFunktioner, &QMenu::aboutToShow, this, [this] { mniFunktionerClick(); });
    SaetMenuHjaelp(mnMain);

    // The popup's items are separate actions, without the Genvej call that the bar's items have.
    // An item found in both places therefore has two enabled states, and a rule meant for both
    // must set both, as opdaterGaaTilBalanceMenu does.
    pmBudget = new QMenu(this);
    pmBudget->setObjectName(QStringLiteral("pmBudget"));
    pmiProduktionsgren
        = Handling(this, "pmiProduktionsgren").Caption("Produktions&grene...").Menu(pmBudget).Kald([this] {
              visProduktionsgrene();
          });
    pmBudget->addSeparator();
    pmiEnhedskalkuleLand
        = Handling(this, "pmiEnhedskalkuleLand").Caption("&Landskalkule...").Menu(pmBudget).Kald([this] {
              pmiEnhedskalkuleLandClick();
          });
    pmiEnhedskalkuleEjendom
        = Handling(this, "pmiEnhedskalkuleEjendom").Caption("&Ejendomskalkule...").Menu(pmBudget).Kald([this] {
              pmiEnhedskalkuleEjendomClick();
          });
    pmBudget->addSeparator();
    pmiSlet = undermenu(pmBudget, "pmiSlet", "&Slet");
    // The popup's calculation delete clicks the menu's item, so it runs only where that one is enabled.
    pmiSletUdvalgtejendomskalkule
        = Handling(this, "pmiSletUdvalgtejendomskalkule").Caption("Udvalgte kalkuler").Menu(pmiSlet).Kald([this] {
              mniSletUdvalgtKalkule->trigger();
          });
    // Calls the delete method directly instead of triggering the bar's item, so the state of
    // mniSletUdvalgteKorrektioner has no say here. What counts is this item's own state, which
    // pmBudgetPopup sets before the popup is shown.
    pmiSletkorrektioner
        = Handling(this, "pmiSletkorrektioner").Caption("Udvalgte korrektioner").Menu(pmiSlet).Kald([this] {
              mniSletUdvalgteKorrektionerClick();
          });
    pmBudget->addSeparator();
    pmiVisnavnekonto
        = Handling(this, "pmiVisnavnekonto").Caption("Vis &Anlægsaktiv konto...").Menu(pmBudget).Kald([this] {
              mniVisNavnekontoClick();
          });
    pmiGaaTilBalance = Handling(this, "pmiGaaTilBalance").Caption("Gå til Balance").Menu(pmBudget).Kald([this] {
        mniGaaTilBalanceClick();
    });
    pmiVlgAnlgsaktivkonto1
        = Handling(this, "pmiVlgAnlgsaktivkonto1").Caption("Vælg Anlægsaktiv konto...").Menu(pmBudget).Kald([this] {
              mniVaelgNavnekontoClick();
          });
    pmiKopierudvalgteposteringer = Handling(this, "pmiKopierudvalgteposteringer")
                                       .Caption("Kopier udvalgte posteringer\tCtrl+Alt+C")
                                       .Menu(pmBudget)
                                       .Kald([this] { gridKopiFra(); });
    pmiIndsaetUdvalgteposteringer = Handling(this, "pmiIndsaetUdvalgteposteringer")
                                        .Caption("Indsæt udvalgte posteringer\tCtrl+Alt+V")
                                        .Menu(pmBudget)
                                        .Kald([this] { gridKopiTil(); });
    pmiKopierudvalgtekontokoblinger = Handling(this, "pmiKopierudvalgtekontokoblinger")
                                          .Caption("Kopier udvalgt kontokobling")
                                          .Menu(pmBudget)
                                          .Kald([this] { pmiKopierudvalgtekontokoblingerClick(); });
    pmiIndstudvalgtekontokoblinger = Handling(this, "pmiIndstudvalgtekontokoblinger")
                                         .Caption("Indsæt udvalgt kontokobling")
                                         .Menu(pmBudget)
                                         .Kald([this] { pmiIndstudvalgtekontokoblingerClick(); });
    pmiKopierultimotiludvalgteprimo = Handling(this, "pmiKopierultimotiludvalgteprimo")
                                          .Caption("Hent udvalgte sidste års budget ultimo til primo")
                                          .Menu(pmBudget)
                                          .Kald([this] { KopierultimotiludvalgteprimoClick(); });
    connect(pmBudget, &QMenu::aboutToShow, this, [this] { pmBudgetPopup(); });

    // The copy and paste items start disabled. The rule methods below leave them alone, so opening
    // a menu or changing tab through menuEnablinger neither turns them on nor off.
    for (QAction *a : {Udvalgteposteringer, mniUdvalgtekontokoblinger, IndsaetUdvalgteposteringer,
             mniIndstudvalgtekontokoblinger, pmiKopierudvalgteposteringer, pmiIndsaetUdvalgteposteringer,
             pmiKopierudvalgtekontokoblinger, pmiIndstudvalgtekontokoblinger, pmiKopierultimotiludvalgteprimo})
        a->setEnabled(false);
}

// Enabling by upper tab -----------------------------------------------------------------------------------------

void TfrmBudget::menuEnablinger(TFane Fane)
{
    // Everything that depends on the tab is turned off first, so the cases below need to name just
    // what their tab offers and nothing is carried over from the tab before. A tab without a case
    // would keep these items off.
    for (QAction *a : {mniEnhedskalkule, mniEjendomskalkule, Produktionsgrene1, mniKontoplan, pmiProduktionsgren,
             pmiEnhedskalkuleEjendom, pmiEnhedskalkuleLand, mniAfstem, mniHentUltimoTilPrimo, mniVisNavnekonto,
             mniVaelgNavnekonto, mniOpfriskSammenhaeng, mniKontokoblinger, pmiVisnavnekonto, mniGaaTilBalance,
             pmiGaaTilBalance})
        a->setEnabled(false);
    const auto slaaTil = [](std::initializer_list<QAction *> Punkter) {
        for (QAction *a : Punkter)
            a->setEnabled(true);
    };
    switch (Fane) {
    case fProduktion:
        // The two calculation items of "&Funktioner" stay off here, because they also depend on
        // the line and column; mniFunktionerClick turns them on. Their popup twins are turned on
        // here, but pmBudgetPopup clears them and judges them again when the popup opens.
        slaaTil({Produktionsgrene1, pmiProduktionsgren, pmiEnhedskalkuleEjendom, pmiEnhedskalkuleLand,
            mniOpfriskSammenhaeng});
        break;
    case fResultat:
        slaaTil({mniKontoplan, mniAfstem, mniOpfriskSammenhaeng, mniKontokoblinger, pmiSletkorrektioner});
        break;
    case fBalance:
        // This is the one tab that turns on mniHentUltimoTilPrimo. mniRedigerClick narrows it
        // further by the column's lock, and mniKopierClick hides it on the other tabs.
        slaaTil({mniKontoplan, mniHentUltimoTilPrimo, mniOpfriskSammenhaeng});
        break;
    case fEgenkapital:
        slaaTil({mniKontoplan, mniOpfriskSammenhaeng});
        break;
    case fFinansiering:
        // For the fixed-asset account items this is the coarse answer. mniFunktionerClick and
        // pmBudgetPopup test the line and column afterwards through the opdater methods, except
        // for mniVisNavnekonto, which follows the tab alone.
        slaaTil({mniKontoplan, mniAfstem, pmiSletkorrektioner, mniVisNavnekonto, mniVaelgNavnekonto,
            mniOpfriskSammenhaeng, pmiVisnavnekonto, mniGaaTilBalance, pmiGaaTilBalance, mniKontokoblinger});
        break;
    }
}

// "&Rediger" ---------------------------------------------------------------------------------------------------

void TfrmBudget::mniRedigerClick()
{
    // Cleared before the tab is looked at, so that the early return below, a column that is no
    // budget column and a locked column all end with the delete items off rather than with the
    // state of the last opening.
    for (QAction *a : {mniSlet->menuAction(), mniKopikasseregistrering, mniSletKolonneKorrektioner,
             mniSletKolonnensKalkuler, mniSletUdvalgtKalkule, mniSletUdvalgteKorrektioner})
        a->setEnabled(false);
    const TFane fane = aktivFane();
    const bool produktion = fane == fProduktion;
    // The calculation deletes belong to the production tab and are hidden elsewhere, while the
    // correction deletes stay visible on the other tabs and are merely greyed out.
    mniSletUdvalgtKalkule->setVisible(produktion);
    mniSletKolonnensKalkuler->setVisible(produktion);
    TQ27TreeGrid *grid = faneGrid(fane);
    const int n = KolonneNrPaaFane(fane);
    // The task columns are numbered 1 to 5. With n = 3 the column is looked up; with n = 0 or 6
    // iKolonne is false, and the && below makes budget false without asking for a column outside
    // the range.
    const bool iKolonne = n >= 1 && n <= 5;
    const bool budget = iKolonne && ErBudgetKolonne(n);
    // The lock is asked for even when no task column is current, and a number below 1 is then sent
    // as 0: -1 becomes 0, while 3 stays 3.
    const bool laast = IsKolonneLaast(n < 1 ? 0 : n);
    switch (fane) {
    case fProduktion: {
        TKOVForretningsKlasse *linie = grid->GetCurrentObject();
        if (!linie || !iKolonne)
            return;
        // The submenu itself is enabled whatever the lock says, so in a locked budget column it
        // still opens and shows its items greyed out.
        if (budget) {
            mniSlet->menuAction()->setEnabled(true);
            for (QAction *a : {mniSletKolonneKorrektioner, mniSletKolonnensKalkuler, mniSletUdvalgtKalkule,
                     mniSletUdvalgteKorrektioner})
                a->setEnabled(!laast);
        }
        // A second way to a delete that does not ask for a budget column. If column 2 is not one,
        // but is a value column where the line has a production branch number and a property
        // calculation, the submenu opens with just the chosen calculations enabled. In a budget
        // column it repeats what was set above.
        if (ErVaerdiKolonne() && MenuLinieTal(linie, "produktionsgrensNr") != 0 && HarEjendomsKalkule(linie, n)) {
            mniSlet->menuAction()->setEnabled(true);
            mniSletUdvalgtKalkule->setEnabled(!laast);
        }
        break;
    }
    case fResultat:
    case fFinansiering:
        if (budget) {
            // While the distribution panel is open, the delete for the whole column stays off and
            // the one for chosen corrections is still possible. isVisibleTo(this) asks whether the
            // panel would show along with the form, so a form that is itself hidden does not make
            // an open panel count as closed.
            if (!FordelingsPanel(fane)->isVisibleTo(this))
                mniSletKolonneKorrektioner->setEnabled(!laast);
            // Grid column 0 never counts as a choice of corrections, so the current cell must
            // stand to the right of it, in a column that is not locked.
            mniSletUdvalgteKorrektioner->setEnabled(grid->Col() > 0 && !laast);
            mniSlet->menuAction()->setEnabled(true);
            mniKopikasseregistrering->setEnabled(!laast);
        }
        break;
    case fBalance:
        // Set outside the budget test, so the lock alone decides here; without a current task
        // column it is the lock asked for as column 0.
        mniHentUltimoTilPrimo->setEnabled(!laast);
        if (budget) {
            if (!SidePanelVist())
                mniSletKolonneKorrektioner->setEnabled(!laast);
            mniSletUdvalgteKorrektioner->setEnabled(grid->Col() > 0 && !laast);
            // Must come after the grid rule, which it overrides: with the current cell in grid
            // column 0 the line above gives false, but a month frame that can delete turns the
            // item on again, unless the column is locked.
            if (MaanedsrammeKanSlette(fBalance))
                mniSletUdvalgteKorrektioner->setEnabled(!laast);
            mniSlet->menuAction()->setEnabled(true);
        }
        break;
    case fEgenkapital:
        // Here the delete comes from the month frame and not from the grid, so the grid's position
        // is not tested. The delete for the whole column stays off, as it was cleared at the top.
        if (MaanedsrammeKanSlette(fEgenkapital))
            mniSletUdvalgteKorrektioner->setEnabled(!laast);
        mniSlet->menuAction()->setEnabled(true);
        break;
    }
}

// Runs when the copy submenu opens. Items that belong to certain tabs are hidden on the others,
// while the two task copies stay visible and are greyed out by the current column and the user
// type.
void TfrmBudget::mniKopierClick()
{
    const TFane fane = aktivFane();
    mniHentUltimoTilPrimo->setVisible(fane == fBalance);
    mniKopikasseregistrering->setVisible(fane == fResultat || fane == fFinansiering);
    const TKolonneOpstillingStateCO *kolonne = GetAktuelKolonne();
    // The pointer is tested before the ID is read, so having no current column and having a column
    // with an empty task ID both disable the copy.
    mniKopierBudgetopgave->setEnabled(kolonne && !kolonne->budgetOpgaveID().isEmpty());
    const TSystemKlasse *system = SystemKlasse();
    // Without a system object the type becomes 0, which is not among the four accepted below, so
    // the copy to another property is then disabled.
    const int type = system ? system->aktuelBrugertype() : 0;
    mniKopierBudgetopgavetilandenejendom->setEnabled(type == 10 || type == 12 || type == 20 || type == 21);
}

// "&Funktioner" ------------------------------------------------------------------------------------------------

void TfrmBudget::mniFunktionerClick()
{
    // Two tabs have rules here. On the others the method changes nothing, and what menuEnablinger
    // set for the tab still holds.
    const TFane fane = aktivFane();
    if (fane == fProduktion) {
        // Turned off before the line is tested, so that the return below leaves both off when
        // there is no line, no value column or a production branch number of 0.
        mniEnhedskalkule->setEnabled(false);
        mniEjendomskalkule->setEnabled(false);
        TKOVForretningsKlasse *linie = gridProduktion->GetCurrentObject();
        if (!linie || !ErVaerdiKolonne() || MenuLinieTal(linie, "produktionsgrensNr") == 0)
            return;
        const int n = KolonneNrPaaFane(fProduktion);
        const TKolonneOpstillingStateCO *kolonne = Kolonne(n);
        // A column with the default task offers neither calculation. With another task the
        // national one is offered at once, while the property one also needs the line to have such
        // a calculation in this column.
        if (kolonne && kolonne->opgType() != budget::OpgaveType::DEFAULTOPGAVE) {
            mniEjendomskalkule->setEnabled(HarEjendomsKalkule(linie, n));
            mniEnhedskalkule->setEnabled(true);
        }
    } else if (fane == fFinansiering) {
        const int n = KolonneNrPaaFane(fFinansiering);
        // Without a column the opdater methods are skipped, so the two menu items they would set
        // are turned off by hand. The popup's items are left as they are, since pmBudgetPopup
        // judges them when it opens.
        if (n <= 0) {
            mniVaelgNavnekonto->setEnabled(false);
            mniGaaTilBalance->setEnabled(false);
            return;
        }
        TKOVForretningsKlasse *linie = gridFinansiering->GetCurrentObject();
        TKolonneOpstillingStateCO *kolonne = Kolonne(n);
        opdaterVaelgAnlaegsaktivKontoMenu(n, linie, kolonne);
        opdaterGaaTilBalanceMenu(n, linie, kolonne);
        opdaterVisAnlaegsaktivKontoMenu(n, linie, kolonne);
    }
}

// The account-source rules: a line of a budget column with an investment account.
bool TfrmBudget::KontoKildeMulig(int N, TKOVForretningsKlasse *Linie, const TKolonneOpstillingStateCO *Kolonne)
{
    // The order matters: range and pointers are tested before Kolonne is read, so callers may pass
    // a missing line or column and get false. For example, N = 0 fails at once, and N = 2 with a
    // budget task passes only if the line's isInvesteringsKonto is true.
    return N >= 1 && N <= 5 && Linie && Kolonne && Kolonne->opgType() == budget::OpgaveType::BUDGETOPGAVE
        && MenuLinieFlag(Linie, QStringLiteral("isInvesteringsKonto"));
}

// Choosing an account asks for more than the other two rules: one of the line's two account
// numbers must be set and the column must not be locked. With kontoGrund 0 and kontoSpec 15 the
// account test passes, with both 0 it fails. The result goes to the menu and the popup alike.
void TfrmBudget::opdaterVaelgAnlaegsaktivKontoMenu(
    int N, TKOVForretningsKlasse *Linie, TKolonneOpstillingStateCO *Kolonne)
{
    const bool mulig = KontoKildeMulig(N, Linie, Kolonne)
        && (MenuLinieTal(Linie, "kontoGrund") != 0 || MenuLinieTal(Linie, "kontoSpec") != 0) && !IsKolonneLaast(N);
    mniVaelgNavnekonto->setEnabled(mulig);
    pmiVlgAnlgsaktivkonto1->setEnabled(mulig);
}

// Showing the account needs no unlocked column, unlike choosing it. Just the popup's item is set,
// and mniVisNavnekonto in the "&Vis" menu keeps the state of its tab.
void TfrmBudget::opdaterVisAnlaegsaktivKontoMenu(
    int N, TKOVForretningsKlasse *Linie, TKolonneOpstillingStateCO *Kolonne)
{
    pmiVisnavnekonto->setEnabled(KontoKildeMulig(N, Linie, Kolonne));
}

// The account source is looked up only after the shared test has passed, so kontoKildeForKolonne
// is not called here with a missing line or a column outside 1 to 5. A source of 0 disables the
// jump in both menus.
void TfrmBudget::opdaterGaaTilBalanceMenu(int N, TKOVForretningsKlasse *Linie, TKolonneOpstillingStateCO *Kolonne)
{
    const bool mulig = KontoKildeMulig(N, Linie, Kolonne) && kontoKildeForKolonne(N, Linie) != 0;
    mniGaaTilBalance->setEnabled(mulig);
    pmiGaaTilBalance->setEnabled(mulig);
}

// The popup ----------------------------------------------------------------------------------------------------

void TfrmBudget::pmBudgetPopup()
{
    // Clears what the cases below may turn on, since the popup serves several tabs and grids and
    // some paths leave early.
    for (QAction *a : {pmiEnhedskalkuleLand, pmiEnhedskalkuleEjendom, pmiSlet->menuAction(), pmiSletkorrektioner,
             pmiSletUdvalgtejendomskalkule, pmiVlgAnlgsaktivkonto1, pmiGaaTilBalance})
        a->setEnabled(false);
    const TFane fane = aktivFane();
    // Set before the switch, so the item is shown or hidden correctly even when the production
    // case returns for want of a line or a column.
    pmiSletUdvalgtejendomskalkule->setVisible(fane == fProduktion);
    TQ27TreeGrid *grid = faneGrid(fane);
    const int n = KolonneNrPaaFane(fane);
    const bool iKolonne = n >= 1 && n <= 5;
    switch (fane) {
    case fProduktion: {
        TKOVForretningsKlasse *linie = grid->GetCurrentObject();
        if (!linie || !iKolonne)
            return;
        // As in the menu, a locked budget column lets the submenu open but keeps both deletes in
        // it greyed out.
        if (ErBudgetKolonne(n)) {
            pmiSlet->menuAction()->setEnabled(true);
            pmiSletkorrektioner->setEnabled(!IsKolonneLaast(n));
            pmiSletUdvalgtejendomskalkule->setEnabled(!IsKolonneLaast(n));
        }
        // Tested apart from the budget column, so the calculations can also be opened from a
        // column of another task type. The national one needs a value column and a production
        // branch number; the property one must also exist for this line and column.
        if (ErVaerdiKolonne() && MenuLinieTal(linie, "produktionsgrensNr") != 0) {
            pmiEnhedskalkuleEjendom->setEnabled(HarEjendomsKalkule(linie, n));
            pmiEnhedskalkuleLand->setEnabled(true);
        }
        break;
    }
    case fResultat:
    case fBalance:
    case fFinansiering:
        // One rule serves the three tabs: a task column, a cell to the right of grid column 0 and
        // a budget task. The lock then decides the delete inside the submenu, not the submenu
        // itself.
        if (iKolonne && grid->Col() > 0 && ErBudgetKolonne(n)) {
            pmiSlet->menuAction()->setEnabled(true);
            pmiSletkorrektioner->setEnabled(!IsKolonneLaast(n));
        }
        // The first two of these calls also set the matching items of "&Funktioner", which
        // mniFunktionerClick works out again when that menu opens.
        if (fane == fFinansiering && iKolonne && grid->Col() > 0) {
            TKOVForretningsKlasse *linie = grid->GetCurrentObject();
            TKolonneOpstillingStateCO *kolonne = Kolonne(n);
            opdaterVaelgAnlaegsaktivKontoMenu(n, linie, kolonne);
            opdaterGaaTilBalanceMenu(n, linie, kolonne);
            opdaterVisAnlaegsaktivKontoMenu(n, linie, kolonne);
        }
        break;
    // Nothing is turned on for this tab, so the delete submenu cleared at the top stays off in the
    // popup, although "&Rediger" offers one.
    case fEgenkapital:
        break;
    }
}

// Terms of the rules -------------------------------------------------------------------------------------------

bool TfrmBudget::ErBudgetKolonne(int N) const
{
    // A budget task is not enough: a column whose stedNr is -1 is refused, and so is a missing
    // column. KontoKildeMulig tests the task type itself and does not look at stedNr.
    const TKolonneOpstillingStateCO *kolonne = Kolonne(N);
    return kolonne && kolonne->opgType() == budget::OpgaveType::BUDGETOPGAVE && kolonne->stedNr() != -1;
}

bool TfrmBudget::ErVaerdiKolonne() const
{
    // The kind of column is told by its subheading in the production grid, whichever tab is
    // active. The comparison is exact and heeds case, so a changed heading text would turn off the
    // calculation rules unless it is changed here too.
    const QString navn = Celle(gridProduktion, gridProduktion->Col()).Underoverskrift;
    return navn == QLatin1String("DB") || navn == QLatin1String("Enheder");
}

bool TfrmBudget::HarEjendomsKalkule(TKOVForretningsKlasse *Linie, int N)
{
    // The column number becomes part of the property name: N = 3 asks the line for
    // isEjdKalkulekol3. The range is tested first, so no name outside 1 to 5 is looked up, and a
    // missing line gives false through MenuLinieFlag.
    return N >= 1 && N <= 5 && MenuLinieFlag(Linie, QStringLiteral("isEjdKalkulekol%1").arg(N));
}
