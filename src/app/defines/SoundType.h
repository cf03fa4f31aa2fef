/*
 * Gives the code a constant for the text of each clip's name, and tells which clips have a voice
 * for each gender. A clip is identified by its text and not by the constant's name, and the two
 * differ in places, so look up `NeedGender` with the text.
 */
#pragma once

#include <set>
#include <string>

namespace velmor {

/// The names of the sound clips.
class SoundType {
public:
    /// The clips that exist in a male and a female voice.
    static const std::set<std::string>& NeedGender() {
        // Built on the first call and then shared. The texts are written out again here, so
        // renaming a voiced clip means changing both its constant and this set; "bingo2" to
        // "bingo4" have no constant of their own below.
        static const std::set<std::string> names{"321go",  "ready",  "go",     "round_over",
                                                 "bingo1", "bingo2", "bingo3", "bingo4"};
        return names;
    }

    static constexpr char click[] = "click";
    // Not a whole clip name: tune 2 is "bg_2".
    static constexpr char background[] = "bg_";  // followed by the number of the tune
    static constexpr char go321[] = "321go";
    static constexpr char add_time[] = "add_time";
    static constexpr char bad_daub[] = "bad_daub";
    static constexpr char bonus_get[] = "bonus_get";
    static constexpr char collect_now[] = "collect_now";
    // A different clip from `menu_close` further down, whose text is "menu_close"; the two are not
    // interchangeable.
    static constexpr char close_menu[] = "close_menu";
    static constexpr char daub[] = "daub";
    static constexpr char daub_coin[] = "daub_coin";
    static constexpr char daub_gem[] = "daub_gem";
    static constexpr char daub_events[] = "daub_events";
    static constexpr char daub_bottle[] = "daub_bottle";
    static constexpr char daub_chest[] = "daub_chest";
    static constexpr char daub_wrong[] = "daub_wrong";
    static constexpr char gem_move[] = "gem_move";
    static constexpr char open_chest[] = "open_chest";
    static constexpr char powerup_charge[] = "powerup_charge";
    static constexpr char powerup_use[] = "powerup_use";
    static constexpr char ready[] = "ready";
    // The text is "go", and that is what the set above holds; searching it for "sound_go" finds
    // nothing.
    static constexpr char sound_go[] = "go";
    static constexpr char rocket[] = "rocket";
    static constexpr char round_over[] = "round_over";
    static constexpr char cooldown[] = "cooldown";
    static constexpr char level_up[] = "level_up";
    // Not in the set of voiced clips, whereas "bingo1" is.
    static constexpr char bingo[] = "bingo";
    static constexpr char bingo1[] = "bingo1";
    static constexpr char type[] = "type";
    static constexpr char theme_change[] = "theme_change";
    static constexpr char bet_down[] = "bet_down";
    static constexpr char bet_raise[] = "bet_raise";
    static constexpr char hour_bonus[] = "hour_bonus";
    static constexpr char menu_open[] = "menu_open";
    static constexpr char menu_close[] = "menu_close";
    static constexpr char sum_move[] = "sum_move";
    static constexpr char sum_fly[] = "sum_fly";
    static constexpr char info_show[] = "info_show";
    static constexpr char gem_explode[] = "gem_explode";
    static constexpr char gem_glide[] = "gem_glide";
    // A C++ name cannot start with a digit, so in the constants from here on the number sits
    // elsewhere than in the text: `spin4` is "4spin" and `solom18on` is "18solomon". Copy the text
    // from the value, never from the name.
    static constexpr char spin4[] = "4spin";
    static constexpr char mapl6e_1[] = "6maple_1";
    static constexpr char mapl6e_2[] = "6maple_2";
    static constexpr char move8[] = "8move";
    static constexpr char papaw10[] = "10papaw";
    static constexpr char draon12[] = "12draon";
    static constexpr char sword12[] = "12sword";
    static constexpr char solom18on[] = "18solomon";
};

}  // namespace velmor
