#include "controls/Q27BrowserWindow.h"

#include <QEvent>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWindow>

namespace {

constexpr const char *VaertEgenskab = "Q27BrowserVaert";

} // namespace

TQ27BrowserWindow::TQ27BrowserWindow(QWebEngineView *View, QWidget *Parent)
    : QWidget(Parent)
    , FContent(new QWidget)
{
    // The window of its own knows its place, for the keys typed in it.
    FContent->setProperty(VaertEgenskab, QVariant::fromValue(static_cast<QObject *>(this)));
    // The view makes its texture-based widget with its first page. The native window is made with that
    // widget in it: one joining later would have it made anew, under the container that embeds it.
    if (View->findChildren<QWidget *>().isEmpty())
        View->setUrl(QUrl(QStringLiteral("about:blank")));
    auto *content = new QVBoxLayout(FContent);
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(View);
    FContent->winId();
    FContainer = QWidget::createWindowContainer(FContent->windowHandle(), this);
    FContainer->setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FContainer);
    // The container sizes the embedded native window but not the widget that owns it, and shows it only
    // once the widget is shown.
    FContainer->installEventFilter(this);
}

TQ27BrowserWindow *TQ27BrowserWindow::Af(const QWidget *Vindue)
{
    return Vindue ? dynamic_cast<TQ27BrowserWindow *>(Vindue->property(VaertEgenskab).value<QObject *>()) : nullptr;
}

TQ27BrowserWindow::~TQ27BrowserWindow()
{
    delete FContent;
}

bool TQ27BrowserWindow::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched != FContainer)
        return QWidget::eventFilter(Watched, Event);
    if (Event->type() == QEvent::Resize)
        FContent->resize(FContainer->size());
    // After the container has handled its showing; a native window not embedded yet would be shown as a
    // top-level of its own.
    if (Event->type() == QEvent::Show && FContent->isHidden())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (FContainer->isVisible() && FContent->windowHandle()->parent())
                    FContent->show();
            },
            Qt::QueuedConnection);
    return QWidget::eventFilter(Watched, Event);
}
