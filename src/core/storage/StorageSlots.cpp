/*
 * Tells whether a storage slot holds anything, hands out slots by number, and supplies automatic
 * slot names and the rule for when a slot takes one.
 */
#include <ctime>

#include "storage/Storage.h"

namespace kel {

bool SlotInUse(const Picture& slot) {
  return slot.groupCount() > 0 || slot.triangleCount() > 0 || slot.vertexCount() > 0;
}

// Slots count from 1, so element 0 is never handed out here; a number outside 1..kStorageSlots
// gives null.
Picture* SlotAt(AppState& app, std::int32_t slot) {
  if (slot < 1 || slot > kStorageSlots) return nullptr;
  return &app.storageSlots[static_cast<std::size_t>(slot)];
}

std::string SlotNameNow(std::string_view prefix) {
  static const char* const kMonths[12] = {"Januar", "Februar", "März",      "April",
                                          "Mai",    "Juni",    "Juli",      "August",
                                          "September", "Oktober", "November", "Dezember"};
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char clock[16];
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d, %02d.", local.tm_hour, local.tm_min,
                local.tm_sec, local.tm_mday);
  // The clock text ends with the day and a dot, as in "14:05:09, 03.März 2024"; tm_year counts
  // from 1900.
  return std::string(prefix) + clock + kMonths[local.tm_mon % 12] + " " +
         std::to_string(local.tm_year + 1900);
}

bool SlotTakesAutomaticName(const Picture& slot, bool overwritten) {
  return overwritten || slot.name == kFreeSlotName || slot.name == kUntitled;
}

}  // namespace kel
