#pragma once

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Random.h"

namespace battletest {

// Hands out prepared integers and decimals in order and writes down every range asked for
// ("int[0,100)", "float[10,20]"), so a table can state which draws a roll makes and in what order.
// A draw outside its range, or with nothing prepared, fails the test through an exception.
class RecordingRandom final : public engine::RandomSource {
public:
    RecordingRandom& Ints(std::initializer_list<int> v) {
        ints.insert(ints.end(), v);
        return *this;
    }
    RecordingRandom& Floats(std::initializer_list<float> v) {
        floats.insert(floats.end(), v);
        return *this;
    }
    int NextInt(int lo, int hi) override {
        draws.push_back("int[" + std::to_string(lo) + "," + std::to_string(hi) + ")");
        if (ints.empty()) throw std::logic_error("no integer prepared for " + draws.back());
        const int v = ints.front();
        ints.pop_front();
        if (v < lo || v >= hi) throw std::logic_error(std::to_string(v) + " outside " + draws.back());
        return v;
    }
    float NextFloat(float lo, float hi) override {
        draws.push_back("float[" + Num(lo) + "," + Num(hi) + "]");
        if (floats.empty()) throw std::logic_error("no decimal prepared for " + draws.back());
        const float v = floats.front();
        floats.pop_front();
        if (v < lo || v > hi) throw std::logic_error(Num(v) + " outside " + draws.back());
        return v;
    }
    static std::string Num(float f) {
        std::string s = std::to_string(f);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }

    std::deque<int> ints;
    std::deque<float> floats;
    std::vector<std::string> draws;
};

}  // namespace battletest
