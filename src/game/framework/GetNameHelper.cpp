/*
 * Draws random names from tables held as UTF-8 text, which are cut into one string per surname or
 * character on first use and then kept in static lists. A full name is a surname followed by a
 * draw from the pool for the sex. Positions count list entries, not bytes, so a draw yields whole
 * characters.
 */
#include "game/framework/GetNameHelper.h"

#include <cstddef>
#include <string_view>

#include "engine/Random.h"

namespace {

// Surnames separated by single blanks, in their fixed order.
constexpr std::string_view kSurnames =
    "牧 隗 山 谷 车 侯 宓 蓬 全 郗 班 仰 秋 仲 伊 宫 宁 仇 栾 暴 甘 斜 厉 戎 祖 武 符 刘 景 詹 束 龙 叶 幸 司 韶 郜 黎 蓟 薄 "
    "印 宿 白 怀 蒲 邰 从 鄂 索 咸 籍 赖 卓 蔺 屠 蒙 池 乔 阴 郁 胥 能 苍 双 闻 莘 党 翟 谭 贡 劳 逄 姬 申 扶 堵 冉 宰 郦 雍 "
    "郤 璩 桑 桂 濮 牛 寿 通 边 扈 燕 冀 郏 浦 尚 农 温 别 庄 晏 柴 瞿 阎 充 慕 连 茹 习 宦 艾 鱼 容 向 古 易 慎 戈 廖 庾 终 "
    "暨 居 衡 步 都 耿 满 弘 匡 国 文 寇 广 禄 阙 东 欧 殳 沃 利 蔚 越 夔 隆 师 巩 厍 聂 晁 勾 敖 融 冷 訾 辛 阚 那 简 饶 空 "
    "曾 毋 沙 乜 养 鞠 须 丰 巢 关 蒯 相 查 后 荆 红 游 竺 权 逑 盖 益 桓 公 仉 督 晋 楚 阎 法 汝 鄢 涂 钦 岳 帅 缑 亢 况 后 "
    "有 琴 归 海 墨 哈 谯 笪 年 爱 阳 佟 商 牟 佘 佴 伯 赏 万俟 司马 上官 欧阳 夏侯 诸葛 闻人 东方 赫连 皇甫 尉迟 公羊 澹台 公冶 宗政 濮阳 淳于 单于 太叔 申屠 公孙 仲孙 "
    "轩辕 令狐 锺离 宇文 长孙 慕容 鲜于 闾丘 司徒 司空 丌官 司寇 子车 微生 颛孙 端木 巫马 公西 漆雕 乐正 壤驷 公良 拓拔 夹谷 宰父 谷梁 段干 百里 东郭 南门 呼延 羊舌 梁丘 左丘 东门 西门 南宫";

// There are no separators here, since every character is an entry of its own. This text is also
// the tail of the male pool, so a change alters both pools.
constexpr std::string_view kWomanCharacters =
    "秀娟英华慧巧美娜静淑惠珠翠雅芝玉萍红娥玲芬芳燕彩春菊兰凤洁梅琳素云莲真环雪荣爱妹霞香月莺媛艳瑞凡佳嘉"
    "琼勤珍贞莉桂娣叶璧璐娅琦晶妍茜秋珊莎锦黛青倩婷姣婉娴瑾颖露瑶怡婵雁蓓纨仪荷丹蓉眉君琴蕊薇菁梦岚苑婕馨"
    "瑗琰韵融园艺咏卿聪澜纯毓悦昭冰爽琬茗羽希宁欣飘育滢馥筠柔竹霭凝鱼晓欢霄枫芸菲寒伊亚宜可姬舒影荔枝思丽"
    "墨";

constexpr std::string_view kManOwnCharacters =
    "刚伟勇毅俊峰强军平保东文辉力明永健世广志义兴良海山仁波宁贵福生龙元全国胜学祥才发武新利清飞彬富顺信子"
    "杰涛昌成康星光天达安岩中茂进林有坚和彪博诚先敬震振壮会思群豪心邦承乐绍功松善厚庆磊民友裕河哲江超浩亮"
    "政谦亨奇固之轮翰朗伯宏言若鸣朋斌梁栋维启克伦翔旭鹏泽晨辰士以建家致树炎德行时泰盛雄琛钧冠策腾楠榕风航"
    "弘";

// Two blanks in a row, or one at either end, would give an empty word, so the table must avoid
// both. For "牧 隗", 7 bytes long, the first word is bytes 0 to 2 and from becomes 4; the second
// ends at 7 and from becomes 8, which ends the loop.
std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t blank = text.find(' ', from);
        const std::size_t end = blank == std::string_view::npos ? text.size() : blank;
        words.emplace_back(text.substr(from, end - from));
        from = end + 1;
    }
    return words;
}

// One UTF-8 text per character.
std::vector<std::string> SplitCharacters(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 1;
        // In UTF-8 the bytes after a character's first have 10 as their top two bits, which this
        // mask tests. For 刚, three bytes long, length grows from 1 to 3 and the next character
        // starts 3 bytes on.
        while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) {
            ++length;
        }
        characters.emplace_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

const std::vector<std::string>& ManPool() {
    static const std::vector<std::string> pool = SplitCharacters(GetNameHelper::LastNameMan());
    return pool;
}

const std::vector<std::string>& WomanPool() {
    static const std::vector<std::string> pool = SplitCharacters(GetNameHelper::LastNameWoMan());
    return pool;
}

} // namespace

const std::vector<std::string>& GetNameHelper::SurnameList() {
    static const std::vector<std::string> surnames = SplitWords(kSurnames);
    return surnames;
}

const std::string& GetNameHelper::LastNameMan() {
    static const std::string pool = std::string(kManOwnCharacters) + std::string(kWomanCharacters);
    return pool;
}

const std::string& GetNameHelper::LastNameWoMan() {
    static const std::string pool(kWomanCharacters);
    return pool;
}

std::string GetNameHelper::GetSurname() {
    const auto& surnames = SurnameList();
    // Range leaves out its upper bound, so the index stays below the size. A surname listed twice,
    // such as 阎, is twice as likely as one listed once.
    return surnames[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(surnames.size())))];
}

std::string GetNameHelper::GetName(int sex) {
    const auto& pool = sex == 1 ? ManPool() : WomanPool();
    // The upper bound 3 is left out too, so count is 1 or 2.
    const int count = engine::Random::Range(1, 3);
    std::string name;
    for (int i = 0; i < count; ++i) {
        name += pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
    }
    return name;
}

// The surname is drawn first: the operands of + have no fixed order of evaluation.
std::string GetNameHelper::GetManName() {
    std::string name = GetSurname();
    return name + GetName(1);
}

std::string GetNameHelper::GetWomanName() {
    // A statement of its own, as in GetManName, keeps the order of the random draws fixed.
    std::string name = GetSurname();
    return name + GetName(2);
}
