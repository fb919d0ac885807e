#pragma once
// Codes the server answers a failed operation with, and the causes it gives when it closes a connection.

namespace rooms::error {

inline constexpr int InvalidRequest = 32750;      // a field is missing, too long or out of range
inline constexpr int NotAllowed = 32751;          // the sender may not do this (not the master, not the owner)
inline constexpr int NotInRoom = 32752;
inline constexpr int AlreadyInRoom = 32753;
inline constexpr int RoomNotFound = 32758;
inline constexpr int NoMatchFound = 32760;        // join random: no open room matches
inline constexpr int RoomFull = 32761;
inline constexpr int RoomClosed = 32762;
inline constexpr int RoomNameTaken = 32763;
inline constexpr int TooManyRooms = 32764;
inline constexpr int OverLimit = 32765;         // over a connection's budget: rooms a minute, messages a second

// Causes of a closed connection.
inline constexpr int ProtocolMismatch = 1;
inline constexpr int ApplicationMismatch = 2;
inline constexpr int ServerShutdown = 3;
inline constexpr int ClosedByMaster = 4;
inline constexpr int HelloExpected = 5;
inline constexpr int TicketRefused = 6;         // no room ticket, or one the server does not accept
inline constexpr int InvalidNickname = 7;       // too long, or not text
inline constexpr int WrongRegion = 8;           // the ticket is for another region than this server serves
inline constexpr int OverBudget = 9;            // kept sending reliable messages over the connection's budget

}  // namespace rooms::error
