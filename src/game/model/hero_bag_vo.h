#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// Eight attribute values behind properties that assign only once: while the field is still 0 and
// the record's `instance` flag is set. Nothing creates one.
class hero_bag_vo : public BaseVO {
public:
    int ac = 0;
    int ac2 = 0;
    int mac = 0;
    int mac2 = 0;
    int dc = 0;
    int dc2 = 0;
    int mc = 0;
    int mc2 = 0;

    int Ac() const { return ac; }
    int Ac2() const { return ac2; }
    int Mac() const { return mac; }
    int Mac2() const { return mac2; }
    int Dc() const { return dc; }
    int Dc2() const { return dc2; }
    int Mc() const { return mc; }
    int Mc2() const { return mc2; }
    void Ac(int value) { AssignOnce(ac, value); }
    void Ac2(int value) { AssignOnce(ac2, value); }
    void Mac(int value) { AssignOnce(mac, value); }
    void Mac2(int value) { AssignOnce(mac2, value); }
    void Dc(int value) { AssignOnce(dc, value); }
    void Dc2(int value) { AssignOnce(dc2, value); }
    void Mc(int value) { AssignOnce(mc, value); }
    void Mc2(int value) { AssignOnce(mc2, value); }

    // Assigns `value` to `ac` while `base_value` is 0 and the record's flag is set.
    void appraisal(int base_value, int value, int label_value);

    static std::span<const RecordProperty> Properties();
    std::span<const RecordProperty> RecordProperties() const override;

private:
    void AssignOnce(int& field, int value) {
        if (field == 0 && instance) field = value;
    }
};
