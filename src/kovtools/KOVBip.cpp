#include "kovtools/KOVBip.h"

#include <QApplication>

namespace {

std::function<void()> &BipHook()
{
    static std::function<void()> hook;
    return hook;
}

int gAntal = 0;

} // namespace

void KOVBip()
{
    ++gAntal;
    if (BipHook())
        BipHook()();
    else
        QApplication::beep();
}

void SetKOVBipHook(std::function<void()> Hook)
{
    BipHook() = std::move(Hook);
}

int KOVBipAntal()
{
    return gAntal;
}
