// `crystalkeep boot`: starts the game logic in the headless host, runs frames and
// tells what a player would have seen and heard; `walk` plays a player's steps;
// `play` plays a level to its end with an agent.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/play.h"
#include "headless/headless_host.h"
#include "headless/walk.h"
#include "logic/core/game.h"

namespace {

std::string hex(uint64_t h) {
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

std::string joined(const std::vector<std::string>& items) {
    if (items.empty()) return "none";
    std::string out;
    for (const auto& s : items) out += (out.empty() ? "" : ", ") + s;
    return out;
}

void printSummary(ck::headless::HeadlessHost& host, long frames, double frameTime) {
    std::cout << "frames: " << frames << " (" << ck::FormatNumber(frames * frameTime) << " s)\n";
    std::cout << "scenes loaded: " << joined(host.level().loaded) << "\n";
    std::cout << "windows visible: " << joined(host.windows().visibleWindows()) << "\n";
    const std::string& music = host.global().music();
    std::cout << "music: " << (music.empty() ? "none" : music) << "\n";
    std::cout << "saves: " << host.global().saves << "\n";
    std::cout << "journal hash: " << hex(host.journal().hash()) << "\n";
    // What went wrong is worth a line each: a record set aside or not written, misuse of the host.
    for (const auto& l : host.journal().notices()) std::cout << ck::headless::Journal::format(l) << "\n";
    for (const auto& e : host.journal().errors()) std::cout << "error: " << e << "\n";
}

// CLI11's own number checks print the whole range of a double; these say it plainly.
CLI::Validator NumberCheck(bool (*ok)(double), const std::string& want, const std::string& name) {
    return CLI::Validator(
        [ok, want](std::string& in) -> std::string {
            char* end = nullptr;
            double v = std::strtod(in.c_str(), &end);
            if (end != in.c_str() && *end == '\0' && ok(v)) return {};
            return "must be " + want + ", not " + in;
        },
        name);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"crystalkeep: the game logic played in the headless host"};
    app.require_subcommand(1);
    ck::headless::HeadlessOptions opts;
    long frames = 300;
    int language = static_cast<int>(opts.language);
    const auto nonNegative = NumberCheck([](double v) { return v >= 0; }, "0 or more", "NONNEGATIVE");
    const auto positive = NumberCheck([](double v) { return v > 0; }, "above 0", "POSITIVE");
    bool trace = false, dev = false;
    auto* boot = app.add_subcommand("boot", "start the game, run frames, tell what a player saw");
    boot->add_option("--seed", opts.seed, "seed of the host's random source")->capture_default_str();
    boot->add_option("--frames", frames, "frames to run")->check(nonNegative)->capture_default_str();
    boot->add_option("--frame-time", opts.frameTime, "seconds per frame")
        ->check(positive)
        ->capture_default_str();
    boot->add_option("--save", opts.savePath, "saved-record file (default: kept in memory)");
    boot->add_option("--channel", opts.channel, "app channel identifier")->capture_default_str();
    boot->add_option("--language", language, "language number, 0 to 8")
        ->check(CLI::Range(0, 8))
        ->capture_default_str();
    boot->add_flag("--trace", trace, "print every journal line instead of the summary");
    boot->add_flag("--dev", dev, "open the developer entries");
    ck::headless::HeadlessOptions walkOpts;
    std::string walkFile;
    int walkLanguage = static_cast<int>(walkOpts.language);
    auto* walk = app.add_subcommand("walk", "start the game and play a walk: a player's steps and what they must show");
    walk->add_option("FILE", walkFile, "the walk")->required()->check(CLI::ExistingFile);
    walk->add_option("--save", walkOpts.savePath, "saved-record file to start from and to save into");
    walk->add_option("--seed", walkOpts.seed, "seed of the host's random source")->capture_default_str();
    walk->add_option("--frame-time", walkOpts.frameTime, "seconds per frame")->check(positive)->capture_default_str();
    walk->add_option("--channel", walkOpts.channel, "app channel identifier")->capture_default_str();
    walk->add_option("--language", walkLanguage, "language number, 0 to 8")
        ->check(CLI::Range(0, 8))
        ->capture_default_str();
    ck::headless::HeadlessOptions playOpts;
    ck::play::PlayOptions play;
    double playMinutes = play.limit / 60;
    bool playTrace = false;
    auto* playCmd = app.add_subcommand("play", "play a level to its end with an agent, print one result line");
    playCmd->add_option("--scene", play.scene, "scene of the level (2 to 6 the battle maps, 0 the arena)")
        ->capture_default_str();
    playCmd->add_option("--level", play.level, "level: 1 to 3 story, 0 challenge, -1 escape")->capture_default_str();
    playCmd->add_option("--difficulty", play.difficulty, "0 normal, 1 nightmare, 2 hell")
        ->check(CLI::IsMember({0.0, 1.0, 2.0}))
        ->capture_default_str();
    playCmd->add_option("--seed", playOpts.seed, "seed of the host's random source")->capture_default_str();
    playCmd->add_option("--agent", play.agent, "who plays: defender, idle, quitter or seeker")
        ->check(CLI::IsMember({"defender", "idle", "quitter", "seeker"}))
        ->capture_default_str();
    playCmd->add_option("--save", playOpts.savePath, "saved-record file to start from and to save into");
    playCmd->add_option("--limit", playMinutes, "game minutes before the run ends as a timeout")
        ->check(positive)
        ->capture_default_str();
    playCmd->add_flag("--trace", playTrace, "print every journal line before the result line");
    CLI11_PARSE(app, argc, argv);

    if (playCmd->parsed()) {
        play.limit = playMinutes * 60;
        play.progress = &std::cerr;
        if (playTrace) playOpts.journalLines = ck::headless::Journal::kDefaultBound;
        try {
            ck::headless::HeadlessHost host(playOpts);
            ck::Game game(host.host());
            host.attach(game);
            ck::play::LevelPlay run(host, game, play);
            const ck::play::PlayResult result = run.Run();
            // A run that left for the arena follows it there: one line each.
            std::optional<ck::play::PlayResult> arena;
            if (result.outcome == ck::play::Outcome::LeftForArena && run.error().empty()) arena = run.FollowToArena();
            if (!run.error().empty()) {
                std::cerr << "crystalkeep: " << run.error() << "\n";
                return 1;
            }
            if (playTrace) {
                for (const auto& l : host.journal().lines()) std::cout << ck::headless::Journal::format(l) << "\n";
                if (host.journal().dropped())
                    std::cout << "(" << host.journal().dropped() << " more lines not kept)\n";
            }
            for (const auto& e : host.journal().errors()) std::cerr << "error: " << e << "\n";
            std::cout << ck::play::FormatResult(result) << "\n";
            if (arena) std::cout << ck::play::FormatResult(*arena) << "\n";
            return host.journal().errors().empty() ? 0 : 1;
        } catch (const std::exception& e) {
            std::cerr << "crystalkeep: " << e.what() << "\n";
            return 1;
        }
    }
    opts.language = language;
    if (trace) opts.journalLines = ck::headless::Journal::kDefaultBound;

    if (walk->parsed()) {
        walkOpts.language = walkLanguage;
        walkOpts.journalLines = ck::headless::Journal::kDefaultBound;  // a refused step names its reason from the journal
        try {
            std::ifstream in(walkFile);
            ck::headless::HeadlessHost host(walkOpts);
            ck::Game game(host.host());
            host.attach(game);
            host.Boot();
            return ck::headless::RunWalk(host, in, std::cout);
        } catch (const std::exception& e) {
            std::cerr << "crystalkeep: " << e.what() << "\n";
            return 1;
        }
    }

    try {
        ck::headless::HeadlessHost host(opts);
        ck::Game game(host.host(), {.developer = dev});
        host.attach(game);
        host.Boot();
        host.Frames(frames);
        if (trace) {
            for (const auto& l : host.journal().lines()) std::cout << ck::headless::Journal::format(l) << "\n";
            if (host.journal().dropped())
                std::cout << "(" << host.journal().dropped() << " more lines not kept)\n";
            std::cout << "journal hash: " << hex(host.journal().hash()) << "\n";
        } else {
            printSummary(host, frames, opts.frameTime);
        }
    } catch (const std::exception& e) {
        std::cerr << "crystalkeep: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
