// Discard 1 Spell and target 1 Spell in your opponent's Graveyard: use it as your own. If it is of
// a kind that stays on the field, it is placed on yours.
#include "card_script.h"

namespace c24096228 {

constexpr Passcode id = 24096228;
constexpr CardType kNeedsZone = TYPE_EQUIP | TYPE_CONTINUOUS;

static bool copyable(const Call& call, Card c) {
  if (!c.IsSpell()) return false;
  std::optional<Call> activation = c.CheckActivateEffect({});
  if (!activation) return false;
  Callback its_target = activation->e.GetTarget();
  return !c.IsSetCard(SET_RANK_UP_MAGIC) || !its_target || its_target(call.AsProbe());
}

static bool target(const Call& call) {
  if (call.chkc) return false;
  int own_zone = call.IsProbe() && call.Handler().IsLocation(LOCATION_HAND) ? 1 : 0;
  bool room = Duel::GetLocationCount(call.tp, LOCATION_SZONE) > own_zone;
  Query spells = Opposing(call.tp, LOCATION_GRAVE).Where([&](Card c) {
    return (room || !c.IsType(kNeedsZone)) && copyable(call, c);
  });
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, spells);
}

// False when the Spell needs a zone and there is none.
static bool place(Card spell, Player tp) {
  if (spell.IsType(kNeedsZone) || spell.IsHasEffect(EFFECT_REMAIN_FIELD)) {
    if (Duel::GetLocationCount(tp, LOCATION_SZONE) <= 0) return false;
    Duel::MoveToField(spell, tp, {.location = LOCATION_SZONE, .position = POS_FACEUP});
  } else if (spell.IsType(TYPE_FIELD)) {
    Duel::PlaceFieldSpell(spell, tp);
  }
  return true;
}

static void carry_out(const Call& call, Card spell, Effect copied) {
  spell.CreateEffectRelation(copied);
  copied.GetCost()(call.With(copied));
  // For a Spell of this archetype, "this card" in the target and the operation is the copier.
  Call use = spell.IsSetCard(SET_RANK_UP_MAGIC) ? call : call.With(copied);
  copied.GetTarget()(use);
  Duel::BreakEffect();
  Group targets = Duel::GetChainInfo().target_cards;
  for (Card card : targets) card.CreateEffectRelation(copied);
  copied.GetOperation()(use);
  for (Card card : targets + spell) card.ReleaseEffectRelation(copied);
}

// The copied Spell's category and property hold while it resolves; this card's own come back for
// its next activation.
static void activate(const Call& call) {
  Card spell = step::RelatedTarget(call);
  Effect copied = spell ? spell.GetActivateEffect() : Effect();
  if (!copied) return;
  Category category = call.e.GetCategory();
  EffectFlag property = call.e.GetProperty();
  EffectFlag2 property2 = call.e.GetProperty2();
  call.e.SetCategory(copied.GetCategory()).SetProperty(copied.GetProperty(), copied.GetProperty2());
  Duel::ClearTargetCard();
  if (place(spell, call.tp)) carry_out(call, spell, copied);
  call.e.SetCategory(category).SetProperty(property, property2);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::DiscardOther(&Card::IsSpell))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24096228
