// The anchor of the start-up benchmark: a bare widgets window, with the browser engine brought up as the
// client brings it up before its first window (and drawing as the client draws: without OpenGL where the
// machine has no render node), that writes the steady clock of its first paint (in
// nanoseconds) on standard output and stays until it is ended.

#include <chrono>
#include <cstdio>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEngineProfile>

#include "controls/Q27GrafikValg.h"

namespace {

class TBareVindue : public QDialog
{
protected:
    void paintEvent(QPaintEvent *Event) override
    {
        if (!FMalet) {
            FMalet = true;
            std::printf("%lld\n",
                (long long)std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::steady_clock::now().time_since_epoch())
                    .count());
            std::fflush(stdout);
        }
        QDialog::paintEvent(Event);
    }

private:
    bool FMalet = false;
};

} // namespace

int main(int argc, char *argv[])
{
    Q27VaelgGrafik();
    QApplication app(argc, argv);
    QWebEngineProfile::defaultProfile();

    TBareVindue vindue;
    vindue.setWindowTitle(QStringLiteral("Startklient"));
    auto *layout = new QVBoxLayout(&vindue);
    layout->addWidget(new QLabel(QStringLiteral("Bruger-ID")));
    layout->addWidget(new QLineEdit);
    layout->addWidget(new QPushButton(QStringLiteral("Log ind")));
    vindue.show();
    return QApplication::exec();
}
