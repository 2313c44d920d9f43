// Each player keeps only face-up monsters of one Type, and sends the others to the Graveyard. A
// player cannot Normal or Flip Summon a monster of another Type, and Special Summons it face-down.
#include "card_script.h"

namespace c504700158 {

constexpr Passcode id = 504700158;

// The Type that each player keeps, for every copy of this card; 0 for none.
struct Kept {
  Race race[2] = {RACE_NONE, RACE_NONE};
};

static bool typed(Card c) { return c.IsFaceup() && c.GetRace() != RACE_NONE; }

static Group typed_monsters(Player p) {
  return Duel::GetMatchingGroup(Own(p, LOCATION_MZONE).Where(typed));
}

static Race types_of(Player p) {
  return static_cast<Race>(typed_monsters(p).GetBitwiseOr(&Card::GetRace));
}

// A probe only asks whether the card can be activated, so it must leave the kept Types alone. A
// real activation clears them for both players, even if another copy had set them.
static bool target(const Call& call) {
  if (!call.IsProbe()) Duel::State<Kept>() = {};
  return true;
}

// The monster is compared with the field that receives it, or with the summoner's own when no
// receiving player is given. If that field has no face-up monster with a Type, nothing is
// restricted.
static bool of_another_type(Effect, Card c, Player summoner, SummonType, Position, Player to) {
  Player p = to != PLAYER_NONE ? to : summoner;
  Race types = types_of(p);
  return types != RACE_NONE && c.GetRace() != types;
}

// Subtracting 1 flips the lowest set bit and those below it: 4 & 3 is 0, a single Type, but 6 & 5
// is 4, more than one.
static bool single_bit(Race race) { return (race & (race - 1)) == 0; }

static void adjust(const Call& call) {
  Phase phase = Duel::GetCurrentPhase();
  // Nothing is sent in the Damage Step until damage has been calculated, so the battling monsters
  // stay in place.
  if ((phase == PHASE_DAMAGE && !Duel::IsDamageCalculated()) || phase == PHASE_DAMAGE_CAL) return;
  Group sent;
  Player controller = call.Handler().GetControler();
  for (Player p : {controller, controller.Opponent()}) {
    Race& kept = Duel::State<Kept>().race[p.Index()];
    Group monsters = typed_monsters(p);
    if (monsters.empty()) {
      kept = RACE_NONE;
      continue;
    }
    Race types = static_cast<Race>(monsters.GetBitwiseOr(&Card::GetRace));
    Race taken = types;
    if (!single_bit(types)) {
      // An earlier choice holds while a monster of that Type remains: with kept 2 and types 6,
      // Type 4 goes without asking. With kept 1 and types 6, the player chooses again.
      if (kept == RACE_NONE || (kept & types) == RACE_NONE) {
        Duel::Hint(HINT_SELECTMSG, p, aux::Stringid(id, 0));
        taken = Duel::AnnounceRace(p, 1, types);
      } else {
        taken = kept;
      }
    }
    kept = taken;
    sent.Merge(monsters.Filter([taken](Card c) { return c.GetRace() != taken; }));
  }
  // Readjust makes the adjustment run again on the changed field; returning here when nothing was
  // sent ends that repetition.
  if (sent.empty()) return;
  Duel::SendtoGrave(sent, REASON_RULE);
  Duel::Readjust();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_STANDBY_PHASE, TIMING_STANDBY_PHASE | TIMINGS_CHECK_MONSTER)
      .SetTarget(target)
      .Register();
  Watcher(c, LOCATION_SZONE, EVENT_ADJUST)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetOperation(adjust)
      .Register();
  PlayerEffect(c, LOCATION_SZONE, EFFECT_FORCE_SPSUMMON_POSITION, Side::Both)
      .SetTarget(of_another_type)
      .SetValue(POS_FACEDOWN)
      .Register();
  for (Code code : {EFFECT_CANNOT_SUMMON, EFFECT_CANNOT_FLIP_SUMMON}) {
    PlayerEffect(c, LOCATION_SZONE, code, Side::Both).SetTarget(of_another_type).Register();
  }
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700158
