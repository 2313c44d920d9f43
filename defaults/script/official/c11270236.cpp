// 1 Invoked monster + 1 monster Summoned from the Extra Deck
// Must be Fusion Summoned from the Extra Deck. While on the field, this card is also EARTH, WATER,
// FIRE, WIND and DARK. Once per turn (Quick Effect): you can target 1 Invoked monster you control
// or in your Graveyard; banish it, and if it was face-up, also banish all face-up monsters your
// opponent controls that share an Attribute with it.
#include "card_script.h"

namespace c11270236 {

constexpr Passcode id = 11270236;

static bool summon_condition(Effect e, Effect summoning, Player player, SummonType type) {
  return !e.GetHandler().IsLocation(LOCATION_EXTRA) || aux::fuslimit(e, summoning, player, type);
}

static bool summoned_from_extra(Card c) {
  return c.IsSummonLocation(LOCATION_EXTRA) && c.IsLocation(LOCATION_MZONE);
}

static Query targets(const Call& call) {
  return Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([](Card c) {
    return c.IsSetCard(SET_INVOKED) && c.IsMonster() && c.IsAbleToRemove() &&
           aux::SpElimFilter(c, {.faceup = true, .field_anyway = true});
  });
}

static bool is_faceup(Card c) { return c.IsLocation(LOCATION_GRAVE) || c.IsFaceup(); }

static Group sharing(const Call& call, Card target) {
  Attribute attributes = target.GetAttribute();
  return Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE).Where([attributes](Card c) {
    return c.IsFaceup() && c.IsAttribute(attributes) && c.IsAbleToRemove();
  }));
}

static bool rmtg(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, targets(call));
  Card target = step::Target(call.tp, HINTMSG_REMOVE, targets(call)).GetFirst();
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(Group(target) + sharing(call, target)));
  return true;
}

static void rmop(const Call& call) {
  Card target = step::RelatedTarget(call);
  if (!target) return;
  Group banished = target;
  if (is_faceup(target)) banished = banished + sharing(call, target);
  Duel::Remove(banished, POS_FACEUP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {material::OfArchetype(SET_INVOKED), MaterialFilter(summoned_from_extra)},
                     {.substitutes = false});

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(summon_condition)
      .Register();

  SingleEffect(c, EFFECT_ADD_ATTRIBUTE)
      .WhileIn(LOCATION_MZONE)
      .SetValue(ATTRIBUTE_EARTH | ATTRIBUTE_WATER | ATTRIBUTE_FIRE | ATTRIBUTE_WIND |
                ATTRIBUTE_DARK)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_INVOKED},
          .material_setcode = {SET_INVOKED}};
}

}  // namespace c11270236
