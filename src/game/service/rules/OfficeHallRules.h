#pragma once

#include <array>
#include <cstdint>
#include <string>

class PetLvVO;
class SkillVO;

// The office hall's pages: the level-cap raise paid in book pages, the special-ring upgrade, the
// pet upgrade's cost and texts, and the class transfer's price.
namespace service::rules::office {

// The cap page's experience table (differs from the training page's above level 8).
int CapNeedExp(const SkillVO& skill);
// Listed on the cap page: level 3 or a high skill, standing at its cap, with its stage full.
bool CapListed(const SkillVO& skill);
// Book pages one raise of the cap costs (at least 50).
int CapCost(const SkillVO& skill);

inline constexpr std::array<int, 11> kRingNeeds{10, 20, 90, 280, 650, 1260, 2160, 3440, 5130, 7300, 999999};
inline constexpr int kRingTop = 9;
// The fragment of a ring kind; "" for another kind.
std::string RingFragment(const std::string& looks);
// "升级需要N name", or "已满级" above level 8.
std::string RingInfo(int level, const std::string& looks);

// The fragment of a pet kind (1-4); "" for another kind.
std::string PetFragment(int type);
std::string PetKind(int type);
// The label of attribute 1-5 ("" for another number).
std::string AttributeLabel(int index);
// The stored points of attribute 1-5.
int& Attribute(PetLvVO& record, int index);
int Attribute(const PetLvVO& record, int index);
// The pending points a single upgrade may add to one attribute: (level / 5) x 100.
int PetLimit(int level);
// Fragments of the pending points: each point costs the attribute's value when bought, twice that
// for life regeneration.
std::int64_t PetCost(const PetLvVO& current, const PetLvVO& pending);
std::string PetInfo(int type, const PetLvVO& current, const PetLvVO& pending);
std::string AttributeRow(int index, int value, int limit);

// Gold bars a class transfer costs at VIP level v: 0 at 7, otherwise max(0, 100 - 10 v).
int TransferPrice(int vip);
// "物理近战", "远程法术", "辅助召唤" (class 1 for any other type).
std::string ClassLabel(int type);

}  // namespace service::rules::office
