/*
 * Maps tag names to integer ids and back through one table shared by the whole process and guarded
 * by its mutex.
 */
#include "engine/Tags.h"

#include <map>
#include <mutex>

namespace engine {

namespace {
struct TagTable {
    std::mutex mutex;
    // byName and byId are inverses of each other, so a change to one needs the matching change in
    // the other.
    std::map<std::string, int, std::less<>> byName;
    std::map<int, std::string> byId;
    int next = 1000;  // ids handed to names the game did not register
};
TagTable& Table() {
    static TagTable table;
    return table;
}
} // namespace

void Tags::Register(std::string name, int id) {
    TagTable& t = Table();
    std::lock_guard lock(t.mutex);
    // Both old partners go first: after ("A", 5), registering ("B", 5) drops "A".
    if (auto old = t.byId.find(id); old != t.byId.end()) t.byName.erase(old->second);
    if (auto old = t.byName.find(name); old != t.byName.end()) t.byId.erase(old->second);
    t.byId[id] = name;
    t.byName[std::move(name)] = id;
    // Keeps automatic ids clear of registered ones: registering 1500 makes the next automatic id
    // 1501.
    if (id >= t.next) t.next = id + 1;
}

int Tags::Id(std::string_view name) {
    if (name.empty() || name == "Untagged") return Untagged;
    TagTable& t = Table();
    std::lock_guard lock(t.mutex);
    if (auto it = t.byName.find(name); it != t.byName.end()) return it->second;
    const int id = t.next++;
    t.byName.emplace(std::string(name), id);
    t.byId.emplace(id, std::string(name));
    return id;
}

std::string Tags::Name(int id) {
    if (id == Untagged) return "Untagged";
    TagTable& t = Table();
    std::lock_guard lock(t.mutex);
    if (auto it = t.byId.find(id); it != t.byId.end()) return it->second;
    return std::to_string(id);
}

} // namespace engine
