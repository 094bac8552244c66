/*
 * Advances one frame of sleep, with the clock and sound flag kept in the object.
 */
#include "world/objects/ZzzSleep.h"

#include "app/Timer.h"
#include "platform/system/Random.h"
#include "sound/SoundManager.h"
#include "world/effects/ParticleSystem.h"

int SleepWithZzz(EnemyObject& o, float rise, float scale)
{
    o.timer += FrameSeconds;
    if (o.timer > 1.5f) {
        // A whole sideways offset, -5 to 5.
        float r = static_cast<float>(plat::Rand() % 11 - 5);
        ParticleSystem::EmitEffect(EffectZzz, {o.position.x + r, o.position.y + rise, o.position.z}, scale);
        if (o.zzzSoundPlayed == 0) {
            o.zzzSoundPlayed = 1;
            SoundManager::PlaySound(SfxEnemyZZZ);
        }
        // The overshoot is dropped, so even a long frame emits one sprite.
        o.timer = 0.0f;
    }
    return 1;
}
