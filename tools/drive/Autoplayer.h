#pragma once

#include "platform/host/HeadlessHost.h"

namespace velmor {

class BingoGameMainBase;

/// Plays whole rounds from any screen, by taps and drags alone. It reads the game to know what to touch, as a player
/// reads the screen, but changes nothing itself.
class Autoplayer {
public:
    Autoplayer(HeadlessHost& host, int level, int cards) : _host(host), _level(level), _cards(cards) {}

    /// Returns once the summary of the last round in the room shows, its cover gone; rounds elsewhere, such as the
    /// tutorial's, do not count. Throws when a round takes unreasonably long, or saying why the room cannot be
    /// reached.
    void Play(int rounds);
    /// Plays into a round in the room and returns in the frame in which it is decided, its pictures still to come.
    void PlayUntilDecided();

private:
    bool IsDecidedInTheRoom() const;
    /// Until the cover that brought the summary has gone.
    void WaitForTheCover();
    void Act();
    /// False when no node of that path is within reach.
    bool TryTap(std::string_view path);
    bool AnswerWindow();
    bool LeaveStore();
    bool PlaceBet();
    bool EnterRoom();
    /// Whether a swipe in the middle of the screen reaches the map, rather than a window or a veil before it.
    bool MapIsInFront() const;
    /// Throws when the room is locked and the player's level does not open it.
    void CheckRoomOpens() const;
    bool PlayCards(const BingoGameMainBase& screen);
    /// Between two points given as fractions of the screen.
    void Swipe(Vec2 from, Vec2 to);

    HeadlessHost& _host;
    int _level;
    int _cards;
    int _swipesInVain = 0;
};

}  // namespace velmor
