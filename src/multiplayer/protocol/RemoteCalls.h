#pragma once
// The remote calls the game's network views carry, by method name.
namespace multiplayer::RemoteCall {

inline constexpr const char* UpdateTotalScore = "UpdateTotalScore";      // float: drift score total, to others
inline constexpr const char* RPCOnFinishRace = "RPCOnFinishRace";        // float: race time in seconds, to others
inline constexpr const char* LoadLapFinshed = "LoadLapFinshed";          // none, to all
inline constexpr const char* oilSpillPower = "oilSpillPower";            // none, to all
inline constexpr const char* GhostPowerControle = "GhostPowerControle";  // none, to all

}  // namespace multiplayer::RemoteCall
