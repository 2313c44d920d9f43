// Target 1 monster in your opponent's Graveyard; return 1 Artmage monster you control to the hand,
// and if you do, Special Summon that target to your field with its effects negated. If this card is
// sent to the Graveyard as the cost of an effect of 74733322: you can add 1 face-up Artmage Spell
// from your Graveyard or banishment to your hand. For either, you cannot Special Summon from the
// Extra Deck this turn, except Fusion Monsters. Each once per turn.
#include "families/artmage.h"

namespace c17719582 {

constexpr Passcode id = 17719582;

static Query returnable(Player tp) { return Own(tp, LOCATION_MZONE).Where(artmage::IsReturnable); }

static Query revivable(const Call& call) {
  return Opposing(call.tp, LOCATION_GRAVE).Where(step::Summonable(call));
}

static bool target(const Call& call) {
  // Asked about one card, it answers whether the effect could be used at all.
  if (call.chkc || call.IsProbe()) {
    auto frees_a_zone = [tp = call.tp](Card c) { return Duel::GetMZoneCount(tp, c) > 0; };
    return Duel::IsExistingTarget(revivable(call)) &&
           Duel::IsExistingMatchingCard(returnable(call.tp).Where(frees_a_zone));
  }
  Group target = step::Target(call.tp, HINTMSG_SPSUMMON, revivable(call));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_MZONE));
  Duel::SetPossibleOperationInfo(CATEGORY_TOEXTRA, CardsFrom(1, call.tp, LOCATION_MZONE));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(target, call.tp));
  return true;
}

static void activate(const Call& call) {
  Card returned = step::SelectOne(call.tp, aux::Stringid(id, 3), returnable(call.tp));
  if (!returned) return;
  Duel::HintSelection(returned);
  if (Duel::SendtoHand(returned, REASON_EFFECT) == 0 ||
      !returned.IsLocation(LOCATION_HAND | LOCATION_EXTRA) || !step::HasRoom(call.tp)) {
    return;
  }
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::SpecialSummon(tc, call.tp) > 0) tc.NegateEffects(call.Handler());
}

static void initial_effect(Card c) {
  artmage::CountExtraDeckSummons(id);

  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_TOEXTRA | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E | TIMING_MAIN_END | TIMING_STANDBY_PHASE)
      .SetCost(artmage::LockExtraDeckCost(id))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  artmage::RegisterRecovery(c, id, TYPE_SPELL);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {artmage::kMaster},
          .listed_series = {SET_ARTMAGE}};
}

}  // namespace c17719582
