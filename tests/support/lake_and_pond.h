#pragma once

#include "location_catalogue.h"
#include "settings_store.h"

/// Saves two locations at 45 0' N, 93 0' W, six hours behind Greenwich: "Lake" with Chicago's
/// zone of its own, "Pond" with no zone, only its offset.
inline void saveLakeAndPond(SettingsStore& store) {
    LocationCatalogue catalogue(store);
    catalogue.storeNames({QStringLiteral("Lake"), QStringLiteral("Pond")});
    for (const auto& [name, zone] : {std::pair{QStringLiteral("Lake"), QStringLiteral("America/Chicago")},
                                     std::pair{QStringLiteral("Pond"), QString()}}) {
        catalogue.writeEntry(name, {QStringLiteral("45"), QStringLiteral("0"), QStringLiteral("N"),
                                    QStringLiteral("93"), QStringLiteral("0"), QStringLiteral("W"),
                                    QStringLiteral("-6"), zone});
    }
}
