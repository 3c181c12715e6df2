#include <CLI/CLI.hpp>
#include <iostream>

#include "headless/headless_host.h"
#include "logic/core/game.h"

int main(int argc, char** argv) {
    CLI::App app{"crystalkeep: the game logic in the headless host"};
    app.require_subcommand(1);
    ck::headless::HeadlessOptions opts;
    long frames = 300;
    bool trace = false, dev = false;
    auto* boot = app.add_subcommand("boot", "start the game and run frames");
    boot->add_option("--seed", opts.seed, "random seed");
    boot->add_option("--frames", frames, "frames to run");
    boot->add_option("--frame-time", opts.frameTime, "seconds per frame");
    boot->add_option("--save", opts.savePath, "saved-record file");
    boot->add_option("--channel", opts.channel, "app channel identifier");
    boot->add_option("--language", opts.language, "language number");
    boot->add_flag("--trace", trace, "print every journal line");
    boot->add_flag("--dev", dev, "open the developer entries");
    CLI11_PARSE(app, argc, argv);

    ck::headless::HeadlessHost host(opts);
    ck::Game game(host.host(), {.developer = dev});
    host.attach(game);
    host.Boot();
    host.Frames(frames);
    if (trace) {
        for (const auto& l : host.journal().lines()) std::cout << ck::headless::Journal::format(l) << "\n";
    } else {
        // What a player sees of start-up: loads, windows, saves, and what went wrong.
        for (const auto& l : host.journal().lines())
            if (l.kind == "scene" || l.kind == "window" || l.kind == "save" || l.kind == "error" ||
                (l.kind == "print" && l.text.rfind("saved record", 0) == 0))
                std::cout << ck::headless::Journal::format(l) << "\n";
        for (const auto& w : host.windows().visibleWindows()) std::cout << "window: " << w << "\n";
        std::cout << "music: " << (host.global().music().empty() ? "none" : host.global().music()) << "\n";
    }
    return 0;
}
