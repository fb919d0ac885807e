#pragma once
// The keys of the room's and the players' custom properties. Values are booleans, 32-bit integers
// or strings.
namespace multiplayer {

namespace RoomProperty {
inline constexpr const char* RandomRoom = "rr";    // bool, always true: present only in random-match rooms
inline constexpr const char* HostNickname = "rc";  // string: shown in the room list
inline constexpr const char* TrackName = "tn";     // string: the chosen track preset's object name
}  // namespace RoomProperty

namespace PlayerProperty {
inline constexpr const char* CarCaption = "cn";     // string: the chosen car preset's caption
inline constexpr const char* CarColorIndex = "cci"; // int: index into that preset's available colours
inline constexpr const char* IsReady = "ir";        // bool: ready to race (absent: not ready)
inline constexpr const char* IsLoading = "il";      // bool: still loading the race scene
inline constexpr const char* TrackVote = "tn";      // string: the track voted for in a random room
inline constexpr const char* Ping = "pt";           // int: ping to the service, milliseconds
}  // namespace PlayerProperty

}  // namespace multiplayer
