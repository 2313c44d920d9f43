// 2 HERO monsters with different Attributes
// Must be Fusion Summoned. Monsters you control gain 200 ATK for each different Attribute among the
// face-up monsters you control. If this card is Special Summoned: you can add 1 of the listed Spell
// from your Deck to your hand. When another HERO monster you control battles (at the attack
// declaration): you can target 1 card on the field; destroy it. You can use each effect of this
// card's name once per turn.
#include "families/hero.h"

namespace c22908820 {

constexpr Passcode id = 22908820;
constexpr Passcode kSpell = 45906428;

static bool ffilter(Card c, const AsMaterial& as, const Group& chosen) {
  return hero::DifferentAttribute(c, as, chosen, SET_HERO);
}

static int atkval(Effect e) {
  Group monsters =
      Duel::GetMatchingGroup(Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where(&Card::IsFaceup));
  return 200 * monsters.GetBinClassCount(&Card::GetAttribute);
}

static bool descon(const Call& call) {
  Card battling = Duel::GetBattleMonster(call.tp);
  return battling && battling != call.Handler() && battling.IsSetCard(SET_HERO) &&
         battling.IsFaceup();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, ffilter, 2);
  c.AddMustBeFusionSummoned();

  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetValue(atkval)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, [](Card t) { return t.IsCode(kSpell); }),
                           action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(descon)
      .Does(action::DestroyTarget(Anyones(LOCATION_ONFIELD)))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kSpell},
          .listed_series = {SET_HERO},
          .material_setcode = {SET_HERO}};
}

}  // namespace c22908820
