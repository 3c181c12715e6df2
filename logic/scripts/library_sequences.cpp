// The small machines levels, the wave manager and the ambience modules run
// frame by frame: sound objects, music, the count-down, the step machine.
#include <algorithm>
#include <climits>
#include <cmath>
#include <random>

#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/ui/prompt.h"
#include "logic/scripts/global.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/library.h"

namespace ck {

// Two radii keep the sound from flickering at the edge: it starts inside m_fRadius and is released
// beyond m_fRadiusOff, and between the two nothing changes. m_bPlaying tells whether the player
// counts as inside, m_bSounding whether the sound has been started and not stopped.
void SoundTrigger::update(Game& game) {
    if (!m_player) return;
    Global& g = game.host().global();
    double d = m_vCenter.Distance(m_player->GetPos());
    if (!m_bPlaying && d < m_fRadius) {
        m_bPlaying = true;
        if (!m_bSounding) {
            g.Play3DSound(m_strSound, m_vCenter, m_fRadius, -1);
            m_bSounding = true;
        }
    } else if (m_bPlaying && d > m_fRadiusOff) {
        // With any other count the sound is not stopped on leaving and m_bSounding stays set, so
        // coming back does not start a second copy.
        if (m_times == -1.0) {
            g.StopSound(m_strSound);
            m_bSounding = false;
        }
        m_bPlaying = false;
    }
}

// While the player is in range, a chance is drawn about once a second, and a success plays the
// sound a random number of times. Leaving the range clears m_bPlaying but neither stops the sound
// nor resets the timer.
void SoundTriggerBugs::update(Game& game) {
    if (!m_player) return;
    Global& g = game.host().global();
    double d = m_vCenter.Distance(m_player->GetPos());
    if (d <= m_fRadius) {
        m_timer += g.ElapsedTime();
        if (m_timer > 1 && !m_bPlaying) {
            // The reset serves both outcomes: after a failed draw it spaces the next try by a
            // second, and after a success the timer measures the playing time against m_length.
            m_timer = 0;
            if (g.RandUniform() < m_chance) {
                const auto whole = [](double x) { return static_cast<int>(ClampWhole(x, INT_MIN, INT_MAX)); };
                // The repeat count lies between half of m_times, rounded down, and m_times: 5
                // gives 2 to 5. The max keeps the bounds in order for negative values, as the
                // distribution requires: -3 gives a lower bound of -2, which then serves as both.
                int lo = whole(std::floor(m_times / 2));
                std::uniform_int_distribution<int> pick(lo, std::max(lo, whole(m_times)));
                double n = pick(game.ownRandom());
                m_length = g.GetSoundLength(m_strSound) * n;
                g.Play3DSound(m_strSound, m_vCenter, m_fRadius, n);
                m_bPlaying = true;
            }
        } else if (m_bPlaying && m_timer > m_length) {
            // Starting again from zero puts more than a second of silence before the next draw.
            m_timer = 0;
            m_bPlaying = false;
        }
    } else {
        m_bPlaying = false;
    }
}

void EnvSound::play(Game& game) const {
    for (const auto& name : m_soundList) {
        // The first empty name ends the list; names after it are not played.
        if (name.empty()) break;
        game.host().global().PlaySound(m_path + name, -1);
    }
}

void GameMusic::playMsc(Game& game, std::string_view str) {
    Global& g = game.host().global();
    // The previous track is stopped even when the same key is asked for again, so repeating a key
    // restarts its music.
    if (m_curMsc) g.StopSound(*m_curMsc);
    g.SetFadeTime(2);
    auto it = m_mscList.find(str);
    // A key the owner did not fill leaves no track to stop next time.
    if (it == m_mscList.end()) {
        m_curMsc.reset();
        return;
    }
    // The track is remembered for any key found in the list, but only the four keys tested below
    // start music.
    m_curMsc = it->second;
    if (str == "lose" || str == "win") {
        g.PlayMusic(it->second, 0);
    } else if (str == "bgm") {
        g.Print("play bgm");
        g.PlayMusic(it->second, -1);
    } else if (str == "boss") {
        g.PlayMusic(it->second, -1);
    }
}

void TimerWindow::update(Game& game) {
    if (!m_bSwitchOn) return;
    m_bFistFrame = false;
    m_tick += game.host().global().ElapsedTime();
    auto& lib = game.module<scripts::library>();
    if (m_tick >= 1) {
        // The part of the frame beyond the whole second is dropped, so each number
        // shows for at least one second.
        m_timer = std::floor(m_timer + m_tick);
        m_tick = 0;
        // The test is below zero, so 0 is shown for its own second: a count of 3 shows 3, 2, 1, 0
        // and closes on the following tick.
        if (m_count - m_timer < 0) {
            m_bSwitchOn = false;
            game.host().layout().ShowWindow("timecount", false);
        }
        lib.SetWaveCountTime(m_count - m_timer, m_key);
    } else if (game.global().msg_SkipCount) {
        m_bSwitchOn = false;
        game.host().layout().ShowWindow("timecount", false);
        game.global().msg_SkipCount = false;
    }
}

// --- Scenario -------------------------------------------------------------

Scenario::Scenario(Game& game) : game_(&game) {
    // A test sequence, replaced by every level that runs the machine.
    const double delays[] = {1, 2, 3, 4, 7, 10};
    for (int sched = 1; sched <= 2; ++sched) {
        Schedule s;
        for (int i = 1; i <= 6; ++i) {
            std::string text = "Test Scenario:" + std::to_string(sched) + "." + std::to_string(i);
            bool toSecond = sched == 1 && i == 6;
            s.push_back({delays[i - 1], "Print1", !(sched == 2 && i == 3), [text, toSecond](Scenario& sc) {
                             sc.game().Print(text);
                             if (toSecond) sc.setScene(2);
                         }});
        }
        s.push_back(Step::Over());
        m_schedule[sched] = std::move(s);
    }
    // Indexing creates empty schedules. Choosing one of these scenes finds no step, so update
    // switches the machine off.
    for (int sched = 3; sched <= 5; ++sched) m_schedule[sched];
}

// Step numbers start at 1. An unknown scene or a number outside the schedule gives null, which
// update treats as the end. The pointer refers into the schedule, so it must not be kept across a
// change to it.
Scenario::Step* Scenario::step(int num, int n) {
    auto it = m_schedule.find(num);
    if (it == m_schedule.end() || n < 1 || n > static_cast<int>(it->second.size())) return nullptr;
    return &it->second[n - 1];
}

// Rewinds to scene 1, step 1 and borrows the level's pointers, so the level must outlive their
// use. The machine is not switched on here; setScene does that. init2 runs last and so sees all
// the fields filled in.
void Scenario::init(scripts::LevelScriptTable& level) {
    m_level = &level;
    m_timer = 0;
    m_step = 1;
    m_sceneNum = 1;
    m_player = level.m_player;
    m_crystal = level.m_crystal;
    m_entMgr = level.m_entMgr;
    if (init2) init2(*this);
}

// If an action calls this from a step that also advances, update adds its own 1: nextStep(1)
// during step 3 ends at step 5.
void Scenario::nextStep(int n) {
    m_timer = 0;
    m_step += n;
}

void Scenario::lastStep(int n) {
    m_timer = 0;
    m_step -= n;
    // The number is reported but not corrected; if it is still below 1 at the next update, no step
    // is found and the machine stops.
    if (m_step < 1) game().Print("error*****************Scenario:step cannot be lower than 0!!");
}

void Scenario::setScene(int num) {
    m_sceneNum = num;
    m_timer = 0;
    m_step = 1;
    m_bSwitchOn = true;
}

// Runs at most one step per call. A step fires once the time since the last timer reset exceeds
// its delay, and any time beyond the delay is dropped.
void Scenario::update() {
    if (!m_bSwitchOn) return;
    m_timer += game().host().global().ElapsedTime();
    int s = m_step;
    Step* cur = step(m_sceneNum, s);
    if (!cur || cur->over) {
        m_bSwitchOn = false;
        return;
    }
    if (!(m_timer > cur->delay)) return;
    // The action may rewrite its own schedule; call a copy of it.
    Action action = cur->action;
    if (action) action(*this);
    // The step is looked up again because the action may have rebuilt the schedule, which would
    // leave cur dangling.
    Step* after = step(m_sceneNum, s);
    // A step that does not advance keeps its timer, so its action runs again on each later frame
    // until something moves the machine on or stops it.
    if (after && !after->over && after->advance) {
        m_step += 1;
        m_timer = 0;
    }
}

namespace scripts {

void library::RemoveAITrigger(Enemy* enemy) const {
    if (!enemy) return;
    for (int i = 1; i <= 20; ++i) enemy->SetTriggerLevel(i);
}

void library::SetTeachInfo(std::string_view key, const Value&, bool bClickSkip) const {
    UiWindow& frame = host().layout().GetFrame("prompt");
    frame.Child<UiStatic>("BackGround").SetText(key);
    host().layout().ShowWindow("prompt", true);
    game().global().g_bShowPrompt = true;
    game().module<ui::prompt>().SetClickToSkip(bClickSkip);
    UiStatic& skipAni = frame.Child<UiStatic>("SkipAni");
    skipAni.SetVisible(bClickSkip);
    skipAni.Show(bClickSkip);
    if (bClickSkip) skipAni.PlayAnimation(-1);
    else skipAni.StopAnimation();
}

// This hides the window and leaves g_bShowPrompt as it is.
void library::ClosePrompt() const { host().layout().ShowWindow("prompt", false); }

void library::SetWaveCountTime(double num, const std::optional<std::string>& key) const {
    UiWindow& frame = host().layout().GetFrame("timecount");
    frame.Child<UiNumber>("Time").SetNumber(num);
    // The default text key applies when no key is given; an empty key counts as given and is used
    // as it is.
    frame.Child<UiStatic>("SkipFont").SetText(key ? *key : "SkipCount");
}

void library::showTimerWindow(TimerWindow& tw, double t, const std::optional<std::string>& key) const {
    tw.m_bSwitchOn = true;
    tw.m_count = t;
    tw.m_tick = 0;
    tw.m_timer = 0;
    tw.m_bFistFrame = true;
    tw.m_key = key;
    host().layout().ShowWindow("timecount", true);
    // The starting number is written at once, because TimerWindow::update does not write one until
    // a full second has passed.
    SetWaveCountTime(t, key);
}

void library::SetResultData(std::string_view frameName, double grade, double timer, double gold,
                            double score) const {
    // The time is split into hours, minutes and the remainder: 3725 gives 1, 2 and 5. Seconds are
    // not rounded, so 3725.5 leaves 5.5.
    double hours = std::floor(timer / 3600);
    double minutes = std::floor((timer - 3600 * hours) / 60);
    double seconds = timer - 3600 * hours - 60 * minutes;
    UiWindow& frame = host().layout().GetFrame(frameName);
    frame.Child<UiNumber>("Item1figure").SetNumber(hours);
    frame.Child<UiNumber>("Item4figure").SetNumber(minutes);
    frame.Child<UiNumber>("Item5figure").SetNumber(seconds);
    frame.Child<UiNumber>("Item2figure").SetNumber(gold);
    frame.Child<UiNumber>("Item6figure").SetNumber(score);
    frame.Child<UiGradeStars>("Achieve").SetGrade(grade);
    // The level score is cleared once the results are shown, so callers must read it before this
    // call.
    game().global().g_curLevelScore = 0;
}

void library::SetGameWinData(double grade, double timer, double gold, double score) const {
    SetResultData("winmenu", grade, timer, gold, score);
}

// Every caller passes 1; the defeat screen shows grade 1 whatever it is given.
void library::SetGameLoseData(double, double timer, double gold, double score) const {
    SetResultData("losemenu", 1, timer, gold, score);
}

}  // namespace scripts
}  // namespace ck
