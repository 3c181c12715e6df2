// The entry module: start-up, the timed scene load, the level script entity,
// the difficulty, the per-frame money check and the developer entries.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "logic/core/module.h"

namespace ck {

class CallbackTable;
class ScriptEntity;

class GameEntry : public Module {
public:
    explicit GameEntry(Game& game);

    // Entry points the host calls by name
    void GameInit();
    void Update();
    void CameraTrackOver();
    void StartLoad(double sence, double level);
    void OnLoad(double loadstep);
    std::string LoadOver(double sence, double level);
    void TestLevel();
    void GiveItem();

    void SetGameDifficulty(double difficulty) { m_GameDifficulty = difficulty; }
    double GetGameDifficulty() const { return m_GameDifficulty; }
    void EnableShowSelectScence(bool bShow) { m_bShowSelectScence = bShow; }
    // The running number of a story level of scene 2 or above; nothing otherwise.
    Value GetLevelNum(double curScene, double curLevel) const;
    double LevelNum(double senceid) const;

    // The scene file of each scene, and the level module of each scene and level.
    static const std::map<int, std::string>& LevelFile();
    static const std::map<int, std::map<int, std::string>>& Scripts();
    static const std::string* ScriptOf(double sence, double level);
    // The scene file of a scene number; nullptr for a number that names no scene.
    static const std::string* SceneFileOf(double sence);

    static const MethodTable& Methods();
    // With the developer entries, which only a developer build can reach by name.
    static const MethodTable& DeveloperMethods();
    const MethodTable& methods() const override;

    double m_startOrder = 0;
    double m_logo = 0;
    double m_timer = 0;
    double m_curLevel = 0;
    ScriptEntity* levelScript = nullptr;
    double m_step = 0;
    double m_senceloadstep = 0;
    bool m_bShowLogo = false;
    double m_bIsFirstGame = 1;
    double m_bTest = 0;
    double m_bIsEnterF5 = 0;
    double m_bShowWhite = 0;
    double m_GameDifficulty = 0;  // 0 normal, 1 nightmare, 2 hell
    bool m_bShowGameLogo = false;
    bool m_bShowSelectScence = false;

    bool g_bfirstscence = false;  // read by nothing

private:
    // The player's one shared callback table, attached at every load.
    std::shared_ptr<CallbackTable> playerCallback() const;
};

}  // namespace ck
