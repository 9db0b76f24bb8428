// A table of template properties gives the loader and the saver of a component: a saved
// component loads back into the same state, keys the template leaves out keep the initial values.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/ComponentTypes.h"
#include "engine/Properties.h"

using nlohmann::json;

namespace {

class Base : public engine::Component {
public:
    int level = 1;
    // A function-local static is built on first use, so the table is ready whenever a derived
    // class includes it.
    static const engine::Properties<Base>& Table() {
        static const engine::Properties<Base> table{engine::Field<&Base::level>("level")};
        return table;
    }
};

// A codec that changes the value both ways, so a field that bypassed it would show: 4 in the
// template becomes 8 in memory and is saved as 4. Halving drops the remainder, so just even values
// survive a round trip.
struct Doubled {
    static void Read(const json& value, int& out, std::string_view key) {
        if (!value.is_number_integer()) throw std::invalid_argument(std::string(key) + ": a number");
        out = value.get<int>() * 2;
    }
    static json Write(int v) { return v / 2; }
};

class Sample : public Base {
public:
    struct Paths {
        std::string icon = "Icon";
    };
    Paths paths;
    std::optional<int> mode;
    int scaled = 0;
    const std::string& Name() const { return name_; }
    // The brackets prove that a value came through the setter and was not written straight into
    // the member.
    void SetName(std::string name) { name_ = "<" + name + ">"; }
    std::string raw;  // what SetName was given, to see the setter ran

    static const engine::Properties<Sample>& Table() {
        // Starts from the base entries and adds its own. The icon entry chains two member
        // pointers, so a nested member appears under a flat key.
        static const engine::Properties<Sample> table = engine::Including<Sample>(
            Base::Table(), {
                               engine::Field<&Sample::paths, &Paths::icon>("icon"),
                               engine::Field<&Sample::mode>("mode"),
                               engine::Field<&Sample::scaled>("scaled", Doubled{}),
                           });
        return table;
    }

private:
    std::string name_;
};

TEST(PropertiesTest, LoadSetsTheNamedMembersAndKeepsTheRest) {
    Sample s;
    engine::LoadProperties(Sample::Table(), s, json{{"icon", "Bg/Icon"}, {"scaled", 4}});
    EXPECT_EQ(s.paths.icon, "Bg/Icon");
    EXPECT_EQ(s.scaled, 8);
    EXPECT_EQ(s.level, 1) << "a key left out keeps the initial value";
    EXPECT_FALSE(s.mode.has_value());
    // A second load into the same object changes just the two keys given here.
    engine::LoadProperties(Sample::Table(), s, json{{"level", 7}, {"mode", 3}});
    EXPECT_EQ(s.level, 7) << "the base class's entries come with the table";
    EXPECT_EQ(s.mode, 3);
}

TEST(PropertiesTest, SaveWritesEveryKeyAndLeavesOutAnEmptyOptional) {
    Sample s;
    s.level = 5;
    s.paths.icon = "X";
    s.scaled = 10;
    const json saved = engine::SaveProperties(Sample::Table(), s);
    // The empty mode leaves no key at all, not a null, and scaled 10 is halved to 5 by its codec.
    EXPECT_EQ(saved, (json{{"level", 5}, {"icon", "X"}, {"scaled", 5}}));
    s.mode = 2;
    EXPECT_EQ(engine::SaveProperties(Sample::Table(), s).at("mode"), 2);

    Sample copy;
    engine::LoadProperties(Sample::Table(), copy, engine::SaveProperties(Sample::Table(), s));
    // Sample has no equality operator, so the two objects are compared through their saved form.
    EXPECT_EQ(engine::SaveProperties(Sample::Table(), copy), engine::SaveProperties(Sample::Table(), s));
}

TEST(PropertiesTest, AnAccessorGoesThroughTheSetterAndTheGetter) {
    const engine::Properties<Sample> table{engine::Accessor("Name", &Sample::Name, &Sample::SetName)};
    Sample s;
    engine::LoadProperties(table, s, json{{"Name", "a"}});
    EXPECT_EQ(s.Name(), "<a>");
    // Saving reads the getter, so the brackets are part of the saved text; loading that again
    // would add a second pair.
    EXPECT_EQ(engine::SaveProperties(table, s), (json{{"Name", "<a>"}}));
}

TEST(PropertiesTest, ACodecErrorNamesTheKey) {
    Sample s;
    try {
        // The value is a string, so Doubled::Read throws before it touches the member, with the
        // key at the start of its message.
        engine::LoadProperties(Sample::Table(), s, json{{"scaled", "many"}});
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("scaled"), std::string::npos) << e.what();
    }
}

TEST(PropertiesTest, ARegisteredTableGivesTheTypesLoaderAndSaver) {
    engine::ComponentTypes::Register<Sample>("PropertiesTestSample", Sample::Table());
    auto c = engine::ComponentTypes::Create("PropertiesTestSample", json{{"icon", "A/B"}, {"level", 3}});
    // The pointer only borrows from c, which has to stay alive for the checks below.
    auto* s = dynamic_cast<Sample*>(c.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->paths.icon, "A/B");
    // Save gets just the component and finds the registered table by its type. The untouched
    // scaled is still written, as 0.
    EXPECT_EQ(engine::ComponentTypes::Save(*s), (json{{"level", 3}, {"icon", "A/B"}, {"scaled", 0}}));
}

}  // namespace
