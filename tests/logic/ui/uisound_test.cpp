/*
 * Pins the table of interface sounds: its size, the form of each path, a path two keys share, one
 * path spelled out in full, and the volume.
 */
#include "logic/ui/uisound.h"

#include <gtest/gtest.h>


namespace ck {
namespace {

using ui::uisound;

TEST(UiSound, EveryKeyNamesAnOggUnderAudioAndSharedKeysShareTheFile) {
    auto keys = ui::UiSoundKeys();
    EXPECT_EQ(keys.size(), 50u);
    for (const auto& e : keys) {
        SCOPED_TRACE(std::string(e.key));
        EXPECT_TRUE(e.path.starts_with("audio/") && e.path.ends_with(".ogg"));
    }
    EXPECT_EQ(uisound.bt_close, uisound.bt_pause_quit);
    EXPECT_EQ(uisound.bt_DiaFull, "audio/ui_lingqutishi.ogg");
    EXPECT_EQ(uisound.volum, 0.5);
}

}  // namespace
}  // namespace ck
