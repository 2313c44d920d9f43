// Each player can control only 1 face-up monster of each monster type. A monster that would share
// a type with a face-up monster its controller already has can only be Special Summoned face-down,
// and cannot be Normal or Flip Summoned, nor change its own position for a cost. Whenever a player
// comes to control more, they send the surplus to the Graveyard, keeping the one they had.
#include "families/upkeep_and_enforcers.h"

namespace c24207889 {

constexpr Passcode id = 24207889;

// For each player, the field ID of the newest face-up monster that the last enforcement let stay.
struct LastFieldId {
  std::optional<int> of[2];
};

static bool shares_type_with_faceup(Player player, Card monster, Race race) {
  return Duel::IsExistingMatchingCard(
      Own(player, LOCATION_MZONE).Except(monster).Where([race](Card c) {
        return c.IsFaceup() && c.IsRace(race);
      }));
}

static bool summon_limit(Effect, Card monster, Player summoner, SummonType, Position,
                         Player receiver) {
  Player player = receiver != PLAYER_NONE ? receiver : summoner;
  return shares_type_with_faceup(player, monster, monster.GetRace());
}

static bool refused(Effect, Effect re, Player player) {
  if (!re.HasSelfChangePositionCost()) return false;
  Race race = re.GetHandler().GetRace();
  return Duel::IsExistingMatchingCard(
      Own(player, LOCATION_MZONE).Where([race](Card c) { return c.IsFaceup() && c.IsRace(race); }));
}

static bool applies(Card c) { return c.IsFaceup() && static_cast<bool>(c.IsHasEffect(id)); }

// Adds to `sent` what the player must give up, and renews the player's entry.
static void check_player(Player player, std::optional<int>& last, Group& sent) {
  Group monsters = Duel::GetMatchingGroup(Own(player, LOCATION_MZONE).Where(&Card::IsFaceup));
  if (monsters.empty()) {
    last.reset();
    return;
  }
  bool renew = !last.has_value();
  for (Race bit = Race{1}; (bit & RACE_ALL) != RACE_NONE; bit = Race{bit << 1}) {
    Group kind = monsters.Filter([bit](Card c) { return c.IsRace(bit); });
    Group candidates = kind;
    if (last) {
      int remembered = *last;
      Group newer = kind.Filter([remembered](Card c) { return c.GetFieldID() > remembered; });
      Group older = kind.Clone().Sub(newer);
      if (older.empty()) {
        renew = true;
      } else {
        sent.Merge(newer);
        candidates = older;
      }
    }
    int n = static_cast<int>(candidates.size());
    if (n > 1) sent.Merge(step::Select(player, HINTMSG_TOGRAVE, candidates, n - 1));
  }
  if (renew) {
    Group kept = monsters.Clone().Sub(sent);
    if (kept.empty()) {
      last.reset();
    } else {
      last = kept.GetMaxGroup([](Card c) { return c.GetFieldID(); }).value;
    }
  }
}

static void enforce(const Call& call) {
  if (upkeep_and_enforcers::EnforcerWaits()) return;
  LastFieldId& state = Duel::State<LastFieldId>();
  if (!Duel::IsExistingMatchingCard(Both(LOCATION_SZONE).Where(applies))) {
    state = {};
    return;
  }
  Group sent;
  for (Player player : BOTH_PLAYERS) check_player(player, state.of[player.Index()], sent);
  Player first = call.tp;
  Group own = sent.Filter([first](Card c) { return c.IsControler(first); });
  Group rest = sent.Clone().Sub(own);
  int moved = Duel::SendtoGrave(own, REASON_RULE, first);
  moved += Duel::SendtoGrave(rest, REASON_RULE, first.Opponent());
  if (moved > 0) Duel::Readjust();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_STANDBY_PHASE, TIMING_STANDBY_PHASE | TIMINGS_CHECK_MONSTER)
      .Register();
  SingleEffect(c, id)
      .WhileIn(LOCATION_SZONE)
      .SetCondition([](Effect e) { return e.GetHandler().IsStatus(STATUS_EFFECT_ENABLED); })
      .Register();
  PlayerEffect(c, LOCATION_SZONE, EFFECT_FORCE_SPSUMMON_POSITION, Side::Both)
      .SetValue(POS_FACEDOWN)
      .SetTarget(summon_limit)
      .Register();
  PlayerEffect(c, LOCATION_SZONE, EFFECT_CANNOT_SUMMON, Side::Both)
      .SetTarget(summon_limit)
      .RegisterWithClones({EFFECT_CANNOT_FLIP_SUMMON});
  aux::GlobalCheck(id, [] {
    Duel::State<LastFieldId>() = {};
    Effect::GlobalEffect()
        .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_CONTINUOUS)
        .SetCode(EVENT_ADJUST)
        .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
        .SetOperation(enforce)
        .RegisterFor(PLAYER_0);
  });
  PlayerEffect(c, LOCATION_SZONE, EFFECT_CANNOT_ACTIVATE, Side::Both).SetValue(refused).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24207889
