#pragma once
// Textures that models name or that the game loads by name, in the set's folder spelling.
// (The shared atlases carry their own names, in Atlases.h.)
namespace datagen::tex {

inline constexpr const char* ErrorTexture = "DATA/sistem/Erorr_Texture.dds";
inline constexpr const char* White = "DATA/sistem/White.dds";
inline constexpr const char* SystemColour = "DATA/sistem/color.dds";
inline constexpr const char* EditorColour = "DATA/LevelData/Color.dds";
inline constexpr const char* Cursor = "DATA/sistem/Cursor.dds";
inline constexpr const char* Font = "DATA/sistem/FontTop.dds";
inline constexpr const char* ShadowPlane = "DATA/LevelData/ShPlane.dds";
inline constexpr const char* Water = "DATA/LevelData/Water.dds";

inline constexpr const char* BeeWings = "DATA/Player/wings_01.dds";
inline constexpr const char* Ion = "DATA/Player/A_Ion.dds";

inline constexpr const char* EnemyHit = "DATA/SFX/EnemyHit.dds";
inline constexpr const char* PlayerHit = "DATA/SFX/PlayerHit.dds";
inline constexpr const char* Sparkle = "DATA/SFX/Sparkle.dds";
inline constexpr const char* ShadowSprite = "DATA/SFX/ShadowSprite.dds";

} // namespace datagen::tex
