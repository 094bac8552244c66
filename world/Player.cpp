#include "world/Player.h"

int MsgHiveGrew = 0;
int MsgExpertShot = 0;
int MsgBestPollinator = 0;
int MsgBestHoneyCollector = 0;
int MsgWarning = 0;

int Player::Update() { return 1; }
