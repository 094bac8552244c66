// The game's four INI files with playable values: shots, bonuses, enemies and the levels'
// honey targets. (Without them every value would read as 1 or 100.)
#include "tools/datagen/Catalogue.h"
#include "tools/datagen/IniValues.h"

#include <cstdio>

namespace datagen {

namespace {

// Builds one INI file in memory, with CRLF line ends. A key belongs to whichever section was added
// last, so Section must come before its Key calls.
class IniText {
public:
    void Comment(const std::string& text) { text_ += "; " + text + "\r\n"; }
    void Section(const std::string& name)
    {
        // The blank line separates this section from whatever precedes it, a leading comment
        // included; only a section that opens the text goes without.
        if (!text_.empty())
            text_ += "\r\n";
        text_ += "[" + name + "]\r\n";
    }
    void Key(const std::string& key, int value) { text_ += key + "=" + std::to_string(value) + "\r\n"; }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

} // namespace

void WriteIniFiles(Context& ctx)
{
    IniText shots;
    shots.Comment("speed in units per second (negative: towards the bee), give = damage");
    for (const ShotValues& s : ShotTable()) {
        shots.Section(s.section);
        shots.Key("speed", s.speed);
        shots.Key("give", s.damage);
    }
    ctx.out.Write("DATA/Player/Shot.ini", shots.Text());

    IniText bonus;
    bonus.Comment("kinds 1 to 3 give honey, kind 4 cartridges");
    // The bounds match the usable entries of BonusGive's table, so a new kind needs a change in
    // both places.
    for (int k = 1; k <= 4; ++k) {
        bonus.Section(Numbered("EN_BONUS_", k));
        bonus.Key("give", BonusGive(k));
    }
    ctx.out.Write("DATA/Player/Bonus.ini", bonus.Text());

    IniText enemy;
    enemy.Comment("have = health (flowers: honey capacity), take = honey lost on contact");
    for (const EnemyValues& e : EnemyTable()) {
        enemy.Section(e.section);
        // A negative value means the key is left out, while 0 would still be written. A boss row,
        // with only have and take set, gets two keys; a flower row gets give and have.
        if (e.give >= 0)
            enemy.Key("give", e.give);
        enemy.Key("have", e.have);
        if (e.take >= 0)
            enemy.Key("take", e.take);
        if (e.eat >= 0)
            enemy.Key("eat", e.eat);
    }
    ctx.out.Write("DATA/Enemy/Enemy.ini", enemy.Text());

    IniText level;
    level.Comment("collect: the honey target of each level; totals unlock the weapons");
    for (int n = 1; n <= 10; ++n) {
        level.Section(Numbered("LEVEL_", n));
        level.Key("collect", LevelTarget(n));
    }
    level.Section("TOTAL_HONEY");
    level.Key("collect", TotalHoneyTarget());
    for (int w = 1; w <= 4; ++w) {
        // Numbered with an empty prefix yields just the digits, so w = 1 gives UPDATE_01_TOTAL.
        level.Section("UPDATE_" + Numbered("", w) + "_TOTAL");
        level.Key("collect", WeaponUnlockTotal(w));
    }
    ctx.out.Write("DATA/LevelData/level.ini", level.Text());
}

} // namespace datagen
