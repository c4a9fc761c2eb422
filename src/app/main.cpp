// The game. It takes no command-line options; see assets/Data/Settings.ini.

#include "app/AppWindow.h"
#include "app/Play.h"

#include <QGuiApplication>

int main(int, char** argv) {
    vc::AppWindow::PrepareProcess();
    int argumentCount = 1;
    const QGuiApplication qt(argumentCount, argv);
    vc::Play();
}
