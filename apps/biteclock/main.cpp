// Biteclock: the solunar fishing almanac's main window.
#include "desktop_identity.h"
#include "desktop_services.h"
#include "help_window.h"
#include "main_window.h"
#include "qt_print_service.h"
#include "qt_time_zone_source.h"
#include "readable_palette.h"
#include "settings_store.h"
#include "single_instance.h"
#include "version.h"

#include <QApplication>
#include <cstdio>

namespace {

/// Shows the window in front of the others, restored when it was minimised.
void bringToFront(MainWindow& window) {
    if (window.isMinimized()) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Biteclock"));
    QApplication::setApplicationName(QStringLiteral("Biteclock"));
    QApplication::setApplicationVersion(QString::fromLatin1(biteclock::kVersion));
    setDesktopIdentity(QStringLiteral("biteclock"));
    keepPlaceholderTextReadable(app);

    // A second start brings the running window forward instead of opening another one, which would
    // work on the same store and undo what the first one writes. A first copy that cannot answer
    // (stopped, hung) keeps its place all the same; the second says so and ends.
    SingleInstance instance(SingleInstance::defaultSocketPath(QStringLiteral("Biteclock")));
    switch (instance.claim()) {
    case SingleInstance::Claim::Running:
        break;
    case SingleInstance::Claim::HandedOver:
        return 0;
    case SingleInstance::Claim::NoAnswer:
        std::fprintf(
            stderr,
            "Biteclock is already running (process %lld) but does not answer; not starting another copy.\n",
            static_cast<long long>(instance.holderId()));
        return 0;
    }

    SettingsStore store;
    DesktopMessageService messages;
    HelpWindowService help;
    DesktopProcessLauncher launcher;
    SystemClock clock;
    QtTimeZoneSource zones;
    QtPrintService printers;

    MainWindow window({store, messages, help, launcher, clock, zones, QApplication::applicationDirPath(),
                       nullptr, &printers});
    messages.setParent(&window);
    QObject::connect(&instance, &SingleInstance::raiseRequested, &window,
                     [&window] { bringToFront(window); });
    window.show();
    return QApplication::exec();
}
