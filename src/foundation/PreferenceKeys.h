#pragma once
// The keys the game keeps in the preference store, and their fixed values. Every behaviour that
// reads or writes one uses these constants, so the scenes agree on names and values.
namespace foundation::keys {

// int, 0 and up: the player's coin total.
inline constexpr const char* Score = "Score";
// string: singlePlayerMode for single player, multiplayerMode for multiplayer.
inline constexpr const char* Singleplayer = "Singleplayer";
// int: the chosen city (see City).
inline constexpr const char* IndexCity = "IndexCity";
// int 0-7: the chosen track within the city.
inline constexpr const char* Count = "Count";
// string: the last chosen track scene name (written, never read).
inline constexpr const char* Track = "Track";
// int: -1 none, else the fitted variant (0, 1 or 2).
inline constexpr const char* IndexBumper = "IndexBumper";
inline constexpr const char* IndexRamp = "IndexRamp";
// int 0 or 1: 1 when the shown car's extra was switched off.
inline constexpr const char* BumperNumber = "BumperNumber";
inline constexpr const char* RampNumber = "RampNumber";
// string: the control mode (see the control-mode values).
inline constexpr const char* SelectedToggle = "SelectedToggle";
// int 0 or 1: remember the sign-in fields.
inline constexpr const char* Endless = "Endless";
// string: the remembered sign-in name.
inline constexpr const char* UserName = "UserName";
// string: the multiplayer nickname; its presence means the nickname prompt was passed.
inline constexpr const char* nn = "nn";

// Values of Singleplayer. The multiplayer value is one blank, not the empty string: every
// multiplayer branch is taken when the value differs from singlePlayerMode.
inline constexpr const char* singlePlayerMode = "Level";
inline constexpr const char* multiplayerMode = " ";

// Values of SelectedToggle.
inline constexpr const char* controlAutomatic = "Automatic";
inline constexpr const char* controlManual = "manul";
inline constexpr const char* controlTilt = "Tilt";

// No bumper or ramp fitted.
inline constexpr int noExtra = -1;

// The name under which the remembered password is kept in the protected credential storage (it is
// not a preference).
inline constexpr const char* passwordCredential = "Password";

}  // namespace foundation::keys
