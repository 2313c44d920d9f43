// When a Fiend or Fusion Monster you control is targeted by an effect or for an attack: you can
// discard this card and target that monster; this turn it cannot be destroyed by battle or by
// effects, and its effects activated on the field cannot be negated. If this card is sent from the
// hand to the Graveyard by an effect: you can add the named Spell from your Deck or Graveyard to
// your hand. Each once per turn.
#include "card_script.h"

namespace c1035143 {

constexpr Passcode id = 1035143;

static Group threatened(const Call& call) {
  return call.eg.Filter([tp = call.tp](Card c) {
    return c.IsFaceup() && c.IsLocation(LOCATION_MZONE) && c.IsControler(tp) &&
           (c.IsRace(RACE_FIEND) || c.IsType(TYPE_FUSION));
  });
}

static bool indcon(const Call& call) { return !threatened(call).empty(); }

static bool indtg(const Call& call) {
  if (call.chkc) return threatened(call).IsContains(call.chkc);
  Group monsters = threatened(call).Filter([&](Card c) { return c.IsCanBeEffectTarget(call.e); });
  if (call.IsProbe()) return !monsters.empty();
  Duel::SetTargetCard(monsters.size() > 1 ? step::Select(call.tp, HINTMSG_TARGET, monsters)
                                          : monsters);
  return true;
}

static bool is_shielded(Effect, int link) {
  LinkInfo info = Duel::GetChainInfo(link);
  return info.triggering_effect.GetHandler().HasFlagEffect(id) &&
         (info.triggering.location & LOCATION_ONFIELD);
}

static void indop(const Call& call) {
  Card monster = step::FaceupTarget(call);
  if (!monster || !monster.IsMonster()) return;
  // The flag stays when the monster leaves, as the cost of its own effect, say.
  monster.RegisterFlagEffect(
      id, RESET_EVENT | RESET_TURN_SET | RESET_TOFIELD | RESET_PHASE | PHASE_END);
  step::MakeIndestructible(call.Handler(), monster, aux::Stringid(id, 2));
  PlayerEffect(call.Handler(), EFFECT_CANNOT_DISEFFECT, Side::Both)
      .SetValue(is_shielded)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static bool thcon(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_HAND) && call.Handler().IsReason(REASON_EFFECT);
}

static bool thfilter(Card c) { return c.IsCode(CARD_POLYMERIZATION); }

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND, EVENT_BECOME_TARGET)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(indcon)
      .SetCost(Cost::SelfDiscard)
      .SetTarget(indtg)
      .SetOperation(indop)
      .RegisterWithClones({EVENT_BE_BATTLE_TARGET});

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .Does(action::Search(Yours(LOCATION_DECK | LOCATION_GRAVE, thfilter)))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_POLYMERIZATION}};
}

}  // namespace c1035143
