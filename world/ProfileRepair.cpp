/*
 * Walks a profile image field by field and corrects in place whatever is out of range. One Repairs
 * object goes through the whole walk, so the header fields, the profiles and the backups share a
 * single count and a single list of descriptions. A field already in range is neither changed nor
 * counted.
 */
#include "world/ProfileRepair.h"

#include "world/LevelRecords.h"

#include <cmath>
#include <cstring>

namespace {

// Counts the corrections and, when a list was given, describes them there. The list belongs to the
// caller and may be null, in which case only the count is kept.
class Repairs {
public:
    explicit Repairs(std::vector<std::string>* out) : out_(out) {}

    void Note(const std::string& what)
    {
        ++count_;
        if (out_)
            out_->push_back(what);
    }

    void Terminate(char (&text)[16], const std::string& what)
    {
        // A name using all 16 bytes with no terminator loses its last character; one that ends
        // earlier is left alone.
        if (std::memchr(text, '\0', sizeof text) == nullptr) {
            text[sizeof text - 1] = '\0';
            Note(what);
        }
    }

    // Takes the nearest bound: with a range of 0..3, 7 becomes 3 and -2 becomes 0.
    void Clamp(int32_t& value, int32_t low, int32_t high, const std::string& what)
    {
        if (value < low || value > high) {
            value = value < low ? low : high;
            Note(what);
        }
    }

    // Takes the given fallback, not the nearest bound: a level of 12 in the range 0..11 becomes 0,
    // not 11.
    void Reset(int32_t& value, int32_t low, int32_t high, int32_t fallback, const std::string& what)
    {
        if (value < low || value > high) {
            value = fallback;
            Note(what);
        }
    }

    void Honey(float& value, const std::string& what)
    {
        // The finite test is needed beside the comparison, since NaN < 0 is false and would pass.
        // There is no upper limit here.
        if (!std::isfinite(value) || value < 0.0f) {
            value = 0.0f;
            Note(what);
        }
    }

    int Count() const { return count_; }

private:
    std::vector<std::string>* out_;
    int count_ = 0;
};

void RepairRecord(PlayerState& s, const std::string& slot, Repairs& r)
{
    r.Terminate(s.name, slot + " name");
    // The level must be settled before beeVariant, whose range depends on it: a level of 12 is
    // reset to 0 first, and the slot is then checked as an empty one.
    r.Reset(s.level, 0, 11, 0, slot + " level");
    // An empty slot holds 0 here; a used one needs a model set the bee can load.
    if (s.level == 0)
        r.Reset(s.beeVariant, 0, 2, 0, slot + " beeVariant");
    else
        r.Reset(s.beeVariant, 1, 2, 1, slot + " beeVariant");
    r.Reset(s.startCell, 0, CellTotal - 1, 2, slot + " startCell");
    r.Reset(s.savedStartCell, 0, CellTotal - 1, 2, slot + " savedStartCell");
    r.Clamp(s.armourLevel, 0, 3, slot + " armourLevel");
    r.Clamp(s.gaussGunLevel, 0, 4, slot + " gaussGunLevel");
    r.Clamp(s.machineGunLevel, 0, 4, slot + " machineGunLevel");
    r.Clamp(s.cartridgeClipLevel, 0, 3, slot + " cartridgeClipLevel");
    r.Clamp(s.rocketSystemLevel, 0, 3, slot + " rocketSystemLevel");
    r.Clamp(s.selectedWeapon, 0, 4, slot + " selectedWeapon");
    r.Clamp(s.hintsEnabled, 0, 1, slot + " hintsEnabled");
    for (int i = 0; i < 7; ++i)
        r.Clamp(s.hintPending[i], 0, 1, slot + " hintPending " + std::to_string(i));
    r.Honey(s.levelHoney, slot + " levelHoney");
    r.Honey(s.totalHoney, slot + " totalHoney");
    r.Honey(s.honeyCapacity, slot + " honeyCapacity");
}

} // namespace

int RepairProfileFile(ProfileFile& file, std::vector<std::string>* repairs)
{
    Repairs r(repairs);
    r.Reset(file.currentPlayer, 0, ProfileSlots - 1, 0, "currentPlayer");
    for (int i = 0; i < HighScoreRows; ++i)
        r.Terminate(file.highScoreName[i], "high-score name " + std::to_string(i));
    // The backups get the same checks as the profiles, as CurrentBackup hands them out in the same
    // form.
    for (int i = 0; i < ProfileSlots; ++i) {
        RepairRecord(file.profile[i], "profile " + std::to_string(i), r);
        RepairRecord(file.backup[i], "backup " + std::to_string(i), r);
    }
    return r.Count();
}
