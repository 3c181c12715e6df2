// A game embedding the logic through its one public header, in the headless host.
#include <iostream>

#include "headless/headless_host.h"
#include "logic/crystalkeep.h"

int main() {
    ck::headless::HeadlessHost host;
    std::unique_ptr<ck::Entry> game = ck::MakeGame(host.host());
    host.attach(*game);
    host.Boot();
    host.Frames(300);
    int status = 0;
    for (const auto& e : host.journal().errors()) {
        std::cerr << "host error: " << e << "\n";
        status = 1;
    }
    if (!host.windows().isVisible("mainmenu")) {
        std::cerr << "the main menu is not shown\n";
        status = 1;
    }
    if (status == 0) std::cout << "main menu shown\n";
    return status;
}
