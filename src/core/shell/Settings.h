#pragma once

// The settings file "Reserven/KelvariV1.09.Ini": window places, display settings, colours, the
// light, the gamepad button map and the name of the last picture, in one binary layout without
// header or version. Read once at start, written once at shutdown together with the storage
// slots that hold anything.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "app/AppState.h"

namespace kel {

inline constexpr const char* kSettingsFileName = "KelvariV1.09.Ini";
inline constexpr const char* kSettingsComment =
    "  Diese Datei enthält die Positionen der einzelnen Fenster, die Belegung der "
    "Gamepad-Buttons und die eingestellten Farben. Lösche diese Datei um das Programm wieder "
    "mit den ursprünglichen Einstellungen zu starten!";

std::filesystem::path SettingsPath(const AppState& app);

// The settings in the file layout, ending with the comment.
std::vector<std::uint8_t> SerializeSettings(const AppState& app);
// Reads the fields in order up to the last picture's name; a file shorter than 4 bytes is
// ignored, and a read that fails keeps the values read so far (the rest keeps its defaults).
// Values no settings window could have set go back to their defaults (SettingsFallbacks.h).
void ParseSettings(std::span<const std::uint8_t> bytes, AppState& app);

// Reads the settings file (the caller has checked that it holds a non-zero byte).
void EinstellungenLaden(AppState& app);
// Saves each storage slot 1..30 that holds a triangle or a group as "_alteAblage" + two
// digits, then writes the settings file. Bytes of an older, longer file beyond the new end are
// kept (they lie behind the comment and are never read). Nothing is reported when the file
// cannot be written.
void EinstellungenSpeichern(AppState& app);

}  // namespace kel
