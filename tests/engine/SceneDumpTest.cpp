/*
 * Builds a small scene of a parent, a child and an object kept across scenes, dumps it as JSON and
 * compares chosen fields. Scene roots appear under "objects" with their children nested inside
 * them, while the kept object has a separate "persistent" list.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/driver/SceneDump.h"
#include "engine/scene/Runtime.h"

using namespace engine;

namespace {

// Has a field of its own, to show that what Describe writes is merged with the class name and
// enabled flag in the dump.
class Counter : public Component {
    ENGINE_COMPONENT(Counter)
public:
    int count = 3;
    void Describe(nlohmann::json& out) const override { out["count"] = count; }
};

TEST(SceneDumpTest, EveryObjectShowsItsPlaceFlagsAndComponentsAndTheSurvivorsTheirOwnList) {
    Runtime rt;
    GameObject* root = GameObject::Create("Board");
    root->SetTag("Finish");
    root->SetLayer(4);
    root->transform().SetLocalPosition({1, 2, 0});
    root->transform().SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("Piece", &root->transform());
    // In the world this is (3, 2, 0): 1 + 2 * 1 along x and 2 + 2 * 0 along y, from the parent's
    // position and scale.
    child->transform().SetLocalPosition({1, 0, 0});
    child->AddComponent<Counter>()->SetEnabled(false);
    child->SetActive(false);
    DontDestroyOnLoad(GameObject::Create("Keeper"));

    const nlohmann::json dump = DumpScenes();
    // Stops the test here if the count is wrong, as the lines below index into the array. Keeper
    // must not be counted.
    ASSERT_EQ(dump["objects"].size(), 1u);
    const nlohmann::json& board = dump["objects"][0];
    struct Field {
        // Refers into the dump, which therefore has to outlive the table.
        const nlohmann::json& seen;
        nlohmann::json want;
    };
    const nlohmann::json& piece = board["children"][0];
    // The Transform is listed first, which makes the Counter entry 1 of the piece's components.
    const Field fields[] = {
        {board["name"], "Board"},
        {board["tag"], "Finish"},
        {board["layer"], 4},
        {board["activeSelf"], true},
        {board["position"], {1, 2, 0}},
        {board["scale"], {2, 2, 1}},
        {board["components"], nlohmann::json::array({{{"class", "Transform"},
                                                      {"enabled", true},
                                                      {"localPosition", {1, 2, 0}},
                                                      {"localRotation", 0},
                                                      {"localScale", {2, 2, 1}}}})},
        {piece["name"], "Piece"},
        {piece["activeSelf"], false},
        {piece["activeInHierarchy"], false},
        {piece["position"], {3, 2, 0}},  // world position: the parent's scale applies
        {piece["components"][1], {{"class", "Counter"}, {"enabled", false}, {"count", 3}}},
        {piece["children"], nlohmann::json::array()},
        {dump["persistent"][0]["name"], "Keeper"},
    };
    for (const Field& f : fields) EXPECT_EQ(f.seen, f.want) << f.want.dump();
}

}  // namespace
