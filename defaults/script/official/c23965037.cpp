// Ritual Summon one named monster by Tributing monsters whose Levels total 3 or more.
#include "card_script.h"

namespace c23965037 {

constexpr Passcode id = 23965037;
constexpr Passcode kRitualMonster = 99414168;

static void initial_effect(Card c) { Ritual::AddProcGreaterCode(c, 3, kRitualMonster); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23965037
