/*
 * Expands the sound table into one static array, so the returned span stays valid.
 */
#include "logic/ui/uisound.h"

#include <array>

namespace ck::ui {

std::span<const UiSoundEntry> UiSoundKeys() {
    static constexpr std::array entries = {
#define CK_UISOUND_ENTRY(key, path) UiSoundEntry{#key, path},
        CK_UISOUND_KEYS(CK_UISOUND_ENTRY)
#undef CK_UISOUND_ENTRY
    };
    return entries;
}

}  // namespace ck::ui
