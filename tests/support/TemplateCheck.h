#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/framework/Bindings.h"
#include "game/framework/ScreenRegistry.h"

namespace testsupport {

// Builds the template and checks its root (isRoot) and every bound child with its component;
// creating it logs no error or warning (no child a creation hook looks for is missing).
inline void ExpectTemplateBinds(const std::string& path, bool (*isRoot)(const engine::Object&),
                                const std::vector<BoundChild>& bound) {
    SCOPED_TRACE(path);
    auto prefab = engine::Resources::Load<engine::Template>(path);
    ASSERT_NE(prefab, nullptr);
    engine::LogCapture log;
    engine::Object* built = engine::Instantiate(*prefab, nullptr);
    EXPECT_TRUE(isRoot(*built));
    for (const BoundChild& child : bound) {
        engine::Object* o = built->Find(child.path);
        ASSERT_NE(o, nullptr) << child.path;
        EXPECT_TRUE(child.carries(*o)) << child.path << " has no " << child.component;
    }
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << log.Texts(engine::LogLevel::Error).front();
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty()) << log.Texts(engine::LogLevel::Warning).front();
}

template <class T>
bool Carries(const engine::Object& o) {
    return o.GetComponent<T>() != nullptr;
}

// A page of a screen at `at`: the page's own component and what it binds, below that path.
template <class Page>
void AddPage(std::vector<BoundChild>& all, const std::string& at) {
    all.push_back(Bound<Page>(at));
    for (BoundChild child : BoundChildren(Page::Children())) {
        child.path = at + "/" + child.path;
        all.push_back(child);
    }
}

}  // namespace testsupport
