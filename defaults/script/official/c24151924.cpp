// 2 EARTH monsters. Link monsters you control that are co-linked are unaffected by the activated
// effects of your opponent's monsters in the Monster Zone. Your opponent's monsters must attack,
// and must attack this card. Once per turn: you can discard 1 Cyberse card; draw 1 card. If this
// card, while co-linked, is destroyed: you can negate the effects of all cards your opponent
// controls while they are face-up on the field.
#include "card_script.h"

namespace c24151924 {

constexpr Passcode id = 24151924;

static bool is_colinked_link(Effect, Card c) {
  return c.IsLinkMonster() && c.GetMutualLinkedGroupCount() > 0;
}

static bool immval(Effect e, Effect applying) {
  return applying.IsActivated() && applying.IsMonsterEffect() &&
         Duel::GetChainInfo().triggering.location == LOCATION_MZONE &&
         applying.GetHandler().IsControler(e.GetHandlerPlayer().Opponent());
}

static bool is_this_card(Effect e, Card c) { return c == e.GetHandler(); }

static bool discon(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_ONFIELD) && call.e.GetLabel() > 0;
}

static Query negatable(const Call& call) {
  return Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsNegatable);
}

static bool distg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(negatable(call));
}

static void disop(const Call& call) {
  Card c = call.Handler();
  for (Card tc : Duel::GetMatchingGroup(negatable(call))) {
    step::NegateMonster(c, tc);
    if (tc.IsType(TYPE_TRAPMONSTER)) {
      step::Give(c, tc, EFFECT_DISABLE_TRAPMONSTER, {}, RESET_EVENT | RESETS_STANDARD);
    }
  }
}

static void recordop(const Call& call) {
  call.e.GetLabelObject<Effect>().SetLabel(call.Handler().GetMutualLinkedGroupCount());
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfAttribute(ATTRIBUTE_EARTH), .min = 2});

  FieldEffect(c, LOCATION_MZONE, EFFECT_IMMUNE_EFFECT)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(is_colinked_link)
      .SetValue(immval)
      .Register();

  Effect must_attack = FieldEffect(c, LOCATION_MZONE, EFFECT_MUST_ATTACK)
                           .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
                           .Register();
  must_attack.Clone().SetCode(EFFECT_MUST_ATTACK_MONSTER).SetValue(is_this_card).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(Cost::Discard([](Card h) { return h.IsRace(RACE_CYBERSE); }))
      .Does(action::DrawUntargeted(1))
      .Register();

  Effect negate = OptionalTrigger(c, EVENT_DESTROYED)
                      .SetDescription(aux::Stringid(id, 1))
                      .SetCategory(CATEGORY_DISABLE)
                      .SetProperty(EFFECT_FLAG_DELAY)
                      .SetCondition(discon)
                      .SetTarget(distg)
                      .SetOperation(disop)
                      .Register();
  Watcher(c, EVENT_LEAVE_FIELD_P)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_IGNORE_IMMUNE)
      .SetLabelObject(negate)
      .SetOperation(recordop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24151924
