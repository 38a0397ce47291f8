#pragma once

#include <string>

// Messages the game writes to the player, each with an optional gift claimable once. Saved
// under mail_count and mail + index + _kind, _arg, _gold, _diamonds, _read, _claimed; a gift's
// amounts are kept with its message, so a later table change never alters a gift already sent.
namespace inbox {

enum class Kind {
    welcome,   // the first launch
    news,      // what a new version brings; arg: the notes' version
    tier,      // a tier of achievements complete; arg: the tier
    restored,  // a damaged save replaced by its backup; arg: when the backup was made
};

struct Mail {
    Kind kind = Kind::welcome;
    std::string arg;
    int gold = 0;
    int diamonds = 0;
    bool read = false;
    bool claimed = false;
    bool hasGift() const { return gold > 0 || diamonds > 0; }
    bool waiting() const { return !read || (hasGift() && !claimed); }
};

int count();
// Index 0 is the oldest.
Mail get(int index);
void send(Kind kind, const std::string& arg, int gold = 0, int diamonds = 0);
void markRead(int index);
// Pays the gift once (and marks the message read); false when there is none to pay.
bool claim(int index);
// Something is unread or unclaimed: the menu's red dot.
bool waiting();

}  // namespace inbox
