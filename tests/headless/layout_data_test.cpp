#include <gtest/gtest.h>

#include <set>
#include <string>

#include "headless/ui/layout_data.h"

namespace ck::headless {
namespace {

// A second entry under a known name would silently hide the first one's controls.
TEST(LayoutData, NamesAreUnique) {
    std::set<std::string_view> windows;
    for (const auto& w : LayoutWindows()) {
        SCOPED_TRACE(std::string(w.name));
        EXPECT_TRUE(windows.insert(w.name).second) << "window listed twice";
        std::set<std::string_view> controls;
        for (const auto& c : w.controls) EXPECT_TRUE(controls.insert(c.name).second) << "control " << c.name;
    }
}

}  // namespace
}  // namespace ck::headless
