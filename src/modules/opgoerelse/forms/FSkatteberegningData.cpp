/*
 * Builds a screen in code, sends the typed parameter to the server when the button is pressed, and
 * shows either the answer or the error. The answer and the error have a read-only field each, and
 * the call runs synchronously within the click.
 */
#include "modules/opgoerelse/forms/FSkatteberegningData.h"

#include <memory>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"

// Creates the fields, lays them out and connects the button; the dialog owns the widgets through
// their parent.
TfrmSkatteberegningData::TfrmSkatteberegningData(QWidget *Owner)
    : QDialog(Owner)
{
    setObjectName(QStringLiteral("frmSkatteberegningData"));
    setWindowTitle(QStringLiteral("Skatteberegning data"));
    QFont skrift(QStringLiteral("Tahoma"));
    setFont(skrift);

    auto *param = new QLabel(QStringLiteral("Param"), this);
    eInParm = new QLineEdit(this);
    eInParm->setObjectName(QStringLiteral("eInParm"));
    param->setBuddy(eInParm);
    btnShowData = new QPushButton(QStringLiteral("Show data"), this);
    btnShowData->setObjectName(QStringLiteral("btnShowData"));
    memData = new QPlainTextEdit(this);
    memData->setObjectName(QStringLiteral("memData"));
    memData->setReadOnly(true);
    memData->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memFejl = new QPlainTextEdit(this);
    memFejl->setObjectName(QStringLiteral("memFejl"));
    memFejl->setReadOnly(true);
    memFejl->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto *linie = new QHBoxLayout();
    linie->addWidget(param);
    linie->addWidget(eInParm, 1);
    linie->addWidget(btnShowData);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(linie);
    // The answer gets three parts of the spare height and the errors one.
    layout->addWidget(memData, 3);
    layout->addWidget(memFejl, 1);
    resize(984, 769);

    connect(btnShowData, &QPushButton::clicked, this, &TfrmSkatteberegningData::btnShowDataClick);
}

void TfrmSkatteberegningData::Vis(QWidget *Owner)
{
    // The pointer frees the form when exec returns; without it the form would live on until its
    // owner was destroyed.
    const std::unique_ptr<TfrmSkatteberegningData> form(new TfrmSkatteberegningData(Owner));
    form->exec();
}

void TfrmSkatteberegningData::btnShowDataClick()
{
    // Only the error field is emptied beforehand. After a failed call the data field still shows
    // the latest successful answer.
    memFejl->clear();
    // Qt stacks override cursors, so this one needs exactly one restore; the success path and both
    // handlers run on to it below.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        QString svar;
        SystemKlasse()->opgoerelseBillederFacade()->HentTestSkatteberegning(eInParm->text(), svar);
        memData->setPlainText(svar);
    } catch (const EInvalidStateException &E) {
        // The property name and the error code appear twice, first with a label and then bare:
        // code 12 gives the lines "errorCode: 12" and "12". The additional texts follow, one line
        // each.
        QStringList linier{QStringLiteral("propertyName: ") + E.propertyName(), E.propertyName(),
            QStringLiteral("errorCode: ") + QString::number(E.errorCode()), QString::number(E.errorCode()),
            QStringLiteral("errorText: "), E.errorText(), QStringLiteral(" "), QStringLiteral("additionalText: ")};
        for (const QString &tekst : E.additionalText())
            linier.append(tekst);
        for (const QString &l : std::as_const(linier))
            memFejl->appendPlainText(l);
    } catch (const Exception &E) {
        memFejl->setPlainText(E.Message());
    }
    QApplication::restoreOverrideCursor();
}
