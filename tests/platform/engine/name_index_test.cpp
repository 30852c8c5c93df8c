// `find` answers from an index of names; whatever order objects are made, renamed, switched
// off and destroyed in, it must give what a search of every object in creation order gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/engine_fixture.h"

namespace bc::test {
namespace {

class NameIndexTest : public ::testing::Test, public EngineFixture {
protected:
    // The oldest live, active object of that name, by looking at every object.
    GameObject* searched(const std::string& name) const {
        for (GameObject* o : engine.findAllObjects()) {
            if (o->name() == name) return o;
        }
        return nullptr;
    }
};

// A few names shared by many objects, and many names (the index grows, and removing a name
// moves its neighbours back into place).
std::vector<std::string> fewNames() {
    return {"Car", "House", "a name longer than a short string", "", "Car "};
}
std::vector<std::string> manyNames() {
    std::vector<std::string> names;
    for (int i = 0; i < 400; ++i) names.push_back("Part" + std::to_string(i));
    return names;
}

class NameIndexAgreement : public NameIndexTest,
                           public ::testing::WithParamInterface<std::vector<std::string> (*)()> {};

TEST_P(NameIndexAgreement, FindAgreesWithASearchOfEveryObjectThroughRenamesAndDestroys) {
    const std::vector<std::string> names = GetParam()();
    std::mt19937 random(17);
    auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
    std::vector<Ref<GameObject>> made;
    const int rounds = names.size() > 10 ? 120 : 60;
    for (int round = 0; round < rounds; ++round) {
        for (int step = 0; step < (names.size() > 10 ? 60 : 12); ++step) {
            const size_t what = pick(10);
            GameObject* some = made.empty() ? nullptr : made[pick(made.size())].get();
            if (what < 4 || !some) {
                Transform* parent = some && what == 0 ? &some->transform() : nullptr;
                made.emplace_back(engine.createObject(names[pick(names.size())], parent));
            } else if (what < 7) {
                some->setName(names[pick(names.size())]);  // older objects join newer ones
            } else if (what < 9) {
                some->setActive(!some->activeSelf());
            } else {
                engine.destroy(*some);
            }
        }
        if (round % 3 == 0) driver.frames(1);  // the destroys happen at the end of a frame
        // Every name on the last round; a sample of them before.
        const bool last = round + 1 == rounds;
        for (size_t k = 0; k < (last ? names.size() : std::min<size_t>(names.size(), 12)); ++k) {
            const std::string& name =
                last || names.size() <= 12 ? names[k] : names[pick(names.size())];
            ASSERT_EQ(engine.find(name), searched(name))
                << "round " << round << " '" << name << "'";
        }
        std::erase_if(made, [](const Ref<GameObject>& r) { return !r; });
    }
    EXPECT_EQ(engine.find("nobody"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Names, NameIndexAgreement, ::testing::Values(fewNames, manyNames));

}  // namespace
}  // namespace bc::test
