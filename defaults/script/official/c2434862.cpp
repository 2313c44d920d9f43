// When an opponent's monster declares an attack: Special Summon 1 CARD_VIJAM from your Deck, and if
// you do, the attacking monster battles it at once. Once per turn by name, if your opponent has at
// least 2000 more Life Points than you (quick effect): you can banish this card from your
// Graveyard; Special Summon 1 CARD_VIJAM from your Deck, hand or Graveyard, then, if you controlled
// no monster and your opponent did, you can Special Summon up to 2 more.
#include "families/cubic.h"

namespace c2434862 {

constexpr Passcode id = 2434862;
constexpr Location kPlaces = LOCATION_DECK | LOCATION_HAND | LOCATION_GRAVE;

static Query seeds(const Call& call, Location places) {
  return Own(call.tp, places).Where([e = call.e, tp = call.tp](Card c) {
    return c.IsCode(CARD_VIJAM) && c.IsCanBeSpecialSummoned(e, tp);
  });
}

static bool target(const Call& call) {
  return step::FindToSummon(call, seeds(call, LOCATION_DECK), PLAYER_0);
}

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card seed = step::SelectOne(call.tp, HINTMSG_SPSUMMON, seeds(call, LOCATION_DECK));
  if (!seed || Duel::SpecialSummon(seed, call.tp) == 0) return;
  // Only an attacker still in the battle for the opponent: back on the field as a new card it is
  // none, and taken it attacks for no one.
  Card attacker = step::BattlingAttacker();
  if (attacker && attacker.IsControler(call.Opponent()) && attacker.CanAttack() &&
      !attacker.IsImmuneToEffect(call.e)) {
    Duel::CalculateDamage(attacker, seed);
  }
}

static bool spcon(const Call& call) {
  return Duel::GetLP(call.Opponent()) - Duel::GetLP(call.tp) >= 2000;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(seeds(call, kPlaces));
  }
  bool outnumbered = Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0 &&
                     Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE) > 0;
  call.e.SetLabel(outnumbered ? 2 : 0);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, kPlaces));
  return true;
}

static void spop(const Call& call) {
  int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (zones <= 0) return;
  Group pool = Duel::GetMatchingGroup(step::GraveGuarded(call, seeds(call, kPlaces)));
  if (pool.empty()) return;
  Card first = step::SelectOne(call.tp, HINTMSG_SPSUMMON, pool);
  if (!first || Duel::SpecialSummon(first, call.tp) == 0) return;
  zones -= 1;
  pool.RemoveCard(first);
  if (zones <= 0 || pool.empty() || call.e.GetLabel() <= 0 ||
      !Duel::IsPlayerCanSpecialSummonCount(call.tp, 1) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
    return;
  }
  int limit = std::min(step::IsOneAtATime(call.tp) ? 1 : zones, 2);
  Group more = step::Select(call.tp, HINTMSG_SPSUMMON, pool, 1, limit);
  if (more.empty()) return;
  Duel::BreakEffect();
  Duel::SpecialSummon(more, call.tp);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(aux::OpponentAttacks)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_VIJAM}}; }

}  // namespace c2434862
