/*
 * Lifts the placeholder colour where it reads below text contrast against the field background,
 * and keeps it lifted for the whole run. A watcher owned by the application applies the check once
 * at start and again on every application palette change. Only the Active and Inactive groups are
 * checked; the Disabled group is left as it is.
 */
#include "readable_palette.h"

#include "colour_contrast.h"

#include <QApplication>
#include <QEvent>
#include <QObject>

namespace {

/// Watches the application for palette changes.
class PlaceholderWatcher : public QObject {
public:
    // Parented to the application, so it lives exactly as long as the application does.
    explicit PlaceholderWatcher(QApplication& application)
        : QObject(&application) {
        application.installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::ApplicationPaletteChange) {
            apply();
        }
        // Returning false lets the event go on to every other receiver.
        return false;
    }

private:
    static void apply() {
        const QPalette current = QApplication::palette();
        const QPalette readable = withReadablePlaceholder(current);
        // Only a real change is set, so the change this raises finds nothing more to do.
        if (readable != current) {
            QApplication::setPalette(readable);
        }
    }
};

} // namespace

QPalette withReadablePlaceholder(const QPalette& palette) {
    QPalette readable = palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor hint = palette.color(group, QPalette::PlaceholderText);
        const QColor background = palette.color(group, QPalette::Base);
        // The hint is first laid over the background, so a translucent hint is measured as it
        // actually shows.
        if (colour_contrast::ratio(colour_contrast::over(hint, background), background) <
            colour_contrast::kText) {
            readable.setColor(group, QPalette::PlaceholderText,
                              colour_contrast::readableOn(hint, background));
        }
    }
    return readable;
}

void keepPlaceholderTextReadable(QApplication& application) {
    // The application owns the watcher through its parent, so nothing here keeps or deletes it.
    new PlaceholderWatcher(application);
}
