// You take no battle damage from battles involving co-linked monsters you control. Once per turn:
// you can move 1 Knightmare monster you control to another of your Main Monster Zones, or swap the
// places of 2 Knightmare monsters in your Main Monster Zones.
#include <bit>

#include "families/knightmare.h"

namespace c25163979 {

// Moves or swaps face-up monsters in two stages joined by the effect's label. seqtg finds which
// options are possible, asks the player and stores 0 for a move or 1 for a swap; seqop reads that
// number at resolution and calls the matching function. Both functions look at the field again,
// since it may have changed after the choice, and stop if too little is left to act on. The battle
// damage protection is a separate continuous effect that uses none of this.
constexpr Passcode id = 25163979;

static bool is_faceup_knightmare(Card c) { return c.IsFaceup() && c.IsSetCard(SET_KNIGHTMARE); }
// Sequences 0 to 4 are the Main Monster Zones; 5 and 6 are the Extra Monster Zones, whose monsters
// can be moved but not swapped.
static bool in_main_zone(Card c) { return is_faceup_knightmare(c) && c.GetSequence() < 5; }

static bool can_move(Player tp) {
  return Duel::IsExistingMatchingCard(Own(tp, LOCATION_MZONE).Where(is_faceup_knightmare)) &&
         Duel::GetLocationCount(tp, LOCATION_MZONE,
                                {.user = tp, .reason = LOCATION_REASON_CONTROL}) > 0;
}

static bool can_swap(Player tp) {
  return Duel::IsExistingMatchingCard(Own(tp, LOCATION_MZONE).Where(in_main_zone), 2);
}

static bool seqtg(const Call& call) {
  bool move = can_move(call.tp), swap = can_swap(call.tp);
  if (call.IsProbe()) return move || swap;
  int option;
  if (move && swap) {
    option = Duel::SelectOption(call.tp, {aux::Stringid(id, 1), aux::Stringid(id, 2)});
  } else if (move) {
    option = Duel::SelectOption(call.tp, {aux::Stringid(id, 1)});
  } else {
    // A menu with one entry returns 0, so adding 1 gives the swap label; without it seqop would
    // run a move.
    option = Duel::SelectOption(call.tp, {aux::Stringid(id, 2)}) + 1;
  }
  call.e.SetLabel(option);
  return true;
}

static void move(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) <= 0) return;
  Card moved = step::SelectOne(call.tp, HINTMSG_SELF,
                               Own(call.tp, LOCATION_MZONE).Where(is_faceup_knightmare));
  if (!moved || moved.IsImmuneToEffect(call.e)) return;
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_TOZONE);
  Zones zone = Duel::SelectDisableField(call.tp, 1, LOCATION_MZONE, LOCATION_NONE, 0);
  if (zone == 0) return;
  // The chosen zone is a one-bit mask, and its number of trailing zeros is the sequence: 0b01000
  // has three, so the monster goes to sequence 3.
  Duel::MoveSequence(moved, std::countr_zero(zone));
}

static void swap(const Call& call) {
  Query mains = Own(call.tp, LOCATION_MZONE).Where(in_main_zone);
  Group pool = Duel::GetMatchingGroup(mains);
  if (pool.size() < 2) return;
  Card first = step::SelectOne(call.tp, HINTMSG_SELF, pool);
  if (!first) return;
  Duel::HintSelection(first);
  Card second = step::SelectOne(call.tp, HINTMSG_SELF, mains.Except(first));
  if (!second) return;
  Duel::HintSelection(second);
  Duel::SwapSequence(first, second);
}

static void seqop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  if (call.e.GetLabel() == 0) {
    move(call);
  } else {
    swap(call);
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();

  MonstersEffect(c, LOCATION_FZONE, EFFECT_AVOID_BATTLE_DAMAGE, Side::You, knightmare::IsColinked)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetValue(1)
      .Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetTarget(seqtg)
      .SetOperation(seqop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_KNIGHTMARE}};
}

}  // namespace c25163979
