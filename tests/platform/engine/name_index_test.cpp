// `find` answers from an index of names; whatever order objects are made, renamed, switched
// off and destroyed in, it must give what a search of every object in creation order gives.

#include <gtest/gtest.h>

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

TEST_F(NameIndexTest, FindAgreesWithASearchOfEveryObjectThroughRenamesAndDestroys) {
    const std::vector<std::string> names = {"Car", "House", "a name longer than a short string", "",
                                            "Car "};
    std::mt19937 random(17);
    auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
    std::vector<Ref<GameObject>> made;
    for (int round = 0; round < 60; ++round) {
        for (int step = 0; step < 12; ++step) {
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
        for (const std::string& name : names) {
            ASSERT_EQ(engine.find(name), searched(name))
                << "round " << round << " '" << name << "'";
        }
        std::erase_if(made, [](const Ref<GameObject>& r) { return !r; });
    }
    EXPECT_EQ(engine.find("nobody"), nullptr);
}

}  // namespace
}  // namespace bc::test
