// 1 Superheavy Samurai Tuner + 2 or more non-Tuner Superheavy Samurai monsters. This card can
// attack while in Defense Position. Once per turn: you can discard 1 or 2 cards, then target that
// many cards your opponent controls; destroy them. Once per turn: you can banish all Spells and
// Traps from both Graveyards, and if you do, inflict 200 damage to your opponent for each card
// banished.
#include "families/superheavy_samurai.h"

namespace c17775525 {

constexpr Passcode id = 17775525;

static Query opposing(const Call& call) { return Opposing(call.tp, LOCATION_ONFIELD); }

static bool descost(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(
        Own(call.tp, LOCATION_HAND).Where([](Card c) { return c.IsDiscardable(); }));
  }
  int most = std::min(Duel::GetTargetCount(opposing(call)), 2);
  int discarded = Duel::DiscardHand(
      call.tp, [](Card c) { return c.IsDiscardable(); }, 1, most, REASON_COST | REASON_DISCARD);
  call.e.SetLabel(discarded);
  return true;
}

static bool destg(const Call& call) {
  if (call.chkc) return opposing(call).Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(opposing(call));
  int count = call.e.GetLabel();
  Group targets = step::Target(call.tp, HINTMSG_DESTROY, opposing(call), count, count);
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = targets, .count = targets.size()});
  return true;
}

static Query spells_and_traps(const Call&) {
  return Both(LOCATION_GRAVE).Where([](Card c) { return c.IsSpellTrap() && c.IsAbleToRemove(); });
}

static bool rmtg(const Call& call) {
  Group cards = Duel::GetMatchingGroup(spells_and_traps(call));
  if (call.IsProbe()) return !cards.empty();
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(cards));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), cards.size() * 200));
  return true;
}

static void rmop(const Call& call) {
  Group cards = Duel::GetMatchingGroup(spells_and_traps(call));
  int banished = Duel::Remove(cards, POS_FACEUP, REASON_EFFECT);
  if (banished > 0) Duel::Damage(call.Opponent(), banished * 200, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c,
                        {.tuner = material::OfArchetype(SET_SUPERHEAVY_SAMURAI),
                         .others = Synchro::NonTuner(material::OfArchetype(SET_SUPERHEAVY_SAMURAI)),
                         .min_others = 2});
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_DEFENSE_ATTACK).SetValue(1).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(descost)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_REMOVE | CATEGORY_DAMAGE)
      .SetCountLimit(1)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SUPERHEAVY_SAMURAI}};
}

}  // namespace c17775525
