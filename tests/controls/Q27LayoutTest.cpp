// The declarative layout builder: the hierarchy it makes (names, captions, buddies, help contexts, groups,
// stretches, grid cells), the tab order, the bindings, the controllers and sessions declared with a description
// and what becomes of controls and objects it never placed.

#include <memory>
#include <tuple>

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Q27TestSystem.h"
#include "controls/Q27EditSession.h"
#include "controls/Q27Form.h"
#include "controls/Q27GroupBox.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVObjectController.h"
#include "platform/Exception.h"

namespace Q27LayoutTest {

using namespace Q27Layout;

class TLayoutKunde : public TKOVForretningsKlasse
{
    KOV_CLASS(TLayoutKunde, TKOVForretningsKlasse)

public:
    QString Navn() const { return FNavn; }
    void SetNavn(const QString &V) { SetField(QStringLiteral("Navn"), FNavn, V); }
    bool Aktiv() const { return FAktiv; }
    void SetAktiv(bool V) { SetField(QStringLiteral("Aktiv"), FAktiv, V); }

protected:
    ~TLayoutKunde() override = default;

private:
    QString FNavn;
    bool FAktiv = false;
};

KOV_BEGIN_CLASS(TLayoutKunde, TKOVForretningsKlasse)
    .Property("Navn", &TLayoutKunde::Navn, &TLayoutKunde::SetNavn)
    .Property("Aktiv", &TLayoutKunde::Aktiv, &TLayoutKunde::SetAktiv);
KOV_END_CLASS

// A customer dialog as a screen would describe it.
class TfrmLayoutKunde : public TfrmQ27
{
public:
    TfrmLayoutKunde()
    {
        ocKunde = new TKOVObjectController(this);
        ocKunde->SetKOVClassType(QStringLiteral("TLayoutKunde"));
        Build(this,
            Column({
                Group(Q27_CONTROL(gbKunde), "&Kunde",
                    Form({
                        Field(Q27_CONTROL(laNavn).Caption("&Navn"), Q27_CONTROL(edNavn).Bind("Navn").Help(2010100)),
                        Field("&Periode", Row({Q27_CONTROL(edFra), Label("-"), Q27_CONTROL(edTil)})),
                        Q27_CONTROL(cbAktiv).Caption("&Aktiv").Bind("Aktiv"),
                    }))
                    .Help(2010000),
                Stretch(),
                Row({Stretch(), Q27_CONTROL(pbOk).Caption("OK").Default(),
                    Q27_CONTROL(pbAnnuller).Caption("Ann&uller").NoAutoDefault()}),
            }),
            ocKunde);
    }

    TKOVObjectController *ocKunde;
    TQ27GroupBox *gbKunde;
    QLabel *laNavn;
    TQ27ObjectEdit *edNavn;
    QLineEdit *edFra;
    QLineEdit *edTil;
    TQ27ObjectCheckBox *cbAktiv;
    QPushButton *pbOk;
    QPushButton *pbAnnuller;
};

// The same dialog with its controllers and sessions declared in Build. The status controller, bound to by
// name, is declared ahead of the description with the session it shares with the main one.
class TfrmLayoutDeklareret : public TfrmQ27
{
public:
    TfrmLayoutDeklareret()
    {
        const auto status = Q27_CONTROLLER(ocStatus).Class<TLayoutKunde>().Session(Q27_SESSION(esMain));
        Build(this,
            Column({
                Q27_CONTROL(edNavn).Bind("Navn"),
                Q27_CONTROL(cbAktiv).Caption("&Aktiv").Bind(ocStatus, "Aktiv"),
            }),
            {Q27_CONTROLLER(pocMain).Class<TLayoutKunde>().Session(esMain), status, Q27_SESSION(esLog).NoValidation()});
    }

    TKOVPersistentObjectController *pocMain;
    TKOVObjectController *ocStatus;
    TQ27EditSession *esMain;
    TKOVEditSession *esLog;
    TQ27ObjectEdit *edNavn;
    TQ27ObjectCheckBox *cbAktiv;
};

class Q27LayoutTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterClass(TLayoutKunde::StaticClass()); }
    static void TearDownTestSuite() { UnRegisterClass(TLayoutKunde::StaticClass()); }

    TQ27TestSystemScope FScope;
};

// The widgets that take the focus by Tab, in the order Tab visits them from First round to First again.
QList<QWidget *> TabChain(QWidget *First)
{
    QList<QWidget *> chain = {First};
    for (QWidget *w = First->nextInFocusChain(); w != First; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            chain.append(w);
    return chain;
}

TEST_F(Q27LayoutTest, MembersNamesCaptionsHelpAndGroupsComeFromTheDescription)
{
    TfrmLayoutKunde form;

    const std::tuple<QWidget *, const char *, QWidget *> controls[] = {
        {form.gbKunde, "gbKunde", &form},
        {form.laNavn, "laNavn", form.gbKunde},
        {form.edNavn, "edNavn", form.gbKunde},
        {form.edFra, "edFra", form.gbKunde},
        {form.edTil, "edTil", form.gbKunde},
        {form.cbAktiv, "cbAktiv", form.gbKunde},
        {form.pbOk, "pbOk", &form},
        {form.pbAnnuller, "pbAnnuller", &form},
    };
    for (const auto &[widget, name, parent] : controls) {
        SCOPED_TRACE(name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->objectName(), QLatin1String(name));
        EXPECT_EQ(form.findChild<QWidget *>(QLatin1String(name)), widget);
        EXPECT_EQ(widget->parentWidget(), parent);
    }
    EXPECT_EQ(form.gbKunde->title(), QStringLiteral("&Kunde"));
    EXPECT_EQ(form.laNavn->text(), QStringLiteral("&Navn"));
    EXPECT_EQ(form.cbAktiv->text(), QStringLiteral("&Aktiv"));
    EXPECT_EQ(form.pbAnnuller->text(), QStringLiteral("Ann&uller"));
    EXPECT_EQ(form.edNavn->property("HelpContext").toInt(), 2010100);
    EXPECT_EQ(form.gbKunde->property("HelpContext").toInt(), 2010000);
    EXPECT_FALSE(form.edFra->property("HelpContext").isValid());
    EXPECT_TRUE(form.pbOk->isDefault());
    EXPECT_FALSE(form.pbAnnuller->autoDefault());
}

TEST_F(Q27LayoutTest, FieldsGiveTheirLabelTheControlAsBuddy)
{
    TfrmLayoutKunde form;
    auto *layout = qobject_cast<QFormLayout *>(form.gbKunde->layout());
    ASSERT_NE(layout, nullptr);

    EXPECT_EQ(form.laNavn->buddy(), form.edNavn);
    EXPECT_EQ(layout->labelForField(form.edNavn), form.laNavn);
    // An unnamed caption of a row of controls: the row's first control.
    auto *periode = qobject_cast<QLabel *>(layout->itemAt(1, QFormLayout::LabelRole)->widget());
    ASSERT_NE(periode, nullptr);
    EXPECT_EQ(periode->text(), QStringLiteral("&Periode"));
    EXPECT_EQ(periode->buddy(), form.edFra);
    // A control without a caption spans the row.
    EXPECT_EQ(layout->itemAt(2, QFormLayout::SpanningRole)->widget(), form.cbAktiv);
}

TEST_F(Q27LayoutTest, StretchesAndNestedRowsBecomeBoxLayouts)
{
    TfrmLayoutKunde form;
    auto *column = qobject_cast<QVBoxLayout *>(form.layout());
    ASSERT_NE(column, nullptr);
    ASSERT_EQ(column->count(), 3);
    EXPECT_EQ(column->itemAt(0)->widget(), form.gbKunde);
    ASSERT_NE(column->itemAt(1)->spacerItem(), nullptr);
    EXPECT_EQ(column->stretch(1), 1);
    auto *buttons = qobject_cast<QHBoxLayout *>(column->itemAt(2)->layout());
    ASSERT_NE(buttons, nullptr);
    ASSERT_EQ(buttons->count(), 3);
    EXPECT_NE(buttons->itemAt(0)->spacerItem(), nullptr);
    EXPECT_EQ(buttons->itemAt(1)->widget(), form.pbOk);
    EXPECT_EQ(buttons->itemAt(2)->widget(), form.pbAnnuller);
}

TEST_F(Q27LayoutTest, TheTabOrderIsTheOrderOfTheDescription)
{
    TfrmLayoutKunde form;
    const QList<QWidget *> expected = {form.edNavn, form.edFra, form.edTil, form.cbAktiv, form.pbOk, form.pbAnnuller};
    EXPECT_EQ(TabChain(form.edNavn), expected);

    // Controls made before, in the opposite order, still follow the description; a container made elsewhere
    // (as a splitter whose parts were moved into it) stands for the controls inside it.
    QWidget window;
    auto *iRammen = new QLineEdit(&window);
    auto *tredje = new QLineEdit(&window);
    auto *anden = new QLineEdit(&window);
    auto *foerste = new QLineEdit(&window);
    auto *ramme = new QFrame(&window);
    iRammen->setParent(ramme);
    Build(&window, Grid({{Widget(foerste), Widget(anden)}, {Widget(tredje), Widget(ramme)}}));
    EXPECT_EQ(TabChain(foerste), (QList<QWidget *>{foerste, anden, tredje, iRammen}));
}

TEST_F(Q27LayoutTest, ControlsAreBoundToTheControllerTheyAreGiven)
{
    TLayoutKunde *kunde = CreateNew<TLayoutKunde>();
    kunde->SetNavn(QStringLiteral("Østergård"));
    kunde->SetAktiv(true);
    TfrmLayoutKunde form;
    form.ocKunde->SetObject(kunde);

    EXPECT_EQ(form.edNavn->KOVObjectController(), form.ocKunde);
    EXPECT_EQ(form.edNavn->text(), QStringLiteral("Østergård"));
    EXPECT_TRUE(form.cbAktiv->isChecked());

    // A binding of its own takes precedence over the layout's controller.
    QWidget window;
    TKOVObjectController andet(&window);
    andet.SetKOVClassType(QStringLiteral("TLayoutKunde"));
    TQ27ObjectEdit *edAndet = nullptr;
    Build(&window, Column({Q27_CONTROL(edAndet).Bind(&andet, "Navn")}), form.ocKunde);
    EXPECT_EQ(edAndet->KOVObjectController(), &andet);
    EXPECT_EQ(edAndet->KOVObjectProperty(), QStringLiteral("Navn"));

    // A control disabled in the description is disabled after its binding, as screens did it by hand: the
    // controller still enables it with its other fields.
    QWidget laest;
    TQ27ObjectEdit *edLaest = nullptr;
    Build(&laest, Column({Q27_CONTROL(edLaest).Bind("Navn").Enabled(false)}), form.ocKunde);
    EXPECT_FALSE(edLaest->isEnabled());
    form.ocKunde->EnableFields();
    EXPECT_TRUE(edLaest->isEnabled());

    form.ocKunde->SetObject(nullptr);
    TKOVForretningsKlasse::Free(kunde);
}

TEST_F(Q27LayoutTest, DeclaredControllersAndSessionsAreMadeNamedAndLinked)
{
    TfrmLayoutDeklareret form;

    // Made of the members' classes, named after them, owned by the screen.
    EXPECT_NE(dynamic_cast<TKOVPersistentObjectController *>(form.pocMain), nullptr);
    EXPECT_EQ(form.pocMain->objectName(), QStringLiteral("pocMain"));
    EXPECT_EQ(form.ocStatus->objectName(), QStringLiteral("ocStatus"));
    EXPECT_EQ(form.esMain->objectName(), QStringLiteral("esMain"));
    EXPECT_EQ(form.esLog->objectName(), QStringLiteral("esLog"));
    for (QObject *objekt : std::initializer_list<QObject *>{form.pocMain, form.ocStatus, form.esMain, form.esLog})
        EXPECT_EQ(objekt->parent(), &form) << objekt->objectName().toStdString();
    EXPECT_EQ(form.findChild<TKOVObjectController *>(QStringLiteral("ocStatus")), form.ocStatus);
    // After the controls, which the screen then deletes first.
    EXPECT_LT(form.children().indexOf(form.cbAktiv), form.children().indexOf(form.pocMain));
    EXPECT_LT(form.children().indexOf(form.cbAktiv), form.children().indexOf(form.esMain));

    EXPECT_EQ(form.pocMain->ObjectClass(), TLayoutKunde::StaticClass());
    EXPECT_EQ(form.ocStatus->ObjectClass(), TLayoutKunde::StaticClass());

    // A session declared with one controller and named by its member for another is one link.
    EXPECT_EQ(form.pocMain->KOVEditSession(), form.esMain);
    EXPECT_EQ(form.ocStatus->KOVEditSession(), form.esMain);
    EXPECT_TRUE(form.esMain->KOVPerformValidate());
    EXPECT_FALSE(form.esLog->KOVPerformValidate());

    // The first controller takes the bindings.
    EXPECT_EQ(form.edNavn->KOVObjectController(), form.pocMain);
    EXPECT_EQ(form.cbAktiv->KOVObjectController(), form.ocStatus);

    TLayoutKunde *kunde = CreateNew<TLayoutKunde>();
    kunde->SetNavn(QStringLiteral("Østergård"));
    form.pocMain->SetObject(kunde);
    EXPECT_EQ(form.edNavn->text(), QStringLiteral("Østergård"));
    form.pocMain->SetObject(nullptr);
    TKOVForretningsKlasse::Free(kunde);
}

TEST_F(Q27LayoutTest, DeclaredObjectsWithoutBuildOrSessionAreDeletedOrRefused)
{
    // Never given to Build: deleted with the declaration, a session declared with it too.
    TKOVObjectController *ocKunde = nullptr;
    TKOVEditSession *esKunde = nullptr;
    QPointer<QObject> controller;
    QPointer<QObject> session;
    {
        const auto erklaering = Q27_CONTROLLER(ocKunde).Session(Q27_SESSION(esKunde));
        controller = ocKunde;
        session = esKunde;
    }
    EXPECT_TRUE(controller.isNull());
    EXPECT_TRUE(session.isNull());

    // One with an owner of its own does without Build, and Build leaves its owner.
    QObject ejer;
    Q27_CONTROLLER(ocKunde).Session(Q27_SESSION(esKunde)).Owner(&ejer);
    EXPECT_EQ(ocKunde->parent(), &ejer);
    EXPECT_EQ(esKunde->parent(), &ejer);
    EXPECT_EQ(ocKunde->KOVEditSession(), esKunde);
    QWidget window;
    Build(&window, Column({Label("-")}), {Q27_CONTROLLER(ocKunde).Class(QStringLiteral("TLayoutKunde")).Owner(&ejer)});
    EXPECT_EQ(ocKunde->parent(), &ejer);
    EXPECT_EQ(ocKunde->ObjectClass(), TLayoutKunde::StaticClass());

    // A session that is not made yet is refused rather than left unlinked.
    TKOVEditSession *esAldrig = nullptr;
    EXPECT_THROW(Q27_CONTROLLER(ocKunde).Session(esAldrig), EKOVFrameworkError);
}

TEST_F(Q27LayoutTest, GridItemsTakeTheNextFreeCellOrTheirOwn)
{
    QWidget window;
    QLineEdit *a = nullptr;
    QLineEdit *b = nullptr;
    QLineEdit *c = nullptr;
    QLineEdit *d = nullptr;
    QLineEdit *e = nullptr;
    QLabel *laF = nullptr;
    QLineEdit *f = nullptr;
    QLabel *overlay = nullptr;
    Build(&window,
        Grid({
                 {Q27_CONTROL(a), Q27_CONTROL(b).Span(2, 1), Q27_CONTROL(c)},
                 // b covers the second cell of this row.
                 {Q27_CONTROL(d), Q27_CONTROL(e)},
                 {Field(Q27_CONTROL(laF).Caption("&F"), Q27_CONTROL(f)).Span(1, 2), Empty()},
                 {Q27_CONTROL(overlay).At(0, 0).Span(3, 3)},
             })
            .ColumnStretch(2, 1)
            .RowStretch(3, 1));
    auto *grid = qobject_cast<QGridLayout *>(window.layout());
    ASSERT_NE(grid, nullptr);

    const std::tuple<QWidget *, int, int, int, int> cells[] = {
        {a, 0, 0, 1, 1},
        {b, 0, 1, 2, 1},
        {c, 0, 2, 1, 1},
        {d, 1, 0, 1, 1},
        {e, 1, 2, 1, 1},
        {laF, 2, 0, 1, 1},
        {f, 2, 1, 1, 2},
        {overlay, 0, 0, 3, 3},
    };
    for (const auto &[widget, row, column, rows, columns] : cells) {
        SCOPED_TRACE(widget->objectName().toStdString());
        int r = -1, c2 = -1, rs = -1, cs = -1;
        grid->getItemPosition(grid->indexOf(widget), &r, &c2, &rs, &cs);
        EXPECT_EQ(std::make_tuple(r, c2, rs, cs), std::make_tuple(row, column, rows, columns));
    }
    EXPECT_EQ(laF->buddy(), f);
    EXPECT_EQ(grid->columnStretch(2), 1);
    EXPECT_EQ(grid->rowStretch(3), 1);
}

TEST_F(Q27LayoutTest, ProductPanelsAndLayoutSettings)
{
    QWidget window;
    TQ27Panel *panTop = nullptr;
    QLabel *lbTekst = nullptr;
    Build(&window,
        Column({Q27_CONTROL(panTop).PanelNumber(3).NoFrame().Layout(
                   Row({Q27_CONTROL(lbTekst).Caption("Tekst").WordWrap()}).Margins(0).Spacing(2))})
            .Margins(1, 2, 3, 4)
            .KeepMinimumSize());

    EXPECT_EQ(panTop->KOVPanelNummer(), 3);
    EXPECT_EQ(panTop->frameStyle(), int(QFrame::NoFrame));
    EXPECT_EQ(lbTekst->parentWidget(), panTop);
    EXPECT_TRUE(lbTekst->wordWrap());
    EXPECT_EQ(panTop->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(panTop->layout()->spacing(), 2);
    EXPECT_EQ(window.layout()->contentsMargins(), QMargins(1, 2, 3, 4));
    EXPECT_EQ(window.layout()->sizeConstraint(), QLayout::SetMinimumSize);
}

TEST_F(Q27LayoutTest, ADescriptionThatIsNeverBuiltDeletesItsControls)
{
    QLineEdit *edNavn = nullptr;
    QPointer<QLineEdit> lever;
    QWidget window;
    auto *behold = new QLineEdit(&window);
    {
        const TLayout layout = Column({Q27_CONTROL(edNavn), Widget(behold)});
        lever = edNavn;
        EXPECT_EQ(edNavn->objectName(), QStringLiteral("edNavn"));
    }
    EXPECT_TRUE(lever.isNull());
    EXPECT_EQ(behold->parentWidget(), &window);
}

TEST_F(Q27LayoutTest, MisusedSettingsAreRefused)
{
    QLineEdit *edNavn = nullptr;
    QLabel *laNavn = nullptr;
    EXPECT_THROW(Q27_CONTROL(edNavn).Caption("&Navn"), EKOVFrameworkError);
    EXPECT_THROW(Q27_CONTROL(laNavn).Default(), EKOVFrameworkError);
    EXPECT_THROW(Q27_CONTROL(laNavn).PanelNumber(1), EKOVFrameworkError);

    // A binding needs an object control and a controller.
    QWidget uden;
    EXPECT_THROW(Build(&uden, Column({Q27_CONTROL(edNavn).Bind("Navn")}), nullptr), EKOVFrameworkError);
    QWidget medController;
    TKOVObjectController controller(&medController);
    EXPECT_THROW(Build(&medController, Column({Q27_CONTROL(edNavn).Bind("Navn")}), &controller), EKOVFrameworkError);
    TQ27ObjectEdit *edObjekt = nullptr;
    QWidget udenController;
    EXPECT_THROW(Build(&udenController, Column({Q27_CONTROL(edObjekt).Bind("Navn")})), EKOVFrameworkError);

    // A widget is laid out once.
    QWidget bygget;
    Build(&bygget, Column({Label("Første")}));
    EXPECT_THROW(Build(&bygget, Column({Label("Anden")})), EKOVFrameworkError);
}

} // namespace Q27LayoutTest
