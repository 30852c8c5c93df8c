// The shipped scenes are the one truth: built from the shipped content, every component type the
// game's source declares is placed in at least one of them (or stands below with the reason it
// is not), and every object name docs/scenarios.md promises exists in the scene it names.
//
// The component types are read from the source, so a new component cannot slip past this test
// unlisted: it is either placed by a scene builder or added to `kNotPlaced` with its reason.

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/game_services.h"
#include "platform/audio/silent_mixer.h"
#include "platform/engine/engine_fixture.h"
#include "platform/prefs/memory_preference_backend.h"
#include "scenes/content/content.h"
#include "scenes/content/content_fixture.h"
#include "scenes/game_scenes.h"

namespace bc::scenes {
namespace {

namespace fs = std::filesystem;

// Component types no shipped scene holds from the start, each with its reason.
const std::map<std::string, std::string> kNotPlaced = {
    {"ParcelProjectile", "the thrown pizza: spawned from the rider's projectile template"},
    {"DeathPrefabHandler", "the wreck: spawned from the rider's crash template"},
    {"PlayerBullet", "the player's missile: spawned from the rider's gun's missile template"},
    {"MizzileHitEffect", "on the player's missile: spawned from the gun's missile template"},
    {"Projectile", "the missile's arc flight: spawned from the gun's missile template"},
    {"DestroyObj", "the downed aircraft: spawned when an enemy is shot down"},
};

// The folders whose classes are game components (the platform's are the engine's own).
const char* const kGameFolders[] = {"data", "level",    "run",   "combat",
                                    "menu", "services", "audio", "scenes"};

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each class or struct of the game's folders with the bases it names (a declaration's base list
// ends at its opening brace, which may stand on a later line).
std::map<std::string, std::vector<std::string>> declaredBases(const fs::path& src) {
    const std::regex head(R"(^\s*(?:class|struct)\s+(\w+)(?:\s+final)?\s*:([^;]*)$)");
    const std::regex base(R"((?:public|protected|private)?\s*(?:bc::)?(\w+)\s*(?:,|\{|$))");
    std::map<std::string, std::vector<std::string>> bases;
    for (const char* folder : kGameFolders) {
        if (!fs::exists(src / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(src / folder)) {
            if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp") continue;
            std::istringstream in(readText(entry.path()));
            std::string line;
            while (std::getline(in, line)) {
                std::smatch m;
                if (!std::regex_match(line, m, head)) continue;
                const std::string name = m[1].str();
                std::string list = m[2].str();
                while (list.find('{') == std::string::npos && std::getline(in, line)) list += line;
                list = list.substr(0, list.find('{') + 1);
                for (std::sregex_iterator b(list.begin(), list.end(), base), e; b != e; ++b) {
                    bases[name].push_back((*b)[1].str());
                }
            }
        }
    }
    return bases;
}

// The types among `bases` that derive, directly or through another game class, from
// `Component`.
std::set<std::string> componentTypes(const std::map<std::string, std::vector<std::string>>& bases) {
    std::set<std::string> components;
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, parents] : bases) {
            if (components.count(name)) continue;
            for (const std::string& parent : parents) {
                if (parent == "Component" || components.count(parent)) {
                    components.insert(name);
                    grew = true;
                    break;
                }
            }
        }
    }
    return components;
}

// A type counts as placed when it, or a type derived from it, is in a scene.
void addAncestors(const std::map<std::string, std::vector<std::string>>& bases,
                  const std::string& type, std::set<std::string>& placed) {
    if (!placed.insert(type).second) return;
    if (auto it = bases.find(type); it != bases.end()) {
        for (const std::string& parent : it->second) addAncestors(bases, parent, placed);
    }
}

std::string typeName(const Component& component) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(component).name();
    if (const size_t colon = name.rfind("::"); colon != std::string::npos) {
        name = name.substr(colon + 2);
    }
    return name;
}

std::string pathOf(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* up = object.transform().parent(); up; up = up->parent()) {
        path = up->gameObject().name() + "/" + path;
    }
    return path;
}

// One shipped scene, built with the game's services and played for a moment (the level's start
// stacks its boxes then): the component types it holds and the paths of its objects.
struct SceneContents {
    std::set<std::string> types;
    std::vector<std::string> paths;
};

class ShippedScenes : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        loaded_ = new content::LoadResult(content::loadContent(content::testing::shippedContent()));
    }
    static void TearDownTestSuite() {
        delete loaded_;
        loaded_ = nullptr;
    }

    SceneContents build(const char* scene) {
        SceneContents out;
        if (!loaded_->ok()) {
            ADD_FAILURE() << "the shipped content does not load: " << loaded_->faults.front();
            return out;
        }
        test::EngineFixture world;
        app::addGameServices(world.engine, std::make_unique<MemoryPreferenceBackend>(),
                             [](Engine& e) { e.addService<SilentMixer>(e); });
        registerGameScenes(world.engine, *loaded_->content);
        world.engine.scenes().loadScene(scene);
        world.driver.frames(30);
        EXPECT_EQ(world.engine.scenes().activeSceneName(), scene);
        for (Component* c : world.engine.findObjectsOfType<Component>(true)) {
            out.types.insert(typeName(*c));
        }
        for (const GameObject* object : world.engine.findAllObjects(true)) {
            out.paths.push_back(pathOf(*object));
        }
        return out;
    }

    static inline content::LoadResult* loaded_ = nullptr;
};

const char* const kSceneNames[] = {kSplashScene, kMainMenuScene, kConsentScene, kGamePlayScene};

TEST_F(ShippedScenes, EveryGameComponentTypeIsPlacedOrListedWithItsReason) {
    const fs::path src = content::testing::repositoryRoot() / "src";
    const auto bases = declaredBases(src);
    const std::set<std::string> declared = componentTypes(bases);
    ASSERT_GT(declared.size(), 20u) << "no components found under " << src;
    // The source scan must see the shapes the game declares components in.
    for (const char* known : {"Controller", "GamePlayManager", "LevelsHandler", "PausePanel"}) {
        EXPECT_TRUE(declared.count(known)) << known << " was not found in the source";
    }

    std::set<std::string> placed;
    for (const char* scene : kSceneNames) {
        const SceneContents contents = build(scene);
        for (const std::string& type : contents.types) addAncestors(bases, type, placed);
    }
    for (const std::string& type : declared) {
        if (kNotPlaced.count(type)) {
            EXPECT_FALSE(placed.count(type))
                << type << " is placed now: take it out of the table of unplaced components";
            continue;
        }
        EXPECT_TRUE(placed.count(type))
            << type << " is placed in no shipped scene: place it where its design puts it, or "
            << "list it in kNotPlaced with the reason";
    }
    for (const auto& [type, reason] : kNotPlaced) {
        EXPECT_TRUE(declared.count(type)) << type << " is listed but no longer in the source";
    }
}

// Script commands the list mentions beside the names.
const std::set<std::string> kScriptCommands = {"hold", "release", "back", "press", "wait-until"};

// The backticked names of docs/scenarios.md's "Object names" section, by the scene they are
// listed under ("Splash" is the splash scene, "GoogleUmpScene" the consent scene; every other
// heading is a part of "MainMenu").
std::map<std::string, std::vector<std::string>> documentedNames(const fs::path& doc) {
    std::map<std::string, std::vector<std::string>> names;
    std::istringstream in(readText(doc));
    std::string line;
    bool inSection = false;
    std::string scene;
    const std::regex ticked("`([^`]+)`");
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) inSection = line == "## Object names";
        if (!inSection) continue;
        if (line.rfind("### ", 0) == 0) {
            scene = line.find("Splash") != std::string::npos        ? kSplashScene
                    : line.find(kConsentScene) != std::string::npos ? kConsentScene
                                                                    : kMainMenuScene;
        }
        if (scene.empty()) continue;
        for (std::sregex_iterator it(line.begin(), line.end(), ticked), end; it != end; ++it) {
            std::string name = (*it)[1].str();
            // Fragments ("…NextLvl") are spelled out elsewhere in the list; a trailing N stands
            // for a number, the first of which every such family has.
            if (name.find("…") != std::string::npos || kScriptCommands.count(name)) continue;
            // ("$01" is the letter kept, then the digit 1.)
            name = std::regex_replace(name, std::regex(R"(([A-Za-z])N\b)"), "$011");
            names[scene].push_back(name);
        }
    }
    return names;
}

bool hasPath(const std::vector<std::string>& paths, const std::string& name) {
    for (const std::string& p : paths) {
        if (p == name) return true;
        if (p.size() > name.size() && p.compare(p.size() - name.size(), name.size(), name) == 0 &&
            p[p.size() - name.size() - 1] == '/') {
            return true;
        }
    }
    return false;
}

TEST_F(ShippedScenes, EveryObjectNameTheScenarioDocListsExistsInItsScene) {
    const auto documented =
        documentedNames(content::testing::repositoryRoot() / "docs" / "scenarios.md");
    ASSERT_TRUE(documented.count(kMainMenuScene)) << "no object names found in docs/scenarios.md";
    ASSERT_GT(documented.at(kMainMenuScene).size(), 50u);
    for (const auto& [scene, names] : documented) {
        const SceneContents contents = build(scene.c_str());
        for (const std::string& name : names) {
            EXPECT_TRUE(hasPath(contents.paths, name))
                << "docs/scenarios.md lists " << name << " in " << scene
                << ", which the shipped scene does not have";
        }
    }
}

}  // namespace
}  // namespace bc::scenes
