#include "logic/ui/helpfrm.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;

TEST(Help, ListsEveryHelpEntryThenEveryTip) {
    UiKit g;
    g.ws().ShowWindow("helpfrm", true);
    g.ws().ShowWindow("helpfrm", false);
    g.ws().ShowWindow("helpfrm", true);
    const auto& entries = ControlOf<headless::HHelpList>(g, "helpfrm", "HelpList").entries;
    ASSERT_EQ(entries.size(), 33u);
    EXPECT_EQ(entries[12], "{help_title_13}: {help_info_13}");
    EXPECT_EQ(entries[13], "  {Tips_4_5}");
    EXPECT_EQ(entries[32], "  {Tips_greedy_hand}");
}

}  // namespace
}  // namespace ck
