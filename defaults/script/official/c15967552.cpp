// Choose 1 of your Main Monster Zones whose facing zone is free: Special Summon 1 Level 2 or lower
// monster from your hand or Deck into it, in face-up Attack or face-down Defense Position. Then
// your opponent can Special Summon 1 Level 2 or lower monster from their hand or Deck into the
// facing zone the same way. A face-down monster is shown to the other player. You can activate only
// 1 card with this name per turn.
#include <bit>

#include "card_script.h"

namespace c15967552 {

constexpr Passcode id = 15967552;

static SummonOptions into(Player p, Zones zone) {
  return {.to = p, .position = POS_FACEUP_ATTACK | POS_FACEDOWN_DEFENSE, .zones = zone};
}

static Query monsters(Effect e, Player p, Zones zone) {
  return Own(p, LOCATION_HAND | LOCATION_DECK).Where([e, p, zone](Card c) {
    return c.IsLevelBelow(2) && c.IsCanBeSpecialSummoned(e, p, into(p, zone));
  });
}

static bool is_free(Player p, Zones zone) {
  return Duel::GetLocationCount(p, LOCATION_MZONE,
                                {.user = p, .reason = LOCATION_REASON_TOFIELD, .zones = zone}) > 0;
}

// The facing zone of zone i is the opponent's zone 4 - i.
static Zones facing(Zones zone) { return Zones{1} << (4 - std::countr_zero(zone)); }

static Zones usable_zones(const Call& call) {
  Zones usable = 0;
  for (int i = 0; i < 5; ++i) {
    Zones zone = Zones{1} << i;
    if (is_free(call.tp, zone) && is_free(call.Opponent(), facing(zone)) &&
        Duel::IsExistingMatchingCard(monsters(call.e, call.tp, zone))) {
      usable |= zone;
    }
  }
  return usable;
}

static bool target(const Call& call) {
  Zones usable = usable_zones(call);
  if (call.IsProbe()) return usable != 0;
  Duel::Hint(HINT_SELECTMSG, call.tp, aux::Stringid(id, 1));
  Zones excluded = ZONES_EMZ | (0x1f & ~usable);
  Zones zone = Duel::SelectFieldZone(call.tp, 1, LOCATION_MZONE, LOCATION_NONE, excluded);
  Duel::SetTargetParam(zone);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(1, call.Opponent(), LOCATION_HAND | LOCATION_DECK));
  return true;
}

// Summons the chosen card into the zone, and shows it to the other player if it is face-down.
static bool summon_into(Card monster, Player p, Zones zone) {
  if (Duel::SpecialSummon(monster, p, into(p, zone)) == 0) return false;
  if (monster.IsFacedown()) Duel::ConfirmCards(p.Opponent(), monster);
  return true;
}

static void activate(const Call& call) {
  Zones zone = static_cast<Zones>(Duel::GetChainInfo(0).target_param);
  if (zone == 0 || !is_free(call.tp, zone)) return;
  Card mine = step::SelectOne(call.tp, HINTMSG_SPSUMMON, monsters(call.e, call.tp, zone));
  if (!mine || !summon_into(mine, call.tp, zone)) return;
  Player other = call.Opponent();
  Zones theirs = facing(zone);
  Query answers = monsters(call.e, other, theirs);
  if (!is_free(other, theirs) || !Duel::IsExistingMatchingCard(answers) ||
      !Duel::SelectYesNo(other, aux::Stringid(id, 2))) {
    return;
  }
  Card answer = step::SelectOne(other, HINTMSG_SPSUMMON, answers);
  if (!answer) return;
  Duel::BreakEffect();
  summon_into(answer, other, theirs);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_SET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E | TIMING_MAIN_END)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15967552
