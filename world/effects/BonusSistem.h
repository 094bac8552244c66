#pragma once
// The bonuses that enemies and props drop.

class BonusSistem {
public:
    static int Update();
};
