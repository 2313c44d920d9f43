// 2 DARK monsters on the field
// If this card is Special Summoned: you can target 1 other face-up monster on the field; negate its
// effects, its ATK becomes 0 and it becomes DARK. When your opponent activates a card or effect
// (Quick Effect): you can Fusion Summon 1 DARK Fusion monster from your Extra Deck, using monsters
// on the field including this card, your opponent's face-up monsters among them. You can only use
// each effect of this card's name once per turn.
#include "families/predaplant.h"

namespace c27118421 {

constexpr Passcode id = 27118421;

static bool dark_on_field(Card c, const AsMaterial& as) {
  return c.IsAttribute(ATTRIBUTE_DARK, as) && c.IsOnField();
}

static bool distg(const Call& call) {
  Query monsters = Both(LOCATION_MZONE).Except(call.Handler()).Where([](Card c) {
    return c.IsFaceup() &&
           (c.HasNonZeroAttack() || c.IsNegatableMonster() || c.IsAttributeExcept(ATTRIBUTE_DARK));
  });
  return step::TargetAndDeclare(call, CATEGORY_DISABLE, HINTMSG_TARGET, monsters);
}

static void disop(const Call& call) {
  Card c = call.Handler();
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  tc.NegateEffects(c);
  step::Give(c, tc, EFFECT_SET_ATTACK_FINAL, 0, RESET_EVENT | RESETS_STANDARD,
             EFFECT_FLAG_CANNOT_DISABLE);
  step::Give(c, tc, EFFECT_CHANGE_ATTRIBUTE, ATTRIBUTE_DARK, RESET_EVENT | RESETS_STANDARD,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static bool fuscon(const Call& call) { return call.rp == call.Opponent(); }

static Group theirs(const Call& call) {
  return Duel::GetMatchingGroup(
      Opposing(call.tp, LOCATION_ONFIELD).Where(Fusion::IsMonsterFilter(&Card::IsFaceup)));
}

static const Fusion::Options& fusion() {
  static const Fusion::Options options = {
      .fusfilter = [](Card c) { return c.IsAttribute(ATTRIBUTE_DARK); },
      .matfilter = [](Card c) { return c.IsAttribute(ATTRIBUTE_DARK) && c.IsOnField(); },
      .extrafil = theirs,
      .with_handler = true};
  return options;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, dark_on_field, 2);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 0})
      .SetTarget(distg)
      .SetOperation(disop)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(fuscon)
      .Does(Fusion::Summon(fusion()))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_PREDAPLANT},
          .material_location = LOCATION_ONFIELD};
}

}  // namespace c27118421
