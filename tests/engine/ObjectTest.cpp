/*
 * Builds one small tree and checks lookups by path, by ancestor distance and by sibling order
 * against it.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Object.h"

namespace {

using engine::Engine;
using engine::Object;

TEST(ObjectTest, TreeLookups) {
    Engine e;
    Object* canvas = Object::Create("Canvas");
    Object* panel = Object::Create("Panel", canvas);
    Object* a = Object::Create("A", panel);
    Object* b = Object::Create("B", panel);
    Object* item = Object::Create("Item", b);
    EXPECT_EQ(canvas->Find("Panel/B/Item"), item);
    EXPECT_EQ(Object::FindByPath("/Canvas/Panel/A"), a);
    EXPECT_EQ(Object::FindByPath("Canvas/Panel/Missing"), nullptr);
    // Counting starts at the parent: 1 is B, 2 is Panel, 3 is Canvas, and beyond the root comes
    // null.
    EXPECT_EQ(item->Ancestor(2), panel);
    EXPECT_EQ(item->Ancestor(3), canvas);
    EXPECT_EQ(item->Ancestor(4), nullptr);
    EXPECT_EQ(item->Path(), "/Canvas/Panel/B/Item");
    EXPECT_EQ(panel->FirstChild(), a);
    // B moves up to index 0.
    a->SetAsLastSibling();
    EXPECT_EQ(panel->GetChild(0), b);
    EXPECT_EQ(a->siblingIndex(), 1);
}

} // namespace
