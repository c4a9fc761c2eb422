// Renders a QML file to a picture, for looking at models while making them. docs/models.md shows its use.

#include "engine/Resources.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>
#include <QTimer>

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Renders a QML file, whose root is an item with a size, to a picture.");
    parser.addHelpOption();
    parser.addPositionalArgument("scene", "The QML file.");
    parser.addPositionalArgument("picture", "The PNG file to write.");
    parser.process(application);
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2) parser.showHelp(EXIT_FAILURE);

    vc::Resources::Register();
    QQuickWindow::setDefaultAlphaBuffer(true);
    QQuickView view;
    view.engine()->addImportPath("qrc:/");
    view.setColor(Qt::transparent);
    view.setSource(QUrl::fromLocalFile(files[0]));
    if (view.status() != QQuickView::Ready) return EXIT_FAILURE;
    view.show();

    // Shadows are baked by queued calls, which have all run by the time a timer fires.
    constexpr int SettleMilliseconds = 100;
    QTimer::singleShot(SettleMilliseconds, &view,
                       [&] { QGuiApplication::exit(view.grabWindow().save(files[1]) ? EXIT_SUCCESS : EXIT_FAILURE); });
    return QGuiApplication::exec();
}
